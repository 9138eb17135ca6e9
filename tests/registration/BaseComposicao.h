#pragma once
// Fixtures of the company composition and closing-chapter tests: company report R1 (base year 2008), the same
// company's report of 2007 and another company's report, each with its declarant row.

#include "RelatorioTeste.h"
#include "core/ChaveRelatorio.h"

#include <QStringList>

namespace zev::teste {

inline const ChaveRelatorio kEmpresa{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
inline const ChaveRelatorio kAnoAnterior{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};
inline const ChaveRelatorio kOutraEmpresa{QStringLiteral("22.222.222/0001-22"), QStringLiteral("2008")};

inline void TresEmpresas()
{
    for (const ChaveRelatorio& r : {kEmpresa, kAnoAnterior, kOutraEmpresa})
        RelatorioTeste(r).declarante();
}

// A shareholder row as stored: name, share, national, foreign, country.
inline void Socio(const ChaveRelatorio& r, const QString& nome, const QVariant& percentual, int nacional,
                  int estrangeiro, const QVariant& pais = QVariant())
{
    Sql(QStringLiteral("INSERT INTO tb_Composicao_Societaria (MineradorCPF_CNPJ, AnoBaseZev, NomeSocioAcionista, "
                       "ParticipacaoPercentual, OrigemCapitalNacional, OrigemCapitalEstrangeiro, IdPais) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {r.declarante, r.anoBase, nome, percentual, nacional, estrangeiro, pais});
}

inline void Diretor(const ChaveRelatorio& r, const QString& nome, const QString& cargo)
{
    Sql(QStringLiteral("INSERT INTO tb_Diretoria_Empresa (MineradorCPF_CNPJ, AnoBaseZev, Nome, Cargo) "
                       "VALUES (?, ?, ?, ?)"),
        {r.declarante, r.anoBase, nome, cargo});
}

inline void Grupo(const ChaveRelatorio& r, const QVariant& grupo)
{
    Sql(QStringLiteral("UPDATE tb_Minerador SET IdGrupoEmpresarial = ? WHERE MineradorCPF_CNPJ = ? AND "
                       "AnoBaseZev = ?"),
        {grupo, r.declarante, r.anoBase});
}

// Every stored shareholder, board member and group, one line each, reports in order.
inline QStringList Composicoes()
{
    return Linhas(
               QStringLiteral("SELECT 'S', MineradorCPF_CNPJ, AnoBaseZev, NomeSocioAcionista, ParticipacaoPercentual, "
                              "OrigemCapitalNacional, OrigemCapitalEstrangeiro, IdPais FROM tb_Composicao_Societaria "
                              "ORDER BY MineradorCPF_CNPJ, AnoBaseZev, IdSocioAcionista")) +
           Linhas(QStringLiteral("SELECT 'D', MineradorCPF_CNPJ, AnoBaseZev, Nome, Cargo FROM tb_Diretoria_Empresa "
                                 "ORDER BY MineradorCPF_CNPJ, AnoBaseZev, IdDiretoriaEmpresa")) +
           Linhas(QStringLiteral("SELECT 'G', MineradorCPF_CNPJ, AnoBaseZev, IdGrupoEmpresarial FROM tb_Minerador "
                                 "ORDER BY MineradorCPF_CNPJ, AnoBaseZev"));
}

} // namespace zev::teste
