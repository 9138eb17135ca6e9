#pragma once
// Reading measurements: the data commands of the large report against the same commands where that
// report is alone in its database (a command that reads other reports' rows costs more with them), and
// the Portuguese collation against SQLite's NOCASE on the same rows.

#include "Bancada.h"

#include "core/ChaveRelatorio.h"

namespace zev::bench {

// A copy of the database that keeps the report's rows and none of the other reports'.
QString RelatorioSozinho(const QString& base, const QString& destino, const ChaveRelatorio& chave);

QList<Linha> MedeComandos(const QString& base, const QString& sozinho, const ChaveRelatorio& chave, int runs);

// Every report data command opened for a report without rows, against the statement each one ran,
// prepared and executed once by SQLite: what the engine adds to opening a command.
QList<Linha> MedeAberturaSemLinhas(const QString& base, const ChaveRelatorio& vazio, int runs);

QList<Linha> MedeColacao(const QString& base, int runs);

// The name looked up for a CPF or CNPJ that no report names (every table that names persons searched, as when a new
// report's id is typed), on one database against another, taking turns run by run.
Linha MedeBuscaPessoa(const QString& nosso, const QString& referencia, int runs, const QString& variante,
                      const QString& descricao);

} // namespace zev::bench
