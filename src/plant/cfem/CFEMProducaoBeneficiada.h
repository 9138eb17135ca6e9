#pragma once
// The royalty (CFEM) declaration of beneficiated production, by product group: products of one plant of the
// report whose grouping substances are the same. A group is a head row (tb_CFEM_Grupo_Produto_Beneficiado, with
// its description and credit), one member row per product and grouping substance, up to five rows of twelve
// months (the shared CFEM tables' shape) and one row per municipality that shares in the royalty collected.
//
// The lists of the screen (stored groups, plants with a product in no group, the municipalities a plant's feed
// came from) are statements with their values; the reads and writes take the report key as a value and join the
// caller's transaction. Nothing here shows a message.

#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"
#include "unidades/cfem/TabelasCFEM.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <optional>

namespace zev::usina {

// A plant's group: the plant's owner and number, and the group's number (0: not numbered yet).
struct GrupoCFEMUsina {
    QString proprietario;
    qint64 idUsina = 0;
    qint64 idGrupo = 0;
    friend bool operator==(const GrupoCFEMUsina&, const GrupoCFEMUsina&) = default;
};

// The stored groups of the report for the list under the screen, read by groups of rows (the groups of the
// plants of one name): after each group's row id, DescUsina, DescProdutoBeneficiado_f (the group's description),
// MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado; ordered by the plant's
// name, then the description.
ConsultaPorGrupos ConsultaListaGruposCFEMUsina(const ChaveRelatorio& chave);

// The plants (IdUsina, DescUsina) with a product of their movement in no group, for a new group; one plant of the
// report, for showing a stored group.
ConsultaLista ConsultaUsinasCFEMLivres(const ChaveRelatorio& chave);
ConsultaLista ConsultaUsinaCFEM(const ChaveRelatorio& chave, qint64 idUsina);

// The owner of a report's plant (empty when there is no such plant).
bool LeProprietarioUsinaCFEM(const ChaveRelatorio& chave, qint64 idUsina, QString& proprietario,
                             QSqlError* erro = nullptr);

// One line of the product selection grid: a grouping substance of a product of the plant's movement that no group
// holds. `substancias` is the product's whole set of grouping substances (in id order); a product missing from the
// catalogue comes with an empty name and unit.
struct LinhaProdutoCFEM {
    qint64 idProduto = 0;
    QString descProduto;
    QString unidade;
    qint64 idSubstancia = 0;
    QString descSubstancia;
    QList<qint64> substancias;
    friend bool operator==(const LinhaProdutoCFEM&, const LinhaProdutoCFEM&) = default;
};
// The lines in the order of the products' names, then of the substances' names.
bool LeProdutosCFEMLivres(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina,
                          QList<LinhaProdutoCFEM>& linhas, QSqlError* erro = nullptr);

// Sales, consumption and transfer-for-transformation values of some products of a plant, every line of each
// product whatever its input, month by month as the screen shows them.
bool SomaMovimentoCFEMUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina,
                            const QList<qint64>& produtos, mineracao::cfem::MovimentoCFEM& movimento,
                            QSqlError* erro = nullptr);

// The products of a stored group.
bool LeProdutosGrupoCFEM(const ChaveRelatorio& chave, const GrupoCFEMUsina& grupo, QList<qint64>& produtos,
                         QSqlError* erro = nullptr);

// The stored group; dados is empty when there is no head row.
bool LeGrupoCFEMUsina(const ChaveRelatorio& chave, const GrupoCFEMUsina& grupo,
                      std::optional<mineracao::cfem::DadosGrupoCFEM>& dados, QSqlError* erro = nullptr);

// The number a new group of the plant takes: one above the greatest head row's.
bool ProximoGrupoCFEMUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, qint64& numero,
                           QSqlError* erro = nullptr);

// A municipality's share of a group's royalty, in percent.
struct QuotaGravada {
    qint64 idMunicipio = 0;
    QString uf;
    QString municipio;
    double quota = 0;
    friend bool operator==(const QuotaGravada&, const QuotaGravada&) = default;
};
// The stored shares of a group, in the order of the municipalities' names.
bool LeQuotasCFEM(const ChaveRelatorio& chave, const GrupoCFEMUsina& grupo, QList<QuotaGravada>& quotas,
                  QSqlError* erro = nullptr);

// Saves a group. A new one (grupo.idGrupo 0) is numbered first and gets its head row, description and members; a
// stored one keeps its description and members and gets its credit. Either way every amount table is inserted,
// updated or (total zero) deleted, the months of competence written and the shares replaced by those given.
// grupo.idGrupo holds the group's number afterwards.
bool GravaGrupoCFEMUsina(const ChaveRelatorio& chave, GrupoCFEMUsina& grupo, const mineracao::cfem::GravacaoCFEM& dados,
                         const QList<QuotaGravada>& quotas, QSqlError* erro = nullptr);

// Deletes a group with its monthly rows, shares and members; false (nothing deleted) when it is not there.
bool ExcluiGrupoCFEMUsina(const ChaveRelatorio& chave, const GrupoCFEMUsina& grupo, QSqlError* erro = nullptr);

// The municipalities a plant's feed came from in the base year (IdMunicipio, Localizacao "UF - name"): those of
// the mines that sent it ore and those of the plants that sent it products, each once.
ConsultaLista ConsultaMunicipiosQuota(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina);
// The whole catalogue by state, when the feed names none: the states (IdUF), and a state's municipalities
// (IdMunicipio, DescMunicipio, Localizacao: the name alone).
ConsultaLista ConsultaUFsQuota();
ConsultaLista ConsultaMunicipiosDaUF(const QString& uf);

} // namespace zev::usina
