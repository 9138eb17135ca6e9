#pragma once
// How the figure fields of one reserve category follow each other on the reserves tab: the grade follows the
// contained quantity and the mass or volume in the substance's units, and a mass or volume of zero, or a
// substance without contained unit, settles the contained quantity and whether it takes input. The tab runs
// these steps on its fields' texts when a field is left or changed and puts the results back.

#include <QString>

namespace zev::mineracao {

// The texts of one category's fields as shown, and whether its contained field takes input (the grade field
// never does).
struct CamposCategoria {
    QString massaVolume;
    QString contido;
    QString teor;
    bool contidoHabilitado = false;
};

// The contained field was left (its text already in its leaving format): an empty quantity empties the grade;
// with a mass or volume other than zero the grade is computed in the substance's units; otherwise the grade
// keeps its text.
void SaiContido(CamposCategoria& campos, const QString& unidadeTeor, const QString& unidadeUsina);

// The mass or volume changed: a mass other than zero drops a contained quantity of "0,00" and its grade.
void MudaMassaVolume(CamposCategoria& campos);

// The mass or volume field was left. unidadeContido is the contained-unit field's text ("-" alone: a substance
// without contained unit; the Inferida category also counts an empty text so). Categories 0 Medida … 3 Lavrável.
void SaiMassaVolume(CamposCategoria& campos, int categoria, const QString& unidadeContido, const QString& unidadeTeor,
                    const QString& unidadeUsina);

// A substance's unit as the unit fields show it: the unit, a hyphen and the substance's symbol.
QString UnidadeComSimbolo(const QString& unidade, const QString& simbolo);

// The reserve unit at the end of a substance's or an ore's text, inside its parentheses (empty when there is none).
QString UnidadeDoTexto(const QString& texto);

} // namespace zev::mineracao
