/*
 * Binds the shared cost sheet to the mine's profile and converts between the ore selection list
 * and the rows a group stores. The sheet functions forward to the unidades routines of the same
 * name, which do the arithmetic. On the way back, LeGravacao gathers what a save stores. The ore
 * functions hold no state: row r of the matrix stands for element r of the list passed in.
 */
#include "mining/custo/FolhaCustoLavra.h"

#include "controls/GradeMatriz.h"
#include "core/Numeros.h"

#include <algorithm>

namespace zev::mineracao {

const unidades::PerfilFolhaCusto& PerfilFolhaLavra()
{
    return unidades::PerfilFolhaCusto::De(unidades::UnidadeCusto::Mina);
}

void PreencheFolha(const FolhaCusto& folha, const QVector<ItemCusto>& itens)
{
    unidades::PreencheFolha(folha, itens, PerfilFolhaLavra());
}

void AplicaTotais(const FolhaCusto& folha, const QVector<ItemCusto>& itens, bool comUnitarios)
{
    unidades::AplicaTotais(folha, itens, comUnitarios, PerfilFolhaLavra());
}

void MostraCustos(const FolhaCusto& folha, const QVector<ItemCusto>& itens, const GrupoCustoLido& grupo)
{
    unidades::MostraCustos(folha, itens, grupo.custos);
}

GravacaoGrupo LeGravacao(const FolhaCusto& folha, const QVector<ItemCusto>& itens, bool sim, bool nao)
{
    GravacaoGrupo gravacao;
    // Only the base part is assigned, so custoBeneficiamento stays empty unless a flag below fills
    // it; empty means unanswered and differs from "0".
    static_cast<unidades::CustosGrupo&>(gravacao) = unidades::LeCustos(folha, itens);
    if (sim)
        gravacao.custoBeneficiamento = QStringLiteral("-1");
    else if (nao)
        gravacao.custoBeneficiamento = QStringLiteral("0");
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

// `linha` must be a valid row index. Rows of the line are found wherever they stand in the list,
// and the row itself is included.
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
    // Ticks are matched to lines by position alone, so `linhas` must be the list the matrix was
    // filled from, in the same order.
    for (int r = 0; r < linhas.size(); ++r)
        if (GradeMatriz::marcado(matriz.valor(r, cMarca)))
            escolhidas << linhas.at(r);
    return escolhidas;
}

QList<LinhaMinerioCusto> LinhasDoGrupo(const QList<LinhaMinerioCusto>& escolhidas)
{
    // Rows A/s1, A/s2, B/s3 give A/s1 and B/s3: the first row of a line wins and the order is
    // kept.
    QList<LinhaMinerioCusto> linhas;
    for (const LinhaMinerioCusto& l : escolhidas)
        if (std::none_of(linhas.cbegin(), linhas.cend(), [&l](const LinhaMinerioCusto& v) { return v.mesmaLinha(l); }))
            linhas << l;
    return linhas;
}

} // namespace zev::mineracao
