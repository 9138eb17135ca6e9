/*
 * Works out whether a line's plant rows still have a basis and takes away those that don't. The
 * mark stored in each row ties the two halves together: the same mark filters the plants held in
 * memory, looks up the stored rows and selects what is deleted. Functions taking an Execucao work
 * inside the caller's transaction, while the others open their own access to the database. The
 * answer comes back in a reference parameter, and the returned bool tells only whether the
 * database work succeeded.
 */
#include "mining/movimento/DestinoMinerioMP.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "maintenance/CascataTransferencias.h"
#include "mining/movimento/CalculoProducaoBruta.h"
#include "mining/movimento/CriticaProducaoBruta.h"
#include "mining/movimento/GravacaoProducaoBruta.h"
#include "unidades/terceiros/FornecedoresMinerio.h"

#include <algorithm>

namespace zev::mineracao {

namespace {

using F = FiguraMensal;

// The stored mark of the rows a dropped destination removes; empty for every row of the line.
QString marca(DestinoRetirado destino)
{
    // VendaUsina has no mark of its own. The three functions that call this one deal with the sale
    // before asking for a mark, so the empty result is not used as a filter; a new caller has to
    // do the same.
    switch (destino) {
    case DestinoRetirado::TratamentoMina:
        return QStringLiteral("-1");
    case DestinoRetirado::TransferenciaTratamento:
        return QStringLiteral("0");
    case DestinoRetirado::VendaUsina:
        break;
    }
    return {};
}

} // namespace

bool VerificaDestinoMinerio(const ChaveRelatorio& chave, const LinhaMovimento& linha, bool perguntaVisivel,
                            bool soVenda, PerguntaVenda& decisao, QSqlError* erro)
{
    Execucao ex;
    // Rows with a null or blank mark don't count here, so a line holding only unmarked rows still
    // lets perguntaVisivel and soVenda decide.
    const bool marcada =
        ex.existe(QStringLiteral("SELECT 1 FROM tb_Minerio_Transferencia_Usina") + kCondicaoLinha +
                      QStringLiteral(" AND UsinaPropriaMina IS NOT NULL AND TRIM(UsinaPropriaMina) <> ''"),
                  ValoresDaLinha(chave, linha));
    // A failed query must not pass for "no marked row", so the error is handed over before decisao
    // is touched.
    if (!ex.ok())
        return ex.entregaErro(erro);
    // Mantem takes precedence over soVenda: a line with sales only but one stored row marked "0"
    // gives Mantem, not Mostra. Without that row and with the question hidden, the same line gives
    // Mostra.
    if (marcada || perguntaVisivel)
        decisao = PerguntaVenda::Mantem;
    else
        decisao = soVenda ? PerguntaVenda::Mostra : PerguntaVenda::Esconde;
    return true;
}

DestinoMontado MontaDestinoMinerio(const std::optional<QString>& vendaBrutaMinerio, const MesesMovimento& meses)
{
    DestinoMontado d;
    // A line without a stored answer becomes an empty text that matches neither option, which
    // leaves the question hidden and both options clear.
    const QString resposta = vendaBrutaMinerio.value_or(QString());
    d.sim = resposta == QLatin1String("-1");
    d.nao = resposta == QLatin1String("0");
    d.perguntaVisivel = d.sim || d.nao;
    d.botaoTransferencia = d.sim;
    // The sale total is left out on purpose: sales open the button only through the answer "-1". A
    // line answered "0" with 100 sold and nothing else keeps it off, while 5 of consumption turns
    // it on.
    for (const F f : {F::QtdTratamento, F::QtdConsumo, F::QtdTransfTratamento, F::QtdTransfTransformacao})
        if (TotalRodape(meses, f) > 0)
            d.botaoTransferencia = true;
    return d;
}

QString PerguntaRetirada(DestinoRetirado destino)
{
    switch (destino) {
    case DestinoRetirado::VendaUsina:
        return QStringLiteral("As informações de alimentação da usina referentes à venda de minério para usina "
                              "dentro do perímetro da mina serão excluídas. Deseja prosseguir?");
    case DestinoRetirado::TratamentoMina:
        return QStringLiteral("As informações de alimentação da usina referentes à tratamento nesta mina para usina "
                              "dentro do perímetro da mina serão excluídas. Deseja prosseguir?");
    case DestinoRetirado::TransferenciaTratamento:
        break;
    }
    return QStringLiteral("As informações de alimentação da usina referentes à transferência p/ tratamento para "
                          "usina fora do perímetro da mina serão excluídas. Deseja prosseguir?");
}

MatrizTransferencia SemDestinosRetirados(const MatrizTransferencia& matriz, const QList<DestinoRetirado>& retirados)
{
    // A dropped sale wins wherever it stands in the list, since it takes plants of every mark.
    if (retirados.contains(DestinoRetirado::VendaUsina))
        return {};
    MatrizTransferencia ficam;
    // The remaining plants keep their order. With marks "-1", "0", "-1" and only TratamentoMina
    // dropped, just the "0" plant stays; an empty list of dropped destinations keeps them all.
    for (const TransferenciaUsinaMP& t : matriz)
        if (std::none_of(retirados.cbegin(), retirados.cend(),
                         [&t](DestinoRetirado destino) { return t.local == marca(destino); }))
            ficam << t;
    return ficam;
}

bool DestinoFoiRetirado(const ChaveRelatorio& chave, const LinhaMovimento& linha, DestinoRetirado destino,
                        bool perguntaVisivel, bool respostaNao, const MatrizTransferencia& carregada,
                        const MesesMovimento& meses, bool& retirado, QSqlError* erro)
{
    retirado = false;
    // With no plant loaded there is nothing to ask about, so the answer stays false and the
    // database isn't read.
    if (carregada.isEmpty())
        return true;
    if (destino == DestinoRetirado::VendaUsina) {
        retirado = perguntaVisivel && respostaNao;
        return true;
    }
    const F figura = destino == DestinoRetirado::TratamentoMina ? F::QtdTratamento : F::QtdTransfTratamento;
    // A total that isn't zero still justifies the rows, whatever is stored.
    if (!ZeroNasCasas(TotalRodape(meses, figura)))
        return true;
    // The loaded plants only open the way to this point; the stored rows decide. With treatment at
    // zero, a stored "-1" row gives true, while a line holding only "0" rows gives false.
    Execucao ex;
    retirado = ex.existe(QStringLiteral("SELECT 1 FROM tb_Minerio_Transferencia_Usina") + kCondicaoLinha +
                             QStringLiteral(" AND UsinaPropriaMina = ?"),
                         ValoresDaLinha(chave, linha) << marca(destino));
    return ex.entregaErro(erro);
}

bool ExcluirDestinoRetirado(Execucao& ex, const ChaveRelatorio& chave, const LinhaMovimento& linha,
                            DestinoRetirado destino)
{
    // The order matters: the supplier rows are rebuilt from the remaining sales, so this line's
    // rows must be gone first. The chain stops at the first step that fails, and the caller's
    // transaction has to undo the earlier ones.
    if (destino == DestinoRetirado::VendaUsina)
        return ExcluirAlimentacaoUsina(ex, chave, linha) && Incluir_Fornecedor_Minerio(ex, chave, linha.idMinerio) &&
               ex.executa(QStringLiteral("UPDATE tb_Mov_Producao_Bruta_Minerio SET VendaBrutaMinerio = '0'") +
                              kCondicaoLinha,
                          ValoresDaLinha(chave, linha));
    return ExcluirAlimentacaoUsina(ex, chave, linha, marca(destino));
}

// Same removal in a transaction of its own. Inside a save, call ExcluirDestinoRetirado with the
// save's Execucao instead, so that the removal stands or falls with the rest; the two names differ
// by one letter.
bool ExcluiDestinoRetirado(const ChaveRelatorio& chave, const LinhaMovimento& linha, DestinoRetirado destino,
                           QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) { return ExcluirDestinoRetirado(ex, chave, linha, destino); });
}

bool ZeraPrecoMedio(bool perguntaVisivel, bool respostaNao, const MatrizTransferencia& carregada,
                    const TotaisOriginais& originais, const MesesMovimento& meses)
{
    if (perguntaVisivel && respostaNao && carregada.isEmpty())
        return false;
    // Compared to two decimals: 100.00 against 100.004 counts as unchanged, 100.00 against 100.01
    // clears the price.
    return !IguaisNasCasas(originais.venda, TotalRodape(meses, F::QtdVenda), 2);
}

bool ZeraPrecoMedioVenda(Execucao& ex, const ChaveRelatorio& chave, qint64 idMina, int& grupos)
{
    grupos = 0;
    // Mean sale prices are kept only while the report keeps mine costs: some mine has a cost group with an ore.
    bool custoInformado = false;
    // This check doesn't run on ex, so its error is passed to ex by hand; otherwise the enclosing
    // transaction would have no cause to report.
    QSqlError erro;
    if (!VerificaCustoInformado(chave, custoInformado, &erro))
        return ex.falha(erro);
    if (!custoInformado)
        return true;
    // The last condition keeps groups already at zero out of the count. NULL is named apart
    // because NULL <> 0 is not true in SQL. Groups holding 0, 12.5 and NULL give grupos = 2, and a
    // second run gives 0.
    if (!ex.executa(QStringLiteral("UPDATE tb_Mina_Minerador_Grupo_Minerio_Custo SET Custo = 0 WHERE "
                                   "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ? AND IdCusto = 8 AND "
                                   "(Custo IS NULL OR Custo <> 0)"),
                    {chave.declarante, chave.anoBase, idMina}))
        return false;
    grupos = ex.linhasAfetadas();
    return true;
}

bool ZeraPrecoMedioVenda(const ChaveRelatorio& chave, qint64 idMina, int& grupos, QSqlError* erro)
{
    return EmTransacao(erro, [&](Execucao& ex) { return ZeraPrecoMedioVenda(ex, chave, idMina, grupos); });
}

QString AvisoPrecoMedioZerado()
{
    return QStringLiteral("A venda deste minério foi alterada: o preço médio de venda dos grupos de minério desta "
                          "mina foi zerado e deve ser informado novamente no Custo de Lavra.");
}

} // namespace zev::mineracao
