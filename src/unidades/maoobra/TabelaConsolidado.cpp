/*
 * Produces the consolidated workforce table of a report, with mines and plants side by side for
 * each category. LeConsolidadoMaoObra reads the categories and lets the database add up the
 * quantities; MontaConsolidado then turns that data into cell texts, backgrounds and grand totals
 * without touching the database. While building, the numbers are kept in a grid parallel to the
 * texts, and all sums come from the numbers. The steps depend on their order: figures, totals per
 * category, sums per semester, and last the grand totals.
 */
#include "unidades/maoobra/TabelaConsolidado.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"

#include <QHash>

namespace zev::unidades {

namespace {

const QString kFormato = QStringLiteral("##,##0");

// The sums of one kind of unit per category and semester; "2" is the second semester, any other period the
// first.
const QString kSomas = QStringLiteral(
    "SELECT IdMaoObra, CASE Periodo WHEN '2' THEN 2 ELSE 1 END AS Semestre, sum(QtdEmpregados), "
    "sum(QtdTerceirizados), sum(QtdCooperativados) FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?%2 "
    "GROUP BY IdMaoObra, Semestre");

// An empty result means that no rows were found, and nullopt that the query failed. condicao is
// pasted after the last condition, so it must be empty or start with " AND".
std::optional<QList<SomaConsolidado>> somas(Execucao& ex, const ChaveRelatorio& chave, const QString& tabela,
                                            const QString& condicao)
{
    const auto linhas = ex.seleciona(kSomas.arg(tabela, condicao), {chave.declarante, chave.anoBase});
    if (!linhas)
        return std::nullopt;
    QList<SomaConsolidado> resultado;
    for (const QVariantList& l : *linhas) {
        SomaConsolidado soma{l.at(0).toLongLong(), l.at(1).toInt(), {}};
        // A sum is Null when all the quantities added were Null. It stays empty here, so that
        // MontaConsolidado can show a blank cell instead of a 0.
        for (int i = 0; i < 3; ++i)
            if (!l.at(2 + i).isNull())
                soma.quantidades[static_cast<size_t>(i)] = l.at(2 + i).toLongLong();
        resultado << soma;
    }
    return resultado;
}

// Zero has to come out as the text "0", because MontaConsolidado looks for exactly that text when
// it puts in the dashes.
QString formata(qint64 valor)
{
    return FormataNumero(static_cast<double>(valor), kFormato);
}

} // namespace

bool LeConsolidadoMaoObra(const ChaveRelatorio& chave, DadosConsolidado& dados, QSqlError* erro)
{
    dados = {};
    Execucao ex;
    const auto categorias =
        ex.seleciona(QStringLiteral("SELECT IdMaoObra, DescMaoObra, Mina, Usina FROM tb_Mao_Obra ORDER BY IdMaoObra"));
    if (!categorias)
        return ex.entregaErro(erro);
    for (const QVariantList& l : *categorias)
        dados.categorias << CategoriaConsolidado{l.at(0).toLongLong(), l.at(1).toString(), l.at(2).toInt() != 0,
                                                 l.at(3).toInt() != 0};
    // The same table holds the complexes' workforce, under a complex and no mine.
    const auto minas =
        somas(ex, chave, QStringLiteral("tb_Mina_Minerador_Mao_Obra"), QStringLiteral(" AND IdMina > 0"));
    const auto usinas = somas(ex, chave, QStringLiteral("tb_Usina_Mao_Obra"), QString());
    // Either both lists are handed over or neither, so a failure never leaves a table with only
    // the mines or only the plants filled in.
    if (minas && usinas) {
        dados.minas = *minas;
        dados.usinas = *usinas;
    }
    return ex.entregaErro(erro);
}

TabelaConsolidado MontaConsolidado(const DadosConsolidado& dados)
{
    TabelaConsolidado t;
    const int categorias = static_cast<int>(dados.categorias.size());
    // Without categories the result keeps no rows, and the grand totals are not filled in either,
    // not even their labels.
    if (categorias == 0)
        return t;
    // Three rows per category and a separator around each: 2 categories give 9 rows, with
    // separators at 0, 4 and 8.
    const int linhas = 4 * categorias + 1;
    t.celulas.resize(linhas);
    t.fundos.resize(linhas);
    for (auto& fundos : t.fundos)
        fundos.fill(FundoConsolidado::Padrao);
    // What each figure cell counts (an empty or dashed cell counts 0).
    QVector<std::array<qint64, TabelaConsolidado::kColunas>> valores(linhas);
    for (auto& v : valores)
        v.fill(0);
    // The only way figures are written, which keeps text and number in step. A blank cell is
    // stored with the value 0 and so adds nothing to the sums.
    const auto escreve = [&](int linha, int coluna, qint64 valor, const QString& texto) {
        t.celulas[linha][static_cast<size_t>(coluna)] = texto;
        valores[linha][static_cast<size_t>(coluna)] = valor;
    };

    QHash<qint64, int> indice;
    for (int k = 0; k < categorias; ++k) {
        const CategoriaConsolidado& c = dados.categorias.at(k);
        const int r = TabelaConsolidado::linha(k, 0);
        indice.insert(c.id, k);
        t.celulas[r][0] = QString::number(c.id);
        t.celulas[r][1] = c.descricao;
        t.celulas[r][2] = c.mina ? QStringLiteral("Mina") : QStringLiteral("-");
        t.celulas[r + 1][2] = c.usina ? QStringLiteral("Usina") : QStringLiteral("-");
        t.celulas[r + 2][2] = QStringLiteral("Total");
    }

    // The figures: employees in columns 3 and 4 (first and second semester), outsourced in 5 and 6, cooperative
    // members in 7 and 8. A plant's 0 is left empty, a mine's shows (and becomes a dash below).
    const auto figuras = [&](const QList<SomaConsolidado>& somas, int tipo) {
        for (const SomaConsolidado& soma : somas) {
            const auto k = indice.constFind(soma.categoria);
            // A sum whose category is not in the catalogue has no row and is skipped, which also
            // keeps it out of the grand totals.
            if (k == indice.constEnd())
                continue;
            const int r = TabelaConsolidado::linha(*k, tipo);
            for (int i = 0; i < 3; ++i) {
                const std::optional<qint64>& q = soma.quantidades[static_cast<size_t>(i)];
                // Outsourced workers (i = 1) of the second semester go to column 3 + 2 + 1 = 6.
                const int coluna = 3 + 2 * i + (soma.semestre == 2 ? 1 : 0);
                const bool vazia = !q || (tipo == 1 && *q == 0);
                escreve(r, coluna, q.value_or(0), vazia ? QString() : formata(*q));
            }
        }
    };
    figuras(dados.minas, 0);
    figuras(dados.usinas, 1);

    for (int k = 0; k < categorias; ++k) {
        const int r = TabelaConsolidado::linha(k, 0);
        // Needs the figures of both kinds in place. Columns 9 and 10 are still 0 at this point and
        // get their real sums in the next loop.
        for (int c = 3; c <= 10; ++c) {
            const qint64 soma = valores[r][static_cast<size_t>(c)] + valores[r + 1][static_cast<size_t>(c)];
            escreve(r + 2, c, soma, formata(soma));
        }
    }
    // The three kinds added up per semester, in every row but the separators.
    for (int r = 1; r < linhas; ++r) {
        if (r % 4 == 0)
            continue;
        // A row with 3, 0, 1, 2, 0, 4 in columns 3 to 8 gets 3 + 1 + 0 = 4 in column 9 and 0 + 2 +
        // 4 = 6 in column 10.
        for (int semestre = 0; semestre < 2; ++semestre) {
            qint64 soma = 0;
            for (int i = 0; i < 3; ++i)
                soma += valores[r][static_cast<size_t>(3 + 2 * i + semestre)];
            escreve(r, 9 + semestre, soma, formata(soma));
            t.fundos[r][static_cast<size_t>(9 + semestre)] = FundoConsolidado::Cinza;
        }
        // Changes the text only, so the numbers still serve the grand totals. Column 0 is left out
        // because it holds the category's id.
        for (int c = 1; c <= 10; ++c)
            if (t.celulas[r][static_cast<size_t>(c)] == QLatin1String("0"))
                t.celulas[r][static_cast<size_t>(c)] = QStringLiteral("-");
        // A dash in column 2 counts as text, so the row of a kind that does not apply to the
        // category is coloured too.
        if (!t.celulas[r][2].trimmed().isEmpty())
            for (int c = 1; c <= 8; ++c)
                t.fundos[r][static_cast<size_t>(c)] = FundoConsolidado::Informacao;
        // Every fourth row from 3 is a category's total. This comes after the colouring above and
        // overrides it from column 2 on, leaving column 1 as it was.
        if (r % 4 == 3)
            for (int c = 2; c <= 10; ++c)
                t.fundos[r][static_cast<size_t>(c)] = FundoConsolidado::Cinza;
    }

    const QString tipos[] = {QStringLiteral("Mina"), QStringLiteral("Usina"), QStringLiteral("Total")};
    for (size_t l = 0; l < 3; ++l)
        t.totais[l][0] = tipos[l];
    // Columns 9 and 10 are included, so this must follow the sums per semester. The totals have
    // one column less before the figures, hence c - 1: grid column 3 lands in 2 and column 10 in
    // 9. A total of 0 keeps its "0", with no dash.
    for (int c = 3; c <= 10; ++c) {
        qint64 minas = 0;
        qint64 usinas = 0;
        for (int k = 0; k < categorias; ++k) {
            minas += valores[TabelaConsolidado::linha(k, 0)][static_cast<size_t>(c)];
            usinas += valores[TabelaConsolidado::linha(k, 1)][static_cast<size_t>(c)];
        }
        const auto coluna = static_cast<size_t>(c - 1);
        t.totais[0][coluna] = formata(minas);
        t.totais[1][coluna] = formata(usinas);
        t.totais[2][coluna] = formata(minas + usinas);
    }
    return t;
}

} // namespace zev::unidades
