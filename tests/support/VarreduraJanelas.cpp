#include "VarreduraJanelas.h"

#include "AjudaTela.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QSet>
#include <QTest>
#include <QWindow>

namespace zev::teste {

namespace {

// Windows a user sees as such: top-level windows and dialogs (not menus, lists' pop-ups or tips), and the
// chapter screens of a work area.
bool ehJanela(const QWidget* w)
{
    if (qobject_cast<const QMdiSubWindow*>(w) != nullptr)
        return true;
    return w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog);
}

QSet<QWidget*> janelas(bool soVisiveis)
{
    QSet<QWidget*> achadas;
    for (QWidget* w : QApplication::allWidgets())
        if (ehJanela(w) && (!soVisiveis || w->isVisible()))
            achadas.insert(w);
    return achadas;
}

QList<QPointer<QWidget>> guarda(const QSet<QWidget*>& ws)
{
    QList<QPointer<QWidget>> guardadas;
    for (QWidget* w : ws)
        guardadas << w;
    return guardadas;
}

QSet<QWidget*> vivas(const QList<QPointer<QWidget>>& ws)
{
    QSet<QWidget*> v;
    for (const QPointer<QWidget>& w : ws)
        if (w)
            v.insert(w);
    return v;
}

QString descreve(const QSet<QWidget*>& ws)
{
    QStringList nomes;
    for (const QWidget* w : ws) {
        const QWidget* tela =
            qobject_cast<const QMdiSubWindow*>(w) ? static_cast<const QMdiSubWindow*>(w)->widget() : w;
        nomes << QStringLiteral("%1 (%2%3)")
                     .arg(tela ? tela->objectName() : QString(), QString::fromLatin1(w->metaObject()->className()),
                          w->isVisible() ? QString() : QStringLiteral(", hidden"));
    }
    nomes.sort();
    return nomes.join(QStringLiteral(", "));
}

// The program shows the hourglass over everything, or over the window and what it holds.
bool ocupada(const QWidget* janela)
{
    if (QApplication::overrideCursor() != nullptr)
        return true;
    for (const QWidget* w = janela;; w = w->parentWidget()) {
        if (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::WaitCursor)
            return true;
        if (w->isWindow())
            return false;
    }
}

QString nomeForma(Fechamento forma)
{
    switch (forma) {
    case Fechamento::Botao:
        return QStringLiteral("button");
    case Fechamento::Esc:
        return QStringLiteral("Esc");
    case Fechamento::Janela:
        return QStringLiteral("window close");
    case Fechamento::PeloTrabalho:
        return QStringLiteral("the work");
    }
    return {};
}

// The walk under way, whose messages of the model checker are its failures; the handler it took the messages from.
VarreduraJanelas* s_emCurso = nullptr;
QtMessageHandler s_anterior = nullptr;
// Models telling the end of a reset. The checker checks the model again as it hears of the end, before it notes the
// end itself, and fetches more rows of a list read as it scrolls: the rows the list then adds it takes for rows added
// during the reset.
int s_fimDeReinicio = 0;

} // namespace

void VarreduraJanelas::verificaModelos(const QWidget* janela)
{
    QList<QAbstractItemModel*> modelos = janela->findChildren<QAbstractItemModel*>();
    for (const QAbstractItemView* visao : janela->findChildren<QAbstractItemView*>())
        if (visao->model() != nullptr)
            modelos << visao->model();
    for (QAbstractItemModel* modelo : std::as_const(modelos)) {
        if (modelo->findChild<QAbstractItemModelTester*>(QString(), Qt::FindDirectChildrenOnly) != nullptr)
            continue;
        // Around the checker's own hearing of a reset's end: connected before it, and after it.
        auto* antes = new QObject(modelo);
        QObject::connect(modelo, &QAbstractItemModel::modelReset, antes, [] { ++s_fimDeReinicio; });
        auto* verificador =
            new QAbstractItemModelTester(modelo, QAbstractItemModelTester::FailureReportingMode::Warning, modelo);
        QObject::connect(modelo, &QAbstractItemModel::modelReset, verificador, [] { --s_fimDeReinicio; });
        QObject::connect(verificador, &QObject::destroyed, antes, [antes] { delete antes; });
        // A list widget empties its model as it is destroyed, when it is no list any more: the checker goes as its
        // holder starts going.
        if (QObject* dono = modelo->parent())
            QObject::connect(dono, &QObject::destroyed, verificador, [verificador] { delete verificador; });
    }
}

void VarreduraJanelas::mensagemQt(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    const bool verificador = qstrcmp(contexto.category, "qt.modeltest") == 0;
    if (verificador && s_fimDeReinicio > 0 && texto.contains(QLatin1String("changeInFlight")))
        return;
    if (s_emCurso != nullptr && tipo == QtWarningMsg && verificador) {
        const auto& passos = s_emCurso->m_passos;
        const QString onde =
            passos.isEmpty() ? QString() : passos.at(std::min(s_emCurso->m_atual, int(passos.size()) - 1)).caminho;
        const QString falha = onde + QStringLiteral(": the model checker: ") + texto;
        if (!s_emCurso->m_modelos.contains(falha))
            s_emCurso->m_modelos << falha;
    }
    if (s_anterior != nullptr)
        s_anterior(tipo, contexto, texto);
}

void VarreduraJanelas::planeja(const JanelaVarrida& janela, const QString& caminho)
{
    for (int i = 0; i < janela.fechamentos.size(); ++i) {
        const Fechamento forma = janela.fechamentos.at(i);
        m_passos << Passo{Passo::Abre, &janela, caminho, forma};
        planejaSeguintes(janela.aoAbrir, caminho);
        if (i == 0)
            m_passos << Passo{Passo::Trabalha, &janela, caminho, forma};
        if (i == 0)
            for (const JanelaVarrida& interna : janela.internas)
                planeja(interna, caminho + QStringLiteral(" > ") + interna.nome);
        m_passos << Passo{i == 0 ? Passo::AcionaPrimeira : Passo::Aciona, &janela, caminho, forma};
        if (forma == Fechamento::Botao)
            planejaSeguintes(janela.aposBotao, caminho);
        m_passos << Passo{Passo::Espera, &janela, caminho, forma};
    }
}

void VarreduraJanelas::planejaSeguintes(const QList<JanelaVarrida>& seguintes, const QString& caminho)
{
    for (const JanelaVarrida& seguinte : seguintes) {
        const QString nome = caminho + QStringLiteral(" > ") + seguinte.nome;
        const Fechamento primeira = seguinte.fechamentos.value(0, Fechamento::Botao);
        m_passos << Passo{Passo::Aparece, &seguinte, nome, primeira}
                 << Passo{Passo::Trabalha, &seguinte, nome, primeira} << Passo{Passo::Aciona, &seguinte, nome, primeira}
                 << Passo{Passo::Espera, &seguinte, nome, primeira};
    }
}

void VarreduraJanelas::varre(const QList<JanelaVarrida>& janelas)
{
    m_passos.clear();
    for (const JanelaVarrida& janela : janelas)
        planeja(janela, janela.nome);
    m_atual = 0;
    m_terminou = false;
    if (!m_iniciado) {
        m_iniciado = true;
        m_vigia.setInterval(5);
        connect(&m_vigia, &QTimer::timeout, this, &VarreduraJanelas::verifica);
    }
    m_vigia.start();
    m_modelos.clear();
    s_emCurso = this;
    s_anterior = qInstallMessageHandler(&VarreduraJanelas::mensagemQt);
    inicia();
    // The steps run from the timer, in whichever event loop turns; this one only waits for the end.
    while (!m_terminou)
        QTest::qWait(10);
    qInstallMessageHandler(s_anterior);
    s_emCurso = nullptr;
    m_falhas << m_modelos;
}

void VarreduraJanelas::inicia()
{
    if (m_atual >= m_passos.size()) {
        m_terminou = true;
        m_vigia.stop();
        return;
    }
    const Passo& passo = m_passos.at(m_atual);
    m_relogio.start();
    switch (passo.tipo) {
    case Passo::Abre:
    case Passo::Aparece: {
        m_mensagensAntes = m_mensagens.quantidade();
        QPointer<QWidget> de = m_abertas.isEmpty() ? nullptr : m_abertas.last().janela;
        m_abertas << Aberta{&passo,
                            {},
                            guarda(janelas(true)),
                            guarda(janelas(false)),
                            std::make_shared<bool>(passo.tipo == Passo::Aparece)};
        if (passo.tipo == Passo::Aparece)
            return;
        // Posted: an opening that shows a modal dialog returns only when the dialog closes.
        QTimer::singleShot(0, this, [abre = passo.janela->abre, de, retornou = m_abertas.last().retornou] {
            abre(de);
            *retornou = true;
        });
        return;
    }
    case Passo::AcionaPrimeira:
        for (int resposta : passo.janela->respostasAoFechar)
            m_mensagens.responde({resposta});
        [[fallthrough]];
    case Passo::Aciona:
        // Posted too: a button may open a modal dialog on the way out.
        // The models the window made while it was worked are watched as it closes.
        if (QWidget* janela = m_abertas.last().janela)
            verificaModelos(janela);
        QTimer::singleShot(0, this,
                           [this, janela = m_abertas.last().janela, forma = passo.forma, botao = passo.janela->botao] {
                               if (janela)
                                   fecha(janela, forma, botao);
                           });
        ++m_atual;
        inicia();
        return;
    case Passo::Trabalha:
        if (QWidget* janela = m_abertas.last().janela; m_trabalho && janela != nullptr) {
            // The work may turn the event loop: the walk waits for it.
            const QScopedValueRollback<bool> trabalhando(m_trabalhando, true);
            auto* sub = qobject_cast<QMdiSubWindow*>(janela);
            m_trabalho(sub != nullptr ? sub->widget() : janela, passo.caminho);
        }
        ++m_atual;
        inicia();
        return;
    case Passo::Espera:
        return;
    }
}

QWidget* VarreduraJanelas::achaAberta(const Passo& passo) const
{
    // A window that opens by itself may already be there when its step comes.
    const QSet<QWidget*> antes = passo.tipo == Passo::Aparece ? QSet<QWidget*>() : vivas(m_abertas.last().antes);
    for (QWidget* w : QApplication::allWidgets()) {
        const QString& objeto = passo.janela->objeto;
        if ((w->objectName() != objeto && QLatin1String(w->metaObject()->className()) != objeto) || !w->isVisible())
            continue;
        QWidget* janela = w->isWindow() ? w : qobject_cast<QMdiSubWindow*>(w->parentWidget());
        if (janela == nullptr || antes.contains(janela))
            continue;
        const QWindow* nativa = janela->window()->windowHandle();
        if (nativa != nullptr && nativa->isExposed())
            return janela;
    }
    return nullptr;
}

void VarreduraJanelas::fecha(QWidget* janela, Fechamento forma, const QString& botao)
{
    // What a dialog holds the user cannot reach.
    if (const QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != janela->window()) {
        falha(QStringLiteral("held by %1").arg(modal->objectName()));
        return;
    }
    switch (forma) {
    case Fechamento::Botao:
        if (auto* b = janela->findChild<QAbstractButton*>(botao); b != nullptr && b->isVisible())
            QTest::mouseClick(b, Qt::LeftButton);
        else
            falha(QStringLiteral("no button %1 on screen").arg(botao));
        break;
    case Fechamento::Esc: {
        QWidget* alvo = janela->focusWidget();
        QTest::keyClick(alvo != nullptr && janela->isAncestorOf(alvo) ? alvo : janela, Qt::Key_Escape);
        break;
    }
    case Fechamento::Janela:
        if (janela->isWindow() && janela->windowHandle() != nullptr) {
            // What the window system sends when the title bar's button is pressed.
            QCloseEvent evento;
            QCoreApplication::sendEvent(janela->windowHandle(), &evento);
        } else {
            janela->close();
        }
        break;
    case Fechamento::PeloTrabalho:
        break;
    }
}

void VarreduraJanelas::verifica()
{
    if (m_trabalhando || m_terminou || m_atual >= m_passos.size())
        return;
    const Passo& passo = m_passos.at(m_atual);
    if (passo.tipo == Passo::Abre || passo.tipo == Passo::Aparece) {
        // Worked once it shows, the hourglass is gone (the program is done with the step that opened it: its
        // handlers may still turn the event loop) and no other dialog holds the program.
        QWidget* janela = achaAberta(passo);
        const QWidget* modal = QApplication::activeModalWidget();
        // One that shows a window on its way in is worked once that one is.
        const bool comJanelaAoAbrir = !passo.janela->aoAbrir.isEmpty();
        const bool livre = modal == nullptr || (janela != nullptr && modal == janela->window()) || comJanelaAoAbrir;
        if (janela != nullptr && livre && (comJanelaAoAbrir || !ocupada(janela))) {
            Aberta& aberta = m_abertas.last();
            aberta.janela = janela;
            verificaModelos(janela);
            aberta.antes.removeAll(janela);
            aberta.vivasAntes.removeAll(janela);
            ++m_atual;
            inicia();
        } else if (m_relogio.elapsed() > kEsperaJanelaMs) {
            falha(janela == nullptr ? QStringLiteral("did not open")
                  : !livre          ? QStringLiteral("held by %1").arg(modal->objectName())
                                    : QStringLiteral("kept the hourglass"));
        }
        return;
    }
    const Aberta& aberta = m_abertas.last();
    const bool escondida = aberta.janela.isNull() || !aberta.janela->isVisible();
    const QSet<QWidget*> visiveis = janelas(true);
    // A window that opened by itself may take its opener with it as it goes (a dialog that ends with the
    // question it asked); any other leaves the windows as they were.
    const QSet<QWidget*> antes = vivas(aberta.antes);
    const bool comoAntes = aberta.passo->tipo == Passo::Aparece ? antes.contains(visiveis) : visiveis == antes;
    bool fechada = escondida && *aberta.retornou && comoAntes;
    QSet<QWidget*> sobras;
    if (fechada && m_abertas.size() == 1) {
        // Back at the first window: what the walk opened must be gone, not only hidden.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sobras = janelas(false) - vivas(aberta.vivasAntes);
        fechada = sobras.isEmpty();
    }
    if (fechada) {
        m_visitas << passo.caminho + QStringLiteral(" | ") + nomeForma(passo.forma);
        m_abertas.removeLast();
        ++m_atual;
        inicia();
        return;
    }
    if (m_relogio.elapsed() <= kEsperaJanelaMs)
        return;
    if (!escondida)
        falha(QStringLiteral("stayed open after %1").arg(nomeForma(passo.forma)));
    else if (!*aberta.retornou)
        falha(QStringLiteral("its opening never returned after %1").arg(nomeForma(passo.forma)));
    else if (!sobras.isEmpty())
        falha(QStringLiteral("left behind after %1: %2").arg(nomeForma(passo.forma), descreve(sobras)));
    else
        falha(QStringLiteral("left on screen after %1: %2").arg(nomeForma(passo.forma), descreve(visiveis - antes)));
}

void VarreduraJanelas::falha(const QString& texto)
{
    const Passo& passo = m_passos.at(std::min(m_atual, static_cast<int>(m_passos.size()) - 1));
    QStringList mensagens;
    for (const platform::MessageRequest& m : m_mensagens.mostradas().mid(m_mensagensAntes))
        mensagens << m.text;
    m_falhas << passo.caminho + QStringLiteral(": ") + texto + QStringLiteral(" (on screen: ") +
                    descreve(janelas(true)) + QStringLiteral("; messages since it opened: ") +
                    mensagens.join(QStringLiteral(" | ")) + QLatin1Char(')');
    m_terminou = true;
    m_vigia.stop();
    // Every window the walk opened goes, which ends their dialogs' loops.
    const QSet<QWidget*> antes = m_abertas.isEmpty() ? QSet<QWidget*>() : vivas(m_abertas.first().antes);
    for (QWidget* w : janelas(true) - antes)
        w->hide();
    m_abertas.clear();
}

} // namespace zev::teste
