// Every window of the main window's menus and tool bar, and the windows its report-file screens open, opened as
// the user opens them and closed every way the user closes them, with no report, on a report with nothing
// declared and on the benchmarks' large report.
#include "PalcoPrograma.h"
#include "VarreduraJanelas.h"

#include <QTest>

using namespace zev;
using namespace zev::teste;

Q_DECLARE_METATYPE(zev::teste::Relatorio)

namespace {

using F = Fechamento;

const QList<Fechamento> kTodas = {F::Botao, F::Esc, F::Janela};

JanelaVarrida PeloMenu(const MaosPrograma& maos, const QString& nome, const QString& item, const QString& objeto,
                       const QString& botao, QList<JanelaVarrida> internas = {})
{
    return {nome, [maos, item](QWidget*) { maos.escolhe(item); }, objeto, botao, kTodas, std::move(internas)};
}

// A second way in, closed its first way.
JanelaVarrida PelaBarra(const MaosPrograma& maos, const QString& nome, int indice, const QString& objeto,
                        const QString& botao)
{
    return {nome + QStringLiteral(" (tool bar)"),
            [maos, indice](QWidget*) { maos.clicaBotao(indice); },
            objeto,
            botao,
            {F::Janela}};
}

// The windows the main window opens while no report is open.
QList<JanelaVarrida> JanelasSemRelatorio(const MaosPrograma& maos)
{
    QList<JanelaVarrida> janelas = {
        PeloMenu(maos, "Novo", "mnuZEVNovo", "frmNovo", "CmdCancelar"),
        PeloMenu(maos, "Abrir", "mnuZEVAbrir", "frmAbrir", "Command2"),
        PeloMenu(maos, "Excluir", "mnuZEVExcluir", "frmExcluir", "Command2"),
        PeloMenu(maos, "Imprimir", "mnuZEVImprimir", "frmSelecionarRelatorio", "cmdCancelar"),
        PeloMenu(maos, "Importar", "mnuZEVImportar", "frmImportarZEV", "cmdCancelar"),
        PeloMenu(maos, "Gravar ZEV para Envio", "mnuUtilGravarDisquete", "frmClienteEnvioZev", "Command1"),
        PeloMenu(maos, "Enviar pela Internet", "mnuUtilTransmitirInternet", "frmInfoZevnet", "cmdOK"),
        PeloMenu(maos, "Gerar Cópia", "mnuUtilGerarCopia", "frmAbrir2", "cmdCancelar"),
        PeloMenu(maos, "Recuperar Cópia", "mnuUtilRecuperarCopia", "frmRecupera", "cmdCancelar"),
        PeloMenu(maos, "Sobre", "mnuAjudaSobreZEV", "frmSobre", "cmdOK"),
        PelaBarra(maos, "Novo", 2, "frmNovo", "CmdCancelar"),
        PelaBarra(maos, "Abrir", 3, "frmAbrir", "Command2"),
        PelaBarra(maos, "Imprimir", 6, "frmSelecionarRelatorio", "cmdCancelar"),
        PelaBarra(maos, "Gravar ZEV para Envio", 11, "frmClienteEnvioZev", "Command1"),
        PelaBarra(maos, "Enviar pela Internet", 12, "frmInfoZevnet", "cmdOK"),
        PelaBarra(maos, "Gerar Cópia", 14, "frmAbrir2", "cmdCancelar"),
        PelaBarra(maos, "Recuperar Cópia", 15, "frmRecupera", "cmdCancelar"),
    };
    const QList<std::pair<const char*, const char*>> dicas = {
        {"mnuAjudaDicasGerais", "frmInfoGerais"},
        {"mnuAjudaDicasRetificador", "frmInfoRetificacao"},
        {"mnuAjudaDicasSubstancias", "frmInfoSubstancias"},
        {"mnuAjudaDicasGeologia", "frmInfoGeologia"},
        {"mnuAjudaDicasReserva", "frmInfoReserva"},
        {"mnuAjudaDicasAgrupamentoLavra", "frmInfoAgrupamentoLavra"},
        {"mnuAjudaDicasFonteCaptação", "frmInfoAgrupamentoAgua"},
    };
    for (const auto& [item, objeto] : dicas)
        janelas << PeloMenu(maos, QString::fromUtf8(item), QString::fromUtf8(item), QString::fromLatin1(objeto),
                            "Command1");
    return janelas;
}

// The windows only an open report offers.
QList<JanelaVarrida> JanelasDoRelatorio(const MaosPrograma& maos)
{
    JanelaVarrida criticas = PeloMenu(maos, "Verificar Pendências", "mnuZEVCriticas", "frmCriticasPendencias", "cmdOk");
    // OK shows the summary before the checks close.
    criticas.aposBotao = {{"Resumo", {}, "frmResumoZEV", "cmdFechar"}};
    return {
        criticas,
        PeloMenu(maos, "Resumo", "mnuZEVResumo", "frmResumoZEV", "cmdFechar"),
        PelaBarra(maos, "Verificar Pendências", 9, "frmCriticasPendencias", "cmdOk"),
        PelaBarra(maos, "Resumo", 10, "frmResumoZEV", "cmdFechar"),
    };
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
    Varre(palco, JanelasSemRelatorio(palco.maos()));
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
    Varre(palco, JanelasDoRelatorio(palco.maos()));
}

QTEST_MAIN(TstJanelas)
#include "tst_janelas.moc"
