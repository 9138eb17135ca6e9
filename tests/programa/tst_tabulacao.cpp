// A keyboard user is never trapped: on every window the window walks open (the main window's dialogs, every chapter
// screen and each of its tabs, the dialogs the screens open), Tab from the first stop visits every enabled, visible
// control that takes the focus once and comes back to it, and Shift+Tab goes the same way back. Where a screen's
// table gives the order, Tab follows it.
#include "JanelasPrograma.h"
#include "VarreduraTabulacao.h"

#include <QApplication>
#include <QTest>

using namespace zev;
using namespace zev::teste;

Q_DECLARE_METATYPE(zev::teste::Relatorio)

namespace {

enum class Conjunto { Menus, Telas, DoRelatorio };

// The tab pages of a window shown one after the other by a click on their tab, as the user shows them; each is
// walked with the page shown, and the tab first shown is clicked again at the end.
void PorAba(QWidget* janela, const std::function<void(const QString& aba)>& percorre)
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
            if (abas->tab() == aba)
                percorre(QStringLiteral("%1:%2").arg(abas->objectName()).arg(aba));
        }
        if (abas->isVisible() && abas->tab() != inicial)
            QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(inicial).center());
    }
}

// The walk over the windows, each window's tab order walked once it is worked; the faults of both.
QStringList Percorre(PalcoPrograma& palco, const QList<JanelaVarrida>& janelas,
                     const QHash<QString, QStringList>& ordens = {})
{
    QStringList falhas;
    VarreduraJanelas varredura(palco.programa.mensagens());
    varredura.aoTrabalhar([&](QWidget* janela, const QString& caminho) {
        PorAba(janela, [&](const QString& aba) {
            const QString onde = aba.isEmpty() ? caminho : caminho + QStringLiteral(" [") + aba + u']';
            const PercursoTabulacao percurso =
                PercorreTabulacao(janela, palco.programa.mensagens(), ordens.value(onde));
            qInfo("%s: %s", qPrintable(onde), qPrintable(percurso.adiante.join(u" > ")));
            for (const QString& r : percurso.recusas)
                qInfo("%s: refused, %s", qPrintable(onde), qPrintable(r));
            for (const QString& f : percurso.falhas)
                falhas << onde + QStringLiteral(": ") + f;
        });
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
    void tabNaGrade_data();
    void tabNaGrade();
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
    }
    const QStringList falhas = Percorre(palco, janelas);
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
}

// clang-format off
void TstTabulacao::ordemDaTela_data()
{
    QTest::addColumn<Relatorio>("relatorio");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QStringList>("ordem");
    // Hidden controls (the phone boxes behind their slot lists, the validity date and the grouping button of other
    // titles) are passed over; the tool bar's stops are its enabled buttons.
    QTest::newRow("pessoa física") << Relatorio::Vazio << "C1.0.1" << QStringList{
        "mskDBCPFPF", "txtDBNomePF", "txtDBEnderecoPF", "txtDBBairroPF", "cmbDBUFPF", "cmbDBMunicipioPF",
        "mskDBCepPF", "txtDBCaixaPostalPF", "txtDBEndInternetPF", "txtDBEMailPF", "txtDBFixoPF_0", "txtDBFaxPF_0",
        "txtDBCelularPF_0", "cmbDBFaxPF", "cmbDBCelularPF", "ToolbarPessoaFisica[1]", "mdgCadPessoaFisica",
        "cmbDBFixoPF"};
    QTest::newRow("pessoa jurídica") << Relatorio::Grande << "C1.0.1" << QStringList{
        "mskDBCNPJPJ", "txtDBRazaoSocialPJ", "txtDBNomeFantasiaPJ", "txtDBSiglaPJ", "cmbDBNatJurPJ",
        "cmbDBAtivPrincipalPJ", "txtDBEnderecoPJ", "txtDBBairroPJ", "cmbDBUFPJ", "cmbDBMunicipioPJ", "mskDBCepPJ",
        "txtDBCaixaPostalPJ", "txtDBEndInternetPJ", "txtDBEMailPJ", "txtDBFixoPJ_0", "txtDBFaxPJ_0",
        "DataGridPessoaJuridica", "ToolbarPessoaJuridica[1]", "ToolbarPessoaJuridica[5]", "cmbDBFixoPJ",
        "CmbdbFaxPJ"};
    QTest::newRow("composição") << Relatorio::Grande << "C1.0.1.2" << QStringList{
        "TDBGrid1", "TdbgComposicao", "cmbDBGrupoEmpresarial", "cmdCadastrarProdBeneficiado",
        "ToolbarComposicao[5]"};
    QTest::newRow("títulos") << Relatorio::Grande << "C1.1.1" << QStringList{
        "mskCaracLegalVELM", "UCcmbDiplomaLegal", "txtCaracLegalArea", "txtCaracLegalNumero", "mskCaracLegalDOU",
        "UCcmbSubstancia", "cmdDown", "cmdUp", "UCcmbUF", "UCcmbMunicipio", "cmdDownMuni", "cmdUpMuni",
        "cmdGrupamento", "lstSubstancia", "lstUFMunicipio", "ToolbarCaractLegal[1]", "ToolbarCaractLegal[5]",
        "TDBGrid1"};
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
    const QStringList falhas = Percorre(palco, {janelas::PeloNo(palco.maos(), no)}, {{no, ordem}});
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
}

// clang-format off
void TstTabulacao::tabNaGrade_data()
{
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("grade");
    // Whether Tab from a cell moves to the next cell of its row (otherwise it leaves the grid for the next control).
    QTest::addColumn<bool>("aoLongoDaLinha");
    QTest::newRow("diretoria") << "C1.0.1.2" << "TDBGrid1" << false;
    QTest::newRow("sócios") << "C1.0.1.2" << "TdbgComposicao" << true;
    QTest::newRow("investimentos da mina") << "C1.2.1.12" << "GridInvestimento" << false;
    QTest::newRow("projetos da mina") << "C1.2.1.12" << "TdbgProjetosInv" << true;
    QTest::newRow("investimentos da usina") << "C1.3.1.9" << "GridInvestimento" << false;
    QTest::newRow("projetos da usina") << "C1.3.1.9" << "TdbgProjetosInv" << true;
    QTest::newRow("investimentos do complexo") << "C1.4.1.12" << "GridInvestimento" << false;
    QTest::newRow("projetos do complexo") << "C1.4.1.12" << "TdbgProjetosInv" << true;
    QTest::newRow("vendas em litros") << "C1.4.1.6" << "TDBGVendaQtd" << false;
    QTest::newRow("vendas em reais") << "C1.4.1.6" << "TDBGVendaValor" << false;
}
// clang-format on

void TstTabulacao::tabNaGrade()
{
    QFETCH(QString, no);
    QFETCH(QString, grade);
    QFETCH(bool, aoLongoDaLinha);
    PalcoPrograma palco(Relatorio::Grande);
    palco.abreRelatorio();
    for (QMdiSubWindow* sub : palco.principal->mdiArea()->subWindowList())
        QVERIFY(sub->close());
    QString falha;
    VarreduraJanelas varredura(palco.programa.mensagens());
    varredura.aoTrabalhar([&](QWidget* janela, const QString&) {
        auto* g = janela->findChild<GradeMatriz*>(grade);
        if (g == nullptr || !g->isVisible() || !g->isEnabled()) {
            falha = QStringLiteral("no grid %1 to type in").arg(grade);
            return;
        }
        janela->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(janela->window())) {
            falha = QStringLiteral("the screen does not come to the front");
            return;
        }
        // Tab from the first cell the user types in.
        g->setFocus(Qt::TabFocusReason);
        g->setCelulaAtual(0, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* foco = QApplication::focusWidget();
        const bool naGrade = foco != nullptr && (foco == g || g->isAncestorOf(foco));
        if (naGrade != aoLongoDaLinha || (aoLongoDaLinha && (g->linhaAtual() != 0 || g->colunaAtual() <= 1)))
            falha = QStringLiteral("Tab from row 0, column 1 goes to %1 (row %2, column %3)")
                        .arg(foco ? foco->objectName() : QString())
                        .arg(g->linhaAtual())
                        .arg(g->colunaAtual());
    });
    varredura.varre({janelas::PeloNo(palco.maos(), no)});
    QVERIFY2(varredura.falhas().isEmpty(), qPrintable(varredura.falhas().join(u'\n')));
    QVERIFY2(falha.isEmpty(), qPrintable(falha));
}

QTEST_MAIN(TstTabulacao)
#include "tst_tabulacao.moc"
