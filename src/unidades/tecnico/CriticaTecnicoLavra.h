#pragma once
// The checks of the technician screens (mines and mineral-water complexes), over the screen's values: the whole
// record before a save (the first failure only, in the order of the screen's unit kind) and the rules of the three
// date fields when they are left. Pure functions: the screen shows the failure and marks what it names.

#include "core/Falha.h"

#include <QDate>
#include <QString>

#include <optional>

namespace zev::tecnico {

inline const QString kFinalAntesDaInicial = QStringLiteral("A Data Final não pode ser menor que a inicial.");

// The screen's values as the save check reads them. A masked field gives its shown text and its digits.
struct EntradaCriticaTecnico {
    bool mina = false; // a unit (mine or complex) chosen in cmbMina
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
    QString anoBase; // read by the complexes' order, which bounds the initial and final years itself
};

// The order the checks run in, and how a group of three given in part is told:
// - Mina: the period's order and the ART date first, then the required fields, the periods that are no real
//   dates, the CREA and ART groups (two members missing: "Campos obrigatórios não informados."), the address, the
//   numbers without digits and an ART date after today. The base year is checked when the dates are left.
// - Complexo: the required fields in the screen's order with each date's rules (validity, base year) after it is
//   found given, the period's order, the groups (message 109 whatever is missing), the address, then the ART date,
//   the numbers without digits and an ART date after today.
enum class OrdemCritica { Mina, Complexo };

// The first check that fails, in the screen's order; nothing when the record may be stored. An initial date
// after the final one is marked without a message of its own (FalhaSemMensagem).
std::optional<Falha> CriticaTecnicoLavra(const EntradaCriticaTecnico& e, OrdemCritica ordem = OrdemCritica::Mina);

// A failure that only marks and focuses (the period rules explain it when the final date is left).
bool FalhaSemMensagem(const Falha& falha);

// The rule of the initial date when it is left: the message that refuses it, nothing when it passes (also when
// nothing was typed).
std::optional<QString> CriticaDataInicial(const QString& texto, const QString& digitos, const QString& anoBase);

// The rule of the final date, when the CPF, both dates and the unit are given: the message that refuses it. A
// final date before the initial one is refused with the text given (the screens word it differently).
std::optional<QString> CriticaDataFinal(const QString& inicial, const QString& final, const QString& anoBase,
                                        const QString& antesDaInicial = kFinalAntesDaInicial);

// The ART date left: true when it must be refused ("Data inválida.", the field emptied).
bool DataArtRecusada(const QString& texto, const QString& digitos);

} // namespace zev::tecnico
