/*
 * Forwards the benchmark's deletes to the maintenance cascades, each with the report's key, a
 * fixed code and the caller's error slot. Only the title delete does more, joining a cascade and a
 * row delete in one transaction.
 */
#include "Cascatas.h"

#include "core/BancoDados.h"
#include "maintenance/CascataUnidades.h"
#include "maintenance/ExclusaoRelatorio.h"

namespace zev::bench {

bool ExcluiRelatorioInteiro(const ChaveRelatorio& chave, QSqlError* erro)
{
    return ExcluiRelatorio(chave, erro);
}

bool ExcluiMina(const ChaveRelatorio& chave, const QString& idMina, QSqlError* erro)
{
    return ExcluiDependenciasMina(chave, {}, {}, idMina, {}, {}, 3, erro);
}

bool ExcluiUsina(const ChaveRelatorio& chave, const QString& idUsina, QSqlError* erro)
{
    // Unlike the mine and complex cascades, this one also takes the declarant as a separate
    // argument.
    return ExcluiDependenciasUsina(chave, chave.declarante, idUsina, {}, {}, 9, erro);
}

bool ExcluiComplexo(const ChaveRelatorio& chave, const QString& idAguaMineral, QSqlError* erro)
{
    return ExcluiDependenciasAguaMineral(chave, {}, {}, idAguaMineral, {}, {}, 12, erro);
}

bool ExcluiTitulo(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // The cascade reports into a local error, which falha then passes to the transaction; the
        // row delete runs only after the cascade succeeds.
        QSqlError cascata;
        if (!ExcluiProcesso(chave, velm, anoVelm, 1, &cascata))
            return ex.falha(cascata);
        return ex.executa(QStringLiteral("DELETE FROM tb_VELM_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                         "AND VELM = ? AND AnoVELM = ?"),
                          {chave.declarante, chave.anoBase, velm, anoVelm});
    });
}

} // namespace zev::bench
