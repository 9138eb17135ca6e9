#pragma once
// The checks of the investment screens (mine, plant, mineral-water complex), over the screen's values as texts:
// the whole screen before a save (first failure only) and one project cell while it is typed. The screen shows
// the message and marks what the finding names.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zev::unidades {

// Where the unit kinds' checks differ.
struct RegrasCriticaInvestimento {
    // The project years of every line are checked before any line's completeness (plants); otherwise after.
    bool anosAntesDasLinhas = false;
    // Shares adding up to less than 100 are refused with the critical icon (plants); otherwise the exclamation.
    bool capitalInferiorCritico = false;
    // The forecasts of the first two rows alone missing: the request to fill every forecast with 0, at the first
    // row (complexes); otherwise the request for every item's forecast there.
    bool doisPrimeirosSemInvestimento = false;
};

// The screen's values as the checks read them.
struct EntradaCriticaInvestimento {
    bool unidadeEscolhida = false;
    std::optional<bool> houveInvestimento; // "Sim" true, "Não" false, neither: empty
    QStringList realizados;                // the items grid's realised cells, top to bottom
    QStringList previstos;                 // its forecast cells
    QString nacional;
    QString estrangeiro;
    // The projects grid's lines: the texts of "Nome", "Tipo do Projeto" (code), "Ano Inicial", "Ano Final" and
    // "Situação" (code).
    QList<QStringList> projetos;
    int anoBase = 0;
    RegrasCriticaInvestimento regras;
};

// What a failed check marks.
enum class AlvoCritica {
    Unidade,         // the unit list takes the error colour
    Resposta,        // the frame of the investment question and its two options
    ColunaRealizado, // the whole realised column
    ColunaPrevisto,  // the whole forecast column
    CelulaPrevisto,  // one forecast cell (linha)
    Capital,         // the two capital fields, the focus in the national one
    CelulaProjeto,   // one cell of the projects grid (linha, coluna of the grid: 1 to 5)
};

struct FalhaCritica {
    QString mensagem;
    int icone = 0; // platform::MsgBoxStyle
    AlvoCritica alvo = AlvoCritica::Unidade;
    int linha = -1;
    int coluna = -1;
    friend bool operator==(const FalhaCritica&, const FalhaCritica&) = default;
};

// The first check that fails, in the screen's order; nothing when the screen may be stored.
std::optional<FalhaCritica> CriticaInvestimento(const EntradaCriticaInvestimento& entrada);

// The sums of the items grid's columns, exact to the cent: an empty cell counts as 0.
double SomaColuna(const QStringList& celulas);

// The check of a project cell at each key release: the cell's text, its grid column (3 "Ano Inicial",
// 4 "Ano Final", 5 "Situação" with the code), the line's initial and final years and the base year. A finding is
// the message to show; the cell is then emptied.
std::optional<QString> CriticaCelulaProjeto(int coluna, const QString& texto, const QString& anoInicial,
                                            const QString& anoFinal, int anoBase);

} // namespace zev::unidades
