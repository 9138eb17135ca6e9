#pragma once
// Storing and deleting a beneficiated-production movement line, and what other chapters of the plant hold of
// its product. The screen collects what it shows into a MovimentoBeneficiado, asks its questions first and
// calls one function per command; each is one transaction that joins the frame's, so a failure anywhere leaves
// the line, the receiving plants and the other chapters as they were.
//
// A save writes, in this order: the head row; the monthly groups with a total other than zero, every month of
// them (an emptied sale group first resets the average sale price of the cost groups that hold the product);
// the removal of the emptied groups; the substances; the transfers to other plants; the catalogue pairs of
// input and product and of substance and product; and the line's KVT correlation rows, taken before the
// rewrite, back in place. Insert or update is decided by the stored rows, never by the screen's mode. The KVT
// correlation of the substances is then checked in the same transaction.

#include "core/ChaveRelatorio.h"
#include "plant/movimento/MovimentoBeneficiado.h"

#include <QSqlError>
#include <QString>

namespace zev {

class Execucao;

namespace usina {

// The year totals of a line that decide which other chapters a change touches.
struct TotaisLinha {
    double producao = 0;
    double venda = 0;
    double consumo = 0;
    double transfTransformacao = 0;
    double valores = 0; // sale + consumption + transformation values

    static TotaisLinha de(const MesesBeneficiados& meses);
    double saidas() const { return venda + consumo + transfTransformacao; }
    friend bool operator==(const TotaisLinha&, const TotaisLinha&) = default;
};

// The other chapters a changed line no longer fits: cost groups (production changed), CFEM groups (nothing
// leaves the plant any more), consumer market (sales or transfers for transformation gone), distribution and
// sector consumption (nothing sold, consumed or transferred while something was consumed).
struct DependenciasBeneficiada {
    bool custo = false;
    bool cfem = false;
    bool mercado = false;
    bool consumoSetorial = false;

    bool alguma() const { return custo || cfem || mercado || consumoSetorial; }
    friend bool operator==(const DependenciasBeneficiada&, const DependenciasBeneficiada&) = default;
};

// ExisteDependencia: the flags whose condition holds between the totals as loaded and the totals now, and whose
// chapter holds rows of the line's product at its plant.
bool ExisteDependencia(const ChaveRelatorio& chave, const LinhaBeneficiada& linha, const TotaisLinha& carregados,
                       const TotaisLinha& atuais, DependenciasBeneficiada& dependencias, QSqlError* erro = nullptr);

// MontarMensagem: the question that lists the chapters of the set flags.
QString MontarMensagem(const DependenciasBeneficiada& dependencias);

// ExcluirDependencias: the rows of the set flags, the groups with their details, costs and monthly rows.
bool ExcluirDependencias(Execucao& ex, const ChaveRelatorio& chave, const LinhaBeneficiada& linha,
                         const DependenciasBeneficiada& dependencias);

// TemInfo: another chapter holds rows of the line's product at its plant (or the plant has buyers).
bool TemInfo(const ChaveRelatorio& chave, const LinhaBeneficiada& linha, bool& tem, QSqlError* erro = nullptr);

// EmitirAvisoVerificarCFEM: the warning after a changed line was stored, when its values moved and the product
// belongs to a CFEM group of the plant; empty when there is nothing to say.
bool AvisoVerificarCFEM(const ChaveRelatorio& chave, const LinhaBeneficiada& linha, double valoresCarregados,
                        double valoresGravados, QString& aviso, QSqlError* erro = nullptr);

// What the Save command decided before its writes.
struct OpcoesGravacaoBeneficiada {
    // The transfer column was emptied and the user agreed to drop the stored transfers: each goes with what the
    // receiving plant built on it, before the line is written without transfers.
    bool retiraTransferencias = false;
    DependenciasBeneficiada dependencias;
    // The substances in the order the screen lists them, for the KVT list the save hands back (empty: the order of
    // the line's substances).
    QList<qint64> ordemSubstancias;
};

// IncluirRegistro: the line's rows in the order of the save, on the caller's transaction.
bool IncluirRegistro(Execucao& ex, const ChaveRelatorio& chave, const LinhaBeneficiada& linha,
                     const MovimentoBeneficiado& dados);

// The Save command (refused, "Usina não cadastrada.", when the report no longer holds the line's plant; refused too
// when a receiving plant is not the one its transfer was typed for): the transfers dropped, the dependants agreed,
// then IncluirRegistro, and last the KVT correlation
// checked (Verifica_Substancia_KVT: each substance one KVT substance alone stands for gets its default row), in one
// transaction. `idsKVT` receives the substances the user must correlate ("12,7"; empty when none).
bool GravaMovimentoBeneficiado(const ChaveRelatorio& chave, const LinhaBeneficiada& linha,
                               const MovimentoBeneficiado& dados, const OpcoesGravacaoBeneficiada& opcoes,
                               QSqlError* erro = nullptr, QString* idsKVT = nullptr);

// The Delete command: with `cascata` (the deletion dialog confirmed) the plant-side rows of the line first, then
// the line's own rows (monthly, transfers, KVT correlation, substances, head), in one transaction.
bool ExcluiMovimentoBeneficiado(const ChaveRelatorio& chave, const LinhaBeneficiada& linha, bool cascata,
                                QSqlError* erro = nullptr);

} // namespace usina
} // namespace zev
