#include "core/EstiloPrograma.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>

namespace zev {

namespace {

class EstiloPrograma : public QProxyStyle {
public:
    // The flat style draws a group box's frame from a picture it reads from its resources at each frame drawn, which
    // only Qt's picture cache would keep; that cache is off (the program's start-up says why): the picture is read
    // once here and the frame drawn from it as that style draws it.
    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcao, QPainter* pintor,
                       const QWidget* widget) const override
    {
        if (elemento != PE_FrameGroupBox || opcao == nullptr || baseStyle()->name() != QLatin1String("fusion")) {
            QProxyStyle::drawPrimitive(elemento, opcao, pintor, widget);
            return;
        }
        static const QPixmap moldura(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        constexpr int kMargemTopo = 3;
        const auto* caixa = qobject_cast<const QGroupBox*>(widget);
        int topo = kMargemTopo;
        if (caixa == nullptr || caixa->isCheckable() || !caixa->title().isEmpty())
            topo += std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), opcao->fontMetrics.height());
        qDrawBorderPixmap(pintor, opcao->rect.adjusted(0, topo, 0, 0), QMargins(6, 6, 6, 6), moldura);
    }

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
