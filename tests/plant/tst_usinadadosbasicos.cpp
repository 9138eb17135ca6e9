// What the plant basic-data screen stores and reads, without the screen: plant ids drawn over every report
// (64-bit), a plant saved again with fewer methods and points, the declarant as owner of its own plants (and taken
// back while no plant uses it), the name already taken, the refusal that ore transfers cause, the dependants that
// make a delete go through the deletion dialog (groupings included), the deletes, and the save check's refusals.
#include "BaseUsinas.h"
#include "ProgramaTeste.h"
#include "plant/cadastro/CriticaUsina.h"
#include "plant/cadastro/UsinaDadosBasicos.h"

#include <QTest>

using namespace zev;
using namespace zev::usina;
using namespace zev::teste;

// Seeds a new test program with one owner for each test and data row, calls the plant storage
// functions on it, then reads the tables back with plain SQL, so a check doesn't rest on the
// functions under test alone. The storage calls return whether they succeeded; what they found or
// changed comes back through reference arguments, which the tests check separately. The save check
// takes a struct already filled in and gives back an optional refusal, empty when the input is
// accepted. That struct and the optional refusal are registered as metatypes here because QTest
// carries the columns of a data table in QVariant.
Q_DECLARE_METATYPE(std::optional<zev::Falha>)
Q_DECLARE_METATYPE(zev::usina::EntradaCriticaUsina)

namespace {

// Owner that init stores for R1. Tests that put plants of this owner in R2 or R3 have to store it
// there themselves first.
const QString kDono = QStringLiteral("44.444.444/0001-44");

// Table and condition are joined into the text, since SQL can't bind a table name; only the values
// go to the placeholders. Without a condition the rows of every report are counted, which is what
// the tests on a whole table want.
int Conta(const QString& tabela, const QString& condicao = QString(), const QVariantList& valores = {})
{
    return Linhas(QStringLiteral("SELECT count(*) FROM ") + tabela +
                      (condicao.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicao),
                  valores)
        .value(0)
        .toInt();
}

// The plant's name and its methods.
QStringList Plantas(qint64 id)
{
    // Gives one text per plant, the columns parted by a bar: "USINA UM|1" is a plant with method 1
    // alone. The methods are matched by the plant id only. SQLite promises no order for
    // group_concat here, so a test with several methods can't count on their sequence.
    return Linhas(QStringLiteral("SELECT DescUsina, (SELECT group_concat(IdMetodoBeneficiamento) FROM "
                                 "tb_Usina_Metodo_Beneficiamento m WHERE m.IdUsina = u.IdUsina) FROM tb_Usina u WHERE "
                                 "IdUsina = ?"),
                  {id});
}

} // namespace

class TstUsinaDadosBasicos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void proximoId_data();
    void proximoId();
    void usinaGravadaDeNovo();
    void naoCadastradosRecusados();
    void gravacaoQueFalhaNaoDeixaNada();
    void renomeadaNosAgrupamentos();
    void declaranteProprietario();
    void nomeRepetido();
    void transferencias();
    void dependentes_data();
    void dependentes();
    void exclusoes();
    void critica_data();
    void critica();

private:
    // Held by pointer so that init and cleanup can build and drop it around each test.
    std::unique_ptr<ProgramaTeste> m_programa;
};

// QTest calls this before each test function and again before each of its data rows. The counts
// over whole tables further down depend on starting without plants from an earlier row.
void TstUsinaDadosBasicos::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseUsinas();
    Proprietario(R1, kDono, QStringLiteral("BENEFICIADORA BETA"));
}

// Runs after a failed test too. Dropping the program here matters because assigning a new one in
// init would build it before destroying the old one, and two would exist at once.
void TstUsinaDadosBasicos::cleanup()
{
    m_programa.reset();
}

void TstUsinaDadosBasicos::proximoId_data()
{
    QTest::addColumn<QList<qint64>>("guardados");
    QTest::addColumn<qint64>("proximo");
    // The first id drawn is 2, not 1, so the empty table is a case of its own and not "greatest +
    // 1" counted from zero.
    QTest::newRow("no plant at all: 2") << QList<qint64>{} << qint64(2);
    QTest::newRow("greatest of every report + 1") << QList<qint64>{1, 5, 9} << qint64(10);
    // 32767 is the greatest signed 16-bit number; 40000 lies past it, so the next id, 40001, comes
    // out right only if neither the reading nor the sum is cut to 16 bits.
    QTest::newRow("beyond 16 bits") << QList<qint64>{32767, 40000} << qint64(40001);
}

void TstUsinaDadosBasicos::proximoId()
{
    QFETCH(QList<qint64>, guardados);
    QFETCH(qint64, proximo);
    // The ids stand in other reports: the whole table counts.
    Proprietario(R3, kDono, QStringLiteral("BENEFICIADORA BETA"));
    // These rows go straight into the table with ids chosen by the test, past the drawing of ids,
    // which is left to the one plant stored in R1 below.
    for (const qint64 id : guardados)
        RelatorioTeste(R3).linha(QStringLiteral("tb_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono},
                                                              {QStringLiteral("IdUsina"), id},
                                                              {QStringLiteral("DescUsina"), QString::number(id)}});
    // R1 holds no plant yet, so with 1, 5 and 9 stored in R3 a search limited to R1 would not give
    // 10.
    const qint64 id = Usina(R1, kDono, QStringLiteral("USINA UM"), QStringLiteral("T"));
    QCOMPARE(id, proximo);
    // The id handed back must also be the one written: it is read again from R1's only plant.
    QCOMPARE(Linhas(QStringLiteral("SELECT IdUsina FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                    {R1.declarante, R1.anoBase}),
             QStringList{QString::number(proximo)});
}

void TstUsinaDadosBasicos::usinaGravadaDeNovo()
{
    // Starts with three methods so that the later save with {4} alone shows that 1 and 40 are
    // removed, not just that 4 is kept.
    const qint64 id = Usina(R1, kDono, QStringLiteral("USINA UM"), QStringLiteral("R"), {1, 4, 40});
    RegistroUsina u;
    // The blanks around the name are deliberate: the stored name is expected without them.
    u.descUsina = QStringLiteral("  USINA UM NOVA ");
    u.propriedade = QStringLiteral("R");
    u.idMunicipio = kItabira;
    u.idSubstancia = kFerro;
    u.recuperacaoMedia = 85.5;
    u.sistemaAmostragem = QStringLiteral("AS");
    u.metodos = {4};
    // The second and third points are equal, and the save has to accept that. The texts are read
    // as UTF-8 because the degree sign takes two bytes there, which Latin-1 would turn into two
    // characters.
    for (const char* lat : {"19°00'00''0", "19°10'00''0", "19°10'00''0"})
        u.pontos << PontoUsina{QStringLiteral("S"), QString::fromUtf8(lat), QStringLiteral("43°00'00''0")};
    // The last argument is the name the plant had before this save, not the new one; the next call
    // therefore passes the trimmed name this one stored.
    QVERIFY(AlteraUsina(R1, kDono, id, u, QStringLiteral("USINA UM")));
    // Three points go down to two, so the second save has to remove a stored point as well as
    // write the others.
    u.pontos.removeLast();
    QVERIFY(AlteraUsina(R1, kDono, id, u, QStringLiteral("USINA UM NOVA")));
    // Endereco and NivelOciosidade were not set in the record and must be stored as NULL;
    // LinhasComNulo shows a NULL as such, so it can't be mistaken for an empty text.
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT DescUsina, RecuperacaoMediaUsina, SistemaAmostragem, Endereco, "
                                          "NivelOciosidade FROM tb_Usina WHERE IdUsina = ?"),
                           {id}),
             QStringList{QStringLiteral("USINA UM NOVA|85.5|AS|<null>|<null>")});
    QCOMPARE(
        Linhas(QStringLiteral("SELECT IdMetodoBeneficiamento FROM tb_Usina_Metodo_Beneficiamento WHERE IdUsina = ?"),
               {id}),
        QStringList{QStringLiteral("4")});
    // The points are numbered from 1 in the order of the list, and after the shorter save no third
    // row is left.
    QCOMPARE(Linhas(QStringLiteral("SELECT IdCoordenadaGeografica, Ponto, Latitude FROM tb_Coordenada_Geografica_Usina "
                                   "WHERE IdUsina = ? ORDER BY 1"),
                    {id}),
             (QStringList{QStringLiteral("1|1|19°00'00''0"), QStringLiteral("2|2|19°10'00''0")}));
}

void TstUsinaDadosBasicos::naoCadastradosRecusados()
{
    // Nothing is reported as saved that was not.
    QSqlError erro;
    // No plant 77 was stored. In SQL an UPDATE that matches no row is no error, so the refusal and
    // its text have to come from the function itself.
    QVERIFY(!AlteraUsina(R1, kDono, 77, RegistroUsina{QStringLiteral("X")}, QString(), &erro));
    QCOMPARE(erro.text(), QStringLiteral("Usina não cadastrada."));
    // The same rule for an owner: only kDono was stored by init, and this is another id.
    QVERIFY(!AlteraProprietario(R1, kCnpjTerceiro, {{QStringLiteral("Nome"), QStringLiteral("X")}}, &erro));
    QCOMPARE(erro.text(), QStringLiteral("Proprietário de Usina não cadastrado."));
}

void TstUsinaDadosBasicos::gravacaoQueFalhaNaoDeixaNada()
{
    // A method listed twice fails the insert of the methods: the plant row keeps what it had, methods included.
    const qint64 id = Usina(R1, kDono, QStringLiteral("USINA UM"), QStringLiteral("R"), {1});
    RegistroUsina u;
    u.descUsina = QStringLiteral("OUTRO NOME");
    u.propriedade = QStringLiteral("R");
    u.metodos = {4, 4};
    QSqlError erro;
    // Both the new name and the change from method 1 to 4 must be undone together; "USINA UM|1"
    // below shows neither half was kept.
    QVERIFY(!AlteraUsina(R1, kDono, id, u, QStringLiteral("USINA UM"), &erro));
    QVERIFY(erro.isValid());
    QCOMPARE(Plantas(id), QStringList{QStringLiteral("USINA UM|1")});
    // A new plant that fails leaves no row either.
    qint64 nova = 0;
    // The record still lists method 4 twice, so this insert fails at the same point. The one plant
    // counted afterwards is USINA UM, stored at the start.
    QVERIFY(!IncluiUsina(R1, kDono, u, nova, &erro));
    QCOMPARE(Conta(QStringLiteral("tb_Usina")), 1);
}

void TstUsinaDadosBasicos::renomeadaNosAgrupamentos()
{
    const qint64 id = Usina(R1, kDono, QStringLiteral("USINA UM"), QStringLiteral("R"));
    // The description holds a mine's name before the plant's. Only the plant gets a membership row
    // below, so the "MINA 1/" in the expected text can't be rebuilt from the members and has to
    // survive the rename.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Agrupamento"),
                             {{QStringLiteral("TipoAgrupamento"), QStringLiteral("I")},
                              {QStringLiteral("IdAgrupamento"), 1},
                              {QStringLiteral("DescAgrupamento"), QStringLiteral("MINA 1/USINA UM")}});
    // The membership is what ties the plant to the grouping: its id, its owner and the mark Usina
    // = 1, which says that the number is a plant's.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Agrupamento_Detalhe"),
                             {{QStringLiteral("TipoAgrupamento"), QStringLiteral("I")},
                              {QStringLiteral("IdAgrupamento"), 1},
                              {QStringLiteral("IdMina_Usina"), id},
                              {QStringLiteral("Usina"), 1},
                              {QStringLiteral("ProprietarioCPF_CNPJ"), kDono}});
    RegistroUsina u;
    u.descUsina = QStringLiteral("USINA NOVA");
    u.propriedade = QStringLiteral("R");
    u.metodos = {1};
    QVERIFY(AlteraUsina(R1, kDono, id, u, QStringLiteral("USINA UM")));
    u.descUsina = QStringLiteral("USINA FINAL");
    // A second rename starts from the description the first one wrote: "MINA 1/USINA UM" becomes
    // "MINA 1/USINA NOVA" and then "MINA 1/USINA FINAL". The old name passed has to follow each
    // step.
    QVERIFY(AlteraUsina(R1, kDono, id, u, QStringLiteral("USINA NOVA")));
    QCOMPARE(Linhas(QStringLiteral("SELECT DescAgrupamento FROM tb_Agrupamento")),
             QStringList{QStringLiteral("MINA 1/USINA FINAL")});
}

void TstUsinaDadosBasicos::declaranteProprietario()
{
    bool incluido = false;
    QVERIFY(IncluiMineradorProprietario(R1, incluido));
    QVERIFY(incluido);
    // The second call succeeds and adds nothing: the return value tells whether the call worked,
    // the flag whether a row was inserted.
    QVERIFY(IncluiMineradorProprietario(R1, incluido));
    QVERIFY(!incluido);
    // The owner row is filled with the declarant's name and the address of its head office, not
    // left with the id alone.
    QCOMPARE(Linhas(QStringLiteral("SELECT Nome, Endereco, IdMunicipio, CEP FROM tb_Proprietario_Usina WHERE "
                                   "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND ProprietarioCPF_CNPJ = ?"),
                    {R1.declarante, R1.anoBase, R1.declarante}),
             QStringList{QStringLiteral("MINERADORA ALFA|RUA DA SEDE, 10|1706|35900-000")});
    // Without a head office the declarant gets no owner row.
    QVERIFY(IncluiMineradorProprietario(R3, incluido));
    QVERIFY(!incluido);

    // Another condition chosen takes the row back while no plant uses it.
    bool removido = false;
    Usina(R1, R1.declarante, QStringLiteral("PROPRIA"), QStringLiteral("P"));
    // A plant still using the row is no failure: the call returns true and reports through the
    // flag that nothing was removed.
    QVERIFY(RetiraMineradorProprietario(R1, removido));
    QVERIFY(!removido);
    // The plant is deleted by plain SQL so that the owner row stays behind, unused, for the next
    // call to take back.
    Sql(QStringLiteral("DELETE FROM tb_Usina WHERE ProprietarioCPF_CNPJ = ?"), {R1.declarante});
    QVERIFY(RetiraMineradorProprietario(R1, removido));
    QVERIFY(removido);
    QCOMPARE(
        Conta(QStringLiteral("tb_Proprietario_Usina"), QStringLiteral("ProprietarioCPF_CNPJ = ?"), {R1.declarante}), 0);
}

void TstUsinaDadosBasicos::nomeRepetido()
{
    const qint64 id = Usina(R1, kDono, QStringLiteral("USINA UM"), QStringLiteral("T"));
    Proprietario(R2, kDono, QStringLiteral("BENEFICIADORA BETA"));
    Usina(R2, kDono, QStringLiteral("USINA DOIS"), QStringLiteral("T"));
    bool existe = false;
    // With no id given, as for a new plant, any plant of the report with that name counts as a
    // duplicate.
    QVERIFY(ExisteUsinaDescricao(R1, QStringLiteral("USINA UM"), std::nullopt, existe));
    QVERIFY(existe);
    // With an id given that plant is left out of the search, so a plant can be saved again under
    // its own name.
    QVERIFY(ExisteUsinaDescricao(R1, QStringLiteral("USINA UM"), id, existe));
    QVERIFY(!existe);
    // Another report's plant is no duplicate; an apostrophe is a character like any other.
    QVERIFY(ExisteUsinaDescricao(R1, QStringLiteral("USINA DOIS"), std::nullopt, existe));
    QVERIFY(!existe);
    QVERIFY(ExisteUsinaDescricao(R1, QStringLiteral("USINA D'OESTE"), std::nullopt, existe));
    QVERIFY(!existe);
}

void TstUsinaDadosBasicos::transferencias()
{
    const qint64 id = Usina(R1, kDono, QStringLiteral("USINA UM"), QStringLiteral("T"));
    const qint64 outra = Usina(R1, kDono, QStringLiteral("USINA DOIS"), QStringLiteral("T"));
    QString recusa;
    // Without a plant id the question covers all plants of the owner. The return value tells only
    // that the query worked; an empty text means nothing stands in the way of the delete.
    QVERIFY(RecusaTransferencias(R1, kDono, std::nullopt, recusa));
    QVERIFY(recusa.isEmpty());
    RelatorioTeste(R1).mina(3, QStringLiteral("MINA TRES"));
    // The mine of the second transfer is not stored: it is listed all the same.
    for (const auto& [mina, usina] : {std::pair{3, id}, std::pair{9, id}})
        RelatorioTeste(R1).linha(QStringLiteral("tb_Minerio_Transferencia_Usina"),
                                 {{QStringLiteral("VELM"), Velm(1)},
                                  {QStringLiteral("AnoVELM"), QStringLiteral("2001")},
                                  {QStringLiteral("IdMina"), mina},
                                  {QStringLiteral("IdMunicipio"), kItabira},
                                  {QStringLiteral("IdMinerio"), 601},
                                  {QStringLiteral("ProprietarioCPF_CNPJ"), kDono},
                                  {QStringLiteral("IdUsina"), usina}});
    QVERIFY(RecusaTransferencias(R1, kDono, outra, recusa));
    QVERIFY(recusa.isEmpty());
    QVERIFY(RecusaTransferencias(R1, kDono, id, recusa));
    // The lines are parted by a carriage return alone. The mine that is not stored keeps its line
    // with an empty name, so an inner join to the mines would lose it; Velm(1) and the year 2001
    // appear as 000.001/2001.
    QCOMPARE(recusa, QStringLiteral("Primeiramente deverá(ão) ser excluída(s) a(s) seguinte(s) movimentação(ões) "
                                    "vinculada(s) a esta usina: \r"
                                    "Mina: MINA TRES, VELM: 000.001/2001, Município: Itabira, Minério: Cassiterita "
                                    "Aluvionar\r"
                                    "Mina: , VELM: 000.001/2001, Município: Itabira, Minério: Cassiterita Aluvionar\r"
                                    "Após este procedimento, a usina poderá ser excluída."));
    QString doDono;
    // Asked for the whole owner, the text is the same as for the one plant, because all the
    // transfers belong to that plant.
    QVERIFY(RecusaTransferencias(R1, kDono, std::nullopt, doDono));
    QCOMPARE(doDono, recusa);
}

void TstUsinaDadosBasicos::dependentes_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<Valores>("valores");
    QTest::addColumn<bool>("tem");
    // A plant as Usina stores it, with nothing added, does not count as having dependants.
    QTest::newRow("none") << QString() << Valores{} << false;
    QTest::newRow("labour") << QStringLiteral("tb_Usina_Mao_Obra") << Valores{{QStringLiteral("IdMaoObra"), 1}} << true;
    QTest::newRow("effluent of its own row")
        << QStringLiteral("tb_Usina") << Valores{{QStringLiteral("EfluentesLiqGerados"), 10}} << true;
    // Matrix members keep the numbers of mines and plants in one column, so the number alone
    // doesn't tell which is meant. This row and the next use the same id and differ only in the
    // mark: Usina = 1 is a dependant, Mina = 1 is not.
    QTest::newRow("matrix member as a plant")
        << QStringLiteral("tb_Matriz_Energetica_Hidrica_Detalhe") << Valores{{QStringLiteral("Usina"), 1}} << true;
    QTest::newRow("matrix member of the same number, not a plant")
        << QStringLiteral("tb_Matriz_Energetica_Hidrica_Detalhe") << Valores{{QStringLiteral("Mina"), 1}} << false;
    QTest::newRow("only a grouping membership")
        << QStringLiteral("tb_Agrupamento_Detalhe") << Valores{{QStringLiteral("Usina"), 1}} << true;
}

// Each row adds one kind of dependant to a new plant, asks whether it is found and then deletes
// the plant. The branches differ because the tables name the plant differently: its own row,
// IdMina_Usina_Agua, IdMina_Usina or IdUsina.
void TstUsinaDadosBasicos::dependentes()
{
    QFETCH(QString, tabela);
    QFETCH(Valores, valores);
    QFETCH(bool, tem);
    const qint64 id = Usina(R1, kDono, QStringLiteral("USINA UM"), QStringLiteral("R"));
    // The whole name is compared, not its beginning: tb_Usina_Mao_Obra begins the same way but
    // belongs to the last branch.
    if (tabela == QLatin1String("tb_Usina")) {
        Sql(QStringLiteral("UPDATE tb_Usina SET EfluentesLiqGerados = 10 WHERE IdUsina = ?"), {id});
    } else if (tabela.startsWith(QLatin1String("tb_Matriz"))) {
        // The matrix is stored before its member, with the same Matriz and IdMatriz that the
        // member carries.
        RelatorioTeste(R1).linha(QStringLiteral("tb_Matriz_Energetica_Hidrica"),
                                 {{QStringLiteral("Matriz"), QStringLiteral("E")}, {QStringLiteral("IdMatriz"), 1}});
        RelatorioTeste(R1).linha(tabela, valores + Valores{{QStringLiteral("Matriz"), QStringLiteral("E")},
                                                           {QStringLiteral("IdMatriz"), 1},
                                                           {QStringLiteral("IdMina_Usina_Agua"), id},
                                                           {QStringLiteral("ProprietarioCPF_CNPJ"), kDono}});
    } else if (tabela == QLatin1String("tb_Agrupamento_Detalhe")) {
        RelatorioTeste(R1).linha(QStringLiteral("tb_Agrupamento"),
                                 {{QStringLiteral("TipoAgrupamento"), QStringLiteral("I")},
                                  {QStringLiteral("IdAgrupamento"), 1},
                                  {QStringLiteral("DescAgrupamento"), QStringLiteral("USINA UM")}});
        RelatorioTeste(R1).linha(tabela, valores + Valores{{QStringLiteral("TipoAgrupamento"), QStringLiteral("I")},
                                                           {QStringLiteral("IdAgrupamento"), 1},
                                                           {QStringLiteral("IdMina_Usina"), id},
                                                           {QStringLiteral("ProprietarioCPF_CNPJ"), kDono}});
    } else if (!tabela.isEmpty()) {
        RelatorioTeste(R1).linha(tabela, valores + Valores{{QStringLiteral("ProprietarioCPF_CNPJ"), kDono},
                                                           {QStringLiteral("IdUsina"), id}});
    }
    // Starts as the opposite of the expected answer, so a call that leaves the flag untouched
    // fails the comparison.
    bool achou = !tem;
    QVERIFY(TemDependentesUsina(R1, kDono, id, achou));
    QCOMPARE(achou, tem);

    // The delete takes the plant with all it holds, the grouping membership and its description included.
    QVERIFY(ExcluiUsina(R1, kDono, id));
    // The plant was the only one, so the counts take the whole tables and must come down to zero
    // for every row of the data, whichever dependant it added.
    QCOMPARE(Conta(QStringLiteral("tb_Usina")), 0);
    QCOMPARE(Conta(QStringLiteral("tb_Usina_Metodo_Beneficiamento")), 0);
    QCOMPARE(Conta(QStringLiteral("tb_Agrupamento_Detalhe")), 0);
    QCOMPARE(Conta(QStringLiteral("tb_Usina_Mao_Obra")), 0);
}

void TstUsinaDadosBasicos::exclusoes()
{
    Usina(R1, kDono, QStringLiteral("USINA UM"), QStringLiteral("T"));
    Usina(R1, kDono, QStringLiteral("USINA DOIS"), QStringLiteral("T"));
    Proprietario(R2, kDono, QStringLiteral("BENEFICIADORA BETA"));
    Usina(R2, kDono, QStringLiteral("USINA DO OUTRO ANO"), QStringLiteral("T"));
    // Both reports hold the same owner id, so the delete must go by the report as well as by the
    // owner. The counts tell R1 from R2 by their base year.
    QVERIFY(ExcluiProprietario(R1, kDono));
    QCOMPARE(Conta(QStringLiteral("tb_Proprietario_Usina"), QStringLiteral("AnoBaseZev = ?"), {R1.anoBase}), 0);
    QCOMPARE(Conta(QStringLiteral("tb_Usina"), QStringLiteral("AnoBaseZev = ?"), {R1.anoBase}), 0);
    // The other report keeps its owner and plant.
    QCOMPARE(Conta(QStringLiteral("tb_Usina"), QStringLiteral("AnoBaseZev = ?"), {R2.anoBase}), 1);
    QCOMPARE(Conta(QStringLiteral("tb_Proprietario_Usina"), QStringLiteral("AnoBaseZev = ?"), {R2.anoBase}), 1);
}

void TstUsinaDadosBasicos::critica_data()
{
    QTest::addColumn<EntradaCriticaUsina>("entrada");
    QTest::addColumn<std::optional<Falha>>("falha");
    const QString msg109 = QStringLiteral("Campo obrigatório não informado.");
    // Builds the refusal for a required field left empty. The field is always painted, but focus
    // is asked for only in some: in the cases below the text boxes and the owner id take it, while
    // the lists and the CEP do not.
    const auto f109 = [&](const QString& campo, bool foco) {
        Falha f = Falha::Texto(msg109).pinta({campo});
        if (foco)
            f.focaliza(campo);
        return f;
    };
    // An owner form the check accepts. Each owner case changes what it needs from it, so the
    // refusal has a known cause.
    EntradaCriticaUsina dono;
    dono.condicao = 1;
    dono.proprietario = kCnpjTerceiro;
    dono.nome = QStringLiteral("TERCEIRA");
    dono.endereco = QStringLiteral("RUA");
    dono.ufEscolhida = dono.municipioEscolhido = true;
    dono.cepDigitos = QStringLiteral("35420000");
    // Copies the accepted owner and fills in the plant tab, with condition 2, under which a method
    // is required.
    EntradaCriticaUsina planta = dono;
    planta.aba = 1;
    planta.condicao = 2;
    planta.usina = QStringLiteral("USINA");
    planta.ufUsina = planta.municipioUsina = planta.substancia = true;
    planta.localizacao = QStringLiteral("KM 5");
    planta.metodos = 1;

    // The input is taken by value, so a change made for one case never reaches the next or the
    // base it came from.
    const auto caso = [](const char* nome, EntradaCriticaUsina e, const std::function<void(EntradaCriticaUsina&)>& muda,
                         const std::optional<Falha>& f) {
        muda(e);
        QTest::newRow(nome) << e << f;
    };
    caso(
        "owner accepted", dono, [](auto&) {}, std::nullopt);
    // The post-office box stands in for the street address; only when both are empty is the
    // address refused, as a case below shows.
    caso(
        "owner with a post-office box only", dono,
        [](auto& e) {
            e.endereco.clear();
            e.caixaPostal = QStringLiteral("123");
        },
        std::nullopt);
    caso(
        "no condition, the id locked", dono, [](auto& e) { e.condicao = -1; },
        f109(QStringLiteral("cmbCondicaoPropriedade"), false));
    // The painted field and the focused one differ here: the condition is painted, but focus goes
    // to the owner id when that can be typed.
    Falha semCondicao = f109(QStringLiteral("cmbCondicaoPropriedade"), false);
    semCondicao.focaliza(QStringLiteral("mskCNPJ"));
    caso(
        "no condition, the id typed", dono,
        [](auto& e) {
            e.condicao = -1;
            e.idHabilitado = true;
        },
        semCondicao);
    caso(
        "no owner id", dono, [](auto& e) { e.proprietario.clear(); }, f109(QStringLiteral("mskCNPJ"), true));
    caso(
        "no owner name", dono, [](auto& e) { e.nome.clear(); }, f109(QStringLiteral("txtRazaoSocial"), true));
    caso(
        "neither address nor box", dono, [](auto& e) { e.endereco.clear(); },
        f109(QStringLiteral("txtEnderecoUsina"), true));
    caso(
        "no state", dono, [](auto& e) { e.ufEscolhida = false; }, f109(QStringLiteral("cmbUFUsina"), false));
    caso(
        "no municipality", dono, [](auto& e) { e.municipioEscolhido = false; },
        f109(QStringLiteral("cmbMunicipioUsina"), false));
    // Blanks alone count as an empty CEP and give the message of a required field; seven digits of
    // the eight give the message of an incomplete one, in the next case.
    caso(
        "empty CEP", dono, [](auto& e) { e.cepDigitos = QStringLiteral("  "); },
        f109(QStringLiteral("mskCepUsina"), false));
    caso(
        "CEP of seven digits", dono, [](auto& e) { e.cepDigitos = QStringLiteral("3542000"); },
        Falha::Texto(QStringLiteral("CEP incompleto.")).pinta({QStringLiteral("mskCepUsina")}));
    // The capacity rule applies on the owner tab too: the base leaves tab and unit unset, and a
    // filled capacity is enough for a refusal.
    caso(
        "owner saved with a capacity without unit on the plant tab", dono,
        [](auto& e) { e.capacidade = QStringLiteral("1.000"); }, f109(QStringLiteral("cmbUnidade"), false));

    caso(
        "plant accepted", planta, [](auto&) {}, std::nullopt);
    // Condition 1 lifts the need for a method; with condition 2 the same zero is refused further
    // down.
    caso(
        "third party's plant without method", planta,
        [](auto& e) {
            e.condicao = 1;
            e.metodos = 0;
        },
        std::nullopt);
    caso(
        "plant without condition", planta, [](auto& e) { e.condicao = -1; },
        f109(QStringLiteral("cmbCondicaoPropriedade"), false));
    caso(
        "plant without name", planta, [](auto& e) { e.usina.clear(); }, f109(QStringLiteral("txtUsina"), true));
    // The check doesn't search for the name itself: the caller hands over the answer, as
    // ExisteUsinaDescricao gives it.
    caso(
        "name taken", planta, [](auto& e) { e.usinaRepetida = true; },
        Falha::Texto(QStringLiteral("Existe Usina cadastrada com o mesmo nome, favor renomear."))
            .pinta({QStringLiteral("txtUsina")})
            .focaliza(QStringLiteral("txtUsina")));
    caso(
        "plant without state", planta, [](auto& e) { e.ufUsina = false; }, f109(QStringLiteral("cmbUF"), false));
    caso(
        "plant without municipality", planta, [](auto& e) { e.municipioUsina = false; },
        f109(QStringLiteral("cmbMunicipio"), false));
    caso(
        "plant without substance", planta, [](auto& e) { e.substancia = false; },
        f109(QStringLiteral("cmbSubstancia"), false));
    caso(
        "plant without location", planta, [](auto& e) { e.localizacao.clear(); },
        f109(QStringLiteral("txtEndereco"), true));
    // A text in falhaPoligono is shown as it comes, so the message about the points is worded
    // before the check is called.
    caso(
        "crossing points", planta, [](auto& e) { e.falhaPoligono = QStringLiteral("O Ponto 1 ..."); },
        Falha::Texto(QStringLiteral("O Ponto 1 ..."))
            .pinta({QStringLiteral("UCCoordenadas")})
            .focaliza(QStringLiteral("UCCoordenadas")));
    caso(
        "no method under the declarant's responsibility", planta, [](auto& e) { e.metodos = 0; },
        f109(QStringLiteral("LstMetodos"), false));
    caso(
        "capacity without unit", planta, [](auto& e) { e.capacidade = QStringLiteral("10"); },
        f109(QStringLiteral("cmbUnidade"), false));
    // Capacity and unit are needed together or not at all; the field painted is the missing one of
    // the two.
    caso(
        "unit without capacity", planta, [](auto& e) { e.unidadeEscolhida = true; },
        f109(QStringLiteral("txtCapacidadeTotal"), true));
}

void TstUsinaDadosBasicos::critica()
{
    QFETCH(EntradaCriticaUsina, entrada);
    QFETCH(std::optional<Falha>, falha);
    const std::optional<Falha> obtida = CriticaUsina(entrada);
    // Compared first because QCOMPARE leaves the function on a mismatch: past this line both
    // refusals are there or neither is, and obtida can be read whenever falha holds one.
    QCOMPARE(obtida.has_value(), falha.has_value());
    if (falha) {
        // Message, painted fields and focus are compared one by one, so a failure tells which part
        // differs.
        QCOMPARE(obtida->mensagem(), falha->mensagem());
        QCOMPARE(obtida->pintados, falha->pintados);
        QCOMPARE(obtida->foco, falha->foco);
    }
}

// The test class is declared in this source file and not in a header, so the moc output has to be
// included after it, at the end.
QTEST_MAIN(TstUsinaDadosBasicos)
#include "tst_usinadadosbasicos.moc"
