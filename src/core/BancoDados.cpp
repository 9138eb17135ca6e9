#include "core/BancoDados.h"

#include "core/Numeros.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlite3.h>

namespace zev {

namespace {

struct EstadoTransacao {
    int profundidade = 0;
    bool falhou = false;
};

QHash<QString, EstadoTransacao>& transacoes()
{
    static QHash<QString, EstadoTransacao> estado;
    return estado;
}

QString dobraPortugues(const QString& s)
{
    const QString decomposed = s.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out.toCaseFolded();
}

int collationPtbr(void*, int lenA, const void* a, int lenB, const void* b)
{
    const QString sa = QString::fromUtf8(static_cast<const char*>(a), lenA);
    const QString sb = QString::fromUtf8(static_cast<const char*>(b), lenB);
    return ComparaPortugues(sa, sb);
}

// FormataNumero(valor, padrao) in SQL: a figure as the grids show it, written with one of the program's
// format patterns ("#,##0", "##,##0.#0" ...). Null stays Null and a text that is not a number comes back
// unchanged.
void funcaoFormataNumero(sqlite3_context* contexto, int, sqlite3_value** argumentos)
{
    sqlite3_value* valor = argumentos[0];
    const int tipo = sqlite3_value_numeric_type(valor);
    if (tipo == SQLITE_NULL) {
        sqlite3_result_null(contexto);
        return;
    }
    if ((tipo != SQLITE_INTEGER && tipo != SQLITE_FLOAT) || sqlite3_value_type(argumentos[1]) == SQLITE_NULL) {
        sqlite3_result_value(contexto, valor);
        return;
    }
    const QString padrao = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argumentos[1])),
                                             sqlite3_value_bytes(argumentos[1]));
    const QByteArray texto = FormataNumero(sqlite3_value_double(valor), padrao).toUtf8();
    sqlite3_result_text(contexto, texto.constData(), static_cast<int>(texto.size()), SQLITE_TRANSIENT);
}

bool preparaConexao(QSqlDatabase& db, QSqlError* erro)
{
    QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        auto* sqlite = *static_cast<sqlite3**>(handle.data());
        if (sqlite) {
            sqlite3_create_collation(sqlite, "PTBR", SQLITE_UTF8, nullptr, collationPtbr);
            sqlite3_create_function_v2(sqlite, "FormataNumero", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                       funcaoFormataNumero, nullptr, nullptr, nullptr);
        }
    }
    QSqlQuery q(db);
    // Reading the schema fails when the file is not a database.
    if (!q.exec(QStringLiteral("PRAGMA foreign_keys = ON")) ||
        !q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        if (erro)
            *erro = q.lastError();
        return false;
    }
    return true;
}

QSqlDatabase abre(const QString& nome, const QString& caminho, QSqlError* erro)
{
    if (QSqlDatabase::contains(nome))
        QSqlDatabase::removeDatabase(nome);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
    db.setDatabaseName(caminho);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!QFileInfo::exists(caminho)) {
        if (erro)
            *erro = QSqlError(QStringLiteral("Arquivo não encontrado: %1").arg(caminho), {}, QSqlError::ConnectionError,
                              QStringLiteral("14"));
        return QSqlDatabase();
    }
    if (!db.open()) {
        if (erro)
            *erro = db.lastError();
        return QSqlDatabase();
    }
    if (!preparaConexao(db, erro)) {
        db.close();
        return QSqlDatabase();
    }
    return db;
}

} // namespace

QSqlDatabase Conexao()
{
    return QSqlDatabase::database(kNomeConexao, false);
}

bool AbreConexao(const QString& caminho, QSqlError* erro)
{
    return abre(kNomeConexao, caminho, erro).isOpen();
}

void FechaConexao()
{
    FechaConexaoAvulsa(kNomeConexao);
}

QSqlDatabase AbreConexaoAvulsa(const QString& nome, const QString& caminho, QSqlError* erro)
{
    return abre(nome, caminho, erro);
}

void FechaConexaoAvulsa(const QString& nome)
{
    {
        QSqlDatabase db = QSqlDatabase::database(nome, false);
        if (db.isOpen())
            db.close();
    }
    transacoes().remove(nome);
    QSqlDatabase::removeDatabase(nome);
}

int ComparaPortugues(const QString& a, const QString& b)
{
    const int folded = QString::compare(dobraPortugues(a), dobraPortugues(b));
    if (folded != 0)
        return folded < 0 ? -1 : 1;
    const int exact = QString::compare(a, b);
    return exact < 0 ? -1 : exact > 0 ? 1 : 0;
}

bool TabelaExiste(const QSqlDatabase& db, const QString& tabela)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"));
    q.addBindValue(tabela);
    return q.exec() && q.next();
}

Transacao::Transacao(QSqlDatabase db) : m_db(std::move(db))
{
    auto& estado = transacoes()[m_db.connectionName()];
    if (estado.profundidade > 0) {
        m_externa = false;
        m_valida = !estado.falhou;
    } else {
        m_externa = true;
        m_valida = m_db.isOpen() && m_db.transaction();
        if (!m_valida)
            m_erro = m_db.lastError();
        estado.falhou = !m_valida;
    }
    ++estado.profundidade;
}

Transacao::~Transacao()
{
    auto& estado = transacoes()[m_db.connectionName()];
    if (!m_confirmada)
        estado.falhou = true;
    --estado.profundidade;
    if (m_externa && !m_confirmada && m_valida)
        m_db.rollback();
    if (estado.profundidade == 0)
        estado.falhou = false;
}

bool Transacao::confirma()
{
    auto& estado = transacoes()[m_db.connectionName()];
    if (!m_valida || estado.falhou)
        return false;
    if (m_externa) {
        if (!m_db.commit()) {
            m_erro = m_db.lastError();
            m_db.rollback();
            estado.falhou = true;
            return false;
        }
    }
    m_confirmada = true;
    return true;
}

QString TextoErro(const QSqlError& erro)
{
    QString numero = erro.nativeErrorCode();
    if (numero.isEmpty())
        numero = QString::number(static_cast<int>(erro.type()));
    QString descricao = erro.databaseText();
    if (!erro.driverText().isEmpty() && descricao.isEmpty())
        descricao = erro.driverText();
    return numero + QStringLiteral(" - ") + descricao;
}

} // namespace zev
