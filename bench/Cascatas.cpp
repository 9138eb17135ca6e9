#include "Cascatas.h"

#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "maintenance/CascataUnidades.h"
#include "maintenance/ExclusaoRelatorio.h"

namespace zev::bench {

namespace {

// The cascades read the open report from the program-wide state.
void abreRelatorio(const ChaveRelatorio& chave)
{
    g.gstrMineradorCPF_CNPJ = chave.declarante;
    g.gstrAnoBaseZEV = chave.anoBase;
}

} // namespace

bool ExcluiRelatorioInteiro(const ChaveRelatorio& chave, QSqlError* erro)
{
    return ExcluiRelatorio(chave.declarante, chave.anoBase, erro);
}

bool ExcluiMina(const ChaveRelatorio& chave, const QString& idMina, QSqlError* erro)
{
    abreRelatorio(chave);
    return ExcluiDependenciasMina({}, {}, idMina, {}, {}, 3, erro);
}

bool ExcluiUsina(const ChaveRelatorio& chave, const QString& idUsina, QSqlError* erro)
{
    abreRelatorio(chave);
    return ExcluiDependenciasUsina(chave.declarante, idUsina, {}, {}, 9, erro);
}

bool ExcluiComplexo(const ChaveRelatorio& chave, const QString& idAguaMineral, QSqlError* erro)
{
    abreRelatorio(chave);
    return ExcluiDependenciasAguaMineral({}, {}, idAguaMineral, {}, {}, 12, erro);
}

bool ExcluiTitulo(const ChaveRelatorio& chave, const QString& velm, const QString& anoVelm, QSqlError* erro)
{
    abreRelatorio(chave);
    return EmTransacao(erro, [&](Execucao& ex) {
        QSqlError cascata;
        if (!ExcluiProcesso(velm, anoVelm, 1, &cascata))
            return ex.falha(cascata);
        return ex.executa(QStringLiteral("DELETE FROM tb_VELM_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                         "AND VELM = ? AND AnoVELM = ?"),
                          {chave.declarante, chave.anoBase, velm, anoVelm});
    });
}

} // namespace zev::bench
