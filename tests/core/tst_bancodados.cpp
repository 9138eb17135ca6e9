// The database gateway: bound values, the first error kept, commands that join the caller's
// transaction or leave nothing behind, statements kept prepared from one command to the next, and the
// engine's failures told in the program's words.
#include "core/BancoDados.h"

#include "OutroPrograma.h"
#include "ProgramaTeste.h"

#include <QTest>

using namespace zev;
using zev::teste::ProgramaTeste;

// Runs the gateway against a real database holding one small table t, whose primary key and NOT
// NULL column make failures easy to provoke. A test writes through Execucao, Executa or
// EmTransacao, then checks what was really stored with linhas(), which counts through a command of
// its own. TextoErro and CausaDoErro are tried twice: on errors built by hand, and on errors the
// engine really gave. The later tests close and reopen the shared connection or let a second
// program lock the same file, so they depend on init() and cleanup() giving a new program around
// each test and each data row.
class TestBancoDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        program = std::make_unique<ProgramaTeste>();
        // Both constraints are used by the tests: a repeated k gives a UNIQUE failure and a NULL
        // in v gives a NOT NULL failure. There is no IF NOT EXISTS, so the statement counts on a
        // database without a t.
        ProgramaTeste::executa(QStringLiteral("CREATE TABLE t (k TEXT PRIMARY KEY, v INTEGER NOT NULL)"));
    }
    // Frees the program before the next init(). The assignment there builds the new object before
    // it releases the old one, so without this reset two programs would be alive at the same time.
    void cleanup() { program.reset(); }

    void valoresLigadosNuncaTexto();
    void primeiroErroPrevalece();
    void comandoAninhadoFalhaDesfazTudo();
    void corpoQueRecusaNaoGrava();
    void comandoGuardadoSegueEsquemaEConexao();
    void selecaoGuardadaLeAsColunasDeAgora_data();
    void selecaoGuardadaLeAsColunasDeAgora();
    void textoDoErro_data();
    void textoDoErro();
    void recusaComoDita();
    void causaDosErrosDoMotor_data();
    void causaDosErrosDoMotor();
    void outroProgramaComOBanco_data();
    void outroProgramaComOBanco();
    void cacheAmpliadaSoDuranteAOperacao();

private:
    // Counts through a new Execucao, so the count still works when the test's own Execucao already
    // holds an error and refuses to run more statements.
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
    // Put into the SQL text, the quote would close the literal and the rest would drop t. As a
    // bound value it is only an odd key, and the search for it further down finds v = 1.
    const QString perigoso = QStringLiteral("x'); DROP TABLE t; --");
    QVERIFY(ex.executa(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {perigoso, 1}));
    QVERIFY(ex.executa(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {QStringLiteral("b"), 2}));
    // The count is that of the last statement alone: two inserts have run, yet the answer is 1.
    QCOMPARE(ex.linhasAfetadas(), 1);
    QCOMPARE(ex.valor(QStringLiteral("SELECT v FROM t WHERE k = ?"), {perigoso}).toInt(), 1);
    const auto todas = ex.seleciona(QStringLiteral("SELECT k, v FROM t ORDER BY v"));
    // The result is optional, so a selection that failed differs from one that found no rows; it
    // must be tested before it is dereferenced.
    QVERIFY(todas.has_value());
    QCOMPARE(todas->size(), 2);
    // ORDER BY v puts the odd key (v = 1) at index 0 and 'b' (v = 2) at index 1; the inner at(0)
    // is column k.
    QCOMPARE(todas->at(1).at(0).toString(), QStringLiteral("b"));
    QVERIFY(ex.existe(QStringLiteral("SELECT 1 FROM t WHERE v = ?"), {2}));
    QVERIFY(!ex.existe(QStringLiteral("SELECT 1 FROM t WHERE v = ?"), {3}));
    // The search for v = 3 found nothing, and that is an answer, not an error: the command is
    // still good after it.
    QVERIFY(ex.ok());
}

void TestBancoDados::primeiroErroPrevalece()
{
    Execucao ex;
    QVERIFY(!ex.executa(QStringLiteral("INSERT INTO t VALUES (?, NULL)"), {QStringLiteral("a")}));
    // Taken now, so that it can be compared after two more statements have been tried on the same
    // Execucao.
    const QString primeiro = ex.erro().text();
    QVERIFY(primeiro.contains(QStringLiteral("NOT NULL"), Qt::CaseInsensitive));
    // Later statements do not run and keep the first error.
    QVERIFY(!ex.executa(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {QStringLiteral("c"), 3}));
    // If it ran, this one would fail with another message (no such table), so the unchanged text
    // on the next line shows that the first error was not replaced.
    QVERIFY(!ex.executa(QStringLiteral("SELECT * FROM sem_tabela")));
    QCOMPARE(ex.erro().text(), primeiro);
    // The insert of 'c' is valid by itself, so a count of 0 shows that it was skipped, not that
    // the engine refused it.
    QCOMPARE(linhas(), 0);
    QSqlError erro;
    // Executa is a command of its own: the error kept by ex does not reach it, and its own failure
    // comes out through the pointer.
    QVERIFY(!Executa(QStringLiteral("INSERT INTO sem_tabela VALUES (1)"), {}, &erro));
    QVERIFY(erro.isValid());
}

// Runs the nested command twice, first failing and then succeeding. The second run inserts 'a' and
// 'b' again, which works only because the first left neither key behind: the counts go 0, then 2.
void TestBancoDados::comandoAninhadoFalhaDesfazTudo()
{
    QSqlError erro;
    const bool ok = EmTransacao(&erro, [](Execucao& ex) {
        ex.executa(QStringLiteral("INSERT INTO t VALUES ('a', 1)"));
        // An inner command joins the outer one: its own failure undoes the outer rows as well.
        QSqlError interno;
        // The second 'b' breaks the primary key after the first 'b' was written, so there is work
        // to undo at both levels.
        const bool dentro = EmTransacao(&interno, [](Execucao& inner) {
            inner.executa(QStringLiteral("INSERT INTO t VALUES ('b', 2)"));
            return inner.executa(QStringLiteral("INSERT INTO t VALUES ('b', 3)"));
        });
        // The inner error is held in interno; falha hands it to the outer command and gives false,
        // so that the UNIQUE text checked below can reach erro.
        if (!dentro)
            return ex.falha(interno);
        return true;
    });
    QVERIFY(!ok);
    QVERIFY(erro.text().contains(QStringLiteral("UNIQUE"), Qt::CaseInsensitive));
    // The row 'a' was inserted without any error, and it is gone too.
    QCOMPARE(linhas(), 0);

    // The inner command passes nullptr for the error, which is allowed when the caller only needs
    // to know whether it worked.
    QVERIFY(EmTransacao(&erro, [](Execucao& ex) {
        return ex.executa(QStringLiteral("INSERT INTO t VALUES ('a', 1)")) && EmTransacao(nullptr, [](Execucao& inner) {
                   return inner.executa(QStringLiteral("INSERT INTO t VALUES ('b', 2)"));
               });
    }));
    QCOMPARE(linhas(), 2);
}

// A body refuses by returning false, even when its statements all worked. With a plain false the
// insert is undone and erro stays invalid, so the caller gets no reason; with recusa the caller
// gets false and the text.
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
    // text() joins the driver's and the engine's parts of the error, so trimmed() drops any space
    // left at the ends when one part is empty.
    QCOMPARE(erro.text().trimmed(), QStringLiteral("nenhum ZEV aberto."));
}

// Runs one SQL text through a remade table, a failed insert, a nested command and a reopened
// connection. 'a' goes with the dropped table and the second 'b' is refused, so b, c, d, e, f and
// g remain: 6 rows.
void TestBancoDados::comandoGuardadoSegueEsquemaEConexao()
{
    // The columns are named because the table made later has three; without the names, two values
    // for three columns would be refused.
    const QString insere = QStringLiteral("INSERT INTO t (k, v) VALUES (?, ?)");
    const auto grava = [&](const char* k, int v) { return Executa(insere, {QString::fromLatin1(k), v}); };
    QVERIFY(grava("a", 1));
    // The same text after the table was made again reaches the new table.
    ProgramaTeste::executa(QStringLiteral("DROP TABLE t"));
    // The added column marks the new table: reading w = 7 for 'b' shows that the insert reached
    // this table and took its default.
    ProgramaTeste::executa(
        QStringLiteral("CREATE TABLE t (k TEXT PRIMARY KEY, v INTEGER NOT NULL, w INTEGER DEFAULT 7)"));
    QVERIFY(grava("b", 2));
    QCOMPARE(Execucao().valor(QStringLiteral("SELECT w FROM t WHERE k = 'b'")).toInt(), 7);
    // A command that failed leaves the statement usable by the next.
    QVERIFY(!grava("b", 3));
    // The value 3 is the same as in the refused insert and only the key is new, so a failure here
    // could come only from what the last command left behind.
    QVERIFY(grava("c", 3));
    // Two commands alive at once, one inside the other, each run the text.
    QVERIFY(EmTransacao(nullptr, [&](Execucao& ex) {
        // The outer command runs the text before and after grava runs it inside. The insert of 'f'
        // shows that the inner use did not spoil the outer one.
        return ex.executa(insere, {QStringLiteral("d"), 4}) && grava("e", 5) &&
               ex.executa(insere, {QStringLiteral("f"), 6});
    }));
    // And on the connection opened again.
    const QString caminho = Conexao().databaseName();
    // The path was read just above because it is asked of the open connection. Statements prepared
    // on the connection closed here cannot run on the next one, so the text has to be prepared
    // again.
    FechaConexao();
    QVERIFY(AbreConexao(caminho));
    QVERIFY(grava("g", 7));
    QCOMPARE(linhas(), 6);
}

void TestBancoDados::selecaoGuardadaLeAsColunasDeAgora_data()
{
    // What a table is made of before the first reading, and what changes it before the second, in the command that
    // reads it again: the selection kept from the first reading reads the columns the table has then.
    QTest::addColumn<QStringList>("antes");
    QTest::addColumn<QStringList>("troca");
    QTest::addColumn<QString>("selecao");
    // The main file does not change in this row: the name c just comes to mean another database,
    // whose u has three columns instead of one.
    QTest::newRow("another database attached under the same name")
        << QStringList{"ATTACH DATABASE ':memory:' AS c", "CREATE TABLE c.u (k)", "INSERT INTO c.u VALUES (1)"}
        << QStringList{"DETACH DATABASE c", "ATTACH DATABASE ':memory:' AS c", "CREATE TABLE c.u (k, v, w)",
                       "INSERT INTO c.u VALUES (1, 2, 3)"}
        << "SELECT * FROM c.u";
    // A temporary table belongs to the connection and not to the database file, so this change too
    // leaves the file's own schema as it was.
    QTest::newRow("a temporary table made again")
        << QStringList{"CREATE TEMP TABLE u (k)", "INSERT INTO temp.u VALUES (1)"}
        << QStringList{"DROP TABLE temp.u", "CREATE TEMP TABLE u (k, v, w)", "INSERT INTO temp.u VALUES (1, 2, 3)"}
        << "SELECT * FROM temp.u";
    // ADD COLUMN with a default gives the row already stored its new values: the single 1 reads as
    // 1, 2, 3 with no update.
    QTest::newRow("a table of the database changed")
        << QStringList{"CREATE TABLE u (k)", "INSERT INTO u VALUES (1)"}
        << QStringList{"ALTER TABLE u ADD COLUMN v DEFAULT 2", "ALTER TABLE u ADD COLUMN w DEFAULT 3"}
        << "SELECT * FROM u";
}

void TestBancoDados::selecaoGuardadaLeAsColunasDeAgora()
{
    QFETCH(QStringList, antes);
    QFETCH(QStringList, troca);
    QFETCH(QString, selecao);
    {
        // The block ends this command before the first reading starts, and the next block does the
        // same for that reading, so the selection has to be kept from one command to another for
        // the case to matter.
        Execucao ex;
        for (const QString& sql : std::as_const(antes))
            QVERIFY2(ex.executa(sql), qPrintable(ex.erro().text()));
    }
    {
        Execucao ex;
        const auto linhas = ex.seleciona(selecao);
        QVERIFY(linhas.has_value());
        // The first reading sees one column. This is the shape that must not come back once the
        // table has three.
        QCOMPARE(*linhas, QList<QVariantList>{{1}});
    }
    Execucao ex;
    // The command reads something before the changes, so the columns change in the middle of a
    // command and not before it begins.
    QCOMPARE(ex.valor(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
    for (const QString& sql : std::as_const(troca))
        QVERIFY2(ex.executa(sql), qPrintable(ex.erro().text()));
    const auto linhas = ex.seleciona(selecao);
    QVERIFY2(linhas.has_value(), qPrintable(ex.erro().text()));
    // The parentheses are needed: the preprocessor does not group by braces, so the commas in the
    // list would be taken as separators of macro arguments.
    QCOMPARE(*linhas, (QList<QVariantList>{{1, 2, 3}}));
}

// Lets a QTest column hold a CausaErro. It has to stand at namespace scope and before the first
// addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(CausaErro)

// clang-format off
void TestBancoDados::textoDoErro_data()
{
    QTest::addColumn<QString>("driver"); // what the driver was doing; empty: a refusal of the program's own
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("motor");  // the engine's text
    QTest::addColumn<QString>("texto");  // what the user is shown

    // The shared sentences end in a line break, because the message is the advice and then, on a
    // line of its own, the code, a dash and the engine's text.
    const QString verifique = QStringLiteral("Verifique os dados informados e repita a operação.\n");
    const QString bloqueado = QStringLiteral("O Banco de Dados está bloqueado por outro programa e a operação não foi efetuada. Feche o programa que o está utilizando e repita a operação.\n");
    const QString danificado = QStringLiteral("O arquivo de dados está danificado ou não é um Banco de Dados deste aplicativo. Se for o Banco de Dados do aplicativo, reinstale a aplicação e recupere os relatórios a partir das cópias de segurança.\n");
    const QString incompativel = QStringLiteral("O Banco de Dados utilizado não é compatível com a versão deste aplicativo. É necessário reinstalar o aplicativo.\n");
    const QString outro = QStringLiteral("Ocorreu um erro no Banco de Dados e a operação não foi efetuada. Repita a operação.\n");

    QTest::newRow("busy") << "driver" << "5" << "database is locked" << bloqueado + "5 - database is locked";
    QTest::newRow("table locked") << "driver" << "6" << "database table is locked" << bloqueado + "6 - database table is locked";
    QTest::newRow("full") << "driver" << "13" << "database or disk is full" << QStringLiteral("Não há espaço disponível em disco para continuar esta operação. Libere espaço no disco e repita a operação.\n13 - database or disk is full");
    QTest::newRow("read-only") << "driver" << "8" << "attempt to write a readonly database" << QStringLiteral("O Banco de Dados não permite gravação. Verifique se o arquivo não está marcado como somente leitura e se a pasta e a unidade permitem gravação.\n8 - attempt to write a readonly database");
    // 1032 is an extended SQLite code: its low byte is the primary code, and 1032 = 4 * 256 + 8,
    // so it must read as the plain read-only code 8. The last line still shows the full number.
    QTest::newRow("read-only, file moved") << "driver" << "1032" << "attempt to write a readonly database" << QStringLiteral("O Banco de Dados não permite gravação. Verifique se o arquivo não está marcado como somente leitura e se a pasta e a unidade permitem gravação.\n1032 - attempt to write a readonly database");
    QTest::newRow("cannot open") << "driver" << "14" << "unable to open database file" << QStringLiteral("Não foi possível abrir o arquivo de dados. Verifique se o arquivo e a sua pasta existem e permitem leitura e gravação.\n14 - unable to open database file");
    QTest::newRow("malformed") << "driver" << "11" << "database disk image is malformed" << danificado + "11 - database disk image is malformed";
    QTest::newRow("not a database") << "driver" << "26" << "file is not a database" << danificado + "26 - file is not a database";
    // The same rule for reading errors: 266 = 256 + 10, and 10 is the primary code for disk I/O.
    QTest::newRow("read error") << "driver" << "266" << "disk I/O error" << QStringLiteral("Erro na leitura/escrita do disco. Verifique a unidade onde estão os dados e repita a operação.\n266 - disk I/O error");
    // This row and the next have the same engine wording and the same primary code 19 (1555 = 6 *
    // 256 + 19, 2067 = 8 * 256 + 19), so only the extended code can tell a repeated key from
    // another repeated value.
    QTest::newRow("primary key") << "driver" << "1555" << "UNIQUE constraint failed: t.k" << QStringLiteral("Os dados não foram gravados: já existe um registro com a mesma identificação. ") + verifique + "1555 - UNIQUE constraint failed: t.k";
    QTest::newRow("unique") << "driver" << "2067" << "UNIQUE constraint failed: t.u" << QStringLiteral("Os dados não foram gravados: já existe um registro com um valor que não pode se repetir. ") + verifique + "2067 - UNIQUE constraint failed: t.u";
    QTest::newRow("not null") << "driver" << "1299" << "NOT NULL constraint failed: t.v" << QStringLiteral("Os dados não foram gravados: falta um dado obrigatório. ") + verifique + "1299 - NOT NULL constraint failed: t.v";
    QTest::newRow("foreign key") << "driver" << "787" << "FOREIGN KEY constraint failed" << QStringLiteral("A operação não foi efetuada: os dados se referem a um registro que não existe, ou outros dados dependem deste registro. ") + verifique + "787 - FOREIGN KEY constraint failed";
    QTest::newRow("check") << "driver" << "275" << "CHECK constraint failed: v > 0" << QStringLiteral("Os dados não foram gravados: um valor está fora dos limites permitidos. ") + verifique + "275 - CHECK constraint failed: v > 0";
    // The engine's text here is whatever the trigger says, so this case must be known by its code.
    QTest::newRow("trigger") << "driver" << "1811" << "recusado" << QStringLiteral("Os dados não foram gravados: o Banco de Dados recusou um dos valores. ") + verifique + "1811 - recusado";
    // Code 1 is SQLite's general error. Here the text decides: a missing table or column, in the
    // three wordings of these rows, means an incompatible database, while the syntax error below
    // gets the general sentence.
    QTest::newRow("no such table") << "driver" << "1" << "no such table: tb_X" << incompativel + "1 - no such table: tb_X";
    QTest::newRow("no such column") << "driver" << "1" << "no such column: Nome" << incompativel + "1 - no such column: Nome";
    QTest::newRow("insert into a missing column") << "driver" << "1" << "table tb_X has no column named Nome" << incompativel + "1 - table tb_X has no column named Nome";
    QTest::newRow("other statement error") << "driver" << "1" << "near \"x\": syntax error" << outro + "1 - near \"x\": syntax error";
    QTest::newRow("out of memory") << "driver" << "7" << "out of memory" << outro + "7 - out of memory";
    // The program's own refusals are already in its words.
    QTest::newRow("program's own") << "" << "" << "nenhum ZEV aberto." << QStringLiteral("2 - nenhum ZEV aberto.");
    // A number given with the refusal is kept in front; the row above gives none and is shown with
    // 2.
    QTest::newRow("program's own, numbered") << "" << "3704" << "A operação não é permitida quando o objeto está fechado." << QStringLiteral("3704 - A operação não é permitida quando o objeto está fechado.");
}
// clang-format on

void TestBancoDados::textoDoErro()
{
    QFETCH(QString, driver);
    QFETCH(QString, codigo);
    QFETCH(QString, motor);
    QFETCH(QString, texto);
    // The error type is the same for all rows, so the message can depend only on the driver text,
    // the code and the engine's text. QSqlError takes the driver's text before the database's.
    QCOMPARE(TextoErro(QSqlError(driver, motor, QSqlError::StatementError, codigo)), texto);
}

void TestBancoDados::recusaComoDita()
{
    // A writer's refusal reaches the user in its own words, with no number in front.
    Execucao ex;
    QVERIFY(!ex.recusa(QStringLiteral("Mina não cadastrada.")));
    // An error built by hand with no code is shown as "2 - ..." in textoDoErro, so the one that
    // recusa makes has to differ from it in a way TextoErro can see.
    QCOMPARE(TextoErro(ex.erro()), QStringLiteral("Mina não cadastrada."));
    QCOMPARE(CausaDoErro(ex.erro()), CausaErro::Programa);
}

// clang-format off
void TestBancoDados::causaDosErrosDoMotor_data()
{
    QTest::addColumn<QString>("preparo"); // statements that run first
    QTest::addColumn<QString>("comando"); // the statement the engine refuses
    QTest::addColumn<CausaErro>("causa");

    // The test cuts this text at the semicolons, so no literal in it may hold one. Row 1 of f
    // takes id 1 and u 'a' and refers to row 1 of p, which gives each statement below something to
    // collide with.
    const QString tabelas = QStringLiteral("CREATE TABLE p (id INTEGER PRIMARY KEY); INSERT INTO p VALUES (1); "
                                           "CREATE TABLE f (id INTEGER PRIMARY KEY, u TEXT UNIQUE, n TEXT NOT NULL, "
                                           "c INTEGER CHECK (c > 0), r INTEGER REFERENCES p (id)); "
                                           "INSERT INTO f VALUES (1, 'a', 'x', 1, 1)");
    // u is left NULL, and NULLs do not collide in a UNIQUE column, so the repeated id is the one
    // rule broken.
    QTest::newRow("primary key") << tabelas << "INSERT INTO f (id, n) VALUES (1, 'y')" << CausaErro::ChavePrimaria;
    // With id left out the engine picks a free one, so only the repeated 'a' is refused.
    QTest::newRow("unique") << tabelas << "INSERT INTO f (u, n) VALUES ('a', 'y')" << CausaErro::ValorRepetido;
    QTest::newRow("not null") << tabelas << "INSERT INTO f (u) VALUES ('b')" << CausaErro::Obrigatorio;
    QTest::newRow("check") << tabelas << "INSERT INTO f (n, c) VALUES ('y', 0)" << CausaErro::ForaDoPermitido;
    // SQLite checks foreign keys only on a connection that turns them on, so this row and the next
    // also show that the program's connection enforces them.
    QTest::newRow("foreign key, missing parent") << tabelas << "INSERT INTO f (n, r) VALUES ('y', 2)" << CausaErro::Referencia;
    QTest::newRow("foreign key, children left") << tabelas << "DELETE FROM p" << CausaErro::Referencia;
    QTest::newRow("no such table") << QString() << "SELECT * FROM tb_Inexistente" << CausaErro::Incompativel;
    QTest::newRow("no such column") << QString() << "SELECT Inexistente FROM t" << CausaErro::Incompativel;
    // hex() makes 18,000 characters of the 9,000 random bytes, so the insert needs new pages,
    // which the limit refuses.
    QTest::newRow("full") << "PRAGMA max_page_count = 1" << "INSERT INTO t VALUES (hex(randomblob(9000)), 1)" << CausaErro::DiscoCheio;
    QTest::newRow("read-only") << "PRAGMA query_only = ON" << "INSERT INTO t VALUES ('a', 1)" << CausaErro::SomenteLeitura;
}
// clang-format on

// The engine and its driver give the codes the messages are told apart by.
void TestBancoDados::causaDosErrosDoMotor()
{
    QFETCH(QString, preparo);
    QFETCH(QString, comando);
    QFETCH(CausaErro, causa);
    // The page limit holds only above the file's pages: the file is made as small as it gets first.
    if (preparo.contains(QLatin1String("max_page_count"))) {
        ProgramaTeste::executa(QStringLiteral("DROP TABLE t"));
        ProgramaTeste::executa(QStringLiteral("CREATE TABLE t (k TEXT PRIMARY KEY, v INTEGER NOT NULL)"));
    }
    // SkipEmptyParts makes an empty preparo run nothing, and trimmed() drops the space left after
    // each semicolon.
    for (const QString& sql : preparo.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        ProgramaTeste::executa(sql.trimmed());
    QSqlError erro;
    QVERIFY(!Executa(comando, {}, &erro));
    QCOMPARE(CausaDoErro(erro), causa);
}

void TestBancoDados::outroProgramaComOBanco_data()
{
    // The lock travels as an int, since the enum is not declared as a metatype here, and is cast
    // back in the test.
    QTest::addColumn<int>("trava");
    QTest::addColumn<bool>("le");
    QTest::newRow("its write under way: reads go on") << int(teste::OutroPrograma::Trava::Escrita) << true;
    QTest::newRow("its read under way: reads go on") << int(teste::OutroPrograma::Trava::Leitura) << true;
    QTest::newRow("the file held whole") << int(teste::OutroPrograma::Trava::Exclusiva) << false;
}

// Another program holding the file: every write the program tries (a statement, or the commit when the other
// program only reads) and every read it cannot make fails as locked, in the program's words, and nothing is
// written; once the other program lets go the same write is done.
void TestBancoDados::outroProgramaComOBanco()
{
    QFETCH(int, trava);
    QFETCH(bool, le);
    const QString bloqueado = QStringLiteral("O Banco de Dados está bloqueado por outro programa e a operação não foi "
                                             "efetuada. Feche o programa que o está utilizando e repita a operação.\n"
                                             "5 - database is locked");
    const QString insere = QStringLiteral("INSERT INTO t VALUES ('a', 1)");
    {
        // The second program opens the same file by its path, and its lock lasts until the end of
        // this block.
        teste::OutroPrograma outro(Conexao().databaseName(), teste::OutroPrograma::Trava(trava));
        QVERIFY(outro.travado());
        QSqlError erro;
        QVERIFY(!Executa(insere, {}, &erro));
        QCOMPARE(TextoErro(erro), bloqueado);
        Execucao leitura;
        // existe gives false both for an empty table and for a read that could not be made; ok()
        // on the next line is what tells the two apart.
        QCOMPARE(leitura.existe(QStringLiteral("SELECT 1 FROM t")), false);
        QCOMPARE(leitura.ok(), le);
        if (!le)
            QCOMPARE(TextoErro(leitura.erro()), bloqueado);
    }
    QCOMPARE(linhas(), 0);
    // The same key 'a' goes in now, which would break the primary key if the refused write had
    // left its row.
    QVERIFY(Executa(insere));
    QCOMPARE(linhas(), 1);
}

// A whole-report operation widens the shared connection's page cache while it runs, and gives it back after; a
// connection opened meanwhile keeps the usual size, and is not changed when the guard goes.
void TestBancoDados::cacheAmpliadaSoDuranteAOperacao()
{
    // Asks the current connection anew at each call. A negative cache_size is in KiB, so -1024 is
    // 1 MiB and -8192 is 8 MiB.
    const auto cache = [] { return Execucao().valor(QStringLiteral("PRAGMA cache_size")).toInt(); };
    QCOMPARE(cache(), -1024);
    {
        const CacheAmpliada ampliada;
        QCOMPARE(cache(), -8192);
        {
            // The end of an inner guard must not give the cache back while the outer one still
            // runs, so the size stays -8192 after this block.
            const CacheAmpliada dentro;
        }
        QCOMPARE(cache(), -8192);
    }
    QCOMPARE(cache(), -1024);
    const QString caminho = Conexao().databaseName();
    {
        const CacheAmpliada ampliada;
        FechaConexao();
        QVERIFY(AbreConexao(caminho));
        QCOMPARE(cache(), -1024);
        // A third value, neither the usual size nor the wide one: if the guard restored anything
        // on this new connection when it goes, -2048 would be lost.
        ProgramaTeste::executa(QStringLiteral("PRAGMA cache_size = -2048"));
    }
    QCOMPARE(cache(), -2048);
}

QTEST_MAIN(TestBancoDados)
#include "tst_bancodados.moc"
