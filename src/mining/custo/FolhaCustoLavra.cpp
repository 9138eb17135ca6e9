#include "mining/custo/FolhaCustoLavra.h"

#include "controls/GradeMatriz.h"
#include "core/Numeros.h"

#include <algorithm>

namespace zev::mineracao {

namespace {

const QString kPadraoValor = QStringLiteral("##,##0.00");

} // namespace

void PreencheFolha(const FolhaCusto& folha, const QVector<ItemCusto>& itens)
{
    // Every item of the catalogue, however many it holds.
    folha.itens.redimensiona(static_cast<int>(itens.size()), kColunasCusto);
    for (int r = 0; r < itens.size(); ++r) {
        folha.itens.setValor(r, cCodigo, itens.at(r).idCusto);
        folha.itens.setValor(r, cDescricao, itens.at(r).descricao);
        folha.itens.setValor(r, cValor, kCustoZero);
    }
    folha.producao.setValor(0, cDescricao, QStringLiteral("Produção Total no Ano-Base"));
    folha.custoTotal.setValor(0, cCodigo, QStringLiteral("8"));
    folha.custoTotal.setValor(0, cDescricao, QStringLiteral("Custo Total (R$)"));
    folha.custoTotal.setValor(0, cValor, kCustoZero);
    folha.custoTotal.setValor(1, cCodigo, QStringLiteral("9"));
    folha.custoTotal.setValor(1, cDescricao, QStringLiteral("Custo Unitário"));
    folha.custoTotal.setValor(1, cUnitario, kUnitarioZero);
    folha.precoVenda.setValor(0, cCodigo, QStringLiteral("10"));
    folha.precoVenda.setValor(0, cDescricao, QStringLiteral("Preço Médio de Venda (FOB - MINA)"));
    folha.precoVenda.setValor(0, cUnitario, kCustoZero);
}

void LimpaCustos(const FolhaCusto& folha, int itens)
{
    for (int r = 0; r < itens; ++r) {
        folha.itens.setValor(r, cUnitario, QString());
        folha.itens.setValor(r, cValor, kCustoZero);
    }
    folha.precoVenda.setValor(0, cUnitario, kCustoZero);
    folha.custoTotal.setValor(0, cValor, kCustoZero);
    folha.custoTotal.setValor(1, cUnitario, kUnitarioZero);
}

void RefazVazios(MatrizGrade& itens)
{
    for (int r = 0; r < itens.linhas(); ++r)
        if (itens.texto(r, cValor).isEmpty())
            itens.setValor(r, cValor, kCustoZero);
}

void AplicaTotais(const FolhaCusto& folha, const QVector<ItemCusto>& itens, bool comUnitarios)
{
    QVector<TipoItemCusto> tipos;
    QStringList custos;
    for (int r = 0; r < itens.size(); ++r) {
        tipos << itens.at(r).tipo;
        custos << folha.itens.texto(r, cValor);
    }
    const TotaisCusto t = SomaCustos(tipos, custos, folha.producao.texto(0, cValor));
    for (int r = 0; r < itens.size(); ++r)
        if (itens.at(r).tipo != TipoItemCusto::Item)
            folha.itens.setValor(r, cValor, FormataNumero(t.valores.at(r), kPadraoValor));
    // Up to six decimals, none written for a whole total.
    QString total = FormataNumero(t.total, QStringLiteral("##,##0.######"));
    if (total.endsWith(QLatin1Char(',')))
        total.chop(1);
    folha.custoTotal.setValor(0, cValor, total);
    folha.custoTotal.setValor(1, cUnitario, FormataNumero(t.custoUnitario, QStringLiteral("##,##0.0000")));
    if (!comUnitarios)
        return;
    for (int r = 0; r < itens.size(); ++r) {
        const std::optional<double>& u = t.unitarios.at(r);
        folha.itens.setValor(r, cUnitario, u ? FormataNumero(*u, kPadraoValor) : QStringLiteral("0"));
    }
}

void MostraCustos(const FolhaCusto& folha, const QVector<ItemCusto>& itens, const GrupoCustoLido& grupo)
{
    for (int r = 0; r < itens.size(); ++r) {
        const std::optional<double> valor = grupo.custos.value(itens.at(r).idCusto);
        folha.itens.setValor(r, cValor, valor ? FormataNumero(*valor, QStringLiteral("##,##0.#0")) : kCustoZero);
    }
    const std::optional<double> preco = grupo.custos.value(kCustoPrecoVenda);
    QString textoPreco = preco ? FormataNumero(*preco, QStringLiteral("0.##########")) : kCustoZero;
    folha.precoVenda.setValor(0, cUnitario, preco ? FormataDecimais(textoPreco, 2, 6) : kCustoZero);
}

GravacaoGrupo LeGravacao(const FolhaCusto& folha, const QVector<ItemCusto>& itens, bool sim, bool nao)
{
    GravacaoGrupo gravacao;
    if (sim)
        gravacao.custoBeneficiamento = QStringLiteral("-1");
    else if (nao)
        gravacao.custoBeneficiamento = QStringLiteral("0");
    for (int r = 0; r < itens.size(); ++r)
        gravacao.custos << qMakePair(itens.at(r).idCusto, LeNumero(folha.itens.texto(r, cValor)).value_or(0));
    gravacao.precoVenda = PrecoVendaGravado(folha.precoVenda.texto(0, cUnitario));
    return gravacao;
}

void PreencheMinerios(MatrizGrade& matriz, const QList<LinhaMinerioCusto>& linhas)
{
    matriz.limpa();
    matriz.redimensiona(static_cast<int>(linhas.size()), kColunasMinerio);
    for (int r = 0; r < linhas.size(); ++r) {
        const LinhaMinerioCusto& l = linhas.at(r);
        // A line's ore and production head its first substance row, as an opened-out band shows them.
        if (r == 0 || !l.mesmaLinha(linhas.at(r - 1))) {
            matriz.setValor(r, cMinerio, l.descMinerio);
            matriz.setValor(r, cProducao, FormataNumero(l.producao, QStringLiteral("#,##0.00")));
        }
        matriz.setValor(r, cSubstancia, l.descSubstancia);
        matriz.setValor(r, cMarca, QStringLiteral("0"));
    }
}

QList<qint64> SubstanciasDaLinha(const QList<LinhaMinerioCusto>& linhas, int linha)
{
    QList<qint64> substancias;
    for (const LinhaMinerioCusto& l : linhas)
        if (l.mesmaLinha(linhas.at(linha)))
            substancias << l.idSubstancia;
    return substancias;
}

QList<LinhaMinerioCusto> LinhasEscolhidas(const QList<LinhaMinerioCusto>& linhas, const MatrizGrade& matriz)
{
    QList<LinhaMinerioCusto> escolhidas;
    for (int r = 0; r < linhas.size(); ++r)
        if (GradeMatriz::marcado(matriz.valor(r, cMarca)))
            escolhidas << linhas.at(r);
    return escolhidas;
}

QList<LinhaMinerioCusto> LinhasDoGrupo(const QList<LinhaMinerioCusto>& escolhidas)
{
    QList<LinhaMinerioCusto> linhas;
    for (const LinhaMinerioCusto& l : escolhidas)
        if (std::none_of(linhas.cbegin(), linhas.cend(), [&l](const LinhaMinerioCusto& v) { return v.mesmaLinha(l); }))
            linhas << l;
    return linhas;
}

} // namespace zev::mineracao
