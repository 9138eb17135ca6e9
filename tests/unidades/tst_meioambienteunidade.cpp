// The environment lists shared by mines and plants: the catalogues as each unit kind's lists offer them ("Outros"
// last whatever the catalogue calls it, measure 10 first, accident kind 8 never offered), and a unit's three lists
// written, read back and deleted through the mine's and the plant's profiles, other units and reports untouched.
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "unidades/meioambiente/MeioAmbienteUnidade.h"

#include <QTest>

using namespace zev;
using namespace zev::unidades;
using namespace zev::teste;

// Each data-driven test runs once per profile, and the profile supplies table names and key
// columns, so the same assertions cover mines and plants. init() builds a new fixture holding
// units 1 and 2 of both kinds in both reports, and the tests refer to them by number. The list
// test stores neighbours, takes a snapshot with Retrato() and compares it again after the delete,
// so a write that strays outside its own unit shows as a difference. The metatype lets a profile
// travel through a QTest column and QFETCH.
Q_DECLARE_METATYPE(zev::unidades::PerfilMeioAmbiente)

namespace {

// Same declarant, different base year: the year alone separates the two reports, so a statement
// that ignored it would reach both.
const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};
const QString kDono = QStringLiteral("33.333.333/0001-33");

// The first member doubles as the flag column of tb_Impacto_Ambiental that catalogos() filters on;
// the list holds the unit's key columns, in the order Unidade() follows.
const PerfilMeioAmbiente kMina{QStringLiteral("Mina"),
                               {QStringLiteral("IdMina")},
                               QStringLiteral("tb_Mina_Impacto_Ambiental"),
                               QStringLiteral("tb_Mina_Medida_Controle_Monitoramento"),
                               QStringLiteral("tb_Mina_Acidente_Ambiental")};
const PerfilMeioAmbiente kUsina{QStringLiteral("Usina"),
                                {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina")},
                                QStringLiteral("tb_Usina_Impacto_Ambiental"),
                                QStringLiteral("tb_Usina_Medida_Controle_Monitoramento"),
                                QStringLiteral("tb_Usina_Acidente_Ambiental")};

// Key values in the order of colunasUnidade: unit 1 is {1} for a mine and {kDono, 1} for a plant.
// The number of key columns tells the profiles apart.
QVariantList Unidade(const PerfilMeioAmbiente& p, qint64 id)
{
    return p.colunasUnidade.size() == 1 ? QVariantList{id} : QVariantList{kDono, id};
}

QList<qint64> Ids(const QList<ItemAmbiental>& itens)
{
    QList<qint64> ids;
    for (const ItemAmbiental& i : itens)
        ids << i.id;
    return ids;
}

// The table name is selected as a literal first column, so ORDER BY 2 to 5 sorts on the table's
// own first four columns. Equal rows of different tables stay distinct, and the order of storage
// does not matter.
QStringList Retrato(const PerfilMeioAmbiente& p)
{
    QStringList r;
    for (const QString& t : {p.tabelaImpactos, p.tabelaMedidas, p.tabelaAcidentes})
        r += Linhas(QStringLiteral("SELECT '%1', * FROM %1 ORDER BY 2, 3, 4, 5").arg(t));
    return r;
}

} // namespace

class TstMeioAmbienteUnidade : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void catalogos_data();
    void catalogos();
    void catalogoSemItensDoTipo();
    void listasGravadasELidas_data();
    void listasGravadasELidas();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstMeioAmbienteUnidade::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    for (const ChaveRelatorio& r : {R1, R2}) {
        const RelatorioTeste relatorio(r);
        relatorio.declarante().linha(QStringLiteral("tb_Proprietario_Usina"),
                                     {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono}});
        for (const qint64 id : {1, 2}) {
            relatorio.mina(id, QStringLiteral("Mina %1").arg(id));
            relatorio.linha(QStringLiteral("tb_Usina"),
                            {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono}, {QStringLiteral("IdUsina"), id}});
        }
    }
}

void TstMeioAmbienteUnidade::cleanup()
{
    // Destroys the fixture here because the assignment in init() would build the next one before
    // releasing the old.
    m_programa.reset();
}

void TstMeioAmbienteUnidade::catalogos_data()
{
    QTest::addColumn<PerfilMeioAmbiente>("perfil");
    QTest::newRow("mina") << kMina;
    QTest::newRow("usina") << kUsina;
}

// Item 13 is renamed to a text that would sort first by description, so finding it last shows that
// its place comes from its number.
void TstMeioAmbienteUnidade::catalogos()
{
    QFETCH(PerfilMeioAmbiente, perfil);
    // The catalogue's own text of 13 is not shown.
    Sql(QStringLiteral("UPDATE tb_Impacto_Ambiental SET descimpactoambiental = 'Aaa outros' WHERE IdImpactoAmbiental = "
                       "13"));
    QList<ItemAmbiental> impactos;
    QVERIFY(ImpactosAmbientais(perfil, impactos));
    QCOMPARE(impactos.constLast(), (ItemAmbiental{13, QStringLiteral("Outros")}));
    // Once only: not in its alphabetical place as well as at the end.
    QCOMPARE(Ids(impactos).count(13), 1);
    // By description: "Afugentamento da fauna" (mines only) before "Alteração da paisagem".
    QCOMPARE(impactos.constFirst().id, perfil.colunaCatalogo == QLatin1String("Mina") ? 15 : 1);
    QCOMPARE(
        Ids(impactos).size(),
        Linhas(QStringLiteral("SELECT 1 FROM tb_Impacto_Ambiental WHERE %1 <> 0").arg(perfil.colunaCatalogo)).size());
    // A plant is offered no mine-only impact (6 "Rebaixamento do lençol freático").
    QCOMPARE(Ids(impactos).contains(6), perfil.colunaCatalogo == QLatin1String("Mina"));

    QList<ItemAmbiental> medidas;
    QVERIFY(MedidasControle(perfil, medidas));
    QCOMPARE(medidas.constFirst().id, kMedidaPrimeira);
    QCOMPARE(Ids(medidas).mid(1, 3), (QList<qint64>{1, 2, 3}));

    // Wrapped as a subquery to compare the numbers alone, whatever other columns the list shows.
    const ConsultaLista acidentes = ConsultaAcidentesAmbientais();
    const QStringList oferecidos =
        Linhas(QStringLiteral("SELECT IdAcidenteAmbiental FROM (%1)").arg(acidentes.sql), acidentes.valores);
    QVERIFY(!oferecidos.contains(QStringLiteral("8")));
    // Exactly one fewer than the catalogue, so 8 is the sole kind left out.
    QCOMPARE(oferecidos.size(), Linhas(QStringLiteral("SELECT 1 FROM tb_Acidente_Ambiental")).size() - 1);
}

void TstMeioAmbienteUnidade::catalogoSemItensDoTipo()
{
    // With no impact flagged for plants, "Outros" must not be added on its own, and an empty list
    // still counts as a successful read.
    Sql(QStringLiteral("UPDATE tb_Impacto_Ambiental SET Usina = 0"));
    QList<ItemAmbiental> impactos;
    QVERIFY(ImpactosAmbientais(kUsina, impactos));
    QVERIFY(impactos.isEmpty());
}

void TstMeioAmbienteUnidade::listasGravadasELidas_data()
{
    QTest::addColumn<PerfilMeioAmbiente>("perfil");
    QTest::newRow("mina") << kMina;
    QTest::newRow("usina") << kUsina;
}

void TstMeioAmbienteUnidade::listasGravadasELidas()
{
    QFETCH(PerfilMeioAmbiente, perfil);
    // Neighbours: the same unit in the other report, the other unit of the report.
    const ListasAmbientais vizinha{{1}, {10}, {{2, {}}}};
    QVERIFY(GravaListasAmbientais(perfil, R2, Unidade(perfil, 1), vizinha));
    QVERIFY(GravaListasAmbientais(perfil, R1, Unidade(perfil, 2), vizinha));
    // Taken after the neighbours but before unit 1 of R1 has any list, so equality at the end
    // proves both that the neighbours survived and that the delete left nothing behind.
    const QStringList antes = Retrato(perfil);

    // The accidents go in without a description; the expected texts are filled in below, once the
    // read has fetched them.
    ListasAmbientais listas{{3, 1}, {10, 4}, {{9, {}}, {8, {}}}};
    QVERIFY(GravaListasAmbientais(perfil, R1, Unidade(perfil, 1), listas));
    ListasAmbientais lidas;
    QVERIFY(LeListasAmbientais(perfil, R1, Unidade(perfil, 1), lidas));
    // The accidents in the order stored, named by the catalogue (8 included).
    listas.acidentes = {{9, QStringLiteral("Assoreamento acidental de curso d'água")},
                        {8, QStringLiteral("Acidente não classificado")}};
    QCOMPARE(lidas, listas);

    // A second save replaces the lists whole.
    const ListasAmbientais outras{{}, {5}, {}};
    // Two impacts and two accidents must vanish although their new lists are empty, and measure 5
    // must replace 10 and 4.
    QVERIFY(GravaListasAmbientais(perfil, R1, Unidade(perfil, 1), outras));
    QVERIFY(LeListasAmbientais(perfil, R1, Unidade(perfil, 1), lidas));
    QCOMPARE(lidas, outras);

    QVERIFY(ExcluiListasAmbientais(perfil, R1, Unidade(perfil, 1)));
    // The variable still holds the previous lists, so the read has to empty it when nothing is
    // stored.
    QVERIFY(LeListasAmbientais(perfil, R1, Unidade(perfil, 1), lidas));
    QCOMPARE(lidas, ListasAmbientais{});
    QCOMPARE(Retrato(perfil), antes);
}

QTEST_MAIN(TstMeioAmbienteUnidade)
#include "tst_meioambienteunidade.moc"
