#pragma once
// A plant and a mineral-water complex that pass every check of their chapters, and the water balance, energy
// matrix and groupings that declare a report's units, as the mine of MinaTeste passes the mining chapter.
//
// Both are stored as their screens store them: a save of their basic data or source with nothing changed keeps every
// row of them.
//
// The plant (its owner's own) lies at a mine that treats its ore there, in the mine's municipality; it is fed that
// ore, makes one product of it, sells its whole production to one buyer of the municipality and has everything the
// chapter asks of it: basic data (location, capacity with its unit, mean coordinate) and method, mass balance,
// movement, CFEM group, distribution and sector consumption, investment answer, workforce, an environment figure and
// a cost group with its average price.
//
// The complex has a title of its own (mineral water, in activity, in the complex's municipality) grouped into it, its
// polygon, geopolitical position and operating licence with its validity and issuer, one spring in activity with its
// point, classification and analysis, a technician, bottled sales in one package with CFEM, distribution and one
// buyer, and its investment answer, workforce, cost and inputs.

#include "MinaTeste.h"

#include <utility>

namespace zev::teste {

struct UsinaTeste {
    qint64 id = 1;
    QString nome;
    QString dono;                         // the owner's CNPJ; the owner row is made when missing
    static constexpr qint64 kProduto = 1; // "Minério de ferro granulado", unit "t"
};

struct ComplexoTeste {
    qint64 id = 1;
    QString nome;
    QString velm;                        // the title's number; its year is kAnoMina
    qint64 municipio = 1;                // "Acrelândia" (AC)
    static constexpr qint64 kEnvase = 1; // "Garrafa plástica"
};

inline const QString kCompradorAgua = QStringLiteral("77.777.777/0001-77");

// The plant, fed by the mine (which must exist, with its title).
void CriaUsinaCompleta(const RelatorioTeste& relatorio, const UsinaTeste& usina, const MinaTeste& mina);
void CriaComplexoCompleto(const RelatorioTeste& relatorio, const ComplexoTeste& complexo);

// The units a matrix or a grouping holds.
struct MembrosTeste {
    QList<qint64> minas;
    QList<std::pair<QString, qint64>> usinas; // owner and plant
    QList<qint64> complexos;
};

// A water balance and an energy matrix of the units (number id of each), with an own source each and every base-year
// item; and a machinery and an inputs grouping of them, each with one line.
void CriaMatrizesEAgrupamentos(const RelatorioTeste& relatorio, int id, const MembrosTeste& membros);
// More units in the water balance, energy matrix and groupings of that number.
void IncluiNasMatrizesEAgrupamentos(const RelatorioTeste& relatorio, int id, const MembrosTeste& membros);

} // namespace zev::teste
