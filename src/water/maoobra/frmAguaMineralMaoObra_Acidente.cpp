#include "water/maoobra/frmAguaMineralMaoObra_Acidente.h"

namespace zev {

// The complexes' delete question names "esta Mina", as the screen words it.
frmAguaMineralMaoObra_Acidente::frmAguaMineralMaoObra_Acidente(QWidget* parent)
    : TelaMaoObra(
          [] {
              PerfilMaoObra p = PerfilDe(
                  unidades::ComplexosMaoObra(), QStringLiteral("frmAguaMineralMaoObra_Acidente"),
                  QStringLiteral("Mão-de-Obra, Saúde e Segurança do Trabalho na Água Mineral ou Potável de Mesa"),
                  QStringLiteral("Complexo de Envasamento e/ou Balneário:"), 3210,
                  QStringLiteral("Selecionar Complexo"), QStringLiteral("Mina"), QStringLiteral("C1.4.1.11"));
              // The screen has no consolidated workforce.
              p.consolidado = false;
              return p;
          }(),
          parent)
{
}

} // namespace zev
