#pragma once
// The windows of the program that the window walks open, as the user opens them: the main window's menus and tool
// bar with no report or a report open, every chapter screen from its nodes of the chapter tree, and the dialogs the
// screens open from their buttons (on the benchmarks' large report).

#include "PalcoPrograma.h"
#include "TecladoTeste.h"
#include "VarreduraJanelas.h"

#include "controls/AbasTela.h"
#include "controls/GradeFlex.h"
#include "controls/ListaPastas.h"
#include "controls/MaquinaModos.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "core/EstadoGlobal.h"
#include "platform/Configuracoes.h"
#include "platform/Mensagens.h"
#include "reportfiles/frmClienteEnvioZev.h"
#include "reportfiles/frmImportarZEV.h"
#include "shell/ArvoreCapitulos.h"
#include "shell/Despachante.h"

#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>

namespace zev::teste::janelas {

using F = Fechamento;

inline const QList<Fechamento> kTodas = {F::Botao, F::Esc, F::Janela};

// The screens that show a tip as they come to the front, until the user switches it off.
inline const QStringList kTelasComDica = {QStringLiteral("frmDirCaracLegal"), QStringLiteral("frmMinRecursosMinerais"),
                                          QStringLiteral("frmDirRegMinas"), QStringLiteral("frmAguaAgrupamento")};
// The nodes that open such a screen on a tab without a tip: the mineral-resources screen's research tab.
inline const QStringList kNosSemDica = {QStringLiteral("C1.2.1.3.3")};

// The tab pages of a window shown one after the other by a click on their tab, as the user shows them; each is
// walked with the page shown, and the tab first shown is clicked again at the end.
inline void PorAba(QWidget* janela, const std::function<void(const QString& aba)>& percorre)
{
    percorre({});
    for (AbasTela* abas : janela->findChildren<AbasTela*>()) {
        if (!abas->isVisible())
            continue;
        QTabBar* barra = abas->barra();
        const int inicial = abas->tab();
        for (int aba = 0; aba < abas->quantidadeAbas(); ++aba) {
            if (aba == inicial || !abas->abaHabilitada(aba) || !abas->isVisible())
                continue;
            QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(aba).center());
            // What the page shown sets up once it has shown (its tool bar's place in the order).
            QCoreApplication::sendPostedEvents();
            if (abas->tab() == aba)
                percorre(QStringLiteral("%1:%2").arg(abas->objectName()).arg(aba));
        }
        if (abas->isVisible() && abas->tab() != inicial)
            QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(inicial).center());
    }
}

// A chapter screen from a node of the tree, closed by its window's close.
inline JanelaVarrida PeloNo(const MaosPrograma& maos, const QString& chave, QList<JanelaVarrida> internas = {})
{
    const QString tela = TelaDoNo(chave, g.gstrMineradorCPF_CNPJ);
    JanelaVarrida janela{chave, [maos, chave](QWidget*) { maos.clicaNo(chave); }, tela, {}, {F::Janela}};
    janela.internas = std::move(internas);
    if (kTelasComDica.contains(tela) && !kNosSemDica.contains(chave))
        janela.aoAbrir = {{QStringLiteral("dica"), {}, QStringLiteral("zev::DialogoDica"), QStringLiteral("Command1")}};
    return janela;
}

// A dialog from a button of the screen (or dialog) it is opened from.
inline JanelaVarrida PeloBotao(const QString& nome, const QString& botao, const QString& objeto, const QString& fechar,
                               QList<Fechamento> fechamentos = {F::Botao, F::Esc, F::Janela},
                               QList<JanelaVarrida> internas = {})
{
    JanelaVarrida janela{nome, [botao](QWidget* de) { Clica(de, botao); }, objeto, fechar, std::move(fechamentos)};
    janela.internas = std::move(internas);
    return janela;
}

// The same once New was pressed on the screen's tool bar: a button a record shown locks.
inline JanelaVarrida PeloBotaoAposNovo(const QString& nome, const QString& botao, const QString& objeto,
                                       const QString& fechar)
{
    JanelaVarrida janela = PeloBotao(nome, botao, objeto, fechar);
    janela.abre = [botao](QWidget* de) {
        auto* tela = de->findChild<TelaCapitulo*>();
        QTest::mouseClick(tela->ToolbarZEV()->widgetForAction(tela->botao(TelaCapitulo::BotaoNovo)), Qt::LeftButton);
        Clica(de, botao);
    };
    return janela;
}

// A dialog that a list's choice opens the first time (the technician's other profession or frequency), its
// button after.
inline JanelaVarrida PelaEscolha(const QString& nome, const QString& lista, const QString& escolha,
                                 const QString& botao, const QString& objeto, const QString& fechar)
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
inline JanelaVarrida DetalhesDoTitulo(const QString& objeto)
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
inline JanelaVarrida ExclusaoComDependentes()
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
    // The raw product's button is locked with the buyer shown, the plant feed's ore button with the feed shown.
    const JanelaVarrida produtoBruto =
        PeloBotaoAposNovo("Produto Bruto", "cmdCadastrarProdBruto_1", "frmCadastroProdBruto", "cmdCancelar");
    const JanelaVarrida minerioDaAlimentacao =
        PeloBotaoAposNovo("Minério", "cmdCadastrarMinerio", "frmCadastroMinerio", "cmdCancelar");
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
        {"C1.2.1.6.2", {PeloBotao("Uso", "cmdCadastrarUso_1", "frmCadastroUso", "cmdCancelar"), produtoBruto}},
        {"C1.2.1.10", {consolidado}},
        {"C1.3.1.2",
         {PeloBotao("Alimentação", "cmdDetalhesTransf", QStringLiteral("frmUsinaDetalhesdeTransferência"), "Command1"),
          PeloBotao("Fornecedores", "cmdCadastrarFornecedor", "frmCadastroFornecedor", "cmdRetornar"),
          minerioDaAlimentacao}},
        {"C1.3.1.2.2",
         {minerio,
          PeloBotao("Produto Beneficiado", "cmdCadastrarProdBeneficiado", "frmCadastroProdBeneficiado", {},
                    {F::Esc, F::Janela}),
          PeloBotao("Alimentação das Usinas", "cmdTransferencia", "frmBeneficiamentoTransferencia", "cmdRetornar",
                    {F::Botao, F::Esc, F::Janela}, {usina})}},
        {"C1.3.1.7", {consolidado}},
    };
}

inline JanelaVarrida PeloMenu(const MaosPrograma& maos, const QString& nome, const QString& item, const QString& objeto,
                              const QString& botao, QList<JanelaVarrida> internas = {})
{
    return {nome, [maos, item](QWidget*) { maos.escolhe(item); }, objeto, botao, kTodas, std::move(internas)};
}

// A second way in, closed its first way.
inline JanelaVarrida PelaBarra(const MaosPrograma& maos, const QString& nome, int indice, const QString& objeto,
                               const QString& botao)
{
    return {nome + QStringLiteral(" (tool bar)"),
            [maos, indice](QWidget*) { maos.clicaBotao(indice); },
            objeto,
            botao,
            {F::Janela}};
}

// A first row of a flex grid clicked (the row below its heading).
void ClicaPrimeiraLinha(GradeFlex* grade)
{
    auto* visao = qobject_cast<QTableView*>(grade->visao());
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(visao->model()->index(0, 1)).center());
}

// The checks of the delivery run, for the report picked in the delivery screen's list.
inline JanelaVarrida CriticasDaEntrega()
{
    JanelaVarrida criticas{QStringLiteral("Verificar Pendências (Gravar)"),
                           [](QWidget* de) {
                               auto* tela = qobject_cast<frmClienteEnvioZev*>(de);
                               QTest::mouseClick(tela->btGrid(), Qt::LeftButton);
                               ClicaPrimeiraLinha(tela->DgSelecao());
                               QTest::mouseClick(tela->ComdGravar(), Qt::LeftButton);
                           },
                           QStringLiteral("frmCriticasPendencias"), QStringLiteral("cmdOk")};
    criticas.aposBotao = {{QStringLiteral("Resumo"), {}, QStringLiteral("frmResumoZEV"), QStringLiteral("cmdFechar")}};
    return criticas;
}

// The folder list moved to a folder below the one it shows, a click at a time.
void AbrePasta(ListaPastas* lista, const QString& destino)
{
    while (lista->path() != destino) {
        const QString resto = QDir(lista->path()).relativeFilePath(destino);
        const QString proxima = QDir(lista->path()).filePath(resto.section(u'/', 0, 0));
        QListWidgetItem* item = nullptr;
        for (int i = 0; item == nullptr && i < lista->count(); ++i)
            if (QDir::cleanPath(lista->item(i)->data(Qt::UserRole).toString()) == proxima)
                item = lista->item(i);
        if (item == nullptr) {
            qWarning("no folder %s in the list", qPrintable(proxima));
            return;
        }
        lista->scrollToItem(item);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(item).center());
    }
}

// Last year's data file, with a report of its own, in a folder of the program folder; the import's success
// dialog, once it is imported from there.
inline JanelaVarrida ImportacaoDoAnoAnterior(const QString& pastaPrograma)
{
    const QString pasta = QDir(pastaPrograma).filePath(QStringLiteral("anterior"));
    QDir().mkpath(pasta);
    const ChaveRelatorio anterior{QStringLiteral("111.444.777-35"), QStringLiteral("2007")};
    RelatorioTeste(anterior)
        .declarante({{QStringLiteral("Nome"), QStringLiteral("Anterior")}})
        .mina(1, QStringLiteral("Mina"));
    Sql(QStringLiteral("VACUUM INTO ?"), {QDir(pasta).filePath(QStringLiteral("Zev2008.mdb"))});
    Sql(QStringLiteral("DELETE FROM tb_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
        {anterior.declarante, anterior.anoBase});
    return {QStringLiteral("Importação concluída"),
            [pasta](QWidget* de) {
                auto* tela = qobject_cast<frmImportarZEV*>(de);
                AbrePasta(tela->DirZev(), pasta);
                QListWidget* arquivos = tela->FileZev();
                if (arquivos->count() == 0) {
                    qWarning("last year's file is not listed");
                    return;
                }
                QTest::mouseClick(arquivos->viewport(), Qt::LeftButton, {},
                                  arquivos->visualItemRect(arquivos->item(0)).center());
                QTest::mouseClick(tela->CmdImportar(), Qt::LeftButton);
            },
            QStringLiteral("frmMsgImportacao"), QStringLiteral("cmdOK")};
}

// The windows the main window opens while no report is open.
inline QList<JanelaVarrida> JanelasMenus(const MaosPrograma& maos)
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
inline QList<JanelaVarrida> JanelasDoRelatorio(const MaosPrograma& maos)
{
    JanelaVarrida criticas = PeloMenu(maos, "Verificar Pendências", "mnuZEVCriticas", "frmCriticasPendencias", "cmdOk");
    // OK shows the summary before the checks close.
    criticas.aposBotao = {{"Resumo", {}, "frmResumoZEV", "cmdFechar"}};
    // The summary's second form, which opens in the first one's place when the settings name it.
    JanelaVarrida segundoResumo =
        PeloMenu(maos, "Resumo (segunda forma)", "mnuZEVResumo", "frmResumoZEV2", "cmdFechar");
    segundoResumo.abre = [maos](QWidget*) {
        platform::SaveSetting(QStringLiteral("ZEV2009"), QStringLiteral("Resumo"), QStringLiteral("Tela"),
                              QStringLiteral("frmResumoZEV2"));
        maos.escolhe(QStringLiteral("mnuZEVResumo"));
        platform::SaveSetting(QStringLiteral("ZEV2009"), QStringLiteral("Resumo"), QStringLiteral("Tela"), QString());
    };
    return {
        criticas,
        segundoResumo,
        PeloMenu(maos, "Resumo", "mnuZEVResumo", "frmResumoZEV", "cmdFechar"),
        PelaBarra(maos, "Verificar Pendências", 9, "frmCriticasPendencias", "cmdOk"),
        PelaBarra(maos, "Resumo", 10, "frmResumoZEV", "cmdFechar"),
    };
}

// The windows the main window opens while no report is open; with a report stored, the delivery screen runs its
// checks on it and the import screen imports one.
inline QList<JanelaVarrida> JanelasSemRelatorio(PalcoPrograma& palco, Relatorio relatorio)
{
    QList<JanelaVarrida> janelas = JanelasMenus(palco.maos());
    if (relatorio == Relatorio::Grande)
        for (JanelaVarrida& janela : janelas) {
            if (janela.objeto == QLatin1String("frmClienteEnvioZev") && janela.fechamentos.size() > 1)
                janela.internas = {CriticasDaEntrega()};
            if (janela.objeto == QLatin1String("frmImportarZEV") && janela.fechamentos.size() > 1)
                janela.internas = {ImportacaoDoAnoAnterior(palco.programa.pasta())};
        }
    return janelas;
}

// Every chapter screen from its nodes of the tree of the report open, with the dialogs of the screens on the large
// report. What the dialogs leave changed on their screens (the mining group opened, the operator or the other
// profession chosen) is not saved on the way out.
inline QList<JanelaVarrida> TelasDosCapitulos(PalcoPrograma& palco, Relatorio relatorio)
{
    const MaosPrograma maos = palco.maos();
    const QHash<QString, QList<JanelaVarrida>> dialogos =
        relatorio == Relatorio::Grande ? DialogosDasTelas() : QHash<QString, QList<JanelaVarrida>>();
    QList<JanelaVarrida> janelas;
    for (const QString& chave : palco.principal->treSubGrupos()->Chaves())
        if (!TelaDoNo(chave, g.gstrMineradorCPF_CNPJ).isEmpty())
            janelas << PeloNo(maos, chave, dialogos.value(chave));
    const QStringList alteradas = {QStringLiteral("C1.0.1.3.2"), QStringLiteral("C1.1.1"), QStringLiteral("C1.2.1.1"),
                                   QStringLiteral("C1.2.1.4"), QStringLiteral("C1.4.1.5")};
    for (JanelaVarrida& janela : janelas)
        if (alteradas.contains(janela.nome) && !janela.internas.isEmpty())
            janela.respostasAoFechar = {platform::vbNo};
    return janelas;
}

} // namespace zev::teste::janelas
