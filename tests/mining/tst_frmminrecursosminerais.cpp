// The mineral-resources screen driven as a user drives it: opening on the stored geology or on a new record,
// the reserves tab available only while geology rows exist, a new geology stored, a changed one, the save
// check's refusals, an ore with reserves taken off the list (the cascade at once after the deletion dialog),
// the deletion with its cascade, the ore dialog adding an ore that is then chosen on the tab, the tabs and the
// tree kept in step, and leaving the screen with changes. Messages word for word, with their titles.
#include "AjudaTela.h"
#include "PalcoRecursos.h"
#include "ProgramaTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "core/frmMsgExclusao.h"
#include "mining/recursos/AbaPesquisa.h"
#include "mining/recursos/AbaReservas.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/catalogos/frmCadastroCatalogo.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

const QString kGeologia = QStringLiteral("Minério/Geologia");
const QString kTela = QStringLiteral("Recursos Minerais");
const QString kHematiticoTexto = QStringLiteral("Minério de Ferro Hematítico  (t)");
const QString kItabiriticoTexto = QStringLiteral("Minério de Ferro Itabirítico  (t)");
const QString kMagnetiticoTexto = QStringLiteral("Minério de Ferro Magnetítico  (t)");

} // namespace

class TstFrmMinRecursosMinerais : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void abertura();
    void abreSemGeologia();
    void novaGeologia();
    void recusasDaCritica_data();
    void recusasDaCritica();
    void alteracao();
    void retiraMinerioComReservas_data();
    void retiraMinerioComReservas();
    void exclusaoDoUltimo();
    void desfazAposNovo();
    void cadastroDeMinerio();
    void abreSoAAbaMostrada();
    void enterAvanca();
    void teclasQueNaoAlteram_data();
    void teclasQueNaoAlteram();
    void abasEArvore();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void dicaNaAbertura_data();
    void dicaNaAbertura();
    void layout();

private:
    // "title: text" of every message shown.
    QStringList mensagens() const;
    void respondeExclusao(bool confirma, QString* aviso);

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<QObject> m_contexto;
};

void TstFrmMinRecursosMinerais::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseGeologia();
    // Both tips have been switched off; their own test switches them on.
    Sql(QStringLiteral("INSERT INTO tb_tela_dicas (ReservaMineral, Geologia) VALUES (1, 1)"));
    m_contexto = std::make_unique<QObject>();
}

void TstFrmMinRecursosMinerais::cleanup()
{
    m_contexto.reset();
    m_programa.reset();
}

QStringList TstFrmMinRecursosMinerais::mensagens() const
{
    return TitulosETextos(m_programa->mensagens());
}

void TstFrmMinRecursosMinerais::respondeExclusao(bool confirma, QString* aviso)
{
    AoMostrarModal(
        m_contexto.get(),
        [confirma, aviso](QWidget* modal) {
            auto* dialogo = qobject_cast<frmMsgExclusao*>(modal);
            QVERIFY(dialogo);
            *aviso = dialogo->lblConfirmaExclusao()->text();
            (confirma ? dialogo->cmdConfirmarExclusao() : dialogo->cmdCancelar())->click();
        },
        true);
}

void TstFrmMinRecursosMinerais::abertura()
{
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(1);
    const Maos m{tela};
    AbaGeologia* aba = m.aba();
    QCOMPARE(tela->windowTitle(), kTela);
    QCOMPARE(tela->SSTab1()->tab(), 1);
    QVERIFY(m.reservasDisponiveis());
    // Drawn on that tab already: no change of tab, so no node marked again.
    QCOMPARE(janela.selecionados, QStringList());
    // The other tabs load when first shown.
    QCOMPARE(aba->GridGeologia()->totalRegistros(), 0);
    QCOMPARE(aba->UCCmbMinaGeologia()->Text(), QString());
    QCOMPARE(tela->pesquisa()->GrdPesquisa()->totalRegistros(), 0);
    tela->SSTab1()->setTab(0);
    QCOMPARE(aba->UCCmbMinaGeologia()->Text(), QStringLiteral("Mina Um"));
    QVERIFY(!aba->UCCmbMinaGeologia()->isEnabled());
    QCOMPARE(m.minerios(), (QStringList{kHematiticoTexto, kItabiriticoTexto}));
    QCOMPARE(aba->UCCmbMinerioExistente()->Text(), kHematiticoTexto);
    QCOMPARE(aba->UCCmbMorfologia()->Codigo().toInt(), 1);
    QCOMPARE(aba->UCCmbIdade()->Codigo().toInt(), 2);
    QCOMPARE(aba->UCCmbModeloGenetico()->ListIndex(), -1);
    QCOMPARE(aba->UCCmbLitologia()->text(), QStringLiteral("Xisto"));
    QVERIFY(!aba->FraCaracteristicas()->isHidden());
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(aba->OperacaoForm, 0);
    QVERIFY(!aba->blnAlteraCampo);
    QCOMPARE(aba->botao(TelaCapitulo::BotaoNovo)->toolTip(), QStringLiteral("Selecionar Mina"));
    QCOMPARE(aba->GridGeologia()->totalRegistros(), 2);
    // The ore catalogue: ores in "m³" are not offered.
    QVERIFY(aba->UCCmbMinerioExistente()->cmbBox()->findText(QStringLiteral("Aluvião Aurífero  (m³)")) < 0);
    QCOMPARE(mensagens(), QStringList());
}

void TstFrmMinRecursosMinerais::abreSemGeologia()
{
    Sql(QStringLiteral("DELETE FROM tb_Mina_Minerador_Minerio WHERE AnoBaseZev = '2008'"));
    JanelaRecursos janela;
    // The reserves node opens the geology tab while the reserves tab cannot be chosen.
    frmMinRecursosMinerais* tela = janela.abre(1);
    const Maos m{tela};
    AbaGeologia* aba = m.aba();
    QCOMPARE(tela->SSTab1()->tab(), 0);
    QVERIFY(!m.reservasDisponiveis());
    QCOMPARE(m.barra(), QStringLiteral("0100"));
    QCOMPARE(aba->OperacaoForm, 1);
    // The mines with a title and no ores: the first is chosen; a regime-5 mine shows no characteristics.
    QVERIFY(aba->UCCmbMinaGeologia()->isEnabled());
    QCOMPARE(aba->UCCmbMinaGeologia()->ListCount(), 3);
    QCOMPARE(aba->UCCmbMinaGeologia()->Text(), QStringLiteral("Mina Um"));
    QVERIFY(!aba->FraCaracteristicas()->isHidden());
    Maos::escolhe(aba->UCCmbMinaGeologia(), QStringLiteral("Mina d'Oeste"));
    QVERIFY(aba->FraCaracteristicas()->isHidden());
    QCOMPARE(aba->FraGeologia()->height(), px(2065));
    QCOMPARE(aba->ListMinerioExistente()->height(), px(1200));
    QCOMPARE(m.minerios(), QStringList());
}

void TstFrmMinRecursosMinerais::novaGeologia()
{
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre();
    const Maos m{tela};
    AbaGeologia* aba = m.aba();
    m.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    QCOMPARE(aba->OperacaoForm, 1);
    QVERIFY(aba->UCCmbMinaGeologia()->cmbBox()->hasFocus());
    QCOMPARE(aba->UCCmbMinaGeologia()->Text(), QStringLiteral("Mina d'Oeste"));
    Maos::escolhe(aba->UCCmbMinaGeologia(), QStringLiteral("Mina Cinco"));
    m.inclui(kMagnetiticoTexto);
    m.inclui(kHematiticoTexto);
    QCOMPARE(aba->UCCmbMinerioExistente()->ListIndex(), -1);
    // The same ore twice: listed once, without a message.
    m.inclui(kMagnetiticoTexto);
    QCOMPARE(m.minerios(), (QStringList{kMagnetiticoTexto, kHematiticoTexto}));
    QVERIFY(aba->blnAlteraCampo);
    QTest::keyClicks(aba->UCCmbParagenese(), QStringLiteral("Pirita"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kGeologia + QStringLiteral(": Registro incluído.")});
    QCOMPARE(MineriosDaMina(R1, 5), (QStringList{"583", "585"}));
    QCOMPARE(Caracteristicas(R1, 5), QStringLiteral("NULL|NULL|Pirita|NULL|NULL"));
    // The saved mine is shown, stored.
    QCOMPARE(aba->UCCmbMinaGeologia()->Text(), QStringLiteral("Mina Cinco"));
    QVERIFY(!aba->UCCmbMinaGeologia()->isEnabled());
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(aba->OperacaoForm, 0);
    QVERIFY(!aba->blnAlteraCampo);
    QCOMPARE(aba->GridGeologia()->totalRegistros(), 4);
}

void TstFrmMinRecursosMinerais::recusasDaCritica_data()
{
    QTest::addColumn<bool>("comMina");
    QTest::addColumn<QString>("campo");
    QTest::newRow("no mine") << false << QStringLiteral("UCCmbMinaGeologia");
    QTest::newRow("no ore") << true << QStringLiteral("ListMinerioExistente");
}

void TstFrmMinRecursosMinerais::recusasDaCritica()
{
    QFETCH(bool, comMina);
    QFETCH(QString, campo);
    if (!comMina)
        Sql(QStringLiteral("DELETE FROM tb_Mina_VELM_Minerador WHERE IdMina <> 1"));
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre();
    const Maos m{tela};
    m.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(m.aba()->UCCmbMinaGeologia()->ListIndex(), comMina ? 0 : -1);
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kGeologia + QStringLiteral(": Campo obrigatório não informado.")});
    auto* controle = tela->findChild<QWidget*>(campo);
    const auto* combo = qobject_cast<UCComboBox*>(controle);
    QCOMPARE(combo ? combo->BackColor() : controle->palette().color(QPalette::Base), CorErroCampo());
    QCOMPARE(m.aba()->OperacaoForm, 1);
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Mina_Minerador_Minerio WHERE AnoBaseZev = '2008'")),
             QStringList{"2"});
}

void TstFrmMinRecursosMinerais::alteracao()
{
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre();
    const Maos m{tela};
    AbaGeologia* aba = m.aba();
    m.inclui(kMagnetiticoTexto);
    QCOMPARE(aba->OperacaoForm, 2);
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    // The Delete key takes the age off.
    aba->UCCmbIdade()->cmbBox()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(aba->UCCmbIdade()->cmbBox(), Qt::Key_Delete);
    QCOMPARE(aba->UCCmbIdade()->ListIndex(), -1);
    m.clica(aba->ListMinerioExistente(), kItabiriticoTexto);
    m.clica(aba->CmdExcluirMinerio());
    QCOMPARE(m.minerios(), (QStringList{kHematiticoTexto, kMagnetiticoTexto}));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kGeologia + QStringLiteral(": Registro alterado.")});
    QCOMPARE(MineriosDaMina(R1, 1), (QStringList{"583", "585"}));
    QCOMPARE(Caracteristicas(R1, 1), QStringLiteral("1|NULL|NULL|Xisto|NULL"));
    QCOMPARE(MineriosDaMina(R2, 1), (QStringList{"583", "584"}));
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(aba->OperacaoForm, 0);
}

void TstFrmMinRecursosMinerais::retiraMinerioComReservas_data()
{
    QTest::addColumn<bool>("confirma");
    QTest::newRow("confirmed") << true;
    QTest::newRow("declined") << false;
}

void TstFrmMinRecursosMinerais::retiraMinerioComReservas()
{
    QFETCH(bool, confirma);
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre();
    const Maos m{tela};
    m.clica(m.aba()->ListMinerioExistente(), kHematiticoTexto);
    QString pergunta;
    respondeExclusao(confirma, &pergunta);
    m.clica(m.aba()->CmdExcluirMinerio());
    QVERIFY(pergunta.contains(QStringLiteral("Minério de Ferro Hematítico")));
    QVERIFY(pergunta.contains(QStringLiteral("Mina Um")));
    // The reserves go at once; the ore's own row goes with the save.
    QCOMPARE(Reservas(R1), confirma ? QStringList() : QStringList{"1|583"});
    QCOMPARE(m.minerios(),
             confirma ? QStringList{kItabiriticoTexto} : (QStringList{kHematiticoTexto, kItabiriticoTexto}));
    QCOMPARE(MineriosDaMina(R1, 1), (QStringList{"583", "584"}));
    QCOMPARE(Reservas(R2), QStringList{"1|583"});
    // Undo shows what the database holds.
    m.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(m.minerios(), (QStringList{kHematiticoTexto, kItabiriticoTexto}));
    QCOMPARE(mensagens(), QStringList());
}

void TstFrmMinRecursosMinerais::exclusaoDoUltimo()
{
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre();
    const Maos m{tela};
    m_programa->mensagens().responde({vbYes});
    QString pergunta;
    respondeExclusao(true, &pergunta);
    m.botao(TelaCapitulo::BotaoExcluir);
    QVERIFY(pergunta.contains(QStringLiteral("Mina Um")));
    QCOMPARE(mensagens(), (QStringList{kGeologia + QStringLiteral(": Deseja excluir?"),
                                       kGeologia + QStringLiteral(": Registro excluído.")}));
    QCOMPARE(MineriosDaMina(R1, 1), QStringList());
    QCOMPARE(Reservas(R1), QStringList());
    QCOMPARE(Reservas(R2), QStringList{"1|583"});
    // The last geology gone: a new record, and the reserves tab cannot be chosen.
    QVERIFY(!m.reservasDisponiveis());
    QCOMPARE(m.barra(), QStringLiteral("0100"));
    QCOMPARE(m.aba()->OperacaoForm, 1);
    QVERIFY(m.aba()->UCCmbMinaGeologia()->isEnabled());
}

void TstFrmMinRecursosMinerais::desfazAposNovo()
{
    // Undo after New shows the record the grid stands on, not the grid's first one.
    MinerioDaMina(R1, 5, kMagnetitico);
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre();
    const Maos m{tela};
    AbaGeologia* aba = m.aba();
    aba->GridGeologia()->moveTo(2);
    QCOMPARE(aba->UCCmbMinaGeologia()->Text(), QStringLiteral("Mina Cinco"));
    m.botao(TelaCapitulo::BotaoNovo);
    QVERIFY(aba->UCCmbMinaGeologia()->isEnabled());
    m.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(aba->UCCmbMinaGeologia()->Text(), QStringLiteral("Mina Cinco"));
    QCOMPARE(m.minerios(), QStringList{kMagnetiticoTexto});
    QVERIFY(!aba->UCCmbMinaGeologia()->isEnabled());
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(aba->OperacaoForm, 0);
    QCOMPARE(mensagens(), QStringList());
}

void TstFrmMinRecursosMinerais::cadastroDeMinerio()
{
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre();
    const Maos m{tela};
    AbaGeologia* aba = m.aba();
    m.clica(aba->cmdCadastrarMinerio());
    QPointer<frmCadastroMinerio> dialogo = janela.findChild<frmCadastroMinerio*>();
    QVERIFY(dialogo);
    QVERIFY(dialogo->isVisible());
    QVERIFY(!dialogo->isModal());
    // The button counts as a change of the record shown.
    QCOMPARE(aba->OperacaoForm, 2);
    QCOMPARE(m.barra(), QStringLiteral("0101"));

    // Typed in upper case, symbols refused; a unit is required.
    QTest::keyClicks(dialogo->caixaNome(), QStringLiteral("caul-im"));
    QCOMPARE(dialogo->caixaNome()->text(), QStringLiteral("CAULIM"));
    dialogo->cmdSalvar()->click();
    QCOMPARE(mensagens().last(),
             QStringLiteral("Cadastramento de Minério: É necessário selecionar a unidade do minério informado."));
    dialogo->cmbUnidade()->setCurrentText(QStringLiteral("t"));
    dialogo->cmdSalvar()->click();
    QCOMPARE(Linhas(QStringLiteral("SELECT Unidade, Inclusao FROM tb_Minerio WHERE DescMinerio = 'CAULIM'")),
             QStringList{"t|1"});
    // Chosen on the tab by its number, handed to the reserves tab with one blank.
    QCOMPARE(aba->UCCmbMinerioExistente()->Text(), QStringLiteral("CAULIM  (t)"));
    QCOMPARE(tela->reservas()->minerioCadastrado(), QStringLiteral("CAULIM (t)"));
    QTRY_VERIFY(dialogo.isNull());
    m.clica(aba->cmdIncluirMinerio());
    QCOMPARE(m.minerios().last(), QStringLiteral("CAULIM  (t)"));

    // The same name in another unit is the same ore; one in "m³" is stored but not offered.
    QString entregue;
    frmCadastroMinerio* outro = frmCadastroMinerio::Mostra(aba, [&entregue](const QString& m) { entregue = m; });
    QTest::keyClicks(outro->caixaNome(), QStringLiteral("caulim"));
    outro->cmbUnidade()->setCurrentText(QStringLiteral("Kg"));
    outro->cmdSalvar()->click();
    QCOMPARE(mensagens().last(), QStringLiteral("Cadastramento de Minério: Minério já cadastrado."));
    QVERIFY(outro->isVisible());
    outro->caixaNome()->setText(QStringLiteral("AREIA FINA"));
    outro->cmbUnidade()->setCurrentText(QStringLiteral("m³"));
    outro->cmdSalvar()->click();
    QCOMPARE(Linhas(QStringLiteral("SELECT Unidade FROM tb_Minerio WHERE DescMinerio = 'AREIA FINA'")),
             QStringList{"m³"});
    QCOMPARE(aba->UCCmbMinerioExistente()->ListIndex(), -1);
    QCOMPARE(entregue, QStringLiteral("AREIA FINA (m³)"));
}

// Opened on a tab chosen before it shows, as a chapter node opens it, the screen makes and reads that tab alone; the
// others are made and read when first shown.
void TstFrmMinRecursosMinerais::abreSoAAbaMostrada()
{
    JanelaRecursos janela;
    janela.abreRelatorio(R1);
    auto* tela = new frmMinRecursosMinerais;
    tela->SelecionaAba(QStringLiteral("SSTab1"), frmMinRecursosMinerais::AbaGeologiaMinerio);
    janela.mostra(tela);
    QVERIFY(tela->findChild<AbaReservas*>() == nullptr);
    QVERIFY(tela->findChild<AbaPesquisa*>() == nullptr);
    QCOMPARE(Maos{tela}.minerios(), (QStringList{kHematiticoTexto, kItabiriticoTexto}));

    tela->SSTab1()->setTab(frmMinRecursosMinerais::AbaReservas);
    auto* reservas = tela->findChild<AbaReservas*>();
    QVERIFY(reservas);
    QVERIFY(reservas->isVisible());
    QVERIFY(reservas->Reservagrid()->registrosContados() > 0);
    QVERIFY(tela->findChild<AbaPesquisa*>() == nullptr);
    QCOMPARE(mensagens(), QStringList());
}

void TstFrmMinRecursosMinerais::enterAvanca()
{
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre();
    AbaGeologia* aba = tela->geologia();
    // Enter on the ore buttons and the ore list moves on, and clicks nothing.
    aba->cmdIncluirMinerio()->setFocus();
    QTest::keyClick(aba->cmdIncluirMinerio(), Qt::Key_Return);
    QVERIFY(!aba->cmdIncluirMinerio()->hasFocus());
    aba->ListMinerioExistente()->setFocus();
    QTest::keyClick(aba->ListMinerioExistente(), Qt::Key_Return);
    QVERIFY(!aba->ListMinerioExistente()->hasFocus());
    QCOMPARE(aba->OperacaoForm, 0);
    QCOMPARE(Maos{tela}.minerios().size(), 2);
}

void TstFrmMinRecursosMinerais::teclasQueNaoAlteram_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("tecla");
    QTest::newRow("Esc in the lithology") << QStringLiteral("UCCmbLitologia") << int(Qt::Key_Escape);
    QTest::newRow("Esc in the ore combo") << QStringLiteral("UCCmbMinerioExistente") << int(Qt::Key_Escape);
    QTest::newRow("Delete in the ore combo") << QStringLiteral("UCCmbMinerioExistente") << int(Qt::Key_Delete);
    QTest::newRow("Delete in the empty paragenesis") << QStringLiteral("UCCmbParagenese") << int(Qt::Key_Delete);
}

void TstFrmMinRecursosMinerais::teclasQueNaoAlteram()
{
    // Esc belongs to the reserves tab and Delete counts as a change only there: on the geology tab a key that
    // changes nothing leaves the record unchanged, and leaving the screen asks nothing.
    QFETCH(QString, campo);
    QFETCH(int, tecla);
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre();
    const Maos m{tela};
    QWidget* alvo = tela->findChild<QWidget*>(campo);
    QVERIFY(alvo);
    while (alvo->focusProxy() != nullptr)
        alvo = alvo->focusProxy();
    alvo->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(alvo, Qt::Key(tecla));
    QCOMPARE(m.aba()->OperacaoForm, 0);
    QVERIFY(!m.aba()->blnAlteraCampo);
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(m.aba()->UCCmbLitologia()->text(), QStringLiteral("Xisto"));
    QVERIFY(janela.fechaTela());
    QCOMPARE(mensagens(), QStringList());
}

void TstFrmMinRecursosMinerais::abasEArvore()
{
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(2);
    AbasTela* abas = tela->SSTab1();
    QCOMPARE(abas->tab(), 2);
    abas->setTab(0);
    QCOMPARE(janela.selecionados, (QStringList{"C1.2.1.3.3", "C1.2.1.3.1"}));

    // Without geology the user cannot choose the reserves tab.
    const Maos m{tela};
    m_programa->mensagens().responde({vbYes});
    QString pergunta;
    respondeExclusao(true, &pergunta);
    m.botao(TelaCapitulo::BotaoExcluir);
    QVERIFY(!m.reservasDisponiveis());
    QTest::mouseClick(abas->barra(), Qt::LeftButton, {}, abas->barra()->tabRect(1).center());
    QCOMPARE(abas->tab(), 0);
}

void TstFrmMinRecursosMinerais::saidaComAlteracoes_data()
{
    QTest::addColumn<bool>("novo");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QStringList>("minerios");
    QTest::addColumn<QStringList>("mensagens");
    const QString pergunta = kTela + QStringLiteral(": Salvar alterações?");
    // clang-format off
    QTest::newRow("changed, yes") << false << int(vbYes) << true << QStringList{"583", "584", "585"}
        << QStringList{pergunta, kGeologia + QStringLiteral(": Registro alterado.")};
    QTest::newRow("changed, no") << false << int(vbNo) << true << QStringList{"583", "584"} << QStringList{pergunta};
    QTest::newRow("changed, cancel") << false << int(vbCancel) << false << QStringList{"583", "584"}
        << QStringList{pergunta};
    QTest::newRow("new without ore, yes: refused, stays") << true << int(vbYes) << false << QStringList{"583", "584"}
        << QStringList{pergunta, kGeologia + QStringLiteral(": Campo obrigatório não informado.")};
    // clang-format on
}

void TstFrmMinRecursosMinerais::saidaComAlteracoes()
{
    QFETCH(bool, novo);
    QFETCH(int, resposta);
    QFETCH(bool, fecha);
    QFETCH(QStringList, minerios);
    QFETCH(QStringList, mensagens);
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre();
    const Maos m{tela};
    if (novo) {
        m.botao(TelaCapitulo::BotaoNovo);
        Maos::escolhe(m.aba()->UCCmbMinaGeologia(), QStringLiteral("Mina Cinco"));
    } else {
        m.inclui(kMagnetiticoTexto);
    }
    // Another tab shown: the question is the screen's, for every tab with changes.
    tela->SSTab1()->setTab(2);
    m_programa->mensagens().responde({resposta});
    QCOMPARE(janela.fechaTela(), fecha);
    QCOMPARE(this->mensagens(), mensagens);
    QCOMPARE(MineriosDaMina(R1, 1), minerios);
}

void TstFrmMinRecursosMinerais::dicaNaAbertura_data()
{
    // The tab the node opens, and the tip the screen offers as it opens: the tab's own.
    QTest::addColumn<int>("aba");
    QTest::addColumn<QString>("dica");
    QTest::newRow("geology") << 0 << "frmInfoGeologia";
    QTest::newRow("reserves") << 1 << "frmInfoReserva";
    QTest::newRow("research") << 2 << "";
}

void TstFrmMinRecursosMinerais::dicaNaAbertura()
{
    QFETCH(int, aba);
    QFETCH(QString, dica);
    Sql(QStringLiteral("DELETE FROM tb_tela_dicas"));
    JanelaRecursos janela;
    QStringList dicas;
    AoMostrarModal(m_contexto.get(), [&dicas](QWidget* mostrada) {
        dicas << mostrada->objectName();
        mostrada->close();
    });
    frmMinRecursosMinerais* tela = janela.abre(aba);
    QCOMPARE(tela->SSTab1()->tab(), aba);
    QCOMPARE(dicas, dica.isEmpty() ? QStringList() : QStringList{dica});
}

void TstFrmMinRecursosMinerais::layout()
{
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre();
    VERIFICA_LAYOUT(tela->parentWidget());
    Maos::escolhe(tela->geologia()->UCCmbMinaGeologia(), QStringLiteral("Mina Um"));
    frmCadastroMinerio* dialogo = frmCadastroMinerio::Mostra(tela->geologia());
    VERIFICA_LAYOUT(dialogo);
    tela->geologia()->botao(TelaCapitulo::BotaoNovo)->trigger();
    Maos::escolhe(tela->geologia()->UCCmbMinaGeologia(), QStringLiteral("Mina d'Oeste"));
    VERIFICA_LAYOUT(tela->parentWidget());
}

QTEST_MAIN(TstFrmMinRecursosMinerais)
#include "tst_frmminrecursosminerais.moc"
