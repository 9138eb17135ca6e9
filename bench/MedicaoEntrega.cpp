/*
 * Times the path to a delivered report: the completeness check, the two summaries as bare tables
 * and as screens, and the making of the delivery file. MedeEntrega sets the check and the screens
 * against a replay of their own statements and the delivery file against plain copying and
 * compressing. ComparaEntrega runs the check and the summaries on a scaled report and on the usual
 * one in turn, and prints which of the check's statements grew faster than the rows. Both work on
 * copies of the databases, because the check writes to the one it reads, and both use the shared
 * connection.
 */
#include "MedicaoEntrega.h"

#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "reportfiles/EntregaZev.h"
#include "reportfiles/Pendencias.h"
#include "reportfiles/ResumoZev.h"
#include "reportfiles/SegundoResumo.h"
#include "reportfiles/frmResumoZEV.h"
#include "reportfiles/frmResumoZEV2.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>

namespace zev::bench {

namespace {

const QString kReplay = QStringLiteral("its statements on the shared connection, run again by SQLite alone");

// Reads a file and deflates it; returns the time.
double deflate(const QString& caminho, qint64* bytes)
{
    // The reading of the file is inside the time along with the compression. qCompress puts a
    // four-byte length before the zlib data, so the size handed back includes it.
    const Cronometro cronometro;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        aborta(QStringLiteral("cannot read %1").arg(caminho));
    const QByteArray comprimido = qCompress(arquivo.readAll());
    *bytes = comprimido.size();
    return cronometro.tempo();
}

// Runs an operation on the shared connection while recording its statements; returns its time and the
// time of its readings replayed.
std::pair<double, double> comReplay(const std::function<void()>& operacao, qint64* linhas)
{
    // Declared outside the block because the list has to outlive the recorder: the replay runs
    // after the recorder is gone and so is not recorded itself.
    QList<QByteArray> comandos;
    double tempo = 0;
    {
        const Gravador gravador(handle(Conexao()));
        const Cronometro cronometro;
        operacao();
        tempo = cronometro.tempo();
        comandos = gravador.comandos();
    }
    return {tempo, reexecuta(comandos, linhas)};
}

// Stops the bench when executa returns false. The object is built anew for every call, so no
// result carries over from one run to the next.
void verificaEntrega(const ChaveRelatorio& chave)
{
    VerificacaoPendencias verificacao(chave, true, CapitulosCritica());
    if (!verificacao.executa())
        aborta(QStringLiteral("the check failed: ") + verificacao.erro().text());
}

// The time of each statement text run on the shared connection while it lives, summed: from its first step to its
// reset, on the bench's clock (SQLite's own profile timer counts whole milliseconds).
class TempoComandos {
public:
    // The table of times is borrowed and must outlive this object. Times are added to what it
    // already holds, which lets ComparaEntrega gather all runs in one table per side.
    explicit TempoComandos(QHash<QString, qint64>* tempos) : m_db(handle(Conexao())), m_tempos(tempos)
    {
        // The clock starts before the callback is registered, since the callback reads it. SQLite
        // keeps one trace callback per connection, so this replaces any other until the destructor
        // removes it.
        m_relogio.start();
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &TempoComandos::registra, this);
    }
    // Must run while the connection is still open; ComparaEntrega ends the object's scope well
    // before FechaConexao.
    ~TempoComandos() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    // SQLite holds the address of this object as the callback's context, and a copy would remove
    // the trace when it was destroyed.
    TempoComandos(const TempoComandos&) = delete;
    TempoComandos& operator=(const TempoComandos&) = delete;

private:
    // Called by SQLite with the object as context and the statement's handle in comando. In the
    // statement event texto is the SQL text; in the profile event it points to SQLite's own
    // duration, which is not used.
    static int registra(unsigned tipo, void* contexto, void* comando, void* texto)
    {
        auto* tempos = static_cast<TempoComandos*>(contexto);
        // Read before anything else, so that the look-ups below are not added to the statement
        // that is ending.
        const qint64 agora = tempos->m_relogio.nsecsElapsed();
        if (tipo == SQLITE_TRACE_STMT) {
            // Trigger programs come as comments, and a statement already running is not begun again.
            if (qstrncmp(static_cast<const char*>(texto), "--", 2) != 0 && !tempos->m_inicios.contains(comando))
                tempos->m_inicios.insert(comando, agora);
            return 0;
        }
        // A statement already running when the trace began has no recorded start and is left out.
        // The key is the SQL with its parameters unexpanded, so runs of 2 and 3 ms with different
        // values add up to 5 ms under one text.
        if (const auto inicio = tempos->m_inicios.constFind(comando); inicio != tempos->m_inicios.cend()) {
            (*tempos->m_tempos)[QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(comando)))] +=
                agora - inicio.value();
            // Forgetting the start lets the same handle be timed again at its next run; otherwise
            // the insertion above would skip it.
            tempos->m_inicios.erase(inicio);
        }
        return 0;
    }

    sqlite3* m_db;
    QHash<QString, qint64>* m_tempos;
    QElapsedTimer m_relogio;
    // Keyed by statement handle, so a statement run while another is still being read has its own
    // start. The outer one's time then includes the inner one's, and the sums overlap.
    QHash<void*, qint64> m_inicios;
};

// The statements whose time grew the most past the rows' growth, from the larger database's times and the usual's.
void imprimeCrescimento(const QString& variante, double crescimentoLinhas, const QHash<QString, qint64>& maior,
                        const QHash<QString, qint64>& menor, int runs)
{
    qint64 somaMaior = 0;
    qint64 somaMenor = 0;
    QList<std::pair<double, QString>> excessos;
    for (auto it = maior.cbegin(); it != maior.cend(); ++it) {
        // A text that the usual report did not run counts as 0 there, so its whole time is taken
        // as growth. Texts run on the usual report alone are not visited.
        const qint64 antes = menor.value(it.key());
        somaMaior += it.value();
        somaMenor += antes;
        // Time beyond what the rows explain, in nanoseconds over all runs. With rows at 4x, going
        // from 10 to 55 ms leaves 15, while going from 1 to 5 ms leaves just 1.
        excessos.append({static_cast<double>(it.value()) - crescimentoLinhas * static_cast<double>(antes), it.key()});
    }
    std::sort(excessos.begin(), excessos.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QTextStream& s = saida();
    // The tables hold nanoseconds summed over the runs, hence the two divisions: 30000000 over 3
    // runs prints as 10.0 ms.
    s << QStringLiteral("the check's statements, %1 (the report's rows %2x): %3 texts, %4 ms -> %5 ms a run; the "
                        "costliest past the rows' growth:\n")
             .arg(variante)
             .arg(crescimentoLinhas, 0, 'f', 2)
             .arg(maior.size())
             .arg(static_cast<double>(somaMenor) / 1e6 / runs, 0, 'f', 1)
             .arg(static_cast<double>(somaMaior) / 1e6 / runs, 0, 'f', 1);
    // Twelve at most, fewer when the check ran fewer texts. They are ordered by excess time and
    // not by ratio, so a tiny statement with a large ratio stays low.
    for (qsizetype i = 0; i < std::min<qsizetype>(12, excessos.size()); ++i) {
        const double antes = static_cast<double>(menor.value(excessos[i].second)) / 1e6 / runs;
        const double depois = static_cast<double>(maior.value(excessos[i].second)) / 1e6 / runs;
        // A ratio of 0.00 marks a text with no time on the usual report, where dividing would make
        // no sense. The SQL is inserted last, so a percent sign and digit inside it cannot be
        // taken for a placeholder.
        s << QStringLiteral("  %1 ms -> %2 ms (%3x)  %4\n")
                 .arg(antes, 8, 'f', 2)
                 .arg(depois, 8, 'f', 2)
                 .arg(antes > 0 ? depois / antes : 0.0, 6, 'f', 2)
                 .arg(excessos[i].second.simplified().left(150));
    }
    s.flush();
}

} // namespace

QList<Linha> ComparaEntrega(const QString& escalado, qint64 linhasEscalado, const QString& base, qint64 linhasBase,
                            const ChaveRelatorio& chave, const QDir& pasta, int runs, const QString& variante)
{
    const QString programa = pasta.path();
    // The check writes the report's warnings, the same ones at each run: each database is copied once.
    const QString maior = copiaArquivo(escalado, pasta.filePath(QStringLiteral("entrega-escala.mdb")));
    const QString menor = copiaArquivo(base, pasta.filePath(QStringLiteral("entrega-1x.mdb")));
    // How many times the report's rows grew: 40000 against 10000 gives 4.00. The floor of 1 keeps
    // an empty usual report from dividing by zero.
    const double crescimento =
        static_cast<double>(linhasEscalado) / static_cast<double>(std::max<qint64>(1, linhasBase));
    const QString mesmaCorrida = QStringLiteral("the same on the report at 1x, same run (the report's rows grow %1x)")
                                     .arg(crescimento, 0, 'f', 2);
    // Keeps the first word of the variant for the short labels, so a variant "4x rows" would give
    // ", 4x".
    const QString doEscalado = QStringLiteral(", ") + variante.section(QLatin1Char(' '), 0, 0);
    Linha criticas{
        QStringLiteral("completeness check, delivery run, ") + variante, linhasEscalado, {}, {}, mesmaCorrida};
    Linha resumo{
        QStringLiteral("summary table (MontaItensGerais, MontaItensAgua), ") + variante, 0, {}, {}, mesmaCorrida};
    Linha tela{QStringLiteral("summary screen opened (frmResumoZEV), ") + variante, 0, {}, {}, mesmaCorrida};
    Linha segundoResumo{
        QStringLiteral("second summary's tables (MontagemSegundoResumo), ") + variante, 0, {}, {}, mesmaCorrida};
    Linha segundaTela{
        QStringLiteral("second summary screen opened (frmResumoZEV2), ") + variante, 0, {}, {}, mesmaCorrida};
    const QString suaTabela = QStringLiteral("its table built alone, in the same run");
    // In these four lines both columns come from the same database, screen against table, unlike
    // the lines above, which set one database against the other. Hence a separate pair for each
    // side.
    Linha telaTabela{QStringLiteral("summary screen / its table (frmResumoZEV)") + doEscalado, 0, {}, {}, suaTabela};
    Linha telaTabela1x{QStringLiteral("summary screen / its table (frmResumoZEV), 1x"), 0, {}, {}, suaTabela};
    Linha segundaTabela{
        QStringLiteral("second summary screen / its table (frmResumoZEV2)") + doEscalado, 0, {}, {}, suaTabela};
    Linha segundaTabela1x{
        QStringLiteral("second summary screen / its table (frmResumoZEV2), 1x"), 0, {}, {}, suaTabela};
    QHash<QString, qint64> comandosMaior;
    QHash<QString, qint64> comandosMenor;
    for (int i = 0; i < runs; ++i)
        for (const bool lado : {true, false}) {
            abre(lado ? maior : menor);
            // Files the time under the side being run and also returns it, so the screen and table
            // lines below reuse the same samples without running anything again.
            const auto mede = [&](Linha& linha, const std::function<void()>& operacao) {
                const Cronometro cronometro;
                operacao();
                const double tempo = cronometro.tempo();
                (lado ? linha.nossos : linha.referencias) << tempo;
                return tempo;
            };
            // Unmeasured: the connection reads the schema and the pages the check reads.
            verificaEntrega(chave);
            {
                // The trace covers the timed check and nothing else, so the summaries do not enter
                // the statement tables. Its cost falls on both sides alike.
                const TempoComandos tempos(lado ? &comandosMaior : &comandosMenor);
                mede(criticas, [&] { verificaEntrega(chave); });
            }
            const double tabela = mede(resumo, [&] {
                MontagemResumo montagem(chave);
                if (!montagem.monta())
                    aborta(QStringLiteral("the summary failed: ") + montagem.erro().text());
            });
            const double telaResumo = mede(tela, [&] {
                // The screen is built and destroyed within the time but not shown, so painting is
                // not part of it. Its constructor cannot return a failure, which is why the error
                // is asked for afterwards.
                frmResumoZEV janela({chave, QStringLiteral("Declarante"), programa});
                if (janela.montagem().erro().isValid())
                    aborta(QStringLiteral("the summary screen failed: ") + janela.montagem().erro().text());
            });
            const double tabelas = mede(segundoResumo, [&] {
                MontagemSegundoResumo montagem(chave);
                if (!montagem.monta())
                    aborta(QStringLiteral("the second summary failed: ") + montagem.erro().text());
            });
            const double telaSegunda = mede(segundaTela, [&] {
                frmResumoZEV2 janela({chave, QStringLiteral("Declarante"), programa});
                if (janela.montagem().erro().isValid())
                    aborta(QStringLiteral("the second summary failed: ") + janela.montagem().erro().text());
            });
            // Picks the pair of lines for this side and fills both columns from times already
            // taken in this turn.
            Linha& primeira = lado ? telaTabela : telaTabela1x;
            primeira.nossos << telaResumo;
            primeira.referencias << tabela;
            Linha& segunda = lado ? segundaTabela : segundaTabela1x;
            segunda.nossos << telaSegunda;
            segunda.referencias << tabelas;
            FechaConexao();
            // The next turn opens the other database, so nothing kept in the global state may pass
            // from one to the other.
            ReiniciaEstadoGlobal();
        }
    // Printed once after the last turn, when both tables hold the sums of all runs; the function
    // divides by runs for that reason.
    imprimeCrescimento(variante, crescimento, comandosMaior, comandosMenor, runs);
    return {criticas,   resumo,       tela,          segundoResumo,  segundaTela,
            telaTabela, telaTabela1x, segundaTabela, segundaTabela1x};
}

QList<Linha> MedeEntrega(const QString& base, const QString& modelo, const ChaveRelatorio& chave, const QDir& pasta,
                         int runs, const std::function<double(const QString& destino)>& pisoCopia)
{
    // A program folder of its own: the template, and the work folder the build makes its files in.
    const QDir programa(pasta.filePath(QStringLiteral("programa")));
    const QDir destino(pasta.filePath(QStringLiteral("destino")));
    if (!QDir().mkpath(programa.filePath(QStringLiteral("Copia de Seguranca"))) || !QDir().mkpath(destino.path()))
        aborta(QStringLiteral("cannot make the delivery folders in %1").arg(pasta.path()));
    copiaArquivo(modelo, programa.filePath(QStringLiteral("ZEV2009.001")));
    // The measurements run on a copy, so what the check writes does not reach the base that other
    // measurements read.
    abre(copiaArquivo(base, pasta.filePath(QStringLiteral("entrega.mdb"))));

    Linha criticas{QStringLiteral("completeness check, delivery run (VerificarAvisosErros)"), 0, {}, {}, kReplay};
    Linha resumo{QStringLiteral("summary table (MontaItensGerais, MontaItensAgua)"), 0, {}, {}, kReplay};
    Linha tela{QStringLiteral("summary screen opened (frmResumoZEV)"), 0, {}, {}, kReplay};
    Linha segundaTela{QStringLiteral("second summary screen opened (frmResumoZEV2)"), 0, {}, {}, kReplay};
    // What a screen adds to building its table: the grid it fills as the table grows.
    Linha telaTabela{QStringLiteral("summary screen / its table (frmResumoZEV)"),
                     0,
                     {},
                     {},
                     QStringLiteral("the summary's table built alone (MontagemResumo::monta), in the same run")};
    Linha segundaTabela{QStringLiteral("second summary screen / its table (frmResumoZEV2)"),
                        0,
                        {},
                        {},
                        QStringLiteral("the second summary's tables built alone (MontagemSegundoResumo::monta), in "
                                       "the same run")};
    Linha entrega{QStringLiteral("delivery file and receipt (GeraArquivoEnvio)"),
                  0,
                  {},
                  {},
                  QStringLiteral("the report copy's floor on the same template, plus a plain deflate of its "
                                 "database")};
    for (int i = 0; i < runs; ++i) {
        const auto [tempoCriticas, replayCriticas] = comReplay(
            [&] {
                VerificacaoPendencias verificacao(chave, true, CapitulosCritica());
                if (!verificacao.executa())
                    aborta(QStringLiteral("the check failed: ") + verificacao.erro().text());
            },
            &criticas.linhas);
        criticas.nossos << tempoCriticas;
        criticas.referencias << replayCriticas;

        const auto [tempoResumo, replayResumo] = comReplay(
            [&] {
                MontagemResumo montagem(chave);
                if (!montagem.monta())
                    aborta(QStringLiteral("the summary failed: ") + montagem.erro().text());
            },
            &resumo.linhas);
        resumo.nossos << tempoResumo;
        resumo.referencias << replayResumo;

        const auto [tempoTela, replayTela] = comReplay(
            [&] {
                frmResumoZEV janela({chave, QStringLiteral("Declarante"), programa.path()});
                if (janela.montagem().erro().isValid())
                    aborta(QStringLiteral("the summary screen failed: ") + janela.montagem().erro().text());
            },
            &tela.linhas);
        tela.nossos << tempoTela;
        tela.referencias << replayTela;

        const auto [tempoSegunda, replaySegunda] = comReplay(
            [&] {
                frmResumoZEV2 janela({chave, QStringLiteral("Declarante"), programa.path()});
                if (janela.montagem().erro().isValid())
                    aborta(QStringLiteral("the second summary failed: ") + janela.montagem().erro().text());
            },
            &segundaTela.linhas);
        segundaTela.nossos << tempoSegunda;
        segundaTela.referencias << replaySegunda;

        // Timed without a replay, because this figure serves just as the reference for the second
        // summary screen.
        const Cronometro cronometroSegunda;
        {
            MontagemSegundoResumo montagem(chave);
            if (!montagem.monta())
                aborta(QStringLiteral("the second summary failed: ") + montagem.erro().text());
        }
        const double tabelaSegunda = cronometroSegunda.tempo();
        // No new work: the screen and table times of this run are paired again, so the ratio shows
        // what the screen adds. A screen of 30 ms over a table of 20 ms reads as 1.5.
        telaTabela.nossos << tempoTela;
        telaTabela.referencias << tempoResumo;
        segundaTabela.nossos << tempoSegunda;
        segundaTabela.referencias << tabelaSegunda;

        // Empties the destination before each delivery, outside the time, so a run does not meet
        // the file left by the one before it.
        for (const QString& arquivo : destino.entryList(QDir::Files))
            QFile::remove(destino.filePath(arquivo));
        // Constructed before the clock starts; the time covers GeraArquivoEnvio alone. The base
        // year is held as text in the key and has to be converted here.
        GeracaoEntrega geracao({chave.declarante, QStringLiteral("Declarante"), chave.anoBase.toInt()}, programa.path(),
                               destino.path());
        const Cronometro cronometro;
        if (!geracao.GeraArquivoEnvio())
            aborta(QStringLiteral("the delivery failed: ") + geracao.falha()->mensagem);
        entrega.nossos << cronometro.tempo();
        // This line's count is the size of the delivered file in bytes, not a number of rows. Each
        // run overwrites it, so the last file's size is the one printed at the end.
        entrega.linhas = QFileInfo(geracao.strCaminhoFinal()).size();

        // A new copy of the empty template for every run, so the floor does not start from a file
        // that already holds the report. Making this copy is not counted in the floor.
        const QString piso = copiaArquivo(modelo, pasta.filePath(QStringLiteral("entrega-piso.001")));
        qint64 comprimido = 0;
        entrega.referencias << pisoCopia(piso) + deflate(piso, &comprimido);
    }
    FechaConexao();
    saida() << QStringLiteral("delivery file %1 bytes\n").arg(entrega.linhas);
    return {criticas, resumo, tela, segundaTela, telaTabela, segundaTabela, entrega};
}

} // namespace zev::bench
