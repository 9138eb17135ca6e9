// The projection of a unit's item in the database, through the mine's and the plant's profiles alike: a row
// written and read back (Nulls, texts kept as typed, the by-products in their order and named by the catalogue), a
// second save replacing the by-products, a change of a row removed meanwhile stored again, the delete and its
// refusal when the row is gone, the grouping substances offered, and the save check. Rows of another report, unit
// or item are never touched.
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "unidades/projecao/ProjecaoUnidade.h"

#include <QTest>

using namespace zev;
using namespace zev::unidades;
using namespace zev::teste;

// Writes, reads and deletes run against a new fixture for each data row, with table and column
// names taken from the profile under test. init() stores neighbouring projections for both
// profiles first, so a snapshot by Retrato() always has rows that a stray write could damage.
// Linha() builds the key a profile expects, and Dados() the content together with the by-product
// names the read should find. The save check is separate: it receives flags and typed texts and
// returns an optional Falha, empty when the entry passes.
Q_DECLARE_METATYPE(zev::unidades::PerfilProjecao)
Q_DECLARE_METATYPE(zev::unidades::LinhaProjecao)
Q_DECLARE_METATYPE(zev::unidades::Projecao)
Q_DECLARE_METATYPE(zev::unidades::EntradaCriticaProjecao)
Q_DECLARE_METATYPE(std::optional<zev::Falha>)

namespace {

const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};
const QString kDono = QStringLiteral("33.333.333/0001-33");

// The last name is a prefix: Retrato() appends 1, 2 and 3 to it, giving ProjecaoBrutaAnoMais1 and
// so on.
const PerfilProjecao kMina{QStringLiteral("tb_Mov_Producao_Bruta_Projecao"),
                           QStringLiteral("tb_Mov_Producao_Bruta_Subproduto"),
                           {QStringLiteral("IdMina")},
                           QStringLiteral("IdMinerio"),
                           QStringLiteral("ProjecaoBrutaAnoMais")};
// A plant is identified by owner and number together, hence two key columns. The mine's profile
// leaves the final member at its default.
const PerfilProjecao kUsina{QStringLiteral("tb_Mov_Producao_Beneficiada_Projecao"),
                            QStringLiteral("tb_Mov_Producao_Beneficiada_Subproduto"),
                            {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina")},
                            QStringLiteral("IdProdutoBeneficiado"),
                            QStringLiteral("ProjecaoBeneficiadaAnoMais"),
                            UnidadeRelatorio::Usina};

// The unit values must follow colunasUnidade: unit 1 with item 601 becomes {{1}, 601} for a mine
// and {{kDono, 1}, 601} for a plant.
LinhaProjecao Linha(const PerfilProjecao& p, qint64 unidade, qint64 item)
{
    return p.colunasUnidade.size() == 1 ? LinhaProjecao{{unidade}, item} : LinhaProjecao{{kDono, unidade}, item};
}

// The content covers the delicate cases at once: outer blanks and an apostrophe in the text, a
// chemical text and second year left unset, and a third year of 0 that must not come back as
// unset.
Projecao Dados(const QList<qint64>& subprodutos)
{
    Projecao d;
    d.caracteristicaFisica = QStringLiteral("  Granulado d'Oeste ");
    d.anoMais1 = 1200000;
    d.anoMais3 = 0;
    const QHash<qint64, QString> nomes{
        {1, QStringLiteral("OURO")}, {2, QStringLiteral("PRATA")}, {3, QStringLiteral("COBRE")}};
    // The order given is kept, since it is part of what the read is compared with; a number
    // outside the three known here gets an empty name.
    for (const qint64 s : subprodutos)
        d.subprodutos << Subproduto{s, nomes.value(s)};
    return d;
}

// Every row of both tables, as "table:row", to show what a write touched.
QStringList Retrato(const PerfilProjecao& p)
{
    const QString chaves = QStringLiteral("MineradorCPF_CNPJ, AnoBaseZev, ") +
                           p.colunasUnidade.join(QStringLiteral(", ")) + QStringLiteral(", ") + p.colunaItem;
    QStringList r;
    const QString anos = QStringList{p.prefixoProjecao + QLatin1Char('1'), p.prefixoProjecao + QLatin1Char('2'),
                                     p.prefixoProjecao + QLatin1Char('3')}
                             .join(QStringLiteral(", "));
    // Nulls are shown as such here, so a year changed from Null to 0 or to an empty value alters
    // the snapshot.
    for (const QString& l : LinhasComNulo(QStringLiteral("SELECT %1, CaracteristicaFisica, CaracteristicaQuimica, %2 "
                                                         "FROM %3 ORDER BY %1")
                                              .arg(chaves, anos, p.tabela)))
        r << QStringLiteral("linha:") + l;
    // The key sorts the rows of one projection together and rowid then keeps its by-products in
    // the order they were inserted, so a reordering shows too.
    for (const QString& l :
         Linhas(QStringLiteral("SELECT %1, IdSubstancia FROM %2 ORDER BY %1, rowid").arg(chaves, p.tabelaSubprodutos)))
        r << QStringLiteral("sub:") + l;
    return r;
}

} // namespace

class TstProjecaoUnidade : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void gravaERele_data();
    void gravaERele();
    void segundaGravacaoSubstitui_data();
    void segundaGravacaoSubstitui();
    void exclusao_data();
    void exclusao();
    void substanciasAgrupadoras();
    void critica_data();
    void critica();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstProjecaoUnidade::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    for (const ChaveRelatorio& r : {R1, R2}) {
        const RelatorioTeste relatorio(r);
        relatorio.declarante().linha(QStringLiteral("tb_Proprietario_Usina"),
                                     {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono}});
        // Unit 2 exists but never receives a projection in init(), which lets gravaERele() read a
        // valid unit with nothing stored.
        for (const qint64 unidade : {1, 2}) {
            relatorio.mina(unidade, QStringLiteral("MINA %1").arg(unidade));
            relatorio.linha(QStringLiteral("tb_Usina"),
                            {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono}, {QStringLiteral("IdUsina"), unidade}});
        }
    }
    // A neighbour of every write: the same unit and item in the other report, another item of the same unit.
    for (const PerfilProjecao* p : {&kMina, &kUsina}) {
        // The tests write to R1, unit 1, item 601. Each neighbour differs from that key in one
        // part only, the year here and the item in the next line, so a condition missing from a
        // WHERE clause would hit one of them.
        QVERIFY(GravaProjecao(*p, R2, Linha(*p, 1, 601), Dados({1})));
        QVERIFY(GravaProjecao(*p, R1, Linha(*p, 1, 700), Dados({2})));
    }
}

void TstProjecaoUnidade::cleanup()
{
    m_programa.reset();
}

void TstProjecaoUnidade::gravaERele_data()
{
    QTest::addColumn<PerfilProjecao>("perfil");
    QTest::newRow("mina") << kMina;
    QTest::newRow("usina") << kUsina;
}

void TstProjecaoUnidade::gravaERele()
{
    QFETCH(PerfilProjecao, perfil);
    const QStringList antes = Retrato(perfil);
    const LinhaProjecao linha = Linha(perfil, 1, 601);
    // A by-product the catalogue lacks is stored but not listed.
    Projecao d = Dados({3, 1, 2});
    // The stored order is 3, 999999, 1, 2 and the expected one 3, 1, 2: the unknown number drops
    // out without disturbing the rest, and a read sorted by number would fail.
    d.subprodutos.insert(1, Subproduto{999999, QString()});
    QVERIFY(GravaProjecao(perfil, R1, linha, d));
    std::optional<Projecao> lido;
    // The return value tells whether the query worked; whether a row was found is told by the
    // optional.
    QVERIFY(LeProjecao(perfil, R1, linha, lido));
    QVERIFY(lido);
    QCOMPARE(*lido, Dados({3, 1, 2}));
    // Five new rows: the projection itself and four by-products, the unknown one included.
    QCOMPARE(Retrato(perfil).size(), antes.size() + 5);
    for (const QString& l : antes)
        QVERIFY(Retrato(perfil).contains(l));

    // Nothing stored: nothing read.
    QVERIFY(LeProjecao(perfil, R1, Linha(perfil, 2, 601), lido));
    QVERIFY(!lido);
}

void TstProjecaoUnidade::segundaGravacaoSubstitui_data()
{
    QTest::addColumn<PerfilProjecao>("perfil");
    QTest::addColumn<bool>("removidaAntes");
    QTest::newRow("mina") << kMina << false;
    QTest::newRow("usina") << kUsina << false;
    // A change whose row another window deleted is stored again, not lost under "Registro alterado.".
    QTest::newRow("mina removida") << kMina << true;
    QTest::newRow("usina removida") << kUsina << true;
}

// Both the plain second save and the save after a removal must end in the same state, so the
// assertions do not depend on removidaAntes.
void TstProjecaoUnidade::segundaGravacaoSubstitui()
{
    QFETCH(PerfilProjecao, perfil);
    QFETCH(bool, removidaAntes);
    const LinhaProjecao linha = Linha(perfil, 1, 601);
    QVERIFY(GravaProjecao(perfil, R1, linha, Dados({1, 2})));
    if (removidaAntes)
        QVERIFY(ExcluiProjecao(perfil, R1, linha));
    // Fields filled by the first save, such as the physical text and the first and third years,
    // are left unset here, so the save must clear them and not merely write the new values over
    // the old.
    Projecao d;
    d.caracteristicaQuimica = QStringLiteral("Fe 65%");
    d.anoMais2 = 12.5;
    d.subprodutos = {Subproduto{2, QStringLiteral("PRATA")}};
    QVERIFY(GravaProjecao(perfil, R1, linha, d));
    std::optional<Projecao> lido;
    QVERIFY(LeProjecao(perfil, R1, linha, lido));
    // Comparing the optionals covers a missing row as well, with no dereference of an empty value.
    QCOMPARE(lido, std::optional<Projecao>(d));
    // An empty list leaves the row without by-products.
    d.subprodutos.clear();
    QVERIFY(GravaProjecao(perfil, R1, linha, d));
    QVERIFY(LeProjecao(perfil, R1, linha, lido));
    QCOMPARE(lido, std::optional<Projecao>(d));
}

void TstProjecaoUnidade::exclusao_data()
{
    QTest::addColumn<PerfilProjecao>("perfil");
    QTest::addColumn<bool>("armazenada");
    QTest::addColumn<bool>("aceita");
    QTest::newRow("mina") << kMina << true << true;
    QTest::newRow("usina") << kUsina << true << true;
    // Nothing reported as deleted that was not.
    QTest::newRow("mina sem linha") << kMina << false << false;
    QTest::newRow("usina sem linha") << kUsina << false << false;
}

void TstProjecaoUnidade::exclusao()
{
    QFETCH(PerfilProjecao, perfil);
    QFETCH(bool, armazenada);
    QFETCH(bool, aceita);
    // Holds the neighbours alone, as item 601 is not stored yet. The final comparison therefore
    // serves both cases: an accepted delete removes the row with its by-products, and a refused
    // one changes nothing.
    const QStringList vizinhos = Retrato(perfil);
    const LinhaProjecao linha = Linha(perfil, 1, 601);
    if (armazenada)
        QVERIFY(GravaProjecao(perfil, R1, linha, Dados({1, 2})));
    QSqlError erro;
    QCOMPARE(ExcluiProjecao(perfil, R1, linha, &erro), aceita);
    // The error is set exactly when the delete is refused, so a caller can tell a missing row from
    // a success.
    QCOMPARE(erro.isValid(), !aceita);
    if (!aceita)
        QCOMPARE(erro.databaseText(), QStringLiteral("Registro não encontrado."));
    QCOMPARE(Retrato(perfil), vizinhos);
}

void TstProjecaoUnidade::substanciasAgrupadoras()
{
    const ConsultaLista c = ConsultaSubstanciasAgrupadoras();
    // The test adds its own ORDER BY, so the query must not already end in one.
    const QStringList linhas = Linhas(c.sql + QStringLiteral(" ORDER BY 1"), c.valores);
    QVERIFY(linhas.contains(QStringLiteral("1|OURO")));
    // ÁGUA MINERAL (4) groups the waters and is left out; a grouped substance (5) is no choice of its own.
    QVERIFY(!linhas.contains(QStringLiteral("4|ÁGUA MINERAL")));
    // The bar is part of the prefix so that numbers such as 50 or 51 do not match.
    for (const QString& l : linhas)
        QVERIFY2(!l.startsWith(QStringLiteral("5|")), qPrintable(l));
    // One row for each distinct grouping substance other than 4. A Null grouping number fails the
    // <> comparison and is not counted.
    QCOMPARE(linhas.size(), Linhas(QStringLiteral("SELECT DISTINCT IdSubstanciaAgrupadora FROM tb_Substancia WHERE "
                                                  "IdSubstanciaAgrupadora <> 4"))
                                .size());
}

void TstProjecaoUnidade::critica_data()
{
    QTest::addColumn<EntradaCriticaProjecao>("entrada");
    QTest::addColumn<std::optional<Falha>>("esperada");
    const auto entrada = [](bool unidade, bool item, QString a1, QString a2, QString a3) {
        return EntradaCriticaProjecao{unidade, item, {a1, a2, a3}};
    };
    const QString s = QStringLiteral("1.000");
    // Everything is missing, yet the mine's combo alone is painted: the check stops at the first
    // failure, in the order unit, item, years. The combos are painted without a focus request,
    // while a year field gets both.
    QTest::newRow("sem mina") << entrada(false, false, {}, {}, {})
                              << std::optional(Falha::Numero(109).pinta({"cmbMina"}));
    QTest::newRow("sem minério") << entrada(true, false, s, s, s)
                                 << std::optional(Falha::Numero(109).pinta({"cmbMinerio"}));
    // A text of blanks counts as empty, and the second and third years, also empty, are not
    // reported along with the first.
    QTest::newRow("anos vazios: só o primeiro")
        << entrada(true, true, QStringLiteral("  "), {}, {})
        << std::optional(Falha::Numero(109).pinta({"txtAnoBase1"}).focaliza("txtAnoBase1"));
    QTest::newRow("segundo ano") << entrada(true, true, s, {}, s)
                                 << std::optional(Falha::Numero(109).pinta({"txtAnoBase2"}).focaliza("txtAnoBase2"));
    QTest::newRow("terceiro ano") << entrada(true, true, s, s, {})
                                  << std::optional(Falha::Numero(109).pinta({"txtAnoBase3"}).focaliza("txtAnoBase3"));
    // A typed 0 is a filled field; an empty optional stands for an accepted entry.
    QTest::newRow("zero passa") << entrada(true, true, QStringLiteral("0"), s, s) << std::optional<Falha>();
}

void TstProjecaoUnidade::critica()
{
    QFETCH(EntradaCriticaProjecao, entrada);
    QFETCH(std::optional<Falha>, esperada);
    // The names of the unit and item combos come from the caller, whereas those of the year fields
    // are fixed inside the check.
    QCOMPARE(CriticaProjecao(entrada, QStringLiteral("cmbMina"), QStringLiteral("cmbMinerio")), esperada);
}

QTEST_MAIN(TstProjecaoUnidade)
#include "tst_projecaounidade.moc"
