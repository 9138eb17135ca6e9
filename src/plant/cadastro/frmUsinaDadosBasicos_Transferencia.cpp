#include "plant/cadastro/frmUsinaDadosBasicos_Transferencia.h"

#include "plant/cadastro/frmUsinaDadosBasicos.h"

#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace zev {

frmUsinaDadosBasicos_Transferencia::frmUsinaDadosBasicos_Transferencia(
    const usina::AberturaUsinaTransferencia& abertura, AoGravarUsina aoGravar, QWidget* parent)
    : QDialog(parent), m_aoGravar(std::move(aoGravar))
{
    setObjectName(QStringLiteral("frmUsinaDadosBasicos_Transferencia"));
    setModal(true);
    // Fixed single border: no size grip, no maximising.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_tela = new frmUsinaDadosBasicos(abertura, this);
    setWindowTitle(m_tela->windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tela);
    setFixedSize(m_tela->size());
    connect(m_tela, &frmUsinaDadosBasicos::usinaGravada, this, &frmUsinaDadosBasicos_Transferencia::usinaDaTela);
}

frmUsinaDadosBasicos_Transferencia::~frmUsinaDadosBasicos_Transferencia() = default;

qint64 frmUsinaDadosBasicos_Transferencia::Abre(QWidget* abridor, const usina::AberturaUsinaTransferencia& abertura,
                                                AoGravarUsina aoGravar)
{
    frmUsinaDadosBasicos_Transferencia dialogo(abertura, std::move(aoGravar), abridor);
    dialogo.exec();
    return dialogo.usinaGravada();
}

void frmUsinaDadosBasicos_Transferencia::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The registration comes up ready for a new owner, once: coming back to it from its own message boxes keeps
    // what was typed.
    if (std::exchange(m_mostrada, true))
        return;
    m_tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoNovo);
}

void frmUsinaDadosBasicos_Transferencia::usinaDaTela(qint64 idUsina)
{
    m_usina = idUsina;
    if (m_aoGravar)
        m_aoGravar(idUsina);
    if (m_fechando)
        return;
    // The save finished in the screen: leaving it asks nothing more.
    fechaTela();
    accept();
}

bool frmUsinaDadosBasicos_Transferencia::fechaTela()
{
    const QScopedValueRollback<bool> fechando(m_fechando, true);
    return m_tela->close();
}

// Esc and the window's close button end here.
void frmUsinaDadosBasicos_Transferencia::reject()
{
    if (m_fechando || fechaTela())
        QDialog::reject();
}

} // namespace zev
