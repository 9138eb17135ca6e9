// The mineral-research tab driven as a user drives it: the opening from each node of the screen on its tab, the
// tab without stored research, a new research typed and stored with its methods, sampling and drilling rows, a
// stored one changed and cleared, the question before research data are discarded and the inputs the answer
// enables, the drilling grid's keys, a refusal of the check, and leaving the screen with changes on two tabs.
// Messages word for word, with their titles.
#include "AjudaTela.h"
#include "PalcoRecursos.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/RegraCritica.h"
#include "controls/ValorMonetario.h"
#include "mining/recursos/AbaPesquisa.h"
#include "mining/recursos/PesquisaMineral.h"
#include "platform/Mensagens.h"
#include "shell/Despachante.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;
using namespace zev::mineracao;

namespace {

// Title of the messages about storing, deleting and the research check. The general check of
// required inputs and the question on leaving carry kTela instead, so a test that expects the
// wrong title fails even when the text is right.
const QString kPesquisa = QStringLiteral("Pesquisa Mineral (no Ano-Base)");
const QString kTela = QStringLiteral("Recursos Minerais");
// Asked while a new research is being typed. It differs from kPerguntaAlterado only in the blanks
// inside the parentheses, "(no Ano-Base)" against "( no Ano-Base )", and the texts are compared
// whole, so the two must not be merged or tidied.
const QString kPerguntaNovo =
    QStringLiteral("Recursos Minerais: Os dados contidos em Pesquisa Mineral (no Ano-Base) serão excluídos. Deseja "
                   "prosseguir?");
// Asked for a research that is already stored, with the blanks inside the parentheses.
const QString kPerguntaAlterado =
    QStringLiteral("Recursos Minerais: Os dados contidos em Pesquisa Mineral ( no Ano-Base ) serão excluídos. Deseja "
                   "prosseguir?");

// The user's hands on the research tab.
struct MaosPesquisa : Teclado {
    // The same object the base receives, kept under its own type so that the tab's accessors need
    // no cast. It is not owned: these hands are of use only while the screen lives.
    AbaPesquisa* aba;

    explicit MaosPesquisa(AbaPesquisa* a) : Teclado{a}, aba(a) {}

    // The table view inside the grid control. Key and mouse events go to it, since it is the
    // widget the user would hit, while texts and the current cell are read from GradeMatriz
    // itself.
    static QTableView* visao(GradeMatriz* grade) { return qobject_cast<QTableView*>(grade->visao()); }

    // The selection makes the first typed key replace what the field holds: over a stored
    // "1.234,50", typing "5" leaves 5. An empty text would therefore leave the old content in
    // place.
    void digitaNumero(ValorMonetario* campo, const QString& texto) const
    {
        QLineEdit* editor = campo->txtValorMonetario();
        QTest::mouseClick(editor, Qt::LeftButton);
        editor->selectAll();
        teclas(editor, texto);
    }
    // Row and column count from 0; column 1 holds the drilling type, 2 the quantity and 3 the
    // total metres. An item view receives its mouse events on the viewport, and visualRect answers
    // in the viewport's coordinates, so the point needs no conversion.
    void clicaCelula(int linha, int coluna) const
    {
        QTableView* v = visao(aba->GridSondagem());
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(linha, coluna)).center());
    }
    // Types over a cell and ends with Enter, which also moves the current cell: it stays after a
    // quantity, goes to the next row's quantity after the metres, and leaves the grid after the
    // metres of the last row. Callers therefore name the cell again for the next figure instead of
    // relying on where the last one ended.
    void digitaCelula(int linha, int coluna, const QString& texto) const
    {
        clicaCelula(linha, coluna);
        teclas(visao(aba->GridSondagem()), texto);
        QTest::keyClick(visao(aba->GridSondagem()), Qt::Key_Return);
    }
    // Ticks or unticks an entry of a list with the space bar.
    void marca(QListWidget* lista, const QString& texto) const
    {
        // The match is on the whole text. A missing entry aborts the program through qFatal, since
        // a tick that silently did nothing would make later checks misleading.
        const QList<QListWidgetItem*> achados = lista->findItems(texto, Qt::MatchExactly);
        if (achados.isEmpty())
            qFatal("no entry %s", qPrintable(texto));
        lista->setFocus(Qt::MouseFocusReason);
        lista->setCurrentItem(achados.first());
        // The space bar toggles the current item, hence setCurrentItem before it. The result
        // depends on the state found: on a stored and ticked "Magnetometria" this call removes the
        // tick.
        QTest::keyClick(lista, Qt::Key_Space);
    }
    void clica(QAbstractButton* botao) const { QTest::mouseClick(botao, Qt::LeftButton); }
    // The text as the grid shows it, with its thousands dot: a stored quantity of 1234 reads
    // "1.234", and an absent one reads as an empty string.
    QString celula(int linha, int coluna) const { return aba->GridSondagem()->textoCelula(linha, coluna); }
    // Which of New, Save, Delete and Undo are enabled, as "1010".
    QString barra() const
    {
        QString estados;
        // The order of this list fixes the meaning of the digits. The tests meet "1010" with a
        // stored research shown, "0101" with a change pending or after New, and "0100" on a tab
        // that has no stored research.
        for (const int b : {TelaCapitulo::BotaoNovo, TelaCapitulo::BotaoSalvar, TelaCapitulo::BotaoExcluir,
                            TelaCapitulo::BotaoCancelar})
            estados += aba->botao(b)->isEnabled() ? u'1' : u'0';
        return estados;
    }
    // The mines offered by the combo, in the order shown, so a comparison covers both which mines
    // can be chosen and how they are sorted.
    QStringList minas() const
    {
        QStringList textos;
        for (int i = 0; i < aba->UCCmbMinaPesquisaMineral()->ListCount(); ++i)
            textos << aba->UCCmbMinaPesquisaMineral()->list(i);
        return textos;
    }
    // Whether the fourteen research inputs are enabled: all ("sim"), none ("nao"), or a mix.
    QString entradas() const
    {
        // An input added to the tab has to be added here too, or its enabling goes unchecked.
        const QList<QWidget*> campos{aba->TxtAreaPerquisaMineral1(),
                                     aba->TxtAreaPerquisaMineral2(),
                                     aba->txtQunatidade(1),
                                     aba->txtMetragemTotal(1),
                                     aba->txtQunatidade(2),
                                     aba->txtMetragemTotal(2),
                                     aba->txtQunatidade(3),
                                     aba->txtMetragemTotal(3),
                                     aba->Checkbase1(),
                                     aba->Checkbase2(),
                                     aba->UCCmbEscala(),
                                     aba->GridSondagem(),
                                     aba->LstMetodos(),
                                     aba->LstAmostragem()};
        int habilitados = 0;
        // isEnabled also answers false for a widget whose parent is disabled, so this counts what
        // the user can really use, whichever way it was disabled.
        for (const QWidget* c : campos)
            habilitados += c->isEnabled() ? 1 : 0;
        // With all 14 enabled the answer is "sim", with 0 it is "nao", and with 13 it is "misto".
        // No test expects "misto", so a single input left behind fails the comparison.
        return habilitados == campos.size() ? QStringLiteral("sim")
                                            : (habilitados == 0 ? QStringLiteral("nao") : QStringLiteral("misto"));
    }
};

// The research of mine 1: "Sim", geological survey, two methods, one sampling, one drilling type.
void PesquisaGuardada(const QString& resposta = QStringLiteral("S"))
{
    // With any answer other than "S" the remaining members keep their defaults, so just the mine
    // and the answer are given to GravaPesquisa.
    PesquisaMineral p;
    p.idMina = 1;
    p.resposta = resposta;
    if (resposta == QLatin1String("S")) {
        p.areaGeologica = 1234.5;
        p.planimetrica = true;
        p.idEscala = 2;
        p.areaGeofisica = 10.0;
        p.metodos = {1, 3};
        p.amostragens = {2};
        // Drilling type 2 with quantity 1234 and no metres. The invalid QVariant is stored as
        // NULL: Filhas gives "2|1234|NULL" and the metres cell of grid row 1 is empty.
        p.sondagens = {{2, 1234.0, QVariant()}};
    }
    QSqlError erro;
    // In a helper a failed QVERIFY2 returns from the helper alone. The failure is recorded, but
    // the calling test goes on without the stored research, so the first message in the log is the
    // one to read.
    QVERIFY2(GravaPesquisa(R1, p, &erro), qPrintable(erro.text()));
}

// The research columns of the mine's row as one text, parted by "|" and with NULL written out,
// which keeps an absent figure apart from a stored 0. Without such a row value(0) yields an empty
// string, which matches none of the expected texts.
QString Colunas(qint64 mina)
{
    return Linhas(
               QStringLiteral("SELECT PesquisaMineral, LevantamentoGeologicoArea, MapaGeologicoPlanimetrica, "
                              "MapaGeologicoPlanialtimetrica, IdEscalaMapa, PocoQtd, PocoMetragem "
                              "FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?"),
               {R1.declarante, R1.anoBase, mina})
        .value(0);
}

// The research's child rows as one text: methods after "m:", samplings after "a:", drillings after
// "s:" as type, quantity and metres. An empty table leaves its letter alone, as in "m: a:2,6
// s:1|3|250".
QString Filhas(qint64 mina)
{
    const QVariantList chave{R1.declarante, R1.anoBase, mina};
    // One condition serves the three tables, so they must share these key columns. Sorting by the
    // first column, the type's id, makes the result independent of the order in which entries were
    // ticked or stored.
    const QString onde = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ? ORDER BY 1");
    return QStringLiteral("m:") +
           Linhas(QStringLiteral("SELECT IdMetodoGeofisico FROM tb_Mina_Minerador_Metodo_Geofisico") + onde, chave)
               .join(u',') +
           QStringLiteral(" a:") +
           Linhas(QStringLiteral("SELECT IdTipoAmostragem FROM tb_Mina_Minerador_Tipo_Amostragem") + onde, chave)
               .join(u',') +
           QStringLiteral(" s:") +
           Linhas(QStringLiteral("SELECT IdTipoSondagem, Quantidade, Metragem FROM tb_Mina_Minerador_Tipo_Sondagem") +
                      onde,
                  chave)
               .join(u',');
}

} // namespace

// Qt Test calls init and cleanup around each test function, and around each row of a data-driven
// one, so no test sees messages or program state left by another. The slots ending in _data only
// supply rows to the test of the same name.
class TstAbaPesquisa : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void aberturaPorNo_data();
    void aberturaPorNo();
    void abreSemPesquisa();
    void abreComPesquisa();
    void abreComRespostaNao();
    void novaPesquisa();
    void alteracaoEExclusao();
    void respostaNao_data();
    void respostaNao();
    void teclasDaGrade();
    void teclasNosCampos();
    void recusa();
    void novoSemMinasLivres();
    void saidaComDuasAbas();
    void saidaRecusada();
    void destruidaComFocoNaAba();
    void layout();

private:
    QStringList mensagens() const;
    // Lives from init to cleanup and so outlives the windows, which are locals of the test
    // functions and are gone before cleanup runs.
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstAbaPesquisa::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseGeologia();
    // This row keeps the tips of the reserves and geology tabs from showing, so the other tests
    // open the screen without a modal dialog. aberturaPorNo deletes it to get the tips.
    Sql(QStringLiteral("INSERT INTO tb_tela_dicas (ReservaMineral, Geologia) VALUES (1, 1)"));
}

void TstAbaPesquisa::cleanup()
{
    // Runs after a failed test as well. Without the reset, the assignment in init would build the
    // next program while the previous one still existed.
    m_programa.reset();
}

// The messages shown so far as "title: text". The list grows until limpa() is called, so a test
// with several steps empties it in between to compare just the messages of the last step.
QStringList TstAbaPesquisa::mensagens() const
{
    return TitulosETextos(m_programa->mensagens());
}

void TstAbaPesquisa::aberturaPorNo_data()
{
    QTest::addColumn<QString>("no");
    QTest::addColumn<bool>("semGeologia");
    // The tab expected after the opening: 0 is geology, 1 reserves and 2 research.
    QTest::addColumn<int>("aba");
    // The last node the screen marks as selected; empty when it marks none.
    QTest::addColumn<QString>("selecionado");
    QTest::addColumn<QString>("dica");
    // clang-format off
    QTest::newRow("capítulo")          << "C1.2.1.3"   << false << 0 << "C1.2.1.3.1" << "frmInfoGeologia";
    QTest::newRow("geologia")          << "C1.2.1.3.1" << false << 0 << "C1.2.1.3.1" << "frmInfoGeologia";
    // The screen's own tab is the reserves tab: staying there selects no other node.
    QTest::newRow("reservas")          << "C1.2.1.3.2" << false << 1 << "" << "frmInfoReserva";
    // Without any ore the reserves tab cannot be chosen: the same node then opens geology, marks
    // the geology node and offers the geology tip.
    QTest::newRow("reservas sem minério") << "C1.2.1.3.2" << true << 0 << "C1.2.1.3.1" << "frmInfoGeologia";
    // The research tab has no tip, so the expected list is empty even with tips on.
    QTest::newRow("pesquisa")          << "C1.2.1.3.3" << false << 2 << "C1.2.1.3.3" << "";
    // clang-format on
}

void TstAbaPesquisa::aberturaPorNo()
{
    QFETCH(QString, no);
    QFETCH(bool, semGeologia);
    QFETCH(int, aba);
    QFETCH(QString, selecionado);
    QFETCH(QString, dica);
    if (semGeologia)
        Sql(QStringLiteral("DELETE FROM tb_Mina_Minerador_Minerio"));
    // The tips on: the screen opens on the node's tab and offers that tab's tip, and no other first.
    Sql(QStringLiteral("DELETE FROM tb_tela_dicas"));
    // Context object of the handler below; it lives until the end of the test, so the handler
    // covers the whole opening.
    QObject contexto;
    QStringList dicas;
    // A modal tip would hold up the opening until somebody answered it, so it is noted by its
    // object name and closed as soon as it shows. Noting the names in order also reveals a tip of
    // another tab shown first.
    AoMostrarModal(&contexto, [&dicas](QWidget* mostrada) {
        dicas << mostrada->objectName();
        mostrada->close();
    });
    JanelaRecursos janela;
    janela.abreRelatorio(R1);
    RegistroTelas registro;
    registro.registra(QStringLiteral("frmMinRecursosMinerais"), [] { return new frmMinRecursosMinerais; });
    // The opening goes through the dispatcher and not through JanelaRecursos::abre, which picks
    // the tab itself. What is checked here is how a node leads to a tab.
    auto* tela = qobject_cast<frmMinRecursosMinerais*>(AbreTelaDoNo(*janela.area, registro, no, R1.declarante));
    QVERIFY(tela != nullptr);
    QCOMPARE(tela->SSTab1()->tab(), aba);
    QCOMPARE(dicas, dica.isEmpty() ? QStringList() : QStringList{dica});
    // last() must not be called on an empty list, so no selection becomes an empty string, as in
    // the reserves row of the data.
    QCOMPARE(janela.selecionados.isEmpty() ? QString() : janela.selecionados.last(), selecionado);
    // Every opening loads the three tabs: nothing is marked changed.
    QVERIFY(!tela->pesquisa()->blnAlteraCampo);
    QVERIFY(!tela->geologia()->blnAlteraCampo);
    // The drilling types are filled in whichever tab was opened, which shows that the research tab
    // was loaded too.
    QCOMPARE(tela->pesquisa()->MatrizSondagem()->texto(0, 1), QStringLiteral("Rotativa diamantada"));
}

void TstAbaPesquisa::abreSemPesquisa()
{
    JanelaRecursos janela;
    AbaPesquisa* aba = janela.abre(2)->pesquisa();
    MaosPesquisa maos(aba);
    // Mines of titles of regimes other than 5, 7 and 8, in the order of their ids; the first chosen.
    QCOMPARE(maos.minas(), (QStringList{"Mina Um", "Mina Três", "Mina Cinco"}));
    QCOMPARE(aba->UCCmbMinaPesquisaMineral()->ListIndex(), 0);
    QVERIFY(aba->UCCmbMinaPesquisaMineral()->isEnabled());
    QVERIFY(aba->fraPesquisaMineral()->isEnabled());
    QVERIFY(!aba->OptSim()->isChecked() && !aba->OptNao()->isChecked());
    QCOMPARE(maos.entradas(), QStringLiteral("nao"));
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    // The mode is 1 for a new research, 2 for a changed one and 0 for a stored one merely shown.
    // Without stored research the tab starts in mode 1 by itself, with no click on New.
    QCOMPARE(aba->OperacaoForm, 1);
    QCOMPARE(aba->GridSondagem()->quantidadeLinhas(), 6);
    QCOMPARE(aba->LstMetodos()->count(), 12);
    QCOMPARE(aba->LstAmostragem()->count(), 11);

    // Undone, the new research leaves nothing to save: leaving the screen asks nothing.
    maos.clica(aba->OptSim());
    QVERIFY(aba->blnAlteraCampo);
    aba->botao(TelaCapitulo::BotaoCancelar)->trigger();
    QVERIFY(!aba->blnAlteraCampo);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QVERIFY(!aba->OptSim()->isChecked());

    // The answers follow the mine: with none chosen they cannot be given.
    aba->UCCmbMinaPesquisaMineral()->setListIndex(-1);
    QVERIFY(!aba->OptSim()->isEnabled() && !aba->OptNao()->isEnabled());
    aba->botao(TelaCapitulo::BotaoCancelar)->trigger();
    QVERIFY(janela.fechaTela());
    QVERIFY(mensagens().isEmpty());
}

void TstAbaPesquisa::abreComPesquisa()
{
    PesquisaGuardada();
    JanelaRecursos janela;
    AbaPesquisa* aba = janela.abre(2)->pesquisa();
    MaosPesquisa maos(aba);
    QCOMPARE(aba->UCCmbMinaPesquisaMineral()->Text(), QStringLiteral("Mina Um"));
    // The mine identifies the stored research, so it can be chosen only for a new one.
    QVERIFY(!aba->UCCmbMinaPesquisaMineral()->isEnabled());
    QVERIFY(aba->OptSim()->isChecked());
    QCOMPARE(maos.entradas(), QStringLiteral("sim"));
    // Stored numbers come back in Brazilian format with two decimals: 1234.5 becomes "1.234,50".
    QCOMPARE(aba->TxtAreaPerquisaMineral1()->Text(), QStringLiteral("1.234,50"));
    QCOMPARE(aba->TxtAreaPerquisaMineral2()->Text(), QStringLiteral("10,00"));
    QVERIFY(aba->Checkbase1()->isChecked() && !aba->Checkbase2()->isChecked());
    QCOMPARE(aba->UCCmbEscala()->Text(), QStringLiteral("1:1.000"));
    QCOMPARE(maos.celula(1, 2), QStringLiteral("1.234"));
    QCOMPARE(maos.celula(1, 3), QString());
    // In these catalogues an id is one more than its position in the list: the stored methods 1
    // and 3 are items 0 and 2, and sampling 2 below is item 1.
    QCOMPARE(aba->LstMetodos()->item(0)->checkState(), Qt::Checked);
    QCOMPARE(aba->LstMetodos()->item(1)->checkState(), Qt::Unchecked);
    QCOMPARE(aba->LstMetodos()->item(2)->checkState(), Qt::Checked);
    QCOMPARE(aba->LstAmostragem()->item(1)->checkState(), Qt::Checked);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QCOMPARE(aba->OperacaoForm, 0);
    QVERIFY(!aba->blnAlteraCampo);
}

void TstAbaPesquisa::abreComRespostaNao()
{
    PesquisaGuardada(QStringLiteral("N"));
    JanelaRecursos janela;
    AbaPesquisa* aba = janela.abre(2)->pesquisa();
    MaosPesquisa maos(aba);
    // Shown, the stored "Não" asks nothing and leaves the inputs disabled, the drilling figures greyed.
    QVERIFY(aba->OptNao()->isChecked());
    QCOMPARE(maos.entradas(), QStringLiteral("nao"));
    QCOMPARE(aba->GridSondagem()->coluna(2).corFundo, aba->palette().color(QPalette::Midlight));
    QVERIFY(mensagens().isEmpty());
    QVERIFY(!aba->blnAlteraCampo);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
}

void TstAbaPesquisa::novaPesquisa()
{
    JanelaRecursos janela;
    AbaPesquisa* aba = janela.abre(2)->pesquisa();
    MaosPesquisa maos(aba);
    // The mine is chosen before the answer because the answers can be given only with a mine
    // chosen.
    maos.escolhe(QStringLiteral("UCCmbMinaPesquisaMineral"), QStringLiteral("Mina Três"));
    maos.clica(aba->OptSim());
    QCOMPARE(maos.entradas(), QStringLiteral("sim"));
    QVERIFY(aba->blnAlteraCampo);
    maos.digitaNumero(aba->TxtAreaPerquisaMineral1(), QStringLiteral("1234"));
    QCOMPARE(aba->TxtAreaPerquisaMineral1()->Text(), QStringLiteral("1.234"));
    maos.clica(aba->Checkbase2());
    maos.escolhe(QStringLiteral("UCCmbEscala"), QStringLiteral("1:5.000"));
    // A typed zero is a figure, not an empty field: it is stored as 0 and not as NULL.
    maos.digitaNumero(aba->txtQunatidade(1), QStringLiteral("0"));
    maos.digitaNumero(aba->txtMetragemTotal(1), QStringLiteral("15"));
    maos.digitaCelula(0, 2, QStringLiteral("3"));
    maos.digitaCelula(0, 3, QStringLiteral("250"));
    maos.marca(aba->LstAmostragem(), QStringLiteral("Rocha"));
    maos.marca(aba->LstAmostragem(), QStringLiteral("Canal"));
    aba->botao(TelaCapitulo::BotaoSalvar)->trigger();
    QCOMPARE(mensagens(), QStringList{kPesquisa + QStringLiteral(": Registro incluído.")});
    // Read in order: answer S, area 1234, planimetric 0, planialtimetric 1 from the second box,
    // scale id 4, then the wells' quantity 0 and metres 15.
    QCOMPARE(Colunas(3), QStringLiteral("S|1234|0|1|4|0|15"));
    // No method was ticked and the research is accepted all the same. "Rocha" was ticked before
    // "Canal", yet the samplings come sorted by id.
    QCOMPARE(Filhas(3), QStringLiteral("m: a:2,6 s:1|3|250"));
    // The stored mine is shown, its choice closed, and the grid lists it.
    QCOMPARE(aba->GrdPesquisa()->totalRegistros(), 1);
    QCOMPARE(aba->UCCmbMinaPesquisaMineral()->Text(), QStringLiteral("Mina Três"));
    QVERIFY(!aba->UCCmbMinaPesquisaMineral()->isEnabled());
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QVERIFY(!aba->blnAlteraCampo);
    QCOMPARE(maos.celula(0, 3), QStringLiteral("250"));

    // New offers only the mines without research.
    aba->botao(TelaCapitulo::BotaoNovo)->trigger();
    QCOMPARE(maos.minas(), (QStringList{"Mina Um", "Mina Cinco"}));
    // With a stored research to return to, New enables Undo. On the tab opened without any
    // research the same mode shows "0100".
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    QCOMPARE(aba->TxtAreaPerquisaMineral1()->Text(), QString());
}

void TstAbaPesquisa::alteracaoEExclusao()
{
    PesquisaGuardada();
    JanelaRecursos janela;
    AbaPesquisa* aba = janela.abre(2)->pesquisa();
    MaosPesquisa maos(aba);
    // One method left, the drilling quantity replaced, a sampling added.
    maos.marca(aba->LstMetodos(), QStringLiteral("Magnetometria"));
    QCOMPARE(aba->LstMetodos()->item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(aba->OperacaoForm, 2);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));
    maos.digitaCelula(1, 2, QStringLiteral("7"));
    maos.digitaCelula(1, 3, QStringLiteral("70"));
    maos.marca(aba->LstAmostragem(), QStringLiteral("Solo"));
    aba->botao(TelaCapitulo::BotaoSalvar)->trigger();
    QCOMPARE(mensagens(), QStringList{kPesquisa + QStringLiteral(": Registro alterado.")});
    // The child rows now match the tab: method 1 is gone, sampling 1 has joined 2, and drilling
    // type 2 has its new figures in a single row instead of a second one.
    QCOMPARE(Filhas(1), QStringLiteral("m:3 a:1,2 s:2|7|70"));
    // The area was not touched and stays 1234.5, so showing it as "1.234,50" and saving it again
    // loses nothing.
    QCOMPARE(Colunas(1), QStringLiteral("S|1234.5|1|0|2|NULL|NULL"));

    // Deleted after the question: the research is cleared, the mine row stays and the tab waits for a new one.
    m_programa->mensagens().limpa();
    // The answer is queued before the click, because the question is put and answered while the
    // Delete action runs.
    m_programa->mensagens().responde({vbYes});
    aba->botao(TelaCapitulo::BotaoExcluir)->trigger();
    QCOMPARE(mensagens(), (QStringList{kPesquisa + QStringLiteral(": Deseja excluir?"),
                                       kPesquisa + QStringLiteral(": Registro excluído.")}));
    // Cleared, the two map marks go to 0 while the other columns go to NULL.
    QCOMPARE(Colunas(1), QStringLiteral("NULL|NULL|0|0|NULL|NULL|NULL"));
    QCOMPARE(Filhas(1), QStringLiteral("m: a: s:"));
    QCOMPARE(aba->GrdPesquisa()->totalRegistros(), 0);
    QCOMPARE(maos.minas(), (QStringList{"Mina Um", "Mina Três", "Mina Cinco"}));
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QCOMPARE(aba->OperacaoForm, 1);
}

void TstAbaPesquisa::respostaNao_data()
{
    QTest::addColumn<bool>("guardada");
    // Says what is filled in before "Não" is clicked: a method ticked, a drilling quantity or an
    // area. Empty means nothing.
    QTest::addColumn<QString>("digitado");
    // The answer queued for the question. In the rows with an empty pergunta no question is
    // expected and the answer plays no part.
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("pergunta");
    QTest::addColumn<QString>("entradas");
    // clang-format off
    QTest::newRow("novo, nada digitado")     << false << ""        << int(vbYes) << ""                << "nao";
    // Ticked methods alone do not count as data to be discarded: no question is asked, although a
    // typed quantity or area brings one.
    QTest::newRow("novo, só métodos")        << false << "metodo"  << int(vbYes) << ""                << "nao";
    QTest::newRow("novo, quantidade, Sim")   << false << "sondagem" << int(vbYes) << kPerguntaNovo     << "nao";
    QTest::newRow("novo, área, Não")         << false << "area"    << int(vbNo)  << kPerguntaNovo     << "sim";
    QTest::newRow("guardado, Sim")           << true  << ""        << int(vbYes) << kPerguntaAlterado << "nao";
    QTest::newRow("guardado, Não")           << true  << ""        << int(vbNo)  << kPerguntaAlterado << "sim";
    // clang-format on
}

void TstAbaPesquisa::respostaNao()
{
    QFETCH(bool, guardada);
    QFETCH(QString, digitado);
    QFETCH(int, resposta);
    QFETCH(QString, pergunta);
    QFETCH(QString, entradas);
    if (guardada)
        PesquisaGuardada();
    JanelaRecursos janela;
    AbaPesquisa* aba = janela.abre(2)->pesquisa();
    MaosPesquisa maos(aba);
    // A stored research arrives with "Sim" chosen; a new one needs the click before its inputs can
    // be used.
    if (!guardada)
        maos.clica(aba->OptSim());
    if (digitado == QLatin1String("metodo"))
        maos.marca(aba->LstMetodos(), QStringLiteral("Gravimetria"));
    else if (digitado == QLatin1String("sondagem"))
        maos.digitaCelula(2, 2, QStringLiteral("4"));
    else if (digitado == QLatin1String("area"))
        maos.digitaNumero(aba->TxtAreaPerquisaMineral2(), QStringLiteral("12"));
    m_programa->mensagens().responde({resposta});
    maos.clica(aba->OptNao());
    QCOMPARE(mensagens(), pergunta.isEmpty() ? QStringList{} : QStringList{pergunta});
    QCOMPARE(maos.entradas(), entradas);
    // The tab is emptied only when the question was asked and answered Yes. With no question there
    // was nothing it counted as data, and with No everything is kept.
    const bool apagou = !pergunta.isEmpty() && resposta == vbYes;
    // Answering No takes the click back: "Sim" is chosen again and the inputs stay enabled. In the
    // other cases "Não" stands.
    QCOMPARE(aba->OptSim()->isChecked(), resposta == vbNo && !pergunta.isEmpty());
    QCOMPARE(aba->OptNao()->isChecked(), resposta == vbYes || pergunta.isEmpty());
    if (guardada) {
        // Kept or emptied on the tab; the stored research is only replaced by Save.
        QCOMPARE(aba->TxtAreaPerquisaMineral1()->Text(), apagou ? QString() : QStringLiteral("1.234,50"));
        QCOMPARE(aba->LstMetodos()->item(0)->checkState(), apagou ? Qt::Unchecked : Qt::Checked);
        QCOMPARE(maos.celula(1, 2), apagou ? QString() : QStringLiteral("1.234"));
        // Holds for both answers, since nothing has been saved yet: the child rows are still those
        // of PesquisaGuardada.
        QCOMPARE(Filhas(1), QStringLiteral("m:1,3 a:2 s:2|1234|NULL"));
    } else if (digitado == QLatin1String("metodo")) {
        // Without a question nothing is cleared, so the tick remains although the list is now
        // disabled.
        QCOMPARE(aba->LstMetodos()->item(2)->checkState(), Qt::Checked);
    } else if (digitado == QLatin1String("sondagem")) {
        QCOMPARE(maos.celula(2, 2), QString());
    } else if (digitado == QLatin1String("area")) {
        QCOMPARE(aba->TxtAreaPerquisaMineral2()->Text(), QStringLiteral("12"));
    }
    if (apagou && guardada) {
        // Saved, the answer "Não" is stored alone.
        m_programa->mensagens().limpa();
        aba->botao(TelaCapitulo::BotaoSalvar)->trigger();
        QCOMPARE(mensagens(), QStringList{kPesquisa + QStringLiteral(": Registro alterado.")});
        // Only the answer is left: the figures typed earlier are NULL and the map marks 0.
        QCOMPARE(Colunas(1), QStringLiteral("N|NULL|0|0|NULL|NULL|NULL"));
        QCOMPARE(Filhas(1), QStringLiteral("m: a: s:"));
        QCOMPARE(maos.entradas(), QStringLiteral("nao"));
        // Still the one message of the save: showing the stored "Não" again does not repeat the
        // question about discarding data.
        QVERIFY(mensagens().size() == 1);
    }
}

void TstAbaPesquisa::teclasDaGrade()
{
    JanelaRecursos janela;
    AbaPesquisa* aba = janela.abre(2)->pesquisa();
    MaosPesquisa maos(aba);
    maos.clica(aba->OptSim());
    // The click on "Sim" has already marked the tab as changed. Mode and mark are put back so that
    // the checks below can only be met by the keys typed in the grid.
    aba->OperacaoForm = 0;
    aba->blnAlteraCampo = false;
    // A comma is refused, and the digit typed after it as the decimal it would be, yet it counts as an edit; Enter in a
    // quantity stays in its cell.
    maos.clicaCelula(3, 2);
    MaosPesquisa::teclas(MaosPesquisa::visao(aba->GridSondagem()), QStringLiteral("1,5"));
    QTest::keyClick(MaosPesquisa::visao(aba->GridSondagem()), Qt::Key_Return);
    QCOMPARE(aba->GridSondagem()->linhaAtual(), 3);
    QCOMPARE(aba->GridSondagem()->colunaAtual(), 2);
    // Enter did not leave the cell, so the edit is confirmed explicitly before the stored text is
    // read.
    aba->GridSondagem()->confirmaEdicao();
    QCOMPARE(maos.celula(3, 2), QStringLiteral("1"));
    QVERIFY(aba->blnAlteraCampo);
    QCOMPARE(aba->OperacaoForm, 2);
    // Enter in the total metres moves to the next row's quantity, and from the last row to the sampling list.
    maos.digitaCelula(3, 3, QStringLiteral("9"));
    QCOMPARE(aba->GridSondagem()->linhaAtual(), 4);
    QCOMPARE(aba->GridSondagem()->colunaAtual(), 2);
    // Row 5 is the last of the six drilling types, so there is no next quantity to go to.
    maos.digitaCelula(5, 3, QStringLiteral("8"));
    QCOMPARE(QApplication::focusWidget(), aba->LstAmostragem());
    QCOMPARE(maos.celula(5, 3), QStringLiteral("8"));
    // Delete in a numeric field is an edit.
    aba->blnAlteraCampo = false;
    aba->txtQunatidade(2)->txtValorMonetario()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(aba->txtQunatidade(2)->txtValorMonetario(), Qt::Key_Delete);
    QVERIFY(aba->blnAlteraCampo);
}

void TstAbaPesquisa::teclasNosCampos()
{
    PesquisaGuardada();
    JanelaRecursos janela;
    AbaPesquisa* aba = janela.abre(2)->pesquisa();
    // Enter moves on without changing anything.
    QLineEdit* area = aba->TxtAreaPerquisaMineral1()->txtValorMonetario();
    area->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(area, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), aba->Checkbase1());
    QTest::keyClick(aba->Checkbase1(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), aba->Checkbase2());
    QVERIFY(!aba->blnAlteraCampo);
    QCOMPARE(aba->OperacaoForm, 0);
    // A letter is refused, yet counts as an edit.
    QLineEdit* pocos = aba->txtQunatidade(1)->txtValorMonetario();
    pocos->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(pocos, 'x');
    QCOMPARE(aba->txtQunatidade(1)->Text(), QString());
    QVERIFY(aba->blnAlteraCampo);
    QCOMPARE(aba->OperacaoForm, 2);
    // Delete in the scale takes its choice away.
    aba->UCCmbEscala()->cmbBox()->setFocus(Qt::OtherFocusReason);
    // The key goes to the combo box inside the control, which is the widget holding the focus.
    QTest::keyClick(aba->UCCmbEscala()->cmbBox(), Qt::Key_Delete);
    QCOMPARE(aba->UCCmbEscala()->ListIndex(), -1);
    QVERIFY(mensagens().isEmpty());
}

void TstAbaPesquisa::recusa()
{
    JanelaRecursos janela;
    AbaPesquisa* aba = janela.abre(2)->pesquisa();
    MaosPesquisa maos(aba);
    // With "Sim" and an area given, a kind of map and a scale become required. Both are missing
    // here, hence the message in the plural; a single missing figure further down brings the
    // singular one.
    maos.clica(aba->OptSim());
    maos.digitaNumero(aba->TxtAreaPerquisaMineral1(), QStringLiteral("5"));
    aba->botao(TelaCapitulo::BotaoSalvar)->trigger();
    QCOMPARE(mensagens(), QStringList{kTela + QStringLiteral(": Campos obrigatórios não informados")});
    // The focus goes to the second map box although the colour is checked on the first.
    QCOMPARE(QApplication::focusWidget(), aba->Checkbase2());
    QCOMPARE(aba->Checkbase1()->palette().color(QPalette::Window), CorErroCampo());
    QCOMPARE(aba->UCCmbEscala()->BackColor(), CorErroCampo());
    QCOMPARE(aba->GrdPesquisa()->totalRegistros(), 0);
    QCOMPARE(maos.barra(), QStringLiteral("0101"));

    // A drilling row with its metres only: the quantity cell is marked.
    m_programa->mensagens().limpa();
    // Fills in both inputs refused above, so that the drilling row is the only thing left to
    // refuse.
    maos.clica(aba->Checkbase1());
    maos.escolhe(QStringLiteral("UCCmbEscala"), QStringLiteral("1:500"));
    maos.digitaCelula(4, 3, QStringLiteral("30"));
    aba->botao(TelaCapitulo::BotaoSalvar)->trigger();
    QCOMPARE(mensagens(), QStringList{kTela + QStringLiteral(": Campo obrigatório não informado.")});
    QCOMPARE(aba->GridSondagem()->linhaAtual(), 4);
    QCOMPARE(aba->GridSondagem()->colunaAtual(), 2);
    // The style's bold flag is optional, and an unset one compares unequal to true, so this
    // demands that the mark was really set on the cell.
    QCOMPARE(aba->GridSondagem()->estiloCelulaAtual().negrito, std::optional<bool>(true));

    // Shown again, the painted inputs take their normal colours back.
    aba->botao(TelaCapitulo::BotaoCancelar)->trigger();
    QVERIFY(aba->Checkbase1()->palette().color(QPalette::Window) != CorErroCampo());
    QCOMPARE(aba->UCCmbEscala()->BackColor(), CorFundoCampo(aba->UCCmbEscala()));
}

void TstAbaPesquisa::novoSemMinasLivres()
{
    // These are the mines the tab offers when no research is stored; with the three taken, none is
    // left for New.
    for (const qint64 mina : {1, 3, 5}) {
        PesquisaMineral p;
        p.idMina = mina;
        p.resposta = QStringLiteral("N");
        QVERIFY(GravaPesquisa(R1, p));
    }
    JanelaRecursos janela;
    AbaPesquisa* aba = janela.abre(2)->pesquisa();
    MaosPesquisa maos(aba);
    QCOMPARE(aba->GrdPesquisa()->totalRegistros(), 3);
    // Every eligible mine has its research: New offers none, the answer cannot be given, Save is refused.
    aba->botao(TelaCapitulo::BotaoNovo)->trigger();
    QCOMPARE(maos.minas(), QStringList{});
    QVERIFY(!aba->OptSim()->isEnabled());
    // Save can still be pressed without a mine, and it is the check that refuses it, marking the
    // mine combo.
    aba->botao(TelaCapitulo::BotaoSalvar)->trigger();
    QCOMPARE(mensagens(), QStringList{kPesquisa + QStringLiteral(": Campo obrigatório não informado.")});
    QCOMPARE(aba->UCCmbMinaPesquisaMineral()->BackColor(), CorErroCampo());
    QCOMPARE(aba->GrdPesquisa()->totalRegistros(), 3);
}

void TstAbaPesquisa::saidaComDuasAbas()
{
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(2);
    AbaPesquisa* aba = tela->pesquisa();
    MaosPesquisa maos(aba);
    // A new research (mode 1) and a changed geology (mode 2): one question, both saved.
    maos.escolhe(QStringLiteral("UCCmbMinaPesquisaMineral"), QStringLiteral("Mina Cinco"));
    maos.clica(aba->OptNao());
    // Changing tabs with an unsaved research asks nothing: the message list below starts with the
    // question on leaving.
    tela->SSTab1()->setTab(0);
    Maos geologia{tela};
    geologia.aba()->UCCmbLitologia()->setFocus(Qt::OtherFocusReason);
    // The letter is added to the stored text "Xisto", which is why "Xistoa" is expected in the
    // table at the end.
    QTest::keyClicks(geologia.aba()->UCCmbLitologia(), QStringLiteral("a"));
    QCOMPARE(geologia.aba()->OperacaoForm, 2);
    QCOMPARE(aba->OperacaoForm, 1);
    // A single answer is queued for both tabs. The geology is saved before the research, as the
    // order of the messages shows.
    m_programa->mensagens().responde({vbYes});
    QVERIFY(janela.fechaTela());
    QCOMPARE(mensagens(), (QStringList{kTela + QStringLiteral(": Salvar alterações?"),
                                       QStringLiteral("Minério/Geologia: Registro alterado."),
                                       kPesquisa + QStringLiteral(": Registro incluído.")}));
    QCOMPARE(Colunas(5), QStringLiteral("N|NULL|0|0|NULL|NULL|NULL"));
    QCOMPARE(Caracteristicas(R1, 1), QStringLiteral("1|NULL|NULL|Xistoa|2"));
}

void TstAbaPesquisa::saidaRecusada()
{
    JanelaRecursos janela;
    AbaPesquisa* aba = janela.abre(2)->pesquisa();
    MaosPesquisa maos(aba);
    // "Sim" with nothing given: Yes to the question runs the check, which keeps the screen open.
    maos.clica(aba->OptSim());
    m_programa->mensagens().responde({vbYes});
    // fechaTela returns false when the screen refuses to close.
    QVERIFY(!janela.fechaTela());
    QCOMPARE(mensagens(),
             (QStringList{kTela + QStringLiteral(": Salvar alterações?"),
                          kPesquisa + QStringLiteral(": Havendo Pesquisa Mineral no Ano-Base, é necessário informar "
                                                     "estes dados.")}));
    QCOMPARE(aba->GrdPesquisa()->totalRegistros(), 0);
    // The refused save leaves the edit marked as pending, so the next attempt to leave will not
    // drop it unasked.
    QVERIFY(aba->blnAlteraCampo);
}

void TstAbaPesquisa::destruidaComFocoNaAba()
{
    // The tab hears every focus change of the program. A screen destroyed with the mine list open (the main
    // window going away) holds the focus in the list's window, which loses it only while the tab is destroyed.
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(2);
    AbaPesquisa* aba = tela->pesquisa();
    aba->UCCmbMinaPesquisaMineral()->setFocus(Qt::MouseFocusReason);
    aba->UCCmbMinaPesquisaMineral()->cmbBox()->showPopup();
    // Makes sure of the starting point: without the focus under the tab, the destruction below
    // would prove nothing. The walk uses parent() because the open list is a window of its own,
    // and QWidget::isAncestorOf does not look beyond a window.
    bool naAba = false;
    for (const QObject* o = QApplication::focusWidget(); o != nullptr; o = o->parent())
        naAba = naAba || o == aba;
    QVERIFY(naAba);
    // The parent is the MDI subwindow, which takes the screen and its tabs with it. Deleting skips
    // the question a close would ask. From here on tela and aba point to destroyed objects, so
    // just the work area is examined.
    delete tela->parentWidget();
    QVERIFY(janela.area->subWindowList().isEmpty());
}

void TstAbaPesquisa::layout()
{
    PesquisaGuardada();
    JanelaRecursos janela;
    frmMinRecursosMinerais* tela = janela.abre(2);
    // The layout is checked on the subwindow in two states, with a stored research shown and then,
    // after New, with the tab empty.
    VERIFICA_LAYOUT(tela->parentWidget());
    tela->pesquisa()->botao(TelaCapitulo::BotaoNovo)->trigger();
    VERIFICA_LAYOUT(tela->parentWidget());
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the class with Q_OBJECT is declared in a .cpp and not in a header.
QTEST_MAIN(TstAbaPesquisa)
#include "tst_abapesquisa.moc"
