// A modal dialog opened from a screen of the main window, whose opener the window system activates again once the
// dialog shows (as it may on a slow machine, with an activation asked for before the dialog opened arriving late):
// the dialog takes the activation back, and Tab from each of its stops goes on to the next, from its option pair too,
// which passes the Tab key on only when it hears that it has the focus. So does a modal dialog of the main window when
// a window open beside the main window (the delivery's, the backup's) is the one activated late: the keys go to the
// dialog (Esc closes it).
#include "JanelasPrograma.h"
#include "VarreduraTabulacao.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

using namespace zev;
using namespace zev::teste;

class TstAtivacaoTardia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dialogoRetomaAtivacao();
    void dialogoRetomaAtivacaoDaJanelaAoLado_data();
    void dialogoRetomaAtivacaoDaJanelaAoLado();
};

void TstAtivacaoTardia::dialogoRetomaAtivacao()
{
    PalcoPrograma palco(Relatorio::Grande);
    palco.abreRelatorio();
    for (QMdiSubWindow* sub : palco.principal->mdiArea()->subWindowList())
        QVERIFY(sub->close());
    const QString no = QStringLiteral("C1.2.1.5 > Alimentação das Usinas");
    QList<JanelaVarrida> internas;
    for (const JanelaVarrida& d : janelas::DialogosDasTelas().value(QStringLiteral("C1.2.1.5")))
        if (d.nome == QStringLiteral("Alimentação das Usinas")) {
            internas << d;
            internas.last().internas.clear();
        }
    QCOMPARE(internas.size(), 1);
    JanelaVarrida janela = janelas::PeloNo(palco.maos(), QStringLiteral("C1.2.1.5"), internas);
    janela.respostasAoFechar = {platform::vbNo};

    QStringList falhas;
    bool percorrido = false;
    VarreduraJanelas varredura(palco.programa.mensagens());
    varredura.aoTrabalhar([&](QWidget* tela, const QString& caminho) {
        if (caminho != no)
            return;
        QWidget* dialogo = tela->window();
        QVERIFY(QTest::qWaitForWindowActive(dialogo));
        QTRY_COMPARE(QApplication::activeWindow(), dialogo);
        // The opener's late activation, once the window system hands it over.
        bool deTrasAtivada = false;
        const QMetaObject::Connection ativacao =
            connect(qApp, &QGuiApplication::focusWindowChanged, this, [&](QWindow* ativada) {
                deTrasAtivada = deTrasAtivada || ativada == palco.principal->windowHandle();
            });
        palco.principal->activateWindow();
        QTRY_VERIFY(deTrasAtivada);
        disconnect(ativacao);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), dialogo, 2000);
        const PercursoTabulacao percurso = PercorreTabulacao(tela, palco.programa.mensagens(), {});
        qInfo("%s: %s", qPrintable(caminho), qPrintable(percurso.adiante.join(u" > ")));
        QVERIFY(percurso.adiante.value(0).startsWith(QLatin1String("OptTratamento|")));
        for (const QString& f : percurso.falhas)
            falhas << caminho + QStringLiteral(": ") + f;
        percorrido = true;
    });
    varredura.varre({janela});
    falhas << varredura.falhas();
    QVERIFY(percorrido);
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
}

void TstAtivacaoTardia::dialogoRetomaAtivacaoDaJanelaAoLado_data()
{
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QString>("janela");
    QTest::newRow("delivery") << QStringLiteral("mnuUtilGravarDisquete") << QStringLiteral("frmClienteEnvioZev");
    QTest::newRow("backup") << QStringLiteral("mnuUtilGerarCopia") << QStringLiteral("frmAbrir2");
}

void TstAtivacaoTardia::dialogoRetomaAtivacaoDaJanelaAoLado()
{
    QFETCH(QString, comando);
    QFETCH(QString, janela);
    PalcoPrograma palco(Relatorio::Vazio);
    palco.maos().escolhe(comando);
    auto* aoLado = palco.principal->findChild<QWidget*>(janela);
    QVERIFY(aoLado != nullptr && aoLado->isVisible() && aoLado->isWindow());

    bool deTrasAtivada = false;
    bool retomada = false;
    bool fechadoPeloEsc = false;
    QObject resposta;
    AoMostrarModal(
        &resposta,
        [&](QWidget* dialogo) {
            if (!QTest::qWaitForWindowActive(dialogo))
                qWarning("the dialog is not active");
            // The window beside's late activation, once the window system hands it over.
            const QMetaObject::Connection ativacao =
                connect(qApp, &QGuiApplication::focusWindowChanged, &resposta,
                        [&](QWindow* ativada) { deTrasAtivada = deTrasAtivada || ativada == aoLado->windowHandle(); });
            aoLado->activateWindow();
            const bool entregue = QTest::qWaitFor([&] { return deTrasAtivada; });
            disconnect(ativacao);
            retomada = entregue &&
                       QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == dialogo->windowHandle(); }, 2000);
            const QPointer<QWidget> aberto(dialogo);
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
            fechadoPeloEsc = aberto == nullptr || !aberto->isVisible();
            if (!fechadoPeloEsc)
                dialogo->close();
        },
        true, [](const QWidget* dialogo) { return dialogo->objectName() == QLatin1String("frmSobre"); });
    palco.maos().escolhe(QStringLiteral("mnuAjudaSobreZEV"));
    QVERIFY(deTrasAtivada);
    QVERIFY(retomada);
    QVERIFY(fechadoPeloEsc);
}

QTEST_MAIN(TstAtivacaoTardia)
#include "tst_ativacaotardia.moc"
