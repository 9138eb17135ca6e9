#include "maintenance/PropagacaoChaves.h"

#include "core/BancoDados.h"

#include <QVariantList>

namespace zev {

bool AlteraCPFCNPJMinerador(const ChaveRelatorio& antiga, const QString& novo, QSqlError* erro)
{
    // The declarant in another role within the report now stored under the new id. The plant owner's
    // key carries the new id on into every plant table through the plant keys.
    struct Papel {
        const char* tabela;
        const char* coluna;
    };
    static constexpr Papel kPapeisNoRelatorio[] = {
        {"tb_Proprietario_Usina", "ProprietarioCPF_CNPJ"},
        {"tb_Agrupamento_Detalhe", "ProprietarioCPF_CNPJ"},
        {"tb_Matriz_Energetica_Hidrica_Detalhe", "ProprietarioCPF_CNPJ"},
        {"tb_Fornecedor_Minerio", "FornecedorCPF_CNPJ"},
        {"tb_Fornecedor_Minerio_Municipio", "FornecedorCPF_CNPJ"},
        {"tb_Representante_VELM", "RepresentanteVELMCPF"},
    };
    // The same person as preparer or technician, in the person rows shared by all reports; their links
    // follow the person key.
    static constexpr Papel kPessoasCompartilhadas[] = {
        {"tb_Responsavel_ZEV", "ResponsavelZevCPF"},
        {"tb_Responsavel_Tecnico_Lavra", "ResponsavelTecnicoLavraCPF"},
    };

    // The tables of the report's units and raw production whose report key is rewritten here; the other
    // report tables take the new key from the declarant row through the schema's cascading updates.
    static constexpr const char* kTabelasDoDeclarante[] = {
        "tb_Coordenada_Geografica_Mina",
        "tb_Mina_Posicionamento_Geopolitico",
        "tb_Mina_Minerador_Responsavel_Tecnico_Lavra",
        "tb_Mina_Minerador_Dano",
        "tb_Mina_Minerador_Doenca_Profissional",
        "tb_Mina_Minerador_Acidente_Trabalho",
        "tb_Mina_Minerador_Mao_Obra",
        "tb_Mina_Minerador_Projeto",
        "tb_Mina_Minerador_Investimento",
        "tb_Mov_Producao_Bruta_Projecao",
        "tb_Mov_Producao_Bruta_Subproduto",
        "tb_Agua_Mineral_Gaseificacao",
        "tb_Agua_Mineral_Movimentacao_Producao",
    };

    const QString& antigo = antiga.declarante;
    const QString& ano = antiga.anoBase;
    return EmTransacao(erro, [&](Execucao& ex) {
        for (const char* tabela : kTabelasDoDeclarante)
            ex.executa(
                QStringLiteral("UPDATE %1 SET MineradorCPF_CNPJ = ? WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?")
                    .arg(QLatin1String(tabela)),
                {novo, antigo, ano});
        for (const Papel& p : kPapeisNoRelatorio)
            ex.executa(QStringLiteral("UPDATE %1 SET %2 = ? WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND %2 = ?")
                           .arg(QLatin1String(p.tabela), QLatin1String(p.coluna)),
                       {novo, novo, ano, antigo});
        for (const Papel& p : kPessoasCompartilhadas)
            ex.executa(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                           .arg(QLatin1String(p.tabela), QLatin1String(p.coluna)),
                       {novo, antigo});
        return ex.ok();
    });
}

bool AlteraProcessoAguaMineral(const ChaveRelatorio& chave, const QString& antigo, const QString& novo, QSqlError* erro)
{
    // "123.456/2001": VELM "123456", AnoVELM "2001".
    const auto velm = [](const QString& processo) { return processo.mid(0, 3) + processo.mid(4, 3); };
    const auto anoVelm = [](const QString& processo) { return processo.right(4); };
    // The monthly CFEM rows follow their head row, so that they still match it.
    static constexpr const char* kTabelasAgua[] = {
        "tb_Agua_Mineral_Gaseificacao",   "tb_Agua_Mineral_Movimentacao_Producao",
        "tb_Agua_Mineral_CFEM",           "tb_Agua_Mineral_CFEM_Apurada",
        "tb_Agua_Mineral_CFEM_Deducao",   "tb_Agua_Mineral_CFEM_ICMS_Recolhido",
        "tb_Agua_Mineral_CFEM_Recolhida", "tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia",
    };

    return EmTransacao(erro, [&](Execucao& ex) {
        for (const char* tabela : kTabelasAgua)
            ex.executa(QStringLiteral("UPDATE %1 SET VELM = ?, AnoVELM = ? WHERE MineradorCPF_CNPJ = ? AND "
                                      "AnoBaseZev = ? AND VELM = ? AND AnoVELM = ?")
                           .arg(QLatin1String(tabela)),
                       {velm(novo), anoVelm(novo), chave.declarante, chave.anoBase, velm(antigo), anoVelm(antigo)});
        return ex.ok();
    });
}

} // namespace zev
