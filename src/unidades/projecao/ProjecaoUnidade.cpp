/*
 * Reads, stores and deletes a projection row and its by-product rows, with SQL put together from
 * the profile's table and column names. The helpers at the top fix one order for key columns, key
 * values and data columns, and the statements bind by that order. Reads run on an `Execucao` of
 * their own, while storing and deleting run inside `EmTransacao`, whose body returns false to give
 * up. The last functions serve the screen with a list query, the check before saving and a text
 * expression.
 */
#include "unidades/projecao/ProjecaoUnidade.h"

#include "core/BancoDados.h"

#include <QVariant>

namespace zev::unidades {

namespace {

// The key columns of a row, in order, and the condition on them.
QStringList colunasChave(const PerfilProjecao& p)
{
    // A profile with unit column `IdMina` and item column `IdMinerio` gives four columns: the two
    // of the report, then `IdMina` and `IdMinerio`. `valoresChave` must follow the same order.
    return QStringList{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")} + p.colunasUnidade +
           QStringList{p.colunaItem};
}

QString condicao(const PerfilProjecao& p, const QString& prefixo = {})
{
    QStringList termos;
    for (const QString& c : colunasChave(p))
        termos << prefixo + c + QStringLiteral(" = ?");
    return QStringLiteral(" WHERE ") + termos.join(QStringLiteral(" AND "));
}

QVariantList valoresChave(const ChaveRelatorio& chave, const LinhaProjecao& linha)
{
    // `linha.unidade` must hold one value per column of `colunasUnidade`; one too few or too many
    // shifts the item to another mark.
    return QVariantList{chave.declarante, chave.anoBase} + linha.unidade + QVariantList{linha.item};
}

QStringList colunasProjecao(const PerfilProjecao& p)
{
    // `LeProjecao` reads these by position, 0 to 4, and `GravaProjecao` binds its values in the
    // same order, so a change here has to be made in both as well.
    return {QStringLiteral("CaracteristicaFisica"), QStringLiteral("CaracteristicaQuimica"),
            p.prefixoProjecao + QLatin1Char('1'), p.prefixoProjecao + QLatin1Char('2'),
            p.prefixoProjecao + QLatin1Char('3')};
}

QString marcas(qsizetype n)
{
    return QStringList(n, QStringLiteral("?")).join(QStringLiteral(", "));
}

} // namespace

bool LeProjecao(const PerfilProjecao& perfil, const ChaveRelatorio& chave, const LinhaProjecao& linha,
                std::optional<Projecao>& dados, QSqlError* erro)
{
    // From here on an empty `dados` with a true result means that the row is not stored; a false
    // result means that a query failed.
    dados.reset();
    Execucao ex;
    const auto linhas = ex.seleciona(
        QStringLiteral("SELECT %1 FROM %2").arg(colunasProjecao(perfil).join(QStringLiteral(", ")), perfil.tabela) +
            condicao(perfil),
        valoresChave(chave, linha));
    if (!linhas)
        return ex.entregaErro(erro);
    if (linhas->isEmpty())
        return true;
    // In the order stored; a substance the catalogue lacks is not listed.
    const auto subprodutos = ex.seleciona(
        QStringLiteral("SELECT s.IdSubstancia, c.DescSubstancia FROM %1 s JOIN tb_Substancia c ON c.IdSubstancia = "
                       "s.IdSubstancia")
                .arg(perfil.tabelaSubprodutos) +
            condicao(perfil, QStringLiteral("s.")) + QStringLiteral(" ORDER BY s.rowid"),
        valoresChave(chave, linha));
    if (!subprodutos)
        return ex.entregaErro(erro);
    const QVariantList& l = linhas->first();
    Projecao d;
    d.caracteristicaFisica = Opcional<QString>(l.at(0));
    d.caracteristicaQuimica = Opcional<QString>(l.at(1));
    d.anoMais1 = Opcional<double>(l.at(2));
    d.anoMais2 = Opcional<double>(l.at(3));
    d.anoMais3 = Opcional<double>(l.at(4));
    for (const QVariantList& s : *subprodutos)
        d.subprodutos << Subproduto{s.at(0).toLongLong(), s.at(1).toString()};
    // Assigned once both queries have succeeded, so a failure on the by-products does not hand
    // over half a row.
    dados = d;
    return true;
}

bool ExisteProjecao(const PerfilProjecao& perfil, const ChaveRelatorio& chave, const LinhaProjecao& linha, bool& existe,
                    QSqlError* erro)
{
    Execucao ex;
    // The answer goes to `existe`; the return value tells whether the query itself worked, so
    // callers look at that first.
    existe =
        ex.existe(QStringLiteral("SELECT 1 FROM %1").arg(perfil.tabela) + condicao(perfil), valoresChave(chave, linha));
    return ex.entregaErro(erro);
}

bool GravaProjecao(const PerfilProjecao& perfil, const ChaveRelatorio& chave, const LinhaProjecao& linha,
                   const Projecao& dados, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!ExigeUnidade(ex, chave, perfil.unidade, perfil.colunasUnidade, linha.unidade))
            return false;
        const QStringList chaves = colunasChave(perfil);
        const QStringList dadosColunas = colunasProjecao(perfil);
        QStringList atualiza;
        // `excluded` names the values the insert brought, so the update part needs no bound values
        // of its own.
        for (const QString& c : dadosColunas)
            atualiza << c + QStringLiteral(" = excluded.") + c;
        const QVariantList valores =
            valoresChave(chave, linha) +
            QVariantList{ValorOuNulo(dados.caracteristicaFisica), ValorOuNulo(dados.caracteristicaQuimica),
                         ValorOuNulo(dados.anoMais1), ValorOuNulo(dados.anoMais2), ValorOuNulo(dados.anoMais3)};
        // `ON CONFLICT` needs a primary key or unique index over exactly these key columns.
        if (!ex.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO UPDATE SET %5")
                            .arg(perfil.tabela, (chaves + dadosColunas).join(QStringLiteral(", ")),
                                 marcas(chaves.size() + dadosColunas.size()), chaves.join(QStringLiteral(", ")),
                                 atualiza.join(QStringLiteral(", "))),
                        valores))
            return false;
        // The old by-products go first and the list is inserted anew, which drops the removed ones
        // and lets `LeProjecao` find the list's order through `rowid`.
        if (!ex.executa(QStringLiteral("DELETE FROM %1").arg(perfil.tabelaSubprodutos) + condicao(perfil),
                        valoresChave(chave, linha)))
            return false;
        QList<QVariantList> subprodutos;
        for (const Subproduto& s : dados.subprodutos)
            subprodutos << (valoresChave(chave, linha) << s.idSubstancia);
        return ex.executaLote(
            QStringLiteral("INSERT INTO %1 (%2, IdSubstancia) VALUES (%3)")
                .arg(perfil.tabelaSubprodutos, chaves.join(QStringLiteral(", ")), marcas(chaves.size() + 1)),
            subprodutos);
    });
}

bool ExcluiProjecao(const PerfilProjecao& perfil, const ChaveRelatorio& chave, const LinhaProjecao& linha,
                    QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        // The main row is deleted last because `linhasAfetadas` is read for the latest statement:
        // zero then means that the row was not there, and the refusal gives up the by-product
        // delete as well.
        if (!ex.executa(QStringLiteral("DELETE FROM %1").arg(perfil.tabelaSubprodutos) + condicao(perfil),
                        valoresChave(chave, linha)) ||
            !ex.executa(QStringLiteral("DELETE FROM %1").arg(perfil.tabela) + condicao(perfil),
                        valoresChave(chave, linha)))
            return false;
        return ex.linhasAfetadas() > 0 || ex.recusa(QStringLiteral("Registro não encontrado."));
    });
}

ConsultaLista ConsultaSubstanciasAgrupadoras()
{
    // The `IN` test keeps one row per substance however many others name it as their group; a join
    // would repeat it.
    return {QStringLiteral("SELECT a.IdSubstancia AS IdAgrupadora, a.DescSubstancia AS DescAgrupadora FROM "
                           "tb_Substancia a WHERE a.IdSubstancia IN (SELECT IdSubstanciaAgrupadora FROM tb_Substancia) "
                           "AND a.DescSubstancia <> ?"),
            {QStringLiteral("ÁGUA MINERAL")}};
}

std::optional<Falha> CriticaProjecao(const EntradaCriticaProjecao& entrada, const QString& comboUnidade,
                                     const QString& comboItem)
{
    if (!entrada.unidadeEscolhida)
        return Falha::Numero(109).pinta({comboUnidade});
    if (!entrada.itemEscolhido)
        return Falha::Numero(109).pinta({comboItem});
    for (int i = 0; i < 3; ++i) {
        if (entrada.anos.at(i).trimmed().isEmpty()) {
            const QString campo = QStringLiteral("txtAnoBase%1").arg(i + 1);
            return Falha::Numero(109).pinta({campo}).focaliza(campo);
        }
    }
    return std::nullopt;
}

QString ExpressaoComUnidade(const QString& descricao, const QString& unidade)
{
    // `NULLIF` turns an empty unit into NULL and `COALESCE` turns NULL into a dash, so Ferro with
    // unit t reads `Ferro  (t)` and without one `Ferro  (-)`. Both arguments are pasted in as SQL
    // text, so a literal must come already quoted.
    return QStringLiteral("%1 || '  (' || COALESCE(NULLIF(%2, ''), '-') || ')'").arg(descricao, unidade);
}

} // namespace zev::unidades
