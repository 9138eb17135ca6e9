#pragma once
// The new-report dialog: the user types the declarant's CPF or CNPJ (the base year is the
// installation's); when the id and the year are accepted the dialog starts a new report, or offers to
// open the stored one of that id and year. Modeless: the main window stays usable behind it, so a report
// may have been opened there meanwhile; its chapter screen is closed (with its save question) before the
// dialog changes the report key.

#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace zev {

class frmNovo : public QDialog {
    Q_OBJECT
public:
    explicit frmNovo(JanelaPrincipal& janela, QWidget* parent = nullptr);
    ~frmNovo() override;

    // The new-report command: shows the dialog, modeless; one at a time, so while one is open it is only
    // brought forward, as the user left it.
    static frmNovo* Mostra(JanelaPrincipal& janela, QWidget* parent = nullptr);

    QLineEdit* txtCGC() const;
    QLineEdit* txtAno() const;
    QCheckBox* ChkZEVRetificador() const;
    QPushButton* CmdOk() const;
    QPushButton* CmdCancelar() const;
    QStatusBar* stbNovo() const;

    // The id check, as leaving the id field towards `destino` (the control receiving the focus) runs it.
    void VerificaIdentificacao(QWidget* destino);
    void CmdOk_Click();
    void ChkZEVRetificador_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Enter presses the button that has the focus; in the id field it checks the id (eventFilter).
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void focoMudou(QWidget* anterior, QWidget* atual);
    void txtCGC_GotFocus();
    void txtAno_Change();
    void VerificaAno();
    void abreNovo(const QString& id, const QString& ano);
    void encerra();

    JanelaPrincipal& m_janela;
    LayoutTela m_layout;

    bool blnCGCValidado = false;
    bool blnAnoValidado = false;
    bool m_verificando = false; // an id check is under way: the focus moves it makes do not start another
    bool m_encerrado = false;
};

} // namespace zev
