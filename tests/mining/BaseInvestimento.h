#pragma once
// Fixtures of the mine investment tests: report R1 (base year 2008) with its mines, the same declarant's report
// of another year (R2) whose rows nothing done on R1 may touch, and a mineral-water complex of R1 whose item and
// project rows share the tables.

#include "ConsultasTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "core/ChaveRelatorio.h"

#include <QStringList>

namespace zev::teste {

inline const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
inline const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};

// The catalogue's mine items in the grid's order; "Outros" (30) last.
inline const QList<qint64> kItensMina = {1, 2, 3, 4, 5, 6, 7, 8, 9, 30};

inline void Declarante(const ChaveRelatorio& r)
{
    RelatorioTeste(r).declarante();
}

inline void Mina(const ChaveRelatorio& r, qint64 id, const QString& nome)
{
    RelatorioTeste(r).mina(id, nome, {{QStringLiteral("Horas_Homem_Trabalho_Sem01"), 480}});
}

// An answered mine: its columns and one item row per catalogue item (realised 100 per item with "S").
inline void MinaRespondida(const ChaveRelatorio& r, qint64 id, const QString& resposta, double nacional = 60,
                           double estrangeiro = 40)
{
    Sql(QStringLiteral("UPDATE tb_Mina_Minerador SET InvestimentoAnoBase = ?, ISO9000 = 'O', ISO1400 = 'I', "
                       "ComposCapitalNacional = ?, ComposCapitalEstrangeiro = ? WHERE MineradorCPF_CNPJ = ? AND "
                       "AnoBaseZev = ? AND IdMina = ?"),
        {resposta, nacional, estrangeiro, r.declarante, r.anoBase, id});
    for (const qint64 item : kItensMina)
        Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Investimento (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                           "IdInvestimento, InvestimentoRealizado, InvestimentoPrevisto) VALUES (?, ?, ?, ?, ?, ?)"),
            {r.declarante, r.anoBase, id, item, resposta == QLatin1String("S") ? QVariant(100.0) : QVariant(),
             item * 10.0});
}

inline void Projeto(const ChaveRelatorio& r, std::optional<qint64> mina, std::optional<qint64> complexo, qint64 id,
                    const QString& nome)
{
    Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Projeto (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdAguaMineral, "
                       "IdProjeto, Nome, TipoProjeto, AnoInicialPrevisto, AnoFinalPrevisto, SituacaoAnoBase) VALUES "
                       "(?, ?, ?, ?, ?, ?, 'E', '2005', '2008', 'C')"),
        {r.declarante, r.anoBase, mina ? QVariant(*mina) : QVariant(), complexo ? QVariant(*complexo) : QVariant(), id,
         nome});
}

// Every item and project row and the investment columns of a mine, as "table:row".
inline QStringList RetratoMina(const ChaveRelatorio& r, qint64 idMina)
{
    const QVariantList k{r.declarante, r.anoBase, idMina};
    const QString daMina = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?");
    QStringList retrato;
    for (const QString& l :
         Linhas(QStringLiteral("SELECT InvestimentoAnoBase, ISO9000, ISO1400, ComposCapitalNacional, "
                               "ComposCapitalEstrangeiro FROM tb_Mina_Minerador") +
                    daMina,
                k))
        retrato << QStringLiteral("mina:") + l;
    for (const QString& l : Linhas(QStringLiteral("SELECT IdInvestimento, InvestimentoRealizado, InvestimentoPrevisto, "
                                                  "IdAguaMineral FROM tb_Mina_Minerador_Investimento") +
                                       daMina + QStringLiteral(" ORDER BY rowid"),
                                   k))
        retrato << QStringLiteral("item:") + l;
    for (const QString& l : Linhas(QStringLiteral("SELECT IdProjeto, Nome, TipoProjeto, AnoInicialPrevisto, "
                                                  "AnoFinalPrevisto, SituacaoAnoBase FROM tb_Mina_Minerador_Projeto") +
                                       daMina + QStringLiteral(" ORDER BY IdProjeto"),
                                   k))
        retrato << QStringLiteral("projeto:") + l;
    return retrato;
}

} // namespace zev::teste
