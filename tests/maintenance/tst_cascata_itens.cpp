// The cascades that follow an item taken off a list, an ore transfer to a plant and a transfer
// between plants: over a report with rows in every table they reach (and two other reports with the
// same ids), each run is compared table by table with the rows expected to go; everything else, the
// other reports included, must stay as it was. A failure in the middle leaves the database unchanged.
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"

#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "maintenance/CascataItens.h"
#include "maintenance/CascataTransferencias.h"

#include <QHash>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <functional>
#include <memory>

using namespace zev;

namespace {

using Valores = QList<QPair<QString, QVariant>>;
using Retrato = QMap<QString, QStringList>;

// One of the three reports that share a database in each test. The pair of declarant and base year
// is the report key, and n serves to keep apart the record numbers of the mine's distribution
// rows.
struct Relatorio {
    QString cpf;
    QString ano;
    int n; // numbers drawn over a whole table stay apart between reports

    ChaveRelatorio chave() const { return {cpf, ano}; }
};

// R1 is the open report; R2 differs in the base year only, R3 in the declarant only.
const Relatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008"), 1};
// Every row of R2 and R3 repeats the ids of R1, so a delete that leaves out the base year empties
// R2's rows and one that leaves out the declarant empties R3's. The snapshots would show either.
const Relatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007"), 2};
const Relatorio R3{QStringLiteral("22.222.222/0001-22"), QStringLiteral("2008"), 3};

// A title is identified by number and year together, which is why the two travel as a pair through
// the whole fixture.
struct Titulo {
    QString velm;
    QString ano;
};
const Titulo T1{QStringLiteral("100001"), QStringLiteral("2001")};
const Titulo T2{QStringLiteral("100002"), QStringLiteral("2002")};
const Titulo TW{QStringLiteral("200001"), QStringLiteral("2003")}; // mineral water

// A and B share an owner while C has another, so the chain from A through B to C also crosses from
// one owner to the next.
const QString O1 = QStringLiteral("33.333.333/0001-33"); // owner of plants A (1), B (2) and D (4)
const QString O2 = QStringLiteral("44.444.444/0001-44"); // owner of plant C (3)

// Inserts one row of the report; NOT NULL columns without a default that the fixture leaves out get
// a filler value.
void insere(const Relatorio& r, const QString& tabela, const Valores& valores)
{
    // The column lists are kept across tests, although each test gets a new database. This relies
    // on the databases having the same table definitions.
    static QHash<QString, QList<teste::ColunaTabela>> colunas;
    if (!colunas.contains(tabela)) {
        colunas.insert(tabela, teste::colunasDeclaradas(Conexao(), tabela));
        // An empty column list means the table does not exist. Stopping here names the misspelt
        // table, which is easier to trace than an insert that fails later.
        if (colunas[tabela].isEmpty())
            qFatal("fixture: no table %s", qPrintable(tabela));
    }
    // The report key is put in here for every row, so callers pass the other columns only and must
    // not name these two again.
    QStringList nomes{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")};
    QVariantList dados{r.cpf, r.ano};
    for (const auto& [nome, valor] : valores) {
        nomes << nome;
        dados << valor;
    }
    // Just the required columns that the caller did not name are filled in. The rest are left out
    // of the statement and keep their default or NULL, which some cases rely on. Names are
    // compared without regard to case, as SQLite does.
    for (const teste::ColunaTabela& c : colunas[tabela])
        if (c.obrigatoria && !nomes.contains(c.nome, Qt::CaseInsensitive)) {
            const QString tipo = c.tipo.toUpper();
            // Looking for INT inside the type name accepts INTEGER as well as shorter or longer
            // integer names. Numeric columns get 1 and all others the text x.
            const bool numerica = tipo.contains(QLatin1String("INT")) || tipo == QLatin1String("REAL") ||
                                  tipo == QLatin1String("CURRENCY");
            nomes << c.nome;
            dados << (numerica ? QVariant(1) : QVariant(QStringLiteral("x")));
        }
    teste::executa(Conexao(),
                   QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(tabela, nomes.join(QLatin1Char(',')),
                            QStringList(nomes.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                   dados);
}

// Puts the title's two columns in front of the remaining ones, so the result can go straight into
// an insert or be extended with further columns by the plus operator.
Valores titulo(const Titulo& t, const Valores& resto = {})
{
    return Valores{{QStringLiteral("VELM"), t.velm}, {QStringLiteral("AnoVELM"), t.ano}} + resto;
}

// A plant's key is its owner and its number. The numbers 1 to 4 are not repeated inside a report,
// which lets the expectations further down name a plant by number alone.
Valores planta(const QString& proprietario, int usina, const Valores& resto = {})
{
    return Valores{{QStringLiteral("ProprietarioCPF_CNPJ"), proprietario}, {QStringLiteral("IdUsina"), usina}} + resto;
}

// A plant's production of one product from one input, with everything that hangs on the product.
void produtoUsina(const Relatorio& r, const QString& o, int usina, int minerio, int produto)
{
    // Rows that depend on the input carry plant, input and product. In the input column stands
    // either an ore (600) or a product received from another plant (10 or 20).
    const Valores linha =
        planta(o, usina, {{QStringLiteral("IdMinerio"), minerio}, {QStringLiteral("IdProdutoBeneficiado"), produto}});
    for (const char* t : {"tb_Mov_Producao_Beneficiada_Minerio", "tb_Mov_Producao_Beneficiada_Consumo",
                          "tb_Mov_Producao_Beneficiada_Producao", "tb_Mov_Producao_Beneficiada_Transferencia",
                          "tb_Mov_Producao_Beneficiada_Tratamento", "tb_Mov_Producao_Beneficiada_Venda"})
        insere(r, QString::fromLatin1(t), linha);
    insere(r, QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia"),
           linha + Valores{{QStringLiteral("IdSubstancia"), 10}});
    insere(r, QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia_KVT"),
           linha + Valores{{QStringLiteral("IdSubstancia"), 10}, {QStringLiteral("IdSubstanciaKVT"), 1}});
    // These rows carry plant and product but not the input. A plant may therefore make a given
    // product from one input only in this fixture: a second call with the same product and another
    // input would insert the same rows again.
    const Valores p = planta(o, usina, {{QStringLiteral("IdProdutoBeneficiado"), produto}});
    insere(r, QStringLiteral("tb_Mov_Producao_Beneficiada_Projecao"), p);
    insere(r, QStringLiteral("tb_Mov_Producao_Beneficiada_Subproduto"),
           p + Valores{{QStringLiteral("IdSubstancia"), 10}});
    insere(r, QStringLiteral("tb_Usina_Consumo_Setorial"), p + Valores{{QStringLiteral("IdUsoDestinacao"), 1}});
    // The buyer's own row goes in before its municipality, country and use rows, which repeat its
    // key.
    const Valores comprador = p + Valores{{QStringLiteral("CPF_CNPJ"), QStringLiteral("c")}};
    insere(r, QStringLiteral("tb_Usina_Mercado_Consumidor"), comprador);
    insere(r, QStringLiteral("tb_Usina_Mercado_Consumidor_Municipio"),
           comprador + Valores{{QStringLiteral("IdMunicipio"), 1}});
    insere(r, QStringLiteral("tb_Usina_Mercado_Consumidor_Pais"), comprador + Valores{{QStringLiteral("IdPais"), 14}});
    insere(r, QStringLiteral("tb_Usina_Mercado_Consumidor_Produto_Beneficiado_Uso"),
           comprador + Valores{{QStringLiteral("IdUsoDestinacao"), 1}});
    // The product number doubles as the record number. Product 10 is made by both A and D, so the
    // number is distinct within one plant and not over the table.
    const Valores distribuicao = p + Valores{{QStringLiteral("IdNumRegistro"), produto}};
    insere(r, QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor"), distribuicao);
    insere(r, QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor_Municipio"),
           distribuicao + Valores{{QStringLiteral("IdMunicipio"), 1}});
}

// A plant's cost group and CFEM group with their members and dependants.
void gruposUsina(const Relatorio& r, const QString& o, int usina, int grupo, const QList<int>& produtos)
{
    // The cost group and the CFEM group get the same number here, so a single group condition
    // covers both families of tables.
    const Valores g = planta(o, usina, {{QStringLiteral("IdGrupoProdutoBeneficiado"), grupo}});
    insere(r, QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado"), g);
    insere(r, QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Custo"), g + Valores{{QStringLiteral("IdCusto"), 1}});
    insere(r, QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado"), g);
    for (const char* t : {"tb_CFEM_Producao_Beneficiada_Apurada", "tb_CFEM_Producao_Beneficiada_Deducao",
                          "tb_CFEM_Producao_Beneficiada_ICMS_Recolhido", "tb_CFEM_Producao_Beneficiada_Recolhida",
                          "tb_CFEM_Producao_Beneficiada_Recolhida_Mes_Competencia"})
        insere(r, QString::fromLatin1(t), g);
    insere(r, QStringLiteral("tb_CFEM_Producao_Beneficiada_Quota_Municipio"),
           g + Valores{{QStringLiteral("IdMunicipio"), 1}});
    // Each product of the group gets a detail row in both families. A product may be in several
    // groups: product 11 of plant A is in group 1 together with product 10 and alone in group 2.
    for (const int produto : produtos) {
        insere(r, QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Detalhe"),
               g + Valores{{QStringLiteral("IdProdutoBeneficiado"), produto}});
        insere(r, QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado_Detalhe"),
               g + Valores{{QStringLiteral("IdProdutoBeneficiado"), produto},
                           {QStringLiteral("IdSubstanciaAgrupadora"), 10}});
    }
}

// Writes what a plant received of one input, with one supplier and its municipality. The quantity
// matters to the cascades: the transfer cases compare it with the quantity transferred to decide
// whether the plant's feed goes or stays.
void balanco(const Relatorio& r, const QString& o, int usina, int minerio, double quantidade)
{
    const Valores b = planta(o, usina, {{QStringLiteral("IdMinerio"), minerio}});
    insere(r, QStringLiteral("tb_Balanco_Massa"), b + Valores{{QStringLiteral("QtdMinerioMinasProprias"), quantidade}});
    const Valores f = b + Valores{{QStringLiteral("FornecedorCPF_CNPJ"), QStringLiteral("55.555.555/0001-55")}};
    insere(r, QStringLiteral("tb_Fornecedor_Minerio"), f);
    insere(r, QStringLiteral("tb_Fornecedor_Minerio_Municipio"), f + Valores{{QStringLiteral("IdMunicipio"), 1}});
}

// Records that a plant passes a product on. At the destination the product's number turns into the
// input: A sends product 10 to B, and B's balance and production rows carry 10 as their IdMinerio.
// This is how the chain from one plant to the next is tied together.
void transfereEntreUsinas(const Relatorio& r, const QString& o, int usina, int minerio, int produto,
                          const QString& oDestino, int usinaDestino, double quantidade)
{
    insere(r, QStringLiteral("tb_Transferencia_entre_Usinas"),
           planta(o, usina,
                  {{QStringLiteral("IdMinerio"), minerio},
                   {QStringLiteral("IdProdutoBeneficiado"), produto},
                   {QStringLiteral("ProprietarioCPF_CNPJDestino"), oDestino},
                   {QStringLiteral("IdUsinaDestino"), usinaDestino},
                   {QStringLiteral("Quantidade"), quantidade}}));
}

// A raw-production line is identified by title, mine, municipality and ore. The CFEM group number
// is chosen separately for each line, so an expectation can pick out one line's group tables by
// it.
struct LinhaBruta {
    int mina;
    Titulo t;
    int municipio;
    int minerio;
    QList<int> substancias;
    int grupoCfem;
};
// L1 feeds plant A, L3 feeds plant D; L2 and L4 feed no plant.
const LinhaBruta L1{1, T1, 1, 600, {10, 11}, 1};
// L2 shares title and mine with L1 but has another municipality and ore, so it tells whether a
// cascade stops at the municipality it was given.
const LinhaBruta L2{1, T1, 2, 601, {10}, 2};
// L3 repeats L1's mine, municipality and ore under title T2. A delete that forgets the title would
// take both.
const LinhaBruta L3{1, T2, 1, 600, {10}, 3};
// L4 repeats L1's title, municipality and ore in mine 2. A delete that forgets the mine would take
// both.
const LinhaBruta L4{2, T1, 1, 600, {10}, 4};

// The five columns that the raw-production tables and the ore transfer have in common, so a line
// and its transfer to a plant are sure to carry the same key.
Valores chaveLinha(const LinhaBruta& l)
{
    return titulo(l.t, {{QStringLiteral("IdMina"), l.mina},
                        {QStringLiteral("IdMunicipio"), l.municipio},
                        {QStringLiteral("IdMinerio"), l.minerio}});
}

// One report: titles T1, T2 (ores) and TW (water); mines 1 and 2 with four raw-production lines; plants
// A, B, C, D fed by two ore transfers and by the transfers A→B→C, B→A (a cycle) and D→D; water
// complexes 1 and 2 under TW with three sources.
void montaRelatorio(const Relatorio& r)
{
    insere(r, QStringLiteral("tb_Minerador"), {});
    for (const Titulo& t : {T1, T2, TW})
        insere(r, QStringLiteral("tb_VELM_Minerador"), titulo(t));
    // Substance 11 belongs to T1 alone, substance 10 to both ore titles and substance 4 to the
    // water title.
    const QList<QPair<Titulo, int>> substancias{{T1, 10}, {T1, 11}, {T2, 10}, {TW, 4}};
    for (const auto& [t, s] : substancias)
        insere(r, QStringLiteral("tb_Substancia_VELM_Minerador"), titulo(t, {{QStringLiteral("IdSubstancia"), s}}));
    const QList<QPair<Titulo, int>> municipios{{T1, 1}, {T1, 2}, {T2, 1}, {TW, 3}, {TW, 4}};
    for (const auto& [t, m] : municipios)
        insere(r, QStringLiteral("tb_Municipio_VELM_Minerador"), titulo(t, {{QStringLiteral("IdMunicipio"), m}}));

    // Mines, their titles, ores and reserves.
    for (const int mina : {1, 2})
        insere(r, QStringLiteral("tb_Mina_Minerador"), {{QStringLiteral("IdMina"), mina}});
    // T1 is in both mines and T2 in mine 1 only, so taking T2 off mine 1 has to leave T1's rows in
    // the same mine untouched.
    const QList<QPair<Titulo, int>> titulosMina{{T1, 1}, {T2, 1}, {T1, 2}};
    for (const auto& [t, mina] : titulosMina)
        insere(r, QStringLiteral("tb_Mina_VELM_Minerador"), titulo(t, {{QStringLiteral("IdMina"), mina}}));
    // These mine and ore pairs are used a second time below for the markets, by-products and
    // projections, which carry neither title nor municipality.
    const QList<QPair<int, int>> minerios{{1, 600}, {1, 601}, {2, 600}};
    for (const auto& [mina, minerio] : minerios)
        insere(r, QStringLiteral("tb_Mina_Minerador_Minerio"),
               {{QStringLiteral("IdMina"), mina}, {QStringLiteral("IdMinerio"), minerio}});
    // A reserve is kept by title, mine and ore, with no municipality. That is why the cases which
    // take a municipality off a title expect all reserves to stay.
    struct Reserva {
        Titulo t;
        int mina;
        int minerio;
        QList<int> substancias;
    };
    for (const Reserva& rv : {Reserva{T1, 1, 600, {10, 11}}, Reserva{T1, 1, 601, {10}}, Reserva{T2, 1, 600, {10}},
                              Reserva{T1, 2, 600, {10}}}) {
        const Valores chave =
            titulo(rv.t, {{QStringLiteral("IdMina"), rv.mina}, {QStringLiteral("IdMinerio"), rv.minerio}});
        insere(r, QStringLiteral("tb_Recurso_Mineral_Minerio"), chave);
        for (const int s : rv.substancias)
            insere(r, QStringLiteral("tb_Recurso_Mineral_Substancia"),
                   chave + Valores{{QStringLiteral("IdSubstancia"), s}});
    }
    // A single row of this table exists per report: T1, mine 1, ore 600, substance 10. The
    // expectations therefore name the table by itself, in the cases that reach this row, and not
    // as part of the general list of reserves.
    insere(r, QStringLiteral("tb_Recurso_Mineral_Substancia_KVT"),
           titulo(T1, {{QStringLiteral("IdMina"), 1},
                       {QStringLiteral("IdMinerio"), 600},
                       {QStringLiteral("IdSubstancia"), 10},
                       {QStringLiteral("IdSubstanciaKVT"), 1}}));

    // Raw-production lines with their CFEM ore groups.
    for (const LinhaBruta& l : {L1, L2, L3, L4}) {
        const Valores chave = chaveLinha(l);
        for (const char* t :
             {"tb_Mov_Producao_Bruta_Minerio", "tb_Mov_Producao_Bruta_Consumo", "tb_Mov_Producao_Bruta_Producao",
              "tb_Mov_Producao_Bruta_Transf_Transformacao", "tb_Mov_Producao_Bruta_Transf_Tratamento",
              "tb_Mov_Producao_Bruta_Tratamento", "tb_Mov_Producao_Bruta_Venda"})
            insere(r, QString::fromLatin1(t), chave);
        for (const int s : l.substancias)
            insere(r, QStringLiteral("tb_Mov_Producao_Bruta_Substancia"),
                   chave + Valores{{QStringLiteral("IdSubstancia"), s}});
        // One row per line is enough here, for the line's first substance; L1 thus has it for
        // substance 10 and not for 11.
        insere(r, QStringLiteral("tb_Mov_Producao_Bruta_Substancia_KVT"),
               chave + Valores{{QStringLiteral("IdSubstancia"), l.substancias.first()},
                               {QStringLiteral("IdSubstanciaKVT"), 1}});
        // The CFEM tables are kept by group and not by ore. Only the detail row links the group to
        // the line's ore, so a cascade has to find the group through it before it can delete the
        // group's figures.
        const Valores grupo = titulo(l.t, {{QStringLiteral("IdMina"), l.mina},
                                           {QStringLiteral("IdMunicipio"), l.municipio},
                                           {QStringLiteral("IdGrupoMinerio"), l.grupoCfem}});
        insere(r, QStringLiteral("tb_CFEM_Grupo_Minerio"), grupo);
        insere(r, QStringLiteral("tb_CFEM_Grupo_Minerio_Detalhe"),
               grupo +
                   Valores{{QStringLiteral("IdMinerio"), l.minerio}, {QStringLiteral("IdSubstanciaAgrupadora"), 10}});
        for (const char* t : {"tb_CFEM_Producao_Bruta_Apurada", "tb_CFEM_Producao_Bruta_Deducao",
                              "tb_CFEM_Producao_Bruta_ICMS_Recolhido", "tb_CFEM_Producao_Bruta_Recolhida",
                              "tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia"})
            insere(r, QString::fromLatin1(t), grupo);
    }

    // Per mine and ore: projection (not for mine 2), by-products, markets, sector consumption.
    int registro = r.n * 10;
    // The three pairs draw consecutive record numbers from ten times the report's n: R1 gets 11 to
    // 13, R2 21 to 23 and R3 31 to 33. More than ten pairs would make the reports' ranges overlap.
    for (const auto& [mina, minerio] : minerios) {
        const Valores par{{QStringLiteral("IdMina"), mina}, {QStringLiteral("IdMinerio"), minerio}};
        // Mine 2 gets a by-product but no projection. The expectations keep that by-product in
        // place, so they also check that a by-product goes together with a projection and not by
        // itself.
        if (mina == 1)
            insere(r, QStringLiteral("tb_Mov_Producao_Bruta_Projecao"), par);
        insere(r, QStringLiteral("tb_Mov_Producao_Bruta_Subproduto"),
               par + Valores{{QStringLiteral("IdSubstancia"), 10}});
        // No expectation below names this table, so its rows have to survive every case. The
        // plants' table of the same kind is expected to lose rows.
        insere(r, QStringLiteral("tb_Mina_Consumo_Setorial"), par + Valores{{QStringLiteral("IdUsoDestinacao"), 1}});
        const Valores comprador = par + Valores{{QStringLiteral("CPF_CNPJ"), QStringLiteral("c")}};
        insere(r, QStringLiteral("tb_Mina_Mercado_Consumidor"), comprador);
        insere(r, QStringLiteral("tb_Mina_Mercado_Consumidor_Municipio"),
               comprador + Valores{{QStringLiteral("IdMunicipio"), 1}});
        insere(r, QStringLiteral("tb_Mina_Mercado_Consumidor_Pais"),
               comprador + Valores{{QStringLiteral("IdPais"), 14}});
        insere(r, QStringLiteral("tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso"),
               comprador + Valores{{QStringLiteral("IdUsoDestinacao"), 1}});
        const Valores distribuicao = par + Valores{{QStringLiteral("IdNumRegistro"), ++registro}};
        insere(r, QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor"), distribuicao);
        insere(r, QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor_Municipio"),
               distribuicao + Valores{{QStringLiteral("IdMunicipio"), 1}});
    }
    // Ore cost groups: mine 1 group 1 {600}, group 2 {601}; mine 2 group 1 {600}.
    const QList<std::tuple<int, int, int>> custos{{1, 1, 600}, {1, 2, 601}, {2, 1, 600}};
    // These cost groups are numbered apart from the CFEM groups although both use IdGrupoMinerio:
    // line L3 has CFEM group 3, while its ore 600 is in cost group 1 of mine 1.
    for (const auto& [mina, grupo, minerio] : custos) {
        const Valores g{{QStringLiteral("IdMina"), mina}, {QStringLiteral("IdGrupoMinerio"), grupo}};
        insere(r, QStringLiteral("tb_Mina_Minerador_Grupo_Minerio"), g);
        insere(r, QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Custo"), g + Valores{{QStringLiteral("IdCusto"), 1}});
        insere(r, QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe"),
               g + Valores{{QStringLiteral("IdMinerio"), minerio}, {QStringLiteral("id"), 1}});
    }

    // Plants. A makes 10 and 11 of ore 600 and 40 of product 20 (received from B); B makes 20 of 10;
    // C makes 30 of 20; D makes 10 of ore 600 and 50 of its own product 10.
    insere(r, QStringLiteral("tb_Proprietario_Usina"),
           {{QStringLiteral("ProprietarioCPF_CNPJ"), O1}, {QStringLiteral("Nome"), QStringLiteral("Dona")}});
    insere(r, QStringLiteral("tb_Proprietario_Usina"),
           {{QStringLiteral("ProprietarioCPF_CNPJ"), O2}, {QStringLiteral("Nome"), QStringLiteral("Outra")}});
    const QList<QPair<QString, int>> usinas{{O1, 1}, {O1, 2}, {O2, 3}, {O1, 4}};
    for (const auto& [o, usina] : usinas)
        insere(r, QStringLiteral("tb_Usina"),
               planta(o, usina, {{QStringLiteral("DescUsina"), QStringLiteral("Usina %1").arg(usina)}}));
    // The quantity equals the 100 of plant A's balance, and UsinaPropriaMina has a value. Cases
    // that change the balance to 130 thereby get a quantity that differs on a transfer with the
    // mine mark.
    insere(r, QStringLiteral("tb_Minerio_Transferencia_Usina"),
           chaveLinha(L1) + planta(O1, 1,
                                   {{QStringLiteral("Quantidade"), 100.0},
                                    {QStringLiteral("UsinaPropriaMina"), QStringLiteral("0")}}));
    // UsinaPropriaMina is left out here, and the 50 transferred is far from the 999 of plant D's
    // balance. The case for this transfer expects D's feed to go in spite of the difference.
    insere(r, QStringLiteral("tb_Minerio_Transferencia_Usina"),
           chaveLinha(L3) + planta(O1, 4, {{QStringLiteral("Quantidade"), 50.0}}));

    balanco(r, O1, 1, 600, 100);
    produtoUsina(r, O1, 1, 600, 10);
    produtoUsina(r, O1, 1, 600, 11);
    gruposUsina(r, O1, 1, 1, {10, 11});
    // Product 11 is in this group as well, so removing it has to take two groups of plant A, while
    // product 10 reaches only the first.
    gruposUsina(r, O1, 1, 2, {11});
    // Plant A's second input is product 20, sent back by B. What A makes of it has to stay when
    // ore 600 is taken away, which shows that the cascade keeps to one input.
    balanco(r, O1, 1, 20, 5);
    produtoUsina(r, O1, 1, 20, 40);
    gruposUsina(r, O1, 1, 3, {40});

    // The 40 is the quantity that A sends to B. The case that raises it to 41 expects B's feed to
    // stay.
    balanco(r, O1, 2, 10, 40);
    produtoUsina(r, O1, 2, 10, 20);
    gruposUsina(r, O1, 2, 1, {20});

    balanco(r, O2, 3, 20, 20);
    produtoUsina(r, O2, 3, 20, 30);
    gruposUsina(r, O2, 3, 1, {30});

    balanco(r, O1, 4, 600, 999);
    produtoUsina(r, O1, 4, 600, 10);
    gruposUsina(r, O1, 4, 1, {10});
    // D's own product 10 is here its input, and the 7 equals the quantity of the transfer from D
    // to itself.
    balanco(r, O1, 4, 10, 7);
    produtoUsina(r, O1, 4, 10, 50);
    gruposUsina(r, O1, 4, 2, {50});

    transfereEntreUsinas(r, O1, 1, 600, 10, O1, 2, 40); // A → B
    transfereEntreUsinas(r, O1, 2, 10, 20, O2, 3, 20);  // B → C
    transfereEntreUsinas(r, O1, 2, 10, 20, O1, 1, 5);   // B → A
    transfereEntreUsinas(r, O1, 4, 600, 10, O1, 4, 7);  // D → D

    // Mineral water: complexes 1 and 2 under TW; sources 1 (complex 1, municipality 3, uses 0 and 1),
    // 2 (complex 2, municipality 3, use 0) and 3 (complex 1, municipality 4, use 0).
    for (const int agua : {1, 2}) {
        insere(r, QStringLiteral("tb_Agua_Mineral_Mina_Minerador"), {{QStringLiteral("IdAguaMineral"), agua}});
        // Mines and water complexes share this table. A complex's row has IdAguaMineral filled,
        // and the case for the water substance picks these rows out by that column.
        insere(r, QStringLiteral("tb_Mina_VELM_Minerador"), titulo(TW, {{QStringLiteral("IdAguaMineral"), agua}}));
    }
    struct Fonte {
        int agua;
        int municipio;
        int fonte;
        QList<int> usos;
    };
    // Complex 1 has a source in each of two municipalities and complex 2 shares municipality 3
    // with it. A delete by complex alone or by municipality alone would therefore take one source
    // too many.
    for (const Fonte& f : {Fonte{1, 3, 1, {0, 1}}, Fonte{2, 3, 2, {0}}, Fonte{1, 4, 3, {0}}}) {
        const Valores chave = titulo(TW, {{QStringLiteral("IdAguaMineral"), f.agua},
                                          {QStringLiteral("IdMunicipio"), f.municipio},
                                          {QStringLiteral("IdFonteCaptacao"), f.fonte}});
        insere(r, QStringLiteral("tb_Agua_Mineral_VELM_Fonte_Captacao"), chave);
        for (const int uso : f.usos)
            insere(r, QStringLiteral("tb_Agua_Mineral_Fonte_Uso"),
                   chave + Valores{{QStringLiteral("IdUsoDestinacao"), uso}});
        insere(r, QStringLiteral("tb_Fonte_Classificacao_Quimica"),
               chave + Valores{{QStringLiteral("IdClassificacaoQuimicaFonte"), 1}});
        insere(r, QStringLiteral("tb_Fonte_Classificacao_Gases"),
               chave + Valores{{QStringLiteral("IdClassificacaoGasesFonte"), 1}});
        insere(r, QStringLiteral("tb_Agua_Mineral_Fonte_Coordenada_Geografica"),
               chave + Valores{{QStringLiteral("IdCoordenadaGeografica"), 1}});
    }
    // A movement names complex, municipality and use but not the source, so the cascades have to
    // go from a source to its movements through these three.
    struct Movimento {
        int agua;
        int municipio;
        int uso;
        int envase;
        double litros;
    };
    // Use 2 of complex 1 in municipality 3 moved nothing.
    for (const Movimento& m : {Movimento{1, 3, 0, 1, 10}, Movimento{1, 3, 1, 5, 5}, Movimento{1, 3, 2, 5, 0},
                               Movimento{2, 3, 0, 2, 8}, Movimento{1, 4, 0, 3, 3}}) {
        Valores v = titulo(TW, {{QStringLiteral("IdAguaMineral"), m.agua},
                                {QStringLiteral("IdMunicipio"), m.municipio},
                                {QStringLiteral("IdUsoDestinacao"), m.uso},
                                {QStringLiteral("IdTipoEnvase"), m.envase}});
        // The whole quantity goes into January and the other eleven months get zero. The year's
        // sum of the twelve columns is then the value in the list, for example 10 litres for use 0
        // of complex 1, and zero for its use 2.
        for (const char* mes : {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"})
            v.append({QStringLiteral("Qtd") + QLatin1String(mes), qstrcmp(mes, "Jan") == 0 ? m.litros : 0.0});
        insere(r, QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao"), v);
    }
    const QList<std::tuple<int, int, int>> gaseificacoes{{1, 3, 0}, {1, 3, 1}, {2, 3, 0}, {1, 4, 0}};
    for (const auto& [agua, municipio, uso] : gaseificacoes)
        insere(r, QStringLiteral("tb_Agua_Mineral_Gaseificacao"),
               titulo(TW, {{QStringLiteral("IdAguaMineral"), agua},
                           {QStringLiteral("IdMunicipio"), municipio},
                           {QStringLiteral("IdUsoDestinacao"), uso}}));
    // CFEM rows are kept by complex and municipality without the use. Taking one use off a source
    // in municipality 3 is therefore expected to remove the complex's CFEM there as a whole.
    const QList<QPair<int, int>> cfemAgua{{1, 3}, {2, 3}, {1, 4}};
    for (const auto& [agua, municipio] : cfemAgua) {
        const Valores chave =
            titulo(TW, {{QStringLiteral("IdAguaMineral"), agua}, {QStringLiteral("IdMunicipio"), municipio}});
        for (const char* t : {"tb_Agua_Mineral_CFEM", "tb_Agua_Mineral_CFEM_Apurada", "tb_Agua_Mineral_CFEM_Deducao",
                              "tb_Agua_Mineral_CFEM_ICMS_Recolhido", "tb_Agua_Mineral_CFEM_Recolhida",
                              "tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia"})
            insere(r, QString::fromLatin1(t), chave);
    }
    // Costs carry complex and use but no municipality. Use 0 of complex 1 occurs in municipalities
    // 3 and 4 and still has a single cost row, which goes when either of them loses that use.
    const QList<QPair<int, int>> custosAgua{{1, 0}, {1, 1}, {2, 0}};
    for (const auto& [agua, uso] : custosAgua)
        insere(r, QStringLiteral("tb_Agua_Mineral_Mina_Custo"),
               {{QStringLiteral("IdAguaMineral"), agua},
                {QStringLiteral("IdUsoDestinacao"), uso},
                {QStringLiteral("IdCusto"), 1}});
    // Buyers hang on complex and container type. Container 5, which uses 1 and 2 of complex 1
    // fill, has no buyers, so taking use 1 away leaves the markets as they are; use 0 fills
    // container 1 and takes its buyers along.
    const QList<QPair<int, int>> mercadosAgua{{1, 1}, {2, 2}, {1, 3}};
    for (const auto& [agua, envase] : mercadosAgua) {
        const Valores chave{{QStringLiteral("IdAguaMineral"), agua}, {QStringLiteral("IdTipoEnvase"), envase}};
        const Valores comprador = chave + Valores{{QStringLiteral("CPF_CNPJ"), QStringLiteral("c")}};
        insere(r, QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor"), comprador);
        insere(r, QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor_Municipio"),
               comprador + Valores{{QStringLiteral("IdMunicipio"), 1}});
        insere(r, QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor_Pais"),
               comprador + Valores{{QStringLiteral("IdPais"), 14}});
        const Valores distribuicao = chave + Valores{{QStringLiteral("IdNumRegistro"), envase}};
        insere(r, QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor"), distribuicao);
        insere(r, QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio"),
               distribuicao + Valores{{QStringLiteral("IdMunicipio"), 1}});
    }
}

// ---- expectations: rows of R1 expected to go, as conditions per table ----

using Somem = QList<QPair<QString, QString>>;

// Adds one condition for several tables. The condition must name only columns that each of the
// tables has; the report key is added later, when the expectation is worked out.
void soma(Somem& s, std::initializer_list<const char*> tabelas, const QString& condicao)
{
    for (const char* t : tabelas)
        s.append({QString::fromLatin1(t), condicao});
}

// What a plant loses of one product made from one input, with the groups that hold the product.
Somem produto(int usina, int minerio, int produto, const QList<int>& grupos)
{
    // The owner is not named in the conditions, since the plant number is enough inside one
    // report.
    Somem s;
    const QString u = QStringLiteral("IdUsina = %1").arg(usina);
    const QString p = u + QStringLiteral(" AND IdProdutoBeneficiado = %1").arg(produto);
    // These tables do not have the input column, so plant and product are the whole condition.
    soma(s,
         {"tb_Usina_Distribuicao_Mercado_Consumidor_Municipio", "tb_Usina_Distribuicao_Mercado_Consumidor",
          "tb_Usina_Mercado_Consumidor_Municipio", "tb_Usina_Mercado_Consumidor_Pais",
          "tb_Usina_Mercado_Consumidor_Produto_Beneficiado_Uso", "tb_Usina_Mercado_Consumidor",
          "tb_Mov_Producao_Beneficiada_Subproduto", "tb_Mov_Producao_Beneficiada_Projecao",
          "tb_Usina_Consumo_Setorial"},
         p);
    soma(s,
         {"tb_Mov_Producao_Beneficiada_Minerio", "tb_Mov_Producao_Beneficiada_Consumo",
          "tb_Mov_Producao_Beneficiada_Producao", "tb_Mov_Producao_Beneficiada_Transferencia",
          "tb_Mov_Producao_Beneficiada_Tratamento", "tb_Mov_Producao_Beneficiada_Venda",
          "tb_Mov_Producao_Beneficiada_Substancia", "tb_Mov_Producao_Beneficiada_Substancia_KVT"},
         p + QStringLiteral(" AND IdMinerio = %1").arg(minerio));
    // A group goes whole as soon as it loses one product, even when other products are in it.
    // Calls for products 10 and 11 of plant A both name group 1; this does no harm, since a row
    // already struck out of the expectation is simply not found again.
    for (const int g : grupos)
        soma(s,
             {"tb_Usina_Grupo_Produto_Beneficiado", "tb_Usina_Grupo_Produto_Beneficiado_Detalhe",
              "tb_Usina_Grupo_Produto_Beneficiado_Custo", "tb_CFEM_Grupo_Produto_Beneficiado",
              "tb_CFEM_Grupo_Produto_Beneficiado_Detalhe", "tb_CFEM_Producao_Beneficiada_Quota_Municipio",
              "tb_CFEM_Producao_Beneficiada_Apurada", "tb_CFEM_Producao_Beneficiada_Deducao",
              "tb_CFEM_Producao_Beneficiada_ICMS_Recolhido", "tb_CFEM_Producao_Beneficiada_Recolhida",
              "tb_CFEM_Producao_Beneficiada_Recolhida_Mes_Competencia"},
             u + QStringLiteral(" AND IdGrupoProdutoBeneficiado = %1").arg(g));
    return s;
}

// The plant's feed is its balance row of one input with the suppliers. It is kept apart from the
// production because some cases delete the production and keep the feed.
Somem alimentacao(int usina, int minerio)
{
    Somem s;
    soma(s, {"tb_Fornecedor_Minerio_Municipio", "tb_Fornecedor_Minerio", "tb_Balanco_Massa"},
         QStringLiteral("IdUsina = %1 AND IdMinerio = %2").arg(usina).arg(minerio));
    return s;
}

// Plant A loses what it made of ore 600 and its feed of it.
Somem usinaAPorMinerio()
{
    // Plant A's product 40, made of product 20, and its group 3 are not named here, so they must
    // stay.
    return produto(1, 600, 10, {1}) + produto(1, 600, 11, {1, 2}) + alimentacao(1, 600);
}
// Plant D loses what it made of ore 600 and its feed of it (its transfer says nothing of the mine).
Somem usinaDPorMinerio()
{
    return produto(4, 600, 10, {1}) + alimentacao(4, 600);
}

// The raw-production line tables, the CFEM ore groups and the reserves, by condition.
Somem linhas(const QString& condicaoLinha, const QString& condicaoGrupo, bool transferencia = true)
{
    // Line tables and CFEM tables take separate conditions, because the first are told apart by
    // ore and the second by group number.
    Somem s;
    // Lines L2 and L4 feed no plant. When no transfer row can match, the caller passes false,
    // since a condition that finds no row makes the test fail.
    if (transferencia)
        soma(s, {"tb_Minerio_Transferencia_Usina"}, condicaoLinha);
    soma(s,
         {"tb_Mov_Producao_Bruta_Consumo", "tb_Mov_Producao_Bruta_Producao",
          "tb_Mov_Producao_Bruta_Transf_Transformacao", "tb_Mov_Producao_Bruta_Transf_Tratamento",
          "tb_Mov_Producao_Bruta_Tratamento", "tb_Mov_Producao_Bruta_Venda", "tb_Mov_Producao_Bruta_Substancia",
          "tb_Mov_Producao_Bruta_Substancia_KVT", "tb_Mov_Producao_Bruta_Minerio"},
         condicaoLinha);
    soma(s,
         {"tb_CFEM_Grupo_Minerio", "tb_CFEM_Grupo_Minerio_Detalhe", "tb_CFEM_Producao_Bruta_Apurada",
          "tb_CFEM_Producao_Bruta_Deducao", "tb_CFEM_Producao_Bruta_ICMS_Recolhido", "tb_CFEM_Producao_Bruta_Recolhida",
          "tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia"},
         condicaoGrupo);
    return s;
}

// Reserves are listed without the KVT table, whose single row just some of the cases reach.
Somem reservas(const QString& condicao)
{
    Somem s;
    soma(s, {"tb_Recurso_Mineral_Minerio", "tb_Recurso_Mineral_Substancia"}, condicao);
    return s;
}

// The conditions given here name mine 1, because mine 2 has a by-product row and no projection.
Somem projecao(const QString& condicao)
{
    Somem s;
    soma(s, {"tb_Mov_Producao_Bruta_Projecao", "tb_Mov_Producao_Bruta_Subproduto"}, condicao);
    return s;
}

// The condition names mine and cost group, not the ore: only the detail table would know the ore.
Somem custoMina(const QString& condicao)
{
    Somem s;
    soma(s,
         {"tb_Mina_Minerador_Grupo_Minerio", "tb_Mina_Minerador_Grupo_Minerio_Custo",
          "tb_Mina_Minerador_Grupo_Minerio_Detalhe"},
         condicao);
    return s;
}

// Buyers and distribution go by mine and ore. Sector consumption is not in this list, so the
// snapshots require it to stay.
Somem mercadoMina(const QString& condicao)
{
    Somem s;
    soma(s,
         {"tb_Mina_Mercado_Consumidor", "tb_Mina_Mercado_Consumidor_Municipio", "tb_Mina_Mercado_Consumidor_Pais",
          "tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso", "tb_Mina_Distribuicao_Mercado_Consumidor",
          "tb_Mina_Distribuicao_Mercado_Consumidor_Municipio"},
         condicao);
    return s;
}

// The condition may use complex and container type, the columns these five tables share.
Somem mercadoAgua(const QString& condicao)
{
    Somem s;
    soma(s,
         {"tb_Agua_Mineral_Mercado_Consumidor", "tb_Agua_Mineral_Mercado_Consumidor_Municipio",
          "tb_Agua_Mineral_Mercado_Consumidor_Pais", "tb_Agua_Mineral_Distribuicao_Mercado_Consumidor",
          "tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio"},
         condicao);
    return s;
}

// Complex and municipality are the finest distinction these tables offer, so no case can name a
// use here.
Somem cfemAgua(const QString& condicao)
{
    Somem s;
    soma(s,
         {"tb_Agua_Mineral_CFEM", "tb_Agua_Mineral_CFEM_Apurada", "tb_Agua_Mineral_CFEM_Deducao",
          "tb_Agua_Mineral_CFEM_ICMS_Recolhido", "tb_Agua_Mineral_CFEM_Recolhida",
          "tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia"},
         condicao);
    return s;
}

// The cases that take a use off a source do not call this: the source and its list of uses must be
// left by the cascade as they are.
Somem fontes(const QString& condicao)
{
    Somem s;
    soma(s,
         {"tb_Agua_Mineral_VELM_Fonte_Captacao", "tb_Agua_Mineral_Fonte_Uso", "tb_Fonte_Classificacao_Quimica",
          "tb_Fonte_Classificacao_Gases", "tb_Agua_Mineral_Fonte_Coordenada_Geografica"},
         condicao);
    return s;
}

// Wraps one table and condition as a list, so it can be joined to the others with the plus
// operator.
Somem uma(const char* tabela, const QString& condicao)
{
    return {{QString::fromLatin1(tabela), condicao}};
}

// ---- snapshots ----

QStringList linhasDe(QSqlQuery& q)
{
    QStringList linhas;
    while (q.next()) {
        const QSqlRecord r = q.record();
        QStringList celulas;
        // A NULL gets its own mark, so a column changed between NULL and an empty text still shows
        // up as a difference.
        for (int i = 0; i < r.count(); ++i)
            celulas << (r.isNull(i) ? QStringLiteral("<nulo>") : r.value(i).toString());
        linhas << celulas.join(QLatin1Char('|'));
    }
    // The rows are sorted because SQLite promises no order without ORDER BY, and deletes could
    // otherwise seem to change the rows that stayed.
    linhas.sort();
    return linhas;
}

// Every row of every report table.
Retrato retrato()
{
    Retrato r;
    // The snapshot covers all three reports but just the tables that have the declarant's column;
    // tables without it are not watched.
    for (const QString& t : teste::tabelasComColuna(Conexao(), QStringLiteral("MineradorCPF_CNPJ"))) {
        QSqlQuery q = teste::executa(Conexao(), QStringLiteral("SELECT * FROM ") + t);
        r.insert(t, linhasDe(q));
    }
    return r;
}

// The database before a run and what it must hold after it: the rows of R1 that the conditions name
// are gone, every other row stays. A condition that names no row is reported: it would test nothing.
struct Expectativa {
    Retrato antes;
    Retrato depois;
    QStringList vazias;
};

// Works out the result from the database as it is now, so it has to be called after a case's
// preparation and before the cascade runs.
Expectativa espera(const Somem& somem)
{
    Expectativa e{retrato(), {}, {}};
    e.depois = e.antes;
    for (const auto& [tabela, condicao] : somem) {
        // The condition stands in parentheses after the report key, so an OR inside it could not
        // reach rows of R2 or R3. The key is bound to R1, the report that all the cascades are run
        // on.
        QSqlQuery q = teste::executa(Conexao(),
                                     QStringLiteral("SELECT * FROM ") + tabela +
                                         QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND (") +
                                         condicao + QLatin1Char(')'),
                                     {R1.cpf, R1.ano});
        const QStringList vao = linhasDe(q);
        // The rows are looked up in the untouched database, so two conditions that overlap both
        // find theirs, and only one that is wrong from the start is listed as empty.
        if (vao.isEmpty())
            e.vazias << tabela + QStringLiteral(" WHERE ") + condicao;
        // Rows are struck out by their full text, which includes declarant and base year, so an
        // equal row of another report cannot be removed by mistake. What is left is still sorted.
        for (const QString& l : vao)
            e.depois[tabela].removeAll(l);
    }
    return e;
}

// Empty when the database holds what was expected; otherwise the first table that differs.
QString diferenca(const Retrato& esperado)
{
    const Retrato agora = retrato();
    for (auto it = esperado.cbegin(); it != esperado.cend(); ++it) {
        // A table missing from the present snapshot reads as an empty list and so counts as having
        // lost all its rows.
        const QStringList linhas = agora.value(it.key());
        if (linhas == it.value())
            continue;
        // The first list collects rows present but not expected, the second rows expected but
        // gone. They tell whether the cascade did too little or too much.
        QStringList ficaram, sumiram;
        for (const QString& l : linhas)
            if (!it.value().contains(l))
                ficaram << l;
        for (const QString& l : it.value())
            if (!linhas.contains(l))
                sumiram << l;
        return it.key() + QStringLiteral("\n  should have gone: ") + ficaram.join(QStringLiteral("; ")) +
               QStringLiteral("\n  should have stayed: ") + sumiram.join(QStringLiteral("; "));
    }
    return {};
}

} // namespace

// Qt Test calls init and cleanup around every data row, so each case starts from the same three
// reports and may delete at will. The usual path is to prepare R1, work out the expectation, run
// the cascade and compare the snapshots; the failure tests compare with the snapshot taken before
// instead.
class TstCascataItens : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that init can build a new installation for each case and cleanup can take
    // it down.
    std::unique_ptr<teste::ProgramaTeste> m_programa;

private Q_SLOTS:
    void init();
    void cleanup();

    void transferencias_data();
    void transferencias();
    void itens_data();
    void itens();
    void substanciaQueALinhaNaoTem();
    void falhaNoMeioNaoMudaNada_data();
    void falhaNoMeioNaoMudaNada();
    void juntaSeATransacaoDoChamador();
    void recusaSemRelatorioOuSemDadosDoItem();
};

namespace {

// A statement on R1's rows only: the condition text ends with the statement's WHERE clause.
void preparaR1(const QString& sql)
{
    if (sql.isEmpty())
        return;
    // The key is appended as further AND terms, so the statement must already end in a WHERE
    // clause. Limiting the change to R1 keeps the other two reports as plain witnesses.
    teste::executa(Conexao(), sql + QStringLiteral(" AND MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"), {R1.cpf, R1.ano});
}

// The two ones after the title are mine and municipality, and the one at the end is the plant.
const TransferenciaMinerio X1{T1.velm, T1.ano, 1, 1, 600, O1, 1}; // line L1 to plant A
const TransferenciaMinerio X3{T2.velm, T2.ano, 1, 1, 600, O1, 4}; // line L3 to plant D
// Source owner and plant come first, then the destination's, then the product: plant 1 sends
// product 10 to plant 2.
const TransferenciaUsinas AB{O1, 1, O1, 2, 10};
const TransferenciaUsinas BA{O1, 2, O1, 1, 20};

// A case is an optional statement that alters R1 first, the cascade to run, and the rows that must
// go. An empty list of rows means the run has to leave everything alone.
struct CasoTransferencia {
    const char* nome;
    QString preparo;
    std::function<bool(QSqlError*)> roda;
    Somem somem;
};

QList<CasoTransferencia> casosTransferencia()
{
    // The transfer is captured by value, so the stored function keeps its own copy after this
    // helper has returned.
    const auto minerio = [](const TransferenciaMinerio& t) {
        return [t](QSqlError* e) { return ExcluiTransferenciaMinerio(R1.chave(), t, e); };
    };
    const auto usinas = [](const TransferenciaUsinas& t) {
        return [t](QSqlError* e) { return ExcluiTransferenciaUsinas(R1.chave(), t, e); };
    };
    // A cascade follows a transfer one plant further and then stops. Taking ore 600 from A removes
    // A's products 10 and 11; B received product 10, so B's product 20 goes too, but C, which
    // received 20 from B, keeps its rows. With 130 in A's balance against 100 transferred, A's
    // feed stays, while B's still goes because its 40 matches.
    return {
        {"ore to A: A's rows of the ore, B's of A's product; C, and A's rows of B's product, stay",
         {},
         minerio(X1),
         usinaAPorMinerio() + produto(2, 10, 20, {1}) + alimentacao(2, 10)},
        {"ore to A, own-mine quantity differs and the mine mark is set: A's feed stays",
         QStringLiteral(
             "UPDATE tb_Balanco_Massa SET QtdMinerioMinasProprias = 130 WHERE IdUsina = 1 AND IdMinerio = 600"),
         minerio(X1),
         produto(1, 600, 10, {1}) + produto(1, 600, 11, {1, 2}) + produto(2, 10, 20, {1}) + alimentacao(2, 10)},
        {"ore to D, which passes its product to itself; no mine mark: D's feed goes",
         {},
         minerio(X3),
         usinaDPorMinerio() + produto(4, 10, 50, {2}) + alimentacao(4, 10)},
        {"ore to a plant without a balance row of the ore: nothing",
         QStringLiteral("DELETE FROM tb_Balanco_Massa WHERE IdUsina = 1 AND IdMinerio = 600"),
         minerio(X1),
         {}},
        {"A to B, the middle of the chain: B's rows only",
         {},
         usinas(AB),
         produto(2, 10, 20, {1}) + alimentacao(2, 10)},
        {"B to A, closing the cycle: A's rows of B's product only",
         {},
         usinas(BA),
         produto(1, 20, 40, {3}) + alimentacao(1, 20)},
        {"A to B, quantity differs from B's own-mine quantity: B's feed stays",
         QStringLiteral(
             "UPDATE tb_Balanco_Massa SET QtdMinerioMinasProprias = 41 WHERE IdUsina = 2 AND IdMinerio = 10"),
         usinas(AB), produto(2, 10, 20, {1})},
    };
}

// The item is written by position: kind, title number and year, mine, complex, municipality, ore,
// substance and use. Empty braces mean that the value is not given.
struct CasoItem {
    const char* nome;
    ItemRelacionado item;
    // Kept beside the item because the positional lists above end before this flag; the test
    // copies it into the item before the run.
    bool agua;
    Somem somem;
};

QList<CasoItem> casosItem()
{
    using T = TipoExclusaoItem;
    // The year is left out, as the three title numbers differ from one another.
    const QString t1 = QStringLiteral("VELM = '100001'");
    const QString mina1Minerio600 = QStringLiteral("IdMina = 1 AND IdMinerio = 600");
    // For cost groups only. Ore 600 of mine 1 is in cost group 1, whereas the CFEM groups of its
    // two lines are 1 and 3.
    const QString mina1Grupo1 = QStringLiteral("IdMina = 1 AND IdGrupoMinerio = 1");
    // The condition 1 = 1 takes all rows of R1 in a table. Taking substance 10 off T1 reaches L1,
    // L2 and L4, which between them cover all three mine and ore pairs, so every cost group and
    // buyer goes. The row of the item itself, such as ore 600 in the mine's list, is in no
    // expectation: the cascade must leave it where it is.
    return {
        {"substance 10 off T1: lines L1, L2, L4 whole, their reserves, plant A",
         {T::SubstanciaTitulo, T1.velm, T1.ano, {}, {}, {}, {}, 10, {}},
         false,
         usinaAPorMinerio() + projecao(QStringLiteral("IdMina = 1")) + custoMina(QStringLiteral("1 = 1")) +
             mercadoMina(QStringLiteral("1 = 1")) + linhas(t1, t1) + reservas(t1) +
             uma("tb_Recurso_Mineral_Substancia_KVT", t1)},
        {"water substance off TW: all its water rows and its links to complexes",
         {T::SubstanciaTitulo, TW.velm, TW.ano, {}, {}, {}, {}, 4, {}},
         true,
         cfemAgua(QStringLiteral("1 = 1")) + uma("tb_Agua_Mineral_Gaseificacao", QStringLiteral("1 = 1")) +
             uma("tb_Agua_Mineral_Movimentacao_Producao", QStringLiteral("1 = 1")) + fontes(QStringLiteral("1 = 1")) +
             uma("tb_Agua_Mineral_Mina_Custo", QStringLiteral("1 = 1")) + mercadoAgua(QStringLiteral("1 = 1")) +
             uma("tb_Mina_VELM_Minerador", QStringLiteral("IdAguaMineral IS NOT NULL"))},
        {"municipality 1 off T1: lines L1, L4; projections of those ores only",
         {T::MunicipioTitulo, T1.velm, T1.ano, {}, {}, 1, {}, {}, {}},
         false,
         usinaAPorMinerio() + projecao(mina1Minerio600) + custoMina(QStringLiteral("IdGrupoMinerio = 1")) +
             mercadoMina(QStringLiteral("IdMinerio = 600")) +
             linhas(t1 + QStringLiteral(" AND IdMunicipio = 1"), t1 + QStringLiteral(" AND IdMunicipio = 1"))},
        {"municipality 2 off T1: line L2 only; plant A and the other ores' projections stay",
         {T::MunicipioTitulo, T1.velm, T1.ano, {}, {}, 2, {}, {}, {}},
         false,
         projecao(QStringLiteral("IdMina = 1 AND IdMinerio = 601")) +
             custoMina(QStringLiteral("IdMina = 1 AND IdGrupoMinerio = 2")) +
             mercadoMina(QStringLiteral("IdMina = 1 AND IdMinerio = 601")) +
             linhas(t1 + QStringLiteral(" AND IdMunicipio = 2"), t1 + QStringLiteral(" AND IdMunicipio = 2"), false)},
        {"municipality 4 off TW: its source, movement and CFEM, the cost and market they reach",
         {T::MunicipioTitulo, TW.velm, TW.ano, {}, {}, 4, {}, {}, {}},
         false,
         uma("tb_Agua_Mineral_Mina_Custo", QStringLiteral("IdAguaMineral = 1 AND IdUsoDestinacao = 0")) +
             mercadoAgua(QStringLiteral("IdAguaMineral = 1 AND IdTipoEnvase = 3")) +
             cfemAgua(QStringLiteral("IdMunicipio = 4")) +
             uma("tb_Agua_Mineral_Gaseificacao", QStringLiteral("IdMunicipio = 4")) +
             uma("tb_Agua_Mineral_Movimentacao_Producao", QStringLiteral("IdMunicipio = 4")) +
             fontes(QStringLiteral("IdMunicipio = 4"))},
        {"T2 off mine 1: line L3, its reserve, plant D without following D's transfer",
         {T::TituloMina, T2.velm, T2.ano, 1, {}, {}, {}, {}, {}},
         false,
         usinaDPorMinerio() + projecao(mina1Minerio600) + custoMina(mina1Grupo1) + mercadoMina(mina1Minerio600) +
             linhas(QStringLiteral("VELM = '100002'"), QStringLiteral("VELM = '100002'")) +
             reservas(QStringLiteral("VELM = '100002'"))},
        {"ore 600 off mine 1: lines L1, L3 under both titles, plants A and D",
         {T::MinerioMina, {}, {}, 1, {}, {}, 600, {}, {}},
         false,
         usinaAPorMinerio() + usinaDPorMinerio() + projecao(mina1Minerio600) + custoMina(mina1Grupo1) +
             mercadoMina(mina1Minerio600) +
             linhas(mina1Minerio600, QStringLiteral("IdMina = 1 AND IdGrupoMinerio IN (1, 3)")) +
             reservas(mina1Minerio600) + uma("tb_Recurso_Mineral_Substancia_KVT", mina1Minerio600)},
        {"substance 11 off ore 600 of T1 in mine 1: line L1 whole",
         {T::SubstanciaMinerio, T1.velm, T1.ano, 1, {}, {}, 600, 11, {}},
         false,
         usinaAPorMinerio() + projecao(mina1Minerio600) + custoMina(mina1Grupo1) + mercadoMina(mina1Minerio600) +
             linhas(t1 + QStringLiteral(" AND IdMina = 1 AND IdMunicipio = 1 AND IdMinerio = 600"),
                    QStringLiteral("IdGrupoMinerio = 1"))},
        {"use 1 off source 1: its cost and movement, the empty use 2; the buyers stay",
         {T::UsoFonte, TW.velm, TW.ano, {}, 1, 3, {}, {}, 1},
         false,
         uma("tb_Agua_Mineral_Mina_Custo", QStringLiteral("IdAguaMineral = 1 AND IdUsoDestinacao = 1")) +
             cfemAgua(QStringLiteral("IdAguaMineral = 1 AND IdMunicipio = 3")) +
             uma("tb_Agua_Mineral_Gaseificacao",
                 QStringLiteral("IdAguaMineral = 1 AND IdMunicipio = 3 AND IdUsoDestinacao = 1")) +
             uma("tb_Agua_Mineral_Movimentacao_Producao",
                 QStringLiteral("IdAguaMineral = 1 AND IdMunicipio = 3 AND IdUsoDestinacao IN (1, 2)"))},
        {"use 0 off source 1: also the buyers of its containers",
         {T::UsoFonte, TW.velm, TW.ano, {}, 1, 3, {}, {}, 0},
         false,
         uma("tb_Agua_Mineral_Mina_Custo", QStringLiteral("IdAguaMineral = 1 AND IdUsoDestinacao = 0")) +
             mercadoAgua(QStringLiteral("IdAguaMineral = 1 AND IdTipoEnvase = 1")) +
             cfemAgua(QStringLiteral("IdAguaMineral = 1 AND IdMunicipio = 3")) +
             uma("tb_Agua_Mineral_Gaseificacao",
                 QStringLiteral("IdAguaMineral = 1 AND IdMunicipio = 3 AND IdUsoDestinacao = 0")) +
             uma("tb_Agua_Mineral_Movimentacao_Producao",
                 QStringLiteral("IdAguaMineral = 1 AND IdMunicipio = 3 AND IdUsoDestinacao IN (0, 2)"))},
        {"TW off complex 1: complex 1's water rows of TW; complex 2 keeps its own",
         {T::TituloAgrupamentoAgua, TW.velm, TW.ano, {}, 1, {}, {}, {}, {}},
         false,
         uma("tb_Agua_Mineral_Mina_Custo", QStringLiteral("IdAguaMineral = 1")) +
             mercadoAgua(QStringLiteral("IdAguaMineral = 1")) + cfemAgua(QStringLiteral("IdAguaMineral = 1")) +
             uma("tb_Agua_Mineral_Gaseificacao", QStringLiteral("IdAguaMineral = 1")) +
             uma("tb_Agua_Mineral_Movimentacao_Producao", QStringLiteral("IdAguaMineral = 1")) +
             fontes(QStringLiteral("IdAguaMineral = 1"))},
    };
}

void falhaEm(const QString& tabela)
{
    // The trigger fires when a row of the table is about to be deleted, so the table chosen must
    // have a row that the cascade reaches. RAISE(ABORT) makes that delete fail with a text the
    // tests can recognise. Being temporary, the trigger ends with the connection.
    teste::ProgramaTeste::executa(QStringLiteral("CREATE TEMP TRIGGER falha BEFORE DELETE ON main.") + tabela +
                                  QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'falha injetada'); END"));
}

} // namespace

void TstCascataItens::init()
{
    m_programa = std::make_unique<teste::ProgramaTeste>();
    // The three reports are written in one transaction, which must be confirmed below; left
    // unconfirmed, it would take all rows back.
    Transacao t;
    for (const Relatorio& r : {R1, R2, R3})
        montaRelatorio(r);
    QVERIFY(t.confirma());
}

// Runs after a failed test as well, since a failing QVERIFY leaves the test function early and
// could not tidy up by itself.
void TstCascataItens::cleanup()
{
    m_programa.reset();
}

// clang-format off
void TstCascataItens::transferencias_data()
{
    QTest::addColumn<int>("caso");
    const auto casos = casosTransferencia();
    // The data row holds the index and not the case. The test builds the list again and takes the
    // same position, so the list has to come out in the same order each time.
    for (int i = 0; i < casos.size(); ++i)
        QTest::newRow(casos[i].nome) << i;
}
// clang-format on

void TstCascataItens::transferencias()
{
    QFETCH(int, caso);
    const CasoTransferencia c = casosTransferencia().at(caso);
    // The preparation comes first, so the altered balance or the missing row is already part of
    // the snapshot and is not taken for an effect of the cascade.
    preparaR1(c.preparo);
    const Expectativa e = espera(c.somem);
    // An expectation without rows would pass even if the cascade did nothing, so a mistyped
    // condition is a failure here.
    QVERIFY2(e.vazias.isEmpty(), qPrintable(e.vazias.join(QLatin1Char('\n'))));

    QSqlError erro;
    QVERIFY2(c.roda(&erro), qPrintable(erro.text()));
    const QString d = diferenca(e.depois);
    QVERIFY2(d.isEmpty(), qPrintable(d));

    // The transfer rows stay; a second run finds nothing more to delete.
    QVERIFY2(c.roda(&erro), qPrintable(erro.text()));
    // The cascade leaves the transfer row in place, so running it again follows the same path. It
    // must succeed with nothing left to delete and touch no further plant.
    QVERIFY(diferenca(e.depois).isEmpty());
}

// clang-format off
void TstCascataItens::itens_data()
{
    QTest::addColumn<int>("caso");
    const auto casos = casosItem();
    for (int i = 0; i < casos.size(); ++i)
        QTest::newRow(casos[i].nome) << i;
}
// clang-format on

void TstCascataItens::itens()
{
    QFETCH(int, caso);
    // A copy that can be changed, because the water flag still has to be set on the item.
    CasoItem c = casosItem().at(caso);
    c.item.SubstanciaAgua = c.agua;
    const Expectativa e = espera(c.somem);
    QVERIFY2(e.vazias.isEmpty(), qPrintable(e.vazias.join(QLatin1Char('\n'))));

    QSqlError erro;
    QVERIFY2(ExcluiItemRelacionado(R1.chave(), c.item, &erro), qPrintable(erro.text()));
    const QString d = diferenca(e.depois);
    QVERIFY2(d.isEmpty(), qPrintable(d));
}

// A movement line need not carry every substance of its ore's reserve. Taking off the ore a substance
// its line does not carry deletes no line, so the line's transfer stays, and so does what the plant it
// feeds made of the ore (matching the transfers through the reserve alone would sweep that plant).
void TstCascataItens::substanciaQueALinhaNaoTem()
{
    // L1 is the one line that carries substance 11, so this removes a single row. The reserve of
    // ore 600 under T1 keeps the substance, which creates the gap between line and reserve that
    // the test is about.
    preparaR1(QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Substancia WHERE IdSubstancia = 11"));
    // Taken after the preparation, since this state is also the expected result.
    const Retrato antes = retrato();
    QSqlError erro;
    // The same item as in the case for substance 11, where the line carries the substance and goes
    // whole together with plant A's rows. Here no row at all may change.
    QVERIFY2(ExcluiItemRelacionado(
                 R1.chave(), {TipoExclusaoItem::SubstanciaMinerio, T1.velm, T1.ano, 1, {}, {}, 600, 11, {}}, &erro),
             qPrintable(erro.text()));
    const QString d = diferenca(antes);
    QVERIFY2(d.isEmpty(), qPrintable(d));
}

// clang-format off
void TstCascataItens::falhaNoMeioNaoMudaNada_data()
{
    // Each row pairs the table whose first delete is made to fail with a cascade that reaches it
    // after it has begun to delete elsewhere.
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<std::function<bool(QSqlError*)>>("roda");
    QTest::newRow("ore 600 off mine 1, failing at the reserves")
        << QStringLiteral("tb_Recurso_Mineral_Minerio") << std::function<bool(QSqlError*)>([](QSqlError* e) {
               return ExcluiItemRelacionado(R1.chave(), {TipoExclusaoItem::MinerioMina, {}, {}, 1, {}, {}, 600, {}, {}}, e);
           });
    QTest::newRow("TW off complex 1, failing at the sources")
        << QStringLiteral("tb_Fonte_Classificacao_Quimica") << std::function<bool(QSqlError*)>([](QSqlError* e) {
               return ExcluiItemRelacionado(
                   R1.chave(), {TipoExclusaoItem::TituloAgrupamentoAgua, TW.velm, TW.ano, {}, 1, {}, {}, {}, {}}, e);
           });
    QTest::newRow("ore to A, failing at B's suppliers")
        << QStringLiteral("tb_Fornecedor_Minerio_Municipio")
        << std::function<bool(QSqlError*)>([](QSqlError* e) { return ExcluiTransferenciaMinerio(R1.chave(), X1, e); });
}
// clang-format on

void TstCascataItens::falhaNoMeioNaoMudaNada()
{
    QFETCH(QString, tabela);
    QFETCH(std::function<bool(QSqlError*)>, roda);
    const Retrato antes = retrato();
    // The trigger is created after the snapshot and before the run, so just the cascade meets it.
    falhaEm(tabela);
    QSqlError erro;
    QVERIFY(!roda(&erro));
    // The text is checked too, because a cascade that failed for some other reason, before
    // deleting anything, would otherwise pass.
    QVERIFY2(erro.text().contains(QLatin1String("falha injetada")), qPrintable(erro.text()));
    // What the cascade had deleted before the failing table must be back, since it runs as one
    // transaction.
    const QString d = diferenca(antes);
    QVERIFY2(d.isEmpty(), qPrintable(d));
}

void TstCascataItens::juntaSeATransacaoDoChamador()
{
    const Retrato antes = retrato();
    // Plant C is one that the cascades here do not reach, so the new name stands for the caller's
    // own change and shows whether that is undone as well.
    const auto renomeia = [] {
        teste::ProgramaTeste::executa(QStringLiteral("UPDATE tb_Usina SET DescUsina = 'Nova' WHERE IdUsina = 3"));
    };

    // A caller that gives its command up takes the cascade's deletes back with its own change.
    {
        // This transaction is closed at the end of the block without being confirmed. Had the
        // cascade confirmed its deletes on its own, they would survive the block and the
        // comparison after it would fail.
        Transacao comando;
        renomeia();
        QSqlError erro;
        QVERIFY2(ExcluiTransferenciaMinerio(R1.chave(), X1, &erro), qPrintable(erro.text()));
    }
    QVERIFY(diferenca(antes).isEmpty());

    // A cascade that fails makes the caller's whole command fail.
    falhaEm(QStringLiteral("tb_Balanco_Massa"));
    {
        Transacao comando;
        renomeia();
        // Called without an error object, which a caller may leave out. Ore 600 feeds plants A and
        // D, so the cascade comes to the balance table and meets the trigger.
        QVERIFY(!ExcluiItemRelacionado(R1.chave(), {TipoExclusaoItem::MinerioMina, {}, {}, 1, {}, {}, 600, {}, {}}));
        // A failure inside must make the outer confirmation fail too; otherwise the renaming would
        // be stored without the deletes that belong to it.
        QVERIFY(!comando.confirma());
    }
    QVERIFY(diferenca(antes).isEmpty());
}

void TstCascataItens::recusaSemRelatorioOuSemDadosDoItem()
{
    const Retrato antes = retrato();
    // A complete item, so in the first half the missing report key is the one reason for a
    // refusal.
    const ItemRelacionado titulo{TipoExclusaoItem::TituloMina, T2.velm, T2.ano, 1, {}, {}, {}, {}, {}};

    // No open report: nothing runs, since no statement may go without the report key.
    const ChaveRelatorio semRelatorio{QString(), R1.ano};
    QSqlError erro;
    QVERIFY(!ExcluiItemRelacionado(semRelatorio, titulo, &erro));
    // A refusal must also fill in the error, so that a caller has something to report beyond a
    // false result.
    QVERIFY(erro.isValid());
    // The remaining entry points are called one by one, as each takes the report key itself and
    // has to refuse without it.
    QVERIFY(!ExcluiItemTransferencia(semRelatorio, titulo));
    QVERIFY(!ExcluiItemProjecao(semRelatorio, titulo));
    QVERIFY(!ExcluiTransferenciaMinerio(semRelatorio, X1));
    QVERIFY(!ExcluiTransferenciaUsinas(semRelatorio, AB));
    QVERIFY(diferenca(antes).isEmpty());

    // An item without the values its kind is restricted by, or of no known kind.
    ItemRelacionado semMina = titulo;
    semMina.IdMina.reset();
    // Complex 1 and municipality 3 are given but the use is left empty. Running it regardless
    // could widen the delete to all uses of the source.
    ItemRelacionado semUso{TipoExclusaoItem::UsoFonte, TW.velm, TW.ano, {}, 1, 3, {}, {}, {}};
    ItemRelacionado semTitulo{TipoExclusaoItem::SubstanciaTitulo, {}, {}, {}, {}, {}, {}, 10, {}};
    ItemRelacionado desconhecido = titulo;
    // The number has no enumerator, so this checks that a kind the cascade does not know is
    // refused and not passed over as a success.
    desconhecido.Tipo = static_cast<TipoExclusaoItem>(9);
    for (const ItemRelacionado& item : {semMina, semUso, semTitulo, desconhecido}) {
        // A new error object for each item, so an error left by one refusal cannot satisfy the
        // check for the next.
        QSqlError recusa;
        QVERIFY(!ExcluiItemRelacionado(R1.chave(), item, &recusa));
        QVERIFY(recusa.isValid());
    }
    QVERIFY(diferenca(antes).isEmpty());
}

// The tests need an event loop object but no window, so the guiless main creates a
// QCoreApplication and runs without a display.
QTEST_GUILESS_MAIN(TstCascataItens)
#include "tst_cascata_itens.moc"
