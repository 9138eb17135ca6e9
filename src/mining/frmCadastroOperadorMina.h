#pragma once
// The operator dialog of the mine screen: the person or company that executes the mining of a mine worked
// by others. The mine screen owns one instance for its whole life and the exchange row it shares with it;
// the dialog shows the row each time it is shown and writes its fields back into it when the user saves.
// It writes no table: the mine screen stores the operator with the mine.

#include "core/ChaveRelatorio.h"
#include "mining/MatrizOperador.h"

#include <QDialog>
#include <QString>

namespace zev {

class frmCadastroOperadorMina : public QDialog {
    Q_OBJECT
public:
    frmCadastroOperadorMina(ChaveRelatorio relatorio, mineracao::MatrizOperador& matriz, QWidget* parent = nullptr);

    // Empties the fields and the whole exchange row.
    void LimpaCampos();

    // Set to "Normal" by the mine screen each time it shows a mine.
    QString blnFrmOperacao;
    // The id shown is known in another person table of the report.
    bool blnExisteCadastro = false;
    // A field that other person tables share was edited; the mine screen sets it back after storing.
    bool blnAlteraCadastro = false;

private:
    ChaveRelatorio m_relatorio;
    mineracao::MatrizOperador& m_matriz;
};

} // namespace zev
