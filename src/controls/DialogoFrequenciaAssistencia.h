#pragma once
// Asks the frequency with which a technician assists the mine or the mineral-water complex, when the
// frequency chosen on the technician screen is the one to be specified.
//
// The opener hands the dialog the stored text (or none), shows it modally and gets the text back. However the
// dialog closes (OK, Cancelar, the close box or Esc), it hands back what its box holds, trimmed.

#include "controls/LayoutTela.h"

#include <QDialog>
#include <QString>

#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace zev {

class frmEspecificaFreqAssistencia : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog from the text the opener hands it (the dialog's load).
    explicit frmEspecificaFreqAssistencia(const QString& dada, QWidget* parent = nullptr);

    // Shows a fresh dialog modally and returns the text it hands back.
    static QString Mostra(const QString& dada, QWidget* parent = nullptr);

    // The text handed back; nothing until the dialog has closed.
    const std::optional<QString>& devolvida() const { return m_devolvida; }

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
    std::optional<QString> m_devolvida;
};

} // namespace zev
