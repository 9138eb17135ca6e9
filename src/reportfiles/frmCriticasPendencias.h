#pragma once
// The check screen: runs the completeness check of a report as soon as it is shown, lists the errors
// and warnings chapter by chapter, counts them and can print them; OK shows the summary and then closes.
// Opened from the main window it examines the open report; opened by the delivery screen it examines
// the report chosen there, stores its warnings, and tells the delivery whether the file may be written.

#include "controls/LayoutTela.h"
#include "reportfiles/EnvioZev.h"
#include "reportfiles/Pendencias.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

namespace zev {

class AvisoPiscante;
class GradeMatriz;

class frmCriticasPendencias : public QDialog {
    Q_OBJECT
public:
    // envio: the delivery run that opens the checks (the mode set to 1 by its opener), or none.
    frmCriticasPendencias(RelatorioExaminado relatorio, EnvioZev* envio = nullptr, QWidget* parent = nullptr,
                          QList<CapituloCritica> capitulos = CapitulosCritica());
    ~frmCriticasPendencias() override;

    GradeMatriz* TDBGrid1() const;
    QPushButton* cmdOk() const;
    QPushButton* cmdImprimir() const;
    QLabel* lblStatus() const;
    QLabel* lblQtdErros() const;
    QLabel* lblQtdAvisos() const;
    QLabel* lblAtencao() const;
    AvisoPiscante* piscante() const { return m_piscante; }

    // The last run: its rows, counts and whether it ran to its end.
    const VerificacaoPendencias& verificacao() const { return m_verificacao; }
    qint64 intErros() const { return m_verificacao.intErros(); }
    bool executando() const { return m_executando; }

    void cmdOk_Click();
    void cmdImprimir_Click();

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void Form_Activate();
    void VerificarAvisosErros();
    void mostraContagem();
    void Form_Unload();

    RelatorioExaminado m_relatorio;
    EnvioZev* m_envio;
    LayoutTela m_layout;
    VerificacaoPendencias m_verificacao;
    AvisoPiscante* m_piscante = nullptr;
    bool m_ativado = false;
    bool m_executando = false;
    bool m_descarregado = false;
};

} // namespace zev
