#pragma once
// The save check of the mine environment screen, over the screen's values as texts: the first failure only, as
// the frame shows it (message, the controls painted, the focus).

#include "core/Falha.h"

#include <QString>

#include <optional>

namespace zev::mineracao {

struct EntradaCriticaMeioAmbiente {
    QString data;   // the masked text, "__/__/____" when empty
    QString numero; // the licence's number and issuing body
    QString orgao;
    bool minaEscolhida = false;
    bool prade = false;
    bool emExecucao = false;
    bool naoExecutado = false;
    QString esteril;
    QString area;
    bool medidaMarcada = false;
};

std::optional<Falha> CriticaMeioAmbiente(const EntradaCriticaMeioAmbiente& e);

} // namespace zev::mineracao
