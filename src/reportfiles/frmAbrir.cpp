/*
 * Shows a modal grid of the stored reports and opens the one the user chooses. The list is read
 * while the dialog is constructed; a click on a row then copies its rectifying text into the check
 * box, and the Open button or a double click starts the opening. The state of the box goes into
 * the shared g.gblnRetificador first, and into tb_Minerador once the report has opened. The dialog
 * is accepted before the opening is tried, so a failure is told with the dialog already closed.
 */
#include "reportfiles/frmAbrir.h"

#include "controls/GradeLista.h"
#include "controls/MarcasFalha.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

namespace zev {

using namespace platform;

frmAbrir::frmAbrir(JanelaPrincipal& janela, QWidget* parent) : QDialog(parent), m_janela(janela), m_layout(this)
{
    setObjectName(QStringLiteral("frmAbrir"));
    setWindowTitle(QStringLiteral("ZEV's existentes"));
    setModal(true);
    setFixedSize(px(8160), px(4710));
    // clang-format off
    m_layout.cria({
        {QStringLiteral("fraAbrir"), TipoControle::Moldura, QStringLiteral("Selecionar o ZEV a ser aberto"),
         120, 60, 7920, 3285},
        {QStringLiteral("DgSelecao"), TipoControle::GradeLista, {}, 120, 270, 7680, 2895, 0, QStringLiteral("fraAbrir")},
        {QStringLiteral("ChkZEVRetificador"), TipoControle::Marcacao, QStringLiteral("ZEV Retificador"),
         240, 3435, 2175, 255},
        {QStringLiteral("fraBotoes"), TipoControle::Moldura, {}, 120, 3750, 7920, 840},
        {QStringLiteral("Command1"), TipoControle::Botao, QStringLiteral("&Abrir"), 5160, 270, 1215, 405, 0,
         QStringLiteral("fraBotoes")},
        {QStringLiteral("Command2"), TipoControle::Botao, QStringLiteral("&Cancelar"), 6540, 270, 1215, 405, 0,
         QStringLiteral("fraBotoes")},
    });
    DgSelecao()->defineColunas({
        {QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJ/CPF"), 2000},
        {QStringLiteral("Razão Social/Nome"), QStringLiteral("Razão Social/Nome"), 3000},
        {QStringLiteral("Ano Base"), QStringLiteral("Ano-Base"), 900},
        {QStringLiteral("Zev Retificador"), QStringLiteral("Zev Retificador"), 1200},
    });
    // clang-format on
    connect(Command1(), &QPushButton::clicked, this, &frmAbrir::Command1_Click);
    connect(Command2(), &QPushButton::clicked, this, &QDialog::reject);
    connect(DgSelecao(), &GradeLista::CliqueGrade, this, &frmAbrir::CarregaZevRetificador);
    connect(DgSelecao(), &GradeLista::DuploCliqueGrade, this, &frmAbrir::DuploCliqueGrade);
    // Comes last, as it needs the controls made by cria and the columns defined above.
    Form_Load();
}

GradeLista* frmAbrir::DgSelecao() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("DgSelecao"));
}

QCheckBox* frmAbrir::ChkZEVRetificador() const
{
    return m_layout.controle<QCheckBox>(QStringLiteral("ChkZEVRetificador"));
}

QPushButton* frmAbrir::Command1() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("Command1"));
}

QPushButton* frmAbrir::Command2() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("Command2"));
}

void frmAbrir::Form_Load()
{
    // A list that cannot be read stays empty, and Open stays off.
    const bool vazia = !AbreListaRelatorios(*DgSelecao(), false) || DgSelecao()->vazia();
    Command1()->setEnabled(!vazia);
    // No click has happened yet, so the box is set here from the row the grid starts on.
    if (!vazia)
        CarregaZevRetificador();
}

void frmAbrir::CarregaZevRetificador()
{
    // With no current row the box keeps its state. Exactly "Sim" ticks it; any other text clears
    // it.
    if (DgSelecao()->temRegistroAtual())
        ChkZEVRetificador()->setChecked(DgSelecao()->campo(QStringLiteral("Zev Retificador")).toString() ==
                                        QLatin1String("Sim"));
}

void frmAbrir::Command1_Click()
{
    if (DgSelecao()->vazia())
        return;
    // VerRetificador reads this global and not the box, so the user's choice has to be stored
    // before the opening starts.
    g.gblnRetificador = ChkZEVRetificador()->isChecked();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (AbrirZevExistente())
        VerRetificador();
    QApplication::restoreOverrideCursor();
}

void frmAbrir::DuploCliqueGrade()
{
    // A double click does not go through the Open button, so the button being disabled does not
    // stop it; an empty list has to be caught here.
    if (!DgSelecao()->vazia())
        Command1_Click();
}

bool frmAbrir::AbrirZevExistente()
{
    // The choice is held in a local before the dialog closes, and the opening works from that
    // value, not from the grid.
    const RelatorioArmazenado escolhido = RelatorioAtual(*DgSelecao());
    accept();
    QSqlError erro;
    // The zev:: prefix picks the free function; without it the name would mean this very method,
    // which takes no arguments.
    if (zev::AbrirZevExistente(escolhido, m_janela, &erro))
        return true;
    MostraErroAbertura(erro);
    return false;
}

bool frmAbrir::VerRetificador()
{
    const ChaveRelatorio chave = g.chaveRelatorio();
    // A flag that is already set is not written again.
    const QString sql =
        g.gblnRetificador ? QStringLiteral("UPDATE tb_Minerador SET ZevRetificador = 1 WHERE MineradorCPF_CNPJ = ? AND "
                                           "AnoBaseZev = ? AND ZevRetificador = 0")
                          : QStringLiteral("UPDATE tb_Minerador SET ZevRetificador = 0 WHERE MineradorCPF_CNPJ = ? AND "
                                           "AnoBaseZev = ?");
    QSqlError erro;
    if (EmTransacao(&erro, [&](Execucao& ex) { return ex.executa(sql, {chave.declarante, chave.anoBase}); }))
        return true;
    // The report is already open at this point. A failed update is only told, and the report stays
    // open with its stored flag unchanged.
    MostraErroBanco(erro, QStringLiteral("ZEV"));
    return false;
}

} // namespace zev
