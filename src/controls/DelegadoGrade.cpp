#include "controls/DelegadoGrade.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QtMath>

namespace zev {

namespace {

// The texts laid out, by font, shared by every grid: past a few thousand they are begun afresh.
struct TextosDispostos {
    QHash<QFont, QHash<QString, QStaticText>> porFonte;
    qsizetype quantos = 0;
};

const QStaticText& disposto(const QString& texto, const QFont& fonte)
{
    constexpr qsizetype kGuardados = 4096;
    static TextosDispostos guardados;
    if (guardados.quantos >= kGuardados) {
        guardados.porFonte.clear();
        guardados.quantos = 0;
    }
    QHash<QString, QStaticText>& daFonte = guardados.porFonte[fonte];
    auto it = daFonte.find(texto);
    if (it == daFonte.end()) {
        QStaticText estatico(texto);
        estatico.setTextFormat(Qt::PlainText);
        estatico.prepare(QTransform(), fonte);
        it = daFonte.insert(texto, estatico);
        ++guardados.quantos;
    }
    return it.value();
}

bool umaLinha(const QString& texto)
{
    for (const QChar c : texto)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == u'\t')
            return false;
    return true;
}

} // namespace

void DelegadoGrade::paint(QPainter* painter, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const
{
    QStyleOptionViewItem o(opcao);
    initStyleOption(&o, indice);
    desenhaItem(painter, o);
}

void DelegadoGrade::desenhaItem(QPainter* painter, QStyleOptionViewItem& o)
{
    const QWidget* widget = o.widget;
    QStyle* estilo = widget != nullptr ? widget->style() : QApplication::style();
    if (o.text.isEmpty() || (o.state & QStyle::State_Editing) || !umaLinha(o.text)) {
        estilo->drawControl(QStyle::CE_ItemViewItem, &o, painter, widget);
        return;
    }
    // The room the style gives the text, less the margin it keeps on each side.
    const int margem = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // A cell with no picture or tick whose text takes the whole cell gives it the whole cell: the style's own answer
    // measures the text again to say so.
    const bool celulaInteira =
        o.showDecorationSelected &&
        !(o.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator));
    const QRect area = (celulaInteira ? o.rect : estilo->subElementRect(QStyle::SE_ItemViewItemText, &o, widget))
                           .adjusted(margem, 0, -margem, 0);
    const QStaticText& texto = disposto(o.text, o.font);
    const QSizeF tamanho = texto.size();
    if (tamanho.width() > area.width() || tamanho.height() > area.height()) {
        estilo->drawControl(QStyle::CE_ItemViewItem, &o, painter, widget);
        return;
    }
    const QString guardado = o.text;
    o.text.clear();
    estilo->drawControl(QStyle::CE_ItemViewItem, &o, painter, widget);
    o.text = guardado;

    QPalette::ColorGroup grupo = (o.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (grupo == QPalette::Normal && !(o.state & QStyle::State_Active))
        grupo = QPalette::Inactive;
    const Qt::Alignment alinhamento = QStyle::visualAlignment(o.direction, o.displayAlignment);
    const qreal largura = tamanho.width();
    const int alto = qCeil(tamanho.height());
    qreal x = area.left();
    if (alinhamento & Qt::AlignRight)
        x = area.left() + area.width() - largura;
    else if (alinhamento & Qt::AlignHCenter)
        x = area.left() + (area.width() - largura) / 2;
    int y = area.top() + (area.height() - alto) / 2;
    if (alinhamento & Qt::AlignTop)
        y = area.top();
    else if (alinhamento & Qt::AlignBottom)
        y = area.top() + area.height() - alto;
    painter->save();
    painter->setPen(
        o.palette.color(grupo, (o.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(o.font);
    painter->drawStaticText(QPointF(x, y), texto);
    painter->restore();
}

} // namespace zev
