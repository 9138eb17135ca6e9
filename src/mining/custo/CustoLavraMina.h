#pragma once
// The mining cost of a mine's ore groups: the cost sheet's arithmetic, and the reads and writes of the three group
// tables (the group, its ore lines, its cost values) for one report. Cost code 8 holds a group's mean sale price
// in the cost table; no catalogue item carries it.
//
// The writes take the report key as a value and join the caller's transaction; every value is bound, numbers
// as numbers.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/custo/FolhaCusto.h"

#include <QList>
#include <QMap>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

namespace zev::mineracao {

// The sheet's items, figures and price, shared with the other unit kinds' cost screens.
using unidades::ItemCusto;
using unidades::kCasasPrecoVenda;
using unidades::kCustoPrecoVenda;
using unidades::PrecoVendaGravado;
using unidades::SomaCustos;
using unidades::TipoDoItem;
using unidades::TipoItemCusto;
using unidades::TotaisCusto;

// The denomination of a new group: its ore list up to the first "(", trimmed.
QString DenominacaoGrupo(const QString& listaMinerios);

// The key of an ore line within its mine, as the group's ore rows store it and the ore views give it: process
// number, process year and municipality side by side, so that two lines never share it.
qint64 IdLinhaMinerio(const QString& velm, const QString& anoVelm, qint64 idMunicipio);

// ---- the ore lines of a mine -----------------------------------------------------------------------------------

// One substance row of a movement line that belongs to no group yet.
struct LinhaMinerioCusto {
    QString velm;
    QString anoVelm;
    qint64 idMunicipio = 0;
    qint64 idMinerio = 0;
    QString descMinerio;
    QString unidadeMinerio;
    double producao = 0;
    qint64 idSubstancia = 0;
    QString descSubstancia; // the name with the reserve unit in parentheses

    bool mesmaLinha(const LinhaMinerioCusto& outra) const
    {
        return velm == outra.velm && anoVelm == outra.anoVelm && idMunicipio == outra.idMunicipio &&
               idMinerio == outra.idMinerio;
    }
};

// Whether a line may join the lines chosen so far: the first choice always; then the same ore, or the same set of
// substances as the first line chosen.
bool LinhaCompativel(const QList<qint64>& substanciasReferencia, qint64 minerioReferencia,
                     const QList<qint64>& substancias, qint64 minerio);

// The substance rows of the mine's movement lines that no group holds, line by line.
bool LinhasMinerioLivres(const ChaveRelatorio& chave, qint64 idMina, QList<LinhaMinerioCusto>& linhas,
                         QSqlError* erro = nullptr);

// What the chosen lines make of the group: the ore list text, the production sum and the unit of the last line.
struct ComposicaoGrupo {
    QString listaMinerios;
    std::optional<double> producao;
    QString unidade;
};
ComposicaoGrupo ComporGrupo(const QList<LinhaMinerioCusto>& escolhidas);

// Whether one of the lines sent ore to own treatment, treatment elsewhere or transformation in the base year.
bool HaMovimentoBeneficiamento(const ChaveRelatorio& chave, qint64 idMina, const QList<LinhaMinerioCusto>& linhas,
                               bool& ha, QSqlError* erro = nullptr);

// Whether the mine (or only the given lines, when some are given) has a sales line. With `positivas` a line
// counts when its twelve months sum above zero, otherwise when they sum to anything but zero.
bool HaVendas(const ChaveRelatorio& chave, qint64 idMina, const QList<LinhaMinerioCusto>& linhas, bool positivas,
              bool& ha, QSqlError* erro = nullptr);

// ---- the stored groups -----------------------------------------------------------------------------------------

using unidades::ItensCusto;

// The report's mines with raw production, and those with a line outside every group.
ConsultaLista ConsultaMinasComProducao(const ChaveRelatorio& chave);
// The given mine alone, when it has raw production.
ConsultaLista ConsultaMinaComProducao(const ChaveRelatorio& chave, qint64 idMina);
ConsultaLista ConsultaMinasSemGrupo(const ChaveRelatorio& chave);
// The report's groups, one row each, with their figures as the list shows them.
ConsultaPorGrupos ConsultaGruposCusto(const ChaveRelatorio& chave);

struct GrupoCustoLido {
    bool existe = false;
    // Each ore of the group as "name (unit)".
    QStringList minerios;
    // The group's ore lines (their keys alone).
    QList<LinhaMinerioCusto> linhas;
    // The reserve unit of the first production line of the group's ores.
    QString unidadeProducao;
    // Stored values by cost code (the sale price under kCustoPrecoVenda); a stored empty value is none.
    unidades::CustosGuardados custos;
    QVariant custoBeneficiamento;
};
bool LeGrupoCusto(const ChaveRelatorio& chave, qint64 idMina, qint64 idGrupo, GrupoCustoLido& grupo,
                  QSqlError* erro = nullptr);

struct GravacaoGrupo : unidades::CustosGrupo {
    // "-1" for "Sim", "0" for "Não", none when the question did not apply.
    std::optional<QString> custoBeneficiamento;
};

struct NovoGrupo : GravacaoGrupo {
    QString denominacao;
    double producao = 0;
    QList<LinhaMinerioCusto> linhas; // one per chosen line (its substance: the grouping one)
};

// Stores a new group: numbered after the mine's greatest, its ore lines, its non-zero costs and the price when
// not zero. `idGrupo` receives its number.
bool IncluiGrupoCusto(const ChaveRelatorio& chave, qint64 idMina, const NovoGrupo& grupo, qint64& idGrupo,
                      QSqlError* erro = nullptr);
// Stores the answer, the costs (a zero removes the item) and the price (always) of a stored group; refused when
// the group is not there.
bool AlteraGrupoCusto(const ChaveRelatorio& chave, qint64 idMina, qint64 idGrupo, const GravacaoGrupo& grupo,
                      QSqlError* erro = nullptr);
// Deletes the group's cost values, ore rows and group row; refused when the group is not there.
bool ExcluiGrupoCusto(const ChaveRelatorio& chave, qint64 idMina, qint64 idGrupo, QSqlError* erro = nullptr);

} // namespace zev::mineracao
