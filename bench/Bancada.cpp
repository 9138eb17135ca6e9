/*
 * Times work in milliseconds on the shared connection, in an sqlite3 shell process or on plain
 * files, and prints the medians. Statements captured by a Gravador go either to reexecuta, which
 * steps them in process, or to roteiroGravado, whose text Shell feeds to the external program. A
 * connection holds a single SQLite trace callback, so Perfil and Gravador take turns on it.
 * Failures that reach aborta end the process, and it can remove the work folder only if
 * defineTrabalho has named it beforehand.
 */
#include "Bancada.h"

#include "core/BancoDados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <fcntl.h>
#include <sched.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zev::bench {

namespace {

QString pastaTrabalho;
bool manterTrabalho = false;

// SQLite calls this as a statement finishes, with its elapsed nanoseconds. The key is the text
// with its placeholders, so runs with different bound values share an entry: runs of 2 ms and 3 ms
// leave a count of 2 and a total of 5000000.
int registraPerfil(unsigned, void* contexto, void* comando, void* nanos)
{
    auto* p = static_cast<Perfil*>(contexto);
    if (p->operacao.isEmpty())
        return 0;
    // Bound by reference, so the additions below land in the hash; a text seen for the first time
    // starts at zero for both.
    auto& [vezes, total] =
        p->porOperacao[p->operacao][QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(comando)))];
    ++vezes;
    total += *static_cast<qint64*>(nanos);
    return 0;
}

QString lista(const QList<double>& valores)
{
    QStringList textos;
    for (const double v : valores)
        textos << QString::number(v, 'f', 1);
    return textos.join(QLatin1Char(' '));
}

// The ratio of each pair of runs, then their median.
QString razao(const Linha& l)
{
    QList<double> razoes;
    // Pairs by index up to the shorter list and skips a zero reference, which cannot divide. Ours
    // 10, 30, 20 over 5, 10, 20 give 2, 3 and 1, printed as 2.00.
    for (qsizetype i = 0; i < std::min(l.nossos.size(), l.referencias.size()); ++i)
        if (l.referencias[i] > 0)
            razoes << l.nossos[i] / l.referencias[i];
    return razoes.isEmpty() ? QStringLiteral("-") : QString::number(mediana(razoes), 'f', 2);
}

} // namespace

Perfil perfil;

QTextStream& saida()
{
    // One buffered stream for the whole process; text stays in its buffer until flushed, so it
    // must be flushed before anything written to the console by another route.
    static QTextStream s(stdout);
    return s;
}

void defineTrabalho(const QString& pasta, bool manter)
{
    pastaTrabalho = pasta;
    manterTrabalho = manter;
}

void aborta(const QString& motivo)
{
    // The report so far goes out before the error message.
    saida().flush();
    if (!manterTrabalho && !pastaTrabalho.isEmpty())
        QDir(pastaTrabalho).removeRecursively();
    std::fprintf(stderr, "bench_relatorio: %s\n", qPrintable(motivo));
    // exit does not unwind the stack, so destructors of the callers' locals do not run; that is
    // why the folder is removed by hand above.
    std::exit(1);
}

// Takes a copy to sort, so the caller's list keeps its run order, on which the pairing in razao
// depends. An empty list gives 0; 3, 1, 2, 10 gives (2 + 3) / 2 = 2.5.
double mediana(QList<double> valores)
{
    if (valores.isEmpty())
        return 0;
    std::sort(valores.begin(), valores.end());
    const qsizetype n = valores.size();
    return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
}

QString copiaArquivo(const QString& origem, const QString& destino)
{
    // QFile::copy refuses to overwrite, so a copy left by an earlier run has to go first.
    QFile::remove(destino);
    if (!QFile::copy(origem, destino))
        aborta(QStringLiteral("cannot copy %1 to %2").arg(origem, destino));
    // The copy inherits the permissions of its source; a read-only source would otherwise give a
    // database that cannot be written.
    QFile(destino).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return destino;
}

// Gives null when there is no driver or it is not SQLite's. The type name is checked because the
// cast below is unchecked.
sqlite3* handle(const QSqlDatabase& db)
{
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    // The variant stores the pointer itself, so its data is the address of a pointer and needs one
    // dereference.
    return *static_cast<sqlite3* const*>(h.constData());
}

void Perfil::liga(const QSqlDatabase& db)
{
    if (!ligado)
        return;
    // SQLite keeps the address of this object, which must therefore outlive the connection's use
    // of it. Registering replaces whatever callback the connection had.
    if (sqlite3* sqlite = handle(db))
        sqlite3_trace_v2(sqlite, SQLITE_TRACE_PROFILE, &registraPerfil, this);
}

// Requires runs of at least 1, since it divides by it. Counts use integer division: 7 statements
// over 2 runs print as 3.
void Perfil::imprime(const QString& operacao, int runs)
{
    if (!ligado)
        return;
    // Taking the entry out empties the operation, so later runs under the same name start from
    // zero.
    const auto porComando = porOperacao.take(operacao);
    QList<std::pair<qint64, QString>> ordem;
    qint64 soma = 0;
    qint64 comandos = 0;
    for (auto it = porComando.begin(); it != porComando.end(); ++it) {
        ordem.append({it.value().second, it.key()});
        soma += it.value().second;
        comandos += it.value().first;
    }
    // Costliest text first, by time summed over all runs; only the first 12 are listed, while the
    // totals cover every text.
    std::sort(ordem.begin(), ordem.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QTextStream& s = saida();
    s << QStringLiteral("profile of %1: %2 statements per run (%3 texts), %4 ms per run in SQLite\n")
             .arg(operacao)
             .arg(comandos / runs)
             .arg(porComando.size())
             .arg(static_cast<double>(soma) / 1e6 / runs, 0, 'f', 1);
    for (qsizetype i = 0; i < std::min<qsizetype>(12, ordem.size()); ++i) {
        const auto& [vezes, total] = porComando.value(ordem[i].second);
        s << QStringLiteral("  %1 ms  %2x  %3\n")
                 .arg(static_cast<double>(total) / 1e6 / runs, 8, 'f', 2)
                 .arg(vezes / runs, 5)
                 .arg(ordem[i].second.simplified().left(150));
    }
}

// Takes the connection's only trace slot, so a profile on the same connection stops counting while
// this object lives.
Gravador::Gravador(sqlite3* db) : m_db(db)
{
    sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &Gravador::registra, this);
}

Gravador::~Gravador()
{
    sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
    // The slot is handed back to the profile on the shared connection; nothing is attached when
    // profiling is off.
    perfil.liga(Conexao());
}

int Gravador::registra(unsigned tipo, void* contexto, void* comando, void* texto)
{
    auto* gravador = static_cast<Gravador*>(contexto);
    // A statement's run ends with its profile.
    if (tipo == SQLITE_TRACE_PROFILE) {
        // Forgetting the statement here lets the next run of the same prepared statement be
        // recorded again.
        gravador->m_emCurso.remove(comando);
        return 0;
    }
    // Trigger programs come as comments, and the actions of foreign keys as their statement's own text again while
    // it runs: their work is part of the statement that fired them.
    if (qstrncmp(static_cast<const char*>(texto), "--", 2) == 0 || gravador->m_emCurso.contains(comando))
        return 0;
    gravador->m_emCurso.insert(comando);
    // The expansion is null when memory runs out or the text would pass SQLite's length limit;
    // that statement is then absent from the recording. The string belongs to the caller, so it is
    // copied and then released with sqlite3_free.
    if (char* expandido = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(comando))) {
        gravador->m_comandos << QByteArray(expandido);
        sqlite3_free(expandido);
    }
    return 0;
}

double reexecuta(const QList<QByteArray>& comandos, qint64* linhas)
{
    sqlite3* db = handle(Conexao());
    *linhas = 0;
    const Cronometro cronometro;
    for (const QByteArray& sql : comandos) {
        sqlite3_stmt* comando = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &comando, nullptr) != SQLITE_OK)
            aborta(
                QStringLiteral("replaying %1: %2").arg(QString::fromUtf8(sql), QString::fromUtf8(sqlite3_errmsg(db))));
        // Writes are prepared, and that cost is in the returned time, but they are never stepped,
        // so the data stays as it was.
        if (sqlite3_stmt_readonly(comando))
            while (sqlite3_step(comando) == SQLITE_ROW)
                ++*linhas;
        sqlite3_finalize(comando);
    }
    return cronometro.tempo();
}

// The shell strips the double quotes and evaluates what is left as SQL, so the inner single quotes
// keep the value as text: an ano of 2020 is bound as '2020', not as a number.
QString parametros(const QString& id, const QString& ano, const QString& origem)
{
    QString texto =
        QStringLiteral(".parameter init\n.parameter set @id \"'%1'\"\n.parameter set @ano \"'%2'\"\n").arg(id, ano);
    if (!origem.isEmpty())
        texto += QStringLiteral(".parameter set @origem \"'%1'\"\n").arg(origem);
    return texto;
}

QString roteiroGravado(const QList<QByteArray>& comandos)
{
    QString texto;
    // The shell runs a statement only once it meets a semicolon, so each one gets its own.
    for (const QByteArray& sql : comandos)
        texto += QString::fromUtf8(sql) + QStringLiteral(";\n");
    return texto;
}

double Shell::roda(const QString& banco, const QString& script, const QString& nome) const
{
    const QString arquivo = QDir(pasta).filePath(nome);
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(script.toUtf8()) < 0)
        aborta(QStringLiteral("cannot write %1").arg(arquivo));
    // Closing writes out the buffer; the shell reads this same file as its standard input.
    f.close();
    QProcess p;
    p.setStandardInputFile(arquivo);
    // Rows are still produced and formatted by the shell, but no time goes into a console or a
    // pipe.
    p.setStandardOutputFile(QProcess::nullDevice());
    const Cronometro cronometro;
    p.start(programa, {QStringLiteral("-bail"), banco});
    // The wait, limited to ten minutes, also returns false when the program could not be started.
    if (!p.waitForFinished(10 * 60 * 1000))
        aborta(QStringLiteral("the sqlite3 shell did not finish"));
    const double tempo = cronometro.tempo();
    const QByteArray erros = p.readAllStandardError();
    // Anything on standard error counts as a failure, even with exit code 0.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !erros.isEmpty())
        aborta(QStringLiteral("the sqlite3 shell failed on %1: %2").arg(nome, QString::fromUtf8(erros)));
    return tempo;
}

// Runs the preamble alone, then preamble and work together, and subtracts: 12 ms and 50 ms give
// 38. Noise can make the second run the shorter, and 12 against 11 gives 0 rather than a negative
// time.
double Shell::piso(const QString& banco, const Roteiro& r, const QString& nome, double* base) const
{
    const double preambulo = roda(banco, r.preambulo, nome + QStringLiteral("-base.sql"));
    const double tudo = roda(banco, r.preambulo + r.trabalho, nome + QStringLiteral(".sql"));
    if (base)
        *base = preambulo;
    return std::max(0.0, tudo - preambulo);
}

namespace {

// A rename changes the folder, not the file, so the folder needs its own fsync for the new name to
// survive a power loss.
bool sincronizaPasta(const QString& arquivo)
{
    const int pasta = ::open(QFile::encodeName(QFileInfo(arquivo).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (pasta < 0)
        return false;
    const bool ok = ::fsync(pasta) == 0;
    ::close(pasta);
    return ok;
}

// The file written under a name of its own flushed, put in place and its folder flushed.
void colocaDuravel(QFile& provisorio, const QString& destino)
{
    // flush moves Qt's buffer to the system and fsync moves it to the disk. Both come before the
    // rename; otherwise a crash could leave the final name on incomplete contents.
    if (!provisorio.flush() || ::fsync(provisorio.handle()) != 0)
        aborta(QStringLiteral("cannot flush %1").arg(provisorio.fileName()));
    provisorio.close();
    if (::rename(QFile::encodeName(provisorio.fileName()).constData(), QFile::encodeName(destino).constData()) != 0 ||
        !sincronizaPasta(destino))
        aborta(QStringLiteral("cannot put %1 in place").arg(destino));
}

} // namespace

double copiaDuravel(const QString& origem, const QString& destino)
{
    const Cronometro cronometro;
    QFile entrada(origem);
    // Placed beside the target so that both are in the same folder, as rename cannot cross file
    // systems.
    QFile provisorio(destino + QStringLiteral(".novo"));
    if (!entrada.open(QIODevice::ReadOnly) || !provisorio.open(QIODevice::WriteOnly | QIODevice::Truncate))
        aborta(QStringLiteral("cannot copy %1 to %2").arg(origem, destino));
    // Copies in blocks of up to 1 MiB, so memory use does not grow with the file.
    QByteArray bloco(1 << 20, Qt::Uninitialized);
    for (qint64 lidos; (lidos = entrada.read(bloco.data(), bloco.size())) > 0;)
        if (provisorio.write(bloco.constData(), lidos) != lidos)
            aborta(QStringLiteral("cannot write %1").arg(provisorio.fileName()));
    colocaDuravel(provisorio, destino);
    return cronometro.tempo();
}

double gravaDuravel(const QByteArray& bytes, const QString& destino)
{
    const Cronometro cronometro;
    QFile provisorio(destino + QStringLiteral(".novo"));
    if (!provisorio.open(QIODevice::WriteOnly | QIODevice::Truncate) || provisorio.write(bytes) != bytes.size())
        aborta(QStringLiteral("cannot write %1").arg(provisorio.fileName()));
    colocaDuravel(provisorio, destino);
    return cronometro.tempo();
}

QMap<QString, qint64> linhasPorTabela(const QString& caminho)
{
    const QString nome = QStringLiteral("bench_contagem");
    QMap<QString, qint64> linhas;
    {
        // The connection object and the query die with this block, so neither is still in use when
        // the connection is closed by name.
        QSqlDatabase db = AbreConexaoAvulsa(nome, caminho);
        if (!db.isOpen())
            aborta(QStringLiteral("cannot open %1").arg(caminho));
        // Names are gathered first because the same query object is reused for the counts, which
        // discards its current result.
        QStringList tabelas;
        QSqlQuery q(db);
        // Tables whose names begin with sqlite, such as sqlite_sequence, are left out.
        q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
        while (q.next())
            tabelas << q.value(0).toString();
        for (const QString& tabela : tabelas) {
            q.exec(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(tabela));
            if (q.next())
                linhas.insert(tabela, q.value(0).toLongLong());
        }
    }
    FechaConexaoAvulsa(nome);
    return linhas;
}

qint64 total(const QMap<QString, qint64>& linhas)
{
    qint64 soma = 0;
    for (const qint64 n : linhas)
        soma += n;
    return soma;
}

// Walks the tables of a. One that b lacks counts as -1, so even an empty table is reported, as
// "name (0 / -1)".
QStringList diferencas(const QMap<QString, qint64>& a, const QMap<QString, qint64>& b)
{
    QStringList tabelas;
    for (auto it = a.begin(); it != a.end(); ++it)
        if (b.value(it.key(), -1) != it.value())
            tabelas << QStringLiteral("%1 (%2 / %3)").arg(it.key()).arg(it.value()).arg(b.value(it.key(), -1));
    return tabelas;
}

void abre(const QString& caminho)
{
    QSqlError erro;
    if (!AbreConexao(caminho, &erro))
        aborta(QStringLiteral("cannot open %1: %2").arg(caminho, erro.text()));
    // A trace belongs to one handle, so each newly opened connection has to be attached again.
    perfil.liga(Conexao());
}

// Prefers the processor in use now and falls back to the lowest allowed one. Pid 0 means the
// calling thread; threads and processes it starts afterwards inherit the mask, so this should run
// before them.
QString fixaProcessador()
{
    cpu_set_t permitidos;
    CPU_ZERO(&permitidos);
    if (sched_getaffinity(0, sizeof permitidos, &permitidos) != 0)
        return QStringLiteral("not pinned: the allowed processors cannot be read");
    int cpu = sched_getcpu();
    if (cpu < 0 || !CPU_ISSET(cpu, &permitidos)) {
        cpu = 0;
        // The bound keeps the index inside the set even if no bit is found.
        while (cpu < CPU_SETSIZE - 1 && !CPU_ISSET(cpu, &permitidos))
            ++cpu;
    }
    cpu_set_t um;
    CPU_ZERO(&um);
    CPU_SET(cpu, &um);
    if (sched_setaffinity(0, sizeof um, &um) != 0)
        return QStringLiteral("not pinned: the system refused (runs vary more)");
    return QStringLiteral("pinned to processor %1 of %2 allowed").arg(cpu).arg(CPU_COUNT(&permitidos));
}

void imprime(const QList<Linha>& linhas)
{
    QTextStream& s = saida();
    // A negative width aligns left. Widths are minimums: a longer name is not cut, it pushes its
    // row to the right.
    s << QStringLiteral("\n%1 %2 %3 %4 %5\n")
             .arg(QStringLiteral("operation"), -60)
             .arg(QStringLiteral("rows"), 7)
             .arg(QStringLiteral("ours ms"), 9)
             .arg(QStringLiteral("ref ms"), 9)
             .arg(QStringLiteral("ratio"), 6);
    for (const Linha& l : linhas) {
        const QString referencia =
            l.referencias.isEmpty() ? QStringLiteral("-") : QString::number(mediana(l.referencias), 'f', 1);
        // The ratio need not equal the quotient of the two medians beside it: ours 10, 20, 30 over
        // 10, 5, 30 have medians 20 and 10, yet the ratios 1, 4, 1 print 1.00.
        s << QStringLiteral("%1 %2 %3 %4 %5\n")
                 .arg(l.operacao, -60)
                 .arg(l.linhas, 7)
                 .arg(QString::number(mediana(l.nossos), 'f', 1), 9)
                 .arg(referencia, 9)
                 .arg(razao(l), 6);
    }
    s << QStringLiteral("(medians of the runs; ratio: the median of ours over the reference, run by run)\n"
                        "references:\n");
    for (const Linha& l : linhas)
        if (!l.referencia.isEmpty())
            s << QStringLiteral("  %1: %2\n").arg(l.operacao, l.referencia);
    s << QStringLiteral("each run, ms:\n");
    for (const Linha& l : linhas) {
        s << QStringLiteral("  %1: ours %2").arg(l.operacao, lista(l.nossos));
        if (!l.referencias.isEmpty())
            s << QStringLiteral("; reference %1").arg(lista(l.referencias));
        s << '\n';
    }
    s.flush();
}

} // namespace zev::bench
