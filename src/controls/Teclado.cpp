#include "controls/Teclado.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace zev::teclado {

int Deslocamento(Qt::KeyboardModifiers modificadores)
{
    int shift = 0;
    if (modificadores & Qt::ShiftModifier)
        shift |= 1;
    if (modificadores & Qt::ControlModifier)
        shift |= 2;
    if (modificadores & Qt::AltModifier)
        shift |= 4;
    return shift;
}

int CodigoTecla(const QKeyEvent* evento)
{
    const int tecla = evento->key();
    switch (tecla) {
    case Qt::Key_Backspace:
        return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vbKeyReturn;
    case Qt::Key_Shift:
        return vbKeyShift;
    case Qt::Key_Control:
        return vbKeyControl;
    case Qt::Key_Alt:
        return vbKeyMenu;
    case Qt::Key_Escape:
        return vbKeyEscape;
    case Qt::Key_Space:
        return vbKeySpace;
    case Qt::Key_PageUp:
        return vbKeyPageUp;
    case Qt::Key_PageDown:
        return vbKeyPageDown;
    case Qt::Key_End:
        return vbKeyEnd;
    case Qt::Key_Home:
        return vbKeyHome;
    case Qt::Key_Left:
        return vbKeyLeft;
    case Qt::Key_Up:
        return vbKeyUp;
    case Qt::Key_Right:
        return vbKeyRight;
    case Qt::Key_Down:
        return vbKeyDown;
    case Qt::Key_Insert:
        return vbKeyInsert;
    case Qt::Key_Delete:
        return vbKeyDelete;
    default:
        break;
    }
    if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F16)
        return vbKeyF1 + (tecla - Qt::Key_F1);
    if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9)
        return tecla; // 48 to 57, like the character
    if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z)
        return tecla; // 65 to 90: the letter's key, whatever the case typed
    if (tecla == Qt::Key_Comma)
        return 188;
    if (tecla == Qt::Key_Period)
        return 190;
    if (tecla == Qt::Key_Minus)
        return 189;
    return 0;
}

int CodigoCaractere(const QKeyEvent* evento)
{
    switch (evento->key()) {
    case Qt::Key_Backspace:
        return vbKeyBack;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vbKeyReturn;
    case Qt::Key_Escape:
        return vbKeyEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return 0;
    default:
        break;
    }
    if (evento->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return 0;
    const QString texto = evento->text();
    if (texto.size() != 1)
        return 0;
    const QChar c = texto.at(0);
    if (c.unicode() < 32 || c.unicode() == 127)
        return 0;
    return c.unicode();
}

QString TextoComCaractere(const QLineEdit* caixa, int caractere)
{
    QString texto = caixa->text();
    const int selecionados = static_cast<int>(caixa->selectedText().size());
    const int inicio = selecionados > 0 ? caixa->selectionStart() : caixa->cursorPosition();
    if (caractere == 0)
        return texto.remove(inicio, selecionados);
    if (caractere != vbKeyBack)
        return texto.replace(inicio, selecionados, QChar(caractere));
    if (selecionados == 0 && inicio > 0)
        return texto.remove(inicio - 1, 1);
    return texto.remove(inicio, selecionados);
}

bool TeclaDecimal(const QKeyEvent* evento)
{
    return (evento->modifiers() & Qt::KeypadModifier) &&
           (evento->key() == Qt::Key_Period || evento->key() == Qt::Key_Comma) &&
           (evento->text() == u"." || evento->text() == u",");
}

namespace {

// What a control marked by VirgulaNoTeclado says of the keypad's decimal key: its decimal separator, while `quando`
// holds.
class VirgulaDoControle : public QObject {
public:
    VirgulaDoControle(QWidget* controle, std::function<bool()> quando, QChar decimal)
        : QObject(controle), decimal(decimal), m_quando(std::move(quando))
    {
    }
    bool vale() const { return !m_quando || m_quando(); }
    const QChar decimal;
    // A control of figures (DigitaFigura): what an input method commits is typed into it key by key.
    bool figura = false;

    static VirgulaDoControle* de(const QObject* controle)
    {
        for (QObject* filho : controle->children())
            if (auto* marca = dynamic_cast<VirgulaDoControle*>(filho))
                return marca;
        return nullptr;
    }

private:
    std::function<bool()> m_quando;
};

// Each character of the text as the key that types it, going down and coming up, to the control, while it lasts (a key
// may close its window).
void DigitaComoTeclas(QObject* controle, const QString& texto)
{
    const QPointer<QObject> alvo(controle);
    for (const QChar c : texto) {
        const auto tecla = c.unicode() < 0x7f ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
            if (alvo == nullptr)
                return;
            QKeyEvent evento(tipo, tecla, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(alvo, &evento);
        }
    }
}

// The text an input method commits into a control of figures typed into it as the keys of its characters, each going
// down and coming up, in the place of the text the method replaces; what it still composes goes on as it came.
bool digitaComposto(QObject* objeto, QInputMethodEvent* metodo)
{
    const QString texto = metodo->commitString();
    if (auto* caixa = qobject_cast<QLineEdit*>(objeto); caixa != nullptr && metodo->replacementLength() > 0)
        caixa->setSelection(caixa->cursorPosition() + metodo->replacementStart(), metodo->replacementLength());
    const QString composto = metodo->preeditString();
    const QList<QInputMethodEvent::Attribute> atributos = metodo->attributes();
    const QPointer<QObject> alvo(objeto);
    DigitaComoTeclas(objeto, texto);
    if (!composto.isEmpty() && alvo != nullptr) {
        QInputMethodEvent resto(composto, atributos);
        QCoreApplication::sendEvent(alvo, &resto);
    }
    return true;
}

// Seen by the program before any control's own filters: the keypad's decimal key that reaches a marked control as
// another character than its decimal separator goes to it as that separator instead, going down and coming up; and
// in a control of figures the text an input method commits is typed as keys (an on-screen keyboard, a compose key and
// some input engines send no key for it), so that every handler of the control judges it as it judges typing.
class VirgulaNoTecladoNumerico : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::InputMethod) {
            auto* metodo = static_cast<QInputMethodEvent*>(evento);
            const auto* marca = VirgulaDoControle::de(objeto);
            if (marca == nullptr || !marca->figura || metodo->commitString().isEmpty() || !marca->vale())
                return false;
            return digitaComposto(objeto, metodo);
        }
        if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease)
            return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (!TeclaDecimal(tecla))
            return false;
        const auto* marca = VirgulaDoControle::de(objeto);
        if (marca == nullptr || tecla->text() == QString(marca->decimal) || !marca->vale())
            return false;
        QKeyEvent separador(tecla->type(), marca->decimal == u',' ? Qt::Key_Comma : Qt::Key_Period, tecla->modifiers(),
                            QString(marca->decimal), tecla->isAutoRepeat(), static_cast<quint16>(tecla->count()));
        QCoreApplication::sendEvent(objeto, &separador);
        tecla->setAccepted(separador.isAccepted());
        return true;
    }
};

} // namespace

QObject* NovaRegraTeclaDecimal(QObject* aplicacao)
{
    return new VirgulaNoTecladoNumerico(aplicacao);
}

void VirgulaNoTeclado(QWidget* controle, std::function<bool()> quando, QChar decimal)
{
    if (VirgulaDoControle::de(controle) == nullptr)
        new VirgulaDoControle(controle, std::move(quando), decimal);
}

void DigitaFigura(QWidget* controle, std::function<bool()> quando)
{
    VirgulaDoControle* marca = VirgulaDoControle::de(controle);
    if (marca == nullptr)
        marca = new VirgulaDoControle(controle, std::move(quando), u',');
    marca->figura = true;
}

namespace {

// What ComposicaoComoTecla gives a control: the input method's questions answered as a control it types into, and what
// it composes typed.
class ComposicaoDoControle : public QObject {
public:
    explicit ComposicaoDoControle(QWidget* controle) : QObject(controle), m_controle(controle)
    {
        controle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto != m_controle)
            return false;
        if (evento->type() == QEvent::InputMethodQuery) {
            // The control's own answers, but that it takes what the input method composes (an item view turns that
            // off for a current item it would not edit itself).
            auto* pergunta = static_cast<QInputMethodQueryEvent*>(evento);
            for (uint bit = 1; bit != 0; bit <<= 1)
                if (pergunta->queries().testAnyFlags(Qt::InputMethodQueries::fromInt(bit))) {
                    const auto q = static_cast<Qt::InputMethodQuery>(bit);
                    pergunta->setValue(q, q == Qt::ImEnabled ? QVariant(m_controle->isEnabled())
                                                             : m_controle->inputMethodQuery(q));
                }
            pergunta->accept();
            return true;
        }
        if (evento->type() != QEvent::InputMethod)
            return false;
        // A text being composed (an accent shown alone) is no key yet.
        evento->accept();
        DigitaComoTeclas(m_controle, static_cast<QInputMethodEvent*>(evento)->commitString());
        return true;
    }

private:
    QWidget* m_controle;
};

} // namespace

void ComposicaoComoTecla(QWidget* controle)
{
    controle->setAttribute(Qt::WA_InputMethodEnabled);
    new ComposicaoDoControle(controle);
}

bool SoModificador(int tecla)
{
    switch (tecla) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

bool EhTab(const QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int tecla = static_cast<const QKeyEvent*>(evento)->key();
    return tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab;
}

bool EnterNoBotaoComFoco(QWidget* dialogo, QKeyEvent* evento)
{
    if (evento->key() != Qt::Key_Return && evento->key() != Qt::Key_Enter)
        return false;
    if (auto* botao = qobject_cast<QPushButton*>(dialogo->focusWidget()); botao != nullptr && botao->isEnabled())
        botao->click();
    evento->accept();
    return true;
}

void EnviaTab(QWidget* origem, bool adiante)
{
    if (origem == nullptr)
        return;
    // A control made of inner widgets stands in the tab order through the widget its focus goes to.
    while (origem->focusProxy() != nullptr)
        origem = origem->focusProxy();
    // Tab stays in the window, and in a chapter screen of a work area in the screen's own window, as the keyboard's
    // Tab does.
    QWidget* janela = origem;
    while (!janela->isWindow() && janela->windowType() != Qt::SubWindow && janela->parentWidget() != nullptr)
        janela = janela->parentWidget();
    const auto passo = [adiante](QWidget* w) { return adiante ? w->nextInFocusChain() : w->previousInFocusChain(); };
    // The next widget of the focus chain that can take the focus; disabled and hidden ones are skipped.
    for (QWidget* proximo = passo(origem); proximo != nullptr && proximo != origem; proximo = passo(proximo)) {
        if (!janela->isAncestorOf(proximo) || proximo->isAncestorOf(origem) || origem->isAncestorOf(proximo))
            continue;
        if ((proximo->focusPolicy() & Qt::TabFocus) && proximo->isEnabled() && proximo->isVisibleTo(janela) &&
            proximo->focusProxy() == nullptr) {
            proximo->setFocus(adiante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // The control left may turn this one off as it is left: the focus goes on to the next.
            if (QApplication::focusWidget() != nullptr || !janela->isActiveWindow())
                return;
        }
    }
}

namespace {

// The options the user can choose among with the arrows, in the order they stand on the screen.
QList<QAbstractButton*> opcoesDoConjunto(QAbstractButton* opcao)
{
    QList<QAbstractButton*> todas;
    if (QButtonGroup* grupo = opcao->group(); grupo != nullptr && grupo->exclusive())
        todas = grupo->buttons();
    else if (opcao->autoExclusive() && opcao->parentWidget() != nullptr)
        for (QAbstractButton* b : opcao->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (b->autoExclusive() && b->isCheckable() && b->group() == nullptr)
                todas << b;
    QList<QAbstractButton*> usaveis;
    for (QAbstractButton* b : std::as_const(todas))
        if (b->isVisible() && b->isEnabled())
            usaveis << b;
    std::sort(usaveis.begin(), usaveis.end(), [](const QAbstractButton* a, const QAbstractButton* b) {
        const QPoint pa = a->mapToGlobal(QPoint());
        const QPoint pb = b->mapToGlobal(QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return usaveis;
}

class SetasOpcao : public QObject {
public:
    explicit SetasOpcao(QAbstractButton* opcao) : QObject(opcao), m_opcao(opcao) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto != m_opcao || evento->type() != QEvent::KeyPress)
            return false;
        const auto* tecla = static_cast<const QKeyEvent*>(evento);
        const int k = tecla->key();
        if ((k != Qt::Key_Up && k != Qt::Key_Down && k != Qt::Key_Left && k != Qt::Key_Right) ||
            (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)))
            return false;
        const QList<QAbstractButton*> opcoes = opcoesDoConjunto(m_opcao);
        const auto atual = opcoes.indexOf(m_opcao);
        if (opcoes.size() < 2 || atual < 0)
            return false;
        const bool adiante = k == Qt::Key_Down || k == Qt::Key_Right;
        const auto n = opcoes.size();
        QAbstractButton* destino = opcoes.at((atual + (adiante ? 1 : n - 1)) % n);
        destino->setFocus(adiante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        if (!destino->isChecked())
            destino->click();
        return true;
    }

private:
    QAbstractButton* m_opcao;
};

// Enter presses a tool bar's button that has the focus, as Space does.
class EnterNoBotao : public QObject {
public:
    explicit EnterNoBotao(QAbstractButton* botao) : QObject(botao), m_botao(botao) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto != m_botao || evento->type() != QEvent::KeyPress)
            return false;
        const int k = static_cast<const QKeyEvent*>(evento)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter)
            return false;
        if (m_botao->isEnabled())
            m_botao->click();
        return true;
    }

private:
    QAbstractButton* m_botao;
};

// Places the bar's buttons after the last control of its holder, the first time the bar shows.
class BarraAoMostrar : public QObject {
public:
    BarraAoMostrar(QToolBar* barra, QWidget* dono) : QObject(barra), m_barra(barra), m_dono(dono) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto != m_barra || evento->type() != QEvent::Show)
            return false;
        m_barra->removeEventFilter(this);
        deleteLater();
        // A window's order that names the bar has placed it already.
        const QList<QAction*> acoes = m_barra->actions();
        for (QAction* acao : acoes)
            if (QWidget* botao = m_barra->widgetForAction(acao);
                botao != nullptr && (botao->focusPolicy() & Qt::TabFocus))
                return false;
        if (m_dono.isNull())
            return false;
        coloca(m_barra, m_dono);
        // Again once the whole window has shown: the tab page on view makes its controls as it shows.
        QMetaObject::invokeMethod(
            m_barra,
            [barra = m_barra, dono = m_dono] {
                if (!dono.isNull())
                    coloca(barra, dono);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    static void coloca(QToolBar* barra, QWidget* dono)
    {
        // The holder's last widget in the order that takes the focus at all (Qt orders only those); the controls of a
        // page made as it first shows stand at the end of the window's order, apart from the others.
        QWidget* ultimo = nullptr;
        for (QWidget* w = dono->nextInFocusChain(); w != nullptr && w != dono; w = w->nextInFocusChain())
            if (dono->isAncestorOf(w) && !barra->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus)
                ultimo = w;
        if (ultimo == nullptr)
            return;
        for (QWidget* botao : BotoesNaTabulacao(barra)) {
            QWidget::setTabOrder(ultimo, botao);
            ultimo = botao;
        }
    }

    QToolBar* m_barra;
    QPointer<QWidget> m_dono;
};

} // namespace

void EscolhePorSetas(QAbstractButton* opcao)
{
    opcao->installEventFilter(new SetasOpcao(opcao));
}

QList<QWidget*> BotoesNaTabulacao(QToolBar* barra)
{
    QList<QWidget*> botoes;
    const QList<QAction*> acoes = barra->actions();
    for (qsizetype i = 0; i < acoes.size(); ++i) {
        auto* botao = qobject_cast<QToolButton*>(barra->widgetForAction(acoes.at(i)));
        if (botao == nullptr || acoes.at(i)->isSeparator())
            continue;
        botao->setObjectName(barra->objectName() + u'_' + QString::number(i + 1));
        if (!(botao->focusPolicy() & Qt::TabFocus)) {
            botao->setFocusPolicy(Qt::TabFocus);
            botao->installEventFilter(new EnterNoBotao(botao));
        }
        botoes << botao;
    }
    return botoes;
}

FocoMantido::FocoMantido(const QWidget* tela)
{
    // The window's own focus: the window system may be handing the activation back to it as the key comes.
    if (QWidget* foco = tela != nullptr ? tela->window()->focusWidget() : nullptr;
        foco != nullptr && tela->isAncestorOf(foco))
        m_foco = foco;
}

FocoMantido::~FocoMantido()
{
    if (m_foco.isNull() || m_foco->window()->focusWidget() != nullptr || !m_foco->window()->isVisible())
        return;
    if (m_foco->isEnabled() && m_foco->isVisible())
        m_foco->setFocus(Qt::TabFocusReason);
    else
        EnviaTab(m_foco);
}

void BarraNoFimDaTabulacao(QToolBar* barra, QWidget* dono)
{
    barra->installEventFilter(new BarraAoMostrar(barra, dono));
}

} // namespace zev::teclado
