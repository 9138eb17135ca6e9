#pragma once
// The municipalities' shares of a plant group's royalty as the screen edits them, apart from the screen: the list
// in memory (one entry per municipality, in the order they were loaded or added), its share texts as typed and
// shown, the checks of an entry before it is stored in the list, and the check of the list's total before the
// group is saved. The group's save writes the list (CFEMProducaoBeneficiada).

#include "core/Falha.h"
#include "plant/cfem/CFEMProducaoBeneficiada.h"

#include <QList>
#include <QString>

#include <optional>

namespace zev::usina {

// The decimals a share keeps.
inline constexpr int kCasasQuota = 2;

// An entry: the label the grid shows ("UF - name"), the share as text with a decimal comma, the municipality.
struct EntradaQuota {
    QString rotulo;
    QString quota;
    qint64 idMunicipio = 0;
    QString uf;
    friend bool operator==(const EntradaQuota&, const EntradaQuota&) = default;
};

const QString& TextoQuotaDigitadaExcede();
const QString& TextoQuotaExcede();
const QString& TextoParticipacaoExcede();
const QString& TextoSomatorioExcede();
const QString& TextoMunicipioCadastrado();
const QString& TextoRecuperarMunicipio();

// The stored shares as entries (two decimals), and the entries as the save stores them.
QList<EntradaQuota> EntradasDe(const QList<QuotaGravada>& gravadas);
QList<QuotaGravada> QuotasDe(const QList<EntradaQuota>& entradas);

// The share field's text after a user's edit: digits and one comma are kept, a lone comma reads "0,". Empty when
// the edit takes the share above 100 (the edit is refused).
std::optional<QString> QuotaDigitada(const QString& texto);
// The share as the field shows it when left: two decimals; the text as it stands when it is no number.
QString QuotaFormatada(const QString& texto);
// Whether the text is a share above 100.
bool QuotaAcimaDe100(const QString& texto);

// The entry of a municipality in the list.
std::optional<int> EntradaDoMunicipio(const QList<EntradaQuota>& entradas, qint64 idMunicipio);

// The check before an entry is stored in the list: a municipality chosen, a share typed, at most 100.
std::optional<Falha> CriticaCamposQuotas(bool municipioEscolhido, const QString& quota);

// The check of the list before the group is saved: the shares (to the two decimals shown) add up to at most 100.
std::optional<Falha> CriticaTotalQuotas(const QList<EntradaQuota>& entradas);

} // namespace zev::usina
