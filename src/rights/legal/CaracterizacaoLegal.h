#pragma once
// The titles of a report (tb_VELM_Minerador) with their substances, municipalities and mining-group
// members, as the legal-characterization screen reads and writes them. Every function takes the report
// key from its caller and runs on the shared connection through the statement gateway; a writer is one
// transaction that joins the caller's (the screen's save), so on failure nothing of it stays. Nothing
// here shows a message: a refusal comes back as the error whose text the screen shows.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "rights/legal/CriticaCaracLegal.h"
#include "unidades/agrupamento/ProcessoVELM.h"

#include <QDate>
#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace zev::direitos {

// ---- Reading ------------------------------------------------------------------------------------

// What the report and the mining groups hold for a typed number.
struct SituacaoProcesso {
    bool cadastrado = false;           // a title of this report (other reports do not count)
    std::optional<ProcessoVELM> lider; // the first group in force that has it as a member
    bool lideraGrupamento = false;     // it leads a group that has members in force
};
bool SituacaoDoProcesso(const ChaveRelatorio& chave, const ProcessoVELM& processo, SituacaoProcesso& situacao,
                        QSqlError* erro = nullptr);

// One stored title as the screen shows it.
struct TituloArmazenado {
    ProcessoVELM processo;
    int idDiplomaLegal = 0;
    QString descDiplomaLegal;
    QString sigla;
    QString numero;
    std::optional<QDate> dou;
    std::optional<QDate> dataValidade;
    std::optional<double> area;
    QList<ItemLista> substancias;   // "ÁGUA MINERAL (L)", in the order stored
    QList<ItemLista> municipios;    // "MG-Itabira", in the order stored
    QStringList processosAgrupados; // the group it leads: members in force, "123.456/2001"
};
// The title of the report with that number; none when the report has no such title.
bool LeTitulo(const ChaveRelatorio& chave, const ProcessoVELM& processo, std::optional<TituloArmazenado>& titulo,
              QSqlError* erro = nullptr);

// One row of the titles grid.
struct LinhaGradeTitulo {
    QString processo; // "123.456/2001"
    QString sigla;    // the legal title's abbreviation
    QString numero;
    QString dou;         // "dd/mm/yyyy", empty when there is none
    QString substancias; // the descriptions, one a line
    QString municipios;  // "MG - Itabira", one a line
    int linhas = 0;      // the larger of the two counts
};
// The grid lists the titles whose legal title the catalogue holds, in the order of the process year, then number,
// and reads them a stretch at a time, each statement walking the index of that order.
// How many titles the grid lists.
bool ContaTitulosGrade(const ChaveRelatorio& chave, int& titulos, QSqlError* erro = nullptr);
// A stretch of the grid: up to `quantos` titles from its row `inicio` (0: the first), in one statement.
bool LinhasGradeTitulos(const ChaveRelatorio& chave, int inicio, int quantos, QList<LinhaGradeTitulo>& linhas,
                        QSqlError* erro = nullptr);
// The grid's row of the title; none when the grid does not list it.
bool LinhaDoTitulo(const ChaveRelatorio& chave, const ProcessoVELM& processo, std::optional<int>& linha,
                   QSqlError* erro = nullptr);
// The grid's row height in lines: the most substances or municipalities of one title of those given.
int TamanhoGrid(const QList<LinhaGradeTitulo>& linhas);

// TotalProcessos: the titles of the report.
bool TotalProcessos(const ChaveRelatorio& chave, qint64& total, QSqlError* erro = nullptr);

// The statement and values that fill the substance picker for a legal title (none chosen yet: every
// substance): item IdSubstancia, text DescSubstancia ("OURO  (t)").
ConsultaLista ConsultaSubstancias(std::optional<int> idDiplomaLegal);
// The municipality picker for a state: item IdMunicipio, text DescMunicipio.
ConsultaLista ConsultaMunicipios(const QString& uf);
// The titles the grid lists, each as it shows it ("000.001/1999") in VELM.
ConsultaLista ConsultaTitulosGrade(const ChaveRelatorio& chave);

// Whether deleting the title takes dependants with it: it has an operational characterization, so the
// screen asks the shared deletion dialog (kind 1) before ExcluirRegistro.
bool TemCaracterizacaoOperacional(const ChaveRelatorio& chave, const ProcessoVELM& processo, bool& tem,
                                  QSqlError* erro = nullptr);
// Whether taking the substance off the stored title reaches other chapters (reserve figures, or the title's
// only water substance while the title belongs to a mineral-water complex): the screen then asks the
// deletion dialog (kind 20) before RetiraSubstancia.
bool RetiradaSubstanciaAfeta(const ChaveRelatorio& chave, const ProcessoVELM& processo, qint64 idSubstancia,
                             bool& afeta, QSqlError* erro = nullptr);
// The same for a municipality (raw-production lines or water sources under it; dialog kind 21).
bool RetiradaMunicipioAfeta(const ChaveRelatorio& chave, const ProcessoVELM& processo, qint64 idMunicipio, bool& afeta,
                            QSqlError* erro = nullptr);

// ---- Writing ------------------------------------------------------------------------------------
//
// The title writers take the screen's fields (checked by CriticaCaracLegal first) and the pending members
// of the group the title leads. They run the main-substance upkeep first, with the title's rows as they
// were, and then write.

// A new title with its substances and municipalities, and for the mining-group kind its members. Refused
// (message 112) when the report already has the number.
bool AdicionarRegistroTabelas(const ChaveRelatorio& chave, const DadosTitulo& dados,
                              const QStringList& processosAgrupados, bool substanciaAlterada,
                              QSqlError* erro = nullptr);

// The stored title shown as processoAnterior, changed as dados holds it. A new number renumbers the title
// everywhere: its substances, municipalities and every other table keyed by it, and its mining-group rows
// that no other report uses. Refused when the old number is no title of the report ("VELM não
// cadastrado."), when the new number is another title of the report (message 112), and when the legal
// title changes to or from a kind that does not allow it; nothing is written then.
bool AlterarRegistro(const ChaveRelatorio& chave, const QString& processoAnterior, const DadosTitulo& dados,
                     const QStringList& processosAgrupados, bool substanciaAlterada, QSqlError* erro = nullptr);

// The stored title with its substances and municipalities, after the main-substance upkeep; a title with
// an operational characterization first loses its dependants through the process cascade (the screen has
// had the deletion confirmed). A mining-group leader's added members go too.
bool ExcluirRegistro(const ChaveRelatorio& chave, const ProcessoVELM& processo, QSqlError* erro = nullptr);

// A substance or municipality added to a stored title is stored at once.
bool AdicionaSubstancia(const ChaveRelatorio& chave, const ProcessoVELM& processo, qint64 idSubstancia,
                        QSqlError* erro = nullptr);
bool AdicionaMunicipio(const ChaveRelatorio& chave, const ProcessoVELM& processo, qint64 idMunicipio,
                       QSqlError* erro = nullptr);
// Taking one off a stored title: what it reaches in other chapters goes through the item cascade (the
// screen has had it confirmed when RetiradaSubstanciaAfeta / RetiradaMunicipioAfeta said so), the
// main-substance upkeep runs, and the row goes.
bool RetiraSubstancia(const ChaveRelatorio& chave, const ProcessoVELM& processo, qint64 idSubstancia,
                      QSqlError* erro = nullptr);
bool RetiraMunicipio(const ChaveRelatorio& chave, const ProcessoVELM& processo, qint64 idMunicipio,
                     QSqlError* erro = nullptr);

} // namespace zev::direitos
