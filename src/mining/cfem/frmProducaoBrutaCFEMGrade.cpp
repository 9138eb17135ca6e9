// The raw-production CFEM screen's grids: the ore grid whose ticks make the group, and the monthly grids of the
// operations' values and of the CFEM computed from them.
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "mining/cfem/frmProducaoBrutaCFEM.h"
#include "platform/Mensagens.h"
#include "unidades/cfem/GradeCFEM.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

namespace zev {

using namespace platform;
using namespace mineracao;
using namespace mineracao::cfem;

namespace {

const QString kSubstanciaDiferente = QStringLiteral(
    "Não é possível selecionar mais de um minério cuja substância associada seja diferente da anterior.");

// Columns of the ore grid.
enum ColunaMinerio { mMinerio = 0, mSubstancia = 1, mMarca = 2 };

// A month stored without a value becomes kZero, the same text the other fillings of these grids
// use for an empty month.
QString dinheiro(const std::optional<double>& valor)
{
    return valor ? FormataNumero(*valor, kFormato) : kZero;
}

} // namespace

// ---- ore grid -----------------------------------------------------------------------------------------------

void frmProducaoBrutaCFEM::CriarTrueDBGridHierarquico()
{
    // Lines and reference set are emptied before the place is looked at. Without a chosen mine,
    // process and municipality the grid is therefore rebuilt with no rows.
    m_linhasMinerio.clear();
    m_referencia.clear();
    if (const auto local = localEscolhido()) {
        QSqlError erro;
        if (!LeMineriosCFEMLivres(m_chave, *local, m_linhasMinerio, &erro))
            MostraErro(erro);
    }
    xaMinerios->redimensiona(static_cast<int>(m_linhasMinerio.size()), 3);
    for (int r = 0; r < m_linhasMinerio.size(); ++r) {
        // The comparison with the row above relies on the rows of an ore standing together: ore
        // ids 5, 5, 7 put a name on rows 0 and 2 and leave row 1 blank.
        const LinhaMinerioCFEM& l = m_linhasMinerio.at(r);
        // The ore is named on its first line only: the lines under it are its substances.
        const bool primeira = r == 0 || m_linhasMinerio.at(r - 1).idMinerio != l.idMinerio;
        xaMinerios->setValor(r, mMinerio, primeira ? l.descMinerio : QString());
        xaMinerios->setValor(r, mSubstancia, l.descSubstancia);
        xaMinerios->setValor(r, mMarca, QStringLiteral("0"));
    }
    TDBGMineriosII()->reassocia();
    // For a new group the ticks are gone with the rebuild, and so is the description they made.
    if (!blnMontandoTela && !m_grupoMostrado) {
        const auto preenchendo = PreenchimentoPorCodigo();
        TxtMinerio()->clear();
    }
}

// Reads the array, not the cell being edited. That is why the check before a write takes the
// current row's new value from the grid and asks this method about the other rows.
bool frmProducaoBrutaCFEM::marcada(int linha) const
{
    return GradeMatriz::marcado(xaMinerios->valor(linha, mMarca));
}

void frmProducaoBrutaCFEM::btGrid_Click()
{
    GradeMatriz* grade = TDBGMineriosII();
    if (grade->isVisible()) {
        // The pending edit is confirmed first because MontaDescricao reads the ticks from the
        // array; a tick still in the editor would be missing from the name.
        grade->confirmaEdicao();
        grade->hide();
        MontaDescricao();
    } else {
        grade->show();
        grade->raise();
        grade->setFocus(Qt::OtherFocusReason);
    }
}

// Checks a tick before it is written. Unticking and edits in the other columns pass straight
// through, since they cannot bring a second substance set into the group.
void frmProducaoBrutaCFEM::TDBGMineriosII_AntesGravarCelula(int coluna, const QVariant&, bool& cancelar)
{
    GradeMatriz* grade = TDBGMineriosII();
    const int linha = grade->linhaAtual();
    if (coluna != mMarca || linha < 0 || linha >= m_linhasMinerio.size() || !GradeMatriz::marcado(grade->valor(coluna)))
        return;
    const LinhaMinerioCFEM& l = m_linhasMinerio.at(linha);
    bool outraMarcada = false;
    for (int r = 0; r < m_linhasMinerio.size() && !outraMarcada; ++r)
        outraMarcada = r != linha && marcada(r);
    // With no other row ticked, this ore's substances become the reference for the following
    // ticks, replacing whatever set was left. Example: ticking an ore of {3, 8} first makes {3, 8}
    // the reference; then an ore of {8, 3} is accepted and one of {3} is refused by its size.
    if (!outraMarcada || m_referencia.isEmpty()) {
        m_referencia = l.substancias;
        return;
    }
    // Ores of one or of several grouping substances go together only when their sets are the same.
    const bool compativel =
        m_referencia.size() == l.substancias.size() &&
        std::all_of(m_referencia.cbegin(), m_referencia.cend(), [&l](qint64 s) { return l.substancias.contains(s); });
    if (compativel)
        return;
    // The refusal is set before the message. The delayed move then goes to row 0, or to the last
    // row when the refused row is row 0 itself.
    cancelar = true;
    MsgBox(kSubstanciaDiferente, vbInformation, legenda());
    // The current line leaves the refused one once the grid has taken the refusal.
    QTimer::singleShot(0, grade,
                       [grade, linha] { grade->setLinhaAtual(linha > 0 ? 0 : grade->quantidadeLinhas() - 1); });
}

// Runs once the tick is in the array and carries it to the ore's other rows, so that marcada gives
// one answer for the whole ore.
void frmProducaoBrutaCFEM::TDBGMineriosII_AposGravarCelula(int coluna)
{
    GradeMatriz* grade = TDBGMineriosII();
    const int linha = grade->linhaAtual();
    if (coluna != mMarca || linha < 0 || linha >= m_linhasMinerio.size())
        return;
    // An ore of several grouping substances is ticked and unticked whole.
    const QVariant estado = xaMinerios->valor(linha, mMarca);
    for (int r = 0; r < m_linhasMinerio.size(); ++r)
        if (r != linha && m_linhasMinerio.at(r).idMinerio == m_linhasMinerio.at(linha).idMinerio)
            xaMinerios->setValor(r, mMarca, estado);
    grade->atualiza();
    bool alguma = false;
    for (int r = 0; r < m_linhasMinerio.size() && !alguma; ++r)
        alguma = marcada(r);
    // While an ore stays ticked the reference is kept, because the remaining ores share that set.
    // With none left it is dropped and the next tick may start from other substances.
    if (!alguma)
        m_referencia.clear();
    PintaFundo(TxtMinerio(), CorFundoCampo(TxtMinerio()));
}

// Names a new group after its ticked ores; a stored group keeps the description it was saved with.
void frmProducaoBrutaCFEM::MontaDescricao()
{
    if (m_linhasMinerio.isEmpty() || m_grupoMostrado)
        return;
    QStringList nomes;
    qint64 ultimo = 0;
    for (int r = 0; r < m_linhasMinerio.size(); ++r) {
        const LinhaMinerioCFEM& l = m_linhasMinerio.at(r);
        // An ore ticked on several substance rows is named once, which again needs its rows to be
        // adjacent. Two rows of Ferro and one of Ouro give "Ferro + Ouro".
        if (!marcada(r) || l.descMinerio.isEmpty() || l.idMinerio == ultimo)
            continue;
        nomes << l.descMinerio;
        ultimo = l.idMinerio;
    }
    const QString descricao = nomes.join(QStringLiteral(" + "));
    if (descricao != TxtMinerio()->text())
        TxtMinerio()->setText(descricao);
}

// Gives one member per ticked row, not per ore: an ore of two grouping substances yields two
// members with the same idMinerio.
QList<MembroCFEM> frmProducaoBrutaCFEM::membrosMarcados() const
{
    QList<MembroCFEM> membros;
    for (int r = 0; r < m_linhasMinerio.size(); ++r)
        if (marcada(r) && !m_linhasMinerio.at(r).descMinerio.isEmpty())
            membros << MembroCFEM{m_linhasMinerio.at(r).idMinerio, m_linhasMinerio.at(r).idSubstancia};
    return membros;
}

// ---- monthly grids ------------------------------------------------------------------------------------------

void frmProducaoBrutaCFEM::SOMATOTAL_CFEM()
{
    // Footers are computed from the arrays, so this has to run after the last change to them. The
    // totals are indexed by grid column number.
    GradeMatriz* valores = tdbgridCFEM();
    GradeMatriz* apuracao = tdbgridCFEM2();
    const auto rodapesValores = TotaisValores(*gxaValoresCFEM);
    const auto rodapesApuracao = TotaisApuracao(*gxaApuracaoCFEM);
    for (int c = vVendas; c < kColunasValores; ++c)
        valores->setRodape(c, rodapesValores.at(static_cast<size_t>(c)));
    for (int c = aOperacoes; c <= aRecolhida; ++c)
        apuracao->setRodape(c, rodapesApuracao.at(static_cast<size_t>(c)));
    valores->atualiza();
    apuracao->atualiza();
}

void frmProducaoBrutaCFEM::LimpaCampos_ComboMinerio()
{
    // The lower grid accepts input only while the group has a description; TxtMinerio_Change opens
    // it again when one appears.
    tdbgridCFEM2()->setEnabled(!TxtMinerio()->text().trimmed().isEmpty());
    LimpaValores(*gxaValoresCFEM);
    LimpaApuracao(*gxaApuracaoCFEM);
    tdbgridCFEM()->reassocia();
    tdbgridCFEM2()->reassocia();
    SOMATOTAL_CFEM();
}

// Refreshes the monthly figures when the description changes. An empty text does not close the
// lower grid here; LimpaCampos_ComboMinerio does that.
void frmProducaoBrutaCFEM::TxtMinerio_Change()
{
    PintaFundo(TxtMinerio(), CorFundoCampo(TxtMinerio()));
    const bool preenchida = !TxtMinerio()->text().trimmed().isEmpty();
    if (preenchida)
        tdbgridCFEM2()->setEnabled(true);
    if (blnMontandoTela)
        return;
    LimpaValores(*gxaValoresCFEM);
    tdbgridCFEM()->reassocia();
    // The order matters: the movement is summed into the upper array first, and
    // CalculaValorOperacao then takes the value of the operations from it.
    if (localEscolhido() && preenchida) {
        preenchegridCFEM1();
        CalculaValorOperacao(*gxaValoresCFEM, *gxaApuracaoCFEM);
        tdbgridCFEM2()->reassocia();
        HabilitarColunasGrid();
    }
    // Also reached without a place or description, so the footers follow the values just cleared.
    SOMATOTAL_CFEM();
}

// Puts a stored group's figures into the lower grid. A missing competence becomes an empty cell, a
// missing amount kZero.
void frmProducaoBrutaCFEM::preenchegridCFEM(const DadosGrupoCFEM& dados)
{
    LimpaValores(*gxaValoresCFEM);
    LimpaApuracao(*gxaApuracaoCFEM);
    // Pairs each stored value with its grid column, so the order of the columns need not follow
    // that of ValorCFEM.
    const std::array<std::pair<ValorCFEM, int>, kValoresCFEM> colunas{{{ValorCFEM::ICMS, aICMS},
                                                                       {ValorCFEM::Deducao, aDeducoes},
                                                                       {ValorCFEM::Apurado, aOperacoes},
                                                                       {ValorCFEM::Recolhido, aRecolhida}}};
    for (int r = 0; r < kMeses; ++r) {
        for (const auto& [valor, coluna] : colunas)
            gxaApuracaoCFEM->setValor(r, coluna, dinheiro(dados[valor][static_cast<size_t>(r)]));
        gxaApuracaoCFEM->setValor(r, aCompetencia, dados.competencias[static_cast<size_t>(r)].value_or(QString()));
    }
    // The net revenue is not among the pairs above; it is derived here, once the amounts are in
    // place.
    CalculaFaturamentos(*gxaApuracaoCFEM);
    tdbgridCFEM2()->reassocia();
}

// Sums the movement of the group's ores into the upper grid, for a stored group as well as for one
// being composed.
void frmProducaoBrutaCFEM::preenchegridCFEM1()
{
    LimpaValores(*gxaValoresCFEM);
    const auto local = localEscolhido();
    if (!local)
        return;
    QList<qint64> minerios;
    QSqlError erro;
    // A stored group's ores come from the database, because the ore grid lists ores that are in no
    // group yet.
    if (m_grupoMostrado) {
        if (!LeMineriosGrupoCFEM(m_chave, *m_grupoMostrado, minerios, &erro)) {
            MostraErro(erro);
            return;
        }
    } else {
        // membrosMarcados repeats an ore for each of its substances, while the movement is asked
        // for by ore, so repeats are dropped.
        for (const MembroCFEM& m : membrosMarcados())
            if (!minerios.contains(m.idMinerio))
                minerios << m.idMinerio;
    }
    MovimentoCFEM movimento;
    if (!SomaMovimentoCFEM(m_chave, *local, minerios, movimento, &erro)) {
        MostraErro(erro);
        return;
    }
    // Finds the first month with movement and makes it the current row. If sales start in March,
    // primeiro is 2; with no movement the row stays where it was.
    int primeiro = -1;
    for (int r = 0; r < kMeses; ++r) {
        const auto m = static_cast<size_t>(r);
        gxaValoresCFEM->setValor(r, vVendas, movimento.vendas[m]);
        gxaValoresCFEM->setValor(r, vConsumo, movimento.consumo[m]);
        gxaValoresCFEM->setValor(r, vTransferencias, movimento.transferencias[m]);
        if (primeiro < 0 &&
            (movimento.vendas[m] != kZero || movimento.consumo[m] != kZero || movimento.transferencias[m] != kZero))
            primeiro = r;
    }
    tdbgridCFEM()->reassocia();
    if (primeiro >= 0)
        tdbgridCFEM()->setLinhaAtual(primeiro);
}

// The net revenue column is left out because it is computed, not typed.
void frmProducaoBrutaCFEM::HabilitarColunasGrid()
{
    for (const int c : {aOperacoes, aICMS, aDeducoes, aRecolhida, aCompetencia})
        tdbgridCFEM2()->setPodeFoco(c, true);
}

// Takes back the error colour that marcaColunas sets, and gives the computed column the button
// colour again.
void frmProducaoBrutaCFEM::coresColunas()
{
    GradeMatriz* apuracao = tdbgridCFEM2();
    for (const int c : {aOperacoes, aICMS, aDeducoes, aRecolhida, aCompetencia})
        apuracao->setCorFundoColuna(c, QColor());
    apuracao->setCorFundoColuna(aFaturamento, CorBotao());
}

// Marks the columns from primeira to ultima, both included.
void frmProducaoBrutaCFEM::marcaColunas(int primeira, int ultima)
{
    for (int c = primeira; c <= ultima; ++c)
        tdbgridCFEM2()->setCorFundoColuna(c, CorErroCampo());
}

void frmProducaoBrutaCFEM::tdbgridCFEM2_TeclaDigitada(int& caractere)
{
    GradeMatriz* apuracao = tdbgridCFEM2();
    const int coluna = apuracao->colunaAtual();
    // Enter leads down the column; the cell move recomputes the month and the totals.
    if (caractere == '\r')
        return;
    // Amount columns take digits, backspace and a single comma: after "12,5" a second comma is
    // turned into 0 and so dropped. The competence column has no such filter.
    if (coluna != aCompetencia) {
        const bool digito = caractere >= '0' && caractere <= '9';
        const bool virgula = caractere == ',' && !apuracao->textoEdicao().contains(u',');
        if (!digito && !virgula && caractere != '\b') {
            caractere = 0;
            return;
        }
    }
    // A key that was let through clears the error marks, as the user is now correcting the entry.
    coresColunas();
}

void frmProducaoBrutaCFEM::tdbgridCFEM2_MudancaCelulaAtual(int linhaAnterior, int colunaAnterior)
{
    GradeMatriz* apuracao = tdbgridCFEM2();
    // Cells that read as zero are rewritten as kZero before the month is computed and the totals
    // are made. The net revenue is skipped here.
    for (int r = 0; r < kMeses; ++r)
        for (int c = aOperacoes; c <= aRecolhida; ++c)
            if (c != aFaturamento && ValorCelula(gxaApuracaoCFEM->valor(r, c)) == 0)
                gxaApuracaoCFEM->setValor(r, c, kZero);
    // Leaving the royalty paid or the competence does not change the net revenue, so the month is
    // recomputed just for the columns from aOperacoes to aDeducoes.
    if (linhaAnterior >= 0 && colunaAnterior >= aOperacoes && colunaAnterior <= aDeducoes)
        CalculaFaturamento(*gxaApuracaoCFEM, linhaAnterior);
    SOMATOTAL_CFEM();
    // The upper grid follows to the same month when the focus is inside the lower one; a move made
    // while the focus is elsewhere leaves it alone.
    if (apuracao->linhaAtual() >= 0 && apuracao->isAncestorOf(QApplication::focusWidget()))
        tdbgridCFEM()->setLinhaAtual(apuracao->linhaAtual());
}

} // namespace zev
