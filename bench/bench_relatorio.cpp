// Times the heavy report operations on a generated database of 50 reports, one of them large, each
// against a floor or a reference measured in the same run, so that the ratios hold from one machine to
// another: the report copy and the whole-report delete against the same statements run by the sqlite3
// shell on an identical copy; titles deleted one by one against the same deletes where the report holds
// those titles alone; the unit cascades and the data commands against the same where the report is
// alone in its database; the Portuguese collation against NOCASE; screen opening, the completeness check
// and the summary against the statements they ran; the delivery file against the report copy's floor plus a
// plain deflate of the copied database.
#include "Bancada.h"
#include "Cascatas.h"
#include "GeradorRelatorios.h"
#include "MedicaoArquivos.h"
#include "MedicaoConsultas.h"
#include "MedicaoDialogos.h"
#include "MedicaoEntrega.h"
#include "MedicaoInicio.h"
#include "MedicaoMemoria.h"
#include "MedicaoMinas.h"
#include "MedicaoTelas.h"
#include "PasseioUsuario.h"

#include "core/BancoDados.h"
#include "core/Dicas.h"
#include "core/EstadoGlobal.h"
#include "core/Inicializacao.h"
#include "maintenance/ListasTabelas.h"
#include "platform/Mensagens.h"
#include "reportfiles/CopiaRelatorio.h"
#include "reportfiles/ImportacaoZev.h"
#include "rights/legal/CaracterizacaoLegal.h"
#include "rights/legal/frmDirCaracLegal.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace zev;
using namespace zev::bench;

namespace {

constexpr int kRelatorios = 50;
constexpr int kIndiceGrande = 24;
constexpr int kReplicasPequeno = 24;
constexpr int kTitulosExcluidos = 50;
const QString kAno = QStringLiteral("2008");

// A failing operation shows its message on the console instead of a dialog.
class MensagensNoConsole : public platform::MessageHandler {
public:
    int show(const platform::MessageRequest& pedido) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(pedido.text));
        return platform::vbOK;
    }
};

// A valid CNPJ per report, as the registration screens check it.
QString idRelatorio(int indice)
{
    static constexpr int pesos[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    QString digitos = QString::asprintf("%02d%03d%03d0001", 10 + indice, 100 + indice * 7, 200 + indice * 3);
    // The first check digit weighs the twelve digits from the second weight on, the second all thirteen.
    for (const int inicio : {1, 0}) {
        int soma = 0;
        for (qsizetype i = 0; i < digitos.size(); ++i)
            soma += digitos[i].digitValue() * pesos[inicio + i];
        digitos += QString::number(soma % 11 < 2 ? 0 : 11 - soma % 11);
    }
    return QStringLiteral("%1.%2.%3/%4-%5")
        .arg(digitos.left(2), digitos.mid(2, 3), digitos.mid(5, 3), digitos.mid(8, 4), digitos.mid(12, 2));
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

// The database: the large report (its units and replicas multiplied by escala) and the small ones, each of
// replicasPequeno replicas.
void geraBanco(const QString& caminho, int replicasPequeno = kReplicasPequeno, int escala = 1)
{
    abre(caminho);
    QSqlQuery q(Conexao());
    q.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    QSqlError erro;
    {
        Transacao transacao;
        for (int i = 0; i < kRelatorios; ++i) {
            const bool grande = i == kIndiceGrande;
            const RelatorioGerado r{idRelatorio(i), kAno, i + 1, grande ? kReplicasGrande * escala : replicasPequeno,
                                    grande ? escala : 1};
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

// The titles deleted one by one: the first of the large report's (the generator numbers them from
// 100000, all of 2001).
QStringList titulosExcluidos()
{
    QStringList titulos;
    for (int k = 0; k < kTitulosExcluidos; ++k)
        titulos << QString::number(100000 + k);
    return titulos;
}

// A copy of the database where the report keeps those titles and loses the others, with what hangs on
// them through the relations.
QString relatorioComTitulos(const QString& base, const QString& destino, const ChaveRelatorio& chave,
                            const QStringList& titulos)
{
    copiaArquivo(base, destino);
    const QString nome = QStringLiteral("bench_titulos");
    {
        QSqlDatabase db = AbreConexaoAvulsa(nome, destino);
        QSqlQuery q(db);
        QStringList marcas;
        for (qsizetype i = 0; i < titulos.size(); ++i)
            marcas << QStringLiteral("?");
        q.prepare(QStringLiteral("DELETE FROM tb_VELM_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                 "AND VELM NOT IN (%1)")
                      .arg(marcas.join(QStringLiteral(", "))));
        q.addBindValue(chave.declarante);
        q.addBindValue(chave.anoBase);
        for (const QString& titulo : titulos)
            q.addBindValue(titulo);
        if (!q.exec() || !q.exec(QStringLiteral("VACUUM")))
            aborta(
                QStringLiteral("leaving the report with %1 titles: %2").arg(titulos.size()).arg(q.lastError().text()));
    }
    FechaConexaoAvulsa(nome);
    return destino;
}

// Deletes the titles one by one on a database; returns the time.
double excluiTitulos(const QString& banco, const ChaveRelatorio& chave, const QStringList& titulos)
{
    abre(banco);
    const Cronometro cronometro;
    for (const QString& titulo : titulos) {
        QSqlError erro;
        if (!ExcluiTitulo(chave, titulo, QStringLiteral("2001"), &erro))
            aborta(QStringLiteral("deleting title %1: %2").arg(titulo, erro.text()));
    }
    const double tempo = cronometro.tempo();
    FechaConexao();
    return tempo;
}

// The legal-characterization screen's reads on a report of 500 titles, each with three substances and two
// municipalities, added to a copy of the generated database: the titles grid and one title, warm (one
// run unmeasured first), and the screen opened on that report. Each reads in a fixed number of
// statements, whatever the number of titles.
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
        if (!direitos::LinhasGradeTitulos(chave, 0, kTitulosGrade, linhas, &erro) || linhas.size() != kTitulosGrade)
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
    // The whole screen on that report: the grid, the first title, the pickers, painted (the substance tip,
    // which would wait for the user, switched off).
    if (!GravaEscolhaDica(Dica::Substancia, true))
        aborta(QStringLiteral("switching the substance tip off failed"));
    const Linha tela = MedeTelaAquecida(
        QStringLiteral("open frmDirCaracLegal, 500 titles"), chave, [] { return new direitos::frmDirCaracLegal; },
        runs);
    FechaConexao();
    return {grade, titulo, tela};
}

} // namespace

int main(int argc, char** argv)
{
    // Screens are opened too; they need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's style and font, as its screens are shown.
    zev::PreparaAparencia();
    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(QStringLiteral("Times the report copy, the whole-report delete, the unit "
                                                    "cascades, title deletes, data commands, the collation and "
                                                    "screen opening on a generated large report."));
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
    const QCommandLineOption escalaOpcao(
        QStringLiteral("scale"),
        QStringLiteral("Also open every screen and dialog (with --files-only: run the check and open the summaries) "
                       "on a copy where the large report's units and replicas are multiplied by n, against the same "
                       "at 1x; given more than once, each n in turn."),
        QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption outrosOpcao(
        QStringLiteral("others"),
        QStringLiteral("Also open every screen and data command on a copy where the other reports together hold n "
                       "times the large report's rows, against the same where the large report is alone."),
        QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption soTelasOpcao(
        QStringLiteral("screens-only"),
        QStringLiteral("Leave out the copy, the deletes, the data commands, the collation, the titles, the mines and "
                       "the delivery."));
    const QCommandLineOption soInicioOpcao(
        QStringLiteral("startup-only"),
        QStringLiteral("Measure the start-up to the mapped main window (on an Xvfb of its own) and nothing else."));
    const QCommandLineOption soArquivosOpcao(
        QStringLiteral("files-only"),
        QStringLiteral("Measure the report files alone: the check, the summary, the delivery, the backup, the restore "
                       "and the import."));
    const QCommandLineOption soMemoriaOpcao(
        QStringLiteral("memory-only"),
        QStringLiteral("Measure the program's resident memory over its chapter tree and nothing else."));
    const QCommandLineOption passadasOpcao(QStringLiteral("memory-passes"),
                                           QStringLiteral("Passes over every node of the chapter tree in the memory "
                                                          "measurement."),
                                           QStringLiteral("n"), QStringLiteral("30"));
    const QCommandLineOption soMemoriaUsuarioOpcao(
        QStringLiteral("memory-user"),
        QStringLiteral("Measure the resident memory of the program itself, started as users start it, over its "
                       "chapter tree walked with the mouse (X input events), and nothing else."));
    // The memory measurements' walks, in processes of their own.
    QCommandLineOption filhoMemoriaOpcao(QStringLiteral("memory-child"), QString(), QStringLiteral("dir"));
    QCommandLineOption relatorioMemoriaOpcao(QStringLiteral("memory-report"), QString(), QStringLiteral("id"));
    QCommandLineOption filhoUsuarioOpcao(QStringLiteral("memory-user-child"), QString(), QStringLiteral("dir"));
    QCommandLineOption programaUsuarioOpcao(QStringLiteral("memory-user-program"), QString(), QStringLiteral("dir"));
    QCommandLineOption displayUsuarioOpcao(QStringLiteral("memory-user-display"), QString(), QStringLiteral("name"));
    for (QCommandLineOption* o :
         {&filhoMemoriaOpcao, &relatorioMemoriaOpcao, &filhoUsuarioOpcao, &programaUsuarioOpcao, &displayUsuarioOpcao})
        o->setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption executavelOpcao(
        QStringLiteral("startup-program"),
        QStringLiteral("The program whose start-up is measured (default: the one built); given more than once, "
                       "the builds take turns run by run, to compare them."),
        QStringLiteral("path"));
    opcoes.addOptions({repeticoes, pastaPrograma, shell, pastaTrabalho, manter, perfilar, escalaOpcao, outrosOpcao});
    opcoes.addOptions({soTelasOpcao, soInicioOpcao, soArquivosOpcao, soMemoriaOpcao, soMemoriaUsuarioOpcao,
                       passadasOpcao, executavelOpcao});
    opcoes.addOptions(
        {filhoMemoriaOpcao, relatorioMemoriaOpcao, filhoUsuarioOpcao, programaUsuarioOpcao, displayUsuarioOpcao});
    opcoes.process(app);
    // The copy of the program a walk with the mouse reads its way from shows the program's messages as it does.
    if (opcoes.isSet(filhoUsuarioOpcao))
        return PasseiaUsuario(opcoes.value(filhoUsuarioOpcao), opcoes.value(programaUsuarioOpcao),
                              opcoes.value(displayUsuarioOpcao), {opcoes.value(relatorioMemoriaOpcao), kAno},
                              std::max(1, opcoes.value(passadasOpcao).toInt()));
    platform::setMessageHandler(std::make_unique<MensagensNoConsole>());
    if (opcoes.isSet(filhoMemoriaOpcao))
        return PercorreArvore(opcoes.value(filhoMemoriaOpcao), {opcoes.value(relatorioMemoriaOpcao), kAno},
                              std::max(1, opcoes.value(passadasOpcao).toInt()));
    const int runs = std::max(1, opcoes.value(repeticoes).toInt());
    QList<int> escalas;
    for (const QString& n : opcoes.values(escalaOpcao))
        if (n.toInt() > 1)
            escalas << n.toInt();
    const int outros = std::max(0, opcoes.value(outrosOpcao).toInt());
    // The parts measured: all of them, or the one an option names.
    const QList<const QCommandLineOption*> soUma = {&soTelasOpcao, &soInicioOpcao, &soArquivosOpcao, &soMemoriaOpcao,
                                                    &soMemoriaUsuarioOpcao};
    const bool todas = std::none_of(soUma.begin(), soUma.end(), [&](const auto* o) { return opcoes.isSet(*o); });
    const bool inicio = todas || opcoes.isSet(soInicioOpcao);
    const bool dados = todas;
    const bool telas = todas || opcoes.isSet(soTelasOpcao);
    const bool arquivos = todas || opcoes.isSet(soArquivosOpcao);
    const bool memoria = todas || opcoes.isSet(soMemoriaOpcao);
    const bool memoriaUsuario = opcoes.isSet(soMemoriaUsuarioOpcao);
    const QDir programa(opcoes.value(pastaPrograma));
    perfil.ligado = opcoes.isSet(perfilar);
    QTextStream& s = saida();
    s << fixaProcessador() << '\n';

    QString raiz = opcoes.value(pastaTrabalho);
    if (raiz.isEmpty())
        raiz = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QTemporaryDir temporaria(QDir(raiz).filePath(QStringLiteral("bench_relatorio-XXXXXX")));
    if (!temporaria.isValid())
        aborta(QStringLiteral("cannot make a work folder in %1").arg(raiz));
    temporaria.setAutoRemove(!opcoes.isSet(manter));
    defineTrabalho(temporaria.path(), opcoes.isSet(manter));
    const QDir pasta(temporaria.path());
    const Shell sqlite{opcoes.value(shell), pasta.path()};

    // (0) The start-up, which needs no generated database.
    QList<Linha> resultado;
    if (inicio)
        resultado << MedeInicio(programa,
                                opcoes.isSet(executavelOpcao) ? opcoes.values(executavelOpcao)
                                                              : QStringList{QStringLiteral(ZEV_PROGRAM_BINARY)},
                                pasta, runs);
    if (!dados && !telas && !arquivos && !memoria && !memoriaUsuario) {
        imprime(resultado);
        return 0;
    }

    // The database: 50 reports, one large.
    const QString base =
        copiaArquivo(programa.filePath(QStringLiteral("ZEV2009.mdb")), pasta.filePath(QStringLiteral("base.mdb")));
    const QString modelo = programa.filePath(QStringLiteral("ZEV2009.001"));
    const Cronometro geracao;
    geraBanco(base);
    const QString id = idRelatorio(kIndiceGrande);
    const ChaveRelatorio chave{id, kAno};
    const QMap<QString, qint64> linhasBase = linhasPorTabela(base);
    s << QStringLiteral("work folder %1\ngenerated %2 reports in %3 ms: %4 rows in all (%5 in the large report), "
                        "%6 MB\n")
             .arg(pasta.path())
             .arg(kRelatorios)
             .arg(geracao.tempo(), 0, 'f', 0)
             .arg(total(linhasBase))
             .arg(linhasDoRelatorio(base, id))
             .arg(static_cast<double>(QFileInfo(base).size()) / 1e6, 0, 'f', 1);
    s.flush();

    double inicioShell = 0;
    const QString piso = QStringLiteral("the same SQL in the sqlite3 shell, less its start-up");

    if (dados) {
        // (1) The report copy into a fresh template, and the floor into another: the large report, and a small
        // one, where the fixed cost of a copy (connections, column lists) shows.
        const auto medeCopia = [&](const QString& relatorio, const QString& operacao) {
            abre(base);
            const Roteiro roteiro = roteiroCopia(relatorio, kAno, base);
            Linha l{operacao, 0, {}, {}, piso};
            const qint64 modeloLinhas = total(linhasPorTabela(modelo));
            for (int i = 0; i < runs; ++i) {
                const QString nosso = copiaArquivo(modelo, pasta.filePath(QStringLiteral("copia-nossa.001")));
                const QString destinoPiso = copiaArquivo(modelo, pasta.filePath(QStringLiteral("copia-piso.001")));
                const Cronometro cronometro;
                QString mensagem;
                if (!CopiaRelatorioBanco({relatorio, kAno}, nosso, &mensagem))
                    aborta(QStringLiteral("the report copy failed: ") + mensagem);
                l.nossos << cronometro.tempo();
                l.referencias << sqlite.piso(destinoPiso, roteiro, QStringLiteral("copia"), &inicioShell);
                const QMap<QString, qint64> a = linhasPorTabela(nosso), b = linhasPorTabela(destinoPiso);
                if (const QStringList d = diferencas(a, b); !d.isEmpty())
                    aborta(QStringLiteral("the floor copied other rows: ") + d.join(QStringLiteral(", ")));
                l.linhas = total(a) - modeloLinhas;
            }
            FechaConexao();
            return l;
        };
        resultado << medeCopia(id, QStringLiteral("report copy (CopiaRelatorioBanco)"));
        resultado << medeCopia(idRelatorio(0), QStringLiteral("report copy, a small report"));

        // (2) The whole-report delete against the floor on an identical copy; (3) the unit cascades on the
        // large report, each on a fresh copy, against the same where the report is alone (a cascade that reads
        // other reports' rows shows as a ratio above 1); (4) titles deleted one by one, against the same where
        // the report holds those titles alone. They take turns run by run, so that a cascade's cost per row
        // and the delete's of the same run meet the same load.
        abre(base);
        const Roteiro roteiroDelete = roteiroExclusao(id, kAno);
        FechaConexao();
        const QString sozinho = RelatorioSozinho(base, pasta.filePath(QStringLiteral("sozinho.mdb")), chave);
        const QStringList titulos = titulosExcluidos();
        const QString reduzido =
            relatorioComTitulos(base, pasta.filePath(QStringLiteral("titulos-reduzido.mdb")), chave, titulos);
        Linha exclusao{QStringLiteral("whole-report delete (ExcluiRelatorio)"), 0, {}, {}, piso};
        const QList<std::pair<QString, std::function<bool(QSqlError*)>>> cascatas = {
            {QStringLiteral("mine cascade (ExcluiDependenciasMina, kind 3)"),
             [&](QSqlError* e) { return ExcluiMina(chave, QStringLiteral("7"), e); }},
            {QStringLiteral("plant cascade (ExcluiDependenciasUsina, kind 9)"),
             [&](QSqlError* e) { return ExcluiUsina(chave, QStringLiteral("5"), e); }},
            {QStringLiteral("complex cascade (ExcluiDependenciasAguaMineral, 12)"),
             [&](QSqlError* e) { return ExcluiComplexo(chave, QStringLiteral("3"), e); }},
        };
        QList<Linha> linhasCascatas;
        for (const auto& cascata : cascatas)
            linhasCascatas << Linha{
                cascata.first, 0, {}, {}, QStringLiteral("the same, the report alone in its database")};
        Linha exclusaoTitulos{QStringLiteral("%1 titles deleted one by one (ExcluiProcesso)").arg(titulos.size()),
                              0,
                              {},
                              {},
                              QStringLiteral("the same where the report holds these titles only")};
        const auto mede = [&](const QString& origem, const QString& nome,
                              const std::function<bool(QSqlError*)>& cascata, qint64* excluidas) {
            const QString banco = copiaArquivo(origem, pasta.filePath(QStringLiteral("cascata.mdb")));
            const qint64 antes = total(linhasPorTabela(banco));
            abre(banco);
            QSqlError erro;
            const Cronometro cronometro;
            if (!cascata(&erro))
                aborta(nome + QStringLiteral(" failed: ") + erro.text());
            const double tempo = cronometro.tempo();
            FechaConexao();
            *excluidas = antes - total(linhasPorTabela(banco));
            return tempo;
        };
        for (int i = 0; i < runs; ++i) {
            {
                const QString nosso = copiaArquivo(base, pasta.filePath(QStringLiteral("exclusao-nossa.mdb")));
                const QString destinoPiso = copiaArquivo(base, pasta.filePath(QStringLiteral("exclusao-piso.mdb")));
                abre(nosso);
                QSqlError erro;
                perfil.operacao = exclusao.operacao;
                const Cronometro cronometro;
                if (!ExcluiRelatorioInteiro(chave, &erro))
                    aborta(QStringLiteral("the whole-report delete failed: ") + erro.text());
                exclusao.nossos << cronometro.tempo();
                perfil.operacao.clear();
                FechaConexao();
                exclusao.referencias << sqlite.piso(destinoPiso, roteiroDelete, QStringLiteral("exclusao"));
                const QMap<QString, qint64> a = linhasPorTabela(nosso), b = linhasPorTabela(destinoPiso);
                if (const QStringList d = diferencas(a, b); !d.isEmpty())
                    aborta(QStringLiteral("the floor deleted other rows: ") + d.join(QStringLiteral(", ")));
                exclusao.linhas = total(linhasBase) - total(a);
            }
            for (qsizetype c = 0; c < cascatas.size(); ++c) {
                const auto& [nome, cascata] = cascatas[c];
                Linha& l = linhasCascatas[c];
                perfil.operacao = nome;
                l.nossos << mede(base, nome, cascata, &l.linhas);
                perfil.operacao.clear();
                qint64 linhasReferencia = 0;
                l.referencias << mede(sozinho, nome, cascata, &linhasReferencia);
                if (linhasReferencia != l.linhas)
                    aborta(nome + QStringLiteral(" deleted other rows where the report is alone"));
            }
            {
                const QString nosso = copiaArquivo(base, pasta.filePath(QStringLiteral("titulos-nosso.mdb")));
                perfil.operacao = exclusaoTitulos.operacao;
                exclusaoTitulos.nossos << excluiTitulos(nosso, chave, titulos);
                perfil.operacao.clear();
                exclusaoTitulos.linhas = total(linhasBase) - total(linhasPorTabela(nosso));
                exclusaoTitulos.referencias << excluiTitulos(
                    copiaArquivo(reduzido, pasta.filePath(QStringLiteral("titulos-ref.mdb"))), chave, titulos);
            }
        }
        perfil.imprime(exclusao.operacao, runs);
        resultado << exclusao;
        for (const Linha& l : linhasCascatas) {
            perfil.imprime(l.operacao, runs);
            resultado << l;
        }
        perfil.imprime(exclusaoTitulos.operacao, runs);
        resultado << exclusaoTitulos;
        // A cascade against the whole-report delete, row for row: what a set of deletes by key costs over the
        // plain delete by the report key.
        for (const Linha& l : linhasCascatas + QList<Linha>{exclusaoTitulos}) {
            Linha p{l.operacao + QStringLiteral(", per 1000 rows"),
                    l.linhas,
                    {},
                    {},
                    QStringLiteral("the whole-report delete per 1000 rows, same run")};
            for (qsizetype i = 0; i < l.nossos.size() && i < exclusao.nossos.size(); ++i) {
                p.nossos << l.nossos[i] * 1000 / static_cast<double>(std::max<qint64>(1, l.linhas));
                p.referencias << exclusao.nossos[i] * 1000 / static_cast<double>(std::max<qint64>(1, exclusao.linhas));
            }
            resultado << p;
        }

        // (5) The data commands and the collation.
        resultado << MedeComandos(base, sozinho, chave, runs);
        resultado << MedeAberturaSemLinhas(base, {QStringLiteral("00.000.000/0000-00"), kAno}, runs);
        resultado << MedeColacao(base, runs);
    }

    // (6) Screens.
    if (telas) {
        resultado << MedeTelas(base, chave, runs);
        ReiniciaEstadoGlobal();
        resultado << MedeDialogos(base, programa.filePath(QStringLiteral("ZEV2009.mdb")), modelo, chave, pasta, runs);
    }

    if (dados) {
        // (4) The titles screen's reads.
        resultado << medeTitulos(base, pasta, runs);
        resultado << MedeMinas(base, pasta, runs);
    }

    if (arquivos) {

        // (7) The check, the summary and the delivery file of the large report.
        {
            abre(base);
            const Roteiro roteiro = roteiroCopia(id, kAno, base);
            FechaConexao();
            resultado << MedeEntrega(base, modelo, chave, pasta, runs, [&](const QString& destino) {
                return sqlite.piso(destino, roteiro, QStringLiteral("entrega"));
            });
        }

        // (10) A backup copy of the large report, its restore and the import of the report from last year's file.
        {
            abre(base);
            const Roteiro roteiro = roteiroCopia(id, kAno, base);
            FechaConexao();
            resultado << MedeCopiaRecuperacao(base, modelo, chave, pasta, sqlite, runs, [&](const QString& destino) {
                return sqlite.piso(destino, roteiro, QStringLiteral("copia-seguranca"));
            });
        }
        const QString vazio = programa.filePath(QStringLiteral("ZEV2009.mdb"));
        resultado << MedeImportacao(base, modelo, vazio, chave, pasta, sqlite, runs, [&](const QString& origem) {
            abre(vazio);
            Roteiro roteiro;
            roteiro.preambulo =
                parametros(id, kAno, origem) + QStringLiteral("ATTACH DATABASE @origem AS origem;\n"
                                                              "SELECT count(*) FROM main.sqlite_master;\n"
                                                              "SELECT count(*) FROM origem.sqlite_master;\n");
            roteiro.trabalho = QStringLiteral("BEGIN;\n");
            for (const QString& tabela : TabelasImportadas()) {
                const QStringList lista = colunas(tabela);
                QStringList valores = lista;
                valores.replaceInStrings(QRegularExpression(QStringLiteral("^\"AnoBaseZev\"$")),
                                         QStringLiteral("'2009'"));
                roteiro.trabalho +=
                    QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM origem.%1;\n")
                        .arg(aspas(tabela), lista.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
            }
            roteiro.trabalho += QStringLiteral("COMMIT;\n");
            FechaConexao();
            return roteiro;
        });
    }

    // (11) The program's memory over its chapter tree, on the large report.
    if (memoria)
        resultado << MedeMemoria(programa, base, chave, pasta, std::max(1, opcoes.value(passadasOpcao).toInt()));
    if (memoriaUsuario)
        resultado << MedeMemoriaUsuario(programa, base, chave, pasta, std::max(1, opcoes.value(passadasOpcao).toInt()));

    // (8) Growth with the report's size: every screen and dialog, the check and the summaries on the large report
    // with its units and replicas multiplied, against the same at 1x.
    for (const int escala : std::as_const(escalas)) {
        if (!telas && !arquivos)
            break;
        const QString escalado = pasta.filePath(QStringLiteral("escala.mdb"));
        copiaArquivo(programa.filePath(QStringLiteral("ZEV2009.mdb")), escalado);
        const Cronometro cronometro;
        geraBanco(escalado, kReplicasPequeno, escala);
        const qint64 linhasEscalado = linhasDoRelatorio(escalado, id);
        s << QStringLiteral("generated the large report at %1x in %2 ms: %3 rows in the report\n")
                 .arg(escala)
                 .arg(cronometro.tempo(), 0, 'f', 0)
                 .arg(linhasEscalado);
        s.flush();
        const QString variante = QStringLiteral("%1x / 1x").arg(escala);
        if (telas) {
            resultado << ComparaTelas(escalado, base, chave, runs, variante,
                                      QStringLiteral("the same screen on the report at 1x, same run"));
            resultado << ComparaDialogos(escalado, base, modelo, chave, pasta, runs, variante,
                                         QStringLiteral("the same dialog on the report at 1x, same run"));
        }
        if (arquivos)
            resultado << ComparaEntrega(escalado, linhasEscalado, base, linhasDoRelatorio(base, id), chave, pasta, runs,
                                        variante);
    }

    // (9) Other reports' rows: every screen, the data commands and the person look-ups on a copy where the other
    // reports together hold n times the large report's rows, against the same where the large report is alone.
    if (telas && outros > 0) {
        const QString cheio = pasta.filePath(QStringLiteral("outros.mdb"));
        copiaArquivo(programa.filePath(QStringLiteral("ZEV2009.mdb")), cheio);
        const int replicas = std::max(1, outros * kReplicasGrande / (kRelatorios - 1));
        const Cronometro cronometro;
        geraBanco(cheio, replicas);
        const QString alone = RelatorioSozinho(cheio, pasta.filePath(QStringLiteral("outros-sozinho.mdb")), chave);
        const qint64 doRelatorio = linhasDoRelatorio(cheio, id);
        s << QStringLiteral("generated %1 other reports of %2 replicas in %3 ms: %4 rows in all, %5 in the large "
                            "report\n")
                 .arg(kRelatorios - 1)
                 .arg(replicas)
                 .arg(cronometro.tempo(), 0, 'f', 0)
                 .arg(total(linhasPorTabela(cheio)))
                 .arg(doRelatorio);
        s.flush();
        const QString variante = QStringLiteral("others %1x / alone").arg(outros);
        const QString descricao = QStringLiteral("the same where the report is alone in its database, same run");
        resultado << ComparaTelas(cheio, alone, chave, runs, variante, descricao);
        resultado << ComparaDialogos(
            cheio, alone, modelo, chave, pasta, runs, variante,
            QStringLiteral("the same dialog where the report is alone in its database, same run"));
        for (Linha l : MedeComandos(cheio, alone, chave, runs)) {
            l.operacao += QStringLiteral(", ") + variante;
            resultado << l;
        }
        resultado << MedeBuscaPessoa(cheio, alone, runs, variante, descricao);
    }

    imprime(resultado);
    s << QStringLiteral("sqlite3 shell start-up and schema parse (subtracted): %1 ms\n").arg(inicioShell, 0, 'f', 1);
    return 0;
}
