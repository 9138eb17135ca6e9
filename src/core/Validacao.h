#pragma once
// Shared validators of document numbers and dates. They answer only valid or not: the calling screen
// shows the message, colours the field and puts the focus back.
//
// The number validators take the bare digits of a masked field (11 for a CPF, 14 for a CNPJ, 8 for a
// CNPJ root); a formatted number has the wrong length and is refused. Each position counts as its digit
// value, anything else as 0. Some screens keep their own CPF/CNPJ routines with different rules; those
// live beside these under their own names and are not merged with them.

#include <QString>
#include <QStringView>

namespace zev {

// Modulo-11 check digits; numbers made of one digit repeated eleven times are refused.
bool ValidaCPF(const QString& texto);

// Modulo-11 check digits only: fourteen zeros pass.
bool ValidaCNPJ(const QString& texto);

// A root of 8 digits with the Luhn check digit, or a whole CNPJ of 14 (whose root digit is not tested).
// A text that reads as zero is refused.
bool ValidaCNPJRaiz(const QString& texto);

// "dd/mm/yyyy" with two-digit day and month, four-digit year from 1900 to 9999, and a real date.
bool ValidaData(const QString& texto);

// "mm/yyyy" naming a real month (no year range).
bool ValidaMesAno(const QString& texto);

// The number at the start of a text, as a leading numeric read does it: blanks skipped, an optional
// sign, digits with an optional "." fraction; reading stops at the first character that cannot continue
// the number, and a text that does not begin with one reads as 0.
double NumeroInicial(QStringView texto);

} // namespace zev
