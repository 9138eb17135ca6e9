#pragma once
// The consolidated workforce of a report: the stored workforce of all its mines and of all its plants (the
// mineral-water complexes apart), per category of the catalogue and per semester, with the totals. The labour
// screens of mines and plants show it after a save and from their button "Resumo Consolidado".
//
// The figures are read once per showing (LeConsolidadoMaoObra) and laid out by MontaConsolidado into the cells of
// the screen's two tables: per category a row of the mines, one of the plants, their total and a separator, each
// with employees, outsourced workers and cooperative members in the two semesters and the three added up; and the
// totals over the categories.

#include "core/ChaveRelatorio.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace zev::unidades {

struct CategoriaConsolidado {
    qint64 id = 0;
    QString descricao;
    bool mina = false;  // the category applies to mines
    bool usina = false; // and to plants
};

// The workforce of one kind of unit summed for a category and semester (1 or 2): employees, outsourced workers and
// cooperative members, each empty when no row gives it.
struct SomaConsolidado {
    qint64 categoria = 0;
    int semestre = 1;
    std::array<std::optional<qint64>, 3> quantidades;
};

struct DadosConsolidado {
    QList<CategoriaConsolidado> categorias; // in the catalogue's order
    QList<SomaConsolidado> minas;
    QList<SomaConsolidado> usinas;
};

// The categories and the sums of the report's mines (their rows only, not the complexes' of the same table) and
// plants (every owner's); false on a database error.
bool LeConsolidadoMaoObra(const ChaveRelatorio& chave, DadosConsolidado& dados, QSqlError* erro = nullptr);

// The background a cell of the tables takes.
enum class FundoConsolidado { Padrao, Informacao, Cinza };

struct TabelaConsolidado {
    static constexpr int kColunas = 11;
    // The category table: row 0 the (hidden) headings, then four rows per category. Columns: 0 the category's id
    // (hidden), 1 its description, 2 the kind of row, 3 to 8 employees, outsourced and cooperative members in the
    // first and second semester, 9 and 10 the three added up per semester.
    QVector<std::array<QString, kColunas>> celulas;
    QVector<std::array<FundoConsolidado, kColunas>> fundos;
    // The totals table: rows "Mina", "Usina", "Total"; columns 2 to 9 the sums of the category table's columns 3 to
    // 10.
    std::array<std::array<QString, 10>, 3> totais;

    int linhas() const { return static_cast<int>(celulas.size()); }
    // A row of a category's block: 0 the mines, 1 the plants, 2 the total, 3 the separator.
    static int linha(int categoria, int tipo) { return 4 * categoria + 1 + tipo; }
};

TabelaConsolidado MontaConsolidado(const DadosConsolidado& dados);

} // namespace zev::unidades
