#pragma once
// A raw-production movement line as stored: one ore of one mine, extracted under one process in one
// municipality of the report. Its head row (tb_Mov_Producao_Bruta_Minerio) holds the stocks and the two
// answers on the ore; six monthly tables hold its twelve months of quantities and values; one row per
// substance of the ore holds the grade and the contained quantity.
//
// Reading a line costs one statement per table, whatever the number of months or substances. The lists of the
// movement screen (the report's stored lines, the four choice lists, the ore's substances) are statements with
// their values, for the screen's data-bound lists. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/movimento/MovimentoMensal.h"

#include <QHash>
#include <QList>
#include <QSqlError>
#include <QString>

#include <array>
#include <optional>

namespace zev::mineracao {

// The line within the report. The process is kept as stored: VELM six digits, AnoVELM four.
struct LinhaMovimento {
    qint64 idMina = 0;
    QString velm;
    QString anoVelm;
    qint64 idMunicipio = 0;
    qint64 idMinerio = 0;

    // The process as the lists show it: "123.456/2001".
    QString processo() const;
    // From that text back to the stored columns; empty columns when the text is not of that form.
    static LinhaMovimento doProcesso(qint64 idMina, const QString& processo, qint64 idMunicipio, qint64 idMinerio);
    friend bool operator==(const LinhaMovimento&, const LinhaMovimento&) = default;
};

// The nine monthly figures of a line, in the order of the screen's grid columns: six quantities in the ore's
// unit, then three values in R$.
enum class FiguraMensal {
    QtdProducao,
    QtdVenda,
    QtdTratamento,
    QtdConsumo,
    QtdTransfTratamento,
    QtdTransfTransformacao,
    ValorVenda,
    ValorConsumo,
    ValorTransfTransformacao,
};
constexpr int kFigurasMensais = 9;
constexpr int kQuantidadesMensais = 6;

// The column name prefix of a figure ("QtdVenda"; the table columns add the month: "QtdVendaMar").
QString NomeFigura(FiguraMensal figura);

// Twelve months of every figure; a month that is not stored (no row in its table, or Null) is 0.
struct MesesMovimento {
    std::array<MesesFigura, kFigurasMensais> figuras{};

    MesesFigura& operator[](FiguraMensal f) { return figuras[static_cast<size_t>(f)]; }
    const MesesFigura& operator[](FiguraMensal f) const { return figuras[static_cast<size_t>(f)]; }
    double total(FiguraMensal f) const;
    friend bool operator==(const MesesMovimento&, const MesesMovimento&) = default;
};

// One substance of the line's ore: the grade in the substance's grade unit and the contained quantity in its
// contained unit. The same record serves the screen's list, the load and the save.
struct SubstanciaMovimento {
    qint64 idSubstancia = 0;
    std::optional<double> teor;
    std::optional<double> contido;
    friend bool operator==(const SubstanciaMovimento&, const SubstanciaMovimento&) = default;
};

struct MovimentoProducaoBruta {
    std::optional<double> estoqueInicial;
    std::optional<double> estoqueFinal; // as calculated at the last save
    std::optional<double> ajusteEstoque;
    std::optional<QString> sinalAjusteEstoque;    // "+", "-", " "
    std::optional<QString> vendaBrutaMinerio;     // "-1" yes, "0" no; Null: not asked
    std::optional<bool> produzidoTerrenoTerceiro; // Null: not answered
    MesesMovimento meses;
    QList<SubstanciaMovimento> substancias; // in the order of their ids
    friend bool operator==(const MovimentoProducaoBruta&, const MovimentoProducaoBruta&) = default;
};

// The condition on a line's key columns, and its values in that order, for the statements over a line's rows.
inline const QString kCondicaoLinha =
    QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ? AND VELM = ? AND AnoVELM = ? "
                   "AND IdMunicipio = ? AND IdMinerio = ?");
QVariantList ValoresDaLinha(const ChaveRelatorio& chave, const LinhaMovimento& linha);
// The same key for the monthly tables' writers.
ChaveLinhaMensal ChaveMensalDaLinha(const ChaveRelatorio& chave, const LinhaMovimento& linha);
// A monthly table with the prefixes of its figures.
TabelaMensal TabelaDasFiguras(const char* tabela, const QList<FiguraMensal>& figuras);

// The stored line; dados is empty when the report has no such line. Of a monthly table only the first row of
// the key counts (the key is the table's primary key, so there is at most one).
bool LeMovimentoProducaoBruta(const ChaveRelatorio& chave, const LinhaMovimento& linha,
                              std::optional<MovimentoProducaoBruta>& dados, QSqlError* erro = nullptr);

// The units of a substance of the catalogue; each empty when the catalogue has none.
struct UnidadesSubstancia {
    QString teor;    // "%", "g/t", "g/m³"
    QString contido; // "t", "kg", "g", "ct"
    QString usina;   // "t", "kg"
    QString simbolo; // the chemical symbol the screen shows after the units
    friend bool operator==(const UnidadesSubstancia&, const UnidadesSubstancia&) = default;
};
bool LeUnidadesSubstancia(qint64 idSubstancia, UnidadesSubstancia& unidades, QSqlError* erro = nullptr);

// Substances of the catalogue, by id, read in one statement; a substance the catalogue lacks is left out.
struct SubstanciaCatalogo {
    QString descricao;
    UnidadesSubstancia unidades;
};
bool LeSubstanciasCatalogo(const QList<qint64>& ids, QHash<qint64, SubstanciaCatalogo>& substancias,
                           QSqlError* erro = nullptr);

// The unit of an ore of the catalogue; empty when it has none or the ore is not there.
bool LeUnidadeMinerio(qint64 idMinerio, QString& unidade, QSqlError* erro = nullptr);

// The report's stored lines for the list under the screen, read by groups: the lines of the mines of one name
// (the group's key: a JSON array of their ids), the columns of the data command "MinaMovProducao" after each line's
// row id, in its order. Mines in the order of their names (a line whose mine has no row or no name first); the
// lines of one name in the order of their process, then as they were stored. The names are compared once for each
// mine, not for each pair of lines.
ConsultaPorGrupos ConsultaLinhasMovimento(const ChaveRelatorio& chave);

// Every mine, process, municipality and ore the report offers, for showing a stored line (the lists are not
// narrowed by one another). Columns: IdMina, DescMina; VELM_f; IdMunicipio, DescMunicipio_f; IdMinerio,
// Minerio_f.
ConsultaLista ConsultaMinasMovimento(const ChaveRelatorio& chave);
ConsultaLista ConsultaProcessosMovimento(const ChaveRelatorio& chave);
ConsultaLista ConsultaMunicipiosMovimento(const ChaveRelatorio& chave);
ConsultaLista ConsultaMineriosMovimento(const ChaveRelatorio& chave);

// The same lists holding only what a stored line names, for the locked combos that show it: its item once (the
// whole lists repeat a process per mine and a municipality per title).
ConsultaLista ConsultaMinaDaLinha(const ChaveRelatorio& chave, const LinhaMovimento& linha);
ConsultaLista ConsultaProcessoDaLinha(const ChaveRelatorio& chave, const LinhaMovimento& linha);
ConsultaLista ConsultaMunicipioDaLinha(const ChaveRelatorio& chave, const LinhaMovimento& linha);
ConsultaLista ConsultaMinerioDaLinha(const ChaveRelatorio& chave, const LinhaMovimento& linha);

// The choice of a new line: the combinations of the report without a stored line, each list narrowed by the
// choices above it. Columns as the lists above.
ConsultaLista ConsultaMinasLivres(const ChaveRelatorio& chave);
ConsultaLista ConsultaProcessosLivres(const ChaveRelatorio& chave, qint64 idMina);
ConsultaLista ConsultaMunicipiosLivres(const ChaveRelatorio& chave, qint64 idMina, const QString& velm,
                                       const QString& anoVelm);
ConsultaLista ConsultaMineriosLivres(const ChaveRelatorio& chave, qint64 idMina, const QString& velm,
                                     const QString& anoVelm, qint64 idMunicipio);

// The substances the reserves chapter declared for the line's ore, mine and process: IdSubstancia,
// DescSubstancia_f.
ConsultaLista ConsultaSubstanciasMinerio(const ChaveRelatorio& chave, const LinhaMovimento& linha);

} // namespace zev::mineracao
