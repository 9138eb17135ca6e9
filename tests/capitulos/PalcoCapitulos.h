#pragma once
// A chapter screen of the registry open on the report whose screens all show a stored record (a mine, a plant and a
// mineral-water complex), and the user's keys on it: each where the window system sends it, the grids that take
// input on every tab, a grid's cell made current with the focus in the grid.

#include "AjudaTela.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioFiguras.h"
#include "capitulos/TelasCapitulos.h"
#include "controls/AbasTela.h"
#include "controls/GradeMatriz.h"
#include "shell/Despachante.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <memory>

namespace zev::teste {

// The screen as the chapter dispatcher opens it; the dialogs it shows (a tip, a notice) are closed.
struct Palco {
    ProgramaTeste programa;
    std::unique_ptr<JanelaTeste> janela;
    RegistroTelas registro;
    RecusaModais fecha;
    TelaCapitulo* tela = nullptr;

    explicit Palco(const char* nome)
    {
        figuras::RelatorioFiguras();
        janela = std::make_unique<JanelaTeste>();
        janela->abreRelatorio(figuras::kRelatorio);
        RegistraTelasCapitulos(registro);
        tela = janela->mostra(registro.cria(QString::fromLatin1(nome), QString()));
        QCoreApplication::processEvents();
    }
};

inline bool AceitaFoco(const GradeMatriz* g, int c)
{
    return g->coluna(c).visivel && g->coluna(c).podeFoco;
}

inline bool Digitavel(const GradeMatriz* g, int c)
{
    return AceitaFoco(g, c) && g->coluna(c).editavel() && g->coluna(c).tipo == ColunaGrade::Tipo::Texto;
}

inline int PrimeiraLinha(const GradeMatriz* g)
{
    for (int l = 0; l < g->quantidadeLinhas(); ++l)
        if (g->linhaVisivel(l))
            return l;
    return -1;
}

inline bool TemFoco(const GradeMatriz* g)
{
    return g->isAncestorOf(QApplication::focusWidget());
}

// The widget a key goes to, as the test library picks it when given none: the focus, or else the open pop-up or the
// active window. On an X server a window closed a moment ago may take the activation away and give it back with the
// server's next events: it is waited for until then, and its absence told as such.
inline QWidget* FocoDoTeclado()
{
    const auto alvo = [] {
        if (QWidget* foco = QApplication::focusWidget())
            return foco;
        if (QWidget* menu = QApplication::activePopupWidget())
            return menu->focusWidget() != nullptr ? menu->focusWidget() : menu;
        return QApplication::activeWindow();
    };
    QWidget* destino = alvo();
    for (QDeadlineTimer prazo(5000); destino == nullptr && !prazo.hasExpired(); destino = alvo())
        QTest::qWait(10);
    if (destino == nullptr)
        qFatal("no window is active to take the keys");
    return destino;
}

// Each key where the window system sends it: going down to the widget with the focus, coming up to the one that has
// it then (a Tab's release reaches the control it led to).
inline void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    QTest::keyPress(FocoDoTeclado(), tecla, modificadores);
    QTest::keyRelease(FocoDoTeclado(), tecla, modificadores);
}

inline void Digita(const QString& texto)
{
    for (QChar c : texto) {
        QTest::keyPress(FocoDoTeclado(), c.toLatin1());
        QTest::keyRelease(FocoDoTeclado(), c.toLatin1());
    }
}

// Ctrl and a letter (Ctrl+A, Ctrl+V) as the window system gives the key, with its control character for its text.
inline void Controle(QWidget* campo, Qt::Key letra)
{
    const QString texto(QChar(letra - Qt::Key_A + 1));
    for (const QTest::KeyAction acao : {QTest::Press, QTest::Release})
        QTest::sendKeyEvent(acao, campo, letra, texto, Qt::ControlModifier);
}

// The cell made current in the grid with the focus. A screen may send the focus on as the control that had it is
// left (a stock field to the first month): the grid takes it again.
inline bool VaiPara(GradeMatriz* g, int linha, int coluna)
{
    g->cancelaEdicao();
    for (int vez = 0; vez < 2 && !TemFoco(g); ++vez) {
        // A dialog closed on the way leaves the window to be made active again.
        if (QApplication::activeWindow() != g->window())
            QApplication::setActiveWindow(g->window());
        g->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
    g->setCelulaAtual(linha, coluna);
    QCoreApplication::processEvents();
    return TemFoco(g);
}

// The screen as it first shows, then each tab it offers brought to the front in turn.
template <class Acao> void CadaAba(TelaCapitulo* tela, Acao acao)
{
    acao();
    for (AbasTela* abas : tela->findChildren<AbasTela*>())
        for (int i = 0; i < abas->quantidadeAbas(); ++i)
            if (abas->abaHabilitada(i)) {
                abas->setTab(i);
                QCoreApplication::processEvents();
                acao();
            }
}

// The grids of the screen that take input, each once, on the tab that shows it.
template <class Acao> void CadaGrade(TelaCapitulo* tela, Acao acao)
{
    QList<GradeMatriz*> vistas;
    CadaAba(tela, [&] {
        for (GradeMatriz* g : tela->findChildren<GradeMatriz*>()) {
            if (vistas.contains(g) || !g->isVisible() || g->somenteLeitura())
                continue;
            // A grid its screen keeps closed until an answer or a choice opens it is opened for the look.
            for (QWidget* w = g; w != tela && w != nullptr; w = w->parentWidget())
                if (!w->isEnabled())
                    w->setEnabled(true);
            bool digitavel = false;
            for (int c = 0; c < g->quantidadeColunas(); ++c)
                digitavel = digitavel || Digitavel(g, c);
            if (!digitavel || PrimeiraLinha(g) < 0)
                continue;
            vistas << g;
            acao(g);
        }
    });
}

} // namespace zev::teste
