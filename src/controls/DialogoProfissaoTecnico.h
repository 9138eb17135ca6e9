#pragma once
// Asks a technician screen's free texts that its lists cannot offer: the profession, when the profession
// chosen is the catalogue's entry for one not listed, and the act of the CONFEA/CREA that authorises the
// person, or the person's category, to act as the technician in question.
//
// The opener hands the dialog whether the profession is asked too and the texts it holds, shows it modally
// and gets the texts back. However the dialog closes (OK, Cancelar, the close box or Esc), it hands back what
// its boxes hold, trimmed: Cancelar does not restore the texts from before.
//
//     m_especificacao.comProfissao = idProfissao == 3;
//     m_especificacao = FrmEspecificaRespTecnico::Mostra(Atuacao::ExecucaoLavra, m_especificacao, this);

#include "controls/LayoutTela.h"

#include <QDialog>
#include <QString>

#include <optional>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zev {

// What a technician screen hands the dialog and gets back.
struct EspecificacaoTecnico {
    bool comProfissao = false; // the profession is asked too (the one chosen is not listed)
    QString profissao;
    QString ato;
};

class FrmEspecificaRespTecnico : public QDialog {
    Q_OBJECT
public:
    // What the technician is responsible for, which the act must authorise: preparing the report (the
    // report technician screen) or executing the mining (the mine and mineral-water technician screens).
    enum class Atuacao { ElaboracaoZEV, ExecucaoLavra };

    // Builds the dialog from what the opener hands it (the dialog's load).
    FrmEspecificaRespTecnico(Atuacao atuacao, const EspecificacaoTecnico& dada, QWidget* parent = nullptr);

    // Shows a fresh dialog modally and returns the texts it hands back.
    static EspecificacaoTecnico Mostra(Atuacao atuacao, const EspecificacaoTecnico& dada, QWidget* parent = nullptr);

    // The texts handed back; nothing until the dialog has closed.
    const std::optional<EspecificacaoTecnico>& devolvida() const { return m_devolvida; }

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
    bool m_comProfissao = false;
    std::optional<EspecificacaoTecnico> m_devolvida;
};

} // namespace zev
