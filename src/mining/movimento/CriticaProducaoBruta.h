#pragma once
// The check of a raw-production movement line before it is stored, over what the screen shows: the sale
// question, the four choices, the land question, the stocks and the adjustment's sign, the twelve months of
// both grids, the listed substances with the grade findings the screen keeps for them, and the transfers to
// plants. The first failure only, with its message, its icon and what to mark; the screen shows the message
// with its caption as title and marks, focuses or selects what the failure names. Figures are compared as the
// grids show them, to two decimals.
//
// The operational situation of the line's process and the CFEM notice after a change read the database.

#include "core/ChaveRelatorio.h"
#include "core/Falha.h"
#include "mining/movimento/MovimentoProducaoBruta.h"
#include "mining/movimento/TransferenciaUsinaMP.h"

#include <QSqlError>
#include <QString>

#include <optional>

namespace zev::mineracao {

struct EntradaCriticaMovimento {
    bool vendaVisivel = false; // Frame2
    bool vendaSim = false;
    bool vendaNao = false;
    bool minaEscolhida = false;
    bool processoEscolhido = false;
    bool municipioEscolhido = false;
    bool minerioEscolhido = false;
    bool terrenoSim = false;
    bool terrenoNao = false;
    QString estoqueInicial; // txtEstInicial(6)
    QString ajuste;         // txtAjustEstoq; zero ("0", "0,00") needs no sign
    bool sinalMais = false;
    bool sinalMenos = false;
    QString estoqueFinal; // txtEstFinal
    // IdCaracterizacaoOperacional of the process; nothing when the process has none.
    std::optional<int> situacaoOperacional;
    MesesMovimento meses;
    int substanciasListadas = 0;
    // The first listed substance (its index in lstSubstancia) without contained quantity, with a grade in "%"
    // above 100, with a grade in "g/t" above 1000000.
    std::optional<int> faltaContido;
    std::optional<int> teorAcima100;
    std::optional<int> teorAcimaMilhao;
    MatrizTransferencia transferencias;
};

enum class AlvoMovimento {
    FrameVenda,     // Frame2, optNaoDestino, optSimDestino and Label3
    Mina,           // cmbMina
    Processo,       // cmbVELM
    Municipio,      // cmbMunicipio
    Minerio,        // cmbMinerio
    Terreno,        // lblProdterrenoTerc, FraMinerioTerceiro, optProdTerrenoNao, optProdTerrenoSim
    EstoqueInicial, // txtEstInicial(6), marked and focused
    Sinal,          // Option1 and Option2
    Grades,         // the nine data columns; TdbGridProd focused on January, column 1
    Producao,       // column QtdProducao; TdbGridProd focused on January, column 1
    Nenhum,         // nothing marked
    Celula,         // the cell of `figura` in month `mes` made current in the error style; both grids refreshed
    Refresca,       // both grids refreshed
    Substancia,     // cmbSubstancia
    Contido,        // the list's entry `substancia` selected and shown, txtResMedCont marked
    Transferencia,  // cmdTransferencia shown, marked and focused
};

struct FalhaMovimento {
    int mensagem = 0; // number in the message table; 0 when texto holds the message
    QString texto;
    int icone = 0; // vbCritical, vbInformation
    AlvoMovimento alvo = AlvoMovimento::Nenhum;
    FiguraMensal figura = FiguraMensal::QtdProducao;
    int mes = -1;
    int substancia = -1;
    friend bool operator==(const FalhaMovimento&, const FalhaMovimento&) = default;
};

// CriticaMovimentacao: the first of the sixteen checks that fails; nothing when the line may be stored.
std::optional<FalhaMovimento> CriticaMovimentacao(const EntradaCriticaMovimento& entrada);

// The failure as the screen's frame shows it: the message, the controls marked, the cell or the list entry, the
// focus. What the value cannot say is the screen's: the grids refreshed and the cell's grid focused, the substance
// shown, the plant-feed button shown, the production grid on its first cell.
Falha FalhaNaTela(const FalhaMovimento& falha);

// DadosGridOK: the first month (January first) and, within it, the first pair of sale, consumption or transfer
// for transformation in which exactly one of quantity and value is zero; the figure returned is the zero one.
struct CelulaMovimento {
    FiguraMensal figura;
    int mes;
};
std::optional<CelulaMovimento> DadosGridOK(const MesesMovimento& meses);

// ErroEmTransferencia: the message (and its icon) when the plants recorded disagree with the grid totals.
std::optional<FalhaMovimento> ErroEmTransferencia(const EntradaCriticaMovimento& entrada);

// VerificaSituacaoOperacional: the process's situation code; nothing when the report has no row for it (or
// it holds no code), which the checks treat as a process not in activity.
bool VerificaSituacaoOperacional(const ChaveRelatorio& chave, const LinhaMovimento& linha, std::optional<int>& situacao,
                                 QSqlError* erro = nullptr);

// VerificaCustoInformado: whether the report has a mine cost group with an ore in it.
bool VerificaCustoInformado(const ChaveRelatorio& chave, bool& custoInformado, QSqlError* erro = nullptr);

// EmitirAvisoVerificarCFEM, after a change was saved: when the three value totals differ from those loaded and
// the line's ore is in a CFEM group of the line, `aviso` receives the warning (shown with the exclamation
// icon); otherwise it is empty and, with the totals unchanged, nothing is read.
bool EmitirAvisoVerificarCFEM(const ChaveRelatorio& chave, const LinhaMovimento& linha, double totalValorOriginal,
                              const MesesMovimento& meses, QString& aviso, QSqlError* erro = nullptr);

} // namespace zev::mineracao
