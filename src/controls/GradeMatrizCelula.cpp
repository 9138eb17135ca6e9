// The array grid's current cell: where it is, and the moves of it by the screen, Enter and Tab (part of GradeMatriz).
#include "controls/GradeMatriz.h"

#include "controls/ModeloGradeMatriz.h"
#include "controls/Teclado.h"
#include "controls/VisaoGradeMatriz.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace zev {

int GradeMatriz::linhaAtual() const
{
    const QModelIndex i = m_visao->currentIndex();
    return i.isValid() ? i.row() : -1;
}

int GradeMatriz::colunaAtual() const
{
    const QModelIndex i = m_visao->currentIndex();
    return i.isValid() ? i.column() : 0;
}

int GradeMatriz::quantidadeLinhas() const
{
    return m_matriz->linhas();
}

void GradeMatriz::mudaCelula(int linha, int coluna)
{
    // The edit is read before its typing starts afresh: a point typed in it is read where it stands.
    confirmaEdicao();
    m_digitacao.recomeca();
    // A row the screen wrote past those the view was told of is told before the move to it.
    m_modelo->acompanhaLinhas();
    if (linha < 0 || linha >= m_modelo->rowCount() || coluna < 0 || coluna >= m_modelo->columnCount())
        return;
    const QModelIndex destino = m_modelo->index(linha, coluna);
    m_visao->selectionModel()->setCurrentIndex(destino, QItemSelectionModel::NoUpdate);
    m_visao->scrollTo(destino);
}

void GradeMatriz::setLinhaAtual(int linha)
{
    const QScopedValueRollback<bool> porCodigo(m_movePorCodigo, true);
    mudaCelula(linha, colunaAtual());
}

void GradeMatriz::setColunaAtual(int coluna)
{
    const QScopedValueRollback<bool> porCodigo(m_movePorCodigo, true);
    mudaCelula(std::max(0, linhaAtual()), coluna);
}

void GradeMatriz::setCelulaAtual(int linha, int coluna)
{
    const QScopedValueRollback<bool> porCodigo(m_movePorCodigo, true);
    mudaCelula(linha, coluna);
}

void GradeMatriz::primeiraLinha()
{
    const QScopedValueRollback<bool> porCodigo(m_movePorCodigo, true);
    for (int l = 0; l < quantidadeLinhas(); ++l)
        if (linhaVisivel(l)) {
            mudaCelula(l, colunaAtual());
            return;
        }
}

void GradeMatriz::ultimaLinha()
{
    const QScopedValueRollback<bool> porCodigo(m_movePorCodigo, true);
    for (int l = quantidadeLinhas() - 1; l >= 0; --l)
        if (linhaVisivel(l)) {
            mudaCelula(l, colunaAtual());
            return;
        }
}

void GradeMatriz::proximaLinha()
{
    const QScopedValueRollback<bool> porCodigo(m_movePorCodigo, true);
    for (int l = linhaAtual() + 1; l < quantidadeLinhas(); ++l)
        if (linhaVisivel(l)) {
            mudaCelula(l, colunaAtual());
            return;
        }
}

void GradeMatriz::celulaMudou(const QModelIndex& atual, const QModelIndex& anterior)
{
    bool escrita = true;
    if (m_editando && (atual.row() != m_linhaEdicao || atual.column() != m_colunaEdicao))
        escrita = confirmaEdicao();
    m_digitacao.recomeca();
    const int inicio = std::min(atual.isValid() ? atual.row() : 0, anterior.isValid() ? anterior.row() : 0);
    const int fim = std::max(atual.row(), anterior.row());
    if (fim >= 0)
        Q_EMIT m_modelo->headerDataChanged(Qt::Vertical, std::max(0, inicio), fim);
    m_visao->viewport()->update();
    if (m_silenciaMudanca || !atual.isValid())
        return;
    const int linhaAnterior = anterior.isValid() ? anterior.row() : -1;
    if (m_confere && !m_movePorCodigo && atual.row() != linhaAnterior) {
        // While the frame asks about the record shown, the grid stands on it: a save reads that record's row.
        if (anterior.isValid()) {
            const QScopedValueRollback<bool> silencio(m_silenciaMudanca, true);
            m_visao->setCurrentIndex(anterior);
        }
        const quint64 preenchimentos = m_preenchimentos;
        const std::optional<int> destino = escrita ? m_confere(atual.row()) : std::nullopt;
        const bool preenchida = m_preenchimentos != preenchimentos;
        if (!destino || *destino < 0 || *destino >= m_modelo->rowCount()) {
            // The grid stays on the record shown, or where the screen put it as it filled the grid again.
            m_cliqueRecusado = m_pressionando;
            return;
        }
        // Filled again on the way (the record shown saved), the grid goes on to where the record chosen is now, from
        // the row it was left on.
        const int deixada = !preenchida ? linhaAnterior : linhaAtual() != *destino ? linhaAtual() : -1;
        {
            const QScopedValueRollback<bool> silencio(m_silenciaMudanca, true);
            m_visao->setCurrentIndex(m_modelo->index(*destino, std::max(0, atual.column())));
        }
        m_visao->scrollTo(m_visao->currentIndex());
        Q_EMIT MudancaCelulaAtual(deixada, anterior.isValid() && !preenchida ? anterior.column() : atual.column());
        return;
    }
    Q_EMIT MudancaCelulaAtual(linhaAnterior, anterior.isValid() ? anterior.column() : 0);
}

void GradeMatriz::navegaEnter()
{
    // A figure the screen's check refused keeps the cell, and the keys typed next, where they are.
    if (!confirmaEdicao())
        return;
    const int linha = linhaAtual();
    const int coluna = colunaAtual();
    if (m_direcaoEnter == DirecaoEnter::Nenhuma || linha < 0)
        return;
    auto proximaLinhaVisivel = [this](int depoisDe) {
        for (int l = depoisDe + 1; l < quantidadeLinhas(); ++l)
            if (linhaVisivel(l))
                return l;
        return -1;
    };
    if (m_direcaoEnter == DirecaoEnter::ProximaCelula) {
        for (int c = coluna + 1; c < quantidadeColunas(); ++c)
            if (colunaAceitaFoco(c)) {
                mudaCelula(linha, c);
                return;
            }
    }
    const int proxima = proximaLinhaVisivel(linha);
    if (proxima < 0) {
        teclado::EnviaTab(this);
        return;
    }
    int destino = coluna;
    if (m_direcaoEnter == DirecaoEnter::ProximaCelula)
        for (int c = 0; c < quantidadeColunas(); ++c)
            if (colunaAceitaFoco(c)) {
                destino = c;
                break;
            }
    mudaCelula(proxima, destino);
}

void GradeMatriz::navegaTab(bool adiante)
{
    if (!confirmaEdicao())
        return;
    m_modelo->acompanhaLinhas();
    const QModelIndex destino = destinoTab(adiante);
    if (destino.isValid())
        mudaCelula(destino.row(), destino.column());
    else
        teclado::EnviaTab(this, adiante);
}

QModelIndex GradeMatriz::destinoTab(bool adiante) const
{
    const int linha = linhaAtual();
    if (linha < 0)
        return {};
    const int passo = adiante ? 1 : -1;
    const int colunas = quantidadeColunas();
    int c = colunaAtual() + passo;
    for (int l = linha; l >= 0 && l < quantidadeLinhas(); l += passo, c = adiante ? 0 : colunas - 1)
        for (; c >= 0 && c < colunas; c += passo)
            if (celulaDigitavel(l, c))
                return m_modelo->index(l, c);
    return {};
}

} // namespace zev
