// The labour chapter's reads and writes: the catalogues the grids list, the workforce rows a save writes per
// category and semester, the replacement of a stored chapter, the mine's labour columns, the deletes with and
// without the accidents and diseases, the two occurrence lists kept apart, a complex of the same number left
// alone, the refusal for a mine that is gone, a failed write that leaves nothing, and the consolidated sums.
#include "BaseMaoObra.h"
#include "ProgramaTeste.h"
#include "unidades/maoobra/MaoObraUnidade.h"
#include "unidades/maoobra/TabelaConsolidado.h"

#include <QTest>

using namespace zev;
using namespace zev::unidades;
using namespace zev::teste;

// QTest::addColumn and QFETCH carry this struct through Qt's metatype system, so it is declared
// here, outside the namespaces and with its full name.
Q_DECLARE_METATYPE(zev::unidades::QuantidadesCategoria)

namespace {

// Builds a whole chapter in which just one category has numbers. The rest are present with zeros,
// so a save made from it also covers the categories that must end up without rows. Man-hours and
// health structures keep their defaults unless the test sets them.
GravacaoMaoObra Gravacao(qint64 categoria, const QuantidadesCategoria& q)
{
    GravacaoMaoObra g;
    // Id 2 is skipped on purpose: the catalogue read in catalogos() must not offer it either.
    for (const qint64 id : {1, 3, 4, 5, 6, 7, 8})
        g.categorias.insert(id, {});
    // Overwrites the zero entry made by the loop. An id outside the list above would add an eighth
    // category instead.
    g.categorias[categoria] = q;
    return g;
}

// Builds one occurrence list: kind 1 gets primeiro, damage category 5 gets dano5, and the others
// are explicit zeros. The zeros matter, because a saved list stores a row for each kind, counted
// or not. Callers pass 14 kinds for accidents and 17 for diseases, the catalogue sizes checked in
// catalogos().
GravacaoOcorrencias Ocorrencias(qint64 kinds, qint64 primeiro, qint64 dano5, Semestres dias)
{
    GravacaoOcorrencias o;
    for (qint64 id = 1; id <= kinds; ++id)
        o.contagens.insert(id, id == 1 ? primeiro : 0);
    for (qint64 id = 1; id <= 5; ++id)
        o.danos.insert(id, id == 5 ? dano5 : 0);
    o.dias = dias;
    return o;
}

} // namespace

class TstMaoObraMina : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init and cleanup around each test function and, for the data-driven ones,
    // around each data row, so no case sees what another one stored.
    void init();
    void cleanup() { m_programa.reset(); }

    void catalogos();
    void gravaMaoObra_data();
    void gravaMaoObra();
    void substituiMaoObraEColunas();
    void leituraDeUmaMina();
    void primeiraMinaPorNome();
    void excluiMaoObra_data();
    void excluiMaoObra();
    void ocorrenciasListasSeparadas();
    void minaInexistenteRecusada();
    void falhaNaoDeixaNada();
    void consolidado();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstMaoObraMina::init()
{
    // cleanup() has already emptied the pointer. Without that, this assignment would build the new
    // program while the old one was still alive.
    m_programa = std::make_unique<ProgramaTeste>();
    MontaRelatorioMaoObra();
}

void TstMaoObraMina::catalogos()
{
    CatalogosMaoObra c;
    QVERIFY(LeCatalogosMaoObra(MinasMaoObra(), c));
    QCOMPARE(c.categorias.size(), 7);
    QVERIFY(std::none_of(c.categorias.cbegin(), c.categorias.cend(), [](const ItemCatalogo& i) { return i.id == 2; }));
    QCOMPARE(c.acidentes.size(), 14);
    QCOMPARE(c.danosAcidente.size(), 5);
    QCOMPARE(c.doencas.size(), 17);
    QCOMPARE(c.danosDoenca.size(), 5);
    // Comparing the last item with both its id and its text checks the order of the list and the
    // accented characters as well as its size.
    QCOMPARE(c.danosDoenca.last(), (ItemCatalogo{5, QStringLiteral("Simples assistência médica")}));
}

void TstMaoObraMina::gravaMaoObra_data()
{
    // The six quantities are pairs of 1st and 2nd semester for three kinds of worker. An expected
    // line reads category, semester, then the three kinds of that semester. A semester whose three
    // numbers are all zero gets no line.
    QTest::addColumn<qint64>("categoria");
    QTest::addColumn<QuantidadesCategoria>("quantidades");
    QTest::addColumn<QStringList>("linhas");
    // clang-format off
    QTest::newRow("employees of the 1st semester only") << qint64(1) << QuantidadesCategoria{3, 0, 0, 0, 0, 0} << QStringList{"1|1|3|0|0"};
    QTest::newRow("the 2nd semester only")              << qint64(3) << QuantidadesCategoria{0, 4, 0, 0, 0, 0} << QStringList{"3|2|4|0|0"};
    QTest::newRow("cooperative members only")           << qint64(8) << QuantidadesCategoria{0, 0, 0, 0, 7, 0} << QStringList{"8|1|0|0|7"};
    // The pairs are split by semester: {1, 2, 3, 4, 5, 1234} gives 1, 3, 5 for the first and 2, 4,
    // 1234 for the second.
    QTest::newRow("both semesters")                     << qint64(6) << QuantidadesCategoria{1, 2, 3, 4, 5, 1234} << QStringList{"6|1|1|3|5", "6|2|2|4|1234"};
    QTest::newRow("nothing")                            << qint64(4) << QuantidadesCategoria{} << QStringList{};
    // clang-format on
}

void TstMaoObraMina::gravaMaoObra()
{
    QFETCH(qint64, categoria);
    QFETCH(QuantidadesCategoria, quantidades);
    QFETCH(QStringList, linhas);
    QVERIFY(GravaMaoObra(MinasMaoObra(), R1, 1, Gravacao(categoria, quantidades)));
    QCOMPARE(MaoObra(1), linhas);
    // SQLite keeps a storage class per value, so a quantity bound as text could show up here as a
    // second line. In the "nothing" case the mine has no rows, and the single "integer" comes from
    // the row without a mine that the fixture stores.
    QCOMPARE(Linhas(QStringLiteral("SELECT DISTINCT typeof(QtdEmpregados) FROM tb_Mina_Minerador_Mao_Obra")),
             QStringList{QStringLiteral("integer")});
}

void TstMaoObraMina::substituiMaoObraEColunas()
{
    // This first save leaves three rows for mine 1: category 1 in both semesters and category 5 in
    // the second. The next save must reduce them to one.
    GravacaoMaoObra primeira = Gravacao(1, {3, 3, 0, 0, 0, 0});
    primeira.categorias[5] = {0, 2, 0, 0, 0, 0};
    primeira.horas = {1500.0, std::nullopt};
    primeira.estruturas = {true, false, true, false, true};
    QVERIFY(GravaMaoObra(MinasMaoObra(), R1, 1, primeira));
    QVERIFY(GravaMaoObra(MinasMaoObra(), R1, 2, Gravacao(7, {1, 0, 0, 0, 0, 0})));
    // The columns are the man-hours of the two semesters, the five structures, the days lost to
    // accidents and then those lost to diseases, two semesters each. Hours not informed are Null,
    // while an unticked structure is 0.
    QCOMPARE(ColunasMina(1), QStringLiteral("1500|NULL|1|0|1|0|1|NULL|NULL|NULL|NULL"));

    // A category set back to zero loses its rows; the other mine and the complex keep theirs.
    GravacaoMaoObra segunda = Gravacao(1, {3, 0, 0, 0, 0, 0});
    // A typed 0 is a value and must be stored as 0, unlike the empty hours of the first save,
    // which became Null.
    segunda.horas = {0.0, 20.0};
    QVERIFY(GravaMaoObra(MinasMaoObra(), R1, 1, segunda));
    QCOMPARE(MaoObra(1), QStringList{QStringLiteral("1|1|3|0|0")});
    QCOMPARE(ColunasMina(1), QStringLiteral("0|20|0|0|0|0|0|NULL|NULL|NULL|NULL"));
    QCOMPARE(MaoObra(2), QStringList{QStringLiteral("7|1|1|0|0")});
    // The row with a Null IdMina belongs to the complex. A delete that filtered by number without
    // looking at the kind of unit could take it along.
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Minerador_Mao_Obra WHERE IdMina IS NULL")),
             1);
}

void TstMaoObraMina::leituraDeUmaMina()
{
    GravacaoMaoObra g = Gravacao(6, {1, 2, 3, 4, 5, 6});
    g.horas = {std::nullopt, 40.0};
    g.estruturas = {false, true, false, false, true};
    QVERIFY(GravaMaoObra(MinasMaoObra(), R1, 3, g));
    QVERIFY(GravaOcorrencias(MinasMaoObra(), R1, 3, Ocorrencia::Acidente, Ocorrencias(14, 2, 2, {10.0, std::nullopt})));
    QVERIFY(GravaOcorrencias(MinasMaoObra(), R1, 3, Ocorrencia::Doenca,
                             Ocorrencias(17, 1, 1, {std::nullopt, std::nullopt})));

    MaoObraUnidade dados;
    QVERIFY(LeMaoObra(MinasMaoObra(), R1, 3, dados));
    QVERIFY(dados.unidadeExiste);
    // Counts stored rows, not categories: category 6 has one row per semester.
    QCOMPARE(dados.linhasMaoObra, 2);
    QCOMPARE(dados.maoObra.value(6), (QuantidadesCategoria{1, 2, 3, 4, 5, 6}));
    QCOMPARE(dados.horas, (Semestres{std::nullopt, 40.0}));
    QCOMPARE(dados.estruturas, (EstruturasSaude{false, true, false, false, true}));
    // The size is checked too because value() returns a default for a missing key, so a zero count
    // alone would not prove that the row was read.
    QCOMPARE(dados.acidentes.size(), 14);
    QCOMPARE(dados.acidentes.value(1), 2);
    QCOMPARE(dados.danosAcidente.value(5), 2);
    QCOMPARE(dados.diasAcidente, (Semestres{10.0, std::nullopt}));
    QCOMPARE(dados.doencas.size(), 17);
    QCOMPARE(dados.danosDoenca.value(5), 1);
    QCOMPARE(dados.diasDoenca, (Semestres{}));

    MaoObraUnidade vazia;
    // Mine 1 is registered but has no chapter. It must read as existing, with empty containers
    // instead of zero-filled ones, and with hours that are absent, not 0.
    QVERIFY(LeMaoObra(MinasMaoObra(), R1, 1, vazia));
    QVERIFY(vazia.unidadeExiste);
    QVERIFY(vazia.maoObra.isEmpty() && vazia.acidentes.isEmpty() && vazia.danosAcidente.isEmpty());
    QVERIFY(!vazia.estruturas[0] && !vazia.horas[0]);
}

void TstMaoObraMina::primeiraMinaPorNome()
{
    // Starts with a value so that the test proves the call clears it when no mine has a workforce.
    std::optional<qint64> id = 99;
    QVERIFY(PrimeiraUnidadeComMaoObra(MinasMaoObra(), R1, id));
    QVERIFY(!id);
    QVERIFY(GravaMaoObra(MinasMaoObra(), R1, 1, Gravacao(1, {1, 0, 0, 0, 0, 0})));
    QVERIFY(GravaMaoObra(MinasMaoObra(), R1, 3, Gravacao(1, {1, 0, 0, 0, 0, 0})));
    QVERIFY(PrimeiraUnidadeComMaoObra(MinasMaoObra(), R1, id));
    // "Mina Beta" before "Mina d'Água": the accent and the case do not decide.
    QCOMPARE(id, std::optional<qint64>(1));
    QVERIFY(GravaMaoObra(MinasMaoObra(), R1, 2, Gravacao(1, {1, 0, 0, 0, 0, 0})));
    QVERIFY(PrimeiraUnidadeComMaoObra(MinasMaoObra(), R1, id));
    // Mine 2 becomes the first as soon as it has rows, although mine 1 has a lower number and was
    // saved earlier: the name decides.
    QCOMPARE(id, std::optional<qint64>(2));
}

void TstMaoObraMina::excluiMaoObra_data()
{
    QTest::addColumn<bool>("ocorrencias");
    QTest::addColumn<int>("acidentesRestantes");
    QTest::addColumn<int>("danosRestantes");
    QTest::addColumn<QString>("dias");
    // Both lists keep their damages in one table, so the 10 rows are 5 for accidents and 5 for
    // diseases. The days read 3 and 4 for accidents, 5 and 6 for diseases.
    QTest::newRow("the workforce alone") << false << 14 << 10 << QStringLiteral("3|4|5|6");
    // The days lost of the accidents and diseases deleted go with them.
    QTest::newRow("with accidents and diseases") << true << 0 << 0 << QStringLiteral("NULL|NULL|NULL|NULL");
}

void TstMaoObraMina::excluiMaoObra()
{
    QFETCH(bool, ocorrencias);
    QFETCH(int, acidentesRestantes);
    QFETCH(int, danosRestantes);
    QFETCH(QString, dias);
    GravacaoMaoObra g = Gravacao(1, {1, 1, 0, 0, 0, 0});
    g.horas = {10.0, 20.0};
    g.estruturas = {true, true, true, true, true};
    QVERIFY(GravaMaoObra(MinasMaoObra(), R1, 1, g));
    // Mine 2 gets the same chapter, so a delete that reached beyond mine 1 would show in its row
    // count.
    QVERIFY(GravaMaoObra(MinasMaoObra(), R1, 2, g));
    QVERIFY(GravaOcorrencias(MinasMaoObra(), R1, 1, Ocorrencia::Acidente, Ocorrencias(14, 1, 1, {3.0, 4.0})));
    QVERIFY(GravaOcorrencias(MinasMaoObra(), R1, 1, Ocorrencia::Doenca, Ocorrencias(17, 1, 1, {5.0, 6.0})));
    // Starts false, so the true checked below can only come from the call.
    bool tem = false;
    QVERIFY(TemAcidentesOuDoencas(MinasMaoObra(), R1, 1, tem));
    QVERIFY(tem);

    QVERIFY(ExcluiMaoObra(MinasMaoObra(), R1, 1, ocorrencias));
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Mao_Obra"), 1), 0);
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Acidente_Trabalho"), 1), acidentesRestantes);
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Dano"), 1), danosRestantes);
    // The structures and man-hours go; the days lost of the lists that stay, stay.
    QCOMPARE(ColunasMina(1), QStringLiteral("NULL|NULL|NULL|NULL|NULL|NULL|NULL|") + dias);
    QCOMPARE(MaoObra(2).size(), 2);
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Minerador_Dano WHERE IdMina IS NULL")), 1);
}

void TstMaoObraMina::ocorrenciasListasSeparadas()
{
    QVERIFY(GravaOcorrencias(MinasMaoObra(), R1, 1, Ocorrencia::Doenca, Ocorrencias(17, 2, 2, {1.0, std::nullopt})));
    QVERIFY(GravaOcorrencias(MinasMaoObra(), R1, 1, Ocorrencia::Acidente, Ocorrencias(14, 0, 0, {})));
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Acidente_Trabalho"), 1), 14);
    // Sorted by the disease flag, the five accident damages come first. mid(4, 2) takes the rows
    // on each side of the border: accident category 5 with 0, then disease category 1 with 0. The
    // 2 saved for the diseases must not have leaked into the accident row.
    QCOMPARE(DaMina(QStringLiteral("IdCategoriaDano, QtdRegistrada, AcidenteTrabalho, DoencaProfissional"),
                    QStringLiteral("tb_Mina_Minerador_Dano"), 1, QStringLiteral("DoencaProfissional, IdCategoriaDano"))
                 .mid(4, 2),
             (QStringList{QStringLiteral("5|0|1|0"), QStringLiteral("1|0|0|1")}));

    // A second save of the accidents replaces them and leaves the diseases' damages, category 5 included.
    QVERIFY(GravaOcorrencias(MinasMaoObra(), R1, 1, Ocorrencia::Acidente, Ocorrencias(14, 3, 3, {7.0, 8.0})));
    // Only kind 1 carries the 3, since the helper zeroes the other kinds.
    QCOMPARE(
        ContaDaMina(QStringLiteral("tb_Mina_Minerador_Acidente_Trabalho"), 1, QStringLiteral(" AND QtdRegistrada = 3")),
        1);
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Dano"), 1,
                         QStringLiteral(" AND DoencaProfissional <> 0 AND "
                                        "IdCategoriaDano = 5 AND QtdRegistrada = 2")),
             1);
    // The accident days are now 7 and 8, while the 1 saved with the diseases is still in its own
    // column.
    QCOMPARE(ColunasMina(1), QStringLiteral("NULL|NULL|NULL|NULL|NULL|NULL|NULL|7|8|1|NULL"));

    QVERIFY(ExcluiOcorrencias(MinasMaoObra(), R1, 1, Ocorrencia::Acidente));
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Acidente_Trabalho"), 1), 0);
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Dano"), 1, QStringLiteral(" AND AcidenteTrabalho <> 0")), 0);
    // With no accident damages left, these five rows are those of the diseases.
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Dano"), 1), 5);
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Doenca_Profissional"), 1), 17);
    QCOMPARE(ColunasMina(1), QStringLiteral("NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|1|NULL"));
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Minerador_Dano WHERE IdMina IS NULL")), 1);
}

void TstMaoObraMina::minaInexistenteRecusada()
{
    QSqlError erro;
    QVERIFY(!GravaMaoObra(MinasMaoObra(), R1, 9, Gravacao(1, {1, 0, 0, 0, 0, 0}), &erro));
    QVERIFY(erro.text().contains(QStringLiteral("não está mais cadastrada")));
    QVERIFY(!GravaOcorrencias(MinasMaoObra(), R1, 9, Ocorrencia::Doenca, Ocorrencias(17, 0, 0, {}), &erro));
    // A refusal must come without side effects, so both tables are searched for rows of the absent
    // mine 9.
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Mao_Obra"), 9), 0);
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Doenca_Profissional"), 9), 0);
}

void TstMaoObraMina::falhaNaoDeixaNada()
{
    QVERIFY(GravaOcorrencias(MinasMaoObra(), R1, 1, Ocorrencia::Acidente, Ocorrencias(14, 1, 1, {2.0, {}})));
    // The trigger is created after the first save, which has to succeed. RAISE(ABORT) undoes just
    // the failing statement, so earlier statements of the same save are undone only if the save
    // rolls back its transaction, and that is what the checks below prove.
    Sql(QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON tb_Mina_Minerador_Dano "
                       "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    QSqlError erro;
    QVERIFY(!GravaOcorrencias(MinasMaoObra(), R1, 1, Ocorrencia::Acidente, Ocorrencias(14, 4, 4, {9.0, {}}), &erro));
    QVERIFY(erro.text().contains(QStringLiteral("disco cheio")));
    // The stored accidents are as they were: the delete before the failed insert was undone.
    QCOMPARE(
        ContaDaMina(QStringLiteral("tb_Mina_Minerador_Acidente_Trabalho"), 1, QStringLiteral(" AND QtdRegistrada = 1")),
        1);
    QCOMPARE(ContaDaMina(QStringLiteral("tb_Mina_Minerador_Dano"), 1), 5);
    // The days lost are still the 2 of the first save, not the 9 of the failed one, so the mine's
    // columns belong to the same transaction as the lists.
    QCOMPARE(ColunasMina(1), QStringLiteral("NULL|NULL|NULL|NULL|NULL|NULL|NULL|2|NULL|NULL|NULL"));
}

void TstMaoObraMina::consolidado()
{
    QVERIFY(GravaMaoObra(MinasMaoObra(), R1, 1, Gravacao(6, {1, 2, 3, 4, 5, 6})));
    QVERIFY(GravaMaoObra(MinasMaoObra(), R1, 2, Gravacao(6, {10, 0, 0, 0, 0, 0})));
    DadosConsolidado dados;
    QVERIFY(LeConsolidadoMaoObra(R1, dados));
    // The consolidated table has eight categories, one more than the seven the grid offers.
    QCOMPARE(dados.categorias.size(), 8);
    const TabelaConsolidado tabela = MontaConsolidado(dados);
    // Categories are addressed by position from 0, so category 6, the one saved above, is at 5.
    const auto& operario = tabela.celulas[TabelaConsolidado::linha(5, 0)];
    QCOMPARE(operario[1], QStringLiteral("Operário"));
    // The complex's workers (IdMina Null) are not a mine's: the three kinds added up per semester.
    QCOMPARE(operario[9], QStringLiteral("19"));
    QCOMPARE(operario[10], QStringLiteral("12"));
    QCOMPARE(tabela.celulas[TabelaConsolidado::linha(5, 1)][9], QStringLiteral("-"));
}

// The guiless main creates only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TstMaoObraMina)
#include "tst_maoobramina.moc"
