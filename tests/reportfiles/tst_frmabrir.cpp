// Opening a stored report: the chapters its data calls for, the open-report dialog's list and its
// rectifying flag, and a report that cannot be read staying closed.
#include "JanelaFalsa.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "controls/GradeLista.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "reportfiles/frmAbrir.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::teste;

namespace {

// These five nodes leave the tree together. In the table of nosRemovidos_data they go when the
// report has no mine and either no title or mineral water as its sole substance.
const QStringList kLavraEUsina{QStringLiteral("C1.2.1"), QStringLiteral("C1.3.1"), QStringLiteral("C1.5.1"),
                               QStringLiteral("C1.6.1"), QStringLiteral("C1.7.1")};

// Stores nothing but the tb_Minerador row, with the flag written as 1 or 0. A report made this way
// has no complexes, mines or titles, so opening it must leave both module flags false.
void guardaRelatorio(const QString& id, const QString& ano, const QString& nome, bool retificador)
{
    executa(Conexao(),
            QStringLiteral(
                "INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev, Nome, ZevRetificador) VALUES (?, ?, ?, ?)"),
            {id, ano, nome, retificador ? 1 : 0});
}

// Selects the row and then sends a real click to its centre, so that whatever the dialog hangs on
// a click runs as well. The click goes to the viewport, which is the widget that receives mouse
// events in an item view. The dialog must be on view and the row must exist, otherwise visualRect
// gives no useful place to click.
void selecionaLinha(frmAbrir& dialogo, int linha)
{
    QTableView* grade = dialogo.DgSelecao()->visao();
    const QModelIndex indice = grade->model()->index(linha, 0);
    grade->setCurrentIndex(indice);
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(indice).center());
}

// Reads the text shown in column c from top to bottom, so comparing the result checks the sort
// order as well as the content. An empty grid gives an empty list.
QStringList coluna(const frmAbrir& dialogo, int c)
{
    QStringList valores;
    const QAbstractItemModel* modelo = dialogo.DgSelecao()->visao()->model();
    for (int linha = 0; linha < modelo->rowCount(); ++linha)
        valores << modelo->index(linha, c).data().toString();
    return valores;
}

} // namespace

// Lets a PerfilRelatorio travel in a QVariant, which is how the data table hands it to QFETCH. The
// macro has to stand outside any namespace, hence its place after the anonymous one.
Q_DECLARE_METATYPE(zev::PerfilRelatorio)

class TstFrmAbrir : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest does not run a slot ending in _data as a test. It calls it first to fill the table,
    // then runs the slot of the same name once per row.
    void nosRemovidos_data();
    void nosRemovidos();
    void perfilDosDados();
    void listaVazia();
    void listaEAbre_data();
    void listaEAbre();
    void falhaDeLeituraNaoAbre();
    void modulosDepoisDoDialogo();
};

// clang-format off
void TstFrmAbrir::nosRemovidos_data()
{
    QTest::addColumn<PerfilRelatorio>("perfil");
    QTest::addColumn<QStringList>("removidos");
    const QStringList semTitulo{QStringLiteral("C1.1.1.2"), QStringLiteral("C1.1.1.3")};
    //                          titulo arrend  agua   lavra  s.agua outra
    QTest::newRow("nada") << PerfilRelatorio{false, false, false, false, false, false}
                          << semTitulo + kLavraEUsina + QStringList{QStringLiteral("C1.4.1"), QStringLiteral("C1.8.1")};
    // The mine keeps the five nodes of kLavraEUsina and C1.8.1 even without a title. C1.4.1 still
    // goes, because there is neither a complex nor a water substance to call for it.
    QTest::newRow("sem título, com mina") << PerfilRelatorio{false, false, false, true, false, false}
                                          << semTitulo + QStringList{QStringLiteral("C1.4.1")};
    // The reverse of the row above: a complex keeps C1.4.1 and C1.8.1, but does not bring back the
    // five nodes of kLavraEUsina.
    QTest::newRow("sem título, com complexo")
        << PerfilRelatorio{false, false, true, false, false, false} << semTitulo + kLavraEUsina;
    // Here the water substance keeps C1.4.1 although there is no complex, while the five nodes go
    // because water is the sole substance and no mine is stored.
    QTest::newRow("só água mineral, sem mina") << PerfilRelatorio{true, false, false, false, true, false}
                                               << QStringList{QStringLiteral("C1.1.1.3")} + kLavraEUsina;
    // Nothing goes although both module flags are false: the water substance calls for C1.4.1 and
    // the other substance for the five nodes.
    QTest::newRow("água e outra, arrendado") << PerfilRelatorio{true, true, false, false, true, true} << QStringList{};
    // A title whose substances are unknown is not treated as water only. The five nodes therefore
    // stay, unlike in the mineral water row, and C1.4.1 goes.
    QTest::newRow("títulos sem substância") << PerfilRelatorio{true, false, false, false, false, false}
                                            << QStringList{QStringLiteral("C1.1.1.3"), QStringLiteral("C1.4.1")};
    // The complex alone is enough to keep C1.4.1, even when the titles name no water.
    QTest::newRow("sem água, com complexo") << PerfilRelatorio{true, true, true, false, false, true} << QStringList{};
}
// clang-format on

void TstFrmAbrir::nosRemovidos()
{
    QFETCH(PerfilRelatorio, perfil);
    QFETCH(QStringList, removidos);
    QCOMPARE(NosRemovidosAbertura(perfil), removidos);
}

void TstFrmAbrir::perfilDosDados()
{
    ProgramaTeste programa;
    const QString id = QStringLiteral("111.444.777-35");
    // The title is stored as not leased (0) but ceded (1), so tituloArrendadoCedido has to come
    // out true from the second column alone.
    RelatorioTeste({id, QStringLiteral("2008")})
        .completo({QStringLiteral("O1"), QStringLiteral("T1"), QStringLiteral("Z1")},
                  {{QStringLiteral("VELMArrendado"), 0}, {QStringLiteral("VELMCedido"), 1}});
    // Replaces the substances of the title: the table is emptied first, so nothing from an earlier
    // call mixes with the new ids. QVERIFY2 returns from the lambda and not from the test; a
    // refused insert still marks the test as failed.
    auto substancias = [&](std::initializer_list<int> ids) {
        ProgramaTeste::executa(QStringLiteral("DELETE FROM tb_Substancia_VELM_Minerador"));
        for (int idSubstancia : ids) {
            const QString erro = erroAoExecutar(
                Conexao(),
                QStringLiteral("INSERT INTO tb_Substancia_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, "
                               "VELM, AnoVELM, IdSubstancia) VALUES (?, '2008', '123456', '2001', ?)"),
                {id, idSubstancia});
            QVERIFY2(erro.isEmpty(), qPrintable(erro));
        }
    };
    // Takes the substance from the reference table instead of fixing its number here. The
    // condition leaves out names containing MINERAL as well as blank ones, which could not be
    // classed by name.
    const int outra =
        Conta(Conexao(), QStringLiteral("SELECT min(IdSubstancia) FROM tb_Substancia WHERE DescPopularSubstancia "
                                        "NOT LIKE '%MINERAL%' AND DescPopularSubstancia <> ''"));
    PerfilRelatorio p;
    // The pair must read as water and nothing else, so the presence of 99999 may not set
    // outraSubstancia.
    substancias({4, 99999});
    QVERIFY(LePerfilRelatorio(id, QStringLiteral("2008"), p));
    QVERIFY(p.temTitulo && p.tituloArrendadoCedido && p.blnModuloAgua && p.blnModuloLavra);
    QVERIFY(p.substanciaAgua);
    QVERIFY(!p.outraSubstancia);
    // The same p is passed in again while substanciaAgua is still true from the previous read, so
    // this also checks that reading clears old values.
    substancias({outra});
    QVERIFY(LePerfilRelatorio(id, QStringLiteral("2008"), p));
    QVERIFY(!p.substanciaAgua);
    QVERIFY(p.outraSubstancia);
    // An id with no stored rows is not a failure: the read returns true and gives a profile with
    // the title and module flags false, again over a p that held true values.
    QVERIFY(LePerfilRelatorio(QStringLiteral("529.982.247-25"), QStringLiteral("2008"), p));
    QVERIFY(!p.temTitulo && !p.tituloArrendadoCedido && !p.blnModuloAgua && !p.blnModuloLavra);
}

void TstFrmAbrir::listaVazia()
{
    ProgramaTeste programa;
    JanelaFalsa janela;
    frmAbrir dialogo(janela);
    QCOMPARE(dialogo.DgSelecao()->visao()->model()->rowCount(), 0);
    QVERIFY(!dialogo.Command1()->isEnabled());
    // A double click can reach the grid even when it has no rows and the button is disabled. It
    // must then leave the open report empty.
    dialogo.DuploCliqueGrade();
    QVERIFY(g.gstrMineradorCPF_CNPJ.isEmpty());
}

// clang-format off
void TstFrmAbrir::listaEAbre_data()
{
    QTest::addColumn<bool>("guardado");
    QTest::addColumn<bool>("marcado");
    // The first column is the flag stored in the database, the second the state of the box when
    // the report is opened. Where they differ, the box must win.
    QTest::newRow("Sim, mantido") << true << true;
    QTest::newRow("Sim, desmarcado") << true << false;
    QTest::newRow("Não, marcado") << false << true;
}
// clang-format on

void TstFrmAbrir::listaEAbre()
{
    QFETCH(bool, guardado);
    QFETCH(bool, marcado);
    ProgramaTeste programa;
    g.gstrAnoDeclaracao = QStringLiteral("2009");
    // Stored first but expected last, so the list cannot be showing the order of insertion. This
    // row also shows that the opening dialog lists the placeholder id.
    guardaRelatorio(QStringLiteral("xx.xxx.xxx/xxxx-xx"), QStringLiteral("2008"), QStringLiteral("Zeta"), false);
    guardaRelatorio(QStringLiteral("111.444.777-35"), QStringLiteral("2008"), QStringLiteral("Ávila Mineração"),
                    guardado);
    // Carries the opposite flag of the first report, so that moving between the two rows has to
    // change the box.
    guardaRelatorio(QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008"), QStringLiteral("Baixada Areias"),
                    !guardado);
    JanelaFalsa janela;
    frmAbrir dialogo(janela);
    dialogo.show();

    QCOMPARE(dialogo.DgSelecao()->visao()->model()->headerData(2, Qt::Horizontal).toString(),
             QStringLiteral("Ano-Base"));
    // Sorting by character code would put "Ávila" after "Zeta", since Á lies beyond the ASCII
    // letters. The expected order needs a comparison that treats it as an A.
    QCOMPARE(coluna(dialogo, 1), (QStringList{QStringLiteral("Ávila Mineração"), QStringLiteral("Baixada Areias"),
                                              QStringLiteral("Zeta")}));
    QCOMPARE(coluna(dialogo, 3).first(), guardado ? QStringLiteral("Sim") : QStringLiteral("Não"));
    // The box follows the row clicked.
    selecionaLinha(dialogo, 1);
    QCOMPARE(dialogo.ChkZEVRetificador()->isChecked(), !guardado);
    selecionaLinha(dialogo, 0);
    QCOMPARE(dialogo.ChkZEVRetificador()->isChecked(), guardado);

    // The box must be set after the row is selected, because selecting a row overwrites it with
    // the stored flag.
    dialogo.ChkZEVRetificador()->setChecked(marcado);
    QTest::mouseClick(dialogo.Command1(), Qt::LeftButton);

    QVERIFY(!dialogo.isVisible());
    QCOMPARE(g.gstrMineradorCPF_CNPJ, QStringLiteral("111.444.777-35"));
    QCOMPARE(g.gstrAnoBaseZEV, QStringLiteral("2008"));
    QCOMPARE(g.gblnRetificador, marcado);
    // Opening also writes the box back to the database. In the row "Sim, desmarcado" the stored 1
    // becomes 0.
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT ZevRetificador FROM tb_Minerador WHERE MineradorCPF_CNPJ = ?"),
                   {QStringLiteral("111.444.777-35")}),
             marcado ? 1 : 0);
    // The label follows the kind of id: 111.444.777-35 has the form of a CPF, not of a CNPJ such
    // as 11.222.333/0001-81.
    QCOMPARE(janela.status[1], QStringLiteral("CPF:"));
    QCOMPARE(janela.status[3], QStringLiteral("Ávila Mineração"));
    QCOMPARE(janela.selecionado, QStringLiteral("C1.0.1.1"));
    QCOMPARE(janela.noAberto, QStringLiteral("C1.0.1.1"));
    QCOMPARE(janela.telasAbertas, 1);
    QVERIFY(janela.comandosHabilitados);
    QVERIFY(!g.blnModuloLavra && !g.blnModuloAgua);
}

void TstFrmAbrir::falhaDeLeituraNaoAbre()
{
    ProgramaTeste programa;
    guardaRelatorio(QStringLiteral("111.444.777-35"), QStringLiteral("2008"), QStringLiteral("Ávila Mineração"), false);
    JanelaFalsa janela;
    frmAbrir dialogo(janela);
    // A table of another shape hides the mines' table from this connection: reading the report fails.
    ProgramaTeste::executa(QStringLiteral("CREATE TEMP TABLE tb_Mina_Minerador (Outra TEXT)"));
    // The stored flag is 0 and the box now says 1, so a flag written before the failed read would
    // show in the last check.
    dialogo.ChkZEVRetificador()->setChecked(true);
    dialogo.Command1_Click();

    QCOMPARE(programa.mensagens().quantidade(), 1);
    QCOMPARE(programa.mensagens().ultima().title, QStringLiteral("ZEV"));
    // The failure must leave no half-open report: no id in the global state, no nodes in the tree,
    // no screen opened and the flag still 0.
    QVERIFY(g.gstrMineradorCPF_CNPJ.isEmpty());
    QVERIFY(janela.nos.isEmpty());
    QCOMPARE(janela.telasAbertas, 0);
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT ZevRetificador FROM tb_Minerador")), 0);
}

void TstFrmAbrir::modulosDepoisDoDialogo()
{
    // The summary reads whether the open report has complexes and mines long after the dialog is gone.
    ProgramaTeste programa;
    RelatorioTeste({QStringLiteral("111.444.777-35"), QStringLiteral("2008")})
        .completo({QStringLiteral("O1"), QStringLiteral("T1"), QStringLiteral("Z1")});
    JanelaFalsa janela;
    {
        // The inner block destroys the dialog before the flags are read, so they have to live in
        // the global state. No row is picked here, so the button acts on the one the dialog
        // selects by itself.
        frmAbrir dialogo(janela);
        dialogo.Command1_Click();
    }
    QCOMPARE(g.gstrMineradorCPF_CNPJ, QStringLiteral("111.444.777-35"));
    QVERIFY(g.blnModuloAgua);
    QVERIFY(g.blnModuloLavra);
}

// Supplies main for this test program. The .moc file included below is needed because the Q_OBJECT
// class is defined in a .cpp file, and it must come after the class.
QTEST_MAIN(TstFrmAbrir)
#include "tst_frmabrir.moc"
