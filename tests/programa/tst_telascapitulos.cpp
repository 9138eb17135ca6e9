// Every chapter screen, opened from its nodes of the chapter tree, and the dialogs the screens open from their
// buttons, opened as the user opens them and closed every way the user closes them, on a report with nothing
// declared and on the benchmarks' large report.
#include "PalcoPrograma.h"
#include "VarreduraJanelas.h"

#include "core/EstadoGlobal.h"
#include "shell/ArvoreCapitulos.h"
#include "shell/Despachante.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace zev;
using namespace zev::teste;

Q_DECLARE_METATYPE(zev::teste::Relatorio)

namespace {

using F = Fechamento;

// The screens that show a tip as they come to the front, until the user switches it off.
const QStringList kTelasComDica = {QStringLiteral("frmDirCaracLegal"), QStringLiteral("frmMinRecursosMinerais"),
                                   QStringLiteral("frmDirRegMinas"), QStringLiteral("frmAguaAgrupamento")};

// A chapter screen from a node of the tree, closed by its window's button.
JanelaVarrida PeloNo(const MaosPrograma& maos, const QString& chave, QList<JanelaVarrida> internas = {})
{
    const QString tela = TelaDoNo(chave, g.gstrMineradorCPF_CNPJ);
    JanelaVarrida janela{chave, [maos, chave](QWidget*) { maos.clicaNo(chave); }, tela, {}, {F::Janela}};
    janela.internas = std::move(internas);
    if (kTelasComDica.contains(tela))
        janela.aoAbrir = {{QStringLiteral("dica"), {}, QStringLiteral("zev::DialogoDica"), QStringLiteral("Command1")}};
    return janela;
}

void Varre(PalcoPrograma& palco, const QList<JanelaVarrida>& janelas)
{
    VarreduraJanelas varredura(palco.programa.mensagens());
    varredura.varre(janelas);
    for (const QString& v : varredura.visitas())
        qInfo("%s", qPrintable(v));
    QVERIFY2(varredura.falhas().isEmpty(), qPrintable(varredura.falhas().join(u'\n')));
}

} // namespace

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
    const MaosPrograma maos = palco.maos();
    QList<JanelaVarrida> janelas;
    for (const QString& chave : palco.principal->treSubGrupos()->Chaves())
        if (!TelaDoNo(chave, g.gstrMineradorCPF_CNPJ).isEmpty())
            janelas << PeloNo(maos, chave);
    Varre(palco, janelas);
}

QTEST_MAIN(TstTelasCapitulos)
#include "tst_telascapitulos.moc"
