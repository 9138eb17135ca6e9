#pragma once
// The checks of the mine technician screen, over the screen's values: the whole record before a save (the
// first failure only) and the rules of the three date fields when they are left. Pure functions: the screen
// shows the failure and marks what it names.

#include "core/Falha.h"

#include <QDate>
#include <QString>

#include <optional>

namespace zev::mineracao {

// The screen's values as the save check reads them. A masked field gives its shown text and its digits.
struct EntradaCriticaTecnico {
    bool mina = false;
    QString cpfDigitos;
    QString nome;
    QString inicial; // "dd/mm/yyyy" with the prompts where nothing was typed
    QString inicialDigitos;
    QString final;
    QString finalDigitos;
    bool frequencia = false;
    bool profissao = false;
    QString creaNumero;
    bool creaJurisdicao = false;
    QString artNumero;
    QString artData;
    QString artDataDigitos;
    bool artJurisdicao = false;
    QString endereco;
    QString caixaPostal;
    bool uf = false;
    bool municipio = false;
    QString cepDigitos;
    QDate hoje;
};

// The first check that fails, in the screen's order; nothing when the record may be stored. An initial date
// after the final one is marked without a message of its own (FalhaSemMensagem).
std::optional<Falha> CriticaTecnicoLavra(const EntradaCriticaTecnico& e);

// A failure that only marks and focuses (the period rules explain it when the final date is left).
bool FalhaSemMensagem(const Falha& falha);

// The rule of the initial date when it is left: the message that refuses it, nothing when it passes (also when
// nothing was typed).
std::optional<QString> CriticaDataInicial(const QString& texto, const QString& digitos, const QString& anoBase);

// The rule of the final date, when the CPF, both dates and the mine are given: the message that refuses it.
std::optional<QString> CriticaDataFinal(const QString& inicial, const QString& final, const QString& anoBase);

// The ART date left: true when it must be refused ("Data inválida.", the field emptied).
bool DataArtRecusada(const QString& texto, const QString& digitos);

} // namespace zev::mineracao
