#pragma once
// The splash screen: the introduction picture for about nine seconds, then the main window and the
// general tip.

#include <QDialog>

#include <functional>

class QLabel;
class QMovie;
class QTimer;

namespace zev {

class frmApresentacao1 : public QDialog {
    Q_OBJECT
public:
    // abrePrincipal loads and shows the main window and returns it; mostraDica then offers the general tip over it
    // (the tip dialogs live with the controls, above this library).
    frmApresentacao1(const QString& pastaPrograma, std::function<QWidget*()> abrePrincipal,
                     std::function<void(QWidget*)> mostraDica = {}, QWidget* parent = nullptr);
    ~frmApresentacao1() override;

    // The screen-width refusal; false when the program must end. A screen exactly 7200 twips wide is refused.
    static bool VerificaResolucao(int larguraTelaTwips);

    // Shows the splash, not modally, unless the screen's width is refused (then the message is shown and
    // false returned: the program ends) or the switch file skips it: then the main window opens before this returns,
    // false when it could not.
    static bool Mostra(const QString& pastaPrograma, std::function<QWidget*()> abrePrincipal, int larguraTelaTwips,
                       std::function<void(QWidget*)> mostraDica = {});

    // Name of the developer's switch file (in the current folder) that skips the splash.
    static QString arquivoSemEspera();

    // One tick of tmrApresentacao (public so that tests can drive it without waiting).
    void tmrApresentacao_Timer();

    QTimer* tmrApresentacao() const { return m_timer; }
    int contador() const { return m_contador; }
    QString caminhoFigura() const { return m_caminhoFigura; }

protected:
    // The splash is a wait, not a question: Esc and a request to close it (the window system's) leave it on
    // screen until it hands over; closed, it would leave the program running with no window.
    void reject() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    static bool semEspera();
    void carregaFigura();
    void passaAoPrincipal();

    QString m_pastaPrograma;
    std::function<QWidget*()> m_abrePrincipal;
    std::function<void(QWidget*)> m_mostraDica;
    QString m_caminhoFigura;
    int m_contador = 0;
    QTimer* m_timer = nullptr;
    QLabel* m_animation = nullptr;
    QMovie* m_movie = nullptr;
};

} // namespace zev
