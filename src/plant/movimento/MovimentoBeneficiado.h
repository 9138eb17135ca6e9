#pragma once
// A beneficiated-production movement line as stored: one product made at one plant of an owner from one input
// (an ore of tb_Minerio, 583 or more, or a product of tb_Produto_Beneficiado received as input). Its head row
// (tb_Mov_Producao_Beneficiada_Minerio) holds the stocks; five monthly tables hold its twelve months of
// quantities and values; one row per substance of the product holds the grade and the contained quantity; one
// row per receiving plant holds what was sent to it for treatment (tb_Transferencia_entre_Usinas).
//
// Reading a line costs one statement per table. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "unidades/movimento/MovimentoMensal.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <array>
#include <optional>

namespace zev {

class Execucao;

namespace usina {

using mineracao::ChaveLinhaMensal;
using mineracao::kMeses;
using mineracao::MesesFigura;
using mineracao::TabelaMensal;

// Input codes from this one up are ores, below it products.
constexpr qint64 kIdMinerioInicial = 583;

// The line within the report.
struct LinhaBeneficiada {
    QString proprietario; // the plant's owner, formatted
    qint64 idUsina = 0;
    qint64 idMinerio = 0;
    qint64 idProduto = 0;

    bool entradaMinerio() const { return idMinerio >= kIdMinerioInicial; }
    friend bool operator==(const LinhaBeneficiada&, const LinhaBeneficiada&) = default;
};

// The line's key over every table of the line (the report key first).
ChaveLinhaMensal ChaveDaLinha(const ChaveRelatorio& chave, const LinhaBeneficiada& linha);

// The eight monthly figures, in the order of the grids' columns: five quantities in the product's unit, then three
// values in R$.
enum class FiguraBeneficiada {
    QtdProducao,
    QtdVenda,
    QtdConsumo,
    QtdTratamento,
    QtdTransfTransformacao,
    ValorVenda,
    ValorConsumo,
    ValorTransfTransformacao,
};
constexpr int kFigurasBeneficiadas = 8;
constexpr int kQuantidadesBeneficiadas = 5;

struct MesesBeneficiados {
    std::array<MesesFigura, kFigurasBeneficiadas> figuras{};

    MesesFigura& operator[](FiguraBeneficiada f) { return figuras[static_cast<size_t>(f)]; }
    const MesesFigura& operator[](FiguraBeneficiada f) const { return figuras[static_cast<size_t>(f)]; }
    // The year's total as its footer shows it (two decimals).
    double total(FiguraBeneficiada f) const;
    friend bool operator==(const MesesBeneficiados&, const MesesBeneficiados&) = default;
};

// The five monthly tables, one per group of figures, in the order the save writes them.
enum class GrupoMensal { Producao, Venda, Consumo, Tratamento, Transferencia };
constexpr int kGruposMensais = 5;
struct DefinicaoGrupo {
    GrupoMensal grupo;
    QString tabela;
    QList<FiguraBeneficiada> figuras; // written month by month in this order
};
const QList<DefinicaoGrupo>& GruposMensais();
TabelaMensal TabelaDoGrupo(const DefinicaoGrupo& grupo);
// A group is empty when every one of its year totals is zero.
bool GrupoVazio(const MesesBeneficiados& meses, GrupoMensal grupo);

struct SubstanciaBeneficiada {
    qint64 idSubstancia = 0;
    std::optional<double> teor;
    std::optional<double> contido;
    friend bool operator==(const SubstanciaBeneficiada&, const SubstanciaBeneficiada&) = default;
};

// A receiving plant of the line with the quantity sent to it. The screen's list holds any number of them.
struct TransferenciaBeneficiada {
    qint64 idUsinaDestino = 0;
    QString descUsina;
    double quantidade = 0; // in the product's unit, a whole number as typed
    QString proprietarioDestino;
    friend bool operator==(const TransferenciaBeneficiada&, const TransferenciaBeneficiada&) = default;
};
using MatrizTransfBeneficiada = QList<TransferenciaBeneficiada>;

struct MovimentoBeneficiado {
    std::optional<double> estoqueInicial;
    std::optional<double> estoqueFinal; // calculated, before the adjustment
    std::optional<double> ajusteEstoque;
    QString sinalAjusteEstoque = QStringLiteral(" "); // "+", "-" or a blank
    MesesBeneficiados meses;
    QList<SubstanciaBeneficiada> substancias; // in the order of their ids
    MatrizTransfBeneficiada transferencias;   // by the receiving plant's name
    friend bool operator==(const MovimentoBeneficiado&, const MovimentoBeneficiado&) = default;
};

// The stored line; dados is empty when the report has no head row for it.
bool LeMovimentoBeneficiado(const ChaveRelatorio& chave, const LinhaBeneficiada& linha,
                            std::optional<MovimentoBeneficiado>& dados, QSqlError* erro = nullptr);

// CarregaBenTransferencia: the line's stored transfers whose receiving plant the report still holds, by the
// plant's name.
bool CarregaBenTransferencia(Execucao& ex, const ChaveRelatorio& chave, const LinhaBeneficiada& linha,
                             MatrizTransfBeneficiada& matriz);

// The unit of a product of the catalogue; empty when it has none.
bool UnidadeProduto(qint64 idProduto, QString& unidade, QSqlError* erro = nullptr);

// The owner of a plant of the report; empty when the report has no such plant.
bool ProprietarioDaUsina(const ChaveRelatorio& chave, qint64 idUsina, QString& proprietario, QSqlError* erro = nullptr);

} // namespace usina
} // namespace zev
