#pragma once
// Fixtures of the grouping tests: the report worked on (R1) with seven titles that cover the grouping rules,
// three mines of which two are grouped, a complex sharing a title, and reserves; the same declarant's report of
// another base year (R2) and another declarant's report (R3) with titles of the same numbers, mines of the
// same numbers and links of their own, which nothing done on R1 may read or touch.
//
// R1's titles (year 2001), text "000.00n/2001":
//   T1 FERRO                      Itabira                 characterized, ceded only
//   T2 OURO, ÁGUA MINERAL         Mariana, Ouro Preto     leased, with an ownership condition
//   T3 ÁGUA MINERAL               Itabira                 characterized
//   T4 COBRE                      Itabira                 characterized, VELMInformacao "N"
//   T5 (no substance)             Itabira                 characterized
//   T6 MANGANÊS                   a municipality missing from the catalogue; leased, no ownership condition
//   T7 BAUXITA                    Parauapebas             not characterized
// R1's mines: 1 "Mina Um" (Itabira, FERRO) with T1 and T2, a reserve under T2; 2 "Mina d'Oeste" (Mariana, no
// substance) with T2 and T4, a reserve under T4; 3 "Mina Três" without titles. Complex 1 has T2 (a row of its own).

#include "ConsultasTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "core/ChaveRelatorio.h"

#include <QStringList>
#include <QTest>

#include <optional>

namespace zev::teste {

inline const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
inline const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};
inline const ChaveRelatorio R3{QStringLiteral("22.222.222/0001-22"), QStringLiteral("2008")};

constexpr qint64 kOuro = 1;
constexpr qint64 kCobre = 3;
constexpr qint64 kAguaMineral = 4;
constexpr qint64 kFerro = 6;
constexpr qint64 kManganes = 7;
constexpr qint64 kBauxita = 8;
constexpr qint64 kItabira = 1706;
constexpr qint64 kMariana = 1805;
constexpr qint64 kOuroPreto = 1885;
constexpr qint64 kParauapebas = 2506;
constexpr qint64 kForaDoCatalogo = 999999;

// The title as the screen's lists show it.
inline QString Texto(int n)
{
    return QStringLiteral("000.%1/2001").arg(n, 3, 10, QLatin1Char('0'));
}

inline void Titulo(const ChaveRelatorio& r, int n, const QList<qint64>& substancias, const QList<qint64>& municipios,
                   int diploma = 2)
{
    RelatorioTeste(r).titulo(Velm(n), QStringLiteral("2001"), diploma, substancias, municipios);
}

inline void Situacao(const ChaveRelatorio& r, int n, bool arrendado, bool cedido = false,
                     const QVariant& informacao = QStringLiteral("S"))
{
    RelatorioTeste(r).caracterizacao(Velm(n), QStringLiteral("2001"), arrendado, cedido, informacao);
}

inline void Cessao(const ChaveRelatorio& r, int n, const QString& condicao = QStringLiteral("A"))
{
    Sql(QStringLiteral("INSERT INTO tb_VELM_Minerador_Cessao_Arrendamento (MineradorCPF_CNPJ, AnoBaseZev, VELM, "
                       "AnoVELM, CondicaoTitularidade, IdTitular) VALUES (?, ?, ?, '2001', ?, "
                       "(SELECT ifnull(max(IdTitular), 0) + 1 FROM tb_VELM_Minerador_Cessao_Arrendamento))"),
        {r.declarante, r.anoBase, Velm(n), condicao});
}

inline void Mina(const ChaveRelatorio& r, qint64 id, const QString& nome, const QVariant& municipio,
                 const QVariant& substancia = QVariant())
{
    RelatorioTeste(r).mina(id, nome,
                           {{QStringLiteral("IdMunicipio"), municipio}, {QStringLiteral("IdSubstancia"), substancia}});
}

inline void Liga(const ChaveRelatorio& r, int n, const QVariant& mina, const QVariant& complexo = QVariant())
{
    RelatorioTeste(r).liga(Velm(n), QStringLiteral("2001"), mina, complexo);
}

inline void Reserva(const ChaveRelatorio& r, int n, qint64 mina, qint64 minerio = 601)
{
    Sql(QStringLiteral("INSERT INTO tb_Recurso_Mineral_Minerio (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina, "
                       "IdMinerio, Massa_VolumeReservaMedida) VALUES (?, ?, ?, '2001', ?, ?, 100)"),
        {r.declarante, r.anoBase, Velm(n), mina, minerio});
}

// The links of a report, "VELM|IdMina|IdAguaMineral", sorted as texts.
inline QStringList Ligacoes(const ChaveRelatorio& r)
{
    QStringList l = Linhas(QStringLiteral("SELECT VELM, IdMina, IdAguaMineral FROM tb_Mina_VELM_Minerador WHERE "
                                          "MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                           {r.declarante, r.anoBase});
    l.sort();
    return l;
}

inline QVariant SubstanciaDaMina(const ChaveRelatorio& r, qint64 mina)
{
    return escalar(Conexao(),
                   QStringLiteral("SELECT IdSubstancia FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND "
                                  "AnoBaseZev = ? AND IdMina = ?"),
                   {r.declarante, r.anoBase, mina});
}

inline void BaseAgrupamento()
{
    // One commit for the whole fixture.
    Transacao transacao;
    for (const ChaveRelatorio& r : {R1, R2, R3})
        RelatorioTeste(r).declarante();
    Titulo(R1, 1, {kFerro}, {kItabira});
    Titulo(R1, 2, {kOuro, kAguaMineral}, {kMariana, kOuroPreto});
    Titulo(R1, 3, {kAguaMineral}, {kItabira});
    Titulo(R1, 4, {kCobre}, {kItabira});
    Titulo(R1, 5, {}, {kItabira});
    Titulo(R1, 6, {kManganes}, {kForaDoCatalogo});
    Titulo(R1, 7, {kBauxita}, {kParauapebas});
    Situacao(R1, 1, false, true);
    Situacao(R1, 2, true);
    Cessao(R1, 2);
    Situacao(R1, 3, false);
    Situacao(R1, 4, false, false, QStringLiteral("N"));
    Situacao(R1, 5, false);
    Situacao(R1, 6, true);
    Mina(R1, 1, QStringLiteral("Mina Um"), kItabira, kFerro);
    Mina(R1, 2, QStringLiteral("Mina d'Oeste"), kMariana);
    Mina(R1, 3, QStringLiteral("Mina Três"), kParauapebas);
    Liga(R1, 1, 1);
    Liga(R1, 2, 1);
    Liga(R1, 2, 2);
    Liga(R1, 4, 2);
    Liga(R1, 2, QVariant(), 1);
    Reserva(R1, 2, 1);
    Reserva(R1, 4, 2);

    // The other reports: the same numbers with other municipalities and substances, more links.
    for (const ChaveRelatorio& r : {R2, R3}) {
        Titulo(r, 1, {kBauxita}, {kParauapebas});
        Titulo(r, 7, {kCobre}, {kMariana});
        Situacao(r, 7, false);
        Mina(r, 1, QStringLiteral("Mina Um"), kParauapebas, kBauxita);
        Mina(r, 3, QStringLiteral("Mina Três"), kMariana);
        Liga(r, 1, 1);
        Liga(r, 7, 1);
        Liga(r, 7, 3);
        Reserva(r, 1, 1);
    }
    QVERIFY(transacao.confirma());
}

} // namespace zev::teste
