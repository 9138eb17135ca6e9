#pragma once
// The record dialog that edits a list its opener holds (the operator, supplier and plant-feed dialogs): a modal
// dialog of fixed size in the dialogs' font, its controls from a layout table, the four-button tool bar on the
// shared mode machine, the wiring of fields the dialogs have in common, and the way out ("Retornar", the window's
// close) that asks about an entry typed and not saved. The opener stores the list: the machine opens no
// transaction.

#include "controls/LayoutTela.h"
#include "controls/MaquinaModos.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace zev {

class GradeFlex;
class UCComboBox;
class ValorMonetario;

// The keys a number field takes: Backspace, the digits, the decimal comma (the box takes it where it takes decimals,
// and says why where it takes none) and the characters `aceitos`; Enter moves on.
struct DigitacaoNumero {
    QString aceitos;
    // Enter counts as an edit too (the edit state follows every key).
    bool enterAltera = false;
};

class DialogoRegistro : public QDialog, public MaquinaModos {
    Q_OBJECT
protected:
    // nome: the dialog's object name; legenda: its caption; its size in twips.
    DialogoRegistro(const QString& nome, const QString& legenda, int largura, int altura, QWidget* parent);

    bool GravaNoBanco() const override { return false; }
    // Each time the dialog is shown by the program (not as the window system brings it back).
    virtual void AoMostrar() {}
    void showEvent(QShowEvent* evento) override;

    // "Retornar": an entry typed and not saved is asked about first ("Salvar alterações?"): Cancelar keeps the dialog
    // with the entry, Sim saves it and keeps the dialog open on what the save left (the entry stored, or its check's
    // refusal), Não drops it. Then AoRetornar, and the dialog closes. The window's close (its title bar, Alt+F4) goes
    // the same way; Esc and the dialog's own Cancel keep their meaning.
    void Retorna();
    // An entry typed and not saved, which leaving would lose.
    virtual bool EntradaPendente() const { return temAlteracoes(); }
    // The dialog's own steps on the way out: before the question, and once the user leaves.
    virtual void AntesDeRetornar() {}
    virtual void AoRetornar() {}
    void closeEvent(QCloseEvent* evento) override;
    // The dialog asks under the title it shows, which may name what the entries are for.
    QString TituloPerguntaGravacao() const override { return windowTitle(); }

    // The controls of the table by name, of each kind.
    QLineEdit* caixa(const QString& nome) const;
    UCComboBox* lista(const QString& nome) const;
    ValorMonetario* numero(const QString& nome) const;
    QRadioButton* opcao(const QString& nome) const;
    QLabel* rotulo(const QString& nome) const;
    QPushButton* botaoTela(const QString& nome) const;
    GradeFlex* grade(const QString& nome) const;

    // The tool bar at the dialog's top left; its buttons run ExecutaComando.
    QToolBar* criaBarra(const QString& nome);
    // A number field takes the keys `regra` allows; every key (Enter only when the rule says), Delete and edit
    // calls `editado`. A change puts the caret at the end and gives the field its background back.
    void ligaNumero(ValorMonetario* campo, const DigitacaoNumero& regra, const std::function<void()>& editado);
    // Enter in the list moves on.
    void ligaEnter(UCComboBox* lista);
    // Enter belongs to the fields: no button is a default button.
    void semBotaoPadrao();
    // The grid that lists the dialog's entries, whose current row is the entry shown: every move of the user's to
    // another row (a click, a key) asks about what the entry shown holds unsaved first, as a screen's list does
    // (MudaRegistro), and `mostra` shows the row's entry once the row changed; a click on the current row shows its
    // entry too while a new one is typed, asking first about what was typed. An entry is named by its text in the
    // key column: saved, the entry chosen is found again by it.
    void DefineListaRegistros(GradeFlex* lista, int colunaChave, const std::function<void()>& mostra);

    LayoutTela m_layout;

private:
    // The question on the way out: whether the dialog may close.
    bool podeRetornar();
};

} // namespace zev
