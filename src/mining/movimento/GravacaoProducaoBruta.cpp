/*
 * Turns a filled-in movement line into rows and takes one away again. The two public commands each
 * hand EmTransacao a lambda, and the steps inside share its Execucao and stop at the first false.
 * Saving prepares the rows of other tables first, then has IncluirRegistro write the line, and
 * settles the KVT correlation last. Statements here address the line by binding ValoresDaLinha to
 * kCondicaoLinha. TiposMensais drives both the monthly writes and the monthly deletes.
 */
#include "mining/movimento/GravacaoProducaoBruta.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "maintenance/CascataUnidades.h"
#include "unidades/dadosbasicos/UnidadeCadastrada.h"
#include "unidades/kvt/ManutencaoKVT.h"
#include "unidades/terceiros/FornecedoresMinerio.h"

#include <QStringList>

namespace zev::mineracao {

namespace {

using F = FiguraMensal;

// The insert lists bind by position, so these seven columns must stay in the order in which
// ValoresDaLinha returns its values.
const QString kColunasLinha =
    QStringLiteral("MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, IdMinerio");

// An empty optional becomes an invalid QVariant, which Qt SQL binds as NULL, so a blank figure
// stays distinct from a stored 0.
template <class T> QVariant nulo(const std::optional<T>& v)
{
    return v ? QVariant::fromValue(*v) : QVariant();
}

// marcadores(3) gives "?, ?, ?". The count passed must match both the column list and the values
// bound.
QString marcadores(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// Tests the year's sum rather than each month, at two decimal places, so leftovers of
// floating-point addition do not count as a quantity.
bool zero(const MesesMovimento& meses, F f)
{
    return IguaisNasCasas(meses.total(f), 0, 2);
}

// The kinds in the order the save writes them, with the figures interleaved month by month.
struct TipoMensal {
    const char* tabela;
    QList<F> figuras;
};

// The order inside figuras matters too: IncluirMensal builds both the column names and the month
// values from it. A table absent from this list would be neither written by the save nor emptied
// when the line is deleted.
const QList<TipoMensal>& TiposMensais()
{
    static const QList<TipoMensal> tipos{
        {"tb_Mov_Producao_Bruta_Producao", {F::QtdProducao}},
        {"tb_Mov_Producao_Bruta_Venda", {F::QtdVenda, F::ValorVenda}},
        {"tb_Mov_Producao_Bruta_Consumo", {F::QtdConsumo, F::ValorConsumo}},
        {"tb_Mov_Producao_Bruta_Transf_Tratamento", {F::QtdTransfTratamento}},
        {"tb_Mov_Producao_Bruta_Transf_Transformacao", {F::QtdTransfTransformacao, F::ValorTransfTransformacao}},
        {"tb_Mov_Producao_Bruta_Tratamento", {F::QtdTratamento}},
    };
    return tipos;
}

bool IncluirProdGeral(Execucao& ex, const ChaveRelatorio& chave, const LinhaMovimento& linha,
                      const MovimentoProducaoBruta& dados)
{
    // The order serves both the SET list and the tail of the INSERT's columns. A missing sign is
    // stored as one blank, not NULL. The third-party land flag is stored as -1 for true, and an
    // unanswered one is stored as 0, like false.
    const QVariantList valores{nulo(dados.estoqueInicial),    nulo(dados.estoqueFinal),
                               nulo(dados.ajusteEstoque),     dados.sinalAjusteEstoque.value_or(QStringLiteral(" ")),
                               nulo(dados.vendaBrutaMinerio), dados.produzidoTerrenoTerceiro.value_or(false) ? -1 : 0};
    // The SET placeholders come before those of the condition, hence valores first and the key
    // after it.
    if (!ex.executa(QStringLiteral("UPDATE tb_Mov_Producao_Bruta_Minerio SET EstoqueInicial = ?, EstoqueFinal = ?, "
                                   "AjusteEstoque = ?, SinalAjusteEstoque = ?, VendaBrutaMinerio = ?, "
                                   "ProduzidoTerrenoTerceiro = ?") +
                        kCondicaoLinha,
                    valores + ValoresDaLinha(chave, linha)))
        return false;
    // SQLite counts a matched row even when its values do not change, so saving an unchanged line
    // still stops here and does not try to insert a duplicate.
    if (ex.linhasAfetadas() > 0)
        return true;
    // Here the key columns lead, so the values are joined the other way round: 7 key values and 6
    // head values make the 13 markers.
    return ex.executa(QStringLiteral("INSERT INTO tb_Mov_Producao_Bruta_Minerio (") + kColunasLinha +
                          QStringLiteral(", EstoqueInicial, EstoqueFinal, AjusteEstoque, SinalAjusteEstoque, "
                                         "VendaBrutaMinerio, ProduzidoTerrenoTerceiro) VALUES (") +
                          marcadores(13) + QStringLiteral(")"),
                      ValoresDaLinha(chave, linha) + valores);
}

bool IncluirMensal(Execucao& ex, const ChaveRelatorio& chave, const LinhaMovimento& linha, const TipoMensal& tipo,
                   const MesesMovimento& meses)
{
    // Filled in the order of tipo.figuras, the same order TabelaDasFiguras gives the columns. For
    // sales, index 0 is QtdVenda and index 1 is ValorVenda.
    QList<MesesFigura> figuras;
    for (const F f : tipo.figuras)
        figuras << meses[f];
    return GravaMensal(ex, TabelaDasFiguras(tipo.tabela, tipo.figuras), ChaveMensalDaLinha(chave, linha), figuras);
}

// The loop runs over the offered substances, not the chosen ones, so a chosen substance that is
// not among those offered is not written.
bool IncluirSubstancia(Execucao& ex, const ChaveRelatorio& chave, const LinhaMovimento& linha,
                       const GravacaoMovimento& gravacao)
{
    for (const qint64 id : gravacao.substanciasOferecidas) {
        // The substance id goes eighth, after the line's seven values, which fits both the
        // condition with its added IdSubstancia and the start of the INSERT.
        const QVariantList chaveSubstancia = ValoresDaLinha(chave, linha) << id;
        const auto escolhida = std::find_if(gravacao.dados.substancias.cbegin(), gravacao.dados.substancias.cend(),
                                            [id](const SubstanciaMovimento& s) { return s.idSubstancia == id; });
        if (escolhida == gravacao.dados.substancias.cend()) {
            if (!ex.executa(QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Substancia") + kCondicaoLinha +
                                QStringLiteral(" AND IdSubstancia = ?"),
                            chaveSubstancia))
                return false;
            continue;
        }
        const QVariantList figuras{nulo(escolhida->contido), nulo(escolhida->teor)};
        if (!ex.executa(QStringLiteral("UPDATE tb_Mov_Producao_Bruta_Substancia SET Contido = ?, Teor = ?") +
                            kCondicaoLinha + QStringLiteral(" AND IdSubstancia = ?"),
                        figuras + chaveSubstancia))
            return false;
        // Insert only when the update matched nothing: 8 key values plus content and grade make
        // the 10 markers.
        if (ex.linhasAfetadas() == 0 &&
            !ex.executa(QStringLiteral("INSERT INTO tb_Mov_Producao_Bruta_Substancia (") + kColunasLinha +
                            QStringLiteral(", IdSubstancia, Contido, Teor) VALUES (") + marcadores(10) +
                            QStringLiteral(")"),
                        chaveSubstancia + figuras))
            return false;
    }
    return true;
}

// Nothing leaves the mine: the five destination totals are zero.
bool SemDestinacao(const MesesMovimento& meses)
{
    // Production and the value figures are left out on purpose: a line that produced 100 and keeps
    // it all in stock has no destination.
    for (const F f : {F::QtdVenda, F::QtdTratamento, F::QtdConsumo, F::QtdTransfTratamento, F::QtdTransfTransformacao})
        if (!zero(meses, f))
            return false;
    return true;
}

// The KVT key takes the process as formatted text, so VELM 123456 of 2001 enters it as
// 123.456/2001.
ChaveKVT ChaveKVTDaLinha(const LinhaMovimento& linha)
{
    return ChaveKVT::bruta(linha.idMina, linha.processo(), linha.idMinerio, linha.idMunicipio);
}

} // namespace

bool IncluirRegistro(Execucao& ex, const ChaveRelatorio& chave, const LinhaMovimento& linha,
                     const GravacaoMovimento& gravacao)
{
    const MesesMovimento& meses = gravacao.dados.meses;
    if (!IncluirProdGeral(ex, chave, linha, gravacao.dados))
        return false;
    for (const TipoMensal& tipo : TiposMensais()) {
        // One figure other than zero is enough to write the kind, so a sale with quantity 0 and
        // value 500 is still stored.
        const bool comFiguras =
            std::any_of(tipo.figuras.cbegin(), tipo.figuras.cend(), [&meses](F f) { return !zero(meses, f); });
        if (comFiguras && !IncluirMensal(ex, chave, linha, tipo, meses))
            return false;
    }
    // The transfers are written before the supplier rows are rebuilt below, since that rebuild
    // draws on the stored transfers.
    if (!ExcluirRegistrosZerados(ex, chave, linha, meses) || !IncluirSubstancia(ex, chave, linha, gravacao) ||
        !IncluirTransferencia(ex, chave, linha, gravacao.transferencias, gravacao.vendaRespondidaNao))
        return false;
    // Only the first entry's marca is consulted, and it stands for the whole list. A filled mark
    // ends the save here; an empty list still goes on to the rebuild, so removing the last
    // transfer also refreshes the supplier rows.
    if (!gravacao.transferencias.isEmpty() && !gravacao.transferencias.first().marca.isEmpty())
        return true;
    return Incluir_Fornecedor_Minerio(ex, chave, linha.idMinerio);
}

bool GravaMovimentoProducaoBruta(const ChaveRelatorio& chave, const LinhaMovimento& linha,
                                 const GravacaoMovimento& gravacao, const OpcoesGravacao& opcoes,
                                 ResultadoGravacao& resultado, QSqlError* erro)
{
    // Cleared first so nothing of an earlier call remains. The counter may already be set when a
    // later step fails, so read resultado only after a true return.
    resultado = ResultadoGravacao{};
    const bool semDestinacao = SemDestinacao(gravacao.dados.meses);
    const ChaveKVT kvt = ChaveKVTDaLinha(linha);
    QList<qint64> substancias;
    for (const SubstanciaMovimento& s : gravacao.dados.substancias)
        substancias << s.idSubstancia;
    return EmTransacao(erro, [&](Execucao& ex) {
        if (!unidades::ExigeUnidade(ex, chave, unidades::UnidadeRelatorio::Mina, {QStringLiteral("IdMina")},
                                    {linha.idMina}))
            return false;
        for (const DestinoRetirado destino : opcoes.destinosRetirados)
            if (!ExcluirDestinoRetirado(ex, chave, linha, destino))
                return false;
        if (opcoes.zeraPrecoMedio && !ZeraPrecoMedioVenda(ex, chave, linha.idMina, resultado.gruposPrecoMedio))
            return false;
        if (opcoes.dependencias.existe() && !ExcluirDependencias(ex, chave, linha, opcoes.dependencias))
            return false;
        MatrizSubstanciaExc instantaneo;
        // One flag governs both the snapshot and its return. A new line has no earlier correlation
        // rows to keep, and a line with a destination loses them all below.
        const bool guardaKVT = opcoes.alteracao && semDestinacao;
        // The snapshot has to be taken before IncluirRegistro rewrites the line; instantaneo then
        // carries the rows to Controla_Inclusao_KVT.
        if (guardaKVT && !Controla_Exclusao_KVT(ex, OrigemKVT::Bruta, chave, kvt, instantaneo))
            return false;
        if (!IncluirRegistro(ex, chave, linha, gravacao))
            return false;
        if (guardaKVT && !Controla_Inclusao_KVT(ex, instantaneo))
            return false;
        // The functions called next take no Execucao, so their error comes back in erroKVT and is
        // passed to the transaction through ex.falha.
        QSqlError erroKVT;
        const bool kvtOk = semDestinacao ? Verifica_Substancia_KVT(OrigemKVT::Bruta, chave, kvt, substancias,
                                                                   resultado.idsKVT, &erroKVT)
                                         : Excluir_Todo_Registro_Substancia_KVT(OrigemKVT::Bruta, chave, kvt, &erroKVT);
        return kvtOk || ex.falha(erroKVT);
    });
}

bool ExcluiMovimentoProducaoBruta(const ChaveRelatorio& chave, const LinhaMovimento& linha, bool cascataMina,
                                  QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) {
        QSqlError erroExterno;
        // Runs while the line's own rows still exist. Its error also arrives apart from ex and has
        // to be handed over.
        if (cascataMina && !ExcluiDependenciasMina(chave, linha.velm, linha.anoVelm, QString::number(linha.idMina),
                                                   QString::number(linha.idMunicipio), QString::number(linha.idMinerio),
                                                   7, &erroExterno))
            return ex.falha(erroExterno);
        for (const TipoMensal& tipo : TiposMensais())
            if (!ex.executa(QStringLiteral("DELETE FROM ") + QLatin1String(tipo.tabela) + kCondicaoLinha,
                            ValoresDaLinha(chave, linha)))
                return false;
        // The short-circuit fixes the order: grades, then plant feed, then the head row. The
        // supplier rebuild comes after the feed is gone, so this line's transfers no longer count
        // in it.
        if (!ex.executa(QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Substancia") + kCondicaoLinha,
                        ValoresDaLinha(chave, linha)) ||
            !ExcluirAlimentacaoUsina(ex, chave, linha) ||
            !ex.executa(QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Minerio") + kCondicaoLinha,
                        ValoresDaLinha(chave, linha)) ||
            !Incluir_Fornecedor_Minerio(ex, chave, linha.idMinerio))
            return false;
        return Excluir_Todo_Registro_Substancia_KVT(OrigemKVT::Bruta, chave, ChaveKVTDaLinha(linha), &erroExterno) ||
               ex.falha(erroExterno);
    });
}

} // namespace zev::mineracao
