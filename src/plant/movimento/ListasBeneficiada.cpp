#include "plant/movimento/ListasBeneficiada.h"

#include "core/BancoDados.h"

namespace zev::usina {

namespace {

QString ComUnidade(const QString& descricao, const QString& unidade)
{
    return QStringLiteral("%1 || '  (' || COALESCE(NULLIF(%2, ''), '-') || ')'").arg(descricao, unidade);
}

// A statement over the report's rows: its two key values first.
ConsultaLista DoRelatorio(const QString& sql, const ChaveRelatorio& chave, const QVariantList& outros = {})
{
    return {sql, QVariantList{chave.declarante, chave.anoBase} + outros};
}

} // namespace

ConsultaLista ConsultaUsinasComBalanco(const ChaveRelatorio& chave)
{
    return DoRelatorio(QStringLiteral("SELECT DISTINCT b.IdUsina, u.DescUsina FROM tb_Balanco_Massa b LEFT JOIN "
                                      "tb_Usina u ON u.MineradorCPF_CNPJ = b.MineradorCPF_CNPJ AND u.AnoBaseZev = "
                                      "b.AnoBaseZev AND u.ProprietarioCPF_CNPJ = b.ProprietarioCPF_CNPJ AND "
                                      "u.IdUsina = b.IdUsina WHERE b.MineradorCPF_CNPJ = ? AND b.AnoBaseZev = ? "
                                      "ORDER BY b.IdUsina"),
                       chave);
}

ConsultaLista ConsultaUsinasRelatorio(const ChaveRelatorio& chave)
{
    return DoRelatorio(QStringLiteral("SELECT IdUsina, DescUsina FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND "
                                      "AnoBaseZev = ? ORDER BY IdUsina"),
                       chave);
}

ConsultaLista ConsultaItensAlimentados(const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina)
{
    return {QStringLiteral("SELECT DISTINCT b.IdMinerio, CASE WHEN m.IdMinerio IS NOT NULL THEN ") +
                ComUnidade(QStringLiteral("m.DescMinerio"), QStringLiteral("m.Unidade")) + QStringLiteral(" ELSE ") +
                ComUnidade(QStringLiteral("p.DescProdutoBeneficiado"), QStringLiteral("p.Unidade")) +
                QStringLiteral(" END AS DescMinerio FROM tb_Balanco_Massa b "
                               "LEFT JOIN tb_Minerio m ON m.IdMinerio = b.IdMinerio "
                               "LEFT JOIN tb_Produto_Beneficiado p ON p.IdProdutoBeneficiado = b.IdMinerio "
                               "WHERE b.MineradorCPF_CNPJ = ? AND b.AnoBaseZev = ? AND b.ProprietarioCPF_CNPJ = ? "
                               "AND b.IdUsina = ? ORDER BY b.IdMinerio"),
            {chave.declarante, chave.anoBase, proprietario, idUsina}};
}

ConsultaLista ConsultaTodosItens()
{
    return {QStringLiteral("SELECT IdMinerio, ") +
                ComUnidade(QStringLiteral("DescMinerio"), QStringLiteral("Unidade")) +
                QStringLiteral(" AS DescMinerio FROM tb_Minerio UNION ALL SELECT IdProdutoBeneficiado, ") +
                ComUnidade(QStringLiteral("DescProdutoBeneficiado"), QStringLiteral("Unidade")) +
                QStringLiteral(" FROM tb_Produto_Beneficiado ORDER BY 1"),
            {}};
}

ConsultaLista ConsultaTodosProdutos()
{
    return {QStringLiteral("SELECT IdProdutoBeneficiado AS idProdutoBeneficiado, DescProdutoBeneficiado AS "
                           "descprodutobeneficiado FROM tb_Produto_Beneficiado ORDER BY IdProdutoBeneficiado"),
            {}};
}

ConsultaLista ConsultaSubstanciasDeclaradas(const ChaveRelatorio& chave, qint64 idMinerio)
{
    if (idMinerio < kIdMinerioInicial)
        return {QStringLiteral("SELECT DISTINCT s.IdSubstancia, c.DescSubstancia AS DescSubstancia_f "
                               "FROM tb_Mov_Producao_Beneficiada_Substancia s "
                               "JOIN tb_Substancia c ON c.IdSubstancia = s.IdSubstancia "
                               "WHERE s.MineradorCPF_CNPJ = ? AND s.AnoBaseZev = ? AND s.IdProdutoBeneficiado = ? "
                               "ORDER BY s.IdSubstancia"),
                {chave.declarante, chave.anoBase, idMinerio}};
    return {QStringLiteral("SELECT DISTINCT s.IdSubstancia, c.DescSubstancia AS DescSubstancia_f "
                           "FROM tb_Mov_Producao_Bruta_Substancia s "
                           "JOIN tb_Substancia c ON c.IdSubstancia = s.IdSubstancia "
                           "WHERE s.MineradorCPF_CNPJ = ? AND s.AnoBaseZev = ? AND s.IdMinerio = ? "
                           "ORDER BY s.IdSubstancia"),
            {chave.declarante, chave.anoBase, idMinerio}};
}

ConsultaLista ConsultaCatalogoSubstancias()
{
    return {QStringLiteral("SELECT IdSubstancia, DescSubstancia, DescSubstancia AS DescSubstancia_f FROM tb_Substancia "
                           "ORDER BY IdSubstancia"),
            {}};
}

ConsultaLista ConsultaProdutosLivres(const ChaveRelatorio& chave, const LinhaBeneficiada& linha, bool catalogoInteiro)
{
    QString substancias;
    QVariantList valores;
    if (catalogoInteiro) {
        substancias = QStringLiteral("SELECT IdSubstancia FROM tb_Substancia");
    } else if (!linha.entradaMinerio()) {
        substancias = QStringLiteral("SELECT IdSubstancia FROM tb_Mov_Producao_Beneficiada_Substancia WHERE "
                                     "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdProdutoBeneficiado = ?");
        valores = {chave.declarante, chave.anoBase, linha.idMinerio};
    } else {
        substancias = QStringLiteral("SELECT IdSubstancia FROM tb_Mov_Producao_Bruta_Substancia WHERE "
                                     "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMinerio = ?");
        valores = {chave.declarante, chave.anoBase, linha.idMinerio};
    }
    return {QStringLiteral("SELECT DISTINCT p.IdProdutoBeneficiado AS idProdutoBeneficiado, ") +
                ComUnidade(QStringLiteral("p.DescProdutoBeneficiado"), QStringLiteral("p.Unidade")) +
                QStringLiteral(" AS descprodutobeneficiado FROM tb_Produto_Beneficiado p "
                               "JOIN tb_Relacao_Substancia_KVT_Produto_Beneficiado kp "
                               "ON kp.IdProdutoBeneficiado = p.IdProdutoBeneficiado "
                               "JOIN tb_Relacao_Substancia_ZEV_KVT zk ON zk.IdSubstanciaKVT = kp.IdSubstanciaKVT "
                               "WHERE zk.IdSubstancia IN (") +
                substancias +
                QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM tb_Mov_Producao_Beneficiada_Minerio h "
                               "WHERE h.MineradorCPF_CNPJ = ? AND h.AnoBaseZev = ? AND h.ProprietarioCPF_CNPJ = ? "
                               "AND h.IdUsina = ? AND h.IdMinerio = ? "
                               "AND h.IdProdutoBeneficiado = p.IdProdutoBeneficiado) "
                               "ORDER BY p.IdProdutoBeneficiado"),
            valores +
                QVariantList{chave.declarante, chave.anoBase, linha.proprietario, linha.idUsina, linha.idMinerio}};
}

bool UsinasDestino(const ChaveRelatorio& chave, const LinhaBeneficiada& linha, QList<UsinaDestino>& usinas,
                   QSqlError* erro)
{
    usinas.clear();
    Execucao ex;
    const auto linhas = ex.seleciona(QStringLiteral("SELECT IdUsina, DescUsina, ProprietarioCPF_CNPJ FROM tb_Usina "
                                                    "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND NOT "
                                                    "(IdUsina = ? AND ProprietarioCPF_CNPJ = ?) ORDER BY IdUsina"),
                                     {chave.declarante, chave.anoBase, linha.idUsina, linha.proprietario});
    if (!linhas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *linhas)
        usinas << UsinaDestino{l.at(0).toLongLong(), l.at(1).toString(), l.at(2).toString()};
    return true;
}

} // namespace zev::usina
