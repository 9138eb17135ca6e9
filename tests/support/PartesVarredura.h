#pragma once
// A long sweep runs in shares, each a test of its own (zev_test_partes in tests/CMakeLists.txt), so that none of them
// runs long on a busy machine and a screen added to the sweep lengthens one share a little: ZEV_PARTE=k/n takes the
// k-th of the n shares of the sweep's items, every n-th from the k-th. Without it the sweep takes them all.

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace zev::teste {

struct ParteVarredura {
    int esta = 1;
    int partes = 1;

    bool contem(qsizetype indice) const { return indice % partes == esta - 1; }

    template <typename T> QList<T> filtra(const QList<T>& itens) const
    {
        QList<T> daParte;
        for (qsizetype i = 0; i < itens.size(); ++i)
            if (contem(i))
                daParte << itens.at(i);
        return daParte;
    }
};

inline ParteVarredura ParteDaVarredura()
{
    const QStringList parte = qEnvironmentVariable("ZEV_PARTE").split(u'/');
    if (parte.size() != 2)
        return {};
    const int partes = std::max(1, parte.at(1).toInt());
    return {std::clamp(parte.at(0).toInt(), 1, partes), partes};
}

} // namespace zev::teste
