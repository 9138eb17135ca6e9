#pragma once
// The summary screen: the report's main figures, read-only, for the declarant to confirm before the
// delivery file is made. OK and Fechar both close it; in a delivery run they tell the delivery screen
// which of the two closed it. The table can be printed and exported as an HTML table into an ".xls"
// file.

#include "controls/EstiloGrade.h"
#include "controls/LayoutTela.h"
#include "reportfiles/EnvioZev.h"
#include "reportfiles/ResumoZev.h"

#include <QDateTime>
#include <QDialog>

class QLabel;
class QPushButton;

namespace zev {

class AvisoPiscante;
class GradeMatriz;

class frmResumoZEV : public QDialog {
    Q_OBJECT
public:
    // intErros: the errors of the check run that opens the summary (0 from the main window). envio: the
    // delivery run the summary is part of, or none.
    frmResumoZEV(RelatorioExaminado relatorio, EnvioZev* envio = nullptr, qint64 intErros = 0,
                 QWidget* parent = nullptr);
    ~frmResumoZEV() override;

    GradeMatriz* TdbgResumo() const;
    QPushButton* cmdOk() const;
    QPushButton* cmdFechar() const;
    QPushButton* cmdImprimir() const;
    QPushButton* Command1() const;
    QLabel* lblAtencao() const;
    AvisoPiscante* piscante() const { return m_piscante; }
    const MontagemResumo& montagem() const { return m_montagem; }

    void cmdOk_Click();
    void cmdFechar_Click();
    void cmdImprimir_Click();
    void Command1_Click();

    // The export folder, with its closing slash: the user's documents folder where it is there and can be
    // written, else the program folder.
    static QString PastaExportacao(const QString& pastaPrograma);
    // The export file in that folder, named from the declarant id and the moment.
    static QString CaminhoExportacao(const QString& pasta, const QString& declarante, const QDateTime& quando);
    // The PDF file of a printout made without a printer, in the program folder: the printout's name, then the
    // declarant id and the moment as the export names its file.
    static QString CaminhoImpressao(const QString& pastaPrograma, const QString& nome, const QString& declarante,
                                    const QDateTime& quando);

private:
    void Form_Load();
    void TdbgResumo_EstiloLinha(int linha, EstiloGrade& estilo);

    RelatorioExaminado m_relatorio;
    EnvioZev* m_envio;
    qint64 m_erros;
    LayoutTela m_layout;
    MontagemResumo m_montagem;
    AvisoPiscante* m_piscante = nullptr;
};

} // namespace zev
