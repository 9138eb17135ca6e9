// Every chapter screen, opened from its nodes of the chapter tree, and the dialogs the screens open from their
// buttons, opened as the user opens them and closed every way the user closes them, on a report with nothing
// declared and on the benchmarks' large report.
#include "JanelasPrograma.h"

#include <QTest>

using namespace zev;
using namespace zev::teste;

Q_DECLARE_METATYPE(zev::teste::Relatorio)

class TstTelasCapitulos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void telas_data();
    void telas();
};

void TstTelasCapitulos::telas_data()
{
    QTest::addColumn<Relatorio>("relatorio");
    QTest::newRow("relatório vazio") << Relatorio::Vazio;
    QTest::newRow("relatório grande") << Relatorio::Grande;
}

void TstTelasCapitulos::telas()
{
    QFETCH(Relatorio, relatorio);
    PalcoPrograma palco(relatorio);
    palco.abreRelatorio();
    // The report opens on its first screen; the walk starts from the tree alone.
    for (QMdiSubWindow* sub : palco.principal->mdiArea()->subWindowList())
        QVERIFY(sub->close());
    const QList<JanelaVarrida> janelas = janelas::TelasDosCapitulos(palco, relatorio);
    const QMap<QString, int> antes = LinhasPorTabela(Conexao(), palco.chave.declarante, palco.chave.anoBase);
    VarreduraJanelas varredura(palco.programa.mensagens());
    varredura.varre(janelas);
    for (const QString& v : varredura.visitas())
        qInfo("%s", qPrintable(v));
    QVERIFY2(varredura.falhas().isEmpty(), qPrintable(varredura.falhas().join(u'\n')));
    // Closing windows, the deletion's dialog among them, kept every row.
    QCOMPARE(LinhasPorTabela(Conexao(), palco.chave.declarante, palco.chave.anoBase), antes);
}

QTEST_MAIN(TstTelasCapitulos)
#include "tst_telascapitulos.moc"
