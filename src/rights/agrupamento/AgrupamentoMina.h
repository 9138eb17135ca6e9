#pragma once
// Which titles of a report make up each of its mines: the links of tb_Mina_VELM_Minerador with IdMina set,
// as the grouping screen (frmDirRegMinas) reads, checks and stores them, and the details of one title that
// its detail dialog shows. A title may belong to several mines; a link row that also names a mineral-water
// complex stays with the complex when the mine leaves it.
//
// Titles travel as the screen's lists show them ("123.456/2001", ProcessoVELM). Every function takes the
// report key from its caller; a writer is one transaction that joins the caller's (the frame's save or
// delete), so on failure nothing of it stays. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "rights/agrupamento/ProcessoVELM.h"
#include "rights/legal/CaracterizacaoLegal.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <optional>

namespace zev::direitos {

// One stored grouping as the grid shows it: a mine of the report with at least one title. Each list holds
// one line per item, separated by carriage return and line feed.
struct LinhaAgrupamento {
    qint64 idMina = 0;
    QString descMina;
    QString descMunicipio; // the mine's main municipality
    QString titulos;       // "123456/2001"
    QString substancias;   // the water substances left out
    QString municipios;    // "MG - Itabira"
    int linhasTitulos = 0;
    int linhasSubstancias = 0; // the water substances counted
    int linhasMunicipios = 0;

    // The row's height in lines: its longest list.
    int linhas() const;
};

// The report's groupings in the order of their mines' numbers, in four statements whatever their number.
bool LinhasAgrupamento(const ChaveRelatorio& chave, QList<LinhaAgrupamento>& linhas, QSqlError* erro = nullptr);

// The mine picker: item IdMina, text DescMina; every mine of the report, or only those without a title yet.
ConsultaLista ConsultaMinas(const ChaveRelatorio& chave, bool soSemTitulos);

// The titles that can be grouped into a mine: those with a substance other than the two waters, less those
// whose operational characterization says VELMInformacao "N" and, when a mine is given, less those already
// in that mine (a title of another mine stays on offer). In the order of their text.
bool TitulosCandidatos(const ChaveRelatorio& chave, std::optional<qint64> excetoMina, QStringList& titulos,
                       QSqlError* erro = nullptr);

// The titles stored for the mine, in the order of their text.
bool TitulosDaMina(const ChaveRelatorio& chave, qint64 idMina, QStringList& titulos, QSqlError* erro = nullptr);

// The five counters of the screen, all from the stored links (what the lists hold unsaved does not count).
struct ContadoresVELM {
    qint64 zev = 0;              // titles that can be grouped, "N" ones included
    qint64 naoRelacionados = 0;  // zev less the titles linked to a mine, less the "N" ones (may go below 0)
    qint64 mina = 0;             // links of the mine; 0 without one
    qint64 minasRegistradas = 0; // mines with a title
    qint64 velmsMinasRegistradas = 0;
};
bool ContaVELMs(const ChaveRelatorio& chave, std::optional<qint64> idMina, ContadoresVELM& contadores,
                QSqlError* erro = nullptr);

// Whether a title may go into a mine: it needs its operational situation, and a leased title at least one
// ownership-condition row.
enum class CondicaoAgrupar { Permitido, SemSituacaoOperacional, SemCondicaoTitularidade };
bool CondicaoParaAgrupar(const ChaveRelatorio& chave, const ProcessoVELM& titulo, CondicaoAgrupar& condicao,
                         QSqlError* erro = nullptr);

// Whether reserves are declared for the mine, under the title when one is given.
bool TemReservas(const ChaveRelatorio& chave, qint64 idMina, const std::optional<ProcessoVELM>& titulo, bool& tem,
                 QSqlError* erro = nullptr);

// The save check's two database tests over the titles the list shows: the mine's main municipality is a
// municipality (of the catalogue) of one of them, and its main substance, when it has one, a substance of one
// of them.
struct CriticaAgrupamento {
    bool municipio = false;
    bool substancia = false;
};
bool CriticaMunicipioAgrupamento(const ChaveRelatorio& chave, qint64 idMina, const QList<ProcessoVELM>& titulos,
                                 CriticaAgrupamento& critica, QSqlError* erro = nullptr);

// Stores a new grouping: a link for each title that has none with the mine yet.
bool IncluiAgrupamento(const ChaveRelatorio& chave, qint64 idMina, const QList<ProcessoVELM>& titulos,
                       QSqlError* erro = nullptr);
// Stores a changed grouping: the mine leaves its links (a link that also names a complex stays with the
// complex), the list's titles get theirs again, and the mine's main substance is emptied.
bool AlteraAgrupamento(const ChaveRelatorio& chave, qint64 idMina, const QList<ProcessoVELM>& titulos,
                       QSqlError* erro = nullptr);
// Both then give a mine grouped from one title with a single substance row that substance as its main
// substance (AtribuirSP); a title with a second substance, be it a water, changes nothing.

// Deletes the mine's grouping; with cascata (the mine has reserves and the user confirmed), what depends on
// each of its titles within the mine goes first (the grouping cascade). Refused when the mine has no link.
bool ExcluiAgrupamento(const ChaveRelatorio& chave, qint64 idMina, bool cascata, QSqlError* erro = nullptr);

// A title of the report as the detail dialog shows it; only titles whose legal title is in the catalogue.
struct DetalhesVELM {
    QString processo; // "123.456/2001"
    QString diploma;  // DescDiplomaLegal
    QList<ItemLista> substancias;
    QList<ItemLista> municipios; // "MG-Itabira"
};
bool LeDetalhesVELM(const ChaveRelatorio& chave, const QString& titulo, std::optional<DetalhesVELM>& detalhes,
                    QSqlError* erro = nullptr);

} // namespace zev::direitos
