// Person lookup and propagation over a small database in which one person (the open report's own
// declarant) is stored in every person table, in the open report and in another one, and a few others
// are stored in one table each: which lookup finds whom under each screen name, which rows a save
// propagates to under each active screen (and that a refused write leaves every row as it was), and
// the name written into every row of the id in the eleven tables.
#include "core/BancoDados.h"
#include "core/Pessoa.h"

#include "ProgramaTeste.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <algorithm>

using namespace zev;

namespace {

// The same literal is typed again inside the SQL of kFixture and kLinhas, so a change here has to
// be made there too. It is in the formatted form because the tables store ids with their
// punctuation, and a lookup by bare digits finds nothing.
const QString kPessoa = QStringLiteral("123.456.789-09"); // the open report's declarant, stored everywhere
const QString kOutro = QStringLiteral("22.222.222/0001-22");
const QString kAno = QStringLiteral("2008");
const ChaveRelatorio kAberto{kPessoa, kAno};
// The apostrophe would end an SQL literal and the accents need the right encoding, so a name
// pasted into a statement instead of bound would fail or come back changed. No fixture row holds
// this name or the address below, so meeting either one in a row means that it was written.
const QString kNomeNovo = QStringLiteral("José D'Ávila Conceição");
const QString kEnderecoNovo = QStringLiteral("Rua São João, 12");

// Statements run one by one, in this order, by init(). How many rows an id has matters: Bruno
// (222.222.222-22) is a representative once and Carla (333.333.333-33) twice, which decides
// whether the representative screen finds them. Adding a row for 123.456.789-09 changes the total
// that atualizaNome() expects.
const char* const kFixture[] = {
    "INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev, Nome) VALUES ('123.456.789-09', '2008', 'Nome Antigo'),"
    " ('22.222.222/0001-22', '2008', 'Outra Mineração'), ('111.111.111-11', '2008', 'Ana Declarante')",
    // Address 2 is stored before the headquarters (address 1).
    "INSERT INTO tb_Endereco_Complementar (MineradorCPF_CNPJ, AnoBaseZev, IdEnderecoComplementar, Sede, Endereco, "
    "IdMunicipio)"
    " VALUES ('123.456.789-09', '2008', 2, 0, 'Rua Dois', 1), ('123.456.789-09', '2008', 1, 1, 'Rua Um', 1),"
    " ('111.111.111-11', '2008', 1, 1, 'Rua A', 1)",
    "INSERT INTO tb_Responsavel_ZEV (ResponsavelZevCPF, Nome, Endereco, IdMunicipio) VALUES"
    " ('123.456.789-09', 'Nome Antigo', 'Rua Zev', 1), ('111.111.111-11', 'Ana Técnica', 'Rua B', 1),"
    " ('777.777.777-77', 'Sem Município', 'Rua C', 999999)",
    "INSERT INTO tb_Representante_VELM (MineradorCPF_CNPJ, AnoBaseZev, RepresentanteVELMCPF, Nome, IdMunicipio) VALUES"
    " ('123.456.789-09', '2008', '123.456.789-09', 'Nome Antigo', 1), ('22.222.222/0001-22', '2008', '123.456.789-09', "
    "'Nome Antigo', 1),"
    " ('22.222.222/0001-22', '2008', '222.222.222-22', 'Bruno', 1), ('22.222.222/0001-22', '2008', '333.333.333-33', "
    "'Carla', 1),"
    " ('123.456.789-09', '2008', '333.333.333-33', 'Carla', 1)",
    "INSERT INTO tb_Responsavel_Tecnico_Lavra (ResponsavelTecnicoLavraCPF, Nome, IdMunicipio) VALUES"
    " ('123.456.789-09', 'Nome Antigo', 1), ('444.444.444-44', 'Davi', 1)",
    "INSERT INTO tb_Operador_Mina (OperadorMinaCPF_CNPJ, Nome, IdMunicipio) VALUES"
    " ('123.456.789-09', 'Nome Antigo', 1), ('55.555.555/0001-55', 'Operadora', 1)",
    "INSERT INTO tb_Proprietario_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, Nome, IdMunicipio) VALUES"
    " ('123.456.789-09', '2008', '123.456.789-09', 'Nome Antigo', 1), ('22.222.222/0001-22', '2008', '123.456.789-09', "
    "'Nome Antigo', 1),"
    " ('22.222.222/0001-22', '2008', '66.666.666/0001-66', 'Dona da Usina', 1)",
    "INSERT INTO tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM) VALUES ('123.456.789-09', '2008', "
    "'844485', '1999')",
    "INSERT INTO tb_VELM_Minerador_Cessao_Arrendamento (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdTitular, "
    "CPF_CNPJTitular, NomeTitular)"
    " VALUES ('123.456.789-09', '2008', '844485', '1999', 1, '123.456.789-09', 'Nome Antigo'),"
    " ('123.456.789-09', '2008', '844485', '1999', 2, '88.888.888/0001-88', 'Titular Oito')",
    "INSERT INTO tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, DescUsina) VALUES"
    " ('123.456.789-09', '2008', '123.456.789-09', 1, 'Usina Um')",
    "INSERT INTO tb_Fornecedor_Minerio (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdMinerio, "
    "FornecedorCPF_CNPJ, NomeFornecedor)"
    " VALUES ('123.456.789-09', '2008', '123.456.789-09', 1, 583, '123.456.789-09', 'Nome Antigo'),"
    " ('123.456.789-09', '2008', '123.456.789-09', 1, 583, '99.999.999/0001-99', 'Fornecedor Nove')",
    "INSERT INTO tb_Mina_Mercado_Consumidor (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, CPF_CNPJ, Nome) VALUES"
    " ('123.456.789-09', '2008', 1, 583, '123.456.789-09', 'Comprador Antigo'), ('123.456.789-09', '2008', 2, 583, "
    "'123.456.789-09', 'Comprador Antigo'),"
    " ('22.222.222/0001-22', '2008', 1, 583, '123.456.789-09', 'Outro Nome')",
    "INSERT INTO tb_Usina_Mercado_Consumidor (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, "
    "IdProdutoBeneficiado, CPF_CNPJ, Nome)"
    " VALUES ('123.456.789-09', '2008', '123.456.789-09', 1, 1, '123.456.789-09', 'Nome Antigo')",
    "INSERT INTO tb_Agua_Mineral_Mercado_Consumidor (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, IdTipoEnvase, "
    "CPF_CNPJ, Nome)"
    " VALUES ('123.456.789-09', '2008', 1, 1, '123.456.789-09', 'Nome Antigo')",
};

// The rows of the person stored everywhere that a propagation may rewrite, each read by its key.
struct Linha {
    // Label by which the expected lists of propagacao_data() name the row; the two spellings must
    // agree exactly.
    const char* nome;
    const char* sql; // returns the column that a propagation writes
};
// escritas() reports labels in this order and the lists are compared whole, so the expected lists
// must keep it. "address 2" and the two "elsewhere" rows appear in no expected list: they are here
// so that a propagation reaching too far adds a label and fails the comparison.
const Linha kLinhas[] = {
    {"declarant", "SELECT Nome FROM tb_Minerador WHERE MineradorCPF_CNPJ = '123.456.789-09' AND AnoBaseZev = '2008'"},
    {"address 1", "SELECT Endereco FROM tb_Endereco_Complementar WHERE MineradorCPF_CNPJ = '123.456.789-09' AND "
                  "IdEnderecoComplementar = 1"},
    {"address 2", "SELECT Endereco FROM tb_Endereco_Complementar WHERE MineradorCPF_CNPJ = '123.456.789-09' AND "
                  "IdEnderecoComplementar = 2"},
    {"report technician", "SELECT Nome FROM tb_Responsavel_ZEV WHERE ResponsavelZevCPF = '123.456.789-09'"},
    {"representative here", "SELECT Nome FROM tb_Representante_VELM WHERE MineradorCPF_CNPJ = '123.456.789-09' AND "
                            "RepresentanteVELMCPF = '123.456.789-09'"},
    {"representative elsewhere", "SELECT Nome FROM tb_Representante_VELM WHERE MineradorCPF_CNPJ = "
                                 "'22.222.222/0001-22' AND RepresentanteVELMCPF = '123.456.789-09'"},
    {"mining technician",
     "SELECT Nome FROM tb_Responsavel_Tecnico_Lavra WHERE ResponsavelTecnicoLavraCPF = '123.456.789-09'"},
    {"operator", "SELECT Nome FROM tb_Operador_Mina WHERE OperadorMinaCPF_CNPJ = '123.456.789-09'"},
    {"plant owner here", "SELECT Nome FROM tb_Proprietario_Usina WHERE MineradorCPF_CNPJ = '123.456.789-09' AND "
                         "ProprietarioCPF_CNPJ = '123.456.789-09'"},
    {"plant owner elsewhere", "SELECT Nome FROM tb_Proprietario_Usina WHERE MineradorCPF_CNPJ = '22.222.222/0001-22' "
                              "AND ProprietarioCPF_CNPJ = '123.456.789-09'"},
};

// Gives the first column of the first row as text. A failed statement or a missing row gives a
// marker that matches no expected value, so it can't be mistaken for an empty or NULL column.
QString valor(const char* sql)
{
    QSqlQuery q(Conexao());
    // A query that has run stands before its first row, so next() is needed before value() can
    // read anything.
    if (!q.exec(QString::fromUtf8(sql)) || !q.next())
        return QStringLiteral("<no row>");
    return q.value(0).toString();
}

// The rows that show the new data.
QStringList escritas()
{
    QStringList l;
    for (const Linha& linha : kLinhas) {
        const QString v = valor(linha.sql);
        // One test serves both kinds of row: the address entries select Endereco and the others
        // select Nome, and the two new values differ from each other and from what the fixture
        // holds.
        if (v == kNomeNovo || v == kEnderecoNovo)
            l << QString::fromLatin1(linha.nome);
    }
    return l;
}

// The record a person screen has just stored: the declarant id first, then the person columns.
QSqlRecord registroSalvo()
{
    QSqlRecord r;
    // The field takes its type from the value, so IdMunicipio becomes an integer field and the
    // others text.
    auto campo = [&r](const char* nome, const QVariant& v) {
        QSqlField f(QString::fromLatin1(nome), v.metaType());
        f.setValue(v);
        r.append(f);
    };
    campo("MineradorCPF_CNPJ", kPessoa);
    campo("Nome", kNomeNovo);
    campo("Endereco", kEnderecoNovo);
    campo("Bairro", QStringLiteral("Centro"));
    // Differs from the municipality 1 that the fixture gives the person's rows, which lets
    // propagacao() see that columns other than the address text were copied too.
    campo("IdMunicipio", 3633);
    // The contact columns are present but hold no text. With the five above they bring the record
    // to 18 fields, so a search by any of these names finds a field.
    for (const char* c :
         {"CEP", "CaixaPostal", "HomePage", "Email", "TelefoneFixo1", "TelefoneFixo2", "TelefoneFixo3",
          "TelefoneCelular1", "TelefoneCelular2", "TelefoneCelular3", "TelefoneFax1", "TelefoneFax2", "TelefoneFax3"})
        campo(c, QString());
    return r;
}

} // namespace

// Qt Test runs the private slots in declaration order and calls a test once for each row of its
// _data slot. init() and cleanup() surround each of those calls, so a row that renames people,
// adds a trigger or drops a table does not affect the next one.
class TstPessoa : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pesquisa_data();
    void pesquisa();
    void propagacao_data();
    void propagacao();
    void propagacaoRecusadaNaoEscreveNada();
    void propagacaoSemPesquisa();
    void pesquisaComErroNaoMostraNada();
    void atualizaNome_data();
    void atualizaNome();
    void atualizaNomeRecusado();
    void buscaNome_data();
    void buscaNome();

private:
    // Owns the environment the tests run in, including the log of messages shown, which the tests
    // count. It exists from init() to cleanup().
    std::unique_ptr<teste::ProgramaTeste> m_programa;
};

// The environment is created first because the fixture statements run inside it. They are decoded
// as UTF-8 since names such as 'Outra Mineração' are stored in plain char literals.
void TstPessoa::init()
{
    m_programa = std::make_unique<teste::ProgramaTeste>();
    for (const char* sql : kFixture)
        teste::ProgramaTeste::executa(QString::fromUtf8(sql));
}

// Qt Test calls this after a failed test as well, so the environment is destroyed before the next
// init() builds another.
void TstPessoa::cleanup()
{
    m_programa.reset();
}

// clang-format off
void TstPessoa::pesquisa_data()
{
    // Each row must stream its values in the order of these columns. Qt Test turns a streamed char
    // literal into a QString, which is why plain literals fit these column types.
    QTest::addColumn<QString>("ano");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("tela");
    QTest::addColumn<QString>("achado"); // the table whose row is the person, empty: none

    // Ana is stored both as declarant of 2008 and as report technician; with no screen excluded,
    // the declarant table wins.
    QTest::newRow("declarant and report technician") << "2008"
                                                     << "111.111.111-11"
                                                     << ""
                                                     << "Minerador";
    // Her declarant row belongs to 2008, so asking for 2007 misses it, and the technician table,
    // whose rows carry no year, answers instead.
    QTest::newRow("declarant only in its base year") << "2007"
                                                     << "111.111.111-11"
                                                     << ""
                                                     << "ResponsavelRelatorio";
    QTest::newRow("the declarant screen skips its own table") << "2008"
                                                              << "111.111.111-11"
                                                              << "frmInfCadCadPessFis"
                                                              << "ResponsavelRelatorio";
    QTest::newRow("the technician screen skips its own table") << "2008"
                                                               << "111.111.111-11"
                                                               << "frmInfCadRespTecZEV"
                                                               << "Minerador";
    // Start of three rows on one rule: away from the representative screen a single row is enough,
    // while on that screen a person counts as found from the second row on. Bruno's one row is
    // found here and not in the next case; Carla's two rows are found in the one after.
    QTest::newRow("representative, one row, any screen") << "2008"
                                                         << "222.222.222-22"
                                                         << ""
                                                         << "Representante";
    QTest::newRow("representative, one row, own screen") << "2008"
                                                         << "222.222.222-22"
                                                         << "frmInfCadReprVELM"
                                                         << "";
    QTest::newRow("representative, two rows, own screen") << "2008"
                                                          << "333.333.333-33"
                                                          << "frmInfCadReprVELM"
                                                          << "Representante";
    // Screen names are compared with case. This spelling is not taken for the representative
    // screen, so Bruno's single row is enough, as it is with no screen at all.
    QTest::newRow("another letter case is another screen") << "2008"
                                                           << "222.222.222-22"
                                                           << "FRMINFCADREPRVELM"
                                                           << "Representante";
    QTest::newRow("mining technician") << "2008"
                                       << "444.444.444-44"
                                       << ""
                                       << "ResponsavelTecnico";
    QTest::newRow("mining technician, own screen") << "2008"
                                                   << "444.444.444-44"
                                                   << "frmMinRTExecLavra"
                                                   << "";
    // The water screen shares the technician table with the mining screen, so both leave it out,
    // and Davi is stored nowhere else.
    QTest::newRow("mining technician, water screen") << "2008"
                                                     << "444.444.444-44"
                                                     << "frmAguaMineralRespLavra"
                                                     << "";
    QTest::newRow("operator") << "2008"
                              << "55.555.555/0001-55"
                              << ""
                              << "OperadorMina";
    QTest::newRow("operator, own dialog") << "2008"
                                          << "55.555.555/0001-55"
                                          << "frmCadastroOperadorMina"
                                          << "";
    // The owner's row belongs to declarant 22.222.222/0001-22. The lookup takes a year, an id and
    // a screen but no declarant, so rows of other reports can be found.
    QTest::newRow("plant owner of another report") << "2008"
                                                   << "66.666.666/0001-66"
                                                   << ""
                                                   << "ProprietarioUsina";
    // Follows the same rule as the representatives: on the owner's own screen one row is not
    // enough.
    QTest::newRow("plant owner, one row, own screen") << "2008"
                                                      << "66.666.666/0001-66"
                                                      << "frmUsinaDadosBasicos"
                                                      << "";
    // The technician's row exists, but its municipality 999999 has no match in the catalogue, and
    // that alone keeps the person from being found.
    QTest::newRow("municipality missing from the catalogue") << "2008"
                                                             << "777.777.777-77"
                                                             << ""
                                                             << "";
    // The lookup compares the id as given. AtualizaNomePessoa() differs: it formats bare digits
    // before searching.
    QTest::newRow("bare digits") << "2008"
                                 << "11111111111"
                                 << ""
                                 << "";
}
// clang-format on

void TstPessoa::pesquisa()
{
    QFETCH(QString, ano);
    QFETCH(QString, id);
    QFETCH(QString, tela);
    QFETCH(QString, achado);
    // The data rows hold table names as text, so the enumerator found is turned back into its
    // name, and a failure then prints the two names.
    const std::pair<const char*, TabelaPessoa> tabelas[] = {
        {"Minerador", TabelaPessoa::Minerador},         {"ResponsavelRelatorio", TabelaPessoa::ResponsavelRelatorio},
        {"Representante", TabelaPessoa::Representante}, {"ResponsavelTecnico", TabelaPessoa::ResponsavelTecnico},
        {"OperadorMina", TabelaPessoa::OperadorMina},   {"ProprietarioUsina", TabelaPessoa::ProprietarioUsina},
    };

    const PessoaPesquisada pesquisa = PesquisaPessoa(ano, id, tela);
    QVERIFY2(pesquisa.ok(), qPrintable(pesquisa.erro.text()));

    QCOMPARE(m_programa->mensagens().quantidade(), 0);
    // Stays a null string when no table matches, and a null QString compares equal to the empty
    // one expected by the "none" rows.
    QString publicado;
    for (const auto& [nome, tabela] : tabelas)
        if (pesquisa.achada == tabela)
            publicado = QString::fromLatin1(nome);
    QCOMPARE(publicado, achado);
    QCOMPARE(pesquisa.cadastrada(), !achado.isEmpty());
    // Asking a record for a column it lacks also gives a null value, so this checks that the
    // column exists as well as that it is filled.
    if (!achado.isEmpty())
        QCOMPARE(pesquisa.pessoa().value(QStringLiteral("Nome")).isNull(), false);
    if (achado == QLatin1String("Minerador")) {
        const QSqlRecord r = pesquisa.pessoa();
        // Pins the shape of the declarant record: 20 columns with Nome third, counting from zero.
        // The fixture stores only municipality 1 for Ana, so the state "AC" has to come from the
        // catalogue.
        QCOMPARE(r.count(), 20);
        QCOMPARE(r.fieldName(2), QStringLiteral("Nome"));
        QCOMPARE(r.value(QStringLiteral("IdUF")).toString(), QStringLiteral("AC"));
    }
    // The screen's own lookups are not opened at all.
    int fechados = tela == QLatin1String("frmInfCadCadPessFis") ? 2 : 0;
    // These screens each leave out one lookup, while the declarant screen leaves out two. The
    // representative and plant owner screens are absent on purpose of the count: their tables are
    // still opened, since the number of rows decides the result.
    for (const char* propria :
         {"frmInfCadRespTecZEV", "frmMinRTExecLavra", "frmAguaMineralRespLavra", "frmCadastroOperadorMina"})
        if (tela == QLatin1String(propria))
            fechados = 1;
    const auto abertos = std::count_if(pesquisa.linhas.cbegin(), pesquisa.linhas.cend(),
                                       [](const auto& linhas) { return linhas.has_value(); });
    // Of seven lookups, all are open with no screen, 6 for the technician screen and 5 for the
    // declarant screen.
    QCOMPARE(abertos, 7 - fechados);
}

// clang-format off
void TstPessoa::propagacao_data()
{
    // The screen given to the lookup and the one given to the propagation are separate columns
    // because they can differ: an operator is looked up from its own dialog while the mine screen
    // is the active one.
    QTest::addColumn<QString>("telaAtiva");
    QTest::addColumn<QString>("telaPesquisa");
    QTest::addColumn<QStringList>("escritas");

    // Same order as kLinhas, because the lists are compared element by element.
    const QStringList todas = {QStringLiteral("declarant"),         QStringLiteral("address 1"),
                               QStringLiteral("report technician"), QStringLiteral("representative here"),
                               QStringLiteral("mining technician"), QStringLiteral("operator"),
                               QStringLiteral("plant owner here")};
    // Works on a copy, so todas stays whole for the next row. A misspelt label removes nothing,
    // and the row then fails because it expects one write too many.
    auto sem = [&todas](std::initializer_list<const char*> fora) {
        QStringList l = todas;
        for (const char* f : fora)
            l.removeAll(QString::fromLatin1(f));
        return l;
    };
    QTest::newRow("no person screen") << ""
                                      << "" << todas;
    QTest::newRow("report technician") << "frmInfCadRespTecZEV"
                                       << "frmInfCadRespTecZEV" << sem({"report technician"});
    // This screen accounts for two rows, the declarant's name and the headquarters address, so
    // both are left out.
    QTest::newRow("declarant") << "frmInfCadCadPessFis"
                               << "frmInfCadCadPessFis" << sem({"declarant", "address 1"});
    QTest::newRow("representative: the saved row itself is left")
        << "frmInfCadReprVELM"
        << "frmInfCadReprVELM" << sem({"representative here"});
    QTest::newRow("mining technician") << "frmMinRTExecLavra"
                                       << "frmMinRTExecLavra" << sem({"mining technician"});
    QTest::newRow("water technician") << "frmAguaMineralRespLavra"
                                      << "frmAguaMineralRespLavra" << sem({"mining technician"});
    // The active screen is frmMinDadBas, not the operator dialog, and the operator row is still
    // left alone.
    QTest::newRow("operator from the mine screen") << "frmMinDadBas"
                                                   << "frmCadastroOperadorMina" << sem({"operator"});
    QTest::newRow("plant owner: the saved row itself is left") << "frmUsinaDadosBasicos"
                                                               << "frmUsinaDadosBasicos" << sem({"plant owner here"});
}
// clang-format on

void TstPessoa::propagacao()
{
    QFETCH(QString, telaAtiva);
    QFETCH(QString, telaPesquisa);
    QFETCH(QStringList, escritas);
    // The lookup has to come first, since the propagation takes its result as input;
    // propagacaoSemPesquisa() shows what happens without one.
    const PessoaPesquisada pesquisa = PesquisaPessoa(kAno, kPessoa, telaPesquisa);
    QVERIFY(pesquisa.ok());

    const ResultadoPropagacao propagacao = PreencheDadosPessoa(kAberto, telaAtiva, registroSalvo(), pesquisa);
    QVERIFY2(propagacao.ok(), qPrintable(propagacao.erro.text()));

    QCOMPARE(m_programa->mensagens().quantidade(), 0);
    // The fetched list hides the function of the same name, so the call needs the leading colons.
    QCOMPARE(::escritas(), escritas);
    // The declarant's new name is given back for the status bar's panel 3.
    if (escritas.contains(QLatin1String("declarant"))) {
        QCOMPARE(propagacao.nomeDeclarante, std::optional<QString>(kNomeNovo));
        // The address row must have moved from municipality 1 to 3633. The number is compared as
        // text because valor() returns text.
        QCOMPARE(valor("SELECT IdMunicipio FROM tb_Endereco_Complementar WHERE MineradorCPF_CNPJ = '123.456.789-09' "
                       "AND IdEnderecoComplementar = 1"),
                 QStringLiteral("3633"));
    } else {
        QCOMPARE(propagacao.nomeDeclarante, std::nullopt);
    }
}

void TstPessoa::propagacaoRecusadaNaoEscreveNada()
{
    // RAISE(ABORT) undoes the statement that fired the trigger but keeps earlier ones of the same
    // transaction. Rows already updated go back only if the propagation rolls back, which is what
    // the empty list below checks. The trigger fires per row, and the person has rows in this
    // table.
    teste::ProgramaTeste::executa(QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE UPDATE ON tb_Proprietario_Usina "
                                                 "BEGIN SELECT RAISE(ABORT, 'escrita recusada'); END"));
    const PessoaPesquisada pesquisa = PesquisaPessoa(kAno, kPessoa, QString());
    QVERIFY(pesquisa.ok());

    const ResultadoPropagacao propagacao = PreencheDadosPessoa(kAberto, QString(), registroSalvo(), pesquisa);
    QVERIFY(!propagacao.ok());

    QCOMPARE(escritas(), QStringList());
    QCOMPARE(propagacao.nomeDeclarante, std::nullopt);
    // Nothing is shown by the propagation: the screen shows the error once its transaction is closed.
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
    MostraErroPessoa(propagacao.erro);
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    QCOMPARE(m_programa->mensagens().ultima().title, QStringLiteral("ZEV - Quelvarin"));
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(platform::vbCritical));
    // Checks the separator and the database's text, and leaves the error number before them open.
    QVERIFY(m_programa->mensagens().ultima().text.contains(QLatin1String(" - escrita recusada")));
}

void TstPessoa::propagacaoSemPesquisa()
{
    // A default-constructed result holds no opened lookup. Passing it is an error, not a
    // propagation with nothing to do, and nothing is written.
    const ResultadoPropagacao propagacao = PreencheDadosPessoa(kAberto, QString(), registroSalvo(), PessoaPesquisada());
    QVERIFY(!propagacao.ok());

    QCOMPARE(escritas(), QStringList());
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
    MostraErroPessoa(propagacao.erro);
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    QCOMPARE(m_programa->mensagens().ultima().text,
             QStringLiteral("3704 - A operação não é permitida quando o objeto está fechado."));
}

// A lookup the database refuses leaves no person found and gives the error back, showing nothing.
void TstPessoa::pesquisaComErroNaoMostraNada()
{
    // Proves that the person is found while the schema is whole, so the failure further down can
    // only come from the dropped table.
    QVERIFY(PesquisaPessoa(kAno, kPessoa, QString()).cadastrada());
    teste::ProgramaTeste::executa(QStringLiteral("DROP TABLE tb_Operador_Mina"));

    const PessoaPesquisada pesquisa = PesquisaPessoa(kAno, kPessoa, QString());
    QVERIFY(!pesquisa.ok());

    QVERIFY2(pesquisa.erro.text().contains(QLatin1String("tb_Operador_Mina")), qPrintable(pesquisa.erro.text()));
    // The person is still stored as declarant, yet one refused lookup is enough to report nobody:
    // a partial result is not handed out.
    QVERIFY(!pesquisa.cadastrada());
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

// clang-format off
void TstPessoa::atualizaNome_data()
{
    // idDepois is the id after the call: AtualizaNomePessoa() takes it by reference and writes the
    // formatted form back into the caller's variable.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("idDepois");
    QTest::addColumn<int>("linhas"); // rows holding the new name afterwards

    // The person is in all eleven tables: 15 rows, among them three buyer rows of mines (one in another report).
    QTest::newRow("bare CPF digits") << "12345678909" << kNomeNovo << "123.456.789-09" << 15;
    // The 15 rows are two representatives, two plant owners, three mine buyers and one in each of
    // the other eight tables: 2 + 2 + 3 + 8.
    QTest::newRow("formatted CPF") << "123.456.789-09" << kNomeNovo << "123.456.789-09" << 15;
    // Fourteen digits are formatted as a CNPJ, and this one is stored only as a supplier, hence
    // one row.
    QTest::newRow("bare CNPJ digits") << "99999999000199" << kNomeNovo << "99.999.999/0001-99" << 1;
    // Twelve characters are neither the 11 of a CPF nor the 14 of a CNPJ, so the id stays as it is
    // and matches no row.
    QTest::newRow("twelve characters are searched as they are") << "123456789012" << kNomeNovo << "123456789012" << 0;
    QTest::newRow("blank name") << "123.456.789-09"
                                << "   "
                                << "123.456.789-09" << 0;
    QTest::newRow("blank id") << "  " << kNomeNovo << "  " << 0;
}
// clang-format on

void TstPessoa::atualizaNome()
{
    QFETCH(QString, id);
    QFETCH(QString, nome);
    QFETCH(QString, idDepois);
    QFETCH(int, linhas);

    QSqlError erro;
    // Success means that no statement failed, not that a row changed: the rows expecting 0 must
    // return true as well.
    QVERIFY(AtualizaNomePessoa(id, nome, &erro));

    QCOMPARE(id, idDepois);
    QSqlQuery q(Conexao());
    // Adds up one count per table, without filtering by id or report, so a name written to a
    // stranger's row would raise the total. Two tables keep the name in another column,
    // NomeTitular and NomeFornecedor.
    q.prepare(QStringLiteral("SELECT (SELECT count(*) FROM tb_Minerador WHERE Nome = :n) + (SELECT count(*) FROM "
                             "tb_Representante_VELM WHERE Nome = :n)"
                             " + (SELECT count(*) FROM tb_Responsavel_ZEV WHERE Nome = :n) + (SELECT count(*) FROM "
                             "tb_Responsavel_Tecnico_Lavra WHERE Nome = :n)"
                             " + (SELECT count(*) FROM tb_VELM_Minerador_Cessao_Arrendamento WHERE NomeTitular = :n)"
                             " + (SELECT count(*) FROM tb_Operador_Mina WHERE Nome = :n) + (SELECT count(*) FROM "
                             "tb_Fornecedor_Minerio WHERE NomeFornecedor = :n)"
                             " + (SELECT count(*) FROM tb_Mina_Mercado_Consumidor WHERE Nome = :n) + (SELECT count(*) "
                             "FROM tb_Usina_Mercado_Consumidor WHERE Nome = :n)"
                             " + (SELECT count(*) FROM tb_Agua_Mineral_Mercado_Consumidor WHERE Nome = :n) + (SELECT "
                             "count(*) FROM tb_Proprietario_Usina WHERE Nome = :n)"));
    q.bindValue(QStringLiteral(":n"), nome);
    QVERIFY(q.exec() && q.next());
    QCOMPARE(q.value(0).toInt(), linhas);
    // Nobody else is renamed.
    QCOMPARE(valor("SELECT NomeFornecedor FROM tb_Fornecedor_Minerio WHERE FornecedorCPF_CNPJ = '99.999.999/0001-99'"),
             linhas == 1 ? kNomeNovo : QStringLiteral("Fornecedor Nove"));
    // Carla is also a representative in the person's own report, so an update that matched the
    // declarant's id instead of the representative's would reach her.
    QCOMPARE(valor("SELECT Nome FROM tb_Representante_VELM WHERE RepresentanteVELMCPF = '333.333.333-33'"),
             QStringLiteral("Carla"));
}

void TstPessoa::atualizaNomeRecusado()
{
    teste::ProgramaTeste::executa(QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE UPDATE ON tb_Proprietario_Usina "
                                                 "BEGIN SELECT RAISE(ABORT, 'escrita recusada'); END"));
    // A copy is needed because the function may rewrite the id it is given, and kPessoa is const.
    QString id = kPessoa;
    QSqlError erro;

    QVERIFY(!AtualizaNomePessoa(id, kNomeNovo, &erro));

    QVERIFY(erro.databaseText().contains(QLatin1String("escrita recusada")));
    // Together with the next check this shows that the refusal undoes the other tables too. The
    // buyer count is 2 because the person's third buyer row is stored as 'Outro Nome'.
    QCOMPARE(valor("SELECT Nome FROM tb_Minerador WHERE MineradorCPF_CNPJ = '123.456.789-09'"),
             QStringLiteral("Nome Antigo"));
    QCOMPARE(valor("SELECT count(*) FROM tb_Mina_Mercado_Consumidor WHERE Nome = 'Comprador Antigo'"),
             QStringLiteral("2"));
}

// clang-format off
void TstPessoa::buscaNome_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("nome");
    // The person's buyer rows for mines hold 'Comprador Antigo' and 'Outro Nome', so this result
    // shows that they do not come before the tables holding 'Nome Antigo'.
    QTest::newRow("declarant before buyer") << "123.456.789-09"
                                            << "Nome Antigo";
    QTest::newRow("supplier only") << "99.999.999/0001-99"
                                   << "Fornecedor Nove";
    QTest::newRow("title holder only") << "88.888.888/0001-88"
                                       << "Titular Oito";
    QTest::newRow("representative only") << "222.222.222-22"
                                         << "Bruno";
    QTest::newRow("nowhere") << "000.000.000-00"
                             << "";
    // As in PesquisaPessoa(), the id is not formatted first, so the digits of a stored person give
    // an empty name.
    QTest::newRow("bare digits") << "12345678909"
                                 << "";
    QTest::newRow("blank") << "   "
                           << "";
}
// clang-format on

void TstPessoa::buscaNome()
{
    QFETCH(QString, id);
    QFETCH(QString, nome);
    // A null and an empty QString compare equal, so the "nowhere" rows accept either one.
    QCOMPARE(BuscaNomePessoa(id), nome);
}

// Supplies main() with the application object. The .moc include after it is needed because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstPessoa)
#include "tst_pessoa.moc"
