#pragma once
// The consolidated workforce of the open report, as the labour screen shows it after each stored workforce
// and from its button "Resumo Consolidado": per category, the stored quantities of the mines and of the
// plants per semester with their totals. It reads only what is stored, so it shows the last save.

#include "core/ChaveRelatorio.h"

#include <QDialog>

namespace zev::unidades {

class ConsolidadoMaoObra : public QDialog {
    Q_OBJECT
public:
    explicit ConsolidadoMaoObra(const ChaveRelatorio& chave, QWidget* parent = nullptr);

    // Shown modally over the screen.
    static void Mostra(const ChaveRelatorio& chave, QWidget* parent);
};

} // namespace zev::unidades
