#include "unidades/matriz/CriticaMatriz.h"

#include "core/Numeros.h"
#include "unidades/insumosmaquinas/CriticaAgrupamento.h"

#include <functional>

namespace zev::unidades {

namespace {

// A figure of the grid; an empty cell or one that is no number counts as 0.
double figura(const QString& texto)
{
    return LeNumero(texto).value_or(0);
}

bool dado(const QString& texto)
{
    return figura(texto) != 0;
}

// Every slot either empty or complete: a kind with its figures, or no kind and no figure. The slots are scanned
// once per kind of gap, in a fixed order, so the first gap of the most basic kind is shown.
struct Lacuna {
    bool comTipo;
    std::optional<bool> capacidade; // nothing: not looked at
    bool quantidade;
    int coluna;
};

QList<Lacuna> lacunasDe(const ColunasFonte& c)
{
    if (c.capacidade >= 0)
        return {{true, false, false, c.capacidade},     {true, true, false, c.quantidade},
                {true, false, true, c.capacidade},      {false, true, true, kColunaTipoFonte},
                {false, true, false, kColunaTipoFonte}, {false, false, true, kColunaTipoFonte}};
    // The water balance: a kind without a quantity, then a quantity without a kind.
    return {{true, std::nullopt, false, c.quantidade}, {false, std::nullopt, true, kColunaTipoFonte}};
}

std::optional<Falha> lacunas(const EntradaCriticaMatriz& e, const QList<Lacuna>& passos, int icone)
{
    const bool energia = e.perfil->capacidade;
    const QString mensagem = energia ? QStringLiteral("Campo Obrigatório não informado.")
                                     : QStringLiteral("Campo obrigatório não informado");
    for (const Lacuna& p : passos)
        for (int linha = 0; linha < e.fontes.size(); ++linha) {
            const FonteDigitada& f = e.fontes.at(linha);
            if ((f.tipo != 0) == p.comTipo && (!p.capacidade || dado(f.capacidade) == *p.capacidade) &&
                dado(f.quantidade) == p.quantidade)
                return Falha::Texto(mensagem, icone).marcaCelula(kGradeFontes, linha, p.coluna);
        }
    return std::nullopt;
}

// The members, or the single unit's name (a name of blanks is no name: it would be stored empty).
std::optional<Falha> composicao(const EntradaCriticaMatriz& e)
{
    return CriticaAgrupamento({e.modoLista, e.membros, e.nome, true, {}});
}

// Some figure of the balance; the names of a water balance's places are data enough (blanks count as a name). The
// energy matrix of a single unit asks with OK and Cancel, and either answer refuses.
std::optional<Falha> semBalanco(const EntradaCriticaMatriz& e)
{
    const PerfilMatriz& perfil = *e.perfil;
    if (e.temBalanco || (perfil.locais && !(e.rio + e.bacia).isEmpty()))
        return std::nullopt;
    const bool pergunta = !e.modoLista && perfil.tipo == TipoMatriz::Energetica;
    return Falha::Texto(
        QStringLiteral("Uma vez efetuado o Agrupamento é necessário informar os dados de %1.").arg(perfil.titulo),
        pergunta ? platform::vbInformation | platform::vbOKCancel : platform::vbCritical);
}

// The total share is that of the quantities together, with the two decimals shown, whichever slot the cursor is on:
// three thirds, each shown as 33,33, make 100 %. Without a base the shares shown are added.
std::optional<Falha> percentual(const EntradaCriticaMatriz& e, const ColunasFonte& c)
{
    bool algumaFonte = false;
    double total = 0;
    double quantidades = 0;
    for (const FonteDigitada& f : e.fontes) {
        algumaFonte = algumaFonte || f.tipo != 0;
        total += figura(f.percentual);
        if (f.tipo != 0)
            quantidades += figura(f.quantidade);
    }
    if (const double base = figura(e.novaAgua); base > 0)
        total = quantidades / base * 100;
    if (!algumaFonte || IguaisNasCasas(total, 100, 2))
        return std::nullopt;
    return Falha::Texto(e.perfil->capacidade
                            ? QStringLiteral("O Percentual total de Origem da Geração Própria deve ser 100%")
                            : QStringLiteral("O Percentual total de Fontes de Captação Própria deve ser 100%"))
        .pintaColuna(kGradeFontes, c.quantidade);
}

std::optional<Falha> repetida(const EntradaCriticaMatriz& e)
{
    for (int i = 0; i < e.fontes.size(); ++i)
        for (int j = i + 1; j < e.fontes.size(); ++j)
            if (e.fontes.at(i).tipo != 0 && e.fontes.at(j).tipo == e.fontes.at(i).tipo)
                return Falha::Texto(QStringLiteral("A origem da geração própria: %1 está duplicada no grid. Não é "
                                                   "permitido duplicar a origem da geração própria. Selecione tipos "
                                                   "diferentes cada linha.")
                                        .arg(e.fontes.at(j).nomeTipo))
                    .marcaCelula(kGradeFontes, j, kColunaTipoFonte)
                    .focaliza(kGradeFontes);
    return std::nullopt;
}

// The water balance's captured quantities make the whole new water from own capture.
std::optional<Falha> captacao(const EntradaCriticaMatriz& e, const ColunasFonte& c)
{
    if (e.perfil->tipo == TipoMatriz::Energetica)
        return std::nullopt;
    double captado = 0;
    for (const FonteDigitada& f : e.fontes)
        captado += figura(f.quantidade);
    if (IguaisNasCasas(captado, figura(e.novaAgua), 2))
        return std::nullopt;
    return Falha::Texto(QStringLiteral("As quantidades informadas em Fontes de Captação Própria não correspondem a "
                                       "100% da Água nova de captação própria."))
        .pintaColuna(kGradeFontes, c.quantidade);
}

} // namespace

ColunasFonte ColunasFonteDe(const PerfilMatriz& perfil)
{
    return perfil.capacidade ? ColunasFonte{2, 3, 4} : ColunasFonte{-1, 2, 3};
}

std::optional<Falha> CriticaMatriz(const EntradaCriticaMatriz& e)
{
    const ColunasFonte c = ColunasFonteDe(*e.perfil);
    const QList<Lacuna> passos = lacunasDe(c);
    using Passo = std::function<std::optional<Falha>()>;
    QList<Passo> ordem;
    if (!e.modoLista && e.perfil->tipo == TipoMatriz::Hidrica)
        // The water balance of a single unit looks at its sources first, and tells of a kind without a quantity
        // last, as a notice.
        ordem = {[&] { return lacunas(e, passos.mid(1), platform::vbCritical); }, [&] { return percentual(e, c); },
                 [&] { return composicao(e); }, [&] { return semBalanco(e); },
                 [&] { return lacunas(e, passos.mid(0, 1), platform::vbInformation); }};
    else
        // Every slot is looked at whichever the arrangement: a kind stored without its figures would say nothing.
        ordem = {[&] { return composicao(e); }, [&] { return semBalanco(e); },
                 [&] { return lacunas(e, passos, platform::vbCritical); }, [&] { return percentual(e, c); }};
    ordem << Passo([&] { return repetida(e); }) << Passo([&] { return captacao(e, c); });
    for (const Passo& passo : ordem)
        if (std::optional<Falha> f = passo())
            return f;
    return std::nullopt;
}

} // namespace zev::unidades
