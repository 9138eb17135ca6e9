#pragma once
// The dialogs the chapter screens open from their buttons and choices, as the user opens them, by the node of the
// chapter tree whose screen opens them: the window walks open and close them, and the chapter sweeps work in them as
// they work in the screens. Some need what the benchmarks' large report holds (a reserve whose substance correlates
// with two of the KVT, a title listed, a mine operated by others).

#include "TecladoTeste.h"
#include "VarreduraJanelas.h"

#include "controls/AbasTela.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

namespace zev::teste {

// A button of a window clicked, found by its object name (a button the user cannot reach is said so).
inline void Clica(QWidget* janela, const QString& botao)
{
    auto* b = janela ? janela->findChild<QAbstractButton*>(botao) : nullptr;
    if (b == nullptr || !b->isVisible() || !b->isEnabled())
        qWarning("button %s is not there to click", qPrintable(botao));
    else
        QTest::mouseClick(b, Qt::LeftButton);
}

namespace janelas {

using F = Fechamento;

// The screens that show a tip as they come to the front, until the user switches it off.
inline const QStringList kTelasComDica = {QStringLiteral("frmDirCaracLegal"), QStringLiteral("frmMinRecursosMinerais"),
                                          QStringLiteral("frmDirRegMinas"), QStringLiteral("frmAguaAgrupamento")};
// The nodes that open such a screen on a tab without a tip: the mineral-resources screen's research tab.
inline const QStringList kNosSemDica = {QStringLiteral("C1.2.1.3.3")};

// The tip the screen of a node shows as it opens, closed with its button; none for the other screens.
inline QList<JanelaVarrida> DicaAoAbrir(const QString& chave, const QString& tela)
{
    if (!kTelasComDica.contains(tela) || kNosSemDica.contains(chave))
        return {};
    return {{QStringLiteral("dica"), {}, QStringLiteral("zev::DialogoDica"), QStringLiteral("Command1")}};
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

// A record dialog's way out asks about an entry typed and not saved: what the walks type there is left unsaved.
inline JanelaVarrida SemGravar(JanelaVarrida janela)
{
    janela.respostasAoFechar = {platform::vbNo};
    return janela;
}

// The dialogs of the screens, by the node that opens the screen, on the large report.
inline QHash<QString, QList<JanelaVarrida>> DialogosDasTelas()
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
    JanelaVarrida operador = SemGravar(PeloBotao("Executor da lavra", "cmdOperadorMina", "frmCadastroOperadorMina",
                                                 "cmdRetornar", {F::Botao, F::Janela}));
    operador.abre = [](QWidget* de) {
        QTabBar* abas = de->findChild<AbasTela*>(QStringLiteral("SSTab1"))->barra();
        QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(1).center());
        Clica(de, QStringLiteral("optOperadaSim"));
        Clica(de, QStringLiteral("cmdOperadorMina"));
    };
    // The reserve shown has a substance that correlates with two of the KVT (kSubstanciaDuasKVT).
    // The raw product's button is locked with the buyer shown, the plant feed's ore button with the feed shown.
    const JanelaVarrida produtoBruto =
        PeloBotaoAposNovo("Produto Bruto", "cmdCadastrarProdBruto_1", "frmCadastroProdBruto", "cmdCancelar");
    const JanelaVarrida minerioDaAlimentacao =
        PeloBotaoAposNovo("Minério", "cmdCadastrarMinerio", "frmCadastroMinerio", "cmdCancelar");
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
         {SemGravar(PeloBotao("Alimentação das Usinas", "cmdTransferencia", "frmTransferencia", "cmdRetornar",
                              {F::Botao, F::Esc, F::Janela}, {usina})),
          PeloBotao("Detalhes de Lavra", "cmdDetalhesLavra", "frmMinaDetalhes", "cmdOk")}},
        {"C1.2.1.6.2", {PeloBotao("Uso", "cmdCadastrarUso_1", "frmCadastroUso", "cmdCancelar"), produtoBruto}},
        {"C1.2.1.10", {consolidado}},
        {"C1.3.1.2",
         {PeloBotao("Alimentação", "cmdDetalhesTransf", QStringLiteral("frmUsinaDetalhesdeTransferência"), "Command1"),
          SemGravar(PeloBotao("Fornecedores", "cmdCadastrarFornecedor", "frmCadastroFornecedor", "cmdRetornar")),
          minerioDaAlimentacao}},
        {"C1.3.1.2.2",
         {minerio,
          PeloBotao("Produto Beneficiado", "cmdCadastrarProdBeneficiado", "frmCadastroProdBeneficiado", {},
                    {F::Esc, F::Janela}),
          SemGravar(PeloBotao("Alimentação das Usinas", "cmdTransferencia", "frmBeneficiamentoTransferencia",
                              "cmdRetornar", {F::Botao, F::Esc, F::Janela}, {usina}))}},
        {"C1.3.1.7", {consolidado}},
    };
}

} // namespace janelas

} // namespace zev::teste
