#pragma once
// What other chapters hold of a raw-production movement line: the mine's cost groups of the ore, the royalty
// (CFEM) groups of the line's ore, the mine's consumer market of the ore and the plants fed by the line. A
// deletion asks first whether any of it exists (the shared deletion dialog then names the chapters); a
// change of the line's totals that takes away the basis of such rows finds them, the user is asked with
// MontarMensagem and, on Yes, they go in the save's transaction before the line is written.
//
// Totals are compared as the grids' footers show them, to two decimals.

#include "core/ChaveRelatorio.h"
#include "mining/movimento/MovimentoProducaoBruta.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <optional>

namespace zev {

class Execucao;

namespace mineracao {

// TemInfo: whether deleting the line leaves rows of other chapters behind (projection of the ore, its CFEM
// group, distribution or buyers of the ore, transfers of the line to plants, a cost group holding the ore).
bool TemInfo(const ChaveRelatorio& chave, const LinhaMovimento& linha, bool& tem, QSqlError* erro = nullptr);

// The totals of the line as it was loaded or last saved, the base of the next change's look-ups.
struct TotaisOriginais {
    double producao = 0;
    double saidas = 0; // sale + consumption + transfer for transformation
    double venda = 0;
    double consumo = 0;
    double transfTransformacao = 0;
    double valor = 0; // the three value totals

    static TotaisOriginais de(const MesesMovimento& meses);
};

// The rows that a change takes the basis from, by chapter.
struct DependenciasLinha {
    bool custo = false;
    bool cfem = false;
    bool mercado = false;
    bool consumoSetorial = false;
    QList<qint64> gruposCusto; // the mine's cost groups that hold the ore, in the order found

    bool existe() const { return custo || cfem || mercado || consumoSetorial; }
    friend bool operator==(const DependenciasLinha&, const DependenciasLinha&) = default;
};

// ExisteDependencia: production changed and the ore is in cost groups; the three outgoing totals fell to
// zero and the ore is in a CFEM group of the line; the sale or the transfer for transformation fell to zero
// and the ore has distribution or buyers in the mine; the consumption fell to zero with no sale nor transfer
// for transformation left and the ore has sector consumption in the mine.
bool ExisteDependencia(const ChaveRelatorio& chave, const LinhaMovimento& linha, const TotaisOriginais& originais,
                       const MesesMovimento& meses, DependenciasLinha& dependencias, QSqlError* erro = nullptr);

// The question shown before ExcluirDependencias, lines separated by "\r".
QString MontarMensagem(const DependenciasLinha& dependencias);

// ExcluirDependencias, in the save's transaction: each cost group whole (its costs and every ore in it), each
// CFEM group of the line that holds the ore with its ores and monthly figures, every buyer, distribution
// (with its municipalities) and sector share of the ore in the mine.
bool ExcluirDependencias(Execucao& ex, const ChaveRelatorio& chave, const LinhaMovimento& linha,
                         const DependenciasLinha& dependencias);

// ExcluirRegistrosZerados, a step of the save: the line's monthly rows of every kind whose totals are zero.
bool ExcluirRegistrosZerados(Execucao& ex, const ChaveRelatorio& chave, const LinhaMovimento& linha,
                             const MesesMovimento& meses);

// ExcluirAlimentacaoUsina: the plant-side rows fed by each stored transfer of the line (the cascade of each
// plant, in the order of the plants' names), then every transfer row of the line; with `marca`, only the rows
// whose UsinaPropriaMina holds it.
bool ExcluirAlimentacaoUsina(Execucao& ex, const ChaveRelatorio& chave, const LinhaMovimento& linha,
                             const std::optional<QString>& marca = std::nullopt);

} // namespace mineracao
} // namespace zev
