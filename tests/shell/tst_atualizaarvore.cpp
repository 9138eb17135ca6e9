// The rebuild of the tree's optional chapters from a report's titles, substances, mines and complexes.
#include "ProgramaTeste.h"

#include "core/BancoDados.h"
#include "shell/AtualizaArvore.h"

#include <QSqlQuery>
#include <QTest>

using namespace zev;
using namespace zev::platform;

namespace {

// Checks how AtualizaArvoreCapitulos fits a complete chapter tree to what one report holds in the
// database. Helpers insert the rows of a report described by a string of letters, then a test
// builds the tree, runs the update and compares the children of C1.0 and C1.1.1 with the expected
// keys. Separate tests cover a second update after the data change, a database error in the middle
// and a tree that was empty from the start. The helpers write through Conexao(), so each test
// creates its ProgramaTeste before it calls them.
const QString kCNPJ = QStringLiteral("12.345.678/0001-95");
const QString kAno = QStringLiteral("2008");
constexpr int kAgua = 9001;
constexpr int kOutra = 9002;

// Values are bound by position, so the list must follow the order of the question marks in the
// SQL. A failed statement ends the process through qFatal, so a broken fixture can't pass for a
// result of the update.
void executa(const QString& sql, const QVariantList& valores)
{
    QSqlQuery q(Conexao());
    q.prepare(sql);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        qFatal("fixture: %s", qPrintable(q.lastError().text()));
}

// Run once per test, before the reports, whose substance rows refer to these two ids.
void criaCatalogo()
{
    executa(QStringLiteral(
                "INSERT INTO tb_Substancia (IdSubstancia, DescSubstancia, DescPopularSubstancia) VALUES (?, ?, ?)"),
            {kAgua, QStringLiteral("ÁGUA MINERAL"), QStringLiteral("ÁGUA MINERAL")});
    executa(QStringLiteral(
                "INSERT INTO tb_Substancia (IdSubstancia, DescSubstancia, DescPopularSubstancia) VALUES (?, ?, ?)"),
            {kOutra, QStringLiteral("CALCÁRIO"), QStringLiteral("CALCÁRIO")});
}

// A report with what the letters say: T a title, A a water substance on it, O another substance,
// L the title leased, M a mine, C a mineral-water complex.
void criaRelatorio(const QString& ano, const QString& conteudo)
{
    executa(QStringLiteral("INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev, Nome) VALUES (?, ?, ?)"),
            {kCNPJ, ano, QStringLiteral("Mineração d'Oeste")});
    // The substance and lease rows below repeat this title's number and year, 000123 and 2001, so
    // the tables use A, O and L only together with T.
    if (conteudo.contains(QLatin1Char('T')))
        executa(QStringLiteral(
                    "INSERT INTO tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM) VALUES (?, ?, ?, ?)"),
                {kCNPJ, ano, QStringLiteral("000123"), QStringLiteral("2001")});
    const auto substancia = [&](int id) {
        executa(
            QStringLiteral("INSERT INTO tb_Substancia_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                           "IdSubstancia) VALUES (?, ?, ?, ?, ?)"),
            {kCNPJ, ano, QStringLiteral("000123"), QStringLiteral("2001"), id});
    };
    if (conteudo.contains(QLatin1Char('A')))
        substancia(kAgua);
    if (conteudo.contains(QLatin1Char('O')))
        substancia(kOutra);
    // Only the leased flag is 1 and the ceded one stays 0, yet the tests expect arrendadoCedido to
    // be true: one of the two is enough.
    if (conteudo.contains(QLatin1Char('L')))
        executa(
            QStringLiteral("INSERT INTO tb_VELM_Minerador_Caracterizacao_Operacional (MineradorCPF_CNPJ, AnoBaseZev, "
                           "VELM, AnoVELM, VELMArrendado, VELMCedido) VALUES (?, ?, ?, ?, 1, 0)"),
            {kCNPJ, ano, QStringLiteral("000123"), QStringLiteral("2001")});
    if (conteudo.contains(QLatin1Char('M')))
        executa(
            QStringLiteral("INSERT INTO tb_Mina_Minerador (MineradorCPF_CNPJ, AnoBaseZev, IdMina) VALUES (?, ?, 1)"),
            {kCNPJ, ano});
    // This column list puts the year before the declarant, so the values are bound in that order,
    // the reverse of the other inserts.
    if (conteudo.contains(QLatin1Char('C')))
        executa(
            QStringLiteral("INSERT INTO tb_Agua_Mineral_Mina_Minerador (IdAguaMineral, AnoBaseZev, MineradorCPF_CNPJ) "
                           "VALUES (1, ?, ?)"),
            {ano, kCNPJ});
}

// The report under test, beside another year of the same declarant that has everything.
void abreRelatorio(const QString& conteudo)
{
    criaCatalogo();
    criaRelatorio(kAno, conteudo);
    criaRelatorio(QStringLiteral("2007"), QStringLiteral("TAOLMC"));
}

// The keys come in tree order, so comparing the lists checks the position of each chapter as well
// as its presence.
QStringList modulos(const ArvoreCapitulos& arvore)
{
    return arvore.Filhos(QStringLiteral("C1.0"));
}

QStringList lista(const char* chaves)
{
    return QString::fromLatin1(chaves).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class TestAtualizaArvore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void regras_data();
    void regras();
    void outraSubstanciaMoveAguaParaTras();
    void erroDeBancoMantemArvore();
    void arvoreVaziaFicaVazia();
};

// clang-format off
void TestAtualizaArvore::regras_data()
{
    // Column names must match the QFETCH names in regras, which Qt Test pairs with this function
    // by its _data suffix.
    QTest::addColumn<QString>("conteudo");
    QTest::addColumn<QStringList>("modulos");
    QTest::addColumn<QStringList>("direitos");
    QTest::addColumn<bool>("arrendado");

    const char* todos = "C1.0.1 C1.1.1 C1.2.1 C1.3.1 C1.4.1 C1.5.1 C1.6.1 C1.7.1 C1.8.1 C1.9.1";
    QTest::newRow("sem títulos nem unidades") << "" << lista("C1.0.1 C1.1.1 C1.9.1") << lista("C1.1.1.1") << false;
    QTest::newRow("sem títulos, com minas") << "M" << lista("C1.0.1 C1.1.1 C1.2.1 C1.3.1 C1.9.1") << lista("C1.1.1.1")
                                            << false;
    QTest::newRow("sem títulos, com complexos") << "C" << lista("C1.0.1 C1.1.1 C1.4.1 C1.9.1") << lista("C1.1.1.1")
                                                << false;
    // A title with no substance keeps C1.2.1, C1.3.1 and C1.4.1, but C1.5.1 to C1.8.1 go.
    QTest::newRow("títulos sem substâncias") << "T" << lista("C1.0.1 C1.1.1 C1.2.1 C1.3.1 C1.4.1 C1.9.1")
                                             << lista("C1.1.1.1 C1.1.1.2") << false;
    QTest::newRow("título arrendado") << "TL" << lista("C1.0.1 C1.1.1 C1.2.1 C1.3.1 C1.4.1 C1.9.1")
                                      << lista("C1.1.1.1 C1.1.1.2 C1.1.1.3") << true;
    // With water alone the mine chapters C1.2.1 and C1.3.1 go and C1.8.1 stays; one mine, in the
    // next row, is enough to have all ten chapters.
    QTest::newRow("só água, sem minas") << "TA" << lista("C1.0.1 C1.1.1 C1.4.1 C1.8.1 C1.9.1")
                                        << lista("C1.1.1.1 C1.1.1.2") << false;
    QTest::newRow("só água, com minas") << "TAM" << lista(todos) << lista("C1.1.1.1 C1.1.1.2") << false;
    QTest::newRow("água e outras") << "TAO" << lista(todos) << lista("C1.1.1.1 C1.1.1.2") << false;
    // Without water only C1.4.1 is missing, and a complex brings it back in the row after this
    // one.
    QTest::newRow("só outras, sem complexos")
        << "TO" << lista("C1.0.1 C1.1.1 C1.2.1 C1.3.1 C1.5.1 C1.6.1 C1.7.1 C1.8.1 C1.9.1") << lista("C1.1.1.1 C1.1.1.2")
        << false;
    QTest::newRow("só outras, com complexos") << "TOC" << lista(todos) << lista("C1.1.1.1 C1.1.1.2") << false;
    QTest::newRow("minas e complexos: só os nós dos títulos")
        << "TALMC" << lista(todos) << lista("C1.1.1.1 C1.1.1.2 C1.1.1.3") << true;
    QTest::newRow("minas e complexos sem títulos") << "MC" << lista(todos) << lista("C1.1.1.1 C1.1.1.2") << false;
}
// clang-format on

void TestAtualizaArvore::regras()
{
    QFETCH(QString, conteudo);
    QFETCH(QStringList, modulos);
    QFETCH(QStringList, direitos);
    QFETCH(bool, arrendado);

    teste::ProgramaTeste programa;
    abreRelatorio(conteudo);
    ArvoreCapitulos arvore;
    // The update starts from the full tree, so in this test the missing chapters are ones it took
    // out.
    MontaArvoreCompleta(arvore, kCNPJ);
    // A second call leaves the same tree.
    for (int chamada = 1; chamada <= 2; ++chamada) {
        QSqlError erro;
        // An empty optional means the update failed, and erro then holds the database error.
        const std::optional<SituacaoRelatorio> situacao = AtualizaArvoreCapitulos(arvore, {kCNPJ, kAno}, erro);
        QVERIFY2(situacao, qPrintable(erro.text()));
        // The fetched variable hides the helper of the same name, so the leading colons are needed
        // to reach the function.
        QCOMPARE(::modulos(arvore), modulos);
        QCOMPARE(arvore.Filhos(QStringLiteral("C1.1.1")), direitos);
        QCOMPARE(situacao->arrendadoCedido, arrendado);
        for (const QString& reservada : ChavesReservadas())
            QVERIFY(!arvore.Contem(reservada));
        QVERIFY(arvore.Contem(QStringLiteral("C1.0.1.2")));
    }
    QCOMPARE(programa.mensagens().quantidade(), 0);
}

void TestAtualizaArvore::outraSubstanciaMoveAguaParaTras()
{
    teste::ProgramaTeste programa;
    abreRelatorio(QStringLiteral("TA"));
    ArvoreCapitulos arvore;
    MontaArvoreCompleta(arvore, kCNPJ);
    QSqlError erro;
    QVERIFY(AtualizaArvoreCapitulos(arvore, {kCNPJ, kAno}, erro));
    QCOMPARE(modulos(arvore), lista("C1.0.1 C1.1.1 C1.4.1 C1.8.1 C1.9.1"));
    // An item taken out of a QTreeWidget loses its expanded state, so this mark later tells a
    // C1.4.1 that was removed and inserted again from one left in place.
    arvore.No(QStringLiteral("C1.4.1"))->setExpanded(true);

    executa(QStringLiteral("INSERT INTO tb_Substancia_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                           "IdSubstancia) VALUES (?, ?, ?, ?, ?)"),
            {kCNPJ, kAno, QStringLiteral("000123"), QStringLiteral("2001"), kOutra});
    QVERIFY(AtualizaArvoreCapitulos(arvore, {kCNPJ, kAno}, erro));
    // C1.4.1 was third and is now fifth, behind the restored C1.2.1 and C1.3.1.
    QCOMPARE(modulos(arvore), lista("C1.0.1 C1.1.1 C1.2.1 C1.3.1 C1.4.1 C1.5.1 C1.6.1 C1.7.1 C1.8.1 C1.9.1"));
    QVERIFY(!arvore.No(QStringLiteral("C1.4.1"))->isExpanded());
    QCOMPARE(arvore.No(QStringLiteral("C1.4.1"))->childCount(), 12);
    // This node lies two levels below C1.2.1, which the first update had removed, so the chapter
    // must come back with its whole subtree and its texts.
    QCOMPARE(arvore.No(QStringLiteral("C1.2.1.3.2"))->text(0),
             QStringLiteral("Correlação Minério-Subtância(s)/Reservas Minerais"));
    QCOMPARE(arvore.Filhos(QStringLiteral("C1.2.1")).size(), 10);
    QCOMPARE(arvore.Filhos(QStringLiteral("C1.3.1")).size(), 7);
    // Everything but the ownership-condition node, as no title is leased or ceded.
    QCOMPARE(arvore.quantidade(), 77);
}

void TestAtualizaArvore::erroDeBancoMantemArvore()
{
    teste::ProgramaTeste programa;
    abreRelatorio(QStringLiteral("TA"));
    ArvoreCapitulos arvore;
    MontaArvoreCompleta(arvore, kCNPJ);
    // A successful update for TA would remove chapters, so finding the same keys afterwards shows
    // that the failure left the tree untouched.
    const QStringList antes = arvore.Chaves();
    // The drop has to follow abreRelatorio, whose 2007 report inserts a row into this table.
    teste::ProgramaTeste::executa(QStringLiteral("DROP TABLE tb_Agua_Mineral_Mina_Minerador"));

    QSqlError erro;
    QVERIFY(!AtualizaArvoreCapitulos(arvore, {kCNPJ, kAno}, erro));
    QCOMPARE(arvore.Chaves(), antes);
    // Nothing is shown below the window: the window shows the error it gets back.
    QCOMPARE(programa.mensagens().quantidade(), 0);
    MostraErroArvore(erro);
    QCOMPARE(programa.mensagens().quantidade(), 1);
    // The count checked just above guarantees that there is a last message to refer to.
    const MessageRequest& msg = programa.mensagens().ultima();
    QVERIFY(msg.text.contains(QStringLiteral("tb_Agua_Mineral_Mina_Minerador")));
    QCOMPARE(msg.title, QStringLiteral("ZEV"));
    QCOMPARE(msg.icon(), 0);
    QCOMPARE(msg.buttons(), int(vbOKOnly));
}

// TAO calls for all ten chapters, yet the update succeeds and adds nothing when the tree has no
// nodes.
void TestAtualizaArvore::arvoreVaziaFicaVazia()
{
    teste::ProgramaTeste programa;
    abreRelatorio(QStringLiteral("TAO"));
    ArvoreCapitulos arvore;
    QSqlError erro;
    QVERIFY(AtualizaArvoreCapitulos(arvore, {kCNPJ, kAno}, erro));
    QCOMPARE(arvore.quantidade(), 0);
    QCOMPARE(programa.mensagens().quantidade(), 0);
}

// QTEST_MAIN creates the QApplication that the tree widget needs, and the moc file is included
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAtualizaArvore)
#include "tst_atualizaarvore.moc"
