#pragma once
// Fills a working database with generated reports for the benchmarks. A report is made of "replicas":
// replica k names title k mod T, mine k mod M, plant k mod U, complex k mod A, ore k mod 7 and so on,
// and writes one row of every report table for that combination (a repeated key is skipped). Every
// column of a given name gets the same value in every table, so each row finds its parents; the number
// of replicas sets the report's size.

#include <QSqlError>
#include <QString>

namespace zev::bench {

struct RelatorioGerado {
    QString id;  // MineradorCPF_CNPJ
    QString ano; // AnoBaseZev
    int numero;  // the report's own number (registration number, person ids)
    int replicas;
    int escala = 1; // the numbers of titles, mines, plants and complexes below multiplied by this
};

// Sizes of a report's units: the replica index is taken modulo each of these.
inline constexpr int kTitulos = 300;
inline constexpr int kMinas = 40;
inline constexpr int kUsinas = 30;
inline constexpr int kComplexos = 10;
// The replicas of the large report (about 100,000 rows).
inline constexpr int kReplicasGrande = 2400;

// Writes the report's rows into every table that carries the report key, on the shared connection.
// Foreign keys must be off (rows are written in no particular order).
bool GeraRelatorio(const RelatorioGerado& relatorio, QSqlError* erro);

// The person rows that the generated reports name (operators, technicians, report preparers), and a
// few rows that the user added to each extendable shared table.
bool GeraDadosCompartilhados(QSqlError* erro);

} // namespace zev::bench
