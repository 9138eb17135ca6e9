// Times the heavy report operations on a generated database of 50 reports, one of them large, against
// the floor of the same statements run by the sqlite3 shell on an identical copy: the report copy into
// a fresh template, the whole-report delete, and the mine, plant and complex cascades.
#include "GeradorRelatorios.h"

#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "maintenance/CascataUnidades.h"
#include "maintenance/ExclusaoRelatorio.h"
#include "maintenance/ListasTabelas.h"
#include "platform/Mensagens.h"
#include "reportfiles/CopiaRelatorio.h"
#include "rights/CaracterizacaoLegal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace zev;
using namespace zev::bench;

namespace {

constexpr int kRelatorios = 50;
constexpr int kIndiceGrande = 24;
constexpr int kReplicasPequeno = 24;
const QString kAno = QStringLiteral("2008");

QTextStream& saida()
{
    static QTextStream s(stdout);
    return s;
}

// The work folder, removed on an early exit too unless it is to be kept.
QString pastaTemporaria;
bool manterPasta = false;

[[noreturn]] void aborta(const QString& motivo)
{
    saida().flush();
    if (!manterPasta && !pastaTemporaria.isEmpty())
        QDir(pastaTemporaria).removeRecursively();
    std::fprintf(stderr, "bench_relatorio: %s\n", qPrintable(motivo));
    std::exit(1);
}

// A failing operation shows its message on the console instead of a dialog.
class MensagensNoConsole : public platform::MessageHandler {
public:
    int show(const platform::MessageRequest& pedido) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(pedido.text));
        return platform::vbOK;
    }
};

QString idRelatorio(int indice)
{
    return QString::asprintf("%02d.%03d.%03d/0001-%02d", 10 + indice, 100 + indice * 7, 200 + indice * 3, indice);
}

// Rows per table of a database file, every table included.
QMap<QString, qint64> linhasPorTabela(const QString& caminho)
{
    const QString nome = QStringLiteral("bench_contagem");
    QMap<QString, qint64> linhas;
    {
        QSqlDatabase db = AbreConexaoAvulsa(nome, caminho);
        if (!db.isOpen())
            aborta(QStringLiteral("cannot open %1").arg(caminho));
        QStringList tabelas;
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
        while (q.next())
            tabelas << q.value(0).toString();
        for (const QString& tabela : tabelas) {
            q.exec(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(tabela));
            if (q.next())
                linhas.insert(tabela, q.value(0).toLongLong());
        }
    }
    FechaConexaoAvulsa(nome);
    return linhas;
}

// Rows of one report over every table that carries the report key.
qint64 linhasDoRelatorio(const QString& caminho, const QString& id)
{
    const QString nome = QStringLiteral("bench_contagem");
    qint64 soma = 0;
    {
        QSqlDatabase db = AbreConexaoAvulsa(nome, caminho);
        QStringList tabelas;
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) p "
                              "WHERE m.type = 'table' AND p.name = 'MineradorCPF_CNPJ'"));
        while (q.next())
            tabelas << q.value(0).toString();
        for (const QString& tabela : tabelas) {
            q.prepare(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?")
                          .arg(tabela));
            q.addBindValue(id);
            q.addBindValue(kAno);
            if (q.exec() && q.next())
                soma += q.value(0).toLongLong();
        }
    }
    FechaConexaoAvulsa(nome);
    return soma;
}

qint64 total(const QMap<QString, qint64>& linhas)
{
    qint64 soma = 0;
    for (const qint64 n : linhas)
        soma += n;
    return soma;
}

// The tables whose row counts differ between two databases.
QStringList diferencas(const QMap<QString, qint64>& a, const QMap<QString, qint64>& b)
{
    QStringList tabelas;
    for (auto it = a.begin(); it != a.end(); ++it)
        if (b.value(it.key(), -1) != it.value())
            tabelas << QStringLiteral("%1 (%2 / %3)").arg(it.key()).arg(it.value()).arg(b.value(it.key(), -1));
    return tabelas;
}

QString copiaArquivo(const QString& origem, const QString& destino)
{
    QFile::remove(destino);
    if (!QFile::copy(origem, destino))
        aborta(QStringLiteral("cannot copy %1 to %2").arg(origem, destino));
    QFile(destino).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return destino;
}

double ms(const QElapsedTimer& t)
{
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

class Cronometro {
public:
    Cronometro() { m_relogio.start(); }
    double tempo() const { return ms(m_relogio); }

private:
    QElapsedTimer m_relogio;
};

double mediana(QList<double> valores)
{
    std::sort(valores.begin(), valores.end());
    const qsizetype n = valores.size();
    return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
}

QString aspas(const QString& nome)
{
    return QLatin1Char('"') + nome + QLatin1Char('"');
}

QStringList colunas(const QString& tabela)
{
    QSqlQuery q(Conexao());
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
    q.addBindValue(tabela);
    q.exec();
    QStringList nomes;
    while (q.next())
        nomes << aspas(q.value(0).toString());
    return nomes;
}

const QString kDoRelatorio = QStringLiteral("MineradorCPF_CNPJ = @id AND AnoBaseZev = @ano");

// The shell scripts: parameters, then the work in one transaction. The preamble alone, with the
// schemas read, is the baseline that is subtracted (process start, opening, parsing the schemas).
struct Roteiro {
    QString preambulo;
    QString trabalho;
};

QString parametros(const QString& id, const QString& ano, const QString& origem = QString())
{
    QString texto =
        QStringLiteral(".parameter init\n.parameter set @id \"'%1'\"\n.parameter set @ano \"'%2'\"\n").arg(id, ano);
    if (!origem.isEmpty())
        texto += QStringLiteral(".parameter set @origem \"'%1'\"\n").arg(origem);
    return texto;
}

// The copy as set SQL: every listed table, in slot order, the same rows and columns the program copies.
Roteiro roteiroCopia(const QString& id, const QString& ano, const QString& origem)
{
    Roteiro r;
    r.preambulo =
        parametros(id, ano, origem) +
        QStringLiteral("PRAGMA foreign_keys = OFF;\nATTACH DATABASE @origem AS origem;\n"
                       "SELECT count(*) FROM main.sqlite_master;\nSELECT count(*) FROM origem.sqlite_master;\n");
    r.trabalho = QStringLiteral("BEGIN;\n");
    for (int slot = 1; slot <= gstrMatrizTabelas.tamanho(); ++slot) {
        const QString tabela = gstrMatrizTabelas[slot];
        const QString lista = colunas(tabela).join(QStringLiteral(", "));
        QString condicao = kDoRelatorio;
        if (slot >= kSlotsPessoas.de && slot <= kSlotsPessoas.ate) {
            for (const VinculoPessoa& v : kVinculosPessoas)
                if (v.slot == slot)
                    condicao = QStringLiteral("%1 IN (SELECT %1 FROM origem.%2 WHERE %3)")
                                   .arg(QLatin1String(v.coluna), QLatin1String(v.tabelaVinculo), kDoRelatorio);
        } else if (slot >= kSlotsExtensiveis.de && slot <= kSlotsExtensiveis.ate) {
            condicao = QStringLiteral("Inclusao <> 0");
        }
        r.trabalho += QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM origem.%1 WHERE %3;\n")
                          .arg(aspas(tabela), lista, condicao);
    }
    r.trabalho += QStringLiteral("COMMIT;\n");
    return r;
}

// The whole-report delete as set SQL, in the program's order: the tables only cascades reach and the
// correlations, the report's tables but the units and links the person pass needs, then per person
// kind the named persons, the links, the units, and the persons no report names any more.
Roteiro roteiroExclusao(const QString& id, const QString& ano)
{
    Roteiro r;
    r.preambulo =
        parametros(id, ano) + QStringLiteral("PRAGMA foreign_keys = ON;\nSELECT count(*) FROM main.sqlite_master;\n");
    QString& t = r.trabalho;
    t = QStringLiteral("BEGIN;\n");
    const auto apaga = [&t](const QString& tabela) {
        t += QStringLiteral("DELETE FROM %1 WHERE %2;\n").arg(aspas(tabela), kDoRelatorio);
    };
    QStringList primeiras = TabelasSomenteCascatas();
    primeiras << gstrMatrizTabelas.intervalo(kSlotsCorrelacao.de, kSlotsCorrelacao.ate);
    for (const QString& tabela : primeiras)
        apaga(tabela);
    constexpr int retidos[] = {22, 26, 78, 81, 138};
    for (int slot = kSlotsRelatorio.de; slot <= kSlotsRelatorio.ate; ++slot)
        if (std::find(std::begin(retidos), std::end(retidos), slot) == std::end(retidos))
            apaga(gstrMatrizTabelas[slot]);
    for (const VinculoPessoa& v : kVinculosPessoas) {
        const QString coluna = QLatin1String(v.coluna);
        const QString pessoa = QLatin1String(v.tabelaPessoa);
        const QString vinculo = QLatin1String(v.tabelaVinculo);
        t +=
            QStringLiteral("CREATE TEMP TABLE nomeadas_%1 AS SELECT DISTINCT %2 FROM %3 WHERE %4 AND %2 IS NOT NULL;\n")
                .arg(QString::number(v.slot), coluna, vinculo, kDoRelatorio);
        apaga(vinculo);
        if (v.slot == 141) {
            apaga(gstrMatrizTabelas[22]);
            apaga(gstrMatrizTabelas[81]);
        }
        t += QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT %2 FROM temp.nomeadas_%3) "
                            "AND NOT EXISTS (SELECT 1 FROM %4 l WHERE l.%2 = %1.%2);\n")
                 .arg(pessoa, coluna, QString::number(v.slot), vinculo);
    }
    t += QStringLiteral("COMMIT;\n");
    return r;
}

struct Shell {
    QString programa;
    QString pasta;

    // Runs a script on a database; returns the wall time in ms.
    double roda(const QString& banco, const QString& script, const QString& nome) const
    {
        const QString arquivo = QDir(pasta).filePath(nome);
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(script.toUtf8()) < 0)
            aborta(QStringLiteral("cannot write %1").arg(arquivo));
        f.close();
        QProcess p;
        p.setStandardInputFile(arquivo);
        p.setStandardOutputFile(QProcess::nullDevice());
        const Cronometro cronometro;
        p.start(programa, {QStringLiteral("-bail"), banco});
        if (!p.waitForFinished(10 * 60 * 1000))
            aborta(QStringLiteral("the sqlite3 shell did not finish"));
        const double tempo = cronometro.tempo();
        const QByteArray erros = p.readAllStandardError();
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !erros.isEmpty())
            aborta(QStringLiteral("the sqlite3 shell failed on %1: %2").arg(nome, QString::fromUtf8(erros)));
        return tempo;
    }

    // The work alone: the whole script less the preamble run on its own.
    double piso(const QString& banco, const Roteiro& r, const QString& nome, double* base = nullptr) const
    {
        const double preambulo = roda(banco, r.preambulo, nome + QStringLiteral("-base.sql"));
        const double tudo = roda(banco, r.preambulo + r.trabalho, nome + QStringLiteral(".sql"));
        if (base)
            *base = preambulo;
        return std::max(0.0, tudo - preambulo);
    }
};

// The runs of one operation; with a floor, run i of ours and run i of the floor ran one after the other.
struct Linha {
    QString operacao;
    qint64 linhas = 0;
    QList<double> nossos;
    QList<double> pisos;
};

// With --profile: the time each statement text took on the shared connection, summed over its runs.
struct Perfil {
    bool ligado = false;
    QHash<QString, std::pair<int, qint64>> porComando;

    static int registra(unsigned, void* contexto, void* comando, void* nanos)
    {
        auto* perfil = static_cast<Perfil*>(contexto);
        auto& [vezes, total] = perfil->porComando[QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(comando)))];
        ++vezes;
        total += *static_cast<qint64*>(nanos);
        return 0;
    }

    void liga(const QSqlDatabase& db)
    {
        if (!ligado)
            return;
        const QVariant handle = db.driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            if (auto* sqlite = *static_cast<sqlite3* const*>(handle.constData()))
                sqlite3_trace_v2(sqlite, SQLITE_TRACE_PROFILE, &Perfil::registra, this);
    }

    void imprime(const QString& operacao, int runs)
    {
        if (!ligado)
            return;
        QList<std::pair<qint64, QString>> ordem;
        qint64 soma = 0;
        for (auto it = porComando.begin(); it != porComando.end(); ++it) {
            ordem.append({it.value().second, it.key()});
            soma += it.value().second;
        }
        std::sort(ordem.begin(), ordem.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        QTextStream& s = saida();
        s << QStringLiteral("profile of %1: %2 statement texts, %3 ms per run in SQLite\n")
                 .arg(operacao)
                 .arg(porComando.size())
                 .arg(static_cast<double>(soma) / 1e6 / runs, 0, 'f', 1);
        for (qsizetype i = 0; i < std::min<qsizetype>(12, ordem.size()); ++i) {
            const auto& [vezes, total] = porComando.value(ordem[i].second);
            s << QStringLiteral("  %1 ms  %2x  %3\n")
                     .arg(static_cast<double>(total) / 1e6 / runs, 8, 'f', 2)
                     .arg(vezes / runs, 5)
                     .arg(ordem[i].second.simplified().left(150));
        }
        porComando.clear();
    }
};

Perfil perfil;

void abre(const QString& caminho)
{
    QSqlError erro;
    if (!AbreConexao(caminho, &erro))
        aborta(QStringLiteral("cannot open %1: %2").arg(caminho, erro.text()));
    perfil.liga(Conexao());
}

void geraBanco(const QString& caminho)
{
    abre(caminho);
    QSqlQuery q(Conexao());
    q.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    QSqlError erro;
    {
        Transacao transacao;
        for (int i = 0; i < kRelatorios; ++i) {
            const RelatorioGerado r{idRelatorio(i), kAno, i + 1,
                                    i == kIndiceGrande ? kReplicasGrande : kReplicasPequeno};
            if (!GeraRelatorio(r, &erro))
                aborta(QStringLiteral("generating report %1: %2").arg(i).arg(erro.text()));
        }
        if (!GeraDadosCompartilhados(&erro))
            aborta(QStringLiteral("generating the shared rows: %1").arg(erro.text()));
        if (!transacao.confirma())
            aborta(QStringLiteral("generating: %1").arg(transacao.erro().text()));
    }
    q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    q.exec(QStringLiteral("PRAGMA foreign_key_check"));
    if (q.next())
        aborta(QStringLiteral("the generated rows break a foreign key of %1 (parent %2)")
                   .arg(q.value(0).toString(), q.value(2).toString()));
    FechaConexao();
}

QString lista(const QList<double>& valores)
{
    QStringList textos;
    for (const double v : valores)
        textos << QString::number(v, 'f', 1);
    return textos.join(QLatin1Char(' '));
}

void imprime(const QList<Linha>& linhas)
{
    QTextStream& s = saida();
    s << QStringLiteral("\n%1 %2 %3 %4 %5\n")
             .arg(QStringLiteral("operation"), -52)
             .arg(QStringLiteral("rows"), 7)
             .arg(QStringLiteral("ours ms"), 9)
             .arg(QStringLiteral("floor ms"), 9)
             .arg(QStringLiteral("ratio"), 6);
    for (const Linha& l : linhas) {
        QString piso = QStringLiteral("-"), razao = QStringLiteral("-");
        if (!l.pisos.isEmpty()) {
            // The ratio of each pair of runs: both ran under the same load.
            QList<double> razoes;
            for (qsizetype i = 0; i < l.pisos.size(); ++i)
                if (l.pisos[i] > 0)
                    razoes << l.nossos[i] / l.pisos[i];
            piso = QString::number(mediana(l.pisos), 'f', 1);
            if (!razoes.isEmpty())
                razao = QString::number(mediana(razoes), 'f', 2);
        }
        s << QStringLiteral("%1 %2 %3 %4 %5\n")
                 .arg(l.operacao, -52)
                 .arg(l.linhas, 7)
                 .arg(QString::number(mediana(l.nossos), 'f', 1), 9)
                 .arg(piso, 9)
                 .arg(razao, 6);
    }
    s << QStringLiteral("(medians of %1 runs; floor: the same SQL in the sqlite3 shell, less its start-up; ratio: "
                        "median of ours over floor, run by run)\n")
             .arg(linhas.isEmpty() ? 0 : linhas.first().nossos.size());
    s << QStringLiteral("each run, ms:\n");
    for (const Linha& l : linhas) {
        s << QStringLiteral("  %1: ours %2").arg(l.operacao, lista(l.nossos));
        if (!l.pisos.isEmpty())
            s << QStringLiteral("; floor %1").arg(lista(l.pisos));
        s << '\n';
    }
    s.flush();
}

// The legal-characterization screen's reads on a report of 500 titles, each with three substances and two
// municipalities, added to a copy of the generated database: the titles grid and one title, warm (one
// run unmeasured first). Both read in a fixed number of statements, whatever the number of titles.
QList<Linha> medeTitulos(const QString& base, const QDir& pasta, int runs)
{
    constexpr int kTitulosGrade = 500;
    const ChaveRelatorio chave{QStringLiteral("99.999.999/0001-99"), kAno};
    abre(copiaArquivo(base, pasta.filePath(QStringLiteral("titulos.mdb"))));
    {
        Transacao transacao;
        Execucao ex;
        ex.executa(QStringLiteral("INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev) VALUES (?, ?)"),
                   {chave.declarante, chave.anoBase});
        QList<QVariantList> titulos, substancias, municipios;
        for (int i = 0; i < kTitulosGrade; ++i) {
            const QVariantList t{chave.declarante, chave.anoBase, QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
                                 QString::number(1990 + i % 18)};
            titulos << t + QVariantList{i % 10, QStringLiteral("T-%1").arg(i), QStringLiteral("2005-03-15"), 100.5};
            for (const int s : {1 + i % 3, 6, 7 + i % 5})
                substancias << t + QVariantList{s};
            for (const int m : {1 + i % 50, 100 + i % 50})
                municipios << t + QVariantList{m};
        }
        ex.executaLote(QStringLiteral("INSERT INTO tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                                      "IdDiplomaLegal, Numero, DOU, Area) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       titulos);
        ex.executaLote(QStringLiteral("INSERT INTO tb_Substancia_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, "
                                      "AnoVELM, IdSubstancia) VALUES (?, ?, ?, ?, ?)"),
                       substancias);
        ex.executaLote(QStringLiteral("INSERT INTO tb_Municipio_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, "
                                      "AnoVELM, IdMunicipio) VALUES (?, ?, ?, ?, ?)"),
                       municipios);
        if (!ex.ok() || !transacao.confirma())
            aborta(QStringLiteral("generating the titles: ") + ex.erro().text());
    }
    Linha grade{QStringLiteral("titles grid, 500 titles (LinhasGradeTitulos)"), kTitulosGrade, {}, {}};
    Linha titulo{QStringLiteral("one title of 500 (LeTitulo)"), 1, {}, {}};
    const direitos::ProcessoVELM meio{QStringLiteral("000250"), QString::number(1990 + 250 % 18)};
    for (int i = 0; i <= runs; ++i) {
        QList<direitos::LinhaGradeTitulo> linhas;
        std::optional<direitos::TituloArmazenado> lido;
        QSqlError erro;
        const Cronometro cronometroGrade;
        if (!direitos::LinhasGradeTitulos(chave, linhas, &erro) || linhas.size() != kTitulosGrade)
            aborta(QStringLiteral("the titles grid failed: ") + erro.text());
        const double tempoGrade = cronometroGrade.tempo();
        const Cronometro cronometroTitulo;
        if (!direitos::LeTitulo(chave, meio, lido, &erro) || !lido)
            aborta(QStringLiteral("reading a title failed: ") + erro.text());
        const double tempoTitulo = cronometroTitulo.tempo();
        if (i > 0) {
            grade.nossos << tempoGrade;
            titulo.nossos << tempoTitulo;
        }
    }
    FechaConexao();
    return {grade, titulo};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(QStringLiteral("Times the report copy, the whole-report delete and the unit "
                                                    "cascades on a generated large report."));
    opcoes.addHelpOption();
    const QCommandLineOption repeticoes(QStringLiteral("runs"), QStringLiteral("Runs of each operation (median)."),
                                        QStringLiteral("n"), QStringLiteral("5"));
    const QCommandLineOption pastaPrograma(QStringLiteral("program-folder"),
                                           QStringLiteral("Folder holding ZEV2009.mdb and ZEV2009.001."),
                                           QStringLiteral("dir"), QStringLiteral(ZEV_BUILT_PROGRAM_FOLDER));
    const QCommandLineOption shell(QStringLiteral("sqlite3"), QStringLiteral("The sqlite3 shell for the floor."),
                                   QStringLiteral("path"), QStringLiteral(ZEV_SQLITE3_SHELL));
    // In memory by default: the commits' disk flushes, the same on both sides, would only add noise.
    const QCommandLineOption pastaTrabalho(QStringLiteral("work-folder"),
                                           QStringLiteral("Where the databases are made (default /dev/shm when it "
                                                          "exists, else the temporary folder)."),
                                           QStringLiteral("dir"));
    const QCommandLineOption manter(QStringLiteral("keep"), QStringLiteral("Keep the work folder."));
    const QCommandLineOption perfilar(QStringLiteral("profile"),
                                      QStringLiteral("Print the costliest statements of the delete and cascades."));
    opcoes.addOptions({repeticoes, pastaPrograma, shell, pastaTrabalho, manter, perfilar});
    opcoes.process(app);
    const int runs = std::max(1, opcoes.value(repeticoes).toInt());
    const QDir programa(opcoes.value(pastaPrograma));
    platform::setMessageHandler(std::make_unique<MensagensNoConsole>());
    perfil.ligado = opcoes.isSet(perfilar);

    QString raiz = opcoes.value(pastaTrabalho);
    if (raiz.isEmpty())
        raiz = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QTemporaryDir temporaria(QDir(raiz).filePath(QStringLiteral("bench_relatorio-XXXXXX")));
    if (!temporaria.isValid())
        aborta(QStringLiteral("cannot make a work folder in %1").arg(raiz));
    manterPasta = opcoes.isSet(manter);
    temporaria.setAutoRemove(!manterPasta);
    pastaTemporaria = temporaria.path();
    const QDir pasta(temporaria.path());
    const Shell sqlite{opcoes.value(shell), pasta.path()};
    QTextStream& s = saida();

    // The database: 50 reports, one large.
    const QString base =
        copiaArquivo(programa.filePath(QStringLiteral("ZEV2009.mdb")), pasta.filePath(QStringLiteral("base.mdb")));
    const QString modelo = programa.filePath(QStringLiteral("ZEV2009.001"));
    const Cronometro geracao;
    geraBanco(base);
    const QString id = idRelatorio(kIndiceGrande);
    const QMap<QString, qint64> linhasBase = linhasPorTabela(base);
    s << QStringLiteral("work folder %1\ngenerated %2 reports in %3 ms: %4 rows in all (%5 in the large report), "
                        "%6 MB\n")
             .arg(pasta.path())
             .arg(kRelatorios)
             .arg(geracao.tempo(), 0, 'f', 0)
             .arg(total(linhasBase))
             .arg(linhasDoRelatorio(base, id))
             .arg(static_cast<double>(QFileInfo(base).size()) / 1e6, 0, 'f', 1);

    QList<Linha> resultado;
    double inicioShell = 0;

    // (1) The report copy into a fresh template, and the floor into another.
    {
        abre(base);
        const Roteiro roteiro = roteiroCopia(id, kAno, base);
        Linha l{QStringLiteral("report copy (CopiaRelatorioBanco)"), 0, {}, {}};
        const qint64 modeloLinhas = total(linhasPorTabela(modelo));
        for (int i = 0; i < runs; ++i) {
            const QString nosso = copiaArquivo(modelo, pasta.filePath(QStringLiteral("copia-nossa.001")));
            const QString piso = copiaArquivo(modelo, pasta.filePath(QStringLiteral("copia-piso.001")));
            const Cronometro cronometro;
            if (!CopiaRelatorioBanco(id, kAno, nosso))
                aborta(QStringLiteral("the report copy failed"));
            l.nossos << cronometro.tempo();
            l.pisos << sqlite.piso(piso, roteiro, QStringLiteral("copia"), &inicioShell);
            const QMap<QString, qint64> a = linhasPorTabela(nosso), b = linhasPorTabela(piso);
            if (const QStringList d = diferencas(a, b); !d.isEmpty())
                aborta(QStringLiteral("the floor copied other rows: ") + d.join(QStringLiteral(", ")));
            l.linhas = total(a) - modeloLinhas;
        }
        FechaConexao();
        resultado << l;
    }

    // (2) The whole-report delete, and the floor on an identical copy.
    {
        abre(base);
        const Roteiro roteiro = roteiroExclusao(id, kAno);
        FechaConexao();
        Linha l{QStringLiteral("whole-report delete (ExcluiRelatorio)"), 0, {}, {}};
        perfil.porComando.clear();
        for (int i = 0; i < runs; ++i) {
            const QString nosso = copiaArquivo(base, pasta.filePath(QStringLiteral("exclusao-nossa.mdb")));
            const QString piso = copiaArquivo(base, pasta.filePath(QStringLiteral("exclusao-piso.mdb")));
            abre(nosso);
            QSqlError erro;
            const Cronometro cronometro;
            if (!ExcluiRelatorio(id, kAno, &erro))
                aborta(QStringLiteral("the whole-report delete failed: ") + erro.text());
            l.nossos << cronometro.tempo();
            FechaConexao();
            l.pisos << sqlite.piso(piso, roteiro, QStringLiteral("exclusao"));
            const QMap<QString, qint64> a = linhasPorTabela(nosso), b = linhasPorTabela(piso);
            if (const QStringList d = diferencas(a, b); !d.isEmpty())
                aborta(QStringLiteral("the floor deleted other rows: ") + d.join(QStringLiteral(", ")));
            l.linhas = total(linhasBase) - total(a);
        }
        perfil.imprime(l.operacao, runs);
        resultado << l;
    }

    // (3) The unit cascades on the large report, each on a fresh copy.
    const QString mina = QStringLiteral("7"), usina = QStringLiteral("5"), complexo = QStringLiteral("3");
    const QList<std::pair<QString, std::function<bool(QSqlError*)>>> cascatas = {
        {QStringLiteral("mine cascade (ExcluiDependenciasMina, kind 3)"),
         [&](QSqlError* e) { return ExcluiDependenciasMina({}, {}, mina, {}, {}, 3, e); }},
        {QStringLiteral("plant cascade (ExcluiDependenciasUsina, kind 9)"),
         [&](QSqlError* e) { return ExcluiDependenciasUsina(id, usina, {}, {}, 9, e); }},
        {QStringLiteral("complex cascade (ExcluiDependenciasAguaMineral, 12)"),
         [&](QSqlError* e) { return ExcluiDependenciasAguaMineral({}, {}, complexo, {}, {}, 12, e); }},
    };
    for (const auto& [nome, cascata] : cascatas) {
        Linha l{nome, 0, {}, {}};
        perfil.porComando.clear();
        for (int i = 0; i < runs; ++i) {
            const QString banco = copiaArquivo(base, pasta.filePath(QStringLiteral("cascata.mdb")));
            abre(banco);
            g.gstrMineradorCPF_CNPJ = id;
            g.gstrAnoBaseZEV = kAno;
            QSqlError erro;
            const Cronometro cronometro;
            if (!cascata(&erro))
                aborta(nome + QStringLiteral(" failed: ") + erro.text());
            l.nossos << cronometro.tempo();
            FechaConexao();
            l.linhas = total(linhasBase) - total(linhasPorTabela(banco));
        }
        perfil.imprime(l.operacao, runs);
        resultado << l;
    }
    ReiniciaEstadoGlobal();

    // (4) The titles screen's reads.
    resultado << medeTitulos(base, pasta, runs);

    imprime(resultado);
    s << QStringLiteral("sqlite3 shell start-up and schema parse (subtracted): %1 ms\n").arg(inicioShell, 0, 'f', 1);
    return 0;
}
