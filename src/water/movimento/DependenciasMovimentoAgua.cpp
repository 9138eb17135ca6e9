/*
 * Finds the cost and market rows of a complex that no longer fit a changed movement, and deletes
 * them. Afetados works in memory on yearly totals and yields uses and container types;
 * ExistemAfetados looks for stored rows of those, PerguntaDependencias words the question and
 * ExcluiAfetados carries out the deletes. The query functions return false when a statement fails
 * and give their answer through a reference, so the two must be read apart. The deletes open no
 * transaction here: after a failure, undoing the earlier ones is up to the owner of the Execucao.
 */
#include "water/movimento/DependenciasMovimentoAgua.h"

#include "core/BancoDados.h"
#include "water/movimento/CalculoMovimentoAgua.h"

namespace zev::agua {

namespace {

// ValoresComplexo fills these three placeholders in this order. Further conditions are appended
// with AND, and their values must follow those three.
const QString kDoComplexo = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdAguaMineral = ?");

QVariantList ValoresComplexo(const ChaveRelatorio& chave, qint64 id)
{
    return {chave.declarante, chave.anoBase, id};
}

// The return value says whether the query ran; existe holds the answer and is left untouched on
// failure. Table and condition are joined into the SQL text, so only fixed names belong there,
// with values bound.
bool Existe(Execucao& ex, const QString& tabela, const QString& condicao, const QVariantList& valores, bool& existe)
{
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT 1 FROM ") + tabela + kDoComplexo + condicao + QStringLiteral(" LIMIT 1"), valores);
    if (!linhas)
        return false;
    existe = !linhas->isEmpty();
    return true;
}

const QStringList& TabelasMercado()
{
    static const QStringList t{QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor_Municipio"),
                               QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor_Pais"),
                               QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor"),
                               QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio"),
                               QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor")};
    return t;
}

} // namespace

AfetadosAlteracao Afetados(const QList<double>& vendaCarregada, const QList<double>& vendaAtual,
                           const QList<double>& consumoCarregado, const QList<double>& consumoAtual,
                           const QList<int>& envases, bool existeCustoComplexo, const QList<int>& vendidosOutrasLinhas)
{
    AfetadosAlteracao a;
    for (qsizetype k = 0; k < envases.size(); ++k) {
        // Totals are compared as footer text, so going from 1000.2 to 1000.4 is no change.
        // value(k) yields 0 where a list is shorter than envases.
        const QString agora = RodapeQuantidade(vendaAtual.value(k));
        if (agora == RodapeQuantidade(vendaCarregada.value(k)))
            continue;
        if (existeCustoComplexo)
            a.custo = true;
        // A total falling from 500 to 0.3 shows as 0 and counts as no longer sold, while a fall
        // from 500 to 200 can affect only the cost rows.
        if (LeCelula(agora) == 0 && !vendidosOutrasLinhas.contains(envases.at(k))) {
            a.envases << envases.at(k);
            a.mercado = true;
        }
    }
    // At this point custo can have been set only by the sales loop. Moved below the consumption
    // loop, this test would add the sales use when only a consumption use had changed.
    if (a.custo)
        a.usos << kUsoVenda;
    for (int u = 1; u <= kUsosConsumo; ++u)
        if (RodapeQuantidade(consumoAtual.value(u - 1)) != RodapeQuantidade(consumoCarregado.value(u - 1))) {
            // Set without consulting existeCustoComplexo, so custo does not prove that cost rows
            // exist; ExistemAfetados settles that.
            a.custo = true;
            a.usos << u;
        }
    return a;
}

bool EnvasesVendidosOutrasLinhas(Execucao& ex, const ChaveRelatorio& chave, const ChaveMovimentoAgua& linha,
                                 QList<int>& envases)
{
    envases.clear();
    QStringList meses;
    // Each month is wrapped in ifnull because a single NULL would make the whole sum NULL, and the
    // row would drop out of the result.
    for (const QString& mes : mineracao::SufixosMeses())
        meses << QStringLiteral("ifnull(Qtd%1, 0)").arg(mes);
    // The NOT group leaves out the line being edited, so its own stored sales do not keep its
    // container types. ROUND matches the whole litres of the footers: a yearly 0.4 counts as not
    // sold.
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT DISTINCT IdTipoEnvase FROM tb_Agua_Mineral_Movimentacao_Producao") + kDoComplexo +
            QStringLiteral(" AND IdUsoDestinacao = ? AND NOT (VELM = ? AND AnoVELM = ? AND IdMunicipio = ?) AND "
                           "ROUND(%1) <> 0 ORDER BY IdTipoEnvase")
                .arg(meses.join(QStringLiteral(" + "))),
        ValoresComplexo(chave, linha.idAguaMineral) +
            QVariantList{kUsoVenda, linha.velm, linha.anoVelm, linha.idMunicipio});
    if (!linhas)
        return false;
    for (const QVariantList& l : *linhas)
        envases << l.at(0).toInt();
    return true;
}

bool DependenciasComplexo(Execucao& ex, const ChaveRelatorio& chave, qint64 idAguaMineral, bool& custo, bool& alguma)
{
    const QVariantList v = ValoresComplexo(chave, idAguaMineral);
    bool mercado = false;
    bool distribuicao = false;
    if (!Existe(ex, QStringLiteral("tb_Agua_Mineral_Mina_Custo"), {}, v, custo) ||
        !Existe(ex, QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor"), {}, v, mercado) ||
        !Existe(ex, QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor"), {}, v, distribuicao))
        return false;
    // Reached only when all three queries ran. After a failure custo may already be set while
    // alguma is untouched.
    alguma = custo || mercado || distribuicao;
    return true;
}

bool ExistemAfetados(Execucao& ex, const ChaveRelatorio& chave, qint64 idAguaMineral, const AfetadosAlteracao& a,
                     bool& existem)
{
    existem = false;
    const QVariantList v = ValoresComplexo(chave, idAguaMineral);
    QList<std::pair<QString, QVariant>> consultas;
    // Each entry joins a table and its key column with a bar, split again below, so one loop
    // serves both kinds of row.
    for (int uso : a.usos)
        consultas << std::pair{QStringLiteral("tb_Agua_Mineral_Mina_Custo|IdUsoDestinacao"), QVariant(uso)};
    for (int envase : a.envases) {
        consultas << std::pair{QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor|IdTipoEnvase"), QVariant(envase)};
        consultas << std::pair{QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor|IdTipoEnvase"),
                               QVariant(envase)};
    }
    for (const auto& [alvo, valor] : consultas) {
        const QStringList partes = alvo.split(QLatin1Char('|'));
        if (!Existe(ex, partes.at(0), QStringLiteral(" AND ") + partes.at(1) + QStringLiteral(" = ?"),
                    v + QVariantList{valor}, existem))
            return false;
        // One hit is enough for the question, so the remaining queries are skipped. With no uses
        // and no container types the loop never runs and existem stays false.
        if (existem)
            return true;
    }
    return true;
}

QString PerguntaDependencias(const AfetadosAlteracao& a)
{
    QString tela;
    // The combined case must come first, or the cost branch would catch it and leave the market
    // out of the question.
    if (a.custo && a.mercado)
        tela = QStringLiteral("Mercado Consumidor e Custo de Lavra");
    else if (a.custo)
        tela = QStringLiteral("Custo");
    else if (a.mercado)
        tela = QStringLiteral("Mercado Consumidor");
    else
        return {};
    return QStringLiteral("Há informações referentes a este registro na tela de ") + tela +
           QStringLiteral(".\r\nPara dar continuidade a alteração  é necessário excluí-las.\r\nDeseja prosseguir?");
}

bool ExcluiAfetados(Execucao& ex, const ChaveRelatorio& chave, qint64 idAguaMineral, const AfetadosAlteracao& a)
{
    const QVariantList v = ValoresComplexo(chave, idAguaMineral);
    // The flags gate the deletes along with the lists: a use listed while custo is false is not
    // deleted, nor is a container type listed while mercado is false.
    if (a.custo)
        for (int uso : a.usos)
            if (!ex.executa(QStringLiteral("DELETE FROM tb_Agua_Mineral_Mina_Custo") + kDoComplexo +
                                QStringLiteral(" AND IdUsoDestinacao = ?"),
                            v + QVariantList{uso}))
                return false;
    if (a.mercado)
        for (int envase : a.envases)
            for (const QString& tabela : TabelasMercado())
                if (!ex.executa(QStringLiteral("DELETE FROM ") + tabela + kDoComplexo +
                                    QStringLiteral(" AND IdTipoEnvase = ?"),
                                v + QVariantList{envase}))
                    return false;
    return true;
}

} // namespace zev::agua
