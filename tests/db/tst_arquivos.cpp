// The three database files the build makes: sound, alike in schema and catalogues, free of reports.
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"

#include "core/BancoDados.h"

#include <QSqlQuery>
#include <QTest>

using namespace zev;

namespace {

// The rows as "a|b|c"; a statement the file cannot run gives its error as the only row.
QStringList valores(const QSqlDatabase& db, const QString& sql)
{
    // A failed statement becomes a row of its own, so a comparison with an expected list fails and
    // shows the database's message instead of an empty result.
    QSqlQuery q(db);
    if (!q.exec(sql))
        return {QStringLiteral("error: ") + q.lastError().text()};
    QStringList out;
    for (const QStringList& linha : teste::linhasEmTexto(q))
        out << linha.join(QLatin1Char('|'));
    return out;
}

} // namespace

class TestArquivos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void arquivo_data();
    void arquivo();
    void textoComAcentosEApostrofo();
};

// clang-format off
void TestArquivos::arquivo_data()
{
    QTest::addColumn<QString>("nome");
    QTest::newRow("working database") << QStringLiteral("ZEV2009.mdb");
    QTest::newRow("delivery template") << QStringLiteral("ZEV2009.001");
    QTest::newRow("restore template") << QStringLiteral("ZEV2009.rec");
}
// clang-format on

void TestArquivos::arquivo()
{
    QFETCH(QString, nome);
    teste::ProgramaTeste programa(false);
    QSqlError erro;
    QSqlDatabase db = AbreConexaoAvulsa(QStringLiteral("arquivo"), programa.arquivo(nome), &erro);
    QVERIFY2(db.isOpen(), qPrintable(erro.text()));
    // For the working database row both connections open the same file, so they need different
    // names.
    QSqlDatabase base =
        AbreConexaoAvulsa(QStringLiteral("base"), programa.arquivo(QStringLiteral("ZEV2009.mdb")), &erro);
    QVERIFY(base.isOpen());

    // SQLite answers a single row "ok" when it finds no damage, while foreign_key_check returns
    // one row per violation and so must return none.
    QCOMPARE(valores(db, QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
    QCOMPARE(valores(db, QStringLiteral("PRAGMA foreign_key_check")), QStringList());
    QCOMPARE(valores(db, QStringLiteral("SELECT AnoDeclaracao, \"Ano-Base\" FROM tb_Configuracao")),
             QStringList{QStringLiteral("2009|2008")});
    QCOMPARE(valores(db, QStringLiteral("SELECT count(*) FROM tb_Minerador")), QStringList{QStringLiteral("0")});

    // Including the sql column compares the definitions as text, so a changed column, key or index
    // shows up even when the object names agree.
    const QString objetos = QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
    QCOMPARE(valores(db, objetos), valores(base, objetos));
    // Every table holds the same rows as the working database's (catalogues, configuration).
    for (const QString& tabela : valores(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        const QString conta = QStringLiteral("SELECT count(*) FROM \"%1\"").arg(tabela);
        QVERIFY2(valores(db, conta) == valores(base, conta), qPrintable(tabela));
    }
    // The handles are emptied before the connections are closed by name, because Qt expects no
    // live QSqlDatabase copy when a connection is removed.
    db = QSqlDatabase();
    base = QSqlDatabase();
    FechaConexaoAvulsa(QStringLiteral("arquivo"));
    FechaConexaoAvulsa(QStringLiteral("base"));
}

void TestArquivos::textoComAcentosEApostrofo()
{
    teste::ProgramaTeste programa;
    const QString nome = QStringLiteral("Mineração D'Ávila & Irmãos Ltda. – Extração de Granito São João");
    // Adding 80 letters and cutting at 80 gives exactly 80 characters whatever the length of the
    // name. The accented letters make the text longer in UTF-8 bytes than in characters.
    const QString texto = (nome + QStringLiteral(" ") + QString(80, QLatin1Char('x'))).left(80);
    QCOMPARE(texto.size(), 80);
    // The values are bound, not pasted into the statement, so the apostrophe needs no escaping.
    const QString erro = teste::erroAoExecutar(
        Conexao(), QStringLiteral("INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev, Nome) VALUES (?, ?, ?)"),
        {QStringLiteral("12.345.678/0001-95"), QStringLiteral("2008"), texto});
    QVERIFY2(erro.isEmpty(), qPrintable(erro));
    // Comparing the whole list checks the text to its last character and also that the table holds
    // this one row.
    QCOMPARE(valores(Conexao(), QStringLiteral("SELECT Nome FROM tb_Minerador")), QStringList{texto});
}

QTEST_MAIN(TestArquivos)
#include "tst_arquivos.moc"
