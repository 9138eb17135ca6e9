#pragma once
// The members of mining groups (tb_Grupamento_Mineiro): one row per member process under its leading
// process, shared by every report of the database. A row the user added has Inclusao 1; a member taken
// out keeps its row with Exclusao 1. Members are handled as the screens show them, "123.456/2001".
//
// Because the rows have no report key, one report's edit would reach every other report that holds the
// same processes. So a row whose leading or member process is a title of another stored report (another
// declarant or base year) is never deleted or marked from here: the writers leave it as it is.
//
// The dialog's commands are one transaction each, joining the caller's; the steps taking an Execucao run
// inside the title writers' transaction. Nothing shows a message.

#include "core/BancoDados.h"
#include "core/ChaveRelatorio.h"
#include "unidades/agrupamento/ProcessoVELM.h"

#include <QSqlError>
#include <QString>
#include <QStringList>

namespace zev::direitos {

// The members in force (Exclusao 0) of the group a process leads, in the order they were stored: what the
// dialog lists, the pending list is refilled with and a shown title's group is.
bool MembrosGrupamento(const ProcessoVELM& lider, QStringList& membros, QSqlError* erro = nullptr);

// Whether the group keeps a row for the member, in force or taken out (the dialog's removal asks first).
bool MembroArmazenado(const ProcessoVELM& lider, const ProcessoVELM& membro, bool& armazenado,
                      QSqlError* erro = nullptr);

// ChecarInclusao: takes a stored member out of the group: its row goes when the user had added it, and is
// marked Exclusao 1 otherwise. *mantido (when given) tells that the row stays as it was, kept for another report.
bool ChecarInclusao(const ChaveRelatorio& chave, const ProcessoVELM& lider, const ProcessoVELM& membro,
                    bool* mantido = nullptr, QSqlError* erro = nullptr);

// What "Excluir GM" did to the group's rows.
struct ExclusaoGrupamento {
    int marcadas = 0;     // rows marked; those kept for another report are not among them
    int retirados = 0;    // members in force taken out of the group
    QStringList mantidos; // members in force kept for another report, in the order they were stored
};

// "Excluir GM": marks every row of the group Exclusao 1.
bool ExcluiGrupamento(const ChaveRelatorio& chave, const ProcessoVELM& lider, ExclusaoGrupamento* resultado = nullptr,
                      QSqlError* erro = nullptr);

// Steps of the title writers.

// A leading title stored with the mining-group kind: each pending member without a row gets one (Inclusao
// 1, the group's number and year as given; an empty year is stored as Null), a member taken out comes back.
bool GravaProcessosAgrupados(Execucao& ex, const ProcessoVELM& lider, const QStringList& membros,
                             const QString& numeroGrupamento, const QString& anoGrupamento);
// A leading title stored with another kind: the pending members' rows are marked Exclusao 1.
bool MarcaProcessosAgrupados(Execucao& ex, const ChaveRelatorio& chave, const ProcessoVELM& lider,
                             const QStringList& membros);
// A deleted leading title: the rows of its group that the user added go.
bool ExcluiAgrupadosIncluidos(Execucao& ex, const ChaveRelatorio& chave, const ProcessoVELM& lider);
// A renumbered title: its rows as leader and as member take the new number. Where the new number already
// has the same row, that row stays and the old one goes.
bool RenumeraGrupamentos(Execucao& ex, const ChaveRelatorio& chave, const ProcessoVELM& antigo,
                         const ProcessoVELM& novo);

} // namespace zev::direitos
