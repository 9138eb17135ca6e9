/*
 * Turns the month figures of the water movement grids into totals, enabled tabs and refusals, with
 * no database access. CriticaMovimentoAgua sums each side with SomaGrade, runs its checks in a
 * fixed order and stops at the first that fails; FalhaNaTela then maps that refusal to control
 * names. Tab 0 is sales and tab 1 consumption throughout, and the use columns are numbered from 1
 * while their arrays start at 0.
 */
#include "water/movimento/CalculoMovimentoAgua.h"

#include "core/Numeros.h"

namespace zev::agua {

namespace {

using mineracao::kMeses;
using mineracao::MesesFigura;

const QString kMensagemGrade =
    QStringLiteral("Existe pelo menos uma Quantidade sem Valor ou vice-versa na Grade, favor corrigir.");

// Zero is judged at two decimals, so the tiny binary residue that adding months can leave does not
// count as a figure.
bool Zero(double v)
{
    return IguaisNasCasas(v, 0, 2);
}

// The nonzero message number makes FalhaNaTela take the numbered message and ignore texto. The
// default aba of -1 leaves the current tab in front.
FalhaCriticaAgua Obrigatorio(AlvoCriticaAgua alvo, int aba = -1)
{
    FalhaCriticaAgua f;
    f.alvo = alvo;
    f.mensagem = 109;
    f.aba = aba;
    return f;
}

std::optional<FalhaCriticaAgua> CelulaDoLado(const QList<ColunaMensal>& colunas, int aba)
{
    // Columns are the outer loop, so a mismatch in the last month of column 1 is reported before
    // one in the first month of column 2.
    for (qsizetype c = 0; c < colunas.size(); ++c)
        for (int mes = 0; mes < kMeses; ++mes) {
            const bool semQtd = Zero(colunas.at(c).qtd[static_cast<size_t>(mes)]);
            const bool semValor = Zero(colunas.at(c).valor[static_cast<size_t>(mes)]);
            // Both zero or both filled is accepted. A quantity of 10 with a value of 0,00 gives
            // semQtd false and semValor true, so naGradeValor points at the value grid, where the
            // figure is lacking.
            if (semQtd == semValor)
                continue;
            FalhaCriticaAgua f;
            f.alvo = AlvoCriticaAgua::Celula;
            f.texto = kMensagemGrade;
            f.aba = aba;
            f.coluna = static_cast<int>(c) + 1;
            f.mes = mes;
            f.naGradeValor = semValor;
            return f;
        }
    return std::nullopt;
}

} // namespace

double LeCelula(const QString& texto)
{
    return LeNumero(texto).value_or(0);
}

QString CelulaVaziaPreenchida(bool valor)
{
    return valor ? QStringLiteral("0,00") : QStringLiteral("0");
}

QString RodapeQuantidade(double total)
{
    return FormataNumero(total, u"##,##0");
}

QString RodapeValor(double total)
{
    return FormataNumero(total, u"##,##0.#0");
}

bool CaractereAceito(QChar c, bool gradeValor)
{
    // QChar::isDigit also accepts the digits of other scripts, so the bound of 128 limits the cell
    // to 0 to 9.
    if (c.isDigit() && c.unicode() < 128)
        return true;
    return gradeValor && (c == QLatin1Char(',') || c == QLatin1Char('.'));
}

TotaisGrade SomaGrade(const QList<MesesFigura>& colunas)
{
    TotaisGrade t;
    // With one column of 10 and 5 in the first two months and another of 3 in the first, porMes
    // starts 13 and 5, porColuna is 15 and 3, and geral is 18. No columns leaves porColuna empty
    // and the rest zero.
    for (const MesesFigura& coluna : colunas) {
        double soma = 0;
        for (int mes = 0; mes < kMeses; ++mes) {
            const double v = coluna[static_cast<size_t>(mes)];
            t.porMes[static_cast<size_t>(mes)] += v;
            soma += v;
        }
        t.porColuna << soma;
        t.geral += soma;
    }
    return t;
}

QList<MesesFigura> Quantidades(const QList<ColunaMensal>& colunas)
{
    QList<MesesFigura> r;
    for (const ColunaMensal& c : colunas)
        r << c.qtd;
    return r;
}

QList<MesesFigura> Valores(const QList<ColunaMensal>& colunas)
{
    QList<MesesFigura> r;
    for (const ColunaMensal& c : colunas)
        r << c.valor;
    return r;
}

AbasMovimento HabilitaTab(const QList<int>& usos)
{
    AbasMovimento a;
    a.venda = TemVenda(usos);
    a.consumo = TemConsumo(usos);
    for (int u = 1; u <= kUsosConsumo; ++u)
        a.colunasUso[static_cast<size_t>(u - 1)] = usos.contains(u);
    // When neither side is declared the sales tab stays current, though disabled.
    a.abaAtual = a.consumo && !a.venda ? 1 : 0;
    return a;
}

std::optional<FalhaCriticaAgua> CelulaInconsistente(const MovimentoAgua& m)
{
    // A side that is not enabled is skipped, so figures left in it cannot block the save.
    if (m.temVenda)
        if (auto f = CelulaDoLado(m.venda, 0))
            return f;
    if (m.temConsumo)
        return CelulaDoLado(m.consumo, 1);
    return std::nullopt;
}

std::optional<FalhaCriticaAgua> CriticaMovimentoAgua(const EntradaCriticaAgua& e)
{
    if (!e.complexoEscolhido)
        return Obrigatorio(AlvoCriticaAgua::Complexo);
    if (!e.processoEscolhido)
        return Obrigatorio(AlvoCriticaAgua::Processo);
    if (!e.municipioEscolhido)
        return Obrigatorio(AlvoCriticaAgua::Municipio);
    const MovimentoAgua& m = e.movimento;
    // This must precede the test for empty sides below, which would otherwise blame consumption
    // when neither side is enabled.
    if (!m.temVenda && !m.temConsumo)
        return Obrigatorio(AlvoCriticaAgua::Vendas, 0);
    if (auto f = CelulaInconsistente(m))
        return f;
    // Pairing month by month does not make the totals agree: twelve months of 0.004 each count as
    // zero, yet their sum of 0.048 does not. Hence the separate comparison of totals below.
    const bool qtdVenda = !Zero(SomaGrade(Quantidades(m.venda)).geral);
    const bool valorVenda = !Zero(SomaGrade(Valores(m.venda)).geral);
    const bool qtdConsumo = !Zero(SomaGrade(Quantidades(m.consumo)).geral);
    const bool valorConsumo = !Zero(SomaGrade(Valores(m.consumo)).geral);
    const bool venda = m.temVenda && (qtdVenda || valorVenda);
    const bool consumo = m.temConsumo && (qtdConsumo || valorConsumo);
    if (!venda && !consumo)
        return m.temVenda ? Obrigatorio(AlvoCriticaAgua::Vendas, 0) : Obrigatorio(AlvoCriticaAgua::Consumo, 1);
    if (m.temVenda && qtdVenda != valorVenda)
        return Obrigatorio(AlvoCriticaAgua::Vendas, 0);
    if (m.temConsumo && qtdConsumo != valorConsumo)
        return Obrigatorio(AlvoCriticaAgua::Consumo, 1);
    // The gasification answer is demanded only once sales carry a value; a movement with
    // consumption alone passes without it.
    if (m.temVenda && valorVenda) {
        if (!e.optSim && !e.optNao)
            return Obrigatorio(AlvoCriticaAgua::Gaseificacao, 0);
        if (e.optSim && !m.natural && !m.artificial)
            return Obrigatorio(AlvoCriticaAgua::TipoGaseificacao, 0);
    }
    return std::nullopt;
}

Falha FalhaNaTela(const FalhaCriticaAgua& f, int colunasVenda)
{
    Falha falha = f.mensagem != 0 ? Falha::Numero(f.mensagem) : Falha::Texto(f.texto);
    if (f.aba >= 0)
        falha.naAba(QStringLiteral("SStabProducao:%1").arg(f.aba));
    const auto lista = [&falha](const QString& nome) { falha.pinta({nome}).focaliza(nome); };
    const auto colunas = [&falha](const QString& grade, int ultima) {
        for (int c = 1; c <= ultima; ++c)
            falha.pintaColuna(grade, c);
    };
    switch (f.alvo) {
    case AlvoCriticaAgua::Complexo:
        lista(QStringLiteral("cmbMina"));
        break;
    case AlvoCriticaAgua::Processo:
        lista(QStringLiteral("cmbVELM"));
        break;
    case AlvoCriticaAgua::Municipio:
        lista(QStringLiteral("cmbMunicipio"));
        break;
    case AlvoCriticaAgua::Celula: {
        // The grid that holds the zero figure.
        const bool venda = f.aba == 0;
        const QString grade =
            venda ? (f.naGradeValor ? QStringLiteral("TDBGVendaValor") : QStringLiteral("TDBGVendaQtd"))
                  : (f.naGradeValor ? QStringLiteral("TDBGConsumoValor") : QStringLiteral("TDBGConsumoQtd"));
        // The cell marked is the empty one of the pair, not the one already filled.
        falha.marcaCelula(grade, f.mes, f.coluna);
        break;
    }
    case AlvoCriticaAgua::Vendas:
        colunas(QStringLiteral("TDBGVendaQtd"), colunasVenda);
        break;
    case AlvoCriticaAgua::Consumo:
        colunas(QStringLiteral("TDBGConsumoQtd"), kUsosConsumo);
        break;
    case AlvoCriticaAgua::Gaseificacao:
        falha.pinta({QStringLiteral("fraProdGaseificacao"), QStringLiteral("OptSim"), QStringLiteral("OptNao")});
        break;
    case AlvoCriticaAgua::TipoGaseificacao:
        falha.pinta(
            {QStringLiteral("fraTipoGaseificacao"), QStringLiteral("chkArtificial"), QStringLiteral("chkNatural")});
        break;
    }
    return falha;
}

} // namespace zev::agua
