/*
 * Reads, writes, clears and checks a plant's environmental data, which are split between columns
 * of its tb_Usina row and three list tables reached through one shared profile. The list rows are
 * keyed by the plant's owner as well as its number, so each operation on them first gets the owner
 * from the plant's row. Writing and clearing run the owner lookup, the columns and the lists as
 * one chain inside a transaction, where the first failure stops the rest. Two queries list the
 * plants, all of them or those without data, and a separate check looks at the screen's entries.
 */
#include "plant/meioambiente/MeioAmbienteUsina.h"

#include "core/BancoDados.h"

#include <QVariant>

namespace zev::usina {

using namespace unidades;

namespace {

// Begins with a blank so it can be appended to a statement, and its three placeholders take the
// values of daUsina in the same order.
const QString kDaUsina = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdUsina = ?");

QVariantList daUsina(const ChaveRelatorio& chave, qint64 idUsina)
{
    return {chave.declarante, chave.anoBase, idUsina};
}

// The plant's owner; refused when the report has no such plant.
bool dono(Execucao& ex, const ChaveRelatorio& chave, qint64 idUsina, QString& cpfCnpj)
{
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT ProprietarioCPF_CNPJ FROM tb_Usina") + kDaUsina, daUsina(chave, idUsina));
    if (!linhas)
        return false;
    // An UPDATE that matches no row is no error in SQL, so an unknown plant has to be refused
    // here, before the columns are written.
    if (linhas->isEmpty())
        return ex.recusa(QStringLiteral("Usina não cadastrada."));
    cpfCnpj = linhas->first().at(0).toString();
    return true;
}

bool gravaColunas(Execucao& ex, const ChaveRelatorio& chave, qint64 idUsina, const MeioAmbienteUsina& d)
{
    // The values are bound by position: eight for the columns, in the order of the SET list, then
    // the three of the key. A new column must go into both lists at the same place.
    return ex.executa(QStringLiteral("UPDATE tb_Usina SET AreaReflorestada = ?, RejeitosSolidosGerados = ?, "
                                     "EfluentesLiqGerados = ?, EstrutOrganizEIA = ?, EstrutOrganizPCA = ?, "
                                     "EstrutOrganizPRADE = ?, EstrutOrganizRIMA = ?, BarragemRejeitos = ?") +
                          kDaUsina,
                      QVariantList{ValorOuNulo(d.areaReflorestada), ValorOuNulo(d.rejeitos), ValorOuNulo(d.efluentes),
                                   int(d.eia), int(d.pca), int(d.prade), int(d.rima), ValorOuNulo(d.barragem)} +
                          daUsina(chave, idUsina));
}

} // namespace

const PerfilMeioAmbiente& PerfilMeioAmbienteUsina()
{
    // Built on the first call and shared afterwards. The order of colunasUnidade, owner then
    // number, is the order in which the callers below give the key values.
    static const PerfilMeioAmbiente perfil{
        .colunaCatalogo = QStringLiteral("Usina"),
        .colunasUnidade = {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina")},
        .tabelaImpactos = QStringLiteral("tb_Usina_Impacto_Ambiental"),
        .tabelaMedidas = QStringLiteral("tb_Usina_Medida_Controle_Monitoramento"),
        .tabelaAcidentes = QStringLiteral("tb_Usina_Acidente_Ambiental"),
    };
    return perfil;
}

bool LeMeioAmbienteUsina(const ChaveRelatorio& chave, qint64 idUsina, std::optional<MeioAmbienteUsina>& dados,
                         QSqlError* erro)
{
    // Three results can be told apart: false is a failed read, true with no data means that the
    // report has no such plant, and true with data is a plant found, even if its columns are null.
    dados.reset();
    Execucao ex;
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT ProprietarioCPF_CNPJ, EfluentesLiqGerados, RejeitosSolidosGerados, AreaReflorestada, "
                       "EstrutOrganizEIA, EstrutOrganizRIMA, EstrutOrganizPRADE, EstrutOrganizPCA, BarragemRejeitos "
                       "FROM tb_Usina") +
            kDaUsina,
        daUsina(chave, idUsina));
    if (!linhas)
        return ex.entregaErro(erro);
    if (linhas->isEmpty())
        return true;
    // The indexes follow the SELECT above, whose order differs from the UPDATE's: here 5 is RIMA
    // and 7 is PCA.
    const QVariantList& l = linhas->first();
    MeioAmbienteUsina d;
    d.efluentes = Opcional<double>(l.at(1));
    d.rejeitos = Opcional<double>(l.at(2));
    d.areaReflorestada = Opcional<double>(l.at(3));
    // A null flag converts to 0 and so reads as not marked.
    d.eia = l.at(4).toInt() != 0;
    d.rima = l.at(5).toInt() != 0;
    d.prade = l.at(6).toInt() != 0;
    d.pca = l.at(7).toInt() != 0;
    // Only the two answers count; anything else stands for none.
    const std::optional<QString> barragem = Opcional<QString>(l.at(8));
    // The comparison is exact: a stored "s" is taken as no answer.
    if (barragem == QLatin1String("S") || barragem == QLatin1String("N"))
        d.barragem = barragem;
    if (!LeListasAmbientais(PerfilMeioAmbienteUsina(), chave, {l.at(0), idUsina}, d.listas, erro))
        return false;
    // Handed over only after the lists are read, so a failure there leaves the caller with no data
    // instead of half of them.
    dados = d;
    return true;
}

bool GravaMeioAmbienteUsina(const ChaveRelatorio& chave, qint64 idUsina, const MeioAmbienteUsina& dados,
                            QSqlError* erro)
{
    // The list functions do not take ex and report through an error of their own, which ex.falha
    // passes on to the transaction.
    return EmTransacao(erro, [&](Execucao& ex) {
        QString cpfCnpj;
        QSqlError listas;
        return dono(ex, chave, idUsina, cpfCnpj) && gravaColunas(ex, chave, idUsina, dados) &&
               (GravaListasAmbientais(PerfilMeioAmbienteUsina(), chave, {cpfCnpj, idUsina}, dados.listas, &listas) ||
                ex.falha(listas));
    });
}

bool ExcluiMeioAmbienteUsina(const ChaveRelatorio& chave, qint64 idUsina, QSqlError* erro)
{
    // The plant's row stays: its lists are deleted and its columns are overwritten with those of
    // an empty MeioAmbienteUsina. The three quantities become null, which brings the plant back
    // into ConsultaUsinasSemMeioAmbiente.
    return EmTransacao(erro, [&](Execucao& ex) {
        QString cpfCnpj;
        QSqlError listas;
        return dono(ex, chave, idUsina, cpfCnpj) &&
               (ExcluiListasAmbientais(PerfilMeioAmbienteUsina(), chave, {cpfCnpj, idUsina}, &listas) ||
                ex.falha(listas)) &&
               gravaColunas(ex, chave, idUsina, {});
    });
}

ConsultaLista ConsultaUsinasMeioAmbiente(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT IdUsina, DescUsina FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                           "ORDER BY DescUsina COLLATE PTBR, IdUsina"),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaUsinasSemMeioAmbiente(const ChaveRelatorio& chave)
{
    // Adds one condition per list table, each starting with AND so it can follow the WHERE below.
    // They compare columns with the outer row u and add no placeholders, so two bound values are
    // enough.
    QString semLinhas;
    for (const QString& tabela :
         {QStringLiteral("tb_Usina_Impacto_Ambiental"), QStringLiteral("tb_Usina_Medida_Controle_Monitoramento"),
          QStringLiteral("tb_Usina_Acidente_Ambiental")})
        semLinhas +=
            QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 x WHERE x.MineradorCPF_CNPJ = u.MineradorCPF_CNPJ "
                           "AND x.AnoBaseZev = u.AnoBaseZev AND x.ProprietarioCPF_CNPJ = "
                           "u.ProprietarioCPF_CNPJ AND x.IdUsina = u.IdUsina)")
                .arg(tabela);
    // Only the three quantities and the lists decide; a plant with just a structure flag or the
    // dam answer filled in still appears.
    return {QStringLiteral("SELECT u.IdUsina, u.DescUsina FROM tb_Usina u WHERE u.MineradorCPF_CNPJ = ? AND "
                           "u.AnoBaseZev = ? AND u.AreaReflorestada IS NULL AND u.EfluentesLiqGerados IS NULL AND "
                           "u.RejeitosSolidosGerados IS NULL") +
                semLinhas + QStringLiteral(" ORDER BY u.DescUsina COLLATE PTBR, u.IdUsina"),
            {chave.declarante, chave.anoBase}};
}

std::optional<Falha> CriticaMeioAmbienteUsina(const EntradaCriticaMeioAmbienteUsina& e)
{
    // The first gap found is the one returned: with a measure ticked and both texts blank, only
    // Txtefluentes is painted. A "0" counts as filled in. The missing plant is tested last and
    // paints no field.
    if (!e.medidaMarcada)
        return Falha::Numero(109).pinta({QStringLiteral("lstMedidas")});
    if (e.efluentes.trimmed().isEmpty())
        return Falha::Numero(109).pinta({QStringLiteral("Txtefluentes")});
    if (e.rejeitos.trimmed().isEmpty())
        return Falha::Numero(109).pinta({QStringLiteral("txtRejeitos")});
    if (!e.barragemRespondida)
        return Falha::Numero(109).pinta(
            {QStringLiteral("fraBarragem"), QStringLiteral("OptNao"), QStringLiteral("OptSim")});
    if (!e.usinaEscolhida)
        return Falha::Numero(109);
    return std::nullopt;
}

} // namespace zev::usina
