#pragma once
// The backup screen: every stored report, one row each, of which the user marks those to back up into
// the chosen folder (CopiaSeguranca.h). Modeless: the list follows the reports made, changed and deleted under it
// (core/AvisoRelatorios.h), and
// a report the main window has open is closed, its screens asking their save question, before a copy starts.

#include "reportfiles/TelaCopias.h"

#include <QDateTime>

#include <functional>

class QProgressBar;

namespace zev {

class frmAbrir2 : public TelaCopias {
    Q_OBJECT
public:
    static constexpr int kColunaNome = 4;
    static constexpr int kColunaAnoBase = 5;

    explicit frmAbrir2(QString pastaPrograma, QWidget* parent = nullptr);
    // Opens the screen, modeless, and tells the user to see to the space of the target first; the screen then takes
    // the keys, and goes when closed.
    static frmAbrir2* Mostra(const QString& pastaPrograma, QWidget* parent);

    QPushButton* IniciarCopia() const;
    QLabel* Label5() const;
    QProgressBar* ProgressBar() const;

    // The kind the options show: empty (all), "F" or "J".
    QString strFiltroTipo;
    // The outcome of the last run.
    bool blnCopiou = false;
    // The clock the copies' names take their time from.
    std::function<QDateTime()> relogio = [] { return QDateTime::currentDateTime(); };

    // Closes the report the main window has open (its screens ask their save question); false when it stays open.
    std::function<bool()> fechaRelatorio;
    // The stored reports read again, as a command stored, changed or removed one; the marks of those still stored stay.
    void RelatoriosAlterados();

    void Grid1_Click();
    void IniciarCopia_Click();
    // The notice on the space the copies need.
    void Form_Activate();

protected:
    void preenche() override;
    void marcaTodas(bool marca) override;
    void filtro(int opcao) override;

private:
    void emAndamento(bool andamento);

    bool m_preenchida = false;
};

} // namespace zev
