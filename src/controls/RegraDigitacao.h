#pragma once
// What a one-line text field makes of the characters that reach it, typed or pasted: the case they take
// and which of them it accepts. Control characters (a line break or a tab in a pasted text) never enter a
// one-line field.
//
//     MonitoraCampo(txtDBNomePF, {RegraDigitacao::Maiusculas});
//     MonitoraCampo(txtDBFixoPF_0, {RegraDigitacao::Livre, QStringLiteral("()-0123456789xX"), true});
//     MonitoraCampo(txtNacional, RegraDigitacao::Figura(QStringLiteral("0123456789,")));

#include <QString>

namespace zev {

struct RegraDigitacao {
    enum Caixa { Livre, Maiusculas, Minusculas };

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

    // A field of figures that takes the characters given.
    static RegraDigitacao Figura(const QString& aceitos)
    {
        RegraDigitacao regra{Livre, aceitos};
        regra.figura = true;
        return regra;
    }

    bool aceita(QChar c) const { return (aceitos.isEmpty() || aceitos.contains(c)) && !recusados.contains(c); }
    // The text in the field's case, without the characters it refuses and without control characters.
    QString aplica(const QString& texto) const;
};

} // namespace zev
