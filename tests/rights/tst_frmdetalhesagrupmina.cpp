// The title-detail dialog opened from the grouping screen, the grouping tip shown when the screen becomes
// active, and the layout of the screen and the dialog: each state is rendered to a PNG (kept when ZEV_CAPTURAS
// names a folder) and passes the shared layout check.
#include "PalcoAgrupamento.h"
#include "ProgramaTeste.h"
#include "VerificaLayout.h"
#include "controls/CampoMascara.h"
#include "controls/DialogoDica.h"
#include "unidades/agrupamento/DetalhesAgrupamento.h"

#include <QCheckBox>

using namespace zev;
using namespace zev::teste;

namespace {

struct Visto {
    QString processo;
    QString diploma;
    QStringList substancias;
    QStringList municipios;
    QString depoisDeDigitar;
    QString diplomaDepoisDeDigitar;
};

} // namespace

class TstFrmDetalhesAgrupMina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void detalhes();
    void semDetalhes();
    void dicaNaAtivacao();
    void capturas_data();
    void capturas();

private:
    // Reads the dialog once it shows and closes it with OK (or its close box).
    void leDialogo(Visto* visto, bool pelaCaixa = false);

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<QObject> m_contexto;
};

void TstFrmDetalhesAgrupMina::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseAgrupamento();
    Sql(QStringLiteral("INSERT INTO tb_tela_dicas (AgrupamentoLavra) VALUES (1)"));
    m_contexto = std::make_unique<QObject>();
}

void TstFrmDetalhesAgrupMina::cleanup()
{
    m_contexto.reset();
    m_programa.reset();
}

void TstFrmDetalhesAgrupMina::leDialogo(Visto* visto, bool pelaCaixa)
{
    AoMostrarModal(
        m_contexto.get(),
        [visto, pelaCaixa](QWidget* modal) {
            auto* dialogo = qobject_cast<DetalhesAgrupamento*>(modal);
            QVERIFY(dialogo);
            QCOMPARE(dialogo->windowTitle(), QStringLiteral("Detalhes do VELM"));
            VERIFICA_LAYOUT(dialogo);
            Captura(dialogo, QStringLiteral("frmDetalhesAgrupMina"));
            visto->processo = dialogo->MskVELM()->texto();
            visto->diploma = dialogo->txtDiploma()->text();
            visto->substancias = Itens(dialogo->lstSubstancia());
            visto->municipios = Itens(dialogo->LstMunicipio());
            // Nothing typed reaches the fields.
            dialogo->MskVELM()->setFocus();
            QTest::keyClicks(dialogo->MskVELM(), QStringLiteral("99"));
            QTest::keyClick(dialogo->MskVELM(), Qt::Key_Backspace);
            QTest::keyClick(dialogo->MskVELM(), Qt::Key_Delete);
            visto->depoisDeDigitar = dialogo->MskVELM()->texto();
            dialogo->txtDiploma()->setFocus();
            QTest::keyClicks(dialogo->txtDiploma(), QStringLiteral("x"));
            QTest::keyClick(dialogo->txtDiploma(), Qt::Key_Backspace);
            visto->diplomaDepoisDeDigitar = dialogo->txtDiploma()->text();
            if (pelaCaixa)
                dialogo->close();
            else
                Maos{nullptr}.clica(dialogo->cmdOk());
        },
        true);
}

void TstFrmDetalhesAgrupMina::detalhes()
{
    JanelaAgrupamento janela;
    frmDirRegMinas* tela = janela.abre();
    const Maos m{tela};
    m.botao(TelaCapitulo::BotaoNovo);
    QVERIFY(!tela->cmdDetalhes()->isEnabled());
    m.clica(tela->lstVELMsZEV(), Texto(2));
    QVERIFY(tela->cmdDetalhes()->isEnabled());

    Visto visto;
    leDialogo(&visto);
    m.clica(tela->cmdDetalhes());
    QCOMPARE(visto.processo, Texto(2));
    QCOMPARE(visto.diploma, QStringLiteral("Portaria de Lavra - PL"));
    QCOMPARE(visto.substancias, (QStringList{QStringLiteral("OURO"), QStringLiteral("ÁGUA MINERAL")}));
    QCOMPARE(visto.municipios, (QStringList{QStringLiteral("MG-Mariana"), QStringLiteral("MG-Ouro Preto")}));
    QCOMPARE(visto.depoisDeDigitar, Texto(2));
    QCOMPARE(visto.diplomaDepoisDeDigitar, QStringLiteral("Portaria de Lavra - PL"));
    QVERIFY(!tela->cmdDetalhes()->isEnabled());
    // Looking is no change.
    QCOMPARE(tela->blnAlteraCampo, false);

    // A double click opens it too; closed by its close box, the button is disabled all the same.
    Visto outro;
    leDialogo(&outro, true);
    m.clica(tela->lstVELMsZEV(), Texto(1), true);
    QCOMPARE(outro.processo, Texto(1));
    QCOMPARE(outro.municipios, QStringList{QStringLiteral("MG-Itabira")});
    QVERIFY(!tela->cmdDetalhes()->isEnabled());
    QVERIFY(!QApplication::activeModalWidget());
}

void TstFrmDetalhesAgrupMina::semDetalhes()
{
    // A legal title missing from the catalogue: the title is offered but its details are not shown.
    Sql(QStringLiteral(
            "UPDATE tb_VELM_Minerador SET IdDiplomaLegal = 77 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
            "AND VELM = '000006'"),
        {R1.declarante, R1.anoBase});
    JanelaAgrupamento janela;
    frmDirRegMinas* tela = janela.abre();
    const Maos m{tela};
    // Whether a press of the button opened a dialog (closed at once when it did).
    const auto abre = [&] {
        bool abriu = false;
        QTimer::singleShot(0, m_contexto.get(), [&abriu] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                abriu = true;
                modal->close();
            }
        });
        m.clica(tela->cmdDetalhes());
        QCoreApplication::processEvents();
        return abriu;
    };
    m.clica(tela->lstVELMsZEV(), Texto(6));
    QVERIFY(!abre());
    QVERIFY(tela->cmdDetalhes()->isEnabled());

    // Right after a title went into the mine no free title is selected: the enabled button does nothing.
    Situacao(R1, 7, false);
    m.adiciona(7);
    QVERIFY(tela->cmdDetalhes()->isEnabled());
    QVERIFY(!abre());
}

void TstFrmDetalhesAgrupMina::dicaNaAtivacao()
{
    Sql(QStringLiteral("DELETE FROM tb_tela_dicas"));
    JanelaAgrupamento janela;
    QString nome;
    AoMostrarModal(
        m_contexto.get(),
        [&nome](QWidget* modal) {
            nome = modal->objectName();
            // "Não mostrar mais este quadro", then OK.
            modal->findChild<QCheckBox*>()->setChecked(true);
            static_cast<DialogoDica*>(modal)->Command1_Click();
        },
        true);
    janela.abre();
    QCOMPARE(nome, QStringLiteral("frmInfoAgrupamentoLavra"));
    QVERIFY(!DicaAtiva(Dica::AgrupamentoLavra));
}

void TstFrmDetalhesAgrupMina::capturas_data()
{
    QTest::addColumn<bool>("novo");
    QTest::newRow("frmDirRegMinas") << false;
    QTest::newRow("frmDirRegMinas-novo") << true;
}

void TstFrmDetalhesAgrupMina::capturas()
{
    QFETCH(bool, novo);
    JanelaAgrupamento janela;
    frmDirRegMinas* tela = janela.abre();
    if (novo)
        Maos{tela}.botao(TelaCapitulo::BotaoNovo);
    Captura(tela->parentWidget(), QString::fromLatin1(QTest::currentDataTag()));
    VERIFICA_LAYOUT(tela->parentWidget());
}

QTEST_MAIN(TstFrmDetalhesAgrupMina)
#include "tst_frmdetalhesagrupmina.moc"
