// The completeness check: each check of the registration and mining-rights chapters against a report
// that fails it and one that passes, with its message and listing word for word; which chapters run for
// which substances; the warnings a delivery run stores; a run that outgrows the old 100 rows, meets a
// zero total or stops on an error; and the checks that look rows up per unit doing so through the unit's keys.
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "reportfiles/CriticasAgua.h"
#include "reportfiles/CriticasCadastro.h"
#include "reportfiles/CriticasLavra.h"
#include "reportfiles/Pendencias.h"

#include <QSqlQuery>
#include <QTest>

using namespace zev;
using namespace zev::teste;

namespace {

// Every helper below writes or reads under this one key, so the rows a test inserts belong to the
// report that the run checks.
const ChaveRelatorio kChave{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};
// Ties the preparer's row to the declarant's ResponsavelZevCPF; relatorioCompleto() has to use the
// same value in both places.
const QString kPreparador = QStringLiteral("222.333.444-05");

// The messages separate screen name and text with two bare \r characters. They are compared
// character by character, so \n in their place would fail.
const QString kTelaResponsavel = QStringLiteral("NA TELA RESPONSÁVEL PELA ELABORAÇÃO DO ZEV\r\r");
const QString kTelaTitularidade = QStringLiteral("NA TELA CONDIÇÃO DE TITULARIDADE\r\r");
// A chapter that finds nothing still gives one row, with status Ok and no text, hence the closing
// bar.
const QString kOkCadastro = QStringLiteral("Cadastro|Ok|");
const QString kOkDireitos = QStringLiteral("Direitos Minerários|Ok|");

// Adds a title together with its operational row, both under the same number and the year 1999.
// The situation is 0, which counts as filled in, since D2 looks for a missing row or a NULL. Ceded
// and leased are both 0, so D3 and D4 ask for no ownership row.
void titulo(const QString& velm)
{
    const RelatorioTeste relatorio(kChave);
    const Valores processo{{QStringLiteral("VELM"), velm}, {QStringLiteral("AnoVELM"), QStringLiteral("1999")}};
    relatorio.linha(QStringLiteral("tb_VELM_Minerador"), processo + Valores{{QStringLiteral("IdDiplomaLegal"), 2}});
    relatorio.linha(QStringLiteral("tb_VELM_Minerador_Caracterizacao_Operacional"),
                    processo + Valores{{QStringLiteral("IdCaracterizacaoOperacional"), 0},
                                       {QStringLiteral("VELMCedido"), 0},
                                       {QStringLiteral("VELMArrendado"), 0}});
}

// A report that passes every check of the two chapters: a named declarant with one representative, a
// preparer with CREA number, ART and publication answer, and one title with its operational situation.
void relatorioCompleto()
{
    // Profession 0 passes with DescProfissaoOutros and CONFEA_CREA left NULL; the rows for R5 and
    // R6 switch to profession 3 to make those two fields matter.
    CriaPessoa(QStringLiteral("tb_Responsavel_ZEV"), QStringLiteral("ResponsavelZevCPF"), kPreparador);
    ProgramaTeste::executa(QStringLiteral("UPDATE tb_Responsavel_ZEV SET Nome = 'Preparador', IdProfissao = 0, "
                                          "DescProfissaoOutros = NULL, CONFEA_CREA = NULL, NumeroCREA = '12345', "
                                          "DivulgacaoDados = 1"));
    const RelatorioTeste relatorio(kChave);
    // R3 needs the preparer's CPF in this row and R4 needs the ART number, so the cases for those
    // checks clear one or the other.
    relatorio.linha(QStringLiteral("tb_Minerador"),
                    {{QStringLiteral("Nome"), QStringLiteral("Mineração Teste")},
                     {QStringLiteral("ResponsavelZevCPF"), kPreparador},
                     {QStringLiteral("ResponsavelZevNumeroART"), QStringLiteral("A-1")}});
    relatorio.linha(QStringLiteral("tb_Representante_VELM"),
                    {{QStringLiteral("RepresentanteVELMCPF"), QStringLiteral("333.444.555-66")}});
    titulo(QStringLiteral("000001"));
}

// Adds one ownership row to a title. Different values of titular let one title have several rows,
// and an invalid QVariant as prazo stores a missing term. In the cases below, codes 4 and 7
// without a term raise D5, while code 3 does not.
void condicao(const QString& velm, int titular, const QString& codigo, const QVariant& prazo)
{
    RelatorioTeste(kChave).linha(QStringLiteral("tb_VELM_Minerador_Cessao_Arrendamento"),
                                 {{QStringLiteral("VELM"), velm},
                                  {QStringLiteral("AnoVELM"), QStringLiteral("1999")},
                                  {QStringLiteral("IdTitular"), titular},
                                  {QStringLiteral("CondicaoTitularidade"), codigo},
                                  {QStringLiteral("PrazoArrendamento"), prazo}});
}

// The result rows as "chapter|status|text".
QStringList linhas(const VerificacaoPendencias& verificacao)
{
    QStringList texto;
    for (const LinhaPendencia& l : verificacao.linhas())
        texto << l.modulo + QLatin1Char('|') + l.situacao + QLatin1Char('|') + l.descricao;
    return texto;
}

// Runs the check on the test report and returns its rows as text. A run that stops on an error
// only logs it and returns the rows gathered so far, so the caller's comparison is what fails;
// interrupcao() uses the class directly to look at the error itself.
QStringList executa(bool entrega = false, const QList<CapituloCritica>& capitulos = CapitulosCritica())
{
    VerificacaoPendencias verificacao(kChave, entrega, capitulos);
    if (!verificacao.executa())
        qWarning() << "the run stopped:" << verificacao.erro().text();
    return linhas(verificacao);
}

// Stored warnings as "Modulo|text", in the order stored.
QStringList avisos()
{
    // Ordering by IdAviso makes the result comparable with a fixed list; without it the database
    // could return the rows in another order.
    QStringList texto;
    for (const QStringList& l :
         linhasEmTexto(Conexao(),
                       QStringLiteral("SELECT Modulo, Aviso FROM tb_Avisos WHERE MineradorCPF_CNPJ = ? AND "
                                      "AnoBaseZev = ? ORDER BY IdAviso"),
                       {kChave.declarante, kChave.anoBase}))
        texto << l.join(QLatin1Char('|'));
    return texto;
}

// A chapter of one check of the given query, listed by nothing.
CapituloCritica capituloDe(int numero, const QString& rotulo, const QString& consulta, int vezes = 1,
                           QList<int> modulos = {})
{
    // Builds vezes checks that share one query and differ only in their message: "Achado 1. ",
    // "Achado 2. " and so on. The query must have two placeholders, for declarant and base year.
    // The blank after the full stop is gone from the result rows, which the tests compare with
    // "Achado 1.". An empty modulos does not tie the chapter to any substance: semLimiteDeLinhas()
    // runs such chapters on a report without substances.
    QList<Critica> criticas;
    for (int i = 0; i < vezes; ++i)
        criticas << Critica{{}, QStringLiteral("Achado %1. ").arg(i + 1), TipoPendencia::Erro, 0, consulta};
    // Returning no text for a found row keeps the message bare, with no "=> ..." list behind it.
    return CapituloCatalogo(numero, rotulo, modulos, criticas,
                            [](int, const QSqlRecord&) { return std::optional<QString>(); });
}

} // namespace

// Test data columns hold their values through Qt's meta-type system, which does not know this
// function type by itself. The macro has to stand outside any namespace and before the first
// addColumn() that uses the type.
Q_DECLARE_METATYPE(std::function<void()>)

class TestPendencias : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    // Slots ending in _data are not run as tests; Qt Test calls them to fill the rows of the slot
    // with the same name.
    void criticas_data();
    void criticas();
    void modulos_data();
    void modulos();
    void avisosDaEntrega();
    void semLimiteDeLinhas();
    void totalZeroNaoInterrompe();
    void interrupcao();
    void buscasPorUnidade_data();
    void buscasPorUnidade();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TestPendencias::init()
{
    // The database has to be up before relatorioCompleto() writes to it. Both steps are repeated
    // for each data row, so a DELETE or UPDATE made by one case does not carry over to the next.
    m_programa = std::make_unique<ProgramaTeste>();
    relatorioCompleto();
}

void TestPendencias::cleanup()
{
    m_programa.reset();
}

void TestPendencias::criticas_data()
{
    // Each row holds a change to the passing report and the complete list of result rows expected
    // after it. The change is stored as a function because the rows are built before init()
    // prepares the report for the case.
    QTest::addColumn<std::function<void()>>("altera");
    QTest::addColumn<QStringList>("esperadas");
    // Wraps one SQL command to be executed later. Only the pointer is captured, so the argument
    // must be a string literal, which lives as long as the program; a temporary buffer would be
    // gone by the time criticas() runs the function. fromUtf8() keeps accented values such as
    // 'Técnico' intact.
    const auto sql = [](const char* comando) {
        return std::function<void()>([comando] { ProgramaTeste::executa(QString::fromUtf8(comando)); });
    };
    // These texts are shared by several rows. The ones kept inside a row belong to a single case.
    const QString r1 = QStringLiteral("Cadastro|Erro|Não há informação cadastral para o CPF/CNPJ informado.");
    const QString r2 = QStringLiteral("Cadastro|Erro|NA TELA REPRESENTANTES LEGAIS PERANTE O VELM\r\rDeve haver no "
                                      "mínimo 01 Representante junto ao VELM.");
    const QString d1 = QStringLiteral(
        "Direitos Minerários|Erro|NA TELA CARACTERIZAÇÃO LEGAL\r\rDeve haver no mínimo 01 VELM cadastrado.");
    const QString r4 = QStringLiteral("Cadastro|Aviso|") + kTelaResponsavel +
                       QStringLiteral("Não há informação de Registro Profissional e/ou ART do Responsável pela "
                                      "elaboração do ZEV.");
    const QString d5 = QStringLiteral("Direitos Minerários|Aviso|") + kTelaTitularidade +
                       QStringLiteral("Não há informação sobre Prazo de Arrendamento do(s) seguinte(s) VELM(s): \r=> "
                                      "000001/1999.");

    // The empty lambda is wrapped in std::function because a data value must have exactly the type
    // of its column.
    QTest::newRow("every check passes") << std::function<void()>([] {}) << QStringList{kOkCadastro, kOkDireitos};
    // Emptying this one table brings up three findings: no declarant, no representative and no
    // title. R3 to R7 stay silent, as does everything else about a preparer when there is no
    // declarant row.
    QTest::newRow("R1 no declarant row, and so no title") << sql("DELETE FROM tb_Minerador") << QStringList{r1, r2, d1};
    QTest::newRow("R1 declarant without name")
        << sql("UPDATE tb_Minerador SET Nome = NULL") << QStringList{r1, kOkDireitos};
    QTest::newRow("R2 no representative") << sql("DELETE FROM tb_Representante_VELM") << QStringList{r2, kOkDireitos};
    // Without a chosen preparer only R3 reports; R4 to R7 add nothing about the missing person.
    QTest::newRow("R3 no preparer chosen")
        << sql("UPDATE tb_Minerador SET ResponsavelZevCPF = NULL")
        << QStringList{QStringLiteral("Cadastro|Erro|") + kTelaResponsavel +
                           QStringLiteral("Não há Responsável pela elaboração do ZEV cadastrado."),
                       kOkDireitos};
    // DivulgacaoDados is NULL here just as in the R7 case below, but with the CREA number gone too
    // only the R4 warning appears. The R7 case keeps the number '12345' and does get its error.
    QTest::newRow("R4 no CREA number, and no R7 for it")
        << sql("UPDATE tb_Responsavel_ZEV SET NumeroCREA = NULL, DivulgacaoDados = NULL")
        << QStringList{r4, kOkDireitos};
    // A missing ART alone gives the same warning as a missing CREA number, so either of the two is
    // enough to raise R4.
    QTest::newRow("R4 no ART") << sql("UPDATE tb_Minerador SET ResponsavelZevNumeroART = NULL")
                               << QStringList{r4, kOkDireitos};
    // CONFEA_CREA is filled so that R6 stays quiet and the unnamed profession is the only gap that
    // reports. The CREA number is still present, so here it is the profession that keeps R7 from
    // reporting.
    QTest::newRow("R5 profession 'Outros' unnamed, no R7 without publication answer")
        << sql("UPDATE tb_Responsavel_ZEV SET IdProfissao = 3, CONFEA_CREA = 'Res. 1', DivulgacaoDados = NULL")
        << QStringList{QStringLiteral("Cadastro|Erro|") + kTelaResponsavel +
                           QStringLiteral("É necessário especificar a profissão vinculada ao sistema CONFEA/CREA's do "
                                          "Responsável pela elaboração do ZEV, quando 'Outros'."),
                       kOkDireitos};
    // The mirror of the previous case: the profession is named, and CONFEA_CREA is still NULL from
    // relatorioCompleto().
    QTest::newRow("R6 profession 'Outros' without its act")
        << sql("UPDATE tb_Responsavel_ZEV SET IdProfissao = 3, DescProfissaoOutros = 'Técnico'")
        << QStringList{QStringLiteral("Cadastro|Erro|") + kTelaResponsavel +
                           QStringLiteral("É necessário especificar o ato do CONFEA/CREA que autoriza a categoria a "
                                          "atuar como Responsável pela elaboração do ZEV."),
                       kOkDireitos};
    QTest::newRow("R7 no publication answer")
        << sql("UPDATE tb_Responsavel_ZEV SET DivulgacaoDados = NULL")
        << QStringList{QStringLiteral("Cadastro|Erro|") + kTelaResponsavel +
                           QStringLiteral("É necessário informar se os dados do Responsável pela Elaboração do ZEV "
                                          "podem ser publicados no Cadastro de Profissionais da Mineração do VELM."),
                       kOkDireitos};
    QTest::newRow("D1 no title") << sql("DELETE FROM tb_VELM_Minerador") << QStringList{kOkCadastro, d1};
    // Covers both ways a situation can be missing: title 000001 loses its operational row, and
    // 000002 keeps the row with a NULL in it. Both end up in a single finding, separated by a
    // comma and a \r.
    QTest::newRow("D2 two titles without situation")
        << std::function<void()>([] {
               titulo(QStringLiteral("000002"));
               ProgramaTeste::executa(QStringLiteral("DELETE FROM tb_VELM_Minerador_Caracterizacao_Operacional WHERE "
                                                     "VELM = '000001'"));
               ProgramaTeste::executa(QStringLiteral("UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET "
                                                     "IdCaracterizacaoOperacional = NULL"));
           })
        << QStringList{kOkCadastro, QStringLiteral("Direitos Minerários|Erro|NA TELA CARACTERIZAÇÃO OPERACIONAL\r\rNão "
                                                   "há informação sobre a Situação Operacional do(s) seguinte(s) "
                                                   "VELM(s): \r=> 000001/1999, \r=> 000002/1999.")};
    QTest::newRow("D3 ceded without ownership row")
        << sql("UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET VELMCedido = 1")
        << QStringList{kOkCadastro, QStringLiteral("Direitos Minerários|Erro|") + kTelaTitularidade +
                                        QStringLiteral("Não há informação sobre Cessão de Direitos do(s) seguinte(s) "
                                                       "VELM(s): \r=> 000001/1999.")};
    // One row with code 5 satisfies the ceded and the leased check at once, since they ask whether
    // a row exists and not which code it has. The term is filled in so that D5 does not report the
    // same row.
    QTest::newRow("D3 and D4 pass with any ownership row, of a lease code too") << std::function<void()>([] {
        ProgramaTeste::executa(QStringLiteral("UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET "
                                              "VELMCedido = 1, VELMArrendado = 1"));
        condicao(QStringLiteral("000001"), 1, QStringLiteral("5"), QStringLiteral("2010-12-31"));
    }) << QStringList{kOkCadastro, kOkDireitos};
    QTest::newRow("D4 leased without ownership row")
        << sql("UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET VELMArrendado = 1")
        << QStringList{kOkCadastro, QStringLiteral("Direitos Minerários|Erro|") + kTelaTitularidade +
                                        QStringLiteral("Não há informação sobre Arrendamento do(s) seguinte(s) "
                                                       "VELM(s): \r=> 000001/1999.")};
    // Two holders of the same title, with codes 4 and 7, both lack a term. The listing names
    // titles and not rows, so 000001/1999 appears once.
    QTest::newRow("D5 lease without term, listed once for two rows") << std::function<void()>([] {
        condicao(QStringLiteral("000001"), 1, QStringLiteral("4"), QVariant());
        condicao(QStringLiteral("000001"), 2, QStringLiteral("7"), QVariant());
    }) << QStringList{kOkCadastro, d5};
    // Same missing term as above, but code 3 does not call for one, so the chapter ends with Ok.
    QTest::newRow("D5 never for cession codes")
        << std::function<void()>([] { condicao(QStringLiteral("000001"), 1, QStringLiteral("3"), QVariant()); })
        << QStringList{kOkCadastro, kOkDireitos};
}

void TestPendencias::criticas()
{
    QFETCH(std::function<void()>, altera);
    QFETCH(QStringList, esperadas);
    // The change is applied to the report that init() has just built, and the check runs after it.
    altera();
    // The whole list is compared, so an additional finding or a different order fails the case as
    // much as a missing one.
    QCOMPARE(executa(), esperadas);
}

void TestPendencias::modulos_data()
{
    // Each row gives the substances of the title, the module value they lead to and the optional
    // chapters that should run for it.
    QTest::addColumn<QList<int>>("substancias");
    QTest::addColumn<int>("modulos");
    QTest::addColumn<QStringList>("capitulos");
    // Chapters as the program numbers them: mining ones for 1 and 2, water for 2 and 3, energy for 1 to 3.
    QTest::newRow("no substance") << QList<int>{} << int(SemModulos) << QStringList{};
    // Mining alone is 1, which is in the lists of Lavra {1, 2} and Matriz Energética {1, 2, 3} but
    // not in that of Água Mineral {2, 3}.
    QTest::newRow("mining only") << QList<int>{1} << int(SoLavra)
                                 << QStringList{QStringLiteral("Lavra"), QStringLiteral("Matriz Energética")};
    // Water alone is 3, so Lavra is left out and the other two chapters run.
    QTest::newRow("mineral water only") << QList<int>{4} << int(SoAgua)
                                        << QStringList{QStringLiteral("Água Mineral"),
                                                       QStringLiteral("Matriz Energética")};
    QTest::newRow("table water counts as water")
        << QList<int>{5} << int(SoAgua)
        << QStringList{QStringLiteral("Água Mineral"), QStringLiteral("Matriz Energética")};
    // Both kinds together are 2, the one value found in all three lists, so every optional chapter
    // runs.
    QTest::newRow("both") << QList<int>{1, 4} << int(LavraEAgua)
                          << QStringList{QStringLiteral("Lavra"), QStringLiteral("Água Mineral"),
                                         QStringLiteral("Matriz Energética")};
}

void TestPendencias::modulos()
{
    QFETCH(QList<int>, substancias);
    QFETCH(int, modulos);
    QFETCH(QStringList, capitulos);
    // The substances hang on title 000001/1999, which init() has already created. With an empty
    // list the loop adds nothing and the report has no module.
    for (const int substancia : substancias)
        RelatorioTeste(kChave).linha(QStringLiteral("tb_Substancia_VELM_Minerador"),
                                     {{QStringLiteral("VELM"), QStringLiteral("000001")},
                                      {QStringLiteral("AnoVELM"), QStringLiteral("1999")},
                                      {QStringLiteral("IdSubstancia"), substancia}});
    // Starting at -1 keeps a value that was never written from passing as the 1, 2 or 3 of the
    // rows with a substance.
    int valor = -1;
    QVERIFY(VerificacaoPendencias::VerificarExistenciaModulos(kChave, valor));
    QCOMPARE(valor, modulos);

    // The 0 makes the query return no row for any key, while its two placeholders still take the
    // key. A chapter that runs therefore ends with Ok, and one that is skipped leaves no row at
    // all, which is how the comparison tells them apart.
    const QString nada = QStringLiteral("SELECT 1 WHERE 0 AND ? = ?");
    // The registration and mining-rights chapters are expected in every case, even without a
    // substance.
    QStringList esperadas{kOkCadastro, kOkDireitos};
    for (const QString& capitulo : capitulos)
        esperadas << capitulo + QStringLiteral("|Ok|");
    QCOMPARE(executa(false, {CapituloCadastro(), CapituloDireitosMinerarios(),
                             capituloDe(2, QStringLiteral("Lavra"), nada, 1, {1, 2}),
                             capituloDe(4, QStringLiteral("Água Mineral"), nada, 1, {2, 3}),
                             capituloDe(8, QStringLiteral("Matriz Energética"), nada, 1, {1, 2, 3})}),
             esperadas);
}

void TestPendencias::avisosDaEntrega()
{
    // Together these changes give one error and two warnings: R2 for the missing representative,
    // R4 for the missing CREA number and D5 for the lease without a term. R7 stays quiet because
    // the number is missing as well.
    ProgramaTeste::executa(QStringLiteral("UPDATE tb_Responsavel_ZEV SET NumeroCREA = NULL, DivulgacaoDados = NULL"));
    ProgramaTeste::executa(QStringLiteral("DELETE FROM tb_Representante_VELM"));
    condicao(QStringLiteral("000001"), 1, QStringLiteral("4"), QVariant());

    // Outside a delivery the stored warnings stay as they are.
    RelatorioTeste(kChave).linha(QStringLiteral("tb_Avisos"),
                                 {{QStringLiteral("Aviso"), QStringLiteral("antigo")}, {QStringLiteral("Modulo"), 5}});
    // This run finds warnings too, yet only the old row is there afterwards.
    executa(false);
    QCOMPARE(avisos(), QStringList{QStringLiteral("5|antigo")});

    // A delivery run replaces them with its warnings only, each under its chapter, the text in full.
    VerificacaoPendencias verificacao(kChave, true, CapitulosCritica());
    QVERIFY(verificacao.executa());
    QCOMPARE(verificacao.intErros(), 1);
    QCOMPARE(verificacao.intAvisos(), 2);
    // Modulo is 0 for the registration chapter and 1 for mining rights. The R2 error counts in
    // intErros() but is not among the stored rows.
    const QStringList esperados{
        QStringLiteral("0|") + kTelaResponsavel +
            QStringLiteral(
                "Não há informação de Registro Profissional e/ou ART do Responsável pela elaboração do ZEV."),
        QStringLiteral("1|") + kTelaTitularidade +
            QStringLiteral(
                "Não há informação sobre Prazo de Arrendamento do(s) seguinte(s) VELM(s): \r=> 000001/1999.")};
    QCOMPARE(avisos(), esperados);
    // A second delivery run returns the same three findings and still leaves two stored rows, not
    // four: the warnings are replaced, not appended.
    QVERIFY(executa(true).size() == 3);
    QCOMPARE(avisos(), esperados);
}

void TestPendencias::semLimiteDeLinhas()
{
    // The Lavra query compares the declarant with the base year, which differ, so it finds nothing
    // and gives an Ok row. "SELECT ?, ?" returns one row for any key, so each of the 150 checks
    // reports an error.
    VerificacaoPendencias verificacao(
        kChave, false,
        {CapituloCadastro(), capituloDe(2, QStringLiteral("Lavra"), QStringLiteral("SELECT 1 WHERE ? = ?"), 1),
         capituloDe(3, QStringLiteral("Beneficiamento"), QStringLiteral("SELECT ?, ?"), 150),
         CapituloDireitosMinerarios()});
    QVERIFY(verificacao.executa());
    // One Ok row for Cadastro, one for Lavra, 150 errors and one Ok row for mining rights make
    // 153.
    QCOMPARE(verificacao.linhas().size(), 153);
    QCOMPARE(verificacao.intErros(), 150);
    // The errors take up positions 2 to 151, after the two Ok rows, so position 151 holds the last
    // of them.
    QCOMPARE(verificacao.linhas().at(151).descricao, QStringLiteral("Achado 150."));
    // The chapter behind the 150 findings still gets its row, so the long list does not cut the
    // run short.
    QCOMPARE(verificacao.linhas().last().modulo, QStringLiteral("Direitos Minerários"));
}

void TestPendencias::totalZeroNaoInterrompe()
{
    // A share of a yearly total that is 0: the quotient is empty and the check goes on.
    const QString razao = QStringLiteral("SELECT 1 WHERE 50.0 / (SELECT count(*) FROM tb_Avisos WHERE "
                                         "MineradorCPF_CNPJ = ? AND AnoBaseZev = ?) IS NULL");
    VerificacaoPendencias verificacao(
        kChave, false, {capituloDe(3, QStringLiteral("Beneficiamento"), razao), CapituloDireitosMinerarios()});
    QVERIFY(verificacao.executa());
    QCOMPARE(linhas(verificacao), (QStringList{QStringLiteral("Beneficiamento|Erro|Achado 1."), kOkDireitos}));
}

void TestPendencias::interrupcao()
{
    // Leaves exactly one finding before the failing chapter, the R4 warning; R7 needs the CREA
    // number that is removed here.
    ProgramaTeste::executa(QStringLiteral("UPDATE tb_Responsavel_ZEV SET NumeroCREA = NULL, DivulgacaoDados = NULL"));
    VerificacaoPendencias verificacao(
        kChave, true,
        {CapituloCadastro(),
         capituloDe(2, QStringLiteral("Lavra"), QStringLiteral("SELECT * FROM tb_Inexistente WHERE ? = ?")),
         CapituloDireitosMinerarios()});
    // The Lavra query names a table that does not exist, so the run stops there. The error text
    // must carry the table's name, so that the cause can be recognised.
    QVERIFY(!verificacao.executa());
    QVERIFY(!verificacao.concluida());
    QVERIFY(verificacao.erro().isValid());
    QVERIFY(TextoErro(verificacao.erro()).contains(QStringLiteral("tb_Inexistente")));
    // What was found before the error stays, and the chapters after it never ran.
    QCOMPARE(verificacao.linhas().size(), 1);
    QCOMPARE(verificacao.linhas().first().situacao, QStringLiteral("Aviso"));
    // This is a delivery run, and the warning found before the stop is stored although the run did
    // not finish.
    QCOMPARE(avisos().size(), 1);
}

// A check that looks rows up for each mine, complex or title of the report must reach them through that unit's
// keys: a lookup narrowed by the report alone (or through an index the database builds for the run) reads the
// whole report's rows for each unit, and the check grows with the square of the report.
void TestPendencias::buscasPorUnidade_data()
{
    QTest::addColumn<QString>("consulta");
    // Picks a check out of its catalogue by the beginning of its message and makes a test row of
    // its query. The first match wins, so the given text must be long enough to single out one
    // check. If a message is reworded, QVERIFY2 fails with the text that was looked for and leaves
    // only the lambda, so the calls after it still add their rows.
    const auto acrescenta = [](const char* caso, const QList<Critica>& criticas, const QString& mensagem) {
        const auto critica = std::find_if(criticas.begin(), criticas.end(),
                                          [&](const Critica& c) { return c.mensagem.startsWith(mensagem); });
        QVERIFY2(critica != criticas.end(), qPrintable(mensagem));
        QTest::newRow(caso) << critica->consulta;
    };
    acrescenta("mine's municipality among its titles'", CriticasLavraDadosBasicos(),
               QStringLiteral("O Município Principal de Situação"));
    acrescenta("mining titles to group", CriticasLavraRecursos(), QStringLiteral("O(s) seguinte(s) VELM(s) deve(m)"));
    acrescenta("mine ore without a substance", CriticasLavraRecursos(),
               QStringLiteral("Não há nenhuma substância correlacionada"));
    acrescenta("mine's main substance without a reserve", CriticasLavraRecursos(),
               QStringLiteral("Não há correlação da Substância Principal"));
    acrescenta("mineral-water titles to group", CriticasAguaComplexos(),
               QStringLiteral("O(s) seguinte(s) VELM(s) deve(m)"));
    acrescenta("complex's municipality among its titles'", CriticasAguaComplexos(),
               QStringLiteral("O Município Principal do(s) seguinte(s)"));
    acrescenta("complex's title without a source in activity", CriticasAguaComplexos(),
               QStringLiteral("O(s) seguinte(s) Complexo(s) de Envasamento e/ou Balneário(s)/VELM deve(m) possuir no "
                              "mínimo 01 Captação em atividade"));
}

void TestPendencias::buscasPorUnidade()
{
    QFETCH(QString, consulta);
    QSqlQuery plano(Conexao());
    // With this prefix SQLite describes how it would carry out the query and does not run it, so
    // the test depends on tables and indexes and needs no mines or complexes in the report.
    QVERIFY(plano.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + consulta));
    // The placeholders are positional and come in pairs of declarant and base year, so a query
    // with six question marks gets three rounds. A query that used another order, or a parameter
    // of another kind, would not fit this loop.
    for (qsizetype par = consulta.count(QLatin1Char('?')) / 2; par > 0; --par) {
        plano.addBindValue(kChave.declarante);
        plano.addBindValue(kChave.anoBase);
    }
    QVERIFY2(plano.exec(), qPrintable(plano.lastError().text()));
    // The plan is a tree given as flat rows. These two tables keep the parent and the text of each
    // step so that the ancestors of a later step can be looked up.
    QHash<int, int> pais;
    QHash<int, QString> passos;
    QStringList ruins;
    while (plano.next()) {
        // Column 0 is the step's number, column 1 that of its parent, or 0 at the top, and column
        // 3 the description.
        const int passo = plano.value(0).toInt();
        const int pai = plano.value(1).toInt();
        const QString detalhe = plano.value(3).toString();
        pais.insert(passo, pai);
        passos.insert(passo, detalhe);
        bool correlacionada = false;
        // Climbs from the parent towards the top and stops at the first correlated subquery, the
        // kind evaluated again for each outer row. If step 12 lies under 9 and 9 under a
        // CORRELATED step 5, the loop visits 9, then 5, and ends with true. Parents are listed
        // before their children, so their texts are already stored; an unknown number gives 0 and
        // ends the climb.
        for (int p = pai; p != 0 && !correlacionada; p = pais.value(p))
            correlacionada = passos.value(p).startsWith(QLatin1String("CORRELATED"));
        // An AUTOMATIC index is refused anywhere in the plan. A search by declarant and base year
        // alone is refused only below a correlated step, since outside one it does not repeat per
        // unit. The closing bracket in the text matters: a search that goes on with a further key
        // column, such as "AND VELM=?)", does not end this way and passes.
        if (detalhe.contains(QLatin1String("AUTOMATIC")) ||
            (correlacionada && detalhe.endsWith(QLatin1String("(MineradorCPF_CNPJ=? AND AnoBaseZev=?)"))))
            ruins << detalhe;
    }
    // The steps are collected first and reported together, so one failure shows every lookup in
    // the query that breaks the rule.
    QVERIFY2(ruins.isEmpty(), qPrintable(ruins.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPendencias)
#include "tst_pendencias.moc"
