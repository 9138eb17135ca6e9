// The plant basic-data screen driven as a user drives it: a report without owners, a third party's owner found
// again from another report with two plants, methods and a coordinate, the declarant as owner of its own plants,
// each refusal of the save check with its message, deleting a plant with dependants (dialog cancelled and
// confirmed) and an owner, leaving the screen or a tab with changes, a stored recovery kept with its decimals,
// the owner id's digits kept while a popup, another window or the menu bar passes over it, the chapter tree after
// each save and delete, and the layout of both tabs. Messages word for word.
#include "AjudaTela.h"
#include "BaseUsinas.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/AbasTela.h"
#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "controls/UCCoordenadas.h"
#include "controls/ValorMonetario.h"
#include "core/frmMsgExclusao.h"
#include "plant/cadastro/frmUsinaDadosBasicos.h"
#include "platform/Mensagens.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// Message texts that several tests expect. They are compared whole and in order with what the
// program showed, so a change of wording in the screen has to be made here too.
const QString kMsg109 = QStringLiteral("Campo obrigatório não informado.");
const QString kIncluido = QStringLiteral("Registro incluído.");
// Expected right after kIncluido when a new owner is stored by Save, since that owner has no plant
// yet.
const QString kAvisoUsinas =
    QStringLiteral("Após cadastrar o Proprietário, é necessário informar os dados da(s) Usina(s).");
// Written with its punctuation because the seeded rows, the lists read back and the text of the
// owner's deletion dialog are compared in that form.
const QString kOutroDono = QStringLiteral("44.444.444/0001-44");

// The user's hands on this screen. It adds to Teclado the gestures that need to know the screen's
// own controls, so that the tests read as a sequence of actions. Its methods are const because
// they change widgets and not the struct itself.
struct MaosUsina : Teclado {
    // The cast is unchecked: it holds because abre() puts a frmUsinaDadosBasicos in tela, and a
    // MaosUsina made in another way must do the same.
    frmUsinaDadosBasicos* usina() const { return static_cast<frmUsinaDadosBasicos*>(tela); }
    AbasTela* abas() const { return usina()->SSTabCadUsinas(); }
    // The name belongs to a ValorMonetario, a compound control, so the focus and the keys go to
    // the line edit inside it.
    void digitaNumero(const QString& nome, const QString& texto) const
    {
        QLineEdit* caixa = campo<ValorMonetario>(nome)->txtValorMonetario();
        caixa->setFocus(Qt::MouseFocusReason);
        teclas(caixa, texto);
    }
    // Types the owner id and leaves the field.
    void digitaId(const QString& digitos) const
    {
        auto* id = campo<QLineEdit>(QStringLiteral("mskCNPJ"));
        id->setFocus(Qt::MouseFocusReason);
        teclas(id, digitos);
        // Moving the focus away is what sets off the check of the id. An answer to a question
        // raised by that check must therefore be queued before this method is called, and a
        // condition must be chosen first, since a disabled field takes no focus.
        campo(QStringLiteral("txtRazaoSocial"))->setFocus(Qt::TabFocusReason);
    }
    // Chooses South and puts both masked texts in whole, with setTexto instead of key by key. The
    // texts carry their marks, as in 19°00'00''0, and the focus stays on the latitude, so the
    // control has not been left when the method returns.
    void ponto(const QString& latitude, const QString& longitude) const
    {
        auto* c = campo<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
        c->optSul()->click();
        c->mskLatitude()->setFocus(Qt::MouseFocusReason);
        c->mskLatitude()->setTexto(latitude);
        c->mskLongitude()->setTexto(longitude);
    }
    // Clicks a row of the plant list.
    void clicaUsina(int linha) const
    {
        QTableView* visao = usina()->DataGridUsinaCompl()->visao();
        // logicalIndex(0) turns the first column as displayed into the model's column, so the
        // click hits the leftmost cell even if the columns were reordered. The rectangle is in
        // viewport coordinates, which is why the click goes to the viewport.
        const QRect r = visao->visualRect(visao->model()->index(linha, visao->horizontalHeader()->logicalIndex(0)));
        QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Picks a method by the beginning of its name and moves it to LstMetodos with the down button.
    // Picking one that is listed already leaves the list as it was, as
    // terceiroDeOutroRelatorioComDuasUsinas shows with "Moagem".
    void metodo(const QString& inicio) const
    {
        escolhe(QStringLiteral("cmbMetodos"), inicio);
        clica(QStringLiteral("cmbMetodosDown"));
    }
    // The plant tab's fields that every condition asks for.
    void planta(const QString& nome) const
    {
        digita(QStringLiteral("txtUsina"), nome);
        escolhe(QStringLiteral("cmbUF"), QStringLiteral("MG"));
        escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Itabira"));
        escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
        digita(QStringLiteral("txtEndereco"), QStringLiteral("km 5"));
    }
};

// Gives one line for each plant of report R1, in the form owner|name|condition|method ids|number
// of coordinates, such as "...|USINA UM|R|4,40|1". The order by IdUsina keeps the lines in a fixed
// order, so tests compare the whole list, or take it before and after an action to prove that
// nothing was stored.
QStringList Plantas()
{
    // Both the declarant and the base year are needed in the filter, because rows of another
    // report live in the same tables.
    return Linhas(QStringLiteral("SELECT ProprietarioCPF_CNPJ, DescUsina, PropriedadeUsina, (SELECT group_concat("
                                 "IdMetodoBeneficiamento) FROM tb_Usina_Metodo_Beneficiamento m WHERE m.IdUsina = "
                                 "u.IdUsina), (SELECT count(*) FROM tb_Coordenada_Geografica_Usina c WHERE c.IdUsina = "
                                 "u.IdUsina) FROM tb_Usina u WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? ORDER BY "
                                 "IdUsina"),
                  {R1.declarante, R1.anoBase});
}

} // namespace

// Each test starts with a fresh program, base data and window, seeds its own owners and plants,
// and then opens the screen, which shows them at once. Answers to questions are queued before the
// action that raises them, and the messages shown pile up until limpa(), so an expected list
// covers everything since then. OperacaoForm tells the state: 0 a stored record shown, 1 a new
// one, 2 a changed one.
class TstTelaUsinas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // init() and cleanup() are run by QTest around each test and around each row of a data table,
    // so no row sees what an earlier one stored.
    void init();
    void cleanup();
    void relatorioSemProprietarios();
    void terceiroDeOutroRelatorioComDuasUsinas();
    void usinaPropria();
    void usinaPropriaDesfeita();
    void terceiroEscolhidoNaUsinaPropria();
    void recusas_data();
    void recusas();
    void exclusaoDeUsinaComDependentes();
    void exclusaoDeProprietario();
    void exclusaoDeProprietarioComUsinas();
    void saidaComAlteracoes();
    void trocaDeAbaComAlteracoes_data();
    void trocaDeAbaComAlteracoes();
    void proprietarioSemUsinaAlterado();
    void salvarSemAlteracaoFicaNaUsina();
    void salvarSemAlteracaoLevaONome();
    void novoProprietarioFechaAsAbas();
    void desfazerReabreAbaDaUsina();
    void idCadastradoSalvoSemSairDoCampo();
    void idRecusadoEsquecidoAoDesfazer();
    void recuperacaoComDecimais();
    void unidadeDeVolumeMantida();
    void limiteCem_data();
    void limiteCem();
    void digitacao_data();
    void digitacao();
    void saidaDosCampos_data();
    void saidaDosCampos();
    void enterNoNome();
    void formatoDoIdEDelete();
    void idNaPassagem_data();
    void idNaPassagem();
    void idJaCadastradoETelefones();
    void declaranteSemUsinaAoSair();
    void propagacaoDoProprietario();
    void novoProprietarioPropagado();
    void idSalvoSemSairDoCampo();
    void coordenadaIncompleta();
    void layout();

private:
    // Texts of the messages shown so far, oldest first. Tests with a local variable of the same
    // name must call it through this.
    QStringList mensagens() const { return Textos(m_programa->mensagens()); }
    MaosUsina abre();

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
    // The context object given to AoMostrarModal. It is remade for each test and goes first in
    // cleanup().
    std::unique_ptr<QObject> m_contexto;
};

void TstTelaUsinas::init()
{
    // The program comes first because BaseUsinas() fills the data it works on, and the window
    // comes after the data.
    m_programa = std::make_unique<ProgramaTeste>();
    BaseUsinas();
    m_janela = std::make_unique<JanelaTeste>();
    m_contexto = std::make_unique<QObject>();
}

void TstTelaUsinas::cleanup()
{
    // Released in the reverse order of init(). Left to the assignments of the next init(), the new
    // program would be built while the old one still existed, because make_unique runs before the
    // old pointer is released.
    m_contexto.reset();
    m_janela.reset();
    m_programa.reset();
}

// The screen is opened for R1 in every test here; R2 serves as the other report from which an
// owner can be taken over.
MaosUsina TstTelaUsinas::abre()
{
    MaosUsina m;
    m.tela = m_janela->abre<frmUsinaDadosBasicos>(R1);
    return m;
}

void TstTelaUsinas::relatorioSemProprietarios()
{
    const MaosUsina m = abre();
    QCOMPARE(m.abas()->tab(), 0);
    // The four digits are the state of the tool bar's buttons. In these tests 0100 goes with a new
    // record that has no stored one to go back to, 1010 with a stored record shown, and 0101 with
    // a change or a new record that Undo can drop.
    QCOMPARE(Botoes(m.tela), QStringLiteral("0100"));
    QCOMPARE(m.usina()->OperacaoForm, 1);
    QVERIFY(!m.abas()->abaHabilitada(1));
    // The owner's fields wait for the condition.
    QVERIFY(!m.campo(QStringLiteral("mskCNPJ"))->isEnabled());
    QVERIFY(!m.campo(QStringLiteral("txtEnderecoUsina"))->isEnabled());
    QCOMPARE(mensagens(), QStringList());
    // The main substances are the titles' but the mineral waters (substances 4 and 5).
    const UCComboBox* substancias = m.campo<UCComboBox>(QStringLiteral("cmbSubstancia"));
    // The count matters as much as the text below: it is what would catch a mineral water that
    // slipped into the list beside FERRO.
    QCOMPARE(substancias->ListCount(), 1);
    QVERIFY(substancias->list(0).startsWith(QStringLiteral("FERRO")));
    // "Outros" stands last, with code 40.
    const UCComboBox* metodos = m.campo<UCComboBox>(QStringLiteral("cmbMetodos"));
    QCOMPARE(metodos->list(metodos->ListCount() - 1), QStringLiteral("Outros"));
    // "Moagem" and "Outros" are stored by these codes, so this 40 is the one that appears later in
    // the "4,40" of a stored plant.
    QCOMPARE(metodos->ItemData(metodos->ListCount() - 1), qint64(40));
}

void TstTelaUsinas::terceiroDeOutroRelatorioComDuasUsinas()
{
    // The third party is a plant owner of another report: its data are taken over.
    Proprietario(R2, kCnpjTerceiro, QStringLiteral("TERCEIRA LTDA"));
    const MaosUsina m = abre();
    // Two conditions begin with "Usina de Terceiros", so the text goes on to "mas" to pick the
    // second. Its plants are stored with the letter R, as the list at the end of this test shows.
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros, mas"));
    QVERIFY(m.campo(QStringLiteral("mskCNPJ"))->isEnabled());
    // Queued before the id is typed, because the question comes up while digitaId() is still
    // moving the focus away.
    m_programa->mensagens().responde({vbYes});
    m.digitaId(QStringLiteral("33000000000140"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Já existem dados cadastrados para este CPF/CNPJ na base de dados "
                                                     "deste aplicativo. Deseja recuperá-los?")});
    // Typed as bare digits, the id now stands in its punctuated form, which is also the form the
    // plants are stored under.
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("mskCNPJ"))->text(), kCnpjTerceiro);
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtRazaoSocial"))->text(), QStringLiteral("TERCEIRA LTDA"));
    QCOMPARE(m.campo<UCComboBox>(QStringLiteral("cmbMunicipioUsina"))->Text(), QStringLiteral("Mariana"));
    m_programa->mensagens().limpa();

    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), (QStringList{kIncluido, kAvisoUsinas}));
    // The filter by base year keeps out the row of R2, which has the same owner in the same table;
    // what is checked is the copy made for R1.
    QCOMPARE(Linhas(QStringLiteral("SELECT Nome, CEP, TelefoneFixo1 FROM tb_Proprietario_Usina WHERE AnoBaseZev = ?"),
                    {R1.anoBase}),
             QStringList{QStringLiteral("TERCEIRA LTDA|35420-000|(31) 3333-0000")});
    // The plant tab opens on a new plant of the owner.
    QCOMPARE(m.abas()->tab(), 1);
    QCOMPARE(m.usina()->OperacaoForm, 1);
    QCOMPARE(Botoes(m.tela), QStringLiteral("0100"));
    QVERIFY(m_janela->selecionados.contains(QStringLiteral("C1.3.1.1.2")));
    // Taken as a baseline, since saving the owner has already refreshed the tree. From here each
    // plant stored must add exactly one refresh, hence arvore + 1 and arvore + 2 below.
    const int arvore = m_janela->atualizacoesArvore;
    QVERIFY(arvore >= 1);

    m_programa->mensagens().limpa();
    m.planta(QStringLiteral("usina um"));
    m.metodo(QStringLiteral("Moagem"));
    m.metodo(QStringLiteral("Outros"));
    // "Moagem" a second time: the list must keep two lines, and the stored plant one row for each
    // method.
    m.metodo(QStringLiteral("Moagem"));
    QCOMPARE(Itens(m.campo<QListWidget>(QStringLiteral("LstMetodos"))),
             (QStringList{QStringLiteral("Moagem"), QStringLiteral("Outros")}));
    // This point is the 1 at the end of the first plant's line in Plantas(); the second plant gets
    // none and ends in 0.
    m.ponto(QStringLiteral("19°00'00''0"), QStringLiteral("43°00'00''0"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kIncluido});
    QCOMPARE(m.usina()->OperacaoForm, 0);
    QCOMPARE(Botoes(m.tela), QStringLiteral("1010"));
    QCOMPARE(m_janela->atualizacoesArvore, arvore + 1);

    // New on the plant tab keeps the owner, so the second plant goes to the same one without its
    // id being typed again.
    m.botao(TelaCapitulo::BotaoNovo);
    m.planta(QStringLiteral("usina dois"));
    m.metodo(QStringLiteral("Britagem prim"));
    m.botao(TelaCapitulo::BotaoSalvar);
    // Method ids 4 and 40 for the first plant, 1 for the second. The names were typed in small
    // letters and are stored in capitals.
    QCOMPARE(Plantas(), (QStringList{kCnpjTerceiro + QStringLiteral("|USINA UM|R|4,40|1"),
                                     kCnpjTerceiro + QStringLiteral("|USINA DOIS|R|1|0")}));
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtUsina"))->text(), QStringLiteral("USINA DOIS"));
    QCOMPARE(m_janela->atualizacoesArvore, arvore + 2);
}

// Choosing the declarant's own condition is an action in itself: the owner row is stored without
// Save, from the declarant's data, and the screen moves to the plant tab. The test follows that
// path to the first stored plant and out of the screen.
void TstTelaUsinas::usinaPropria()
{
    const MaosUsina m = abre();
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina Própria"));
    // The declarant is the owner at once, its fields locked, and its first plant is typed.
    QCOMPARE(Linhas(QStringLiteral("SELECT ProprietarioCPF_CNPJ, Nome, Endereco FROM tb_Proprietario_Usina WHERE "
                                   "AnoBaseZev = ?"),
                    {R1.anoBase}),
             QStringList{R1.declarante + QStringLiteral("|MINERADORA ALFA|RUA DA SEDE, 10")});
    // The id is filled in by the screen and locked, for it has to remain the declarant's.
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("mskCNPJ"))->text(), R1.declarante);
    QVERIFY(!m.campo(QStringLiteral("mskCNPJ"))->isEnabled());
    QCOMPARE(m.abas()->tab(), 1);
    QCOMPARE(m.usina()->OperacaoForm, 1);
    QVERIFY(TemFoco(m.campo(QStringLiteral("txtUsina"))));

    m.planta(QStringLiteral("propria"));
    m.metodo(QStringLiteral("Moagem"));
    m.botao(TelaCapitulo::BotaoSalvar);
    // One message for the whole test so far: the owner was stored silently when the condition was
    // chosen, and this one belongs to the plant.
    QCOMPARE(mensagens(), QStringList{kIncluido});
    QCOMPARE(Plantas(), QStringList{R1.declarante + QStringLiteral("|PROPRIA|P|4|0")});
    // Leaving now warns of nothing: the declarant has its plant.
    m_programa->mensagens().limpa();
    // No answer is queued, since no question is expected. With a plant stored and nothing changed,
    // neither the leave question nor the warning of declaranteSemUsinaAoSair may appear.
    QVERIFY(m_janela->fechaTela());
    QVERIFY(mensagens().isEmpty());
}

// The counterpart of usinaPropria: the owner row stored by the choice of condition must go away
// again when the user changes his mind before typing a plant, or the report would keep an owner
// nobody asked for.
void TstTelaUsinas::usinaPropriaDesfeita()
{
    const MaosUsina m = abre();
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina Própria"));
    QCOMPARE(m.abas()->tab(), 1);
    // Another condition before any plant: the declarant's owner row goes again, and a third party is typed.
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Proprietario_Usina WHERE AnoBaseZev = ?"), {R1.anoBase}),
             QStringList{QStringLiteral("0")});
    QCOMPARE(m.abas()->tab(), 0);
    QCOMPARE(m.campo<QComboBox>(QStringLiteral("cmbCondicaoPropriedade"))->currentText(),
             QStringLiteral("Usina de Terceiros"));
    QVERIFY(m.campo(QStringLiteral("mskCNPJ"))->isEnabled());
    // The declarant's id must leave the field together with the row, since the field is open again
    // and now waits for a third party's id.
    QVERIFY(m.campo<QLineEdit>(QStringLiteral("mskCNPJ"))->text().isEmpty());
    // Its id typed again is refused.
    m.digitaId(QStringLiteral("11111111000191"));
    // value(0) gives an empty text when no message was shown, so a missing refusal fails the
    // comparison instead of stopping the run on a bad index.
    QCOMPARE(mensagens().value(0), QStringLiteral("O CPF/CNPJ não pode ser o mesmo do minerador declarante."));
    QVERIFY(m.campo<QLineEdit>(QStringLiteral("mskCNPJ"))->text().isEmpty());
}

// Differs from usinaPropriaDesfeita in that a plant is stored first, so the change of condition
// cannot be taken as undoing the declarant's choice. It begins another owner, in state 1.
void TstTelaUsinas::terceiroEscolhidoNaUsinaPropria()
{
    // On the plant tab of the declarant's own plant a third party's condition starts a new owner on the owner tab,
    // whose id, name and address are typed.
    const MaosUsina m = abre();
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina Própria"));
    m.planta(QStringLiteral("propria"));
    m.metodo(QStringLiteral("Moagem"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m.abas()->tab(), 1);
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
    QCOMPARE(m.abas()->tab(), 0);
    QCOMPARE(m.usina()->OperacaoForm, 1);
    QVERIFY(m.abas()->abaHabilitada(0));
    // The new owner has no stored row yet, so there is nothing a plant could be attached to.
    QVERIFY(!m.abas()->abaHabilitada(1));
    QVERIFY(m.campo(QStringLiteral("mskCNPJ"))->isEnabled());
    QVERIFY(m.campo(QStringLiteral("txtEnderecoUsina"))->isEnabled());
}

// Each row names a way to spoil a valid plant or owner (caso), which recusas() turns into an edit,
// together with the message expected and the field it concerns.
void TstTelaUsinas::recusas_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("campo");
    QTest::newRow("plant without name") << QStringLiteral("nome") << kMsg109 << QStringLiteral("txtUsina");
    // Plant names are compared across owners: the plant being edited belongs to kCnpjTerceiro and
    // "USINA BETA" to kOutroDono, and the name is refused all the same.
    QTest::newRow("name of another owner's plant")
        << QStringLiteral("repetido") << QStringLiteral("Existe Usina cadastrada com o mesmo nome, favor renomear.")
        << QStringLiteral("txtUsina");
    QTest::newRow("name typed with quotes, taken")
        << QStringLiteral("aspas") << QStringLiteral("Existe Usina cadastrada com o mesmo nome, favor renomear.")
        << QStringLiteral("txtUsina");
    // The plant shown is seeded with the letter R, the condition under which at least one method
    // is required.
    QTest::newRow("no method under the declarant's responsibility")
        << QStringLiteral("metodo") << kMsg109 << QStringLiteral("LstMetodos");
    // The capacity 1000 is typed and the unit left empty; the refusal points at the unit, not at
    // the figure.
    QTest::newRow("capacity without unit") << QStringLiteral("unidade") << kMsg109 << QStringLiteral("cmbUnidade");
    QTest::newRow("invalid owner id") << QStringLiteral("id") << QStringLiteral("CPF/CNPJ Inválido!")
                                      << QStringLiteral("mskCNPJ");
}

// Two owners with a plant each are stored, one edit is made according to caso, and Save must
// answer with a single message, leave the stored plants as they were and keep the screen in the
// changed state.
void TstTelaUsinas::recusas()
{
    QFETCH(QString, caso);
    QFETCH(QString, mensagem);
    QFETCH(QString, campo);
    Proprietario(R1, kOutroDono, QStringLiteral("BENEFICIADORA BETA"));
    Usina(R1, kOutroDono, QStringLiteral("USINA BETA"), QStringLiteral("T"));
    // Stored second but shown first, because owners are listed by name and ALFA comes before
    // BENEFICIADORA. The edits below therefore fall on "USINA ALFA".
    Proprietario(R1, kCnpjTerceiro, QStringLiteral("ALFA TERCEIRA"));
    Usina(R1, kCnpjTerceiro, QStringLiteral("USINA ALFA"), QStringLiteral("R"));
    const MaosUsina m = abre();
    const QStringList antes = Plantas();
    // This case is about a new owner and not a plant, so it is played out here and returns before
    // the plant tab is chosen.
    if (caso == QLatin1String("id")) {
        m.botao(TelaCapitulo::BotaoNovo);
        m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
        // One off in the last digit from the valid id used elsewhere, 33000000000140, so its check
        // digits do not match.
        m.digitaId(QStringLiteral("33000000000141"));
        QCOMPARE(mensagens(), QStringList{mensagem});
        QVERIFY(TemFoco(m.campo(campo)));
        // Save of that owner stores nothing and says nothing more.
        m.botao(TelaCapitulo::BotaoSalvar);
        QCOMPARE(mensagens(), QStringList{mensagem});
        return;
    }
    m.abas()->setTab(1);
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtUsina"))->text(), QStringLiteral("USINA ALFA"));
    if (caso == QLatin1String("nome"))
        m.digita(QStringLiteral("txtUsina"), QString());
    else if (caso == QLatin1String("aspas")) {
        // A double quote never enters the name, a second apostrophe neither; the rest is a name taken.
        m.digita(QStringLiteral("txtUsina"), QStringLiteral("usina \"d'o'este"));
        // The quote and the second apostrophe are gone and the first apostrophe stays: usina
        // "d'o'este has become USINA D'OESTE. That name is free, so the next line types the taken
        // one.
        QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtUsina"))->text(), QStringLiteral("USINA D'OESTE"));
        m.digita(QStringLiteral("txtUsina"), QStringLiteral("usina beta"));
    } else if (caso == QLatin1String("repetido"))
        m.digita(QStringLiteral("txtUsina"), QStringLiteral("usina beta"));
    else if (caso == QLatin1String("metodo"))
        m.clica(QStringLiteral("cmbMetodosUp")), m.campo<QListWidget>(QStringLiteral("LstMetodos"))->setCurrentRow(0),
            m.clica(QStringLiteral("cmbMetodosUp"));
    else
        m.digitaNumero(QStringLiteral("txtCapacidadeTotal"), QStringLiteral("1000"));
    // The one Save shared by all the plant cases. Each branch above has left a single thing wrong,
    // so that a single message is expected.
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{mensagem});
    QCOMPARE(Plantas(), antes);
    // Still changed: a refused Save keeps the edit on the screen to be corrected, and does not go
    // back to the stored plant.
    QCOMPARE(m.usina()->OperacaoForm, 2);
}

// Deleting a plant that other chapters refer to takes two confirmations: the usual question and
// then a dialog of its own. The test refuses the second one first and accepts it afterwards, on
// the same plant.
void TstTelaUsinas::exclusaoDeUsinaComDependentes()
{
    Proprietario(R1, kOutroDono, QStringLiteral("BENEFICIADORA BETA"));
    Usina(R1, kOutroDono, QStringLiteral("USINA UM"), QStringLiteral("T"));
    const qint64 id = Usina(R1, kOutroDono, QStringLiteral("USINA DOIS"), QStringLiteral("T"));
    // One labour row tied to the plant is enough to make the second dialog appear.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Usina_Mao_Obra"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kOutroDono},
                                                                   {QStringLiteral("IdUsina"), id},
                                                                   {QStringLiteral("IdMaoObra"), 1}});
    const MaosUsina m = abre();
    m.abas()->setTab(1);
    // Row 1 is the second plant stored, so the deletion falls on a plant other than the one shown
    // on opening.
    m.clicaUsina(1);
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtUsina"))->text(), QStringLiteral("USINA DOIS"));
    const int arvore = m_janela->atualizacoesArvore;
    // The refused pass has to come first, because the confirmed one removes the plant that both
    // need.
    for (const bool confirma : {false, true}) {
        m_programa->mensagens().limpa();
        // Answers the question "Deseja excluir?" alone. The dialog that follows is a window, not a
        // message, and is handled by the function given below.
        m_programa->mensagens().responde({vbYes});
        QString texto;
        // Arranged before the click on Delete, since a modal dialog holds that click until it
        // closes. The function runs while the dialog is open and writes to texto, which outlives
        // it.
        AoMostrarModal(
            m_contexto.get(),
            [confirma, &texto](QWidget* janela) {
                auto* dialogo = qobject_cast<frmMsgExclusao*>(janela);
                texto = dialogo->lblConfirmaExclusao()->text();
                if (confirma)
                    QTest::mouseClick(dialogo->cmdConfirmarExclusao(), Qt::LeftButton);
                else
                    dialogo->reject();
            },
            true);
        m.botao(TelaCapitulo::BotaoExcluir);
        // Read after the click has returned, in both passes: the dialog must name the plant
        // selected, even when it is then cancelled.
        QCOMPARE(texto, QStringLiteral("Deseja prosseguir a exclusão da Usina: USINA DOIS e das demais informações a "
                                       "ele associadas?"));
        if (!confirma) {
            QCOMPARE(mensagens(), QStringList{QStringLiteral("Deseja excluir?")});
            // Both plants are still there after the cancelled dialog, although the first question
            // was answered Yes.
            QCOMPARE(Plantas().size(), 2);
        }
    }
    // The messages of the second pass alone, as the list was emptied at its start.
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    // The plants made by the Usina helper carry method 1 and no coordinate, which gives the "1|0"
    // at the end.
    QCOMPARE(Plantas(), QStringList{kOutroDono + QStringLiteral("|USINA UM|T|1|0")});
    // The labour row goes with its plant; left behind, it would refer to a plant that no longer
    // exists.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Usina_Mao_Obra")), QStringList{QStringLiteral("0")});
    // One refresh for two passes: the cancelled deletion must not touch the tree.
    QCOMPARE(m_janela->atualizacoesArvore, arvore + 1);
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtUsina"))->text(), QStringLiteral("USINA UM"));
}

// The plain case, with one question and no further dialog. After the last owner goes, the screen
// is back to how it opens on a report without owners.
void TstTelaUsinas::exclusaoDeProprietario()
{
    Proprietario(R1, kOutroDono, QStringLiteral("BENEFICIADORA BETA"));
    const MaosUsina m = abre();
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtRazaoSocial"))->text(), QStringLiteral("BENEFICIADORA BETA"));
    m_programa->mensagens().responde({vbYes});
    m.botao(TelaCapitulo::BotaoExcluir);
    // No plant: no deletion dialog.
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Proprietario_Usina")), QStringList{QStringLiteral("0")});
    QCOMPARE(Botoes(m.tela), QStringLiteral("0100"));
    QVERIFY(!m.abas()->abaHabilitada(1));
    // The window is new in each test, so this counts everything since the start: opening the
    // screen refreshes nothing and the deletion refreshes once.
    QCOMPARE(m_janela->atualizacoesArvore, 1);
}

// Goes through the two things that stand between an owner and its deletion: an ore transfer to one
// of its plants, which forbids it, and the plants themselves, which need a second confirmation.
void TstTelaUsinas::exclusaoDeProprietarioComUsinas()
{
    Proprietario(R1, kOutroDono, QStringLiteral("BENEFICIADORA BETA"));
    const qint64 id = Usina(R1, kOutroDono, QStringLiteral("USINA UM"), QStringLiteral("T"));
    Usina(R1, kOutroDono, QStringLiteral("USINA DOIS"), QStringLiteral("T"));
    // The transfer points at the first of the two plants; one such row is enough to keep the owner
    // and both plants.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Minerio_Transferencia_Usina"),
                             {{QStringLiteral("VELM"), Velm(1)},
                              {QStringLiteral("AnoVELM"), QStringLiteral("2001")},
                              {QStringLiteral("IdMina"), 7},
                              {QStringLiteral("IdMunicipio"), kItabira},
                              {QStringLiteral("IdMinerio"), 601},
                              {QStringLiteral("ProprietarioCPF_CNPJ"), kOutroDono},
                              {QStringLiteral("IdUsina"), id}});
    const MaosUsina m = abre();
    // A transfer to one of its plants keeps the owner.
    m_programa->mensagens().responde({vbYes});
    m.botao(TelaCapitulo::BotaoExcluir);
    // The refusal comes after the Yes and in place of the deletion dialog, for which no handler
    // has been set up at this point. The carriage returns are part of the text compared.
    QCOMPARE(mensagens(),
             (QStringList{QStringLiteral("Deseja excluir?"),
                          QStringLiteral("Primeiramente deverá(ão) ser excluída(s) a(s) seguinte(s) movimentação(ões) "
                                         "vinculada(s) a esta usina: \rMina: , VELM: 000.001/2001, Município: "
                                         "Itabira, Minério: Cassiterita Aluvionar\rApós este procedimento, a usina "
                                         "poderá ser excluída.")}));
    // Nothing goes partially: the plant without a transfer is kept as well.
    QCOMPARE(Plantas().size(), 2);
    // Without it, the deletion dialog of an owner, confirmed, takes the owner with its plants.
    Sql(QStringLiteral("DELETE FROM tb_Minerio_Transferencia_Usina"));
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    QString texto;
    // From here the dialog is expected, so its handler is set before the click on Delete, as for a
    // plant.
    AoMostrarModal(
        m_contexto.get(),
        [&texto](QWidget* janela) {
            auto* dialogo = qobject_cast<frmMsgExclusao*>(janela);
            texto = dialogo->lblConfirmaExclusao()->text();
            QTest::mouseClick(dialogo->cmdConfirmarExclusao(), Qt::LeftButton);
        },
        true);
    m.botao(TelaCapitulo::BotaoExcluir);
    // An owner is named in this dialog by its id, where a plant is named by its name.
    QCOMPARE(texto, QStringLiteral("Deseja prosseguir a exclusão do Proprietário de Usina: 44.444.444/0001-44 e das "
                                   "demais informações a ele associadas?"));
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    // The list and the table below are both empty: the owner and its two plants leave together.
    QVERIFY(Plantas().isEmpty());
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Proprietario_Usina")), QStringList{QStringLiteral("0")});
}

// Tries the three answers to the leave question on one open screen, in an order that keeps it open
// until the last: Cancel, then Yes with a name that cannot be stored, then No.
void TstTelaUsinas::saidaComAlteracoes()
{
    Proprietario(R1, kOutroDono, QStringLiteral("BENEFICIADORA BETA"));
    Usina(R1, kOutroDono, QStringLiteral("USINA UM"), QStringLiteral("T"));
    const MaosUsina m = abre();
    m.abas()->setTab(1);
    m.digita(QStringLiteral("txtUsina"), QStringLiteral("outro nome"));
    QCOMPARE(m.usina()->OperacaoForm, 2);
    m_programa->mensagens().responde({vbCancel});
    // fechaTela() tells whether the screen really closed; false means that it stayed open with the
    // edit.
    QVERIFY(!m_janela->fechaTela());
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Salvar alterações?")});
    // Yes with a refused check keeps the screen on the refused field.
    m.digita(QStringLiteral("txtUsina"), QString());
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    QVERIFY(!m_janela->fechaTela());
    // The question first and the refusal second: Yes runs the same checks as Save, and their
    // failure stops the closing.
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("Salvar alterações?"), kMsg109}));
    m_programa->mensagens().responde({vbNo});
    QVERIFY(m_janela->fechaTela());
    // Neither the other name nor the empty one reached the table.
    QCOMPARE(Plantas(), QStringList{kOutroDono + QStringLiteral("|USINA UM|T|1|0")});
}

// Each tab is paired with each answer. The column gravado packs two things into one text, the
// query that reads the stored value and, after the first bar, the value it must give.
void TstTelaUsinas::trocaDeAbaComAlteracoes_data()
{
    QTest::addColumn<int>("aba");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("gravado");
    // coalesce turns a district never filled in into an empty text, which is what stands after the
    // bar when nothing is stored.
    const QString bairro = QStringLiteral("SELECT coalesce(Bairro, '') FROM tb_Proprietario_Usina|");
    const QString usina = QStringLiteral("SELECT DescUsina FROM tb_Usina|");
    QTest::newRow("owner, Cancel") << 0 << int(vbCancel) << bairro;
    QTest::newRow("owner, No") << 0 << int(vbNo) << bairro;
    QTest::newRow("owner, Yes") << 0 << int(vbYes) << bairro + QStringLiteral("CENTRO");
    QTest::newRow("plant, Cancel") << 1 << int(vbCancel) << usina + QStringLiteral("USINA UM");
    QTest::newRow("plant, No") << 1 << int(vbNo) << usina + QStringLiteral("USINA UM");
    QTest::newRow("plant, Yes") << 1 << int(vbYes) << usina + QStringLiteral("OUTRO NOME");
}

void TstTelaUsinas::trocaDeAbaComAlteracoes()
{
    // Changes typed on one tab are never lost unasked by choosing the other tab: the leave question comes first.
    // Cancel stays on the tab with the changes as typed, No drops them, Yes stores them; the other two go on to
    // the tab chosen.
    QFETCH(int, aba);
    QFETCH(int, resposta);
    QFETCH(QString, gravado);
    Proprietario(R1, kOutroDono, QStringLiteral("BENEFICIADORA BETA"));
    Usina(R1, kOutroDono, QStringLiteral("USINA UM"), QStringLiteral("T"));
    const MaosUsina m = abre();
    m.abas()->setTab(aba);
    const QString campo = aba == 0 ? QStringLiteral("txtBairroUsina") : QStringLiteral("txtUsina");
    const QString texto = aba == 0 ? QStringLiteral("CENTRO") : QStringLiteral("OUTRO NOME");
    // Typed in small letters on purpose: the field raises them, and texto is what it must show.
    m.digita(campo, texto.toLower());
    QCOMPARE(m.usina()->OperacaoForm, 2);
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({resposta});
    m.abas()->setTab(1 - aba);
    // Only the first message is compared, because after Yes the save adds its own.
    QCOMPARE(mensagens().value(0), QStringLiteral("Salvar alterações?"));
    // For "SELECT DescUsina FROM tb_Usina|OUTRO NOME" this takes the part before the bar, and the
    // next line takes the part after it as the expected row.
    const QString consulta = gravado.section(u'|', 0, 0);
    QCOMPARE(Linhas(consulta), QStringList{gravado.section(u'|', 1)});
    if (resposta == vbCancel) {
        QCOMPARE(m.abas()->tab(), aba);
        QCOMPARE(m.campo<QLineEdit>(campo)->text(), texto);
        QCOMPARE(m.usina()->OperacaoForm, 2);
        // With a stored record behind the edit, the bar is in the state that lets the user both
        // store it and drop it.
        QCOMPARE(Botoes(m.tela), QStringLiteral("0101"));
        return;
    }
    QCOMPARE(m.abas()->tab(), 1 - aba);
    QCOMPARE(m.usina()->OperacaoForm, 0);
    QCOMPARE(Botoes(m.tela), QStringLiteral("1010"));
    // Back on the tab left: the record as stored.
    m.abas()->setTab(aba);
    // After No this proves that the edit was dropped from the screen too, and after Yes that the
    // stored text is what is shown.
    QCOMPARE(m.campo<QLineEdit>(campo)->text(), gravado.section(u'|', 1));
}

void TstTelaUsinas::proprietarioSemUsinaAlterado()
{
    // An owner without plants shows no condition: one is chosen again and the changed address is stored.
    Proprietario(R1, kOutroDono, QStringLiteral("BENEFICIADORA BETA"));
    const MaosUsina m = abre();
    // The condition is a column of the plant's row, so an owner with no plant has none to show,
    // and the list stands at no choice.
    QCOMPARE(m.campo<QComboBox>(QStringLiteral("cmbCondicaoPropriedade"))->currentIndex(), -1);
    m.digita(QStringLiteral("txtBairroUsina"), QStringLiteral("centro"));
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
    // Still a change and not a new owner, even though a condition was chosen: Save must update the
    // row that exists.
    QCOMPARE(m.usina()->OperacaoForm, 2);
    // The condition chosen closes the plant tab until the owner is saved; the stored id stays locked.
    QVERIFY(!m.abas()->abaHabilitada(1));
    QVERIFY(!m.campo(QStringLiteral("mskCNPJ"))->isEnabled());
    QVERIFY(m.campo(QStringLiteral("txtRazaoSocial"))->isEnabled());
    m.botao(TelaCapitulo::BotaoSalvar);
    // One message and no reminder to add plants: kAvisoUsinas is expected after a new owner, not
    // after a changed one.
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(Linhas(QStringLiteral("SELECT Bairro FROM tb_Proprietario_Usina")), QStringList{QStringLiteral("CENTRO")});
    QVERIFY(m.abas()->abaHabilitada(1));
}

// Follows the second of two plants through a click on itself, Undo, and New dropped at once, to
// show that none of them moves the screen back to the first plant or stores anything.
void TstTelaUsinas::salvarSemAlteracaoFicaNaUsina()
{
    Proprietario(R1, kOutroDono, QStringLiteral("BENEFICIADORA BETA"));
    Usina(R1, kOutroDono, QStringLiteral("USINA UM"), QStringLiteral("T"));
    Usina(R1, kOutroDono, QStringLiteral("USINA DOIS"), QStringLiteral("T"));
    const MaosUsina m = abre();
    m.abas()->setTab(1);
    m.clicaUsina(1);
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtUsina"))->text(), QStringLiteral("USINA DOIS"));
    // A click on the current plant is no move: what was typed stays, unasked; Undo shows the plant as stored.
    m.digita(QStringLiteral("txtUsina"), QStringLiteral("outro"));
    QCOMPARE(m.usina()->OperacaoForm, 2);
    // Treated as a move, this click would raise the leave question or reload the plant, and the
    // name just typed would be lost.
    m.clicaUsina(1);
    QVERIFY(mensagens().isEmpty());
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtUsina"))->text(), QStringLiteral("OUTRO"));
    QCOMPARE(m.usina()->OperacaoForm, 2);
    m.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtUsina"))->text(), QStringLiteral("USINA DOIS"));
    QCOMPARE(m.usina()->OperacaoForm, 0);
    // New, Undo, Save: nothing stored, the plant shown stays.
    m.botao(TelaCapitulo::BotaoNovo);
    m.botao(TelaCapitulo::BotaoCancelar);
    // Save comes straight after Undo, with the state back at 0, so it has nothing to store and
    // must not take the dropped new plant for one.
    m.botao(TelaCapitulo::BotaoSalvar);
    QVERIFY(mensagens().isEmpty());
    QCOMPARE(m.usina()->OperacaoForm, 0);
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtUsina"))->text(), QStringLiteral("USINA DOIS"));
    QCOMPARE(Plantas().size(), 2);
}

void TstTelaUsinas::salvarSemAlteracaoLevaONome()
{
    // The owner is a mine operator too, stored there under an older name: Save with nothing changed stores no
    // owner row and says nothing, but the owner's name reaches the operator.
    Proprietario(R1, kCnpjTerceiro, QStringLiteral("TERCEIRA LTDA"));
    Usina(R1, kCnpjTerceiro, QStringLiteral("USINA UM"), QStringLiteral("T"));
    // The same id under "NOME ANTIGO" in the operators' table: the difference that the Save below
    // has to even out.
    Sql(QStringLiteral("INSERT INTO tb_Operador_Mina (OperadorMinaCPF_CNPJ, Nome, IdMunicipio) VALUES (?, ?, ?)"),
        {kCnpjTerceiro, QStringLiteral("NOME ANTIGO"), kItabira});
    const MaosUsina m = abre();
    QCOMPARE(m.usina()->OperacaoForm, 0);
    // The tool bar's handler is called directly so that its result can be checked: it reports
    // success although there was nothing to store.
    QVERIFY(m.usina()->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QVERIFY(mensagens().isEmpty());
    QCOMPARE(Linhas(QStringLiteral("SELECT Nome FROM tb_Operador_Mina")), QStringList{QStringLiteral("TERCEIRA LTDA")});
    QCOMPARE(m.usina()->OperacaoForm, 0);
    // The stored owner stays locked after such a Save, as it was on opening, and its plants can
    // still be reached.
    QVERIFY(!m.campo(QStringLiteral("cmbCondicaoPropriedade"))->isEnabled());
    QVERIFY(!m.campo(QStringLiteral("mskCNPJ"))->isEnabled());
    QVERIFY(m.abas()->abaHabilitada(1));
}

void TstTelaUsinas::novoProprietarioFechaAsAbas()
{
    Proprietario(R1, kCnpjTerceiro, QStringLiteral("TERCEIRA LTDA"));
    Usina(R1, kCnpjTerceiro, QStringLiteral("USINA UM"), QStringLiteral("T"));
    const MaosUsina m = abre();
    // The state before New, checked so that the closed tabs further down are known to be New's
    // doing.
    QVERIFY(m.abas()->abaHabilitada(0));
    QVERIFY(m.abas()->abaHabilitada(1));
    // New empties the owner: neither tab can be chosen, nor the owner list used, until a condition is chosen.
    m.botao(TelaCapitulo::BotaoNovo);
    QVERIFY(!m.abas()->abaHabilitada(0));
    QVERIFY(!m.abas()->abaHabilitada(1));
    QVERIFY(!m.usina()->DataGridUsinas()->isEnabled());
    // The choice opens the owner's fields, tab and list, but not the plant tab, which waits until
    // the owner is stored.
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
    QVERIFY(m.abas()->abaHabilitada(0));
    QVERIFY(!m.abas()->abaHabilitada(1));
    QVERIFY(m.campo(QStringLiteral("txtEnderecoUsina"))->isEnabled());
    QVERIFY(m.usina()->DataGridUsinas()->isEnabled());
}

void TstTelaUsinas::desfazerReabreAbaDaUsina()
{
    // Undo of a changed or a new owner shows the stored owner again, the id and the name locked, with its plant
    // tab available.
    Proprietario(R1, kCnpjTerceiro, QStringLiteral("TERCEIRA LTDA"));
    Usina(R1, kCnpjTerceiro, QStringLiteral("USINA UM"), QStringLiteral("T"));
    const MaosUsina m = abre();
    m.digita(QStringLiteral("txtRazaoSocial"), QStringLiteral("outro nome"));
    m.botao(TelaCapitulo::BotaoCancelar);
    // First round, a changed owner: the typed name gives way to the stored one, and the field is
    // locked again.
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtRazaoSocial"))->text(), QStringLiteral("TERCEIRA LTDA"));
    QVERIFY(!m.campo(QStringLiteral("txtRazaoSocial"))->isEnabled());
    QVERIFY(!m.campo(QStringLiteral("mskCNPJ"))->isEnabled());
    // Second round, a new owner: the condition chosen here has opened fields and closed the plant
    // tab, and Undo has to reverse all of it.
    m.botao(TelaCapitulo::BotaoNovo);
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
    m.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtRazaoSocial"))->text(), QStringLiteral("TERCEIRA LTDA"));
    QVERIFY(!m.campo(QStringLiteral("txtRazaoSocial"))->isEnabled());
    QVERIFY(!m.campo(QStringLiteral("mskCNPJ"))->isEnabled());
    QCOMPARE(Botoes(m.tela), QStringLiteral("1010"));
    QVERIFY(m.abas()->abaHabilitada(0));
    QVERIFY(m.abas()->abaHabilitada(1));
    // Goes beyond the enabled flag: the tab must open and show the plant of the restored owner.
    m.abas()->setTab(1);
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtUsina"))->text(), QStringLiteral("USINA UM"));
}

void TstTelaUsinas::idCadastradoSalvoSemSairDoCampo()
{
    // Save clicked while a new owner's id still has the focus, the id being an owner the report has: Yes shows
    // that owner to be changed, and this save, begun as an insert, stores nothing (no second owner row, no error).
    Proprietario(R1, kCnpjTerceiro, QStringLiteral("TERCEIRA LTDA"));
    Usina(R1, kCnpjTerceiro, QStringLiteral("USINA UM"), QStringLiteral("T"));
    const MaosUsina m = abre();
    m.botao(TelaCapitulo::BotaoNovo);
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
    auto* id = m.campo<QLineEdit>(QStringLiteral("mskCNPJ"));
    // The focus goes into the id and is not moved out, as digitaId() would do, so its check has
    // still to run when Save is clicked.
    id->setFocus(Qt::MouseFocusReason);
    Teclado::teclas(id, QStringLiteral("33000000000140"));
    m_programa->mensagens().responde({vbYes});
    m.botao(TelaCapitulo::BotaoSalvar);
    // The question is the only message. A "Registro incluído." or an error after it would mean
    // that the insert went on with an id that is taken.
    QCOMPARE(mensagens(), QStringList{QStringLiteral("O Proprietário de Usina informado já está cadastrado. Deseja "
                                                     "recuperar os dados?")});
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Proprietario_Usina")), QStringList{QStringLiteral("1")});
    // The state has passed from new to changed during the Save itself, which is what makes the
    // next Save an update.
    QCOMPARE(m.usina()->OperacaoForm, 2);
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtRazaoSocial"))->text(), QStringLiteral("TERCEIRA LTDA"));
    // The next Save stores the owner as changed.
    m_programa->mensagens().limpa();
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Registro alterado.")});
    // Still one row after the second Save, so it updated the owner and did not add it again.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Proprietario_Usina")), QStringList{QStringLiteral("1")});
}

void TstTelaUsinas::coordenadaIncompleta()
{
    // Only the latitude typed: the coordinates control says so itself, the save check adds nothing, the
    // coordinates take the focus and nothing is stored.
    Proprietario(R1, kCnpjTerceiro, QStringLiteral("TERCEIRA LTDA"));
    // Seeded without a coordinate, so the count of 0 at the end proves that the half-filled one
    // was not stored.
    const qint64 id = Usina(R1, kCnpjTerceiro, QStringLiteral("USINA UM"), QStringLiteral("R"));
    const MaosUsina m = abre();
    m.abas()->setTab(1);
    auto* c = m.campo<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
    c->mskLatitude()->setFocus(Qt::MouseFocusReason);
    // The longitude is left empty; ponto() is not used because it fills both.
    c->mskLatitude()->setTexto(QStringLiteral("19°00'00''0"));
    m.botao(TelaCapitulo::BotaoSalvar);
    // A single message, though both the control and the save check look at the coordinates.
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Os valores de Latitude e Longitude devem ser informados.")});
    QCOMPARE(m.usina()->OperacaoForm, 2);
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Coordenada_Geografica_Usina WHERE IdUsina = ?"), {id}),
             QStringList{QStringLiteral("0")});
}

void TstTelaUsinas::idRecusadoEsquecidoAoDesfazer()
{
    // An id refused, then Esc: the next new owner's Save is checked as usual (its missing id is told), not held
    // silently by the old refusal.
    Proprietario(R1, kCnpjTerceiro, QStringLiteral("TERCEIRA LTDA"));
    const MaosUsina m = abre();
    m.botao(TelaCapitulo::BotaoNovo);
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
    // Too short for a CPF or a CNPJ, so it is refused on leaving the field, and that refusal is
    // what must not outlive Undo.
    m.digitaId(QStringLiteral("123"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("CPF/CNPJ Inválido!")});
    // Esc does the work of the Undo button: the stored owner is shown again and the state goes
    // back to 0.
    QTest::keyClick(m.campo(QStringLiteral("mskCNPJ")), Qt::Key_Escape);
    QCOMPARE(m.usina()->OperacaoForm, 0);
    m_programa->mensagens().limpa();
    m.botao(TelaCapitulo::BotaoNovo);
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
    m.botao(TelaCapitulo::BotaoSalvar);
    // Silence here would mean that the refused "123" still holds Save back. The missing id is told
    // as a required field, and the focus goes to it.
    QCOMPARE(mensagens(), QStringList{kMsg109});
    QVERIFY(TemFoco(m.campo(QStringLiteral("mskCNPJ"))));
}

void TstTelaUsinas::recuperacaoComDecimais()
{
    Proprietario(R1, kOutroDono, QStringLiteral("BENEFICIADORA BETA"));
    const qint64 id = Usina(R1, kOutroDono, QStringLiteral("USINA UM"), QStringLiteral("R"));
    // Written straight to the table, which lets the idle level hold 12345, a figure that typing
    // would not let through.
    Sql(QStringLiteral("UPDATE tb_Usina SET RecuperacaoMediaUsina = 85.5, NivelOciosidade = 12345, "
                       "CapacidadeInstaladaROM = 5000, UnidCapacidadeTotalROM = 't/ano' WHERE IdUsina = ?"),
        {id});
    const MaosUsina m = abre();
    m.abas()->setTab(1);
    QCOMPARE(m.campo<ValorMonetario>(QStringLiteral("txtPercentual"))->Text(), QStringLiteral("85,5"));
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtNivelOciosidade"))->text(), QStringLiteral("12.345"));
    // The capacity goes into its field as stored; the field groups the thousands as it does for typing.
    QCOMPARE(m.campo<ValorMonetario>(QStringLiteral("txtCapacidadeTotal"))->Text(), QStringLiteral("5.000"));
    // A field that has nothing to do with the figures is changed, so that Save writes the plant
    // again with figures nobody touched.
    m.digita(QStringLiteral("txtEndereco"), QStringLiteral("km 6"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Registro alterado.")});
    // The recovery goes through "85,5" on the screen and must come back as 85.5, and the capacity
    // through "5.000" and come back as 5000. A mark misread on the way would change the figure,
    // 5.000 into 5 for instance.
    QCOMPARE(Linhas(QStringLiteral("SELECT RecuperacaoMediaUsina, CapacidadeInstaladaROM, Endereco FROM tb_Usina "
                                   "WHERE IdUsina = ?"),
                    {id}),
             QStringList{QStringLiteral("85.5|5000|KM 6")});
}

// Each row types teclas over the part of antes that begins at desde and gives the text and the
// messages that result. The two fields share the limit of 100 but not all of their behaviour,
// hence the rows for each.
void TstTelaUsinas::limiteCem_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("antes"); // what the field holds, selected from its character "desde" to its end
    QTest::addColumn<int>("desde");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("mensagens");
    const QString ociosidade = QStringLiteral("O valor do Nível de Ociosidade não deve exceder 100%.");
    const QString recuperacao = QStringLiteral("O valor da Recuperação na Usina não deve exceder 100%.");
    QTest::newRow("idle level reaches 100") << QStringLiteral("txtNivelOciosidade") << QString() << 0
                                            << QStringLiteral("100") << QStringLiteral("100") << QStringList();
    // The figure passes through 1, 10 and 100 before the 5 is refused; having reached exactly 100,
    // it is kept.
    QTest::newRow("idle level past 100 keeps 100")
        << QStringLiteral("txtNivelOciosidade") << QString() << 0 << QStringLiteral("1005") << QStringLiteral("100")
        << QStringList{ociosidade};
    // 95 followed by 1 would be 951. Unlike a figure of 100, the 95 is not kept: the field is
    // emptied and the message shown.
    QTest::newRow("idle level 95 and one more digit") << QStringLiteral("txtNivelOciosidade") << QString() << 0
                                                      << QStringLiteral("951") << QString() << QStringList{ociosidade};
    QTest::newRow("recovery reaches 100") << QStringLiteral("txtPercentual") << QString() << 0 << QStringLiteral("100")
                                          << QStringLiteral("100") << QStringList();
    // The idle level complains about the same kind of key. Here the digit after 100 is held back
    // by the length of three digits, before the limit is looked at.
    QTest::newRow("recovery at 100 takes no more digits, silently")
        << QStringLiteral("txtPercentual") << QString() << 0 << QStringLiteral("1007") << QStringLiteral("100")
        << QStringList();
    QTest::newRow("recovery 95 and one more digit") << QStringLiteral("txtPercentual") << QString() << 0
                                                    << QStringLiteral("951") << QString() << QStringList{recuperacao};
    // The figure typed over the one shown is the figure judged.
    QTest::newRow("idle level typed over its figure")
        << QStringLiteral("txtNivelOciosidade") << QStringLiteral("95") << 0 << QStringLiteral("80")
        << QStringLiteral("80") << QStringList();
    // 1 and 10 pass and 101 does not. The 10 typed anew is lost like the 95 above, and the figure
    // selected before does not come back.
    QTest::newRow("idle level typed over its figure past 100")
        << QStringLiteral("txtNivelOciosidade") << QStringLiteral("10") << 0 << QStringLiteral("101") << QString()
        << QStringList{ociosidade};
    // Three digits are the most the recovery holds, not what a key typed over them may replace.
    QTest::newRow("recovery typed over 100") << QStringLiteral("txtPercentual") << QStringLiteral("100") << 0
                                             << QStringLiteral("85") << QStringLiteral("85") << QStringList();
    // "\b" is sent as the Backspace key, so a full field can still be emptied.
    QTest::newRow("recovery 100 erased with Backspace") << QStringLiteral("txtPercentual") << QStringLiteral("100") << 0
                                                        << QStringLiteral("\b") << QString() << QStringList();
    // A digit typed over one of the figure's own, past 100: refused, the figure it held stays.
    QTest::newRow("recovery 100 made 105 over its last digit")
        << QStringLiteral("txtPercentual") << QStringLiteral("100") << 2 << QStringLiteral("5") << QStringLiteral("100")
        << QStringList{recuperacao};
    QTest::newRow("idle level 100 made 105 over its last digit")
        << QStringLiteral("txtNivelOciosidade") << QStringLiteral("100") << 2 << QStringLiteral("5")
        << QStringLiteral("100") << QStringList{ociosidade};
}

// Types a first figure, selects part of it, types again and compares the text, the messages and
// the focus. Typing the first figure must raise no message, since the list is compared from the
// start.
void TstTelaUsinas::limiteCem()
{
    QFETCH(QString, campo);
    QFETCH(QString, antes);
    QFETCH(int, desde);
    QFETCH(QString, teclas);
    QFETCH(QString, texto);
    QFETCH(QStringList, mensagens);
    Proprietario(R1, kOutroDono, QStringLiteral("BENEFICIADORA BETA"));
    Usina(R1, kOutroDono, QStringLiteral("USINA UM"), QStringLiteral("R"));
    const MaosUsina m = abre();
    m.abas()->setTab(1);
    // The recovery is a compound control and the idle level a plain line edit, so the box that
    // takes the keys is found in two ways.
    QLineEdit* caixa = campo == QLatin1String("txtPercentual") ? m.campo<ValorMonetario>(campo)->txtValorMonetario()
                                                               : m.campo<QLineEdit>(campo);
    caixa->setFocus(Qt::MouseFocusReason);
    Teclado::teclas(caixa, antes);
    // The length runs from desde to the end: with "100" and 2 it selects the last zero, with "95"
    // and 0 the whole figure.
    caixa->setSelection(desde, int(caixa->text().size()) - desde);
    Teclado::teclas(caixa, teclas);
    QCOMPARE(caixa->text(), texto);
    // The column fetched above hides the method of the same name, so the method is reached through
    // this.
    QCOMPARE(this->mensagens(), mensagens);
    // The message must give the focus back to the field, so that the user goes on typing where he
    // was.
    QVERIFY(TemFoco(caixa));
}

// The column focoSegue tells whether the last key should move the focus on to another field.
void TstTelaUsinas::digitacao_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("focoSegue");
    QTest::newRow("address in upper case")
        << QStringLiteral("txtEnderecoUsina") << QStringLiteral("rua b") << QStringLiteral("RUA B") << false;
    QTest::newRow("e-mail in lower case")
        << QStringLiteral("txtEMailUsina") << QStringLiteral("A@B.COM") << QStringLiteral("a@b.com") << false;
    QTest::newRow("phone takes an x, as X")
        << QStringLiteral("txtFixo0") << QStringLiteral("(31)1x2") << QStringLiteral("(31)1X2") << false;
    // In a phone, x is kept as a character, while any other letter like this a is not typed and
    // works as a key to go on.
    QTest::newRow("another letter in a phone moves on")
        << QStringLiteral("txtFax0") << QStringLiteral("31a") << QStringLiteral("31") << true;
}

void TstTelaUsinas::digitacao()
{
    QFETCH(QString, campo);
    QFETCH(QString, teclas);
    QFETCH(QString, texto);
    QFETCH(bool, focoSegue);
    Proprietario(R1, kOutroDono, QStringLiteral("BENEFICIADORA BETA"));
    const MaosUsina m = abre();
    auto* caixa = m.campo<QLineEdit>(campo);
    // Emptied first so that the text compared holds the typed keys alone, without the seeded phone
    // or address.
    caixa->clear();
    caixa->setFocus(Qt::MouseFocusReason);
    Teclado::teclas(caixa, teclas);
    QCOMPARE(caixa->text(), texto);
    QCOMPARE(TemFoco(caixa), !focoSegue);
    // The edit counts as a change even when the last key was not accepted, for the keys before it
    // were.
    QCOMPARE(m.usina()->OperacaoForm, 2);
}

void TstTelaUsinas::saidaDosCampos_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("texto");
    // The spaces at both ends go and the two between the words stay: trimming does not squeeze the
    // name.
    QTest::newRow("plant name trimmed") << QStringLiteral("txtUsina") << QStringLiteral(" usina  nova ")
                                        << QStringLiteral("USINA  NOVA");
    QTest::newRow("owner name trimmed") << QStringLiteral("txtRazaoSocial") << QStringLiteral(" beta s.a. ")
                                        << QStringLiteral("BETA S.A.");
    // On leaving, the text is read as a number and written again, which drops the zero in front.
    QTest::newRow("idle level formatted")
        << QStringLiteral("txtNivelOciosidade") << QStringLiteral("050") << QStringLiteral("50");
}

void TstTelaUsinas::saidaDosCampos()
{
    QFETCH(QString, campo);
    QFETCH(QString, teclas);
    QFETCH(QString, texto);
    Proprietario(R1, kOutroDono, QStringLiteral("BENEFICIADORA BETA"));
    Usina(R1, kOutroDono, QStringLiteral("USINA UM"), QStringLiteral("R"));
    const MaosUsina m = abre();
    // The owner's name is on the tab shown on opening; the other fields of the table are on the
    // plant tab.
    if (campo != QLatin1String("txtRazaoSocial"))
        m.abas()->setTab(1);
    auto* caixa = m.campo<QLineEdit>(campo);
    caixa->setFocus(Qt::MouseFocusReason);
    caixa->clear();
    Teclado::teclas(caixa, teclas);
    m.campo(QStringLiteral("txtEndereco"))->setFocus(Qt::TabFocusReason);
    QCOMPARE(caixa->text(), texto);
}

void TstTelaUsinas::enterNoNome()
{
    // A person (CPF) goes on to the address.
    Proprietario(R1, kCpfTerceiro, QStringLiteral("FULANO"));
    const MaosUsina m = abre();
    // The name of a stored owner is locked, so it is enabled by hand here to let the field take
    // the focus and the key.
    m.campo(QStringLiteral("txtRazaoSocial"))->setEnabled(true);
    m.campo(QStringLiteral("txtRazaoSocial"))->setFocus(Qt::MouseFocusReason);
    // The owner has a CPF and so is a person; for it the key must lead to the address.
    QTest::keyClick(m.campo(QStringLiteral("txtRazaoSocial")), Qt::Key_Return);
    QVERIFY(TemFoco(m.campo(QStringLiteral("txtEnderecoUsina"))));
}

void TstTelaUsinas::formatoDoIdEDelete()
{
    Proprietario(R1, kOutroDono, QStringLiteral("BENEFICIADORA BETA"));
    const qint64 usina = Usina(R1, kOutroDono, QStringLiteral("USINA UM"), QStringLiteral("R"));
    // Gives the seeded plant a unit, so that the second half of the test has something for the
    // Delete key to remove.
    Sql(QStringLiteral("UPDATE tb_Usina SET CapacidadeInstaladaROM = 10, UnidCapacidadeTotalROM = 't/ano' WHERE "
                       "IdUsina = ?"),
        {usina});
    const MaosUsina m = abre();
    m.botao(TelaCapitulo::BotaoNovo);
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
    // A CPF is formatted on leaving the field and plain again on entering it; letters never go in.
    m.digitaId(QStringLiteral("111a44477735"));
    auto* id = m.campo<QLineEdit>(QStringLiteral("mskCNPJ"));
    QCOMPARE(id->text(), kCpfTerceiro);
    id->setFocus(Qt::MouseFocusReason);
    // Entering the field takes the punctuation off, which lets the user edit the digits without
    // stepping over marks.
    QCOMPARE(id->text(), QStringLiteral("11144477735"));
    QVERIFY(mensagens().isEmpty());

    // On a stored plant the Delete key empties the main substance and the unit, and marks the plant changed.
    m.botao(TelaCapitulo::BotaoCancelar);
    m.abas()->setTab(1);
    QCOMPARE(m.usina()->OperacaoForm, 0);
    // One list sits inside a UCComboBox and the other is a plain combo box. The loop treats them
    // alike once the inner box is taken.
    for (QComboBox* lista : {m.campo<UCComboBox>(QStringLiteral("cmbSubstancia"))->cmbBox(),
                             m.campo<QComboBox>(QStringLiteral("cmbUnidade"))}) {
        // Something must be chosen beforehand, or the -1 after the key would prove nothing.
        QVERIFY(lista->currentIndex() >= 0);
        lista->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(lista, Qt::Key_Delete);
        QCOMPARE(lista->currentIndex(), -1);
    }
    QCOMPARE(m.usina()->OperacaoForm, 2);
}

// The owner's id entered again shows its digits. A popup, another window or the menu bar taking the focus and giving it
// back is no leaving of the field: the digits stay as the user has them, not given their form.
void TstTelaUsinas::idNaPassagem_data()
{
    QTest::addColumn<QString>("passagem");
    QTest::newRow("context menu") << QStringLiteral("menu");
    QTest::newRow("another window") << QStringLiteral("janela");
    QTest::newRow("menu bar") << QStringLiteral("barra");
}

// Enters the id so that it shows its digits, lets the focus go away and come back in one of three
// ways, and expects the digits unchanged and no check run in between.
void TstTelaUsinas::idNaPassagem()
{
    QFETCH(QString, passagem);
    // The test window is given a menu bar of its own, with a real menu in it, before the screen is
    // opened; the window is its parent and frees it.
    auto* barra = new QMenuBar(m_janela.get());
    barra->addMenu(QStringLiteral("&Arquivo"))->addAction(QStringLiteral("&Sair"));
    m_janela->layout()->setMenuBar(barra);
    const MaosUsina m = abre();
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
    m.digitaId(QStringLiteral("33000000000140"));
    auto* id = m.campo<QLineEdit>(QStringLiteral("mskCNPJ"));
    QCOMPARE(id->text(), kCnpjTerceiro);
    // The control check: a real entry by mouse has turned the punctuated id into digits, and the
    // passages below start from that state.
    QTest::mouseClick(id, Qt::LeftButton);
    QCOMPARE(id->text(), QStringLiteral("33000000000140"));
    QWindow* janela = m_janela->windowHandle();

    std::unique_ptr<QLineEdit> outra;
    if (passagem == u"menu") {
        // Sent to the native window, with the place mapped from the field, so that the click takes
        // the application's own route and opens the context menu. Sent to the widget, it would
        // deliver the button alone.
        QTest::mouseClick(janela, Qt::RightButton, {}, id->mapTo(m_janela.get(), id->rect().center()));
        // The popup opens and closes in its own time, so both are waited for; Esc closes it
        // without choosing an entry.
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    } else if (passagem == u"janela") {
        // Held outside this branch, so that the other window still exists while the focus is
        // checked at the end.
        outra = std::make_unique<QLineEdit>();
        outra->show();
        outra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(outra.get(), kEsperaJanelaMs));
        // Proves that the focus did leave; otherwise the unchanged digits below would say nothing.
        QVERIFY(!id->hasFocus());
        m_janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_janela.get(), kEsperaJanelaMs));
    } else {
        // As the bar takes the focus to be worked from the keyboard, and gives it back as its menus close.
        barra->setFocus(Qt::MenuBarFocusReason);
        // The same precaution for the menu bar: it must have received the focus before giving it
        // back.
        QCOMPARE(QApplication::focusWidget(), barra);
        id->setFocus(Qt::MenuBarFocusReason);
    }
    QTRY_VERIFY(id->hasFocus());
    // Had the passage been taken for leaving the field, the text would be in its punctuated form
    // or a question would have come up.
    QCOMPARE(id->text(), QStringLiteral("33000000000140"));
    QVERIFY(mensagens().isEmpty());
}

void TstTelaUsinas::idJaCadastradoETelefones()
{
    Proprietario(R1, kCnpjTerceiro, QStringLiteral("TERCEIRA LTDA"));
    Proprietario(R1, kOutroDono, QStringLiteral("BENEFICIADORA BETA"));
    const MaosUsina m = abre();
    // The first owner by name is shown, so the one recovered below is not the one already on the
    // screen.
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtRazaoSocial"))->text(), QStringLiteral("BENEFICIADORA BETA"));
    m.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(Botoes(m.tela), QStringLiteral("0101"));
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
    m_programa->mensagens().responde({vbYes});
    m.digitaId(QStringLiteral("33000000000140"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("O Proprietário de Usina informado já está cadastrado. Deseja "
                                                     "recuperar os dados?")});
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtRazaoSocial"))->text(), QStringLiteral("TERCEIRA LTDA"));
    // The recovered owner is in the changed state and no longer new, so a Save would update it,
    // and its plant tab is open.
    QCOMPARE(m.usina()->OperacaoForm, 2);
    QVERIFY(m.abas()->abaHabilitada(1));
    // The phones of a kind are shown one at a time, in one place.
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtFixo0"))->text(), QStringLiteral("(31) 3333-0000"));
    // Chooses the second fax. The three boxes share one place, so the chosen one must be visible
    // and the other two hidden.
    m.slot(QStringLiteral("cmbFaxUsina"), 1);
    QVERIFY(m.campo(QStringLiteral("txtFax1"))->isVisible());
    QVERIFY(!m.campo(QStringLiteral("txtFax0"))->isVisible());
    QVERIFY(!m.campo(QStringLiteral("txtFax2"))->isVisible());
}

// Leaves the screen after the declarant was made an owner and before any plant was stored. The
// warning informs and does not hold the screen open.
void TstTelaUsinas::declaranteSemUsinaAoSair()
{
    const MaosUsina m = abre();
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina Própria"));
    QCOMPARE(m.abas()->tab(), 1);
    // The new plant is not stored: the screen closes with the warning, the owner row stays.
    m_programa->mensagens().limpa();
    // No drops the new plant that was begun. It does not drop the owner, which was stored when the
    // condition was chosen.
    m_programa->mensagens().responde({vbNo});
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(
        mensagens(),
        (QStringList{QStringLiteral("Salvar alterações?"),
                     QStringLiteral("Foi incluído um Proprietário que é o Minerador Declarante sem nenhuma Usina.")}));
    // One row: the owner is still there, which is exactly what the warning tells the user.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Proprietario_Usina")), QStringList{QStringLiteral("1")});
}

void TstTelaUsinas::propagacaoDoProprietario()
{
    // The owner is also a mine operator: its changed phone goes there when the user wants it.
    Proprietario(R1, kCnpjTerceiro, QStringLiteral("TERCEIRA LTDA"));
    // Same id and same name as the owner, so the phone typed below is the one difference between
    // the two tables.
    Sql(QStringLiteral("INSERT INTO tb_Operador_Mina (OperadorMinaCPF_CNPJ, Nome, IdMunicipio) VALUES (?, ?, ?)"),
        {kCnpjTerceiro, QStringLiteral("TERCEIRA LTDA"), kItabira});
    Usina(R1, kCnpjTerceiro, QStringLiteral("USINA UM"), QStringLiteral("T"));
    const MaosUsina m = abre();
    m.digita(QStringLiteral("txtFixo0"), QStringLiteral("(31)4444-0000"));
    m_programa->mensagens().responde({vbYes});
    m.botao(TelaCapitulo::BotaoSalvar);
    // The question about the other forms comes before the message of the save, so its answer has
    // to be queued before the click.
    QCOMPARE(mensagens(),
             (QStringList{QStringLiteral("Deseja propagar as alterações efetuadas neste formulário para os "
                                         "demais formulários eventualmente existentes neste ZEV?"),
                          QStringLiteral("Registro alterado.")}));
    // The number is compared as typed, without a space after the area code: neither the field nor
    // the propagation rewrites it.
    QCOMPARE(Linhas(QStringLiteral("SELECT TelefoneFixo1 FROM tb_Operador_Mina")),
             QStringList{QStringLiteral("(31)4444-0000")});
    // A second save without a new edit asks nothing.
    m_programa->mensagens().limpa();
    m.digita(QStringLiteral("txtFixo0"), QStringLiteral("(31)4444-0000"));
    m_programa->mensagens().responde({vbNo});
    m.botao(TelaCapitulo::BotaoSalvar);
    // Two messages are expected, as the phone was typed again just before this Save.
    QCOMPARE(mensagens().size(), 2);
}

void TstTelaUsinas::novoProprietarioPropagado()
{
    // A new owner taken over from the mine operators, its phone then changed: the operator gets it when asked.
    Sql(QStringLiteral("INSERT INTO tb_Operador_Mina (OperadorMinaCPF_CNPJ, Nome, Endereco, IdMunicipio, CEP) VALUES "
                       "(?, ?, ?, ?, ?)"),
        {kCnpjTerceiro, QStringLiteral("OPERADORA"), QStringLiteral("RUA DA MINA"), kItabira,
         QStringLiteral("35900-100")});
    const MaosUsina m = abre();
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Empresa Coligada"));
    // Yes takes the operator's name, address and postal code into the new owner; the next
    // comparison shows that this happened before the phone is typed.
    m_programa->mensagens().responde({vbYes});
    m.digitaId(QStringLiteral("33000000000140"));
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtEnderecoUsina"))->text(), QStringLiteral("RUA DA MINA"));
    m.digita(QStringLiteral("txtFixo0"), QStringLiteral("(31)5555-0000"));
    // Removes the take-over question, so that the list below holds the messages of the Save alone.
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    m.botao(TelaCapitulo::BotaoSalvar);
    // For a new owner the propagation question comes first, then the insert, then the reminder to
    // add plants.
    QCOMPARE(mensagens(),
             (QStringList{QStringLiteral("Deseja propagar as alterações efetuadas neste formulário para os "
                                         "demais formulários eventualmente existentes neste ZEV?"),
                          kIncluido, kAvisoUsinas}));
    QCOMPARE(Linhas(QStringLiteral("SELECT TelefoneFixo1 FROM tb_Operador_Mina")),
             QStringList{QStringLiteral("(31)5555-0000")});
    // Fields that were taken over and not edited are stored as they came from the operator.
    QCOMPARE(Linhas(QStringLiteral("SELECT Nome, Endereco, CEP FROM tb_Proprietario_Usina")),
             QStringList{QStringLiteral("OPERADORA|RUA DA MINA|35900-100")});
}

void TstTelaUsinas::idSalvoSemSairDoCampo()
{
    // Save clicked while the owner id still has the focus: the id is checked as leaving it would (the person is
    // taken over from another report) and stored in its form.
    Proprietario(R2, kCnpjTerceiro, QStringLiteral("TERCEIRA LTDA"));
    const MaosUsina m = abre();
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
    auto* id = m.campo<QLineEdit>(QStringLiteral("mskCNPJ"));
    id->setFocus(Qt::MouseFocusReason);
    // No leaving of the field follows, so the check and the take-over have to happen inside the
    // Save.
    Teclado::teclas(id, QStringLiteral("33000000000140"));
    m_programa->mensagens().responde({vbYes});
    m.botao(TelaCapitulo::BotaoSalvar);
    // Compare with idCadastradoSalvoSemSairDoCampo: there the id belongs to an owner of this same
    // report and the insert is dropped; here it is known from another report, and the insert goes
    // on with the data taken over.
    QCOMPARE(Linhas(QStringLiteral("SELECT ProprietarioCPF_CNPJ, Nome FROM tb_Proprietario_Usina WHERE AnoBaseZev = ?"),
                    {R1.anoBase}),
             QStringList{kCnpjTerceiro + QStringLiteral("|TERCEIRA LTDA")});
    // The order shows the Save waiting for the answer: the question, then the insert, then the
    // reminder.
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("Já existem dados cadastrados para este CPF/CNPJ na base de "
                                                      "dados deste aplicativo. Deseja recuperá-los?"),
                                       kIncluido, kAvisoUsinas}));
}

// A unit the list does not normally offer must survive being shown and saved, and must not be
// offered afterwards to another plant.
void TstTelaUsinas::unidadeDeVolumeMantida()
{
    Proprietario(R1, kOutroDono, QStringLiteral("BENEFICIADORA BETA"));
    const qint64 id = Usina(R1, kOutroDono, QStringLiteral("USINA UM"), QStringLiteral("R"));
    Sql(QStringLiteral("UPDATE tb_Usina SET CapacidadeInstaladaROM = 5000, UnidCapacidadeTotalROM = 'm³/ano' WHERE "
                       "IdUsina = ?"),
        {id});
    const MaosUsina m = abre();
    m.abas()->setTab(1);
    // The stored unit was added to the list for this plant; without that, the combo would show
    // nothing and Save would lose the unit.
    QCOMPARE(m.campo<QComboBox>(QStringLiteral("cmbUnidade"))->currentText(), QStringLiteral("m³/ano"));
    QCOMPARE(m.campo<ValorMonetario>(QStringLiteral("txtCapacidadeTotal"))->Text(), QStringLiteral("5.000"));
    m.digita(QStringLiteral("txtEndereco"), QStringLiteral("km 7"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Linhas(QStringLiteral("SELECT CapacidadeInstaladaROM, UnidCapacidadeTotalROM FROM tb_Usina")),
             QStringList{QStringLiteral("5000|m³/ano")});
    // Another plant shown offers the one unit of the list again.
    m.botao(TelaCapitulo::BotaoNovo);
    // Back to one unit: the one added for the stored plant must not stay in the list of a new one.
    QCOMPARE(m.campo<QComboBox>(QStringLiteral("cmbUnidade"))->count(), 1);
}

// A stored owner with a plant is needed, since on an empty report the plant tab is disabled and
// could not be checked. Each tab is verified and captured while it is the one shown.
void TstTelaUsinas::layout()
{
    Proprietario(R1, kOutroDono, QStringLiteral("BENEFICIADORA BETA"));
    Usina(R1, kOutroDono, QStringLiteral("USINA UM"), QStringLiteral("R"));
    const MaosUsina m = abre();
    VERIFICA_LAYOUT(m_janela.get());
    Captura(m_janela.get(), QStringLiteral("frmUsinaDadosBasicos-proprietario"));
    m.abas()->setTab(1);
    VERIFICA_LAYOUT(m_janela.get());
    Captura(m_janela.get(), QStringLiteral("frmUsinaDadosBasicos-usina"));
}

// The class with Q_OBJECT is declared in this source, so its moc output is included after it;
// without that the slots could not be found and the program would not link.
QTEST_MAIN(TstTelaUsinas)
#include "tst_telausinas.moc"
