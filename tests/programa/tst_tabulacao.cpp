// A keyboard user is never trapped: on every window the window walks open (the main window's dialogs, every chapter
// screen and each of its tabs, the dialogs the screens open), Tab from the first stop visits every enabled, visible
// control that takes the focus once, the tool bars' buttons among them, and comes back to it, and Shift+Tab goes the
// same way back. Where a screen's table gives the order, Tab follows it. Ctrl+Tab goes from tab to tab, and the
// tool bar's commands pressed from the keyboard leave the focus on a control of the screen.
#include "JanelasPrograma.h"
#include "PartesVarredura.h"
#include "VarreduraTabulacao.h"

#include <QTest>

#include <tuple>

using namespace zev;
using namespace zev::teste;

Q_DECLARE_METATYPE(zev::teste::Relatorio)

namespace {

enum class Conjunto { Menus, Telas, DoRelatorio };

// The first control of a tab page that takes the focus from Tab, that tab control's own (none of a tab control on the
// page); the tabs themselves when the page has none.
QWidget* PrimeiroDaPagina(AbasTela* abas)
{
    QWidget* pagina = abas->pagina(abas->tab());
    for (QWidget* w = pagina->nextInFocusChain(); w != pagina; w = w->nextInFocusChain()) {
        if (!pagina->isAncestorOf(w) || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
            w->focusProxy() != nullptr)
            continue;
        AbasTela* dona = nullptr;
        for (QWidget* p = w->parentWidget(); p != nullptr && dona == nullptr; p = p->parentWidget())
            dona = qobject_cast<AbasTela*>(p);
        if (dona == abas)
            return w;
    }
    return abas->barra();
}

// Ctrl+Tab from a control of each tab control's page shows the next tab the user may choose (round from the last to
// the first) and puts the focus on it; Ctrl+Shift+Tab shows the first one again.
QStringList TrocaAbasPeloTeclado(QWidget* janela, const RoteiroMensagens& mensagens)
{
    QStringList falhas;
    for (AbasTela* abas : janela->findChildren<AbasTela*>()) {
        if (abas->window() != janela->window() || !abas->isVisible())
            continue;
        const int inicial = abas->tab();
        int proxima = -1;
        for (int i = 1; i < abas->quantidadeAbas() && proxima < 0; ++i)
            if (const int aba = (inicial + i) % abas->quantidadeAbas(); abas->abaHabilitada(aba))
                proxima = aba;
        if (proxima < 0)
            continue;
        const QString nome = abas->objectName();
        for (const auto& [tecla, modificadores, destino] :
             {std::tuple{Qt::Key_Tab, Qt::KeyboardModifiers(Qt::ControlModifier), proxima},
              std::tuple{Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier), inicial}}) {
            QWidget* de = PrimeiroDaPagina(abas);
            de->setFocus(Qt::TabFocusReason);
            const QString sentido =
                tecla == Qt::Key_Tab ? QStringLiteral("Ctrl+Tab") : QStringLiteral("Ctrl+Shift+Tab");
            const int antes = mensagens.quantidade();
            QTest::keyClick(janela->window()->focusWidget(), tecla, modificadores);
            // A field that refuses its text as it is left keeps the tab.
            if (mensagens.quantidade() > antes)
                break;
            QWidget* foco = janela->window()->focusWidget();
            if (abas->tab() != destino)
                falhas << QStringLiteral("%1 from %2 shows tab %3 of %4, not %5")
                              .arg(sentido, de->objectName())
                              .arg(abas->tab())
                              .arg(nome)
                              .arg(destino);
            else if (foco == nullptr || !abas->isAncestorOf(foco))
                falhas << QStringLiteral("%1 on %2 leaves the focus on %3")
                              .arg(sentido, nome, foco != nullptr ? foco->objectName() : QStringLiteral("nothing"));
        }
        if (abas->tab() != inicial)
            abas->setTab(inicial);
    }
    return falhas;
}

// New pressed from the keyboard on the screen's tool bar (and on each tab's that is a screen of its own), Esc, New
// again and Undo: the bar is off while each command runs, and some lists lock as a record shows, yet the focus is on
// the screen after each.
QStringList ComandosPeloTeclado(QWidget* janela)
{
    QStringList falhas;
    janela->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(janela->window()))
        return {QStringLiteral("the window does not come to the front")};
    QList<TelaCapitulo*> telas = janela->findChildren<TelaCapitulo*>();
    if (auto* tela = qobject_cast<TelaCapitulo*>(janela))
        telas.prepend(tela);
    for (TelaCapitulo* tela : std::as_const(telas)) {
        QToolBar* barra = tela->ToolbarZEV();
        if (!barra->isVisible())
            continue;
        const QList<std::tuple<int, Qt::Key, QString>> passos = {
            {TelaCapitulo::BotaoNovo, Qt::Key_Space, QStringLiteral("New by Space")},
            {0, Qt::Key_Escape, QStringLiteral("Esc")},
            {TelaCapitulo::BotaoNovo, Qt::Key_Space, QStringLiteral("New by Space")},
            {TelaCapitulo::BotaoCancelar, Qt::Key_Return, QStringLiteral("Undo by Enter")}};
        for (const auto& [indice, tecla, passo] : passos) {
            QWidget* alvo = indice != 0 ? barra->widgetForAction(tela->botao(indice)) : janela->window()->focusWidget();
            if (alvo == nullptr || !alvo->isEnabled() || !tela->isAncestorOf(alvo))
                continue;
            alvo->setFocus(Qt::TabFocusReason);
            QTest::keyClick(alvo, tecla);
            QWidget* foco = janela->window()->focusWidget();
            if (foco == nullptr || (foco != janela && !janela->isAncestorOf(foco)))
                falhas << QStringLiteral("%1 on %2 leaves the focus on %3")
                              .arg(passo, tela->objectName(),
                                   foco != nullptr ? foco->objectName() : QStringLiteral("nothing"));
        }
    }
    return falhas;
}

// The walk over the windows, each window's tab order walked once it is worked; the faults of both.
QStringList Percorre(PalcoPrograma& palco, const QList<JanelaVarrida>& janelas,
                     const QHash<QString, QStringList>& ordens = {})
{
    QStringList falhas;
    VarreduraJanelas varredura(palco.programa.mensagens());
    varredura.aoTrabalhar([&](QWidget* janela, const QString& caminho) {
        janelas::PorAba(janela, [&](const QString& aba) {
            const QString onde = aba.isEmpty() ? caminho : caminho + QStringLiteral(" [") + aba + u']';
            const PercursoTabulacao percurso =
                PercorreTabulacao(janela, palco.programa.mensagens(), ordens.value(onde));
            qInfo("%s: %s", qPrintable(onde), qPrintable(percurso.adiante.join(u" > ")));
            for (const QString& r : percurso.recusas)
                qInfo("%s: refused, %s", qPrintable(onde), qPrintable(r));
            for (const QString& f : percurso.falhas)
                falhas << onde + QStringLiteral(": ") + f;
        });
        for (const QString& f : TrocaAbasPeloTeclado(janela, palco.programa.mensagens()))
            falhas << caminho + QStringLiteral(": ") + f;
    });
    varredura.varre(janelas);
    return falhas + varredura.falhas();
}

} // namespace

class TstTabulacao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void janelas_data();
    void janelas();
    void ordemDaTela_data();
    void ordemDaTela();
    void comandosPeloTeclado_data();
    void comandosPeloTeclado();
};

void TstTabulacao::janelas_data()
{
    QTest::addColumn<Relatorio>("relatorio");
    QTest::addColumn<Conjunto>("conjunto");
    QTest::newRow("janelas sem relatório") << Relatorio::Nenhum << Conjunto::Menus;
    QTest::newRow("janelas do relatório") << Relatorio::Vazio << Conjunto::DoRelatorio;
    QTest::newRow("telas, relatório vazio") << Relatorio::Vazio << Conjunto::Telas;
    QTest::newRow("telas e diálogos, relatório grande") << Relatorio::Grande << Conjunto::Telas;
}

void TstTabulacao::janelas()
{
    QFETCH(Relatorio, relatorio);
    QFETCH(Conjunto, conjunto);
    PalcoPrograma palco(relatorio);
    QList<JanelaVarrida> janelas;
    if (conjunto == Conjunto::Menus) {
        janelas = janelas::JanelasSemRelatorio(palco, relatorio);
    } else {
        palco.abreRelatorio();
        for (QMdiSubWindow* sub : palco.principal->mdiArea()->subWindowList())
            QVERIFY(sub->close());
        janelas = conjunto == Conjunto::Telas ? janelas::TelasDosCapitulos(palco, relatorio)
                                              : janelas::JanelasDoRelatorio(palco.maos());
        // The research tab's drilling grid takes every key going down for an edit, Shift too: walked with Shift+Tab,
        // the mineral resources screen asks on closing whether to save, and is told No.
        for (JanelaVarrida& janela : janelas)
            if (relatorio == Relatorio::Grande && janela.objeto == QLatin1String("frmMinRecursosMinerais"))
                janela.respostasAoFechar = {platform::vbNo};
    }
    const QStringList falhas = Percorre(palco, ParteDaVarredura().filtra(janelas));
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
}

// clang-format off
void TstTabulacao::ordemDaTela_data()
{
    QTest::addColumn<Relatorio>("relatorio");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QStringList>("ordem");
    // Hidden or disabled controls (the phone boxes behind their slot lists, the validity date and the grouping button
    // of other titles, the selection lists of a movement shown, the id of an operator shown and the company's fields
    // and cellular phone of a person's) are passed over; the tool bar's stops are its enabled buttons. A dialog is
    // named after the node of the screen that opens it.
    const QList<std::tuple<const char*, Relatorio, const char*, QStringList>> telas = {
        {"pessoa física", Relatorio::Vazio, "C1.0.1", {
            "mskDBCPFPF", "txtDBNomePF", "txtDBEnderecoPF", "txtDBBairroPF", "cmbDBUFPF", "cmbDBMunicipioPF",
            "mskDBCepPF", "txtDBCaixaPostalPF", "txtDBEndInternetPF", "txtDBEMailPF", "txtDBFixoPF_0", "txtDBFaxPF_0",
            "txtDBCelularPF_0", "cmbDBFaxPF", "cmbDBCelularPF", "ToolbarPessoaFisica_1", "mdgCadPessoaFisica",
            "cmbDBFixoPF"}},
        {"pessoa jurídica", Relatorio::Grande, "C1.0.1", {
            "mskDBCNPJPJ", "txtDBRazaoSocialPJ", "txtDBNomeFantasiaPJ", "txtDBSiglaPJ", "cmbDBNatJurPJ",
            "cmbDBAtivPrincipalPJ", "txtDBEnderecoPJ", "txtDBBairroPJ", "cmbDBUFPJ", "cmbDBMunicipioPJ", "mskDBCepPJ",
            "txtDBCaixaPostalPJ", "txtDBEndInternetPJ", "txtDBEMailPJ", "txtDBFixoPJ_0", "txtDBFaxPJ_0",
            "DataGridPessoaJuridica", "ToolbarPessoaJuridica_1", "ToolbarPessoaJuridica_5", "cmbDBFixoPJ",
            "CmbdbFaxPJ"}},
        {"composição", Relatorio::Grande, "C1.0.1.2", {
            "TDBGrid1", "TdbgComposicao", "cmbDBGrupoEmpresarial", "cmdCadastrarProdBeneficiado",
            "ToolbarComposicao_5"}},
        {"representantes", Relatorio::Grande, "C1.0.1.3", {
            "txtReprNome", "txtReprEndereco", "txtReprBairro", "cmbDBUFRepr", "cmbDBMunicipioRepr",
            "mskReprCep", "txtReprCaixaPostal", "txtReprEndInternet", "txtReprEMail", "cmbReprFixo", "txtReprFixo_0",
            "cmbReprFax", "txtReprFax_0", "cmbReprCelular", "txtReprCelular_0", "ToolbarRepVELM_1", "ToolbarRepVELM_5",
            "DataGrid1"}},
        {"responsável pelo relatório", Relatorio::Vazio, "C1.0.1.3.2", {
            "mskRespCPFResp", "txtRespNome", "cmbRespProfissao", "txtRespCREANumero", "cmbRespCREAJurisdicao",
            "txtRespARTNumero", "mskRespDataElabZEV", "cmbRespARTJurisdicao", "txtRespEndereco", "txtRespBairro",
            "cmbRespUFResp", "cmbRespMunicipio", "mskRespCEP", "txtRespCaixaPosta", "txtRespEndInternet",
            "txtRespEmail", "cmbRespFixo", "txtRespFixo_0", "cmbRespFax", "txtRespFax_0", "cmbRespCelular",
            "txtRespCelular_0", "ToolbarRespZEV_3"}},
        {"meio ambiente da usina", Relatorio::Grande, "C1.3.1.8", {
            "cmbUsina", "lstImpacto", "lstMedidas", "ChkEIA", "ChkPRADE", "ChkRIMA", "ChkPCA", "TxtReflorestada_Usina",
            "Txtefluentes", "txtRejeitos", "cmbAcidente", "cmdIncluirAcidenteAmb", "lstAcidente",
            "cmdExcluirAcidenteAmb", "TlbMeioAmbiente_3", "grdMeioAmbiente", "OptSim|OptNao"}},
        {"movimento da produção bruta", Relatorio::Grande, "C1.2.1.5", {
            "TdbGridProd", "TdbGridProdVlr", "cmbSubstancia", "cmdIncluirSubstancia", "cmdTransferencia",
            "TlbMovProdBruta_1", "TlbMovProdBruta_5", "lstSubstancia", "cmdExcluirSubstancia", "TdbGridProdDados",
            "txtEstInicial", "txtResMedCont", "Option2|Option1", "txtAjustEstoq", "optProdTerrenoSim|optProdTerrenoNao",
            "cmdDetalhesLavra"}},
        {"executor da lavra", Relatorio::Grande, "C1.2.1.1 > Executor da lavra", {
            "cmdRetornar", "txtNome", "txtEndereco", "txtBairro", "cmbUF", "cmbMunicipio", "mskCEP", "txtCaixaPostal",
            "txthomepage", "txtemail", "cmbFixo", "txtDBFixoPF_0", "cmbFax", "txtDBFaxPF_0", "tlbOperadorMina_5"}},
        // The catalogue dialogs: the name, the unit below it, then the buttons (the product form's bar last).
        {"cadastro de minério", Relatorio::Grande, "C1.2.1.3 > Minério", {
            "TxtMinerio", "cmbUnidade", "cmdSalvar", "cmdCancelar"}},
        {"cadastro de uso", Relatorio::Grande, "C1.2.1.6.2 > Uso", {
            "txtCadastroUso", "cmdSalvar", "cmdCancelar"}},
        {"cadastro de produto bruto", Relatorio::Grande, "C1.2.1.6.2 > Produto Bruto", {
            "txtCadastroProdBruto", "cmdSalvar", "cmdCancelar"}},
        {"cadastro de produto beneficiado", Relatorio::Grande, "C1.3.1.2.2 > Produto Beneficiado", {
            "txtCadastroProdBeneficiado", "cmbUnidade", "TDBGrid1", "ToolbarProdBenef_1", "ToolbarProdBenef_3",
            "ToolbarProdBenef_5", "ToolbarProdBenef_7"}},
        {"cadastro de grupo empresarial", Relatorio::Grande, "C1.0.1.2 > Grupo Empresarial", {
            "txtGrupoEmpresarial", "cmdCancelar", "cmdCadastrarGrupo"}},
        {"títulos", Relatorio::Grande, "C1.1.1", {
            "mskCaracLegalVELM", "UCcmbDiplomaLegal", "txtCaracLegalArea", "txtCaracLegalNumero", "mskCaracLegalDOU",
            "UCcmbSubstancia", "cmdDown", "cmdUp", "UCcmbUF", "UCcmbMunicipio", "cmdDownMuni", "cmdUpMuni",
            "cmdGrupamento", "lstSubstancia", "lstUFMunicipio", "ToolbarCaractLegal_1", "ToolbarCaractLegal_5",
            "TDBGrid1"}},
    };
    const ParteVarredura parte = ParteDaVarredura();
    for (qsizetype i = 0; i < telas.size(); ++i)
        if (const auto& [linha, relatorio, no, ordem] = telas.at(i); parte.contem(i))
            QTest::newRow(linha) << relatorio << QString::fromUtf8(no) << ordem;
}
// clang-format on

void TstTabulacao::ordemDaTela()
{
    QFETCH(Relatorio, relatorio);
    QFETCH(QString, no);
    QFETCH(QStringList, ordem);
    PalcoPrograma palco(relatorio);
    palco.abreRelatorio();
    for (QMdiSubWindow* sub : palco.principal->mdiArea()->subWindowList())
        QVERIFY(sub->close());
    // "node > dialog": the dialog the screen of the node opens.
    const QString tela = no.section(QStringLiteral(" > "), 0, 0);
    const QString dialogo = no.section(QStringLiteral(" > "), 1);
    QList<JanelaVarrida> internas;
    for (const JanelaVarrida& d : janelas::DialogosDasTelas().value(tela))
        if (d.nome == dialogo)
            internas << d;
    JanelaVarrida janela = janelas::PeloNo(palco.maos(), tela, internas);
    janela.respostasAoFechar = {platform::vbNo};
    const QStringList falhas = Percorre(palco, {janela}, {{no, ordem}});
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
}

void TstTabulacao::comandosPeloTeclado_data()
{
    QTest::addColumn<Relatorio>("relatorio");
    QTest::newRow("relatório vazio") << Relatorio::Vazio;
    QTest::newRow("relatório grande") << Relatorio::Grande;
}

void TstTabulacao::comandosPeloTeclado()
{
    QFETCH(Relatorio, relatorio);
    PalcoPrograma palco(relatorio);
    palco.abreRelatorio();
    for (QMdiSubWindow* sub : palco.principal->mdiArea()->subWindowList())
        QVERIFY(sub->close());
    // The screens alone: what the commands leave shown is no start for their dialogs.
    QList<JanelaVarrida> janelas = ParteDaVarredura().filtra(janelas::TelasDosCapitulos(palco, relatorio));
    for (JanelaVarrida& janela : janelas)
        janela.internas.clear();
    QStringList falhas;
    VarreduraJanelas varredura(palco.programa.mensagens());
    varredura.aoTrabalhar([&](QWidget* janela, const QString& caminho) {
        for (const QString& f : ComandosPeloTeclado(janela))
            falhas << caminho + QStringLiteral(": ") + f;
    });
    varredura.varre(janelas);
    falhas << varredura.falhas();
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
}

QTEST_MAIN(TstTabulacao)
#include "tst_tabulacao.moc"
