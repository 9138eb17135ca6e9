#pragma once
// The tips' switches. A tip is offered while the user has not switched it off: tb_tela_dicas holds a row
// with the tip's column True for every "do not show again". The dialogs themselves are in
// controls/DialogoDica.h.

#include <QString>

#include <optional>

class QSqlError;

namespace zev {

enum class Dica { Geral, AgrupamentoLavra, AgrupamentoAgua, Reserva, Retificacao, Geologia, Substancia };

// The tb_tela_dicas column of a tip.
QString ColunaDica(Dica dica);

// The stored switch: true while the tip is switched off; nothing when the table cannot be read.
std::optional<bool> DicaDesligada(Dica dica);

// True while the tip is switched on (no row has its column True); false too when the switch cannot be read,
// for a tip only helps and never stands in the way.
bool DicaAtiva(Dica dica);

// Records the user's choice: switched off inserts a row naming the tip's column, switched on deletes them.
// False, with the error, when the choice could not be stored.
bool GravaEscolhaDica(Dica dica, bool naoMostrarMais, QSqlError* erro = nullptr);

} // namespace zev
