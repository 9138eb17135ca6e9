/*
 * Shows a grid of texts through a QTableView whose model holds no data: it reads the cells,
 * widths, heights and alignments straight from the widget. The first fixed row becomes the view's
 * heading, so grid rows and view rows differ by one, and linhaDaVisao() and linhaDaGrade() convert
 * between them. Widths and heights are kept in twips and turned into pixels as they reach the
 * view. A change of shape goes through reconstroi() or the model's redimensiona(); a change of one
 * cell only signals that cell. While m_porCodigo is above zero a move of the current cell is the
 * program's; the user's own moves pass m_confere, when it is set, before LinhaEscolhida tells of
 * them.
 */
#include "controls/GradeFlex.h"

#include "controls/DelegadoGrade.h"
#include "controls/LargurasColunas.h"
#include "core/Numeros.h"
#include "platform/Twips.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace zev {

using platform::px;

namespace {

// The mark is the cell's own text. setMarcada() writes one of these two and marcada() compares the
// whole text with the first, so an empty cell or one with other text counts as unmarked.
const QString kMarcada = QStringLiteral("\u2611");
const QString kDesmarcada = QStringLiteral("\u2610");

} // namespace

// The rows below the first fixed row; the first fixed row is the view's heading.
class ModeloGradeFlex : public QAbstractTableModel {
public:
    explicit ModeloGradeFlex(GradeFlex* grade) : QAbstractTableModel(grade), m_grade(grade) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // Only the first fixed row leaves the view; further ones stay ordinary rows. A grid of 5
        // rows, 2 of them fixed, gives 4 view rows. The lower bound covers a grid with fixed rows
        // set but no rows, which would give -1.
        return parent.isValid() ? 0 : std::max(0, m_grade->linhas() - (m_grade->m_linhasFixas > 0 ? 1 : 0));
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_grade->colunas(); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const int linha = m_grade->linhaDaGrade(index.row());
        const int coluna = index.column();
        switch (role) {
        case Qt::DisplayRole:
            return m_grade->textoExibido(linha, coluna);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(m_grade->m_alinhamentos.value(coluna, Qt::AlignLeft) | Qt::AlignVCenter);
        case Qt::BackgroundRole: {
            // The cell's own colour wins, then the button colour of a fixed row or column, then
            // the grid's background. When none applies, the empty answer leaves the view to paint
            // its usual one.
            const QColor cor = m_grade->m_celulas[linha][coluna].fundo;
            if (cor.isValid())
                return cor;
            if (linha < m_grade->m_linhasFixas || coluna < m_grade->m_colunasFixas)
                return QApplication::palette().color(QPalette::Button);
            return m_grade->m_corFundo.isValid() ? QVariant(m_grade->m_corFundo) : QVariant();
        }
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // With no fixed row, row 0 is data and appears in the view, so the heading must not repeat
        // it.
        if (orientation != Qt::Horizontal || m_grade->m_linhasFixas == 0)
            return {};
        if (role == Qt::DisplayRole)
            return m_grade->texto(0, section);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(m_grade->m_alinhamentos.value(section, Qt::AlignLeft) | Qt::AlignVCenter);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void reinicia()
    {
        beginResetModel();
        endResetModel();
    }

    void linhaMudou(int linhaVisao)
    {
        // With a heading, grid row 0 arrives here as view row -1 and is passed over, so callers
        // need not test for it.
        if (linhaVisao >= 0 && linhaVisao < rowCount() && columnCount() > 0)
            Q_EMIT dataChanged(index(linhaVisao, 0), index(linhaVisao, columnCount() - 1));
    }

    void celulaMudou(int linhaVisao, int coluna)
    {
        if (linhaVisao >= 0 && linhaVisao < rowCount() && coluna >= 0 && coluna < columnCount())
            Q_EMIT dataChanged(index(linhaVisao, coluna), index(linhaVisao, coluna));
    }

    // The grid's rows become `linhas`, told to the view as rows added or removed at the end.
    void redimensiona(int linhas)
    {
        // Read before the cells are resized, as rowCount() counts them. Going from 2 to 5 rows
        // with one fixed, this is 1 and the new count 4, so view rows 1 to 3 are announced as
        // inserted.
        const int antes = rowCount();
        const int depois = std::max(0, linhas - (m_grade->m_linhasFixas > 0 ? 1 : 0));
        // Runs between the begin and end calls, as the model must change its count only there. New
        // rows get height -1, the view's default.
        const auto ajusta = [this, linhas] {
            m_grade->m_celulas.resize(linhas);
            for (auto& linha : m_grade->m_celulas)
                linha.resize(m_grade->colunas());
            m_grade->m_alturas.resize(linhas, -1);
        };
        if (depois > antes) {
            beginInsertRows({}, antes, depois - 1);
            ajusta();
            endInsertRows();
        } else if (depois < antes) {
            beginRemoveRows({}, depois, antes - 1);
            ajusta();
            endRemoveRows();
        } else {
            // The view's count can stay the same while the grid's changes: from 0 rows to 1 with a
            // fixed row, only the heading's row arrives.
            ajusta();
        }
    }

private:
    GradeFlex* m_grade;
};

GradeFlex::GradeFlex(QWidget* parent) : QWidget(parent)
{
    m_modelo = new ModeloGradeFlex(this);
    m_visao = new QTableView(this);
    m_visao->setItemDelegate(new DelegadoGrade(m_visao));
    m_visao->setModel(m_modelo);
    m_visao->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_visao->setSelectionMode(QAbstractItemView::SingleSelection);
    m_visao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_visao->setTabKeyNavigation(false);
    m_visao->setWordWrap(true);
    m_visao->verticalHeader()->hide();
    // The smallest sizes are lowered here and for the columns below, so that the headers do not
    // widen a narrow row or column beyond the size it was given.
    m_visao->verticalHeader()->setMinimumSectionSize(1);
    m_visao->horizontalHeader()->setHighlightSections(false);
    m_visao->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_visao->horizontalHeader()->setMinimumSectionSize(0);
    // Mouse events of a table go to its viewport, so the filter sits there. Tracking makes moves
    // arrive with no button down, which keeps the mouse's cell up to date.
    m_visao->viewport()->installEventFilter(this);
    m_visao->viewport()->setMouseTracking(true);
    m_ajuste = new LargurasColunas(m_visao);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_visao);
    setFocusProxy(m_visao);

    connect(m_visao, &QTableView::clicked, this, [this] {
        // A press whose move was refused (the user stayed on the entry shown) is no click.
        if (!std::exchange(m_recusada, false))
            Q_EMIT Click();
    });
    // Connected after setModel(), which is what gives the view this selection model.
    connect(m_visao->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& atual, const QModelIndex& anterior) { linhaMudou(atual, anterior); });
    connect(m_visao, &QTableView::doubleClicked, this, [this] { Q_EMIT DblClick(); });
    // The headings are the first fixed row: a double click there is the grid's, over that column.
    connect(m_visao->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int coluna) {
        // The event filter sees only the viewport, so a double click on the heading has to set the
        // mouse's cell itself.
        m_linhaMouse = 0;
        m_colunaMouse = coluna;
        Q_EMIT DblClick();
    });

    // Both calls reach the model, the view and m_ajuste, so they come after all three are made.
    setColunas(2);
    setLinhas(2);
}

GradeFlex::~GradeFlex()
{
    // The view outlives the cells it reads while QWidget's destructor closes the window.
    m_visao->setModel(nullptr);
}

// ---- shape ------------------------------------------------------------------------------------

void GradeFlex::setFormatString(const QString& formato)
{
    // "<Nome|^Sigla|>Valor" gives three columns, aligned left, centre and right, with the leading
    // sign taken off the heading. An empty format still gives one column, as splitting it yields
    // one empty part.
    const QStringList partes = formato.split(QLatin1Char('|'));
    setColunas(static_cast<int>(partes.size()));
    const QFontMetrics metricas = m_visao->horizontalHeader()->fontMetrics();
    for (int c = 0; c < partes.size(); ++c) {
        QString texto = partes[c];
        Qt::Alignment alinhamento = Qt::AlignLeft;
        if (texto.startsWith(QLatin1Char('^')))
            alinhamento = Qt::AlignHCenter;
        else if (texto.startsWith(QLatin1Char('>')))
            alinhamento = Qt::AlignRight;
        if (texto.startsWith(QLatin1Char('^')) || texto.startsWith(QLatin1Char('>')) ||
            texto.startsWith(QLatin1Char('<')))
            texto.remove(0, 1);
        m_alinhamentos[c] = alinhamento;
        // Written without a signal, as are the alignment and the width: reconstroi() below tells
        // the view once for the whole format.
        if (linhas() > 0)
            m_celulas[0][c].texto = texto;
        // The heading's width plus 8 pixels, kept in twips: a text 40 pixels wide asks for 48.
        m_larguras[c] = platform::twips(metricas.horizontalAdvance(texto) + 8);
    }
    reconstroi();
}

void GradeFlex::setLinhas(int linhas)
{
    // Counted up rather than set, since reconstroi() and others nest inside. Taking rows away can
    // move the current cell, and that must not pass for the user's choice.
    const QScopedValueRollback<int> porCodigo(m_porCodigo, m_porCodigo + 1);
    linhas = std::max(0, linhas);
    const int antes = this->linhas();
    if (linhas == antes)
        return;
    // Screens fill a grid a row at a time: only the rows added are laid out and measured.
    m_modelo->redimensiona(linhas);
    // The heading shows only while row 0 exists, as alturaLinha(0) is 0 without it. Going from or
    // to an empty grid therefore needs the full rebuild, which sets that again.
    if (antes == 0 || linhas == 0) {
        reconstroi();
        return;
    }
    // Rows taken away take the room their texts asked with them; what is left is measured again.
    if (linhas < antes) {
        m_ajuste->remede();
        return;
    }
    for (int l = antes; l < linhas; ++l)
        aplicaLinha(l);
}

int GradeFlex::linhas() const
{
    return static_cast<int>(m_celulas.size());
}

void GradeFlex::setColunas(int colunas)
{
    colunas = std::max(0, colunas);
    for (auto& linha : m_celulas)
        linha.resize(colunas);
    // Only new columns take these defaults; those kept hold their width and alignment. The length
    // of m_larguras is what colunas() answers, so cells, widths and alignments must all agree
    // before the rebuild.
    m_larguras.resize(colunas, 960);
    m_alinhamentos.resize(colunas, Qt::AlignLeft);
    reconstroi();
}

int GradeFlex::colunas() const
{
    return static_cast<int>(m_larguras.size());
}

void GradeFlex::setLinhasFixas(int linhas)
{
    m_linhasFixas = std::max(0, linhas);
    // Going between none and some shifts the numbering between grid and view, so the whole view is
    // laid out again.
    reconstroi();
}

void GradeFlex::setColunasFixas(int colunas)
{
    m_colunasFixas = std::max(0, colunas);
    // Fixed columns change only the background that data() answers and shift no index, so a
    // repaint is enough.
    m_visao->viewport()->update();
}

int GradeFlex::linhaDaVisao(int linha) const
{
    // Takes off one, however many rows are fixed: with 3 fixed, row 0 gives -1 (the heading) and
    // row 1 gives 0. Callers must check for the negative result.
    return m_linhasFixas > 0 ? linha - 1 : linha;
}

int GradeFlex::linhaDaGrade(int linhaVisao) const
{
    return m_linhasFixas > 0 ? linhaVisao + 1 : linhaVisao;
}

void GradeFlex::reconstroi()
{
    const QScopedValueRollback<int> porCodigo(m_porCodigo, m_porCodigo + 1);
    // The reset comes first so that the view has its present rows and columns before their sizes
    // are set. It also drops the current cell, which a caller that needs it must save and put
    // back.
    m_modelo->reinicia();
    QHeaderView* cabecalho = m_visao->horizontalHeader();
    cabecalho->setVisible(m_linhasFixas > 0 && alturaLinha(0) != 0);
    for (int c = 0; c < colunas(); ++c) {
        m_visao->setColumnHidden(c, m_larguras[c] == 0);
        m_ajuste->defineLargura(c, px(m_larguras[c]));
    }
    m_ajuste->remede();
    for (int l = 0; l < linhas(); ++l)
        aplicaLinha(l);
}

void GradeFlex::aplicaLinha(int linha)
{
    if (linha == 0 && m_linhasFixas > 0) {
        m_visao->horizontalHeader()->setVisible(m_alturas.value(0, -1) != 0);
        if (m_alturas.value(0, -1) > 0)
            m_visao->horizontalHeader()->setFixedHeight(px(m_alturas[0]));
        return;
    }
    const int v = linhaDaVisao(linha);
    if (v < 0 || v >= m_modelo->rowCount())
        return;
    // Three cases: 0 hides the row, a positive height is in twips, and -1 asks for the view's
    // default. A hidden row's size is left alone until it is shown.
    const int altura = m_alturas.value(linha, -1);
    m_visao->setRowHidden(v, altura == 0);
    if (altura > 0)
        m_visao->setRowHeight(v, px(altura));
    else if (altura < 0)
        m_visao->setRowHeight(v, m_visao->verticalHeader()->defaultSectionSize());
}

// ---- cells ------------------------------------------------------------------------------------

QString GradeFlex::texto(int linha, int coluna) const
{
    // A cell outside the grid reads as empty, so marcada() can pass its row on unchecked.
    if (linha < 0 || linha >= linhas() || coluna < 0 || coluna >= colunas())
        return {};
    return m_celulas[linha][coluna].texto;
}

void GradeFlex::setTexto(int linha, int coluna, const QString& texto)
{
    if (linha < 0 || linha >= linhas() || coluna < 0 || coluna >= colunas())
        return;
    // An unchanged text stops here, sparing the view a signal and a new layout.
    if (m_celulas[linha][coluna].texto == texto)
        return;
    m_celulas[linha][coluna].texto = texto;
    // The heading's row has no index in the model, so its change goes out as the header's.
    if (linha == 0 && m_linhasFixas > 0)
        Q_EMIT m_modelo->headerDataChanged(Qt::Horizontal, coluna, coluna);
    else
        m_modelo->celulaMudou(linhaDaVisao(linha), coluna);
}

void GradeFlex::limpa()
{
    // Clears texts only, the headings in row 0 among them. Rows, columns, colours, sizes and
    // alignments stay.
    for (auto& linha : m_celulas)
        for (auto& celula : linha)
            celula.texto.clear();
    reconstroi();
}

void GradeFlex::setLarguraColuna(int coluna, int twips)
{
    if (coluna < 0 || coluna >= colunas())
        return;
    // Width 0 means hidden, and a negative one counts as 0.
    m_larguras[coluna] = std::max(0, twips);
    // Read before the next line changes it; afterwards a column coming back into view could not be
    // told from one that was already shown.
    const bool estavaOculta = m_visao->isColumnHidden(coluna);
    m_visao->setColumnHidden(coluna, m_larguras[coluna] == 0);
    m_ajuste->defineLargura(coluna, px(m_larguras[coluna]));
    if (estavaOculta && m_larguras[coluna] > 0)
        m_ajuste->remede();
}

int GradeFlex::larguraColuna(int coluna) const
{
    return m_larguras.value(coluna, 0);
}

void GradeFlex::setAlturaLinha(int linha, int twips)
{
    if (linha < 0 || linha >= linhas())
        return;
    const bool estavaOculta = !linhaVisivel(linha);
    // Every negative height is stored as -1, the one value that stands for the default.
    m_alturas[linha] = twips < 0 ? -1 : twips;
    aplicaLinha(linha);
    // The texts a hidden row was given were not measured: shown again, it asks the room they need.
    if (estavaOculta && linhaVisivel(linha))
        m_modelo->linhaMudou(linhaDaVisao(linha));
}

int GradeFlex::alturaLinha(int linha) const
{
    if (linha < 0 || linha >= linhas())
        return 0;
    const int altura = m_alturas[linha];
    // A row at the default height answers that height in twips, not -1. Passing the answer back to
    // setAlturaLinha() would thus fix the row at it.
    return altura >= 0 ? altura : platform::twips(m_visao->verticalHeader()->defaultSectionSize());
}

void GradeFlex::setAlinhamentoColuna(int coluna, Qt::Alignment alinhamento)
{
    // Only the horizontal part is kept, since data() and headerData() add the vertical centring
    // themselves.
    if (coluna >= 0 && coluna < colunas())
        m_alinhamentos[coluna] = alinhamento & Qt::AlignHorizontal_Mask;
    m_visao->viewport()->update();
}

void GradeFlex::setCorFundoCelula(int linha, int coluna, const QColor& cor)
{
    if (linha < 0 || linha >= linhas() || coluna < 0 || coluna >= colunas())
        return;
    m_celulas[linha][coluna].fundo = cor;
    m_modelo->linhaMudou(linhaDaVisao(linha));
}

void GradeFlex::setCorFundo(const QColor& cor)
{
    m_corFundo = cor;
    m_visao->viewport()->update();
}

void GradeFlex::setColunaMarca(int coluna)
{
    // A negative number means no mark column, as marcada() and setMarcada() test.
    m_colunaMarca = coluna;
    if (coluna >= 0 && coluna < colunas())
        m_alinhamentos[coluna] = Qt::AlignHCenter;
    m_visao->viewport()->update();
}

QString GradeFlex::textoExibido(int linha, int coluna) const
{
    // The empty box is only shown, never stored: texto() still answers an empty text. Fixed rows
    // are left out, so a blank heading stays blank.
    if (coluna == m_colunaMarca && linha >= m_linhasFixas && texto(linha, coluna).isEmpty())
        return kDesmarcada;
    return texto(linha, coluna);
}

bool GradeFlex::marcada(int linha) const
{
    return m_colunaMarca >= 0 && texto(linha, m_colunaMarca) == kMarcada;
}

void GradeFlex::setMarcada(int linha, bool marcada)
{
    // The fixed rows are refused here, and setTexto() ignores a row past the end.
    if (m_colunaMarca >= 0 && linha >= m_linhasFixas)
        setTexto(linha, m_colunaMarca, marcada ? kMarcada : kDesmarcada);
}

// ---- current cell -----------------------------------------------------------------------------

int GradeFlex::linhaAtual() const
{
    const QModelIndex i = m_visao->currentIndex();
    // With no current cell this answers the first row under the heading if there is one, else 0.
    // The answer alone does not tell whether a row is really current.
    return i.isValid() ? linhaDaGrade(i.row()) : (m_linhasFixas > 0 && linhas() > 1 ? 1 : 0);
}

int GradeFlex::colunaAtual() const
{
    const QModelIndex i = m_visao->currentIndex();
    return i.isValid() ? i.column() : 0;
}

void GradeFlex::setLinhaAtual(int linha)
{
    // Keeps linhaMudou() quiet, so a move made by code neither asks m_confere nor emits
    // LinhaEscolhida.
    const QScopedValueRollback<int> porCodigo(m_porCodigo, m_porCodigo + 1);
    const int v = linhaDaVisao(linha);
    if (v < 0 || v >= m_modelo->rowCount())
        return;
    // The column stays as it was, or is 0 with no current cell. The heading's row was turned away
    // above, as it has no index to stand on.
    const QModelIndex destino = m_modelo->index(v, std::max(0, colunaAtual()));
    m_visao->selectionModel()->setCurrentIndex(destino,
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_visao->scrollTo(destino);
}

void GradeFlex::setColunaAtual(int coluna)
{
    const QScopedValueRollback<int> porCodigo(m_porCodigo, m_porCodigo + 1);
    const QModelIndex atual = m_visao->currentIndex();
    if (coluna < 0 || coluna >= colunas() || m_modelo->rowCount() == 0)
        return;
    m_visao->selectionModel()->setCurrentIndex(m_modelo->index(atual.isValid() ? atual.row() : 0, coluna),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void GradeFlex::linhaMudou(const QModelIndex& atual, const QModelIndex& anterior)
{
    // Moves by code, the loss of the current cell and steps sideways within a row are no choice of
    // a row.
    if (m_porCodigo > 0 || !atual.isValid() || (anterior.isValid() && anterior.row() == atual.row()))
        return;
    const int deixada = anterior.isValid() ? linhaDaGrade(anterior.row()) : -1;
    int linha = linhaDaGrade(atual.row());
    if (m_confere) {
        // While the dialog asks about the entry shown, the grid stands on it: a save reads that entry's row.
        if (anterior.isValid())
            setLinhaAtual(deixada);
        // The answer is the row to stand on, which may differ from the one asked for; no value
        // refuses the move. From row 2 to row 5 the grid steps back to 2 and asks about 5; on an
        // answer of 4 it goes to 4 and emits LinhaEscolhida(2).
        const std::optional<int> destino = m_confere(linha);
        // Tested against the row count after the call, which may have changed the rows. The
        // heading's row counts as a refusal too.
        if (!destino || linhaDaVisao(*destino) < 0 || linhaDaVisao(*destino) >= m_modelo->rowCount()) {
            // Noted only while a mouse button is down. A move refused from the keyboard has no
            // click to follow, and the flag would swallow a later one.
            m_recusada = m_pressionada;
            return;
        }
        linha = *destino;
        setLinhaAtual(linha);
    }
    // The signal carries the row left, or -1 if there was none; the chosen row is by now the
    // current one.
    Q_EMIT LinhaEscolhida(deixada);
}

bool GradeFlex::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_visao->viewport() && evento->type() == QEvent::MouseButtonPress) {
        m_pressionada = true;
        // Each press starts afresh, so a refusal whose click never came does not reach the next
        // one.
        m_recusada = false;
    } else if (objeto == m_visao->viewport() && evento->type() == QEvent::MouseMove && m_recusada &&
               (static_cast<QMouseEvent*>(evento)->buttons() & Qt::LeftButton)) {
        // The view would take the row under the pointer as it drags on from a refused press: the move goes nowhere.
        return true;
    } else if (objeto == m_visao->viewport() && evento->type() == QEvent::MouseButtonRelease) {
        // m_recusada stays set: the view emits clicked after this filter has run, and the handler
        // of that signal needs the flag to drop the click.
        m_pressionada = false;
        // The view selects the row pressed after asking for its move: a refused one leaves the entry's row selected.
        if (m_recusada)
            setLinhaAtual(linhaAtual());
    }
    if (objeto == m_visao->viewport() &&
        (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseMove ||
         evento->type() == QEvent::MouseButtonDblClick)) {
        // Worked out before the view handles the event, so handlers of its signals find the cell
        // already set. Both numbers are -1 where no cell lies under the pointer.
        const QModelIndex indice = m_visao->indexAt(static_cast<QMouseEvent*>(evento)->position().toPoint());
        m_linhaMouse = indice.isValid() ? linhaDaGrade(indice.row()) : -1;
        m_colunaMouse = indice.isValid() ? indice.column() : -1;
    }
    return QWidget::eventFilter(objeto, evento);
}

// ---- sorting and output -----------------------------------------------------------------------

void GradeFlex::ordena(int coluna)
{
    if (coluna < 0 || coluna >= colunas())
        return;
    // Texts "10", "abc" and "9" come out as 9, 10, abc, where plain text order would put "10"
    // before "9".
    ordena([this, coluna](int a, int b) {
        const QString& ta = m_celulas[a][coluna].texto;
        const QString& tb = m_celulas[b][coluna].texto;
        // Numbers come first, in numeric order; then the other texts in alphabetical order.
        const auto na = LeNumero(ta);
        const auto nb = LeNumero(tb);
        if (na && nb)
            return *na < *nb;
        if (na.has_value() != nb.has_value())
            return na.has_value();
        return QString::localeAwareCompare(ta, tb) < 0;
    });
}

void GradeFlex::ordena(const std::function<bool(int a, int b)>& antes)
{
    // The rebuild and the return to the current row are not the user's moves.
    const QScopedValueRollback<int> porCodigo(m_porCodigo, m_porCodigo + 1);
    if (linhas() <= m_linhasFixas)
        return;
    QVector<int> ordem;
    for (int l = m_linhasFixas; l < linhas(); ++l)
        ordem.append(l);
    // Sorts row numbers, not cells, because `antes` looks cells up by their present row: nothing
    // may move until the order is known. Being stable, it keeps equal rows in their earlier order,
    // so sorting by one column and then another groups by the second.
    std::stable_sort(ordem.begin(), ordem.end(), antes);
    // Copies, since writing rows back in place would overwrite some not yet read. With one fixed
    // row and the order 3, 1, 2, row 3 lands on row 1, whose old cells are still wanted for row 2.
    // Heights travel with their rows.
    QVector<QVector<Celula>> celulas;
    QVector<int> alturas;
    for (int l : std::as_const(ordem)) {
        celulas.append(m_celulas[l]);
        alturas.append(m_alturas[l]);
    }
    // Read before reconstroi(), which drops the current cell. It is the position that is kept: the
    // grid then stands on whatever row the sort brought there.
    const int atual = linhaAtual();
    for (int i = 0; i < ordem.size(); ++i) {
        m_celulas[m_linhasFixas + i] = celulas[i];
        m_alturas[m_linhasFixas + i] = alturas[i];
    }
    reconstroi();
    setLinhaAtual(atual);
}

TabelaImpressa GradeFlex::tabela() const
{
    TabelaImpressa tabela;
    QVector<int> visiveis;
    for (int c = 0; c < colunas(); ++c) {
        // Columns of width 0 are hidden and are not printed; `visiveis` keeps the numbers of the
        // others, so headings and cells stay in step.
        if (m_larguras[c] == 0)
            continue;
        visiveis.append(c);
        tabela.colunas.append(
            {m_linhasFixas > 0 ? texto(0, c).trimmed() : QString(), m_larguras[c], m_alinhamentos[c]});
    }
    // Starts at 1 when there is a heading, else at 0. With 3 fixed rows, rows 1 and 2 are printed
    // as ordinary lines.
    for (int l = std::min(m_linhasFixas, 1); l < linhas(); ++l) {
        if (!linhaVisivel(l))
            continue;
        QStringList textos;
        // Takes the text as shown, so an empty cell of the mark column prints its empty box.
        for (int c : visiveis)
            textos.append(textoExibido(l, c));
        tabela.linhas.append(textos);
    }
    return tabela;
}

QWidget* GradeFlex::visao() const
{
    return m_visao;
}

} // namespace zev
