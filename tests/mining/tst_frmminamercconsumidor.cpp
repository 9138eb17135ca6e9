// The mine principal-buyers screen driven as the user drives it: opening on an ore with sales and a
// distribution, an internal buyer identified by CPF (its name found in another report and the new name carried
// there), an external buyer numbered, the sales limit refused word for word, invalid ids, changing a buyer twice,
// deletion, and leaving with changes.

#include "BaseDistribuicao.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "mining/mercado/CompradoresMina.h"
#include "mining/mercado/DistribuicaoMercadoMina.h"
#include "mining/mercado/frmMinaMercConsumidor.h"
#include "unidades/catalogos/CatalogosUsuario.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <limits>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::platform;
using namespace zev::teste;

namespace {

using Tela = frmMinaMercConsumidor;
// The form in which the id is stored and shown; the tests type it bare, as 11144477735, and
// compare against this. Its check digits hold: the weighted sum of the first nine digits is 162,
// 162 mod 11 is 8 and 11 - 8 gives 3; the second sum, 204, leaves 6 and gives 5.
const QString kCpf = QStringLiteral("111.444.777-35");
// Compared character for character, line break included. The 10 t are the sales of the ore in the
// base that init prepares, so a change to that figure must be carried here too.
const QString kExcede = QStringLiteral("A quantidade total informada para a Mina: Mina d'Oeste e o Minério: Minério "
                                       "d'Ouro\r\nnão pode exceder a quantidade total de vendas declarada: 10 t.");

// The user's hands on one open screen: the typing and choosing by field name come from Teclado,
// and comp keeps the same screen under its own type for the accessors. It does not own the screen,
// so a Maos is of no use once its window has been reset.
struct Maos : Teclado {
    Tela* comp;
    explicit Maos(Tela* t) : Teclado{t}, comp(t) {}

    // A real click, not a call to the slot: a disabled button ignores it, so a step that depends
    // on it fails in the checks that follow.
    void clica(const QString& nome) const { QTest::mouseClick(comp->botaoTela(nome), Qt::LeftButton); }
    static void digitaValor(ValorMonetario* campo, const QString& texto)
    {
        // Replaces whatever the field holds, as a user would: select, delete, type. Focus stays in
        // the field afterwards, so a Save that follows is taken with the figure typed but the
        // field not left.
        QTest::mouseClick(campo->txtValorMonetario(), Qt::LeftButton);
        campo->txtValorMonetario()->selectAll();
        // An empty field has nothing to select, and then no Delete is sent to it.
        if (!campo->txtValorMonetario()->selectedText().isEmpty())
            QTest::keyClick(campo->txtValorMonetario(), Qt::Key_Delete);
        teclas(campo->txtValorMonetario(), texto);
    }
    // Types the id and leaves the field with Tab.
    void id(const QString& texto) const
    {
        // Tab matters here: the id is checked, formatted and looked up when the field is left.
        // idDigitadoSemSair calls digita alone to try the other case.
        digita(QStringLiteral("txtCPFCNPJ_0"), texto);
        QTest::keyClick(comp->txtCPFCNPJ(0), Qt::Key_Tab);
    }
    // Product, quantity, value, a destination and a use of the market's frame.
    void figuras(int k, const QString& quantidade, const QString& valor) const
    {
        // k picks the market's frame, 0 for internal and 1 for external. The name given to escolhe
        // may be just the start of an entry: "BRITA" serves for the product "BRITA GRADUADA" that
        // init adds.
        escolhe(QStringLiteral("cmbProdBruto_%1").arg(k), QStringLiteral("BRITA"));
        digitaValor(comp->txtQtdProdBruto(k), quantidade);
        digitaValor(comp->txtValorProdBruto(k), valor);
        // An internal destination takes two choices, state and then municipality; an external one
        // is a country alone.
        if (k == 0) {
            escolhe(QStringLiteral("cmbUF"), QStringLiteral("MG"));
            escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Belo Horizonte"));
        } else {
            escolhe(QStringLiteral("cmbMunicipioOuPais"), QStringLiteral("Argentina"));
        }
        // Choosing in a combo does not yet add anything to the buyer: the include buttons put the
        // chosen destination and use in the lists, and those lists are what is saved.
        clica(QStringLiteral("cmdIncluirMunicipioUF_%1").arg(k));
        escolhe(QStringLiteral("cmbUso_%1").arg(k), QStringLiteral("Construção Civil - Concreto"));
        clica(QStringLiteral("cmdIncluirUso_%1").arg(k));
    }
    QString barra() const
    {
        // One digit per button in the order New, Save, Delete, Cancel, with 1 for enabled. "0100"
        // is a new buyer being typed, with Save alone; "1010" is a stored buyer on show, with New
        // and Delete.
        QString estado;
        for (int b : {TelaCapitulo::BotaoNovo, TelaCapitulo::BotaoSalvar, TelaCapitulo::BotaoExcluir,
                      TelaCapitulo::BotaoCancelar})
            estado += comp->botao(b)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return estado;
    }
    static QStringList itens(const UCComboBox* lista)
    {
        // Reads the entries in the order the combo shows them, so the comparisons check order as
        // well as content; an empty combo gives an empty list.
        QStringList t;
        for (int i = 0; i < lista->ListCount(); ++i)
            t << lista->list(i);
        return t;
    }
    static QStringList itens(const QListWidget* lista) { return Itens(lista); }
};

QStringList compradores()
{
    // One text per buyer of R1's declarant, its columns joined by '|'. A null name reads as '-',
    // as in "1|E|-|4|50". The order is that of the id as text, which puts the external buyer "1"
    // before "111.444.777-35".
    return Linhas(QStringLiteral("SELECT CPF_CNPJ, MercadoConsumidor, IFNULL(Nome, '-'), Quantidade, Valor FROM "
                                 "tb_Mina_Mercado_Consumidor WHERE MineradorCPF_CNPJ = ? ORDER BY CPF_CNPJ"),
                  {R1.declarante});
}

int filhos(const QString& id)
{
    // Adds up the rows of one buyer in the three child tables: municipalities, countries and uses.
    // The buyer stored by guardado, with one municipality and two uses, gives 3; after a deletion
    // the sum must be 0.
    int n = 0;
    for (const char* t : {"tb_Mina_Mercado_Consumidor_Municipio", "tb_Mina_Mercado_Consumidor_Pais",
                          "tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso"})
        n += contaLinhas(Conexao(), QLatin1String(t), QStringLiteral("MineradorCPF_CNPJ = ? AND CPF_CNPJ = ?"),
                         {R1.declarante, id});
    return n;
}

} // namespace

// Qt Test calls init and cleanup around each test function, and around each data row of one, so
// every run starts from a newly built base and a new window. What a test stores is not seen by the
// next.
class TstFrmMinaMercConsumidor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void abreSemCompradores();
    void compradorInterno();
    void compradorExterno();
    void municipioDigitadoComEspacos();
    void idsInvalidos_data();
    void idsInvalidos();
    void alteradoDuasVezes();
    void alteradoSemProduto();
    void exclusao();
    void figurasReabertas_data();
    void figurasReabertas();
    void figurasNulas();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void idDigitadoSemSair();
    void listasDaMinaDeixada();
    void usoDoUsuario();

private:
    // Rows that the screen must show on opening are stored before this call, as the tests that use
    // guardado do.
    Tela* abre() { return m_janela->abre<Tela>(R1, QStringLiteral("cmbMina")); }
    QStringList textos() const;
    // An internal buyer of 6 t stored through the table functions.
    static void guardado();

    // Declared before the window so that, even without cleanup, the window would be destroyed
    // first, members being destroyed in reverse order.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
};

void TstFrmMinaMercConsumidor::init()
{
    // The order counts: the program first, then the base and its distribution, and last the window
    // the screens open in. If the distribution is refused, QVERIFY leaves before the window is
    // made and Qt Test skips the test function.
    m_programa = std::make_unique<ProgramaTeste>();
    BaseDistribuicao();
    // The sold ore (10 t) goes to Belo Horizonte and Argentina, for concrete and mortar.
    QVERIFY(GravaDistribuicao(
        R1, 1, kMinerioT,
        {{14, QStringLiteral("MG"), kBeloHorizonte, 60, {}, {}}, {kArgentina, QString(), std::nullopt, 40, {}, {}}},
        true, {{kUsoConcreto, 70, {}, {}}, {kUsoArgamassa, 30, {}, {}}}));
    // The product that guardado passes by its id 7001 and the tests choose as "BRITA". OR IGNORE
    // leaves a row already there under that id as it is.
    Sql(QStringLiteral("INSERT OR IGNORE INTO tb_Produto_Bruto_Comercializado (IdProdutoBruto, DescProdutoBruto, "
                       "Inclusao) VALUES (7001, 'BRITA GRADUADA', 1)"));
    m_janela = std::make_unique<JanelaTeste>();
}

void TstFrmMinaMercConsumidor::cleanup()
{
    // The reverse of init: the window and its screen go while the program they run in still
    // exists. Resetting a pointer that init did not reach does nothing.
    m_janela.reset();
    m_programa.reset();
}

QStringList TstFrmMinaMercConsumidor::textos() const
{
    // Every message since the last limpa, in the order shown. A test that saves twice clears them
    // in between, or the second comparison would see both.
    return Textos(m_programa->mensagens());
}

void TstFrmMinaMercConsumidor::guardado()
{
    // Takes 6 of the 10 t sold, which leaves exactly 4 for a second buyer; compradorExterno relies
    // on that. The municipality and both uses are among those of the distribution stored by init.
    CompradorMina c;
    c.cpfCnpj = kCpf;
    c.mercado = kMercadoInterno;
    c.nome = QStringLiteral("COMPRADORA");
    c.quantidade = 6;
    c.valor = 60;
    c.municipios = {kBeloHorizonte};
    c.usos = {kUsoConcreto, kUsoArgamassa};
    QVERIFY(IncluiComprador(R1, 1, kMinerioT, c, 7001));
}

void TstFrmMinaMercConsumidor::abreSemCompradores()
{
    Tela* tela = abre();
    Maos maos(tela);
    // OperacaoForm tells the state of the screen: 1 while a new buyer is typed, 0 with a stored
    // one on show, 2 once that one is edited. With no buyer stored the screen opens straight in 1.
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QCOMPARE(maos.itens(tela->cmbMina()), QStringList{"Mina d'Oeste"});
    QCOMPARE(maos.itens(tela->cmbMinerio()), QStringList{"Minério d'Ouro"});
    QCOMPARE(tela->lblSimbQtdProdBruto(0)->text(), QStringLiteral("t"));
    QVERIFY(tela->optMercInterno()->isChecked() && tela->optMercInterno()->isEnabled());
    QVERIFY(tela->optMercExterno()->isEnabled());
    QVERIFY(tela->fraConsumidor(0)->isVisible() && !tela->fraConsumidor(1)->isVisible());
    // The choices are not the whole catalogues but what the distribution of this mine and ore
    // names: one state, one country and two uses, as init stored them.
    QCOMPARE(maos.itens(tela->cmbUF()), QStringList{"MG"});
    QCOMPARE(maos.itens(tela->cmbMunicipioOuPais()), QStringList{"Argentina"});
    QCOMPARE(maos.itens(tela->cmbUso(1)),
             (QStringList{"Construção Civil - Concreto", "Construção Civil - Argamassa e reboco"}));
    QVERIFY(!tela->botaoTela(QStringLiteral("cmdNovoProdutoPorConsumidor"))->isEnabled());
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
    // The two markets share the space, one frame visible at a time, so the layout is checked again
    // once the external frame has taken the place of the other.
    QTest::mouseClick(tela->optMercExterno(), Qt::LeftButton);
    QVERIFY(!tela->fraConsumidor(0)->isVisible() && tela->fraConsumidor(1)->isVisible());
    // An external buyer has no id to type; it gets its number when saved, as compradorExterno
    // shows.
    QVERIFY(!tela->txtCPFCNPJ(1)->isVisible());
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
    QVERIFY(textos().isEmpty());
}

void TstFrmMinaMercConsumidor::compradorInterno()
{
    // The same CPF bought from another report under its old name.
    Comprador(R2, 1, kMinerioT, kCpf, QStringLiteral("tb_Mina_Mercado_Consumidor_Municipio"),
              QStringLiteral("IdMunicipio"), kContagem);
    // Only the other report's row is renamed. Its old name is what the screen must find when the
    // CPF is typed in R1.
    Sql(QStringLiteral("UPDATE tb_Mina_Mercado_Consumidor SET Nome = 'NOME ANTIGO' WHERE MineradorCPF_CNPJ = ?"),
        {R2.declarante});
    Tela* tela = abre();
    Maos maos(tela);
    // Leaving the field does two things: the bare digits gain their punctuation, and the name
    // known for this CPF elsewhere is brought in.
    maos.id(QStringLiteral("11144477735"));
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), kCpf);
    QCOMPARE(tela->txtNomeConsumidor(0)->text(), QStringLiteral("NOME ANTIGO"));
    // Typed with blanks around it and in small letters on purpose: the stored name is expected
    // trimmed and in capitals, "NOVA COMPRADORA".
    maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("  nova compradora "));
    QVERIFY(tela->blnAlteraCampo);
    // 11 t is one more than the 10 t sold, so the first Save must be refused. The value is typed
    // with a decimal comma and is stored as 100.5.
    maos.figuras(0, QStringLiteral("11"), QStringLiteral("100,50"));
    QCOMPARE(maos.itens(tela->lstMunicipioUFOuPais(0)), QStringList{"MG-Belo Horizonte"});
    // A destination already listed is ignored and the combo cleared.
    maos.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Belo Horizonte"));
    maos.clica(QStringLiteral("cmdIncluirMunicipioUF_0"));
    QCOMPARE(tela->lstMunicipioUFOuPais(0)->count(), 1);
    QCOMPARE(tela->cmbMunicipio()->ListIndex(), -1);

    // A refused Save writes nothing, keeps what was typed and puts the focus on the quantity, so
    // that correcting this one field is enough for the second Save.
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{kExcede});
    QCOMPARE(m_programa->mensagens().ultima().title, QStringLiteral("Principais Compradores - Produtos Brutos"));
    QCOMPARE(QApplication::focusWidget(), tela->txtQtdProdBruto(0)->txtValorMonetario());
    QVERIFY(compradores().isEmpty());

    m_programa->mensagens().limpa();
    Maos::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("10"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(compradores(), QStringList{kCpf + "|I|NOVA COMPRADORA|10|100.5"});
    // One municipality and one use: the destination chosen a second time left no second row.
    QCOMPARE(filhos(kCpf), 2);
    // The new name reaches the other report's row of the same CPF.
    QCOMPARE(Linhas(QStringLiteral("SELECT Nome FROM tb_Mina_Mercado_Consumidor WHERE MineradorCPF_CNPJ = ?"),
                    {R2.declarante}),
             QStringList{"NOVA COMPRADORA"});
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->MSHFlexGrid1()->totalRegistros(), 1);
    QCOMPARE(tela->MSHFlexGrid1()->campo(0, QStringLiteral("vValor")).toString(), QStringLiteral("100,50"));
    // Once stored, the buyer's id and mine are locked; they open again when the screen returns to
    // a new buyer, as exclusao checks.
    QVERIFY(!tela->txtCPFCNPJ(0)->isEnabled() && !tela->cmbMina()->isEnabled());
}

// A municipality typed by its name, blanks and all, then Enter: the name is chosen and the focus moves on.
void TstFrmMinaMercConsumidor::municipioDigitadoComEspacos()
{
    Tela* tela = abre();
    Maos maos(tela);
    maos.escolhe(QStringLiteral("cmbUF"), QStringLiteral("MG"));
    QComboBox* lista = tela->cmbMunicipio()->cmbBox();
    lista->setFocus(Qt::TabFocusReason);
    // One search for the whole name, however slowly it is typed.
    const int intervalo = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(std::numeric_limits<int>::max());
    Teclado::teclas(lista, QStringLiteral("BELO HORIZONTE"));
    // The interval belongs to the whole application, so it is put back at once, before other keys
    // are sent.
    QApplication::setKeyboardInputInterval(intervalo);
    // In a combo box the space key can also open the list. Had the blank in the name done so, it
    // would not have counted as part of the search.
    QVERIFY(!lista->view()->isVisible());
    QTest::keyClick(lista, Qt::Key_Return);
    QCOMPARE(tela->cmbMunicipio()->Text(), QStringLiteral("Belo Horizonte"));
    QVERIFY(QApplication::focusWidget() != lista);
    maos.clica(QStringLiteral("cmdIncluirMunicipioUF_0"));
    QCOMPARE(maos.itens(tela->lstMunicipioUFOuPais(0)), QStringList{"MG-Belo Horizonte"});
}

void TstFrmMinaMercConsumidor::compradorExterno()
{
    guardado();
    Tela* tela = abre();
    Maos maos(tela);
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), kCpf);
    // With a buyer stored, the screen opens on that one, so New is needed before another can be
    // typed.
    maos.botao(TelaCapitulo::BotaoNovo);
    QTest::mouseClick(tela->optMercExterno(), Qt::LeftButton);
    // The limit counts the buyers of both markets together: the 6 t already stored plus 5 make 11
    // and are refused, while 6 plus 4 make exactly 10 and pass.
    maos.figuras(1, QStringLiteral("5"), QStringLiteral("50,00"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{kExcede});
    m_programa->mensagens().limpa();
    Maos::digitaValor(tela->txtQtdProdBruto(1), QStringLiteral("4"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    // The external buyer is numbered 1 and has no name, hence the '-'.
    QCOMPARE(compradores(), (QStringList{"1|E|-|4|50", kCpf + "|I|COMPRADORA|6|60"}));
    QCOMPARE(filhos(QStringLiteral("1")), 2);
    QVERIFY(tela->fraConsumidor(1)->isVisible());
    QCOMPARE(tela->txtCPFCNPJ(1)->text(), QStringLiteral("1"));
    // The grid lists the external buyer first; its other row shows the internal one with its lists.
    maos.clicaLinha(1);
    QVERIFY(tela->fraConsumidor(0)->isVisible() && !tela->fraConsumidor(1)->isVisible());
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), kCpf);
    QCOMPARE(maos.itens(tela->lstMunicipioUFOuPais(0)).size(), 1);
    QCOMPARE(maos.itens(tela->lstUso(0)).size(), 2);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
}

void TstFrmMinaMercConsumidor::idsInvalidos_data()
{
    // An empty mensagem means that no message may appear; fica is the text left in the field after
    // Tab, formatted if the id was accepted and as typed if it was refused.
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("fica");
    // clang-format off
    QTest::newRow("CPF failing its digits") << "12345678901" << "CPF/CNPJ Inválido." << "12345678901";
    // Needs a refusal of its own: with all zeros the sums are 0 and both check digits come out as
    // 0, so the arithmetic alone would accept it.
    QTest::newRow("zeros") << "00000000000" << "CPF/CNPJ Inválido." << "00000000000";
    QTest::newRow("two digits") << "12" << "CPF/CNPJ Inválido!" << "12";
    QTest::newRow("twelve digits") << "123456789012" << "CPF/CNPJ Inválido!" << "123456789012";
    QTest::newRow("CNPJ failing its digits") << "11444777000162" << "CPF/CNPJ Inválido!" << "11444777000162";
    // Eleven digits in fourteen characters, the length of a bare CNPJ. It must still be judged as
    // a CPF, so the message is the one ending in a full stop, not in an exclamation mark.
    QTest::newRow("dotted CPF failing") << "111.444.777.00" << "CPF/CNPJ Inválido." << "111.444.777.00";
    QTest::newRow("valid CNPJ") << "11444777000161" << "" << "11.444.777/0001-61";
    // The last separator is a dot where a CPF has a hyphen; the accepted id is written again in
    // the usual form.
    QTest::newRow("dotted CPF passing") << "111.444.777.35" << "" << "111.444.777-35";
    QTest::newRow("blanks refused as typed") << "   " << "" << "";
    // clang-format on
}

void TstFrmMinaMercConsumidor::idsInvalidos()
{
    QFETCH(QString, mensagem);
    Tela* tela = abre();
    Maos maos(tela);
    QFETCH(QString, digitado);
    // Cleared after opening, so that only what leaving the id field causes is compared.
    m_programa->mensagens().limpa();
    maos.id(digitado);
    QCOMPARE(textos(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
    QTEST(tela->txtCPFCNPJ(0)->text(), "fica");
    // After a refusal the focus is back in the field with the whole text selected, so that the
    // next key typed replaces it.
    if (!mensagem.isEmpty()) {
        QCOMPARE(QApplication::focusWidget(), tela->txtCPFCNPJ(0));
        QCOMPARE(tela->txtCPFCNPJ(0)->selectedText(), digitado);
    }
}

void TstFrmMinaMercConsumidor::alteradoDuasVezes()
{
    guardado();
    Tela* tela = abre();
    Maos maos(tela);
    QCOMPARE(maos.itens(tela->lstUso(0)),
             (QStringList{"Construção Civil - Concreto", "Construção Civil - Argamassa e reboco"}));
    // A change may name a product, whose uses are then related to it.
    maos.escolhe(QStringLiteral("cmbProdBruto_0"), QStringLiteral("BRITA"));
    Maos::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("10"));
    QCOMPARE(tela->OperacaoForm, 2);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    // Saved again at the same quantity: its own stored 10 is not counted twice.
    m_programa->mensagens().limpa();
    // The remove button acts on the current row; row 1 is the mortar use, so concrete remains.
    tela->lstUso(0)->setCurrentRow(1);
    maos.clica(QStringLiteral("cmdExcluirUso_0"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    // The buyer now holds the full 10 t. Were its own stored quantity added to the one being
    // saved, the sum would be 20 and the second Save refused.
    QCOMPARE(compradores(), QStringList{kCpf + "|I|COMPRADORA|10|60"});
    // One municipality and the one use left; the removed use is gone from the table too, not only
    // from the list.
    QCOMPARE(filhos(kCpf), 2);
}

// A stored buyer keeps no marketed product, so it is shown with none and saved without one being named again.
void TstFrmMinaMercConsumidor::alteradoSemProduto()
{
    guardado();
    Tela* tela = abre();
    // guardado passed product 7001 when storing the buyer, yet the combo comes up with nothing
    // chosen.
    QCOMPARE(tela->findChild<UCComboBox*>(QStringLiteral("cmbProdBruto_0"))->ListIndex(), -1);
    Maos maos(tela);
    Maos::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("8"));
    QCOMPARE(tela->OperacaoForm, 2);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(compradores(), QStringList{kCpf + "|I|COMPRADORA|8|60"});
    // Changing the quantity leaves the children whole: one municipality and two uses.
    QCOMPARE(filhos(kCpf), 3);
}

void TstFrmMinaMercConsumidor::exclusao()
{
    guardado();
    // No id is given to this external buyer; it is stored under the number 1, which the last count
    // of child rows uses.
    CompradorMina e;
    e.mercado = kMercadoExterno;
    e.quantidade = 1;
    e.valor = 1;
    e.paises = {kArgentina};
    e.usos = {kUsoConcreto};
    QVERIFY(IncluiComprador(R1, 1, kMinerioT, e, 7001));
    Tela* tela = abre();
    Maos maos(tela);
    // The answer is set before the click because the question is asked while the click is being
    // handled. Answering No must leave both buyers stored.
    m_programa->mensagens().responde({vbNo});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(compradores().size(), 2);
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{"Deseja excluir?", "Registro excluído."}));
    QCOMPARE(compradores().size(), 1);
    // While a buyer remains, the screen goes on to show it, with New and Delete enabled.
    QCOMPARE(tela->MSHFlexGrid1()->totalRegistros(), 1);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QVERIFY(compradores().isEmpty());
    // Neither buyer leaves destinations or uses behind.
    QCOMPARE(filhos(kCpf) + filhos(QStringLiteral("1")), 0);
    // With the last buyer gone the screen is again as it opens on an empty table: a new buyer,
    // Save alone enabled, and the id and mine free to be filled.
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QVERIFY(tela->txtCPFCNPJ(0)->isEnabled() && tela->cmbMina()->isEnabled());
}

void TstFrmMinaMercConsumidor::figurasReabertas_data()
{
    // The campo columns are the texts expected in the entry fields, the lista columns those in the
    // grid. Dots group the thousands and a comma precedes the cents: 1234567.89 shows as
    // "1.234.567,89", and a quantity of 50000 as "50.000".
    QTest::addColumn<QString>("mercado");
    QTest::addColumn<double>("quantidade");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("campoQuantidade");
    QTest::addColumn<QString>("campoValor");
    QTest::addColumn<QString>("listaQuantidade");
    QTest::addColumn<QString>("listaValor");
    // clang-format off
    QTest::newRow("millions, internal") << kMercadoInterno << 50000.0 << 2500000.0
                                        << "50.000" << "2.500.000,00" << "50.000" << "2.500.000,00";
    QTest::newRow("millions, external") << kMercadoExterno << 1000.0 << 3000000.0
                                        << "1.000" << "3.000.000,00" << "1.000" << "3.000.000,00";
    QTest::newRow("cents") << kMercadoInterno << 6.0 << 1234567.89
                           << "6" << "1.234.567,89" << "6" << "1.234.567,89";
    // Zeros at the end of a whole number must stay, 10 as "10" and not "1", while the value gains
    // its two decimals, 60 as "60,00".
    QTest::newRow("whole tens") << kMercadoInterno << 10.0 << 60.0 << "10" << "60,00" << "10" << "60,00";
    // clang-format on
}

// A stored buyer shows its figures as a field left after typing, and the list groups the thousands of both.
void TstFrmMinaMercConsumidor::figurasReabertas()
{
    QFETCH(QString, mercado);
    QFETCH(double, quantidade);
    QFETCH(double, valor);
    CompradorMina c;
    c.cpfCnpj = mercado == kMercadoInterno ? kCpf : QStringLiteral("1");
    c.mercado = mercado;
    c.nome = QStringLiteral("COMPRADORA");
    c.quantidade = quantidade;
    c.valor = valor;
    if (mercado == kMercadoInterno)
        c.municipios = {kBeloHorizonte};
    else
        c.paises = {kArgentina};
    c.usos = {kUsoConcreto};
    // Stored directly and not through the screen, because quantities such as 50000 are far above
    // the 10 t that a Save on the screen allows.
    QVERIFY(IncluiComprador(R1, 1, kMinerioT, c, 7001));
    Tela* tela = abre();
    const int k = mercado == kMercadoInterno ? 0 : 1;
    QTEST(tela->txtQtdProdBruto(k)->Text(), "campoQuantidade");
    QTEST(tela->txtValorProdBruto(k)->Text(), "campoValor");
    // Filling the fields from a stored buyer must not count as an edit; compradorInterno sees this
    // same flag set after typing.
    QVERIFY(!tela->blnAlteraCampo);
    const QAbstractItemModel* modelo = tela->MSHFlexGrid1()->visao()->model();
    QString listaQuantidade;
    QString listaValor;
    // The columns are found by caption, so their order in the grid does not matter. If a caption
    // is missing its text stays empty and the comparison fails.
    for (int coluna = 0; coluna < modelo->columnCount(); ++coluna) {
        const QString titulo = modelo->headerData(coluna, Qt::Horizontal).toString();
        const QString celula = modelo->index(0, coluna).data().toString();
        if (titulo == QLatin1String("Quantidade"))
            listaQuantidade = celula;
        else if (titulo == QLatin1String("Valor"))
            listaValor = celula;
    }
    QTEST(listaQuantidade, "listaQuantidade");
    QTEST(listaValor, "listaValor");
}

// A buyer stored without quantity or value shows both fields empty, not as zero.
void TstFrmMinaMercConsumidor::figurasNulas()
{
    CompradorMina c;
    c.cpfCnpj = kCpf;
    c.mercado = kMercadoInterno;
    c.nome = QStringLiteral("COMPRADORA");
    c.quantidade = 5;
    c.valor = 7;
    c.municipios = {kBeloHorizonte};
    c.usos = {kUsoConcreto};
    QVERIFY(IncluiComprador(R1, 1, kMinerioT, c, 7001));
    // The buyer is stored with figures and these are then removed in the table itself, before the
    // screen opens and reads the row.
    Sql(QStringLiteral("UPDATE tb_Mina_Mercado_Consumidor SET Quantidade = NULL, Valor = NULL"));
    Tela* tela = abre();
    QCOMPARE(tela->txtQtdProdBruto(0)->Text(), QString());
    QCOMPARE(tela->txtValorProdBruto(0)->Text(), QString());
}

void TstFrmMinaMercConsumidor::saidaComAlteracoes_data()
{
    // resposta is the button pressed at the question, fecha whether the screen then closes, and
    // aviso a second message expected after the question, empty for none.
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QString>("aviso");
    QTest::newRow("No") << int(vbNo) << true << QString();
    QTest::newRow("Cancel") << int(vbCancel) << false << QString();
    // Yes tries to save first. The save is refused, so the screen stays open with what was typed.
    QTest::newRow("Yes, a buyer already stored")
        << int(vbYes) << false << "Este Consumidor já está cadastrado para o Minério informado.";
}

void TstFrmMinaMercConsumidor::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    guardado();
    Tela* tela = abre();
    Maos maos(tela);
    maos.botao(TelaCapitulo::BotaoNovo);
    // The same CPF, mine and ore as the stored buyer, so that a save cannot succeed. The quantity
    // of 1 t keeps the sum at 7, within the limit, and the repeated buyer is the only reason for
    // refusal.
    maos.id(QStringLiteral("11144477735"));
    maos.figuras(0, QStringLiteral("1"), QStringLiteral("1"));
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({resposta});
    QTEST(m_janela->fechaTela(), "fecha");
    QStringList esperado{QStringLiteral("Salvar alterações?")};
    QFETCH(QString, aviso);
    if (!aviso.isEmpty())
        esperado << aviso;
    QCOMPARE(textos(), esperado);
    // Whatever the answer, the stored row keeps its 6 and 60 and does not take the 1 and 1 just
    // typed.
    QCOMPARE(compradores(), QStringList{kCpf + "|I|COMPRADORA|6|60"});
    Q_UNUSED(tela);
}

// Save taken with the stored buyer's CPF typed bare and not left (the tool bar takes no focus): it is the same buyer,
// refused as stored already, not a second one under another form of its id.
void TstFrmMinaMercConsumidor::idDigitadoSemSair()
{
    guardado();
    Tela* tela = abre();
    Maos maos(tela);
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("COMPRADORA"));
    maos.figuras(0, QStringLiteral("1"), QStringLiteral("5"));
    // Typed last because filling another field afterwards would take the focus away and so format
    // the id before Save.
    maos.digita(QStringLiteral("txtCPFCNPJ_0"), QStringLiteral("11144477735"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Este Consumidor já está cadastrado para o Minério informado.")});
    QCOMPARE(compradores(), QStringList{kCpf + "|I|COMPRADORA|6|60"});
    // Save itself has put the id in its stored form.
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), kCpf);
}

// Another mine chosen after destinations and uses were picked from the first one's distribution: they go.
void TstFrmMinaMercConsumidor::listasDaMinaDeixada()
{
    // Mine 2 sold its ore too, to Argentina alone, for concrete.
    Movimento(R1, kVenda, LinhaTransferencia(), 5);
    // One destination and one use, each with the whole 100. Both also belong to the first mine's
    // distribution, which makes the check below stricter.
    QVERIFY(GravaDistribuicao(R1, 2, kMinerioT, {{kArgentina, QString(), std::nullopt, 100, {}, {}}}, true,
                              {{kUsoConcreto, 100, {}, {}}}));
    Tela* tela = abre();
    Maos maos(tela);
    QTest::mouseClick(tela->optMercExterno(), Qt::LeftButton);
    maos.figuras(1, QStringLiteral("1"), QStringLiteral("5"));
    // Mortar joins the concrete that figuras included; the second mine does not have this use.
    maos.escolhe(QStringLiteral("cmbUso_1"), QStringLiteral("Construção Civil - Argamassa"));
    maos.clica(QStringLiteral("cmdIncluirUso_1"));
    QCOMPARE(tela->lstUso(1)->count(), 2);
    maos.escolhe(QStringLiteral("cmbMina"), QStringLiteral("Mina Dois"));
    // Argentina and concrete would be valid for the new mine as well, yet they go too: the lists
    // are emptied whole, not filtered.
    QCOMPARE(tela->lstUso(1)->count(), 0);
    QCOMPARE(tela->lstMunicipioUFOuPais(1)->count(), 0);
    // With both lists empty a required part is missing, so the buyer is refused and nothing
    // reaches the table.
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Campo obrigatório não informado.")});
    QVERIFY(compradores().isEmpty());
}

// A use the user added, which has no group, reaches the use list between the catalogue's, as the distributions show
// it (" - USE"), and no message stops the list at it; a buyer is given it, and a stored buyer shows it among its own.
void TstFrmMinaMercConsumidor::usoDoUsuario()
{
    // Receives the id given to the new use, needed for the distribution and for the final check of
    // the table.
    qint64 uso = 0;
    QCOMPARE(IncluiUsoDestinacao(QStringLiteral("PEDRA DECORATIVA"), uso), ResultadoCatalogo::Incluido);
    // Stored for the same mine and ore as in init, with shares of 50, 20 and 30 that make 100. The
    // user's use is passed second but expected last in the combos.
    QVERIFY(GravaDistribuicao(R1, 1, kMinerioT, {{14, QStringLiteral("MG"), kBeloHorizonte, 100, {}, {}}}, true,
                              {{kUsoConcreto, 50, {}, {}}, {uso, 20, {}, {}}, {kUsoArgamassa, 30, {}, {}}}));
    const QStringList usos{"Construção Civil - Concreto", "Construção Civil - Argamassa e reboco",
                           " - PEDRA DECORATIVA"};
    Tela* tela = abre();
    Maos maos(tela);
    QCOMPARE(maos.itens(tela->cmbUso(0)), usos);
    QCOMPARE(maos.itens(tela->cmbUso(1)), usos);
    QCOMPARE(textos(), QStringList());

    maos.id(QStringLiteral("11144477735"));
    maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("COMPRADORA"));
    maos.escolhe(QStringLiteral("cmbProdBruto_0"), QStringLiteral("BRITA"));
    Maos::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("6"));
    Maos::digitaValor(tela->txtValorProdBruto(0), QStringLiteral("60"));
    maos.escolhe(QStringLiteral("cmbUF"), QStringLiteral("MG"));
    maos.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Belo Horizonte"));
    maos.clica(QStringLiteral("cmdIncluirMunicipioUF_0"));
    // The start of the entry, leading blank and hyphen included, since there is no group name
    // before them.
    maos.escolhe(QStringLiteral("cmbUso_0"), QStringLiteral(" - PEDRA"));
    maos.clica(QStringLiteral("cmdIncluirUso_0"));
    QCOMPARE(maos.itens(tela->lstUso(0)), QStringList{" - PEDRA DECORATIVA"});
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    // The table keeps the id of the use, not its text.
    QCOMPARE(Linhas(QStringLiteral("SELECT IdUsoDestinacao FROM tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso WHERE "
                                   "MineradorCPF_CNPJ = ? AND CPF_CNPJ = ?"),
                    {R1.declarante, kCpf}),
             QStringList{QString::number(uso)});

    // Opened again, the stored buyer shows its use.
    m_janela.reset();
    // A new window over the same program and base: what the screen shows now can come only from
    // the tables. The earlier maos still points to the old screen, which is why itens is called
    // below without an object.
    m_janela = std::make_unique<JanelaTeste>();
    tela = abre();
    QCOMPARE(Maos::itens(tela->lstUso(0)), QStringList{" - PEDRA DECORATIVA"});
    // The messages belong to the program and outlive the window, so the one from the save is still
    // there; opening the screen again added none.
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
}

// Provides main with a QApplication and runs the private slots as tests. The moc output is
// included below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TstFrmMinaMercConsumidor)
#include "tst_frmminamercconsumidor.moc"
