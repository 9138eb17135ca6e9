// Every window of the main window's menus and tool bar, and the windows its report-file screens open, opened as
// the user opens them and closed every way the user closes them, with no report, on a report with nothing
// declared and on the benchmarks' large report.
#include "JanelasPrograma.h"

#include <QTest>

using namespace zev;
using namespace zev::teste;

Q_DECLARE_METATYPE(zev::teste::Relatorio)

namespace {

void Varre(PalcoPrograma& palco, const QList<JanelaVarrida>& janelas)
{
    VarreduraJanelas varredura(palco.programa.mensagens());
    varredura.varre(janelas);
    for (const QString& v : varredura.visitas())
        qInfo("%s", qPrintable(v));
    QVERIFY2(varredura.falhas().isEmpty(), qPrintable(varredura.falhas().join(u'\n')));
}

} // namespace

class TstJanelas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void semRelatorio_data();
    void semRelatorio();
    void comRelatorio_data();
    void comRelatorio();
};

void TstJanelas::semRelatorio_data()
{
    QTest::addColumn<Relatorio>("relatorio");
    QTest::newRow("banco vazio") << Relatorio::Nenhum;
    QTest::newRow("relatório grande") << Relatorio::Grande;
}

void TstJanelas::semRelatorio()
{
    QFETCH(Relatorio, relatorio);
    PalcoPrograma palco(relatorio);
    Varre(palco, janelas::JanelasSemRelatorio(palco, relatorio));
}

void TstJanelas::comRelatorio_data()
{
    QTest::addColumn<Relatorio>("relatorio");
    QTest::newRow("relatório vazio") << Relatorio::Vazio;
    QTest::newRow("relatório grande") << Relatorio::Grande;
}

void TstJanelas::comRelatorio()
{
    QFETCH(Relatorio, relatorio);
    PalcoPrograma palco(relatorio);
    palco.abreRelatorio();
    Varre(palco, janelas::JanelasDoRelatorio(palco.maos()));
}

QTEST_MAIN(TstJanelas)
#include "tst_janelas.moc"
