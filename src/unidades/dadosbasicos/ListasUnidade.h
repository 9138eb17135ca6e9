#pragma once
// The lists and checks that the basic-data screens of the mine, the plant and the mineral-water complex fill
// alike: the main substances a unit may have, the municipalities of a chosen state, the geopolitical positions,
// the list boxes that gather entries chosen in a data-bound combo (methods, positions, phases), each entry at
// most once with its code as the item's data, the polygon check and the grouped titles' municipality check.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/dadosbasicos/DadosBasicosUnidade.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

class QListWidget;
class QWidget;

namespace zev {

class MaquinaModos;
class UCComboBox;
class UCCoordenadas;

// The points the coordinates control holds, in its order.
QList<PontoCoordenada> PontosDoControle(UCCoordenadas* coordenadas);
// The polygon check of the screen's coordinates control: empty when its closed chain of points has no crossing or
// overlapping edges, else the message that names the two points.
QString FalhaPoligono(QWidget* tela);

// The substances that may be a unit's main substance: those of the report's titles, or, given a mine, those of
// its grouped titles; never the mineral waters (substances 4 and 5) nor those reserved in cubic metres.
ConsultaLista ConsultaSubstanciasPrincipais(const ChaveRelatorio& chave, std::optional<qint64> idMina = std::nullopt);

// Empties the municipality list and fills it with the municipalities of the state chosen in the state list
// (none chosen: it stays empty). False when the list could not be read; the list's erro() tells why.
bool PreencheMunicipios(const UCComboBox* uf, UCComboBox* municipio);

// Adds the combo's chosen item to the list box, its code as the item's data, unless the box lists that code
// already; true when it was added.
bool AcrescentaEscolha(const UCComboBox* combo, QListWidget* lista);
// The add button beside a list box: with an entry chosen in the combo, the list box gets its normal colour back,
// the entry is added (unless listed already) and the combo's choice is cleared; false when nothing was chosen.
bool IncluiEscolhida(UCComboBox* combo, QListWidget* lista);
// Removes the list box's current entry when it is selected; true when one was removed.
bool RetiraEscolhida(QListWidget* lista);
// The codes the list box holds, in its order.
QList<qint64> CodigosDaLista(const QListWidget* lista);
// Appends an entry with its code.
void AcrescentaCodigo(QListWidget* lista, const QString& texto, qint64 codigo);

// Empties a data-bound list and fills it from the statement, ordered by its code column (item; empty: the
// position) and showing the text column; false (the list's erro() set) when it could not be read.
bool PreencheListaConsulta(UCComboBox* combo, const ConsultaLista& consulta, const QString& item, const QString& texto);

// A list box of entries with a check box each: filled from rows of code and text (every entry unticked), ticked by
// codes (the others unticked), and the codes ticked, in the list's order.
void PreencheMarcaveis(QListWidget* lista, const QList<QVariantList>& linhas);
void MarcaCodigos(QListWidget* lista, const QList<qint64>& codigos);
QList<qint64> CodigosMarcados(const QListWidget* lista);

// Fills the geopolitical-position combo from the catalogue in code order, with "Outros" (code 13) after the
// first thirteen positions, or last when the catalogue has fewer; false (the combo's error set) on failure.
bool PreenchePosicionamentos(UCComboBox* combo);

// The save's check of a stored unit's main municipality (the combo's choice) against its grouped titles: false
// after the refusal or the database error was shown by the screen's frame. A unit not yet stored always passes.
bool MunicipioAgrupadoOK(const ChaveRelatorio& chave, unidades::TipoUnidade tipo, std::optional<qint64> id,
                         const UCComboBox* municipios, MaquinaModos& tela);

// The groups of a long list of the report's rows ordered first by their unit's name (GradeLista::abreGrupos): the
// rows' units grouped by name, in the order of the names (rows whose unit has no row or no name first), each group
// with its key (a JSON array of its units' ids) and number of rows; the names are compared once for each unit.
// ids: a statement giving the unit's id of each row of the list (in a column named as the units' id), its values
// bound; tabela, id and nome: the report's units (tb_Mina_Minerador, IdMina, DescMina for the mines).
ConsultaLista ConsultaGruposPorNome(const ChaveRelatorio& chave, const ConsultaLista& ids, const QString& tabela,
                                    const QString& id, const QString& nome);
// The same groups for a list counting them as it reaches them (ConsultaPorGrupos::contagem): the report's units
// grouped by name, in the order of the names (units with no name first), each group's key alone; a group may
// have no rows.
ConsultaLista ConsultaUnidadesPorNome(const ChaveRelatorio& chave, const QString& tabela, const QString& id,
                                      const QString& nome);

} // namespace zev
