// A power cut at any moment of the operations that write the user's files: a save, the delete of a whole report, a
// backup, a restore, an import and a delivery (into a folder empty or holding a delivery of the same name, and one
// whose delivery file cannot take its name). Each runs in a process of its own under a preloaded library that
// records what it does to the files of the program folder (RegistroGravacoes.cpp); the files are then rebuilt as a
// power cut would leave them at every sync and every change of name, with the writes not yet synced lost, half kept
// or all kept, and the changes of name not yet synced in their folder lost or kept in their order. The program starts
// on each such folder as it starts after a power cut, and finds the old data or the new, never a damaged database nor
// a half file under its final name nor a delivery file without its receipt or beside another delivery's; once the
// operation told it was done, the new data only. After a delivery, the start finds it stopped halfway in its record and
// finishes or undoes it, naming its folder: each folder it wrote then holds the earlier files or the new pair, also
// when the chosen folder was out of reach at a first start.

#include "ArquivosTeste.h"
#include "GeradorRelatorios.h"
#include "MensagensRoteirizadas.h"
#include "ProgramaTeste.h"
#include "ReconstrucaoCorte.h"
#include "RegistroGravacoes.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "core/Inicializacao.h"
#include "core/ParEntrega.h"
#include "maintenance/ExclusaoRelatorio.h"
#include "platform/Arquivos.h"
#include "platform/Relogio.h"
#include "reportfiles/CopiaSeguranca.h"
#include "reportfiles/EntregaZev.h"
#include "reportfiles/ImportacaoZev.h"
#include "reportfiles/RecuperacaoCopia.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>
#include <fcntl.h>

using namespace zev;
using namespace zev::teste;
using namespace zev::teste::registro;

namespace {

const ChaveRelatorio kChave{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};
const PessoasDoRelatorio kPessoas{QStringLiteral("66.666.666/0001-66"), QStringLiteral("111.111.111-11"),
                                  QStringLiteral("222.222.222-22")};
const QDateTime kQuando(QDate(2026, 12, 15), QTime(20, 51));

// The operation a child process runs on the program folder, as the program runs it; true when it told it was done.
bool executaOperacao(const QString& operacao, const QString& pasta)
{
    const QDir programa(pasta);
    if (operacao == QLatin1String("grava"))
        return Executa(QStringLiteral("UPDATE tb_Minerador SET Nome = 'Gravado' WHERE MineradorCPF_CNPJ = ? AND "
                                      "AnoBaseZev = ?"),
                       {kChave.declarante, kChave.anoBase});
    if (operacao == QLatin1String("exclui"))
        return ExcluiRelatorio(kChave);
    if (operacao == QLatin1String("copia"))
        return GeracaoCopiaSeguranca(pasta, programa.filePath(QStringLiteral("Copias"))).gera(kChave, 1, kQuando);
    if (operacao == QLatin1String("recupera")) {
        const QString copias = programa.filePath(QStringLiteral("Copias"));
        QList<CopiaListada> listadas;
        for (const QString& nome : QDir(copias).entryList(QDir::Files))
            if (const auto c = LeNomeCopia(nome, kChave.anoBase))
                listadas << *c;
        return Recuperacao(pasta).recupera(copias, listadas);
    }
    if (operacao == QLatin1String("importa"))
        return ImportaArquivo(pasta, programa.filePath(QStringLiteral("Zev2008.mdb")), TipoArquivoImportacao::Banco)
            .ok();
    if (operacao.startsWith(QLatin1String("entrega"))) {
        // The minute the earlier delivery in the folder is named by.
        platform::DefineRelogio([] { return kQuando; });
        return GeracaoEntrega({kChave.declarante, QStringLiteral("Nome"), 2008}, pasta,
                              programa.filePath(QStringLiteral("Entrega")))
            .GeraArquivoEnvio();
    }
    return false;
}

int filho(const QString& operacao, const QString& pasta)
{
    // A message the operation shows is answered by its default button.
    RoteiroMensagens mensagens;
    if (!AbreConexao(QDir(pasta).filePath(kBanco)))
        return 2;
    if (!executaOperacao(operacao, pasta))
        return 3;
    // The operation told it was done: from here on a power cut must leave its result.
    if (auto marca = reinterpret_cast<registro::FuncaoMarca>(dlsym(RTLD_DEFAULT, registro::kFuncaoMarca)))
        marca("feito");
    FechaConexao();
    return 0;
}

const QString kRegistroEntregas = QStringLiteral("ZEV2009.entrega");

// Files the program writes for its work only, not under the name the user sees: its temporary place, a file under a
// temporary name, the database's journal, the lock, the record of the deliveries under way.
bool ArquivoDeTrabalho(const QString& relativo)
{
    const QString nome = relativo.section(u'/', -1);
    return relativo.startsWith(QStringLiteral(".Temporarios/")) || NomeDeProvisorio(nome) ||
           nome.endsWith(QStringLiteral("-journal")) || nome == QLatin1String("ZEV2009.lock") ||
           relativo == kRegistroEntregas;
}

QByteArray LeArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What is wrong with the user's files a power cut left (the working database aside); empty when nothing is. Until the
// operation told it was done, a name may also hold a whole file that the operation left elsewhere (a new receipt of a
// delivery that failed, put in place and taken back), and a file may stand under another name of its folder, moved
// aside while its replacement takes its name, but nowhere else; a delivery file stands only beside the receipt that
// describes it.
QString ConfereArquivos(const Estado& estado, const Estado& inicial, const Estado& depois)
{
    QStringList falhas;
    QSet<QString> nomes;
    for (const Estado* e : {&estado, &inicial, &depois})
        for (auto it = e->arquivos.cbegin(); it != e->arquivos.cend(); ++it)
            if (!ArquivoDeTrabalho(it.key()) && it.key() != kBanco)
                nomes.insert(it.key());
    const auto arquivo = [](const Estado& e, const QString& nome) {
        return e.arquivos.contains(nome) ? std::optional(e.arquivos.value(nome)) : std::nullopt;
    };
    const auto pasta = [](const QString& nome) { return nome.section(u'/', 0, -2); };
    // Whether a user's file of the folder holds these bytes in this state, or held them before, but for this name.
    const auto naPasta = [&](const Estado& e, const QString& nome, const QByteArray& conteudo) {
        for (auto it = e.arquivos.cbegin(); it != e.arquivos.cend(); ++it)
            if (it.key() != nome && pasta(it.key()) == pasta(nome) && !ArquivoDeTrabalho(it.key()) &&
                it.value() == conteudo)
                return true;
        return false;
    };
    for (const QString& nome : std::as_const(nomes)) {
        const std::optional<QByteArray> aqui = arquivo(estado, nome);
        const std::optional<QByteArray> antes = arquivo(inicial, nome);
        const std::optional<QByteArray> feito = arquivo(depois, nome);
        const bool afastado =
            !estado.depoisDeFeito && aqui != antes &&
            (aqui ? (!antes && naPasta(inicial, nome, *aqui)) || depois.arquivos.values().contains(*aqui)
                  : naPasta(estado, nome, *antes));
        if (aqui != feito && (estado.depoisDeFeito || aqui != antes) && !afastado)
            falhas << (aqui ? QStringLiteral("%1 holds %2 bytes, neither the file before nor the one made")
                                  .arg(nome)
                                  .arg(aqui->size())
                            : QStringLiteral("%1 is missing").arg(nome));
        if (!aqui || !nome.endsWith(QStringLiteral(".ZEV"), Qt::CaseInsensitive))
            continue;
        const QString recibo = nome.chopped(4) + QStringLiteral(".PRO");
        const auto par = [&](const Estado& e) {
            const std::optional<QByteArray> z = arquivo(e, nome), p = arquivo(e, recibo);
            return z && p ? std::optional(std::pair(*z, *p)) : std::nullopt;
        };
        if (!estado.arquivos.contains(recibo))
            falhas << QStringLiteral("%1 stands without its receipt").arg(nome);
        else if (par(estado) != par(inicial) && par(estado) != par(depois))
            falhas << QStringLiteral("%1 stands beside the receipt of another delivery").arg(nome);
    }
    return falhas.join(QStringLiteral("; "));
}

// What is wrong with the working database a power cut left, as the program starts on it (the program folder holds
// nothing else the start-up reads); empty when nothing is.
QString ConfereBanco(const Estado& estado, const QByteArray& bancoFeito, const QSet<QByteArray>& confirmados)
{
    QTemporaryDir pasta(modeloPastaTemporaria());
    for (const QString& nome : {kBanco, kBanco + QStringLiteral("-journal")}) {
        if (!estado.arquivos.contains(nome))
            continue;
        QFile f(QDir(pasta.path()).filePath(nome));
        if (!f.open(QIODevice::WriteOnly) || f.write(estado.arquivos.value(nome)) != estado.arquivos.value(nome).size())
            qFatal("state not written");
    }
    AmbienteInicializacao ambiente = AmbienteInicializacao::doSistema(pasta.path());
    ambiente.simboloDecimal = QStringLiteral(",");
    ambiente.formatoDataAbreviada = QStringLiteral("dd/MM/yyyy");
    ambiente.hoje = [] { return QDate(2026, 12, 17); };
    if (!Main(ambiente, [] {}))
        return QStringLiteral("the program refused to start");
    QSqlQuery q(Conexao());
    const QString integridade =
        q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next() ? q.value(0).toString() : QString();
    q = QSqlQuery();
    FechaConexao();
    if (integridade != QLatin1String("ok"))
        return QStringLiteral("the database is damaged: ") + integridade;
    const QByteArray banco = Resumo(LeArquivo(QDir(pasta.path()).filePath(kBanco)));
    if (estado.depoisDeFeito && banco != bancoFeito)
        return QStringLiteral("the database lost what the program told was done");
    if (!confirmados.contains(banco))
        return QStringLiteral("the database holds what no commit left");
    return {};
}

// ---- The start after a power cut that stopped a delivery ----

// The folders a delivery writes: the chosen one, and the keeping folder where it keeps its files when they cannot
// reach it.
const QStringList kPastasEntrega{QStringLiteral("Entrega"), QStringLiteral("Copia de Seguranca")};

QMap<QString, QByteArray> NaPasta(const Estado& estado, const QString& pasta)
{
    QMap<QString, QByteArray> arquivos;
    for (auto it = estado.arquivos.cbegin(); it != estado.arquivos.cend(); ++it)
        if (it.key().startsWith(pasta + u'/'))
            arquivos.insert(it.key().mid(pasta.size() + 1), it.value());
    return arquivos;
}

QMap<QString, QByteArray> NoDisco(const QString& pasta)
{
    QMap<QString, QByteArray> arquivos;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        arquivos.insert(caminho.mid(pasta.size() + 1), LeArquivo(caminho));
    }
    return arquivos;
}

// The record of the deliveries with the identities of the files it names (their numbers and the moments they were made)
// made those of the files rebuilt in their stead: a power cut leaves each file its own, and a rebuilt file has another.
QByteArray ComIdentidadesRefeitas(const QByteArray& registro,
                                  const QHash<quint64, platform::IdentidadeArquivo>& refeitos)
{
    QJsonObject raiz = QJsonDocument::fromJson(registro).object();
    QJsonArray entregas = raiz.value(QStringLiteral("entregas")).toArray();
    for (qsizetype i = 0; i < entregas.size(); ++i) {
        QJsonObject entrega = entregas[i].toObject();
        for (auto it = entrega.begin(); it != entrega.end(); ++it) {
            QJsonObject arquivo = it->toObject();
            const quint64 numero = arquivo.value(QStringLiteral("inode")).toString().toULongLong();
            if (!refeitos.contains(numero))
                continue;
            arquivo.insert(QStringLiteral("inode"), QString::number(refeitos.value(numero).numero));
            arquivo.insert(QStringLiteral("nascimento"), QString::number(refeitos.value(numero).nascimento));
            *it = arquivo;
        }
        entregas.replace(i, entrega);
    }
    raiz.insert(QStringLiteral("entregas"), entregas);
    return QJsonDocument(raiz).toJson();
}

// The state's delivery folders and record laid out in the program folder, in place of what stands there.
void Materializa(const QString& raiz, const Estado& estado)
{
    const QDir programa(raiz);
    QHash<quint64, platform::IdentidadeArquivo> refeitos;
    for (const QString& pasta : kPastasEntrega) {
        QDir(programa.filePath(pasta)).removeRecursively();
        for (auto it = estado.arquivos.cbegin(); it != estado.arquivos.cend(); ++it)
            if (it.key().startsWith(pasta + u'/')) {
                QDir().mkpath(QFileInfo(programa.filePath(it.key())).absolutePath());
                QFile f(programa.filePath(it.key()));
                if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size())
                    qFatal("state not written");
                f.close();
                const std::optional<platform::IdentidadeArquivo> refeito = platform::IdentidadeDe(f.fileName());
                if (!refeito)
                    qFatal("state not written");
                refeitos.insert(estado.inodes.value(it.key()), *refeito);
            }
        if (estado.pastas.contains(pasta))
            programa.mkpath(pasta);
    }
    QFile::remove(programa.filePath(kRegistroEntregas));
    if (estado.arquivos.contains(kRegistroEntregas)) {
        QFile f(programa.filePath(kRegistroEntregas));
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(ComIdentidadesRefeitas(estado.arquivos.value(kRegistroEntregas), refeitos)) < 0)
            qFatal("state not written");
    }
}

struct ContagemRetomada {
    int registradas = 0; // states whose record named a delivery
    int pendentes = 0;   // states whose record stayed while the chosen folder was out of reach
};

// What is wrong with what the start makes of a state a power cut left while a delivery worked; empty when nothing
// is. Each delivery folder then holds what it held before or what the delivery made, nothing of it aside or
// half-written, and the start names, in its message, the folder of each delivery the record held. A chosen folder out
// of reach (a drive taken out) keeps its record, the start saying so, and is set right once it is back.

QString ConfereRetomada(const QString& raiz, const Estado& estado, const Estado& inicial, const Estado& depois,
                        ContagemRetomada& contagem)
{
    QStringList falhas;
    const QDir programa(raiz);
    const QString escolhida = programa.filePath(QStringLiteral("Entrega"));
    const bool registrada = estado.arquivos.contains(kRegistroEntregas);
    contagem.registradas += registrada;
    const auto confere = [&](const QString& quando, const Retomada& retomada, bool nomeada) {
        for (const QString& pasta : kPastasEntrega) {
            const QMap<QString, QByteArray> agora = NoDisco(programa.filePath(pasta));
            if (agora != NaPasta(depois, pasta) && (estado.depoisDeFeito || agora != NaPasta(inicial, pasta)))
                falhas << QStringLiteral("%1, %2 holds %3").arg(quando, pasta, QStringList(agora.keys()).join(u','));
        }
        if (QFileInfo::exists(programa.filePath(kRegistroEntregas)))
            falhas << quando + QStringLiteral(", the record stays");
        const bool nomeia = std::any_of(kPastasEntrega.cbegin(), kPastasEntrega.cend(), [&](const QString& pasta) {
            return retomada.mensagem.contains(
                QStringLiteral("A gravação do ZEV na pasta %1 foi interrompida").arg(programa.filePath(pasta)));
        });
        if (nomeada != nomeia || retomada.pendente)
            falhas << quando + QStringLiteral(", the start told: ") + retomada.mensagem;
    };
    Materializa(raiz, estado);
    confere(QStringLiteral("started again"), RetomaEntregas(raiz), registrada);

    // The chosen folder's drive taken out: its volume no longer mounted, the folder no longer at its path.
    Materializa(raiz, estado);
    if (registrada)
        RetiraUnidadeNoRegistro(programa.filePath(kRegistroEntregas), escolhida);
    const QString fora = escolhida + QStringLiteral("-fora");
    if (!QDir().rename(escolhida, fora))
        qFatal("folder not moved");
    const Retomada semPasta = RetomaEntregas(raiz);
    const bool ficou = QFileInfo::exists(programa.filePath(kRegistroEntregas));
    contagem.pendentes += ficou;
    const QString inacessivel = QStringLiteral("A gravação do ZEV na pasta %1 foi interrompida, e a pasta não pode ser "
                                               "acessada agora (a unidade foi retirada ou não permite gravação).")
                                    .arg(escolhida);
    if (ficou != (semPasta.pendente && semPasta.mensagem.contains(inacessivel)))
        falhas << QStringLiteral("the chosen folder out of reach, the start told: ") + semPasta.mensagem;
    if (NoDisco(fora) != NaPasta(estado, QStringLiteral("Entrega")))
        falhas << QStringLiteral("the chosen folder out of reach was changed");
    QDir(escolhida).removeRecursively();
    if (!QDir().rename(fora, escolhida))
        qFatal("folder not moved back");
    confere(QStringLiteral("started again with the chosen folder back"), RetomaEntregas(raiz), ficou);
    return falhas.join(QStringLiteral("; "));
}

} // namespace

class TstCorteDeEnergia : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void operacoes_data();
    void operacoes();
};

void TstCorteDeEnergia::operacoes_data()
{
    QTest::addColumn<QString>("operacao");
    QTest::newRow("uma gravação") << QStringLiteral("grava");
    QTest::newRow("a exclusão de um relatório") << QStringLiteral("exclui");
    QTest::newRow("uma cópia de segurança") << QStringLiteral("copia");
    QTest::newRow("a recuperação de uma cópia") << QStringLiteral("recupera");
    QTest::newRow("uma importação") << QStringLiteral("importa");
    QTest::newRow("uma entrega") << QStringLiteral("entrega");
    QTest::newRow("uma entrega sobre a anterior de mesmo nome") << QStringLiteral("entrega sobre anterior");
    QTest::newRow("uma entrega cujo arquivo não toma o seu nome") << QStringLiteral("entrega com erro");
    QTest::newRow("uma entrega sobre a do mesmo relatório no mesmo minuto") << QStringLiteral("entrega sobre a mesma");
}

void TstCorteDeEnergia::operacoes()
{
    QFETCH(QString, operacao);
    ProgramaTeste programa;
    const QDir pasta(programa.pasta());
    if (operacao == QLatin1String("importa")) {
        ArquivoAnterior(programa, [] {
            RelatorioTeste({kChave.declarante, QStringLiteral("2007")}).completo(kPessoas);
        });
    } else if (operacao == QLatin1String("exclui")) {
        // A report of some thousand rows in every table that carries the report key.
        ProgramaTeste::executa(QStringLiteral("PRAGMA foreign_keys = OFF"));
        QSqlError erro;
        QVERIFY(bench::GeraRelatorio({kChave.declarante, kChave.anoBase, 1, bench::kReplicasGrande / 100}, &erro));
        ProgramaTeste::executa(QStringLiteral("PRAGMA foreign_keys = ON"));
    } else {
        RelatorioTeste(kChave).completo(kPessoas);
    }
    if (operacao == QLatin1String("recupera")) {
        GeracaoCopiaSeguranca geracao(programa.pasta(), pasta.filePath(QStringLiteral("Copias")));
        QVERIFY(pasta.mkpath(QStringLiteral("Copias")));
        QVERIFY2(geracao.gera(kChave, 1, kQuando), qPrintable(geracao.mensagem()));
        ProgramaTeste::executa(QStringLiteral("UPDATE tb_Minerador SET Nome = 'Mudado'"));
    }
    QVERIFY(pasta.mkpath(QStringLiteral("Copias")) && pasta.mkpath(QStringLiteral("Entrega")));
    // The chosen folder holds the delivery of the same minute made before the declarant's name was corrected.
    const QString stem = QStringLiteral("Entrega/") + NomeArquivoEntrega(kChave.declarante, kQuando);
    const bool erroGravacao = operacao == QLatin1String("entrega com erro");
    if (erroGravacao || operacao == QLatin1String("entrega sobre anterior"))
        for (const char* extensao : {".ZEV", ".PRO"}) {
            QFile anterior(pasta.filePath(stem + QLatin1String(extensao)));
            QVERIFY(anterior.open(QIODevice::WriteOnly) && anterior.write("da entrega anterior ") > 0 &&
                    anterior.write(extensao) > 0);
        }
    // The same report delivered a moment before in that minute, its name corrected since: the receipt is the same.
    if (operacao == QLatin1String("entrega sobre a mesma")) {
        platform::DefineRelogio([] { return kQuando; });
        QVERIFY(GeracaoEntrega({kChave.declarante, QStringLiteral("Nome"), 2008}, programa.pasta(),
                               pasta.filePath(QStringLiteral("Entrega")))
                    .GeraArquivoEnvio());
        platform::DefineRelogio({});
        ProgramaTeste::executa(QStringLiteral("UPDATE tb_Minerador SET Nome = 'Corrigido'"));
    }
    FechaConexao();

    const QString raiz = QFileInfo(programa.pasta()).canonicalFilePath();
    Reconstrucao reconstrucao(raiz);
    QTemporaryDir fora(modeloPastaTemporaria());
    const QString registro = QDir(fora.path()).filePath(QStringLiteral("registro"));
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZEV_REGISTRO_GRAVACOES));
    ambiente.insert(QLatin1String(kVariavelRaiz), raiz);
    ambiente.insert(QLatin1String(kVariavelArquivo), registro);
    // The new delivery file cannot take its name, as on a medium that fails.
    if (erroGravacao)
        ambiente.insert(QLatin1String(kVariavelRecusa), QDir(raiz).filePath(stem + QStringLiteral(".ZEV")));
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), fora.path());
    ambiente.insert(QStringLiteral("ASAN_OPTIONS"),
                    ambiente.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    processo.setProcessEnvironment(ambiente);
    processo.setProcessChannelMode(QProcess::ForwardedChannels);
    processo.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--operacao"), operacao, raiz});
    QVERIFY(processo.waitForFinished(60000));
    QCOMPARE(processo.exitCode(), erroGravacao ? 3 : 0);

    // First to its end: the files as the operation left them, and the versions of the database it committed.
    const QList<Registro> registros = LeRegistro(LeArquivo(registro));
    Reconstrucao ateOFim = reconstrucao;
    QString erro;
    QVERIFY2(ateOFim.percorre(registros, &erro), qPrintable(erro));
    const Estado depois = ateOFim.fim();
    // The log holds every write: the rebuilt end is the folder as the operation left it.
    QStringList noDisco, reconstruidos;
    QDirIterator it(raiz, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        noDisco << caminho.mid(raiz.size() + 1) + u' ' + QString::fromLatin1(Resumo(LeArquivo(caminho)).toHex());
    }
    for (auto f = depois.arquivos.cbegin(); f != depois.arquivos.cend(); ++f)
        reconstruidos << f.key() + u' ' + QString::fromLatin1(Resumo(f.value()).toHex());
    noDisco.sort();
    reconstruidos.sort();
    QCOMPARE(reconstruidos, noDisco);
    const Estado inicial = reconstrucao.inicial();
    // The chosen folder ends with the new delivery alone, or as it was when the delivery failed.
    if (operacao.startsWith(QLatin1String("entrega"))) {
        const auto escolhida = [](const Estado& e) {
            QMap<QString, QByteArray> arquivos;
            for (auto f = e.arquivos.cbegin(); f != e.arquivos.cend(); ++f)
                if (f.key().startsWith(QLatin1String("Entrega/")))
                    arquivos.insert(f.key(), f.value());
            return arquivos;
        };
        if (erroGravacao)
            QCOMPARE(escolhida(depois), escolhida(inicial));
        else
            QCOMPARE(escolhida(depois).keys(),
                     (QStringList{stem + QStringLiteral(".PRO"), stem + QStringLiteral(".ZEV")}));
    }

    // Then each state a power cut leaves. States that differ in other files only share the start-up on their
    // database.
    QHash<QByteArray, QString> porBanco;
    ContagemRetomada retomadas;
    const QByteArray bancoFeito = Resumo(depois.arquivos.value(kBanco));
    QStringList falhas;
    reconstrucao.visita([&](const Estado& estado) {
        const QByteArray chave = Resumo(estado.arquivos.value(kBanco)) +
                                 Resumo(estado.arquivos.value(kBanco + QStringLiteral("-journal"))) +
                                 (estado.depoisDeFeito ? "1" : "0");
        if (!porBanco.contains(chave))
            porBanco.insert(chave, ConfereBanco(estado, bancoFeito, ateOFim.bancosConfirmados()));
        QStringList falha{ConfereArquivos(estado, inicial, depois), porBanco.value(chave)};
        if (operacao.startsWith(QLatin1String("entrega")))
            falha << ConfereRetomada(raiz, estado, inicial, depois, retomadas);
        falha.removeAll(QString());
        if (!falha.isEmpty())
            falhas << estado.descricao + QStringLiteral(": ") + falha.join(QStringLiteral("; "));
    });
    QVERIFY2(reconstrucao.percorre(registros, &erro), qPrintable(erro));
    qInfo("%s: %d states (%d of the working database) of %d power cuts, %d versions of the database committed",
          qPrintable(operacao), reconstrucao.estados(), int(porBanco.size()), reconstrucao.candidatos(),
          int(ateOFim.bancosConfirmados().size()));
    if (operacao.startsWith(QLatin1String("entrega")))
        qInfo("%d states with the delivery recorded, %d of them kept for a chosen folder out of reach",
              retomadas.registradas, retomadas.pendentes);
    QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("%1 states are wrong, among them:\n").arg(falhas.size()) +
                                          falhas.mid(0, 12).join(u'\n')));
}

int main(int argc, char** argv)
{
    QApplication aplicacao(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--operacao") == 0)
        return filho(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TstCorteDeEnergia teste;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_cortedeenergia.moc"
