#include "controls/AbasTela.h"

#include "controls/QuebraLinhas.h"
#include "controls/RecusaSaida.h"
#include "controls/Teclado.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace zev {

namespace {

// Ctrl+Tab shows the next tab the user may choose and Ctrl+Shift+Tab the one before, round from the last to the
// first, from whatever control of the pages has the focus, as tabs do on every platform. The keys come to the tabs
// before that control takes them (a list would search its items for the character). The field being typed is left
// first, as a click elsewhere leaves it: a text it refuses keeps the tab; then the focus goes to the first control of
// the tab shown, or to the tabs themselves.
class TrocaDeAba : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType())
            return false;
        const auto* tecla = static_cast<const QKeyEvent*>(evento);
        const Qt::KeyboardModifiers modificadores = tecla->modifiers();
        if (!(modificadores & Qt::ControlModifier) || (modificadores & Qt::AltModifier) ||
            (tecla->key() != Qt::Key_Tab && tecla->key() != Qt::Key_Backtab))
            return false;
        for (QWidget* w = static_cast<QWidget*>(objeto); w != nullptr && !w->isWindow(); w = w->parentWidget())
            if (auto* abas = qobject_cast<AbasTela*>(w->parentWidget());
                abas != nullptr && abas->quantidadeAbas() > 1) {
                troca(abas, tecla->key() == Qt::Key_Tab && !(modificadores & Qt::ShiftModifier));
                return true;
            }
        return false;
    }

private:
    static void troca(AbasTela* abas, bool adiante)
    {
        const int n = abas->quantidadeAbas();
        int destino = -1;
        for (int i = 1; i < n && destino < 0; ++i)
            if (const int aba = (abas->tab() + (adiante ? i : n - i)) % n; abas->abaHabilitada(aba))
                destino = aba;
        if (destino < 0 || !DeixaCampo(abas))
            return;
        abas->barra()->setCurrentIndex(destino);
        // A page made as it first shows puts its controls at the end of the window's order.
        QWidget* pagina = abas->pagina(abas->tab());
        for (QWidget* w = pagina->nextInFocusChain(); w != pagina; w = w->nextInFocusChain())
            if (pagina->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
                w->isVisibleTo(pagina) && w->focusProxy() == nullptr) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        abas->barra()->setFocus(Qt::TabFocusReason);
    }
};

// The strip sizes a tab for one line of its caption, whatever lines its text has: a caption wrapped over several
// (ajustaLegendas) makes its tab as high as the style needs to draw them whole, the tab shown or not, enabled or not.
class BarraAbas : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int indice) const override
    {
        QSize tamanho = QTabBar::tabSizeHint(indice);
        const QSize legenda = fontMetrics().size(Qt::TextShowMnemonic, tabText(indice));
        for (int mais = 0; mais < legenda.height() && !cabe(indice, tamanho, legenda); ++mais)
            tamanho.rheight() += 1;
        return tamanho;
    }

private:
    // Whether the caption, centred where the style draws a tab's text, lies within a tab of that size.
    bool cabe(int indice, QSize tamanho, QSize legenda) const
    {
        QStyleOptionTab opcao;
        opcao.initFrom(this);
        opcao.shape = shape();
        opcao.text = tabText(indice);
        opcao.rect = QRect(QPoint(), tamanho);
        for (const bool mostrada : {false, true}) {
            opcao.state.setFlag(QStyle::State_Selected, mostrada);
            const QRect area = style()->subElementRect(QStyle::SE_TabBarTabText, &opcao, this);
            const QRect texto = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, legenda, area);
            if (texto.top() < opcao.rect.top() || texto.bottom() > opcao.rect.bottom())
                return false;
        }
        return true;
    }
};

} // namespace

QObject* NovaTrocaDeAba(QObject* aplicacao)
{
    return new TrocaDeAba(aplicacao);
}

AbasTela::AbasTela(QWidget* parent) : QWidget(parent)
{
    m_barra = new BarraAbas(this);
    m_barra->setDrawBase(false);
    m_barra->setExpanding(false);
    m_barra->installEventFilter(this);
    connect(m_barra, &QTabBar::currentChanged, this, &AbasTela::abaMudou);
    setFocusProxy(m_barra);
}

void AbasTela::setAbas(const QStringList& legendas)
{
    const QSignalBlocker bloqueio(m_barra);
    m_legendas = legendas;
    while (m_barra->count() > legendas.size())
        m_barra->removeTab(m_barra->count() - 1);
    while (m_paginas.size() > legendas.size())
        m_paginas.takeLast()->deleteLater();
    for (int i = 0; i < legendas.size(); ++i) {
        if (i < m_barra->count()) {
            m_barra->setTabText(i, legendas[i]);
            continue;
        }
        m_barra->addTab(legendas[i]);
        auto* pagina = new QWidget(this);
        pagina->setObjectName(QStringLiteral("pagina%1").arg(i));
        pagina->setGeometry(rect());
        m_paginas.append(pagina);
    }
    m_barra->raise();
    m_atual = m_barra->currentIndex();
    for (int i = 0; i < m_paginas.size(); ++i)
        m_paginas[i]->setVisible(i == m_atual);
    resizeEvent(nullptr);
}

int AbasTela::quantidadeAbas() const
{
    return m_barra->count();
}

QWidget* AbasTela::pagina(int aba) const
{
    return aba >= 0 && aba < m_paginas.size() ? m_paginas[aba] : nullptr;
}

int AbasTela::tab() const
{
    return m_barra->currentIndex();
}

void AbasTela::setTab(int aba)
{
    if (aba >= 0 && aba < quantidadeAbas())
        m_barra->setCurrentIndex(aba);
}

bool AbasTela::abaHabilitada(int aba) const
{
    return m_barra->isTabEnabled(aba);
}

void AbasTela::setAbaHabilitada(int aba, bool habilitada)
{
    // The shown tab stays shown even when it is disabled; only the user's choice is refused.
    const QSignalBlocker bloqueio(m_barra);
    const int atual = m_barra->currentIndex();
    m_barra->setTabEnabled(aba, habilitada);
    if (m_barra->currentIndex() != atual)
        m_barra->setCurrentIndex(atual);
    if (aba >= 0 && aba < m_paginas.size())
        m_paginas[aba]->setEnabled(habilitada);
}

QString AbasTela::legenda(int aba) const
{
    return m_legendas.value(aba);
}

void AbasTela::setLegenda(int aba, const QString& legenda)
{
    if (aba < 0 || aba >= m_legendas.size())
        return;
    m_legendas[aba] = legenda;
    ajustaLegendas();
}

void AbasTela::ajustaLegendas()
{
    const QFontMetrics metricas = m_barra->fontMetrics();
    const int folga = m_barra->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, m_barra);
    int total = 0;
    for (const QString& legenda : std::as_const(m_legendas))
        total += metricas.horizontalAdvance(legenda) + folga;
    const bool quebra = !m_legendas.isEmpty() && total > width();
    const int largura = quebra ? width() / int(m_legendas.size()) - folga : 0;
    for (int i = 0; i < m_legendas.size() && i < m_barra->count(); ++i) {
        const QString texto = quebra ? QuebraLinhas(m_legendas[i], metricas, largura) : m_legendas[i];
        if (m_barra->tabText(i) != texto)
            m_barra->setTabText(i, texto);
    }
}

void AbasTela::setAlturaAbas(int twips)
{
    m_barra->setFixedHeight(platform::px(twips));
    resizeEvent(nullptr);
}

void AbasTela::setConstrucaoPagina(int aba, std::function<void()> constroi)
{
    m_construcoes.insert(aba, std::move(constroi));
    if (aba == m_atual && isVisible())
        constroiPagina(aba);
}

void AbasTela::constroiPagina(int aba)
{
    const auto it = m_construcoes.find(aba);
    if (it == m_construcoes.end())
        return;
    const std::function<void()> constroi = std::move(it.value());
    m_construcoes.erase(it);
    constroi();
}

void AbasTela::setVisible(bool visivel)
{
    // Made before the page shows: its controls show with it.
    if (visivel)
        constroiPagina(m_atual);
    QWidget::setVisible(visivel);
}

void AbasTela::abaMudou(int atual)
{
    const int anterior = m_atual;
    m_atual = atual;
    // Its controls are made while the page is still hidden: they show with it.
    constroiPagina(atual);
    for (int i = 0; i < m_paginas.size(); ++i)
        m_paginas[i]->setVisible(i == atual);
    m_barra->raise();
    if (anterior != atual)
        Q_EMIT Click(anterior);
}

bool AbasTela::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_barra && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        int codigo = teclado::CodigoTecla(tecla);
        int caractere = teclado::CodigoCaractere(tecla);
        if (codigo != 0) {
            Q_EMIT TeclaPressionada(codigo, teclado::Deslocamento(tecla->modifiers()));
            if (codigo == 0 && caractere == 0)
                return true;
        }
        if (caractere != 0) {
            Q_EMIT TeclaDigitada(caractere);
            if (caractere == 0)
                return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void AbasTela::resizeEvent(QResizeEvent*)
{
    ajustaLegendas();
    const int altura =
        m_barra->maximumHeight() < QWIDGETSIZE_MAX ? m_barra->maximumHeight() : m_barra->sizeHint().height();
    m_barra->setGeometry(0, 0, width(), altura);
    for (QWidget* pagina : m_paginas)
        pagina->setGeometry(rect());
    m_barra->raise();
}

void AbasTela::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame moldura;
    moldura.initFrom(this);
    moldura.rect = rect().adjusted(0, m_barra->height() - 1, 0, 0);
    moldura.shape = QTabBar::RoundedNorth;
    moldura.tabBarSize = m_barra->size();
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, moldura);
}

} // namespace zev
