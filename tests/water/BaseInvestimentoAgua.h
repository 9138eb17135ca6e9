#pragma once
// Fixtures of the mineral-water investment tests: report R1 (base year 2008) with two complexes and a mine
// numbered like the second complex, whose item and project rows share the complexes' tables, and the same
// declarant's report of another year (R2); rows of a complex as "table:row".

#include "ConsultasTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "core/ChaveRelatorio.h"
#include "unidades/investimento/InvestimentoUnidade.h"

#include <QStringList>

namespace zev::teste {

inline const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
inline const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};

// The catalogue's mineral-water items in the grid's order; "Outros" (30) last.
inline const QList<qint64> kItensAgua = {1, 3, 4, 5, 6, 7, 8, 9, 11, 30};

inline const ::zev::unidades::TabelasInvestimento& TabelasAgua()
{
    return ::zev::unidades::TabelasInvestimentoDe(::zev::unidades::UnidadeInvestimento::AguaMineral);
}

inline void Complexo(const ChaveRelatorio& r, qint64 id, const QString& nome)
{
    RelatorioTeste(r).linha(QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
                            {{QStringLiteral("IdAguaMineral"), id}, {QStringLiteral("DescAguaMineral"), nome}});
}

// An answered unit (the complex or, with the mine's columns, the mine): its answer and one item row per item.
inline void Respondido(const ChaveRelatorio& r, const QString& coluna, qint64 id, const QString& resposta)
{
    const QString tabela =
        coluna == QLatin1String("IdMina") ? QStringLiteral("tb_Mina_Minerador") : TabelasAgua().unidade;
    Sql(QStringLiteral("UPDATE %1 SET InvestimentoAnoBase = ?, ISO9000 = 'O', ComposCapitalNacional = 60, "
                       "ComposCapitalEstrangeiro = 40 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND %2 = ?")
            .arg(tabela, coluna),
        {resposta, r.declarante, r.anoBase, id});
    for (const qint64 item : kItensAgua)
        Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Investimento (MineradorCPF_CNPJ, AnoBaseZev, %1, "
                           "IdInvestimento, InvestimentoRealizado, InvestimentoPrevisto) VALUES (?, ?, ?, ?, ?, ?)")
                .arg(coluna),
            {r.declarante, r.anoBase, id, item, resposta == QLatin1String("S") ? QVariant(100.0) : QVariant(),
             item * 10.0});
}

inline void ProjetoComplexo(const ChaveRelatorio& r, qint64 complexo, qint64 id, const QString& nome)
{
    Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Projeto (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, "
                       "IdProjeto, Nome, TipoProjeto, AnoInicialPrevisto, AnoFinalPrevisto, SituacaoAnoBase) VALUES "
                       "(?, ?, ?, ?, ?, 'E', '2005', '2008', 'C')"),
        {r.declarante, r.anoBase, complexo, id, nome});
}

// Every item and project row and the investment columns of a complex, as "table:row"; the items show IdMina.
inline QStringList RetratoComplexo(const ChaveRelatorio& r, qint64 id)
{
    const QVariantList k{r.declarante, r.anoBase, id};
    const QString doComplexo = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdAguaMineral = ?");
    QStringList retrato;
    for (const QString& l :
         Linhas(QStringLiteral("SELECT InvestimentoAnoBase, ISO9000, ISO1400, ComposCapitalNacional, "
                               "ComposCapitalEstrangeiro FROM tb_Agua_Mineral_Mina_Minerador") +
                    doComplexo,
                k))
        retrato << QStringLiteral("complexo:") + l;
    for (const QString& l : Linhas(QStringLiteral("SELECT IdMina, IdInvestimento, InvestimentoRealizado, "
                                                  "InvestimentoPrevisto FROM tb_Mina_Minerador_Investimento") +
                                       doComplexo + QStringLiteral(" ORDER BY IdInvestimento"),
                                   k))
        retrato << QStringLiteral("item:") + l;
    for (const QString& l : Linhas(QStringLiteral("SELECT IdMina, IdProjeto, Nome, TipoProjeto, AnoInicialPrevisto, "
                                                  "AnoFinalPrevisto, SituacaoAnoBase FROM tb_Mina_Minerador_Projeto") +
                                       doComplexo + QStringLiteral(" ORDER BY IdProjeto"),
                                   k))
        retrato << QStringLiteral("projeto:") + l;
    return retrato;
}

} // namespace zev::teste
