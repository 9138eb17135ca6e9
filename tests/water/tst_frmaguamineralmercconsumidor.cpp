// The mineral-water principal-buyers screen driven as the user drives it: the complexes and products the stored
// distribution offers, the markets a product's distribution allows, an internal buyer identified by CPF (its name
// found in another report and the new name carried there), an external buyer numbered without a name, the sales
// limit refused word for word, ids refused on leaving the field, a stored buyer shown again, changed, undone and
// deleted, a duplicate refused and another product for the buyer shown, Esc, and leaving with changes.

#include "BaseCompradoresAgua.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "water/mercado/frmAguaMineralMercConsumidor.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

using Tela = frmAguaMineralMercConsumidor;
const QString kCpf = QStringLiteral("529.982.247-25");
const QString kOutro = QStringLiteral("111.444.777-35");
const QString kLegenda = QStringLiteral("Principais Compradores - Água Mineral ou Potável de Mesa");
const QString kDuplicado = QStringLiteral("Consumidor já cadastrado para o Produto Comercializado informado.");

QString excede(const QString& complexo, const QString& produto, const QString& total)
{
    return QStringLiteral("A quantidade total informada para o Complexo de Envasamento e/ou Balneário: ") + complexo +
           QStringLiteral(" e o Produto Comercializado: ") + produto +
           QStringLiteral("\r\nnão pode exceder a quantidade total de vendas declarada:\r\n") + total +
           QStringLiteral(" litros.");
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
    // Quantity, value and a destination of the market's frame (a municipality of the state, or a country).
    void figuras(int k, const QString& quantidade, const QString& valor, const QString& uf = QStringLiteral("MG"),
                 const QString& destino = QStringLiteral("Belo Horizonte")) const
    {
        digitaValor(comp->txtQtdProdBruto(k), quantidade);
        digitaValor(comp->txtValorProdBruto(k), valor);
        if (k == 0) {
            escolhe(QStringLiteral("cmbUF"), uf);
            escolhe(QStringLiteral("cmbMunicipio"), destino);
        } else {
            escolhe(QStringLiteral("cmbMunicipioOuPais"), destino);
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

// RC's buyers: complex, container type, id, market, name, quantity, value.
QStringList compradores()
{
    return Linhas(QStringLiteral("SELECT IdAguaMineral, IdTipoEnvase, CPF_CNPJ, MercadoConsumidor, IFNULL(Nome, '-'), "
                                 "Quantidade, Valor FROM tb_Agua_Mineral_Mercado_Consumidor WHERE MineradorCPF_CNPJ = "
                                 "? AND AnoBaseZev = ? ORDER BY IdAguaMineral, IdTipoEnvase, CPF_CNPJ"),
                  {RC.declarante, RC.anoBase});
}

// A buyer's destination rows in RC: "M" and the municipality, "P" and the country.
QStringList destinos(const QString& id)
{
    return Linhas(QStringLiteral("SELECT 'M' || IdMunicipio FROM tb_Agua_Mineral_Mercado_Consumidor_Municipio WHERE "
                                 "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND CPF_CNPJ = ? UNION ALL SELECT 'P' || "
                                 "IdPais FROM tb_Agua_Mineral_Mercado_Consumidor_Pais WHERE MineradorCPF_CNPJ = ? AND "
                                 "AnoBaseZev = ? AND CPF_CNPJ = ? ORDER BY 1"),
                  {RC.declarante, RC.anoBase, id, RC.declarante, RC.anoBase, id});
}

} // namespace

class TstFrmAguaMineralMercConsumidor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void abreSemCompradores();
    void escolhasQueMarcam();
    void enterAvanca();
    void compradorInterno();
    void compradorExternoSemNome();
    void idsRecusados_data();
    void idsRecusados();
    void alteradoDesfeitoEExcluido();
    void escMostraOGuardado();
    void duplicadoENovoProduto();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void novoProdutoNoExteriorAposOutroComprador();
    void idPorTerminarAoDesfazer_data();
    void idPorTerminarAoDesfazer();

private:
    Tela* abre() { return m_janela->abre<Tela>(RC, QStringLiteral("cmbMinaAguaMineral")); }
    QStringList textos() const { return Textos(m_programa->mensagens()); }

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
};

void TstFrmAguaMineralMercConsumidor::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseCompradoresAgua();
    m_janela = std::make_unique<JanelaTeste>();
}

void TstFrmAguaMineralMercConsumidor::cleanup()
{
    m_janela.reset();
    m_programa.reset();
}

void TstFrmAguaMineralMercConsumidor::abreSemCompradores()
{
    Tela* tela = abre();
    Maos maos(tela);
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QCOMPARE(tela->windowTitle(), kLegenda);
    QCOMPARE(QApplication::focusWidget(), tela->cmbUnidade()->cmbBox());
    // Every complex the distribution names, sold or not, by its id; the first complex's container types by theirs.
    QCOMPARE(maos.itens(tela->cmbUnidade()), (QStringList{"FONTE D'OESTE", "BALNEÁRIO SUL", "ÁGUA PARADA"}));
    QCOMPARE(maos.itens(tela->cmbProduto()), (QStringList{"Garrafa plástica", "Garrafa de vidro"}));
    QCOMPARE(tela->lblSimbQtdProdBruto(0)->text(), QStringLiteral("Litros"));
    QCOMPARE(tela->findChild<QLabel*>(QStringLiteral("lblCifraValorProdBruto_1"))->text(), QStringLiteral("US$"));
    QVERIFY(tela->optMercInterno()->isChecked() && tela->optMercInterno()->isEnabled());
    QVERIFY(tela->optMercExterno()->isEnabled());
    QVERIFY(tela->fraConsumidor(0)->isVisible() && !tela->fraConsumidor(1)->isVisible());
    QCOMPARE(maos.itens(tela->cmbUF()), (QStringList{"MG", "SP"}));
    QCOMPARE(maos.itens(tela->cmbMunicipioOuPais()), QStringList{"Argentina"});
    // A buyer of water names no uses.
    QVERIFY(tela->findChild<QWidget*>(QStringLiteral("cmbUso_0")) == nullptr);
    QVERIFY(!maos.novoProduto()->isEnabled());
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
    QTest::mouseClick(tela->optMercExterno(), Qt::LeftButton);
    QVERIFY(!tela->fraConsumidor(0)->isVisible() && tela->fraConsumidor(1)->isVisible());
    QVERIFY(!tela->txtCPFCNPJ(1)->isVisible());
    // The municipalities' buttons are named in their tips; the countries' have none.
    QCOMPARE(tela->botaoTela(QStringLiteral("cmdIncluirMunicipioUF_0"))->toolTip(),
             QStringLiteral("Incluir Município"));
    QCOMPARE(tela->botaoTela(QStringLiteral("cmdExcluirMunicipioUF_0"))->toolTip(),
             QStringLiteral("Excluir Município"));
    QVERIFY(tela->botaoTela(QStringLiteral("cmdIncluirMunicipioUF_1"))->toolTip().isEmpty());
    QVERIFY(tela->botaoTela(QStringLiteral("cmdExcluirMunicipioUF_1"))->toolTip().isEmpty());
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());

    // Glass bottles went to Brazil alone; complex 2's water abroad alone; complex 3 sold nothing but is offered.
    maos.escolhe(QStringLiteral("cmbProdComercializado"), QStringLiteral("Garrafa de vidro"));
    QVERIFY(tela->optMercInterno()->isChecked() && !tela->optMercExterno()->isEnabled());
    QCOMPARE(maos.itens(tela->cmbUF()), QStringList{"MG"});
    maos.escolhe(QStringLiteral("cmbMinaAguaMineral"), QStringLiteral("BALNEÁRIO"));
    QCOMPARE(maos.itens(tela->cmbProduto()), QStringList{"Garrafa plástica"});
    QVERIFY(tela->optMercExterno()->isChecked() && !tela->optMercInterno()->isEnabled());
    QVERIFY(tela->fraConsumidor(1)->isVisible());
    QCOMPARE(maos.itens(tela->cmbUF()), QStringList{});
    QCOMPARE(maos.itens(tela->cmbMunicipioOuPais()), (QStringList{"Argentina", "Chile"}));
    maos.escolhe(QStringLiteral("cmbMinaAguaMineral"), QStringLiteral("ÁGUA PARADA"));
    QCOMPARE(maos.itens(tela->cmbProduto()), QStringList{"Garrafão"});
    QVERIFY(tela->optMercInterno()->isChecked());
    // Choosing a complex, a product or a market is no change.
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QVERIFY(!tela->blnAlteraCampo);
    QVERIFY(textos().isEmpty());
}

// Choosing a state, a municipality or a country marks the buyer changed; keys in a destination list do not (a list
// is no field whose change counts).
void TstFrmAguaMineralMercConsumidor::escolhasQueMarcam()
{
    Tela* tela = abre();
    Maos maos(tela);
    tela->lstMunicipioUFOuPais(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tela->lstMunicipioUFOuPais(0), Qt::Key_Delete);
    QVERIFY(!tela->blnAlteraCampo);
    maos.escolhe(QStringLiteral("cmbUF"), QStringLiteral("SP"));
    QVERIFY(tela->blnAlteraCampo);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    QCOMPARE(maos.itens(tela->cmbMunicipio()), QStringList{"São Paulo"});
    // The same municipality twice leaves one entry and clears the choice.
    for (int vez = 0; vez < 2; ++vez) {
        maos.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("São Paulo"));
        maos.clica(QStringLiteral("cmdIncluirMunicipioUF_0"));
    }
    QCOMPARE(Itens(tela->lstMunicipioUFOuPais(0)), QStringList{"SP-São Paulo"});
    QCOMPARE(tela->cmbMunicipio()->ListIndex(), -1);
    // Removing with no entry selected does nothing; with one selected, removes it.
    tela->lstMunicipioUFOuPais(0)->clearSelection();
    maos.clica(QStringLiteral("cmdExcluirMunicipioUF_0"));
    QCOMPARE(tela->lstMunicipioUFOuPais(0)->count(), 1);
    tela->lstMunicipioUFOuPais(0)->setCurrentRow(0);
    maos.clica(QStringLiteral("cmdExcluirMunicipioUF_0"));
    QCOMPARE(tela->lstMunicipioUFOuPais(0)->count(), 0);
}

// Enter in the complex's and the product's lists, in a market option and in a destination list moves on as Tab
// does, and marks nothing changed.
void TstFrmAguaMineralMercConsumidor::enterAvanca()
{
    Tela* tela = abre();
    const QList<QPair<QWidget*, QWidget*>> passos{
        {tela->cmbUnidade()->cmbBox(), tela->cmbProduto()->cmbBox()},
        {tela->optMercInterno(), tela->txtCPFCNPJ(0)},
        {tela->lstMunicipioUFOuPais(0), tela->botaoTela(QStringLiteral("cmdExcluirMunicipioUF_0"))}};
    for (const auto& [de, para] : passos) {
        de->setFocus(Qt::TabFocusReason);
        QTest::keyClick(de, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), para);
    }
    QVERIFY(!tela->blnAlteraCampo);
}

void TstFrmAguaMineralMercConsumidor::compradorInterno()
{
    // The same CPF bought water from this declarant's 2007 report under its old name.
    CompradorAgua(RC2, 1, kGarrafao, kCpf, QStringLiteral("NOME ANTIGO"), 1, {kCampinas});
    Tela* tela = abre();
    Maos maos(tela);
    maos.id(QStringLiteral("52998224725"));
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), kCpf);
    QCOMPARE(tela->txtNomeConsumidor(0)->text(), QStringLiteral("NOME ANTIGO"));
    maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("  distribuidora d'água "));
    QVERIFY(tela->blnAlteraCampo);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    maos.figuras(0, QStringLiteral("601"), QStringLiteral("1234,50"));
    maos.figuras(0, QStringLiteral("601"), QStringLiteral("1234,50"), QStringLiteral("SP"),
                 QStringLiteral("São Paulo"));
    QCOMPARE(Itens(tela->lstMunicipioUFOuPais(0)), (QStringList{"MG-Belo Horizonte", "SP-São Paulo"}));

    // 600 litres were sold in plastic bottles.
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{excede("FONTE D'OESTE", "Garrafa plástica", "600")});
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    QCOMPARE(QApplication::focusWidget(), tela->txtQtdProdBruto(0)->txtValorMonetario());
    QVERIFY(compradores().isEmpty());

    m_programa->mensagens().limpa();
    Maos::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("600"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(compradores(), QStringList{"1|1|" + kCpf + "|I|DISTRIBUIDORA D'ÁGUA|600|1234.5"});
    QCOMPARE(destinos(kCpf), (QStringList{"M1411", "M5345"}));
    // The new name reaches the other report's row of the same CPF.
    QCOMPARE(Linhas(QStringLiteral("SELECT Nome FROM tb_Agua_Mineral_Mercado_Consumidor WHERE AnoBaseZev = ?"),
                    {RC2.anoBase}),
             QStringList{"DISTRIBUIDORA D'ÁGUA"});
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    // Shown as stored: nothing is left chosen on its way into the destinations.
    QCOMPARE(tela->cmbUF()->ListIndex(), -1);
    QCOMPARE(tela->MSHFlexGrid1()->totalRegistros(), 1);
    QCOMPARE(tela->MSHFlexGrid1()->campo(0, QStringLiteral("vMercadoConsumidor")).toString(),
             QStringLiteral("Interno"));
    QVERIFY(!tela->txtCPFCNPJ(0)->isEnabled() && !tela->cmbUnidade()->isEnabled());
    QVERIFY(!tela->cmbProduto()->isEnabled());
    QVERIFY(!tela->optMercInterno()->isEnabled() && !tela->optMercExterno()->isEnabled());

    // Opened again, the screen shows the buyer as stored.
    QVERIFY(m_janela->fechaTela());
    tela = abre();
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), kCpf);
    QCOMPARE(tela->txtNomeConsumidor(0)->text(), QStringLiteral("DISTRIBUIDORA D'ÁGUA"));
    QVERIFY(!tela->txtNomeConsumidor(0)->isEnabled());
    QCOMPARE(tela->txtQtdProdBruto(0)->Text(), QStringLiteral("600"));
    QCOMPARE(tela->txtValorProdBruto(0)->Text(), QStringLiteral("1.234,50"));
    QCOMPARE(Itens(tela->lstMunicipioUFOuPais(0)), (QStringList{"MG-Belo Horizonte", "SP-São Paulo"}));
    QCOMPARE(tela->cmbProduto()->Text(), QStringLiteral("Garrafa plástica"));
}

// An external buyer takes no id and may have no name; it gets the complex's next number.
void TstFrmAguaMineralMercConsumidor::compradorExternoSemNome()
{
    CompradorAgua(RC, 1, kVidro, {}, QStringLiteral("PRIMEIRO"), 10, {kArgentina});
    Tela* tela = abre();
    Maos maos(tela);
    maos.botao(TelaCapitulo::BotaoNovo);
    QTest::mouseClick(tela->optMercExterno(), Qt::LeftButton);
    maos.figuras(1, QStringLiteral("200"), QStringLiteral("50,00"), {}, QStringLiteral("Argentina"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(compradores(), (QStringList{"1|1|2|E|-|200|50", "1|2|1|E|PRIMEIRO|10|10"}));
    QCOMPARE(destinos(QStringLiteral("2")), QStringList{"P12"});
    QVERIFY(tela->fraConsumidor(1)->isVisible());
    QCOMPARE(tela->txtCPFCNPJ(1)->text(), QStringLiteral("2"));
    QCOMPARE(Itens(tela->lstMunicipioUFOuPais(1)), QStringList{"Argentina"});
    // Another product for an external buyer is not offered.
    QVERIFY(!maos.novoProduto()->isEnabled());
}

void TstFrmAguaMineralMercConsumidor::idsRecusados_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("fica");
    // clang-format off
    QTest::newRow("CPF failing its digits") << "12345678901" << "CPF/CNPJ Inválido." << "12345678901";
    QTest::newRow("CNPJ failing its digits") << "11444777000162" << "CPF/CNPJ Inválido!" << "11444777000162";
    QTest::newRow("a CNPJ root") << "11444777" << "CPF/CNPJ Inválido!" << "11444777";
    QTest::newRow("two digits") << "12" << "CPF/CNPJ Inválido!" << "12";
    QTest::newRow("dotted CPF failing") << "529.982.247.26" << "CPF/CNPJ Inválido." << "529.982.247.26";
    QTest::newRow("the declarant's own") << "11111111000191" << "O CPF/CNPJ não pode ser o mesmo do minerador declarante." << "";
    QTest::newRow("a CPF typed with its points") << "529.982.247.25" << "" << "529.982.247-25";
    QTest::newRow("valid CNPJ") << "11444777000161" << "" << "11.444.777/0001-61";
    // clang-format on
}

void TstFrmAguaMineralMercConsumidor::idsRecusados()
{
    QFETCH(QString, digitado);
    QFETCH(QString, mensagem);
    Tela* tela = abre();
    Maos maos(tela);
    // A name typed before an id no table holds is emptied.
    maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("DIGITADO ANTES"));
    maos.id(digitado);
    QCOMPARE(textos(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
    QTEST(tela->txtCPFCNPJ(0)->text(), "fica");
    if (!mensagem.isEmpty())
        QCOMPARE(QApplication::focusWidget(), tela->txtCPFCNPJ(0));
    else
        QCOMPARE(tela->txtNomeConsumidor(0)->text(), QString());
}

void TstFrmAguaMineralMercConsumidor::alteradoDesfeitoEExcluido()
{
    CompradorAgua(RC, 1, kPlastico, kCpf, QStringLiteral("ALFA"), 300, {kBeloHorizonte, kSaoPaulo});
    CompradorAgua(RC, 1, kPlastico, kOutro, QStringLiteral("BETA"), 100, {kSaoPaulo});
    Tela* tela = abre();
    Maos maos(tela);
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), kCpf);
    QCOMPARE(tela->txtQtdProdBruto(0)->Text(), QStringLiteral("300"));
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QVERIFY(maos.novoProduto()->isEnabled());
    // Undo drops what was typed.
    Maos::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("7"));
    QCOMPARE(tela->OperacaoForm, 2);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    QVERIFY(!maos.novoProduto()->isEnabled());
    maos.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(tela->txtQtdProdBruto(0)->Text(), QStringLiteral("300"));
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->lblSimbQtdProdBruto(0)->text(), QStringLiteral("Litros"));

    // Its own 300 litres are counted once: 500 passes beside the other's 100, 501 goes over the 600 sold.
    Maos::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("501"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{excede("FONTE D'OESTE", "Garrafa plástica", "600")});
    m_programa->mensagens().limpa();
    Maos::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("500"));
    tela->lstMunicipioUFOuPais(0)->setCurrentRow(0);
    maos.clica(QStringLiteral("cmdExcluirMunicipioUF_0"));
    maos.figuras(0, QStringLiteral("500"), QStringLiteral("20,00"), QStringLiteral("MG"),
                 QStringLiteral("Belo Horizonte"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(compradores(), (QStringList{"1|1|" + kOutro + "|I|BETA|100|10", "1|1|" + kCpf + "|I|ALFA|500|20"}));
    QCOMPARE(destinos(kCpf), (QStringList{"M1411", "M5345"}));
    // Changed again, its stored 500 is left out, not the 300 first shown.
    m_programa->mensagens().limpa();
    Maos::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("450"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});

    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbNo});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), QStringList{"Deseja excluir?"});
    QCOMPARE(compradores().size(), 2);
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{"Deseja excluir?", "Registro excluído."}));
    QCOMPARE(compradores(), QStringList{"1|1|" + kOutro + "|I|BETA|100|10"});
    QVERIFY(destinos(kCpf).isEmpty());
    QCOMPARE(destinos(kOutro), QStringList{"M5345"});
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), kOutro);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    // The last buyer deleted leaves the new-buyer state.
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QVERIFY(compradores().isEmpty());
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QVERIFY(tela->txtCPFCNPJ(0)->isEnabled() && tela->cmbUnidade()->isEnabled());
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), QString());
    QVERIFY(!maos.novoProduto()->isEnabled());
}

// Esc while a buyer is changed, or after New, shows it again as stored; a Save then stores nothing and says nothing.
void TstFrmAguaMineralMercConsumidor::escMostraOGuardado()
{
    CompradorAgua(RC, 1, kPlastico, kCpf, QStringLiteral("ALFA"), 300, {kBeloHorizonte});
    Tela* tela = abre();
    Maos maos(tela);
    Maos::digitaValor(tela->txtQtdProdBruto(0), QStringLiteral("12"));
    QTest::keyClick(tela->txtQtdProdBruto(0)->txtValorMonetario(), Qt::Key_Escape);
    QCOMPARE(tela->txtQtdProdBruto(0)->Text(), QStringLiteral("300"));
    QCOMPARE(tela->OperacaoForm, 0);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QVERIFY(textos().isEmpty());
    QCOMPARE(compradores(), QStringList{"1|1|" + kCpf + "|I|ALFA|300|10"});
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    // New, Esc, Save: the stored buyer is browsed again, never stored twice.
    maos.botao(TelaCapitulo::BotaoNovo);
    QTest::keyClick(tela->txtCPFCNPJ(0), Qt::Key_Escape);
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), kCpf);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QVERIFY(textos().isEmpty());
    QCOMPARE(compradores().size(), 1);
    // The focus moved through every field of the stored buyer, nothing typed: nothing is changed.
    tela->txtQtdProdBruto(0)->txtValorMonetario()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!tela->blnAlteraCampo);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QVERIFY(m_janela->fechaTela());
    QVERIFY(textos().isEmpty());
}

// The same CPF is a buyer once per complex and product: the same product again is refused; another product, at a
// complex where it has one already, offers only the container types no buyer has.
void TstFrmAguaMineralMercConsumidor::duplicadoENovoProduto()
{
    CompradorAgua(RC, 1, kPlastico, kCpf, QStringLiteral("ALFA"), 300, {kBeloHorizonte});
    Tela* tela = abre();
    Maos maos(tela);
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.id(QStringLiteral("52998224725"));
    QCOMPARE(tela->txtNomeConsumidor(0)->text(), QStringLiteral("ALFA"));
    maos.figuras(0, QStringLiteral("10"), QStringLiteral("1"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{kDuplicado});
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbExclamation));
    QCOMPARE(compradores().size(), 1);
    QCOMPARE(tela->OperacaoForm, 1);

    m_programa->mensagens().limpa();
    maos.botao(TelaCapitulo::BotaoCancelar);
    QVERIFY(maos.novoProduto()->isEnabled());
    maos.clica(QStringLiteral("cmdNovoProdutoPorConsumidor"));
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    QVERIFY(!tela->txtCPFCNPJ(0)->isEnabled() && !tela->txtNomeConsumidor(0)->isEnabled());
    QCOMPARE(tela->txtQtdProdBruto(0)->Text(), QString());
    QCOMPARE(tela->lstMunicipioUFOuPais(0)->count(), 0);
    QCOMPARE(QApplication::focusWidget(), tela->cmbUnidade()->cmbBox());
    maos.escolhe(QStringLiteral("cmbMinaAguaMineral"), QStringLiteral("FONTE"));
    QCOMPARE(maos.itens(tela->cmbProduto()), QStringList{"Garrafa de vidro"});
    // At a complex where it bought nothing, every container type.
    maos.escolhe(QStringLiteral("cmbMinaAguaMineral"), QStringLiteral("ÁGUA PARADA"));
    QCOMPARE(maos.itens(tela->cmbProduto()), QStringList{"Garrafão"});
    maos.escolhe(QStringLiteral("cmbMinaAguaMineral"), QStringLiteral("FONTE"));
    maos.figuras(0, QStringLiteral("1400"), QStringLiteral("70,00"), QStringLiteral("MG"), QStringLiteral("Contagem"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(compradores(), (QStringList{"1|1|" + kCpf + "|I|ALFA|300|10", "1|2|" + kCpf + "|I|ALFA|1400|70"}));
}

void TstFrmAguaMineralMercConsumidor::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("quantidade");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<int>("guardados");
    const QString pergunta = QStringLiteral("Salvar alterações?");
    const QString novo = QStringLiteral("11144477735");
    // clang-format off
    QTest::newRow("No") << int(vbNo) << novo << "10" << true << QStringList{pergunta} << 1;
    QTest::newRow("Cancel") << int(vbCancel) << novo << "10" << false << QStringList{pergunta} << 1;
    QTest::newRow("Yes, refused by the sales limit") << int(vbYes) << novo << "301" << false
        << QStringList{pergunta, excede("FONTE D'OESTE", "Garrafa plástica", "600")} << 1;
    QTest::newRow("Yes, a duplicate stays open") << int(vbYes) << "52998224725" << "10" << false
        << QStringList{pergunta, kDuplicado} << 1;
    QTest::newRow("Yes, stored") << int(vbYes) << novo << "10" << true << QStringList{pergunta, "Registro incluído."} << 2;
    // clang-format on
}

void TstFrmAguaMineralMercConsumidor::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(QString, id);
    QFETCH(QString, quantidade);
    CompradorAgua(RC, 1, kPlastico, kCpf, QStringLiteral("ALFA"), 300, {kBeloHorizonte});
    Tela* tela = abre();
    Maos maos(tela);
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.id(id);
    maos.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("COMPRADORA"));
    maos.figuras(0, quantidade, QStringLiteral("1"));
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({resposta});
    QTEST(m_janela->fechaTela(), "fecha");
    QTEST(textos(), "mensagens");
    QTEST(int(compradores().size()), "guardados");
}

// A buyer shown after another leaves nothing of that one behind in the hidden frame: another product for an internal
// buyer, at a complex distributed abroad alone, is a new external buyer, neither refused under the number of the
// external buyer shown before nor named after it.
void TstFrmAguaMineralMercConsumidor::novoProdutoNoExteriorAposOutroComprador()
{
    CompradorAgua(RC, 2, kPlastico, {}, QStringLiteral("EXTERNO UM"), 10, {kArgentina});
    CompradorAgua(RC, 1, kPlastico, kCpf, QStringLiteral("ALFA"), 300, {kBeloHorizonte});
    Tela* tela = abre();
    Maos maos(tela);
    QCOMPARE(tela->txtCPFCNPJ(1)->text(), QStringLiteral("1"));
    maos.clicaLinha(1);
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), kCpf);
    maos.clica(QStringLiteral("cmdNovoProdutoPorConsumidor"));
    maos.escolhe(QStringLiteral("cmbMinaAguaMineral"), QStringLiteral("BALNEÁRIO"));
    QVERIFY(tela->optMercExterno()->isChecked() && tela->fraConsumidor(1)->isVisible());
    QCOMPARE(tela->txtNomeConsumidor(1)->text(), QString());
    maos.figuras(1, QStringLiteral("5"), QStringLiteral("5,00"), {}, QStringLiteral("Chile"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(compradores(),
             (QStringList{"1|1|" + kCpf + "|I|ALFA|300|10", "2|1|1|E|EXTERNO UM|10|10", "2|1|2|E|-|5|5"}));
}

void TstFrmAguaMineralMercConsumidor::idPorTerminarAoDesfazer_data()
{
    QTest::addColumn<bool>("esc");
    QTest::newRow("Esc") << true;
    QTest::newRow("Undo") << false;
}

// A new buyer given up with its id half typed: the stored external buyer is shown again without a word about the id
// left behind.
void TstFrmAguaMineralMercConsumidor::idPorTerminarAoDesfazer()
{
    QFETCH(bool, esc);
    CompradorAgua(RC, 2, kPlastico, {}, QStringLiteral("EXTERNO UM"), 10, {kArgentina});
    Tela* tela = abre();
    Maos maos(tela);
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.digita(QStringLiteral("txtCPFCNPJ_0"), QStringLiteral("123"));
    if (esc)
        QTest::keyClick(tela->txtCPFCNPJ(0), Qt::Key_Escape);
    else
        maos.botao(TelaCapitulo::BotaoCancelar);
    QVERIFY(textos().isEmpty());
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QVERIFY(tela->fraConsumidor(1)->isVisible());
    QCOMPARE(tela->txtCPFCNPJ(1)->text(), QStringLiteral("1"));
    QCOMPARE(tela->txtCPFCNPJ(0)->text(), QString());
}

QTEST_MAIN(TstFrmAguaMineralMercConsumidor)
#include "tst_frmaguamineralmercconsumidor.moc"
