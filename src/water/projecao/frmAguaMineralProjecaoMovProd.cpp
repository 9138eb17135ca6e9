/*
 * Builds the screen and moves one complex's projection between the controls and ProjecaoAgua. The
 * list's current row leads to MontaTelaProjecao, which fills the fields and the matrix; a save
 * runs CriticaGravacao, reads the screen back in projecaoTela, writes through grava, and
 * AposGravar finds the saved complex again by m_gravado. The grid, the totals, the check and the
 * save share m_xaProjecao, so a cell still being edited must be confirmed before the matrix is
 * read. Code that opens, rereads or moves the list holds m_blnCarregando, and where the result
 * must be shown MontaTelaProjecao is called explicitly.
 */
#include "water/projecao/frmAguaMineralProjecaoMovProd.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/ItensLayout.h"
#include "controls/MarcasFalha.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "water/projecao/CriticaProjecaoAgua.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>

#include <utility>

namespace zev {

using namespace platform;
using namespace agua;

namespace {

const QString kLegenda = QStringLiteral("Projeção da Produção da Água Mineral ou Potável de Mesa");
// Used for display and totals only: a stored year with decimals is shown as a whole number but is
// not cut to one.
const QString kInteiro = QStringLiteral("##,##0");
// Key of both the combo's items and the list's rows, so an id read from the list can be selected
// in the combo as it is.
const QString kComplexo = QStringLiteral("IdAguaMineral");

// Judges a typed character code. A comma fails too, which is why the year cells take no decimals
// from the keyboard.
bool digito(int c)
{
    return c >= '0' && c <= '9';
}

// A figure as it was stored, without grouping and with the decimals it has.
QString comoGuardado(double valor)
{
    // A whole number can come out with a bare decimal comma: 5 gives "5,", cut below to "5", while
    // 2.5 stays "2,5".
    QString texto = FormataNumero(valor, QStringLiteral("0.##########"));
    if (texto.endsWith(QLatin1Char(',')))
        texto.chop(1);
    return texto;
}

} // namespace

// The report's key is taken once, here, so the reads and writes of this screen stay on the report
// that was open when it was built. The matrix starts with no rows; PreecheGrid sizes it once the
// uses are known.
frmAguaMineralProjecaoMovProd::frmAguaMineralProjecaoMovProd(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmAguaMineralProjecaoMovProd"), kLegenda, parent), m_chave(g.chaveRelatorio()),
      m_layout(this), m_xaProjecao(std::make_shared<MatrizGrade>(0, kColunas))
{
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    // The grid and the two bottling fields take the edits; choosing a complex is none.
    DefineTiposMonitorados(
        {QStringLiteral("zev::GradeMatriz"), QStringLiteral("QLineEdit"), QStringLiteral("zev::ValorMonetario")});
    // The controls come first: the hooks this class gives the frame look them up by name.
    criaControles();
    Carrega();
}

// The child controls are destroyed by the base class, after this class's members are gone, so a
// late somagrid would work on a matrix that no longer exists. Only links to this screen are cut;
// those between a control and itself stay.
frmAguaMineralProjecaoMovProd::~frmAguaMineralProjecaoMovProd()
{
    // A grid that ends its pending edit while it is destroyed must not reach the screen's handlers.
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

// This accessor and the five after it find their control by the name given in criaControles, so a
// renamed control has to be renamed in both places and keep its type.
UCComboBox* frmAguaMineralProjecaoMovProd::UccmbMina() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("UccmbMina"));
}

GradeMatriz* frmAguaMineralProjecaoMovProd::TDBGProjecao() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGProjecao"));
}

QGroupBox* frmAguaMineralProjecaoMovProd::Frame2() const
{
    return m_layout.controle<QGroupBox>(QStringLiteral("Frame2"));
}

QLineEdit* frmAguaMineralProjecaoMovProd::txtNumeroLinhas() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("txtNumeroLinhas"));
}

ValorMonetario* frmAguaMineralProjecaoMovProd::txtCapacidade() const
{
    return m_layout.controle<ValorMonetario>(QStringLiteral("txtCapacidade"));
}

GradeLista* frmAguaMineralProjecaoMovProd::TdbGridProdDados() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("TdbGridProdDados"));
}

// Lays out the controls, then wires the combo, the two bottling fields, the list and finally the
// grid. The list is opened before the grid has columns or rows, which works only because its moves
// are silent at that point.
void frmAguaMineralProjecaoMovProd::criaControles()
{
    using T = TipoControle;
    const QString f1 = QStringLiteral("Frame1");
    const QString f2 = QStringLiteral("Frame2");
    // Controls that name a frame are placed from that frame's corner: Label3's 300 lies inside
    // Frame2, which itself starts at 3030. The combo is no standard type, so it brings its own
    // creating function.
    m_layout.cria({
        {f1, T::Moldura, {}, 60, 60, 7380, 795},
        {QStringLiteral("Label1"), T::Rotulo, QStringLiteral("Complexo de Envasamento e/ou Balneário:"), 120, 150, 5400,
         195, 0, f1},
        {QStringLiteral("UccmbMina"),
         T::Outro,
         {},
         120,
         360,
         5400,
         315,
         0,
         f1,
         [](QWidget* pai) { return new UCComboBox(pai); }},
        {QStringLiteral("Label2"), T::Rotulo,
         QStringLiteral("Projeção da Produção Comercializável (Venda e/ou Consumo) em litros:"), 60, 960, 9405, 195},
        {QStringLiteral("TDBGProjecao"), T::GradeMatriz, {}, 60, 1200, 9405, 1740},
        {f2, T::Moldura, {}, 60, 3030, 9405, 1050},
        {QStringLiteral("Label3"), T::Rotulo, QStringLiteral("Número de linhas de envase existentes:"), 120, 300, 3900,
         195, 0, f2},
        {QStringLiteral("txtNumeroLinhas"), T::Texto, {}, 4080, 240, 1035, 315, 5, f2},
        {QStringLiteral("Label4"), T::Rotulo, QStringLiteral("Capacidade Instalada total de envase (atual) :"), 120,
         660, 3900, 195, 0, f2},
        ItemNumero("txtCapacidade", 4080, 600, 2100, 0, 14, "Frame2"),
        {QStringLiteral("Label5"), T::Rotulo, QStringLiteral("litros/ano"), 6255, 660, 1000, 195, 0, f2},
        {QStringLiteral("TdbGridProdDados"), T::GradeLista, {}, 60, 4170, 9405, 2400},
    });
    posicionaBarra();

    UCComboBox* complexos = UccmbMina();
    complexos->setConexao(Conexao());
    // The item and text fields must be columns of both complex queries, because carregaComplexos
    // puts either one into this combo. The item value is what complexoEscolhido returns.
    complexos->setCampoItem(kComplexo);
    complexos->setCampoTexto(QStringLiteral("DescAguaMineral"));
    PintaFundo(complexos, CorFundoCampo(complexos));
    connect(complexos, &UCComboBox::Click, this, &frmAguaMineralProjecaoMovProd::UccmbMina_Click);
    connect(complexos, &UCComboBox::TeclaDigitada, this, [complexos](int& codigo) {
        if (codigo != teclado::vbKeyReturn)
            return;
        // Zero swallows the Enter, and a Tab sent to the inner box moves the focus on in its
        // place.
        codigo = 0;
        teclado::EnviaTab(complexos->cmbBox());
    });

    // The lines take a figure of digits, the point it is written with and a decimal comma (",5" is a half); the
    // capacity whole litres. A text that would not read as a number (a second comma) is refused as it is typed or
    // pasted: it would be stored as nothing.
    MonitoraCampo(txtNumeroLinhas(), RegraDigitacao::Figura(QStringLiteral("0123456789,")));
    // The first branch takes "1.200,5", the second ",5", and the outer question mark admits the
    // empty field; "1,2," matches neither branch. The field is the validator's parent and deletes
    // it.
    txtNumeroLinhas()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(\\d[\\d.]*(,\\d*)?|,\\d*)?")), txtNumeroLinhas()));
    MonitoraCampo(txtCapacidade());

    GradeLista* lista = TdbGridProdDados();
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    // The column names are those ConsultaProjecoes returns; the key below is also the field by
    // which AposGravar finds a saved complex.
    lista->defineColunas({
        {QStringLiteral("DescAguaMineral"), QStringLiteral("Complexo de Envasamento e/ou Balneário"), 3400},
        {QStringLiteral("QtdLinhaEnvase"), QStringLiteral("Número de linhas de envase existentes"), 3000, direita},
        {QStringLiteral("Capacidade"), QStringLiteral("Capacidade Instalada total de envase"), 2900, direita},
    });
    lista->defineChave({QStringLiteral("IdAguaMineral")});
    DefineListaRegistros(lista);
    LigaListaRegistros(lista, m_blnCarregando, [this] { MontaTelaProjecao(); });
    {
        // The list is already linked, so opening it could call MontaTelaProjecao before
        // PreecheGrid has set up the grid. The flag prevents that and is restored at the end of
        // this block.
        const QScopedValueRollback<bool> carregando(m_blnCarregando, true);
        const ConsultaLista projecoes = ConsultaProjecoes(m_chave);
        if (!lista->abre(projecoes.sql, projecoes.valores))
            MostraErro(lista->ultimoErro());
    }
    // Called once per screen: it also connects the grid's signals, and a second call would connect
    // them twice.
    PreecheGrid();
}

void frmAguaMineralProjecaoMovProd::posicionaBarra()
{
    PosicionaBarra(7545, 420, 1890, 330);
}

void frmAguaMineralProjecaoMovProd::resizeEvent(QResizeEvent* evento)
{
    // The base class handles the resize first; the bar is then put at this screen's own place.
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

// Gives the grid one row per use, in the order they are read, and sets its columns, footers and
// signals. A failed read is shown and the grid is still built with the uses at hand.
void frmAguaMineralProjecaoMovProd::PreecheGrid()
{
    QList<UsoProjecao> usos;
    QSqlError erro;
    if (!LeUsosProjecao(usos, &erro))
        MostraErro(erro);
    m_xaProjecao->redimensiona(static_cast<int>(usos.size()), kColunas);
    for (int r = 0; r < usos.size(); ++r) {
        // The id stays in the row and is the only link between a row and its use: loading and
        // saving both look it up here, not by row number.
        m_xaProjecao->setValor(r, cId, usos.at(r).id);
        m_xaProjecao->setValor(r, cUso, usos.at(r).descricao);
    }
    GradeMatriz* grade = TDBGProjecao();
    const QColor cinza = palette().color(QPalette::Button);
    // With base year 2008 the three headings read 2009, 2010 and 2011.
    const int ano = g.gstrAnoBaseZEV.toInt();
    const auto anoColuna = [&](int mais) {
        return ColunaGrade(QString::number(ano + mais), 1400).direita().formato(kInteiro).maximo(14);
    };
    ColunaGrade id(QStringLiteral("ID"), 450);
    // The id, use and total columns are locked and take no focus, so typing reaches only the three
    // years.
    id.trava().semFoco().centralizada();
    id.corFundo = cinza;
    ColunaGrade uso(QStringLiteral("Uso/Destinação"), 2900);
    uso.trava().semFoco();
    uso.corFundo = cinza;
    ColunaGrade total(QStringLiteral("Total Linha"), 1500);
    total.trava().semFoco().direita().formato(kInteiro);
    total.corFundo = cinza;
    grade->defineColunas({id, uso, anoColuna(1), anoColuna(2), anoColuna(3), total});
    grade->setSeletoresRegistro(false);
    // The grid's own Enter movement is off because TDBGProjecao_TeclaDigitada handles that key.
    grade->setDirecaoEnter(GradeMatriz::DirecaoEnter::Nenhuma);
    grade->setRodapesVisiveis(true);
    // The grid and the screen hold the same matrix. Values written to it by code need atualiza or
    // reassocia afterwards to show in the grid.
    grade->setMatriz(m_xaProjecao);
    grade->setRodape(cUso, QStringLiteral("Total"));
    for (int c = cAno1; c <= cAno3; ++c)
        grade->setRodape(c, QStringLiteral("0"));
    connect(grade, &GradeMatriz::TeclaDigitada, this, &frmAguaMineralProjecaoMovProd::TDBGProjecao_TeclaDigitada);
    connect(grade, &GradeMatriz::TeclaSolta, grade, &GradeMatriz::retiraPontoInicialEdicao);
    // The totals are summed again both after a cell is stored and after the current cell changes,
    // so they follow whichever way an edit ends.
    connect(grade, &GradeMatriz::AposGravarCelula, this, [this, grade] {
        grade->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
        somagrid();
    });
    connect(grade, &GradeMatriz::MudancaCelulaAtual, this, [this, grade] {
        grade->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
        somagrid();
    });
    // A click gives the three years their colour back after a refused save.
    connect(grade, &GradeMatriz::CliqueGrade, this, [this] { pintaAnos(CorFundoCampo(TDBGProjecao()), cAno3); });
}

void frmAguaMineralProjecaoMovProd::pintaAnos(const QColor& cor, int ate)
{
    // The bound is inclusive: a key press passes cAno1 and recolours the first year alone, a click
    // passes cAno3 and recolours all three.
    for (int c = cAno1; c <= ate; ++c)
        TDBGProjecao()->setCorFundoColuna(c, cor);
}

// The code comes by reference, and setting it to zero discards the key. Digits and backspace pass
// through to the editor, other characters are dropped, and Enter confirms the cell.
void frmAguaMineralProjecaoMovProd::TDBGProjecao_TeclaDigitada(int& codigo)
{
    GradeMatriz* grade = TDBGProjecao();
    if (codigo != teclado::vbKeyReturn)
        SetaTooBox(grade);
    pintaAnos(CorFundoCampo(grade), cAno1);
    if (codigo != teclado::vbKeyReturn) {
        // Whole litres.
        if (codigo != teclado::vbKeyBack && !digito(codigo))
            codigo = 0;
        return;
    }
    codigo = 0;
    // The typed figure must be in the matrix before the cell moves and the totals are summed;
    // somagrid does not see an edit still pending.
    grade->confirmaEdicao();
    // The third year leads to the first of the next use, the last use back to the first.
    if (grade->colunaAtual() == cAno3) {
        // With four uses, rows 0 to 3, Enter in row 1 goes to row 2; in row 3 the next would be 4,
        // which is not below 4, so it goes to row 0.
        const int proxima = grade->linhaAtual() + 1;
        grade->setCelulaAtual(proxima < m_xaProjecao->linhas() ? proxima : 0, cAno1);
    }
    somagrid();
}

// Reads the years from the matrix, writes each row's total back into it and the column totals into
// the footers. A row of 100, 200 and 300 gets 600, and each of the three adds to its own column.
void frmAguaMineralProjecaoMovProd::somagrid()
{
    std::array<double, 3> colunas{};
    for (int r = 0; r < m_xaProjecao->linhas(); ++r) {
        double linha = 0;
        for (int c = cAno1; c <= cAno3; ++c) {
            // Rounding each value and each partial sum keeps binary remainders from building up.
            // It touches only the sums; the year cells keep their exact text.
            const double valor = ArredondaMoeda(ValorNumerico(m_xaProjecao->texto(r, c)));
            // The year columns are numbered 2 to 4 in the matrix, so taking off cAno1 gives places
            // 0 to 2 of the array.
            colunas[c - cAno1] = ArredondaMoeda(colunas[c - cAno1] + valor);
            linha = ArredondaMoeda(linha + valor);
        }
        m_xaProjecao->setValor(r, cTotal, linha);
    }
    for (int c = cAno1; c <= cAno3; ++c)
        TDBGProjecao()->setRodape(c, FormataNumero(colunas[c - cAno1], kInteiro));
    TDBGProjecao()->atualiza();
}

// ---- the complex list --------------------------------------------------------------------------------------------

void frmAguaMineralProjecaoMovProd::carregaComplexos(const ConsultaLista& consulta)
{
    // The old items go before the new query fills the combo. Choosing a complex is left to the
    // caller: the first one for a new projection, the stored one when showing.
    UCComboBox* complexos = UccmbMina();
    complexos->Clear();
    complexos->setQuery(consulta.sql, consulta.valores);
    if (!complexos->preencheCombo())
        MostraErro(complexos->erro());
}

std::optional<qint64> frmAguaMineralProjecaoMovProd::complexoEscolhido() const
{
    // An index below zero means nothing is chosen, as when the report has no complex left to
    // offer.
    if (UccmbMina()->ListIndex() < 0)
        return std::nullopt;
    return UccmbMina()->ItemData(UccmbMina()->ListIndex());
}

// Runs when a complex is picked and is also called directly by LimpaCampos. With no complex
// chosen, engarrafa stays false, so the bottling frame is hidden and its fields are emptied.
void frmAguaMineralProjecaoMovProd::UccmbMina_Click()
{
    PintaFundo(UccmbMina(), CorFundoCampo(UccmbMina()));
    // The bottling lines and capacity belong to a complex that bottles water.
    bool engarrafa = false;
    QSqlError erro;
    if (const std::optional<qint64> complexo = complexoEscolhido())
        if (!ExisteEngarrafamento(m_chave, *complexo, engarrafa, &erro))
            MostraErro(erro);
    Frame2()->setVisible(engarrafa);
    // The bottling of a complex that does not bottle is none: what was typed for another complex is not stored,
    // hidden, under this one. A stored projection fills the fields after choosing its complex.
    if (!engarrafa) {
        txtNumeroLinhas()->clear();
        txtCapacidade()->setText(QString());
    }
}

// ---- clearing and showing a projection ---------------------------------------------------------------------------

void frmAguaMineralProjecaoMovProd::LimpaCampos()
{
    // A complex that already has a projection is not offered, so New cannot overwrite one.
    carregaComplexos(ConsultaComplexosSemProjecao(m_chave));
    // With an empty list there is nothing to select, so the click handler is called by hand;
    // otherwise the bottling frame would stay as the previous complex left it.
    if (UccmbMina()->ListCount() > 0)
        UccmbMina()->setListIndex(0);
    else
        UccmbMina_Click();
    // The click handler keeps these two fields when the complex bottles water, so figures of the
    // projection shown before have to be cleared here.
    txtNumeroLinhas()->clear();
    txtCapacidade()->setText(QString());
    // Clearing starts at the first year: the id and the name of the use belong to the row and must
    // survive.
    for (int r = 0; r < m_xaProjecao->linhas(); ++r)
        for (int c = cAno1; c <= cTotal; ++c)
            m_xaProjecao->setValor(r, c, QString());
    for (int c = cAno1; c <= cAno3; ++c)
        TDBGProjecao()->setRodape(c, QStringLiteral("0"));
    TDBGProjecao()->reassocia();
    // Undoes the lock that MontaTelaProjecao puts on the combo.
    UccmbMina()->setEnabled(true);
}

void frmAguaMineralProjecaoMovProd::MontaTelaProjecao()
{
    GradeLista* lista = TdbGridProdDados();
    if (!lista->temRegistroAtual()) {
        LimpaCampos();
        return;
    }
    const qint64 complexo = lista->campo(kComplexo).toLongLong();
    // The complex shown has a stored projection, so the shorter list used for a new one would not
    // contain it.
    carregaComplexos(ConsultaComplexos(m_chave));
    // The complex is selected before the fields are filled, because its click handler may empty
    // the bottling fields.
    UccmbMina()->SelecionarItem(complexo);
    ProjecaoComplexo projecao;
    QSqlError erro;
    if (!LeProjecaoComplexo(m_chave, complexo, projecao, &erro))
        MostraErro(erro);
    txtNumeroLinhas()->setText(projecao.linhasEnvase ? comoGuardado(*projecao.linhasEnvase) : QString());
    // The field and the cells keep every stored decimal behind the whole numbers they show.
    txtCapacidade()->setText(projecao.capacidadeEnvase ? TextoExato(*projecao.capacidadeEnvase, kInteiro) : QString());
    for (int r = 0; r < m_xaProjecao->linhas(); ++r) {
        // A use without a stored row gets three empty years from the map's default value, so the
        // figures of the complex shown before do not remain in its cells.
        const AnosProjecao anos = projecao.usos.value(m_xaProjecao->valor(r, cId).toLongLong());
        for (int c = cAno1; c <= cAno3; ++c) {
            const std::optional<double>& ano = anos.at(c - cAno1);
            // A year not given stays blank, while a stored zero is written as a figure;
            // projecaoTela keeps the same distinction on the way back.
            m_xaProjecao->setValor(r, c, ano ? TextoExato(*ano, kInteiro) : QString());
        }
    }
    TDBGProjecao()->reassocia();
    somagrid();
    // A stored projection keeps its complex.
    UccmbMina()->setEnabled(false);
}

// ---- the frame's hooks -------------------------------------------------------------------------------------------

int frmAguaMineralProjecaoMovProd::QuantidadeRegistros() const
{
    return TdbGridProdDados()->totalRegistros();
}

void frmAguaMineralProjecaoMovProd::MontaTela()
{
    // Held so that a move of the list during the fill does not start a second one.
    const QScopedValueRollback<bool> carregando(m_blnCarregando, true);
    MontaTelaProjecao();
}

void frmAguaMineralProjecaoMovProd::AposNovo()
{
    // New can be entered with no stored projection in the list; the bar then takes its empty
    // state.
    if (QuantidadeRegistros() == 0)
        DefineEstado(EstadoBarra::Vazio);
    UccmbMina()->setFocus(Qt::OtherFocusReason);
}

bool frmAguaMineralProjecaoMovProd::CriticaGravacao()
{
    // Without this the figure still in the cell editor would be missing from the check and from
    // the save that follows.
    TDBGProjecao()->confirmaEdicao();
    EntradaCriticaProjecaoAgua e;
    e.complexoEscolhido = complexoEscolhido().has_value();
    // The years go in row by row, three to a use: the third year of the second row is at position
    // 3 * 1 + 2 = 5.
    for (int r = 0; r < m_xaProjecao->linhas(); ++r)
        for (int c = cAno1; c <= cAno3; ++c)
            e.anos << m_xaProjecao->texto(r, c);
    return Aceita(CriticaProjecaoAgua(e));
}

// Builds what is stored from the screen. Every use in the grid gets an entry, even with its three
// years blank, and since the write makes one row per entry, such a use still gets its row.
ProjecaoComplexo frmAguaMineralProjecaoMovProd::projecaoTela() const
{
    const auto numero = [](const QString& texto) { return texto.trimmed().isEmpty() ? std::nullopt : LeNumero(texto); };
    ProjecaoComplexo p;
    // A save may start with the focus still in the capacity field, so its leaving step is run by
    // hand before the text is read.
    txtCapacidade()->Executa_txtValorMonetario_Lostfocus();
    p.linhasEnvase = numero(txtNumeroLinhas()->text());
    p.capacidadeEnvase = numero(txtCapacidade()->Text());
    for (int r = 0; r < m_xaProjecao->linhas(); ++r) {
        AnosProjecao anos;
        for (int c = cAno1; c <= cAno3; ++c)
            anos[c - cAno1] = numero(m_xaProjecao->texto(r, c));
        p.usos.insert(m_xaProjecao->valor(r, cId).toLongLong(), anos);
    }
    return p;
}

// Serves both inclusion and change, since the write replaces the projection rows and sets columns
// in a complex row that already exists. Without a chosen complex it returns false and registers no
// error.
bool frmAguaMineralProjecaoMovProd::grava()
{
    const std::optional<qint64> complexo = complexoEscolhido();
    if (!complexo)
        return false;
    QSqlError erro;
    if (!GravaProjecaoComplexo(m_chave, *complexo, projecaoTela(), &erro)) {
        RegistraErro(erro);
        return false;
    }
    // Set only after a successful write; AposGravar uses it to know which row to return to.
    m_gravado = complexo;
    return true;
}

bool frmAguaMineralProjecaoMovProd::IncluirRegistro()
{
    return grava();
}

bool frmAguaMineralProjecaoMovProd::AlterarRegistro()
{
    return grava();
}

bool frmAguaMineralProjecaoMovProd::ExcluirRegistro()
{
    // The combo's choice comes first, and the list's current row is used only when nothing is
    // chosen there.
    std::optional<qint64> complexo = complexoEscolhido();
    if (!complexo && TdbGridProdDados()->temRegistroAtual())
        complexo = TdbGridProdDados()->campo(kComplexo).toLongLong();
    if (!complexo)
        return false;
    QSqlError erro;
    if (!ExcluiProjecaoComplexo(m_chave, *complexo, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void frmAguaMineralProjecaoMovProd::AposGravar(int)
{
    // Taking the value also empties it, so a later call without a new save does nothing.
    const auto gravado = std::exchange(m_gravado, std::nullopt);
    if (!gravado)
        return;
    const QScopedValueRollback<bool> carregando(m_blnCarregando, true);
    GradeLista* lista = TdbGridProdDados();
    if (!lista->reconsulta())
        MostraErro(lista->ultimoErro());
    // Both moves are silent under the flag, so the projection is shown by the explicit call at the
    // end.
    lista->moveFirst();
    lista->localiza(kComplexo, *gravado);
    // The returned object is kept until the method ends and so spans the fill below.
    const auto mostrando = MostraRegistro();
    MontaTelaProjecao();
}

void frmAguaMineralProjecaoMovProd::AposExcluir()
{
    // The reread changes the list's current row; the flag keeps that from filling the screen here.
    const QScopedValueRollback<bool> carregando(m_blnCarregando, true);
    if (!TdbGridProdDados()->reconsulta())
        MostraErro(TdbGridProdDados()->ultimoErro());
}

} // namespace zev
