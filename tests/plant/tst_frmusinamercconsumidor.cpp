// The plant principal-buyers screen driven as the user drives it: the plants and products offered, the markets a
// product's distribution allows, an internal buyer identified by CPF (its name found among the plant owners and the
// new name carried there), an external buyer numbered, the sales limit refused word for word in both markets, ids
// refused on leaving the field and at Save, a stored buyer changed, undone and deleted, another product for the
// buyer shown, and leaving with changes.

#include "BaseCompradoresUsina.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/MarcasFalha.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "plant/mercado/frmUsinaMercConsumidor.h"
#include "unidades/catalogos/CatalogosUsuario.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

using Tela = frmUsinaMercConsumidor;
const QString kCpf = QStringLiteral("529.982.247-25");
const QString kLegenda = QStringLiteral("Principais Compradores - Produtos Beneficiados");

QString excede(const QString& usina, const QString& produto, const QString& total, const QString& antesDaMedida)
{
    return QStringLiteral("A quantidade total informada para a Usina: ") + usina +
           QStringLiteral(" e o Produto Beneficiado: ") + produto +
           QStringLiteral("\r\nnão pode exceder a quantidade total de vendas declarada: ") + total + antesDaMedida +
           QStringLiteral("t.");
}

struct Maos : Teclado {
    Tela* comp;
    explicit Maos(Tela* t) : Teclado{t}, comp(t) {}

    static void digitaValor(ValorMonetario* campo, const QString& texto)
    {
        QTest::mouseClick(campo->txtValorMonetario(), Qt::LeftButton);
        campo->txtValorMonetario()->selectAll();
        if (!campo->txtValorMonetario()->selectedText().isEmpty())
            QTest::keyClick(campo->txtValorMonetario(), Qt::Key_Delete);
        teclas(campo->txtValorMonetario(), texto);
    }
    // Types the id and leaves the field with Tab.
    void id(const QString& texto) const
    {
        digita(QStringLiteral("txtCPFCNPJ_0"), texto);
        QTest::keyClick(comp->txtCPFCNPJ(0), Qt::Key_Tab);
    }
    // Quantity, value, a use and a destination of the market's frame.
    void figuras(int k, const QString& quantidade, const QString& valor) const
    {
        digitaValor(comp->txtQtdProdBruto(k), quantidade);
        digitaValor(comp->txtValorProdBruto(k), valor);
        escolhe(QStringLiteral("cmbUso_%1").arg(k), QStringLiteral("Siderurgia"));
        clica(QStringLiteral("cmdIncluirUso_%1").arg(k));
        if (k == 0) {
            escolhe(QStringLiteral("cmbUF"), QStringLiteral("MG"));
            escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Belo Horizonte"));
        } else {
            escolhe(QStringLiteral("cmbMunicipioOuPais"), QStringLiteral("Argentina"));
        }
        clica(QStringLiteral("cmdIncluirMunicipioUF_%1").arg(k));
    }
    QString barra() const
    {
        QString estado;
        for (int b : {TelaCapitulo::BotaoNovo, TelaCapitulo::BotaoSalvar, TelaCapitulo::BotaoExcluir,
                      TelaCapitulo::BotaoCancelar})
            estado += comp->botao(b)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return estado;
    }
    static QStringList itens(const UCComboBox* lista)
    {
        QStringList t;
        for (int i = 0; i < lista->ListCount(); ++i)
            t << lista->list(i);
        return t;
    }
    QPushButton* novoProduto() const { return comp->botaoTela(QStringLiteral("cmdNovoProdutoPorConsumidor")); }
};

QStringList compradores()
{
    return Linhas(QStringLiteral("SELECT IdUsina, IdProdutoBeneficiado, CPF_CNPJ, MercadoConsumidor, IFNULL(Nome, "
                                 "'-'), Quantidade, Valor FROM tb_Usina_Mercado_Consumidor WHERE MineradorCPF_CNPJ = ? "
                                 "ORDER BY IdProdutoBeneficiado, CPF_CNPJ"),
                  {R1.declarante});
}

int filhos(const QString& id)
{
    int n = 0;
    for (const char* t : {"tb_Usina_Mercado_Consumidor_Municipio", "tb_Usina_Mercado_Consumidor_Pais",
                          "tb_Usina_Mercado_Consumidor_Produto_Beneficiado_Uso"})
        n += contaLinhas(Conexao(), QLatin1String(t), QStringLiteral("MineradorCPF_CNPJ = ? AND CPF_CNPJ = ?"),
                         {R1.declarante, id});
    return n;
}

} // namespace

class TstFrmUsinaMercConsumidor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void abreSemCompradores();
    void compradorInterno();
    void compradorExterno();
    void idsRecusados_data();
    void idsRecusados();
    void idInvalidoNaoGravado();
    void alteradoDesfeitoEExcluido();
    void novoProdutoParaOComprador();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void listasDoParDeixado_data();
    void listasDoParDeixado();
    void idDigitadoSemSair_data();
    void idDigitadoSemSair();
    void novoProdutoDeCompradorSemNome();
    void enterNasOpcoesENasListas();
    void novoProdutoComMercadoExternoAntes();
    void usoDoUsuario();

private:
    Tela* abre() { return m_janela->abre<Tela>(R1); }
    QStringList textos() const { return Textos(m_programa->mensagens()); }
    QString linha(qint64 usina, qint64 produto, const QString& resto) const
    {
        return QString::number(usina) + u'|' + QString::number(produto) + u'|' + resto;
    }
    // An internal buyer of 400 t of plant A's sinter feed, stored through the table functions.
    void guardado(const QString& id = kCpf, double quantidade = 400);

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
    UsinasMov m_u;
};

void TstFrmUsinaMercConsumidor::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_u = BaseCompradoresUsina();
    m_janela = std::make_unique<JanelaTeste>();
}

void TstFrmUsinaMercConsumidor::cleanup()
{
    m_janela.reset();
    m_programa.reset();
}

void TstFrmUsinaMercConsumidor::guardado(const QString& id, double quantidade)
{
    CompradorMercado c;
    c.cpfCnpj = id;
    c.mercado = kMercadoInterno;
    c.nome = QStringLiteral("SIDERÚRGICA D'ÁVILA");
    c.quantidade = quantidade;
    c.valor = 60;
    c.municipios = {kBeloHorizonte};
    c.usos = {kUsoSiderurgia, kUsoConcreto};
    QVERIFY(IncluiCompradorPar(usina::PerfilCompradoresUsina(), R1, {kDonoMov, m_u.a, kSinter}, c, kSinter));
}

void TstFrmUsinaMercConsumidor::abreSemCompradores()
{
    Tela* tela = abre();
    Maos maos(tela);
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QCOMPARE(tela->windowTitle(), kLegenda);
    // The plants with a product sold and distributed, by their ids; the first plant's products by theirs.
    QCOMPARE(maos.itens(tela->cmbUnidade()), (QStringList{"USINA A", "USINA C"}));
    QCOMPARE(maos.itens(tela->cmbProduto()), (QStringList{"Sinter feed", "Pellet feed"}));
    QCOMPARE(tela->lblSimbQtdProdBruto(0)->text(), QStringLiteral("t"));
    QVERIFY(tela->optMercInterno()->isChecked() && tela->optMercInterno()->isEnabled());
    QVERIFY(tela->optMercExterno()->isEnabled());
    QVERIFY(tela->fraConsumidor(0)->isVisible() && !tela->fraConsumidor(1)->isVisible());
    QCOMPARE(maos.itens(tela->cmbUF()), QStringList{"MG"});
    QCOMPARE(maos.itens(tela->cmbMunicipioOuPais()), QStringList{"Argentina"});
    QCOMPARE(maos.itens(tela->cmbUso(0)),
             (QStringList{"Construção Civil - Concreto", "Siderurgia e Metalurgia - Siderurgia (ferro-gusa e aço)"}));
    // The use catalogue cannot be opened here: only the distribution's uses are offered.
    QVERIFY(!tela->botaoTela(QStringLiteral("cmdCadastrarUso_0"))->isVisible());
    QVERIFY(!maos.novoProduto()->isEnabled());
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
    QTest::mouseClick(tela->optMercExterno(), Qt::LeftButton);
    QVERIFY(!tela->fraConsumidor(0)->isVisible() && tela->fraConsumidor(1)->isVisible());
    QVERIFY(!tela->txtCPFCNPJ(1)->isVisible());
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());

    // A product distributed in Brazil alone offers the internal market alone; one abroad alone, the external.
    maos.escolhe(QStringLiteral("cmbProdBeneficiado"), QStringLiteral("Pellet"));
    QVERIFY(tela->optMercInterno()->isChecked() && !tela->optMercExterno()->isEnabled());
    maos.escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA C"));
    QCOMPARE(maos.itens(tela->cmbProduto()), QStringList{"Pellet feed"});
    QVERIFY(tela->optMercExterno()->isChecked() && !tela->optMercInterno()->isEnabled());
    QVERIFY(tela->fraConsumidor(1)->isVisible());
    QCOMPARE(maos.itens(tela->cmbUF()), QStringList{});
    // Choosing a plant, a product or a market is no change.
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QVERIFY(!tela->blnAlteraCampo);
    QVERIFY(textos().isEmpty());
}

void TstFrmUsinaMercConsumidor::compradorInterno()
{
    // The same CPF owns a plant in another report under its old name.
    Proprietario(R2, kCpf, QStringLiteral("NOME ANTIGO"));
    Tela* tela = abre();
    Maos maos(tela);
    maos.id(QStringLiteral("52998224725"));
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), kCpf);
    QCOMPARE(tela->txtNomeConsumidor(0)->text(), QStringLiteral("NOME ANTIGO"));
    maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("  siderúrgica d'ávila "));
    QVERIFY(tela->blnAlteraCampo);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    maos.figuras(0, QStringLiteral("1001"), QStringLiteral("1234,50"));
    QCOMPARE(Itens(tela->lstMunicipioUFOuPais(0)), QStringList{"MG-Belo Horizonte"});
    QCOMPARE(Itens(tela->lstUso(0)), QStringList{"Siderurgia e Metalurgia - Siderurgia (ferro-gusa e aço)"});
    // A use already listed is ignored and the combo cleared.
    maos.escolhe(QStringLiteral("cmbUso_0"), QStringLiteral("Siderurgia"));
    maos.clica(QStringLiteral("cmdIncluirUso_0"));
    QCOMPARE(tela->lstUso(0)->count(), 1);
    QCOMPARE(tela->cmbUso(0)->ListIndex(), -1);

    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{excede("USINA A", "Sinter feed", "1.000", "  ")});
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    QCOMPARE(QApplication::focusWidget(), tela->txtQtdProdBruto(0)->txtValorMonetario());
    QVERIFY(compradores().isEmpty());

    m_programa->mensagens().limpa();
    Maos::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("1000"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(compradores(), QStringList{linha(m_u.a, kSinter, kCpf + "|I|SIDERÚRGICA D'ÁVILA|1000|1234.5")});
    QCOMPARE(Linhas(QStringLiteral("SELECT ProprietarioCPF_CNPJ FROM tb_Usina_Mercado_Consumidor")),
             QStringList{kDonoMov});
    QCOMPARE(filhos(kCpf), 2);
    // The new name reaches the other report's owner of the same CPF.
    QCOMPARE(Linhas(QStringLiteral("SELECT Nome FROM tb_Proprietario_Usina WHERE ProprietarioCPF_CNPJ = ?"), {kCpf}),
             QStringList{"SIDERÚRGICA D'ÁVILA"});
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->MSHFlexGrid1()->totalRegistros(), 1);
    QCOMPARE(tela->MSHFlexGrid1()->campo(0, QStringLiteral("vQuantidade")).toString(), QStringLiteral("1.000"));
    QCOMPARE(tela->MSHFlexGrid1()->campo(0, QStringLiteral("vMercadoConsumidor")).toString(),
             QStringLiteral("Interno"));
    QVERIFY(!tela->txtCPFCNPJ(0)->isEnabled() && !tela->cmbUnidade()->isEnabled());
    QVERIFY(!tela->optMercInterno()->isEnabled() && !tela->optMercExterno()->isEnabled());
}

void TstFrmUsinaMercConsumidor::compradorExterno()
{
    guardado(kCpf, 600);
    Tela* tela = abre();
    Maos maos(tela);
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), kCpf);
    maos.botao(TelaCapitulo::BotaoNovo);
    QTest::mouseClick(tela->optMercExterno(), Qt::LeftButton);
    maos.digita(QStringLiteral("txtNomeConsumidor_1"), QStringLiteral("aceria"));
    maos.figuras(1, QStringLiteral("401"), QStringLiteral("50,00"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{excede("USINA A", "Sinter feed", "1.000", " ")});
    m_programa->mensagens().limpa();
    Maos::digitaValor(tela->txtQtdProdBruto(1), QStringLiteral("400"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(compradores(), (QStringList{linha(m_u.a, kSinter, "1|E|ACERIA|400|50"),
                                         linha(m_u.a, kSinter, kCpf + "|I|SIDERÚRGICA D'ÁVILA|600|60")}));
    QCOMPARE(filhos(QStringLiteral("1")), 2);
    // The list shows the plant and the product once for both buyers, each market on its own row; the figures
    // stand to the right.
    const QAbstractItemModel* lista = tela->MSHFlexGrid1()->visao()->model();
    QStringList mostrado;
    for (int l = 0; l < 2; ++l) {
        QStringList celulas;
        for (const char* legenda : {"Usina", "Produto Beneficiado", "Mercado  Consumidor", "Quantidade"})
            for (int c = 0; c < lista->columnCount(); ++c)
                if (!tela->MSHFlexGrid1()->visao()->isColumnHidden(c) &&
                    lista->headerData(c, Qt::Horizontal).toString() == QLatin1String(legenda))
                    celulas << lista->index(l, c).data().toString();
        mostrado << celulas.join(u'|');
    }
    QCOMPARE(mostrado, (QStringList{"USINA A|Sinter feed|Externo|400", "||Interno|600"}));
    for (int c = 0; c < lista->columnCount(); ++c)
        if (!tela->MSHFlexGrid1()->visao()->isColumnHidden(c) &&
            lista->headerData(c, Qt::Horizontal).toString() == QLatin1String("Valor"))
            QCOMPARE(lista->index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
                     Qt::AlignRight);
    QVERIFY(tela->fraConsumidor(1)->isVisible());
    QCOMPARE(tela->txtCPFCNPJ(1)->text(), QStringLiteral("1"));
    QCOMPARE(Itens(tela->lstMunicipioUFOuPais(1)), QStringList{"Argentina"});
    // Another product for an external buyer is not offered.
    QVERIFY(!maos.novoProduto()->isEnabled());
    // The grid lists the external buyer first; its other row shows the internal one with its lists.
    maos.clicaLinha(1);
    QVERIFY(tela->fraConsumidor(0)->isVisible() && !tela->fraConsumidor(1)->isVisible());
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), kCpf);
    QCOMPARE(Itens(tela->lstMunicipioUFOuPais(0)), QStringList{"MG-Belo Horizonte"});
    QCOMPARE(Itens(tela->lstUso(0)),
             (QStringList{"Construção Civil - Concreto", "Siderurgia e Metalurgia - Siderurgia (ferro-gusa e aço)"}));
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QVERIFY(maos.novoProduto()->isEnabled());
}

void TstFrmUsinaMercConsumidor::idsRecusados_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("fica");
    // clang-format off
    QTest::newRow("CPF failing its digits") << "12345678901" << "CPF/CNPJ Inválido." << "12345678901";
    QTest::newRow("two digits") << "12" << "CPF/CNPJ Inválido!" << "12";
    QTest::newRow("CNPJ failing its digits") << "11444777000162" << "CPF/CNPJ Inválido!" << "11444777000162";
    QTest::newRow("dotted CPF failing") << "529.982.247.26" << "CPF/CNPJ Inválido." << "529.982.247.26";
    QTest::newRow("the declarant's own") << "11111111000191" << "O CPF/CNPJ não pode ser o mesmo do minerador declarante." << "";
    QTest::newRow("valid CNPJ") << "11444777000161" << "" << "11.444.777/0001-61";
    // clang-format on
}

void TstFrmUsinaMercConsumidor::idsRecusados()
{
    QFETCH(QString, digitado);
    QFETCH(QString, mensagem);
    Tela* tela = abre();
    Maos maos(tela);
    maos.id(digitado);
    QCOMPARE(textos(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
    QTEST(tela->txtCPFCNPJ(0)->text(), "fica");
    if (!mensagem.isEmpty())
        QCOMPARE(QApplication::focusWidget(), tela->txtCPFCNPJ(0));
}

// Save taken with an id the field would refuse still in it (the field not left) stores nothing.
void TstFrmUsinaMercConsumidor::idInvalidoNaoGravado()
{
    Tela* tela = abre();
    Maos maos(tela);
    maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("COMPRADORA"));
    maos.figuras(0, QStringLiteral("10"), QStringLiteral("10"));
    maos.digita(QStringLiteral("txtCPFCNPJ_0"), QStringLiteral("12"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("CPF/CNPJ Inválido!")});
    QVERIFY(compradores().isEmpty());
    QCOMPARE(QApplication::focusWidget(), tela->txtCPFCNPJ(0));
    QCOMPARE(tela->txtCPFCNPJ(0)->selectedText(), QStringLiteral("12"));
    QCOMPARE(tela->OperacaoForm, 1);
}

void TstFrmUsinaMercConsumidor::alteradoDesfeitoEExcluido()
{
    const QString outro = QStringLiteral("111.444.777-35");
    guardado(kCpf, 400);
    guardado(outro, 600);
    Tela* tela = abre();
    Maos maos(tela);
    // The list's first buyer, by its id under the same name, is shown.
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), outro);
    QCOMPARE(tela->txtQtdProdBruto(0)->Text(), QStringLiteral("600"));
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    // Undo drops what was typed.
    Maos::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("7"));
    QCOMPARE(tela->OperacaoForm, 2);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    maos.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(tela->txtQtdProdBruto(0)->Text(), QStringLiteral("600"));
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    // Its own 600 t is counted once: 600 still passes, 601 goes over the 1.000 t sold.
    Maos::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("601"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{excede("USINA A", "Sinter feed", "1.000", "  ")});
    m_programa->mensagens().limpa();
    Maos::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("600"));
    tela->lstUso(0)->setCurrentRow(0);
    maos.clica(QStringLiteral("cmdExcluirUso_0"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(filhos(outro), 2);

    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbNo});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(compradores().size(), 2);
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{"Deseja excluir?", "Registro excluído."}));
    QCOMPARE(compradores().size(), 1);
    QCOMPARE(filhos(outro), 0);
    QCOMPARE(filhos(kCpf), 3);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QVERIFY(compradores().isEmpty());
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QVERIFY(tela->txtCPFCNPJ(0)->isEnabled() && tela->cmbUnidade()->isEnabled());
    QVERIFY(!maos.novoProduto()->isEnabled());
}

// At a plant where the buyer has a product, only the products no buyer has are offered; at a plant where it has
// none, every product.
void TstFrmUsinaMercConsumidor::novoProdutoParaOComprador()
{
    guardado(kCpf, 400);
    Tela* tela = abre();
    Maos maos(tela);
    QVERIFY(maos.novoProduto()->isEnabled());
    maos.clica(QStringLiteral("cmdNovoProdutoPorConsumidor"));
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    QVERIFY(!tela->txtCPFCNPJ(0)->isEnabled());
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), kCpf);
    maos.escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA A"));
    QCOMPARE(maos.itens(tela->cmbProduto()), QStringList{"Pellet feed"});
    maos.escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA C"));
    QCOMPARE(maos.itens(tela->cmbProduto()), QStringList{"Pellet feed"});
    maos.escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA A"));
    maos.figuras(0, QStringLiteral("50"), QStringLiteral("5"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(compradores(), (QStringList{linha(m_u.a, kSinter, kCpf + "|I|SIDERÚRGICA D'ÁVILA|400|60"),
                                         linha(m_u.a, kPellet, kCpf + "|I|SIDERÚRGICA D'ÁVILA|50|5")}));
    // Both products of plant A have buyers now.
    QVERIFY(maos.novoProduto()->isEnabled());
    maos.clica(QStringLiteral("cmdNovoProdutoPorConsumidor"));
    maos.escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA A"));
    QCOMPARE(maos.itens(tela->cmbProduto()), QStringList{});
    // Saved without one, the product is asked for and its list marked.
    m_programa->mensagens().limpa();
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Campo obrigatório não informado.")});
    QCOMPARE(tela->cmbProduto()->BackColor(), CorErroCampo());
    QVERIFY(tela->cmbUnidade()->BackColor() != CorErroCampo());
    // Leaving the mode without typing asks nothing.
    m_programa->mensagens().limpa();
    QVERIFY(m_janela->fechaTela());
    QVERIFY(textos().isEmpty());
}

void TstFrmUsinaMercConsumidor::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("quantidade");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<int>("guardados");
    const QString pergunta = QStringLiteral("Salvar alterações?");
    // clang-format off
    QTest::newRow("No") << int(vbNo) << "10" << true << QStringList{pergunta} << 0;
    QTest::newRow("Cancel") << int(vbCancel) << "10" << false << QStringList{pergunta} << 0;
    QTest::newRow("Yes, refused by the sales limit") << int(vbYes) << "1001" << false
        << QStringList{pergunta, excede("USINA A", "Sinter feed", "1.000", "  ")} << 0;
    QTest::newRow("Yes, stored") << int(vbYes) << "10" << true << QStringList{pergunta, "Registro incluído."} << 1;
    // clang-format on
}

void TstFrmUsinaMercConsumidor::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(QString, quantidade);
    Tela* tela = abre();
    Maos maos(tela);
    maos.id(QStringLiteral("52998224725"));
    maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("COMPRADORA"));
    maos.figuras(0, quantidade, QStringLiteral("1"));
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({resposta});
    QTEST(m_janela->fechaTela(), "fecha");
    QTEST(textos(), "mensagens");
    QTEST(int(compradores().size()), "guardados");
    Q_UNUSED(tela);
}

// Another plant or product chosen after destinations and uses were picked: they came from the distribution of the
// pair left, so they go, and none of them is stored for the new pair.
void TstFrmUsinaMercConsumidor::listasDoParDeixado_data()
{
    QTest::addColumn<int>("mercado");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("escolha");
    QTest::newRow("another product") << 0 << "cmbProdBeneficiado"
                                     << "Pellet";
    QTest::newRow("another plant") << 1 << "cmbUsina"
                                   << "USINA C";
}

void TstFrmUsinaMercConsumidor::listasDoParDeixado()
{
    QFETCH(int, mercado);
    Tela* tela = abre();
    Maos maos(tela);
    if (mercado == 0) {
        maos.id(QStringLiteral("52998224725"));
        maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("COMPRADORA"));
    } else {
        QTest::mouseClick(tela->optMercExterno(), Qt::LeftButton);
    }
    maos.figuras(mercado, QStringLiteral("10"), QStringLiteral("5"));
    maos.escolhe(QStringLiteral("cmbUso_%1").arg(mercado), QStringLiteral("Construção Civil - Concreto"));
    maos.clica(QStringLiteral("cmdIncluirUso_%1").arg(mercado));
    QCOMPARE(tela->lstUso(mercado)->count(), 2);
    QFETCH(QString, lista);
    QFETCH(QString, escolha);
    maos.escolhe(lista, escolha);
    QCOMPARE(tela->lstUso(mercado)->count(), 0);
    QCOMPARE(tela->lstMunicipioUFOuPais(mercado)->count(), 0);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Campo obrigatório não informado.")});
    QVERIFY(compradores().isEmpty());
}

// Save taken with a valid id still typed in its field (the tool bar takes no focus): the id is stored as the field
// leaves it, so a buyer stored already is found and the declarant is refused.
void TstFrmUsinaMercConsumidor::idDigitadoSemSair_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("fica");
    QTest::newRow("the stored buyer's CPF, bare")
        << "52998224725"
        << "Consumidor já cadastrado para o Produto Beneficiado informado." << kCpf;
    QTest::newRow("the declarant's CNPJ") << "11111111000191"
                                          << "O CPF/CNPJ não pode ser o mesmo do minerador declarante."
                                          << "11.111.111/0001-91";
}

void TstFrmUsinaMercConsumidor::idDigitadoSemSair()
{
    guardado();
    Tela* tela = abre();
    Maos maos(tela);
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("COMPRADORA"));
    maos.figuras(0, QStringLiteral("10"), QStringLiteral("5"));
    QFETCH(QString, digitado);
    QFETCH(QString, mensagem);
    maos.digita(QStringLiteral("txtCPFCNPJ_0"), digitado);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{mensagem});
    QCOMPARE(compradores(), QStringList{linha(m_u.a, kSinter, kCpf + "|I|SIDERÚRGICA D'ÁVILA|400|60")});
    QTEST(tela->txtCPFCNPJ(0)->text(), "fica");
    QCOMPARE(tela->OperacaoForm, 1);
}

// Another product for a buyer stored without a name: the name field stays open, so the new product's row can be
// stored with a name.
void TstFrmUsinaMercConsumidor::novoProdutoDeCompradorSemNome()
{
    guardado();
    Sql(QStringLiteral("UPDATE tb_Usina_Mercado_Consumidor SET Nome = NULL"));
    Tela* tela = abre();
    Maos maos(tela);
    QVERIFY(tela->txtNomeConsumidor(0)->isEnabled());
    maos.clica(QStringLiteral("cmdNovoProdutoPorConsumidor"));
    QVERIFY(tela->txtNomeConsumidor(0)->isEnabled());
    maos.escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA A"));
    maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("COMPRADORA"));
    maos.figuras(0, QStringLiteral("50"), QStringLiteral("5"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    // The name reaches the buyer's other row too, as every row of the same person.
    QCOMPARE(compradores(), (QStringList{linha(m_u.a, kSinter, kCpf + "|I|COMPRADORA|400|60"),
                                         linha(m_u.a, kPellet, kCpf + "|I|COMPRADORA|50|5")}));
}

// Enter in a market option or in a list moves on as Tab does, and marks nothing changed.
void TstFrmUsinaMercConsumidor::enterNasOpcoesENasListas()
{
    Tela* tela = abre();
    const QList<QPair<QWidget*, QWidget*>> passos{
        {tela->optMercInterno(), tela->txtCPFCNPJ(0)},
        {tela->lstUso(0), tela->botaoTela(QStringLiteral("cmdExcluirUso_0"))},
        {tela->lstMunicipioUFOuPais(0), tela->botaoTela(QStringLiteral("cmdExcluirMunicipioUF_0"))}};
    for (const auto& [de, para] : passos) {
        de->setFocus(Qt::TabFocusReason);
        QTest::keyClick(de, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), para);
    }
    QVERIFY(!tela->blnAlteraCampo);
}

// Another product for the buyer shown, the external market chosen before the plant: the buyer of that market is
// a new external one, with no product anywhere, so plant C offers its pellet feed although another external buyer
// has some of it, and the save stores the new buyer under the next number.
void TstFrmUsinaMercConsumidor::novoProdutoComMercadoExternoAntes()
{
    guardado(kCpf, 400);
    CompradorMercado outro;
    outro.mercado = kMercadoExterno;
    outro.nome = QStringLiteral("IMPORTADORA");
    outro.quantidade = 20;
    outro.valor = 2;
    outro.paises = {kArgentina};
    outro.usos = {kUsoSiderurgia};
    QVERIFY(IncluiCompradorPar(usina::PerfilCompradoresUsina(), R1, {kDonoMov, m_u.c, kPellet}, outro, kPellet));
    Tela* tela = abre();
    Maos maos(tela);
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), kCpf);
    maos.clica(QStringLiteral("cmdNovoProdutoPorConsumidor"));
    QTest::mouseClick(tela->optMercExterno(), Qt::LeftButton);
    maos.escolhe(QStringLiteral("cmbUsina"), QStringLiteral("USINA C"));
    QCOMPARE(maos.itens(tela->cmbProduto()), QStringList{"Pellet feed"});
    QVERIFY(tela->optMercExterno()->isChecked() && tela->fraConsumidor(1)->isVisible());
    maos.digita(QStringLiteral("txtNomeConsumidor_1"), QStringLiteral("aceria"));
    maos.figuras(1, QStringLiteral("50"), QStringLiteral("5"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(compradores(),
             (QStringList{linha(m_u.a, kSinter, kCpf + "|I|SIDERÚRGICA D'ÁVILA|400|60"),
                          linha(m_u.c, kPellet, "1|E|IMPORTADORA|20|2"), linha(m_u.c, kPellet, "2|E|ACERIA|50|5")}));
}

// A use the user added, which has no group, reaches the use lists as the distributions show it (" - USE"), with no
// message; a stored buyer given it shows it among its own, and the use is related to the buyer's product.
void TstFrmUsinaMercConsumidor::usoDoUsuario()
{
    qint64 uso = 0;
    QCOMPARE(mineracao::IncluiUsoDestinacao(QStringLiteral("PEDRA DECORATIVA"), uso),
             mineracao::ResultadoCatalogo::Incluido);
    QSqlError erro;
    QVERIFY2(usina::GravaDistribuicao(R1, {kDonoMov, m_u.a, kSinter},
                                      {DestinoUsina(kIdPaisBrasil, QStringLiteral("MG"), kBeloHorizonte, 60),
                                       DestinoUsina(kArgentina, QString(), std::nullopt, 40)},
                                      true, {{kUsoSiderurgia, 70, {}, {}}, {uso, 30, {}, {}}}, &erro),
             qPrintable(erro.text()));
    CompradorMercado c;
    c.cpfCnpj = kCpf;
    c.mercado = kMercadoInterno;
    c.nome = QStringLiteral("COMPRADORA");
    c.quantidade = 400;
    c.valor = 60;
    c.municipios = {kBeloHorizonte};
    c.usos = {uso};
    QVERIFY(IncluiCompradorPar(usina::PerfilCompradoresUsina(), R1, {kDonoMov, m_u.a, kSinter}, c, kSinter));
    Tela* tela = abre();
    const QStringList usos{"Siderurgia e Metalurgia - Siderurgia (ferro-gusa e aço)", " - PEDRA DECORATIVA"};
    QCOMPARE(Maos::itens(tela->cmbUso(0)), usos);
    QCOMPARE(Maos::itens(tela->cmbUso(1)), usos);
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), kCpf);
    QCOMPARE(Itens(tela->lstUso(0)), QStringList{" - PEDRA DECORATIVA"});
    QCOMPARE(textos(), QStringList());
    QCOMPARE(Linhas(QStringLiteral("SELECT Inclusao FROM tb_Produto_Beneficiado_Uso WHERE IdProdutoBeneficiado = ? AND "
                                   "IdUsoDestinacao = ?"),
                    {kSinter, uso}),
             QStringList{QStringLiteral("1")});
}

QTEST_MAIN(TstFrmUsinaMercConsumidor)
#include "tst_frmusinamercconsumidor.moc"
