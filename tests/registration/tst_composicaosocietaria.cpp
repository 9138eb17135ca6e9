// The stored composition of a company report and the closing chapter's texts: what a save replaces, what a delete
// removes, that neither reaches another report, that a failing save leaves the stored rows as they were, the
// country list, the business groups added from the dialog and the two free texts.
#include "BaseComposicao.h"
#include "ProgramaTeste.h"
#include "core/BancoDados.h"
#include "registration/composicao/ComposicaoSocietaria.h"
#include "registration/informacoes/InformacoesComplementares.h"

#include <QTest>

using namespace zev;
using namespace zev::teste;

// The composition is a column of the save's data table, and Qt Test can carry it only as a
// registered metatype, declared at global scope ahead of its first use there.
Q_DECLARE_METATYPE(zev::ComposicaoSocietaria)

namespace {

// Builds a shareholder with 0 in its first member, which the expected lines never show. Leaving
// the country out stores none, which those lines print as NULL.
SocioAcionista socio(const QString& nome, std::optional<double> percentual, bool nacional, bool estrangeiro,
                     std::optional<qint64> pais = std::nullopt)
{
    return {0, nome, percentual, nacional, estrangeiro, pais};
}

} // namespace

// Qt Test calls init and cleanup around every test function and, for the data-driven ones, around
// every data row, so no row sees what an earlier one stored.
class TstComposicaoSocietaria : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void leitura();
    void gravacao_data();
    void gravacao();
    void gravacaoSemDeclarante();
    void falhaNaGravacaoNadaMuda();
    void exclusao();
    void paises();
    void grupoEmpresarial();
    void informacoes_data();
    void informacoes();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstComposicaoSocietaria::init()
{
    // The program is in place before the helpers below write their first row.
    m_programa = std::make_unique<ProgramaTeste>();
    TresEmpresas();
    // What the other reports hold never changes.
    Socio(kAnoAnterior, QStringLiteral("ANTIGO"), 100, 1, 0);
    // One neighbour shares the company of kEmpresa (11.111.111/0001-11) but has the year 2007, the
    // other shares the year 2008 but is another company. A statement that filtered by only one
    // half of the key would therefore change a row the tests compare.
    Diretor(kAnoAnterior, QStringLiteral("ANA"), QStringLiteral("DIRETORA"));
    Grupo(kAnoAnterior, 2);
    Socio(kOutraEmpresa, QStringLiteral("OUTRO"), 100, 0, 1, 105);
    Grupo(kOutraEmpresa, 3);
}

void TstComposicaoSocietaria::cleanup()
{
    // Ends the program before the next init. Without the reset, init would construct the new one
    // while the old one was still alive, since the pointer drops its old object only after the new
    // one exists.
    m_programa.reset();
}

void TstComposicaoSocietaria::leitura()
{
    // 60.5 and 39.5 have exact binary forms, so the plain equality used for the optional share
    // below is reliable.
    Socio(kEmpresa, QStringLiteral("JOSÉ"), 60.5, 1, 0);
    Socio(kEmpresa, QStringLiteral("ACME D'ORO"), 39.5, 0, 1, 105);
    Diretor(kEmpresa, QStringLiteral("MARIA"), QStringLiteral("PRESIDENTE"));
    Grupo(kEmpresa, 4);
    ComposicaoSocietaria dados;
    QSqlError erro;
    QVERIFY2(LeComposicao(kEmpresa, dados, &erro), qPrintable(erro.text()));
    QCOMPARE(dados.socios.size(), 2);
    // Shareholders come back in the order they were stored: JOSÉ stays ahead of ACME D'ORO, which
    // a sort by name would reverse.
    QCOMPARE(dados.socios.at(0).nome, QStringLiteral("JOSÉ"));
    QCOMPARE(dados.socios.at(0).percentual, std::optional<double>(60.5));
    QCOMPARE(dados.socios.at(0).nacional, std::optional<bool>(true));
    QCOMPARE(dados.socios.at(0).estrangeiro, std::optional<bool>(false));
    // A missing country is read as an empty optional, not as 0.
    QCOMPARE(dados.socios.at(0).idPais, std::optional<qint64>());
    QCOMPARE(dados.socios.at(1).idPais, std::optional<qint64>(105));
    QCOMPARE(dados.diretoria.size(), 1);
    QCOMPARE(dados.diretoria.at(0).cargo, QStringLiteral("PRESIDENTE"));
    QCOMPARE(dados.idGrupo, std::optional<qint64>(4));
}

void TstComposicaoSocietaria::gravacao_data()
{
    QTest::addColumn<bool>("armazenada");
    QTest::addColumn<ComposicaoSocietaria>("dados");
    // Each line is a table letter, the company, the year and the values: S has name, share,
    // national, foreign and country, D has name and position, G has the business group.
    QTest::addColumn<QStringList>("linhas");

    const QStringList outras{"S|11.111.111/0001-11|2007|ANTIGO|100|1|0|NULL",
                             "S|22.222.222/0001-22|2008|OUTRO|100|0|1|105"};
    const QStringList diretoriaOutra{"D|11.111.111/0001-11|2007|ANA|DIRETORA"};
    // The group line of the tested report exists whether or not it has a group, so only its value
    // varies, and having none reads as NULL.
    const auto grupos = [](const QString& deste) {
        return QStringList{"G|11.111.111/0001-11|2007|2", "G|11.111.111/0001-11|2008|" + deste,
                           "G|22.222.222/0001-22|2008|3"};
    };

    ComposicaoSocietaria completa;
    // The middle shareholder has a name of spaces and no share, so it is left out although its
    // foreign flag is set. The other two add up to 33.333334 + 66.666666 = 100.
    completa.socios = {socio(QStringLiteral("JOSÉ D'ÁVILA"), 33.333334, true, false),
                       socio(QStringLiteral("   "), std::nullopt, false, true),
                       socio(QStringLiteral("ACME"), 66.666666, true, true, 105)};
    // The trailing space in the position is expected back unchanged, so the save must not trim.
    // The second board member is empty and gets no row.
    completa.diretoria = {{0, QStringLiteral("MARIA"), QStringLiteral("PRESIDENTE ")}, {0, QString(), QString()}};
    completa.idGrupo = 4;
    const QStringList linhasCompleta =
        QStringList{"S|11.111.111/0001-11|2007|ANTIGO|100|1|0|NULL",
                    "S|11.111.111/0001-11|2008|JOSÉ D'ÁVILA|33.333334|1|0|NULL",
                    "S|11.111.111/0001-11|2008|ACME|66.666666|1|1|105", "S|22.222.222/0001-22|2008|OUTRO|100|0|1|105"} +
        QStringList{"D|11.111.111/0001-11|2007|ANA|DIRETORA", "D|11.111.111/0001-11|2008|MARIA|PRESIDENTE "} +
        grupos(QStringLiteral("4"));
    // Both rows expect the same lines, so what was stored beforehand may leave no trace in the
    // result.
    QTest::newRow("new, blank rows left out") << false << completa << linhasCompleta;
    QTest::newRow("stored, replaced whole") << true << completa << linhasCompleta;

    ComposicaoSocietaria semGrupo;
    // Empty parts are saved too: no board removes PEDRO, and an unset group overwrites the stored
    // 7 with NULL.
    semGrupo.socios = {socio(QStringLiteral("ÚNICO"), 100, false, true, kPaisOutros)};
    QTest::newRow("no board, no group") << true << semGrupo
                                        << QStringList{"S|11.111.111/0001-11|2007|ANTIGO|100|1|0|NULL",
                                                       "S|11.111.111/0001-11|2008|ÚNICO|100|0|1|111",
                                                       "S|22.222.222/0001-22|2008|OUTRO|100|0|1|105"} +
                                               diretoriaOutra + grupos(QStringLiteral("NULL"));
}

void TstComposicaoSocietaria::gravacao()
{
    QFETCH(bool, armazenada);
    QFETCH(ComposicaoSocietaria, dados);
    QFETCH(QStringList, linhas);
    if (armazenada) {
        // None of these old names nor group 7 appears in the expected lines, so anything the save
        // fails to replace shows up as a difference.
        Socio(kEmpresa, QStringLiteral("VELHO"), 50, 1, 0);
        Socio(kEmpresa, QStringLiteral("VELHA"), 50, 1, 0);
        Diretor(kEmpresa, QStringLiteral("PEDRO"), QStringLiteral("DIRETOR"));
        Grupo(kEmpresa, 7);
    }
    QSqlError erro;
    QVERIFY2(GravaComposicao(kEmpresa, dados, &erro), qPrintable(erro.text()));
    // The comparison covers the rows of all the reports, so damage to a neighbour fails here as
    // well.
    QCOMPARE(Composicoes(), linhas);
}

void TstComposicaoSocietaria::gravacaoSemDeclarante()
{
    const ChaveRelatorio semLinha{QStringLiteral("33.333.333/0001-33"), QStringLiteral("2008")};
    ComposicaoSocietaria dados;
    // A single shareholder of 100 is a valid composition, which leaves the missing declarant as
    // the reason for the refusal.
    dados.socios = {socio(QStringLiteral("A"), 100, true, false)};
    const QStringList antes = Composicoes();
    QSqlError erro;
    QVERIFY(!GravaComposicao(semLinha, dados, &erro));
    QCOMPARE(erro.databaseText(), QStringLiteral("Declarante não cadastrado."));
    // Deleting is refused for an unknown declarant too, rather than succeeding with nothing to
    // remove.
    QVERIFY(!ExcluiComposicao(semLinha, &erro));
    QCOMPARE(Composicoes(), antes);
}

void TstComposicaoSocietaria::falhaNaGravacaoNadaMuda()
{
    Socio(kEmpresa, QStringLiteral("VELHO"), 100, 1, 0);
    Diretor(kEmpresa, QStringLiteral("PEDRO"), QStringLiteral("DIRETOR"));
    Grupo(kEmpresa, 7);
    // A temporary trigger belongs to the connection that creates it, so it disappears with that
    // connection, and it only fires if the save uses the same one.
    Sql(QStringLiteral("CREATE TEMP TRIGGER tr_falha BEFORE INSERT ON tb_Composicao_Societaria "
                       "WHEN NEW.NomeSocioAcionista = 'FALHA' BEGIN SELECT RAISE(ABORT, 'falhou'); END"));
    const QStringList antes = Composicoes();
    ComposicaoSocietaria dados;
    // NOVO comes before FALHA, so a save that inserts in list order has already written one row
    // when the trigger aborts. Only undoing the whole save gives back VELHO, PEDRO and group 7.
    dados.socios = {socio(QStringLiteral("NOVO"), 50, true, false), socio(QStringLiteral("FALHA"), 50, true, false)};
    dados.diretoria = {{0, QStringLiteral("ANA"), QStringLiteral("DIRETORA")}};
    dados.idGrupo = 1;
    QSqlError erro;
    QVERIFY(!GravaComposicao(kEmpresa, dados, &erro));
    QVERIFY(erro.isValid());
    QCOMPARE(Composicoes(), antes);
}

void TstComposicaoSocietaria::exclusao()
{
    Socio(kEmpresa, QStringLiteral("VELHO"), 100, 1, 0);
    Diretor(kEmpresa, QStringLiteral("PEDRO"), QStringLiteral("DIRETOR"));
    Grupo(kEmpresa, 7);
    QSqlError erro;
    QVERIFY2(ExcluiComposicao(kEmpresa, &erro), qPrintable(erro.text()));
    // The shareholders and the board lose their rows, while the group line of the report stays
    // with NULL.
    QCOMPARE(Composicoes(), (QStringList{"S|11.111.111/0001-11|2007|ANTIGO|100|1|0|NULL",
                                         "S|22.222.222/0001-22|2008|OUTRO|100|0|1|105",
                                         "D|11.111.111/0001-11|2007|ANA|DIRETORA", "G|11.111.111/0001-11|2007|2",
                                         "G|11.111.111/0001-11|2008|NULL", "G|22.222.222/0001-22|2008|3"}));
}

void TstComposicaoSocietaria::paises()
{
    QVector<ItemValor> itens;
    QSqlError erro;
    QVERIFY2(PaisesComposicao(itens, &erro), qPrintable(erro.text()));
    const qsizetype paisesNoCatalogo = Linhas(QStringLiteral("SELECT IdPais FROM tb_Pais")).size();
    // Exactly one country of the catalogue is missing from the list: the loop below shows that it
    // is the one with id 14.
    QCOMPARE(itens.size(), paisesNoCatalogo - 1);
    // "Outros" closes the list whatever its alphabetical place, so the loop stops before the last
    // item and checks the order of the rest only.
    QCOMPARE(itens.last().valor.toLongLong(), kPaisOutros);
    QCOMPARE(itens.last().texto, QStringLiteral("Outros"));
    QStringList nomes;
    for (qsizetype i = 0; i + 1 < itens.size(); ++i) {
        QVERIFY(itens.at(i).valor.toLongLong() != 14);
        QVERIFY(itens.at(i).valor.toLongLong() != kPaisOutros);
        // Neighbours are compared with the Portuguese comparison, because plain code point order
        // would put accented initials after Z. Equal names are accepted.
        if (i > 0)
            QVERIFY2(ComparaPortugues(itens.at(i - 1).texto, itens.at(i).texto) <= 0, qPrintable(itens.at(i).texto));
    }
}

void TstComposicaoSocietaria::grupoEmpresarial()
{
    // Ids with gaps: the next one follows the greatest.
    Sql(QStringLiteral("INSERT INTO tb_Grupo_Empresarial (IdGrupoEmpresarial, DescGrupoEmpresarial) "
                       "VALUES (57, 'GRUPO 57')"));
    qint64 id = 0;
    QSqlError erro;
    // The apostrophe and the double quotes in the name check that it reaches the table as data and
    // not as part of the SQL text.
    QCOMPARE(IncluiGrupoEmpresarial(QStringLiteral("ACME D'ORO \"SA\""), id, &erro), ResultadoGrupo::Incluido);
    QCOMPARE(id, qint64(58));
    // A group added this way is stored with Inclusao 1.
    QCOMPARE(Linhas(QStringLiteral("SELECT IdGrupoEmpresarial, DescGrupoEmpresarial, Inclusao FROM "
                                   "tb_Grupo_Empresarial WHERE IdGrupoEmpresarial = 58")),
             QStringList{"58|ACME D'ORO \"SA\"|1"});
    qint64 outro = 0;
    QCOMPARE(IncluiGrupoEmpresarial(QStringLiteral("ACME D'ORO \"SA\""), outro, &erro), ResultadoGrupo::JaCadastrado);
    // VALE is not inserted by this test: it has to be in the catalogue already, so the duplicate
    // check covers existing groups as well as those just added.
    QCOMPARE(IncluiGrupoEmpresarial(QStringLiteral("VALE"), outro, &erro), ResultadoGrupo::JaCadastrado);
    // Counting above 57 leaves out the row inserted by hand. The single group found is 58, so
    // neither refused attempt added a row.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Grupo_Empresarial WHERE IdGrupoEmpresarial > 57")),
             QStringList{"1"});
}

void TstComposicaoSocietaria::informacoes_data()
{
    // A null value in the two "before" columns means that no row is stored at the start.
    QTest::addColumn<QVariant>("informacaoAntes");
    QTest::addColumn<QVariant>("sugestaoAntes");
    QTest::addColumn<QString>("informacao");
    QTest::addColumn<QString>("sugestao");
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<bool>("sugestaoExistia");

    const QVariant nenhuma;
    // Spaces alone count as blank and store nothing, but the spaces around a real text are kept.
    QTest::newRow("only suggestions") << nenhuma << nenhuma << QStringLiteral("   ") << QStringLiteral(" boa ")
                                      << QStringList{"S| boa "} << false;
    QTest::newRow("information emptied, suggestion rewritten")
        << QVariant(QStringLiteral("velha")) << QVariant(QStringLiteral("s")) << QString()
        << QStringLiteral("nova d'água") << QStringList{"S|nova d'água"} << true;
    // Only spaces make a text blank: a line break or a tab counts as content and is stored as it
    // is.
    QTest::newRow("line break and tab are kept") << nenhuma << QVariant(QStringLiteral("s")) << QStringLiteral("\n")
                                                 << QStringLiteral(" \t ") << QStringList{"I|\n", "S| \t "} << true;
    QTest::newRow("blanks remove both") << QVariant(QStringLiteral("a")) << nenhuma << QStringLiteral("  ") << QString()
                                        << QStringList() << false;
}

void TstComposicaoSocietaria::informacoes()
{
    QFETCH(QVariant, informacaoAntes);
    QFETCH(QVariant, sugestaoAntes);
    QFETCH(QString, informacao);
    QFETCH(QString, sugestao);
    QFETCH(QStringList, linhas);
    QFETCH(bool, sugestaoExistia);
    // Both reports start with the same texts, so a write or delete that reached the second one
    // would change what is read from it.
    for (const ChaveRelatorio& r : {kEmpresa, kOutraEmpresa}) {
        if (!informacaoAntes.isNull())
            RelatorioTeste(r).linha(QStringLiteral("tb_Informacao_Adicional"),
                                    {{QStringLiteral("informacaoAdicional"), informacaoAntes}});
        if (!sugestaoAntes.isNull())
            RelatorioTeste(r).linha(QStringLiteral("tb_Sugestao_Critica"),
                                    {{QStringLiteral("SugestaoCritica"), sugestaoAntes}});
    }
    // Lists the information line before the suggestion line, and gives an empty list when neither
    // row exists.
    const auto textos = [](const ChaveRelatorio& r) {
        const QVariantList chave{r.declarante, r.anoBase};
        return Linhas(QStringLiteral("SELECT 'I', informacaoAdicional FROM tb_Informacao_Adicional WHERE "
                                     "MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                      chave) +
               Linhas(QStringLiteral("SELECT 'S', SugestaoCritica FROM tb_Sugestao_Critica WHERE "
                                     "MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                      chave);
    };
    const QStringList outra = textos(kOutraEmpresa);
    // Starts as the opposite of the expected value, so the check passes only if the save really
    // sets it. It tells whether a suggestion was stored before the save, not after.
    bool existia = !sugestaoExistia;
    QSqlError erro;
    QVERIFY2(GravaInformacoesComplementares(kEmpresa, informacao, sugestao, existia, &erro), qPrintable(erro.text()));
    QCOMPARE(existia, sugestaoExistia);
    QCOMPARE(textos(kEmpresa), linhas);
    QCOMPARE(textos(kOutraEmpresa), outra);
    InformacoesComplementares lidas;
    QVERIFY(LeInformacoesComplementares(kEmpresa, lidas, &erro));
    // Reading back gives no suggestion for a blank one, while " \t " still counts as a value.
    QCOMPARE(lidas.sugestao.has_value(), !TextoEmBranco(sugestao));
}

QTEST_MAIN(TstComposicaoSocietaria)
#include "tst_composicaosocietaria.moc"
