/*
 * Runs SQL for the tests through one short chain: prepare, bind by position or by name, execute,
 * then read the result as values, text or column lists. A statement that cannot be prepared aborts
 * the process; a failure at execution does so too, except through erroAoExecutar, which hands the
 * error text back. Most helpers work on the connection they are given, while the recorders and the
 * transaction object work on the shared one and reach the SQLite handle beneath Qt. The recorders
 * hold that handle across the call they watch, so the connection has to stay open meanwhile.
 */
#include "ConsultasTeste.h"

#include "ProgramaTeste.h"

#include "core/BancoDados.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

#include <sqlite3.h>

namespace zev::teste {

namespace {

[[noreturn]] void falha(const QSqlQuery& consulta, const QString& sql)
{
    qFatal("statement failed: %s\n%s", qPrintable(consulta.lastError().text()), qPrintable(sql));
}

// A refusal here ends the process even for erroAoExecutar, which thus reports execution errors
// alone.
QSqlQuery prepara(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery consulta(db);
    if (!consulta.prepare(sql))
        falha(consulta, sql);
    return consulta;
}

// Values go to the "?" marks in list order, so the list must follow the order of the marks in the
// text.
QSqlQuery preparaComValores(const QSqlDatabase& db, const QString& sql, const QVariantList& valores)
{
    QSqlQuery consulta = prepara(db, sql);
    for (const QVariant& valor : valores)
        consulta.addBindValue(valor);
    return consulta;
}

QSqlQuery preparaComValores(const QSqlDatabase& db, const QString& sql, const ValoresNomeados& valores)
{
    QSqlQuery consulta = prepara(db, sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        if (sql.contains(it.key()))
            consulta.bindValue(it.key(), it.value());
    return consulta;
}

// The type of the values picks the binding overload: a list binds by position, a map by name.
template <typename Valores>
QSqlQuery executaPreparada(const QSqlDatabase& db, const QString& sql, const Valores& valores)
{
    QSqlQuery consulta = preparaComValores(db, sql, valores);
    if (!consulta.exec())
        falha(consulta, sql);
    return consulta;
}

template <typename Valores> QString erroDe(const QSqlDatabase& db, const QString& sql, const Valores& valores)
{
    QSqlQuery consulta = preparaComValores(db, sql, valores);
    return consulta.exec() ? QString() : consulta.lastError().text();
}

// The handle's type name is checked before the cast, since another driver would hold another type.
// The variant stores a pointer, so constData points to that pointer and is read through once.
// Callers must take null as "no SQLite engine here".
sqlite3* motorDe(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    return handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
               ? *static_cast<sqlite3* const*>(handle.constData())
               : nullptr;
}

// The condition must not be empty, as the text would end at WHERE; "1" counts all rows. Both
// arguments go in at once, so a "%2" inside the table name would not be replaced.
QString contagem(const QString& tabela, const QString& condicao)
{
    return QStringLiteral("SELECT count(*) FROM \"%1\" WHERE %2").arg(tabela, condicao);
}

} // namespace

QSqlDatabase abreBancoConstruido(const QString& conexao)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexao);
    db.setDatabaseName(QDir(pastaProgramaConstruida()).filePath(QStringLiteral("ZEV2009.mdb")));
    // SQLite by default creates a missing file on opening; read-only, a missing built database
    // fails at open instead of passing as an empty one. The option counts only if set before open.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        qFatal("cannot open the built database: %s", qPrintable(db.lastError().text()));
    return db;
}

void fechaBanco(const QString& conexao)
{
    // The false keeps Qt from reopening the connection just to close it. The caller's own copies
    // and queries must be gone by now, or Qt warns that the connection is still in use.
    QSqlDatabase::database(conexao, false).close();
    QSqlDatabase::removeDatabase(conexao);
}

QSqlQuery executa(const QSqlDatabase& db, const QString& sql, const QVariantList& valores)
{
    return executaPreparada(db, sql, valores);
}

QSqlQuery executa(const QSqlDatabase& db, const QString& sql, const ValoresNomeados& valores)
{
    return executaPreparada(db, sql, valores);
}

QString erroAoExecutar(const QSqlDatabase& db, const QString& sql, const QVariantList& valores)
{
    return erroDe(db, sql, valores);
}

QString erroAoExecutar(const QSqlDatabase& db, const QString& sql, const ValoresNomeados& valores)
{
    return erroDe(db, sql, valores);
}

QVariant escalar(const QSqlDatabase& db, const QString& sql, const QVariantList& valores)
{
    QSqlQuery consulta = executa(db, sql, valores);
    return consulta.next() ? consulta.value(0) : QVariant();
}

int Conta(const QSqlDatabase& db, const QString& sql, const QVariantList& valores)
{
    QSqlQuery consulta = executa(db, sql, valores);
    // An aggregate such as max() over an empty table still gives one row, holding NULL, which
    // returns 0 and does not stop the test.
    if (!consulta.next())
        qFatal("no row: %s", qPrintable(sql));
    return consulta.value(0).toInt();
}

QList<ColunaTabela> colunasDeclaradas(const QSqlDatabase& db, const QString& tabela)
{
    QSqlQuery consulta = executa(db,
                                 QStringLiteral("SELECT name, type, \"notnull\" AND dflt_value IS NULL "
                                                "FROM pragma_table_info(?) ORDER BY cid"),
                                 {tabela});
    QList<ColunaTabela> colunas;
    while (consulta.next())
        colunas.append({consulta.value(0).toString(), consulta.value(1).toString(), consulta.value(2).toBool()});
    return colunas;
}

QMap<QString, QList<ColunaTabela>> colunasDeclaradasPorTabela(const QSqlDatabase& db)
{
    // The join calls the table function once per table row, with that row's name. Ordering by cid
    // within a table keeps the stored column order as the lists are appended to.
    QSqlQuery consulta =
        executa(db, QStringLiteral("SELECT m.name, p.name, p.type, p.\"notnull\" AND p.dflt_value IS NULL "
                                   "FROM sqlite_master m, pragma_table_info(m.name) p "
                                   "WHERE m.type = 'table' ORDER BY m.name, p.cid"));
    QMap<QString, QList<ColunaTabela>> colunas;
    while (consulta.next())
        colunas[consulta.value(0).toString()].append(
            {consulta.value(1).toString(), consulta.value(2).toString(), consulta.value(3).toBool()});
    return colunas;
}

QStringList colunasDaTabela(const QSqlDatabase& db, const QString& tabela)
{
    QStringList nomes;
    for (const ColunaTabela& coluna : colunasDeclaradas(db, tabela))
        nomes << coluna.nome;
    return nomes;
}

void RemoveColuna(const QString& arquivo, const QString& tabela, const QString& coluna)
{
    const QString nome = QStringLiteral("remove_coluna");
    {
        // The inner block ends the life of the connection copy and its queries before
        // FechaConexaoAvulsa takes the connection away.
        const QSqlDatabase db = AbreConexaoAvulsa(nome, arquivo);
        QSqlQuery vistas = executa(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'view'"));
        QStringList nomes;
        while (vistas.next())
            nomes << vistas.value(0).toString();
        // The names are all read and the query finished before the first DROP, because SQLite
        // refuses to drop a view while a read of the schema is still open on the connection. The
        // views are not made again.
        vistas.finish();
        for (const QString& vista : std::as_const(nomes))
            executa(db, QStringLiteral("DROP VIEW \"%1\"").arg(vista));
        executa(db, QStringLiteral("ALTER TABLE \"%1\" DROP COLUMN \"%2\"").arg(tabela, coluna));
    }
    FechaConexaoAvulsa(nome);
}

QStringList tabelasComColuna(const QSqlDatabase& db, const QString& coluna)
{
    // The comparison is case-sensitive: a column declared "Ano" is not found by "ano".
    QSqlQuery consulta = executa(db,
                                 QStringLiteral("SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) p "
                                                "WHERE m.type = 'table' AND p.name = ? ORDER BY m.name"),
                                 {coluna});
    QStringList tabelas;
    while (consulta.next())
        tabelas << consulta.value(0).toString();
    return tabelas;
}

int contaLinhas(const QSqlDatabase& db, const QString& tabela, const QString& condicao, const QVariantList& valores)
{
    return escalar(db, contagem(tabela, condicao), valores).toInt();
}

int contaLinhas(const QSqlDatabase& db, const QString& tabela, const QString& condicao, const ValoresNomeados& valores)
{
    QSqlQuery consulta = executa(db, contagem(tabela, condicao), valores);
    return consulta.next() ? consulta.value(0).toInt() : 0;
}

QList<QStringList> linhasEmTexto(QSqlQuery& consulta)
{
    QList<QStringList> linhas;
    // The query builds its record anew on every call: the count of its columns is taken once.
    const int colunas = consulta.record().count();
    // Reading starts with next(), so a row the caller already stepped onto is not in the result.
    while (consulta.next()) {
        QStringList linha;
        // The null check keeps a missing value apart from an empty text, which toString would both
        // turn into "".
        for (int i = 0; i < colunas; ++i)
            linha << (consulta.isNull(i) ? QStringLiteral("NULL") : consulta.value(i).toString());
        linhas << linha;
    }
    return linhas;
}

QList<QStringList> linhasEmTexto(const QSqlDatabase& db, const QString& sql, const QVariantList& valores)
{
    QSqlQuery consulta = executa(db, sql, valores);
    return linhasEmTexto(consulta);
}

QStringList linhasUnidas(const QSqlDatabase& db, const QString& sql, const QVariantList& valores)
{
    // A row of 7, NULL and "x" becomes "7|NULL|x".
    QStringList linhas;
    for (const QStringList& l : linhasEmTexto(db, sql, valores))
        linhas << l.join(u'|');
    return linhas;
}

QStringList ComandosDurante(const std::function<void()>& chamada)
{
    QStringList comandos;
    // Without captures the lambda converts to the C function pointer SQLite takes; the list
    // travels as the context pointer instead.
    const auto registra = [](unsigned, void* contexto, void*, void* texto) {
        static_cast<QStringList*>(contexto)->append(QString::fromUtf8(static_cast<const char*>(texto)));
        return 0;
    };
    const auto banco = [] { return motorDe(Conexao()); };
    sqlite3* atual = banco();
    if (atual)
        sqlite3_trace_v2(atual, SQLITE_TRACE_STMT, registra, &comandos);
    chamada();
    // The handle is compared before use, since a connection reopened by the call would leave the
    // old pointer dangling. Taking the trace off matters because it points to a local list.
    if (atual && banco() == atual)
        sqlite3_trace_v2(atual, 0, nullptr, nullptr);
    // "WHERE id = :12" becomes "WHERE id = ?", while a name such as ":cpf" stays.
    static const QRegularExpression numerado(QStringLiteral(":\\d+"));
    for (QString& comando : comandos)
        comando.replace(numerado, QStringLiteral("?"));
    return comandos;
}

QList<LinhaEscrita> EscritasDurante(const std::function<void()>& chamada)
{
    QList<LinhaEscrita> escritas;
    // Inserts and updates both give excluida false; only a delete sets it.
    const auto registra = [](void* contexto, int operacao, const char*, const char* tabela, sqlite3_int64 rowid) {
        static_cast<QList<LinhaEscrita>*>(contexto)->append(
            {QString::fromUtf8(tabela), rowid, operacao == SQLITE_DELETE});
    };
    const auto banco = [] { return motorDe(Conexao()); };
    sqlite3* atual = banco();
    // A connection holds one update hook, so a nested call would replace this one and then clear
    // it.
    if (atual)
        sqlite3_update_hook(atual, registra, &escritas);
    chamada();
    if (atual && banco() == atual)
        sqlite3_update_hook(atual, nullptr, nullptr);
    return escritas;
}

TransacaoFixture::TransacaoFixture()
{
    sqlite3* motor = Conexao().isOpen() ? motorDe(Conexao()) : nullptr;
    // Autocommit reads 0 while a transaction is open. The object then does nothing, and the commit
    // stays with whoever began it, so these objects can be nested.
    if (motor == nullptr || sqlite3_get_autocommit(motor) == 0)
        return;
    executa(Conexao(), QStringLiteral("BEGIN"));
    m_iniciada = true;
}

TransacaoFixture::~TransacaoFixture()
{
    // The commit also runs when the test leaves its scope early on a failed check.
    if (m_iniciada)
        executa(Conexao(), QStringLiteral("COMMIT"));
}

} // namespace zev::teste
