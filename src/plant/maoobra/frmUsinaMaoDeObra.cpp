/*
 * Opens the shared labour screen with a profile made for plants, built in full before the base
 * constructor receives it.
 */
#include "plant/maoobra/frmUsinaMaoDeObra.h"

namespace zev {

namespace {

// Starts from the shared profile and changes only the captions at positions 0 and 3, so the others
// stay as PerfilDe gives them.
PerfilMaoObra PerfilUsinas()
{
    PerfilMaoObra p = PerfilDe(unidades::UsinasMaoObra(), QStringLiteral("frmUsinaMaoDeObra"),
                               QStringLiteral("Mão-de-Obra, Saúde e Segurança do Trabalho - Beneficiamento"),
                               QStringLiteral("Usina:"), 480, QStringLiteral("Selecionar Usina"),
                               QStringLiteral("Usina"), QStringLiteral("C1.3.1.7"));
    // The plants' captions of PCMSO and SESMT end in a blank.
    for (const size_t i : {size_t{0}, size_t{3}})
        p.estruturas[i] += QLatin1Char(' ');
    return p;
}

} // namespace

frmUsinaMaoDeObra::frmUsinaMaoDeObra(QWidget* parent) : TelaMaoObra(PerfilUsinas(), parent) {}

} // namespace zev
