#pragma once
// Reports built in one line on the shared connection. A report has one of two shapes:
//
//   RelatorioTeste({cpf, ano}).unidades({3, 3, 3, 3});   titles, mines, plants and complexes with what
//                                                         hangs on them, linked as a real report links them
//   RelatorioTeste({cpf, ano}).completo(pessoas);         one row in every table that carries the report
//                                                         key, for the operations that treat every table alike
//
// Reports built alike share every id but the report key, as real reports do. Chapter fixtures build their own
// reports from the base rows (declarante, titulo, mina, liga ...); rows of further shapes go in through linha.
// Every call stops the test when the database refuses a row.

#include "ConsultasTeste.h"
#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

namespace zev::teste {

using Valores = QList<std::pair<QString, QVariant>>;

// How many of each unit the report holds. Title t is in municipality t and serves mine t and complex t,
// so there are at least as many titles as mines or complexes; plant p is fed by mine p when there is one.
struct Unidades {
    int titulos = 0;
    int minas = 0;
    int usinas = 0;
    int complexos = 0;
};

// The persons a complete report names in the shared person tables.
struct PessoasDoRelatorio {
    QString operador;
    QString tecnico;
    QString responsavel;
};

class RelatorioTeste {
public:
    explicit RelatorioTeste(ChaveRelatorio chave) : m_chave(std::move(chave)) {}

    const ChaveRelatorio& chave() const { return m_chave; }

    // One row under the report key; NOT NULL columns without a default that the row does not name take 0.
    const RelatorioTeste& linha(const QString& tabela, const Valores& valores) const;

    // The base rows that chapter fixtures build on, one call each. The declarant's row:
    const RelatorioTeste& declarante(const Valores& valores = {}) const;
    // a title (its number's six digits and its year) of a legal title, with its substances and
    // municipalities in order:
    const RelatorioTeste& titulo(const QString& velm, const QString& anoVelm, int diploma,
                                 const QList<qint64>& substancias = {}, const QList<qint64>& municipios = {}) const;
    // a title's operational characterization, in activity (situation 1):
    const RelatorioTeste& caracterizacao(const QString& velm, const QString& anoVelm, bool arrendado, bool cedido,
                                         const QVariant& informacao) const;
    // a mine, further columns in `valores`:
    const RelatorioTeste& mina(qint64 id, const QString& nome, const Valores& valores = {}) const;
    // a title's link to a mine or to a mineral-water complex (the other one Null).
    const RelatorioTeste& liga(const QString& velm, const QString& anoVelm, const QVariant& mina,
                               const QVariant& complexo = QVariant()) const;

    // The declarant and its units, numbered from 1 (the layout is described in the namespace unidades
    // below), stored as the screens store them: titles of a legal title in their municipality with an operational
    // characterization, units in the municipality of their number, catalogue products, technicians' periods over
    // the base year. Each plant takes ore 601 from the declarant's mine of its number (plant 2 also from
    // elsewhere) and kMinerioTerceiros from a third party, and makes the three products of kProdutos; plant 1
    // passes its first product to plant 3 (the same owner), plant 3 its third to plant 2 (the other owner). Mines hold
    // their research answers, exhaustion phases 1 and 2, their third-party operator, raw movement, CFEM
    // groups, reserves, cost groups and buyers; complexes two sources each, bottling for sale in packages
    // 1 and 5 and another use in package 2, and buyers of packages 1, 2, 3 and 5. Matrices and groupings, of the units
    // that exist:
    //   E1 {mine 1}, H1 {mines 1, 2}, E2 {plants 1, 3}, H2 {plants 1, 2}, E3 {complexes 1, 2}, H3 {complex 1};
    //   M1 {mine 1}, I1 {mines 1, 2, plant 1}, M2 {plants 1, 3}, I2 {plant 3};
    // each described by its members' names ("Mina 1/Mina 2").
    const RelatorioTeste& unidades(const Unidades& quantas) const;

    // One row in every table that carries the report key. Key columns take the same values in every
    // table (one title, mine, complex, plant owned by the declarant, municipality, ore, group...), so every
    // row finds its parents; the declarant is also its own supplier and legal representative; the other
    // columns take a plain value of their type, or the value given in outros.
    const RelatorioTeste& completo(const PessoasDoRelatorio& pessoas,
                                   const QHash<QString, QVariant>& outros = {}) const;

    // Every figure the report holds as wide as a field takes, 999.999.999.999,49 (twelve whole digits, which a
    // field that shows no decimals does not round up to thirteen): every amount, quantity, grade and share column
    // (the decimal columns) of every row of the report.
    const RelatorioTeste& maioresFiguras() const;

private:
    ChaveRelatorio m_chave;
};

// As wide a figure as a field of the program takes: twelve whole digits and two decimals.
inline constexpr double kMaiorFigura = 999999999999.49;

// The layout of RelatorioTeste::unidades, for tests that name what they expect by it.
namespace unidades {

inline const QString kDono1 = QStringLiteral("33.333.333/0001-33"); // owner of the odd plants
inline const QString kDono2 = QStringLiteral("44.444.444/0001-44"); // owner of the even plants
inline const QString kComprador = QStringLiteral("55.555.555/0001-55");
inline const QString kTecnico = QStringLiteral("111.111.111-11");      // technician of every mine and complex
inline const QString kOperador = QStringLiteral("66.666.666/0001-66"); // operator of every mine
inline const QString kAnoVelm = QStringLiteral("1999");

// Title t's number: "000001" (Velm).
QString velm(int titulo);
QString dono(int usina);

// The legal title of every title.
inline constexpr int kDiploma = 2;
// The ore plants buy from a third party; the ore a mine's CFEM and cost groups hold besides its own ore 601.
inline constexpr int kMinerioTerceiros = 603;
inline constexpr int kMinerioGrupo = 604;

// A plant's product: the ore it is made from, the product and its cost and CFEM group. Ore 601 comes from
// the declarant's mine, kMinerioTerceiros from a third party.
struct Produto {
    int minerio;
    int produto;
    int grupo;
};
inline constexpr Produto kProdutos[] = {{601, 25, 1}, {601, 26, 1}, {kMinerioTerceiros, 27, 2}};

// The tables of a raw-production line, of its CFEM, of a mineral-water line's CFEM and of a beneficiated
// movement line.
extern const QStringList kMovimentoBruto;
extern const QStringList kCfemBruta;
extern const QStringList kCfemAgua;
extern const QStringList kMovimentoBeneficiado;

} // namespace unidades

// A title's number of six digits: Velm(12) is "000012".
QString Velm(int numero);

// Runs a statement on the shared connection, every value bound; the test stops when the database refuses it.
QSqlQuery Sql(const QString& sql, const QVariantList& valores = {});

// The rows of a statement on the shared connection, each as "a|b|…" (Null as NULL).
QStringList Linhas(const QString& sql, const QVariantList& valores = {});
// The same with Null as "<null>", for rows typed with that mark.
QStringList LinhasComNulo(const QString& sql, const QVariantList& valores = {});
// Every row of a list read by groups (GradeLista::abreGrupos), group after group as the list reads them: each group
// counted (by its count statement, or as its groups' statement says) and read whole; the columns named, "a|b|…".
QStringList LinhasDosGrupos(const ConsultaPorGrupos& lista, const QString& colunas);

// Inserts one row; columns not given take a plain value of their type (ids 1).
void InsereLinha(const QString& tabela, const QHash<QString, QVariant>& fixos, bool ignoraRepetida = false);

// A shared person row (INSERT OR IGNORE: several reports may name one person).
void CriaPessoa(const QString& tabela, const QString& coluna, const QString& id);

// "Jan = 27.5, Fev = 116.5, …" for a table's twelve month columns of one prefix: added month by month in binary they
// come out a little above 1173,3, of which 938,64 is 80 %.
QString MesesDe1173(const char* prefixo);

// Rows of a report per table, over every table that carries the report key.
QMap<QString, int> LinhasPorTabela(const QSqlDatabase& db, const QString& id, const QString& ano);

} // namespace zev::teste
