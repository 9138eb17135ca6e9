// The grouping tables of the inputs and machinery chapters: numbering, names, members of the three kinds with
// their flags, machine lines by column, the free units of each type, rewriting and deleting.
#include "BaseAgrupamentoUnidades.h"
#include "ProgramaTeste.h"
#include "core/BancoDados.h"
#include "unidades/insumosmaquinas/AgrupamentoInsumosMaquinas.h"
#include "unidades/membros/MembrosUnidade.h"

#include <QTest>

using namespace zev;
using namespace zev::teste;
using namespace zev::unidades;

namespace {

const Membro kMina{TipoMembro::Mina, 1, QStringLiteral("M1"), {}};
const Membro kUsinaCPF{TipoMembro::Usina, 1, QStringLiteral("U1"), kCPF};
const Membro kComplexo{TipoMembro::Agua, 1, QStringLiteral("FONTE"), {}};

const TabelasAgrupamento& insumos()
{
    return TabelasAgrupamentoDe(TipoAgrupamento::Insumos);
}
const TabelasAgrupamento& maquinas()
{
    return TabelasAgrupamentoDe(TipoAgrupamento::Maquinas);
}

qint64 inclui(const ChaveRelatorio& r, const TabelasAgrupamento& t, const DadosAgrupamento& d)
{
    qint64 id = 0;
    QSqlError erro;
    if (!IncluiAgrupamento(r, t, d, id, &erro))
        qWarning() << erro.text();
    return id;
}

QStringList nomes(const QList<Membro>& membros)
{
    QStringList n;
    for (const Membro& m : membros)
        n << QStringLiteral("%1:%2").arg(static_cast<int>(m.tipo)).arg(m.id);
    return n;
}

} // namespace

class TstAgrupamentoInsumosMaquinas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { m_programa.reset(); }
    void numeracao_data();
    void numeracao();
    void membrosDasTresEspecies();
    void linhasDeMaquinas();
    void leituraDeMaquinas();
    void livresPorTipo();
    void alteraEExclui();
    void descricao_data();
    void descricao();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstAgrupamentoInsumosMaquinas::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    for (const ChaveRelatorio& r : {R1, R2}) {
        RelatorioTeste(r).declarante();
        RelatorioTeste(r).mina(1, QStringLiteral("M1"));
        RelatorioTeste(r).mina(2, QStringLiteral("M2"));
        Usina(r, kCPF, 1, QStringLiteral("U1"));
        Usina(r, kCNPJ, 2, QStringLiteral("U2"));
        Complexo(r, 1, QStringLiteral("FONTE"));
    }
}

// The number is one above the highest of the report and type; a gap stays, the highest deleted comes back.
void TstAgrupamentoInsumosMaquinas::numeracao_data()
{
    QTest::addColumn<QList<int>>("existentes"); // inputs groupings of R1 before
    QTest::addColumn<int>("esperado");
    QTest::newRow("primeiro") << QList<int>{} << 1;
    QTest::newRow("seguinte") << QList<int>{1, 2} << 3;
    QTest::newRow("lacuna fica") << QList<int>{1, 3} << 4;
    QTest::newRow("acima de 32767") << QList<int>{32767} << 32768;
}

void TstAgrupamentoInsumosMaquinas::numeracao()
{
    QFETCH(QList<int>, existentes);
    QFETCH(int, esperado);
    for (const int id : existentes)
        RelatorioTeste(R1).linha(QStringLiteral("tb_Agrupamento"),
                                 {{QStringLiteral("TipoAgrupamento"), "I"}, {QStringLiteral("IdAgrupamento"), id}});
    // Machinery groupings and another report's inputs groupings do not count.
    for (const int id : {7, 8})
        RelatorioTeste(R1).linha(QStringLiteral("tb_Agrupamento"),
                                 {{QStringLiteral("TipoAgrupamento"), "M"}, {QStringLiteral("IdAgrupamento"), id}});
    RelatorioTeste(R2).linha(QStringLiteral("tb_Agrupamento"),
                             {{QStringLiteral("TipoAgrupamento"), "I"}, {QStringLiteral("IdAgrupamento"), 40000}});
    QCOMPARE(inclui(R1, insumos(), {QStringLiteral("M1"), {kMina}, {{1, {5, 0, 0, 0}}}}), esperado);
}

// Mines, plants and complexes are stored with their own flags, in the order given, and listed back by kind.
void TstAgrupamentoInsumosMaquinas::membrosDasTresEspecies()
{
    const Membro usinaCNPJ{TipoMembro::Usina, 2, QStringLiteral("U2"), kCNPJ};
    const qint64 id =
        inclui(R1, insumos(), {QStringLiteral("x"), {kComplexo, usinaCNPJ, kMina, kUsinaCPF}, {{1, {5, 0, 0, 0}}}});
    QCOMPARE(MembrosGravados(R1, QStringLiteral("I"), id),
             (QStringList{QStringLiteral("1|0|0|NULL|1"), QStringLiteral("2|0|1|22.222.222/0001-22|0"),
                          QStringLiteral("1|1|0|NULL|0"), QStringLiteral("1|0|1|123.456.789-09|0")}));
    QList<Membro> membros;
    QVERIFY(LeMembros(R1, MembrosAgrupamento(), QStringLiteral("I"), id, membros));
    QCOMPARE(membros, (QList<Membro>{kMina, usinaCNPJ, kUsinaCPF, kComplexo}));
    // A member whose unit is gone is not listed; the machinery type of the same number is another grouping.
    Sql(QStringLiteral("DELETE FROM tb_Usina WHERE IdUsina = 2 AND AnoBaseZev = '2008'"));
    QVERIFY(LeMembros(R1, MembrosAgrupamento(), QStringLiteral("I"), id, membros));
    QCOMPARE(nomes(membros), (QStringList{"1:1", "2:1", "3:1"}));
    QVERIFY(LeMembros(R1, MembrosAgrupamento(), QStringLiteral("M"), id, membros));
    QVERIFY(membros.isEmpty());
}

// Each of the four quantity columns is one line with its pair; an empty column gives none.
void TstAgrupamentoInsumosMaquinas::linhasDeMaquinas()
{
    const qint64 id = inclui(R1, maquinas(), {QStringLiteral("M1"), {kMina}, {{3, {1, 2, 3, 4}}, {5, {0, 0, 0, 7}}}});
    QCOMPARE(LinhasGravadas(R1, QStringLiteral("M"), id),
             (QStringList{"3|P|0|2", "3|P|1|1", "3|T|0|4", "3|T|1|3", "5|T|0|7"}));
    const qint64 entradas = inclui(R1, insumos(), {QStringLiteral("M1"), {kMina}, {{3, {9, 0, 0, 0}}, {4, {}}}});
    QCOMPARE(LinhasGravadas(R1, QStringLiteral("I"), entradas), QStringList{"3|9"});
}

// A line of both ownerships counts on both sides; a later line on the same cell replaces the earlier one.
void TstAgrupamentoInsumosMaquinas::leituraDeMaquinas()
{
    RelatorioTeste(R1).linha(QStringLiteral("tb_Agrupamento"),
                             {{QStringLiteral("TipoAgrupamento"), "M"}, {QStringLiteral("IdAgrupamento"), 1}});
    const auto linha = [](int item, const char* condicao, int adquirido, double q) {
        RelatorioTeste(R1).linha(QStringLiteral("tb_Agrupamento_Maquinas_Equipamentos"),
                                 {{QStringLiteral("TipoAgrupamento"), "M"},
                                  {QStringLiteral("IdAgrupamento"), 1},
                                  {QStringLiteral("IdTipoMaquinaEquipamento"), item},
                                  {QStringLiteral("CondicaoPropriedade"), QLatin1String(condicao)},
                                  {QStringLiteral("AdquiridoNoAnoBase"), adquirido},
                                  {QStringLiteral("Quantidade"), q}});
    };
    linha(1, "PT", 1, 6);
    linha(2, "PT", 0, 8);
    linha(2, "T", 1, 3);
    QuantidadesAgrupamento q;
    QVERIFY(LeQuantidades(R1, maquinas(), 1, q));
    QCOMPARE(q.value(1), (Quantidades{6, 0, 6, 0}));
    QCOMPARE(q.value(2), (Quantidades{0, 8, 3, 8}));
}

// A unit in a grouping of one type is still free for the other type; in no case does a report see another's.
void TstAgrupamentoInsumosMaquinas::livresPorTipo()
{
    inclui(R1, insumos(),
           {QStringLiteral("M1/U2/FONTE"),
            {kMina, {TipoMembro::Usina, 2, QStringLiteral("U2"), kCNPJ}, kComplexo},
            {{1, {5, 0, 0, 0}}}});
    CandidatosMembros livres;
    QVERIFY(LeCandidatos(R1, MembrosAgrupamento(), QStringLiteral("I"), livres));
    QCOMPARE(nomes(livres.minas), QStringList{"1:2"});
    QCOMPARE(livres.usinas, (QList<Membro>{kUsinaCPF}));
    QVERIFY(livres.complexos.isEmpty());
    QVERIFY(LeCandidatos(R1, MembrosAgrupamento(), QStringLiteral("M"), livres));
    QCOMPARE(nomes(livres.minas + livres.usinas + livres.complexos), (QStringList{"1:1", "1:2", "2:1", "2:2", "3:1"}));
    QVERIFY(LeCandidatos(R2, MembrosAgrupamento(), QStringLiteral("I"), livres));
    QCOMPARE(livres.minas.size() + livres.usinas.size() + livres.complexos.size(), 5);

    UnidadesRelatorio unidades;
    QVERIFY(LeUnidadesRelatorio(R1, unidades));
    QCOMPARE(unidades.minas, 2);
    QCOMPARE(unidades.usinas, 2);
    QCOMPARE(unidades.complexos, 1);
    QCOMPARE(unidades.primeiraUsina, kUsinaCPF);
}

// A change rewrites name, members and lines whole under the same number; a delete takes the grouping of its own
// type only; a grouping no longer stored is refused, not reported as written.
void TstAgrupamentoInsumosMaquinas::alteraEExclui()
{
    const qint64 id = inclui(R1, insumos(), {QStringLiteral("M1/U1"), {kMina, kUsinaCPF}, {{1, {5, 0, 0, 0}}}});
    const qint64 outro = inclui(R1, maquinas(), {QStringLiteral("M1"), {kMina}, {{1, {1, 0, 0, 0}}}});
    QCOMPARE(outro, id);
    QVERIFY(AlteraAgrupamento(R1, insumos(), id, {QStringLiteral("U1"), {kUsinaCPF}, {{2, {3, 0, 0, 0}}}}));
    QCOMPARE(Agrupamentos(R1, QStringLiteral("I")), QStringList{"1|U1"});
    QCOMPARE(MembrosGravados(R1, QStringLiteral("I"), id), QStringList{"1|0|1|123.456.789-09|0"});
    QCOMPARE(LinhasGravadas(R1, QStringLiteral("I"), id), QStringList{"2|3"});

    // A write that fails half-way leaves the grouping as it was: a unit given twice breaks the members' key.
    QSqlError falha;
    QVERIFY(
        !AlteraAgrupamento(R1, insumos(), id, {QStringLiteral("M1/M1"), {kMina, kMina}, {{4, {1, 0, 0, 0}}}}, &falha));
    QVERIFY(falha.isValid());
    QCOMPARE(Agrupamentos(R1, QStringLiteral("I")), QStringList{"1|U1"});
    QCOMPARE(MembrosGravados(R1, QStringLiteral("I"), id), QStringList{"1|0|1|123.456.789-09|0"});
    QCOMPARE(LinhasGravadas(R1, QStringLiteral("I"), id), QStringList{"2|3"});

    QVERIFY(ExcluiAgrupamento(R1, insumos(), id));
    QVERIFY(Agrupamentos(R1, QStringLiteral("I")).isEmpty());
    QVERIFY(MembrosGravados(R1, QStringLiteral("I"), id).isEmpty());
    QVERIFY(LinhasGravadas(R1, QStringLiteral("I"), id).isEmpty());
    QCOMPARE(Agrupamentos(R1, QStringLiteral("M")), QStringList{"1|M1"});
    QCOMPARE(LinhasGravadas(R1, QStringLiteral("M"), outro), QStringList{"1|P|1|1"});

    QSqlError erro;
    QVERIFY(!AlteraAgrupamento(R1, insumos(), id, {QStringLiteral("U1"), {kUsinaCPF}, {{2, {3, 0, 0, 0}}}}, &erro));
    QVERIFY(erro.isValid());
    QVERIFY(MembrosGravados(R1, QStringLiteral("I"), id).isEmpty());
    QVERIFY(!ExcluiAgrupamento(R1, insumos(), id, &erro));
}

void TstAgrupamentoInsumosMaquinas::descricao_data()
{
    QTest::addColumn<QList<Membro>>("membros");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("mina antes da usina") << QList<Membro>{kMina, kUsinaCPF} << "M1/U1";
    QTest::newRow("usina antes da mina") << QList<Membro>{kUsinaCPF, kMina} << "U1/M1";
    QTest::newRow("brancos fora") << QList<Membro>{{TipoMembro::Mina, 1, QStringLiteral("  M1  "), {}}} << "M1";
    QTest::newRow("nome longo cortado em 100")
        << QList<Membro>{{TipoMembro::Mina, 1, QString(120, u'A'), {}}, kComplexo}
        << QString(100, u'A') + QStringLiteral("/FONTE");
    // A unit without a name is named by its kind and number, in the lists and in the description.
    QTest::newRow("sem nome") << QList<Membro>{{TipoMembro::Agua, 4, QString(), {}}, kMina} << "Complexo nº 4/M1";
}

void TstAgrupamentoInsumosMaquinas::descricao()
{
    QFETCH(QList<Membro>, membros);
    QFETCH(QString, esperado);
    QCOMPARE(DescricaoMembros(membros), esperado);
}

QTEST_MAIN(TstAgrupamentoInsumosMaquinas)
#include "tst_agrupamentoinsumosmaquinas.moc"
