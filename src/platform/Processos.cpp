/*
 * Takes one snapshot of /proc, keeping each process's parent and executable name in two tables
 * keyed by id, and then climbs the parent links to find the descendants of this program.
 * EncerraProcesso filters that list through NomeCorresponde and signals what remains, so a process
 * outside the tree is never considered, whatever its name.
 */
#include "platform/Processos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <csignal>
#include <sys/types.h>

namespace zev::platform {

namespace {

constexpr int kTamanhoNome = 260;

// The parent of a process, from the fourth field of its status line (after the name in parentheses,
// which may itself hold blanks and parentheses); 0 when it cannot be read.
qint64 paiDe(const QString& pasta)
{
    QFile stat(pasta + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray linha = stat.readAll();
    // The last parenthesis is the one that closes the name. After "12 (a) b) S 7", skipping it and
    // the blank leaves "S 7", so the parent is element 1.
    const qsizetype fim = linha.lastIndexOf(')');
    if (fim < 0)
        return 0;
    const QList<QByteArray> campos = linha.mid(fim + 2).split(' ');
    return campos.size() > 1 ? campos[1].toLongLong() : 0;
}

QString executavelDe(const QString& pasta)
{
    const QString alvo = QFile::symLinkTarget(pasta + QStringLiteral("/exe"));
    // The kernel appends " (deleted)", ten characters, to the link's target once the executable's
    // file has been removed or replaced. Without the cut such a process would not match its name.
    if (!alvo.isEmpty())
        return QFileInfo(alvo.endsWith(QLatin1String(" (deleted)")) ? alvo.chopped(10) : alvo).fileName();
    QFile linha(pasta + QStringLiteral("/cmdline"));
    if (!linha.open(QIODevice::ReadOnly))
        return {};
    return QFileInfo(QFile::decodeName(linha.readAll().split('\0').value(0))).fileName();
}

} // namespace

QList<ProcessoListado> ProcessosIniciados()
{
    QHash<qint64, qint64> pais;
    QHash<qint64, QString> nomes;
    const QStringList entradas = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entrada : entradas) {
        bool numero = false;
        const qint64 id = entrada.toLongLong(&numero);
        if (!numero)
            continue;
        const QString pasta = QStringLiteral("/proc/") + entrada;
        pais.insert(id, paiDe(pasta));
        nomes.insert(id, executavelDe(pasta));
    }
    const qint64 proprio = QCoreApplication::applicationPid();
    QList<ProcessoListado> iniciados;
    for (auto it = pais.cbegin(); it != pais.cend(); ++it) {
        // Up the chain of parents until this program or the top is reached.
        qint64 acima = it.value();
        // A parent missing from the snapshot gives 0 and ends the climb. The limit of 256 steps
        // ends it too if the entries, read at different moments, form a loop.
        for (int passos = 0; acima > 1 && acima != proprio && passos < 256; ++passos)
            acima = pais.value(acima, 0);
        if (acima == proprio && it.key() != proprio)
            iniciados.append({it.key(), nomes.value(it.key())});
    }
    return iniciados;
}

bool NomeCorresponde(const QString& executavel, const QString& nome, qint16 quantos)
{
    if (quantos < 0 || quantos > kTamanhoNome)
        return false;
    QString campo = executavel.left(kTamanhoNome);
    campo += QString(kTamanhoNome - campo.size(), QChar(u'\0'));
    return campo.left(quantos) == nome;
}

void EncerraProcesso(const QString& nome, qint16 quantos)
{
    // The list is complete before the first signal, so descendants of a process killed early are
    // still reached.
    for (const ProcessoListado& processo : ProcessosIniciados())
        if (NomeCorresponde(processo.executavel, nome, quantos))
            ::kill(static_cast<pid_t>(processo.id), SIGKILL);
}

} // namespace zev::platform
