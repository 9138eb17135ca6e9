#include "unidades/custo/GruposCusto.h"

#include "core/Numeros.h"

namespace zev::unidades {

QString CondicaoGrupo(const TabelasCusto& t)
{
    QStringList termos{QStringLiteral("MineradorCPF_CNPJ = ?"), QStringLiteral("AnoBaseZev = ?")};
    for (const QString& c : t.colunasUnidade)
        termos << c + QStringLiteral(" = ?");
    termos << t.colunaGrupo + QStringLiteral(" = ?");
    return termos.join(QStringLiteral(" AND "));
}

QVariantList ChaveUnidadeCusto(const ChaveRelatorio& chave, const QVariantList& unidade)
{
    return QVariantList{chave.declarante, chave.anoBase} + unidade;
}

qint64 ProximoGrupoCusto(Execucao& ex, const TabelasCusto& t, const QVariantList& chaveUnidade)
{
    QStringList termos{QStringLiteral("MineradorCPF_CNPJ = ?"), QStringLiteral("AnoBaseZev = ?")};
    for (const QString& c : t.colunasUnidade)
        termos << c + QStringLiteral(" = ?");
    return ex
        .valor(QStringLiteral("SELECT ifnull(MAX(%1), 0) + 1 FROM %2 WHERE ").arg(t.colunaGrupo, t.grupo) +
                   termos.join(QStringLiteral(" AND ")),
               chaveUnidade)
        .toLongLong();
}

namespace {

QString InsereCusto(const TabelasCusto& t)
{
    const QStringList colunas = QStringList{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")} +
                                t.colunasUnidade +
                                QStringList{t.colunaGrupo, QStringLiteral("IdCusto"), QStringLiteral("Custo")};
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(t.custo, colunas.join(QStringLiteral(", ")),
             QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

QString DoItem(const TabelasCusto& t)
{
    return CondicaoGrupo(t) + QStringLiteral(" AND IdCusto = ?");
}

} // namespace

bool GravaCustosGrupo(Execucao& ex, const TabelasCusto& t, const QVariantList& chaveGrupo,
                      const QList<QPair<qint64, double>>& custos, bool novo)
{
    for (const auto& [idCusto, valor] : custos) {
        const QVariantList item = chaveGrupo + QVariantList{idCusto};
        if (valor == 0) {
            if (!novo)
                ex.executa(QStringLiteral("DELETE FROM %1 WHERE ").arg(t.custo) + DoItem(t), item);
            continue;
        }
        ex.executa(QStringLiteral("UPDATE %1 SET Custo = ? WHERE ").arg(t.custo) + DoItem(t),
                   QVariantList{ArredondaMoeda(valor)} + item);
        if (ex.ok() && ex.linhasAfetadas() == 0)
            ex.executa(InsereCusto(t), item + QVariantList{ArredondaMoeda(valor)});
    }
    return ex.ok();
}

bool GravaPrecoGrupo(Execucao& ex, const TabelasCusto& t, const QVariantList& chaveGrupo, double preco)
{
    const QVariantList item = chaveGrupo + QVariantList{kCustoPrecoVenda};
    ex.executa(QStringLiteral("DELETE FROM %1 WHERE ").arg(t.custo) + DoItem(t), item);
    return ex.executa(InsereCusto(t), item + QVariantList{Arredonda(preco, kCasasPrecoVenda)});
}

bool LeCustosGrupo(Execucao& ex, const TabelasCusto& t, const QVariantList& chaveGrupo, CustosGuardados& custos)
{
    custos.clear();
    const auto rows = ex.seleciona(
        QStringLiteral("SELECT IdCusto, Custo FROM %1 WHERE ").arg(t.custo) + CondicaoGrupo(t), chaveGrupo);
    if (!rows)
        return false;
    for (const QVariantList& r : *rows)
        custos.insert(r.at(0).toLongLong(),
                      r.at(1).isNull() ? std::nullopt : std::optional<double>(r.at(1).toDouble()));
    return true;
}

bool ExcluiGrupoCusto(const TabelasCusto& t, const QVariantList& chaveGrupo, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        ex.executa(QStringLiteral("DELETE FROM %1 WHERE ").arg(t.custo) + CondicaoGrupo(t), chaveGrupo);
        ex.executa(QStringLiteral("DELETE FROM %1 WHERE ").arg(t.detalhe) + CondicaoGrupo(t), chaveGrupo);
        if (!ex.executa(QStringLiteral("DELETE FROM %1 WHERE ").arg(t.grupo) + CondicaoGrupo(t), chaveGrupo))
            return false;
        if (ex.linhasAfetadas() == 0)
            return ex.recusa(t.ausente);
        return true;
    });
}

} // namespace zev::unidades
