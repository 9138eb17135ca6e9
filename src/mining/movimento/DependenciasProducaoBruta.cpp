/*
 * Finds and removes the records of other tables that depend on a movement line. TemInfo answers
 * whether any exist at all, while ExisteDependencia compares the totals kept in TotaisOriginais
 * with the present ones and reports which groups of records the change would leave without
 * support. MontarMensagem words that result as a question and ExcluirDependencias deletes what it
 * names. The delete functions run on an Execucao given by the caller and stop at the first
 * failure, so the caller must check their result.
 */
#include "mining/movimento/DependenciasProducaoBruta.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "maintenance/CascataTransferencias.h"
#include "mining/movimento/CalculoProducaoBruta.h"

#include <QStringList>

namespace zev::mineracao {

namespace {

using F = FiguraMensal;

// The ore in the mine (short) and the line itself (long), as the look-ups and deletes select them.
const QString kDaMina =
    QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ? AND IdMinerio = ?");

// The order of these values follows the placeholders of kDaMina; a change to one needs the same
// change to the other.
QVariantList daMina(const ChaveRelatorio& chave, const LinhaMovimento& linha)
{
    return {chave.declarante, chave.anoBase, linha.idMina, linha.idMinerio};
}

} // namespace

bool TemInfo(const ChaveRelatorio& chave, const LinhaMovimento& linha, bool& tem, QSqlError* erro)
{
    struct Tabela {
        const char* nome;
        bool longo;
    };
    // clang-format off
    static const Tabela tabelas[] = {
        {"tb_Mov_Producao_Bruta_Projecao", false},
        {"tb_CFEM_Grupo_Minerio_Detalhe", true},
        {"tb_Mina_Distribuicao_Mercado_Consumidor", false},
        {"tb_Mina_Mercado_Consumidor", false},
        {"tb_Minerio_Transferencia_Usina", true},
        {"tb_Mina_Minerador_Grupo_Minerio_Detalhe", false},
    };
    // clang-format on
    tem = false;
    Execucao ex;
    for (const Tabela& t : tabelas) {
        // The flag picks the condition and its values together, as the long and short conditions
        // take different values. A table marked wrongly would be searched by the wrong key.
        tem = ex.existe(QStringLiteral("SELECT 1 FROM ") + QLatin1String(t.nome) + (t.longo ? kCondicaoLinha : kDaMina),
                        t.longo ? ValoresDaLinha(chave, linha) : daMina(chave, linha));
        // One hit is enough, and after a failed query the remaining tables are not read.
        if (tem || !ex.ok())
            break;
    }
    return ex.entregaErro(erro);
}

// Each total is rounded as the footer shows it before being added. Treatment and transfer to
// treatment are left out of `saidas`, which covers sale, consumption and transfer for
// transformation.
TotaisOriginais TotaisOriginais::de(const MesesMovimento& meses)
{
    TotaisOriginais t;
    t.producao = TotalRodape(meses, F::QtdProducao);
    t.venda = TotalRodape(meses, F::QtdVenda);
    t.consumo = TotalRodape(meses, F::QtdConsumo);
    t.transfTransformacao = TotalRodape(meses, F::QtdTransfTransformacao);
    t.saidas = t.venda + t.consumo + t.transfTransformacao;
    t.valor = TotalRodape(meses, F::ValorVenda) + TotalRodape(meses, F::ValorConsumo) +
              TotalRodape(meses, F::ValorTransfTransformacao);
    return t;
}

bool ExisteDependencia(const ChaveRelatorio& chave, const LinhaMovimento& linha, const TotaisOriginais& originais,
                       const MesesMovimento& meses, DependenciasLinha& dependencias, QSqlError* erro)
{
    dependencias = {};
    const TotaisOriginais atuais = TotaisOriginais::de(meses);
    Execucao ex;
    // Any change of production concerns the costs, not just a fall to zero. The group codes are
    // kept because ExcluirDependencias deletes by group.
    if (!IguaisNasCasas(atuais.producao, originais.producao, 2)) {
        const auto grupos =
            ex.seleciona(QStringLiteral("SELECT DISTINCT IdGrupoMinerio FROM tb_Mina_Minerador_Grupo_Minerio_Detalhe") +
                             kDaMina + QStringLiteral(" ORDER BY IdGrupoMinerio"),
                         daMina(chave, linha));
        if (!grupos)
            return ex.entregaErro(erro);
        for (const QVariantList& g : *grupos)
            dependencias.gruposCusto << g.at(0).toLongLong();
        dependencias.custo = !dependencias.gruposCusto.isEmpty();
    }
    // CFEM is concerned when the three exits together fall to zero. If sales go from 100 to 0
    // while 5 of consumption remain, the sum goes from 105 to 5 and CFEM is not read, yet the
    // market check below still applies.
    if (!ZeroNasCasas(originais.saidas) && ZeroNasCasas(atuais.saidas))
        dependencias.cfem = ex.existe(QStringLiteral("SELECT 1 FROM tb_CFEM_Grupo_Minerio_Detalhe") + kCondicaoLinha,
                                      ValoresDaLinha(chave, linha));
    // Here it is enough that one of the two, sale or transfer for transformation, has dropped to
    // zero. The second table is read just when the first has no row.
    if ((!ZeroNasCasas(originais.transfTransformacao) && ZeroNasCasas(atuais.transfTransformacao)) ||
        (!ZeroNasCasas(originais.venda) && ZeroNasCasas(atuais.venda)))
        dependencias.mercado =
            ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_Distribuicao_Mercado_Consumidor") + kDaMina,
                      daMina(chave, linha)) ||
            ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_Mercado_Consumidor") + kDaMina, daMina(chave, linha));
    // Sector consumption is concerned when consumption has gone and neither sale nor transfer for
    // transformation is left. If one of them remains, its rows are kept by this check.
    if (ComparaNasCasas(originais.consumo, 0, 2) > 0 && ZeroNasCasas(atuais.consumo) &&
        ZeroNasCasas(atuais.transfTransformacao) && ZeroNasCasas(atuais.venda))
        dependencias.consumoSetorial =
            ex.existe(QStringLiteral("SELECT 1 FROM tb_Mina_Consumo_Setorial") + kDaMina, daMina(chave, linha));
    // A failed query clears the findings already made, so the caller does not get a partial list
    // that looks complete.
    if (!ex.ok())
        dependencias = {};
    return ex.entregaErro(erro);
}

// The opening and closing sentences are added whatever the flags say, so the message makes sense
// only when at least one dependency was found.
QString MontarMensagem(const DependenciasLinha& dependencias)
{
    QString texto = QStringLiteral("Há informações referentes a este registro na(s) tela(s):\r");
    if (dependencias.custo)
        texto += QStringLiteral("- Custos;\r");
    if (dependencias.cfem)
        texto += QStringLiteral("- CFEM da Produção Bruta;\r");
    if (dependencias.mercado)
        texto += QStringLiteral("- Mercado Consumidor;\r");
    if (dependencias.consumoSetorial)
        texto += QStringLiteral("- Distribuição da Produção e Consumo Setorial - Produtos Brutos;\r");
    return texto + QStringLiteral("Para dar continuidade à alteração é necessário excluí-las. Deseja prosseguir?");
}

bool ExcluirDependencias(Execucao& ex, const ChaveRelatorio& chave, const LinhaMovimento& linha,
                         const DependenciasLinha& dependencias)
{
    if (dependencias.custo) {
        QList<QVariantList> grupos;
        for (const qint64 g : dependencias.gruposCusto)
            grupos << QVariantList{chave.declarante, chave.anoBase, linha.idMina, g};
        // Costs and ores are deleted before the group's head row, which they refer to by its key.
        // The whole group goes, including other ores that share it with this line.
        for (const char* tabela : {"tb_Mina_Minerador_Grupo_Minerio_Custo", "tb_Mina_Minerador_Grupo_Minerio_Detalhe",
                                   "tb_Mina_Minerador_Grupo_Minerio"})
            if (!ex.executaLote(QStringLiteral("DELETE FROM ") + QLatin1String(tabela) +
                                    QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ? "
                                                   "AND IdGrupoMinerio = ?"),
                                grupos))
                return false;
    }
    // The group's ores and monthly figures go with its head row (the schema's cascade).
    if (dependencias.cfem &&
        !ex.executa(
            QStringLiteral("DELETE FROM tb_CFEM_Grupo_Minerio WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                           "AND IdMina = ? AND VELM = ? AND AnoVELM = ? AND IdMunicipio = ? AND IdGrupoMinerio "
                           "IN (SELECT IdGrupoMinerio FROM tb_CFEM_Grupo_Minerio_Detalhe") +
                kCondicaoLinha + QStringLiteral(")"),
            QVariantList{chave.declarante, chave.anoBase, linha.idMina, linha.velm, linha.anoVelm, linha.idMunicipio} +
                ValoresDaLinha(chave, linha)))
        return false;
    QStringList tabelas;
    // The buyer's uses, countries and municipalities come before the buyer's own row, and the loop
    // below keeps this order.
    if (dependencias.mercado)
        tabelas << QStringLiteral("tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso")
                << QStringLiteral("tb_Mina_Mercado_Consumidor_Pais")
                << QStringLiteral("tb_Mina_Mercado_Consumidor_Municipio")
                << QStringLiteral("tb_Mina_Mercado_Consumidor");
    // Either flag removes the distribution and the sector consumption. With consumoSetorial alone
    // these three tables are emptied for the ore and the buyers stay; with mercado all seven are.
    if (dependencias.mercado || dependencias.consumoSetorial)
        tabelas << QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor_Municipio")
                << QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor")
                << QStringLiteral("tb_Mina_Consumo_Setorial");
    for (const QString& tabela : tabelas)
        if (!ex.executa(QStringLiteral("DELETE FROM ") + tabela + kDaMina, daMina(chave, linha)))
            return false;
    return true;
}

// Removes the monthly rows of a movement type whose year has come to nothing, leaving the rows of
// the other types in place.
bool ExcluirRegistrosZerados(Execucao& ex, const ChaveRelatorio& chave, const LinhaMovimento& linha,
                             const MesesMovimento& meses)
{
    struct Tipo {
        const char* tabela;
        F quantidade;
        std::optional<F> valor;
    };
    // clang-format off
    static const Tipo tipos[] = {
        {"tb_Mov_Producao_Bruta_Producao", F::QtdProducao, std::nullopt},
        {"tb_Mov_Producao_Bruta_Venda", F::QtdVenda, F::ValorVenda},
        {"tb_Mov_Producao_Bruta_Consumo", F::QtdConsumo, F::ValorConsumo},
        {"tb_Mov_Producao_Bruta_Transf_Tratamento", F::QtdTransfTratamento, std::nullopt},
        {"tb_Mov_Producao_Bruta_Transf_Transformacao", F::QtdTransfTransformacao, F::ValorTransfTransformacao},
        {"tb_Mov_Producao_Bruta_Tratamento", F::QtdTratamento, std::nullopt},
    };
    // clang-format on
    for (const Tipo& t : tipos) {
        // Both totals must be zero where the type has a value: sales with quantity 0 and value 50
        // are kept. Types without a value are judged by quantity alone, and t.valor is tested
        // before it is dereferenced.
        if (!ZeroNasCasas(TotalRodape(meses, t.quantidade)) || (t.valor && !ZeroNasCasas(TotalRodape(meses, *t.valor))))
            continue;
        if (!ex.executa(QStringLiteral("DELETE FROM ") + QLatin1String(t.tabela) + kCondicaoLinha,
                        ValoresDaLinha(chave, linha)))
            return false;
    }
    return true;
}

bool ExcluirAlimentacaoUsina(Execucao& ex, const ChaveRelatorio& chave, const LinhaMovimento& linha,
                             const std::optional<QString>& marca)
{
    // The same values serve the query and the final delete, so the mark has to come last in both
    // conditions. Without a mark the plants of the whole line are taken.
    QVariantList valores = ValoresDaLinha(chave, linha);
    if (marca)
        valores << *marca;
    // The left join keeps transfers whose plant is not in tb_Usina; an inner join would leave them
    // out of the loop. The plant table serves just for ordering by description.
    const auto usinas = ex.seleciona(
        QStringLiteral("SELECT t.ProprietarioCPF_CNPJ, t.IdUsina FROM tb_Minerio_Transferencia_Usina t "
                       "LEFT JOIN tb_Usina u ON u.MineradorCPF_CNPJ = t.MineradorCPF_CNPJ AND u.AnoBaseZev = "
                       "t.AnoBaseZev AND u.ProprietarioCPF_CNPJ = t.ProprietarioCPF_CNPJ AND u.IdUsina = t.IdUsina "
                       "WHERE t.MineradorCPF_CNPJ = ? AND t.AnoBaseZev = ? AND t.IdMina = ? AND t.VELM = ? "
                       "AND t.AnoVELM = ? AND t.IdMunicipio = ? AND t.IdMinerio = ? ") +
            (marca ? QStringLiteral("AND t.UsinaPropriaMina = ? ") : QString()) +
            QStringLiteral("ORDER BY u.DescUsina COLLATE PTBR, t.IdUsina"),
        valores);
    if (!usinas)
        return false;
    for (const QVariantList& u : *usinas) {
        const TransferenciaMinerio transferencia{linha.velm,          linha.anoVelm,   linha.idMina,
                                                 linha.idMunicipio,   linha.idMinerio, u.at(0).toString(),
                                                 u.at(1).toLongLong()};
        QSqlError erro;
        // The call reports through an error object of its own, so a failure is passed on to `ex`,
        // where the caller looks for it.
        if (!ExcluiTransferenciaMinerio(chave, transferencia, &erro))
            return ex.falha(erro);
    }
    // The transfer rows go last because the list of plants was read from them; deleting them first
    // would leave nothing to tell which plants to treat.
    return ex.executa(QStringLiteral("DELETE FROM tb_Minerio_Transferencia_Usina") + kCondicaoLinha +
                          (marca ? QStringLiteral(" AND UsinaPropriaMina = ?") : QString()),
                      valores);
}

} // namespace zev::mineracao
