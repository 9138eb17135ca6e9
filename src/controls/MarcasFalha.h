#pragma once
// Shows a refused check (Falha) on a screen or dialog and remembers what it painted, so that the next record
// shown — by a list move, Undo, Esc, New, after a save or a delete — starts from the colours the controls had
// before. Every error colour a screen paints goes through here; nothing restores colours by hand.
//
// The frame and the record dialogs own one (TelaCapitulo, MaquinaModos) and clear it whenever they show a
// record; a screen that paints a mark outside a check (a field refused as it is left) uses pinta(). The shared
// painters (PintaFundo, PintaMoldura, the data-bound list's and the numeric field's background, a grid
// column's background) tell the marks of the screen or dialog that holds the control of every error colour
// they paint (AnotaFundo), so a mark painted by hand goes with the others.

#include "core/Falha.h"

#include <QColor>
#include <QList>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QSqlError;

namespace zev {

class GradeMatriz;

// The backgrounds of input fields: the program's field colour, the save check's error colour, and the colour
// of buttons, frames and read-only fields.
QColor CorFundoCampo(const QWidget* campo);
QColor CorErroCampo();
QColor CorBotao(const QWidget* controle = nullptr);
void PintaFundo(QWidget* campo, const QColor& cor);
// A field's background (the role its style paints it with) in the colour given while the field is on; turned off, it
// shows what the desktop shows for a field turned off, whatever colour it was given (the fields' colour, the error
// colour), so that a field that takes nothing never looks like the fields to fill beside it, and gets the colour back
// when it is on again. Every painter of a field's background goes through here.
void DaFundo(QPalette& paleta, QPalette::ColorRole papel, const QColor& cor, const QWidget* campo);
// Frames and option buttons show their colour on the window's background.
void PintaMoldura(QWidget* controle, const QColor& cor);

// Told by a painter before it gives a control (or a grid column) a background: the error colour is noted by
// the marks of the nearest screen or dialog holding the control, with the look it had before; any other colour
// is the control's own look again, which the marks then leave alone.
void AnotaFundo(QWidget* controle, const QColor& cor);
void AnotaFundoColuna(GradeMatriz* grade, int coluna, const QColor& cor);

// The message box of a database error, under the title given, critical: what happened and what to do in the
// program's words, and under it the engine's "number - description" (TextoErro).
void MostraErroBanco(const QSqlError& erro, const QString& titulo);

class MarcasFalha {
public:
    // raiz: the screen or dialog whose controls the failures name.
    explicit MarcasFalha(QWidget* raiz);
    ~MarcasFalha();
    MarcasFalha(const MarcasFalha&) = delete;
    MarcasFalha& operator=(const MarcasFalha&) = delete;

    // The marks of the nearest screen or dialog that holds the control (the control itself included).
    static MarcasFalha* De(const QWidget* controle);

    // The message (under the failure's title, else tituloPadrao), then the tab, the emptied field, the marks,
    // the cell or list entry and the focus. Returns the message box's answer.
    int mostra(const Falha& falha, const QString& tituloPadrao);
    // The marks of the failure without its message.
    void marca(const Falha& falha);

    // Marks of a screen's own: a control in the error colour (a frame or an option button on its face), a
    // grid column, a grid cell made current in the error style.
    void pinta(QWidget* controle);
    void pintaColuna(GradeMatriz* grade, int coluna);
    void marcaCelula(GradeMatriz* grade, int linha, int coluna);
    // One control back to the look it had before it was marked (it stays unmarked at the next limpa).
    void restaura(QWidget* controle);

    // Everything marked goes back to the look it had before.
    void limpa();
    bool vazia() const { return m_campos.isEmpty() && m_colunas.isEmpty() && m_celulas.isEmpty(); }
    // Whether the control is marked now.
    bool marcado(const QWidget* controle) const;

private:
    struct Campo {
        QPointer<QWidget> controle;
        QPalette paleta;
        bool paletaPropria = false;
        bool preencheFundo = false;
        // The inner widget that carries the control's own background (a numeric field's text box).
        QPointer<QWidget> interno;
        QPalette paletaInterna;
        bool paletaInternaPropria = false;
    };
    struct Coluna {
        QPointer<GradeMatriz> grade;
        int coluna = -1;
        QColor cor;
    };
    struct Celula {
        QPointer<GradeMatriz> grade;
        int marcador = 0;
        QColor corTexto;
        QColor corFundo;
        std::optional<bool> negrito;
    };

    friend void AnotaFundo(QWidget* controle, const QColor& cor);
    friend void AnotaFundoColuna(GradeMatriz* grade, int coluna, const QColor& cor);

    QWidget* controle(const QString& nome) const;
    void restaura(const Campo& campo) const;
    // Notes the look a control or a column has before its first mark; esquece drops the note, keeping the look.
    void anota(QWidget* controle);
    void anotaColuna(GradeMatriz* grade, int coluna);
    void esquece(const QWidget* controle);
    void esqueceColuna(const GradeMatriz* grade, int coluna);

    QWidget* m_raiz;
    QList<Campo> m_campos;
    QList<Coluna> m_colunas;
    QList<Celula> m_celulas;
};

} // namespace zev
