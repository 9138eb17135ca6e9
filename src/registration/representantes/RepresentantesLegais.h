#pragma once
// The legal representatives of a report before the agency: one tb_Representante_VELM row per person of
// the report, keyed by the report and the representative's CPF as the CPF field shows it, with the
// person's name, address for correspondence and contacts. The same person may represent other reports and
// hold rows in the other person tables; every row keeps its own copy of the data. These are the writes
// of the representatives screen, kept apart from it so that they can run (and be tested) without it.
//
// Each writing function is one command on the shared connection: its statements join the caller's
// transaction, and on a failing statement it returns the database's error. Nothing is shown.

#include "core/ChaveRelatorio.h"
#include "core/Pessoa.h"

#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantHash>

namespace zev {

// The columns of a representative besides the report key, in the table's order (the CPF first).
const QStringList& ColunasRepresentante();

// The field of the representatives' list (data command "RepresentanteVELM") that holds a column of the
// table, or the municipality's state ("IdUF"): the list renames a few columns for its captions.
QString CampoListaRepresentante(const QString& coluna);

// Whether the report names the CPF as a representative; false on a database error.
bool RepresentanteExiste(const ChaveRelatorio& chave, const QString& cpf, bool& existe, QSqlError* erro = nullptr);

// Stores a representative of the report. dados: column → value for the columns of ColunasRepresentante
// (a column not given is stored as Null).
bool IncluiRepresentante(const ChaveRelatorio& chave, const QVariantHash& dados, QSqlError* erro = nullptr);

// Rewrites the report's representative of the CPF in dados; a representative the report no longer holds is
// stored again, so that what the user saved is never lost.
bool AlteraRepresentante(const ChaveRelatorio& chave, const QVariantHash& dados, QSqlError* erro = nullptr);

// Deletes the report's representative of the CPF and nothing else: the person's rows in other reports and
// in the other person tables stay. Returns the rows deleted (0 when the report does not name the CPF), or -1
// on a database error.
int ExcluiRepresentante(const ChaveRelatorio& chave, const QString& cpf, QSqlError* erro = nullptr);

// Carries the stored representative's name, address and contacts into the person's other rows, as the
// person propagation does for this screen: the report's declarant (name and headquarters address), the
// report technician, the mine technician, the mine operator and the report's plant owners; other reports'
// representatives keep theirs. The person is looked up again first, so that the rows written are those the
// database holds now (rows of the caller's open transaction included). Any error comes back with the
// result.
ResultadoPropagacao PropagaRepresentante(const ChaveRelatorio& chave, const QString& cpf);

} // namespace zev
