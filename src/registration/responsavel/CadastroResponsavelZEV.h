#pragma once
// The person who prepares a report: one tb_Responsavel_ZEV row per CPF, shared by every report on the
// machine, which a report names in its tb_Minerador row (ResponsavelZevCPF) beside the ART of its own
// preparation (number, date and jurisdiction). Saving the person from one report changes it for all of
// them; the person row goes when the last report that names it lets it go.
//
// These are the writes and reads of the report technician screen, kept apart from it. Each writing
// function is one command on the shared connection whose statements run in a transaction that joins the
// caller's; on a failing statement (or a refusal) it returns false with the error and the caller's
// transaction rolls everything back. Nothing is shown.

#include "core/ChaveRelatorio.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantHash>

#include <optional>

namespace zev {

// The profession id of the catalogue entry for a profession the list lacks ("Outros"): its name and the
// authorising act are typed in the profession dialog.
inline constexpr int kProfissaoOutros = 3;

// The person and the report's ART as the screen holds them.
struct DadosResponsavelZEV {
    QString cpf; // formatted, 14 characters
    // The person's own columns by name (Nome, IdProfissao, NumeroCREA, IdJurisdicaoCREA, Endereco, Bairro,
    // IdMunicipio, CEP, CaixaPostal, HomePage, Email, the nine phones), each written as given; one that
    // is missing is written as Null.
    QVariantHash pessoa;
    QVariant divulgacaoDados; // the consent: true, false, or Null when it was not asked
    // The texts of the profession dialog, written as the profession decides (see GravaResponsavelZEV).
    QString descProfissaoOutros;
    QString confeaCrea;
    // The ART of the report's preparation.
    QVariant numeroArt;
    QVariant dataArt; // "dd/mm/yyyy" as typed
    QVariant idJurisdicaoArt;
};

// Whether tb_Responsavel_ZEV holds the CPF; false on a database error.
bool ResponsavelArmazenado(const QString& cpf, bool& existe, QSqlError* erro = nullptr);

// The person the report names, with the report's three ART columns and the state (IdUF) of the person's
// municipality (Null without one). Nothing when the report names no stored person, or on an error (then
// in erro).
std::optional<QSqlRecord> ResponsavelDoRelatorio(const ChaveRelatorio& chave, QSqlError* erro = nullptr);

// The stored person of that CPF with the state of its municipality; nothing when there is none (or on an
// error).
std::optional<QSqlRecord> ResponsavelZEV(const QString& cpf, QSqlError* erro = nullptr);

// Inserts the person (insere) or rewrites the stored one, stamps UltimaAtualizacao with the current date
// and time, and points the report at the CPF with its ART. The dialog's texts follow the profession:
// with none chosen or the profession 0 both are stored as Null; with 1 or 2 the profession's name is Null
// and the act is written when given; with any other both are written when given. A text not given leaves
// the stored one (Null in a new row). Refused, with nothing stored, when the report has no row or the
// person to rewrite is not stored.
bool GravaResponsavelZEV(const ChaveRelatorio& chave, const DadosResponsavelZEV& dados, bool insere,
                         QSqlError* erro = nullptr);

enum class ResultadoExclusaoResponsavel {
    Desvinculado,   // the report lets its person go; another report still names the person row
    Excluido,       // the report let its person go and the person row went with it
    SemResponsavel, // the report names no person (or has no row): nothing changed
    Falhou,
};

// Takes the person off the report (its ART stays) and deletes the person row when no report of any
// declarant or base year names it any more.
ResultadoExclusaoResponsavel ExcluiResponsavelZEV(const ChaveRelatorio& chave, QSqlError* erro = nullptr);

} // namespace zev
