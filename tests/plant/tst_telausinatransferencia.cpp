// The plant registration as the transfer dialogs open it, driven as a user drives it: a new third party with its
// first plant (the owner's CEP left half typed, the plant placed where the line is), a plant of an owner already
// stored, a refused plant, leaving with and without something typed, the conditions offered while the movement
// asks about a sale inside the mine's titles (each shown by its code), the states a plant treating the ore at the
// mine may lie in, and the layout. Messages word for word, rows as stored.
#include "AjudaTela.h"
#include "BaseUsinas.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/AbasTela.h"
#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "core/EstadoGlobal.h"
#include "plant/cadastro/frmUsinaDadosBasicos.h"
#include "plant/cadastro/frmUsinaDadosBasicos_Transferencia.h"
#include "platform/Mensagens.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// The tests compare complete message lists, so a message more, a message less or a change of order
// fails them.
const QString kIncluido = QStringLiteral("Registro incluído.");
const QString kAvisoUsinas =
    QStringLiteral("Após cadastrar o Proprietário, é necessário informar os dados da(s) Usina(s).");
// Captions of the four conditions as the list shows them. The plant rows hold their codes instead:
// T for this one, then R, C and P for the three below.
const QString kTerceiros = QStringLiteral("Usina de Terceiros");
const QString kResponsabilidade = QStringLiteral("Usina de Terceiros, mas sob a responsabilidade do declarante");
const QString kColigada = QStringLiteral("Usina de Empresa Coligada, mas sob a responsabilidade do declarante");
const QString kPropria = QStringLiteral("Usina Própria");
// init stores the mine under this id and Linha passes the same id to the dialog, so the two must
// stay equal.
constexpr qint64 kMina = 1;

// The raw-production line of mine 1 on title 1 (FERRO, Itabira), as the transfer dialog tells it.
usina::AberturaUsinaTransferencia Linha(const QString& titulo, bool venda = false)
{
    usina::AberturaUsinaTransferencia a;
    a.origem = usina::kOrigemProdBruta;
    // With true the dialog leaves the owner's own plants out of the conditions, the owners and the
    // plants it offers; see condicoesSemUsinaPropria.
    a.vendaVisivel = venda;
    a.tituloDialogo = titulo;
    // The blanks around the name are deliberate: the address of a new plant is expected as "MINA
    // UM", so the tests also cover the trimming.
    a.mina = QStringLiteral(" MINA UM ");
    a.idMina = kMina;
    a.velm = Velm(1);
    // Title and year repeat the link that init stores for the mine; changing one side alone would
    // describe a line that does not exist.
    a.anoVelm = QStringLiteral("2001");
    // A new plant starts in this municipality; its id is the 1706 seen in the expected plant rows.
    a.idMunicipio = kItabira;
    return a;
}

QStringList Plantas()
{
    // One string per plant, columns joined by "|". The order by id puts the plant stored last at
    // the end, and condicoesSemUsinaPropria relies on that when it reads last().
    return Linhas(QStringLiteral("SELECT ProprietarioCPF_CNPJ, DescUsina, PropriedadeUsina, IdMunicipio, Endereco FROM "
                                 "tb_Usina WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? ORDER BY IdUsina"),
                  {R1.declarante, R1.anoBase});
}

QStringList Donos()
{
    // The CEP is read along with the name because a half typed one must come back as NULL.
    return Linhas(QStringLiteral("SELECT ProprietarioCPF_CNPJ, Nome, CEP FROM tb_Proprietario_Usina WHERE "
                                 "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? ORDER BY Nome"),
                  {R1.declarante, R1.anoBase});
}

QStringList Itens(const QComboBox* lista)
{
    // Keeps the order of the list, so comparing the result checks the position of the entries as
    // well as their texts.
    QStringList itens;
    for (int i = 0; i < lista->count(); ++i)
        itens << lista->itemText(i);
    return itens;
}

} // namespace

// Qt Test calls init before and cleanup after every test function, and again for every row of a
// _data function. A test stores its owners and plants first and then calls abre, so that the
// dialog finds them when it opens.
class TstTelaUsinaTransferencia : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void terceiroNovoComSuaUsina();
    void usinaDeProprietarioCadastrado();
    void usinaRecusada();
    void saida_data();
    void saida();
    void condicoesSemUsinaPropria();
    void abertoDosBeneficiados();
    void estadosDaUsina_data();
    void estadosDaUsina();
    void layout();
    void idRevistoGuardaONome();
    void usinaCadastradaPelaLista();
    void focoPelaUsinaGuardadaGuardaOsNumeros();

private:
    void abre(const usina::AberturaUsinaTransferencia& abertura);
    // Reading empties the record, so a second call returns just what was shown since the first.
    // Call it once per step and compare the whole list.
    QStringList mensagens() const
    {
        const QStringList textos = Textos(m_programa->mensagens());
        m_programa->mensagens().limpa();
        return textos;
    }
    void clicaDono(int linha) const;
    void clicaUsina(int linha) const;

    // Declared before the dialog, so that the dialog is destroyed first even without cleanup.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<frmUsinaDadosBasicos_Transferencia> m_dialogo;
    // Looks up fields and buttons through its tela pointer, which abre sets; it must not be used
    // before abre, nor after the dialog is gone.
    Teclado m;
    // Plant ids received through the dialog's callback. One test object serves all the functions,
    // so init has to clear the list.
    QList<qint64> m_devolvidas;
};

void TstTelaUsinaTransferencia::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseUsinas();
    // Ties the mine to title 1 and year 2001, the line that Linha describes.
    RelatorioTeste(R1).mina(kMina, QStringLiteral("MINA UM")).liga(Velm(1), QStringLiteral("2001"), kMina);
    m_devolvidas.clear();
}

void TstTelaUsinaTransferencia::cleanup()
{
    // The dialog goes first, while the program it was opened under still exists.
    m_dialogo.reset();
    m_programa.reset();
}

void TstTelaUsinaTransferencia::abre(const usina::AberturaUsinaTransferencia& abertura)
{
    // Linha carries neither the declarant nor the base year. They go into the global state before
    // the dialog is built, and must match R1, under which the test rows are stored.
    g.gstrMineradorCPF_CNPJ = R1.declarante;
    g.gstrAnoBaseZEV = R1.anoBase;
    // The callback captures this and writes to m_devolvidas. That holds because cleanup destroys
    // the dialog while the test object is still alive.
    m_dialogo =
        std::make_unique<frmUsinaDadosBasicos_Transferencia>(abertura, [this](qint64 id) { m_devolvidas << id; });
    m.tela = m_dialogo->tela();
    m_dialogo->show();
    // Several tests check which field has the focus, and Qt gives keyboard focus to widgets of the
    // active window.
    QApplication::setActiveWindow(m_dialogo.get());
    // A window that does not become active gives a warning and the test goes on; a later focus
    // check may then fail for this reason alone.
    if (!QTest::qWaitForWindowActive(m_dialogo.get()))
        qWarning("the registration is not active");
}

void TstTelaUsinaTransferencia::clicaDono(int linha) const
{
    QTableView* visao = m_dialogo->tela()->DataGridUsinas()->visao();
    // logicalIndex(0) is the model column shown leftmost, so the click lands in the first visible
    // position even if columns were moved. Nothing scrolls to the row, so it must already be in
    // view.
    const QRect r = visao->visualRect(visao->model()->index(linha, visao->horizontalHeader()->logicalIndex(0)));
    // visualRect answers in viewport coordinates, so the click has to go to the viewport and not
    // to the view itself.
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, r.center());
}

void TstTelaUsinaTransferencia::clicaUsina(int linha) const
{
    // This list is on the plant tab: callers switch to tab 1 before clicking here.
    QTableView* visao = m_dialogo->tela()->DataGridUsinaCompl()->visao();
    const QRect r = visao->visualRect(visao->model()->index(linha, visao->horizontalHeader()->logicalIndex(0)));
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, r.center());
}

void TstTelaUsinaTransferencia::terceiroNovoComSuaUsina()
{
    abre(Linha(usina::kTituloDestinoMinerio));
    QCOMPARE(m_dialogo->windowTitle(), QStringLiteral("Dados Básicos das Usinas"));
    // It comes up on a new owner whose id can be typed at once.
    QCOMPARE(m_dialogo->tela()->OperacaoForm, 1);
    QVERIFY(m.campo(QStringLiteral("mskCNPJ"))->isEnabled());
    // Picked with the owner but stored with the plant: it shows up as the T in the plant row
    // below, while the owner row has no such column.
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), kTerceiros);
    // Typed as bare digits and in lower case; the rows are expected with the punctuated id of
    // kCnpjTerceiro and the name in capitals.
    m.digita(QStringLiteral("mskCNPJ"), QStringLiteral("33000000000140"));
    m.digita(QStringLiteral("txtRazaoSocial"), QStringLiteral("terceira ltda"));
    m.digita(QStringLiteral("txtEnderecoUsina"), QStringLiteral("rua um"));
    m.escolhe(QStringLiteral("cmbUFUsina"), QStringLiteral("MG"));
    // The owner sits in Mariana and the line in Itabira. Finding Itabira on the plant tab later
    // proves that it comes from the movement and not from the owner.
    m.escolhe(QStringLiteral("cmbMunicipioUsina"), QStringLiteral("Mariana"));
    // Half a CEP is no refusal here, and is not stored.
    auto* cep = m.campo<CampoMascara>(QStringLiteral("mskCepUsina"));
    cep->setFocus(Qt::MouseFocusReason);
    // Three of the eight digits of a CEP.
    Teclado::teclas(cep, QStringLiteral("359"));
    m.botao(TelaCapitulo::BotaoSalvar);
    // Two messages in this order, and no complaint about the CEP among them.
    QCOMPARE(mensagens(), (QStringList{kIncluido, kAvisoUsinas}));
    QCOMPARE(Donos(), QStringList{kCnpjTerceiro + QStringLiteral("|TERCEIRA LTDA|NULL")});

    // The plant tab opens on a new plant where the line is: the movement's state and municipality, the mine's name.
    QCOMPARE(m_dialogo->tela()->SSTabCadUsinas()->tab(), 1);
    QCOMPARE(m_dialogo->tela()->OperacaoForm, 1);
    QCOMPARE(m.campo<UCComboBox>(QStringLiteral("cmbUF"))->Text(), QStringLiteral("MG"));
    QCOMPARE(m.campo<UCComboBox>(QStringLiteral("cmbMunicipio"))->Text(), QStringLiteral("Itabira"));
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtEndereco"))->text(), QStringLiteral("MINA UM"));
    // The values filled in by the screen itself do not count as changes made by the user.
    QVERIFY(!m_dialogo->tela()->temAlteracoes());
    m.digita(QStringLiteral("txtUsina"), QStringLiteral("usina nova"));
    m.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kIncluido});
    QCOMPARE(Plantas(), QStringList{kCnpjTerceiro + QStringLiteral("|USINA NOVA|T|1706|MINA UM")});
    // Storing the plant ends the registration, which hands the plant over.
    const qint64 id = Linhas(QStringLiteral("SELECT IdUsina FROM tb_Usina")).value(0).toLongLong();
    QVERIFY(!m_dialogo->isVisible());
    QCOMPARE(m_dialogo->result(), int(QDialog::Accepted));
    QCOMPARE(m_dialogo->usinaGravada(), id);
    // Comparing the whole list also proves that the callback ran exactly once.
    QCOMPARE(m_devolvidas, QList<qint64>{id});
}

void TstTelaUsinaTransferencia::usinaDeProprietarioCadastrado()
{
    Proprietario(R1, kCnpjTerceiro, QStringLiteral("TERCEIRA LTDA"));
    Usina(R1, kCnpjTerceiro, QStringLiteral("USINA VELHA"), QStringLiteral("R"));
    abre(Linha(usina::kTituloDestinoMinerio));
    clicaDono(0);
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("mskCNPJ"))->text(), kCnpjTerceiro);
    // The condition shown follows the R of the plant stored above, since the owner was stored
    // without one.
    QCOMPARE(m.campo<QComboBox>(QStringLiteral("cmbCondicaoPropriedade"))->currentText(), kResponsabilidade);
    // Its plant tab registers another plant (the stored one is listed below it).
    m_dialogo->tela()->SSTabCadUsinas()->setTab(1);
    QCOMPARE(m_dialogo->tela()->OperacaoForm, 1);
    QVERIFY(m.campo<QLineEdit>(QStringLiteral("txtUsina"))->text().isEmpty());
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtEndereco"))->text(), QStringLiteral("MINA UM"));
    // The button state for a new plant; with a stored plant on show it is "1010", as
    // usinaCadastradaPelaLista checks.
    QCOMPARE(Botoes(m.tela), QStringLiteral("0101"));
    m.digita(QStringLiteral("txtUsina"), QStringLiteral("usina segunda"));
    m.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
    m.escolhe(QStringLiteral("cmbMetodos"), QStringLiteral("Moagem"));
    m.clica(QStringLiteral("cmbMetodosDown"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kIncluido});
    // The new plant takes the R of its owner's condition without it being picked again. Its
    // address is the mine's name, while the stored plant keeps its own.
    QCOMPARE(Plantas(), (QStringList{kCnpjTerceiro + QStringLiteral("|USINA VELHA|R|1706|KM 5"),
                                     kCnpjTerceiro + QStringLiteral("|USINA SEGUNDA|R|1706|MINA UM")}));
    QCOMPARE(m_devolvidas.size(), 1);
    QCOMPARE(m_dialogo->usinaGravada(), m_devolvidas.value(0));
    // The smallest id belongs to USINA VELHA, stored first, so a greater one shows that the new
    // plant was handed over and not the old one.
    QVERIFY(m_dialogo->usinaGravada() >
            Linhas(QStringLiteral("SELECT min(IdUsina) FROM tb_Usina")).value(0).toLongLong());
}

void TstTelaUsinaTransferencia::usinaRecusada()
{
    Proprietario(R1, kCnpjTerceiro, QStringLiteral("TERCEIRA LTDA"));
    Usina(R1, kCnpjTerceiro, QStringLiteral("USINA VELHA"), QStringLiteral("T"));
    abre(Linha(usina::kTituloDestinoMinerio));
    clicaDono(0);
    m_dialogo->tela()->SSTabCadUsinas()->setTab(1);
    // Typed in lower case, yet it must collide with the stored "USINA VELHA".
    m.digita(QStringLiteral("txtUsina"), QStringLiteral("usina velha"));
    m.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Existe Usina cadastrada com o mesmo nome, favor renomear.")});
    // The refusal puts the user back on the field to correct. The checks below make sure that
    // nothing was stored, the dialog stayed open and no id was handed over.
    QVERIFY(TemFoco(m.campo(QStringLiteral("txtUsina"))));
    QCOMPARE(Plantas().size(), 1);
    QVERIFY(m_dialogo->isVisible());
    QVERIFY(m_devolvidas.isEmpty());
}

void TstTelaUsinaTransferencia::saida_data()
{
    // An empty nome makes the test pick a condition instead of typing a name. perguntas holds
    // every message expected while closing, and fecha tells whether the dialog ends up closed.
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QStringList>("perguntas");
    QTest::addColumn<bool>("fecha");
    // The answer is prepared but must not be needed, as the empty list of messages shows.
    QTest::newRow("nothing typed: no question") << QString() << int(vbNo) << QStringList() << true;
    QTest::newRow("a name typed, No") << QStringLiteral("alguem") << int(vbNo)
                                      << QStringList{QStringLiteral("Salvar alterações?")} << true;
    QTest::newRow("a name typed, Cancel")
        << QStringLiteral("alguem") << int(vbCancel) << QStringList{QStringLiteral("Salvar alterações?")} << false;
    // Yes saves first: the owner misses its condition, so the registration stays open on the refusal.
    QTest::newRow("a name typed, Yes, refused")
        << QStringLiteral("alguem") << int(vbYes)
        << QStringList{QStringLiteral("Salvar alterações?"), QStringLiteral("Campo obrigatório não informado.")}
        << false;
}

void TstTelaUsinaTransferencia::saida()
{
    QFETCH(QString, nome);
    QFETCH(int, resposta);
    QFETCH(QStringList, perguntas);
    QFETCH(bool, fecha);
    abre(Linha(usina::kTituloDestinoMinerio));
    if (!nome.isEmpty())
        m.digita(QStringLiteral("txtRazaoSocial"), nome);
    else
        m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), kTerceiros);
    // True in every row, the first included: a condition picked alone counts as a change, yet
    // closing then asks nothing. The question therefore does not depend on temAlteracoes alone.
    QVERIFY(m.tela->temAlteracoes());
    // The answer has to be ready before close, because the question comes up inside that call.
    m_programa->mensagens().responde({resposta});
    m_dialogo->close();
    QCOMPARE(mensagens(), perguntas);
    QCOMPARE(m_dialogo->isVisible(), !fecha);
    // Holds for Yes too, since that save is refused before an owner is stored.
    QCOMPARE(Donos(), QStringList());
    // Zero stands for no plant stored.
    QCOMPARE(m_dialogo->usinaGravada(), qint64(0));
}

void TstTelaUsinaTransferencia::condicoesSemUsinaPropria()
{
    // Owners whose first plant is of each condition, and the declarant without plants.
    const QString kDonoR = QStringLiteral("44.444.444/0001-44");
    const QString kDonoC = QStringLiteral("55.555.555/0001-55");
    const QString kDonoP = QStringLiteral("66.666.666/0001-66");
    // The owner list then shows A, B and C on rows 0 to 2 and the declarant on row 3, because D is
    // left out.
    Proprietario(R1, kCnpjTerceiro, QStringLiteral("A TERCEIRA"));
    Proprietario(R1, kDonoR, QStringLiteral("B RESPONSAVEL"));
    Proprietario(R1, kDonoC, QStringLiteral("C COLIGADA"));
    Proprietario(R1, kDonoP, QStringLiteral("D PROPRIA"));
    // The declarant has no plant here, yet clicking it must show the own plant condition.
    Proprietario(R1, R1.declarante, kNomeDeclarante);
    Usina(R1, kCnpjTerceiro, QStringLiteral("USINA T"), QStringLiteral("T"));
    Usina(R1, kDonoR, QStringLiteral("USINA R"), QStringLiteral("R"));
    Usina(R1, kDonoC, QStringLiteral("USINA C"), QStringLiteral("C"));
    Usina(R1, kDonoP, QStringLiteral("USINA P"), QStringLiteral("P"));
    // The true turns on the sale question, which takes the own plant out of the condition list.
    abre(Linha(usina::kTituloDestinoMinerio, true));
    auto* condicao = m.campo<QComboBox>(QStringLiteral("cmbCondicaoPropriedade"));
    QCOMPARE(Itens(condicao), (QStringList{kTerceiros, kResponsabilidade, kColigada}));
    // The owner whose first plant is the own one is not offered; neither are own plants.
    QCOMPARE(m_dialogo->tela()->DataGridUsinas()->totalRegistros(), 4);
    // Four plants are stored; the one with code P is not listed.
    QCOMPARE(m_dialogo->tela()->DataGridUsinaCompl()->totalRegistros(), 3);
    // Each owner shows its plants' condition by code, also after the declarant put the own plant back at the
    // head of the list.
    const QList<std::pair<int, QString>> mostrados{{0, kTerceiros}, {1, kResponsabilidade}, {2, kColigada},
                                                   {3, kPropria},   {0, kTerceiros},        {2, kColigada}};
    // Rows 0 and 2 are clicked again after row 3 because the declarant moves the entries. "Usina
    // de Terceiros" goes from index 0 to index 1, so choosing by position would now show "Usina
    // Própria" for row 0.
    for (const auto& [linha, texto] : mostrados) {
        clicaDono(linha);
        QCOMPARE(condicao->currentText(), texto);
    }
    // The own plant entry stays in the list after another owner is clicked.
    QCOMPARE(Itens(condicao), (QStringList{kPropria, kTerceiros, kResponsabilidade, kColigada}));
    // A new plant of the associated company is stored with its own code.
    m_dialogo->tela()->SSTabCadUsinas()->setTab(1);
    // The loop ended on row 2, so this plant belongs to kDonoC. Its condition now sits at index 3
    // instead of 2, and the code stored must still be C.
    m.digita(QStringLiteral("txtUsina"), QStringLiteral("usina c2"));
    m.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
    m.escolhe(QStringLiteral("cmbMetodos"), QStringLiteral("Moagem"));
    m.clica(QStringLiteral("cmbMetodosDown"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Plantas().last(), kDonoC + QStringLiteral("|USINA C2|C|1706|MINA UM"));
}

void TstTelaUsinaTransferencia::abertoDosBeneficiados()
{
    // Opened from the beneficiated products' transfer dialog: every condition and owner, and a new plant typed
    // from nothing.
    Proprietario(R1, R1.declarante, kNomeDeclarante);
    Usina(R1, R1.declarante, QStringLiteral("USINA P"), QStringLiteral("P"));
    usina::AberturaUsinaTransferencia abertura;
    // Nothing but the origin is set: without a mine or a municipality the plant tab has nothing to
    // fill in, hence the index -1 and the empty address below.
    abertura.origem = usina::kOrigemProdBeneficiada;
    abre(abertura);
    QCOMPARE(Itens(m.campo<QComboBox>(QStringLiteral("cmbCondicaoPropriedade"))),
             (QStringList{kPropria, kTerceiros, kResponsabilidade, kColigada}));
    clicaDono(0);
    QCOMPARE(m.campo<QComboBox>(QStringLiteral("cmbCondicaoPropriedade"))->currentText(), kPropria);
    m_dialogo->tela()->SSTabCadUsinas()->setTab(1);
    QCOMPARE(m_dialogo->tela()->OperacaoForm, 1);
    QCOMPARE(m.campo<UCComboBox>(QStringLiteral("cmbUF"))->ListIndex(), -1);
    QVERIFY(m.campo<QLineEdit>(QStringLiteral("txtEndereco"))->text().isEmpty());
    // The own plant is listed here, unlike when the movement asks about a sale.
    QCOMPARE(m_dialogo->tela()->DataGridUsinaCompl()->totalRegistros(), 1);
}

void TstTelaUsinaTransferencia::estadosDaUsina_data()
{
    // restrita tells whether the state and municipality lists hold a single entry. guardado is the
    // municipality id written to the stored plant, and municipioGuardado its name.
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("condicao");
    QTest::addColumn<bool>("restrita");
    QTest::addColumn<qint64>("guardado");
    QTest::addColumn<QString>("municipioGuardado");
    QTest::newRow("treated at the mine, under the declarant's responsibility")
        << usina::kTituloTratamentoNaMina << QStringLiteral("R") << true << kItabira << QStringLiteral("Itabira");
    // A municipality the title does not lie in, stored before: the list offers it besides the title's.
    QTest::newRow("treated at the mine, stored off the title")
        << usina::kTituloTratamentoNaMina << QStringLiteral("R") << true << kMariana << QStringLiteral("Mariana");
    // Same title as the rows above but another condition, and the lists are no longer restricted:
    // the dialog title alone does not decide it.
    QTest::newRow("treated at the mine, a third party's plant")
        << usina::kTituloTratamentoNaMina << QStringLiteral("T") << false << kItabira << QStringLiteral("Itabira");
    QTest::newRow("ore sent away") << usina::kTituloDestinoMinerio << QStringLiteral("C") << false << kItabira
                                   << QStringLiteral("Itabira");
}

void TstTelaUsinaTransferencia::estadosDaUsina()
{
    QFETCH(QString, titulo);
    QFETCH(QString, condicao);
    QFETCH(bool, restrita);
    QFETCH(qint64, guardado);
    QFETCH(QString, municipioGuardado);
    Proprietario(R1, kCnpjTerceiro, QStringLiteral("TERCEIRA LTDA"));
    const qint64 id = Usina(R1, kCnpjTerceiro, QStringLiteral("USINA VELHA"), condicao);
    {
        // The plant is moved before the dialog opens, so the screen reads the new municipality.
        // The block ends ex before that.
        Execucao ex;
        QVERIFY(ex.executa(QStringLiteral("UPDATE tb_Usina SET IdMunicipio = ? WHERE IdUsina = ?"), {guardado, id}));
    }
    abre(Linha(titulo));
    clicaDono(0);
    m_dialogo->tela()->SSTabCadUsinas()->setTab(1);
    const auto* uf = m.campo<UCComboBox>(QStringLiteral("cmbUF"));
    const auto* municipio = m.campo<UCComboBox>(QStringLiteral("cmbMunicipio"));
    // A new plant starts where the line is, even in the row whose stored plant lies in Mariana.
    QCOMPARE(uf->Text(), QStringLiteral("MG"));
    QCOMPARE(municipio->Text(), QStringLiteral("Itabira"));
    // Title 1 lies in Itabira alone.
    QCOMPARE(uf->ListCount() == 1, restrita);
    // For the unrestricted rows this asks just for a count other than one, not for a given number
    // of municipalities.
    QCOMPARE(municipio->ListCount() == 1, restrita);

    // The stored plant, its row clicked: its municipality offered once, and chosen.
    clicaUsina(0);
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtUsina"))->text(), QStringLiteral("USINA VELHA"));
    QStringList oferecidos;
    for (int i = 0; i < municipio->ListCount(); ++i)
        oferecidos << municipio->list(i);
    // With Itabira stored, the restricted list already has it and must not gain a second entry.
    // With Mariana stored, the entry has to be added to a list that held Itabira alone.
    QCOMPARE(oferecidos.count(municipioGuardado), 1);
    QCOMPARE(municipio->Text(), municipioGuardado);
    // The id behind the chosen entry must agree with its text, not just the text with the stored
    // name.
    QCOMPARE(municipio->ItemData(municipio->ListIndex()), guardado);
}

void TstTelaUsinaTransferencia::layout()
{
    Proprietario(R1, kCnpjTerceiro, QStringLiteral("TERCEIRA LTDA"));
    Usina(R1, kCnpjTerceiro, QStringLiteral("USINA VELHA"), QStringLiteral("R"));
    abre(Linha(usina::kTituloTratamentoNaMina));
    // The picture is taken before the check, so it exists even if the check ends the test.
    Captura(m_dialogo.get(), QStringLiteral("frmUsinaDadosBasicos_Transferencia_novo"));
    VERIFICA_LAYOUT(m_dialogo.get());
    clicaDono(0);
    m_dialogo->tela()->SSTabCadUsinas()->setTab(1);
    Captura(m_dialogo.get(), QStringLiteral("frmUsinaDadosBasicos_Transferencia_usina"));
    VERIFICA_LAYOUT(m_dialogo.get());
}

void TstTelaUsinaTransferencia::idRevistoGuardaONome()
{
    // The focus going back through an id already checked and on again asks nothing and keeps the name typed.
    abre(Linha(usina::kTituloDestinoMinerio));
    m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), kTerceiros);
    m.digita(QStringLiteral("mskCNPJ"), QStringLiteral("33000000000140"));
    m.digita(QStringLiteral("txtRazaoSocial"), QStringLiteral("terceira ltda"));
    Teclado::roteiro(QStringLiteral("S+Tab Tab"));
    QCOMPARE(Foco(), QStringLiteral("txtRazaoSocial"));
    // The digits typed without punctuation now read in the punctuated form; passing through the
    // field again must not alter them.
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("mskCNPJ"))->text(), kCnpjTerceiro);
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtRazaoSocial"))->text(), QStringLiteral("TERCEIRA LTDA"));
    QCOMPARE(mensagens(), QStringList());
    // Another id typed there is checked again.
    Teclado::roteiro(QStringLiteral("S+Tab ^A 123 Tab"));
    // The check runs on leaving the field. Three digits fit neither a CPF, which has 11, nor a
    // CNPJ, which has 14.
    QCOMPARE(mensagens(), QStringList{QStringLiteral("CPF/CNPJ Inválido!")});
}

void TstTelaUsinaTransferencia::usinaCadastradaPelaLista()
{
    // The plant tab opens on a new plant over the list of the report's plants: a click on any of them, the first
    // included, shows it as stored.
    Proprietario(R1, kCnpjTerceiro, QStringLiteral("TERCEIRA LTDA"));
    Usina(R1, kCnpjTerceiro, QStringLiteral("USINA UM"), QStringLiteral("R"));
    Usina(R1, kCnpjTerceiro, QStringLiteral("USINA DOIS"), QStringLiteral("R"));
    abre(Linha(usina::kTituloDestinoMinerio));
    clicaDono(0);
    m_dialogo->tela()->SSTabCadUsinas()->setTab(1);
    QCOMPARE(m_dialogo->tela()->OperacaoForm, 1);
    // Row 0 is clicked both as the first click after the tab opens and after row 1. The first case
    // matters because the row may already be the current one, and the click must still load the
    // plant.
    for (const auto& [linha, nome] : {std::pair{0, "USINA UM"}, std::pair{1, "USINA DOIS"}, std::pair{0, "USINA UM"}}) {
        clicaUsina(linha);
        QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtUsina"))->text(), QLatin1String(nome));
        // 0 means a stored plant is being edited, where 1 above meant a new one. Without this
        // change a save would add a second plant.
        QCOMPARE(m_dialogo->tela()->OperacaoForm, 0);
        QCOMPARE(Botoes(m.tela), QStringLiteral("1010"));
    }
}

void TstTelaUsinaTransferencia::focoPelaUsinaGuardadaGuardaOsNumeros()
{
    // A stored idle level with decimals stays as stored when the focus passes through it and the plant is saved.
    Proprietario(R1, kCnpjTerceiro, QStringLiteral("TERCEIRA LTDA"));
    Usina(R1, kCnpjTerceiro, QStringLiteral("USINA UM"), QStringLiteral("R"));
    // Stored second so that it is on row 1 of the list, the row clicked below.
    const qint64 id = Usina(R1, kCnpjTerceiro, QStringLiteral("USINA DOIS"), QStringLiteral("R"));
    {
        Execucao ex;
        QVERIFY(ex.executa(QStringLiteral("UPDATE tb_Usina SET NivelOciosidade = 12.5 WHERE IdUsina = ?"), {id}));
    }
    abre(Linha(usina::kTituloDestinoMinerio));
    clicaDono(0);
    m_dialogo->tela()->SSTabCadUsinas()->setTab(1);
    clicaUsina(1);
    auto* ociosidade = m.campo<QLineEdit>(QStringLiteral("txtNivelOciosidade"));
    // The database holds 12.5 and the screen shows it with a decimal comma.
    QCOMPARE(ociosidade->text(), QStringLiteral("12,5"));
    // Arrives as a Tab would, and the Tab that follows leaves the field, so whatever the field
    // does on entry and on exit both run.
    ociosidade->setFocus(Qt::TabFocusReason);
    Teclado::roteiro(QStringLiteral("Tab"));
    QCOMPARE(ociosidade->text(), QStringLiteral("12,5"));
    // Passing through must leave no change behind, or the user would appear to have edited the
    // plant.
    QVERIFY(!m.tela->temAlteracoes());
    // Changing the name gives the save something to write, while the idle level goes through the
    // same save untouched.
    m.digita(QStringLiteral("txtUsina"), QStringLiteral("usina duas"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Registro alterado.")});
    // 12.5 must survive the trip through the comma on screen: neither cut to 12 nor read as 125.
    QCOMPARE(Linhas(QStringLiteral("SELECT DescUsina, NivelOciosidade FROM tb_Usina WHERE IdUsina = ?"), {id}),
             QStringList{QStringLiteral("USINA DUAS|12.5")});
}

// Creates the QApplication the widgets need and runs the tests. The .moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TstTelaUsinaTransferencia)
#include "tst_telausinatransferencia.moc"
