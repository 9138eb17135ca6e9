/*
 * Looks each icon up by figure in one shared table, which is emptied whenever the application's
 * style has changed.
 */
#include "controls/Icones.h"

#include <QApplication>
#include <QHash>
#include <QPointer>

namespace zev {

namespace {

struct Cache {
    // Becomes null when the style is destroyed, so a new style at the same address still empties
    // the table.
    QPointer<QStyle> estilo;
    QHash<int, QIcon> icones;
};

// Emptied when the application ends, while the icons' engines can still be released.
Cache& cache()
{
    // Never deleted, so no static destructor releases icons after the application is gone.
    static Cache* c = [] {
        auto* novo = new Cache;
        qAddPostRoutine([] {
            cache().icones.clear();
            cache().estilo = nullptr;
        });
        return novo;
    }();
    return *c;
}

} // namespace

QIcon IconePadrao(QStyle::StandardPixmap figura)
{
    Cache& c = cache();
    QStyle* atual = QApplication::style();
    if (c.estilo != atual) {
        c.estilo = atual;
        c.icones.clear();
    }
    auto it = c.icones.find(figura);
    if (it == c.icones.end())
        it = c.icones.insert(figura, atual->standardIcon(figura));
    return *it;
}

} // namespace zev
