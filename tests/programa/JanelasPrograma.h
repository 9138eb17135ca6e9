#pragma once
// The windows of the program that the window walks open, as the user opens them: the main window's menus and tool
// bar with no report or a report open, every chapter screen from its nodes of the chapter tree, and the dialogs the
// screens open from their buttons (on the benchmarks' large report).

#include "DialogosTelas.h"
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
    janela.aoAbrir = DicaAoAbrir(chave, tela);
    return janela;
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
