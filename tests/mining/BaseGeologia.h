#pragma once
// Fixtures of the mineral-resources tests: the report worked on (R1) and the same declarant's report of another
// base year (R2), which nothing done on R1 may read or touch.
//
// R1's titles (year 2001), with their legal regime: T1 2 (FERRO), T2 5, T3 2 (ÁGUA MINERAL), T4 9.
// R1's mines:
//   1 "Mina Um"       T1; geology stored: ores 583 and 584, morphology 1, age 2, lithology "Xisto";
//                      a reserve of ore 583 under T1
//   2 "Mina d'Oeste"  T2 only (regime 5): no characteristics
//   3 "Mina Três"     T3 only as a mineral-water complex
//   4 "Mina Quatro"   no title
//   5 "Mina Cinco"    T4 only (regime 9)
// R2: mine 1 with the same geology and reserve.

#include "ConsultasTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "core/ChaveRelatorio.h"

#include <QStringList>
#include <QTest>

namespace zev::teste {

inline const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
inline const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};

constexpr qint64 kHematitico = 583;
constexpr qint64 kItabiritico = 584;
constexpr qint64 kMagnetitico = 585;
constexpr qint64 kAluviao = 593; // in "m³"

inline void Titulo(const ChaveRelatorio& r, int n, int diploma, const QVariant& substancia = QVariant())
{
    RelatorioTeste(r).titulo(Velm(n), QStringLiteral("2001"), diploma,
                             substancia.isNull() ? QList<qint64>{} : QList<qint64>{substancia.toLongLong()});
}

inline void Mina(const ChaveRelatorio& r, qint64 id, const QString& nome)
{
    RelatorioTeste(r).mina(id, nome);
}

inline void Liga(const ChaveRelatorio& r, int n, qint64 mina, const QVariant& complexo = QVariant())
{
    RelatorioTeste(r).liga(Velm(n), QStringLiteral("2001"), mina, complexo);
}

inline void MinerioDaMina(const ChaveRelatorio& r, qint64 mina, qint64 minerio)
{
    Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Minerio (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio) "
                       "VALUES (?, ?, ?, ?)"),
        {r.declarante, r.anoBase, mina, minerio});
}

inline void Reserva(const ChaveRelatorio& r, int n, qint64 mina, qint64 minerio)
{
    Sql(QStringLiteral("INSERT INTO tb_Recurso_Mineral_Minerio (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina, "
                       "IdMinerio, Massa_VolumeReservaMedida) VALUES (?, ?, ?, '2001', ?, ?, 100)"),
        {r.declarante, r.anoBase, Velm(n), mina, minerio});
    Sql(QStringLiteral("INSERT INTO tb_Recurso_Mineral_Substancia (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                       "IdMina, IdMinerio, IdSubstancia) VALUES (?, ?, ?, '2001', ?, ?, 6)"),
        {r.declarante, r.anoBase, Velm(n), mina, minerio});
}

// The ores stored for a mine, in the order of their ids.
inline QStringList MineriosDaMina(const ChaveRelatorio& r, qint64 mina)
{
    return Linhas(QStringLiteral("SELECT IdMinerio FROM tb_Mina_Minerador_Minerio WHERE MineradorCPF_CNPJ = ? AND "
                                 "AnoBaseZev = ? AND IdMina = ? ORDER BY IdMinerio"),
                  {r.declarante, r.anoBase, mina});
}

// "IdMorfologia|IdModeloGenetico|Paragenese|Litologia|IdIdade" of a mine.
inline QString Caracteristicas(const ChaveRelatorio& r, qint64 mina)
{
    return Linhas(QStringLiteral("SELECT IdMorfologia, IdModeloGenetico, Paragenese, Litologia, IdIdade FROM "
                                 "tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?"),
                  {r.declarante, r.anoBase, mina})
        .value(0);
}

inline QStringList Reservas(const ChaveRelatorio& r)
{
    return Linhas(QStringLiteral("SELECT IdMina, IdMinerio FROM tb_Recurso_Mineral_Minerio WHERE MineradorCPF_CNPJ = ? "
                                 "AND AnoBaseZev = ? ORDER BY IdMina, IdMinerio"),
                  {r.declarante, r.anoBase});
}

inline void BaseGeologia()
{
    Transacao transacao;
    for (const ChaveRelatorio& r : {R1, R2})
        RelatorioTeste(r).declarante();
    Titulo(R1, 1, 2, 6);
    Titulo(R1, 2, 5);
    Titulo(R1, 3, 2, 4);
    Titulo(R1, 4, 9);
    Mina(R1, 1, QStringLiteral("Mina Um"));
    Mina(R1, 2, QStringLiteral("Mina d'Oeste"));
    Mina(R1, 3, QStringLiteral("Mina Três"));
    Mina(R1, 4, QStringLiteral("Mina Quatro"));
    Mina(R1, 5, QStringLiteral("Mina Cinco"));
    Liga(R1, 1, 1);
    Liga(R1, 2, 2);
    Liga(R1, 3, 3, 1);
    Liga(R1, 4, 5);
    for (const ChaveRelatorio& r : {R1, R2}) {
        if (r.anoBase != R1.anoBase) {
            Titulo(r, 1, 2, 6);
            Mina(r, 1, QStringLiteral("Mina Um"));
            Liga(r, 1, 1);
        }
        MinerioDaMina(r, 1, kHematitico);
        MinerioDaMina(r, 1, kItabiritico);
        Sql(QStringLiteral("UPDATE tb_Mina_Minerador SET IdMorfologia = 1, IdIdade = 2, Litologia = 'Xisto' "
                           "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = 1"),
            {r.declarante, r.anoBase});
        Reserva(r, 1, 1, kHematitico);
    }
    QVERIFY(transacao.confirma());
}

} // namespace zev::teste
