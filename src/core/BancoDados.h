#pragma once
// The shared connection "Conexao" to the working database, the short-lived connections to other
// database files, and the transaction guard every writing command runs in.

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace zev {

inline const QString kNomeConexao = QStringLiteral("Conexao");

// The shared connection (invalid before AbreConexao).
QSqlDatabase Conexao();

// Opens the shared connection to an existing SQLite file with foreign keys on and the program's
// collation registered. Returns false and fills the error when the file cannot be opened as a database.
bool AbreConexao(const QString& caminho, QSqlError* erro = nullptr);
void FechaConexao();

// Opens a short-lived connection of its own (templates, import and restore files); the caller removes
// it with FechaConexaoAvulsa when the operation ends.
QSqlDatabase AbreConexaoAvulsa(const QString& nome, const QString& caminho, QSqlError* erro = nullptr);
void FechaConexaoAvulsa(const QString& nome);

// Case- and accent-insensitive Portuguese ordering, registered on every connection as "PTBR"
// (use as "ORDER BY DescX COLLATE PTBR").
int ComparaPortugues(const QString& a, const QString& b);

bool TabelaExiste(const QSqlDatabase& db, const QString& tabela);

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

// "number - description" as the generic error messages show it.
QString TextoErro(const QSqlError& erro);

} // namespace zev
