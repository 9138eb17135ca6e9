#pragma once
// What the monthly grids of the production movement screens share: the month column and the figure columns with
// their widths, typing limits and footers, the arrays behind them with the month names, and the look of the
// buttons that add and remove a substance. Each screen gives its own widths and footer label.

#include "controls/MatrizGrade.h"

#include <QString>

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QPushButton;
class QToolBar;

namespace zev {

class GradeFlex;
class GradeMatriz;
class UCComboBox;
class ValorMonetario;

namespace mineracao {

struct FormaGradeMensal {
    int colunas = 0;         // the month column included
    int larguraFigura = 0;   // twips of each figure column
    int maximo = 0;          // characters a figure cell takes
    QString rodapeMes;       // the footer under the months
    int linhasCabecalho = 0; // caption lines
    int larguraMes = 404;    // twips of the month column
    // What the mineral-water grids show otherwise: the figures' pattern and their zero footer (empty: the movement
    // screens' "##,##0.#0" and "0,00"), the month column's caption, centred figure captions, and a last column that
    // holds the month's total (captioned "Total", locked, closed to the cell cursor, on the button face).
    QString formato = {};
    QString rodapeFigura = {};
    QString legendaMes = QStringLiteral("Mês");
    bool legendasCentralizadas = false;
    bool colunaTotal = false;
    // The figures are whole (the beneficiated quantities): the comma is refused, and the user told so.
    bool inteiros = false;
};

// Defines the columns of a monthly grid (the month column locked, the figures right-aligned, every decimal typed
// kept), binds it to its array sized for the twelve months with their names in column 0, and leaves it disabled.
void PreparaGradeMensal(GradeMatriz* grade, const PonteiroMatriz& matriz, const FormaGradeMensal& forma);

// The totals of a movement screen's grids follow every figure written into one of their cells, however its cell is
// left (Enter, Tab, a click, the focus going elsewhere): nothing the screen shows or reads before the next move of
// the cell cursor holds a total without the figure just typed.
void TotalizaAoGravar(const QList<GradeMatriz*>& grades, QObject* contexto, const std::function<void()>& totaliza);

// The fields and lists of a movement screen: every number field on its background, the computed ones locked and
// disabled, the lists on the shared connection in the order of their codes.
void PreparaCamposMovimento(const QList<ValorMonetario*>& campos, const QList<ValorMonetario*>& calculados,
                            const QList<UCComboBox*>& listas);

// The plant-feed dialogs of the movement screens: the tooltips of their tool bar, and their list of plants with one
// fixed heading row, the columns of the widths given (twips) and the quantity column right-aligned.
void DicasBarraAlimentacao(QToolBar* barra);
void PreparaListaAlimentacao(GradeFlex* grade, const QList<int>& larguras, int colunaQuantidade);

// The substance buttons: their icons and tooltips.
void PreparaBotoesSubstancia(QPushButton* incluir, QPushButton* excluir);

// A stored line whose figures could not be read: the screen shows none of another line's and takes nothing that a
// save would write over the stored line. `trava` disables the containers and controls of the line's figures that are
// enabled; `libera`, when a line is shown again or a new one begun, gives them back their state.
class TravaLinhaNaoLida {
public:
    void trava(const QList<QWidget*>& controles);
    void libera();
    bool travada() const { return !m_travados.isEmpty(); }

private:
    QList<QPointer<QWidget>> m_travados;
};

} // namespace mineracao
} // namespace zev
