#include "platform/Mensagens.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace zev::platform {

namespace {

std::unique_ptr<MessageHandler>& installed()
{
    static std::unique_ptr<MessageHandler> handler = std::make_unique<WidgetMessageHandler>();
    return handler;
}

QString& helpFilePath()
{
    static QString path;
    return path;
}

// The key that closes a message box (Enter, Esc, Space) goes down in the box and comes up, or repeats while held,
// in the window the box gives the focus back to, where the control with the focus would take it for its own: a
// button would be pressed, a grid would hear the key. Watched from the box's showing; once the box has closed, the
// rest of that key is swallowed until it comes up or another key goes down.
class TeclaDeFechamento : public QObject {
public:
    explicit TeclaDeFechamento(const QWidget* caixa) : QObject(qApp), m_caixa(caixa) { qApp->installEventFilter(this); }

    // Ends the watch now, or once the key still down comes up.
    void caixaFechada()
    {
        m_caixa = nullptr;
        if (m_tecla == 0)
            termina();
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease && tipo != QEvent::ShortcutOverride)
            return false;
        const auto* tecla = static_cast<const QKeyEvent*>(evento);
        if (m_caixa != nullptr) {
            const bool naCaixa = objeto->isWidgetType() && static_cast<QWidget*>(objeto)->window() == m_caixa;
            if (naCaixa && tipo == QEvent::KeyPress && !tecla->isAutoRepeat())
                m_tecla = tecla->key();
            else if (naCaixa && tipo == QEvent::KeyRelease && tecla->key() == m_tecla)
                m_tecla = 0;
            return false;
        }
        if (tecla->key() != m_tecla) {
            if (tipo == QEvent::KeyPress)
                termina();
            return false;
        }
        if (tipo == QEvent::KeyRelease && !tecla->isAutoRepeat())
            termina();
        // An accepted override keeps a shortcut on the key from firing.
        evento->accept();
        return true;
    }

private:
    void termina()
    {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    const QWidget* m_caixa;
    int m_tecla = 0;
};

} // namespace

namespace {

quint64 g_mostradas = 0;

} // namespace

int MsgBox(const QString& text, int style, const QString& title, int helpContext)
{
    ++g_mostradas;
    MessageRequest request{text, style, title.isNull() ? kTituloPadrao : title, helpContext, helpFilePath()};
    return installed()->show(request);
}

quint64 MensagensMostradas()
{
    return g_mostradas;
}

void setHelpFile(const QString& path)
{
    helpFilePath() = path;
}

QString helpFile()
{
    return helpFilePath();
}

std::unique_ptr<MessageHandler> setMessageHandler(std::unique_ptr<MessageHandler> handler)
{
    auto previous = std::move(installed());
    installed() = handler ? std::move(handler) : std::make_unique<WidgetMessageHandler>();
    return previous;
}

int WidgetMessageHandler::show(const MessageRequest& request)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.title);
    // The program's texts break their lines with a carriage return, which a label would not break at.
    QString texto = request.text;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(texto);
    switch (request.icon()) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }

    struct Choice {
        QMessageBox::StandardButton button;
        int result;
    };
    QList<Choice> choices;
    switch (request.buttons()) {
    case vbOKCancel:
        choices = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbAbortRetryIgnore:
        choices = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo:
        choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        break;
    case vbRetryCancel:
        choices = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
        break;
    default:
        choices = {{QMessageBox::Ok, vbOK}};
        break;
    }
    QList<QPushButton*> buttons;
    for (const auto& c : choices)
        buttons << box.addButton(c.button);
    const int defaultIndex = (request.style & kDefaultButtonMask) >> 8;
    if (defaultIndex < buttons.size())
        box.setDefaultButton(buttons.at(defaultIndex));
    if (request.hasHelpButton()) {
        // The help viewer is reached through the help pages of the program folder; the button stays so
        // that the message looks and answers as the user knows it, and it does not close the box.
        QPushButton* help = box.addButton(QMessageBox::Help);
        help->disconnect();
    }
    // A box of one answer closes with Esc as with its button, the help button beside it or not.
    if (buttons.size() == 1)
        box.setEscapeButton(buttons.first());
    auto* fechamento = new TeclaDeFechamento(&box);
    box.exec();
    fechamento->caixaFechada();
    for (int i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons.at(i))
            return choices.at(i).result;
    // Closed with Esc or the window's close button: the cancel answer where there is one.
    for (const auto& c : choices)
        if (c.result == vbCancel || c.result == vbNo)
            return c.result;
    return choices.first().result;
}

} // namespace zev::platform
