/*
 * Reads and stores the CFEM groups of processed products a plant declares, each with the quota
 * shares of its municipalities. The functions build a plant's or a group's key in a fixed column
 * order and hand it, with one shared description of the tables, to the common CFEM routines; the
 * plant-specific statements are written here. Lists and combos get statements with their values to
 * run later, while the Le, Grava and Exclui functions work on the database at once and report
 * failure through erro. Saving and deleting treat a group and its shares as one transaction.
 */
#include "plant/cfem/CFEMProducaoBeneficiada.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "unidades/dadosbasicos/ListasUnidade.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"

#include <QHash>
#include <QVariant>

#include <algorithm>

namespace zev::usina {

using mineracao::ChaveLinhaMensal;
using namespace mineracao::cfem;

namespace {

// The order matters: usinaDe() lists its values in this same order, and statements that bind a
// key's valores directly, such as the one in LeQuotasCFEM, write their placeholders to match.
const QStringList kColunasUsina{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"),
                                QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina")};

// Built on the first call and shared afterwards, so reading, numbering, saving and deleting a
// group all work on the same tables.
const TabelasCFEM& tabelas()
{
    static const TabelasCFEM t{QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado"),
                               QStringLiteral("DescGrupoProdutoBeneficiado"),
                               {QStringLiteral("tb_CFEM_Producao_Beneficiada_Apurada"),
                                QStringLiteral("tb_CFEM_Producao_Beneficiada_ICMS_Recolhido"),
                                QStringLiteral("tb_CFEM_Producao_Beneficiada_Deducao"),
                                QStringLiteral("tb_CFEM_Producao_Beneficiada_Recolhida")},
                               QStringLiteral("tb_CFEM_Producao_Beneficiada_Recolhida_Mes_Competencia"),
                               QStringLiteral("O grupo de produtos beneficiados não está mais gravado."),
                               QStringLiteral("IdGrupoProdutoBeneficiado"),
                               QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado_Detalhe"),
                               QStringLiteral("IdProdutoBeneficiado")};
    return t;
}

// The shares' table is not among those tabelas() names, so saving and deleting a group have to
// deal with it themselves.
const QString kQuotas = QStringLiteral("tb_CFEM_Producao_Beneficiada_Quota_Municipio");

// The key of a plant without a group, for what concerns the whole plant: the next group number,
// the movement's sums and the saving of a group whose number is not known yet.
ChaveLinhaMensal usinaDe(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina)
{
    return {kColunasUsina, {chave.declarante, chave.anoBase, proprietario, idUsina}};
}

// The plant's key with the group as fifth column. Column and value are appended together, since
// the two lists are matched by position.
ChaveCFEM chaveDe(const ChaveRelatorio& chave, const GrupoCFEMUsina& g)
{
    ChaveCFEM k = usinaDe(chave, g.proprietario, g.idUsina);
    k.colunas << QStringLiteral("IdGrupoProdutoBeneficiado");
    k.valores << g.idGrupo;
    return k;
}

// The movement line's plant, as a table alias's columns equal another's.
QString mesmaUsina(const QString& a, const QString& b)
{
    // For "u" and "g" this gives "u.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ AND ..." over all four
    // key columns. It binds no values, so it can go into a join without shifting the statement's
    // placeholders.
    return QStringLiteral("%1.MineradorCPF_CNPJ = %2.MineradorCPF_CNPJ AND %1.AnoBaseZev = %2.AnoBaseZev "
                          "AND %1.ProprietarioCPF_CNPJ = %2.ProprietarioCPF_CNPJ AND %1.IdUsina = %2.IdUsina")
        .arg(a, b);
}

// The products that belong to a group, read once for a statement: the report's (owner, plant and product), and
// one plant's.
const QString kAgrupados = QStringLiteral("SELECT ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado FROM "
                                          "tb_CFEM_Grupo_Produto_Beneficiado_Detalhe WHERE MineradorCPF_CNPJ = ? "
                                          "AND AnoBaseZev = ?");
const QString kAgrupadosDaUsina =
    QStringLiteral("SELECT IdProdutoBeneficiado FROM tb_CFEM_Grupo_Produto_Beneficiado_Detalhe "
                   "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND ProprietarioCPF_CNPJ = ? AND IdUsina = ?");

} // namespace

// Two statements: one groups the list by plant name, the other reads the lines of the plants
// picked from it.
ConsultaPorGrupos ConsultaListaGruposCFEMUsina(const ChaveRelatorio& chave)
{
    // Only the first two placeholders get their values below; the JSON array of plant ids, the
    // limit and the offset are left to whoever runs it. The LEFT JOIN keeps a group whose plant
    // row is gone, and the closing rowid gives equal names a fixed order, so that pages neither
    // repeat nor skip a line.
    const QString linhas =
        QStringLiteral(
            "SELECT g.rowid AS rowid, u.DescUsina, g.DescGrupoProdutoBeneficiado AS DescProdutoBeneficiado_f, "
            "g.MineradorCPF_CNPJ, g.AnoBaseZev, g.ProprietarioCPF_CNPJ, g.IdUsina, g.IdGrupoProdutoBeneficiado "
            "FROM tb_CFEM_Grupo_Produto_Beneficiado g LEFT JOIN tb_Usina u ON %1 "
            "WHERE g.MineradorCPF_CNPJ = ? AND g.AnoBaseZev = ? AND g.IdUsina IN (SELECT value FROM json_each(?)) "
            "ORDER BY u.DescUsina COLLATE PTBR, g.DescGrupoProdutoBeneficiado COLLATE PTBR, g.rowid LIMIT ? OFFSET ?")
            .arg(mesmaUsina(QStringLiteral("u"), QStringLiteral("g")));
    return {ConsultaGruposPorNome(chave,
                                  {QStringLiteral("SELECT IdUsina FROM tb_CFEM_Grupo_Produto_Beneficiado "
                                                  "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                                   {chave.declarante, chave.anoBase}},
                                  QStringLiteral("tb_Usina"), QStringLiteral("IdUsina"), QStringLiteral("DescUsina")),
            {linhas, {chave.declarante, chave.anoBase}}};
}

// Plants with produced products that are in no group yet. The comparison takes owner, plant and
// product together: product 7 grouped in one plant is still free in another.
ConsultaLista ConsultaUsinasCFEMLivres(const ChaveRelatorio& chave)
{
    // The report's key is bound twice, once for the movement and once for the placeholders inside
    // kAgrupados.
    return {QStringLiteral("SELECT DISTINCT h.IdUsina, u.DescUsina FROM tb_Mov_Producao_Beneficiada_Minerio h "
                           "LEFT JOIN tb_Usina u ON %1 WHERE h.MineradorCPF_CNPJ = ? AND h.AnoBaseZev = ? AND "
                           "(h.ProprietarioCPF_CNPJ, h.IdUsina, h.IdProdutoBeneficiado) NOT IN (%2)")
                .arg(mesmaUsina(QStringLiteral("u"), QStringLiteral("h")), kAgrupados),
            {chave.declarante, chave.anoBase, chave.declarante, chave.anoBase}};
}

// Gives the same two columns as ConsultaUsinasCFEMLivres, but for one plant and whether or not it
// has ungrouped products left.
ConsultaLista ConsultaUsinaCFEM(const ChaveRelatorio& chave, qint64 idUsina)
{
    return {QStringLiteral("SELECT IdUsina, DescUsina FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                           "AND IdUsina = ?"),
            {chave.declarante, chave.anoBase, idUsina}};
}

bool LeProprietarioUsinaCFEM(const ChaveRelatorio& chave, qint64 idUsina, QString& proprietario, QSqlError* erro)
{
    // The owner is overwritten before the error is looked at, so the caller has to go by the
    // return value and not by the text.
    Execucao ex;
    proprietario = ex.valor(QStringLiteral("SELECT ProprietarioCPF_CNPJ FROM tb_Usina WHERE MineradorCPF_CNPJ = ? "
                                           "AND AnoBaseZev = ? AND IdUsina = ?"),
                            {chave.declarante, chave.anoBase, idUsina})
                       .toString();
    return ex.entregaErro(erro);
}

// Gives one line per product and grouping substance, and each line also carries all the grouping
// substances of its product. A product 7 with substances 5 and 3 yields two lines, both with the
// list 3, 5.
bool LeProdutosCFEMLivres(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina,
                          QList<LinhaProdutoCFEM>& linhas, QSqlError* erro)
{
    // Emptied before the read, so a failure leaves no lines of an earlier plant behind.
    linhas.clear();
    Execucao ex;
    // Every grouping substance of the plant's products that no group holds; a substance without a grouping one
    // groups nothing.
    const auto rows = ex.seleciona(
        QStringLiteral(
            "SELECT s.IdProdutoBeneficiado, COALESCE(b.DescProdutoBeneficiado, ''), COALESCE(b.Unidade, ''), "
            "s.IdSubstanciaAgrupadora, COALESCE(s.DescSubstancia, '') FROM vw_Aux_Subst_CFEM_Beneficiada s "
            "LEFT JOIN tb_Produto_Beneficiado b ON b.IdProdutoBeneficiado = s.IdProdutoBeneficiado "
            "WHERE s.MineradorCPF_CNPJ = ? AND s.AnoBaseZev = ? AND s.ProprietarioCPF_CNPJ = ? "
            "AND s.IdUsina = ? AND s.IdSubstanciaAgrupadora IS NOT NULL AND s.IdProdutoBeneficiado NOT IN (%1) "
            "ORDER BY b.DescProdutoBeneficiado COLLATE PTBR, s.IdProdutoBeneficiado, "
            "s.DescSubstancia COLLATE PTBR, s.IdSubstanciaAgrupadora")
            .arg(kAgrupadosDaUsina),
        {chave.declarante, chave.anoBase, proprietario, idUsina, chave.declarante, chave.anoBase, proprietario,
         idUsina});
    if (!rows)
        return ex.entregaErro(erro);
    // A product's list is complete only after the last row, hence one pass to collect and a second
    // to build the lines.
    QHash<qint64, QList<qint64>> substancias;
    for (const QVariantList& r : *rows)
        substancias[r.at(0).toLongLong()] << r.at(3).toLongLong();
    // The rows come in the order of the substance names; sorting by id makes lists of different
    // products comparable whatever their names.
    for (QList<qint64>& lista : substancias)
        std::sort(lista.begin(), lista.end());
    for (const QVariantList& r : *rows)
        linhas << LinhaProdutoCFEM{r.at(0).toLongLong(), r.at(1).toString(), r.at(2).toString(),
                                   r.at(3).toLongLong(), r.at(4).toString(), substancias.value(r.at(0).toLongLong())};
    return true;
}

bool SomaMovimentoCFEMUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina,
                            const QList<qint64>& produtos, MovimentoCFEM& movimento, QSqlError* erro)
{
    // Tables and value columns go in the same order, sale, consumption and transfer; a change to
    // one list needs the same change in the other.
    static const TabelasMovimentoCFEM t{
        {QStringLiteral("tb_Mov_Producao_Beneficiada_Venda"), QStringLiteral("tb_Mov_Producao_Beneficiada_Consumo"),
         QStringLiteral("tb_Mov_Producao_Beneficiada_Transferencia")},
        {QStringLiteral("ValorVenda"), QStringLiteral("ValorConsumo"), QStringLiteral("ValorTransfTransformacao")},
        QStringLiteral("IdProdutoBeneficiado")};
    return SomaMovimentoCFEM(t, usinaDe(chave, proprietario, idUsina), produtos, movimento, erro);
}

bool LeProdutosGrupoCFEM(const ChaveRelatorio& chave, const GrupoCFEMUsina& grupo, QList<qint64>& produtos,
                         QSqlError* erro)
{
    return LeMembrosCFEM(tabelas(), chaveDe(chave, grupo), produtos, erro);
}

bool LeGrupoCFEMUsina(const ChaveRelatorio& chave, const GrupoCFEMUsina& grupo, std::optional<DadosGrupoCFEM>& dados,
                      QSqlError* erro)
{
    return LeRegistroCFEM(tabelas(), chaveDe(chave, grupo), dados, erro);
}

bool ProximoGrupoCFEMUsina(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina, qint64& numero,
                           QSqlError* erro)
{
    Execucao ex;
    // The error is handed over only when numbering fails. The key stops at the plant, so groups
    // are numbered within it.
    return ProximoGrupoCFEM(ex, tabelas(), usinaDe(chave, proprietario, idUsina), numero) || ex.entregaErro(erro);
}

// A share whose municipality is missing from the catalogue is still listed, with empty state and
// name.
bool LeQuotasCFEM(const ChaveRelatorio& chave, const GrupoCFEMUsina& grupo, QList<QuotaGravada>& quotas,
                  QSqlError* erro)
{
    // The municipality's state and name from the catalogue; the shares in the order of the names.
    static const QString sql =
        QStringLiteral(
            "SELECT q.IdMunicipio, COALESCE(k.IdUF, ''), COALESCE(k.DescMunicipio, ''), q.QuotaParte FROM %1 q "
            "LEFT JOIN tb_Municipio k ON k.IdMunicipio = q.IdMunicipio WHERE q.MineradorCPF_CNPJ = ? "
            "AND q.AnoBaseZev = ? AND q.ProprietarioCPF_CNPJ = ? AND q.IdUsina = ? "
            "AND q.IdGrupoProdutoBeneficiado = ? ORDER BY k.DescMunicipio COLLATE PTBR, q.IdMunicipio")
            .arg(kQuotas);
    Execucao ex;
    // The key's five values fill the five placeholders in the order chaveDe() gives them.
    const auto rows = ex.seleciona(sql, chaveDe(chave, grupo).valores);
    // Cleared on failure too, so the caller never keeps another group's shares.
    quotas.clear();
    if (!rows)
        return ex.entregaErro(erro);
    for (const QVariantList& r : *rows)
        quotas << QuotaGravada{r.at(0).toLongLong(), r.at(1).toString(), r.at(2).toString(), r.at(3).toDouble()};
    return true;
}

// A group with idGrupo 0 is stored as a new one and gets its number here; any other number
// rewrites that group.
bool GravaGrupoCFEMUsina(const ChaveRelatorio& chave, GrupoCFEMUsina& grupo, const GravacaoCFEM& dados,
                         const QList<QuotaGravada>& quotas, QSqlError* erro)
{
    // The number is given to a copy. If storing the shares fails afterwards, the caller's group
    // still has 0 and a second try stores it as new again.
    GrupoCFEMUsina numerado = grupo;
    const bool ok = EmTransacao(erro, [&](Execucao& ex) {
        // The plant is checked inside the transaction and before anything is written; when it is
        // refused, the group is not touched.
        if (!unidades::ExigeUnidade(ex, chave, unidades::UnidadeRelatorio::Usina,
                                    {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina")},
                                    {grupo.proprietario, grupo.idUsina}) ||
            !GravaRegistroCFEM(ex, tabelas(), usinaDe(chave, grupo.proprietario, grupo.idUsina), numerado.idGrupo,
                               dados, grupo.idGrupo == 0, 1))
            return false;
        // The shares are the list's: the stored ones go, the list's come, each municipality once.
        const ChaveCFEM k = chaveDe(chave, numerado);
        // The key must come from numerado, as grupo still holds 0 for a new group.
        ex.executa(QStringLiteral("DELETE FROM %1").arg(kQuotas) + k.condicao(), k.valores);
        QList<QVariantList> linhas;
        // Five key values plus municipality and share make the seven columns of the insert, in its
        // order. With an empty list the group ends up without shares.
        for (const QuotaGravada& q : quotas)
            linhas << (k.valores + QVariantList{q.idMunicipio, ArredondaMoeda(q.quota)});
        ex.executaLote(
            QStringLiteral("INSERT INTO %1 (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, "
                           "IdGrupoProdutoBeneficiado, IdMunicipio, QuotaParte) VALUES (?, ?, ?, ?, ?, ?, ?)")
                .arg(kQuotas),
            linhas);
        return ex.ok();
    });
    // Only a completed transaction passes the number on to the caller.
    if (ok)
        grupo = numerado;
    return ok;
}

bool ExcluiGrupoCFEMUsina(const ChaveRelatorio& chave, const GrupoCFEMUsina& grupo, QSqlError* erro)
{
    // The shares' table is passed along so that the shares go in the same transaction as their
    // group.
    return EmTransacao(
        erro, [&](Execucao& ex) { return ExcluiRegistroCFEM(ex, tabelas(), chaveDe(chave, grupo), {kQuotas}); });
}

// Municipalities the plant's material came from: those on its ore transfers and those of the
// plants that transferred to it. UNION lists a municipality found in both once.
ConsultaLista ConsultaMunicipiosQuota(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina)
{
    // SQLite refuses a statement whose INDEXED BY index does not exist or cannot be used, so
    // renaming or dropping either index breaks this list. The plant is bound before the owner
    // here, the reverse of the usual key order.
    return {QStringLiteral(
                "SELECT t.IdMunicipio, k.IdUF || ' - ' || k.DescMunicipio AS Localizacao "
                "FROM tb_Minerio_Transferencia_Usina t "
                "INDEXED BY ix_Minerio_Transferencia_Usina_Usina JOIN tb_Municipio k ON k.IdMunicipio = t.IdMunicipio "
                "WHERE t.MineradorCPF_CNPJ = ? AND t.AnoBaseZev = ? AND t.IdUsina = ? AND t.ProprietarioCPF_CNPJ = ? "
                "UNION SELECT u.IdMunicipio, k.IdUF || ' - ' || k.DescMunicipio FROM tb_Transferencia_entre_Usinas x "
                "INDEXED BY ix_Transferencia_entre_Usinas_Destino "
                "JOIN tb_Usina u ON %1 JOIN tb_Municipio k ON k.IdMunicipio = u.IdMunicipio "
                "WHERE x.MineradorCPF_CNPJ = ? AND x.AnoBaseZev = ? AND x.IdUsinaDestino = ? "
                "AND x.ProprietarioCPF_CNPJDestino = ?")
                .arg(mesmaUsina(QStringLiteral("u"), QStringLiteral("x"))),
            {chave.declarante, chave.anoBase, idUsina, proprietario, chave.declarante, chave.anoBase, idUsina,
             proprietario}};
}

ConsultaLista ConsultaUFsQuota()
{
    return {QStringLiteral("SELECT DISTINCT IdUF FROM tb_Municipio WHERE IdUF IS NOT NULL"), {}};
}

// The name is repeated as Localizacao so that the result has the column ConsultaMunicipiosQuota
// gives, here without the state in front.
ConsultaLista ConsultaMunicipiosDaUF(const QString& uf)
{
    return {QStringLiteral(
                "SELECT IdMunicipio, DescMunicipio, DescMunicipio AS Localizacao FROM tb_Municipio WHERE IdUF = ?"),
            {uf}};
}

} // namespace zev::usina
