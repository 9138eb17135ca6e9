#pragma once
// The numeric text box in which screens take quantities and amounts. One run of digits typed into the empty box, or
// over its whole text (selected, or the zero the screen shows for a figure not given), fills the figure from the right:
// the box puts in the thousands points and the decimal comma as the digits come, and with NumDecimais 2 or 3, once the
// decimals are full, every further digit moves the comma one place right, so the last digits typed are the decimals
// ("8050" is 80,50). Any other key, a click or leaving the box ends the run.
//
// Otherwise the box takes what the user writes as a text field does, each key where the caret is, judged as the
// one-line fields of figures and the grids' cells judge it (DigitacaoFigura.h): taken while the text it leaves can
// still become a figure a paste of it gives, with no more decimals than NumDecimais. The comma or the point that ends a
// run goes where it is typed, the digits before the caret the whole part ("80,5" is 80,50 once left, "100," 100,00,
// "80.5" 80,50, "1.000" 1.000,00); a selection that is not the whole text is replaced in place. The box groups the
// whole part by thousands while the user has typed no point, and keeps his points where he typed them; leaving, it
// reads the text as a paste of it reads it and completes the decimals. A second comma, a decimal past NumDecimais, a
// point out of place
// ("1.0.0"), the minus sign, and the comma where the box takes no decimals, are refused and told in a note at the box,
// and so are the digits typed after them until another key or the box is left ("72000,5" keeps 72.000). A refused key
// changes nothing: no Change, no edit. A double click selects the whole figure.
//
// The inner field raises its events to the screen first, with the arguments by reference: a TeclaDigitada
// handler that sets the character to 0 discards the key before the control sees it. Change is raised on
// every change of the text, before the control reformats it, and again for the reformatted text.
//
// A locked field (the screens lock computed totals) ignores typing altogether. A figure takes fifteen digits at most,
// whatever the length limit lets in: a sixteenth would be stored as another figure than the one shown.
//
// What the user puts in by other ways than typing (a paste with the keyboard, the context menu or the middle
// button, a drop, an undo) is judged as its characters typed where it goes. Over the whole text it is read as the
// figure it shows ("1.500,50", "1500.5") and typed into the box as the user types that figure: the screen's
// TeclaDigitada handlers and the box's own key filter take each key as they take a typed one. What goes into a part of
// the text is typed there, character by character. A text that is no figure, a figure the box cannot hold as typed (a
// sign, more decimals than it shows, more characters than its length limit lets in) or one a key handler refuses a key
// of is refused whole, and told in a note at the box: the box keeps the figure it had, as it does for Ctrl+V with the
// clipboard empty. An assigned text that is no figure empties the box, and what a deletion leaves
// without a digit (a sign or a separator alone) empties it too. The screen's handlers hear a pasted figure's keys, but
// the marks of a changed record they make on them stand only when the paste changed the figure the box holds
// (ColagemEmCurso).

#include "controls/DigitacaoFigura.h"

#include <QColor>
#include <QString>
#include <QVariant>
#include <QVariantHash>
#include <QWidget>

#include <optional>
#include <utility>

class QKeyEvent;
class QLineEdit;

namespace zev {

class VigiaDigitos;

class ValorMonetario : public QWidget {
    Q_OBJECT
    // The text as a screen's layout shows and reads it back.
    Q_PROPERTY(QString Text READ Text WRITE setText USER true)
public:
    explicit ValorMonetario(QWidget* parent = nullptr, const QString& nome = QString());

    QLineEdit* txtValorMonetario() const { return m_txt; }

    // Enabling and font are the widget's own (setEnabled, setFont): the inner field follows them.

    // Completes the text as leaving the field does; screens call it before reading Text while the field
    // may still have the focus.
    void Executa_txtValorMonetario_Lostfocus();

    QColor BackColor() const;
    void setBackColor(const QColor& cor);
    QColor ForeColor() const;
    void setForeColor(const QColor& cor);
    bool Locked() const;
    void setLocked(bool travado);

    // 0, 2 or 3 decimals; any other value turns formatting off.
    int NumDecimais() const { return m_numDecimais; }
    void setNumDecimais(int casas) { m_numDecimais = casas; }

    // The figure as the screen reads it for its checks and saves: the text shown, read as a paste of it reads a point
    // the user typed ("80.5" is "80,5"), or, while the box shows a figure assigned by code rounded to its decimals,
    // that figure whole ("12,345" behind "12,35").
    QString Text() const;
    // Assigning runs the same change processing as typing; a text that is no figure empties the box. The figure
    // assigned stays behind the text shown, with every decimal it has, until the user edits the box or another
    // text is assigned: a stored figure shown and saved again keeps what was stored.
    void setText(const QString& texto);

    // Typing stops once the whole text (points and comma included) is longer than this, the selection a key replaces
    // not counted: a number or a numeric text.
    QVariant TamanhoMax() const { return m_tamanhoMax; }
    void setTamanhoMax(const QVariant& tamanho) { m_tamanhoMax = tamanho; }

    int SelStart() const;
    void setSelStart(int inicio);
    int SelLength() const;
    void setSelLength(int tamanho);
    QString SelText() const;
    void setSelText(const QString& texto);

    // Design-time settings: read when the hosting screen is built, written without the defaults.
    void LePropriedades(const QVariantHash& propriedades);
    QVariantHash GravaPropriedades() const;

    // The box refuses the key as a figure's (a second comma, a decimal past NumDecimais, a point out of place, the
    // minus, the comma where it takes no decimals, and the digits after any of them): typed, it changes nothing, and
    // the box tells why. What a screen's handler makes of the key is not looked at.
    bool TeclaRecusada(const QKeyEvent* tecla) const;

Q_SIGNALS:
    void Click();
    void DblClick();
    void TeclaPressionada(int& codigoTecla, int shift);
    void TeclaDigitada(int& codigoCaractere);
    void TeclaSolta(int& codigoTecla, int shift);
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void Change();
    // The user changed the figure: typed, deleted or pasted (not raised for a text set by code, nor for a
    // pasted text the box refuses). Comes after Change and the reformatting.
    void Editado();
    // Focus entering and leaving the control, as the hosting screen sees them (after the leaving format).
    void GotFocus();
    void LostFocus();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    bool teclaPressionada(QKeyEvent* evento);
    // True when the key was taken (typed, deleted, or Enter moving on).
    bool filtraCaractere(int keyAscii);
    void digitoDigitado(QChar digito);
    void marcaApagamento(int posicao);
    void textoMudou();
    void reformata();
    void posicionaCursor();
    void retiraSeparadorExtra();
    void atribui(const QString& texto);
    void recusaTexto();
    // The figure assigned by code that the box held before the edit, kept when the edit is refused.
    bool digitaColado(const std::optional<double>& figuraAntes);
    QString teclasDaFigura(const QString& colado) const;
    bool excedeTamanho() const;
    // The decimals the box takes as the user types: 0 where it places no comma.
    int casas() const;
    // What a key comes to: the text, the selection it takes the place of, and whether it is a run's (`corrida`).
    TextoDigitado textoDigitado(bool corrida) const;
    // The key goes on the run of digits that fills the figure from the right (a digit typed into the empty box, over
    // its whole text or at the end of a run, or a comma or a point that ends a run).
    bool emCorrida(QChar caractere) const;
    // The figure's reading of a character typed (DigitacaoFigura), kept for the next one and told in a note where the
    // key is refused; a pasted figure's keys are only judged.
    JuizoTecla julgaNaFigura(QChar caractere, bool corrida);
    // The text a key taken leaves, written in the box as the user wrote it.
    void escreve(const JuizoTecla& juizo);
    // The text holds as many digits as a figure keeps exactly, but for those a digit typed now would replace.
    bool digitosCompletos() const;
    void ajustaAltura();

    QLineEdit* m_txt = nullptr;
    int m_numDecimais = 0;
    QVariant m_tamanhoMax = 22;

    bool m_formataDigitacao = true; // off only while the leaving format runs
    QString m_ultimaTecla;          // "Backspace", "Delete" or empty: where the caret goes
    QString m_digitoDigitado;       // the digit of the last digit key
    QString m_ultimoCaractere;      // last character of the text when that digit was typed
    int m_posicaoCursor = 0;
    int m_tamanhoSelecao = 0;
    int m_tamanhoAnterior = 0;
    bool m_apagaFinal = false;     // last deletion at the end of the text or one or two places before it
    bool m_zeroAdiante = false;    // last deletion elsewhere, with a "0" two or three places after the caret
    bool m_cursorNoInicio = false; // text assigned by the control: the caret starts at 0, as assignment puts it
    QString m_textoAceito;         // the figure the box holds, given back when a text that is no figure comes
    bool m_recusando = false;
    std::optional<double> m_figuraExata; // the figure last assigned by code, until the user edits the box
    bool m_edicaoDoUsuario = false;      // the change being processed comes from the user
    bool m_digitando = false;            // the box's own key handling is editing the text
    bool m_colando = false;              // a pasted figure is being typed: the edit is told once, when it is taken
    std::pair<int, int> m_selecaoAntes;  // caret (selection start) and selection length before the edit
    DigitacaoFigura m_digitacao;         // what the keys typed before leave for the next one
    VigiaDigitos* m_vigia = nullptr;     // the keys the screen takes first, while digits are refused
    bool m_corrida = false;              // a run of digits typed into the empty box fills the figure from the right
};

} // namespace zev
