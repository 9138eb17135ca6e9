#include "mining/mercado/frmMinaMercConsumidorDistribuicao.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/MarcasFalha.h"
#include "controls/RegraCritica.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/mercado/ListasMercado.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

const QString kPadraoPercentual = QStringLiteral("##0.#0");

} // namespace

frmMinaMercConsumidorDistribuicao::frmMinaMercConsumidorDistribuicao(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmMinaMercConsumidorDistribuicao"), kLegenda, parent), m_chave(g.chaveRelatorio()),
      m_layout(this), m_xaMunicipios(std::make_shared<MatrizGrade>(0, kColunasDestinos)),
      m_xaConsumoSetorial(std::make_shared<MatrizGrade>(0, kColunasSetores))
{
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("zev::GradeMatriz"), QStringLiteral("zev::GradeLista"),
                            QStringLiteral("QPushButton"), QStringLiteral("zev::UCComboBox"),
                            QStringLiteral("QComboBox"), QStringLiteral("QLineEdit"),
                            QStringLiteral("zev::ValorMonetario")});
    criaControles();
    criaGrades();
    DefineTamanhoTwips(8100, 9375);
    PreencherCombo();
    CarregarUsos_treeview();
    Carrega();
}

frmMinaMercConsumidorDistribuicao::~frmMinaMercConsumidorDistribuicao()
{
    // The controls outlive this part of the screen: a grid that ends its pending edit while it is destroyed must
    // not reach the screen's handlers.
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

void frmMinaMercConsumidorDistribuicao::criaControles()
{
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    const auto valor = [](QWidget* pai) { return new ValorMonetario(pai); };
    const auto arvore = [](QWidget* pai) { return new QTreeWidget(pai); };
    const QString fi = QStringLiteral("fraIdentificacao");
    const QString fd = QStringLiteral("fraDistribuicao");
    const QString fe = QStringLiteral("fraDistribuicaoEstatistica");
    const QString fs = QStringLiteral("Frame1");
    using T = TipoControle;
    // clang-format off
    m_layout.cria({
        {fi, T::Moldura, {}, 30, 0, 9210, 660},
        {QStringLiteral("lblMina"), T::Rotulo, QStringLiteral("Mina:"), 120, 250, 420, 195, 0, fi},
        {QStringLiteral("UccmbMina"), T::Outro, {}, 555, 220, 3885, 315, 0, fi, combo},
        {QStringLiteral("lblMinerio"), T::Rotulo, QStringLiteral("Minério:"), 4800, 250, 600, 195, 0, fi},
        {QStringLiteral("UCcmbMinerio"), T::Outro, {}, 5400, 220, 3645, 315, 0, fi, combo},
        {fd, T::Moldura, QStringLiteral("Distribuição da Produção Comercializada/Utilizada"), 30, 680, 9210, 2550},
        {QStringLiteral("lblPais"), T::Rotulo, QStringLiteral("País:"), 120, 270, 435, 195, 0, fd},
        {QStringLiteral("UCcmbPais"), T::Outro, {}, 600, 240, 4485, 315, 0, fd, combo},
        {QStringLiteral("lblUF"), T::Rotulo, QStringLiteral("UF:"), 120, 600, 435, 195, 0, fd},
        {QStringLiteral("UCcmbUF"), T::Outro, {}, 120, 840, 795, 315, 0, fd, combo},
        {QStringLiteral("lblMunicipio"), T::Rotulo, QStringLiteral("Município(s) de Destino:"), 1080, 600, 2400, 195, 0, fd},
        {QStringLiteral("UCcmbMunicipio"), T::Outro, {}, 1080, 840, 4020, 315, 0, fd, combo},
        {QStringLiteral("lblPercentual"), T::Rotulo, QStringLiteral("Participação:"), 5520, 600, 1035, 195, 0, fd},
        {QStringLiteral("txtPercentual"), T::Outro, {}, 5520, 840, 1935, 315, 0, fd, valor},
        {QStringLiteral("lblSimboloPercentual"), T::Rotulo, QStringLiteral("%"), 7560, 910, 195, 195, 0, fd},
        {QStringLiteral("tdbgMunicipios"), T::GradeMatriz, {}, 120, 1215, 8505, 1245, 0, fd},
        {QStringLiteral("cmdExcluirMunicipio"), T::Botao, {}, 8685, 1200, 450, 450, 0, fd},
        {QStringLiteral("cmdIncluirMunicipio"), T::Botao, {}, 8685, 1680, 450, 450, 0, fd},
        {fe, T::Moldura, QStringLiteral("Estatística de Distribuição"), 30, 3280, 9210, 550},
        {QStringLiteral("lblTotalMercadoInterno"), T::Rotulo, QStringLiteral("Mercado Interno: 0 %"), 480, 240, 3000, 195, 0, fe},
        {QStringLiteral("lblTotalMercadoExterno"), T::Rotulo, QStringLiteral("Mercado Externo: 0 %"), 3840, 240, 3000, 195, 0, fe},
        {QStringLiteral("lblTotalMercado"), T::Rotulo, QStringLiteral("Total: 0 %"), 7200, 240, 1900, 195, 0, fe},
        {fs, T::Moldura, QStringLiteral("Consumo Setorial"), 30, 3885, 9210, 1935},
        {QStringLiteral("Label1"), T::Rotulo, QStringLiteral("Uso(s)/Destinação:"), 120, 270, 1410, 195, 0, fs},
        {QStringLiteral("txtCarregaUso"), T::Texto, {}, 1560, 240, 4390, 315, 0, fs},
        {QStringLiteral("cmdCarregaUso"), T::Botao, QStringLiteral("..."), 5950, 255, 275, 275, 0, fs},
        {QStringLiteral("cmbUsoDestinacao"), T::Outro, {}, 1560, 240, 4695, 315, 0, fs, combo},
        {QStringLiteral("txtPercentualSetorial"), T::Outro, {}, 6720, 240, 1215, 315, 0, fs, valor},
        {QStringLiteral("Label2"), T::Rotulo, QStringLiteral("%"), 8040, 270, 195, 195, 0, fs},
        {QStringLiteral("tdbgConsumoSetorial"), T::GradeMatriz, {}, 120, 600, 8520, 1245, 0, fs},
        {QStringLiteral("cmdIncluirUso"), T::Botao, {}, 8685, 600, 450, 450, 0, fs},
        {QStringLiteral("cmdExcluirUso"), T::Botao, {}, 8685, 1080, 450, 450, 0, fs},
        {QStringLiteral("treUso"), T::Outro, {}, 1575, 4440, 5775, 2055, 0, {}, arvore},
        {QStringLiteral("TDBGridDistribuicao02"), T::GradeLista, {}, 30, 6360, 9210, 1245},
    });
    // clang-format on

    const auto preparaLista = [this](UCComboBox* lista, const QString& item, const QString& texto, bool ordenada) {
        PreparaListaCodigo(*this, lista, item, texto, ordenada);
        lista->cmbBox()->installEventFilter(this);
    };
    preparaLista(UccmbMina(), QStringLiteral("IdMina"), QStringLiteral("DescMina"), false);
    preparaLista(UCcmbMinerio(), QStringLiteral("IdMinerio"), QStringLiteral("DescMinerio"), false);
    preparaLista(UCcmbPais(), QStringLiteral("IdPais"), QStringLiteral("DescPais"), true);
    preparaLista(UCcmbUF(), {}, QStringLiteral("IdUF"), false);
    preparaLista(UCcmbMunicipio(), QStringLiteral("IdMunicipio"), QStringLiteral("DescMunicipio"), false);
    preparaLista(cmbUsoDestinacao(), QStringLiteral("IdUsoDestinacao"), QStringLiteral("DescUsoDestinacao"), false);
    // The use is chosen in the tree; the list beneath the use field only holds the choice.
    cmbUsoDestinacao()->setVisible(false);
    connect(UccmbMina(), &UCComboBox::Click, this, &frmMinaMercConsumidorDistribuicao::UccmbMina_Click);
    connect(UCcmbMinerio(), &UCComboBox::Click, this, &frmMinaMercConsumidorDistribuicao::UCcmbMinerio_Click);
    connect(UCcmbPais(), &UCComboBox::Click, this, &frmMinaMercConsumidorDistribuicao::UCcmbPais_Click);
    connect(UCcmbUF(), &UCComboBox::Click, this, &frmMinaMercConsumidorDistribuicao::UCcmbUF_Click);
    connect(UCcmbMunicipio(), &UCComboBox::Click, this,
            [this] { PintaFundo(UCcmbMunicipio(), CorFundoCampo(UCcmbMunicipio())); });

    for (ValorMonetario* campo : {txtPercentual(), txtPercentualSetorial()}) {
        // Whole numbers: the typing check refuses the comma, and a box with decimals would place one itself.
        campo->setNumDecimais(0);
        campo->setTamanhoMax(5);
        PintaFundo(campo, CorFundoCampo(campo));
        MonitoraCampo(campo);
    }
    connect(txtPercentual(), &ValorMonetario::TeclaDigitada, this, [this](int& c) {
        percentual_KeyPress(txtPercentual(), c, QStringLiteral("A Participação Percentual não deve exceder 100%."));
    });
    connect(txtPercentualSetorial(), &ValorMonetario::TeclaDigitada, this, [this](int& c) {
        percentual_KeyPress(txtPercentualSetorial(), c, QStringLiteral("O Percentual não deve exceder 100%."));
    });
    connect(txtPercentual(), &ValorMonetario::Editado, this,
            [this] { PintaFundo(txtPercentual(), CorFundoCampo(txtPercentual())); });

    txtCarregaUso()->setReadOnly(true);
    PintaFundo(txtCarregaUso(), CorFundoCampo(txtCarregaUso()));
    txtCarregaUso()->installEventFilter(this);

    const auto botao = [this](const char* nome, const char* dica, bool mais,
                              void (frmMinaMercConsumidorDistribuicao::*acao)()) {
        QPushButton* b = botaoTela(QLatin1String(nome));
        b->setIcon(FiguraIncluirExcluir(mais));
        b->setToolTip(QString::fromUtf8(dica));
        b->setAutoDefault(false);
        MonitoraCampo(b);
        connect(b, &QPushButton::clicked, this, acao);
    };
    // The two destination buttons' names are crossed with what they do; the tool tips tell it.
    botao("cmdExcluirMunicipio", "Incluir", true, &frmMinaMercConsumidorDistribuicao::IncluiMunicipio);
    botao("cmdIncluirMunicipio", "Excluir", false, &frmMinaMercConsumidorDistribuicao::ExcluiMunicipio);
    botao("cmdIncluirUso", "Incluir Uso/Destinação", true, &frmMinaMercConsumidorDistribuicao::IncluiUso);
    botao("cmdExcluirUso", "Excluir Uso/Destinação", false, &frmMinaMercConsumidorDistribuicao::ExcluiUso);
    QPushButton* carrega = botaoTela(QStringLiteral("cmdCarregaUso"));
    carrega->setAutoDefault(false);
    carrega->setToolTip(QStringLiteral("Selecionar Uso/Destinação"));
    connect(carrega, &QPushButton::clicked, this, &frmMinaMercConsumidorDistribuicao::cmdCarregaUso_Click);

    QTreeWidget* arvoreUsos = treUso();
    arvoreUsos->setHeaderHidden(true);
    arvoreUsos->setColumnCount(1);
    arvoreUsos->setFocusPolicy(Qt::ClickFocus);
    arvoreUsos->installEventFilter(this);
    arvoreUsos->hide();
    connect(arvoreUsos, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* no) { treUso_NodeClick(no); });

    GradeLista* lista = TDBGridDistribuicao02();
    lista->defineColunas({{QStringLiteral("DescMina"), QStringLiteral("Mina"), 1500},
                          {QStringLiteral("DescMinerio"), QStringLiteral("Minério"), 1500}});
    connect(lista, &GradeLista::RegistroMovido, this, [this](int motivo) {
        if (motivo != GradeLista::adRsnMove || m_blnCarregandoDados || !TDBGridDistribuicao02()->temRegistroAtual())
            return;
        DefineEstado(EstadoBarra::Navegacao);
        OperacaoForm = 0;
        const auto mostrando = MostraRegistro();
        MontaTela();
    });
    const QScopedValueRollback<bool> carregando(m_blnCarregandoDados, true);
    if (!lista->abreGrupos(ConsultaDistribuicoesDeclaradas(m_chave)))
        MostraErroBanco(lista->ultimoErro(), kLegenda);
    posicionaBarra();
}

void frmMinaMercConsumidorDistribuicao::criaGrades()
{
    GradeMatriz* destinos = tdbgMunicipios();
    const QColor fundo = CorFundoCampo(destinos);
    destinos->defineColunas({
        ColunaGrade(QStringLiteral("País"), 3000).trava(),
        ColunaGrade(QStringLiteral("UF - Município(s) de Destino"), 3600).trava().comRodape(QStringLiteral("TOTAL")),
        ColunaGrade(QStringLiteral("Participação %"), 1350).direita().formato(kPadraoPercentual).maximo(6).fundo(fundo),
        ColunaGrade(QStringLiteral("IdMunicipio"), 600).oculta().trava().semFoco(),
        ColunaGrade(QStringLiteral("IdPais"), 600).oculta().trava().semFoco(),
    });
    GradeMatriz* setores = tdbgConsumoSetorial();
    setores->defineColunas({
        ColunaGrade(QStringLiteral("IdUsoDestinacao"), 600).oculta().trava().semFoco(),
        ColunaGrade(QStringLiteral("Uso(s) / Destinação"), 6600).trava().comRodape(QStringLiteral("TOTAL")),
        ColunaGrade(QStringLiteral("%"), 1350).direita().formato(kPadraoPercentual).maximo(6).fundo(fundo),
    });
    for (GradeMatriz* grade : {destinos, setores}) {
        grade->setRodapesVisiveis(true);
        grade->setMatriz(grade == destinos ? m_xaMunicipios : m_xaConsumoSetorial);
        connect(grade, &GradeMatriz::EdicaoCelula, this, [this, grade](int) { SetaTooBox(grade); });
        connect(grade, &GradeMatriz::AposGravarCelula, this, [this, grade](int) {
            const QScopedValueRollback<bool> silencio(m_blnAvisoTotal, false);
            grade == tdbgMunicipios() ? Calcula_Participacao() : Calcula_Percentual();
        });
        connect(grade, &GradeMatriz::TeclaDigitada, this, [this, grade](int& c) { grade_TeclaDigitada(grade, c); });
        connect(grade, &GradeMatriz::TeclaSolta, this, [this, grade](int& c, int) { grade_TeclaSolta(grade, c); });
        connect(grade, &GradeMatriz::LostFocus, this, [this, grade] { grade_LostFocus(grade); });
    }
}

void frmMinaMercConsumidorDistribuicao::posicionaBarra()
{
    // Its place in twips; taller than they give, it grows upwards: its lower edge stays above the list below it.
    PosicionaBarra(7485, 5985, 1755, 330, true);
}

void frmMinaMercConsumidorDistribuicao::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

void frmMinaMercConsumidorDistribuicao::mensagem(const QString& texto, int icone) const
{
    MsgBox(texto, icone, kLegenda);
}

bool frmMinaMercConsumidorDistribuicao::pergunta(const QString& texto, int icone) const
{
    return MsgBox(texto, icone + vbYesNo, kLegenda) == vbYes;
}

std::optional<frmMinaMercConsumidorDistribuicao::ParMinerio> frmMinaMercConsumidorDistribuicao::parDaLista() const
{
    const GradeLista* lista = TDBGridDistribuicao02();
    if (!lista->temRegistroAtual())
        return std::nullopt;
    return ParMinerio{lista->campo(QStringLiteral("IdMina")).toLongLong(),
                      lista->campo(QStringLiteral("IdMinerio")).toLongLong()};
}

std::optional<frmMinaMercConsumidorDistribuicao::ParMinerio> frmMinaMercConsumidorDistribuicao::parEmEdicao() const
{
    // A stored distribution is the declared list's current pair, whatever the two lists could show of it.
    if (OperacaoForm != 1)
        return parDaLista();
    const std::optional<qint64> mina = CodigoEscolhido(UccmbMina());
    const std::optional<qint64> minerio = CodigoEscolhido(UCcmbMinerio());
    if (!mina || !minerio)
        return std::nullopt;
    return ParMinerio{*mina, *minerio};
}

// ---- mines and ores -----------------------------------------------------------------------------------------

void frmMinaMercConsumidorDistribuicao::PreencherCombo()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    const auto enche = [](UCComboBox* lista, const ConsultaLista& consulta) { EncheLista(lista, consulta, kLegenda); };
    // A declared distribution is shown at once, with its mine locked (MontaTela): the mines are listed only for
    // a report without one.
    const bool mostraDeclarada = TDBGridDistribuicao02()->temRegistroAtual();
    if (!mostraDeclarada)
        enche(UccmbMina(), ConsultaMinasComMovimento(m_chave));
    enche(UCcmbPais(), ConsultaPaises());
    UCcmbPais()->AddItem(QStringLiteral("Outros"));
    UCcmbPais()->setItemData(UCcmbPais()->NewIndex(), kIdPaisOutros);
    UCcmbPais()->SelecionarItem(kIdPaisBrasil);
    enche(UCcmbUF(), ConsultaUFs());
    enche(cmbUsoDestinacao(), ConsultaUsos());
    if (!mostraDeclarada && UccmbMina()->ListCount() > 0)
        UccmbMina()->setListIndex(0);
}

void frmMinaMercConsumidorDistribuicao::Verifica_Mina_Minerio()
{
    EncheLista(UccmbMina(), ConsultaMinasNaoDeclaradas(m_chave), kLegenda);
    UCcmbMinerio()->Clear();
}

void frmMinaMercConsumidorDistribuicao::UccmbMina_Click()
{
    UCComboBox* minerios = UCcmbMinerio();
    minerios->Clear();
    // A stored distribution's ore is locked with its mine: its list holds that ore alone (MontaTela).
    const std::optional<qint64> mina = m_blnMostrandoDeclarada ? std::nullopt : CodigoEscolhido(UccmbMina());
    if (mina) {
        QList<MinerioMovimento> lista;
        QSqlError erro;
        if (!MineriosMovimento(m_chave, *mina, OperacaoForm == 1, lista, &erro))
            MostraErroBanco(erro, kLegenda);
        for (const MinerioMovimento& m : std::as_const(lista)) {
            minerios->AddItem(m.descProduto);
            minerios->setItemData(minerios->NewIndex(), m.idProduto);
        }
        if (minerios->ListCount() > 0)
            minerios->setListIndex(0);
    }
    PintaFundo(UccmbMina(), CorFundoCampo(UccmbMina()));
    acompanhaEscolha();
    Verfica_Consumo();
}

void frmMinaMercConsumidorDistribuicao::UCcmbMinerio_Click()
{
    PintaFundo(UCcmbMinerio(), CorFundoCampo(UCcmbMinerio()));
    m_strStatusMovimento.clear();
    const std::optional<qint64> mina = CodigoEscolhido(UccmbMina());
    const std::optional<qint64> minerio = CodigoEscolhido(UCcmbMinerio());
    acompanhaEscolha();
    // A stored ore has its sectors: none of its movement is still to declare.
    if (!mina || !minerio || m_blnMostrandoDeclarada)
        return;
    QStringList tipos;
    QSqlError erro;
    if (!TiposMovimento(m_chave, *mina, *minerio, tipos, &erro))
        MostraErroBanco(erro, kLegenda);
    // A declared ore, or one without movement, leaves the destination entry as it is.
    if (tipos.isEmpty())
        return;
    if (tipos.size() == 1)
        m_strStatusMovimento = tipos.first();
    Verfica_Consumo();
}

void frmMinaMercConsumidorDistribuicao::acompanhaEscolha()
{
    const std::optional<qint64> mina = CodigoEscolhido(UccmbMina());
    const std::optional<qint64> minerio = CodigoEscolhido(UCcmbMinerio());
    const std::optional<ParMinerio> par =
        mina && minerio ? std::optional<ParMinerio>(ParMinerio{*mina, *minerio}) : std::nullopt;
    if (par == m_parDasLinhas)
        return;
    m_parDasLinhas = par;
    esvaziaLinhas();
}

void frmMinaMercConsumidorDistribuicao::esvaziaLinhas()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    UCcmbPais()->SelecionarItem(kIdPaisBrasil);
    UCcmbUF()->setListIndex(-1);
    UCcmbMunicipio()->Clear();
    txtPercentual()->setText(QString());
    txtPercentualSetorial()->setText(QString());
    cmbUsoDestinacao()->setListIndex(-1);
    txtCarregaUso()->clear();
    m_xaMunicipios->limpa();
    m_xaMunicipios->redimensiona(0, kColunasDestinos);
    m_xaConsumoSetorial->limpa();
    m_xaConsumoSetorial->redimensiona(0, kColunasSetores);
    tdbgConsumoSetorial()->reassocia();
    tdbgMunicipios()->reassocia();
    tdbgMunicipios()->setRodape(cParticipacao, QString());
    tdbgConsumoSetorial()->setRodape(cPercentual, QString());
    CalculoEstatistico();
}

int frmMinaMercConsumidorDistribuicao::QuantidadeRegistros() const
{
    // Whether there are declared ores: the list counts its groups as it reaches them.
    return TDBGridDistribuicao02()->registrosContados();
}

void frmMinaMercConsumidorDistribuicao::MontaTela()
{
    GradeLista* lista = TDBGridDistribuicao02();
    if (!lista->temRegistroAtual()) {
        DefineEstado(EstadoBarra::Vazio);
        OperacaoForm = 1;
        LimpaCampos();
        return;
    }
    LimpaCampos();
    // The mine is locked while a stored distribution is shown: the list holds that mine alone, whatever number of
    // mines the report has; New lists the mines still to declare, and a list left empty lists them all again.
    UccmbMina()->Clear();
    const ParMinerio par = *parDaLista();
    {
        const QScopedValueRollback<bool> declarada(m_blnMostrandoDeclarada, true);
        SelecionaOuAcrescenta(UccmbMina(), par.first, lista->campo(QStringLiteral("DescMina")).toString());
        SelecionaOuAcrescenta(UCcmbMinerio(), par.second, lista->campo(QStringLiteral("DescMinerio")).toString());
    }
    UccmbMina()->setEnabled(false);
    UCcmbMinerio()->setEnabled(false);
    DistribuicaoMinerio dados;
    QSqlError erro;
    if (!LeDistribuicao(m_chave, par.first, par.second, dados, &erro))
        MostraErroBanco(erro, kLegenda);
    CarregaMunicipios(dados.destinos);
    CarregaConsumoSetorial(dados.setores);
}

void frmMinaMercConsumidorDistribuicao::LimpaCampos()
{
    blnAlteraCampo = false;
    UccmbMina()->setEnabled(true);
    UCcmbMinerio()->setEnabled(true);
    if (UccmbMina()->ListCount() > 0)
        UccmbMina()->setListIndex(0);
    if (UCcmbMinerio()->ListCount() > 0)
        UCcmbMinerio()->setListIndex(0);
    esvaziaLinhas();
}

// ---- the tool bar's steps -----------------------------------------------------------------------------------

void frmMinaMercConsumidorDistribuicao::InicioComando(int)
{
    treUso()->hide();
    // The lists' pending edits are taken and their totals brought up to date, without the total's message.
    const QScopedValueRollback<bool> silencio(m_blnAvisoTotal, false);
    tdbgMunicipios()->confirmaEdicao();
    tdbgConsumoSetorial()->confirmaEdicao();
    Calcula_Participacao();
    Calcula_Percentual();
}

void frmMinaMercConsumidorDistribuicao::AposNovo()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    Verifica_Mina_Minerio();
    if (UccmbMina()->ListCount() > 0)
        UccmbMina()->setListIndex(0);
}

bool frmMinaMercConsumidorDistribuicao::CriticaGravacao()
{
    EntradaCriticaDistribuicao e;
    e.minaEscolhida = CodigoEscolhido(UccmbMina()).has_value();
    e.minerioEscolhido = CodigoEscolhido(UCcmbMinerio()).has_value();
    e.destinosHabilitados = m_destinosHabilitados;
    e.destinos = Participacoes(*m_xaMunicipios, cParticipacao);
    e.setores = Participacoes(*m_xaConsumoSetorial, cPercentual);
    const std::optional<FalhaDistribuicao> falha = CriticaDistribuicao(e);
    if (!falha)
        return true;
    mensagem(falha->mensagem, falha->icone);
    switch (falha->alvo) {
    case AlvoDistribuicao::Mina:
        PintaFundo(UccmbMina(), CorErroCampo());
        break;
    case AlvoDistribuicao::Minerio:
        PintaFundo(UCcmbMinerio(), CorErroCampo());
        break;
    case AlvoDistribuicao::Destinos:
        tdbgMunicipios()->setFocus(Qt::OtherFocusReason);
        break;
    case AlvoDistribuicao::Setores:
        tdbgConsumoSetorial()->setFocus(Qt::OtherFocusReason);
        break;
    }
    return false;
}

bool frmMinaMercConsumidorDistribuicao::IncluirRegistro()
{
    const std::optional<ParMinerio> par = parEmEdicao();
    if (!par)
        return false;
    QSqlError erro;
    if (!GravaDistribuicao(m_chave, par->first, par->second, DestinosDaMatriz(*m_xaMunicipios), m_destinosHabilitados,
                           SetoresDaMatriz(*m_xaConsumoSetorial), &erro)) {
        RegistraErro(erro);
        return false;
    }
    m_parGravado = par;
    return true;
}

bool frmMinaMercConsumidorDistribuicao::AlterarRegistro()
{
    return IncluirRegistro();
}

void frmMinaMercConsumidorDistribuicao::AposGravar(int)
{
    const std::optional<ParMinerio> par = std::exchange(m_parGravado, std::nullopt);
    if (!par)
        return;
    {
        const QScopedValueRollback<bool> carregando(m_blnCarregandoDados, true);
        ReconsultaLista(TDBGridDistribuicao02(),
                        {{QStringLiteral("IdMina"), par->first}, {QStringLiteral("IdMinerio"), par->second}}, kLegenda);
    }
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTela();
}

QString frmMinaMercConsumidorDistribuicao::PerguntaExclusao() const
{
    return QStringLiteral("Deseja excluir registro?");
}

bool frmMinaMercConsumidorDistribuicao::ConfirmaExclusao()
{
    const std::optional<ParMinerio> par = parDaLista();
    if (!par)
        return false;
    bool existem = false;
    QSqlError erro;
    if (!ExistemCompradores(m_chave, par->first, par->second, DependenciaComprador::Comprador, 0, existem, &erro)) {
        MostraErroBanco(erro, kLegenda);
        return false;
    }
    // The buyers go with the distribution (ExcluirRegistro); the question only lets the user keep both.
    return !existem ||
           pergunta(QStringLiteral("A Exclusão deste excluirá o(s) registro(s) relacionado(s) em 'Relação dos "
                                   "Principais Cmpradores'.Deseja prosseguir?"),
                    vbExclamation);
}

bool frmMinaMercConsumidorDistribuicao::ExcluirRegistro()
{
    const std::optional<ParMinerio> par = parDaLista();
    if (!par)
        return false;
    QSqlError erro;
    if (!ExcluiDistribuicao(m_chave, par->first, par->second, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void frmMinaMercConsumidorDistribuicao::RecarregaAposExcluir()
{
    GradeLista* lista = TDBGridDistribuicao02();
    {
        const QScopedValueRollback<bool> carregando(m_blnCarregandoDados, true);
        if (!lista->reconsulta())
            MostraErroBanco(lista->ultimoErro(), kLegenda);
    }
    const auto preenchendo = PreenchimentoPorCodigo();
    if (!lista->temRegistroAtual()) {
        EncheLista(UccmbMina(), ConsultaMinasComMovimento(m_chave), kLegenda);
        LimpaCampos();
        UccmbMina()->setFocus(Qt::OtherFocusReason);
        return;
    }
    OperacaoForm = 0;
    MontaTela();
}

} // namespace zev
