#pragma once
// What the import of last year's reports reads and how: the tables it walks with the columns that tell a row the
// working database already holds and the way a new row is filled, and the catalogues whose ids it converts.

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace zev::importacao {

inline const QString kDeclarante = QStringLiteral("MineradorCPF_CNPJ");
inline const QString kAnoBase = QStringLiteral("AnoBaseZev");

// How a column of a new row is filled beyond the plain copy.
enum class Conversao {
    Substancia, // last year's substance id, converted
    Minerio,    // last year's ore id, converted
    Decimal,    // a decimal number
    Decimal4,   // a decimal number of four decimal places; Null stays Null
    Logico,     // true 1, false 0, Null stays Null
};

// One position of the list: its table, whether it imports, the columns that tell a row already there,
// and how a new row is filled. Columns are matched by name, whatever their order in either file.
struct Posicao {
    QString tabela;
    bool importa = true;
    QStringList chave;
    bool apara = true;    // texts copied without their leading and trailing blanks; else as they are
    QStringList somente;  // when given, only these columns are filled
    QStringList omitidas; // columns left to their defaults
    QList<std::pair<QString, Conversao>> conversoes;
};

// The tables the import walks, in order.
const QList<Posicao>& Posicoes();

// Last year's id and this year's.
using ParConversao = std::pair<qint64, qint64>;

// This year's id by the pairs; an id they do not list stays as it is.
qint64 Converte(const QList<ParConversao>& pares, qint64 id);

// A catalogue whose ids the import converts. Last year's retired ids become this year's by the conversion's
// pairs; a catalogue the user extends also brings the file's user items that the imported rows name.
struct CatalogoConvertido {
    Conversao conversao;
    QString tabela;
    QString coluna;
    const QList<ParConversao>& (*pares)();
    QStringList item;   // the columns that tell one item from another; empty when the user adds none
    QString conversoes; // the run's conversions, a temporary table: last year's id, this year's, and whether the
                        // import adds the item under it
};

const QList<CatalogoConvertido>& CatalogosConvertidos();
const CatalogoConvertido& CatalogoDe(Conversao conversao);

} // namespace zev::importacao
