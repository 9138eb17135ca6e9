// The mine consumer-market distribution screen driven as the user drives it: opening on a report without a
// declared ore, destinations by country, state and municipality with their shares and statistics, uses picked
// in the tree, the refusals word for word, save, the ores offered as the movement changes, removing a
// destination that buyers rely on, delete, and leaving with changes.

#include "BaseDistribuicao.h"
#include "JanelaTeste.h"
#include "MaosDistribuicao.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/Numeros.h"
#include "mining/mercado/DistribuicaoMercadoMina.h"
#include "mining/mercado/frmMinaMercConsumidorDistribuicao.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::platform;
using namespace zev::teste;

namespace {

using Tela = frmMinaMercConsumidorDistribuicao;
// It is compared with the title of the refusal shown by a save without uses, so a change of the
// screen's caption has to be made here too.
const QString kLegenda = QStringLiteral("Distribuição da Produção e Consumo Setorial - Produtos Brutos");

using Maos = MaosDistribuicao;

// Gives the stored destinations of the ore as text, the columns parted by "|", in the order of
// IdNumRegistro. It filters by declarant and ore but not by mine or year: when two mines declare
// the same ore their destinations come back together.
QStringList destinosGravados(qint64 minerio = kMinerioT)
{
    // The LEFT JOIN keeps a destination that has no municipality row and shows "-" for its
    // municipality and share. A destination abroad does have such a row: Argentina with 40 reads
    // "12|NC|9999|40".
    return Linhas(QStringLiteral("SELECT d.IdPais, d.IdUF, IFNULL(m.IdMunicipio, '-'), "
                                 "IFNULL(m.ParticipPercentualAproximada, '-') FROM "
                                 "tb_Mina_Distribuicao_Mercado_Consumidor d LEFT JOIN "
                                 "tb_Mina_Distribuicao_Mercado_Consumidor_Municipio m USING (MineradorCPF_CNPJ, "
                                 "AnoBaseZev, IdMina, IdMinerio, IdPais, IdUF, IdNumRegistro) WHERE "
                                 "d.MineradorCPF_CNPJ = ? AND d.IdMinerio = ? ORDER BY d.IdNumRegistro"),
                  {R1.declarante, minerio});
}

// Like destinosGravados() it does not tell mines apart. The order by rowid gives the uses as they
// were inserted, so a test can check that the order typed is the order stored.
QStringList setoresGravados(qint64 minerio = kMinerioT)
{
    return Linhas(QStringLiteral("SELECT IdUsoDestinacao, PercentualConsumo FROM tb_Mina_Consumo_Setorial WHERE "
                                 "MineradorCPF_CNPJ = ? AND IdMinerio = ? ORDER BY rowid"),
                  {R1.declarante, minerio});
}

// Counts the buyers plus their municipality rows in the whole database. A buyer tied to a
// municipality therefore counts 2, one tied to a country counts 1, and the rows for uses do not
// count.
int compradores()
{
    return contaLinhas(Conexao(), QStringLiteral("tb_Mina_Mercado_Consumidor"), QStringLiteral("1 = 1")) +
           contaLinhas(Conexao(), QStringLiteral("tb_Mina_Mercado_Consumidor_Municipio"), QStringLiteral("1 = 1"));
}

} // namespace

// The slots share no data: init() builds the program, the database and the window anew for each of
// them, and for each row of a _data() table. A slot that needs a stored distribution writes it
// before it calls abre(), because what is stored decides whether the screen opens browsing or on a
// new distribution.
class TstFrmMinaMercConsumidorDistribuicao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void abreSemDeclaradas();
    void distribuicaoDigitadaEGravada();
    void recusasDasLinhas();
    void digitacaoDaParticipacao();
    void edicaoNaLista();
    void participacaoSobreParte();
    void participacaoColadaNaLista_data();
    void participacaoColadaNaLista();
    void movimentoDecideOsMinerios();
    void outraEscolhaEsvaziaLinhas_data();
    void outraEscolhaEsvaziaLinhas();
    void destinoComCompradores_data();
    void destinoComCompradores();
    void exclusao_data();
    void exclusao();
    void parSemMovimento();
    void vendidoDepoisDeDeclarado_data();
    void vendidoDepoisDeDeclarado();
    void escMostraDeNovo();
    void escFechaArvoreDosUsos();
    void escNasParticipacoes_data();
    void escNasParticipacoes();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void totalAcimaDeCemAoMostrar();
    void caixaDoUsoSoMostra();

private:
    // The window owns the showing of the screen, so tests leave through m_janela->fechaTela() and
    // do not delete the pointer themselves.
    Tela* abre() { return m_janela->abre<Tela>(R1, QStringLiteral("UccmbMina")); }
    // The sold ore declared: Belo Horizonte 60 and Argentina 40, uses Concreto 70 and Argamassa 30.
    void declarada();
    // Holds the messages shown since the start of the test or since the last limpa(), in order.
    // Tests compare the full list, so an unexpected extra message fails them as much as a missing
    // one.
    QStringList textos() const;

    // Declared before m_janela so that, should cleanup() not run, the window still goes first:
    // members are destroyed in the reverse of their declaration.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
};

// The order counts: the program comes first, then the database content, and the window last.
void TstFrmMinaMercConsumidorDistribuicao::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseDistribuicao();
    m_janela = std::make_unique<JanelaTeste>();
}

// Takes down in the reverse order of init(), so the window and the screens in it are gone before
// the program they run on.
void TstFrmMinaMercConsumidorDistribuicao::cleanup()
{
    m_janela.reset();
    m_programa.reset();
}

QStringList TstFrmMinaMercConsumidorDistribuicao::textos() const
{
    return Textos(m_programa->mensagens());
}

void TstFrmMinaMercConsumidorDistribuicao::declarada()
{
    // QVERIFY returns from this helper alone, not from the test that called it. Argentina is
    // passed with an empty state and no municipality, and is read back as NC and 9999, just as
    // when it is typed on the screen.
    QVERIFY(GravaDistribuicao(
        R1, 1, kMinerioT,
        {{14, QStringLiteral("MG"), kBeloHorizonte, 60, {}, {}}, {kArgentina, QString(), std::nullopt, 40, {}, {}}},
        true, {{kUsoConcreto, 70, {}, {}}, {kUsoArgamassa, 30, {}, {}}}));
}

void TstFrmMinaMercConsumidorDistribuicao::abreSemDeclaradas()
{
    Tela* tela = abre();
    Maos maos(tela);
    // OperacaoForm tells what a save would do: 1 adds a new distribution, 2 changes the stored
    // one, 0 is browsing. The toolbar follows it: "0100" for a new one still untouched, "0101"
    // once something was changed, "1010" while browsing.
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    // Mine 2 moved nothing in its months: only mine 1 is offered, with the ores it may still declare.
    QCOMPARE(maos.itens(tela->UccmbMina()), QStringList{QStringLiteral("Mina d'Oeste")});
    QCOMPARE(maos.itens(tela->UCcmbMinerio()),
             (QStringList{QStringLiteral("Cascalho"), QStringLiteral("Minério d'Ouro")}));
    // Cascalho was only consumed by the mine: no destination is asked for.
    QCOMPARE(tela->strStatusMovimento(), QStringLiteral("Consumo"));
    // Cascalho comes first in the list and is what the screen starts on, so the destination fields
    // begin disabled here until another ore is chosen.
    QVERIFY(!tela->destinosHabilitados());
    QVERIFY(!tela->UCcmbPais()->isEnabled());
    QCOMPARE(maos.texto(QStringLiteral("lblTotalMercado")), QStringLiteral("Total: 0 %"));
    QCOMPARE(tela->UCcmbPais()->list(tela->UCcmbPais()->ListCount() - 1), QStringLiteral("Outros"));
    // The uses sit on the third level of the tree, under group and subgroup, and a node keeps its
    // key in Qt::UserRole. The path 0, 1, 0 pins the order in which the tree is filled.
    QCOMPARE(tela->treUso()->topLevelItem(0)->child(1)->child(0)->data(0, Qt::UserRole).toString(),
             QStringLiteral("C1.2.1.2"));
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());

    // The refusal concerns the uses alone; with the destinations disabled their empty list is not
    // held against the save.
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Não há informação em Consumo Setorial.")});
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);

    // A use alone is enough for an ore the mine only consumed.
    maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Concreto"), QStringLiteral("100"));
    // The save turns the new distribution into the stored one being browsed: OperacaoForm goes
    // from 1 to 0, and mine and ore are locked, as they identify the record.
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro incluído."));
    QCOMPARE(setoresGravados(kMinerioSemUnidade), QStringList{"1|100"});
    QCOMPARE(destinosGravados(kMinerioSemUnidade), QStringList());
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QVERIFY(!tela->UccmbMina()->isEnabled() && !tela->UCcmbMinerio()->isEnabled());
}

void TstFrmMinaMercConsumidorDistribuicao::distribuicaoDigitadaEGravada()
{
    Tela* tela = abre();
    Maos maos(tela);
    // Choosing the ore runs the check of its movement again: the status goes from Consumo to
    // Venda, the destinations open up and the country is preset to Brasil.
    maos.escolhe(QStringLiteral("UCcmbMinerio"), QStringLiteral("Minério d'Ouro"));
    QCOMPARE(tela->strStatusMovimento(), QStringLiteral("Venda"));
    QVERIFY(tela->destinosHabilitados());
    QCOMPARE(tela->UCcmbPais()->Text(), QStringLiteral("Brasil"));

    maos.destino(QStringLiteral("Brasil"), QStringLiteral("MG"), QStringLiteral("Belo Horizonte"),
                 QStringLiteral("60"));
    maos.destino(QStringLiteral("Argentina"), {}, {}, QStringLiteral("40"));
    // Abroad there is no state nor municipality; the share moved beside the country.
    QVERIFY(!tela->UCcmbUF()->isVisible());
    QCOMPARE(tela->txtPercentual()->y(), px(240));
    QCOMPARE(tela->xaMunicipios()->linhas(), 2);
    QCOMPARE(tela->xaMunicipios()->texto(0, Tela::cUFMunicipio), QStringLiteral("MG - Belo Horizonte"));
    // The cell stays empty for a country abroad, although the save writes NC and 9999 for it; the
    // filler codes are not shown to the user.
    QCOMPARE(tela->xaMunicipios()->texto(1, Tela::cUFMunicipio), QString());
    QCOMPARE(tela->tdbgMunicipios()->rodape(Tela::cParticipacao), QStringLiteral("100,00"));
    // The statistics split the shares by country: the 60 of Belo Horizonte is the home market, the
    // 40 of Argentina the foreign one, and both make up the 100 of the total.
    QCOMPARE(maos.texto(QStringLiteral("lblTotalMercadoInterno")), QStringLiteral("Mercado Interno: 60 %"));
    QCOMPARE(maos.texto(QStringLiteral("lblTotalMercadoExterno")), QStringLiteral("Mercado Externo: 40 %"));
    QCOMPARE(maos.texto(QStringLiteral("lblTotalMercado")), QStringLiteral("Total: 100 %"));

    // Two uses named alike in different groups: the one picked is stored, by its id.
    maos.uso(QStringLiteral("Zeta"), QStringLiteral("Concreto"), QStringLiteral("30"));
    maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Concreto"), QStringLiteral("70"));
    // The list puts the group before the use, since "Concreto" by itself would not tell the two
    // lines apart.
    QCOMPARE(tela->xaConsumoSetorial()->texto(0, Tela::cUso), QStringLiteral("Zeta - Concreto"));
    QCOMPARE(tela->tdbgConsumoSetorial()->rodape(Tela::cPercentual), QStringLiteral("100,00"));
    QVERIFY(!tela->treUso()->isVisible());
    // Adding lines does not touch the operation of a new distribution; blnAlteraCampo is what
    // records that there is something to save.
    QCOMPARE(tela->OperacaoForm, 1);
    QVERIFY(tela->blnAlteraCampo);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());

    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    // Both lists are stored in the order typed. The use ids 900 and 1 show that the Concreto of
    // Zeta and that of Construção Civil were kept apart.
    QCOMPARE(destinosGravados(), (QStringList{"14|MG|1411|60", "12|NC|9999|40"}));
    QCOMPARE(setoresGravados(), (QStringList{"900|30", "1|70"}));
    // The list of distributions has one line for a mine and ore, however many destinations and
    // uses belong to it.
    QCOMPARE(tela->TDBGridDistribuicao02()->totalRegistros(), 1);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->UCcmbMinerio()->Text(), QStringLiteral("Minério d'Ouro"));

    // Changed: a share edited in the list, then saved again; the lines are written anew.
    maos.destino(QStringLiteral("Chile"), {}, {}, QStringLiteral("1"));
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("O percentual total não poderá exceder 100%."));
    QCOMPARE(tela->OperacaoForm, 2);
    maos.clicaLinha(tela->tdbgMunicipios(), 1, Tela::cPais);
    // Answers are queued before the click, because the question is asked and answered while the
    // click is being handled.
    m_programa->mensagens().responde({vbYes});
    // In the destination list cmdIncluirMunicipio is the button that removes the selected line;
    // for the uses that is cmdExcluirUso. Argentina's 40 goes and the total falls from 100 to 60.
    maos.clica(QStringLiteral("cmdIncluirMunicipio"));
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Você deseja realmente excluir o registro?"));
    QCOMPARE(maos.texto(QStringLiteral("lblTotalMercado")), QStringLiteral("Total: 60 %"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro alterado."));
    // Argentina's row is gone from the database as well, so a save replaces the stored
    // destinations and does not merely add to them. A total of 60 is accepted: 100 is a ceiling,
    // not a sum to be reached.
    QCOMPARE(destinosGravados(), QStringList{"14|MG|1411|60"});
}

void TstFrmMinaMercConsumidorDistribuicao::recusasDasLinhas()
{
    Tela* tela = abre();
    Maos maos(tela);
    maos.escolhe(QStringLiteral("UCcmbMinerio"), QStringLiteral("Minério d'Ouro"));
    // The steps run in the order in which the texts are compared below. Each one lacks a single
    // thing, so that it can meet one refusal only.
    maos.destino(QStringLiteral("Brasil"), {}, {}, QStringLiteral("5"));
    maos.destino(QStringLiteral("Brasil"), QStringLiteral("MG"), {}, QStringLiteral("5"));
    maos.destino(QStringLiteral("Argentina"), {}, {}, QStringLiteral("0"));
    // This one is valid and gets in without a message; it is there so that the same country, given
    // once more, is refused as a repeat.
    maos.destino(QStringLiteral("Argentina"), {}, {}, QStringLiteral("5"));
    maos.destino(QStringLiteral("Argentina"), {}, {}, QStringLiteral("5"));
    maos.clica(QStringLiteral("cmdIncluirUso"));
    // Removing from an empty list asks nothing.
    maos.clica(QStringLiteral("cmdExcluirUso"));
    maos.escolheUso(QStringLiteral("Construção Civil"), QStringLiteral("Concreto"));
    maos.clica(QStringLiteral("cmdIncluirUso"));
    // Eight steps give six texts: the first valid Argentina and the removal from the empty list of
    // uses stay silent.
    QCOMPARE(textos(),
             (QStringList{QStringLiteral("Preencha o campo UF."), QStringLiteral("Preencha o campo Município."),
                          QStringLiteral("A Participação Aproximada deve ser maior que ZERO."),
                          QStringLiteral("Este país já foi declarado."),
                          QStringLiteral("Preencha o campo Uso(s)/Destinação."),
                          QStringLiteral("Preencha o campo Percentual.")}));
    QCOMPARE(tela->xaMunicipios()->linhas(), 1);
    // Each click marked the screen changed, refused or not.
    QVERIFY(tela->blnAlteraCampo);

    // The save wants the sectors; the total of 0 in the destination list is none at all.
    m_programa->mensagens().limpa();
    // One destination of 5 is in the list, but the use picked above was never added, so the
    // sectors are still empty and the save stops before writing anything.
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Não há informação em Consumo Setorial.")});
    QCOMPARE(setoresGravados(), QStringList());
}

// Both share fields take two decimals, which they place themselves: the comma typed is not taken, so 7 , 5 gives 7,5
// (7,50 once the field is left) and 1 2 5 0 gives 12,50; 100,00 is the most a field takes.
void TstFrmMinaMercConsumidorDistribuicao::digitacaoDaParticipacao()
{
    Tela* tela = abre();
    Maos maos(tela);
    maos.escolhe(QStringLiteral("UCcmbMinerio"), QStringLiteral("Minério d'Ouro"));
    for (ValorMonetario* campo : {tela->txtPercentual(), tela->txtPercentualSetorial()}) {
        // The keys go in one at a time, since the rule lies in how the field takes each key;
        // setText() would pass it by.
        Maos::digitaValor(campo, QStringLiteral("7,5"));
        QCOMPARE(campo->Text(), QStringLiteral("7,5"));
        // The handler is called directly, so no other control gains the focus and none of its
        // messages can mix in. It fills up the missing decimal, from 7,5 to 7,50.
        campo->Executa_txtValorMonetario_Lostfocus();
        QCOMPARE(campo->Text(), QStringLiteral("7,50"));
        Maos::digitaValor(campo, QStringLiteral("1250"));
        QCOMPARE(campo->Text(), QStringLiteral("12,50"));
        // The digits 10000 already make 100,00. The two nines after them would take the share past
        // 100 and are dropped without a message, as the empty list of texts at the end confirms.
        Maos::digitaValor(campo, QStringLiteral("1000099"));
        QCOMPARE(campo->Text(), QStringLiteral("100,00"));
    }
    QCOMPARE(textos(), QStringList());
}

void TstFrmMinaMercConsumidorDistribuicao::edicaoNaLista()
{
    declarada();
    Tela* tela = abre();
    Maos maos(tela);
    GradeMatriz* grade = tela->tdbgMunicipios();
    // Row 0 is Belo Horizonte with 60; Argentina's 40 in row 1 stays as it is and enters the
    // footer below.
    maos.clicaLinha(grade, 0, Tela::cParticipacao);
    auto* visao = grade->visao();
    // A letter is not taken; the third digit of 150 is told off, and the cell keeps it.
    Teclado::teclas(visao, QStringLiteral("x150"));
    QCOMPARE(textos(), QStringList{QStringLiteral("Participação Máxima é de 100% ou Confira o Valor Digitado.")});
    QCOMPARE(grade->textoEdicao(), QStringLiteral("150"));
    // Return closes the cell with the 150 in it, so the footer shows 150 + 40 = 190,00, while the
    // home market still reads the 60 of before the edit.
    QTest::keyClick(visao, Qt::Key_Return);
    // The footer follows the cell without a message; the statistics wait for a line added or removed.
    QCOMPARE(grade->rodape(Tela::cParticipacao), QStringLiteral("190,00"));
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    QCOMPARE(maos.texto(QStringLiteral("lblTotalMercadoInterno")), QStringLiteral("Mercado Interno: 60 %"));
    QCOMPARE(tela->OperacaoForm, 2);
    // Leaving the list with the total above 100 is told and the list keeps the focus.
    QTest::mouseClick(tela->UCcmbPais()->cmbBox(), Qt::LeftButton);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("O percentual total não poderá exceder 100%."));
    // The focus returns to the list through the event loop, after the click has been handled;
    // hence the waiting check in place of a plain one. Any widget inside the list will do, its
    // view or an open editor.
    QTRY_VERIFY(grade->isAncestorOf(QApplication::focusWidget()));
    // Nor can it be saved so.
    m_programa->mensagens().limpa();
    // The save makes its own check of the total with its own wording, so it does not rely on the
    // one made on leaving the list. The stored rows stay at 60 and 40.
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("O percentual total da Distribuição da Produção "
                                                  "Comercializada/Utilizada não poderá exceder 100%.")});
    QCOMPARE(destinosGravados(), (QStringList{"14|MG|1411|60", "12|NC|9999|40"}));
}

// A digit typed over a part of a share takes that part's place: the check of the 100% looks at the share the key
// leaves, 59 over the 0 of 50 selected, 510 with the caret before 10 (refused, the field keeping 10).
void TstFrmMinaMercConsumidorDistribuicao::participacaoSobreParte()
{
    Tela* tela = abre();
    Maos maos(tela);
    maos.escolhe(QStringLiteral("UCcmbMinerio"), QStringLiteral("Minério d'Ouro"));
    for (ValorMonetario* campo : {tela->txtPercentual(), tela->txtPercentualSetorial()}) {
        QLineEdit* caixa = campo->txtValorMonetario();
        // setText() sets the starting value without keys, so only the key under test meets the
        // check.
        campo->setText(QStringLiteral("50"));
        caixa->setFocus();
        // Selects one character from position 1, the 0 of 50. The 9 replaces it and leaves 59; a
        // check that merely appended the key would look at 509 and refuse a valid share.
        caixa->setSelection(1, 1);
        QTest::keyClick(caixa, Qt::Key_9);
        QCOMPARE(textos(), QStringList());
        QCOMPARE(LeNumero(campo->Text()), 59);
        campo->setText(QStringLiteral("10"));
        caixa->setCursorPosition(0);
        // The caret stands before the 1, so the key would give 510. The refusal tells it once and
        // the field keeps its 10.
        QTest::keyClick(caixa, Qt::Key_5);
        QCOMPARE(textos().size(), 1);
        // Only the end of the text is compared, the part that holds for both fields of the loop.
        QVERIFY(textos().constFirst().endsWith(QStringLiteral("não deve exceder 100%.")));
        QCOMPARE(LeNumero(campo->Text()), 10);
        // Without this the second field would start with the first one's message and fail the
        // check for an empty list.
        m_programa->mensagens().limpa();
    }
}

// A share above 100 pasted into the list is told once, as one typed is, whichever way it is pasted: with Ctrl+V (Ctrl
// going down and up around the V), or from the cell editor's context menu, which no key makes.
void TstFrmMinaMercConsumidorDistribuicao::participacaoColadaNaLista_data()
{
    QTest::addColumn<bool>("menu");
    QTest::newRow("Ctrl+V") << false;
    QTest::newRow("context menu") << true;
}

void TstFrmMinaMercConsumidorDistribuicao::participacaoColadaNaLista()
{
    QFETCH(bool, menu);
    declarada();
    Tela* tela = abre();
    Maos maos(tela);
    GradeMatriz* grade = tela->tdbgMunicipios();
    maos.clicaLinha(grade, 0, Tela::cParticipacao);
    // F2 opens the cell's editor without typing anything into it. The editor then has the focus,
    // which is how the next line gets hold of it.
    QTest::keyClick(grade->visao(), Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr && grade->emEdicao());
    // With everything selected the 150 takes the place of the 60 instead of being inserted beside
    // it.
    editor->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("150"));
    if (menu) {
        // Pastes with no key event at all, so a check hung on the keys alone would miss it.
        editor->paste();
    } else {
        // Ctrl and V go down and up as four separate events, and each could set off the check
        // again; the single message expected below shows that they do not. The releases go to
        // whatever has the focus by then, as those of a real keyboard would.
        QTest::keyPress(editor, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyPress(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
    }
    QCOMPARE(textos(), QStringList{QStringLiteral("Participação Máxima é de 100% ou Confira o Valor Digitado.")});
    QCOMPARE(grade->textoEdicao(), QStringLiteral("150"));
}

void TstFrmMinaMercConsumidorDistribuicao::movimentoDecideOsMinerios()
{
    declarada();
    {
        // The block limits the first screen and its helper, so that the same names serve for the
        // second screen, opened after the movement has changed.
        Tela* tela = abre();
        Maos maos(tela);
        QCOMPARE(tela->OperacaoForm, 0);
        QCOMPARE(tela->UCcmbMinerio()->Text(), QStringLiteral("Minério d'Ouro"));
        QCOMPARE(tela->xaConsumoSetorial()->linhas(), 2);
        QCOMPARE(maos.texto(QStringLiteral("lblTotalMercadoExterno")), QStringLiteral("Mercado Externo: 40 %"));
        // New offers what is left: mine 2's transfer (months of 0) and the consumed ore of mine 1.
        maos.botao(TelaCapitulo::BotaoNovo);
        // Mina Dois is offered here, while a screen that opens with nothing declared offers Mina
        // d'Oeste alone. Mina d'Oeste stays in the list because its Cascalho is still undeclared;
        // Minério d'Ouro, already declared for it, is no longer offered.
        QCOMPARE(maos.itens(tela->UccmbMina()),
                 (QStringList{QStringLiteral("Mina d'Oeste"), QStringLiteral("Mina Dois")}));
        QCOMPARE(maos.itens(tela->UCcmbMinerio()), QStringList{QStringLiteral("Cascalho")});
        QVERIFY(!tela->destinosHabilitados());
        maos.escolhe(QStringLiteral("UccmbMina"), QStringLiteral("Mina Dois"));
        QCOMPARE(tela->strStatusMovimento(), QStringLiteral("Transf"));
        QVERIFY(tela->destinosHabilitados());
        // New left the screen with something to ask about on closing; the No lets it close without
        // saving.
        m_programa->mensagens().responde({vbNo});
        QVERIFY(m_janela->fechaTela());
    }
    m_programa->mensagens().limpa();
    // The consumed ore is sold as well now: its destinations are asked for.
    Movimento(R1, kVenda, LinhaConsumo(), 3);
    Tela* tela = abre();
    Maos maos(tela);
    maos.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(tela->UCcmbMinerio()->Text(), QStringLiteral("Cascalho"));
    // An ore that is both consumed and sold gives an empty status, yet its destinations are asked
    // for. An empty status therefore does not mean that there is no movement.
    QCOMPARE(tela->strStatusMovimento(), QString());
    QVERIFY(tela->destinosHabilitados());
}

void TstFrmMinaMercConsumidorDistribuicao::outraEscolhaEsvaziaLinhas_data()
{
    QTest::addColumn<bool>("outraMina");
    QTest::newRow("another ore") << false;
    QTest::newRow("another mine") << true;
}

// Lines typed for one mine and ore go when another is chosen: the save stores only what was typed for the
// choice it saves.
void TstFrmMinaMercConsumidorDistribuicao::outraEscolhaEsvaziaLinhas()
{
    QFETCH(bool, outraMina);
    // Reads the uses of all mines and ores of the declarant, so a line saved under the wrong pair
    // would show up as well.
    const auto todas = [] {
        return Linhas(QStringLiteral("SELECT IdMina, IdMinerio, IdUsoDestinacao, PercentualConsumo FROM "
                                     "tb_Mina_Consumo_Setorial WHERE MineradorCPF_CNPJ = ? ORDER BY rowid"),
                      {R1.declarante});
    };
    // Filters by mine too, which destinosGravados() does not: in the mine case both mines have the
    // same ore, and the destinations stored for mine 1 would be mixed in.
    const auto destinosDe = [](qint64 mina, qint64 minerio) {
        return Linhas(QStringLiteral("SELECT IdPais, IdUF FROM tb_Mina_Distribuicao_Mercado_Consumidor WHERE "
                                     "MineradorCPF_CNPJ = ? AND IdMina = ? AND IdMinerio = ? ORDER BY IdNumRegistro"),
                      {R1.declarante, mina, minerio});
    };
    // Mina Dois is offered by New once a distribution is stored, so the mine case needs one to
    // begin with.
    if (outraMina)
        declarada();
    Tela* tela = abre();
    Maos maos(tela);
    if (outraMina) {
        // New starts on Mina d'Oeste's consumed ore.
        maos.botao(TelaCapitulo::BotaoNovo);
        QCOMPARE(tela->UCcmbMinerio()->Text(), QStringLiteral("Cascalho"));
    } else {
        maos.escolhe(QStringLiteral("UCcmbMinerio"), QStringLiteral("Minério d'Ouro"));
        maos.destino(QStringLiteral("Argentina"), {}, {}, QStringLiteral("40"));
        QCOMPARE(tela->xaMunicipios()->linhas(), 1);
    }
    maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Concreto"), QStringLiteral("40"));
    QCOMPARE(tela->xaConsumoSetorial()->linhas(), 1);
    // Taken after the 40 was typed but before any save, so it holds the stored rows only: two in
    // the mine case, none in the ore case.
    const QStringList antes = todas();

    if (outraMina)
        maos.escolhe(QStringLiteral("UccmbMina"), QStringLiteral("Mina Dois"));
    else
        maos.escolhe(QStringLiteral("UCcmbMinerio"), QStringLiteral("Cascalho"));
    QCOMPARE(tela->xaMunicipios()->linhas(), 0);
    QCOMPARE(tela->xaConsumoSetorial()->linhas(), 0);
    // The footer of an emptied list is blank and not 0,00, while the statistics go back to "Total:
    // 0 %".
    QCOMPARE(tela->tdbgConsumoSetorial()->rodape(Tela::cPercentual), QString());
    QCOMPARE(maos.texto(QStringLiteral("lblTotalMercado")), QStringLiteral("Total: 0 %"));
    // Emptying the lines does not clear the mark of change; choosing another mine or ore is a
    // change in itself.
    QVERIFY(tela->blnAlteraCampo);

    const qint64 mina = outraMina ? 2 : 1;
    const qint64 minerio = outraMina ? kMinerioT : kMinerioSemUnidade;
    // The ore of Mina Dois was transferred and needs a destination. Cascalho was consumed at the
    // mine and takes none, so that case is saved with its use alone.
    if (outraMina)
        maos.destino(QStringLiteral("Brasil"), QStringLiteral("MG"), QStringLiteral("Belo Horizonte"),
                     QStringLiteral("100"));
    maos.uso(QStringLiteral("Construção Civil"), QStringLiteral("Argamassa e reboco"), QStringLiteral("30"));
    m_programa->mensagens().limpa();
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    // Exactly one row is added, with the 30 typed after the choice. Had the 40 typed before it
    // survived, there would be two new rows.
    QCOMPARE(todas(), antes + QStringList{QStringLiteral("%1|%2|%3|30").arg(mina).arg(minerio).arg(kUsoArgamassa)});
    QCOMPARE(destinosDe(mina, minerio), outraMina ? QStringList{"14|MG"} : QStringList());
}

void TstFrmMinaMercConsumidorDistribuicao::destinoComCompradores_data()
{
    QTest::addColumn<bool>("linhaDeUso");
    QTest::addColumn<int>("resposta");
    QTest::newRow("destination, Yes") << false << int(vbYes);
    QTest::newRow("destination, No") << false << int(vbNo);
    QTest::newRow("use, Yes") << true << int(vbYes);
}

void TstFrmMinaMercConsumidorDistribuicao::destinoComCompradores()
{
    QFETCH(bool, linhaDeUso);
    QFETCH(int, resposta);
    declarada();
    // Both calls give the same buyer, tied once to a municipality and once to a use, so that
    // either line removed below is one a buyer relies on. compradores() starts at 2: the buyer and
    // its municipality row.
    Comprador(R1, 1, kMinerioT, QStringLiteral("111.444.777-35"),
              QStringLiteral("tb_Mina_Mercado_Consumidor_Municipio"), QStringLiteral("IdMunicipio"), kBeloHorizonte);
    Comprador(R1, 1, kMinerioT, QStringLiteral("111.444.777-35"),
              QStringLiteral("tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso"), QStringLiteral("IdUsoDestinacao"),
              kUsoConcreto);
    Tela* tela = abre();
    Maos maos(tela);
    maos.clicaLinha(linhaDeUso ? tela->tdbgConsumoSetorial() : tela->tdbgMunicipios(), 0,
                    linhaDeUso ? int(Tela::cUso) : int(Tela::cPais));
    // The first answer is for the removal of the line, the second for the loss of the buyers. Only
    // the second varies, as the first has to be Yes for the other question to come up.
    m_programa->mensagens().responde({vbYes, resposta});
    maos.clica(linhaDeUso ? QStringLiteral("cmdExcluirUso") : QStringLiteral("cmdIncluirMunicipio"));
    QCOMPARE(textos(), (QStringList{QStringLiteral("Você deseja realmente excluir o registro?"),
                                    QStringLiteral("A Exclusão deste excluirá o(s) registro(s) relacionado(s) em "
                                                   "'Relação dos Principais Compradores'.Deseja prosseguir?")}));
    const bool sim = resposta == vbYes;
    // Every buyer of the ore goes at once; the line only when saved.
    QCOMPARE(compradores(), sim ? 0 : 2);
    // Both lists start with two lines. A No to the second question keeps the line as well as the
    // buyers.
    QCOMPARE((linhaDeUso ? tela->xaConsumoSetorial() : tela->xaMunicipios())->linhas(), sim ? 1 : 2);
    // Leaving with No drops the removal of the line, so both destinations are still stored, but
    // the buyers deleted on the Yes do not come back.
    m_programa->mensagens().responde({vbNo});
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(destinosGravados().size(), 2);
    QCOMPARE(compradores(), sim ? 0 : 2);
}

void TstFrmMinaMercConsumidorDistribuicao::exclusao_data()
{
    QTest::addColumn<bool>("comCompradores");
    QTest::addColumn<int>("segunda");
    QTest::addColumn<bool>("excluida");
    // With no buyers there is just one question, so the second answer has no bearing on the
    // outcome of this row.
    QTest::newRow("without buyers") << false << int(vbYes) << true;
    QTest::newRow("with buyers, Yes") << true << int(vbYes) << true;
    QTest::newRow("with buyers, No") << true << int(vbNo) << false;
}

void TstFrmMinaMercConsumidorDistribuicao::exclusao()
{
    QFETCH(bool, comCompradores);
    QFETCH(int, segunda);
    QFETCH(bool, excluida);
    declarada();
    // Tied to a country, this buyer counts 1 in compradores(), which does not look at the table of
    // countries.
    if (comCompradores)
        Comprador(R1, 1, kMinerioT, QStringLiteral("1"), QStringLiteral("tb_Mina_Mercado_Consumidor_Pais"),
                  QStringLiteral("IdPais"), kArgentina);
    Tela* tela = abre();
    Maos maos(tela);
    m_programa->mensagens().responde({vbYes, segunda});
    maos.botao(TelaCapitulo::BotaoExcluir);
    // The expected texts grow with the case: the buyers' question appears only if there are
    // buyers, and the closing message only if the distribution was deleted.
    QStringList esperadas{QStringLiteral("Deseja excluir registro?")};
    if (comCompradores)
        esperadas << QStringLiteral("A Exclusão deste excluirá o(s) registro(s) relacionado(s) em 'Relação dos "
                                    "Principais Cmpradores'.Deseja prosseguir?");
    if (excluida)
        esperadas << QStringLiteral("Registro excluído.");
    QCOMPARE(textos(), esperadas);
    QCOMPARE(destinosGravados().size(), excluida ? 0 : 2);
    QCOMPARE(setoresGravados().size(), excluida ? 0 : 2);
    QCOMPARE(compradores(), excluida || !comCompradores ? 0 : 1);
    // After a No the distribution is still stored, so what follows, about the screen being
    // cleared, does not apply.
    if (!excluida)
        return;
    // The last declared ore gone: the screen is cleared for a new one.
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QCOMPARE(tela->xaMunicipios()->linhas(), 0);
    QCOMPARE(maos.texto(QStringLiteral("lblTotalMercado")), QStringLiteral("Total: 0 %"));
}

void TstFrmMinaMercConsumidorDistribuicao::parSemMovimento()
{
    declarada();
    // Mine 2's movement adds up to 0 months: its declared ore is shown and deleted as itself all the same.
    QVERIFY(GravaDistribuicao(R1, 2, kMinerioT, {}, false, {{kUsoConcreto, 100, {}, {}}}));
    Tela* tela = abre();
    Maos maos(tela);
    GradeLista* lista = tela->TDBGridDistribuicao02();
    QCOMPARE(lista->totalRegistros(), 2);
    // The row is looked up by its mine, so the test does not depend on the order in which the list
    // shows the two distributions.
    const int linha = lista->campo(0, QStringLiteral("IdMina")).toLongLong() == 2 ? 0 : 1;
    maos.clicaLinha(linha);
    QCOMPARE(tela->UccmbMina()->Text(), QStringLiteral("Mina Dois"));
    // Locked on the shown distribution, the mine list holds its mine alone.
    QCOMPARE(maos.itens(tela->UccmbMina()), QStringList{QStringLiteral("Mina Dois")});
    QVERIFY(!tela->UccmbMina()->isEnabled());
    QCOMPARE(tela->xaConsumoSetorial()->linhas(), 1);
    QVERIFY(!tela->destinosHabilitados());
    // One answer is enough, since no buyer relies on this distribution.
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro excluído."));
    // What is left belongs to mine 1: its uses and its two destinations are untouched by the
    // deletion of mine 2's.
    QCOMPARE(Linhas(QStringLiteral("SELECT DISTINCT IdMina FROM tb_Mina_Consumo_Setorial")), QStringList{"1"});
    QCOMPARE(destinosGravados().size(), 2);
    // With a distribution still stored the screen moves on to it and stays locked, each list
    // holding the value shown and nothing else.
    QCOMPARE(tela->UccmbMina()->Text(), QStringLiteral("Mina d'Oeste"));
    QCOMPARE(maos.itens(tela->UccmbMina()), QStringList{QStringLiteral("Mina d'Oeste")});
    QCOMPARE(maos.itens(tela->UCcmbMinerio()), QStringList{QStringLiteral("Minério d'Ouro")});
    QVERIFY(!tela->UCcmbMinerio()->isEnabled());
    // The status is empty for this stored distribution, though the same ore chosen for a new one
    // reads Venda. Whether destinations are asked for is told by destinosHabilitados(), not by
    // this text.
    QCOMPARE(tela->strStatusMovimento(), QString());
    QVERIFY(tela->destinosHabilitados());

    // The last declared ore gone, the mines with movement are offered again for a new one.
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(tela->OperacaoForm, 1);
    QVERIFY(tela->UccmbMina()->isEnabled());
    QCOMPARE(maos.itens(tela->UccmbMina()), QStringList{QStringLiteral("Mina d'Oeste")});
    QCOMPARE(tela->UccmbMina()->Text(), QStringLiteral("Mina d'Oeste"));
    QCOMPARE(maos.itens(tela->UCcmbMinerio()),
             (QStringList{QStringLiteral("Cascalho"), QStringLiteral("Minério d'Ouro")}));
}

void TstFrmMinaMercConsumidorDistribuicao::vendidoDepoisDeDeclarado_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<double>("quantidade");
    QTest::addColumn<bool>("pedidos");
    // An empty table name means that no movement is added. The row with sales of 0 shows that a
    // quantity above 0 is needed; a movement row by itself does not open the destinations.
    QTest::newRow("still only consumed") << QString() << 0.0 << false;
    QTest::newRow("sales of 0 added") << kVenda << 0.0 << false;
    QTest::newRow("sold since") << kVenda << 3.0 << true;
    QTest::newRow("transferred since") << kTransferencia << 2.0 << true;
}

void TstFrmMinaMercConsumidorDistribuicao::vendidoDepoisDeDeclarado()
{
    QFETCH(QString, tabela);
    QFETCH(double, quantidade);
    QFETCH(bool, pedidos);
    // Cascalho, which the mine only consumed, declared by its use alone; its movement changes afterwards.
    QVERIFY(GravaDistribuicao(R1, 1, kMinerioSemUnidade, {}, false, {{kUsoConcreto, 100, {}, {}}}));
    if (!tabela.isEmpty())
        Movimento(R1, tabela, LinhaConsumo(), quantidade);
    // The movement is changed before the opening, because the screen works out on showing the
    // stored distribution whether it needs destinations.
    Tela* tela = abre();
    Maos maos(tela);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(tela->UCcmbMinerio()->Text(), QStringLiteral("Cascalho"));
    QCOMPARE(tela->destinosHabilitados(), pedidos);
    // The flag alone would not prove that the user can type, so the controls themselves are
    // checked, found by name and in both directions.
    for (const char* nome : {"UCcmbPais", "txtPercentual", "tdbgMunicipios", "cmdExcluirMunicipio"})
        QCOMPARE(maos.campo(QLatin1String(nome))->isEnabled(), pedidos);
    if (!pedidos)
        return;
    // Its destinations, which the checks now ask for, are typed on the stored pair and saved with its use.
    QCOMPARE(tela->UCcmbPais()->Text(), QStringLiteral("Brasil"));
    maos.destino(QStringLiteral("Brasil"), QStringLiteral("MG"), QStringLiteral("Belo Horizonte"),
                 QStringLiteral("100"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    // The distribution already existed, so the save changes it and does not add one. Its use,
    // never touched on the screen, is written again with the new destination.
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(destinosGravados(kMinerioSemUnidade), QStringList{"14|MG|1411|100"});
    QCOMPARE(setoresGravados(kMinerioSemUnidade), QStringList{"1|100"});
    QVERIFY(tela->destinosHabilitados());
}

void TstFrmMinaMercConsumidorDistribuicao::escMostraDeNovo()
{
    declarada();
    Tela* tela = abre();
    Maos maos(tela);
    // The stored shares already make 100, so this line is refused; it serves to put the screen in
    // the state of change, 2.
    maos.destino(QStringLiteral("Chile"), {}, {}, QStringLiteral("1"));
    QCOMPARE(tela->OperacaoForm, 2);
    maos.clicaLinha(tela->tdbgMunicipios(), 0, Tela::cPais);
    m_programa->mensagens().responde({vbYes});
    maos.clica(QStringLiteral("cmdIncluirMunicipio"));
    QCOMPARE(tela->xaMunicipios()->linhas(), 1);
    // Here Esc is sent to the list, further down to the screen itself; either way it leads back to
    // the stored distribution. The line removed above was never saved, so reading the database
    // again brings back both.
    QTest::keyClick(tela->tdbgMunicipios()->visao(), Qt::Key_Escape);
    // The stored lines again, browsed as after Undo, with nothing left to save on leaving.
    QCOMPARE(tela->xaMunicipios()->linhas(), 2);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QVERIFY(!tela->blnAlteraCampo);

    // New, then Esc: the stored distribution is browsed again, and a Save run from code stores nothing.
    maos.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(tela->OperacaoForm, 1);
    QTest::keyClick(tela, Qt::Key_Escape);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->UCcmbMinerio()->Text(), QStringLiteral("Minério d'Ouro"));
    m_programa->mensagens().limpa();
    // Calls the toolbar's handler directly, past any disabled button. While OperacaoForm is 0 it
    // must do nothing, not even show a message.
    tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList());
    QCOMPARE(destinosGravados().size(), 2);
    // No answer is queued: closing must not ask whether to save, which the count of 0 messages
    // confirms.
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

// Esc with the use tree dropped down closes the tree alone: the destination share typed stays, unsaved; the next Esc
// shows the stored distribution again.
void TstFrmMinaMercConsumidorDistribuicao::escFechaArvoreDosUsos()
{
    declarada();
    Tela* tela = abre();
    Maos maos(tela);
    // The share is typed and left without adding a line; that alone takes the screen from browsing
    // to change.
    Maos::digitaParticipacao(tela->txtPercentual(), QStringLiteral("1"));
    QCOMPARE(tela->OperacaoForm, 2);
    maos.clica(QStringLiteral("cmdCarregaUso"));
    QVERIFY(tela->treUso()->isVisible());
    // Sent to whatever has the focus, as a key of the user would be, so it also depends on the
    // tree's opening having moved the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!tela->treUso()->isVisible());
    QCOMPARE(tela->txtPercentual()->Text(), QStringLiteral("1,00"));
    QCOMPARE(tela->OperacaoForm, 2);
    QVERIFY(tela->blnAlteraCampo);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));

    // With the tree closed the same key reaches the screen, which drops the share typed and goes
    // back to browsing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(tela->txtPercentual()->Text(), QString());
    QCOMPARE(tela->OperacaoForm, 0);
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TstFrmMinaMercConsumidorDistribuicao::escNasParticipacoes_data()
{
    QTest::addColumn<bool>("setor");
    QTest::newRow("a destination's share") << false;
    QTest::newRow("a sector's share") << true;
}

// The screen sees Esc before the lists' share cells, which take figures alone.
void TstFrmMinaMercConsumidorDistribuicao::escNasParticipacoes()
{
    QFETCH(bool, setor);
    declarada();
    Tela* tela = abre();
    Maos maos(tela);
    GradeMatriz* grade = setor ? tela->tdbgConsumoSetorial() : tela->tdbgMunicipios();
    const int coluna = setor ? int(Tela::cPercentual) : int(Tela::cParticipacao);
    maos.clicaLinha(grade, 1, coluna);
    // The key opens the cell and replaces its share. In row 1 that is Argentina's 40 or
    // Argamassa's 30, so a 5 left behind would make the footer 65,00 or 75,00 and not the 100,00
    // checked below.
    Teclado::teclas(grade->visao(), QStringLiteral("5"));
    QVERIFY(grade->emEdicao());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!grade->emEdicao());
    QCOMPARE(grade->rodape(coluna), QStringLiteral("100,00"));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TstFrmMinaMercConsumidorDistribuicao::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    // Tells whether a use is added besides the destination. Without one the save behind the Yes is
    // refused and the screen stays open.
    QTest::addColumn<bool>("completa");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<int>("setores");
    QTest::newRow("No") << int(vbNo) << true << true << 0;
    QTest::newRow("Cancel") << int(vbCancel) << true << false << 0;
    QTest::newRow("Yes, refused") << int(vbYes) << false << false << 0;
    QTest::newRow("Yes, saved") << int(vbYes) << true << true << 1;
}

void TstFrmMinaMercConsumidorDistribuicao::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(bool, completa);
    QFETCH(bool, fecha);
    Tela* tela = abre();
    Maos maos(tela);
    maos.escolhe(QStringLiteral("UCcmbMinerio"), QStringLiteral("Minério d'Ouro"));
    maos.destino(QStringLiteral("Argentina"), {}, {}, QStringLiteral("40"));
    if (completa)
        maos.uso(QStringLiteral("Energia"), QStringLiteral("Combustível industrial"), QStringLiteral("40"));
    // Clears whatever the typing may have shown, so that the first message below is the question
    // asked on leaving.
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_janela->fechaTela(), fecha);
    // Only the first message is compared, because a Yes is followed by a second one, the refusal
    // or the confirmation of the save.
    QCOMPARE(m_programa->mensagens().mostradas().first().text, QStringLiteral("Salvar alterações?"));
    // QTEST compares with the column named "setores" of the current data row, which is why that
    // column has no QFETCH above.
    QTEST(static_cast<int>(setoresGravados().size()), "setores");
    Q_UNUSED(tela);
}

// A stored total above 100 is told once the screen is on view, not while it is built.
void TstFrmMinaMercConsumidorDistribuicao::totalAcimaDeCemAoMostrar()
{
    // Writes 80 + 40 = 120 straight to the database, a total the screen itself would not save.
    QVERIFY(GravaDistribuicao(
        R1, 1, kMinerioT,
        {{14, QStringLiteral("MG"), kBeloHorizonte, 80, {}, {}}, {kArgentina, QString(), std::nullopt, 40, {}, {}}},
        true, {{kUsoConcreto, 70, {}, {}}, {kUsoArgamassa, 30, {}, {}}}));
    // The steps are taken apart here instead of using abre(), so that the messages can be counted
    // between building the screen and showing it.
    m_janela->abreRelatorio(R1);
    auto* tela = new Tela;
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
    m_janela->mostra(tela, QStringLiteral("UccmbMina"));
    // After what the opener tells right after the showing.
    MsgBox(QStringLiteral("aberta"));
    QCOMPARE(textos(),
             (QStringList{QStringLiteral("aberta"), QStringLiteral("O percentual total não poderá exceder 100%.")}));
}

// Keys typed into the use field, which only shows the use picked in the tree, change nothing; two uses added after
// their text was emptied are two uses.
void TstFrmMinaMercConsumidorDistribuicao::caixaDoUsoSoMostra()
{
    declarada();
    Tela* tela = abre();
    Maos maos(tela);
    QLineEdit* caixa = tela->txtCarregaUso();
    // The keys are tried first while browsing, where a change would show in the toolbar as
    // something other than "1010".
    QTest::mouseClick(caixa, Qt::LeftButton);
    Teclado::teclas(caixa, QStringLiteral("a"));
    QTest::keyClick(caixa, Qt::Key_Backspace);
    QTest::keyClick(caixa, Qt::Key_Delete);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    maos.botao(TelaCapitulo::BotaoNovo);
    for (const QString& uso :
         {QStringLiteral("Pavimentação e obras viárias"), QStringLiteral("Aterro e terraplenagem")}) {
        maos.escolheUso(QStringLiteral("Construção Civil"), uso);
        QTest::mouseClick(caixa, Qt::LeftButton);
        // Empties the text after the use was picked. If the use were taken from the text, the line
        // would be refused as having no use; the pick in the tree is what counts.
        QTest::keyClick(caixa, Qt::Key_Delete);
        Maos::digitaParticipacao(tela->txtPercentualSetorial(), QStringLiteral("10"));
        maos.clica(QStringLiteral("cmdIncluirUso"));
    }
    // Neither line was refused as missing or repeated, although the field may have been empty at
    // both additions.
    QCOMPARE(textos(), QStringList());
    QCOMPARE(tela->xaConsumoSetorial()->linhas(), 2);
}

// Supplies the main() that creates the application and runs the slots. The class with Q_OBJECT is
// declared in a source file, so its generated .moc has to be included after it.
QTEST_MAIN(TstFrmMinaMercConsumidorDistribuicao)
#include "tst_frmminamercconsumidordistribuicao.moc"
