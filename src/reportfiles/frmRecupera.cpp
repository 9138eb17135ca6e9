/*
 * Lists the backup copies found in the chosen folder as grid rows, lets the user mark at most one
 * per declarant, and hands the marked ones to Recuperacao. The grid itself is the store:
 * preencheGrade writes each copy into a row and copiaDaLinha reads it back, so sorting needs no
 * separate index. TotGer and TotSel hold the number of rows and of marked rows, and the buttons
 * follow them. m_selecionando is raised while code, not the user, changes marks or the current
 * row. During a restore, emAndamento swaps the options for the progress controls and progride
 * draws them.
 */
#include "reportfiles/frmRecupera.h"

#include "controls/GradeFlex.h"
#include "controls/ListaPastas.h"
#include "core/EstadoGlobal.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "platform/Volumes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTableView>

namespace zev {

using namespace platform;

namespace {

const QString kTitulo = QStringLiteral("Recuperar Cópia de Segurança");
// The fixed start of the fourth option's caption. mostradaPeloFiltro cuts off exactly this length
// to get the declarant back, so every caption of Op4 has to begin with it.
const QString kTextoOp4 = QStringLiteral("Mostrar apenas os Zev's referentes à ");

} // namespace

// The order matters: monta creates the controls that the lines after it look up, and preenche
// comes last because it uses the grid, the options and the start button.
frmRecupera::frmRecupera(QString pastaPrograma, QWidget* parent) : TelaCopias(std::move(pastaPrograma), parent)
{
    setObjectName(QStringLiteral("frmRecupera"));
    setWindowTitle(kTitulo);
    setFixedSize(px(10170), px(4860));
    // Gives each lambda the one std::function type that the control list takes, whatever widget it
    // creates.
    const auto fabrica = [](auto criador) { return std::function<QWidget*(QWidget*)>(criador); };
    const auto barra = fabrica([](QWidget* p) {
        auto* b = new QProgressBar(p);
        // The range is a percentage, because progride sets values from 0 to 100.
        b->setRange(0, 100);
        b->setTextVisible(false);
        return b;
    });
    // clang-format off
    monta({
        {QStringLiteral("Grid1"), TipoControle::GradeFlex, {}, 120, 120, 5655, 2775},
        {QStringLiteral("Label7"), TipoControle::Rotulo, {}, 120, 2910, 5655, 210},
        {QStringLiteral("Op1"), TipoControle::Opcao, QStringLiteral("Mostrar todos os Zev's"), 135, 3240, 2160, 255},
        {QStringLiteral("Todos"), TipoControle::Marcacao, QStringLiteral("Selecionar todos os Zev's"), 3600, 3240, 2310,
         255},
        {QStringLiteral("Op2"), TipoControle::Opcao, QStringLiteral("Mostrar apenas os Zev's de Pessoa Física"), 120,
         3585, 3480, 195},
        {QStringLiteral("Op3"), TipoControle::Opcao, QStringLiteral("Mostrar apenas os Zev's de Pessoa Jurídica"), 120,
         3915, 3960, 195},
        {QStringLiteral("Op4"), TipoControle::Opcao, {}, 135, 4230, 5520, 195},
        {QStringLiteral("Labelc"), TipoControle::Rotulo, {}, 120, 3240, 5655, 375},
        {QStringLiteral("ProgressBarc"), TipoControle::Outro, {}, 120, 3615, 5655, 300, 0, {}, barra},
        {QStringLiteral("Labelb"), TipoControle::Rotulo, {}, 120, 4050, 5655, 375},
        {QStringLiteral("ProgressBarb"), TipoControle::Outro, {}, 120, 4410, 5655, 300, 0, {}, barra},
        {QStringLiteral("Drive1"), TipoControle::Outro, {}, 6000, 120, 3975, 315, 0, {},
         fabrica([](QWidget* p) { return new ListaUnidades(p); })},
        {QStringLiteral("Dir1"), TipoControle::Outro, {}, 6000, 600, 3975, 2790, 0, {},
         fabrica([](QWidget* p) { return new ListaPastas(p); })},
        {QStringLiteral("PathCopia"), TipoControle::Rotulo, QStringLiteral("Caminho da cópia"), 6000, 3600, 3975, 495},
        {QStringLiteral("Label1"), TipoControle::Rotulo, {}, 6000, 4095, 3975, 210},
        {QStringLiteral("IniciarRecuperacao"), TipoControle::Botao, QStringLiteral("Iniciar Recuperação"), 6000, 4320,
         1935, 375},
        {QStringLiteral("cmdCancelar"), TipoControle::Botao, QStringLiteral("Cancelar"), 8040, 4320, 1935, 375},
    });
    // clang-format on
    for (QLabel* rotulo : {Labelc(), Labelb()}) {
        QFont negrito = rotulo->font();
        negrito.setBold(true);
        rotulo->setFont(negrito);
    }
    emAndamento(false);
    connect(Grid1(), &GradeFlex::Click, this, &frmRecupera::Grid1_Click);
    connect(Grid1(), &GradeFlex::DblClick, this, &frmRecupera::Grid1_DblClick);
    connect(IniciarRecuperacao(), &QPushButton::clicked, this, &frmRecupera::IniciarRecuperacao_Click);
    // The keyboard can change the current row without a click, so the caption of Op4 also follows
    // the view's selection model.
    if (auto* visao = qobject_cast<QTableView*>(Grid1()->visao()))
        connect(visao->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { acompanhaLinha(); });
    move(px(1230), px(1305));
    preenche();
}

QString frmRecupera::TextoOp4(const QString& declarante)
{
    return kTextoOp4 + declarante;
}

// The progress labels and bars lie in the same area as the options (Labelc and Op1 both start at
// 3240), so exactly one of the two groups is visible at a time.
void frmRecupera::emAndamento(bool andamento)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Todos(), Op(1), Op(2), Op(3), Op(4)})
        w->setVisible(!andamento);
    for (QWidget* w : std::initializer_list<QWidget*>{Labelc(), ProgressBarc(), Labelb(), ProgressBarb()})
        w->setVisible(andamento);
    for (QWidget* w : std::initializer_list<QWidget*>{Grid1(), Drive1(), Dir1(), cmdCancelar()})
        w->setEnabled(!andamento);
    // Only the start of a run touches this button. At the end it stays disabled, and the caller
    // decides: aposMarcar enables it again when copies are still marked.
    if (andamento)
        IniciarRecuperacao()->setEnabled(false);
}

void frmRecupera::preenche()
{
    // The guard inside preencheGrade has ended when it returns, so the call after it is free to
    // replace a caption left from the former folder.
    preencheGrade();
    // The fourth option names the declarant of the first row.
    acompanhaLinha();
}

void frmRecupera::preencheGrade()
{
    // Changing the options and the current row sends signals. While the flag is up, acompanhaLinha
    // keeps a caption that already names a declarant. The rollback restores the former value, so
    // nested guards do not end an outer one early.
    const QScopedValueRollback<bool> guarda(m_selecionando, true);
    Op(1)->setChecked(true);
    Todos()->setChecked(false);
    GradeFlex* grade = Grid1();
    // Drops the rows of the former folder and keeps row 0, the header; copies begin at row 1.
    grade->setLinhas(1);
    // One field per column, counted from 0 and in the order of the kColuna constants: "Data" is
    // field 4, "Ano-Base" field 7.
    grade->setFormatString(
        QStringLiteral("Seq|T|^Seleção |<CPF/CNPJ                       |Data             |Hora      "
                       "|Arquivo              |^Ano-Base  "));
    // Width 0 hides these columns but their texts stay in use: the type drives the filter, and the
    // file name is needed for the restore.
    for (int coluna : {0, kColunaTipo, kColunaArquivo})
        grade->setLarguraColuna(coluna, 0);
    const QStringList nomes =
        NomesDe(PerguntaConteudo(pastaCopias()), TipoEntrada::Arquivo, {QStringLiteral("*.bak")}, false);
    QList<CopiaListada> copias;
    // A name that LeNomeCopia cannot read gives no row, so the list may be shorter than the number
    // of .bak files. The year passed along is the configured one, or 2008 when none is set.
    for (const QString& nome : nomes)
        if (const auto c = LeNomeCopia(nome, g.gstrAnoBaseConfiguracao.isEmpty() ? QStringLiteral("2008")
                                                                                 : g.gstrAnoBaseConfiguracao))
            copias << *c;
    // Three copies give four rows: the header, then copies 0, 1 and 2 in rows 1, 2 and 3.
    grade->setLinhas(1 + static_cast<int>(copias.size()));
    for (qsizetype i = 0; i < copias.size(); ++i) {
        const int linha = static_cast<int>(i) + 1;
        const CopiaListada& c = copias[i];
        grade->setTexto(linha, 0, QStringLiteral("1"));
        grade->setTexto(linha, kColunaTipo, c.tipo);
        grade->setMarcada(linha, false);
        grade->setTexto(linha, kColunaDeclarante, c.declarante);
        grade->setTexto(linha, kColunaData, c.data);
        // The trailing spaces here and in the base year are only for display; copiaDaLinha trims
        // both columns when it reads a row back.
        grade->setTexto(linha, kColunaHora, c.hora + QStringLiteral("   "));
        grade->setTexto(linha, kColunaArquivo, c.arquivo);
        grade->setTexto(linha, kColunaAnoBase, c.anoBase + QStringLiteral("  "));
    }
    TotSel = 0;
    TotGer = static_cast<int>(copias.size());
    // Row 0 as the current row means there is no copy to point at; acompanhaLinha then shows the
    // placeholder caption.
    grade->setLinhaAtual(TotGer > 0 ? 1 : 0);
    if (TotGer > 0)
        mostraContador();
    else
        mostraNadaSelecionado();
    for (QWidget* w : std::initializer_list<QWidget*>{Todos(), Op(1), Op(2), Op(3), Op(4)})
        w->setEnabled(TotGer > 0);
    // A fresh list has no marks, so there is nothing to start yet.
    IniciarRecuperacao()->setEnabled(false);
}

// The caption of the fourth option names the declarant of the current row.
void frmRecupera::acompanhaLinha()
{
    // While m_selecionando is up the caption stays, because mostradaPeloFiltro reads the declarant
    // from it and a change halfway through a loop would change the filter. The placeholder
    // "CPF/CNPJ" is the exception and is replaced even then.
    const int linha = Grid1()->linhaAtual();
    if (TotGer == 0 || linha < 1)
        Op(4)->setText(kTextoOp4 + QStringLiteral("CPF/CNPJ"));
    else if (!m_selecionando || Op(4)->text() == kTextoOp4 + QStringLiteral("CPF/CNPJ"))
        Op(4)->setText(kTextoOp4 + Grid1()->texto(linha, kColunaDeclarante));
}

// Toggles the mark only for a click in the selection column of a data row; a click elsewhere just
// refreshes the caption and the buttons.
void frmRecupera::Grid1_Click()
{
    GradeFlex* grade = Grid1();
    const int atual = grade->linhaAtual();
    if (grade->colunaMouse() == kColunaSelecao && atual >= 1 && TotGer > 0) {
        // At most one copy of a declarant is marked.
        const QString declarante = grade->texto(atual, kColunaDeclarante);
        // Other marks of the same declarant go first and TotSel follows each change. With row 2
        // marked and row 5 of the same declarant clicked, TotSel goes from 1 to 0 and back to 1.
        for (int i : linhasDados())
            if (i != atual && grade->marcada(i) && grade->texto(i, kColunaDeclarante) == declarante) {
                grade->setMarcada(i, false);
                --TotSel;
            }
        const bool marca = !grade->marcada(atual);
        grade->setMarcada(atual, marca);
        TotSel += marca ? 1 : -1;
    }
    acompanhaLinha();
    aposMarcar();
}

// Derives the counter, the start button and the box from TotSel and TotGer, so both counts must be
// up to date before the call.
void frmRecupera::aposMarcar()
{
    mostraContador();
    IniciarRecuperacao()->setEnabled(TotSel > 0);
    // The box follows the counts; a change runs marking or clearing all.
    if (TotSel == 0 && Todos()->isChecked())
        Todos()->setChecked(false);
    // The test for zero keeps an empty list, where both counts are 0, from counting as fully
    // marked.
    if (TotSel == TotGer && TotGer != 0)
        Todos()->setChecked(true);
    if (TotSel > 0 && TotSel < TotGer)
        Todos()->setChecked(false);
    cmdCancelar()->setEnabled(true);
}

// A double click sorts by the column under the mouse. The selection column is left out, since
// clicks there set marks, and a negative column is no column at all.
void frmRecupera::Grid1_DblClick()
{
    const int coluna = Grid1()->colunaMouse();
    if (coluna < 0 || coluna == kColunaSelecao)
        return;
    // Sorting can move the current row; with the flag up, the caption of Op4 keeps its declarant.
    const QScopedValueRollback<bool> guarda(m_selecionando, true);
    // The dates are read as dates, with their times: the newest copy first.
    if (coluna == kColunaData)
        Grid1()->ordena([this](int a, int b) { return MaisRecente(copiaDaLinha(a), copiaDaLinha(b)); });
    else
        Grid1()->ordena(coluna);
}

// Tells whether a row belongs to the option now checked. With none of options 2 to 4 checked every
// row does.
bool frmRecupera::mostradaPeloFiltro(int linha) const
{
    const QString tipo = Grid1()->texto(linha, kColunaTipo);
    if (Op(2)->isChecked())
        return tipo == QLatin1String("F");
    if (Op(3)->isChecked())
        return tipo == QLatin1String("J");
    // The wanted declarant is whatever follows kTextoOp4 in the caption, compared with the
    // untouched text of the row.
    if (Op(4)->isChecked())
        return Op(4)->text().mid(kTextoOp4.size()).trimmed() == Grid1()->texto(linha, kColunaDeclarante);
    return true;
}

// Works in passes: rows outside the filter are hidden by height 0 and lose their mark, then, when
// marking, only the newest copy of each declarant stays marked and the unmarked rows are hidden
// too.
void frmRecupera::marcaTodas(bool marca)
{
    GradeFlex* grade = Grid1();
    {
        // The guard lives in this inner block so that it has ended before the last call, which
        // lets the caption follow the new current row.
        const QScopedValueRollback<bool> guarda(m_selecionando, true);
        const int lembrada = grade->linhaAtual();
        for (int i : linhasDados()) {
            const bool mostra = mostradaPeloFiltro(i);
            grade->setAlturaLinha(i, mostra ? 240 : 0);
            grade->setMarcada(i, mostra && marca);
        }
        int atual = lembrada;
        if (marca) {
            // One copy per declarant: the latest by its date and time (the one higher in the list on a tie).
            QHash<QString, int> mantida;
            // mantida maps a declarant to the row kept so far. If rows 1, 3 and 4 share a
            // declarant and a day, with times 10:00, 11:00 and 11:00, row 3 replaces row 1, and
            // row 4, not being newer, loses its mark.
            for (int i : linhasDados()) {
                if (!grade->marcada(i))
                    continue;
                const QString declarante = grade->texto(i, kColunaDeclarante);
                const auto it = mantida.constFind(declarante);
                if (it == mantida.cend()) {
                    mantida.insert(declarante, i);
                } else if (MaisRecente(copiaDaLinha(i), copiaDaLinha(*it))) {
                    // The old row is unmarked before the insert, which overwrites the value that
                    // the iterator points to; the other way round the new row would lose its mark.
                    grade->setMarcada(*it, false);
                    mantida.insert(declarante, i);
                } else {
                    grade->setMarcada(i, false);
                }
            }
            // When no row is left marked, every row is shown again rather than an empty grid, and
            // the count of data rows serves as the current row.
            const QList<int> marcadas = linhasMarcadas();
            for (int i : linhasDados())
                grade->setAlturaLinha(i, marcadas.isEmpty() || grade->marcada(i) ? 240 : 0);
            atual = marcadas.isEmpty() ? static_cast<int>(linhasDados().size()) : marcadas.first();
        }
        // Recounted from the grid, since the passes above change marks without keeping TotSel.
        TotSel = static_cast<int>(linhasMarcadas().size());
        grade->setLinhaAtual(atual);
        mostraContador();
        IniciarRecuperacao()->setEnabled(TotSel > 0);
        cmdCancelar()->setEnabled(true);
    }
    acompanhaLinha();
}

// opcao indexes valores directly, so it must lie between 0 and 4. Option 2 filters the type column
// by "F", option 4 the declarant column by the current row's id, which is read before filtra runs.
void frmRecupera::filtro(int opcao)
{
    const int atual = Grid1()->linhaAtual();
    const QString valores[] = {QString(), QString(), QStringLiteral("F"), QStringLiteral("J"),
                               atual >= 1 ? Grid1()->texto(atual, kColunaDeclarante) : QString()};
    filtra(opcao == 4 ? kColunaDeclarante : kColunaTipo, valores[opcao]);
    // Without a current row there is no declarant to filter by; a control character, which no id
    // contains, is used so that no row matches.
    if (opcao == 4 && valores[4].isEmpty())
        filtra(kColunaDeclarante, QStringLiteral("\x01"));
    Op(4)->setEnabled(TotGer > 0);
    IniciarRecuperacao()->setEnabled(false);
    acompanhaLinha();
}

// The reverse of the row writing in preencheGrade; it must read the same columns and undo the same
// padding.
CopiaListada frmRecupera::copiaDaLinha(int linha) const
{
    CopiaListada c;
    c.arquivo = Grid1()->texto(linha, kColunaArquivo);
    c.tipo = Grid1()->texto(linha, kColunaTipo);
    c.declarante = Grid1()->texto(linha, kColunaDeclarante);
    c.data = Grid1()->texto(linha, kColunaData);
    c.hora = Grid1()->texto(linha, kColunaHora).trimmed();
    c.anoBase = Grid1()->texto(linha, kColunaAnoBase).trimmed();
    return c;
}

// Runs inside Recuperacao through aoProgredir. copia counts the marked copies from 1 and linhas
// turns it into a grid row: with rows 2 and 5 marked, copia 2 is row 5. A copia outside the list
// gives row 0.
void frmRecupera::progride(int copia, int posicao, const QString& etapa, const QList<int>& linhas)
{
    const int total = static_cast<int>(MatrizRestauracao().size());
    const int copias = static_cast<int>(linhas.size());
    // The copy by its row in the list.
    const int linha = copia > 0 && copia <= copias ? linhas[copia - 1] : 0;
    // Position 0 is a step outside the counted positions: only the upper label changes and the
    // lower bar keeps its value.
    if (posicao == 0) {
        Labelc()->setText(etapa);
        Labelc()->repaint();
    } else {
        const QString recuperando = QStringLiteral("Recuperando dados... ") + Grid1()->texto(linha, kColunaDeclarante);
        // Repainted only when the text changes, not once for every position of the same copy.
        if (Labelc()->text() != recuperando) {
            Labelc()->setText(recuperando);
            Labelc()->repaint();
        }
        Label1()->setText(QStringLiteral("1 - %1/%2 (%3)").arg(posicao).arg(total).arg(linha));
        Labelb()->setText(etapa);
        // Whole-number percentage: position 3 of 12 gives 25, and 100 comes only with the last
        // position.
        ProgressBarb()->setValue(posicao * 100 / total);
        Labelb()->repaint();
        Label1()->repaint();
        // No event is processed during the restore: the bars are drawn at once too.
        ProgressBarb()->repaint();
    }
    // Guards the division when no row is marked; the first of two copies gives 50.
    if (copia > 0 && copias > 0) {
        ProgressBarc()->setValue(copia * 100 / copias);
        ProgressBarc()->repaint();
    }
}

void frmRecupera::IniciarRecuperacao_Click()
{
    // A filled gstrMineradorCPF_CNPJ means a report is open. The tests run left to right: an unset
    // fechaRelatorio is not called, and the key is looked at again after the call, so the restore
    // goes on only when the report has really been closed.
    if (!g.gstrMineradorCPF_CNPJ.isEmpty()) {
        if (MsgBox(QStringLiteral("Será necessário fechar o formulário corrente para proceder a rotina de Recuperar "
                                  "Cópia de Segurança. Confirma esta operação?"),
                   vbQuestion + vbYesNo, windowTitle()) != vbYes ||
            !fechaRelatorio || !fechaRelatorio() || !g.gstrMineradorCPF_CNPJ.isEmpty())
            return;
    }
    const QString pergunta = QString(53, u' ') + QStringLiteral("ATENÇÃO!!!") + u'\r' + u'\r' +
                             QStringLiteral("Se um dos arquivos selecionados já estiver no banco de dados atual, será "
                                            "substituído pela cópia de segurança. Confirma este procedimento?");
    if (MsgBox(pergunta, vbExclamation + vbYesNo, QStringLiteral("Cópia de Segurança")) != vbYes)
        return;
    // copias and linhas are built in the same order, which is what lets progride find the row of a
    // copy by its number.
    QList<CopiaListada> copias;
    const QList<int> linhas = linhasMarcadas();
    for (int i : linhas)
        copias << copiaDaLinha(i);
    Recuperacao recuperacao(pastaPrograma());
    recuperacao.aoProgredir = [this, linhas](int copia, int posicao, const QString& etapa) {
        progride(copia, posicao, etapa, linhas);
    };
    // Units renamed since the copy was made stop the restore before it changes anything: the user says whether their
    // machines and inputs stay, and it runs again with the answer.
    RespostaRenomeadas resposta;
    bool cancelada = false;
    // Runs again only after a failure that reports renamed units. A success, a failure for another
    // reason or a cancel ends the loop, and blnRecuperou keeps the result of the last run.
    while (!(blnRecuperou = restaura(recuperacao, copias, resposta)) && !recuperacao.renomeadas().isEmpty()) {
        const int escolha = MsgBox(PerguntaRenomeadas(recuperacao.renomeadas()), vbExclamation + vbYesNoCancel,
                                   QStringLiteral("Cópia de Segurança"));
        // Any result other than yes or no counts as a cancel.
        if (escolha != vbYes && escolha != vbNo) {
            cancelada = true;
            break;
        }
        resposta = {recuperacao.renomeadas(), escolha == vbYes};
    }
    if (cancelada) {
        // Nothing was restored: the screen is as it was before the start, its copies marked, ready to start again.
        const QScopedValueRollback<bool> guarda(m_selecionando, true);
        // restaura left the start button disabled; with the marks still there, aposMarcar enables
        // it from TotSel.
        aposMarcar();
        return;
    }
    // After a finished run, good or bad, the button waits for a new change of marks.
    IniciarRecuperacao()->setEnabled(false);
    mostraContador();
    if (blnRecuperou) {
        MsgBox(QStringLiteral("Arquivo(s) recuperado(s) com sucesso."), vbInformation, windowTitle());
        return;
    }
    MsgBox(recuperacao.mensagem(), vbCritical, windowTitle());
    MsgBox(QStringLiteral("Não foi possível Recuperar a(s) Cópia(s) de Segurança."), vbCritical, windowTitle());
}

bool frmRecupera::restaura(Recuperacao& recuperacao, const QList<CopiaListada>& copias,
                           const RespostaRenomeadas& resposta)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QScopedValueRollback<bool> guarda(m_selecionando, true);
    // Runs on every way out, an exception included, and takes the wait cursor off again. Being
    // declared after guarda, it is destroyed first, so the screen changes back while
    // m_selecionando is still up.
    const auto volta = qScopeGuard([this] {
        emAndamento(false);
        Label1()->clear();
        QApplication::restoreOverrideCursor();
    });
    emAndamento(true);
    Labelb()->clear();
    ProgressBarb()->setValue(0);
    ProgressBarc()->setValue(0);
    // Draws the progress layout at once, because the restore then runs without returning to the
    // event loop.
    repaint();
    const bool recuperou = recuperacao.recupera(pastaCopias(), copias, resposta);
    if (recuperou) {
        // Marks are cleared only on success; after a stop for renamed units they are still needed
        // for the next run.
        desmarcaTodas();
        ProgressBarc()->setValue(100);
    }
    Todos()->setChecked(false);
    return recuperou;
}

// This and the following accessors find a control by the name it got in the constructor's list;
// the two spellings must match.
QPushButton* frmRecupera::IniciarRecuperacao() const
{
    return layout().controle<QPushButton>(QStringLiteral("IniciarRecuperacao"));
}

QLabel* frmRecupera::Labelc() const
{
    return layout().controle<QLabel>(QStringLiteral("Labelc"));
}

QLabel* frmRecupera::Labelb() const
{
    return layout().controle<QLabel>(QStringLiteral("Labelb"));
}

QLabel* frmRecupera::Label1() const
{
    return layout().controle<QLabel>(QStringLiteral("Label1"));
}

QProgressBar* frmRecupera::ProgressBarc() const
{
    return layout().controle<QProgressBar>(QStringLiteral("ProgressBarc"));
}

QProgressBar* frmRecupera::ProgressBarb() const
{
    return layout().controle<QProgressBar>(QStringLiteral("ProgressBarb"));
}

} // namespace zev
