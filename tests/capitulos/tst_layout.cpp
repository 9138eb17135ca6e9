// Every chapter screen the program registers, opened on a small report the way the chapter dispatcher opens it:
// it stands at the work area's top left and its layout passes the shared check (controls, captions, tab strips
// and grid headings), on each of its tabs.
#include "AjudaTela.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "VerificaLayout.h"
#include "capitulos/TelasCapitulos.h"
#include "controls/AbasTela.h"
#include "shell/Despachante.h"

#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTest>
#include <QTimer>

using namespace zev;
using namespace zev::teste;

namespace {

const ChaveRelatorio kRelatorio{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};

} // namespace

class tst_capitulos_layout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tela_data();
    void tela();
};

void tst_capitulos_layout::tela_data()
{
    QTest::addColumn<int>("indice");
    for (int i = 0; i < TelasCapitulos().size(); ++i)
        QTest::newRow(TelasCapitulos().at(i).nome) << i;
}

void tst_capitulos_layout::tela()
{
    QFETCH(int, indice);
    const TelaDoCapitulo& registrada = TelasCapitulos().at(indice);
    ProgramaTeste programa;
    RelatorioTeste(kRelatorio).unidades({2, 2, 1, 1});
    JanelaTeste janela;
    janela.abreRelatorio(kRelatorio);
    RegistroTelas registro;
    RegistraTelasCapitulos(registro);
    // A dialog a screen shows on opening or on a tab (a tip, a notice) is closed: only the screen is looked at.
    QObject contexto;
    QTimer fecha(&contexto);
    fecha.setInterval(20);
    QObject::connect(&fecha, &QTimer::timeout, &contexto, [] {
        if (QWidget* aberto = QApplication::activeModalWidget()) {
            qInfo("closing %s \"%s\"", aberto->metaObject()->className(), qPrintable(aberto->windowTitle()));
            if (auto* dialogo = qobject_cast<QDialog*>(aberto))
                dialogo->reject();
            else
                aberto->close();
        }
    });
    fecha.start();
    TelaCapitulo* tela = janela.mostra(registro.cria(QString::fromLatin1(registrada.nome), QString()));
    QVERIFY(tela != nullptr);
    QMdiSubWindow* sub = janela.area->activeSubWindow();
    QVERIFY(sub != nullptr);
    QCOMPARE(sub->pos(), QPoint(0, 0));
    VERIFICA_LAYOUT(sub);
    Captura(sub, QString::fromLatin1(registrada.nome));
    // Each tab the screen offers shows its own controls: the check runs on every one.
    for (AbasTela* abas : tela->findChildren<AbasTela*>()) {
        for (int aba = 0; aba < abas->quantidadeAbas(); ++aba) {
            if (!abas->abaHabilitada(aba))
                continue;
            abas->setTab(aba);
            QCoreApplication::processEvents();
            VERIFICA_LAYOUT(sub);
        }
    }
}

QTEST_MAIN(tst_capitulos_layout)
#include "tst_layout.moc"
