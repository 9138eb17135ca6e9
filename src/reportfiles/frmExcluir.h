#pragma once
// The delete-report dialog: lists the stored reports (the placeholder row left out) and deletes the
// chosen one with every row that belongs to it. It runs with no report open, so the report it deletes
// is never the open one; it stays open after a deletion so that several can be deleted in turn.

#include <QDialog>

class QGroupBox;
class QPushButton;
class QTableView;

namespace zev {

class GradeRelatorios;

class frmExcluir : public QDialog {
    Q_OBJECT
public:
    explicit frmExcluir(QWidget* parent = nullptr);

    QTableView* DgSelecao() const { return m_grade; }
    QPushButton* Command1() const { return m_excluir; }
    QPushButton* Command2() const { return m_cancelar; }

    // "Excluir": asks, deletes the report of the current row, tells the outcome and lists again.
    void Command1_Click();

private:
    void Form_Load();

    QGroupBox* m_fraAbrir = nullptr;
    QGroupBox* m_fraBotoes = nullptr;
    QTableView* m_grade = nullptr;
    QPushButton* m_excluir = nullptr;
    QPushButton* m_cancelar = nullptr;
    GradeRelatorios* m_lista = nullptr;
};

} // namespace zev
