#include "reportfiles/frmMsgImportacao.h"

#include "controls/AvisoPiscante.h"
#include "core/EstadoGlobal.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace zev {

using namespace platform;

frmMsgImportacao::frmMsgImportacao(const QWidget* telaImportacao, QWidget* parent) : QDialog(parent), m_layout(this)
{
    setObjectName(QStringLiteral("frmMsgImportacao"));
    setWindowTitle(QStringLiteral("Quelvarin - ZEV"));
    setModal(true);
    setFixedSize(px(8160), px(4080));
    // clang-format off
    m_layout.cria({
        {QStringLiteral("Frame1"), TipoControle::Moldura, {}, 120, 60, 7920, 3330},
        {QStringLiteral("lblImportacao"), TipoControle::Rotulo, {}, 240, 240, 7680, 480, 0, QStringLiteral("Frame1")},
        {QStringLiteral("lblAtencao"), TipoControle::Rotulo, QStringLiteral("ATENÇÃO"), 240, 840, 7680, 300, 0,
         QStringLiteral("Frame1")},
        {QStringLiteral("lblMensagem"), TipoControle::Rotulo, {}, 240, 1200, 7680, 2010, 0, QStringLiteral("Frame1")},
        {QStringLiteral("cmdOK"), TipoControle::Botao, QStringLiteral("OK"), 3480, 3510, 1215, 435},
    });
    // clang-format on
    const int anoDeclaracao = g.gstrAnoDeclaracao.toInt();
    const int anoBase = g.gstrAnoBaseConfiguracao.toInt();
    lblImportacao()->setText(TextoImportacao(anoBase));
    lblImportacao()->setStyleSheet(QStringLiteral("color: #404040;"));
    lblImportacao()->setAlignment(Qt::AlignCenter);
    lblAtencao()->setAlignment(Qt::AlignCenter);
    QFont negrito = lblAtencao()->font();
    negrito.setBold(true);
    lblAtencao()->setFont(negrito);
    lblMensagem()->setText(TextoMensagem(anoDeclaracao, anoBase));
    lblMensagem()->setWordWrap(true);
    m_piscante = new AvisoPiscante(lblAtencao(), QStringLiteral("Timer1"));
    if (telaImportacao != nullptr)
        move(telaImportacao->pos() + QPoint(px(600), px(500)));
    connect(cmdOK(), &QPushButton::clicked, this, &QDialog::accept);
}

QString frmMsgImportacao::TextoImportacao(int anoBase)
{
    return QStringLiteral("Importação a partir do ZEV %1 ano-base %2 efetuada com sucesso!")
        .arg(anoBase)
        .arg(anoBase - 1);
}

QString frmMsgImportacao::TextoMensagem(int anoDeclaracao, int anoBase)
{
    return QStringLiteral("Certifique-se de que cada uma das informações importadas poderá ser utilizada também no ZEV "
                          "%1 ano-base %2, ")
               .arg(anoDeclaracao)
               .arg(anoDeclaracao - 1) +
           QStringLiteral("inclusive os Endereços, a Caracterização Legal e a Situação Operacional dos Títulos de "
                          "Aproveitamento para o ano-base %1 ")
               .arg(anoBase) +
           QStringLiteral("(Em atividade, Paralisada ou Lavra não iniciada), \r\n") +
           QStringLiteral("pois a mesma também foi importada do ano-base %1.\r\n").arg(anoBase - 1) +
           QStringLiteral("Atualize cada uma das informações importadas, quando se fizer necessário.\r\n") +
           QStringLiteral("Para saber quais informações foram importadas pressione a tecla F1,após clicar em OK.");
}

QLabel* frmMsgImportacao::lblImportacao() const
{
    return m_layout.controle<QLabel>(QStringLiteral("lblImportacao"));
}

QLabel* frmMsgImportacao::lblAtencao() const
{
    return m_layout.controle<QLabel>(QStringLiteral("lblAtencao"));
}

QLabel* frmMsgImportacao::lblMensagem() const
{
    return m_layout.controle<QLabel>(QStringLiteral("lblMensagem"));
}

QPushButton* frmMsgImportacao::cmdOK() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdOK"));
}

} // namespace zev
