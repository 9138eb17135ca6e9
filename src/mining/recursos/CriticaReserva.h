#pragma once
// The check of the reserves tab before a reserve is stored, over the tab's values as texts: the choices, the two
// questions, the ore's masses or volumes, the figures of the substance on display and those every listed
// substance holds. The first failure only; the screen shows the message, marks what the finding names and
// selects the substance it names.

#include "mining/recursos/ReservaMineral.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace zev::mineracao {

// A listed substance as the check reads it: its contained texts as kept for it, its grade texts, the unit
// texts the unit fields show for it ("t-Cu", "%-Cu"; "-" alone for a substance without contained unit) and
// whether each category's contained field takes input while it is on display.
struct SubstanciaCritica {
    std::array<QString, kCategoriasReserva> contido;
    std::array<QString, kCategoriasReserva> teor;
    QString unidadeContido;
    QString unidadeTeor;
    std::array<bool, kCategoriasReserva> contidoHabilitado{};
};

struct EntradaCriticaReserva {
    bool minaEscolhida = false;
    bool processoEscolhido = false;
    bool minerioEscolhido = false;
    // The legal regime of the chosen process's title; nothing when the report has no such title.
    std::optional<int> diplomaLegal;
    bool reavaliacaoVisivel = false;
    bool reavaliacaoRespondida = false;
    bool alteracaoPAEVisivel = false;
    bool alteracaoPAERespondida = false;
    std::array<QString, kCategoriasReserva> massaVolume;
    // The substance on display: the contained fields' texts, which of them take input, and its contained unit.
    std::array<QString, kCategoriasReserva> contido;
    std::array<bool, kCategoriasReserva> contidoHabilitado{};
    QString unidadeContido;
    QList<SubstanciaCritica> substancias; // in list order
};

// What a failed check marks.
enum class AlvoReserva {
    Mina,
    Processo,
    Reavaliacao,  // the question's frame, label and both options; the focus stays
    AlteracaoPAE, // the same
    Minerio,
    Substancia,       // the substance combo
    MassasDeclaradas, // the Medida, Indicada and Inferida masses; the focus in the Medida one
    MassaVolume,      // the category's mass or volume field
    Contido,          // the category's contained field (its text selected)
};

struct FalhaReserva {
    int mensagem = 0; // number in the message table; 0 when texto holds the message
    QString texto;
    AlvoReserva alvo = AlvoReserva::Mina;
    int categoria = -1;  // 0 Medida … 3 Lavrável
    int substancia = -1; // the list entry to select again (the figures then shown are that substance's)
    friend bool operator==(const FalhaReserva&, const FalhaReserva&) = default;
};

// Regimes up to 4 require the reserve figures.
bool ReservaObrigatoria(int diplomaLegal);

// The first check that fails, in the screen's order; nothing when the reserve may be stored.
std::optional<FalhaReserva> CriticaReserva(const EntradaCriticaReserva& entrada);

} // namespace zev::mineracao
