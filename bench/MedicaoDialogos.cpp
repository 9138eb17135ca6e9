/*
 * Opens each report dialog on its own, lets it paint and records how long that took. The dialogs
 * are described once, in a list that pairs a line's text with a function creating the dialog and,
 * where needed, a test that its work has ended; abreDialogo runs any entry of that list.
 * MedeDialogos times first and warm openings against a replay of their statements, then the large
 * database against one without reports, while ComparaDialogos times two databases against each
 * other. The dialogs read the global state and the shared connection, so these are set before an
 * opening and reset when the database changes.
 */
#include "MedicaoDialogos.h"

#include "controls/TelaCapitulo.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "mining/movimento/frmMinaDetalhes.h"
#include "plant/balanco/frmUsinaDetalhesdeTransferencia.h"
#include "reportfiles/CopiaSeguranca.h"
#include "reportfiles/frmAbrir.h"
#include "reportfiles/frmAbrir2.h"
#include "reportfiles/frmClienteEnvioZev.h"
#include "reportfiles/frmCriticasPendencias.h"
#include "reportfiles/frmExcluir.h"
#include "reportfiles/frmImportarZEV.h"
#include "reportfiles/frmNovo.h"
#include "reportfiles/frmRecupera.h"
#include "rights/operacional/CaracterizacaoOperacional.h"
#include "rights/operacional/frmDetalhesVEMLCaractOperacional.h"
#include "unidades/agrupamento/AgrupamentoUnidade.h"
#include "unidades/agrupamento/DetalhesAgrupamento.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace zev::bench {

namespace {

// The reference text of the first and warm lines, whose floor is reexecuta running the recorded
// statements.
const QString kPiso = QStringLiteral("its statements on the shared connection, run again by SQLite alone");
// The declarant of the installation's database, where no report is stored: no row names it.
const QString kDeclaranteVazio = QStringLiteral("00.000.000/0000-00");
// The large report's first title, as the generator numbers them.
const direitos::ProcessoVELM kTitulo{QStringLiteral("100000"), QStringLiteral("2001")};

// The main window as the open and new-report dialogs see it: nothing is opened from them here.
class JanelaBancada : public JanelaPrincipal {
public:
    void AtualizaArvore() override {}
    void MontaMenu() override {}
    void LimpaArvore() override {}
    bool AdicionaNo(const QString&, const QString&, const QString&) override { return true; }
    bool RemoveNo(const QString&) override { return true; }
    bool SelecionaNo(const QString&) override { return true; }
    void AbreNo(const QString&) override {}
    QString TextoPainel(int) const override { return {}; }
    void DefinePainel(int, const QString&) override {}
    void HabilitaComandosRelatorio(bool) override {}
};

JanelaBancada& janela()
{
    // Built at first use and kept until the process ends, because dialogs receive it by reference
    // and it has to outlive them.
    static JanelaBancada j;
    return j;
}

// The caller of cria owns the dialog it returns; abreDialogo deletes it. An empty pronto means
// that nothing has to be waited for after the showing.
struct Dialogo {
    QString operacao;
    std::function<QDialog*(const ChaveRelatorio&)> cria;
    // The dialog's own work that follows its showing (the checks run from a timer): done.
    std::function<bool(QDialog*)> pronto;
};

// The program folder the file dialogs work in, named as installed (its sibling of last year is where the import
// starts), with a backup of every stored report in its backup folder.
QString pastaPrograma(const QDir& pasta, const QString& modelo)
{
    // An existing folder is reused as it stands, without looking at the database again, so its
    // backups are those of the reports stored when it was first made.
    const QDir programa(pasta.filePath(QStringLiteral("dialogos/ZEV2009")));
    if (programa.exists())
        return programa.path();
    const QDir copias(programa.filePath(QStringLiteral("Copia de Seguranca")));
    const QDir anterior(pasta.filePath(QStringLiteral("dialogos/ZEV2008")));
    if (!QDir().mkpath(copias.path()) || !QDir().mkpath(anterior.path()))
        aborta(QStringLiteral("cannot make the dialogs' folders in %1").arg(pasta.path()));
    copiaArquivo(modelo, programa.filePath(QStringLiteral("ZEV2009.001")));
    // Reads the list from the open database, which is why both callers open one before calling
    // pastaPrograma.
    const auto relatorios = RelatoriosGuardados();
    if (!relatorios)
        aborta(QStringLiteral("listing the stored reports failed"));
    // A fixed moment gives the same file names in every session, so the dialogs list the same
    // things each time.
    const QDateTime quando(QDate(2009, 3, 1), QTime(10, 0));
    QStringList nomes{anterior.filePath(QStringLiteral("Zev2008.mdb"))};
    for (const RelatorioGuardado& r : *relatorios) {
        // Two names per report: a backup of the current base year in the program's folder and one
        // of 2007 in last year's folder.
        nomes << copias.filePath(RadicalCopiaSeguranca({r.declarante, r.anoBase}, quando) + QStringLiteral("1.Bak"));
        nomes << anterior.filePath(RadicalCopiaSeguranca({r.declarante, QStringLiteral("2007")}, quando) +
                                   QStringLiteral("1.bak"));
    }
    for (const QString& nome : nomes) {
        // Opening for writing is enough to create the file, which is left empty and closed at the
        // end of the turn. The dialogs thus find names to list but no contents to read.
        QFile arquivo(nome);
        if (!arquivo.open(QIODevice::WriteOnly))
            aborta(QStringLiteral("cannot write %1").arg(nome));
    }
    return programa.path();
}

// The report's plant whose feed the mass balance shows; one of no report where it has none.
UsinaAlimentada usinaDe(const ChaveRelatorio& chave)
{
    // Called from within cria, so this statement counts in the opening time and is among those
    // replayed. The lowest IdUsina is taken, which keeps the plant the same from run to run.
    QSqlQuery q(Conexao());
    q.prepare(
        QStringLiteral("SELECT ProprietarioCPF_CNPJ, IdUsina, DescUsina FROM tb_Usina WHERE MineradorCPF_CNPJ = ? "
                       "AND AnoBaseZev = ? ORDER BY IdUsina LIMIT 1"));
    q.addBindValue(chave.declarante);
    q.addBindValue(chave.anoBase);
    if (!q.exec())
        aborta(QStringLiteral("finding a plant: ") + q.lastError().text());
    if (!q.next())
        return {kDeclaranteVazio, 1, QStringLiteral("USINA")};
    return {q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toString()};
}

QList<Dialogo> dialogos(const QString& programa)
{
    // The cast holds because this test is paired with the entry that creates a
    // frmCriticasPendencias and with no other.
    const auto criticasProntas = [](QDialog* d) { return !static_cast<frmCriticasPendencias*>(d)->executando(); };
    // The creating functions run while the clock is going, so whatever they read before building
    // the dialog is part of the measure. They capture the folder by value, as the list is used
    // after this function has returned.
    return {
        {QStringLiteral("open frmAbrir (open a report)"), [](const ChaveRelatorio&) { return new frmAbrir(janela()); }},
        {QStringLiteral("open frmNovo (new report)"), [](const ChaveRelatorio&) { return new frmNovo(janela()); }},
        {QStringLiteral("open frmExcluir (delete a report)"), [](const ChaveRelatorio&) { return new frmExcluir; }},
        {QStringLiteral("open frmImportarZEV (import)"),
         [programa](const ChaveRelatorio&) { return new frmImportarZEV(programa); }},
        {QStringLiteral("open frmRecupera (restore, a backup of every report)"),
         [programa](const ChaveRelatorio&) { return new frmRecupera(programa); }},
        {QStringLiteral("open frmAbrir2 (backup)"),
         [programa](const ChaveRelatorio&) { return new frmAbrir2(programa); }},
        {QStringLiteral("open frmClienteEnvioZev (delivery)"),
         [programa](const ChaveRelatorio&) { return new frmClienteEnvioZev(programa); }},
        {QStringLiteral("open frmCriticasPendencias (checks, run to their end)"),
         [programa](const ChaveRelatorio& chave) {
             return new frmCriticasPendencias({chave, QStringLiteral("Declarante"), programa});
         },
         criticasProntas},
        {QStringLiteral("open frmMinaDetalhes (raw-production details)"),
         [](const ChaveRelatorio& chave) { return new frmMinaDetalhes(chave); }},
        {QStringLiteral("open frmUsinaDetalhesdeTransferencia (a plant's feed)"),
         [](const ChaveRelatorio& chave) { return new frmUsinaDetalhesdeTransferencia(chave, usinaDe(chave)); }},
        {QStringLiteral("open frmDetalhesVEMLCaractOperacional (a title's details, read)"),
         [](const ChaveRelatorio& chave) {
             // A title that is not found leaves the optional empty, as happens on the database
             // without reports; the dialog then opens on blank details. A failed reading is a
             // different case and ends in aborta.
             std::optional<direitos::DetalhesTitulo> detalhes;
             QSqlError erro;
             if (!direitos::LeDetalhesTitulo(chave, kTitulo, detalhes, &erro))
                 aborta(QStringLiteral("reading a title's details: ") + erro.text());
             return new frmDetalhesVEMLCaractOperacional(detalhes.value_or(direitos::DetalhesTitulo{}));
         }},
        {QStringLiteral("open frmDetalhesAgrupMina (a title's details from the grouping, read)"),
         [](const ChaveRelatorio& chave) {
             std::optional<unidades::DetalhesVELM> detalhes;
             QSqlError erro;
             if (!unidades::LeDetalhesVELM(chave, QStringLiteral("100.000/2001"), detalhes, &erro))
                 aborta(QStringLiteral("reading a grouping's title details: ") + erro.text());
             return new DetalhesAgrupamento(detalhes.value_or(unidades::DetalhesVELM{}),
                                            QStringLiteral("frmDetalhesAgrupMina"));
         }},
    };
}

// With ZEV_BENCH_TELAS set, only the dialogs whose lines hold one of its parts.
QList<Dialogo> dialogosFiltrados(const QString& programa)
{
    QList<Dialogo> lista = dialogos(programa);
    // Parts are separated by commas and compared with case: "frmAbrir" keeps both frmAbrir and
    // frmAbrir2, while "frmabrir" keeps neither. Unset, the variable leaves the list whole.
    const QStringList filtros = qEnvironmentVariable("ZEV_BENCH_TELAS").split(u',', Qt::SkipEmptyParts);
    if (!filtros.isEmpty())
        lista.removeIf([&filtros](const Dialogo& d) {
            return std::none_of(filtros.begin(), filtros.end(),
                                [&d](const QString& f) { return d.operacao.contains(f); });
        });
    return lista;
}

// Opens the dialog as the program does, top-level, lets it paint and finish what its showing starts; returns the
// time. The dialog is then thrown away without its closing questions.
double abreDialogo(const Dialogo& d, const ChaveRelatorio& chave)
{
    // The report goes into the global state before the clock starts, so that a dialog reading it
    // there sees the same report as one that receives the key.
    g.gstrMineradorCPF_CNPJ = chave.declarante;
    g.gstrAnoBaseZEV = chave.anoBase;
    const Cronometro cronometro;
    QDialog* dialogo = d.cria(chave);
    // Shown without exec, which would not return until somebody closed the dialog; the events are
    // handled by hand instead.
    dialogo->show();
    QCoreApplication::processEvents();
    // Sleeps until an event arrives and then asks again, so the timer-driven checks go on without
    // a busy loop. An entry without pronto skips this entirely.
    while (d.pronto && !d.pronto(dialogo))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    const double tempo = cronometro.tempo();
    delete dialogo;
    // Objects handed to deleteLater are destroyed here, after the time was taken. Plain
    // processEvents calls do not promise that, and leftovers would pile up from one opening to the
    // next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return tempo;
}

// The installation's years, which the file dialogs take their texts and patterns from.
void anosDaInstalacao()
{
    g.gstrAnoDeclaracao = QStringLiteral("2009");
    g.gstrAnoBaseConfiguracao = QStringLiteral("2008");
}

} // namespace

QList<Linha> MedeDialogos(const QString& base, const QString& vazio, const QString& modelo, const ChaveRelatorio& chave,
                          const QDir& pasta, int runs)
{
    abre(base);
    const QString programa = pastaPrograma(pasta, modelo);
    anosDaInstalacao();
    const QList<Dialogo> lista = dialogosFiltrados(programa);
    QList<Linha> primeiras, aquecidas;
    // Has to be the first pass: once a dialog has been opened, its first opening in the process is
    // gone. For that reason it gives one sample per dialog, whatever runs says.
    for (const Dialogo& d : lista) {
        Linha l{d.operacao + QStringLiteral(", first"), 0, {}, {}, kPiso};
        QList<QByteArray> comandos;
        {
            // The recorder lives just for this block, so the replay that follows is not recorded
            // as well.
            const Gravador gravador(handle(Conexao()));
            l.nossos << abreDialogo(d, chave);
            comandos = gravador.comandos();
        }
        l.referencias << reexecuta(comandos, &l.linhas);
        primeiras << l;
    }
    for (const Dialogo& d : lista) {
        Linha l{d.operacao + QStringLiteral(", warm"), 0, {}, {}, kPiso};
        QList<QByteArray> comandos;
        {
            // An untimed opening warms the dialog and yields the statements. The timed ones below
            // run without a recorder, and each is followed by a replay of that same list.
            const Gravador gravador(handle(Conexao()));
            abreDialogo(d, chave);
            comandos = gravador.comandos();
        }
        for (int i = 0; i < runs; ++i) {
            l.nossos << abreDialogo(d, chave);
            l.referencias << reexecuta(comandos, &l.linhas);
        }
        aquecidas << l;
    }
    FechaConexao();
    ReiniciaEstadoGlobal();
    // The large report's database against the installation's, where no report is stored.
    QList<Linha> contraVazio;
    // One line per dialog in the order of the list, because the loop below finds a line by the
    // dialog's index.
    for (const Dialogo& d : lista)
        contraVazio << Linha{
            d.operacao + QStringLiteral(", warm, large / no report"),
            0,
            {},
            {},
            QStringLiteral("the same dialog on the installation's database, with no report, same run")};
    // One turn more than asked, the extra one being thrown away: with runs at 5 there are 6 turns
    // and 5 samples for each side.
    for (int i = 0; i < runs + 1; ++i)
        for (const bool lado : {true, false}) {
            abre(lado ? base : vazio);
            // Set again for each side, since ReiniciaEstadoGlobal at the end of the previous one
            // resets the global state.
            anosDaInstalacao();
            const ChaveRelatorio usada = lado ? chave : ChaveRelatorio{kDeclaranteVazio, chave.anoBase};
            for (qsizetype j = 0; j < lista.size(); ++j) {
                // The connection was just opened for this side, so every dialog is opened once
                // untimed before the opening that counts.
                abreDialogo(lista[j], usada);
                const double tempo = abreDialogo(lista[j], usada);
                // The first turn warms each side up.
                if (i > 0)
                    (lado ? contraVazio[j].nossos : contraVazio[j].referencias) << tempo;
            }
            FechaConexao();
            ReiniciaEstadoGlobal();
        }
    return primeiras + aquecidas + contraVazio;
}

QList<Linha> ComparaDialogos(const QString& nosso, const QString& referencia, const QString& modelo,
                             const ChaveRelatorio& chave, const QDir& pasta, int runs, const QString& variante,
                             const QString& descricao)
{
    // Opened just so that pastaPrograma can list the stored reports; the loop below opens each
    // side by itself.
    abre(nosso);
    const QString programa = pastaPrograma(pasta, modelo);
    FechaConexao();
    const QList<Dialogo> lista = dialogosFiltrados(programa);
    QList<Linha> linhas;
    for (const Dialogo& d : lista)
        linhas << Linha{d.operacao + QStringLiteral(", warm, ") + variante, 0, {}, {}, descricao};
    // Every turn counts here, with no extra one to discard; the inner opening whose time is
    // dropped does the warming on each new connection.
    for (int i = 0; i < runs; ++i)
        for (const bool lado : {true, false}) {
            abre(lado ? nosso : referencia);
            anosDaInstalacao();
            for (qsizetype j = 0; j < lista.size(); ++j) {
                abreDialogo(lista[j], chave);
                (lado ? linhas[j].nossos : linhas[j].referencias) << abreDialogo(lista[j], chave);
            }
            FechaConexao();
            ReiniciaEstadoGlobal();
        }
    return linhas;
}

} // namespace zev::bench
