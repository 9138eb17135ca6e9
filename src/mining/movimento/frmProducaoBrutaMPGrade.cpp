// The movement screen's two monthly grids: their columns, arrays and captions, the figures shown and read, the
// totals in their footers and what typing and moving in a cell does.
#include "mining/movimento/frmProducaoBrutaMP.h"

#include "controls/GradeMatriz.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/Numeros.h"
#include "mining/movimento/CalculoProducaoBruta.h"
#include "unidades/movimento/EdicaoGradesMovimento.h"
#include "unidades/movimento/GradesMovimento.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace zev {

using namespace platform;
using namespace mineracao;

// ---- the arrays, captions and figures -------------------------------------------------------------------------------

void frmProducaoBrutaMP::criaGrades()
{
    // Both grids get the same preparation and the same leave handler; what differs is the array,
    // the column count, the column width and the two figures after it.
    for (GradeMatriz* grade : {TdbGridProd(), TdbGridProdVlr()}) {
        const bool quantidades = grade == TdbGridProd();
        // The value columns are narrower than 1695 twips so that the substances' frame takes its
        // caption beside them. A month keeps every decimal typed, beyond the two it shows.
        PreparaGradeMensal(grade, quantidades ? xaProd : xaProdVlr,
                           {quantidades ? int(kColunasProd) : int(kColunasProdVlr), quantidades ? 1390 : 1560,
                            quantidades ? 9 : 14, QStringLiteral("Tot"), 4});
        connect(grade, &GradeMatriz::LostFocus, this, [this, grade] { grade_LostFocus(grade); });
    }
    // The shared editing object knows nothing of this screen, so what it must do here is handed
    // over as functions. The colour hook ignores the grid it is given, because AtribuirOriginal
    // repaints both.
    GanchosEdicaoGrades ganchos;
    ganchos.digitacao = [this](GradeMatriz* grade) { SetaTooBox(grade); };
    ganchos.alteracao = [this] { habilitaAlteracao(); };
    ganchos.somaTotal = [this] { SOMATOTAL(); };
    ganchos.coresColunas = [this](GradeMatriz*) { AtribuirOriginal(); };
    // Both flags stay true while the step runs and then return to the values they had before, not
    // simply to false, so a step run while the screen is already being built does not end that
    // state too early.
    ganchos.semEdicao = [this](const std::function<void()>& passo) {
        const QScopedValueRollback<bool> iniciando(blnIniciando, true);
        const QScopedValueRollback<bool> montando(blnMontandoTela, true);
        passo();
    };
    ganchos.aposValores = cmbSubstancia();
    new EdicaoGradesMovimento(TdbGridProd(), TdbGridProdVlr(), {}, ganchos, this);
    // The arrays are sized and zeroed before the captions are set.
    ChamarTabela();
    TitulosGrid();
}

// Gives both arrays one row per month, with the month's suffix in column 0. zeraGrades starts at
// column 1, so these names survive every later clearing and are written just here. The closing
// carregaValCell makes curMensais agree with the zeroed cells.
void frmProducaoBrutaMP::ChamarTabela()
{
    xaProd->redimensiona(mineracao::kMeses, kColunasProd);
    xaProdVlr->redimensiona(mineracao::kMeses, kColunasProdVlr);
    for (int r = 0; r < mineracao::kMeses; ++r) {
        xaProd->setValor(r, 0, SufixosMeses()[static_cast<size_t>(r)]);
        xaProdVlr->setValor(r, 0, SufixosMeses()[static_cast<size_t>(r)]);
    }
    zeraGrades();
    carregaValCell();
}

// Zeroes the arrays first, then the footers, and rebinds each grid last so that it shows the new
// contents. Neither curMensais nor the final stock is touched; a caller that needs them in step
// must see to it.
void frmProducaoBrutaMP::zeraGrades()
{
    for (int r = 0; r < mineracao::kMeses; ++r) {
        for (int c = 1; c < kColunasProd; ++c)
            xaProd->setValor(r, c, kFiguraZero);
        for (int c = 1; c < kColunasProdVlr; ++c)
            xaProdVlr->setValor(r, c, kFiguraZero);
    }
    for (GradeMatriz* grade : {TdbGridProd(), TdbGridProdVlr()}) {
        for (int c = 1; c < grade->quantidadeColunas(); ++c)
            grade->setRodape(c, kFiguraZero);
        grade->reassocia();
    }
}

// The row marker is switched off while the cells are replaced and comes back as the editor marker
// once both grids are rebound.
void frmProducaoBrutaMP::LimpaGridProd()
{
    for (GradeMatriz* grade : {TdbGridProd(), TdbGridProdVlr()})
        grade->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
    zeraGrades();
    for (GradeMatriz* grade : {TdbGridProd(), TdbGridProdVlr()})
        grade->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
}

// The unit is read from lblUndEstoqueInicial at the moment of the call, so the captions must be
// set again when that label changes. With "t" in the label, column 1 reads "Produção" over "(t)";
// the carriage return separates the caption's lines.
void frmProducaoBrutaMP::TitulosGrid()
{
    const QString u = rotulo(QStringLiteral("lblUndEstoqueInicial"))->text();
    const QString cr = QStringLiteral("\r");
    // clang-format off
    const QStringList quantidades = {
        QStringLiteral("Mês"),
        QStringLiteral("Produção") + cr + QStringLiteral("(") + u + QStringLiteral(")"),
        QStringLiteral("Venda") + cr + QStringLiteral("(") + u + QStringLiteral(")"),
        QStringLiteral("Tratamento") + cr + QStringLiteral("nesta Mina (") + u + QStringLiteral(")"),
        QStringLiteral("Transformação /") + cr + QStringLiteral("Consumo /") + cr + QStringLiteral("Utilização nesta Mina (") + u + QStringLiteral(")"),
        QStringLiteral("Transferência p/") + cr + QStringLiteral("Tratamento (") + u + QStringLiteral(")"),
        QStringLiteral("Transferência p/") + cr + QStringLiteral("Transformação /") + cr + QStringLiteral("Utilização /") + cr + QStringLiteral("Consumo (") + u + QStringLiteral(")"),
    };
    // The money captions carry a fixed R$ and do not depend on the unit. The position in either
    // list is the column number, so a caption added or moved here must follow the column
    // constants.
    const QStringList valores = {
        QStringLiteral("Mês"),
        QStringLiteral("Venda") + cr + QStringLiteral("(R$)"),
        QStringLiteral("Transformação /") + cr + QStringLiteral("Consumo /") + cr + QStringLiteral("Utilização") + cr + QStringLiteral("nesta Mina (R$)"),
        QStringLiteral("Transferências p/") + cr + QStringLiteral("Transformação /") + cr + QStringLiteral("Consumo /") + cr + QStringLiteral("Utilização (R$)"),
    };
    // clang-format on
    for (int c = 0; c < quantidades.size(); ++c)
        TdbGridProd()->setLegenda(c, quantidades.at(c));
    for (int c = 0; c < valores.size(); ++c)
        TdbGridProdVlr()->setLegenda(c, valores.at(c));
}

// Spreads one run of figures over two arrays. The first kQuantidadesMensais go to the quantity
// array at column f + 1, the rest to the value array, counted from column 1 again: were the
// constant 6, figure 5 would land in quantity column 6 and figure 6 in value column 1. Footers are
// left at zero here, so SOMATOTAL has to run afterwards.
void frmProducaoBrutaMP::preencherGrid(const MesesMovimento& meses)
{
    LimpaGridProd();
    // LimpaGridProd has just turned the editor marker back on, so it is switched off again for the
    // filling.
    for (GradeMatriz* grade : {TdbGridProd(), TdbGridProdVlr()})
        grade->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
    for (int f = 0; f < kFigurasMensais; ++f) {
        const bool quantidade = f < kQuantidadesMensais;
        MatrizGrade& matriz = quantidade ? *xaProd : *xaProdVlr;
        const int coluna = quantidade ? f + 1 : f - kQuantidadesMensais + 1;
        for (int m = 0; m < mineracao::kMeses; ++m)
            matriz.setValor(m, coluna, mineracao::TextoCelulaGravada(meses.figuras[size_t(f)][size_t(m)]));
    }
    for (GradeMatriz* grade : {TdbGridProd(), TdbGridProdVlr()}) {
        grade->reassocia();
        grade->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
    }
}

// Reads the cells back with the same column mapping as preencherGrid; the two must change
// together, or figures would return under another heading. The source is the arrays' text, not the
// grids or the footers.
void frmProducaoBrutaMP::carregaValCell()
{
    for (int f = 0; f < kFigurasMensais; ++f) {
        const bool quantidade = f < kQuantidadesMensais;
        const MatrizGrade& matriz = quantidade ? *xaProd : *xaProdVlr;
        const int coluna = quantidade ? f + 1 : f - kQuantidadesMensais + 1;
        for (int m = 0; m < mineracao::kMeses; ++m)
            curMensais.figuras[size_t(f)][size_t(m)] = ValorNumerico(matriz.texto(m, coluna));
    }
}

// Fills blank cells with zero, adds the columns into the footers, and then decides from those
// footers which controls show. The order matters: linhaCompleta aside, the tests below look at
// footers, so they must follow both sums.
void frmProducaoBrutaMP::SOMATOTAL()
{
    GradeMatriz* q = TdbGridProd();
    GradeMatriz* v = TdbGridProdVlr();
    for (const auto& [grade, matriz] : {std::pair{q, xaProd}, std::pair{v, xaProdVlr}}) {
        grade->atualiza();
        for (int m = 0; m < mineracao::kMeses; ++m)
            for (int c = 1; c < grade->quantidadeColunas(); ++c)
                if (CelulaVazia(matriz->texto(m, c)))
                    matriz->setValor(m, c, kFiguraZero);
        // For two months of 0.33333, the treatment column of the quantity grid adds 0.3333 twice
        // and gives 0.6666, while another column gives 0.66666 before formatting. The grid is part
        // of the test because the value grid numbers its columns from 1 as well.
        for (int c = 1; c < grade->quantidadeColunas(); ++c) {
            double total = 0;
            for (int m = 0; m < mineracao::kMeses; ++m) {
                const double mes = ValorNumerico(matriz->texto(m, c));
                // The treatment at the mine adds each month rounded to four places, the others as they stand.
                total += grade == q && c == QtdTratamento ? ArredondaMoeda(mes, Arredondamento::MeioParaPar) : mes;
            }
            grade->setRodape(c, FormataNumero(total, kFormatoFigura));
        }
        grade->atualiza();
    }

    // The button appears for a complete line with ore going to treatment, at the mine or outside
    // it. Failing that, it stays as long as the answer in optSimDestino is yes.
    QPushButton* transferencia = botaoTela(QStringLiteral("cmdTransferencia"));
    QRadioButton* sim = opcao(QStringLiteral("optSimDestino"));
    if (linhaCompleta() && (q->valorRodape(QtdTratamento) > 0 || q->valorRodape(QtdTransfTratamento) > 0))
        transferencia->setVisible(true);
    else
        transferencia->setVisible(sim->isChecked());

    // The question in Frame2 makes sense just for a line whose whole outflow is sale. Once another
    // destination gets a figure, the frame hides and its answer is dropped, so that no hidden
    // answer counts later.
    const bool venda = soVenda();
    controle(QStringLiteral("Frame2"))->setVisible(venda);
    if (!venda) {
        limpaOpcoes(sim, opcao(QStringLiteral("optNaoDestino")));
        blnPerguntaVendaUsina = false;
    }

    // The final stock is worked out after the footers are written and before its text is shown.
    EstoqueFinal();
    mostra(txtEstFinal(), TextoFigura(curEstoqueFinal));
}

// Takes the reference totals from the footers, so SOMATOTAL must have run on the loaded figures
// first. Outflow is transfer for transformation plus consumption plus sale: 5 + (3 + 2) gives 10,
// with both treatment columns left out. The money total is the one not passed through
// ArredondaMoeda.
void frmProducaoBrutaMP::CarregarVariaveis()
{
    const GradeMatriz* q = TdbGridProd();
    const GradeMatriz* v = TdbGridProdVlr();
    curTotalProducaoOriginal = ArredondaMoeda(q->valorRodape(QtdProducao));
    curTotalSaidasOriginal = ArredondaMoeda(q->valorRodape(QtdTransfTransformacao) +
                                            (q->valorRodape(QtdConsumo) + q->valorRodape(QtdVenda)));
    curTotalVendaOriginal = ArredondaMoeda(q->valorRodape(QtdVenda));
    curTotalConsumoOriginal = ArredondaMoeda(q->valorRodape(QtdConsumo));
    curTotalTransfTransformacaoOriginal = ArredondaMoeda(q->valorRodape(QtdTransfTransformacao));
    dblTotalValorOriginal =
        v->valorRodape(ValorTransfTransformacao) + (v->valorRodape(ValorConsumo) + v->valorRodape(ValorVenda));
}

// Resets the background of the figure columns in both grids; column 0, the month, keeps its own
// colour.
void frmProducaoBrutaMP::AtribuirOriginal()
{
    for (GradeMatriz* grade : {TdbGridProd(), TdbGridProdVlr()})
        for (int c = 1; c < grade->quantidadeColunas(); ++c)
            grade->setCorFundoColuna(c, CorFundoCampo(grade));
}

// The values are matched by position, so their order must stay that of the fields in
// TotaisOriginais.
TotaisOriginais frmProducaoBrutaMP::totaisOriginais() const
{
    return {curTotalProducaoOriginal,
            curTotalSaidasOriginal,
            curTotalVendaOriginal,
            curTotalConsumoOriginal,
            curTotalTransfTransformacaoOriginal,
            dblTotalValorOriginal};
}

// Walks the columns by number, which relies on the destinations lying side by side from QtdVenda
// to QtdTransfTransformacao. A total of zero or less counts as no destination.
bool frmProducaoBrutaMP::semDestinacao() const
{
    const GradeMatriz* q = TdbGridProd();
    for (int c = QtdVenda; c <= QtdTransfTransformacao; ++c)
        if (q->valorRodape(c) > 0)
            return false;
    return true;
}

// Sale must be above zero and the four other destinations exactly zero, so a negative total there
// also makes the answer false.
bool frmProducaoBrutaMP::soVenda() const
{
    const GradeMatriz* q = TdbGridProd();
    return q->valorRodape(QtdVenda) > 0 && q->valorRodape(QtdTratamento) == 0 && q->valorRodape(QtdConsumo) == 0 &&
           q->valorRodape(QtdTransfTratamento) == 0 && q->valorRodape(QtdTransfTransformacao) == 0;
}

// ---- leaving the quantity grid -------------------------------------------------------------------------------------

void frmProducaoBrutaMP::grade_LostFocus(GradeMatriz* grade)
{
    // The cell still being edited is confirmed first, otherwise the totals would miss the last
    // figure typed. Both flags then start from false, so nothing found on an earlier leave carries
    // over.
    grade->confirmaEdicao();
    SOMATOTAL();
    blnTeorAcima100 = false;
    blnTeorAcimaMilhao = false;
    // The grade of every listed substance follows the new production. The walk shows each substance without
    // taking the focus away from where the user went.
    const int vazio = PercorreSubstancias(
        lstSubstancia(), txtResMedCont(),
        [this] {
            lstSubstancia_Click();
            txtResMedCont_LostFocus();
        },
        [this](int i) { VerificaTeor(i); });
    // Index 0 is a real substance, hence the test against zero or more. Without a gap the stored
    // index keeps its old value and means something only while blnFaltaContido is true.
    blnFaltaContido = vazio >= 0;
    if (blnFaltaContido)
        intIndiceFaltaContido = vazio;
}

} // namespace zev
