/*
 * Deletes what a receiving plant made of transferred ore, or of a product passed on by another
 * plant, and the plant's feed of that input when the quantities call for it. ExecutaCascata opens
 * the transaction and hands a Comando to the sweeps. Each sweep reads its selection into Linhas,
 * and Comando copies those rows once into a temporary table that the deletes see as selecao. The
 * product sweep must run before the feed sweep, because both find their rows through the mass
 * balance, which the feed sweep deletes. After a failure Comando runs no further statement and the
 * transaction is undone.
 */
#include "maintenance/CascataTransferencias.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace zev {

namespace cascata {

namespace {

// The columns C1 ... of the temporary table that holds the rows of the steps.
constexpr qsizetype kColunasConjunto = 6;

// Matches a colon and a name, and captures the name without the colon. The pattern knows nothing
// of SQL quoting, so a statement must not hold a colon followed by a letter or underscore inside a
// text literal.
const QRegularExpression& marcador()
{
    static const QRegularExpression nomeado(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    return nomeado;
}

// The ore transfers of a plant, with the plant's mass balance of the ore.
const QString kTransferenciasComBalanco = QStringLiteral(
    " FROM tb_Minerio_Transferencia_Usina t"
    " JOIN tb_Balanco_Massa b ON b.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND b.AnoBaseZev = t.AnoBaseZev"
    " AND b.ProprietarioCPF_CNPJ = t.ProprietarioCPF_CNPJ AND b.IdUsina = t.IdUsina AND b.IdMinerio = t.IdMinerio");

// The movement lines made of the balanced input (alias b) at its plant.
const QString kMovimentoDoBalanco =
    QStringLiteral(" JOIN tb_Mov_Producao_Beneficiada_Minerio m ON m.MineradorCPF_CNPJ = b.MineradorCPF_CNPJ"
                   " AND m.AnoBaseZev = b.AnoBaseZev AND m.ProprietarioCPF_CNPJ = b.ProprietarioCPF_CNPJ"
                   " AND m.IdUsina = b.IdUsina AND m.IdMinerio = b.IdMinerio");

// Picks the SQL type for the CAST in Linhas::valores from the type the value was read with. An
// empty result means no cast.
QString tipoSql(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::QString:
        return QStringLiteral("TEXT");
    case QMetaType::Double:
        return QStringLiteral("REAL");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QStringLiteral("INTEGER");
    default:
        return QString();
    }
}

// At the destinations of transfers between plants (sending owner, sending plant, receiving owner,
// receiving plant, product): the rows made of the product received, and the input's feed where the
// plant's own-mine quantity equals the quantity transferred.
bool varreDestinos(Comando& ex, const Linhas& transferencias)
{
    // An empty set can also come from a read that failed, so ok() is returned instead of true. The
    // other early exits do the same.
    if (transferencias.vazias())
        return ex.ok();
    // At the destination the product received is an input ore: its balance row is keyed by it.
    const QString balanco = QStringLiteral(
        " FROM tb_Transferencia_entre_Usinas t"
        " JOIN tb_Balanco_Massa b ON b.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND b.AnoBaseZev = t.AnoBaseZev"
        " AND b.ProprietarioCPF_CNPJ = t.ProprietarioCPF_CNPJDestino AND b.IdUsina = t.IdUsinaDestino"
        " AND b.IdMinerio = t.IdProdutoBeneficiado");
    // The five columns are compared by position with the values of transferencias, so their order
    // must stay that of the rows the callers build: sending owner, sending plant, receiving owner,
    // receiving plant, product.
    const QString transferidos =
        QStringLiteral(" WHERE t.MineradorCPF_CNPJ = :cpf AND t.AnoBaseZev = :ano AND (t.ProprietarioCPF_CNPJ,"
                       " t.IdUsina, t.ProprietarioCPF_CNPJDestino, t.IdUsinaDestino, t.IdProdutoBeneficiado) IN (") +
        transferencias.sql(QStringLiteral("transferencias")) + u')';
    const QVariantMap valores{{QStringLiteral("transferencias"), transferencias.json()}};
    // With 500 transferred and an own-mine quantity of 500, the product rows and then the feed go.
    // With an own-mine quantity of 800 the product rows still go, but the balance row and the
    // suppliers stay.
    return VarreProdutos(ex, {QStringLiteral("SELECT t.ProprietarioCPF_CNPJDestino, t.IdUsinaDestino,"
                                             " t.IdProdutoBeneficiado, m.IdProdutoBeneficiado") +
                                  balanco + kMovimentoDoBalanco + transferidos,
                              valores}) &&
           VarreAlimentacoes(ex, {QStringLiteral("SELECT t.ProprietarioCPF_CNPJDestino, t.IdUsinaDestino,"
                                                 " t.IdProdutoBeneficiado") +
                                      balanco + transferidos +
                                      QStringLiteral(" AND b.QtdMinerioMinasProprias = t.Quantidade"),
                                  valores});
}

} // namespace

// Builds one JSON array holding an array per row, and drops a row whose compact JSON text was
// already seen. The rows ("A", 1), ("A", 1), ("B", 2) give [["A",1],["B",2]] and a count of 2.
Linhas::Linhas(const QList<QVariantList>& linhas)
{
    QSet<QByteArray> vistas;
    QByteArray json("[");
    for (const QVariantList& linha : linhas) {
        QJsonArray valores;
        for (const QVariant& valor : linha)
            valores.append(QJsonValue::fromVariant(valor));
        const QByteArray texto = QJsonDocument(valores).toJson(QJsonDocument::Compact);
        if (vistas.contains(texto))
            continue;
        vistas.insert(texto);
        if (m_quantas++ > 0)
            json += ',';
        json += texto;
    }
    // The first row settles the column count and the types for the whole set, so all rows must
    // have the same shape. An empty list leaves no types, and colunas() is then 0.
    m_json = QString::fromUtf8(json + ']');
    if (!linhas.isEmpty())
        for (const QVariant& valor : linhas.first())
            m_tipos << tipoSql(valor);
}

QString Linhas::valores() const
{
    // Typed as the columns they came from, so that the tables' key indexes serve the comparisons.
    QStringList colunas;
    for (qsizetype i = 0; i < m_tipos.size(); ++i) {
        // json_each yields one row array as value, and ->> takes an element by its index from
        // zero. Types TEXT and INTEGER give "CAST(value ->> 0 AS TEXT), CAST(value ->> 1 AS
        // INTEGER)".
        const QString valor = QStringLiteral("value ->> %1").arg(i);
        colunas << (m_tipos[i].isEmpty() ? valor : QStringLiteral("CAST(%1 AS %2)").arg(valor, m_tipos[i]));
    }
    return colunas.join(QStringLiteral(", "));
}

// Writes just the text of the selection. The caller must also bind json() under the same name, or
// Comando refuses the statement.
QString Linhas::sql(const QString& nome) const
{
    return QStringLiteral("SELECT %1 FROM json_each(:%2)").arg(valores(), nome);
}

// Keeps a reference to the Execucao, which must outlive this object. The report key is stored
// under the names cpf and ano, ready to be bound.
Comando::Comando(zev::Execucao& ex, const ChaveRelatorio& chave)
    : m_ex(ex),
      m_relatorio(chave), m_chave{{QStringLiteral("cpf"), chave.declarante}, {QStringLiteral("ano"), chave.anoBase}}
{
}

// Turns named values into positional ones. "a = :cpf AND b = :ano AND c = :cpf" becomes "a = ? AND
// b = ? AND c = ?" with the values cpf, ano, cpf, so a repeated name is bound once per use. texto
// and ordem are appended to and must come in empty.
bool Comando::posicional(const QString& sql, const QVariantMap& valores, QString& texto, QVariantList& ordem)
{
    // Stops every named statement after the first failure, so later steps do not run on a command
    // that is already lost.
    if (!ok())
        return false;
    QStringList nomes;
    qsizetype inicio = 0;
    for (auto it = marcador().globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        nomes << m.captured(1);
        texto += QStringView(sql).mid(inicio, m.capturedStart() - inicio);
        texto += u'?';
        inicio = m.capturedEnd();
    }
    texto += QStringView(sql).mid(inicio);
    // Every statement of a cascade is limited to the report; one that is not would reach the rows of
    // every report in the database.
    if (!nomes.contains(QStringLiteral("cpf")) || !nomes.contains(QStringLiteral("ano")))
        return falha(QStringLiteral("Comando de exclusão em cascata sem a chave do ZEV."));
    for (const QString& nome : nomes) {
        // The report key is looked up first: a caller's value named cpf or ano cannot replace it.
        const QVariantMap& origem = m_chave.contains(nome) ? m_chave : valores;
        if (!origem.contains(nome))
            return falha(QStringLiteral("Comando de exclusão em cascata sem o valor de :%1.").arg(nome));
        ordem << origem.value(nome);
    }
    return true;
}

QList<QVariantList> Comando::seleciona(const QString& sql, const QVariantMap& valores)
{
    QString texto;
    QVariantList ordem;
    if (!posicional(sql, valores, texto, ordem))
        return {};
    // A failed read looks like an empty one here. Callers tell the two apart with ok().
    return m_ex.seleciona(texto, ordem).value_or(QList<QVariantList>());
}

Linhas Comando::le(const Selecao& selecao)
{
    return Linhas(seleciona(selecao.sql, selecao.valores));
}

bool Comando::executa(const QString& sql, const QVariantMap& valores)
{
    QString texto;
    QVariantList ordem;
    return posicional(sql, valores, texto, ordem) && m_ex.executa(texto, ordem);
}

// Copies the rows into the temporary table on first use and returns their set number. Later calls
// with the same rows find the number in m_conjuntos, so a sweep over many tables inserts its rows
// once.
std::optional<qint64> Comando::conjunto(const Linhas& linhas)
{
    // Numbers never repeat on a connection, so a cascade called inside another keeps its rows apart.
    static qint64 ultimo = 0;
    // The column casts are part of the key because equal JSON with different column types would be
    // stored as different values.
    const QString chave = linhas.valores() + linhas.json();
    if (const auto it = m_conjuntos.constFind(chave); it != m_conjuntos.cend())
        return it.value();
    // The table created below has exactly C1 to C6, so a wider selection is refused before any SQL
    // is built. A change to kColunasConjunto needs the same change in the CREATE statement.
    if (linhas.colunas() > kColunasConjunto) {
        falha(QStringLiteral("Seleção de exclusão em cascata com %1 colunas.").arg(linhas.colunas()));
        return std::nullopt;
    }
    QStringList colunas;
    for (qsizetype i = 1; i <= linhas.colunas(); ++i)
        colunas << QStringLiteral("C%1").arg(i);
    const qint64 numero = ++ultimo;
    // Both CREATE statements are repeated for each new set because a rollback also takes back a
    // temporary table created in that transaction. These statements go straight to m_ex, past the
    // report-key check in posicional, since they touch no report table.
    if (!m_ex.executa(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS zev_selecao (Conjunto INTEGER NOT NULL, C1, C2, "
                                     "C3, C4, C5, C6)")) ||
        !m_ex.executa(
            QStringLiteral("CREATE INDEX IF NOT EXISTS temp.zev_selecao_conjunto ON zev_selecao (Conjunto)")) ||
        !m_ex.executa(QStringLiteral("INSERT INTO temp.zev_selecao (Conjunto, %1) SELECT ?, %2 FROM json_each(?)")
                          .arg(colunas.join(QStringLiteral(", ")), linhas.valores()),
                      {numero, linhas.json()}))
        return std::nullopt;
    // Remembered only after the insert succeeded, so a number found in m_conjuntos has its rows in
    // the table.
    m_conjuntos.insert(chave, numero);
    return numero;
}

bool Comando::encerra()
{
    // After a failure there is nothing to clear here: the rows were inserted inside the
    // transaction that is being undone.
    if (m_conjuntos.isEmpty() || !ok())
        return ok();
    // The range may span the numbers of a cascade called in between. If this command took 1 and 5
    // and the inner one 2 to 4, deleting 1 to 5 is right as long as the inner one has finished.
    // The inner one's own range, 2 to 4, leaves this command's sets alone.
    const auto [menor, maior] = std::minmax_element(m_conjuntos.cbegin(), m_conjuntos.cend());
    const bool feito =
        m_ex.executa(QStringLiteral("DELETE FROM temp.zev_selecao WHERE Conjunto BETWEEN ? AND ?"), {*menor, *maior});
    // Must follow the delete, because menor and maior are iterators into this hash.
    m_conjuntos.clear();
    return feito;
}

// Puts the stored rows in front of comando as a common table. The names in colunas are matched by
// position with C1, C2 and so on, so there must be as many names as the rows have columns.
bool Comando::executaEm(const Linhas& linhas, const QString& colunas, const QString& comando, QVariantMap valores)
{
    if (linhas.vazias())
        return ok();
    const std::optional<qint64> numero = conjunto(linhas);
    if (!numero)
        return false;
    QStringList lidas;
    for (qsizetype i = 1; i <= linhas.colunas(); ++i)
        lidas << QStringLiteral("C%1").arg(i);
    // The name selecao is reserved for the set number, and a value the caller passes under it is
    // overwritten.
    valores.insert(QStringLiteral("selecao"), *numero);
    // For three columns the text begins "WITH selecao(Proprietario, Usina, Minerio) AS (SELECT C1,
    // C2, C3 FROM temp.zev_selecao WHERE Conjunto = :selecao)", followed by comando.
    return executa(QStringLiteral("WITH selecao(%1) AS (SELECT %2 FROM temp.zev_selecao WHERE Conjunto = :selecao) %3")
                       .arg(colunas, lidas.join(QStringLiteral(", ")), comando),
                   valores);
}

bool Comando::excluiEm(const QString& tabela, const Linhas& linhas, const QString& colunas, const QString& condicao,
                       const QVariantMap& valores)
{
    // condicao is joined with a bare AND, so one with an OR at its top level needs its own
    // parentheses. Without them the OR branch would escape the report key.
    return executaEm(linhas, colunas,
                     QStringLiteral("DELETE FROM %1 WHERE MineradorCPF_CNPJ = :cpf AND AnoBaseZev = :ano AND %2")
                         .arg(tabela, condicao),
                     valores);
}

// Each name must also be a column of selecao in the statement. SQL would otherwise resolve a
// missing name to the table being deleted from, and the condition would compare that column with
// itself.
QString EmSelecao(const QString& colunas)
{
    return QStringLiteral("(%1) IN (SELECT %1 FROM selecao)").arg(colunas);
}

bool ExcluiEm(Comando& ex, const ListaTabelas& lista, std::initializer_list<int> slots, const Selecao& selecao,
              const QString& colunas, const QString& condicao, const QVariantMap& valores)
{
    const Linhas linhas = ex.le(selecao);
    for (const int slot : slots)
        if (!ex.excluiEm(lista[slot], linhas, colunas, condicao, valores))
            return false;
    return ex.ok();
}

bool ExecutaCascata(const ChaveRelatorio& chave, QSqlError* erro, const std::function<bool(Comando&)>& corpo)
{
    return EmTransacao(erro, [&](zev::Execucao& ex) {
        // Checked inside the transaction so that the refusal reaches erro the same way as a
        // database error.
        if (chave.vazia())
            return ex.recusa(QStringLiteral("Nenhum ZEV aberto: a exclusão em cascata não foi executada."));
        Comando cascata(ex, chave);
        // The temporary rows are cleared only when corpo succeeded; otherwise the rollback removes
        // them.
        return corpo(cascata) && cascata.encerra();
    });
}

// Deletes first what belongs to the product as a whole, then calls the hook, then deletes the
// lines of product and input. With no products it returns early and the hook does not run.
bool VarreProdutos(Comando& ex, const Selecao& produtos, const std::function<bool(const Linhas&)>& antesMovimento)
{
    const Linhas linhas = ex.le(produtos);
    if (linhas.vazias())
        return ex.ok();
    const QString colunas = QStringLiteral("Proprietario, Usina, Minerio, Produto");
    // The plant keeps a product's groups, markets, by-products, projection and sector consumption for all the
    // lines that make it: a product that another line of the plant (from another input) still makes keeps them.
    const QString semOutraLinha = QStringLiteral(
        "SELECT s.Proprietario, s.Usina, s.Produto FROM selecao s WHERE NOT EXISTS (SELECT 1 FROM "
        "tb_Mov_Producao_Beneficiada_Minerio o WHERE o.MineradorCPF_CNPJ = :cpf AND o.AnoBaseZev = :ano AND "
        "o.ProprietarioCPF_CNPJ = s.Proprietario AND o.IdUsina = s.Usina AND o.IdProdutoBeneficiado = s.Produto "
        "AND (o.ProprietarioCPF_CNPJ, o.IdUsina, o.IdMinerio, o.IdProdutoBeneficiado) NOT IN (SELECT Proprietario, "
        "Usina, Minerio, Produto FROM selecao))");
    // Say a plant makes product 9 from ores 3 and 4. If the selection holds only the line from ore
    // 3, product 9 is left out here and keeps its shared rows; if it holds both lines, they go.
    // The selected lines are themselves excluded from the check, so the answer is the same before
    // and after their movement is deleted.
    const QString doProduto =
        QStringLiteral("(ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado) IN (") + semOutraLinha + u')';
    // A cost or CFEM group that holds a product goes whole: the database takes its members, costs, quotas
    // and monthly figures along, so no later group with the same number inherits them.
    const auto comOProduto = [&semOutraLinha](const QString& grupo) {
        // Finds the groups through the table named after the group table plus _Detalhe. A group
        // with products 9 and 12 goes when product 9 is swept, while product 12 keeps its rows in
        // the tables matched by doProduto.
        return QStringLiteral("(ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado) IN (SELECT "
                              "d.ProprietarioCPF_CNPJ, d.IdUsina, d.IdGrupoProdutoBeneficiado FROM %1_Detalhe d WHERE "
                              "d.MineradorCPF_CNPJ = :cpf AND d.AnoBaseZev = :ano AND (d.ProprietarioCPF_CNPJ, "
                              "d.IdUsina, d.IdProdutoBeneficiado) IN (%2))")
            .arg(grupo, semOutraLinha);
    };
    const ListaTabelas& lista = gstrMatrizBeneficiada;
    bool ok = ex.excluiEm(lista[1], linhas, colunas, comOProduto(lista[1]));
    for (int slot = 2; slot <= 9; ++slot)
        ok = ok && ex.excluiEm(lista[slot], linhas, colunas, doProduto);
    // The CFEM production tables and the group members go with the groups; the mass balance is the feed
    // sweep's.
    ok = ok && ex.excluiEm(lista[17], linhas, colunas, comOProduto(lista[17]));
    // The hook gets all the lines read, including those of products that another line still makes.
    if (!ok || (antesMovimento && !antesMovimento(linhas)))
        return false;
    // These tables are matched on the input too, so the selected line goes even when the product
    // itself stays at the plant.
    for (int slot = 18; slot <= 24; ++slot)
        if (!ex.excluiEm(lista[slot], linhas, colunas,
                         QStringLiteral("(ProprietarioCPF_CNPJ, IdUsina, IdMinerio, IdProdutoBeneficiado) IN "
                                        "(SELECT Proprietario, Usina, Minerio, Produto FROM selecao)")))
            return false;
    // Matched without the input, so this slot follows the rule of doProduto again, although it
    // comes after the movement.
    return ex.excluiEm(lista[26], linhas, colunas, doProduto);
}

bool VarreAlimentacoes(Comando& ex, const Selecao& alimentacoes)
{
    // Read before the first delete: the selections passed in this file join the mass balance,
    // which the last delete of the loop removes.
    const Linhas linhas = ex.le(alimentacoes);
    const QString colunas = QStringLiteral("Proprietario, Usina, Minerio");
    const QString doInsumo = QStringLiteral(
        "(ProprietarioCPF_CNPJ, IdUsina, IdMinerio) IN (SELECT Proprietario, Usina, Minerio FROM selecao)");
    for (const QString& tabela : {QStringLiteral("tb_Fornecedor_Minerio_Municipio"),
                                  QStringLiteral("tb_Fornecedor_Minerio"), gstrMatrizBeneficiada[25]})
        if (!ex.excluiEm(tabela, linhas, colunas, doInsumo))
            return false;
    return ex.ok();
}

bool ExcluiTransferenciaUsinas(Comando& ex, const TransferenciaUsinas& transferencia)
{
    // The single row is built from the caller's key without a read, in the column order
    // varreDestinos expects. If no such transfer is stored, its joins find nothing and nothing is
    // deleted.
    return varreDestinos(ex, Linhas({{transferencia.ProprietarioCPF_CNPJ, transferencia.IdUsina,
                                      transferencia.ProprietarioCPF_CNPJDestino, transferencia.IdUsinaDestino,
                                      transferencia.IdProdutoBeneficiado}}));
}

bool ExcluiTransferenciaMinerio(Comando& ex, const TransferenciaMinerio& transferencia)
{
    const QVariantMap valores{{QStringLiteral("velm"), transferencia.VELM},
                              {QStringLiteral("anoVelm"), transferencia.AnoVELM},
                              {QStringLiteral("mina"), transferencia.IdMina},
                              {QStringLiteral("municipio"), transferencia.IdMunicipio},
                              {QStringLiteral("minerio"), transferencia.IdMinerio},
                              {QStringLiteral("proprietario"), transferencia.ProprietarioCPF_CNPJ},
                              {QStringLiteral("usina"), transferencia.IdUsina}};
    // Shared by both selections below, which must therefore name the transfer table t. cpf and ano
    // are not in valores because Comando adds them.
    const QString filtro = QStringLiteral(
        " WHERE t.MineradorCPF_CNPJ = :cpf AND t.AnoBaseZev = :ano AND t.VELM = :velm AND t.AnoVELM = :anoVelm"
        " AND t.IdMina = :mina AND t.IdMunicipio = :municipio AND t.IdMinerio = :minerio"
        " AND t.ProprietarioCPF_CNPJ = :proprietario AND t.IdUsina = :usina");
    // The plants these products were passed to lose what they made of them. Their own transfers are not
    // followed: the cascade goes one plant further and stops, whatever chain or cycle follows.
    const auto segueTransferencias = [&](const Linhas& produtos) {
        // For ore sent to plant 1, whose product goes to plant 2 and from there to plant 3, rows
        // go at plants 1 and 2. The sweep ends there because varreDestinos calls VarreProdutos
        // without a hook. The input is part of the match, so a transfer of the same product made
        // from another ore is not followed.
        return varreDestinos(
            ex, ex.le({QStringLiteral("SELECT u.ProprietarioCPF_CNPJ, u.IdUsina, u.ProprietarioCPF_CNPJDestino, "
                                      "u.IdUsinaDestino, u.IdProdutoBeneficiado FROM tb_Transferencia_entre_Usinas u "
                                      "WHERE u.MineradorCPF_CNPJ = :cpf AND u.AnoBaseZev = :ano AND "
                                      "(u.ProprietarioCPF_CNPJ, u.IdUsina, u.IdMinerio, u.IdProdutoBeneficiado) IN (") +
                           produtos.sql(QStringLiteral("produtos")) + u')',
                       {{QStringLiteral("produtos"), produtos.json()}}}));
    };
    // The plant's feed of this ore goes when the transfer was its whole own-mine quantity, or when the
    // transfer does not say whether the plant lies at the mine.
    return VarreProdutos(
               ex,
               {QStringLiteral("SELECT t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMinerio, m.IdProdutoBeneficiado") +
                    kTransferenciasComBalanco + kMovimentoDoBalanco + filtro,
                valores},
               segueTransferencias) &&
           VarreAlimentacoes(ex, {QStringLiteral("SELECT t.ProprietarioCPF_CNPJ, t.IdUsina, t.IdMinerio") +
                                      kTransferenciasComBalanco + filtro +
                                      QStringLiteral(" AND (b.QtdMinerioMinasProprias = t.Quantidade OR "
                                                     "t.UsinaPropriaMina IS NULL)"),
                                  valores});
}

} // namespace cascata

// Entry for callers without a Comando. A cascade that already has one calls the overload in
// cascata and shares its transaction and its temporary sets.
bool ExcluiTransferenciaMinerio(const ChaveRelatorio& chave, const TransferenciaMinerio& transferencia, QSqlError* erro)
{
    return cascata::ExecutaCascata(
        chave, erro, [&](cascata::Comando& ex) { return cascata::ExcluiTransferenciaMinerio(ex, transferencia); });
}

// Sweeps the destination plant alone. Unlike the ore cascade it does not follow the products made
// there to further plants.
bool ExcluiTransferenciaUsinas(const ChaveRelatorio& chave, const TransferenciaUsinas& transferencia, QSqlError* erro)
{
    return cascata::ExecutaCascata(
        chave, erro, [&](cascata::Comando& ex) { return cascata::ExcluiTransferenciaUsinas(ex, transferencia); });
}

} // namespace zev
