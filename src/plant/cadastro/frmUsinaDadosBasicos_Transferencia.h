#pragma once
// The plant registration a transfer dialog opens with its button "Cadastrar Usina": the plant basic-data screen
// (frmUsinaDadosBasicos, opened with what the dialog tells of the line being declared) in a modal window over the
// dialog. Storing a plant ends it: the window closes and hands the plant to its opener; closed without a plant
// stored, it hands nothing. Closing asks the screen's save question first (a refused save keeps it open).
//
// A transfer dialog opens it with Abre (modal; the plant stored, 0 when none) or builds it with a callback that
// receives the plant as soon as it is stored.

#include "plant/cadastro/AberturaUsinaTransferencia.h"

#include <QDialog>

#include <functional>

namespace zev {

class frmUsinaDadosBasicos;

class frmUsinaDadosBasicos_Transferencia : public QDialog {
    Q_OBJECT
public:
    using AoGravarUsina = std::function<void(qint64 idUsina)>;

    frmUsinaDadosBasicos_Transferencia(const usina::AberturaUsinaTransferencia& abertura, AoGravarUsina aoGravar,
                                       QWidget* parent = nullptr);
    ~frmUsinaDadosBasicos_Transferencia() override;

    // Shows the registration modally over the opener; the plant it stored, 0 when none was.
    static qint64 Abre(QWidget* abridor, const usina::AberturaUsinaTransferencia& abertura,
                       AoGravarUsina aoGravar = {});

    frmUsinaDadosBasicos* tela() const { return m_tela; }
    // The plant stored, 0 while none is.
    qint64 usinaGravada() const { return m_usina; }

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void usinaDaTela(qint64 idUsina);
    // The screen's own leaving (its save question and its warnings); false when it stays open.
    bool fechaTela();

    frmUsinaDadosBasicos* m_tela = nullptr;
    AoGravarUsina m_aoGravar;
    qint64 m_usina = 0;
    bool m_mostrada = false;
    bool m_fechando = false;
};

} // namespace zev
