#pragma once
// What a grid shows, as plain texts: the visible columns with their headings, widths and alignment,
// and every row. Printing and HTML export work on this, so any grid prints and exports the same way.

#include <QString>
#include <QStringList>
#include <QVector>

#include <Qt>

namespace zev {

struct TabelaImpressa {
    struct Coluna {
        QString cabecalho;
        int larguraTwips = 1000;
        Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    };
    QVector<Coluna> colunas;
    QVector<QStringList> linhas;    // one text per column
    QVector<bool> linhasDestacadas; // rows drawn in bold (heading rows); may be shorter than linhas
};

} // namespace zev
