// The plant consumer-market distribution screen driven as the user drives it: opening on a report without a
// distributed product, a sold product distributed to Brazil and abroad with its sector consumption and saved, the
// stored distribution shown again, a product the plant only consumed, the refusals word for word, what New offers,
// a stored pair whose plant lost its movement, removing a destination or a use that buyers rely on, deleting a
// product with its buyers, the share and Esc keys of this screen, and leaving with changes.

#include "BaseDistribuicaoUsina.h"
#include "JanelaTeste.h"
#include "MaosDistribuicao.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "plant/mercado/frmUsinaMercConsumidorDistribuicao.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolBar>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;
using namespace zev::usina;

namespace {

using Tela = frmUsinaMercConsumidorDistribuicao;
// Compared exactly with the window title and with the title of the screen's messages, so the two
// blanks before the dash are part of the expected text.
const QString kLegenda = QStringLiteral("Distribuição da Produção e Consumo Setorial  - Produtos Beneficiados");
// The name holds an apostrophe on purpose of the checks: init() stores it as a bound value, and
// the tests then expect it back unchanged from the plant list and from the query of declared
// distributions.
const QString kUsinaA = QStringLiteral("USINA D'OESTE");
// The second sentence follows the full stop without a blank. The tests compare whole texts, so
// adding one here would make the removal and deletion tests fail.
const QString kPerguntaCompradores = QStringLiteral(
    "A Exclusão deste excluirá o(s) registro(s) relacionado(s) em 'Relação dos Principais Compradores'.Deseja "
    "prosseguir?");

// The destination lines stored for a product of a plant: country, state, municipality and share, with the owner.
QStringList destinosGravados(qint64 usina, qint64 produto = kSinter)
{
    // The left join keeps a destination that has no municipality row and shows '-' in its last two
    // columns, so a half-written line is seen instead of dropping out of the result. Each row
    // comes back as one text with its columns parted by '|', for example the owner followed by
    // "|14|MG|1411|60", in the order of the record numbers.
    return Linhas(QStringLiteral("SELECT d.ProprietarioCPF_CNPJ, d.IdPais, d.IdUF, IFNULL(m.IdMunicipio, '-'), "
                                 "IFNULL(m.ParticipPercentualAproximada, '-') FROM "
                                 "tb_Usina_Distribuicao_Mercado_Consumidor d LEFT JOIN "
                                 "tb_Usina_Distribuicao_Mercado_Consumidor_Municipio m USING (MineradorCPF_CNPJ, "
                                 "AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado, IdPais, IdUF, "
                                 "IdNumRegistro) WHERE d.MineradorCPF_CNPJ = ? AND d.AnoBaseZev = ? AND d.IdUsina = ? "
                                 "AND d.IdProdutoBeneficiado = ? ORDER BY d.IdNumRegistro"),
                  {R1.declarante, R1.anoBase, usina, produto});
}

// The sector lines stored for the same key, as use and share: "1|70" is use 1 with 70 %. An empty
// list means that nothing is stored for that plant and product, which is how the tests prove a
// refused save or a finished deletion.
QStringList setoresGravados(qint64 usina, qint64 produto = kSinter)
{
    // The rows have no order column in this query, so rowid settles it. The expected lists
    // therefore name the uses in the order in which the screen wrote them.
    return Linhas(QStringLiteral("SELECT IdUsoDestinacao, PercentualConsumo FROM tb_Usina_Consumo_Setorial WHERE "
                                 "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdUsina = ? AND IdProdutoBeneficiado "
                                 "= ? ORDER BY rowid"),
                  {R1.declarante, R1.anoBase, usina, produto});
}

// A column's heading as the list shows it, on one line.
QString legenda(const GradeMatriz* grade, int coluna)
{
    const auto* visao = qobject_cast<const QTableView*>(grade->visao());
    // simplified() turns each run of white space, line breaks included, into one blank, so the
    // expected heading does not depend on where the list wraps it.
    return visao->model()->headerData(coluna, Qt::Horizontal).toString().simplified();
}

} // namespace

// Each slot is one scenario on a base filled anew by init(). A test stores what it needs, opens
// the screen, acts through MaosDistribuicao, and then checks three things: the screen's state, the
// messages told, and the rows read back by SQL. The slots ending in _data supply the rows for the
// slot of the same name.
class TstFrmUsinaMercConsumidorDistribuicao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void abreSemDistribuicoes();
    void distribuicaoGravadaEMostradaDeNovo();
    void produtoSoConsumido();
    void recusasDasLinhas_data();
    void recusasDasLinhas();
    void recusasDaGravacao();
    void novoOfereceOQueFalta();
    void parSemMovimento();
    void vendidoDepoisDeDeclarado_data();
    void vendidoDepoisDeDeclarado();
    void linhaComCompradores_data();
    void linhaComCompradores();
    void remocaoSemLinha();
    void exclusao_data();
    void exclusao();
    void participacaoSoAlteraAoIncluir();
    void escNoCampoNaoFazNada();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void avisosAoMostrar_data();
    void avisosAoMostrar();
    void caixaDoUsoSoMostra();
    void virgulaIniciaDecimais();
    void novoEEscPelaBarra_data();
    void novoEEscPelaBarra();

private:
    // What a test wants the screen to find must be stored before this call, because the screen
    // reads the stored distributions while it opens. Only avisosAoMostrar() does without it, as it
    // has to look at the screen between building and showing.
    Tela* abre() { return m_janela->abre<Tela>(R1, QStringLiteral("UCcmbMina")); }
    // Sinter feed of plant A distributed: Belo Horizonte 60 and Argentina 40, uses Concreto 70 and Argamassa 30.
    void distribuida();
    // The texts told since the start of the test or since the last limpa(), oldest first.
    // Comparing with an empty list therefore checks that the screen told nothing at all.
    QStringList textos() const { return Textos(m_programa->mensagens()); }

    // Declared before the window, so that the window is also destroyed first when the members go
    // by themselves; cleanup() keeps the same order explicitly.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
    UsinasMov m_u;
    // The key of the product most tests work on: owner, plant A and Sinter feed. It is rebuilt in
    // init() because the plant's number comes from the base created there.
    ProdutoUsina m_sinter;
};

// Qt Test calls this before each test and before each data row, so no row sees what another one
// stored. The movements set here decide most expectations: which plants and products are offered,
// and whether destinations are asked for.
void TstFrmUsinaMercConsumidorDistribuicao::init()
{
    // The program comes first and, in cleanup(), goes last: the seeding below and the window both
    // exist only while it does.
    m_programa = std::make_unique<ProgramaTeste>();
    m_u = BaseMovimentoBeneficiado();
    m_sinter = {kDonoMov, m_u.a, kSinter};
    // The name goes in as a bound value, so its apostrophe cannot end the SQL text early.
    Sql(QStringLiteral("UPDATE tb_Usina SET DescUsina = ? WHERE IdUsina = ?"), {kUsinaA, m_u.a});
    // Plant A sold Sinter feed and only consumed Pellet feed; plant B transferred granulated ore, with months of 0.
    Venda(m_u.a, kSinter, 10);
    // With consumption alone, Pellet feed is the product whose destination entry stays off. Giving
    // it a sale or a transfer here would break produtoSoConsumido() and the first row of
    // vendidoDepoisDeDeclarado().
    Consumo(m_u.a, kPellet, 5);
    // The record exists but adds up to 0. Plant B is therefore left out when the screen opens
    // without distributions, yet New offers it; abreSemDistribuicoes() and novoOfereceOQueFalta()
    // check one side each.
    Transferencia(m_u.b, kGranulado, 0);
    m_janela = std::make_unique<JanelaTeste>();
}

// Runs after each test and data row, also after a failed one. The window goes while the program it
// was opened under still exists, the reverse of the order in init().
void TstFrmUsinaMercConsumidorDistribuicao::cleanup()
{
    m_janela.reset();
    m_programa.reset();
}

void TstFrmUsinaMercConsumidorDistribuicao::distribuida()
{
    // Both lists add up to exactly 100, 60 + 40 and 70 + 30, so the screen opens on them without a
    // notice. QVERIFY returns from this helper alone: a failure is recorded, and the calling test
    // goes on to its next line.
    QVERIFY(GravaDistribuicao(
        R1, m_sinter,
        {destino(kIdPaisBrasil, QStringLiteral("MG"), kBeloHorizonte, 60), destino(kArgentina, {}, {}, 40)}, true,
        {{kUso1, 70, {}, {}}, {kUso2, 30, {}, {}}}));
}

// With nothing stored, the screen opens straight in the state for a new record, on the first plant
// and its first product.
void TstFrmUsinaMercConsumidorDistribuicao::abreSemDistribuicoes()
{
    Tela* tela = abre();
    MaosDistribuicao maos(tela);
    QCOMPARE(tela->windowTitle(), kLegenda);
    // The tests meet three values: 0 while a stored distribution is shown, 1 for a new one, and 2
    // once a stored one has been changed.
    QCOMPARE(tela->OperacaoForm, 1);
    // One digit per button, 1 for enabled. The tests meet three patterns: "0100" for a new record
    // still untouched, "0101" once there are changes, and "1010" while a stored distribution is
    // browsed.
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QCOMPARE(QApplication::focusWidget(), tela->listaUnidade()->cmbBox());
    QCOMPARE(maos.texto(QStringLiteral("lblMina")), QStringLiteral("Usina:"));
    QCOMPARE(maos.texto(QStringLiteral("lblMinerio")), QStringLiteral("Produto Beneficiado:"));
    // Plant B moved nothing in its months; plant A's products stand in the order of their codes.
    QCOMPARE(maos.itens(tela->listaUnidade()), QStringList{kUsinaA});
    QCOMPARE(maos.itens(tela->UCcmbMinerio()),
             (QStringList{QStringLiteral("Sinter feed"), QStringLiteral("Pellet feed")}));
    // Sinter feed stands first in the list and was sold, so its status is "Venda" and the
    // destinations can be typed at once. Choosing Pellet feed turns both around, as
    // produtoSoConsumido() shows.
    QCOMPARE(tela->strStatusMovimento(), QStringLiteral("Venda"));
    QVERIFY(tela->destinosHabilitados());
    QCOMPARE(tela->UCcmbPais()->Text(), QStringLiteral("Brasil"));
    // The list counts from 0, so the last entry is at ListCount() - 1. "Outros" closes the list
    // instead of standing among the country names.
    QCOMPARE(tela->UCcmbPais()->list(tela->UCcmbPais()->ListCount() - 1), QStringLiteral("Outros"));
    QCOMPARE(legenda(tela->tdbgMunicipios(), Tela::cUFMunicipio), QStringLiteral("UF - Município de Destino"));
    QCOMPARE(legenda(tela->tdbgMunicipios(), Tela::cParticipacao), QStringLiteral("Participação Aproximada (%)"));
    QCOMPARE(maos.texto(QStringLiteral("lblTotalMercado")), QStringLiteral("Total: 0 %"));
    // The layout is checked twice in this test because the screen has two arrangements: with the
    // state and municipality fields for Brasil, and without them for a country abroad.
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
    // Abroad, the share moves beside the country.
    maos.escolhe(QStringLiteral("UCcmbPais"), QStringLiteral("Argentina"));
    QVERIFY(!tela->UCcmbUF()->isVisible());
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
}

// Follows one distribution through its whole life: typed, saved, shown again by a second opening,
// changed, and saved over the first version.
void TstFrmUsinaMercConsumidorDistribuicao::distribuicaoGravadaEMostradaDeNovo()
{
    {
        // The inner block ends the first screen's life in the test: its pointer and its helper go
        // out of scope once the screen is closed, and the names are free for the second opening.
        Tela* tela = abre();
        MaosDistribuicao maos(tela);
        maos.destino(QStringLiteral("Brasil"), QStringLiteral("MG"), QStringLiteral("Belo Horizonte"),
                     QStringLiteral("60"));
        maos.destino(QStringLiteral("Argentina"), {}, {}, QStringLiteral("40"));
        // The list's footer shows the sum with two decimals, "100,00", while the labels under it
        // show the same 60 + 40 without decimals and split by market: 60 inside Brasil, 40 abroad.
        QCOMPARE(tela->tdbgMunicipios()->rodape(Tela::cParticipacao), QStringLiteral("100,00"));
        QCOMPARE(maos.texto(QStringLiteral("lblTotalMercadoInterno")), QStringLiteral("Mercado Interno: 60 %"));
        QCOMPARE(maos.texto(QStringLiteral("lblTotalMercadoExterno")), QStringLiteral("Mercado Externo: 40 %"));
        QCOMPARE(maos.texto(QStringLiteral("lblTotalMercado")), QStringLiteral("Total: 100 %"));
        maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Concreto"), QStringLiteral("70"));
        maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Argamassa e reboco"), QStringLiteral("30"));
        QCOMPARE(tela->tdbgConsumoSetorial()->rodape(Tela::cPercentual), QStringLiteral("100,00"));
        QCOMPARE(maos.barra(), QStringLiteral("0101"));

        maos.botao(TelaCapitulo::BotaoSalvar);
        QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
        QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
        // Stored under the plant's owner.
        QCOMPARE(destinosGravados(m_u.a), (QStringList{kDonoMov + QStringLiteral("|14|MG|1411|60"),
                                                       kDonoMov + QStringLiteral("|12|NC|9999|40")}));
        QCOMPARE(setoresGravados(m_u.a), (QStringList{"1|70", "2|30"}));
        // Saving turns the new record into a stored one that is being browsed, so the state goes
        // from 1 to 0, and the plant and product that form its key can no longer be changed.
        QCOMPARE(tela->OperacaoForm, 0);
        QCOMPARE(maos.barra(), QStringLiteral("1010"));
        QVERIFY(!tela->listaUnidade()->isEnabled() && !tela->UCcmbMinerio()->isEnabled());
        // Two destinations and two uses are stored, yet the pair is listed once, since the query
        // groups them by plant and product.
        QCOMPARE(
            LinhasDosGrupos(ConsultaDistribuicoesDeclaradas(R1), QStringLiteral("DescUsina,DescProdutoBeneficiado")),
            QStringList{kUsinaA + QStringLiteral("|Sinter feed")});
        // No answer is queued here: after the save there are no changes left, so the screen has to
        // close without asking.
        QVERIFY(m_janela->fechaTela());
    }
    // Opened again, the stored distribution is shown as stored, its plant and product locked.
    m_programa->mensagens().limpa();
    Tela* tela = abre();
    MaosDistribuicao maos(tela);
    QCOMPARE(tela->OperacaoForm, 0);
    // While a stored pair is shown, the plant list holds that pair's plant alone.
    QCOMPARE(maos.itens(tela->listaUnidade()), QStringList{kUsinaA});
    QCOMPARE(tela->UCcmbMinerio()->Text(), QStringLiteral("Sinter feed"));
    QVERIFY(!tela->listaUnidade()->isEnabled() && !tela->UCcmbMinerio()->isEnabled());
    QCOMPARE(tela->xaMunicipios()->texto(0, Tela::cUFMunicipio), QStringLiteral("MG - Belo Horizonte"));
    QCOMPARE(tela->xaMunicipios()->texto(1, Tela::cPais), QStringLiteral("Argentina"));
    // Argentina was stored with state NC and municipality 9999. These codes stay in the database:
    // on the screen the column is empty for a country abroad.
    QCOMPARE(tela->xaMunicipios()->texto(1, Tela::cUFMunicipio), QString());
    QCOMPARE(tela->xaConsumoSetorial()->texto(1, Tela::cUso), QStringLiteral("Construção Civil - Argamassa e reboco"));
    QCOMPARE(tela->tdbgMunicipios()->rodape(Tela::cParticipacao), QStringLiteral("100,00"));
    QCOMPARE(maos.texto(QStringLiteral("lblTotalMercadoExterno")), QStringLiteral("Mercado Externo: 40 %"));
    QVERIFY(tela->destinosHabilitados());
    // Opening on stored totals of exactly 100 tells nothing; avisosAoMostrar() covers totals above
    // that.
    QCOMPARE(textos(), QStringList());

    // Changed and saved again: the lines are written anew.
    maos.clicaLinha(tela->tdbgMunicipios(), 1, Tela::cPais);
    // The answer must be queued before the click, because the question is asked, and answered,
    // during the click itself. Here cmdIncluirMunicipio takes the current line out of the list.
    m_programa->mensagens().responde({vbYes});
    maos.clica(QStringLiteral("cmdIncluirMunicipio"));
    QCOMPARE(tela->OperacaoForm, 2);
    // Only Belo Horizonte with 60 is left, and the save is accepted: the total may not pass 100
    // but need not reach it. The second line has to be gone from the tables afterwards, not merely
    // from the screen.
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro alterado."));
    QCOMPARE(destinosGravados(m_u.a), QStringList{kDonoMov + QStringLiteral("|14|MG|1411|60")});
}

// A product that was neither sold nor transferred has no destinations to declare, so the save that
// recusasDaGravacao() sees refused for a sold product goes through here with the uses alone.
void TstFrmUsinaMercConsumidorDistribuicao::produtoSoConsumido()
{
    Tela* tela = abre();
    MaosDistribuicao maos(tela);
    maos.escolhe(QStringLiteral("UCcmbMinerio"), QStringLiteral("Pellet feed"));
    QCOMPARE(tela->strStatusMovimento(), QStringLiteral("Consumo"));
    QVERIFY(!tela->destinosHabilitados());
    QVERIFY(!tela->UCcmbPais()->isEnabled() && !tela->txtPercentual()->isEnabled());
    // The sectors alone are declared.
    maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Concreto"), QStringLiteral("100"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(setoresGravados(m_u.a, kPellet), QStringList{"1|100"});
    QCOMPARE(destinosGravados(m_u.a, kPellet), QStringList());
    // Shown again without a destination line, the destination entry stays off.
    QVERIFY(!tela->destinosHabilitados());
}

// An empty text stands for a field left unfilled. Each row expects one message only, so a row that
// breaks two rules also fixes which check comes first.
void TstFrmUsinaMercConsumidorDistribuicao::recusasDasLinhas_data()
{
    QTest::addColumn<QString>("pais");
    QTest::addColumn<QString>("uf");
    QTest::addColumn<QString>("municipio");
    QTest::addColumn<QString>("share");
    QTest::addColumn<QString>("mensagem");
    // Typed after Belo Horizonte 60 and Argentina 30 were added.
    QTest::newRow("no state") << "Brasil"
                              << ""
                              << ""
                              << ""
                              << "Preencha o campo UF.";
    // The state is filled and the share is valid, so the missing municipality is the only reason
    // left to refuse the line.
    QTest::newRow("no municipality") << "Brasil"
                                     << "MG"
                                     << ""
                                     << "5"
                                     << "Preencha o campo Município.";
    QTest::newRow("no share") << "Chile"
                              << ""
                              << ""
                              << ""
                              << "Preencha o campo Participação Aproximada.";
    // A typed 0 is told apart from an empty share, which has its own message in the row above.
    QTest::newRow("share of 0") << "Chile"
                                << ""
                                << ""
                                << "0"
                                << "A Participação Aproximada deve ser maior que ZERO.";
    // 60 + 30 + 11 = 101, the smallest whole share that passes the limit.
    QTest::newRow("total above 100") << "Chile"
                                     << ""
                                     << ""
                                     << "11"
                                     << "O percentual total não poderá exceder 100%.";
    // 60 + 30 + 5 = 95 stays under the limit, so the repeated country is what gets refused, not
    // the total. The next row does the same with a repeated municipality.
    QTest::newRow("country twice") << "Argentina"
                                   << ""
                                   << ""
                                   << "5"
                                   << "Este país já foi declarado.";
    QTest::newRow("municipality twice") << "Brasil"
                                        << "MG"
                                        << "Belo Horizonte"
                                        << "5"
                                        << "Esta UF e Município já estão declarados.";
}

void TstFrmUsinaMercConsumidorDistribuicao::recusasDasLinhas()
{
    QFETCH(QString, pais);
    QFETCH(QString, uf);
    QFETCH(QString, municipio);
    QFETCH(QString, share);
    Tela* tela = abre();
    MaosDistribuicao maos(tela);
    maos.destino(QStringLiteral("Brasil"), QStringLiteral("MG"), QStringLiteral("Belo Horizonte"),
                 QStringLiteral("60"));
    maos.destino(QStringLiteral("Argentina"), {}, {}, QStringLiteral("30"));
    // Nothing has been told for the two valid lines, so the message compared below can come only
    // from the line of the data row.
    QCOMPARE(textos(), QStringList());
    maos.destino(pais, uf, municipio, share);
    // The texts are joined before the comparison, so a second message would make the row fail just
    // as a wrong one would.
    QTEST(textos().join(QLatin1Char('/')), "mensagem");
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbInformation));
    // A refused line leaves the list as it was, with the two valid lines.
    QCOMPARE(tela->xaMunicipios()->linhas(), 2);
    // A total of exactly 100 is taken.
    maos.destino(QStringLiteral("Chile"), {}, {}, QStringLiteral("10"));
    QCOMPARE(tela->xaMunicipios()->linhas(), 3);
    QCOMPARE(tela->tdbgMunicipios()->rodape(Tela::cParticipacao), QStringLiteral("100,00"));
}

// The first half collects the refusals in the order of the actions and compares them at the end in
// one go. A step added or moved here shifts the expected list below.
void TstFrmUsinaMercConsumidorDistribuicao::recusasDaGravacao()
{
    Tela* tela = abre();
    MaosDistribuicao maos(tela);
    // A sold product wants its destinations, then its sectors.
    maos.botao(TelaCapitulo::BotaoSalvar);
    maos.destino(QStringLiteral("Argentina"), {}, {}, QStringLiteral("100"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    // Pressed with no use chosen, then again below with a use but no share: the use is checked
    // before the share.
    maos.clica(QStringLiteral("cmdIncluirUso"));
    maos.escolheUso(QStringLiteral("Construção Civil"), QStringLiteral("Concreto"));
    maos.clica(QStringLiteral("cmdIncluirUso"));
    // The refused 0 adds no line, which is why Concreto can be added with 60 right after it
    // without counting as a repeat.
    maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Concreto"), QStringLiteral("0"));
    maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Concreto"), QStringLiteral("60"));
    // 60 + 41 = 101 is refused for the total. Concreto with 10 would make only 70, so that one is
    // refused for being declared already.
    maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Argamassa e reboco"), QStringLiteral("41"));
    maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Concreto"), QStringLiteral("10"));
    // The message about the sectors' total ends in a blank, which belongs to the compared text.
    QCOMPARE(textos(), (QStringList{QStringLiteral("Não há informação em Distribuição da Produção "
                                                   "Comercializada/Utilizada."),
                                    QStringLiteral("Não há informação em Consumo Setorial."),
                                    QStringLiteral("Preencha o campo Uso(s)/Destinação."),
                                    QStringLiteral("Preencha o campo Percentual."),
                                    QStringLiteral("A Participação deve ser maior que ZERO."),
                                    QStringLiteral("A participação aproximada não poderá exceder 100% "),
                                    QStringLiteral("Este Uso/Destinação já foi declarado.")}));
    // Of the five attempts to add a use, only Concreto with 60 got in.
    QCOMPARE(tela->xaConsumoSetorial()->linhas(), 1);

    // A share typed above 100 in a list is told at once and refused by the save, list by list.
    m_programa->mensagens().limpa();
    // Clicks the share of the first line, types over it, and commits with Return. The checks on a
    // typed value run at that commit.
    const auto edita = [&maos](GradeMatriz* grade, int coluna, const QString& texto) {
        maos.clicaLinha(grade, 0, coluna);
        Teclado::teclas(grade->visao(), texto);
        QTest::keyClick(grade->visao(), Qt::Key_Return);
    };
    // The 101 is told but stays in the list, so the save that follows still finds the total above
    // 100 and refuses it with its own message.
    edita(tela->tdbgMunicipios(), Tela::cParticipacao, QStringLiteral("101"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    // The destinations go back to 100 first. Otherwise the second save would stop at them again
    // and never reach the message about the sectors.
    edita(tela->tdbgMunicipios(), Tela::cParticipacao, QStringLiteral("100"));
    edita(tela->tdbgConsumoSetorial(), Tela::cPercentual, QStringLiteral("101"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    const QString maxima = QStringLiteral("Participação Máxima é de 100% ou Confira o Valor Digitado.");
    // Each list left above 100 tells its total too.
    QCOMPARE(textos(),
             (QStringList{maxima, QStringLiteral("O percentual total não poderá exceder 100%."),
                          QStringLiteral("O percentual total da Distribuição da Produção "
                                         "Comercializada/Utilizada não poderá exceder 100%."),
                          maxima, QStringLiteral("O percentual não poderá exceder 100%."),
                          QStringLiteral("O percentual total do Consumo Setorial não poderá exceder 100%.")}));
    // Neither save stored anything, and the record is still a new one.
    QCOMPARE(setoresGravados(m_u.a), QStringList());
    QCOMPARE(tela->OperacaoForm, 1);
}

// New offers only pairs not yet distributed, and also plants whose movement adds up to 0, which
// the first opening leaves out.
void TstFrmUsinaMercConsumidorDistribuicao::novoOfereceOQueFalta()
{
    distribuida();
    Tela* tela = abre();
    MaosDistribuicao maos(tela);
    maos.botao(TelaCapitulo::BotaoNovo);
    // Plant A with its product still to distribute, and plant B, whose movement adds up to 0.
    QCOMPARE(maos.itens(tela->listaUnidade()), (QStringList{kUsinaA, QStringLiteral("USINA B")}));
    // Sinter feed is already distributed, so plant A has only Pellet feed left. As that one was
    // only consumed, the destination entry is off until plant B is chosen.
    QCOMPARE(maos.itens(tela->UCcmbMinerio()), QStringList{QStringLiteral("Pellet feed")});
    QVERIFY(!tela->destinosHabilitados());
    maos.escolhe(QStringLiteral("UCcmbMina"), QStringLiteral("USINA B"));
    QCOMPARE(maos.itens(tela->UCcmbMinerio()), QStringList{QStringLiteral("Minério de ferro granulado")});
    QCOMPARE(tela->strStatusMovimento(), QStringLiteral("Transf"));
    QVERIFY(tela->destinosHabilitados());
    maos.destino(QStringLiteral("Outros"), {}, {}, QStringLiteral("100"));
    maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Concreto"), QStringLiteral("100"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro incluído."));
    // "Outros" is stored as country 111, with the same NC and 9999 in place of state and
    // municipality as a named country abroad.
    QCOMPARE(destinosGravados(m_u.b, kGranulado), QStringList{kDonoMov + QStringLiteral("|111|NC|9999|100")});
    // Two distributions are stored by now; the screen stays on the one just saved and does not
    // jump back to plant A.
    QCOMPARE(tela->listaUnidade()->Text(), QStringLiteral("USINA B"));
}

// A stored pair must stay reachable even when its plant no longer counts as having movement, and
// work on it must not touch the other stored pair.
void TstFrmUsinaMercConsumidorDistribuicao::parSemMovimento()
{
    distribuida();
    // Plant B's movement adds up to 0 months: its stored product is shown, changed and deleted as itself.
    QVERIFY(GravaDistribuicao(R1, {kDonoMov, m_u.b, kGranulado}, {}, false, {{kUso1, 100, {}, {}}}));
    Tela* tela = abre();
    MaosDistribuicao maos(tela);
    GradeLista* lista = tela->TDBGridDistribuicao02();
    QCOMPARE(lista->totalRegistros(), 2);
    // The test does not rely on the order of the two rows: it reads the plant's number in row 0
    // and clicks row 1 if that is not plant B.
    maos.clicaLinha(lista->campo(0, QStringLiteral("IdUsina")).toLongLong() == m_u.b ? 0 : 1);
    QCOMPARE(maos.itens(tela->listaUnidade()), QStringList{QStringLiteral("USINA B")});
    QCOMPARE(tela->UCcmbMinerio()->Text(), QStringLiteral("Minério de ferro granulado"));
    maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Argamassa e reboco"), QStringLiteral("0"));
    m_programa->mensagens().responde({vbYes});
    maos.clicaLinha(tela->tdbgConsumoSetorial(), 0, Tela::cUso);
    maos.clica(QStringLiteral("cmdExcluirUso"));
    maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Argamassa e reboco"), QStringLiteral("90"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro alterado."));
    // Concreto was replaced by Argamassa with 90. The next check makes sure that rewriting plant
    // B's lines left plant A's alone.
    QCOMPARE(setoresGravados(m_u.b, kGranulado), QStringList{"2|90"});
    QCOMPARE(setoresGravados(m_u.a), (QStringList{"1|70", "2|30"}));
    // One Yes is enough because no buyers are stored for this product; exclusao() covers the
    // second question.
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro excluído."));
    QCOMPARE(setoresGravados(m_u.b, kGranulado), QStringList());
    QCOMPARE(setoresGravados(m_u.a).size(), 2);
    // With one distribution still stored, the screen moves to it after the deletion instead of
    // emptying itself for a new one.
    QCOMPARE(tela->listaUnidade()->Text(), kUsinaA);
}

// The column pedidos says whether destinations are asked for. The row with sales of 0 shows that a
// sales record alone is not enough for Pellet feed: its quantity has to be above 0.
void TstFrmUsinaMercConsumidorDistribuicao::vendidoDepoisDeDeclarado_data()
{
    QTest::addColumn<int>("movimento"); // 0 none, 1 sales, 2 transfers
    QTest::addColumn<double>("quantidade");
    QTest::addColumn<bool>("pedidos");
    QTest::newRow("still only consumed") << 0 << 0.0 << false;
    QTest::newRow("sales of 0 added") << 1 << 0.0 << false;
    QTest::newRow("sold since") << 1 << 4.0 << true;
    QTest::newRow("transferred since") << 2 << 4.0 << true;
}

// Whether destinations can be typed follows the movement at the time of opening, not what was
// stored earlier. A pair declared by its use alone must therefore open up once the product is sold
// or transferred.
void TstFrmUsinaMercConsumidorDistribuicao::vendidoDepoisDeDeclarado()
{
    QFETCH(int, movimento);
    QFETCH(double, quantidade);
    QFETCH(bool, pedidos);
    // Pellet feed, which plant A only consumed, declared by its use alone; its movement changes afterwards.
    const ProdutoUsina pellet{kDonoMov, m_u.a, kPellet};
    QVERIFY(GravaDistribuicao(R1, pellet, {}, false, {{kUso1, 100, {}, {}}}));
    if (movimento == 1)
        Venda(m_u.a, kPellet, quantidade);
    else if (movimento == 2)
        Transferencia(m_u.a, kPellet, quantidade);
    Tela* tela = abre();
    MaosDistribuicao maos(tela);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(tela->UCcmbMinerio()->Text(), QStringLiteral("Pellet feed"));
    QCOMPARE(tela->destinosHabilitados(), pedidos);
    // The list and its buttons must follow the same switch as the fields; checking only
    // destinosHabilitados() would miss a control left behind.
    for (const char* nome : {"UCcmbPais", "txtPercentual", "tdbgMunicipios", "cmdExcluirMunicipio"})
        QCOMPARE(maos.campo(QLatin1String(nome))->isEnabled(), pedidos);
    // The rest is for the two rows in which the product has left the plant. In the others there is
    // no destination to type.
    if (!pedidos)
        return;
    // Its destinations, which the checks now ask for, are typed on the stored pair and saved with its use.
    QCOMPARE(tela->UCcmbPais()->Text(), QStringLiteral("Brasil"));
    maos.destino(QStringLiteral("Brasil"), QStringLiteral("MG"), QStringLiteral("Belo Horizonte"),
                 QStringLiteral("100"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(destinosGravados(m_u.a, kPellet), (QStringList{kDonoMov + QStringLiteral("|14|MG|1411|100")}));
    // The use was not touched on the screen, yet it has to survive the save that adds the
    // destination.
    QCOMPARE(setoresGravados(m_u.a, kPellet), QStringList{"1|100"});
    QVERIFY(tela->destinosHabilitados());
}

// resposta answers the second question, the one about the buyers. The last row has no buyers and
// so no such question; its Yes only tells the checks that the line is expected to go.
void TstFrmUsinaMercConsumidorDistribuicao::linhaComCompradores_data()
{
    QTest::addColumn<QString>("botao");
    QTest::addColumn<int>("linha");
    QTest::addColumn<bool>("comCompradores");
    QTest::addColumn<int>("resposta");
    QTest::newRow("Belo Horizonte, Yes") << "cmdIncluirMunicipio" << 0 << true << int(vbYes);
    QTest::newRow("Belo Horizonte, No") << "cmdIncluirMunicipio" << 0 << true << int(vbNo);
    QTest::newRow("Argentina, Yes") << "cmdIncluirMunicipio" << 1 << true << int(vbYes);
    QTest::newRow("a use, Yes") << "cmdExcluirUso" << 0 << true << int(vbYes);
    QTest::newRow("no buyer relies on it") << "cmdIncluirMunicipio" << 0 << false << int(vbYes);
}

// Every buyer of the product goes at once, of both markets, saved or not; the line only when the screen is saved.
void TstFrmUsinaMercConsumidorDistribuicao::linhaComCompradores()
{
    QFETCH(QString, botao);
    QFETCH(int, linha);
    QFETCH(bool, comCompradores);
    QFETCH(int, resposta);
    distribuida();
    const ProdutoUsina pellet{kDonoMov, m_u.a, kPellet};
    if (comCompradores)
        Compradores(R1, m_sinter);
    // The buyers of Pellet feed are a control group: they belong to the same plant, and the last
    // check expects all 5 of them still there.
    Compradores(R1, pellet);
    const int antes = compradores(R1, m_sinter);
    Tela* tela = abre();
    MaosDistribuicao maos(tela);
    // The button decides the list: destinations for cmdIncluirMunicipio, uses for cmdExcluirUso.
    // The clicked column follows, because the two lists number their columns separately.
    const bool destino = botao == QStringLiteral("cmdIncluirMunicipio");
    maos.clicaLinha(destino ? tela->tdbgMunicipios() : tela->tdbgConsumoSetorial(), linha,
                    destino ? int(Tela::cPais) : int(Tela::cUso));
    // As many answers are queued as questions are expected: first the line itself, then the buyers
    // if there are any.
    if (comCompradores)
        m_programa->mensagens().responde({vbYes, resposta});
    else
        m_programa->mensagens().responde({vbYes});
    maos.clica(botao);
    QStringList esperadas{QStringLiteral("Você deseja realmente excluir o registro?")};
    if (comCompradores)
        esperadas << kPerguntaCompradores;
    QCOMPARE(textos(), esperadas);
    const bool sim = resposta == vbYes;
    QCOMPARE(compradores(R1, m_sinter), sim ? 0 : antes);
    // Both lists start with two lines, so a confirmed removal leaves 1. A No to the buyers'
    // question keeps the line as well as the buyers.
    QCOMPARE((destino ? tela->xaMunicipios() : tela->xaConsumoSetorial())->linhas(), sim ? 1 : 2);
    // The screen is left without saving. Both stored destinations are still there afterwards,
    // while the buyers, once agreed to, stay deleted.
    m_programa->mensagens().responde({vbNo});
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(destinosGravados(m_u.a).size(), 2);
    QCOMPARE(compradores(R1, m_sinter), sim ? 0 : antes);
    QCOMPARE(compradores(R1, pellet), 5);
}

// The remove buttons take the line the list shows as current: once New emptied the lists, a line picked before is
// gone, and nothing is asked nor any buyer deleted on its account.
void TstFrmUsinaMercConsumidorDistribuicao::remocaoSemLinha()
{
    distribuida();
    Compradores(R1, m_sinter);
    Tela* tela = abre();
    MaosDistribuicao maos(tela);
    // A line is picked in each list before New, so that a button remembering the old pick would
    // have something to act on.
    maos.clicaLinha(tela->tdbgMunicipios(), 1, Tela::cPais);
    maos.clicaLinha(tela->tdbgConsumoSetorial(), 0, Tela::cUso);
    maos.botao(TelaCapitulo::BotaoNovo);
    // Plant B's product counts as transferred, which turns the destination entry on. With plant
    // A's Pellet feed the button would be off, and its silence would prove nothing.
    maos.escolhe(QStringLiteral("UCcmbMina"), QStringLiteral("USINA B"));
    QVERIFY(tela->botaoTela(QStringLiteral("cmdIncluirMunicipio"))->isEnabled());
    QCOMPARE(tela->xaMunicipios()->linhas(), 0);
    // Two Yes are kept ready, so that a question asked by mistake would be agreed to and show up
    // both in the texts and in the number of buyers.
    m_programa->mensagens().responde({vbYes, vbYes});
    maos.clica(QStringLiteral("cmdIncluirMunicipio"));
    maos.clica(QStringLiteral("cmdExcluirUso"));
    QCOMPARE(textos(), QStringList());
    QCOMPARE(compradores(R1, m_sinter), 5);
}

// segunda is the answer to the buyers' question. Without buyers it stays unused, since that
// question is not asked.
void TstFrmUsinaMercConsumidorDistribuicao::exclusao_data()
{
    QTest::addColumn<bool>("comCompradores");
    QTest::addColumn<int>("segunda");
    QTest::addColumn<bool>("excluida");
    QTest::newRow("without buyers") << false << int(vbYes) << true;
    QTest::newRow("with buyers, Yes") << true << int(vbYes) << true;
    QTest::newRow("with buyers, No") << true << int(vbNo) << false;
}

void TstFrmUsinaMercConsumidorDistribuicao::exclusao()
{
    QFETCH(bool, comCompradores);
    QFETCH(int, segunda);
    QFETCH(bool, excluida);
    distribuida();
    if (comCompradores)
        Compradores(R1, m_sinter);
    Tela* tela = abre();
    MaosDistribuicao maos(tela);
    m_programa->mensagens().responde({vbYes, segunda});
    maos.botao(TelaCapitulo::BotaoExcluir);
    // The expected texts grow with the row: the plain question, the buyers' question if there are
    // any, and the confirmation only if the deletion went through.
    QStringList esperadas{QStringLiteral("Deseja excluir registro?")};
    if (comCompradores)
        esperadas << kPerguntaCompradores;
    if (excluida)
        esperadas << QStringLiteral("Registro excluído.");
    QCOMPARE(textos(), esperadas);
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    QCOMPARE(destinosGravados(m_u.a).size(), excluida ? 0 : 2);
    QCOMPARE(setoresGravados(m_u.a).size(), excluida ? 0 : 2);
    // No buyers are left either when the deletion took them along or when the row had none; after
    // a No all 5 remain.
    QCOMPARE(compradores(R1, m_sinter), excluida || !comCompradores ? 0 : 5);
    if (!excluida)
        return;
    // The last stored distribution gone: the screen is emptied for a new one, on the plant list.
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    // Emptying the fields must not count as a change by the user.
    QVERIFY(!tela->blnAlteraCampo);
    QCOMPARE(QApplication::focusWidget(), tela->listaUnidade()->cmbBox());
    QCOMPARE(tela->xaMunicipios()->linhas(), 0);
    // Sinter feed is offered again, because it is no longer distributed.
    QCOMPARE(maos.itens(tela->UCcmbMinerio()),
             (QStringList{QStringLiteral("Sinter feed"), QStringLiteral("Pellet feed")}));
}

// Choosing a country already counts as a change, whereas a typed share does not count until its
// line is added.
void TstFrmUsinaMercConsumidorDistribuicao::participacaoSoAlteraAoIncluir()
{
    distribuida();
    Tela* tela = abre();
    MaosDistribuicao maos(tela);
    maos.escolhe(QStringLiteral("UCcmbPais"), QStringLiteral("Chile"));
    QCOMPARE(tela->OperacaoForm, 2);
    // Undo brings the state back to 0, so what is checked below comes from the shares alone.
    maos.botao(TelaCapitulo::BotaoCancelar);
    // A share typed alone is no change of the distribution; the line added with it is.
    MaosDistribuicao::digitaParticipacao(tela->txtPercentualSetorial(), QStringLiteral("5"));
    MaosDistribuicao::digitaParticipacao(tela->txtPercentual(), QStringLiteral("5"));
    // Both shares take two decimals.
    QCOMPARE(tela->txtPercentualSetorial()->Text(), QStringLiteral("5,00"));
    QCOMPARE(tela->txtPercentual()->Text(), QStringLiteral("5,00"));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    // Closing without a question, with no message at all, confirms that the typed shares left
    // nothing to save.
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

// Esc in a field must not work as Undo. A line is removed first, so that an undo by mistake would
// be seen: the list would go back from 1 line to 2.
void TstFrmUsinaMercConsumidorDistribuicao::escNoCampoNaoFazNada()
{
    distribuida();
    Tela* tela = abre();
    MaosDistribuicao maos(tela);
    maos.clicaLinha(tela->tdbgMunicipios(), 1, Tela::cPais);
    m_programa->mensagens().responde({vbYes});
    maos.clica(QStringLiteral("cmdIncluirMunicipio"));
    QCOMPARE(tela->xaMunicipios()->linhas(), 1);
    // The three places are the list of destinations, the inner box of the country list, and the
    // inner field of the share. The casts give the elements one common pointer type, which a
    // braced list in a loop needs.
    for (QWidget* campo : {tela->tdbgMunicipios()->visao(), static_cast<QWidget*>(tela->UCcmbPais()->cmbBox()),
                           static_cast<QWidget*>(tela->txtPercentual()->txtValorMonetario())}) {
        campo->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(campo, Qt::Key_Escape);
    }
    QCOMPARE(tela->xaMunicipios()->linhas(), 1);
    QCOMPARE(tela->OperacaoForm, 2);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    // Undo shows the stored lines again.
    maos.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(tela->xaMunicipios()->linhas(), 2);
    QCOMPARE(tela->OperacaoForm, 0);
}

// completa tells whether a use is added, without which the save is refused. setores is the number
// of uses stored after the attempt to leave.
void TstFrmUsinaMercConsumidorDistribuicao::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("completa");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<int>("setores");
    QTest::newRow("No") << int(vbNo) << true << true << 0;
    QTest::newRow("Cancel") << int(vbCancel) << true << false << 0;
    QTest::newRow("Yes, refused") << int(vbYes) << false << false << 0;
    QTest::newRow("Yes, saved") << int(vbYes) << true << true << 1;
}

// Leaving with changes asks first. No closes without storing, Cancel stays, and Yes closes only if
// the save succeeds.
void TstFrmUsinaMercConsumidorDistribuicao::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(bool, completa);
    QFETCH(bool, fecha);
    Tela* tela = abre();
    MaosDistribuicao maos(tela);
    maos.destino(QStringLiteral("Argentina"), {}, {}, QStringLiteral("40"));
    if (completa)
        maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Concreto"), QStringLiteral("40"));
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({resposta});
    // A refused save has to keep the screen open like a Cancel, so that what was typed is not
    // lost.
    QCOMPARE(m_janela->fechaTela(), fecha);
    QCOMPARE(m_programa->mensagens().mostradas().first().text, QStringLiteral("Salvar alterações?"));
    QTEST(static_cast<int>(setoresGravados(m_u.a).size()), "setores");
    // The refusal comes second, after the question about saving, which is why it is looked up at
    // index 1.
    if (!completa)
        QCOMPARE(m_programa->mensagens().mostradas().at(1).text,
                 QStringLiteral("Não há informação em Consumo Setorial."));
    Q_UNUSED(tela);
}

void TstFrmUsinaMercConsumidorDistribuicao::avisosAoMostrar_data()
{
    QTest::addColumn<bool>("leituraFalha");
    QTest::addColumn<QStringList>("mensagens");
    QTest::newRow("stored totals above 100")
        << false
        << QStringList{QStringLiteral("O percentual total não poderá exceder 100%."),
                       QStringLiteral("O percentual não poderá exceder 100%.")};
    // When the read fails, the error is the only message expected: no total is told for lines that
    // could not be read.
    QTest::newRow("a read that fails") << true
                                       << QStringList{QStringLiteral(
                                              "O Banco de Dados utilizado não é compatível com a versão deste "
                                              "aplicativo. É necessário reinstalar o aplicativo.\n"
                                              "1 - no such table: tb_Usina_Distribuicao_Mercado_Consumidor_Municipio")};
}

// What the screen finds while it is built is told once it is on view, never from behind a screen not yet there.
void TstFrmUsinaMercConsumidorDistribuicao::avisosAoMostrar()
{
    QFETCH(bool, leituraFalha);
    // Both totals are 120, 80 + 40 and 70 + 50. They are stored directly, since the screen itself
    // refuses such totals.
    QVERIFY(GravaDistribuicao(
        R1, m_sinter,
        {destino(kIdPaisBrasil, QStringLiteral("MG"), kBeloHorizonte, 80), destino(kArgentina, {}, {}, 40)}, true,
        {{kUso1, 70, {}, {}}, {kUso2, 50, {}, {}}}));
    // The table is dropped after the distribution was stored, so the failure comes when the screen
    // reads.
    if (leituraFalha)
        Sql(QStringLiteral("DROP TABLE tb_Usina_Distribuicao_Mercado_Consumidor_Municipio"));
    // These are separate steps instead of abre(), so that the messages can be counted after the
    // screen is built and before it is shown.
    m_janela->abreRelatorio(R1);
    auto* tela = new Tela;
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
    m_janela->mostra(tela, QStringLiteral("UCcmbMina"));
    // After what the opener tells right after the showing.
    MsgBox(QStringLiteral("aberta"));
    QFETCH(QStringList, mensagens);
    // "aberta" is told after mostra() returns and still stands first: the screen's notices have to
    // wait until the opener has had its say.
    QCOMPARE(textos(), QStringList{QStringLiteral("aberta")} + mensagens);
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
}

// The use field only shows the use picked in the tree: keys typed there change nothing, Delete empties it, and a use
// added after that is still told apart from the others by what it is.
void TstFrmUsinaMercConsumidorDistribuicao::caixaDoUsoSoMostra()
{
    distribuida();
    Tela* tela = abre();
    MaosDistribuicao maos(tela);
    QLineEdit* caixa = tela->txtCarregaUso();
    // Picks a use, empties the field that shows it, and then adds it with a share. What is added
    // must come from the pick itself, not from the text in the field.
    const auto semTexto = [&](const QString& uso, const QString& share) {
        maos.escolheUso(QStringLiteral("Construção Civil"), uso);
        QTest::mouseClick(caixa, Qt::LeftButton);
        QTest::keyClick(caixa, Qt::Key_Delete);
        QCOMPARE(caixa->text(), QString());
        MaosDistribuicao::digitaParticipacao(tela->txtPercentualSetorial(), share);
        maos.clica(QStringLiteral("cmdIncluirUso"));
    };
    maos.escolheUso(QStringLiteral("Construção Civil"), QStringLiteral("Lastro ferroviário"));
    QTest::mouseClick(caixa, Qt::LeftButton);
    Teclado::teclas(caixa, QStringLiteral("a"));
    QTest::keyClick(caixa, Qt::Key_Backspace);
    QTest::keyClick(caixa, Qt::Key_Delete);
    // Picking a use, typing, and deleting are not changes: the bar still shows a distribution
    // being browsed.
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QVERIFY(!tela->blnAlteraCampo);

    // Two uses without their text are two uses; Argamassa again, its text gone or not, is the one declared.
    m_programa->mensagens().responde({vbYes});
    maos.clicaLinha(tela->tdbgConsumoSetorial(), 0, Tela::cUso);
    maos.clica(QStringLiteral("cmdExcluirUso"));
    semTexto(QStringLiteral("Pavimentação e obras viárias"), QStringLiteral("10"));
    semTexto(QStringLiteral("Aterro e terraplenagem"), QStringLiteral("10"));
    semTexto(QStringLiteral("Argamassa e reboco"), QStringLiteral("5"));
    QCOMPARE(textos(), (QStringList{QStringLiteral("Você deseja realmente excluir o registro?"),
                                    QStringLiteral("Este Uso/Destinação já foi declarado.")}));
    QCOMPARE(tela->xaConsumoSetorial()->linhas(), 3);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro alterado."));
    // The two uses added without their text were stored under their own numbers, 3 and 4.
    QCOMPARE(setoresGravados(m_u.a), (QStringList{"2|30", "3|10", "4|10"}));
}

// In a list's share a comma typed first begins the decimals: ",5" is 0,5.
void TstFrmUsinaMercConsumidorDistribuicao::virgulaIniciaDecimais()
{
    distribuida();
    Tela* tela = abre();
    MaosDistribuicao maos(tela);
    GradeMatriz* grade = tela->tdbgConsumoSetorial();
    maos.clicaLinha(grade, 0, Tela::cPercentual);
    Teclado::teclas(grade->visao(), QStringLiteral(","));
    // The zero is put in front as soon as the comma is typed, before any digit follows.
    QCOMPARE(grade->textoEdicao(), QStringLiteral("0,"));
    Teclado::teclas(grade->visao(), QStringLiteral("5"));
    QTest::keyClick(grade->visao(), Qt::Key_Return);
    // The first line goes from 70 to 0,5, and 0,5 + 30 gives 30,50.
    QCOMPARE(grade->rodape(Tela::cPercentual), QStringLiteral("30,50"));
    QCOMPARE(textos(), QStringList());
}

void TstFrmUsinaMercConsumidorDistribuicao::novoEEscPelaBarra_data()
{
    QTest::addColumn<bool>("teclado");
    QTest::newRow("New by the mouse") << false;
    QTest::newRow("New by the keyboard") << true;
}

// New pressed on the tool bar, then Esc where the focus is, on the bar's button New left it to: a key pressed on the
// bar reaches the screen, which shows the stored distribution again and browses it; Save has nothing to store.
void TstFrmUsinaMercConsumidorDistribuicao::novoEEscPelaBarra()
{
    QFETCH(bool, teclado);
    distribuida();
    Tela* tela = abre();
    MaosDistribuicao maos(tela);
    // The key and the click must go to the button's own widget on the bar, since the action behind
    // it cannot take focus or events.
    QWidget* novo = tela->ToolbarZEV()->widgetForAction(tela->botao(TelaCapitulo::BotaoNovo));
    // The focus is set for both rows, so that it is on the bar even when New is pressed by the
    // mouse.
    novo->setFocus(Qt::TabFocusReason);
    if (teclado)
        QTest::keyClick(novo, Qt::Key_Space);
    else
        QTest::mouseClick(novo, Qt::LeftButton);
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(tela->xaMunicipios()->linhas(), 0);
    // Makes sure that the Esc below really starts on the bar. Were the focus in a field, Esc would
    // do nothing, as escNoCampoNaoFazNada() shows.
    QVERIFY(tela->ToolbarZEV()->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->xaMunicipios()->linhas(), 2);
    QCOMPARE(tela->UCcmbMinerio()->Text(), QStringLiteral("Sinter feed"));
    // Save is called through the handler directly, as its button is off while a stored
    // distribution is browsed. Nothing may be told, and both destinations must remain.
    tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList());
    QCOMPARE(destinosGravados(m_u.a).size(), 2);
}

// The macro supplies main() with a QApplication, which widgets need. The class with Q_OBJECT is
// declared in this source file, so its generated code has to be included after it for the test to
// link.
QTEST_MAIN(TstFrmUsinaMercConsumidorDistribuicao)
#include "tst_frmusinamercconsumidordistribuicao.moc"
