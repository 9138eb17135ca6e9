#pragma once
// The user's hands on the cost screens (mine, plant and mineral-water complex) as the tests drive them.

#include "TecladoTeste.h"
#include "controls/GradeMatriz.h"
#include "unidades/custo/TelaCustoGrupo.h"

#include <QAction>
#include <QTableView>
#include <QTest>

namespace zev::teste {

// A cost screen's grids and tool bar.
struct MaosFolha : Teclado {
    TelaFolhaCusto* folha;

    explicit MaosFolha(TelaFolhaCusto* t) : Teclado{t}, folha(t) {}

    static QTableView* visao(GradeMatriz* grade) { return qobject_cast<QTableView*>(grade->visao()); }

    void clicaCelula(GradeMatriz* grade, int linha, int coluna) const
    {
        QTableView* v = visao(grade);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(linha, coluna)).center());
    }
    void digitaCelula(GradeMatriz* grade, int linha, int coluna, const QString& texto) const
    {
        clicaCelula(grade, linha, coluna);
        teclas(visao(grade), texto);
        QTest::keyClick(visao(grade), Qt::Key_Return);
    }
    // Types the annual costs of the item rows, the empty ones passed over.
    void digitaCustos(const QStringList& custos) const
    {
        for (int r = 0; r < custos.size(); ++r)
            if (!custos.at(r).isEmpty())
                digitaCelula(folha->TDBGrid1(), r, TelaFolhaCusto::cValor, custos.at(r));
    }
    void botaoBarra(int indice) const
    {
        QAction* acao = folha->botao(indice);
        QVERIFY(acao->isEnabled());
        acao->trigger();
    }
    QString celula(int linha, int coluna) const { return folha->xaItensCusto()->texto(linha, coluna); }
    QString total() const { return folha->xaCustoTotal()->texto(0, TelaFolhaCusto::cValor); }
    QString unitario() const { return folha->xaCustoTotal()->texto(1, TelaFolhaCusto::cUnitario); }
    QString producao() const { return folha->xaProducao()->texto(0, TelaFolhaCusto::cValor); }
    QString preco() const { return folha->xaPrecoVenda()->texto(0, TelaFolhaCusto::cUnitario); }
    // New, Save, Delete and Undo as they are enabled: "1010" is New and Delete.
    QString barra() const
    {
        QString estado;
        for (int b : {TelaCapitulo::BotaoNovo, TelaCapitulo::BotaoSalvar, TelaCapitulo::BotaoExcluir,
                      TelaCapitulo::BotaoCancelar})
            estado += folha->botao(b)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return estado;
    }
};

// A group cost screen's hands, with its selection list; the list's tick is in column `colunaMarca`.
struct MaosCusto : MaosFolha {
    TelaCustoGrupo* custo;
    int colunaMarca;

    MaosCusto(TelaCustoGrupo* t, int marca) : MaosFolha(t), custo(t), colunaMarca(marca) {}

    // Opens the selection list, ticks each row named, and closes the list.
    void escolheLinhas(const QList<int>& linhas) const
    {
        QTest::mouseClick(custo->btGrid(), Qt::LeftButton);
        QVERIFY(custo->TDBGMineriosII()->isVisible());
        for (int l : linhas)
            clicaCelula(custo->TDBGMineriosII(), l, colunaMarca);
        QTest::mouseClick(custo->btGrid(), Qt::LeftButton);
        QVERIFY(custo->TDBGMineriosII()->isHidden());
    }
    QString marcas() const
    {
        QString m;
        for (int r = 0; r < custo->xaMinerios()->linhas(); ++r)
            m += GradeMatriz::marcado(custo->xaMinerios()->valor(r, colunaMarca)) ? u'x' : u'.';
        return m;
    }
};

} // namespace zev::teste
