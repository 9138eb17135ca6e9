#pragma once
// The one New/Save/Delete/Undo machine of the program: the edit mode, the changed-data flag, the tool-bar
// states, the command sequences around the editor's own procedures, the failures of its checks and the errors of
// its writes. The chapter-screen frame (TelaCapitulo), the record dialogs that edit a list their opener holds and
// the tool bars of a screen's tabs all run on it; each gives its procedures as the hooks below and never
// hangs steps of its own on the tool bar's actions, so a command run from code takes the same steps as a click.
//
// Modes: 0 a stored record is shown unchanged (browsing), 1 a new record is typed, 2 a stored record changed.
// A sequence that shows a stored record again (Undo, Esc, after a delete) always ends in browsing, so a later
// Save can never insert the shown record a second time.

#include "controls/MarcasFalha.h"
#include "core/Falha.h"

#include <QList>
#include <QScopedValueRollback>
#include <QSet>
#include <QSqlError>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QAction;
class QToolBar;
class QWidget;

namespace zev {

// The record tool bar: New, Save, Delete and Undo at indices 1, 3, 5 and 7 (separators between), its actions named
// "<nome>_<índice>", with the tips "Novo", "Salvar", "Excluir" and "Cancelar".
QToolBar* CriaBarraRegistro(QWidget* pai, const QString& nome);
// The same bar placed at left and top (twips), at its natural width and at least 375 twips high; each button runs
// comando with its index.
QToolBar* CriaBarraRegistro(QWidget* pai, const QString& nome, int left, int top,
                            const std::function<void(int)>& comando);
QAction* BotaoBarra(const QToolBar* barra, int indice);

class MaquinaModos {
public:
    // Tool-bar indices (the separators take 2, 4 and 6).
    enum Botao { BotaoNovo = 1, BotaoSalvar = 3, BotaoExcluir = 5, BotaoCancelar = 7 };
    enum class EstadoBarra { Navegacao, NovoRegistro, Vazio, Editado };

    MaquinaModos(const MaquinaModos&) = delete;
    MaquinaModos& operator=(const MaquinaModos&) = delete;

    // 0: a stored record is shown unchanged; 1: a new record is being typed; 2: a stored record changed.
    int OperacaoForm = 0;
    // True once the user changed a watched field since the last load, clear or save.
    bool blnAlteraCampo = false;

    QAction* botao(int indice) const;
    EstadoBarra estado() const { return m_estado; }
    // The buttons' states: browsing (New, Delete), a new record (Save, Undo), nothing stored (Save), a record
    // edited (Save, Undo); then the editor's own adjustments (AjustaBotoes).
    void DefineEstado(EstadoBarra estado);

    // Runs the sequence of a button. Returns false when Save or Delete stopped (a failed check, a refused or
    // failed write, No to the delete question, nothing to delete) and while another sequence is running.
    bool ExecutaComando(int indice);
    bool executando() const { return m_executando; }

    // Marks the record changed by code, whatever has the focus; a new record stays new. Made while a control types a
    // pasted figure, the mark waits for the paste's outcome (ColagemEmCurso).
    void habilitaAlteracao(bool marcaCampo = true);
    // Whether there are unsaved changes that closing would lose.
    bool temAlteracoes() const { return (OperacaoForm == 1 || OperacaoForm == 2) && blnAlteraCampo; }
    // What the open cell edits of the editor's grids hold is written into their cells, as leaving the cell does, each
    // through its grid's check: false when a check refused one (its message told), which stops what was to follow. A
    // figure being typed into one of its fields is written as leaving the field writes it. Save does it first, and so
    // do closing and a move to another record, before they ask what to do with the changes.
    bool EscreveCelulasAbertas();
    // What became of the unsaved changes as the editor leaves the record shown (closing, or showing another).
    enum class Alteracoes {
        Nenhuma,     // there were none
        Gravadas,    // Yes: the save went through
        Descartadas, // No: they go with the record
        Mantidas,    // Cancel, or a save that stopped (a refused check, a failed write, its own question answered No)
    };
    // The question on leaving the record shown with unsaved changes ("Salvar alterações?"): Yes saves, No lets the
    // changes go, Cancel keeps them.
    Alteracoes PerguntaGravacao();
    // The question on closing: closing is allowed unless the changes are kept.
    bool PodeFechar() { return PerguntaGravacao() != Alteracoes::Mantidas; }
    // The user's move to another record of the editor (a row of its list, an item of its chooser), asked before the
    // record is shown: a grid cell's open edit is written and checked first, as leaving the cell does (a refusal keeps
    // the record shown), then the unsaved changes are dealt with as on leaving (DeixaRegistro). Changes let go are
    // dropped: the editor browses, unchanged, until the move shows the other record. Returns the row the move goes on
    // to: `linha`, or, the changes saved, the row `acha` finds the record chosen at (a save may read the list again;
    // none when the record chosen is gone, the saved one staying shown); none to stay on the record shown. A move the
    // program makes while it runs a command or fills the fields asks nothing.
    std::optional<int> MudaRegistro(int linha, const std::function<std::optional<int>()>& acha);

    // Shows a refused check and marks what it names; the title is the editor's caption unless the failure has
    // its own. Returns the message box's answer.
    int MostraFalha(const Falha& falha);
    // Each failure in turn (a check that tells several things).
    void MostraFalhas(const QList<Falha>& falhas);
    // Shows the failure when there is one: true when there is none.
    bool Aceita(const std::optional<Falha>& falha);
    // What failures and the editor's own marks painted; cleared whenever a record is shown.
    MarcasFalha& Marcas() { return m_marcas; }
    // A database error (MostraErroBanco: the program's words over the engine's number and text, critical) under
    // the editor's caption or the title given. While the editor is being built it waits: before it is first shown,
    // while its showing runs its load, and until what its opener does right after the showing has ended. A message
    // thus never comes from a constructor, and the same error met by several of those reads is told once. Once
    // shown, it is told at once, hidden or not (a tab behind another saved on closing).
    void MostraErro(const QSqlError& erro, const QString& titulo = QString());
    // A notice of the editor's own (a message box with its icon), under the editor's caption or the title given;
    // like an error, one raised while the editor is being built waits, in its order among them.
    void MostraAviso(const QString& texto, int icone, const QString& titulo = QString());

    const QString& Legenda() const { return m_legenda; }

    // How many editors have queued the telling of what they held and not begun it yet: what one who must see every
    // message the windows gave (a test asking which were shown) lets the event loop deliver first.
    static int AvisosNaFila();

protected:
    MaquinaModos(QWidget* tela, const QString& legenda);
    virtual ~MaquinaModos() = default;

    // The buttons: the tool bar whose actions sit at the indices above (its separators between), disabled
    // while a sequence runs.
    void LigaBarra(QToolBar* barra);

    // ---- the editor's procedures ------------------------------------------------------------
    // The save check: true when the record may be stored. A refusal shows its failure (MostraFalha, Aceita).
    virtual bool CriticaGravacao() { return true; }
    // The writes: they run in one transaction (unless GravaNoBanco says otherwise) and return true when they
    // stored something. A write that fails hands its error to RegistraErro and returns false; the machine shows
    // it once the transaction is gone. A write refused for the editor's own reason shows its message and
    // returns false.
    virtual bool IncluirRegistro() { return false; }
    virtual bool AlterarRegistro() { return false; }
    virtual bool ExcluirRegistro() { return false; }
    // False for an editor whose records live in its opener's memory: no transaction is opened.
    virtual bool GravaNoBanco() const { return true; }
    // Asked after "Deseja excluir?" and before the transaction opens: the editor's own confirmation (the
    // shared deletion dialog of a cascade). False stops the delete.
    virtual bool ConfirmaExclusao() { return true; }
    // The question Delete asks first ("Deseja excluir?" unless the editor words it otherwise) and the titles of
    // that question and of the notices: the editor's caption unless it titles them otherwise.
    virtual QString PerguntaExclusao() const { return TextoMensagem(103); }
    // What Delete tells, with nothing stored to delete, in the editor's own words where its chapter words it so.
    virtual QString AvisoSemRegistros() const { return QStringLiteral("Não há registros a serem excluídos."); }
    virtual QString TituloPerguntaExclusao() const { return m_legenda; }
    virtual QString TituloAvisoExclusao() const { return m_legenda; }
    virtual QString TituloAvisoGravacao() const { return m_legenda; }
    virtual QString TituloPerguntaGravacao() const { return m_legenda; }
    // Whether the notices "Registro incluído." / "Registro alterado." follow a save in that mode.
    virtual bool AvisaGravacao(int /*modo*/) const { return true; }
    // Whether the notice "Registro excluído." follows a committed delete.
    virtual bool AvisaExclusao() const { return true; }
    virtual void LimpaCampos() {}
    // Shows the stored data again (the reload procedure).
    virtual void MontaTela() {}
    // Rows of the editor's main record set: none means the empty state.
    virtual int QuantidadeRegistros() const { return 0; }
    // Before every sequence, clicked or run from code, whatever the button.
    virtual void InicioComando(int /*indice*/) {}
    // After New cleared the fields for a new record.
    virtual void AposNovo() {}
    // After a committed save (refresh the list, show the saved record); modo is the mode the save ran in.
    virtual void AposGravar(int /*modo*/) {}
    // After a committed delete, before the editor is cleared and reloaded.
    virtual void AposExcluir() {}
    // Shows the data after a committed delete, or after the record shown was found gone: by default clears the
    // fields, sets mode 0 and runs MontaTela.
    virtual void RecarregaAposExcluir();
    // Whether the stored record shown is still there, asked before it is saved, deleted or shown again (Undo): false
    // stops the command, the editor having told the record gone and shown what is stored instead.
    virtual bool ConfereRegistroMostrado() { return true; }
    // The editor's own step when a delete or undo leaves nothing stored.
    virtual void EntraEstadoVazio() {}
    // The editor's adjustments to the buttons after the standard states.
    virtual void AjustaBotoes(EstadoBarra /*estado*/) {}
    // The question itself, over changes the editor knows of (its own, its tabs'): Yes runs `grava`, and the changes
    // count as saved once it stored them.
    Alteracoes PerguntaGravacao(const std::function<bool()>& grava);
    // A click on the list of the records that shows its current row's record though the row did not change (a new
    // record is typed, or the list's row stands for another): the row to show once the screen may show it, what the
    // record shown holds dealt with as for a move to another row (MudaRegistro); none when the user stays, and when
    // the row is the record shown with its changes, which a click on its own row keeps.
    std::optional<int> MostraPeloClique(int linha, const std::function<std::optional<int>()>& acha);
    bool MostraPeloClique() { return MostraPeloClique(0, {}).has_value(); }
    // The unsaved changes dealt with as the editor leaves the record shown for another or closes: the question
    // (PerguntaGravacao), unless the editor holds more than its machine tells (tabs with machines of their own) or
    // some changes are worth no question.
    virtual Alteracoes DeixaRegistro() { return PerguntaGravacao(); }
    // The editor is about to give its fields their texts by code (PreenchimentoPorCodigo, MostraRegistro): what the
    // keys typed before leave for the next one ends there, also in a field given the text it shows.
    virtual void AoPreencher() {}

    // The error of a failed write, shown by the machine once the transaction is rolled back: under the
    // editor's caption, or under the title given.
    void RegistraErro(const QSqlError& erro, const QString& titulo = QString())
    {
        m_erroGravacao = erro;
        m_tituloErro = titulo;
    }

    // Held while the editor fills its fields by code: the changes this raises are no edits.
    //     const auto preenchendo = PreenchimentoPorCodigo();
    [[nodiscard]] QScopedValueRollback<bool> PreenchimentoPorCodigo()
    {
        if (std::exchange(m_mostraAoPreencher, false))
            m_marcas.limpa();
        ++m_preenchimentos;
        AoPreencher();
        return QScopedValueRollback<bool>(m_preenchendo, true);
    }
    // The same while a record is shown by code (a list move, a choice that loads another record): the marks a
    // refused check left go first. The machine holds it around MontaTela and LimpaCampos.
    [[nodiscard]] QScopedValueRollback<bool> MostraRegistro()
    {
        m_mostraAoPreencher = false;
        m_marcas.limpa();
        ++m_preenchimentos;
        AoPreencher();
        return QScopedValueRollback<bool>(m_preenchendo, true);
    }
    bool preenchendo() const { return m_preenchendo; }

    // Runs a step of the editor's own that shows the stored record again when it fills the fields by code (Esc):
    // the first fill is a record shown (the marks a refused check left go before it), and the editor then
    // browses that record as after Undo, so a later Save can never insert it a second time. A step that fills
    // nothing (an Esc a screen leaves alone) keeps the mode and the buttons.
    void MostraArmazenado(const std::function<void()>& passo);

    // The sequences, for an editor that runs one from a step of its own (Esc runs Undo).
    bool Novo();
    bool Salva();
    bool Exclui();
    bool Desfaz();
    // The state the stored rows call for: browsing when there are some, else a new record in the empty state.
    void estadoConformeRegistros();
    // Runs what the showing does (the load, the step of each showing) with the errors and notices held, then tells
    // those raised so far and until the opener's own steps end, in their order; called each time the editor is
    // shown.
    void mostraErroPendente(const std::function<void()>& exibicao = {});

private:
    void monta();
    void limpa();
    // Runs a write in one transaction (or none, for an editor that writes no table); false (the error shown)
    // when nothing was stored.
    bool grava(const std::function<bool()>& escrita);
    // Whether an error or a notice waits for the editor's building to end (MostraErro).
    bool retemAvisos() const;
    // The editor whose window holds this one (a screen's tab run by a frame of its own), none for a window's own.
    MaquinaModos* editorExterno() const;

    QWidget* m_tela;
    QString m_legenda;
    QToolBar* m_barra = nullptr;
    QList<QAction*> m_botoes;
    EstadoBarra m_estado = EstadoBarra::Navegacao;
    MarcasFalha m_marcas;
    QSqlError m_erroGravacao;
    QString m_tituloErro;
    QList<std::function<void()>> m_pendentes;
    // The database errors waiting for the editor to show, as told (the text under whichever title).
    QSet<QString> m_errosPendentes;
    bool m_mostrado = false;
    // The showing's own steps run, or what was held is about to be told.
    bool m_exibindo = false;
    bool m_avisosAgendados = false;
    bool m_executando = false;
    bool m_preenchendo = false;
    // Fills by code so far, and whether the next one shows a stored record (MostraArmazenado).
    int m_preenchimentos = 0;
    bool m_mostraAoPreencher = false;
};

} // namespace zev
