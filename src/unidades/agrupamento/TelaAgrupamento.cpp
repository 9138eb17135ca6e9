/*
 * Runs the screen that groups title numbers under a mine or a mineral water unit, the profile
 * choosing the kind and the wording. The stored groupings are read into m_agrupamentos and shown
 * in the grid; the row chosen there sets m_unidadeAtual, from which MontaTelaAgrupamento fills the
 * picker, both lists and the counters. Titles then move between the two lists in memory, and the
 * unit's list is read back as the grouping when it is saved. The candidates and the grid's lists
 * are read in blocks as they scroll into view, so the marks of how far each was read must be reset
 * whenever their source is read again.
 */
#include "unidades/agrupamento/TelaAgrupamento.h"

#include "controls/DelegadoGrade.h"
#include "controls/DialogoDica.h"
#include "controls/GradeMatriz.h"
#include "controls/RegraCritica.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/ExclusaoDependentes.h"
#include "core/frmMsgExclusao.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/agrupamento/DetalhesAgrupamento.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QToolBar>

#include <algorithm>
#include <optional>

namespace zev {

using namespace platform;
using namespace unidades;
using direitos::ProcessoVELM;

namespace {

// The tool bar's place on the screen, in twips.
constexpr int kBarraLeft = 7680;
constexpr int kBarraTop = 4080;
constexpr int kLarguraBarra = 1755;
constexpr int kAlturaBarra = 330;

// A grid row's height per line of its longest list, in twips.
constexpr int kAlturaLinhaGrade = 225;

// The titles of the report's list read at a time, and the grid's rows whose lists are read beyond those shown.
constexpr int kBlocoCandidatos = 32;
constexpr int kBlocoGrade = 8;

// The special rule of the save check: the mine's list is empty.
constexpr int kListaVazia = 1;

// The columns of the grid's array.
enum Coluna { cMina, cMunicipio, cVELM, cSubstancias, cMunicipios, kColunas };

// AtualizaContadoresVELM pairs these names by position with its array of figures, so the order
// here and there must change together.
const QStringList kContadores = {QStringLiteral("txtVELMsZEV"), QStringLiteral("txtVELMsNaoRelacionados"),
                                 QStringLiteral("txtVELMsMina"), QStringLiteral("txtVELMsMinaReg"),
                                 QStringLiteral("txtVELMsMinasRegistry")};

// A title number of the two lists, sorted as a list item is (the system's collation) but with no collation opened for
// the title numbers: their characters are ordered as the collation orders them, the punctuation before the figures,
// where opening the collation would read some two megabytes of its tables and code. A text with other characters goes
// to the collation.
class ItemTitulo : public QListWidgetItem {
public:
    // Passing the list to the base constructor inserts the item at once, and the list owns it from
    // then on.
    ItemTitulo(const QString& texto, QListWidget* lista) : QListWidgetItem(texto, lista) {}

    bool operator<(const QListWidgetItem& outro) const override
    {
        const std::optional<bool> antes = direitos::AntesPorTitulo(text(), outro.text());
        return antes ? *antes : QListWidgetItem::operator<(outro);
    }
};

void acrescentaTitulos(QListWidget* lista, const QStringList& titulos)
{
    // The pointers are not kept because each new item belongs to the list, which deletes it when
    // cleared or destroyed.
    for (const QString& titulo : titulos)
        new ItemTitulo(titulo, lista);
}

QListWidgetItem* selecionado(const QListWidget* lista)
{
    // Both lists are in single-selection mode, so the first selected item is the sole one; null
    // means that nothing is selected, and the callers leave on it.
    const QList<QListWidgetItem*> itens = lista->selectedItems();
    return itens.isEmpty() ? nullptr : itens.first();
}

// Moves an entry into another sorted list; no entry of the list it left stays selected.
void passaTitulo(QListWidget* de, QListWidgetItem* item, QListWidget* para)
{
    // The text is copied into the other list before the item is destroyed. takeItem hands
    // ownership back to the caller, hence the delete; the pointer passed in is dead afterwards and
    // callers must not use it again.
    acrescentaTitulos(para, {item->text()});
    delete de->takeItem(de->row(item));
    de->clearSelection();
    de->setCurrentRow(-1);
}

} // namespace

TelaAgrupamento::TelaAgrupamento(const PerfilAgrupamento& perfil, QWidget* parent)
    : TelaCapitulo(perfil.nome, perfil.legenda, parent), m_perfil(perfil), m_unidade(*perfil.unidade),
      m_chave(g.chaveRelatorio()), m_layout(this), m_matriz(std::make_shared<MatrizGrade>(0, kColunas))
{
    // The controls are created before the rules that refer to them by name, and the load comes
    // last, when lists, grid and rules are all in place.
    DefineDicasBarra(m_perfil.dicaNovo, QStringLiteral("Salvar"), m_perfil.dicaExcluir, QStringLiteral("Cancelar"));
    criaControles();
    DefineRegrasCritica({
        {RegraCritica::SemEscolha, QStringLiteral("cmbMina")},
        {RegraCritica::Especial, QStringLiteral("lstVELMsMina"), {}, true, true, false, kListaVazia},
    });
    Carrega();
}

TelaAgrupamento::~TelaAgrupamento()
{
    // The list and the grid go with the widget's children, after this screen's members: what their scroll bars
    // signal while they go is heard by no one.
    lstVELMsZEV()->verticalScrollBar()->disconnect(this);
    if (auto* visao = qobject_cast<QTableView*>(TDBGrid1()->visao()))
        visao->verticalScrollBar()->disconnect(this);
}

void TelaAgrupamento::criaControles()
{
    // The picker is not one of the layout's own kinds, so its entry in the table is T::Outro and
    // brings this function to construct it.
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    const QString f1 = QStringLiteral("Frame1");
    const QString f2 = QStringLiteral("Frame2");
    const QString f8 = QStringLiteral("Frame8");
    const QString f9 = QStringLiteral("Frame9");
    using T = TipoControle;
    // clang-format off
    m_layout.cria({
        {f1, T::Moldura, {}, 30, 0, 9440, 4000},
        {QStringLiteral("Label1"), T::Rotulo, m_perfil.rotuloUnidade, m_perfil.esquerdaCombo - 75 - m_perfil.larguraRotulo, 175, m_perfil.larguraRotulo, 195, 0, f1},
        {QStringLiteral("cmbMina"), T::Outro, {}, m_perfil.esquerdaCombo, 150, 9255 - m_perfil.esquerdaCombo, 315, 0, f1, combo},
        {f8, T::Moldura, QStringLiteral("VELM's deste ZEV"), 120, 500, 3900, 2205, 0, f1},
        {QStringLiteral("lstVELMsZEV"), T::Lista, {}, 120, 200, 3650, 1620, 0, f8},
        {QStringLiteral("cmdDetalhes"), T::Botao, QStringLiteral("Detalhes do VELM ..."), 120, 1850, 1695, 255, 0, f8},
        {QStringLiteral("cmdAdicionar"), T::Botao, QStringLiteral("Adicionar"), 4150, 990, 1095, 495, 0, f1},
        {QStringLiteral("cmdRemover"), T::Botao, QStringLiteral("Remover"), 4150, 1650, 1095, 495, 0, f1},
        {f9, T::Moldura, m_perfil.molduraUnidade, 5295, 500, 4020, 2205, 0, f1},
        {QStringLiteral("lstVELMsMina"), T::Lista, {}, 120, 240, 3650, 1620, 0, f9},
        {f2, T::Moldura, QStringLiteral("Estatistícas do(s) VELM(s):"), 120, 2700, 9200, 1250, 0, f1},
        {QStringLiteral("Label9"), T::Rotulo, QStringLiteral("Total de VELM's deste ZEV:"), 15, 560, 2775, 195, 0, f2},
        {QStringLiteral("txtVELMsZEV"), T::Texto, {}, 2820, 530, 555, 315, 0, f2},
        {QStringLiteral("Label10"), T::Rotulo, QStringLiteral("Total de VELM's não correlacionados:"), 15, 900, 2775, 195, 0, f2},
        {QStringLiteral("txtVELMsNaoRelacionados"), T::Texto, {}, 2820, 870, 555, 315, 0, f2},
        {QStringLiteral("Label11"), T::Rotulo, m_perfil.rotuloContadorUnidade, 3420, 210, 4980, 195, 0, f2},
        {QStringLiteral("txtVELMsMina"), T::Texto, {}, 8445, 180, 555, 315, 0, f2},
        {QStringLiteral("Label12_0"), T::Rotulo, m_perfil.rotuloRegistradas, 3420, 560, 4980, 195, 0, f2},
        {QStringLiteral("txtVELMsMinaReg"), T::Texto, {}, 8445, 530, 555, 315, 0, f2},
        {QStringLiteral("Label12_1"), T::Rotulo, m_perfil.rotuloVelmsRegistrados, 3420, 900, 4980, 195, 0, f2},
        {QStringLiteral("txtVELMsMinasRegistry"), T::Texto, {}, 8445, 870, 555, 315, 0, f2},
        {QStringLiteral("TDBGrid1"), T::GradeMatriz, {}, 0, 4560, 9465, 2055},
    });
    // clang-format on
    for (const char* rotulo : {"Label9", "Label10", "Label11", "Label12_0", "Label12_1"})
        m_layout.controle<QLabel>(QLatin1String(rotulo))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The counters are figures worked out by the program: they can't be edited and take no focus
    // by click or Tab. The profile decides whether they also look like ordinary fields.
    for (const QString& nome : kContadores) {
        QLineEdit* caixa = contador(nome);
        caixa->setReadOnly(true);
        caixa->setFocusPolicy(Qt::NoFocus);
        if (m_perfil.contadoresComoCampos) {
            caixa->setAlignment(Qt::AlignRight);
            PintaFundo(caixa, CorFundoCampo(caixa));
        }
    }

    UCComboBox* minas = cmbMina();
    minas->setConexao(Conexao());
    minas->setCampoItem(ColunaUnidade(m_unidade.tipo));
    minas->setCampoTexto(m_unidade.descricao);
    // The units in the order of their numbers.
    minas->setSorted(false);
    for (QListWidget* lista : {lstVELMsZEV(), lstVELMsMina()}) {
        // Every entry is a title number of one pattern ("000.000/0000"), as wide and as high as any other: the list
        // need not measure each one to lay them out.
        lista->setUniformItemSizes(true);
        lista->setSortingEnabled(true);
        lista->setItemDelegate(new DelegadoGrade(lista));
        lista->setSelectionMode(QAbstractItemView::SingleSelection);
        PintaFundo(lista, CorFundoCampo(lista));
    }
    PintaFundo(minas, CorFundoCampo(minas));
    cmdDetalhes()->setEnabled(false);

    GradeMatriz* grade = TDBGrid1();
    // The columns stand in the order of the Coluna enumeration, by which preenchegrid and
    // leListasAte address the array. Moving one here means moving it there as well.
    grade->defineColunas({
        ColunaGrade(m_perfil.colunaUnidade, 2160),
        ColunaGrade(m_perfil.colunaMunicipio, 1680),
        ColunaGrade(QStringLiteral("VELM"), 1140),
        ColunaGrade(QStringLiteral("Substância(s)"), 2040),
        ColunaGrade(QStringLiteral("Município(s)"), 2160),
    });
    grade->setSomenteLeitura(true);
    grade->setSeletoresRegistro(false);
    // The grid and this screen share one array: the screen writes the cells in m_matriz and then
    // calls reassocia or atualiza on the grid.
    grade->setMatriz(m_matriz);
    ListaRegistros agrupamentos;
    agrupamentos.controle = grade;
    agrupamentos.consulta = [this] { return ConsultaUnidadesAgrupamento(m_chave, m_unidade); };
    agrupamentos.chave = {ColunaUnidade(m_unidade.tipo)};
    // Translates a grid row into the key of its record. Rows and m_agrupamentos run in parallel,
    // so the row is the index; -1 or a row past the end gives no key.
    agrupamentos.daLinha = [this](int linha) -> std::optional<QVariantList> {
        if (linha < 0 || linha >= m_agrupamentos.size())
            return std::nullopt;
        return QVariantList{m_agrupamentos.at(linha).id};
    };
    // Gives the key of the record on the screen, or nothing while a new grouping is being prepared
    // (OperacaoForm is 1) or before any unit has been shown.
    agrupamentos.mostrado = [this]() -> std::optional<QVariantList> {
        if (OperacaoForm == 1 || !m_unidadeAtual)
            return std::nullopt;
        return QVariantList{*m_unidadeAtual};
    };
    DefineListaRegistros(agrupamentos);

    // Choosing a unit gives the picker back its normal background, in case a failed check had
    // painted it.
    connect(minas, &UCComboBox::Click, this, [this] { PintaFundo(cmbMina(), CorFundoCampo(cmbMina())); });
    // The details button starts disabled and is enabled by a click on a candidate;
    // cmdDetalhes_Click disables it again once the dialog has closed.
    connect(lstVELMsZEV(), &QListWidget::itemClicked, this, [this] { cmdDetalhes()->setEnabled(true); });
    if (m_perfil.cliqueRestauraLista)
        connect(lstVELMsMina(), &QListWidget::itemClicked, this,
                [this] { PintaFundo(lstVELMsMina(), CorFundoCampo(lstVELMsMina())); });
    connect(lstVELMsZEV(), &QListWidget::itemDoubleClicked, this, &TelaAgrupamento::cmdDetalhes_Click);
    connect(cmdDetalhes(), &QPushButton::clicked, this, &TelaAgrupamento::cmdDetalhes_Click);
    connect(cmdAdicionar(), &QPushButton::clicked, this, &TelaAgrupamento::cmdAdicionar_Click);
    connect(cmdRemover(), &QPushButton::clicked, this, &TelaAgrupamento::cmdRemover_Click);
    connect(lstVELMsZEV()->verticalScrollBar(), &QScrollBar::valueChanged, this, &TelaAgrupamento::candidatosRolaram);
    // The grid reads the lists of the rows that come into view: scrolled, or its rows or view resized.
    if (auto* visao = qobject_cast<QTableView*>(grade->visao())) {
        // Both signals are needed: valueChanged tells of scrolling, while rangeChanged tells of a
        // resize or of new rows, which can bring unread rows into view without the bar moving.
        connect(visao->verticalScrollBar(), &QScrollBar::valueChanged, this, &TelaAgrupamento::gradeRolou);
        connect(visao->verticalScrollBar(), &QScrollBar::rangeChanged, this, &TelaAgrupamento::gradeRolou);
    }
    connect(grade, &GradeMatriz::CliqueGrade, this, &TelaAgrupamento::CliqueGrade);
    connect(grade, &GradeMatriz::MudancaCelulaAtual, this, &TelaAgrupamento::MudancaCelulaAtual);
    posicionaBarra();
}

void TelaAgrupamento::posicionaBarra()
{
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
}

void TelaAgrupamento::resizeEvent(QResizeEvent* evento)
{
    // The base class handles the new size first; the bar is then put back at its place, so that
    // this position is the one that stands.
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

UCComboBox* TelaAgrupamento::cmbMina() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbMina"));
}

QListWidget* TelaAgrupamento::lstVELMsZEV() const
{
    return m_layout.controle<QListWidget>(QStringLiteral("lstVELMsZEV"));
}

QListWidget* TelaAgrupamento::lstVELMsMina() const
{
    return m_layout.controle<QListWidget>(QStringLiteral("lstVELMsMina"));
}

QPushButton* TelaAgrupamento::cmdDetalhes() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdDetalhes"));
}

QPushButton* TelaAgrupamento::cmdAdicionar() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdAdicionar"));
}

QPushButton* TelaAgrupamento::cmdRemover() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdRemover"));
}

GradeMatriz* TelaAgrupamento::TDBGrid1() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGrid1"));
}

QLineEdit* TelaAgrupamento::contador(const QString& nome) const
{
    return m_layout.controle<QLineEdit>(nome);
}

std::optional<qint64> TelaAgrupamento::unidadeEscolhida() const
{
    // The picker reports -1 when nothing is chosen. Callers either stop on the empty result or
    // turn it into 0 for the queries.
    if (cmbMina()->ListIndex() < 0)
        return std::nullopt;
    return cmbMina()->ItemData(cmbMina()->ListIndex());
}

// Until the save, the list on the screen is where the edited grouping is held, so its texts are
// split back into number and year. An empty list gives an empty result.
QList<ProcessoVELM> TelaAgrupamento::titulosDaUnidade() const
{
    QList<ProcessoVELM> titulos;
    for (int i = 0; i < lstVELMsMina()->count(); ++i)
        titulos << ProcessoVELM::DoTexto(lstVELMsMina()->item(i)->text());
    return titulos;
}

void TelaAgrupamento::preencheLista(QListWidget* lista, const QStringList& titulos)
{
    lista->clear();
    acrescentaTitulos(lista, titulos);
}

// ---- the stored groupings and the grid --------------------------------------------------------------

void TelaAgrupamento::leAgrupamentos()
{
    QSqlError erro;
    if (!UnidadesAgrupamento(m_chave, m_unidade, m_agrupamentos, &erro)) {
        // After a failed read the vector may not be relied on, so it is emptied: the grid then
        // shows no rows, rather than some that don't match the store.
        m_agrupamentos.clear();
        MostraErro(erro);
    }
    // The mark goes back to 0 before the lists are asked for, otherwise leListasAte would take the
    // new rows as read and return at once. Asking for row 0 reads the rows 0 to 8: the row itself
    // and the eight beyond it.
    m_listasLidas = 0;
    preenchegrid();
    leListasAte(0);
}

void TelaAgrupamento::preenchegrid()
{
    // Refilling the grid can move its current cell. While this flag is up MudancaCelulaAtual
    // ignores that, so the screen is not rebuilt in the middle of the fill; the old value returns
    // on leaving.
    const QScopedValueRollback<bool> porCodigo(m_gradePorCodigo, true);
    const int n = static_cast<int>(m_agrupamentos.size());
    m_matriz->limpa();
    m_matriz->redimensiona(n, kColunas);
    for (int i = 0; i < n; ++i) {
        const LinhaAgrupamento& l = m_agrupamentos.at(i);
        m_matriz->setValor(i, cMina, l.descricao);
        m_matriz->setValor(i, cMunicipio, l.descMunicipio);
        m_matriz->setValor(i, cVELM, l.titulos);
        m_matriz->setValor(i, cSubstancias, l.substancias);
        m_matriz->setValor(i, cMunicipios, l.municipios);
    }
    TDBGrid1()->reassocia();
}

void TelaAgrupamento::leListasAte(int linha)
{
    const int n = static_cast<int>(m_agrupamentos.size());
    // The rows below m_listasLidas have their lists and the rest don't, with no gaps between. With
    // 9 rows read out of 40, a call for row 5 returns here, while one for row 12 reads rows 9 to
    // 20 and sets the mark to 21.
    if (linha < m_listasLidas || m_listasLidas >= n)
        return;
    const int ate = std::min(n, linha + 1 + kBlocoGrade);
    QSqlError erro;
    if (!ListasAgrupamento(m_chave, m_unidade, m_agrupamentos, m_listasLidas, ate, &erro)) {
        MostraErro(erro);
        // The mark stays where it was, so a later scroll asks for the same rows again.
        return;
    }
    // Only the rows just read are copied into the array; the name and municipality columns were
    // already written by preenchegrid.
    for (int i = m_listasLidas; i < ate; ++i) {
        const LinhaAgrupamento& l = m_agrupamentos.at(i);
        m_matriz->setValor(i, cVELM, l.titulos);
        m_matriz->setValor(i, cSubstancias, l.substancias);
        m_matriz->setValor(i, cMunicipios, l.municipios);
    }
    // Raised before TamanhoGrid, which measures the rows below this mark and would otherwise miss
    // the new ones.
    m_listasLidas = ate;
    TamanhoGrid();
    TDBGrid1()->atualiza();
}

void TelaAgrupamento::gradeRolou()
{
    auto* visao = qobject_cast<QTableView*>(TDBGrid1()->visao());
    // A view that isn't shown yet has no meaningful foot, and reading for it would fetch lists
    // nobody sees. Once all the rows are read there is nothing more to do. The new row heights may
    // change the scroll range and lead back here; that ends because each successful read raises
    // the mark.
    if (visao == nullptr || !visao->isVisible() || m_listasLidas >= m_agrupamentos.size())
        return;
    const int altura = visao->viewport()->height();
    if (altura <= 0)
        return;
    // No row at the view's foot: the rows end above it, all shown.
    const int ultima = visao->rowAt(altura - 1);
    leListasAte(ultima < 0 ? static_cast<int>(m_agrupamentos.size()) - 1 : ultima);
}

void TelaAgrupamento::TamanhoGrid()
{
    // Every row is as high as the longest list of the groupings read, so that no row hides a line; rows read
    // later may make them higher.
    int linhas = 1;
    // If the longest list among the rows read has 3 lines, all rows become 225 * 3 = 675 twips
    // high; the starting value of 1 keeps them at 225 or more.
    for (int i = 0; i < m_listasLidas; ++i)
        linhas = std::max(linhas, m_agrupamentos.at(i).linhas());
    TDBGrid1()->setAlturaLinhas(kAlturaLinhaGrade * linhas);
}

int TelaAgrupamento::QuantidadeRegistros() const
{
    return static_cast<int>(m_agrupamentos.size());
}

void TelaAgrupamento::MontaTela()
{
    // Reads the store and then shows it. MontaTelaAgrupamento alone is enough when just the chosen
    // row changes, since m_agrupamentos is still good.
    leAgrupamentos();
    MontaTelaAgrupamento();
}

void TelaAgrupamento::MontaTelaAgrupamento()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    // Looks for the unit last shown. If it is no longer among the groupings, for instance after
    // its deletion, the first row is taken instead; with no rows at all the result is -1.
    const auto atual = std::find_if(m_agrupamentos.cbegin(), m_agrupamentos.cend(), [this](const LinhaAgrupamento& l) {
        return m_unidadeAtual && l.id == *m_unidadeAtual;
    });
    const qsizetype linha =
        atual != m_agrupamentos.cend() ? atual - m_agrupamentos.cbegin() : (m_agrupamentos.isEmpty() ? -1 : 0);
    if (linha < 0) {
        // Nothing stored: a new grouping, as New prepares it, with nothing to undo.
        OperacaoForm = 1;
        // LimpaCampos loads the units and the general list of titles for the new grouping; the
        // method ends here because there is no row to show.
        LimpaCampos();
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    const qint64 idMina = m_agrupamentos.at(linha).id;
    m_unidadeAtual = idMina;
    // The picker is locked on the grouping shown: it holds that unit alone.
    carregaUnidade(idMina);
    // The unit has to be selected before the candidates and the counters are read, since both take
    // it from the picker through unidadeEscolhida.
    cmbMina()->SelecionarItem(idMina);
    CarregaListVELM();
    QStringList titulos;
    QSqlError erro;
    // A failed read leaves titulos as the call left it; the message is shown and the rest of the
    // screen is still filled.
    if (!TitulosDaUnidade(m_chave, m_unidade, idMina, titulos, &erro))
        MostraErro(erro);
    preencheLista(lstVELMsMina(), titulos);
    AtualizaContadoresVELM();
    cmbMina()->setEnabled(false);
    DefineEstado(EstadoBarra::Navegacao);
    // The shown row may lie beyond the blocks read so far, so its lists are fetched before it
    // becomes the current row.
    leListasAte(static_cast<int>(linha));
    // Making the row current would otherwise raise MudancaCelulaAtual, which calls this very
    // method again.
    const QScopedValueRollback<bool> porCodigo(m_gradePorCodigo, true);
    TDBGrid1()->setLinhaAtual(static_cast<int>(linha));
}

void TelaAgrupamento::CliqueGrade()
{
    // With no groupings the form holds a new one, and a click on the empty grid must not replace
    // it. MostraPeloClique can refuse as well, and the screen then stays as it is.
    if (m_agrupamentos.isEmpty() || !MostraPeloClique())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor when the method is left, whichever way that happens.
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const int linha = TDBGrid1()->linhaAtual();
    if (linha >= 0 && linha < m_agrupamentos.size())
        m_unidadeAtual = m_agrupamentos.at(linha).id;
    MontaTelaAgrupamento();
    DefineEstado(EstadoBarra::Navegacao);
    OperacaoForm = 0;
}

void TelaAgrupamento::MudancaCelulaAtual(int, int)
{
    // Follows the current cell, as when moving by keyboard. Changes made by the screen's own code
    // and rows outside the vector are ignored.
    const int linha = TDBGrid1()->linhaAtual();
    if (m_gradePorCodigo || linha < 0 || linha >= m_agrupamentos.size())
        return;
    // The row is known by its mine's number: two mines of one name each show their own grouping.
    m_unidadeAtual = m_agrupamentos.at(linha).id;
    MontaTelaAgrupamento();
}

// ---- lists and counters -----------------------------------------------------------------------------

void TelaAgrupamento::preencheUnidades(const ConsultaLista& consulta)
{
    UCComboBox* minas = cmbMina();
    minas->Clear();
    // The statement and its values are set after Clear, so the units of an earlier query don't
    // remain beside the new ones.
    minas->setQuery(consulta.sql, consulta.valores);
    if (!minas->preencheCombo())
        MostraErro(minas->erro());
}

void TelaAgrupamento::CarregarTodasUnidades()
{
    preencheUnidades(ConsultaUnidades(m_chave, m_unidade, false));
}

void TelaAgrupamento::carregaUnidade(qint64 id)
{
    preencheUnidades(ConsultaUnidade(m_chave, m_unidade, id));
}

void TelaAgrupamento::CarregarUnidadesNaoCadastradas()
{
    preencheUnidades(ConsultaUnidades(m_chave, m_unidade, true));
}

void TelaAgrupamento::CarregaListVELM()
{
    // Leaves out the titles stored in the chosen unit, as those belong in the other list; 0 stands
    // in when no unit is chosen.
    preencheCandidatos(unidadeEscolhida().value_or(0));
}

void TelaAgrupamento::CarregaListVELMgeral()
{
    // Passes no unit at all, which for a new grouping means that there is no stored unit whose
    // titles must be left out.
    preencheCandidatos(std::nullopt);
}

void TelaAgrupamento::preencheCandidatos(std::optional<qint64> exceto)
{
    // The list, the unit left out, the last title read and the end mark are reset together.
    // Keeping an old last title would make the new list start in the middle.
    lstVELMsZEV()->clear();
    m_excetoCandidatos = exceto;
    m_ultimoCandidato.reset();
    m_candidatosLidos = false;
    leBlocoCandidatos();
}

void TelaAgrupamento::leBlocoCandidatos()
{
    if (m_candidatosLidos)
        return;
    QList<ProcessoVELM> titulos;
    QSqlError erro;
    // Each block continues after m_ultimoCandidato rather than at a row count, so moving titles
    // between the lists doesn't shift the place where reading resumes.
    if (!BlocoTitulosCandidatos(m_chave, m_unidade, m_excetoCandidatos, m_ultimoCandidato, kBlocoCandidatos, titulos,
                                &erro)) {
        // An error counts as the end of the list; otherwise each further scroll would repeat the
        // failing read and its message.
        m_candidatosLidos = true;
        MostraErro(erro);
        return;
    }
    // Fewer than 32 titles means the end: 20 finish the list now. A full block of 32 may also be
    // the last one, and then the next read brings none and ends it.
    m_candidatosLidos = titulos.size() < kBlocoCandidatos;
    if (titulos.isEmpty())
        return;
    m_ultimoCandidato = titulos.constLast();
    // No title read is in the list already: one the user moved between the lists was read before (it lies before
    // the last one read), and one taken off the unit is still stored in it, which the statement leaves out.
    QStringList textos;
    for (const ProcessoVELM& p : std::as_const(titulos))
        textos << p.Texto();
    acrescentaTitulos(lstVELMsZEV(), textos);
}

void TelaAgrupamento::candidatosRolaram()
{
    const QScrollBar* barra = lstVELMsZEV()->verticalScrollBar();
    // Reads ahead when the bar is within one page of its end: with a maximum of 100 and a page of
    // 10, from the value 90 on.
    if (!m_candidatosLidos && barra->value() >= barra->maximum() - barra->pageStep())
        leBlocoCandidatos();
}

void TelaAgrupamento::AtualizaContadoresVELM()
{
    ContadoresVELM c;
    QSqlError erro;
    // On failure the boxes keep their former figures, since none is written before the count has
    // succeeded.
    if (!ContaVELMs(m_chave, m_unidade, unidadeEscolhida(), c, &erro)) {
        MostraErro(erro);
        return;
    }
    const qint64 valores[] = {c.zev, c.naoRelacionados, c.unidade, c.unidadesRegistradas, c.velmsRegistrados};
    for (qsizetype i = 0; i < kContadores.size(); ++i)
        contador(kContadores.at(i))->setText(QString::number(valores[i]));
    TDBGrid1()->atualiza();
}

void TelaAgrupamento::LimpaCampos()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    CarregarUnidadesNaoCadastradas();
    // Takes the first unit on offer. With no units the index is left alone, and CriticaGravacao
    // later explains the empty picker.
    if (cmbMina()->ListCount() > 0)
        cmbMina()->setListIndex(0);
    // Titles and counters come after the choice of unit because AtualizaContadoresVELM reads it
    // from the picker.
    CarregaListVELMgeral();
    lstVELMsMina()->clear();
    lstVELMsMina()->clearSelection();
    AtualizaContadoresVELM();
    cmbMina()->setEnabled(true);
    // Cleared at the end, after the fills above, so that a freshly prepared form starts out as
    // unchanged.
    blnAlteraCampo = false;
}

void TelaAgrupamento::EntraEstadoVazio()
{
    // MontaTelaAgrupamento locks the picker on the grouping shown; with nothing stored the user
    // must be able to choose the unit, so it is opened again.
    cmbMina()->setEnabled(true);
}

// ---- adding and removing titles ---------------------------------------------------------------------

void TelaAgrupamento::cmdAdicionar_Click()
{
    QListWidgetItem* item = selecionado(lstVELMsZEV());
    if (item == nullptr)
        return;
    // The profile sets when SetaTooBox is called: here, before the checks, so even a refused title
    // triggers it, or further down, once the title has really moved.
    if (m_perfil.marcaAoClicar)
        SetaTooBox(cmdAdicionar());
    CondicaoAgrupar condicao = CondicaoAgrupar::Permitido;
    QSqlError erro;
    // The title's condition is read from the store before anything moves. A failed read, a missing
    // operational situation or a missing ownership condition each leave both lists untouched.
    if (!CondicaoParaAgrupar(m_chave, ProcessoVELM::DoTexto(item->text()), condicao, &erro)) {
        MostraErro(erro);
        return;
    }
    if (condicao == CondicaoAgrupar::SemSituacaoOperacional) {
        MsgBox(TextoMensagem(120), vbInformation, windowTitle());
        return;
    }
    if (InformarCondicaoTitularidade(condicao))
        return;
    // A title already in the unit's list is not added twice; the candidate stays where it is.
    if (!lstVELMsMina()->findItems(item->text(), Qt::MatchExactly).isEmpty())
        return;
    // The move is on the screen alone, and the link is stored when the grouping is saved. The item
    // is destroyed here, so nothing below may refer to it.
    passaTitulo(lstVELMsZEV(), item, lstVELMsMina());
    if (!m_perfil.marcaAoClicar)
        SetaTooBox(cmdAdicionar());
    // The list now has an entry, so the background an earlier failed check may have given it is
    // put back.
    PintaFundo(lstVELMsMina(), CorFundoCampo(lstVELMsMina()));
}

bool TelaAgrupamento::InformarCondicaoTitularidade(CondicaoAgrupar condicao)
{
    // Returns true when it has shown the message, which tells cmdAdicionar_Click to stop.
    if (condicao != CondicaoAgrupar::SemCondicaoTitularidade)
        return false;
    MsgBox(QStringLiteral("Não há a Condição de Titularidade definida para este VELM. Será necessário definí-la antes "
                          "de agrupá-lo."),
           vbInformation, windowTitle());
    return true;
}

void TelaAgrupamento::cmdRemover_Click()
{
    if (m_perfil.marcaAoClicar)
        SetaTooBox(cmdRemover());
    QListWidgetItem* item = selecionado(lstVELMsMina());
    if (item == nullptr)
        return;
    // Split and kept before the move, because the item the text comes from is destroyed by
    // passaTitulo.
    const ProcessoVELM titulo = ProcessoVELM::DoTexto(item->text());
    const qint64 idUnidade = unidadeEscolhida().value_or(0);
    bool dependentes = false;
    QSqlError erro;
    if (!TemDependentesTitulo(m_chave, m_unidade, idUnidade, titulo, dependentes, &erro)) {
        MostraErro(erro);
        return;
    }
    if (dependentes) {
        // The question names the unit and the title joined by an asterisk, as in "Mina
        // A*123.456/2001". A refusal returns before anything has been deleted or moved.
        if (!frmMsgExclusao::Confirma(m_chave, m_perfil.tipoExclusaoTitulo,
                                      cmbMina()->Text() + QLatin1Char('*') + item->text(), this))
            return;
        // What depends on the title within the unit goes now, in a transaction of its own; the link stays
        // until the grouping is saved.
        ItemRelacionado relacionado;
        // One structure serves both kinds of unit: the unit's number goes into IdMina for a mine
        // and into IdAguaMineral otherwise.
        relacionado.Tipo = m_perfil.itemRemovido;
        relacionado.VELM = titulo.VELM;
        relacionado.AnoVELM = titulo.AnoVELM;
        (m_unidade.tipo == TipoUnidade::Mina ? relacionado.IdMina : relacionado.IdAguaMineral) = idUnidade;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool excluiu = ExcluiItemRelacionado(m_chave, relacionado, &erro);
        // Restored before the result is looked at, so that an error message doesn't appear under
        // the wait cursor.
        QApplication::restoreOverrideCursor();
        if (!excluiu) {
            MostraErro(erro);
            return;
        }
    }
    passaTitulo(lstVELMsMina(), item, lstVELMsZEV());
    // Counted after the dependents are gone, so the figures reflect the store as that deletion
    // left it.
    AtualizaContadoresVELM();
    if (!m_perfil.marcaAoClicar)
        SetaTooBox(cmdRemover());
}

void TelaAgrupamento::cmdDetalhes_Click()
{
    const QListWidgetItem* item = selecionado(lstVELMsZEV());
    if (item == nullptr)
        return;
    std::optional<DetalhesVELM> detalhes;
    QSqlError erro;
    if (!LeDetalhesVELM(m_chave, item->text(), detalhes, &erro)) {
        MostraErro(erro);
        return;
    }
    // The read can succeed and still find no details for the number; no dialog is opened then.
    if (!detalhes)
        return;
    {
        // The inner block destroys the dialog as soon as exec returns, before the button and the
        // tab order are dealt with.
        DetalhesAgrupamento dialogo(*detalhes, m_perfil.nomeDetalhes, this);
        dialogo.exec();
    }
    // However the dialog closed: the button waits for the next click on a title, and the list comes first
    // in the screen's tab order.
    cmdDetalhes()->setEnabled(false);
    // A composite picker may pass its focus to an inner widget; the tab order must then name that
    // widget, the one which really takes the focus.
    QWidget* combo = cmbMina()->focusProxy() ? cmbMina()->focusProxy() : cmbMina();
    setTabOrder(lstVELMsZEV(), combo);
}

// ---- the save check, storing and deleting -----------------------------------------------------------

bool TelaAgrupamento::RegraEspecialFalha(const RegraCritica& regra) const
{
    // The special rule fails when no title is in the unit's list; rules with another number pass
    // here.
    return regra.especial == kListaVazia && lstVELMsMina()->count() == 0;
}

bool TelaAgrupamento::CriticaGravacao()
{
    // Mines are registered on their own screen: an empty choice says where, not only that a field is missing.
    if (cmbMina()->ListCount() == 0 && !m_perfil.semUnidades.isEmpty())
        return Aceita(Falha::Texto(m_perfil.semUnidades, vbInformation).pinta({QStringLiteral("cmbMina")}));
    // The rules given in the constructor run first. The check against the store follows only if
    // they pass, so by then a unit is chosen and its list has titles.
    return TelaCapitulo::CriticaGravacao() && criticaMunicipioSubstancia();
}

void TelaAgrupamento::destaca(QWidget* campo, int mensagem)
{
    // The message comes first and waits for the user; the field is then painted and given the
    // focus, so that it is ready when the message is gone.
    MsgBox(TextoMensagem(mensagem), vbCritical, windowTitle());
    PintaFundo(campo, CorErroCampo());
    campo->setFocus(Qt::OtherFocusReason);
}

bool TelaAgrupamento::criticaMunicipioSubstancia()
{
    CriticaAgrupamento critica;
    QSqlError erro;
    if (!CriticaMunicipioAgrupamento(m_chave, m_unidade, unidadeEscolhida().value_or(0), titulosDaUnidade(), critica,
                                     &erro)) {
        MostraErro(erro);
        // A check that couldn't be made counts as failed, and the grouping is not saved.
        return false;
    }
    // The two findings are independent: if both are missing, both messages appear, one after the
    // other, and either one stops the save.
    if (!critica.municipio)
        destaca(lstVELMsMina(), m_perfil.mensagemMunicipio);
    if (!critica.substancia)
        destaca(lstVELMsMina(), 182);
    return critica.municipio && critica.substancia;
}

bool TelaAgrupamento::gravaAgrupamento(bool novo)
{
    const std::optional<qint64> mina = unidadeEscolhida();
    if (!mina)
        return false;
    QSqlError erro;
    // Including and altering receive the same data: the unit and the whole list of titles as it
    // stands, not just the moves made since the last save.
    const bool gravou = novo ? IncluiAgrupamento(m_chave, m_unidade, *mina, titulosDaUnidade(), &erro)
                             : AlteraAgrupamento(m_chave, m_unidade, *mina, titulosDaUnidade(), &erro);
    if (!gravou) {
        RegistraErro(erro);
        return false;
    }
    // Remembered for AposGravar, which shows this unit; it is not set when storing failed.
    m_unidadeGravada = mina;
    return true;
}

bool TelaAgrupamento::IncluirRegistro()
{
    return gravaAgrupamento(true);
}

bool TelaAgrupamento::AlterarRegistro()
{
    return gravaAgrupamento(false);
}

void TelaAgrupamento::AposGravar(int)
{
    // The screen shows the grouping just stored, whose mine the save gave its main substance.
    if (m_unidadeGravada)
        m_unidadeAtual = std::exchange(m_unidadeGravada, std::nullopt);
    // Reads the groupings again, so that a new one has its row, which MontaTelaAgrupamento then
    // finds through m_unidadeAtual.
    MontaTela();
}

bool TelaAgrupamento::ConfirmaExclusao()
{
    // Reset for each question, so that an earlier answer can't carry over.
    // ConfirmaExclusaoDependentes gets its address, and ExcluirRegistro passes the value on, so
    // the confirmation has to come first.
    m_cascataExclusao = false;
    const std::optional<qint64> mina = unidadeEscolhida();
    // Passing no title asks about the dependents of the whole unit, where cmdRemover_Click asks
    // about one title. Dereferencing mina is sound because the return below tests it before
    // handing this function over.
    const auto dependentes = [&](bool& existem, QSqlError* erro) {
        return TemDependentesTitulo(m_chave, m_unidade, *mina, std::nullopt, existem, erro);
    };
    return mina && ConfirmaExclusaoDependentes(m_chave, m_perfil.tipoExclusaoAgrupamento, cmbMina()->Text(),
                                               windowTitle(), dependentes, this, &m_cascataExclusao);
}

bool TelaAgrupamento::ExcluirRegistro()
{
    const std::optional<qint64> mina = unidadeEscolhida();
    QSqlError erro;
    // The test of mina comes first, so the unit is never dereferenced when none is chosen.
    if (!mina || !ExcluiAgrupamento(m_chave, m_unidade, *mina, m_cascataExclusao, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void TelaAgrupamento::AposExcluir()
{
    // The main window's tree is refreshed after a deletion, if the screen has such a window;
    // without one there is nothing to update.
    if (JanelaPrincipal* principal = PrincipalDe(this))
        principal->AtualizaArvore();
}

bool TelaAgrupamento::PodePerguntarGravacao() const
{
    // Either a chosen unit or a single title in its list is enough; with neither, the form holds
    // nothing to save.
    return cmbMina()->ListIndex() != -1 || lstVELMsMina()->count() > 0;
}

void TelaAgrupamento::Form_Activate()
{
    ExibeDica(m_perfil.dica, this);
}

} // namespace zev
