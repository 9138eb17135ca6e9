/*
 * Fills lines greedily, measuring each candidate line whole.
 */
#include "controls/QuebraLinhas.h"

#include <QStringList>

namespace zev {

QString QuebraLinhas(const QString& texto, const QFontMetrics& metricas, int largura)
{
    QStringList linhas;
    for (const QString& trecho : texto.split(QLatin1Char('\n'))) {
        QString linha;
        for (const QString& palavra : trecho.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString junta = linha.isEmpty() ? palavra : linha + QLatin1Char(' ') + palavra;
            // A first word is taken unmeasured, or one wider than the room would leave an empty
            // line before it.
            if (!linha.isEmpty() && metricas.horizontalAdvance(junta) > largura) {
                linhas << linha;
                linha = palavra;
            } else {
                linha = junta;
            }
        }
        // Runs without words too, so blank lines in the text survive.
        linhas << linha;
    }
    return linhas.join(QLatin1Char('\n'));
}

} // namespace zev
