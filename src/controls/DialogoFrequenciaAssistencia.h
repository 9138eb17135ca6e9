#pragma once
// Asks the frequency with which a technician assists the mine or the mineral-water complex, when the
// frequency chosen on the technician screen is the one to be specified.
//
// The text goes through the program-wide protocol: the opener sets g.gstrEspecificaFrequencia (the stored
// text, or empty), shows the dialog modally and finds the text there afterwards. However the dialog closes
// (OK, Cancelar, the close box or Esc), it hands back what its box holds, trimmed.

#include "controls/LayoutTela.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace zev {

class frmEspecificaFreqAssistencia : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog from the protocol variable (the dialog's load).
    explicit frmEspecificaFreqAssistencia(QWidget* parent = nullptr);

    // Shows a fresh dialog modally and returns once it has handed the text back.
    static void Mostra(QWidget* parent = nullptr);

    QPlainTextEdit* txtEspecifFreqAssistencia() const;
    QPushButton* cmdOk() const;
    QPushButton* cmdCancelar() const;

    // Hands the text back on every closing.
    void done(int resultado) override;

private:
    void cmdOk_Click();
    // True when the text may be handed back; otherwise message 109 on the empty box.
    bool CriticaEspecificaFreqAssistencia();

    LayoutTela m_layout;
};

} // namespace zev
