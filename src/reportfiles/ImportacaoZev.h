#pragma once
// The import of last year's reports into the installation's base year: the chosen file (a database of
// this program, or a cabinet holding one: a backup copy or a delivery file) is copied, or unpacked, as
// "tavorelimport.mdb" into a work folder of the program's temporary place, and the rows of the listed tables
// that the working database does not hold yet are copied into it under the new base year, last year's
// substance and ore ids converted to this year's. A report arrives as an original one that was never
// delivered. The ores its user added come with the mines that hold them, numbered as this database numbers
// them, with what describes them (their substances and products, the products' uses, and the products and uses
// the user added for them); the members the user added to a mining group come with the title that leads it. No
// conversion touches the number of a user's item, nor one this catalogue still holds. A unit of the file (a mine, a
// complex, a plant, a source) that finds another unit of this year's report under its number (another name, a plant
// of another owner) arrives as a unit of its own under the next free number, with every row that names it. The chosen
// file and its folder are only read; the work folder goes when the import ends, whatever its outcome. All in
// one transaction of the shared connection: a failure leaves the working database as it was.

#include <QSqlError>
#include <QString>
#include <QStringList>

namespace zev {

// The tables the import walks, in order.
const QStringList& MatrizImportacao();

// Those of them whose rows the import copies.
QStringList TabelasImportadas();

// This year's id of last year's substance or ore id by the conversion's pairs; an id they do not list stays as it
// is. The import applies a pair only to an id this catalogue no longer holds and the file's user did not add.
qint64 ConverteIdSubstancia(qint64 idAnterior);
qint64 ConverteIdMinerio(qint64 idAnterior);

struct ResultadoImportacao {
    enum class Falha {
        Nenhuma,
        Formato, // not a database (or cabinet) written by this program
        AnoBase, // it holds no report of a base year before the installation's
        Erro,    // the file could not be read or copied, or the database refused a step
    };
    Falha falha = Falha::Nenhuma;
    QString mensagem; // what the user is told
    QSqlError erro;
    qint64 linhas = 0; // rows added
    // The units of the file that found another unit of this year's report under their number, and arrived under a
    // new one: each as the user is told of it.
    QStringList renumeradas;
    // Each name that the units the file brought share with another unit of their kind in the report (a plant of
    // another owner, a source of another complex), with those units, as the user is told of it.
    QStringList mesmoNome;

    bool ok() const { return falha == Falha::Nenhuma; }
};

// The kind of the chosen file: 1 a database, 2 a cabinet holding one.
enum class TipoArquivoImportacao { Banco = 1, Gabinete = 2 };

// Imports the chosen file through its work copy.
ResultadoImportacao ImportaArquivo(const QString& pastaPrograma, const QString& arquivo, TipoArquivoImportacao tipo);

// Copies into the working database, under the base year of its tb_Configuracao, the rows of the import
// database at that path that it does not hold yet; `arquivo` names the file the user chose in the messages
// (the path itself when empty). A file whose tables lack columns of this program's tables is refused. The
// shared connection must hold no transaction.
ResultadoImportacao ImportaBanco(const QString& caminhoBanco, const QString& arquivo = QString());

// What the user is told of the units left under one name (the result's mesmoNome); empty when none were.
QString TextoMesmoNome(const QStringList& mesmoNome);

// The text of the refusal of a file of no earlier base year.
QString TextoSemAnoAnterior(int anoBase);

// What the user is told of the units that arrived under a new number (the result's renumeradas); empty when none did.
QString TextoRenumeradas(const QStringList& renumeradas);

} // namespace zev
