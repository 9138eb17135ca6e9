#pragma once
// The delivery screen: the user picks a stored report and a target folder; the record button runs the
// checks of the delivery run (which end with the summary), asks a last confirmation, has the delivery
// file and its receipt written into the folder and offers to start the sender program. Modeless; the
// main window opens it with no report open, and a report the user opens there meanwhile is closed, its screens
// asking their save question, before the record button acts.

#include "controls/LayoutTela.h"
#include "reportfiles/EnvioZev.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace zev {

class GradeFlex;
class ListaPastas;
class ListaUnidades;

class frmClienteEnvioZev : public QDialog {
    Q_OBJECT
public:
    explicit frmClienteEnvioZev(QString pastaPrograma, QWidget* parent = nullptr);

    // Shows the screen of that parent, making it when there is none.
    static frmClienteEnvioZev* Mostra(const QString& pastaPrograma, QWidget* parent);

    QLineEdit* txtCPFCNPJ() const;
    QLineEdit* lbNome() const;
    QLabel* lbAnoBase() const;
    QToolButton* btGrid() const;
    GradeFlex* DgSelecao() const;
    ListaUnidades* DriveZEV() const;
    ListaPastas* DirZev() const;
    QProgressBar* ProgressBar() const;
    QPlainTextEdit* LbProgresso() const;
    QPushButton* ComdGravar() const;
    QPushButton* Command1() const;

    // The chosen report.
    QString vlCPFCNPJMineradorGravarZev;
    int vlAnoBaseGravarZev = 0;
    QString vlNomeMinerador;
    QString vZevRetificador;
    // The delivery run's state, and the answer of the send offer.
    EnvioZev envio;
    bool ZevEnviado = false;
    // Where the last build left the delivery file.
    QString strCaminhoFinal;

    // Closes the report the main window has open (its screens ask their save question); false when it stays open.
    std::function<bool()> fechaRelatorio;
    // The stored reports read again, as a command stored, changed or removed one (core/AvisoRelatorios.h): a chosen
    // report no longer stored is chosen no more.
    void RelatoriosAlterados();

    void btGrid_Click();
    void DgSelecao_Click();
    void DriveZEV_Change();
    void DirZev_Change();
    void ComdGravar_Click();
    void Command1_Click();

    // The text shown while the screen is idle.
    static QString TextoInstrucao();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    void Form_Load();
    void preencheLista();
    bool semRelatorioAberto();
    void ocultaLista();
    // No report chosen: the fields and the record button empty.
    void esqueceEscolha();
    void reiniciaStatus();
    void status(const QString& texto, int tamanho);
    bool gera();

    QString m_pastaPrograma;
    LayoutTela m_layout;
    bool blnGravacaoFeita = false;
};

} // namespace zev
