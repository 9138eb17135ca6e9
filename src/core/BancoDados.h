#pragma once
// The shared connection "Conexao" to the working database, the short-lived connections to other
// database files, and the transaction guard every writing command runs in.

#include "core/ErroBanco.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace zev {

inline const QString kNomeConexao = QStringLiteral("Conexao");
// The first bytes of every database file of the engine, its header's text.
inline const QByteArray kInicioBancoSqlite = QByteArrayLiteral("SQLite format 3\0");

// Values bound to a statement and read back from it: an optional's value or Null, Null as no value, and a text
// whose empty form is stored as Null.
template <class T> QVariant ValorOuNulo(const std::optional<T>& v)
{
    return v ? QVariant::fromValue(*v) : QVariant();
}
template <class T> std::optional<T> Opcional(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<T>(v.value<T>());
}
inline QVariant TextoOuNulo(const QString& texto)
{
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

// The shared connection (invalid before AbreConexao).
QSqlDatabase Conexao();

// When the shared connection makes the triggers that keep the numbers its rows lose (core/Numeracao.h): as it opens,
// or, at the start-up, once the main window is on screen (PreparaNumeracao), before the user can give any command;
// until then the connection refuses to write to a numbered table.
enum class GatilhosNumeracao { AoAbrir, Adiados };

// Opens the shared connection to an existing SQLite file with foreign keys on and the program's
// collation registered. Returns false and fills the error when the file cannot be opened as a database.
bool AbreConexao(const QString& caminho, QSqlError* erro = nullptr,
                 GatilhosNumeracao gatilhos = GatilhosNumeracao::AoAbrir);
void FechaConexao();

// Makes the numbering's triggers the shared connection was opened without; true when it has them.
bool PreparaNumeracao(QSqlError* erro = nullptr);

// How long a statement waits for a lock another program holds on the file before it fails as locked, on every
// connection, the open ones included: 5 s unless a test shortens it. Returns the wait it replaces.
int DefineEsperaBloqueio(int milissegundos);

// Opens a short-lived connection of its own (a list read apart from the shared connection, a file of another
// program's); the caller removes it with FechaConexaoAvulsa when the operation ends. A connection to the file the
// shared connection has open is opened read-only: only the shared connection writes there (core/Numeracao.h).
QSqlDatabase AbreConexaoAvulsa(const QString& nome, const QString& caminho, QSqlError* erro = nullptr);
void FechaConexaoAvulsa(const QString& nome);

// What a reader may keep of the rows it read on an open connection: the same mark taken later says that the
// connection was not reopened and that nothing was written to its databases since, through it or through another
// connection to the same file. Taking it reads two pragmas, far less than a list's statement.
struct MarcaDados {
    quint64 abertura = 0;         // which opening of the connection, counted over the process
    quintptr conexao = 0;         // the engine's connection under it
    qint64 alteracoes = 0;        // rows written through the connection since it opened
    quint32 versao = 0;           // the main database file's version as this connection last saw it
    qint64 versaoAlheia = 0;      // the commits of other connections to the file
    qint64 esquemaTemporario = 0; // the connection's temporary tables made or dropped
    bool operator==(const MarcaDados&) const = default;
};
// Empty while the connection is closed or inside a transaction (what it reads then may still be undone), and for a
// connection the gateway did not open.
std::optional<MarcaDados> MarcaDadosConexao(const QSqlDatabase& db);

// Case- and accent-insensitive Portuguese ordering, registered on every connection as "PTBR"
// (use as "ORDER BY DescX COLLATE PTBR").
int ComparaPortugues(const QString& a, const QString& b);

// Whether the database holds the table or view. A lookup that fails (another program holds the file) is no answer:
// false, with the error filled.
bool TabelaExiste(const QSqlDatabase& db, const QString& tabela, QSqlError* erro = nullptr);

// For one operation that rewrites a whole report (its delete, its restore): the shared connection keeps
// up to 8 MB of the file's pages while the guard lives, and 1 MB again after it. A transaction that rewrites a large
// report walks every index of a hundred tables; with 1 MB each of them is read from the file again and again.
class CacheAmpliada {
public:
    CacheAmpliada();
    ~CacheAmpliada();
    CacheAmpliada(const CacheAmpliada&) = delete;
    CacheAmpliada& operator=(const CacheAmpliada&) = delete;

private:
    // The opening of the shared connection widened: one opened since keeps its own 1 MB.
    quint64 m_abertura = 0;
};

// One transaction per user command. Guards nest per connection: an inner guard joins the outer
// transaction; the outermost commits only when every guard committed, and anything left uncommitted
// rolls the whole transaction back.
class Transacao {
public:
    explicit Transacao(QSqlDatabase db = Conexao());
    ~Transacao();
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    bool valida() const { return m_valida; }
    // Commits (outermost) or marks this level done (inner). False when the transaction failed.
    bool confirma();
    QSqlError erro() const { return m_erro; }

private:
    QSqlDatabase m_db;
    bool m_externa = false;
    bool m_valida = false;
    bool m_confirmada = false;
    QSqlError m_erro;
};

// The statements of one command on one connection: each text is prepared once and its values are bound
// in order; the first failure is kept and every later call does nothing and fails. Every statement that
// the program runs goes through here (or through the one-statement helpers below), so that values are
// always bound and errors always reach the caller. On the shared connection the writing statements
// outlive the command: the next command that runs the same text takes it prepared (a cascade run for
// each of many units compiles its deletes, with the relations they trigger, once). They are dropped
// when the connection closes or its schema changes.
//
//     Execucao ex;
//     ex.executa("DELETE FROM tb_X WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?", {chave.declarante, chave.anoBase});
//     const auto linhas = ex.seleciona("SELECT IdMina FROM tb_Mina_Minerador WHERE ...", {...});
//     if (!ex.ok()) ... ex.erro()
class Execucao {
public:
    explicit Execucao(QSqlDatabase db = Conexao());
    ~Execucao();
    Execucao(const Execucao&) = delete;
    Execucao& operator=(const Execucao&) = delete;

    bool ok() const { return !m_erro.isValid(); }
    const QSqlError& erro() const { return m_erro; }
    // Copies the first error to the caller's pointer (when given); returns ok().
    bool entregaErro(QSqlError* erro) const;

    // A writing statement. False on failure (or after an earlier one).
    bool executa(const QString& sql, const QVariantList& valores = {});
    // The same statement once per row of values (each inner list binds the placeholders in order).
    bool executaLote(const QString& sql, const QList<QVariantList>& linhas);
    // Rows changed by the last executa.
    int linhasAfetadas() const { return m_afetadas; }

    // A selection read whole before returning: one list of column values per row.
    std::optional<QList<QVariantList>> seleciona(const QString& sql, const QVariantList& valores = {});
    // The same, each row with its column names (for a caller that reads columns by name or shows a record).
    std::optional<QList<QSqlRecord>> registros(const QString& sql, const QVariantList& valores = {});
    // The first column of the first row; a null QVariant when there is no row (or on failure: check ok()).
    QVariant valor(const QString& sql, const QVariantList& valores = {});
    // Whether the selection has a row; false on failure (check ok()).
    bool existe(const QString& sql, const QVariantList& valores = {});
    // The executed query to walk row by row (forward only); nullptr on failure. Valid until the same text
    // is run again.
    QSqlQuery* consulta(const QString& sql, const QVariantList& valores = {});

    // Stops the command for a reason of the program's own (a call the command does not serve).
    bool recusa(const QString& motivo);
    // Records a failure that happened outside (a nested procedure's error).
    bool falha(const QSqlError& erro);

private:
    QSqlQuery* prepara(const QString& sql);
    // The statement of that text kept prepared by an earlier command, when there is one.
    std::unique_ptr<QSqlQuery> guardada(const QString& sql);

    QSqlDatabase m_db;
    QSqlError m_erro;
    int m_afetadas = 0;
    bool m_guarda = false;
    bool m_esquemaConferido = false;
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> m_consultas;
};

// One writing statement with its values bound in order, on the shared connection, in a transaction of its own
// (or the caller's, which it joins). False on failure with the error filled.
bool Executa(const QString& sql, const QVariantList& valores = {}, QSqlError* erro = nullptr);

// Runs one command in a transaction that joins the caller's (a cascade inside a save joins the save):
// corpo gets the command's Execucao; when it returns false, a statement failed or the commit fails,
// nothing of the command stays and the error is given back (nothing is shown).
bool EmTransacao(QSqlError* erro, const std::function<bool(Execucao&)>& corpo, QSqlDatabase db = Conexao());

} // namespace zev
