// The delivery file and its receipt as the agency receives them: names from a fixed clock; the receipt's
// bytes against the pieces of the agency's page (Windows-1252, CR LF); the cabinet opened by an
// independent reader, holding one database whose rows are the report's, with the version tag in its
// reserve; and the failures that must keep the only copy and say so.
#include "ArquivosTeste.h"
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "maintenance/ListasTabelas.h"
#include "platform/Arquivos.h"
#include "platform/Relogio.h"
#include "platform/Windows1252.h"
#include "reportfiles/EntregaZev.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <sys/resource.h>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// The key in the two forms the tests need: the CNPJ with its punctuation, as rows and receipt
// carry it, and the base year as text. GeraFile and GeracaoEntrega take the same year as the
// number 2008, so the two must be changed together.
const ChaveRelatorio kChave{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};
// The digits of kChave's CNPJ, then day, month, year, hour and minute of kMomento: 11222333000181
// + 05 03 2009 + 14 07. The seconds (41) do not enter, so two builds within one minute share a
// name; several failure cases rest on that.
const QString kStem = QStringLiteral("11222333000181050320091407");
// Day and month differ (5 and 3), so a name that swapped them would not match kStem.
const QDateTime kMomento(QDate(2009, 3, 5), QTime(14, 7, 41));

// The receipt file as the agency's server reads it, typed from the agency's layout: nine lines, its only
// line breaks being CR LF. Line 3 holds the following year, line 4 the base year, lines 6 and 8 the id and
// the name (as written into the page), line 9 the process rows, then the warning rows with the total.
QStringList linhasRecibo(int ano, const QString& id, const QString& nome, const QString& processos,
                         const QString& avisos)
{
    // clang-format off
    return {
        QStringLiteral("<!--#include file='top.txt'-->"),
        QStringLiteral("<%vs=301%>"),
        QString::fromUtf8(
            "<html>"
            "<head>"
            "<title></title>"
            "<meta name='GENERATOR' content='Microsoft FrontPage 3.0'>"
            "</head>"
            "<body>"
            "<div align='center'><center>"
            "<table border=',7' width='98%' cellspacing='0' height='8' bgcolor='#FFFFFF'"
            "bordercolor='#FFFFFF' bordercolordark='#FFFFFF' bordercolorlight='#000000'>"
            "  <tr>"
            "    <td width='741' height='6'><div align='center'><center><table border='0' width='98%'"
            "    cellspacing='0' cellpadding='0' bordercolorlight='#FFFFFF' bordercolordark='#FFFFFF'"
            "    bordercolor='#FFFFFF'>"
            "      <tr>"
            "        <td width='61%'><font size='3' face='Times New Roman'>Calbrisa</font></td>"
            "        <td width='39%'><p align='right'><font size='3' face='Times New Roman'>ZEV - Quelvarin</font></td>"
            "      </tr>"
            "      <tr>"
            "        <td width='61%'><font size='3' face='Times New Roman'>Durvinha</font></td>"
            "        <td width='39%'><p align='right'><font size='3' face='Times New Roman'>Exercício: ") +
        QString::number(ano + 1) +
        QString::fromUtf8(
            "</font></td>"
            "      </tr>"
            "      <tr>"
            "        <td width='61%'><font size='3' face='Times New Roman'>VELM - Orvandel</font></td>"
            "        <td width='39%'><p align='right'><font size='3' face='Times New Roman'>Ano-Base:"),
        QString::number(ano),
        QString::fromUtf8(
            "</font></td>"
            "      </tr>"
            "    </table>"
            "    </center></div></td>"
            "  </tr>"
            "</table>"
            "</center></div>"
            "<p><font face='Times New Roman'>&nbsp;</font></p>"
            "<div align='center'><center>"
            "<table border=',7' width='98%' cellspacing='0' cellpadding='0' bordercolor='#FFFFFF'"
            "bordercolorlight='#000000' bordercolordark='#FFFFFF'>"
            "  <tr>"
            "    <td width='100%'><p align='center'><font size='4' face='Times New Roman'>Recibo de entrega"
            "    do Quelvarin</font></td>"
            "  </tr>"
            "</table>"
            "</center></div>"
            "<p align='left'><font size='4' face='Times New Roman'>&nbsp; 1. Identificação do"
            " Minerador</font></p>"
            "<div align='center'><center>"
            "<table align='center' border='1' width='98%' height='10' bordercolor='#FFFFFF'"
            "cellspacing='0' cellpadding='0' bordercolordark='#FFFFFF' bordercolorlight='#000000'>"
            "  <tr>"
            "    <td valign='top' width='297' height='19' align='center'><p align='left'><font"
            "    face='Times New Roman' size='2'>CPF/CNPJ:</font></td>"
            "    <td valign='top' width='451' height='19' align='center'><p align='left'><font"
            "    face='Times New Roman' size='2'>Nome/Razão Social:</font></td>"
            "  </tr>"
            "  <tr>"
            "    <td valign='top' width='297' height='19' align='center'><p align='left'><font"
            "    face='Times New Roman' size='2'><strong>"),
        id,
        QString::fromUtf8(
            "</strong></font></td>"
            "    <td valign='top' width='451' height='19' align='center'><p align='left'><font"
            "    face='Times New Roman' size='2'><strong>"),
        nome,
        QString::fromUtf8(
            "</strong></font></td>"
            "  </tr>"
            "  <tr>"
            "    <td valign='top' width='748' height='19' align='center' colspan='2'><font"
            "    face='Times New Roman' size='2'><strong><p align='left'></strong> <% response.write (strRetificador) %> </font></td>"
            "  </tr>"
            "</table>"
            "</center></div>"
            "<p align='left'><font size='4' face='Times New Roman'>&nbsp; 2. Informações"
            " complementares:</font></p>"
            "<div align='center'><center>"
            "<table align='center' border='1' width='98%' height='10' bordercolor='#FFFFFF'"
            "cellspacing='0' cellpadding='0' bordercolordark='#FFFFFF' bordercolorlight='#000000'>"
            "  <tr>"
            "    <td valign='top' width='25%' height='19' align='center'><p align='left'><font"
            "    face='Times New Roman' size='2'>VELM(s) associado(s) a este ZEV:</font></td>"
            "    <td valign='top' width='60%' height='19' align='center'><p align='left'><font"
            "    face='Times New Roman' size='2'>Diploma Legal:</font></td>"
            "    <td valign='top' width='15%' height='19' align='center'><p align='left'><font"
            "    face='Times New Roman' size='2'>Nº Diploma Legal</font></td>"
            "  </tr>") +
        processos +
        QString::fromUtf8(
            "</table>"
            "</center></div>"
            "<p align='left'><font size='4' face='Times New Roman'> 3. Relatório de pendências:</font></p>"
            "<div align='left'>"
            "<table border='1' width='57%' cellspacing='0' bordercolordark='#FFFFFF'>"
            "  <tr>"
            "    <td width='50%'><font face='Times New Roman'><strong>Módulo:</strong></font></td>"
            "    <td width='50%'><font face='Times New Roman'><strong>Nº de avisos:</strong></font></td>"
            "  </tr>") +
        avisos +
        QString::fromUtf8(
            " <!--#include file='bottom.txt'-->"),
    };
    // clang-format on
}

// One process row as it stands inside the receipt's last line, hence without any line break. The
// cells go in as given: a caller expecting markup characters must pass them already escaped, as in
// N&lt;1&gt;.
QString linhaProcesso(const QString& processo, const QString& diploma, const QString& numero)
{
    // The runs of spaces belong to the expected page. The comparison is exact, so reindenting the
    // text inside these literals would break the receipt tests.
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

// One row of the warnings table. The count is text because the page pads it to three digits: 12
// warnings are expected as 012. The caller does the padding.
QString linhaAviso(const QString& modulo, const QString& quantos)
{
    return QStringLiteral("  <tr>    <td width='50%'><font face='Times New Roman' size='2'>") + modulo +
           QStringLiteral("</font></td>    <td width='50%'><p align='center'><font face='Times New Roman' size='2'>") +
           quantos + QStringLiteral("</font></td>  </tr>");
}

// The row that closes the warnings table. Its number is not padded (16, not 016), and it is
// expected even when the report has no warning, with 0.
QString linhaTotal(const QString& total)
{
    return QStringLiteral("  <tr>    <td width='50%'><font face='Times New Roman' size='2'></font><font face='Times "
                          "New Roman'><strong>Total    de avisos:</strong></font><font face='Times New Roman' "
                          "size='2'></font></td>    <td width='50%'><font face='Times New Roman' size='2'><p "
                          "align='center'><strong>") +
           total + QStringLiteral("</strong></font></td>  </tr>");
}

// The whole file as bytes. A file that cannot be opened gives an empty array, the same as an empty
// file; the callers compare with content that is not empty, so a missing file still fails the
// test.
QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the cabextract program, which must be on the PATH of the machine running the tests. True
// means that it ended by itself with exit code 0; its output is handed over only then.
bool cabextract(const QStringList& argumentos, QString* saida = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("cabextract"), argumentos);
    // A program that could not be started also makes waitForFinished return false, so a machine
    // without cabextract fails here. The exit status comes before the exit code because the code
    // means nothing after a crash.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (saida != nullptr)
        *saida = QString::fromUtf8(p.readAllStandardOutput());
    return true;
}

// Every row of the report in every table that carries the key, as text, sorted, table by table.
QMap<QString, QList<QStringList>> linhasDoRelatorio(const QSqlDatabase& db)
{
    // A table with no row of the report still gets an entry, with an empty list. Two databases
    // therefore compare equal only when they have the same keyed tables as well as the same rows.
    QMap<QString, QList<QStringList>> linhas;
    for (const QString& tabela : tabelasComColuna(db, QStringLiteral("MineradorCPF_CNPJ"))) {
        // A table name cannot be a bound value in SQL, so it is set into the text; it comes from
        // the database's own list of tables. The two parts of the key are bound.
        QList<QStringList> daTabela = linhasEmTexto(
            db, QStringLiteral("SELECT * FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?").arg(tabela),
            {kChave.declarante, kChave.anoBase});
        // Without ORDER BY the engine promises no row order, and a copied table may give its rows
        // in another one. Sorting both sides leaves the content as the sole difference that
        // counts.
        std::sort(daTabela.begin(), daTabela.end());
        linhas.insert(tabela, daTabela);
    }
    return linhas;
}

// The lines of a receipt file; every byte of it must be one of the page's (no CR or LF alone, nothing in the
// range where Windows-1252 and Latin-1 differ, which the page's letters do not use).
QStringList linhasDoArquivo(const QByteArray& bytes)
{
    // The cast matters where char is signed: 0x85 would be a negative number there and pass below
    // the lower bound. On a bad byte the result is a one-line text, which the caller's comparison
    // then shows in place of the page.
    for (const char c : bytes)
        if (static_cast<quint8>(c) >= 0x80 && static_cast<quint8>(c) <= 0x9F)
            return {QStringLiteral("byte fora do código de página")};
    // Latin-1 gives the right letters here because the loop above has turned away the bytes 0x80
    // to 0x9F, and Windows-1252 agrees with it on the others.
    const QString texto = QString::fromLatin1(bytes);
    // A CR that no LF follows raises the first count above the number of pairs, and an LF without
    // its CR does the same in the second. Equal counts thus mean that splitting at CR LF leaves no
    // stray break inside a line.
    if (texto.count(QLatin1Char('\r')) != texto.count(QStringLiteral("\r\n")) ||
        texto.count(QLatin1Char('\n')) != texto.count(QStringLiteral("\r\n")))
        return {QStringLiteral("quebra de linha sem CR LF")};
    return texto.split(QStringLiteral("\r\n"));
}

// A medium that refuses the files whose path starts with a text, from their creation or from their first
// byte (a full medium), with the system's error number.
// A path with the build's own work folder named as "Entrega-XXXXXX", whatever its six letters were.
QString SemSorteio(QString caminho)
{
    // The lookahead asks for a slash or the end of the text after the six characters but does not
    // consume it: /Entrega-aB3xYz/a.mdb becomes /Entrega-XXXXXX/a.mdb. A longer name that merely
    // begins this way is left alone.
    static const QRegularExpression sorteio(QStringLiteral("/Entrega-[A-Za-z0-9]{6}(?=/|$)"));
    return caminho.replace(sorteio, QStringLiteral("/Entrega-XXXXXX"));
}

// Puts a refusing function in the place where the program asks whether a write may go on, and
// takes it out at the end of the object's life. The function belongs to the whole process and the
// destructor leaves none behind, so two of these objects must not overlap.
class MeioRecusandoSorteado {
public:
    // The paths refused start so; several beginnings are parted by "|".
    MeioRecusandoSorteado(const QString& inicios, int codigo, bool naCriacao)
    {
        // Everything is captured by value, since the function is called long after the constructor
        // and its arguments are gone. The list is split once here instead of at each write.
        DefineMeioGravacao([=, lista = inicios.split(u'|')](const QString& caminho, qint64 tamanho) {
            // The work folder's name is drawn anew for each build, so a test cannot know it
            // beforehand. Putting the path into its fixed form first lets a beginning such as
            // .../Entrega-XXXXXX/ match it.
            const QString nome = SemSorteio(caminho);
            // A match by beginning, not by whole path: one ending in .PRO also covers .PRO.tmp,
            // and one ending in a slash covers what lies in the folder.
            const bool recusado = std::any_of(lista.cbegin(), lista.cend(),
                                              [&nome](const QString& inicio) { return nome.startsWith(inicio); });
            // Zero lets the write pass. With naCriacao false, a call with size 0 passes and one
            // with a size above 0 is refused, so the file can be created but not filled, as on a
            // full disk; with true even the creation is refused.
            return recusado && (naCriacao || tamanho > 0) ? codigo : 0;
        });
    }
    // Without this, later tests in the process would go on being refused.
    ~MeioRecusandoSorteado() { DefineMeioGravacao({}); }
    // A copy would remove the function when it dies, while the original still counts on it.
    MeioRecusandoSorteado(const MeioRecusandoSorteado&) = delete;
    MeioRecusandoSorteado& operator=(const MeioRecusandoSorteado&) = delete;
};

// The largest file this process may write, for the life of the object: the system refuses a write past
// it (the signal it sends is ignored meanwhile).
class LimiteArquivos {
public:
    // Unlike MeioRecusandoSorteado, this makes the system itself fail the write, so it also
    // reaches writes that do not ask the program's own function. It holds for every file the
    // process writes, so it should live no longer than the build under test.
    explicit LimiteArquivos(qint64 bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_anterior);
        // The signal is ignored before the limit drops. Its default action ends the process;
        // ignored, the write past the limit fails with EFBIG instead, which is the error the tests
        // look for.
        m_sinal = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit goes down. The hard one keeps its value, because a process without
        // privileges could not raise it again and the destructor's restore would fail.
        const rlimit limite{static_cast<rlim_t>(bytes), m_anterior.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteArquivos()
    {
        // The reverse of the constructor's order: the limit goes back up while the signal is still
        // ignored, so no write can meet the low limit with the default action in force.
        setrlimit(RLIMIT_FSIZE, &m_anterior);
        std::signal(SIGXFSZ, m_sinal);
    }
    // A copy would put the old limit back twice, the first time while the other object still needs
    // the low one.
    LimiteArquivos(const LimiteArquivos&) = delete;
    LimiteArquivos& operator=(const LimiteArquivos&) = delete;

private:
    // The limits in force before the object, both soft and hard, read by the constructor and
    // written back by the destructor.
    rlimit m_anterior{};
    // The handler that std::signal returned when SIGXFSZ was set to be ignored, put back at the
    // end.
    void (*m_sinal)(int) = nullptr;
};

} // namespace

// Each test function, and each row of those with data, runs between init and cleanup and so has a
// program folder, database and clock of its own. What a case damages, such as a removed template
// or a connection set to refuse writes, does not reach the next one.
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
    void pastaDoUsuarioCriada();
    void falhas_data();
    void falhas();
    void pastaComONomeDoParFica_data();
    void pastaComONomeDoParFica();

private:
    // The program set up for the current test: its folder, files and database. It exists from init
    // to cleanup.
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TestEntregaZev::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    // With the clock held, the name worked out inside the build equals kStem whatever minute the
    // test runs in, and a run that crosses a minute boundary cannot give two names.
    DefineRelogio([] { return kMomento; });
}

void TestEntregaZev::cleanup()
{
    // The empty function takes the fixed clock away before the program is taken down.
    DefineRelogio({});
    m_programa.reset();
}

// The id's digits set the length of the name: a CNPJ gives 14 + 12 = 26 characters and a CPF gives
// 11 + 12 = 23. Both rows expect the same date and time part.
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
    // Agora() returns the moment set in init, so the expected names can be written out in full in
    // the data.
    QCOMPARE(NomeArquivoEntrega(declarante, Agora()), stem);
    // This is the keeping folder while the program folder accepts files; pastaDoUsuarioCriada
    // covers the case where it does not.
    QCOMPARE(PastaGuardaEntrega(m_programa->pasta()), m_programa->arquivo(QStringLiteral("Copia de Seguranca")));
}

// Fills the report with rows in scrambled order and with characters that need escaping, generates
// the receipt alone, and compares the whole file line by line with the expected page.
void TestEntregaZev::recibo()
{
    const RelatorioTeste r(kChave);
    r.linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Mineração & Cia <Sul>")}});
    // The first tuple fixes the element type and the bare braces after it are converted to it.
    // Years and numbers are out of order on purpose: 000002/1999 goes in first and must come out
    // last. Kind 42 has no known title, so 000005/1990 must be missing although its year is the
    // earliest.
    for (const auto& [velm, ano, diploma, numero] : {std::tuple{"000002", "1999", QVariant(0), "10"},
                                                     {"000009", "1998", QVariant(2), "N<1>"},
                                                     {"000001", "1999", QVariant(0), "7"},
                                                     {"000005", "1990", QVariant(42), "X"}})
        r.linha(QStringLiteral("tb_VELM_Minerador"), {{QStringLiteral("VELM"), QString::fromLatin1(velm)},
                                                      {QStringLiteral("AnoVELM"), QString::fromLatin1(ano)},
                                                      {QStringLiteral("IdDiplomaLegal"), diploma},
                                                      {QStringLiteral("Numero"), QString::fromLatin1(numero)}});
    // Pairs of module and number of warnings, not in module order. The page is to show module 2
    // with 012, then module 5 with 003. The single warning of module 11 gets no row, yet the total
    // is 3 + 12 + 1 = 16.
    for (const auto& [modulo, quantos] : {std::pair{5, 3}, {2, 12}, {11, 1}})
        for (int i = 0; i < quantos; ++i)
            r.linha(QStringLiteral("tb_Avisos"),
                    {{QStringLiteral("Aviso"), QStringLiteral("aviso")}, {QStringLiteral("Modulo"), modulo}});

    // GeraFile writes to the path it is given, so this test needs neither a delivery file nor a
    // work folder.
    const QString caminho = m_programa->arquivo(kStem + QStringLiteral(".PRO"));
    QString erro;
    QVERIFY2(GeraFile({kChave.declarante, QStringLiteral("Mineração & Cia <Sul>"), 2008}, caminho, &erro),
             qPrintable(erro));
    // Processes by year, then number; one whose kind of legal title is unknown is left out. A group of
    // warnings outside the chapters counts in the total only.
    const QString processos =
        linhaProcesso(QStringLiteral("000009/1998"), QStringLiteral("Portaria de Lavra - PL"),
                      QStringLiteral("N&lt;1&gt;")) +
        linhaProcesso(QStringLiteral("000001/1999"), QStringLiteral("Decreto de Lavra - DL"), QStringLiteral("7")) +
        linhaProcesso(QStringLiteral("000002/1999"), QStringLiteral("Decreto de Lavra - DL"), QStringLiteral("10"));
    const QString avisos = linhaAviso(QStringLiteral("Lavra"), QStringLiteral("012")) +
                           linhaAviso(QStringLiteral("Máquinas e Equipamentos"), QStringLiteral("003")) +
                           linhaTotal(QStringLiteral("16"));
    const QByteArray bytes = le(caminho);
    QCOMPARE(
        linhasDoArquivo(bytes),
        linhasRecibo(2008, kChave.declarante, QStringLiteral("Mineração &amp; Cia &lt;Sul&gt;"), processos, avisos));
    // Looks at the raw bytes: í must be the one byte 0xED, where UTF-8 would have two, and the
    // year shown is the base year plus one. The literal is cut after \xED because the c of "cio"
    // is a hexadecimal digit and would be read as part of the escape.
    QVERIFY(bytes.contains("Exerc\xED"
                           "cio: 2009</font></td>"));
}

// A report with neither processes nor warnings: the page keeps all its tables, the process rows
// are simply absent, and the warnings table has its total row alone. The page is taken as text,
// before any encoding into bytes.
void TestEntregaZev::reciboVazio()
{
    RelatorioTeste(kChave).linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Só")}});
    QString texto;
    QVERIFY(GeraPaginaRecibo({kChave.declarante, QStringLiteral("Só"), 2008}, texto));
    QCOMPARE(texto.split(QStringLiteral("\r\n")),
             linhasRecibo(2008, kChave.declarante, QStringLiteral("Só"), QString(), linhaTotal(QStringLiteral("0"))));
}

// Builds a delivery from a database holding two full reports, then follows it from outside: the
// files left in each folder, the cabinet's bytes, and the rows of the database that cabextract
// takes out of it.
void TestEntregaZev::arquivoDeEntrega()
{
    RelatorioTeste(kChave).completo({QStringLiteral("O1"), QStringLiteral("T1"), QStringLiteral("Z1")});
    // The second report has the same base year and another id, so a copy that filtered by year
    // alone would bring its rows along and be caught below.
    RelatorioTeste({QStringLiteral("99.888.777/0001-66"), kChave.anoBase})
        .completo({QStringLiteral("O2"), QStringLiteral("T2"), QStringLiteral("Z2")});
    QTemporaryDir destino;
    QList<int> progresso;
    GeracaoEntrega geracao({kChave.declarante, QStringLiteral("Nome"), 2008}, m_programa->pasta(), destino.path());
    geracao.aoProgredir([&](int p, const QString&) { progresso << p; });
    // The working directory belongs to the whole process. It is noted here and compared after the
    // build, which must leave it as it found it.
    const QString atual = QDir::currentPath();
    QVERIFY(geracao.GeraArquivoEnvio());
    QCOMPARE(QDir::currentPath(), atual);
    QVERIFY(!geracao.falha());
    // The exact steps matter beyond this test: falhas() takes step 60 as the sign that the
    // delivery file has been made and the copying is still to come.
    QCOMPARE(progresso, (QList<int>{10, 40, 50, 55, 60, 80, 100}));

    // The two files in the chosen folder, nothing of them left in the work folder or the program folder.
    const QString zev = QDir(destino.path()).filePath(kStem + QStringLiteral(".ZEV"));
    QCOMPARE(geracao.strCaminhoFinal(), zev);
    // QDir lists by name by default, so .PRO stands before .ZEV. A leftover temporary file in the
    // chosen folder would show up as a third name.
    QCOMPARE(QDir(destino.path()).entryList(QDir::Files),
             (QStringList{kStem + QStringLiteral(".PRO"), kStem + QStringLiteral(".ZEV")}));
    QCOMPARE(QDir(m_programa->arquivo(QStringLiteral("Copia de Seguranca"))).entryList(QDir::Files), QStringList());
    QStringList programa = QDir(m_programa->pasta()).entryList(QDir::Files);
    // QDir sorts without regard to case, while this sort goes by character code and puts capitals
    // first. That is why introducao.gif is expected last, after the ZEV2009 names.
    programa.sort();
    QCOMPARE(programa, (QStringList{QStringLiteral("ZEV2009.001"), QStringLiteral("ZEV2009.mdb"),
                                    QStringLiteral("ZEV2009.rec"), QStringLiteral("introducao.gif")}));

    // The tag in the header reserve, and cabextract finds one database of the stem.
    const QByteArray bytes = le(zev);
    // MSCF is the signature that opens every cabinet file.
    QVERIFY(bytes.startsWith("MSCF"));
    // A cabinet's fixed header takes 36 bytes and the sizes of the reserved areas 4 more, so the
    // header's reserve begins at byte 40. The tag is ten characters and a closing zero; the length
    // 11 is given because a plain C string would stop before that zero.
    QCOMPARE(bytes.mid(40, 11), QByteArray("zevv3.0100\0", 11));
    QString listagem;
    QVERIFY(cabextract({QStringLiteral("-l"), zev}, &listagem));
    // The listing must both name the database and end without complaint. On failure the whole
    // listing is printed, as it tells which of the two went wrong.
    QVERIFY2(listagem.contains(kStem + QStringLiteral(".mdb")) &&
                 listagem.contains(QStringLiteral("All done, no errors")),
             qPrintable(listagem));
    // A folder of its own inside the temporary one, so that the delivered pair does not mix with
    // what is extracted and all of it goes away with destino.
    const QString extraidos = QDir(destino.path()).filePath(QStringLiteral("x"));
    QVERIFY(cabextract({QStringLiteral("-q"), QStringLiteral("-d"), extraidos, zev}));
    QCOMPARE(QDir(extraidos).entryList(QDir::Files), QStringList{kStem + QStringLiteral(".mdb")});

    // Its rows are the report's, and no other report's.
    auto nossas = linhasDoRelatorio(Conexao());
    {
        // The handle lives in this inner block because Qt wants no QSqlDatabase object in use when
        // its connection is removed. Moving it out of the block would have it still alive at
        // FechaConexaoAvulsa.
        const QSqlDatabase copia =
            AbreConexaoAvulsa(QStringLiteral("entregue"), QDir(extraidos).filePath(kStem + QStringLiteral(".mdb")));
        QVERIFY(copia.isOpen());
        auto entregues = linhasDoRelatorio(copia);
        // The tables that only the cascades reach travel with no report.
        for (const QString& tabela : TabelasSomenteCascatas()) {
            // take() also removes the entry, so the comparison after the loop covers the remaining
            // tables. A table that is absent and one that is empty both pass here.
            QVERIFY(entregues.take(tabela).isEmpty());
            // Shows that the source did have rows in the table. Without it, the empty result on
            // the delivered side would prove nothing.
            QVERIFY(!nossas.take(tabela).isEmpty());
        }
        QCOMPARE(entregues, nossas);
        // linhasDoRelatorio asks for the key and so cannot see rows of another report. This count
        // has no filter: with the second report's row included it would be 2.
        QCOMPARE(Conta(copia, QStringLiteral("SELECT count(*) FROM tb_Minerador")), 1);
    }
    FechaConexaoAvulsa(QStringLiteral("entregue"));
    // Keeps the comparison above from passing with two empty sides.
    QCOMPARE(nossas.value(QStringLiteral("tb_Minerador")).size(), 1);
}

// The chosen folder is the keeping folder itself. The pair must be found there after the build,
// not cleared away as a copy no longer needed.
void TestEntregaZev::pastaDeTrabalhoEscolhida()
{
    RelatorioTeste(kChave).linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("N")}});
    const QString trabalho = m_programa->arquivo(QStringLiteral("Copia de Seguranca"));
    // The slash at the end is deliberate: the final path is expected with a single separator
    // before the name.
    GeracaoEntrega geracao({kChave.declarante, QStringLiteral("N"), 2008}, m_programa->pasta(),
                           trabalho + QLatin1Char('/'));
    QVERIFY(geracao.GeraArquivoEnvio());
    QCOMPARE(geracao.strCaminhoFinal(), QDir(trabalho).filePath(kStem + QStringLiteral(".ZEV")));
    QCOMPARE(QDir(trabalho).entryList(QDir::Files),
             (QStringList{kStem + QStringLiteral(".PRO"), kStem + QStringLiteral(".ZEV")}));
}

// A program folder that takes no file: the build works in the user's own data folder, made when it is not there yet,
// and writes nothing into the program folder.
void TestEntregaZev::pastaDoUsuarioCriada()
{
    RelatorioTeste(kChave).linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("N")}});
    QTemporaryDir casa;
    // Points the user's data folder to a path inside casa, which the next lines confirm, so the
    // test stays out of the real one.
    const DadosDoUsuarioEm doUsuario(casa.filePath(QStringLiteral("dados")));
    const QString dados = doUsuario.pasta();
    // The folder must not be there yet, or the check after the build would not show that the build
    // made it.
    QVERIFY(dados.startsWith(casa.path()) && !QFileInfo::exists(dados));
    // The state of the program folder before the build, to be compared with its state at the end.
    const ArquivosDaPasta programa = ArquivosDe(m_programa->pasta());
    QTemporaryDir destino;
    {
        // The slash at the end limits the refusal to what lies inside the program folder. Without
        // it, a neighbouring folder whose name begins the same way would be refused too.
        const MeioRecusandoSorteado meio(m_programa->pasta() + QLatin1Char('/'), EROFS, true);
        GeracaoEntrega geracao({kChave.declarante, QStringLiteral("N"), 2008}, m_programa->pasta(), destino.path());
        QVERIFY2(geracao.GeraArquivoEnvio(), qPrintable(geracao.falha() ? geracao.falha()->mensagem : QString()));
        // Asked while the medium still refuses, since the answer depends on whether the program
        // folder takes files: the same call gives the folder inside the program's own in nomes().
        QCOMPARE(PastaGuardaEntrega(m_programa->pasta()), QDir(dados).filePath(QStringLiteral("Copia de Seguranca")));
    }
    QVERIFY(QFileInfo(dados).isDir());
    QCOMPARE(QDir(destino.path()).entryList(QDir::Files),
             (QStringList{kStem + QStringLiteral(".PRO"), kStem + QStringLiteral(".ZEV")}));
    QCOMPARE(ArquivosDe(m_programa->pasta()), programa);
}

// Each row names a failure to provoke, the exact message it must give and the files that must be
// in the keeping folder afterwards. falhas() runs them all the same way and checks after each that
// the chosen folder did not change.
void TestEntregaZev::falhas_data()
{
    // Picks a special preparation in falhas(). It is empty where the refusing medium alone causes
    // the failure.
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("recusados"); // the paths the medium refuses start so (parted by "|"); empty: none
    // The system error that the medium reports for the refused paths; 0 in the rows that refuse
    // none.
    QTest::addColumn<int>("codigo");
    // True refuses the file's creation, as a read-only or forbidden place does; false refuses its
    // first byte, as a full one does.
    QTest::addColumn<bool>("naCriacao");
    QTest::addColumn<int>("tipo");
    // <programa>, <trabalho> (the build's work folder), <guarda> (the keeping folder), <destino> and <stem> stand
    // for themselves
    QTest::addColumn<QString>("mensagem");
    // File names in the order in which QDir lists them, .PRO before .ZEV, because the check
    // compares the lists as they are.
    QTest::addColumn<QStringList>("mantidos");
    const QString zev = kStem + QStringLiteral(".ZEV");
    const QString pro = kStem + QStringLiteral(".PRO");
    // The last line of a message is the system's own text for the error. Asking Qt for it keeps
    // the expected text right on a machine with other wording.
    const auto sistema = [](int codigo) { return QStringLiteral("\nMensagem do sistema: ") + qt_error_string(codigo); };
    const QString naoGerou = QStringLiteral("Não foi possível gerar o arquivo de entrega do ZEV.\n");
    const QString naPasta = QStringLiteral("Não foi possível gravar os arquivos do ZEV na pasta escolhida.\n");
    const QString mantidosEm = QStringLiteral("\nOs arquivos gerados foram mantidos em: <guarda>");
    const auto arquivoNoDestino = [](const char* extensao) {
        return QStringLiteral("<destino>/<stem>.") + QLatin1String(extensao);
    };
    // The kinds of failure go into the table as plain numbers, so the enum needs no registration
    // with Qt's type system; falhas() converts the actual one in the same way.
    const int arquivo = int(FalhaEntrega::Tipo::Arquivo);
    const int copia = int(FalhaEntrega::Tipo::Copia);

    // The build stops before there is a delivery file, so the list of kept files is empty. The
    // same holds for the other rows that fail on the template or on the database copy.
    QTest::newRow("template missing") << QStringLiteral("modelo") << QString() << 0 << false << arquivo
                                      << naoGerou +
                                             QStringLiteral("O arquivo <programa>/ZEV2009.001 não foi encontrado.") +
                                             sistema(ENOENT)
                                      << QStringList();
    // The template opens as a database but lacks the expected tables. No system call failed, so
    // the message has no system line and the kind is Copia.
    QTest::newRow("template of another version")
        << QStringLiteral("versao") << QString() << 0 << false << copia
        << QStringLiteral("O Arquivo de Dados não é compatível com a versão deste aplicativo.\nÉ necessário "
                          "reinstalar o aplicativo.")
        << QStringList();
    QTest::newRow("work folder full")
        << QString() << QStringLiteral("<trabalho>/") << ENOSPC << false << arquivo
        << naoGerou + QStringLiteral("Não há espaço disponível em disco para gravar o arquivo <trabalho>/<stem>.mdb.") +
               sistema(ENOSPC)
        << QStringList();
    // EFBIG must give the same sentence as ENOSPC; the two rows differ in the system's line alone.
    QTest::newRow("work folder takes no file that large")
        << QStringLiteral("limite") << QString() << 0 << false << arquivo
        << naoGerou + QStringLiteral("Não há espaço disponível em disco para gravar o arquivo <trabalho>/<stem>.mdb.") +
               sistema(EFBIG)
        << QStringList();
    // Here the reason comes from the database engine, so its own text stands where the other rows
    // have the system's.
    QTest::newRow("report's copy refused by the database engine")
        << QStringLiteral("banco") << QString() << 0 << false << copia
        << QStringLiteral("Acesso negado: não há permissão para gravar o arquivo <trabalho>/<stem>.mdb.\nMensagem do "
                          "sistema: attempt to write a readonly database")
        << QStringList();
    // The refused beginning ends in .PRO and so also catches .PRO.tmp, the name in the message:
    // the receipt is first written under that name. The delivery file is already made by then, so
    // it must be kept and the message must say where.
    QTest::newRow("receipt refused")
        << QString() << QStringLiteral("<trabalho>/<stem>.PRO") << EACCES << true << arquivo
        << QStringLiteral("Não foi possível gravar o recibo de entrega do ZEV.\nAcesso negado: não há permissão "
                          "para gravar o arquivo <trabalho>/<stem>.PRO.tmp.") +
               sistema(EACCES) + QStringLiteral("\nO arquivo de entrega foi mantido em: <guarda>/<stem>.ZEV")
        << QStringList{zev};
    // As in the row before, but the expected list still has the .ZEV alone: the older receipt must
    // go, or it would stand beside a delivery file it does not belong to.
    QTest::newRow("receipt refused, the keeping folder holding a pair of the same name")
        << QStringLiteral("guardaComPar") << QStringLiteral("<trabalho>/<stem>.PRO") << EACCES << true << arquivo
        << QStringLiteral("Não foi possível gravar o recibo de entrega do ZEV.\nAcesso negado: não há permissão "
                          "para gravar o arquivo <trabalho>/<stem>.PRO.tmp.") +
               sistema(EACCES) + QStringLiteral("\nO arquivo de entrega foi mantido em: <guarda>/<stem>.ZEV")
        << QStringList{zev};
    // The folder is never created, so the first file to be copied, the .ZEV, is the one the
    // message names.
    QTest::newRow("chosen folder gone") << QStringLiteral("destino") << QString() << 0 << false << arquivo
                                        << naPasta +
                                               QStringLiteral(
                                                   "A pasta <destino>/removida não existe: não é "
                                                   "possível gravar o arquivo <destino>/removida/<stem>.ZEV.") +
                                               sistema(ENOENT) + mantidosEm
                                        << QStringList{pro, zev};
    // Both the copy and the keeping fail, and the message must give the two reasons in that order.
    // A file stands under the keeping folder's name, so listing that folder yields nothing.
    QTest::newRow("chosen folder gone, and a file in the keeping folder's place")
        << QStringLiteral("guardaArquivo") << QString() << 0 << false << arquivo
        << naPasta +
               QStringLiteral("A pasta <destino>/removida não existe: não é possível gravar o arquivo "
                              "<destino>/removida/<stem>.ZEV.") +
               sistema(ENOENT) +
               QStringLiteral("\nNão foi possível manter os arquivos gerados em <guarda>: O caminho <guarda> é um "
                              "arquivo, e não uma pasta: não é possível criar a pasta <guarda>.") +
               sistema(ENOTDIR)
        << QStringList();
    // Two beginnings in one text, parted by the bar, so that one medium refuses both folders. The
    // message has to give the reason for each.
    QTest::newRow("chosen folder and keeping folder on read-only media")
        << QString() << QStringLiteral("<destino>/|<guarda>/") << EROFS << true << arquivo
        << naPasta + QStringLiteral("A unidade é somente para leitura: não é possível gravar o arquivo ") +
               arquivoNoDestino("ZEV") + QLatin1Char('.') + sistema(EROFS) +
               QStringLiteral("\nNão foi possível manter os arquivos gerados em <guarda>: A unidade é somente para "
                              "leitura: não é possível gravar o arquivo <guarda>/<stem>.ZEV.") +
               sistema(EROFS)
        << QStringList();
    QTest::newRow("chosen folder full") << QString() << QStringLiteral("<destino>/") << ENOSPC << false << arquivo
                                        << naPasta +
                                               QStringLiteral(
                                                   "Não há espaço disponível em disco para gravar o arquivo ") +
                                               arquivoNoDestino("ZEV") + QLatin1Char('.') + sistema(ENOSPC) + mantidosEm
                                        << QStringList{pro, zev};
    // The medium refuses nothing here: the limit is set in the middle of the build, from its
    // progress report.
    QTest::newRow("chosen folder takes no file that large")
        << QStringLiteral("limiteCopia") << QString() << 0 << false << arquivo
        << naPasta + QStringLiteral("Não há espaço disponível em disco para gravar o arquivo ") +
               arquivoNoDestino("ZEV") + QLatin1Char('.') + sistema(EFBIG) + mantidosEm
        << QStringList{pro, zev};
    // The .ZEV is accepted before the .PRO fails. Since the chosen folder must end as it began,
    // the new .ZEV may not stay and the earlier one must be there again.
    QTest::newRow("chosen folder takes the delivery file, not the receipt")
        << QString() << QStringLiteral("<destino>/<stem>.PRO") << ENOSPC << false << arquivo
        << naPasta + QStringLiteral("Não há espaço disponível em disco para gravar o arquivo ") +
               arquivoNoDestino("PRO") + QLatin1Char('.') + sistema(ENOSPC) + mantidosEm
        << QStringList{pro, zev};
    QTest::newRow("chosen folder on a read-only medium")
        << QString() << QStringLiteral("<destino>/") << EROFS << true << arquivo
        << naPasta + QStringLiteral("A unidade é somente para leitura: não é possível gravar o arquivo ") +
               arquivoNoDestino("ZEV") + QLatin1Char('.') + sistema(EROFS) + mantidosEm
        << QStringList{pro, zev};
    // EPERM must read as a lack of permission, just as EACCES does in the receipt rows.
    QTest::newRow("chosen folder not permitted")
        << QString() << QStringLiteral("<destino>/") << EPERM << true << arquivo
        << naPasta + QStringLiteral("Acesso negado: não há permissão para gravar o arquivo ") +
               arquivoNoDestino("ZEV") + QLatin1Char('.') + sistema(EPERM) + mantidosEm
        << QStringList{pro, zev};
}

// Prepares the failure the row asks for, runs the build, lifts the obstacles and then checks the
// message and the three folders: keeping, temporary and chosen.
void TestEntregaZev::falhas()
{
    QFETCH(QString, caso);
    QFETCH(QString, recusados);
    QFETCH(int, codigo);
    QFETCH(bool, naCriacao);
    QFETCH(int, tipo);
    QFETCH(QString, mensagem);
    QFETCH(QStringList, mantidos);
    const QString guarda = m_programa->arquivo(QStringLiteral("Copia de Seguranca"));
    const QString temporaria = PastaTemporaria(m_programa->pasta());
    const QString modelo = m_programa->arquivo(QStringLiteral("ZEV2009.001"));
    QTemporaryDir destino;
    // Puts the real paths in place of the marks, for the refused beginnings as well as for the
    // expected message. The text is taken by value because replace() changes it. The work folder
    // gets the fixed name that SemSorteio also gives to real paths.
    const auto caminhos = [&](QString texto) {
        return texto.replace(QStringLiteral("<programa>"), m_programa->pasta())
            .replace(QStringLiteral("<trabalho>"), temporaria + QStringLiteral("/Entrega-XXXXXX"))
            .replace(QStringLiteral("<guarda>"), guarda)
            .replace(QStringLiteral("<destino>"), destino.path())
            .replace(QStringLiteral("<stem>"), kStem);
    };
    // The chosen folder holds an earlier delivery of the same minute: a failed build leaves it as it was.
    EscreveArquivo(QDir(destino.path()).filePath(kStem + QStringLiteral(".ZEV")), "entrega anterior");
    EscreveArquivo(QDir(destino.path()).filePath(kStem + QStringLiteral(".PRO")), "recibo anterior");
    // Taken after the two earlier files are written, so it includes them, and compared again at
    // the very end.
    const ArquivosDaPasta anteriores = ArquivosDe(destino.path());

    // Declared before geracao because the progress function further down fills it by reference
    // during the build.
    std::unique_ptr<LimiteArquivos> limite;
    QString pastaDestino = destino.path();
    // The report's row must be stored before the limit or the read-only setting below takes hold,
    // or the preparation itself would be refused.
    RelatorioTeste(kChave).linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("N")}});
    if (caso == QStringLiteral("modelo")) {
        QFile::remove(modelo);
    } else if (caso == QStringLiteral("versao")) {
        QFile vazio(modelo);
        // Cut to zero bytes, the file opens as a new, empty database. The one table then made in
        // it turns it into a valid database that is not the program's template.
        QVERIFY(vazio.open(QIODevice::WriteOnly | QIODevice::Truncate));
        vazio.close();
        {
            // The block ends the handle before the connection is closed, as in arquivoDeEntrega.
            QSqlDatabase db = AbreConexaoAvulsa(QStringLiteral("modelo"), modelo);
            executa(db, QStringLiteral("CREATE TABLE tb_Outra (x)"));
        }
        FechaConexaoAvulsa(QStringLiteral("modelo"));
    } else if (caso == QStringLiteral("limite")) {
        // The system refuses a file past a size as a full medium would, the template's copy first.
        limite = std::make_unique<LimiteArquivos>(4096);
    } else if (caso == QStringLiteral("banco")) {
        // The engine refuses every write, as it does into a file it could only open for reading.
        ProgramaTeste::executa(QStringLiteral("PRAGMA query_only = ON"));
    } else if (caso == QStringLiteral("destino") || caso == QStringLiteral("guardaArquivo")) {
        // A path inside the temporary folder that is never made. guardaArquivo uses it too, since
        // the keeping folder comes into play only once the chosen one has failed.
        pastaDestino = destino.filePath(QStringLiteral("removida"));
    }
    if (caso == QStringLiteral("guardaComPar")) {
        // A build of the same minute failed before and kept its pair: the receipt there is not this delivery's.
        EscreveArquivo(QDir(guarda).filePath(kStem + QStringLiteral(".ZEV")), "entrega guardada antes");
        EscreveArquivo(QDir(guarda).filePath(kStem + QStringLiteral(".PRO")), "recibo guardado antes");
    }
    if (caso == QStringLiteral("guardaArquivo")) {
        // The folder has to go first, because a file cannot take the name of an existing folder.
        QVERIFY(QDir(guarda).removeRecursively());
        EscreveArquivo(guarda, "ocupante");
    }
    std::unique_ptr<MeioRecusandoSorteado> meio;
    // The medium comes after the files of the preparation, several of which lie in the very
    // folders it refuses.
    if (!recusados.isEmpty())
        meio = std::make_unique<MeioRecusandoSorteado>(caminhos(recusados), codigo, naCriacao);

    GeracaoEntrega geracao({kChave.declarante, QStringLiteral("N"), 2008}, m_programa->pasta(), pastaDestino);
    // The limit cannot be set before the build, as it would already stop the template's copy,
    // which is what the case "limite" tests.
    if (caso == QStringLiteral("limiteCopia"))
        geracao.aoProgredir([&limite](int progresso, const QString&) {
            // Once the delivery file is made: room for the receipt, not for the delivery file's copy.
            if (progresso == 60)
                limite = std::make_unique<LimiteArquivos>(64 * 1024);
        });
    const bool gerou = geracao.GeraArquivoEnvio();
    // Both obstacles are lifted before the first check: a check that fails returns at once, and
    // the checks and their output should not run under them.
    limite.reset();
    meio.reset();
    QVERIFY(!gerou);
    QVERIFY(geracao.falha());
    QCOMPARE(int(geracao.falha()->tipo), tipo);
    // The actual message holds the drawn folder name and the expected one holds XXXXXX; SemSorteio
    // brings the two together.
    QCOMPARE(SemSorteio(geracao.falha()->mensagem), caminhos(mensagem));
    // The keeping folder holds the delivery file when it is the only copy, under its final name; nothing else of
    // this build stays, and nothing of it reaches the chosen folder.
    QCOMPARE(QDir(guarda).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), mantidos);
    // The build's Entrega- folder must be gone after a failure too, not just emptied.
    QCOMPARE(QDir(temporaria).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(ArquivosDe(destino.path()), anteriores);
}

void TestEntregaZev::pastaComONomeDoParFica_data()
{
    QTest::addColumn<QString>("pasta"); // the extension of the name a folder of the user's stands under
    QTest::newRow("a folder under the delivery file's name") << QStringLiteral(".ZEV");
    QTest::newRow("a folder under the receipt's name") << QStringLiteral(".PRO");
}

// A folder of the user's under one of the pair's names, beside the other file of an earlier delivery of the minute: no
// earlier delivery to be replaced. The build says so, naming it, and keeps its files in the keeping folder; the chosen
// folder stays as it was, the user's folder under its own name with what it holds.
void TestEntregaZev::pastaComONomeDoParFica()
{
    QFETCH(QString, pasta);
    RelatorioTeste(kChave).linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("N")}});
    QTemporaryDir destino;
    const QDir escolhida(destino.path());
    // The other name of the pair: a folder under .ZEV goes with a file under .PRO, and the
    // reverse.
    const QString outro = pasta == QLatin1String(".ZEV") ? QStringLiteral(".PRO") : QStringLiteral(".ZEV");
    QVERIFY(escolhida.mkpath(kStem + pasta));
    // The file inside tells whether the folder was kept as it was or removed and made again.
    EscreveArquivo(escolhida.filePath(kStem + pasta + QStringLiteral("/notas.txt")), "do usuário");
    EscreveArquivo(escolhida.filePath(kStem + outro), "da entrega anterior");
    GeracaoEntrega geracao({kChave.declarante, QStringLiteral("N"), 2008}, m_programa->pasta(), destino.path());
    QVERIFY(!geracao.GeraArquivoEnvio());
    QVERIFY(geracao.falha());
    const QString guarda = m_programa->arquivo(QStringLiteral("Copia de Seguranca"));
    // The three values go in through a single arg() call, which does not look for markers inside
    // the values, so a path with a percent sign and a digit in it stays whole. The error expected
    // is EISDIR, for a folder standing where a file should go.
    QCOMPARE(geracao.falha()->mensagem,
             QStringLiteral("Não foi possível gravar os arquivos do ZEV na pasta escolhida.\nNão foi possível gravar o "
                            "arquivo %1.\nMensagem do sistema: %2\nOs arquivos gerados foram mantidos em: %3")
                 .arg(escolhida.filePath(kStem + pasta), qt_error_string(EISDIR), guarda));
    // Hidden and system entries are included so that anything the build had set aside under
    // another name would be seen.
    QCOMPARE(escolhida.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{kStem + QStringLiteral(".PRO"), kStem + QStringLiteral(".ZEV")}));
    // The listing above gives names alone; this tells that the name still belongs to a folder and
    // not to a delivered file.
    QVERIFY(QFileInfo(escolhida.filePath(kStem + pasta)).isDir());
    QCOMPARE(le(escolhida.filePath(kStem + pasta + QStringLiteral("/notas.txt"))), QByteArray("do usuário"));
    QCOMPARE(le(escolhida.filePath(kStem + outro)), QByteArray("da entrega anterior"));
    // In both rows the whole new pair is kept, including the file whose name was free in the
    // chosen folder.
    QCOMPARE(QDir(guarda).entryList(QDir::Files),
             (QStringList{kStem + QStringLiteral(".PRO"), kStem + QStringLiteral(".ZEV")}));
}

// Gives the program its main(), which runs the private slots as tests. The .moc file is included
// below because a class with Q_OBJECT that is declared in a source file needs its generated code
// in the same file.
QTEST_MAIN(TestEntregaZev)
#include "tst_entregazev.moc"
