/*
 * Plays the person at the program: real clicks and keystrokes on its windows, with answers to its
 * messages and dialogs. An action finds its control, refuses one that a user could not reach,
 * works it and ends in lanca. Messages arrive through a handler and dialogs through a timer, both
 * inside the event loop, where an exception must not pass; problems met there are noted, and lanca
 * throws them once control is back in the step. Expected messages and dialogs wait in two queues,
 * filled before the step that brings them up, and confere demands that both were used up.
 */
#include "Usuario.h"

#include "AjudaTela.h"
#include "TecladoTeste.h"

#include "controls/AbasTela.h"
#include "controls/CampoMascara.h"
#include "controls/DialogoDica.h"
#include "controls/GradeMatriz.h"
#include "controls/ListaPastas.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "controls/UCCoordenadas.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Inicializacao.h"
#include "programa/JanelaPrograma.h"
#include "shell/MDIfrmPrincipal.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace zev::estrada {

using namespace platform;

namespace {

// How long an activation request is given before it is made again: one the server dropped is never answered.
constexpr int kEsperaPedidoMs = 2000;

} // namespace

// Stops the road with a Recusa when the condition fails. The text is built by the caller even when
// the check holds, so it must not use a pointer that the same check is testing for null.
void Exige(bool condicao, const QString& oQue)
{
    if (!condicao)
        throw Recusa(oQue);
}

void Igual(const QString& obtido, const QString& esperado, const QString& oQue)
{
    // The three texts go into one call of arg, so a "%2" inside a value read from the screen is
    // not taken for a place to fill.
    if (obtido != esperado)
        throw Recusa(QStringLiteral("%1: \"%2\", expected \"%3\"").arg(oQue, obtido, esperado));
}

// Compares number, order and content of the texts together, and prints both lists one text a line,
// so that the differing one stands out.
void Igual(const QStringList& obtido, const QStringList& esperado, const QString& oQue)
{
    if (obtido != esperado)
        throw Recusa(QStringLiteral("%1:\n  got      %2\n  expected %3")
                         .arg(oQue, obtido.join(QStringLiteral("\n           ")),
                              esperado.join(QStringLiteral("\n           "))));
}

// The program's messages reach the user here.
class Usuario::Respostas : public MessageHandler {
public:
    // Keeps only a reference: the handler must be taken out before its Usuario is gone, which the
    // destructor does.
    explicit Respostas(Usuario& usuario) : m_usuario(usuario) {}
    int show(const MessageRequest& pedido) override { return m_usuario.responde(pedido); }

private:
    Usuario& m_usuario;
};

// Takes the messages over and keeps the former handler, to be put back at the end. From here on
// dialogs are watched too, even before the program is started.
Usuario::Usuario(teste::ProgramaTeste& programa) : m_programa(&programa)
{
    m_anterior = setMessageHandler(std::make_unique<Respostas>(*this));
    // The dialogs the program waits on are looked at on every turn of the event loop.
    m_vigia.setInterval(10);
    QObject::connect(&m_vigia, &QTimer::timeout, [this] { vigiaDialogos(); });
    m_vigia.start();
}

void Usuario::mudaPrograma(teste::ProgramaTeste& programa)
{
    m_programa = &programa;
    // The new folder's test support took the messages over: they come back here.
    m_outrosProgramas.push_back(setMessageHandler(std::make_unique<Respostas>(*this)));
}

// The order counts: the watch stops first, so that no dialog is handled during the teardown, and
// the former message handler returns last, so that a message shown while the window is being
// destroyed still comes here.
Usuario::~Usuario()
{
    m_vigia.stop();
    if (m_janela) {
        // The window is deleted by hand on the next line, so closing it on the way must not
        // schedule a second deletion.
        m_janela->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_janela.data();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setMessageHandler(std::move(m_anterior));
}

// Every message is recorded, then answered in one of three ways: by the first expectation in the
// queue, by OK for a plain notice of a stored or deleted record, or by a refusal that is also
// noted as an error.
int Usuario::responde(const MessageRequest& pedido)
{
    const QString visto = pedido.title + QStringLiteral(": ") + pedido.text;
    m_vistas << visto;
    // Only the head of the queue is compared, by the start of the text and without the title. A
    // message that comes before its turn is therefore unexpected, even if a later expectation
    // would fit it; an empty start fits any message.
    if (!m_esperadas.empty() && pedido.text.startsWith(m_esperadas.front().inicio)) {
        const int resposta = m_esperadas.front().resposta;
        m_esperadas.pop_front();
        return resposta;
    }
    // A record stored or deleted is the answer to the user's own click.
    static const QStringList avisos = {QStringLiteral("Registro incluído."), QStringLiteral("Registro alterado."),
                                       QStringLiteral("Registro excluído."), QStringLiteral("Registro Incluído"),
                                       QStringLiteral("Registro Alterado")};
    if (avisos.contains(pedido.text))
        return vbOK;
    anota(QStringLiteral("unexpected message \"%1\"").arg(visto));
    // The answer that does least: No where the question offers it, otherwise Cancel. The program
    // can go on, and the noted error stops the road at the next lanca.
    return (pedido.buttons() == vbYesNo || pedido.buttons() == vbYesNoCancel) ? vbNo : vbCancel;
}

// Does not throw, because it is called from message and timer handlers running inside the event
// loop; lanca throws later.
void Usuario::anota(const QString& texto)
{
    m_anotadas << texto;
}

void Usuario::lanca()
{
    // A failed check of Qt Test in a helper only returns from that helper. Asking here turns it
    // into a stop of the road; as the test function stays failed, each later call in it throws
    // too.
    if (QTest::currentTestFailed())
        m_anotadas << QStringLiteral("a check of the test support failed (see above)");
    if (m_anotadas.isEmpty())
        return;
    const QString texto = m_anotadas.join(QLatin1Char('\n'));
    // Emptied before the throw, so that a caller who catches the Recusa does not meet the same
    // errors again at its next step.
    m_anotadas.clear();
    throw Recusa(texto);
}

// One turn of the watch, looking at the topmost modal dialog only. It is left alone if someone is
// working on it, given the next queued step if that step is ready for it, read and closed if it is
// a tip, waited for if it is of the expected class, and otherwise noted and closed.
void Usuario::vigiaDialogos()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible())
        return;
    // A dialog the user is already working on is left to that work.
    m_emAcao.removeAll(QPointer<QWidget>());
    if (m_emAcao.contains(modal))
        return;
    if (!m_dialogos.empty() && m_dialogos.front().pronto(modal)) {
        // The step is copied before it leaves the queue, for its work runs later, from the timer
        // below.
        const PassoDialogo passo = m_dialogos.front();
        m_dialogos.pop_front();
        // Marked before the work starts: the next turn, 10 ms later, would otherwise take the same
        // dialog for a new one and spend another step on it or close it.
        m_emAcao << modal;
        // The work runs from a timer of its own, so that this one goes on looking at the dialogs it opens. A stop
        // inside the dialog must not cross its event loop: it is kept for the step that opened the dialog.
        QTimer::singleShot(0, modal, [this, passo, modal] {
            try {
                passo.acao(modal);
            } catch (const Recusa& r) {
                anota(QString::fromStdString(r.what()));
                if (modal->isVisible())
                    modal->close();
            }
            // A dialog still open after its work is looked at again: it can take the next step in
            // the queue, so one dialog may be worked in several steps.
            m_emAcao.removeAll(modal);
        });
        return;
    }
    // A tip is read and switched off, as a user who has read it once does.
    if (auto* dica = qobject_cast<DialogoDica*>(modal)) {
        m_emAcao << modal;
        QTimer::singleShot(0, dica, [this, dica] {
            if (!dica->chkNaoMostrar()->isChecked())
                QTest::mouseClick(dica->chkNaoMostrar(), Qt::LeftButton);
            QTest::mouseClick(dica->findChild<QAbstractButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            m_emAcao.removeAll(dica);
        });
        return;
    }
    // The dialog expected next may still be getting ready; any other is one nobody waits for.
    if (!m_dialogos.empty() && modal->inherits(m_dialogos.front().classe)) {
        // The turns are counted for one dialog at a time and start again at 0 when another comes
        // up. At 10 ms a turn, 100 turns count as one second towards the limit.
        if (m_semPasso != modal) {
            m_semPasso = modal;
            m_turnosSemPasso = 0;
        }
        if (++m_turnosSemPasso * m_vigia.interval() < teste::kEsperaJanelaMs)
            return;
        anota(QStringLiteral("the dialog %1 never got ready").arg(modal->metaObject()->className()));
    } else {
        anota(
            QStringLiteral("unexpected dialog %1 \"%2\"").arg(modal->metaObject()->className(), modal->windowTitle()));
    }
    // Closing it ends the wait of the code that opened the dialog; without this the step would
    // hang there and never reach the lanca that reports the error.
    modal->close();
}

// Finds the first visible top-level window of the class or of one derived from it, and gives null
// when there is none; it does not wait for one to appear.
QWidget* Usuario::janelaDaClasse(const QMetaObject& classe) const
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->metaObject()->inherits(&classe))
            return w;
    return nullptr;
}

void Usuario::iniciaPrograma()
{
    // A start is a new process of the program: what the previous one held is gone. Each start takes a lock of its
    // own, for the process that would have dropped the previous one by ending is this one.
    ReiniciaEstadoGlobal();
    FechaConexao();
    ++m_inicios;
    const QString pasta = m_programa->pasta();
    // The lock's name carries the number of the start: zev-1.lock, then zev-2.lock in the same
    // Usuario.
    const AmbienteInicializacao ambiente{pasta, QDir(pasta).filePath(QStringLiteral("zev-%1.lock").arg(m_inicios)),
                                         QStringLiteral(","), QStringLiteral("dd/MM/yyyy"),
                                         [] { return QDate::currentDate(); }};
    const bool seguiu = Main(ambiente, [this, &pasta] {
        m_janela = AbreJanelaPrincipal(pasta);
        if (m_janela)
            CarregaDicas(m_janela);
    });
    // Comes before the checks, so that a message shown during the start is reported itself instead
    // of the bare "did not start".
    lanca();
    Exige(seguiu && m_janela, QStringLiteral("the program did not start"));
    Exige(ativaJanela(m_janela), QStringLiteral("the main window is not active"));
}

void Usuario::saiDoPrograma()
{
    // Queued before the menu is triggered, because the question is asked, and must be answered,
    // while the trigger is still running.
    espera(QStringLiteral("Deseja sair do sistema?"), vbYes);
    menu("mnuZEVSair");
    confere();
    // The closed window is deleted through a posted event. It is delivered here, so that m_janela,
    // which turns null with the window, can be checked at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Exige(m_janela.isNull(), QStringLiteral("the main window stayed after Sair"));
}

MDIfrmPrincipal& Usuario::janela() const
{
    if (!m_janela)
        throw Recusa(QStringLiteral("the program is not running"));
    return *m_janela;
}

// Triggers the action directly instead of clicking through the menus. The check before it is
// needed because triggering a disabled action does nothing, and the step would pass without
// effect.
void Usuario::menu(const char* nome)
{
    QAction* acao = janela().menu(QString::fromLatin1(nome));
    Exige(acao != nullptr, QStringLiteral("no menu %1").arg(QLatin1String(nome)));
    Exige(acao->isEnabled() && acao->isVisible(), QStringLiteral("the menu %1 is not offered").arg(acao->text()));
    acao->trigger();
    lanca();
}

// Opens the screen of a node by clicking it in the tree, and returns the chapter screen active
// afterwards. A caller that needs a certain class has to cast the result and check it.
TelaCapitulo* Usuario::abreNo(const QString& chave)
{
    ArvoreCapitulos& arvore = *janela().treSubGrupos();
    QTreeWidgetItem* item = arvore.No(chave);
    Exige(item != nullptr, QStringLiteral("the chapter tree has no node %1").arg(chave));
    arvore.SelecionaChave(chave);
    // Scrolling comes before the rectangle is read, since it moves the item; a click at the former
    // place would miss it.
    arvore.scrollToItem(item);
    const QRect area = arvore.visualItemRect(item);
    QTest::mouseClick(arvore.viewport(), Qt::LeftButton, {}, QPoint(area.left() + 10, area.center().y()));
    lanca();
    // Screens the click left for later deletion go now, before the active one is asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TelaCapitulo* aberta = tela();
    Exige(aberta != nullptr, QStringLiteral("the node %1 opened no screen").arg(chave));
    ++m_telasAbertas;
    return aberta;
}

// Null when no screen is active or the active one is no chapter screen; throws when the program is
// not running.
TelaCapitulo* Usuario::tela() const
{
    return qobject_cast<TelaCapitulo*>(janela().ActiveForm());
}

void Usuario::fechaTela()
{
    QMdiSubWindow* sub = janela().mdiArea()->activeSubWindow();
    Exige(sub != nullptr, QStringLiteral("no screen is open"));
    // The name is taken before the close, for the screen may no longer be there when the error
    // text needs it.
    const QString nome = sub->widget()->objectName();
    const bool fechou = sub->close();
    // If the program refused to close with a message, that message is reported rather than the
    // fact that the screen stayed.
    lanca();
    Exige(fechou, QStringLiteral("the screen %1 stayed open").arg(nome));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Asks at least once, then again after each 2 s without an answer until the limit has passed. The
// limit is looked at only between requests, so the last one may run past it.
bool Usuario::ativaJanela(QWidget* janela)
{
    // Without a window manager the server may still hold the focus on a window just closed when the request comes,
    // and drop it: the request is made again, as a user clicks again, until the window is active. A busy machine
    // takes its time over each request; only a fault lets the whole wait run out.
    const QDeadlineTimer prazo(teste::kEsperaJanelaMs);
    do {
        janela->activateWindow();
        if (QTest::qWaitForWindowActive(janela, kEsperaPedidoMs))
            return true;
    } while (!prazo.hasExpired());
    return false;
}

void Usuario::ativa(QWidget* c)
{
    // A click in a window that is not the active one (a dialog closed a moment ago) makes it active first, as the
    // window system does: the fields' leaving steps run only in the active window.
    QWidget* janela = c->window();
    if (QApplication::activeWindow() == janela)
        return;
    Exige(ativaJanela(janela), QStringLiteral("the window %1 does not become active").arg(janela->objectName()));
}

// Finds a control by name under the given root, or on the active screen when there is none, and
// makes its window active. It throws instead of returning null, and refuses what is hidden or
// disabled: a control on a tab not in front needs aba first.
QWidget* Usuario::controle(const QString& nome, QWidget* raiz) const
{
    QWidget* onde = raiz != nullptr ? raiz : tela();
    Exige(onde != nullptr, QStringLiteral("no screen is open to hold %1").arg(nome));
    auto* c = onde->findChild<QWidget*>(nome);
    Exige(c != nullptr, QStringLiteral("%1 has no control %2").arg(onde->objectName(), nome));
    Exige(c->isVisible() && c->isEnabled(),
          QStringLiteral("%1: the control %2 is not offered").arg(onde->objectName(), nome));
    ativa(c);
    return c;
}

// Replaces the content of a field by typing. The focus stays in it, so whatever the program does
// on leaving, such as computing a total, waits for a Tab or a click elsewhere.
void Usuario::digita(const QString& nome, const QString& texto, QWidget* raiz)
{
    QWidget* c = controle(nome, raiz);
    if (auto* valor = qobject_cast<ValorMonetario*>(c)) {
        digitaValor(valor, texto);
        return;
    }
    if (auto* caixa = qobject_cast<QLineEdit*>(c)) {
        QTest::mouseClick(caixa, Qt::LeftButton);
        caixa->selectAll();
        // A masked field shows its prompts when empty: there is nothing to delete; it takes its digits from its
        // first place.
        auto* mascara = qobject_cast<CampoMascara*>(caixa);
        // An empty selection is not deleted either: the Delete key is pressed only when there is
        // something to remove.
        if (!caixa->selectedText().isEmpty() && !(mascara != nullptr && mascara->vazio()))
            QTest::keyClick(caixa, Qt::Key_Delete);
        if (mascara != nullptr)
            QTest::keyClick(caixa, Qt::Key_Home);
        teste::Teclado::teclas(caixa, texto);
    } else if (auto* texto2 = qobject_cast<QPlainTextEdit*>(c)) {
        QTest::mouseClick(texto2->viewport(), Qt::LeftButton);
        texto2->selectAll();
        QTest::keyClick(texto2, Qt::Key_Delete);
        teste::Teclado::teclas(texto2, texto);
    } else {
        throw Recusa(QStringLiteral("%1 is no field to type into").arg(nome));
    }
    lanca();
}

// Thousands points are dropped and the decimals filled up or cut, not rounded, to the places of
// the box. With two places "1.234,5" is typed as 123450, "900000" as 90000000 and "1,239" as 123;
// with none the decimals are left out.
void Usuario::digitaValor(ValorMonetario* valor, const QString& figura)
{
    // The box takes digits only, its last ones the decimals: the figure is typed as its digits with as many
    // decimals as the box shows.
    const QString inteira = figura.section(u',', 0, 0).remove(u'.');
    const QString decimais = figura.section(u',', 1);
    const int casas = valor->NumDecimais();
    QString digitos = inteira;
    if (casas > 0)
        digitos += (decimais + QString(casas, u'0')).left(casas);
    QLineEdit* caixa = valor->txtValorMonetario();
    QTest::mouseClick(caixa, Qt::LeftButton);
    caixa->selectAll();
    if (!caixa->selectedText().isEmpty())
        QTest::keyClick(caixa, Qt::Key_Delete);
    teste::Teclado::teclas(caixa, digitos);
    lanca();
}

// Takes an entry by the start of its text, without regard to case. Where several entries begin
// alike, enough must be given to tell them apart.
void Usuario::escolhe(const QString& nome, const QString& entrada, QWidget* raiz)
{
    QWidget* c = controle(nome, raiz);
    QComboBox* lista = nullptr;
    if (auto* ligada = qobject_cast<UCComboBox*>(c))
        lista = ligada->cmbBox();
    else
        lista = qobject_cast<QComboBox*>(c);
    Exige(lista != nullptr, QStringLiteral("%1 is no list").arg(nome));
    Exige(lista->findText(entrada, Qt::MatchStartsWith) >= 0,
          QStringLiteral("the list %1 offers no entry %2").arg(nome, entrada));
    teste::EscolheNaLista(lista, entrada, Qt::MatchStartsWith, true);
    lanca();
    // The program may change the choice in its own handlers, so the list is read again once they
    // have run.
    Exige(lista->currentText().startsWith(entrada, Qt::CaseInsensitive),
          QStringLiteral("the entry %1 of %2 was not taken").arg(entrada, nome));
}

void Usuario::clica(const QString& nome, QWidget* raiz)
{
    auto* botao = qobject_cast<QAbstractButton*>(controle(nome, raiz));
    Exige(botao != nullptr, QStringLiteral("%1 is no button").arg(nome));
    clicaBotao(botao);
    lanca();
}

// Only clicks: the caller has to go on to a lanca, as clica and marca do.
void Usuario::clicaBotao(QAbstractButton* botao)
{
    // An option or a box takes the click on its mark, whatever the width of its caption.
    const bool marca = qobject_cast<QRadioButton*>(botao) || qobject_cast<QCheckBox*>(botao);
    QTest::mouseClick(botao, Qt::LeftButton, {}, marca ? QPoint(6, botao->height() / 2) : botao->rect().center());
}

void Usuario::aba(const QString& nome, int indice, QWidget* raiz)
{
    auto* abas = qobject_cast<AbasTela*>(controle(nome, raiz));
    Exige(abas != nullptr, QStringLiteral("%1 is no tab control").arg(nome));
    QTabBar* barra = abas->barra();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(indice).center());
    lanca();
}

// The text must match exactly one item: none and two are both refused, so the click cannot land on
// the wrong one of two equal texts.
void Usuario::clicaItem(const QString& nome, const QString& texto, QWidget* raiz)
{
    auto* lista = qobject_cast<QListWidget*>(controle(nome, raiz));
    Exige(lista != nullptr, QStringLiteral("%1 is no list").arg(nome));
    const QList<QListWidgetItem*> achados = lista->findItems(texto, Qt::MatchExactly);
    Exige(achados.size() == 1, QStringLiteral("the list %1 shows no %2").arg(nome, texto));
    lista->scrollToItem(achados.first());
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(achados.first()).center());
    lanca();
}

void Usuario::marcaItem(const QString& nome, const QString& texto, bool marcado, QWidget* raiz)
{
    clicaItem(nome, texto, raiz);
    auto* lista = qobject_cast<QListWidget*>(controle(nome, raiz));
    QListWidgetItem* item = lista->findItems(texto, Qt::MatchExactly).first();
    // The state is read after the click that selected the row, which may itself have changed the
    // tick; Space is pressed only if it is still not the one wanted.
    if ((item->checkState() == Qt::Checked) != marcado)
        QTest::keyClick(lista, Qt::Key_Space);
    lanca();
    Exige((item->checkState() == Qt::Checked) == marcado,
          QStringLiteral("%1 of %2 did not take the tick").arg(texto, nome));
}

// Turns the row, counted from 0, into its text and goes on by that text, which must therefore be
// unique in the list.
void Usuario::marcaItem(const QString& nome, int linha, bool marcado, QWidget* raiz)
{
    auto* lista = qobject_cast<QListWidget*>(controle(nome, raiz));
    Exige(lista != nullptr && linha < lista->count(), QStringLiteral("the list %1 has no row %2").arg(nome).arg(linha));
    marcaItem(nome, lista->item(linha)->text(), marcado, raiz);
}

// The option optSul is clicked each time, so the latitude is given as bare digits. With outro, the
// control's button 1 is pressed first, to enter another point.
void Usuario::ponto(const QString& nome, const QString& latitude, const QString& longitude, bool outro, QWidget* raiz)
{
    auto* coordenadas = qobject_cast<UCCoordenadas*>(controle(nome, raiz));
    Exige(coordenadas != nullptr, QStringLiteral("%1 is no coordinates control").arg(nome));
    if (outro)
        clicaAcao(coordenadas->botao(1), coordenadas);
    clicaBotao(coordenadas->optSul());
    digita(QStringLiteral("mskLatitude"), latitude, coordenadas);
    digita(QStringLiteral("mskLongitude"), longitude, coordenadas);
    // Leaves the longitude, so that the steps of leaving it have run when the method returns.
    tecla(Qt::Key_Tab);
}

// Clicks the first visible tool button that stands for the action under the root; an action
// without one is triggered directly. A null or disabled action is refused, but the root itself
// must not be null.
void Usuario::clicaAcao(QAction* acao, QWidget* raiz)
{
    Exige(
        acao != nullptr && acao->isEnabled(),
        QStringLiteral("%1: the button %2 is not offered").arg(raiz->objectName(), acao ? acao->toolTip() : QString()));
    for (auto* barra : raiz->findChildren<QToolBar*>())
        if (QWidget* botao = barra->widgetForAction(acao); botao != nullptr && botao->isVisible()) {
            QTest::mouseClick(botao, Qt::LeftButton);
            lanca();
            return;
        }
    acao->trigger();
    lanca();
}

// Clicks only when the state differs, so asking for the present state leaves the box alone. The
// state is checked afterwards because the program may undo a tick.
void Usuario::marca(const QString& nome, bool marcado, QWidget* raiz)
{
    auto* caixa = qobject_cast<QAbstractButton*>(controle(nome, raiz));
    Exige(caixa != nullptr && caixa->isCheckable(), QStringLiteral("%1 is no box to tick").arg(nome));
    if (caixa->isChecked() != marcado)
        clicaBotao(caixa);
    lanca();
    Exige(caixa->isChecked() == marcado, QStringLiteral("%1 did not take the tick").arg(nome));
}

// Without a target the key goes to the control with the focus, usually the field typed into last.
void Usuario::tecla(int codigo, QWidget* alvo)
{
    QWidget* onde = alvo != nullptr ? alvo : QApplication::focusWidget();
    Exige(onde != nullptr, QStringLiteral("no control has the focus"));
    QTest::keyClick(onde, static_cast<Qt::Key>(codigo));
    lanca();
}

void Usuario::foca(const QString& nome, QWidget* raiz)
{
    QWidget* c = controle(nome, raiz);
    // A value control is made of parts; the click has to go to the line edit inside it for the
    // focus to land there.
    if (auto* valor = qobject_cast<ValorMonetario*>(c))
        c = valor->txtValorMonetario();
    QTest::mouseClick(c, Qt::LeftButton);
    lanca();
}

GradeMatriz* Usuario::grade(const QString& nome, QWidget* raiz) const
{
    auto* g = qobject_cast<GradeMatriz*>(controle(nome, raiz));
    Exige(g != nullptr, QStringLiteral("%1 is no grid").arg(nome));
    return g;
}

// Rows and columns count from 0. The cell is scrolled into view first, for the click needs its
// place on the screen.
void Usuario::clicaCelula(GradeMatriz* grade, int linha, int coluna)
{
    auto* visao = qobject_cast<QTableView*>(grade->visao());
    const QModelIndex indice = visao->model()->index(linha, coluna);
    visao->scrollTo(indice);
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(indice).center());
    lanca();
}

void Usuario::digitaCelula(GradeMatriz* grade, int linha, int coluna, const QString& texto)
{
    clicaCelula(grade, linha, coluna);
    auto* visao = qobject_cast<QTableView*>(grade->visao());
    teste::Teclado::teclas(visao, texto);
    // Return ends the entry in the cell before the next step clicks elsewhere or reads the
    // footers.
    QTest::keyClick(visao, Qt::Key_Return);
    lanca();
}

// Clicks the first row whose cell shows exactly the text, and returns its number so that the
// caller can work on the same row. It throws when no row matches; it never returns a negative
// number.
int Usuario::clicaLinha(QWidget* visao, int coluna, const QString& texto)
{
    auto* tabela = qobject_cast<QTableView*>(visao);
    Exige(tabela != nullptr, QStringLiteral("no grid to click"));
    QAbstractItemModel* modelo = tabela->model();
    for (int linha = 0; linha < modelo->rowCount(); ++linha) {
        const QModelIndex indice = modelo->index(linha, coluna);
        if (modelo->data(indice).toString() != texto)
            continue;
        tabela->scrollTo(indice);
        QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {}, tabela->visualRect(indice).center());
        lanca();
        return linha;
    }
    throw Recusa(QStringLiteral("no row shows %1 in column %2").arg(texto).arg(coluna));
}

// Walks the folder list one level at a time, as its user must. From /home/a to /tmp/x it first
// goes up to the root by row 0, as the target does not lie below, then down to tmp and then to x.
void Usuario::abrePasta(ListaPastas* lista, const QString& pasta)
{
    Exige(lista != nullptr && lista->isVisible(), QStringLiteral("no folder list to open ") + pasta);
    const QString alvo = QDir(pasta).absolutePath();
    while (QDir(lista->path()).absolutePath() != alvo) {
        const QString atual = QDir(lista->path()).absolutePath();
        // The closing slash keeps /tmp/ab from passing for a folder inside /tmp/a; the root has
        // its slash already.
        const QString base = QDir(atual).isRoot() ? atual : atual + QLatin1Char('/');
        // Down to the next folder of the path, listed below the current one; or up to the root first.
        QListWidgetItem* item = nullptr;
        if (alvo.startsWith(base)) {
            const QString nome = alvo.mid(base.size()).section(u'/', 0, 0);
            // The search starts below the current row, so that a folder higher up the path with
            // the same name is not taken for the one inside.
            for (int i = lista->currentRow() + 1; i < lista->count() && item == nullptr; ++i)
                if (lista->item(i)->text().trimmed() == nome)
                    item = lista->item(i);
            Exige(item != nullptr, QStringLiteral("the folder list shows no %1 in %2").arg(nome, atual));
        } else {
            item = lista->item(0);
        }
        lista->scrollToItem(item);
        const QPoint ponto = lista->visualItemRect(item).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, ponto);
        lanca();
        // Each round must change the folder; a list that ignored the double click would otherwise
        // keep the loop running for ever.
        Exige(QDir(lista->path()).absolutePath() != atual, QStringLiteral("the folder list did not leave ") + atual);
    }
}

// Reads what a control shows, for comparison. Unlike controle it accepts hidden and disabled ones,
// since computed fields are read too. Buttons, options and boxes give "[x]" or "[ ]"; anything
// else gives its text property, empty if it has none.
QString Usuario::texto(const QString& nome, QWidget* raiz) const
{
    QWidget* onde = raiz != nullptr ? raiz : tela();
    auto* c = onde ? onde->findChild<QWidget*>(nome) : nullptr;
    Exige(c != nullptr, QStringLiteral("no control %1 to read").arg(nome));
    if (auto* valor = qobject_cast<ValorMonetario*>(c))
        return valor->Text();
    if (auto* ligada = qobject_cast<UCComboBox*>(c))
        return ligada->Text();
    // Asked before QLineEdit: a masked field is one as well, and would otherwise be read by its
    // plain text.
    if (auto* mascara = qobject_cast<CampoMascara*>(c))
        return mascara->texto();
    if (auto* caixa = qobject_cast<QLineEdit*>(c))
        return caixa->text();
    if (auto* lista = qobject_cast<QComboBox*>(c))
        return lista->currentText();
    if (auto* texto2 = qobject_cast<QPlainTextEdit*>(c))
        return texto2->toPlainText();
    if (auto* botao = qobject_cast<QAbstractButton*>(c))
        return botao->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]");
    return c->property("text").toString();
}

void Usuario::botaoTela(int indice, TelaCapitulo* onde)
{
    TelaCapitulo* aberta = onde != nullptr ? onde : tela();
    Exige(aberta != nullptr, QStringLiteral("no screen is open"));
    QAction* acao = aberta->botao(indice);
    Exige(acao != nullptr && acao->isEnabled(),
          QStringLiteral("the button %1 of %2 is not offered").arg(indice).arg(aberta->objectName()));
    QToolButton* botao = nullptr;
    for (auto* barra : aberta->findChildren<QToolBar*>())
        if (auto* b = qobject_cast<QToolButton*>(barra->widgetForAction(acao)))
            botao = b;
    // The button is clicked when it is on show; otherwise the action is triggered, which the check
    // above has found enabled.
    if (botao != nullptr && botao->isVisible())
        QTest::mouseClick(botao, Qt::LeftButton);
    else
        acao->trigger();
    lanca();
}

void Usuario::novo(TelaCapitulo* onde)
{
    botaoTela(TelaCapitulo::BotaoNovo, onde);
}

// Presses save and demands that the last message seen confirms it; other messages may come before.
// With an empty aviso any of the four notices of a stored record will do.
void Usuario::grava(const QString& aviso, TelaCapitulo* onde)
{
    const QString nome = onde != nullptr ? onde->objectName() : tela() ? tela()->objectName() : QString();
    // Forgets the messages of earlier steps: an old "Registro incluído." must not confirm this
    // save.
    vistas();
    botaoTela(TelaCapitulo::BotaoSalvar, onde);
    confere();
    const QStringList depois = vistas();
    // A recorded message is title, colon and text, so the leading ": " makes the notice match as a
    // whole and not as the tail of a longer one.
    static const QStringList gravados = {QStringLiteral(": Registro incluído."), QStringLiteral(": Registro alterado."),
                                         QStringLiteral(": Registro Incluído"), QStringLiteral(": Registro Alterado")};
    const bool guardou =
        !depois.isEmpty() && std::any_of(gravados.cbegin(), gravados.cend(),
                                         [&depois](const QString& g) { return depois.last().endsWith(g); });
    Exige(aviso.isEmpty() ? guardou : !depois.isEmpty() && depois.last().endsWith(aviso),
          QStringLiteral("the save of %1 was not confirmed: %2").arg(nome, depois.join(QStringLiteral(" | "))));
}

// Must be called before the step that brings the message up, and in the order the messages will
// come.
void Usuario::espera(const QString& inicio, int resposta)
{
    m_esperadas.push_back({inicio, resposta});
}

// Hands over the messages seen since the last call and forgets them.
QStringList Usuario::vistas()
{
    QStringList v = m_vistas;
    m_vistas.clear();
    return v;
}

// Ends a step that had expectations: first the noted errors, then whatever is still queued.
void Usuario::confere()
{
    lanca();
    QStringList faltam;
    for (const Esperada& e : m_esperadas)
        faltam << QStringLiteral("message \"%1\"").arg(e.inicio);
    for (const PassoDialogo& p : m_dialogos)
        faltam << QStringLiteral("dialog %1").arg(QLatin1String(p.classe));
    // Emptied before the check throws, so that expectations of a failed step do not answer
    // messages of the next. The messages seen are kept, for the error text and for grava.
    m_esperadas.clear();
    m_dialogos.clear();
    Exige(faltam.isEmpty(), QStringLiteral("never shown: ") + faltam.join(QStringLiteral(", ")) +
                                QStringLiteral("; shown: ") + m_vistas.join(QStringLiteral(" | ")));
}

} // namespace zev::estrada
