#pragma once
// What the mine, plant and mineral-water chapters' roads share: the technician of a unit, a unit's inputs or machines,
// and the readings of a grid's rows and footers.

#include "Cadastro.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace zev {

class GradeMatriz;

namespace estrada {

class Usuario;

// The grid row whose column shows the text (followed by a unit or not).
int LinhaDe(const GradeMatriz* grade, int coluna, const QString& texto);
// The footers of a grid from a column on.
QStringList Rodapes(const GradeMatriz* grade, int de);

// The use of a distribution's sectoral consumption, chosen in its tree of uses as the user opens it and clicks it.
void EscolheUso(Usuario& u, const QString& grupo, const QString& uso);
// The technician responsible for the mining of the unit, all the base year, on the technician screen of the node.
// A technician the database holds already (as last year's report brings him) is offered by his CPF, and the user
// takes what is stored.
void CadastraTecnico(Usuario& u, const QString& no, const QString& unidade, const Pessoa& tecnico,
                     bool guardado = false);
// The quantities of a unit's items, by their descriptions, on the inputs or machines screen of the node.
void ItensDaUnidade(Usuario& u, const QString& no, const QString& unidade,
                    const QList<std::pair<QString, QString>>& quantidades);

// The unit's workforce of the two half-years (19 and 20 workers, computed by hand where they are typed), on the
// labour screen of the node; the screens of mines and plants show the report's consolidated workforce after the save,
// which the user reads and closes.
void MaoObraUnidade(Usuario& u, const QString& no, const QString& unidade, bool consolidado = false);
// The items of the cost sheet of the screen open (by their rows, typed whole) and the cost of a tonne beside them; the
// direct and indirect subtotals and the total with its cost a tonne, computed by hand, are checked; then saved.
void FolhaCustoUnidade(Usuario& u, const QList<std::pair<int, QString>>& custos, const QString& unitario,
                       const QStringList& subtotais, const QStringList& total, const QString& custo);
// The unit's investments of the base year (R$ 195.000,00) and forecast (R$ 200.000,00), on the investments screen
// of the node.
void InvestimentoUnidade(Usuario& u, const QString& no, const QString& unidade);

} // namespace estrada
} // namespace zev
