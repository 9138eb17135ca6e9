#pragma once
// A refused check as a value: what the user is told and what on the screen points at the cause. Checks are
// pure functions that return std::optional<Falha> (nothing when the record may be stored); the screen's
// frame shows it (TelaCapitulo::MostraFalha, or MaquinaModos::MostraFalha in a dialog). A check names
// controls by their object names, so it runs in a test without any screen.
//
//     if (total == 0)
//         return Falha::Numero(109).pinta({"cmbMina"}).focaliza("cmbMina");
//     return Falha::Texto("Informar o Sinal de Ajuste de Estoque.", vbInformation).pinta({"Option1", "Option2"});

#include "platform/Mensagens.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zev {

// The numbered message texts that screens show by number.
QString TextoMensagem(int numero);

// A grid cell: the grid's object name, its row (array row) and column.
struct CelulaFalha {
    QString grade;
    int linha = -1;
    int coluna = -1;
    friend bool operator==(const CelulaFalha&, const CelulaFalha&) = default;
};

// A whole grid column.
struct ColunaFalha {
    QString grade;
    int coluna = -1;
    friend bool operator==(const ColunaFalha&, const ColunaFalha&) = default;
};

struct Falha {
    // The message: the text, or the number of the numbered texts when the text is empty (none: 109).
    int numero = 0;
    QString texto;
    int icone = platform::vbCritical;
    // The message box's title; empty: the screen's caption.
    QString titulo;
    // Controls that take the error colour: a field its background, a frame or an option button its face.
    QStringList pintados;
    // Grid columns that take the error colour.
    QList<ColunaFalha> colunas;
    // A tab brought to the front first: the tab control's name, ":" and the tab from 0 ("SSTab1:2").
    QString aba;
    // A field emptied before the focus moves.
    QString esvazia;
    // A grid cell made current and shown in the error style.
    std::optional<CelulaFalha> celula;
    // A grid cell made current in its usual style: where the user takes up the record again.
    std::optional<CelulaFalha> posicao;
    // An entry of a list (a list box, a list grid's row) selected: the list's name and the row.
    QString lista;
    int item = -1;
    // The control that takes the focus (empty: the focus stays), with its whole text selected or not.
    QString foco;
    bool seleciona = false;

    static Falha Numero(int numero, int icone = platform::vbCritical);
    static Falha Texto(const QString& texto, int icone = platform::vbCritical);

    // The message as shown.
    QString mensagem() const;

    Falha& pinta(const QStringList& controles);
    Falha& pintaColuna(const QString& grade, int coluna);
    Falha& focaliza(const QString& controle, bool selecionaTexto = false);
    Falha& marcaCelula(const QString& grade, int linha, int coluna);
    Falha& posicionaCelula(const QString& grade, int linha, int coluna);
    Falha& selecionaItem(const QString& nomeLista, int linha);
    Falha& naAba(const QString& abaDoControle);
    Falha& esvaziando(const QString& controle);
    Falha& comTitulo(const QString& tituloMensagem);

    friend bool operator==(const Falha&, const Falha&) = default;
};

} // namespace zev
