// Storing and deleting a raw-production movement line, and what other chapters hold of it: the rows a save
// writes (head, monthly kinds, grades, transfers, supplier rows) for a new and a changed line; the kinds and
// grades a later save removes; the dependants a change finds and deletes with their children; the deletion of
// a line and of nothing else; a statement failing in the middle of a save or a deletion leaving every table
// as it was; the transfers to plants loaded in the order of the plants' names.
#include "BaseProducaoBruta.h"
#include "ProgramaTeste.h"
#include "mining/movimento/CriticaProducaoBruta.h"
#include "mining/movimento/GravacaoProducaoBruta.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;
using unidades::kComprador;
using unidades::kDono1;

namespace {

using F = FiguraMensal;
using T = TransferenciaUsinaMP;

// The order matters: novaEAlterada() takes slices by position. mid(1, 6) must be the six tables of
// monthly kinds, production to treatment, and mid(3, 4) the four kinds its first save leaves
// empty. A table added in the middle shifts both slices; added at the end it does not.
const QStringList kTabelasLinha{
    QStringLiteral("tb_Mov_Producao_Bruta_Minerio"),
    QStringLiteral("tb_Mov_Producao_Bruta_Producao"),
    QStringLiteral("tb_Mov_Producao_Bruta_Venda"),
    QStringLiteral("tb_Mov_Producao_Bruta_Consumo"),
    QStringLiteral("tb_Mov_Producao_Bruta_Transf_Tratamento"),
    QStringLiteral("tb_Mov_Producao_Bruta_Transf_Transformacao"),
    QStringLiteral("tb_Mov_Producao_Bruta_Tratamento"),
    QStringLiteral("tb_Mov_Producao_Bruta_Substancia"),
    QStringLiteral("tb_Minerio_Transferencia_Usina"),
};
// The two supplier tables must stay first: dependencias() skips them with mid(2) and checks the
// rest. falhaNoMeio() compares the whole list, so a table that a save or a deletion may touch
// belongs in one of the two lists.
const QStringList kOutrasTabelas{
    QStringLiteral("tb_Fornecedor_Minerio"),
    QStringLiteral("tb_Fornecedor_Minerio_Municipio"),
    QStringLiteral("tb_Mina_Minerador_Grupo_Minerio"),
    QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe"),
    QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Custo"),
    QStringLiteral("tb_CFEM_Grupo_Minerio"),
    QStringLiteral("tb_CFEM_Grupo_Minerio_Detalhe"),
    QStringLiteral("tb_CFEM_Producao_Bruta_Apurada"),
    QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor"),
    QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor_Municipio"),
    QStringLiteral("tb_Mina_Mercado_Consumidor"),
    QStringLiteral("tb_Mina_Consumo_Setorial"),
    QStringLiteral("tb_Mov_Producao_Bruta_Projecao"),
    QStringLiteral("tb_Mov_Producao_Bruta_Substancia_KVT"),
};

// A new line of the fixture: mine 1, title 2, municipality 1, the ore with unit.
LinhaMovimento LinhaNova()
{
    // The fields go in the order mine, title, year of the title, municipality, ore. Title 2 sets
    // this line apart from the one the fixture stores, so queries with VELM = kTitulo2 find what
    // the test saved and nothing of the stored line.
    return {1, kTitulo2, kAno, 1, kMinerioT};
}

// The rows of a table, whole and in order.
QList<QStringList> Linhas(const QString& tabela)
{
    // Sorted here and not in SQL, because SELECT * has no order to rely on and the tables have
    // different keys. Two reads of an unchanged table then compare equal.
    QList<QStringList> linhas = linhasEmTexto(Conexao(), QStringLiteral("SELECT * FROM ") + tabela);
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// A picture of both groups of tables, for all reports at once, keyed by table name so that a
// difference can be reported with the table it is in.
QMap<QString, QList<QStringList>> Estado()
{
    QMap<QString, QList<QStringList>> estado;
    for (const QString& t : kTabelasLinha + kOutrasTabelas)
        estado.insert(t, Linhas(t));
    return estado;
}

// The number of the line's rows in a table (the tables whose key holds the line's seven columns).
int DaLinha(const QString& tabela, const LinhaMovimento& l, const ChaveRelatorio& r = R1)
{
    // Two columns name the report and five the line. The table's name is joined into the text
    // because SQL does not take a table name as a bound value; the key values are bound. Tables
    // without these seven columns, such as the mine's cost groups, cannot be counted this way.
    return Conta(Conexao(),
                 QStringLiteral("SELECT COUNT(*) FROM ") + tabela +
                     QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ? AND VELM = ? AND "
                                    "AnoVELM = ? AND IdMunicipio = ? AND IdMinerio = ?"),
                 {r.declarante, r.anoBase, l.idMina, l.velm, l.anoVelm, l.idMunicipio, l.idMinerio});
}

// A line to save: initial stock 100, production in March, the sale of January with its value, substance
// 40101 chosen (grade 12,5 content 1.234,56) and 40102 offered only.
GravacaoMovimento Gravacao()
{
    // The first index is the kind of figure and the second the month counted from 0, so [2] is
    // March and [0] January. The final stock agrees with the rest: 100 + 30 produced - 50 sold =
    // 80.
    GravacaoMovimento g;
    g.dados.estoqueInicial = 100;
    g.dados.estoqueFinal = 80;
    g.dados.sinalAjusteEstoque = QStringLiteral(" ");
    g.dados.produzidoTerrenoTerceiro = false;
    g.dados.meses[F::QtdProducao][2] = 30;
    g.dados.meses[F::QtdVenda][0] = 50;
    g.dados.meses[F::ValorVenda][0] = 500.5;
    g.dados.substancias = {{kSubstanciaPercentual, 12.5, 1234.56}};
    // The list of offered substances tells the save whose rows it may remove. One offered but not
    // chosen loses its row, while a stored substance missing from this list is left alone;
    // novaEAlterada() checks both.
    g.substanciasOferecidas = {kSubstanciaPercentual, kSubstanciaGrama};
    return g;
}

// Saves to R1 and prints the database's message on failure, as QVERIFY(Grava(...)) alone would
// only say that it returned false. Tests that expect a refusal call GravaMovimentoProducaoBruta()
// themselves to look at the error.
bool Grava(const LinhaMovimento& linha, const GravacaoMovimento& g, const OpcoesGravacao& opcoes = {})
{
    ResultadoGravacao resultado;
    QSqlError erro;
    const bool ok = GravaMovimentoProducaoBruta(R1, linha, g, opcoes, resultado, &erro);
    if (!ok)
        qWarning() << erro.text();
    return ok;
}

using Ajuste = std::function<void(GravacaoMovimento&)>;

} // namespace

// These stand after the unnamed namespace is closed because the macro specialises a Qt template
// and has to be used at global scope. They let the types travel through QTest::addColumn and
// QFETCH.
Q_DECLARE_METATYPE(Ajuste)
Q_DECLARE_METATYPE(DependenciasLinha)
Q_DECLARE_METATYPE(MatrizTransferencia)
Q_DECLARE_METATYPE(Valores)

class TstGravacaoProducaoBruta : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void cabeca_data();
    void cabeca();
    void novaEAlterada();
    void transferencias_data();
    void transferencias();
    void carregaTransferencias();
    void recusaMinaOuUsinaTrocada_data();
    void recusaMinaOuUsinaTrocada();
    void exclui_data();
    void exclui();
    void falhaNoMeio_data();
    void falhaNoMeio();
    void temInfo_data();
    void temInfo();
    void dependencias_data();
    void dependencias();
    void mensagem();
    void situacaoEAvisos();

private:
    // One program per test and data row: init() makes it and cleanup() destroys it, so rows,
    // triggers and deleted plants do not pass from one case to the next.
    std::unique_ptr<ProgramaTeste> m_programa;
};

// The program comes first, then the report data, then the plants. The transfer tests count on
// plants 11, 12 and 13 of owner kDono1 being there afterwards, with the names Usina B, Usina A and
// Usina C.
void TstGravacaoProducaoBruta::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseProducaoBruta();
    UsinasProducaoBruta();
}

// Runs even when a check fails halfway through a test, so the trigger that falhaNoMeio() creates
// is not dropped there.
void TstGravacaoProducaoBruta::cleanup()
{
    m_programa.reset();
}

// Each row gives a change to the standard record and the head row expected from it. Passing a
// function instead of a whole record keeps the row down to the one thing that differs.
void TstGravacaoProducaoBruta::cabeca_data()
{
    QTest::addColumn<Ajuste>("ajuste");
    QTest::addColumn<QString>("esperado"); // EstoqueInicial .. ProduzidoTerrenoTerceiro
    // With nothing answered, the adjustment and the answer on the sale of raw ore are stored as
    // NULL, the sign as the blank it was given, and false for third-party land as 0.
    QTest::newRow("sem ajuste") << Ajuste([](auto&) {}) << QStringLiteral("100|80|NULL| |NULL|0");
    // An adjustment of 0 is a figure the user gave and is stored as 0; the NULL of the row above
    // means that none was given.
    QTest::newRow("ajuste 0") << Ajuste([](auto& g) { g.dados.ajusteEstoque = 0; })
                              << QStringLiteral("100|80|0| |NULL|0");
    // The amount is stored without its sign, which goes in its own column: 1500.25 and "-". A yes
    // is written as -1, both for the sale and for the land of third parties.
    QTest::newRow("ajuste negativo, venda Sim, terreno de terceiros") << Ajuste([](auto& g) {
        g.dados.ajusteEstoque = 1500.25;
        g.dados.sinalAjusteEstoque = QStringLiteral("-");
        g.dados.vendaBrutaMinerio = QStringLiteral("-1");
        g.dados.produzidoTerrenoTerceiro = true;
    }) << QStringLiteral("100|80|1500.25|-|-1|-1");
    // The answer on the sale has three states in the table: -1 for yes, 0 for no and NULL for not
    // answered. Code that reads it must not take NULL for a no.
    QTest::newRow("venda Não") << Ajuste([](auto& g) { g.dados.vendaBrutaMinerio = QStringLiteral("0"); })
                               << QStringLiteral("100|80|NULL| |0|0");
}

void TstGravacaoProducaoBruta::cabeca()
{
    QFETCH(Ajuste, ajuste);
    QFETCH(QString, esperado);
    GravacaoMovimento g = Gravacao();
    ajuste(g);
    const LinhaMovimento l = LinhaNova();
    // This save and the next pass the same default options, without the leading true that the
    // other tests give for a stored line. The second must still find the head row and update it,
    // or the query below would return two rows.
    QVERIFY(Grava(l, g));
    // Saved again: updated, still one row.
    QVERIFY(Grava(l, g));
    QCOMPARE(
        linhasUnidas(Conexao(),
                     QStringLiteral("SELECT EstoqueInicial, EstoqueFinal, AjusteEstoque, SinalAjusteEstoque, "
                                    "VendaBrutaMinerio, ProduzidoTerrenoTerceiro FROM tb_Mov_Producao_Bruta_Minerio "
                                    "WHERE MineradorCPF_CNPJ = ? AND VELM = ?"),
                     {R1.declarante, kTitulo2}),
        QStringList{esperado});
}

// Three saves of the same line build on one another: a new line, a change that swaps kinds and
// substances, and a save with nothing left. The record g is kept and altered between them, so each
// save starts from what the one before it sent.
void TstGravacaoProducaoBruta::novaEAlterada()
{
    const LinhaMovimento l = LinhaNova();
    // R2's head rows are read before the first save and compared after the last, so one comparison
    // covers the three saves.
    const auto antesR2 = linhasUnidas(
        Conexao(), QStringLiteral("SELECT * FROM tb_Mov_Producao_Bruta_Minerio WHERE MineradorCPF_CNPJ = ?"),
        {R2.declarante});
    GravacaoMovimento g = Gravacao();
    QVERIFY(Grava(l, g));
    // Only the kinds with a total: production (every month, March's figure in place) and sale.
    QCOMPARE(linhasUnidas(Conexao(),
                          QStringLiteral("SELECT QtdProducaoJan, QtdProducaoMar, QtdProducaoDez FROM "
                                         "tb_Mov_Producao_Bruta_Producao WHERE VELM = ?"),
                          {kTitulo2}),
             QStringList{QStringLiteral("0|30|0")});
    QCOMPARE(
        linhasUnidas(Conexao(),
                     QStringLiteral("SELECT QtdVendaJan, ValorVendaJan, ValorVendaFev FROM tb_Mov_Producao_Bruta_Venda "
                                    "WHERE VELM = ?"),
                     {kTitulo2}),
        QStringList{QStringLiteral("50|500.5|0")});
    // Consumption, the two transfer kinds and treatment have no figure in the record, so they get
    // no row at all rather than a row of zeros. Within a stored kind it is the other way round:
    // months without a figure are written as 0.
    for (const QString& t : kTabelasLinha.mid(3, 4))
        QCOMPARE(DaLinha(t, l), 0);
    // Substance 40102 was offered but not chosen, so only 40101 has a row.
    QCOMPARE(
        linhasUnidas(Conexao(),
                     QStringLiteral("SELECT IdSubstancia, Teor, Contido FROM tb_Mov_Producao_Bruta_Substancia WHERE "
                                    "VELM = ?"),
                     {kTitulo2}),
        QStringList{QStringLiteral("40101|12.5|1234.56")});

    // Changed: the sale cleared (its rows go), consumption added, the substance's grade emptied, the other one
    // chosen, a stored grade of a substance no longer offered kept.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Mov_Producao_Bruta_Substancia"),
                             ValoresLinha(l) +
                                 Valores{{QStringLiteral("IdSubstancia"), 40199}, {QStringLiteral("Teor"), 1}});
    // Quantity and value are both cleared: a kind keeps its row as long as one of its figures adds
    // up to something, as the consumption added below shows with a value and no quantity.
    g.dados.meses[F::QtdVenda] = {};
    g.dados.meses[F::ValorVenda] = {};
    // Only December's value is given. The kind is stored all the same, with the quantity as 0:
    // "0|9".
    g.dados.meses[F::ValorConsumo][11] = 9;
    // A chosen substance without grade or content still gets its row, with NULL in both columns;
    // being chosen is what counts, not having figures. The 12.5 and 1234.56 of the first save must
    // not survive.
    g.dados.substancias = {{kSubstanciaPercentual, std::nullopt, std::nullopt}, {kSubstanciaGrama, 2, std::nullopt}};
    QVERIFY(Grava(l, g, {true, {}, {}}));
    QCOMPARE(DaLinha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), l), 1);
    QCOMPARE(DaLinha(QStringLiteral("tb_Mov_Producao_Bruta_Venda"), l), 0);
    QCOMPARE(
        linhasUnidas(Conexao(),
                     QStringLiteral("SELECT QtdConsumoDez, ValorConsumoDez FROM tb_Mov_Producao_Bruta_Consumo WHERE "
                                    "VELM = ?"),
                     {kTitulo2}),
        QStringList{QStringLiteral("0|9")});
    // Substance 40199 was stored directly and is not among the offered ones, so the save neither
    // changes nor deletes it.
    QCOMPARE(
        linhasUnidas(Conexao(),
                     QStringLiteral("SELECT IdSubstancia, Teor, Contido FROM tb_Mov_Producao_Bruta_Substancia WHERE "
                                    "VELM = ? ORDER BY IdSubstancia"),
                     {kTitulo2}),
        (QStringList{QStringLiteral("40101|NULL|NULL"), QStringLiteral("40102|2|NULL"),
                     QStringLiteral("40199|1|NULL")}));

    // Nothing chosen: the offered substances lose their rows; every zeroed kind goes, the head stays.
    g.dados.meses = {};
    // The chosen list is emptied but the offered list stays, and it is the offered list that tells
    // the save to delete the rows of 40101 and 40102.
    g.dados.substancias.clear();
    QVERIFY(Grava(l, g, {true, {}, {}}));
    QCOMPARE(DaLinha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), l), 1);
    // Covers the six tables of monthly kinds, production included, as every total is now zero.
    for (const QString& t : kTabelasLinha.mid(1, 6))
        QCOMPARE(DaLinha(t, l), 0);
    // The one row left is that of 40199, which was never offered.
    QCOMPARE(DaLinha(QStringLiteral("tb_Mov_Producao_Bruta_Substancia"), l), 1);
    QCOMPARE(linhasUnidas(Conexao(),
                          QStringLiteral("SELECT * FROM tb_Mov_Producao_Bruta_Minerio WHERE MineradorCPF_CNPJ = ?"),
                          {R2.declarante}),
             antesR2);
}

// "gravadas" is what the transfer table must hold after the save and "fornecedor" the declarant's
// own supplier rows. The place of a plant is stored as -1 for daMina, 0 for foraDaMina and NULL
// for semLocal.
void TstGravacaoProducaoBruta::transferencias_data()
{
    QTest::addColumn<MatrizTransferencia>("matriz");
    QTest::addColumn<bool>("vendaNao");
    QTest::addColumn<QStringList>("gravadas");   // IdUsina|Quantidade|UsinaPropriaMina
    QTest::addColumn<QStringList>("fornecedor"); // IdUsina|Quantidade|NomeFornecedor
    const MatrizTransferencia tres{T::daMina(12, QStringLiteral("Usina A"), 10, kDono1),
                                   T::foraDaMina(11, QStringLiteral("Usina B"), 5.5, kDono1),
                                   T::semLocal(13, QStringLiteral("Usina C"), 2, kDono1)};
    // With an empty matrix, both the stored transfer to plant 13 and the supplier row that went
    // with it are deleted.
    QTest::newRow("nenhuma") << MatrizTransferencia{} << false << QStringList{} << QStringList{};
    // The first entry, Usina A, is marked with a place, so the supplier rows are left as they
    // were: plant 13 keeps 7 and "antigo" although 2 is now sent there. The transfers themselves
    // are replaced in full.
    QTest::newRow("marcadas primeiro: fornecedores ficam")
        << tres << false
        << QStringList{QStringLiteral("11|5.5|0"), QStringLiteral("12|10|-1"), QStringLiteral("13|2|NULL")}
        << QStringList{QStringLiteral("13|7|antigo")};
    // Here the first entry has no place, so the supplier rows are made again, and just for the
    // entries without a place: plant 13 gets quantity 2 and the declarant's name, while plant 12,
    // marked as the mine's own, gets none.
    QTest::newRow("venda primeiro: fornecedores refeitos")
        << MatrizTransferencia{T::semLocal(13, QStringLiteral("Usina C"), 2, kDono1),
                               T::daMina(12, QStringLiteral("Usina A"), 10, kDono1)}
        << false << QStringList{QStringLiteral("12|10|-1"), QStringLiteral("13|2|NULL")}
        << QStringList{QStringLiteral("13|2|Declarante")};
    // The first entry decides on the suppliers, whatever the save wrote.
    QTest::newRow("venda respondida Não")
        << tres << true << QStringList{} << QStringList{QStringLiteral("13|7|antigo")};
}

// Each case starts from the same stored state: a transfer of 7 to plant 13, the matching supplier
// row named "antigo", and the row of another supplier of that plant. The data rows differ in the
// matrix sent and in the answer on the sale, which when No leaves no transfer stored even with
// three in the matrix.
void TstGravacaoProducaoBruta::transferencias()
{
    QFETCH(MatrizTransferencia, matriz);
    QFETCH(bool, vendaNao);
    QFETCH(QStringList, gravadas);
    QFETCH(QStringList, fornecedor);
    const LinhaMovimento l = LinhaGravada();
    // A stored row the save replaces, and the supplier row an earlier save left.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Minerio_Transferencia_Usina"),
                             ValoresLinha(l) + Valores{{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                                                       {QStringLiteral("IdUsina"), 13},
                                                       {QStringLiteral("Quantidade"), 7}});
    RelatorioTeste(R1).linha(QStringLiteral("tb_Fornecedor_Minerio"),
                             {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                              {QStringLiteral("IdUsina"), 13},
                              {QStringLiteral("IdMinerio"), kMinerioT},
                              {QStringLiteral("FornecedorCPF_CNPJ"), R1.declarante},
                              {QStringLiteral("NomeFornecedor"), QStringLiteral("antigo")},
                              {QStringLiteral("Quantidade"), 7}});
    // Another supplier of the plant is never touched.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Fornecedor_Minerio"),
                             {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                              {QStringLiteral("IdUsina"), 13},
                              {QStringLiteral("IdMinerio"), kMinerioT},
                              {QStringLiteral("FornecedorCPF_CNPJ"), kComprador},
                              {QStringLiteral("Quantidade"), 1}});
    GravacaoMovimento g = Gravacao();
    g.transferencias = matriz;
    g.vendaRespondidaNao = vendaNao;
    QVERIFY(Grava(l, g, {true, {}, {}}));
    QCOMPARE(
        linhasUnidas(Conexao(),
                     QStringLiteral("SELECT IdUsina, Quantidade, UsinaPropriaMina FROM tb_Minerio_Transferencia_Usina "
                                    "WHERE MineradorCPF_CNPJ = ? ORDER BY IdUsina"),
                     {R1.declarante}),
        gravadas);
    // Restricted to rows where the declarant is the supplier; the other supplier's row is counted
    // on its own below and must still be there.
    QCOMPARE(linhasUnidas(Conexao(),
                          QStringLiteral("SELECT IdUsina, Quantidade, NomeFornecedor FROM tb_Fornecedor_Minerio WHERE "
                                         "MineradorCPF_CNPJ = ? AND FornecedorCPF_CNPJ = ?"),
                          {R1.declarante, R1.declarante}),
             fornecedor);
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT COUNT(*) FROM tb_Fornecedor_Minerio WHERE FornecedorCPF_CNPJ = ?"),
                   {kComprador}),
             1);
}

void TstGravacaoProducaoBruta::carregaTransferencias()
{
    const LinhaMovimento l = LinhaGravada();
    MatrizTransferencia matriz;
    // A line without transfers loads successfully into an empty matrix; false is for a read that
    // failed.
    QVERIFY(CarregaTransferencia(R1, l, matriz));
    QVERIFY(matriz.isEmpty());
    // The quantity comes from the plant's number, 11 giving 16.5, 12 giving 18 and 13 giving 19.5,
    // so a quantity loaded under the wrong plant shows up in the comparison.
    const auto transferencia = [&l](const ChaveRelatorio& r, int usina, const QVariant& local) {
        RelatorioTeste(r).linha(QStringLiteral("tb_Minerio_Transferencia_Usina"),
                                ValoresLinha(l) + Valores{{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                                                          {QStringLiteral("IdUsina"), usina},
                                                          {QStringLiteral("Quantidade"), usina * 1.5},
                                                          {QStringLiteral("UsinaPropriaMina"), local}});
    };
    transferencia(R1, 11, QStringLiteral("-1"));
    transferencia(R1, 12, QVariant());
    transferencia(R1, 13, QStringLiteral("0"));
    // The same line and plant in R2, with another place: if the load ignored the report, plant 11
    // would come twice.
    transferencia(R2, 11, QStringLiteral("0"));
    // A plant the report does not hold is not loaded.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                                                          {QStringLiteral("IdUsina"), 14},
                                                          {QStringLiteral("DescUsina"), QStringLiteral("Usina D")}});
    transferencia(R1, 14, QStringLiteral("x"));
    ProgramaTeste::executa(QStringLiteral("PRAGMA foreign_keys = OFF"));
    ProgramaTeste::executa(QStringLiteral("DELETE FROM tb_Usina WHERE IdUsina = 14"));
    ProgramaTeste::executa(QStringLiteral("PRAGMA foreign_keys = ON"));
    QVERIFY(CarregaTransferencia(R1, l, matriz));
    // The order is that of the names, A, B, C, which here gives plants 12, 11, 13. The numbers
    // were chosen so that sorting by number would fail. The stored -1, NULL and 0 come back as
    // daMina, semLocal and foraDaMina.
    const MatrizTransferencia esperada{T::semLocal(12, QStringLiteral("Usina A"), 18, kDono1),
                                       T::daMina(11, QStringLiteral("Usina B"), 16.5, kDono1),
                                       T::foraDaMina(13, QStringLiteral("Usina C"), 19.5, kDono1)};
    QCOMPARE(matriz, esperada);

    // The dialog's change marks the line's plants until they are loaded again or saved.
    TransferenciasLinha tela;
    QVERIFY(tela.carrega(R1, l));
    QCOMPARE(tela.matriz(), esperada);
    // The next line number is the number of entries plus one: 4 with three plants loaded, and 1
    // once the matrix is emptied.
    QCOMPARE(tela.proximaLinha(), 4);
    QVERIFY(!tela.alterada());
    // Any call to altera() sets the mark, and three calls take it away: gravada() after a save,
    // carrega() when the line is read again and limpa() when it is dropped. Each is checked after
    // a fresh change, so none passes on the work of another.
    tela.altera(esperada.mid(1));
    QVERIFY(tela.alterada());
    tela.gravada();
    QVERIFY(!tela.alterada());
    tela.altera({});
    QCOMPARE(tela.proximaLinha(), 1);
    QVERIFY(tela.carrega(R1, l));
    QVERIFY(!tela.alterada());
    tela.altera({});
    tela.limpa();
    QVERIFY(!tela.alterada());
}

// "mudanca" holds one or more SQL statements separated by "; ", which the test splits and runs one
// at a time; a text inside them must not contain that separator. "recusa" is the exact message
// expected.
void TstGravacaoProducaoBruta::recusaMinaOuUsinaTrocada_data()
{
    QTest::addColumn<QString>("mudanca");
    QTest::addColumn<QString>("recusa");
    const QString trocada = QStringLiteral("A Usina de destino \"Usina C\" da transferência foi excluída ou alterada. "
                                           "Informe a transferência novamente.");
    QTest::newRow("the line's mine deleted")
        << QStringLiteral("DELETE FROM tb_Mina_Minerador WHERE IdMina = 1") << QStringLiteral("Mina não cadastrada.");
    // The message names the plant as it was in the transfer, "Usina C", since the plant itself can
    // no longer be read.
    QTest::newRow("the receiving plant deleted")
        << QStringLiteral("DELETE FROM tb_Usina WHERE IdUsina = 13") << trocada;
    // Registered after the delete, a new plant takes the greatest number plus one: the number the deleted plant had.
    QTest::newRow("another plant under its number")
        << QStringLiteral("DELETE FROM tb_Usina WHERE IdUsina = 13; INSERT INTO tb_Usina (MineradorCPF_CNPJ, "
                          "AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, DescUsina) SELECT MineradorCPF_CNPJ, AnoBaseZev, "
                          "ProprietarioCPF_CNPJ, 13, 'USINA NOVA' FROM tb_Usina WHERE IdUsina = 12")
        << trocada;
}

void TstGravacaoProducaoBruta::recusaMinaOuUsinaTrocada()
{
    // The line sent ore to "Usina C" when it was typed; the mine or the plant changed before the save.
    QFETCH(QString, mudanca);
    QFETCH(QString, recusa);
    // Run one by one because Qt's SQLite driver takes a single statement per query.
    for (const QString& sql : mudanca.split(QStringLiteral("; ")))
        Sql(sql);
    // Counts heads, transfers and production rows, the tables a save would write first or most
    // visibly; the label in each row shows which count differs.
    const QString retrato = QStringLiteral(
        "SELECT 'cabeça', count(*) FROM tb_Mov_Producao_Bruta_Minerio UNION ALL SELECT 'transferência', count(*) FROM "
        "tb_Minerio_Transferencia_Usina UNION ALL SELECT 'produção', count(*) FROM tb_Mov_Producao_Bruta_Producao");
    // Read after the mine or plant was changed, so rows that went with those statements are not
    // mistaken for something the save did.
    const QStringList antes = linhasUnidas(Conexao(), retrato);
    GravacaoMovimento g = Gravacao();
    // The transfer carries the plant's number and its name. In the case of the reused number, 13
    // exists again but is now 'USINA NOVA', so the number alone would let the ore go to the wrong
    // plant; the name gives the change away.
    g.transferencias = {T::semLocal(13, QStringLiteral("Usina C"), 2, kDono1)};
    ResultadoGravacao resultado;
    QSqlError erro;
    QVERIFY(!GravaMovimentoProducaoBruta(R1, LinhaGravada(), g, {true, {}, {}}, resultado, &erro));
    QCOMPARE(erro.text(), recusa);
    QCOMPARE(linhasUnidas(Conexao(), retrato), antes);
}

void TstGravacaoProducaoBruta::exclui_data()
{
    QTest::addColumn<bool>("cascata");
    QTest::newRow("sem dependentes") << false;
    QTest::newRow("com a cascata da mina") << true;
}

// Three lines are filled alike: the one to delete, another line of R1 and the same line in R2. A
// deletion that forgot a column of the key would take rows from one of the other two.
void TstGravacaoProducaoBruta::exclui()
{
    QFETCH(bool, cascata);
    const LinhaMovimento l = LinhaGravada();
    const LinhaMovimento outra = LinhaNova();
    // Both lines of R1, and the same line of R2, hold a row in every table.
    for (const auto& [r, linha] : {std::pair{R1, l}, std::pair{R1, outra}, std::pair{R2, l}}) {
        // The fixture already stores the head of the first line in both reports, so just the other
        // line needs one. It is written before the rows that belong under it.
        if (linha == outra)
            RelatorioTeste(r).linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), ValoresLinha(linha));
        LinhaMensal(r, QStringLiteral("tb_Mov_Producao_Bruta_Producao"), {F::QtdProducao}, linha);
        LinhaMensal(r, QStringLiteral("tb_Mov_Producao_Bruta_Venda"), {F::QtdVenda, F::ValorVenda}, linha);
        LinhaMensal(r, QStringLiteral("tb_Mov_Producao_Bruta_Tratamento"), {F::QtdTratamento}, linha);
        for (const qint64 s : {kSubstanciaPercentual, kSubstanciaGrama})
            RelatorioTeste(r).linha(QStringLiteral("tb_Mov_Producao_Bruta_Substancia"),
                                    ValoresLinha(linha) + Valores{{QStringLiteral("IdSubstancia"), s}});
        // No place is given for the plant, so this counts as a sale, and it is sales that produce
        // the declarant's supplier rows.
        RelatorioTeste(r).linha(QStringLiteral("tb_Minerio_Transferencia_Usina"),
                                ValoresLinha(linha) + Valores{{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                                                              {QStringLiteral("IdUsina"), 11},
                                                              {QStringLiteral("Quantidade"), 4}});
        // Comes after the substance rows, as it refers to one of them by its number together with
        // the line's key.
        RelatorioTeste(r).linha(QStringLiteral("tb_Mov_Producao_Bruta_Substancia_KVT"),
                                ValoresLinha(linha) + Valores{{QStringLiteral("IdSubstancia"), kSubstanciaPercentual},
                                                              {QStringLiteral("IdSubstanciaKVT"), 1},
                                                              {QStringLiteral("Percentual"), 100}});
    }
    // The rows of R2 are read in full and in the order of their first seven columns, so a changed
    // value is noticed as well as a missing row. For the other line of R1 the counts are compared.
    const auto doR2 = [] {
        QMap<QString, QStringList> linhas;
        for (const QString& t : kTabelasLinha)
            linhas.insert(t,
                          linhasUnidas(Conexao(),
                                       QStringLiteral("SELECT * FROM ") + t +
                                           QStringLiteral(" WHERE MineradorCPF_CNPJ = ? ORDER BY 1, 2, 3, 4, 5, 6, 7"),
                                       {R2.declarante}));
        return linhas;
    };
    const auto antesR2 = doR2();
    const auto daOutra = [&outra] {
        QList<int> linhas;
        for (const QString& t : kTabelasLinha + QStringList{QStringLiteral("tb_Mov_Producao_Bruta_Substancia_KVT")})
            linhas << DaLinha(t, outra);
        return linhas;
    };
    const QList<int> antesOutra = daOutra();
    QSqlError erro;
    // The deletion also works out the supplier rows again from the transfers that remain. Both
    // lines sent 4 to plant 11, so the supplier row checked at the end must say 4: an 8 would mean
    // that the deleted line was still counted.
    QVERIFY2(ExcluiMovimentoProducaoBruta(R1, l, cascata, &erro), qPrintable(erro.text()));
    for (const QString& t : kTabelasLinha + QStringList{QStringLiteral("tb_Mov_Producao_Bruta_Substancia_KVT")})
        QVERIFY2(DaLinha(t, l) == 0, qPrintable(t));
    QCOMPARE(daOutra(), antesOutra);
    QCOMPARE(doR2(), antesR2);
    // The other line's sale to plant 11 gives it the declarant's supplier row.
    QCOMPARE(linhasUnidas(
                 Conexao(),
                 QStringLiteral("SELECT IdUsina, Quantidade FROM tb_Fornecedor_Minerio WHERE MineradorCPF_CNPJ = ?"),
                 {R1.declarante}),
             QStringList{QStringLiteral("11|4")});
}

// "gatilho" is the event part of a trigger, put into the CREATE statement by the test, and
// "exclusao" says whether a save or a deletion must run into it. The tables were picked so that
// the failure comes at different depths of each operation.
void TstGravacaoProducaoBruta::falhaNoMeio_data()
{
    QTest::addColumn<QString>("gatilho");
    QTest::addColumn<bool>("exclusao");
    QTest::newRow("grau ao gravar") << QStringLiteral("BEFORE INSERT ON tb_Mov_Producao_Bruta_Substancia") << false;
    QTest::newRow("transferência ao gravar")
        << QStringLiteral("BEFORE INSERT ON tb_Minerio_Transferencia_Usina") << false;
    QTest::newRow("fornecedor ao gravar") << QStringLiteral("BEFORE INSERT ON tb_Fornecedor_Minerio") << false;
    QTest::newRow("cabeça ao excluir") << QStringLiteral("BEFORE DELETE ON tb_Mov_Producao_Bruta_Minerio") << true;
    QTest::newRow("correlação ao excluir")
        << QStringLiteral("BEFORE DELETE ON tb_Mov_Producao_Bruta_Substancia_KVT") << true;
}

// Makes one statement fail inside a save or a deletion and then compares every listed table with
// its earlier contents. The consumption row matters here: the record saved has no consumption, so
// a save that was not undone as a whole would have removed it.
void TstGravacaoProducaoBruta::falhaNoMeio()
{
    QFETCH(QString, gatilho);
    QFETCH(bool, exclusao);
    const LinhaMovimento l = LinhaGravada();
    LinhaMensal(R1, QStringLiteral("tb_Mov_Producao_Bruta_Consumo"), {F::QtdConsumo, F::ValorConsumo});
    RelatorioTeste(R1).linha(QStringLiteral("tb_Minerio_Transferencia_Usina"),
                             ValoresLinha(l) + Valores{{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                                                       {QStringLiteral("IdUsina"), 12},
                                                       {QStringLiteral("Quantidade"), 4}});
    RelatorioTeste(R1).linha(QStringLiteral("tb_Mov_Producao_Bruta_Substancia_KVT"),
                             ValoresLinha(l) + Valores{{QStringLiteral("IdSubstancia"), kSubstanciaPercentual},
                                                       {QStringLiteral("IdSubstanciaKVT"), 1},
                                                       {QStringLiteral("Percentual"), 100}});
    // The dependants the save deletes before it writes.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Mina_Consumo_Setorial"),
                             {{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdMinerio"), kMinerioT}});
    // The picture is taken, and the trigger created, after the test's own inserts; created
    // earlier, the trigger would stop the insert into the transfer table above.
    const auto antes = Estado();
    ProgramaTeste::executa(
        QStringLiteral("CREATE TEMP TRIGGER falha %1 BEGIN SELECT RAISE(ABORT, 'falha injetada'); END").arg(gatilho));
    QSqlError erro;
    if (exclusao) {
        QVERIFY(!ExcluiMovimentoProducaoBruta(R1, l, true, &erro));
    } else {
        GravacaoMovimento g = Gravacao();
        // The single entry has no place, so the save goes on to rewrite the supplier rows; with a
        // marked plant first, it would never insert into tb_Fornecedor_Minerio and the case for
        // that table could not fail.
        g.transferencias = {T::semLocal(13, QStringLiteral("Usina C"), 50, kDono1)};
        OpcoesGravacao opcoes{true, {DestinoRetirado::VendaUsina}, {}, true};
        // Asks the save to delete the sector consumption as well, so something outside the line's
        // own tables has been deleted by the time the trigger fires and has to come back.
        opcoes.dependencias.consumoSetorial = true;
        ResultadoGravacao resultado;
        QVERIFY(!GravaMovimentoProducaoBruta(R1, l, g, opcoes, resultado, &erro));
    }
    // The failure must be the injected one. A save refused earlier for some other reason would
    // also leave the tables unchanged, and the test would prove nothing.
    QVERIFY2(erro.text().contains(QLatin1String("falha injetada")), qPrintable(erro.text()));
    const auto depois = Estado();
    // Compared table by table so that the failure message names the table that changed.
    for (auto it = antes.cbegin(); it != antes.cend(); ++it)
        QVERIFY2(depois.value(it.key()) == it.value(), qPrintable(it.key()));
}

// Each row puts one record in one table of another chapter and says whether it counts for the
// stored line. The negative cases differ from a positive one in a single part of the key, the ore
// or the municipality.
void TstGravacaoProducaoBruta::temInfo_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<Valores>("valores"); // besides the report key
    QTest::addColumn<bool>("tem");
    // Projection, distribution, buyers and cost groups know the mine and the ore but not the
    // title, so a record there counts for the line by those two alone.
    const Valores mina{{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdMinerio"), kMinerioT}};
    const Valores cfem = ValoresLinha(LinhaGravada()) +
                         Valores{{QStringLiteral("IdGrupoMinerio"), 1}, {QStringLiteral("IdSubstanciaAgrupadora"), 1}};
    QTest::newRow("nada") << QString() << Valores{} << false;
    QTest::newRow("projeção") << QStringLiteral("tb_Mov_Producao_Bruta_Projecao") << mina << true;
    QTest::newRow("projeção de outro minério")
        << QStringLiteral("tb_Mov_Producao_Bruta_Projecao")
        << Valores{{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdMinerio"), kMinerioSemUnidade}} << false;
    QTest::newRow("CFEM") << QStringLiteral("tb_CFEM_Grupo_Minerio_Detalhe") << cfem << true;
    // Municipality 2 instead of the line's 1, with everything else equal: CFEM records belong to
    // the whole line, not just to the mine and ore.
    QTest::newRow("CFEM de outro município")
        << QStringLiteral("tb_CFEM_Grupo_Minerio_Detalhe")
        << ValoresLinha({1, kTitulo1, kAno, 2, kMinerioT}) +
               Valores{{QStringLiteral("IdGrupoMinerio"), 1}, {QStringLiteral("IdSubstanciaAgrupadora"), 1}}
        << false;
    QTest::newRow("distribuição") << QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor") << mina << true;
    QTest::newRow("compradores") << QStringLiteral("tb_Mina_Mercado_Consumidor") << mina << true;
    QTest::newRow("transferência") << QStringLiteral("tb_Minerio_Transferencia_Usina")
                                   << ValoresLinha(LinhaGravada()) +
                                          Valores{{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                                                  {QStringLiteral("IdUsina"), 11}}
                                   << true;
    QTest::newRow("grupo de custo") << QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe")
                                    << mina + Valores{{QStringLiteral("IdGrupoMinerio"), 1}} << true;
}

void TstGravacaoProducaoBruta::temInfo()
{
    QFETCH(QString, tabela);
    QFETCH(Valores, valores);
    QFETCH(bool, tem);
    // The group has to exist before its detail. mid(0, 4) takes mine, title, year and municipality
    // from the line's values and leaves out the ore, which belongs to the detail and not to the
    // group; this relies on the ore being last in ValoresLinha().
    if (tabela == QLatin1String("tb_CFEM_Grupo_Minerio_Detalhe"))
        RelatorioTeste(R1).linha(QStringLiteral("tb_CFEM_Grupo_Minerio"),
                                 valores.mid(0, 4) + Valores{{QStringLiteral("IdGrupoMinerio"), 1}});
    if (tabela == QLatin1String("tb_Mina_Minerador_Grupo_Minerio_Detalhe"))
        RelatorioTeste(R1).linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio"),
                                 {{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdGrupoMinerio"), 1}});
    // In the case "nada" no row is written for either report. In the others R2 gets a projection
    // for the same mine and ore, which must not turn an expected no into a yes.
    if (!tabela.isEmpty()) {
        RelatorioTeste(R1).linha(tabela, valores);
        // The other report's rows never count.
        RelatorioTeste(R2).linha(QStringLiteral("tb_Mov_Producao_Bruta_Projecao"),
                                 {{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdMinerio"), kMinerioT}});
    }
    // Preset to the wrong answer, so that TemInfo() must write it.
    bool achou = !tem;
    QVERIFY(TemInfo(R1, LinhaGravada(), achou));
    QCOMPARE(achou, tem);
}

// "mudanca" alters the figures as loaded, "esperadas" is what must be found to depend on the
// change, and "restantes" lists the parent tables that still hold rows once the save has deleted
// what was found. The test adds the child tables itself.
void TstGravacaoProducaoBruta::dependencias_data()
{
    QTest::addColumn<Ajuste>("mudanca");
    QTest::addColumn<DependenciasLinha>("esperadas");
    QTest::addColumn<QStringList>("restantes"); // the tables of other chapters that keep rows after the delete
    const QStringList todas{QStringLiteral("tb_CFEM_Grupo_Minerio"), QStringLiteral("tb_Mina_Consumo_Setorial"),
                            QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor"),
                            QStringLiteral("tb_Mina_Mercado_Consumidor"),
                            QStringLiteral("tb_Mina_Minerador_Grupo_Minerio")};
    // Gives the full list without the tables named, so a row states what goes rather than what
    // stays.
    const auto sem = [&todas](const QStringList& tabelas) {
        QStringList r = todas;
        for (const QString& t : tabelas)
            r.removeAll(t);
        return r;
    };
    QTest::newRow("nada mudou") << Ajuste([](auto&) {}) << DependenciasLinha{} << todas;
    // A change in production touches the mine's costs: both groups that contain the ore are found,
    // 1 and 2, and their numbers are passed on for the deletion.
    QTest::newRow("produção mudou") << Ajuste([](auto& g) { g.dados.meses[F::QtdProducao][0] += 0.01; })
                                    << DependenciasLinha{true, false, false, false, {1, 2}}
                                    << sem({QStringLiteral("tb_Mina_Minerador_Grupo_Minerio")});
    // Production goes from 100 to 100.001, which is still 100.00 with two decimals, so nothing is
    // found. The 0.01 of the row above is the smallest step that counts.
    QTest::newRow("produção igual nas casas mostradas")
        << Ajuste([](auto& g) { g.dados.meses[F::QtdProducao][0] += 0.001; }) << DependenciasLinha{} << todas;
    // Clearing the quantity sold is enough, even though its value of 400 stays in the record. The
    // consumption of 10 remains, so the CFEM group is kept while the three market and consumption
    // tables are emptied.
    QTest::newRow("venda zerada, consumo mantido")
        << Ajuste([](auto& g) { g.dados.meses[F::QtdVenda] = {}; }) << DependenciasLinha{false, false, true, false, {}}
        << sem({QStringLiteral("tb_Mina_Consumo_Setorial"), QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor"),
                QStringLiteral("tb_Mina_Mercado_Consumidor")});
    // The reverse case finds nothing: with the sale of 40 still there, losing the consumption does
    // not make any dependant out of date.
    QTest::newRow("consumo zerado, venda mantida")
        << Ajuste([](auto& g) { g.dados.meses[F::QtdConsumo] = {}; }) << DependenciasLinha{} << todas;
    // With neither sale nor consumption left, the CFEM group goes too. The cost groups stay
    // because production did not change.
    QTest::newRow("todas as saídas zeradas") << Ajuste([](auto& g) {
        g.dados.meses[F::QtdVenda] = {};
        g.dados.meses[F::QtdConsumo] = {};
    }) << DependenciasLinha{false, true, true, true, {}}
                                             << QStringList{QStringLiteral("tb_Mina_Minerador_Grupo_Minerio")};
}

// Goes through the steps of a change: keep the original totals, alter the figures, look for
// dependants, then save with the ones found so that they are deleted. The rows written first give
// each table of dependants something to lose.
void TstGravacaoProducaoBruta::dependencias()
{
    QFETCH(Ajuste, mudanca);
    QFETCH(DependenciasLinha, esperadas);
    QFETCH(QStringList, restantes);
    const LinhaMovimento l = LinhaGravada();
    const RelatorioTeste rel(R1);
    // The ore in cost groups 1 and 2 of the mine (group 2 with another ore), in a CFEM group of the line (with
    // its monthly figures), in the mine's distribution (with a municipality), buyers and sector consumption.
    for (const int g : {1, 2}) {
        rel.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio"),
                  {{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdGrupoMinerio"), g}});
        rel.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe"),
                  {{QStringLiteral("IdMina"), 1},
                   {QStringLiteral("IdGrupoMinerio"), g},
                   {QStringLiteral("IdMinerio"), kMinerioT}});
    }
    // Group 2 also holds an ore that has nothing to do with the line. When the group is deleted,
    // this detail and the group's cost row must go with it, as the child tables are expected to
    // end up empty.
    rel.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe"),
              {{QStringLiteral("IdMina"), 1},
               {QStringLiteral("IdGrupoMinerio"), 2},
               {QStringLiteral("IdMinerio"), kMinerioSemUnidade}});
    rel.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Custo"),
              {{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdGrupoMinerio"), 2}});
    // A CFEM group is known by the first four values of the line plus its own number; the ore is
    // added back for the detail row only.
    const Valores grupo = ValoresLinha(l).mid(0, 4) + Valores{{QStringLiteral("IdGrupoMinerio"), 5}};
    rel.linha(QStringLiteral("tb_CFEM_Grupo_Minerio"), grupo);
    rel.linha(QStringLiteral("tb_CFEM_Grupo_Minerio_Detalhe"),
              grupo + Valores{{QStringLiteral("IdMinerio"), kMinerioT}, {QStringLiteral("IdSubstanciaAgrupadora"), 1}});
    rel.linha(QStringLiteral("tb_CFEM_Producao_Bruta_Apurada"), grupo);
    const Valores mina{{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdMinerio"), kMinerioT}};
    rel.linha(QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor"),
              mina + Valores{{QStringLiteral("IdNumRegistro"), 1}});
    rel.linha(QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor_Municipio"),
              mina + Valores{{QStringLiteral("IdNumRegistro"), 1}, {QStringLiteral("IdMunicipio"), 1}});
    rel.linha(QStringLiteral("tb_Mina_Mercado_Consumidor"), mina + Valores{{QStringLiteral("CPF_CNPJ"), kComprador}});
    rel.linha(QStringLiteral("tb_Mina_Consumo_Setorial"), mina + Valores{{QStringLiteral("IdUsoDestinacao"), 1}});

    // As loaded: production 100, sale 40 with its value, consumption 10 with its value.
    GravacaoMovimento g = Gravacao();
    // Drops the figures of the standard record, so the totals below are the whole picture:
    // production 100, sale 40, consumption 10.
    g.dados.meses = {};
    g.dados.meses[F::QtdProducao][0] = 100;
    g.dados.meses[F::QtdVenda][1] = 40;
    g.dados.meses[F::ValorVenda][1] = 400;
    g.dados.meses[F::QtdConsumo][2] = 10;
    g.dados.meses[F::ValorConsumo][2] = 100;
    // Must be taken before the change is applied, because the dependants are found by comparing
    // these totals with the new figures.
    const TotaisOriginais originais = TotaisOriginais::de(g.dados.meses);
    mudanca(g);
    DependenciasLinha achadas;
    QVERIFY(ExisteDependencia(R1, l, originais, g.dados.meses, achadas));
    QCOMPARE(achadas, esperadas);

    // What was found is handed to the save unchanged. With an empty DependenciasLinha, as when
    // nothing relevant changed, the save must delete none of these rows.
    OpcoesGravacao opcoes{true, {}, achadas};
    QVERIFY(Grava(l, g, opcoes));
    QStringList comLinhas;
    // Leaves out the two supplier tables, which depend on the transfers and not on this
    // comparison. The count is for the whole table, without a filter by report, so it relies on
    // the fixture having no rows in these tables.
    for (const QString& t : kOutrasTabelas.mid(2))
        if (Conta(Conexao(), QStringLiteral("SELECT COUNT(*) FROM ") + t) > 0)
            comLinhas << t;
    // A group or distribution goes with its children.
    QStringList esperadasComLinhas = restantes;
    // A parent that stays must keep its children, and one that goes must take them along: a child
    // table missing from this list and still holding rows fails the comparison.
    if (restantes.contains(QStringLiteral("tb_CFEM_Grupo_Minerio")))
        esperadasComLinhas << QStringLiteral("tb_CFEM_Grupo_Minerio_Detalhe")
                           << QStringLiteral("tb_CFEM_Producao_Bruta_Apurada");
    if (restantes.contains(QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor")))
        esperadasComLinhas << QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor_Municipio");
    if (restantes.contains(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio")))
        esperadasComLinhas << QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe")
                           << QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Custo");
    // Both lists are sorted because one follows the order of kOutrasTabelas and the other that of
    // the data row.
    comLinhas.sort();
    esperadasComLinhas.sort();
    QCOMPARE(comLinhas, esperadasComLinhas);
}

// Each flag set adds one line to the message, in a fixed order, and the lines are separated by
// "\r" alone. The group numbers do not appear in the text: the {1} of the second case changes
// nothing in it.
void TstGravacaoProducaoBruta::mensagem()
{
    QCOMPARE(MontarMensagem({false, true, false, false, {}}),
             QStringLiteral("Há informações referentes a este registro na(s) tela(s):\r- CFEM da Produção Bruta;\r"
                            "Para dar continuidade à alteração é necessário excluí-las. Deseja prosseguir?"));
    QCOMPARE(MontarMensagem({true, true, true, true, {1}}),
             QStringLiteral("Há informações referentes a este registro na(s) tela(s):\r- Custos;\r- CFEM da Produção "
                            "Bruta;\r- Mercado Consumidor;\r- Distribuição da Produção e Consumo Setorial - Produtos "
                            "Brutos;\rPara dar continuidade à alteração é necessário excluí-las. Deseja prosseguir?"));
}

void TstGravacaoProducaoBruta::situacaoEAvisos()
{
    const LinhaMovimento l = LinhaGravada();
    // Starts with a value, so the check that it is empty proves that the call cleared it. A title
    // without an operational situation is not a failure: the call returns true.
    std::optional<int> situacao = 9;
    QVERIFY(VerificaSituacaoOperacional(R1, l, situacao));
    QVERIFY(!situacao);
    RelatorioTeste(R1).linha(QStringLiteral("tb_VELM_Minerador_Caracterizacao_Operacional"),
                             {{QStringLiteral("VELM"), kTitulo1},
                              {QStringLiteral("AnoVELM"), kAno},
                              {QStringLiteral("IdCaracterizacaoOperacional"), 4}});
    QVERIFY(VerificaSituacaoOperacional(R1, l, situacao));
    // value_or(-1) makes a missing situation fail as a plain comparison of -1 with 4.
    QCOMPARE(situacao.value_or(-1), 4);

    bool custo = true;
    QVERIFY(VerificaCustoInformado(R1, custo));
    QVERIFY(!custo);
    // The cost group is in mine 2, not in the line's mine 1. The call takes just the report, so
    // costs of any mine make its answer yes.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio"),
                             {{QStringLiteral("IdMina"), 2}, {QStringLiteral("IdGrupoMinerio"), 1}});
    RelatorioTeste(R1).linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe"),
                             {{QStringLiteral("IdMina"), 2},
                              {QStringLiteral("IdGrupoMinerio"), 1},
                              {QStringLiteral("IdMinerio"), kMinerioT}});
    QVERIFY(VerificaCustoInformado(R1, custo));
    QVERIFY(custo);

    MesesMovimento meses;
    meses[F::ValorVenda][0] = 10;
    QString aviso = QStringLiteral("x");
    // The warning needs two things at once: a sale value that changed and a CFEM group with the
    // line's ore. Here the value is the same, 10 before and 10 now, and the "x" in the text must
    // be cleared.
    QVERIFY(EmitirAvisoVerificarCFEM(R1, l, 10, meses, aviso));
    QVERIFY(aviso.isEmpty());
    // From 12 to 10 the value did change, but there is no CFEM group yet, so there is nothing to
    // warn about.
    QVERIFY(EmitirAvisoVerificarCFEM(R1, l, 12, meses, aviso));
    QVERIFY(aviso.isEmpty());
    const Valores grupo = ValoresLinha(l).mid(0, 4) + Valores{{QStringLiteral("IdGrupoMinerio"), 5}};
    RelatorioTeste(R1).linha(QStringLiteral("tb_CFEM_Grupo_Minerio"), grupo);
    RelatorioTeste(R1).linha(
        QStringLiteral("tb_CFEM_Grupo_Minerio_Detalhe"),
        grupo + Valores{{QStringLiteral("IdMinerio"), kMinerioT}, {QStringLiteral("IdSubstanciaAgrupadora"), 1}});
    // The group now exists, but 10.004 and 10 are both 10.00 with two decimals, so the value
    // counts as unchanged, as in dependencias().
    QVERIFY(EmitirAvisoVerificarCFEM(R1, l, 10.004, meses, aviso));
    QVERIFY(aviso.isEmpty());
    // Both conditions hold, the change from 12 to 10 and the group. The call returns true with or
    // without a warning, so a caller has to look at the text to know whether to show one.
    QVERIFY(EmitirAvisoVerificarCFEM(R1, l, 12, meses, aviso));
    QVERIFY(aviso.startsWith(QLatin1String("Foram modificados valores de Venda")));
}

// The generated .moc has to follow the class, since Q_OBJECT is used in this .cpp; removing the
// include leaves the meta-object undefined.
QTEST_MAIN(TstGravacaoProducaoBruta)
#include "tst_gravacaoproducaobruta.moc"
