#pragma once
// Fixtures of the KVT correlation tests: four substances of the catalogue with one, two, three and no KVT
// substance, a beneficiated product that carries two of those KVT substances, and two reports built by
// RelatorioTeste (each with a mine, a plant and their rows, the reserve and raw-production rows of the
// unit layout). The records worked on have every id above 32767.

#include "ConsultasTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "unidades/kvt/CorrelacaoKVT.h"

#include <QStringList>
#include <QTest>

namespace zev::teste {

inline const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
inline const ChaveRelatorio R2{QStringLiteral("22.222.222/0001-22"), QStringLiteral("2008")};

constexpr qint64 kMina = 40001;
constexpr qint64 kMinerio = 70001;
constexpr qint64 kMunicipio = 50001;
constexpr qint64 kOutroMunicipio = 50002;
constexpr qint64 kUsina = 1;
constexpr qint64 kProduto = 90001;
inline const QString kProcesso = QStringLiteral("000.001/1999"); // title 1 of the unit layout

// Substances: one relation, two, three, none.
constexpr qint64 kAmetista = 40101;
constexpr qint64 kBerilo = 40102;
constexpr qint64 kCalcita = 40103;
constexpr qint64 kDiamante = 40104;
// KVT substances; kKvtAusente is related but missing from the KVT catalogue.
constexpr qint64 kKvtA = 33001;
constexpr qint64 kKvtB = 33002;
constexpr qint64 kKvtC = 33003;
constexpr qint64 kKvtD = 33004;
constexpr qint64 kKvtAusente = 33999;

inline void CatalogoKVT()
{
    for (const auto& [id, nome] : {std::pair{kAmetista, "Ametista"}, std::pair{kBerilo, "Berilo"},
                                   std::pair{kCalcita, "Calcita"}, std::pair{kDiamante, "Diamante"}})
        Sql(QStringLiteral("INSERT INTO tb_Substancia (IdSubstancia, DescSubstancia) VALUES (?, ?)"),
            {id, QString::fromUtf8(nome)});
    for (const auto& [id, nome] : {std::pair{kKvtA, "Kvt Ametista"}, std::pair{kKvtB, "Kvt Berilo"},
                                   std::pair{kKvtC, "Kvt Calcita"}, std::pair{kKvtD, "Kvt Dolomita"}})
        Sql(QStringLiteral("INSERT INTO tb_Substancia_KVT (IdSubstanciaKVT, DescSubstanciaKVT) VALUES (?, ?)"),
            {id, QString::fromUtf8(nome)});
    for (const auto& [substancia, kvt] :
         {std::pair{kAmetista, kKvtA}, std::pair{kAmetista, kKvtAusente}, std::pair{kBerilo, kKvtB},
          std::pair{kBerilo, kKvtC}, std::pair{kCalcita, kKvtB}, std::pair{kCalcita, kKvtC},
          std::pair{kCalcita, kKvtD}})
        Sql(QStringLiteral("INSERT INTO tb_Relacao_Substancia_ZEV_KVT (IdSubstancia, IdSubstanciaKVT) "
                           "VALUES (?, ?)"),
            {substancia, kvt});
    for (const qint64 kvt : {kKvtB, kKvtD})
        Sql(QStringLiteral("INSERT INTO tb_Relacao_Substancia_KVT_Produto_Beneficiado "
                           "(IdSubstanciaKVT, IdProdutoBeneficiado) VALUES (?, ?)"),
            {kvt, kProduto});
}

// The catalogue and both reports, each with one title, mine and plant of the unit layout, and the mine the records
// worked on belong to.
inline void RegistrosKVT(const ChaveRelatorio& r);

inline void BaseKVT()
{
    // One commit for the whole fixture: a commit per row makes the test wait on the disk.
    Transacao transacao;
    CatalogoKVT();
    for (const ChaveRelatorio& r : {R1, R2}) {
        RelatorioTeste(r).unidades({1, 1, 1, 0}).mina(kMina, QStringLiteral("MINA KVT"));
        RegistrosKVT(r);
    }
    QVERIFY(transacao.confirma());
}

inline mineracao::ChaveKVT ChaveReserva()
{
    return mineracao::ChaveKVT::reserva(kMina, kProcesso, kMinerio);
}
inline mineracao::ChaveKVT ChaveBruta(qint64 municipio = kMunicipio)
{
    return mineracao::ChaveKVT::bruta(kMina, kProcesso, kMinerio, municipio);
}
inline mineracao::ChaveKVT ChaveBeneficiada()
{
    return mineracao::ChaveKVT::beneficiada(unidades::dono(kUsina), kUsina, kMinerio, kProduto);
}

inline Valores ValoresReserva(qint64 minerio = kMinerio)
{
    return {{QStringLiteral("IdMina"), kMina},
            {QStringLiteral("VELM"), unidades::velm(1)},
            {QStringLiteral("AnoVELM"), unidades::kAnoVelm},
            {QStringLiteral("IdMinerio"), minerio}};
}
inline Valores ValoresBruta(qint64 municipio = kMunicipio, qint64 minerio = kMinerio)
{
    return ValoresReserva(minerio) + Valores{{QStringLiteral("IdMunicipio"), municipio}};
}
inline Valores ValoresBeneficiada()
{
    return {{QStringLiteral("ProprietarioCPF_CNPJ"), unidades::dono(kUsina)},
            {QStringLiteral("IdUsina"), kUsina},
            {QStringLiteral("IdMinerio"), kMinerio},
            {QStringLiteral("IdProdutoBeneficiado"), kProduto}};
}

// The records the correlations belong to: the reserve's ore, the raw movement's lines (in both municipalities) and the
// beneficiated line.
inline void RegistrosKVT(const ChaveRelatorio& r)
{
    const RelatorioTeste relatorio(r);
    relatorio.linha(QStringLiteral("tb_Recurso_Mineral_Minerio"), ValoresReserva());
    for (const qint64 municipio : {kMunicipio, kOutroMunicipio})
        relatorio.linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), ValoresBruta(municipio));
    relatorio.linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio"), ValoresBeneficiada());
}

// The record's substance rows (the reserve's and the beneficiated line's hold their correlation rows).
inline void SubstanciasReserva(const ChaveRelatorio& r, const QList<qint64>& substancias)
{
    for (const qint64 s : substancias)
        RelatorioTeste(r).linha(QStringLiteral("tb_Recurso_Mineral_Substancia"),
                                ValoresReserva() + Valores{{QStringLiteral("IdSubstancia"), s}});
}
inline void SubstanciasBeneficiada(const ChaveRelatorio& r, const QList<qint64>& substancias)
{
    for (const qint64 s : substancias)
        RelatorioTeste(r).linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia"),
                                ValoresBeneficiada() + Valores{{QStringLiteral("IdSubstancia"), s}});
}

// One correlation row under a record's key.
inline void Correlacao(const ChaveRelatorio& r, const QString& tabela, const Valores& chave, qint64 substancia,
                       qint64 kvt, double percentual, bool doUsuario)
{
    RelatorioTeste(r).linha(tabela, chave + Valores{{QStringLiteral("IdSubstancia"), substancia},
                                                    {QStringLiteral("IdSubstanciaKVT"), kvt},
                                                    {QStringLiteral("Percentual"), percentual},
                                                    {QStringLiteral("PermiteAlteracao"), doUsuario ? 1 : 0}});
}

inline const QString kTabelaReserva = QStringLiteral("tb_Recurso_Mineral_Substancia_KVT");
inline const QString kTabelaBruta = QStringLiteral("tb_Mov_Producao_Bruta_Substancia_KVT");
inline const QString kTabelaBeneficiada = QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia_KVT");

// The rows of a table under one ore of the report, "substance kvt share user" in key order, with the
// municipality first for raw production ("50001: 40102 33002 60 1").
inline QStringList Correlacoes(const QString& tabela, const ChaveRelatorio& r = R1, qint64 minerio = kMinerio)
{
    const bool bruta = tabela == kTabelaBruta;
    QStringList linhas;
    for (const QStringList& l : linhasEmTexto(
             Conexao(),
             QStringLiteral("SELECT ") + (bruta ? QStringLiteral("IdMunicipio || ': ' || ") : QString()) +
                 QStringLiteral("IdSubstancia, IdSubstanciaKVT, Percentual, PermiteAlteracao FROM ") + tabela +
                 QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMinerio = ?"
                                " ORDER BY 1, 2, 3"),
             {r.declarante, r.anoBase, minerio}))
        linhas << l.join(u' ');
    return linhas;
}

// Every correlation row of the database, to show what a command left alone.
inline QStringList TodasCorrelacoes()
{
    QStringList linhas;
    for (const QString& tabela : {kTabelaReserva, kTabelaBruta, kTabelaBeneficiada})
        for (const QStringList& l : linhasEmTexto(Conexao(), QStringLiteral("SELECT * FROM ") + tabela +
                                                                 QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9")))
            linhas << tabela + QLatin1Char(' ') + l.join(u'|');
    return linhas;
}

} // namespace zev::teste
