#pragma once
// Fixtures of the mine basic-data tests: the report worked on (R1) with five titles, the same declarant's report
// of another base year (R2), and helpers that store mines, links, operators and the rows other chapters keep for
// a mine.
//
// R1's titles (year 2001), "00000n":
//   T1 FERRO                      Itabira
//   T2 OURO, ÁGUA MINERAL         Mariana
//   T3 ÁGUA MINERAL               Ouro Preto
//   T4 COBRE                      Parauapebas    VELMInformacao "N"
//   T5 AREIA (reserve in m³)      Itabira
// R2 has T1 with BAUXITA in Parauapebas.

#include "ConsultasTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "core/ChaveRelatorio.h"

#include <QStringList>
#include <QTest>

namespace zev::teste {

inline const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
inline const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};

constexpr qint64 kOuro = 1;
constexpr qint64 kCobre = 3;
constexpr qint64 kAguaMineral = 4;
constexpr qint64 kFerro = 6;
constexpr qint64 kBauxita = 8;
constexpr qint64 kAreia = 990;
constexpr qint64 kItabira = 1706;
constexpr qint64 kMariana = 1805;
constexpr qint64 kOuroPreto = 1885;
constexpr qint64 kParauapebas = 2506;

inline const QString kCnpjOperador = QStringLiteral("33.333.333/0001-33");

inline void Titulo(const ChaveRelatorio& r, int n, const QList<qint64>& substancias, qint64 municipio,
                   const QString& informacao = QStringLiteral("S"))
{
    RelatorioTeste(r)
        .titulo(Velm(n), QStringLiteral("2001"), 2, substancias, {municipio})
        .caracterizacao(Velm(n), QStringLiteral("2001"), false, false, informacao);
}

// A mine with the columns the grid and the checks read; the rest stays Null.
inline void Mina(const ChaveRelatorio& r, qint64 id, const QString& nome, const QVariant& municipio,
                 const QVariant& substancia = QVariant())
{
    RelatorioTeste(r).mina(id, nome,
                           {{QStringLiteral("IdMunicipio"), municipio},
                            {QStringLiteral("IdSubstancia"), substancia},
                            {QStringLiteral("Endereco"), QStringLiteral("Estrada")},
                            {QStringLiteral("RelacaoEsterilMinerio"), QStringLiteral("/")},
                            {QStringLiteral("UsoExplosivo"), 0},
                            {QStringLiteral("OperadaPorTerceiros"), 0}});
}

inline void Liga(const ChaveRelatorio& r, int titulo, qint64 mina)
{
    RelatorioTeste(r).liga(Velm(titulo), QStringLiteral("2001"), mina);
}

inline void Operador(const QString& id, const QString& nome)
{
    Sql(QStringLiteral("INSERT INTO tb_Operador_Mina (OperadorMinaCPF_CNPJ, Nome, IdMunicipio) VALUES (?, ?, ?)"),
        {id, nome, kItabira});
}

inline void Operada(const ChaveRelatorio& r, qint64 mina, const QString& operador)
{
    Sql(QStringLiteral("INSERT INTO tb_Mina_Operada_Terceiros (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                       "OperadorMinaCPF_CNPJ) VALUES (?, ?, ?, ?)"),
        {r.declarante, r.anoBase, mina, operador});
}

// Rows of the mine in the tables where other chapters keep its data, "tabela:linhas".
inline QStringList DadosDaMina(const ChaveRelatorio& r, qint64 mina)
{
    QStringList contagens;
    for (const char* tabela :
         {"tb_Mina_Minerador", "tb_Mina_VELM_Minerador", "tb_Mina_Minerador_Mao_Obra", "tb_Mina_Acidente_Ambiental",
          "tb_Mina_Minerador_Metodo_Lavra", "tb_Mina_Minerador_Fase_Exaustao", "tb_Mina_Posicionamento_Geopolitico",
          "tb_Coordenada_Geografica_Mina", "tb_Mina_Operada_Terceiros"})
        contagens << QLatin1String(tabela) + QLatin1Char(':') +
                         escalar(Conexao(),
                                 QStringLiteral("SELECT count(*) FROM ") + QLatin1String(tabela) +
                                     QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?"),
                                 {r.declarante, r.anoBase, mina})
                             .toString();
    return contagens;
}

inline void BaseMinas()
{
    Transacao transacao;
    for (const ChaveRelatorio& r : {R1, R2})
        RelatorioTeste(r).declarante();
    Sql(QStringLiteral(
            "INSERT INTO tb_Substancia (IdSubstancia, DescSubstancia, UnidadeReserva, DescPopularSubstancia) "
            "VALUES (?, 'AREIA', 'm³', 'AREIA')"),
        {kAreia});
    Titulo(R1, 1, {kFerro}, kItabira);
    Titulo(R1, 2, {kOuro, kAguaMineral}, kMariana);
    Titulo(R1, 3, {kAguaMineral}, kOuroPreto);
    Titulo(R1, 4, {kCobre}, kParauapebas, QStringLiteral("N"));
    Titulo(R1, 5, {kAreia}, kItabira);
    Titulo(R2, 1, {kBauxita}, kParauapebas);
    QVERIFY(transacao.confirma());
}

} // namespace zev::teste
