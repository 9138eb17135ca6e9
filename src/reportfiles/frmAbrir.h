#pragma once
// The open-report dialog: lists every stored report (the placeholder row included) and opens the
// chosen one, with the Open button or a double click on its row; its check box carries the report's
// rectifying flag, which is stored in the report when it is opened.

#include "controls/LayoutTela.h"
#include "reportfiles/AberturaRelatorio.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace zev {

class GradeLista;

class frmAbrir : public QDialog {
    Q_OBJECT
public:
    explicit frmAbrir(JanelaPrincipal& janela, QWidget* parent = nullptr);

    // Opens the report of the current row (the dialog closes on the way); false when it could not be
    // opened.
    bool AbrirZevExistente();
    // Stores the rectifying flag of the open report.
    bool VerRetificador();
    // The check box follows the current row.
    void CarregaZevRetificador();

    GradeLista* DgSelecao() const;
    QCheckBox* ChkZEVRetificador() const;
    QPushButton* Command1() const;
    QPushButton* Command2() const;

    void Command1_Click();
    void DuploCliqueGrade();

private:
    void Form_Load();

    JanelaPrincipal& m_janela;
    LayoutTela m_layout;
};

} // namespace zev
