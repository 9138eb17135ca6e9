/*
 * Reads and writes the points and geopolitical positions of a mine or a mineral-water complex, and
 * checks its municipality against its grouped titles. Both kinds share the tables, so each
 * statement is put together around the column ColunaUnidade gives, while the values are bound.
 * daUnidade supplies the first three values in the order filtroUnidade and the inserts expect
 * them, and callers append their own after these. The readers return nullopt on a failed query,
 * which keeps it apart from an empty list.
 */
#include "unidades/dadosbasicos/DadosBasicosUnidade.h"

namespace zev::unidades {

namespace {

// The order (declarant, base year, unit) must match the placeholders of every statement here;
// changing it in one place alone would bind values to the wrong columns.
QVariantList daUnidade(const ChaveRelatorio& chave, qint64 id)
{
    return {chave.declarante, chave.anoBase, id};
}

// The filter of one unit's rows; the column comes from ColunaUnidade's fixed pair.
QString filtroUnidade(TipoUnidade tipo, const QString& apelido = QString())
{
    // With the alias "l" the columns become l.AnoBaseZev and so on, needed in a join where two
    // tables have the same column names.
    const QString p = apelido.isEmpty() ? QString() : apelido + QLatin1Char('.');
    return QStringLiteral(" WHERE ") + p + QStringLiteral("MineradorCPF_CNPJ = ? AND ") + p +
           QStringLiteral("AnoBaseZev = ? AND ") + p + ColunaUnidade(tipo) + QStringLiteral(" = ?");
}

} // namespace

QString ColunaUnidade(TipoUnidade tipo)
{
    return tipo == TipoUnidade::Mina ? QStringLiteral("IdMina") : QStringLiteral("IdAguaMineral");
}

bool InserePosicionamentos(Execucao& ex, const ChaveRelatorio& chave, TipoUnidade tipo, qint64 id,
                           const QList<qint64>& posicionamentos)
{
    QList<QVariantList> linhas;
    // The parentheses complete the row before it is added; without them the position would be
    // appended to linhas instead of to the row.
    for (const qint64 posicao : posicionamentos)
        linhas << (daUnidade(chave, id) << posicao);
    return ex.executaLote(QStringLiteral("INSERT INTO tb_Mina_Posicionamento_Geopolitico (MineradorCPF_CNPJ, "
                                         "AnoBaseZev, ") +
                              ColunaUnidade(tipo) +
                              QStringLiteral(", IdPosicionamentoGeopolitico) VALUES (?, ?, ?, ?)"),
                          linhas);
}

bool InserePontos(Execucao& ex, const ChaveRelatorio& chave, TipoUnidade tipo, qint64 id,
                  const QList<PontoCoordenada>& pontos, const QVariant& central)
{
    QList<QVariantList> linhas;
    for (qsizetype i = 0; i < pontos.size(); ++i) {
        const PontoCoordenada& p = pontos.at(i);
        // The number goes into both IdCoordenadaGeografica and Ponto. Each call starts again at 1,
        // so a mine's two lists can hold the same numbers and only Central tells them apart.
        const qint64 numero = i + 1;
        linhas << (daUnidade(chave, id) << numero << numero << p.posicionamento << p.latitude << p.longitude
                                        << central);
    }
    return ex.executaLote(QStringLiteral("INSERT INTO tb_Coordenada_Geografica_Mina (MineradorCPF_CNPJ, AnoBaseZev, ") +
                              ColunaUnidade(tipo) +
                              QStringLiteral(", IdCoordenadaGeografica, Ponto, Posicionamento, Latitude, Longitude, "
                                             "Central) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          linhas);
}

std::optional<QList<qint64>> LePosicionamentos(Execucao& ex, const ChaveRelatorio& chave, TipoUnidade tipo, qint64 id)
{
    // Nothing stores the positions' order explicitly; rowid stands for it, so the order in which
    // InserePosicionamentos writes them matters.
    const auto linhas = ex.seleciona(QStringLiteral("SELECT IdPosicionamentoGeopolitico FROM "
                                                    "tb_Mina_Posicionamento_Geopolitico") +
                                         filtroUnidade(tipo) + QStringLiteral(" ORDER BY rowid"),
                                     daUnidade(chave, id));
    if (!linhas)
        return std::nullopt;
    QList<qint64> ids;
    for (const QVariantList& l : *linhas)
        ids << l.at(0).toLongLong();
    return ids;
}

std::optional<QList<PontoCoordenada>> LePontos(Execucao& ex, const ChaveRelatorio& chave, TipoUnidade tipo, qint64 id,
                                               const QVariant& central)
{
    QVariantList valores = daUnidade(chave, id);
    QString sql = QStringLiteral("SELECT Posicionamento, Latitude, Longitude FROM tb_Coordenada_Geografica_Mina") +
                  filtroUnidade(tipo);
    // Null needs a branch of its own, because in SQL "Central = NULL" matches no row. Rows written
    // by InserePontos come out in the same order either way, both numbers being equal.
    if (central.isNull()) {
        sql += QStringLiteral(" ORDER BY Ponto");
    } else {
        sql += QStringLiteral(" AND Central = ? ORDER BY IdCoordenadaGeografica");
        // Appended last, as its placeholder follows the filter's three.
        valores << central;
    }
    const auto linhas = ex.seleciona(sql, valores);
    if (!linhas)
        return std::nullopt;
    QList<PontoCoordenada> pontos;
    for (const QVariantList& l : *linhas)
        pontos << PontoCoordenada{l.at(0).toString(), l.at(1).toString(), l.at(2).toString()};
    return pontos;
}

// The return value tells only whether the queries worked; the answer is in ok, which is left
// untouched on an error.
bool MunicipioDaUnidadeOK(const ChaveRelatorio& chave, TipoUnidade tipo, qint64 id, std::optional<qint64> idMunicipio,
                          bool& ok, QSqlError* erro)
{
    Execucao ex;
    const bool agrupada =
        ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_VELM_Minerador") + filtroUnidade(tipo), daUnidade(chave, id));
    // Asked only when the unit has titles. Without a chosen municipality 0 is searched for, so a
    // unit with titles is refused unless one of them lists municipality 0.
    const bool doTitulo =
        agrupada && ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_VELM_Minerador l JOIN tb_Municipio_VELM_Minerador "
                                             "m ON m.MineradorCPF_CNPJ = l.MineradorCPF_CNPJ AND m.AnoBaseZev = "
                                             "l.AnoBaseZev AND m.VELM = l.VELM AND m.AnoVELM = l.AnoVELM") +
                                  filtroUnidade(tipo, QStringLiteral("l")) + QStringLiteral(" AND m.IdMunicipio = ?"),
                              daUnidade(chave, id) << QVariant::fromValue(idMunicipio.value_or(0)));
    // Must precede the use of the two flags: a query that failed could otherwise pass for one that
    // found no rows, and a unit for one without titles.
    if (!ex.entregaErro(erro))
        return false;
    ok = !agrupada || doTitulo;
    return true;
}

QString MensagemMunicipioAgrupado()
{
    return QStringLiteral("O Município selecionado não é do VELM Agrupado para esta Mina");
}

} // namespace zev::unidades
