// Every chapter screen, opened from its nodes of the chapter tree, and the dialogs the screens open from their
// buttons, opened as the user opens them and closed every way the user closes them, on a report with nothing
// declared and on the benchmarks' large report.
#include "PalcoPrograma.h"
#include "VarreduraJanelas.h"

#include "TecladoTeste.h"
#include "controls/AbasTela.h"
#include "controls/MaquinaModos.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "core/EstadoGlobal.h"
#include "shell/ArvoreCapitulos.h"
#include "shell/Despachante.h"

#include <QComboBox>
#include <QHash>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

Q_DECLARE_METATYPE(zev::teste::Relatorio)

namespace {

using F = Fechamento;

// The screens that show a tip as they come to the front, until the user switches it off.
const QStringList kTelasComDica = {QStringLiteral("frmDirCaracLegal"), QStringLiteral("frmMinRecursosMinerais"),
                                   QStringLiteral("frmDirRegMinas"), QStringLiteral("frmAguaAgrupamento")};
// The nodes that open such a screen on a tab without a tip: the mineral-resources screen's research tab.
const QStringList kNosSemDica = {QStringLiteral("C1.2.1.3.3")};

// A chapter screen from a node of the tree, closed by its window's close.
JanelaVarrida PeloNo(const MaosPrograma& maos, const QString& chave, QList<JanelaVarrida> internas = {})
{
    const QString tela = TelaDoNo(chave, g.gstrMineradorCPF_CNPJ);
    JanelaVarrida janela{chave, [maos, chave](QWidget*) { maos.clicaNo(chave); }, tela, {}, {F::Janela}};
    janela.internas = std::move(internas);
    if (kTelasComDica.contains(tela) && !kNosSemDica.contains(chave))
        janela.aoAbrir = {{QStringLiteral("dica"), {}, QStringLiteral("zev::DialogoDica"), QStringLiteral("Command1")}};
    return janela;
}

// A dialog from a button of the screen (or dialog) it is opened from.
JanelaVarrida PeloBotao(const QString& nome, const QString& botao, const QString& objeto, const QString& fechar,
                        QList<Fechamento> fechamentos = {F::Botao, F::Esc, F::Janela},
                        QList<JanelaVarrida> internas = {})
{
    JanelaVarrida janela{nome, [botao](QWidget* de) { Clica(de, botao); }, objeto, fechar, std::move(fechamentos)};
    janela.internas = std::move(internas);
    return janela;
}

// A dialog that a list's choice opens the first time (the technician's other profession or frequency), its
// button after.
JanelaVarrida PelaEscolha(const QString& nome, const QString& lista, const QString& escolha, const QString& botao,
                          const QString& objeto, const QString& fechar)
{
    return {nome,
            [lista, escolha, botao](QWidget* de) {
                if (auto* b = de->findChild<QAbstractButton*>(botao); b != nullptr && b->isVisible())
                    QTest::mouseClick(b, Qt::LeftButton);
                else if (auto* uc = de->findChild<UCComboBox*>(lista))
                    EscolheNaLista(uc, escolha, Qt::MatchExactly);
                else
                    EscolheNaLista(de->findChild<QComboBox*>(lista), escolha, Qt::MatchExactly);
            },
            objeto, fechar};
}

// The grouping's details of the first title listed, clicked.
JanelaVarrida DetalhesDoTitulo(const QString& objeto)
{
    return {QStringLiteral("Detalhes do VELM"),
            [](QWidget* de) {
                auto* titulos = de->findChild<QListWidget*>(QStringLiteral("lstVELMsZEV"));
                if (titulos == nullptr || titulos->count() == 0) {
                    qWarning("no title listed");
                    return;
                }
                QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                                  titulos->visualItemRect(titulos->item(0)).center());
                Clica(de, QStringLiteral("cmdDetalhes"));
            },
            objeto, QStringLiteral("cmdOk")};
}

// The record deleted from the screen's tool bar: the question answered Yes, the dependents' dialog shows (every
// way out of it keeps the record; Esc leaves it open).
JanelaVarrida ExclusaoComDependentes()
{
    return {QStringLiteral("Excluir"),
            [](QWidget* de) {
                auto* tela = de->findChild<TelaCapitulo*>();
                QToolBar* barra = tela ? tela->ToolbarZEV() : nullptr;
                QWidget* botao = barra ? barra->widgetForAction(tela->botao(TelaCapitulo::BotaoExcluir)) : nullptr;
                if (botao == nullptr || !botao->isEnabled()) {
                    qWarning("no Delete to press");
                    return;
                }
                QTest::mouseClick(botao, Qt::LeftButton);
            },
            QStringLiteral("frmMsgExclusao"),
            QStringLiteral("cmdCancelar"),
            {F::Botao, F::Janela}};
}

// The dialogs of the screens, by the node that opens the screen, on the large report.
QHash<QString, QList<JanelaVarrida>> DialogosDasTelas()
{
    // The plant registration over a transfer dialog is the plant screen in a window: Esc closes the window.
    const JanelaVarrida usina =
        PeloBotao("Cadastrar Usina", "cmdUsina", "frmUsinaDadosBasicos_Transferencia", {}, {F::Esc, F::Janela});
    const JanelaVarrida minerio = PeloBotao("Minério", "cmdCadastrarMinerio", "frmCadastroMinerio", "cmdCancelar");
    const JanelaVarrida consolidado = PeloBotao("Consolidado", "Command1", "frmConsolidado", "Command1");
    const QList<JanelaVarrida> tecnico = {
        PelaEscolha("Profissão", "cmbRespProfissao", "OUTRA", "Command1", "FrmEspecificaRespTecnico", "cmdCancelar"),
        PelaEscolha("Freqüência", "cmbFrequencia", "OUTRA", "Command2", "frmEspecificaFreqAssistencia", "cmdCancelar")};
    // The operator's dialog, once the mine is said to be operated by others; Esc there is Undo.
    JanelaVarrida operador = PeloBotao("Executor da lavra", "cmdOperadorMina", "frmCadastroOperadorMina", "cmdRetornar",
                                       {F::Botao, F::Janela});
    operador.abre = [](QWidget* de) {
        QTabBar* abas = de->findChild<AbasTela*>(QStringLiteral("SSTab1"))->barra();
        QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(1).center());
        Clica(de, QStringLiteral("optOperadaSim"));
        Clica(de, QStringLiteral("cmdOperadorMina"));
    };
    // The reserve shown has a substance that correlates with two of the KVT (kSubstanciaDuasKVT).
    const JanelaVarrida kvt = PeloBotao("Correlação KVT", "cmdSubstanciaKVT", "frmSubstanciaKVT", "cmdCancelar");
    return {
        {"C1.0.1.3.2",
         {PelaEscolha("Profissão", "cmbRespProfissao", "OUTRA", "Command1", "FrmEspecificaRespTecnico",
                      "cmdCancelar")}},
        {"C1.2.1.1", {ExclusaoComDependentes(), operador}},
        {"C1.2.1.2", {DetalhesDoTitulo(QStringLiteral("frmDetalhesAgrupMina"))}},
        {"C1.2.1.3.2", {kvt}},
        {"C1.2.1.4", tecnico},
        {"C1.4.1.2", {DetalhesDoTitulo(QStringLiteral("frmDetalhesAgrupAgua"))}},
        {"C1.4.1.5", tecnico},
        // Esc leaves the business group open: none of its buttons is the cancel one.
        {"C1.0.1.2",
         {PeloBotao("Grupo Empresarial", "cmdCadastrarProdBeneficiado", "frmCadastroGrupoEmpresarial", "cmdCancelar",
                    {F::Botao, F::Janela})}},
        {"C1.1.1", {PeloBotao("Grupamento", "cmdGrupamento", "frmGrupamentoMineiro", "cmdCancelar")}},
        {"C1.1.1.2", {PeloBotao("Detalhes", "cmdDetalhes", "frmDetalhesVEMLCaractOperacional", "cmdOk")}},
        {"C1.2.1.3", {minerio}},
        {"C1.2.1.5",
         {PeloBotao("Alimentação das Usinas", "cmdTransferencia", "frmTransferencia", "cmdRetornar",
                    {F::Botao, F::Esc, F::Janela}, {usina}),
          PeloBotao("Detalhes de Lavra", "cmdDetalhesLavra", "frmMinaDetalhes", "cmdOk")}},
        {"C1.2.1.6.2", {PeloBotao("Uso", "cmdCadastrarUso_1", "frmCadastroUso", "cmdCancelar")}},
        {"C1.2.1.10", {consolidado}},
        {"C1.3.1.2",
         {PeloBotao("Alimentação", "cmdDetalhesTransf", QStringLiteral("frmUsinaDetalhesdeTransferência"), "Command1"),
          PeloBotao("Fornecedores", "cmdCadastrarFornecedor", "frmCadastroFornecedor", "cmdRetornar")}},
        {"C1.3.1.2.2",
         {minerio,
          PeloBotao("Produto Beneficiado", "cmdCadastrarProdBeneficiado", "frmCadastroProdBeneficiado", {},
                    {F::Esc, F::Janela}),
          PeloBotao("Alimentação das Usinas", "cmdTransferencia", "frmBeneficiamentoTransferencia", "cmdRetornar",
                    {F::Botao, F::Esc, F::Janela}, {usina})}},
        {"C1.3.1.7", {consolidado}},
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
    const QHash<QString, QList<JanelaVarrida>> dialogos =
        relatorio == Relatorio::Grande ? DialogosDasTelas() : QHash<QString, QList<JanelaVarrida>>();
    QList<JanelaVarrida> janelas;
    for (const QString& chave : palco.principal->treSubGrupos()->Chaves())
        if (!TelaDoNo(chave, g.gstrMineradorCPF_CNPJ).isEmpty())
            janelas << PeloNo(maos, chave, dialogos.value(chave));
    // What the dialogs leave changed on their screens (the mining group opened, the operator or the other
    // profession chosen) is not saved on the way out.
    const QStringList alteradas = {QStringLiteral("C1.0.1.3.2"), QStringLiteral("C1.1.1"), QStringLiteral("C1.2.1.1"),
                                   QStringLiteral("C1.2.1.4"), QStringLiteral("C1.4.1.5")};
    for (JanelaVarrida& janela : janelas)
        if (alteradas.contains(janela.nome) && !janela.internas.isEmpty())
            janela.respostasAoFechar = {vbNo};
    const QMap<QString, int> antes = LinhasPorTabela(Conexao(), palco.chave.declarante, palco.chave.anoBase);
    Varre(palco, janelas);
    // Closing windows, the deletion's dialog among them, kept every row.
    QCOMPARE(LinhasPorTabela(Conexao(), palco.chave.declarante, palco.chave.anoBase), antes);
}

QTEST_MAIN(TstTelasCapitulos)
#include "tst_telascapitulos.moc"
