#pragma once
// What typing and moving in the two monthly grids of a production movement screen does, on the raw and on the
// beneficiated screen alike but for the profile: which characters a cell takes, how Enter walks down a month
// column and on to the next column, the value grid and the substances, the zero text a cell left empty takes back
// when the current cell moves, the normal look of the current cell after a key or a click (a cell a check marked
// gives its error look up at the first key in either grid), and the point a cell may not begin with. The screen
// keeps its own totals, edit state and the walk over its substances when the quantity grid is left; it gives them
// as hooks.

#include "unidades/movimento/CalculoMovimento.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QListWidget;
class QWidget;

namespace zev {

class GradeMatriz;
class ValorMonetario;

namespace mineracao {

struct PerfilEdicaoGrades {
    // The text an empty or zero cell of the quantity grid takes back; the value grid's is always "0,00".
    QString zeroQuantidade = kFiguraZero;
    // A quantity cell whose edit was accepted takes its zero text back at once.
    bool zeraAoGravarQuantidade = false;
    // Quantity columns that Enter in December passes over on its way to the next column.
    QList<int> colunasSaltadas;
};

struct GanchosEdicaoGrades {
    // A key that changes a cell was typed or pressed (any character but Enter, and Delete): the edit state.
    std::function<void(GradeMatriz*)> digitacao;
    // A character the cell keeps: the line is changed (a new line stays new).
    std::function<void()> alteracao;
    // The footers and the final stock from the arrays.
    std::function<void()> somaTotal;
    // After every character typed into the grid: its figure columns (and the other grid's, where the screen says
    // so) back to their own colour.
    std::function<void(GradeMatriz*)> coresColunas;
    // Runs a step whose changes of fields (totals, stocks) are no edit of the line.
    std::function<void(const std::function<void()>&)> semEdicao;
    // Takes the focus after Enter in December of the last value column.
    QWidget* aposValores = nullptr;
};

// Owned by the screen; the screen deletes it first when it is destroyed, so that a grid ending its edit then
// reaches none of the hooks.
class EdicaoGradesMovimento : public QObject {
    Q_OBJECT
public:
    EdicaoGradesMovimento(GradeMatriz* quantidades, GradeMatriz* valores, PerfilEdicaoGrades perfil,
                          GanchosEdicaoGrades ganchos, QObject* parent);

    // RetornaPadrao and RetornaPadraoVlr: the current cell in the normal look, the editor over it again.
    static void EstiloNormal(GradeMatriz* grade);

    // The zero rule of a grid over every month of its figure columns.
    void aplicaZeros(GradeMatriz* grade) const;

private:
    void teclaDigitada(GradeMatriz* grade, int& caractere);
    void teclaPressionada(GradeMatriz* grade, int& codigo);
    void mudancaCelulaAtual(GradeMatriz* grade, int colunaAnterior);
    void enter(GradeMatriz* grade);
    QString zero(const GradeMatriz* grade) const;

    GradeMatriz* m_quantidades;
    GradeMatriz* m_valores;
    PerfilEdicaoGrades m_perfil;
    GanchosEdicaoGrades m_ganchos;
};

// The walk over a list of substances that the movement screens make when the quantity grid is left: each entry is
// selected and shown in turn (mostra: its figures, the grade recomputed from the production), then judged by its
// index (avalia may be empty); the first entry is selected and shown again at the end. Returns the index of the
// first entry whose contained field is enabled and empty, -1 when there is none.
int PercorreSubstancias(QListWidget* lista, const ValorMonetario* contido, const std::function<void()>& mostra,
                        const std::function<void(int)>& avalia);

// The keys of a contained-quantity field: any key but Enter is an edit (setaTooBox); Enter moves on; digits,
// Backspace and one decimal comma pass, no other key; and once the whole part has twelve digits no digit more. What a
// key would replace, selected, is not counted.
void TeclaContido(ValorMonetario* campo, int& caractere, const std::function<void()>& setaTooBox);

// The keys of a stock field: any key but Enter is an edit (setaTooBox); Enter is taken by `enter` (the next field,
// or the first month of the quantity grid); digits, Backspace and the comma pass (the field's own rules then refuse
// what it does not take), no other key.
void TeclaEstoque(int& caractere, const std::function<void()>& setaTooBox, const std::function<void()>& enter);

// Enter in January's first quantity cell: the quantity grid's current cell and the focus, when it takes input.
void VaiParaPrimeiroMes(GradeMatriz* quantidades);

// Enter in these controls (option buttons, a list) moves on to the next control as Tab would.
void EnterAvanca(const QList<QWidget*>& controles);

} // namespace mineracao
} // namespace zev
