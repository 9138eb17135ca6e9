#pragma once
// The print-selection dialog: lists the stored reports (the placeholder row left out) and hands the chosen one
// to the printed report. It runs with no report open and stays open after a print, so that several can be
// printed in turn. When it opens it warns once when a face of the printed report is missing from the fonts folder.

#include "controls/LayoutTela.h"

#include <QDialog>

class QPushButton;

namespace zev {

class GradeLista;

class frmSelecionarRelatorio : public QDialog {
    Q_OBJECT
public:
    explicit frmSelecionarRelatorio(QString pastaPrograma, QWidget* parent = nullptr);

    GradeLista* DgSelecao() const;
    QPushButton* cmdOK() const;
    QPushButton* cmdCancelar() const;

    // Prints the report of the current row (also a double click on the list); nothing with an empty list.
    void cmdOk_Click();
    void cmdCancelar_Click();

    // The warning of a missing face: what to install on this system, and the folder the files go to.
    static QString AvisoFontes(const QString& pastaWindows);

private:
    void Form_Load();

    QString m_pastaPrograma;
    LayoutTela m_layout;
};

} // namespace zev
