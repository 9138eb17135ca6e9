#pragma once
// The arithmetic of the water movement grids: a month cell read as the grids show it (decimal comma, thousands
// point; an empty cell, or one that is no number such as a lone comma, counts as nothing), the totals of a grid
// per month and per column, and the check of a movement before it is stored. Pure functions over what the
// screen shows.

#include "core/Falha.h"
#include "water/movimento/MovimentoAgua.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace zev::agua {

// A month cell of a quantity or value grid as a number; an empty or unreadable cell is 0.
double LeCelula(const QString& texto);
// What an emptied cell is set to: "0" in a quantity grid, "0,00" in a value grid.
QString CelulaVaziaPreenchida(bool valor);
// How the footers show a total.
QString RodapeQuantidade(double total);
QString RodapeValor(double total);

// Whether a character typed into a month cell goes on to it: digits always; in a value grid the decimal comma and the
// point a figure is written with, which the cell judges (a second comma refused there). Signs, blanks and letters
// never.
bool CaractereAceito(QChar c, bool gradeValor);

struct TotaisGrade {
    std::array<double, mineracao::kMeses> porMes{}; // the Total column
    QList<double> porColuna;                        // the footers of the figure columns
    double geral = 0;                               // the footer of the Total column
};
// The totals of one grid (the quantities or the values of one side), its columns as given.
TotaisGrade SomaGrade(const QList<mineracao::MesesFigura>& colunas);
QList<mineracao::MesesFigura> Quantidades(const QList<ColunaMensal>& colunas);
QList<mineracao::MesesFigura> Valores(const QList<ColunaMensal>& colunas);

// The tabs and use columns the declared uses open: sales when use 0 is declared, consumption when one of 1 to 3
// is, each use column taking input only when its use is declared; the consumption tab is in front only when it
// is the one enabled.
struct AbasMovimento {
    bool venda = false;
    bool consumo = false;
    std::array<bool, kUsosConsumo> colunasUso{};
    int abaAtual = 0;
    friend bool operator==(const AbasMovimento&, const AbasMovimento&) = default;
};
AbasMovimento HabilitaTab(const QList<int>& usos);

// The check before a save.
struct EntradaCriticaAgua {
    bool complexoEscolhido = false;
    bool processoEscolhido = false;
    bool municipioEscolhido = false;
    MovimentoAgua movimento; // its sides as the tabs are enabled
    bool optSim = false;
    bool optNao = false;
};

enum class AlvoCriticaAgua {
    Complexo,
    Processo,
    Municipio,
    Celula,          // a month whose quantity and value disagree: aba, coluna, mes, naGradeValor
    Vendas,          // the figure columns of the sales quantity grid, on the sales tab
    Consumo,         // the figure columns of the consumption quantity grid, on the consumption tab
    Gaseificacao,    // the frame of the gasified products and its two options, on the sales tab
    TipoGaseificacao // the frame of the kind of gasification and its two boxes, on the sales tab
};

struct FalhaCriticaAgua {
    AlvoCriticaAgua alvo = AlvoCriticaAgua::Complexo;
    int mensagem = 0; // number in the message table; 0 when texto holds the message
    QString texto;
    int aba = -1;              // the tab brought to the front (0 sales, 1 consumption); -1 leaves it
    int coluna = 0;            // Celula: the figure column, from 1
    int mes = 0;               // Celula: the month row, from 0
    bool naGradeValor = false; // Celula: the value is the zero figure (else the quantity)
    friend bool operator==(const FalhaCriticaAgua&, const FalhaCriticaAgua&) = default;
};

// The month test alone: the first month, sales before consumption and by column then month, whose quantity and
// value are one zero and the other not (at the two decimals the grids show).
std::optional<FalhaCriticaAgua> CelulaInconsistente(const MovimentoAgua& m);

// The first check that fails, or nothing when the movement may be stored. A movement with neither side is
// refused: there would be nothing to store.
std::optional<FalhaCriticaAgua> CriticaMovimentoAgua(const EntradaCriticaAgua& e);

// The refusal as the screen shows it: the controls of the movement screen it paints, the tab it brings to the front,
// the month cell it makes current in the error style. `colunasVenda` is the number of sales container columns.
Falha FalhaNaTela(const FalhaCriticaAgua& f, int colunasVenda);

} // namespace zev::agua
