#pragma once
// The arithmetic of the two monthly grids of the raw-production royalty screen, apart from the screen: the
// values grid (sales, consumption and transfers of the group's ores, from the movement) and the assessment
// grid (value of the operations, ICMS, other deductions, net revenue, royalty paid, months of competence).
// Row r is month r + 1. Amount cells hold text in the Brazilian notation ("1.234,56", or "1234,5" as typed);
// the net revenue cell holds the number itself. Every figure is read and summed exactly to four decimals.

#include "controls/MatrizGrade.h"

#include <QString>

#include <array>
#include <optional>

namespace zev::mineracao::cfem {

constexpr int kMeses = 12;
const std::array<QString, kMeses>& NomesMeses();
inline const QString kZero = QStringLiteral("0,00");
inline const QString kFormato = QStringLiteral("##,##0.#0");

// Columns of the values grid and of the assessment grid.
enum ColunaValores { vMes = 0, vVendas = 1, vConsumo = 2, vTransferencias = 3, kColunasValores = 4 };
enum ColunaApuracao {
    aMes = 0,
    aOperacoes = 1,
    aICMS = 2,
    aDeducoes = 3,
    aFaturamento = 4,
    aRecolhida = 5,
    aCompetencia = 6,
    kColunasApuracao = 7,
};

// A cell as a figure: its number to four decimals, 0 when it reads as none.
double ValorCelula(const QVariant& celula);

// Twelve months with their names, "0,00" in the amount columns and an empty months-of-competence column.
void LimpaValores(MatrizGrade& valores);
void LimpaApuracao(MatrizGrade& apuracao);

// Turns every empty, "," or "." amount cell into "0,00" and gives each amount column's year total as the
// footer shows it (index: the column; the month column and the texts have none).
std::array<QString, kColunasValores> TotaisValores(MatrizGrade& valores);
std::array<QString, kColunasApuracao> TotaisApuracao(MatrizGrade& apuracao);

// The value of the operations of every month from the values grid (sales + consumption + transfers), then
// the net revenue of every month.
void CalculaValorOperacao(const MatrizGrade& valores, MatrizGrade& apuracao);
// Net revenue of one month: operations - ICMS - other deductions, negative when it is.
void CalculaFaturamento(MatrizGrade& apuracao, int mes);
void CalculaFaturamentos(MatrizGrade& apuracao);

// The month check before a save, over the twelve months: the first month with movement and no value of the
// operations, else the first month with a value of the operations and no movement.
struct FalhaMes {
    enum Tipo { SemOperacao, SemMovimento } tipo;
    int mes;
    friend bool operator==(const FalhaMes&, const FalhaMes&) = default;
};
std::optional<FalhaMes> VerificaMeses(const MatrizGrade& valores, const MatrizGrade& apuracao);

// The first month whose net revenue is below zero.
std::optional<int> FaturamentoNegativo(const MatrizGrade& apuracao);

// The twelve figures of an amount column; empty when its total shows as "0,00" (nothing declared).
std::optional<std::array<double, kMeses>> MesesColuna(const MatrizGrade& apuracao, int coluna);

} // namespace zev::mineracao::cfem
