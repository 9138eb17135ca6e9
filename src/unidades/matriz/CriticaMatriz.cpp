#include "unidades/matriz/CriticaMatriz.h"

#include "core/Numeros.h"
#include "unidades/insumosmaquinas/CriticaAgrupamento.h"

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

Falha naCelula(const QString& mensagem, int linha, int coluna, int icone)
{
    return Falha::Texto(mensagem, icone).marcaCelula(kGradeFontes, linha, coluna);
}

// Every slot either empty or complete: a kind with its figures, or no kind and no figure. The slots are scanned
// once per kind of gap, in a fixed order, so the first gap of the most basic kind is shown.
std::optional<Falha> lacunas(const EntradaCriticaMatriz& e, const ColunasFonte& c)
{
    struct Passo {
        bool comTipo;
        std::optional<bool> capacidade; // nothing: not looked at
        bool quantidade;
        int coluna;
    };
    const bool energia = c.capacidade >= 0;
    const QList<Passo> passos =
        energia
            ? QList<Passo>{{true, false, false, c.capacidade},     {true, true, false, c.quantidade},
                           {true, false, true, c.capacidade},      {false, true, true, kColunaTipoFonte},
                           {false, true, false, kColunaTipoFonte}, {false, false, true, kColunaTipoFonte}}
            : QList<Passo>{{true, std::nullopt, false, c.quantidade}, {false, std::nullopt, true, kColunaTipoFonte}};
    const QString mensagem = energia ? QStringLiteral("Campo Obrigatório não informado.")
                                     : QStringLiteral("Campo obrigatório não informado");
    for (const Passo& p : passos)
        for (int linha = 0; linha < e.fontes.size(); ++linha) {
            const FonteDigitada& f = e.fontes.at(linha);
            if ((f.tipo != 0) == p.comTipo && (!p.capacidade || dado(f.capacidade) == *p.capacidade) &&
                dado(f.quantidade) == p.quantidade)
                return naCelula(mensagem, linha, p.coluna, platform::vbCritical);
        }
    return std::nullopt;
}

} // namespace

ColunasFonte ColunasFonteDe(const PerfilMatriz& perfil)
{
    return perfil.capacidade ? ColunasFonte{2, 3, 4} : ColunasFonte{-1, 2, 3};
}

std::optional<Falha> CriticaMatriz(const EntradaCriticaMatriz& e)
{
    const PerfilMatriz& perfil = *e.perfil;
    const bool energia = perfil.tipo == TipoMatriz::Energetica;
    // Names of a water balance's places are data enough to store it (blanks count as a name).
    if (auto f = CriticaAgrupamento(
            {e.modoLista, e.membros, e.nome, e.temBalanco || (perfil.locais && !(e.rio + e.bacia).isEmpty()),
             QStringLiteral("Uma vez efetuado o Agrupamento é necessário informar os dados de %1.")
                 .arg(perfil.titulo)}))
        return f;
    const ColunasFonte c = ColunasFonteDe(perfil);
    if (auto f = lacunas(e, c))
        return f;

    // The total share is that of the quantities together, with the two decimals shown, whichever slot the cursor is
    // on: three thirds, each shown as 33,33, make 100 %. Without a base the shares shown are added.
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
    if (algumaFonte && !IguaisNasCasas(total, 100, 2))
        return Falha::Texto(energia ? QStringLiteral("O Percentual total de Origem da Geração Própria deve ser 100%")
                                    : QStringLiteral("O Percentual total de Fontes de Captação Própria deve ser 100%"))
            .pintaColuna(kGradeFontes, c.quantidade);

    for (int i = 0; i < e.fontes.size(); ++i)
        for (int j = i + 1; j < e.fontes.size(); ++j)
            if (e.fontes.at(i).tipo != 0 && e.fontes.at(j).tipo == e.fontes.at(i).tipo)
                return Falha::Texto(QStringLiteral("A origem da geração própria: %1 está duplicada no grid. Não é "
                                                   "permitido duplicar a origem da geração própria. Selecione tipos "
                                                   "diferentes cada linha.")
                                        .arg(e.fontes.at(j).nomeTipo))
                    .marcaCelula(kGradeFontes, j, kColunaTipoFonte)
                    .focaliza(kGradeFontes);

    if (!energia) {
        double captado = 0;
        for (const FonteDigitada& f : e.fontes)
            captado += figura(f.quantidade);
        if (!IguaisNasCasas(captado, figura(e.novaAgua), 2))
            return Falha::Texto(QStringLiteral("As quantidades informadas em Fontes de Captação Própria não "
                                               "correspondem a 100% da Água nova de captação própria."))
                .pintaColuna(kGradeFontes, c.quantidade);
    }
    return std::nullopt;
}

} // namespace zev::unidades
