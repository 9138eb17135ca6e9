#pragma once
// The save check of a royalty (CFEM) record's monthly grids, apart from the screen: the months against the
// movement, a record with nothing declared, and a negative net revenue. It reads the grids' arrays and the
// footers as they are shown and names the grids by their object names, so it runs without a screen.

#include "controls/MatrizGrade.h"
#include "core/Falha.h"
#include "unidades/cfem/GradeCFEM.h"

#include <QString>

#include <array>
#include <optional>

namespace zev::mineracao::cfem {

const QString& TextoSemMovimento();
const QString& TextoFaturamentoNegativo();

struct EntradaCriticaCFEM {
    const MatrizGrade* valores = nullptr;
    const MatrizGrade* apuracao = nullptr;
    // The assessment grid's footers as shown (index: the column).
    std::array<QString, kColunasApuracao> rodapes{};
    QString gradeValores;
    QString gradeApuracao;
    // A record with nothing declared: the assessment columns painted, up to this one, and the cell made current
    // (January's sales in the values grid, or January's value of the operations in the assessment grid).
    int ultimaColunaSemValores = aCompetencia;
    bool semValoresNaGradeValores = false;
    // A month with movement and no value of the operations: the column of its cell made current and marked.
    int colunaMesSemOperacoes = aOperacoes;
};

// The first failure, in this order: a month with movement and no value of the operations (message 109), or with a
// value of the operations and no movement, its cell marked; every amount total zero (109); a month whose net
// revenue is below zero.
std::optional<Falha> CriticaMesesCFEM(const EntradaCriticaCFEM& e);

} // namespace zev::mineracao::cfem
