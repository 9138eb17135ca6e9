/*
 * Measures how resident memory grows while the chapter tree is clicked through, with the walk
 * running in a second process of this same executable. MedeMemoria prepares the X server and the
 * program folder, starts that process and waits for its end. PercorreArvore opens the window and
 * the report there and prints its readings as text, which ResumoMemoria parses back into figures.
 * The step names window, report, pass1 and peak therefore have to match on both sides.
 */
#include "MedicaoMemoria.h"

#include "ServidorX.h"

#include "core/BancoDados.h"
#include "core/Dicas.h"
#include "core/EstadoGlobal.h"
#include "core/Inicializacao.h"
#include "programa/JanelaPrograma.h"
#include "reportfiles/AberturaRelatorio.h"
#include "shell/ArvoreCapitulos.h"
#include "shell/MDIfrmPrincipal.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QWindow>

#include <malloc.h>
#include <sqlite3.h>

namespace zev::bench {

namespace {

// Limit for the whole child process, start-up and all passes together: 10 * 60 * 1000 = 600000 ms.
constexpr int kEsperaMs = 10 * 60 * 1000;

// What the user waits for after a click: the screen painted, the closed one gone.
void assenta()
{
    QCoreApplication::processEvents();
    // processEvents leaves DeferredDelete events waiting, so without this line a screen closed
    // through deleteLater would still be counted at the next reading. The second processEvents
    // handles whatever the deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

// Returns 0 when the walk is complete, 1 when the start-up fails or gives no window, 2 when a
// tip's choice is not saved, 3 when the name query fails or the report does not open.
int PercorreArvore(const QString& pastaPrograma, const ChaveRelatorio& chave, int passadas)
{
    QTextStream& s = saida();
    const auto passo = [&s](const QString& nome) {
        assenta();
        // Beside the resident size, what the allocator holds in use and SQLite's share of it.
        const struct mallinfo2 heap = mallinfo2();
        // ResumoMemoria reads only the name and the first number; the parenthesis is just echoed.
        // uordblks (arena blocks in use) plus hblkhd (mapped blocks) are bytes: 209715200 / (1 <<
        // 20) prints as 200.0.
        s << QStringLiteral("memory %1 %2 (heap in use %3, SQLite %4)\n")
                 .arg(nome)
                 .arg(residente(QCoreApplication::applicationPid()), 0, 'f', 1)
                 .arg(double(heap.uordblks + heap.hblkhd) / (1 << 20), 0, 'f', 1)
                 .arg(double(sqlite3_memory_used()) / (1 << 20), 0, 'f', 1);
        s.flush();
    };
    // As the program starts: its checks, the shared connection, the main window with every command and screen.
    MDIfrmPrincipal* principal = nullptr;
    if (!Main(AmbienteInicializacao::doSistema(pastaPrograma),
              [&] { principal = AbreJanelaPrincipal(pastaPrograma); }) ||
        principal == nullptr)
        return 1;
    // The handle is null until the native window exists. WaitForMoreEvents sleeps between events
    // instead of spinning; the loop has no limit of its own, only the parent's kEsperaMs.
    while (principal->windowHandle() == nullptr || !principal->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    passo(QStringLiteral("window"));
    // The tips would wait for a click.
    for (const Dica dica : {Dica::Geral, Dica::AgrupamentoLavra, Dica::AgrupamentoAgua, Dica::Reserva,
                            Dica::Retificacao, Dica::Geologia, Dica::Substancia})
        if (!GravaEscolhaDica(dica, true))
            return 2;
    Execucao ex;
    const QString nome =
        ex.valor(QStringLiteral("SELECT Nome FROM tb_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                 {chave.declarante, chave.anoBase})
            .toString();
    QSqlError erro;
    if (!ex.ok() || !AbrirZevExistente({chave.declarante, nome, chave.anoBase}, *principal, &erro))
        return 3;
    passo(QStringLiteral("report"));
    for (int p = 1; p <= passadas; ++p) {
        for (const QString& no : principal->treSubGrupos()->Chaves()) {
            principal->SelecionaNo(no);
            principal->treSubGrupos_NodeClick();
            assenta();
        }
        // With 5 passes this prints pass1 and pass5; with 1 pass, the single pass1 line serves as
        // both first and last.
        if (p == 1 || p == passadas)
            passo(QStringLiteral("pass%1").arg(p));
    }
    // VmHWM is the kernel's high-water mark for the process, so it also catches a peak between two
    // readings or during start-up.
    s << QStringLiteral("memory peak %1\n").arg(residente(QCoreApplication::applicationPid(), "VmHWM:"), 0, 'f', 1);
    s.flush();
    return 0;
}

QList<Linha> MedeMemoria(const QDir& programa, const QString& base, const ChaveRelatorio& chave, const QDir& pasta,
                         int passadas)
{
    QTextStream& s = saida();
    ServidorX x;
    if (const QString falha = x.inicia(); !falha.isEmpty()) {
        s << QStringLiteral("memory not measured: ") << falha << '\n';
        return {};
    }
    // A program folder of its own holding the benchmark's database, with the per-user settings inside.
    const QDir pastaMemoria(pasta.filePath(QStringLiteral("memoria")));
    copiaPasta(programa, pastaMemoria);
    copiaArquivo(base, pastaMemoria.filePath(QStringLiteral("ZEV2009.mdb")));
    QProcess p;
    p.setProcessEnvironment(AmbientePrograma(x.display(), pastaMemoria.filePath(QStringLiteral("configuracoes"))));
    p.setWorkingDirectory(pastaMemoria.path());
    // Standard output stays a pipe: QProcess collects it while waiting, and it is read whole after
    // the exit.
    p.setStandardErrorFile(QProcess::nullDevice());
    const Cronometro cronometro;
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--memory-child"), pastaMemoria.path(), QStringLiteral("--memory-report"), chave.declarante,
             QStringLiteral("--memory-passes"), QString::number(passadas)});
    // waitForFinished is also false when the process never started; a crash or one of
    // PercorreArvore's non-zero codes aborts the benchmark as well.
    if (!p.waitForFinished(kEsperaMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        aborta(QStringLiteral("the walk over the chapter tree failed (exit %1)").arg(p.exitCode()));
    return ResumoMemoria(QString::fromUtf8(p.readAllStandardOutput()), passadas, cronometro.tempo(), QString());
}

QList<Linha> ResumoMemoria(const QString& saidaPasseio, int passadas, double tempo, const QString& passeio)
{
    QTextStream& s = saida();
    QHash<QString, double> mb;
    // From "memory pass1 412.3 (heap in use ..." this captures pass1 and 412.3; lines of any other
    // form are skipped.
    static const QRegularExpression linha(QStringLiteral("^memory (\\S+) ([0-9.]+)"));
    for (const QString& texto : saidaPasseio.split(u'\n'))
        if (const QRegularExpressionMatch m = linha.match(texto); m.hasMatch()) {
            mb.insert(m.captured(1), m.captured(2).toDouble());
            s << QStringLiteral("  ") << texto << '\n';
        }
    // A step missing from the text reads as 0, the default of QHash::value, and raises no error.
    const QString ultima = QStringLiteral("pass%1").arg(passadas);
    s << QStringLiteral("resident memory%1, MB: main window %2, the large report open %3, after one pass over every "
                        "node %4, after %5 passes %6, peak %7 (%8 s)\n")
             .arg(passeio.isEmpty() ? QString() : QStringLiteral(" (") + passeio + u')')
             .arg(mb.value(QStringLiteral("window")), 0, 'f', 1)
             .arg(mb.value(QStringLiteral("report")), 0, 'f', 1)
             .arg(mb.value(QStringLiteral("pass1")), 0, 'f', 1)
             .arg(passadas)
             .arg(mb.value(ultima), 0, 'f', 1)
             .arg(mb.value(QStringLiteral("peak")), 0, 'f', 1)
             .arg(tempo / 1000, 0, 'f', 0);
    s.flush();
    const QString referencia = QStringLiteral("the resident memory with the large report open, MB");
    const QString sufixo = passeio.isEmpty() ? QString() : QStringLiteral(", ") + passeio;
    // Each line holds one reading per side, in MB. The reference is the memory with the report
    // already open, so the first two lines show what the clicking added.
    return {Linha{QStringLiteral("resident MB after one pass over every node") + sufixo,
                  0,
                  {mb.value(QStringLiteral("pass1"))},
                  {mb.value(QStringLiteral("report"))},
                  referencia},
            Linha{QStringLiteral("resident MB after %1 passes over every node").arg(passadas) + sufixo,
                  0,
                  {mb.value(ultima)},
                  {mb.value(QStringLiteral("report"))},
                  referencia},
            Linha{QStringLiteral("resident MB at the peak") + sufixo,
                  0,
                  {mb.value(QStringLiteral("peak"))},
                  {mb.value(QStringLiteral("report"))},
                  referencia}};
}

} // namespace zev::bench
