#pragma once
// Storing and deleting a raw-production movement line. The screen collects what it shows into a
// GravacaoMovimento and calls one function per command; each is one transaction that joins the frame's, so a
// failure anywhere leaves the line, its dependants and the rows of other chapters as they were.
//
// A save writes the head row, the monthly kinds with a total other than zero (every month of them), removes
// the kinds whose totals are all zero, brings the grades of the offered substances in line with the chosen
// ones, rewrites the line's transfers to plants and, when the first transfer is a sale to a third party's plant
// (or there is none), rebuilds the ore's supplier rows at those plants. Insert or update is decided by the
// stored rows, never by the screen's mode.

#include "core/ChaveRelatorio.h"
#include "mining/movimento/DependenciasProducaoBruta.h"
#include "mining/movimento/DestinoMinerioMP.h"
#include "mining/movimento/MovimentoProducaoBruta.h"
#include "mining/movimento/TransferenciaUsinaMP.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <optional>

namespace zev {

class Execucao;

namespace mineracao {

struct GravacaoMovimento {
    // The head values, the twelve months of every figure and the chosen substances (lstSubstancia) with their
    // grade and content; estoqueFinal is the calculated final stock.
    MovimentoProducaoBruta dados;
    // The entries of cmbSubstancia: an offered substance that is not chosen loses its stored grade row; a
    // stored row of a substance no longer offered stays.
    QList<qint64> substanciasOferecidas;
    MatrizTransferencia transferencias;
    // The sale question is shown and answered "Não": the line keeps no transfer row.
    bool vendaRespondidaNao = false;
};

// IncluirRegistro: the line's own rows and the supplier rows, in the order of the save.
bool IncluirRegistro(Execucao& ex, const ChaveRelatorio& chave, const LinhaMovimento& linha,
                     const GravacaoMovimento& gravacao);

// The Save command's writes, all in one transaction, after every check and question was answered (refused, "Mina não
// cadastrada.", when the report no longer holds the line's mine):
// - destinosRetirados: the destination questions answered Yes, in the order asked; the stored plant feed of each
//   goes with its plant-side rows (ExcluirDestinoRetirado), before the transfers are written again from the array;
// - zeraPrecoMedio: the line's sales changed, the mine's mean sale price is cleared (ZeraPrecoMedioVenda;
//   gruposPrecoMedio receives how many cost groups changed, for the notice after the commit);
// - dependencias: the rows of other chapters the user agreed to delete (ExcluirDependencias);
// - the KVT correlation: with no quantity leaving the mine the user's rows of a changed line are kept through
//   the rewrite and the default rows written (idsKVT receives the substances to correlate, for the dialog
//   after the commit); with a quantity leaving the mine every correlation row of the line goes.
struct OpcoesGravacao {
    bool alteracao = false;
    QList<DestinoRetirado> destinosRetirados;
    DependenciasLinha dependencias;
    bool zeraPrecoMedio = false;
};
struct ResultadoGravacao {
    QString idsKVT;
    int gruposPrecoMedio = 0;
};
bool GravaMovimentoProducaoBruta(const ChaveRelatorio& chave, const LinhaMovimento& linha,
                                 const GravacaoMovimento& gravacao, const OpcoesGravacao& opcoes,
                                 ResultadoGravacao& resultado, QSqlError* erro = nullptr);

// ExcluirRegistro, with the kind-7 cascade of the mine side first when the user confirmed the deletion
// dialog: the monthly rows, the grades, the plant feed with its plant-side rows, the head row, the ore's
// supplier rows rebuilt from the transfers other lines hold, the KVT correlation of the line.
bool ExcluiMovimentoProducaoBruta(const ChaveRelatorio& chave, const LinhaMovimento& linha, bool cascataMina,
                                  QSqlError* erro = nullptr);

} // namespace mineracao
} // namespace zev
