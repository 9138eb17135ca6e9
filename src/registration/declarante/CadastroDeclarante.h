#pragma once
// The declarant of a report and its addresses: one tb_Minerador row per report (declarant id and base
// year) and its tb_Endereco_Complementar rows, numbered 1..n without gaps, address 1 being the
// headquarters and the only one marked Sede. These are the writes of the registration screens, kept
// apart from the screens so that they can run (and be tested) without them.
//
// Each writing function is one command on the shared connection: its statements run in a transaction
// that joins the caller's; on a failing statement it returns false (or 0) with the database's error and
// the caller's transaction rolls everything back. Nothing is shown.

#include "core/ChaveRelatorio.h"

#include <QSqlError>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace zev {

// The declarant's own columns as the screen holds them. The company columns are written only for a
// company; a natural person's row keeps them Null.
struct DadosDeclarante {
    QString id; // formatted, as the id field shows it
    QString nome;
    bool retificador = false;
    bool empresa = false;
    QVariant nomeFantasia;
    QVariant sigla;
    QVariant idNaturezaJuridica;
    QVariant idAtividadePrincipal;
};

// One address with its contacts. Each phone list holds the three numbers of its kind; an empty list
// leaves those columns alone (Null in a new row, unchanged in a stored one).
struct DadosEndereco {
    QVariant endereco;
    QVariant bairro;
    QVariant idMunicipio;
    QVariant cep;
    QVariant caixaPostal;
    QVariant homePage;
    QVariant email;
    QVariantList fixos;
    QVariantList faxes;
    QVariantList celulares;
};

// Whether the report has its declarant row; false on a database error.
bool DeclaranteExiste(const ChaveRelatorio& chave, bool& existe, QSqlError* erro = nullptr);

// The declarant's stored name; a null text when the report has no declarant row.
QString NomeDeclarante(const ChaveRelatorio& chave, QSqlError* erro = nullptr);

// Creates the report's declarant row under the report key (the id of `dados` is not used: a new report
// is stored under the key it was created with).
bool IncluiDeclarante(const ChaveRelatorio& chave, const DadosDeclarante& dados, QSqlError* erro = nullptr);

// Rewrites the report's declarant row, its id included; the base year stays. The database carries a
// changed id to every table of the report, and AlteraCPFCNPJMinerador carries it into the columns that
// name the declarant in other roles. Returns false without an error when the report has no declarant.
bool AlteraDeclarante(const ChaveRelatorio& chave, const DadosDeclarante& dados, QSqlError* erro = nullptr);

// Stores a further address under the next number (the first address gets 1 and is the headquarters).
// Returns the number given, 0 on failure.
int IncluiEndereco(const ChaveRelatorio& chave, const DadosEndereco& dados, QSqlError* erro = nullptr);

// Rewrites the address of that number; an address the report does not hold is stored as a further one
// instead. Returns the number written (0 on failure) and tells whether it is the headquarters.
int GravaEndereco(const ChaveRelatorio& chave, int numero, const DadosEndereco& dados, bool* sede,
                  QSqlError* erro = nullptr);

enum class ResultadoExclusaoEndereco { Excluido, SemEndereco, UnicoEndereco, Falhou };

// Deletes the address of that number and renumbers the others 1..n in their former order, address 1
// becoming the headquarters. The declarant's last address is never deleted.
ResultadoExclusaoEndereco ExcluiEndereco(const ChaveRelatorio& chave, int numero, QSqlError* erro = nullptr);

} // namespace zev
