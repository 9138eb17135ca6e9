#pragma once
// Where the ore of a raw-production movement line goes, as the movement screen settles it around the save of
// the line: the question whether the ore was sold to a third party's plant inside the mine's perimeter, and the
// plant feed that a changed stored line no longer justifies.
//
// A changed stored line is checked, before the movement checks, in this order: the sale to plants answered
// "Não" while buying plants are loaded, the treatment at the mine and the transfer for treatment that fell to
// zero while stored rows to plants of that kind remain. Each is a question, and the screen only collects the
// answers: a Yes takes the plants of that destination out of what the checks and the save see
// (SemDestinosRetirados), and whether the line's sales changed decides the mean sale price of the mine's cost
// groups (ZeraPrecoMedio). Nothing is written then. The save of the line (GravaMovimentoProducaoBruta), in its
// one transaction after every check and question passed, removes the rows of each destination answered Yes with
// the plant-side rows fed by them (ExcluirDestinoRetirado) and clears the mean sale price (ZeraPrecoMedioVenda);
// a save refused by a check or by a No leaves the database as it was, and the next save asks again.

#include "core/ChaveRelatorio.h"
#include "mining/movimento/DependenciasProducaoBruta.h"
#include "mining/movimento/MovimentoProducaoBruta.h"
#include "mining/movimento/TransferenciaUsinaMP.h"

#include <QList>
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

// The line's plants once the destinations answered Yes are dropped: a dropped sale takes every plant of the line,
// a dropped treatment or transfer the plants of its mark.
MatrizTransferencia SemDestinosRetirados(const MatrizTransferencia& matriz, const QList<DestinoRetirado>& retirados);

// Whether the change dropped the destination: VendaUsina by the screen alone (the question shown and answered
// "Não" with transfers loaded), the other two by the month sums and the line's stored rows of their mark.
bool DestinoFoiRetirado(const ChaveRelatorio& chave, const LinhaMovimento& linha, DestinoRetirado destino,
                        bool perguntaVisivel, bool respostaNao, const MatrizTransferencia& carregada,
                        const MesesMovimento& meses, bool& retirado, QSqlError* erro = nullptr);

// The Yes to PerguntaRetirada, performed by the save's transaction: the plant-side rows fed by each stored row of
// the dropped kind (in the order of the plants' names), then those rows. Dropping the sale also stores the answer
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
