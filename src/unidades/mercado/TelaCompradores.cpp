/*
 * Runs the principal-buyers screen of a unit and product: it builds the controls from a profile,
 * shows the buyer on the grid's current row, and checks, stores and deletes buyers. Two frames
 * share one place, index 0 for the internal market and 1 for the external, and that index is the k
 * passed around. A move in the grid leads to MontaTela, which fills the frame of the row's market
 * and locks the key. A save passes through CriticaGravacao and IncluirRegistro, then AposGravar
 * finds the stored row and shows it. OperacaoForm is 0 for a buyer shown, 1 for a new one and 2
 * for a change.
 */
#include "unidades/mercado/TelaCompradores.h"

#include "controls/GradeLista.h"
#include "controls/MarcasFalha.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "core/Pessoa.h"
#include "platform/Mensagens.h"
#include "unidades/mercado/ListasMercado.h"
#include "unidades/movimento/EdicaoGradesMovimento.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

namespace zev {

using namespace platform;

namespace {

// The item role that holds a destination's or use's code. acrescenta writes it and codigos reads
// it, so both must use the same role.
constexpr int kPapelId = Qt::UserRole;

} // namespace

// Joins a control's base name and its frame index: "cmbUso" with 1 gives "cmbUso_1". The names
// listed in linhasFrame follow the same pattern, which is how the accessors below find their
// controls.
QString TelaCompradores::elemento(const char* nome, int k)
{
    return QLatin1String(nome) + u'_' + QString::number(k);
}

// When the profile names no use table, the use controls are not created at all, so code that
// touches cmbUso or lstUso has to ask this first.
bool TelaCompradores::temUsos() const
{
    return !m_perfil.dados->tabelaUsos.isEmpty();
}

// This and the accessors that follow look the control up by name in the layout, so renaming an
// item in criaControles or linhasFrame means changing its accessor too.
UCComboBox* TelaCompradores::cmbUnidade() const
{
    return m_layout.controle<UCComboBox>(m_perfil.unidade.combo);
}
UCComboBox* TelaCompradores::cmbProduto() const
{
    return m_layout.controle<UCComboBox>(m_perfil.produto.combo);
}
UCComboBox* TelaCompradores::cmbUF() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbUF"));
}
UCComboBox* TelaCompradores::cmbMunicipio() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbMunicipio"));
}
UCComboBox* TelaCompradores::cmbMunicipioOuPais() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbMunicipioOuPais"));
}
QRadioButton* TelaCompradores::optMercInterno() const
{
    return m_layout.controle<QRadioButton>(QStringLiteral("optMercInterno"));
}
QRadioButton* TelaCompradores::optMercExterno() const
{
    return m_layout.controle<QRadioButton>(QStringLiteral("optMercExterno"));
}
QGroupBox* TelaCompradores::fraConsumidor(int k) const
{
    return m_layout.controle<QGroupBox>(elemento("fraConsumidor", k));
}
QLineEdit* TelaCompradores::txtCPFCNPJ(int k) const
{
    return m_layout.controle<QLineEdit>(elemento("txtCPFCNPJ", k));
}
QLineEdit* TelaCompradores::txtNomeConsumidor(int k) const
{
    return m_layout.controle<QLineEdit>(elemento("txtNomeConsumidor", k));
}
UCComboBox* TelaCompradores::cmbUso(int k) const
{
    return m_layout.controle<UCComboBox>(elemento("cmbUso", k));
}
ValorMonetario* TelaCompradores::txtQtdProdBruto(int k) const
{
    return m_layout.controle<ValorMonetario>(elemento("txtQtdProdBruto", k));
}
ValorMonetario* TelaCompradores::txtValorProdBruto(int k) const
{
    return m_layout.controle<ValorMonetario>(elemento("txtValorProdBruto", k));
}
QLabel* TelaCompradores::lblSimbQtdProdBruto(int k) const
{
    return m_layout.controle<QLabel>(elemento("lblSimbQtdProdBruto", k));
}
QListWidget* TelaCompradores::lstMunicipioUFOuPais(int k) const
{
    return m_layout.controle<QListWidget>(elemento("lstMunicipioUFOuPais", k));
}
QListWidget* TelaCompradores::lstUso(int k) const
{
    return m_layout.controle<QListWidget>(elemento("lstUso", k));
}
QPushButton* TelaCompradores::botaoTela(const QString& nome) const
{
    return m_layout.controle<QPushButton>(nome);
}
GradeLista* TelaCompradores::MSHFlexGrid1() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("MSHFlexGrid1"));
}
// Null when the profile has no marketed product, so a caller tests either the profile or the
// pointer before using it.
UCComboBox* TelaCompradores::cmbProdutoComercial(int k) const
{
    return m_perfil.produtoComercial ? m_layout.controle<UCComboBox>(elemento("cmbProdBruto", k)) : nullptr;
}

// Empty without a marketed product, which lets AposNovo append the result without a test of its
// own.
QList<QWidget*> TelaCompradores::controlesProdutoComercial() const
{
    QList<QWidget*> r;
    if (m_perfil.produtoComercial)
        for (int k : {0, 1})
            r << cmbProdutoComercial(k) << botaoTela(elemento("cmdCadastrarProdBruto", k));
    return r;
}

TelaCompradores::TelaCompradores(const PerfilTelaCompradores& perfil, QWidget* parent)
    : TelaCapitulo(perfil.nome, perfil.legenda, parent), m_perfil(perfil), m_chave(g.chaveRelatorio()), m_layout(this)
{
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados(m_perfil.tiposAlteracao);
    // The controls come first because the fills below look their combos up in the layout, and the
    // units are read before Carrega, which needs them to choose from.
    criaControles();
    EncheLista(cmbUnidade(), ConsultaUnidadesCompradores(*m_perfil.dados, m_chave), *this);
    if (m_perfil.produtoComercial)
        for (int k : {0, 1})
            EncheLista(cmbProdutoComercial(k), m_perfil.produtoComercial->consulta(), *this);
    // The first unit (or the stored buyer's) is chosen as the screen shows what it holds, filling its lists once.
    Carrega();
    atualizaNovoProduto();
    // A catalogue dialog left open over the buyers screen that came before serves this one.
    frmCadastroUso::AcompanhaTela(this, m_perfil.mercado);
    if (m_perfil.produtoComercial && m_perfil.produtoComercial->acompanha)
        m_perfil.produtoComercial->acompanha(this);
}

// The child controls are destroyed by the QObject base, after this class's members are gone. A
// signal sent at that point would run a handler on a screen half taken down, so their connections
// to it are cut first.
TelaCompradores::~TelaCompradores()
{
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

// Lists the controls of one market's frame, with positions relative to that frame. The marketed
// product and the uses appear only where the profile has them; the destinations are a state and a
// municipality for k = 0 and a country for k = 1.
QList<ItemLayout> TelaCompradores::linhasFrame(int k) const
{
    const auto valor = [](QWidget* pai) { return new ValorMonetario(pai); };
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    const QString f = elemento("fraConsumidor", k);
    const int x = m_perfil.leftFiguras;
    const int d = m_perfil.leftDestinos;
    const int u = m_perfil.leftUsos;
    using T = TipoControle;
    // clang-format off
    QList<ItemLayout> itens;
    // In the external frame the id field has no label and lies at the same place as the name.
    // preparaFrame hides it, and it carries the stored buyer's number between MontaTela and
    // compradorDigitado.
    if (k == 0)
        itens += {
            {QStringLiteral("lblCPFCNPJ"), T::Rotulo, QStringLiteral("CPF/CNPJ:"), 120, 270, 1200, 195, 0, f},
            {QStringLiteral("txtCPFCNPJ_0"), T::Texto, {}, 120, 480, 2100, 315, 18, f},
            {QStringLiteral("lblNomeConsumidor_0"), T::Rotulo, QStringLiteral("Nome/Razão Social do Comprador:"), 2340, 270, 3600, 195, 0, f},
            {QStringLiteral("txtNomeConsumidor_0"), T::Texto, {}, 2340, 480, 6930, 315, 80, f},
        };
    else
        itens += {
            {QStringLiteral("txtCPFCNPJ_1"), T::Texto, {}, 120, 480, 2100, 315, 18, f},
            {QStringLiteral("lblNomeConsumidor_1"), T::Rotulo, QStringLiteral("Nome/Razão Social do Comprador:"), 120, 270, 3600, 195, 0, f},
            {QStringLiteral("txtNomeConsumidor_1"), T::Texto, {}, 120, 480, 9150, 315, 80, f},
        };
    if (m_perfil.produtoComercial)
        itens += {
            {elemento("lblProdBruto", k), T::Rotulo, m_perfil.produtoComercial->legenda, 120, 870, 3300, 195, 0, f},
            {elemento("cmbProdBruto", k), T::Outro, {}, 120, 1080, 3600, 315, 0, f, combo},
            {elemento("cmdCadastrarProdBruto", k), T::Botao, QStringLiteral("..."), 3750, 1080, 375, 315, 0, f},
        };
    // The quantity, its unit and the total value are laid out from x, so a profile moves the whole
    // group by changing leftFiguras alone.
    itens += {
        {elemento("lblQtdProdBruto", k), T::Rotulo, QStringLiteral("Quantidade:"), x, 870, 1500, 195, 0, f},
        {elemento("txtQtdProdBruto", k), T::Outro, {}, x, 1080, 1800, 315, 0, f, valor},
        {elemento("lblSimbQtdProdBruto", k), T::Rotulo, {}, x + 1830, 1140, 600, 195, 0, f},
        {elemento("lblValorProdBruto", k), T::Rotulo, QStringLiteral("Valor Total:"), x + 2460, 870, 1500, 195, 0, f},
        {elemento("lblCifraValorProdBruto", k), T::Rotulo, k == 0 ? QStringLiteral("R$") : QStringLiteral("US$"), x + 2460, 1140, 420, 195, 0, f},
        {elemento("txtValorProdBruto", k), T::Outro, {}, x + 2910, 1080, 2100, 315, 0, f, valor},
    };
    QList<ItemLayout> destinos;
    if (k == 0)
        destinos += {
            {QStringLiteral("lblUF"), T::Rotulo, QStringLiteral("UF:"), d, 1500, 500, 195, 0, f},
            {QStringLiteral("cmbUF"), T::Outro, {}, d, 1710, 855, 315, 0, f, combo},
            {QStringLiteral("lblMunicipio"), T::Rotulo, QStringLiteral("Município(s) de Destino:"), d + 930, 1500, 2900, 195, 0, f},
            {QStringLiteral("cmbMunicipio"), T::Outro, {}, d + 930, 1710, 3150, 315, 0, f, combo},
        };
    else
        destinos += {
            {QStringLiteral("lblPais"), T::Rotulo, QStringLiteral("País(es) de Destino:"), d, 1500, 2900, 195, 0, f},
            {QStringLiteral("cmbMunicipioOuPais"), T::Outro, {}, d, 1710, 4080, 315, 0, f, combo},
        };
    destinos += {
        {elemento("cmdIncluirMunicipioUF", k), T::Botao, {}, d + 4110, 2070, 360, 360, 0, f},
        {elemento("lstMunicipioUFOuPais", k), T::Lista, {}, d, 2070, 4080, 735, 0, f},
        {elemento("cmdExcluirMunicipioUF", k), T::Botao, {}, d + 4110, 2445, 360, 360, 0, f},
    };
    const QList<ItemLayout> usos = {
        {elemento("lblUso", k), T::Rotulo, QStringLiteral("Uso(s)/Destinação:"), u, 1500, 2500, 195, 0, f},
        {elemento("cmbUso", k), T::Outro, {}, u, 1710, 4125, 315, 0, f, combo},
        {elemento("cmdCadastrarUso", k), T::Botao, QStringLiteral("..."), u + 4155, 1710, 375, 315, 0, f},
        {elemento("cmdIncluirUso", k), T::Botao, {}, u + 4155, 2070, 360, 360, 0, f},
        {elemento("lstUso", k), T::Lista, {}, u, 2070, 4125, 735, 0, f},
        {elemento("cmdExcluirUso", k), T::Botao, {}, u + 4155, 2445, 360, 360, 0, f},
    };
    // clang-format on
    if (!temUsos())
        return itens + destinos;
    // Qt's Tab order follows creation by default, so the block further left is listed first. With
    // destinations at 120 and uses at 4800 the destinations lead; at equal positions they lead as
    // well.
    return itens + (d <= u ? destinos + usos : usos + destinos);
}

// Builds the screen in a fixed order: the controls are created, the combos get their columns, the
// frames are prepared, the signals are connected, and the grid is opened near the end, when what
// its display needs already exists.
void TelaCompradores::criaControles()
{
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    const QString fm = QStringLiteral("fraMinaMinerio");
    const QString fo = QStringLiteral("Frame1");
    const EscolhaCompradores& un = m_perfil.unidade;
    const EscolhaCompradores& pr = m_perfil.produto;
    using T = TipoControle;
    // clang-format off
    QList<ItemLayout> itens = {
        {fm, T::Moldura, {}, 30, 0, 9440, 735},
        {un.rotulo, T::Rotulo, un.legenda, un.leftRotulo, 290, un.larguraRotulo, 195, 0, fm},
        {un.combo, T::Outro, {}, un.leftCombo, 240, un.larguraCombo, 315, 0, fm, combo},
        {pr.rotulo, T::Rotulo, pr.legenda, pr.leftRotulo, 290, pr.larguraRotulo, 195, 0, fm},
        {pr.combo, T::Outro, {}, pr.leftCombo, 240, pr.larguraCombo, 315, 0, fm, combo},
        {fo, T::Moldura, {}, 30, 740, 9440, 495},
        {QStringLiteral("optMercInterno"), T::Opcao, QStringLiteral("Mercado Interno"), 1800, 165, 2200, 255, 0, fo},
        {QStringLiteral("optMercExterno"), T::Opcao, QStringLiteral("Mercado Externo"), 5400, 165, 2200, 255, 0, fo},
        {QStringLiteral("fraConsumidor_0"), T::Moldura, QStringLiteral("Relação dos Principais Compradores"), 30, 1260, 9440, 2895},
        {QStringLiteral("fraConsumidor_1"), T::Moldura, m_perfil.legendaExterno, 30, 1260, 9440, 2895},
    };
    itens += linhasFrame(0) + linhasFrame(1);
    itens += {
        {QStringLiteral("MSHFlexGrid1"), T::GradeLista, {}, 30, 4680, 9435, 2055},
        {QStringLiteral("cmdNovoProdutoPorConsumidor"), T::Botao, QStringLiteral("Novo Produto para este Comprador"), 3990, 4320, 3015, 330},
    };
    // clang-format on
    m_layout.cria(itens);

    const PerfilMercado& mercado = *m_perfil.dados->mercado;
    // The combos are prepared with ordenada false, so they are not set to sort their items
    // themselves.
    const auto preparaLista = [this](UCComboBox* lista, const QString& item, const QString& texto,
                                     bool monitora = true) {
        PreparaListaCodigo(*this, lista, item, texto, false, monitora);
    };
    // escolhaParAltera decides whether choosing a unit or product counts as a change of the
    // record. Where it does not, the two combos are left unwatched and join the Enter list further
    // down.
    preparaLista(cmbUnidade(), mercado.colunaUnidade, mercado.descUnidade, m_perfil.escolhaParAltera);
    preparaLista(cmbProduto(), mercado.colunaProduto(), mercado.descProduto, m_perfil.escolhaParAltera);
    // The state list has no code column, just its text, unlike the municipality and country lists.
    preparaLista(cmbUF(), {}, QStringLiteral("IdUF"));
    preparaLista(cmbMunicipio(), QStringLiteral("IdMunicipio"), QStringLiteral("DescMunicipio"));
    preparaLista(cmbMunicipioOuPais(), QStringLiteral("IdPais"), QStringLiteral("DescPais"));
    for (int k : {0, 1}) {
        if (m_perfil.produtoComercial)
            preparaLista(cmbProdutoComercial(k), m_perfil.produtoComercial->colunaCodigo,
                         m_perfil.produtoComercial->colunaTexto);
        // The use combos exist only when temUsos holds, and the marketed-product combos only with
        // their profile entry; each is prepared under the same condition that created it.
        if (temUsos())
            preparaLista(cmbUso(k), QStringLiteral("IdUsoDestinacao"), QStringLiteral("DescUso"));
        preparaFrame(k);
    }
    connect(cmbUnidade(), &UCComboBox::Click, this, &TelaCompradores::cmbUnidade_Click);
    connect(cmbProduto(), &UCComboBox::Click, this, &TelaCompradores::cmbProduto_Click);
    connect(cmbUF(), &UCComboBox::Click, this, &TelaCompradores::cmbUF_Click);
    connect(cmbMunicipio(), &UCComboBox::Click, this,
            [this] { PintaFundo(cmbMunicipio(), CorFundoCampo(cmbMunicipio())); });
    connect(cmbMunicipioOuPais(), &UCComboBox::Click, this,
            [this] { PintaFundo(cmbMunicipioOuPais(), CorFundoCampo(cmbMunicipioOuPais())); });

    for (QRadioButton* opcao : {optMercInterno(), optMercExterno()}) {
        MonitoraCampo(opcao);
        // A switch of market toggles both options, one off and one on. Reacting to the one turned
        // on runs MostraFrameMercado once for each switch.
        connect(opcao, &QRadioButton::toggled, this, [this](bool marcada) {
            if (marcada)
                MostraFrameMercado();
        });
    }
    optMercInterno()->setChecked(true);
    // Called directly as well, since setChecked sends no signal when the option is already on and
    // the frames must match the option in either case.
    MostraFrameMercado();
    // Enter in the options and in the lists moves on, as it does in the fields (and in the unit's and the product's
    // combos, where the frame does not watch them).
    QList<QWidget*> avancam{optMercInterno(), optMercExterno(), lstMunicipioUFOuPais(0), lstMunicipioUFOuPais(1)};
    if (temUsos())
        avancam << lstUso(0) << lstUso(1);
    if (!m_perfil.escolhaParAltera)
        avancam << cmbUnidade()->cmbBox() << cmbProduto()->cmbBox();
    mineracao::EnterAvanca(avancam);

    QPushButton* novoProduto = botaoTela(QStringLiteral("cmdNovoProdutoPorConsumidor"));
    novoProduto->setAutoDefault(false);
    connect(novoProduto, &QPushButton::clicked, this, &TelaCompradores::cmdNovoProdutoPorConsumidor_Click);
    preparaGrade();
    posicionaBarra();
}

// Sets up the grid of stored buyers and opens it. From then on a move to another row is what
// brings a buyer onto the screen.
void TelaCompradores::preparaGrade()
{
    GradeLista* grade = MSHFlexGrid1();
    grade->defineColunas(m_perfil.colunas);
    // A buyer can appear under several products, so a row is identified by the pair's columns
    // together with the buyer's id and market.
    grade->defineChave(m_perfil.dados->mercado->colunasPar +
                       QStringList{QStringLiteral("CPF_CNPJ"), QStringLiteral("MercadoConsumidor")});
    DefineListaRegistros(grade);
    connect(grade, &GradeLista::RegistroMovido, this, [this](int motivo) {
        // Moves made while the screen reloads the grid itself are ignored, because the reloading
        // method calls MontaTela once when it is done; so are notices of other kinds and a grid
        // without a current row.
        if (motivo != GradeLista::adRsnMove || m_blnAtualizandoTela || !MSHFlexGrid1()->temRegistroAtual())
            return;
        // Set before MontaTela, which replaces it by the empty state if there is no row to show.
        DefineEstado(EstadoBarra::Navegacao);
        OperacaoForm = 0;
        // The returned object has to be named: it then lives until MontaTela has finished, whereas
        // an unnamed one would be gone before that call.
        const auto mostrando = MostraRegistro();
        MontaTela();
    });
    // Opening the grid may already move to a row. At this point the constructor has not filled the
    // unit list, so the handler above is held off until Carrega shows the buyer.
    const QScopedValueRollback<bool> atualizando(m_blnAtualizandoTela, true);
    if (!grade->abreGrupos(ConsultaCompradoresPar(*m_perfil.dados, m_chave)))
        MostraErro(grade->ultimoErro());
}

// Gives frame k its typing rules, its colours and its buttons. Everything that does not concern
// uses must stand before the temUsos test, where a profile without uses leaves the method.
void TelaCompradores::preparaFrame(int k)
{
    QLineEdit* id = txtCPFCNPJ(k);
    MonitoraCampo(id, RegraDigitacao::Codigo(RegraDigitacao::Conteudo::CpfCnpj, RegraDigitacao::Livre,
                                             QStringLiteral("0123456789.")));
    PintaFundo(id, CorFundoCampo(id));
    // Typing in either id field puts the normal field colour back on both, so a failure mark does
    // not outlast the correction.
    connect(id, &QLineEdit::textEdited, this, [this] {
        for (int i : {0, 1})
            PintaFundo(txtCPFCNPJ(i), CorFundoCampo(txtCPFCNPJ(i)));
    });
    // The external id is filled by code and stays hidden, so the event filter goes to the internal
    // one alone.
    if (k == 0)
        id->installEventFilter(this);
    else
        id->setVisible(false);

    QLineEdit* nome = txtNomeConsumidor(k);
    MonitoraCampo(nome, RegraDigitacao{RegraDigitacao::Maiusculas, {}, false, {}});
    PintaFundo(nome, CorFundoCampo(nome));
    connect(nome, &QLineEdit::textEdited, this,
            [this, k] { PintaFundo(txtNomeConsumidor(k), CorFundoCampo(txtNomeConsumidor(k))); });
    // Spaces at the ends are removed on leaving the field. InicioComando repeats this for a
    // command given while the field still has the focus.
    AoSairDoCampo(nome, [this, k] { txtNomeConsumidor(k)->setText(txtNomeConsumidor(k)->text().trimmed()); });

    // Whole units for the quantity and two decimals for the value. MontaTela writes its texts in
    // the matching formats, "#,##0" and "#,##0.00", so a change here needs one there.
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

    PintaFundo(lstMunicipioUFOuPais(k), CorFundoCampo(lstMunicipioUFOuPais(k)));

    // Dresses a plus or minus button and returns it, so that each connect below can use the result
    // as its sender.
    const auto botao = [this](const QString& nome, const QString& dica, bool mais) {
        QPushButton* b = botaoTela(nome);
        b->setIcon(FiguraIncluirExcluir(mais));
        b->setToolTip(dica);
        b->setAutoDefault(false);
        return b;
    };
    // The countries' buttons name no municipality: they have no tips.
    const bool interno = k == 0;
    connect(
        botao(elemento("cmdIncluirMunicipioUF", k), interno ? QStringLiteral("Incluir Município") : QString(), true),
        &QPushButton::clicked, this, [this, k] { IncluiDestino(k); });
    connect(
        botao(elemento("cmdExcluirMunicipioUF", k), interno ? QStringLiteral("Excluir Município") : QString(), false),
        &QPushButton::clicked, this,
        [this, k] { ExcluiItem(lstMunicipioUFOuPais(k), elemento("cmdExcluirMunicipioUF", k)); });
    if (m_perfil.produtoComercial) {
        // Both frames' buttons open the same catalogue dialog, which is given the screen and not
        // the market's index.
        QPushButton* produto = botaoTela(elemento("cmdCadastrarProdBruto", k));
        produto->setAutoDefault(false);
        connect(produto, &QPushButton::clicked, this, [this] { m_perfil.produtoComercial->cadastra(this); });
    }
    if (!temUsos())
        return;
    PintaFundo(lstUso(k), CorFundoCampo(lstUso(k)));
    // A choice in one market's use combo restores the colour of both, as the id fields do.
    connect(cmbUso(k), &UCComboBox::Click, this, [this] {
        for (int i : {0, 1})
            PintaFundo(cmbUso(i), CorFundoCampo(cmbUso(i)));
    });
    connect(botao(elemento("cmdIncluirUso", k), QStringLiteral("Incluir Uso/Destinação"), true), &QPushButton::clicked,
            this, [this, k] { IncluiUso(k); });
    connect(botao(elemento("cmdExcluirUso", k), QStringLiteral("Excluir Uso/Destinação"), false), &QPushButton::clicked,
            this, [this, k] { ExcluiItem(lstUso(k), elemento("cmdExcluirUso", k)); });
    QPushButton* uso = botaoTela(elemento("cmdCadastrarUso", k));
    uso->setAutoDefault(false);
    // Without a catalogue dialog only the distribution's uses are offered.
    uso->setVisible(m_perfil.cadastroUso);
    if (m_perfil.cadastroUso)
        connect(uso, &QPushButton::clicked, this, [this] { frmCadastroUso::Mostra(this, m_perfil.mercado); });
}

void TelaCompradores::posicionaBarra()
{
    // Its place in twips; taller than they give, it grows upwards: its lower edge stays above the list below it.
    PosicionaBarra(7695, 4320, 1755, 330, true);
}

// The bar is placed again on each resize, after the base class has handled it.
void TelaCompradores::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

// 1 for the external market and 0 otherwise, so 0 is also the answer when neither option is on.
// CriticaGravacao tests the options themselves to tell that case apart.
int TelaCompradores::mercado() const
{
    return optMercExterno()->isChecked() ? 1 : 0;
}

// The pair is the unit's columns followed by the product: a unit held as owner and plant 7, with
// product 12 chosen, gives owner, 7, 12. It is empty unless both are chosen and the unit's columns
// are known, and callers take an empty pair as nothing chosen.
ParMercado TelaCompradores::par() const
{
    const std::optional<qint64> produto = CodigoEscolhido(cmbProduto());
    if (m_unidade.isEmpty() || !produto || !CodigoEscolhido(cmbUnidade()))
        return {};
    return ParMercado(m_unidade) << *produto;
}

void TelaCompradores::acrescenta(QListWidget* lista, qint64 id, const QString& texto) const
{
    // Created with the list as its parent, the item is appended to it and deleted by it, so
    // nothing here frees it.
    auto* item = new QListWidgetItem(texto, lista);
    item->setData(kPapelId, id);
}

// Returns the codes in the order shown, which is the order in which compradorDigitado hands them
// to the save.
QList<qint64> TelaCompradores::codigos(const QListWidget* lista) const
{
    QList<qint64> r;
    for (int i = 0; i < lista->count(); ++i)
        r << lista->item(i)->data(kPapelId).toLongLong();
    return r;
}

void TelaCompradores::atualizaNovoProduto()
{
    // Another product can be entered for a buyer that is shown and unchanged, in the internal
    // market, when the product list offers at least two; with a single product there would be no
    // other to choose.
    botaoTela(QStringLiteral("cmdNovoProdutoPorConsumidor"))
        ->setEnabled(OperacaoForm == 0 && !blnAlteraCampo && cmbProduto()->ListCount() >= 2 &&
                     !optMercExterno()->isChecked());
}

// ---- the frame's procedures ---------------------------------------------------------------------------------

int TelaCompradores::QuantidadeRegistros() const
{
    // Whether there are buyers: the list counts its groups as it reaches them.
    return MSHFlexGrid1()->registrosContados();
}

// Shows the grid's current buyer, or an empty new entry when the grid has no row. It sets the
// controls, m_unidade, the previous quantity and the change flags together, so save, delete and
// Esc all end here instead of patching single fields.
void TelaCompradores::MontaTela()
{
    // The products another product for the buyer left out come back: the list is the unit's whole list again.
    if (std::exchange(m_blnNovoProduto, false) && CodigoEscolhido(cmbUnidade()))
        cmbUnidade_Click();
    GradeLista* grade = MSHFlexGrid1();
    // Without a buyer the screen goes straight into a new entry: the state is Vazio and
    // OperacaoForm is 1, so a save from here inserts.
    if (!grade->temRegistroAtual()) {
        DefineEstado(EstadoBarra::Vazio);
        OperacaoForm = 1;
        LimpaCampos();
        AposNovo();
        return;
    }
    // Raised while the controls are being filled from the row, and lowered by its scope on leaving
    // the method.
    const QScopedValueRollback<bool> carregando(m_blnCarregandoComprador, true);
    const PerfilMercado& perfil = *m_perfil.dados->mercado;
    // The values are collected in the order of colunasPar, because the product is taken from the
    // last place and the unit's columns from those before it.
    ParMercado parGuardado;
    for (const QString& coluna : perfil.colunasPar)
        parGuardado << grade->campo(coluna);
    const QString id = grade->campo(QStringLiteral("CPF_CNPJ")).toString();
    const QString codigoMercado = grade->campo(QStringLiteral("MercadoConsumidor")).toString();
    // Any stored market code other than the internal one is shown in the external frame.
    const int k = codigoMercado == kMercadoInterno ? 0 : 1;
    // The unit goes before the product: its click handler refills the product list, which would
    // drop a product chosen earlier.
    SelecionaOuAcrescenta(cmbUnidade(), grade->campo(perfil.colunaUnidade).toLongLong(),
                          grade->campo(perfil.descUnidade).toString());
    SelecionaOuAcrescenta(cmbProduto(), parGuardado.last().toLongLong(), grade->campo(perfil.descProduto).toString());
    // The buyer's own unit (a plant with the owner it is stored under), whatever the choice looked up.
    m_unidade = parGuardado.mid(0, parGuardado.size() - 1);
    (k == 0 ? optMercInterno() : optMercExterno())->setChecked(true);
    // The direct call covers a buyer of the market already on display, where setChecked changes
    // nothing and so sends no signal.
    MostraFrameMercado();

    // The hidden frame keeps nothing of a buyer shown before: another product for this one, in that market, would
    // otherwise start under the other's number and name.
    txtCPFCNPJ(1 - k)->clear();
    txtNomeConsumidor(1 - k)->clear();
    limpaFiguras(1 - k);
    txtCPFCNPJ(k)->setText(id);
    txtNomeConsumidor(k)->setText(grade->campo(QStringLiteral("Nome")).toString());
    // A Null figure shows as an empty field.
    const QVariant quantidade = grade->campo(QStringLiteral("Quantidade"));
    const QVariant valor = grade->campo(QStringLiteral("Valor"));
    // A Null quantity counts as 0 here although its field is shown empty, because the checks need
    // a number to set against the totals.
    m_quantidadeAnterior = quantidade.toDouble();
    txtQtdProdBruto(k)->setText(quantidade.isNull() ? QString() : TextoExato(m_quantidadeAnterior, u"#,##0"));
    txtValorProdBruto(k)->setText(valor.isNull() ? QString() : TextoExato(valor.toDouble(), u"#,##0.00"));
    // A text put in by code is formatted as if typed ("2.500.000,"): the values take the format of a field left.
    for (int i : {0, 1})
        txtValorProdBruto(i)->Executa_txtValorMonetario_Lostfocus();
    QList<ItemComprador> destinos;
    QList<ItemComprador> usos;
    QSqlError erro;
    // A failed read is shown and the display goes on with the items that were returned. Both lists
    // are cleared before filling, so nothing of the previous buyer remains in them.
    if (!LeItensCompradorPar(*m_perfil.dados, m_chave, parGuardado, id, codigoMercado, destinos, usos, &erro))
        MostraErro(erro);
    lstMunicipioUFOuPais(k)->clear();
    for (const ItemComprador& d : std::as_const(destinos))
        acrescenta(lstMunicipioUFOuPais(k), d.id, d.texto);
    if (temUsos()) {
        lstUso(k)->clear();
        for (const ItemComprador& u : std::as_const(usos))
            acrescenta(lstUso(k), u.id, u.texto);
    }
    // Nothing is on its way into the lists: a state or a country picked before the record was shown is dropped.
    cmbUF()->setListIndex(-1);
    cmbMunicipio()->setListIndex(-1);
    cmbMunicipioOuPais()->setListIndex(-1);

    // The buyer's key is locked; a name already known is kept.
    QList<QWidget*> travados{cmbUnidade(), cmbProduto(), optMercInterno(), optMercExterno(), txtCPFCNPJ(k)};
    if (m_perfil.produtoComercial)
        travados << botaoTela(elemento("cmdCadastrarProdBruto", k));
    for (QWidget* w : std::as_const(travados))
        w->setEnabled(false);
    // An internal buyer stored without a name can still be given one, and with an external buyer
    // on display the internal name field stays open.
    txtNomeConsumidor(0)->setEnabled(k != 0 || txtNomeConsumidor(0)->text().isEmpty());
    OperacaoForm = 0;
    // Lowered after the fields are filled, since filling watched controls must not leave the
    // record marked as changed. atualizaNovoProduto reads this flag and OperacaoForm, so it comes
    // last.
    blnAlteraCampo = false;
    atualizaNovoProduto();
}

// Empties both frames, not just the visible one, so a new entry starts clean in whichever market
// is then chosen.
void TelaCompradores::LimpaCampos()
{
    for (int k : {0, 1}) {
        txtCPFCNPJ(k)->clear();
        txtNomeConsumidor(k)->clear();
    }
    limpaProduto();
    blnAlteraCampo = false;
    // A new buyer replaces no stored quantity, so nothing may be carried over from the last one
    // shown.
    m_quantidadeAnterior = 0;
    // The first unit and product are proposed when there are any; an empty list is left without a
    // choice.
    if (cmbUnidade()->ListCount() > 0)
        cmbUnidade()->setListIndex(0);
    if (cmbProduto()->ListCount() > 0)
        cmbProduto()->setListIndex(0);
}

void TelaCompradores::InicioComando(int)
{
    for (int k : {0, 1})
        txtNomeConsumidor(k)->setText(txtNomeConsumidor(k)->text().trimmed());
    // The tool bar takes no focus, so an id typed and not left is still bare: it is formatted as its field leaves
    // it, so that the buyer is stored, and found again, under one form of its id.
    QLineEdit* id = txtCPFCNPJ(0);
    const IdCompradorLido lido = LeIdComprador(id->text().trimmed());
    // A locked field holds a stored key and is not rewritten. A refused id stays exactly as typed,
    // so that the check works on what the user entered.
    if (id->isEnabled() && lido.recusa.isEmpty() && lido.formatado != id->text()) {
        const auto preenchendo = PreenchimentoPorCodigo();
        id->setText(lido.formatado);
    }
}

void TelaCompradores::AposNovo()
{
    m_blnNovoProduto = false;
    // Undoes the locks set by MontaTela. A control added to its list of locked ones has to be
    // added here too, or it would stay disabled in a new entry.
    for (QWidget* w : QList<QWidget*>{cmbUnidade(), cmbProduto(), optMercInterno(), optMercExterno(), txtCPFCNPJ(0),
                                      txtCPFCNPJ(1), txtNomeConsumidor(0)} +
                          controlesProdutoComercial())
        w->setEnabled(true);
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        // The first unit's products and lists are filled again whatever was shown before.
        cmbUnidade_Click();
    }
    // A buyer not yet stored cannot be given another product.
    botaoTela(QStringLiteral("cmdNovoProdutoPorConsumidor"))->setEnabled(false);
    (mercado() == 0 ? static_cast<QWidget*>(txtCPFCNPJ(0)) : txtNomeConsumidor(1))->setFocus(Qt::OtherFocusReason);
}

// Any watched change closes the button until the buyer is saved or shown again, when
// atualizaNovoProduto decides anew.
void TelaCompradores::ControleAlterado(QWidget*)
{
    botaoTela(QStringLiteral("cmdNovoProdutoPorConsumidor"))->setEnabled(false);
}

// Turns a failed check into a message with its fields painted. The target says which field is
// meant, and k picks the frame for the fields that exist in both.
void TelaCompradores::mostraFalha(const FalhaComprador& falha, int k)
{
    // Critical takes precedence over information, and a failure marked as neither is shown as an
    // exclamation.
    Falha f = Falha::Texto(falha.mensagem, falha.critica      ? vbCritical
                                           : falha.informacao ? vbInformation
                                                              : vbExclamation);
    const auto marca = [&f](const QString& campo, bool foco) {
        f.pinta({campo});
        if (foco)
            f.focaliza(campo);
    };
    switch (falha.alvo) {
    case AlvoComprador::Unidade:
        marca(m_perfil.unidade.combo, false);
        break;
    case AlvoComprador::Produto:
        marca(m_perfil.produto.combo, false);
        break;
    // The id and the name are marked in frame 0 whatever k is, the same fields CriticaGravacao
    // hands to the check.
    case AlvoComprador::Id:
        f.pinta({elemento("txtCPFCNPJ", 0)}).focaliza(elemento("txtCPFCNPJ", 0), !falha.critica);
        break;
    case AlvoComprador::Nome:
        marca(elemento("txtNomeConsumidor", 0), true);
        break;
    case AlvoComprador::Quantidade:
        marca(elemento("txtQtdProdBruto", k), true);
        break;
    case AlvoComprador::Valor:
        marca(elemento("txtValorProdBruto", k), true);
        break;
    case AlvoComprador::ProdutoComercial:
        marca(elemento("cmbProdBruto", k), true);
        break;
    case AlvoComprador::Uso:
        // The use is painted in both markets, but takes the focus in the internal one only.
        marca(elemento("cmbUso", k), k == 0);
        break;
    case AlvoComprador::Destino:
        // An internal destination needs a state and a municipality, so both combos are painted;
        // abroad there is just the country.
        f.pinta(k == 0 ? QStringList{QStringLiteral("cmbUF"), QStringLiteral("cmbMunicipio")}
                       : QStringList{QStringLiteral("cmbMunicipioOuPais")});
        break;
    }
    MostraFalha(f);
}

// Gathers what was typed and hands it to the check together with the sold and bought totals, shows
// the first failure, and then looks for a buyer already stored. True lets the save go on; each
// false has already shown its message.
bool TelaCompradores::CriticaGravacao()
{
    const int k = mercado();
    const ParMercado escolhido = par();
    EntradaCriticaComprador e;
    e.unidadeEscolhida = CodigoEscolhido(cmbUnidade()).has_value() && !m_unidade.isEmpty();
    e.produtoEscolhido = CodigoEscolhido(cmbProduto()).has_value();
    // Left unset when neither option is on, since k would then be 0 and pass for the internal
    // market.
    if (optMercInterno()->isChecked() || optMercExterno()->isChecked())
        e.mercado = k;
    e.cpfCnpj = txtCPFCNPJ(0)->text();
    e.declarante = m_chave.declarante;
    e.nome = txtNomeConsumidor(0)->text();
    e.quantidade = ValorNumerico(txtQtdProdBruto(k)->Text());
    e.valor = txtValorProdBruto(k)->Text();
    if (UCComboBox* produto = cmbProdutoComercial(k))
        e.produtoComercialEscolhido = produto->ListIndex() >= 0;
    e.usos = temUsos() ? lstUso(k)->count() : 0;
    e.destinos = lstMunicipioUFOuPais(k)->count();
    e.guardado = OperacaoForm == 2;
    // TotalCompradoPar is given no buyer, so its total includes the one being changed. With 800
    // bought in all and 300 stored for this buyer, the others account for 500, and the check needs
    // the 300 to know that.
    e.quantidadeAnterior = e.guardado ? m_quantidadeAnterior : 0;
    e.descUnidade = cmbUnidade()->Text();
    e.descProduto = cmbProduto()->Text();
    e.unidadeMedida = lblSimbQtdProdBruto(k)->text();
    QSqlError erro;
    // Without a complete pair the totals are not read and the check reports the missing choice. If
    // the first read fails the second is not tried, so erro still describes the first failure.
    if (!escolhido.isEmpty() && (!TotalVendidoPar(*m_perfil.dados, m_chave, escolhido, e.totalVendido, &erro) ||
                                 !TotalCompradoPar(*m_perfil.dados, m_chave, escolhido, e.totalComprado, &erro))) {
        MostraErro(erro);
        return false;
    }
    if (const std::optional<FalhaComprador> falha = CriticaQuantidadeComprada(m_perfil.critica, e)) {
        mostraFalha(*falha, k);
        return false;
    }
    // An external buyer is numbered as it is stored: a new one is never one stored already.
    if (OperacaoForm == 1 && k == 0 && !escolhido.isEmpty() && !txtCPFCNPJ(k)->text().isEmpty()) {
        bool cadastrado = false;
        if (!CompradorCadastradoPar(*m_perfil.dados, m_chave, escolhido, txtCPFCNPJ(k)->text(), cadastrado, &erro)) {
            MostraErro(erro);
            return false;
        }
        // The key may already be taken for this same pair; the same buyer under another product is
        // no duplicate.
        if (cadastrado) {
            MsgBox(m_perfil.dados->duplicado, vbExclamation, m_perfil.legenda);
            return false;
        }
    }
    return true;
}

// Reads the visible market's frame into a record. The id of a new external buyer is empty at this
// point, as LimpaCampos left it, while a stored one still has its number in the hidden field.
CompradorMercado TelaCompradores::compradorDigitado() const
{
    const int k = mercado();
    CompradorMercado d;
    d.cpfCnpj = txtCPFCNPJ(k)->text();
    d.mercado = k == 0 ? kMercadoInterno : kMercadoExterno;
    d.nome = txtNomeConsumidor(k)->text();
    d.quantidade = ValorNumerico(txtQtdProdBruto(k)->Text());
    d.valor = ValorNumerico(txtValorProdBruto(k)->Text());
    (k == 0 ? d.municipios : d.paises) = codigos(lstMunicipioUFOuPais(k));
    // Without a use table the record's uses stay empty and lstUso is not touched.
    if (temUsos())
        d.usos = codigos(lstUso(k));
    return d;
}

// Stores a new buyer or a change, as OperacaoForm tells. It leaves the stored key in m_gravado for
// AposGravar and returns false, with the error registered where there is one, if any step fails.
bool TelaCompradores::IncluirRegistro()
{
    const ParMercado escolhido = par();
    if (escolhido.isEmpty())
        return false;
    CompradorMercado d = compradorDigitado();
    // The catalogue relations take the marketed product where the buyer names one, else the pair's product.
    const qint64 produto = m_perfil.produtoComercial ? CodigoEscolhido(cmbProdutoComercial(mercado())).value_or(0)
                                                     : escolhido.last().toLongLong();
    QSqlError erro;
    const bool gravou = OperacaoForm == 1 ? IncluiCompradorPar(*m_perfil.dados, m_chave, escolhido, d, produto, &erro)
                                          : AlteraCompradorPar(*m_perfil.dados, m_chave, escolhido, d, produto, &erro);
    // The name goes to every person table under the same CPF or CNPJ; an external buyer's number is no person's.
    QString id = d.cpfCnpj;
    // The person tables are updated only once the buyer itself is stored, because the test stops
    // at the first part that holds.
    if (!gravou || (d.mercado == kMercadoInterno && !AtualizaNomePessoa(id, d.nome.value_or(QString()), &erro))) {
        RegistraErro(erro);
        return false;
    }
    // The id is taken from the record after the store, not from the field, because an external
    // buyer receives its number while being stored.
    m_gravado = qMakePair(escolhido, d.cpfCnpj);
    return true;
}

bool TelaCompradores::AlterarRegistro()
{
    // Both commands share one path; OperacaoForm is 2 here, which makes it choose the update.
    return IncluirRegistro();
}

// Reloads the grid after a save, moves to the stored buyer and shows it from its row. Without a
// key left by IncluirRegistro it does nothing.
void TelaCompradores::AposGravar(int)
{
    // Taken and cleared together, so a later command cannot find the key of an earlier save.
    const auto gravado = std::exchange(m_gravado, std::nullopt);
    if (!gravado)
        return;
    {
        // Holds off the row-move handler while the grid is read again and positioned; the single
        // MontaTela below does the display.
        const QScopedValueRollback<bool> atualizando(m_blnAtualizandoTela, true);
        ChaveLinha linha;
        const QStringList& colunas = m_perfil.dados->mercado->colunasPar;
        // The pair's values stand in the order of colunasPar, since par builds them that way, so
        // one index serves both lists.
        for (qsizetype i = 0; i < colunas.size(); ++i)
            linha << qMakePair(colunas.at(i), gravado->first.at(i));
        // The id is passed as text, so ReconsultaLista compares it as text. Compared as a number,
        // a formatted id would not convert and would not tell one buyer from another.
        linha << qMakePair(QStringLiteral("CPF_CNPJ"), QVariant(gravado->second));
        ReconsultaLista(MSHFlexGrid1(), linha, *this);
    }
    // Shown again as stored, so that the next change counts the quantity now stored, not the one first shown.
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTela();
    DefineEstado(EstadoBarra::Navegacao);
    atualizaNovoProduto();
}

// Takes the key from the grid's row and not from the controls, and returns false when there is no
// row to delete.
bool TelaCompradores::ExcluirRegistro()
{
    // The buyer on display is the grid's current row.
    const GradeLista* grade = MSHFlexGrid1();
    if (!grade->temRegistroAtual())
        return false;
    ParMercado guardado;
    for (const QString& coluna : m_perfil.dados->mercado->colunasPar)
        guardado << grade->campo(coluna);
    QSqlError erro;
    // The pair and the id are enough to name the buyer; its market is not passed.
    if (!ExcluiCompradorPar(*m_perfil.dados, m_chave, guardado, grade->campo(QStringLiteral("CPF_CNPJ")).toString(),
                            &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void TelaCompradores::RecarregaAposExcluir()
{
    GradeLista* grade = MSHFlexGrid1();
    {
        // The grid moves by itself while it is read again, and the handler must not show a buyer
        // until the new rows are in place.
        const QScopedValueRollback<bool> atualizando(m_blnAtualizandoTela, true);
        if (!grade->reconsulta())
            MostraErro(grade->ultimoErro());
    }
    const auto preenchendo = PreenchimentoPorCodigo();
    OperacaoForm = 0;
    // Shows the row the grid now stands on, or opens an empty new entry when the last buyer was
    // deleted, in which case OperacaoForm becomes 1 again.
    MontaTela();
}

void TelaCompradores::TeclaEsc()
{
    // The buyer is shown again as stored; the tool bar stays as it is.
    const EstadoBarra estadoAntes = estado();
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        // Filling the screen again from the grid's row is what discards the typed values; the
        // database is not asked for the buyer's own fields.
        MontaTela();
    }
    // Put back only when a buyer is shown. With an empty grid MontaTela has set the Vazio state,
    // and that one must stay.
    if (MSHFlexGrid1()->temRegistroAtual())
        DefineEstado(estadoAntes);
}

} // namespace zev
