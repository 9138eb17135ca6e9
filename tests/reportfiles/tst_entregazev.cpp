// The delivery file and its receipt as the agency receives them: names from a fixed clock; the receipt's
// bytes against the pieces of the agency's page (Windows-1252, CR LF); the cabinet opened by an
// independent reader, holding one database whose rows are the report's, with the version tag in its
// reserve; and the failures that must keep the only copy and say so.
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "maintenance/ListasTabelas.h"
#include "platform/Relogio.h"
#include "platform/Windows1252.h"
#include "reportfiles/EntregaZev.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

const ChaveRelatorio kChave{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};
const QString kStem = QStringLiteral("11222333000181050320091407");
const QDateTime kMomento(QDate(2009, 3, 5), QTime(14, 7, 41));

// The receipt page of the agency's layout, piece by piece; @…@ marks where a value goes.
// clang-format off
const char* const kPagina[] = {
    "<!--#include file='top.txt'-->",
    "\r\n",
    "<%vs=301%>",
    "\r\n",
    "<html>",
    "<head>",
    "<title></title>",
    "<meta name='GENERATOR' content='Microsoft FrontPage 3.0'>",
    "</head>",
    "<body>",
    "<div align='center'><center>",
    "<table border=',7' width='98%' cellspacing='0' height='8' bgcolor='#FFFFFF'",
    "bordercolor='#FFFFFF' bordercolordark='#FFFFFF' bordercolorlight='#000000'>",
    "  <tr>",
    "    <td width='741' height='6'><div align='center'><center><table border='0' width='98%'",
    "    cellspacing='0' cellpadding='0' bordercolorlight='#FFFFFF' bordercolordark='#FFFFFF'",
    "    bordercolor='#FFFFFF'>",
    "      <tr>",
    "        <td width='61%'><font size='3' face='Times New Roman'>Calbrisa</font></td>",
    "        <td width='39%'><p align='right'><font size='3' face='Times New Roman'>ZEV - Quelvarin</font></td>",
    "      </tr>",
    "      <tr>",
    "        <td width='61%'><font size='3' face='Times New Roman'>Durvinha</font></td>",
    "        <td width='39%'><p align='right'><font size='3' face='Times New Roman'>Exercício: ",
    "@EXERCICIO@",
    "</font></td>",
    "      </tr>",
    "      <tr>",
    "        <td width='61%'><font size='3' face='Times New Roman'>VELM - Orvandel</font></td>",
    "        <td width='39%'><p align='right'><font size='3' face='Times New Roman'>Ano-Base:",
    "\r\n",
    "@ANO@",
    "\r\n",
    "</font></td>",
    "      </tr>",
    "    </table>",
    "    </center></div></td>",
    "  </tr>",
    "</table>",
    "</center></div>",
    "<p><font face='Times New Roman'>&nbsp;</font></p>",
    "<div align='center'><center>",
    "<table border=',7' width='98%' cellspacing='0' cellpadding='0' bordercolor='#FFFFFF'",
    "bordercolorlight='#000000' bordercolordark='#FFFFFF'>",
    "  <tr>",
    "    <td width='100%'><p align='center'><font size='4' face='Times New Roman'>Recibo de entrega",
    "    do Quelvarin</font></td>",
    "  </tr>",
    "</table>",
    "</center></div>",
    "<p align='left'><font size='4' face='Times New Roman'>&nbsp; 1. Identificação do",
    " Minerador</font></p>",
    "<div align='center'><center>",
    "<table align='center' border='1' width='98%' height='10' bordercolor='#FFFFFF'",
    "cellspacing='0' cellpadding='0' bordercolordark='#FFFFFF' bordercolorlight='#000000'>",
    "  <tr>",
    "    <td valign='top' width='297' height='19' align='center'><p align='left'><font",
    "    face='Times New Roman' size='2'>CPF/CNPJ:</font></td>",
    "    <td valign='top' width='451' height='19' align='center'><p align='left'><font",
    "    face='Times New Roman' size='2'>Nome/Razão Social:</font></td>",
    "  </tr>",
    "  <tr>",
    "    <td valign='top' width='297' height='19' align='center'><p align='left'><font",
    "    face='Times New Roman' size='2'><strong>",
    "\r\n",
    "@ID@",
    "\r\n",
    "</strong></font></td>",
    "    <td valign='top' width='451' height='19' align='center'><p align='left'><font",
    "    face='Times New Roman' size='2'><strong>",
    "\r\n",
    "@NOME@",
    "\r\n",
    "</strong></font></td>",
    "  </tr>",
    "  <tr>",
    "    <td valign='top' width='748' height='19' align='center' colspan='2'><font",
    "    face='Times New Roman' size='2'><strong><p align='left'></strong> <% response.write (strRetificador) %> </font></td>",
    "  </tr>",
    "</table>",
    "</center></div>",
    "<p align='left'><font size='4' face='Times New Roman'>&nbsp; 2. Informações",
    " complementares:</font></p>",
    "<div align='center'><center>",
    "<table align='center' border='1' width='98%' height='10' bordercolor='#FFFFFF'",
    "cellspacing='0' cellpadding='0' bordercolordark='#FFFFFF' bordercolorlight='#000000'>",
    "  <tr>",
    "    <td valign='top' width='25%' height='19' align='center'><p align='left'><font",
    "    face='Times New Roman' size='2'>VELM(s) associado(s) a este ZEV:</font></td>",
    "    <td valign='top' width='60%' height='19' align='center'><p align='left'><font",
    "    face='Times New Roman' size='2'>Diploma Legal:</font></td>",
    "    <td valign='top' width='15%' height='19' align='center'><p align='left'><font",
    "    face='Times New Roman' size='2'>Nº Diploma Legal</font></td>",
    "  </tr>",
    "@PROCESSOS@",
    "</table>",
    "</center></div>",
    "<p align='left'><font size='4' face='Times New Roman'> 3. Relatório de pendências:</font></p>",
    "<div align='left'>",
    "<table border='1' width='57%' cellspacing='0' bordercolordark='#FFFFFF'>",
    "  <tr>",
    "    <td width='50%'><font face='Times New Roman'><strong>Módulo:</strong></font></td>",
    "    <td width='50%'><font face='Times New Roman'><strong>Nº de avisos:</strong></font></td>",
    "  </tr>",
    "@AVISOS@",
    " <!--#include file='bottom.txt'-->",
};
// clang-format on

QString pagina(const QString& id, const QString& nome, int ano, const QString& processos, const QString& avisos)
{
    QString texto;
    for (const char* peca : kPagina)
        texto += QString::fromUtf8(peca);
    texto.replace(QStringLiteral("@EXERCICIO@"), QString::number(ano + 1));
    texto.replace(QStringLiteral("@ANO@"), QString::number(ano));
    texto.replace(QStringLiteral("@ID@"), id);
    texto.replace(QStringLiteral("@NOME@"), nome);
    texto.replace(QStringLiteral("@PROCESSOS@"), processos);
    return texto.replace(QStringLiteral("@AVISOS@"), avisos);
}

QString linhaProcesso(const QString& processo, const QString& diploma, const QString& numero)
{
    return QStringLiteral("  <tr>"
                          "    <td valign='top' width='25%' height='19' align='center'><p align='left'><font"
                          "    face='Times New Roman' size='2'><strong>") +
           processo +
           QStringLiteral("</strong></font></td>"
                          "    <td valign='top' width='60%' height='19' align='left'><p align='left'><font"
                          "    face='Times New Roman' size='2'><strong>") +
           diploma +
           QStringLiteral("</strong></font></td>"
                          "    <td valign='top' width='15%' height='19' align='left'><p align='left'><font"
                          "    face='Times New Roman' size='2'><strong>") +
           numero + QStringLiteral("</strong></font></td>  </tr>");
}

QString linhaAviso(const QString& modulo, const QString& quantos)
{
    return QStringLiteral("  <tr>    <td width='50%'><font face='Times New Roman' size='2'>") + modulo +
           QStringLiteral("</font></td>    <td width='50%'><p align='center'><font face='Times New Roman' size='2'>") +
           quantos + QStringLiteral("</font></td>  </tr>");
}

QString linhaTotal(const QString& total)
{
    return QStringLiteral("  <tr>    <td width='50%'><font face='Times New Roman' size='2'></font><font face='Times "
                          "New Roman'><strong>Total    de avisos:</strong></font><font face='Times New Roman' "
                          "size='2'></font></td>    <td width='50%'><font face='Times New Roman' size='2'><p "
                          "align='center'><strong>") +
           total + QStringLiteral("</strong></font></td>  </tr>");
}

QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool cabextract(const QStringList& argumentos, QString* saida = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("cabextract"), argumentos);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (saida != nullptr)
        *saida = QString::fromUtf8(p.readAllStandardOutput());
    return true;
}

// Every row of the report in every table that carries the key, as text, sorted, table by table.
QMap<QString, QList<QStringList>> linhasDoRelatorio(const QSqlDatabase& db)
{
    QMap<QString, QList<QStringList>> linhas;
    for (const QString& tabela : tabelasComColuna(db, QStringLiteral("MineradorCPF_CNPJ"))) {
        QList<QStringList> daTabela = linhasEmTexto(
            db, QStringLiteral("SELECT * FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?").arg(tabela),
            {kChave.declarante, kChave.anoBase});
        std::sort(daTabela.begin(), daTabela.end());
        linhas.insert(tabela, daTabela);
    }
    return linhas;
}

} // namespace

class TestEntregaZev : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void nomes_data();
    void nomes();
    void recibo();
    void reciboVazio();
    void arquivoDeEntrega();
    void pastaDeTrabalhoEscolhida();
    void falhas_data();
    void falhas();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TestEntregaZev::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    DefineRelogio([] { return kMomento; });
}

void TestEntregaZev::cleanup()
{
    DefineRelogio({});
    m_programa.reset();
}

void TestEntregaZev::nomes_data()
{
    QTest::addColumn<QString>("declarante");
    QTest::addColumn<QString>("stem");
    QTest::newRow("company") << QStringLiteral("11.222.333/0001-44") << QStringLiteral("11222333000144050320091407");
    QTest::newRow("person") << QStringLiteral("111.222.333-44") << QStringLiteral("11122233344050320091407");
}

void TestEntregaZev::nomes()
{
    QFETCH(QString, declarante);
    QFETCH(QString, stem);
    QCOMPARE(NomeArquivoEntrega(declarante, Agora()), stem);
    QCOMPARE(PastaTrabalhoEntrega(m_programa->pasta()), m_programa->arquivo(QStringLiteral("Copia de Seguranca")));
}

void TestEntregaZev::recibo()
{
    const RelatorioTeste r(kChave);
    r.linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Mineração & Cia <Sul>")}});
    for (const auto& [velm, ano, diploma, numero] : {std::tuple{"000002", "1999", QVariant(0), "10"},
                                                     {"000009", "1998", QVariant(2), "N<1>"},
                                                     {"000001", "1999", QVariant(0), "7"},
                                                     {"000005", "1990", QVariant(42), "X"}})
        r.linha(QStringLiteral("tb_VELM_Minerador"), {{QStringLiteral("VELM"), QString::fromLatin1(velm)},
                                                      {QStringLiteral("AnoVELM"), QString::fromLatin1(ano)},
                                                      {QStringLiteral("IdDiplomaLegal"), diploma},
                                                      {QStringLiteral("Numero"), QString::fromLatin1(numero)}});
    for (const auto& [modulo, quantos] : {std::pair{5, 3}, {2, 12}, {11, 1}})
        for (int i = 0; i < quantos; ++i)
            r.linha(QStringLiteral("tb_Avisos"),
                    {{QStringLiteral("Aviso"), QStringLiteral("aviso")}, {QStringLiteral("Modulo"), modulo}});

    const QString caminho = m_programa->arquivo(kStem + QStringLiteral(".PRO"));
    QString erro;
    QVERIFY2(GeraFile({kChave.declarante, QStringLiteral("Mineração & Cia <Sul>"), 2008}, caminho, &erro),
             qPrintable(erro));
    // Processes by year, then number; one whose kind of legal title is unknown is left out.
    const QString processos =
        linhaProcesso(QStringLiteral("000009/1998"), QStringLiteral("Portaria de Lavra - PL"),
                      QStringLiteral("N&lt;1&gt;")) +
        linhaProcesso(QStringLiteral("000001/1999"), QStringLiteral("Decreto de Lavra - DL"), QStringLiteral("7")) +
        linhaProcesso(QStringLiteral("000002/1999"), QStringLiteral("Decreto de Lavra - DL"), QStringLiteral("10"));
    const QString avisos = linhaAviso(QStringLiteral("Lavra"), QStringLiteral("012")) +
                           linhaAviso(QStringLiteral("Máquinas e Equipamentos"), QStringLiteral("003")) +
                           linhaTotal(QStringLiteral("16"));
    const QByteArray esperado = ParaWindows1252(
        pagina(kChave.declarante, QStringLiteral("Mineração &amp; Cia &lt;Sul&gt;"), 2008, processos, avisos));
    const QByteArray bytes = le(caminho);
    QCOMPARE(bytes, esperado);
    QVERIFY(bytes.contains("Exerc\xED"
                           "cio: 2009</font></td>"));
    QVERIFY(bytes.contains("Ano-Base:\r\n2008\r\n</font></td>"));
    QCOMPARE(bytes.count("\r\n"), 8);
    QCOMPARE(bytes.count('\n'), 8);
    QVERIFY(bytes.endsWith(" <!--#include file='bottom.txt'-->"));
}

void TestEntregaZev::reciboVazio()
{
    RelatorioTeste(kChave).linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Só")}});
    QString texto;
    QVERIFY(GeraPaginaRecibo({kChave.declarante, QStringLiteral("Só"), 2008}, texto));
    QCOMPARE(texto, pagina(kChave.declarante, QStringLiteral("Só"), 2008, QString(), linhaTotal(QStringLiteral("0"))));
}

void TestEntregaZev::arquivoDeEntrega()
{
    RelatorioTeste(kChave).completo({QStringLiteral("O1"), QStringLiteral("T1"), QStringLiteral("Z1")});
    RelatorioTeste({QStringLiteral("99.888.777/0001-66"), kChave.anoBase})
        .completo({QStringLiteral("O2"), QStringLiteral("T2"), QStringLiteral("Z2")});
    QTemporaryDir destino;
    QList<int> progresso;
    GeracaoEntrega geracao({kChave.declarante, QStringLiteral("Nome"), 2008}, m_programa->pasta(), destino.path());
    geracao.aoProgredir([&](int p, const QString&) { progresso << p; });
    const QString atual = QDir::currentPath();
    QVERIFY(geracao.GeraArquivoEnvio());
    QCOMPARE(QDir::currentPath(), atual);
    QVERIFY(!geracao.falha());
    QCOMPARE(progresso, (QList<int>{10, 40, 50, 55, 60, 80, 100}));

    // The two files in the chosen folder, nothing of them left in the work folder or the program folder.
    const QString zev = QDir(destino.path()).filePath(kStem + QStringLiteral(".ZEV"));
    QCOMPARE(geracao.strCaminhoFinal(), zev);
    QCOMPARE(QDir(destino.path()).entryList(QDir::Files),
             (QStringList{kStem + QStringLiteral(".PRO"), kStem + QStringLiteral(".ZEV")}));
    QCOMPARE(QDir(m_programa->arquivo(QStringLiteral("Copia de Seguranca"))).entryList(QDir::Files), QStringList());
    QStringList programa = QDir(m_programa->pasta()).entryList(QDir::Files);
    programa.sort();
    QCOMPARE(programa, (QStringList{QStringLiteral("ZEV2009.001"), QStringLiteral("ZEV2009.mdb"),
                                    QStringLiteral("ZEV2009.rec"), QStringLiteral("introducao.gif")}));

    // The tag in the header reserve, and cabextract finds one database of the stem.
    const QByteArray bytes = le(zev);
    QVERIFY(bytes.startsWith("MSCF"));
    QCOMPARE(bytes.mid(40, 11), QByteArray("zevv3.0100\0", 11));
    QString listagem;
    QVERIFY(cabextract({QStringLiteral("-l"), zev}, &listagem));
    QVERIFY2(listagem.contains(kStem + QStringLiteral(".mdb")) &&
                 listagem.contains(QStringLiteral("All done, no errors")),
             qPrintable(listagem));
    const QString extraidos = QDir(destino.path()).filePath(QStringLiteral("x"));
    QVERIFY(cabextract({QStringLiteral("-q"), QStringLiteral("-d"), extraidos, zev}));
    QCOMPARE(QDir(extraidos).entryList(QDir::Files), QStringList{kStem + QStringLiteral(".mdb")});

    // Its rows are the report's, and no other report's.
    auto nossas = linhasDoRelatorio(Conexao());
    {
        const QSqlDatabase copia =
            AbreConexaoAvulsa(QStringLiteral("entregue"), QDir(extraidos).filePath(kStem + QStringLiteral(".mdb")));
        QVERIFY(copia.isOpen());
        auto entregues = linhasDoRelatorio(copia);
        // The tables that only the cascades reach travel with no report.
        for (const QString& tabela : TabelasSomenteCascatas()) {
            QVERIFY(entregues.take(tabela).isEmpty());
            QVERIFY(!nossas.take(tabela).isEmpty());
        }
        QCOMPARE(entregues, nossas);
        QCOMPARE(Conta(copia, QStringLiteral("SELECT count(*) FROM tb_Minerador")), 1);
    }
    FechaConexaoAvulsa(QStringLiteral("entregue"));
    QCOMPARE(nossas.value(QStringLiteral("tb_Minerador")).size(), 1);
}

void TestEntregaZev::pastaDeTrabalhoEscolhida()
{
    RelatorioTeste(kChave).linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("N")}});
    const QString trabalho = m_programa->arquivo(QStringLiteral("Copia de Seguranca"));
    GeracaoEntrega geracao({kChave.declarante, QStringLiteral("N"), 2008}, m_programa->pasta(),
                           trabalho + QLatin1Char('/'));
    QVERIFY(geracao.GeraArquivoEnvio());
    QCOMPARE(geracao.strCaminhoFinal(), QDir(trabalho).filePath(kStem + QStringLiteral(".ZEV")));
    QCOMPARE(QDir(trabalho).entryList(QDir::Files),
             (QStringList{kStem + QStringLiteral(".PRO"), kStem + QStringLiteral(".ZEV")}));
}

void TestEntregaZev::falhas_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("inicioMensagem");
    QTest::addColumn<QStringList>("mantidos");
    const QString zev = kStem + QStringLiteral(".ZEV");
    const QString pro = kStem + QStringLiteral(".PRO");
    QTest::newRow("template missing") << QStringLiteral("modelo") << int(FalhaEntrega::Tipo::Arquivo)
                                      << QStringLiteral("") << QStringList();
    QTest::newRow("template of another version")
        << QStringLiteral("versao") << int(FalhaEntrega::Tipo::Copia)
        << QStringLiteral("O Arquivo de Dados não é compatível com a versão deste aplicativo.") << QStringList();
    QTest::newRow("receipt cannot be written")
        << QStringLiteral("recibo") << int(FalhaEntrega::Tipo::Arquivo)
        << QStringLiteral("Não foi possível gravar o recibo de entrega do ZEV.\n") << QStringList{pro, zev};
    QTest::newRow("chosen folder gone") << QStringLiteral("destino") << int(FalhaEntrega::Tipo::Arquivo)
                                        << QStringLiteral(
                                               "Não foi possível gravar os arquivos do ZEV na pasta escolhida.\n")
                                        << QStringList{pro, zev};
}

void TestEntregaZev::falhas()
{
    QFETCH(QString, caso);
    QFETCH(int, tipo);
    QFETCH(QString, inicioMensagem);
    QFETCH(QStringList, mantidos);
    RelatorioTeste(kChave).linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("N")}});
    const QDir trabalho(m_programa->arquivo(QStringLiteral("Copia de Seguranca")));
    const QString modelo = m_programa->arquivo(QStringLiteral("ZEV2009.001"));
    QTemporaryDir destino;
    QString pastaDestino = destino.path();
    if (caso == QStringLiteral("modelo")) {
        QFile::remove(modelo);
    } else if (caso == QStringLiteral("versao")) {
        QFile vazio(modelo);
        QVERIFY(vazio.open(QIODevice::WriteOnly | QIODevice::Truncate));
        vazio.close();
        {
            QSqlDatabase db = AbreConexaoAvulsa(QStringLiteral("modelo"), modelo);
            executa(db, QStringLiteral("CREATE TABLE tb_Outra (x)"));
        }
        FechaConexaoAvulsa(QStringLiteral("modelo"));
    } else if (caso == QStringLiteral("recibo")) {
        QVERIFY(trabalho.mkpath(kStem + QStringLiteral(".PRO")));
    } else {
        pastaDestino = destino.filePath(QStringLiteral("removida"));
    }
    GeracaoEntrega geracao({kChave.declarante, QStringLiteral("N"), 2008}, m_programa->pasta(), pastaDestino);
    QVERIFY(!geracao.GeraArquivoEnvio());
    QVERIFY(geracao.falha());
    QCOMPARE(int(geracao.falha()->tipo), tipo);
    QVERIFY2(geracao.falha()->mensagem.startsWith(inicioMensagem), qPrintable(geracao.falha()->mensagem));
    QVERIFY(!geracao.falha()->mensagem.isEmpty());
    // The work folder keeps the delivery file when it is the only copy; nothing reaches the chosen folder.
    QCOMPARE(trabalho.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), mantidos);
    QCOMPARE(QDir(destino.path()).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(TestEntregaZev)
#include "tst_entregazev.moc"
