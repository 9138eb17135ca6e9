#include "core/EstiloPrograma.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace zev {

namespace {

class EstiloPrograma : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap figura, const QStyleOption* opcao, const QWidget* widget) const override
    {
        // An option may carry a state or a palette the icon follows: those are made each time, as the style does,
        // but for the tool bars' extension buttons, which every tool bar asks for with an option whose writing
        // direction alone they follow.
        const bool extensao =
            figura == SP_ToolBarHorizontalExtensionButton || figura == SP_ToolBarVerticalExtensionButton;
        if (opcao != nullptr && !extensao)
            return QProxyStyle::standardIcon(figura, opcao, widget);
        // The arrows turn with the writing direction, the widget's (or the option's) or the application's.
        const bool direitaWidget = opcao != nullptr ? opcao->direction == Qt::RightToLeft
                                                    : widget != nullptr && widget->layoutDirection() == Qt::RightToLeft;
        const bool direitaAplicacao = QGuiApplication::layoutDirection() == Qt::RightToLeft;
        const int chave = static_cast<int>(figura) * 4 + (direitaWidget ? 2 : 0) + (direitaAplicacao ? 1 : 0);
        auto it = m_icones.constFind(chave);
        if (it == m_icones.constEnd())
            it = m_icones.insert(chave, QProxyStyle::standardIcon(figura, opcao, widget));
        return *it;
    }

private:
    mutable QHash<int, QIcon> m_icones;
};

} // namespace

void InstalaEstiloPrograma()
{
    static bool instalado = false;
    if (instalado || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    instalado = true;
    // Without a base, the proxy takes the style the platform would have given the application.
    QApplication::setStyle(new EstiloPrograma);
}

} // namespace zev
