#pragma once
// What the import of last year's reports reads and how: the tables it walks with the columns that tell a row the
// working database already holds and the way a new row is filled, the catalogues whose ids it converts or whose
// user items it brings, and the pairs that describe those items.

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace zev::importacao {

inline const QString kDeclarante = QStringLiteral("MineradorCPF_CNPJ");
inline const QString kAnoBase = QStringLiteral("AnoBaseZev");

// How a column of a new row is filled beyond the plain copy. The first five are ids of a catalogue, as the run
// numbers them.
enum class Conversao {
    Substancia,         // last year's substance id, converted
    Minerio,            // last year's ore id, converted, or the number the run gives a user's ore
    ProdutoBruto,       // the number the run gives a user's raw product
    Uso,                // the number the run gives a user's use or destination
    ProdutoBeneficiado, // a beneficiated product, as it is
    Decimal,            // a decimal number
    Decimal4,           // a decimal number of four decimal places; Null stays Null
    Logico,             // true 1, false 0, Null stays Null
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
// pairs; a catalogue the user extends also brings the file's user items that the imported rows, or the pairs of
// the items the run reaches, name. The run reaches the items the rows it adds name, and those the pairs of items it
// reaches name: a user's item with all its pairs, a catalogue's item with the pairs its user added.
struct CatalogoConvertido {
    Conversao conversao;
    QString tabela;
    QString coluna;
    const QList<ParConversao>& (*pares)();
    QStringList item;   // the columns that tell one item from another; empty when the user adds none
    QString conversoes; // the run's conversions, a temporary table: last year's id, this year's, whether it is a
                        // user's item of the file, whether the run brings it and whether it adds it under that id
};

// In the order the run numbers them: a catalogue's items come after those whose pairs name them.
const QList<CatalogoConvertido>& CatalogosConvertidos();
const CatalogoConvertido& CatalogoDe(Conversao conversao);

// A table of pairs that describes an item of a catalogue (an ore's substances and products, a product's uses and
// substances): the pairs of an item the run reaches come with it, both ends numbered as the run numbers them, and so
// do the user items they name.
struct RelacaoCatalogo {
    QString tabela;
    QString coluna; // the item described
    Conversao catalogo;
    QString outra; // what it is paired with
    Conversao outroCatalogo;
};

const QList<RelacaoCatalogo>& RelacoesCatalogos();

// A kind of unit of a report. Last year's unit arrives under its number when this year's report holds no unit of its
// kind under it, or holds that very unit (its report, number and identity alike): its rows join those here. One that
// finds another unit under its number arrives as a unit of its own, under the next free number, and so do all its
// rows: rows of one unit are never stored under another. One the report holds under another number (an earlier import
// of the file gave it one) joins it there: a file imported twice brings no unit twice.
enum class Unidade { Mina, Complexo, Usina, Fonte };

// A kind of unit as the import reads it: its table and number, the columns beside the report's key and the number
// that tell it is the same unit (its name, a plant's owner, a source's complex), the column of its name and what the
// user calls it. In the order the run numbers them: a unit comes after those its identity names.
struct UnidadeImportada {
    Unidade unidade;
    QString tabela;
    QString coluna;
    QStringList identidade;
    QString nome;
    QString tipo;
};

const QList<UnidadeImportada>& UnidadesImportadas();
const UnidadeImportada& UnidadeDe(Unidade unidade);

// A column of an imported table that holds the number of a unit: a row takes its unit's number as the run gives it.
// Every such column of every imported table is listed (a unit's own table too).
struct ReferenciaUnidade {
    QString tabela;
    QString coluna;
    Unidade unidade;
};

const QList<ReferenciaUnidade>& ReferenciasUnidades();

} // namespace zev::importacao
