#pragma once
// The save check of an energy matrix or a water balance: its members (or the name of a report's single unit), some
// balance data, every own source either complete or empty, the shares of the own sources adding up to 100 %, no kind
// of source given twice and (water) the captured quantities adding up to the new water from own capture.

#include "core/Falha.h"
#include "unidades/matriz/MatrizUnidades.h"

#include <QList>
#include <QString>

#include <optional>

namespace zev::unidades {

// The own-source grid and its columns.
inline const QString kGradeFontes = QStringLiteral("TDBGridOrigemGeracao");
inline constexpr int kColunaTipoFonte = 1;
struct ColunasFonte {
    int capacidade; // -1: none
    int quantidade;
    int percentual;
};
ColunasFonte ColunasFonteDe(const PerfilMatriz& perfil);

// One slot of the own-source grid as typed: the figures are texts in the regional format; empty is no figure.
struct FonteDigitada {
    qint64 tipo = 0;    // the kind chosen; 0 for none
    QString nomeTipo;   // its name
    QString capacidade; // energy only
    QString quantidade; // energy: the consumption; water: the quantity captured
    QString percentual;
};

struct EntradaCriticaMatriz {
    const PerfilMatriz* perfil = nullptr;
    bool modoLista = true; // the member lists are on screen; otherwise the single unit's name
    int membros = 0;
    QString nome;
    bool temBalanco = false; // some cell of the balance grid holds a figure
    QString rio;             // water only
    QString bacia;
    // The base-year value of the first balance item, of which the sources' shares are taken (in the water balance,
    // the new water from own capture).
    QString novaAgua;
    QList<FonteDigitada> fontes;
};

std::optional<Falha> CriticaMatriz(const EntradaCriticaMatriz& e);

} // namespace zev::unidades
