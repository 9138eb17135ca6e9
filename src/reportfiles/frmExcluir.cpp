/*
 * Lets the user delete stored reports one after another from a list. The constructor defines the
 * grid's columns and then loads it, and the same load runs again after each deletion attempt, so
 * the list and the state of the delete button follow what is stored. Cancelling simply rejects the
 * dialog and undoes no deletion already made.
 */
#include "reportfiles/frmExcluir.h"

#include "controls/GradeLista.h"
#include "core/BancoDados.h"
#include "maintenance/ExclusaoRelatorio.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "reportfiles/AberturaRelatorio.h"

#include <QApplication>
#include <QPushButton>

namespace zev {

using namespace platform;

namespace {

const QString kTitulo = QStringLiteral("Excluir ZEV");

} // namespace

frmExcluir::frmExcluir(QWidget* parent) : QDialog(parent), m_layout(this)
{
    setObjectName(QStringLiteral("frmExcluir"));
    setWindowTitle(kTitulo);
    setModal(true);
    // Leaves a margin of 120 after the frames: 120 + 7920 = 8040 of 8160 across, and 3390 + 840 =
    // 4230 of 4350 down.
    setFixedSize(px(8160), px(4350));
    // clang-format off
    m_layout.cria({
        {QStringLiteral("fraAbrir"), TipoControle::Moldura, QStringLiteral("Selecionar o ZEV a ser excluído"),
         120, 60, 7920, 3285},
        {QStringLiteral("DgSelecao"), TipoControle::GradeLista, {}, 120, 270, 7680, 2895, 0, QStringLiteral("fraAbrir")},
        {QStringLiteral("fraBotoes"), TipoControle::Moldura, {}, 120, 3390, 7920, 840},
        {QStringLiteral("Command1"), TipoControle::Botao, QStringLiteral("&Excluir"), 5160, 270, 1215, 405, 0,
         QStringLiteral("fraBotoes")},
        {QStringLiteral("Command2"), TipoControle::Botao, QStringLiteral("&Cancelar"), 6540, 270, 1215, 405, 0,
         QStringLiteral("fraBotoes")},
    });
    // Must come before Form_Load, which fills the grid.
    DgSelecao()->defineColunas({
        {QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJ/CPF"), 2000},
        {QStringLiteral("Razão Social/Nome"), QStringLiteral("Razão Social/Nome"), 3000},
        {QStringLiteral("Ano Base"), QStringLiteral("Ano Base"), 900},
        {QStringLiteral("Zev Retificador"), QStringLiteral("Zev Retificador"), 1200},
    });
    // clang-format on
    connect(Command1(), &QPushButton::clicked, this, &frmExcluir::Command1_Click);
    connect(Command2(), &QPushButton::clicked, this, &QDialog::reject);
    Form_Load();
}

GradeLista* frmExcluir::DgSelecao() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("DgSelecao"));
}

QPushButton* frmExcluir::Command1() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("Command1"));
}

QPushButton* frmExcluir::Command2() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("Command2"));
}

// The order of the condition matters: the list is read first, and only then is it asked whether it
// is empty.
void frmExcluir::Form_Load()
{
    // A list that cannot be read stays empty, and Delete stays off.
    Command1()->setEnabled(AbreListaRelatorios(*DgSelecao(), true) && !DgSelecao()->vazia());
}

void frmExcluir::Command1_Click()
{
    // The button is off for an empty list, but this method is public and can be called without it.
    if (DgSelecao()->vazia())
        return;
    if (MsgBox(QStringLiteral("Deseja excluir o ZEV selecionado?"), vbQuestion + vbYesNo, kTitulo) != vbYes)
        return;
    // Keeps its own copy of the chosen report. The number and base year alone identify what is
    // deleted; the Zev Retificador column plays no part.
    const RelatorioArmazenado escolhido = RelatorioAtual(*DgSelecao());
    QSqlError erro;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool excluiu = ExcluiRelatorio({escolhido.cpfCnpj, escolhido.anoBase}, &erro);
    // Restored before the outcome is told, so that the message does not appear under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (excluiu)
        MsgBox(QStringLiteral("ZEV excluído com sucesso!"), vbInformation, kTitulo);
    else
        MsgBox(QStringLiteral("O ZEV não foi excluído.\n") + TextoErro(erro), vbCritical, kTitulo);
    // Runs after a failure as well. Once the last report is deleted, the list comes back empty and
    // the delete button goes off.
    Form_Load();
}

} // namespace zev
