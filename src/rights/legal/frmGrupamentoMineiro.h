#pragma once
// The mining-group dialog: the processes grouped under the title on the legal-characterization screen.
// It lists the members, takes a typed number into them, takes one out and drops the whole group. The
// members added stay pending on the screen (gcolProcessosAgrupados) until the leading title is saved
// there; a member taken out and the group dropped are written at once, each in its own transaction. What another
// stored report uses stays as it is, and the dialog tells the user so instead of a removal that did not happen.
//
// The dialog is modeless: the screen stays usable while it is open. OK, Cancelar and its window's close hide it; it is
// destroyed with the screen.

#include "controls/LayoutTela.h"

#include <QDialog>
#include <QPointer>

class QListWidget;

namespace zev {

class CampoMascara;

namespace direitos {

class frmDirCaracLegal;

class frmGrupamentoMineiro : public QDialog {
    Q_OBJECT
public:
    // Loading the dialog refills the screen's pending members from the group stored for the title.
    explicit frmGrupamentoMineiro(frmDirCaracLegal* tela);

    QListWidget* lstVELMAgrupado() const;

    // Shows the dialog without waiting for it.
    void Mostra();
    // The members listed (none until the dialog was shown since it was loaded).
    int QuantidadeNaLista() const;

    // Takes the selected member, which the group stores, out of the group.
    void ChecarInclusao();

protected:
    bool event(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    // Enter presses the button that has the focus, and none from another control.
    void keyPressEvent(QKeyEvent* evento) override;
    // Esc cancels.
    void reject() override;

private:
    void cmdIncluirSubstancia_Click();
    void cmdExcluirSubstancia_Click();
    void cmdExcluirGM_Click();
    void cmdOK_Click();
    void cmdCancelar_Click();
    void Form_Activate();
    void MskVELM_LostFocus();
    void focaArea();
    CampoMascara* MskVELM() const;

    QPointer<frmDirCaracLegal> m_tela;
    LayoutTela m_layout;
    // The number whose refusal leaving the field told last, until the add button is next pressed.
    QString m_recusaDita;
};

} // namespace direitos
} // namespace zev
