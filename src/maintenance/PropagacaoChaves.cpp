#include "maintenance/PropagacaoChaves.h"

#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace zev {

namespace {

bool atualiza(const QString& sql, const QVariantList& valores, QSqlError* erro)
{
    QSqlQuery q(Conexao());
    q.prepare(sql);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (q.exec())
        return true;
    if (erro)
        *erro = q.lastError();
    return false;
}

} // namespace

bool AlteraCPFCNPJMinerador(const QString& antigo, const QString& novo, QSqlError* erro)
{
    const QString& ano = g.gstrAnoBaseZEV;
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

    Transacao transacao;
    if (!transacao.valida()) {
        if (erro)
            *erro = transacao.erro();
        return false;
    }
    for (const Papel& p : kPapeisNoRelatorio) {
        const QString sql =
            QStringLiteral("UPDATE %1 SET %2 = ? WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND %2 = ?")
                .arg(QLatin1String(p.tabela), QLatin1String(p.coluna));
        if (!atualiza(sql, {novo, novo, ano, antigo}, erro))
            return false;
    }
    for (const Papel& p : kPessoasCompartilhadas) {
        const QString sql =
            QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(QLatin1String(p.tabela), QLatin1String(p.coluna));
        if (!atualiza(sql, {novo, antigo}, erro))
            return false;
    }
    if (!transacao.confirma()) {
        if (erro)
            *erro = transacao.erro();
        return false;
    }
    return true;
}

} // namespace zev
