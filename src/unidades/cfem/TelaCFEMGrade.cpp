// The royalty screens' grids: the selection grid whose ticks make the group, and the monthly grids of the
// operations' values and of the CFEM computed from them.
#include "controls/GradeMatriz.h"
#include "controls/Teclado.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "unidades/cfem/GradeCFEM.h"
#include "unidades/cfem/TelaCFEM.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

namespace zev {

using namespace platform;
using namespace mineracao::cfem;

namespace {

// Columns of the selection grid.
enum ColunaSelecao { sMembro = 0, sSubstancia = 1, sMarca = 2 };

// A month without a stored figure becomes kZero, so an absent value reads in the grid like a
// cleared cell.
QString dinheiro(const std::optional<double>& valor)
{
    return valor ? TextoExato(*valor, kFormato) : kZero;
}

} // namespace

// Called by criaGrades only for kinds with groups. The grid stays hidden until btGrid_Click shows
// it, and everything the ticks cause hangs on the three connections at the end.
void TelaCFEM::criaSelecao()
{
    GradeMatriz* selecao = TDBGMineriosII();
    // The order must follow ColunaSelecao, whose indices address both the grid and m_selecao. The
    // first two columns are locked, so the tick is the only cell the user changes.
    selecao->defineColunas({ColunaGrade(m_perfil.legendaMembro, m_perfil.largurasSelecao[0]).trava(),
                            ColunaGrade(QStringLiteral("Substância"), m_perfil.largurasSelecao[1]).trava(),
                            ColunaGrade(QString(), m_perfil.largurasSelecao[2]).marcacao()});
    selecao->setTitulo(m_perfil.tituloSelecao);
    selecao->setSeletoresRegistro(false);
    selecao->setMatriz(m_selecao);
    selecao->hide();
    MonitoraCampo(selecao);
    connect(selecao, &GradeMatriz::AntesGravarCelula, this, &TelaCFEM::TDBGMineriosII_AntesGravarCelula);
    connect(selecao, &GradeMatriz::AposGravarCelula, this, &TelaCFEM::TDBGMineriosII_AposGravarCelula);
    // Leaving the grid without its button must also turn the ticks into the description. When the
    // button closes the grid, a second call finds the same text and writes nothing.
    connect(selecao, &GradeMatriz::LostFocus, this, &TelaCFEM::MontaDescricao);
}

// Binds the grids to their matrices, connects the handlers and only then fills in zeros and
// footers. The handlers read and write the matrices directly, so the bindings made here have to
// last as long as the screen.
void TelaCFEM::criaGrades()
{
    if (grupos())
        criaSelecao();
    const QColor botao = CorBotao();
    GradeMatriz* valores = gradeValores();
    // The index counts the profile's three figures and is one less than the grid column, since the
    // month takes column 0: valor(0) is the sales column.
    const auto valor = [this](int i) {
        const int largura = m_perfil.largurasValores.at(static_cast<size_t>(i));
        ColunaGrade c = ColunaGrade(m_perfil.legendasValores.at(static_cast<size_t>(i)), largura)
                            .direita()
                            .formato(kFormato)
                            .trava();
        // A column of no width is one the kind has no figures for.
        return largura == 0 ? c.oculta() : c;
    };
    valores->defineColunas(
        {ColunaGrade(QStringLiteral("Mês"), m_perfil.larguraMes).trava().fundo(botao).comRodape(m_perfil.rodapeMes),
         valor(0), valor(1), valor(2)});
    valores->setLinhasCabecalho(3);
    valores->setRodapesVisiveis(true);
    valores->setSeletoresRegistro(false);
    valores->setMatriz(m_valores);
    // Shown, never entered: read-only and out of the focus chain, its figures as legible as the others.
    valores->setSomenteLeitura(true);
    valores->setFocusPolicy(Qt::NoFocus);
    valores->visao()->setFocusPolicy(Qt::NoFocus);

    GradeMatriz* apuracao = gradeApuracao();
    // clang-format off
    apuracao->defineColunas({
        ColunaGrade(QStringLiteral("Mês"), m_perfil.larguraMes).trava().semFoco().fundo(botao).comRodape(m_perfil.rodapeMes)
            .cliqueLevaA(m_perfil.cliqueNoMesVaiAsOperacoes ? 1 : -1),
        ColunaGrade(QStringLiteral("Valor das Operações (R$)"), 1500).direita().formato(kFormato).maximo(11),
        ColunaGrade(QStringLiteral("ICMS Apurado\r(R$)"), 1150).direita().formato(kFormato).maximo(11),
        ColunaGrade(QStringLiteral("Outras Deduções\r(R$)"), 1319).direita().formato(kFormato).maximo(13),
        ColunaGrade(QStringLiteral("Faturamento Líquido (R$)"), 1560).direita().formato(kFormato).trava().semFoco().fundo(botao),
        ColunaGrade(QStringLiteral("  CFEM Recolhida\r  (R$)"), 1454).direita().formato(kFormato).maximo(11),
        ColunaGrade(QStringLiteral("CFEM Recolhida\r(Meses Apuração)"), 1289).maximo(80),
    });
    // clang-format on
    apuracao->setLinhasCabecalho(2);
    apuracao->setRodapesVisiveis(true);
    apuracao->setSeletoresRegistro(false);
    apuracao->setDirecaoEnter(GradeMatriz::DirecaoEnter::ProximaLinha);
    apuracao->setMatriz(m_apuracao);
    // Closed until there is something to assess: descricao_Change opens it at the first
    // description that is not blank, and limpaFiguras opens it at once for kinds whose records are
    // no groups.
    apuracao->setEnabled(false);
    // The grid's keys are its own, with or without a cell being typed: Enter walks down the months (not on to the
    // next control), and the grid's handlers mark the figures changed; Esc, which its cells would discard, is the
    // screen's.
    EscDaTela({apuracao});
    connect(apuracao, &GradeMatriz::TeclaDigitada, this, &TelaCFEM::gradeApuracao_TeclaDigitada);
    // Delete is recognised by its key code here; the edits that arrive as characters are marked by
    // gradeApuracao_TeclaDigitada.
    connect(apuracao, &GradeMatriz::TeclaPressionada, this, [this, apuracao](int& codigo, int) {
        if (codigo == teclado::vbKeyDelete)
            SetaTooBox(apuracao);
    });
    // The correction waits for the key's release, when the editor already holds the character, and
    // writes the text back only when RetiraPontoInicial reports a change.
    connect(apuracao, &GradeMatriz::TeclaSolta, this, [apuracao](int&, int) {
        if (!apuracao->emEdicao())
            return;
        QString texto = apuracao->textoEdicao();
        if (RetiraPontoInicial(texto))
            apuracao->setTextoEdicao(texto);
    });
    // Compared as text, so confirming the same deduction again leaves Flag alone. The refusal
    // argument goes unused: this handler only takes note and lets the value through.
    connect(apuracao, &GradeMatriz::AntesGravarCelula, this,
            [this, apuracao](int coluna, const QVariant& anterior, bool&) {
                if (coluna == aDeducoes && anterior.toString() != apuracao->valor(coluna).toString())
                    Flag = 1;
            });
    connect(apuracao, &GradeMatriz::MudancaCelulaAtual, this, &TelaCFEM::gradeApuracao_MudancaCelulaAtual);
    connect(apuracao, &GradeMatriz::CliqueGrade, this, [apuracao] {
        apuracao->setEstiloCelulaAtual({});
        apuracao->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
    });
    connect(apuracao, &GradeMatriz::AjusteEstiloGrade, this,
            [apuracao] { apuracao->setEstiloMarcador(GradeMatriz::kMarcadorEditor); });
    // A figure still being typed is confirmed when the focus goes, so that whatever reads
    // m_apuracao next finds it there.
    connect(apuracao, &GradeMatriz::LostFocus, this, [apuracao] { apuracao->confirmaEdicao(); });

    LimpaValores(*m_valores);
    LimpaApuracao(*m_apuracao);
    SOMATOTAL_CFEM();
}

// ---- selection grid -----------------------------------------------------------------------------------------

void TelaCFEM::CriarTrueDBGridHierarquico()
{
    // Emptied before the place is looked at: with no place chosen the matrix gets zero rows and
    // nothing can be ticked.
    m_linhas.clear();
    m_referencia.clear();
    if (localEscolhido()) {
        QSqlError erro;
        // A failed read is told but does not stop the rebuild, which goes on with the lines the
        // list holds, so the grid still agrees with it.
        if (!leLinhasLivres(m_linhas, &erro))
            MostraErro(erro);
    }
    // Row r of the matrix is m_linhas.at(r) from here on. The tick handlers, the description and
    // the member list rely on this, so neither may be reordered or resized alone.
    m_selecao->redimensiona(static_cast<int>(m_linhas.size()), 3);
    for (int r = 0; r < m_linhas.size(); ++r) {
        const LinhaSelecaoCFEM& l = m_linhas.at(r);
        // The member is named on its first line only: the lines under it are its substances.
        const bool primeira = r == 0 || m_linhas.at(r - 1).id != l.id;
        // Works because a member's lines stand together: ids 5, 5, 8 show names on rows 0 and 2
        // and leave row 1 blank.
        m_selecao->setValor(r, sMembro, primeira ? l.descricao : QString());
        m_selecao->setValor(r, sSubstancia, l.descSubstancia);
        m_selecao->setValor(r, sMarca, QStringLiteral("0"));
    }
    TDBGMineriosII()->reassocia();
    // For a new group the ticks are gone with the rebuild, and so is the description they made.
    if (!m_montando && !grupoGravadoMostrado()) {
        const auto preenchendo = PreenchimentoPorCodigo();
        descricao()->clear();
    }
}

// Reads the matrix and not the grid, so it answers for any row, also while the grid is hidden; the
// grid's own value accessor used by the handlers takes only a column.
bool TelaCFEM::marcada(int linha) const
{
    return GradeMatriz::marcado(m_selecao->valor(linha, sMarca));
}

void TelaCFEM::btGrid_Click()
{
    GradeMatriz* grade = TDBGMineriosII();
    if (grade->isVisible()) {
        // The pending tick must reach the matrix before the description is built, because
        // MontaDescricao reads the ticks from there.
        grade->confirmaEdicao();
        grade->hide();
        MontaDescricao();
    } else {
        grade->show();
        grade->raise();
        grade->setFocus(Qt::OtherFocusReason);
    }
}

// Decides whether a new tick may stand. Unticking passes straight through, as does any change
// outside the tick column; the copying to the member's other lines waits for
// TDBGMineriosII_AposGravarCelula.
void TelaCFEM::TDBGMineriosII_AntesGravarCelula(int coluna, const QVariant&, bool& cancelar)
{
    GradeMatriz* grade = TDBGMineriosII();
    const int linha = grade->linhaAtual();
    if (coluna != sMarca || linha < 0 || linha >= m_linhas.size() || !GradeMatriz::marcado(grade->valor(coluna)))
        return;
    const LinhaSelecaoCFEM& l = m_linhas.at(linha);
    bool outraMarcada = false;
    // The current row is left out because its tick is the one being judged; counting it would make
    // the first tick look like a second.
    for (int r = 0; r < m_linhas.size() && !outraMarcada; ++r)
        outraMarcada = r != linha && marcada(r);
    // The first tick sets the rule for those that follow, replacing whatever reference an earlier
    // selection left.
    if (!outraMarcada || m_referencia.isEmpty()) {
        m_referencia = l.substancias;
        return;
    }
    // Members of one or of several grouping substances go together only when their sets are the same.
    const bool compativel =
        m_referencia.size() == l.substancias.size() &&
        std::all_of(m_referencia.cbegin(), m_referencia.cend(), [&l](qint64 s) { return l.substancias.contains(s); });
    if (compativel)
        return;
    // The refusal is set before the message and leaves m_referencia as it was, so the ticks
    // already made keep their rule.
    cancelar = true;
    MsgBox(m_perfil.recusaSubstancia, vbInformation, Legenda());
    // The current line leaves the refused one once the grid has taken the refusal.
    QTimer::singleShot(0, grade,
                       [grade, linha] { grade->setLinhaAtual(linha > 0 ? 0 : grade->quantidadeLinhas() - 1); });
}

void TelaCFEM::TDBGMineriosII_AposGravarCelula(int coluna)
{
    GradeMatriz* grade = TDBGMineriosII();
    const int linha = grade->linhaAtual();
    if (coluna != sMarca || linha < 0 || linha >= m_linhas.size())
        return;
    // A member of several grouping substances is ticked and unticked whole.
    const QVariant estado = m_selecao->valor(linha, sMarca);
    // Rows are matched by id over the whole list, and the state is copied as it stands, so the
    // same loop serves ticking and unticking.
    for (int r = 0; r < m_linhas.size(); ++r)
        if (r != linha && m_linhas.at(r).id == m_linhas.at(linha).id)
            m_selecao->setValor(r, sMarca, estado);
    grade->atualiza();
    bool alguma = false;
    for (int r = 0; r < m_linhas.size() && !alguma; ++r)
        alguma = marcada(r);
    // With the last tick gone no substances bind the selection, and a member of another set may
    // start a new one.
    if (!alguma)
        m_referencia.clear();
    PintaFundo(descricao(), CorFundoCampo(descricao()));
}

// Builds a new group's name from the ticks. Setting the text is what brings in the movement,
// through descricao_Change, so the figures follow when the grid is closed or left and not at each
// tick.
void TelaCFEM::MontaDescricao()
{
    // A stored group keeps the description it was saved with, and an empty list has no ticks to
    // name.
    if (m_linhas.isEmpty() || grupoGravadoMostrado())
        return;
    QStringList nomes;
    std::optional<qint64> ultimo;
    for (int r = 0; r < m_linhas.size(); ++r) {
        const LinhaSelecaoCFEM& l = m_linhas.at(r);
        // A member's further lines must not repeat its name: ticked ids 5, 5, 8 called A, A, B
        // give "A + B". The empty optional equals no id, so the first ticked line always passes
        // this test.
        if (!marcada(r) || !l.nomeada || l.id == ultimo)
            continue;
        nomes << l.descricao;
        ultimo = l.id;
    }
    const QString texto = nomes.join(QStringLiteral(" + "));
    if (texto != descricao()->text())
        descricao()->setText(texto);
}

// Gives one entry per ticked line, so a member with two grouping substances appears twice with the
// same id. Whether a line is named in the description plays no part here.
QList<MembroCFEM> TelaCFEM::membrosMarcados() const
{
    QList<MembroCFEM> membros;
    for (int r = 0; r < m_linhas.size(); ++r)
        if (marcada(r) && m_linhas.at(r).membro)
            membros << MembroCFEM{m_linhas.at(r).id, m_linhas.at(r).idSubstancia};
    return membros;
}

// ---- monthly grids ------------------------------------------------------------------------------------------

void TelaCFEM::SOMATOTAL_CFEM()
{
    // The footers come from the matrices, so any code that changes a matrix has to call this
    // afterwards. The months of competence are text and get no total.
    GradeMatriz* valores = gradeValores();
    GradeMatriz* apuracao = gradeApuracao();
    const auto rodapesValores = TotaisValores(*m_valores);
    const auto rodapesApuracao = TotaisApuracao(*m_apuracao);
    for (int c = vVendas; c < kColunasValores; ++c)
        valores->setRodape(c, rodapesValores.at(static_cast<size_t>(c)));
    for (int c = aOperacoes; c <= aRecolhida; ++c)
        apuracao->setRodape(c, rodapesApuracao.at(static_cast<size_t>(c)));
    valores->atualiza();
    apuracao->atualiza();
}

void TelaCFEM::limpaFiguras()
{
    // The kind is tested first, so the description is consulted only where the profile has one.
    gradeApuracao()->setEnabled(!grupos() || !descricao()->text().trimmed().isEmpty());
    LimpaValores(*m_valores);
    LimpaApuracao(*m_apuracao);
    gradeValores()->reassocia();
    gradeApuracao()->reassocia();
    SOMATOTAL_CFEM();
}

// Runs at each change of the description, typed or built from the ticks, and brings the upper grid
// into line with it.
void TelaCFEM::descricao_Change()
{
    PintaFundo(descricao(), CorFundoCampo(descricao()));
    const bool preenchida = !descricao()->text().trimmed().isEmpty();
    // Only opens the grid; a description emptied later does not close it here, which limpaFiguras
    // does.
    if (preenchida)
        gradeApuracao()->setEnabled(true);
    // While code is building or filling the screen, a change of text must not start a read of the
    // movement or clear figures.
    if (m_montando)
        return;
    LimpaValores(*m_valores);
    gradeValores()->reassocia();
    if (localEscolhido() && preenchida)
        mostraMovimento();
    else
        SOMATOTAL_CFEM();
    aposMudarDescricao();
}

// The order matters: the values of the operations are computed from the movement just read, and
// the footers have to come last to include them.
void TelaCFEM::mostraMovimento()
{
    preenchegridCFEM1();
    CalculaValorOperacao(*m_valores, *m_apuracao);
    gradeApuracao()->reassocia();
    HabilitarColunasGrid();
    SOMATOTAL_CFEM();
}

void TelaCFEM::preenchegridCFEM(const DadosGrupoCFEM& dados)
{
    LimpaValores(*m_valores);
    LimpaApuracao(*m_apuracao);
    // ValorCFEM::Apurado is the value of the operations, not the ICMS Apurado column, which takes
    // ValorCFEM::ICMS. Net revenue has no pair because it is derived after the loop.
    const std::array<std::pair<ValorCFEM, int>, kValoresCFEM> colunas{{{ValorCFEM::ICMS, aICMS},
                                                                       {ValorCFEM::Deducao, aDeducoes},
                                                                       {ValorCFEM::Apurado, aOperacoes},
                                                                       {ValorCFEM::Recolhido, aRecolhida}}};
    for (int r = 0; r < kMeses; ++r) {
        for (const auto& [valor, coluna] : colunas)
            m_apuracao->setValor(r, coluna, dinheiro(dados[valor][static_cast<size_t>(r)]));
        // A month without competence stays empty instead of taking kZero, since this column holds
        // text.
        m_apuracao->setValor(r, aCompetencia, dados.competencias[static_cast<size_t>(r)].value_or(QString()));
    }
    CalculaFaturamentos(*m_apuracao);
    gradeApuracao()->reassocia();
}

// Fills the values grid from the movement. A place not chosen or a failed read returns with the
// grid at its cleared values, so figures of another group do not stay behind.
void TelaCFEM::preenchegridCFEM1()
{
    LimpaValores(*m_valores);
    if (!localEscolhido())
        return;
    QList<qint64> membros;
    QSqlError erro;
    // A stored group takes its members from the database, a new one from the ticks. For a kind
    // without groups the list stays empty and the place alone tells somaMovimento what to sum.
    if (grupos() && grupoGravadoMostrado()) {
        if (!leMembrosGravados(membros, &erro)) {
            MostraErro(erro);
            return;
        }
    } else if (grupos()) {
        // membrosMarcados repeats a member for each of its substances; here every id is kept once,
        // so its movement is asked for a single time.
        for (const MembroCFEM& m : membrosMarcados())
            if (!membros.contains(m.id))
                membros << m.id;
    }
    MovimentoCFEM movimento;
    if (!somaMovimento(membros, movimento, &erro)) {
        MostraErro(erro);
        return;
    }
    int primeiro = -1;
    for (int r = 0; r < kMeses; ++r) {
        const auto m = static_cast<size_t>(r);
        m_valores->setValor(r, vVendas, movimento.vendas[m]);
        m_valores->setValor(r, vConsumo, movimento.consumo[m]);
        m_valores->setValor(r, vTransferencias, movimento.transferencias[m]);
        const bool vendas = movimento.vendas[m] != kZero;
        // The figures are compared as text with kZero, so somaMovimento has to write a zero
        // exactly that way. With consumption in March and sales from May, the grid goes to row 4
        // when the profile follows sales, otherwise to row 2.
        if (primeiro < 0 && (vendas || (!m_perfil.linhaPelasVendas &&
                                        (movimento.consumo[m] != kZero || movimento.transferencias[m] != kZero))))
            primeiro = r;
    }
    gradeValores()->reassocia();
    if (primeiro >= 0)
        gradeValores()->setLinhaAtual(primeiro);
}

// The month and the net revenue are left out and keep the state criaGrades gave them, without
// focus. A kind that overrides this also changes where Enter leads, since that search looks at
// podeFoco.
void TelaCFEM::HabilitarColunasGrid()
{
    for (const int c : {aOperacoes, aICMS, aDeducoes, aRecolhida, aCompetencia})
        gradeApuracao()->setPodeFoco(c, true);
}

// Gives the typed columns an invalid QColor, which names no colour of their own, and the net
// revenue its button colour, undoing paint put on whole columns.
void TelaCFEM::coresColunas()
{
    GradeMatriz* apuracao = gradeApuracao();
    for (const int c : {aOperacoes, aICMS, aDeducoes, aRecolhida, aCompetencia})
        apuracao->setCorFundoColuna(c, QColor());
    apuracao->setCorFundoColuna(aFaturamento, CorBotao());
}

void TelaCFEM::gradeApuracao_TeclaDigitada(int& caractere)
{
    GradeMatriz* apuracao = gradeApuracao();
    const int coluna = apuracao->colunaAtual();
    // Any character but Enter marks the figures changed, also one the cell then refuses.
    if (caractere != '\r')
        SetaTooBox(apuracao);
    // Enter leads down the column, and from December to January of the next column that takes input (the net
    // revenue passed over, the months of competence back to the first); the cell move recomputes the month and the
    // totals.
    if (caractere == '\r') {
        // In the other months Enter goes on to the grid, whose direction set in criaGrades takes
        // it one row down.
        if (apuracao->linhaAtual() != kMeses - 1)
            return;
        caractere = 0;
        // The cell is confirmed before the jump, so that the move finds December's figure already
        // stored.
        apuracao->confirmaEdicao();
        // The remainder wraps past the last of the seven columns: from deductions (3), column 4 is
        // locked and the cell goes to 5; from competence (6), column 0 is locked and it goes to 1.
        for (int passo = 1; passo < kColunasApuracao; ++passo) {
            const int c = (coluna + passo) % kColunasApuracao;
            if (apuracao->coluna(c).podeFoco && !apuracao->coluna(c).travada) {
                apuracao->setCelulaAtual(0, c);
                break;
            }
        }
        return;
    }
    if (coluna != aCompetencia) {
        // The point a figure is written with goes on to the cell, which judges it.
        const bool digito = (caractere >= '0' && caractere <= '9') || caractere == '.';
        // A comma is let through only if the grid does not refuse it for the cell. Setting the
        // character to 0, as below, swallows the key.
        const bool virgula = caractere == ',' && !apuracao->TeclaRecusada(caractere);
        if (!digito && !virgula && caractere != '\b') {
            caractere = 0;
            return;
        }
    }
    // Reached only by characters that go on to the cell, so a swallowed key leaves the columns'
    // colours alone.
    coresColunas();
}

void TelaCFEM::gradeApuracao_MudancaCelulaAtual(int linhaAnterior, int colunaAnterior)
{
    GradeMatriz* apuracao = gradeApuracao();
    // An emptied amount reads as 0 and gets its zero text back in any month. Net revenue is left
    // to its own calculation, and the loop ends before the months of competence.
    for (int r = 0; r < kMeses; ++r)
        for (int c = aOperacoes; c <= aRecolhida; ++c)
            if (c != aFaturamento && ValorCelula(m_apuracao->valor(r, c)) == 0)
                m_apuracao->setValor(r, c, kZero);
    // Only the row just left is recomputed, and only after leaving operations, ICMS or deductions:
    // the royalty paid does not enter the net revenue. It comes before the totals, which include
    // the result.
    if (linhaAnterior >= 0 && colunaAnterior >= aOperacoes && colunaAnterior <= aDeducoes)
        CalculaFaturamento(*m_apuracao, linhaAnterior);
    SOMATOTAL_CFEM();
    const int linha = apuracao->linhaAtual();
    // The upper grid follows the month only while the focus is inside this grid, so moves made by
    // code leave it where it was, except a move to December, which it follows regardless.
    if (linha >= 0 && (apuracao->isAncestorOf(QApplication::focusWidget()) || linha == kMeses - 1))
        gradeValores()->setLinhaAtual(linha);
}

} // namespace zev
