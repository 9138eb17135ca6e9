/*
 * Moves catalogue entries and a unit's choices between plain item lists and the Qt list widgets.
 * Each row keeps its catalogue id under Qt::UserRole, and ticking, reading back and the duplicate
 * check go by that id, not by row or text. Filling a list with check boxes leaves it unticked, so
 * the catalogues go in first and a unit's ids are ticked afterwards.
 */
#include "unidades/meioambiente/ListasAmbientaisTela.h"

#include "controls/UCComboBox.h"

#include <QListWidget>

namespace zev::unidades {

bool PreencheListasAmbientais(const PerfilMeioAmbiente& perfil, QListWidget* impactos, QListWidget* medidas,
                              UCComboBox* acidentes, QSqlError* erro)
{
    QList<ItemAmbiental> itens;
    const bool impactosLidos = ImpactosAmbientais(perfil, itens, erro);
    // A failed read hands back an empty list, so filling before the test clears the widget instead
    // of leaving old items in it.
    EncheListaAmbiental(impactos, itens, true);
    if (!impactosLidos)
        return false;
    const bool medidasLidas = MedidasControle(perfil, itens, erro);
    EncheListaAmbiental(medidas, itens, true);
    if (!medidasLidas)
        return false;
    const ConsultaLista consulta = ConsultaAcidentesAmbientais();
    acidentes->setQuery(consulta.sql, consulta.valores);
    if (acidentes->preencheCombo())
        return true;
    if (erro != nullptr)
        *erro = acidentes->erro();
    return false;
}

void EncheListaAmbiental(QListWidget* lista, const QList<ItemAmbiental>& itens, bool marcavel)
{
    lista->clear();
    for (const ItemAmbiental& i : itens) {
        // The item is in the list from its constructor on, so the calls below already emit
        // itemChanged to whoever is connected.
        auto* item = new QListWidgetItem(i.descricao, lista);
        item->setData(Qt::UserRole, i.id);
        if (marcavel) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
}

QList<qint64> ItensMarcados(const QListWidget* lista)
{
    QList<qint64> ids;
    for (int r = 0; r < lista->count(); ++r)
        if (lista->item(r)->checkState() == Qt::Checked)
            ids << lista->item(r)->data(Qt::UserRole).toLongLong();
    return ids;
}

void MarcaItens(QListWidget* lista, const QList<qint64>& ids)
{
    // Rows not named are unticked, and an id without a row is passed over: ids 3 and 99 over rows
    // 3 and 5 tick 3 and untick 5.
    for (int r = 0; r < lista->count(); ++r)
        lista->item(r)->setCheckState(ids.contains(lista->item(r)->data(Qt::UserRole).toLongLong()) ? Qt::Checked
                                                                                                    : Qt::Unchecked);
}

QList<ItemAmbiental> ItensDaLista(const QListWidget* lista)
{
    QList<ItemAmbiental> itens;
    for (int r = 0; r < lista->count(); ++r)
        itens << ItemAmbiental{lista->item(r)->data(Qt::UserRole).toLongLong(), lista->item(r)->text()};
    return itens;
}

bool IncluiAcidente(const UCComboBox* combo, QListWidget* lista)
{
    if (combo->ListIndex() < 0)
        return false;
    const qint64 id = combo->ItemData(combo->ListIndex());
    for (int r = 0; r < lista->count(); ++r)
        if (lista->item(r)->data(Qt::UserRole).toLongLong() == id)
            return false;
    auto* item = new QListWidgetItem(combo->Text(), lista);
    item->setData(Qt::UserRole, id);
    return true;
}

int RemoveSelecionados(QListWidget* lista)
{
    int removidos = 0;
    // Backwards, because taking a row shifts those after it: with rows 1 and 2 selected, 2 goes
    // first and 1 keeps its index. takeItem gives up ownership, hence the delete.
    for (int r = lista->count() - 1; r >= 0; --r) {
        if (lista->item(r)->isSelected()) {
            delete lista->takeItem(r);
            ++removidos;
        }
    }
    return removidos;
}

} // namespace zev::unidades
