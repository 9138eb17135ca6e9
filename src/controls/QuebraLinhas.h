#pragma once
// Captions that run on to the next line where their room ends, as the grid headings and tab captions are
// drawn.

#include <QFontMetrics>
#include <QString>

namespace zev {

// The text with its words carried to a new line where a line would pass `largura` pixels at `metricas`;
// line breaks already in the text stay, and a word longer than the room keeps a line of its own.
QString QuebraLinhas(const QString& texto, const QFontMetrics& metricas, int largura);

} // namespace zev
