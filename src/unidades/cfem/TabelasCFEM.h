#pragma once
// The stored royalty (CFEM) figures of a unit kind, apart from the screen: a head row (with the credit of the
// base year and, for a group, its description) and up to five rows of twelve months: the value of the operations,
// the ICMS, the other deductions and the royalty paid (amounts), and the months of competence of each payment
// (texts). The kinds differ in their tables and in the columns that key a record (a mine's process and
// municipality and an ore group's number, a plant's owner and a product group's number, a complex's process and
// municipality), so the functions take them as a profile and the key as columns and values.
//
// The monthly sales, consumption and transfer values that the value of the operations comes from are summed here
// in SQL, exactly in ten-thousandths, and come back formatted as the screens show them. Every write and delete
// joins the caller's transaction; money is rounded to four decimals before it is stored. Nothing here shows a
// message.

#include "unidades/movimento/MovimentoMensal.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zev {

class Execucao;

namespace mineracao::cfem {

constexpr int kMesesCFEM = 12;

// The four amount tables of a record, in the order of their columns on the screens.
enum class ValorCFEM { Apurado, ICMS, Deducao, Recolhido };
constexpr int kValoresCFEM = 4;
using MesesValor = std::array<std::optional<double>, kMesesCFEM>;

// A stored record: a table without a row for it gives twelve empty months.
struct DadosGrupoCFEM {
    QString descricao;
    std::optional<double> credito;
    std::array<MesesValor, kValoresCFEM> valores{};
    std::array<std::optional<QString>, kMesesCFEM> competencias{};

    MesesValor& operator[](ValorCFEM v) { return valores[static_cast<size_t>(v)]; }
    const MesesValor& operator[](ValorCFEM v) const { return valores[static_cast<size_t>(v)]; }
    friend bool operator==(const DadosGrupoCFEM&, const DadosGrupoCFEM&) = default;
};

// A member ticked into a new group (an ore, a product) with the grouping substance of its line.
struct MembroCFEM {
    qint64 id = 0;
    qint64 idSubstancia = 0;
    friend bool operator==(const MembroCFEM&, const MembroCFEM&) = default;
};

// What a save writes.
struct GravacaoCFEM {
    QString descricao;
    std::optional<double> credito;
    // The members of a new group; a stored group keeps its own (nothing here is written for it).
    QList<MembroCFEM> membros;
    // An amount table whose year total is zero keeps no row: it is empty here and its row is deleted.
    std::array<std::optional<std::array<double, kMesesCFEM>>, kValoresCFEM> valores{};
    // Blank texts are stored as Null; the row is written at every save.
    std::array<QString, kMesesCFEM> competencias{};
};

// The tables of a kind's records.
struct TabelasCFEM {
    QString cabeca;
    // The head's description column; empty for a kind whose records have none.
    QString descricao;
    // The amount tables, in the order of ValorCFEM, and the months-of-competence table.
    std::array<QString, kValoresCFEM> valores;
    QString competencia;
    // Told when a save changes or a delete removes a record that is no longer stored.
    QString ausente;
    // A kind whose records are groups: the group's number column, the member table and its member column.
    QString colunaGrupo;
    QString membros;
    QString colunaMembro;
};

// The record's key over its tables (the report key first; a group's number last).
using ChaveCFEM = ChaveLinhaMensal;

// The stored record; dados is empty when there is no head row.
bool LeRegistroCFEM(const TabelasCFEM& t, const ChaveCFEM& chave, std::optional<DadosGrupoCFEM>& dados,
                    QSqlError* erro = nullptr);
// The members of a stored group, in id order.
bool LeMembrosCFEM(const TabelasCFEM& t, const ChaveCFEM& chave, QList<qint64>& membros, QSqlError* erro = nullptr);

// The number a new group of the unit takes: one above the greatest head row's (a head row whose members are gone
// keeps its number). unidade: the unit's key (the report key first).
bool ProximoGrupoCFEM(Execucao& ex, const TabelasCFEM& t, const ChaveLinhaMensal& unidade, qint64& numero);

// Saves a record of the unit. A new group (idGrupo 0) is numbered first; a new record gets its head row with its
// description and credit, and a new group its members (each row's own id column given); a stored record gets its
// credit (refused with t.ausente when it is gone). Either way every amount table is inserted, updated or (total
// zero) deleted and the months of competence written. idGrupo holds the group's number afterwards.
bool GravaRegistroCFEM(Execucao& ex, const TabelasCFEM& t, const ChaveLinhaMensal& unidade, qint64& idGrupo,
                       const GravacaoCFEM& dados, bool novo, const QVariant& idMembro = {});

// The five monthly rows deleted, then the tables given (a group's shares), the members, and the head row; refused
// with t.ausente when no head row was there.
bool ExcluiRegistroCFEM(Execucao& ex, const TabelasCFEM& t, const ChaveCFEM& chave, const QStringList& filhas = {});

// The movement that the value of the operations comes from: the sales, consumption and transfer-for-
// transformation tables of a kind, the prefix of each one's value columns, and the column that names a member.
// A kind whose records are no groups sums its record's whole line (no member column); its rows of one table may
// be told apart by a condition of their own, and a table it lacks (empty) stays at "0,00".
struct TabelasMovimentoCFEM {
    std::array<QString, 3> tabelas;
    std::array<QString, 3> prefixos;
    QString colunaMembro;
    std::array<QString, 3> condicoes{};
};

// Sales, consumption and transfer values of some members of a unit, month by month, as the screens show them
// ("##,##0.#0"; "0,00" when nothing is stored). local: the unit's key columns and values (the report key first).
using TextosMeses = std::array<QString, kMesesCFEM>;
struct MovimentoCFEM {
    TextosMeses vendas;
    TextosMeses consumo;
    TextosMeses transferencias;
    friend bool operator==(const MovimentoCFEM&, const MovimentoCFEM&) = default;
};
bool SomaMovimentoCFEM(const TabelasMovimentoCFEM& t, const ChaveLinhaMensal& local, const QList<qint64>& membros,
                       MovimentoCFEM& movimento, QSqlError* erro = nullptr);

} // namespace mineracao::cfem
} // namespace zev
