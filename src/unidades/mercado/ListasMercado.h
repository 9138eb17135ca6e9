#pragma once
// What the consumer-market screens (distribution and principal buyers, of the mine, plant and mineral-water
// chapters) do alike with their lists: a code list wired to the screen, filled from its statement, its chosen
// code read back, a stored record's code shown even where the list lacks it, and the plus and minus pictures
// of the small buttons that add and remove a list's lines.

#include "core/ConsultaLista.h"

#include <QIcon>
#include <QList>
#include <QPair>
#include <QSqlError>
#include <QString>
#include <QVariant>

#include <optional>

namespace zev {

class GradeLista;
class MaquinaModos;
class TelaCapitulo;
class UCComboBox;

// The picture of a button beside a list: a green plus that adds a line, a red minus that removes one.
QIcon FiguraIncluirExcluir(bool mais);

// Wires a code list to the screen's connection: the code and text columns, the order, the field colour, and (unless
// a choice in it is no change of the record) the watch that marks the record changed.
void PreparaListaCodigo(TelaCapitulo& tela, UCComboBox* lista, const QString& campoItem, const QString& campoTexto,
                        bool ordenada, bool monitora = true);

// Empties the list and fills it from the statement; a failed read is shown by the screen's frame.
void EncheLista(UCComboBox* lista, const ConsultaLista& consulta, MaquinaModos& tela);
// The same, a failed read handed back to the caller (false) instead of shown.
bool EncheLista(UCComboBox* lista, const ConsultaLista& consulta, QSqlError* erro);

// The code of the chosen item; none when nothing is chosen.
std::optional<qint64> CodigoEscolhido(const UCComboBox* lista);

// Chooses the item of the code; a code the list lacks (its record's line changed after it was stored) is added
// with its text and chosen, so that a record is never shown under another one's name.
void SelecionaOuAcrescenta(UCComboBox* lista, qint64 codigo, const QString& texto);

// Reads the list's rows again (a failed read is shown by the screen's frame) and moves to the first row whose
// columns hold the key's values: a text compared as text, anything else as a whole number. Without a key, or
// when no row holds it, the list stays where the read left it.
using ChaveLinha = QList<QPair<QString, QVariant>>;
void ReconsultaLista(GradeLista* lista, const ChaveLinha& chave, MaquinaModos& tela);

} // namespace zev
