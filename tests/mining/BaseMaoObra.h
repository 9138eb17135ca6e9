#pragma once
// A report with three mines for the labour chapter's tests: "Mina Beta" (1), "Mina Alfa" (2) and "Mina d'Água"
// (3), and a mineral-water complex whose rows share the chapter's tables.

#include "ConsultasTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "core/ChaveRelatorio.h"

#include <QStringList>

namespace zev::teste {

inline const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};

inline void MontaRelatorioMaoObra()
{
    const RelatorioTeste relatorio(R1);
    relatorio.declarante();
    const QStringList nomes{QStringLiteral("Mina Beta"), QStringLiteral("Mina Alfa"), QStringLiteral("Mina d'Água")};
    for (int i = 0; i < nomes.size(); ++i)
        relatorio.mina(i + 1, nomes.at(i));
    // A complex numbered like a mine: its rows are never the mine's.
    Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Mao_Obra (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdAguaMineral, "
                       "Periodo, IdMaoObra, QtdEmpregados, QtdTerceirizados, QtdCooperativados) "
                       "VALUES (?, ?, NULL, 1, '1', 6, 9, 9, 9)"),
        {R1.declarante, R1.anoBase});
    Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Dano (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdAguaMineral, "
                       "IdCategoriaDano, QtdRegistrada, DoencaProfissional, AcidenteTrabalho) "
                       "VALUES (?, ?, NULL, 1, 5, 9, 0, 1)"),
        {R1.declarante, R1.anoBase});
}

// The mine's rows of a table of the chapter, in key order.
inline QStringList DaMina(const QString& colunas, const QString& tabela, qint64 idMina, const QString& ordem)
{
    return Linhas(QStringLiteral("SELECT %1 FROM %2 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ? "
                                 "ORDER BY %3")
                      .arg(colunas, tabela, ordem),
                  {R1.declarante, R1.anoBase, idMina});
}

inline QStringList MaoObra(qint64 idMina)
{
    return DaMina(QStringLiteral("IdMaoObra, Periodo, QtdEmpregados, QtdTerceirizados, QtdCooperativados"),
                  QStringLiteral("tb_Mina_Minerador_Mao_Obra"), idMina, QStringLiteral("IdMaoObra, Periodo"));
}

// The labour columns of the mine's row: man-hours, the five structures, the four days lost.
inline QString ColunasMina(qint64 idMina)
{
    return DaMina(QStringLiteral("Horas_Homem_Trabalho_Sem01, Horas_Homem_Trabalho_Sem02, EstrutOrganizPCMSO, "
                                 "EstrutOrganizPGR, EstrutOrganizPPRA, EstrutOrganizSESMT, EstrutOrganizCIPAMIN, "
                                 "Total_Dias_Perdidos_Acidente_Sem01, Total_Dias_Perdidos_Acidente_Sem02, "
                                 "Total_Dias_Perdidos_Doenca_Sem01, Total_Dias_Perdidos_Doenca_Sem02"),
                  QStringLiteral("tb_Mina_Minerador"), idMina, QStringLiteral("IdMina"))
        .value(0);
}

inline int ContaDaMina(const QString& tabela, qint64 idMina, const QString& condicao = QString())
{
    return Conta(
        Conexao(),
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?%2")
            .arg(tabela, condicao),
        {R1.declarante, R1.anoBase, idMina});
}

} // namespace zev::teste
