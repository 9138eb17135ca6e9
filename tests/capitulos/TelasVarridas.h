#pragma once
// The rows of a sweep over the chapter screens: one per screen, holding its place in the list of screens; with the
// environment variable given set to a screen's name, that screen alone.

#include "capitulos/TelasCapitulos.h"

#include <QTest>

namespace zev::teste {

inline void LinhasDasTelas(const char* variavel)
{
    QTest::addColumn<int>("indice");
    const QString sozinha = qEnvironmentVariable(variavel);
    const QList<TelaDoCapitulo>& telas = TelasCapitulos();
    for (int i = 0; i < telas.size(); ++i)
        if (sozinha.isEmpty() || sozinha == QLatin1String(telas.at(i).nome))
            QTest::newRow(telas.at(i).nome) << i;
}

} // namespace zev::teste
