// A modal dialog opened from a screen of the main window, whose opener the window system activates again once the
// dialog shows (as it may on a slow machine, with an activation asked for before the dialog opened arriving late):
// the dialog takes the activation back, and Tab from each of its stops goes on to the next, from its option pair too,
// which passes the Tab key on only when it hears that it has the focus.
#include "JanelasPrograma.h"
#include "VarreduraTabulacao.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

using namespace zev;
using namespace zev::teste;

class TstAtivacaoTardia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dialogoRetomaAtivacao();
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

QTEST_MAIN(TstAtivacaoTardia)
#include "tst_ativacaotardia.moc"
