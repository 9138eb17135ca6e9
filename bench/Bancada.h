#pragma once
// What every measurement of the benchmark shares: the console, the work folder, the shared connection
// with its optional statement profile, the clock, the runs of one operation and the summary table.

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <utility>

struct sqlite3;

namespace zev::bench {

QTextStream& saida();

// The work folder, removed when the benchmark stops early too, unless it is to be kept.
void defineTrabalho(const QString& pasta, bool manter);
[[noreturn]] void aborta(const QString& motivo);

class Cronometro {
public:
    Cronometro() { m_relogio.start(); }
    double tempo() const { return static_cast<double>(m_relogio.nsecsElapsed()) / 1e6; }

private:
    QElapsedTimer m_relogio;
};

double mediana(QList<double> valores);

QString copiaArquivo(const QString& origem, const QString& destino);

// The SQLite handle under a Qt connection.
sqlite3* handle(const QSqlDatabase& db);

// With --profile: the time each statement text took on the shared connection, summed over its runs, by
// operation.
struct Perfil {
    bool ligado = false;
    // The operation whose statements are counted; empty while a reference runs, which is not profiled.
    QString operacao;
    QHash<QString, QHash<QString, std::pair<int, qint64>>> porOperacao;

    void liga(const QSqlDatabase& db);
    void imprime(const QString& operacao, int runs);
};
extern Perfil perfil;

// The statements run on a connection while it records, with their bound values written in.
class Gravador {
public:
    explicit Gravador(sqlite3* db);
    ~Gravador();
    Gravador(const Gravador&) = delete;
    Gravador& operator=(const Gravador&) = delete;

    const QList<QByteArray>& comandos() const { return m_comandos; }

private:
    static int registra(unsigned tipo, void* contexto, void* comando, void* texto);

    sqlite3* m_db;
    QList<QByteArray> m_comandos;
    QSet<void*> m_emCurso; // the statements whose run has begun and not ended
};

// Runs the readings of a recording again on the shared connection, every row stepped (the writes are
// not run); returns the time and counts the rows.
double reexecuta(const QList<QByteArray>& comandos, qint64* linhas);

// The shell scripts: parameters, then the work in one transaction. The preamble alone, with the
// schemas read, is the baseline that is subtracted (process start, opening, parsing the schemas).
struct Roteiro {
    QString preambulo;
    QString trabalho;
};

// The shell's parameters @id and @ano, and @origem when given.
QString parametros(const QString& id, const QString& ano, const QString& origem = QString());

// The statements of a recording, every one of them (the writes, the transactions and the attachments too), as
// the work of a shell script.
QString roteiroGravado(const QList<QByteArray>& comandos);

// The sqlite3 shell, with the folder its scripts are written in.
struct Shell {
    QString programa;
    QString pasta;

    // Runs a script on a database; returns the wall time in ms.
    double roda(const QString& banco, const QString& script, const QString& nome) const;
    // The work alone: the whole script less the preamble run on its own.
    double piso(const QString& banco, const Roteiro& r, const QString& nome, double* base = nullptr) const;
};

// A file copied as the program puts a file in place: written under another name, flushed to the disk, renamed
// over the target and the folder flushed; returns the time.
double copiaDuravel(const QString& origem, const QString& destino);
// The same for bytes in memory.
double gravaDuravel(const QByteArray& bytes, const QString& destino);

// Rows per table of a database file, every table included.
QMap<QString, qint64> linhasPorTabela(const QString& caminho);
qint64 total(const QMap<QString, qint64>& linhas);
// The tables whose row counts differ between two databases.
QStringList diferencas(const QMap<QString, qint64>& a, const QMap<QString, qint64>& b);

// Opens the shared connection (profiled when asked for); a failure stops the benchmark.
void abre(const QString& caminho);

// Pins the process, and the programs it starts, to the processor it runs on: unpinned, the scheduler
// moves the two sides of a ratio to processors of different speed. Says which one, or why not.
QString fixaProcessador();

// One line of the summary: the runs of an operation and of its floor or reference, run i of each taken
// one right after the other so that both meet the same load.
struct Linha {
    QString operacao;
    qint64 linhas = 0;
    QList<double> nossos;
    QList<double> referencias;
    QString referencia; // what the reference is
};

void imprime(const QList<Linha>& linhas);

} // namespace zev::bench
