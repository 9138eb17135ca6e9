// The inputs and the machines screens of mines and plants driven as the user drives them, each sequence on both
// kinds: a unit's inputs typed and stored (a typed 0 among them), the refusals word for word, a unit with stored
// inputs recalled when it is chosen and the quantities typed for one unit kept from another, a change, a delete
// that leaves the other unit's rows, the other report's rows ignored, leaving with changes; the machines on their
// open list (the unit chosen is the unit shown), their ownership and acquisition columns, a save that empties a
// unit, and a save that would write nothing refused.
#include "AjudaTela.h"
#include "BaseItensMinaUsina.h"
#include "JanelaTeste.h"
#include "MaosItens.h"
#include "ProgramaTeste.h"
#include "VerificaLayout.h"
#include "controls/UCComboBox.h"

#include <QLabel>
#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

const QString k109 = QStringLiteral("16 Campo obrigatório não informado.");

} // namespace

class TstFrmItensMinaUsina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void insumosDigitados_data() { tipos(); }
    void insumosDigitados();
    void recusas_data();
    void recusas();
    void unidadeGravadaRecuperada_data() { tipos(); }
    void unidadeGravadaRecuperada();
    void alteracaoEExclusao_data() { tipos(); }
    void alteracaoEExclusao();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void maquinas_data() { tipos(); }
    void maquinas();
    void maquinasTrocaDeUnidade_data() { tipos(); }
    void maquinasTrocaDeUnidade();
    void maquinasRecusas_data() { tipos(); }
    void maquinasRecusas();
    void maquinasTeclasEFoco_data() { tipos(); }
    void maquinasTeclasEFoco();
    void edicaoAbertaDescartada_data();
    void edicaoAbertaDescartada();

private:
    static void tipos();
    static const TipoItens& tipoAtual();
    TelaItensUnidade* abreInsumos() { return abre(tipoAtual().insumos); }
    TelaItensUnidade* abreMaquinas() { return abre(tipoAtual().maquinas); }
    // The report opened first: the screen reads its key as it is made.
    TelaItensUnidade* abre(const std::function<TelaItensUnidade*()>& cria)
    {
        m_janela->abreRelatorio(R1);
        return m_janela->mostra(cria());
    }
    QStringList textos(const QString& titulo) { return IconesETextos(m_programa->mensagens(), titulo); }

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
};

void TstFrmItensMinaUsina::tipos()
{
    QTest::addColumn<bool>("usina");
    QTest::newRow("mine") << false;
    QTest::newRow("plant") << true;
}

const TipoItens& TstFrmItensMinaUsina::tipoAtual()
{
    return QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("plant")) ? Usina() : Mina();
}

void TstFrmItensMinaUsina::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseDoisRelatorios();
    m_janela = std::make_unique<JanelaTeste>();
}

void TstFrmItensMinaUsina::cleanup()
{
    m_janela.reset();
    m_programa.reset();
}

void TstFrmItensMinaUsina::insumosDigitados()
{
    const TipoItens& t = tipoAtual();
    auto* tela = abreInsumos();
    MaosItens maos(tela);
    QCOMPARE(tela->windowTitle(), t.legendaInsumos);
    // The other report's inputs do not make this one's: nothing stored, the list's first unit to declare.
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QCOMPARE(tela->cmbUnidade()->objectName(), QStringLiteral("UccmbMina"));
    QCOMPARE(tela->cmbUnidade()->Text(), t.nomes.at(0));
    QVERIFY(tela->cmbUnidade()->isEnabled());
    QCOMPARE(tela->matriz()->linhas(), t.insumosOferecidos);
    QCOMPARE(tela->matriz()->texto(0, TelaItensUnidade::cDescricao), QStringLiteral("Óleo diesel (L)"));
    QCOMPARE(tela->botao(TelaCapitulo::BotaoNovo)->toolTip(),
             t.tipo == QLatin1String("mine") ? QStringLiteral("Selecionar Mina") : QStringLiteral("Selecionar Usina"));
    QCOMPARE(tela->grade()->coluna(cQ).legenda, QStringLiteral("Consumo Anual Aproximado"));
    // Whole quantities of ten digits at most: letters, signs and the comma are refused, and the digit typed after the
    // comma, its decimal.
    maos.digita(1, cQ, QStringLiteral("1a234-,5"));
    QCOMPARE(maos.celula(1), QStringLiteral("1234"));
    maos.digita(2, cQ, QStringLiteral("123456789012"));
    QCOMPARE(maos.celula(2), QStringLiteral("1234567890"));
    maos.digita(3, cQ, QStringLiteral("0"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(t.legendaInsumos), QStringList{"64 Registro incluído."});
    // A typed 0 is declared; the inputs left blank have no row; a plant's rows carry its owner.
    const QString dono = t.donos.isEmpty() ? QString() : t.donos.at(0) + u'|';
    const QString unidade = dono + QString::number(t.ids.at(0));
    QCOMPARE(InsumosR1(t), (QStringList{unidade + "|1|1234", unidade + "|2|1234567890", unidade + "|3|0"}));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QVERIFY(!tela->cmbUnidade()->isEnabled());
    QCOMPARE(maos.celula(1), QStringLiteral("1.234"));
    QCOMPARE(maos.celula(2), QStringLiteral("1.234.567.890"));
    QCOMPARE(maos.celula(3), QStringLiteral("0"));
    VERIFICA_LAYOUT(tela);
}

void TstFrmItensMinaUsina::recusas_data()
{
    QTest::addColumn<bool>("semUnidade");
    QTest::newRow("mine, no unit") << true;
    QTest::newRow("mine, no quantity") << false;
    QTest::newRow("plant, no unit") << true;
    QTest::newRow("plant, no quantity") << false;
}

void TstFrmItensMinaUsina::recusas()
{
    QFETCH(bool, semUnidade);
    const TipoItens& t = tipoAtual();
    InsumoUnidade(t, R1, 2, 1, 1);
    auto* tela = abreInsumos();
    MaosItens maos(tela);
    maos.pressiona(TelaCapitulo::BotaoNovo);
    QCOMPARE(tela->cmbUnidade()->ListIndex(), -1);
    if (semUnidade)
        maos.digita(3, cQ, QStringLiteral("10"));
    else
        EscolheNaLista(tela->cmbUnidade(), t.nomes.at(0));
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(t.legendaInsumos), QStringList{k109});
    const QString guardado =
        (t.donos.isEmpty() ? QString() : t.donos.at(2) + u'|') + QString::number(t.ids.at(2)) + QStringLiteral("|1|1");
    QCOMPARE(InsumosR1(t), QStringList{guardado});
    QCOMPARE(tela->grade()->coluna(cQ).corFundo == CorErroCampo(), !semUnidade);
    QCOMPARE(tela->cmbUnidade()->BackColor() == CorErroCampo(), semUnidade);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    if (semUnidade) {
        // The next choice gives the list its colour back; a unit without inputs takes what was typed before it was
        // chosen, another unit chosen then does not.
        EscolheNaLista(tela->cmbUnidade(), t.nomes.at(1));
        QVERIFY(tela->cmbUnidade()->BackColor() != CorErroCampo());
        QCOMPARE(maos.celula(3), QStringLiteral("10"));
        m_programa->mensagens().responde({vbNo});
        EscolheNaLista(tela->cmbUnidade(), t.nomes.at(0));
        QCOMPARE(textos(t.legendaInsumos), QStringList{QStringLiteral("32 Salvar alterações?")});
        QCOMPARE(maos.celula(3), QString());
        // Nothing typed is left: leaving asks nothing.
        QVERIFY(!tela->temAlteracoes());
    }
}

void TstFrmItensMinaUsina::unidadeGravadaRecuperada()
{
    const TipoItens& t = tipoAtual();
    InsumoUnidade(t, R1, 1, 3, 1500);
    auto* tela = abreInsumos();
    MaosItens maos(tela);
    // The report's unit with inputs is shown, its list locked.
    QCOMPARE(tela->cmbUnidade()->Text(), t.nomes.at(1));
    QCOMPARE(maos.celula(3), QStringLiteral("1.500"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QVERIFY(!tela->cmbUnidade()->isEnabled());
    maos.pressiona(TelaCapitulo::BotaoNovo);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    QCOMPARE(maos.celula(3), QString());
    EscolheNaLista(tela->cmbUnidade(), t.nomes.at(0));
    maos.digita(1, cQ, QStringLiteral("9"));
    // Choosing the unit with stored inputs shows them, what was typed let go as answered.
    m_programa->mensagens().responde({vbNo});
    EscolheNaLista(tela->cmbUnidade(), t.nomes.at(1));
    QCOMPARE(textos(t.legendaInsumos), QStringList{QStringLiteral("32 Salvar alterações?")});
    QCOMPARE(maos.celula(3), QStringLiteral("1.500"));
    QCOMPARE(maos.celula(1), QString());
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    QVERIFY(!tela->temAlteracoes());
    QVERIFY(!tela->cmbUnidade()->isEnabled());
    QCOMPARE(m_janela->selecionados.value(0), t.no);
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TstFrmItensMinaUsina::alteracaoEExclusao()
{
    const TipoItens& t = tipoAtual();
    InsumoUnidade(t, R1, 1, 1, 100);
    InsumoUnidade(t, R1, 1, 2, 200);
    InsumoUnidade(t, R1, 2, 3, 300);
    const auto linha = [&](int unidade, const QString& resto) {
        return (t.donos.isEmpty() ? QString() : t.donos.at(unidade) + u'|') + QString::number(t.ids.at(unidade)) +
               u'|' + resto;
    };
    auto* tela = abreInsumos();
    MaosItens maos(tela);
    // The report's unit of the lowest number with inputs is shown (mine 1, plant 5); New to choose the other.
    QCOMPARE(tela->cmbUnidade()->Text(), t.nomes.at(2));
    QCOMPARE(maos.celula(3), QStringLiteral("300"));
    maos.pressiona(TelaCapitulo::BotaoNovo);
    EscolheNaLista(tela->cmbUnidade(), t.nomes.at(1));
    QCOMPARE(maos.celula(2), QStringLiteral("200"));
    // Delete empties a quantity, and it is a change that leaving would ask about.
    maos.clicaCelula(maos.linha(2), cQ);
    QTest::keyClick(maos.visao(), Qt::Key_Delete);
    QCOMPARE(maos.celula(2), QString());
    QVERIFY(tela->temAlteracoes());
    maos.digita(1, cQ, QStringLiteral("150"));
    QCOMPARE(maos.celula(1), QStringLiteral("150"));
    QCOMPARE(tela->cmbUnidade()->Text(), t.nomes.at(1));
    QCOMPARE(tela->OperacaoForm, 2);
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(t.legendaInsumos), QStringList{"64 Registro alterado."});
    QCOMPARE(InsumosR1(t), (QStringList{linha(2, "3|300"), linha(1, "1|150")}));
    // Deleting the unit's inputs leaves the other unit's, which the screen then shows.
    m_programa->mensagens().responde({vbYes});
    maos.pressiona(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(t.legendaInsumos), (QStringList{"32 Deseja excluir?", "64 Registro excluído."}));
    QCOMPARE(InsumosR1(t), QStringList{linha(2, "3|300")});
    QCOMPARE(tela->cmbUnidade()->Text(), t.nomes.at(2));
    QCOMPARE(maos.celula(3), QStringLiteral("300"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    // The last one deleted: nothing stored, the list open again; the other report keeps its rows.
    m_programa->mensagens().responde({vbYes});
    maos.pressiona(TelaCapitulo::BotaoExcluir);
    QCOMPARE(InsumosR1(t), QStringList{});
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QVERIFY(tela->cmbUnidade()->isEnabled());
    QCOMPARE(maos.celula(3), QString());
    QCOMPARE(Linhas(QStringLiteral("SELECT QtdConsumida FROM %1 WHERE AnoBaseZev = '2007' AND %2 IS NOT NULL")
                        .arg(t.tabelasInsumos->tabela, t.coluna)),
             QStringList{"77"});
}

void TstFrmItensMinaUsina::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("semUnidade");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<int>("gravados");

    const QString pergunta = QStringLiteral("32 Salvar alterações?");
    for (const char* tipo : {"mine", "plant"}) {
        const QString t = QString::fromLatin1(tipo);
        QTest::newRow(qPrintable(t + ", yes"))
            << int(vbYes) << false << true << QStringList{pergunta, "64 Registro incluído."} << 2;
        QTest::newRow(qPrintable(t + ", yes, no unit"))
            << int(vbYes) << true << false << QStringList{pergunta, k109} << 1;
        QTest::newRow(qPrintable(t + ", no")) << int(vbNo) << false << true << QStringList{pergunta} << 1;
        QTest::newRow(qPrintable(t + ", cancel")) << int(vbCancel) << false << false << QStringList{pergunta} << 1;
    }
}

void TstFrmItensMinaUsina::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(bool, semUnidade);
    QFETCH(bool, fecha);
    QFETCH(QStringList, mensagens);
    QFETCH(int, gravados);
    const TipoItens& t = tipoAtual();
    // A stored unit, so that New can leave the list without a choice.
    InsumoUnidade(t, R1, 2, 1, 1);
    auto* tela = abreInsumos();
    MaosItens maos(tela);
    maos.pressiona(TelaCapitulo::BotaoNovo);
    if (!semUnidade)
        EscolheNaLista(tela->cmbUnidade(), t.nomes.at(0));
    maos.digita(3, cQ, QStringLiteral("5"));
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_janela->fechaTela(), fecha);
    QCOMPARE(textos(t.legendaInsumos), mensagens);
    QCOMPARE(InsumosR1(t).size(), gravados);
}

void TstFrmItensMinaUsina::maquinas()
{
    const TipoItens& t = tipoAtual();
    // The list's second unit: a line of both ownerships, one of a type the kind is not offered, one of 0 machines.
    MaquinaUnidade(t, R1, 1, 3, QStringLiteral("PT"), 0, 4);
    MaquinaUnidade(t, R1, 1, t.maquinaDeOutros, QStringLiteral("P"), 1, 2);
    MaquinaUnidade(t, R1, 1, 29, QStringLiteral("P"), 1, 0);
    auto* tela = abreMaquinas();
    MaosItens maos(tela);
    QCOMPARE(tela->windowTitle(), t.legendaMaquinas);
    QCOMPARE(tela->cmbUnidade()->objectName(),
             t.tipo == QLatin1String("mine") ? QStringLiteral("cmbMina") : QStringLiteral("cmbUsina"));
    QCOMPARE(tela->botao(TelaCapitulo::BotaoSalvar)->toolTip(), QStringLiteral("Salvar"));
    QCOMPARE(tela->botao(TelaCapitulo::BotaoExcluir)->toolTip(), QStringLiteral("Excluir Equipamento"));
    QCOMPARE(tela->matriz()->linhas(), t.maquinasOferecidas);
    // Own and third parties' machines acquired in the base year or not.
    QCOMPARE(tela->grade()->coluna(cQ + 2).legenda, QStringLiteral("Adquirido no\rano-base"));
    QCOMPARE(tela->grade()->coluna(cQ + 3).legenda, QStringLiteral("Não adquirido\rno ano-base"));
    // The list's first unit, with nothing stored: a new entry, the list open.
    QCOMPARE(tela->cmbUnidade()->Text(), t.nomes.at(0));
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QVERIFY(tela->cmbUnidade()->isEnabled());
    EscolheNaLista(tela->cmbUnidade(), t.nomes.at(1));
    // Both ownerships show once, as own machines; a line of 0 shows nothing; the list stays open.
    QCOMPARE(maos.celula(3, cQ + 1), QStringLiteral("4"));
    QCOMPARE(maos.celula(3, cQ + 3), QString());
    QCOMPARE(maos.celula(29, cQ), QString());
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QVERIFY(tela->cmbUnidade()->isEnabled());
    // Whole counts, the comma and the digit typed after it refused: a plant's of three digits at most.
    maos.digita(5, cQ + 2, QStringLiteral("1a234-,5"));
    QCOMPARE(maos.celula(5, cQ + 2), t.tipo == QLatin1String("mine") ? QStringLiteral("1234") : QStringLiteral("123"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(t.legendaMaquinas), QStringList{"64 Registro Alterado"});
    // The machines are written back once, a plant's with its owner; the lines not shown are gone.
    const auto linha = [&](int unidade, const QString& resto) {
        return (t.donos.isEmpty() ? QString() : t.donos.at(unidade) + u'|') + QString::number(t.ids.at(unidade)) +
               u'|' + resto + QStringLiteral("|Não Consta");
    };
    const QString cinco = t.tipo == QLatin1String("mine") ? QStringLiteral("5|T|1|1234") : QStringLiteral("5|T|1|123");
    QCOMPARE(MaquinasR1(t), (QStringList{linha(1, "3|P|0|4"), linha(1, cinco)}));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QVERIFY(tela->cmbUnidade()->isEnabled());
    // The first unit's machines, from third parties only.
    EscolheNaLista(tela->cmbUnidade(), t.nomes.at(0));
    QCOMPARE(maos.celula(3, cQ + 1), QString());
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    maos.digita(3, cQ + 3, QStringLiteral("2"));
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(t.legendaMaquinas), QStringList{"64 Registro Incluído"});
    QCOMPARE(MaquinasR1(t).size(), 3);
    QCOMPARE(MaquinasR1(t).constFirst(), linha(0, "3|T|0|2"));
    // Deleting the unit's machines leaves it shown, empty, for a new entry; the other unit keeps its machines.
    m_programa->mensagens().responde({vbYes});
    maos.pressiona(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(t.legendaMaquinas), (QStringList{"32 Deseja excluir registro?", "64 Registro excluído."}));
    QCOMPARE(MaquinasR1(t), (QStringList{linha(1, "3|P|0|4"), linha(1, cinco)}));
    QCOMPARE(tela->cmbUnidade()->Text(), t.nomes.at(0));
    QCOMPARE(maos.celula(3, cQ + 3), QString());
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QCOMPARE(tela->OperacaoForm, 1);
    VERIFICA_LAYOUT(tela);
}

void TstFrmItensMinaUsina::maquinasTrocaDeUnidade()
{
    const TipoItens& t = tipoAtual();
    MaquinaUnidade(t, R1, 0, 3, QStringLiteral("P"), 1, 4);
    auto* tela = abreMaquinas();
    MaosItens maos(tela);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(maos.celula(3, cQ), QStringLiteral("4"));
    // Moving through the cells changes nothing.
    maos.clicaCelula(maos.linha(3), cQ);
    QTest::keyClick(maos.visao(), Qt::Key_Right);
    QTest::keyClick(maos.visao(), Qt::Key_Down);
    QVERIFY(!tela->temAlteracoes());
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    // What was typed for a unit goes with it when another is chosen and the question is answered No: that one
    // shows its own rows, none here.
    maos.digita(3, cQ + 1, QStringLiteral("7"));
    QVERIFY(tela->temAlteracoes());
    m_programa->mensagens().responde({vbNo});
    EscolheNaLista(tela->cmbUnidade(), t.nomes.at(1));
    QCOMPARE(textos(t.legendaMaquinas), QStringList{QStringLiteral("32 Salvar alterações?")});
    QCOMPARE(maos.celula(3, cQ), QString());
    QCOMPARE(maos.celula(3, cQ + 1), QString());
    QVERIFY(!tela->temAlteracoes());
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    // Back on the first unit, its stored machines without what was typed.
    EscolheNaLista(tela->cmbUnidade(), t.nomes.at(0));
    QCOMPARE(maos.celula(3, cQ), QStringLiteral("4"));
    QCOMPARE(maos.celula(3, cQ + 1), QString());
    // New, then Undo: the unit shown before is shown again, browsed.
    maos.pressiona(TelaCapitulo::BotaoNovo);
    QCOMPARE(tela->cmbUnidade()->ListIndex(), -1);
    QCOMPARE(maos.celula(3, cQ), QString());
    maos.pressiona(TelaCapitulo::BotaoCancelar);
    QCOMPARE(tela->cmbUnidade()->Text(), t.nomes.at(0));
    QCOMPARE(maos.celula(3, cQ), QStringLiteral("4"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QVERIFY(!tela->temAlteracoes());
    QCOMPARE(MaquinasR1(t).size(), 1);
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TstFrmItensMinaUsina::maquinasRecusas()
{
    const TipoItens& t = tipoAtual();
    MaquinaUnidade(t, R1, 1, 3, QStringLiteral("P"), 1, 1);
    auto* tela = abreMaquinas();
    MaosItens maos(tela);
    // With nothing stored for the unit, a grid of zeros would write nothing.
    maos.digita(3, cQ, QStringLiteral("0"));
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(t.legendaMaquinas), QStringList{k109});
    QCOMPARE(tela->grade()->coluna(cQ).corFundo, CorErroCampo());
    QVERIFY(tela->temAlteracoes());
    // No unit chosen (New, from a unit with machines): refused, nothing stored under no unit.
    m_programa->mensagens().responde({vbNo});
    EscolheNaLista(tela->cmbUnidade(), t.nomes.at(1));
    QCOMPARE(textos(t.legendaMaquinas), QStringList{QStringLiteral("32 Salvar alterações?")});
    maos.pressiona(TelaCapitulo::BotaoNovo);
    maos.digita(3, cQ, QStringLiteral("1"));
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(t.legendaMaquinas), QStringList{k109});
    QCOMPARE(tela->cmbUnidade()->BackColor(), CorErroCampo());
    QCOMPARE(MaquinasR1(t).size(), 1);
    // Leaving then: Yes saves, is refused again and keeps the screen open.
    m_programa->mensagens().responde({vbYes});
    QVERIFY(!m_janela->fechaTela());
    QCOMPARE(textos(t.legendaMaquinas), (QStringList{"32 Salvar alterações?", k109}));
    // A unit with machines stored, every count emptied: its save empties it, and it has nothing left to delete.
    EscolheNaLista(tela->cmbUnidade(), t.nomes.at(1));
    QVERIFY(tela->cmbUnidade()->BackColor() != CorErroCampo());
    QCOMPARE(maos.celula(3, cQ), QStringLiteral("1"));
    maos.clicaCelula(maos.linha(3), cQ);
    QTest::keyClick(maos.visao(), Qt::Key_Delete);
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(t.legendaMaquinas), QStringList{"64 Registro Alterado"});
    QCOMPARE(MaquinasR1(t), QStringList{});
    QCOMPARE(Botoes(tela), QStringLiteral("1000"));
}

void TstFrmItensMinaUsina::maquinasTeclasEFoco()
{
    const TipoItens& t = tipoAtual();
    MaquinaUnidade(t, R1, 0, 3, QStringLiteral("P"), 1, 4);
    auto* tela = abreMaquinas();
    MaosItens maos(tela);
    QCOMPARE(tela->cmbUnidade()->parentWidget()->objectName(), QStringLiteral("fraMina"));
    QCOMPARE(tela->findChild<QWidget*>(QStringLiteral("lblMina"))->parentWidget()->objectName(),
             QStringLiteral("fraMina"));
    QCOMPARE(tela->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Terceiros"));
    // Enter moves to the count on the right; the row's last leads to the next row's first.
    const int r = maos.linha(3);
    maos.clicaCelula(r, cQ);
    QTest::keyClick(maos.visao(), Qt::Key_Return);
    QCOMPARE(tela->grade()->colunaAtual(), cQ + 1);
    maos.clicaCelula(r, cQ + 3);
    QTest::keyClick(maos.visao(), Qt::Key_Return);
    QCOMPARE(tela->grade()->linhaAtual(), r + 1);
    QCOMPARE(tela->grade()->colunaAtual(), cQ);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    // Delete goes off as the focus leaves the grid and comes back with it, the unit's machines unchanged.
    tela->cmbUnidade()->cmbBox()->setFocus(Qt::TabFocusReason);
    QVERIFY(!tela->botao(TelaCapitulo::BotaoExcluir)->isEnabled());
    maos.clicaCelula(r, cQ);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    // A unit with nothing stored has nothing to delete, wherever the focus is.
    EscolheNaLista(tela->cmbUnidade(), t.nomes.at(1));
    maos.clicaCelula(r, cQ);
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    // Typing: Delete stays off as the focus comes and goes.
    EscolheNaLista(tela->cmbUnidade(), t.nomes.at(0));
    maos.digita(3, cQ + 1, QStringLiteral("2"));
    tela->cmbUnidade()->cmbBox()->setFocus(Qt::TabFocusReason);
    maos.clicaCelula(r, cQ);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
}

void TstFrmItensMinaUsina::edicaoAbertaDescartada_data()
{
    QTest::addColumn<bool>("maquinas");
    QTest::addColumn<bool>("esc");
    for (const char* tipo : {"mine", "plant"})
        for (const char* tela : {"inputs", "machines"})
            for (const char* tecla : {"undo", "esc"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(tipo, tela, tecla)))
                    << (QLatin1String(tela) == QLatin1String("machines"))
                    << (QLatin1String(tecla) == QLatin1String("esc"));
}

void TstFrmItensMinaUsina::edicaoAbertaDescartada()
{
    QFETCH(bool, maquinas);
    QFETCH(bool, esc);
    const TipoItens& t = tipoAtual();
    // The unit shown on opening, with one quantity stored.
    if (maquinas)
        MaquinaUnidade(t, R1, 0, 3, QStringLiteral("P"), 1, 4);
    else
        InsumoUnidade(t, R1, 1, 3, 1500);
    const QString guardado = maquinas ? QStringLiteral("4") : QStringLiteral("1.500");
    auto* tela = maquinas ? abreMaquinas() : abreInsumos();
    MaosItens maos(tela);
    maos.clicaCelula(maos.linha(3), cQ);
    if (esc) {
        // Opening a cell's editor and leaving it with Esc types nothing.
        QTest::keyClick(maos.visao(), Qt::Key_F2);
        QVERIFY(tela->grade()->emEdicao());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!tela->grade()->emEdicao());
        QVERIFY(!tela->temAlteracoes());
        QCOMPARE(Botoes(tela), QStringLiteral("1010"));
        // Esc takes back what was typed in the cell.
        Teclado::teclas(maos.visao(), QStringLiteral("9"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!tela->grade()->emEdicao());
        QCOMPARE(maos.celula(3), guardado);
        return;
    }
    // Undo with the cell's editor still open (the tool bar takes no focus) shows the stored quantity.
    Teclado::teclas(maos.visao(), QStringLiteral("9"));
    QVERIFY(tela->grade()->emEdicao());
    maos.pressiona(TelaCapitulo::BotaoCancelar);
    QVERIFY(!tela->grade()->emEdicao());
    QCOMPARE(maos.celula(3), guardado);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QVERIFY(!tela->temAlteracoes());
}

QTEST_MAIN(TstFrmItensMinaUsina)
#include "tst_frmitensminausina.moc"
