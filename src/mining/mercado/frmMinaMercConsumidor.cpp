#include "mining/mercado/frmMinaMercConsumidor.h"

#include "controls/GradeLista.h"
#include "controls/MarcasFalha.h"
#include "controls/RegraCritica.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "core/Pessoa.h"
#include "core/Validacao.h"
#include "mining/recursos/ReservaMineral.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/catalogos/frmCadastroCatalogo.h"
#include "unidades/mercado/ListasMercado.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include <algorithm>

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

const QString kDuplicado = QStringLiteral("Este Consumidor já está cadastrado para o Minério informado.");

constexpr int kPapelId = Qt::UserRole;

} // namespace

QString frmMinaMercConsumidor::elemento(const char* nome, int k)
{
    return QLatin1String(nome) + u'_' + QString::number(k);
}

frmMinaMercConsumidor::frmMinaMercConsumidor(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmMinaMercConsumidor"), kLegenda, parent), m_chave(g.chaveRelatorio()),
      m_layout(this)
{
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("zev::UCComboBox"), QStringLiteral("QLineEdit"),
                            QStringLiteral("QPushButton"), QStringLiteral("QRadioButton"),
                            QStringLiteral("QListWidget"), QStringLiteral("zev::ValorMonetario")});
    criaControles();
    EncheLista(cmbMina(), ConsultaMinasCompradores(m_chave), kLegenda);
    for (int k : {0, 1})
        EncheLista(cmbProdBruto(k), ConsultaProdutosBrutos(), kLegenda);
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        if (cmbMina()->ListCount() > 0)
            cmbMina()->setListIndex(0);
    }
    Carrega();
    atualizaNovoProduto();
}

frmMinaMercConsumidor::~frmMinaMercConsumidor()
{
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

void frmMinaMercConsumidor::criaControles()
{
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    const auto valor = [](QWidget* pai) { return new ValorMonetario(pai); };
    const QString fm = QStringLiteral("fraMinaMinerio");
    const QString fo = QStringLiteral("Frame1");
    const QString f0 = QStringLiteral("fraConsumidor_0");
    const QString f1 = QStringLiteral("fraConsumidor_1");
    using T = TipoControle;
    // clang-format off
    QList<ItemLayout> itens = {
        {fm, T::Moldura, {}, 30, 0, 9440, 735},
        {QStringLiteral("lblMina"), T::Rotulo, QStringLiteral("Mina:"), 90, 290, 435, 195, 0, fm},
        {QStringLiteral("cmbMina"), T::Outro, {}, 550, 240, 4575, 315, 0, fm, combo},
        {QStringLiteral("lblMinerio"), T::Rotulo, QStringLiteral("Minério:"), 5280, 290, 660, 195, 0, fm},
        {QStringLiteral("cmbMinerio"), T::Outro, {}, 6000, 240, 3255, 315, 0, fm, combo},
        {fo, T::Moldura, {}, 30, 740, 9440, 495},
        {QStringLiteral("optMercInterno"), T::Opcao, QStringLiteral("Mercado Interno"), 1800, 165, 2200, 255, 0, fo},
        {QStringLiteral("optMercExterno"), T::Opcao, QStringLiteral("Mercado Externo"), 5400, 165, 2200, 255, 0, fo},
        {f0, T::Moldura, QStringLiteral("Relação dos Principais Compradores"), 30, 1260, 9440, 2895},
        {f1, T::Moldura, QStringLiteral("Relação dos Principais Compradores "), 30, 1260, 9440, 2895},
        {QStringLiteral("lblCPFCNPJ"), T::Rotulo, QStringLiteral("CPF/CNPJ:"), 120, 270, 1200, 195, 0, f0},
        {QStringLiteral("txtCPFCNPJ_0"), T::Texto, {}, 120, 480, 2100, 315, 18, f0},
        {QStringLiteral("txtCPFCNPJ_1"), T::Texto, {}, 120, 480, 2100, 315, 18, f1},
        {QStringLiteral("lblNomeConsumidor_0"), T::Rotulo, QStringLiteral("Nome/Razão Social do Comprador:"), 2340, 270, 3600, 195, 0, f0},
        {QStringLiteral("txtNomeConsumidor_0"), T::Texto, {}, 2340, 480, 6930, 315, 80, f0},
        {QStringLiteral("lblNomeConsumidor_1"), T::Rotulo, QStringLiteral("Nome/Razão Social do Comprador:"), 120, 270, 3600, 195, 0, f1},
        {QStringLiteral("txtNomeConsumidor_1"), T::Texto, {}, 120, 480, 9150, 315, 80, f1},
        {QStringLiteral("lblUF"), T::Rotulo, QStringLiteral("UF:"), 120, 1500, 500, 195, 0, f0},
        {QStringLiteral("cmbUF"), T::Outro, {}, 120, 1710, 855, 315, 0, f0, combo},
        {QStringLiteral("lblMunicipio"), T::Rotulo, QStringLiteral("Município(s) de Destino:"), 1050, 1500, 2900, 195, 0, f0},
        {QStringLiteral("cmbMunicipio"), T::Outro, {}, 1050, 1710, 3150, 315, 0, f0, combo},
        {QStringLiteral("lblPais"), T::Rotulo, QStringLiteral("País(es) de Destino:"), 120, 1500, 2900, 195, 0, f1},
        {QStringLiteral("cmbMunicipioOuPais"), T::Outro, {}, 120, 1710, 4080, 315, 0, f1, combo},
    };
    for (int k : {0, 1}) {
        const QString f = k == 0 ? f0 : f1;
        itens += {
            {elemento("lblProdBruto", k), T::Rotulo, QStringLiteral("Nome Comercial do Produto:"), 120, 870, 3300, 195, 0, f},
            {elemento("cmbProdBruto", k), T::Outro, {}, 120, 1080, 3600, 315, 0, f, combo},
            {elemento("cmdCadastrarProdBruto", k), T::Botao, QStringLiteral("..."), 3750, 1080, 375, 315, 0, f},
            {elemento("lblQtdProdBruto", k), T::Rotulo, QStringLiteral("Quantidade:"), 4260, 870, 1500, 195, 0, f},
            {elemento("txtQtdProdBruto", k), T::Outro, {}, 4260, 1080, 1800, 315, 0, f, valor},
            {elemento("lblSimbQtdProdBruto", k), T::Rotulo, {}, 6090, 1140, 600, 195, 0, f},
            {elemento("lblValorProdBruto", k), T::Rotulo, QStringLiteral("Valor Total:"), 6720, 870, 1500, 195, 0, f},
            {elemento("lblCifraValorProdBruto", k), T::Rotulo, k == 0 ? QStringLiteral("R$") : QStringLiteral("US$"), 6720, 1140, 420, 195, 0, f},
            {elemento("txtValorProdBruto", k), T::Outro, {}, 7170, 1080, 2100, 315, 0, f, valor},
            {elemento("lstMunicipioUFOuPais", k), T::Lista, {}, 120, 2070, 4080, 735, 0, f},
            {elemento("cmdIncluirMunicipioUF", k), T::Botao, {}, 4230, 2070, 360, 360, 0, f},
            {elemento("cmdExcluirMunicipioUF", k), T::Botao, {}, 4230, 2445, 360, 360, 0, f},
            {elemento("lblUso", k), T::Rotulo, QStringLiteral("Uso(s)/Destinação:"), 4740, 1500, 2500, 195, 0, f},
            {elemento("cmbUso", k), T::Outro, {}, 4740, 1710, 4125, 315, 0, f, combo},
            {elemento("cmdCadastrarUso", k), T::Botao, QStringLiteral("..."), 8895, 1710, 375, 315, 0, f},
            {elemento("lstUso", k), T::Lista, {}, 4740, 2070, 4125, 735, 0, f},
            {elemento("cmdIncluirUso", k), T::Botao, {}, 8895, 2070, 360, 360, 0, f},
            {elemento("cmdExcluirUso", k), T::Botao, {}, 8895, 2445, 360, 360, 0, f},
        };
    }
    itens += {
        {QStringLiteral("cmdNovoProdutoPorConsumidor"), T::Botao, QStringLiteral("Novo Produto para este Comprador"), 3990, 4320, 3015, 330},
        {QStringLiteral("MSHFlexGrid1"), T::GradeLista, {}, 30, 4680, 9435, 2055},
    };
    // clang-format on
    m_layout.cria(itens);

    const auto preparaLista = [this](UCComboBox* lista, const QString& item, const QString& texto, bool ordenada) {
        PreparaListaCodigo(*this, lista, item, texto, ordenada);
    };
    preparaLista(cmbMina(), QStringLiteral("IdMina"), QStringLiteral("DescMina"), false);
    preparaLista(cmbMinerio(), QStringLiteral("IdMinerio"), QStringLiteral("DescMinerio"), false);
    preparaLista(cmbUF(), {}, QStringLiteral("IdUF"), false);
    preparaLista(cmbMunicipio(), QStringLiteral("IdMunicipio"), QStringLiteral("DescMunicipio"), false);
    preparaLista(cmbMunicipioOuPais(), QStringLiteral("IdPais"), QStringLiteral("DescPais"), false);
    for (int k : {0, 1}) {
        preparaLista(cmbProdBruto(k), QStringLiteral("IdProdutoBruto"), QStringLiteral("DescProdutoBruto"), false);
        preparaLista(cmbUso(k), QStringLiteral("IdUsoDestinacao"), QStringLiteral("DescUso"), false);
        preparaFrame(k);
    }
    connect(cmbMina(), &UCComboBox::Click, this, &frmMinaMercConsumidor::cmbMina_Click);
    connect(cmbMinerio(), &UCComboBox::Click, this, &frmMinaMercConsumidor::cmbMinerio_Click);
    connect(cmbUF(), &UCComboBox::Click, this, &frmMinaMercConsumidor::cmbUF_Click);
    connect(cmbMunicipio(), &UCComboBox::Click, this,
            [this] { PintaFundo(cmbMunicipio(), CorFundoCampo(cmbMunicipio())); });
    connect(cmbMunicipioOuPais(), &UCComboBox::Click, this,
            [this] { PintaFundo(cmbMunicipioOuPais(), CorFundoCampo(cmbMunicipioOuPais())); });

    for (QRadioButton* opcao : {optMercInterno(), optMercExterno()}) {
        MonitoraCampo(opcao);
        connect(opcao, &QRadioButton::toggled, this, [this](bool marcada) {
            if (marcada)
                MostraFrameMercado();
        });
    }
    optMercInterno()->setChecked(true);
    MostraFrameMercado();

    QPushButton* novoProduto = botaoTela(QStringLiteral("cmdNovoProdutoPorConsumidor"));
    novoProduto->setAutoDefault(false);
    connect(novoProduto, &QPushButton::clicked, this, &frmMinaMercConsumidor::cmdNovoProdutoPorConsumidor_Click);

    GradeLista* grade = MSHFlexGrid1();
    grade->defineColunas(
        {{QStringLiteral("DescMina"), QStringLiteral("Mina"), 1800},
         {QStringLiteral("DescMinerio"), QStringLiteral("Minério"), 1600},
         {QStringLiteral("vMercadoConsumidor"), QStringLiteral("Mercado Consumidor"), 1660},
         {QStringLiteral("Nome"), QStringLiteral("Comprador"), 2200},
         {QStringLiteral("vQuantidade"), QStringLiteral("Quantidade"), 1100, Qt::AlignRight | Qt::AlignVCenter},
         {QStringLiteral("vValor"), QStringLiteral("Valor"), 1100, Qt::AlignRight | Qt::AlignVCenter}});
    connect(grade, &GradeLista::RegistroMovido, this, [this](int motivo) {
        if (motivo != GradeLista::adRsnMove || m_blnAtualizandoTela || !MSHFlexGrid1()->temRegistroAtual())
            return;
        DefineEstado(EstadoBarra::Navegacao);
        OperacaoForm = 0;
        const auto mostrando = MostraRegistro();
        MontaTela();
    });
    const QScopedValueRollback<bool> atualizando(m_blnAtualizandoTela, true);
    if (!grade->abreGrupos(ConsultaCompradores(m_chave)))
        MostraErroBanco(grade->ultimoErro(), kLegenda);
    posicionaBarra();
}

void frmMinaMercConsumidor::preparaFrame(int k)
{
    QLineEdit* id = txtCPFCNPJ(k);
    MonitoraCampo(id, RegraDigitacao{RegraDigitacao::Livre, QStringLiteral("0123456789."), false, {}});
    PintaFundo(id, CorFundoCampo(id));
    connect(id, &QLineEdit::textEdited, this, [this] {
        for (int i : {0, 1})
            PintaFundo(txtCPFCNPJ(i), CorFundoCampo(txtCPFCNPJ(i)));
    });
    if (k == 0)
        id->installEventFilter(this);
    else
        id->setVisible(false);

    QLineEdit* nome = txtNomeConsumidor(k);
    MonitoraCampo(nome, RegraDigitacao{RegraDigitacao::Maiusculas, {}, false, {}});
    PintaFundo(nome, CorFundoCampo(nome));
    connect(nome, &QLineEdit::textEdited, this,
            [this, k] { PintaFundo(txtNomeConsumidor(k), CorFundoCampo(txtNomeConsumidor(k))); });
    connect(nome, &QLineEdit::editingFinished, this,
            [this, k] { txtNomeConsumidor(k)->setText(txtNomeConsumidor(k)->text().trimmed()); });

    ValorMonetario* quantidade = txtQtdProdBruto(k);
    quantidade->setNumDecimais(0);
    quantidade->setTamanhoMax(13);
    ValorMonetario* valorTotal = txtValorProdBruto(k);
    valorTotal->setNumDecimais(2);
    valorTotal->setTamanhoMax(17);
    for (ValorMonetario* campo : {quantidade, valorTotal}) {
        PintaFundo(campo, CorFundoCampo(campo));
        MonitoraCampo(campo);
        connect(campo, &ValorMonetario::Editado, this, [this, campo] { PintaFundo(campo, CorFundoCampo(campo)); });
    }
    // Quantities are whole numbers; values take one decimal comma.
    connect(quantidade, &ValorMonetario::TeclaDigitada, this, [](int& c) {
        if (c == ',')
            c = 0;
    });
    connect(valorTotal, &ValorMonetario::TeclaDigitada, this, [this, k](int& c) {
        if (c == ',' && txtValorProdBruto(k)->Text().contains(u','))
            c = 0;
    });

    for (QListWidget* lista : {lstMunicipioUFOuPais(k), lstUso(k)})
        PintaFundo(lista, CorFundoCampo(lista));
    connect(cmbUso(k), &UCComboBox::Click, this, [this] {
        for (int i : {0, 1})
            PintaFundo(cmbUso(i), CorFundoCampo(cmbUso(i)));
    });

    const auto botao = [this](const QString& nome, const QString& dica, bool mais) {
        QPushButton* b = botaoTela(nome);
        b->setIcon(FiguraIncluirExcluir(mais));
        b->setToolTip(dica);
        b->setAutoDefault(false);
        return b;
    };
    connect(botao(elemento("cmdIncluirMunicipioUF", k), QStringLiteral("Incluir Município"), true),
            &QPushButton::clicked, this, [this, k] { IncluiDestino(k); });
    connect(botao(elemento("cmdExcluirMunicipioUF", k), QStringLiteral("Excluir Município"), false),
            &QPushButton::clicked, this, [this, k] { ExcluiItem(lstMunicipioUFOuPais(k)); });
    connect(botao(elemento("cmdIncluirUso", k), QStringLiteral("Incluir Uso/Destinação"), true), &QPushButton::clicked,
            this, [this, k] { IncluiUso(k); });
    connect(botao(elemento("cmdExcluirUso", k), QStringLiteral("Excluir Uso/Destinação"), false), &QPushButton::clicked,
            this, [this, k] { ExcluiItem(lstUso(k)); });
    QPushButton* produto = botaoTela(elemento("cmdCadastrarProdBruto", k));
    produto->setAutoDefault(false);
    connect(produto, &QPushButton::clicked, this, [this] { frmCadastroProdBruto::Mostra(this); });
    QPushButton* uso = botaoTela(elemento("cmdCadastrarUso", k));
    uso->setAutoDefault(false);
    connect(uso, &QPushButton::clicked, this, [this] { frmCadastroUso::Mostra(this, TipoMercado::Mina); });
}

void frmMinaMercConsumidor::posicionaBarra()
{
    // Its place in twips; taller than they give, it grows upwards: its lower edge stays above the list below it.
    PosicionaBarra(7695, 4320, 1755, 330, true);
}

void frmMinaMercConsumidor::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

int frmMinaMercConsumidor::mercado() const
{
    return optMercExterno()->isChecked() ? 1 : 0;
}

void frmMinaMercConsumidor::acrescenta(QListWidget* lista, qint64 id, const QString& texto) const
{
    auto* item = new QListWidgetItem(texto, lista);
    item->setData(kPapelId, id);
}

QList<qint64> frmMinaMercConsumidor::codigos(const QListWidget* lista) const
{
    QList<qint64> r;
    for (int i = 0; i < lista->count(); ++i)
        r << lista->item(i)->data(kPapelId).toLongLong();
    return r;
}

void frmMinaMercConsumidor::atualizaNovoProduto()
{
    botaoTela(QStringLiteral("cmdNovoProdutoPorConsumidor"))
        ->setEnabled(OperacaoForm == 0 && !blnAlteraCampo && cmbMinerio()->ListCount() >= 2 &&
                     !optMercExterno()->isChecked());
}

// ---- the frame's procedures ---------------------------------------------------------------------------------

int frmMinaMercConsumidor::QuantidadeRegistros() const
{
    // Whether there are buyers: the list counts its groups as it reaches them.
    return MSHFlexGrid1()->registrosContados();
}

void frmMinaMercConsumidor::MontaTela()
{
    m_blnNovoProduto = false;
    GradeLista* grade = MSHFlexGrid1();
    if (!grade->temRegistroAtual()) {
        DefineEstado(EstadoBarra::Vazio);
        OperacaoForm = 1;
        LimpaCampos();
        AposNovo();
        return;
    }
    const QScopedValueRollback<bool> carregando(m_blnCarregandoComprador, true);
    const ChaveComprador chave{grade->campo(QStringLiteral("IdMina")).toLongLong(),
                               grade->campo(QStringLiteral("IdMinerio")).toLongLong(),
                               grade->campo(QStringLiteral("CPF_CNPJ")).toString()};
    const QString codigoMercado = grade->campo(QStringLiteral("MercadoConsumidor")).toString();
    const int k = codigoMercado == kMercadoInterno ? 0 : 1;
    SelecionaOuAcrescenta(cmbMina(), chave.idMina, grade->campo(QStringLiteral("DescMina")).toString());
    SelecionaOuAcrescenta(cmbMinerio(), chave.idMinerio, grade->campo(QStringLiteral("DescMinerio")).toString());
    (k == 0 ? optMercInterno() : optMercExterno())->setChecked(true);
    MostraFrameMercado();

    txtCPFCNPJ(k)->setText(chave.cpfCnpj);
    txtNomeConsumidor(k)->setText(grade->campo(QStringLiteral("Nome")).toString());
    // A Null figure shows as an empty field.
    const QVariant quantidade = grade->campo(QStringLiteral("Quantidade"));
    const QVariant valor = grade->campo(QStringLiteral("Valor"));
    m_quantidadeAnterior = quantidade.toDouble();
    txtQtdProdBruto(k)->setText(quantidade.isNull() ? QString() : FormataNumero(m_quantidadeAnterior, u"#,##0"));
    txtValorProdBruto(k)->setText(valor.isNull() ? QString() : FormataNumero(valor.toDouble(), u"#,##0.00"));
    // A text put in by code is formatted as if typed ("2.500.000,"): the values take the format of a field left.
    for (int i : {0, 1})
        txtValorProdBruto(i)->Executa_txtValorMonetario_Lostfocus();
    QList<ItemComprador> destinos;
    QList<ItemComprador> usos;
    QSqlError erro;
    if (!LeItensComprador(m_chave, chave, codigoMercado, destinos, usos, &erro))
        MostraErroBanco(erro, kLegenda);
    lstMunicipioUFOuPais(k)->clear();
    lstUso(k)->clear();
    for (const ItemComprador& d : std::as_const(destinos))
        acrescenta(lstMunicipioUFOuPais(k), d.id, d.texto);
    for (const ItemComprador& u : std::as_const(usos))
        acrescenta(lstUso(k), u.id, u.texto);

    // The buyer's key is locked; a name already known is kept.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbMina(), cmbMinerio(), optMercInterno(), optMercExterno(),
                                                      txtCPFCNPJ(k), botaoTela(elemento("cmdCadastrarProdBruto", k))})
        w->setEnabled(false);
    txtNomeConsumidor(0)->setEnabled(k != 0 || txtNomeConsumidor(0)->text().isEmpty());
    OperacaoForm = 0;
    blnAlteraCampo = false;
    atualizaNovoProduto();
}

void frmMinaMercConsumidor::limpaProduto()
{
    for (int k : {0, 1}) {
        cmbProdBruto(k)->setListIndex(-1);
        cmbUso(k)->setListIndex(-1);
        txtQtdProdBruto(k)->setText(QString());
        txtValorProdBruto(k)->setText(QString());
        lblSimbQtdProdBruto(k)->clear();
        lstUso(k)->clear();
        lstMunicipioUFOuPais(k)->clear();
    }
    cmbUF()->setListIndex(-1);
    cmbMunicipio()->setListIndex(-1);
    cmbMunicipioOuPais()->setListIndex(-1);
}

void frmMinaMercConsumidor::LimpaCampos()
{
    for (int k : {0, 1}) {
        txtCPFCNPJ(k)->clear();
        txtNomeConsumidor(k)->clear();
    }
    limpaProduto();
    blnAlteraCampo = false;
    m_quantidadeAnterior = 0;
    if (cmbMina()->ListCount() > 0)
        cmbMina()->setListIndex(0);
    if (cmbMinerio()->ListCount() > 0)
        cmbMinerio()->setListIndex(0);
}

void frmMinaMercConsumidor::InicioComando(int)
{
    for (int k : {0, 1})
        txtNomeConsumidor(k)->setText(txtNomeConsumidor(k)->text().trimmed());
}

void frmMinaMercConsumidor::AposNovo()
{
    m_blnNovoProduto = false;
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmbMina(), cmbMinerio(), optMercInterno(), optMercExterno(), cmbProdBruto(0), cmbProdBruto(1),
             botaoTela(QStringLiteral("cmdCadastrarProdBruto_0")), botaoTela(QStringLiteral("cmdCadastrarProdBruto_1")),
             txtCPFCNPJ(0), txtCPFCNPJ(1), txtNomeConsumidor(0)})
        w->setEnabled(true);
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        // The first mine's ores and lists are filled again whatever was shown before.
        cmbMina_Click();
    }
    botaoTela(QStringLiteral("cmdNovoProdutoPorConsumidor"))->setEnabled(false);
    (mercado() == 0 ? static_cast<QWidget*>(txtCPFCNPJ(0)) : txtNomeConsumidor(1))->setFocus(Qt::OtherFocusReason);
}

void frmMinaMercConsumidor::ControleAlterado(QWidget*)
{
    botaoTela(QStringLiteral("cmdNovoProdutoPorConsumidor"))->setEnabled(false);
}

bool frmMinaMercConsumidor::CriticaGravacao()
{
    const int k = mercado();
    EntradaCriticaComprador e;
    const std::optional<qint64> mina = CodigoEscolhido(cmbMina());
    const std::optional<qint64> minerio = CodigoEscolhido(cmbMinerio());
    e.minaEscolhida = mina.has_value();
    e.minerioEscolhido = minerio.has_value();
    if (optMercInterno()->isChecked() || optMercExterno()->isChecked())
        e.mercado = k;
    e.cpfCnpj = txtCPFCNPJ(0)->text();
    e.nome = txtNomeConsumidor(0)->text();
    e.quantidade = ValorNumerico(txtQtdProdBruto(k)->Text());
    e.valor = txtValorProdBruto(k)->Text();
    e.produtoEscolhido = cmbProdBruto(k)->ListIndex() >= 0;
    e.usos = lstUso(k)->count();
    e.destinos = lstMunicipioUFOuPais(k)->count();
    e.quantidadeAnterior = OperacaoForm == 2 ? m_quantidadeAnterior : 0;
    e.mina = cmbMina()->Text();
    e.minerio = cmbMinerio()->Text();
    e.unidade = lblSimbQtdProdBruto(k)->text();
    if (mina && minerio) {
        QSqlError erro;
        if (!TotalVendido(m_chave, *mina, *minerio, e.totalVendido, &erro) ||
            !TotalComprado(m_chave, *mina, *minerio, e.totalComprado, &erro)) {
            MostraErroBanco(erro, kLegenda);
            return false;
        }
    }
    if (const std::optional<FalhaComprador> falha = CriticaQuantidadeComprada(e)) {
        MsgBox(falha->mensagem, vbCritical, kLegenda);
        const auto marca = [](QWidget* campo, bool foco) {
            PintaFundo(campo, CorErroCampo());
            if (foco)
                campo->setFocus(Qt::OtherFocusReason);
        };
        switch (falha->alvo) {
        case AlvoComprador::Mina:
            marca(cmbMina(), false);
            break;
        case AlvoComprador::Minerio:
            marca(cmbMinerio(), false);
            break;
        case AlvoComprador::Id:
            marca(txtCPFCNPJ(0), true);
            break;
        case AlvoComprador::Nome:
            marca(txtNomeConsumidor(0), true);
            break;
        case AlvoComprador::Quantidade:
            marca(txtQtdProdBruto(k), true);
            break;
        case AlvoComprador::Valor:
            marca(txtValorProdBruto(k), true);
            break;
        case AlvoComprador::Produto:
            marca(cmbProdBruto(k), true);
            break;
        case AlvoComprador::Uso:
            marca(cmbUso(k), k == 0);
            break;
        case AlvoComprador::Destino:
            if (k == 0) {
                marca(cmbUF(), false);
                marca(cmbMunicipio(), false);
            } else {
                marca(cmbMunicipioOuPais(), false);
            }
            break;
        }
        return false;
    }
    if (OperacaoForm == 1 && mina && minerio && !txtCPFCNPJ(k)->text().isEmpty()) {
        bool cadastrado = false;
        QSqlError erro;
        if (!CompradorCadastrado(m_chave, {*mina, *minerio, txtCPFCNPJ(k)->text()}, cadastrado, &erro)) {
            MostraErroBanco(erro, kLegenda);
            return false;
        }
        if (cadastrado) {
            MsgBox(kDuplicado, vbExclamation, kLegenda);
            return false;
        }
    }
    return true;
}

CompradorMina frmMinaMercConsumidor::compradorDigitado() const
{
    const int k = mercado();
    CompradorMina d;
    d.cpfCnpj = txtCPFCNPJ(k)->text();
    d.mercado = k == 0 ? kMercadoInterno : kMercadoExterno;
    d.nome = txtNomeConsumidor(k)->text();
    d.quantidade = ValorNumerico(txtQtdProdBruto(k)->Text());
    d.valor = ValorNumerico(txtValorProdBruto(k)->Text());
    (k == 0 ? d.municipios : d.paises) = codigos(lstMunicipioUFOuPais(k));
    d.usos = codigos(lstUso(k));
    return d;
}

bool frmMinaMercConsumidor::IncluirRegistro()
{
    const std::optional<qint64> mina = CodigoEscolhido(cmbMina());
    const std::optional<qint64> minerio = CodigoEscolhido(cmbMinerio());
    if (!mina || !minerio)
        return false;
    CompradorMina d = compradorDigitado();
    const qint64 produto = CodigoEscolhido(cmbProdBruto(mercado())).value_or(0);
    QSqlError erro;
    const bool gravou = OperacaoForm == 1 ? IncluiComprador(m_chave, *mina, *minerio, d, produto, &erro)
                                          : AlteraComprador(m_chave, *mina, *minerio, d, produto, &erro);
    // The name goes to every person table under the same CPF or CNPJ; an external buyer's number is no person's.
    QString id = d.cpfCnpj;
    if (!gravou || (d.mercado == kMercadoInterno && !AtualizaNomePessoa(id, d.nome.value_or(QString()), &erro))) {
        RegistraErro(erro);
        return false;
    }
    m_gravado = ChaveComprador{*mina, *minerio, d.cpfCnpj};
    return true;
}

bool frmMinaMercConsumidor::AlterarRegistro()
{
    return IncluirRegistro();
}

void frmMinaMercConsumidor::AposGravar(int)
{
    const std::optional<ChaveComprador> gravado = std::exchange(m_gravado, std::nullopt);
    if (!gravado)
        return;
    {
        const QScopedValueRollback<bool> atualizando(m_blnAtualizandoTela, true);
        ReconsultaLista(MSHFlexGrid1(),
                        {{QStringLiteral("IdMina"), gravado->idMina},
                         {QStringLiteral("IdMinerio"), gravado->idMinerio},
                         {QStringLiteral("CPF_CNPJ"), gravado->cpfCnpj}},
                        kLegenda);
    }
    // Shown again as stored, so that the next change counts the quantity now stored, not the one first shown.
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTela();
    DefineEstado(EstadoBarra::Navegacao);
    atualizaNovoProduto();
}

bool frmMinaMercConsumidor::ExcluirRegistro()
{
    // The buyer on display is the grid's current row.
    const GradeLista* grade = MSHFlexGrid1();
    if (!grade->temRegistroAtual())
        return false;
    QSqlError erro;
    if (!ExcluiComprador(m_chave,
                         {grade->campo(QStringLiteral("IdMina")).toLongLong(),
                          grade->campo(QStringLiteral("IdMinerio")).toLongLong(),
                          grade->campo(QStringLiteral("CPF_CNPJ")).toString()},
                         &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void frmMinaMercConsumidor::RecarregaAposExcluir()
{
    GradeLista* grade = MSHFlexGrid1();
    {
        const QScopedValueRollback<bool> atualizando(m_blnAtualizandoTela, true);
        if (!grade->reconsulta())
            MostraErroBanco(grade->ultimoErro(), kLegenda);
    }
    const auto preenchendo = PreenchimentoPorCodigo();
    OperacaoForm = 0;
    MontaTela();
}

void frmMinaMercConsumidor::TeclaEsc()
{
    // The buyer is shown again as stored; the tool bar stays as it is.
    const EstadoBarra estadoAntes = estado();
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        MontaTela();
    }
    if (MSHFlexGrid1()->temRegistroAtual())
        DefineEstado(estadoAntes);
}

} // namespace zev
