// A mounted volume that does not answer (tests/support/UnidadeMuda.h): the windows that pick a folder open all the
// same and list it as not answering; choosing it, or its folder in the folder list, keeps what was chosen and says
// so; a delivery onto it is refused; and a program that asked it can end, the next start finding the lock free. A
// process that asks such a volume waits for good, so each case runs in a child process of the test's, which enters
// the volume's mount namespace and measures itself; one that has not ended after a time limit is given up and fails.
#include "ArquivosTeste.h"
#include "ProcessoMedido.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "RoteiroDialogos.h"
#include "TecladoTeste.h"
#include "UnidadeMuda.h"
#include "controls/GradeFlex.h"
#include "controls/ListaPastas.h"
#include "core/BancoDados.h"
#include "core/Inicializacao.h"
#include "core/frmApresentacao1.h"
#include "platform/Arquivos.h"
#include "platform/InstanciaUnica.h"
#include "reportfiles/CopiaSeguranca.h"
#include "reportfiles/EntregaZev.h"
#include "reportfiles/ImportacaoZev.h"
#include "reportfiles/RecuperacaoCopia.h"
#include "reportfiles/frmAbrir2.h"
#include "reportfiles/frmClienteEnvioZev.h"
#include "reportfiles/frmCriticasPendencias.h"
#include "reportfiles/frmImportarZEV.h"
#include "reportfiles/frmRecupera.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// Long enough for a window on a machine under load, far short of a hang.
constexpr int kLimiteFilho = 20;
constexpr double kEspera = 2.0;

const ChaveRelatorio kChave{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};

using Fabrica = std::function<QDialog*(const QString& pastaPrograma)>;

// What a child tells, one "name=value" a line, and reads back.
QString linha(const QString& nome, QString valor)
{
    return nome + u'=' + valor.replace(u'\n', QStringLiteral("\\n"));
}

QString valor(const QStringList& linhas, const QString& nome)
{
    for (const QString& l : linhas)
        if (l.startsWith(nome + u'='))
            return l.mid(nome.size() + 1).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return QStringLiteral("<%1 not told>").arg(nome);
}

QByteArray le(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

QString segundos(const QElapsedTimer& relogio)
{
    return QString::number(double(relogio.nsecsElapsed()) / 1e9, 'f', 3);
}

// The start-up on a program folder, on a machine whose regional settings suit the program.
AmbienteInicializacao ambienteDe(const QString& pastaPrograma)
{
    AmbienteInicializacao ambiente = AmbienteInicializacao::doSistema(pastaPrograma);
    ambiente.simboloDecimal = QStringLiteral(",");
    ambiente.formatoDataAbreviada = QStringLiteral("dd/MM/yyyy");
    ambiente.hoje = [] { return QDate(2026, 12, 17); };
    return ambiente;
}

// The drives a volume list of this machine offers, as the volumes themselves tell.
QStringList unidadesDaMaquina()
{
    QStringList raizes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !raizes.contains(volume.rootPath()))
            raizes << volume.rootPath();
    return raizes;
}

} // namespace

Q_DECLARE_METATYPE(Fabrica)

class TstUnidadeMuda : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void janelas_data();
    void janelas();
    void entrega_data();
    void entrega();
    void ligacaoParaAUnidade();
    void nomeComEspacos();
    void inicio_data();
    void inicio();
    void copiaAoLadoDeLigacoes();
    void pastaAtualNaUnidade();
    void pastaDeCopiasLigada_data();
    void pastaDeCopiasLigada();
    void bancoNaUnidade();
    void arquivoEscolhidoLevaAUnidade_data();
    void arquivoEscolhidoLevaAUnidade();

private:
    // Runs the case in a child process that sees the volume and opens the working database anew; what it told, logged.
    QStringList noFilho(const UnidadeMuda& unidade, const std::function<QStringList()>& caso, bool* terminou);

    std::unique_ptr<QTemporaryDir> m_pasta;
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstUnidadeMuda::initTestCase()
{
    const QTemporaryDir prova;
    const UnidadeMuda unidade(prova.filePath(QStringLiteral("muda")));
    if (!unidade.montada()) {
        std::fprintf(stderr, "No volume that does not answer can be set up here (%s): the test is skipped.\n",
                     qPrintable(unidade.motivo()));
        std::exit(77);
    }
}

void TstUnidadeMuda::init()
{
    m_pasta = std::make_unique<QTemporaryDir>();
    m_programa = std::make_unique<ProgramaTeste>();
    RelatorioTeste(kChave).linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Mina")}});
}

void TstUnidadeMuda::cleanup()
{
    m_programa.reset();
    m_pasta.reset();
}

QStringList TstUnidadeMuda::noFilho(const UnidadeMuda& unidade, const std::function<QStringList()>& caso,
                                    bool* terminou)
{
    const QString banco = Conexao().databaseName();
    FechaConexao();
    const Medida medida = EmProcessoProprio(
        [&]() -> QByteArray {
            if (!unidade.entra())
                return "erro=the child cannot enter the volume's namespace";
            if (!AbreConexao(banco))
                return "erro=the database cannot be opened";
            return caso().join(u'\n').toUtf8();
        },
        kLimiteFilho);
    if (!AbreConexao(banco))
        qFatal("database not reopened");
    *terminou = medida.terminou;
    QStringList linhas = QString::fromUtf8(medida.saida).split(u'\n');
    linhas << QStringLiteral("total=%1").arg(medida.segundos, 0, 'f', 3);
    qInfo("%s", qPrintable(linhas.join(QStringLiteral("; "))));
    return linhas;
}

void TstUnidadeMuda::janelas_data()
{
    QTest::addColumn<Fabrica>("fabrica");
    QTest::newRow("delivery") << Fabrica([](const QString& p) { return new frmClienteEnvioZev(p); });
    QTest::newRow("restore") << Fabrica([](const QString& p) { return new frmRecupera(p); });
    QTest::newRow("backup") << Fabrica([](const QString& p) { return new frmAbrir2(p); });
    QTest::newRow("import") << Fabrica([](const QString& p) { return new frmImportarZEV(p); });
}

// The window opens, listing the volume as not answering among the machine's own; choosing it keeps the drive chosen
// before; the folder list opens on the folder that holds it, and a click on it keeps that folder. Each within the
// wait, and the program that did all this ends and leaves the lock for the next start.
void TstUnidadeMuda::janelas()
{
    QFETCH(Fabrica, fabrica);
    const QString rede = m_pasta->filePath(QStringLiteral("rede"));
    const QString morta = rede + QStringLiteral("/morta");
    const UnidadeMuda unidade(morta);
    QVERIFY2(unidade.montada(), qPrintable(unidade.motivo()));
    const QString pasta = m_programa->pasta();
    RoteiroMensagens& mensagens = m_programa->mensagens();
    const QString trava = InstanciaUnica::caminhoPadrao(pasta);

    bool terminou = false;
    const QStringList linhas = noFilho(
        unidade,
        [&] {
            InstanciaUnica instancia(trava);
            if (instancia.adquirir() != InstanciaUnica::Resultado::Adquirida)
                return QStringList{QStringLiteral("erro=the lock was not taken")};
            QStringList saida;
            QElapsedTimer relogio;
            relogio.start();
            const std::unique_ptr<QDialog> janela(fabrica(pasta));
            janela->show();
            auto* unidades = janela->findChild<ListaUnidades*>();
            auto* pastas = janela->findChild<ListaPastas*>();
            saida << QStringLiteral("abre=") + segundos(relogio);
            QStringList itens;
            for (int i = 0; i < unidades->count(); ++i)
                itens << unidades->itemText(i);
            saida << QStringLiteral("itens=") + itens.join(u'|');
            saida << QStringLiteral("antes=") + unidades->drive();
            mensagens.limpa();
            relogio.restart();
            unidades->setCurrentIndex(unidades->findText(morta + QStringLiteral(" (não responde)")));
            saida << QStringLiteral("escolha=") + segundos(relogio);
            saida << QStringLiteral("depois=") + unidades->drive();
            for (const MessageRequest& m : mensagens.mostradas())
                saida << linha(QStringLiteral("aviso escolha"), m.text);
            mensagens.limpa();
            relogio.restart();
            const bool abriu = pastas->setPath(rede);
            saida << QStringLiteral("arvore=") + segundos(relogio);
            QStringList listadas;
            for (int i = 0; i < pastas->count(); ++i)
                listadas << pastas->item(i)->data(Qt::UserRole).toString();
            saida << QStringLiteral("pastas=%1 %2").arg(abriu).arg(listadas.last());
            relogio.restart();
            ClicaPasta(pastas, morta);
            saida << QStringLiteral("clique=") + segundos(relogio);
            saida << QStringLiteral("atual=") + pastas->path();
            for (const MessageRequest& m : mensagens.mostradas())
                saida << linha(QStringLiteral("aviso clique"), m.text);
            return saida;
        },
        &terminou);
    // The program ended, or was killed: the next start takes the lock.
    InstanciaUnica proxima(trava);
    QCOMPARE(proxima.adquirir(), InstanciaUnica::Resultado::Adquirida);
    QVERIFY2(terminou, "the window hung on the volume");
    QVERIFY2(valor(linhas, QStringLiteral("erro")).startsWith(u'<'), qPrintable(linhas.join(u'\n')));
    for (const QString& passo :
         {QStringLiteral("abre"), QStringLiteral("escolha"), QStringLiteral("arvore"), QStringLiteral("clique")})
        QVERIFY2(valor(linhas, passo).toDouble() < kEspera, qPrintable(passo + u'=' + valor(linhas, passo)));

    // The machine's drives (the order of the mount table's copy in the namespace may not be the machine's), the program
    // folder's own, and the volume.
    QStringList itens = valor(linhas, QStringLiteral("itens")).split(u'|');
    QVERIFY2(itens.removeAll(morta + QStringLiteral(" (não responde)")) == 1, qPrintable(itens.join(u'|')));
    QStringList esperados = unidadesDaMaquina();
    if (const QString propria = QStorageInfo(pasta).rootPath(); !esperados.contains(propria))
        esperados << propria;
    itens.sort();
    esperados.sort();
    QCOMPARE(itens, esperados);

    const QString aviso = QStringLiteral("A unidade %1 não responde.").arg(morta);
    QCOMPARE(valor(linhas, QStringLiteral("depois")), valor(linhas, QStringLiteral("antes")));
    QCOMPARE(valor(linhas, QStringLiteral("aviso escolha")), aviso);
    QCOMPARE(valor(linhas, QStringLiteral("pastas")), QStringLiteral("1 ") + morta);
    QCOMPARE(valor(linhas, QStringLiteral("atual")), rede);
    QCOMPARE(valor(linhas, QStringLiteral("aviso clique")), aviso);
}

void TstUnidadeMuda::entrega_data()
{
    QTest::addColumn<bool>("pelaTela");
    QTest::newRow("the screen's Gravar, the folder's volume silent since it was chosen") << true;
    QTest::newRow("the delivery onto a volume that never answered") << false;
}

// The delivery is refused, and nothing else is done first.
void TstUnidadeMuda::entrega()
{
    QFETCH(bool, pelaTela);
    const QString rede = m_pasta->filePath(QStringLiteral("rede"));
    const QString destino = rede + QStringLiteral("/destino");
    UnidadeMuda unidade(destino, pelaTela);
    QVERIFY2(unidade.montada(), qPrintable(unidade.motivo()));
    const QString pasta = m_programa->pasta();
    RoteiroMensagens& mensagens = m_programa->mensagens();

    bool terminou = false;
    const QStringList linhas = noFilho(
        unidade,
        [&] {
            QStringList saida;
            QElapsedTimer relogio;
            if (pelaTela) {
                frmClienteEnvioZev tela(pasta);
                tela.show();
                tela.DgSelecao()->setLinhaAtual(1);
                tela.DgSelecao_Click();
                tela.DirZev()->setPath(rede);
                ClicaPasta(tela.DirZev(), destino);
                saida << QStringLiteral("pasta=") + tela.DirZev()->path();
                unidade.cala();
                mensagens.limpa();
                // Were the checks run first, the user would leave them.
                RoteiroDialogos roteiro;
                roteiro.quando<frmCriticasPendencias>([](frmCriticasPendencias* c) { return !c->executando(); },
                                                      [](frmCriticasPendencias* c) { c->close(); },
                                                      QStringLiteral("check screen"));
                relogio.start();
                QTest::mouseClick(tela.ComdGravar(), Qt::LeftButton);
                for (const MessageRequest& m : mensagens.mostradas())
                    saida << linha(QStringLiteral("aviso"), m.text);
            } else {
                relogio.start();
                GeracaoEntrega geracao({kChave.declarante, QStringLiteral("Mina"), kChave.anoBase.toInt()}, pasta,
                                       destino);
                const bool gerou = geracao.GeraArquivoEnvio();
                saida << QStringLiteral("pasta=") + destino;
                saida << linha(QStringLiteral("aviso"), gerou ? QStringLiteral("gerou") : geracao.falha()->mensagem);
            }
            saida << QStringLiteral("recusa=") + segundos(relogio);
            return saida;
        },
        &terminou);
    QVERIFY2(terminou, "the delivery hung on the volume");
    QCOMPARE(valor(linhas, QStringLiteral("pasta")), destino);
    QVERIFY2(valor(linhas, QStringLiteral("recusa")).toDouble() < kEspera,
             qPrintable(valor(linhas, QStringLiteral("recusa"))));
    const QString aviso = QStringLiteral("A unidade %1 não responde.").arg(destino);
    QCOMPARE(valor(linhas, QStringLiteral("aviso")),
             pelaTela ? aviso
                      : QStringLiteral("Não foi possível gravar os arquivos do ZEV na pasta escolhida.\n") + aviso);
    QCOMPARE(linhas.filter(QStringLiteral("aviso=")).size(), 1);
}

// A folder holding a link to the volume opens, each time, with its other folders; the link, which leads to no answer,
// is left out.
void TstUnidadeMuda::ligacaoParaAUnidade()
{
    const QString morta = m_pasta->filePath(QStringLiteral("rede/morta"));
    const QString casa = m_pasta->filePath(QStringLiteral("casa"));
    QVERIFY(QDir().mkpath(casa + QStringLiteral("/docs")));
    QVERIFY(QFile::link(morta, casa + QStringLiteral("/rede")));
    const UnidadeMuda unidade(morta);
    QVERIFY2(unidade.montada(), qPrintable(unidade.motivo()));

    bool terminou = false;
    const QStringList linhas = noFilho(
        unidade,
        [&] {
            QStringList saida;
            ListaPastas pastas;
            for (const QString& vez : {QStringLiteral("1"), QStringLiteral("2")}) {
                QElapsedTimer relogio;
                relogio.start();
                const bool abriu = pastas.setPath(vez == u'1' ? casa : m_pasta->path()) && pastas.setPath(casa);
                saida << QStringLiteral("abre%1=").arg(vez) + segundos(relogio);
                QStringList listadas;
                for (int i = 0; i < pastas.count(); ++i)
                    listadas << QFileInfo(pastas.item(i)->data(Qt::UserRole).toString()).fileName();
                saida << QStringLiteral("pastas%1=%2 %3").arg(vez).arg(abriu).arg(listadas.last());
            }
            return saida;
        },
        &terminou);
    QVERIFY2(terminou, "the folder list hung on the link");
    for (const QString& vez : {QStringLiteral("1"), QStringLiteral("2")}) {
        QVERIFY2(valor(linhas, QStringLiteral("abre") + vez).toDouble() < kEspera,
                 qPrintable(valor(linhas, QStringLiteral("abre") + vez)));
        QCOMPARE(valor(linhas, QStringLiteral("pastas") + vez), QStringLiteral("1 docs"));
    }
}

// The mount table writes a space, a tab and a backslash of a folder's name in a code of their own: the drive list
// gives the name as it is.
void TstUnidadeMuda::nomeComEspacos()
{
    const QString ponto = m_pasta->filePath(QStringLiteral("rede/Meus documentos\tcom\\barra"));
    const UnidadeMuda unidade(ponto, true);
    QVERIFY2(unidade.montada(), qPrintable(unidade.motivo()));
    bool terminou = false;
    const QStringList linhas = noFilho(
        unidade,
        [&] {
            ListaUnidades unidades;
            return QStringList{QStringLiteral("achada=%1").arg(unidades.findText(ponto))};
        },
        &terminou);
    QVERIFY(terminou);
    QVERIFY2(valor(linhas, QStringLiteral("achada")).toInt() >= 0, qPrintable(linhas.join(u'\n')));
}

void TstUnidadeMuda::inicio_data()
{
    QTest::addColumn<bool>("entrega");     // a cut delivery's record names a folder on the volume
    QTest::addColumn<bool>("provisorios"); // the record of temporaries names a file on it
    QTest::addColumn<bool>("aqui");        // the delivery's folder is on this machine, an earlier file aside a link
    QTest::newRow("a cut delivery into a folder on the volume") << true << false << false;
    QTest::newRow("a temporary left on the volume") << false << true << false;
    QTest::newRow("both") << true << true << false;
    QTest::newRow("a cut delivery here, an earlier file of its folder a link to the volume") << true << false << true;
}

// A delivery cut, or a file being written, on a volume that has stopped answering since: the program starts all the
// same, within the wait, and says what it does with the delivery; each record is kept as it stands for a later start,
// and the program ends and starts again, once more within the wait; a delivery into another folder is made, and says
// the same of the cut one. The same when the folder is on this machine and a file of the delivery there leads to the
// volume.
void TstUnidadeMuda::inicio()
{
    QFETCH(bool, entrega);
    QFETCH(bool, provisorios);
    QFETCH(bool, aqui);
    const QString morta = m_pasta->filePath(QStringLiteral("rede/morta"));
    const UnidadeMuda unidade(morta);
    QVERIFY2(unidade.montada(), qPrintable(unidade.motivo()));
    const QString pasta = m_programa->pasta();
    const QString destino = aqui ? m_pasta->filePath(QStringLiteral("envio")) : morta + QStringLiteral("/envio");
    const QString stem = QStringLiteral("11222333000181050320091407");
    if (aqui) {
        QVERIFY(QDir().mkpath(destino));
        QVERIFY(QFile::link(morta + QStringLiteral("/entrega"),
                            QDir(destino).filePath(stem + QStringLiteral(".ZEV.~anterior"))));
    }
    const QString registroEntregas = m_programa->arquivo(QStringLiteral("ZEV2009.entrega"));
    const QString registroProvisorios = m_programa->arquivo(QStringLiteral("ZEV2009.provisorios"));
    if (entrega) {
        const auto arquivo = [](const QString& nome, const QByteArray& bytes) {
            return QJsonObject{
                {QStringLiteral("nome"), nome},
                {QStringLiteral("tamanho"), bytes.size()},
                {QStringLiteral("resumo"),
                 QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())}};
        };
        const QJsonObject cortada{
            {QStringLiteral("pasta"), destino},
            {QStringLiteral("entrega"), stem + QStringLiteral(".ZEV")},
            {QStringLiteral("recibo"), stem + QStringLiteral(".PRO")},
            {QStringLiteral("novaEntrega"), arquivo(stem + QStringLiteral(".ZEV.~Ab12Cd"), "nova entrega")},
            {QStringLiteral("novoRecibo"), arquivo(stem + QStringLiteral(".PRO.~Ef34Gh"), "novo recibo")},
            {QStringLiteral("entregaAnterior"), arquivo(stem + QStringLiteral(".ZEV.~anterior"), "entrega anterior")}};
        EscreveArquivo(registroEntregas, QJsonDocument(QJsonObject{{QStringLiteral("versao"), 1},
                                                                   {QStringLiteral("entregas"), QJsonArray{cortada}}})
                                             .toJson());
    }
    if (provisorios)
        EscreveArquivo(registroProvisorios,
                       "+ 0:4242 17 0 " + QFile::encodeName(morta).toPercentEncoding("/") + "/Copia.bak.~Xy56Zw\n");
    const QByteArray entregasAntes = le(registroEntregas);
    const QByteArray provisoriosAntes = le(registroProvisorios);
    const QString trava = InstanciaUnica::caminhoPadrao(pasta);
    RoteiroMensagens& mensagens = m_programa->mensagens();

    const QString dito =
        QStringLiteral("A gravação do ZEV na pasta %1 foi interrompida, e a pasta não pode ser acessada "
                       "agora. A unidade %2 não responde. Os arquivos dela serão acertados na próxima "
                       "vez em que o programa for iniciado ou em que um ZEV for gravado para envio, "
                       "com a pasta acessível.")
            .arg(destino, morta);
    const QString local = m_pasta->filePath(QStringLiteral("local"));
    QVERIFY(QDir().mkpath(local));
    // Started twice, then a delivery made into a folder of this machine.
    for (const QString& vez :
         {QStringLiteral("first start"), QStringLiteral("second start"), QStringLiteral("delivery elsewhere")}) {
        const bool entregaLocal = vez.startsWith(u'd');
        bool terminou = false;
        const QStringList linhas = noFilho(
            unidade,
            [&] {
                QElapsedTimer relogio;
                relogio.start();
                if (entregaLocal) {
                    GeracaoEntrega geracao({kChave.declarante, QStringLiteral("Mina"), kChave.anoBase.toInt()}, pasta,
                                           local);
                    const bool gerou = geracao.GeraArquivoEnvio();
                    return QStringList{QStringLiteral("seguiu=%1").arg(gerou),
                                       linha(QStringLiteral("aviso"), geracao.retomada().mensagem)};
                }
                FechaConexao();
                mensagens.limpa();
                const AmbienteInicializacao ambiente = ambienteDe(pasta);
                QString apresentou = QStringLiteral("never");
                const bool seguiu = Main(ambiente, [&] { apresentou = segundos(relogio); });
                QStringList saida{QStringLiteral("seguiu=%1").arg(seguiu), QStringLiteral("janela=") + apresentou};
                for (const MessageRequest& m : mensagens.mostradas())
                    saida << linha(QStringLiteral("aviso"), m.title + u'|' + QString::number(m.icon()) + u'|' + m.text);
                return saida;
            },
            &terminou);
        QVERIFY2(terminou, qPrintable(QStringLiteral("the %1 hung on the volume").arg(vez)));
        QCOMPARE(valor(linhas, QStringLiteral("seguiu")), QStringLiteral("1"));
        QStringList avisos;
        if (entregaLocal) {
            avisos << (entrega ? dito : QString());
            QVERIFY(QDir(local).entryList(QDir::Files).size() == 2);
        } else {
            QVERIFY2(valor(linhas, QStringLiteral("janela")).toDouble() < kEspera,
                     qPrintable(valor(linhas, QStringLiteral("janela"))));
            if (entrega)
                avisos << QStringLiteral("Gravar ZEV para Envio|48|") + dito;
        }
        QCOMPARE(linhas.filter(QRegularExpression(QStringLiteral("^aviso=")))
                     .replaceInStrings(QRegularExpression(QStringLiteral("^aviso=")), QString()),
                 avisos);
        QCOMPARE(le(registroEntregas), entregasAntes);
        QCOMPARE(le(registroProvisorios), provisoriosAntes);
        // The program ended: the next start takes the lock.
        InstanciaUnica proxima(trava);
        QCOMPARE(proxima.adquirir(), InstanciaUnica::Resultado::Adquirida);
    }
}

// A backup copy made into a folder that holds links to the volume, to a folder and to a copy there: the copy is made
// within the wait, and the links stay.
void TstUnidadeMuda::copiaAoLadoDeLigacoes()
{
    const QString morta = m_pasta->filePath(QStringLiteral("rede/morta"));
    const QString copias = m_pasta->filePath(QStringLiteral("copias"));
    QVERIFY(QDir().mkpath(copias));
    const QStringList ligacoes{QDir(copias).filePath(QStringLiteral("rede")),
                               QDir(copias).filePath(QStringLiteral("J11222333000181(15-12-2026_20.51)20081.bak"))};
    QVERIFY(QFile::link(morta, ligacoes[0]));
    QVERIFY(QFile::link(morta + QStringLiteral("/antiga.Bak"), ligacoes[1]));
    const UnidadeMuda unidade(morta);
    QVERIFY2(unidade.montada(), qPrintable(unidade.motivo()));
    const QString pasta = m_programa->pasta();

    bool terminou = false;
    const QStringList linhas = noFilho(
        unidade,
        [&] {
            QElapsedTimer relogio;
            relogio.start();
            GeracaoCopiaSeguranca geracao(pasta, copias);
            QStringList perguntas;
            geracao.confirmaSubstituicao = [&perguntas](const QString& arquivo) {
                perguntas << arquivo;
                return false;
            };
            const bool gerou = geracao.gera(kChave, 1, QDateTime(QDate(2026, 12, 15), QTime(20, 51)));
            return QStringList{QStringLiteral("copia=") + segundos(relogio),
                               linha(QStringLiteral("gerou"), gerou ? geracao.arquivo() : geracao.mensagem()),
                               QStringLiteral("perguntas=") + perguntas.join(u'|')};
        },
        &terminou);
    QVERIFY2(terminou, "the backup hung on the volume");
    QVERIFY2(valor(linhas, QStringLiteral("copia")).toDouble() < kEspera,
             qPrintable(valor(linhas, QStringLiteral("copia"))));
    QCOMPARE(valor(linhas, QStringLiteral("gerou")),
             QDir(copias).filePath(QStringLiteral("J11222333000181(15-12-2026_20.51)20081.Bak")));
    QCOMPARE(valor(linhas, QStringLiteral("perguntas")), QString());
    for (const QString& ligacao : ligacoes)
        QVERIFY2(QFileInfo(ligacao).isSymLink(), qPrintable(ligacao));
}

// The program started from a folder of the volume, which stopped answering since: the splash shows within the wait,
// its developer's switch (a file of the current folder) not there for it, and so do its ticks.
void TstUnidadeMuda::pastaAtualNaUnidade()
{
    const QString morta = m_pasta->filePath(QStringLiteral("rede/morta"));
    UnidadeMuda unidade(morta, true);
    QVERIFY2(unidade.montada(), qPrintable(unidade.motivo()));
    const QString pasta = m_programa->pasta();

    bool terminou = false;
    const QStringList linhas = noFilho(
        unidade,
        [&] {
            if (!QDir::setCurrent(morta))
                return QStringList{QStringLiteral("erro=the volume's folder is not the current one")};
            unidade.cala();
            QElapsedTimer relogio;
            relogio.start();
            QWidget principal;
            const bool mostrou = frmApresentacao1::Mostra(
                pasta, [&principal] { return &principal; }, 1024 * 15);
            QStringList saida{QStringLiteral("mostra=") + segundos(relogio)};
            frmApresentacao1* apresentacao = nullptr;
            for (QWidget* janela : QApplication::topLevelWidgets())
                if (auto* achada = qobject_cast<frmApresentacao1*>(janela))
                    apresentacao = achada;
            saida << QStringLiteral("apresentacao=%1 %2").arg(mostrou).arg(apresentacao && apresentacao->isVisible());
            relogio.restart();
            if (apresentacao != nullptr)
                for (int batida = 0; batida < 3; ++batida)
                    apresentacao->tmrApresentacao_Timer();
            saida << QStringLiteral("batidas=") + segundos(relogio)
                  << QStringLiteral("contador=%1").arg(apresentacao ? apresentacao->contador() : -1);
            delete apresentacao;
            return saida;
        },
        &terminou);
    QVERIFY2(terminou, "the splash hung on the volume");
    QVERIFY2(valor(linhas, QStringLiteral("erro")).startsWith(u'<'), qPrintable(linhas.join(u'\n')));
    QCOMPARE(valor(linhas, QStringLiteral("apresentacao")), QStringLiteral("1 1"));
    QCOMPARE(valor(linhas, QStringLiteral("contador")), QStringLiteral("3"));
    for (const QString& passo : {QStringLiteral("mostra"), QStringLiteral("batidas")})
        QVERIFY2(valor(linhas, passo).toDouble() < kEspera, qPrintable(passo + u'=' + valor(linhas, passo)));
}

void TstUnidadeMuda::pastaDeCopiasLigada_data()
{
    QTest::addColumn<Fabrica>("fabrica"); // none: the keeping folder a delivery makes sure of
    QTest::newRow("restore") << Fabrica([](const QString& p) { return new frmRecupera(p); });
    QTest::newRow("backup") << Fabrica([](const QString& p) { return new frmAbrir2(p); });
    QTest::newRow("a delivery's keeping folder") << Fabrica();
}

// The program folder's folder of copies is a link to a folder of the volume (the copies kept on a share): the windows
// that use it open within the wait, on the program folder, saying that the drive it leads to does not answer; and a
// delivery, which keeps its files there, is told so as soon.
void TstUnidadeMuda::pastaDeCopiasLigada()
{
    QFETCH(Fabrica, fabrica);
    const QString morta = m_pasta->filePath(QStringLiteral("rede/morta"));
    const QString pasta = m_programa->pasta();
    const QString copias = QDir(pasta).filePath(QStringLiteral("Copia de Seguranca"));
    QVERIFY(QDir(copias).removeRecursively());
    QVERIFY(QFile::link(morta + QStringLiteral("/copias"), copias));
    const UnidadeMuda unidade(morta);
    QVERIFY2(unidade.montada(), qPrintable(unidade.motivo()));
    RoteiroMensagens& mensagens = m_programa->mensagens();

    bool terminou = false;
    const QStringList linhas = noFilho(
        unidade,
        [&] {
            mensagens.limpa();
            QElapsedTimer relogio;
            relogio.start();
            QStringList saida;
            if (fabrica) {
                const std::unique_ptr<QDialog> janela(fabrica(pasta));
                janela->show();
                saida << QStringLiteral("abre=") + segundos(relogio)
                      << QStringLiteral("atual=") + janela->findChild<ListaPastas*>()->path();
                for (const MessageRequest& m : mensagens.mostradas())
                    saida << linha(QStringLiteral("aviso"), m.text);
            } else {
                QString erro;
                const bool criou = CriaPasta(PastaGuardaEntrega(pasta), &erro);
                saida << QStringLiteral("abre=") + segundos(relogio) << QStringLiteral("atual=") + pasta
                      << linha(QStringLiteral("aviso"), criou ? QStringLiteral("made") : erro);
            }
            return saida;
        },
        &terminou);
    QVERIFY2(terminou, "the folder of copies hung on the volume");
    QVERIFY2(valor(linhas, QStringLiteral("abre")).toDouble() < kEspera,
             qPrintable(valor(linhas, QStringLiteral("abre"))));
    QCOMPARE(valor(linhas, QStringLiteral("atual")), pasta);
    QCOMPARE(linhas.filter(QStringLiteral("aviso=")).size(), 1);
    QCOMPARE(valor(linhas, QStringLiteral("aviso")).section(u'\n', 0, 0),
             QStringLiteral("A unidade %1 não responde: não foi possível criar a pasta %2.").arg(morta, copias));
    QVERIFY(QFileInfo(copias).isSymLink());
}

// The program folder's database is a link to a file of the volume (the database kept on a share): the start says the
// drive does not answer within the wait and ends, leaving the lock free.
void TstUnidadeMuda::bancoNaUnidade()
{
    const QString morta = m_pasta->filePath(QStringLiteral("rede/morta"));
    const QString programa = m_pasta->filePath(QStringLiteral("programa"));
    const QString banco = QDir(programa).filePath(QStringLiteral("ZEV2009.mdb"));
    QVERIFY(QDir().mkpath(programa));
    QVERIFY(QFile::link(morta + QStringLiteral("/ZEV2009.mdb"), banco));
    const UnidadeMuda unidade(morta);
    QVERIFY2(unidade.montada(), qPrintable(unidade.motivo()));
    RoteiroMensagens& mensagens = m_programa->mensagens();

    bool terminou = false;
    const QStringList linhas = noFilho(
        unidade,
        [&] {
            mensagens.limpa();
            const AmbienteInicializacao ambiente = ambienteDe(programa);
            QElapsedTimer relogio;
            relogio.start();
            const bool seguiu = Main(ambiente, [] {});
            QStringList saida{QStringLiteral("seguiu=%1").arg(seguiu), QStringLiteral("recusa=") + segundos(relogio)};
            for (const MessageRequest& m : mensagens.mostradas())
                saida << linha(QStringLiteral("aviso"), QString::number(m.icon()) + u'|' + m.text);
            return saida;
        },
        &terminou);
    QVERIFY2(terminou, "the start hung on the volume");
    QCOMPARE(valor(linhas, QStringLiteral("seguiu")), QStringLiteral("0"));
    QVERIFY2(valor(linhas, QStringLiteral("recusa")).toDouble() < kEspera,
             qPrintable(valor(linhas, QStringLiteral("recusa"))));
    QCOMPARE(valor(linhas, QStringLiteral("aviso")),
             QStringLiteral("16|O Banco de Dados do aplicativo não pode ser aberto em\r%1\rA unidade %2 não responde.")
                 .arg(banco, morta));
    InstanciaUnica proxima(InstanciaUnica::caminhoPadrao(programa));
    QCOMPARE(proxima.adquirir(), InstanciaUnica::Resultado::Adquirida);
}

void TstUnidadeMuda::arquivoEscolhidoLevaAUnidade_data()
{
    QTest::addColumn<bool>("importacao"); // else a restore
    QTest::newRow("a restore of a copy listed before the volume its link leads to stopped answering") << false;
    QTest::newRow("an import of a data file whose journal beside it leads to the volume") << true;
}

// A file the user chose, or one that lies beside it, is a link to the volume: the restore or the import is refused
// within the wait, naming the drive, and nothing of it is done.
void TstUnidadeMuda::arquivoEscolhidoLevaAUnidade()
{
    QFETCH(bool, importacao);
    const QString morta = m_pasta->filePath(QStringLiteral("rede/morta"));
    const QString escolhida = m_pasta->filePath(QStringLiteral("escolhida"));
    QVERIFY(QDir().mkpath(escolhida));
    const QString copia = QStringLiteral("J11222333000181(15-12-2026_20.51)20081.Bak");
    const QString dados = QDir(escolhida).filePath(QStringLiteral("Zev2008.mdb"));
    if (importacao) {
        EscreveArquivo(dados, QByteArray(4096, 'd'));
        QVERIFY(QFile::link(morta + QStringLiteral("/diario"), dados + QStringLiteral("-journal")));
    } else {
        QVERIFY(QFile::link(morta + QStringLiteral("/copia.Bak"), QDir(escolhida).filePath(copia)));
    }
    const UnidadeMuda unidade(morta);
    QVERIFY2(unidade.montada(), qPrintable(unidade.motivo()));
    const QString pasta = m_programa->pasta();
    const QStringList antes = TodasAsLinhas();

    bool terminou = false;
    const QStringList linhas = noFilho(
        unidade,
        [&] {
            QElapsedTimer relogio;
            relogio.start();
            QString mensagem;
            if (importacao) {
                mensagem = ImportaArquivo(pasta, dados, TipoArquivoImportacao::Banco).mensagem;
            } else {
                Recuperacao recuperacao(pasta);
                const CopiaListada listada{copia,
                                           QStringLiteral("J"),
                                           kChave.declarante,
                                           QStringLiteral("15-12-2026"),
                                           QStringLiteral("20:51"),
                                           kChave.anoBase};
                mensagem =
                    recuperacao.recupera(escolhida, {listada}) ? QStringLiteral("restored") : recuperacao.mensagem();
            }
            return QStringList{QStringLiteral("recusa=") + segundos(relogio), linha(QStringLiteral("aviso"), mensagem)};
        },
        &terminou);
    QVERIFY2(terminou, "the chosen file hung on the volume");
    QVERIFY2(valor(linhas, QStringLiteral("recusa")).toDouble() < kEspera,
             qPrintable(valor(linhas, QStringLiteral("recusa"))));
    const QString aviso = QStringLiteral("A unidade %1 não responde.").arg(morta);
    QCOMPARE(valor(linhas, QStringLiteral("aviso")),
             importacao
                 ? QStringLiteral("Não foi possível preparar o arquivo %1 para a importação.\n").arg(dados) + aviso
                 : aviso);
    QCOMPARE(TodasAsLinhas(), antes);
}

QTEST_MAIN(TstUnidadeMuda)
#include "tst_unidademuda.moc"
