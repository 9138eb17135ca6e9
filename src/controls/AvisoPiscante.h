#pragma once
// The red attention notice of the check screen, the summaries, the import message and the consolidated
// workforce: a timer turns its text from red to the button-face colour and back, so that on the frame's
// background it shows and hides in turn.

#include <QColor>
#include <QObject>
#include <QString>

class QLabel;
class QTimer;

namespace zev {

class AvisoPiscante : public QObject {
    Q_OBJECT
public:
    // The timer (700 ms) is a child of the label's window, named as the screen names it.
    AvisoPiscante(QLabel* rotulo, const QString& nomeTimer);

    QTimer* timer() const { return m_timer; }
    QColor cor() const;
    // One tick: the button-face colour becomes red, anything else the button-face colour.
    void alterna();

private:
    QLabel* m_rotulo;
    QTimer* m_timer;
};

} // namespace zev
