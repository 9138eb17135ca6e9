#include "VarreduraTabulacao.h"

#include "AjudaTela.h"

#include "controls/GradeMatriz.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace zev::teste {

namespace {

QWidget* proxyFinal(QWidget* w)
{
    QWidget* proxy = nullptr;
    for (QWidget* p = w->focusProxy(); p != nullptr; p = p->focusProxy())
        proxy = p;
    return proxy;
}

// The options a user chooses one of: those of its button group, or its exclusive siblings.
QList<QAbstractButton*> grupoOpcoes(QAbstractButton* opcao)
{
    if (QButtonGroup* grupo = opcao->group(); grupo != nullptr && grupo->exclusive())
        return grupo->buttons();
    if (!opcao->autoExclusive() || !opcao->isCheckable() || opcao->parentWidget() == nullptr)
        return {opcao};
    QList<QAbstractButton*> irmas;
    for (QAbstractButton* b : opcao->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (b->autoExclusive() && b->isCheckable() && b->group() == nullptr)
            irmas << b;
    return irmas;
}

// The control a focused widget belongs to: the outermost one below the window whose focus goes to it or to a
// widget holding it (a grid's cell editor belongs to the grid, a list's inner box to the list). A set of options
// is one stop, as on every platform: Tab enters it at one option, the arrows move among them; it stands for the
// set by its first option.
QWidget* parada(QWidget* w, const QWidget* tela)
{
    if (auto* opcao = qobject_cast<QAbstractButton*>(w); opcao != nullptr && opcao->isCheckable())
        return grupoOpcoes(opcao).value(0, opcao);
    QWidget* controle = w;
    for (QWidget* p = w->parentWidget(); p != nullptr && p != tela; p = p->parentWidget())
        if (QWidget* proxy = proxyFinal(p); proxy != nullptr && (proxy == w || proxy->isAncestorOf(w)))
            controle = p;
    return controle;
}

QString nome(QWidget* w)
{
    if (auto* opcao = qobject_cast<QAbstractButton*>(w); opcao != nullptr && opcao->isCheckable()) {
        QStringList nomes;
        for (const QAbstractButton* b : grupoOpcoes(opcao))
            if (b->isVisible() && b->isEnabled())
                nomes << b->objectName();
        if (nomes.size() > 1)
            return nomes.join(u'|');
    }
    if (!w->objectName().isEmpty())
        return w->objectName();
    return QStringLiteral("%1 in %2")
        .arg(QString::fromLatin1(w->metaObject()->className()),
             w->parentWidget() ? w->parentWidget()->objectName() : QString());
}

bool tomaTab(const QWidget* w)
{
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr;
}

// The stops in the order of the focus chain, from the window's first widget.
QList<QWidget*> paradas(QWidget* tela)
{
    QList<QWidget*> achadas;
    QSet<QWidget*> vistas;
    QWidget* w = tela;
    do {
        if (w != tela && tela->isAncestorOf(w) && tomaTab(w)) {
            QWidget* p = parada(w, tela);
            if (!vistas.contains(p)) {
                vistas.insert(p);
                achadas << p;
            }
        }
        w = w->nextInFocusChain();
    } while (w != nullptr && w != tela);
    return achadas;
}

// The window's own focus: the window system may hand the activation to another window for a moment (an X server
// does, as a dialog's opener is activated again), which the window's focus does not follow.
QWidget* focoAtual(const QWidget* tela)
{
    return tela->window()->focusWidget();
}

// The keys go where the window system's focus is: the window is brought to the front again when it lost it, and
// the walk goes on once the program has heard of it (a dialog's window counts as active as soon as its opener is, when
// its own controls are not told of the focus yet).
bool ativa(QWidget* tela)
{
    QWidget* janela = tela->window();
    if (QApplication::activeWindow() == janela)
        return true;
    janela->activateWindow();
    return QTest::qWaitFor([janela] { return QApplication::activeWindow() == janela; }, kEsperaJanelaMs);
}

// How many Tabs a stop may keep the focus for: a grid one a cell, any other none.
int tabsDentro(const QWidget* controle)
{
    if (const auto* grade = qobject_cast<const GradeMatriz*>(controle))
        return (grade->quantidadeLinhas() + 1) * grade->quantidadeColunas() + 1;
    return 0;
}

// Tab (or Shift+Tab) from the first stop until the focus comes back to it; the stops as reached.
QStringList percorre(QWidget* tela, QWidget* primeira, int quantas, bool adiante, const RoteiroMensagens& mensagens,
                     PercursoTabulacao& percurso)
{
    QStringList& falhas = percurso.falhas;
    const QString sentido = adiante ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
    proxyFinal(primeira) ? proxyFinal(primeira)->setFocus(Qt::TabFocusReason) : primeira->setFocus(Qt::TabFocusReason);
    QStringList visitadas{nome(primeira)};
    QWidget* atual = primeira;
    int dentro = 0;
    while (visitadas.size() <= quantas + 2) {
        if (!ativa(tela)) {
            falhas << QStringLiteral("the window does not come to the front");
            return visitadas;
        }
        QWidget* foco = focoAtual(tela);
        if (foco == nullptr) {
            falhas << QStringLiteral("%1 from %2 leaves nothing focused").arg(sentido, nome(atual));
            return visitadas;
        }
        const int antes = mensagens.quantidade();
        // The key goes down where the focus is and comes up where it went, as from the keyboard.
        const Qt::Key tecla = adiante ? Qt::Key_Tab : Qt::Key_Backtab;
        const Qt::KeyboardModifiers shift = adiante ? Qt::NoModifier : Qt::ShiftModifier;
        QTest::keyPress(foco, tecla, shift);
        if (QWidget* solta = focoAtual(tela))
            QTest::keyRelease(solta, tecla, shift);
        if (mensagens.quantidade() > antes && focoAtual(tela) == foco) {
            percurso.recusas << QStringLiteral("%1 from %2: \"%3\"").arg(sentido, nome(atual), mensagens.ultima().text);
            return {};
        }
        foco = focoAtual(tela);
        if (foco == nullptr || !tela->isAncestorOf(foco)) {
            falhas << QStringLiteral("%1 from %2 leaves the window for %3")
                          .arg(sentido, nome(atual), foco ? nome(foco) : QStringLiteral("nothing"));
            return visitadas;
        }
        QWidget* p = parada(foco, tela);
        if (p == atual && quantas == 1)
            return visitadas;
        if (p == atual) {
            if (++dentro > tabsDentro(p)) {
                falhas << QStringLiteral("%1 stays in %2").arg(sentido, nome(p));
                return visitadas;
            }
            continue;
        }
        dentro = 0;
        atual = p;
        if (p == primeira)
            return visitadas;
        visitadas << nome(p);
    }
    falhas << QStringLiteral("%1 never comes back to %2: %3").arg(sentido, nome(primeira), visitadas.join(u" > "));
    return visitadas;
}

// Every enabled, visible control of the window that takes the focus from Tab, by name.
QStringList nomesParadas(QWidget* tela)
{
    QStringList nomes;
    for (QWidget* w : paradas(tela))
        nomes << nome(w);
    return nomes;
}

} // namespace

PercursoTabulacao PercorreTabulacao(QWidget* tela, const RoteiroMensagens& mensagens, const QStringList& ordem)
{
    PercursoTabulacao percurso;
    if (!ativa(tela)) {
        percurso.falhas << QStringLiteral("the window does not come to the front");
        return percurso;
    }
    const QList<QWidget*> todas = paradas(tela);
    if (todas.isEmpty())
        return percurso;
    QWidget* primeira = todas.first();
    if (!ordem.isEmpty()) {
        const auto achada =
            std::find_if(todas.begin(), todas.end(), [&](QWidget* w) { return nome(w) == ordem.first(); });
        if (achada == todas.end()) {
            percurso.falhas << QStringLiteral("the first stop %1 does not take the focus").arg(ordem.first());
            return percurso;
        }
        primeira = *achada;
    }
    percurso.adiante = percorre(tela, primeira, static_cast<int>(todas.size()), true, mensagens, percurso);
    if (percurso.adiante.isEmpty())
        return percurso;
    // The stops as the walk leaves them: a control that leaving another turns off is rightly passed over.
    const QStringList nomes = nomesParadas(tela);
    QStringList nuncaVistas;
    for (const QString& n : nomes)
        if (!percurso.adiante.contains(n))
            nuncaVistas << n;
    if (!nuncaVistas.isEmpty())
        percurso.falhas << QStringLiteral("Tab never reaches %1 (Tab: %2)")
                               .arg(nuncaVistas.join(QStringLiteral(", ")), percurso.adiante.join(u" > "));
    // The buttons of the window's tool bars (New, Save, Delete, Undo; a list's points) are pressed from the keyboard
    // too: Tab reaches each one enabled.
    QStringList botoesFora;
    for (QToolBar* barra : tela->findChildren<QToolBar*>()) {
        if (barra->window() != tela->window() || !barra->isVisible())
            continue;
        for (QAction* acao : barra->actions())
            if (auto* botao = qobject_cast<QToolButton*>(barra->widgetForAction(acao));
                botao != nullptr && !acao->isSeparator() && botao->isVisible() && botao->isEnabled() &&
                !percurso.adiante.contains(nome(botao)))
                botoesFora << QStringLiteral("%1 of %2").arg(nome(botao), barra->objectName());
    }
    if (!botoesFora.isEmpty())
        percurso.falhas << QStringLiteral("Tab never reaches the tool bar's %1 (Tab: %2)")
                               .arg(botoesFora.join(QStringLiteral(", ")), percurso.adiante.join(u" > "));
    QStringList repetidas;
    for (const QString& n : nomes)
        if (percurso.adiante.count(n) > 1)
            repetidas << n;
    if (!repetidas.isEmpty())
        percurso.falhas << QStringLiteral("Tab reaches %1 twice").arg(repetidas.join(QStringLiteral(", ")));
    if (!ordem.isEmpty() && percurso.adiante != ordem)
        percurso.falhas
            << QStringLiteral("Tab follows %1, not %2").arg(percurso.adiante.join(u" > "), ordem.join(u" > "));

    percurso.atras = percorre(tela, primeira, static_cast<int>(todas.size()), false, mensagens, percurso);
    if (percurso.atras.isEmpty())
        return percurso;
    QStringList retorno = percurso.adiante.mid(1);
    std::reverse(retorno.begin(), retorno.end());
    retorno.prepend(percurso.adiante.first());
    if (percurso.atras != retorno)
        percurso.falhas << QStringLiteral("Shift+Tab follows %1, not Tab's way back %2")
                               .arg(percurso.atras.join(u" > "), retorno.join(u" > "));
    return percurso;
}

} // namespace zev::teste
