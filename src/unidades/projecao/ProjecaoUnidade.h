#pragma once
// The projection of a unit's production for the three years after the base year, with the physical and chemical
// characteristics of what it produces and the by-product substances it carries: one row per report, unit and item
// (a mine's ore, a plant's beneficiated product) and the rows of its by-products. The mine and plant chapters keep
// them in tables of their own, described by a profile; everything here works on the profile's tables and columns.
//
// The writers join the caller's transaction (the screen's save or delete): on failure nothing of theirs stays and
// the error comes back. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "core/Falha.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <optional>

namespace zev::unidades {

// The tables of one unit kind.
struct PerfilProjecao {
    QString tabela;             // one row per unit and item
    QString tabelaSubprodutos;  // one row per by-product of a row
    QStringList colunasUnidade; // the unit's key columns after the report key ("IdMina"; owner and "IdUsina")
    QString colunaItem;         // the item's column ("IdMinerio", "IdProdutoBeneficiado")
    QString prefixoProjecao;    // the three projections' columns: the prefix followed by 1, 2 and 3
    // The unit kind, whose table the unit's key columns name a unit of.
    UnidadeRelatorio unidade = UnidadeRelatorio::Mina;
};

// A row's key below the report key: the unit's key values in the profile's order, and the item.
struct LinhaProjecao {
    QVariantList unidade;
    qint64 item = 0;
    friend bool operator==(const LinhaProjecao&, const LinhaProjecao&) = default;
};

struct Subproduto {
    qint64 idSubstancia = 0;
    QString descricao;
    friend bool operator==(const Subproduto&, const Subproduto&) = default;
};

// A row as stored: a text is Null when blank, a projection Null when not given.
struct Projecao {
    std::optional<QString> caracteristicaFisica;
    std::optional<QString> caracteristicaQuimica;
    std::optional<double> anoMais1;
    std::optional<double> anoMais2;
    std::optional<double> anoMais3;
    // The by-products in the order they were listed.
    QList<Subproduto> subprodutos;
    friend bool operator==(const Projecao&, const Projecao&) = default;
};

// The stored row with its by-products in the order stored, each named by the substance catalogue (a substance
// the catalogue lacks is left out); empty when the row is not there.
bool LeProjecao(const PerfilProjecao& perfil, const ChaveRelatorio& chave, const LinhaProjecao& linha,
                std::optional<Projecao>& dados, QSqlError* erro = nullptr);

// Whether the row is stored.
bool ExisteProjecao(const PerfilProjecao& perfil, const ChaveRelatorio& chave, const LinhaProjecao& linha, bool& existe,
                    QSqlError* erro = nullptr);

// Stores the row (inserted, or its five data columns overwritten when it is there already, so a change of a row
// removed meanwhile is not lost) and replaces its by-products by the list, in the list's order. Refused ("Mina não
// cadastrada.", "Usina não cadastrada.") when the report no longer holds the unit: no row is stored for it.
bool GravaProjecao(const PerfilProjecao& perfil, const ChaveRelatorio& chave, const LinhaProjecao& linha,
                   const Projecao& dados, QSqlError* erro = nullptr);

// Deletes the row with its by-products; refused ("Registro não encontrado.") when the row is not there, so nothing
// is reported as deleted that was not.
bool ExcluiProjecao(const PerfilProjecao& perfil, const ChaveRelatorio& chave, const LinhaProjecao& linha,
                    QSqlError* erro = nullptr);

// The grouping substances that may be named as by-products (IdAgrupadora, DescAgrupadora), each once, without
// "ÁGUA MINERAL".
ConsultaLista ConsultaSubstanciasAgrupadoras();

// The screen's values as the save check reads them.
struct EntradaCriticaProjecao {
    bool unidadeEscolhida = false;
    bool itemEscolhido = false;
    std::array<QString, 3> anos; // the three projection fields' texts
};

// The save check: the unit, the item and the three projections are required, in this order; the combos are only
// painted, a year field takes the focus too. The names are those of the unit's and the item's combos.
std::optional<Falha> CriticaProjecao(const EntradaCriticaProjecao& entrada, const QString& comboUnidade,
                                     const QString& comboItem);

// The SQL expression of a list item's text over two columns: the description, two blanks and the unit in
// parentheses ("-" without one).
QString ExpressaoComUnidade(const QString& descricao, const QString& unidade);

} // namespace zev::unidades
