#pragma once
// The program-wide variables through which the screens hand state to one another. Each keeps its
// original name; all start empty and are reset only by the setters that own them (and by tests).

#include <QColor>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace zev {

using MatrizTexto = QVector<QVector<QString>>; // [column][row], sized by the screen that fills it
using MatrizValores = QVector<QVector<QVariant>>;

struct EstadoGlobal {
    // Connection and installation. There is no database user or password with SQLite: the two
    // credential variables stay empty and nothing secret is handed to other components.
    QString gstrStringConexao;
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
    QString gstrOrigemCorrelacaoKVT;
    int gintTipoMercado = 0;
    bool gblnMinerioCadastrado = false;
    QString gstrMinerioCadastrado;
    bool gblnEspecificaProfissao = false;
    QString gstrEspecificaProfissao;
    QString gstrEspecificaAto;
    QString gstrEspecificaFrequencia;
    QString gstrOrigemTransferencia;
    bool gblnFornecedorAlterado = false;
    bool gblnTransferenciaAlterada = false;
    bool gblnTransfBeneficiadaAlterada = false;
    QString gstrOrigemGrupoEmpresarial;
    std::optional<QStringList> gcolGrupamentoMineiro; // unset = nothing; keys are the texts themselves
    int gintIdMinaAtual = 0;
    QString gstrMinaSelecionada;
    QString gstrDescricaoAnterior;
    bool gblnSubstanciaAgua = false;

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

    // Work arrays, sized by the screens that fill them.
    MatrizTexto gstrMatrizFornecedor;
    MatrizTexto gstrMatrizTransferencia;
    MatrizTexto gstrMatrizTransfBeneficiada;
    MatrizTexto gstrMatrizOperador;
    MatrizValores gxaValoresCFEM;
    MatrizValores gxaApuracaoCFEM;
    QStringList gstrMatrizTabelas;

    // Polygon check results.
    int gintResultadoPoligono = 0;
    QString gstrPontoPoligono1;
    QString gstrPontoPoligono2;
    std::array<double, 4> gdblValores{};

    // Written and never read.
    bool gblnEhCNPJ = false;
    bool gblnEspecificaFrequencia = false;
    QString gstrAbaSelecionada;
    bool gblnMinerioIncluido = false;

    // Report key helpers.
    bool relatorioAberto() const { return !gstrMineradorCPF_CNPJ.isEmpty(); }
    bool declaranteEhPessoaFisica() const { return gstrMineradorCPF_CNPJ.size() == 14; }
};

// The one instance for the whole run.
extern EstadoGlobal g;

// Back to the program's start (tests).
void ReiniciaEstadoGlobal();

} // namespace zev
