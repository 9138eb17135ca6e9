#pragma once
// Where the ore of a raw-production movement line goes, as the movement screen settles it around the save of
// the line: the question whether the ore was sold to a third party's plant inside the mine's perimeter, and the
// plant feed that a changed stored line no longer justifies.
//
// A changed stored line is checked, before the movement checks, in this order: the sale to plants answered
// "Não" while buying plants are loaded, the treatment at the mine and the transfer for treatment that fell to
// zero while stored rows to plants of that kind remain. Each is a question; on Yes the rows go at once, in the
// frame's transaction, with the plant-side rows fed by them, and the screen loads its transfers again. Then
// the mean sale price of the mine's cost groups is cleared when the line's sales changed.

#include "core/ChaveRelatorio.h"
#include "mining/movimento/DependenciasProducaoBruta.h"
#include "mining/movimento/MovimentoProducaoBruta.h"
#include "mining/movimento/TransferenciaUsinaMP.h"

#include <QSqlError>
#include <QString>

namespace zev {

class Execucao;

namespace mineracao {

// What the save does with the sale question (Verifica_Destino_Minerio).
enum class PerguntaVenda {
    Mantem,  // a stored row goes to treatment or to a plant outside the mine, or the question is on screen
    Mostra,  // sale is the only destination: shown with both options clear, the answer awaited
    Esconde, // hidden with both options clear and its normal colours; nothing awaits an answer
};

// soVenda: the sale total is above zero and every other destination total is exactly zero.
bool VerificaDestinoMinerio(const ChaveRelatorio& chave, const LinhaMovimento& linha, bool perguntaVisivel,
                            bool soVenda, PerguntaVenda& decisao, QSqlError* erro = nullptr);

// The question's state for a stored line as it is shown (Monta_Destino_Minerio), from its stored answer and the
// totals of treatment, consumption and the two transfers.
struct DestinoMontado {
    bool perguntaVisivel = false;
    bool sim = false;
    bool nao = false;
    bool botaoTransferencia = false; // "Alimentação das Usinas..." shown and enabled
    friend bool operator==(const DestinoMontado&, const DestinoMontado&) = default;
};
DestinoMontado MontaDestinoMinerio(const std::optional<QString>& vendaBrutaMinerio, const MesesMovimento& meses);

// A destination a changed stored line dropped.
enum class DestinoRetirado {
    VendaUsina,              // answered "Não" with buying plants loaded (every row of the line goes)
    TratamentoMina,          // treatment at the mine all zero, stored rows marked "-1"
    TransferenciaTratamento, // transfer for treatment all zero, stored rows marked "0"
};

// The question asked before the rows of a dropped destination go.
QString PerguntaRetirada(DestinoRetirado destino);

// Whether the change dropped the destination: VendaUsina by the screen alone (the question shown and answered
// "Não" with transfers loaded), the other two by the month sums and the line's stored rows of their mark.
bool DestinoFoiRetirado(const ChaveRelatorio& chave, const LinhaMovimento& linha, DestinoRetirado destino,
                        bool perguntaVisivel, bool respostaNao, const MatrizTransferencia& carregada,
                        const MesesMovimento& meses, bool& retirado, QSqlError* erro = nullptr);

// The Yes to PerguntaRetirada, in the frame's transaction: the plant-side rows fed by each stored row of the
// dropped kind (in the order of the plants' names), then those rows. Dropping the sale also stores the answer
// "Não" and rebuilds the declarant's supplier rows of the ore from the sales other lines still hold.
bool ExcluirDestinoRetirado(Execucao& ex, const ChaveRelatorio& chave, const LinhaMovimento& linha,
                            DestinoRetirado destino);
bool ExcluiDestinoRetirado(const ChaveRelatorio& chave, const LinhaMovimento& linha, DestinoRetirado destino,
                           QSqlError* erro = nullptr);

// The mean sale price (cost item 8) of a mine's cost groups rests on the sales of its lines: it is cleared when
// a changed stored line's sale total changed, unless the sale question stands answered "Não" with nothing
// loaded (Existe_Venda).
bool ZeraPrecoMedio(bool perguntaVisivel, bool respostaNao, const MatrizTransferencia& carregada,
                    const TotaisOriginais& originais, const MesesMovimento& meses);

// Clears the item in every cost group of the mine that has it set, when some mine of the report has a cost group
// with an ore; grupos receives how many changed (the screen tells the user with AvisoPrecoMedioZerado when any
// did).
bool ZeraPrecoMedioVenda(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina, int& grupos);
bool ZeraPrecoMedioVenda(const ChaveRelatorio& chave, qint64 idMina, int& grupos, QSqlError* erro = nullptr);
QString AvisoPrecoMedioZerado();

} // namespace mineracao
} // namespace zev
