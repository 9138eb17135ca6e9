#pragma once
// Fixtures of the beneficiated movement tests: the plant report R1 (BaseUsinas) with one owner and three plants,
// the mass balance of plant A (an ore and a product received), and the line A / iron ore / sinter feed.
#include "BaseUsinas.h"
#include "plant/movimento/MovimentoBeneficiado.h"

namespace zev::teste {

inline const QString kDonoMov = QStringLiteral("44.444.444/0001-44");
constexpr qint64 kHematitico = 583;
constexpr qint64 kGranulado = 1;
constexpr qint64 kSinter = 2;
constexpr qint64 kPellet = 3;
constexpr qint64 kSubFerro = 6;
constexpr qint64 kSubCobre = 3;
// Clay, and a clay product whose two KVT substances clay may stand for.
constexpr qint64 kSubArgila = 64;
constexpr qint64 kArgilaRefrataria = 65;

struct UsinasMov {
    qint64 a = 0;
    qint64 b = 0;
    qint64 c = 0;
};

inline UsinasMov BaseMovimentoBeneficiado()
{
    BaseUsinas();
    Proprietario(R1, kDonoMov, QStringLiteral("BENEFICIADORA BETA"));
    UsinasMov u;
    u.a = Usina(R1, kDonoMov, QStringLiteral("USINA A"), QStringLiteral("R"));
    u.b = Usina(R1, kDonoMov, QStringLiteral("USINA B"), QStringLiteral("R"));
    u.c = Usina(R1, kDonoMov, QStringLiteral("USINA C"), QStringLiteral("R"));
    for (const qint64 item : {kHematitico, kGranulado})
        RelatorioTeste(R1).linha(
            QStringLiteral("tb_Balanco_Massa"),
            {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
             {QStringLiteral("IdUsina"), u.a},
             {QStringLiteral("IdMinerio"), item},
             {QStringLiteral("TipoProduto"), item >= 583 ? QStringLiteral("M") : QStringLiteral("P")}});
    return u;
}

inline usina::LinhaBeneficiada LinhaA(const UsinasMov& u, qint64 idMinerio = kHematitico, qint64 idProduto = kSinter)
{
    return {kDonoMov, u.a, idMinerio, idProduto};
}

// The rows of the line or product in a table, as "col|col" texts in the order of their columns.
inline Valores ValoresProduto(const UsinasMov& u, qint64 idProduto = kSinter)
{
    return {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
            {QStringLiteral("IdUsina"), u.a},
            {QStringLiteral("IdProdutoBeneficiado"), idProduto}};
}

} // namespace zev::teste
