// The check screen opened from the main window: it runs on showing and cannot be closed meanwhile, shows
// each finding with its chapter and status and the counts, leaves the stored warnings alone, prints, and
// on OK shows the summary before it closes; a run stopped by an error says so in the program's words. A finding
// that lists 200 titles is read whole on screen, with its chapter and status picture in view, and on paper.
#include "ArquivosTeste.h"
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "RoteiroDialogos.h"
#include "TextoPdf.h"
#include "controls/AvisoPiscante.h"
#include "controls/GradeMatriz.h"
#include "core/BancoDados.h"
#include "platform/Relogio.h"
#include "platform/Twips.h"
#include "reportfiles/CriticasCadastro.h"
#include "reportfiles/Pendencias.h"
#include "reportfiles/frmCriticasPendencias.h"
#include "reportfiles/frmResumoZEV.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <QTimer>
#include <QWheelEvent>
#include <cerrno>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

const ChaveRelatorio kChave{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};

// A named declarant without representatives, whose one title has no operational situation.
void relatorioComPendencias()
{
    const RelatorioTeste r(kChave);
    r.linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Mineração Teste")}});
    r.linha(QStringLiteral("tb_VELM_Minerador"),
            {{QStringLiteral("VELM"), QStringLiteral("000001")}, {QStringLiteral("AnoVELM"), QStringLiteral("1999")}});
    r.linha(QStringLiteral("tb_Avisos"),
            {{QStringLiteral("Aviso"), QStringLiteral("antigo")}, {QStringLiteral("Modulo"), 1}});
}

// 200 titles without their operational situation: one finding that lists them all, in the third row.
constexpr int kLinhaTitulos = 2;
void duzentosTitulos()
{
    const RelatorioTeste r(kChave);
    for (int i = 2; i <= 200; ++i)
        r.linha(QStringLiteral("tb_VELM_Minerador"),
                {{QStringLiteral("VELM"), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))},
                 {QStringLiteral("AnoVELM"), QStringLiteral("1999")}});
}

QString titulo(int i)
{
    return QStringLiteral("=> %1/1999").arg(i, 6, 10, QLatin1Char('0'));
}

// Whether a part of a picture holds a pixel that passes the test.
bool temPixel(const QImage& imagem, const QRect& parte, const std::function<bool(const QColor&)>& teste)
{
    for (int y = parte.top(); y <= parte.bottom(); ++y)
        for (int x = parte.left(); x <= parte.right(); ++x)
            if (teste(imagem.pixelColor(x, y)))
                return true;
    return false;
}

QStringList linha(const GradeMatriz& grade, int l)
{
    return {grade.matriz()->texto(l, 0), grade.matriz()->texto(l, 1), grade.matriz()->texto(l, 2)};
}

} // namespace

class TestTelaCriticas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void execucao();
    void interrompida();
    void imprime();
    void impressaoSoComAchados();
    void achadoLongoNaTela_data();
    void achadoLongoNaTela();
    void achadoLongoImpresso();
    void maisAchadosQueLinhas();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TestTelaCriticas::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    relatorioComPendencias();
}

void TestTelaCriticas::cleanup()
{
    m_programa.reset();
}

void TestTelaCriticas::execucao()
{
    frmCriticasPendencias tela({kChave, QStringLiteral("Mineração Teste"), m_programa->pasta()});
    QCOMPARE(tela.windowTitle(), QStringLiteral("Verificação de Pendências"));
    QCOMPARE(tela.lblStatus()->text(), QStringLiteral("Verificando Pendências ..."));
    QVERIFY(!tela.cmdOk()->isEnabled() && !tela.cmdImprimir()->isEnabled());
    tela.show();
    tela.close();
    QVERIFY(tela.isVisible());
    // It opens near the screen's top left corner, and wholly on the screen (which here is narrower than the
    // place asked for leaves room for).
    const QRect area = tela.screen()->availableGeometry();
    QVERIFY2(area.contains(tela.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                                 .arg(tela.x())
                                                                 .arg(tela.y())
                                                                 .arg(tela.frameGeometry().width())
                                                                 .arg(tela.frameGeometry().height())
                                                                 .arg(area.width())
                                                                 .arg(area.height())));
    QCOMPARE(tela.y(), px(240));
    QTRY_VERIFY(!tela.executando());

    const GradeMatriz& grade = *tela.TDBGrid1();
    QCOMPARE(linha(grade, 0),
             (QStringList{QStringLiteral("Cadastro"),
                          QStringLiteral("NA TELA REPRESENTANTES LEGAIS PERANTE O VELM\r\rDeve haver no "
                                         "mínimo 01 Representante junto ao VELM."),
                          QStringLiteral("Erro")}));
    QCOMPARE(linha(grade, 2),
             (QStringList{QStringLiteral("Direitos Minerários"),
                          QStringLiteral("NA TELA CARACTERIZAÇÃO OPERACIONAL\r\rNão há informação sobre a "
                                         "Situação Operacional do(s) seguinte(s) VELM(s): \r=> 000001/1999."),
                          QStringLiteral("Erro")}));
    QCOMPARE(grade.textoCelula(2, 2), QStringLiteral("Erro"));
    QVERIFY(grade.matriz()->texto(3, 0).isEmpty());
    QCOMPARE(tela.lblQtdErros()->text(), QStringLiteral("003"));
    QCOMPARE(tela.lblQtdAvisos()->text(), QStringLiteral("000"));
    QVERIFY(tela.lblStatus()->text().isEmpty());
    QVERIFY(tela.cmdOk()->isEnabled() && tela.cmdImprimir()->isEnabled());
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
    // Only a delivery run touches the stored warnings.
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT count(*) FROM tb_Avisos")), 1);

    // OK shows the summary of the same report; the check screen closes behind it.
    RoteiroDialogos roteiro;
    QString resumido;
    roteiro.quando<frmResumoZEV>(
        [&resumido](frmResumoZEV* r) {
            resumido = r->montagem().tabela()->texto(1, 2);
            QTest::mouseClick(r->cmdFechar(), Qt::LeftButton);
        },
        QStringLiteral("summary"));
    QTest::mouseClick(tela.cmdOk(), Qt::LeftButton);
    QVERIFY(roteiro.pendentes().isEmpty());
    QCOMPARE(resumido, QStringLiteral("1"));
    QVERIFY(!tela.isVisible());
    QCOMPARE(tela.result(), int(QDialog::Accepted));

    // The attention notice blinks.
    QCOMPARE(tela.piscante()->timer()->interval(), 700);
    QVERIFY(tela.piscante()->timer()->isActive());
}

void TestTelaCriticas::interrompida()
{
    frmCriticasPendencias tela({kChave, QString(), m_programa->pasta()}, nullptr, nullptr,
                               {CapituloCadastro(),
                                CapituloCatalogo(2, QStringLiteral("Lavra"), {},
                                                 {{{},
                                                   QStringLiteral("x. "),
                                                   TipoPendencia::Erro,
                                                   0,
                                                   QStringLiteral("SELECT * FROM tb_Inexistente WHERE ? = ?")}},
                                                 [](int, const QSqlRecord&) { return std::optional<QString>(); }),
                                CapituloDireitosMinerarios()});
    tela.show();
    QTRY_VERIFY(!tela.executando());
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    const MessageRequest& erro = m_programa->mensagens().ultima();
    QCOMPARE(erro.title, QStringLiteral("ZEV"));
    QCOMPARE(erro.style, int(vbOKOnly));
    QVERIFY2(erro.text.contains(QStringLiteral(" - ")) && erro.text.contains(QStringLiteral("tb_Inexistente")),
             qPrintable(erro.text));
    // The registration chapter's two findings stay; nothing after the error ran.
    QCOMPARE(tela.TDBGrid1()->matriz()->texto(1, 0), QStringLiteral("Cadastro"));
    QVERIFY(tela.TDBGrid1()->matriz()->texto(2, 0).isEmpty());
    QCOMPARE(tela.lblQtdErros()->text(), QStringLiteral("002"));
    QVERIFY(!tela.verificacao().concluida());
    QVERIFY(tela.cmdOk()->isEnabled());
    QVERIFY(tela.lblStatus()->text().isEmpty());
}

void TestTelaCriticas::imprime()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a printer is installed: the printout would go to it");
    DefineRelogio([] { return QDateTime(QDate(2009, 12, 16), QTime(14, 30, 5)); });
    const auto relogio = qScopeGuard([] { DefineRelogio({}); });
    frmCriticasPendencias tela({kChave, QString(), m_programa->pasta()});
    tela.show();
    QTRY_VERIFY(!tela.executando());
    // A file under a name of the shape a printout's temporary has, that the program did not write: no printout takes
    // it for its own.
    const QString largada =
        m_programa->arquivo(QStringLiteral("Pendencias_11.222.333-0001-81_(15122009_101010).pdf.~Ab12Cd"));
    {
        QFile cortado(largada);
        QVERIFY(cortado.open(QIODevice::WriteOnly));
        cortado.write("%PDF-1.4");
    }
    // Without a printer each printout is a PDF file of its own, and the user is told which.
    const QStringList arquivos{
        m_programa->arquivo(QStringLiteral("Pendencias_11.222.333-0001-81_(16122009_143005).pdf")),
        m_programa->arquivo(QStringLiteral("Pendencias_11.222.333-0001-81_(16122009_143005)_2.pdf"))};
    for (const QString& arquivo : arquivos) {
        m_programa->mensagens().limpa();
        QTest::mouseClick(tela.cmdImprimir(), Qt::LeftButton);
        QCOMPARE(m_programa->mensagens().quantidade(), 1);
        QCOMPARE(m_programa->mensagens().ultima().text,
                 QStringLiteral("Não há impressora instalada. A impressão foi gravada no arquivo:\n") + arquivo);
        QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbInformation));
    }
    for (const QString& arquivo : arquivos) {
        QFile pdf(arquivo);
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(arquivo));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    }
    QCOMPARE(QFileInfo(largada).size(), 8);
    QVERIFY(tela.isVisible());

    // A full disk is told as such, and leaves no file cut short.
    m_programa->mensagens().limpa();
    {
        const MeioRecusando cheio(m_programa->pasta(), ENOSPC, false);
        QTest::mouseClick(tela.cmdImprimir(), Qt::LeftButton);
    }
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    QCOMPARE(m_programa->mensagens().ultima().text.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Não é possível imprimir. Erro: Não há espaço disponível em disco para gravar o arquivo ") +
                 m_programa->arquivo(QStringLiteral("Pendencias_11.222.333-0001-81_(16122009_143005)_3.pdf.")));
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(QDir(m_programa->pasta()).entryList({QStringLiteral("*.pdf*")}).size(), arquivos.size() + 1);
}

// The paper holds the findings alone: the last page ends with the last finding's row, where the grid keeps empty rows
// below it to fill its view.
void TestTelaCriticas::impressaoSoComAchados()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a printer is installed: the printout would go to it");
    frmCriticasPendencias tela({kChave, QStringLiteral("Mineração Teste"), m_programa->pasta()});
    tela.show();
    QTRY_VERIFY(!tela.executando());
    const int achados = static_cast<int>(tela.verificacao().linhas().size());
    QVERIFY(tela.TDBGrid1()->matriz()->linhas() > achados + 5);
    QTest::mouseClick(tela.cmdImprimir(), Qt::LeftButton);
    const QStringList arquivos = QDir(m_programa->pasta()).entryList({QStringLiteral("*.pdf")});
    QCOMPARE(arquivos.size(), 1);
    const auto alcance = AlcanceUltimaPagina(m_programa->arquivo(arquivos.first()));
    QVERIFY(alcance && alcance->palavras > 0);
    // Below the last finding's words, no more than the foot of its row.
    QVERIFY2(
        alcance->marcas - alcance->palavras < 12,
        qPrintable(QStringLiteral("marks down to %1 pt, words to %2 pt").arg(alcance->marcas).arg(alcance->palavras)));
}

void TestTelaCriticas::achadoLongoNaTela_data()
{
    QTest::addColumn<bool>("teclas");
    QTest::newRow("the mouse wheel") << false;
    QTest::newRow("the wheel, then a click in the row, an arrow and the page key") << true;
}

void TestTelaCriticas::achadoLongoNaTela()
{
    QFETCH(bool, teclas);
    duzentosTitulos();
    frmCriticasPendencias tela({kChave, QStringLiteral("Mineração Teste"), m_programa->pasta()});
    tela.show();
    QTRY_VERIFY(!tela.executando());
    const GradeMatriz& grade = *tela.TDBGrid1();
    QCOMPARE(grade.matriz()->texto(kLinhaTitulos, 0), QStringLiteral("Direitos Minerários"));
    QVERIFY(grade.matriz()->texto(kLinhaTitulos, 1).endsWith(titulo(200) + QLatin1Char('.')));
    auto* visao = qobject_cast<QTableView*>(grade.visao());
    QWidget* vista = visao->viewport();
    const auto celula = [&](int coluna) { return visao->visualRect(visao->model()->index(kLinhaTitulos, coluna)); };
    const int altura = celula(1).height();
    QVERIFY2(altura > 200 * visao->fontMetrics().lineSpacing(), qPrintable(QString::number(altura)));
    QVERIFY(altura > 3 * vista->height());
    const auto roda = [&] {
        QWheelEvent evento(QPointF(vista->rect().center()), vista->mapToGlobal(QPointF(vista->rect().center())),
                           QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vista, &evento);
    };
    // Scrolled down from where it stands, the row passes through the grid with nothing of it skipped, its chapter
    // and its status picture in view all the way.
    int lido = -1; // how far down the row has been seen, from its top
    bool clicou = false;
    for (int passo = 0; passo < 2000 && lido < altura; ++passo) {
        const QRect visivel = celula(1) & vista->rect();
        if (!visivel.isEmpty()) {
            const int de = visivel.top() - celula(1).top();
            QVERIFY2(lido < 0 ? de == 0 : de <= lido, qPrintable(QStringLiteral("%1 after %2").arg(de).arg(lido)));
            lido = std::max(lido, visivel.bottom() + 1 - celula(1).top());
            // What the screen shows, as the grid painted it while it scrolled.
            QCoreApplication::processEvents();
            const QPoint origem = vista->mapToGlobal(QPoint(0, 0));
            const QImage imagem =
                vista->screen()->grabWindow(0, origem.x(), origem.y(), vista->width(), vista->height()).toImage();
            const QRect capitulo = celula(0) & vista->rect();
            const QRect situacao = celula(2) & vista->rect();
            QVERIFY2(temPixel(imagem, capitulo, [](const QColor& cor) { return qGray(cor.rgb()) < 80; }),
                     qPrintable(QStringLiteral("no chapter at %1").arg(de)));
            QVERIFY2(temPixel(imagem, situacao, [](const QColor& cor) { return cor.hsvSaturation() > 120; }),
                     qPrintable(QStringLiteral("no picture at %1").arg(de)));
        }
        if (teclas && !clicou && celula(1).top() < 0) {
            // With its top out of view, a click in the row and a move to its next cell leave it where it stands.
            const int topo = celula(1).top();
            QTest::mouseClick(vista, Qt::LeftButton, {}, visivel.center());
            QTest::keyClick(visao, Qt::Key_Right);
            QCOMPARE(grade.linhaAtual(), kLinhaTitulos);
            QCOMPARE(grade.colunaAtual(), 2);
            QCOMPARE(celula(1).top(), topo);
            clicou = true;
        }
        if (clicou) {
            const bool continua = celula(1).bottom() > vista->rect().bottom();
            QTest::keyClick(visao, Qt::Key_PageDown);
            if (continua)
                QCOMPARE(grade.linhaAtual(), kLinhaTitulos);
        } else {
            roda();
        }
    }
    QVERIFY(clicou == teclas);
    QCOMPARE(lido, altura);
}

void TestTelaCriticas::achadoLongoImpresso()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a printer is installed: the printout would go to it");
    duzentosTitulos();
    frmCriticasPendencias tela({kChave, QStringLiteral("Mineração Teste"), m_programa->pasta()});
    tela.show();
    QTRY_VERIFY(!tela.executando());
    QTest::mouseClick(tela.cmdImprimir(), Qt::LeftButton);
    const QStringList arquivos = QDir(m_programa->pasta()).entryList({QStringLiteral("*.pdf")});
    QCOMPARE(arquivos.size(), 1);
    // The one message says where the printout went.
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    QVERIFY(m_programa->mensagens().ultima().text.endsWith(m_programa->arquivo(arquivos.first())));
    const QStringList paginas = PaginasPdf(m_programa->arquivo(arquivos.first()));
    QVERIFY(paginas.size() > 1);

    // Every title reaches the paper, once; each page the finding runs on names its chapter and kind; and no page
    // holds the headings alone.
    const QString texto = paginas.join(QLatin1Char('\n'));
    for (int i = 1; i <= 200; ++i)
        QVERIFY2(texto.count(titulo(i)) == 1, qPrintable(titulo(i)));
    for (int p = 0; p < paginas.size(); ++p) {
        QVERIFY2(!SoCabecalhos(paginas[p], {QStringLiteral("Verificação de Pendências"), QStringLiteral("Módulo"),
                                            QStringLiteral("Descrição")}),
                 qPrintable(QStringLiteral("page %1 of %2").arg(p + 1).arg(paginas.size())));
        if (paginas[p].contains(QStringLiteral("/1999")))
            QVERIFY2(paginas[p].contains(QStringLiteral("Direitos")) &&
                         paginas[p].contains(QStringLiteral("Minerários")) &&
                         paginas[p].contains(QStringLiteral("Erro")),
                     qPrintable(QStringLiteral("page %1").arg(p + 1)));
    }
}

// More findings than the rows the grid starts with: every one is shown in its row, as tall as its text.
void TestTelaCriticas::maisAchadosQueLinhas()
{
    constexpr int kAchados = 130;
    QList<Critica> criticas;
    for (int i = 0; i < kAchados; ++i)
        criticas << Critica{
            QStringLiteral("NA TELA %1").arg(i), QStringLiteral("Achado %1: ").arg(i), TipoPendencia::Aviso, i % 3,
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4) "
                           "SELECT i FROM n WHERE ? <> '' AND ? <> ''")};
    frmCriticasPendencias tela({kChave, QString(), m_programa->pasta()}, nullptr, nullptr,
                               {CapituloCatalogo(2, QStringLiteral("Lavra"), {}, criticas,
                                                 [](int pesquisa, const QSqlRecord& r) -> std::optional<QString> {
                                                     if (pesquisa == 0)
                                                         return std::nullopt;
                                                     return QStringLiteral("item %1").arg(r.value(0).toInt());
                                                 })});
    const GradeMatriz& grade = *tela.TDBGrid1();
    auto* visao = qobject_cast<QTableView*>(grade.visao());
    // Rows past the grid's first ones are added to it: it is never bound again, which would measure every row so far.
    QSignalSpy religada(visao->model(), &QAbstractItemModel::modelReset);
    tela.show();
    QTRY_VERIFY(!tela.executando());
    QCOMPARE(tela.lblQtdAvisos()->text(), QStringLiteral("130"));
    QCOMPARE(religada.count(), 0);
    QCOMPARE(visao->model()->rowCount(), kAchados);
    const int linhaTexto = visao->fontMetrics().lineSpacing();
    for (int l = 0; l < kAchados; ++l) {
        QCOMPARE(grade.textoCelula(l, 0), QStringLiteral("Lavra"));
        const QString descricao = grade.textoCelula(l, 1);
        QVERIFY2(descricao.startsWith(QStringLiteral("NA TELA %1\n\nAchado %1").arg(l)), qPrintable(descricao));
        const int linhas = static_cast<int>(descricao.count(u'\n')) + 1;
        QVERIFY2(linhas == (l % 3 == 0 ? 3 : 7), qPrintable(descricao));
        const int altura = visao->rowHeight(l);
        QVERIFY2(altura >= linhas * linhaTexto && altura < (linhas + 1) * linhaTexto,
                 qPrintable(QStringLiteral("row %1: %2 for %3 lines").arg(l).arg(altura).arg(linhas)));
    }
}

QTEST_MAIN(TestTelaCriticas)
#include "tst_telacriticas.moc"
