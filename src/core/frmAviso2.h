#pragma once
// A small modal notice: a blinking heading "A T E N Ç Ã O", one message written by the opening screen,
// and an "&Ok" button that closes it.

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;
class QTimer;

namespace zev {

// The 32 x 32 attention sign of the shared dialogs: a red exclamation mark.
QPixmap IconeAtencao();

class frmAviso2 : public QDialog {
    Q_OBJECT
public:
    explicit frmAviso2(QWidget* parent = nullptr);

    // Opens a fresh dialog with the message and returns when the user has closed it.
    static void Mostra(const QString& mensagem, QWidget* parent = nullptr);

    QLabel* lblAtencao() const { return m_lblAtencao; }
    QLabel* lblMensagem() const { return m_lblMensagem; }
    QPushButton* cmdOk() const { return m_cmdOk; }
    QTimer* tmrTempo() const { return m_tmrTempo; }

    // The heading's colour now: the system button-text colour or red.
    QColor corAtencao() const;

    // One tick of tmrTempo (public so that tests drive the blinking without waiting).
    void tmrTempo_Timer();

private:
    QLabel* m_lblAtencao = nullptr;
    QLabel* m_lblMensagem = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QTimer* m_tmrTempo = nullptr;
};

} // namespace zev
