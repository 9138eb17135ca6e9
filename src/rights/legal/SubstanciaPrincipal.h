#pragma once
// The main substance (IdSubstancia) of the report's mines and plants, kept in step with the substances
// of the report's titles when a title is saved, a substance is taken off a title or a title is deleted.
//
// Words used below: a linked mine of a title has a row of tb_Mina_VELM_Minerador for that title with that
// IdMina and no IdAguaMineral; an unlinked mine has no row there at all; the report's plants are all its
// rows of tb_Usina, whoever owns them. The water substances 4 and 5 are left out wherever titles'
// substances are counted or collected.
//
// Each call is one transaction joining the caller's (the title writers run them inside theirs); on
// failure nothing it wrote stays and the error comes back. Nothing is shown.

#include "core/ChaveRelatorio.h"
#include "unidades/agrupamento/ProcessoVELM.h"

#include <QList>
#include <QSqlError>

#include <optional>

namespace zev::direitos {

// QtdSubstancias over a substance list: its single non-water substance, or none when there is none.
// maisDeUma tells the two cases of "none" apart (two or more non-water substances).
struct QuantidadeSubstancias {
    std::optional<qint64> unica;
    bool maisDeUma = false;
};
QuantidadeSubstancias QtdSubstancias(const QList<qint64>& substancias);

// Run before a title's own rows are written (a new title is not among the stored ones yet). substancias
// is the title's list; novo: a new title; substanciaAlterada: a substance was added or taken off since the
// title was shown. A title with one non-water substance gives that substance to its linked mines that no
// other title with substances reaches (never a water, even when a water is listed first).
//
// A new title gives its substance to the unlinked mines and the plants only while the report has no
// other title; once it has, the save clears only the main substance of those units that no title's
// substance (the new title's included) is any more, instead of every unit's.
bool AtribuirSubstanciaPrincipal(const ChaveRelatorio& chave, const ProcessoVELM& titulo,
                                 const QList<qint64>& substancias, bool novo, bool substanciaAlterada,
                                 QSqlError* erro = nullptr);

// Run while the substance's row under the title is still stored: clears the substance from the units that
// only this title supplied it to.
bool VerifExcluirSP(const ChaveRelatorio& chave, const ProcessoVELM& titulo, qint64 idSubstancia,
                    QSqlError* erro = nullptr);

// Run while the deleted title's rows are still stored: where the other titles leave exactly one non-water
// substance, the units get it.
bool AtribuirSubstanciaPrincipalExclusao(const ChaveRelatorio& chave, const ProcessoVELM& titulo,
                                         QSqlError* erro = nullptr);

} // namespace zev::direitos
