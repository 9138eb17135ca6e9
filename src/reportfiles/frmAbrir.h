#pragma once
// The open-report dialog: lists every stored report (the placeholder row included) and opens the
// chosen one, with the Open button or a double click on its row; its check box carries the report's
// rectifying flag, which is stored in the report when it is opened.

#include "reportfiles/AberturaRelatorio.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTableView;

namespace zev {

class GradeRelatorios;

class frmAbrir : public QDialog {
    Q_OBJECT
public:
    explicit frmAbrir(JanelaPrincipal& janela, QWidget* parent = nullptr);

    // Whether the report opened last has a mineral-water complex, a mine.
    bool blnModuloAgua = false;
    bool blnModuloLavra = false;

    // Opens the report of the current row (the dialog closes on the way); false when it could not be
    // opened.
    bool AbrirZevExistente();
    // Stores the rectifying flag of the open report.
    bool VerRetificador();
    // The check box follows the current row.
    void CarregaZevRetificador();

    QTableView* DgSelecao() const { return m_grade; }
    QCheckBox* ChkZEVRetificador() const { return m_chkRetificador; }
    QPushButton* Command1() const { return m_abrir; }
    QPushButton* Command2() const { return m_cancelar; }

    void Command1_Click();
    void DuploCliqueGrade();

private:
    void Form_Load();

    JanelaPrincipal& m_janela;
    QGroupBox* m_fraAbrir = nullptr;
    QGroupBox* m_fraBotoes = nullptr;
    QTableView* m_grade = nullptr;
    QCheckBox* m_chkRetificador = nullptr;
    QPushButton* m_abrir = nullptr;
    QPushButton* m_cancelar = nullptr;
    GradeRelatorios* m_lista = nullptr;
};

} // namespace zev
