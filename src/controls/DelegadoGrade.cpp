#include "controls/DelegadoGrade.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QTextLayout>
#include <QtMath>

#include <climits>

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

// The pen the style writes an item's text with.
QColor corTexto(const QStyleOptionViewItem& o)
{
    QPalette::ColorGroup grupo = (o.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (grupo == QPalette::Normal && !(o.state & QStyle::State_Active))
        grupo = QPalette::Inactive;
    return o.palette.color(grupo, (o.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
}

// The cell as the style draws it, but for its text and its focus frame, which the style draws over the text. A cell
// with neither picture nor tick box is its background alone, which CE_ItemViewItem would draw after laying the item
// out.
void desenhaSemTexto(QPainter* painter, QStyleOptionViewItem& o, QStyle* estilo)
{
    QStyleOptionViewItem fundo(o);
    fundo.text.clear();
    fundo.state &= ~QStyle::State_HasFocus;
    if (o.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator))
        estilo->drawControl(QStyle::CE_ItemViewItem, &fundo, painter, o.widget);
    else
        estilo->drawPrimitive(QStyle::PE_PanelItemViewItem, &fundo, painter, o.widget);
}

// The focus frame of the current cell, where the style puts it, as CE_ItemViewItem draws it after the text.
void desenhaFoco(QPainter* painter, const QStyleOptionViewItem& o, QStyle* estilo, const QRect& onde)
{
    if (!(o.state & QStyle::State_HasFocus))
        return;
    QStyleOptionFocusRect foco;
    foco.QStyleOption::operator=(o);
    foco.rect = onde;
    foco.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup grupo = (o.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    foco.backgroundColor =
        o.palette.color(grupo, (o.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
    estilo->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, painter, o.widget);
}

// The lines of a text laid out as the style lays an item's text out, one under the other; the width of the longest
// and the height of all.
QSizeF dispoe(QTextLayout& layout, int largura)
{
    qreal altura = 0;
    qreal usada = 0;
    layout.beginLayout();
    for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
        linha.setLineWidth(largura);
        linha.setPosition(QPointF(0, altura));
        altura += linha.height();
        usada = qMax(usada, linha.naturalTextWidth());
    }
    layout.endLayout();
    return {usada, altura};
}

// The room a line may take when the text is not wrapped, as the text engine counts it.
constexpr int kSemLimite = INT_MAX / 256;

} // namespace

struct DelegadoGrade::Disposicoes {
    struct Chave {
        QString texto;
        QFont fonte;
        int largura = 0;
        quint64 forma = 0; // wrapping, alignment, direction; or the item's features and picture
        qint64 figura = 0;
        friend bool operator==(const Chave&, const Chave&) = default;
        friend size_t qHash(const Chave& c, size_t semente = 0)
        {
            return qHashMulti(semente, c.texto, c.fonte, c.largura, c.forma, c.figura);
        }
    };

    // Past these the layouts are begun afresh: a text of hundreds of lines keeps its glyphs. A measure keeps a size
    // alone and stays when the layouts go, so that long texts, more than the layouts' room together, are measured
    // once however often their cells are painted.
    static constexpr qsizetype kCaracteres = 200000;
    static constexpr qsizetype kGuardados = 512;

    QHash<Chave, std::shared_ptr<const QTextLayout>> dispostos;
    QHash<Chave, QSizeF> medidas;
    QHash<Chave, int> alturas;
    qsizetype caracteres = 0;

    void guardaDisposto(qsizetype mais)
    {
        if (caracteres + mais > kCaracteres || dispostos.size() >= kGuardados) {
            dispostos.clear();
            caracteres = 0;
        }
        caracteres += mais;
    }

    template <typename Medida> static void guardaMedida(QHash<Chave, Medida>& guardadas)
    {
        if (guardadas.size() >= kGuardados)
            guardadas.clear();
    }

    // The text's size as the style measures an item's text in the room given (viewItemSize).
    QSizeF medida(const QString& texto, const QFont& fonte, int largura)
    {
        const Chave chave{texto, fonte, largura};
        if (const auto it = medidas.constFind(chave); it != medidas.cend())
            return it.value();
        QTextLayout layout(texto, fonte);
        QTextOption opcao;
        opcao.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(opcao);
        const QSizeF tamanho = dispoe(layout, largura);
        guardaMedida(medidas);
        medidas.insert(chave, tamanho);
        return tamanho;
    }

    // The text laid out as the style draws an item's text in the room given (viewItemDrawText), its glyphs kept.
    const QTextLayout& disposto(const QString& texto, const QFont& fonte, int largura, const QTextOption& opcao)
    {
        const Chave chave{texto, fonte, largura,
                          quint64(opcao.wrapMode()) | quint64(opcao.alignment()) << 8 |
                              quint64(opcao.textDirection()) << 40};
        if (const auto it = dispostos.constFind(chave); it != dispostos.cend())
            return *it.value();
        auto layout = std::make_shared<QTextLayout>(texto, fonte);
        layout->setTextOption(opcao);
        layout->setCacheEnabled(true);
        dispoe(*layout, largura);
        guardaDisposto(texto.size());
        return *dispostos.insert(chave, std::move(layout)).value();
    }
};

DelegadoGrade::DelegadoGrade(QObject* parent)
    : QStyledItemDelegate(parent), m_disposicoes(std::make_unique<Disposicoes>())
{
}

DelegadoGrade::~DelegadoGrade() = default;

void DelegadoGrade::paint(QPainter* painter, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const
{
    QStyleOptionViewItem o(opcao);
    initStyleOption(&o, indice);
    desenhaItem(painter, o);
}

int DelegadoGrade::alturaConteudo(const QStyleOptionViewItem& o, const QModelIndex& indice) const
{
    const Disposicoes::Chave chave{o.text, o.font, o.rect.width(),
                                   quint64(o.features) | quint64(o.decorationPosition) << 16 |
                                       quint64(o.decorationSize.width() & 0xFFFF) << 24 |
                                       quint64(o.decorationSize.height() & 0xFFFF) << 40,
                                   o.icon.cacheKey()};
    if (const auto it = m_disposicoes->alturas.constFind(chave); it != m_disposicoes->alturas.cend())
        return it.value();
    const int altura = sizeHint(o, indice).height();
    Disposicoes::guardaMedida(m_disposicoes->alturas);
    m_disposicoes->alturas.insert(chave, altura);
    return altura;
}

bool DelegadoGrade::desenhaVariasLinhas(QPainter* painter, QStyleOptionViewItem& o) const
{
    if ((o.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator)) ||
        (o.decorationPosition != QStyleOptionViewItem::Left && o.decorationPosition != QStyleOptionViewItem::Right))
        return false;
    const QWidget* widget = o.widget;
    QStyle* estilo = widget != nullptr ? widget->style() : QApplication::style();
    const int margem = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const bool quebra = o.features & QStyleOptionViewItem::WrapText;
    // Where the style puts the text in the cell: its measured size, aligned, unless the whole cell is the text's.
    const QSizeF medida =
        m_disposicoes->medida(o.text, o.font, quebra && o.rect.isValid() ? o.rect.width() - 2 * margem : kSemLimite);
    const QSize tamanho(qCeil(medida.width()) + 2 * margem, qCeil(medida.height()));
    const QRect area = o.showDecorationSelected ? o.rect
                                                : QStyle::alignedRect(o.direction, o.displayAlignment,
                                                                      tamanho.boundedTo(o.rect.size()), o.rect);
    const QRect interna = area.adjusted(margem, 0, -margem, 0);
    QTextOption opcao;
    opcao.setWrapMode(quebra ? QTextOption::WordWrap : QTextOption::ManualWrap);
    opcao.setTextDirection(o.direction);
    opcao.setAlignment(QStyle::visualAlignment(o.direction, o.displayAlignment));
    const QTextLayout& layout = m_disposicoes->disposto(o.text, o.font, interna.width(), opcao);
    // A text the cell cuts short the style elides.
    const QRectF limites = layout.boundingRect();
    if (limites.height() > interna.height())
        return false;
    for (int i = 0; i < layout.lineCount(); ++i)
        if (layout.lineAt(i).naturalTextWidth() > interna.width())
            return false;
    const int topo =
        QStyle::alignedRect(Qt::LayoutDirectionAuto, o.displayAlignment, limites.size().toSize(), interna).top();
    desenhaSemTexto(painter, o, estilo);
    QRectF visivel = o.rect;
    if (const auto* vista = qobject_cast<const QAbstractItemView*>(widget))
        visivel &= QRectF(vista->viewport()->rect());
    if (painter->hasClipping())
        visivel &= painter->clipBoundingRect();
    painter->save();
    painter->setPen(corTexto(o));
    layout.draw(painter, QPointF(interna.x(), topo), {}, visivel);
    painter->restore();
    desenhaFoco(painter, o, estilo, area);
    return true;
}

void DelegadoGrade::desenhaItem(QPainter* painter, QStyleOptionViewItem& o) const
{
    const QWidget* widget = o.widget;
    QStyle* estilo = widget != nullptr ? widget->style() : QApplication::style();
    if (o.text.isEmpty() || (o.state & QStyle::State_Editing)) {
        estilo->drawControl(QStyle::CE_ItemViewItem, &o, painter, widget);
        return;
    }
    // The glyphs kept for a line are set in the text's own direction, the style sets it in the view's.
    if (!umaLinha(o.text) || o.text.isRightToLeft() != (o.direction == Qt::RightToLeft)) {
        if (!desenhaVariasLinhas(painter, o))
            estilo->drawControl(QStyle::CE_ItemViewItem, &o, painter, widget);
        return;
    }
    // The room the style gives the text, less the margin it keeps on each side.
    const int margem = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // A cell with no picture or tick whose text takes the whole cell gives it the whole cell: the style's own answer
    // measures the text again to say so.
    const bool celulaInteira =
        o.showDecorationSelected &&
        !(o.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator)) &&
        (o.decorationPosition == QStyleOptionViewItem::Left || o.decorationPosition == QStyleOptionViewItem::Right);
    // The style's room for the text is its focus frame's too.
    const QRect lugar = celulaInteira ? o.rect : estilo->subElementRect(QStyle::SE_ItemViewItemText, &o, widget);
    const QRect area = lugar.adjusted(margem, 0, -margem, 0);
    const QStaticText& texto = disposto(o.text, o.font);
    const QSizeF tamanho = texto.size();
    if (tamanho.width() > area.width() || tamanho.height() > area.height()) {
        // A line the cell wraps is laid out as the lines it makes.
        if (!(o.features & QStyleOptionViewItem::WrapText) || !desenhaVariasLinhas(painter, o))
            estilo->drawControl(QStyle::CE_ItemViewItem, &o, painter, widget);
        return;
    }
    desenhaSemTexto(painter, o, estilo);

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
    painter->setPen(corTexto(o));
    painter->setFont(o.font);
    painter->drawStaticText(QPointF(x, y), texto);
    painter->restore();
    desenhaFoco(painter, o, estilo, lugar);
}

} // namespace zev
