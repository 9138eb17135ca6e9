#pragma once
// Asked after a delivery file was written: send it now, or later. The answer goes to the delivery
// screen's flag; closing the window another way leaves the flag as it was.

#include "controls/LayoutTela.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace zev {

class FormMensagem : public QDialog {
    Q_OBJECT
public:
    FormMensagem(bool& ZevEnviado, QWidget* parent = nullptr);

    QLabel* LbMsg() const;
    QPushButton* CmdEnviar() const;
    QPushButton* cmdFechar() const;

    void CmdEnviar_Click();
    void cmdFechar_Click();

private:
    bool& m_zevEnviado;
    LayoutTela m_layout;
};

} // namespace zev
