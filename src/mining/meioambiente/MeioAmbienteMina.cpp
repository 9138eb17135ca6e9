/*
 * Reads, writes and clears a mine's environment chapter, which lies partly in columns of the
 * mine's own row and partly in list tables reached through the mine's profile. Saving and deleting
 * share gravaColunas, which only updates and so never creates a mine, and each runs columns and
 * lists inside one EmTransacao call. The queries at the end supply the screen's grid and its
 * choices of mine.
 */
#include "mining/meioambiente/MeioAmbienteMina.h"

#include "core/BancoDados.h"

#include <QVariant>

namespace zev::mineracao {

using namespace unidades;

namespace {

// Appended straight to a table name or to the last SET item, so the leading blank is needed.
// daMina binds its three marks in this same order.
const QString kDaMina = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?");

QVariantList daMina(const ChaveRelatorio& chave, qint64 idMina)
{
    return {chave.declarante, chave.anoBase, idMina};
}

// Values are bound by position and must follow the SET list, whose order differs from the SELECT
// in LeMeioAmbienteMina: here PCA is the second flag and RIMA the last, there it is the other way
// round. The key values close the list, as the WHERE does.
bool gravaColunas(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina, const MeioAmbienteMina& d)
{
    if (!ex.executa(QStringLiteral("UPDATE tb_Mina_Minerador SET NumeroLicencaOperacao = ?, DataValidade = ?, "
                                   "OrgaoAmbientalEmissor = ?, ProgRecupAreasDegradadas = ?, AreaReflorestada = ?, "
                                   "EsterilTotalGerado = ?, EstrutOrganizEIA = ?, EstrutOrganizPCA = ?, "
                                   "EstrutOrganizPRADE = ?, EstrutOrganizRIMA = ?") +
                        kDaMina,
                    QVariantList{ValorOuNulo(d.numeroLicenca), ValorOuNulo(d.dataValidade), ValorOuNulo(d.orgaoEmissor),
                                 ValorOuNulo(d.programa), ValorOuNulo(d.areaReflorestada), ValorOuNulo(d.esteril),
                                 int(d.eia), int(d.pca), int(d.prade), int(d.rima)} +
                        daMina(chave, idMina)))
        return false;
    // An UPDATE that matches no row is no SQL error, so only the row count tells a missing mine
    // from a saved one.
    return ex.linhasAfetadas() > 0 || ex.recusa(QStringLiteral("Mina não cadastrada."));
}

} // namespace

const PerfilMeioAmbiente& PerfilMeioAmbienteMina()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const PerfilMeioAmbiente perfil{QStringLiteral("Mina"),
                                           {QStringLiteral("IdMina")},
                                           QStringLiteral("tb_Mina_Impacto_Ambiental"),
                                           QStringLiteral("tb_Mina_Medida_Controle_Monitoramento"),
                                           QStringLiteral("tb_Mina_Acidente_Ambiental")};
    return perfil;
}

bool LeMeioAmbienteMina(const ChaveRelatorio& chave, qint64 idMina, std::optional<MeioAmbienteMina>& dados,
                        QSqlError* erro)
{
    // Emptied first and filled only after the lists are read too, so the caller never gets half a
    // chapter. False means an error; true without a value means the report has no such mine.
    dados.reset();
    Execucao ex;
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT NumeroLicencaOperacao, DataValidade, OrgaoAmbientalEmissor, "
                                    "ProgRecupAreasDegradadas, EsterilTotalGerado, AreaReflorestada, EstrutOrganizEIA, "
                                    "EstrutOrganizRIMA, EstrutOrganizPRADE, EstrutOrganizPCA FROM tb_Mina_Minerador") +
                         kDaMina,
                     daMina(chave, idMina));
    if (!linhas)
        return ex.entregaErro(erro);
    if (linhas->isEmpty())
        return true;
    const QVariantList& l = linhas->first();
    MeioAmbienteMina d;
    // The indexes follow the column order of the SELECT above, so a column added in its middle
    // shifts those after it.
    d.numeroLicenca = Opcional<QString>(l.at(0));
    d.dataValidade = Opcional<QString>(l.at(1));
    d.orgaoEmissor = Opcional<QString>(l.at(2));
    d.programa = Opcional<QString>(l.at(3));
    d.esteril = Opcional<double>(l.at(4));
    d.areaReflorestada = Opcional<double>(l.at(5));
    // Any number but 0 counts as ticked, and a NULL reads as unticked.
    d.eia = l.at(6).toInt() != 0;
    d.rima = l.at(7).toInt() != 0;
    d.prade = l.at(8).toInt() != 0;
    d.pca = l.at(9).toInt() != 0;
    if (!LeListasAmbientais(PerfilMeioAmbienteMina(), chave, {idMina}, d.listas, erro))
        return false;
    dados = d;
    return true;
}

bool GravaMeioAmbienteMina(const ChaveRelatorio& chave, qint64 idMina, const MeioAmbienteMina& dados, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // The lists are written only once the update has found the mine. Their error arrives in an
        // object of its own, and ex.falha passes it on to the transaction.
        QSqlError listas;
        return gravaColunas(ex, chave, idMina, dados) &&
               (GravaListasAmbientais(PerfilMeioAmbienteMina(), chave, {idMina}, dados.listas, &listas) ||
                ex.falha(listas));
    });
}

bool ExcluiMeioAmbienteMina(const ChaveRelatorio& chave, qint64 idMina, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // The default chapter passed to gravaColunas has no values and four false flags, which is
        // what clears the row. It runs last, so for an unknown mine its refusal also undoes the
        // deletes before it.
        QSqlError listas;
        return (ExcluiListasAmbientais(PerfilMeioAmbienteMina(), chave, {idMina}, &listas) || ex.falha(listas)) &&
               gravaColunas(ex, chave, idMina, {});
    });
}

ConsultaLista ConsultaMinasComMeioAmbiente(const ChaveRelatorio& chave)
{
    // FormataNumero and the PTBR collation are not standard SQL, so the connection must know them.
    // IdMina settles the order of mines with equal names.
    return {QStringLiteral("SELECT IdMina, DescMina, FormataNumero(EsterilTotalGerado, '#,##0') AS EsterilTotalGerado, "
                           "FormataNumero(AreaReflorestada, '#,##0') AS AreaReflorestada, NumeroLicencaOperacao, "
                           "DataValidade, OrgaoAmbientalEmissor FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND "
                           "AnoBaseZev = ? AND ProgRecupAreasDegradadas IN ('I', 'E', 'N') ORDER BY DescMina COLLATE "
                           "PTBR, IdMina"),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaMinasMeioAmbiente(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT IdMina, DescMina FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND "
                           "AnoBaseZev = ?"),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaMinasSemMeioAmbiente(const ChaveRelatorio& chave)
{
    // Deleting a chapter sets both columns to NULL, which brings the mine back into this list; a
    // saved programme takes it out.
    return {QStringLiteral("SELECT IdMina, DescMina FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND "
                           "AnoBaseZev = ? AND AreaReflorestada IS NULL AND ProgRecupAreasDegradadas IS NULL"),
            {chave.declarante, chave.anoBase}};
}

} // namespace zev::mineracao
