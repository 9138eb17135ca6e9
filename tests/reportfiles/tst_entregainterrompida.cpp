// A delivery stopped halfway, and the user's files it must never take for its own. A delivery keeps a record of what
// it moves aside and writes; the next start, or the next delivery into any folder, finishes or undoes it from that
// record alone, and a file no record names is never removed, renamed or written over, whatever its name. The delivery
// is cut before each file it makes, each change of name and each folder sync (its process ends there, all it wrote
// kept, as after a power cut once the medium had it all); the program is started again, or another delivery made
// elsewhere, and the folder holds the earlier pair or the new one, whole, beside the user's files as they were, and
// the start says so naming the folder. A folder out of reach keeps its record; two failures in one delivery never
// leave a receipt beside another delivery's file; a folder that cannot be synced is a failure.
#include "ArquivosTeste.h"
#include "ProcessoMedido.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "core/Inicializacao.h"
#include "platform/Arquivos.h"
#include "platform/Relogio.h"
#include "platform/Windows1252.h"
#include "reportfiles/EntregaZev.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

const ChaveRelatorio kChave{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};
const QDateTime kMomento(QDate(2009, 3, 5), QTime(14, 7, 41));
// The delivery's stem, and that of a delivery of the same report a minute before.
const QString kStem = QStringLiteral("11222333000181050320091407");
const QString kAntes = QStringLiteral("11222333000181050320091406");
const QString kZev = kStem + QStringLiteral(".ZEV");
const QString kPro = kStem + QStringLiteral(".PRO");
const QString kTitulo = QStringLiteral("Gravar ZEV para Envio");
const QString kProximaVez =
    QStringLiteral("na próxima vez em que o programa for iniciado ou em que um ZEV for gravado para envio");
// How a process cut as at a power cut ends.
constexpr int kCortado = 86;

// A message shown, as "title|icon|text".
QString comoTexto(const MessageRequest& m)
{
    return m.title + u'|' + QString::number(m.icon()) + u'|' + m.text;
}

// What the start says of a delivery it finished or undid in a folder: the new pair whole, or the files the folder held
// before: those under their names again (none: nothing of the delivery stayed), those that stay aside, under the names
// given, and those no longer there.
QString ditoNaPasta(const QString& pasta, bool nova, const QStringList& antes, const QStringList& afastados = {},
                    const QStringList& ausentes = {})
{
    const QString inicio = QStringLiteral("A gravação do ZEV na pasta %1 foi interrompida").arg(pasta);
    if (nova)
        return inicio + QStringLiteral(" no fim: a entrega %1 está completa na pasta, com o seu recibo.").arg(kZev);
    QString dito = antes.isEmpty()
                       ? inicio + QStringLiteral(", e nenhum arquivo dela ficou na pasta.")
                       : inicio + QStringLiteral(": os arquivos que a pasta tinha antes (%1) foram mantidos.")
                                      .arg(antes.join(QStringLiteral(" e ")));
    if (afastados.size() == 2)
        dito += QStringLiteral(" Os arquivos anteriores da pasta %1 ficaram com os nomes %2 e %3.")
                    .arg(pasta, afastados[0], afastados[1]);
    else if (afastados.size() == 1)
        dito += QStringLiteral(" O arquivo anterior da pasta %1 ficou com o nome %2.").arg(pasta, afastados[0]);
    if (ausentes.size() == 2)
        dito += QStringLiteral(" Os arquivos anteriores da pasta %1 (%2 e %3) não estão mais nela.")
                    .arg(pasta, ausentes[0], ausentes[1]);
    else if (ausentes.size() == 1)
        dito += QStringLiteral(" O arquivo anterior da pasta %1 (%2) não está mais nela.").arg(pasta, ausentes[0]);
    return dito + QStringLiteral(" Grave o ZEV para envio novamente.");
}

QString ditoInacessivel(const QString& pasta)
{
    return QStringLiteral("A gravação do ZEV na pasta %1 foi interrompida, e a pasta não pode ser acessada agora (a "
                          "unidade foi retirada ou não permite gravação). Os arquivos dela serão acertados ")
               .arg(pasta) +
           kProximaVez + QStringLiteral(", com a pasta acessível.");
}

// Files of the user's under the names a delivery's leftovers had, and under others alike, of the earlier minute's
// stem and of the delivery's own.
ArquivosDaPasta doUsuario(const QStringList& nomes)
{
    ArquivosDaPasta arquivos;
    for (const QString& nome : nomes)
        arquivos.insert(nome, QByteArrayLiteral("do usuário: ") + nome.toUtf8());
    return arquivos;
}

// Whether a folder's pair is the new delivery's: the cabinet and the receipt page the build writes.
bool parNovo(const ArquivosDaPasta& pasta)
{
    return pasta.value(kZev).startsWith("MSCF") && pasta.value(kPro).startsWith("<!--#include file='top.txt'-->");
}

// The folder's files but for the delivery's pair, and that pair: what the user's files and the delivery became.
ArquivosDaPasta semPar(ArquivosDaPasta pasta)
{
    pasta.remove(kZev);
    pasta.remove(kPro);
    return pasta;
}

void esvazia(const QString& pasta)
{
    QVERIFY(QDir(pasta).removeRecursively() && QDir().mkpath(pasta));
}

void poe(const QString& pasta, const ArquivosDaPasta& arquivos)
{
    esvazia(pasta);
    for (auto it = arquivos.cbegin(); it != arquivos.cend(); ++it)
        EscreveArquivo(QDir(pasta).filePath(it.key()), it.value());
}

// The steps of a delivery in these folders the medium is asked for (a file made, a write, a change of name, a folder
// synced), and every folder sync.
std::function<bool(const QString&, qint64)> passosEm(const QStringList& lugares)
{
    return [lugares](const QString& caminho, qint64 tamanho) {
        return tamanho < 0 ||
               std::any_of(lugares.cbegin(), lugares.cend(), [&](const QString& l) { return caminho.startsWith(l); });
    };
}

// Cuts the process at the n-th step the medium is asked for; the medium of the case (none: the system's) answers the
// others.
void cortaNo(int n, const std::function<bool(const QString&, qint64)>& passo, const MeioGravacao& meio)
{
    auto passos = std::make_shared<int>(0);
    DefineMeioGravacao([=](const QString& caminho, qint64 tamanho) {
        if (passo(caminho, tamanho) && ++*passos == n)
            ::_exit(kCortado);
        return meio ? meio(caminho, tamanho) : 0;
    });
}

} // namespace

class TestEntregaInterrompida : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void arquivosDoUsuarioFicam_data();
    void arquivosDoUsuarioFicam();
    void entregaCortada_data();
    void entregaCortada();
    void pastaInacessivel_data();
    void pastaInacessivel();
    void pastaApagada();
    void pastaSemAcesso();
    void registroNaPastaDoUsuario();
    void nomeTomadoPeloUsuario_data();
    void nomeTomadoPeloUsuario();
    void pastaEmOutroCaminho();
    void afastadoTrocado_data();
    void afastadoTrocado();
    void anterioresApagados();
    void duasFalhas_data();
    void duasFalhas();
    void entregaMortaNaoDeixaRestos();

private:
    // Runs `corpo` in a process of its own (the shared connection closed here first, and opened again after), and
    // keeps the messages it showed; its exit code.
    int emProcesso(const std::function<int()>& corpo, QStringList* mensagens = nullptr);
    // The program started again on its folder, in a process of its own: the messages its start showed.
    QStringList reinicia(const std::function<void()>& antes = {});
    // A delivery of the report at the moment's minute into the folder, in a process of its own cut at the n-th step
    // `passo` takes; its exit code (kCortado when it was cut).
    int entregaCortada(const QString& destino, int n, const std::function<bool(const QString&, qint64)>& passo,
                       const MeioGravacao& meio = {});
    // The earlier pair laid in the folder, beside the files given, and a delivery into it cut once both earlier files
    // stand aside, before its new receipt is made (the folder then shows no delivery); kCortado when it was cut so.
    int cortadaComAnterioresAfastados(const QString& destino, ArquivosDaPasta outros = {},
                                      const MeioGravacao& meio = {});
    void relatorio()
    {
        RelatorioTeste(kChave).linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("N")}});
    }
    // A delivery a minute later into a folder of its own, here: what it told of the deliveries it finished first.
    QString entregaSeguinte();
    QString registro() const { return m_programa->arquivo(QStringLiteral("ZEV2009.entrega")); }
    QString guarda() const { return m_programa->arquivo(QStringLiteral("Copia de Seguranca")); }

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<QTemporaryDir> m_fora;
};

void TestEntregaInterrompida::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_fora = std::make_unique<QTemporaryDir>(modeloPastaTemporaria());
    DefineRelogio([] { return kMomento; });
}

void TestEntregaInterrompida::cleanup()
{
    DefineMeioGravacao({});
    DefineRelogio({});
    m_fora.reset();
    m_programa.reset();
}

int TestEntregaInterrompida::emProcesso(const std::function<int()>& corpo, QStringList* mensagens)
{
    const QString banco = Conexao().databaseName();
    FechaConexao();
    const QString saida = QDir(m_fora->path()).filePath(QStringLiteral("mensagens"));
    QFile::remove(saida);
    const pid_t filho = ::fork();
    if (filho == 0) {
        m_programa->mensagens().limpa();
        const int codigo = corpo();
        QFile arquivo(saida);
        if (arquivo.open(QIODevice::WriteOnly))
            for (const MessageRequest& m : m_programa->mensagens().mostradas())
                arquivo.write(comoTexto(m).toUtf8() + '\0');
        arquivo.close();
        ::_exit(codigo);
    }
    int estado = 0;
    const bool esperou = filho > 0 && ::waitpid(filho, &estado, 0) == filho;
    if (!AbreConexao(banco) || !esperou || !WIFEXITED(estado))
        return -1;
    if (mensagens != nullptr) {
        QFile arquivo(saida);
        mensagens->clear();
        if (arquivo.open(QIODevice::ReadOnly))
            for (const QByteArray& m : arquivo.readAll().split('\0'))
                if (!m.isEmpty())
                    *mensagens << QString::fromUtf8(m);
    }
    return WEXITSTATUS(estado);
}

QStringList TestEntregaInterrompida::reinicia(const std::function<void()>& antes)
{
    QStringList mensagens;
    const int codigo = emProcesso(
        [&] {
            if (antes)
                antes();
            AmbienteInicializacao ambiente = AmbienteInicializacao::doSistema(m_programa->pasta());
            ambiente.simboloDecimal = QStringLiteral(",");
            ambiente.formatoDataAbreviada = QStringLiteral("dd/MM/yyyy");
            ambiente.hoje = [] { return QDate(2026, 12, 17); };
            return Main(ambiente, [] {}) ? 0 : 4;
        },
        &mensagens);
    if (codigo != 0)
        mensagens << QStringLiteral("the start ended with %1").arg(codigo);
    return mensagens;
}

int TestEntregaInterrompida::entregaCortada(const QString& destino, int n,
                                            const std::function<bool(const QString&, qint64)>& passo,
                                            const MeioGravacao& meio)
{
    const QString banco = Conexao().databaseName();
    return emProcesso([&] {
        if (!AbreConexao(banco))
            return 2;
        cortaNo(n, passo, meio);
        GeracaoEntrega geracao({kChave.declarante, QStringLiteral("N"), 2008}, m_programa->pasta(), destino);
        return geracao.GeraArquivoEnvio() ? 0 : 3;
    });
}

int TestEntregaInterrompida::cortadaComAnterioresAfastados(const QString& destino, ArquivosDaPasta outros,
                                                           const MeioGravacao& meio)
{
    outros.insert(kZev, "entrega anterior");
    outros.insert(kPro, "recibo anterior");
    poe(destino, outros);
    const QString recibo = QDir(destino).filePath(kPro);
    return entregaCortada(
        destino, 1, [recibo](const QString& caminho, qint64 tamanho) { return caminho == recibo && tamanho == 0; },
        meio);
}

QString TestEntregaInterrompida::entregaSeguinte()
{
    DefineRelogio([] { return kMomento.addSecs(60); });
    QTemporaryDir outra(modeloPastaTemporaria());
    GeracaoEntrega geracao({kChave.declarante, QStringLiteral("N"), 2008}, m_programa->pasta(), outra.path());
    const bool gerou = geracao.GeraArquivoEnvio();
    DefineRelogio([] { return kMomento; });
    const QString seguinte = QStringLiteral("11222333000181050320091408");
    if (!gerou || QDir(outra.path()).entryList(QDir::Files) !=
                      QStringList{seguinte + QStringLiteral(".PRO"), seguinte + QStringLiteral(".ZEV")})
        return QStringLiteral("the next delivery failed");
    return geracao.retomada().mensagem;
}

void TestEntregaInterrompida::arquivosDoUsuarioFicam_data()
{
    // The user's files, in the chosen folder and in the keeping folder alike.
    QTest::addColumn<ArquivosDaPasta>("arquivos");
    QTest::newRow("a receipt already sent, beside the user's X.PRO.~anterior")
        << doUsuario({kAntes + QStringLiteral(".PRO"), kAntes + QStringLiteral(".PRO.~anterior")});
    QTest::newRow("the user's X.ZEV.~anterior alone") << doUsuario({kAntes + QStringLiteral(".ZEV.~anterior")});
    QTest::newRow("X.ZEV.~semrecibo, X.ZEV.~antigo and X.PRO.~copia1 beside a pair") << doUsuario(
        {kAntes + QStringLiteral(".ZEV"), kAntes + QStringLiteral(".PRO"), kAntes + QStringLiteral(".ZEV.~semrecibo"),
         kAntes + QStringLiteral(".ZEV.~antigo"), kAntes + QStringLiteral(".PRO.~copia1")});
    QTest::newRow("the names of an unfinished build's work files, of a company's and a person's report") << doUsuario(
        {kAntes + QStringLiteral(".mdb"), kAntes + QStringLiteral(".mdb-journal"),
         kAntes + QStringLiteral(".mdb.a1B2c3"), kAntes + QStringLiteral(".ZE_"), kAntes + QStringLiteral(".ZEV.tmp"),
         kAntes + QStringLiteral(".PRO.tmp.Q9w8E7"), kAntes + QStringLiteral(".ZEV.~Kk3LmN"),
         kAntes + QStringLiteral(".PRO.~anterior"), QStringLiteral("11122233344050320091407.ZE_.zZ0yY1"),
         QStringLiteral("11122233344050320091407.ZEV.~semrecibo")});
    // The delivery replaces the earlier pair of its own names, and nothing else of them.
    QTest::newRow("every such name under the delivery's own stem, beside an earlier pair of it") << doUsuario(
        {kZev, kPro, kZev + QStringLiteral(".~anterior"), kPro + QStringLiteral(".~anterior"),
         kZev + QStringLiteral(".~semrecibo"), kZev + QStringLiteral(".~antigo"), kPro + QStringLiteral(".~copia1"),
         kZev + QStringLiteral(".~Kk3LmN"), kStem + QStringLiteral(".mdb"), kZev + QStringLiteral(".tmp")});
}

// A delivery kept in the keeping folder (the chosen folder gone), one into the chosen folder and a start: the user's
// files of both folders stay byte for byte, and only the delivery's own pair is new.
void TestEntregaInterrompida::arquivosDoUsuarioFicam()
{
    QFETCH(ArquivosDaPasta, arquivos);
    relatorio();
    const QString destino = QDir(m_fora->path()).filePath(QStringLiteral("escolhida"));
    poe(destino, arquivos);
    poe(guarda(), arquivos);
    {
        GeracaoEntrega geracao({kChave.declarante, QStringLiteral("N"), 2008}, m_programa->pasta(),
                               QDir(m_fora->path()).filePath(QStringLiteral("removida")));
        QVERIFY(!geracao.GeraArquivoEnvio());
        GeracaoEntrega segunda({kChave.declarante, QStringLiteral("N"), 2008}, m_programa->pasta(), destino);
        QVERIFY2(segunda.GeraArquivoEnvio(), qPrintable(segunda.falha() ? segunda.falha()->mensagem : QString()));
        QVERIFY(segunda.retomada().vazia());
    }
    QCOMPARE(reinicia(), QStringList());
    for (const QString& pasta : {destino, guarda()}) {
        const ArquivosDaPasta achados = ArquivosDe(pasta);
        QCOMPARE(semPar(achados), semPar(arquivos));
        QVERIFY2(parNovo(achados), qPrintable(pasta));
    }
    QVERIFY(!QFileInfo::exists(registro()));
}

void TestEntregaInterrompida::entregaCortada_data()
{
    // The chosen folder and the keeping folder before the delivery (the user's files beside what a row adds); whether
    // the chosen folder takes no byte (the delivery kept in the keeping folder); who finds the delivery stopped: the
    // start, or the next delivery into another folder; and whether the user, after the cut, gives the earlier delivery
    // file moved aside its name back by hand.
    QTest::addColumn<ArquivosDaPasta>("escolhida");
    QTest::addColumn<ArquivosDaPasta>("guardados");
    QTest::addColumn<bool>("cheia");
    QTest::addColumn<bool>("peloInicio");
    QTest::addColumn<bool>("aMao");
    QTest::addColumn<bool>("mesmoRecibo");
    const ArquivosDaPasta usuario = doUsuario(
        {kZev + QStringLiteral(".~anterior"), kPro + QStringLiteral(".~anterior"), kZev + QStringLiteral(".~semrecibo"),
         kZev + QStringLiteral(".~antigo"), kAntes + QStringLiteral(".PRO"), kAntes + QStringLiteral(".PRO.~anterior"),
         kAntes + QStringLiteral(".ZEV.~anterior")});
    ArquivosDaPasta comPar = usuario;
    comPar.insert(kZev, "entrega anterior");
    comPar.insert(kPro, "recibo anterior");
    ArquivosDaPasta comRecibo = usuario;
    comRecibo.insert(kPro, "recibo anterior");
    QTest::newRow("over an earlier pair of the same name, the program started again")
        << comPar << usuario << false << true << false << false;
    QTest::newRow("over an earlier pair of the same name, the next delivery made elsewhere")
        << comPar << usuario << false << false << false << false;
    QTest::newRow("into a folder of the user's files only") << usuario << usuario << false << true << false << false;
    QTest::newRow("beside an earlier receipt alone of the same name")
        << comRecibo << usuario << false << true << false << false;
    QTest::newRow("kept in the keeping folder over an earlier pair there, the chosen folder full")
        << usuario << comPar << true << true << false << false;
    QTest::newRow("the earlier delivery file renamed back by hand, the next delivery made elsewhere")
        << comPar << usuario << false << false << true << false;
    QTest::newRow("over the same report delivered a moment before, its receipt the same")
        << comPar << usuario << false << true << false << true;
}

void TestEntregaInterrompida::entregaCortada()
{
    QFETCH(ArquivosDaPasta, escolhida);
    QFETCH(ArquivosDaPasta, guardados);
    QFETCH(bool, cheia);
    QFETCH(bool, peloInicio);
    QFETCH(bool, aMao);
    QFETCH(bool, mesmoRecibo);
    relatorio();
    if (mesmoRecibo) {
        // The receipt the delivery writes, byte for byte: the same report delivered a moment before in this minute.
        QString pagina;
        QVERIFY(GeraPaginaRecibo({kChave.declarante, QStringLiteral("N"), 2008}, pagina));
        escolhida.insert(kPro, ParaWindows1252(pagina));
    }
    const QString destino = QDir(m_fora->path()).filePath(QStringLiteral("escolhida"));
    const auto passo = passosEm({destino + u'/', guarda() + u'/', registro()});
    MeioGravacao meio;
    if (cheia)
        meio = [destino](const QString& caminho, qint64 tamanho) {
            return caminho.startsWith(destino + u'/') && tamanho > 0 ? ENOSPC : 0;
        };
    // What stands under the pair's names, before, in each folder.
    const auto antes = [](const ArquivosDaPasta& pasta) {
        QStringList nomes;
        for (const QString& nome : {kZev, kPro})
            if (pasta.contains(nome))
                nomes << nome;
        return nomes;
    };
    int cortes = 0;
    int registradas = 0;
    int aMaoFeitas = 0;
    for (int n = 1;; ++n) {
        poe(destino, escolhida);
        poe(guarda(), guardados);
        QFile::remove(registro());
        const int codigo = entregaCortada(destino, n, passo, meio);
        if (codigo != kCortado) {
            QCOMPARE(codigo, cheia ? 3 : 0);
            break;
        }
        ++cortes;
        const QString onde = QStringLiteral("cut at step %1").arg(n);
        const bool registrada = QFileInfo::exists(registro());
        registradas += registrada;
        if (aMao && !QFileInfo::exists(QDir(destino).filePath(kZev)) &&
            QFile::rename(QDir(destino).filePath(kZev + QStringLiteral(".~anterior2")), QDir(destino).filePath(kZev)))
            ++aMaoFeitas;
        QStringList ditas;
        if (peloInicio) {
            ditas = reinicia();
        } else {
            const QString dita = entregaSeguinte();
            if (!dita.isEmpty())
                ditas << kTitulo + QStringLiteral("|64|") + dita;
        }
        QVERIFY2(!QFileInfo::exists(registro()), qPrintable(onde));
        // Each folder holds its user's files as they were, and the earlier pair or the new one, whole.
        QStringList esperadas;
        for (const auto& [pasta, antesDela] : {std::pair{destino, escolhida}, std::pair{guarda(), guardados}}) {
            const ArquivosDaPasta achados = ArquivosDe(pasta);
            QVERIFY2(semPar(achados) == semPar(antesDela), qPrintable(onde + u' ' + pasta));
            const bool nova = parNovo(achados);
            QVERIFY2(nova || achados == antesDela,
                     qPrintable(onde + u' ' + pasta + u' ' + QStringList(achados.keys()).join(u',')));
            esperadas << kTitulo + QStringLiteral("|64|") + ditoNaPasta(pasta, nova, antes(antesDela));
        }
        // The start, or the delivery, told of the one it found stopped, naming its folder; nothing when none was
        // recorded yet.
        if (registrada) {
            QCOMPARE(ditas.size(), 1);
            QVERIFY2(esperadas.contains(ditas.first()), qPrintable(onde + u'\n' + ditas.first()));
        } else {
            QCOMPARE(ditas, QStringList());
        }
    }
    qInfo("%d cuts, %d of them with the delivery recorded, %d files renamed back by hand", cortes, registradas,
          aMaoFeitas);
    QVERIFY(registradas >= 8);
    QVERIFY(!aMao || aMaoFeitas > 0);
}

void TestEntregaInterrompida::pastaInacessivel_data()
{
    QTest::addColumn<bool>("retirada"); // the folder taken out; otherwise there but taking no file
    QTest::newRow("a drive taken out") << true;
    QTest::newRow("a medium that takes no file") << false;
}

// The delivery cut while both earlier files stand aside and the new ones under their temporary names (the folder shows
// no delivery); the folder then out of reach. The start, and a delivery elsewhere, say so and keep the record; once the
// folder is back, the next start puts the earlier pair back.
void TestEntregaInterrompida::pastaInacessivel()
{
    QFETCH(bool, retirada);
    relatorio();
    const QString destino = QDir(m_fora->path()).filePath(QStringLiteral("escolhida"));
    const QString fora = destino + QStringLiteral("-fora");
    const ArquivosDaPasta anteriores{{kZev, "entrega anterior"}, {kPro, "recibo anterior"}};
    QCOMPARE(cortadaComAnterioresAfastados(destino), kCortado);
    const ArquivosDaPasta cortada = ArquivosDe(destino);
    QVERIFY(!cortada.contains(kZev) && !cortada.contains(kPro));
    QCOMPARE(cortada.value(kZev + QStringLiteral(".~anterior")), QByteArray("entrega anterior"));
    QCOMPARE(cortada.value(kPro + QStringLiteral(".~anterior")), QByteArray("recibo anterior"));

    const MeioGravacao semGravacao = [destino](const QString& caminho, qint64) {
        return caminho == destino || caminho.startsWith(destino + u'/') ? EROFS : 0;
    };
    // The drive taken out: its volume no longer mounted, the folder no longer at its path.
    if (retirada) {
        RetiraUnidadeNoRegistro(registro(), destino);
        QVERIFY(QDir().rename(destino, fora));
    }
    const QString inacessivel = kTitulo + QStringLiteral("|48|") + ditoInacessivel(destino);
    QCOMPARE(reinicia([&] {
                 if (!retirada)
                     DefineMeioGravacao(semGravacao);
             }),
             QStringList{inacessivel});
    QVERIFY(QFileInfo::exists(registro()));
    if (!retirada)
        DefineMeioGravacao(semGravacao);
    QCOMPARE(entregaSeguinte(), ditoInacessivel(destino));
    DefineMeioGravacao({});
    QVERIFY(QFileInfo::exists(registro()));
    QCOMPARE(ArquivosDe(retirada ? fora : destino), cortada);

    if (retirada)
        QVERIFY(QDir().rename(fora, destino));
    QCOMPARE(reinicia(), QStringList{kTitulo + QStringLiteral("|64|") + ditoNaPasta(destino, false, {kZev, kPro})});
    QCOMPARE(ArquivosDe(destino), anteriores);
    QVERIFY(!QFileInfo::exists(registro()));
}

// The delivery cut while both earlier files stand aside; the user then deletes the folder, the volume it lay on still
// mounted. The start undoes the delivery and says so once: its record goes.
void TestEntregaInterrompida::pastaApagada()
{
    relatorio();
    const QString unidade = QDir(m_fora->path()).filePath(QStringLiteral("unidade"));
    const QString destino = QDir(unidade).filePath(QStringLiteral("escolhida"));
    QCOMPARE(cortadaComAnterioresAfastados(destino), kCortado);
    QVERIFY(QDir(unidade).removeRecursively());
    QCOMPARE(reinicia(), QStringList{kTitulo + QStringLiteral("|64|A pasta %1 não existe mais: a gravação interrompida "
                                                              "nela foi desfeita.")
                                                   .arg(destino)});
    QVERIFY(!QFileInfo::exists(registro()));
    QCOMPARE(reinicia(), QStringList());
}

// The delivery cut while both earlier files stand aside; the folder above it then refuses this user (its permissions
// changed): the folder may be there, unseen. The start keeps the record and says the folder cannot be reached; once it
// can, the next start puts the earlier pair back.
void TestEntregaInterrompida::pastaSemAcesso()
{
    relatorio();
    const QString acima = QDir(m_fora->path()).filePath(QStringLiteral("departamento"));
    const QString destino = QDir(acima).filePath(QStringLiteral("escolhida"));
    QCOMPARE(cortadaComAnterioresAfastados(destino), kCortado);
    const ArquivosDaPasta cortada = ArquivosDe(destino);
    const auto abre = [&acima] {
        QFile::setPermissions(acima, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    QVERIFY(QFile::setPermissions(acima, QFileDevice::Permissions()));
    auto aberta = qScopeGuard(abre);
    // The start runs as a user whom the permissions bind (the superuser gives up what lets it pass them).
    if (EmProcessoProprio([&destino] {
            DeixaDePassarPermissoes();
            return QByteArray::number(QFileInfo(destino).isDir());
        }).saida != "0")
        QSKIP("this process cannot give up passing the files' permissions");
    QCOMPARE(reinicia(DeixaDePassarPermissoes),
             QStringList{kTitulo + QStringLiteral("|48|") + ditoInacessivel(destino)});
    QVERIFY(QFileInfo::exists(registro()));
    abre();
    aberta.dismiss();
    QCOMPARE(ArquivosDe(destino), cortada);
    QCOMPARE(reinicia(), QStringList{kTitulo + QStringLiteral("|64|") + ditoNaPasta(destino, false, {kZev, kPro})});
    QCOMPARE(ArquivosDe(destino), (ArquivosDaPasta{{kZev, "entrega anterior"}, {kPro, "recibo anterior"}}));
    QVERIFY(!QFileInfo::exists(registro()));
}

// A program folder that takes no file: the delivery keeps its record in the user's own data folder. Cut while both
// earlier files stand aside, it is undone from that record at the next start, which says so.
void TestEntregaInterrompida::registroNaPastaDoUsuario()
{
    relatorio();
    const DadosDoUsuarioEm doUsuario(QDir(m_fora->path()).filePath(QStringLiteral("dados")));
    const QString dados = doUsuario.pasta();
    QVERIFY(dados.startsWith(m_fora->path()));
    const QString programa = m_programa->pasta();
    const MeioGravacao semPrograma = [programa](const QString& caminho, qint64) {
        return caminho.startsWith(programa + u'/') ? EROFS : 0;
    };
    const QString destino = QDir(m_fora->path()).filePath(QStringLiteral("escolhida"));
    const ArquivosDaPasta anteriores{{kZev, "entrega anterior"}, {kPro, "recibo anterior"}};
    QCOMPARE(cortadaComAnterioresAfastados(destino, {}, semPrograma), kCortado);
    const QString registroDados = QDir(dados).filePath(QStringLiteral("ZEV2009.entrega"));
    QVERIFY(QFileInfo::exists(registroDados));
    QVERIFY(!QFileInfo::exists(registro()));
    QVERIFY(!ArquivosDe(destino).contains(kZev));

    DefineMeioGravacao(semPrograma);
    const Retomada retomada = RetomaEntregas(programa);
    DefineMeioGravacao({});
    QCOMPARE(retomada.mensagem, ditoNaPasta(destino, false, {kZev, kPro}));
    QCOMPARE(ArquivosDe(destino), anteriores);
    QVERIFY(!QFileInfo::exists(registroDados));
}

void TestEntregaInterrompida::nomeTomadoPeloUsuario_data()
{
    QTest::addColumn<QString>("nome"); // the pair's name under which the user puts a file of his
    QTest::addColumn<QString>("dito"); // what the start adds of the earlier files kept aside
    const QString ficou = QStringLiteral(" O arquivo %1 ficou com esse nome, porque a pasta já tem outro arquivo "
                                         "chamado %2.");
    const QString zevAfastado = kZev + QStringLiteral(".~anterior");
    const QString proAfastado = kPro + QStringLiteral(".~anterior");
    QTest::newRow("a file of the user's under the receipt's name")
        << kPro << ficou.arg(proAfastado, kPro) + ficou.arg(zevAfastado, kPro);
    QTest::newRow("a file of the user's under the delivery file's name")
        << kZev << ficou.arg(proAfastado, kZev) + ficou.arg(zevAfastado, kZev);
}

// The delivery cut while both earlier files stand aside; the user then puts a file of his under one of the pair's
// names. The start leaves his file as it is and puts back no earlier file beside it (a delivery file beside a receipt
// not its own), keeping both aside, and says under which names, and why.
void TestEntregaInterrompida::nomeTomadoPeloUsuario()
{
    QFETCH(QString, nome);
    QFETCH(QString, dito);
    relatorio();
    const QString destino = QDir(m_fora->path()).filePath(QStringLiteral("escolhida"));
    QCOMPARE(cortadaComAnterioresAfastados(destino), kCortado);
    EscreveArquivo(QDir(destino).filePath(nome), "do usuário");
    QString esperado =
        ditoNaPasta(destino, false, {}, {kZev + QStringLiteral(".~anterior"), kPro + QStringLiteral(".~anterior")});
    esperado.insert(esperado.indexOf(QStringLiteral(" Grave o ZEV")), dito);
    QCOMPARE(reinicia(), QStringList{kTitulo + QStringLiteral("|64|") + esperado});
    QCOMPARE(ArquivosDe(destino), (ArquivosDaPasta{{nome, "do usuário"},
                                                   {kZev + QStringLiteral(".~anterior"), "entrega anterior"},
                                                   {kPro + QStringLiteral(".~anterior"), "recibo anterior"}}));
    QVERIFY(!QFileInfo::exists(registro()));
}

// The delivery cut once the new receipt stands, before the new delivery file takes its name; the drive then comes back
// under another path (beside a drive of the same label), where the report, its name corrected, is delivered again in
// that minute, and then under the first path again. The start takes nothing of that later pair for the stopped
// delivery's (its receipt is the same), and puts no earlier file back beside it.
void TestEntregaInterrompida::pastaEmOutroCaminho()
{
    relatorio();
    const QString unidade = QDir(m_fora->path()).filePath(QStringLiteral("unidade"));
    const QString destino = QDir(unidade).filePath(QStringLiteral("escolhida"));
    const QString outroCaminho = unidade + QStringLiteral("1/escolhida");
    poe(destino, {{kZev, "entrega anterior"}, {kPro, "recibo anterior"}});
    const QString entrega = QDir(destino).filePath(kZev);
    QCOMPARE(entregaCortada(
                 destino, 1,
                 [entrega](const QString& caminho, qint64 tamanho) { return caminho == entrega && tamanho == 0; }),
             kCortado);
    // The drive mounted elsewhere: its volume no longer where the folder lay.
    RetiraUnidadeNoRegistro(registro(), destino);
    QVERIFY(QDir().rename(unidade, unidade + u'1'));
    ProgramaTeste::executa(QStringLiteral("UPDATE tb_Minerador SET Nome = 'Corrigido'"));
    GeracaoEntrega geracao({kChave.declarante, QStringLiteral("N"), 2008}, m_programa->pasta(), outroCaminho);
    QVERIFY(geracao.GeraArquivoEnvio());
    QCOMPARE(geracao.retomada().mensagem, ditoInacessivel(destino));
    const ArquivosDaPasta entregue = ArquivosDe(outroCaminho);
    QVERIFY(parNovo(entregue));
    QVERIFY(QDir().rename(unidade + u'1', unidade));

    const QString zevAfastado = kZev + QStringLiteral(".~anterior");
    const QString proAfastado = kPro + QStringLiteral(".~anterior");
    QString esperado = ditoNaPasta(destino, false, {}, {zevAfastado, proAfastado});
    esperado.insert(esperado.indexOf(QStringLiteral(" Grave o ZEV")),
                    QStringLiteral(" O arquivo %1 ficou com esse nome, porque a pasta já tem outro arquivo chamado %2.")
                            .arg(proAfastado, kPro) +
                        QStringLiteral(" O arquivo %1 ficou com esse nome, porque a pasta já tem outro arquivo chamado "
                                       "%2.")
                            .arg(zevAfastado, kZev));
    QCOMPARE(reinicia(), QStringList{kTitulo + QStringLiteral("|64|") + esperado});
    QCOMPARE(ArquivosDe(destino), (ArquivosDaPasta{{kZev, entregue.value(kZev)},
                                                   {kPro, entregue.value(kPro)},
                                                   {zevAfastado, "entrega anterior"},
                                                   {proAfastado, "recibo anterior"}}));
    QVERIFY(!QFileInfo::exists(registro()));
}

void TestEntregaInterrompida::afastadoTrocado_data()
{
    QTest::addColumn<bool>("nova");       // cut once the new pair stands; else while both earlier files are aside
    QTest::addColumn<QString>("trocado"); // the earlier file aside under whose name the user then puts his own
    QTest::addColumn<ArquivosDaPasta>("depois"); // the folder after the start, but for the new pair
    QTest::addColumn<QStringList>("antes");      // the earlier files back under their names, aside, no longer there
    QTest::addColumn<QStringList>("afastados");
    QTest::addColumn<QStringList>("ausentes");
    QTest::addColumn<QString>("dito"); // what the start says of the files it left, and why
    const QString zevAfastado = kZev + QStringLiteral(".~anterior");
    const QString proAfastado = kPro + QStringLiteral(".~anterior");
    const QString mudado = QStringLiteral(" O arquivo %1 foi mudado depois da interrupção e ficou como está.");
    QTest::newRow("the earlier receipt aside, the new pair not in place")
        << false << proAfastado << ArquivosDaPasta{{proAfastado, "do usuário"}, {zevAfastado, "entrega anterior"}}
        << QStringList() << QStringList{zevAfastado} << QStringList{kPro}
        << mudado.arg(proAfastado) +
               QStringLiteral(" O arquivo %1 ficou com esse nome, porque o recibo que estava com ele não está mais na "
                              "pasta.")
                   .arg(zevAfastado);
    QTest::newRow("the earlier delivery file aside, the new pair not in place")
        << false << zevAfastado << ArquivosDaPasta{{kPro, "recibo anterior"}, {zevAfastado, "do usuário"}}
        << QStringList{kPro} << QStringList() << QStringList{kZev} << mudado.arg(zevAfastado);
    QTest::newRow("the earlier receipt aside, the new pair in place")
        << true << proAfastado << ArquivosDaPasta{{proAfastado, "do usuário"}} << QStringList() << QStringList()
        << QStringList() << mudado.arg(proAfastado);
}

// The delivery cut while the earlier files stand aside; the user then puts a file of his under the name of one of
// them. The start neither gives his file the pair's name nor removes it: it is no longer what the record moved aside.
void TestEntregaInterrompida::afastadoTrocado()
{
    QFETCH(bool, nova);
    QFETCH(QString, trocado);
    QFETCH(ArquivosDaPasta, depois);
    QFETCH(QStringList, antes);
    QFETCH(QStringList, afastados);
    QFETCH(QStringList, ausentes);
    QFETCH(QString, dito);
    relatorio();
    const QString destino = QDir(m_fora->path()).filePath(QStringLiteral("escolhida"));
    const QDir pasta(destino);
    poe(destino, {{kZev, "entrega anterior"}, {kPro, "recibo anterior"}});
    const auto corte = [pasta, nova](const QString& caminho, qint64 tamanho) {
        if (!nova)
            return caminho == pasta.filePath(kPro) && tamanho == 0;
        return caminho == pasta.path() + u'/' && tamanho < 0 && QFileInfo::exists(pasta.filePath(kZev)) &&
               QFileInfo::exists(pasta.filePath(kZev + QStringLiteral(".~anterior")));
    };
    QCOMPARE(entregaCortada(destino, 1, corte), kCortado);
    QVERIFY(QFile::remove(pasta.filePath(trocado)));
    EscreveArquivo(pasta.filePath(trocado), "do usuário");
    QString esperado = ditoNaPasta(destino, nova, antes, afastados, ausentes);
    esperado.insert(nova ? esperado.size() : esperado.indexOf(QStringLiteral(" Grave o ZEV")), dito);
    QCOMPARE(reinicia(), QStringList{kTitulo + QStringLiteral("|64|") + esperado});
    const ArquivosDaPasta achados = ArquivosDe(destino);
    QCOMPARE(nova ? semPar(achados) : achados, depois);
    QCOMPARE(parNovo(achados), nova);
    QVERIFY(!QFileInfo::exists(registro()));
}

// The delivery cut while both earlier files stand aside; the user then deletes both. The start says that the folder no
// longer holds them, not that they were kept.
void TestEntregaInterrompida::anterioresApagados()
{
    relatorio();
    const QString destino = QDir(m_fora->path()).filePath(QStringLiteral("escolhida"));
    const QDir pasta(destino);
    QCOMPARE(cortadaComAnterioresAfastados(destino, {{QStringLiteral("notas.txt"), "do usuário"}}), kCortado);
    for (const QString& nome : {kZev, kPro})
        QVERIFY(QFile::remove(pasta.filePath(nome + QStringLiteral(".~anterior"))));
    QCOMPARE(reinicia(),
             QStringList{kTitulo + QStringLiteral("|64|") + ditoNaPasta(destino, false, {}, {}, {kZev, kPro})});
    QCOMPARE(ArquivosDe(destino), (ArquivosDaPasta{{QStringLiteral("notas.txt"), "do usuário"}}));
    QVERIFY(!QFileInfo::exists(registro()));
}

void TestEntregaInterrompida::duasFalhas_data()
{
    // The medium's refusals: a path (<destino>, <stem> standing for themselves) asked for the n-th time, with the size
    // it is asked with (0: a file takes that name; -1: the folder is synced), fails with EIO.
    QTest::addColumn<QStringList>("recusas");
    QTest::addColumn<QString>("mensagem");          // after "Não foi possível gravar ... escolhida.\n"
    QTest::addColumn<QStringList>("depoisDaFalha"); // the chosen folder's names after the failure
    QTest::addColumn<bool>("novaNoFim");            // the start finds the new pair whole, and keeps it
    const QString eio = QStringLiteral("\nMensagem do sistema: ") + qt_error_string(EIO);
    const auto naoGravou = [&eio](const QString& nome) {
        return QStringLiteral("Erro na leitura/escrita do disco: não foi possível gravar o arquivo <destino>/%1.")
                   .arg(nome) +
               eio;
    };
    const QString recolocados = QStringLiteral("\nA entrega que a pasta tinha antes não pôde ser recolocada por "
                                               "inteiro: o que dela ficou com outro nome (%1) será recolocado ") +
                                kProximaVez + QStringLiteral(".\n");
    QTest::newRow("the new delivery file takes no name, nor the earlier receipt its own again")
        << QStringList{QStringLiteral("<destino>/<stem>.ZEV 1 0"), QStringLiteral("<destino>/<stem>.PRO 2 0")}
        << naoGravou(kZev) +
               recolocados.arg(kZev + QStringLiteral(".~anterior e ") + kPro + QStringLiteral(".~anterior")) +
               naoGravou(kPro)
        << QStringList{kPro + QStringLiteral(".~anterior"), kZev + QStringLiteral(".~anterior")} << false;
    QTest::newRow("the new delivery file takes no name, nor the earlier one its own again")
        << QStringList{QStringLiteral("<destino>/<stem>.ZEV 1 0"), QStringLiteral("<destino>/<stem>.ZEV 2 0")}
        << naoGravou(kZev) + recolocados.arg(kZev + QStringLiteral(".~anterior")) + naoGravou(kZev)
        << QStringList{kPro, kZev + QStringLiteral(".~anterior")} << false;
    QTest::newRow("the folder not synced after the last change of name")
        << QStringList{QStringLiteral("<destino>/ 4 -1")}
        << QStringLiteral("Erro na leitura/escrita do disco: não foi possível gravar no disco as alterações da pasta "
                          "<destino>.") +
               eio + QStringLiteral("\nO que a pasta guarda será conferido ") + kProximaVez + QLatin1Char('.')
        << QStringList{kPro, kPro + QStringLiteral(".~anterior"), kZev, kZev + QStringLiteral(".~anterior")} << true;
}

// The same report delivered twice in one minute into one folder, a failure and then another while the first is
// undone: the delivery tells both and keeps its pair in the keeping folder; the folder never holds a delivery file
// beside a receipt not its own, no receipt is lost, and the next start sets the folder right.
void TestEntregaInterrompida::duasFalhas()
{
    QFETCH(QStringList, recusas);
    QFETCH(QString, mensagem);
    QFETCH(QStringList, depoisDaFalha);
    QFETCH(bool, novaNoFim);
    relatorio();
    const QString destino = QDir(m_fora->path()).filePath(QStringLiteral("escolhida"));
    const ArquivosDaPasta anteriores{{kZev, "entrega anterior"}, {kPro, "recibo anterior de outra empresa"}};
    poe(destino, anteriores);
    const auto caminhos = [&](QString texto) {
        return texto.replace(QStringLiteral("<destino>"), destino).replace(QStringLiteral("<stem>"), kStem);
    };
    QStringList recusadas;
    for (const QString& recusa : recusas)
        recusadas << caminhos(recusa);
    auto vezes = std::make_shared<QHash<QString, int>>();
    DefineMeioGravacao([=](const QString& caminho, qint64 tamanho) {
        const int vez = ++(*vezes)[caminho + u' ' + QString::number(tamanho)];
        return recusadas.contains(QStringLiteral("%1 %2 %3").arg(caminho).arg(vez).arg(tamanho)) ? EIO : 0;
    });
    GeracaoEntrega geracao({kChave.declarante, QStringLiteral("N"), 2008}, m_programa->pasta(), destino);
    const bool gerou = geracao.GeraArquivoEnvio();
    DefineMeioGravacao({});
    QVERIFY(!gerou);
    QCOMPARE(geracao.falha()->mensagem,
             QStringLiteral("Não foi possível gravar os arquivos do ZEV na pasta escolhida.\n") + caminhos(mensagem) +
                 QStringLiteral("\nOs arquivos gerados foram mantidos em: ") + guarda());
    const ArquivosDaPasta falhou = ArquivosDe(destino);
    QCOMPARE(falhou.keys(), depoisDaFalha);
    // Each earlier file kept, under its name or aside; a delivery file only beside its own receipt.
    for (const QString& nome : {kZev, kPro}) {
        const QByteArray antes = anteriores.value(nome);
        QVERIFY(falhou.value(nome) == antes || falhou.value(nome + QStringLiteral(".~anterior")) == antes ||
                (novaNoFim && parNovo(falhou)));
    }
    QVERIFY(!falhou.contains(kZev) || parNovo(falhou) || falhou.value(kPro) == anteriores.value(kPro));
    QVERIFY(parNovo(ArquivosDe(guarda())));
    QVERIFY(QFileInfo::exists(registro()));

    QCOMPARE(reinicia(), QStringList{kTitulo + QStringLiteral("|64|") + ditoNaPasta(destino, novaNoFim, {kZev, kPro})});
    const ArquivosDaPasta depois = ArquivosDe(destino);
    if (novaNoFim) {
        QCOMPARE(depois.keys(), (QStringList{kPro, kZev}));
        QVERIFY(parNovo(depois));
    } else {
        QCOMPARE(depois, anteriores);
    }
    QVERIFY(!QFileInfo::exists(registro()));
}

// The build is killed at a point drawn at random (the same draws every run) while it works: the user's folders (the
// keeping folder, the chosen one) hold nothing of it but finished delivery files and what its record names; once the
// program has started again, the next build leaves the chosen folder with its two files beside the user's own.
void TestEntregaInterrompida::entregaMortaNaoDeixaRestos()
{
    RelatorioTeste(kChave).completo({QStringLiteral("O1"), QStringLiteral("T1"), QStringLiteral("Z1")});
    QTemporaryDir destino(modeloPastaTemporaria());
    const QStringList entregues{kPro, kZev};
    qint64 duracao = 0;
    {
        GeracaoEntrega geracao({kChave.declarante, QStringLiteral("N"), 2008}, m_programa->pasta(), destino.path());
        QElapsedTimer relogio;
        relogio.start();
        QVERIFY(geracao.GeraArquivoEnvio());
        duracao = relogio.nsecsElapsed() / 1000;
        esvazia(destino.path());
    }
    const QString banco = Conexao().databaseName();
    FechaConexao();
    QRandomGenerator sorteio(5);
    for (int morte = 0; morte < 12; ++morte) {
        const pid_t filho = fork();
        QVERIFY(filho >= 0);
        if (filho == 0) {
            if (!AbreConexao(banco))
                _exit(2);
            GeracaoEntrega geracao({kChave.declarante, QStringLiteral("N"), 2008}, m_programa->pasta(), destino.path());
            _exit(geracao.GeraArquivoEnvio() ? 0 : 3);
        }
        ::usleep(static_cast<useconds_t>(sorteio.bounded(duracao + 1)));
        ::kill(filho, SIGKILL);
        int estado = 0;
        QCOMPARE(waitpid(filho, &estado, 0), filho);
        QVERIFY2(WIFSIGNALED(estado) || WEXITSTATUS(estado) == 0, qPrintable(QString::number(WEXITSTATUS(estado))));
        QCOMPARE(QDir(guarda()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QStringList vistos = QDir(destino.path()).entryList(QDir::Files | QDir::Hidden);
        // ...the new files under their temporary names, which the record names.
        vistos.removeIf([](const QString& nome) { return NomeDeProvisorio(nome); });
        QVERIFY2(std::all_of(vistos.cbegin(), vistos.cend(), [&](const QString& n) { return entregues.contains(n); }),
                 qPrintable(vistos.join(u',')));
    }
    QVERIFY(AbreConexao(banco));
    reinicia();
    QCOMPARE(QDir(destino.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                 .filter(QRegularExpression(QStringLiteral("~"))),
             QStringList());
    // The user's files named as a copy stopped before taking its name, and as a copy of an earlier delivery.
    const ArquivosDaPasta usuario = doUsuario(
        {kZev + QStringLiteral(".~q1W2e3"), QStringLiteral("notas.ZEV.~q1W2e3"), kZev + QStringLiteral(".antigo")});
    for (auto it = usuario.cbegin(); it != usuario.cend(); ++it)
        EscreveArquivo(QDir(destino.path()).filePath(it.key()), it.value());
    GeracaoEntrega geracao({kChave.declarante, QStringLiteral("N"), 2008}, m_programa->pasta(), destino.path());
    QVERIFY(geracao.GeraArquivoEnvio());
    const ArquivosDaPasta achados = ArquivosDe(destino.path());
    QCOMPARE(semPar(achados), usuario);
    QVERIFY(parNovo(achados));
    QCOMPARE(QDir(guarda()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(PastaTemporaria(m_programa->pasta())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_MAIN(TestEntregaInterrompida)
#include "tst_entregainterrompida.moc"
