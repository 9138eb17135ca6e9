#pragma once
// A report with plants of two owners for the labour chapter's tests: "USINA BETA" and "USINA D'OESTE" of a third
// owner, "USINA ALFA" of the declarant, and a plant of the same owner in another report.

#include "BaseUsinas.h"
#include "ConsultasTeste.h"

#include <QStringList>

namespace zev::teste {

struct UsinasDoCapitulo {
    qint64 beta = 0;
    qint64 oeste = 0;
    qint64 alfa = 0;
    qint64 outroRelatorio = 0;
};

inline UsinasDoCapitulo MontaUsinasDoCapitulo()
{
    BaseUsinas();
    Proprietario(R1, kCnpjTerceiro, QStringLiteral("BENEFICIADORA TERCEIRA"));
    Proprietario(R1, R1.declarante, kNomeDeclarante);
    Proprietario(R2, kCnpjTerceiro, QStringLiteral("BENEFICIADORA TERCEIRA"));
    UsinasDoCapitulo u;
    u.beta = Usina(R1, kCnpjTerceiro, QStringLiteral("USINA BETA"), QStringLiteral("T"));
    u.oeste = Usina(R1, kCnpjTerceiro, QStringLiteral("USINA D'OESTE"), QStringLiteral("T"));
    u.alfa = Usina(R1, R1.declarante, QStringLiteral("USINA ALFA"), QStringLiteral("P"));
    u.outroRelatorio = Usina(R2, kCnpjTerceiro, QStringLiteral("USINA BETA"), QStringLiteral("T"));
    return u;
}

// The plant's rows of a table of the chapter, in the order given, owner first.
inline QStringList DaUsina(const QString& colunas, const QString& tabela, qint64 idUsina, const QString& ordem,
                           const ChaveRelatorio& r = R1)
{
    return Linhas(QStringLiteral("SELECT ProprietarioCPF_CNPJ, %1 FROM %2 WHERE MineradorCPF_CNPJ = ? AND "
                                 "AnoBaseZev = ? AND IdUsina = ? ORDER BY %3")
                      .arg(colunas, tabela, ordem),
                  {r.declarante, r.anoBase, idUsina});
}

inline QStringList MaoObraDaUsina(qint64 idUsina, const ChaveRelatorio& r = R1)
{
    return DaUsina(QStringLiteral("IdMaoObra, Periodo, QtdEmpregados, QtdTerceirizados, QtdCooperativados"),
                   QStringLiteral("tb_Usina_Mao_Obra"), idUsina, QStringLiteral("IdMaoObra, Periodo"), r);
}

// The labour columns of the plant's row: man-hours, the five structures, the four days lost.
inline QString ColunasUsina(qint64 idUsina)
{
    return Linhas(QStringLiteral("SELECT Horas_Homem_Trabalho_Sem01, Horas_Homem_Trabalho_Sem02, EstrutOrganizPCMSO, "
                                 "EstrutOrganizPGR, EstrutOrganizPPRA, EstrutOrganizSESMT, EstrutOrganizCIPAMIN, "
                                 "Total_Dias_Perdidos_Acidente_Sem01, Total_Dias_Perdidos_Acidente_Sem02, "
                                 "Total_Dias_Perdidos_Doenca_Sem01, Total_Dias_Perdidos_Doenca_Sem02 FROM tb_Usina "
                                 "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdUsina = ?"),
                  {R1.declarante, R1.anoBase, idUsina})
        .value(0);
}

inline int ContaDaUsina(const QString& tabela, qint64 idUsina, const QString& condicao = QString(),
                        const ChaveRelatorio& r = R1)
{
    return Conta(
        Conexao(),
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdUsina = ?%2")
            .arg(tabela, condicao),
        {r.declarante, r.anoBase, idUsina});
}

} // namespace zev::teste
