#pragma once
// The user's hands on the investment screens as the tests drive them.

#include "TecladoTeste.h"
#include "controls/GradeMatriz.h"
#include "unidades/investimento/TelaInvestimento.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace zev::teste {

// The user's hands on an investment screen (mine, plant or complex): its grids, fields, options and tool bar.
struct MaosInvestimento : Teclado {
    TelaInvestimento* inv;

    explicit MaosInvestimento(TelaInvestimento* t) : Teclado{t}, inv(t) {}

    static QTableView* visao(GradeMatriz* grade) { return qobject_cast<QTableView*>(grade->visao()); }

    void clicaCelula(GradeMatriz* grade, int linha, int coluna) const
    {
        QTableView* v = visao(grade);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(linha, coluna)).center());
    }
    // Clicks a cell and types into it; Enter ends the cell unless told otherwise.
    void digitaCelula(GradeMatriz* grade, int linha, int coluna, const QString& texto, bool enter = true) const
    {
        clicaCelula(grade, linha, coluna);
        teclas(visao(grade), texto);
        if (enter)
            QTest::keyClick(visao(grade), Qt::Key_Return);
    }
    // Picks an entry of a value-list cell from its drop-down.
    void escolheNaCelula(GradeMatriz* grade, int linha, int coluna, const QString& texto) const
    {
        clicaCelula(grade, linha, coluna);
        QTest::keyClick(visao(grade), Qt::Key_F4);
        auto* lista = grade->findChild<QComboBox*>();
        QVERIFY(lista != nullptr);
        QAbstractItemView* itens = lista->view();
        itens->setCurrentIndex(itens->model()->index(lista->findText(texto), lista->modelColumn()));
        QTest::keyClick(itens, Qt::Key_Return);
    }
    // Types into a field and leaves it with Tab.
    void digitaCampo(const QString& nome, const QString& texto) const
    {
        digita(nome, texto);
        QTest::keyClick(campo<QLineEdit>(nome), Qt::Key_Tab);
    }
    void clica(const QString& nome) const { QTest::mouseClick(campo(nome), Qt::LeftButton); }
    // Every forecast cell, row by row from the first, each followed by Enter.
    void digitaPrevisoes(const QStringList& valores) const
    {
        GradeMatriz* grade = inv->GridInvestimento();
        clicaCelula(grade, 0, TelaInvestimento::cPrevisto);
        for (const QString& v : valores) {
            teclas(visao(grade), v);
            QTest::keyClick(visao(grade), Qt::Key_Return);
        }
    }
    QString celula(int linha, int coluna) const { return inv->xaInvestimentos()->texto(linha, coluna); }
    QString rodape(int coluna) const { return inv->GridInvestimento()->rodape(coluna); }
    // New, Save, Delete and Undo as they are enabled: "1010" is New and Delete.
    QString barra() const
    {
        QString estado;
        for (int b : {TelaCapitulo::BotaoNovo, TelaCapitulo::BotaoSalvar, TelaCapitulo::BotaoExcluir,
                      TelaCapitulo::BotaoCancelar})
            estado += inv->botao(b)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return estado;
    }
};

} // namespace zev::teste
