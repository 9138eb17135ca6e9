#pragma once
// The save check of the plant basic-data screen: the fields of the tab shown, one rule after the other, the first
// that fails giving the screen's failure (message, the field painted, the focus). The stored-data answers (a plant
// name taken) and the coordinates control's own checks come in with the input.

#include "core/Falha.h"

#include <QString>

#include <optional>

namespace zev::usina {

struct EntradaCriticaUsina {
    int aba = 0;       // 0 owner, 1 plant
    int condicao = -1; // entry of the condition list, -1 none
    bool idHabilitado = false;
    QString proprietario;
    QString nome;
    QString endereco;
    QString caixaPostal;
    bool ufEscolhida = false;
    bool municipioEscolhido = false;
    QString cepDigitos;    // the CEP's digits, without the mask's literals and prompts
    bool cepLivre = false; // the CEP may be left empty or partly typed (it is then not stored)
    QString capacidade;
    bool unidadeEscolhida = false;
    // The plant tab.
    QString usina;
    bool usinaRepetida = false;
    bool ufUsina = false;
    bool municipioUsina = false;
    bool substancia = false;
    QString localizacao;
    bool coordenadasAceitas = true; // the control's own checks (it told the user itself)
    QString falhaPoligono;          // the polygon check's message, empty when it passes
    int metodos = 0;
};

std::optional<Falha> CriticaUsina(const EntradaCriticaUsina& e);

} // namespace zev::usina
