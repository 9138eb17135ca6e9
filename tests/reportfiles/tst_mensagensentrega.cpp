// The small dialogs at the end of a delivery and of an import: the send offer and its answer, the
// backup recommendation, and the import confirmation with the installation's years, offset from the
// import screen and blinking from red.
#include "ProgramaTeste.h"
#include "controls/AvisoPiscante.h"
#include "core/EstadoGlobal.h"
#include "reportfiles/FormMensagem.h"
#include "reportfiles/frmInfoGravacaoEnvio.h"
#include "reportfiles/frmMsgImportacao.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace zev;
using namespace zev::teste;

// Opens each small dialog, checks its wording, then clicks or closes it and looks at what that
// leaves behind. Qt Test calls init() and cleanup() around every test function and every data row,
// so each case has a ProgramaTeste of its own. ofertaDeEnvio() takes its cases from
// ofertaDeEnvio_data() and reads the answer back from a variable handed to the dialog.
// importacao() depends on the global years and on the parent's position, both of which have to be
// in place before its dialog is constructed.
class TestMensagensEntrega : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void ofertaDeEnvio_data();
    void ofertaDeEnvio();
    void avisoDeGravacao();
    void importacao();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TestMensagensEntrega::init()
{
    m_programa = std::make_unique<ProgramaTeste>(false);
}

void TestMensagensEntrega::cleanup()
{
    m_programa.reset();
}

void TestMensagensEntrega::ofertaDeEnvio_data()
{
    // An empty botao means that no button is clicked.
    QTest::addColumn<QString>("botao");
    QTest::addColumn<bool>("antes");
    QTest::addColumn<bool>("depois");
    // Both button rows start from the opposite of the expected answer, so a click that writes
    // nothing fails the comparison.
    QTest::newRow("send now") << QStringLiteral("CmdEnviar") << false << true;
    QTest::newRow("close") << QStringLiteral("cmdFechar") << true << false;
    // Starting from true shows that closing does not reset the answer to false.
    QTest::newRow("window closed keeps the answer") << QString() << true << true;
}

void TestMensagensEntrega::ofertaDeEnvio()
{
    QFETCH(QString, botao);
    QFETCH(bool, antes);
    QFETCH(bool, depois);
    // The dialog writes its answer into this variable, so it is declared first and outlives the
    // dialog.
    bool enviado = antes;
    FormMensagem dialogo(enviado);
    QCOMPARE(dialogo.CmdEnviar()->text(), QStringLiteral("&Enviar agora >>"));
    QCOMPARE(dialogo.cmdFechar()->text(), QStringLiteral("&Fechar"));
    dialogo.show();
    if (botao.isEmpty())
        dialogo.close();
    else
        QTest::mouseClick(dialogo.findChild<QPushButton*>(botao), Qt::LeftButton);
    QVERIFY(!dialogo.isVisible());
    QCOMPARE(enviado, depois);
}

void TestMensagensEntrega::avisoDeGravacao()
{
    frmInfoGravacaoEnvio dialogo;
    QCOMPARE(dialogo.windowTitle(), QStringLiteral("Quelvarin - ZEV"));
    QStringList textos;
    // The order of these names is the order of the expected texts: Label3, the heading, comes
    // before Label1.
    for (const char* nome : {"Label3", "Label1", "Label2", "Label4", "Label5"})
        textos << dialogo.findChild<QLabel*>(QString::fromLatin1(nome))->text();
    // The parentheses around the list keep the preprocessor from splitting the macro's arguments
    // at the commas between the braces.
    QCOMPARE(
        textos,
        (QStringList{QStringLiteral("Aviso Importante"),
                     QStringLiteral("Os arquivos gerados para transmissão do ZEV destinam-se única e exclusivamente "
                                    "para esta finalidade, não atendendo, portanto, outras necessidades do usuário. "),
                     QStringLiteral("Desta forma, recomendamos a geração de arquivos no formato de cópia de "
                                    "segurança, para cada ZEV enviado."),
                     QStringLiteral("É de fundamental importância que o Declarante e o Responsável Técnico pela "
                                    "elaboração do ZEV disponham dessas informações gravadas neste formato, pois as "
                                    "mesmas poderão ser recuperadas quando necessário."),
                     QStringLiteral("Utilize a opção \"Gerar Cópia de Segurança...\" existente no Menu Utilitários")}));
    dialogo.show();
    QTest::mouseClick(dialogo.cmdOK(), Qt::LeftButton);
    QVERIFY(!dialogo.isVisible());
}

void TestMensagensEntrega::importacao()
{
    // The years are set before the dialog exists because its texts are compared right after
    // construction. With 2009 and 2008 here, the success line names 2008 and 2007, while the
    // longer message names 2009 and 2008 as the years to check.
    g.gstrAnoDeclaracao = QStringLiteral("2009");
    g.gstrAnoBaseConfiguracao = QStringLiteral("2008");
    QWidget telaImportacao;
    telaImportacao.move(200, 100);
    frmMsgImportacao dialogo(&telaImportacao);
    QCOMPARE(dialogo.windowTitle(), QStringLiteral("Quelvarin - ZEV"));
    // The offset from the parent is 40 across and 33 down: 200 + 40 = 240 and 100 + 33 = 133. It
    // is read before show(), so the constructor must already have placed the dialog.
    QCOMPARE(dialogo.pos(), QPoint(240, 133));
    QCOMPARE(dialogo.lblImportacao()->text(),
             QStringLiteral("Importação a partir do ZEV 2008 ano-base 2007 efetuada com sucesso!"));
    QCOMPARE(
        dialogo.lblMensagem()->text(),
        QStringLiteral("Certifique-se de que cada uma das informações importadas poderá ser utilizada também no ZEV "
                       "2009 ano-base 2008, inclusive os Endereços, a Caracterização Legal e a Situação Operacional "
                       "dos Títulos de Aproveitamento para o ano-base 2008 (Em atividade, Paralisada ou Lavra não "
                       "iniciada), \r\npois a mesma também foi importada do ano-base 2007.\r\nAtualize cada uma das "
                       "informações importadas, quando se fizer necessário.\r\nPara saber quais informações foram "
                       "importadas pressione a tecla F1,após clicar em OK."));
    QCOMPARE(dialogo.lblAtencao()->text(), QStringLiteral("ATENÇÃO"));

    // Every 700 ms the notice turns from red to the button-face colour and back.
    QTimer* timer = dialogo.piscante()->timer();
    QCOMPARE(timer->objectName(), QStringLiteral("Timer1"));
    QCOMPARE(timer->interval(), 700);
    QVERIFY(timer->isActive());
    const QColor vermelho(0xFF, 0, 0);
    QCOMPARE(dialogo.piscante()->cor(), vermelho);
    // Calling alterna() directly avoids waiting for the timer. No events are processed between
    // these comparisons, so the running timer cannot add a turn of its own.
    dialogo.piscante()->alterna();
    QCOMPARE(dialogo.piscante()->cor(), dialogo.palette().color(QPalette::Button));
    dialogo.piscante()->alterna();
    QCOMPARE(dialogo.piscante()->cor(), vermelho);

    dialogo.show();
    QTest::mouseClick(dialogo.cmdOK(), Qt::LeftButton);
    QVERIFY(!dialogo.isVisible());
}

QTEST_MAIN(TestMensagensEntrega)
#include "tst_mensagensentrega.moc"
