#pragma once
// The labour chapter of a unit of the report (a mine, a plant or a mineral-water complex): the average
// workforce per category and semester, the man-hours and the five safety and health structures (columns of the
// unit's row), the work accidents and the occupational diseases with their damages and the days lost per
// semester. The unit kinds differ only in their tables (UnidadeMaoObra).
//
// The three parts of the chapter are stored apart, each as a whole: a save deletes the unit's rows of its part
// and inserts them again, so a save in change mode never depends on what happened to be stored before. Rows
// of the other unit kind sharing the same tables (mines and complexes) are never touched: every statement names
// the unit. Each writer is one transaction joining the caller's; on failure nothing of it stays and the error
// comes back.

#include "core/ChaveRelatorio.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlError>
#include <QString>

#include <array>
#include <optional>

namespace zev::unidades {

// The tables of one unit kind's chapter.
struct UnidadeMaoObra {
    QString tabela;    // the units of the report, holding the labour columns
    QString id;        // the unit's id column
    QString descricao; // its name column
    // The column written next to the id in the chapter's rows: the other unit kind's id, written Null, where two
    // kinds share the tables; or the owner, copied from the unit's row.
    QString colunaExtra;
    bool extraProprietario = false;
    QString maoObra;
    QString acidentes;
    QString doencas;
    QString danos;
    QString catalogo; // the catalogues' flag of the kind
    QString sumiu;    // told when the unit's row is gone
};
const UnidadeMaoObra& MinasMaoObra();
const UnidadeMaoObra& UsinasMaoObra();
const UnidadeMaoObra& ComplexosMaoObra();

struct ItemCatalogo {
    qint64 id = 0;
    QString descricao;
    friend bool operator==(const ItemCatalogo&, const ItemCatalogo&) = default;
};

// The catalogue rows the chapter's grids list, each in ascending id: the workforce categories and accident
// kinds that apply to the unit kind, the damage categories of each list and every occupational disease. Read to the
// end: a grid shows as many rows as its catalogue gives.
struct CatalogosMaoObra {
    QList<ItemCatalogo> categorias;
    QList<ItemCatalogo> acidentes;
    QList<ItemCatalogo> danosAcidente;
    QList<ItemCatalogo> doencas;
    QList<ItemCatalogo> danosDoenca;
};
bool LeCatalogosMaoObra(const UnidadeMaoObra& u, CatalogosMaoObra& catalogos, QSqlError* erro = nullptr);

// One category's six quantities: employees, outsourced and cooperative workers, each for the first and the
// second semester, in the order of the workforce grid's columns 2 to 7.
using QuantidadesCategoria = std::array<qint64, 6>;

// The five structures in screen order: PCMSO, PGR, PPRA, SESMT, CIPA/CIPAMIN.
using EstruturasSaude = std::array<bool, 5>;

// A value per semester; Null when the field was left empty.
using Semestres = std::array<std::optional<double>, 2>;

// What a unit has stored in the chapter. A part is stored when its map holds rows (zero counts included).
struct MaoObraUnidade {
    bool unidadeExiste = false;
    int linhasMaoObra = 0;                       // workforce rows
    QHash<qint64, QuantidadesCategoria> maoObra; // by IdMaoObra; a semester without a row reads as zeros
    Semestres horas;
    EstruturasSaude estruturas{};
    QHash<qint64, qint64> acidentes; // by IdAcidenteTrabalho
    QHash<qint64, qint64> danosAcidente;
    Semestres diasAcidente;
    QHash<qint64, qint64> doencas; // by IdDoencaProfissional
    QHash<qint64, qint64> danosDoenca;
    Semestres diasDoenca;
};
bool LeMaoObra(const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id, MaoObraUnidade& dados,
               QSqlError* erro = nullptr);

// How many workforce rows the unit has stored.
bool QuantidadeMaoObra(const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id, int& quantidade,
                       QSqlError* erro = nullptr);
// The first unit, by name, that has stored workforce; nothing when none has.
bool PrimeiraUnidadeComMaoObra(const UnidadeMaoObra& u, const ChaveRelatorio& chave, std::optional<qint64>& id,
                               QSqlError* erro = nullptr);
// Whether the unit has stored accidents or occupational diseases.
bool TemAcidentesOuDoencas(const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id, bool& tem,
                           QSqlError* erro = nullptr);

struct GravacaoMaoObra {
    QHash<qint64, QuantidadesCategoria> categorias; // every category of the grid
    Semestres horas;
    EstruturasSaude estruturas{};
};
// Replaces the unit's workforce with one row per category and semester whose total is not zero and writes
// the man-hours and structures into the unit's row. Refused when the unit's row is gone.
bool GravaMaoObra(const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id, const GravacaoMaoObra& dados,
                  QSqlError* erro = nullptr);
// Deletes the unit's workforce and empties its structures and man-hours. With ocorrencias, the unit's accidents
// and occupational diseases go too, with their damages and days lost; without, so do the damages and days lost
// of a kind the unit has no rows of.
// excluidas, when given, gets the number of workforce rows deleted (none when they were gone already).
bool ExcluiMaoObra(const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id, bool ocorrencias,
                   QSqlError* erro = nullptr, int* excluidas = nullptr);

// The accidents tab or the diseases tab: the counts per kind, the damages per category and the days lost.
enum class Ocorrencia { Acidente, Doenca };
struct GravacaoOcorrencias {
    QHash<qint64, qint64> contagens;
    QHash<qint64, qint64> danos;
    Semestres dias;
};
// Replaces the unit's rows of the kind and its damage list (every row of the grids, zeros included) and writes
// the days lost, whatever was stored before. Refused when the unit's row is gone.
bool GravaOcorrencias(const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id, Ocorrencia tipo,
                      const GravacaoOcorrencias& dados, QSqlError* erro = nullptr);
// Deletes the unit's rows of the kind and its damage list and empties its days lost; the other list stays.
// excluidas, when given, gets the number of rows of the kind and of its damage list deleted.
bool ExcluiOcorrencias(const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id, Ocorrencia tipo,
                       QSqlError* erro = nullptr, int* excluidas = nullptr);

// What one save of the chapter writes: the workforce when given, and the accidents or diseases listed, all in one
// transaction joining the caller's; a failure of any of them leaves none written.
struct GravacaoCapituloMaoObra {
    std::optional<GravacaoMaoObra> maoObra;
    QList<QPair<Ocorrencia, GravacaoOcorrencias>> ocorrencias;
};
bool GravaCapituloMaoObra(const UnidadeMaoObra& u, const ChaveRelatorio& chave, qint64 id,
                          const GravacaoCapituloMaoObra& dados, QSqlError* erro = nullptr);

} // namespace zev::unidades
