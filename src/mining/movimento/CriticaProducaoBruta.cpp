/*
 * Checks a raw-production movement line and turns the first thing wrong into a description the
 * screen can show. CriticaMovimentacao walks through the input in a fixed order, calling
 * DadosGridOK for the two grids and ErroEmTransferencia last for the plants. The resulting
 * FalhaMovimento names a target, which FalhaNaTela translates into controls, columns or a cell.
 * These steps work on the values passed in; the remaining functions query the database for the
 * operational situation, the cost groups and the CFEM notice, and hand back any query error.
 */
#include "mining/movimento/CriticaProducaoBruta.h"

#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "mining/movimento/CalculoProducaoBruta.h"
#include "platform/Mensagens.h"

namespace zev::mineracao {

namespace {

using F = FiguraMensal;
using platform::vbCritical;
using platform::vbInformation;

// Builds the failure for a missing entry. The nonzero number makes FalhaNaTela take the message by
// number, so the text stays empty.
FalhaMovimento obrigatorio(AlvoMovimento alvo)
{
    return {109, {}, vbCritical, alvo};
}

// Builds a failure that carries its own wording. The number 0 is what sends FalhaNaTela to the
// text.
FalhaMovimento texto(const QString& mensagem, int icone, AlvoMovimento alvo)
{
    return {0, mensagem, icone, alvo};
}

} // namespace

std::optional<CelulaMovimento> DadosGridOK(const MesesMovimento& meses)
{
    // clang-format off
    static const std::pair<F, F> pares[] = {
        {F::QtdVenda, F::ValorVenda},
        {F::QtdConsumo, F::ValorConsumo},
        {F::ValorTransfTransformacao, F::QtdTransfTransformacao},
    };
    // clang-format on
    QList<std::pair<const MesesFigura*, const MesesFigura*>> figuras;
    // The pairs are added in the order of the table because the result's index is used on `pares`
    // again below. A new pair needs no other change here.
    for (const auto& [a, b] : pares)
        figuras.append(std::pair{&meses[a], &meses[b]});
    const std::optional<ParIncompleto> par = PrimeiroParIncompleto(figuras);
    if (!par)
        return std::nullopt;
    const auto& [a, b] = pares[par->par];
    // Points at the figure still to be typed. With a consumption quantity of 10 and no value in a
    // month, the second pair is incomplete and its first figure is not zero, so ValorConsumo is
    // returned.
    return CelulaMovimento{par->primeiroZero ? a : b, par->mes};
}

// Compares the plants recorded with the year totals in one of two ways. With the sale question
// visible, just the sold ore counts and the grid may exceed the plants; otherwise treatment and
// transfer must match them exactly to two decimals.
std::optional<FalhaMovimento> ErroEmTransferencia(const EntradaCriticaMovimento& e)
{
    const auto falha = [](const QString& mensagem, int icone = vbCritical) {
        return texto(mensagem, icone, AlvoMovimento::Transferencia);
    };
    // Adds the quantities of the rows that meet the condition and rounds once at the end, so that
    // small binary remainders of the sum do not upset the comparisons.
    const auto soma = [&e](const std::function<bool(const TransferenciaUsinaMP&)>& conta) {
        double total = 0;
        for (const TransferenciaUsinaMP& t : e.transferencias)
            if (conta(t))
                total += t.quantidade;
        return Arredonda(total, 2);
    };
    if (e.vendaVisivel) {
        if (!e.vendaSim)
            return std::nullopt;
        if (e.transferencias.isEmpty())
            return falha(QStringLiteral(
                "Não existe quantidade de Minério Vendido para usina(s) declarado em alimentação da usina."));
        // Rows with a blank mark are the ones counted as sold to a plant; those marked "SIM" or
        // "NÃO" stay out of this sum.
        const double vendido = soma([](const TransferenciaUsinaMP& t) { return t.marca.trimmed().isEmpty(); });
        // Only an excess on the plants' side is refused: 120 sold in the grid against 100 at the
        // plants passes, 100 against 100.01 does not.
        if (ComparaNasCasas(TotalRodape(e.meses, F::QtdVenda), vendido, 2) < 0)
            return falha(QStringLiteral("A quantidade de minério vendido para a usina considerada excede o valor "
                                        "declarado na coluna 'Vendas'."));
        return std::nullopt;
    }
    const double transferido = TotalRodape(e.meses, F::QtdTransfTratamento);
    const double tratado = TotalRodape(e.meses, F::QtdTratamento);
    // Without plant rows the line passes just when the grid has neither treatment nor transfer.
    // This comes before the sums, which would otherwise report a mismatch instead of asking for
    // the plants.
    if (e.transferencias.isEmpty()) {
        if (ZeroNasCasas(transferido) && ZeroNasCasas(tratado))
            return std::nullopt;
        return falha(QStringLiteral("Havendo Tratamento e/ou Transferência(s), antes de salvar os dados da "
                                    "Movimentação bruta, é necessário informar qual(is) (a)s usina(s) de destino e "
                                    "a(s) quantidade(s) de minério envolvida(s) nesta(s) operação(ões). Clique no "
                                    "botão 'Alimentação das Usinas'."),
                     vbInformation);
    }
    // The whole is compared first and its parts after it. With 70 treated and 30 transferred, the
    // rows must add up to 100, of which 70 are marked "SIM" and 30 "NÃO"; the two swapped would
    // pass here and fail at the next check.
    if (!IguaisNasCasas(soma([](const TransferenciaUsinaMP&) { return true; }), transferido + tratado, 2))
        return falha(QStringLiteral(
            "Quantidade de Transferência Informada não corresponde à cadastrada em Dados de Alimentação das Usinas."));
    if (!IguaisNasCasas(soma([](const TransferenciaUsinaMP& t) { return t.marca.trimmed() == QLatin1String("SIM"); }),
                        tratado, 2))
        return falha(QStringLiteral("Quantidade de Minério p/ Tratamento Informada em Dados de Alimentação das Usinas "
                                    "não corresponde à cadastrada."));
    // Once the whole and the "SIM" part agree, this catches rows with another mark: 70 "SIM" and
    // 30 blank pass both checks above, but the "NÃO" sum is 0 instead of 30.
    if (!IguaisNasCasas(soma([](const TransferenciaUsinaMP& t) { return t.marca.trimmed() == QStringLiteral("NÃO"); }),
                        transferido, 2))
        return falha(QStringLiteral("Quantidade de Minério p/ Transferência Informada em Dados de Alimentação das "
                                    "Usinas não corresponde à cadastrada."));
    return std::nullopt;
}

Falha FalhaNaTela(const FalhaMovimento& f)
{
    Falha falha = f.mensagem != 0 ? Falha::Numero(f.mensagem, f.icone) : Falha::Texto(f.texto, f.icone);
    // The last name in the list receives the focus, so the order of the names matters and the list
    // must not be empty. Targets whose focus goes to another control call pinta and focaliza
    // themselves.
    const auto marca = [&falha](const QStringList& controles) { falha.pinta(controles).focaliza(controles.last()); };
    const QString quantidades = QStringLiteral("TdbGridProd");
    const QString valores = QStringLiteral("TdbGridProdVlr");
    switch (f.alvo) {
    case AlvoMovimento::FrameVenda:
        falha
            .pinta({QStringLiteral("Frame2"), QStringLiteral("optNaoDestino"), QStringLiteral("optSimDestino"),
                    QStringLiteral("Label3")})
            .focaliza(QStringLiteral("optSimDestino"));
        break;
    case AlvoMovimento::Mina:
        marca({QStringLiteral("cmbMina")});
        break;
    case AlvoMovimento::Processo:
        marca({QStringLiteral("cmbVELM")});
        break;
    case AlvoMovimento::Municipio:
        marca({QStringLiteral("cmbMunicipio")});
        break;
    case AlvoMovimento::Minerio:
        marca({QStringLiteral("cmbMinerio")});
        break;
    case AlvoMovimento::Substancia:
        marca({QStringLiteral("cmbSubstancia")});
        break;
    case AlvoMovimento::Terreno:
        marca({QStringLiteral("lblProdterrenoTerc"), QStringLiteral("FraMinerioTerceiro"),
               QStringLiteral("optProdTerrenoNao"), QStringLiteral("optProdTerrenoSim")});
        break;
    case AlvoMovimento::EstoqueInicial:
        marca({QStringLiteral("txtEstInicial")});
        break;
    case AlvoMovimento::Sinal:
        falha.pinta({QStringLiteral("Option1"), QStringLiteral("Option2")}).focaliza(QStringLiteral("Option1"));
        break;
    case AlvoMovimento::Grades:
        // Grid columns are counted from 1 here. The quantities fill the first grid and the
        // remaining figures the second, where the count starts at 1 again.
        for (int c = 1; c <= kQuantidadesMensais; ++c)
            falha.pintaColuna(quantidades, c);
        for (int c = 1; c <= kFigurasMensais - kQuantidadesMensais; ++c)
            falha.pintaColuna(valores, c);
        falha.focaliza(quantidades);
        break;
    case AlvoMovimento::Producao:
        falha.pintaColuna(quantidades, static_cast<int>(F::QtdProducao) + 1).focaliza(quantidades);
        break;
    case AlvoMovimento::Celula: {
        // The enumeration holds the quantities before the values, and this split depends on it: a
        // figure below kQuantidadesMensais goes to column figura + 1 of the quantities, and the
        // first one after them to column 1 of the values.
        const int figura = static_cast<int>(f.figura);
        const bool quantidade = figura < kQuantidadesMensais;
        const QString grade = quantidade ? quantidades : valores;
        // The grid takes the focus first (the screen's): its focus would end the error style.
        falha.marcaCelula(grade, f.mes, quantidade ? figura + 1 : figura - kQuantidadesMensais + 1);
        break;
    }
    case AlvoMovimento::Contido:
        // The entry is selected as well as the field marked, since the contained quantity in that
        // field belongs to one substance of the list.
        falha.selecionaItem(QStringLiteral("lstSubstancia"), f.substancia);
        marca({QStringLiteral("txtResMedCont")});
        break;
    case AlvoMovimento::Transferencia:
        marca({QStringLiteral("cmdTransferencia")});
        break;
    // These two targets mark nothing, so the result carries the message alone.
    case AlvoMovimento::Refresca:
    case AlvoMovimento::Nenhum:
        break;
    }
    return falha;
}

// Returns at the first failure, so the order decides which message appears when several apply: the
// choices, the stocks and the sign, the operational situation, the grids, the substances and
// finally the plants.
std::optional<FalhaMovimento> CriticaMovimentacao(const EntradaCriticaMovimento& e)
{
    if (e.vendaVisivel && !e.vendaSim && !e.vendaNao)
        return texto(
            QStringLiteral("Por favor, indique se houve venda bruta de minério para Usina localizada dentro da mina."),
            vbInformation, AlvoMovimento::FrameVenda);
    if (!e.minaEscolhida)
        return obrigatorio(AlvoMovimento::Mina);
    if (!e.processoEscolhido)
        return obrigatorio(AlvoMovimento::Processo);
    if (!e.municipioEscolhido)
        return obrigatorio(AlvoMovimento::Municipio);
    if (!e.minerioEscolhido)
        return obrigatorio(AlvoMovimento::Minerio);
    if (!e.terrenoSim && !e.terrenoNao)
        return obrigatorio(AlvoMovimento::Terreno);
    // Blank is refused but a typed zero is accepted; the zero then matters for the checks on a
    // process not in activity.
    if (e.estoqueInicial.trimmed().isEmpty())
        return obrigatorio(AlvoMovimento::EstoqueInicial);
    // A zero adjustment ("0" typed, "0,00" shown) is no adjustment: it has no sign to give.
    if (!e.ajuste.trimmed().isEmpty() && !ZeroNasCasas(ValorNumerico(e.ajuste)) && !e.sinalMais && !e.sinalMenos)
        return texto(QStringLiteral("Informar o Sinal de Ajuste de Estoque Soma(+) ou Subtração(-)."), vbCritical,
                     AlvoMovimento::Sinal);
    // A process without a recorded situation is not taken as one in activity.
    const bool emAtividade = e.situacaoOperacional == 0;
    const bool semEstoqueInicial = ZeroNasCasas(ValorNumerico(e.estoqueInicial));
    // With no stock and no activity there is nothing to move, so each figure's year total has to
    // be zero, quantities and values alike.
    if (!emAtividade && semEstoqueInicial) {
        for (int f = 0; f < kFigurasMensais; ++f)
            if (!ZeroNasCasas(TotalRodape(e.meses, static_cast<F>(f))))
                return texto(QStringLiteral("Sendo o VELM, cuja situação operacional é 'PARALISADA' ou 'NÃO INICIADA', "
                                            "e o Estoque Inicial igual a zero as grades não devem conter informação."),
                             vbCritical, AlvoMovimento::Grades);
    }
    // With an initial stock just production is barred: a stopped process with 500 in stock may
    // declare 200 sold, but not 1 produced.
    if (!emAtividade && !semEstoqueInicial && !ZeroNasCasas(TotalRodape(e.meses, F::QtdProducao)))
        return texto(QStringLiteral("Tendo o VELM situação operacional 'PARALISADA' ou 'NÃO INICIADA', não poderá ser "
                                    "declarada Produção."),
                     vbCritical, AlvoMovimento::Producao);
    if (e.estoqueFinal.trimmed().isEmpty())
        return obrigatorio(AlvoMovimento::Nenhum);
    if (const auto celula = DadosGridOK(e.meses)) {
        FalhaMovimento falha = texto(QStringLiteral("Existe na(s) Grade(s) pelo menos uma Quantidade sem o "
                                                    "correspondente Valor ou vice-versa. Favor corrigir observando o "
                                                    "foco."),
                                     vbCritical, AlvoMovimento::Celula);
        // The month and the figure travel with the failure because the Celula target needs both to
        // find its grid and column.
        falha.figura = celula->figura;
        falha.mes = celula->mes;
        return falha;
    }
    // Zero is accepted; the refusal starts at -0.01, the first negative amount at two decimals.
    if (ComparaNasCasas(ValorNumerico(e.estoqueFinal), 0, 2) < 0)
        return texto(QStringLiteral("Valor do Estoque Final não pode ser negativo"), vbCritical,
                     AlvoMovimento::Refresca);
    if (e.substanciasListadas == 0)
        return obrigatorio(AlvoMovimento::Substancia);
    // clang-format off
    const std::pair<const std::optional<int>&, int> teores[] = {
        {e.faltaContido, 109},
        {e.teorAcima100, 183},
        {e.teorAcimaMilhao, 184},
    };
    // clang-format on
    for (const auto& [indice, mensagem] : teores)
        if (indice) {
            // The table's order decides, not the place in the list: a substance without contained
            // quantity is reported before one whose grade is too high. The index lets FalhaNaTela
            // select that entry.
            FalhaMovimento falha{mensagem, {}, vbCritical, AlvoMovimento::Contido};
            falha.substancia = *indice;
            return falha;
        }
    return ErroEmTransferencia(e);
}

bool VerificaSituacaoOperacional(const ChaveRelatorio& chave, const LinhaMovimento& linha, std::optional<int>& situacao,
                                 QSqlError* erro)
{
    Execucao ex;
    const QVariant codigo =
        ex.valor(QStringLiteral("SELECT IdCaracterizacaoOperacional FROM tb_VELM_Minerador_Caracterizacao_Operacional "
                                "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? AND AnoVELM = ?"),
                 {chave.declarante, chave.anoBase, linha.velm, linha.anoVelm});
    // A null value is kept apart from code 0, because 0 is what CriticaMovimentacao takes as in
    // activity. Turning null into 0 would let a process without a recorded situation declare
    // production.
    situacao = codigo.isNull() ? std::nullopt : std::optional<int>(codigo.toInt());
    return ex.entregaErro(erro);
}

bool VerificaCustoInformado(const ChaveRelatorio& chave, bool& custoInformado, QSqlError* erro)
{
    Execucao ex;
    // The joins make a detail row count only when its group and its mine are recorded too. The
    // search covers all mines of the report, not just that of one line.
    custoInformado = ex.existe(
        QStringLiteral("SELECT 1 FROM tb_Mina_Minerador_Grupo_Minerio_Detalhe d JOIN tb_Mina_Minerador_Grupo_Minerio g "
                       "ON g.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND g.AnoBaseZev = d.AnoBaseZev AND g.IdMina = "
                       "d.IdMina AND g.IdGrupoMinerio = d.IdGrupoMinerio JOIN tb_Mina_Minerador m ON "
                       "m.MineradorCPF_CNPJ = d.MineradorCPF_CNPJ AND m.AnoBaseZev = d.AnoBaseZev AND m.IdMina = "
                       "d.IdMina WHERE d.MineradorCPF_CNPJ = ? AND d.AnoBaseZev = ?"),
        {chave.declarante, chave.anoBase});
    return ex.entregaErro(erro);
}

bool EmitirAvisoVerificarCFEM(const ChaveRelatorio& chave, const LinhaMovimento& linha, double totalValorOriginal,
                              const MesesMovimento& meses, QString& aviso, QSqlError* erro)
{
    aviso.clear();
    // This is the same sum TotaisOriginais::de keeps as `valor`. The original total passed in has
    // to be built in that way, or the comparison would report a change where there was none.
    const double total = TotalRodape(meses, F::ValorVenda) + TotalRodape(meses, F::ValorConsumo) +
                         TotalRodape(meses, F::ValorTransfTransformacao);
    // The notice was cleared above, so returning here leaves it empty and not holding the text of
    // an earlier call.
    if (IguaisNasCasas(total, totalValorOriginal, 2))
        return true;
    Execucao ex;
    if (ex.existe(QStringLiteral("SELECT 1 FROM tb_CFEM_Grupo_Minerio_Detalhe WHERE MineradorCPF_CNPJ = ? AND "
                                 "AnoBaseZev = ? AND IdMina = ? AND VELM = ? AND AnoVELM = ? AND IdMunicipio = ? AND "
                                 "IdMinerio = ?"),
                  {chave.declarante, chave.anoBase, linha.idMina, linha.velm, linha.anoVelm, linha.idMunicipio,
                   linha.idMinerio}))
        aviso = QStringLiteral("Foram modificados valores de Venda, Transformação/Consumo/Utilização nesta Mina ou "
                               "Transferências p/ Transformação/Consumo/Utilização , então verifique em Valores de "
                               "Operações para os registros relacionados em CFEM da Produção Bruta.");
    return ex.entregaErro(erro);
}

} // namespace zev::mineracao
