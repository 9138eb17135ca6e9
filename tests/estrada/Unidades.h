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

// The grid row whose column shows the text.
int LinhaDe(const GradeMatriz* grade, int coluna, const QString& texto);
// The footers of a grid from a column on.
QStringList Rodapes(const GradeMatriz* grade, int de);

// The technician responsible for the mining of the unit, all the base year, on the technician screen of the node.
void CadastraTecnico(Usuario& u, const QString& no, const QString& unidade, const Pessoa& tecnico);
// The quantities of a unit's items, by their descriptions, on the inputs or machines screen of the node.
void ItensDaUnidade(Usuario& u, const QString& no, const QString& unidade,
                    const QList<std::pair<QString, QString>>& quantidades);

} // namespace estrada
} // namespace zev
