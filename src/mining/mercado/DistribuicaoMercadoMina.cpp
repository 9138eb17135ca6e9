#include "mining/mercado/DistribuicaoMercadoMina.h"

#include "core/BancoDados.h"
#include "mining/dadosbasicos/MinaDadosBasicos.h"
#include "mining/mercado/CompradoresMina.h"
#include "mining/movimento/MovimentoProducaoBruta.h"

#include <QVariant>

namespace zev::mineracao {

namespace {

// The three movements that make an ore declarable: table, column prefix of its months, kind.
struct TabelaMovimento {
    QString tabela;
    QString prefixo;
    QString tipo;
};
const QList<TabelaMovimento>& tabelasMovimento()
{
    static const QList<TabelaMovimento> tabelas{
        {QStringLiteral("tb_Mov_Producao_Bruta_Venda"), QStringLiteral("QtdVenda"), kMovimentoVenda},
        {QStringLiteral("tb_Mov_Producao_Bruta_Consumo"), QStringLiteral("QtdConsumo"), kMovimentoConsumo},
        {QStringLiteral("tb_Mov_Producao_Bruta_Transf_Transformacao"), QStringLiteral("QtdTransfTransformacao"),
         kMovimentoTransf},
    };
    return tabelas;
}

// The twelve months of a movement row added up; Null when a month is empty.
QString somaMeses(const QString& alias, const QString& prefixo)
{
    QStringList meses;
    for (const QString& mes : SufixosMeses())
        meses << alias + QLatin1Char('.') + prefixo + mes;
    return meses.join(QStringLiteral(" + "));
}

const QString kSemSetor =
    QStringLiteral("NOT EXISTS (SELECT 1 FROM tb_Mina_Consumo_Setorial s WHERE s.MineradorCPF_CNPJ = "
                   "v.MineradorCPF_CNPJ AND s.AnoBaseZev = v.AnoBaseZev AND s.IdMina = v.IdMina AND s.IdMinerio = "
                   "v.IdMinerio)");

} // namespace

const PerfilMercado& PerfilMercadoMina()
{
    static const PerfilMercado perfil{QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor"),
                                      QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor_Municipio"),
                                      QStringLiteral("tb_Mina_Consumo_Setorial"),
                                      {QStringLiteral("IdMina"), QStringLiteral("IdMinerio")},
                                      TabelasCompradorMina()};
    return perfil;
}

bool LeDistribuicao(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, DistribuicaoMinerio& dados,
                    QSqlError* erro)
{
    return LeDistribuicaoPar(PerfilMercadoMina(), chave, {idMina, idMinerio}, dados, erro);
}

bool GravaDistribuicao(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio,
                       const QList<DestinoDistribuicao>& destinos, bool destinosHabilitados,
                       const QList<SetorDistribuicao>& setores, QSqlError* erro)
{
    return GravaDistribuicaoPar(PerfilMercadoMina(), chave, {idMina, idMinerio}, destinos, destinosHabilitados, setores,
                                erro);
}

bool ExcluiDistribuicao(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, QSqlError* erro)
{
    return ExcluiDistribuicaoPar(PerfilMercadoMina(), chave, {idMina, idMinerio}, erro);
}

bool MineriosMovimento(const ChaveRelatorio& chave, qint64 idMina, bool soNaoDeclarados,
                       QList<MinerioMovimento>& minerios, QSqlError* erro)
{
    minerios.clear();
    QStringList partes;
    QVariantList valores;
    for (const TabelaMovimento& t : tabelasMovimento()) {
        partes << QStringLiteral("SELECT v.IdMinerio, o.DescMinerio, ? AS Tipo FROM ") + t.tabela +
                      QStringLiteral(" v JOIN tb_Minerio o ON o.IdMinerio = v.IdMinerio WHERE v.MineradorCPF_CNPJ = ? "
                                     "AND v.AnoBaseZev = ? AND v.IdMina = ?") +
                      (soNaoDeclarados ? QStringLiteral(" AND ") + kSemSetor : QString());
        valores << t.tipo << chave.declarante << chave.anoBase << idMina;
    }
    Execucao ex;
    const auto linhas = ex.seleciona(QStringLiteral("SELECT IdMinerio, DescMinerio, Tipo FROM (") +
                                         partes.join(QStringLiteral(" UNION ")) +
                                         QStringLiteral(") ORDER BY DescMinerio COLLATE PTBR, IdMinerio"),
                                     valores);
    if (!linhas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *linhas) {
        const qint64 id = l.at(0).toLongLong();
        if (std::none_of(minerios.cbegin(), minerios.cend(),
                         [id](const MinerioMovimento& m) { return m.idMinerio == id; }))
            minerios << MinerioMovimento{id, l.at(1).toString(), l.at(2).toString()};
    }
    return true;
}

bool TiposMovimento(const ChaveRelatorio& chave, qint64 idMina, qint64 idMinerio, QStringList& tipos, QSqlError* erro)
{
    tipos.clear();
    QStringList partes;
    QVariantList valores;
    for (const TabelaMovimento& t : tabelasMovimento()) {
        partes << QStringLiteral("SELECT ? AS Tipo FROM ") + t.tabela +
                      QStringLiteral(" v WHERE v.MineradorCPF_CNPJ = ? AND v.AnoBaseZev = ? AND v.IdMina = ? AND "
                                     "v.IdMinerio = ? AND ") +
                      kSemSetor;
        valores << t.tipo << chave.declarante << chave.anoBase << idMina << idMinerio;
    }
    Execucao ex;
    const auto linhas = ex.seleciona(partes.join(QStringLiteral(" UNION ")), valores);
    if (!linhas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *linhas)
        tipos << l.at(0).toString();
    return true;
}

ConsultaLista ConsultaMinasComMovimento(const ChaveRelatorio& chave)
{
    QStringList existe;
    for (const TabelaMovimento& t : tabelasMovimento())
        existe << QStringLiteral("EXISTS (SELECT 1 FROM ") + t.tabela +
                      QStringLiteral(" v WHERE v.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND v.AnoBaseZev = "
                                     "m.AnoBaseZev AND v.IdMina = m.IdMina AND ") +
                      somaMeses(QStringLiteral("v"), t.prefixo) + QStringLiteral(" > 0)");
    return {QStringLiteral("SELECT m.IdMina, m.DescMina FROM tb_Mina_Minerador m WHERE m.MineradorCPF_CNPJ = ? AND "
                           "m.AnoBaseZev = ? AND (") +
                existe.join(QStringLiteral(" OR ")) + QStringLiteral(") ORDER BY m.IdMina"),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaMinasNaoDeclaradas(const ChaveRelatorio& chave)
{
    QStringList existe;
    for (const TabelaMovimento& t : tabelasMovimento())
        existe << QStringLiteral("EXISTS (SELECT 1 FROM ") + t.tabela +
                      QStringLiteral(" v WHERE v.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND v.AnoBaseZev = "
                                     "m.AnoBaseZev AND v.IdMina = m.IdMina AND ") +
                      kSemSetor + QLatin1Char(')');
    return {QStringLiteral("SELECT m.IdMina, m.DescMina FROM tb_Mina_Minerador m WHERE m.MineradorCPF_CNPJ = ? AND "
                           "m.AnoBaseZev = ? AND (") +
                existe.join(QStringLiteral(" OR ")) + QStringLiteral(") ORDER BY m.IdMina"),
            {chave.declarante, chave.anoBase}};
}

ConsultaPorGrupos ConsultaDistribuicoesDeclaradas(const ChaveRelatorio& chave)
{
    // The groups are the report's mines by name, each counted when the list reaches it: the list reads the ores it
    // shows whatever the report holds.
    const QString declaradas = QStringLiteral(
        "SELECT s.MineradorCPF_CNPJ, s.AnoBaseZev, s.IdMina, m.DescMina, s.IdMinerio, o.DescMinerio "
        "FROM tb_Mina_Consumo_Setorial s JOIN tb_Mina_Minerador m ON m.MineradorCPF_CNPJ = s.MineradorCPF_CNPJ "
        "AND m.AnoBaseZev = s.AnoBaseZev AND m.IdMina = s.IdMina JOIN tb_Minerio o ON o.IdMinerio = s.IdMinerio "
        "WHERE s.MineradorCPF_CNPJ = ? AND s.AnoBaseZev = ? AND s.IdMina IN (SELECT value FROM json_each(?)) "
        "GROUP BY s.IdMina, s.IdMinerio");
    const QVariantList relatorio{chave.declarante, chave.anoBase};
    return {
        ConsultaMinasPorNome(chave),
        {declaradas + QStringLiteral(" ORDER BY s.IdMina, o.DescMinerio COLLATE PTBR, s.IdMinerio LIMIT ? OFFSET ?"),
         relatorio},
        {QStringLiteral("SELECT count(*) FROM (") + declaradas + QLatin1Char(')'), relatorio}};
}

ConsultaLista ConsultaPaises()
{
    return {QStringLiteral("SELECT IdPais, DescPais FROM tb_Pais WHERE IdPais <> ? ORDER BY DescPais COLLATE PTBR"),
            {kIdPaisOutros}};
}

ConsultaLista ConsultaUFs()
{
    return {QStringLiteral("SELECT IdUF FROM tb_UF ORDER BY IdUF"), {}};
}

ConsultaLista ConsultaMunicipiosUF(const QString& idUF)
{
    return {QStringLiteral("SELECT IdMunicipio, DescMunicipio FROM tb_Municipio WHERE IdUF = ?"), {idUF}};
}

ConsultaLista ConsultaUsos()
{
    return {QStringLiteral("SELECT IdUsoDestinacao, DescUsoDestinacao FROM tb_Uso_Destinacao"), {}};
}

bool UsosPorGrupo(QList<UsoCatalogo>& usos, QSqlError* erro)
{
    usos.clear();
    Execucao ex;
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT DISTINCT IdUsoDestinacao, DescUsoDestinacao, DescGrupoUsoDestinacao FROM "
                       "tb_Uso_Destinacao ORDER BY DescGrupoUsoDestinacao COLLATE PTBR, DescUsoDestinacao COLLATE "
                       "PTBR, IdUsoDestinacao"));
    if (!linhas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *linhas)
        usos << UsoCatalogo{l.at(0).toLongLong(), l.at(1).toString(), l.at(2).toString()};
    return true;
}

} // namespace zev::mineracao
