/*
 * Times a report's backup, restore and yearly import, and sets each time beside a floor: the same
 * work done with plain file copies, zlib and the sqlite3 shell. A run carries out the operation on
 * the shared connection and, for the restore and the import, records its statements. The shell
 * then replays them on a second copy of the database, and the rows left by both are compared, so
 * that a floor which did other work ends the benchmark. The shared connection is opened and closed
 * within each of the two measurements, which therefore have to run one after the other.
 */
#include "MedicaoArquivos.h"

#include "core/BancoDados.h"
#include "platform/Arquivos.h"
#include "reportfiles/CopiaRelatorio.h"
#include "reportfiles/CopiaSeguranca.h"
#include "reportfiles/ImportacaoZev.h"
#include "reportfiles/RecuperacaoCopia.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace zev::bench {

namespace {

// The connection's settings that the program's connection has and the shell's has not, and the schema read.
const QString kPreambuloPrograma =
    QStringLiteral("PRAGMA foreign_keys = ON;\nSELECT count(*) FROM main.sqlite_master;\n");

QByteArray le(const QString& caminho)
{
    QFile arquivo(caminho);
    // An open failure has to stop here: an empty array would look like an empty file, and the
    // floor would be timed on nothing.
    if (!arquivo.open(QIODevice::ReadOnly))
        aborta(QStringLiteral("cannot read %1").arg(caminho));
    return arquivo.readAll();
}

// The statements of a recording and the time of the operation recorded.
std::pair<double, QList<QByteArray>> gravado(const std::function<void()>& operacao)
{
    // The recorder hooks the handle of the shared connection, so that connection must already be
    // open. It is made before the stopwatch, which keeps its own set-up out of the time.
    const Gravador gravador(handle(Conexao()));
    const Cronometro cronometro;
    operacao();
    // Values in braces are evaluated from left to right, so the time is taken before the
    // statements are fetched.
    return {cronometro.tempo(), gravador.comandos()};
}

// The recorded statements with the files they attach from the program's work folders (which go when the
// operation ends) taken from the floor's folder instead.
QList<QByteArray> anexosNoPiso(QList<QByteArray> comandos, const QString& temporaria, const QDir& piso)
{
    static const QRegularExpression anexo(QStringLiteral("^ATTACH DATABASE '([^']*)'"));
    for (QByteArray& sql : comandos) {
        const QString texto = QString::fromUtf8(sql);
        const QRegularExpressionMatch m = anexo.match(texto);
        // Attaches of files outside the work folders stay as recorded. For the others just the
        // file name is kept: an attach of <temporaria>/ArqTemp1.mdb becomes one of
        // <piso>/ArqTemp1.mdb, so the floor must have written its file under that same name before
        // the shell runs.
        if (m.hasMatch() && m.captured(1).startsWith(temporaria))
            sql = (texto.left(m.capturedStart(1)) + piso.filePath(QFileInfo(m.captured(1)).fileName()) +
                   texto.mid(m.capturedEnd(1)))
                      .toUtf8();
    }
    return comandos;
}

// Called once both sides have been timed, so the comparison adds to neither time.
void confereLinhas(const QString& nosso, const QString& piso, const QString& operacao)
{
    if (const QStringList d = diferencas(linhasPorTabela(nosso), linhasPorTabela(piso)); !d.isEmpty())
        aborta(QStringLiteral("the floor of the %1 left other rows: %2").arg(operacao, d.join(QStringLiteral(", "))));
}

} // namespace

// Gives three lines from the same runs: the backup, then the restore twice, against its whole
// floor and against its statements alone. pisoCopia writes the report into the database it is
// given and returns the time that took.
QList<Linha> MedeCopiaRecuperacao(const QString& base, const QString& modelo, const ChaveRelatorio& chave,
                                  const QDir& pasta, const Shell& shell, int runs,
                                  const std::function<double(const QString& destino)>& pisoCopia)
{
    // A program folder of its own, with the template; the copies go to a folder beside it.
    const QDir programa(pasta.filePath(QStringLiteral("programa-copias")));
    const QDir copias(pasta.filePath(QStringLiteral("copias")));
    const QDir piso(pasta.filePath(QStringLiteral("piso-copias")));
    for (const QDir& d : {programa, copias, piso})
        if (!QDir().mkpath(d.path()))
            aborta(QStringLiteral("cannot make %1").arg(d.path()));
    // The backup and the restore are given just the folder's path, so the template and the working
    // database must lie there under these names.
    copiaArquivo(modelo, programa.filePath(QStringLiteral("ZEV2009.001")));
    const QString trabalho = copiaArquivo(base, programa.filePath(QStringLiteral("ZEV2009.mdb")));
    abre(trabalho);

    Linha copia{QStringLiteral("backup copy (GeracaoCopiaSeguranca::gera)"),
                0,
                {},
                {},
                QStringLiteral("the template copied in place, the report copy's floor into it, its database deflated "
                               "by zlib, written in place and read back")};
    Linha recuperacao{QStringLiteral("restore of that copy over the report (Recuperacao::recupera)"),
                      0,
                      {},
                      {},
                      QStringLiteral("that deflate inflated by zlib and written in place, the working database copied "
                                     "in place, and the restore's own statements run by the sqlite3 shell")};
    Linha soComandos{QStringLiteral("restore, against its own statements alone"),
                     0,
                     {},
                     {},
                     QStringLiteral("the restore's own statements run by the sqlite3 shell, less its start-up")};
    const QString bancoPiso = piso.filePath(QStringLiteral("BancoTemp1.mdb"));
    const QString gabinetePiso = piso.filePath(QStringLiteral("copia-piso.bak"));
    const QString trabalhoPiso = pasta.filePath(QStringLiteral("recuperacao-piso.mdb"));
    qsizetype comandosRecuperacao = 0;
    // The working database is not renewed between runs: from the second one on, the backup is
    // taken from what the previous restore left.
    for (int i = 0; i < runs; ++i) {
        // The backup's date and time are fixed, so a file of the previous run could otherwise meet
        // the new one in this folder.
        for (const QString& arquivo : copias.entryList(QDir::Files))
            QFile::remove(copias.filePath(arquivo));
        GeracaoCopiaSeguranca geracao(programa.path(), copias.path());
        const Cronometro cronometroCopia;
        if (!geracao.gera(chave, 1, QDateTime(QDate(2009, 3, 1), QTime(10, 0))))
            aborta(QStringLiteral("the backup failed: ") + geracao.mensagem());
        copia.nossos << cronometroCopia.tempo();
        // For this line the figure is the backup file's size in bytes, not a number of rows.
        copia.linhas = QFileInfo(geracao.arquivo()).size();

        double pisoCopiaSeguranca = copiaDuravel(modelo, bancoPiso);
        pisoCopiaSeguranca += pisoCopia(bancoPiso);
        const Cronometro cronometroDeflate;
        // qCompress puts the uncompressed length in four bytes ahead of the zlib stream, and the
        // qUncompress of the restore's floor needs them there.
        const QByteArray comprimido = qCompress(le(bancoPiso));
        pisoCopiaSeguranca += cronometroDeflate.tempo() + gravaDuravel(comprimido, gabinetePiso);
        const Cronometro cronometroLeitura;
        // The bytes are dropped; the read is done for its time.
        le(gabinetePiso);
        copia.referencias << pisoCopiaSeguranca + cronometroLeitura.tempo();

        // The floor restores into the working database as the restore finds it.
        copiaArquivo(trabalho, trabalhoPiso);
        const auto listada = LeNomeCopia(QFileInfo(geracao.arquivo()).fileName(), chave.anoBase);
        // The restore below dereferences this value, so a name that cannot be parsed must not get
        // past here.
        if (!listada)
            aborta(QStringLiteral("the backup's name is not read back: ") + geracao.arquivo());
        Recuperacao restauracao(programa.path());
        const auto [tempo, comandos] = gravado([&] {
            if (!restauracao.recupera(copias.path(), {*listada}))
                aborta(QStringLiteral("the restore failed: ") + restauracao.mensagem());
        });
        recuperacao.nossos << tempo;
        soComandos.nossos << tempo;

        const Cronometro cronometroInflate;
        const QByteArray descomprimido = qUncompress(le(gabinetePiso));
        double pisoRecuperacao =
            cronometroInflate.tempo() + gravaDuravel(descomprimido, piso.filePath(QStringLiteral("ArqTemp1.mdb")));
        // SQLite creates a missing file on attach, so with the old one gone a script that attaches
        // this name starts from an empty database, not from the previous run's rows.
        QFile::remove(piso.filePath(QStringLiteral("lote.mdb")));
        // Copied before the shell changes it, so the .old file holds the state ahead of the
        // restore.
        pisoRecuperacao += copiaDuravel(trabalhoPiso, piso.filePath(QStringLiteral("ZEV2009.old")));
        const double pisoComandos =
            shell.piso(trabalhoPiso,
                       {kPreambuloPrograma,
                        roteiroGravado(anexosNoPiso(comandos, platform::PastaTemporaria(programa.path()), piso))},
                       QStringLiteral("recuperacao"));
        // One shell run serves both lines: with 200 for the files and 300 for the statements, the
        // whole floor is 500 and the other 300.
        recuperacao.referencias << pisoRecuperacao + pisoComandos;
        soComandos.referencias << pisoComandos;
        confereLinhas(trabalho, trabalhoPiso, QStringLiteral("restore"));
        comandosRecuperacao = comandos.size();
    }
    FechaConexao();
    saida() << QStringLiteral("backup file %1 bytes; the restore ran %2 statements\n")
                   .arg(copia.linhas)
                   .arg(comandosRecuperacao);
    return {copia, recuperacao, soComandos};
}

// Both lines share the import's time and differ in the floor: its own recorded statements, or the
// bare copy that copiaSimples scripts.
QList<Linha> MedeImportacao(const QString& base, const QString& modelo, const QString& vazio,
                            const ChaveRelatorio& chave, const QDir& pasta, const Shell& shell, int runs,
                            const std::function<Roteiro(const QString& origem)>& copiaSimples)
{
    // Last year's file: a delivery's database, the template holding the large report alone.
    const QString origem = copiaArquivo(modelo, pasta.filePath(QStringLiteral("importacao-origem.mdb")));
    // The shared connection is on the base just to copy the report out; each run then opens a
    // database of its own.
    abre(base);
    QString mensagem;
    if (!CopiaRelatorioBanco(chave, origem, &mensagem))
        aborta(QStringLiteral("the report copy failed: ") + mensagem);
    FechaConexao();
    // The working database of the next base year.
    const QString anoSeguinte = QStringLiteral("UPDATE tb_Configuracao SET \"Ano-Base\" = '2009';\n");
    // The script is built once and reused in every run, with the year set first as in the
    // program's database.
    Roteiro simples = copiaSimples(origem);
    simples.preambulo = anoSeguinte + simples.preambulo;
    Linha propria{QStringLiteral("import of the large report (ImportaBanco)"),
                  0,
                  {},
                  {},
                  QStringLiteral("the import's own statements run by the sqlite3 shell, less its start-up")};
    Linha copia{QStringLiteral("import of the large report, against a plain copy"),
                0,
                {},
                {},
                QStringLiteral("the same tables' rows copied by the sqlite3 shell in one transaction, less its "
                               "start-up; the import also looks each row up by its key, checks the foreign keys and "
                               "trims texts")};
    for (int i = 0; i < runs; ++i) {
        const QString nosso = copiaArquivo(vazio, pasta.filePath(QStringLiteral("importacao-nossa.mdb")));
        abre(nosso);
        // Done before the recording starts, so the year's update is neither timed nor among the
        // recorded statements; the replay has to add it itself.
        Execucao().executa(anoSeguinte.trimmed());
        ResultadoImportacao r;
        const auto [tempo, comandos] = gravado([&] { r = ImportaBanco(origem); });
        // The result is checked outside the recorded call, and a failed import ends the benchmark
        // before its time is kept.
        if (!r.ok())
            aborta(QStringLiteral("the import failed: ") + r.mensagem);
        FechaConexao();
        propria.nossos << tempo;
        copia.nossos << tempo;
        propria.linhas = copia.linhas = r.linhas;

        const QString destinoProprio = copiaArquivo(vazio, pasta.filePath(QStringLiteral("importacao-propria.mdb")));
        // The statements go in as recorded, with no attach renamed, because the source file stays
        // in place through all the runs.
        propria.referencias << shell.piso(destinoProprio, {anoSeguinte + kPreambuloPrograma, roteiroGravado(comandos)},
                                          QStringLiteral("importacao-propria"));
        confereLinhas(nosso, destinoProprio, QStringLiteral("import"));
        const QString destinoSimples = copiaArquivo(vazio, pasta.filePath(QStringLiteral("importacao-piso.mdb")));
        // The plain copy's rows are not compared, since it does not trim texts as the import does.
        copia.referencias << shell.piso(destinoSimples, simples, QStringLiteral("importacao"));
    }
    return {propria, copia};
}

} // namespace zev::bench
