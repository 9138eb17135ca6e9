/*
 * Lists the stored reports with a mark per row and copies the marked ones, one after the other,
 * into the folder chosen in the lists. Clicks, the box, the options and a change of the stored
 * reports all alter the marks, and each path brings TotSel and the start button back in step with
 * them. IniciarCopia_Click hands the marked rows to a single GeracaoCopiaSeguranca and takes the
 * mark off each row as it succeeds. The list is read once and then kept until RelatoriosAlterados
 * clears m_preenchida.
 */
#include "reportfiles/frmAbrir2.h"

#include "controls/MostraJanela.h"
#include "core/AvisoRelatorios.h"

#include "controls/GradeFlex.h"
#include "controls/ListaPastas.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "reportfiles/CopiaSeguranca.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>
#include <QStyle>

namespace zev {

using namespace platform;

frmAbrir2::frmAbrir2(QString pastaPrograma, QWidget* parent) : TelaCopias(std::move(pastaPrograma), parent)
{
    setObjectName(QStringLiteral("frmAbrir2"));
    setWindowTitle(QStringLiteral("Gerar Cópia de Segurança"));
    setFixedSize(px(10500), px(4305));
    // Turns each creating lambda into the same std::function type, so that entries making
    // different widgets fit in one list.
    const auto fabrica = [](auto criador) { return std::function<QWidget*(QWidget*)>(criador); };
    // clang-format off
    monta({
        {QStringLiteral("Grid1"), TipoControle::GradeFlex, {}, 120, 120, 5895, 2775},
        {QStringLiteral("Label7"), TipoControle::Rotulo, {}, 120, 2910, 5895, 210},
        {QStringLiteral("Op1"), TipoControle::Opcao, QStringLiteral("Mostrar todos os Zev's"), 120, 3240, 2160, 255},
        {QStringLiteral("Op2"), TipoControle::Opcao, QStringLiteral("Mostrar apenas os Zev's de Pessoa Física"), 120,
         3620, 3495, 195},
        {QStringLiteral("Op3"), TipoControle::Opcao, QStringLiteral("Mostrar apenas os Zev's de Pessoa Jurídica"), 120,
         3960, 3645, 195},
        {QStringLiteral("Todos"), TipoControle::Marcacao, QStringLiteral("Selecionar todos os Zev's"), 3840, 3240, 2310,
         255},
        {QStringLiteral("Label5"), TipoControle::Rotulo, {}, 120, 3360, 5895, 375},
        {QStringLiteral("ProgressBar"), TipoControle::Outro, {}, 120, 3720, 5895, 375, 0, {},
         fabrica([](QWidget* p) {
             // The progress the copy reports is set as it comes, so it has to be on this 0 to 100
             // scale; QProgressBar ignores a value outside its range.
             auto* b = new QProgressBar(p);
             b->setRange(0, 100);
             b->setTextVisible(false);
             return b;
         })},
        {QStringLiteral("Drive1"), TipoControle::Outro, {}, 6360, 120, 3975, 315, 0, {},
         fabrica([](QWidget* p) { return new ListaUnidades(p); })},
        {QStringLiteral("Dir1"), TipoControle::Outro, {}, 6360, 600, 3975, 2565, 0, {},
         fabrica([](QWidget* p) { return new ListaPastas(p); })},
        {QStringLiteral("PathCopia"), TipoControle::Rotulo, QStringLiteral("Caminho da cópia"), 6360, 3240, 3975, 495},
        {QStringLiteral("IniciarCopia"), TipoControle::Botao, QStringLiteral("Iniciar Cópia"), 6360, 3840, 1935, 375},
        {QStringLiteral("cmdCancelar"), TipoControle::Botao, QStringLiteral("Cancelar"), 8400, 3840, 1935, 375},
    });
    // clang-format on
    QFont negrito = Label5()->font();
    negrito.setBold(true);
    Label5()->setFont(negrito);
    emAndamento(false);
    connect(Grid1(), &GradeFlex::Click, this, &frmAbrir2::Grid1_Click);
    connect(Grid1(), &GradeFlex::DblClick, this, [this] {
        // A double click on the mark column does not sort, since clicks there toggle the mark. A
        // negative column is left out as well.
        if (Grid1()->colunaMouse() >= 0 && Grid1()->colunaMouse() != kColunaSelecao)
            Grid1()->ordena(Grid1()->colunaMouse());
    });
    connect(IniciarCopia(), &QPushButton::clicked, this, &frmAbrir2::IniciarCopia_Click);
    connect(&AvisoRelatorios::instancia(), &AvisoRelatorios::RelatoriosAlterados, this,
            &frmAbrir2::RelatoriosAlterados);
    move(px(1230), px(1305));
    Op(1)->setChecked(true);
    // Returns at once if the list was already read earlier in the construction, as m_preenchida is
    // then set.
    preenche();
    IniciarCopia()->setEnabled(false);
    cmdCancelar()->setEnabled(true);
}

// Called from Mostra and not from the constructor, so a screen that is built directly shows no
// notice.
void frmAbrir2::Form_Activate()
{
    MsgBox(
        QStringLiteral("Antes de iniciar a geração da cópia de segurança, certifique-se \rque o caminho indicado tem "
                       "espaço suficiente para armazenar \ro(s) arquivo(s) selecionado(s)."),
        vbExclamation, QStringLiteral("Cópia de Segurança"));
}

frmAbrir2* frmAbrir2::Mostra(const QString& pastaPrograma, QWidget* parent)
{
    auto* tela = new frmAbrir2(pastaPrograma, parent);
    // The screen deletes itself when closed, so the pointer returned is good only until then.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // The notice shows over the screen as it opens, and takes the keys while it is up; the screen takes them once it
    // is answered, as nothing hands them back to it when the notice closes.
    tela->show();
    tela->Form_Activate();
    MostraAFrente(tela);
    return tela;
}

// Switches the lower left area between its two sets of controls. They overlap in the layout
// (Label5 runs from 3360 to 3735 and Op2 starts at 3620), so only one set may be visible at a
// time. The grid, the folder lists and Cancel are disabled during a run, so that the user cannot
// change the marks or the target under the loop.
void frmAbrir2::emAndamento(bool andamento)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Todos(), Op(1), Op(2), Op(3)})
        w->setVisible(!andamento);
    Label5()->setVisible(andamento);
    ProgressBar()->setVisible(andamento);
    for (QWidget* w : std::initializer_list<QWidget*>{Grid1(), Drive1(), Dir1(), cmdCancelar()})
        w->setEnabled(!andamento);
    // The end of a run does not turn the button on again: that depends on the marks, so it is left
    // to the callers.
    if (andamento)
        IniciarCopia()->setEnabled(false);
}

// The report list is read when the screen opens and when the stored reports change: the folder lists change only the
// target.
void frmAbrir2::preenche()
{
    if (m_preenchida)
        return;
    // Set before the read, so a read that fails is not repeated until RelatoriosAlterados clears
    // the flag.
    m_preenchida = true;
    GradeFlex* grade = Grid1();
    // Cut down to the heading first: the early returns below then leave no old rows behind.
    grade->setLinhas(1);
    grade->setFormatString(QStringLiteral(
        "Seq|T|^Seleção |<CPF/CNPJ                |<Nome/Razão Social                          |<Ano-Base"));
    // Columns 0 and 1 have no width but still hold text; the filter by kind reads kColunaTipo,
    // which the user never sees.
    grade->setLarguraColuna(0, 0);
    grade->setLarguraColuna(kColunaTipo, 0);
    // The name column gives way so that the base year is seen whole beside it, scroll bar included.
    int outras = 0;
    for (int coluna = 0; coluna <= kColunaAnoBase; ++coluna)
        if (coluna != kColunaNome)
            outras += grade->larguraColuna(coluna);
    const int bordas = twips(style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                             2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2);
    // 5895 is the width given to Grid1 in the layout, and the two have to change together. If the
    // other columns took 2400 and the borders 300, the name column would get at most 5895 - 2400 -
    // 300 = 3195; a narrower one is left as it is.
    grade->setLarguraColuna(kColunaNome, std::min(grade->larguraColuna(kColunaNome), 5895 - outras - bordas));
    // Writes the heading again without the trailing blanks it has in the format string.
    grade->setTexto(0, kColunaNome, QStringLiteral("Nome/Razão Social"));
    QSqlError erro;
    const auto relatorios = RelatoriosGuardados(&erro);
    if (!relatorios) {
        MsgBox(TextoErro(erro), vbCritical, windowTitle());
        return;
    }
    if (relatorios->isEmpty()) {
        // Whatever an earlier filter counted, nothing is listed.
        TotSel = 0;
        TotGer = 0;
        mostraNadaSelecionado();
        Todos()->setEnabled(false);
        return;
    }
    grade->setLinhas(1 + static_cast<int>(relatorios->size()));
    for (qsizetype i = 0; i < relatorios->size(); ++i) {
        // Row 0 is the heading, so report 0 goes on row 1.
        const int linha = static_cast<int>(i) + 1;
        const RelatorioGuardado& r = (*relatorios)[i];
        grade->setTexto(linha, 0, QStringLiteral("1"));
        grade->setTexto(linha, kColunaTipo, TipoDeclarante(r.declarante));
        grade->setMarcada(linha, false);
        grade->setTexto(linha, kColunaDeclarante, r.declarante);
        grade->setTexto(linha, kColunaNome, r.nome);
        grade->setTexto(linha, kColunaAnoBase, r.anoBase);
    }
    TotSel = 0;
    TotGer = static_cast<int>(relatorios->size());
    grade->setLinhaAtual(1);
    mostraContador();
}

void frmAbrir2::RelatoriosAlterados()
{
    // The marks are remembered by declarant and base year, as row numbers do not survive a new
    // read: a report marked on row 4 is found again on row 5 when a new one comes in above it.
    QSet<QString> marcados;
    for (int linha : linhasMarcadas())
        marcados << Grid1()->texto(linha, kColunaDeclarante) + u'|' + Grid1()->texto(linha, kColunaAnoBase);
    // Without this preenche would return at once and the old list would stay.
    m_preenchida = false;
    preenche();
    // The filter unmarks every row, so it has to run before the marks are put back.
    filtra(kColunaTipo, strFiltroTipo);
    // A mark comes back only on a row the filter shows, so no report is copied without the user
    // seeing it marked.
    for (int linha : linhasDados())
        Grid1()->setMarcada(linha, Grid1()->linhaVisivel(linha) &&
                                       marcados.contains(Grid1()->texto(linha, kColunaDeclarante) + u'|' +
                                                         Grid1()->texto(linha, kColunaAnoBase)));
    // Counted from the grid, as a marked report that is no longer stored has no row to come back
    // to.
    TotSel = static_cast<int>(linhasMarcadas().size());
    // As the screen opens: nothing listed, nothing selected.
    if (TotGer > 0)
        mostraContador();
    else
        mostraNadaSelecionado();
    IniciarCopia()->setEnabled(TotSel > 0);
}

void frmAbrir2::Grid1_Click()
{
    const int atual = Grid1()->linhaAtual();
    // Only a click in the mark column toggles, and row 0, the heading, is left out.
    if (Grid1()->colunaMouse() == kColunaSelecao && atual >= 1) {
        const bool marca = !Grid1()->marcada(atual);
        Grid1()->setMarcada(atual, marca);
        // Moved by one and not recounted, so it relies on TotSel being exact before the click: 3
        // becomes 4 on marking and 3 again on the next click.
        TotSel += marca ? 1 : -1;
    }
    if (TotGer > 0)
        mostraContador();
    IniciarCopia()->setEnabled(TotSel >= 1);
    cmdCancelar()->setEnabled(true);
}

void frmAbrir2::marcaTodas(bool marca)
{
    const QScopedValueRollback<bool> guarda(m_selecionando, true);
    // Hidden rows are set to unmarked even when marking, so the box acts on the rows shown and
    // leaves no mark out of sight.
    for (int i : linhasDados())
        Grid1()->setMarcada(i, marca && Grid1()->linhaVisivel(i));
    TotSel = static_cast<int>(linhasMarcadas().size());
    mostraContador();
    IniciarCopia()->setEnabled(TotSel > 0);
    cmdCancelar()->setEnabled(true);
}

void frmAbrir2::filtro(int opcao)
{
    // Indexed directly by the option number, which must be 0 to 3: 1 gives the empty text that
    // shows all, 2 gives "F" and 3 gives "J". Entry 0 only fills the place.
    static const QString tipos[] = {QString(), QString(), QStringLiteral("F"), QStringLiteral("J")};
    strFiltroTipo = tipos[opcao];
    filtra(kColunaTipo, strFiltroTipo);
    // The filter has just unmarked every row, so there is nothing to copy.
    IniciarCopia()->setEnabled(false);
}

void frmAbrir2::IniciarCopia_Click()
{
    // A copy holds what is stored: a report opened meanwhile in the main window is closed first, its screens saving
    // or leaving what they hold. A marked report that what was saved there took from the list (its id corrected)
    // leaves the list to be marked again: the copy never goes on without it.
    const qsizetype marcados = linhasMarcadas().size();
    // The conditions are tried in order and the first that fails ends the start. fechaRelatorio is
    // tested before it is called, because calling an empty std::function throws. With 3 rows
    // marked before the closing and 2 after it, nothing is copied.
    if (!g.gstrMineradorCPF_CNPJ.isEmpty() &&
        (MsgBox(QStringLiteral("Será necessário fechar o formulário corrente para proceder a rotina de Cópia de "
                               "Segurança. Confirma esta operação?"),
                vbQuestion + vbYesNo, windowTitle()) != vbYes ||
         !fechaRelatorio || !fechaRelatorio() || !g.gstrMineradorCPF_CNPJ.isEmpty() ||
         linhasMarcadas().size() != marcados))
        return;
    // Starts as true and is cleared by the first failure, so it stays true only when every marked
    // report was copied.
    blnCopiou = true;
    GeracaoCopiaSeguranca geracao(pastaPrograma(), pastaCopias());
    geracao.confirmaSubstituicao = [this](const QString& arquivo) {
        return MsgBox(QStringLiteral("O arquivo %1 já existe. Deseja substituí-lo?").arg(arquivo), vbQuestion + vbYesNo,
                      windowTitle()) == vbYes;
    };
    geracao.aoProgredir = [this](int progresso, const QString& etapa) {
        Label5()->setText(etapa);
        ProgressBar()->setValue(progresso);
        // The copies run inside the click handler, with no return to the event loop between steps;
        // repaint draws at once where a queued update would wait.
        Label5()->repaint();
        ProgressBar()->repaint();
    };
    // Told together once the run ends: the user is not kept answering one box per report.
    QStringList falhas;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Runs when the block ends, also after the break, so the controls and the cursor are back
        // before the closing messages show.
        const auto restaura = qScopeGuard([this] {
            emAndamento(false);
            Todos()->setChecked(false);
            QApplication::restoreOverrideCursor();
        });
        emAndamento(true);
        // linhasMarcadas returns a list of its own, so taking marks off inside the loop does not
        // disturb the walk.
        for (int linha : linhasMarcadas()) {
            const ChaveRelatorio chave{Grid1()->texto(linha, kColunaDeclarante), Grid1()->texto(linha, kColunaAnoBase)};
            if (!geracao.gera(chave, linha, relogio())) {
                blnCopiou = false;
                // A failure that concerns this report alone keeps its reason and goes on: if the
                // second of three fails so, the third is still tried.
                falhas << geracao.mensagem();
                // A folder that cannot take this copy takes no other: the run ends.
                if (!geracao.soDoRelatorio())
                    break;
                continue;
            }
            Grid1()->setMarcada(linha, false);
            --TotSel;
            mostraContador();
        }
    }
    IniciarCopia()->setEnabled(false);
    cmdCancelar()->setEnabled(true);
    // The reasons come first, in one box with a blank line between them, and the overall outcome
    // follows.
    if (!falhas.isEmpty())
        MsgBox(falhas.join(QStringLiteral("\n\n")), vbCritical, windowTitle());
    if (blnCopiou)
        MsgBox(QStringLiteral("Cópia de Segurança gerada com sucesso."), vbInformation, windowTitle());
    else
        MsgBox(QStringLiteral("Não foi possível gerar a Cópia de Segurança."), vbCritical, windowTitle());
}

QPushButton* frmAbrir2::IniciarCopia() const
{
    return layout().controle<QPushButton>(QStringLiteral("IniciarCopia"));
}

QLabel* frmAbrir2::Label5() const
{
    return layout().controle<QLabel>(QStringLiteral("Label5"));
}

QProgressBar* frmAbrir2::ProgressBar() const
{
    return layout().controle<QProgressBar>(QStringLiteral("ProgressBar"));
}

} // namespace zev
