#pragma once
// A mine that passes every check of the mining chapter, with a title of its own: the title (a mining concession
// of iron in a municipality, in activity) grouped into the mine, and everything the chapter asks of a mine in
// activity with production and sales: its basic data, polygon and mean coordinate, exhaustion phase, open-pit
// method with its recovery, ore, geology and research, reserve with its substance and KVT correlation, technician,
// raw production, sales and a transfer for transformation with their substance (not correlated: ore leaves the mine)
// and CFEM group, buyer, distribution and sector consumption, investment answer, workforce, environment and mining
// cost with its average price.
//
// Fixtures of the checks build a report of such mines and spoil one of them by a statement of their own.

#include "RelatorioTeste.h"

namespace zev::teste {

// What the mine is built of, named so that a fixture can spoil it and a test can type its lines.
struct MinaTeste {
    qint64 id = 1;
    QString nome;
    QString velm;                            // the title's number; its year is kAnoMina
    qint64 municipio = 1;                    // "Acrelândia" (AC), the title's and the mine's
    static constexpr qint64 kSubstancia = 6; // "FERRO", reserve unit "t"
    static constexpr qint64 kMinerio = 583;  // "Minério de Ferro Hematítico"
    static constexpr qint64 kKvt = 1;        // "Ferro"
};

inline const QString kAnoMina = QStringLiteral("1999");
// The technician of every such mine, with CREA number and a profession of the list.
inline const QString kTecnicoMina = QStringLiteral("123.456.789-09");
inline const QString kCompradorMina = QStringLiteral("55.555.555/0001-55");

// A period of kTecnicoMina over the whole base year, as the technician screen stores it, with the ART given; the
// unit's column is the caller's.
Valores PeriodoTecnico(const QString& art);

// Builds the mine and its title under the report key; the report's declarant row must exist.
void CriaMinaCompleta(const RelatorioTeste& relatorio, const MinaTeste& mina);

} // namespace zev::teste
