#pragma once
// The array grid's model: the grid's declared columns over its bound array (part of GradeMatriz). The screen writes
// the array and then tells the grid; the rows the model gives are those told to the view, so that an array grown past
// them (or shrunk below them) is told as rows added (or removed) when the grid is next told of a change, as Qt's own
// models tell theirs, and the view's row count follows.

#include "controls/GradeMatriz.h"

#include <QAbstractTableModel>
#include <QFont>

#include <algorithm>

namespace zev {

class ModeloGradeMatriz : public QAbstractTableModel {
public:
    explicit ModeloGradeMatriz(GradeMatriz* grade) : QAbstractTableModel(grade), m_grade(grade) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_linhas; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_grade->quantidadeColunas();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // A row the array no longer holds, until the view is told it is gone, shows nothing.
        if (!index.isValid() || index.row() >= linhasDaMatriz())
            return {};
        const int linha = index.row();
        const int col = index.column();
        const ColunaGrade& coluna = m_grade->m_colunas[col];
        switch (role) {
        case Qt::DisplayRole:
            return coluna.tipo == ColunaGrade::Tipo::Marcacao ? QVariant() : QVariant(m_grade->textoCelula(linha, col));
        case Qt::DecorationRole:
            if (coluna.tipo == ColunaGrade::Tipo::Lista && coluna.traduz) {
                const QVariant valor = m_grade->m_matriz->valor(linha, col);
                for (const ItemValor& item : coluna.itens)
                    if (!item.icone.isNull() && GradeMatriz::mesmoValor(item.valor, valor))
                        return item.icone;
            }
            return {};
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(coluna.alinhamento);
        case Qt::BackgroundRole: {
            // Turned off, the grid shows what the desktop shows for a grid turned off, whatever colour its columns
            // were given (the fields' colour, the error colour), as a field turned off does (DaFundo).
            if (!m_grade->isEnabled())
                return {};
            const EstiloGrade estilo = estiloLinha(linha);
            if (estilo.corFundo.isValid())
                return estilo.corFundo;
            return coluna.corFundo.isValid() ? QVariant(coluna.corFundo) : QVariant();
        }
        case Qt::ForegroundRole: {
            const EstiloGrade estilo = estiloLinha(linha);
            if (estilo.corTexto.isValid())
                return estilo.corTexto;
            return coluna.corTexto.isValid() ? QVariant(coluna.corTexto) : QVariant();
        }
        case Qt::FontRole: {
            const EstiloGrade estilo = estiloLinha(linha);
            if (estilo.negrito.has_value()) {
                QFont fonte = m_grade->font();
                fonte.setBold(*estilo.negrito);
                return fonte;
            }
            return {};
        }
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Vertical) {
            if (role == Qt::DisplayRole)
                return section == m_grade->linhaAtual() ? QStringLiteral("\u25B8") : QString();
            return {};
        }
        if (section < 0 || section >= m_grade->quantidadeColunas())
            return {};
        const ColunaGrade& coluna = m_grade->m_colunas[section];
        switch (role) {
        case Qt::DisplayRole:
            return m_grade->legendaExibida(section);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(coluna.alinhamentoCabecalho);
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    EstiloGrade estiloLinha(int linha) const
    {
        EstiloGrade estilo;
        if (m_grade->m_estiloLinhaAtivo)
            Q_EMIT m_grade->EstiloLinha(linha, estilo);
        return estilo;
    }

    void reinicia()
    {
        beginResetModel();
        m_linhas = linhasDaMatriz();
        endResetModel();
    }

    // Tells the view the rows the array gained or lost since it was last told; returns the rows it had been told of.
    int acompanhaLinhas()
    {
        const int antes = m_linhas;
        const int linhas = linhasDaMatriz();
        if (linhas > m_linhas) {
            beginInsertRows({}, m_linhas, linhas - 1);
            m_linhas = linhas;
            endInsertRows();
        } else if (linhas < m_linhas) {
            beginRemoveRows({}, linhas, m_linhas - 1);
            m_linhas = linhas;
            endRemoveRows();
        }
        return antes;
    }

    // A row just told as added is new to the view: only the rows it knew before are told as changed.
    void celulaMudou(int linha, int coluna)
    {
        const int conhecidas = acompanhaLinhas();
        const QModelIndex i = index(linha, coluna);
        if (linha < conhecidas && i.isValid())
            Q_EMIT dataChanged(i, i);
    }

    void linhasMudaram(int primeira, int ultima)
    {
        const int conhecidas = acompanhaLinhas();
        primeira = std::max(0, primeira);
        ultima = std::min(ultima, std::min(conhecidas, rowCount()) - 1);
        if (primeira <= ultima && columnCount() > 0)
            Q_EMIT dataChanged(index(primeira, 0), index(ultima, columnCount() - 1));
    }

    void acrescentaLinhas(int quantidade)
    {
        acompanhaLinhas();
        MatrizGrade& matriz = *m_grade->m_matriz;
        const int antes = matriz.linhas();
        beginInsertRows({}, antes, antes + quantidade - 1);
        matriz.redimensiona(antes + quantidade, matriz.colunas());
        m_linhas = matriz.linhas();
        endInsertRows();
    }

    void tudoMudou()
    {
        const int antes = acompanhaLinhas();
        const int conhecidas = std::min(antes, rowCount());
        if (conhecidas > 0 && columnCount() > 0)
            Q_EMIT dataChanged(index(0, 0), index(conhecidas - 1, columnCount() - 1));
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
    }

private:
    int linhasDaMatriz() const { return m_grade->m_matriz ? m_grade->m_matriz->linhas() : 0; }

    GradeMatriz* m_grade;
    // The rows told to the view.
    int m_linhas = 0;
};

} // namespace zev
