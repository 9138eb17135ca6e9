/*
 * Fills, totals and reads back the cost sheet of a unit, whose rows come from the cost catalogue
 * and whose wording and decimals come from a profile. ItensCusto reads the catalogue,
 * PreencheFolha lays it out, and MostraCustos puts stored costs in the cells. AplicaTotais then
 * takes the cells' text through SomaCustos and writes sub-totals, total and unit costs back, and
 * LeCustos gathers the sheet for storing. Row r of the item grid stands for element r of the item
 * list throughout, so both must keep the same order and length.
 */
#include "unidades/custo/FolhaCusto.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"

namespace zev::unidades {

namespace {

// These two texts are matched against the catalogue's descriptions in TipoDoItem, so they have to
// agree with the table letter by letter.
const QString kSubtotalDireto = QStringLiteral("Sub-total direto");
const QString kSubtotalIndireto = QStringLiteral("Sub-total indireto");
const QString kPadraoValor = QStringLiteral("##,##0.00");

// A figure with optional decimals writes none, nor its comma, when it is whole.
QString semVirgulaFinal(QString texto)
{
    // "1.234," becomes "1.234", while "1.234,5" stays as it is.
    if (texto.endsWith(QLatin1Char(',')))
        texto.chop(1);
    return texto;
}

} // namespace

// Returns a reference to a static built on first use, so callers may hold it for the life of the
// program.
const PerfilFolhaCusto& PerfilFolhaCusto::De(UnidadeCusto tipo)
{
    static const PerfilFolhaCusto mina{QStringLiteral("Preço Médio de Venda (FOB - MINA)"), 2, false};
    static const PerfilFolhaCusto usina{QStringLiteral("Preço Médio de Venda"), 6, true};
    static const PerfilFolhaCusto agua = [] {
        PerfilFolhaCusto p{QStringLiteral("Preço médio de venda (na Fonte)"), 6, false};
        p.legendaProducao = QStringLiteral("Produção total comercializada no Ano-Base");
        p.legendaCustoUnitario = QStringLiteral("Custo unitário");
        p.casasCustoUnitario = 6;
        p.padraoCustoUnitario = QStringLiteral("##,##0.######");
        p.padraoUnitarioItem = QStringLiteral("##,##0.######");
        p.unitarioZero = kCustoZero;
        p.mantemUnitariosSemProducao = true;
        return p;
    }();
    // Mineral water leaves the switch and shares the final return, which also serves a value
    // outside the enumeration.
    switch (tipo) {
    case UnidadeCusto::Mina:
        return mina;
    case UnidadeCusto::Usina:
        return usina;
    case UnidadeCusto::AguaMineral:
        break;
    }
    return agua;
}

// The comparison is exact. A sub-total row spelt otherwise counts as an item, and its amount would
// be added to the sums.
TipoItemCusto TipoDoItem(const QString& descricao)
{
    if (descricao == kSubtotalDireto)
        return TipoItemCusto::SubtotalDireto;
    if (descricao == kSubtotalIndireto)
        return TipoItemCusto::SubtotalIndireto;
    return TipoItemCusto::Item;
}

bool ItensCusto(QVector<ItemCusto>& itens, QSqlError* erro)
{
    itens.clear();
    Execucao ex;
    // The order by id is part of the arithmetic: SomaCustos makes each sub-total from the rows
    // above it.
    const auto rows = ex.seleciona(QStringLiteral("SELECT IdCusto, DescCusto FROM tb_Custo ORDER BY IdCusto"));
    if (!rows)
        return ex.entregaErro(erro);
    for (const QVariantList& r : *rows) {
        const QString descricao = r.at(1).toString();
        itens << ItemCusto{r.at(0).toLongLong(), descricao, TipoDoItem(descricao)};
    }
    return true;
}

// Items of 100 and 50, the direct sub-total, an item of 30 and the indirect sub-total give 150, 30
// and a total of 180; a production of 40 then makes the unit cost 4.5. Texts standing on sub-total
// rows are ignored, since those rows are computed.
TotaisCusto SomaCustos(const QVector<TipoItemCusto>& tipos, const QStringList& custos, const QString& producao,
                       int casasUnitarioItem, int casasCustoUnitario)
{
    TotaisCusto t;
    t.valores.resize(tipos.size());
    t.unitarios.resize(tipos.size());
    // Sums in money: exact to four decimals.
    double parcial = 0;
    double direto = 0;
    double indireto = 0;
    bool aposDireto = false;
    for (qsizetype r = 0; r < tipos.size(); ++r) {
        switch (tipos.at(r)) {
        case TipoItemCusto::Item: {
            // A missing or unreadable cost counts as 0 and does not stop the sum.
            const double valor = ArredondaMoeda(LeNumero(custos.value(r)).value_or(0));
            t.valores[r] = valor;
            parcial = ArredondaMoeda(parcial + valor);
            break;
        }
        case TipoItemCusto::SubtotalDireto:
            direto = parcial;
            t.valores[r] = direto;
            parcial = 0;
            aposDireto = true;
            break;
        case TipoItemCusto::SubtotalIndireto:
            // The indirect sub-total counts only below a direct one; without it the row gets 0.
            indireto = aposDireto ? parcial : 0;
            t.valores[r] = indireto;
            parcial = 0;
            break;
        }
    }
    // Made of the two sub-totals alone, so an item below the last sub-total does not reach it.
    t.total = ArredondaMoeda(direto + indireto);
    // An empty, unreadable or zero production is one and the same case, and the flag keeps both
    // divisions below from dividing by zero.
    const double quantidade = LeNumero(producao).value_or(0);
    const bool semProducao = quantidade == 0;
    t.semProducao = semProducao;
    // Halves go to the even digit: at two decimals 0.125 gives 0.12 and 0.375 gives 0.38.
    t.custoUnitario =
        semProducao ? 0 : Arredonda(t.total / quantidade, casasCustoUnitario, Arredondamento::MeioParaPar);
    for (qsizetype r = 0; r < tipos.size(); ++r) {
        // A row of value 0 keeps its unit cost empty, which AplicaTotais later writes as "0".
        if (t.valores.at(r) != 0 && !semProducao)
            t.unitarios[r] = Arredonda(t.valores.at(r) / quantidade, casasUnitarioItem, Arredondamento::MeioParaPar);
    }
    return t;
}

double PrecoVendaGravado(const QString& texto)
{
    return Arredonda(LeNumero(texto).value_or(0), kCasasPrecoVenda);
}

void PreencheFolha(const FolhaCusto& folha, const QVector<ItemCusto>& itens, const PerfilFolhaCusto& perfil)
{
    // Every item of the catalogue, however many it holds.
    folha.itens.redimensiona(static_cast<int>(itens.size()), kColunasCusto);
    for (int r = 0; r < itens.size(); ++r) {
        folha.itens.setValor(r, cCodigo, itens.at(r).idCusto);
        folha.itens.setValor(r, cDescricao, itens.at(r).descricao);
        folha.itens.setValor(r, cValor, kCustoZero);
    }
    folha.producao.setValor(0, cDescricao, perfil.legendaProducao);
    // The codes 8, 9 and 10 are fixed texts of the sheet and do not come from the catalogue.
    folha.custoTotal.setValor(0, cCodigo, QStringLiteral("8"));
    folha.custoTotal.setValor(0, cDescricao, QStringLiteral("Custo Total (R$)"));
    folha.custoTotal.setValor(0, cValor, kCustoZero);
    folha.custoTotal.setValor(1, cCodigo, QStringLiteral("9"));
    folha.custoTotal.setValor(1, cDescricao, perfil.legendaCustoUnitario);
    folha.custoTotal.setValor(1, cUnitario, perfil.unitarioZero);
    folha.precoVenda.setValor(0, cCodigo, QStringLiteral("10"));
    folha.precoVenda.setValor(0, cDescricao, perfil.legendaPreco);
    folha.precoVenda.setValor(0, cUnitario, kCustoZero);
}

// Clears amounts only: codes, descriptions and the production stay. The count given must not
// exceed the rows of the item grid.
void LimpaCustos(const FolhaCusto& folha, int itens, const QString& unitarioZero)
{
    for (int r = 0; r < itens; ++r) {
        folha.itens.setValor(r, cUnitario, QString());
        folha.itens.setValor(r, cValor, kCustoZero);
    }
    folha.precoVenda.setValor(0, cUnitario, kCustoZero);
    folha.custoTotal.setValor(0, cValor, kCustoZero);
    folha.custoTotal.setValor(1, cUnitario, unitarioZero);
}

void RefazVazios(MatrizGrade& itens)
{
    for (int r = 0; r < itens.linhas(); ++r)
        if (itens.texto(r, cValor).isEmpty())
            itens.setValor(r, cValor, kCustoZero);
}

// Recomputes the sheet from the text in its cells, so it has to run again after a cost or the
// production changes.
void AplicaTotais(const FolhaCusto& folha, const QVector<ItemCusto>& itens, bool comUnitarios,
                  const PerfilFolhaCusto& perfil)
{
    QVector<TipoItemCusto> tipos;
    QStringList custos;
    for (int r = 0; r < itens.size(); ++r) {
        tipos << itens.at(r).tipo;
        custos << folha.itens.texto(r, cValor);
    }
    const TotaisCusto t =
        SomaCustos(tipos, custos, folha.producao.texto(0, cValor), perfil.casasUnitarioItem, perfil.casasCustoUnitario);
    // Only sub-total rows are rewritten; an item's cell keeps the text typed or loaded, with all
    // its decimals.
    for (int r = 0; r < itens.size(); ++r)
        if (itens.at(r).tipo != TipoItemCusto::Item)
            folha.itens.setValor(r, cValor, FormataNumero(t.valores.at(r), kPadraoValor));
    QString total;
    if (perfil.totalEmReais) {
        // Rounded to the cent, then to whole reais, halves away from zero.
        total = FormataNumero(Arredonda(t.total, 2), QStringLiteral("##,##0"));
    } else {
        // Up to six decimals, none written for a whole total.
        total = semVirgulaFinal(FormataNumero(t.total, QStringLiteral("##,##0.######")));
    }
    folha.custoTotal.setValor(0, cValor, total);
    // The total is already written by now; only the unit costs keep what they showed before.
    if (t.semProducao && perfil.mantemUnitariosSemProducao)
        return;
    folha.custoTotal.setValor(1, cUnitario,
                              semVirgulaFinal(FormataNumero(t.custoUnitario, perfil.padraoCustoUnitario)));
    // The unit cost of the whole is refreshed in either case; the flag governs just the column of
    // the items.
    if (!comUnitarios)
        return;
    for (int r = 0; r < itens.size(); ++r) {
        const std::optional<double>& u = t.unitarios.at(r);
        folha.itens.setValor(r, cUnitario,
                             u ? semVirgulaFinal(FormataNumero(*u, perfil.padraoUnitarioItem)) : QStringLiteral("0"));
    }
}

void MostraCustos(const FolhaCusto& folha, const QVector<ItemCusto>& itens, const CustosGuardados& custos)
{
    // An item without a stored cost gives an empty optional and shows kCustoZero. No sums are made
    // here, so derived cells need AplicaTotais.
    for (int r = 0; r < itens.size(); ++r) {
        const std::optional<double> valor = custos.value(itens.at(r).idCusto);
        // A cost keeps every stored decimal in its cell; the column shows the two of its pattern.
        folha.itens.setValor(r, cValor, valor ? TextoExato(*valor, u"##,##0.#0") : kCustoZero);
    }
    // The sale price travels in the same map as the costs, under a key of its own.
    const std::optional<double> preco = custos.value(kCustoPrecoVenda);
    QString textoPreco = preco ? FormataNumero(*preco, QStringLiteral("0.##########")) : kCustoZero;
    folha.precoVenda.setValor(0, cUnitario, preco ? FormataDecimais(textoPreco, 2, 6) : kCustoZero);
}

// Sub-total rows are gathered like items, with the figures their cells show, so the totals must be
// applied before reading. Unreadable cells give 0.
CustosGrupo LeCustos(const FolhaCusto& folha, const QVector<ItemCusto>& itens)
{
    CustosGrupo lidos;
    for (int r = 0; r < itens.size(); ++r)
        lidos.custos << qMakePair(itens.at(r).idCusto, LeNumero(folha.itens.texto(r, cValor)).value_or(0));
    lidos.precoVenda = PrecoVendaGravado(folha.precoVenda.texto(0, cUnitario));
    return lidos;
}

} // namespace zev::unidades
