#pragma once
// The widths of a grid's columns: each column at the width its screen gave it, widened where the texts it shows
// need more. The room the columns leave free at the grid's right goes first to the figures that do not fit, then
// to the other texts that do not fit; a figure still short of room takes it from the columns that hold less than
// their width (their heading on one line and their texts whole), and as a last resort widens its column past the
// grid, which then scrolls: a figure is never shown cut short, since what is left of it reads as another figure. Nor
// does the grid's right edge cut a column of figures, the grid scrolled to its left: such a column comes whole into
// view with the room the columns before it hold beyond their heading and texts, or else starts at the edge, the
// column before it widened to it.
// Texts are measured as the model gives them (the rows it holds, and those that come into view), whenever its
// rows change, the grid is resized or it scrolls. A column narrows below its screen's width only to make room
// for a figure, and never below its heading and its texts; a column the user resizes keeps the width chosen, and gives
// none of it to a figure.

#include <QFont>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

class QModelIndex;
class QTableView;

namespace zev {

struct MedidasFonte;

class LargurasColunas : public QObject {
    Q_OBJECT

public:
    // linhasGuardadas: how many of the first rows the model holds without reading more (none given: all).
    explicit LargurasColunas(QTableView* visao, std::function<int()> linhasGuardadas = {});

    // The width the screen gives the column, in pixels.
    void defineLargura(int coluna, int pixels);
    int largura(int coluna) const;
    // Measures the texts again and lays the columns out.
    void remede();
    // Lays the columns out again with the texts measured: a column hidden gives its room to the others.
    void aplica();
    // While held, a reset of the model's rows is not measured: whoever holds it measures (remede) once it is done.
    void adiaMedida(bool adia) { m_adiada = adia; }
    // A footer under the columns: its text for each column, drawn `margem` pixels in from each side of the cell.
    void defineRodapes(std::function<QString(int coluna)> rodape, int margem);
    // The footer of the column changed.
    void rodapeMudou(int coluna);

    // A text that reads as a figure: its first word has a digit and no letter, and at most a short unit follows
    // ("1.234,56", "-10", "12,5 %", "1.235 t", "1,0000 R$/t", "123.456/2001", "31/12/2008").
    static bool ehFigura(const QString& texto);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Necessidade {
        int figura = 0;
        int texto = 0;
    };

    void ligaModelo();
    void esquece();
    // Each says whether a column now asks more room than before.
    bool mede(int primeira, int ultima, int colunaInicial, int colunaFinal);
    bool medeVisiveis();
    bool anota(int coluna, const QString& texto, int pixels);
    void anotaRodape(int coluna);
    // Whether the text surely asks no more room than its column already asks.
    bool cabe(const QModelIndex& indice, int coluna, const QString& texto) const;
    int precisa(const QModelIndex& indice, QString texto) const;
    // The room a column of that width holds beyond its heading and its texts, which it may give to a figure.
    int cedivel(int coluna, int largura) const;
    // No column of figures is left cut short by the grid's right edge (see the top of this file).
    void figurasNaBorda(const QVector<int>& colunas, QVector<int>& larguras) const;
    int dicaCabecalho(int coluna) const;
    qreal larguraTexto(const QString& texto, const QFont& fonte) const;
    // What the font's characters and pairs measure, shared by every grid.
    MedidasFonte& medidasFonte(const QFont& fonte) const;

    QTableView* m_visao;
    QWidget* m_viewport;
    std::function<int()> m_linhasGuardadas;
    std::function<QString(int)> m_rodape;
    int m_margemRodape = 0;
    QVector<int> m_base;
    // The columns whose width the user chose.
    QSet<int> m_escolhidas;
    QVector<Necessidade> m_necessidades;
    QObject* m_modeloLigado = nullptr;
    bool m_aplicando = false;
    bool m_adiada = false;
    // The room each heading asks (-1: not measured): measuring a heading lays its text out in the header's style.
    mutable QVector<int> m_dicas;
    // The header's style and font, part of the key of the headings' room kept for every grid.
    mutable QString m_chaveFonteCabecalho;
    // Nearly every cell is in the grid's own font, whose key is costly to build.
    mutable QFont m_ultimaFonte;
    mutable QString m_chaveUltimaFonte;
    mutable MedidasFonte* m_medidasUltimaFonte = nullptr;
    // How far the item view's text stands from each side of its cell, taken as the texts are measured.
    int m_margemCelula = 0;
};

} // namespace zev
