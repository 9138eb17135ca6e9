#pragma once
// The restore screen: the backup copies of a folder, one row each, of which the user marks at most one
// per declarant and restores them into the working database (RecuperacaoCopia.h).

#include "reportfiles/RecuperacaoCopia.h"
#include "reportfiles/TelaCopias.h"

class QProgressBar;

namespace zev {

class frmRecupera : public TelaCopias {
    Q_OBJECT
public:
    // Grid columns of this screen.
    static constexpr int kColunaData = 4;
    static constexpr int kColunaHora = 5;
    static constexpr int kColunaArquivo = 6;
    static constexpr int kColunaAnoBase = 7;

    explicit frmRecupera(QString pastaPrograma, QWidget* parent = nullptr);

    QPushButton* IniciarRecuperacao() const;
    QLabel* Labelc() const;
    QLabel* Labelb() const;
    QLabel* Label1() const;
    QProgressBar* ProgressBarc() const;
    QProgressBar* ProgressBarb() const;

    // The outcome of the last restore.
    bool blnRecuperou = false;
    // Closes the report open in the main window (false when it stays open). The screen is modeless: a
    // report may have been opened after it, and a restore never runs under an open report.
    std::function<bool()> fechaRelatorio;

    void Grid1_Click();
    void IniciarRecuperacao_Click();

    static QString TextoOp4(const QString& declarante);

protected:
    void preenche() override;
    void marcaTodas(bool marca) override;
    void filtro(int opcao) override;

private:
    void preencheGrade();
    void Grid1_DblClick();
    void acompanhaLinha();
    bool mostradaPeloFiltro(int linha) const;
    CopiaListada copiaDaLinha(int linha) const;
    void aposMarcar();
    void progride(int copia, int posicao, const QString& etapa, const QList<int>& linhas);
    // One run of the restore, its progress shown.
    bool restaura(Recuperacao& recuperacao, const QList<CopiaListada>& copias, const RespostaRenomeadas& resposta);
    void emAndamento(bool andamento);
};

} // namespace zev
