#pragma once
// Asks a technician screen's free texts that its lists cannot offer: the profession, when the profession
// chosen is the catalogue's entry for one not listed, and the act of the CONFEA/CREA that authorises the
// person, or the person's category, to act as the technician in question.
//
// The texts go through the program-wide protocol: the opener sets g.gblnEspecificaProfissao (whether the
// profession is asked too), g.gstrEspecificaProfissao and g.gstrEspecificaAto, shows the dialog modally
// and finds the texts in the same variables afterwards. However the dialog closes (OK, Cancelar, the close
// box or Esc), it hands back what its boxes hold, trimmed: Cancelar does not restore the texts from before.
//
//     g.gblnEspecificaProfissao = idProfissao == 3;
//     FrmEspecificaRespTecnico::Mostra(FrmEspecificaRespTecnico::Atuacao::ExecucaoLavra, this);
//     ... g.gstrEspecificaProfissao, g.gstrEspecificaAto

#include "controls/LayoutTela.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zev {

class FrmEspecificaRespTecnico : public QDialog {
    Q_OBJECT
public:
    // What the technician is responsible for, which the act must authorise: preparing the report (the
    // report technician screen) or executing the mining (the mine and mineral-water technician screens).
    enum class Atuacao { ElaboracaoZEV, ExecucaoLavra };

    // Builds the dialog from the protocol variables (the dialog's load).
    explicit FrmEspecificaRespTecnico(Atuacao atuacao, QWidget* parent = nullptr);

    // Shows a fresh dialog modally and returns once it has handed the texts back.
    static void Mostra(Atuacao atuacao, QWidget* parent = nullptr);

    QGroupBox* fraEspecifProfissao() const;
    QGroupBox* fraEspecifAto() const;
    QLabel* lblEspecifAto() const;
    QPlainTextEdit* txtEspecifProfissao() const;
    QPlainTextEdit* txtEspecifAto() const;
    QPushButton* cmdOk() const;
    QPushButton* cmdCancelar() const;

    // Hands the texts back on every closing.
    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cmdOk_Click();
    // True when the texts may be handed back; otherwise message 109 on the first empty box required.
    bool CriticaEspecificaRespTecnico();

    LayoutTela m_layout;
};

} // namespace zev
