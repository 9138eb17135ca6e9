// Every data command, opened for one report, and every reading a chapter screen makes while it opens on a
// report and shows its first record, reads that report's rows only: the statement the engine runs holds no
// full scan of a table that carries the report key and builds no automatic index, the two plans whose cost
// grows with every other report stored in the database. So does looking a person up by CPF or CNPJ across
// the reports. Plans are taken from the statement text and bound values the engine executed, on the working
// schema (no statistics, so the plan does not depend on the rows present). The stored-reports list, which
// reads them all, is not a report command.
#include "core/ComandosDados.h"

#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "capitulos/TelasCapitulos.h"
#include "core/BancoDados.h"
#include "core/Dicas.h"
#include "core/EstadoGlobal.h"
#include "core/Pessoa.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QSqlDriver>
#include <QTest>

#include <sqlite3.h>

#include <functional>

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

// Why a statement reads other reports' rows (the tables it walks whole, an automatic index), with its plan;
// empty when it reads the report's own rows only.
QString leOutrosRelatorios(const QString& sql, const QVariantList& valores)
{
    static const QSet<QString> relatorio = tabelasDeRelatorio();
    static const QHash<int, QString> raizes = tabelaPorRaiz();
    // In the program: a cursor opened on a b-tree of the main database and started from its first or last row
    // walks the whole b-tree.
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
        return QString();
    return QStringLiteral("scans %1%2\n    %3")
        .arg(QStringList(varridas.begin(), varridas.end()).join(QStringLiteral(", ")),
             automatico ? QStringLiteral(" with an automatic index") : QString(), plano.join(QStringLiteral("\n    ")));
}

// The readings run on the shared connection while it records, with their bound values written in (trigger
// programs and writes left out).
class Gravador {
public:
    Gravador() : m_banco(*static_cast<sqlite3* const*>(Conexao().driver()->handle().constData()))
    {
        sqlite3_trace_v2(m_banco, SQLITE_TRACE_STMT, &Gravador::registra, this);
    }
    ~Gravador() { sqlite3_trace_v2(m_banco, 0, nullptr, nullptr); }
    Gravador(const Gravador&) = delete;
    Gravador& operator=(const Gravador&) = delete;

    const QStringList& leituras() const { return m_leituras; }

private:
    static int registra(unsigned, void* contexto, void* comando, void* texto)
    {
        auto* stmt = static_cast<sqlite3_stmt*>(comando);
        if (qstrncmp(static_cast<const char*>(texto), "--", 2) == 0 || !sqlite3_stmt_readonly(stmt))
            return 0;
        if (char* expandido = sqlite3_expanded_sql(stmt)) {
            static_cast<Gravador*>(contexto)->m_leituras << QString::fromUtf8(expandido);
            sqlite3_free(expandido);
        }
        return 0;
    }

    sqlite3* m_banco;
    QStringList m_leituras;
};

// The readings that read other reports' rows, each once, named by what ran them.
void confere(const QString& origem, const QStringList& leituras, QSet<QString>& vistas, QStringList& falhas)
{
    for (const QString& sql : leituras) {
        // A statement that only reads the columns' names walks no rows.
        if (vistas.contains(sql) || sql.endsWith(QLatin1String(" LIMIT 0")))
            continue;
        vistas << sql;
        if (const QString motivo = leOutrosRelatorios(sql, {}); !motivo.isEmpty())
            falhas << QStringLiteral("%1: %2\n    %3").arg(origem, sql, motivo);
    }
}

} // namespace

class TestPlanoComandos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { program = std::make_unique<teste::ProgramaTeste>(); }
    void cleanup() { program.reset(); }

    void noCommandReadsOtherReports();
    void noScreenReadsOtherReports();
    void personLookUpsUseAnIndex();

private:
    std::unique_ptr<teste::ProgramaTeste> program;
};

void TestPlanoComandos::noCommandReadsOtherReports()
{
    QVERIFY(tabelasDeRelatorio().contains(QStringLiteral("tb_Minerio_Transferencia_Usina")));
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
        if (const QString motivo = leOutrosRelatorios(sql, valores); !motivo.isEmpty())
            falhas << nome + QStringLiteral(": ") + motivo;
    }
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
}

// Each chapter screen opened in a work area on a report with units of every kind, as the dispatcher opens it,
// showing its first record.
void TestPlanoComandos::noScreenReadsOtherReports()
{
    const ChaveRelatorio chave{QStringLiteral("11.111.111/0001-91"), QStringLiteral("2008")};
    teste::RelatorioTeste(chave).unidades({2, 2, 2, 2});
    // The tips would wait for a click.
    for (const Dica dica :
         {Dica::AgrupamentoLavra, Dica::AgrupamentoAgua, Dica::Reserva, Dica::Geologia, Dica::Substancia})
        QVERIFY(GravaEscolhaDica(dica, true));
    g.gstrMineradorCPF_CNPJ = chave.declarante;
    g.gstrAnoBaseZEV = chave.anoBase;

    // Every chapter screen of the tree, and those no node opens.
    QList<std::pair<const char*, std::function<QWidget*()>>> telas;
    for (const TelaDoCapitulo& t : TelasCapitulos())
        telas.append({t.nome, t.cria});
    QWidget principal;
    principal.resize(1024, 740);
    auto* area = new QMdiArea(&principal);
    area->resize(principal.size());
    principal.show();
    QSet<QString> vistas;
    QStringList falhas;
    for (const auto& [nome, cria] : telas) {
        QStringList leituras;
        {
            const Gravador gravador;
            QMdiSubWindow* janela = area->addSubWindow(cria());
            janela->show();
            area->setActiveSubWindow(janela);
            QCoreApplication::processEvents();
            leituras = gravador.leituras();
            delete janela;
        }
        QVERIFY2(!leituras.isEmpty(), nome);
        confere(QLatin1String(nome), leituras, vistas, falhas);
    }
    for (const QString& f : falhas)
        qWarning("%s", qPrintable(f));
    QVERIFY2(falhas.isEmpty(), "the readings above read other reports' rows");
}

// The name offered for a CPF or CNPJ typed in a new report, and the person found for each screen that looks
// one up, are read through an index of the id in every table that names persons.
void TestPlanoComandos::personLookUpsUseAnIndex()
{
    const QString id = QStringLiteral("55.555.555/0001-55");
    QStringList leituras;
    {
        const Gravador gravador;
        QSqlError erro;
        BuscaNomePessoa(id, &erro);
        QVERIFY2(!erro.isValid(), qPrintable(erro.text()));
        for (const QString& tela :
             {QString(), QStringLiteral("frmInfCadReprVELM"), QStringLiteral("frmInfCadRespTecZEV")})
            QVERIFY(PesquisaPessoa(QStringLiteral("2008"), id, tela).ok());
        leituras = gravador.leituras();
    }
    QVERIFY(leituras.size() >= 11);
    QSet<QString> vistas;
    QStringList falhas;
    confere(QStringLiteral("person look-up"), leituras, vistas, falhas);
    for (const QString& f : falhas)
        qWarning("%s", qPrintable(f));
    QVERIFY2(falhas.isEmpty(), "the look-ups above read other reports' rows");
}

QTEST_MAIN(TestPlanoComandos)
#include "tst_planocomandos.moc"
