#pragma once
// The raw movement of the mining-cost fixtures, over the raw-production reports R1 and R2. Mine 1 of R1 has three
// production lines: A (title 1, municipality 1, ore 70001, 1.000 produced, substances 40101 and 40102), B (title
// 2, municipality 1, ore 70001, 500, the same two substances) and C (title 2, municipality 2, ore 70002, 300,
// substance 40101 alone); mine 2 has line D (title 2, municipality 1, ore 70001, 200, substance 40101). R2 holds
// line A of mine 1 too. Sales, treatment and groups are added by each test.
#include "BaseProducaoBruta.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "mining/custo/CustoLavraMina.h"

#include <QTest>

namespace zev::teste {

struct LinhaCusto {
    qint64 mina;
    QString velm;
    qint64 municipio;
    qint64 minerio;
    double producao;
    QList<qint64> substancias;
};

inline const LinhaCusto kLinhaA{1, kTitulo1, 1, kMinerioT, 1000, {kSubstanciaPercentual, kSubstanciaGrama}};
inline const LinhaCusto kLinhaB{1, kTitulo2, 1, kMinerioT, 500, {kSubstanciaPercentual, kSubstanciaGrama}};
inline const LinhaCusto kLinhaC{1, kTitulo2, 2, kMinerioSemUnidade, 300, {kSubstanciaPercentual}};
inline const LinhaCusto kLinhaD{2, kTitulo2, 1, kMinerioT, 200, {kSubstanciaPercentual}};

inline Valores ChaveLinhaCusto(const LinhaCusto& l)
{
    return {{QStringLiteral("IdMina"), l.mina},
            {QStringLiteral("VELM"), l.velm},
            {QStringLiteral("AnoVELM"), kAno},
            {QStringLiteral("IdMunicipio"), l.municipio},
            {QStringLiteral("IdMinerio"), l.minerio}};
}

// The twelve months of a figure: the whole value in January, 0 in the others.
inline Valores MesesCusto(const QString& figura, double janeiro)
{
    Valores v;
    for (const char* m : {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"})
        v << std::pair{figura + QString::fromLatin1(m),
                       QVariant(QString::fromLatin1(m) == QLatin1String("Jan") ? janeiro : 0.0)};
    return v;
}

inline void LinhaProducaoCusto(const ChaveRelatorio& r, const LinhaCusto& l)
{
    const RelatorioTeste rel(r);
    const Valores chave = ChaveLinhaCusto(l);
    if (!(l.mina == 1 && l.velm == kTitulo1 && l.municipio == 1 && l.minerio == kMinerioT))
        rel.linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), chave);
    rel.linha(QStringLiteral("tb_Mov_Producao_Bruta_Producao"),
              chave + MesesCusto(QStringLiteral("QtdProducao"), l.producao));
    for (const qint64 s : l.substancias)
        rel.linha(QStringLiteral("tb_Mov_Producao_Bruta_Substancia"),
                  chave + Valores{{QStringLiteral("IdSubstancia"), s}});
}

// A monthly table's row for the line with the figure's whole value in January.
inline void MensalCusto(const ChaveRelatorio& r, const LinhaCusto& l, const QString& tabela, const QString& figura,
                        double janeiro)
{
    RelatorioTeste(r).linha(tabela, ChaveLinhaCusto(l) + MesesCusto(figura, janeiro));
}

inline void BaseCustoLavra()
{
    BaseProducaoBruta();
    Transacao transacao;
    executa(Conexao(), QStringLiteral("UPDATE tb_Substancia SET UnidadeReserva = 't' WHERE IdSubstancia = ?"),
            {kSubstanciaPercentual});
    for (const LinhaCusto& l : {kLinhaA, kLinhaB, kLinhaC, kLinhaD})
        LinhaProducaoCusto(R1, l);
    LinhaProducaoCusto(R2, kLinhaA);
    QVERIFY(transacao.confirma());
}

// The line's substance rows as the ore selection list gives them.
inline QList<mineracao::LinhaMinerioCusto> LinhasDe(const ChaveRelatorio& r, const LinhaCusto& l)
{
    QList<mineracao::LinhaMinerioCusto> todas;
    QSqlError erro;
    if (!mineracao::LinhasMinerioLivres(r, l.mina, todas, &erro))
        qWarning() << erro.text();
    QList<mineracao::LinhaMinerioCusto> daLinha;
    for (const mineracao::LinhaMinerioCusto& x : todas)
        if (x.velm == l.velm && x.idMunicipio == l.municipio && x.idMinerio == l.minerio)
            daLinha << x;
    return daLinha;
}

} // namespace zev::teste
