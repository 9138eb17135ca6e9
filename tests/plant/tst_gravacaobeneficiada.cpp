// Storing, reading and deleting a beneficiated movement line: the rows a save writes (head, the five monthly
// groups with every month, substances, transfers, catalogue pairs) for a new and a changed line; the groups a
// later save removes; the average sale price cleared only for the groups that hold the product; the KVT rows
// kept through the rewrite; the stored transfers dropped with what the receiving plant built on them; the other
// chapters a change touches and their deletion with their children; a statement failing in the middle leaving
// every table as it was; the checks on the transfers and the initial stock.
#include "BaseMovimentoBeneficiado.h"
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "plant/movimento/CriticaBeneficiada.h"
#include "plant/movimento/GravacaoBeneficiada.h"

#include <QTest>

using namespace zev;
using namespace zev::usina;
using namespace zev::teste;

// Makes the two structs known to Qt's meta-type system, by which the test columns in
// dependencias_data carry them to QFETCH. The macro has to stand outside any namespace, hence the
// fully qualified names.
Q_DECLARE_METATYPE(zev::usina::TotaisLinha)
Q_DECLARE_METATYPE(zev::usina::DependenciasBeneficiada)

namespace {

using F = FiguraBeneficiada;

// The order matters, because the tests take slices by position. Entry 0 is the head, mid(1, 5)
// gives the five monthly groups, mid(0, 7) adds the substances, and mid(0, 9) gives the tables
// that carry the whole key of a line, KVT rows and transfers included. A table put in the middle
// would shift these slices; one added at the end only widens what Estado compares.
const QStringList kTabelas{
    QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio"),
    QStringLiteral("tb_Mov_Producao_Beneficiada_Producao"),
    QStringLiteral("tb_Mov_Producao_Beneficiada_Venda"),
    QStringLiteral("tb_Mov_Producao_Beneficiada_Consumo"),
    QStringLiteral("tb_Mov_Producao_Beneficiada_Tratamento"),
    QStringLiteral("tb_Mov_Producao_Beneficiada_Transferencia"),
    QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia"),
    QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia_KVT"),
    QStringLiteral("tb_Transferencia_entre_Usinas"),
    QStringLiteral("tb_Minerio_Produto_Beneficiado"),
    QStringLiteral("tb_Substancia_Produto_Beneficiado"),
    QStringLiteral("tb_Balanco_Massa"),
    QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado"),
    QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Detalhe"),
    QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Custo"),
    QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado"),
    QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado_Detalhe"),
    QStringLiteral("tb_Usina_Mercado_Consumidor"),
    QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor"),
    QStringLiteral("tb_Usina_Consumo_Setorial"),
};

// Reads a whole table without a filter, so a change to another plant, product or report shows up
// as well.
QList<QStringList> Todas(const QString& tabela)
{
    QList<QStringList> linhas = linhasEmTexto(Conexao(), QStringLiteral("SELECT * FROM ") + tabela);
    // A SELECT without ORDER BY promises no order, and a rewrite may put the same rows back in
    // another one. Sorting makes two readings equal when they hold the same rows, duplicates
    // counted.
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// Snapshot of the tables in kTabelas, keyed by table name. A test takes one before a save or
// deletion that has to fail and one after it; equal snapshots mean that nothing of the failed work
// stayed in these tables.
QMap<QString, QList<QStringList>> Estado()
{
    QMap<QString, QList<QStringList>> estado;
    for (const QString& t : kTabelas)
        estado.insert(t, Todas(t));
    return estado;
}

// Counts the rows stored under the full key of the line, with the report fixed to R1. A test on
// another report cannot use it, which is why exclusao has its own counter that takes the report as
// an argument.
int DaLinha(const QString& tabela, const LinhaBeneficiada& l)
{
    return contaLinhas(Conexao(), tabela,
                       QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND ProprietarioCPF_CNPJ = ? AND "
                                      "IdUsina = ? AND IdMinerio = ? AND IdProdutoBeneficiado = ?"),
                       {R1.declarante, R1.anoBase, l.proprietario, l.idUsina, l.idMinerio, l.idProduto});
}

// Gives each row as one string with its columns joined by "|" and a database Null written as NULL,
// so an expected row can be written as a single literal such as "3|NULL|NULL". The result follows
// the query's order, so a query for several rows needs an ORDER BY to be comparable.
QStringList Unidas(const QString& sql, const QVariantList& valores = {})
{
    return linhasUnidas(Conexao(), sql, valores);
}

// A line with every group filled: production 1000 in January and 500 in June, sales, consumption, treatment
// (sent to plant B) and transformation, values in R$; iron with its grade and contained quantity.
MovimentoBeneficiado Completo(const UsinasMov& u)
{
    MovimentoBeneficiado m;
    m.estoqueInicial = 200;
    // The 1225 is 200 + 1500 - 300 - 100 - 50 - 25: the initial stock plus production, less sale,
    // consumption, treatment and transformation. The adjustment of 10 below is not part of this
    // sum.
    m.estoqueFinal = 1225;
    m.ajusteEstoque = 10;
    // The sign is kept apart from the amount: the adjustment itself stays a positive 10, and "-"
    // goes to a column of its own.
    m.sinalAjusteEstoque = QStringLiteral("-");
    // The second index is the month counted from 0, so 0 is January, 2 is March and 11 is
    // December. Each group uses months of its own, so a figure written to the wrong group or month
    // shows up when the line is read back.
    m.meses[F::QtdProducao][0] = 1000;
    m.meses[F::QtdProducao][5] = 500;
    m.meses[F::QtdVenda][2] = 300;
    m.meses[F::ValorVenda][2] = 1234.56;
    m.meses[F::QtdConsumo][3] = 100;
    m.meses[F::ValorConsumo][3] = 50;
    m.meses[F::QtdTratamento][4] = 50;
    m.meses[F::QtdTransfTransformacao][11] = 25;
    m.meses[F::ValorTransfTransformacao][11] = 10.5;
    // Copper has neither grade nor contained quantity, which covers the blank case. For iron the
    // contained quantity fits the production: 65.5 % of 1500 is 982.5. Copper has to stay first,
    // since correlacaoKVTMantida removes it by position.
    m.substancias = {{kSubCobre, std::nullopt, std::nullopt}, {kSubFerro, 65.5, 982.5}};
    // The 50 sent to plant B equals the treatment total set above for May. ErroEmTransferencia
    // reports a list whose sum differs from that column, so the two figures should be changed
    // together.
    m.transferencias = {{u.b, QStringLiteral("USINA B"), 50, kDonoMov}};
    return m;
}

// A KVT correlation row of the line as the correlation dialog stores it (the whole substance to one KVT substance).
void CorrelacaoDoUsuario(const LinhaBeneficiada& l, qint64 substancia, qint64 kvt)
{
    // PermiteAlteracao 1 tells this row from the default row a save writes by itself, which
    // correlacaoKVTMantida expects with 0.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia_KVT"),
                             {{QStringLiteral("ProprietarioCPF_CNPJ"), l.proprietario},
                              {QStringLiteral("IdUsina"), l.idUsina},
                              {QStringLiteral("IdMinerio"), l.idMinerio},
                              {QStringLiteral("IdProdutoBeneficiado"), l.idProduto},
                              {QStringLiteral("IdSubstancia"), substancia},
                              {QStringLiteral("IdSubstanciaKVT"), kvt},
                              {QStringLiteral("Percentual"), 100},
                              {QStringLiteral("PermiteAlteracao"), 1}});
}

} // namespace

// Qt Test runs the private slots by name: a slot ending in _data supplies the rows for the slot
// without the suffix, and init and cleanup run around each of those rows. Every data row therefore
// starts from a newly built base and may change or break it without touching the next. Renaming a
// test without its _data slot would leave QFETCH without data.
class TstGravacaoBeneficiada : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void novaLinhaLidaDeNovo();
    void gruposEsvaziados_data();
    void gruposEsvaziados();
    void tipoProduto_data();
    void tipoProduto();
    void precoMedioDosGruposDoProduto();
    void correlacaoKVTMantida();
    void correlacaoDeSubstanciaMultipla();
    void retiraTransferencias();
    void falhaNoMeio_data();
    void falhaNoMeio();
    void dependencias_data();
    void dependencias();
    void excluirDependencias();
    void temInfo_data();
    void temInfo();
    void avisoCFEM();
    void exclusao_data();
    void exclusao();
    void transferenciasConferidas_data();
    void transferenciasConferidas();
    void recusaUsinaTrocada_data();
    void recusaUsinaTrocada();
    void estoqueSemMovimento_data();
    void estoqueSemMovimento();

private:
    // Owned for the length of one test run: created in init, destroyed in cleanup.
    std::unique_ptr<ProgramaTeste> m_programa;
    // Numbers of the plants that the base registers, a, b and c. They are taken again in each
    // init, so a test should use these members and not fixed numbers.
    UsinasMov m_u;
};

void TstGravacaoBeneficiada::init()
{
    // The program has to exist before BaseMovimentoBeneficiado fills in the plants for it, so
    // these two lines cannot change places.
    m_programa = std::make_unique<ProgramaTeste>();
    m_u = BaseMovimentoBeneficiado();
}

void TstGravacaoBeneficiada::cleanup()
{
    // Destroying the program here keeps two from existing at once. In init the new object is built
    // before the assignment releases the old one, so without this reset the next test would start
    // its program while the previous one was still alive.
    m_programa.reset();
}

void TstGravacaoBeneficiada::novaLinhaLidaDeNovo()
{
    const LinhaBeneficiada l = LinhaA(m_u);
    const MovimentoBeneficiado m = Completo(m_u);
    QSqlError erro;
    QVERIFY2(GravaMovimentoBeneficiado(R1, l, m, {}, &erro), qPrintable(erro.text()));
    // A second save of the same line rewrites it: no second row anywhere, the catalogue pairs once.
    QVERIFY(GravaMovimentoBeneficiado(R1, l, m, {}, &erro));
    // Reading has two outcomes to check: the return value tells whether the statements worked, and
    // the optional tells whether the line was found. Both are tested before the optional is
    // dereferenced.
    std::optional<MovimentoBeneficiado> lido;
    QVERIFY(LeMovimentoBeneficiado(R1, l, lido, &erro));
    QVERIFY(lido);
    // Compares the whole movement at once: stocks, months, substances with their blank values and
    // the transfer list, all after the second save.
    QCOMPARE(*lido, m);
    // Of these seven tables only the substance table holds more than one row for the line, one for
    // copper and one for iron. The name test picks it out by its ending; the KVT table ends
    // differently and lies outside the slice.
    for (const QString& t : kTabelas.mid(0, 7))
        QVERIFY2(DaLinha(t, l) == (t.endsWith(QLatin1String("Substancia")) ? 2 : 1), qPrintable(t));
    QCOMPARE(Unidas(QStringLiteral("SELECT TipoProduto, EstoqueInicial, EstoqueFinal, AjusteEstoque, "
                                   "SinalAjusteEstoque FROM tb_Mov_Producao_Beneficiada_Minerio")),
             QStringList{QStringLiteral("M|200|1225|10|-")});
    // Every month is written, zero months included.
    QCOMPARE(Unidas(QStringLiteral("SELECT QtdVendaJan, ValorVendaJan, QtdVendaMar, ValorVendaMar, ValorVendaDez "
                                   "FROM tb_Mov_Producao_Beneficiada_Venda")),
             QStringList{QStringLiteral("0|0|300|1234.56|0")});
    // Copper's blank grade and contained quantity have to be stored as Null and not as 0, or
    // reading the line back could not tell a blank from a typed zero.
    QCOMPARE(Unidas(QStringLiteral("SELECT IdSubstancia, Teor, Contido FROM tb_Mov_Producao_Beneficiada_Substancia "
                                   "ORDER BY IdSubstancia")),
             (QStringList{QStringLiteral("3|NULL|NULL"), QStringLiteral("6|65.5|982.5")}));
    QCOMPARE(Unidas(QStringLiteral("SELECT IdUsinaDestino, ProprietarioCPF_CNPJDestino, Quantidade FROM "
                                   "tb_Transferencia_entre_Usinas")),
             QStringList{QString::number(m_u.b) + QStringLiteral("|") + kDonoMov + QStringLiteral("|50")});
    // The catalogue pairs: added once by the user where missing, the installation's left as they are.
    QCOMPARE(Unidas(QStringLiteral("SELECT Inclusao FROM tb_Minerio_Produto_Beneficiado WHERE IdMinerio = ? AND "
                                   "IdProdutoBeneficiado = ?"),
                    {kHematitico, kSinter}),
             QStringList{QStringLiteral("0")});
    QCOMPARE(Unidas(QStringLiteral("SELECT IdSubstancia, Inclusao FROM tb_Substancia_Produto_Beneficiado WHERE "
                                   "IdProdutoBeneficiado = ? ORDER BY IdSubstancia"),
                    {kSinter}),
             (QStringList{QStringLiteral("3|1"), QStringLiteral("6|0")}));
    // An input and product the catalogue does not hold as a pair. The save has to add it with
    // Inclusao 1, and saving twice shows that the second save finds the pair instead of inserting
    // it again.
    const LinhaBeneficiada nova = LinhaA(m_u, kGranulado, kPellet);
    QVERIFY(GravaMovimentoBeneficiado(R1, nova, m, {}));
    QVERIFY(GravaMovimentoBeneficiado(R1, nova, m, {}));
    QCOMPARE(Unidas(QStringLiteral("SELECT Inclusao FROM tb_Minerio_Produto_Beneficiado WHERE IdMinerio = ? AND "
                                   "IdProdutoBeneficiado = ?"),
                    {kGranulado, kPellet}),
             QStringList{QStringLiteral("1")});
}

// Each row names the figures of one monthly group and the one table that has to lose its row when
// they are emptied. The figures travel as int and are cast back to the enum in the test.
void TstGravacaoBeneficiada::gruposEsvaziados_data()
{
    QTest::addColumn<QList<int>>("figuras");
    QTest::addColumn<QString>("tabela");
    QTest::newRow("production") << QList<int>{int(F::QtdProducao)}
                                << QStringLiteral("tb_Mov_Producao_Beneficiada_Producao");
    // Sale, consumption and transformation have a quantity and a value. Both are listed, so that
    // the group is empty as a whole after the loop in the test.
    QTest::newRow("sale") << QList<int>{int(F::QtdVenda), int(F::ValorVenda)}
                          << QStringLiteral("tb_Mov_Producao_Beneficiada_Venda");
    QTest::newRow("consumption") << QList<int>{int(F::QtdConsumo), int(F::ValorConsumo)}
                                 << QStringLiteral("tb_Mov_Producao_Beneficiada_Consumo");
    QTest::newRow("treatment") << QList<int>{int(F::QtdTratamento)}
                               << QStringLiteral("tb_Mov_Producao_Beneficiada_Tratamento");
    QTest::newRow("transformation") << QList<int>{int(F::QtdTransfTransformacao), int(F::ValorTransfTransformacao)}
                                    << QStringLiteral("tb_Mov_Producao_Beneficiada_Transferencia");
}

void TstGravacaoBeneficiada::gruposEsvaziados()
{
    QFETCH(QList<int>, figuras);
    QFETCH(QString, tabela);
    const LinhaBeneficiada l = LinhaA(m_u);
    MovimentoBeneficiado m = Completo(m_u);
    QVERIFY(GravaMovimentoBeneficiado(R1, l, m, {}));
    // Assigning {} blanks the twelve months of a figure at once. The first save has already stored
    // a row for the group, so the second one has to delete it and not merely skip the insert.
    for (const int f : figuras)
        m.meses[static_cast<F>(f)] = {};
    // The transfer list belongs to the treatment column. Left in place with the column emptied, it
    // would be the mismatch that transferenciasConferidas expects as Divergente.
    if (tabela.endsWith(QLatin1String("Tratamento")))
        m.transferencias.clear();
    QVERIFY(GravaMovimentoBeneficiado(R1, l, m, {}));
    // The slice leaves out the head, which stays even when a group goes. For the sale case, for
    // example, the counts have to be 1, 0, 1, 1, 1.
    for (const QString& t : kTabelas.mid(1, 5))
        QVERIFY2(DaLinha(t, l) == (t == tabela ? 0 : 1), qPrintable(t));
}

// The numbers are the input ids of the line. 582 and 583 are neighbours, so the two rows fix the
// exact point at which the stored TipoProduto changes from P to M.
void TstGravacaoBeneficiada::tipoProduto_data()
{
    QTest::addColumn<qint64>("entrada");
    QTest::addColumn<QString>("tipo");
    QTest::newRow("583 is an ore") << qint64(583) << QStringLiteral("M");
    QTest::newRow("582 is a product") << qint64(582) << QStringLiteral("P");
}

void TstGravacaoBeneficiada::tipoProduto()
{
    QFETCH(qint64, entrada);
    QFETCH(QString, tipo);
    MovimentoBeneficiado m;
    m.estoqueInicial = 0;
    m.estoqueFinal = 0;
    QVERIFY(GravaMovimentoBeneficiado(R1, LinhaA(m_u, entrada), m, {}));
    // Nothing moved: a head row without any monthly row; a blank adjustment is Null with the blank sign.
    QCOMPARE(Unidas(QStringLiteral("SELECT TipoProduto, AjusteEstoque, '[' || SinalAjusteEstoque || ']' FROM "
                                   "tb_Mov_Producao_Beneficiada_Minerio")),
             QStringList{tipo + QStringLiteral("|NULL|[ ]")});
    for (const QString& t : kTabelas.mid(1, 5))
        QCOMPARE(DaLinha(t, LinhaA(m_u, entrada)), 0);
}

void TstGravacaoBeneficiada::precoMedioDosGruposDoProduto()
{
    // Cost groups 1 (the line's product) and 2 (another product) at plant A, group 3 (the product) at plant B,
    // each with its average sale price (IdCusto 8) and another cost.
    const QList<std::tuple<qint64, qint64, qint64>> grupos{
        {m_u.a, 1, kSinter}, {m_u.a, 2, kPellet}, {m_u.b, 3, kSinter}};
    for (const auto& [usina, grupo, produto] : grupos) {
        const Valores chave{{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                            {QStringLiteral("IdUsina"), usina},
                            {QStringLiteral("IdGrupoProdutoBeneficiado"), grupo}};
        RelatorioTeste(R1).linha(QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado"), chave);
        RelatorioTeste(R1).linha(QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Detalhe"),
                                 chave + Valores{{QStringLiteral("IdProdutoBeneficiado"), produto}});
        // Cost 1 stands beside cost 8 to show that the clearing picks by IdCusto as well as by
        // group. The value 7 is there so that a row set to 0 can be told from one left alone.
        for (const int custo : {8, 1})
            RelatorioTeste(R1).linha(QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Custo"),
                                     chave + Valores{{QStringLiteral("IdCusto"), custo}, {QStringLiteral("Custo"), 7}});
    }
    const LinhaBeneficiada l = LinhaA(m_u);
    MovimentoBeneficiado m = Completo(m_u);
    // Quantity and value of the sale are emptied before the first save, so the price has to be
    // cleared even though no sale row of the line was ever stored.
    m.meses[F::QtdVenda] = {};
    m.meses[F::ValorVenda] = {};
    QVERIFY(GravaMovimentoBeneficiado(R1, l, m, {}));
    // Of the six cost rows only "1|8" changes, from 7 to 0: plant A, the line's product and the
    // average sale price all match. Group 2 fails on the product, group 3 on the plant, and the
    // rows of cost 1 on the cost. The cleared row stays in the table with 0 and is not deleted.
    QCOMPARE(Unidas(QStringLiteral("SELECT IdGrupoProdutoBeneficiado, IdCusto, Custo FROM "
                                   "tb_Usina_Grupo_Produto_Beneficiado_Custo ORDER BY 1, 2")),
             (QStringList{QStringLiteral("1|1|7"), QStringLiteral("1|8|0"), QStringLiteral("2|1|7"),
                          QStringLiteral("2|8|7"), QStringLiteral("3|1|7"), QStringLiteral("3|8|7")}));
    // No sale row is added for a line without sales.
    QCOMPARE(DaLinha(QStringLiteral("tb_Mov_Producao_Beneficiada_Venda"), l), 0);
}

void TstGravacaoBeneficiada::correlacaoKVTMantida()
{
    const LinhaBeneficiada l = LinhaA(m_u);
    MovimentoBeneficiado m = Completo(m_u);
    QString ids;
    // The last argument receives the ids of the substances whose KVT correlation the save could
    // not settle and leaves to the user.
    QVERIFY(GravaMovimentoBeneficiado(R1, l, m, {}, nullptr, &ids));
    // Iron stands for one KVT substance of sinter feed alone: its default row; copper for none.
    QCOMPARE(ids, QString());
    // Substance 6 is iron, tied with 100 % to KVT substance 1. PermiteAlteracao 0 marks it as a
    // default row, and no row for copper means that none was made up for it.
    QCOMPARE(Unidas(QStringLiteral("SELECT IdSubstancia, IdSubstanciaKVT, Percentual, PermiteAlteracao FROM "
                                   "tb_Mov_Producao_Beneficiada_Substancia_KVT")),
             QStringList{QStringLiteral("6|1|100|0")});
    CorrelacaoDoUsuario(l, kSubCobre, 4);
    // Saved again: the rows come back once. Copper taken off the list: its correlation goes, iron's stays once.
    QVERIFY(GravaMovimentoBeneficiado(R1, l, m, {}));
    // Two rows are iron's default and the copper row added by hand. A third would mean that the
    // save inserted the default again beside the one it kept.
    QCOMPARE(
        contaLinhas(Conexao(), QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia_KVT"), QStringLiteral("1 = 1")),
        2);
    // The list begins with copper, so this leaves iron alone in it.
    m.substancias.removeFirst();
    QVERIFY(GravaMovimentoBeneficiado(R1, l, m, {}));
    QCOMPARE(Unidas(QStringLiteral("SELECT IdSubstancia, IdSubstanciaKVT, Percentual FROM "
                                   "tb_Mov_Producao_Beneficiada_Substancia_KVT")),
             QStringList{QStringLiteral("6|1|100")});
}

void TstGravacaoBeneficiada::correlacaoDeSubstanciaMultipla()
{
    // Clay stands for two KVT substances of refractory clay: it is handed back for the user, in the list's order
    // after another; a row the user gave it stays through every save.
    const LinhaBeneficiada l = LinhaA(m_u, kGranulado, kArgilaRefrataria);
    MovimentoBeneficiado m;
    m.estoqueInicial = 0;
    m.meses[F::QtdProducao][0] = 10;
    m.substancias = {{kSubArgila, std::nullopt, std::nullopt}, {kSubFerro, std::nullopt, 1}};
    OpcoesGravacaoBeneficiada opcoes;
    // The list order differs on purpose from the order of m.substancias above, where clay comes
    // first. Iron is asked about first but gives neither an id nor a KVT row for this product, so
    // clay is the only id handed back.
    opcoes.ordemSubstancias = {kSubFerro, kSubArgila};
    QString ids;
    QVERIFY(GravaMovimentoBeneficiado(R1, l, m, opcoes, nullptr, &ids));
    QCOMPARE(ids, QString::number(kSubArgila));
    CorrelacaoDoUsuario(l, kSubArgila, 58);
    QVERIFY(GravaMovimentoBeneficiado(R1, l, m, opcoes, nullptr, &ids));
    // Substance 64 is clay. Its only row is the user's, with PermiteAlteracao 1, so the save
    // neither replaced it nor put a default beside it.
    QCOMPARE(Unidas(QStringLiteral("SELECT IdSubstancia, IdSubstanciaKVT, PermiteAlteracao FROM "
                                   "tb_Mov_Producao_Beneficiada_Substancia_KVT")),
             QStringList{QStringLiteral("64|58|1")});
}

void TstGravacaoBeneficiada::retiraTransferencias()
{
    const LinhaBeneficiada l = LinhaA(m_u);
    MovimentoBeneficiado m = Completo(m_u);
    QVERIFY(GravaMovimentoBeneficiado(R1, l, m, {}));
    // Plant B declared the received sinter feed in its mass balance with exactly the quantity sent.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Balanco_Massa"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                                                                  {QStringLiteral("IdUsina"), m_u.b},
                                                                  {QStringLiteral("IdMinerio"), kSinter},
                                                                  {QStringLiteral("TipoProduto"), QStringLiteral("P")},
                                                                  {QStringLiteral("QtdMinerioMinasProprias"), 50}});
    // The column is emptied while the transfer of 50 stays in the list. That contradiction is what
    // raises the question checked on the next line.
    m.meses[F::QtdTratamento] = {};
    QVERIFY(PerguntaRetirarTransferencias(m.meses, m.transferencias));
    const auto antes = Estado();
    // A save that fails after the question was answered Yes leaves the transfers and plant B's balance.
    ProgramaTeste::executa(QStringLiteral("CREATE TEMP TRIGGER falha BEFORE INSERT ON "
                                          "tb_Mov_Producao_Beneficiada_Substancia BEGIN SELECT RAISE(ABORT, "
                                          "'falha injetada'); END"));
    // The first member of the options carries the Yes to removing the transfers. The trigger fires
    // at the substances, so whatever the save has removed by then has to come back for the
    // snapshots to match.
    QVERIFY(!GravaMovimentoBeneficiado(R1, l, m, {true, {}}));
    QVERIFY(Estado() == antes);
    // The trigger stays on the connection until it is dropped, and the save below would fail on it
    // just like the one above.
    ProgramaTeste::executa(QStringLiteral("DROP TRIGGER falha"));
    QSqlError erro;
    QVERIFY2(GravaMovimentoBeneficiado(R1, l, m, {true, {}}, &erro), qPrintable(erro.text()));
    // The list in m still names plant B, yet no transfer may be stored: with the Yes given, the
    // stored ones go and the listed one is not written again. Plant B's balance row goes too, as
    // its quantity of 50 is exactly what this line had sent.
    QCOMPARE(DaLinha(QStringLiteral("tb_Transferencia_entre_Usinas"), l), 0);
    QCOMPARE(contaLinhas(Conexao(), QStringLiteral("tb_Balanco_Massa"), QStringLiteral("IdUsina = ?"), {m_u.b}), 0);
    QCOMPARE(DaLinha(QStringLiteral("tb_Mov_Producao_Beneficiada_Tratamento"), l), 0);
}

// Each row gives the timing and table of a trigger that makes one statement fail. The different
// tables stop the save at different points, and the last row does the same for the deletion of a
// line.
void TstGravacaoBeneficiada::falhaNoMeio_data()
{
    QTest::addColumn<QString>("gatilho");
    QTest::addColumn<bool>("exclusao");
    QTest::newRow("substance on save") << QStringLiteral("BEFORE INSERT ON tb_Mov_Producao_Beneficiada_Substancia")
                                       << false;
    QTest::newRow("transfer on save") << QStringLiteral("BEFORE INSERT ON tb_Transferencia_entre_Usinas") << false;
    QTest::newRow("catalogue pair on save")
        << QStringLiteral("BEFORE INSERT ON tb_Substancia_Produto_Beneficiado") << false;
    QTest::newRow("head on delete") << QStringLiteral("BEFORE DELETE ON tb_Mov_Producao_Beneficiada_Minerio") << true;
}

void TstGravacaoBeneficiada::falhaNoMeio()
{
    QFETCH(QString, gatilho);
    QFETCH(bool, exclusao);
    const LinhaBeneficiada l = LinhaA(m_u);
    MovimentoBeneficiado m = Completo(m_u);
    QVERIFY(GravaMovimentoBeneficiado(R1, l, m, {}));
    // Gives the save a row in another chapter to remove, as opcoes.dependencias.consumoSetorial
    // asks below. The snapshot then also covers the undoing of that removal.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Usina_Consumo_Setorial"), ValoresProduto(m_u));
    const auto antes = Estado();
    // The trigger is created after the first save, which it would otherwise make fail. In SQLite,
    // RAISE(ABORT) undoes just the statement that fired it and leaves the transaction open with
    // its earlier changes, so the tables return to their former state only if the code under test
    // rolls back.
    ProgramaTeste::executa(
        QStringLiteral("CREATE TEMP TRIGGER falha %1 BEGIN SELECT RAISE(ABORT, 'falha injetada'); END").arg(gatilho));
    QSqlError erro;
    if (exclusao) {
        QVERIFY(!ExcluiMovimentoBeneficiado(R1, l, true, &erro));
    } else {
        // Substance 7 has to be new to the product's catalogue, since the trigger on the catalogue
        // pairs fires on an insert alone; copper's pair was already added by the first save. The
        // groups emptied below give the save rows to delete as well as rows to rewrite.
        m.substancias = {{kSubFerro, 1, 15}, {7, std::nullopt, std::nullopt}};
        m.meses[F::QtdVenda] = {};
        m.meses[F::ValorVenda] = {};
        m.meses[F::QtdConsumo] = {};
        m.meses[F::ValorConsumo] = {};
        m.meses[F::QtdTransfTransformacao] = {};
        m.meses[F::ValorTransfTransformacao] = {};
        OpcoesGravacaoBeneficiada opcoes;
        opcoes.dependencias.consumoSetorial = true;
        QVERIFY(!GravaMovimentoBeneficiado(R1, l, m, opcoes, &erro));
    }
    // Makes sure that the save or deletion stopped at the injected statement. A refusal for some
    // other reason would leave the tables unchanged too and would prove nothing about the
    // rollback.
    QVERIFY2(erro.text().contains(QLatin1String("falha injetada")), qPrintable(erro.text()));
    const auto depois = Estado();
    // Compares table by table instead of the two maps at once, so that a failure names the table
    // that changed.
    for (auto it = antes.cbegin(); it != antes.cend(); ++it)
        QVERIFY2(depois.value(it.key()) == it.value(), qPrintable(it.key()));
}

void TstGravacaoBeneficiada::dependencias_data()
{
    QTest::addColumn<TotaisLinha>("carregados");
    QTest::addColumn<TotaisLinha>("atuais");
    QTest::addColumn<QStringList>("tabelas"); // rows of the product at plant A
    QTest::addColumn<DependenciasBeneficiada>("esperadas");
    // The row names show the places of the figures: the first is production, the second the sale,
    // the fourth the transformation. The expected flags stand in the order cost groups, CFEM
    // groups, consumer market, sectoral consumption.
    const TotaisLinha cheio{1000, 300, 100, 25, 500};
    QTest::newRow("production unchanged never touches costs")
        << cheio << TotaisLinha{1000, 0, 100, 25, 500} << QStringList{QStringLiteral("custo")}
        << DependenciasBeneficiada{};
    QTest::newRow("production changed, product in a cost group")
        << cheio << TotaisLinha{900, 300, 100, 25, 500} << QStringList{QStringLiteral("custo")}
        << DependenciasBeneficiada{true, false, false, false};
    // A difference of 0.001 disappears at the decimals shown on screen, so 1000.001 counts as
    // unchanged and the cost group raises no flag.
    QTest::newRow("production changed at the shown decimals only")
        << cheio << TotaisLinha{1000.001, 300, 100, 25, 500} << QStringList{QStringLiteral("custo")}
        << DependenciasBeneficiada{};
    QTest::newRow("sale to zero with distribution rows")
        << cheio << TotaisLinha{1000, 0, 100, 25, 500}
        << QStringList{QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor")}
        << DependenciasBeneficiada{false, false, true, false};
    QTest::newRow("transformation to zero with buyers")
        << cheio << TotaisLinha{1000, 300, 100, 0, 500} << QStringList{QStringLiteral("tb_Usina_Mercado_Consumidor")}
        << DependenciasBeneficiada{false, false, true, false};
    QTest::newRow("every output to zero, grouped, distributed, consumed")
        << cheio << TotaisLinha{1000, 0, 0, 0, 0}
        << QStringList{QStringLiteral("cfem"), QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor"),
                       QStringLiteral("tb_Usina_Consumo_Setorial")}
        << DependenciasBeneficiada{false, true, true, true};
    // The same change as in the row before, but with no rows stored. A flag therefore needs both a
    // figure that changed in the right way and something in the other chapter to lose.
    QTest::newRow("every output to zero, nothing stored elsewhere")
        << cheio << TotaisLinha{1000, 0, 0, 0, 0} << QStringList{} << DependenciasBeneficiada{};
}

void TstGravacaoBeneficiada::dependencias()
{
    QFETCH(TotaisLinha, carregados);
    QFETCH(TotaisLinha, atuais);
    QFETCH(QStringList, tabelas);
    QFETCH(DependenciasBeneficiada, esperadas);
    for (const QString& t : tabelas) {
        // "custo" and "cfem" are short names for a pair of tables, the group and its _Detalhe with
        // the product; group 1 is built in both. Any other entry is a real table name and gets one
        // row of the line's product.
        if (t == QLatin1String("custo") || t == QLatin1String("cfem")) {
            const QString grupo = t == QLatin1String("custo") ? QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado")
                                                              : QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado");
            const Valores chave{{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                                {QStringLiteral("IdUsina"), m_u.a},
                                {QStringLiteral("IdGrupoProdutoBeneficiado"), 1}};
            RelatorioTeste(R1).linha(grupo, chave);
            RelatorioTeste(R1).linha(grupo + QStringLiteral("_Detalhe"),
                                     chave + Valores{{QStringLiteral("IdProdutoBeneficiado"), kSinter}});
        } else {
            RelatorioTeste(R1).linha(t, ValoresProduto(m_u));
        }
    }
    DependenciasBeneficiada achadas;
    // The return value tells whether the queries worked; what was found comes back in achadas.
    QVERIFY(ExisteDependencia(R1, LinhaA(m_u), carregados, atuais, achadas));
    QCOMPARE(achadas, esperadas);
}

void TstGravacaoBeneficiada::excluirDependencias()
{
    // CFEM group 1 holds the line's product, group 2 another; market rows of the product and of another product.
    for (const auto& [grupo, produto] : QList<std::pair<qint64, qint64>>{{1, kSinter}, {2, kPellet}}) {
        const Valores chave{{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                            {QStringLiteral("IdUsina"), m_u.a},
                            {QStringLiteral("IdGrupoProdutoBeneficiado"), grupo}};
        RelatorioTeste(R1).linha(QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado"), chave);
        RelatorioTeste(R1).linha(QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado_Detalhe"),
                                 chave + Valores{{QStringLiteral("IdProdutoBeneficiado"), produto}});
        RelatorioTeste(R1).linha(QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor"),
                                 ValoresProduto(m_u, produto));
        RelatorioTeste(R1).linha(QStringLiteral("tb_Usina_Consumo_Setorial"), ValoresProduto(m_u, produto));
    }
    const LinhaBeneficiada l = LinhaA(m_u);
    OpcoesGravacaoBeneficiada opcoes;
    // The CFEM and consumer market flags are set, the sectoral consumption flag is not. The
    // product's row in tb_Usina_Consumo_Setorial is still expected to go, so the market flag alone
    // has to remove both the distribution and the sectoral rows.
    opcoes.dependencias = {false, true, true, false};
    QVERIFY(GravaMovimentoBeneficiado(R1, l, Completo(m_u), opcoes));
    // The group goes with its products; the other product's group and rows stay.
    QCOMPARE(Unidas(QStringLiteral("SELECT IdGrupoProdutoBeneficiado FROM tb_CFEM_Grupo_Produto_Beneficiado")),
             QStringList{QStringLiteral("2")});
    QCOMPARE(Unidas(QStringLiteral("SELECT IdGrupoProdutoBeneficiado, IdProdutoBeneficiado FROM "
                                   "tb_CFEM_Grupo_Produto_Beneficiado_Detalhe")),
             QStringList{QStringLiteral("2|") + QString::number(kPellet)});
    for (const QString& t :
         {QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor"), QStringLiteral("tb_Usina_Consumo_Setorial")})
        QCOMPARE(Unidas(QStringLiteral("SELECT IdProdutoBeneficiado FROM ") + t),
                 QStringList{QString::number(kPellet)});
}

// The product decides for some tables and not for others. A buyer stored under another product
// already counts as information, while a projection counts only when it belongs to the line's own
// product.
void TstGravacaoBeneficiada::temInfo_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<qint64>("produto");
    QTest::addColumn<bool>("tem");
    QTest::newRow("nothing anywhere") << QString() << kSinter << false;
    QTest::newRow("a buyer of another product") << QStringLiteral("tb_Usina_Mercado_Consumidor") << kPellet << true;
    QTest::newRow("projection of the product")
        << QStringLiteral("tb_Mov_Producao_Beneficiada_Projecao") << kSinter << true;
    QTest::newRow("projection of another product")
        << QStringLiteral("tb_Mov_Producao_Beneficiada_Projecao") << kPellet << false;
    QTest::newRow("distribution of the product")
        << QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor") << kSinter << true;
}

void TstGravacaoBeneficiada::temInfo()
{
    QFETCH(QString, tabela);
    QFETCH(qint64, produto);
    QFETCH(bool, tem);
    if (!tabela.isEmpty())
        RelatorioTeste(R1).linha(tabela, ValoresProduto(m_u, produto));
    // Starts from the opposite of the expected answer, so that a call which succeeds without
    // setting the flag fails the comparison.
    bool achou = !tem;
    QVERIFY(TemInfo(R1, LinhaA(m_u), achou));
    QCOMPARE(achou, tem);
}

void TstGravacaoBeneficiada::avisoCFEM()
{
    QString aviso;
    const LinhaBeneficiada l = LinhaA(m_u);
    // The values differ clearly, 100 against 200, so the empty notice can come only from the
    // product being in no CFEM group. The same values give the notice further down, once the group
    // exists.
    QVERIFY(AvisoVerificarCFEM(R1, l, 100, 200, aviso));
    QVERIFY(aviso.isEmpty()); // outside every CFEM group
    const Valores chave{{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                        {QStringLiteral("IdUsina"), m_u.a},
                        {QStringLiteral("IdGrupoProdutoBeneficiado"), 1}};
    RelatorioTeste(R1).linha(QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado"), chave);
    RelatorioTeste(R1).linha(QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado_Detalhe"),
                             chave + Valores{{QStringLiteral("IdProdutoBeneficiado"), kSinter}});
    QVERIFY(AvisoVerificarCFEM(R1, l, 100, 100.001, aviso));
    QVERIFY(aviso.isEmpty()); // the same values at the decimals shown
    QVERIFY(AvisoVerificarCFEM(R1, l, 100, 200, aviso));
    QVERIFY(aviso.startsWith(QLatin1String("Foram modificados valores de Venda")));
}

// Each case names a second line that differs from the deleted one in a single part of the key: the
// input, the plant or the report. A deletion that left that part out of its condition would take
// the second line along.
void TstGravacaoBeneficiada::exclusao_data()
{
    QTest::addColumn<QString>("outra");
    QTest::newRow("the same plant and product from another input") << QStringLiteral("input");
    QTest::newRow("another plant") << QStringLiteral("plant");
    QTest::newRow("the same line in another report") << QStringLiteral("report");
}

void TstGravacaoBeneficiada::exclusao()
{
    QFETCH(QString, outra);
    const LinhaBeneficiada l = LinhaA(m_u);
    LinhaBeneficiada vizinha = l;
    ChaveRelatorio relatorio = R1;
    if (outra == QLatin1String("input")) {
        vizinha.idMinerio = kGranulado;
    } else if (outra == QLatin1String("plant")) {
        vizinha.idUsina = m_u.b;
    } else {
        // The other report gets its own owner and plants under the same numbers, so that the two
        // lines differ in nothing but the report. Plant B is needed as well, because the movement
        // sends 50 to it.
        relatorio = R2;
        Proprietario(R2, kDonoMov, QStringLiteral("BENEFICIADORA BETA"));
        RelatorioTeste(R2).linha(QStringLiteral("tb_Usina"),
                                 {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                                  {QStringLiteral("IdUsina"), m_u.a},
                                  {QStringLiteral("DescUsina"), QStringLiteral("USINA A")}});
        RelatorioTeste(R2).linha(QStringLiteral("tb_Usina"),
                                 {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                                  {QStringLiteral("IdUsina"), m_u.b},
                                  {QStringLiteral("DescUsina"), QStringLiteral("USINA B")}});
    }
    // Both lines with every table filled, the KVT default row of iron included.
    QVERIFY(GravaMovimentoBeneficiado(R1, l, Completo(m_u), {}));
    QVERIFY(GravaMovimentoBeneficiado(relatorio, vizinha, Completo(m_u), {}));
    // Same condition as DaLinha, but with the report passed in, since the second line may belong
    // to R2.
    const auto daLinha = [](const QString& t, const ChaveRelatorio& r, const LinhaBeneficiada& linha) {
        return contaLinhas(
            Conexao(), t,
            QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND ProprietarioCPF_CNPJ = ? AND "
                           "IdUsina = ? AND IdMinerio = ? AND IdProdutoBeneficiado = ?"),
            {r.declarante, r.anoBase, linha.proprietario, linha.idUsina, linha.idMinerio, linha.idProduto});
    };
    QSqlError erro;
    QVERIFY2(ExcluiMovimentoBeneficiado(R1, l, false, &erro), qPrintable(erro.text()));
    // The slice covers the nine tables keyed by the line. Each has to be empty for the deleted
    // line and still filled for its neighbour; the second check also shows that both lines really
    // had rows there to lose.
    for (const QString& t : kTabelas.mid(0, 9)) {
        QVERIFY2(daLinha(t, R1, l) == 0, qPrintable(t));
        QVERIFY2(daLinha(t, relatorio, vizinha) > 0, qPrintable(t));
    }
}

void TstGravacaoBeneficiada::transferenciasConferidas_data()
{
    QTest::addColumn<double>("coluna");
    QTest::addColumn<QList<double>>("quantidades");
    QTest::addColumn<int>("falha");
    QTest::newRow("nothing sent, none listed") << 0.0 << QList<double>{} << int(FalhaTransferencias::Nenhuma);
    QTest::newRow("sent, none listed") << 25.0 << QList<double>{} << int(FalhaTransferencias::SemTransferencias);
    QTest::newRow("10 + 15,5 against 25,5") << 25.5 << QList<double>{10, 15.5} << int(FalhaTransferencias::Nenhuma);
    QTest::newRow("10 + 15,5 against 25,4") << 25.4 << QList<double>{10, 15.5} << int(FalhaTransferencias::Divergente);
    // In double arithmetic 0.1 + 0.2 gives 0.30000000000000004, while the column adds up to 0.3.
    // An exact comparison would report a difference the user cannot see, so the check has to allow
    // for rounding.
    QTest::newRow("0,1 + 0,2 against 0,3") << 0.3 << QList<double>{0.1, 0.2} << int(FalhaTransferencias::Nenhuma);
    // An empty column is no excuse for a filled list: 5 against 0 is reported as a mismatch, not
    // passed over as nothing sent.
    QTest::newRow("listed with the column emptied") << 0.0 << QList<double>{5} << int(FalhaTransferencias::Divergente);
}

void TstGravacaoBeneficiada::transferenciasConferidas()
{
    QFETCH(double, coluna);
    QFETCH(QList<double>, quantidades);
    QFETCH(int, falha);
    MesesBeneficiados meses;
    // The column's total split over two months, as typed.
    meses[F::QtdTratamento][0] = coluna / 2;
    meses[F::QtdTratamento][7] = coluna / 2;
    MatrizTransfBeneficiada matriz;
    qint64 usina = 100;
    // Each entry gets a plant number of its own, from 100 upwards, so no two quantities go to the
    // same destination.
    for (const double q : quantidades)
        matriz << TransferenciaBeneficiada{usina++, QStringLiteral("USINA"), q, kDonoMov};
    QCOMPARE(int(ErroEmTransferencia(meses, matriz)), falha);
}

void TstGravacaoBeneficiada::recusaUsinaTrocada_data()
{
    QTest::addColumn<bool>("daLinha");
    QTest::addColumn<bool>("outraNoNumero");
    QTest::addColumn<QString>("recusa");
    // The message names the plant as the transfer list has it. With the plant deleted, or its
    // number held by another one, the typed name is what the user can still recognise.
    const QString trocada = QStringLiteral("A Usina de destino \"USINA C\" da transferência foi excluída ou alterada. "
                                           "Informe a transferência novamente.");
    QTest::newRow("the line's plant deleted") << true << false << QStringLiteral("Usina não cadastrada.");
    QTest::newRow("the receiving plant deleted") << false << false << trocada;
    QTest::newRow("another plant under its number") << false << true << trocada;
}

void TstGravacaoBeneficiada::recusaUsinaTrocada()
{
    // The line sends 40 to USINA C, typed while the screen showed it; then a plant is deleted before the save.
    QFETCH(bool, daLinha);
    QFETCH(bool, outraNoNumero);
    QFETCH(QString, recusa);
    const LinhaBeneficiada l = LinhaA(m_u);
    MovimentoBeneficiado m = Completo(m_u);
    m.transferencias = {{m_u.c, QStringLiteral("USINA C"), 40, kDonoMov}};
    QVERIFY(ExcluiUsina(R1, kDonoMov, daLinha ? m_u.a : m_u.c));
    // The plant registered next never takes the deleted plant's number while the program runs; one put under it by
    // other means (a file written elsewhere) is not the plant the transfer was typed for either.
    if (outraNoNumero) {
        // Registering a plant does not hand out the deleted number again, so the case of another
        // plant under it cannot arise this way. The UPDATE below forces it.
        QVERIFY(Usina(R1, kDonoMov, QStringLiteral("USINA NOVA"), QStringLiteral("R")) != m_u.c);
        Sql(QStringLiteral("UPDATE tb_Usina SET IdUsina = ? WHERE DescUsina = 'USINA NOVA'"), {m_u.c});
    }
    // Taken after the deletion and the renumbering, so that the comparison at the end covers the
    // refused save alone.
    const auto antes = Estado();
    QSqlError erro;
    QVERIFY(!GravaMovimentoBeneficiado(R1, l, m, {}, &erro));
    QCOMPARE(erro.text(), recusa);
    QCOMPARE(Estado(), antes);
}

// A figura of -1 means that no month is filled. The question is expected just for a stock that is
// neither blank nor 0 while nothing moved.
void TstGravacaoBeneficiada::estoqueSemMovimento_data()
{
    QTest::addColumn<std::optional<double>>("estoque");
    QTest::addColumn<int>("figura");
    QTest::addColumn<bool>("pergunta");
    QTest::newRow("stock, nothing moved") << std::optional<double>(10) << -1 << true;
    QTest::newRow("stock 0, nothing moved") << std::optional<double>(0) << -1 << false;
    QTest::newRow("stock blank") << std::optional<double>() << -1 << false;
    // A value without any quantity is enough to count as movement, so the stock of 10 raises no
    // question here.
    QTest::newRow("stock and a transformation value")
        << std::optional<double>(10) << int(F::ValorTransfTransformacao) << false;
}

void TstGravacaoBeneficiada::estoqueSemMovimento()
{
    QFETCH(std::optional<double>, estoque);
    QFETCH(int, figura);
    QFETCH(bool, pergunta);
    MesesBeneficiados meses;
    if (figura >= 0)
        meses[static_cast<F>(figura)][3] = 1;
    QCOMPARE(PerguntaEstoqueSemMovimento(estoque, meses), pergunta);
}

// Generates the main function that runs the slots. The .moc file is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstGravacaoBeneficiada)
#include "tst_gravacaobeneficiada.moc"
