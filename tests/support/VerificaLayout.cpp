#include "VerificaLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QStyleOptionTab>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QWidget>
#include <QtMath>

#include <algorithm>

namespace zev::teste {

namespace {

// The program names its controls; Qt's inner parts carry no name or one that starts with "qt_".
bool ehControle(const QWidget* w)
{
    const QString nome = w->objectName();
    return !w->isWindow() && !nome.isEmpty() && !nome.startsWith(QLatin1String("qt_"));
}

// A widget of this window, not of a window of its own (a list's pop-up, a dialog) inside it.
bool daJanela(const QWidget* w, const QWidget* janela)
{
    for (const QWidget* p = w; p != nullptr && p != janela; p = p->parentWidget())
        if (p->isWindow())
            return false;
    return true;
}

QList<const QWidget*> controlesFilhos(const QWidget* pai)
{
    QList<const QWidget*> filhos;
    for (const QWidget* w : pai->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (ehControle(w))
            filhos << w;
    return filhos;
}

// How far `dentro` runs past each side of `fora`, as "3 px right, 2 px bottom"; empty when it fits.
QString excesso(const QRect& dentro, const QRect& fora)
{
    QStringList lados;
    const auto lado = [&lados](int pixels, const char* nome) {
        if (pixels > 0)
            lados << QStringLiteral("%1 px %2").arg(pixels).arg(QLatin1String(nome));
    };
    lado(fora.left() - dentro.left(), "left");
    lado(fora.top() - dentro.top(), "top");
    lado(dentro.right() - fora.right(), "right");
    lado(dentro.bottom() - fora.bottom(), "bottom");
    return lados.join(QStringLiteral(", "));
}

QString rotulo(const QWidget* w)
{
    return w->objectName();
}

// The room a text takes when drawn in `area` with these flags: rich text as a document, plain text as
// the font draws it.
QSize tamanhoTexto(const QWidget* w, const QString& texto, const QRect& area, int flags, bool rico)
{
    if (!rico)
        return w->fontMetrics().boundingRect(area, flags, texto).size();
    QTextDocument documento;
    documento.setDefaultFont(w->font());
    documento.setDocumentMargin(0);
    documento.setHtml(texto);
    if (flags & Qt::TextWordWrap)
        documento.setTextWidth(area.width());
    return QSize(qCeil(documento.idealWidth()), qCeil(documento.documentLayout()->documentSize().height()));
}

QString falta(const QWidget* w, const QString& texto, const QSize& precisa, const QRect& area)
{
    if (precisa.width() <= area.width() && precisa.height() <= area.height())
        return QString();
    return QStringLiteral("%1 \"%2\": the caption needs %3 x %4 px and has %5 x %6 px")
        .arg(rotulo(w), texto)
        .arg(precisa.width())
        .arg(precisa.height())
        .arg(area.width())
        .arg(area.height());
}

QString legendaNaoCabe(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        const QString texto = label->text();
        if (texto.isEmpty())
            return QString();
        const int margem = label->margin();
        const QRect area = label->contentsRect().adjusted(margem, margem, -margem, -margem);
        const bool rico =
            label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(texto));
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) |
                          (label->buddy() ? Qt::TextShowMnemonic : 0);
        return falta(w, texto, tamanhoTexto(w, texto, area, flags, rico), area);
    }
    if (const auto* caixa = qobject_cast<const QGroupBox*>(w)) {
        if (caixa->title().isEmpty())
            return QString();
        QStyleOptionGroupBox opcao;
        opcao.initFrom(caixa);
        opcao.text = caixa->title();
        opcao.lineWidth = 1;
        opcao.textAlignment = caixa->alignment();
        opcao.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect titulo =
            caixa->style()->subControlRect(QStyle::CC_GroupBox, &opcao, QStyle::SC_GroupBoxLabel, caixa);
        const QString fora = excesso(titulo, caixa->rect());
        return fora.isEmpty()
                   ? QString()
                   : QStringLiteral("%1 \"%2\": the title runs %3 past the frame").arg(rotulo(w), caixa->title(), fora);
    }
    const auto* botao = qobject_cast<const QAbstractButton*>(w);
    if (botao == nullptr || botao->text().isEmpty())
        return QString();
    QStyle::SubElement conteudo;
    if (qobject_cast<const QCheckBox*>(w))
        conteudo = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(w))
        conteudo = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QPushButton*>(w))
        conteudo = QStyle::SE_PushButtonContents;
    else
        return QString();
    QStyleOptionButton opcao;
    opcao.initFrom(botao);
    opcao.text = botao->text();
    opcao.icon = botao->icon();
    opcao.iconSize = botao->iconSize();
    QRect area = botao->style()->subElementRect(conteudo, &opcao, botao);
    if (!botao->icon().isNull())
        area.setLeft(area.left() + botao->iconSize().width() + 4);
    const QSize precisa = botao->fontMetrics().size(Qt::TextShowMnemonic, botao->text());
    return falta(w, botao->text(), precisa, area);
}

// The nearest control that holds `w`, to name the inner parts of Qt's widgets (a tab strip, a heading).
QString dono(const QWidget* w)
{
    for (const QWidget* p = w; p != nullptr; p = p->parentWidget())
        if (ehControle(p))
            return rotulo(p);
    return QString::fromLatin1(w->metaObject()->className());
}

// Every tab of a strip shows its whole caption, and no tab lies scrolled off the strip. The caption is drawn centred in
// the style's room for it, which may reach past the tab: the tab's edges cut what lies beyond them.
void abasNaoCabem(const QTabBar* barra, QStringList& problemas)
{
    for (int i = 0; i < barra->count(); ++i) {
        if (!barra->isTabVisible(i))
            continue;
        const QString texto = barra->tabText(i);
        const QRect aba = barra->tabRect(i);
        const QString fora = excesso(aba, barra->rect());
        if (!fora.isEmpty()) {
            problemas << QStringLiteral("%1 tab \"%2\" runs %3 past its strip").arg(dono(barra), texto, fora);
            continue;
        }
        QStyleOptionTab opcao;
        opcao.initFrom(barra);
        opcao.rect = aba;
        opcao.text = texto;
        opcao.shape = barra->shape();
        opcao.icon = barra->tabIcon(i);
        opcao.iconSize = barra->iconSize();
        opcao.state.setFlag(QStyle::State_Selected, i == barra->currentIndex());
        opcao.state.setFlag(QStyle::State_Enabled, barra->isEnabled() && barra->isTabEnabled(i));
        const QRect area = barra->style()->subElementRect(QStyle::SE_TabBarTabText, &opcao, barra);
        const QSize precisa = barra->fontMetrics().size(Qt::TextShowMnemonic, texto);
        const QRect desenho = QStyle::alignedRect(barra->layoutDirection(), Qt::AlignCenter, precisa, area);
        if (precisa.width() > area.width() || desenho.top() < aba.top() || desenho.bottom() > aba.bottom())
            problemas << QStringLiteral("%1 tab \"%2\": the caption needs %3 x %4 px and has %5 x %6 px")
                             .arg(dono(barra), QString(texto).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                             .arg(precisa.width())
                             .arg(precisa.height())
                             .arg(area.width())
                             .arg(aba.height());
    }
}

// No control on a page of the tab control lies under its tab strip.
void sobAbas(const QTabBar* barra, QStringList& problemas)
{
    const QWidget* abas = barra->parentWidget();
    if (abas == nullptr)
        return;
    // The strip's base line lies on the page's frame by the style's overlap.
    const int sobreposicao = barra->style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, barra);
    const QRect faixa = barra->geometry().adjusted(0, 0, 0, -sobreposicao);
    for (const QWidget* pagina : abas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (pagina == barra || pagina->isHidden())
            continue;
        for (const QWidget* w : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!ehControle(w) || w->isHidden())
                continue;
            const QRect naAba(w->mapTo(abas, QPoint(0, 0)), w->size());
            const QRect comum = naAba.intersected(faixa);
            if (!comum.isEmpty())
                problemas << QStringLiteral("%1 lies %2 px under the tab strip of %3")
                                 .arg(rotulo(w))
                                 .arg(comum.height())
                                 .arg(dono(barra));
        }
    }
}

// Every column heading of a grid fits its column and the heading's height, line by line.
void titulosNaoCabem(const QHeaderView* cabecalho, QStringList& problemas)
{
    const QAbstractItemModel* modelo = cabecalho->model();
    if (modelo == nullptr || cabecalho->orientation() != Qt::Horizontal)
        return;
    for (int i = 0; i < cabecalho->count(); ++i) {
        if (cabecalho->isSectionHidden(i) || cabecalho->sectionSize(i) <= 0)
            continue;
        const QString texto = modelo->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        if (texto.trimmed().isEmpty())
            continue;
        QStyleOptionHeader opcao;
        opcao.initFrom(cabecalho);
        opcao.section = i;
        opcao.text = texto;
        opcao.orientation = Qt::Horizontal;
        const QSize precisa =
            cabecalho->style()->sizeFromContents(QStyle::CT_HeaderSection, &opcao, QSize(), cabecalho);
        const QSize tem(cabecalho->sectionSize(i), cabecalho->height());
        if (precisa.width() > tem.width() || precisa.height() > tem.height())
            problemas << QStringLiteral("%1 heading \"%2\": needs %3 x %4 px and has %5 x %6 px")
                             .arg(dono(cabecalho), QString(texto)
                                                       .replace(QLatin1Char('\r'), QLatin1Char(' '))
                                                       .replace(QLatin1Char('\n'), QLatin1Char(' ')))
                             .arg(precisa.width())
                             .arg(precisa.height())
                             .arg(tem.width())
                             .arg(tem.height());
    }
}

// One line of a text as the problems name it.
QString umaLinha(QString texto)
{
    return texto.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// A text that reads as a figure: its first word has a digit and no letter, and at most a short unit follows it
// (amounts, quantities, percentages, dates, ids: "1.234,56", "1.235 t", "1,0000 R$/t", "123.456/2001").
bool ehFigura(const QString& texto)
{
    static const QRegularExpression figura(QStringLiteral("^[^\\p{L}\\s]*\\d[^\\p{L}\\s]*(\\s+.{0,12})?$"));
    return figura.match(texto.trimmed()).hasMatch();
}

// Every figure the grid shows (in the rows in its view, in every column not hidden) stands whole in its cell: the
// room the cell's delegate asks for it fits the cell, and a cell in view is not cut by the grid's edge. A figure wider
// than its cell is drawn cut short, or broken onto a line the row has no height for, and what is left of it reads as
// another figure. (A row a little lower than the font clips no figure: only a second line that finds no room counts.)
void valoresNaoCabem(const QTableView* grade, QStringList& problemas)
{
    const QAbstractItemModel* modelo = grade->model();
    const QAbstractItemDelegate* delegado = grade->itemDelegate();
    if (modelo == nullptr || delegado == nullptr || modelo->rowCount() == 0)
        return;
    const int primeira = std::max(0, grade->rowAt(0));
    const int ultimaVista = grade->rowAt(grade->viewport()->height() - 1);
    const int ultima = ultimaVista < 0 ? modelo->rowCount() - 1 : ultimaVista;
    const QHeaderView* colunas = grade->horizontalHeader();
    QStyleOptionViewItem base;
    base.initFrom(grade);
    base.font = grade->font();
    base.fontMetrics = grade->fontMetrics();
    base.textElideMode = grade->textElideMode();
    base.features = grade->wordWrap() ? QStyleOptionViewItem::WrapText : QStyleOptionViewItem::None;
    const int icone = grade->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, grade);
    base.decorationSize = grade->iconSize().isValid() ? grade->iconSize() : QSize(icone, icone);
    for (int linha = primeira; linha <= ultima; ++linha) {
        if (grade->isRowHidden(linha))
            continue;
        for (int coluna = 0; coluna < modelo->columnCount(); ++coluna) {
            if (colunas->isSectionHidden(coluna) || colunas->sectionSize(coluna) <= 0)
                continue;
            const QModelIndex indice = modelo->index(linha, coluna);
            const QString texto = indice.data(Qt::DisplayRole).toString();
            if (!ehFigura(texto))
                continue;
            QStyleOptionViewItem opcao(base);
            opcao.rect = grade->visualRect(indice);
            const QSize precisa = delegado->sizeHint(opcao, indice);
            const bool outraLinha =
                precisa.height() > opcao.rect.height() && precisa.height() >= 2 * base.fontMetrics.height();
            const QRect emVista = opcao.rect.intersected(grade->viewport()->rect());
            if (!emVista.isEmpty() && emVista.width() < opcao.rect.width()) {
                problemas << QStringLiteral("%1 row %2 column \"%3\": \"%4\" runs %5 px past the grid's edge")
                                 .arg(dono(grade))
                                 .arg(linha)
                                 .arg(umaLinha(modelo->headerData(coluna, Qt::Horizontal).toString()),
                                      umaLinha(texto).trimmed())
                                 .arg(opcao.rect.width() - emVista.width());
                continue;
            }
            if (precisa.width() > opcao.rect.width() || outraLinha)
                problemas << QStringLiteral("%1 row %2 column \"%3\": \"%4\" needs %5 x %6 px and has %7 x %8 px")
                                 .arg(dono(grade))
                                 .arg(linha)
                                 .arg(umaLinha(modelo->headerData(coluna, Qt::Horizontal).toString()),
                                      umaLinha(texto).trimmed())
                                 .arg(precisa.width())
                                 .arg(precisa.height())
                                 .arg(opcao.rect.width())
                                 .arg(opcao.rect.height());
        }
    }
}

// A grid shows a scroll bar only for what it has no room for: looked at a moment without its bars, one whose columns,
// as they lay out then, and rows fit its view shows none. Two bars that only call for each other (a grid laid out
// before it showed) hide a column and a row the grid has room for.
void barrasSemPrecisao(const QTableView* grade, QStringList& problemas)
{
    const bool horizontal = grade->horizontalScrollBar()->isVisible();
    const bool vertical = grade->verticalScrollBar()->isVisible();
    // A bar that what it scrolls fits already is on its way out (the grid updates its bars once its columns settle).
    if ((!horizontal && !vertical) ||
        (horizontal && grade->horizontalHeader()->length() <= grade->viewport()->width()) ||
        (vertical && grade->verticalHeader()->length() <= grade->viewport()->height()) ||
        grade->verticalHeader()->length() > grade->maximumViewportSize().height())
        return;
    // The look lays the columns out again as the grid does on any resize, and gives the bars back.
    auto* visao = const_cast<QTableView*>(grade);
    const Qt::ScrollBarPolicy politicaHorizontal = visao->horizontalScrollBarPolicy();
    const Qt::ScrollBarPolicy politicaVertical = visao->verticalScrollBarPolicy();
    visao->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    visao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int colunas = visao->horizontalHeader()->length();
    const int linhas = visao->verticalHeader()->length();
    const QSize tem = visao->viewport()->size();
    visao->setHorizontalScrollBarPolicy(politicaHorizontal);
    visao->setVerticalScrollBarPolicy(politicaVertical);
    if (colunas <= tem.width() && linhas <= tem.height())
        problemas << QStringLiteral(
                         "%1 shows a scroll bar though its columns (%2 px) and rows (%3 px) fit its %4 x %5 px")
                         .arg(dono(grade))
                         .arg(colunas)
                         .arg(linhas)
                         .arg(tem.width())
                         .arg(tem.height());
}

} // namespace

QStringList ProblemasLayout(const QWidget* janela)
{
    QStringList problemas;
    QList<const QWidget*> pais{janela};
    for (const QWidget* w : janela->findChildren<QWidget*>())
        if (daJanela(w, janela))
            pais << w;

    for (const QWidget* pai : std::as_const(pais)) {
        // A control never shown since it was last resized has not placed its inner parts yet: they are
        // placed, and looked at, once its page shows.
        if (pai != janela && pai->testAttribute(Qt::WA_PendingResizeEvent))
            continue;
        const QList<const QWidget*> filhos = controlesFilhos(pai);
        for (qsizetype i = 0; i < filhos.size(); ++i) {
            const QWidget* a = filhos.at(i);
            // A hidden control cannot be cut off; a style's spare parts (a tab strip's scroll buttons) keep
            // whatever place they had when last shown.
            const QString cortado = a->isHidden() ? QString() : excesso(a->geometry(), pai->rect());
            if (!cortado.isEmpty()) {
                problemas << QStringLiteral("%1 runs %2 past %3").arg(rotulo(a), cortado, rotulo(pai));
            } else if (!a->isHidden()) {
                const QRect naJanela(a->mapTo(janela, QPoint(0, 0)), a->size());
                const QString fora = excesso(naJanela, janela->rect());
                if (!fora.isEmpty())
                    problemas << QStringLiteral("%1 runs %2 past the window").arg(rotulo(a), fora);
            }
            const QString legenda = legendaNaoCabe(a);
            if (!legenda.isEmpty())
                problemas << legenda;
            // Controls stacked at one place are shown one at a time; hidden ones take no room.
            if (a->isHidden())
                continue;
            for (qsizetype j = i + 1; j < filhos.size(); ++j) {
                const QWidget* b = filhos.at(j);
                if (b->isHidden() || b->geometry().topLeft() == a->geometry().topLeft())
                    continue;
                const QRect comum = a->geometry().intersected(b->geometry());
                if (!comum.isEmpty())
                    problemas << QStringLiteral("%1 and %2 overlap by %3 x %4 px")
                                     .arg(rotulo(a), rotulo(b))
                                     .arg(comum.width())
                                     .arg(comum.height());
            }
        }
    }
    // The inner parts of Qt's widgets that show the program's captions: tab strips and grid headings.
    for (const QTabBar* barra : janela->findChildren<QTabBar*>())
        if (daJanela(barra, janela) && barra->isVisibleTo(janela)) {
            abasNaoCabem(barra, problemas);
            sobAbas(barra, problemas);
        }
    for (const QHeaderView* cabecalho : janela->findChildren<QHeaderView*>())
        if (daJanela(cabecalho, janela) && cabecalho->isVisibleTo(janela))
            titulosNaoCabem(cabecalho, problemas);
    // The figures in the grids' cells.
    for (const QTableView* grade : janela->findChildren<QTableView*>())
        if (daJanela(grade, janela) && grade->isVisibleTo(janela)) {
            valoresNaoCabem(grade, problemas);
            barrasSemPrecisao(grade, problemas);
        }
    return problemas;
}

QStringList FigurasQueNaoCabem(const QWidget* janela)
{
    QStringList problemas;
    for (const QTableView* grade : janela->findChildren<QTableView*>())
        if (daJanela(grade, janela) && grade->isVisibleTo(janela))
            valoresNaoCabem(grade, problemas);
    return problemas;
}

bool LayoutSemProblemas(const QWidget* janela, QByteArray& relato)
{
    const QStringList problemas = ProblemasLayout(janela);
    const QString nome =
        janela->objectName().isEmpty() ? QString::fromLatin1(janela->metaObject()->className()) : janela->objectName();
    relato = QStringLiteral("layout of %1:\n  %2").arg(nome, problemas.join(QStringLiteral("\n  "))).toUtf8();
    return problemas.isEmpty();
}

} // namespace zev::teste
