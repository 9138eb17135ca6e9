#pragma once
// Fixtures of the grouping tests: report R1 (base year 2008) and the same declarant's report of another year (R2),
// with units added one by one; members and lines of a grouping as the tables hold them.

#include "RelatorioTeste.h"
#include "core/ChaveRelatorio.h"

#include <QStringList>

namespace zev::teste {

inline const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
inline const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};
inline const QString kCNPJ = QStringLiteral("22.222.222/0001-22");
inline const QString kCPF = QStringLiteral("123.456.789-09");

inline void Usina(const ChaveRelatorio& r, const QString& dono, qint64 id, const QString& nome)
{
    Sql(QStringLiteral("INSERT OR IGNORE INTO tb_Proprietario_Usina (MineradorCPF_CNPJ, AnoBaseZev, "
                       "ProprietarioCPF_CNPJ, Nome) VALUES (?, ?, ?, 'DONO')"),
        {r.declarante, r.anoBase, dono});
    RelatorioTeste(r).linha(QStringLiteral("tb_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), dono},
                                                         {QStringLiteral("IdUsina"), id},
                                                         {QStringLiteral("DescUsina"), nome}});
}

inline void Complexo(const ChaveRelatorio& r, qint64 id, const QVariant& nome)
{
    RelatorioTeste(r).linha(QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
                            {{QStringLiteral("IdAguaMineral"), id}, {QStringLiteral("DescAguaMineral"), nome}});
}

// The groupings of a report and type: "id|name".
inline QStringList Agrupamentos(const ChaveRelatorio& r, const QString& tipo)
{
    return Linhas(
        QStringLiteral("SELECT IdAgrupamento, DescAgrupamento FROM tb_Agrupamento WHERE MineradorCPF_CNPJ = ? "
                       "AND AnoBaseZev = ? AND TipoAgrupamento = ? ORDER BY IdAgrupamento"),
        {r.declarante, r.anoBase, tipo});
}

// The member rows of a grouping in the order stored: "id|Mina|Usina|owner|AguaMineral".
inline QStringList MembrosGravados(const ChaveRelatorio& r, const QString& tipo, qint64 id)
{
    return Linhas(QStringLiteral("SELECT IdMina_Usina, Mina, Usina, ProprietarioCPF_CNPJ, AguaMineral FROM "
                                 "tb_Agrupamento_Detalhe WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND "
                                 "TipoAgrupamento = ? AND IdAgrupamento = ? ORDER BY rowid"),
                  {r.declarante, r.anoBase, tipo, id});
}

// The lines of a grouping: inputs "item|quantity", machines "item|condition|acquired|quantity".
inline QStringList LinhasGravadas(const ChaveRelatorio& r, const QString& tipo, qint64 id)
{
    const QString sql =
        tipo == QLatin1String("I")
            ? QStringLiteral("SELECT IdInsumo, Quantidade FROM tb_Agrupamento_Insumos")
            : QStringLiteral("SELECT IdTipoMaquinaEquipamento, CondicaoPropriedade, AdquiridoNoAnoBase, "
                             "Quantidade FROM tb_Agrupamento_Maquinas_Equipamentos");
    return Linhas(sql +
                      QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND TipoAgrupamento = ? AND "
                                     "IdAgrupamento = ? ORDER BY 1, 2") +
                      (tipo == QLatin1String("I") ? QString() : QStringLiteral(", 3")),
                  {r.declarante, r.anoBase, tipo, id});
}

} // namespace zev::teste
