// The list grid over a query: the current record it shares with the screen, the move event raised by
// keys, clicks and code, the ends of the list, finds, refills from inside a move handler, and named
// data commands opened with the screen's conditions and order.
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "controls/GradeLista.h"
#include "core/ConsultaLista.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sqlite3.h>

using namespace zev;

namespace {

// The count statements (those holding "count(*)") the database starts while the call runs.
int contagensDurante(const QSqlDatabase& db, const std::function<void()>& chamada)
{
    sqlite3* banco = *static_cast<sqlite3* const*>(db.driver()->handle().constData());
    int contagens = 0;
    sqlite3_trace_v2(
        banco, SQLITE_TRACE_STMT,
        [](unsigned, void* contexto, void*, void* texto) {
            if (QByteArray(static_cast<const char*>(texto)).contains("count(*)"))
                ++*static_cast<int*>(contexto);
            return 0;
        },
        &contagens);
    chamada();
    sqlite3_trace_v2(banco, 0, nullptr, nullptr);
    return contagens;
}

} // namespace

class TestGradeLista : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void abreComPrimeiroRegistroAtual();
    void tecladoEMouseMovemORegistro();
    void cliqueEmQualquerPonto();
    void extremosELocaliza();
    void reconsultaNoHandlerNaoReentra();
    void valoresLigadosEConsultaInvalida();
    void comandoComCondicoesEOrdem();
    void leAsLinhasConformeMostradas();
    void numerosNoFormatoDaColuna();
    void figurasSemFormatoNaNotacaoDoPrograma();
    void listaPorGrupos();
    void gruposContadosAoChegar();
    void gruposPequenosContadosJuntos();
    void gruposContadosJuntosPorChaveDeCadaTipo_data();
    void gruposContadosJuntosPorChaveDeCadaTipo();
    void contagemBloqueadaEncerraALista();
    void reconsultaMostraORegistroAtual();
    void alinhamentoEMescla();
    void colunasNaOrdemELarguraDaLista();

private:
    static void executa(const QString& sql);
    static inline const QString kConexao = QStringLiteral("gradelista");

    std::unique_ptr<GradeLista> m_grade;
    QList<int> m_motivos;
};

void TestGradeLista::executa(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(kConexao));
    QVERIFY2(q.exec(sql), qPrintable(sql));
}

void TestGradeLista::initTestCase()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConexao);
    db.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(db.open());
    executa(QStringLiteral("CREATE TABLE tb_Mina (IdMina INTEGER, DescMina TEXT, DescMunicipio TEXT)"));
}

void TestGradeLista::cleanupTestCase()
{
    QSqlDatabase::database(kConexao).close();
    QSqlDatabase::removeDatabase(kConexao);
}

void TestGradeLista::init()
{
    executa(QStringLiteral("DELETE FROM tb_Mina"));
    executa(QStringLiteral("INSERT INTO tb_Mina VALUES (3, 'Mina A', 'Ouro Preto'), (1, 'Mina B', 'Itabira'), "
                           "(2, 'Mina D''Ávila', 'Mariana')"));
    m_grade = std::make_unique<GradeLista>();
    m_grade->defineColunas({{QStringLiteral("DescMina"), QStringLiteral("Mina"), 3000},
                            {QStringLiteral("DescMunicipio"), QStringLiteral("Município"), 2500}});
    m_motivos.clear();
    connect(m_grade.get(), &GradeLista::RegistroMovido, this, [this](int motivo) { m_motivos << motivo; });
    QVERIFY(m_grade->abre(QStringLiteral("SELECT IdMina, DescMina, DescMunicipio FROM tb_Mina ORDER BY DescMina"), {},
                          QSqlDatabase::database(kConexao)));
    m_grade->resize(500, 300);
    m_grade->show();
    QApplication::setActiveWindow(m_grade.get());
    QVERIFY(QTest::qWaitForWindowActive(m_grade.get()));
}

void TestGradeLista::cleanup()
{
    m_grade.reset();
}

void TestGradeLista::abreComPrimeiroRegistroAtual()
{
    QCOMPARE(m_grade->totalRegistros(), 3);
    QCOMPARE(m_grade->linhaAtual(), 0);
    QCOMPARE(m_grade->campo(QStringLiteral("IdMina")).toInt(), 3);
    QCOMPARE(m_motivos, QList<int>({GradeLista::adRsnRequery}));

    auto* visao = qobject_cast<QTableView*>(m_grade->visao());
    QVERIFY(visao->isColumnHidden(0)); // IdMina is readable but not listed
    QCOMPARE(visao->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Município"));
    const TabelaImpressa tabela = m_grade->tabela();
    QCOMPARE(tabela.linhas.size(), 3);
    QCOMPARE(tabela.linhas[1], QStringList({"Mina B", "Itabira"}));
}

void TestGradeLista::tecladoEMouseMovemORegistro()
{
    m_motivos.clear();
    QTest::keyClick(m_grade->visao(), Qt::Key_Down);
    QCOMPARE(m_motivos, QList<int>({GradeLista::adRsnMove}));
    QCOMPARE(m_grade->campo(QStringLiteral("DescMina")).toString(), QStringLiteral("Mina B"));

    auto* visao = qobject_cast<QTableView*>(m_grade->visao());
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(visao->model()->index(2, 1)).center());
    QCOMPARE(m_grade->linhaAtual(), 2);
    QCOMPARE(m_grade->campo(QStringLiteral("IdMina")).toInt(), 2);
    QCOMPARE(m_motivos.size(), 2);
}

// A click raises Click wherever it lands in the list: on a row, below the last row, in an empty list.
void TestGradeLista::cliqueEmQualquerPonto()
{
    int cliques = 0;
    connect(m_grade.get(), &GradeLista::CliqueGrade, this, [&cliques] { ++cliques; });
    auto* visao = qobject_cast<QTableView*>(m_grade->visao());
    const QPoint abaixo(visao->viewport()->width() / 2, visao->viewport()->height() - 5);
    QVERIFY(!visao->indexAt(abaixo).isValid());

    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(visao->model()->index(1, 1)).center());
    QCOMPARE(cliques, 1);
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, abaixo);
    QCOMPARE(cliques, 2);
    QCOMPARE(m_grade->linhaAtual(), 1); // the record stays where it was

    QVERIFY(
        m_grade->abre(QStringLiteral("SELECT * FROM tb_Mina WHERE IdMina < 0"), {}, QSqlDatabase::database(kConexao)));
    QVERIFY(m_grade->vazia());
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, abaixo);
    QCOMPARE(cliques, 3);
    // Another button is no click.
    QTest::mouseClick(visao->viewport(), Qt::RightButton, {}, abaixo);
    QCOMPARE(cliques, 3);
}

void TestGradeLista::extremosELocaliza()
{
    m_grade->moveLast();
    QVERIFY(m_grade->temRegistroAtual());
    m_grade->moveNext();
    QVERIFY(m_grade->eof());
    QVERIFY(m_grade->campo(QStringLiteral("IdMina")).isNull());
    m_grade->moveFirst();
    m_grade->movePrevious();
    QVERIFY(m_grade->bof());

    m_grade->moveFirst();
    QVERIFY(m_grade->localiza(QStringLiteral("IdMina"), 1));
    QCOMPARE(m_grade->linhaAtual(), 1);
    QVERIFY(!m_grade->localiza(QStringLiteral("IdMina"), 3)); // searches forward only
    QVERIFY(m_grade->eof());
}

void TestGradeLista::reconsultaNoHandlerNaoReentra()
{
    int chamadas = 0;
    connect(m_grade.get(), &GradeLista::RegistroMovido, this, [&](int) {
        ++chamadas;
        m_grade->reconsulta(); // refills and moves to the first row while the move is being handled
        m_grade->moveLast();
    });
    executa(QStringLiteral("INSERT INTO tb_Mina VALUES (9, 'Mina Z', 'Nova Lima')"));
    QTest::keyClick(m_grade->visao(), Qt::Key_Down);
    QCOMPARE(chamadas, 1);
    QCOMPARE(m_grade->totalRegistros(), 4);
    QCOMPARE(m_grade->campo(QStringLiteral("DescMina")).toString(), QStringLiteral("Mina Z"));
}

void TestGradeLista::valoresLigadosEConsultaInvalida()
{
    QVERIFY(m_grade->abre(QStringLiteral("SELECT IdMina, DescMina, DescMunicipio FROM tb_Mina WHERE DescMina = ?"),
                          {QStringLiteral("Mina D'Ávila")}, QSqlDatabase::database(kConexao)));
    QCOMPARE(m_grade->totalRegistros(), 1);
    QCOMPARE(m_grade->campo(QStringLiteral("IdMina")).toInt(), 2);

    QVERIFY(!m_grade->abre(QStringLiteral("SELECT * FROM tb_Inexistente"), {}, QSqlDatabase::database(kConexao)));
    QVERIFY(m_grade->vazia());
    QVERIFY(m_grade->bof() && m_grade->eof());
    QVERIFY(m_grade->ultimoErro().isValid());
}

void TestGradeLista::comandoComCondicoesEOrdem()
{
    teste::ProgramaTeste programa;
    const auto guarda = [](const char* id, const char* ano, const char* nome) {
        teste::executa(
            Conexao(),
            QStringLiteral("INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev, Nome) VALUES (?, ?, ?)"),
            {QString::fromUtf8(id), QString::fromUtf8(ano), QString::fromUtf8(nome)});
    };
    guarda("111.444.777-35", "2008", "Zeta");
    guarda("111.444.777-35", "2007", "Zeta");
    guarda("xx.xxx.xxx/xxxx-xx", "2008", "Marcador");
    guarda("11.222.333/0001-81", "2008", "Ávila");
    const auto listados = [](const GradeLista& grade) {
        QStringList linhas;
        for (int l = 0; l < grade.totalRegistros(); ++l)
            linhas << grade.campo(l, QStringLiteral("Razão Social/Nome")).toString() + u' ' +
                          grade.campo(l, QStringLiteral("Ano Base")).toString();
        return linhas;
    };

    // The list of every report carries no key; the order is the screen's, not the command's own.
    GradeLista grade;
    const QList<CondicaoComando> semMarcador{{QStringLiteral("CNPJ/CPF"), QStringLiteral("xx.xxx.xxx/xxxx-xx"), true}};
    QVERIFY(grade.abreComando({}, QStringLiteral("RSTbselecao"), semMarcador,
                              QStringLiteral("\"Ano Base\" DESC, \"Razão Social/Nome\" COLLATE PTBR")));
    QCOMPARE(listados(grade), (QStringList{"Ávila 2008", "Zeta 2008", "Zeta 2007"}));
    QCOMPARE(grade.campo(QStringLiteral("CNPJ/CPF")).toString(), QStringLiteral("11.222.333/0001-81"));

    // A refill runs the same command, conditions and order.
    guarda("529.982.247-25", "2008", "Barro");
    QVERIFY(grade.reconsulta());
    QCOMPARE(listados(grade), (QStringList{"Ávila 2008", "Barro 2008", "Zeta 2008", "Zeta 2007"}));

    // A list longer than a block counts its rows under the same conditions, and reads its last ones when reached.
    for (int i = 0; i < 300; ++i)
        guarda(qPrintable(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'))), "2006",
               qPrintable(QStringLiteral("Lavra %1").arg(i, 3, 10, QLatin1Char('0'))));
    QVERIFY(grade.reconsulta());
    QCOMPARE(grade.totalRegistros(), 304);
    const QStringList longa = listados(grade);
    QCOMPARE(longa.first(), QStringLiteral("Ávila 2008"));
    QCOMPARE(longa.at(303), QStringLiteral("Lavra 299 2006"));
    QVERIFY(!longa.contains(QStringLiteral("Marcador 2008")));
    teste::executa(Conexao(), QStringLiteral("DELETE FROM tb_Minerador WHERE AnoBaseZev = ?"),
                   {QStringLiteral("2006")});

    // A report's command keeps to the report key.
    QVERIFY(
        grade.abreComando({QStringLiteral("111.444.777-35"), QStringLiteral("2007")}, QStringLiteral("PessoaFisica")));
    QCOMPARE(grade.totalRegistros(), 1);
    QCOMPARE(grade.campo(QStringLiteral("Nome")).toString(), QStringLiteral("Zeta"));

    QVERIFY(!grade.abreComando({}, QStringLiteral("RSTbselecao"), {}, QStringLiteral("Inexistente")));
    QVERIFY(grade.vazia());
    QVERIFY(grade.ultimoErro().isValid());
    QVERIFY(!grade.reconsulta());
}

// A long list holds the rows it shows, moves to or is asked for, yet counts, scrolls, pages, finds and prints
// over all of them.
void TestGradeLista::leAsLinhasConformeMostradas()
{
    executa(QStringLiteral("DROP TABLE IF EXISTS tb_Longa"));
    executa(QStringLiteral("CREATE TABLE tb_Longa (Id INTEGER PRIMARY KEY, Grupo INTEGER, Nome TEXT)"));
    executa(QStringLiteral("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 1500) "
                           "INSERT INTO tb_Longa SELECT n, n % 2, printf('Linha %04d', n) FROM r"));
    GradeLista grade;
    grade.defineColunas({{QStringLiteral("Nome"), QStringLiteral("Nome"), 3000}});
    grade.resize(400, 300);
    grade.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grade));
    // A later block runs the query again, with its values.
    QVERIFY(grade.abre(QStringLiteral("SELECT Id, Nome FROM tb_Longa WHERE Grupo = ? ORDER BY Id DESC"), {1},
                       QSqlDatabase::database(kConexao)));
    QCOMPARE(grade.totalRegistros(), 750);
    QCOMPARE(grade.visao()->model()->rowCount(), 750);
    QVERIFY2(grade.linhasLidas() < 200, qPrintable(QString::number(grade.linhasLidas())));
    QCOMPARE(grade.campo(QStringLiteral("Nome")).toString(), QStringLiteral("Linha 1499"));
    // The opening reads about what the grid shows; the rows after those come in their order when asked for.
    QVERIFY2(grade.linhasLidas() < 64, qPrintable(QString::number(grade.linhasLidas())));
    for (int linha : {100, 31, 32, 127, 128})
        QCOMPARE(grade.campo(linha, QStringLiteral("Id")).toInt(), 1499 - 2 * linha);

    // Rows past those read, by position, by a find and by the keyboard.
    QCOMPARE(grade.campo(400, QStringLiteral("Id")).toInt(), 1499 - 2 * 400);
    QVERIFY(grade.localiza(QStringLiteral("Id"), 401));
    QCOMPARE(grade.linhaAtual(), 549);
    QVERIFY(grade.linhasLidas() < 750);
    QTest::keyClick(grade.visao(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(grade.linhaAtual(), 749);
    QCOMPARE(grade.campo(QStringLiteral("Id")).toInt(), 1);
    QCOMPARE(grade.registroAtual().value(QStringLiteral("Nome")).toString(), QStringLiteral("Linha 0001"));
    QTest::keyClick(grade.visao(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(grade.visao(), Qt::Key_PageDown);
    QVERIFY(grade.linhaAtual() > 1);
    QCOMPARE(grade.campo(QStringLiteral("Id")).toInt(), 1499 - 2 * grade.linhaAtual());
    QCOMPARE(grade.tabela().linhas.size(), 750);
    QCOMPARE(grade.tabela().linhas.last(), QStringList{QStringLiteral("Linha 0001")});

    // A refill reads its first rows again; the rows written since are counted.
    executa(QStringLiteral("INSERT INTO tb_Longa VALUES (1501, 1, 'Linha 1501')"));
    QVERIFY(grade.reconsulta());
    QCOMPARE(grade.totalRegistros(), 751);
    QVERIFY(grade.linhasLidas() < 200);
    QCOMPARE(grade.campo(QStringLiteral("Nome")).toString(), QStringLiteral("Linha 1501"));
    grade.fecha();
    executa(QStringLiteral("DROP TABLE tb_Longa"));
}

// A column with a number pattern shows its numbers in it, right-aligned when it says so; a row without a value
// shows nothing, and the record keeps the value as read.
void TestGradeLista::numerosNoFormatoDaColuna()
{
    GradeLista grade;
    grade.defineColunas({{QStringLiteral("DescMina"), QStringLiteral("Mina"), 2000},
                         {QStringLiteral("Valor"), QStringLiteral("Valor"), 1500, Qt::AlignRight | Qt::AlignVCenter,
                          false, QStringLiteral("##,##0")}});
    QVERIFY(grade.abre(QStringLiteral("SELECT 'A' AS DescMina, 1234567.4 AS Valor UNION ALL SELECT 'B', NULL "
                                      "UNION ALL SELECT 'C', 0 ORDER BY 1"),
                       {}, QSqlDatabase::database(kConexao)));
    const QAbstractItemModel* modelo = grade.visao()->model();
    QStringList mostrados;
    for (int linha = 0; linha < 3; ++linha)
        mostrados << modelo->index(linha, 1).data().toString();
    QCOMPARE(mostrados, (QStringList{"1.234.567", "", "0"}));
    QCOMPARE(modelo->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(modelo->index(0, 0).data().toString(), QStringLiteral("A"));
    QCOMPARE(grade.campo(QStringLiteral("Valor")).toDouble(), 1234567.4);
    QCOMPARE(grade.tabela().linhas.first(), (QStringList{"A", "1.234.567"}));
}

// A column without a pattern of its own shows a stored figure in the program's notation with every decimal it has,
// never as the database's raw number ("2.088e+06", "30000"); whole numbers (codes, years) stay as they are.
void TestGradeLista::figurasSemFormatoNaNotacaoDoPrograma()
{
    GradeLista grade;
    grade.defineColunas({{QStringLiteral("Figura"), QStringLiteral("Figura"), 1500},
                         {QStringLiteral("Ano"), QStringLiteral("Ano"), 800}});
    QVERIFY(grade.abre(QStringLiteral("SELECT 2088000.0 AS Figura, 2008 AS Ano UNION ALL SELECT 30000.0, 2009 "
                                      "UNION ALL SELECT 1234.5678, 2010 UNION ALL SELECT -0.4, 2011 "
                                      "UNION ALL SELECT NULL, 2012"),
                       {}, QSqlDatabase::database(kConexao)));
    QStringList mostrados;
    for (const QStringList& linha : grade.tabela().linhas)
        mostrados << linha.join(u' ');
    QCOMPARE(mostrados, (QStringList{"2.088.000 2008", "30.000 2009", "1.234,5678 2010", "-0,4 2011", " 2012"}));
}

// A list by groups counts the rows of its groups, then reads the blocks of rows shown or asked for, from anywhere,
// each from the groups it spans.
void TestGradeLista::listaPorGrupos()
{
    executa(QStringLiteral("DROP TABLE IF EXISTS tb_Longa"));
    executa(QStringLiteral("CREATE TABLE tb_Longa (Id INTEGER PRIMARY KEY, Grupo INTEGER, Nome TEXT)"));
    executa(QStringLiteral("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 1000) "
                           "INSERT INTO tb_Longa SELECT n, n % 2, printf('Linha %04d', n) FROM r"));
    // Groups of 50 rows (of the even ids from 100 in 100), the last first.
    const ConsultaLista grupos{
        QStringLiteral("SELECT (Id - 1) / 100 AS g, count(*) FROM tb_Longa WHERE Grupo = ? GROUP BY g ORDER BY g DESC"),
        {0}};
    const ConsultaLista linhas{QStringLiteral("SELECT Id, Nome, ? AS Marca FROM tb_Longa WHERE Grupo = 0 "
                                              "AND (Id - 1) / 100 = ? ORDER BY Nome DESC LIMIT ? OFFSET ?"),
                               {QStringLiteral("x")}};
    GradeLista grade;
    grade.defineColunas({{QStringLiteral("Nome"), QStringLiteral("Nome"), 3000}});
    grade.resize(400, 300);
    grade.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grade));
    QVERIFY(grade.abreGrupos({grupos, linhas}, QSqlDatabase::database(kConexao)));
    QCOMPARE(grade.totalRegistros(), 500);
    QVERIFY(grade.linhasLidas() < 200);
    QCOMPARE(grade.campo(QStringLiteral("Nome")).toString(), QStringLiteral("Linha 1000"));
    QCOMPARE(grade.campo(QStringLiteral("Marca")).toString(), QStringLiteral("x"));
    // The rows after the first ones read, from the group the opening read and the next two.
    QVERIFY2(grade.linhasLidas() < 64, qPrintable(QString::number(grade.linhasLidas())));
    for (int linha : {100, 31, 32, 49, 50, 127, 128})
        QCOMPARE(grade.campo(linha, QStringLiteral("Id")).toInt(), 1000 - 2 * linha);
    QCOMPARE(grade.campo(127, QStringLiteral("Marca")).toString(), QStringLiteral("x"));
    auto* visao = qobject_cast<QTableView*>(grade.visao());
    QVERIFY(visao->isColumnHidden(0));
    QCOMPARE(visao->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome"));

    // The end is read without what lies between.
    QTest::keyClick(grade.visao(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(grade.linhaAtual(), 499);
    QCOMPARE(grade.campo(QStringLiteral("Id")).toInt(), 2);
    QVERIFY(grade.linhasLidas() < 400);
    QCOMPARE(grade.campo(250, QStringLiteral("Id")).toInt(), 1000 - 2 * 250);
    grade.moveFirst();
    QVERIFY(grade.localiza(QStringLiteral("Id"), 600));
    QCOMPARE(grade.linhaAtual(), 200);

    // A row deleted after the groups were counted: its group's later rows move up, its last place stays empty
    // until the list is read again.
    executa(QStringLiteral("DELETE FROM tb_Longa WHERE Id = 400"));
    QCOMPARE(grade.campo(300, QStringLiteral("Id")).toInt(), 398);
    QVERIFY(grade.campo(349, QStringLiteral("Nome")).isNull());
    QCOMPARE(grade.campo(350, QStringLiteral("Id")).toInt(), 300);
    QVERIFY(grade.reconsulta());
    QCOMPARE(grade.totalRegistros(), 499);
    QCOMPARE(grade.campo(300, QStringLiteral("Id")).toInt(), 398);
    QCOMPARE(grade.tabela().linhas.size(), 499);

    // No rows: the columns are still the list's. A failing read leaves the list empty.
    QVERIFY(grade.abreGrupos({{QStringLiteral("SELECT 1, count(*) FROM tb_Longa WHERE Grupo = ?"), {7}}, linhas},
                             QSqlDatabase::database(kConexao)));
    QVERIFY(grade.vazia());
    QCOMPARE(visao->model()->columnCount(), 3);
    QVERIFY(
        !grade.abreGrupos({grupos, {QStringLiteral("SELECT * FROM tb_Inexistente WHERE ? <> ? LIMIT ? OFFSET ?"), {1}}},
                          QSqlDatabase::database(kConexao)));
    QVERIFY(grade.vazia());
    QVERIFY(grade.ultimoErro().isValid());
    grade.fecha();
    executa(QStringLiteral("DROP TABLE tb_Longa"));
}

// Groups counted one by one as the list reaches them: ten groups of 50 rows, the first block's groups counted at
// opening. Scrolling to the bottom, a row asked for, a search and Ctrl+End count on; a group whose rows changed
// before it was counted is listed as it is then; a failing count ends the list at the groups counted before it.
void TestGradeLista::gruposContadosAoChegar()
{
    executa(QStringLiteral("DROP TABLE IF EXISTS tb_Longa"));
    executa(QStringLiteral("CREATE TABLE tb_Longa (Id INTEGER PRIMARY KEY, Grupo INTEGER, Nome TEXT)"));
    executa(QStringLiteral("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 500) "
                           "INSERT INTO tb_Longa SELECT n, (n - 1) / 50, printf('Linha %04d', n) FROM r"));
    const ConsultaLista grupos{QStringLiteral("SELECT DISTINCT Grupo FROM tb_Longa WHERE Grupo < ? ORDER BY Grupo"),
                               {100}};
    const ConsultaLista linhas{QStringLiteral("SELECT Id, Nome FROM tb_Longa WHERE ? = ? AND Grupo = ? "
                                              "ORDER BY Id LIMIT ? OFFSET ?"),
                               {1, 1}};
    const ConsultaLista contagem{QStringLiteral("SELECT count(*) FROM tb_Longa WHERE ? = ? AND Grupo = ?"), {2, 2}};
    GradeLista grade;
    grade.defineColunas({{QStringLiteral("Nome"), QStringLiteral("Nome"), 3000}});
    grade.resize(400, 300);
    grade.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grade));
    auto* visao = qobject_cast<QTableView*>(grade.visao());

    QVERIFY(grade.abreGrupos({grupos, linhas, contagem}, QSqlDatabase::database(kConexao)));
    QCOMPARE(grade.registrosContados(), 150);
    QVERIFY(!grade.vazia());
    QCOMPARE(grade.campo(QStringLiteral("Id")).toInt(), 1);
    // Rows added to a group not yet counted are listed.
    executa(QStringLiteral("INSERT INTO tb_Longa VALUES (501, 9, 'Linha 0501')"));
    // Scrolled to the bottom, the grid counts on a block's worth; the block read short before is read whole.
    QApplication::processEvents();
    visao->verticalScrollBar()->setValue(visao->verticalScrollBar()->maximum());
    QCOMPARE(grade.registrosContados(), 300);
    QCOMPARE(grade.campo(149, QStringLiteral("Id")).toInt(), 150);
    QCOMPARE(grade.campo(200, QStringLiteral("Id")).toInt(), 201);
    // A row further on is counted to.
    QCOMPARE(grade.campo(320, QStringLiteral("Id")).toInt(), 321);
    QCOMPARE(grade.registrosContados(), 350);
    grade.moveTo(360);
    QCOMPARE(grade.linhaAtual(), 360);
    QCOMPARE(grade.registrosContados(), 400);
    QVERIFY(grade.localiza(QStringLiteral("Id"), 420));
    QCOMPARE(grade.linhaAtual(), 419);
    // Ctrl+End: the last row of the list, the added one.
    QTest::keyClick(grade.visao(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(grade.linhaAtual(), 500);
    QCOMPARE(grade.campo(QStringLiteral("Nome")).toString(), QStringLiteral("Linha 0501"));
    QCOMPARE(grade.totalRegistros(), 501);
    grade.moveNext();
    QVERIFY(grade.eof());

    // No group: empty. A count failing past the first block ends the list before its group.
    QVERIFY(grade.abreGrupos({{grupos.sql, {0}}, linhas, contagem}, QSqlDatabase::database(kConexao)));
    QVERIFY(grade.vazia());
    QCOMPARE(visao->model()->columnCount(), 2);
    const ConsultaLista falha{QStringLiteral("SELECT CASE WHEN ? = ? AND ? < 4 THEN 50 ELSE abs(-9223372036854775807 "
                                             "- 1) END"),
                              {2, 2}};
    QVERIFY(grade.abreGrupos({grupos, linhas, falha}, QSqlDatabase::database(kConexao)));
    QCOMPARE(grade.totalRegistros(), 200);
    QVERIFY(!grade.localiza(QStringLiteral("Id"), 420));
    grade.fecha();
    executa(QStringLiteral("DROP TABLE tb_Longa"));
}

// Many groups of a row or two are counted many at a time where the count allows it, not a statement a group; the counts
// are those of each group, in the list's order, whatever the type of the groups' keys.
void TestGradeLista::gruposPequenosContadosJuntos()
{
    executa(QStringLiteral("DROP TABLE IF EXISTS tb_Curta"));
    executa(QStringLiteral("CREATE TABLE tb_Curta (Id INTEGER PRIMARY KEY, Grupo TEXT, Nome TEXT)"));
    // Group "g007" has two rows, every other group one.
    executa(QStringLiteral("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 300) "
                           "INSERT INTO tb_Curta SELECT n, printf('g%03d', CASE WHEN n = 8 THEN 7 ELSE n END), "
                           "printf('Linha %04d', n) FROM r"));
    const ConsultaLista grupos{QStringLiteral("SELECT DISTINCT Grupo FROM tb_Curta ORDER BY Grupo"), {}};
    const ConsultaLista linhas{
        QStringLiteral("SELECT Id, Nome FROM tb_Curta WHERE Grupo = ? ORDER BY Id LIMIT ? OFFSET ?"), {}};
    const ConsultaLista contagem{QStringLiteral("SELECT count(*) FROM tb_Curta WHERE ? = ? AND Grupo = ?"), {3, 3}};
    GradeLista grade;
    grade.defineColunas({{QStringLiteral("Nome"), QStringLiteral("Nome"), 3000}});
    grade.resize(400, 300);
    grade.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grade));
    bool aberta = false;
    const int aoAbrir = contagensDurante(QSqlDatabase::database(kConexao), [&] {
        aberta = grade.abreGrupos({grupos, linhas, contagem, true}, QSqlDatabase::database(kConexao));
    });
    const int total = aberta ? grade.totalRegistros() : -1;
    QVERIFY(aberta);
    // A group, then twice as many a statement: 1 + 2 + 4 + … + 64 reach the first block's 128 rows.
    QVERIFY2(aoAbrir <= 8, qPrintable(QString::number(aoAbrir)));
    QCOMPARE(total, 300);
    QCOMPARE(grade.campo(6, QStringLiteral("Id")).toInt(), 7);
    QCOMPARE(grade.campo(7, QStringLiteral("Id")).toInt(), 8);
    QCOMPARE(grade.campo(8, QStringLiteral("Id")).toInt(), 9);
    QCOMPARE(grade.campo(299, QStringLiteral("Nome")).toString(), QStringLiteral("Linha 0300"));
    grade.fecha();
    executa(QStringLiteral("DROP TABLE tb_Curta"));
}

// Counted several at once, each group counts the rows of its own key, whatever the key holds: a null, a blob, a
// text of digits or quotes, a text that reads as a JSON array, a text holding a NUL, an integer past a double's
// precision.
void TestGradeLista::gruposContadosJuntosPorChaveDeCadaTipo_data()
{
    QTest::addColumn<QString>("valores");
    QTest::newRow("textos") << QStringLiteral("('a\"b''c ção'), ('a\"b''c ção'), ('007'), (7), ('7'), ('7'), "
                                              "('[1,2]'), ('[1,2]'), (''), (NULL), (NULL)");
    QTest::newRow("inteiros") << QStringLiteral("(9007199254740993), (9007199254740993), (9007199254740992), "
                                                "(-9223372036854775808), (NULL), (3.0), (3.0)");
    QTest::newRow("blob") << QStringLiteral("(X'00FF'), (X'00FF'), (''), ('a')");
    QTest::newRow("texto com NUL") << QStringLiteral("('a' || char(0) || 'b'), ('a' || char(0) || 'b'), ('a')");
}

void TestGradeLista::gruposContadosJuntosPorChaveDeCadaTipo()
{
    QFETCH(QString, valores);
    executa(QStringLiteral("DROP TABLE IF EXISTS tb_Chaves"));
    // A column of no type keeps each value's own type: 7 and '7' are two groups. The first group is counted alone,
    // the others together.
    executa(QStringLiteral("CREATE TABLE tb_Chaves (Id INTEGER PRIMARY KEY, Grupo, Nome TEXT)"));
    executa(QStringLiteral("INSERT INTO tb_Chaves (Grupo) VALUES (1), (1), ") + valores);
    QSqlQuery q(QSqlDatabase::database(kConexao));
    QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM tb_Chaves")) && q.next());
    const int total = q.value(0).toInt();
    q.finish();
    const ConsultaLista grupos{QStringLiteral("SELECT Grupo FROM tb_Chaves GROUP BY Grupo ORDER BY min(Id)"), {}};
    const ConsultaLista linhas{QStringLiteral("SELECT Id FROM tb_Chaves WHERE Grupo IS ? ORDER BY Id LIMIT ? OFFSET ?"),
                               {}};
    const ConsultaLista contagem{QStringLiteral("SELECT count(*) FROM tb_Chaves WHERE Grupo IS ?"), {}};
    GradeLista grade;
    grade.defineColunas({{QStringLiteral("Id"), QStringLiteral("Id"), 1000}});
    QVERIFY(grade.abreGrupos({grupos, linhas, contagem, true}, QSqlDatabase::database(kConexao)));
    QCOMPARE(grade.totalRegistros(), total);
    for (int l = 0; l < total; ++l)
        QCOMPARE(grade.campo(l, QStringLiteral("Id")).toInt(), l + 1);
    grade.fecha();
    executa(QStringLiteral("DROP TABLE tb_Chaves"));
}

// A database another program holds fails the count of several groups as it would fail one group's: the list ends
// after the groups counted, having waited for the lock once.
void TestGradeLista::contagemBloqueadaEncerraALista()
{
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString arquivo = pasta.filePath(QStringLiteral("bloqueio.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bloqueio"));
        db.setDatabaseName(arquivo);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
        QVERIFY(db.open());
        QSqlDatabase outra = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("outra"));
        outra.setDatabaseName(arquivo);
        QVERIFY(outra.open());
        QSqlQuery q(outra);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE tb_Um (Id INTEGER PRIMARY KEY, Grupo INTEGER)")));
        QVERIFY(q.exec(QStringLiteral("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 300) "
                                      "INSERT INTO tb_Um SELECT n, n FROM r")));
        GradeLista grade;
        grade.defineColunas({{QStringLiteral("Id"), QStringLiteral("Id"), 1000}});
        QVERIFY(
            grade.abreGrupos({{QStringLiteral("SELECT Grupo FROM tb_Um ORDER BY Grupo"), {}},
                              {QStringLiteral("SELECT Id FROM tb_Um WHERE Grupo = ? ORDER BY Id LIMIT ? OFFSET ?"), {}},
                              {QStringLiteral("SELECT count(*) FROM tb_Um WHERE Grupo = ?"), {}},
                              true},
                             db));
        QCOMPARE(grade.registrosContados(), 128);
        QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        int total = 0;
        const int contagens = contagensDurante(db, [&] { total = grade.totalRegistros(); });
        QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
        QCOMPARE(contagens, 1);
        QCOMPARE(total, 128);
        grade.fecha();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bloqueio"));
    QSqlDatabase::removeDatabase(QStringLiteral("outra"));
}

// The current record is in sight after a requery, however far down the list was scrolled, though the first column
// read is not listed.
void TestGradeLista::reconsultaMostraORegistroAtual()
{
    for (int i = 10; i < 40; ++i)
        executa(QStringLiteral("INSERT INTO tb_Mina VALUES (%1, 'Mina %1', 'Itabira')").arg(i));
    QVERIFY(m_grade->reconsulta());
    auto* visao = qobject_cast<QTableView*>(m_grade->visao());
    QVERIFY(visao->isColumnHidden(0));
    visao->scrollTo(visao->model()->index(25, 1), QAbstractItemView::PositionAtTop);
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(visao->model()->index(25, 1)).center());
    QCOMPARE(m_grade->linhaAtual(), 25);
    QVERIFY(m_grade->reconsulta());
    QCOMPARE(m_grade->linhaAtual(), 0);
    QVERIFY(visao->viewport()->rect().intersects(visao->visualRect(visao->model()->index(0, 1))));
}

// A column's alignment reaches the view, and a merged column shows a value repeated from the row above as blank:
// its run reads as one cell, though every row keeps its value.
void TestGradeLista::alinhamentoEMescla()
{
    executa(QStringLiteral("INSERT INTO tb_Mina VALUES (4, 'Mina B', 'Itabira'), (5, 'Mina C', 'Itabira')"));
    m_grade->defineColunas({{QStringLiteral("DescMina"), QStringLiteral("Mina"), 3000, Qt::AlignLeft, true},
                            {QStringLiteral("DescMunicipio"), QStringLiteral("Município"), 2500, Qt::AlignLeft, true},
                            {QStringLiteral("IdMina"), QStringLiteral("Id"), 800, Qt::AlignRight | Qt::AlignVCenter}});
    QVERIFY(
        m_grade->abre(QStringLiteral("SELECT IdMina, DescMina, DescMunicipio FROM tb_Mina ORDER BY DescMina, IdMina"),
                      {}, QSqlDatabase::database(kConexao)));
    const QAbstractItemModel* modelo = m_grade->visao()->model();
    QStringList mostrado;
    for (int l = 0; l < modelo->rowCount(); ++l)
        mostrado << modelo->index(l, 1).data().toString() + u'|' + modelo->index(l, 2).data().toString() + u'|' +
                        modelo->index(l, 0).data().toString();
    QCOMPARE(mostrado,
             (QStringList{"Mina A|Ouro Preto|3", "Mina B|Itabira|1", "||4", "Mina C||5", "Mina D'Ávila|Mariana|2"}));
    QCOMPARE(m_grade->campo(2, QStringLiteral("DescMina")).toString(), QStringLiteral("Mina B"));
    const auto alinhamento = [modelo](int coluna) {
        return modelo->index(0, coluna).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
    };
    QCOMPARE(alinhamento(0), Qt::AlignRight);
    QCOMPARE(alinhamento(1), Qt::AlignLeft);
}

// A grid shown and opened again on columns in another order than the statement's: the view lays them out in the
// list's order and widths, and a click lands on the column drawn there.
void TestGradeLista::colunasNaOrdemELarguraDaLista()
{
    m_grade->defineColunas({{QStringLiteral("DescMunicipio"), QStringLiteral("Município"), 2500},
                            {QStringLiteral("IdMina"), QStringLiteral("Código"), 900},
                            {QStringLiteral("DescMina"), QStringLiteral("Mina"), 3000}});
    QVERIFY(m_grade->abre(QStringLiteral("SELECT IdMina, DescMina, DescMunicipio FROM tb_Mina ORDER BY DescMina"), {},
                          QSqlDatabase::database(kConexao)));
    auto* visao = qobject_cast<QTableView*>(m_grade->visao());
    const QHeaderView* cabecalho = visao->horizontalHeader();
    QCOMPARE((QList<int>{cabecalho->logicalIndex(0), cabecalho->logicalIndex(1), cabecalho->logicalIndex(2)}),
             (QList<int>{2, 0, 1}));
    QVERIFY(!visao->isColumnHidden(0));
    QCOMPARE(visao->columnWidth(2), platform::px(2500));
    QCOMPARE(visao->columnViewportPosition(0), platform::px(2500));
    QCOMPARE(cabecalho->length(), platform::px(2500 + 900 + 3000));
    // The scroll range follows the columns as laid out now.
    QCOMPARE(visao->horizontalScrollBar()->maximum(), std::max(0, cabecalho->length() - visao->viewport()->width()));
    const QPoint codigo(platform::px(2500) + platform::px(900) / 2, visao->rowViewportPosition(1) + 2);
    QCOMPARE(visao->indexAt(codigo).column(), 0);
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, codigo);
    QCOMPARE(m_grade->linhaAtual(), 1);
}

QTEST_MAIN(TestGradeLista)
#include "tst_gradelista.moc"
