#pragma once
// The royalty (CFEM) declaration of raw production, by ore group: ores of one process, mine and municipality
// of the report that share one grouping substance. A group is a head row (tb_CFEM_Grupo_Minerio, with its
// description and credit), one member row per ore and grouping substance, and up to five rows of twelve
// months: value of the operations, ICMS, other deductions, royalty paid (amounts) and the months of
// competence of each payment (texts).
//
// The monthly sales, consumption and transfer values of a group's ores are summed here in SQL, exactly in
// ten-thousandths, and come back formatted as the screen shows them. Every write and delete joins the
// caller's transaction; money is rounded to four decimals before it is stored.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/cfem/TabelasCFEM.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <array>
#include <optional>

namespace zev::mineracao {

// The records' figures and what a save writes, as the unit kinds share them.
using cfem::DadosGrupoCFEM;
using cfem::GravacaoCFEM;
using cfem::kMesesCFEM;
using cfem::kValoresCFEM;
using cfem::MembroCFEM;
using cfem::MesesValor;
using cfem::MovimentoCFEM;
using cfem::TextosMeses;
using cfem::ValorCFEM;

// The process, mine and municipality a group belongs to, and its number (0: not numbered yet).
struct GrupoCFEM {
    qint64 idMina = 0;
    QString velm;
    QString anoVelm;
    qint64 idMunicipio = 0;
    qint64 idGrupo = 0;

    // From the process as the lists show it ("123.456/2008"); empty process columns when the text is not of
    // that form.
    static GrupoCFEM doProcesso(qint64 idMina, const QString& processo, qint64 idMunicipio, qint64 idGrupo = 0);
    friend bool operator==(const GrupoCFEM&, const GrupoCFEM&) = default;
};

// The stored groups of the report for the list under the screen, read by groups of rows (the groups of the mines
// of one name): the columns of the data command "MinaMovProducaoCFEM" after each group's row id, in its order (mine
// name, process, municipality name, then the process as stored and the order the groups were stored in).
ConsultaPorGrupos ConsultaListaGruposCFEM(const ChaveRelatorio& chave);

// The choice of a new group: mines, processes of a mine and municipalities of a mine and process whose
// movement lines hold an ore of no group yet, under a title whose legal regime is not 7. Columns: IdMina,
// DescMina; VELM, AnoVELM, VELM_f; IdMunicipio, DescMunicipio_f.
ConsultaLista ConsultaMinasCFEMLivres(const ChaveRelatorio& chave);
ConsultaLista ConsultaProcessosCFEMLivres(const ChaveRelatorio& chave, qint64 idMina);
ConsultaLista ConsultaMunicipiosCFEMLivres(const ChaveRelatorio& chave, qint64 idMina, const QString& velm,
                                           const QString& anoVelm);

// Every mine, process and municipality a stored group may name (the lists for showing one).
ConsultaLista ConsultaMinasCFEM(const ChaveRelatorio& chave);
ConsultaLista ConsultaProcessosCFEM(const ChaveRelatorio& chave);
ConsultaLista ConsultaMunicipiosCFEM(const ChaveRelatorio& chave);
// The same lists holding only what a stored group names, for the locked combos that show it.
ConsultaLista ConsultaMinaCFEMDoGrupo(const ChaveRelatorio& chave, const GrupoCFEM& grupo);
ConsultaLista ConsultaProcessoCFEMDoGrupo(const ChaveRelatorio& chave, const GrupoCFEM& grupo);
ConsultaLista ConsultaMunicipioCFEMDoGrupo(const ChaveRelatorio& chave, const GrupoCFEM& grupo);

// One line of the ore grouping grid: a grouping substance of an ore of the movement that no group holds yet.
// `substancias` is the ore's whole set of grouping substances (in id order), grouped or not.
struct LinhaMinerioCFEM {
    qint64 idMinerio = 0;
    QString descMinerio;
    qint64 idSubstancia = 0;
    QString descSubstancia;
    QList<qint64> substancias;
    friend bool operator==(const LinhaMinerioCFEM&, const LinhaMinerioCFEM&) = default;
};
// The lines of the grid in the order of the ores' names, then of the substances' names.
bool LeMineriosCFEMLivres(const ChaveRelatorio& chave, const GrupoCFEM& local, QList<LinhaMinerioCFEM>& linhas,
                          QSqlError* erro = nullptr);

// Sales, consumption and transfer-for-transformation values of some ores, month by month, as the screen shows
// them ("##,##0.#0"; "0,00" when nothing is stored).
bool SomaMovimentoCFEM(const ChaveRelatorio& chave, const GrupoCFEM& local, const QList<qint64>& minerios,
                       MovimentoCFEM& movimento, QSqlError* erro = nullptr);

// The ores of a stored group.
bool LeMineriosGrupoCFEM(const ChaveRelatorio& chave, const GrupoCFEM& grupo, QList<qint64>& minerios,
                         QSqlError* erro = nullptr);

// The stored group; dados is empty when there is no head row.
bool LeGrupoCFEM(const ChaveRelatorio& chave, const GrupoCFEM& grupo, std::optional<DadosGrupoCFEM>& dados,
                 QSqlError* erro = nullptr);

// The number a new group of this process, mine and municipality takes: one above the greatest head row's.
bool ProximoGrupoCFEM(const ChaveRelatorio& chave, const GrupoCFEM& local, qint64& numero, QSqlError* erro = nullptr);

// Saves a group. A new one (grupo.idGrupo 0) is numbered first and gets its head row, description and members;
// a stored one keeps its description and members and gets its credit. Either way every amount table is
// inserted, updated or (total zero) deleted and the months of competence written. grupo.idGrupo holds the
// group's number afterwards.
bool GravaGrupoCFEM(const ChaveRelatorio& chave, GrupoCFEM& grupo, const GravacaoCFEM& dados,
                    QSqlError* erro = nullptr);

// Deletes a group with its five monthly rows and its members; false (nothing deleted) when it is not there.
bool ExcluiGrupoCFEM(const ChaveRelatorio& chave, const GrupoCFEM& grupo, QSqlError* erro = nullptr);

} // namespace zev::mineracao
