#pragma once
// The chapter dispatcher: which chapter screen, which field to focus and which tab belong to each node
// key, and the registry through which the program supplies the screens. A screen registers once by its
// form name (frmMinDadBas, …) and serves every node whose row names it; a screen not registered yet opens
// as a placeholder that says which chapter it stands for.

#include "controls/TelaCapitulo.h"

#include <QHash>
#include <QMdiSubWindow>
#include <QString>

#include <functional>

class QMdiArea;

namespace zev {

struct LinhaDespacho {
    const char* chave;
    const char* tela;        // empty: a registration screen, chosen by the declarant's id
    const char* foco;        // control that takes the focus; nullptr: the screen itself
    const char* controleAba; // tab control; nullptr: no tab is selected
    int aba;
    bool abaSeHabilitada; // the tab only when it is enabled, else tab 0
    int eventos;          // where pending events run (EventosDespacho)
    bool caracterizacaoLegal;
};

enum EventosDespacho {
    AntesDeMostrar = 1,
    AposMostrar = 2,
    AposFoco = 4,
    AposAba = 8,
};

// The row of a node key (exact, case-sensitive); nullptr for the root and any other text.
const LinhaDespacho* LinhaDoNo(const QString& chave);
// The form name of the screen of a node for a declarant; empty when the key opens nothing.
QString TelaDoNo(const QString& chave, const QString& declarante);

using FabricaTela = std::function<TelaCapitulo*()>;

class RegistroTelas {
public:
    void registra(const QString& nomeTela, FabricaTela fabrica) { m_fabricas.insert(nomeTela, std::move(fabrica)); }
    bool contem(const QString& nomeTela) const { return m_fabricas.contains(nomeTela); }
    // A new instance of the screen, or the placeholder when none is registered.
    TelaCapitulo* cria(const QString& nomeTela, const QString& chave) const;

private:
    QHash<QString, FabricaTela> m_fabricas;
};

// What the program says of a screen or command not built yet, on the placeholder screens and for the
// main window's commands alike.
QString AvisoIndisponivel();

// The screen that stands for a chapter whose screen is not built yet.
class TelaProvisoria : public TelaCapitulo {
    Q_OBJECT
public:
    TelaProvisoria(const QString& nomeTela, const QString& chave);
};

// Shows the screen of a node key in the work area (the open one again when it is already there) on the tab of
// the node's row, and gives the focus. Returns the screen, or nullptr when the key opens nothing.
TelaCapitulo* AbreTelaDoNo(QMdiArea& area, const RegistroTelas& registro, const QString& chave,
                           const QString& declarante);

// A window of the work area knows which button of its title bar is under the pointer only from the pointer's moves:
// after a message box over it was closed by a key, a click with the pointer left still on its close button pressed
// nothing. Each press on the window's own frame is told to it as a move to that place first. A press there gives the
// window no focus: it is a click on nothing, which leaves the focus in the screen's field as it is.
void SegueCliqueNoTitulo(QMdiSubWindow& janela);

} // namespace zev
