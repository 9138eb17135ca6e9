// The lookups that deletes make within one report have an index, so that their cost follows the rows
// concerned and not the size of the report or of the database: the child columns of every relation lead
// an index of the child table (a parent row deleted or corrected finds its children), every report
// table that holds a mine, complex or title has an index led by the report key and that unit, and the
// person columns that the clean-up of unnamed persons searches lead one, as do the ids a person is looked up by
// across the reports.
#include "ConsultasTeste.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace zev::teste;

namespace {

const QString kConexao = QStringLiteral("tst_indices");

// The leading columns of each index of a table (up to the first expression).
QList<QStringList> indices(const QSqlDatabase& db, const QString& tabela)
{
    QList<QStringList> lista;
    for (const QStringList& indice :
         linhasEmTexto(db, QStringLiteral("SELECT name FROM pragma_index_list(?)"), {tabela})) {
        QStringList colunas;
        for (const QStringList& coluna : linhasEmTexto(
                 db, QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {indice.first()})) {
            if (coluna.first() == QLatin1String("NULL"))
                break;
            colunas << coluna.first();
        }
        lista << colunas;
    }
    return lista;
}

// Whether an index of the table starts with these columns, in any order.
bool temIndiceLiderado(const QSqlDatabase& db, const QString& tabela, const QStringList& colunas)
{
    const QSet<QString> procuradas(colunas.begin(), colunas.end());
    for (const QStringList& indice : indices(db, tabela))
        if (indice.size() >= colunas.size()) {
            const QStringList inicio = indice.first(colunas.size());
            if (QSet<QString>(inicio.begin(), inicio.end()) == procuradas)
                return true;
        }
    return false;
}

} // namespace

class TestIndices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { abreBancoConstruido(kConexao); }
    void cleanupTestCase() { fechaBanco(kConexao); }

    void everyRelationHasAnIndex();
    void lookupsHaveAnIndex_data();
    void lookupsHaveAnIndex();
};

void TestIndices::everyRelationHasAnIndex()
{
    const QSqlDatabase db = QSqlDatabase::database(kConexao);
    QStringList semIndice;
    const QList<QStringList> relacoes = linhasEmTexto(
        db, QStringLiteral("SELECT m.name, f.\"table\", group_concat(f.\"from\") FROM sqlite_master m, "
                           "pragma_foreign_key_list(m.name) f WHERE m.type = 'table' GROUP BY m.name, f.id"));
    QVERIFY(relacoes.size() > 100);
    for (const QStringList& relacao : relacoes) {
        const QStringList colunas = relacao.at(2).split(u',');
        if (!temIndiceLiderado(db, relacao.at(0), colunas))
            semIndice << QStringLiteral("%1 (%2) -> %3").arg(relacao.at(0), relacao.at(2), relacao.at(1));
    }
    QVERIFY2(semIndice.isEmpty(), qPrintable(semIndice.join(QStringLiteral("\n"))));
}

// clang-format off
void TestIndices::lookupsHaveAnIndex_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("table"); // empty: every report table that holds the columns, after the report key
    QTest::newRow("mine") << QStringList{"IdMina"} << "";
    QTest::newRow("mineral-water complex") << QStringList{"IdAguaMineral"} << "";
    QTest::newRow("title") << QStringList{"VELM", "AnoVELM"} << "";
    QTest::newRow("feed of a plant's ore, summed per row") << QStringList{"MineradorCPF_CNPJ", "AnoBaseZev", "ProprietarioCPF_CNPJ", "IdUsina", "IdMinerio"} << "tb_Minerio_Transferencia_Usina";
    QTest::newRow("operator of mines, in every report") << QStringList{"OperadorMinaCPF_CNPJ"} << "tb_Mina_Operada_Terceiros";
    QTest::newRow("representative, by id in every report") << QStringList{"RepresentanteVELMCPF"} << "tb_Representante_VELM";
    QTest::newRow("lease holder, by id in every report") << QStringList{"CPF_CNPJTitular"} << "tb_VELM_Minerador_Cessao_Arrendamento";
    QTest::newRow("plant owner, by id in every report") << QStringList{"ProprietarioCPF_CNPJ"} << "tb_Proprietario_Usina";
    QTest::newRow("supplier, by id in every report") << QStringList{"FornecedorCPF_CNPJ"} << "tb_Fornecedor_Minerio";
    QTest::newRow("mine buyer, by id in every report") << QStringList{"CPF_CNPJ"} << "tb_Mina_Mercado_Consumidor";
    QTest::newRow("plant buyer, by id in every report") << QStringList{"CPF_CNPJ"} << "tb_Usina_Mercado_Consumidor";
    QTest::newRow("mineral-water buyer, by id in every report") << QStringList{"CPF_CNPJ"} << "tb_Agua_Mineral_Mercado_Consumidor";
}
// clang-format on

void TestIndices::lookupsHaveAnIndex()
{
    QFETCH(QStringList, columns);
    QFETCH(QString, table);
    const QSqlDatabase db = QSqlDatabase::database(kConexao);
    const QStringList chave{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")};
    QStringList tabelas{table};
    QStringList lider = columns;
    if (table.isEmpty()) {
        lider = chave + columns;
        tabelas = tabelasComColuna(db, columns.first());
        tabelas.removeIf([&](const QString& t) {
            const QStringList todas = colunasDaTabela(db, t);
            return !std::all_of(lider.begin(), lider.end(), [&](const QString& c) { return todas.contains(c); });
        });
        QVERIFY(tabelas.size() > 5);
    }
    QStringList semIndice;
    for (const QString& tabela : tabelas)
        if (!temIndiceLiderado(db, tabela, lider))
            semIndice << tabela;
    QVERIFY2(semIndice.isEmpty(), qPrintable(semIndice.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestIndices)
#include "tst_indices.moc"
