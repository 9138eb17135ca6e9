/*
 * Times readings of the report database against a reference reading and returns both as lists of
 * milliseconds, one entry per run. RelatorioSozinho has to make its single-report copy first,
 * because MedeComandos reads the same commands on the full database and on that copy in turn. The
 * other measurements set a command against its bare statement, one collation against another, and
 * one database against another. They open and close the shared connection themselves, so they are
 * run one after the other. A failed statement or an unexpected row goes to aborta instead of into
 * the figures.
 */
#include "MedicaoConsultas.h"

#include "core/BancoDados.h"
#include "core/ComandosDados.h"
#include "core/Pessoa.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace zev::bench {

namespace {

const QString kSozinho = QStringLiteral("the same, the report alone in its database");

void executa(QSqlQuery& q, const QString& sql)
{
    if (!q.exec(sql))
        aborta(QStringLiteral("%1: %2").arg(sql, q.lastError().text()));
}

// The time of each report command on one database, read whole as a grid reads it; the first reading
// of each only warms the connection.
void mede(const QString& banco, const ChaveRelatorio& chave, const QStringList& nomes,
          QHash<QString, QList<double>>& tempos, QHash<QString, qint64>& linhas)
{
    abre(banco);
    for (const QString& nome : nomes) {
        AbreComando(chave, nome);
        const Cronometro cronometro;
        const ResultadoComando resultado = AbreComando(chave, nome);
        // Appended, so entry i of a command's list belongs to run i as long as mede is called once
        // per run on that list; the totals in MedeComandos index the lists that way.
        tempos[nome] << cronometro.tempo();
        if (!resultado.ok())
            aborta(QStringLiteral("data command %1: %2").arg(nome, resultado.erro.text()));
        // Overwritten at each call: the count that stays comes from the database read last, which
        // in MedeComandos is the one with the report alone.
        linhas[nome] = resultado.RecordCount();
    }
    FechaConexao();
}

// Runs a reading and walks its rows; returns the rows.
qint64 le(QSqlQuery& q)
{
    // The query must arrive prepared. exec starts it again from the first row, so MedeColacao can
    // walk the same object run after run.
    if (!q.exec())
        aborta(QStringLiteral("%1: %2").arg(q.lastQuery(), q.lastError().text()));
    qint64 linhas = 0;
    while (q.next()) {
        q.value(0);
        ++linhas;
    }
    return linhas;
}

} // namespace

QString RelatorioSozinho(const QString& base, const QString& destino, const ChaveRelatorio& chave)
{
    copiaArquivo(base, destino);
    const QString nome = QStringLiteral("bench_sozinho");
    {
        // The inner block destroys the query and the database handle before the connection is
        // closed by name; Qt expects no object to be using a connection when it is removed.
        QSqlDatabase db = AbreConexaoAvulsa(nome, destino);
        if (!db.isOpen())
            aborta(QStringLiteral("cannot open %1").arg(destino));
        QSqlQuery q(db);
        executa(q, QStringLiteral("PRAGMA foreign_keys = OFF"));
        QStringList tabelas;
        // The join gives one row per key column found, so a table with both columns groups to 2
        // and is taken, while one with only AnoBaseZev groups to 1 and keeps all its rows.
        executa(q, QStringLiteral("SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) p "
                                  "WHERE m.type = 'table' AND p.name IN ('MineradorCPF_CNPJ', 'AnoBaseZev') "
                                  "GROUP BY m.name HAVING count(*) = 2"));
        // The names are collected before the first delete, since the same query object is prepared
        // again below and this result would be lost.
        while (q.next())
            tabelas << q.value(0).toString();
        executa(q, QStringLiteral("BEGIN"));
        for (const QString& tabela : tabelas) {
            // Both keys must match for a row to stay, so another year of the same declarant is
            // deleted too. The table name is put into the text because SQL parameters can stand
            // for values but not for names.
            q.prepare(
                QStringLiteral("DELETE FROM \"%1\" WHERE NOT (MineradorCPF_CNPJ = ? AND AnoBaseZev = ?)").arg(tabela));
            q.addBindValue(chave.declarante);
            q.addBindValue(chave.anoBase);
            if (!q.exec())
                aborta(QStringLiteral("leaving the report alone: ") + q.lastError().text());
        }
        executa(q, QStringLiteral("COMMIT"));
        // VACUUM is refused inside a transaction, hence its place after COMMIT. It rebuilds the
        // file without the pages the deletes freed, which would otherwise leave the reference as
        // large as the full database.
        executa(q, QStringLiteral("VACUUM"));
    }
    FechaConexaoAvulsa(nome);
    return destino;
}

QList<Linha> MedeComandos(const QString& base, const QString& sozinho, const ChaveRelatorio& chave, int runs)
{
    QStringList nomes;
    for (const QString& nome : NomesComandos())
        if (ComandoDados(nome)->porRelatorio)
            nomes << nome;
    QHash<QString, QList<double>> nossos, referencias;
    QHash<QString, qint64> linhas;
    // The two databases take turns within each run, so a slow spell of the machine falls on both
    // sides and not on one alone.
    for (int i = 0; i < runs; ++i) {
        mede(base, chave, nomes, nossos, linhas);
        mede(sozinho, chave, nomes, referencias, linhas);
    }

    QList<Linha> resultado;
    for (const char* nome :
         {"DetalheTransferencia", "DetalheTransferenciaMinerio", "DetalheTransferenciaEntreUsinas"}) {
        const QString n = QString::fromLatin1(nome);
        resultado << Linha{QStringLiteral("data command ") + n, linhas.value(n), nossos.value(n), referencias.value(n),
                           kSozinho};
    }

    // With ZEV_BENCH_COMANDOS naming parts of command names (separated by commas), a line of its own for each report
    // data command whose name holds one.
    const QStringList pedidos = qEnvironmentVariable("ZEV_BENCH_COMANDOS").split(u',', Qt::SkipEmptyParts);
    // An unset variable gives an empty list and adds no line. The match is case-sensitive, and one
    // of the three commands above gets a second line when its name matches.
    for (const QString& nome : nomes)
        if (std::any_of(pedidos.cbegin(), pedidos.cend(), [&nome](const QString& p) { return nome.contains(p); }))
            resultado << Linha{QStringLiteral("data command ") + nome, linhas.value(nome), nossos.value(nome),
                               referencias.value(nome), kSozinho};

    Linha todos{QStringLiteral("all %1 report data commands").arg(nomes.size()), 0, {}, {}, kSozinho};
    // Sums across the commands within one run, so the total has a spread of its own: commands of 3
    // and 5 ms in run 0 give 8 ms as the first entry.
    for (int i = 0; i < runs; ++i) {
        double nosso = 0, referencia = 0;
        for (const QString& nome : nomes) {
            nosso += nossos[nome][i];
            referencia += referencias[nome][i];
        }
        todos.nossos << nosso;
        todos.referencias << referencia;
    }
    for (const QString& nome : nomes)
        todos.linhas += linhas.value(nome);
    resultado << todos;

    // The command that grows most with the other reports, among those that take long enough to tell.
    QString pior;
    double piorRazao = 0;
    for (const QString& nome : nomes) {
        // References under 0.5 ms are passed over, because their ratios are mostly noise: 0.2 ms
        // growing to 0.8 ms would count as 4 and hide a command going from 10 to 25 ms, which is
        // 2.5.
        const double referencia = mediana(referencias[nome]);
        if (referencia < 0.5)
            continue;
        const double razao = mediana(nossos[nome]) / referencia;
        if (razao > piorRazao) {
            piorRazao = razao;
            pior = nome;
        }
    }
    if (!pior.isEmpty())
        resultado << Linha{QStringLiteral("most growing data command: ") + pior, linhas.value(pior), nossos.value(pior),
                           referencias.value(pior), kSozinho};
    return resultado;
}

QList<Linha> MedeAberturaSemLinhas(const QString& base, const ChaveRelatorio& vazio, int runs)
{
    abre(base);
    QStringList nomes;
    QList<std::pair<QString, QVariantList>> executados;
    for (const QString& nome : NomesComandos()) {
        if (!ComandoDados(nome)->porRelatorio)
            continue;
        QSqlError erro;
        // Opened once, untimed, to learn the SQL text and the bound values that the command really
        // used; the reference below replays exactly these.
        QSqlQuery q = ConsultaComando(vazio, nome, {}, &erro);
        if (erro.isValid())
            aborta(QStringLiteral("data command %1: %2").arg(nome, erro.text()));
        nomes << nome;
        executados.append({q.lastQuery(), q.boundValues()});
    }
    Linha l{QStringLiteral("open all %1 report data commands, no rows").arg(nomes.size()),
            0,
            {},
            {},
            QStringLiteral("the statement each command ran, prepared and executed once")};
    for (int i = 0; i < runs; ++i) {
        // One timing covers the whole set of commands. The row check sits inside it and also
        // guards the premise: a report that has rows ends in aborta.
        const Cronometro nosso;
        for (const QString& nome : nomes)
            if (const ResultadoComando r = AbreComando(vazio, nome); !r.ok() || r.RecordCount() != 0)
                aborta(QStringLiteral("data command %1 for a report without rows: %2").arg(nome, r.erro.text()));
        l.nossos << nosso.tempo();
        const Cronometro referencia;
        for (const auto& [sql, valores] : executados) {
            // A new query each time, so that preparing is part of the reference just as the line's
            // description says.
            QSqlQuery q(Conexao());
            q.prepare(sql);
            for (const QVariant& v : valores)
                q.addBindValue(v);
            le(q);
        }
        l.referencias << referencia.tempo();
    }
    FechaConexao();
    return {l};
}

QList<Linha> MedeColacao(const QString& base, int runs)
{
    const QString municipios =
        QStringLiteral("SELECT DescMunicipio FROM tb_Municipio ORDER BY DescMunicipio COLLATE %1");
    // The recursive part counts k from 1 to 10 and the join repeats each name once per k, so 5000
    // names become 50000 rows to sort.
    const QString dezVezes =
        QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 10) "
                       "SELECT m.DescMunicipio FROM tb_Municipio m, n ORDER BY m.DescMunicipio COLLATE %1");
    abre(base);
    QList<Linha> resultado;
    for (const auto& [operacao, sql] :
         {std::pair{QStringLiteral("ORDER BY COLLATE PTBR, municipality names"), municipios},
          std::pair{QStringLiteral("ORDER BY COLLATE PTBR, municipality names x 10"), dezVezes}}) {
        // Prepared once and outside the timings. SQLite resolves a collation while preparing, so a
        // connection that does not know PTBR fails here and not in the middle of a run.
        QSqlQuery ptbr(Conexao()), nocase(Conexao());
        ptbr.setForwardOnly(true);
        nocase.setForwardOnly(true);
        if (!ptbr.prepare(sql.arg(QStringLiteral("PTBR"))) || !nocase.prepare(sql.arg(QStringLiteral("NOCASE"))))
            aborta(operacao + QStringLiteral(": ") + ptbr.lastError().text());
        // This walk supplies the row count and warms the first statement; the one after it does
        // the same warming for NOCASE.
        Linha l{operacao, le(ptbr), {}, {}, QStringLiteral("the same with COLLATE NOCASE")};
        le(nocase);
        for (int i = 0; i < runs; ++i) {
            const Cronometro nosso;
            le(ptbr);
            l.nossos << nosso.tempo();
            const Cronometro referencia;
            le(nocase);
            l.referencias << referencia.tempo();
        }
        resultado << l;
    }
    FechaConexao();
    return resultado;
}

Linha MedeBuscaPessoa(const QString& nosso, const QString& referencia, int runs, const QString& variante,
                      const QString& descricao)
{
    constexpr int kBuscas = 20;
    Linha l{QStringLiteral("%1 person look-ups by id (BuscaNomePessoa), %2").arg(kBuscas).arg(variante),
            0,
            {},
            {},
            descricao};
    // Opens the database afresh, makes one untimed look-up with another id, then times 20
    // different ids, from 98.765.400 to 98.765.419. The result is the time of all 20 together, and
    // a name found or an error ends in aborta.
    const auto mede = [](const QString& banco) {
        abre(banco);
        QSqlError erro;
        BuscaNomePessoa(QStringLiteral("98.765.432/0001-98"), &erro);
        const Cronometro cronometro;
        for (int i = 0; i < kBuscas; ++i)
            if (!BuscaNomePessoa(QStringLiteral("98.765.%1/0001-98").arg(400 + i), &erro).isEmpty() || erro.isValid())
                aborta(QStringLiteral("a person look-up: ") + erro.text());
        const double tempo = cronometro.tempo();
        FechaConexao();
        return tempo;
    };
    for (int i = 0; i < runs; ++i) {
        l.nossos << mede(nosso);
        l.referencias << mede(referencia);
    }
    return l;
}

} // namespace zev::bench
