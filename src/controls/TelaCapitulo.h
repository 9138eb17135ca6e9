#pragma once
// The frame every chapter screen runs in: the four-button tool bar (New, Save, Delete, Undo) on the mode
// machine (MaquinaModos: modes, changed flag, button states, command sequences, failures and errors), the
// watched fields that mark the record changed, Esc, the save question when the screen is closed with unsaved
// changes (a grid cell's open edit written first, whatever way the screen is closed), and the screen's place in the
// main window's work area.
//
// A screen derives from TelaCapitulo, places its controls through its layout table, wires its input fields with
// MonitoraCampo (or calls SetaTooBox from its own handlers), gives its save check as a table (DefineRegrasCritica)
// or as pure checks returning a Falha, and overrides the machine's procedures. The frame runs every insert, update
// and delete in one transaction and shows "Registro incluído.", "Registro alterado." or "Registro excluído." only
// after the transaction was committed. A screen shapes the sequences through the hooks, never through slots of its
// own on the tool bar's actions: a sequence run from code (ToolbarZEV_ButtonClick) then takes the same steps as a
// click.

#include "controls/ListaRegistros.h"
#include "controls/MaquinaModos.h"
#include "controls/RegraCritica.h"
#include "controls/RegraDigitacao.h"

#include <QHash>
#include <QPointer>
#include <QScopedValueRollback>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <utility>

class QAction;
class QKeyEvent;
class QLineEdit;
class QMdiSubWindow;
class QToolBar;

namespace zev {

class GradeLista;

// What the main window offers to the chapter screens and to the report dialogs. A screen reaches it
// through PrincipalDe(this); outside the main window (tests) there is none and the calls are skipped.
class JanelaPrincipal {
public:
    // Brings the optional chapters of the tree in line with the open report's data.
    virtual void AtualizaArvore() = 0;
    // Adds every node of the chapter tree for the current report key.
    virtual void MontaMenu() = 0;
    virtual void LimpaArvore() = 0;
    // Adds a node as the last child of `pai`; false when the key is there already or the parent is missing.
    virtual bool AdicionaNo(const QString& pai, const QString& chave, const QString& legenda) = 0;
    // Removes a node with its descendants; false when no node has that key.
    virtual bool RemoveNo(const QString& chave) = 0;
    // Selects a node without opening its screen; false when no node has that key.
    virtual bool SelecionaNo(const QString& chave) = 0;
    // Opens the screen of a node through the chapter dispatcher.
    virtual void AbreNo(const QString& chave) = 0;
    // Status-bar panels 1 (id kind), 2 (declarant id) and 3 (declarant name).
    virtual QString TextoPainel(int indice) const = 0;
    virtual void DefinePainel(int indice, const QString& texto) = 0;
    // The commands and the chapter bar that exist only while a report is open.
    virtual void HabilitaComandosRelatorio(bool habilitar) = 0;

protected:
    ~JanelaPrincipal() = default;
};

JanelaPrincipal* PrincipalDe(const QWidget* widget);

class TelaCapitulo : public QWidget, public MaquinaModos {
    Q_OBJECT
public:
    // nome is the screen's object name (the form's name), legenda its caption and message title.
    TelaCapitulo(const QString& nome, const QString& legenda, QWidget* parent = nullptr);

    QToolBar* ToolbarZEV() const { return m_barra; }

    // Loads the screen: shows the stored data through MontaTela and ends in the browse state, or in the
    // empty state when nothing is stored. Runs once; showing the screen the first time runs it too.
    void Carrega();

    // Runs the sequence of a tool-bar button (MaquinaModos::ExecutaComando).
    bool ToolbarZEV_ButtonClick(int indice) { return ExecutaComando(indice); }

    // The edit state: when the control a change came from (by default the focused one) is one of the
    // watched types, marks the record changed. Nothing happens while the screen fills its fields by code; while a
    // control types a pasted figure, the mark waits for the paste's outcome (ColagemEmCurso).
    void SetaTooBox(QWidget* controle = nullptr);
    // Puts the tool bar at its place in twips. When the style's buttons need more room than the twips give,
    // it stays whole and aligned on its right edge, and grows downwards — or upwards, keeping its lower edge
    // clear of what lies below.
    void PosicionaBarra(int left, int top, int largura, int altura, bool cresceParaCima = false);

    // Wires a field so that whatever changes it through the user calls SetaTooBox: characters typed (Esc
    // included), Backspace and Delete, text pasted or cut (with the keyboard, the context menu or the middle
    // button), a choice in a combo, a click of a button or box. Enter in a one-line field moves to the next
    // one. A one-line text field applies the rule to what is typed into it and pastes through ColaNaCaixa, taking
    // no control character; a masked field's mask does that for it, and the rule's characters filter its keys.
    void MonitoraCampo(QWidget* campo, const RegraDigitacao& regra = {});
    // The rule a one-line field was wired with; none for a field MonitoraCampo did not wire.
    const RegraDigitacao* RegraDoCampo(const QWidget* campo) const;

    // The tab controls (AbasTela) of the screen, as the chapter dispatcher selects them: by object name,
    // tabs from 0.
    bool AbaHabilitada(const QString& controle, int aba) const;
    void SelecionaAba(const QString& controle, int aba);

    // Size in twips of the window that holds the screen (default 7160 high by 9580 wide).
    void DefineTamanhoTwips(int altura, int largura);

    // The list of the stored records: a move to one of its rows by the user shows that record, browsing it (or,
    // the list empty, a new record in the empty state); nothing is shown while ocupado is set, which stays set
    // while the record is shown. The list is handed to the frame as well (DefineListaRegistros).
    void LigaListaRegistros(GradeLista* lista, bool& ocupado, const std::function<void()>& mostra);
    // A list of the stored records, whose current row is (part of) the record shown but while a new one is typed;
    // its key (GradeLista::defineChave) names a row's record. Before a row is shown, and before the record shown is
    // saved, deleted or shown again (Undo), the frame makes sure the list still lists it: a record gone meanwhile
    // (another screen deleted it, or the unit it belongs to) is told ("Registro não encontrado.", or the text given),
    // the lists read again and what it then holds shown as after a delete (RecarregaAposExcluir), so nothing of the
    // gone record stays on screen and no command acts on another one. Every move of the user's to another row (a
    // click, the arrow, page and Ctrl+Home/End keys) with the record shown holding unsaved changes asks first, as
    // closing the screen does (MudaRegistro): Sim saves and shows the row's record, found again by its key; Não
    // drops the changes and shows it; Cancelar stays, the list's row put back.
    void DefineListaRegistros(GradeLista* lista, const QString& ausente = {});
    // The same for a list the screen fills itself (an array grid, a drop-down list of units, a screen's only record):
    // its statement is asked for the key of the user's row or pick before the screen hears of it, and for the record
    // shown before it is saved, deleted or shown again; a move to another row or item (a click, a key, a pick, the
    // wheel) asks about the unsaved changes first.
    void DefineListaRegistros(const ListaRegistros& lista, const QString& ausente = {});
    // The lists the screen fills itself, as handed over.
    const QList<ListaRegistros>& ListasRegistrosProprias() const { return m_listasProprias; }
    // The screen this frame is placed on as one of its tabs; none for a screen of its own.
    TelaCapitulo* TelaDaAba() const;

protected:
    // The save check runs the screen's table of rules; a screen that checks more overrides it (its pure
    // checks return a Falha that MostraFalha or Aceita shows) and calls this one where the table's rules come.
    bool CriticaGravacao() override;
    // A special rule of the save-check table: true when it fails.
    virtual bool RegraEspecialFalha(const RegraCritica& /*regra*/) const { return false; }
    // Extra condition before the save question is asked on closing or on a move to another record: without it, the
    // changes go unasked.
    virtual bool PodePerguntarGravacao() const { return true; }
    Alteracoes DeixaRegistro() override;
    // Esc pressed on the screen, after the focused field's own handling of the key: Undo, unless the screen
    // handles it otherwise (or not at all). The frame runs it through MostraArmazenado: an Esc that shows the
    // stored record again by code ends browsing it, without the marks of a refused check.
    virtual void TeclaEsc();
    // Esc as the frame runs it; a screen's own key handling that takes Esc calls this. With a drop-down of the screen
    // open (DefineSuspensa), Esc is the drop-down's: it closes it and does nothing else, whatever has the focus, so the
    // record typed stays; the next Esc is the screen's.
    void Esc();
    // A control the screen drops down over its other controls from a button (a tree or a grid to pick from), and the
    // screen's step that closes it, as the button's second click does.
    void DefineSuspensa(QWidget* suspensa, std::function<void()> fecha);
    // Whether the key being handled was pressed in one of the screen's fields, for a screen whose Esc acts only when it
    // reaches the screen itself: not when the screen or one of its tool bars has the focus. The bars' buttons stand in
    // the tab order for the keyboard user, and a tool bar's command leaves the focus on them, but a key pressed on one
    // reaches the screen, as in a window whose tool bar takes no focus.
    bool TeclaNumCampo() const;
    // Esc on these controls, whatever part of them has the focus (a grid's cell or its editor, a number field's
    // box), is the screen's before the control's own key handling sees it, as the screen previewed its keys:
    // controls whose key handlers discard every character they do not take would otherwise swallow it. Their
    // other keys stay theirs (for controls MonitoraCampo does not wire); a list that opens from a combo box keeps
    // its own Esc.
    void EscDaTela(const QList<QWidget*>& controles);
    // A step run each time the user leaves the one-line field (FocoCampo.h): not while a popup, another window or the
    // menu bar has the focus for a moment, which the field's own end of edit (editingFinished) does not tell apart.
    void AoSairDoCampo(QLineEdit* caixa, std::function<void()> passo);
    // Each change SetaTooBox hears of, with the control it came from, whatever that control's kind: a screen
    // that tracks which part of its record was edited looks here.
    virtual void ControleAlterado(QWidget* /*controle*/) {}
    // Each time the screen becomes the main window's active chapter screen (not after its own dialogs).
    virtual void Form_Activate() {}
    bool ConfereRegistroMostrado() override;
    // A click on a list grid's current row (MaquinaModos::MostraPeloClique), the list back on the row's record once a
    // save read it again.
    using MaquinaModos::MostraPeloClique;
    bool MostraPeloClique(GradeLista* lista);
    // The fields of figures start their typing afresh: a comma refused before the fill refuses no digit after it.
    void AoPreencher() override;
    // The record the screen was showing or about to show is not stored any more: told, the list of the records
    // read again and what it holds shown. A screen whose own read finds its record gone calls it too.
    void RegistroAusente();

    // The save-check table, tried in its order.
    void DefineRegrasCritica(const QVector<RegraCritica>& regras) { m_regras = regras; }

    void DefineDicasBarra(const QString& novo, const QString& salvar, const QString& excluir, const QString& cancelar);
    // Class names (as QObject::inherits sees them) of the controls whose changes mark the record changed.
    void DefineTiposMonitorados(const QStringList& tipos) { m_tipos = tipos; }

    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool focusNextPrevChild(bool adiante) override;
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // A one-line text field's rule, and its text before the change being made.
    struct CampoTexto {
        RegraDigitacao regra;
        QString anterior;
        std::pair<int, int> selecao; // caret (selection start) and selection length before the change
    };

    bool teclaNoCampo(QWidget* campo, QKeyEvent* tecla);
    void textoEditado(QLineEdit* caixa);
    QWidget* controleAtivo() const;
    void posicionaNaArea();
    void ligaAreaMdi();
    void subJanelaAtivada(QMdiSubWindow* janela);

    struct Suspensa {
        QPointer<QWidget> controle;
        std::function<void()> fecha;
    };

    // The user's move to a row of a list of the records: its record still listed, and the changes of the record
    // shown dealt with (MudaRegistro); the row the move goes on to, or none.
    std::optional<int> confereLinha(GradeLista* lista, int linha);
    std::optional<int> confereLinhaPropria(const ListaRegistros& lista, int linha);
    // The record of a row the user picked is gone: told, and dealt with as RegistroAusente unless the screen holds
    // typing of its own record.
    void RegistroPedidoAusente();

    QToolBar* m_barra = nullptr;
    QList<GradeLista*> m_listasRegistros;
    QList<ListaRegistros> m_listasProprias;
    QList<Suspensa> m_suspensas;
    QString m_textoAusente = QStringLiteral("Registro não encontrado.");
    QStringList m_tipos;
    QVector<RegraCritica> m_regras;
    QHash<const QObject*, CampoTexto> m_textos;
    QHash<const QObject*, std::function<void()>> m_aoSair;
    int m_altura = 7160;
    int m_largura = 9580;
    bool m_carregada = false;
    bool m_ligada = false;
    bool m_ativa = false;
    bool m_recarregandoAusente = false;
    bool m_reenviando = false;    // a key converted by a field's rule is on its way to the field
    bool m_teclaNaFigura = false; // a field of figures is handling a key: its edit is typing, not a paste
};

} // namespace zev
