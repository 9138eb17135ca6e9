#include "controls/NotaCampo.h"

#include "controls/DigitacaoFigura.h"
#include "controls/FocoCampo.h"
#include "core/Numeros.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <optional>

namespace zev {

namespace {

// How long a note stays while the user does nothing.
constexpr int kPrazoNota = 6000;

// The note of a window: one, shown at one field at a time over the window's controls, and going with the window. It
// stands inside the window, as the window's own widget: a window of its own would be the window system's to place,
// to stack and to size.
class Nota : public QLabel {
public:
    explicit Nota(QWidget* janela) : QLabel(janela)
    {
        // A click on it goes to the control under it, and sends it away as any click does.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        ensurePolished();
        setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
        setIndent(1);
        m_prazo.setSingleShot(true);
        m_prazo.setInterval(kPrazoNota);
        connect(&m_prazo, &QTimer::timeout, this, &QWidget::hide);
        // What sends a tool tip away sends the note away, wherever in the program it happens.
        qApp->installEventFilter(this);
    }

    static Nota* daJanela(QWidget* janela)
    {
        for (QObject* filho : janela->children())
            if (auto* nota = dynamic_cast<Nota*>(filho))
                return nota;
        return new Nota(janela);
    }

    void mostra(QWidget* campo, const QString& texto, const QRect& area)
    {
        m_campo = campo;
        setText(texto);
        adjustSize();
        const QRect alvo = area.isValid() ? area : campo->rect();
        QWidget* janela = parentWidget();
        QPoint canto = campo->mapTo(janela, alvo.bottomLeft()) + QPoint(0, 2);
        // Kept in the window: above the field where there is no room under it.
        if (canto.y() + height() > janela->height())
            canto.setY(campo->mapTo(janela, alvo.topLeft()).y() - height() - 2);
        canto.setX(std::clamp(canto.x(), 0, std::max(0, janela->width() - width())));
        move(canto);
        raise();
        show();
        m_prazo.start();
    }

    // The field the note is on view at.
    const QWidget* campo() const { return isVisible() ? m_campo.data() : nullptr; }

protected:
    void paintEvent(QPaintEvent* evento) override
    {
        QStylePainter pintor(this);
        QStyleOptionFrame opcao;
        opcao.initFrom(this);
        pintor.drawPrimitive(QStyle::PE_PanelTipLabel, opcao);
        pintor.end();
        QLabel::paintEvent(evento);
    }

    bool eventFilter(QObject* /*objeto*/, QEvent* evento) override
    {
        if (!isVisible())
            return false;
        switch (evento->type()) {
        case QEvent::KeyPress: {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla != Qt::Key_Shift && tecla != Qt::Key_Control && tecla != Qt::Key_Alt && tecla != Qt::Key_Meta &&
                tecla != Qt::Key_AltGr)
                esconde();
            break;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // The focus a popup or the window's activation gives back (after a paste from the context menu) stays.
            if (EntraOuSai(static_cast<QFocusEvent*>(evento)))
                esconde();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::WindowDeactivate:
            esconde();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void esconde()
    {
        m_prazo.stop();
        hide();
    }

    QPointer<QWidget> m_campo;
    QTimer m_prazo;
};

// The note shown last, in whichever window.
QPointer<Nota>& ultimaNota()
{
    static QPointer<Nota> nota;
    return nota;
}

} // namespace

void MostraNota(QWidget* campo, const QString& texto, const QRect& area)
{
    if (campo == nullptr)
        return;
    Nota* nota = Nota::daJanela(campo->window());
    if (ultimaNota() != nullptr && ultimaNota() != nota)
        ultimaNota()->hide();
    ultimaNota() = nota;
    nota->mostra(campo, texto, area);
}

void MostraNotaAoSair(QWidget* campo, const QString& texto, const QRect& area)
{
    if (campo != nullptr && !texto.isEmpty())
        QTimer::singleShot(0, campo, [campo, texto, area] { MostraNota(campo, texto, area); });
}

QString NotaMostrada(const QWidget* campo)
{
    const Nota* nota = ultimaNota();
    const QWidget* naNota = nota != nullptr ? nota->campo() : nullptr;
    if (campo == nullptr || naNota == nullptr || (naNota != campo && !naNota->isAncestorOf(campo)))
        return QString();
    return nota->text();
}

void AvisaSemDecimais(QWidget* campo, const QRect& area)
{
    MostraNota(campo, NotaSemDecimais(), area);
}

bool AvisaDecimaisColados(QWidget* campo, QStringView colado, const QRect& area)
{
    const std::optional<FiguraColada> figura = LeFiguraColada(colado);
    if (!figura || figura->decimais.isEmpty())
        return false;
    AvisaSemDecimais(campo, area);
    return true;
}

} // namespace zev
