#pragma once
// Fixtures of the plant investment tests: report R1 with two owners and their plants (plant numbers as the
// basic-data screen draws them), the same declarant's report of another year (R2), answered plants and projects
// written as a stored report holds them, and the rows of a plant as "table:row".

#include "BaseUsinas.h"
#include "ConsultasTeste.h"
#include "unidades/investimento/InvestimentoUnidade.h"

#include <QStringList>

namespace zev::teste {

inline const QString kDonoA = kCnpjTerceiro;
inline const QString kDonoB = kCpfTerceiro;

// The catalogue's plant items in the grid's order; "Outros" (30) last.
inline const QList<qint64> kItensUsina = {3, 4, 6, 7, 10, 30};

inline const ::zev::unidades::TabelasInvestimento& TabelasUsina()
{
    return ::zev::unidades::TabelasInvestimentoDe(::zev::unidades::UnidadeInvestimento::Usina);
}

// An answered plant: its columns and one item row per catalogue item (realised 100 per item with "S", forecast
// ten times the item).
inline void UsinaRespondida(const ChaveRelatorio& r, const QString& dono, qint64 id, const QString& resposta,
                            double nacional = 60, double estrangeiro = 40)
{
    Sql(QStringLiteral("UPDATE tb_Usina SET InvestimentoAnoBase = ?, ISO9000 = 'O', ISO1400 = 'I', "
                       "ComposCapitalNacional = ?, ComposCapitalEstrangeiro = ? WHERE MineradorCPF_CNPJ = ? AND "
                       "AnoBaseZev = ? AND ProprietarioCPF_CNPJ = ? AND IdUsina = ?"),
        {resposta, nacional, estrangeiro, r.declarante, r.anoBase, dono, id});
    for (const qint64 item : kItensUsina)
        Sql(QStringLiteral("INSERT INTO tb_Usina_Investimento (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, "
                           "IdUsina, IdInvestimento, InvestimentoRealizado, InvestimentoPrevisto) VALUES (?, ?, ?, ?, "
                           "?, ?, ?)"),
            {r.declarante, r.anoBase, dono, id, item, resposta == QLatin1String("S") ? QVariant(100.0) : QVariant(),
             item * 10.0});
}

inline void ProjetoUsina(const ChaveRelatorio& r, const QString& dono, qint64 usina, qint64 id, const QString& nome)
{
    Sql(QStringLiteral("INSERT INTO tb_Usina_Minerador_Projeto (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, "
                       "IdUsina, IdProjeto, Nome, TipoProjeto, AnoInicialPrevisto, AnoFinalPrevisto, "
                       "SituacaoAnoBase) VALUES (?, ?, ?, ?, ?, ?, 'E', '2005', '2008', 'C')"),
        {r.declarante, r.anoBase, dono, usina, id, nome});
}

// Every item and project row and the investment columns of a plant, as "table:row".
inline QStringList RetratoUsina(const ChaveRelatorio& r, qint64 idUsina)
{
    const QVariantList k{r.declarante, r.anoBase, idUsina};
    const QString daUsina = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdUsina = ?");
    QStringList retrato;
    for (const QString& l : Linhas(QStringLiteral("SELECT ProprietarioCPF_CNPJ, InvestimentoAnoBase, ISO9000, ISO1400, "
                                                  "ComposCapitalNacional, ComposCapitalEstrangeiro FROM tb_Usina") +
                                       daUsina,
                                   k))
        retrato << QStringLiteral("usina:") + l;
    for (const QString& l : Linhas(QStringLiteral("SELECT ProprietarioCPF_CNPJ, IdInvestimento, InvestimentoRealizado, "
                                                  "InvestimentoPrevisto FROM tb_Usina_Investimento") +
                                       daUsina + QStringLiteral(" ORDER BY IdInvestimento"),
                                   k))
        retrato << QStringLiteral("item:") + l;
    for (const QString& l :
         Linhas(QStringLiteral("SELECT ProprietarioCPF_CNPJ, IdProjeto, Nome, TipoProjeto, AnoInicialPrevisto, "
                               "AnoFinalPrevisto, SituacaoAnoBase FROM tb_Usina_Minerador_Projeto") +
                    daUsina + QStringLiteral(" ORDER BY IdProjeto"),
                k))
        retrato << QStringLiteral("projeto:") + l;
    return retrato;
}

} // namespace zev::teste
