/*
 * Cells are kept as one vector per row, with the column count held apart so that an array without
 * rows can still have a width. Reading outside the bounds gives an empty value, while writing past
 * them goes through redimensiona before the cell is stored. Inserting or removing a row shifts the
 * rows after it.
 */
#include "controls/MatrizGrade.h"

#include <algorithm>

namespace zev {

void MatrizGrade::redimensiona(int linhas, int colunas)
{
    linhas = std::max(0, linhas);
    colunas = std::max(0, colunas);
    // Rows added one at a time cost only their own cells: the rows already there keep their width.
    const int mantidas = colunas == m_colunas ? std::min(this->linhas(), linhas) : 0;
    m_celulas.resize(linhas);
    for (int l = mantidas; l < linhas; ++l)
        m_celulas[l].resize(colunas);
    m_colunas = colunas;
    m_escritas = std::min(m_escritas, mantidas);
}

void MatrizGrade::limpa()
{
    m_celulas.clear();
    m_colunas = 0;
    m_escritas = 0;
}

QVariant MatrizGrade::valor(int linha, int coluna) const
{
    if (linha < 0 || coluna < 0 || linha >= linhas() || coluna >= m_colunas)
        return {};
    return m_celulas[linha][coluna];
}

void MatrizGrade::setValor(int linha, int coluna, const QVariant& valor)
{
    if (linha < 0 || coluna < 0)
        return;
    // Neither dimension shrinks here: writing cell (5, 1) of a 3 by 4 array makes it 6 by 4.
    if (linha >= linhas() || coluna >= m_colunas)
        redimensiona(std::max(linhas(), linha + 1), std::max(m_colunas, coluna + 1));
    m_celulas[linha][coluna] = valor;
    m_escritas = std::max(m_escritas, linha + 1);
}

void MatrizGrade::insereLinha(int antesDe)
{
    // A negative position inserts at the top, and one past the end appends.
    antesDe = std::clamp(antesDe, 0, linhas());
    m_celulas.insert(antesDe, QVector<QVariant>(m_colunas));
    // Inserting among the written rows pushes the last of them down by one.
    if (antesDe < m_escritas)
        ++m_escritas;
}

void MatrizGrade::removeLinha(int linha)
{
    if (linha >= 0 && linha < linhas()) {
        m_celulas.removeAt(linha);
        if (linha < m_escritas)
            --m_escritas;
    }
}

QVector<QVariant> MatrizGrade::coluna(int coluna) const
{
    QVector<QVariant> valores;
    valores.reserve(linhas());
    for (int l = 0; l < linhas(); ++l)
        valores.append(valor(l, coluna));
    return valores;
}

} // namespace zev
