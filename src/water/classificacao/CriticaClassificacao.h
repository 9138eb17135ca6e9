#pragma once
// The save check of the source-classification screen and the leave rule of its analysis date, as pure functions
// over what the screen holds: the first rule broken comes back as one Falha naming the controls to mark.

#include "core/Falha.h"

#include <QDate>
#include <QString>

#include <optional>

namespace zev::agua {

struct EntradaCriticaClassificacao {
    QString anoBase;
    QDate hoje;
    QString data; // "dd/mm/yyyy" or the empty mask "__/__/____"
    bool complexoEscolhido = false;
    bool processoEscolhido = false;
    bool municipioEscolhido = false;
    bool fonteEscolhida = false;
    QString classificacao;
    // 'S' "Sim", 'N' "Não", 0 neither chosen.
    char fluoreto = 0;
    QString valorFluoreto;
    char sodio = 0;
    QString valorSodio;
    bool laboratorioProprio = false;
    bool laboratorioTerceirizado = false;
    QString boletim;
    QString laboratorio;
};

// The analysis date typed: nothing typed passes; a date that is no date, before 1900 or in a year after the base
// year is invalid; a date after today is refused with today's date.
std::optional<Falha> CriticaDataAnalise(const QString& data, const QString& anoBase, const QDate& hoje);

std::optional<Falha> CriticaClassificacao(const EntradaCriticaClassificacao& e);

} // namespace zev::agua
