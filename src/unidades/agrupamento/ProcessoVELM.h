#pragma once
// A mining-rights process as the screens type it through the mask "###.###/####" and as the tables keep
// it: VELM, the six digits without the point, and AnoVELM, the year.

#include <QString>
#include <QStringView>

#include <optional>

namespace zev::direitos {

struct ProcessoVELM {
    QString VELM;    // characters 1-3 and 5-7 of the shown number
    QString AnoVELM; // its last four characters

    // Splits a number as the field shows it, prompt characters and all.
    static ProcessoVELM DoTexto(const QString& texto);
    // "123.456/2001"; a missing part gives an empty piece.
    QString Texto() const;

    friend bool operator==(const ProcessoVELM&, const ProcessoVELM&) = default;
};

// An item of a title's substance or municipality list: the item datum and the shown text.
struct ItemLista {
    qint64 id = 0;
    QString texto;
    friend bool operator==(const ItemLista&, const ItemLista&) = default;
};

// Whether the title number a comes before b in the system's collation, for texts of the characters a number shows
// (figures, point, bar, the prompt's underscore): the collation orders those characters one by one, the underscore,
// point and bar before the figures, a shorter text before one it begins. Nothing for texts of other characters.
std::optional<bool> AntesPorTitulo(QStringView a, QStringView b);

// The shown number of an empty process field.
inline const QString kProcessoVazio = QStringLiteral("___.___/____");

// What leaving the process field (or the mining-group dialog's number field) finds in its text.
enum class SituacaoNumeroProcesso {
    SemDigitos,  // nothing typed: nothing to say
    Incompleto,  // fewer than ten digits: message 157
    AnoInvalido, // year before 1900 or after the base year: message 165 (153 in the group dialog)
    Valido,
};
SituacaoNumeroProcesso VerificaNumeroProcesso(const QString& texto, const QString& anoBase);

} // namespace zev::direitos
