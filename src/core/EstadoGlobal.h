#pragma once
// The program-wide variables through which the screens hand state to one another. Each keeps its
// original name; all start empty and are reset only by the setters that own them (and by tests). A
// variable comes in with the first screen or procedure that reads it.

#include "core/ChaveRelatorio.h"

#include <QColor>
#include <QSqlQuery>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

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
    QString gstrDescricaoAnterior;
    bool gblnSubstanciaAgua = false;
    // The screen that opened the KVT correlation dialog: "Reserva", "Bruta" or "Beneficiada".
    QString gstrOrigemCorrelacaoKVT;
    // An ore the ore-catalogue dialog added while the mineral-resources screen was open, as the reserves tab
    // lists it, until that tab next reloads.
    bool gblnMinerioCadastrado = false;
    QString gstrMinerioCadastrado;
    // The market kind of the buyers screen loaded last (1 mine, 2 plant, 3 mineral water), read by the use
    // dialog.
    int gintTipoMercado = 0;
    // The technician detail dialogs (profession and act, assistance frequency): whether the profession is asked too,
    // and the texts that the technician screens hand to the dialogs and get back from them.
    bool gblnEspecificaProfissao = false;
    QString gstrEspecificaProfissao;
    QString gstrEspecificaAto;
    QString gstrEspecificaFrequencia;

    // Deletion protocol.
    int gintTipoExclusao = 0;
    QString gstrItemExclusao;
    bool gblnConfirmaExclusao = false;

    // Person lookup: the person found and the lookup result sets, closed by the shared closing procedure.
    std::shared_ptr<QSqlQuery> grsPessoa;
    std::shared_ptr<QSqlQuery> grsMinerador;
    std::shared_ptr<QSqlQuery> grsEnderecoMinerador;
    std::shared_ptr<QSqlQuery> grsResponsavelRelatorio;
    std::shared_ptr<QSqlQuery> grsRepresentante;
    std::shared_ptr<QSqlQuery> grsResponsavelTecnico;
    std::shared_ptr<QSqlQuery> grsProprietarioUsina;
    std::shared_ptr<QSqlQuery> grsOperadorMina;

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
