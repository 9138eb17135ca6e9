#pragma once
// The save check as data. A screen lists its rules in the order they are tried and the chapter-screen
// frame runs the list before every save: the first rule that fails shows its message (message 109,
// "Campo obrigatório não informado.", unless the rule has its own) and marks its field as the rule says,
// with the error colour, the focus or the whole text selected. The generic kinds look at the field
// alone; a screen's special rule asks the screen's own predicate (TelaCapitulo::RegraEspecialFalha).
//
//     DefineRegrasCritica({
//         {RegraCritica::SemDigito, "mskDBCPFPF", {}, true, true},
//         {RegraCritica::Especial, "mskDBCPFPF", "CPF Inválido.", false, false, true, IdInvalido},
//         {RegraCritica::TextoVazio, "txtDBNomePF", {}, true, true},
//         {RegraCritica::SemEscolha, "cmbDBUFPF"},
//     });

#include "controls/MarcasFalha.h"
#include "core/Falha.h"

#include <QString>

#include <optional>

class QWidget;

namespace zev {

struct RegraCritica {
    enum Verificacao {
        TextoVazio, // the field's text (its user property) is empty; blanks pass
        SemEscolha, // nothing chosen in the combo box, data-bound or plain
        SemDigito,  // nothing but blanks typed in the masked field's placeholders
        Especial,   // the screen's predicate says the rule fails
    } verificacao;
    QString campo;    // the control's name
    QString mensagem; // empty: message 109
    bool cor = true;  // the field turns to the error colour
    bool foco = false;
    bool seleciona = false; // the whole text selected and focused
    int especial = 0;       // a special rule: which of the screen's own checks
};

// Whether a generic rule fails for its field; a special rule is the screen's to answer.
bool RegraFalha(const RegraCritica& regra, const QWidget* campo);
// The failure a rule gives when it fails: its message (109 unless it has its own), its field painted, focused or
// selected as the rule says.
Falha FalhaDaRegra(const RegraCritica& regra);

} // namespace zev
