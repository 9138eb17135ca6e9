// Renders the ownership-condition screen, as the main window shows it, in the states that lay its fields
// out differently, to PNG files for a look at the layout: into the folder named by ZEV_CAPTURAS when it is
// set, otherwise into a temporary folder removed afterwards. Each state then passes the shared layout check.
#include "PalcoCessaoArrendamento.h"
#include "VerificaLayout.h"

using namespace zev;
using namespace zev::teste;

class TstCapturasCessao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captura_data();
    void captura();
};

// clang-format off
void TstCapturasCessao::captura_data()
{
    QTest::addColumn<QString>("cessao");      // the option chosen on each tab, empty: none
    QTest::addColumn<QString>("arrendamento");
    QTest::newRow("novo")                  << ""                    << "";
    QTest::newRow("cedida-total")          << "optCedidaTotal"      << "optArrendadaTotal_0";
    QTest::newRow("cedida-parcial")        << "optCedidaParcial"    << "optArrendadaParcial_0";
    QTest::newRow("adquirida-parcial")     << "optAdquiridaParcial" << "optArrendadaParcial_1";
    QTest::newRow("adquirida-total")       << "optAdquiridaTotal"   << "optArrendadaTotal_1";
}
// clang-format on

void TstCapturasCessao::captura()
{
    QFETCH(QString, cessao);
    QFETCH(QString, arrendamento);
    ProgramaTeste programa;
    g.glngCorFundo = kCorFundo;
    titulos();
    JanelaTitularidade janela;
    frmCessaoArrendamento* tela = janela.abre();
    QVERIFY(tela);
    Usuario u{tela};
    u.escolhe(kAmbos);

    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    for (int aba : {0, 1}) {
        const QString opcao = aba == 0 ? cessao : arrendamento;
        u.abas()->setTab(aba);
        if (!opcao.isEmpty())
            u.clica(opcao);
        Captura(tela->parentWidget(), QStringLiteral("cessao-%1-%2").arg(tag).arg(aba));
        VERIFICA_LAYOUT(tela->parentWidget());
    }
}

QTEST_MAIN(TstCapturasCessao)
#include "tst_capturascessao.moc"
