// The declarant record without its screen: addresses keep their numbers 1..n with the headquarters as
// number 1 through inserts, rewrites and deletes, and a corrected id takes the report's rows along.
#include "ProgramaTeste.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "registration/declarante/CadastroDeclarante.h"

#include <QSqlQuery>
#include <QTest>

using namespace zev;
using namespace zev::teste;

namespace {

// Ids keep their punctuation because the rows are stored and looked up by this exact text. Two
// different ones let idCorrigido move a report from the first to the second.
const QString kCpf = QStringLiteral("111.444.777-35");
const QString kOutroCpf = QStringLiteral("529.982.247-25");
const QString kAno = QStringLiteral("2008");

// Writes the declarant's row by plain SQL, so the delete and id tests don't depend on
// IncluiDeclarante. A failing QVERIFY leaves just this helper: the calling test is marked as
// failed but runs on.
void criaDeclarante(const QString& id)
{
    QSqlQuery q(Conexao());
    q.prepare(QStringLiteral("INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev, Nome) VALUES (?, ?, 'ANA')"));
    q.addBindValue(id);
    q.addBindValue(kAno);
    QVERIFY(q.exec());
}

// Addresses "A", "B", … numbered from 1, stored last number first so that the table's own order runs
// against the numbering.
void criaEnderecos(int quantidade)
{
    // With 3 the rows go in as 3:C, 2:B, 1:A; with 0 nothing is stored, which the "nenhuma" case
    // needs.
    for (int n = quantidade; n >= 1; --n) {
        QSqlQuery q(Conexao());
        q.prepare(
            QStringLiteral("INSERT INTO tb_Endereco_Complementar (MineradorCPF_CNPJ, AnoBaseZev, "
                           "IdEnderecoComplementar, Sede, Endereco, IdMunicipio, CEP) VALUES (?, ?, ?, ?, ?, 4889, "
                           "'13010-000')"));
        q.addBindValue(kCpf);
        q.addBindValue(kAno);
        q.addBindValue(n);
        q.addBindValue(n == 1 ? 1 : 0);
        // The letter records the number an address started with (n = 3 gives 'C'), so after a
        // renumbering a result such as "1:B:1" shows which address moved.
        q.addBindValue(QString(QChar(u'A' + n - 1)));
        QVERIFY(q.exec());
    }
}

// "number:address:headquarters" of each address of the report, in number order.
QStringList enderecos(const QString& id = kCpf)
{
    QStringList linhas;
    QSqlQuery q(Conexao());
    q.prepare(QStringLiteral("SELECT IdEnderecoComplementar, Endereco, Sede FROM tb_Endereco_Complementar "
                             "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? ORDER BY IdEnderecoComplementar"));
    q.addBindValue(id);
    q.addBindValue(kAno);
    q.exec();
    while (q.next())
        linhas << QStringLiteral("%1:%2:%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    return linhas;
}

// Carries no headquarters mark: the tests expect that to follow from the number the address is
// stored under.
DadosEndereco endereco(const QString& texto)
{
    DadosEndereco e;
    e.endereco = texto;
    e.idMunicipio = 4889;
    e.cep = QStringLiteral("13010-000");
    return e;
}

} // namespace

class TstCadastroDeclarante : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so the global base year
    // matches the key the tests use.
    void init() { g.gstrAnoBaseZEV = kAno; }
    void numeracao();
    void exclusao_data();
    void exclusao();
    void idCorrigido();
};

void TstCadastroDeclarante::numeracao()
{
    ProgramaTeste programa;
    const ChaveRelatorio chave{kCpf, kAno};
    DadosDeclarante empresa;
    empresa.nome = QStringLiteral("JOANA D'ARC");
    empresa.retificador = true;
    QVERIFY(IncluiDeclarante(chave, empresa));
    // Starts as false so that a call that succeeds without filling it in fails the check; the
    // return value tells whether the query worked, the flag what it found.
    bool existe = false;
    QVERIFY(DeclaranteExiste(chave, existe) && existe);
    QCOMPARE(NomeDeclarante(chave), QStringLiteral("JOANA D'ARC"));

    // A declarant stored without any address gets the headquarters first.
    QCOMPARE(IncluiEndereco(chave, endereco(QStringLiteral("A"))), 1);
    QCOMPARE(IncluiEndereco(chave, endereco(QStringLiteral("B"))), 2);
    // Starts as the opposite of the expected answer, so the check fails unless GravaEndereco
    // writes the flag.
    bool sede = true;
    QCOMPARE(GravaEndereco(chave, 2, endereco(QStringLiteral("B2")), &sede), 2);
    QVERIFY(!sede);
    // An address that is gone is stored again as a further one rather than lost.
    QCOMPARE(GravaEndereco(chave, 7, endereco(QStringLiteral("C")), &sede), 3);
    QVERIFY(!sede);
    QCOMPARE(GravaEndereco(chave, 1, endereco(QStringLiteral("A2")), &sede), 1);
    QVERIFY(sede);
    QCOMPARE(enderecos(), (QStringList{"1:A2:1", "2:B2:0", "3:C:0"}));

    QSqlQuery q(Conexao());
    // No WHERE is needed, as this test stored one declarant. The legal nature was not set above
    // and must arrive as Null, so IS NULL yields 1.
    q.exec(QStringLiteral("SELECT ZevRetificador, IdNaturezaJuridica IS NULL FROM tb_Minerador"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    QCOMPARE(q.value(1).toInt(), 1);
}

// clang-format off
void TstCadastroDeclarante::exclusao_data()
{
    QTest::addColumn<int>("quantidade");
    QTest::addColumn<int>("excluido");
    QTest::addColumn<int>("resultado");
    QTest::addColumn<QStringList>("restantes");
    // The enum travels as int because the column is declared as int; the test casts its result the
    // same way.
    const int excluiu = int(ResultadoExclusaoEndereco::Excluido);
    // Deleting A moves B from 2 to 1, which makes it the headquarters, and C from 3 to 2.
    QTest::newRow("a sede de três") << 3 << 1 << excluiu << QStringList{"1:B:1", "2:C:0"};
    QTest::newRow("a do meio") << 3 << 2 << excluiu << QStringList{"1:A:1", "2:C:0"};
    QTest::newRow("a última") << 3 << 3 << excluiu << QStringList{"1:A:1", "2:B:0"};
    // The last address may not be deleted: the call reports it and the row stays as it was.
    QTest::newRow("a única") << 1 << 1 << int(ResultadoExclusaoEndereco::UnicoEndereco) << QStringList{"1:A:1"};
    QTest::newRow("nenhuma") << 0 << 1 << int(ResultadoExclusaoEndereco::SemEndereco) << QStringList{};
}
// clang-format on

void TstCadastroDeclarante::exclusao()
{
    QFETCH(int, quantidade);
    QFETCH(int, excluido);
    QFETCH(int, resultado);
    QFETCH(QStringList, restantes);
    ProgramaTeste programa;
    criaDeclarante(kCpf);
    criaEnderecos(quantidade);
    QCOMPARE(int(ExcluiEndereco({kCpf, kAno}, excluido)), resultado);
    // Compared for the refused deletions too, where the list must be unchanged.
    QCOMPARE(enderecos(), restantes);
}

void TstCadastroDeclarante::idCorrigido()
{
    ProgramaTeste programa;
    criaDeclarante(kCpf);
    criaEnderecos(2);
    // The declarant is also the report's preparer, a person row shared by all reports.
    ProgramaTeste::executa(
        QStringLiteral("INSERT INTO tb_Responsavel_ZEV (ResponsavelZevCPF, Nome) VALUES ('111.444.777-35', 'ANA')"));

    // The key passed to AlteraDeclarante names the report by its present id, while dados.id holds
    // the id it is to get.
    DadosDeclarante dados;
    dados.id = kOutroCpf;
    dados.nome = QStringLiteral("ANA MARIA");
    QVERIFY(!AlteraDeclarante({kOutroCpf, kAno}, dados)); // no such report: nothing stored
    {
        // The caller holds the transaction here: the id changes in several tables, and confirma
        // makes the changes final together.
        Transacao transacao;
        QVERIFY(AlteraDeclarante({kCpf, kAno}, dados));
        QVERIFY(transacao.confirma());
    }
    QCOMPARE(NomeDeclarante({kOutroCpf, kAno}), QStringLiteral("ANA MARIA"));
    // A null name is how NomeDeclarante answers for a report that isn't there, so the old key must
    // have nothing left under it.
    QVERIFY(NomeDeclarante({kCpf, kAno}).isNull());
    QCOMPARE(enderecos(kOutroCpf), (QStringList{"1:A:1", "2:B:0"}));
    QVERIFY(enderecos(kCpf).isEmpty());
    // The preparer's row is keyed by CPF and not by report, yet it has to follow the corrected id
    // when it is the declarant's own.
    QSqlQuery q(Conexao());
    q.exec(QStringLiteral("SELECT ResponsavelZevCPF FROM tb_Responsavel_ZEV"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), kOutroCpf);
}

// No widget is used, so an application object without a GUI is enough. The .moc include below is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstCadastroDeclarante)
#include "tst_cadastrodeclarante.moc"
