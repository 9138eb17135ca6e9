#pragma once
// Fixtures of the mine technician tests: report R1 (base year 2008) with two mines, another declarant's report R3
// and a mineral-water complex of R1 whose technician periods share the link table.

#include "RelatorioTeste.h"
#include "core/ChaveRelatorio.h"

#include <QStringList>

namespace zev::teste {

inline const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
inline const ChaveRelatorio R3{QStringLiteral("22.222.222/0001-22"), QStringLiteral("2008")};
inline const QString kCpfTecnico = QStringLiteral("123.456.789-09");
inline const QString kOutroCpf = QStringLiteral("529.982.247-25");

inline void RelatorioComMinas(const ChaveRelatorio& r)
{
    RelatorioTeste(r).declarante();
    RelatorioTeste(r).mina(1, QStringLiteral("Mina d'Oeste")).mina(2, QStringLiteral("Mina Norte"));
}

// A stored technician of Belo Horizonte's state (a municipality of MG), profession and CREA given.
inline void Tecnico(const QString& cpf, const QString& nome)
{
    Sql(QStringLiteral("INSERT INTO tb_Responsavel_Tecnico_Lavra (ResponsavelTecnicoLavraCPF, Nome, IdProfissao, "
                       "NumeroCREA, IdJurisdicaoCREA, Endereco, IdMunicipio, CEP, Email, CONFEA_CREA) VALUES "
                       "(?, ?, 1, 'MG-123', 11, 'RUA A', 1346, '30100-000', 'a@b.br', 'ATO 1')"),
        {cpf, nome});
}

// A period of a technician at a mine (or, with complexo, at a mineral-water complex), dates ISO.
inline void Periodo(const ChaveRelatorio& r, qint64 unidade, const QString& cpf, const QString& inicial,
                    const QString& final, bool complexo = false)
{
    Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Responsavel_Tecnico_Lavra (MineradorCPF_CNPJ, AnoBaseZev, "
                       "IdMina, IdAguaMineral, ResponsavelTecnicoLavraCPF, ResponsavelTecnicoLavraPeriodoInicial, "
                       "ResponsavelTecnicoLavraPeriodoFinal, ResponsavelTecnicoLavraFrequenciaAssistencia) VALUES "
                       "(?, ?, ?, ?, ?, ?, ?, '1')"),
        {r.declarante, r.anoBase, complexo ? QVariant() : QVariant(unidade), complexo ? QVariant(unidade) : QVariant(),
         cpf, inicial, final});
}

inline QStringList Periodos()
{
    return Linhas(QStringLiteral(
        "SELECT MineradorCPF_CNPJ, IdMina, IdAguaMineral, ResponsavelTecnicoLavraCPF, "
        "ResponsavelTecnicoLavraPeriodoInicial, ResponsavelTecnicoLavraPeriodoFinal, "
        "ResponsavelTecnicoLavraFrequenciaAssistencia, DescFreqAssistenciaOutros, ResponsavelTecnicoLavraNumeroART, "
        "ResponsavelTecnicoLavraDataArt FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra ORDER BY MineradorCPF_CNPJ, "
        "IdMina, ResponsavelTecnicoLavraPeriodoInicial"));
}

inline QStringList Pessoas()
{
    return Linhas(QStringLiteral("SELECT ResponsavelTecnicoLavraCPF, Nome, IdProfissao, NumeroCREA, "
                                 "DescProfissaoOutros, CONFEA_CREA FROM tb_Responsavel_Tecnico_Lavra ORDER BY 1"));
}

} // namespace zev::teste
