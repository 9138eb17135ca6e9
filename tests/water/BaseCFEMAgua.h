#pragma once
// Fixtures of the mineral-water royalty (CFEM) tests. Report R1 (base year 2008) has titles 000001/1999 and
// 000002/1999 and three complexes with production movement:
//
//   complex 1 "FONTE D'OESTE", title 1, Mariana: sales in container 0 of R$ 100,00 in January and 1.234,56 in March,
//       in container 1 of R$ 50,50 in January; consumption of use 1 R$ 10,00 in February and 0,44 in March, of
//       use 2 R$ 20,00 in February. By hand: January 150,50 + 0,00, February 0,00 + 30,00, March 1.234,56 + 0,44;
//       the value of the operations 150,50, 30,00 and 1.235,00, 1.415,50 in the year.
//   complex 1, title 1, Ouro Preto: consumption of use 3, R$ 80,00 in April, no sales.
//   complex 2 "SERRA AZUL", title 2, Mariana: sales in container 2 of R$ 10,00 in May.
//   complex 3 "VALE DAS ÁGUAS", title 2, Ouro Preto: a sales row whose months are all empty.
//
// Report R2 (base year 2007) of the same declarant has the same movement and a stored CFEM line of complex 1,
// title 1, Mariana, which must never show on R1's screen.

#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "water/cfem/CFEMAgua.h"

#include <QStringList>
#include <QTest>
#include <QVariant>

namespace zev::teste::cfemagua {

inline const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
inline const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};
constexpr qint64 kMariana = 1805;
constexpr qint64 kOuroPreto = 1885;
inline const QString kAno = QStringLiteral("1999");

// The line of a complex, title and municipality.
inline agua::LinhaCFEMAgua Linha(qint64 complexo, int titulo, qint64 municipio)
{
    return {complexo, Velm(titulo), kAno, municipio};
}

inline const agua::LinhaCFEMAgua kLinhaA = Linha(1, 1, kMariana);
inline const agua::LinhaCFEMAgua kLinhaB = Linha(1, 1, kOuroPreto);
inline const agua::LinhaCFEMAgua kLinhaC = Linha(2, 2, kMariana);
inline const agua::LinhaCFEMAgua kLinhaD = Linha(3, 2, kOuroPreto);

// A movement row of a line with the values of some months (suffix, value).
inline void RegistroMovimento(const ChaveRelatorio& r, const agua::LinhaCFEMAgua& l, int uso, int envase,
                              const QList<std::pair<QString, double>>& valores)
{
    Valores v{{QStringLiteral("VELM"), l.velm},
              {QStringLiteral("AnoVELM"), l.anoVelm},
              {QStringLiteral("IdAguaMineral"), l.idAguaMineral},
              {QStringLiteral("IdMunicipio"), l.idMunicipio},
              {QStringLiteral("IdUsoDestinacao"), uso},
              {QStringLiteral("IdTipoEnvase"), envase}};
    for (const auto& [mes, valor] : valores)
        v << std::pair{QStringLiteral("Valor") + mes, QVariant(valor)};
    RelatorioTeste(r).linha(QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao"), v);
}

inline void RelatorioCFEMAgua(const ChaveRelatorio& r)
{
    const RelatorioTeste rel(r);
    rel.declarante();
    for (int t : {1, 2})
        rel.titulo(Velm(t), kAno, 2, {}, {kMariana, kOuroPreto});
    for (const auto& [id, nome] :
         {std::pair{1, "FONTE D'OESTE"}, std::pair{2, "SERRA AZUL"}, std::pair{3, "VALE DAS ÁGUAS"}})
        rel.linha(
            QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
            {{QStringLiteral("IdAguaMineral"), id}, {QStringLiteral("DescAguaMineral"), QString::fromUtf8(nome)}});
    RegistroMovimento(r, kLinhaA, 0, 0, {{QStringLiteral("Jan"), 100}, {QStringLiteral("Mar"), 1234.56}});
    RegistroMovimento(r, kLinhaA, 0, 1, {{QStringLiteral("Jan"), 50.5}});
    RegistroMovimento(r, kLinhaA, 1, 5, {{QStringLiteral("Fev"), 10}, {QStringLiteral("Mar"), 0.44}});
    RegistroMovimento(r, kLinhaA, 2, 5, {{QStringLiteral("Fev"), 20}});
    RegistroMovimento(r, kLinhaB, 3, 5, {{QStringLiteral("Abr"), 80}});
    RegistroMovimento(r, kLinhaC, 0, 2, {{QStringLiteral("Mai"), 10}});
    RegistroMovimento(r, kLinhaD, 0, 1, {});
}

// A stored line: the value of the operations of some months, the credit.
inline void CFEMGravado(const ChaveRelatorio& r, const agua::LinhaCFEMAgua& l,
                        const QList<std::pair<int, double>>& operacoes, std::optional<double> credito = {})
{
    mineracao::cfem::GravacaoCFEM dados;
    dados.credito = credito;
    std::array<double, 12> meses{};
    for (const auto& [mes, valor] : operacoes)
        meses[static_cast<size_t>(mes)] = valor;
    if (!operacoes.isEmpty())
        dados.valores[0] = meses;
    QSqlError erro;
    if (!agua::GravaCFEMAgua(r, l, dados, true, &erro))
        qFatal("CFEM line not stored: %s", qPrintable(erro.text()));
}

inline void BaseCFEMAgua()
{
    {
        Transacao transacao;
        RelatorioCFEMAgua(R1);
        RelatorioCFEMAgua(R2);
        QVERIFY(transacao.confirma());
    }
    CFEMGravado(R2, kLinhaA, {{0, 999}}, 5);
}

// The rows of the line's key in each of the six tables (head first, then operations, ICMS, deductions, paid,
// competence), for a report.
inline QList<int> LinhasDaChave(const agua::LinhaCFEMAgua& l, const ChaveRelatorio& r = R1)
{
    QList<int> n;
    for (const char* t : {"tb_Agua_Mineral_CFEM", "tb_Agua_Mineral_CFEM_Apurada", "tb_Agua_Mineral_CFEM_ICMS_Recolhido",
                          "tb_Agua_Mineral_CFEM_Deducao", "tb_Agua_Mineral_CFEM_Recolhida",
                          "tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia"})
        n << Conta(Conexao(),
                   QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? "
                                  "AND AnoVELM = ? AND IdAguaMineral = ? AND IdMunicipio = ?")
                       .arg(QLatin1String(t)),
                   {r.declarante, r.anoBase, l.velm, l.anoVelm, l.idAguaMineral, l.idMunicipio});
    return n;
}

} // namespace zev::teste::cfemagua
