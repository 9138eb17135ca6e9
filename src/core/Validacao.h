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

// "123.456.789-09" from 11 digits and "12.345.678/0001-95" from 14.
QString FormataCPF(const QString& digitos);
QString FormataCNPJ(const QString& digitos);
// The digits back from those two forms; any other text comes back as it is.
QString RetiraFormatacaoId(const QString& texto);

// The screens' own CPF/CNPJ routines, each as its screen has it; they are kept apart from the shared
// validators above on purpose, since their rules differ.
namespace novo {
// The new-report dialog: 11 digits of a CPF (one digit repeated eleven times is refused); 14 digits of a
// CNPJ or 8 of a CNPJ root, whose leading number must be above zero — the answers of ValidaCPF and
// ValidaCNPJRaiz.
bool FU_ValidaCPF(const QString& texto);
bool FU_ValidaCGC(const QString& texto);
} // namespace novo
namespace terceiros {
// The holders of a ceded or leased area and the ore suppliers: 11 characters whose two check digits match
// (eleven equal digits pass); 14 characters with a digit other than 0 whose two check digits match
// (fourteen zeros fail).
bool FU_ValidaCPF(const QString& texto);
bool FU_ValidaCGC(const QString& texto);
} // namespace terceiros

} // namespace zev
