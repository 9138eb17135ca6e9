#pragma once
// The monthly tables of a production movement line, as the raw and the beneficiated movement screens store
// them: one row per line, twelve month columns per figure (the figure's prefix followed by Jan ... Dez), the
// figures of one table written month by month ("QtdVendaJan, ValorVendaJan, QtdVendaFev, ..."). A line's key
// differs by screen (a mine, process, municipality and ore; a plant's owner, plant, input and product), so the
// functions take it as columns and values.
//
// A table is written whole: every month column of every figure, zero months included. A month read back from a
// row without a value, or from a line without a row, is 0. Every function joins the caller's transaction and
// shows nothing.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>

namespace zev {

class Execucao;

namespace mineracao {

constexpr int kMeses = 12;
using MesesFigura = std::array<double, kMeses>;

// The month suffixes of the table columns, January first.
const std::array<QString, kMeses>& SufixosMeses();

// The key of a line: its columns (the report key first) and their values in that order.
struct ChaveLinhaMensal {
    QStringList colunas;
    QVariantList valores;

    // " WHERE a = ? AND b = ? ..." over the columns.
    QString condicao() const;
};

// A monthly table and the prefixes of the figures it holds, in the order they are written month by month.
struct TabelaMensal {
    QString tabela;
    QStringList figuras;
};

// The twelve months of each figure of the table (in the order of TabelaMensal::figuras) from the line's first row;
// `existe` says whether the line has a row.
bool LeMensal(Execucao& ex, const TabelaMensal& tabela, const ChaveLinhaMensal& chave, QList<MesesFigura>& meses,
              bool& existe);

// Writes every month of every figure: the line's rows are updated and, when it has none, one row is inserted
// (unless `insere` is false: then a line without a row stays without one).
bool GravaMensal(Execucao& ex, const TabelaMensal& tabela, const ChaveLinhaMensal& chave,
                 const QList<MesesFigura>& meses, bool insere = true);

// Deletes the line's rows of a table (a line without rows deletes nothing).
bool ExcluiLinhasMensais(Execucao& ex, const QString& tabela, const ChaveLinhaMensal& chave);

} // namespace mineracao
} // namespace zev
