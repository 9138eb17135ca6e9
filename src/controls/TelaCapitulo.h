#pragma once
// The frame every chapter screen runs in: the four-button tool bar (New, Save, Delete, Undo), the edit
// mode, the changed-data flag, the save, delete and undo sequences around the screen's own procedures,
// Esc, and the save question when the screen is closed with unsaved changes.
//
// A screen derives from TelaCapitulo, places its controls on itself (below the tool bar, at the twips
// positions of its layout), wires its input fields with MonitoraCampo (or calls SetaTooBox from its own
// handlers), gives its save check as a table (DefineRegrasCritica) and overrides the procedures below. The frame runs
// every insert, update and delete in one transaction and shows "Registro incluído.", "Registro alterado." or "Registro
// excluído." only after the transaction was committed. A screen shapes the frame's sequences through the hooks
// below, never through slots of its own on the tool bar's actions: a sequence run from code
// (ToolbarZEV_ButtonClick) then takes the same steps as a click.

#include "controls/RegraCritica.h"
#include "controls/RegraDigitacao.h"

#include <QHash>
#include <QScopedValueRollback>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

class QAction;
class QKeyEvent;
class QLineEdit;
class QMdiSubWindow;
class QToolBar;

namespace zev {

// The numbered message texts that screens show by number.
QString TextoMensagem(int numero);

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

class TelaCapitulo : public QWidget {
    Q_OBJECT
public:
    // Tool-bar indices (the separators take 2, 4 and 6).
    enum Botao { BotaoNovo = 1, BotaoSalvar = 3, BotaoExcluir = 5, BotaoCancelar = 7 };
    enum class EstadoBarra { Navegacao, NovoRegistro, Vazio, Editado };

    // nome is the screen's object name (the form's name), legenda its caption and message title.
    TelaCapitulo(const QString& nome, const QString& legenda, QWidget* parent = nullptr);

    // 0: a stored record is shown unchanged; 1: a new record is being typed; 2: a stored record changed.
    int OperacaoForm = 0;
    // True once the user changed a watched field since the last load, clear or save.
    bool blnAlteraCampo = false;

    QToolBar* ToolbarZEV() const { return m_barra; }
    QAction* botao(int indice) const;
    EstadoBarra estado() const { return m_estado; }

    // Loads the screen: shows the stored data through MontaTela and ends in the browse state, or in the
    // empty state when nothing is stored. Runs once; showing the screen the first time runs it too.
    void Carrega();

    // Runs the sequence of a tool-bar button. Returns false when Save or Delete stopped (a failed check,
    // a refused or failed write, No to the delete question, nothing to delete) and while another sequence is
    // running.
    bool ToolbarZEV_ButtonClick(int indice);

    // The edit state: when the control a change came from (by default the focused one) is one of the
    // watched types, marks the record changed. Nothing happens while the screen fills its fields by code.
    void SetaTooBox(QWidget* controle = nullptr);
    // Marks the record changed by code, whatever has the focus; a new record stays new.
    void habilitaAlteracao(bool marcaCampo = true);
    void DefineEstado(EstadoBarra estado);
    // Puts the tool bar at its place in twips. When the style's buttons need more room than the twips give,
    // it stays whole and aligned on its right edge, and grows downwards — or upwards, keeping its lower edge
    // clear of what lies below.
    void PosicionaBarra(int left, int top, int largura, int altura, bool cresceParaCima = false);

    // Wires a field so that whatever changes it through the user calls SetaTooBox: characters typed (Esc
    // included), Backspace and Delete, text pasted or cut (with the keyboard, the context menu or the middle
    // button), a choice in a combo, a click of a button or box. Enter in a one-line field moves to the next
    // one. A one-line text field applies the rule to what is typed and pasted into it, and takes no control
    // character; a masked field's mask does that for it, and the rule's characters filter its keys.
    void MonitoraCampo(QWidget* campo, const RegraDigitacao& regra = {});

    // The tab controls (AbasTela) of the screen, as the chapter dispatcher selects them: by object name,
    // tabs from 0.
    bool AbaHabilitada(const QString& controle, int aba) const;
    void SelecionaAba(const QString& controle, int aba);

    // Size in twips of the window that holds the screen (default 7160 high by 9580 wide).
    void DefineTamanhoTwips(int altura, int largura);

protected:
    // The screen's procedures. The save check runs the screen's table of rules (a screen that checks more
    // overrides it and calls this one). The writing ones run inside the frame's transaction and return
    // true when they stored something. A write that fails is reported by the frame when the procedure hands its
    // error to RegistraErro; a procedure that refuses for its own reason shows its own message and returns
    // false.
    virtual bool CriticaGravacao();
    // A special rule of the save-check table: true when it fails.
    virtual bool RegraEspecialFalha(const RegraCritica& /*regra*/) const { return false; }
    virtual bool IncluirRegistro() { return false; }
    virtual bool AlterarRegistro() { return false; }
    // Asked after "Deseja excluir?" and before the transaction opens: the screen's own confirmation
    // (the shared deletion dialog of a cascade). False stops the delete.
    virtual bool ConfirmaExclusao() { return true; }
    // The question Delete asks first ("Deseja excluir?" unless the screen words it otherwise).
    virtual QString PerguntaExclusao() const { return TextoMensagem(103); }
    // Titles of that question and of the "Registro excluído." notice: the screen's caption unless the
    // screen titles them otherwise (a tab titles its notices with the screen it sits on).
    virtual QString TituloPerguntaExclusao() const { return m_legenda; }
    virtual QString TituloAvisoExclusao() const { return m_legenda; }
    virtual bool ExcluirRegistro() { return false; }
    virtual void LimpaCampos() {}
    // Shows the stored data again (the reload procedure).
    virtual void MontaTela() {}
    // Rows of the screen's main record set: none means the empty state.
    virtual int QuantidadeRegistros() const { return 0; }
    // Extra condition before the save question is asked on closing.
    virtual bool PodePerguntarGravacao() const { return true; }
    // Before every tool-bar sequence, clicked or run from code, whatever the button.
    virtual void InicioComando(int /*indice*/) {}
    // After New cleared the fields for a new record.
    virtual void AposNovo() {}
    // After a committed save (refresh the grid, show the saved record); modo is the mode the save ran in.
    virtual void AposGravar(int /*modo*/) {}
    // After a committed delete, before the screen is cleared and reloaded (e.g. rebuild the tree).
    virtual void AposExcluir() {}
    // Shows the data after a committed delete: the frame clears the fields, sets mode 0 and runs MontaTela. A
    // screen whose fields show its grid's current row after the delete does that here instead.
    virtual void RecarregaAposExcluir();
    // Esc pressed on the screen, after the focused field's own handling of the key: Undo, unless the screen
    // handles it otherwise (or not at all).
    virtual void TeclaEsc();
    // Each change SetaTooBox hears of, with the control it came from, whatever that control's kind: a screen
    // that tracks which part of its record was edited looks here.
    virtual void ControleAlterado(QWidget* /*controle*/) {}
    // The screen's own step when a delete or undo leaves nothing stored.
    virtual void EntraEstadoVazio() {}
    // Each time the screen becomes the main window's active chapter screen (not after its own dialogs).
    virtual void Form_Activate() {}

    // The save-check table, tried in its order.
    void DefineRegrasCritica(const QVector<RegraCritica>& regras) { m_regras = regras; }
    // The error of a failed write, shown by the frame once the transaction is rolled back: under the
    // screen's caption, or under the title given (the person procedures' messages keep theirs).
    void RegistraErro(const QSqlError& erro, const QString& titulo = QString())
    {
        m_erroGravacao = erro;
        m_tituloErro = titulo;
    }

    void DefineDicasBarra(const QString& novo, const QString& salvar, const QString& excluir, const QString& cancelar);
    // Class names (as QObject::inherits sees them) of the controls whose changes mark the record changed.
    void DefineTiposMonitorados(const QStringList& tipos) { m_tipos = tipos; }

    // Held while the screen shows data by code: the changes this raises (a combo's Click) are no edits. The
    // frame holds it around MontaTela and LimpaCampos; a screen holds it around fills of its own:
    //     const auto preenchendo = PreenchimentoPorCodigo();
    [[nodiscard]] QScopedValueRollback<bool> PreenchimentoPorCodigo()
    {
        return QScopedValueRollback<bool>(m_preenchendo, true);
    }

    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // A one-line text field's rule, and its text before the change being made.
    struct CampoTexto {
        RegraDigitacao regra;
        QString anterior;
    };

    bool Novo();
    bool Salva();
    bool Exclui();
    bool Desfaz();
    void monta();
    void limpa();
    void estadoConformeRegistros();
    bool teclaNoCampo(QWidget* campo, QKeyEvent* tecla);
    void textoEditado(QLineEdit* caixa);
    // Runs a save or delete procedure in one transaction; false (the error shown) when nothing was stored.
    bool gravaEmTransacao(const std::function<bool()>& escrita);
    QWidget* controleAtivo() const;
    void posicionaNaArea();
    void ligaAreaMdi();
    void subJanelaAtivada(QMdiSubWindow* janela);

    QString m_legenda;
    QToolBar* m_barra = nullptr;
    QList<QAction*> m_botoes;
    EstadoBarra m_estado = EstadoBarra::Navegacao;
    QStringList m_tipos;
    QVector<RegraCritica> m_regras;
    QHash<const QObject*, CampoTexto> m_textos;
    QSqlError m_erroGravacao;
    QString m_tituloErro;
    int m_altura = 7160;
    int m_largura = 9580;
    bool m_carregada = false;
    bool m_ligada = false;
    bool m_executando = false;
    bool m_ativa = false;
    bool m_preenchendo = false;
    bool m_reenviando = false; // a key converted by a field's rule is on its way to the field
};

} // namespace zev
