// The royalty groups of raw production in the database: which mines, processes and municipalities a new
// group may take, the ore lines offered for grouping, the monthly movement values summed exactly, and
// saving (numbering, members, amount rows written or removed by their totals, months of competence, credit)
// and deleting a group without touching the other report or the other groups.
#include "BaseCFEMProducaoBruta.h"
#include "ProgramaTeste.h"
#include "core/ComandosDados.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

namespace {

using Membros = QList<MembroCFEM>;
// A member is an ore paired with one substance. These three leave out kMinerioBasalto, the one ore
// with two substances, which the tests treat apart.
const MembroCFEM kOuro{kMinerioT, kSubstanciaPercentual};
const MembroCFEM kCascalho{kMinerioSemUnidade, kSubstanciaPercentual};
const MembroCFEM kGranito{kMinerioGranito, kSubstanciaGrama};

// Runs the query and returns one column, counted from 0, in row order. Comparing the result with a
// list therefore checks the order of the query as well as its content.
QStringList Textos(const ConsultaLista& consulta, int coluna)
{
    QStringList textos;
    for (const QStringList& linha : linhasEmTexto(Conexao(), consulta.sql, consulta.valores))
        textos << linha.at(coluna);
    return textos;
}

// Counts a group's rows by declarant, base year and group number. Mine, process and municipality
// are not in the condition, so groups with the same number in different places of one report would
// be counted together.
int Linhas(const QString& tabela, const ChaveRelatorio& r, qint64 grupo)
{
    return contaLinhas(Conexao(), tabela,
                       QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdGrupoMinerio = ?"),
                       QVariantList{r.declarante, r.anoBase, grupo});
}

// Reads one column of a group's row, also columns that are not months, such as the description.
// Table and column names cannot be bound as parameters, so they go into the SQL text and must come
// from constants in the code; the key values are bound.
QVariant Mes(const QString& tabela, const QString& coluna, const ChaveRelatorio& r, qint64 grupo)
{
    return escalar(Conexao(),
                   QStringLiteral("SELECT %1 FROM %2 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND "
                                  "IdGrupoMinerio = ?")
                       .arg(coluna, tabela),
                   {r.declarante, r.anoBase, grupo});
}

const QString kApurada = QStringLiteral("tb_CFEM_Producao_Bruta_Apurada");
const QString kICMS = QStringLiteral("tb_CFEM_Producao_Bruta_ICMS_Recolhido");
const QString kDeducao = QStringLiteral("tb_CFEM_Producao_Bruta_Deducao");
const QString kRecolhida = QStringLiteral("tb_CFEM_Producao_Bruta_Recolhida");
const QString kCompetencia = QStringLiteral("tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia");

} // namespace

// Lets a member travel in a QVariant, as the test columns of type Membros need. The macro
// specialises a Qt template and has to stand outside any namespace.
Q_DECLARE_METATYPE(zev::mineracao::MembroCFEM)

class TstCFEMProducaoBruta : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls init and cleanup around each data row, not just around each test function, so
    // groups stored for one row must not be expected in the next.
    void init();
    void cleanup();
    void listasDeUmGrupoNovo_data();
    void listasDeUmGrupoNovo();
    void mineriosOferecidos_data();
    void mineriosOferecidos();
    void somaDoMovimento_data();
    void somaDoMovimento();
    void numeracao_data();
    void numeracao();
    void gravacaoDosMeses_data();
    void gravacaoDosMeses();
    void alteracaoGuardaMembrosEDescricao();
    void exclusao();
    void ordemDaLista();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstCFEMProducaoBruta::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseCFEMProducaoBruta();
}

void TstCFEMProducaoBruta::cleanup()
{
    // Releasing here means the old object is gone before init builds the next one; assigning over
    // a live pointer would construct the new object first.
    m_programa.reset();
}

void TstCFEMProducaoBruta::listasDeUmGrupoNovo_data()
{
    QTest::addColumn<Membros>("agrupados");
    QTest::addColumn<QStringList>("minas");
    QTest::addColumn<QStringList>("processos");
    QTest::addColumn<QStringList>("municipios");
    QTest::newRow("every ore free; regime 7 left out")
        << Membros{} << QStringList{QStringLiteral("Mina d'Oeste")} << QStringList{QStringLiteral("000.001/1999")}
        << QStringList{QStringLiteral("1")};
    // Three of the four ores are taken, but Basalto is free, so the mine, its process and its
    // municipality are still offered.
    QTest::newRow("an ore still free") << Membros{kOuro, kCascalho, kGranito}
                                       << QStringList{QStringLiteral("Mina d'Oeste")}
                                       << QStringList{QStringLiteral("000.001/1999")}
                                       << QStringList{QStringLiteral("1")};
    // Basalto has two substances and is grouped under just one of them. That is enough to count
    // the whole ore as grouped, and with no ore left the place disappears from all three lists.
    QTest::newRow("every ore grouped") << Membros{kOuro, kCascalho, kGranito, {kMinerioBasalto, kSubstanciaGrama}}
                                       << QStringList{} << QStringList{} << QStringList{};
}

void TstCFEMProducaoBruta::listasDeUmGrupoNovo()
{
    QFETCH(Membros, agrupados);
    QFETCH(QStringList, minas);
    QFETCH(QStringList, processos);
    QFETCH(QStringList, municipios);
    if (!agrupados.isEmpty())
        GrupoGravado(R1, agrupados);
    // The three queries narrow step by step: mines of the report, processes of mine 1, then
    // municipalities of that mine and process. The last argument of Textos picks the column that
    // is compared, which differs from query to query.
    QCOMPARE(Textos(ConsultaMinasCFEMLivres(R1), 1), minas);
    QCOMPARE(Textos(ConsultaProcessosCFEMLivres(R1, 1), 2), processos);
    QCOMPARE(Textos(ConsultaMunicipiosCFEMLivres(R1, 1, kTitulo1, kAno), 0), municipios);
    // The other report is untouched by the groups of this one.
    QCOMPARE(Textos(ConsultaMinasCFEMLivres(R2), 1), QStringList{QStringLiteral("Mina d'Oeste")});
}

void TstCFEMProducaoBruta::mineriosOferecidos_data()
{
    QTest::addColumn<Membros>("agrupados");
    QTest::addColumn<QStringList>("linhas"); // ore/substance
    // Four ores give five lines, because Basalto has a line for each of its two substances. Lines
    // with the same ore name follow the substance name.
    QTest::newRow("all four ores by name, the multi-substance one twice")
        << Membros{}
        << QStringList{QStringLiteral("Basalto/Ferro"), QStringLiteral("Basalto/Ouro"),
                       QStringLiteral("Cascalho/Ferro"), QStringLiteral("Granito/Ouro"),
                       QStringLiteral("Minério d'Ouro/Ferro")};
    QTest::newRow("grouped ores are gone")
        << Membros{kOuro, kGranito}
        << QStringList{QStringLiteral("Basalto/Ferro"), QStringLiteral("Basalto/Ouro"),
                       QStringLiteral("Cascalho/Ferro")};
}

void TstCFEMProducaoBruta::mineriosOferecidos()
{
    QFETCH(Membros, agrupados);
    QFETCH(QStringList, linhas);
    if (!agrupados.isEmpty())
        GrupoGravado(R1, agrupados);
    QList<LinhaMinerioCFEM> lidas;
    QVERIFY(LeMineriosCFEMLivres(R1, LocalCFEM(), lidas));
    QStringList textos;
    for (const LinhaMinerioCFEM& l : lidas) {
        textos << l.descMinerio + u'/' + l.descSubstancia;
        // Both Basalto lines carry the ore's full list of two substances, not just the one shown
        // on the line; the other ores have a single one.
        QCOMPARE(l.substancias.size(), l.idMinerio == kMinerioBasalto ? 2 : 1);
    }
    QCOMPARE(textos, linhas);
}

void TstCFEMProducaoBruta::somaDoMovimento_data()
{
    // Expected sums are text with a decimal comma and dots for thousands, so the test also fixes
    // the formatting, which a comparison of numbers would miss.
    QTest::addColumn<QList<qint64>>("minerios");
    QTest::addColumn<QString>("vendasMar");
    QTest::addColumn<QString>("consumoMar");
    QTest::addColumn<QString>("transferenciasJul");
    QTest::newRow("one ore") << QList<qint64>{kMinerioT} << QStringLiteral("1.000,00") << QStringLiteral("0,00")
                             << QStringLiteral("0,00");
    QTest::newRow("three ores") << QList<qint64>{kMinerioT, kMinerioSemUnidade, kMinerioGranito}
                                << QStringLiteral("1.000,00") << QStringLiteral("250,50") << QStringLiteral("80,00");
    // An empty list of ores must sum to zero, and must not be taken as no restriction, which would
    // add up every ore.
    QTest::newRow("no ore") << QList<qint64>{} << QStringLiteral("0,00") << QStringLiteral("0,00")
                            << QStringLiteral("0,00");
}

void TstCFEMProducaoBruta::somaDoMovimento()
{
    QFETCH(QList<qint64>, minerios);
    QFETCH(QString, vendasMar);
    QFETCH(QString, consumoMar);
    QFETCH(QString, transferenciasJul);
    MovimentoCFEM m;
    QVERIFY(SomaMovimentoCFEM(R1, LocalCFEM(), minerios, m));
    // Months are indexed from 0, so 2 is March and 6 is July. A month without movement reads 0,00,
    // as January shows below, and not an empty text.
    QCOMPARE(m.vendas[2], vendasMar);
    QCOMPARE(m.consumo[2], consumoMar);
    QCOMPARE(m.transferencias[6], transferenciasJul);
    QCOMPARE(m.vendas[0], QStringLiteral("0,00"));
}

void TstCFEMProducaoBruta::numeracao_data()
{
    QTest::addColumn<bool>("cabecaSemMembros");
    QTest::newRow("after group 1 with its members") << false;
    QTest::newRow("after a head row whose members were removed") << true;
}

void TstCFEMProducaoBruta::numeracao()
{
    QFETCH(bool, cabecaSemMembros);
    const GrupoCFEM primeiro = GrupoGravado(R1, {kOuro});
    QCOMPARE(primeiro.idGrupo, qint64(1));
    // Numbers run separately in each report, so the first group of R2 is 1 although R1 already has
    // a group 1.
    QCOMPARE(GrupoGravado(R2, {kOuro}).idGrupo, qint64(1));
    // Only the member rows go and the head row of group 1 stays. The next number must still be 2:
    // counting from the members alone would give 1 again and meet the existing head row.
    if (cabecaSemMembros)
        executa(Conexao(), QStringLiteral("DELETE FROM tb_CFEM_Grupo_Minerio_Detalhe WHERE MineradorCPF_CNPJ = ?"),
                {R1.declarante});
    const GrupoCFEM segundo = GrupoGravado(R1, {kGranito}, QStringLiteral("Granito"));
    QCOMPARE(segundo.idGrupo, qint64(2));
    QCOMPARE(Mes(QStringLiteral("tb_CFEM_Grupo_Minerio"), QStringLiteral("DescGrupoMinerio"), R1, 2).toString(),
             QStringLiteral("Granito"));
    // The member row's id is the same in both data rows, 2001, so it must not depend on whether
    // the members of group 1 are still stored.
    QCOMPARE(Mes(QStringLiteral("tb_CFEM_Grupo_Minerio_Detalhe"), QStringLiteral("id"), R1, 2).toLongLong(),
             qint64(1 + 1999 + 1));
}

void TstCFEMProducaoBruta::gravacaoDosMeses_data()
{
    QTest::addColumn<bool>("comICMS");
    QTest::addColumn<bool>("comRecolhida");
    QTest::newRow("ICMS and royalty paid") << true << true;
    QTest::newRow("ICMS dropped at the second save") << false << true;
    QTest::newRow("royalty paid dropped at the second save") << true << false;
}

void TstCFEMProducaoBruta::gravacaoDosMeses()
{
    QFETCH(bool, comICMS);
    QFETCH(bool, comRecolhida);
    // Stored first so that it takes number 1, the tested group becomes 2, and there are
    // neighbouring rows that the saves below could damage.
    const GrupoCFEM outro = GrupoGravado(R1, {kGranito}, QStringLiteral("Granito"));
    GrupoCFEM grupo = LocalCFEM();
    GravacaoCFEM dados;
    dados.descricao = QStringLiteral("Minério d'Ouro");
    dados.credito = 1234.56;
    dados.membros = {kOuro};
    std::array<double, 12> meses{};
    // March gets an amount that the second save replaces with 10. Reading 10 afterwards shows that
    // the row was overwritten, neither kept nor added to.
    meses[2] = 1250.505;
    for (size_t v = 0; v < kValoresCFEM; ++v)
        dados.valores[v] = meses;
    // Blanks around a month of competence are trimmed before storing, and a text of blanks only is
    // stored as null; the checks on March and April below rely on this.
    dados.competencias[2] = QStringLiteral("  02/2008  ");
    dados.competencias[3] = QStringLiteral("   ");
    QVERIFY(GravaGrupoCFEM(R1, grupo, dados));
    // Saving a new group writes the number it was given back into the argument, which the second
    // save needs to reach the same group.
    QCOMPARE(grupo.idGrupo, qint64(2));

    grupo.idGrupo = 2;
    // On the second save an empty credit clears the stored one to null, while an empty member list
    // leaves the stored member in place.
    dados.credito.reset();
    dados.membros.clear();
    meses[2] = 10;
    for (size_t v = 0; v < kValoresCFEM; ++v)
        dados.valores[v] = meses;
    // An amount without a value is different from twelve zeros in the data passed. Here it must
    // remove the row that the first save wrote, so the count goes from 1 to 0.
    if (!comICMS)
        dados.valores[static_cast<size_t>(ValorCFEM::ICMS)].reset();
    if (!comRecolhida)
        dados.valores[static_cast<size_t>(ValorCFEM::Recolhido)].reset();
    QVERIFY(GravaGrupoCFEM(R1, grupo, dados));

    QCOMPARE(Linhas(kApurada, R1, 2), 1);
    QCOMPARE(Mes(kApurada, QStringLiteral("ValorApuradoMar"), R1, 2).toDouble(), 10.0);
    QCOMPARE(Linhas(kICMS, R1, 2), comICMS ? 1 : 0);
    QCOMPARE(Linhas(kRecolhida, R1, 2), comRecolhida ? 1 : 0);
    // The months of competence keep their row even when the royalty paid is dropped, so this count
    // does not depend on comRecolhida.
    QCOMPARE(Linhas(kCompetencia, R1, 2), 1);
    QCOMPARE(Mes(kCompetencia, QStringLiteral("MesCompetenciaRecolhidaMar"), R1, 2).toString(),
             QStringLiteral("02/2008"));
    QVERIFY(Mes(kCompetencia, QStringLiteral("MesCompetenciaRecolhidaAbr"), R1, 2).isNull());
    QVERIFY(Mes(QStringLiteral("tb_CFEM_Grupo_Minerio"), QStringLiteral("CreditoCFEM"), R1, 2).isNull());
    // The other group of the same place keeps its rows.
    QCOMPARE(Linhas(kCompetencia, R1, outro.idGrupo), 1);
    QCOMPARE(Linhas(QStringLiteral("tb_CFEM_Grupo_Minerio_Detalhe"), R1, 2), 1);

    std::optional<DadosGrupoCFEM> lidos;
    QVERIFY(LeGrupoCFEM(R1, grupo, lidos));
    // The call can succeed without the optional being filled, so both are checked before lidos is
    // dereferenced.
    QVERIFY(lidos);
    QCOMPARE(lidos->descricao, QStringLiteral("Minério d'Ouro"));
    QCOMPARE((*lidos)[ValorCFEM::Deducao][2], std::optional<double>(10));
    // A removed amount row is read back as no value, not as 0.
    QCOMPARE((*lidos)[ValorCFEM::ICMS][2], comICMS ? std::optional<double>(10) : std::nullopt);
    QCOMPARE(lidos->competencias[2], std::optional<QString>(QStringLiteral("02/2008")));
}

// Saving an existing group changes its credit but neither its description nor its members: the
// different ones passed here must be ignored.
void TstCFEMProducaoBruta::alteracaoGuardaMembrosEDescricao()
{
    GrupoCFEM grupo = GrupoGravado(R1, {kOuro, kCascalho}, QStringLiteral("Cascalho + Minério d'Ouro"));
    GravacaoCFEM dados;
    dados.descricao = QStringLiteral("outra");
    dados.credito = 0.12345;
    dados.membros = {kGranito};
    QVERIFY(GravaGrupoCFEM(R1, grupo, dados));
    QCOMPARE(Mes(QStringLiteral("tb_CFEM_Grupo_Minerio"), QStringLiteral("DescGrupoMinerio"), R1, 1).toString(),
             QStringLiteral("Cascalho + Minério d'Ouro"));
    // The credit is rounded to four decimals: 0.12345 is stored as 0.1235.
    QCOMPARE(Mes(QStringLiteral("tb_CFEM_Grupo_Minerio"), QStringLiteral("CreditoCFEM"), R1, 1).toDouble(), 0.1235);
    QList<qint64> minerios;
    QVERIFY(LeMineriosGrupoCFEM(R1, grupo, minerios));
    QCOMPARE(minerios, (QList<qint64>{kMinerioT, kMinerioSemUnidade}));
}

void TstCFEMProducaoBruta::exclusao()
{
    const GrupoCFEM primeiro = GrupoGravado(R1, {kOuro});
    GrupoCFEM segundo = LocalCFEM();
    GravacaoCFEM dados;
    dados.descricao = QStringLiteral("Granito");
    dados.membros = {kGranito};
    std::array<double, 12> meses{};
    // A total other than zero makes the save write a row in every amount table, so that the later
    // counts of 0 really show a deletion.
    meses[6] = 80;
    for (size_t v = 0; v < kValoresCFEM; ++v)
        dados.valores[v] = meses;
    QVERIFY(GravaGrupoCFEM(R1, segundo, dados));
    GrupoCFEM daOutra = LocalCFEM();
    QVERIFY(GravaGrupoCFEM(R2, daOutra, dados));

    QVERIFY(ExcluiGrupoCFEM(R1, segundo));
    for (const QString& t :
         {kApurada, kICMS, kDeducao, kRecolhida, kCompetencia, QStringLiteral("tb_CFEM_Grupo_Minerio_Detalhe"),
          QStringLiteral("tb_CFEM_Grupo_Minerio")}) {
        QCOMPARE(Linhas(t, R1, segundo.idGrupo), 0);
        // The group of R2 was saved with the same data and must still have one row in each table.
        // This also shows that the competence row is written when no month was filled in.
        QCOMPARE(Linhas(t, R2, daOutra.idGrupo), 1);
    }
    QCOMPARE(Linhas(QStringLiteral("tb_CFEM_Grupo_Minerio"), R1, primeiro.idGrupo), 1);
    QSqlError erro;
    // Deleting a group that is already gone is a failure with a valid error, not a silent success
    // on no rows.
    QVERIFY(!ExcluiGrupoCFEM(R1, segundo, &erro));
    QVERIFY(erro.isValid());
}

// The list of stored groups in the order of the data command: mines by name in the collation (no name first, equal
// names together), process, municipality by name, then the order the groups were stored in.
void TstCFEMProducaoBruta::ordemDaLista()
{
    const RelatorioTeste rel(R1);
    // Mine 3 differs from the Mina d'Oeste of the base data only in letter case, the accented name
    // tests that Á sorts with A, and mine 6 has a null name.
    for (const auto& [mina, nome] :
         {std::pair{3, QVariant(QStringLiteral("mina d'oeste"))}, std::pair{4, QVariant(QStringLiteral("Água Branca"))},
          std::pair{5, QVariant(QStringLiteral("Mina Dois"))}, std::pair{6, QVariant()}})
        rel.linha(QStringLiteral("tb_Mina_Minerador"),
                  {{QStringLiteral("IdMina"), mina}, {QStringLiteral("DescMina"), nome}});
    // Mine 9 has no row.
    const QList<GrupoCFEM> gravados{{5, kTitulo2, kAno, 1, 1}, {2, kTitulo2, kAno, 2, 1}, {2, kTitulo1, kAno, 1, 2},
                                    {9, kTitulo2, kAno, 1, 1}, {6, kTitulo1, kAno, 3, 1}, {4, kTitulo2, kAno, 1, 1},
                                    {3, kTitulo1, kAno, 1, 1}, {5, kTitulo1, kAno, 4, 1}, {2, kTitulo2, kAno, 1, 2},
                                    {1, kTitulo2, kAno, 1, 1}, {2, kTitulo1, kAno, 1, 1}};
    // Rows are inserted in this shuffled order on purpose: where name, process and municipality
    // are equal, the order of insertion decides. Group 2 of mine 2 with kTitulo1 goes in before
    // group 1 and must be listed first.
    for (const GrupoCFEM& g : gravados)
        rel.linha(QStringLiteral("tb_CFEM_Grupo_Minerio"), {{QStringLiteral("IdMina"), g.idMina},
                                                            {QStringLiteral("VELM"), g.velm},
                                                            {QStringLiteral("AnoVELM"), g.anoVelm},
                                                            {QStringLiteral("IdMunicipio"), g.idMunicipio},
                                                            {QStringLiteral("IdGrupoMinerio"), g.idGrupo}});
    const auto texto = [](const QString& mina, const QString& velm, const QString& municipio, const QString& grupo) {
        return mina + u' ' + velm + u' ' + municipio + u' ' + grupo;
    };

    const ConsultaPorGrupos lista = ConsultaListaGruposCFEM(R1);
    QStringList lidas;
    // The list is read in two steps: the first query gives the keys, and the second runs once for
    // each key. The key values are appended after the query's own values because the placeholders
    // are filled by position.
    for (const QStringList& g : linhasEmTexto(Conexao(), lista.grupos.sql, lista.grupos.valores))
        for (const QStringList& l : linhasEmTexto(
                 Conexao(), lista.linhas.sql, QVariantList(lista.linhas.valores) << g.at(0) << g.at(1).toInt() << 0))
            lidas << texto(l.at(6), l.at(7), l.at(9), l.at(10));
    // Mines 6 and 9 have no name and lead, ordered by process. Mines 2 and 5 sort as one name, so
    // their rows mix: 000001 of both comes before 000002 of either. In the latter, municipality 1
    // lists mine 5 before mine 2, as inserted, and municipality 2 comes last.
    QCOMPARE(lidas, (QStringList{"6 000001 3 1", "9 000002 1 1", "4 000002 1 1", "1 000002 1 1", "3 000001 1 1",
                                 "2 000001 1 2", "2 000001 1 1", "5 000001 4 1", "5 000002 1 1", "2 000002 1 2",
                                 "2 000002 2 1"}));

    // The data command must give the same sequence as the two-step list, so a change to the
    // ordering of one has to be made in the other too. Its fields are read by name, so column
    // positions do not matter here.
    const ResultadoComando comando = AbreComando(R1, QStringLiteral("MinaMovProducaoCFEM"));
    QVERIFY(comando.ok());
    QStringList doComando;
    for (const QSqlRecord& r : comando.linhas)
        doComando << texto(r.value(QStringLiteral("IdMina")).toString(), r.value(QStringLiteral("VELM")).toString(),
                           r.value(QStringLiteral("IdMunicipio")).toString(),
                           r.value(QStringLiteral("IdGrupoMinerio")).toString());
    QCOMPARE(lidas, doComando);
}

// Starts the tests with a QCoreApplication, so they run without a display. Code that needs widgets
// or other GUI classes would need QTEST_MAIN instead.
QTEST_GUILESS_MAIN(TstCFEMProducaoBruta)
#include "tst_cfemproducaobruta.moc"
