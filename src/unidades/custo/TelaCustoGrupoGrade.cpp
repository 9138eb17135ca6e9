// The cost screens' grids: the selection list's opening and closing, and the sheet's typing and totals.
#include "unidades/custo/TelaCustoGrupo.h"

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

// Two fixed decimals with grouped thousands, so 1234567.5 keeps both decimals and an amount below
// 1 keeps its leading zero.
const QString kPadraoValor = QStringLiteral("##,##0.00");

// Compares against the ASCII digits only. Backspace and Enter fall outside the range, so the key
// handlers test for them separately.
bool digito(int c)
{
    return c >= '0' && c <= '9';
}

// Leaves the grid as it is when its view is not a QTableView.
void semCabecalho(GradeMatriz* grade)
{
    if (auto* visao = qobject_cast<QTableView*>(grade->visao()))
        visao->horizontalHeader()->hide();
}

} // namespace

// ---- the sheet's fixed content ----------------------------------------------------------------------------------

void TelaCustoGrupo::preenchegrid()
{
    // A failed read is reported and the set-up goes on, so the grids still get their columns,
    // matrices and handlers.
    QSqlError erro;
    if (!ItensCusto(m_itens, &erro))
        MostraErroBanco(erro, m_perfil.legenda);
    // From here on row r of the cost matrix stands for m_itens.at(r); linhaSubtotal relies on that
    // match.
    PreencheFolha(folha(), m_itens, m_perfil.folha);

    const QColor cinza = palette().color(QPalette::Button);
    const auto fixa = [&cinza](const QString& legenda, int largura) {
        ColunaGrade c(legenda, largura);
        c.trava();
        c.corFundo = cinza;
        return c;
    };
    // The four grids use the same column widths (600 + 4635 + 2100 + 1995 = 9330 twips), so that,
    // stacked, their columns line up as one sheet. Change a width in all four together. Here only
    // the annual cost is open for typing; the cost per unit is calculated.
    TDBGrid1()->defineColunas(
        {fixa(QString(), 600).centralizada(), fixa(m_perfil.legendaItens, 4635),
         ColunaGrade(QStringLiteral("Custo Total Anual (R$)"), 2100).direita().formato(kPadraoValor).maximo(15),
         fixa(QStringLiteral("R$/ Unidade de Medida"), 1995).direita().formato(kPadraoValor)});
    TDBGrid3()->defineColunas({fixa(QString(), 600).centralizada(), fixa(QString(), 4635),
                               fixa(QString(), 2100).direita().formato(kPadraoValor), fixa(QString(), 1995)});
    msfgCustoMedioTotal()->defineColunas({fixa(QString(), 600).centralizada(), fixa(QString(), 4635),
                                          fixa(QString(), 2100).direita().formato(QStringLiteral("##,##0.#0")),
                                          fixa(QString(), 1995).direita().formato(QStringLiteral("##,##0.0000"))});
    // The price is the one open cell of this grid, in the last column, under the costs per unit.
    TDBGrid2()->defineColunas({fixa(QString(), 600).centralizada(), fixa(QString(), 4635), fixa(QString(), 2100),
                               ColunaGrade(QString(), 1995).direita().maximo(20)});
    msfgCustoMedioTotal()->setSomenteLeitura(true);
    // Each grid displays a matrix that this screen also holds. Code that writes to a matrix
    // directly has to call atualiza on its grid afterwards, as somagrid and ATUALIZAGRID do.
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
        // Enter does not move the cell by itself: in the cost grid the key handler stores the cell
        // and recalculates, in the price grid it goes on to the next control.
        grade->setDirecaoEnter(GradeMatriz::DirecaoEnter::Nenhuma);
    }
    for (GradeMatriz* grade : {TDBGrid2(), TDBGrid3(), msfgCustoMedioTotal()})
        semCabecalho(grade);
    TDBGrid1()->setEstiloLinhaAtivo(true);
    // The colour is captured by value because the handler runs long after this method has
    // returned.
    connect(TDBGrid1(), &GradeMatriz::EstiloLinha, this, [this, cinza](int linha, EstiloGrade& estilo) {
        if (linhaSubtotal(linha))
            estilo.corFundo = cinza;
    });
    connect(TDBGrid1(), &GradeMatriz::TeclaPressionada, this, &TelaCustoGrupo::TDBGrid1_TeclaPressionada);
    connect(TDBGrid1(), &GradeMatriz::TeclaDigitada, this, &TelaCustoGrupo::TDBGrid1_TeclaDigitada);
    // Emptied cells are restored before the totals are calculated, so the sum runs over a complete
    // column.
    connect(TDBGrid1(), &GradeMatriz::AposGravarCelula, this, [this] {
        ATUALIZAGRID();
        somagrid();
    });
    connect(TDBGrid1(), &GradeMatriz::MudancaCelulaAtual, this, &TelaCustoGrupo::TDBGrid1_MudancaCelulaAtual);
    connect(TDBGrid1(), &GradeMatriz::LostFocus, this, &TelaCustoGrupo::TDBGrid1_LostFocus);
    connect(TDBGrid1(), &GradeMatriz::CliqueGrade, this, &TelaCustoGrupo::escondeMinerios);
    connect(TDBGrid3(), &GradeMatriz::CliqueGrade, this, &TelaCustoGrupo::escondeMinerios);
    connect(msfgCustoMedioTotal(), &GradeMatriz::CliqueGrade, this, &TelaCustoGrupo::escondeMinerios);
    // Delete arrives as a pressed key, not as a typed character, so it needs its own call to
    // SetaTooBox.
    connect(TDBGrid2(), &GradeMatriz::TeclaPressionada, this, [this](int& codigo, int) {
        if (codigo == teclado::vbKeyDelete)
            SetaTooBox(TDBGrid2());
    });
    connect(TDBGrid2(), &GradeMatriz::TeclaDigitada, this, &TelaCustoGrupo::TDBGrid2_TeclaDigitada);
    connect(TDBGrid2(), &GradeMatriz::AposGravarCelula, this, &TelaCustoGrupo::ATUALIZAGRID);
    // Keeps the cursor in the price column, the only one that can be edited.
    connect(TDBGrid2(), &GradeMatriz::MudancaCelulaAtual, this, [this] {
        ATUALIZAGRID();
        TDBGrid2()->setColunaAtual(cUnitario);
    });
    connect(TDBGrid2(), &GradeMatriz::LostFocus, this, &TelaCustoGrupo::TDBGrid2_LostFocus);
    connect(TDBGrid2(), &GradeMatriz::CliqueGrade, this, [this] {
        HabilitaPrecoVenda();
        escondeMinerios();
    });
}

// ---- the selection list
// ----------------------------------------------------------------------------------------------

void TelaCustoGrupo::btGrid_Click()
{
    // isHidden tells whether the list itself was hidden, whatever the state of the window around
    // it. On opening, raise puts it above the controls it overlaps, and the focus is given so that
    // leaving it can be noticed.
    GradeMatriz* selecao = TDBGMineriosII();
    if (selecao->isHidden()) {
        selecao->show();
        selecao->raise();
        selecao->setFocus(Qt::OtherFocusReason);
    } else {
        escondeMinerios();
    }
    // Closing the list may have changed the group, so the price grid's state is worked out again
    // in both cases.
    HabilitaPrecoVenda();
}

// Many handlers call this on any click in the sheet. The early return keeps a click with the list
// already closed from composing the group again. The pending edit is confirmed before the list is
// hidden, so that the last tick is stored when TDBGMineriosII_LostFocus reads the ticks.
void TelaCustoGrupo::escondeMinerios()
{
    GradeMatriz* selecao = TDBGMineriosII();
    if (selecao->isHidden())
        return;
    selecao->confirmaEdicao();
    selecao->hide();
    TDBGMineriosII_LostFocus();
}

// ---- the sheet ------------------------------------------------------------------------------------------------------

bool TelaCustoGrupo::linhaSubtotal(int linha) const
{
    // The bounds check makes a row of -1, or one past the items, count as no sub-total instead of
    // reading outside the list.
    return linha >= 0 && linha < m_itens.size() && m_itens.at(linha).tipo != TipoItemCusto::Item;
}

// With "t" the heading reads "R$/t"; an empty unit leaves "R$/".
void TelaCustoGrupo::defineCabecalhoUnidade(const QString& unidade)
{
    TDBGrid1()->setLegenda(cUnitario, QStringLiteral("R$/") + unidade);
}

// Recalculates sub-totals, total and unit costs from the matrices. The text in TxtMinerio tells
// AplicaTotais whether a group is composed. An edit still open in a cell is not in the matrix yet,
// so callers confirm it first.
void TelaCustoGrupo::somagrid()
{
    AplicaTotais(folha(), m_itens, !TxtMinerio()->text().isEmpty(), m_perfil.folha);
    msfgCustoMedioTotal()->atualiza();
    TDBGrid1()->atualiza();
}

// Puts a zero back into emptied cells of the price and has RefazVazios do the cost items. It does
// not add anything up; callers that changed a cost also call somagrid.
void TelaCustoGrupo::ATUALIZAGRID()
{
    RefazVazios(*m_xaItensCusto);
    if (m_xaPrecoVenda->texto(0, cUnitario).isEmpty())
        m_xaPrecoVenda->setValor(0, cUnitario, kCustoZero);
    TDBGrid1()->atualiza();
    TDBGrid2()->atualiza();
}

// The key code is passed by reference: setting it to 0 swallows the key, so Delete cannot empty a
// calculated sub-total.
void TelaCustoGrupo::TDBGrid1_TeclaPressionada(int& codigo, int)
{
    if (codigo != teclado::vbKeyDelete)
        return;
    SetaTooBox(TDBGrid1());
    if (linhaSubtotal(TDBGrid1()->linhaAtual()))
        codigo = 0;
}

// The sub-total test comes first, so such a row refuses every key, Enter included. On an item row
// Enter stores the cell and updates the totals, digits and Backspace pass, and anything else
// becomes 0: "7" goes through, a comma does not.
void TelaCustoGrupo::TDBGrid1_TeclaDigitada(int& codigo)
{
    GradeMatriz* grade = TDBGrid1();
    if (codigo != teclado::vbKeyReturn)
        SetaTooBox(grade);
    grade->setCorFundoColuna(cValor, CorFundoCampo(grade));
    if (linhaSubtotal(grade->linhaAtual())) {
        codigo = 0;
    } else if (codigo == teclado::vbKeyReturn) {
        codigo = 0;
        grade->confirmaEdicao();
        somagrid();
    } else if (codigo != teclado::vbKeyBack && !digito(codigo)) {
        // Costs are whole reais.
        codigo = 0;
    }
}

// Sends the cursor back to the annual cost column. Should setting the column raise this event
// again, the nested call finds cValor already current and does not set it a second time.
void TelaCustoGrupo::TDBGrid1_MudancaCelulaAtual(int, int colunaAnterior)
{
    GradeMatriz* grade = TDBGrid1();
    if (grade->colunaAtual() != colunaAnterior && grade->colunaAtual() != cValor)
        grade->setColunaAtual(cValor);
    RefazVazios(*m_xaItensCusto);
    somagrid();
}

// The edit is confirmed first; otherwise the totals would miss the value just typed.
void TelaCustoGrupo::TDBGrid1_LostFocus()
{
    TDBGrid1()->confirmaEdicao();
    RefazVazios(*m_xaItensCusto);
    somagrid();
}

// Unlike the costs, the price takes one decimal comma. The check looks at the text being edited,
// or at the stored value when no edit is open. While "12,5" is being edited, a second comma fails
// the first test, then the digit test, and is dropped.
void TelaCustoGrupo::TDBGrid2_TeclaDigitada(int& codigo)
{
    GradeMatriz* grade = TDBGrid2();
    if (codigo != teclado::vbKeyReturn)
        SetaTooBox(grade);
    grade->setCorFundoColuna(cUnitario, CorFundoCampo(grade));
    if (codigo == teclado::vbKeyReturn) {
        codigo = 0;
        grade->confirmaEdicao();
        teclado::EnviaTab(grade->visao());
        return;
    }
    const QString texto = grade->emEdicao() ? grade->textoEdicao() : grade->valor(cUnitario).toString();
    if (codigo == ',' && !texto.contains(QLatin1Char(',')))
        return;
    if (codigo != teclado::vbKeyBack && !digito(codigo))
        codigo = 0;
}

// InicioComando also calls this directly, so a command started from the tool bar finds the price
// stored and formatted even if the grid never lost the focus.
void TelaCustoGrupo::TDBGrid2_LostFocus()
{
    TDBGrid2()->confirmaEdicao();
    QString preco = m_xaPrecoVenda->texto(0, cUnitario);
    m_xaPrecoVenda->setValor(0, cUnitario, FormataDecimais(preco, 2, 6));
    ATUALIZAGRID();
}

// With no unit chosen the sales flag stays false, and only a price other than zero can open the
// grid. Even then it stays closed while the cost grid is disabled, so a locked sheet is locked as
// a whole.
void TelaCustoGrupo::HabilitaPrecoVenda()
{
    const std::optional<qint64> unidade = unidadeEscolhida();
    bool vendas = false;
    QSqlError erro;
    if (unidade && !haVendasUnidade(*unidade, vendas, &erro))
        MostraErroBanco(erro, m_perfil.legenda);
    // A price stored earlier can still be corrected or cleared.
    const bool habilitar = vendas || ValorNumerico(m_xaPrecoVenda->texto(0, cUnitario)) != 0;
    TDBGrid2()->setEnabled(habilitar && TDBGrid1()->isEnabled());
    TDBGrid2()->setCorFundoColuna(cUnitario, TDBGrid2()->isEnabled() ? CorFundoCampo(TDBGrid2()) : CorFechada());
}

void TelaCustoGrupo::LimpaCamposCusto()
{
    LimpaCustos(folha(), static_cast<int>(m_itens.size()));
    TDBGrid1()->reassocia();
    defineCabecalhoUnidade(QString());
    for (GradeMatriz* grade : {TDBGrid2(), TDBGrid3(), msfgCustoMedioTotal()})
        grade->atualiza();
    TDBGrid1()->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
}

// Empties only what depends on the group's products. The annual costs typed in cValor stay, so
// changing the selection does not lose them, and somagrid then recalculates from them.
void TelaCustoGrupo::limpaComposicao()
{
    m_xaProducao->setValor(0, cValor, QString());
    m_xaProducao->setValor(0, cUnitario, QString());
    for (int r = 0; r < m_xaItensCusto->linhas(); ++r)
        m_xaItensCusto->setValor(r, cUnitario, QString());
    defineCabecalhoUnidade(QString());
    TDBGrid3()->atualiza();
    somagrid();
}

} // namespace zev
