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
    QTest::addColumn<bool>("dialogos");
    const QString sozinha = qEnvironmentVariable(variavel);
    const ParteVarredura parte = ParteDaVarredura();
    const QList<TelaDoCapitulo>& telas = TelasCapitulos();
    for (int i = 0; i < telas.size(); ++i) {
        if ((!sozinha.isEmpty() && sozinha != QLatin1String(telas.at(i).nome)) || !parte.contem(i))
            continue;
        QTest::newRow(telas.at(i).nome) << i << false;
        if (comDialogos && !DialogosDaTela(telas.at(i).nome).isEmpty())
            QTest::addRow("%s, dialogs", telas.at(i).nome) << i << true;
    }
}

// The screen of the row the test function runs, as LinhasDasTelas made it: its place in the list of screens, its name,
// and whether the row walks the dialogs it opens.
struct TelaDaLinha {
    int indice = 0;
    const char* nome = nullptr;
    bool dialogos = false;
};

inline TelaDaLinha TelaDaLinhaAtual()
{
    QFETCH(int, indice);
    QFETCH(bool, dialogos);
    return {indice, TelasCapitulos().at(indice).nome, dialogos};
}

} // namespace zev::teste
