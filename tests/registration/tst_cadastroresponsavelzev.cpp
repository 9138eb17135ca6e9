// The report technician's records without the screen: the shared person row written from a report, the
// dialog's texts as the profession decides, the report pointed at the person with its own ART, the person
// let go by one report and deleted with the last, and nothing half-written when a statement fails.
#include "DadosCadastro.h"
#include "RelatorioTeste.h"
#include "registration/responsavel/CadastroResponsavelZEV.h"

#include <QDateTime>

using namespace zev;
using namespace zev::teste;

namespace {

// The two reports share the base year but not the declarant, which is why relatorio() can find its
// row by declarant alone.
const ChaveRelatorio kRelatorio{kCnpj, kAno};
const ChaveRelatorio kOutroRelatorio{QStringLiteral("22.333.444/0001-55"), kAno};
// The SQL texts below repeat this CPF as a literal; change them together, or the stored person is
// no longer the one being saved.
const QString kTecnico = QStringLiteral("390.533.447-05");

// Gives the report the row that GravaResponsavelZEV points at the person; without it the save is
// refused, as the first case of recusas expects.
void criaRelatorio(const ChaveRelatorio& chave)
{
    RelatorioTeste(chave).linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("ANA")}});
}

// Person columns go into a map by column name, while the dialog's two texts and the ART have
// members of their own. The default profession 3 is the one that keeps both texts. A single mobile
// number, in the third slot, leaves the first fixed phone out, so pessoa() must show it as Null.
DadosResponsavelZEV dados(const QVariant& profissao = 3)
{
    DadosResponsavelZEV d;
    d.cpf = kTecnico;
    d.pessoa = {{QStringLiteral("Nome"), QStringLiteral("JOSE")},
                {QStringLiteral("IdProfissao"), profissao},
                {QStringLiteral("NumeroCREA"), QStringLiteral("12/SP")},
                {QStringLiteral("IdJurisdicaoCREA"), 26},
                {QStringLiteral("Endereco"), QStringLiteral("RUA A")},
                {QStringLiteral("IdMunicipio"), 4889},
                {QStringLiteral("CEP"), QStringLiteral("13010-000")},
                {QStringLiteral("Email"), QStringLiteral("jose@a.com")},
                {QStringLiteral("TelefoneCelular3"), QStringLiteral("(19)9999-0000")}};
    d.numeroArt = QStringLiteral("ART-1");
    d.dataArt = QStringLiteral("10/03/2008");
    // Differs from the CREA jurisdiction 26 above, so a mix-up of the two would show in
    // relatorio().
    d.idJurisdicaoArt = 11;
    return d;
}

// Reads the whole person table, one line per row with the fields joined by "|" and Null written as
// "<null>". Having no filter, it also reveals a person that should not have been stored.
QStringList pessoa()
{
    return LinhasComNulo(
        QStringLiteral("SELECT ResponsavelZevCPF, Nome, IdProfissao, DescProfissaoOutros, CONFEA_CREA, "
                       "DivulgacaoDados, TelefoneCelular3, TelefoneFixo1 FROM tb_Responsavel_ZEV"));
}

// The four columns a save writes to the report, as one line: "CPF|ART number|date|jurisdiction".
QStringList relatorio(const ChaveRelatorio& chave = kRelatorio)
{
    return LinhasComNulo(QStringLiteral("SELECT ResponsavelZevCPF, ResponsavelZevNumeroART, ResponsavelZevDataArt, "
                                        "ResponsavelZevIdJurisdicaoART FROM tb_Minerador WHERE MineradorCPF_CNPJ = ?"),
                         {chave.declarante});
}

} // namespace

class TstCadastroResponsavelZEV : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gravacao_data();
    void gravacao();
    void pessoaCompartilhada();
    void recusas_data();
    void recusas();
    void exclusao_data();
    void exclusao();
};

// clang-format off
void TstCadastroResponsavelZEV::gravacao_data()
{
    QTest::addColumn<bool>("armazenada");   // the person was stored as "ANTIGA" with the act "ATO ANTIGO"
    QTest::addColumn<QVariant>("profissao");
    QTest::addColumn<QString>("descricao"); // the dialog's texts
    QTest::addColumn<QString>("ato");
    QTest::addColumn<QVariant>("divulgacao");
    QTest::addColumn<QString>("gravados");  // DescProfissaoOutros|CONFEA_CREA|DivulgacaoDados

    // A null of integer type stands for no profession chosen; the test sees it through isNull()
    // and expects "<null>" in IdProfissao.
    const QVariant nenhuma(QMetaType::fromType<qlonglong>());
    // Both texts are given but profession 0 keeps neither. Professions 1 and 2 keep the act alone,
    // and 3 keeps the act and the description.
    QTest::newRow("nova, profissão 0") << false << QVariant(0) << "GEOFÍSICO" << "LEI 1" << QVariant(true)
                                       << "<null>|<null>|1";
    QTest::newRow("nova, profissão 1") << false << QVariant(1) << "GEOFÍSICO" << "LEI 1" << QVariant(false)
                                       << "<null>|LEI 1|0";
    // An empty act for a new person is stored as Null, not as an empty text.
    QTest::newRow("nova, profissão 2 sem ato") << false << QVariant(2) << "GEOFÍSICO" << "" << QVariant()
                                               << "<null>|<null>|<null>";
    QTest::newRow("nova, Outros") << false << QVariant(3) << "GEOFÍSICO" << "LEI 1" << QVariant()
                                  << "GEOFÍSICO|LEI 1|<null>";
    QTest::newRow("nova, sem profissão") << false << nenhuma << "GEOFÍSICO" << "LEI 1" << QVariant()
                                         << "<null>|<null>|<null>";
    // Changing to profession 0 clears the old description and act, since that profession has
    // neither.
    QTest::newRow("alterada, profissão 0") << true << QVariant(0) << "" << "" << QVariant()
                                           << "<null>|<null>|<null>";
    // An empty dialog text does not erase: profession 2 keeps the stored act, but the description
    // goes because it belongs to profession 3.
    QTest::newRow("alterada, profissão 2 sem textos") << true << QVariant(2) << "" << "" << QVariant(true)
                                                      << "<null>|ATO ANTIGO|1";
    QTest::newRow("alterada, Outros sem textos") << true << QVariant(3) << "" << "" << QVariant()
                                                 << "ANTIGA|ATO ANTIGO|<null>";
    // Texts that are given replace the stored ones, in contrast to the case above, where empty
    // ones leave them.
    QTest::newRow("alterada, Outros com textos") << true << QVariant(3) << "QUÍMICO" << "LEI 2" << QVariant()
                                                 << "QUÍMICO|LEI 2|<null>";
}
// clang-format on

void TstCadastroResponsavelZEV::gravacao()
{
    QFETCH(bool, armazenada);
    QFETCH(QVariant, profissao);
    QFETCH(QString, descricao);
    QFETCH(QString, ato);
    QFETCH(QVariant, divulgacao);
    QFETCH(QString, gravados);
    ProgramaTeste programa;
    criaRelatorio(kRelatorio);
    if (armazenada)
        ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_Responsavel_ZEV (ResponsavelZevCPF, Nome, IdProfissao, "
                                              "DescProfissaoOutros, CONFEA_CREA, TelefoneFixo1) VALUES "
                                              "('390.533.447-05', 'ANTIGO', 3, 'ANTIGA', 'ATO ANTIGO', '1111')"));
    // The stored person, if any, has the name ANTIGO and the fixed phone 1111; the values saved
    // here must overwrite both, the phone with Null.
    DadosResponsavelZEV d = dados(profissao);
    d.descProfissaoOutros = descricao;
    d.confeaCrea = ato;
    d.divulgacaoDados = divulgacao;
    // UltimaAtualizacao holds whole seconds. A save at 12:00:05.700 is stored as 12:00:05, which
    // would lie before an exact start time, so the lower limit is moved back by one second.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    QSqlError erro;
    // The third argument chooses between inserting the person and updating it, so it must be the
    // opposite of "already stored".
    QVERIFY2(GravaResponsavelZEV(kRelatorio, d, !armazenada, &erro), qPrintable(erro.text()));

    // The expected line is put together from the data row: "<null>|LEI 1|0" is split into the two
    // texts, "<null>|LEI 1", and the consent, "0", to match the column order of pessoa().
    const QString id = profissao.isNull() ? QStringLiteral("<null>") : profissao.toString();
    // Every column the screen gives is written, an empty phone too.
    QCOMPARE(pessoa(), QStringList{kTecnico + "|JOSE|" + id + "|" + gravados.section(u'|', 0, 1) + "|" +
                                   gravados.section(u'|', 2) + "|(19)9999-0000|<null>"});
    QCOMPARE(relatorio(), QStringList{kTecnico + "|ART-1|10/03/2008|11"});
    // Read as text and parsed with the format it is stored in; another format would give an
    // invalid time and fail the check.
    const QDateTime quando = QDateTime::fromString(
        LinhasComNulo(QStringLiteral("SELECT UltimaAtualizacao FROM tb_Responsavel_ZEV")).value(0),
        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QVERIFY2(quando >= antes && quando <= QDateTime::currentDateTime(), qPrintable(quando.toString()));

    // Read back as the screen shows it: the report's ART and the state of the municipality.
    const std::optional<QSqlRecord> mostrado = ResponsavelDoRelatorio(kRelatorio);
    // Checked before the reads below, because dereferencing an empty optional is undefined.
    QVERIFY(mostrado);
    // The state is not among the saved values: it is derived from municipality 4889.
    QCOMPARE(mostrado->value(QStringLiteral("IdUF")).toString(), QStringLiteral("SP"));
    QCOMPARE(mostrado->value(QStringLiteral("ResponsavelZevDataArt")).toString(), QStringLiteral("10/03/2008"));
    QCOMPARE(mostrado->value(QStringLiteral("Nome")).toString(), QStringLiteral("JOSE"));
}

// One person for several reports: saved from another report it changes for both, each keeping its own ART;
// a report pointed at another person leaves the previous one stored.
void TstCadastroResponsavelZEV::pessoaCompartilhada()
{
    ProgramaTeste programa;
    criaRelatorio(kRelatorio);
    criaRelatorio(kOutroRelatorio);
    // The first save inserts the person; the one from the other report below passes false, since
    // the CPF is then stored already.
    QVERIFY(GravaResponsavelZEV(kRelatorio, dados(), true));
    DadosResponsavelZEV outro = dados();
    outro.pessoa.insert(QStringLiteral("Nome"), QStringLiteral("JOSE DA SILVA"));
    // A column missing from the map is written as Null, so this save also removes the municipality
    // the first one stored.
    outro.pessoa.remove(QStringLiteral("IdMunicipio"));
    outro.numeroArt = QStringLiteral("ART-2");
    bool existe = false;
    QVERIFY(ResponsavelArmazenado(kTecnico, existe));
    QVERIFY(existe);
    QVERIFY(GravaResponsavelZEV(kOutroRelatorio, outro, false));

    // A count of 1 shows that the second save changed the shared row instead of adding another;
    // max(Nome) just lets the name be read in the same query.
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT count(*), max(Nome) FROM tb_Responsavel_ZEV")),
             QStringList{"1|JOSE DA SILVA"});
    QCOMPARE(relatorio(kRelatorio), QStringList{kTecnico + "|ART-1|10/03/2008|11"});
    QCOMPARE(relatorio(kOutroRelatorio), QStringList{kTecnico + "|ART-2|10/03/2008|11"});
    // Without a municipality the person is still shown, without a state.
    const std::optional<QSqlRecord> mostrado = ResponsavelDoRelatorio(kRelatorio);
    QVERIFY(mostrado);
    QCOMPARE(mostrado->value(QStringLiteral("Nome")).toString(), QStringLiteral("JOSE DA SILVA"));
    QVERIFY(mostrado->value(QStringLiteral("IdUF")).isNull());
    // Looked up by CPF, without going through a report, the same changed row must come back.
    QCOMPARE(ResponsavelZEV(kTecnico)->value(QStringLiteral("Nome")).toString(), QStringLiteral("JOSE DA SILVA"));

    // A new CPF makes this an insert. The report's pointer moves to the new person, while the
    // previous one stays, still named by the other report.
    DadosResponsavelZEV novo = dados();
    novo.cpf = kCpf;
    QVERIFY(GravaResponsavelZEV(kRelatorio, novo, true));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT ResponsavelZevCPF FROM tb_Responsavel_ZEV ORDER BY 1")),
             (QStringList{kCpf, kTecnico}));
    QCOMPARE(relatorio(kRelatorio).value(0).section(u'|', 0, 0), kCpf);
    // An unknown CPF and a report without a row both give an empty optional.
    QVERIFY(!ResponsavelZEV(kOutroCpf));
    QVERIFY(!ResponsavelDoRelatorio({kOutroCpf, kAno}));
}

// clang-format off
void TstCadastroResponsavelZEV::recusas_data()
{
    QTest::addColumn<bool>("relatorio");    // the report has its row
    QTest::addColumn<bool>("armazenada");   // the person is stored
    QTest::addColumn<bool>("insere");
    QTest::addColumn<QString>("gatilho");   // a statement the database refuses
    QTest::addColumn<QString>("erro");
    // Asks for an insert, so a person stored before the report was found missing would show up in
    // the comparison.
    QTest::newRow("relatório sem linha") << false << false << true << ""
                                         << "O ZEV aberto não foi encontrado na base de dados.";
    QTest::newRow("pessoa a alterar ausente") << true << false << false << ""
                                              << "Responsável não encontrado na base de dados.";
    // The database itself refuses the second row with this CPF; the test looks for the word SQLite
    // puts in its message.
    QTest::newRow("CPF já armazenado") << true << true << true << "" << "UNIQUE";
    // The trigger lets the person's insert through and aborts the update of the report. A person
    // row written in the same save must therefore be taken back.
    QTest::newRow("relatório recusado depois da pessoa")
        << true << false << true
        << "CREATE TRIGGER recusa BEFORE UPDATE ON tb_Minerador BEGIN SELECT RAISE(ABORT, 'recusado'); END"
        << "recusado";
}
// clang-format on

// A refused save leaves everything as it was: no person without its report's pointer.
void TstCadastroResponsavelZEV::recusas()
{
    QFETCH(bool, relatorio);
    QFETCH(bool, armazenada);
    QFETCH(bool, insere);
    QFETCH(QString, gatilho);
    QFETCH(QString, erro);
    ProgramaTeste programa;
    if (relatorio)
        criaRelatorio(kRelatorio);
    if (armazenada)
        ProgramaTeste::executa(
            QStringLiteral("INSERT INTO tb_Responsavel_ZEV (ResponsavelZevCPF, Nome) VALUES ('390.533.447-05', 'X')"));
    if (!gatilho.isEmpty())
        ProgramaTeste::executa(gatilho);
    // Taken after the rows and the trigger are in place and just before the save. SELECT * covers
    // the report's columns that relatorio() does not read.
    const QStringList antes = pessoa() + LinhasComNulo(QStringLiteral("SELECT * FROM tb_Minerador"));
    QSqlError falha;
    QVERIFY(!GravaResponsavelZEV(kRelatorio, dados(), insere, &falha));
    // Matches a part of the text, because the database driver may add words of its own around the
    // message.
    QVERIFY2(falha.text().contains(erro), qPrintable(falha.text()));
    QCOMPARE(pessoa() + LinhasComNulo(QStringLiteral("SELECT * FROM tb_Minerador")), antes);
}

// clang-format off
void TstCadastroResponsavelZEV::exclusao_data()
{
    QTest::addColumn<bool>("outroRelatorio"); // another report names the person too
    QTest::addColumn<bool>("vinculado");      // the report names the person
    QTest::addColumn<QString>("gatilho");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<int>("pessoas");         // person rows left
    QTest::addColumn<QString>("apontado");    // the report's row afterwards
    // The ART is expected to stay in the report when the person is let go: the pointer alone
    // becomes Null.
    const QString art = "|ART-1|10/03/2008|11";
    // The other report still names the person, so the row must survive: one person is left and
    // this report's pointer is Null.
    QTest::newRow("nomeado por outro relatório") << true << true << "" << int(ResultadoExclusaoResponsavel::Desvinculado)
                                                 << 1 << "<null>" + art;
    QTest::newRow("último relatório") << false << true << "" << int(ResultadoExclusaoResponsavel::Excluido)
                                      << 0 << "<null>" + art;
    // The person exists through the other report, but this one was never saved with a technician,
    // so its four columns are Null and nothing is deleted.
    QTest::newRow("relatório sem responsável") << true << false << "" << int(ResultadoExclusaoResponsavel::SemResponsavel)
                                               << 1 << "<null>|<null>|<null>|<null>";
    // Deleting the person fails after the report has let it go or before; either way the pointer
    // must be there again afterwards, together with the person.
    QTest::newRow("exclusão recusada")
        << false << true << "CREATE TRIGGER recusa BEFORE DELETE ON tb_Responsavel_ZEV BEGIN SELECT RAISE(ABORT, 'recusado'); END"
        << int(ResultadoExclusaoResponsavel::Falhou) << 1 << kTecnico + art;
}
// clang-format on

void TstCadastroResponsavelZEV::exclusao()
{
    QFETCH(bool, outroRelatorio);
    QFETCH(bool, vinculado);
    QFETCH(QString, gatilho);
    QFETCH(int, resultado);
    QFETCH(int, pessoas);
    QFETCH(QString, apontado);
    ProgramaTeste programa;
    criaRelatorio(kRelatorio);
    criaRelatorio(kOutroRelatorio);
    // This save inserts the person, from whichever report is to name it first. When both are to
    // name it, the next one links kRelatorio with an update, as a second insert would break the
    // unique CPF.
    QVERIFY(GravaResponsavelZEV(outroRelatorio ? kOutroRelatorio : kRelatorio, dados(), true));
    if (vinculado && outroRelatorio)
        QVERIFY(GravaResponsavelZEV(kRelatorio, dados(), false));
    if (!gatilho.isEmpty())
        ProgramaTeste::executa(gatilho);
    QSqlError erro;
    QCOMPARE(int(ExcluiResponsavelZEV(kRelatorio, &erro)), resultado);
    // An error is expected for Falhou alone; a report that has no technician is an ordinary result
    // and leaves erro unset.
    QCOMPARE(erro.isValid(), resultado == int(ResultadoExclusaoResponsavel::Falhou));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT count(*) FROM tb_Responsavel_ZEV")),
             QStringList{QString::number(pessoas)});
    QCOMPARE(relatorio(), QStringList{apontado});
    // Letting the person go from one report must not touch the pointer of the other.
    if (outroRelatorio)
        QCOMPARE(relatorio(kOutroRelatorio).value(0).section(u'|', 0, 0), kTecnico);
    // A report without a row is answered like one without a technician, and the error argument may
    // be left out.
    QCOMPARE(int(ExcluiResponsavelZEV({kOutroCpf, kAno})), int(ResultadoExclusaoResponsavel::SemResponsavel));
}

QTEST_MAIN(TstCadastroResponsavelZEV)
#include "tst_cadastroresponsavelzev.moc"
