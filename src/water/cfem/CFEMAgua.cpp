/*
 * Ties the water complexes' royalty lines to the shared CFEM routines: tabelas() names the tables,
 * chaveDe() turns report and line into the key, and reading, saving and deleting are handed on
 * with both. The queries for the list and for the choice of a new line are only built here, with
 * their first values, and run by whoever receives them. Those for the choice share the condition
 * kLivres, so complexes, processes and municipalities are narrowed by the same rule. The functions
 * that reach the database return false on failure and pass the error through erro.
 */
#include "water/cfem/CFEMAgua.h"

#include "core/BancoDados.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"
#include "water/fonte/FonteCaptacao.h"

namespace zev::agua {

using mineracao::ChaveLinhaMensal;
using namespace mineracao::cfem;

namespace {

const QString kMovimento = QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao");

const TabelasCFEM& tabelas()
{
    // Built at the first call and shared by the later ones. The entries are matched to the
    // structure by position, so an entry without use here is left empty and not dropped.
    static const TabelasCFEM t{
        QStringLiteral("tb_Agua_Mineral_CFEM"),
        QString(),
        {QStringLiteral("tb_Agua_Mineral_CFEM_Apurada"), QStringLiteral("tb_Agua_Mineral_CFEM_ICMS_Recolhido"),
         QStringLiteral("tb_Agua_Mineral_CFEM_Deducao"), QStringLiteral("tb_Agua_Mineral_CFEM_Recolhida")},
        QStringLiteral("tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia"),
        QStringLiteral("O CFEM de Água Mineral não está mais gravado."),
        {},
        {},
        {}};
    return t;
}

// The line's key over the six tables and the movement, in the order of their primary keys.
ChaveLinhaMensal chaveDe(const ChaveRelatorio& chave, const LinhaCFEMAgua& l)
{
    // Columns and values are paired by position, so a change in one list needs the same change in
    // the other.
    return {{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"), QStringLiteral("VELM"),
             QStringLiteral("AnoVELM"), QStringLiteral("IdAguaMineral"), QStringLiteral("IdMunicipio")},
            {chave.declarante, chave.anoBase, l.velm, l.anoVelm, l.idAguaMineral, l.idMunicipio}};
}

// The movement lines of the report without a CFEM line; the first two values are the report key.
const QString kLivres = QStringLiteral(
    " FROM vw_Agua_Mov_Producao_CFEM v WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ? AND NOT EXISTS (SELECT 1 "
    "FROM tb_Agua_Mineral_CFEM c WHERE c.MineradorCPF_CNPJ = v.MineradorCPF_CNPJ AND c.AnoBaseZev = v.AnoBaseZev "
    "AND c.VELM = v.VELM AND c.AnoVELM = v.AnoVELM AND c.IdAguaMineral = v.IdAguaMineral "
    "AND c.IdMunicipio = v.IdMunicipio)");

} // namespace

LinhaCFEMAgua LinhaDoProcesso(qint64 idAguaMineral, const QString& processo, qint64 idMunicipio)
{
    // "123.456/2008" gives the VELM "123456" and the year "2008". A caller that needs only these
    // two may pass 0 as the municipality.
    return {idAguaMineral, VelmDoTexto(processo), AnoVelmDoTexto(processo), idMunicipio};
}

// Three queries: the complexes as groups, one page of a complex's lines, and the count of its
// lines. The groups come from the table of complexes, so one without any CFEM line is a group too,
// with count 0.
ConsultaPorGrupos ConsultaLinhasCFEMAgua(const ChaveRelatorio& chave)
{
    // A complex's lines alone, by the head table's key.
    const QString doComplexo = QStringLiteral(" FROM tb_Agua_Mineral_CFEM c WHERE c.MineradorCPF_CNPJ = ? AND "
                                              "c.AnoBaseZev = ? AND c.IdAguaMineral = ?");
    const QVariantList relatorio{chave.declarante, chave.anoBase};
    // Only the report key is bound here. The second query has three more markers (complex, LIMIT,
    // OFFSET) and the count one more (complex), to be bound after it in that order. The VELM is
    // built as LinhaDoProcesso reads it back: "123456" and 2008 give "123.456/2008". IdMunicipio
    // closes the ordering, so that lines with equal names keep their place from page to page.
    return {{QStringLiteral("SELECT IdAguaMineral FROM tb_Agua_Mineral_Mina_Minerador WHERE MineradorCPF_CNPJ = ? "
                            "AND AnoBaseZev = ? ORDER BY DescAguaMineral COLLATE PTBR, IdAguaMineral"),
             relatorio},
            {QStringLiteral(
                 "SELECT (SELECT a.DescAguaMineral FROM tb_Agua_Mineral_Mina_Minerador a WHERE a.MineradorCPF_CNPJ = "
                 "c.MineradorCPF_CNPJ AND a.AnoBaseZev = c.AnoBaseZev AND a.IdAguaMineral = c.IdAguaMineral) AS "
                 "DescAguaMineral, substr(c.VELM, 1, 3) || '.' || substr(c.VELM, -3) || '/' || c.AnoVELM AS VELM, "
                 "k.DescMunicipio, c.AnoBaseZev, c.IdAguaMineral, c.IdMunicipio, c.MineradorCPF_CNPJ FROM "
                 "tb_Agua_Mineral_CFEM c LEFT JOIN tb_Municipio k ON k.IdMunicipio = c.IdMunicipio WHERE "
                 "c.MineradorCPF_CNPJ = ? AND c.AnoBaseZev = ? AND c.IdAguaMineral = ? ORDER BY c.VELM, c.AnoVELM, "
                 "k.DescMunicipio COLLATE PTBR, c.IdMunicipio LIMIT ? OFFSET ?"),
             relatorio},
            {QStringLiteral("SELECT count(*)") + doComplexo, relatorio}};
}

ConsultaLista ConsultaComplexosCFEMLivres(const ChaveRelatorio& chave)
{
    // DISTINCT, because a complex can have many movement lines and is to be offered once.
    return {QStringLiteral("SELECT DISTINCT v.IdAguaMineral, v.DescAguaMineral") + kLivres,
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaProcessosCFEMLivres(const ChaveRelatorio& chave, qint64 idAguaMineral)
{
    // kLivres ends inside its WHERE clause, so a further condition is added with AND and its value
    // goes after the two of the report key.
    return {QStringLiteral("SELECT DISTINCT v.VELM, v.AnoVELM, v.Processor") + kLivres +
                QStringLiteral(" AND v.IdAguaMineral = ?"),
            {chave.declarante, chave.anoBase, idAguaMineral}};
}

ConsultaLista ConsultaMunicipiosCFEMLivres(const ChaveRelatorio& chave, qint64 idAguaMineral, const QString& velm,
                                           const QString& anoVelm)
{
    return {QStringLiteral("SELECT DISTINCT v.IdMunicipio, v.DescMunicipio") + kLivres +
                QStringLiteral(" AND v.IdAguaMineral = ? AND v.VELM = ? AND v.AnoVELM = ?"),
            {chave.declarante, chave.anoBase, idAguaMineral, velm, anoVelm}};
}

bool SomaMovimentoCFEMAgua(const ChaveRelatorio& chave, const LinhaCFEMAgua& linha, MovimentoCFEM& movimento,
                           QSqlError* erro)
{
    // One table twice: the sales use over every container, the consumption container over every use (a row of
    // both counts in both).
    static const TabelasMovimentoCFEM t{{kMovimento, kMovimento, QString()},
                                        {QStringLiteral("Valor"), QStringLiteral("Valor"), QString()},
                                        QString(),
                                        {QStringLiteral("IdUsoDestinacao = %1").arg(kUsoVenda),
                                         QStringLiteral("IdTipoEnvase = %1").arg(kEnvaseConsumo), QString()}};
    // The filters hold only constants and are built once; what changes from call to call is the
    // key from chaveDe.
    return SomaMovimentoCFEM(t, chaveDe(chave, linha), {}, movimento, erro);
}

bool LinhaTemMovimento(const ChaveRelatorio& chave, const LinhaCFEMAgua& linha, bool& tem, QSqlError* erro)
{
    tem = false;
    Execucao ex;
    // A successful query ends the expression at once, whatever it found. Only a failed one goes on
    // to entregaErro, which hands the error to the caller, and tem then stays false unless the
    // query had set it.
    return MovimentoExiste(ex, chave, linha, tem) || ex.entregaErro(erro);
}

bool CFEMAguaGravado(const ChaveRelatorio& chave, const LinhaCFEMAgua& linha, bool& gravado, QSqlError* erro)
{
    const ChaveLinhaMensal c = chaveDe(chave, linha);
    Execucao ex;
    // No result means the query failed, an empty one that the line is not stored. gravado is
    // written only in the second case or when a row came back, so after a failure it keeps the
    // caller's value.
    const auto linhas = ex.seleciona(QStringLiteral("SELECT 1 FROM ") + tabelas().cabeca + c.condicao(), c.valores);
    if (!linhas)
        return ex.entregaErro(erro);
    gravado = !linhas->isEmpty();
    return true;
}

bool LeCFEMAgua(const ChaveRelatorio& chave, const LinhaCFEMAgua& linha, std::optional<DadosGrupoCFEM>& dados,
                QSqlError* erro)
{
    return LeRegistroCFEM(tabelas(), chaveDe(chave, linha), dados, erro);
}

bool GravaCFEMAgua(const ChaveRelatorio& chave, const LinhaCFEMAgua& linha, const GravacaoCFEM& dados, bool novo,
                   QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // The water key has no group number; this zero only fills the shared routine's argument
        // and is not read afterwards.
        qint64 semGrupo = 0;
        // The complex is required first, inside the same transaction: if that fails, && stops
        // before any CFEM table is written.
        return unidades::ExigeUnidade(ex, chave, unidades::UnidadeRelatorio::Complexo,
                                      {QStringLiteral("IdAguaMineral")}, {linha.idAguaMineral}) &&
               GravaRegistroCFEM(ex, tabelas(), chaveDe(chave, linha), semGrupo, dados, novo);
    });
}

bool ExcluiCFEMAgua(const ChaveRelatorio& chave, const LinhaCFEMAgua& linha, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) { return ExcluiRegistroCFEM(ex, tabelas(), chaveDe(chave, linha)); });
}

} // namespace zev::agua
