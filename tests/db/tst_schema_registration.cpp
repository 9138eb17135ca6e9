// Schema of the declarant, registration and mining-rights tables: their columns in order (the
// report copy writes by position), the catalogue rows the screens rely on, the cascades that carry
// a corrected declarant id, a renumbered title and a changed preparer CPF to every row that names
// them, and the numbering of rows by the database.
#include "ConsultasTeste.h"
#include "EsquemaTeste.h"
#include "core/BancoDados.h"

#include <QHash>
#include <QStringList>
#include <QTest>

#include <memory>

using namespace zev::teste;

namespace {

// The cascade tests insert A and B with identical content apart from this id, so a cascade that
// matched on the year or title alone would also alter B's rows and be caught.
const QString declarantA = QStringLiteral("11.111.111/0001-11");
const QString declarantB = QStringLiteral("22.222.222/0001-22");
// No fixture row uses this id, so a row found under it after the update can only have been carried
// there by the cascade.
const QString declarantNew = QStringLiteral("33.333.333/0001-33");
// Both reports share one year; the declarant id alone tells them apart in the two-column report
// key.
const QString baseYear = QStringLiteral("2008");
// The title number is a string whose leading zeros belong to the value. Both reports hold the same
// number and year, so a title is identified only together with its report key.
const QString velm = QStringLiteral("000123");
const QString anoVelm = QStringLiteral("2005");
// Not inserted by the fixture, so countTitle() finds rows under it only when the renumbering
// reached them.
const QString velmNew = QStringLiteral("000999");
const QString preparer = QStringLiteral("111.222.333-44");
const QString preparerNew = QStringLiteral("555.666.777-88");

// Report tables of this group below the declarant row.
// clang-format off
const QStringList reportTables = {
    QStringLiteral("tb_Endereco_Complementar"), QStringLiteral("tb_Composicao_Societaria"),
    QStringLiteral("tb_Diretoria_Empresa"), QStringLiteral("tb_Informacao_Adicional"),
    QStringLiteral("tb_Sugestao_Critica"), QStringLiteral("tb_Representante_VELM"),
    QStringLiteral("tb_VELM_Minerador"), QStringLiteral("tb_Substancia_VELM_Minerador"),
    QStringLiteral("tb_Municipio_VELM_Minerador"),
    QStringLiteral("tb_VELM_Minerador_Caracterizacao_Operacional"),
    QStringLiteral("tb_VELM_Minerador_Cessao_Arrendamento"), QStringLiteral("tb_Mina_VELM_Minerador"),
    QStringLiteral("tb_Avisos"),
};
// clang-format on

// Tables whose rows belong to one title.
// clang-format off
const QStringList titleTables = {
    QStringLiteral("tb_Substancia_VELM_Minerador"), QStringLiteral("tb_Municipio_VELM_Minerador"),
    QStringLiteral("tb_VELM_Minerador_Caracterizacao_Operacional"),
    QStringLiteral("tb_VELM_Minerador_Cessao_Arrendamento"), QStringLiteral("tb_Mina_VELM_Minerador"),
};
// clang-format on

} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data is not a test
// itself: it fills the table from which the slot of the same name runs once for each row.
// insertReport() and the two counters sit outside the slots section, so they are not run as tests.
class TestSchemaRegistration : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // Runs before each data row as well as before each plain test, so the two rows of a cascade
    // test start from separate states and the deletion does not see the rows left by the update.
    void init();
    void cleanup();

    void columns_data();
    void columns();
    void catalogueFacts_data();
    void catalogueFacts();
    void declarantCascade_data();
    void declarantCascade();
    void titleCascade_data();
    void titleCascade();
    void preparerCascade();
    void numberedByTheDatabase();
    void titleLinksUniquePerUnit();

private:
    // Fetches the connection at each use instead of keeping it in a member, because init() and
    // cleanup() prepare and close a copy around each run.
    static QSqlDatabase work() { return zev::Conexao(); }
    void insertReport(const QString& declarant);
    // The counters are const and static-like in effect: they read through work() and leave the
    // database as it is, so they can be called before and after the action under test.
    int countReport(const QString& table, const QString& declarant) const;
    int countTitle(const QString& table, const QString& declarant, const QString& number) const;

    // One object spans the whole class: the built database is opened once in initTestCase(),
    // copies come and go in init() and cleanup(), and cleanupTestCase() closes what was opened
    // first.
    EsquemaTeste esquema{QStringLiteral("schema_registration_built")};
};

void TestSchemaRegistration::initTestCase()
{
    // Has to come before the first init(), since the column and catalogue checks read this
    // database through colunas() and fato().
    esquema.abreConstruido();
}

void TestSchemaRegistration::cleanupTestCase()
{
    esquema.fechaConstruido();
}

// Each test that writes gets its own copy of the working database, foreign keys enforced; the column
// and catalogue checks read the built database.
void TestSchemaRegistration::init()
{
    esquema.preparaTeste();
}

void TestSchemaRegistration::cleanup()
{
    // Runs after a failed test too, because a failing QVERIFY or QCOMPARE only returns from the
    // test function. A broken test therefore does not leave its copy open for the next one.
    esquema.fechaCopia();
}

// clang-format off
void TestSchemaRegistration::columns_data()
{
    // The data table has a single column; the table name travels as the row's tag, which columns()
    // reads back.
    QTest::addColumn<QString>("columns");
    // The tag must be the exact table name, since it is used for the lookup and not just for
    // display. Latin-1 decoding suffices because the column names are plain ASCII.
    const auto row = [](const char* table, const char* columns) { QTest::newRow(table) << QString::fromLatin1(columns); };
    // The sixteen contact columns that two tables hold in the same order: seven from Endereco to
    // Email, then three each of fixed, fax and mobile numbers. Changing this string changes the
    // expectation for both tables.
    const char* contact = "Endereco,Bairro,IdMunicipio,CEP,CaixaPostal,HomePage,Email,"
                          "TelefoneFixo1,TelefoneFixo2,TelefoneFixo3,TelefoneFax1,TelefoneFax2,TelefoneFax3,"
                          "TelefoneCelular1,TelefoneCelular2,TelefoneCelular3";
    row("tb_Minerador",
        "MineradorCPF_CNPJ,AnoBaseZev,Nome,NomeFantasia,Sigla,EmpresaFilial,IdGrupoEmpresarial,"
        "IdNaturezaJuridica,IdAtividadeEconomicaPrincipal,CapitalSocial,VersaoZEV,DataEntregaZev,"
        "NumeroProtocoloRecebimento,ResponsavelRecebimento,IdDistrito,ResponsavelZevCPF,"
        "ResponsavelZevNumeroART,ResponsavelZevDataArt,ResponsavelZevIdJurisdicaoART,ZevRetificador");
    // Bypasses the row helper, which takes only a literal, because the expected list is joined at
    // run time from the key columns and the shared contact block. The prefix ends in a comma so
    // that the two parts join correctly.
    QTest::newRow("tb_Endereco_Complementar")
        << QStringLiteral("MineradorCPF_CNPJ,AnoBaseZev,IdEnderecoComplementar,Sede,") + QString::fromLatin1(contact);
    row("tb_UF", "IdUF,DescUF");
    row("tb_Municipio", "IdMunicipio,DescMunicipio,IdUF");
    row("tb_Pais", "IdPais,DescPais");
    row("tb_Natureza_Juridica", "IdNaturezaJuridica,DescNaturezaJuridica");
    row("tb_Atividade_Economica_Principal", "IdAtividadeEconomicaPrincipal,DescAtividadeEconomicaPrincipal");
    row("tb_Composicao_Societaria",
        "MineradorCPF_CNPJ,AnoBaseZev,IdSocioAcionista,NomeSocioAcionista,ParticipacaoPercentual,"
        "OrigemCapitalNacional,OrigemCapitalEstrangeiro,IdPais");
    row("tb_Diretoria_Empresa", "MineradorCPF_CNPJ,AnoBaseZev,IdDiretoriaEmpresa,Nome,Cargo");
    row("tb_Grupo_Empresarial", "IdGrupoEmpresarial,DescGrupoEmpresarial,Inclusao");
    row("tb_Informacao_Adicional", "MineradorCPF_CNPJ,AnoBaseZev,informacaoAdicional");
    row("tb_Sugestao_Critica", "MineradorCPF_CNPJ,AnoBaseZev,SugestaoCritica");
    QTest::newRow("tb_Representante_VELM")
        << QStringLiteral("MineradorCPF_CNPJ,AnoBaseZev,RepresentanteVELMCPF,Nome,") + QString::fromLatin1(contact);
    // Spells out its contact columns because their order differs from the shared block: here CEP
    // stands before IdMunicipio, there after it. Using the shared string would make the comparison
    // fail.
    row("tb_Responsavel_ZEV",
        "ResponsavelZevCPF,Nome,IdProfissao,DescProfissaoOutros,NumeroCREA,IdJurisdicaoCREA,CONFEA_CREA,"
        "Endereco,Bairro,CEP,IdMunicipio,CaixaPostal,HomePage,Email,TelefoneFixo1,TelefoneFixo2,TelefoneFixo3,"
        "TelefoneFax1,TelefoneFax2,TelefoneFax3,TelefoneCelular1,TelefoneCelular2,TelefoneCelular3,"
        "DivulgacaoDados,UltimaAtualizacao");
    row("tb_Profissao", "IdProfissao,DescProfissao");
    row("tb_Jurisdicao", "IdJurisdicao,DescJurisdicao");
    row("tb_VELM_Minerador",
        "MineradorCPF_CNPJ,AnoBaseZev,VELM,AnoVELM,IdDiplomaLegal,Numero,DOU,DataValidade,Area,GrupamentoMineiro");
    row("tb_Substancia_VELM_Minerador", "MineradorCPF_CNPJ,AnoBaseZev,VELM,AnoVELM,IdSubstancia,IdSubstanciaAgrupadora");
    row("tb_Municipio_VELM_Minerador", "MineradorCPF_CNPJ,AnoBaseZev,VELM,AnoVELM,IdMunicipio");
    // Keyed by two titles, the grouping one and the grouped one, with no declarant or base year.
    // That is why it is absent from the lists of tables that the cascade tests follow.
    row("tb_Grupamento_Mineiro",
        "VELMGrupador,AnoVELMGrupador,VELM,AnoVELM,NumeroGrupamento,AnoGrupamento,Inclusao,Exclusao");
    row("tb_Diploma_Legal", "IdDiplomaLegal,DescDiplomaLegal,Sigla");
    row("tb_Substancia",
        "IdSubstancia,DescSubstancia,UnidadeReserva,DescPopularSubstancia,UnidadeTeor,UnidadeContido,"
        "UnidadeUsina,Simbolo,IdSubstanciaAgrupadora,UnidadeTeorUsina");
    row("tb_VELM_Minerador_Caracterizacao_Operacional",
        "MineradorCPF_CNPJ,AnoBaseZev,VELM,AnoVELM,IdCaracterizacaoOperacional,VELMArrendado,VELMCedido,"
        "Data,DataInicioLavra,TipoOutros,MotivoOutros,VELMInformacao");
    row("tb_Caracterizacao_Operacional",
        "IdCaracterizacaoOperacional,SituacaoOperacional,TipoSituacaoOperacional,Motivo");
    row("tb_Tipo_Situacao_Operacional", "TipoSituacaoOperacional,DescSituacaoOperacional");
    row("tb_VELM_Minerador_Cessao_Arrendamento",
        "MineradorCPF_CNPJ,AnoBaseZev,VELM,AnoVELM,CondicaoTitularidade,IdTitular,AverbacaoDOU,ExtensaoArea,"
        "VELMOrigem,PrazoArrendamento,CPF_CNPJTitular,NomeTitular");
    // IdMina and IdAguaMineral are alternative units of one link. insertReport() fills one of them
    // per row and leaves the other Null, which the uniqueness test below builds on.
    row("tb_Mina_VELM_Minerador", "MineradorCPF_CNPJ,AnoBaseZev,VELM,AnoVELM,IdMina,IdAguaMineral");
    row("tb_Avisos", "MineradorCPF_CNPJ,AnoBaseZev,IdAviso,Aviso,Modulo");
}
// clang-format on

void TestSchemaRegistration::columns()
{
    QFETCH(QString, columns);
    // Takes the table from the tag, so renaming a data row would look up a different table.
    const QString table = QString::fromLatin1(QTest::currentDataTag());
    const QString names = esquema.colunas(table);
    // An empty list is reported as an absent table first; otherwise the comparison below would
    // only show an empty string against a long one.
    QVERIFY2(!names.isEmpty(), qPrintable(table + QStringLiteral(" is missing")));
    // The names are compared as one ordered string, so an added, dropped, renamed or moved column
    // each makes the row fail.
    QCOMPARE(names, columns);
}

// clang-format off
void TestSchemaRegistration::catalogueFacts_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    // The SQL is decoded as UTF-8, unlike the column lists, because some queries contain accented
    // text such as 'ÁGUA MINERAL' and 'g/m³'.
    const auto fact = [](const char* name, const char* sql, const QString& expected) {
        QTest::newRow(name) << QString::fromUtf8(sql) << expected;
    };

    // In SQL, joining with || gives Null when one part is Null, so this match also shows that the
    // three columns are filled.
    fact("substance 4 is mineral water",
         "SELECT DescSubstancia || '|' || UnidadeReserva || '|' || DescPopularSubstancia FROM tb_Substancia WHERE IdSubstancia = 4",
         QStringLiteral("ÁGUA MINERAL|L|ÁGUA MINERAL"));
    // The popular name equals that of substance 4 although the description differs. The search in
    // the next row depends on this, as it looks at the popular name.
    fact("substance 5 is table water",
         "SELECT DescSubstancia || '|' || UnidadeReserva || '|' || DescPopularSubstancia FROM tb_Substancia WHERE IdSubstancia = 5",
         QStringLiteral("ÁGUA POTÁVEL DE MESA|L|ÁGUA MINERAL"));
    // Searching DescSubstancia instead would miss substance 5, whose description is 'ÁGUA POTÁVEL
    // DE MESA'. The inner query sorts by id so that the joined string comes out as 4,5 and not
    // 5,4.
    fact("only 4 and 5 are mineral water",
         "SELECT group_concat(IdSubstancia) FROM (SELECT IdSubstancia FROM tb_Substancia"
         " WHERE instr(DescPopularSubstancia, 'ÁGUA MINERAL') > 0 ORDER BY IdSubstancia)",
         QStringLiteral("4,5"));
    // A Null grouping id is counted as well, because the equality is then never true and NOT
    // EXISTS holds. Zero thus means that each substance names a group that is present, possibly
    // itself.
    fact("every grouping substance exists",
         "SELECT count(*) FROM tb_Substancia s WHERE NOT EXISTS"
         " (SELECT 1 FROM tb_Substancia g WHERE g.IdSubstancia = s.IdSubstanciaAgrupadora)",
         QStringLiteral("0"));
    // Counts offending rows. ifnull replaces a missing unit with a permitted one, so Null passes
    // the first three conditions. The last one demands that UnidadeTeor and UnidadeContido be both
    // set or both Null: '%' with Null gives 0 <> 1 and is counted.
    fact("units are ones the arithmetic knows",
         "SELECT count(*) FROM tb_Substancia WHERE ifnull(UnidadeTeor, '%') NOT IN ('%', 'g/m³', 'g/t')"
         " OR ifnull(UnidadeContido, 't') NOT IN ('t', 'kg', 'g', 'ct')"
         " OR ifnull(UnidadeTeorUsina, 'g/t') <> 'g/t'"
         " OR (UnidadeTeor IS NULL) <> (UnidadeContido IS NULL)",
         QStringLiteral("0"));
    // Every id that last year's substance ids convert to on import.
    fact("converted substance ids exist",
         "SELECT count(*) FROM tb_Substancia WHERE IdSubstancia IN (783, 766, 773, 775, 776, 777, 778, 779, 780,"
         " 774, 510, 192, 193, 213, 194, 195, 312, 198, 199, 200, 202, 204, 209, 234, 210, 212, 214, 216, 217,"
         " 218, 219, 221, 222, 205, 223, 226, 229, 225, 224, 227, 228, 232, 233, 236, 235, 237, 712, 230, 238,"
         " 211, 220, 203, 208, 201, 66, 67, 70, 377, 768, 428, 430, 71, 265, 197, 263)",
         QStringLiteral("65"));
    // Ordered by rowid, so the string shows the order in which the rows are stored. A missing,
    // extra or misplaced title each changes it.
    fact("legal titles 0-9 in id order",
         "SELECT group_concat(IdDiplomaLegal) FROM (SELECT IdDiplomaLegal FROM tb_Diploma_Legal ORDER BY rowid)",
         QStringLiteral("0,1,2,3,4,5,6,7,8,9"));
    fact("legal title 1 is the mining group", "SELECT Sigla FROM tb_Diploma_Legal WHERE IdDiplomaLegal = 1",
         QStringLiteral("GM"));
    // BETWEEN includes both ends, so four descriptions are joined, for ids 5, 6, 7 and 8. The
    // semicolon replaces group_concat's default comma.
    fact("legal titles 5-8 carry a validity date",
         "SELECT group_concat(DescDiplomaLegal, ';') FROM (SELECT DescDiplomaLegal FROM tb_Diploma_Legal"
         " WHERE IdDiplomaLegal BETWEEN 5 AND 8 ORDER BY IdDiplomaLegal)",
         QStringLiteral("Registro de Licenciamento s/ PAE - LICE;Registro de Licenciamento c/ PAE - LPAE;"
                        "Portaria de Permissão de Lavra Garimpeira - PLG;Registro de Extração - REXT"));
    fact("legal title 9 is the research permit with guide",
         "SELECT DescDiplomaLegal || '|' || Sigla FROM tb_Diploma_Legal WHERE IdDiplomaLegal = 9",
         QStringLiteral("ALVARÁ DE PESQUISA COM GUIA DE UTILIZAÇÃO - GUIA|GUIA"));
    // The row above on ids 0-9 fixes the table at ten titles, so a count of ten here also means
    // that no title has an abbreviation outside this list.
    fact("abbreviations the checks compare",
         "SELECT count(*) FROM tb_Diploma_Legal WHERE Sigla IN ('DL', 'PL', 'GM', 'CMIN', 'MM', 'LICE', 'LPAE',"
         " 'PLG', 'REXT', 'GUIA')",
         QStringLiteral("10"));
    // With distinct ids starting at 1, the greatest equals the count only when none is skipped.
    // Ids 1, 2, 4 would give max 4 against count 3 and so the string 1|0.
    fact("legal natures numbered 1..n without gaps",
         "SELECT min(IdNaturezaJuridica) || '|' || (max(IdNaturezaJuridica) = count(*)) FROM tb_Natureza_Juridica",
         QStringLiteral("1|1"));
    // LIMIT applies to the stored order, so further professions may follow, but none may be placed
    // before or among these four.
    fact("professions 0-3 stand first, 3 is the other profession",
         "SELECT group_concat(IdProfissao) FROM (SELECT IdProfissao FROM tb_Profissao ORDER BY rowid LIMIT 4)",
         QStringLiteral("0,1,2,3"));
    fact("situations 0, 1 and 2",
         "SELECT group_concat(TipoSituacaoOperacional) FROM (SELECT TipoSituacaoOperacional"
         " FROM tb_Tipo_Situacao_Operacional ORDER BY TipoSituacaoOperacional)",
         QStringLiteral("0,1,2"));
    // Three numbers together describe the range: from 0 to 17 there are 17 - 0 + 1 = 18 places, so
    // 18 distinct codes leave no gap.
    fact("operational codes 0-17",
         "SELECT count(*) || '|' || min(IdCaracterizacaoOperacional) || '|' || max(IdCaracterizacaoOperacional)"
         " FROM tb_Caracterizacao_Operacional",
         QStringLiteral("18|0|17"));
    // Code 0 is also the one insertReport() gives to the title's operational row.
    fact("code 0 is in activity",
         "SELECT TipoSituacaoOperacional FROM tb_Caracterizacao_Operacional WHERE IdCaracterizacaoOperacional = 0",
         QStringLiteral("0"));
    // The paralysis list is sorted by text: the kind that names a reason (7) must land at position 3.
    fact("paralysis kinds sorted by text",
         "SELECT group_concat(IdCaracterizacaoOperacional) FROM (SELECT IdCaracterizacaoOperacional"
         " FROM tb_Caracterizacao_Operacional WHERE TipoSituacaoOperacional = '1'"
         " AND IdCaracterizacaoOperacional <= 7 ORDER BY SituacaoOperacional)",
         QStringLiteral("1,2,3,7,4,5,6"));
    // Sorting by the text happens to yield ascending ids here, unlike the paralysis kinds, where 7
    // falls between 3 and 4. Rewording a description can change this order. Code 17 is kept out of
    // the comparison.
    fact("not-started kinds sorted by text",
         "SELECT group_concat(IdCaracterizacaoOperacional) FROM (SELECT IdCaracterizacaoOperacional"
         " FROM tb_Caracterizacao_Operacional WHERE TipoSituacaoOperacional = '2'"
         " AND IdCaracterizacaoOperacional <> 17 ORDER BY SituacaoOperacional)",
         QStringLiteral("12,13,14,15,16"));
    // Joined in id order, so each reason is tied to its code: the first belongs to 7 and the last,
    // 'Outros', to 11. An exchange of two reasons would show.
    fact("reasons 7-11",
         "SELECT group_concat(Motivo, ';') FROM (SELECT Motivo FROM tb_Caracterizacao_Operacional"
         " WHERE IdCaracterizacaoOperacional BETWEEN 7 AND 11 ORDER BY IdCaracterizacaoOperacional)",
         QStringLiteral("Segurança do Trabalho;Ação Judicial;Meio Ambiente;Condições Higiênicas;Outros"));
    // Counts the groups that break a rule: Inclusao other than 0, more than 65 characters,
    // lower-case letters, or spaces at either end. One bad row is enough to fail.
    fact("installed business groups",
         "SELECT count(*) FROM tb_Grupo_Empresarial WHERE Inclusao <> 0 OR length(DescGrupoEmpresarial) > 65"
         " OR DescGrupoEmpresarial <> upper(DescGrupoEmpresarial) OR DescGrupoEmpresarial <> trim(DescGrupoEmpresarial)",
         QStringLiteral("0"));
}
// clang-format on

void TestSchemaRegistration::catalogueFacts()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    QCOMPARE(esquema.fato(sql), expected);
}

// One report with a row in every table of the group, the title and ids shared with other reports.
void TestSchemaRegistration::insertReport(const QString& d)
{
    // A QSqlDatabase is a handle, so this copy refers to the same connection and the inserts land
    // in the database that the counters read.
    const QSqlDatabase db = work();
    // Values for the two leading placeholders of the report-level inserts. The order must match
    // MineradorCPF_CNPJ, AnoBaseZev in each statement, since binding is by position.
    const QVariantList key = {d, baseYear};
    const QVariantList title = {d, baseYear, velm, anoVelm};
    // Must be the first insert: with foreign keys enforced, the rows below are accepted only once
    // their report exists.
    executa(db,
            QStringLiteral("INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev, Nome) VALUES (?, ?, 'Mineração')"),
            key);
    executa(db,
            QStringLiteral(
                "INSERT INTO tb_Endereco_Complementar (MineradorCPF_CNPJ, AnoBaseZev, IdEnderecoComplementar, Sede)"
                " VALUES (?, ?, 1, 1)"),
            key);
    // IdSocioAcionista is left out on purpose, so the database assigns it. In a fresh copy the
    // first report gets 1 and the second gets 2, which numberedByTheDatabase() checks.
    executa(db,
            QStringLiteral("INSERT INTO tb_Composicao_Societaria (MineradorCPF_CNPJ, AnoBaseZev, NomeSocioAcionista)"
                           " VALUES (?, ?, 'Sócio')"),
            key);
    // Also leaves its number, IdDiretoriaEmpresa, to the database.
    executa(db,
            QStringLiteral(
                "INSERT INTO tb_Diretoria_Empresa (MineradorCPF_CNPJ, AnoBaseZev, Nome) VALUES (?, ?, 'Diretor')"),
            key);
    // Without a column list the values must match the table's full width and order, so adding a
    // column to this table also requires a change here.
    executa(db, QStringLiteral("INSERT INTO tb_Informacao_Adicional VALUES (?, ?, 'informação')"), key);
    executa(db, QStringLiteral("INSERT INTO tb_Sugestao_Critica VALUES (?, ?, 'sugestão')"), key);
    executa(db,
            QStringLiteral("INSERT INTO tb_Representante_VELM (MineradorCPF_CNPJ, AnoBaseZev, RepresentanteVELMCPF)"
                           " VALUES (?, ?, '123.456.789-09')"),
            key);
    // No IdAviso is given; the numbering test relies on the notices of A and B becoming 1 and 2.
    executa(db,
            QStringLiteral(
                "INSERT INTO tb_Avisos (MineradorCPF_CNPJ, AnoBaseZev, Aviso, Modulo) VALUES (?, ?, 'aviso', 0)"),
            key);
    // Parent of the title-level rows that follow, so it must be inserted before them and after the
    // report.
    executa(
        db,
        QStringLiteral("INSERT INTO tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdDiplomaLegal)"
                       " VALUES (?, ?, ?, ?, 2)"),
        title);
    executa(db,
            QStringLiteral("INSERT INTO tb_Substancia_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                           "IdSubstancia) VALUES (?, ?, ?, ?, 1)"),
            title);
    // A positional insert again: the four title values followed by the municipality, five columns
    // in all.
    executa(db, QStringLiteral("INSERT INTO tb_Municipio_VELM_Minerador VALUES (?, ?, ?, ?, 1)"), title);
    executa(db,
            QStringLiteral(
                "INSERT INTO tb_VELM_Minerador_Caracterizacao_Operacional"
                " (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdCaracterizacaoOperacional) VALUES (?, ?, ?, ?, 0)"),
            title);
    executa(db,
            QStringLiteral("INSERT INTO tb_VELM_Minerador_Cessao_Arrendamento"
                           " (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, CondicaoTitularidade, IdTitular)"
                           " VALUES (?, ?, ?, ?, '4', 1)"),
            title);
    // This row and the next give one title two links, one with a mine and one with a complex. The
    // table therefore starts with 2 rows per title where the other title tables have 1.
    executa(db,
            QStringLiteral("INSERT INTO tb_Mina_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina)"
                           " VALUES (?, ?, ?, ?, 1)"),
            title);
    executa(db,
            QStringLiteral(
                "INSERT INTO tb_Mina_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdAguaMineral)"
                " VALUES (?, ?, ?, ?, 1)"),
            title);
}

int TestSchemaRegistration::countReport(const QString& table, const QString& declarant) const
{
    return contaLinhas(work(), table, QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                       {declarant, baseYear});
}

int TestSchemaRegistration::countTitle(const QString& table, const QString& declarant, const QString& number) const
{
    // Only the title number is a parameter; the title's year stays anoVelm because titleCascade()
    // changes the number alone.
    return contaLinhas(work(), table,
                       QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? AND AnoVELM = ?"),
                       {declarant, baseYear, number, anoVelm});
}

// clang-format off
void TestSchemaRegistration::declarantCascade_data()
{
    // A single flag selects the action and the expected result: false updates the key, true
    // deletes the parent row.
    QTest::addColumn<bool>("deleting");
    QTest::newRow("corrected declarant id") << false;
    QTest::newRow("report deleted") << true;
}
// clang-format on

void TestSchemaRegistration::declarantCascade()
{
    QFETCH(bool, deleting);
    insertReport(declarantA);
    insertReport(declarantB);
    QHash<QString, int> before;
    // Counts are recorded rather than assumed to be 1, as tb_Mina_VELM_Minerador has 2. The check
    // for more than zero matters: with no rows at the start, the comparisons after the action
    // would hold without a cascade.
    for (const QString& table : reportTables) {
        before[table] = countReport(table, declarantA);
        QVERIFY2(before[table] > 0, qPrintable(table));
    }

    // In the update the new id is bound first because SET comes before WHERE. Only the parent row
    // is written in either case; changes in the other tables must come from the foreign keys.
    if (deleting)
        executa(work(), QStringLiteral("DELETE FROM tb_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                {declarantA, baseYear});
    else
        executa(work(),
                QStringLiteral(
                    "UPDATE tb_Minerador SET MineradorCPF_CNPJ = ? WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                {declarantNew, declarantA, baseYear});

    // For tb_Mina_VELM_Minerador the correction must give A 0, the new id 2 and B 2; the deletion
    // must give 0, 0 and 2. B is compared with A's earlier count, which is valid because both were
    // filled by the same inserts.
    for (const QString& table : reportTables) {
        QCOMPARE(countReport(table, declarantA), 0);
        QCOMPARE(countReport(table, declarantNew), deleting ? 0 : before[table]);
        QCOMPARE(countReport(table, declarantB), before[table]);
    }
    QVERIFY(!executa(work(), QStringLiteral("PRAGMA foreign_key_check")).next());
}

// clang-format off
void TestSchemaRegistration::titleCascade_data()
{
    QTest::addColumn<bool>("deleting");
    QTest::newRow("title renumbered") << false;
    QTest::newRow("title deleted") << true;
}
// clang-format on

void TestSchemaRegistration::titleCascade()
{
    QFETCH(bool, deleting);
    insertReport(declarantA);
    insertReport(declarantB);
    QHash<QString, int> before;
    // titleTables leaves out tb_VELM_Minerador, which is the row being changed and not a follower
    // of it.
    for (const QString& table : titleTables) {
        before[table] = countTitle(table, declarantA, velm);
        QVERIFY2(before[table] > 0, qPrintable(table));
    }

    // Serves as the WHERE values of both statements. For the update the new number is put in
    // front, giving five values in placeholder order.
    const QVariantList title = {declarantA, baseYear, velm, anoVelm};
    if (deleting)
        executa(work(),
                QStringLiteral("DELETE FROM tb_VELM_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM "
                               "= ? AND AnoVELM = ?"),
                title);
    else
        executa(work(),
                QStringLiteral("UPDATE tb_VELM_Minerador SET VELM = ? WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                               "AND VELM = ? AND AnoVELM = ?"),
                QVariantList{velmNew} + title);

    // B holds a title with the same number and year, so its unchanged count shows that the cascade
    // compares the report key as well.
    for (const QString& table : titleTables) {
        QCOMPARE(countTitle(table, declarantA, velm), 0);
        QCOMPARE(countTitle(table, declarantA, velmNew), deleting ? 0 : before[table]);
        QCOMPARE(countTitle(table, declarantB, velm), before[table]);
    }
    QVERIFY(!executa(work(), QStringLiteral("PRAGMA foreign_key_check")).next());
}

// The shared preparer row is renamed in place: every report that names the CPF follows; a preparer
// still named by a report cannot be deleted from under it.
void TestSchemaRegistration::preparerCascade()
{
    insertReport(declarantA);
    insertReport(declarantB);
    // Has to exist before the reports name it, because the next update is checked against this
    // table.
    executa(work(), QStringLiteral("INSERT INTO tb_Responsavel_ZEV (ResponsavelZevCPF, Nome) VALUES (?, 'Técnico')"),
            {preparer});
    // No WHERE clause, so both reports name the same preparer. The expected count of 2 below
    // presumes that the copy contains no other report.
    executa(work(), QStringLiteral("UPDATE tb_Minerador SET ResponsavelZevCPF = ?"), {preparer});

    executa(work(), QStringLiteral("UPDATE tb_Responsavel_ZEV SET ResponsavelZevCPF = ? WHERE ResponsavelZevCPF = ?"),
            {preparerNew, preparer});
    QCOMPARE(
        escalar(work(), QStringLiteral("SELECT count(*) FROM tb_Minerador WHERE ResponsavelZevCPF = ?"), {preparerNew})
            .toInt(),
        2);

    // erroAoExecutar() yields the error text, empty on success, so a non-empty result is the
    // wanted refusal.
    QVERIFY(!erroAoExecutar(work(), QStringLiteral("DELETE FROM tb_Responsavel_ZEV WHERE ResponsavelZevCPF = ?"),
                            {preparerNew})
                 .isEmpty());
    // One row shows both that the refused deletion left the preparer in place and that the
    // renaming did not create a second one.
    QCOMPARE(escalar(work(), QStringLiteral("SELECT count(*) FROM tb_Responsavel_ZEV")).toInt(), 1);
}

// Rows inserted without a number get the greatest of the whole table + 1; copied rows keep theirs;
// the same number may recur under another report. Long texts with quotes and accents round-trip.
void TestSchemaRegistration::numberedByTheDatabase()
{
    insertReport(declarantA);
    insertReport(declarantB);
    // Gives number 1 explicitly to B while A's notice already has 1. It is accepted only because
    // the number is unique within a report and not across the table.
    executa(work(),
            QStringLiteral("INSERT INTO tb_Avisos (MineradorCPF_CNPJ, AnoBaseZev, IdAviso, Aviso, Modulo) VALUES (?, "
                           "?, 1, 'copiado', 3)"),
            {declarantB, baseYear});
    // Contains apostrophes, a dash outside Latin-1 and 300 accented letters. It is bound as a
    // value, so the apostrophes need no escaping.
    const QString text = QStringLiteral("Mineração D'Ávila – São João d'Aliança: ") + QString(300, QChar(u'ç'));
    executa(work(),
            QStringLiteral("INSERT INTO tb_Avisos (MineradorCPF_CNPJ, AnoBaseZev, Aviso, Modulo) VALUES (?, ?, ?, 5)"),
            {declarantB, baseYear, text});

    // In insertion order: A's notice 1, B's 2, the copied 1, then the greatest of these plus one,
    // 3. Numbering per report would have given B's first notice 1 instead of 2.
    QCOMPARE(escalar(work(),
                     QStringLiteral("SELECT group_concat(IdAviso) FROM (SELECT IdAviso FROM tb_Avisos ORDER BY rowid)"))
                 .toString(),
             QStringLiteral("1,2,1,3"));
    QCOMPARE(escalar(work(), QStringLiteral("SELECT Aviso FROM tb_Avisos WHERE IdAviso = 3")).toString(), text);
    // Each report has one partner and one director, so the join on the report key gives exactly
    // two rows, and the two lists come out with two numbers each.
    QCOMPARE(
        escalar(work(),
                QStringLiteral(
                    "SELECT group_concat(IdSocioAcionista) || '|' || group_concat(IdDiretoriaEmpresa)"
                    " FROM tb_Composicao_Societaria JOIN tb_Diretoria_Empresa USING (MineradorCPF_CNPJ, AnoBaseZev)"))
            .toString(),
        QStringLiteral("1,2|1,2"));
}

// A title links once to a mine and once to a complex, whatever the other unit column holds.
void TestSchemaRegistration::titleLinksUniquePerUnit()
{
    insertReport(declarantA);
    const QVariantList title = {declarantA, baseYear, velm, anoVelm};
    // A column name cannot be bound as a parameter, so it is joined into the SQL from this fixed
    // pair.
    for (const char* column : {"IdMina", "IdAguaMineral"}) {
        const QString again =
            QStringLiteral("INSERT INTO tb_Mina_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, ") +
            QString::fromLatin1(column) + QStringLiteral(") VALUES (?, ?, ?, ?, 1)");
        // The fixture already links the title to mine 1 and complex 1, so both repeats must fail.
        // An ordinary unique key over both columns would let them in, because SQLite treats Nulls
        // in a unique index as different from each other.
        QVERIFY2(!erroAoExecutar(work(), again, title).isEmpty(), column);
    }
    // A different mine under the same title is accepted: the rule is one link per unit, not one
    // per title.
    executa(work(),
            QStringLiteral("INSERT INTO tb_Mina_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina) "
                           "VALUES (?, ?, ?, ?, 2)"),
            title);
    // Inserted twice with both unit columns Null; links that name no unit may repeat.
    executa(
        work(),
        QStringLiteral(
            "INSERT INTO tb_Mina_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM) VALUES (?, ?, ?, ?)"),
        title);
    executa(
        work(),
        QStringLiteral(
            "INSERT INTO tb_Mina_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM) VALUES (?, ?, ?, ?)"),
        title);
    // Two links from the fixture, one for mine 2 and two without a unit make 5; the two refused
    // inserts add nothing.
    QCOMPARE(countTitle(QStringLiteral("tb_Mina_VELM_Minerador"), declarantA, velm), 5);
}

// Supplies main() with a QCoreApplication, so the test runs without a display. The .moc include
// below is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSchemaRegistration)
#include "tst_schema_registration.moc"
