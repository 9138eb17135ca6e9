#pragma once
// The report's energy matrices (kind "E") and water balances (kind "H"): the matrix row (tb_Matriz_Energetica_Hidrica,
// its number within the report and kind, its description and, for a water balance, its river and basin names), its
// members (tb_Matriz_Energetica_Hidrica_Detalhe, through the shared member lists), its balance (one row per balance
// item of the kind: the base year and the three years after it) and its own sources (own generation of energy or own
// capture of water, at most one row per kind of source). The two kinds differ only in their PerfilMatriz.
//
// Every function takes the report key from its caller; a writer is one transaction that joins the caller's (the
// frame's save or delete), so on failure nothing of it stays. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "unidades/membros/MembrosUnidade.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <array>
#include <optional>

namespace zev::unidades {

enum class TipoMatriz { Energetica, Hidrica };

struct PerfilMatriz {
    TipoMatriz tipo;
    QString letra;          // Matriz
    QString titulo;         // the screen's caption, the title of its messages
    QString colunaCatalogo; // the catalogues' flag of the kind
    int fontes;             // slots of the own-source grid
    bool capacidade;        // own sources carry an installed capacity (energy)
    bool locais;            // river and basin names (water)
};
const PerfilMatriz& PerfilMatrizDe(TipoMatriz tipo);

struct ItemMatriz {
    qint64 id = 0;
    QString descricao;
    friend bool operator==(const ItemMatriz&, const ItemMatriz&) = default;
};
// The balance items of the kind, in the order of their numbers (the first is the item that the own sources detail).
bool LeItensBalanco(const PerfilMatriz& perfil, QList<ItemMatriz>& itens, QSqlError* erro = nullptr);
// The kinds of own source of the kind, in the order of their numbers.
bool LeTiposFonte(const PerfilMatriz& perfil, QList<ItemMatriz>& tipos, QSqlError* erro = nullptr);

// A balance item's values: the base year, then the three years after it; nothing where the figure was not given.
using ValoresBalanco = std::array<std::optional<double>, 4>;
struct LinhaBalanco {
    qint64 item = 0;
    ValoresBalanco valores;
    friend bool operator==(const LinhaBalanco&, const LinhaBalanco&) = default;
};

struct FonteMatriz {
    qint64 tipo = 0;
    std::optional<double> capacidade; // energy only
    double quantidade = 0;
    double percentual = 0;
    friend bool operator==(const FonteMatriz&, const FonteMatriz&) = default;
};

struct DadosMatriz {
    QString descricao;
    QList<Membro> membros;
    QList<LinhaBalanco> balanco;
    QList<FonteMatriz> fontes;
    QString rio;   // water only
    QString bacia; // water only
    friend bool operator==(const DadosMatriz&, const DadosMatriz&) = default;
};

// A stored matrix whole; refused when it is no longer stored. The balance rows come in the order of their items,
// the sources in the order of their kinds.
bool LeMatriz(const ChaveRelatorio& chave, const PerfilMatriz& perfil, qint64 id, DadosMatriz& dados,
              QSqlError* erro = nullptr);

// A new matrix, numbered one above the highest of the report and kind (1 for the first); id receives it.
bool IncluiMatriz(const ChaveRelatorio& chave, const PerfilMatriz& perfil, const DadosMatriz& dados, qint64& id,
                  QSqlError* erro = nullptr);
// A stored matrix written again whole; refused when it is no longer stored.
bool AlteraMatriz(const ChaveRelatorio& chave, const PerfilMatriz& perfil, qint64 id, const DadosMatriz& dados,
                  QSqlError* erro = nullptr);
// A matrix with its sources, balance and members; refused when it is no longer stored.
bool ExcluiMatriz(const ChaveRelatorio& chave, const PerfilMatriz& perfil, qint64 id, QSqlError* erro = nullptr);

} // namespace zev::unidades
