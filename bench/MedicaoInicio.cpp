#include "MedicaoInicio.h"

#include "ServidorX.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace zev::bench {

namespace {

constexpr int kEsperaMs = 20000;

} // namespace

QList<Linha> MedeInicio(const QDir& programa, const QStringList& executaveis, const QDir& pasta, int runs)
{
    QTextStream& s = saida();
    const QString nua = QStringLiteral(ZEV_BARE_WINDOW_BINARY);
    for (const QString& executavel : executaveis + QStringList{nua}) {
        if (!QFileInfo(executavel).isExecutable()) {
            s << QStringLiteral("start-up not measured: %1 is missing\n").arg(executavel);
            return {};
        }
    }
    ServidorX x;
    if (const QString falha = x.inicia(); !falha.isEmpty()) {
        s << QStringLiteral("start-up not measured: ") << falha << '\n';
        return {};
    }

    // A program folder of its own, with the splash switch in the folder the program starts in and the per-user
    // settings kept inside; each program measured is copied into it under its own name.
    const QDir inicio(pasta.filePath(QStringLiteral("inicio")));
    copiaPasta(programa, inicio);
    QStringList copias;
    for (const QString& executavel : executaveis) {
        const QString copia =
            copiaArquivo(executavel, inicio.filePath(QStringLiteral("zev2009-%1").arg(copias.size())));
        QFile::setPermissions(copia, QFile::permissions(executavel));
        copias << copia;
    }
    QFile chave(inicio.filePath(QStringLiteral("zev-sem-apresentacao")));
    if (!chave.open(QIODevice::WriteOnly))
        aborta(QStringLiteral("cannot write the splash switch in ") + inicio.path());
    chave.close();
    const QProcessEnvironment ambiente =
        AmbientePrograma(x.display(), inicio.filePath(QStringLiteral("configuracoes")));

    // Started, waited for until its window is mapped, ended; the time in ms.
    const auto mede = [&](const QString& caminho, double& memoria, const QStringList& argumentos = {}) {
        x.esquece();
        QProcess p;
        p.setProcessEnvironment(ambiente);
        p.setWorkingDirectory(inicio.path());
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        const Cronometro cronometro;
        p.start(caminho, argumentos);
        if (!x.esperaJanela(kEsperaMs)) {
            p.kill();
            p.waitForFinished();
            aborta(QStringLiteral("no window of %1x%2 was mapped by %3")
                       .arg(kLarguraPrincipal)
                       .arg(kAlturaPrincipal)
                       .arg(caminho));
        }
        const double tempo = cronometro.tempo();
        memoria = residente(p.processId());
        p.kill();
        p.waitForFinished();
        return tempo;
    };

    // The bare window draws nothing, so it maps before any font is looked up; one menu and a status message make it
    // lay text out first, as every window with a caption must: fontconfig reads its configuration and the first font
    // is opened before the mapping. The program's start-up is printed against both.
    const QStringList comTexto{QStringLiteral("--texto")};
    QList<Linha> linhas;
    QList<Linha> linhasTexto;
    QList<QList<double>> memorias(copias.size());
    QList<double> memoriaNua;
    for (const QString& executavel : executaveis)
        linhas << Linha{QStringLiteral("start-up to the mapped main window (splash switch)") +
                            (executaveis.size() > 1 ? QStringLiteral(", ") + executavel : QString()),
                        0,
                        {},
                        {},
                        QStringLiteral("a bare Qt main window of the same size started the same way, same run")};
    for (const QString& executavel : executaveis)
        linhasTexto << Linha{QStringLiteral("start-up to the mapped main window (splash switch)") +
                                 (executaveis.size() > 1 ? QStringLiteral(", ") + executavel : QString()),
                             0,
                             {},
                             {},
                             QStringLiteral("the bare window with one menu and a status message, same run")};
    Linha texto{QStringLiteral("start-up of the bare window with one menu and a status message"),
                0,
                {},
                {},
                QStringLiteral("the bare window, same run")};
    double memoria = 0;
    // One unmeasured start of each first: the libraries reach the page cache.
    for (const QString& copia : copias)
        mede(copia, memoria);
    mede(nua, memoria);
    mede(nua, memoria, comTexto);
    // Each program and the bare window take turns, run by run.
    for (int i = 0; i < runs; ++i) {
        for (qsizetype j = 0; j < copias.size(); ++j) {
            linhas[j].nossos << mede(copias[j], memoria);
            memorias[j] << memoria;
            linhas[j].referencias << mede(nua, memoria);
            memoriaNua << memoria;
            const double tempoTexto = mede(nua, memoria, comTexto);
            linhasTexto[j].nossos << linhas[j].nossos.last();
            linhasTexto[j].referencias << tempoTexto;
            texto.nossos << tempoTexto;
            texto.referencias << linhas[j].referencias.last();
        }
    }
    linhas << linhasTexto << texto;
    for (qsizetype j = 0; j < copias.size(); ++j)
        s << QStringLiteral("resident at the mapped main window: %1 MB%2\n")
                 .arg(mediana(memorias[j]), 0, 'f', 1)
                 .arg(executaveis.size() > 1 ? QStringLiteral(" (") + executaveis[j] + u')' : QString());
    s << QStringLiteral("resident at the bare window: %1 MB\n").arg(mediana(memoriaNua), 0, 'f', 1);
    s.flush();
    return linhas;
}

} // namespace zev::bench
