#pragma once
// The second form of the report summary: the general items and the mineral-water items in two grids, one above
// the other, both always built; OK and Fechar as on the summary, and a print of the two tables one after the
// other. No command of the program opens it.

#include "controls/LayoutTela.h"
#include "reportfiles/EnvioZev.h"
#include "reportfiles/SegundoResumo.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace zev {

class GradeMatriz;

class frmResumoZEV2 : public QDialog {
    Q_OBJECT
public:
    // intErros: the errors of the last check run (0 when none ran). envio: the delivery run whose GravarZEV the
    // buttons write, or none.
    frmResumoZEV2(RelatorioExaminado relatorio, EnvioZev* envio = nullptr, qint64 intErros = 0,
                  QWidget* parent = nullptr);
    ~frmResumoZEV2() override;

    // The button that last closed the screen; both false until one did.
    bool blnFechar = false;
    bool blnOK = false;

    GradeMatriz* TdbgResumo() const;
    GradeMatriz* TdbgResumoAgua() const;
    QPushButton* cmdOk() const;
    QPushButton* cmdFechar() const;
    QPushButton* cmdImprimir() const;
    QLabel* lblAtencao() const;
    const MontagemSegundoResumo& montagem() const { return m_montagem; }

    void cmdOk_Click();
    void cmdFechar_Click();
    // Prints the general table, then the water table (nothing more after a printout that fails).
    void cmdImprimir_Click();

private:
    void Form_Load();

    RelatorioExaminado m_relatorio;
    EnvioZev* m_envio;
    qint64 m_erros;
    LayoutTela m_layout;
    MontagemSegundoResumo m_montagem;
};

} // namespace zev
