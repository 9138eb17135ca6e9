// The cost screens' sheet: its fixed content, its typing and its totals.
#include "unidades/custo/TelaFolhaCusto.h"

#include "controls/DigitacaoFigura.h"
#include "controls/MarcasFalha.h"
#include "controls/Teclado.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"

#include <QHeaderView>
#include <QTableView>

namespace zev {

using namespace platform;
using namespace unidades;

namespace {

// Pattern of the annual costs and of the production's quantity; the total's grid has a pattern of
// its own.
const QString kPadraoValor = QStringLiteral("##,##0.00");

// A plain range test, so any key code may be passed; the standard isdigit accepts only values that
// fit an unsigned char.
bool digito(int c)
{
    return c >= '0' && c <= '9';
}

// Does nothing when the grid's view is not a QTableView, since the cast then gives null.
void semCabecalho(GradeMatriz* grade)
{
    if (auto* visao = qobject_cast<QTableView*>(grade->visao()))
        visao->horizontalHeader()->hide();
}

} // namespace

// Builds the sheet in a needed order: the items are read and the arrays filled, then the columns
// are defined, the arrays attached and the handlers connected, so that no handler runs on a
// half-built grid.
void TelaFolhaCusto::preenchegrid()
{
    QSqlError erro;
    // A failed read is shown but does not stop the set-up; the grids are still built from what
    // m_itens holds.
    if (!ItensCusto(m_itens, &erro))
        MostraErro(erro);
    PreencheFolha(folha(), m_itens, m_perfil.folha);

    const QColor cinza = palette().color(QPalette::Button);
    const auto fixa = [&cinza](const QString& legenda, int largura) {
        ColunaGrade c(legenda, largura);
        c.trava();
        c.corFundo = cinza;
        return c;
    };
    // A pattern whose decimals are all optional would write a lone comma after a whole figure: such figures show as
    // the sheet writes them.
    const auto porUnidade = [](ColunaGrade c, const QString& padrao) {
        // Only the last character is tested: a pattern such as "##,##0.##" leaves the column
        // unformatted, while one ending in 0 is applied.
        return padrao.endsWith(QLatin1Char('#')) ? c : c.formato(padrao);
    };
    // The four grids share their columns' widths.
    const int descricao = m_perfil.larguraDescricao;
    // Description and cost per unit always add up to 6630 twips: 4635 leaves 1995, and 5000 would
    // leave 1630. A description of 6630 or more would leave the last column no width.
    const int unitario = 1995 - (descricao - 4635);
    // The columns' order must agree with the ColunaCusto indexes, because the handlers address
    // cells by cValor and cUnitario. Only the annual cost is open to typing here; the columns made
    // by fixa are locked.
    TDBGrid1()->defineColunas(
        {fixa(QString(), 600).centralizada(), fixa(m_perfil.legendaItens, descricao),
         ColunaGrade(QStringLiteral("Custo Total Anual (R$)"), 2100)
             .direita()
             .formato(kPadraoValor)
             .maximo(15)
             .deInteiros(),
         porUnidade(fixa(m_perfil.legendaUnitario, unitario).direita(), m_perfil.folha.padraoUnitarioItem)});
    TDBGrid3()->defineColunas({fixa(QString(), 600).centralizada(), fixa(QString(), descricao),
                               fixa(QString(), 2100).direita().formato(kPadraoValor), fixa(QString(), unitario)});
    msfgCustoMedioTotal()->defineColunas(
        {fixa(QString(), 600).centralizada(), fixa(QString(), descricao),
         fixa(QString(), 2100).direita().formato(QStringLiteral("##,##0.#0")),
         porUnidade(fixa(QString(), unitario).direita(), m_perfil.folha.padraoCustoUnitario)});
    // In this grid the open column is the last one, the price; the three before it are locked and
    // only keep the alignment with the sheet.
    TDBGrid2()->defineColunas({fixa(QString(), 600).centralizada(), fixa(QString(), descricao), fixa(QString(), 2100),
                               ColunaGrade(QString(), unitario).direita().maximo(20).deFiguras()});
    msfgCustoMedioTotal()->setSomenteLeitura(true);
    // From here each grid shows its array: the handlers write to the array and then call atualiza.
    TDBGrid3()->setMatriz(m_xaProducao);
    TDBGrid2()->setMatriz(m_xaPrecoVenda);
    TDBGrid1()->setMatriz(m_xaItensCusto);
    msfgCustoMedioTotal()->setMatriz(m_xaCustoTotal);
    for (GradeMatriz* grade : {TDBGrid1(), TDBGrid2(), TDBGrid3(), msfgCustoMedioTotal()}) {
        // The sheet shows every row at once: no scroll bars.
        if (auto* visao = qobject_cast<QTableView*>(grade->visao())) {
            visao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            visao->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        grade->setAlturaLinhas(225);
        grade->setSeletoresRegistro(false);
        // Enter moves nothing by itself, since the typing handlers give it a meaning: the items
        // grid commits and adds up, the price grid commits and sends a Tab.
        grade->setDirecaoEnter(GradeMatriz::DirecaoEnter::Nenhuma);
    }
    // The items grid keeps its header, which carries the heading that defineCabecalhoUnidade
    // changes.
    for (GradeMatriz* grade : {TDBGrid2(), TDBGrid3(), msfgCustoMedioTotal()})
        semCabecalho(grade);
    // The subtotals are the sheet's sums: their cells take no key, and Tab passes them over.
    TDBGrid1()->defineCelulaTravada([this](int linha, int) { return linhaSubtotal(linha); });
    TDBGrid1()->setEstiloLinhaAtivo(true);
    // The colour is captured by value because this handler runs long after the function has
    // returned; fixa may hold a reference since it is used only inside it.
    connect(TDBGrid1(), &GradeMatriz::EstiloLinha, this, [this, cinza](int linha, EstiloGrade& estilo) {
        if (linhaSubtotal(linha))
            estilo.corFundo = cinza;
    });
    connect(TDBGrid1(), &GradeMatriz::TeclaPressionada, this, &TelaFolhaCusto::TDBGrid1_TeclaPressionada);
    connect(TDBGrid1(), &GradeMatriz::TeclaDigitada, this, &TelaFolhaCusto::TDBGrid1_TeclaDigitada);
    // Blank cells are dealt with before the totals are computed, the same order as on a cell move
    // and on loss of focus.
    connect(TDBGrid1(), &GradeMatriz::AposGravarCelula, this, [this] {
        ATUALIZAGRID();
        somagrid();
    });
    connect(TDBGrid1(), &GradeMatriz::MudancaCelulaAtual, this, &TelaFolhaCusto::TDBGrid1_MudancaCelulaAtual);
    connect(TDBGrid1(), &GradeMatriz::LostFocus, this, &TelaFolhaCusto::TDBGrid1_LostFocus);
    // The price grid is left out because its click has a handler of its own, which calls
    // HabilitaPrecoVenda before cliqueFolha.
    for (GradeMatriz* grade : {TDBGrid1(), TDBGrid3(), msfgCustoMedioTotal()})
        connect(grade, &GradeMatriz::CliqueGrade, this, &TelaFolhaCusto::cliqueFolha);
    connect(TDBGrid2(), &GradeMatriz::TeclaPressionada, this, [this](int& codigo, int) {
        if (codigo == teclado::vbKeyDelete)
            SetaTooBox(TDBGrid2());
    });
    connect(TDBGrid2(), &GradeMatriz::TeclaDigitada, this, &TelaFolhaCusto::TDBGrid2_TeclaDigitada);
    connect(TDBGrid2(), &GradeMatriz::AposGravarCelula, this, &TelaFolhaCusto::ATUALIZAGRID);
    // Any move inside the price grid ends in the price column.
    connect(TDBGrid2(), &GradeMatriz::MudancaCelulaAtual, this, [this] {
        ATUALIZAGRID();
        TDBGrid2()->setColunaAtual(cUnitario);
    });
    connect(TDBGrid2(), &GradeMatriz::LostFocus, this, &TelaFolhaCusto::TDBGrid2_LostFocus);
    // A figure shown with a thousands point whose first digit is erased keeps no point in front.
    for (GradeMatriz* grade : {TDBGrid1(), TDBGrid2()})
        connect(grade, &GradeMatriz::TeclaSolta, grade, &GradeMatriz::retiraPontoInicialEdicao);
    connect(TDBGrid2(), &GradeMatriz::CliqueGrade, this, [this] {
        HabilitaPrecoVenda();
        cliqueFolha();
    });
}

// A grid row is also an index into m_itens, so both must keep the same order. Row -1 (no current
// row) and rows past the end count as no subtotal.
bool TelaFolhaCusto::linhaSubtotal(int linha) const
{
    return linha >= 0 && linha < m_itens.size() && m_itens.at(linha).tipo != TipoItemCusto::Item;
}

// A unit "t" gives the heading "R$/t".
void TelaFolhaCusto::defineCabecalhoUnidade(const QString& unidade)
{
    TDBGrid1()->setLegenda(cUnitario, QStringLiteral("R$/") + unidade);
}

// Works on the arrays, so an edit still open in a cell must be confirmed first to be counted.
// Whether costs per unit are computed is asked of the derived screen at each call.
void TelaFolhaCusto::somagrid()
{
    AplicaTotais(folha(), m_itens, comUnitarios(), m_perfil.folha);
    msfgCustoMedioTotal()->atualiza();
    TDBGrid1()->atualiza();
}

// The price array is used at row 0 only; an emptied price becomes kCustoZero. No total is computed
// here, so callers that changed a cost call somagrid afterwards.
void TelaFolhaCusto::ATUALIZAGRID()
{
    RefazVazios(*m_xaItensCusto);
    if (m_xaPrecoVenda->texto(0, cUnitario).isEmpty())
        m_xaPrecoVenda->setValor(0, cUnitario, kCustoZero);
    TDBGrid1()->atualiza();
    TDBGrid2()->atualiza();
}

void TelaFolhaCusto::TDBGrid1_TeclaPressionada(int& codigo, int)
{
    if (codigo != teclado::vbKeyDelete)
        return;
    SetaTooBox(TDBGrid1());
    // Setting the code to 0 swallows the key, so Delete does not reach a subtotal's cell.
    if (linhaSubtotal(TDBGrid1()->linhaAtual()))
        codigo = 0;
}

void TelaFolhaCusto::TDBGrid1_TeclaDigitada(int& codigo)
{
    GradeMatriz* grade = TDBGrid1();
    if (codigo != teclado::vbKeyReturn)
        SetaTooBox(grade);
    // Puts the field's usual background back on the column as soon as the user types in it.
    grade->setCorFundoColuna(cValor, CorFundoCampo(grade));
    // The edit is confirmed before adding up, otherwise the totals would miss the figure just
    // typed. Other keys pass only if they are digits or Backspace: typing 12,5 leaves 125, the
    // comma being dropped.
    if (codigo == teclado::vbKeyReturn) {
        codigo = 0;
        grade->confirmaEdicao();
        somagrid();
    } else if (codigo != teclado::vbKeyBack && !digito(codigo)) {
        // Costs are whole reais.
        codigo = 0;
    }
}

void TelaFolhaCusto::TDBGrid1_MudancaCelulaAtual(int, int colunaAnterior)
{
    GradeMatriz* grade = TDBGrid1();
    // Moving right from the cost column is sent back to it, while a move between rows keeps its
    // column. If setColunaAtual raises this signal again, that pass already finds cValor and moves
    // nothing.
    if (grade->colunaAtual() != colunaAnterior && grade->colunaAtual() != cValor)
        grade->setColunaAtual(cValor);
    RefazVazios(*m_xaItensCusto);
    somagrid();
}

void TelaFolhaCusto::TDBGrid1_LostFocus()
{
    // Confirming comes first so that a figure still being typed reaches the array before the
    // totals.
    TDBGrid1()->confirmaEdicao();
    RefazVazios(*m_xaItensCusto);
    somagrid();
}

void TelaFolhaCusto::TDBGrid2_TeclaDigitada(int& codigo)
{
    GradeMatriz* grade = TDBGrid2();
    if (codigo != teclado::vbKeyReturn)
        SetaTooBox(grade);
    grade->setCorFundoColuna(cUnitario, CorFundoCampo(grade));
    // Unlike in the items grid, Return also leaves the cell: the Tab is sent after the edit is
    // confirmed.
    if (codigo == teclado::vbKeyReturn) {
        codigo = 0;
        grade->confirmaEdicao();
        teclado::EnviaTab(grade->visao());
        return;
    }
    // The decimal comma and the point go on to the cell, which judges them (a second comma refused there).
    if (codigo != teclado::vbKeyBack && !CaractereDeFigura(codigo))
        codigo = 0;
}

void TelaFolhaCusto::TDBGrid2_LostFocus()
{
    // The price is read back only after the edit is confirmed, then formatted; ATUALIZAGRID comes
    // last so that an empty price ends as zero and both grids are redrawn.
    TDBGrid2()->confirmaEdicao();
    QString preco = m_xaPrecoVenda->texto(0, cUnitario);
    m_xaPrecoVenda->setValor(0, cUnitario, FormataDecimais(preco, 2, 6));
    ATUALIZAGRID();
}

// Clears the figures but keeps m_itens, used here only for its row count. Passing false keeps the
// heading of the unit of production.
void TelaFolhaCusto::LimpaCamposCusto(bool cabecalho)
{
    LimpaCustos(folha(), static_cast<int>(m_itens.size()), m_perfil.folha.unitarioZero);
    TDBGrid1()->reassocia();
    if (cabecalho)
        defineCabecalhoUnidade(QString());
    for (GradeMatriz* grade : {TDBGrid2(), TDBGrid3(), msfgCustoMedioTotal()})
        grade->atualiza();
    TDBGrid1()->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
}

} // namespace zev
