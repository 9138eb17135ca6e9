// The inputs and the machines of mines and plants apart from their screens: the catalogue rows each kind is offered,
// the rows replaced and deleted under the report key and the unit (a plant's with its owner), the other units',
// complexes' and reports' rows left, and the save check of a save that may empty a unit.
#include "BaseItensMinaUsina.h"
#include "ProgramaTeste.h"
#include "unidades/insumosmaquinas/CriticaItensUnidade.h"

#include <QTest>

using namespace zev;
using namespace zev::teste;
using zev::unidades::CriticaItensUnidade;
using zev::unidades::EntradaCriticaItensUnidade;
using zev::unidades::ExcluiItensUnidade;
using zev::unidades::GravaItensUnidade;
using zev::unidades::ItemDeclarado;
using zev::unidades::LeCatalogoItens;
using zev::unidades::QuantidadesAgrupamento;
using zev::unidades::TabelasItensUnidade;

// The data tables carry these two types, so both must be known to Qt's metatype system. The tables
// travel as pointers, and the rows do not own what they point to.
Q_DECLARE_METATYPE(std::optional<Falha>)
Q_DECLARE_METATYPE(const TabelasItensUnidade*)

class TstItensMinaUsina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void catalogos_data();
    void catalogos();
    void gravacao_data();
    void gravacao();
    void usinaAusente();
    void critica_data();
    void critica();

private:
    // Owned for one data row at a time: init makes it and cleanup destroys it.
    std::unique_ptr<ProgramaTeste> m_programa;
};

// Runs before each data row, so a row starts from a newly filled base and cannot see what the
// previous one saved. The _data slots run earlier than this, so they must not depend on
// m_programa.
void TstItensMinaUsina::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseDoisRelatorios();
}

void TstItensMinaUsina::cleanup()
{
    m_programa.reset();
}

void TstItensMinaUsina::catalogos_data()
{
    QTest::addColumn<const TabelasItensUnidade*>("tabelas");
    QTest::addColumn<int>("quantos");
    QTest::addColumn<QString>("primeiro");
    QTest::addColumn<QString>("ultimo");
    // The id of an item the catalogue must leave out for this kind of unit.
    QTest::addColumn<qint64>("naoOferecido");

    // Inputs by their codes, machine types by their names.
    QTest::newRow("mine inputs") << Mina().tabelasInsumos << 15 << "Óleo diesel (L)"
                                 << "Cimento (t)" << qint64(12);
    QTest::newRow("mine machines") << Mina().tabelasMaquinas << 21 << "Bomba d'água"
                                   << "Trator de esteira" << qint64(14);
    QTest::newRow("plant inputs") << Usina().tabelasInsumos << 19 << "Óleo diesel (L)"
                                  << "Carvão vegetal (t)" << qint64(4);
    QTest::newRow("plant machines") << Usina().tabelasMaquinas << 21 << "Bomba d'água"
                                    << "Secador" << qint64(1);
}

// The order of the checks matters: QCOMPARE leaves the test on a mismatch, so an empty list stops
// at the size before constFirst and constLast are reached.
void TstItensMinaUsina::catalogos()
{
    QFETCH(const TabelasItensUnidade*, tabelas);
    QFETCH(int, quantos);
    QFETCH(QString, primeiro);
    QFETCH(QString, ultimo);
    QFETCH(qint64, naoOferecido);
    QList<ItemDeclarado> itens;
    QVERIFY(LeCatalogoItens(*tabelas, itens));
    QCOMPARE(itens.size(), quantos);
    QCOMPARE(itens.constFirst().descricao, primeiro);
    QCOMPARE(itens.constLast().descricao, ultimo);
    QVERIFY(std::none_of(itens.cbegin(), itens.cend(), [&](const ItemDeclarado& i) { return i.id == naoOferecido; }));
}

// The keys of quantidades are item ids. An input has one quantity, and a zero is stored as a row
// (4 with 0 gives 2|4|0). A machine type has four, and a zero gives no row.
void TstItensMinaUsina::gravacao_data()
{
    QTest::addColumn<bool>("usina");
    QTest::addColumn<bool>("maquinas");
    QTest::addColumn<QuantidadesAgrupamento>("quantidades");
    // The unit's rows after the save, fields joined by bars. In 2|1|1200 the unit is 2, the input
    // 1 and the quantity 1200; a plant's line has the owner in front.
    QTest::addColumn<QStringList>("linhas");

    // The unit's rows before: input 3 (500) or an own machine of type 3; the second unit's stay.
    QTest::newRow("mine inputs") << false << false << QuantidadesAgrupamento{{1, {1200}}, {4, {0}}}
                                 << QStringList{"2|1|1200", "2|4|0", "3|3|40"};
    // The 3 stands in the third place of the list and becomes the row T with 1; the three zeros
    // leave nothing behind.
    QTest::newRow("mine machines") << false << true << QuantidadesAgrupamento{{2, {0, 0, 3, 0}}}
                                   << QStringList{"2|2|T|1|3|Não Consta", "3|3|P|1|40|NULL"};
    // A plant's rows carry the owner of its own row.
    QTest::newRow("plant inputs") << true << false << QuantidadesAgrupamento{{1, {1200}}, {11, {0}}}
                                  << QStringList{kDonoB + "|6|1|1200", kDonoB + "|6|11|0", kDonoA + "|7|3|40"};
    // The first place gives P with 1 and the fourth gives T with 0, so one machine type can yield
    // several rows for the same unit.
    QTest::newRow("plant machines") << true << true << QuantidadesAgrupamento{{2, {1, 0, 0, 2}}}
                                    << QStringList{kDonoB + "|6|2|P|1|1|Não Consta", kDonoB + "|6|2|T|0|2|Não Consta",
                                                   kDonoA + "|7|3|P|1|40|NULL"};
}

// Replaces the first unit's rows, empties that unit, then deletes the second unit's rows, checking
// after each step what is left.
void TstItensMinaUsina::gravacao()
{
    QFETCH(bool, usina);
    QFETCH(bool, maquinas);
    QFETCH(QuantidadesAgrupamento, quantidades);
    QFETCH(QStringList, linhas);
    const TipoItens& t = usina ? Usina() : Mina();
    const TabelasItensUnidade& tabelas = maquinas ? *t.tabelasMaquinas : *t.tabelasInsumos;
    // unidade is a position in t.ids, not an id: 0 is mine 2 or plant 6, and 1 is mine 3 or plant
    // 7.
    const auto guarda = [&](int unidade, double quantidade) {
        if (maquinas)
            MaquinaUnidade(t, R1, unidade, 3, QStringLiteral("P"), 1, quantidade);
        else
            InsumoUnidade(t, R1, unidade, 3, quantidade);
    };
    guarda(0, 500);
    guarda(1, 40);
    // A complex's input in the table the mines share.
    Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Insumo (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdInsumo, "
                       "QtdConsumida) VALUES (?, ?, 2, 1, 9)"),
        {R1.declarante, R1.anoBase});
    // Keeps the rows outside this report, and those of this report whose unit column is NULL, to
    // compare after the save. The ORDER BY makes the two lists comparable whatever order the rows
    // are stored in.
    const QStringList outros = Linhas(QStringLiteral("SELECT * FROM %1 WHERE NOT (MineradorCPF_CNPJ = ? AND "
                                                     "AnoBaseZev = ? AND %2 IS NOT NULL) ORDER BY 1, 2, 3, 4, 5, 6")
                                          .arg(tabelas.tabela, t.coluna),
                                      {R1.declarante, R1.anoBase});
    // An output of GravaItensUnidade. It starts false, so the check after the call shows that the
    // function itself reported the rows the unit had before.
    bool havia = false;
    QVERIFY(GravaItensUnidade(R1, tabelas, {t.ids.at(0)}, quantidades, havia));
    QVERIFY(havia);
    QCOMPARE(maquinas ? MaquinasR1(t) : InsumosR1(t), linhas);
    QCOMPARE(Linhas(QStringLiteral("SELECT * FROM %1 WHERE NOT (MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND %2 IS NOT "
                                   "NULL) ORDER BY 1, 2, 3, 4, 5, 6")
                        .arg(tabelas.tabela, t.coluna),
                    {R1.declarante, R1.anoBase}),
             outros);
    // Nothing declared empties the unit.
    QVERIFY(GravaItensUnidade(R1, tabelas, {t.ids.at(0)}, {}, havia));
    QVERIFY(havia);
    // The one row left is the second unit's, with quantity 40, which the next call then removes.
    QCOMPARE((maquinas ? MaquinasR1(t) : InsumosR1(t)).size(), 1);
    QVERIFY(ExcluiItensUnidade(R1, tabelas, {t.ids.at(1)}));
    QCOMPARE((maquinas ? MaquinasR1(t) : InsumosR1(t)), QStringList{});
}

// The save of a plant's items looks up the owner in the plant's own row. With that row gone it
// must fail and leave the stored items as they were.
void TstItensMinaUsina::usinaAusente()
{
    InsumoUnidade(Usina(), R1, 0, 3, 500);
    Sql(QStringLiteral("PRAGMA foreign_keys = OFF"));
    Sql(QStringLiteral("DELETE FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdUsina = 6"),
        {R1.declarante, R1.anoBase});
    // Enforcement returns before the save, so the code under test runs under the usual
    // constraints.
    Sql(QStringLiteral("PRAGMA foreign_keys = ON"));
    // A plant its table no longer holds has no owner to write: nothing is replaced.
    bool havia = false;
    QSqlError erro;
    QVERIFY(!GravaItensUnidade(R1, usina::TabelasInsumosUsina(), {6}, {{1, {10}}}, havia, &erro));
    QCOMPARE(erro.text(), QStringLiteral("Usina não cadastrada."));
    // The old row with 500 is still there, so nothing was deleted ahead of the owner's lookup, or
    // the deletion was undone.
    QCOMPARE(InsumosR1(Usina()), QStringList{kDonoB + "|6|3|500"});
}

void TstItensMinaUsina::critica_data()
{
    QTest::addColumn<bool>("linha");
    QTest::addColumn<bool>("gravaVazio");
    QTest::addColumn<bool>("armazenado");
    QTest::addColumn<std::optional<Falha>>("falha");

    // The expected failure points at Grid1, column 2, the same grid and column that critica puts
    // in the entry; change them together.
    const std::optional<Falha> nada(Falha::Numero(109).pintaColuna("Grid1", 2));
    QTest::newRow("nothing declared") << false << false << true << nada;
    // A save that may empty the unit writes nothing for a unit with nothing stored.
    QTest::newRow("empties nothing") << false << true << false << nada;
    // An empty save passes only when gravaVazio and armazenado are both true, because then there
    // are rows to remove.
    QTest::newRow("empties the unit") << false << true << true << std::optional<Falha>();
    // With a declared line the other two flags do not matter: nothing is stored here and the save
    // still passes.
    QTest::newRow("declared") << true << true << false << std::optional<Falha>();
}

void TstItensMinaUsina::critica()
{
    QFETCH(bool, linha);
    QFETCH(bool, gravaVazio);
    QFETCH(bool, armazenado);
    QFETCH(std::optional<Falha>, falha);
    EntradaCriticaItensUnidade e;
    e.comboUnidade = QStringLiteral("cmbMina");
    // A unit is chosen in each row, so the outcome rests on the three flags alone.
    e.unidadeEscolhida = true;
    e.grade = QStringLiteral("Grid1");
    e.colunaQuantidade = 2;
    e.temLinha = linha;
    e.gravaVazio = gravaVazio;
    e.armazenado = armazenado;
    QCOMPARE(CriticaItensUnidade(e), falha);
}

QTEST_MAIN(TstItensMinaUsina)
#include "tst_itensminausina.moc"
