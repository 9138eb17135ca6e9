// The legal representatives' writes without their screen: a representative stored, rewritten (also after its
// row went), deleted (the person's rows in other reports and other roles untouched), its data carried into
// the person's other rows, and a refusal half-way through a save that leaves nothing behind.
#include "PalcoRepresentantes.h"
#include "registration/representantes/RepresentantesLegais.h"

using namespace zev;
using namespace zev::teste;

namespace {

// The representative as the screen reads it: the columns not typed are Null, the apostrophe is data.
QVariantHash dados(const QString& nome)
{
    // The values stand for what a save receives, keyed by column name. A column may be present
    // with a null value, as Bairro is, or have no key at all; the expected rows show <null> for
    // both. IdUF travels with the data although no expected row shows it.
    return {{QStringLiteral("RepresentanteVELMCPF"), kPessoa},
            {QStringLiteral("Nome"), nome},
            {QStringLiteral("Endereco"), QStringLiteral("RUA D'ÁGUA, 1")},
            {QStringLiteral("Bairro"), QVariant()},
            {QStringLiteral("IdMunicipio"), 4889},
            {QStringLiteral("CEP"), QStringLiteral("13010-000")},
            {QStringLiteral("TelefoneFixo2"), QStringLiteral("(19)3333-0002")},
            {QStringLiteral("IdUF"), QStringLiteral("SP")}};
}

} // namespace

// Qt Test runs each slot with a _data partner once per row of that partner's table. Every run
// builds its own ProgramaTeste and stores its own rows, so the slots can run alone or in another
// order.
class TstRepresentantesLegais : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gravacao_data();
    void gravacao();
    void camposDaLista();
    void propagacao_data();
    void propagacao();
    void falhaNaPropagacao();
};

// clang-format off
void TstRepresentantesLegais::gravacao_data()
{
    // Holds "inclui", "altera" or "exclui". The test compares only against the first and the last,
    // so any other word runs AlteraRepresentante.
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<bool>("armazenado");  // the report names the person before the operation
    QTest::addColumn<int>("resultado");    // rows deleted; 1 for a write done, -1 for one refused
    QTest::addColumn<QStringList>("linhas");
    // The same person in another report. This row is expected unchanged in every case, which shows
    // that a write is limited by the report key and not only by the person's id.
    const QString outro = "22.333.444/0001-55|2007|" + kPessoa + "|JOSE|RUA VELHA|<null>|1411|30000-000|<null>|<null>";
    const QString velho = kCnpj + "|2008|" + kPessoa + "|JOSE|RUA VELHA|<null>|1411|30000-000|<null>|<null>";
    const QString novo = kCnpj + "|2008|" + kPessoa + "|JOANA D'ARC|RUA D'ÁGUA, 1|<null>|4889|13010-000|<null>|(19)3333-0002";
    QTest::newRow("inclusão") << "inclui" << false << 1 << QStringList{novo, outro};
    // A second insert for the same report and person must be refused, not turned into a rewrite:
    // the row keeps JOSE and the old address.
    QTest::newRow("inclusão repetida") << "inclui" << true << -1 << QStringList{velho, outro};
    QTest::newRow("alteração") << "altera" << true << 1 << QStringList{novo, outro};
    // A change has to store the row when there is none to update. It succeeds with 1 and leaves
    // exactly what the insert of the first case leaves.
    QTest::newRow("alteração de quem já não está") << "altera" << false << 1 << QStringList{novo, outro};
    QTest::newRow("exclusão") << "exclui" << true << 1 << QStringList{outro};
    // Deleting a person who is not there is no error: the count is 0 and the error object must
    // stay invalid.
    QTest::newRow("exclusão de quem não está") << "exclui" << false << 0 << QStringList{outro};
}
// clang-format on

void TstRepresentantesLegais::gravacao()
{
    QFETCH(QString, operacao);
    QFETCH(bool, armazenado);
    QFETCH(int, resultado);
    QFETCH(QStringList, linhas);
    ProgramaTeste programa;
    armazenaRelatorio(kRelatorio);
    armazenaRelatorio(kOutroRelatorio);
    armazenaRepresentante(kOutroRelatorio, kPessoa, QStringLiteral("JOSE"));
    // Only this row depends on the case. The one in the other report, stored just above, is there
    // in all of them.
    if (armazenado)
        armazenaRepresentante(kRelatorio, kPessoa, QStringLiteral("JOSE"));
    // The same person is also stored as preparer, so a write that strayed into tb_Responsavel_ZEV
    // would show in the last check.
    armazenaResponsavel(kPessoa);

    QSqlError erro;
    int obtido = 0;
    // The calls answer in different ways: the delete gives a row count, the other two give a bool.
    // The bool becomes 1 or -1 so that one expected number serves all cases and a refusal cannot
    // be confused with 0 rows deleted.
    if (operacao == QLatin1String("exclui"))
        obtido = ExcluiRepresentante(kRelatorio, kPessoa, &erro);
    else if (operacao == QLatin1String("inclui"))
        obtido = IncluiRepresentante(kRelatorio, dados(QStringLiteral("JOANA D'ARC")), &erro) ? 1 : -1;
    else
        obtido = AlteraRepresentante(kRelatorio, dados(QStringLiteral("JOANA D'ARC")), &erro) ? 1 : -1;
    QCOMPARE(obtido, resultado);
    // The error must be set exactly when the write is refused, so a result of 0 or 1 that left an
    // error behind fails here too.
    QCOMPARE(erro.isValid(), resultado < 0);
    QCOMPARE(teste::LinhasComNulo(kRepresentantes), linhas);
    // The person's other role is no business of these writes.
    QCOMPARE(teste::LinhasComNulo(QStringLiteral("SELECT Nome, Endereco FROM tb_Responsavel_ZEV")),
             QStringList{"JOSE|RUA DO RESPONSAVEL"});
}

// Every column the screen shows comes from a field of the list it reads the representative from.
void TstRepresentantesLegais::camposDaLista()
{
    ProgramaTeste programa;
    // The test stores no representative beforehand. It looks only at column names, which a query
    // reports even when it returns no rows.
    const ResultadoComando lista = AbreComando(kRelatorio, QStringLiteral("RepresentanteVELM"));
    QVERIFY(lista.ok());
    for (const QString& coluna : ColunasRepresentante() + QStringList{QStringLiteral("IdUF")})
        QVERIFY2(lista.colunas.contains(CampoListaRepresentante(coluna)), qPrintable(coluna));
}

// clang-format off
void TstRepresentantesLegais::propagacao_data()
{
    // When this is the person's own id, the report belongs to the representative, and the
    // propagation must also reach the declarant's name and headquarters.
    QTest::addColumn<QString>("declarante"); // the report's declarant
    QTest::addColumn<QStringList>("pessoa");  // statements storing the person's other rows
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QStringList>("depois");
    const QString d = kCnpj;
    const QString o = QStringLiteral("22.333.444/0001-55");
    // The stored row leaves CEP and TelefoneFixo2 out, and both are expected afterwards: the
    // propagation fills columns that were null as well as replacing old values.
    QTest::newRow("responsável pelo relatório")
        << d << QStringList{"INSERT INTO tb_Responsavel_ZEV (ResponsavelZevCPF, Nome, Endereco, IdMunicipio) "
                            "VALUES ('" + kPessoa + "', 'JOSE', 'RUA VELHA', 1411)"}
        << "SELECT Nome, Endereco, IdMunicipio, CEP, TelefoneFixo2 FROM tb_Responsavel_ZEV"
        << QStringList{"JOANA|RUA D'ÁGUA, 1|4889|13010-000|(19)3333-0002"};
    QTest::newRow("técnico da lavra")
        << d << QStringList{"INSERT INTO tb_Responsavel_Tecnico_Lavra (ResponsavelTecnicoLavraCPF, Nome, Endereco, "
                            "IdMunicipio) VALUES ('" + kPessoa + "', 'JOSE', 'RUA VELHA', 1411)"}
        << "SELECT Nome, Endereco, IdMunicipio FROM tb_Responsavel_Tecnico_Lavra"
        << QStringList{"JOANA|RUA D'ÁGUA, 1|4889"};
    // One owner row belongs to the report and one to another report, both for the same person.
    // Only the first may change, so the old name must still stand beside the second key.
    QTest::newRow("proprietários de usina: só o do relatório")
        << d << QStringList{"INSERT INTO tb_Proprietario_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, "
                            "Nome, Endereco, IdMunicipio) VALUES ('" + d + "', '2008', '" + kPessoa + "', 'JOSE', "
                            "'RUA VELHA', 1411)",
                            "INSERT INTO tb_Proprietario_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, "
                            "Nome, Endereco, IdMunicipio) VALUES ('" + o + "', '2007', '" + kPessoa + "', 'JOSE', "
                            "'RUA VELHA', 1411)"}
        << "SELECT MineradorCPF_CNPJ, Nome, Endereco FROM tb_Proprietario_Usina ORDER BY 1"
        << QStringList{d + "|JOANA|RUA D'ÁGUA, 1", o + "|JOSE|RUA VELHA"};
    // Only the other report's row is stored here. The first expected row comes from the
    // IncluiRepresentante call in propagacao, and the second must keep JOSE.
    QTest::newRow("representante de outro relatório")
        << d << QStringList{"INSERT INTO tb_Representante_VELM (MineradorCPF_CNPJ, AnoBaseZev, RepresentanteVELMCPF, "
                            "Nome, Endereco, IdMunicipio) VALUES ('" + o + "', '2007', '" + kPessoa + "', 'JOSE', "
                            "'RUA VELHA', 1411)"}
        << "SELECT MineradorCPF_CNPJ, Nome, Endereco FROM tb_Representante_VELM ORDER BY 1"
        << QStringList{d + "|JOANA|RUA D'ÁGUA, 1", o + "|JOSE|RUA VELHA"};
    // A declarant that represents itself: its name and its headquarters, not its other addresses.
    QTest::newRow("o próprio declarante")
        << kPessoa << QStringList{"INSERT INTO tb_Endereco_Complementar (MineradorCPF_CNPJ, AnoBaseZev, "
                                  "IdEnderecoComplementar, Sede, Endereco, IdMunicipio) VALUES ('" + kPessoa + "', "
                                  "'2008', 1, 1, 'RUA SEDE', 1411), ('" + kPessoa + "', '2008', 2, 0, 'RUA FILIAL', "
                                  "1411)"}
        << "SELECT m.Nome, e.IdEnderecoComplementar, e.Endereco, e.IdMunicipio FROM tb_Minerador m "
           "JOIN tb_Endereco_Complementar e USING (MineradorCPF_CNPJ, AnoBaseZev) ORDER BY 2"
        << QStringList{"JOANA|1|RUA D'ÁGUA, 1|4889", "JOANA|2|RUA FILIAL|1411"};
}
// clang-format on

void TstRepresentantesLegais::propagacao()
{
    QFETCH(QString, declarante);
    QFETCH(QStringList, pessoa);
    QFETCH(QString, consulta);
    QFETCH(QStringList, depois);
    ProgramaTeste programa;
    // The key is built from the case's declarant instead of taken from kRelatorio, because in the
    // last case the declarant is the person.
    const ChaveRelatorio chave{declarante, kAno};
    armazenaRelatorio(chave);
    armazenaRelatorio(kOutroRelatorio);
    for (const QString& sql : pessoa)
        ProgramaTeste::executa(sql);
    // PropagaRepresentante is given just the report key and the person's id, so the new name and
    // address have to be in the representative's row before it is called.
    QVERIFY(IncluiRepresentante(chave, dados(QStringLiteral("JOANA"))));

    const ResultadoPropagacao resultado = PropagaRepresentante(chave, kPessoa);
    QVERIFY2(resultado.ok(), qPrintable(resultado.erro.text()));
    QCOMPARE(teste::LinhasComNulo(consulta), depois);
    // The report's declarant took the name only where it is the person.
    QCOMPARE(resultado.nomeDeclarante.has_value(), declarante == kPessoa);
}

// A propagation refused by the database takes the representative's own row with it: the save is one command.
void TstRepresentantesLegais::falhaNaPropagacao()
{
    ProgramaTeste programa;
    armazenaRelatorio(kRelatorio);
    armazenaResponsavel(kPessoa);
    // The trigger fires on updates only, so the preparer row and the representative can still be
    // inserted. In SQLite, RAISE(ABORT) undoes the failing statement but keeps the transaction
    // open; the row inserted earlier therefore disappears only if EmTransacao rolls back.
    ProgramaTeste::executa(QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE ON tb_Responsavel_ZEV "
                                          "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    QSqlError erro;
    // The function passed in returns true to keep the work. On failure it returns through
    // ex.falha, which carries the inner error out to erro.
    const bool gravado = EmTransacao(&erro, [](Execucao& ex) {
        QSqlError falha;
        if (!IncluiRepresentante(kRelatorio, dados(QStringLiteral("JOANA")), &falha))
            return ex.falha(falha);
        const ResultadoPropagacao propagacao = PropagaRepresentante(kRelatorio, kPessoa);
        return propagacao.ok() || ex.falha(propagacao.erro);
    });
    QVERIFY(!gravado);
    // Looking for the trigger's own text proves that the refusal came from the propagation and not
    // from the insert before it.
    QVERIFY2(erro.text().contains(QStringLiteral("recusado")), qPrintable(erro.text()));
    // An empty list means no representative in any report: the insert had succeeded inside the
    // transaction and was undone.
    QCOMPARE(teste::LinhasComNulo(kRepresentantes), QStringList());
    QCOMPARE(teste::LinhasComNulo(QStringLiteral("SELECT Nome, Endereco FROM tb_Responsavel_ZEV")),
             QStringList{"JOSE|RUA DO RESPONSAVEL"});
}

QTEST_MAIN(TstRepresentantesLegais)
#include "tst_representanteslegais.moc"
