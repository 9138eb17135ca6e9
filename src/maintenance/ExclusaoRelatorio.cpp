#include "maintenance/ExclusaoRelatorio.h"

#include "core/BancoDados.h"
#include "maintenance/ListasTabelas.h"

#include <QVariantList>

#include <algorithm>
#include <optional>

namespace zev {

namespace {

// The complexes, the technicians' links, the operators' links, the mines and the declarant row wait
// for the person pass: the pass reads the links, and the links hang on the units.
constexpr int kSlotsRetidos[] = {22, 26, 78, 81, 138};

// The report's rows of one table.
bool apagaDoRelatorio(Execucao& ex, const ChaveRelatorio& relatorio, const QString& tabela)
{
    return ex.executa(QStringLiteral("DELETE FROM ") + tabela +
                          QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                      {relatorio.declarante, relatorio.anoBase});
}

// The persons the report names in a link table.
std::optional<QList<QVariantList>> pessoasNomeadas(Execucao& ex, const ChaveRelatorio& relatorio,
                                                   const VinculoPessoa& v)
{
    return ex.seleciona(
        QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND %1 IS NOT NULL")
            .arg(QLatin1String(v.coluna), QLatin1String(v.tabelaVinculo)),
        {relatorio.declarante, relatorio.anoBase});
}

// Once the report's links are gone, a person that no link of any stored report names goes too.
bool apagaPessoasSemVinculo(Execucao& ex, const VinculoPessoa& v, const QList<QVariantList>& pessoas)
{
    return ex.executaLote(
        QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND NOT EXISTS (SELECT 1 FROM %3 l WHERE l.%2 = %1.%2)")
            .arg(QLatin1String(v.tabelaPessoa), QLatin1String(v.coluna), QLatin1String(v.tabelaVinculo)),
        pessoas);
}

bool exclui(Execucao& ex, const ChaveRelatorio& relatorio)
{
    QStringList primeiras = TabelasSomenteCascatas();
    primeiras << gstrMatrizTabelas.intervalo(kSlotsCorrelacao.de, kSlotsCorrelacao.ate);
    for (const QString& tabela : primeiras)
        if (!apagaDoRelatorio(ex, relatorio, tabela))
            return false;
    for (int slot = kSlotsRelatorio.de; slot <= kSlotsRelatorio.ate; ++slot) {
        if (std::ranges::find(kSlotsRetidos, slot) != std::end(kSlotsRetidos))
            continue;
        if (!apagaDoRelatorio(ex, relatorio, gstrMatrizTabelas[slot]))
            return false;
    }
    for (const VinculoPessoa& v : kVinculosPessoas) {
        const auto pessoas = pessoasNomeadas(ex, relatorio, v);
        if (!pessoas || !apagaDoRelatorio(ex, relatorio, QLatin1String(v.tabelaVinculo)))
            return false;
        // The technicians' links hang on the complexes and mines, which can go now.
        if (v.slot == 141 && !(apagaDoRelatorio(ex, relatorio, gstrMatrizTabelas[22]) &&
                               apagaDoRelatorio(ex, relatorio, gstrMatrizTabelas[81])))
            return false;
        if (!apagaPessoasSemVinculo(ex, v, *pessoas))
            return false;
    }
    return true;
}

} // namespace

bool ExcluiRelatorio(const ChaveRelatorio& relatorio, QSqlError* erro)
{
    const CacheAmpliada cache;
    return EmTransacao(erro, [&](Execucao& ex) { return exclui(ex, relatorio); });
}

} // namespace zev
