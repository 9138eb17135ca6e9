#pragma once
// The seven tip dialogs: one design, each with its title, texts and switch. The check box "Não mostrar mais
// este quadro" comes up as the stored switch (ticked while the tip is off); "OK" records it and closes, the
// close box records nothing. The general tip then opens the help file; the rectifying-report tip blinks its
// "Atenção !".

#include "controls/LayoutTela.h"
#include "core/Dicas.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QTimer;

namespace zev {

class DialogoDica : public QDialog {
    Q_OBJECT
public:
    explicit DialogoDica(Dica dica, QWidget* parent = nullptr);

    QCheckBox* chkNaoMostrar() const;
    // The rectifying-report tip's blink timer and its "Atenção !"; none on the other tips.
    QTimer* Timer1() const { return m_timer; }
    QLabel* Label7() const;

    // "OK": records the switch (a failure is reported to the user) and closes; the general tip then opens the
    // help file.
    void Command1_Click();
    // One tick of the blink: the notice hides on even ticks and shows on odd ones.
    void Timer1_Timer();

private:
    Dica m_dica;
    LayoutTela m_layout;
    QTimer* m_timer = nullptr;
    int m_piscadas = 0;
};

// Shows the tip modally when it is switched on, and waits until it closes: what every screen that offers a
// tip at its moment does.
void ExibeDica(Dica dica, QWidget* parent = nullptr);

// The general tip after the main window first shows, and the mineral-resources screen's two tips.
void CarregaDicas(QWidget* parent = nullptr);
void ExibeDicaReserva(QWidget* parent = nullptr);
void ExibeDicaGeologia(QWidget* parent = nullptr);

} // namespace zev
