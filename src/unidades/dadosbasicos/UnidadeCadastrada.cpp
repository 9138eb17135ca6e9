/*
 * Asks the database whether a unit's row is still in the report and turns a missing row into a
 * refusal of the running command. Both checks go through one lookup, which builds its query from
 * the report key plus the caller's columns and keeps a failed read apart from an absent row. The
 * table name of each kind comes from a single function, which also serves the reverse search from
 * table to kind. The checks run on the caller's Execucao, so they belong ahead of its first write.
 */
#include "unidades/dadosbasicos/UnidadeCadastrada.h"

#include "core/BancoDados.h"

namespace zev::unidades {

namespace {

QString tabela(UnidadeRelatorio tipo)
{
    switch (tipo) {
    case UnidadeRelatorio::Mina:
        return QStringLiteral("tb_Mina_Minerador");
    case UnidadeRelatorio::Usina:
        return QStringLiteral("tb_Usina");
    case UnidadeRelatorio::Complexo:
        break;
    }
    return QStringLiteral("tb_Agua_Mineral_Mina_Minerador");
}

// Whether the report holds the row of the unit's table whose columns have these values.
bool existe(Execucao& ex, const ChaveRelatorio& chave, UnidadeRelatorio tipo, const QStringList& colunas,
            const QVariantList& valores, bool& existe)
{
    // Cleared first, so that a return of true with existe still false means "no such unit", while
    // a return of false is left for a failed read.
    existe = false;
    if (colunas.isEmpty() || colunas.size() != valores.size())
        return true;
    QStringList condicoes{QStringLiteral("MineradorCPF_CNPJ = ?"), QStringLiteral("AnoBaseZev = ?")};
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        // One missing value ends the search without a query: an incomplete key names no unit, and
        // the caller then refuses.
        if (valores.at(i).isNull() || valores.at(i).toString().isEmpty())
            return true;
        condicoes << colunas.at(i) + QStringLiteral(" = ?");
    }
    // Values are bound in the order of the conditions: colunas {"IdMina"} with valores {7} binds
    // the declarant, the base year and 7.
    existe = ex.existe(QStringLiteral("SELECT 1 FROM ") + tabela(tipo) + QStringLiteral(" WHERE ") +
                           condicoes.join(QStringLiteral(" AND ")),
                       QVariantList{chave.declarante, chave.anoBase} + valores);
    return ex.ok();
}

} // namespace

std::optional<UnidadeRelatorio> UnidadeDaTabela(const QString& nome)
{
    for (const UnidadeRelatorio tipo : {UnidadeRelatorio::Mina, UnidadeRelatorio::Usina, UnidadeRelatorio::Complexo})
        if (tabela(tipo) == nome)
            return tipo;
    return std::nullopt;
}

QString UnidadeNaoCadastrada(UnidadeRelatorio tipo)
{
    switch (tipo) {
    case UnidadeRelatorio::Mina:
        return QStringLiteral("Mina não cadastrada.");
    case UnidadeRelatorio::Usina:
        return QStringLiteral("Usina não cadastrada.");
    case UnidadeRelatorio::Complexo:
        break;
    }
    return QStringLiteral("Complexo não cadastrado.");
}

bool ExigeUnidade(Execucao& ex, const ChaveRelatorio& chave, UnidadeRelatorio tipo, const QStringList& colunas,
                  const QVariantList& valores)
{
    bool ha = false;
    if (!existe(ex, chave, tipo, colunas, valores, ha))
        return false;
    // A missing unit and a failed read both give false; only the missing unit records the refusal
    // text.
    return ha || ex.recusa(UnidadeNaoCadastrada(tipo));
}

bool ExigeUsinaDestino(Execucao& ex, const ChaveRelatorio& chave, const QString& proprietario, qint64 idUsina,
                       const QString& descUsina)
{
    // The name is part of the condition, so a plant renamed since it was chosen counts as missing,
    // just like a deleted one.
    bool ha = false;
    if (!existe(ex, chave, UnidadeRelatorio::Usina,
                {QStringLiteral("ProprietarioCPF_CNPJ"), QStringLiteral("IdUsina"), QStringLiteral("DescUsina")},
                {proprietario, idUsina, descUsina}, ha))
        return false;
    return ha || ex.recusa(QStringLiteral("A Usina de destino \"%1\" da transferência foi excluída ou alterada. "
                                          "Informe a transferência novamente.")
                               .arg(descUsina));
}

} // namespace zev::unidades
