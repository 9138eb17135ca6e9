// The whole-report delete: every row of the report goes, other reports keep every row, a shared
// person goes with the last report that names it, and a failure part-way leaves everything as it was.
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "maintenance/ExclusaoRelatorio.h"

#include <QSqlQuery>
#include <QTest>

using namespace zev;
using namespace zev::teste;

namespace {

const QString kAno = QStringLiteral("2008");
const QString kRelatorioA = QStringLiteral("111.444.777-35");
const QString kRelatorioB = QStringLiteral("11.222.333/0001-81");

// A names operator O1, technician T1 and preparer Z1; B names O2, T1 and Z2; O9 is named by no report.
void CriaDoisRelatorios()
{
    RelatorioTeste({kRelatorioA, kAno}).completo({QStringLiteral("O1"), QStringLiteral("T1"), QStringLiteral("Z1")});
    RelatorioTeste({kRelatorioB, kAno}).completo({QStringLiteral("O2"), QStringLiteral("T1"), QStringLiteral("Z2")});
    CriaPessoa(QStringLiteral("tb_Operador_Mina"), QStringLiteral("OperadorMinaCPF_CNPJ"), QStringLiteral("O9"));
}

QStringList pessoas()
{
    QStringList nomes;
    QSqlQuery q =
        executa(Conexao(), QStringLiteral("SELECT OperadorMinaCPF_CNPJ FROM tb_Operador_Mina UNION ALL "
                                          "SELECT ResponsavelTecnicoLavraCPF FROM tb_Responsavel_Tecnico_Lavra "
                                          "UNION ALL SELECT ResponsavelZevCPF FROM tb_Responsavel_ZEV"));
    while (q.next())
        nomes << q.value(0).toString();
    nomes.sort();
    return nomes;
}

} // namespace

class TstExclusaoRelatorio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void apagaSoORelatorioEPessoasOrfas();
    void falhaNoMeioNaoApagaNada();
};

void TstExclusaoRelatorio::apagaSoORelatorioEPessoasOrfas()
{
    ProgramaTeste programa;
    CriaDoisRelatorios();
    const QMap<QString, int> antesB = LinhasPorTabela(Conexao(), kRelatorioB, kAno);

    QSqlError erro;
    QVERIFY2(ExcluiRelatorio({kRelatorioA, kAno}, &erro), qPrintable(erro.text()));

    const QMap<QString, int> depoisA = LinhasPorTabela(Conexao(), kRelatorioA, kAno);
    for (auto it = depoisA.begin(); it != depoisA.end(); ++it)
        QVERIFY2(it.value() == 0, qPrintable(it.key()));
    QCOMPARE(LinhasPorTabela(Conexao(), kRelatorioB, kAno), antesB);
    QCOMPARE(pessoas(),
             (QStringList{QStringLiteral("O2"), QStringLiteral("O9"), QStringLiteral("T1"), QStringLiteral("Z2")}));

    // A key that matches nothing changes nothing.
    QVERIFY(ExcluiRelatorio({kRelatorioA, kAno}));
    QCOMPARE(LinhasPorTabela(Conexao(), kRelatorioB, kAno), antesB);
}

void TstExclusaoRelatorio::falhaNoMeioNaoApagaNada()
{
    ProgramaTeste programa;
    CriaDoisRelatorios();
    const QMap<QString, int> antesA = LinhasPorTabela(Conexao(), kRelatorioA, kAno);
    const QStringList antesPessoas = pessoas();
    // The declarant row goes last: refusing it fails the delete after everything else was deleted.
    ProgramaTeste::executa(QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE DELETE ON tb_Minerador "
                                          "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));

    QSqlError erro;
    QVERIFY(!ExcluiRelatorio({kRelatorioA, kAno}, &erro));
    QVERIFY(erro.text().contains(QStringLiteral("recusado")));
    QCOMPARE(LinhasPorTabela(Conexao(), kRelatorioA, kAno), antesA);
    QCOMPARE(pessoas(), antesPessoas);
}

QTEST_GUILESS_MAIN(TstExclusaoRelatorio)
#include "tst_exclusaorelatorio.moc"
