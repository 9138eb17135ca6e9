/*
 * Three of the helpers insert rows through RelatorioTeste, always in report R1 and for owner
 * kDonoMov, so a test chooses only plants, ores, products and quantities. They return nothing and
 * open no transaction of their own. The plant ids must come from the base movement fixture, which
 * has to run first. The last helper touches no table: it builds in memory the suppliers value that
 * a test can hand to the code it exercises.
 */
#pragma once
// Fixtures of the mass balance tests, on the plants of the beneficiated movement (BaseMovimentoBeneficiado):
// transfers of ore from the report's mines and of products between plants, and suppliers as the raw
// production movement and the balance write them.
#include "BaseMovimentoBeneficiado.h"
#include "unidades/terceiros/FornecedoresMinerio.h"

namespace zev::teste {

constexpr qint64 kCassiterita = 601;
inline const QString kOutroFornecedor = QStringLiteral("55.555.555/0001-55");

// A transfer of ore from mine `mina` of the report to the plant.
inline void TransferenciaMina(qint64 idUsina, qint64 mina, qint64 idMinerio, double quantidade, const QVariant& propria)
{
    // VELM, its year and the municipality are fixed, so two calls with the same mine, ore and
    // plant give rows that differ only in quantity and `propria`. The latter is a QVariant so that
    // a test can also pass a null.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Minerio_Transferencia_Usina"),
                             {{QStringLiteral("VELM"), Velm(1)},
                              {QStringLiteral("AnoVELM"), QStringLiteral("2001")},
                              {QStringLiteral("IdMina"), mina},
                              {QStringLiteral("IdMunicipio"), kItabira},
                              {QStringLiteral("IdMinerio"), idMinerio},
                              {QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                              {QStringLiteral("IdUsina"), idUsina},
                              {QStringLiteral("Quantidade"), quantidade},
                              {QStringLiteral("UsinaPropriaMina"), propria}});
}

// One row serves both ends: with origem A, destino B and 30, it is 30 out of A and 30 into B. Both
// plants belong to kDonoMov and the ore is always kHematitico.
inline void TransferenciaUsinas(qint64 origem, qint64 destino, qint64 produto, double quantidade)
{
    RelatorioTeste(R1).linha(QStringLiteral("tb_Transferencia_entre_Usinas"),
                             {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                              {QStringLiteral("IdUsina"), origem},
                              {QStringLiteral("IdMinerio"), kHematitico},
                              {QStringLiteral("IdProdutoBeneficiado"), produto},
                              {QStringLiteral("ProprietarioCPF_CNPJDestino"), kDonoMov},
                              {QStringLiteral("IdUsinaDestino"), destino},
                              {QStringLiteral("Quantidade"), quantidade}});
}

// A supplier row as the raw production movement writes it (locked), with its municipality.
inline void FornecedorTravado(qint64 idUsina, qint64 idMinerio)
{
    // The supplier is the declarant itself, with a fixed quantity of 70; PermiteAlteracao 0 is
    // what marks the row as locked.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Fornecedor_Minerio"),
                             {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                              {QStringLiteral("IdUsina"), idUsina},
                              {QStringLiteral("IdMinerio"), idMinerio},
                              {QStringLiteral("FornecedorCPF_CNPJ"), R1.declarante},
                              {QStringLiteral("TipoProduto"), QStringLiteral("M")},
                              {QStringLiteral("NomeFornecedor"), kNomeDeclarante},
                              {QStringLiteral("Quantidade"), 70},
                              {QStringLiteral("PermiteAlteracao"), 0}});
    // Owner, plant, ore and supplier tie this row to the one above, so change them in both places
    // together.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Fornecedor_Minerio_Municipio"),
                             {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                              {QStringLiteral("IdUsina"), idUsina},
                              {QStringLiteral("IdMinerio"), idMinerio},
                              {QStringLiteral("FornecedorCPF_CNPJ"), R1.declarante},
                              {QStringLiteral("IdMunicipio"), kItabira}});
}

inline mineracao::FornecedoresItem Fornecedores(const QList<mineracao::LinhaFornecedor>& linhas,
                                                const QStringList& municipios)
{
    mineracao::FornecedoresItem f;
    // Slots of matriz count from 1 while the list counts from 0: two lines fill slots 1 and 2. An
    // empty list leaves the matrix as constructed.
    for (int i = 0; i < linhas.size(); ++i)
        f.matriz(i + 1) = linhas.at(i);
    f.lstFornMun = municipios;
    return f;
}

} // namespace zev::teste
