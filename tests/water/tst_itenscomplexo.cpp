// The inputs and the machines of a complex apart from their screens: the catalogue rows offered, the stored rows
// read (a machine line of both ownerships counted once), replaced and deleted under the report key and the
// complex, the first complex with rows, and the save check.
#include "BaseComplexosAgua.h"
#include "ProgramaTeste.h"
#include "unidades/insumosmaquinas/CriticaItensUnidade.h"
#include "water/insumosmaquinas/ItensComplexo.h"

#include <QTest>

using namespace zev;
using namespace zev::agua;
using namespace zev::teste;
using namespace zev::unidades;

using LinhasMaquina = QList<QVariantList>; // condition, acquisition, quantity
// QTest::addColumn and QFETCH carry their values in a QVariant, so the optional failure of critica
// has to be a known metatype.
Q_DECLARE_METATYPE(std::optional<Falha>)

namespace {

// Inserts straight by SQL rather than through GravaItensUnidade, so a test can store what a save
// does not write, such as the condition PT, X or an acquisition of -1. Condition and acquisition
// are variants for the same reason.
void Maquina(const ChaveRelatorio& r, qint64 complexo, qint64 tipo, const QVariant& condicao, const QVariant& adquirido,
             double quantidade)
{
    Sql(QStringLiteral("INSERT INTO tb_Agua_Mineral_Maquina_Equipamento (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, "
                       "IdTipoMaquinaEquipamento, CondicaoPropriedade, AdquiridoNoAnoBase, Quantidade) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {r.declarante, r.anoBase, complexo, tipo, condicao, adquirido, quantidade});
}

// IdMina is left out of the insert, so the row belongs to a complex and to no mine; InsumosR1
// shows that as nula.
void Insumo(const ChaveRelatorio& r, qint64 complexo, qint64 insumo, const QVariant& quantidade)
{
    Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Insumo (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdInsumo, "
                       "QtdConsumida) VALUES (?, ?, ?, ?, ?)"),
        {r.declarante, r.anoBase, complexo, insumo, quantidade});
}

// The null mine is turned into the word nula so that it shows in the joined text. Sorting by
// complex and then input keeps the expected lists independent of the order of insertion.
QStringList InsumosR1()
{
    return LinhasR1(QStringLiteral("SELECT ifnull(IdMina, 'nula'), IdAguaMineral, IdInsumo, QtdConsumida "
                                   "FROM tb_Mina_Minerador_Insumo WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                   "ORDER BY IdAguaMineral, IdInsumo"));
}

// Sorted by the four columns that tell one line of a machine from another, so the expected text is
// stable. CapacidadeNominal comes last and shows what a save puts there without being given it.
QStringList MaquinasR1()
{
    return LinhasR1(QStringLiteral("SELECT IdAguaMineral, IdTipoMaquinaEquipamento, CondicaoPropriedade, "
                                   "AdquiridoNoAnoBase, Quantidade, CapacidadeNominal "
                                   "FROM tb_Agua_Mineral_Maquina_Equipamento WHERE MineradorCPF_CNPJ = ? "
                                   "AND AnoBaseZev = ? ORDER BY IdAguaMineral, IdTipoMaquinaEquipamento, "
                                   "CondicaoPropriedade, AdquiridoNoAnoBase"));
}

} // namespace

class TstItensComplexo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void catalogos();
    void leituraMaquinas_data();
    void leituraMaquinas();
    void gravacaoInsumos();
    void gravacaoMaquinas();
    void exclusao();
    void primeiraUnidade();
    void critica_data();
    void critica();

private:
    // Made anew by init before each test function and each data row, so no row stored by one case
    // is seen by the next.
    std::unique_ptr<ProgramaTeste> m_programa;
};

// The program comes first, then the stored rows of two reports. The 2007 report's input of 77,
// which gravacaoInsumos looks for, comes from here and not from the test itself.
void TstItensComplexo::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseDoisRelatorios();
}

void TstItensComplexo::cleanup()
{
    m_programa.reset();
}

void TstItensComplexo::catalogos()
{
    QList<ItemDeclarado> insumos;
    QVERIFY(LeCatalogoItens(TabelasInsumosComplexo(), insumos));
    // The count together with the first and last names checks both which rows are taken from the
    // catalogue and the order they are offered in.
    QCOMPARE(insumos.size(), 14);
    // The items offered to complexes, by their names.
    QCOMPARE(insumos.constFirst().descricao, QStringLiteral("Energia elétrica (kWh)"));
    QCOMPARE(insumos.constLast().descricao, QStringLiteral("Tampas (unidade)"));
    QList<ItemDeclarado> maquinas;
    QVERIFY(LeCatalogoItens(TabelasMaquinasComplexo(), maquinas));
    QCOMPARE(maquinas.size(), 12);
    QCOMPARE(maquinas.constFirst(), (ItemDeclarado{29, QStringLiteral("Bomba d'água")}));
    // A mine's drilling rig is never offered.
    QVERIFY(std::none_of(maquinas.cbegin(), maquinas.cend(), [](const ItemDeclarado& i) { return i.id == 1; }));
}

void TstItensComplexo::leituraMaquinas_data()
{
    QTest::addColumn<LinhasMaquina>("linhas");
    // The four places are own acquired in the base year, own not acquired, third parties' acquired
    // and third parties' not acquired. The condition picks the pair and the acquisition flag the
    // place within it: T with 0 lands in the last one.
    QTest::addColumn<QList<double>>("colunas");

    QTest::newRow("own acquired") << LinhasMaquina{{"P", 1, 2.0}} << QList<double>{2, 0, 0, 0};
    // Three stored rows of the same machine type fold into one entry, each in its own place: 3, 4
    // and 5 go to the second, third and fourth.
    QTest::newRow("own, third parties") << LinhasMaquina{{"P", 0, 3.0}, {"T", 1, 4.0}, {"T", 0, 5.0}}
                                        << QList<double>{0, 3, 4, 5};
    // Both ownerships count once, as own machines: saved again, their number stays.
    QTest::newRow("both ownerships") << LinhasMaquina{{"PT", 0, 6.0}} << QList<double>{0, 6, 0, 0};
    QTest::newRow("unknown condition") << LinhasMaquina{{"X", 1, 7.0}} << QList<double>{0, 0, 0, 0};
    // Neither 2 nor -1 is taken as a yes or a no, so the quantities 8 and 9 show nowhere although
    // both rows are counted.
    QTest::newRow("unknown acquisition") << LinhasMaquina{{"P", 2, 8.0}, {"T", -1, 9.0}} << QList<double>{0, 0, 0, 0};
}

void TstItensComplexo::leituraMaquinas()
{
    QFETCH(LinhasMaquina, linhas);
    QFETCH(QList<double>, colunas);
    for (const QVariantList& l : linhas)
        Maquina(R1, 1, 30, l.at(0), l.at(1), l.at(2).toDouble());
    QuantidadesAgrupamento lidas;
    int quantas = 0;
    QVERIFY(LeItensUnidade(R1, TabelasMaquinasComplexo(), {1}, lidas, quantas));
    // Every stored row counts, shown or not.
    QCOMPARE(quantas, linhas.size());
    // A type the reader made no entry for yields the default value here, so the comparison below
    // still has something to read.
    const Quantidades q = lidas.value(30, Quantidades{});
    QCOMPARE((QList<double>{q[0], q[1], q[2], q[3]}), colunas);
}

void TstItensComplexo::gravacaoInsumos()
{
    // The same input 3 is stored for two complexes: the row of complex 1 is to be replaced, that
    // of complex 2 must come through untouched.
    Insumo(R1, 1, 3, 500);
    Insumo(R1, 2, 3, 40);
    bool havia = false;
    // A typed 0 is declared and stored; the complex's input left out loses its row.
    QVERIFY(GravaItensUnidade(R1, TabelasInsumosComplexo(), {1}, {{1, {1200}}, {22, {0}}}, havia));
    // Complex 1 held input 3 before the save, and that is what the flag reports; the rows just
    // written do not count.
    QVERIFY(havia);
    QCOMPARE(InsumosR1(), (QStringList{"nula|1|1|1200", "nula|1|22|0", "nula|2|3|40"}));
    // Complex 3 has no rows yet. The flag still holds true from the first call, so this also
    // checks that it is set back to false.
    QVERIFY(GravaItensUnidade(R1, TabelasInsumosComplexo(), {3}, {{2, {9}}}, havia));
    QVERIFY(!havia);
    // The other report's rows stay.
    QCOMPARE(Linhas(QStringLiteral("SELECT QtdConsumida FROM tb_Mina_Minerador_Insumo WHERE AnoBaseZev = '2007'")),
             QStringList{"77"});
}

void TstItensComplexo::gravacaoMaquinas()
{
    // A line of both ownerships, which the reader shows as 6 own machines not acquired in the base
    // year. The save below is given just that figure.
    Maquina(R1, 1, 30, QStringLiteral("PT"), 0, 6);
    bool havia = false;
    // The PT line has to go although no PT line is written in its place, or the 6 machines would
    // be stored twice. The 6 in the second place becomes P with 0, the 2 in the third becomes T
    // with 1, and the zeros leave no line.
    QVERIFY(GravaItensUnidade(R1, TabelasMaquinasComplexo(), {1}, {{30, {0, 6, 0, 0}}, {3, {0, 0, 2, 0}}}, havia));
    QVERIFY(havia);
    // Only own and third parties' lines above zero, each with its nominal capacity not asked for.
    QCOMPARE(MaquinasR1(), (QStringList{"1|3|T|1|2|Não Consta", "1|30|P|0|6|Não Consta"}));
}

void TstItensComplexo::exclusao()
{
    Insumo(R1, 1, 3, 500);
    Insumo(R1, 2, 3, 40);
    QVERIFY(ExcluiItensUnidade(R1, TabelasInsumosComplexo(), {1}));
    QCOMPARE(InsumosR1(), QStringList{"nula|2|3|40"});
    QSqlError erro;
    // Nothing is left to delete for complex 1, which counts as a failure with its own text and not
    // as an empty success. The error argument is optional, as the first call shows.
    QVERIFY(!ExcluiItensUnidade(R1, TabelasInsumosComplexo(), {1}, &erro));
    QCOMPARE(erro.text(), QStringLiteral("Registro não encontrado."));
}

void TstItensComplexo::primeiraUnidade()
{
    // Having no rows is an answer and not an error: the call returns true and leaves the optional
    // empty.
    std::optional<QVariantList> primeira;
    // The other report's rows are not this report's.
    QVERIFY(PrimeiraUnidadeComItens(R1, TabelasInsumosComplexo(), primeira));
    QCOMPARE(primeira, std::nullopt);
    // A mine's inputs in the shared table are no complex's.
    Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Insumo (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdInsumo, "
                       "QtdConsumida) VALUES (?, ?, 1, 1, 5)"),
        {R1.declarante, R1.anoBase});
    QVERIFY(PrimeiraUnidadeComItens(R1, TabelasInsumosComplexo(), primeira));
    QCOMPARE(primeira, std::nullopt);
    // Stored with complex 3 before complex 2, so the expected 2 can only come from the order of
    // the keys and not from that of insertion.
    Insumo(R1, 3, 3, 1);
    Insumo(R1, 2, 3, 1);
    QVERIFY(PrimeiraUnidadeComItens(R1, TabelasInsumosComplexo(), primeira));
    // The unit comes back as a list of key values, the same form in which the other calls take it.
    QCOMPARE(primeira, std::optional<QVariantList>(QVariantList{2}));
}

void TstItensComplexo::critica_data()
{
    QTest::addColumn<bool>("unidade");
    QTest::addColumn<bool>("linha");
    QTest::addColumn<QString>("semQuantidade");
    QTest::addColumn<std::optional<Falha>>("falha");

    // Serves both as the message handed to the check and as the failure expected from it.
    const QString maquinas = QStringLiteral("É necessário informar os dados de Máquinas e Equipamentos.");
    // A line is present here, so the missing complex is the sole cause of the failure and the
    // combo is what gets marked.
    QTest::newRow("no complex") << false << true << QString()
                                << std::optional<Falha>(Falha::Numero(109).pinta({"cmb"}));
    // With no text of its own for missing lines, the check falls back on message 109 and marks the
    // quantity column of the grid.
    QTest::newRow("no input") << true << false << QString()
                              << std::optional<Falha>(Falha::Numero(109).pintaColuna("grade", 2));
    QTest::newRow("no machine") << true << false << maquinas << std::optional<Falha>(Falha::Texto(maquinas));
    // An empty optional means the entry passes, even though a message for missing lines was
    // supplied.
    QTest::newRow("declared") << true << true << maquinas << std::optional<Falha>();
}

void TstItensComplexo::critica()
{
    QFETCH(bool, unidade);
    QFETCH(bool, linha);
    QFETCH(QString, semQuantidade);
    QFETCH(std::optional<Falha>, falha);
    // The control names and column 2 are the ones built into the expected failures, so the check
    // must pass on what it is given.
    EntradaCriticaItensUnidade e;
    e.comboUnidade = QStringLiteral("cmb");
    e.unidadeEscolhida = unidade;
    e.grade = QStringLiteral("grade");
    e.colunaQuantidade = 2;
    e.temLinha = linha;
    e.semQuantidade = semQuantidade;
    QCOMPARE(CriticaItensUnidade(e), falha);
}

// The moc file is included below because the Q_OBJECT class is declared in this source and not in
// a header.
QTEST_MAIN(TstItensComplexo)
#include "tst_itenscomplexo.moc"
