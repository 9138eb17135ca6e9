#pragma once
// The delete-report dialog: lists the stored reports (the placeholder row left out) and deletes the
// chosen one with every row that belongs to it. It runs with no report open, so the report it deletes
// is never the open one; it stays open after a deletion so that several can be deleted in turn.

#include "controls/LayoutTela.h"

#include <QDialog>

class QPushButton;

namespace zev {

class GradeLista;

class frmExcluir : public QDialog {
    Q_OBJECT
public:
    explicit frmExcluir(QWidget* parent = nullptr);

    GradeLista* DgSelecao() const;
    QPushButton* Command1() const;
    QPushButton* Command2() const;

    // "Excluir": asks, deletes the report of the current row, tells the outcome and lists again.
    void Command1_Click();

private:
    void Form_Load();

    LayoutTela m_layout;
};

} // namespace zev
