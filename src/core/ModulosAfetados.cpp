/*
 * Turns a deletion into the list of chapters it may touch. The checks read the database and reduce
 * what they find to a small code; CapitulosMantidos combines that code with the deletion kind and
 * answers with indices into CapitulosExclusao. Only these numbers join the parts, so the order of
 * the texts, the ranges and the codes have to change together. A failed read gives nullopt, which
 * is distinct from 0, nothing found.
 */
#include "core/ModulosAfetados.h"

#include "core/BancoDados.h"

#include <QVariant>
#include <QVariantList>

namespace zev {

namespace {

// "844.485/1999": the process number without its point and the process year.
QString numeroProcesso(const QString& processo)
{
    // Skips the point at index 3: "844.485/1999" gives "844" + "485", so "844485". The positions
    // are fixed, so the text must have three digits on each side of the point.
    return processo.mid(0, 3) + processo.mid(4, 3);
}
QString anoProcesso(const QString& processo)
{
    return processo.right(4);
}

// Expands inclusive ranges in the order given: {{4, 4}, {6, 8}} becomes 4, 6, 7, 8. Nothing is
// sorted or deduplicated, so callers list ascending ranges that don't overlap.
QList<int> faixa(std::initializer_list<std::pair<int, int>> faixas)
{
    QList<int> indices;
    for (const auto& [de, ate] : faixas)
        for (int i = de; i <= ate; ++i)
            indices << i;
    return indices;
}

QList<int> todos()
{
    // The upper bound is the last index of CapitulosExclusao and has to follow any change in its
    // length.
    return faixa({{0, 41}});
}

} // namespace

const QStringList& CapitulosExclusao()
{
    // An entry is known by its position, not its text: the technical-managers line appears twice,
    // at 5 and at 31. Inserting or moving an entry shifts the meaning of the ranges in
    // CapitulosMantidos.
    static const QStringList capitulos = {
        QStringLiteral("- Caracterização Operacional"),
        QStringLiteral("- Agrupamento dos VELM's por Minas"),
        QStringLiteral("- Geologia"),
        QStringLiteral("- Pesquisa Mineral"),
        QStringLiteral("- Reservas Minerais"),
        QStringLiteral("- Responsável(is) Técnico(s) pela Execução da Lavra"),
        QStringLiteral("- Movimentação da Produção Bruta"),
        QStringLiteral("- Projeção e Características da Produção Bruta"),
        QStringLiteral("- CFEM da Produção Bruta"),
        QStringLiteral("- Distribuição de Produtos Brutos"),
        QStringLiteral("- Relação dos Principais Compradores de Produtos Brutos"),
        QStringLiteral("- Mão-de-Obra, Saúde e Segurança do Trabalho na Lavra"),
        QStringLiteral("- Máquinas e Equipamentos na Lavra"),
        QStringLiteral("- Custos na Lavra"),
        QStringLiteral("- Investimentos na Lavra"),
        QStringLiteral("- Meio Ambiente na Lavra e Insumos"),
        QStringLiteral("- Dados Básicos da Usina"),
        QStringLiteral("- Alimentação/Balanço de Massa da Usina"),
        QStringLiteral("- Movimentação da Produção Beneficiada"),
        QStringLiteral("- Projeção e Características da Produção Beneficiada"),
        QStringLiteral("- CFEM da Produção Beneficiada"),
        QStringLiteral("- Distribuição de Produtos Beneficiados"),
        QStringLiteral("- Relação dos Principais Compradores de Produtos Beneficiados"),
        QStringLiteral("- Mão-de-Obra, Saúde e Segurança do Trabalho no Beneficiamento"),
        QStringLiteral("- Máquinas e Equipamentos no Beneficiamento"),
        QStringLiteral("- Custos no Beneficiamento"),
        QStringLiteral("- Investimentos no Beneficiamento"),
        QStringLiteral("- Meio Ambiente no Beneficiamento e Insumos"),
        QStringLiteral("- Agrupamento dos VELM's por Complexo de Envasamento e/ou Balneário"),
        QStringLiteral("- Descrição das Captações"),
        QStringLiteral("- Classificação e Controle das Fontes"),
        QStringLiteral("- Responsável(is) Técnico(s) pela Execução da Lavra"),
        QStringLiteral("- Movimentação da Produção da Água Mineral ou Potável de Mesa"),
        QStringLiteral("- Projeção da Produção da Água Mineral ou Potável de Mesa"),
        QStringLiteral("- CFEM da Produção da Água Mineral ou Potável de Mesa"),
        QStringLiteral("- Distribuição de Produtos Comercializáveis - Água Mineral ou Potável de Mesa"),
        QStringLiteral(
            "- Relação dos Principais Compradores de Produtos Comercializáveis - Água Mineral ou Potável de Mesa"),
        QStringLiteral("- Mão-de-Obra, Saúde e Segurança do Trabalho no Complexo de Envasamento e/ou Balneário"),
        QStringLiteral("- Custos da Água Mineral ou Potável de Mesa"),
        QStringLiteral("- Investimentos no Complexo de Envasamento e/ou Balneário"),
        QStringLiteral("- Máquinas e Equipamentos - Água Mineral e Insumos - Água Mineral"),
        QStringLiteral("- Balanço Hídrico e Matriz Energética"),
    };
    return capitulos;
}

std::optional<int> VerificarModulos(const ChaveRelatorio& chave, const QString& processo, QSqlError* erro)
{
    Execucao ex;
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT IdSubstancia FROM tb_Substancia_VELM_Minerador"
                                    " WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? AND AnoVELM = ?"),
                     {chave.declarante, chave.anoBase, numeroProcesso(processo), anoProcesso(processo)});
    // Comes before `linhas` is dereferenced, since a failed query leaves no rows to read.
    if (!ex.entregaErro(erro))
        return std::nullopt;
    // Flags rather than counters: three water rows still give 2, and one water row plus two others
    // gives 3.
    bool agua = false;
    bool outras = false;
    for (const QVariantList& linha : *linhas) {
        const QVariant& id = linha.at(0);
        // A row with a null substance id counts as mining, so a process whose only row has one
        // gives 1, not 0.
        if (!id.isNull() && EhSubstanciaAguaMineral(id.toLongLong()))
            agua = true;
        else
            outras = true;
    }
    return (agua ? 2 : 0) + (outras ? 1 : 0);
}

std::optional<int> VerificarModulosMunicipio(const ChaveRelatorio& chave, const QString& processo,
                                             const QString& municipio, QSqlError* erro)
{
    // Cuts at the first hyphen only, so a hyphenated name stays whole: "BA - Xique-Xique" gives
    // "BA" and "Xique-Xique". Without a hyphen the state is empty and the whole text is the name.
    const qsizetype traco = municipio.indexOf(QLatin1Char('-'));
    const QString uf = traco < 0 ? QString() : municipio.left(traco).trimmed();
    const QString nome = (traco < 0 ? municipio : municipio.mid(traco + 1)).trimmed();
    // Same order as the placeholders in `onde`. Both tables are queried with this one list and
    // condition, so both need these column names.
    const QVariantList valores = {
        chave.declarante, chave.anoBase, numeroProcesso(processo), anoProcesso(processo), uf, nome};
    // The municipality is matched by its id: the state and the name together pick one catalogue row.
    const QString onde = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? AND AnoVELM = ?"
                                        " AND IdMunicipio IN (SELECT IdMunicipio FROM tb_Municipio"
                                        " WHERE IdUF = ? AND DescMunicipio = ?) LIMIT 1");
    Execucao ex;
    int resultado = 0;
    // Each table adds its weight at most once, however many rows match: sources without movements
    // give 2, both give 3.
    for (const auto& [tabela, valor] :
         {std::pair{"tb_Agua_Mineral_VELM_Fonte_Captacao", 2}, std::pair{"tb_Mov_Producao_Bruta_Minerio", 1}})
        if (ex.existe(QStringLiteral("SELECT 1 FROM ") + QLatin1String(tabela) + onde, valores))
            resultado += valor;
    // One check covers both queries, before the sum is handed out.
    if (!ex.entregaErro(erro))
        return std::nullopt;
    return resultado;
}

std::optional<bool> SubstanciaListadaEhAgua(const QString& substancia, QSqlError* erro)
{
    // The text is rebuilt in SQL just as the list shows it. Without ifnull a missing unit would
    // make the whole concatenation NULL and match nothing; with it, such a substance is matched as
    // "NAME ()".
    Execucao ex;
    const auto linhas =
        ex.seleciona(QStringLiteral("SELECT IdSubstancia FROM tb_Substancia"
                                    " WHERE DescSubstancia || ' (' || ifnull(UnidadeReserva, '') || ')' = ?"),
                     {substancia});
    if (!ex.entregaErro(erro))
        return std::nullopt;
    for (const QVariantList& linha : *linhas)
        if (EhSubstanciaAguaMineral(linha.at(0).toLongLong()))
            return true;
    // Also the answer when no catalogue row has this text.
    return false;
}

QList<int> CapitulosMantidos(int tipo, int verificacao)
{
    // Lists shared by several kinds. `lavraUsina` is `mina` plus 1 and 16, `movimentacao` is
    // `mina` without 4, and `aguaMunicipio` is `aguaProcesso` without 28 and 33.
    const QList<int> mina = faixa({{4, 4}, {6, 10}, {13, 13}, {17, 22}, {25, 25}});
    const QList<int> lavraUsina = faixa({{1, 1}, {4, 4}, {6, 10}, {13, 13}, {16, 22}, {25, 25}});
    const QList<int> aguaProcesso = faixa({{28, 30}, {32, 36}, {38, 38}});
    const QList<int> aguaMunicipio = faixa({{29, 30}, {32, 32}, {34, 36}, {38, 38}});
    const QList<int> movimentacao = faixa({{6, 10}, {13, 13}, {17, 22}, {25, 25}});
    switch (tipo) {
    case 1:
    case 2: {
        const QList<int> inicio = tipo == 1 ? QList<int>{0} : QList<int>{};
        switch (verificacao) {
        case 1:
            return inicio + lavraUsina;
        case 2:
            return inicio + aguaProcesso;
        case 3:
            // The mining indices end at 25 and the water ones start at 28, so the joined list
            // stays ascending and free of duplicates.
            return inicio + lavraUsina + aguaProcesso;
        default:
            // Reached with 0 too: when the check found no substance, nothing is ruled out and the
            // full list is kept.
            return todos();
        }
    }
    case 3:
        return faixa({{1, 22}, {25, 25}, {41, 41}});
    case 4:
    case 5:
    case 22:
    case 23:
        return mina;
    case 6:
    case 24:
        return movimentacao;
    case 7:
        return faixa({{7, 10}, {13, 13}, {17, 22}, {25, 25}});
    case 8:
        return faixa({{16, 27}, {41, 41}});
    case 9:
        return faixa({{17, 27}, {41, 41}});
    case 10:
        return faixa({{18, 22}, {25, 25}});
    case 11:
        return faixa({{19, 22}, {25, 25}});
    case 12:
        return faixa({{28, 41}});
    case 13:
    case 25:
        return faixa({{29, 30}, {32, 36}, {38, 38}});
    case 14:
        return faixa({{30, 30}, {32, 32}, {34, 36}, {38, 38}});
    case 15:
        return faixa({{34, 36}, {38, 38}});
    case 20:
        // Only 2 selects water; any other value, 0 and 3 included, gives the mining list.
        return verificacao == 2 ? aguaMunicipio : mina;
    case 21:
        switch (verificacao) {
        case 1:
            return movimentacao;
        case 2:
            return aguaMunicipio;
        case 3:
            return movimentacao + aguaMunicipio;
        default:
            // As with kinds 1 and 2, a check that found nothing keeps every chapter.
            return todos();
        }
    case 26:
        // Kind 14's list without chapter 30.
        return faixa({{32, 32}, {34, 36}, {38, 38}});
    case 27:
        // The plant part of `movimentacao`, from 17 on.
        return faixa({{17, 22}, {25, 25}});
    default:
        return todos();
    }
}

} // namespace zev
