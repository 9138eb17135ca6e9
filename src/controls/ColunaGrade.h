#pragma once
// How one column of an array grid shows and takes its cells. Declared by the screen in a list, one
// entry per grid column (grid column i shows array column i), with chained setters:
//
//     ColunaGrade("Mês", 404).trava().cabecalhoCentralizado()
//     ColunaGrade("Produção\r(t)", 1390).direita().formato("##,##0.#0").maximo(9)
//     ColunaGrade("Nacional", 1693).marcacao()
//     ColunaGrade("País", 3916).lista(itensPais)

#include "controls/ItemValor.h"

#include <QColor>
#include <QString>
#include <QVariant>
#include <QVector>

#include <Qt>

#include <utility>

namespace zev {

struct ColunaGrade {
    enum class Tipo {
        Texto,    // typed text
        Marcacao, // tick box: a click or the space bar turns it on and off
        Lista,    // value list offered as a drop-down list
        Botao,    // a button in the cell; a click raises the grid's button event
    };

    ColunaGrade() = default;
    ColunaGrade(QString legenda, int larguraTwips) : legenda(std::move(legenda)), larguraTwips(larguraTwips) {}

    QString legenda; // a carriage return or line feed starts a new caption line
    int larguraTwips = 1000;
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment alinhamentoCabecalho = Qt::AlignLeft | Qt::AlignVCenter;
    bool visivel = true;
    bool travada = false; // the user cannot change the cells
    bool podeFoco = true; // a cell of the column can become the current cell
    // A click on a cell of a column that takes no focus makes this column of the same row current (-1: the
    // click does nothing).
    int colunaDoClique = -1;
    Tipo tipo = Tipo::Texto;
    int tamanhoMaximo = 0; // characters taken while a cell is edited (0: no limit)
    // Display pattern of numeric cells ("##,##0.#0"); the array keeps the text. Typed and pasted decimals stop at the
    // ones it shows, so that a cell never holds a figure that it shows rounded.
    QString formatoNumero;
    // The cells hold figures shown as they were typed (a column with a display pattern holds figures too): a text
    // pasted into a cell is read as the figure it shows, as in a column with a pattern.
    bool figuras = false;
    // The cells take whole figures (whole reais, a year, a count), whatever decimals the display pattern shows: the
    // decimal comma is refused, and the user told so as it is typed.
    bool inteiros = false;
    QColor corFundo; // invalid: the grid's background
    QColor corTexto;
    QVector<ItemValor> itens; // value list
    bool traduz = true;       // with a value list: the cell holds the value and shows the item's text
    QString rodape;           // footer text
    QVariant valorMarcado = QStringLiteral("-1");
    QVariant valorDesmarcado = QStringLiteral("0");

    ColunaGrade& direita()
    {
        alinhamento = Qt::AlignRight | Qt::AlignVCenter;
        return *this;
    }
    ColunaGrade& centralizada()
    {
        alinhamento = Qt::AlignCenter;
        return *this;
    }
    ColunaGrade& cabecalhoCentralizado()
    {
        alinhamentoCabecalho = Qt::AlignCenter;
        return *this;
    }
    ColunaGrade& oculta()
    {
        visivel = false;
        return *this;
    }
    ColunaGrade& trava(bool sim = true)
    {
        travada = sim;
        return *this;
    }
    ColunaGrade& semFoco()
    {
        podeFoco = false;
        return *this;
    }
    ColunaGrade& cliqueLevaA(int coluna)
    {
        colunaDoClique = coluna;
        return *this;
    }
    ColunaGrade& maximo(int caracteres)
    {
        tamanhoMaximo = caracteres;
        return *this;
    }
    ColunaGrade& formato(QString padrao)
    {
        formatoNumero = std::move(padrao);
        return *this;
    }
    ColunaGrade& deFiguras()
    {
        figuras = true;
        return *this;
    }
    ColunaGrade& deInteiros()
    {
        figuras = true;
        inteiros = true;
        return *this;
    }
    ColunaGrade& fundo(QColor cor)
    {
        corFundo = cor;
        return *this;
    }
    ColunaGrade& marcacao()
    {
        tipo = Tipo::Marcacao;
        alinhamento = Qt::AlignCenter;
        return *this;
    }
    ColunaGrade& botao()
    {
        tipo = Tipo::Botao;
        return *this;
    }
    ColunaGrade& lista(QVector<ItemValor> valores, bool traduzir = true)
    {
        tipo = Tipo::Lista;
        itens = std::move(valores);
        traduz = traduzir;
        return *this;
    }
    ColunaGrade& comRodape(QString texto)
    {
        rodape = std::move(texto);
        return *this;
    }

    bool editavel() const { return !travada && tipo != Tipo::Botao; }
    bool temFiguras() const { return figuras || !formatoNumero.isEmpty(); }
};

} // namespace zev
