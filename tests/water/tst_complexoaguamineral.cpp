// The records of the mineral-water complexes: the number a new complex takes after the report's mines and
// complexes, a complex stored and read back whole (an apostrophe in its name included), the change that renames
// it in its matrices and leaves nothing half done when it fails, the name taken by another complex, the
// municipality list, and the delete that takes every dependant along and leaves other reports alone.
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "water/dadosbasicos/ComplexoAguaMineral.h"

#include <QTest>

using namespace zev;
using namespace zev::agua;
using namespace zev::teste;

namespace {

// R1 and R2 have the same declarer and differ in the base year alone, so a statement that left
// AnoBaseZev out of its condition would mix their rows and fail a test.
const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};
// Reports made whole by RelatorioTeste::unidades (complexes "Complexo 1", "Complexo 2"; matrices E {1, 2}, H {1}).
const ChaveRelatorio R3{QStringLiteral("22.222.222/0001-22"), QStringLiteral("2008")};
// R4 stands to R3 as R2 does to R1: same declarer, other year. The tests give both the same units,
// so a rename or a delete that reached too far would show in R4.
const ChaveRelatorio R4{QStringLiteral("22.222.222/0001-22"), QStringLiteral("2007")};

// Dates are given as the screen's text, day first, while the table holds them year first. The line
// break in the address has to come back unchanged, since the record read is compared whole with
// the one written.
RegistroComplexo Completo(const QString& nome)
{
    RegistroComplexo c;
    c.descAguaMineral = nome;
    c.endereco = QStringLiteral("Rodovia MG-10, km 3\nacesso pela ponte");
    c.idMunicipio = 1885;
    c.inicioOperacao = QStringLiteral("05/2008");
    c.totalFonteCaptacao = 3;
    c.nomeComercialAgua = QStringLiteral("ÁGUA AZUL");
    c.numeroLicencaOperacao = QStringLiteral("LO-15");
    c.dataValidade = QStringLiteral("31/12/2010");
    c.orgaoAmbientalEmissor = QStringLiteral("FEAM");
    return c;
}

// Points 1 and 2 are equal, and so are 3 and 4. The tests expect four stored rows, so a store that
// dropped repeated points would leave two and fail.
ListasComplexo Listas()
{
    ListasComplexo l;
    l.posicionamentos = {2, 13};
    for (const char* lat : {"19°00'00''0", "19°00'00''0", "19°10'00''0", "19°10'00''0"})
        l.pontos << zev::PontoCoordenada{QStringLiteral("S"), QLatin1String(lat), QStringLiteral("43°00'00''0")};
    return l;
}

// The table's name is joined to the text because SQL takes no placeholder for it; the values are
// bound. The count comes back as text, hence the comparisons with "0" and "4". A query without a
// row gives an empty string, which matches neither.
QString Conta(const QString& tabela, const ChaveRelatorio& r, qint64 id)
{
    return Linhas(QStringLiteral("SELECT count(*) FROM ") + tabela +
                      QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdAguaMineral = ?"),
                  {r.declarante, r.anoBase, id})
        .value(0);
}

} // namespace

class TstComplexoAguaMineral : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    // QTest calls this after each test function and each data row. The numbering rows need it: the
    // second expects 8 and the third 6, which holds only if the numbers given in one program are
    // forgotten in the next.
    void cleanup() { m_programa.reset(); }
    void numeracao_data();
    void numeracao();
    void gravadoELidoInteiro();
    void alteracaoRenomeiaNasMatrizes();
    void alteracaoQueFalhaNaoDeixaMetade();
    void nomeDeOutroComplexo();
    void municipiosDosTitulosDeAgua();
    void exclusaoLevaDependentes();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

// Gives R1 and R2 a declarer and nothing else. R3 and R4 stay without rows until a test builds
// their units.
void TstComplexoAguaMineral::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    for (const ChaveRelatorio& r : {R1, R2})
        RelatorioTeste(r).declarante();
}

// minas and complexos are the number of the single row written, not a quantity; 0 writes none. The
// expected id is one more than the greater of the two: mine 7 and complex 3 give 8, mine 2 and
// complex 5 give 6.
void TstComplexoAguaMineral::numeracao_data()
{
    QTest::addColumn<int>("minas");
    QTest::addColumn<int>("complexos");
    QTest::addColumn<QString>("excluida");
    QTest::addColumn<qint64>("esperado");
    QTest::newRow("primeiro, sem minas") << 0 << 0 << QString() << qint64(1);
    QTest::newRow("minas até 7, complexos até 3") << 7 << 3 << QString() << qint64(8);
    QTest::newRow("minas até 2, complexos até 5") << 2 << 5 << QString() << qint64(6);
    QTest::newRow("iguais") << 4 << 4 << QString() << qint64(5);
    // A number a deleted unit held is not given again while the program runs.
    QTest::newRow("o maior complexo excluído")
        << 2 << 5 << QStringLiteral("tb_Agua_Mineral_Mina_Minerador") << qint64(6);
    // With mine 7 deleted the greatest number left in the tables is complex 3, which alone would
    // give 4. The 8 expected shows that the deleted number still counts.
    QTest::newRow("a maior mina excluída") << 7 << 3 << QStringLiteral("tb_Mina_Minerador") << qint64(8);
}

void TstComplexoAguaMineral::numeracao()
{
    QFETCH(int, minas);
    QFETCH(int, complexos);
    QFETCH(QString, excluida);
    QFETCH(qint64, esperado);
    if (minas > 0)
        RelatorioTeste(R1).mina(minas, QStringLiteral("MINA"));
    if (complexos > 0)
        RelatorioTeste(R1).linha(
            QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
            {{QStringLiteral("IdAguaMineral"), complexos}, {QStringLiteral("DescAguaMineral"), QStringLiteral("C")}});
    // This delete goes by the declarer alone and so covers both years. R2's mine 40 has to be
    // written after it, or the row that empties tb_Mina_Minerador would remove it and prove
    // nothing about other reports.
    if (!excluida.isEmpty())
        Sql(QStringLiteral("DELETE FROM %1 WHERE MineradorCPF_CNPJ = ?").arg(excluida), {R1.declarante});
    // Another report's numbers do not count.
    RelatorioTeste(R2).mina(40, QStringLiteral("MINA"));
    qint64 id = 0;
    QSqlError erro;
    QVERIFY2(IncluiComplexo(R1, Completo(QStringLiteral("NOVO")), {}, id, &erro), qPrintable(erro.text()));
    QCOMPARE(id, esperado);
}

void TstComplexoAguaMineral::gravadoELidoInteiro()
{
    RegistroComplexo c = Completo(QStringLiteral("  D'ÁGUA DO VALE  "));
    qint64 id = 0;
    QVERIFY(IncluiComplexo(R1, c, Listas(), id));
    std::optional<RegistroComplexo> lido;
    ListasComplexo listas;
    QVERIFY(LeComplexo(R1, id, lido, listas));
    QVERIFY(lido);
    // The name was given with blanks around it and is expected without them; the other fields must
    // match as they were given.
    c.descAguaMineral = QStringLiteral("D'ÁGUA DO VALE");
    QCOMPARE(*lido, c);
    QCOMPARE(listas, Listas());
    // Shows the stored form, which reading back would hide: 31/12/2010 is kept as 2010-12-31, and
    // the total as an integer, not text. Ponto = 1 keeps one of the four point rows; without it
    // the join would repeat the complex four times.
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT DataValidade, typeof(TotalFonteCaptacao), IdMina FROM "
                                          "tb_Coordenada_Geografica_Mina p JOIN tb_Agua_Mineral_Mina_Minerador a USING "
                                          "(MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral) WHERE p.Ponto = 1")),
             QStringList{QStringLiteral("2010-12-31|integer|<null>")});

    // Empty masks and empty texts are stored as Null.
    RegistroComplexo vazio = Completo(QStringLiteral("SEM DATAS"));
    // An unfilled mask is a string of underscores and slashes, so a test for empty text alone
    // would let it through to the table.
    vazio.inicioOperacao = QStringLiteral("__/____");
    vazio.dataValidade = QStringLiteral("__/__/____");
    vazio.numeroLicencaOperacao = QString();
    vazio.orgaoAmbientalEmissor = QString();
    QVERIFY(IncluiComplexo(R1, vazio, {}, id));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT InicioOperacao, DataValidade, NumeroLicencaOperacao, "
                                          "OrgaoAmbientalEmissor FROM tb_Agua_Mineral_Mina_Minerador WHERE "
                                          "IdAguaMineral = ?"),
                           {id}),
             QStringList{QStringLiteral("<null>|<null>|<null>|<null>")});
    QVERIFY(LeComplexo(R1, id, lido, listas));
    // Null dates come back as no value at all, not as a mask or an empty text.
    QVERIFY(!lido->inicioOperacao && !lido->dataValidade);
}

// Matrices and groupings keep a copy of the complexes' names, joined by a slash, so a rename has
// to rewrite those texts too. Only the renamed part may change: "Complexo 1/Complexo 2" becomes
// "FONTE NOVA/Complexo 2".
void TstComplexoAguaMineral::alteracaoRenomeiaNasMatrizes()
{
    RelatorioTeste(R3).unidades({2, 0, 0, 2});
    RelatorioTeste(R4).unidades({2, 0, 0, 2});
    // An inputs grouping of both complexes, as its screen stores complexes.
    const Valores grupo{{QStringLiteral("TipoAgrupamento"), QStringLiteral("I")}, {QStringLiteral("IdAgrupamento"), 9}};
    RelatorioTeste(R3).linha(QStringLiteral("tb_Agrupamento"),
                             grupo +
                                 Valores{{QStringLiteral("DescAgrupamento"), QStringLiteral("Complexo 1/Complexo 2")}});
    for (const int complexo : {1, 2})
        RelatorioTeste(R3).linha(
            QStringLiteral("tb_Agrupamento_Detalhe"),
            grupo + Valores{{QStringLiteral("IdMina_Usina"), complexo}, {QStringLiteral("AguaMineral"), 1}});
    // The last argument is the name the complex had before the change.
    QVERIFY(AlteraComplexo(R3, 1, Completo(QStringLiteral("FONTE NOVA")), Listas(), QStringLiteral("Complexo 1")));
    QCOMPARE(Linhas(QStringLiteral("SELECT DescAgrupamento FROM tb_Agrupamento WHERE MineradorCPF_CNPJ = ? AND "
                                   "AnoBaseZev = ? AND IdAgrupamento = 9"),
                    {R3.declarante, R3.anoBase}),
             QStringList{QStringLiteral("FONTE NOVA/Complexo 2")});
    QCOMPARE(Linhas(QStringLiteral("SELECT Matriz || ':' || DescMatriz FROM tb_Matriz_Energetica_Hidrica WHERE "
                                   "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? ORDER BY Matriz"),
                    {R3.declarante, R3.anoBase}),
             (QStringList{QStringLiteral("E:FONTE NOVA/Complexo 2"), QStringLiteral("H:FONTE NOVA")}));
    // The year alone finds R4's row here: R2 is of 2007 too, but has no complexes.
    QCOMPARE(Linhas(QStringLiteral("SELECT DescAguaMineral FROM tb_Agua_Mineral_Mina_Minerador WHERE AnoBaseZev = ? "
                                   "AND IdAguaMineral = 1"),
                    {R4.anoBase}),
             QStringList{QStringLiteral("Complexo 1")});
    // Exactly the four points of Listas(): the change replaces the list, it does not add to it.
    QCOMPARE(Conta(QStringLiteral("tb_Coordenada_Geografica_Mina"), R3, 1), QStringLiteral("4"));

    QSqlError erro;
    // R1 has no complex 9. The change must report that and must not leave points behind for a
    // complex that does not exist.
    QVERIFY(!AlteraComplexo(R1, 9, Completo(QStringLiteral("X")), Listas(), QString(), &erro));
    QCOMPARE(erro.text(), QStringLiteral("Complexo não cadastrado."));
    QCOMPARE(Conta(QStringLiteral("tb_Coordenada_Geografica_Mina"), R1, 9), QStringLiteral("0"));
}

// RAISE(ABORT) undoes just the statement that fired the trigger; what the same transaction did
// earlier stays until it is rolled back. The old points and positions therefore survive only if
// AlteraComplexo rolls the whole change back.
void TstComplexoAguaMineral::alteracaoQueFalhaNaoDeixaMetade()
{
    qint64 id = 0;
    QVERIFY(IncluiComplexo(R1, Completo(QStringLiteral("FONTE")), Listas(), id));
    // The row's update fails after the old points and positions were deleted: nothing of the change stays.
    Sql(QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE UPDATE ON tb_Agua_Mineral_Mina_Minerador BEGIN "
                       "SELECT RAISE(ABORT, 'recusado'); END"));
    // Differs from Listas() in both lists, with position 5 and no points, so a change half kept
    // would show as 0 points instead of 4, or as "5" instead of "2,13".
    ListasComplexo outras;
    outras.posicionamentos = {5};
    QVERIFY(!AlteraComplexo(R1, id, Completo(QStringLiteral("OUTRA")), outras, QStringLiteral("FONTE")));
    QCOMPARE(Conta(QStringLiteral("tb_Coordenada_Geografica_Mina"), R1, id), QStringLiteral("4"));
    QCOMPARE(Linhas(QStringLiteral("SELECT group_concat(IdPosicionamentoGeopolitico) FROM "
                                   "tb_Mina_Posicionamento_Geopolitico WHERE IdAguaMineral = ?"),
                    {id}),
             QStringList{QStringLiteral("2,13")});
}

// The return value tells whether the query ran; the answer is in existe. Passing a complex's own
// id leaves that complex out of the search, so that it can be saved again under the name it
// already has.
void TstComplexoAguaMineral::nomeDeOutroComplexo()
{
    qint64 a = 0;
    qint64 b = 0;
    QVERIFY(IncluiComplexo(R1, Completo(QStringLiteral("D'ÁGUA")), {}, a));
    QVERIFY(IncluiComplexo(R1, Completo(QStringLiteral("BETA")), {}, b));
    // Writes GAMA in R2 only, which R1 must not see. The id put in b is not used.
    QVERIFY(IncluiComplexo(R2, Completo(QStringLiteral("GAMA")), {}, b));
    bool existe = false;
    QVERIFY(ExisteComplexoDescricao(R1, QStringLiteral("D'ÁGUA"), std::nullopt, existe));
    QVERIFY(existe);
    QVERIFY(ExisteComplexoDescricao(R1, QStringLiteral("D'ÁGUA"), a, existe));
    QVERIFY(!existe);
    QVERIFY(ExisteComplexoDescricao(R1, QStringLiteral("GAMA"), std::nullopt, existe));
    QVERIFY(!existe);
}

void TstComplexoAguaMineral::municipiosDosTitulosDeAgua()
{
    const RelatorioTeste r(R1);
    // Mineral water (4) and table water (5) count; iron (6) does not; a title answered "N" offers nothing; a
    // municipality of two water titles comes once.
    r.titulo(Velm(1), QStringLiteral("2001"), 2, {4}, {1885, 1805});
    r.titulo(Velm(2), QStringLiteral("2001"), 2, {5, 6}, {1885});
    r.titulo(Velm(3), QStringLiteral("2001"), 2, {6}, {1706});
    r.titulo(Velm(4), QStringLiteral("2001"), 2, {4}, {2506});
    r.caracterizacao(Velm(4), QStringLiteral("2001"), false, false, QStringLiteral("N"));
    // The same title number in the other year, with a municipality that R1 has only under its iron
    // title: 1706 in the result would mean that one of the two filters is gone.
    RelatorioTeste(R2).titulo(Velm(1), QStringLiteral("2001"), 2, {4}, {1706});
    const ConsultaLista consulta = ConsultaMunicipiosComplexo(R1);
    QCOMPARE(Linhas(consulta.sql + QStringLiteral(" ORDER BY 1"), consulta.valores),
             (QStringList{QStringLiteral("1805|MG - Mariana"), QStringLiteral("1885|MG - Ouro Preto")}));
}

void TstComplexoAguaMineral::exclusaoLevaDependentes()
{
    qint64 id = 0;
    // The complex has points and positions of its own, yet is expected to have no dependants:
    // those lists belong to the record.
    QVERIFY(IncluiComplexo(R1, Completo(QStringLiteral("SOZINHO")), Listas(), id));
    bool tem = true;
    QVERIFY(TemDependentesComplexo(R1, id, tem));
    QVERIFY(!tem);

    RelatorioTeste(R4).unidades({2, 0, 0, 2});
    RelatorioTeste(R3).unidades({2, 0, 0, 2});
    QVERIFY(TemDependentesComplexo(R3, 1, tem));
    QVERIFY(tem);
    // Row counts per table of the other report, taken before the delete and compared after it, so
    // that a loss in tables not named here is noticed too.
    const QMap<QString, int> outroAntes = LinhasPorTabela(Conexao(), R4.declarante, R4.anoBase);
    QVERIFY(ExcluiComplexo(R3, 1));
    // The table's name is put on both sides of the comparison so that a failure says which table
    // still has rows.
    for (const char* tabela :
         {"tb_Agua_Mineral_Mina_Minerador", "tb_Mina_VELM_Minerador", "tb_Agua_Mineral_VELM_Fonte_Captacao",
          "tb_Agua_Mineral_Movimentacao_Producao", "tb_Mina_Minerador_Responsavel_Tecnico_Lavra",
          "tb_Mina_Posicionamento_Geopolitico", "tb_Coordenada_Geografica_Mina"})
        QCOMPARE(QLatin1String(tabela) + Conta(QLatin1String(tabela), R3, 1), QLatin1String(tabela) + u'0');
    QCOMPARE(Conta(QStringLiteral("tb_Agua_Mineral_Mina_Minerador"), R3, 2), QStringLiteral("1"));
    // Matrix H held complex 1 alone and goes with it; matrix E held both and stays with "Complexo
    // 2".
    QCOMPARE(Linhas(QStringLiteral("SELECT Matriz || ':' || DescMatriz FROM tb_Matriz_Energetica_Hidrica WHERE "
                                   "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? ORDER BY Matriz"),
                    {R3.declarante, R3.anoBase}),
             QStringList{QStringLiteral("E:Complexo 2")});
    QCOMPARE(LinhasPorTabela(Conexao(), R4.declarante, R4.anoBase), outroAntes);

    QSqlError erro;
    QVERIFY(!ExcluiComplexo(R3, 1, &erro));
    QCOMPARE(erro.text(), QStringLiteral("Complexo não cadastrado."));
}

QTEST_MAIN(TstComplexoAguaMineral)
#include "tst_complexoaguamineral.moc"
