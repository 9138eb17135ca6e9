#include "mining/investimento/InvestimentoMina.h"

#include "core/BancoDados.h"

#include <QVariant>

namespace zev::mineracao {

namespace {

const QString kDaMina = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?");

// Items shown before "Outros".
constexpr int kItensCatalogo = 9;

template <class T> QVariant valor(const std::optional<T>& v)
{
    return v ? QVariant::fromValue(*v) : QVariant();
}

template <class T> std::optional<T> opcional(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<T>(v.value<T>());
}

QVariantList daMina(const ChaveRelatorio& chave, qint64 idMina)
{
    return {chave.declarante, chave.anoBase, idMina};
}

QVariant textoOuNulo(const QString& texto)
{
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

bool apagaLinhas(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina)
{
    ex.executa(QStringLiteral("DELETE FROM tb_Mina_Minerador_Investimento") + kDaMina, daMina(chave, idMina));
    return ex.executa(QStringLiteral("DELETE FROM tb_Mina_Minerador_Projeto") + kDaMina, daMina(chave, idMina));
}

bool gravaColunasMina(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina, const InvestimentoMina& dados)
{
    if (!ex.executa(QStringLiteral("UPDATE tb_Mina_Minerador SET InvestimentoAnoBase = ?, ISO9000 = ?, ISO1400 = ?, "
                                   "ComposCapitalNacional = ?, ComposCapitalEstrangeiro = ?") +
                        kDaMina,
                    QVariantList{valor(dados.investimentoAnoBase), valor(dados.iso9000), valor(dados.iso1400),
                                 valor(dados.capitalNacional), valor(dados.capitalEstrangeiro)} +
                        daMina(chave, idMina)))
        return false;
    return ex.linhasAfetadas() > 0 || ex.recusa(QStringLiteral("Mina não cadastrada."));
}

} // namespace

bool ItensInvestimentoMina(QList<ItemInvestimento>& itens, QSqlError* erro)
{
    itens.clear();
    Execucao ex;
    const auto linhas = ex.seleciona(QStringLiteral("SELECT IdInvestimento, DescInvestimento FROM tb_Investimento "
                                                    "WHERE Mina <> 0 AND IdInvestimento <> ? ORDER BY IdInvestimento"),
                                     {kItemOutros});
    if (!linhas)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *linhas) {
        if (itens.size() == kItensCatalogo)
            break;
        itens << ItemInvestimento{l.at(0).toLongLong(), l.at(1).toString()};
    }
    itens << ItemInvestimento{kItemOutros, QStringLiteral("Outros")};
    return true;
}

bool LeInvestimentoMina(const ChaveRelatorio& chave, qint64 idMina, std::optional<InvestimentoMina>& dados,
                        QSqlError* erro)
{
    dados.reset();
    Execucao ex;
    const auto mina =
        ex.seleciona(QStringLiteral("SELECT InvestimentoAnoBase, ISO9000, ISO1400, ComposCapitalNacional, "
                                    "ComposCapitalEstrangeiro FROM tb_Mina_Minerador") +
                         kDaMina,
                     daMina(chave, idMina));
    const auto valores =
        ex.seleciona(QStringLiteral("SELECT IdInvestimento, InvestimentoRealizado, InvestimentoPrevisto "
                                    "FROM tb_Mina_Minerador_Investimento") +
                         kDaMina + QStringLiteral(" ORDER BY IdInvestimento"),
                     daMina(chave, idMina));
    const auto projetos =
        ex.seleciona(QStringLiteral("SELECT IdProjeto, Nome, TipoProjeto, AnoInicialPrevisto, "
                                    "AnoFinalPrevisto, SituacaoAnoBase FROM tb_Mina_Minerador_Projeto") +
                         kDaMina + QStringLiteral(" ORDER BY IdProjeto"),
                     daMina(chave, idMina));
    if (!ex.ok())
        return ex.entregaErro(erro);
    if (mina->isEmpty())
        return true;
    const QVariantList& m = mina->first();
    InvestimentoMina d;
    d.investimentoAnoBase = opcional<QString>(m.at(0));
    d.iso9000 = opcional<QString>(m.at(1));
    d.iso1400 = opcional<QString>(m.at(2));
    d.capitalNacional = opcional<double>(m.at(3));
    d.capitalEstrangeiro = opcional<double>(m.at(4));
    for (const QVariantList& v : *valores)
        d.valores << ValorInvestimento{v.at(0).toLongLong(), opcional<double>(v.at(1)), opcional<double>(v.at(2))};
    for (const QVariantList& p : *projetos)
        d.projetos << ProjetoInvestimento{p.at(0).toLongLong(), p.at(1).toString(), p.at(2).toString(),
                                          p.at(3).toString(),   p.at(4).toString(), p.at(5).toString()};
    dados = d;
    return true;
}

bool GravaInvestimentoMina(const ChaveRelatorio& chave, qint64 idMina, const InvestimentoMina& dados, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!gravaColunasMina(ex, chave, idMina, dados) || !apagaLinhas(ex, chave, idMina))
            return false;
        QList<QVariantList> itens;
        for (const ValorInvestimento& v : dados.valores)
            itens << (daMina(chave, idMina) << v.idInvestimento << valor(v.realizado) << valor(v.previsto));
        if (!ex.executaLote(QStringLiteral("INSERT INTO tb_Mina_Minerador_Investimento (MineradorCPF_CNPJ, AnoBaseZev, "
                                           "IdMina, IdAguaMineral, IdInvestimento, InvestimentoRealizado, "
                                           "InvestimentoPrevisto) VALUES (?, ?, ?, NULL, ?, ?, ?)"),
                            itens))
            return false;
        // Ids are unique over the whole table: every report, mine and complex.
        const QVariant maior = ex.valor(QStringLiteral("SELECT MAX(IdProjeto) FROM tb_Mina_Minerador_Projeto"));
        if (!ex.ok())
            return false;
        qint64 proximo = maior.isNull() ? 1 : maior.toLongLong() + 1;
        QList<QVariantList> projetos;
        for (const ProjetoInvestimento& p : dados.projetos) {
            if (p.nome.isEmpty())
                continue;
            projetos << (daMina(chave, idMina)
                         << proximo++ << p.nome << textoOuNulo(p.tipo) << textoOuNulo(p.anoInicial)
                         << textoOuNulo(p.anoFinal) << textoOuNulo(p.situacao));
        }
        return ex.executaLote(
            QStringLiteral("INSERT INTO tb_Mina_Minerador_Projeto (MineradorCPF_CNPJ, AnoBaseZev, "
                           "IdMina, IdAguaMineral, IdProjeto, Nome, TipoProjeto, AnoInicialPrevisto, "
                           "AnoFinalPrevisto, SituacaoAnoBase) VALUES (?, ?, ?, NULL, ?, ?, ?, ?, ?, ?)"),
            projetos);
    });
}

bool ExcluiInvestimentoMina(const ChaveRelatorio& chave, qint64 idMina, QSqlError* erro)
{
    return EmTransacao(
        erro, [&](Execucao& ex) { return gravaColunasMina(ex, chave, idMina, {}) && apagaLinhas(ex, chave, idMina); });
}

bool ContaItensInvestimento(const ChaveRelatorio& chave, qint64 idMina, qint64& quantidade, QSqlError* erro)
{
    Execucao ex;
    quantidade =
        ex.valor(QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Minerador_Investimento") + kDaMina, daMina(chave, idMina))
            .toLongLong();
    return ex.entregaErro(erro);
}

int UltimaLinhaProjetos(qint64 projetosDoRelatorio)
{
    return projetosDoRelatorio < 5 ? 5 : static_cast<int>(projetosDoRelatorio + 2);
}

bool LinhasProjetosRelatorio(const ChaveRelatorio& chave, int& ultimaLinha, QSqlError* erro)
{
    Execucao ex;
    const qint64 n = ex.valor(QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Minerador_Projeto WHERE MineradorCPF_CNPJ "
                                             "= ? AND AnoBaseZev = ?"),
                              {chave.declarante, chave.anoBase})
                         .toLongLong();
    ultimaLinha = UltimaLinhaProjetos(n);
    return ex.entregaErro(erro);
}

ConsultaLista ConsultaMinasRespondidas(const ChaveRelatorio& chave)
{
    // The mine's total as vw_consulta_total_investimento sums it, over the mine's own rows: joined, the grouped
    // view would be summed over every report's investments at each opening.
    return {QStringLiteral(
                "SELECT m.IdMina, m.DescMina, CASE m.InvestimentoAnoBase WHEN 'S' THEN 'Sim' ELSE 'Não' END AS "
                "vInvestimentoAnoBase, FormataNumero((SELECT SUM(i.InvestimentoRealizado) FROM "
                "tb_Mina_Minerador_Investimento i WHERE i.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND i.AnoBaseZev = "
                "m.AnoBaseZev AND i.IdMina = m.IdMina), '#,##0.00') AS "
                "SomaDeInvestimentoRealizado, FormataNumero(m.ComposCapitalNacional, '0.00') || '%' AS "
                "ComposCapitalNacional, FormataNumero(m.ComposCapitalEstrangeiro, '0.00') || '%' AS "
                "ComposCapitalEstrangeiro FROM tb_Mina_Minerador m "
                "WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? AND m.InvestimentoAnoBase IN ('S', 'N') "
                "ORDER BY m.DescMina COLLATE PTBR, m.IdMina"),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaTodasMinas(const ChaveRelatorio& chave)
{
    return {QStringLiteral("SELECT IdMina, DescMina FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND "
                           "AnoBaseZev = ?"),
            {chave.declarante, chave.anoBase}};
}

ConsultaLista ConsultaMinasNaoCadastradas(const ChaveRelatorio& chave)
{
    return {
        QStringLiteral(
            "SELECT m.IdMina, m.DescMina FROM tb_Mina_Minerador m WHERE m.MineradorCPF_CNPJ = ? AND m.AnoBaseZev = ? "
            "AND NOT EXISTS (SELECT 1 FROM tb_Mina_Minerador_Investimento i WHERE i.MineradorCPF_CNPJ = "
            "m.MineradorCPF_CNPJ AND i.AnoBaseZev = m.AnoBaseZev AND i.IdMina = m.IdMina) "
            "AND NOT EXISTS (SELECT 1 FROM tb_Mina_Minerador_Projeto p WHERE p.MineradorCPF_CNPJ = "
            "m.MineradorCPF_CNPJ AND p.AnoBaseZev = m.AnoBaseZev AND p.IdMina = m.IdMina)"),
        {chave.declarante, chave.anoBase}};
}

} // namespace zev::mineracao
