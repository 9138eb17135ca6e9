/*
 * Reads the catalogues a unit kind offers and reads, replaces or deletes one unit's rows in the
 * kind's three tables. The SQL is put together from the profile's table and column names, while
 * the values are bound to question marks. condicao and valores build the two halves of the same
 * key, so their order has to agree: declarant, base year, then the unit's columns. A save deletes
 * the unit's rows and inserts the new ones inside one EmTransacao, and a false from any step ends
 * it.
 */
#include "unidades/meioambiente/MeioAmbienteUnidade.h"

#include "core/BancoDados.h"

#include <QVariant>

namespace zev::unidades {

namespace {

// Starts with a space so that it can follow a table name directly. With one unit column X and the
// prefix "a." it gives " WHERE a.MineradorCPF_CNPJ = ? AND a.AnoBaseZev = ? AND a.X = ?".
QString condicao(const PerfilMeioAmbiente& p, const QString& prefixo = {})
{
    QStringList termos{prefixo + QStringLiteral("MineradorCPF_CNPJ = ?"), prefixo + QStringLiteral("AnoBaseZev = ?")};
    for (const QString& c : p.colunasUnidade)
        termos << prefixo + c + QStringLiteral(" = ?");
    return QStringLiteral(" WHERE ") + termos.join(QStringLiteral(" AND "));
}

// The values for condicao's question marks, in its order; unidade must hold one value for each of
// the profile's colunasUnidade, in the same sequence.
QVariantList valores(const ChaveRelatorio& chave, const QVariantList& unidade)
{
    return QVariantList{chave.declarante, chave.anoBase} + unidade;
}

// The tables of the three lists with their catalogue column.
QList<std::pair<QString, QString>> tabelas(const PerfilMeioAmbiente& p)
{
    // GravaListasAmbientais pairs these entries with its id lists by index, so the order impacts,
    // measures, accidents must change in both places or in neither.
    return {{p.tabelaImpactos, QStringLiteral("IdImpactoAmbiental")},
            {p.tabelaMedidas, QStringLiteral("IdMedidaControleMonitoramento")},
            {p.tabelaAcidentes, QStringLiteral("IdAcidenteAmbiental")}};
}

// Stops at the first failure; undoing the deletes already made is left to the transaction both
// callers run it in.
bool apaga(Execucao& ex, const PerfilMeioAmbiente& p, const ChaveRelatorio& chave, const QVariantList& unidade)
{
    for (const auto& [tabela, coluna] : tabelas(p))
        if (!ex.executa(QStringLiteral("DELETE FROM ") + tabela + condicao(p), valores(chave, unidade)))
            return false;
    return true;
}

// Appends without clearing, so callers start from an empty list; a failed select leaves the list
// as it was. Column 0 must be the id and column 1 the text.
bool itens(Execucao& ex, const QString& sql, const QVariantList& v, QList<ItemAmbiental>& lista)
{
    const auto linhas = ex.seleciona(sql, v);
    if (!linhas)
        return false;
    for (const QVariantList& l : *linhas)
        lista << ItemAmbiental{l.at(0).toLongLong(), l.at(1).toString()};
    return true;
}

} // namespace

bool ImpactosAmbientais(const PerfilMeioAmbiente& perfil, QList<ItemAmbiental>& lista, QSqlError* erro)
{
    lista.clear();
    Execucao ex;
    const QString sql =
        QStringLiteral("SELECT IdImpactoAmbiental, descimpactoambiental FROM tb_Impacto_Ambiental WHERE %1 <> 0 "
                       "ORDER BY descimpactoambiental COLLATE PTBR")
            .arg(perfil.colunaCatalogo);
    // Read apart so that kImpactoOutros can be moved: ids 4, 13, 9 come out as 4, 9, 13. It is
    // added under the fixed text whenever the kind has at least one impact, even if the select did
    // not return it.
    QList<ItemAmbiental> todos;
    if (!itens(ex, sql, {}, todos))
        return ex.entregaErro(erro);
    for (const ItemAmbiental& i : std::as_const(todos))
        if (i.id != kImpactoOutros)
            lista << i;
    if (!todos.isEmpty())
        lista << ItemAmbiental{kImpactoOutros, QStringLiteral("Outros")};
    return true;
}

bool MedidasControle(const PerfilMeioAmbiente& perfil, QList<ItemAmbiental>& lista, QSqlError* erro)
{
    lista.clear();
    Execucao ex;
    // The comparison in ORDER BY yields 0 for kMedidaPrimeira and 1 for the others, so ids 1, 2,
    // 10, 11 come out as 10, 1, 2, 11. The flag column is a name and cannot be bound, hence the
    // arg.
    if (!itens(ex,
               QStringLiteral("SELECT IdMedidaControleMonitoramento, descMedidaControleMonitoramento FROM "
                              "tb_Medida_Controle_Monitoramento WHERE %1 <> 0 ORDER BY "
                              "IdMedidaControleMonitoramento <> ?, IdMedidaControleMonitoramento")
                   .arg(perfil.colunaCatalogo),
               {kMedidaPrimeira}, lista))
        return ex.entregaErro(erro);
    return true;
}

ConsultaLista ConsultaAcidentesAmbientais()
{
    return {QStringLiteral("SELECT IdAcidenteAmbiental, DescAcidenteAmbiental FROM tb_Acidente_Ambiental WHERE "
                           "IdAcidenteAmbiental <> ?"),
            {kAcidenteNaoOferecido}};
}

bool LeListasAmbientais(const PerfilMeioAmbiente& perfil, const ChaveRelatorio& chave, const QVariantList& unidade,
                        ListasAmbientais& listas, QSqlError* erro)
{
    listas = {};
    Execucao ex;
    // A failed select adds nothing and is not reported here; ex keeps the failure, which ok()
    // tests below and entregaErro turns into the result. On failure the lists may therefore be
    // partly filled.
    const auto ids = [&](const QString& tabela, const QString& coluna, QList<qint64>& lista) {
        const auto linhas = ex.seleciona(QStringLiteral("SELECT %1 FROM %2").arg(coluna, tabela) + condicao(perfil) +
                                             QStringLiteral(" ORDER BY rowid"),
                                         valores(chave, unidade));
        if (linhas)
            for (const QVariantList& l : *linhas)
                lista << l.at(0).toLongLong();
    };
    ids(perfil.tabelaImpactos, QStringLiteral("IdImpactoAmbiental"), listas.impactos);
    ids(perfil.tabelaMedidas, QStringLiteral("IdMedidaControleMonitoramento"), listas.medidas);
    // The alias ties the key columns and rowid to the unit's table, as the catalogue joined to it
    // has a rowid too.
    if (ex.ok())
        itens(ex,
              QStringLiteral("SELECT a.IdAcidenteAmbiental, c.DescAcidenteAmbiental FROM %1 a JOIN "
                             "tb_Acidente_Ambiental c ON c.IdAcidenteAmbiental = a.IdAcidenteAmbiental")
                      .arg(perfil.tabelaAcidentes) +
                  condicao(perfil, QStringLiteral("a.")) + QStringLiteral(" ORDER BY a.rowid"),
              valores(chave, unidade), listas.acidentes);
    return ex.entregaErro(erro);
}

bool GravaListasAmbientais(const PerfilMeioAmbiente& perfil, const ChaveRelatorio& chave, const QVariantList& unidade,
                           const ListasAmbientais& listas, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // The old rows go first, so an item no longer ticked disappears and one still ticked is
        // not stored twice.
        if (!apaga(ex, perfil, chave, unidade))
            return false;
        const QString colunas =
            (QStringList{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")} + perfil.colunasUnidade)
                .join(QStringLiteral(", "));
        // Three marks beyond the unit's columns: the declarant, the base year and the catalogue
        // id. One unit column gives "?, ?, ?, ?".
        const QString marcas =
            QStringList(perfil.colunasUnidade.size() + 3, QStringLiteral("?")).join(QStringLiteral(", "));
        // The third list starts empty and takes only the ids of the accidents; their texts stay in
        // the catalogue.
        QList<QList<qint64>> ids{listas.impactos, listas.medidas, {}};
        for (const ItemAmbiental& a : listas.acidentes)
            ids[2] << a.id;
        const auto tabs = tabelas(perfil);
        for (qsizetype t = 0; t < tabs.size(); ++t) {
            QList<QVariantList> linhas;
            // Each row is the whole key followed by the id, matching the column order of the
            // INSERT below.
            for (const qint64 id : std::as_const(ids[t]))
                linhas << (valores(chave, unidade) << id);
            if (!ex.executaLote(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (%4)")
                                    .arg(tabs[t].first, colunas, tabs[t].second, marcas),
                                linhas))
                return false;
        }
        return true;
    });
}

bool ExcluiListasAmbientais(const PerfilMeioAmbiente& perfil, const ChaveRelatorio& chave, const QVariantList& unidade,
                            QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) { return apaga(ex, perfil, chave, unidade); });
}

} // namespace zev::unidades
