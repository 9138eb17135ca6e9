#pragma once
// The chapters that group the report's units: the machines and the inputs of a grouping of units, the water balance
// and the energy matrix. The units are given by the lists they are offered in ("lstMina", "lstUsina",
// "lstAguaMineral") and their names; a report of one unit has its matrix named after it from the start.

#include <QList>
#include <QString>

#include <utility>

namespace zev::estrada {

class Usuario;

using Membros = QList<std::pair<QString, QString>>; // list and unit

void AgrupaMaquinas(Usuario& u, const Membros& membros);
void AgrupaInsumos(Usuario& u, const Membros& membros);
void BalancoHidrico(Usuario& u, const Membros& membros);
// The energy consumed in the base year, all of it bought (850.000, or the figure given), checked in the footer.
void MatrizEnergetica(Usuario& u, const Membros& membros, const QString& consumo, const QString& total);

// The groupings' screens opened again: the members of each set and the energy stored.
void ConfereAgrupamentos(Usuario& u, const Membros& membros, const QString& totalEnergia);

} // namespace zev::estrada
