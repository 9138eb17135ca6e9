#pragma once
// The environment lists as the environment screens of mines and plants show them: the impacts and the measures as
// lists with a check box per item, the accident kinds offered in a combo and the unit's accidents in a plain list;
// each item carries its catalogue id.

#include "unidades/meioambiente/MeioAmbienteUnidade.h"

#include <QList>
#include <QSqlError>

class QListWidget;

namespace zev {
class UCComboBox;
}

namespace zev::unidades {

// Fills the impact and measure lists of the unit kind (every item unticked) and the accident combo.
bool PreencheListasAmbientais(const PerfilMeioAmbiente& perfil, QListWidget* impactos, QListWidget* medidas,
                              UCComboBox* acidentes, QSqlError* erro);
// Fills a list with the items given, with a check box each or plain.
void EncheListaAmbiental(QListWidget* lista, const QList<ItemAmbiental>& itens, bool marcavel);
// The ids of the ticked items, in the list's order; ticks exactly the items whose id is given.
QList<qint64> ItensMarcados(const QListWidget* lista);
void MarcaItens(QListWidget* lista, const QList<qint64>& ids);
// Every item of a plain list.
QList<ItemAmbiental> ItensDaLista(const QListWidget* lista);
// Appends the kind chosen in the combo to the list unless it is there already (or nothing is chosen): true when
// appended. The kind stays chosen.
bool IncluiAcidente(const UCComboBox* combo, QListWidget* lista);
// Removes the selected items: how many.
int RemoveSelecionados(QListWidget* lista);

} // namespace zev::unidades
