#pragma once
// The operational characterization of a report's titles (tb_VELM_Minerador_Caracterizacao_Operacional):
// one row per title with its situation in the base year and whether it is leased or ceded, and what the
// operational screen and its title-details dialog read around it. Every function takes the report key
// from its caller and runs on the shared connection through the statement gateway; a writer is one
// transaction that joins the caller's (the screen's save or delete), so on failure nothing of it stays.
// Nothing here shows a message: a refusal comes back as the error whose text the screen shows.
//
// VELMInformacao belongs to the ownership-condition screen: nothing here writes it, so a new row starts
// with Null and a change keeps it.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "rights/legal/CaracterizacaoLegal.h"
#include "rights/operacional/CriticaCaracOperacional.h"
#include "unidades/agrupamento/ProcessoVELM.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <optional>

namespace zev::direitos {

// ---- Reading ------------------------------------------------------------------------------------

// The report's titles for the title list, each as "123.456/2001" in the column VELM: all of them (to show
// a stored characterization) or only those that have none yet (to type a new one).
ConsultaLista ConsultaTitulosOperacionais(const ChaveRelatorio& chave, bool somenteSemCaracterizacao);

// The report's characterizations as the screen lists them (the rows of the data command
// "CaracaterizacaoOperacioanlGeral", in the order of the titles' year and number), read by blocks
// (GradeLista::abreGrupos, one group): counted at once, each block read in the order of the report's index, so
// opening the list costs the block it shows whatever number of titles the report has.
ConsultaPorGrupos ConsultaListaCaracterizacoes(const ChaveRelatorio& chave);

// The abbreviation of the title's legal title; empty when the report has no such title.
bool SiglaDoTitulo(const ChaveRelatorio& chave, const ProcessoVELM& processo, QString& sigla,
                   QSqlError* erro = nullptr);

// Whether the title has its row (an insert of it is refused with message 112).
bool CaracterizacaoCadastrada(const ChaveRelatorio& chave, const ProcessoVELM& processo, bool& cadastrada,
                              QSqlError* erro = nullptr);

// Whether the title has ownership-condition rows, of any condition: a title that stops being leased or
// ceded then asks whether they go.
bool TemCondicaoTitularidade(const ChaveRelatorio& chave, const ProcessoVELM& processo, bool& tem,
                             QSqlError* erro = nullptr);

// Whether deleting the characterization reaches other chapters (ownership-condition rows, or links of the
// title to mines and mineral-water complexes): the screen then asks the shared deletion dialog (kind 2).
bool ExclusaoAfetaOutrosCapitulos(const ChaveRelatorio& chave, const ProcessoVELM& processo, bool& afeta,
                                  QSqlError* erro = nullptr);

// What the legal characterization holds about a title, as the details dialog shows it.
struct DetalhesTitulo {
    ProcessoVELM processo;
    QString descDiplomaLegal;
    QList<ItemLista> substancias; // DescSubstancia, in the order stored
    QList<ItemLista> municipios;  // "MG-Itabira", in the order stored
};
// The title of the report with that number; none when the report has no such title.
bool LeDetalhesTitulo(const ChaveRelatorio& chave, const ProcessoVELM& processo,
                      std::optional<DetalhesTitulo>& detalhes, QSqlError* erro = nullptr);

// ---- Writing ------------------------------------------------------------------------------------

// A new characterization of the title. Refused (message 112) when the title has one.
bool IncluiCaracterizacao(const ChaveRelatorio& chave, const ProcessoVELM& processo,
                          const ValoresCaracterizacao& valores, QSqlError* erro = nullptr);

// The title's characterization rewritten. excluiArrendamento (excluiCessao): the user accepted that the
// title's lease rows, conditions "4" to "7" (cession rows, "0" to "3"), of the ownership-condition chapter
// go; they go when the title is stored as not leased (not ceded). Refused when the title has no row.
bool AlteraCaracterizacao(const ChaveRelatorio& chave, const ProcessoVELM& processo,
                          const ValoresCaracterizacao& valores, bool excluiArrendamento, bool excluiCessao,
                          QSqlError* erro = nullptr);

// The title's characterization deleted; when ExclusaoAfetaOutrosCapitulos says so (the screen has had it
// confirmed) the title's rows of the other chapters go first, through the process cascade. The title itself,
// its substances and municipalities stay. Refused when the title has no row.
bool ExcluiCaracterizacao(const ChaveRelatorio& chave, const ProcessoVELM& processo, QSqlError* erro = nullptr);

} // namespace zev::direitos
