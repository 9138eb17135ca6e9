/*
 * Reads and stores a report's two closing texts through one pair of helpers, which learn the table
 * and column from a TabelaTexto. A save looks for a suggestions row first, then writes both texts
 * in one transaction and adds up the rows touched.
 */
#include "registration/informacoes/InformacoesComplementares.h"

#include "core/BancoDados.h"

#include <algorithm>

namespace zev {

namespace {

struct TabelaTexto {
    const char* tabela;
    const char* coluna;
};

constexpr TabelaTexto kInformacao{"tb_Informacao_Adicional", "informacaoAdicional"};
constexpr TabelaTexto kSugestao{"tb_Sugestao_Critica", "SugestaoCritica"};

// Names cannot be bound as ? parameters, so they go into the SQL here, from the constants above;
// %2 may occur several times in a template.
QString comando(const char* modelo, const TabelaTexto& t)
{
    return QString::fromLatin1(modelo).arg(QLatin1String(t.tabela), QLatin1String(t.coluna));
}

// A failed query and a missing row both give nullopt; the error kept in ex tells them apart.
std::optional<QString> le(Execucao& ex, const ChaveRelatorio& chave, const TabelaTexto& t)
{
    const auto linhas = ex.seleciona(comando("SELECT %2 FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?", t),
                                     {chave.declarante, chave.anoBase});
    if (!linhas || linhas->isEmpty())
        return std::nullopt;
    return linhas->first().value(0).toString();
}

// The upsert needs a unique key over the two report columns. linhas is added to, not set: a stored
// text and a blank one without a row give 1 + 0 = 1.
bool grava(Execucao& ex, const ChaveRelatorio& chave, const TabelaTexto& t, const QString& texto, int& linhas)
{
    const bool ok =
        TextoEmBranco(texto)
            ? ex.executa(QStringLiteral("DELETE FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?")
                             .arg(QLatin1String(t.tabela)),
                         {chave.declarante, chave.anoBase})
            : ex.executa(comando("INSERT INTO %1 (MineradorCPF_CNPJ, AnoBaseZev, %2) VALUES (?, ?, ?) "
                                 "ON CONFLICT (MineradorCPF_CNPJ, AnoBaseZev) DO UPDATE SET %2 = excluded.%2",
                                 t),
                         {chave.declarante, chave.anoBase, texto});
    if (ok)
        linhas += ex.linhasAfetadas();
    return ok;
}

} // namespace

// An empty or null string counts as blank, since all_of holds for an empty range.
bool TextoEmBranco(const QString& texto)
{
    return std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c == QLatin1Char(' '); });
}

bool LeInformacoesComplementares(const ChaveRelatorio& chave, InformacoesComplementares& dados, QSqlError* erro)
{
    Execucao ex;
    dados.informacao = le(ex, chave, kInformacao);
    dados.sugestao = le(ex, chave, kSugestao);
    return ex.entregaErro(erro);
}

bool GravaInformacoesComplementares(const ChaveRelatorio& chave, const QString& informacao, const QString& sugestao,
                                    bool& sugestaoExistia, QSqlError* erro, int* linhasGravadas)
{
    int linhas = 0;
    if (linhasGravadas != nullptr)
        *linhasGravadas = 0;
    return EmTransacao(erro, [&](Execucao& ex) {
        // Looked up before the writes, or a suggestion just inserted would pass for an old one.
        sugestaoExistia = ex.existe(QStringLiteral("SELECT 1 FROM tb_Sugestao_Critica "
                                                   "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                                    {chave.declarante, chave.anoBase});
        const bool ok = ex.ok() && grava(ex, chave, kInformacao, informacao, linhas) &&
                        grava(ex, chave, kSugestao, sugestao, linhas);
        if (ok && linhasGravadas != nullptr)
            *linhasGravadas = linhas;
        return ok;
    });
}

} // namespace zev
