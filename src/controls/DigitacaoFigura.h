#pragma once
// One reading of a figure typed key by key, for every control that takes figures: the numeric box (ValorMonetario), a
// one-line field whose rule holds a figure (RegraDigitacao::Figura) and a grid's cell of figures (GradeMatriz). Each
// asks it of the keys typed into it and does what it answers, so that the same keys give the same figure in each. It
// knows no widget.
//
// The decimal comma goes where it is typed: the digits before it are the whole part, those after it the decimals
// ("80,5" is eighty and a half, "100," a hundred, in the numeric box as well, which puts a comma of its own in as the
// digits come). After it the digits fill the decimals as they are typed, as many as the control takes; one more is
// refused, and so is a second comma. A control that takes no decimals refuses the comma, and the digits typed after
// it too, until a key other than a digit (a modifier alone is none) or the control is left: they are the decimals the
// user meant, which joined to the figure would make it ten times larger ("72000,5" keeps 72.000). So too where the
// comma would start a whole part longer than the control's length lets a figure have (the numeric box's limit): the
// decimals after it would be lost to the limit unseen, and the box would complete the figure with zeros. Each refusal
// comes with the words the control shows in a note at itself (MostraNota), the same in every control.
//
//     DigitacaoFigura m_digitacao;   // one per control
//     const JuizoTecla juizo = m_digitacao.tecla({texto, inicio, selecionados, casas}, caractere);
//     if (juizo.recusada) { MostraNota(this, juizo.nota); return true; }

#include <QChar>
#include <QString>

namespace zev {

// The decimals of a control that takes as many as are typed.
inline constexpr int kCasasLivres = -1;

// Where the comma the text holds came from, which says what a comma or a digit typed does with it.
enum class VirgulaDoTexto {
    // The numeric box's own, put in as the digits came and moved as they go on: a comma typed takes its place.
    DaCaixa,
    // Typed: the digits after it fill the decimals, as many as the control takes. Every comma of a one-line field or
    // of a grid's cell is one.
    Digitada,
    // That of a figure the numeric box completed as it was left, or was given by the program: the digits go the box's
    // own way, and a comma typed is a second one.
    DaFigura,
};

// The text a key comes to.
struct TextoDigitado {
    QString texto;
    int inicio = 0;           // the caret, or the start of the selection the key takes the place of
    int selecionados = 0;     // the characters of that selection
    int casas = kCasasLivres; // the decimals the control takes; 0: none
    VirgulaDoTexto virgula = VirgulaDoTexto::Digitada;
    // The longest text the control takes, its whole part written with the thousands points, the comma and every decimal
    // (the numeric box's length limit); 0: the control's own length limit alone says.
    int tamanho = 0;
};

// What the control does with a key typed.
struct JuizoTecla {
    bool recusada = false;
    // The words the control shows at itself as it refuses the key.
    QString nota;
    // A comma taken: the digits of the figure before it and after it, the text's other separators (the box's own comma,
    // the thousands points) left out.
    QString inteiros;
    QString decimais;
    // The digits typed next are refused with the same words: they are the decimals of a figure the control refused.
    bool recusaSeguintes = false;
};

// A character typed into the text (a digit, the comma, or any other, which the figure leaves to the control), judged on
// its own.
JuizoTecla JulgaTecla(const TextoDigitado& texto, QChar caractere);

// The keys typed into one control, each judged as JulgaTecla does and as the keys before it left the control: after a
// comma refused where no decimals go, or after a whole part longer than the control lets a figure have, the digits are
// refused too.
class DigitacaoFigura {
public:
    // Judged without keeping anything for the next key: a key that does not reach the control (a figure pasted, which
    // the paste tells of as a whole).
    JuizoTecla julga(const TextoDigitado& texto, QChar caractere) const;
    // Judged and kept for the next key: each character typed into the control (Backspace and Enter among them),
    // refused or not.
    JuizoTecla tecla(const TextoDigitado& texto, QChar caractere);
    // A key that types no character (an arrow, Delete, a shortcut), given by its Qt::Key; a modifier alone is none.
    void semCaractere(int tecla);
    // The control left, or given its text by the program: the keys after it start afresh.
    void recomeca() { m_recusaDigitos = false; }
    // The digits typed now are refused: they follow a comma refused where no decimals go.
    bool recusandoDigitos() const { return m_recusaDigitos; }

private:
    bool m_recusaDigitos = false;
    QString m_notaDigitos;
};

// The words of the notes, said once for every control.
// "Este campo não aceita casas decimais."
QString NotaSemDecimais();
// "Este campo aceita duas casas decimais." (none: NotaSemDecimais)
QString NotaCasasDecimais(int casas);
// "Este campo já tem a vírgula decimal: aceita duas casas decimais."
QString NotaSegundaVirgula(int casas);
// "Este campo aceita até seis algarismos antes da vírgula."
QString NotaAlgarismosInteiros(int algarismos);

} // namespace zev
