#pragma once
// Fixtures of the plant basic-data tests: the report worked on (R1) with its declarant's head office, two titles
// (FERRO in Itabira; ÁGUA MINERAL in Mariana), another report of the same declarant (R2) and a report of another
// declarant (R3), and helpers that store owners and plants as the screen would.
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "core/ChaveRelatorio.h"
#include "plant/cadastro/UsinaDadosBasicos.h"

#include <QTest>

namespace zev::teste {

inline const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-91"), QStringLiteral("2008")};
inline const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-91"), QStringLiteral("2007")};
inline const ChaveRelatorio R3{QStringLiteral("22.222.222/0001-22"), QStringLiteral("2008")};
inline const QString kNomeDeclarante = QStringLiteral("MINERADORA ALFA");
inline const QString kCnpjTerceiro = QStringLiteral("33.000.000/0001-40");
inline const QString kCpfTerceiro = QStringLiteral("111.444.777-35");
constexpr qint64 kFerro = 6;
constexpr qint64 kAguaMineral = 4;
constexpr qint64 kItabira = 1706;
constexpr qint64 kMariana = 1805;

inline void BaseUsinas()
{
    Transacao transacao;
    for (const ChaveRelatorio& r : {R1, R2, R3})
        RelatorioTeste(r).declarante({{QStringLiteral("Nome"), kNomeDeclarante}});
    RelatorioTeste(R1).linha(QStringLiteral("tb_Endereco_Complementar"),
                             {{QStringLiteral("IdEnderecoComplementar"), 1},
                              {QStringLiteral("Sede"), 1},
                              {QStringLiteral("Endereco"), QStringLiteral("RUA DA SEDE, 10")},
                              {QStringLiteral("IdMunicipio"), kItabira},
                              {QStringLiteral("CEP"), QStringLiteral("35900-000")}});
    RelatorioTeste(R1)
        .titulo(Velm(1), QStringLiteral("2001"), 2, {kFerro}, {kItabira})
        .titulo(Velm(2), QStringLiteral("2001"), 2, {kAguaMineral}, {kMariana});
    QVERIFY(transacao.confirma());
}

// An owner of the report with its address.
inline void Proprietario(const ChaveRelatorio& r, const QString& id, const QString& nome)
{
    RelatorioTeste(r).linha(QStringLiteral("tb_Proprietario_Usina"),
                            {{QStringLiteral("ProprietarioCPF_CNPJ"), id},
                             {QStringLiteral("Nome"), nome},
                             {QStringLiteral("Endereco"), QStringLiteral("AV. BRASIL, 100")},
                             {QStringLiteral("IdMunicipio"), kMariana},
                             {QStringLiteral("CEP"), QStringLiteral("35420-000")},
                             {QStringLiteral("TelefoneFixo1"), QStringLiteral("(31) 3333-0000")}});
}

// A plant of the owner as the screen stores it; its id back.
inline qint64 Usina(const ChaveRelatorio& r, const QString& dono, const QString& nome, const QString& condicao,
                    const QList<qint64>& metodos = {1})
{
    usina::RegistroUsina u;
    u.descUsina = nome;
    u.propriedade = condicao;
    u.idMunicipio = kItabira;
    u.idSubstancia = kFerro;
    u.endereco = QStringLiteral("KM 5");
    u.metodos = metodos;
    qint64 id = 0;
    QSqlError erro;
    if (!usina::IncluiUsina(r, dono, u, id, &erro))
        qFatal("storing the fixture's plant: %s", qPrintable(erro.text()));
    return id;
}

} // namespace zev::teste
