#pragma once
// A plant's environment chapter as stored: the liquid effluents and solid tailings generated and the area reforested
// in the base year, the management structure and the tailings-dam answer on the plant's row of tb_Usina, and its
// lists of impacts, control and monitoring measures and accident kinds (the shared environment lists, through the
// plant's profile). Within a report a plant's number names one plant of one owner: the owner is read from its row.
//
// Each writer is one transaction joining the caller's (the screen's save or delete): on failure nothing of it
// stays and the error comes back. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "core/Falha.h"
#include "unidades/meioambiente/MeioAmbienteUnidade.h"

#include <QSqlError>
#include <QString>

#include <optional>

namespace zev::usina {

const unidades::PerfilMeioAmbiente& PerfilMeioAmbienteUsina();

// The chapter of one plant. Reading gives none when the report has no such plant; writing puts the answers on the
// plant's row and replaces its three lists; deleting empties the answers (boxes unticked, no dam answer) and the
// lists, the plant and its other data staying. A write of a plant the report lacks is refused ("Usina não
// cadastrada."), so nothing is reported as saved or deleted that was not.
struct MeioAmbienteUsina {
    unidades::ListasAmbientais listas;
    std::optional<QString> barragem;        // "S" the plant has tailings dams, "N" none
    std::optional<double> efluentes;        // m³ a year
    std::optional<double> rejeitos;         // m³ a year
    std::optional<double> areaReflorestada; // ha
    // The management structure: EIA, RIMA, PRAD and PCA.
    bool eia = false, rima = false, prade = false, pca = false;
    friend bool operator==(const MeioAmbienteUsina&, const MeioAmbienteUsina&) = default;
};

// Every plant of the report (IdUsina, DescUsina), by name.
ConsultaLista ConsultaUsinasMeioAmbiente(const ChaveRelatorio& chave);
// The plants still to be registered: no quantity and no impact, measure or accident (the boxes and the dam answer
// are not looked at), by name.
ConsultaLista ConsultaUsinasSemMeioAmbiente(const ChaveRelatorio& chave);

bool LeMeioAmbienteUsina(const ChaveRelatorio& chave, qint64 idUsina, std::optional<MeioAmbienteUsina>& dados,
                         QSqlError* erro = nullptr);
bool GravaMeioAmbienteUsina(const ChaveRelatorio& chave, qint64 idUsina, const MeioAmbienteUsina& dados,
                            QSqlError* erro = nullptr);
bool ExcluiMeioAmbienteUsina(const ChaveRelatorio& chave, qint64 idUsina, QSqlError* erro = nullptr);

// The save check over the screen's values: at least one measure ticked, the effluents and the tailings given, the
// dam question answered and a plant chosen, in this order; the first failure only, painting what it names.
struct EntradaCriticaMeioAmbienteUsina {
    bool medidaMarcada = false;
    QString efluentes;
    QString rejeitos;
    bool barragemRespondida = false;
    bool usinaEscolhida = false;
};

std::optional<Falha> CriticaMeioAmbienteUsina(const EntradaCriticaMeioAmbienteUsina& e);

} // namespace zev::usina
