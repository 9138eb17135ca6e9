#pragma once
// What a database error tells the user. The engine's own texts are English and name its internals, so every
// failure a user can meet is told in the program's words, what happened and what to do, with the engine's
// number and text kept on a line under it for whoever looks into it.

#include <QSqlError>
#include <QString>

namespace zev {

// What the failure is to the user, told apart by the engine's code (the primary code, and the extended one
// for a value the database refused).
enum class CausaErro {
    Programa,        // a refusal of the program's own, not the engine's: its text already in the program's words
    Bloqueado,       // another program holds the database
    DiscoCheio,      // no room left on the disk
    SomenteLeitura,  // the file, its folder or the medium takes no writes
    NaoAbre,         // the file or its folder cannot be opened
    Danificado,      // the file is damaged, or is no database
    EntradaSaida,    // the disk failed to read or write
    Incompativel,    // a table or column the program needs is missing
    ChavePrimaria,   // a row of that identification exists already
    ValorRepetido,   // a value that may not repeat exists already
    Obrigatorio,     // a value the row needs is missing
    Referencia,      // a row refers to one that is not there, or others refer to the one removed
    ForaDoPermitido, // a value outside the bounds its column allows
    ValorRecusado,   // another value the database refused
    Outra,           // any other failure of the engine
};

CausaErro CausaDoErro(const QSqlError& erro);

// The engine's number and text, "5 - database is locked"; for a refusal of the program's own, its kind's number
// and its text.
QString DetalheErro(const QSqlError& erro);

// What happened and what to do, in the program's words; empty for a refusal of the program's own.
QString MensagemErro(const QSqlError& erro);

// A refusal of the program's own, in its words (a unit that is gone, a value it does not take): it carries no number
// of the engine's, and is told as it stands.
QSqlError RecusaDoPrograma(const QString& motivo);
bool EhRecusaDoPrograma(const QSqlError& erro);

// The text a database error is shown with: the message in the program's words, and the detail line under it
// (the detail alone for a refusal of the program's own).
QString TextoErro(const QSqlError& erro);

} // namespace zev
