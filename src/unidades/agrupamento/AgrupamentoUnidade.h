#pragma once
// Which titles of a report make up each of its mines, or each of its mineral-water complexes: the links of
// tb_Mina_VELM_Minerador with IdMina, or IdAguaMineral, set, as the two grouping screens read, check and store
// them, and the details of one title that their detail dialog shows. A title may belong to several units; a
// link row that names a mine and a complex stays with the one when the other leaves it. The two kinds differ
// only in what UnidadeAgrupada says: the unit's table, the titles offered (those with a substance other than
// the two waters for mines, those with a water for complexes), what hangs on a title within the unit (mine
// reserves, complex sources) and the cascade that removes it, and the mine's main substance.
//
// Titles travel as the screens' lists show them ("123.456/2001", ProcessoVELM). Every function takes the
// report key from its caller; a writer is one transaction that joins the caller's (the frame's save or
// delete), so on failure nothing of it stays. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/agrupamento/ProcessoVELM.h"
#include "unidades/dadosbasicos/DadosBasicosUnidade.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <optional>

namespace zev::unidades {

// What the grouping of one unit kind reads and writes.
struct UnidadeAgrupada {
    TipoUnidade tipo;
    QString tabela;            // the units' table
    QString descricao;         // its name column
    bool listaSemMunicipio;    // the grid lists a unit without a main municipality (mines; a complex needs one)
    bool agua = false;         // the titles offered are those with a water substance (ids 4 and 5)
    QString tabelaDependentes; // rows of a title within a unit that make taking it off ask first
    int tipoCascata = 0;       // the deletion kind of a title's dependants within the unit
};
const UnidadeAgrupada& MinaAgrupada();
const UnidadeAgrupada& AguaAgrupada();

// One stored grouping as the grid shows it: a unit of the report with at least one title. Each list holds
// one line per item, separated by carriage return and line feed.
struct LinhaAgrupamento {
    qint64 id = 0;
    QString descricao;
    QString descMunicipio; // the unit's main municipality
    QString titulos;       // "123456/2001"
    QString substancias;   // the substances of the kind (for mines the waters are left out)
    QString municipios;    // "MG - Itabira"
    int linhasTitulos = 0;
    int linhasSubstancias = 0; // every substance counted
    int linhasMunicipios = 0;

    // The row's height in lines: its longest list.
    int linhas() const;
};

// The report's groupings in the order of their units' numbers, lists and all (UnidadesAgrupamento, then
// ListasAgrupamento over every row).
bool LinhasAgrupamento(const ChaveRelatorio& chave, const UnidadeAgrupada& u, QList<LinhaAgrupamento>& linhas,
                       QSqlError* erro = nullptr);
// The report's grouped units in the order of their numbers, their lists left empty: one statement that looks each
// unit's links up through their index.
bool UnidadesAgrupamento(const ChaveRelatorio& chave, const UnidadeAgrupada& u, QList<LinhaAgrupamento>& linhas,
                         QSqlError* erro = nullptr);
// The statement of those units, each with its number (IdMina or IdAguaMineral).
ConsultaLista ConsultaUnidadesAgrupamento(const ChaveRelatorio& chave, const UnidadeAgrupada& u);
// Fills the lists of the rows [de, ate) of UnidadesAgrupamento's rows, in three statements that read the links of
// those units only (their numbers lie between the first row's and the last's).
bool ListasAgrupamento(const ChaveRelatorio& chave, const UnidadeAgrupada& u, QList<LinhaAgrupamento>& linhas,
                       qsizetype de, qsizetype ate, QSqlError* erro = nullptr);

// The unit picker: item the unit's id, text its name; every unit of the report, or only those without a title.
ConsultaLista ConsultaUnidades(const ChaveRelatorio& chave, const UnidadeAgrupada& u, bool soSemTitulos);
// The same for one unit alone, the picker's item while it is locked on a stored grouping.
ConsultaLista ConsultaUnidade(const ChaveRelatorio& chave, const UnidadeAgrupada& u, qint64 id);

// The titles that can be grouped into a unit of the kind, less those whose operational characterization says
// VELMInformacao "N" and, when a unit is given, less those already in that unit (a title of another unit stays
// on offer). In the order of their text.
bool TitulosCandidatos(const ChaveRelatorio& chave, const UnidadeAgrupada& u, std::optional<qint64> exceto,
                       QStringList& titulos, QSqlError* erro = nullptr);

// A block of the same titles in the order of their numbers (VELM, then AnoVELM: the order of their text, the
// number having six digits): at most `quantos`, those after `depois` when one is given. The statement walks the
// titles' key and stops at the block's end.
bool BlocoTitulosCandidatos(const ChaveRelatorio& chave, const UnidadeAgrupada& u, std::optional<qint64> exceto,
                            const std::optional<direitos::ProcessoVELM>& depois, int quantos,
                            QList<direitos::ProcessoVELM>& titulos, QSqlError* erro = nullptr);

// The titles stored for the unit, in the order of their text.
bool TitulosDaUnidade(const ChaveRelatorio& chave, const UnidadeAgrupada& u, qint64 id, QStringList& titulos,
                      QSqlError* erro = nullptr);

// The five counters of the screen, all from the stored links of the report (what the lists hold unsaved does
// not count).
struct ContadoresVELM {
    qint64 zev = 0;                 // titles that can be grouped, "N" ones included
    qint64 naoRelacionados = 0;     // zev less the titles linked to a unit, less the "N" ones (may go below 0)
    qint64 unidade = 0;             // links of the unit; 0 without one
    qint64 unidadesRegistradas = 0; // units with a title
    qint64 velmsRegistrados = 0;
};
bool ContaVELMs(const ChaveRelatorio& chave, const UnidadeAgrupada& u, std::optional<qint64> id,
                ContadoresVELM& contadores, QSqlError* erro = nullptr);

// Whether a title may go into a unit: it needs its operational situation, and a leased title at least one
// ownership-condition row.
enum class CondicaoAgrupar { Permitido, SemSituacaoOperacional, SemCondicaoTitularidade };
bool CondicaoParaAgrupar(const ChaveRelatorio& chave, const direitos::ProcessoVELM& titulo, CondicaoAgrupar& condicao,
                         QSqlError* erro = nullptr);

// Whether rows hang on the unit within the grouping (a mine's reserves, a complex's sources), under the title
// when one is given.
bool TemDependentesTitulo(const ChaveRelatorio& chave, const UnidadeAgrupada& u, qint64 id,
                          const std::optional<direitos::ProcessoVELM>& titulo, bool& tem, QSqlError* erro = nullptr);

// The save check's database tests over the titles the list shows: the unit's main municipality is a
// municipality (of the catalogue) of one of them, and a mine's main substance, when it has one, a substance of
// one of them (a complex has none).
struct CriticaAgrupamento {
    bool municipio = false;
    bool substancia = false;
};
bool CriticaMunicipioAgrupamento(const ChaveRelatorio& chave, const UnidadeAgrupada& u, qint64 id,
                                 const QList<direitos::ProcessoVELM>& titulos, CriticaAgrupamento& critica,
                                 QSqlError* erro = nullptr);

// Stores a new grouping: a link for each title that has none with the unit yet.
bool IncluiAgrupamento(const ChaveRelatorio& chave, const UnidadeAgrupada& u, qint64 id,
                       const QList<direitos::ProcessoVELM>& titulos, QSqlError* erro = nullptr);
// Stores a changed grouping: the unit leaves its links (a link that also names a unit of the other kind stays
// with it), the list's titles get theirs again, and a mine's main substance is emptied.
bool AlteraAgrupamento(const ChaveRelatorio& chave, const UnidadeAgrupada& u, qint64 id,
                       const QList<direitos::ProcessoVELM>& titulos, QSqlError* erro = nullptr);
// For a mine both then give a mine grouped from one title with a single substance row that substance as its
// main substance (AtribuirSP); a title with a second substance, be it a water, changes nothing.

// Deletes the unit's grouping; with cascata (the unit has dependants and the user confirmed), what depends on
// each of its titles within the unit goes first (the kind's grouping cascade). Refused when the unit has no
// link.
bool ExcluiAgrupamento(const ChaveRelatorio& chave, const UnidadeAgrupada& u, qint64 id, bool cascata,
                       QSqlError* erro = nullptr);

// A title of the report as the detail dialog shows it; only titles whose legal title is in the catalogue.
struct DetalhesVELM {
    QString processo; // "123.456/2001"
    QString diploma;  // DescDiplomaLegal
    QList<direitos::ItemLista> substancias;
    QList<direitos::ItemLista> municipios; // "MG-Itabira"
};
bool LeDetalhesVELM(const ChaveRelatorio& chave, const QString& titulo, std::optional<DetalhesVELM>& detalhes,
                    QSqlError* erro = nullptr);

} // namespace zev::unidades
