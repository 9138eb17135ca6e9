#include "reportfiles/frmInfoGravacaoEnvio.h"

#include "controls/Icones.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace zev {

using namespace platform;

frmInfoGravacaoEnvio::frmInfoGravacaoEnvio(QWidget* parent) : QDialog(parent), m_layout(this)
{
    setObjectName(QStringLiteral("frmInfoGravacaoEnvio"));
    setWindowTitle(QStringLiteral("Quelvarin - ZEV"));
    setModal(true);
    setFixedSize(px(7320), px(4200));
    // clang-format off
    m_layout.cria({
        {QStringLiteral("Frame1"), TipoControle::Moldura, {}, 120, 60, 7080, 3420},
        {QStringLiteral("Image1"), TipoControle::Rotulo, {}, 120, 240, 720, 720, 0, QStringLiteral("Frame1")},
        {QStringLiteral("Label3"), TipoControle::Rotulo, QStringLiteral("Aviso Importante"), 960, 240, 6000, 300, 0,
         QStringLiteral("Frame1")},
        {QStringLiteral("Label1"), TipoControle::Rotulo,
         QStringLiteral("Os arquivos gerados para transmissão do ZEV destinam-se única e exclusivamente para esta "
                        "finalidade, não atendendo, portanto, outras necessidades do usuário. "),
         960, 600, 6000, 660, 0, QStringLiteral("Frame1")},
        {QStringLiteral("Label2"), TipoControle::Rotulo,
         QStringLiteral("Desta forma, recomendamos a geração de arquivos no formato de cópia de segurança, para cada "
                        "ZEV enviado."),
         960, 1320, 6000, 480, 0, QStringLiteral("Frame1")},
        {QStringLiteral("Label4"), TipoControle::Rotulo,
         QStringLiteral("É de fundamental importância que o Declarante e o Responsável Técnico pela elaboração do ZEV "
                        "disponham dessas informações gravadas neste formato, pois as mesmas poderão ser recuperadas "
                        "quando necessário."),
         960, 1860, 6000, 900, 0, QStringLiteral("Frame1")},
        {QStringLiteral("Label5"), TipoControle::Rotulo,
         QStringLiteral("Utilize a opção \"Gerar Cópia de Segurança...\" existente no Menu Utilitários"),
         960, 2820, 6000, 480, 0, QStringLiteral("Frame1")},
        {QStringLiteral("cmdOK"), TipoControle::Botao, QStringLiteral("OK"), 3060, 3600, 1215, 435},
    });
    // clang-format on
    m_layout.controle<QLabel>(QStringLiteral("Image1"))
        ->setPixmap(IconePadrao(QStyle::SP_MessageBoxInformation).pixmap(px(720)));
    auto* titulo = m_layout.controle<QLabel>(QStringLiteral("Label3"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    for (const char* nome : {"Label1", "Label2", "Label4", "Label5"})
        m_layout.controle<QLabel>(QString::fromLatin1(nome))->setWordWrap(true);
    connect(cmdOK(), &QPushButton::clicked, this, &QDialog::accept);
}

QPushButton* frmInfoGravacaoEnvio::cmdOK() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdOK"));
}

} // namespace zev
