// The reserves tab driven as a user drives it: moving through the stored reserves (each shown with all its
// substances and the row's one selected), a new reserve typed with its grades computed, a refusal of the check,
// a changed reserve keeping its KVT correlation, and the deletion of a reserve whose ore has raw production (the
// shared dialog and the cascade). Messages word for word, with their titles.
#include "AjudaTela.h"
#include "FundoCampo.h"
#include "PalcoRecursos.h"
#include "ProgramaTeste.h"
#include "controls/GradeLista.h"
#include "controls/ValorMonetario.h"
#include "core/frmMsgExclusao.h"
#include "mining/recursos/AbaReservas.h"
#include "mining/recursos/ReservaMineral.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

#include <QAbstractItemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;
using namespace zev::mineracao;

namespace {

// Messages are compared as title, colon and text. The tab's own title heads the notices that a
// record was included or changed and the question before a deletion. The screen's title heads the
// refusals of the check and the notice that a record was excluded.
const QString kReservas = QStringLiteral("Reservas Minerais (Final Ano-Base)");
const QString kTela = QStringLiteral("Recursos Minerais");
// Identifiers of substances as the tables hold them; the expected rows spell them out, so iron's
// stored row in novaReserva begins with 6.
constexpr qint64 kCobre = 3;
constexpr qint64 kFerro = 6;

// Reads the toolbar as four digits in the order New, Save, Delete, Cancel, 1 for enabled. A stored
// reserve being browsed gives "1010", a first reserve being typed "0100".
QString Barra(const AbaReservas* aba)
{
    QString estados;
    for (const int b :
         {TelaCapitulo::BotaoNovo, TelaCapitulo::BotaoSalvar, TelaCapitulo::BotaoExcluir, TelaCapitulo::BotaoCancelar})
        estados += aba->botao(b)->isEnabled() ? u'1' : u'0';
    return estados;
}

// Types a figure into a field and leaves it for the next one, as the user does (a field with decimals takes
// its digits from the right: "5000" reads 50,00).
void Digita(ValorMonetario* campo, const QString& texto, QWidget* proximo)
{
    // The keys go to the widget that really edits: a composite field hands its focus to a proxy,
    // and keys sent to the outer widget would not pass through the editor.
    campo->setFocus(Qt::OtherFocusReason);
    QWidget* editor = campo->focusProxy() ? campo->focusProxy() : campo;
    // Whatever the field held is replaced, as a selection of its text is.
    if (auto* linha = qobject_cast<QLineEdit*>(editor)) {
        // Without this the new digits would join the old ones. The text is selected and deleted by
        // key, so the field sees the same events as from a user.
        linha->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
    }
    QTest::keyClicks(editor, texto);
    // The move to the next field is part of the typing: callers read the formatted text and the
    // computed grade only after the field has lost the focus. Pass an enabled widget, since a
    // disabled one does not take the focus.
    proximo->setFocus(Qt::OtherFocusReason);
}

// Ore 584 under T1 with copper and iron, their figures typed in every category with a mass.
void SegundaReserva()
{
    ReservaMineral reserva;
    // Mine 1, process and ore make the key. The process is written here as the screen shows it,
    // while the tables hold it in two columns, '000001' and '2001', which is the form the SQL of
    // these tests uses.
    reserva.chave = ChaveKVT::reserva(1, QStringLiteral("000.001/2001"), kItabiritico);
    // The four places are measured, indicated, inferred and mineable, the same indexes 0 to 3 that
    // massaVolume, contido and teor take. The inferred one is left empty on purpose. Figures are
    // text in Brazilian form, so "2.000" is two thousand.
    reserva.massaVolume = {QStringLiteral("2.000"), QStringLiteral("500"), {}, QStringLiteral("2.500")};
    reserva.reavaliacao = RespostaReserva::Sim;
    reserva.alteracaoPAE = RespostaReserva::Nao;
    // Each substance gives its grades first and its contained quantities second. Copper's measured
    // figures agree: 50,00 in 2.000 is 2,500 %. Its mineable grade does not: 55,00 in 2.500 is
    // 2,200 %, yet 2,400 is stored. percorreReservas depends on this difference to prove that the
    // grade shown is computed and not read back.
    reserva.substancias
        << SubstanciaReserva{kCobre,
                             {QStringLiteral("2,500"), QStringLiteral("1,000"), {}, QStringLiteral("2,400")},
                             {QStringLiteral("50,00"), QStringLiteral("5,00"), {}, QStringLiteral("55,00")}}
        << SubstanciaReserva{kFerro,
                             {QStringLiteral("5,000"), QStringLiteral("4,000"), {}, QStringLiteral("4,400")},
                             {QStringLiteral("100,00"), QStringLiteral("20,00"), {}, QStringLiteral("110,00")}};
    QSqlError erro;
    QVERIFY2(IncluiReserva(R1, reserva, &erro), qPrintable(erro.text()));
}

} // namespace

// Every test function, and every row of one with data, runs between its own init and cleanup, so
// no test sees the reserves, messages or answers of another. A slot ending in _data supplies the
// rows of the slot with the same name.
class TstAbaReservas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void percorreReservas();
    void novaReserva();
    void recusa();
    void alteracaoMantemCorrelacao();
    void exclusaoComProducao();
    void relatorioSemReservas();
    void listaLonga();
    void inclusaoRecusada_data();
    void inclusaoRecusada();
    void contidoDesligado();
    void ultimaSubstancia_data();
    void ultimaSubstancia();
    void substanciaComProducao_data();
    void substanciaComProducao();
    void regimeDoTitulo_data();
    void regimeDoTitulo();
    void minerioDeOutraUnidade();
    void enterAvanca();
    void esc_data();
    void esc();
    void saida_data();
    void saida();

private:
    // Titles and texts of the messages gathered since the test began or since the list was last
    // cleared.
    QStringList mensagens() const;
    // Holds the program the tests run in, with the recorded messages and the prepared answers. It
    // is built anew for each test.
    std::unique_ptr<ProgramaTeste> m_programa;
    // Context object handed to AoMostrarModal together with the function that works the dialog.
    // Being declared after the program, it is also destroyed before it if cleanup does not run.
    std::unique_ptr<QObject> m_contexto;
};

void TstAbaReservas::init()
{
    // The program is set up before the base is filled and before a test opens a window; the rest
    // of init and the tests build on it.
    m_programa = std::make_unique<ProgramaTeste>();
    BaseGeologia();
    Sql(QStringLiteral("INSERT INTO tb_tela_dicas (ReservaMineral, Geologia) VALUES (1, 1)"));
    m_contexto = std::make_unique<QObject>();
}

void TstAbaReservas::cleanup()
{
    // Released in the reverse of the order in init: the context of the modal hooks goes while the
    // program still exists.
    m_contexto.reset();
    m_programa.reset();
}

QStringList TstAbaReservas::mensagens() const
{
    // The functions with data fetch a local variable also called mensagens, which hides this
    // method; they have to call it through this.
    return TitulosETextos(m_programa->mensagens());
}

// Moves through the three rows of the list and checks that showing a reserve fills the tab without
// marking anything as changed.
void TstAbaReservas::percorreReservas()
{
    SegundaReserva();
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(1);
    AbaReservas* aba = tela->reservas();
    // The list has one row for each substance, not for each reserve: one for the hematitic ore
    // with iron and two for the itabiritic ore with copper and iron.
    QCOMPARE(aba->Reservagrid()->totalRegistros(), 3);
    QCOMPARE(aba->cmbMina()->Text(), QStringLiteral("Mina Um"));
    QCOMPARE(aba->cmbVELM()->Text(), QStringLiteral("000.001/2001"));
    QCOMPARE(aba->cmbMinerio()->Text(), QStringLiteral("Minério de Ferro Hematítico (t)"));
    QCOMPARE(Itens(aba->lstSubstancia()), QStringList{QStringLiteral("FERRO  (t)")});
    QCOMPARE(aba->massaVolume(0)->Text(), QStringLiteral("100"));
    QCOMPARE(static_cast<QLineEdit*>(aba->campo(0, "Unid"))->text(), QStringLiteral("t"));
    // OperacaoForm is 0 while a stored reserve is browsed, 1 while a new one is typed and 2 once a
    // stored one is being changed.
    QCOMPARE(aba->OperacaoForm, 0);
    QCOMPARE(Barra(aba), QStringLiteral("1010"));
    // The mine is part of the key of a stored reserve, so it cannot be chosen again while that
    // reserve is shown. In a new reserve the combo is enabled.
    QVERIFY(!aba->cmbMina()->isEnabled());

    // The row of copper: the reserve with both its substances, copper selected with its own figures.
    aba->Reservagrid()->moveTo(1);
    QCOMPARE(aba->cmbMinerio()->Text(), QStringLiteral("Minério de Ferro Itabirítico (t)"));
    QCOMPARE(Itens(aba->lstSubstancia()), (QStringList{QStringLiteral("COBRE  (t)"), QStringLiteral("FERRO  (t)")}));
    QCOMPARE(aba->lstSubstancia()->currentRow(), 0);
    QCOMPARE(aba->massaVolume(0)->Text(), QStringLiteral("2.000"));
    QCOMPARE(aba->contido(0)->Text(), QStringLiteral("50,00"));
    // 50,00 contained in 2.000 of ore: 50 / 2000 x 100 = 2,500.
    QCOMPARE(aba->teor(0)->text(), QStringLiteral("2,500"));
    // Shown, the grades follow the contained quantities and the masses again.
    QCOMPARE(aba->teor(3)->text(), QStringLiteral("2,200"));
    // The units name the substance selected, so they change with the row although the ore stays
    // the same: Cu here, Fe on the next row.
    QCOMPARE(static_cast<QLineEdit*>(aba->campo(0, "TeorUnid"))->text(), QStringLiteral("%-Cu"));
    QCOMPARE(static_cast<QLineEdit*>(aba->campo(0, "ContUnid"))->text(), QStringLiteral("t-Cu"));
    QVERIFY(aba->opcao("OptReavReservaSim")->isChecked());
    QVERIFY(aba->opcao("optAltPAENao")->isChecked());
    // The row of iron of the same reserve: iron selected, with its own figures.
    aba->Reservagrid()->moveTo(2);
    QCOMPARE(aba->lstSubstancia()->currentRow(), 1);
    QCOMPARE(aba->contido(0)->Text(), QStringLiteral("100,00"));
    QCOMPARE(aba->teor(0)->text(), QStringLiteral("5,000"));
    QCOMPARE(static_cast<QLineEdit*>(aba->campo(0, "TeorUnid"))->text(), QStringLiteral("%-Fe"));
    // Filling the fields by program must not count as an edit; otherwise moving through the list
    // would leave the tab in mode 2 and ask to save on leaving.
    QCOMPARE(aba->OperacaoForm, 0);
    QCOMPARE(mensagens(), QStringList());
}

// Follows a new reserve from the New button to the stored rows, with the grades never typed but
// derived from mass and contained quantity.
void TstAbaReservas::novaReserva()
{
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(1);
    AbaReservas* aba = tela->reservas();
    aba->botao(TelaCapitulo::BotaoNovo)->trigger();
    QCOMPARE(aba->OperacaoForm, 1);
    QCOMPARE(aba->cmbMina()->Text(), QStringLiteral("Mina Um"));
    QCOMPARE(aba->cmbVELM()->Text(), QStringLiteral("000.001/2001"));
    // The hematitic ore has its reserve under T1 already.
    QCOMPARE(aba->cmbMinerio()->Text(), QStringLiteral("Minério de Ferro Itabirítico (t)"));
    // The combo offers the substances registered for the process, here iron alone. Tests that need
    // others first add rows to tb_Substancia_VELM_Minerador.
    QCOMPARE(aba->cmbSubstancia()->ListCount(), 1);
    aba->cmbSubstancia()->setListIndex(0);
    aba->cmdIncluirSubstancia()->click();
    QCOMPARE(Itens(aba->lstSubstancia()), QStringList{QStringLiteral("FERRO  (t)")});
    // An accepted substance leaves the combo without a choice; a refused one stays chosen, as
    // inclusaoRecusada checks.
    QCOMPARE(aba->cmbSubstancia()->ListIndex(), -1);

    // The mass comes first and the contained quantity after it, because the grade needs both. The
    // mass field has no decimals, so "1000" reads 1.000.
    Digita(aba->massaVolume(0), QStringLiteral("1000"), aba->contido(0));
    QVERIFY(aba->contido(0)->isEnabled());
    QCOMPARE(static_cast<QLineEdit*>(aba->campo(3, "Unid"))->text(), QStringLiteral("t"));
    Digita(aba->contido(0), QStringLiteral("5000"), aba->massaVolume(3));
    QCOMPARE(aba->massaVolume(0)->Text() + u'|' + aba->contido(0)->Text(), QStringLiteral("1.000|50,00"));
    // 50,00 in 1.000 gives 5,000 %. The mineable pair below gives the same grade from other
    // figures: 40,00 in 800.
    QCOMPARE(aba->teor(0)->text(), QStringLiteral("5,000"));
    Digita(aba->massaVolume(3), QStringLiteral("800"), aba->contido(3));
    Digita(aba->contido(3), QStringLiteral("4000"), aba->massaVolume(1));
    QCOMPARE(aba->teor(3)->text(), QStringLiteral("5,000"));
    // Both questions are answered before saving, and the stored row shows how: Sim becomes 1 and
    // Nao becomes 0.
    aba->opcao("OptReavReservaSim")->click();
    aba->opcao("optAltPAENao")->click();
    aba->botao(TelaCapitulo::BotaoSalvar)->trigger();
    QCOMPARE(mensagens(), QStringList{kReservas + QStringLiteral(": Registro incluído.")});
    // Categories left empty are stored as NULL, not as zero, and so are unanswered questions, as
    // the row of ore 583 from the base shows. The row of 584 has 1000 measured, nothing indicated
    // and 800 mineable.
    QCOMPARE(Linhas(QStringLiteral("SELECT IdMinerio, Massa_VolumeReservaMedida, Massa_VolumeReservaIndicada, "
                                   "Massa_VolumeReservaMineravel, ReavaliacaoReserva, AlteracaoPAE FROM "
                                   "tb_Recurso_Mineral_Minerio WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                   "ORDER BY IdMinerio"),
                    {R1.declarante, R1.anoBase}),
             (QStringList{QStringLiteral("583|100|NULL|NULL|NULL|NULL"), QStringLiteral("584|1000|NULL|800|1|0")}));
    // Iron's row holds both computed grades beside the typed quantities: 5 with 50 for the
    // measured reserve, 5 with 40 for the mineable one.
    QCOMPARE(Linhas(QStringLiteral("SELECT IdSubstancia, TeorReservaMedida, ContidoReservaMedida, "
                                   "TeorReservaMineravel, ContidoReservaMineravel FROM tb_Recurso_Mineral_Substancia "
                                   "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMinerio = ?"),
                    {R1.declarante, R1.anoBase, kItabiritico}),
             QStringList{QStringLiteral("6|5|50|5|40")});
    // The saved reserve is shown, browsed.
    QCOMPARE(aba->OperacaoForm, 0);
    QCOMPARE(Barra(aba), QStringLiteral("1010"));
    QCOMPARE(aba->cmbMinerio()->Text(), QStringLiteral("Minério de Ferro Itabirítico (t)"));
}

// A reserve without a single mass is refused on saving, and nothing typed is lost by the refusal.
void TstAbaReservas::recusa()
{
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(1);
    AbaReservas* aba = tela->reservas();
    aba->botao(TelaCapitulo::BotaoNovo)->trigger();
    // A substance and both answers are supplied so that the missing masses are the only thing left
    // for the check to refuse.
    aba->cmbSubstancia()->setListIndex(0);
    aba->cmdIncluirSubstancia()->click();
    aba->opcao("OptReavReservaSim")->click();
    aba->opcao("optAltPAENao")->click();
    aba->botao(TelaCapitulo::BotaoSalvar)->trigger();
    QCOMPARE(mensagens(),
             QStringList{kTela + QStringLiteral(": É necessário informar Reserva Medida, Indicada ou Inferida.")});
    // The tab stays in the adding mode and the focus is put on the first field that can satisfy
    // the check, so the user can go on from there.
    QCOMPARE(aba->OperacaoForm, 1);
    QVERIFY(aba->massaVolume(0)->hasFocus() || aba->massaVolume(0)->focusProxy()->hasFocus());
    // The rows read as mine and ore: only the reserve of the base, mine 1 with ore 583, is stored.
    QCOMPARE(Reservas(R1), QStringList{"1|583"});
}

// Saving a change writes the substance rows again, and the KVT correlations hang on those rows.
// The test makes sure that a correlation made by the user is still there afterwards.
void TstAbaReservas::alteracaoMantemCorrelacao()
{
    SegundaReserva();
    // Correlates copper with KVT substance 7 at 100 per cent, under the same mine, process and ore
    // as the second reserve. It goes in after the reserve because it refers to that reserve's
    // copper.
    Sql(QStringLiteral("INSERT INTO tb_Recurso_Mineral_Substancia_KVT (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, "
                       "AnoVELM, IdMinerio, IdSubstancia, IdSubstanciaKVT, Percentual, PermiteAlteracao) "
                       "VALUES (?, ?, 1, '000001', '2001', ?, ?, 7, 100, 1)"),
        {R1.declarante, R1.anoBase, kItabiritico, kCobre});
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(1);
    AbaReservas* aba = tela->reservas();
    aba->Reservagrid()->moveTo(1);
    // Typed without a separator, "600" reads 6,00 in this field with two decimals. Over the
    // indicated mass of 500 that is 6 / 500 x 100 = 1,200 %, where 1,000 % was stored before.
    Digita(aba->contido(1), QStringLiteral("600"), aba->contido(0));
    QCOMPARE(aba->teor(1)->text(), QStringLiteral("1,200"));
    // Changing one figure is enough to pass from browsing to changing; the user presses no button
    // for it.
    QCOMPARE(aba->OperacaoForm, 2);
    aba->botao(TelaCapitulo::BotaoSalvar)->trigger();
    QCOMPARE(mensagens(), QStringList{kReservas + QStringLiteral(": Registro alterado.")});
    // The database holds the figures as numbers, hence 1.2 and 6 where the screen shows 1,200 and
    // 6,00.
    QCOMPARE(Linhas(QStringLiteral("SELECT TeorReservaIndicada, ContidoReservaIndicada FROM "
                                   "tb_Recurso_Mineral_Substancia WHERE IdMinerio = ? AND IdSubstancia = ? AND "
                                   "AnoBaseZev = ?"),
                    {kItabiritico, kCobre, R1.anoBase}),
             QStringList{QStringLiteral("1.2|6")});
    // The user's correlation of copper survives the rewrite of the substance rows.
    QVERIFY(Linhas(QStringLiteral("SELECT IdSubstanciaKVT, Percentual, PermiteAlteracao FROM "
                                  "tb_Recurso_Mineral_Substancia_KVT WHERE IdSubstancia = ? AND AnoBaseZev = ?"),
                   {kCobre, R1.anoBase})
                .contains(QStringLiteral("7|100|1")));
}

// Deletes the same reserve twice over: first given up in the dialog, then confirmed. The user has
// to agree both in the question and in the dialog before anything is deleted.
void TstAbaReservas::exclusaoComProducao()
{
    // Raw production of ore 583 in mine 1 under the same process, the reserve shown first. It is
    // what brings up the shared dialog after the plain question.
    Sql(QStringLiteral("INSERT INTO tb_Mov_Producao_Bruta_Minerio (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, "
                       "AnoVELM, IdMunicipio, IdMinerio) VALUES (?, ?, 1, '000001', '2001', 1, ?)"),
        {R1.declarante, R1.anoBase, kHematitico});
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(1);
    AbaReservas* aba = tela->reservas();

    // Cancelled in the shared dialog: nothing goes.
    m_programa->mensagens().responde({vbYes});
    QString aviso;
    // The function has to be registered before the deletion is triggered: a modal dialog holds the
    // code that opens it until it is closed, so there is no later moment at which the test could
    // press a button.
    AoMostrarModal(
        m_contexto.get(),
        [&aviso](QWidget* modal) {
            auto* dialogo = qobject_cast<frmMsgExclusao*>(modal);
            QVERIFY(dialogo);
            aviso = dialogo->lblConfirmaExclusao()->text();
            dialogo->cmdCancelar()->click();
        },
        true);
    // Returns only after the dialog has been closed, so the text copied into aviso can be read on
    // the next line.
    aba->botao(TelaCapitulo::BotaoExcluir)->trigger();
    QVERIFY(aviso.contains(QStringLiteral("Mina Um")));
    QCOMPARE(Reservas(R1), QStringList{"1|583"});

    // Confirmed: the reserve and the raw production of its ore go; the report has no reserve left.
    m_programa->mensagens().limpa();
    // The question is asked again on the second attempt and needs its own answer. The messages of
    // the first attempt were cleared just before, so the comparison below sees the second one
    // alone.
    m_programa->mensagens().responde({vbYes});
    AoMostrarModal(
        m_contexto.get(), [](QWidget* modal) { qobject_cast<frmMsgExclusao*>(modal)->cmdConfirmarExclusao()->click(); },
        true);
    aba->botao(TelaCapitulo::BotaoExcluir)->trigger();
    // The dialog itself is not among the recorded messages: the list holds only the question
    // before it and the notice after it.
    QCOMPARE(mensagens(), (QStringList{kReservas + QStringLiteral(": Deseja excluir?"),
                                       kTela + QStringLiteral(": Registro excluído.")}));
    QCOMPARE(Reservas(R1), QStringList());
    QCOMPARE(
        Linhas(QStringLiteral("SELECT count(*) FROM tb_Mov_Producao_Bruta_Minerio WHERE AnoBaseZev = ?"), {R1.anoBase}),
        QStringList{QStringLiteral("0")});
    // The other report has a reserve with the same mine and ore; it must survive, which shows that
    // the cascade keeps to one report.
    QCOMPARE(Reservas(R2), QStringList{"1|583"});
    // With no row left to show, the tab goes straight to the adding mode, the state
    // relatorioSemReservas finds on opening.
    QCOMPARE(aba->OperacaoForm, 1);
    QCOMPARE(aba->Reservagrid()->totalRegistros(), 0);
}

// Opens the screen on a report whose reserves were removed beforehand.
void TstAbaReservas::relatorioSemReservas()
{
    Sql(QStringLiteral("DELETE FROM tb_Recurso_Mineral_Minerio WHERE AnoBaseZev = ?"), {R1.anoBase});
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(1);
    AbaReservas* aba = tela->reservas();
    // Ready for the first reserve: only Save enabled, the first free mine, process and ore chosen.
    QCOMPARE(aba->Reservagrid()->totalRegistros(), 0);
    QCOMPARE(aba->OperacaoForm, 1);
    QCOMPARE(Barra(aba), QStringLiteral("0100"));
    QCOMPARE(aba->cmbMina()->Text(), QStringLiteral("Mina Um"));
    QCOMPARE(aba->cmbMinerio()->Text(), QStringLiteral("Minério de Ferro Hematítico (t)"));
    QVERIFY(aba->cmbMina()->isEnabled());
    // Mine, process and ore are proposed, but no substance is: the user has to include each one.
    QCOMPARE(Itens(aba->lstSubstancia()), QStringList());
    QCOMPARE(mensagens(), QStringList());
}

// Twenty more mines under T1, each with a reserve of the hematitic ore holding ten substances: 201 rows in all. The
// list counts the rows of the mines it shows and counts on as it is scrolled or asked for a row further on.
void TstAbaReservas::listaLonga()
{
    // Twenty mines with ten substances each give 200 rows; with the row of the base there are 201,
    // more than the list counts at first.
    for (int mina = 11; mina <= 30; ++mina) {
        Mina(R1, mina, QStringLiteral("Mina L%1").arg(mina));
        // Links process 1 to the new mine.
        Liga(R1, 1, mina);
        Sql(QStringLiteral("INSERT INTO tb_Recurso_Mineral_Minerio (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                           "IdMina, IdMinerio, Massa_VolumeReservaMedida) VALUES (?, ?, ?, '2001', ?, ?, 100)"),
            {R1.declarante, R1.anoBase, Velm(1), mina, kHematitico});
        // The fixed order and the limit give every mine the same ten substances.
        Sql(QStringLiteral("INSERT INTO tb_Recurso_Mineral_Substancia (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                           "IdMina, IdMinerio, IdSubstancia) SELECT ?, ?, ?, '2001', ?, ?, IdSubstancia "
                           "FROM tb_Substancia ORDER BY IdSubstancia LIMIT 10"),
            {R1.declarante, R1.anoBase, Velm(1), mina, kHematitico});
    }
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(1);
    AbaReservas* aba = tela->reservas();
    GradeLista* grade = aba->Reservagrid();
    QAbstractItemModel* modelo = grade->visao()->model();
    // The count at opening must lie between these bounds: at least 128 rows, so the list is
    // usefully filled, and fewer than 201, so it is known not to have counted everything.
    QVERIFY(modelo->rowCount() >= 128);
    QVERIFY(modelo->rowCount() < 201);
    QCOMPARE(aba->OperacaoForm, 0);
    QCOMPARE(Barra(aba), QStringLiteral("1010"));

    // A row past those counted: the list counts on to it.
    const int contadas = modelo->rowCount();
    // The target depends on the count taken before the move, since moving makes the model's count
    // grow. If 128 rows were counted, this asks for row 133.
    grade->moveTo(contadas + 5);
    QCOMPARE(grade->linhaAtual(), contadas + 5);
    // The fields of the tab must follow the jump: the mine shown is that of the row reached.
    QCOMPARE(aba->cmbMina()->Text(), grade->campo(QStringLiteral("DescMina")).toString());

    // Ctrl+End goes to the list's last row; the whole count is the list's.
    grade->moveFirst();
    QTest::keyClick(grade->visao(), Qt::Key_End, Qt::ControlModifier);
    // Rows are numbered from 0, so the last of 201 is 200.
    QCOMPARE(grade->linhaAtual(), 200);
    QCOMPARE(modelo->rowCount(), 201);
    QCOMPARE(grade->totalRegistros(), 201);
    QCOMPARE(aba->cmbMina()->Text(), grade->campo(QStringLiteral("DescMina")).toString());
    // One step past the last row leaves the list at its end without any message.
    grade->moveNext();
    QVERIFY(grade->eof());
    QCOMPARE(mensagens(), QStringList());
}

// New reserve of the itabiritic ore with iron listed: the state every adding test starts from.
AbaReservas* NovaComFerro(frmMinRecursosMinerais* tela)
{
    // The tab belongs to the screen, so the pointer returned is good only while the caller keeps
    // its JanelaRecursos.
    AbaReservas* aba = tela->reservas();
    aba->botao(TelaCapitulo::BotaoNovo)->trigger();
    Maos::escolhe(aba->cmbSubstancia(), QStringLiteral("FERRO  (t)"));
    QTest::mouseClick(aba->cmdIncluirSubstancia(), Qt::LeftButton);
    return aba;
}

// escolha is the position the combo must still have after the attempt: iron 0, manganese 1, gypsum
// 2.
void TstAbaReservas::inclusaoRecusada_data()
{
    QTest::addColumn<QString>("substancia");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<int>("escolha");
    // clang-format off
    QTest::newRow("no contained unit") << QStringLiteral("GIPSITA  (t)")
        << QStringList{kTela + QStringLiteral(": Para haver mais de uma substância associada ao minério, todas devem ter contido")} << 2;
    QTest::newRow("reserve in kg, ore in t") << QStringLiteral("MANGANÊS  (kg)")
        << QStringList{kTela + QStringLiteral(": Unidade da Substância selecionada não corresponde à do Minério informado.")} << 1;
    // Including a listed substance again is passed over in silence: no message and no second
    // entry.
    QTest::newRow("already listed") << QStringLiteral("FERRO  (t)") << QStringList() << 0;
    // clang-format on
}

// Tries to add a second substance beside iron and expects the list unchanged, whatever the reason
// for the refusal.
void TstAbaReservas::inclusaoRecusada()
{
    QFETCH(QString, substancia);
    QFETCH(QStringList, mensagens);
    QFETCH(int, escolha);
    // Gives substance 7 a reserve unit other than the ore's tonnes, which the second row of data
    // needs. The combo then shows it with (kg).
    Sql(QStringLiteral("UPDATE tb_Substancia SET UnidadeReserva = 'kg' WHERE IdSubstancia = 7"));
    // The two substances must be registered for the process, or the combo would not offer them.
    for (const int id : {7, 34})
        Sql(QStringLiteral("INSERT INTO tb_Substancia_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                           "IdSubstancia) VALUES (?, ?, '000001', '2001', ?)"),
            {R1.declarante, R1.anoBase, id});
    JanelaRecursos janela;
    AbaReservas* aba = NovaComFerro(janela.abre(1));
    QCOMPARE(Itens(aba->lstSubstancia()), QStringList{QStringLiteral("FERRO  (t)")});
    Maos::escolhe(aba->cmbSubstancia(), substancia);
    QTest::mouseClick(aba->cmdIncluirSubstancia(), Qt::LeftButton);
    // The local mensagens holds the expected texts; the method of the same name has to be called
    // through this.
    QCOMPARE(this->mensagens(), mensagens);
    QCOMPARE(Itens(aba->lstSubstancia()), QStringList{QStringLiteral("FERRO  (t)")});
    // A refused substance stays chosen.
    QCOMPARE(aba->cmbSubstancia()->ListIndex(), escolha);
    // The refusal leaves the new reserve as it was, ready for another choice.
    QCOMPARE(aba->OperacaoForm, 1);
}

// A substance without a contained unit turns the contained fields off: they look turned off, not as the masses beside
// them that the user fills (a digit typed after a click on one goes to the field that kept the focus).
void TstAbaReservas::contidoDesligado()
{
    // Gypsum, substance 34, is the one without a contained unit; it is made available for the
    // process here and then included alone, since it cannot stand beside another.
    Sql(QStringLiteral("INSERT INTO tb_Substancia_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                       "IdSubstancia) VALUES (?, ?, '000001', '2001', 34)"),
        {R1.declarante, R1.anoBase});
    JanelaRecursos janela;
    AbaReservas* aba = janela.abre(1)->reservas();
    aba->botao(TelaCapitulo::BotaoNovo)->trigger();
    Maos::escolhe(aba->cmbSubstancia(), QStringLiteral("GIPSITA  (t)"));
    QTest::mouseClick(aba->cmdIncluirSubstancia(), Qt::LeftButton);
    QCOMPARE(Itens(aba->lstSubstancia()), QStringList{QStringLiteral("GIPSITA  (t)")});
    // Holds for all categories: only the contained quantities are turned off, while the masses can
    // still be filled.
    for (int c = 0; c < kCategoriasReserva; ++c) {
        QVERIFY(!aba->contido(c)->isEnabled());
        QVERIFY(aba->massaVolume(c)->isEnabled());
        // Compares the backgrounds as painted, not a property of the widgets, because the look is
        // what tells the user which field is off. On failure the colour found is printed.
        QVERIFY2(!MesmoFundo(FundoPintado(aba->contido(c)), FundoPintado(aba->massaVolume(c))),
                 qPrintable(QColor(FundoPintado(aba->contido(c))).name()));
    }
}

// barra is the same in every row, but it stands for two states: after a No the reserve is still
// being changed, after a Yes the tab waits for a new one.
void TstAbaReservas::ultimaSubstancia_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QStringList>("reservas");
    QTest::addColumn<QString>("barra");
    // The question has a carriage return between its sentences, which is part of the text
    // compared.
    const QString pergunta = kTela + QStringLiteral(": É necessário pelo menos uma substância para caracterizar uma "
                                                    "Reserva Mineral.\rSe excluí-la, esta Reserva Mineral será "
                                                    "automaticamente excluída. Deseja prosseguir?");
    QTest::addColumn<QStringList>("mensagens");
    // clang-format off
    QTest::newRow("no: kept") << int(vbNo) << QStringList{"1|583"} << QStringLiteral("0100") << QStringList{pergunta};
    QTest::newRow("yes: the reserve goes") << int(vbYes) << QStringList() << QStringLiteral("0100")
        << QStringList{pergunta, kTela + QStringLiteral(": Registro excluído.")};
    // The notice about the correlation comes before the question, and only once. This is the one
    // row with three messages, and the test recognises it by that number.
    QTest::newRow("correlated in raw production, yes: one notice") << int(vbYes) << QStringList()
        << QStringLiteral("0100") << QStringList{kTela + QStringLiteral(": Confira as substâncias KVT correlacionadas na Movimentação da Produção Bruta."),
                                                 pergunta, kTela + QStringLiteral(": Registro excluído.")};
    // clang-format on
}

// Taking off the only substance of a reserve would leave it without any, so the answer decides
// between keeping the substance and deleting the whole reserve.
void TstAbaReservas::ultimaSubstancia()
{
    QFETCH(int, resposta);
    QFETCH(QStringList, reservas);
    QFETCH(QString, barra);
    QFETCH(QStringList, mensagens);
    // Only the row with three messages gets a KVT correlation of iron in raw production, which is
    // what calls for the notice.
    if (mensagens.size() == 3)
        Sql(QStringLiteral("INSERT INTO tb_Mov_Producao_Bruta_Substancia_KVT (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                           "VELM, AnoVELM, IdMinerio, IdMunicipio, IdSubstancia, IdSubstanciaKVT, Percentual) "
                           "VALUES (?, ?, 1, '000001', '2001', ?, 1, ?, 7, 100)"),
            {R1.declarante, R1.anoBase, kHematitico, kFerro});
    JanelaRecursos janela;
    AbaReservas* aba = janela.abre(1)->reservas();
    Maos{nullptr}.clica(aba->lstSubstancia(), QStringLiteral("FERRO  (t)"));
    // Answers are used in the order of the messages, so the OK for the notice has to be prepared
    // before the answer to the question.
    if (mensagens.size() == 3)
        m_programa->mensagens().responde({vbOK});
    m_programa->mensagens().responde({resposta});
    QTest::mouseClick(aba->cmdExcluirSubstancia(), Qt::LeftButton);
    QCOMPARE(this->mensagens(), mensagens);
    QCOMPARE(Reservas(R1), reservas);
    // The reserve of the other report stays, whichever answer is given.
    QCOMPARE(Reservas(R2), QStringList{"1|583"});
    QCOMPARE(Barra(aba), barra);
    if (resposta == vbNo) {
        QCOMPARE(Itens(aba->lstSubstancia()), QStringList{QStringLiteral("FERRO  (t)")});
        // After a No the substance is still listed, yet the tab is in the changing mode.
        QCOMPARE(aba->OperacaoForm, 2);
    } else {
        QCOMPARE(aba->Reservagrid()->totalRegistros(), 0);
        QCOMPARE(aba->OperacaoForm, 1);
        // With no substance listed the masses are locked; they open once one has been included.
        QVERIFY(!aba->massaVolume(0)->isEnabled());
    }
}

void TstAbaReservas::substanciaComProducao_data()
{
    QTest::addColumn<bool>("confirma");
    QTest::addColumn<QStringList>("substancias");
    QTest::newRow("cancelled") << false << QStringList{QStringLiteral("COBRE  (t)"), QStringLiteral("FERRO  (t)")};
    QTest::newRow("confirmed") << true << QStringList{QStringLiteral("FERRO  (t)")};
}

// Takes copper off a reserve that also has iron. The reserve itself stays, but copper's figures
// elsewhere would go with it, so the shared dialog asks first.
void TstAbaReservas::substanciaComProducao()
{
    QFETCH(bool, confirma);
    QFETCH(QStringList, substancias);
    SegundaReserva();
    // Copper has a contained quantity in the raw production of this ore; this row is among those
    // the confirmed deletion must remove.
    Sql(QStringLiteral("INSERT INTO tb_Mov_Producao_Bruta_Substancia (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, "
                       "AnoVELM, IdMunicipio, IdSubstancia, IdMinerio, Contido) VALUES (?, ?, 1, '000001', '2001', 1, "
                       "?, ?, 3)"),
        {R1.declarante, R1.anoBase, kCobre, kItabiritico});
    // A correlation of copper, so that the cascade has something to remove in this table as well.
    Sql(QStringLiteral("INSERT INTO tb_Recurso_Mineral_Substancia_KVT (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, "
                       "AnoVELM, IdMinerio, IdSubstancia, IdSubstanciaKVT, Percentual, PermiteAlteracao) "
                       "VALUES (?, ?, 1, '000001', '2001', ?, ?, 7, 100, 1)"),
        {R1.declarante, R1.anoBase, kItabiritico, kCobre});
    JanelaRecursos janela;
    AbaReservas* aba = janela.abre(1)->reservas();
    aba->Reservagrid()->moveTo(1);
    Maos{nullptr}.clica(aba->lstSubstancia(), QStringLiteral("COBRE  (t)"));
    QString aviso;
    // Registered before the click because the dialog blocks until it is closed. One function
    // serves both rows of data and presses the button that confirma selects.
    AoMostrarModal(
        m_contexto.get(),
        [&aviso, confirma](QWidget* modal) {
            auto* dialogo = qobject_cast<frmMsgExclusao*>(modal);
            QVERIFY(dialogo);
            aviso = dialogo->lblConfirmaExclusao()->text();
            (confirma ? dialogo->cmdConfirmarExclusao() : dialogo->cmdCancelar())->click();
        },
        true);
    QTest::mouseClick(aba->cmdExcluirSubstancia(), Qt::LeftButton);
    // The dialog names mine, process, ore and substance.
    for (const QString& parte : {QStringLiteral("Mina Um"), QStringLiteral("000.001/2001"),
                                 QStringLiteral("Minério de Ferro Itabirítico (t)"), QStringLiteral("COBRE  (t)")})
        QVERIFY2(aviso.contains(parte), qPrintable(aviso));
    // No message box appears, before or after: for a substance the dialog is the only question and
    // no notice follows.
    QCOMPARE(mensagens(), QStringList());
    QCOMPARE(Itens(aba->lstSubstancia()), substancias);
    const QVariantList chave{R1.declarante, R1.anoBase, kCobre};
    // Each of the three tables holds one row of copper before the click. Cancelled, each still has
    // it; confirmed, none does.
    const QString contagem = confirma ? QStringLiteral("0") : QStringLiteral("1");
    for (const char* tabela :
         {"tb_Recurso_Mineral_Substancia", "tb_Recurso_Mineral_Substancia_KVT", "tb_Mov_Producao_Bruta_Substancia"})
        QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND "
                                       "IdSubstancia = ?")
                            .arg(QLatin1String(tabela)),
                        chave),
                 QStringList{contagem});
    // Taken off: the first substance shown, the ore's figures locked until a substance is clicked, no Undo.
    QCOMPARE(Barra(aba), confirma ? QStringLiteral("0100") : QStringLiteral("0101"));
    if (confirma) {
        QCOMPARE(aba->lstSubstancia()->currentRow(), 0);
        // Iron is now the first substance and is shown as current, but by program and not by a
        // click, so the mass stays locked.
        QVERIFY(!aba->massaVolume(0)->isEnabled());
    }
}

// perguntas tells whether the two groups of questions are shown, figuras whether the group with
// the figures is. altura is the height of the substance list in twips, larger when the figures are
// hidden.
void TstAbaReservas::regimeDoTitulo_data()
{
    QTest::addColumn<QString>("processo");
    QTest::addColumn<bool>("perguntas");
    QTest::addColumn<bool>("figuras");
    QTest::addColumn<int>("altura");
    QTest::newRow("regime 8") << QStringLiteral("000.005/2001") << false << false << 850;
    QTest::newRow("regime 9") << QStringLiteral("000.006/2001") << false << true << 450;
}

void TstAbaReservas::regimeDoTitulo()
{
    QFETCH(QString, processo);
    QFETCH(bool, perguntas);
    QFETCH(bool, figuras);
    QFETCH(int, altura);
    // Titles 5 and 6 get regimes 8 and 9 and are then linked to mine 1, so that the combo offers
    // them for a new reserve.
    Titulo(R1, 5, 8, 3);
    Titulo(R1, 6, 9, 3);
    Liga(R1, 5, 1);
    Liga(R1, 6, 1);
    JanelaRecursos janela;
    AbaReservas* aba = janela.abre(1)->reservas();
    aba->botao(TelaCapitulo::BotaoNovo)->trigger();
    // Both questions are answered before the title is changed; otherwise the check below that the
    // answers were cleared would prove nothing.
    aba->opcao("OptReavReservaSim")->click();
    aba->opcao("optAltPAENao")->click();
    Maos::escolhe(aba->cmbVELM(), processo);
    // Visibility is asked relative to the tab, so the result does not depend on whether the tab
    // itself is on the screen.
    QCOMPARE(aba->fraReavaliacaoReserva()->isVisibleTo(aba), perguntas);
    QCOMPARE(aba->fraAlteracaoPAE()->isVisibleTo(aba), perguntas);
    QCOMPARE(aba->fraReserva()->isVisibleTo(aba), figuras);
    QCOMPARE(aba->lstSubstancia()->height(), px(altura));
    // Questions that are hidden must not keep an answer the user can no longer see.
    for (const char* nome : {"OptReavReservaSim", "optReavReservaNao", "optAltPAEsim", "optAltPAENao"})
        QVERIFY2(!aba->opcao(nome)->isChecked(), nome);
    // A title of another regime shows everything again.
    Maos::escolhe(aba->cmbVELM(), QStringLiteral("000.001/2001"));
    QVERIFY(aba->fraReavaliacaoReserva()->isVisibleTo(aba));
    QVERIFY(aba->fraAlteracaoPAE()->isVisibleTo(aba));
    QVERIFY(aba->fraReserva()->isVisibleTo(aba));
    // The list returns to its usual height, which matters for the row of regime 8, where it had
    // grown from 450 to 850.
    QCOMPARE(aba->lstSubstancia()->height(), px(450));
}

// The reverse of the unit check in inclusaoRecusada: there a substance is added to an ore, here
// the ore is changed under substances already listed.
void TstAbaReservas::minerioDeOutraUnidade()
{
    // Mine 1 needs the alluvial ore before the combo can offer it. Its unit is cubic metres, while
    // iron is in tonnes.
    MinerioDaMina(R1, 1, kAluviao);
    JanelaRecursos janela;
    AbaReservas* aba = NovaComFerro(janela.abre(1));
    Maos::escolhe(aba->cmbMinerio(), QStringLiteral("Aluvião Aurífero (m³)"));
    QCOMPARE(mensagens(), QStringList{kTela + QStringLiteral(": Unidade do Minério selecionado não corresponde à "
                                                             "da(s) Substância(s) informada(s).")});
    // Unlike a refused substance, a refused ore does not stay chosen: the combo is left empty.
    QCOMPARE(aba->cmbMinerio()->ListIndex(), -1);
    m_programa->mensagens().limpa();
    Maos::escolhe(aba->cmbMinerio(), QStringLiteral("Minério de Ferro Itabirítico (t)"));
    QCOMPARE(mensagens(), QStringList());
    QCOMPARE(aba->cmbMinerio()->Text(), QStringLiteral("Minério de Ferro Itabirítico (t)"));
    // The refusal touches only the ore; the substances survive it, and choosing a fitting ore is
    // enough to go on.
    QCOMPARE(Itens(aba->lstSubstancia()), QStringList{QStringLiteral("FERRO  (t)")});
}

// Enter serves to move through the tab. The checks make sure that passing through a control
// neither answers a question nor turns browsing into changing.
void TstAbaReservas::enterAvanca()
{
    SegundaReserva();
    JanelaRecursos janela;
    AbaReservas* aba = janela.abre(1)->reservas();
    aba->Reservagrid()->moveTo(1);
    // A composite field never has the focus itself while its editor does, so both are asked.
    const auto foco = [](QWidget* w) { return w->hasFocus() || (w->focusProxy() && w->focusProxy()->hasFocus()); };
    // Enter on an answer moves on without choosing it or changing the reserve.
    QRadioButton* nao = aba->opcao("optReavReservaNao");
    // The stored answer to this question is Sim, so if Enter chose the button the answer would
    // change.
    nao->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(nao, Qt::Key_Return);
    QVERIFY(!nao->hasFocus());
    QVERIFY(!nao->isChecked());
    QCOMPARE(aba->OperacaoForm, 0);
    QCOMPARE(Barra(aba), QStringLiteral("1010"));
    // Leaving the list on its first substance goes to the ore's measured mass or volume.
    aba->lstSubstancia()->setFocus(Qt::OtherFocusReason);
    // Copper is the current substance here and the first of the list, the case in which the ore's
    // mass can be edited.
    QTest::keyClick(aba->lstSubstancia(), Qt::Key_Return);
    QVERIFY(foco(aba->massaVolume(0)));
    QCOMPARE(aba->OperacaoForm, 0);
    // On a later substance the field is locked: the focus goes where the user sent it.
    Maos{nullptr}.clica(aba->lstSubstancia(), QStringLiteral("FERRO  (t)"));
    // The masses belong to the ore and not to a substance, so they can be edited only while the
    // first substance is selected.
    QVERIFY(!aba->massaVolume(0)->isEnabled());
    QTest::keyClick(aba->lstSubstancia(), Qt::Key_Return);
    QVERIFY(!aba->lstSubstancia()->hasFocus());
    QVERIFY(!foco(aba->massaVolume(0)));
    // Entering a figure from its start selects what it holds.
    aba->contido(3)->setSelStart(0);
    aba->contido(3)->setFocus(Qt::OtherFocusReason);
    // The selection covers the whole text, so the first digit typed replaces the old figure.
    QCOMPARE(aba->contido(3)->SelLength(), int(aba->contido(3)->Text().size()));

    // Enter in the combos moves on and changes nothing.
    aba->botao(TelaCapitulo::BotaoNovo)->trigger();
    // Mode and change flag are taken after New, since the button itself changes them; from here on
    // only Enter is under test.
    const int modo = aba->OperacaoForm;
    const bool alterado = aba->blnAlteraCampo;
    for (UCComboBox* combo : {aba->cmbMina(), aba->cmbVELM(), aba->cmbMinerio(), aba->cmbSubstancia()}) {
        // The key is sent to the editor inside the combo, where the user's keystrokes arrive.
        QWidget* editor = combo->focusProxy() ? combo->focusProxy() : combo;
        editor->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY2(!foco(combo), qPrintable(combo->objectName()));
    }
    QCOMPARE(aba->OperacaoForm, modo);
    QCOMPARE(aba->blnAlteraCampo, alterado);
}

void TstAbaReservas::esc_data()
{
    // The number is the index of the tab from which Esc is pressed: 0 geology, 1 reserves.
    QTest::addColumn<int>("aba");
    QTest::newRow("on the reserves tab") << 1;
    QTest::newRow("on the geology tab") << 0;
}

// Leaves unsaved input on both tabs before pressing Esc, so that the test can tell which of them
// is undone.
void TstAbaReservas::esc()
{
    // Esc belongs to the screen: from any tab it shows the stored reserve again and leaves the geology input.
    QFETCH(int, aba);
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(1);
    AbaReservas* reservas = tela->reservas();
    // Replaces the stored mass of 100, which puts the reserve in the changing mode.
    Digita(reservas->massaVolume(0), QStringLiteral("250"), reservas->contido(0));
    QCOMPARE(reservas->OperacaoForm, 2);
    AbaGeologia* geologia = tela->geologia();
    tela->SSTab1()->setTab(0);
    QLineEdit* litologia = geologia->UCCmbLitologia();
    litologia->setFocus(Qt::OtherFocusReason);
    // Puts the cursor at the end without selecting, so that the text typed is added to "Xisto" and
    // does not replace it.
    litologia->end(false);
    QTest::keyClicks(litologia, QStringLiteral(" fino"));
    QCOMPARE(geologia->OperacaoForm, 2);
    tela->SSTab1()->setTab(aba);
    // The key goes to another field than the one changed, to show that Esc restores the whole
    // reserve and not just the field that has the focus.
    QWidget* campo = aba == 0 ? static_cast<QWidget*>(litologia) : reservas->massaVolume(3);
    // A proxy may have a proxy of its own; the loop goes down to the widget that really receives
    // the keys.
    while (campo->focusProxy() != nullptr)
        campo = campo->focusProxy();
    campo->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(campo, Qt::Key_Escape);
    QCOMPARE(reservas->massaVolume(0)->Text(), QStringLiteral("100"));
    QCOMPARE(reservas->OperacaoForm, 0);
    QVERIFY(!reservas->blnAlteraCampo);
    QCOMPARE(Barra(reservas), QStringLiteral("1010"));
    // The geology tab keeps its text, its mode and its change flag: Esc drops the changes of the
    // reserve alone.
    QCOMPARE(litologia->text(), QStringLiteral("Xisto fino"));
    QCOMPARE(geologia->OperacaoForm, 2);
    QVERIFY(geologia->blnAlteraCampo);
    QCOMPARE(mensagens(), QStringList());
}

// fecha tells whether the screen may close, and contido is copper's indicated quantity stored
// afterwards: 5 from SegundaReserva, 6 only if the change was saved.
void TstAbaReservas::saida_data()
{
    QTest::addColumn<bool>("nova");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QString>("contido");
    QTest::addColumn<QStringList>("mensagens");
    const QString pergunta = kTela + QStringLiteral(": Salvar alterações?");
    // clang-format off
    QTest::newRow("changed, yes") << false << int(vbYes) << true << QStringLiteral("6")
        << QStringList{pergunta, kReservas + QStringLiteral(": Registro alterado.")};
    QTest::newRow("changed, no") << false << int(vbNo) << true << QStringLiteral("5") << QStringList{pergunta};
    QTest::newRow("changed, cancel") << false << int(vbCancel) << false << QStringLiteral("5")
        << QStringList{pergunta};
    // A Yes does not close the screen by itself: the save is refused for want of masses, and the
    // screen stays open with the new reserve.
    QTest::newRow("new without figures, yes: refused, stays") << true << int(vbYes) << false << QStringLiteral("5")
        << QStringList{pergunta, kTela + QStringLiteral(": É necessário informar Reserva Medida, Indicada ou Inferida.")};
    // clang-format on
}

// Closes the screen with a reserve unsaved and checks the question, its outcome in the tables and
// whether the window really closed.
void TstAbaReservas::saida()
{
    QFETCH(bool, nova);
    QFETCH(int, resposta);
    QFETCH(bool, fecha);
    QFETCH(QString, contido);
    QFETCH(QStringList, mensagens);
    SegundaReserva();
    // Both other ores of the mine have their reserve under T1 already, so a third one is needed
    // for a new reserve to be possible.
    MinerioDaMina(R1, 1, kMagnetitico);
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(1);
    AbaReservas* aba = tela->reservas();
    if (nova) {
        NovaComFerro(tela);
        aba->opcao("OptReavReservaSim")->click();
        aba->opcao("optAltPAENao")->click();
    } else {
        aba->Reservagrid()->moveTo(1);
        // Changes copper's indicated quantity from 5,00 to 6,00, the figure read from the table at
        // the end.
        Digita(aba->contido(1), QStringLiteral("600"), aba->contido(0));
    }
    // Another tab shown: the question is still asked for the reserve.
    tela->SSTab1()->setTab(0);
    // Prepared before closing, because the question is asked and answered within fechaTela.
    m_programa->mensagens().responde({resposta});
    QCOMPARE(janela.fechaTela(), fecha);
    QCOMPARE(this->mensagens(), mensagens);
    // No row of data adds a reserve: the changes touch an existing one and the new one is refused.
    QCOMPARE(Reservas(R1), (QStringList{"1|583", "1|584"}));
    QCOMPARE(Linhas(QStringLiteral("SELECT ContidoReservaIndicada FROM tb_Recurso_Mineral_Substancia WHERE "
                                   "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMinerio = ? AND IdSubstancia = ?"),
                    {R1.declarante, R1.anoBase, kItabiritico, kCobre}),
             QStringList{contido});
    // The tab is read only if the screen stayed open. A new reserve is then still new and a
    // changed one still being changed, so nothing the user did is lost.
    if (!fecha)
        QCOMPARE(aba->OperacaoForm, nova ? 1 : 2);
}

// Supplies the main function with a GUI application and runs the private slots. The moc file is
// included after it because the class with Q_OBJECT is declared in this source and not in a
// header.
QTEST_MAIN(TstAbaReservas)
#include "tst_abareservas.moc"
