#pragma once
// The two-dimensional array of cells behind an array grid: rows by columns of values (texts for most
// screens), addressed (row, column) from 0. The screen owns it through a shared pointer and binds it
// to its grid; the grid shows its cells and writes accepted edits into them.
//
// Unlike fixed arrays, writing past the last row or column grows the array instead of failing, so a
// screen never loses a row because its first estimate of the size was too small.

#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

namespace zev {

class MatrizGrade {
public:
    MatrizGrade() = default;
    MatrizGrade(int linhas, int colunas) { redimensiona(linhas, colunas); }

    int linhas() const { return static_cast<int>(m_celulas.size()); }
    int colunas() const { return m_colunas; }

    // Gives the array exactly this many rows and columns, keeping the cells that stay inside the new
    // bounds; cells added are empty. (A size "rows 0 to 11" is redimensiona(12, ...).)
    void redimensiona(int linhas, int colunas);
    // Removes every cell (no rows, no columns).
    void limpa();

    // An empty value for a cell outside the array.
    QVariant valor(int linha, int coluna) const;
    QString texto(int linha, int coluna) const { return valor(linha, coluna).toString(); }
    // Grows the array when the cell lies outside it.
    void setValor(int linha, int coluna, const QVariant& valor);

    void insereLinha(int antesDe);
    void removeLinha(int linha);

    // The rows up to the last one written: those after it hold nothing (a grid need not measure them).
    int linhasEscritas() const { return m_escritas; }

    // Every cell of a column, top to bottom.
    QVector<QVariant> coluna(int coluna) const;

private:
    QVector<QVector<QVariant>> m_celulas; // [row][column]
    int m_colunas = 0;
    int m_escritas = 0;
};

using PonteiroMatriz = std::shared_ptr<MatrizGrade>;

} // namespace zev
