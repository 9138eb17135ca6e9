#pragma once
// One reading of a figure typed key by key, for every control that takes figures: the numeric box (ValorMonetario), a
// one-line field whose rule holds a figure (RegraDigitacao::Figura) and a grid's cell of figures (GradeMatriz). Each
// asks it of the keys typed into it and does what it answers, so that the same keys give the same figure in each. It
// knows no widget.
//
// The user writes a figure as text: each key makes the text it leaves (in the place of the selection, or at the caret),
// and it is taken while that text can still become a figure a paste of it gives (LeFiguraColada) that the control
// takes: no more decimals than the control's (a zero past them changes no figure), no sign, a point between groups of
// three digits ("1.000", "48.000,50") or before the decimals where no comma is ("80.5", read as the paste reads it). A
// key that leaves another text is refused (a second comma, a decimal too many, "1.0." after "1.0", the comma where the
// control takes no decimals or where the figure before it would pass the numeric box's length), and so are the digits
// and separators typed after it, until a key other than those (a modifier alone is none) or the control is left: they
// belong to the figure the user meant, which the keys taken would make another. Each refusal comes with the words the
// control shows in a note at itself (MostraNota), the same in every control. A text pasted is judged as its characters
// typed one by one, and refused with the words of the first one refused.
//
// The numeric box fills a figure from the right while one run of digits is typed into it empty, or over its whole
// text: its comma and its points are its own then, and a comma or a point typed takes their place where it is typed,
// the digits before the caret the whole part. The points of a figure the program gave a control are its own too: a
// digit typed into its whole part moves them, the figure read from its digits.
//
//     DigitacaoFigura m_digitacao;   // one per control
//     const JuizoTecla juizo = m_digitacao.tecla({texto, inicio, selecionados, casas}, caractere);
//     if (juizo.recusada) { MostraNota(this, juizo.nota); return true; }

#include <QChar>
#include <QString>

namespace zev {

// The decimals of a control that takes as many as are typed.
inline constexpr int kCasasLivres = -1;

// The text a key comes to.
struct TextoDigitado {
    QString texto;
    int inicio = 0;           // the caret, or the start of the selection the key takes the place of
    int selecionados = 0;     // the characters of that selection
    int casas = kCasasLivres; // the decimals the control takes; 0: none
    // The longest text the control takes, its whole part written with the thousands points, the comma and every decimal
    // (the numeric box's length limit); 0: the control's own length limit alone says.
    int tamanho = 0;
    // The numeric box is filling the figure from the right, its comma and points its own: a digit typed at its end
    // goes the box's way, and a comma or a point typed takes their place.
    bool corrida = false;
    // The points of the whole part are the control's, never typed: a digit or the comma typed moves them. The keys
    // judged by DigitacaoFigura say it themselves (no point typed since the control was given its text).
    bool pontosDoControle = false;
};

// What the control does with a key typed.
struct JuizoTecla {
    bool recusada = false;
    // The words the control shows at itself as it refuses the key.
    QString nota;
    // Taken: the text the key leaves and the caret after it, the box's own separators dropped where a comma or a point
    // takes their place. Empty for a key the figure leaves to the control (a letter, Backspace) and for a digit of the
    // box's run.
    QString texto;
    int cursor = 0;
};

// A character typed into the text (a digit, the comma, the point, the minus sign, or any other, which the figure
// leaves to the control), judged on its own.
JuizoTecla JulgaTecla(const TextoDigitado& texto, QChar caractere);

// A digit, the decimal comma, the point or the minus sign (a character code, as key handlers get it): what a figure is
// written with, which a screen's key handler leaves to the control of figures to judge (a minus it takes no negative
// figure with is refused there and told, not dropped unseen).
bool CaractereDeFigura(int caractere);

// The keys typed into one control, each judged as JulgaTecla does and as the keys before it left the control.
class DigitacaoFigura {
public:
    // Judged without keeping anything for the next key: a key that does not reach the control (a pasted figure's).
    JuizoTecla julga(const TextoDigitado& texto, QChar caractere) const;
    // Judged and kept for the next key: each character typed into the control (Backspace and Enter among them),
    // refused or not.
    JuizoTecla tecla(const TextoDigitado& texto, QChar caractere);
    // A text pasted in the place of the text's selection (the blanks around it dropped), judged as its characters
    // typed there one by one, and read once in as a figure the control takes: refused with the words of the first
    // character refused, or of the figure it is not. Taken: the text it leaves, and the caret after it.
    JuizoTecla colagem(const TextoDigitado& texto, const QString& colado) const;
    // A paste is being typed into the control: no key refused before it refuses those of the paste.
    void colando() { m_recusa = false; }
    // A paste taken (over the whole text, or into a part of it): the keys after it start afresh, the points it put in
    // the user's.
    void colou(const QString& colado, bool inteiro);
    // A key that types no character (an arrow, Delete, a shortcut), given by its Qt::Key; a modifier alone is none.
    // True for a key.
    bool semCaractere(int tecla);
    // The control left, or given its text by the program: the keys after it start afresh, and its points are its own.
    void recomeca();
    // The control entered, holding the text the program gave it: the first key typed takes the place of a zero it shows
    // for a figure not given (zeroDado).
    void entra();
    // The digits typed now are refused: they follow a key refused.
    bool recusandoDigitos() const { return m_recusa; }
    // A point was typed since the control was given its text: its points are the user's, read as the paste reads them.
    bool pontoDigitado() const { return m_ponto; }
    // The text is the zero the program shows for a figure not given ("0", "0,00"), no key typed since the control was
    // entered: a key typed takes its place.
    bool zeroDado(const QString& texto) const;

private:
    TextoDigitado comPontos(const TextoDigitado& texto) const;

    bool m_recusa = false;
    QString m_nota;
    bool m_ponto = false;
    bool m_dado = false;
};

// The text typed with a point into a control of so many decimals, as the control is left with it: as a paste of it
// reads it (FiguraEscrita). A group of thousands begun and left short ("1.000.5", "72.5" where no decimals go) is no
// figure the paste takes: its digits go with its point ("1.000", "72"), as a comma refused takes the digits after it,
// and `nota` gets the words the control shows for it (empty where nothing went).
QString FiguraDeixada(const QString& texto, int casas, QString& nota);

// The words of the notes, said once for every control.
// "Este campo não aceita casas decimais."
QString NotaSemDecimais();
// "Este campo aceita duas casas decimais." (none: NotaSemDecimais)
QString NotaCasasDecimais(int casas);
// "Este campo já tem a vírgula decimal: aceita duas casas decimais."
QString NotaSegundaVirgula(int casas);
// "Este campo aceita até seis algarismos antes da vírgula."
QString NotaAlgarismosInteiros(int algarismos);
// "Este campo aceita o ponto só entre grupos de três algarismos."
QString NotaPonto();
// "Este campo não aceita números negativos."
QString NotaNegativo();
// "O texto colado não é um número."
QString NotaTextoColado();
// "Este campo não aceita o número colado." (a figure whose keys the control or its screen refused)
QString NotaNumeroColado();

} // namespace zev
