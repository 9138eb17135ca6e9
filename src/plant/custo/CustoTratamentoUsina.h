#pragma once
// The treatment cost of a plant's product groups: the products of the plant's beneficiated production that no
// group holds, the composition of a new group from the products ticked (all in one unit), the plant's sales, and
// the reads and writes of the three group tables (the group, its products, its cost values) for one report. A
// plant is named by its owner and number within the report.
//
// The writes take the report key as a value and join the caller's transaction; every value is bound, numbers
// as numbers. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/custo/FolhaCusto.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <optional>

namespace zev::usina {

// A product of the plant's production that belongs to no group yet.
struct ProdutoCusto {
    qint64 idProduto = 0;
    QString nome;
    QString unidade;         // the unit the production is declared in
    QString unidadeCatalogo; // the catalogue's unit, trimmed: the one the group's products must share
    double producao = 0;

    // "name (unit)", as the list and the denomination show it.
    QString texto() const;
};

// The plant's products without a group, in the order of their numbers.
bool ProdutosLivres(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina,
                    QList<ProdutoCusto>& produtos, QSqlError* erro = nullptr);

// The first ticked row whose unit differs from the reference (the unit of the first ticked row that has one);
// none when the ticked rows share their unit.
std::optional<int> UnidadeDiferente(const QList<ProdutoCusto>& produtos, const QList<bool>& marcas);

// What the ticked products make of a new group: the denomination the box shows (each product as "name (unit)",
// joined by " + "), the description stored (the names alone), the production sum and the unit of the last one.
struct ComposicaoProdutos {
    QString denominacao;
    QString descricao;
    std::optional<double> producao; // none when nothing is ticked
    QString unidade;
};
ComposicaoProdutos ComporProdutos(const QList<ProdutoCusto>& escolhidos);

// Whether the plant (or only the products given, when some are given) has a sales line whose twelve months sum
// above zero.
bool HaVendasUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina,
                   const QList<qint64>& produtos, bool& ha, QSqlError* erro = nullptr);

// The owner of the report's plant; left as it was when the report has no such plant.
bool LeProprietarioUsina(const ChaveRelatorio& chave, qint64 idUsina, QString& proprietario, QSqlError* erro = nullptr);

// The report's plants with beneficiated production; the one plant given, when it has some; those with a product
// outside every group.
ConsultaLista ConsultaUsinasComProducao(const ChaveRelatorio& chave);
ConsultaLista ConsultaUsinaComProducao(const ChaveRelatorio& chave, qint64 idUsina);
ConsultaLista ConsultaUsinasSemGrupo(const ChaveRelatorio& chave);
// The report's groups, one row each, by owner, plant and group number, with their figures as the list shows them.
ConsultaPorGrupos ConsultaGruposCustoUsina(const ChaveRelatorio& chave);

struct GrupoUsinaLido {
    QStringList produtos; // each as "name (unit)"
    QList<qint64> idsProdutos;
    QString unidade; // the unit of the group's first product
    unidades::CustosGuardados custos;
};
bool LeGrupoUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, qint64 idGrupo,
                  GrupoUsinaLido& grupo, QSqlError* erro = nullptr);

struct NovoGrupoUsina : unidades::CustosGrupo {
    QString descricao;
    double producao = 0;
    QList<qint64> produtos;
};

// Stores a new group: numbered after the plant's greatest, its products, its non-zero costs and the price when
// not zero. `idGrupo` receives its number.
bool IncluiGrupoUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina,
                      const NovoGrupoUsina& grupo, qint64& idGrupo, QSqlError* erro = nullptr);
// Stores the costs (a zero removes the item) and the price (always) of a stored group; refused when the group is
// not there.
bool AlteraGrupoUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, qint64 idGrupo,
                      const unidades::CustosGrupo& custos, QSqlError* erro = nullptr);
// Deletes the group's cost values, products and group row; refused when the group is not there.
bool ExcluiGrupoUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, qint64 idGrupo,
                      QSqlError* erro = nullptr);

} // namespace zev::usina
