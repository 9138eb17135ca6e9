#include "Bancada.h"

#include "core/BancoDados.h"

#include <QDir>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <sched.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zev::bench {

namespace {

QString pastaTrabalho;
bool manterTrabalho = false;

int registraPerfil(unsigned, void* contexto, void* comando, void* nanos)
{
    auto* p = static_cast<Perfil*>(contexto);
    if (p->operacao.isEmpty())
        return 0;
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
    for (qsizetype i = 0; i < std::min(l.nossos.size(), l.referencias.size()); ++i)
        if (l.referencias[i] > 0)
            razoes << l.nossos[i] / l.referencias[i];
    return razoes.isEmpty() ? QStringLiteral("-") : QString::number(mediana(razoes), 'f', 2);
}

} // namespace

Perfil perfil;

QTextStream& saida()
{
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
    saida().flush();
    if (!manterTrabalho && !pastaTrabalho.isEmpty())
        QDir(pastaTrabalho).removeRecursively();
    std::fprintf(stderr, "bench_relatorio: %s\n", qPrintable(motivo));
    std::exit(1);
}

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
    QFile::remove(destino);
    if (!QFile::copy(origem, destino))
        aborta(QStringLiteral("cannot copy %1 to %2").arg(origem, destino));
    QFile(destino).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return destino;
}

sqlite3* handle(const QSqlDatabase& db)
{
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

void Perfil::liga(const QSqlDatabase& db)
{
    if (!ligado)
        return;
    if (sqlite3* sqlite = handle(db))
        sqlite3_trace_v2(sqlite, SQLITE_TRACE_PROFILE, &registraPerfil, this);
}

void Perfil::imprime(const QString& operacao, int runs)
{
    if (!ligado)
        return;
    const auto porComando = porOperacao.take(operacao);
    QList<std::pair<qint64, QString>> ordem;
    qint64 soma = 0;
    qint64 comandos = 0;
    for (auto it = porComando.begin(); it != porComando.end(); ++it) {
        ordem.append({it.value().second, it.key()});
        soma += it.value().second;
        comandos += it.value().first;
    }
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

Gravador::Gravador(sqlite3* db) : m_db(db)
{
    sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &Gravador::registra, this);
}

Gravador::~Gravador()
{
    sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
    perfil.liga(Conexao());
}

int Gravador::registra(unsigned, void* contexto, void* comando, void* texto)
{
    // Trigger programs come as comments: their work is part of the statement that fired them.
    if (qstrncmp(static_cast<const char*>(texto), "--", 2) == 0)
        return 0;
    if (char* expandido = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(comando))) {
        static_cast<Gravador*>(contexto)->m_comandos << QByteArray(expandido);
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
        if (sqlite3_stmt_readonly(comando))
            while (sqlite3_step(comando) == SQLITE_ROW)
                ++*linhas;
        sqlite3_finalize(comando);
    }
    return cronometro.tempo();
}

void abre(const QString& caminho)
{
    QSqlError erro;
    if (!AbreConexao(caminho, &erro))
        aborta(QStringLiteral("cannot open %1: %2").arg(caminho, erro.text()));
    perfil.liga(Conexao());
}

QString fixaProcessador()
{
    cpu_set_t permitidos;
    CPU_ZERO(&permitidos);
    if (sched_getaffinity(0, sizeof permitidos, &permitidos) != 0)
        return QStringLiteral("not pinned: the allowed processors cannot be read");
    int cpu = sched_getcpu();
    if (cpu < 0 || !CPU_ISSET(cpu, &permitidos)) {
        cpu = 0;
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
    s << QStringLiteral("\n%1 %2 %3 %4 %5\n")
             .arg(QStringLiteral("operation"), -60)
             .arg(QStringLiteral("rows"), 7)
             .arg(QStringLiteral("ours ms"), 9)
             .arg(QStringLiteral("ref ms"), 9)
             .arg(QStringLiteral("ratio"), 6);
    for (const Linha& l : linhas) {
        const QString referencia =
            l.referencias.isEmpty() ? QStringLiteral("-") : QString::number(mediana(l.referencias), 'f', 1);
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
