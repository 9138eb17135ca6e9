#pragma once
// Shown after a successful import of last year's report: confirms it and lists what the user must
// review, under a blinking "ATENÇÃO". It opens offset from the import screen.

#include "controls/LayoutTela.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace zev {

class AvisoPiscante;

class frmMsgImportacao : public QDialog {
    Q_OBJECT
public:
    // telaImportacao: the import screen the dialog is placed against.
    explicit frmMsgImportacao(const QWidget* telaImportacao, QWidget* parent = nullptr);

    QLabel* lblImportacao() const;
    QLabel* lblAtencao() const;
    QLabel* lblMensagem() const;
    QPushButton* cmdOK() const;
    AvisoPiscante* piscante() const { return m_piscante; }

    // The two texts, for the installation's declaration year and base year.
    static QString TextoImportacao(int anoBase);
    static QString TextoMensagem(int anoDeclaracao, int anoBase);

private:
    LayoutTela m_layout;
    AvisoPiscante* m_piscante = nullptr;
};

} // namespace zev
