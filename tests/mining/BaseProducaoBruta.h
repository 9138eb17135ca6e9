/*
 * Builds the database rows that tests of the raw-production movement start from.
 * BaseProducaoBruta() writes the shared catalogue once and then the same set of rows for R1 and
 * R2, all in one transaction. UsinasProducaoBruta() and LinhaMensal() add plants and monthly
 * figures on top and open no transaction of their own. A movement line travels as a
 * LinhaMovimento, and ValoresLinha() turns it into the column values that the row helpers store.
 */
#pragma once
// Fixtures of the raw-production movement: two reports alike in their keys. Report R1 has two titles
// (000001 in municipality 1; 000002 in municipalities 1 and 2), mine 1 "Mina d'Oeste" on both and mine 2 on
// the second; mine 1 produces ores 70001 (unit "t") and 70002 (no unit), mine 2 ore 70001. Only mine 1 has
// reserves (title 1, both ores; ore 70001 with substances 40101 "%"/"t" and 40102 "g/t"/"g"). Both reports
// hold the stored line mine 1, title 1, municipality 1, ore 70001. Ids above 32767.

#include "ConsultasTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "mining/movimento/MovimentoProducaoBruta.h"

#include <QTest>

namespace zev::teste {

// The two reports share the base year and differ only in the declarant, so a query that filters by
// year alone picks up the rows of both.
inline const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
inline const ChaveRelatorio R2{QStringLiteral("22.222.222/0001-22"), QStringLiteral("2008")};

// These ids do not fit in 16 bits: 70001 cut to 16 bits would become 4465, so a narrowed id no
// longer matches its row.
constexpr qint64 kMinerioT = 70001;
constexpr qint64 kMinerioSemUnidade = 70002;
constexpr qint64 kSubstanciaPercentual = 40101;
constexpr qint64 kSubstanciaGrama = 40102;
inline const QString kTitulo1 = QStringLiteral("000001");
inline const QString kTitulo2 = QStringLiteral("000002");
inline const QString kAno = QStringLiteral("1999");

// Mine and municipality are both 1 here, so this line alone cannot reveal a mix-up of those two
// keys.
inline mineracao::LinhaMovimento LinhaGravada()
{
    return {1, kTitulo1, kAno, 1, kMinerioT};
}

// The five columns that identify a line within a report. The declarant and base year are not among
// them; the report comes in through RelatorioTeste. Callers append their own columns with +.
inline Valores ValoresLinha(const mineracao::LinhaMovimento& l)
{
    return {{QStringLiteral("IdMina"), l.idMina},
            {QStringLiteral("VELM"), l.velm},
            {QStringLiteral("AnoVELM"), l.anoVelm},
            {QStringLiteral("IdMunicipio"), l.idMunicipio},
            {QStringLiteral("IdMinerio"), l.idMinerio}};
}

// Ores and substances carry no report key, so this runs once per database and not once per report;
// a second call would insert the same ids again.
inline void CatalogoProducaoBruta()
{
    executa(Conexao(), QStringLiteral("INSERT INTO tb_Minerio (IdMinerio, DescMinerio, Unidade) VALUES (?, ?, ?)"),
            {kMinerioT, QStringLiteral("Minério d'Ouro"), QStringLiteral("t")});
    executa(Conexao(), QStringLiteral("INSERT INTO tb_Minerio (IdMinerio, DescMinerio, Unidade) VALUES (?, ?, NULL)"),
            {kMinerioSemUnidade, QStringLiteral("Cascalho")});
    executa(Conexao(),
            QStringLiteral("INSERT INTO tb_Substancia (IdSubstancia, DescSubstancia, UnidadeTeor, UnidadeContido, "
                           "UnidadeUsina) VALUES (?, ?, ?, ?, ?)"),
            {kSubstanciaPercentual, QStringLiteral("Ferro"), QStringLiteral("%"), QStringLiteral("t"),
             QStringLiteral("t")});
    executa(
        Conexao(),
        QStringLiteral("INSERT INTO tb_Substancia (IdSubstancia, DescSubstancia, UnidadeTeor, UnidadeContido, "
                       "UnidadeUsina) VALUES (?, ?, ?, ?, ?)"),
        {kSubstanciaGrama, QStringLiteral("Ouro"), QStringLiteral("g/t"), QStringLiteral("g"), QStringLiteral("kg")});
}

// Rows go in from parent to child: declarant, titles, mines, their links and ores, reserves, and
// last the movement line, so the keys a row refers to are already stored. The ores and substances
// must come from CatalogoProducaoBruta() first.
inline void RelatorioProducaoBruta(const ChaveRelatorio& r)
{
    const RelatorioTeste rel(r);
    rel.linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Declarante")}});
    const auto titulo = [](const QString& velm) {
        return Valores{{QStringLiteral("VELM"), velm}, {QStringLiteral("AnoVELM"), kAno}};
    };
    for (const QString& t : {kTitulo1, kTitulo2})
        rel.linha(QStringLiteral("tb_VELM_Minerador"), titulo(t));
    for (const auto& [t, municipio] : {std::pair{kTitulo1, 1}, std::pair{kTitulo2, 1}, std::pair{kTitulo2, 2}})
        rel.linha(QStringLiteral("tb_Municipio_VELM_Minerador"),
                  titulo(t) + Valores{{QStringLiteral("IdMunicipio"), municipio}});
    for (const auto& [mina, nome] : {std::pair{1, "Mina d'Oeste"}, std::pair{2, "Mina Dois"}})
        rel.linha(QStringLiteral("tb_Mina_Minerador"),
                  {{QStringLiteral("IdMina"), mina}, {QStringLiteral("DescMina"), QString::fromUtf8(nome)}});
    for (const auto& [t, mina] : {std::pair{kTitulo1, 1}, std::pair{kTitulo2, 1}, std::pair{kTitulo2, 2}})
        rel.linha(QStringLiteral("tb_Mina_VELM_Minerador"), titulo(t) + Valores{{QStringLiteral("IdMina"), mina}});
    for (const auto& [mina, minerio] :
         {std::pair{1, kMinerioT}, std::pair{1, kMinerioSemUnidade}, std::pair{2, kMinerioT}})
        rel.linha(QStringLiteral("tb_Mina_Minerador_Minerio"),
                  {{QStringLiteral("IdMina"), mina}, {QStringLiteral("IdMinerio"), minerio}});
    for (const qint64 minerio : {kMinerioT, kMinerioSemUnidade})
        rel.linha(QStringLiteral("tb_Recurso_Mineral_Minerio"),
                  titulo(kTitulo1) + Valores{{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdMinerio"), minerio}});
    // Stored with 40102 before 40101, so a list that relies on insertion order instead of sorting
    // by id comes out reversed.
    for (const qint64 s : {kSubstanciaGrama, kSubstanciaPercentual})
        rel.linha(QStringLiteral("tb_Recurso_Mineral_Substancia"),
                  titulo(kTitulo1) + Valores{{QStringLiteral("IdMina"), 1},
                                             {QStringLiteral("IdMinerio"), kMinerioT},
                                             {QStringLiteral("IdSubstancia"), s}});
    rel.linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), ValoresLinha(LinhaGravada()));
}

inline void BaseProducaoBruta()
{
    Transacao transacao;
    CatalogoProducaoBruta();
    for (const ChaveRelatorio& r : {R1, R2})
        RelatorioProducaoBruta(r);
    // On failure QVERIFY records it and returns from this function only; the calling test goes on
    // unless it checks for the failure itself.
    QVERIFY(transacao.confirma());
}

// Plants 11 "Usina B" (own), 12 "Usina A" (third party), 13 "Usina C" (no ownership) in both reports.
inline void UsinasProducaoBruta()
{
    // Names and ids sort differently: by id the plants are 11, 12, 13, by name 12, 11, 13. The
    // owner's row goes in before its plants, and the empty QVariant of plant 13 is stored as NULL.
    for (const ChaveRelatorio& r : {R1, R2}) {
        const RelatorioTeste rel(r);
        rel.linha(QStringLiteral("tb_Proprietario_Usina"),
                  {{QStringLiteral("ProprietarioCPF_CNPJ"), unidades::kDono1}});
        for (const auto& [id, nome, propriedade] :
             {std::tuple{11, "Usina B", QVariant(QStringLiteral("P"))},
              std::tuple{12, "Usina A", QVariant(QStringLiteral("T"))}, std::tuple{13, "Usina C", QVariant()}})
            rel.linha(QStringLiteral("tb_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), unidades::kDono1},
                                                   {QStringLiteral("IdUsina"), id},
                                                   {QStringLiteral("DescUsina"), QString::fromLatin1(nome)},
                                                   {QStringLiteral("PropriedadeUsina"), propriedade}});
    }
}

// The month figure a fixture stores: a different value for every report, figure and month.
inline double ValorFixo(const ChaveRelatorio& r, mineracao::FiguraMensal f, int mes)
{
    // With mes counted from 0, the figure of value 0 gives 1000.25 in the first month and 1110.25
    // in the twelfth, and the next figure starts at 2000.25, so the ranges never meet. R2 gets the
    // same numbers negated. The .25 is exact in binary, so stored values can be compared without a
    // tolerance.
    return (r == R1 ? 1 : -1) * ((static_cast<int>(f) + 1) * 1000 + mes * 10 + 0.25);
}

// Stores the line's row of a monthly table with every figure of the table at its ValorFixo.
inline void LinhaMensal(const ChaveRelatorio& r, const QString& tabela, const QList<mineracao::FiguraMensal>& figuras,
                        const mineracao::LinhaMovimento& linha = LinhaGravada())
{
    // Each column name is the figure's name plus the month's suffix, so every figure passed in
    // must belong to the given table. Only the monthly row is written: for a line other than
    // LinhaGravada() the caller stores the row in tb_Mov_Producao_Bruta_Minerio itself.
    Valores valores = ValoresLinha(linha);
    for (const mineracao::FiguraMensal f : figuras)
        for (int m = 0; m < mineracao::kMeses; ++m)
            valores << std::pair{mineracao::NomeFigura(f) + mineracao::SufixosMeses()[static_cast<size_t>(m)],
                                 QVariant(ValorFixo(r, f, m))};
    RelatorioTeste(r).linha(tabela, valores);
}

} // namespace zev::teste
