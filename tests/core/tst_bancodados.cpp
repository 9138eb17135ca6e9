// The database gateway: bound values, the first error kept, commands that join the caller's
// transaction or leave nothing behind, and statements kept prepared from one command to the next.
#include "core/BancoDados.h"

#include "ProgramaTeste.h"

#include <QTest>

using namespace zev;
using zev::teste::ProgramaTeste;

class TestBancoDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        program = std::make_unique<ProgramaTeste>();
        ProgramaTeste::executa(QStringLiteral("CREATE TABLE t (k TEXT PRIMARY KEY, v INTEGER NOT NULL)"));
    }
    void cleanup() { program.reset(); }

    void valoresLigadosNuncaTexto();
    void primeiroErroPrevalece();
    void comandoAninhadoFalhaDesfazTudo();
    void corpoQueRecusaNaoGrava();
    void comandoGuardadoSegueEsquemaEConexao();

private:
    static qint64 linhas()
    {
        Execucao ex;
        return ex.valor(QStringLiteral("SELECT count(*) FROM t")).toLongLong();
    }
    std::unique_ptr<ProgramaTeste> program;
};

void TestBancoDados::valoresLigadosNuncaTexto()
{
    Execucao ex;
    const QString perigoso = QStringLiteral("x'); DROP TABLE t; --");
    QVERIFY(ex.executa(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {perigoso, 1}));
    QVERIFY(ex.executa(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {QStringLiteral("b"), 2}));
    QCOMPARE(ex.linhasAfetadas(), 1);
    QCOMPARE(ex.valor(QStringLiteral("SELECT v FROM t WHERE k = ?"), {perigoso}).toInt(), 1);
    const auto todas = ex.seleciona(QStringLiteral("SELECT k, v FROM t ORDER BY v"));
    QVERIFY(todas.has_value());
    QCOMPARE(todas->size(), 2);
    QCOMPARE(todas->at(1).at(0).toString(), QStringLiteral("b"));
    QVERIFY(ex.existe(QStringLiteral("SELECT 1 FROM t WHERE v = ?"), {2}));
    QVERIFY(!ex.existe(QStringLiteral("SELECT 1 FROM t WHERE v = ?"), {3}));
    QVERIFY(ex.ok());
}

void TestBancoDados::primeiroErroPrevalece()
{
    Execucao ex;
    QVERIFY(!ex.executa(QStringLiteral("INSERT INTO t VALUES (?, NULL)"), {QStringLiteral("a")}));
    const QString primeiro = ex.erro().text();
    QVERIFY(primeiro.contains(QStringLiteral("NOT NULL"), Qt::CaseInsensitive));
    // Later statements do not run and keep the first error.
    QVERIFY(!ex.executa(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {QStringLiteral("c"), 3}));
    QVERIFY(!ex.executa(QStringLiteral("SELECT * FROM sem_tabela")));
    QCOMPARE(ex.erro().text(), primeiro);
    QCOMPARE(linhas(), 0);
    QSqlError erro;
    QVERIFY(!Executa(QStringLiteral("INSERT INTO sem_tabela VALUES (1)"), {}, &erro));
    QVERIFY(erro.isValid());
}

void TestBancoDados::comandoAninhadoFalhaDesfazTudo()
{
    QSqlError erro;
    const bool ok = EmTransacao(&erro, [](Execucao& ex) {
        ex.executa(QStringLiteral("INSERT INTO t VALUES ('a', 1)"));
        // An inner command joins the outer one: its own failure undoes the outer rows as well.
        QSqlError interno;
        const bool dentro = EmTransacao(&interno, [](Execucao& inner) {
            inner.executa(QStringLiteral("INSERT INTO t VALUES ('b', 2)"));
            return inner.executa(QStringLiteral("INSERT INTO t VALUES ('b', 3)"));
        });
        if (!dentro)
            return ex.falha(interno);
        return true;
    });
    QVERIFY(!ok);
    QVERIFY(erro.text().contains(QStringLiteral("UNIQUE"), Qt::CaseInsensitive));
    QCOMPARE(linhas(), 0);

    QVERIFY(EmTransacao(&erro, [](Execucao& ex) {
        return ex.executa(QStringLiteral("INSERT INTO t VALUES ('a', 1)")) && EmTransacao(nullptr, [](Execucao& inner) {
                   return inner.executa(QStringLiteral("INSERT INTO t VALUES ('b', 2)"));
               });
    }));
    QCOMPARE(linhas(), 2);
}

void TestBancoDados::corpoQueRecusaNaoGrava()
{
    QSqlError erro;
    QVERIFY(!EmTransacao(&erro, [](Execucao& ex) {
        ex.executa(QStringLiteral("INSERT INTO t VALUES ('a', 1)"));
        return false;
    }));
    QVERIFY(!erro.isValid());
    QCOMPARE(linhas(), 0);
    QVERIFY(!EmTransacao(&erro, [](Execucao& ex) { return ex.recusa(QStringLiteral("nenhum ZEV aberto.")); }));
    QCOMPARE(erro.text().trimmed(), QStringLiteral("nenhum ZEV aberto."));
}

void TestBancoDados::comandoGuardadoSegueEsquemaEConexao()
{
    const QString insere = QStringLiteral("INSERT INTO t (k, v) VALUES (?, ?)");
    const auto grava = [&](const char* k, int v) { return Executa(insere, {QString::fromLatin1(k), v}); };
    QVERIFY(grava("a", 1));
    // The same text after the table was made again reaches the new table.
    ProgramaTeste::executa(QStringLiteral("DROP TABLE t"));
    ProgramaTeste::executa(
        QStringLiteral("CREATE TABLE t (k TEXT PRIMARY KEY, v INTEGER NOT NULL, w INTEGER DEFAULT 7)"));
    QVERIFY(grava("b", 2));
    QCOMPARE(Execucao().valor(QStringLiteral("SELECT w FROM t WHERE k = 'b'")).toInt(), 7);
    // A command that failed leaves the statement usable by the next.
    QVERIFY(!grava("b", 3));
    QVERIFY(grava("c", 3));
    // Two commands alive at once, one inside the other, each run the text.
    QVERIFY(EmTransacao(nullptr, [&](Execucao& ex) {
        return ex.executa(insere, {QStringLiteral("d"), 4}) && grava("e", 5) &&
               ex.executa(insere, {QStringLiteral("f"), 6});
    }));
    // And on the connection opened again.
    const QString caminho = Conexao().databaseName();
    FechaConexao();
    QVERIFY(AbreConexao(caminho));
    QVERIFY(grava("g", 7));
    QCOMPARE(linhas(), 6);
}

QTEST_MAIN(TestBancoDados)
#include "tst_bancodados.moc"
