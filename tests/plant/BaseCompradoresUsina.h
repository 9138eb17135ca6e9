#pragma once
// Fixtures of the plant buyers' tests, over the plants of BaseMovimentoBeneficiado (owner kDonoMov, plants A, B, C of
// report R1). Plant A sold 1.000 t of sinter feed (600 t and 400 t from two ores) distributed to Belo Horizonte and
// Argentina for steel and concrete, and 50 t of pellet feed distributed to Belo Horizonte alone; plant C sold 70 t
// of pellet feed distributed to Argentina alone. Plant B has a distribution of sinter feed but no sale.
#include "BaseMovimentoBeneficiado.h"
#include "plant/mercado/CompradoresUsina.h"
#include "plant/mercado/DistribuicaoMercadoUsina.h"
#include "unidades/movimento/MovimentoMensal.h"

namespace zev::teste {

constexpr qint64 kUsoSiderurgia = 18; // paired with sinter feed in the installed catalogue
constexpr qint64 kUsoConcreto = 1;    // paired with no beneficiated product
constexpr qint64 kBeloHorizonte = 1411;
constexpr qint64 kContagem = 1551;
constexpr qint64 kArgentina = 12;
constexpr qint64 kChile = 45;

// A sales row of a product of a plant from an ore: `janeiro` in January, `fevereiro` in February (none: the month
// left empty), 0 in the other months.
inline void VendaProduto(const ChaveRelatorio& r, const QString& dono, qint64 usina, qint64 minerio, qint64 produto,
                         double janeiro, std::optional<double> fevereiro = 0.0)
{
    Valores v{{QStringLiteral("ProprietarioCPF_CNPJ"), dono},
              {QStringLiteral("IdUsina"), usina},
              {QStringLiteral("IdMinerio"), minerio},
              {QStringLiteral("IdProdutoBeneficiado"), produto}};
    for (const QString& mes : mineracao::SufixosMeses()) {
        if (mes == QLatin1String("Fev") && !fevereiro)
            continue;
        const double q = mes == QLatin1String("Jan") ? janeiro : mes == QLatin1String("Fev") ? *fevereiro : 0.0;
        v << qMakePair(QStringLiteral("QtdVenda") + mes, QVariant(q));
    }
    RelatorioTeste(r).linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Venda"), v);
}

inline DestinoDistribuicao DestinoUsina(qint64 pais, const QString& uf, std::optional<qint64> municipio, double parte)
{
    DestinoDistribuicao d;
    d.idPais = pais;
    d.idUF = uf;
    d.idMunicipio = municipio;
    d.participacao = parte;
    return d;
}

inline UsinasMov BaseCompradoresUsina()
{
    const UsinasMov u = BaseMovimentoBeneficiado();
    Transacao transacao;
    VendaProduto(R1, kDonoMov, u.a, kHematitico, kSinter, 600);
    VendaProduto(R1, kDonoMov, u.a, kGranulado, kSinter, 400);
    VendaProduto(R1, kDonoMov, u.a, kHematitico, kPellet, 50);
    VendaProduto(R1, kDonoMov, u.c, kHematitico, kPellet, 70);
    if (!transacao.confirma())
        qFatal("storing the fixture's sales");
    const auto grava = [](qint64 usina, qint64 produto, const QList<DestinoDistribuicao>& destinos,
                          const QList<SetorDistribuicao>& setores) {
        QSqlError erro;
        QVERIFY2(usina::GravaDistribuicao(R1, {kDonoMov, usina, produto}, destinos, true, setores, &erro),
                 qPrintable(erro.text()));
    };
    grava(u.a, kSinter,
          {DestinoUsina(kIdPaisBrasil, QStringLiteral("MG"), kBeloHorizonte, 60),
           DestinoUsina(kArgentina, QString(), std::nullopt, 40)},
          {{kUsoSiderurgia, 70, {}, {}}, {kUsoConcreto, 30, {}, {}}});
    grava(u.a, kPellet, {DestinoUsina(kIdPaisBrasil, QStringLiteral("MG"), kBeloHorizonte, 100)},
          {{kUsoSiderurgia, 100, {}, {}}});
    grava(u.c, kPellet, {DestinoUsina(kArgentina, QString(), std::nullopt, 100)}, {{kUsoSiderurgia, 100, {}, {}}});
    grava(u.b, kSinter, {DestinoUsina(kIdPaisBrasil, QStringLiteral("MG"), kContagem, 100)},
          {{kUsoSiderurgia, 100, {}, {}}});
    return u;
}

} // namespace zev::teste
