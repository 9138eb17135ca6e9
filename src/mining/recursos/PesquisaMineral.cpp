/*
 * Moves a mine's research record between a PesquisaMineral value and the database, where it is
 * spread over columns of the mine row and three child tables. The readers run on an Execucao of
 * their own and hand a failure back through entregaErro. Both writers run inside EmTransacao as a
 * chain of steps joined by &&, so the first refusal or failed statement skips the rest. A save
 * checks the mine row, updates its columns, empties the child tables and refills them, which lets
 * one path serve new and changed records; clearing is the same chain with a blank record and no
 * refill.
 */
#include "mining/recursos/PesquisaMineral.h"

#include "core/BancoDados.h"

#include <optional>

namespace zev::mineracao {

namespace {

// The grid has room for six drilling types.
constexpr int kTiposSondagem = 6;

// Begins with a blank because it is joined straight onto a table name. Its three placeholders are
// filled by chaveMina, in the same order.
const QString kDaMina = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?");

// The mine's rows of the research lists, cleared in this order.
const char* const kTabelasFilhas[] = {"tb_Mina_Minerador_Metodo_Geofisico", "tb_Mina_Minerador_Tipo_Amostragem",
                                      "tb_Mina_Minerador_Tipo_Sondagem"};

QVariantList chaveMina(const ChaveRelatorio& chave, qint64 idMina)
{
    return {chave.declarante, chave.anoBase, idMina};
}

// Returns true when the mine row is there, so that the && chain of the writers goes on; false
// stops it.
bool recusaSemMina(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina)
{
    // A failed query also ends here: ok() is then false, and the database error is kept instead of
    // being replaced by the refusal below.
    if (ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_Minerador") + kDaMina, chaveMina(chave, idMina)) || !ex.ok())
        return ex.ok();
    return ex.recusa(QStringLiteral("A Mina não está mais cadastrada neste ZEV."));
}

bool gravaColunas(Execucao& ex, const ChaveRelatorio& chave, const PesquisaMineral& p)
{
    // The values follow the SET list, whose order differs from the SELECT in LePesquisa (here the
    // maps come first and the trenches precede the galleries). The flags are written as 1 or 0;
    // the other ten columns take the record's value as it is, so a null variant stores Null. The
    // three key values close the list.
    return ex.executa(QStringLiteral("UPDATE tb_Mina_Minerador SET MapaGeologicoPlanimetrica = ?, "
                                     "MapaGeologicoPlanialtimetrica = ?, PesquisaMineral = ?, "
                                     "LevantamentoGeologicoArea = ?, IdEscalaMapa = ?, LevantamentoGeofisicoArea = ?, "
                                     "PocoQtd = ?, PocoMetragem = ?, TrincheiraQtd = ?, TrincheiraMetragem = ?, "
                                     "TunelGaleriaQtd = ?, TunelGaleriaMetragem = ?") +
                          kDaMina,
                      {p.planimetrica ? 1 : 0, p.planialtimetrica ? 1 : 0, p.resposta, p.areaGeologica, p.idEscala,
                       p.areaGeofisica, p.pocoQtd, p.pocoMetragem, p.trincheiraQtd, p.trincheiraMetragem, p.tunelQtd,
                       p.tunelMetragem, chave.declarante, chave.anoBase, p.idMina});
}

bool excluiFilhas(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina)
{
    // A table name cannot be a bound parameter, so it is joined in from the fixed list above; the
    // key values are bound.
    for (const char* tabela : kTabelasFilhas)
        if (!ex.executa(QStringLiteral("DELETE FROM ") + QLatin1String(tabela) + kDaMina, chaveMina(chave, idMina)))
            return false;
    return true;
}

bool insereIds(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina, const char* tabela, const char* coluna,
               const QList<qint64>& ids)
{
    // Nothing to insert is no failure: the chain goes on as long as the execution has had no
    // error.
    if (ids.isEmpty())
        return ex.ok();
    QList<QVariantList> linhas;
    for (const qint64 id : ids)
        linhas << QVariantList{chave.declarante, chave.anoBase, idMina, id};
    // A list holds each catalogue item once.
    return ex.executaLote(QStringLiteral("INSERT OR IGNORE INTO %1 (MineradorCPF_CNPJ, AnoBaseZev, IdMina, %2) "
                                         "VALUES (?, ?, ?, ?)")
                              .arg(QLatin1String(tabela), QLatin1String(coluna)),
                          linhas);
}

bool naoZero(const QVariant& valor)
{
    return !valor.isNull() && valor.toDouble() != 0;
}

bool insereSondagens(Execucao& ex, const ChaveRelatorio& chave, const PesquisaMineral& p)
{
    // Types without figures are left out here. With quantity 0 and 120 metres the row is stored,
    // the 0 included; with Null and 0 it is skipped, and LePesquisa will later return no entry for
    // that type.
    QList<QVariantList> linhas;
    for (const SondagemPesquisa& s : p.sondagens)
        if (naoZero(s.quantidade) || naoZero(s.metragem))
            linhas << QVariantList{chave.declarante, chave.anoBase, p.idMina,
                                   s.idTipoSondagem, s.quantidade,  s.metragem};
    if (linhas.isEmpty())
        return ex.ok();
    return ex.executaLote(QStringLiteral("INSERT INTO tb_Mina_Minerador_Tipo_Sondagem (MineradorCPF_CNPJ, AnoBaseZev, "
                                         "IdMina, IdTipoSondagem, Quantidade, Metragem) VALUES (?, ?, ?, ?, ?, ?)"),
                          linhas);
}

// An empty optional means the query failed; an empty list means the mine has no rows there.
// Callers must test for the first before using the list.
std::optional<QList<qint64>> leIds(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina, const char* tabela,
                                   const char* coluna)
{
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(coluna), QLatin1String(tabela)) + kDaMina +
                         QStringLiteral(" ORDER BY %1").arg(QLatin1String(coluna)),
                     chaveMina(chave, idMina));
    if (!linhas)
        return std::nullopt;
    QList<qint64> ids;
    for (const QVariantList& l : *linhas)
        ids << l.at(0).toLongLong();
    return ids;
}

} // namespace

bool LeTiposSondagem(QList<TipoSondagem>& tipos, QSqlError* erro)
{
    Execucao ex;
    // Emptied before the query, so a failure leaves no entries of an earlier call.
    tipos.clear();
    const auto linhas = ex.seleciona(QStringLiteral("SELECT IdTipoSondagem, coalesce(DescTipoSondagem, '') "
                                                    "FROM tb_Tipo_Sondagem ORDER BY IdTipoSondagem LIMIT ?"),
                                     {kTiposSondagem});
    if (!linhas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *linhas)
        tipos << TipoSondagem{l.at(0).toLongLong(), l.at(1).toString()};
    return true;
}

bool LePesquisa(const ChaveRelatorio& chave, qint64 idMina, PesquisaMineral& pesquisa, bool& existe, QSqlError* erro)
{
    Execucao ex;
    pesquisa = PesquisaMineral{};
    pesquisa.idMina = idMina;
    existe = false;
    const auto mina = ex.seleciona(QStringLiteral("SELECT PesquisaMineral, LevantamentoGeologicoArea, "
                                                  "MapaGeologicoPlanimetrica, MapaGeologicoPlanialtimetrica, "
                                                  "IdEscalaMapa, LevantamentoGeofisicoArea, PocoQtd, PocoMetragem, "
                                                  "TunelGaleriaQtd, TunelGaleriaMetragem, TrincheiraQtd, "
                                                  "TrincheiraMetragem FROM tb_Mina_Minerador") +
                                       kDaMina,
                                   chaveMina(chave, idMina));
    if (!mina)
        return ex.entregaErro(erro);
    // A missing mine row is not an error: the result is true, existe stays false and the record is
    // blank but for its id.
    if (mina->isEmpty())
        return true;
    existe = true;
    // Read by position in the SELECT list above; a column added there shifts the ones after it.
    const QVariantList& l = mina->first();
    pesquisa.resposta = l.at(0);
    pesquisa.areaGeologica = l.at(1);
    // A flag a cascade of an older version left Null reads as No.
    pesquisa.planimetrica = l.at(2).toInt() != 0;
    pesquisa.planialtimetrica = l.at(3).toInt() != 0;
    pesquisa.idEscala = l.at(4);
    pesquisa.areaGeofisica = l.at(5);
    pesquisa.pocoQtd = l.at(6);
    pesquisa.pocoMetragem = l.at(7);
    pesquisa.tunelQtd = l.at(8);
    pesquisa.tunelMetragem = l.at(9);
    pesquisa.trincheiraQtd = l.at(10);
    pesquisa.trincheiraMetragem = l.at(11);
    const auto metodos = leIds(ex, chave, idMina, "tb_Mina_Minerador_Metodo_Geofisico", "IdMetodoGeofisico");
    const auto amostragens = leIds(ex, chave, idMina, "tb_Mina_Minerador_Tipo_Amostragem", "IdTipoAmostragem");
    const auto sondagens = ex.seleciona(QStringLiteral("SELECT IdTipoSondagem, Quantidade, Metragem "
                                                       "FROM tb_Mina_Minerador_Tipo_Sondagem") +
                                            kDaMina + QStringLiteral(" ORDER BY IdTipoSondagem"),
                                        chaveMina(chave, idMina));
    // By now existe is true and the mine's columns are filled in, so on a failure the caller has
    // to go by the return value, not by existe.
    if (!metodos || !amostragens || !sondagens)
        return ex.entregaErro(erro);
    pesquisa.metodos = *metodos;
    pesquisa.amostragens = *amostragens;
    for (const QVariantList& s : *sondagens)
        pesquisa.sondagens << SondagemPesquisa{s.at(0).toLongLong(), s.at(1), s.at(2)};
    return true;
}

bool GravaPesquisa(const ChaveRelatorio& chave, const PesquisaMineral& pesquisa, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // The order matters. The mine is checked first because an UPDATE that finds no row still
        // succeeds. The child rows are deleted before the inserts, so items taken off the lists
        // disappear and the plain INSERT of the drilling rows does not meet the old ones.
        return recusaSemMina(ex, chave, pesquisa.idMina) && gravaColunas(ex, chave, pesquisa) &&
               excluiFilhas(ex, chave, pesquisa.idMina) &&
               insereIds(ex, chave, pesquisa.idMina, "tb_Mina_Minerador_Metodo_Geofisico", "IdMetodoGeofisico",
                         pesquisa.metodos) &&
               insereIds(ex, chave, pesquisa.idMina, "tb_Mina_Minerador_Tipo_Amostragem", "IdTipoAmostragem",
                         pesquisa.amostragens) &&
               insereSondagens(ex, chave, pesquisa);
    });
}

bool ExcluiPesquisa(const ChaveRelatorio& chave, qint64 idMina, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // A default record has null variants and false flags, so gravaColunas writes Null to ten
        // columns and 0 to the two map columns. The id must be set, because gravaColunas takes the
        // mine from the record.
        PesquisaMineral vazia;
        vazia.idMina = idMina;
        return recusaSemMina(ex, chave, idMina) && gravaColunas(ex, chave, vazia) && excluiFilhas(ex, chave, idMina);
    });
}

} // namespace zev::mineracao
