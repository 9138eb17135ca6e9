// The mineral-water distribution screen driven as the user drives it: opening on a report without a distribution,
// the water of a complex's container type distributed to Brazil and abroad and saved, the stored distribution shown
// again, changed and saved, the refusals word for word, what New offers, removing a destination that buyers rely
// on, deleting a distribution with its buyers, the share keys, Esc, and leaving with changes.

#include "BaseDistribuicaoAgua.h"
#include "JanelaTeste.h"
#include "MaosDistribuicao.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "platform/Twips.h"
#include "water/mercado/frmAguaMineralMercConsumidorDistribuicao.h"

#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

using Tela = frmAguaMineralMercConsumidorDistribuicao;
using Maos = MaosDistribuicao;
// Checked both as the window title and as the title of the message boxes, so a changed caption
// fails tests in both roles.
const QString kLegenda = QStringLiteral("Distribuição da Produção - Água Mineral ou Potável de Mesa");
// Asked after the first confirmation, both when one destination line is removed and when a whole
// distribution is deleted, but only if the pair has buyers. The two literals join into one string
// with nothing between the full stop and "Deseja", and the comparison is exact.
const QString kPerguntaCompradores = QStringLiteral(
    "A Exclusão deste excluirá o(s) registro(s) relacionado(s) em 'Relação dos Principais Compradores'.Deseja "
    "prosseguir?");
// Told by a save that finds no destination line, whether it was asked for on the toolbar or by
// answering Yes to the question on leaving.
const QString kSemInformacao =
    QStringLiteral("Não há informação em Distribuição da Produção Comercializada/Utilizada.");

// The lines stored for a container type of complex 1 of R1: country, state, municipality and share.
QStringList destinosGravados(qint64 envase, qint64 complexo = 1)
{
    // LinhasGravadas gives six fields per line. The third is the line's number and the fourth the
    // main row's share; both are dropped, so "14|MG|1|vazia|1411|60" becomes "14|MG|1411|60" and
    // callers need not follow the numbering. Pass complexo to read a complex other than 1.
    QStringList linhas;
    for (const QString& l : LinhasGravadas(R1, complexo, envase)) {
        const QStringList c = l.split(QLatin1Char('|'));
        linhas << QStringList{c.at(0), c.at(1), c.at(4), c.at(5)}.join(QLatin1Char('|'));
    }
    return linhas;
}

// A column's heading as the list shows it, on one line.
QString legenda(const GradeMatriz* grade, int coluna)
{
    // simplified() turns line breaks and runs of spaces in a wrapped heading into single blanks,
    // so the tests don't depend on where the heading is broken. The list's view has to be a
    // QTableView.
    const auto* visao = qobject_cast<const QTableView*>(grade->visao());
    return visao->model()->headerData(coluna, Qt::Horizontal).toString().simplified();
}

} // namespace

// Qt Test runs init() before and cleanup() after every test function and every row of its _data
// function, so each case has its own program, window and stored data and can't lean on another's.
// A slot ending in _data only feeds the slot of the same name.
class TstFrmAguaMineralMercConsumidorDistribuicao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void abreSemDistribuicoes();
    void distribuicaoGravadaEMostradaDeNovo();
    void recusasDasLinhas_data();
    void recusasDasLinhas();
    void recusasDaGravacao();
    void novoOfereceOQueFalta();
    void linhaComCompradores_data();
    void linhaComCompradores();
    void exclusao_data();
    void exclusao();
    void teclasDaParticipacao();
    void participacaoComDecimais();
    void escMostraDeNovo_data();
    void escMostraDeNovo();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void estatisticaComTotalAcimaDeCem();

private:
    // What is already stored for R1 decides how the screen opens: on a stored pair with
    // OperacaoForm 0, or empty for a new one with OperacaoForm 1. Tests therefore lay their rows
    // before calling this.
    Tela* abre() { return m_janela->abre<Tela>(R1, QStringLiteral("UccmbMina")); }
    // Complex 1's plastic bottles chosen on a screen opened without distributions.
    Tela* abreNoPlastico(Maos*& maos);
    // All texts shown since the last limpa(), in order. A test that compares the whole list also
    // proves that no further message came up.
    QStringList textos() const { return Textos(m_programa->mensagens()); }

    // Declared in the order they are built, so that even without cleanup() they would be destroyed
    // in reverse: hands, window, program.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
    std::unique_ptr<Maos> m_maos;
};

void TstFrmAguaMineralMercConsumidorDistribuicao::init()
{
    // The program comes first and the window last; cleanup() undoes them the other way round.
    m_programa = std::make_unique<ProgramaTeste>();
    BaseDistribuicaoAgua();
    m_janela = std::make_unique<JanelaTeste>();
}

void TstFrmAguaMineralMercConsumidorDistribuicao::cleanup()
{
    // The hands hold a pointer to a screen opened in the window, so they go before it. In tests
    // that use a local Maos this pointer is null and the reset does nothing.
    m_maos.reset();
    m_janela.reset();
    m_programa.reset();
}

Tela* TstFrmAguaMineralMercConsumidorDistribuicao::abreNoPlastico(Maos*& maos)
{
    // The complex is chosen before the product because the product list is refilled from the
    // chosen complex; in the other order the product's choice could be lost.
    Tela* tela = abre();
    m_maos = std::make_unique<Maos>(tela);
    maos = m_maos.get();
    maos->escolhe(QStringLiteral("UccmbMina"), kComplexo1);
    maos->escolhe(QStringLiteral("UCcmbMinerio"), kTextoPlastico);
    return tela;
}

void TstFrmAguaMineralMercConsumidorDistribuicao::abreSemDistribuicoes()
{
    // Complex 1 also bottled 0 litres, worth R$ 0, in 20-litre jugs: nothing sold to distribute.
    MovimentoAgua(R1, 1, 0, kGarrafao, 0.0, QVariant(), 0.0);
    // Opened only once the jugs' row is in, so that their absence from the product list below
    // proves the filter on sales and not a missing row.
    Tela* tela = abre();
    Maos maos(tela);
    QCOMPARE(tela->windowTitle(), kLegenda);
    // OperacaoForm as the tests see it: 1 while a new distribution is entered, 0 while a stored
    // one is browsed, 2 once a stored one has been changed.
    QCOMPARE(tela->OperacaoForm, 1);
    // The toolbar read as four digits. The states met in these tests are 0100 on an untouched
    // empty screen, 0101 with something being entered or changed, and 1010 while a stored pair is
    // browsed.
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QCOMPARE(QApplication::focusWidget(), tela->listaUnidade()->cmbBox());
    QCOMPARE(maos.texto(QStringLiteral("lblMina")), QStringLiteral("Complexo de Envasamento e/ou Balneário:"));
    QCOMPARE(maos.texto(QStringLiteral("lblMinerio")), QStringLiteral("Produto Comercializado:"));
    // Every complex with bottled water, by number; the first one's bottled types with sales, by number: the water it
    // used for other uses is no product sold.
    QCOMPARE(maos.itens(tela->listaUnidade()), (QStringList{kComplexo1, kComplexo2, kComplexo4}));
    QCOMPARE(maos.itens(tela->UCcmbMinerio()), (QStringList{kTextoPlastico, kTextoVidro}));
    QCOMPARE(tela->UCcmbMinerio()->Text(), kTextoPlastico);
    QVERIFY(tela->destinosHabilitados());
    // Complex 4 bottled 0 litres: no container type to distribute.
    maos.escolhe(QStringLiteral("UccmbMina"), kComplexo4);
    // The complex is still offered here although it has nothing to distribute; after New, with a
    // distribution already stored, it is left out of the list.
    QCOMPARE(maos.itens(tela->UCcmbMinerio()), QStringList());
    // No sector consumption on this screen.
    QVERIFY(tela->tdbgConsumoSetorial() == nullptr && tela->treUso() == nullptr);
    QCOMPARE(tela->UCcmbPais()->Text(), QStringLiteral("Brasil"));
    // The countries by name, "Outros" (which their query leaves out) among them.
    const QStringList paises = maos.itens(tela->UCcmbPais());
    // indexOf gives -1 when the name is missing. The check that follows also rules out the first
    // and last places, since both neighbours are read next; QVERIFY leaves the function on
    // failure, so at() is never reached out of range.
    const int outros = static_cast<int>(paises.indexOf(QStringLiteral("Outros")));
    QVERIFY(outros > 0 && outros < paises.size() - 1);
    QVERIFY(ComparaPortugues(paises.at(outros - 1), paises.at(outros)) < 0);
    QVERIFY(ComparaPortugues(paises.at(outros), paises.at(outros + 1)) < 0);
    // This id is also the one stored: a share sent to "Outros" is written as country 111 in
    // novoOfereceOQueFalta().
    QCOMPARE(tela->UCcmbPais()->ItemData(outros), 111);
    QCOMPARE(legenda(tela->tdbgMunicipios(), Tela::cPais), QStringLiteral("País"));
    QCOMPARE(legenda(tela->tdbgMunicipios(), Tela::cUFMunicipio), QStringLiteral("UF - Município(s) de Destino"));
    QCOMPARE(legenda(tela->tdbgMunicipios(), Tela::cParticipacao), QStringLiteral("Participação %"));
    // The labels show whole shares without decimals, as "0 %" or "60 %", while the list's footer
    // shows two, as "100,00".
    QCOMPARE(maos.texto(QStringLiteral("lblTotalMercadoInterno")), QStringLiteral("Mercado Interno: 0 %"));
    QCOMPARE(maos.texto(QStringLiteral("lblTotalMercadoExterno")), QStringLiteral("Mercado Externo: 0 %"));
    QCOMPARE(maos.texto(QStringLiteral("lblTotalMercado")), QStringLiteral("Total: 0 %"));
    // The button called cmdExcluirMunicipio adds the typed destination and cmdIncluirMunicipio
    // takes the selected one off. Go by these tooltips, not by the names, when a test below clicks
    // one of them.
    QCOMPARE(tela->botaoTela(QStringLiteral("cmdExcluirMunicipio"))->toolTip(), QStringLiteral("Incluir"));
    QCOMPARE(tela->botaoTela(QStringLiteral("cmdIncluirMunicipio"))->toolTip(), QStringLiteral("Excluir"));
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
    // Abroad, the share moves up beside the country; back in Brazil it returns below, nothing chosen.
    maos.escolhe(QStringLiteral("UCcmbPais"), QStringLiteral("Argentina"));
    // State and municipality apply to Brazil alone, so both are hidden for any other country tried
    // here.
    QVERIFY(!tela->UCcmbUF()->isVisible() && !tela->UCcmbMunicipio()->isVisible());
    // Compared with its place for Brazil, checked below, the field stands 1080 units further right
    // and 720 higher, in the row left free by the hidden lists. px() converts the measures to
    // pixels.
    QCOMPARE(tela->txtPercentual()->pos(), QPoint(px(6600), px(360)));
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());
    maos.escolhe(QStringLiteral("UCcmbPais"), QStringLiteral("Brasil"));
    QVERIFY(tela->UCcmbUF()->isVisible());
    QCOMPARE(tela->UCcmbUF()->ListIndex(), -1);
    QCOMPARE(tela->txtPercentual()->pos(), QPoint(px(5520), px(1080)));
    // A state offers its municipalities alone.
    maos.escolhe(QStringLiteral("UCcmbUF"), QStringLiteral("MG"));
    // One name that must be there and one from another state that must not: a list that ignored
    // the state would pass the first check and fail the second.
    QVERIFY(maos.itens(tela->UCcmbMunicipio()).contains(QStringLiteral("Contagem")));
    QVERIFY(!maos.itens(tela->UCcmbMunicipio()).contains(QStringLiteral("Acrelândia")));
}

void TstFrmAguaMineralMercConsumidorDistribuicao::distribuicaoGravadaEMostradaDeNovo()
{
    {
        // The inner block ends with the first screen closed, so nothing checked after it can come
        // from what that screen still held in memory.
        Maos* maos = nullptr;
        Tela* tela = abreNoPlastico(maos);
        maos->destino(QStringLiteral("Brasil"), QStringLiteral("MG"), QStringLiteral("Belo Horizonte"),
                      QStringLiteral("60"));
        maos->destino(QStringLiteral("Argentina"), {}, {}, QStringLiteral("40"));
        // 60 for Belo Horizonte and 40 for Argentina make 100. The labels below split the same
        // lines by country: Brazil is the internal market, everything else the external one.
        QCOMPARE(tela->tdbgMunicipios()->rodape(Tela::cParticipacao), QStringLiteral("100,00"));
        QCOMPARE(maos->texto(QStringLiteral("lblTotalMercadoInterno")), QStringLiteral("Mercado Interno: 60 %"));
        QCOMPARE(maos->texto(QStringLiteral("lblTotalMercadoExterno")), QStringLiteral("Mercado Externo: 40 %"));
        QCOMPARE(maos->texto(QStringLiteral("lblTotalMercado")), QStringLiteral("Total: 100 %"));
        QCOMPARE(maos->barra(), QStringLiteral("0101"));
        maos->botao(TelaCapitulo::BotaoSalvar);
        QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
        QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
        // The main rows carry no share; abroad is stored without a state and with municipality 9999.
        QCOMPARE(LinhasGravadas(R1, 1, kPlastico), (QStringList{"14|MG|1|vazia|1411|60", "12|NC|2|vazia|9999|40"}));
        // A successful save leaves the screen browsing what it stored: complex and product are
        // locked, and the pair appears in the list of stored distributions.
        QCOMPARE(tela->OperacaoForm, 0);
        QCOMPARE(maos->barra(), QStringLiteral("1010"));
        QVERIFY(!tela->listaUnidade()->isEnabled() && !tela->UCcmbMinerio()->isEnabled());
        QCOMPARE(tela->TDBGridDistribuicao02()->totalRegistros(), 1);
        // Closing succeeds without an answer having been queued, because after the save nothing is
        // pending.
        QVERIFY(m_janela->fechaTela());
    }
    // Opened again, the stored distribution is shown as stored, its complex and container type locked.
    m_programa->mensagens().limpa();
    // The first save took line numbers 1 and 2, and this other report's pair takes 3 and 4. The
    // next save must therefore number from 5, which shows that the greatest number is sought in
    // the whole table and not within R1.
    Distribuida(R2, 1, kPlastico);
    Tela* tela = abre();
    Maos maos(tela);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(tela->listaUnidade()->Text(), kComplexo1);
    QCOMPARE(tela->UCcmbMinerio()->Text(), kTextoPlastico);
    QVERIFY(!tela->listaUnidade()->isEnabled() && !tela->UCcmbMinerio()->isEnabled());
    QCOMPARE(tela->xaMunicipios()->texto(0, Tela::cUFMunicipio), QStringLiteral("MG - Belo Horizonte"));
    QCOMPARE(tela->xaMunicipios()->texto(1, Tela::cPais), QStringLiteral("Argentina"));
    // For a country other than Brazil the state and municipality column stays blank; the stored NC
    // and 9999 are not shown to the user.
    QCOMPARE(tela->xaMunicipios()->texto(1, Tela::cUFMunicipio), QString());
    QCOMPARE(tela->tdbgMunicipios()->rodape(Tela::cParticipacao), QStringLiteral("100,00"));
    QCOMPARE(maos.texto(QStringLiteral("lblTotalMercadoExterno")), QStringLiteral("Mercado Externo: 40 %"));
    QCOMPARE(textos(), QStringList());

    // Changed: Argentina taken off, Contagem added. Saved with 80 % in all, the lines are numbered anew after the
    // greatest of the table (R2's lines 3 and 4).
    maos.clicaLinha(tela->tdbgMunicipios(), 1, Tela::cPais);
    // Answers are queued before the click that raises the question, as the click returns only
    // after the message has been dealt with. One answer is enough here: no buyers are stored for
    // the pair.
    m_programa->mensagens().responde({vbYes});
    maos.clica(QStringLiteral("cmdIncluirMunicipio"));
    QCOMPARE(tela->OperacaoForm, 2);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    maos.destino(QStringLiteral("Brasil"), QStringLiteral("MG"), QStringLiteral("Contagem"), QStringLiteral("20"));
    // 60 left from Belo Horizonte plus 20 for Contagem. A total below 100 doesn't stop the save.
    QCOMPARE(maos.texto(QStringLiteral("lblTotalMercado")), QStringLiteral("Total: 80 %"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro alterado."));
    // Belo Horizonte was not touched, yet its number goes from 1 to 5: the save writes all lines
    // of the pair anew.
    QCOMPARE(LinhasGravadas(R1, 1, kPlastico), (QStringList{"14|MG|5|vazia|1411|60", "14|MG|6|vazia|1551|20"}));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->xaMunicipios()->linhas(), 2);
}

void TstFrmAguaMineralMercConsumidorDistribuicao::recusasDasLinhas_data()
{
    QTest::addColumn<QString>("pais");
    QTest::addColumn<QString>("uf");
    QTest::addColumn<QString>("municipio");
    QTest::addColumn<QString>("share");
    QTest::addColumn<QString>("mensagem");
    // An empty "foco" means that the place of the focus isn't checked; that is so for the two
    // refusals of a repeated destination, where no single field is at fault.
    QTest::addColumn<QString>("foco");
    // Typed after Belo Horizonte 60 and Argentina 30 were added.
    // clang-format off
    QTest::newRow("no state") << "Brasil" << "" << "" << "" << "Preencha o campo UF." << "UCcmbUF";
    // The checks run in the order state, municipality, share. The row before this one lacks all
    // three and is told only of the state.
    QTest::newRow("no municipality") << "Brasil" << "MG" << "" << "5" << "Preencha o campo Município." << "UCcmbMunicipio";
    QTest::newRow("Brazil without a share") << "Brasil" << "MG" << "Contagem" << "" << "Preencha o campo Participação Aproximada." << "txtPercentual";
    QTest::newRow("no share") << "Chile" << "" << "" << "" << "Preencha o campo Participação Aproximada." << "txtPercentual";
    // A typed 0 and an empty field are refused with different messages.
    QTest::newRow("share of 0") << "Chile" << "" << "" << "0" << "A Participação Aproximada deve ser maior que ZERO." << "txtPercentual";
    // 60 + 30 + 11 = 101, the smallest whole share that goes over. With 10 the same line is taken,
    // as the end of the test shows.
    QTest::newRow("total above 100") << "Chile" << "" << "" << "11" << "O percentual total não poderá exceder 100%." << "txtPercentual";
    // 60 + 30 + 5 = 95 stays under the limit here and in the next row, so the refusal can only
    // come from the repetition.
    QTest::newRow("country twice") << "Argentina" << "" << "" << "5" << "Este país já foi declarado." << "";
    QTest::newRow("municipality twice") << "Brasil" << "MG" << "Belo Horizonte" << "5" << "Esta UF e Município já estão declarados." << "";
    // clang-format on
}

void TstFrmAguaMineralMercConsumidorDistribuicao::recusasDasLinhas()
{
    QFETCH(QString, pais);
    QFETCH(QString, uf);
    QFETCH(QString, municipio);
    QFETCH(QString, share);
    QFETCH(QString, foco);
    Maos* maos = nullptr;
    Tela* tela = abreNoPlastico(maos);
    maos->destino(QStringLiteral("Brasil"), QStringLiteral("MG"), QStringLiteral("Belo Horizonte"),
                  QStringLiteral("60"));
    maos->destino(QStringLiteral("Argentina"), {}, {}, QStringLiteral("30"));
    // The two lines that set the scene must go in silently; otherwise their messages would mix
    // with the one under test.
    QCOMPARE(textos(), QStringList());
    maos->destino(pais, uf, municipio, share);
    // QTEST compares with the row's "mensagem" column directly, which is why that column isn't
    // fetched above. Joining the texts makes a second, unexpected message fail as well.
    QTEST(textos().join(QLatin1Char('/')), "mensagem");
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbInformation));
    // The refused destination was not added: still Belo Horizonte and Argentina alone.
    QCOMPARE(tela->xaMunicipios()->linhas(), 2);
    if (!foco.isEmpty())
        QVERIFY(maos->campo(foco)->isAncestorOf(QApplication::focusWidget()));
    // A total of exactly 100 is taken; the country stays chosen for the next line.
    maos->destino(QStringLiteral("Chile"), {}, {}, QStringLiteral("10"));
    // 60 + 30 + 10 = 100 passes, so the limit itself is allowed. It also shows that each refusal
    // leaves the screen fit for further entry.
    QCOMPARE(tela->xaMunicipios()->linhas(), 3);
    QCOMPARE(tela->tdbgMunicipios()->rodape(Tela::cParticipacao), QStringLiteral("100,00"));
    QCOMPARE(tela->UCcmbPais()->Text(), QStringLiteral("Chile"));
    // Only the share is emptied after a line is added, so the same share can't be entered again by
    // a second click.
    QCOMPARE(tela->txtPercentual()->Text(), QString());
}

void TstFrmAguaMineralMercConsumidorDistribuicao::recusasDaGravacao()
{
    Tela* tela = abre();
    Maos maos(tela);
    // Complex 4 offers no container type.
    maos.escolhe(QStringLiteral("UccmbMina"), kComplexo4);
    maos.botao(TelaCapitulo::BotaoSalvar);
    // There are no destination lines either, but only the missing field is told: the check of the
    // obligatory fields comes first and ends the save.
    QCOMPARE(textos(), QStringList{QStringLiteral("Campo obrigatório não informado.")});
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    maos.escolhe(QStringLiteral("UccmbMina"), kComplexo1);
    m_programa->mensagens().limpa();
    maos.botao(TelaCapitulo::BotaoSalvar);
    // Complex 1 brings a product with it, so the obligatory fields are now filled and the save
    // gets as far as the missing lines.
    QCOMPARE(textos(), QStringList{kSemInformacao});
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbCritical));

    // A share typed above 100 in the list is told at once, then by leaving the list and by the save.
    maos.destino(QStringLiteral("Argentina"), {}, {}, QStringLiteral("100"));
    m_programa->mensagens().limpa();
    maos.clicaLinha(tela->tdbgMunicipios(), 0, Tela::cParticipacao);
    // The limit on a single cell is checked as the keys arrive: 1 and 10 pass and 101 raises the
    // first message. The other two come from the total, once on leaving the list and once from the
    // save.
    Teclado::teclas(tela->tdbgMunicipios()->visao(), QStringLiteral("101"));
    QTest::keyClick(tela->tdbgMunicipios()->visao(), Qt::Key_Return);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), (QStringList{QStringLiteral("Participação Máxima é de 100% ou Confira o Valor Digitado."),
                                    QStringLiteral("O percentual total não poderá exceder 100%."),
                                    QStringLiteral("O percentual total da Distribuição da Produção "
                                                   "Comercializada/Utilizada não poderá exceder 100%.")}));
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbInformation));
    // Nothing was written, and the screen is still entering a new distribution with its line kept
    // for correction.
    QCOMPARE(destinosGravados(kPlastico), QStringList());
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    // Below 100 the save is taken: no lower limit.
    maos.clicaLinha(tela->tdbgMunicipios(), 0, Tela::cParticipacao);
    // Keys typed on a selected cell replace its value: 60 over 101 gives 60, not 10160.
    Teclado::teclas(tela->tdbgMunicipios()->visao(), QStringLiteral("60"));
    QTest::keyClick(tela->tdbgMunicipios()->visao(), Qt::Key_Return);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro incluído."));
    QCOMPARE(destinosGravados(kPlastico), QStringList{"12|NC|9999|60"});
}

void TstFrmAguaMineralMercConsumidorDistribuicao::novoOfereceOQueFalta()
{
    Distribuida(R1, 1, kVidro);
    Tela* tela = abre();
    Maos maos(tela);
    // With a distribution stored, the screen opens on that pair and not on complex 1's first
    // product.
    QCOMPARE(tela->UCcmbMinerio()->Text(), kTextoVidro);
    maos.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    // The complexes by number with a container type of more than 0 litres still to distribute.
    QCOMPARE(maos.itens(tela->listaUnidade()), (QStringList{kComplexo1, kComplexo2}));
    // Glass is already distributed for complex 1 and the jugs never come into it, so plastic alone
    // remains.
    QCOMPARE(maos.itens(tela->UCcmbMinerio()), QStringList{kTextoPlastico});
    QCOMPARE(tela->xaMunicipios()->linhas(), 0);
    maos.escolhe(QStringLiteral("UccmbMina"), kComplexo2);
    QCOMPARE(maos.itens(tela->UCcmbMinerio()), QStringList{kTextoPlastico});
    // "Outros" is handled like a foreign country: no state or municipality is asked for, and the
    // line is stored with NC and 9999.
    maos.destino(QStringLiteral("Outros"), {}, {}, QStringLiteral("100"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro incluído."));
    QCOMPARE(destinosGravados(kPlastico, 2), QStringList{"111|NC|9999|100"});
    // The list shows the pair stored, among the others by the complexes' names.
    QCOMPARE(tela->listaUnidade()->Text(), kComplexo2);
    QCOMPARE(tela->TDBGridDistribuicao02()->totalRegistros(), 2);
    // Complex 2 stands before complex 1 because this list goes by name, unlike the complex combo,
    // which goes by number.
    QCOMPARE(tela->TDBGridDistribuicao02()->campo(0, QStringLiteral("DescAguaMineral")).toString(), kComplexo2);

    // The last pair still open is stored straight in the database while the screen is up. New must
    // read the database again to find that nothing is left; both lists are then empty.
    Distribuida(R1, 1, kPlastico);
    maos.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(maos.itens(tela->listaUnidade()), QStringList());
    QCOMPARE(maos.itens(tela->UCcmbMinerio()), QStringList());
}

void TstFrmAguaMineralMercConsumidorDistribuicao::linhaComCompradores_data()
{
    // "linha" is the row of the destination list: 0 is Belo Horizonte, 1 is Argentina.
    QTest::addColumn<int>("linha");
    QTest::addColumn<bool>("comCompradores");
    QTest::addColumn<int>("resposta");
    QTest::newRow("Belo Horizonte, Yes") << 0 << true << int(vbYes);
    QTest::newRow("Belo Horizonte, No") << 0 << true << int(vbNo);
    QTest::newRow("Argentina, Yes") << 1 << true << int(vbYes);
    // Without buyers the second question is not asked; the Yes here only tells the test that the
    // line goes.
    QTest::newRow("no buyer relies on it") << 1 << false << int(vbYes);
}

// Every buyer of the pair goes at once, saved or not; the line only when the screen is saved.
void TstFrmAguaMineralMercConsumidorDistribuicao::linhaComCompradores()
{
    QFETCH(int, linha);
    QFETCH(bool, comCompradores);
    QFETCH(int, resposta);
    Distribuida(R1, 1, kPlastico);
    if (comCompradores)
        Compradores(R1, 1, kPlastico);
    // Buyers of another container type of the same complex, as a control: all four must still be
    // there at the end.
    Compradores(R1, 1, kVidro);
    Tela* tela = abre();
    Maos maos(tela);
    maos.clicaLinha(tela->tdbgMunicipios(), linha, Tela::cPais);
    // The first Yes confirms the removal of the line, the second answer goes to the question about
    // the buyers.
    if (comCompradores)
        m_programa->mensagens().responde({vbYes, resposta});
    else
        m_programa->mensagens().responde({vbYes});
    maos.clica(QStringLiteral("cmdIncluirMunicipio"));
    QStringList esperadas{QStringLiteral("Você deseja realmente excluir o registro?")};
    if (comCompradores)
        esperadas << kPerguntaCompradores;
    QCOMPARE(textos(), esperadas);
    if (comCompradores)
        QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbExclamation));
    const bool sim = resposta == vbYes;
    // Four buyers remain only if there were any and the answer was No; in the other cases none are
    // left, before any save.
    QCOMPARE(compradores(R1, 1, kPlastico), comCompradores && !sim ? 4 : 0);
    // No to the second question also keeps the line, although its removal had been confirmed in
    // the first.
    QCOMPARE(tela->xaMunicipios()->linhas(), sim ? 1 : 2);
    // For the question about saving when the screen closes. With No the removed line stays in the
    // database, but the buyers already deleted don't come back.
    m_programa->mensagens().responde({vbNo});
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(destinosGravados(kPlastico).size(), 2);
    QCOMPARE(compradores(R1, 1, kPlastico), comCompradores && !sim ? 4 : 0);
    QCOMPARE(compradores(R1, 1, kVidro), 4);
}

void TstFrmAguaMineralMercConsumidorDistribuicao::exclusao_data()
{
    QTest::addColumn<bool>("comCompradores");
    // The answer to the question about buyers; it isn't asked for when there are none.
    QTest::addColumn<int>("segunda");
    QTest::addColumn<bool>("excluida");
    QTest::newRow("without buyers") << false << int(vbYes) << true;
    QTest::newRow("with buyers, Yes") << true << int(vbYes) << true;
    QTest::newRow("with buyers, No") << true << int(vbNo) << false;
}

void TstFrmAguaMineralMercConsumidorDistribuicao::exclusao()
{
    QFETCH(bool, comCompradores);
    QFETCH(int, segunda);
    QFETCH(bool, excluida);
    Distribuida(R1, 1, kPlastico);
    Distribuida(R1, 2, kPlastico);
    // Zero litres of jugs, needed only at the very end, where the emptied screen must leave them
    // out of complex 1's products.
    MovimentoAgua(R1, 1, 0, kGarrafao, 0.0, QVariant(), 0.0);
    if (comCompradores)
        Compradores(R1, 1, kPlastico);
    Compradores(R1, 2, kPlastico);
    Tela* tela = abre();
    Maos maos(tela);
    // The list opens on complex 2 (by name); complex 1 is picked in it while a share of complex 2 is being
    // changed: what was typed goes as the question is answered No.
    QCOMPARE(tela->listaUnidade()->Text(), kComplexo2);
    // Argentina's share goes from 40 to 30, which makes OperacaoForm 2, so picking another pair
    // has to ask first.
    maos.clicaLinha(tela->tdbgMunicipios(), 1, Tela::cParticipacao);
    Teclado::teclas(tela->tdbgMunicipios()->visao(), QStringLiteral("30"));
    QTest::keyClick(tela->tdbgMunicipios()->visao(), Qt::Key_Return);
    QCOMPARE(tela->OperacaoForm, 2);
    m_programa->mensagens().responde({vbNo});
    // With a row number alone, clicaLinha picks from the list of stored pairs, not from the
    // destinations. Row 1 is complex 1.
    maos.clicaLinha(1);
    QCOMPARE(tela->listaUnidade()->Text(), kComplexo1);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    // The total of complex 1's own lines; the abandoned change would have shown 90,00.
    QCOMPARE(tela->tdbgMunicipios()->rodape(Tela::cParticipacao), QStringLiteral("100,00"));
    QCOMPARE(textos(), QStringList{QStringLiteral("Salvar alterações?")});
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes, segunda});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QStringList esperadas{QStringLiteral("Deseja excluir registro?")};
    if (comCompradores)
        esperadas << kPerguntaCompradores;
    if (excluida)
        esperadas << QStringLiteral("Registro excluído.");
    QCOMPARE(textos(), esperadas);
    QCOMPARE(m_programa->mensagens().mostradas().first().icon(), int(vbQuestion));
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    // Refusing the second question keeps everything: both lines here and the four buyers below. No
    // half-done deletion is left.
    QCOMPARE(destinosGravados(kPlastico).size(), excluida ? 0 : 2);
    QCOMPARE(compradores(R1, 1, kPlastico), excluida || !comCompradores ? 0 : 4);
    // The other complex, with the same container type, must lose neither lines nor buyers.
    QCOMPARE(destinosGravados(kPlastico, 2).size(), 2);
    QCOMPARE(compradores(R1, 2, kPlastico), 4);
    // The rest needs complex 1's pair to be gone.
    if (!excluida)
        return;
    // The other stored pair is shown; once it goes too, the screen is emptied for a new one.
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(tela->listaUnidade()->Text(), kComplexo2);
    m_programa->mensagens().limpa();
    // Complex 2 always has buyers in this test, so two answers are due in every row that gets
    // here.
    m_programa->mensagens().responde({vbYes, vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja excluir registro?"), kPerguntaCompradores,
                                    QStringLiteral("Registro excluído.")}));
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    // No change is pending on the emptied screen, though it is ready for a new distribution.
    QVERIFY(!tela->blnAlteraCampo);
    QCOMPARE(QApplication::focusWidget(), tela->listaUnidade()->cmbBox());
    QCOMPARE(tela->xaMunicipios()->linhas(), 0);
    QCOMPARE(maos.texto(QStringLiteral("lblTotalMercado")), QStringLiteral("Total: 0 %"));
    // The same offer as on a first opening, complex 4 included: with no distribution left, the
    // narrower list that New gives doesn't apply.
    QCOMPARE(maos.itens(tela->listaUnidade()), (QStringList{kComplexo1, kComplexo2, kComplexo4}));
    // Complex 1's types with sales, its 0 litres of jugs left out, as New offers them.
    QCOMPARE(maos.itens(tela->UCcmbMinerio()), (QStringList{kTextoPlastico, kTextoVidro}));
}

void TstFrmAguaMineralMercConsumidorDistribuicao::teclasDaParticipacao()
{
    Distribuida(R1, 1, kPlastico);
    Tela* tela = abre();
    Maos maos(tela);
    // In the share field, of two decimals that the field places itself: 1 0 5 gives 1,05, a comma or a letter is not
    // taken, and 7 , 5 gives 7,5; typing alone changes nothing.
    Maos::digitaValor(tela->txtPercentual(), QStringLiteral("105"));
    QCOMPARE(tela->txtPercentual()->Text(), QStringLiteral("1,05"));
    Maos::digitaValor(tela->txtPercentual(), QStringLiteral("7,a5"));
    QCOMPARE(tela->txtPercentual()->Text(), QStringLiteral("7,5"));
    QCOMPARE(textos(), QStringList());
    // The share field is only a draft until the line is added, so the stored pair still counts as
    // unchanged.
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));

    // In the list's share: a comma typed first begins the decimals, a second one goes, a letter is not taken.
    m_programa->mensagens().limpa();
    GradeMatriz* grade = tela->tdbgMunicipios();
    maos.clicaLinha(grade, 1, Tela::cParticipacao);
    // Key by key: the comma gives "0,", the x is dropped, 5 gives "0,5" and the last comma is
    // dropped.
    Teclado::teclas(grade->visao(), QStringLiteral(",x5,"));
    QCOMPARE(grade->textoEdicao(), QStringLiteral("0,5"));
    QTest::keyClick(grade->visao(), Qt::Key_Return);
    // Belo Horizonte's 60 plus the new 0,5 in place of Argentina's 40.
    QCOMPARE(grade->rodape(Tela::cParticipacao), QStringLiteral("60,50"));
    QCOMPARE(tela->OperacaoForm, 2);
    // 150 is told off, and the cell keeps it.
    maos.clicaLinha(grade, 1, Tela::cParticipacao);
    Teclado::teclas(grade->visao(), QStringLiteral("150"));
    // The message comes while typing, without Return: 1 and 15 are within the limit, 150 is not.
    // The single entry in the list also shows that the 0,5 before raised nothing.
    QCOMPARE(textos(), QStringList{QStringLiteral("Participação Máxima é de 100% ou Confira o Valor Digitado.")});
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(grade->textoEdicao(), QStringLiteral("150"));
}

// A share typed with its decimals is the share added and stored: 7 , 5 is 7,50 % and 1 2 5 0 is 12,50 %, never 75 or
// 125.
void TstFrmAguaMineralMercConsumidorDistribuicao::participacaoComDecimais()
{
    Maos* maos = nullptr;
    Tela* tela = abreNoPlastico(maos);
    // One share with a typed comma and one with digits alone, where the last two digits become the
    // decimals: 1250 is 12,50.
    for (const auto& [pais, teclas] : {std::pair{QStringLiteral("Argentina"), QStringLiteral("7,5")},
                                       std::pair{QStringLiteral("Chile"), QStringLiteral("1250")}}) {
        maos->escolhe(QStringLiteral("UCcmbPais"), pais);
        Maos::digitaValor(tela->txtPercentual(), teclas);
        maos->clica(QStringLiteral("cmdExcluirMunicipio"));
    }
    QCOMPARE(textos(), QStringList());
    QCOMPARE(tela->tdbgMunicipios()->textoCelula(0, Tela::cParticipacao), QStringLiteral("7,50"));
    QCOMPARE(tela->tdbgMunicipios()->textoCelula(1, Tela::cParticipacao), QStringLiteral("12,50"));
    // 7,50 + 12,50; a lost decimal point would show up here as a far greater total.
    QCOMPARE(tela->tdbgMunicipios()->rodape(Tela::cParticipacao), QStringLiteral("20,00"));
    maos->botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    // Only the share is kept, the last field of each stored line. It is stored with a point and
    // without trailing zeros, 7.5, while the screen shows 7,50.
    QStringList partes;
    for (const QString& linha : LinhasGravadas(R1, 1, kPlastico))
        partes << linha.section(u'|', -1);
    QCOMPARE(partes, (QStringList{QStringLiteral("7.5"), QStringLiteral("12.5")}));
}

void TstFrmAguaMineralMercConsumidorDistribuicao::escMostraDeNovo_data()
{
    QTest::addColumn<QString>("onde");
    QTest::newRow("country list") << "pais";
    QTest::newRow("share field") << "campo";
    QTest::newRow("a line's share") << "celula";
    QTest::newRow("a line's share being typed") << "digitando";
}

void TstFrmAguaMineralMercConsumidorDistribuicao::escMostraDeNovo()
{
    QFETCH(QString, onde);
    Distribuida(R1, 1, kPlastico);
    Tela* tela = abre();
    Maos maos(tela);
    // Belo Horizonte is taken off first, so that Esc has a change to undo. Argentina then moves up
    // to row 0, the row clicked further down.
    maos.clicaLinha(tela->tdbgMunicipios(), 0, Tela::cPais);
    m_programa->mensagens().responde({vbYes});
    maos.clica(QStringLiteral("cmdIncluirMunicipio"));
    QCOMPARE(tela->xaMunicipios()->linhas(), 1);
    // Esc, typed in a field, shows the stored pair again, browsed as after Undo: in a line's share too, whose
    // keys are figures alone.
    if (onde == u"pais") {
        tela->UCcmbPais()->cmbBox()->setFocus(Qt::TabFocusReason);
    } else if (onde == u"campo") {
        QTest::mouseClick(tela->txtPercentual()->txtValorMonetario(), Qt::LeftButton);
    } else {
        maos.clicaLinha(tela->tdbgMunicipios(), 0, Tela::cParticipacao);
        if (onde == u"digitando")
            Teclado::teclas(tela->tdbgMunicipios()->visao(), QStringLiteral("3"));
    }
    // Sent to whichever widget holds the focus, so each row proves that its own field passes Esc
    // on to the screen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // A single Esc both ends the cell's edit and brings the stored pair back; a second one isn't
    // needed.
    QVERIFY(!tela->tdbgMunicipios()->emEdicao());
    QCOMPARE(tela->xaMunicipios()->texto(0, Tela::cParticipacao), QStringLiteral("60"));
    QCOMPARE(tela->xaMunicipios()->linhas(), 2);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QVERIFY(!tela->blnAlteraCampo);
    QVERIFY(m_janela->fechaTela());
    // The one message is the question about removing the line. Closing asked nothing, so Esc
    // really cleared the pending change.
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
}

void TstFrmAguaMineralMercConsumidorDistribuicao::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    // With false, only a country is chosen and no line is added: enough to count as a change, too
    // little to be saved.
    QTest::addColumn<bool>("completa");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<int>("gravadas");
    QTest::newRow("No") << int(vbNo) << true << true << 0;
    QTest::newRow("Cancel") << int(vbCancel) << true << false << 0;
    // A save refused on the way out keeps the screen open, just as Cancel does, so what was
    // entered isn't lost.
    QTest::newRow("Yes, refused") << int(vbYes) << false << false << 0;
    QTest::newRow("Yes, saved") << int(vbYes) << true << true << 1;
}

void TstFrmAguaMineralMercConsumidorDistribuicao::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(bool, completa);
    QFETCH(bool, fecha);
    Maos* maos = nullptr;
    abreNoPlastico(maos);
    if (completa)
        maos->destino(QStringLiteral("Argentina"), {}, {}, QStringLiteral("40"));
    else
        maos->escolhe(QStringLiteral("UCcmbPais"), QStringLiteral("Chile"));
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_janela->fechaTela(), fecha);
    QCOMPARE(m_programa->mensagens().mostradas().first().text, QStringLiteral("Salvar alterações?"));
    // The cast matches the int of the "gravadas" column, since QTEST needs both sides of the same
    // type.
    QTEST(static_cast<int>(destinosGravados(kPlastico).size()), "gravadas");
    // The first message is the question, the second the reason why the save it asked for was
    // refused.
    if (!completa)
        QCOMPARE(m_programa->mensagens().mostradas().at(1).text, kSemInformacao);
}

// A stored pair above 100 % picked in the list: while its total's message is up the statistics already read its
// lines, not the emptied screen's 0 %.
void TstFrmAguaMineralMercConsumidorDistribuicao::estatisticaComTotalAcimaDeCem()
{
    // Complex 2 gets an ordinary distribution and, first by name, is the pair the screen opens on;
    // the one above 100 % has to be picked afterwards.
    Distribuida(R1, 2, kPlastico);
    QSqlError erro;
    // Written straight to the database because the screen itself refuses such a total: 60 + 50 =
    // 110.
    QVERIFY(GravaDistribuicaoPar(
        agua::PerfilMercadoAgua(), R1, {1, kPlastico},
        {destino(kIdPaisBrasil, QStringLiteral("MG"), kBeloHorizonte, 60), destino(kArgentina, {}, {}, 50)}, true, {},
        &erro));
    Tela* tela = abre();
    Maos maos(tela);
    QCOMPARE(tela->listaUnidade()->Text(), kComplexo2);
    // Stands in for the message box and notes, at the moment each message is shown, what the
    // total's label says. Read after the click, the label couldn't tell whether it was updated
    // before or after the message. Both pointers are borrowed.
    struct Olha : MessageHandler {
        QLabel* total;
        QStringList* vistos;
        int show(const MessageRequest& pedido) override
        {
            *vistos << pedido.text + QStringLiteral(" / ") + total->text();
            return vbOK;
        }
    };
    QStringList vistos;
    auto olha = std::make_unique<Olha>();
    olha->total = tela->rotulo(QStringLiteral("lblTotalMercado"));
    olha->vistos = &vistos;
    // The handler passes to the program here and the former one comes back, to be restored later;
    // olha is empty from now on.
    std::unique_ptr<MessageHandler> anterior = setMessageHandler(std::move(olha));
    maos.clicaLinha(1);
    // Put back before the comparison, because QCOMPARE returns on failure and would leave a
    // handler installed that points to the local vistos.
    setMessageHandler(std::move(anterior));
    QCOMPARE(vistos, QStringList{QStringLiteral("O percentual total não poderá exceder 100%. / Total: 110 %")});
}

// Supplies main() with the application object that the widgets need and runs the test slots in the
// order they are declared.
QTEST_MAIN(TstFrmAguaMineralMercConsumidorDistribuicao)
#include "tst_frmaguamineralmercconsumidordistribuicao.moc"
