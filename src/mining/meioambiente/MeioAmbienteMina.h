#pragma once
// A mine's environment chapter as stored: the operating licence, the waste generated and the area reforested in
// the base year, the management structure and the situation of the recovery programme on the mine's row of
// tb_Mina_Minerador, and its lists of impacts, control and monitoring measures and accident kinds (the shared
// environment lists, through the mine's profile). A mine has environment data when its programme is filled.
//
// Each writer is one transaction joining the caller's (the screen's save or delete): on failure nothing of it
// stays and the error comes back. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/meioambiente/MeioAmbienteUnidade.h"

#include <QSqlError>
#include <QString>

#include <optional>

namespace zev::mineracao {

const unidades::PerfilMeioAmbiente& PerfilMeioAmbienteMina();

struct MeioAmbienteMina {
    std::optional<QString> numeroLicenca;
    std::optional<QString> dataValidade; // "dd/mm/yyyy"
    std::optional<QString> orgaoEmissor;
    std::optional<QString> programa;        // "I" none, "E" in execution, "N" not executed
    std::optional<double> esteril;          // m³
    std::optional<double> areaReflorestada; // ha
    bool eia = false;
    bool rima = false;
    bool prade = false;
    bool pca = false;
    unidades::ListasAmbientais listas;
    friend bool operator==(const MeioAmbienteMina&, const MeioAmbienteMina&) = default;
};

// The mine's stored chapter; empty when the report has no such mine.
bool LeMeioAmbienteMina(const ChaveRelatorio& chave, qint64 idMina, std::optional<MeioAmbienteMina>& dados,
                        QSqlError* erro = nullptr);
// Writes the mine's environment columns and replaces its three lists. Refused ("Mina não cadastrada.") when the
// report has no such mine, so nothing is reported as saved that was not.
bool GravaMeioAmbienteMina(const ChaveRelatorio& chave, qint64 idMina, const MeioAmbienteMina& dados,
                           QSqlError* erro = nullptr);
// Empties the mine's environment columns (the four boxes unticked) and deletes its lists; the mine stays. Refused
// like GravaMeioAmbienteMina.
bool ExcluiMeioAmbienteMina(const ChaveRelatorio& chave, qint64 idMina, QSqlError* erro = nullptr);

// The report's mines with environment data, for the list under the screen: IdMina, DescMina, EsterilTotalGerado
// and AreaReflorestada as "#,##0", NumeroLicencaOperacao, DataValidade, OrgaoAmbientalEmissor, by name.
ConsultaLista ConsultaMinasComMeioAmbiente(const ChaveRelatorio& chave);
// Every mine of the report (IdMina, DescMina).
ConsultaLista ConsultaMinasMeioAmbiente(const ChaveRelatorio& chave);
// The mines still to be registered: neither reforested area nor programme.
ConsultaLista ConsultaMinasSemMeioAmbiente(const ChaveRelatorio& chave);

} // namespace zev::mineracao
