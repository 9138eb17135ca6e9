#include "core/comandos/Catalogo.h"

namespace zev::catalogo {

// clang-format off
void Agrupamentos(QList<DefinicaoComando>& c)
{
    c << consulta("Agrupamento_Maquinas_Insumos", QStringLiteral(
        "SELECT MineradorCPF_CNPJ, AnoBaseZev, TipoAgrupamento, IdAgrupamento, DescAgrupamento FROM tb_Agrupamento"));
    // Energy matrices and water balances with the base-year values of their balance items. The energy
    // columns keep the names under which the list binds them.
    const QString itemMatriz = QStringLiteral(
        "LEFT JOIN %1 %2 ON %2.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND %2.AnoBaseZev = m.AnoBaseZev "
        "AND %2.Matriz = m.Matriz AND %2.IdMatriz = m.IdMatriz ");
    // The sum of items 7 and 8 is taken as the view id6 sums it, over the matrix's own rows: joined, the
    // view would be summed over every report at each opening.
    c << consulta("MatrizEnergetica", QStringLiteral(
        "SELECT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.Matriz, m.IdMatriz, m.DescMatriz, "
        "(SELECT SUM(b.BalancoAnoBase) FROM tb_Matriz_Energetica_Hidrica_Balanco b "
        "WHERE b.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND b.AnoBaseZev = m.AnoBaseZev AND b.Matriz = m.Matriz "
        "AND b.IdMatriz = m.IdMatriz AND b.Matriz = 'E' AND b.IdBalancoEnergeticoHidrico IN (7, 8)) "
        "AS \"id6.BalancoAnoBase\", i7.BalancoAnoBase AS \"id7.BalancoAnoBase\", "
        "i8.BalancoAnoBase AS \"id8.BalancoAnoBase\" "
        "FROM tb_Matriz_Energetica_Hidrica m ")
        + itemMatriz.arg(QStringLiteral("id7"), QStringLiteral("i7")) + itemMatriz.arg(QStringLiteral("id8"), QStringLiteral("i8")));
    QString hidricas;
    for (const char* item : {"01", "02", "03", "04", "05", "09"})
        hidricas += itemMatriz.arg(QStringLiteral("vw_matriz_hidirca_") + QLatin1String(item),
                                   QStringLiteral("h") + QLatin1String(item));
    c << consulta("MatrizHidrica", QStringLiteral(
        "SELECT m.MineradorCPF_CNPJ, m.AnoBaseZev, m.Matriz, m.IdMatriz, m.DescMatriz, h01.BalancoAnoBase AS Hidrica01, "
        "h02.BalancoAnoBase AS Hidrica02, h03.BalancoAnoBase AS Hidrica03, h04.BalancoAnoBase AS Hidrica04, "
        "h05.BalancoAnoBase AS Hidrica05, h09.BalancoAnoBase AS Hidrica09, m.Hidrica_Rio, m.Hidrica_BaciaHidrografica "
        "FROM tb_Matriz_Energetica_Hidrica m ")
        + hidricas + QStringLiteral("WHERE m.Matriz = 'H' GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13"));
}
// clang-format on

} // namespace zev::catalogo
