// The list grid over a query: the current record it shares with the screen, the move event raised by
// keys, clicks and code, the ends of the list, finds, and refills from inside a move handler.
#include "controls/GradeLista.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

using namespace zev;

class TestGradeLista : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void abreComPrimeiroRegistroAtual();
    void tecladoEMouseMovemORegistro();
    void extremosELocaliza();
    void reconsultaNoHandlerNaoReentra();
    void valoresLigadosEConsultaInvalida();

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

QTEST_MAIN(TestGradeLista)
#include "tst_gradelista.moc"
