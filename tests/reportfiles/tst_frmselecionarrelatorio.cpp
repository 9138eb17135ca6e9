// The print-selection dialog: the stored reports it offers, the faces the build lays out and the warning when one
// is missing, and the chosen report printed to a PDF file of its own through the print dialog (answered here), a
// cancelled dialog and a printout that fails.
#include "ArquivosTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "core/BancoDados.h"
#include "platform/Configuracoes.h"
#include "platform/Impressoras.h"
#include "platform/Relogio.h"
#include "platform/Twips.h"
#include "reportfiles/RelatorioImpresso.h"
#include "reportfiles/frmSelecionarRelatorio.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

const QString kTitulo = QStringLiteral("Impressão do ZEV - Quelvarin");

void guardaRelatorio(const QString& id, const QString& ano, const QString& nome, bool retificador)
{
    executa(Conexao(),
            QStringLiteral("INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev, Nome, ZevRetificador) "
                           "VALUES (?, ?, ?, ?)"),
            {id, ano, nome, retificador ? 1 : 0});
}

// A machine without a printer whose print dialog is answered by the test: what it was asked for is kept, and
// the printout goes where the printer was set to (the component's PDF file) unless the test names another.
class DialogoRespondido : public Impressoras {
public:
    bool confirma = true;
    QString arquivo;
    QStringList* pedidos = nullptr;

    QStringList disponiveis() override { return {}; }
    QString padrao() override { return {}; }
    bool escolhe(QWidget*, QPrinter& impressora) override
    {
        *pedidos << impressora.docName() + QLatin1Char('|') + QFileInfo(impressora.outputFileName()).fileName();
        if (!arquivo.isEmpty())
            impressora.setOutputFileName(arquivo);
        return confirma;
    }
};

struct Dialogo {
    QStringList pedidos;
    DialogoRespondido* respondido = nullptr;
    std::unique_ptr<Impressoras> anterior;
    Dialogo()
    {
        auto novo = std::make_unique<DialogoRespondido>();
        novo->pedidos = &pedidos;
        respondido = novo.get();
        anterior = DefineImpressoras(std::move(novo));
    }
    ~Dialogo() { DefineImpressoras(std::move(anterior)); }
};

// The folder that stands for the Windows folder, with the font files named (each name's case as given).
void pastaFontes(const QString& pasta, const QStringList& arquivos)
{
    SaveSetting(QStringLiteral("ZEV2009"), QStringLiteral("Pastas"), QStringLiteral("Windows"), pasta);
    QDir(pasta).mkpath(QStringLiteral("Fonts"));
    for (const QString& arquivo : arquivos)
        QFile(QDir(pasta).filePath(QStringLiteral("Fonts/") + arquivo)).open(QIODevice::WriteOnly);
}

const QStringList kCourierNew{QStringLiteral("COUR.TTF"), QStringLiteral("courbd.ttf"), QStringLiteral("Courbi.ttf"),
                              QStringLiteral("Couri.ttf")};
const QStringList kLiberationMono{
    QStringLiteral("LiberationMono-Regular.ttf"), QStringLiteral("LiberationMono-Bold.ttf"),
    QStringLiteral("LiberationMono-BoldItalic.ttf"), QStringLiteral("LiberationMono-Italic.ttf")};

int paginas(const QString& pdf)
{
    QFile arquivo(pdf);
    if (!arquivo.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray conteudo = arquivo.readAll();
    return static_cast<int>(conteudo.count("/Type /Page\n") + conteudo.count("/Type /Page\r") +
                            conteudo.count("/Type /Page "));
}

} // namespace

class TestFrmSelecionarRelatorio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void listaSemMarcador();
    void avisoDeFontes_data();
    void avisoDeFontes();
    void fontesDaPastaDoPrograma();
    void imprimeEscolhido_data();
    void imprimeEscolhido();
    void linhasDoRelatorio();
    void cancelaEFalha();
    void listaQueNaoSeLe();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TestFrmSelecionarRelatorio::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    // The program folder with the faces the build laid out, as a standard installation has it.
    const QDir construida(pastaProgramaConstruida() + QStringLiteral("/fonts"));
    QDir(m_programa->pasta()).mkdir(QStringLiteral("fonts"));
    for (const QString& arquivo : construida.entryList(QDir::Files))
        QFile::copy(construida.filePath(arquivo), m_programa->arquivo(QStringLiteral("fonts/") + arquivo));
}

void TestFrmSelecionarRelatorio::cleanup()
{
    DefineRelogio({});
    m_programa.reset();
}

void TestFrmSelecionarRelatorio::listaSemMarcador()
{
    // Only the placeholder: nothing to print, OK is off and a double click does nothing.
    guardaRelatorio(QStringLiteral("xx.xxx.xxx/xxxx-xx"), QStringLiteral("2008"), QStringLiteral("Marcador"), false);
    Dialogo dialogo;
    {
        frmSelecionarRelatorio vazio(m_programa->pasta());
        QVERIFY(!vazio.cmdOK()->isEnabled());
        Q_EMIT vazio.DgSelecao()->DuploCliqueGrade();
        QVERIFY(dialogo.pedidos.isEmpty());
    }
    guardaRelatorio(QStringLiteral("111.444.777-35"), QStringLiteral("2008"), QStringLiteral("Bia"), false);
    guardaRelatorio(QStringLiteral("12.345.678/0001-95"), QStringLiteral("2008"), QStringLiteral("Ávila"), true);
    frmSelecionarRelatorio selecao(m_programa->pasta());
    selecao.show();
    QCOMPARE(selecao.windowTitle(), kTitulo);
    VERIFICA_LAYOUT(&selecao);
    QVERIFY(selecao.cmdOK()->isEnabled());
    const QAbstractItemModel* modelo = selecao.DgSelecao()->visao()->model();
    QCOMPARE(modelo->rowCount(), 2);
    // In Portuguese order of the names; the rectifying flag is not shown.
    QCOMPARE(modelo->index(0, 1).data().toString(), QStringLiteral("Ávila"));
    QStringList colunas;
    for (int c = 0; c < modelo->columnCount(); ++c)
        if (!selecao.DgSelecao()->visao()->isColumnHidden(c))
            colunas << modelo->headerData(c, Qt::Horizontal).toString() + QLatin1Char(' ') +
                           QString::number(selecao.DgSelecao()->visao()->columnWidth(c));
    QCOMPARE(colunas, (QStringList{QStringLiteral("CNPJ/CPF ") + QString::number(px(2000)),
                                   QStringLiteral("Razão Social/Nome ") + QString::number(px(3500)),
                                   QStringLiteral("Ano Base ") + QString::number(px(900))}));
    QTest::mouseClick(selecao.cmdCancelar(), Qt::LeftButton);
    QVERIFY(!selecao.isVisible());
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TestFrmSelecionarRelatorio::avisoDeFontes_data()
{
    QTest::addColumn<QStringList>("arquivos");
    QTest::addColumn<bool>("aviso");
    QTest::newRow("Courier New's, any case") << kCourierNew << false;
    QTest::newRow("Liberation Mono's") << kLiberationMono << false;
    QTest::newRow("of both, one each face") << kCourierNew.mid(0, 2) + kLiberationMono.mid(2) << false;
    QTest::newRow("Courier's raster file alone") << QStringList{QStringLiteral("coure.fon")} << true;
    QTest::newRow("the bold italic face missing") << kLiberationMono.mid(0, 2) + kLiberationMono.mid(3) << true;
    QTest::newRow("none") << QStringList{} << true;
}

void TestFrmSelecionarRelatorio::avisoDeFontes()
{
    QFETCH(QStringList, arquivos);
    QFETCH(bool, aviso);
    QTemporaryDir windows;
    pastaFontes(windows.path(), arquivos);
    guardaRelatorio(QStringLiteral("111.444.777-35"), QStringLiteral("2008"), QStringLiteral("Bia"), false);
    frmSelecionarRelatorio selecao(m_programa->pasta());
    QCOMPARE(m_programa->mensagens().quantidade(), aviso ? 1 : 0);
    if (!aviso)
        return;
    // What to install names this system's package and where its files go.
    const MessageRequest& mensagem = m_programa->mensagens().ultima();
    QCOMPARE(mensagem.text,
             QStringLiteral("Não foram encontradas uma ou mais fontes utilizadas para impressão do ZEV.\r\r"
                            "Para uma melhor visualização dos dados é importante a instalação destas fontes.\r\r"
                            "Para proceder à instalação das fontes, instale o pacote fonts-liberation2 do sistema (a "
                            "fonte Liberation Mono tem as medidas da Courier New). Então, copie os arquivos "
                            "LiberationMono-Regular.ttf, LiberationMono-Bold.ttf, LiberationMono-BoldItalic.ttf e "
                            "LiberationMono-Italic.ttf da pasta /usr/share/fonts/truetype/liberation2 para o seguinte "
                            "diretório na máquina local: ") +
                 windows.path() + QStringLiteral("/fonts."));
    QCOMPARE(mensagem.style, int(vbExclamation));
    QCOMPARE(mensagem.title, QStringLiteral("Zev"));
    // The warning does not stop the printing.
    QVERIFY(selecao.cmdOK()->isEnabled());
}

void TestFrmSelecionarRelatorio::fontesDaPastaDoPrograma()
{
    // Unless the settings name another folder, the faces are the four the build laid out in the program folder:
    // a standard installation warns of nothing.
    guardaRelatorio(QStringLiteral("111.444.777-35"), QStringLiteral("2008"), QStringLiteral("Bia"), false);
    QStringList dispostas = kLiberationMono;
    dispostas.sort();
    QCOMPARE(QDir(m_programa->arquivo(QStringLiteral("fonts"))).entryList(QDir::Files), dispostas);
    {
        frmSelecionarRelatorio selecao(m_programa->pasta());
        QCOMPARE(m_programa->mensagens().quantidade(), 0);
    }
    // Without one of them, the warning names the program folder's fonts folder.
    QVERIFY(QFile::remove(m_programa->arquivo(QStringLiteral("fonts/LiberationMono-Italic.ttf"))));
    frmSelecionarRelatorio selecao(m_programa->pasta());
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    QVERIFY2(m_programa->mensagens().ultima().text.endsWith(QStringLiteral("na máquina local: ") + m_programa->pasta() +
                                                            QStringLiteral("/fonts.")),
             qPrintable(m_programa->mensagens().ultima().text));
}

void TestFrmSelecionarRelatorio::imprimeEscolhido_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<QString>("documento");
    QTest::addColumn<QString>("arquivo");
    // The document names the report handed over, and whether it is a rectifying one; its file is named as the
    // summaries' printouts are, with the base year.
    QTest::newRow("the first row") << 0 << QStringLiteral("ZEV 12.345.678/0001-95 2008 Retificador")
                                   << QStringLiteral("ZEV_2008_12.345.678-0001-95_(16122009_143005)");
    QTest::newRow("the second row") << 1 << QStringLiteral("ZEV 111.444.777-35 2007")
                                    << QStringLiteral("ZEV_2007_111.444.777-35_(16122009_143005)");
}

void TestFrmSelecionarRelatorio::imprimeEscolhido()
{
    QFETCH(int, linha);
    QFETCH(QString, documento);
    QFETCH(QString, arquivo);
    guardaRelatorio(QStringLiteral("12.345.678/0001-95"), QStringLiteral("2008"), QStringLiteral("Ávila"), true);
    guardaRelatorio(QStringLiteral("111.444.777-35"), QStringLiteral("2007"), QStringLiteral("Bia"), false);
    DefineRelogio([] { return QDateTime(QDate(2009, 12, 16), QTime(14, 30, 5)); });
    Dialogo dialogo;
    frmSelecionarRelatorio selecao(m_programa->pasta());
    selecao.show();
    selecao.DgSelecao()->moveTo(linha);
    // A double click prints as OK does, and the dialog stays open for the next one. Without a printer each print
    // is a file of its own, an earlier one of the same second kept, and the user is told which.
    Q_EMIT selecao.DgSelecao()->DuploCliqueGrade();
    const QString pdf = m_programa->arquivo(arquivo + QStringLiteral(".pdf"));
    QCOMPARE(dialogo.pedidos, QStringList{documento + QLatin1Char('|') + QFileInfo(pdf).fileName()});
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    QCOMPARE(m_programa->mensagens().ultima().text,
             QStringLiteral("Não há impressora instalada. A impressão foi gravada no arquivo:\n") + pdf);
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbInformation));
    QCOMPARE(m_programa->mensagens().ultima().title, kTitulo);
    QVERIFY(selecao.isVisible());
    // The identification and both sections of the summary take two landscape pages.
    QCOMPARE(paginas(pdf), 2);
    const QString segundo = m_programa->arquivo(arquivo + QStringLiteral("_2.pdf"));
    QTest::mouseClick(selecao.cmdOK(), Qt::LeftButton);
    QCOMPARE(dialogo.pedidos.size(), 2);
    QCOMPARE(dialogo.pedidos.last(), documento + QLatin1Char('|') + QFileInfo(segundo).fileName());
    QCOMPARE(m_programa->mensagens().ultima().text,
             QStringLiteral("Não há impressora instalada. A impressão foi gravada no arquivo:\n") + segundo);
    QCOMPARE(paginas(pdf), 2);
    QCOMPARE(paginas(segundo), 2);
}

void TestFrmSelecionarRelatorio::linhasDoRelatorio()
{
    const RelatorioTeste r({QStringLiteral("12.345.678/0001-95"), QStringLiteral("2008")});
    r.linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Ávila")}});
    r.linha(QStringLiteral("tb_VELM_Minerador"),
            {{QStringLiteral("VELM"), QStringLiteral("123456")}, {QStringLiteral("AnoVELM"), QStringLiteral("2001")}});
    // The identification, then the summary of that report only (another report's title is not counted).
    const RelatorioTeste outro({QStringLiteral("111.444.777-35"), QStringLiteral("2008")});
    outro.linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Bia")}});
    outro.linha(QStringLiteral("tb_VELM_Minerador"), {{QStringLiteral("VELM"), QStringLiteral("654321")},
                                                      {QStringLiteral("AnoVELM"), QStringLiteral("2002")}});
    TabelaImpressa tabela;
    QString erro;
    QVERIFY(MontaRelatorioImpresso(r.chave(), QStringLiteral("Ávila"), true, tabela, &erro));
    QCOMPARE(tabela.colunas.size(), 3);
    const QStringList esperadas{QStringLiteral("Identificação do ZEV||"),
                                QStringLiteral("CNPJ/CPF|12.345.678/0001-95|"),
                                QStringLiteral("Razão Social/Nome|Ávila|"),
                                QStringLiteral("Ano Base|2008|"),
                                QStringLiteral("Zev Retificador|Sim|"),
                                QStringLiteral("||"),
                                QStringLiteral("Itens gerais||")};
    for (int l = 0; l < esperadas.size(); ++l)
        QCOMPARE(tabela.linhas.at(l).join(QLatin1Char('|')), esperadas.at(l));
    QCOMPARE(tabela.linhas.at(7).value(0), QStringLiteral("Quantidade total de processos VELM declarados"));
    QCOMPARE(tabela.linhas.at(7).value(2), QStringLiteral("1"));
    QCOMPARE(tabela.linhasDestacadas.value(0), true);
    QCOMPARE(tabela.linhasDestacadas.value(6), true);
    QCOMPARE(tabela.linhasDestacadas.value(7), false);
    // The summary's empty rows after its last item are not printed.
    QVERIFY(!tabela.linhas.last().join(QString()).isEmpty());
}

void TestFrmSelecionarRelatorio::cancelaEFalha()
{
    guardaRelatorio(QStringLiteral("111.444.777-35"), QStringLiteral("2007"), QStringLiteral("Bia"), false);
    Dialogo dialogo;
    frmSelecionarRelatorio selecao(m_programa->pasta());
    selecao.show();

    // A cancelled print dialog prints nothing and says nothing.
    dialogo.respondido->confirma = false;
    selecao.cmdOk_Click();
    QCOMPARE(dialogo.pedidos.size(), 1);
    QVERIFY(!QFile::exists(m_programa->arquivo(QStringLiteral("ZEV_111.444.777-35_2007.pdf"))));
    QCOMPARE(m_programa->mensagens().quantidade(), 0);

    // A printout that cannot be made is told with its cause, and the dialog stays.
    dialogo.respondido->confirma = true;
    const QString arquivo = m_programa->arquivo(QStringLiteral("ZEV2009.mdb/relatorio.pdf"));
    dialogo.respondido->arquivo = arquivo;
    selecao.cmdOk_Click();
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    QCOMPARE(m_programa->mensagens().ultima().text.section(QLatin1Char('\n'), 0, 1),
             QStringLiteral("Erro ao apresentar o Relatório.\nO caminho %1 é um arquivo, e não uma pasta: não é "
                            "possível gravar o arquivo %2.")
                 .arg(m_programa->arquivo(QStringLiteral("ZEV2009.mdb")), arquivo));
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(m_programa->mensagens().ultima().title, kTitulo);
    QVERIFY(selecao.isVisible());
    QVERIFY(selecao.cmdOK()->isEnabled());

    // A full disk leaves no file cut short, and is told as such.
    dialogo.respondido->arquivo.clear();
    m_programa->mensagens().limpa();
    {
        const MeioRecusando cheio(m_programa->pasta(), ENOSPC, false);
        selecao.cmdOk_Click();
    }
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    QVERIFY2(m_programa->mensagens().ultima().text.startsWith(
                 QStringLiteral("Erro ao apresentar o Relatório.\nNão há espaço disponível em disco para gravar o "
                                "arquivo %1/ZEV_2007_111.444.777-35_(")
                     .arg(m_programa->pasta())),
             qPrintable(m_programa->mensagens().ultima().text));
    QCOMPARE(QDir(m_programa->pasta()).entryList({QStringLiteral("*.pdf*")}), QStringList());
}

void TestFrmSelecionarRelatorio::listaQueNaoSeLe()
{
    // A list that cannot be read is told, not shown as a database without reports; OK stays off.
    guardaRelatorio(QStringLiteral("111.444.777-35"), QStringLiteral("2007"), QStringLiteral("Bia"), false);
    executa(Conexao(), QStringLiteral("ALTER TABLE tb_Minerador RENAME TO tb_Minerador_fora"));
    frmSelecionarRelatorio selecao(m_programa->pasta());
    QVERIFY(!selecao.cmdOK()->isEnabled());
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    QVERIFY2(m_programa->mensagens().ultima().text.contains(QStringLiteral("tb_Minerador")),
             qPrintable(m_programa->mensagens().ultima().text));
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(m_programa->mensagens().ultima().title, kTitulo);
}

QTEST_MAIN(TestFrmSelecionarRelatorio)
#include "tst_frmselecionarrelatorio.moc"
