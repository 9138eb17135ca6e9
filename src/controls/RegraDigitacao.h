#pragma once
// What a one-line text field makes of the characters that reach it, typed or pasted: the case they take
// and which of them it accepts. Control characters (a line break or a tab in a pasted text) never enter a
// one-line field.
//
//     MonitoraCampo(txtDBNomePF, {RegraDigitacao::Maiusculas});
//     MonitoraCampo(txtDBEMailPF, RegraDigitacao::Endereco());
//     MonitoraCampo(txtDBFixoPF_0, RegraDigitacao::Codigo(RegraDigitacao::Conteudo::Telefone, RegraDigitacao::Livre,
//                                                         QStringLiteral("()-0123456789xX"), true));
//     MonitoraCampo(txtNacional, RegraDigitacao::Figura(QStringLiteral("0123456789,"), 4));
//
// A field no chapter screen watches (a dialog's) takes its rule with AplicaRegra; both ways paste through ColaNaCaixa.

#include "controls/DigitacaoFigura.h"

#include <QString>

#include <optional>
#include <utility>

class QKeyEvent;
class QLineEdit;

namespace zev {

struct RegraDigitacao {
    enum Caixa { Livre, Maiusculas, Minusculas };
    // What the field holds, where a pasted text is read as that and not only by its characters: an e-mail or a site
    // address (lines pasted join without a blank, and one with a blank inside is no address), or a code people write
    // with punctuation and blanks the field may not take (a phone, a CPF, a CNPJ, either of the two, a CEP, a
    // mining-rights process, or a number written as its field takes it, a licence's or a council registration's).
    enum class Conteudo { Texto, Endereco, Telefone, Cpf, Cnpj, CpfCnpj, Cep, Processo, Numero };

    Caixa caixa = Livre;
    // The characters the field accepts; empty: every one. Backspace is always accepted.
    QString aceitos;
    // A typed key the field refuses moves the focus on, as Enter does.
    bool recusadaAvanca = false;
    // Characters refused among those accepted.
    QString recusados;
    // The Delete key marks the screen changed even where it removes nothing; false: only what it removes does.
    bool deleteMarca = true;
    // The field holds a figure: a text pasted over its whole text is read as the figure it shows and typed as that
    // figure is typed (its digits, and the comma where the field takes one), into a part of it only digits go, and
    // what the field's rules would not take whole is refused, the field keeping what it had.
    bool figura = false;
    Conteudo conteudo = Conteudo::Texto;
    // The decimals a field of figures that takes the comma takes after it (kCasasLivres: as many as are typed).
    int casas = kCasasLivres;

    // A field of figures that takes the characters given, where it takes the comma the decimals given after it, and
    // the point a figure is written with ("1.000", "80.5"), be it a field of whole figures: the point typed there is
    // judged as a paste of the text judges it, never dropped.
    static RegraDigitacao Figura(const QString& aceitos, int casas = kCasasLivres)
    {
        RegraDigitacao regra{Livre, aceitos.contains(u'.') ? aceitos : aceitos + u'.'};
        regra.figura = true;
        regra.casas = casas;
        return regra;
    }
    // An e-mail or a site address, in lower case.
    static RegraDigitacao Endereco()
    {
        RegraDigitacao regra{Minusculas};
        regra.conteudo = Conteudo::Endereco;
        return regra;
    }
    // A field of a code of the kind given, which takes the characters given.
    static RegraDigitacao Codigo(Conteudo conteudo, Caixa caixa, const QString& aceitos, bool recusadaAvanca = false)
    {
        RegraDigitacao regra{caixa, aceitos, recusadaAvanca};
        regra.conteudo = conteudo;
        return regra;
    }

    bool aceita(QChar c) const { return (aceitos.isEmpty() || aceitos.contains(c)) && !recusados.contains(c); }
    // A field of whole figures: it takes no decimal comma. The point it takes is the thousands point, never a decimal
    // one: "9.500" is nine thousand five hundred, and "9.5", a group left short, loses its digits with its point, told.
    bool semDecimais() const { return figura && !aceita(u','); }
    // The field takes a code (a phone, a CPF or CNPJ, a process number): its rule says of which kind, or it takes
    // digits among the few characters it accepts, no decimal comma, and no figure. A mask keeps its own paste rule
    // (CampoMascara).
    bool codigo() const;
    // The text in the field's case, without the characters it refuses and without control characters.
    QString aplica(const QString& texto) const;
    // A text that came into the field at once is no key typed into it: the rule would not take it as it stands (a
    // character it refuses or puts in another case, a control character), or it holds a blank among other characters
    // of an address (a blank typed comes alone).
    bool entrouSemTecla(const QString& entrou) const;
};

// The text, blanks around it dropped, is one code of the kind as people write it: a phone with its area code in
// brackets or not, its groups apart by a blank, a hyphen or a point, an extension after an "x" ("(61) 3312-0000",
// "61 3312 0000", "3312-0000 x 21"); a CPF, a CNPJ, a CEP or a process number in its digit groups, a separator of the
// kind, blanks or nothing between them ("123.456.789-09", "123 456 789 09", "70.040-020", "860.123/2008"). A code of
// another kind, a second code or anything after it ("(61) 3312-0000 / 2", "ramal 2") makes it none; a number written
// as its field takes it (a licence's) has no other writing: a blank inside stands between two numbers.
bool UmCodigo(RegraDigitacao::Conteudo conteudo, const QString& texto);

// The code a mask writes ("###.###.###-##" a CPF), Texto for a mask of no code (a date).
RegraDigitacao::Conteudo ConteudoDaMascara(const QString& mascara);

// The code a text pasted into a code's field stands for, blanks around it dropped, in the field's case: the text as it
// stands where the field takes every character of it; else, where it is one code of the field's kind as people write it
// (UmCodigo), its characters the field takes, the blanks and the separators of codes (". - / ( )") it refuses dropped;
// none for any other text (a letter where digits go, a line break inside it, two codes, a code and words).
std::optional<QString> CodigoColado(const RegraDigitacao& regra, const QString& colado);

// The text with each run of control characters inside it (a line break, a tab) as one blank, and none at its ends:
// what two lines pasted into a field of one line that takes text are ("AREIA FINA").
QString TextoNumaLinha(const QString& texto);

// Tells the user that a paste into a code's field was refused: the text is no code the field takes, or too long for it.
void AvisaCodigoRecusado(bool tamanho);
// Tells the user that a paste into an e-mail's or a site's field was refused: the text is no address (two of them, or
// words).
void AvisaEnderecoRecusado();

// A text put into a one-line field whole by other ways than typing (pasted with the keyboard, the context menu or the
// mouse, dropped), in place of `trocados` characters from `inicio` of the text the field holds. A field of figures
// reads it as the figure it shows, over its whole text, or as digits, into a part of it, and types it key by key: the
// key handlers of the field and of its screen take each key as they take a typed one. Any other field takes the text,
// without the blanks and line breaks around it where it takes no blank, in its case: a field that takes only some
// characters, digits among them, takes it whole or, where it has a character the field refuses (a line break inside
// it included), as the figure it shows, typed so; a code's field takes the code the text stands for (CodigoColado), or
// refuses it telling the user why; an address's field joins the lines of the text without a blank (an address wrapped
// over two lines is one address) and refuses one with a blank inside, telling the user; one that takes text puts one
// blank for each run of line breaks and tabs inside the text (two lines pasted into a name are one name) and takes
// what its length lets in, as typing does. What the field
// would not take whole (a character it refuses, a figure whose keys it would not all take, more characters than a
// field of figures or of a code holds) is refused: the field keeps what it had, and a field of whole figures tells the
// user of the decimals of a figure refused (AvisaDecimaisColados). True when the field's text changed.
bool ColaNaCaixa(QLineEdit* caixa, const RegraDigitacao& regra, const QString& colado, int inicio, int trocados);

// The whole text pasted where the field cut it to its length before it told of it (`entrou`, what came in, reaches the
// field's length): the clipboard's, or the mouse selection's, of which what came in is the start. None where the field
// cut nothing.
std::optional<QString> ColadoInteiro(const QLineEdit* caixa, const QString& entrou);

// An edit of a one-line field that no key made (a paste with the mouse or the context menu, a drop), reported by the
// field after it took the text in: the field is given back the text it held before (`antes`, with `selecao`, its
// caret and selection length then) and takes the text that came in through ColaNaCaixa, the whole text pasted where
// the field cut it to its length. True when the field's text changed.
bool ColaEdicaoSemTecla(QLineEdit* caixa, const RegraDigitacao& regra, const QString& antes,
                        std::pair<int, int> selecao);

// While ColaNaCaixa types a pasted figure or puts a text into this field: the field's edits then are the paste's own.
bool ColandoNaCaixa(const QLineEdit* caixa);

// A typed character the field's rule refuses: nothing goes in, and the focus moves on where the rule says so.
void RecusaTecla(QLineEdit* caixa, const RegraDigitacao& regra, QChar caractere);

// A key pressed in a field of figures that takes the decimal comma, or no decimals, read as the numeric box and a
// grid's cell read it (DigitacaoFigura.h): a second comma, a digit past the field's decimals, and where it takes none
// the comma and the digits typed after it, are refused and told in a note at the field; the keys of a figure being
// pasted are refused in silence, the paste telling of the figure. True when the key is refused: it changes nothing.
bool RecusaNaFigura(QLineEdit* caixa, const RegraDigitacao& regra, const QKeyEvent* tecla);
// The program gives the field its text, be it the one the field shows: the figure's typing starts afresh (a comma it
// refused before refuses no digit typed next). A change of the text does it by itself.
void RecomecaFigura(const QLineEdit* caixa);
// The figure typed into a field of figures, where the user typed a point, written as a paste of it reads it ("80.5" is
// "80,5"), as leaving the field writes it (before a command of the tool bar, which takes no focus, reads it); any other
// text as it stands.
void EscreveFigura(QLineEdit* caixa);

// The rule a one-line field keeps (given with MonitoraCampo or AplicaRegra): what its pastes and its keypad's decimal
// key follow. GuardaRegra keeps it; RegraDaCaixa gives it back, none for a field given no rule.
void GuardaRegra(QLineEdit* caixa, const RegraDigitacao& regra);
const RegraDigitacao* RegraDaCaixa(const QLineEdit* caixa);

// Holds a one-line field that no chapter screen watches (a dialog's) to a rule: each typed character it refuses is
// dropped (moving the focus on when the rule says so), the others take its case, and what comes in without a key or
// with Ctrl+V goes through ColaNaCaixa. A key handler installed on the field after this one sees the keys first,
// a pasted figure's keys included.
void AplicaRegra(QLineEdit* caixa, const RegraDigitacao& regra);

} // namespace zev
