#include "core/BancoDados.h"

#include "core/AvisoRelatorios.h"
#include "core/ErroBanco.h"
#include "core/Numeracao.h"
#include "core/Numeros.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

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

// The statements of the shared connection kept prepared between commands, by text, for the schema version they were
// prepared under, and the statement that reads that version. Bounded: past the limit a writing statement is not kept;
// the selections, which a screen runs each time it opens, keep the latest used, the one used longest ago going first.
struct Guardadas {
    const QSqlDriver* driver = nullptr;
    qint64 versaoEsquema = -1;
    std::unordered_map<QString, std::vector<std::unique_ptr<QSqlQuery>>> porTexto;
    int quantas = 0;
    std::list<std::pair<QString, std::unique_ptr<QSqlQuery>>> selecoes;
    std::unique_ptr<QSqlQuery> versao;
    // How many statements other than selections the shared connection had run when versaoEsquema was last read.
    quint64 conferidaEm = 0;
};
constexpr int kLimiteGuardadas = 512;
constexpr qsizetype kLimiteSelecoes = 24;

void descartaGuardadas();

// How many statements other than selections the commands of the shared connection ran: any of them may have changed
// its schema.
quint64& contagemEscritas()
{
    static quint64 quantas = 0;
    return quantas;
}

// Left to the end of the application rather than to the end of the program, when the connections they
// belong to may already be gone.
Guardadas& guardadas()
{
    static Guardadas* g = [] {
        qAddPostRoutine(&descartaGuardadas);
        return new Guardadas;
    }();
    return *g;
}

void descartaGuardadas()
{
    guardadas() = Guardadas();
}

// The schema version of the connection; -1 when it cannot be read. Read by a statement kept for the connection.
qint64 versaoEsquema(const QSqlDatabase& db, std::unique_ptr<QSqlQuery>& consulta)
{
    if (!consulta || consulta->driver() != db.driver()) {
        consulta = std::make_unique<QSqlQuery>(db);
        consulta->setForwardOnly(true);
        if (!consulta->prepare(QStringLiteral("PRAGMA schema_version"))) {
            consulta.reset();
            return -1;
        }
    }
    const qint64 versao = consulta->exec() && consulta->next() ? consulta->value(0).toLongLong() : -1;
    consulta->finish();
    return versao;
}

// Whether the engine must prepare the selection again before it runs (its connection attached or detached a database,
// or changed its temporary tables, since it was prepared).
bool selecaoExpirada(const QSqlQuery& consulta)
{
    const QVariant handle = consulta.result() ? consulta.result()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return true;
    auto* comando = *static_cast<sqlite3_stmt* const*>(handle.constData());
    return comando == nullptr || sqlite3_expired(comando) != 0;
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

int sinal(int valor)
{
    return valor < 0 ? -1 : valor > 0 ? 1 : 0;
}

// The order of two texts folded whole: the reference the quicker walk below must agree with.
int comparaDobrando(const QString& a, const QString& b)
{
    const int dobrado = QString::compare(dobraPortugues(a), dobraPortugues(b));
    return dobrado != 0 ? sinal(dobrado) : sinal(QString::compare(a, b));
}

// The folded form of each of the first 2048 characters (every letter Portuguese writes, and the Greek
// and Cyrillic ones), computed once. A text made of these characters folds character by character to
// the same units as folded whole: the only characters a decomposition reorders are combining marks,
// which the fold drops, so a character that keeps one (or folds to more than three units) is marked
// for the whole-text fold instead.
struct Dobra {
    std::array<char16_t, 3> unidades{};
    quint8 tamanho = 0;
    bool porCaractere = false;
};

constexpr char32_t kTamanhoTabela = 0x800;

const std::array<Dobra, kTamanhoTabela>& tabelaDobra()
{
    static const auto tabela = [] {
        std::array<Dobra, kTamanhoTabela> t{};
        for (char32_t c = 0; c < kTamanhoTabela; ++c) {
            const QString dobrado = dobraPortugues(QString(QChar(c)));
            Dobra& d = t[c];
            d.porCaractere = dobrado.size() <= 3 && std::all_of(dobrado.begin(), dobrado.end(), [](QChar u) {
                                 return u.combiningClass() == 0 && !u.isSurrogate();
                             });
            if (!d.porCaractere)
                continue;
            d.tamanho = static_cast<quint8>(dobrado.size());
            for (qsizetype i = 0; i < dobrado.size(); ++i)
                d.unidades[static_cast<size_t>(i)] = dobrado[i].unicode();
        }
        return t;
    }();
    return tabela;
}

constexpr int kFim = -1;
constexpr int kForaDaTabela = -2;

// A text as the collation receives it (UTF-8) or as Qt holds it (UTF-16), read one character at a time.
template <typename Unidade> struct Texto {
    const Unidade* p;
    qsizetype n;
    qsizetype i = 0;

    // The next character; kFim at the end; kForaDaTabela for a character past the table (or a byte
    // sequence that is not a character of two bytes at most).
    int proximo()
    {
        if (i == n)
            return kFim;
        const unsigned primeiro = p[i];
        if constexpr (sizeof(Unidade) == 1) {
            if (primeiro < 0x80) {
                ++i;
                return static_cast<int>(primeiro);
            }
            if (primeiro < 0xC2 || primeiro > 0xDF || i + 1 == n || (p[i + 1] & 0xC0) != 0x80)
                return kForaDaTabela;
            const unsigned segundo = p[i + 1];
            i += 2;
            return static_cast<int>(((primeiro & 0x1F) << 6) | (segundo & 0x3F));
        } else {
            ++i;
            return primeiro < kTamanhoTabela ? static_cast<int>(primeiro) : kForaDaTabela;
        }
    }
};

// The folded units of a text, one at a time.
template <typename Unidade> class Dobrador {
public:
    explicit Dobrador(Texto<Unidade>& texto) : m_texto(texto) {}

    int proxima()
    {
        while (m_posicao == m_tamanho) {
            const int c = m_texto.proximo();
            if (c < 0)
                return c;
            m_atual = &tabelaDobra()[static_cast<size_t>(c)];
            if (!m_atual->porCaractere)
                return kForaDaTabela;
            m_posicao = 0;
            m_tamanho = m_atual->tamanho;
        }
        return m_atual->unidades[m_posicao++];
    }

private:
    Texto<Unidade>& m_texto;
    const Dobra* m_atual = nullptr;
    int m_posicao = 0;
    int m_tamanho = 0;
};

// The order of the folded forms of two texts without building them: plain ASCII, the usual case, byte by
// byte with its letters in lower case, then through the table. Empty when a character needs the
// whole-text fold before the texts differ.
template <typename Unidade> std::optional<int> comparaDobrados(Texto<Unidade> a, Texto<Unidade> b)
{
    const auto minuscula = [](unsigned c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    for (; a.i < a.n && b.i < b.n; ++a.i, ++b.i) {
        const unsigned x = a.p[a.i];
        const unsigned y = b.p[b.i];
        if (x >= 0x80 || y >= 0x80)
            break;
        if (minuscula(x) != minuscula(y))
            return minuscula(x) < minuscula(y) ? -1 : 1;
    }
    Dobrador<Unidade> da(a), db(b);
    for (;;) {
        const int x = da.proxima();
        const int y = db.proxima();
        if (x == kForaDaTabela || y == kForaDaTabela)
            return std::nullopt;
        if (x != y)
            return x < y ? -1 : 1;
        if (x == kFim)
            return 0;
    }
}

int collationPtbr(void*, int lenA, const void* a, int lenB, const void* b)
{
    const auto* bytesA = static_cast<const unsigned char*>(a);
    const auto* bytesB = static_cast<const unsigned char*>(b);
    if (const auto dobrado = comparaDobrados(Texto<unsigned char>{bytesA, lenA}, Texto<unsigned char>{bytesB, lenB})) {
        if (*dobrado != 0)
            return *dobrado;
        // Equal folded: the exact order, which for characters of the table is the order of their bytes.
        const int bytes = std::memcmp(bytesA, bytesB, static_cast<size_t>(std::min(lenA, lenB)));
        return bytes != 0 ? sinal(bytes) : sinal(lenA - lenB);
    }
    return comparaDobrando(QString::fromUtf8(static_cast<const char*>(a), lenA),
                           QString::fromUtf8(static_cast<const char*>(b), lenB));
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
    // A commit is on the medium when it returns: the journal's removal is synced in its folder as well (at FULL a
    // power cut just after a commit can leave the journal there, and the next opening rolls the commit back).
    // Reading the schema fails when the file is not a database.
    if (!q.exec(QStringLiteral("PRAGMA foreign_keys = ON")) || !q.exec(QStringLiteral("PRAGMA synchronous = EXTRA")) ||
        !q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        if (erro)
            *erro = q.lastError();
        return false;
    }
    return true;
}

// Whether the shared connection waits for PreparaNumeracao to make its numbering's triggers.
bool& numeracaoAdiada()
{
    static bool adiada = false;
    return adiada;
}

// The opening each connection name holds, counted over the process: a connection reopened under its name (another
// file, or the same file replaced) never shows the mark of its earlier opening.
quint64& aberturas()
{
    static quint64 contador = 0;
    return contador;
}

QHash<QString, quint64>& aberturaPorNome()
{
    static QHash<QString, quint64> porNome;
    return porNome;
}

sqlite3* sqliteDe(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

int& esperaBloqueio()
{
    static int milissegundos = 5000;
    return milissegundos;
}

// The driver tells a transaction that would not begin or commit without the engine's code, which says why (another
// program's lock, a full disk): it is the connection's last.
QSqlError comCodigoDoMotor(const QSqlDatabase& db, const QSqlError& erro)
{
    sqlite3* sqlite = erro.nativeErrorCode().isEmpty() ? sqliteDe(db) : nullptr;
    const int codigo = sqlite ? sqlite3_extended_errcode(sqlite) : SQLITE_OK;
    if (codigo == SQLITE_OK)
        return erro;
    const QString texto =
        erro.databaseText().isEmpty() ? QString::fromUtf8(sqlite3_errmsg(sqlite)) : erro.databaseText();
    return QSqlError(erro.driverText(), texto, erro.type(), QString::number(codigo));
}

// The shared connection keeps 1 MB of the file's pages, where SQLite keeps 2 MB: a screen reads a few hundred of a
// large report's rows, which the system's own cache of the file serves as fast, and the program holds a megabyte less.
// A writing transaction still holds its changed pages up to 2 MB (483 pages of 4 kB, what SQLite derives from its
// own cache size) before it writes any of them to the file.
constexpr auto kCacheComum = "PRAGMA cache_size = -1024";

bool limitaCache(QSqlDatabase& db, QSqlError* erro)
{
    QSqlQuery q(db);
    if (q.exec(QLatin1String(kCacheComum)) && q.exec(QStringLiteral("PRAGMA cache_spill = 483")))
        return true;
    if (erro)
        *erro = q.lastError();
    return false;
}

// Whether another connection than the shared one would open the shared connection's file.
bool arquivoDaConexao(const QString& nome, const QString& caminho)
{
    const QSqlDatabase compartilhada = Conexao();
    if (nome == kNomeConexao || !compartilhada.isOpen())
        return false;
    const QString deste = QFileInfo(caminho).canonicalFilePath();
    return !deste.isEmpty() && deste == QFileInfo(compartilhada.databaseName()).canonicalFilePath();
}

QSqlDatabase abre(const QString& nome, const QString& caminho, QSqlError* erro,
                  GatilhosNumeracao gatilhos = GatilhosNumeracao::AoAbrir)
{
    // Only the shared connection writes to the working database: the numbering follows its rows alone
    // (core/Numeracao.h). Any other connection to that file only reads.
    const bool soLeitura = arquivoDaConexao(nome, caminho);
    aberturaPorNome()[nome] = ++aberturas();
    if (nome == kNomeConexao)
        descartaGuardadas();
    if (QSqlDatabase::contains(nome))
        QSqlDatabase::removeDatabase(nome);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
    db.setDatabaseName(caminho);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(esperaBloqueio()) +
                         (soLeitura ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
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
    if (nome == kNomeConexao) {
        if (!limitaCache(db, erro)) {
            db.close();
            return QSqlDatabase();
        }
        numeracaoAdiada() = gatilhos == GatilhosNumeracao::Adiados;
        if (!numeracao::IniciaNumeracao(db, !numeracaoAdiada(), erro) || !AvisoRelatorios::Vigia(db, erro)) {
            db.close();
            return QSqlDatabase();
        }
    }
    return db;
}

} // namespace

std::optional<MarcaDados> MarcaDadosConexao(const QSqlDatabase& db)
{
    sqlite3* sqlite = db.isOpen() ? sqliteDe(db) : nullptr;
    if (sqlite == nullptr || sqlite3_get_autocommit(sqlite) == 0)
        return std::nullopt;
    // Only a connection the gateway opened is known for which opening it is.
    const auto abertura = aberturaPorNome().constFind(db.connectionName());
    if (abertura == aberturaPorNome().cend())
        return std::nullopt;
    MarcaDados marca;
    marca.abertura = *abertura;
    marca.conexao = reinterpret_cast<quintptr>(sqlite);
    const auto pragma = [sqlite](const char* texto) -> std::optional<qint64> {
        sqlite3_stmt* comando = nullptr;
        std::optional<qint64> valor;
        if (sqlite3_prepare_v2(sqlite, texto, -1, &comando, nullptr) == SQLITE_OK &&
            sqlite3_step(comando) == SQLITE_ROW)
            valor = sqlite3_column_int64(comando, 0);
        sqlite3_finalize(comando);
        return valor;
    };
    // Read first: it is what brings the file's version up to the other connections' last commit.
    const std::optional<qint64> alheia = pragma("PRAGMA data_version");
    // Temporary tables made from a selection count no rows written.
    const std::optional<qint64> temporarias = pragma("PRAGMA temp.schema_version");
    if (!alheia || !temporarias)
        return std::nullopt;
    marca.versaoAlheia = *alheia;
    marca.esquemaTemporario = *temporarias;
    unsigned int versao = 0;
    if (sqlite3_file_control(sqlite, "main", SQLITE_FCNTL_DATA_VERSION, &versao) != SQLITE_OK)
        return std::nullopt;
    marca.versao = versao;
    marca.alteracoes = sqlite3_total_changes64(sqlite);
    return marca;
}

QSqlDatabase Conexao()
{
    return QSqlDatabase::database(kNomeConexao, false);
}

bool AbreConexao(const QString& caminho, QSqlError* erro, GatilhosNumeracao gatilhos)
{
    return abre(kNomeConexao, caminho, erro, gatilhos).isOpen();
}

bool PreparaNumeracao(QSqlError* erro)
{
    if (!numeracaoAdiada())
        return true;
    QSqlDatabase db = Conexao();
    if (!db.isOpen() || !numeracao::MontaGatilhosNumeracao(db, erro))
        return false;
    numeracaoAdiada() = false;
    return true;
}

int DefineEsperaBloqueio(int milissegundos)
{
    const int anterior = std::exchange(esperaBloqueio(), milissegundos);
    for (auto it = aberturaPorNome().cbegin(); it != aberturaPorNome().cend(); ++it) {
        const QSqlDatabase db = QSqlDatabase::database(it.key(), false);
        if (sqlite3* sqlite = db.isOpen() ? sqliteDe(db) : nullptr)
            sqlite3_busy_timeout(sqlite, milissegundos);
    }
    return anterior;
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
    aberturaPorNome().remove(nome);
    if (nome == kNomeConexao) {
        descartaGuardadas();
        numeracaoAdiada() = false;
    }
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
    const auto* unidadesA = reinterpret_cast<const char16_t*>(a.constData());
    const auto* unidadesB = reinterpret_cast<const char16_t*>(b.constData());
    if (const auto dobrado =
            comparaDobrados(Texto<char16_t>{unidadesA, a.size()}, Texto<char16_t>{unidadesB, b.size()}))
        return *dobrado != 0 ? *dobrado : sinal(QString::compare(a, b));
    return comparaDobrando(a, b);
}

bool TabelaExiste(const QSqlDatabase& db, const QString& tabela, QSqlError* erro)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"));
    q.addBindValue(tabela);
    if (q.exec() && q.next())
        return true;
    if (erro)
        *erro = q.lastError();
    return false;
}

// The guards alive, one inside the other (the restore deletes the report with the delete's own): the outermost one
// widens the cache and gives it back.
namespace {
int& cachesAmpliadas()
{
    static int vivas = 0;
    return vivas;
}
} // namespace

CacheAmpliada::CacheAmpliada()
{
    if (cachesAmpliadas()++ > 0)
        return;
    QSqlDatabase db = Conexao();
    if (db.isOpen() && QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = -8192")))
        m_abertura = aberturaPorNome().value(kNomeConexao);
}

CacheAmpliada::~CacheAmpliada()
{
    --cachesAmpliadas();
    if (m_abertura == 0 || aberturaPorNome().value(kNomeConexao) != m_abertura)
        return;
    if (QSqlDatabase db = Conexao(); db.isOpen())
        QSqlQuery(db).exec(QLatin1String(kCacheComum));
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
            m_erro = comCodigoDoMotor(m_db, m_db.lastError());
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
    if (estado.profundidade == 0) {
        estado.falhou = false;
        if (m_db.connectionName() == kNomeConexao)
            AvisoRelatorios::ComandoTerminado();
    }
}

bool Transacao::confirma()
{
    auto& estado = transacoes()[m_db.connectionName()];
    if (!m_valida || estado.falhou)
        return false;
    if (m_externa) {
        if (!m_db.commit()) {
            m_erro = comCodigoDoMotor(m_db, m_db.lastError());
            m_db.rollback();
            estado.falhou = true;
            return false;
        }
    }
    m_confirmada = true;
    return true;
}

Execucao::Execucao(QSqlDatabase db) : m_db(std::move(db))
{
    m_guarda = m_db.connectionName() == kNomeConexao && m_db.isOpen();
}

Execucao::~Execucao()
{
    if (!m_guarda || !ok())
        return;
    Guardadas& g = guardadas();
    for (auto& [sql, consulta] : m_consultas) {
        if (!consulta || (!consulta->isSelect() && g.quantas >= kLimiteGuardadas))
            continue;
        if (g.quantas == 0 && g.selecoes.empty()) {
            g.driver = m_db.driver();
            g.versaoEsquema = versaoEsquema(m_db, g.versao);
            g.conferidaEm = contagemEscritas();
        }
        consulta->finish();
        if (consulta->isSelect()) {
            if (g.selecoes.size() >= kLimiteSelecoes)
                g.selecoes.pop_front();
            g.selecoes.emplace_back(sql, std::move(consulta));
            continue;
        }
        g.porTexto[sql].push_back(std::move(consulta));
        ++g.quantas;
    }
}

std::unique_ptr<QSqlQuery> Execucao::guardada(const QString& sql)
{
    Guardadas& g = guardadas();
    if (!m_guarda || (g.quantas == 0 && g.selecoes.empty()))
        return nullptr;
    // Whether the statements kept belong to this connection and its schema; when not, they go.
    const auto confere = [this, &g] {
        g.conferidaEm = contagemEscritas();
        const qint64 versao = g.driver == m_db.driver() ? versaoEsquema(m_db, g.versao) : -1;
        if (g.driver == m_db.driver() && g.versaoEsquema == versao && versao >= 0)
            return true;
        descartaGuardadas();
        g.driver = m_db.driver();
        g.versaoEsquema = versao;
        g.conferidaEm = contagemEscritas();
        return false;
    };
    // Checked once per command.
    if (!m_esquemaConferido) {
        m_esquemaConferido = true;
        if (!confere())
            return nullptr;
    }
    if (const auto it = g.porTexto.find(sql); it != g.porTexto.end() && !it->second.empty()) {
        std::unique_ptr<QSqlQuery> consulta = std::move(it->second.back());
        it->second.pop_back();
        --g.quantas;
        return consulta;
    }
    for (auto it = g.selecoes.rbegin(); it != g.selecoes.rend(); ++it)
        if (it->first == sql) {
            std::unique_ptr<QSqlQuery> consulta = std::move(it->second);
            g.selecoes.erase(std::next(it).base());
            // A selection reads the columns it was prepared with, and the driver fails on a statement whose columns
            // changed as the engine prepared it again: one that a database attached or detached, a temporary table
            // made again, or a statement that changed the schema since it was checked may have changed is prepared
            // afresh.
            if (selecaoExpirada(*consulta) || (g.conferidaEm != contagemEscritas() && !confere()))
                return nullptr;
            return consulta;
        }
    return nullptr;
}

bool Execucao::entregaErro(QSqlError* erro) const
{
    if (erro && !ok())
        *erro = m_erro;
    return ok();
}

QSqlQuery* Execucao::prepara(const QString& sql)
{
    if (!ok())
        return nullptr;
    auto& consulta = m_consultas[sql];
    if (!consulta)
        consulta = guardada(sql);
    if (!consulta) {
        auto nova = std::make_unique<QSqlQuery>(m_db);
        nova->setForwardOnly(true);
        if (!nova->prepare(sql)) {
            falha(nova->lastError());
            return nullptr;
        }
        consulta = std::move(nova);
    } else {
        consulta->finish();
    }
    return consulta.get();
}

QSqlQuery* Execucao::consulta(const QString& sql, const QVariantList& valores)
{
    QSqlQuery* q = prepara(sql);
    if (!q)
        return nullptr;
    for (int i = 0; i < valores.size(); ++i)
        q->bindValue(i, valores.at(i));
    if (!q->exec()) {
        falha(q->lastError());
        return nullptr;
    }
    if (m_guarda && !q->isSelect()) {
        ++contagemEscritas();
        // A statement outside a transaction is a command of its own.
        if (AvisoRelatorios::Pendente())
            if (sqlite3* motor = sqliteDe(m_db); motor && sqlite3_get_autocommit(motor))
                AvisoRelatorios::ComandoTerminado();
    }
    return q;
}

bool Execucao::executa(const QString& sql, const QVariantList& valores)
{
    m_afetadas = 0;
    QSqlQuery* q = consulta(sql, valores);
    if (!q)
        return false;
    m_afetadas = q->numRowsAffected();
    q->finish();
    return true;
}

bool Execucao::executaLote(const QString& sql, const QList<QVariantList>& linhas)
{
    for (const QVariantList& valores : linhas)
        if (!executa(sql, valores))
            return false;
    return ok();
}

std::optional<QList<QVariantList>> Execucao::seleciona(const QString& sql, const QVariantList& valores)
{
    QSqlQuery* q = consulta(sql, valores);
    if (!q)
        return std::nullopt;
    QList<QVariantList> linhas;
    const int colunas = q->record().count();
    while (q->next()) {
        QVariantList linha;
        linha.reserve(colunas);
        for (int c = 0; c < colunas; ++c)
            linha << q->value(c);
        linhas << linha;
    }
    if (q->lastError().isValid()) {
        falha(q->lastError());
        return std::nullopt;
    }
    q->finish();
    return linhas;
}

std::optional<QList<QSqlRecord>> Execucao::registros(const QString& sql, const QVariantList& valores)
{
    QSqlQuery* q = consulta(sql, valores);
    if (!q)
        return std::nullopt;
    QList<QSqlRecord> linhas;
    while (q->next())
        linhas << q->record();
    if (q->lastError().isValid()) {
        falha(q->lastError());
        return std::nullopt;
    }
    q->finish();
    return linhas;
}

QVariant Execucao::valor(const QString& sql, const QVariantList& valores)
{
    QSqlQuery* q = consulta(sql, valores);
    if (!q)
        return {};
    QVariant v = q->next() ? q->value(0) : QVariant();
    q->finish();
    return v;
}

bool Execucao::existe(const QString& sql, const QVariantList& valores)
{
    QSqlQuery* q = consulta(sql, valores);
    if (!q)
        return false;
    const bool tem = q->next();
    q->finish();
    return tem;
}

bool Execucao::recusa(const QString& motivo)
{
    return falha(RecusaDoPrograma(motivo));
}

bool Execucao::falha(const QSqlError& erro)
{
    if (ok())
        m_erro =
            erro.isValid() ? erro : QSqlError(QString(), QStringLiteral("Erro desconhecido"), QSqlError::UnknownError);
    return false;
}

bool Executa(const QString& sql, const QVariantList& valores, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) { return ex.executa(sql, valores); });
}

bool EmTransacao(QSqlError* erro, const std::function<bool(Execucao&)>& corpo, QSqlDatabase db)
{
    // A command that joins a transaction already failed, or whose commit the failure of another command
    // refused, has no database error of its own: it is told why it did not happen.
    const auto falhaTransacao = [erro](const Transacao& transacao) {
        if (erro)
            *erro = transacao.erro().isValid()
                        ? transacao.erro()
                        : QSqlError(QString(), QStringLiteral("A operação em andamento já falhou."),
                                    QSqlError::TransactionError);
        return false;
    };
    Transacao transacao(db);
    if (!transacao.valida())
        return falhaTransacao(transacao);
    {
        Execucao ex(db);
        const bool feito = corpo(ex);
        if (!ex.entregaErro(erro))
            return false;
        if (!feito) {
            // A command that stopped for its own reason without an error rolls back all the same.
            return false;
        }
    }
    return transacao.confirma() || falhaTransacao(transacao);
}

} // namespace zev
