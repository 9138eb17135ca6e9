#pragma once
// The program-wide variables through which the screens hand state to one another. Each keeps its
// original name; all start empty and are reset only by the setters that own them (and by tests). A
// variable comes in with the first screen or procedure that reads it.

#include "core/ChaveRelatorio.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>

namespace zev {

struct EstadoGlobal {
    // Installation. There is no database user or password with SQLite: the two credential variables
    // stay empty and nothing secret is handed to other components.
    QString gstrUsuarioBanco;
    QString gstrSenhaBanco;
    QString gstrAnoDeclaracao;
    QString gstrAnoBaseConfiguracao;
    QString gstrVersao;

    // Current report and report-level flags.
    QString gstrMineradorCPF_CNPJ;
    QString gstrAnoBaseZEV;
    bool gblnRetificador = false;
    QString gstrNomeDeclarante;
    bool gblnTituloArrendadoCedido = false;
    // Whether the open report has a mineral-water complex, a mine: set when a report is opened, read by the
    // summary long after the opening dialog is gone.
    bool blnModuloAgua = false;
    bool blnModuloLavra = false;
    bool gblnResumoEnvio = false;
    std::uint8_t gbytModoPendencias = 0;

    // Field colours and fixed values, set by the main window's load.
    QColor glngCorFundo;
    QColor glngCorBotao;
    QColor glngCorErro;
    int gintIdMinerioInicial = 0;

    // Dialog protocols.
    bool gblnSubstanciaAgua = false;
    // The screen that opened the KVT correlation dialog: "Reserva", "Bruta" or "Beneficiada".
    QString gstrOrigemCorrelacaoKVT;

    // Deletion protocol.
    int gintTipoExclusao = 0;
    QString gstrItemExclusao;
    bool gblnConfirmaExclusao = false;

    // Polygon check results.
    int gintResultadoPoligono = 0;
    QString gstrPontoPoligono1;
    QString gstrPontoPoligono2;
    std::array<double, 4> gdblValores{};

    // The open report's key, as a screen reads it once to pass it down.
    ChaveRelatorio chaveRelatorio() const { return {gstrMineradorCPF_CNPJ, gstrAnoBaseZEV}; }
};

// The one instance for the whole run.
extern EstadoGlobal g;

// Back to the program's start (tests).
void ReiniciaEstadoGlobal();

} // namespace zev
