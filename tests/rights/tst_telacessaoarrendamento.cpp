// The ownership-condition screen as a user works it: a title both ceded in part to several holders and
// leased wholly to one, the area checks, a stored condition changed and its holders replaced, holder ids
// refused in the boxes and in the grids, the holder buttons, deletion, leaving with changes, the stored
// answer that cannot be taken back, another title chosen in the list, the masked fields' checks, Esc, a save
// that fails, and a name typed without its id; with the rows stored and the messages shown word for word.
#include "PalcoCessaoArrendamento.h"

#include "platform/Mensagens.h"

#include <QRegularExpression>

#include <memory>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// The texts are compared whole, accents and final stop included, so a wording changed on the
// screen must be changed here too. The first two come with the critical icon and the declarant's
// with the information icon; idNaCaixa picks the icon it expects by comparing the text with
// kDeclarante.
const QString kObrigatorio = QStringLiteral("Campo obrigatório não informado.");
const QString kInvalido = QStringLiteral("CPF/CNPJ Inválido.");
const QString kDeclarante = QStringLiteral("O CPF/CNPJ não pode ser o mesmo do minerador declarante.");

// Base is the palette role that line edits and grids fill their background with, so this reads the
// error colour on a field. For frames, options and labels use moldura: the two roles are painted
// apart, and reading the wrong one would miss the mark.
QColor fundo(const QWidget* w)
{
    return w->palette().color(QPalette::Base);
}

// The Window role, for widgets with no text background of their own: frames, option buttons and
// labels. critica chooses between this and fundo by the widget's class.
QColor moldura(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

// The titles the title list offers.
QStringList listados(const Usuario& u)
{
    // Read item by item in list order, so a comparison with this checks the order of the titles as
    // well as which ones are offered.
    QStringList l;
    auto* combo = u.campo<UCComboBox>(QStringLiteral("UCcmbVELM"));
    for (int i = 0; i < combo->ListCount(); ++i)
        l << combo->list(i);
    return l;
}

QString sigla(const Usuario& u)
{
    return u.campo<QLabel>(QStringLiteral("lblSigla"))->text();
}

// Which tabs are enabled ("10": Cessão only) and which is in front.
QString abas(const Usuario& u)
{
    // "01 1" means that the cession tab (0) is disabled, the lease tab (1) is enabled and the
    // lease tab is in front. A title both ceded and leased gives "11 0".
    return QStringLiteral("%1%2 %3")
        .arg(int(u.abas()->abaHabilitada(0)))
        .arg(int(u.abas()->abaHabilitada(1)))
        .arg(u.abas()->tab());
}

// A holder typed into a tab's boxes: the id leaves its box with Tab, as the user moves to the name.
void titular(const Usuario& u, const QString& sufixo, const QString& id, const QString& nome)
{
    // The id goes first because leaving its box rewrites the name box: an accepted id replaces the
    // name with the one found for it, or empties it. A name typed before would be lost. With an
    // empty nome nothing is typed there, which lets a case see the name that the lookup brought,
    // or its absence.
    u.digita(QStringLiteral("txtCPF_CNPJ") + sufixo, id);
    u.tab();
    if (!nome.isEmpty())
        u.digita(QStringLiteral("txtNome") + sufixo, nome);
}

} // namespace

// Each case lays its stored rows with condicao, opens the screen in a JanelaTitularidade and
// drives it through a Usuario. The rows must exist before abre, since the screen shows a stored
// condition as it opens. Checks then run over three things: the messages, the rows in the table,
// and the state of the buttons and fields.
class TstTelaCessaoArrendamento : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> m_programa;
    // The script of the program of the current case: responde queues the answers for questions to
    // come, and the messages shown pile up until limpa. Several cases fetch a column that is also
    // called mensagens, which hides this method inside them, hence the this-> there.
    RoteiroMensagens& mensagens() { return m_programa->mensagens(); }

private Q_SLOTS:
    // Runs before each case and before each data row, so no row sees what another stored. The
    // program comes first because the steps after it work on what it sets up, and the colours are
    // set before a case opens the screen, since the cases compare palettes with these same
    // constants.
    void init()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        g.glngCorFundo = kCorFundo;
        g.glngCorBotao = kCorBotao;
        g.glngCorErro = kCorErro;
        titulos();
    }
    void cleanup()
    {
        // Runs the events still queued, deferred deletions among them, while the program is alive.
        // Without it they would be delivered after the program they may depend on is gone.
        QTest::qWait(0);
        m_programa.reset();
    }

    // Qt Test runs these slots in the order declared. A slot with a _data companion runs once for
    // each row the companion adds, and the two are matched by name alone, so they must be renamed
    // together.
    void cessaoEArrendamentoComVariosTitulares();
    void areas_data();
    void areas();
    void alteracaoSubstituiTitulares();
    void idNaCaixa_data();
    void idNaCaixa();
    void idRecusadoParaAGravacao_data();
    void idRecusadoParaAGravacao();
    void idNaGrade_data();
    void idNaGrade();
    void botoesDosTitulares();
    void exclusao();
    void perguntaAoSair_data();
    void perguntaAoSair();
    void respostaArmazenada();
    void outroTituloNaLista();
    void camposMascarados_data();
    void camposMascarados();
    void recusasNaoDisputamOFoco_data();
    void recusasNaoDisputamOFoco();
    void celulaECampoRecusados_data();
    void celulaECampoRecusados();
    void critica_data();
    void critica();
    void escMostraOArmazenado();
    void novoEEscNaoDuplicamTitulares();
    void marcasDaRespostaSaemAoMostrar_data();
    void marcasDaRespostaSaemAoMostrar();
    void falhaNaGravacao();
    void semCessaoNemArrendamento();
    void nomeSemIdNaoPassaAoOutroLado_data();
    void nomeSemIdNaoPassaAoOutroLado();
};

// One title goes through both tabs in a single save: a partial cession with two holders becomes
// two rows, a whole lease becomes one. The case then reads the screen back from what was stored
// and starts a new condition, to see that the title is no longer offered.
void TstTelaCessaoArrendamento::cessaoEArrendamentoComVariosTitulares()
{
    JanelaTitularidade janela;
    frmCessaoArrendamento* tela = janela.abre();
    Usuario u{tela};
    QCOMPARE(tela->windowTitle(), kTitulo);
    // No stored condition: a new one, for the titles leased or ceded, the first chosen.
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    // OperacaoForm tells what a save would do: 1 stores a new condition, 2 changes a stored one,
    // and 0 is a stored condition being browsed with nothing edited.
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(listados(u), (QStringList{kArrendado, kCedido, kAmbos}));
    QCOMPARE(sigla(u), QStringLiteral("PL"));
    // The first title is leased but not ceded, so the lease tab alone is enabled and is brought to
    // the front. Choosing the title that is both enables the two and puts the cession in front.
    QCOMPARE(abas(u), QStringLiteral("01 1"));
    u.escolhe(kAmbos);
    QCOMPARE(sigla(u), QStringLiteral("CMIN"));
    QCOMPARE(abas(u), QStringLiteral("11 0"));
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));

    // Ceded in part to a person and a company.
    u.clica(QStringLiteral("optCedidaParcial"));
    // Choosing an option counts as an edit, while choosing the title just before did not: the
    // buttons stayed "0100" there and become "0101" here.
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    // A partial condition takes a list of holders and an area, so the grid and the area box
    // appear. The number of the title of origin stays hidden for a title ceded away;
    // camposMascarados reaches that field through optAdquiridaParcial.
    QVERIFY(u.campo(QStringLiteral("tdbgCessao"))->isVisibleTo(tela));
    QVERIFY(u.campo(QStringLiteral("txtExtensaoAreaCessao"))->isVisibleTo(tela));
    QVERIFY(!u.campo(QStringLiteral("mskVELMCessao"))->isVisibleTo(tela));
    QCOMPARE(u.campo<QLabel>(QStringLiteral("lblDadosCessao"))->text(), QStringLiteral("Dados do(s) Cessionário(s)"));
    // Digits alone are typed and the mask supplies the slashes: 10032008 is shown as 10/03/2008
    // and stored as 2008-03-10.
    u.digita(QStringLiteral("mskAverbacaoDOUCessao"), QStringLiteral("10032008"));
    // The last two digits typed are the decimals: 2550 is 25,50 on the screen and 25.5 in the
    // table.
    u.digita(QStringLiteral("txtExtensaoAreaCessao"), QStringLiteral("2550"));
    titular(u, QStringLiteral("Cessao"), QStringLiteral("12345678909"), QStringLiteral("joão da silva"));
    QCOMPARE(u.caixa(QStringLiteral("txtCPF_CNPJCessao"))->text(), kCpf1);
    QCOMPARE(u.caixa(QStringLiteral("txtNomeCessao"))->text(), QStringLiteral("JOÃO DA SILVA"));
    u.clica(QStringLiteral("cmdIncluirCessao"));
    titular(u, QStringLiteral("Cessao"), QStringLiteral("11444777000161"), QStringLiteral("mineradora alfa"));
    u.clica(QStringLiteral("cmdIncluirCessao"));
    QCOMPARE(u.titulares(0), (QStringList{kCpf1 + "|JOÃO DA SILVA", kCnpj1 + "|MINERADORA ALFA"}));
    // Including a holder empties the boxes, so the next one can be typed straight away and a later
    // save has no half-typed holder left in them.
    QCOMPARE(u.caixa(QStringLiteral("txtCPF_CNPJCessao"))->text(), QString());

    // Leased wholly to a person the person tables know: the name comes with the id.
    u.aba(1);
    u.clica(QStringLiteral("optArrendadaTotal_0"));
    // This kind of lease brings up the yes/no question on the title's information; a lease through
    // optArrendadaTotal_1 does not, as respostaArmazenada shows. A whole lease has one holder, so
    // the boxes are used and the grid stays hidden.
    QVERIFY(u.campo(QStringLiteral("fraDadosVELM"))->isVisibleTo(tela));
    QVERIFY(!u.campo(QStringLiteral("tdbgArrendamento"))->isVisibleTo(tela));
    u.digita(QStringLiteral("mskAverbacaoDOUArrendamento"), QStringLiteral("01022008"));
    u.digita(QStringLiteral("mskPrazoArrendamento"), QStringLiteral("31122012"));
    // No name is given, so what appears in the name box can come from the lookup made as the id
    // box is left, and from nowhere else.
    titular(u, QStringLiteral("Arrendamento"), QStringLiteral("98765432100"), QString());
    QCOMPARE(u.caixa(QStringLiteral("txtNomeArrendamento"))->text(), QStringLiteral("MARIA SOUZA"));
    u.clica(QStringLiteral("OptSim"));
    QCOMPARE(mensagens().quantidade(), 0);

    u.botao(3);
    QCOMPARE(Textos(mensagens()), QStringList{"Registro incluído."});
    QCOMPARE(mensagens().ultima().icon(), int(vbInformation));
    QCOMPARE(mensagens().ultima().title, kTitulo);
    // Fields by position: title, condition, row number, publication date, area, one field null
    // here, term, holder's id, holder's name. Both cession rows repeat the date and the area,
    // since each holder has a row of its own. The numbering runs on from one tab to the other: 8
    // and 9 for the cession, 10 for the lease, which has no area because it is whole.
    QCOMPARE(condicoes(),
             (QStringList{"000303/2007|1|8|2008-03-10|25.5|<null>|<null>|123.456.789-09|JOÃO DA SILVA",
                          "000303/2007|1|9|2008-03-10|25.5|<null>|<null>|11.444.777/0001-61|MINERADORA ALFA",
                          "000303/2007|4|10|2008-02-01|<null>|<null>|2012-12-31|987.654.321-00|MARIA SOUZA"}));
    // The answer given with OptSim is kept with the title's characterization, apart from the
    // condition rows, so it needs a check of its own.
    QCOMPARE(resposta(kAmbos), QStringLiteral("S"));
    // The tree is refreshed once for the save, not once for each tab or row written.
    QCOMPARE(janela.atualizacoesArvore, 1);

    // The stored condition is shown, for its title only.
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    auto* lista = u.campo<GradeLista>(QStringLiteral("tdbgCessaoArrendamento"));
    QCOMPARE(lista->totalRegistros(), 1);
    QCOMPARE(lista->campo(QStringLiteral("CondicaoTitularidade")).toString(), QStringLiteral("Cessão e Arrendamento"));
    // The title of a stored condition is locked: its rows belong to that title, and another is
    // reached through the list of conditions or with New.
    QVERIFY(!u.campo(QStringLiteral("UCcmbVELM"))->isEnabled());
    QCOMPARE(abas(u), QStringLiteral("11 0"));
    QVERIFY(u.opcao(QStringLiteral("optCedidaParcial"))->isChecked());
    QCOMPARE(u.campo<ValorMonetario>(QStringLiteral("txtExtensaoAreaCessao"))->Text(), QStringLiteral("25,50"));
    QCOMPARE(u.titulares(0).size(), 2);
    QVERIFY(u.opcao(QStringLiteral("OptSim"))->isChecked());
    QCOMPARE(u.campo<CampoMascara>(QStringLiteral("mskPrazoArrendamento"))->texto(), QStringLiteral("31/12/2012"));
    // The screen remembers the stored answer separately from the option shown; it is what later
    // keeps a stored "S" from being turned into a No.
    QCOMPARE(tela->respostaArmazenada(), QStringLiteral("S"));

    // New offers the titles still without a condition.
    u.botao(1);
    QCOMPARE(listados(u), (QStringList{kArrendado, kCedido}));
    // New pressed over a stored condition gives "0101" at once, unlike the "0100" of a screen
    // opened with nothing stored: here there is something to go back to, as
    // novoEEscNaoDuplicamTitulares does with Esc.
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
}

// clang-format off
void TstTelaCessaoArrendamento::areas_data()
{
    // The limits sit on both sides of the title's own area, with two decimals typed as digits: for
    // the 50 ha title, 4999 is 49,99 and passes while 5000 is 50,00 and is refused, so a part must
    // be strictly smaller than the whole.
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("opcao");
    QTest::addColumn<QString>("area");      // typed as digits
    QTest::addColumn<QStringList>("mensagens");
    // The ceded title has 50 ha; the leased one 100 ha.
    QTest::newRow("cedida menor")        << kCedido << "optCedidaParcial" << "4999"
                                         << QStringList{"Registro incluído."};
    QTest::newRow("cedida igual")        << kCedido << "optCedidaParcial" << "5000"
                                         << QStringList{"A extensão da área cedida deve ser menor que a informada em "
                                                        "Caracterização Legal."};
    // The area may be left blank: the comparison applies to an area that was typed, and the
    // condition is stored without one.
    QTest::newRow("cedida vazia")        << kCedido << "optCedidaParcial" << ""
                                         << QStringList{"Registro incluído."};
    // 90 ha pass on a title of 50: an acquired part is not held to the area of this title, as the
    // ceded and leased parts are.
    QTest::newRow("adquirida maior")     << kCedido << "optAdquiridaParcial" << "9000"
                                         << QStringList{"Registro incluído."};
    QTest::newRow("arrendada maior")     << kArrendado << "optArrendadaParcial_1" << "10001"
                                         << QStringList{"A extensão da área arrendada deve ser menor que a informada "
                                                        "em Caracterização Legal."};
    // This option saves with the yes/no question unanswered, whereas optArrendadaTotal_0 is
    // refused without an answer (the last row of critica).
    QTest::newRow("arrendada menor")     << kArrendado << "optArrendadaParcial_0" << "9999"
                                         << QStringList{"Registro incluído."};
}
// clang-format on

void TstTelaCessaoArrendamento::areas()
{
    QFETCH(QString, titulo);
    QFETCH(QString, opcao);
    QFETCH(QString, area);
    QFETCH(QStringList, mensagens);
    JanelaTitularidade janela;
    Usuario u{janela.abre()};
    u.escolhe(titulo);
    const QString sufixo = titulo == kCedido ? QStringLiteral("Cessao") : QStringLiteral("Arrendamento");
    u.clica(opcao);
    // The box is typed into only where the chosen option shows it, so one sequence serves the
    // options with an area and any without.
    if (u.campo(QStringLiteral("txtExtensaoArea") + sufixo)->isVisibleTo(u.tela))
        u.digita(QStringLiteral("txtExtensaoArea") + sufixo, area);
    titular(u, sufixo, QStringLiteral("12345678909"), QStringLiteral("ana"));
    // Partial conditions take their holders from the grid. Left in the boxes, the holder would not
    // count and the save would stop at the missing holders before it said anything of the area.
    u.clica(QStringLiteral("cmdIncluir") + sufixo);
    u.botao(3);
    QCOMPARE(Textos(this->mensagens()), mensagens);
    // The first message decides which half of the checks applies: a text starting with "Registro"
    // means that the save went through and left one row.
    if (mensagens.first().startsWith(QLatin1String("Registro"))) {
        QCOMPARE(condicoes().size(), 1);
        return;
    }
    // The area's text is selected for typing over, on its tab.
    QCOMPARE(condicoes().size(), 0);
    QCOMPARE(Foco(), QStringLiteral("txtExtensaoArea") + sufixo);
    QVERIFY(u.campo<ValorMonetario>(QStringLiteral("txtExtensaoArea") + sufixo)->SelLength() > 0);
    QCOMPARE(u.abas()->tab(), titulo == kCedido ? 0 : 1);
    QCOMPARE(u.tela->OperacaoForm, 1);
}

// Two stored rows that differ in the holder make up one condition on the screen. The case swaps
// one holder and checks that a save replaces the whole set of the title's rows instead of patching
// the one that changed.
void TstTelaCessaoArrendamento::alteracaoSubstituiTitulares()
{
    condicao(kCedido, QStringLiteral("1"), 20, kCpf1, QStringLiteral("JOÃO"),
             {{QStringLiteral("AverbacaoDOU"), QStringLiteral("2008-03-10")}, {QStringLiteral("ExtensaoArea"), 12.5}});
    condicao(kCedido, QStringLiteral("1"), 21, kCnpj1, QStringLiteral("ALFA"),
             {{QStringLiteral("AverbacaoDOU"), QStringLiteral("2008-03-10")}, {QStringLiteral("ExtensaoArea"), 12.5}});
    JanelaTitularidade janela;
    frmCessaoArrendamento* tela = janela.abre();
    Usuario u{tela};
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(abas(u), QStringLiteral("10 0"));
    QVERIFY(u.opcao(QStringLiteral("optCedidaParcial"))->isChecked());
    QCOMPARE(u.campo<CampoMascara>(QStringLiteral("mskAverbacaoDOUCessao"))->texto(), QStringLiteral("10/03/2008"));
    QCOMPARE(u.campo<ValorMonetario>(QStringLiteral("txtExtensaoAreaCessao"))->Text(), QStringLiteral("12,50"));
    QCOMPARE(u.titulares(0), (QStringList{kCpf1 + "|JOÃO", kCnpj1 + "|ALFA"}));
    // Holders of a partial condition go to the grid and the boxes stay empty, ready for another
    // one. A whole condition is shown the other way, with its holder in the boxes.
    QCOMPARE(u.caixa(QStringLiteral("txtCPF_CNPJCessao"))->text(), QString());
    QCOMPARE(mensagens().quantidade(), 0);

    // The first holder out, another in.
    u.clicaCelula(QStringLiteral("tdbgCessao"), 0, 0);
    u.clica(QStringLiteral("cmdExcluirCessao"));
    QCOMPARE(u.titulares(0), QStringList{kCnpj1 + "|ALFA"});
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    // Removing a holder is an edit in itself: the form goes from browsing (0) to changing a stored
    // condition (2) with nothing typed.
    QCOMPARE(tela->OperacaoForm, 2);
    titular(u, QStringLiteral("Cessao"), QStringLiteral("33444555000181"), QStringLiteral("beta"));
    u.clica(QStringLiteral("cmdIncluirCessao"));
    // The save deletes the title's rows before it numbers the new ones. Rows 20 and 21 are already
    // gone when the largest number is looked up, so the new ones are 8 and 9; numbered before the
    // deletion they would be 22 and 23.
    u.botao(3);
    QCOMPARE(Textos(mensagens()), QStringList{"Registro alterado."});
    // Every row of the title written again, numbered after the largest left in the table.
    QCOMPARE(condicoes(), (QStringList{"000202/2006|1|8|2008-03-10|12.5|<null>|<null>|11.444.777/0001-61|ALFA",
                                       "000202/2006|1|9|2008-03-10|12.5|<null>|<null>|33.444.555/0001-81|BETA"}));
    QCOMPARE(janela.atualizacoesArvore, 1);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
}

// clang-format off
void TstTelaCessaoArrendamento::idNaCaixa_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("caixa");      // the id box afterwards
    QTest::addColumn<QString>("nome");       // the name box afterwards ("FULANO" typed first)
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QString>("foco");
    // Twelve digits are neither a CPF (11) nor a CNPJ (14). This refusal comes before the name is
    // touched, so FULANO stays; with a proper length and wrong check digits, as in the next row,
    // the name is emptied too.
    QTest::newRow("doze dígitos")   << "123456789012" << "123456789012" << "FULANO"
                                    << QStringList{kInvalido} << "txtCPF_CNPJCessao";
    QTest::newRow("dígito errado")  << "12345678900"  << "12345678900"  << ""
                                    << QStringList{kInvalido} << "txtCPF_CNPJCessao";
    // Zeros satisfy the check-digit sums, which give 0 and 0, so this id is refused by a rule
    // other than the arithmetic.
    QTest::newRow("catorze zeros")  << "00000000000000" << "00000000000000" << ""
                                    << QStringList{kInvalido} << "txtCPF_CNPJCessao";
    // Eleven ones pass the arithmetic: the first sum is 54 and 540 mod 11 is 1, the second is 65
    // and 650 mod 11 is 1, both equal to the digits typed. The id is accepted and formatted, and
    // since no person is found for it the name typed before is emptied.
    QTest::newRow("onze iguais")    << "11111111111"  << "111.111.111-11" << "" << QStringList{} << "txtNomeCessao";
    // Eleven digits, so a CPF despite the row's name. The person tables know it, and the stored
    // name replaces the FULANO typed before.
    QTest::newRow("CNPJ conhecido") << "98765432100"  << kCpf2 << "MARIA SOUZA" << QStringList{} << "txtNomeCessao";
    // The declarant's own id empties both boxes, while an invalid one stays in its box to be
    // corrected.
    QTest::newRow("do declarante")  << "11222333000181" << "" << "" << QStringList{kDeclarante} << "txtCPF_CNPJCessao";
    // An empty box is no error when it is left: no message, and the focus moves on. The save and
    // the "Incluir" button are the ones that ask for an id.
    QTest::newRow("vazio")          << ""             << "" << "" << QStringList{} << "txtNomeCessao";
}
// clang-format on

void TstTelaCessaoArrendamento::idNaCaixa()
{
    QFETCH(QString, digitado);
    QFETCH(QString, caixa);
    QFETCH(QString, nome);
    QFETCH(QStringList, mensagens);
    QFETCH(QString, foco);
    JanelaTitularidade janela;
    Usuario u{janela.abre()};
    // A whole cession is used so that the holder lives in the boxes and no grid takes part.
    u.escolhe(kCedido);
    u.clica(QStringLiteral("optCedidaTotal"));
    u.digita(QStringLiteral("txtNomeCessao"), QStringLiteral("fulano"));
    u.digita(QStringLiteral("txtCPF_CNPJCessao"), digitado);
    u.tab();
    QCOMPARE(Textos(this->mensagens()), mensagens);
    if (!mensagens.isEmpty()) {
        QCOMPARE(this->mensagens().ultima().icon(), int(mensagens.first() == kDeclarante ? vbInformation : vbCritical));
        QCOMPARE(this->mensagens().ultima().title, kTitulo);
    }
    QCOMPARE(u.caixa(QStringLiteral("txtCPF_CNPJCessao"))->text(), caixa);
    QCOMPARE(u.caixa(QStringLiteral("txtNomeCessao"))->text(), nome);
    QCOMPARE(Foco(), foco);
    // Entering the box again gives back the digits of a formatted id.
    u.clica(QStringLiteral("txtCPF_CNPJCessao"));
    // A dot is found in formatted ids alone. Refused ids stayed as typed and have no digits to
    // give back, so there is nothing to check for them.
    if (caixa.contains(u'.'))
        QCOMPARE(u.caixa(QStringLiteral("txtCPF_CNPJCessao"))->text(),
                 QString(caixa).remove(QRegularExpression("[./-]")));
}

// clang-format off
void TstTelaCessaoArrendamento::idRecusadoParaAGravacao_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QStringList>("mensagens");
    QTest::newRow("inválido")      << "123456789012"   << QStringList{kInvalido};
    QTest::newRow("do declarante") << "11222333000181" << QStringList{kDeclarante};
}
// clang-format on

void TstTelaCessaoArrendamento::idRecusadoParaAGravacao()
{
    // Typed and saved without leaving the box: the save checks the box as leaving it would, and stops.
    QFETCH(QString, digitado);
    // Here mensagens is the column, so the script is reached with this-> below.
    QFETCH(QStringList, mensagens);
    JanelaTitularidade janela;
    frmCessaoArrendamento* tela = janela.abre();
    Usuario u{tela};
    u.escolhe(kCedido);
    u.clica(QStringLiteral("optCedidaTotal"));
    // The id is typed last so that the focus is still in its box at the save. The other way round,
    // moving on to the name would run the check before the save does.
    u.digita(QStringLiteral("txtNomeCessao"), QStringLiteral("ana"));
    u.digita(QStringLiteral("txtCPF_CNPJCessao"), digitado);
    u.botao(3);
    QCOMPARE(Textos(this->mensagens()), mensagens);
    QCOMPARE(condicoes(), QStringList());
    // A refused save leaves the new condition as it was, still unsaved and open to correction.
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    QCOMPARE(Foco(), QStringLiteral("txtCPF_CNPJCessao"));
    // The name typed is kept: a save looks no name up.
    QCOMPARE(u.caixa(QStringLiteral("txtNomeCessao"))->text(), QStringLiteral("ANA"));
}

// clang-format off
void TstTelaCessaoArrendamento::idNaGrade_data()
{
    // Column 0 holds the ids and column 1 the names. A refused cell must leave the list equal to
    // antes, so the refusal also puts back the value that was there.
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QStringList>("titulares"); // the list afterwards, then as stored by Save
    const QStringList antes{kCpf1 + "|JOÃO", kCnpj1 + "|ALFA"};
    QTest::newRow("curto")         << 0 << 0 << "123" << QStringList{kInvalido} << antes;
    QTest::newRow("dígito errado") << 0 << 0 << "12345678900" << QStringList{kInvalido} << antes;
    QTest::newRow("formatado errado") << 0 << 0 << "123.456.789-00" << QStringList{kInvalido} << antes;
    QTest::newRow("do declarante") << 1 << 0 << "11222333000181" << QStringList{kDeclarante} << antes;
    // The id typed over the first holder belongs to the second, which proves the comparison with
    // the other rows and not just with the row being edited.
    QTest::newRow("repetido")      << 0 << 0 << "11444777000161"
                                   << QStringList{"Este CPF/CNPJ já foi declarado"} << antes;
    // One space counts as no name: blanks are not enough to fill it.
    QTest::newRow("sem nome")      << 1 << 1 << " " << QStringList{"Preencha o campo Razão Social/Nome."} << antes;
    // In the grid a valid id changes the id alone. The person tables know this one as MARIA SOUZA,
    // yet the name stays JOÃO; the lookup belongs to the id box.
    QTest::newRow("CPF válido")    << 0 << 0 << "98765432100" << QStringList{}
                                   << QStringList{kCpf2 + "|JOÃO", kCnpj1 + "|ALFA"};
    QTest::newRow("nome")          << 1 << 1 << "alfa s.a." << QStringList{}
                                   << QStringList{kCpf1 + "|JOÃO", kCnpj1 + "|ALFA S.A."};
}
// clang-format on

void TstTelaCessaoArrendamento::idNaGrade()
{
    QFETCH(int, linha);
    QFETCH(int, coluna);
    QFETCH(QString, digitado);
    QFETCH(QStringList, mensagens);
    QFETCH(QStringList, titulares);
    condicao(kCedido, QStringLiteral("1"), 20, kCpf1, QStringLiteral("JOÃO"));
    condicao(kCedido, QStringLiteral("1"), 21, kCnpj1, QStringLiteral("ALFA"));
    JanelaTitularidade janela;
    frmCessaoArrendamento* tela = janela.abre();
    Usuario u{tela};
    u.celula(QStringLiteral("tdbgCessao"), linha, coluna, digitado);
    QCOMPARE(Textos(this->mensagens()), mensagens);
    QCOMPARE(u.titulares(0), titulares);
    if (!mensagens.isEmpty()) {
        // A refused cell is no edit: the screen goes on browsing the stored condition, with
        // nothing to save.
        QCOMPARE(Botoes(tela), QStringLiteral("1010"));
        // The cell refused stays current with the focus: the id typed again goes to it, not to the next cell.
        const GradeMatriz* grade = u.grade(QStringLiteral("tdbgCessao"));
        QVERIFY(grade->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(grade->linhaAtual(), linha);
        QCOMPARE(grade->colunaAtual(), coluna);
        return;
    }
    // An accepted cell is a change of the condition, stored by Save.
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    u.botao(3);
    QCOMPARE(Textos(this->mensagens()), QStringList{"Registro alterado."});
    // Sections 7 and 8 of a stored row are the holder's id and name, joined by the same bar that
    // titulares uses, so the two lists compare directly and in the same order.
    QStringList armazenados;
    for (const QString& l : condicoes())
        armazenados << l.section(u'|', 7, 8);
    QCOMPARE(armazenados, titulares);
}

// Follows the include and exclude buttons through each refusal in the order the screen checks
// them: missing id, missing name, invalid id, repeated id. The messages are cleared after each
// step, so each comparison sees what that step alone showed.
void TstTelaCessaoArrendamento::botoesDosTitulares()
{
    JanelaTitularidade janela;
    Usuario u{janela.abre()};
    u.escolhe(kCedido);
    u.clica(QStringLiteral("optAdquiridaParcial"));
    QCOMPARE(u.campo<QLabel>(QStringLiteral("lblDadosCessao"))->text(), QStringLiteral("Dados do(s) Cedente(s)"));
    // The blank row of an empty list takes no typing, and "Excluir" there does nothing.
    u.celula(QStringLiteral("tdbgCessao"), 0, 1, QStringLiteral("x"));
    u.clica(QStringLiteral("cmdExcluirCessao"));
    QCOMPARE(u.titulares(0), QStringList{"|"});
    QCOMPARE(mensagens().quantidade(), 0);

    // Both boxes are empty and one message comes: the id is asked for first and receives the
    // focus.
    u.clica(QStringLiteral("cmdIncluirCessao"));
    QCOMPARE(Textos(mensagens()), QStringList{"Preencha o campo CPF/CNPJ."});
    QCOMPARE(mensagens().ultima().icon(), int(vbInformation));
    QCOMPARE(Foco(), QStringLiteral("txtCPF_CNPJCessao"));
    mensagens().limpa();
    // The click checks the id as leaving its box does.
    u.digita(QStringLiteral("txtCPF_CNPJCessao"), QStringLiteral("12345678909"));
    u.clica(QStringLiteral("cmdIncluirCessao"));
    QCOMPARE(Textos(mensagens()), QStringList{"Preencha o campo Razão Social/Nome."});
    QCOMPARE(Foco(), QStringLiteral("txtNomeCessao"));
    QCOMPARE(u.caixa(QStringLiteral("txtCPF_CNPJCessao"))->text(), kCpf1);
    mensagens().limpa();
    u.digita(QStringLiteral("txtNomeCessao"), QStringLiteral("joão"));
    u.clica(QStringLiteral("cmdIncluirCessao"));
    QCOMPARE(u.titulares(0), QStringList{kCpf1 + "|JOÃO"});
    // The click on "Incluir" both leaves the box and asks for the check, yet the message must come
    // once; the comparison with a list of one would catch a second.
    u.digita(QStringLiteral("txtCPF_CNPJCessao"), QStringLiteral("123456789012"));
    u.clica(QStringLiteral("cmdIncluirCessao"));
    QCOMPARE(Textos(mensagens()), QStringList{kInvalido});
    mensagens().limpa();
    // A repeated id is refused after the name is typed, and the boxes keep their text so that the
    // id can be corrected without typing the name again. The list two steps below, with two
    // holders, shows that the refused one was not added.
    titular(u, QStringLiteral("Cessao"), QStringLiteral("12345678909"), QStringLiteral("outro nome"));
    u.clica(QStringLiteral("cmdIncluirCessao"));
    QCOMPARE(Textos(mensagens()), QStringList{"Este CPF/CNPJ já foi declarado"});
    QCOMPARE(u.caixa(QStringLiteral("txtNomeCessao"))->text(), QStringLiteral("OUTRO NOME"));
    mensagens().limpa();
    titular(u, QStringLiteral("Cessao"), QStringLiteral("11444777000161"), QStringLiteral("alfa"));
    u.clica(QStringLiteral("cmdIncluirCessao"));
    QCOMPARE(u.titulares(0), (QStringList{kCpf1 + "|JOÃO", kCnpj1 + "|ALFA"}));

    // The holder of the row clicked goes.
    u.clicaCelula(QStringLiteral("tdbgCessao"), 1, 0);
    u.clica(QStringLiteral("cmdExcluirCessao"));
    QCOMPARE(u.titulares(0), QStringList{kCpf1 + "|JOÃO"});
    QCOMPARE(mensagens().quantidade(), 0);
}

// Deletes two conditions one after the other: the first deletion moves the screen to the condition
// that is left, the second leaves none and the screen turns to a new one.
void TstTelaCessaoArrendamento::exclusao()
{
    condicao(kArrendado, QStringLiteral("4"), 20, kCpf1, QStringLiteral("JOÃO"));
    condicao(kCedido, QStringLiteral("0"), 21, kCpf2, QStringLiteral("MARIA"));
    // There is no WHERE here on purpose of the checks below: the answer is set in both reports, so
    // that clearing it in one and finding "N" in the other proves that the deletion keeps to its
    // own report.
    executa(Conexao(), QStringLiteral("UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET VELMInformacao = 'N'"));
    JanelaTitularidade janela;
    frmCessaoArrendamento* tela = janela.abre();
    Usuario u{tela};
    QCOMPARE(u.campo<UCComboBox>(QStringLiteral("UCcmbVELM"))->Text(), kArrendado);

    // Answers are queued before the click, because the question is asked and answered inside it.
    mensagens().responde({vbNo});
    u.botao(5);
    QCOMPARE(Textos(mensagens()), QStringList{"Deseja excluir?"});
    QCOMPARE(mensagens().ultima().style, int(vbQuestion + vbYesNo));
    QCOMPARE(condicoes().size(), 2);

    mensagens().limpa();
    mensagens().responde({vbYes});
    u.botao(5);
    QCOMPARE(Textos(mensagens()), (QStringList{"Deseja excluir?", "Registro excluído."}));
    QCOMPARE(mensagens().ultima().icon(), int(vbInformation));
    QCOMPARE(condicoes(), QStringList{"000202/2006|0|21|<null>|<null>|<null>|<null>|987.654.321-00|MARIA"});
    // Deleting the condition also takes back the yes/no answer kept with the characterization,
    // which would otherwise outlive the lease it was given for.
    QCOMPARE(resposta(kArrendado), QStringLiteral("<null>"));
    QCOMPARE(resposta(kArrendado, kOutroRelatorio), QStringLiteral("N"));
    QCOMPARE(janela.atualizacoesArvore, 1);
    // The next stored condition is shown.
    QCOMPARE(u.campo<UCComboBox>(QStringLiteral("UCcmbVELM"))->Text(), kCedido);
    QCOMPARE(u.caixa(QStringLiteral("txtNomeCessao"))->text(), QStringLiteral("MARIA"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));

    // The last one gone, the screen waits for a new one.
    mensagens().limpa();
    mensagens().responde({vbYes});
    u.botao(5);
    QCOMPARE(condicoes(), QStringList());
    QCOMPARE(janela.atualizacoesArvore, 2);
    // With nothing stored the screen is as it opens for the first time: a new condition, each
    // title offered again and the fields hidden until an option is chosen.
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(listados(u), (QStringList{kArrendado, kCedido, kAmbos}));
    QVERIFY(u.campo(QStringLiteral("UCcmbVELM"))->isEnabled());
    QVERIFY(!u.campo(QStringLiteral("fraAverbacaoCessao"))->isVisibleTo(tela));
}

// clang-format off
void TstTelaCessaoArrendamento::perguntaAoSair_data()
{
    // The three answers to "Salvar alterações?" on leaving. Yes closes the screen if the save
    // succeeds, so the row with no name ends with the screen still open and nothing stored.
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("comNome");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<bool>("fechada");
    QTest::addColumn<int>("gravadas");
    QTest::newRow("sim")             << int(vbYes) << true
                                     << QStringList{"Salvar alterações?", "Registro incluído."} << true << 1;
    QTest::newRow("sim, mas recusa") << int(vbYes) << false
                                     << QStringList{"Salvar alterações?", "Campo obrigatório não informado."}
                                     << false << 0;
    QTest::newRow("não")             << int(vbNo) << true << QStringList{"Salvar alterações?"} << true << 0;
    QTest::newRow("cancelar")        << int(vbCancel) << true << QStringList{"Salvar alterações?"} << false << 0;
}
// clang-format on

void TstTelaCessaoArrendamento::perguntaAoSair()
{
    QFETCH(int, resposta);
    QFETCH(bool, comNome);
    QFETCH(QStringList, mensagens);
    QFETCH(bool, fechada);
    QFETCH(int, gravadas);
    {
        // Nothing changed: nothing asked.
        JanelaTitularidade janela;
        // This window lives in its own block, so it is destroyed before the next one opens.
        janela.abre();
        QVERIFY(janela.fechaTela());
        QCOMPARE(this->mensagens().quantidade(), 0);
    }
    JanelaTitularidade janela;
    Usuario u{janela.abre()};
    u.escolhe(kCedido);
    u.clica(QStringLiteral("optCedidaTotal"));
    // This id is not known to the person tables, so without a name typed the name box stays empty
    // and the save is refused.
    titular(u, QStringLiteral("Cessao"), QStringLiteral("12345678909"), comNome ? QStringLiteral("ana") : QString());
    this->mensagens().responde({resposta});
    QCOMPARE(janela.fechaTela(), fechada);
    QCOMPARE(Textos(this->mensagens()), mensagens);
    // The question is looked for first in the list and not last, since a Yes adds the message of
    // the save after it.
    QCOMPARE(this->mensagens().mostradas().first().style, int(vbQuestion + vbYesNoCancel));
    QCOMPARE(condicoes().size(), gravadas);
    // One column serves both counts: a stored condition is one row and one refresh of the tree,
    // and a refused or dropped one is zero of each.
    QCOMPARE(janela.atualizacoesArvore, gravadas);
    if (!fechada && !comNome)
        QCOMPARE(Foco(), QStringLiteral("txtNomeCessao"));
}

// Once stored, a Yes to the question is final for the user. The case shows that it appears without
// being taken for an edit, that choosing No is turned back with a warning, and that a lease of the
// other kind carries no answer over.
void TstTelaCessaoArrendamento::respostaArmazenada()
{
    condicao(kArrendado, QStringLiteral("4"), 20, kCpf1, QStringLiteral("JOÃO"));
    condicao(kAmbos, QStringLiteral("6"), 21, kCpf1, QStringLiteral("JOÃO"));
    executa(Conexao(),
            QStringLiteral("UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET VELMInformacao = 'S' "
                           "WHERE MineradorCPF_CNPJ = ?"),
            {kRelatorio.declarante});
    JanelaTitularidade janela;
    frmCessaoArrendamento* tela = janela.abre();
    Usuario u{tela};
    // Shown without a question or an edit.
    QVERIFY(u.campo(QStringLiteral("fraDadosVELM"))->isVisibleTo(tela));
    QVERIFY(u.opcao(QStringLiteral("OptSim"))->isChecked());
    QCOMPARE(tela->respostaArmazenada(), QStringLiteral("S"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(mensagens().quantidade(), 0);

    u.clica(QStringLiteral("OptNao"));
    QCOMPARE(Textos(mensagens()), QStringList{"Não é permitido fazer esta alteração."});
    QCOMPARE(mensagens().ultima().icon(), int(vbExclamation));
    // The refused click must leave both options as they were. Checking OptNao too catches a screen
    // that sets one back without clearing the other.
    QVERIFY(u.opcao(QStringLiteral("OptSim"))->isChecked());
    QVERIFY(!u.opcao(QStringLiteral("OptNao"))->isChecked());

    // A lease from third parties asks nothing.
    u.clicaLinha(1);
    QCOMPARE(u.campo<UCComboBox>(QStringLiteral("UCcmbVELM"))->Text(), kAmbos);
    QVERIFY(u.opcao(QStringLiteral("optArrendadaTotal_1"))->isChecked());
    QVERIFY(!u.campo(QStringLiteral("fraDadosVELM"))->isVisibleTo(tela));
    // The remembered answer is emptied as the other title is shown. Kept from the previous one, it
    // would refuse a No on a title that never had a Yes shown.
    QCOMPARE(tela->respostaArmazenada(), QString());
}

// Moving from one stored title to another must leave nothing behind: the first has a partial
// cession and an area being edited, the second only a lease. What is checked on the second's
// cession tab is that option, list and area are all empty.
void TstTelaCessaoArrendamento::outroTituloNaLista()
{
    condicao(kCedido, QStringLiteral("1"), 20, kCpf1, QStringLiteral("JOÃO"), {{QStringLiteral("ExtensaoArea"), 10.0}});
    condicao(kAmbos, QStringLiteral("6"), 21, kCpf2, QStringLiteral("MARIA"));
    JanelaTitularidade janela;
    frmCessaoArrendamento* tela = janela.abre();
    Usuario u{tela};
    QCOMPARE(u.campo<UCComboBox>(QStringLiteral("UCcmbVELM"))->Text(), kCedido);
    // The locked title list holds the title shown alone, whatever number of titles the report has.
    QCOMPARE(listados(u), QStringList{kCedido});
    // 20,00 typed over the stored 10,00, so there is a change for the question to ask about.
    u.digita(QStringLiteral("txtExtensaoAreaCessao"), QStringLiteral("2000"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));

    // The typed area is dropped as the question is answered No; the other title has no cession rows, and its
    // cession tab shows none.
    mensagens().responde({vbNo});
    u.clicaLinha(1);
    QCOMPARE(Textos(mensagens()), QStringList{"Salvar alterações?"});
    mensagens().limpa();
    QCOMPARE(u.campo<UCComboBox>(QStringLiteral("UCcmbVELM"))->Text(), kAmbos);
    QCOMPARE(listados(u), QStringList{kAmbos});
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(abas(u), QStringLiteral("11 0"));
    QVERIFY(!u.opcao(QStringLiteral("optCedidaParcial"))->isChecked());
    QVERIFY(!u.campo(QStringLiteral("fraAverbacaoCessao"))->isVisibleTo(tela));
    QCOMPARE(u.titulares(0), QStringList{"|"});
    QCOMPARE(u.campo<ValorMonetario>(QStringLiteral("txtExtensaoAreaCessao"))->Text(), QString());
    QVERIFY(u.opcao(QStringLiteral("optArrendadaTotal_1"))->isChecked());
    QCOMPARE(u.caixa(QStringLiteral("txtNomeArrendamento"))->text(), QStringLiteral("MARIA"));

    // Its cession typed afresh, the title is stored with both.
    u.clica(QStringLiteral("optCedidaTotal"));
    titular(u, QStringLiteral("Cessao"), QStringLiteral("11444777000161"), QStringLiteral("alfa"));
    u.aba(1);
    // The stored name was MARIA; typing the same id again runs the lookup, and the name becomes
    // MARIA SOUZA, as the rows below show.
    titular(u, QStringLiteral("Arrendamento"), QStringLiteral("98765432100"), QString());
    // The title already had a condition, so this is a change even though its cession is new. Both
    // tabs are written by the one save, the cession first, which is why ordering by number gives 0
    // before 6.
    u.botao(3);
    QCOMPARE(Textos(mensagens()), QStringList{"Registro alterado."});
    QCOMPARE(
        LinhasComNulo(QStringLiteral("SELECT CondicaoTitularidade, NomeTitular FROM "
                                     "tb_VELM_Minerador_Cessao_Arrendamento WHERE MineradorCPF_CNPJ = ? AND VELM = ? "
                                     "ORDER BY IdTitular"),
                      {kRelatorio.declarante, velm(kAmbos)}),
        (QStringList{"0|ALFA", "6|MARIA SOUZA"}));
}

// clang-format off
void TstTelaCessaoArrendamento::camposMascarados_data()
{
    // Two families of fields. Dates that are impossible or half typed are refused with the
    // critical icon and the error colour; the number of the title of origin is refused with the
    // information icon and keeps its colour. The erro column stands for both differences.
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<bool>("trocaDeAba"); // the user leaves the field by choosing the other tab
    QTest::addColumn<QString>("texto");   // the field afterwards
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<int>("aba");         // the tab in front afterwards
    QTest::addColumn<bool>("erro");       // the field in the error colour
    QTest::newRow("DOU impossível")      << "mskAverbacaoDOUCessao" << "31022008" << false << "31/02/2008"
                                         << QStringList{"Data inválida."} << 0 << true;
    // The field is left by choosing the other tab, and the refusal has to bring the first tab
    // back, or the focus would return to a field that cannot be seen.
    QTest::newRow("DOU e a outra aba")   << "mskAverbacaoDOUCessao" << "31022008" << true << "31/02/2008"
                                         << QStringList{"Data inválida."} << 0 << true;
    // A date begun and not finished is refused like an impossible one, and its text stays with the
    // blanks of the mask.
    QTest::newRow("DOU em parte")        << "mskAverbacaoDOUCessao" << "120" << false << "12/0_/____"
                                         << QStringList{"Data inválida."} << 0 << true;
    // The mask takes no letters, so the field is still blank when it is left, and a blank date is
    // accepted here.
    QTest::newRow("DOU com letras")      << "mskAverbacaoDOUCessao" << "ab" << false << "__/__/____"
                                         << QStringList{} << 0 << false;
    QTest::newRow("DOU do arrendamento") << "mskAverbacaoDOUArrendamento" << "30022008" << false << "30/02/2008"
                                         << QStringList{"Data inválida."} << 1 << true;
    QTest::newRow("prazo impossível")    << "mskPrazoArrendamento" << "31042010" << false << "31/04/2010"
                                         << QStringList{"Data inválida."} << 1 << true;
    QTest::newRow("origem incompleta")   << "mskVELMCessao" << "0012345" << false << "001.234/5___"
                                         << QStringList{"VELM inválido."} << 0 << false;
    QTest::newRow("origem de 1899")      << "mskVELMCessao" << "0012341899" << false << "001.234/1899"
                                         << QStringList{"Ano VELM inválido."} << 0 << false;
    // The year of the title of origin may be the report's base year, 2008, but not the next one:
    // the upper limit is inclusive.
    QTest::newRow("origem do ano-base")  << "mskVELMCessao" << "0012342008" << false << "001.234/2008"
                                         << QStringList{} << 0 << false;
    QTest::newRow("origem depois")       << "mskVELMCessao" << "0012342009" << false << "001.234/2009"
                                         << QStringList{"Ano VELM inválido."} << 0 << false;
}
// clang-format on

void TstTelaCessaoArrendamento::camposMascarados()
{
    QFETCH(QString, campo);
    QFETCH(QString, digitado);
    QFETCH(bool, trocaDeAba);
    QFETCH(QString, texto);
    QFETCH(QStringList, mensagens);
    QFETCH(int, aba);
    QFETCH(bool, erro);
    JanelaTitularidade janela;
    Usuario u{janela.abre()};
    // The title both ceded and leased has the two tabs enabled, which the rows of both sides and
    // the change of tab need. The options chosen below bring up the masked fields of each side.
    u.escolhe(kAmbos);
    u.aba(1);
    u.clica(QStringLiteral("optArrendadaTotal_1"));
    u.aba(0);
    u.clica(QStringLiteral("optAdquiridaParcial"));
    u.aba(campo.contains(QLatin1String("Arrendamento")) ? 1 : 0);
    u.digita(campo, digitado);
    if (trocaDeAba) {
        u.aba(1);
        // What the tab's change left to do.
        QCoreApplication::sendPostedEvents();
    } else {
        u.tab();
    }
    QCOMPARE(Textos(this->mensagens()), mensagens);
    auto* mascara = u.campo<CampoMascara>(campo);
    QCOMPARE(mascara->texto(), texto);
    QCOMPARE(u.abas()->tab(), aba);
    // Compared as a truth value, so the rows that expect no error also fail if the field is
    // painted.
    QCOMPARE(fundo(mascara) == kCorErro, erro);
    if (!mensagens.isEmpty()) {
        QCOMPARE(this->mensagens().ultima().icon(), int(erro ? vbCritical : vbInformation));
        QCOMPARE(Foco(), campo);
        // Typing again gives the field its colour back.
        QTest::keyClick(mascara, Qt::Key_Backspace);
        QCOMPARE(fundo(mascara), kCorFundo);
    }
}

namespace {

// The fields that refuse their text as they are left, by tab, each with a text it refuses and what it says.
struct CampoRecusado {
    // Plain UTF-8 literals, so that the table can be a constant array. The texts typed and the
    // messages go through QString::fromUtf8 because of the accents; the names are ASCII and can be
    // read as Latin-1.
    const char* nome;
    const char* digitado;
    const char* mensagem;
};
// The first index is the tab, 0 for the cession and 1 for the lease, and the second is the field
// within it. The two data functions below build their rows from these indexes.
const CampoRecusado kRecusados[2][3] = {
    {{"mskAverbacaoDOUCessao", "31022008", "Data inválida."},
     {"mskVELMCessao", "0012345", "VELM inválido."},
     {"txtCPF_CNPJCessao", "123", "CPF/CNPJ Inválido."}},
    {{"mskAverbacaoDOUArrendamento", "30022008", "Data inválida."},
     {"mskPrazoArrendamento", "31042010", "Data inválida."},
     {"txtCPF_CNPJArrendamento", "123", "CPF/CNPJ Inválido."}},
};

} // namespace

void TstTelaCessaoArrendamento::recusasNaoDisputamOFoco_data()
{
    QTest::addColumn<int>("aba");
    QTest::addColumn<int>("primeiro"); // the field the user leaves
    QTest::addColumn<int>("segundo");  // the field the user goes to, which holds a refused text too
    QTest::addColumn<bool>("clique");  // by a click (else as Tab moves the focus)
    // Ordered pairs of different fields within one tab: 3 times 2 pairs, on 2 tabs, by 2 ways of
    // moving, give 24 rows. Both orders matter, since the field left and the field entered play
    // different parts.
    for (int aba = 0; aba < 2; ++aba)
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                for (bool clique : {false, true})
                    if (a != b)
                        QTest::addRow("%s to %s, %s", kRecusados[aba][a].nome, kRecusados[aba][b].nome,
                                      clique ? "click" : "Tab")
                            << aba << a << b << clique;
}

// Leaving the first field is refused and the focus must return to it. On the way back the second
// field loses the focus it had just received, and as its text would be refused too, its own check
// could answer and pull the focus again. One message and a settled focus show that it does not.
void TstTelaCessaoArrendamento::recusasNaoDisputamOFoco()
{
    QFETCH(int, aba);
    QFETCH(int, primeiro);
    QFETCH(int, segundo);
    QFETCH(bool, clique);
    const CampoRecusado& a = kRecusados[aba][primeiro];
    const CampoRecusado& b = kRecusados[aba][segundo];
    JanelaTitularidade janela;
    Usuario u{janela.abre()};
    u.escolhe(kAmbos);
    u.aba(1);
    u.clica(QStringLiteral("optArrendadaTotal_1"));
    u.aba(0);
    u.clica(QStringLiteral("optAdquiridaParcial"));
    u.aba(aba);
    // The second field got its text without being left (typed while the focus was elsewhere, as a field on a tab
    // sent to the back is).
    auto* destino = qobject_cast<QLineEdit*>(u.campo(QLatin1String(b.nome)));
    for (QChar c : QString::fromUtf8(b.digitado))
        QTest::sendKeyEvent(QTest::Click, destino, Qt::Key_unknown, QString(c), Qt::NoModifier);
    // Taken from the field and not from the table, because a mask adds its separators and blanks
    // to what was typed.
    const QString textoDestino = destino->text();
    u.digita(QLatin1String(a.nome), QString::fromUtf8(a.digitado));
    // Drops whatever was shown while the two texts were being laid, so the comparison below counts
    // the messages of the move alone.
    mensagens().limpa();
    if (clique)
        QTest::mouseClick(destino, Qt::LeftButton);
    else
        destino->setFocus(Qt::TabFocusReason);
    // The return of the focus may be queued instead of done inside the move. Delivering the posted
    // events here lets it finish before the checks.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(Textos(mensagens()), QStringList{QString::fromUtf8(a.mensagem)});
    QCOMPARE(Foco(), QLatin1String(a.nome));
    QCOMPARE(u.abas()->tab(), aba);
    QCOMPARE(destino->text(), textoDestino);
}

void TstTelaCessaoArrendamento::celulaECampoRecusados_data()
{
    // The holder's cell against each of the three fields of a tab, in both directions and by both
    // ways of moving: 2 tabs, 3 fields, 2 and 2 give 24 rows.
    QTest::addColumn<int>("aba");
    QTest::addColumn<int>("campo");
    QTest::addColumn<bool>("daCelula"); // the holder's cell left for the field, else the field for the cell
    QTest::addColumn<bool>("clique");
    for (int aba = 0; aba < 2; ++aba)
        for (int c = 0; c < 3; ++c)
            for (bool daCelula : {true, false})
                for (bool clique : {false, true})
                    QTest::addRow("%s %s the holder's cell, %s", kRecusados[aba][c].nome, daCelula ? "from" : "to",
                                  clique ? "click" : "Tab")
                        << aba << c << daCelula << clique;
}

// A holder's id typed over in the grid, refused, and a field that refuses its text on the same tab: the one left
// tells its message once, the holder keeps its id, and the focus ends in the field.
void TstTelaCessaoArrendamento::celulaECampoRecusados()
{
    QFETCH(int, aba);
    QFETCH(int, campo);
    QFETCH(bool, daCelula);
    QFETCH(bool, clique);
    const CampoRecusado& b = kRecusados[aba][campo];
    const QString nomeGrade = aba == 0 ? QStringLiteral("tdbgCessao") : QStringLiteral("tdbgArrendamento");
    // One holder on each side, both with partial conditions, so that whichever tab the row asks
    // for has a holder in its grid to type over.
    condicao(kAmbos, QStringLiteral("3"), 20, kCpf1, QStringLiteral("JOÃO"));
    condicao(kAmbos, QStringLiteral("5"), 21, kCnpj1, QStringLiteral("ALFA"));
    JanelaTitularidade janela;
    Usuario u{janela.abre()};
    u.escolhe(kAmbos);
    u.aba(aba);
    const QStringList titulares = u.titulares(aba);
    QCOMPARE(titulares.size(), 1);
    auto* caixa = qobject_cast<QLineEdit*>(u.campo(QLatin1String(b.nome)));
    GradeMatriz* grade = u.grade(nomeGrade);
    if (daCelula) {
        // The field got its text without being left; the cell's editor holds a short id.
        for (QChar c : QString::fromUtf8(b.digitado))
            QTest::sendKeyEvent(QTest::Click, caixa, Qt::Key_unknown, QString(c), Qt::NoModifier);
        u.clicaCelula(nomeGrade, 0, 0);
        // The keys go to whatever widget has the focus after the click, so the grid opens its
        // editor by itself, as it does for a user. The check below makes sure that it did;
        // otherwise the case would pass without having had a cell to refuse.
        for (QChar c : QStringLiteral("123"))
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QVERIFY(grade->emEdicao());
    } else {
        u.digita(QLatin1String(b.nome), QString::fromUtf8(b.digitado));
    }
    mensagens().limpa();
    // The Tab variant gives the focus to the table inside the grid, which is the widget that takes
    // the keys, and not to the frame around it.
    auto* visao = qobject_cast<QTableView*>(grade->visao());
    if (daCelula && clique)
        QTest::mouseClick(caixa, Qt::LeftButton);
    else if (daCelula)
        caixa->setFocus(Qt::TabFocusReason);
    else if (clique)
        u.clicaCelula(nomeGrade, 0, 0);
    else
        visao->setFocus(Qt::TabFocusReason);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(Textos(mensagens()), QStringList{daCelula ? kInvalido : QString::fromUtf8(b.mensagem)});
    // The same ending for both directions, for different reasons: a refused field takes the focus
    // back, while a refused cell drops its edit and lets the focus stay where the user went. That
    // is why the editor must be closed and the holder unchanged below.
    QCOMPARE(Foco(), QLatin1String(b.nome));
    QVERIFY(!grade->emEdicao());
    QCOMPARE(u.titulares(aba), titulares);
}

// clang-format off
void TstTelaCessaoArrendamento::critica_data()
{
    // One row for each thing a save can find missing, with the widgets it paints and the tab it
    // leaves in front. The lists name widgets that must be painted, and do not say that others are
    // not.
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("opcao");       // empty: none chosen
    QTest::addColumn<bool>("comTitular");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QStringList>("marcados"); // in the error colour
    QTest::addColumn<int>("aba");
    QTest::newRow("sem opção na cessão") << kCedido << "" << false << kObrigatorio
        << QStringList{"optCedidaTotal", "optCedidaParcial", "optAdquiridaTotal", "optAdquiridaParcial",
                       "FraCessao", "fraCessao02"} << 0;
    QTest::newRow("sem opção no arrendamento") << kArrendado << "" << false << kObrigatorio
        << QStringList{"optArrendadaTotal_0", "optArrendadaParcial_1", "Frame1", "fraArrendamento"} << 1;
    // A partial lease with no holder paints the grid, since that is where its holders are. The
    // whole acquisition in the next row paints the id box instead.
    QTest::newRow("sem titulares") << kArrendado << "optArrendadaParcial_0" << false << kObrigatorio
        << QStringList{"tdbgArrendamento"} << 1;
    QTest::newRow("sem CPF/CNPJ") << kCedido << "optAdquiridaTotal" << false << kObrigatorio
        << QStringList{"txtCPF_CNPJCessao"} << 0;
    // Tab 0 is where the test goes just before saving, so this refusal leaves the tab alone,
    // unlike the lease rows above, which must come back to tab 1.
    QTest::newRow("sem resposta") << kArrendado << "optArrendadaTotal_0" << true << kObrigatorio
        << QStringList{"fraDadosVELM", "OptSim", "OptNao", "Label1"} << 0;
}
// clang-format on

void TstTelaCessaoArrendamento::critica()
{
    QFETCH(QString, titulo);
    QFETCH(QString, opcao);
    QFETCH(bool, comTitular);
    QFETCH(QString, mensagem);
    QFETCH(QStringList, marcados);
    QFETCH(int, aba);
    JanelaTitularidade janela;
    frmCessaoArrendamento* tela = janela.abre();
    Usuario u{tela};
    u.escolhe(titulo);
    const QString sufixo = titulo == kCedido ? QStringLiteral("Cessao") : QStringLiteral("Arrendamento");
    if (!opcao.isEmpty())
        u.clica(opcao);
    if (comTitular)
        titular(u, sufixo, QStringLiteral("12345678909"), QStringLiteral("ana"));
    // Goes to the opposite tab first, so that finding the expected one in front afterwards is the
    // work of the refusal and not just where the user already was.
    u.abas()->setTab(1 - u.abas()->tab());
    u.botao(3);
    QCOMPARE(Textos(mensagens()), QStringList{mensagem});
    QCOMPARE(mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(condicoes(), QStringList());
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(u.abas()->tab(), aba);
    for (const QString& nome : marcados) {
        QWidget* w = u.campo(nome);
        // Line edits and grids show the error in their text background, the others in their frame
        // colour, so the role to read depends on the class of the widget.
        const bool campo = qobject_cast<QLineEdit*>(w) || qobject_cast<GradeMatriz*>(w);
        QCOMPARE(campo ? fundo(w) : moldura(w), kCorErro);
    }
    // Choosing an option takes the error colours back.
    u.abas()->setTab(titulo == kCedido ? 0 : 1);
    u.clica(titulo == kCedido ? QStringLiteral("optAdquiridaParcial") : QStringLiteral("optArrendadaTotal_1"));
    for (const QString& nome : marcados) {
        QWidget* w = u.campo(nome);
        // The prefix is compared with its case: the options of the condition start with "opt" and
        // must be back to the button colour, while OptSim and OptNao belong to the question and
        // are left out.
        if (qobject_cast<QRadioButton*>(w) && !nome.startsWith(QLatin1String("Opt")))
            QCOMPARE(moldura(w), kCorBotao);
    }
}

void TstTelaCessaoArrendamento::escMostraOArmazenado()
{
    condicao(kCedido, QStringLiteral("0"), 20, kCpf1, QStringLiteral("JOÃO"));
    JanelaTitularidade janela;
    frmCessaoArrendamento* tela = janela.abre();
    Usuario u{tela};
    u.digita(QStringLiteral("txtNomeCessao"), QStringLiteral("pedro"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    // The key goes to the box with the typed text, where a user would press it; the next two cases
    // send it to the form itself.
    QTest::keyClick(u.caixa(QStringLiteral("txtNomeCessao")), Qt::Key_Escape);
    QCOMPARE(u.caixa(QStringLiteral("txtNomeCessao"))->text(), QStringLiteral("JOÃO"));
    // The stored condition is browsed again, as after Undo: nothing to save, nothing asked on leaving.
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    QVERIFY(janela.fechaTela());
    QCOMPARE(mensagens().quantidade(), 0);
}

// New, then Esc, shows the stored title again and browses it: a Save that follows stores no holder twice.
void TstTelaCessaoArrendamento::novoEEscNaoDuplicamTitulares()
{
    condicao(kCedido, QStringLiteral("1"), 20, kCpf1, QStringLiteral("JOÃO"));
    condicao(kCedido, QStringLiteral("1"), 21, kCpf2, QStringLiteral("MARIA"));
    // The rows are kept with their numbers, 20 and 21. A save that rewrote the same holders would
    // number them afresh and be caught by the comparison at the end.
    const QStringList gravadas = condicoes();
    JanelaTitularidade janela;
    frmCessaoArrendamento* tela = janela.abre();
    Usuario u{tela};
    u.botao(1);
    QCOMPARE(tela->OperacaoForm, 1);
    QTest::keyClick(tela, Qt::Key_Escape);
    QCOMPARE(u.campo<UCComboBox>(QStringLiteral("UCcmbVELM"))->Text(), kCedido);
    // Two holders and not four: showing the title again refills the list instead of adding to what
    // was there.
    QCOMPARE(tela->titulares(0).linhas(), 2);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    // Calls the handler directly, past the button and its enabled state, to show that browsing
    // (OperacaoForm 0) stores nothing even if a save is asked for.
    tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Textos(mensagens()), QStringList());
    QCOMPARE(condicoes(), gravadas);
    QCOMPARE(tela->titulares(0).linhas(), 2);
}

void TstTelaCessaoArrendamento::marcasDaRespostaSaemAoMostrar_data()
{
    QTest::addColumn<QString>("acao");
    QTest::newRow("Esc") << QStringLiteral("E");
    QTest::newRow("Desfazer") << QStringLiteral("U");
    QTest::newRow("outro título na lista") << QStringLiteral("L");
}

// The stored answer is chosen by code without the option's own handling: what the refused "unanswered question"
// painted on the options goes all the same when a title is shown again.
void TstTelaCessaoArrendamento::marcasDaRespostaSaemAoMostrar()
{
    QFETCH(QString, acao);
    // The lease is stored with no answer to its question, which is what makes the save below stop
    // there. The second title gives the list another row to go to.
    condicao(kArrendado, QStringLiteral("4"), 20, kCpf1, QStringLiteral("JOÃO"));
    condicao(kCedido, QStringLiteral("0"), 21, kCpf2, QStringLiteral("MARIA"));
    JanelaTitularidade janela;
    frmCessaoArrendamento* tela = janela.abre();
    Usuario u{tela};
    QCOMPARE(u.campo<UCComboBox>(QStringLiteral("UCcmbVELM"))->Text(), kArrendado);
    const QStringList pergunta{"fraDadosVELM", "OptSim", "OptNao", "Label1"};
    // Gathers the colours by reading the widgets at each call, so the same function serves before
    // the refusal, after it and once the title is shown again.
    const auto cores = [&u, &pergunta] {
        QList<QColor> c;
        for (const QString& nome : pergunta)
            c << moldura(u.campo(nome));
        return c;
    };
    // Kept from the screen itself instead of written as a constant, since a frame, an option and a
    // label need not share one colour.
    const QList<QColor> antes = cores();
    // An edit is needed for the save to do its checks; the name is changed and the question left
    // unanswered.
    u.digita(QStringLiteral("txtNomeArrendamento"), QStringLiteral("pedro"));
    u.botao(3);
    QCOMPARE(Textos(mensagens()), QStringList{kObrigatorio});
    QCOMPARE(cores(), QList<QColor>(pergunta.size(), kCorErro));
    if (acao == QLatin1String("E"))
        QTest::keyClick(tela, Qt::Key_Escape);
    else if (acao == QLatin1String("U"))
        u.botao(7);
    else {
        // What was typed is let go as the user answers.
        mensagens().responde({vbNo});
        u.clicaLinha(1);
    }
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(cores(), antes);
}

void TstTelaCessaoArrendamento::falhaNaGravacao()
{
    condicao(kCedido, QStringLiteral("0"), 20, kCpf1, QStringLiteral("JOÃO"));
    // A temporary trigger in SQLite exists for the connection that made it, so it ends with it.
    // ABORT undoes the failed insert alone; the old row is deleted before the new one is inserted,
    // so finding it again below means that the save rolled back the whole change.
    ProgramaTeste::executa(
        QStringLiteral("CREATE TEMP TRIGGER falha BEFORE INSERT ON tb_VELM_Minerador_Cessao_Arrendamento "
                       "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END"));
    JanelaTitularidade janela;
    frmCessaoArrendamento* tela = janela.abre();
    Usuario u{tela};
    u.digita(QStringLiteral("txtNomeCessao"), QStringLiteral("pedro"));
    u.botao(3);
    QCOMPARE(mensagens().quantidade(), 1);
    // The database's text comes at the end of the message, so the check leaves free whatever the
    // screen or the driver puts before it.
    QVERIFY(mensagens().ultima().text.endsWith(QLatin1String("falha injetada")));
    QCOMPARE(mensagens().ultima().icon(), int(vbCritical));
    // The old row stays and the screen keeps what was typed, to save again.
    QCOMPARE(condicoes(), QStringList{"000202/2006|0|20|<null>|<null>|<null>|<null>|123.456.789-09|JOÃO"});
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    QCOMPARE(u.caixa(QStringLiteral("txtNomeCessao"))->text(), QStringLiteral("PEDRO"));
    QCOMPARE(janela.atualizacoesArvore, 0);
}

// A title shown with neither tab enabled (a stored condition whose title the characterization no longer marks
// leased or ceded) has no condition to save: Save says so and keeps the stored rows, which a change would delete.
void TstTelaCessaoArrendamento::semCessaoNemArrendamento()
{
    condicao(kCedido, QStringLiteral("0"), 20, kCpf1, QStringLiteral("JOÃO"));
    JanelaTitularidade janela;
    frmCessaoArrendamento* tela = janela.abre();
    Usuario u{tela};
    u.digita(QStringLiteral("txtNomeCessao"), QStringLiteral("pedro"));
    // The tabs are disabled by hand after an edit, which gives the state directly without changing
    // the characterization. With both off, neither side has a condition to write, and a save that
    // went on would delete the stored row and insert none.
    u.abas()->setAbaHabilitada(0, false);
    u.abas()->setAbaHabilitada(1, false);
    u.botao(3);
    QCOMPARE(Textos(mensagens()),
             QStringList{"Este VELM não está arrendado nem cedido na Caracterização Operacional: não há condição de "
                         "titularidade a gravar."});
    QCOMPARE(mensagens().ultima().icon(), int(vbInformation));
    QCOMPARE(condicoes(), QStringList{"000202/2006|0|20|<null>|<null>|<null>|<null>|123.456.789-09|JOÃO"});
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
}

// A name typed on the cession tab while its id box is still empty belongs to no holder of the lease: neither to
// the blank row of an empty holder list nor to an empty id box, so the lease still has no holder to save.
// clang-format off
void TstTelaCessaoArrendamento::nomeSemIdNaoPassaAoOutroLado_data()
{
    // The lease keeps its holder in the grid or in the boxes according to the option, and a name
    // could stray into either, so there is a row for each.
    QTest::addColumn<QString>("opcaoArrendamento");
    QTest::addColumn<QString>("marcado"); // what the refused save paints on the lease tab
    QTest::newRow("grade de titulares") << "optArrendadaParcial_0" << "tdbgArrendamento";
    QTest::newRow("caixas do titular")  << "optArrendadaTotal_1"   << "txtCPF_CNPJArrendamento";
}
// clang-format on

void TstTelaCessaoArrendamento::nomeSemIdNaoPassaAoOutroLado()
{
    QFETCH(QString, opcaoArrendamento);
    QFETCH(QString, marcado);
    JanelaTitularidade janela;
    frmCessaoArrendamento* tela = janela.abre();
    Usuario u{tela};
    u.escolhe(kAmbos);
    u.aba(1);
    u.clica(opcaoArrendamento);
    // Taken before anything is typed on the cession, to compare with the list after the name box
    // is left and again after the holder is complete.
    const QStringList vazia = u.titulares(1);
    u.aba(0);
    u.clica(QStringLiteral("optCedidaTotal"));
    u.digita(QStringLiteral("txtNomeCessao"), QStringLiteral("fulano"));
    u.tab();
    QCOMPARE(u.titulares(1), vazia);
    QCOMPARE(u.caixa(QStringLiteral("txtNomeArrendamento"))->text(), QString());

    // The cession's holder completed, the lease is still without one.
    titular(u, QStringLiteral("Cessao"), QStringLiteral("12345678909"), QStringLiteral("fulano"));
    QCOMPARE(u.titulares(1), vazia);
    // The cession is complete by now, so the required field that stops the save can be the lease's
    // holder alone. The tab brought to the front and the widget painted confirm which side was
    // refused, and neither side is stored.
    u.botao(3);
    QCOMPARE(Textos(mensagens()), QStringList{kObrigatorio});
    QCOMPARE(condicoes(), QStringList());
    QCOMPARE(u.abas()->tab(), 1);
    QCOMPARE(fundo(u.campo(marcado)), kCorErro);
    QCOMPARE(tela->OperacaoForm, 1);
}

// Creates a full QApplication, which the widgets, their focus and their palettes need; the guiless
// variant would not do for a case that opens a screen.
QTEST_MAIN(TstTelaCessaoArrendamento)
#include "tst_telacessaoarrendamento.moc"
