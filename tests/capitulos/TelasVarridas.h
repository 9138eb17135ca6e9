#pragma once
// The rows of a sweep over the chapter screens: one per screen, holding its place in the list of screens; with the
// environment variable given set to a screen's name, that screen alone. With the dialogs, a second row for each
// screen that opens dialogs (the window walks' list), which walks them on the large report. Run in shares, the screens
// of the share given (PartesVarredura.h).

#include "PalcoCapitulos.h"
#include "PartesVarredura.h"
#include "capitulos/TelasCapitulos.h"

#include <QTest>

namespace zev::teste {

inline void LinhasDasTelas(const char* variavel, bool comDialogos = false)
{
    QTest::addColumn<int>("indice");
    if (comDialogos)
        QTest::addColumn<bool>("dialogos");
    const QString sozinha = qEnvironmentVariable(variavel);
    const ParteVarredura parte = ParteDaVarredura();
    const QList<TelaDoCapitulo>& telas = TelasCapitulos();
    for (int i = 0; i < telas.size(); ++i) {
        if ((!sozinha.isEmpty() && sozinha != QLatin1String(telas.at(i).nome)) || !parte.contem(i))
            continue;
        if (!comDialogos) {
            QTest::newRow(telas.at(i).nome) << i;
            continue;
        }
        QTest::newRow(telas.at(i).nome) << i << false;
        if (!DialogosDaTela(telas.at(i).nome).isEmpty())
            QTest::addRow("%s, dialogs", telas.at(i).nome) << i << true;
    }
}

} // namespace zev::teste
