#pragma once
// A long sweep runs in shares, each a test of its own (zev_test_partes in tests/CMakeLists.txt), so that none of them
// runs long on a busy machine and a screen added to the sweep lengthens one share a little: ZEV_PARTE=k/n takes the
// k-th of the n shares of the sweep's items, every n-th from the k-th. Without it the sweep takes them all. A test
// program of several long functions is shared the same way, by its functions (ExecutaParte).

#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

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

// Runs the test functions of the share, every n-th of them from the k-th in the order the class declares them, each
// with all its rows; in place of QTest::qExec in the program's main. Functions named on the command line run as named.
inline int ExecutaParte(QObject* teste, int argc, char** argv)
{
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    QStringList funcoes;
    const QMetaObject* meta = teste->metaObject();
    for (int m = meta->methodOffset(); m < meta->methodCount(); ++m) {
        const QMetaMethod metodo = meta->method(m);
        const QByteArray nome = metodo.name();
        if (metodo.methodType() == QMetaMethod::Slot && metodo.access() == QMetaMethod::Private &&
            metodo.parameterCount() == 0 && !nome.endsWith("_data") && nome != "initTestCase" &&
            nome != "cleanupTestCase" && nome != "init" && nome != "cleanup")
            funcoes << QString::fromLatin1(nome);
    }
    const bool nomeadas = std::any_of(argumentos.cbegin() + 1, argumentos.cend(),
                                      [&funcoes](const QString& a) { return funcoes.contains(a.section(u':', 0, 0)); });
    const ParteVarredura parte = ParteDaVarredura();
    if (parte.partes > 1 && !nomeadas)
        argumentos << parte.filtra(funcoes);
    return QTest::qExec(teste, argumentos);
}

} // namespace zev::teste
