/*
 * Runs the common part of a dialog that lists copies in a grid: choosing the folder, filtering
 * rows and counting marks. A change of drive moves the folder list, whose change updates the path
 * label and refills the grid through preenche. TotGer counts the rows shown and TotSel the marked
 * ones, while m_selecionando silences the handlers when the code itself changes the controls.
 * monta must run first, because the other methods look up controls that it creates.
 */
#include "reportfiles/TelaCopias.h"

#include "controls/GradeFlex.h"
#include "controls/ListaPastas.h"
#include "platform/Arquivos.h"
#include "platform/Mensagens.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTableView>

namespace zev {

using namespace platform;

TelaCopias::TelaCopias(QString pastaPrograma, QWidget* parent)
    : QDialog(parent), m_pastaPrograma(std::move(pastaPrograma)), m_layout(this)
{
    setModal(false);
    // Closing only hides the dialog; the object lives on and can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void TelaCopias::monta(const QList<ItemLayout>& itens)
{
    m_layout.cria(itens);
    Grid1()->setLinhasFixas(1);
    Grid1()->setColunasFixas(0);
    Grid1()->setColunaMarca(kColunaSelecao);
    QFont negrito = Label7()->font();
    negrito.setBold(true);
    Label7()->setFont(negrito);
    Label7()->setAlignment(Qt::AlignCenter);
    Label7()->setAutoFillBackground(true);
    PathCopia()->setWordWrap(true);
    // Without tracking, moves arrive only while a button is held; they go to the viewport, so the
    // filter sits there.
    Grid1()->visao()->setMouseTracking(true);
    if (auto* visao = qobject_cast<QTableView*>(Grid1()->visao()))
        visao->viewport()->installEventFilter(this);
    connect(Drive1(), &ListaUnidades::Change, this, &TelaCopias::Drive1_Change);
    connect(Dir1(), &ListaPastas::Change, this, &TelaCopias::Dir1_Change);
    connect(cmdCancelar(), &QPushButton::clicked, this, &QDialog::close);
    // filtra unticks this box itself, and the guard keeps that from being taken as the user
    // clearing all marks.
    connect(Todos(), &QCheckBox::toggled, this, [this](bool marca) {
        if (!m_selecionando && TotGer > 0)
            marcaTodas(marca);
    });
    // A layout may have fewer than four options. Choosing one also toggles the previous one off,
    // and only the one switched on filters.
    for (int n = 1; n <= 4; ++n)
        if (QRadioButton* opcao = Op(n))
            connect(opcao, &QRadioButton::toggled, this, [this, n](bool escolhida) {
                if (escolhida && !m_selecionando)
                    filtro(n);
            });

    const QString copias = QDir(m_pastaPrograma).filePath(QStringLiteral("Copia de Seguranca"));
    // Made once; a folder that cannot be made (a file of its name there, say) leaves the lists on the program folder.
    QString erro;
    const bool existe = CriaPasta(copias, &erro);
    if (!existe)
        MsgBox(erro + QStringLiteral("\nSelecione outra pasta."), vbCritical, windowTitle());
    const QString inicial = existe ? copias : m_pastaPrograma;
    {
        // The drive goes first because its handler moves the folder list to the drive's root; the
        // folder set next then stands. Under the guard the grid is not filled here.
        const QScopedValueRollback<bool> guarda(m_selecionando, true);
        Drive1()->setDrive(inicial);
        Dir1()->setPath(inicial);
    }
    PathCopia()->setText(Dir1()->path());
}

// Over the marks the pointer is an arrow pointing up while a row is current; elsewhere the usual pointer,
// or the hourglass while a run holds the screen.
bool TelaCopias::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* visao = qobject_cast<QTableView*>(Grid1()->visao());
    if (visao && objeto == visao->viewport() && evento->type() == QEvent::MouseMove) {
        // Off the cells the column is -1, which falls to the usual pointer.
        const int coluna = visao->indexAt(static_cast<QMouseEvent*>(evento)->position().toPoint()).column();
        if (coluna == kColunaSelecao && Grid1()->linhaAtual() >= 1)
            visao->viewport()->setCursor(Qt::UpArrowCursor);
        else
            visao->viewport()->setCursor(cmdCancelar()->isEnabled() ? Qt::ArrowCursor : Qt::WaitCursor);
    }
    return QDialog::eventFilter(objeto, evento);
}

// Tries the drive again for as long as the user answers Retry; any other answer returns to the
// program folder's drive.
void TelaCopias::Drive1_Change()
{
    const QString raiz = Drive1()->drive();
    while (!Dir1()->setPath(raiz))
        if (MsgBox(QStringLiteral("Favor inserir disco na unidade a:"), vbCritical + vbRetryCancel, windowTitle()) !=
            vbRetry) {
            Drive1()->setDrive(m_pastaPrograma);
            return;
        }
}

void TelaCopias::Dir1_Change()
{
    // The label is what pastaCopias reads, so it is set even under the guard and before preenche.
    PathCopia()->setText(Dir1()->path());
    if (m_selecionando)
        return;
    preenche();
}

QString TelaCopias::pastaCopias() const
{
    return PathCopia()->text();
}

// Row 0 is the fixed heading; a grid with nothing else gives an empty list.
QList<int> TelaCopias::linhasDados() const
{
    QList<int> linhas;
    for (int i = 1; i < Grid1()->linhas(); ++i)
        linhas << i;
    return linhas;
}

QList<int> TelaCopias::linhasMarcadas() const
{
    QList<int> linhas;
    // A marked row that the filter hides does not count.
    for (int i : linhasDados())
        if (Grid1()->marcada(i) && Grid1()->linhaVisivel(i))
            linhas << i;
    return linhas;
}

void TelaCopias::mostraContador()
{
    Label7()->setText(QStringLiteral("Selecionados = %1 / %2").arg(TotSel).arg(TotGer));
    Label7()->setStyleSheet(QStringLiteral("background-color: #0000ff; color: #ffffff;"));
}

void TelaCopias::mostraNadaSelecionado()
{
    Label7()->setText(QStringLiteral("Nada Selecionado"));
    Label7()->setStyleSheet(QStringLiteral("background-color: #ff0000; color: #ffffff;"));
}

// Shows the rows whose text in the column equals the value, or all for an empty value, and clears
// every mark, hidden rows included. If rows 3 and 5 of five match, row 3 becomes current and the
// label reads 0 / 2.
void TelaCopias::filtra(int coluna, const QString& valor)
{
    const QScopedValueRollback<bool> guarda(m_selecionando, true);
    Todos()->setChecked(false);
    TotSel = 0;
    TotGer = 0;
    int primeira = 0;
    for (int i : linhasDados()) {
        Grid1()->setMarcada(i, false);
        const bool mostra = valor.isEmpty() || Grid1()->texto(i, coluna) == valor;
        // Height 0 hides a row without removing it, so row numbers stay the same.
        Grid1()->setAlturaLinha(i, mostra ? 240 : 0);
        if (mostra) {
            ++TotGer;
            if (primeira == 0)
                primeira = i;
        }
    }
    // With no match this is 0, the heading, which eventFilter treats as no current row.
    Grid1()->setLinhaAtual(primeira);
    Label7()->setText(QStringLiteral("Selecionados = %1 / %2").arg(TotSel).arg(TotGer));
    Todos()->setEnabled(TotGer > 0);
}

void TelaCopias::desmarcaTodas()
{
    for (int i : linhasDados())
        Grid1()->setMarcada(i, false);
    TotSel = 0;
}

GradeFlex* TelaCopias::Grid1() const
{
    return m_layout.controle<GradeFlex>(QStringLiteral("Grid1"));
}

QLabel* TelaCopias::Label7() const
{
    return m_layout.controle<QLabel>(QStringLiteral("Label7"));
}

// Op(2) looks up "Op2".
QRadioButton* TelaCopias::Op(int numero) const
{
    return m_layout.controle<QRadioButton>(QStringLiteral("Op%1").arg(numero));
}

QCheckBox* TelaCopias::Todos() const
{
    return m_layout.controle<QCheckBox>(QStringLiteral("Todos"));
}

ListaUnidades* TelaCopias::Drive1() const
{
    return m_layout.controle<ListaUnidades>(QStringLiteral("Drive1"));
}

ListaPastas* TelaCopias::Dir1() const
{
    return m_layout.controle<ListaPastas>(QStringLiteral("Dir1"));
}

QLabel* TelaCopias::PathCopia() const
{
    return m_layout.controle<QLabel>(QStringLiteral("PathCopia"));
}

QPushButton* TelaCopias::cmdCancelar() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdCancelar"));
}

} // namespace zev
