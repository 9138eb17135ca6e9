#pragma once
// The user's hands on the screens of one unit's inputs or machines (mine, plant and mineral-water complex) as the
// tests drive them.

#include "TecladoTeste.h"
#include "controls/GradeMatriz.h"
#include "unidades/insumosmaquinas/TelaItensUnidade.h"

#include <QAction>
#include <QTableView>
#include <QTest>

namespace zev::teste {

inline constexpr int cQ = TelaItensUnidade::cQuantidade;

struct MaosItens : Teclado {
    TelaItensUnidade* itens;

    explicit MaosItens(TelaItensUnidade* t) : Teclado{t}, itens(t) {}

    QTableView* visao() const { return qobject_cast<QTableView*>(itens->grade()->visao()); }
    // The grid row of a catalogue item.
    int linha(qint64 item) const
    {
        for (int r = 0; r < itens->matriz()->linhas(); ++r)
            if (itens->matriz()->valor(r, TelaItensUnidade::cId).toLongLong() == item)
                return r;
        qFatal("no item %lld", item);
    }
    void clicaCelula(int linha, int coluna) const
    {
        QTest::mouseClick(visao()->viewport(), Qt::LeftButton, {},
                          visao()->visualRect(visao()->model()->index(linha, coluna)).center());
    }
    void digita(qint64 item, int coluna, const QString& texto) const
    {
        clicaCelula(linha(item), coluna);
        teclas(visao(), texto);
        QTest::keyClick(visao(), Qt::Key_Return);
    }
    QString celula(qint64 item, int coluna = cQ) const { return itens->matriz()->texto(linha(item), coluna); }
    // A tool-bar button, which must be enabled.
    void pressiona(int indice) const
    {
        QVERIFY(itens->botao(indice)->isEnabled());
        botao(indice);
    }
};

} // namespace zev::teste
