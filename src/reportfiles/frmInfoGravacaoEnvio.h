#pragma once
// Shown when the delivery screen is closed after a build: the delivery files serve only for sending,
// and each delivered report deserves a backup copy.

#include "controls/LayoutTela.h"

#include <QDialog>

class QPushButton;

namespace zev {

class frmInfoGravacaoEnvio : public QDialog {
    Q_OBJECT
public:
    explicit frmInfoGravacaoEnvio(QWidget* parent = nullptr);

    QPushButton* cmdOK() const;

private:
    LayoutTela m_layout;
};

} // namespace zev
