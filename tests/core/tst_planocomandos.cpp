// Every data command, opened for one report, reads that report's rows only: the statement the engine runs
// holds no full scan of a table that carries the report key and builds no automatic index, the two
// plans whose cost grows with every other report stored in the database. Plans are taken from the
// statement text and bound values the engine executed, on the working schema (no statistics, so the
// plan does not depend on the rows present). The stored-reports list, which reads them all, is not a
// report command.
#include "core/ComandosDados.h"

#include "ProgramaTeste.h"
#include "core/BancoDados.h"

#include <QHash>
#include <QSet>
#include <QTest>

using namespace zev;

namespace {

// The tables that hold rows of every report.
QSet<QString> tabelasDeRelatorio()
{
    QSqlQuery q(Conexao());
    q.exec(QStringLiteral("SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) p WHERE m.type = 'table' "
                          "AND p.name IN ('MineradorCPF_CNPJ', 'AnoBaseZev') GROUP BY m.name HAVING count(*) = 2"));
    QSet<QString> tabelas;
    while (q.next())
        tabelas << q.value(0).toString();
    return tabelas;
}

// The table each page number roots (a table's own b-tree or one of its indexes).
QHash<int, QString> tabelaPorRaiz()
{
    QSqlQuery q(Conexao());
    q.exec(QStringLiteral("SELECT rootpage, tbl_name FROM sqlite_master WHERE rootpage > 0"));
    QHash<int, QString> raizes;
    while (q.next())
        raizes.insert(q.value(0).toInt(), q.value(1).toString());
    return raizes;
}

QList<QVariantList> linhas(const QString& sql, const QVariantList& valores)
{
    QSqlQuery q(Conexao());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    QList<QVariantList> resultado;
    while (q.next()) {
        QVariantList linha;
        for (int c = 0; c < q.record().count(); ++c)
            linha << q.value(c);
        resultado << linha;
    }
    return resultado;
}

} // namespace

class TestPlanoComandos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { program = std::make_unique<teste::ProgramaTeste>(); }
    void cleanup() { program.reset(); }

    void noCommandReadsOtherReports();

private:
    std::unique_ptr<teste::ProgramaTeste> program;
};

void TestPlanoComandos::noCommandReadsOtherReports()
{
    const QSet<QString> relatorio = tabelasDeRelatorio();
    QVERIFY(relatorio.contains(QStringLiteral("tb_Minerio_Transferencia_Usina")));
    const QHash<int, QString> raizes = tabelaPorRaiz();
    const ChaveRelatorio chave{QStringLiteral("11.111.111/0001-91"), QStringLiteral("2008")};
    QStringList falhas;
    for (const QString& nome : NomesComandos()) {
        // The list of stored reports reads them all by its nature.
        if (!ComandoDados(nome)->porRelatorio)
            continue;
        QSqlError erro;
        QSqlQuery executada = ConsultaComando(chave, nome, {}, &erro);
        QVERIFY2(!erro.isValid(), qPrintable(nome + QStringLiteral(": ") + erro.text()));
        const QString sql = executada.lastQuery();
        const QVariantList valores = executada.boundValues();
        executada.finish();

        // In the program: a cursor opened on a b-tree of the main database and started from its first or
        // last row walks the whole b-tree.
        QHash<int, QString> cursores;
        QSet<QString> varridas;
        for (const QVariantList& op : linhas(QStringLiteral("EXPLAIN ") + sql, valores)) {
            const QString codigo = op.at(1).toString();
            const int cursor = op.at(2).toInt();
            if (codigo == QLatin1String("OpenRead") && op.at(4).toInt() == 0)
                cursores.insert(cursor, raizes.value(op.at(3).toInt()));
            else if ((codigo == QLatin1String("Rewind") || codigo == QLatin1String("Last")) &&
                     relatorio.contains(cursores.value(cursor)))
                varridas << cursores.value(cursor);
        }
        QStringList plano;
        bool automatico = false;
        for (const QVariantList& passo : linhas(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, valores)) {
            plano << passo.at(3).toString();
            automatico = automatico || plano.last().contains(QLatin1String("AUTOMATIC"));
        }
        if (varridas.isEmpty() && !automatico)
            continue;
        falhas << QStringLiteral("%1: scans %2%3\n    %4")
                      .arg(nome, QStringList(varridas.begin(), varridas.end()).join(QStringLiteral(", ")),
                           automatico ? QStringLiteral(" with an automatic index") : QString(),
                           plano.join(QStringLiteral("\n    ")));
    }
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
}

QTEST_MAIN(TestPlanoComandos)
#include "tst_planocomandos.moc"
