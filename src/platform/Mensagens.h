#pragma once
// The one door through which the program shows message boxes. Arguments keep the usual shape:
// the text, a style that adds a button set, an icon, a default button and the Help button, a title
// and a help context. Tests install a scripted handler and read back what was shown.

#include <QString>
#include <QtGlobal>

#include <memory>

namespace zev::platform {

enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbMsgBoxHelpButton = 16384,
};

enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

constexpr int kButtonMask = 0x7;
constexpr int kIconMask = 0x70;
constexpr int kDefaultButtonMask = 0x300;

// Title used when a caller gives none (the application's own title).
inline const QString kTituloPadrao = QStringLiteral("ZEV");

struct MessageRequest {
    QString text;
    int style = vbOKOnly;
    QString title;
    int helpContext = 0;
    QString helpFile;

    int buttons() const { return style & kButtonMask; }
    int icon() const { return style & kIconMask; }
    bool hasHelpButton() const { return (style & vbMsgBoxHelpButton) != 0; }
};

class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    // Shows the message and returns one of MsgBoxResult.
    virtual int show(const MessageRequest& request) = 0;
};

// Shows a message through the installed handler (a real message box unless a test installed another).
// A null title gives the application's title; an empty one an empty title.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString(), int helpContext = 0);

// How many messages the program has shown so far: what a step that may ask or tell the user something looks at to
// know whether it did.
quint64 MensagensMostradas();

// The help file that messages with a Help button refer to.
void setHelpFile(const QString& path);
QString helpFile();

// Installs a handler; returns the previous one. Passing nullptr restores the real message boxes.
std::unique_ptr<MessageHandler> setMessageHandler(std::unique_ptr<MessageHandler> handler);

// The real handler, over QMessageBox.
class WidgetMessageHandler : public MessageHandler {
public:
    int show(const MessageRequest& request) override;
};

} // namespace zev::platform
