// The public catalogues installed with the working database: states, municipalities and countries.
// The screens rely on fixed facts about them (27 states, Brazil at 14, "Outros" at 111, municipality
// ids that fit 16 bits and never take the "abroad" value 9999) and on the stored order, because the
// municipality lists are filled from an unordered query.
#include "ConsultasTeste.h"

#include <QCollator>
#include <QLocale>
#include <QTest>

using namespace zev::teste;

class TestCataloguesPublic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void states();
    void stateNames_data();
    void stateNames();
    void municipalities();
    void knownMunicipalities_data();
    void knownMunicipalities();
    void municipalitiesOfLaterYears_data();
    void municipalitiesOfLaterYears();
    void municipalitiesStoredByName();
    void countries();

private:
    QSqlDatabase db() const { return QSqlDatabase::database(connection); }
    QVariant scalar(const QString& sql, const QVariantList& values = {}) const { return escalar(db(), sql, values); }

    const QString connection = QStringLiteral("catalogues_public");
};

void TestCataloguesPublic::initTestCase()
{
    abreBancoConstruido(connection);
}

void TestCataloguesPublic::cleanupTestCase()
{
    fechaBanco(connection);
}

void TestCataloguesPublic::states()
{
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tb_UF")).toInt(), 27);
    // Codes are two capital letters; "NC" marks a destination abroad and must never be offered as a state.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tb_UF WHERE IdUF NOT GLOB '[A-Z][A-Z]'")).toInt(), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tb_UF WHERE IdUF = ?"), {QStringLiteral("NC")}).toInt(), 0);
    // The state lists show the table's own order: alphabetical by code.
    QCOMPARE(scalar(QStringLiteral("SELECT IdUF FROM tb_UF ORDER BY rowid LIMIT 1")).toString(), QStringLiteral("AC"));
    QCOMPARE(scalar(QStringLiteral("SELECT IdUF FROM tb_UF ORDER BY rowid DESC LIMIT 1")).toString(),
             QStringLiteral("TO"));
}

// clang-format off
void TestCataloguesPublic::stateNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("MG") << "MG" << "Minas Gerais";
    QTest::newRow("SP") << "SP" << "São Paulo";
    QTest::newRow("PA") << "PA" << "Pará";
    QTest::newRow("DF") << "DF" << "Distrito Federal";
    QTest::newRow("RN") << "RN" << "Rio Grande do Norte";
}
// clang-format on

void TestCataloguesPublic::stateNames()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(scalar(QStringLiteral("SELECT DescUF FROM tb_UF WHERE IdUF = ?"), {code}).toString(), name);
}

void TestCataloguesPublic::municipalities()
{
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tb_Municipio")).toInt(), 5564);
    // Every municipality belongs to a listed state, or the state-then-municipality lists lose it.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tb_Municipio m LEFT JOIN tb_UF u ON u.IdUF = m.IdUF "
                                   "WHERE u.IdUF IS NULL"))
                 .toInt(),
             0);
    // Ids are read into 16-bit integers and 9999 stands for "abroad".
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tb_Municipio WHERE typeof(IdMunicipio) <> 'integer' "
                                   "OR IdMunicipio < 1 OR IdMunicipio > 32767 OR IdMunicipio = 9999"))
                 .toInt(),
             0);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tb_Municipio WHERE DescMunicipio IS NULL "
                                   "OR trim(DescMunicipio) <> DescMunicipio OR DescMunicipio = ''"))
                 .toInt(),
             0);
    // Inside one state a name is unique: the lists find a municipality by its name and state.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM tb_Municipio "
                                   "GROUP BY IdUF, DescMunicipio HAVING COUNT(*) > 1)"))
                 .toInt(),
             0);
}

// clang-format off
void TestCataloguesPublic::knownMunicipalities_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("inState");
    QTest::newRow("Belo Horizonte") << "Belo Horizonte" << "MG" << 853;
    QTest::newRow("Itabira") << "Itabira" << "MG" << 853;
    QTest::newRow("Parauapebas") << "Parauapebas" << "PA" << 143;
    QTest::newRow("São Paulo") << "São Paulo" << "SP" << 645;
    QTest::newRow("Brasília") << "Brasília" << "DF" << 1;
    QTest::newRow("apostrophe") << "Olho d'Água das Flores" << "AL" << 102;
    QTest::newRow("Piauí without Nazária") << "Teresina" << "PI" << 223;
    QTest::newRow("Santa Catarina in 2008") << "Laguna" << "SC" << 293;
    QTest::newRow("Rio Grande do Sul in 2008") << "Bento Gonçalves" << "RS" << 496;
    QTest::newRow("Mato Grosso do Sul in 2008") << "Corumbá" << "MS" << 78;
}
// clang-format on

void TestCataloguesPublic::knownMunicipalities()
{
    QFETCH(QString, name);
    QFETCH(QString, state);
    QFETCH(int, inState);
    QCOMPARE(scalar(QStringLiteral("SELECT IdUF FROM tb_Municipio WHERE DescMunicipio = ?"), {name}).toString(), state);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tb_Municipio WHERE IdUF = ?"), {state}).toInt(), inState);
}

// clang-format off
void TestCataloguesPublic::municipalitiesOfLaterYears_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("state");
    QTest::newRow("2009 Nazária") << "Nazária" << "PI";
    QTest::newRow("2013 Mojuí dos Campos") << "Mojuí dos Campos" << "PA";
    QTest::newRow("2013 Pescaria Brava") << "Pescaria Brava" << "SC";
    QTest::newRow("2013 Balneário Rincão") << "Balneário Rincão" << "SC";
    QTest::newRow("2013 Paraíso das Águas") << "Paraíso das Águas" << "MS";
    QTest::newRow("2013 Pinto Bandeira") << "Pinto Bandeira" << "RS";
}
// clang-format on

void TestCataloguesPublic::municipalitiesOfLaterYears()
{
    QFETCH(QString, name);
    QFETCH(QString, state);
    QCOMPARE(
        scalar(QStringLiteral("SELECT COUNT(*) FROM tb_Municipio WHERE DescMunicipio = ? AND IdUF = ?"), {name, state})
            .toInt(),
        0);
}

void TestCataloguesPublic::municipalitiesStoredByName()
{
    // The municipality list of a state is filled from "where IdUF = ..." with no ORDER BY, so the
    // stored order itself must be alphabetical within each state.
    QCollator collator{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    QSqlQuery query(db());
    QVERIFY(query.exec(QStringLiteral("SELECT IdUF, DescMunicipio FROM tb_Municipio ORDER BY rowid")));
    QString previousState;
    QString previousName;
    int rows = 0;
    while (query.next()) {
        const QString state = query.value(0).toString();
        const QString name = query.value(1).toString();
        if (state == previousState)
            QVERIFY2(collator.compare(previousName, name) < 0, qPrintable(previousName + " / " + name));
        else
            QVERIFY2(previousState < state, qPrintable(previousState + " / " + state));
        previousState = state;
        previousName = name;
        ++rows;
    }
    QCOMPARE(rows, 5564);
}

void TestCataloguesPublic::countries()
{
    QCOMPARE(scalar(QStringLiteral("SELECT DescPais FROM tb_Pais WHERE IdPais = 14")).toString(),
             QStringLiteral("Brasil"));
    QCOMPARE(scalar(QStringLiteral("SELECT DescPais FROM tb_Pais WHERE IdPais = 111")).toString(),
             QStringLiteral("Outros"));
    // Brazil is also recognised by its name, and the lists drop the row named "Outros" to append
    // their own: each name must occur once only.
    QCOMPARE(
        scalar(QStringLiteral("SELECT COUNT(*) FROM tb_Pais WHERE DescPais = ?"), {QStringLiteral("Brasil")}).toInt(),
        1);
    QCOMPARE(
        scalar(QStringLiteral("SELECT COUNT(*) FROM tb_Pais WHERE DescPais = ?"), {QStringLiteral("Outros")}).toInt(),
        1);
    QCOMPARE(
        scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM tb_Pais GROUP BY DescPais HAVING COUNT(*) > 1)"))
            .toInt(),
        0);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tb_Pais WHERE typeof(IdPais) <> 'integer' "
                                   "OR IdPais < 1 OR IdPais > 32767"))
                 .toInt(),
             0);
    QVERIFY(scalar(QStringLiteral("SELECT COUNT(*) FROM tb_Pais")).toInt() > 200);
    // Names are the Portuguese ones.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tb_Pais WHERE DescPais IN (?, ?, ?)"),
                    {QStringLiteral("Alemanha"), QStringLiteral("África do Sul"), QStringLiteral("Estados Unidos")})
                 .toInt(),
             3);
}

QTEST_GUILESS_MAIN(TestCataloguesPublic)
#include "tst_catalogues_public.moc"
