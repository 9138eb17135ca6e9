/*
 * Fills a database with small reports for the tests and reads rows back as text to compare. Three
 * ways of making rows stand side by side: single rows through `linha`, a whole set of numbered
 * mines, plants and water complexes through `unidades`, and one filler row in each table of a
 * report through `completo`. `linha` zero-fills the mandatory columns that a caller leaves out,
 * while `insereLinha` gives a value to each declared column by its name and type. The builder
 * methods write under the declarant and year in `m_chave` and return the same object, so that
 * calls chain. They and most of the readers work on the shared connection, which has to be open
 * first.
 */
#include "RelatorioTeste.h"

#include "ConsultasTeste.h"
#include "core/BancoDados.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <tuple>

namespace zev::teste {

namespace unidades {

// Tables that take one row per mine with the same key: title, mine, municipality and ore. The two
// substance tables of the raw movement are not listed, since their rows need a substance as well
// and `unidades` writes them apart.
const QStringList kMovimentoBruto{QStringLiteral("tb_Mov_Producao_Bruta_Minerio"),
                                  QStringLiteral("tb_Mov_Producao_Bruta_Consumo"),
                                  QStringLiteral("tb_Mov_Producao_Bruta_Producao"),
                                  QStringLiteral("tb_Mov_Producao_Bruta_Transf_Transformacao"),
                                  QStringLiteral("tb_Mov_Producao_Bruta_Transf_Tratamento"),
                                  QStringLiteral("tb_Mov_Producao_Bruta_Tratamento"),
                                  QStringLiteral("tb_Mov_Producao_Bruta_Venda")};
// Keyed by title, mine, municipality and ore group, with no ore: the ores of a group stand in
// `tb_CFEM_Grupo_Minerio_Detalhe`.
const QStringList kCfemBruta{
    QStringLiteral("tb_CFEM_Producao_Bruta_Apurada"), QStringLiteral("tb_CFEM_Producao_Bruta_Deducao"),
    QStringLiteral("tb_CFEM_Producao_Bruta_ICMS_Recolhido"), QStringLiteral("tb_CFEM_Producao_Bruta_Recolhida"),
    QStringLiteral("tb_CFEM_Producao_Bruta_Recolhida_Mes_Competencia")};
// The counterpart for water, keyed by title, complex and municipality, with no group.
const QStringList kCfemAgua{
    QStringLiteral("tb_Agua_Mineral_CFEM_Apurada"), QStringLiteral("tb_Agua_Mineral_CFEM_Deducao"),
    QStringLiteral("tb_Agua_Mineral_CFEM_ICMS_Recolhido"), QStringLiteral("tb_Agua_Mineral_CFEM_Recolhida"),
    QStringLiteral("tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia")};
// The order matters: the first six take the key of plant, product and ore, the last two need a
// substance too. `unidades` cuts the list with `mid(0, 6)`, so a table without a substance has to
// go in before the seventh place and the cut has to grow with it.
const QStringList kMovimentoBeneficiado{QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio"),
                                        QStringLiteral("tb_Mov_Producao_Beneficiada_Consumo"),
                                        QStringLiteral("tb_Mov_Producao_Beneficiada_Producao"),
                                        QStringLiteral("tb_Mov_Producao_Beneficiada_Transferencia"),
                                        QStringLiteral("tb_Mov_Producao_Beneficiada_Tratamento"),
                                        QStringLiteral("tb_Mov_Producao_Beneficiada_Venda"),
                                        QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia"),
                                        QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia_KVT")};

// The number of a title is also the number of the mine and of the complex that hang on it, which
// is how the loops below find a unit's title without looking it up.
QString velm(int titulo)
{
    return Velm(titulo);
}

// Odd plants belong to the first owner and even ones to the second: plants 1 and 3 share an owner,
// plant 2 has the other. The transfers between plants and the members of the matrices rest on this
// split.
QString dono(int usina)
{
    return usina % 2 ? kDono1 : kDono2;
}

} // namespace unidades

namespace {

// The NOT NULL columns without a default of a table, read once.
QStringList obrigatorias(const QString& tabela)
{
    // Kept for the life of the test program and keyed by the table's name alone: a table whose
    // columns change after its first row was written here would still be filled by the old list.
    static QHash<QString, QStringList> cache;
    if (!cache.contains(tabela)) {
        QStringList nomes;
        // A column with a default is left out of the INSERT, so the database fills it in; just
        // those that would refuse the row are noted.
        for (const ColunaTabela& coluna : colunasDeclaradas(Conexao(), tabela))
            if (coluna.obrigatoria)
                nomes << coluna.nome;
        cache.insert(tabela, nomes);
    }
    return cache.value(tabela);
}

// A unit's workforce as the labour screens store it: one category counted in the first semester.
const Valores kMaoObra{{QStringLiteral("Periodo"), QStringLiteral("1")},
                       {QStringLiteral("IdMaoObra"), 1},
                       {QStringLiteral("QtdEmpregados"), 1}};

} // namespace

// Inserts one row of the report: the declarant and year first, then the caller's values, then a 0
// for each mandatory column still unnamed. The caller's columns are not checked against one
// another or against the two key columns, so `valores` should name neither key column and no
// column twice.
const RelatorioTeste& RelatorioTeste::linha(const QString& tabela, const Valores& valores) const
{
    QStringList colunas{QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")};
    QVariantList dados{m_chave.declarante, m_chave.anoBase};
    for (const auto& [coluna, valor] : valores) {
        colunas << coluna;
        dados << valor;
    }
    // The test is on the name, not on the value: a column given as null stays null and is not
    // replaced by 0. With mandatory columns A and B and a caller that gives A, B alone gets the 0,
    // whatever its type.
    for (const QString& obrigatoria : obrigatorias(tabela))
        if (!colunas.contains(obrigatoria)) {
            colunas << obrigatoria;
            dados << 0;
        }
    // Table and column names go into the text of the statement, values are bound: three columns
    // give "?,?,?". The two lists must therefore grow together, one value for each name.
    executa(Conexao(),
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(tabela, colunas.join(u','), QStringList(colunas.size(), QStringLiteral("?")).join(u',')),
            dados);
    return *this;
}

// The report's own row; the key columns need not be in `valores`, for `linha` adds them.
const RelatorioTeste& RelatorioTeste::declarante(const Valores& valores) const
{
    return linha(QStringLiteral("tb_Minerador"), valores);
}

// One row for the title, then one for each substance and each municipality under the same title
// key. An empty list writes nothing in its table, which gives a title without substances or
// without municipalities.
const RelatorioTeste& RelatorioTeste::titulo(const QString& velm, const QString& anoVelm, int diploma,
                                             const QList<qint64>& substancias, const QList<qint64>& municipios) const
{
    const Valores chave{{QStringLiteral("VELM"), velm}, {QStringLiteral("AnoVELM"), anoVelm}};
    linha(QStringLiteral("tb_VELM_Minerador"), chave + Valores{{QStringLiteral("IdDiplomaLegal"), diploma}});
    for (const qint64 substancia : substancias)
        linha(QStringLiteral("tb_Substancia_VELM_Minerador"),
              chave + Valores{{QStringLiteral("IdSubstancia"), substancia}});
    for (const qint64 municipio : municipios)
        linha(QStringLiteral("tb_Municipio_VELM_Minerador"),
              chave + Valores{{QStringLiteral("IdMunicipio"), municipio}});
    return *this;
}

// The characterization is fixed at number 1, so a second call for the same title repeats that
// number. The two flags are stored as 1 and 0, and `informacao` may be a null QVariant to leave
// the text null.
const RelatorioTeste& RelatorioTeste::caracterizacao(const QString& velm, const QString& anoVelm, bool arrendado,
                                                     bool cedido, const QVariant& informacao) const
{
    return linha(QStringLiteral("tb_VELM_Minerador_Caracterizacao_Operacional"),
                 {{QStringLiteral("VELM"), velm},
                  {QStringLiteral("AnoVELM"), anoVelm},
                  {QStringLiteral("IdCaracterizacaoOperacional"), 1},
                  {QStringLiteral("VELMArrendado"), arrendado ? 1 : 0},
                  {QStringLiteral("VELMCedido"), cedido ? 1 : 0},
                  {QStringLiteral("VELMInformacao"), informacao}});
}

// `valores` is joined after the number and the name, so it is the place for other columns of the
// mine, not for a second `IdMina` or `DescMina`.
const RelatorioTeste& RelatorioTeste::mina(qint64 id, const QString& nome, const Valores& valores) const
{
    return linha(QStringLiteral("tb_Mina_Minerador"),
                 Valores{{QStringLiteral("IdMina"), id}, {QStringLiteral("DescMina"), nome}} + valores);
}

// Links a title to a mine or to a complex: the caller passes a null QVariant for the one that does
// not apply. Both columns are named in the INSERT, so that null reaches the row and `linha` does
// not put a 0 in its place.
const RelatorioTeste& RelatorioTeste::liga(const QString& velm, const QString& anoVelm, const QVariant& mina,
                                           const QVariant& complexo) const
{
    return linha(QStringLiteral("tb_Mina_VELM_Minerador"), {{QStringLiteral("VELM"), velm},
                                                            {QStringLiteral("AnoVELM"), anoVelm},
                                                            {QStringLiteral("IdMina"), mina},
                                                            {QStringLiteral("IdAguaMineral"), complexo}});
}

// Builds a report of numbered units whose rows refer to one another by number: mine m and complex
// c use the titles m and c, and mine m feeds plant m. Rows that others refer to go in first:
// people and the declarant, then titles, owners and plants, mines, complexes, and last the
// matrices and groupings that gather units already written.
const RelatorioTeste& RelatorioTeste::unidades(const Unidades& quantas) const
{
    using namespace unidades;
    // With 2 mines and 3 complexes at least 3 titles are needed, for complex 3 is written under
    // title 3. Plants do not count here, since their rows carry no title.
    if (quantas.titulos < std::max(quantas.minas, quantas.complexos))
        qFatal("fixture: every mine and complex needs the title of its number");
    // Lives to the end of the method, so that all the inserts below fall within one transaction.
    const TransacaoFixture transacao;
    // Both kinds of unit get a technical head further down, but just the mines get an operator.
    // `CriaPessoa` passes over a person who is already there, so several reports of one database
    // can share them.
    if (quantas.minas > 0 || quantas.complexos > 0)
        CriaPessoa(QStringLiteral("tb_Responsavel_Tecnico_Lavra"), QStringLiteral("ResponsavelTecnicoLavraCPF"),
                   kTecnico);
    if (quantas.minas > 0)
        CriaPessoa(QStringLiteral("tb_Operador_Mina"), QStringLiteral("OperadorMinaCPF_CNPJ"), kOperador);
    // Distribution lines are numbered over the whole table.
    static int registros = 0;
    linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Declarante")}});
    // Title t lies in municipality t, the same number that mine t and complex t take as theirs, so
    // the rows of a unit agree with those of its title.
    for (int t = 1; t <= quantas.titulos; ++t) {
        const Valores titulo{{QStringLiteral("VELM"), velm(t)}, {QStringLiteral("AnoVELM"), kAnoVelm}};
        // `Numero` is the plain number while the key is padded: title 2 has the key "000002" and
        // the number "2".
        linha(QStringLiteral("tb_VELM_Minerador"), titulo + Valores{{QStringLiteral("IdDiplomaLegal"), kDiploma},
                                                                    {QStringLiteral("Numero"), QString::number(t)}});
        linha(QStringLiteral("tb_Substancia_VELM_Minerador"), titulo + Valores{{QStringLiteral("IdSubstancia"), 1}});
        linha(QStringLiteral("tb_Municipio_VELM_Minerador"), titulo + Valores{{QStringLiteral("IdMunicipio"), t}});
        linha(QStringLiteral("tb_VELM_Minerador_Cessao_Arrendamento"),
              titulo + Valores{{QStringLiteral("IdTitular"), t}});
        linha(QStringLiteral("tb_VELM_Minerador_Caracterizacao_Operacional"),
              titulo + Valores{{QStringLiteral("IdCaracterizacaoOperacional"), 1}});
    }

    // As many owners as the plants call for: none without plants, the first alone for one plant,
    // both from two on. They go in before the plants that name them.
    for (const QString& proprietario : QList<QString>{kDono1, kDono2}.mid(0, std::min(quantas.usinas, 2)))
        linha(QStringLiteral("tb_Proprietario_Usina"),
              {{QStringLiteral("ProprietarioCPF_CNPJ"), proprietario}, {QStringLiteral("Nome"), proprietario}});
    for (int p = 1; p <= quantas.usinas; ++p) {
        // A plant is known by its owner and its number together, so rows that point to a plant
        // must carry both. The numbering runs on over the two owners: 1 and 3 under the first, 2
        // under the second.
        const Valores usina{{QStringLiteral("ProprietarioCPF_CNPJ"), dono(p)}, {QStringLiteral("IdUsina"), p}};
        linha(QStringLiteral("tb_Usina"),
              usina + Valores{{QStringLiteral("DescUsina"), QStringLiteral("Usina %1").arg(p)},
                              {QStringLiteral("PropriedadeUsina"), QStringLiteral("P")},
                              {QStringLiteral("IdMunicipio"), p}});
        // Tables for which the plant's key is enough; `linha` puts 0 in their other mandatory
        // columns, item numbers included.
        for (const char* tabela :
             {"tb_Usina_Acidente_Trabalho", "tb_Usina_Doenca_Profissional", "tb_Usina_Insumo", "tb_Usina_Investimento",
              "tb_Usina_Minerador_Projeto", "tb_Usina_Acidente_Ambiental", "tb_Usina_Impacto_Ambiental",
              "tb_Usina_Medida_Controle_Monitoramento", "tb_Usina_Metodo_Beneficiamento",
              "tb_Coordenada_Geografica_Usina", "tb_Usina_Dano", "tb_Usina_Minerador_Maquina_Equipamento"})
            linha(QLatin1String(tabela), usina);
        linha(QStringLiteral("tb_Usina_Mao_Obra"), usina + kMaoObra);
        // Two ores for each plant: 601, which the mines also send it, and one that no mine here
        // transfers.
        for (const int minerio : {601, kMinerioTerceiros}) {
            const Valores doMinerio = usina + Valores{{QStringLiteral("IdMinerio"), minerio}};
            // Plant 2 also takes ore 601 from elsewhere: mine 2's transfer is not its whole own-mine feed.
            const int propria = minerio == 601 && p == 2 ? 7 : 10;
            // For ore 601 plant 1 states 10, the same as mine 1's transfer below, while plant 2
            // states 7 against a transfer of 10 from mine 2. A test can so tell a balance that
            // equals the transfers from one that does not.
            linha(QStringLiteral("tb_Balanco_Massa"),
                  doMinerio + Valores{{QStringLiteral("QtdMinerioMinasProprias"), propria}});
            // The supplier is the same person as the buyer of the market tables.
            const Valores fornecedor = doMinerio + Valores{{QStringLiteral("FornecedorCPF_CNPJ"), kComprador}};
            linha(QStringLiteral("tb_Fornecedor_Minerio"), fornecedor);
            linha(QStringLiteral("tb_Fornecedor_Minerio_Municipio"),
                  fornecedor + Valores{{QStringLiteral("IdMunicipio"), 1}});
        }
        // Groups 1 and 2 exist in each plant before the products are put into them further down,
        // each with a cost, a CFEM row, a municipality's share and an assessed value.
        for (const int grupo : {1, 2}) {
            const Valores doGrupo = usina + Valores{{QStringLiteral("IdGrupoProdutoBeneficiado"), grupo}};
            linha(QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado"), doGrupo);
            linha(QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Custo"),
                  doGrupo + Valores{{QStringLiteral("IdCusto"), 1}});
            linha(QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado"), doGrupo);
            linha(QStringLiteral("tb_CFEM_Producao_Beneficiada_Quota_Municipio"),
                  doGrupo + Valores{{QStringLiteral("IdMunicipio"), 1}});
            linha(QStringLiteral("tb_CFEM_Producao_Beneficiada_Apurada"), doGrupo);
        }
        for (const Produto& produto : kProdutos) {
            // What the movement's save adds to the catalogue for a product made of an ore with a substance.
            InsereLinha(QStringLiteral("tb_Minerio_Produto_Beneficiado"),
                        {{QStringLiteral("IdMinerio"), produto.minerio},
                         {QStringLiteral("IdProdutoBeneficiado"), produto.produto},
                         {QStringLiteral("Inclusao"), 1}},
                        true);
            // These catalogue rows go through `InsereLinha`, because `linha` would add the
            // declarant and the year to the statement. They do not depend on the plant, so the
            // second plant asks for the same ones again; the final `true` lets the repeats pass.
            InsereLinha(QStringLiteral("tb_Substancia_Produto_Beneficiado"),
                        {{QStringLiteral("IdProdutoBeneficiado"), produto.produto},
                         {QStringLiteral("IdSubstancia"), 1},
                         {QStringLiteral("Inclusao"), 1}},
                        true);
            // Two keys for one product: `doProduto` without the ore, for the by-product,
            // projection and market tables, and `daLinha` with it, for the movement lines.
            const Valores doProduto = usina + Valores{{QStringLiteral("IdProdutoBeneficiado"), produto.produto}};
            const Valores daLinha = doProduto + Valores{{QStringLiteral("IdMinerio"), produto.minerio}};
            // Stops before the two substance tables at the end of the list, which get their rows
            // just below with the extra columns they need.
            for (const QString& tabela : kMovimentoBeneficiado.mid(0, 6))
                linha(tabela, daLinha);
            linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia"),
                  daLinha + Valores{{QStringLiteral("IdSubstancia"), 1}});
            linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia_KVT"),
                  daLinha + Valores{{QStringLiteral("IdSubstancia"), 1}, {QStringLiteral("IdSubstanciaKVT"), 1}});
            linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Subproduto"),
                  doProduto + Valores{{QStringLiteral("IdSubstancia"), 1}});
            linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Projecao"), doProduto);
            // The buyer's row comes first; its municipality, country and use repeat the same key
            // with one column more.
            const Valores comprador = doProduto + Valores{{QStringLiteral("CPF_CNPJ"), kComprador}};
            linha(QStringLiteral("tb_Usina_Mercado_Consumidor"), comprador);
            linha(QStringLiteral("tb_Usina_Mercado_Consumidor_Municipio"),
                  comprador + Valores{{QStringLiteral("IdMunicipio"), 1}});
            linha(QStringLiteral("tb_Usina_Mercado_Consumidor_Pais"),
                  comprador + Valores{{QStringLiteral("IdPais"), 14}});
            linha(QStringLiteral("tb_Usina_Mercado_Consumidor_Produto_Beneficiado_Uso"),
                  comprador + Valores{{QStringLiteral("IdUsoDestinacao"), 1}});
            // Takes the next number of the counter that the markets of mines and complexes share.
            // It goes on from one call to the next, so two reports built in the same test program
            // get different numbers.
            const Valores registro = doProduto + Valores{{QStringLiteral("IdNumRegistro"), ++registros}};
            linha(QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor"), registro);
            linha(QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor_Municipio"),
                  registro + Valores{{QStringLiteral("IdMunicipio"), 1}});
            linha(QStringLiteral("tb_Usina_Consumo_Setorial"),
                  doProduto + Valores{{QStringLiteral("IdUsoDestinacao"), 1}});
            // Puts the product in the group that `kProdutos` states for it, in the plant's own
            // grouping and in the CFEM one alike.
            const Valores membro = doProduto + Valores{{QStringLiteral("IdGrupoProdutoBeneficiado"), produto.grupo}};
            linha(QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Detalhe"), membro);
            linha(QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado_Detalhe"),
                  membro + Valores{{QStringLiteral("IdSubstanciaAgrupadora"), 1}});
        }
    }

    // Plant 1 passes its first product to plant 3, of the same owner; plant 3 passes its third to plant 2, of the
    // other owner.
    for (const auto& [de, produto, para] : {std::tuple{1, kProdutos[0], 3}, std::tuple{3, kProdutos[2], 2}})
        if (std::max(de, para) <= quantas.usinas)
            linha(QStringLiteral("tb_Transferencia_entre_Usinas"),
                  {{QStringLiteral("ProprietarioCPF_CNPJ"), dono(de)},
                   {QStringLiteral("IdUsina"), de},
                   {QStringLiteral("IdMinerio"), produto.minerio},
                   {QStringLiteral("IdProdutoBeneficiado"), produto.produto},
                   {QStringLiteral("ProprietarioCPF_CNPJDestino"), dono(para)},
                   {QStringLiteral("IdUsinaDestino"), para},
                   {QStringLiteral("Quantidade"), 4}});

    for (int m = 1; m <= quantas.minas; ++m) {
        // Keys are put together by adding columns to this one; the tables below differ in whether
        // they also want the title, the municipality, the ore or the ore group.
        const Valores mina{{QStringLiteral("IdMina"), m}};
        linha(QStringLiteral("tb_Mina_Minerador"),
              mina + Valores{{QStringLiteral("DescMina"), QStringLiteral("Mina %1").arg(m)},
                             {QStringLiteral("IdMunicipio"), m},
                             {QStringLiteral("PesquisaMineral"), QStringLiteral("S")},
                             {QStringLiteral("LevantamentoGeologicoArea"), 1},
                             {QStringLiteral("MapaGeologicoPlanimetrica"), 1},
                             {QStringLiteral("MapaGeologicoPlanialtimetrica"), 1},
                             {QStringLiteral("IdEscalaMapa"), 1},
                             {QStringLiteral("LevantamentoGeofisicoArea"), 1},
                             {QStringLiteral("PocoQtd"), 1},
                             {QStringLiteral("PocoMetragem"), 1},
                             {QStringLiteral("TunelGaleriaQtd"), 1},
                             {QStringLiteral("TunelGaleriaMetragem"), 1},
                             {QStringLiteral("TrincheiraQtd"), 1},
                             {QStringLiteral("TrincheiraMetragem"), 1}});
        // Two phases, so that a mine has more than one row in this table.
        for (const int fase : {1, 2})
            linha(QStringLiteral("tb_Mina_Minerador_Fase_Exaustao"),
                  mina + Valores{{QStringLiteral("IdFaseExaustao"), fase}});
        linha(QStringLiteral("tb_Mina_Operada_Terceiros"),
              mina + Valores{{QStringLiteral("OperadorMinaCPF_CNPJ"), kOperador}});
        // The mine's own title, with the same number as the mine.
        const Valores titulo{{QStringLiteral("VELM"), velm(m)}, {QStringLiteral("AnoVELM"), kAnoVelm}};
        linha(QStringLiteral("tb_Mina_VELM_Minerador"), titulo + mina);
        // Gives mine 1 a second title when there is one. With two mines and two titles, title 2 is
        // then linked to both mines and mine 1 to both titles. The movement and reserve rows of
        // mine 1 stay under title 1 alone.
        if (m == 1 && quantas.titulos >= 2)
            linha(QStringLiteral("tb_Mina_VELM_Minerador"),
                  Valores{{QStringLiteral("VELM"), velm(2)}, {QStringLiteral("AnoVELM"), kAnoVelm}} + mina);

        // CFEM ore group 1 in the title's municipality holds ore 601; group 1 of municipality 50 holds another ore.
        for (const auto& [municipio, minerio] : {std::pair{m, 601}, std::pair{50, kMinerioGrupo}}) {
            // The municipality is part of the key: both groups have the number 1 and differ by
            // their municipality alone, so a query that leaves it out would mix their ores.
            const Valores grupo =
                titulo + mina +
                Valores{{QStringLiteral("IdMunicipio"), municipio}, {QStringLiteral("IdGrupoMinerio"), 1}};
            linha(QStringLiteral("tb_CFEM_Grupo_Minerio"), grupo);
            linha(QStringLiteral("tb_CFEM_Grupo_Minerio_Detalhe"),
                  grupo +
                      Valores{{QStringLiteral("IdMinerio"), minerio}, {QStringLiteral("IdSubstanciaAgrupadora"), 1}});
            // Both groups get the full set of CFEM rows, not just the one whose ore has movement.
            for (const QString& tabela : kCfemBruta)
                linha(tabela, grupo);
        }

        // The movement lies in the same municipality as the group that holds ore 601. The group of
        // municipality 50 has CFEM rows but no movement of its ore.
        const Valores movimento =
            titulo + mina + Valores{{QStringLiteral("IdMunicipio"), m}, {QStringLiteral("IdMinerio"), 601}};
        for (const QString& tabela : kMovimentoBruto)
            linha(tabela, movimento);
        // The substance and its KVT counterpart hang on the movement line: the same key with one
        // column more, then with two.
        linha(QStringLiteral("tb_Mov_Producao_Bruta_Substancia"),
              movimento + Valores{{QStringLiteral("IdSubstancia"), 1}});
        linha(QStringLiteral("tb_Mov_Producao_Bruta_Substancia_KVT"),
              movimento + Valores{{QStringLiteral("IdSubstancia"), 1}, {QStringLiteral("IdSubstanciaKVT"), 1}});
        // Mine m feeds the plant of its own number, if there is one: with 3 mines and 2 plants,
        // mine 3 transfers nothing. The owner has to come from `dono(m)`, as the plant's row was
        // written under it.
        if (m <= quantas.usinas)
            linha(QStringLiteral("tb_Minerio_Transferencia_Usina"),
                  movimento + Valores{{QStringLiteral("ProprietarioCPF_CNPJ"), dono(m)},
                                      {QStringLiteral("IdUsina"), m},
                                      {QStringLiteral("Quantidade"), 10},
                                      {QStringLiteral("UsinaPropriaMina"), 1}});

        // Reserves are kept by title, mine and ore, without a municipality, unlike the movement
        // above.
        const Valores reserva = titulo + mina + Valores{{QStringLiteral("IdMinerio"), 601}};
        linha(QStringLiteral("tb_Recurso_Mineral_Minerio"), reserva);
        linha(QStringLiteral("tb_Recurso_Mineral_Substancia"), reserva + Valores{{QStringLiteral("IdSubstancia"), 1}});
        linha(QStringLiteral("tb_Recurso_Mineral_Substancia_KVT"),
              reserva + Valores{{QStringLiteral("IdSubstancia"), 1}, {QStringLiteral("IdSubstanciaKVT"), 1}});

        // From here on the rows belong to the mine as a whole: neither title nor municipality is
        // in the key.
        const Valores minerio = mina + Valores{{QStringLiteral("IdMinerio"), 601}};
        linha(QStringLiteral("tb_Mov_Producao_Bruta_Projecao"), minerio);
        linha(QStringLiteral("tb_Mov_Producao_Bruta_Subproduto"),
              minerio + Valores{{QStringLiteral("IdSubstancia"), 1}});
        // A grouping for costs, apart from the CFEM groups: it has no title or municipality, and
        // its group 1 holds both ores, which the CFEM groups keep in two municipalities.
        const Valores custo = mina + Valores{{QStringLiteral("IdGrupoMinerio"), 1}};
        linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio"), custo);
        linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Custo"), custo + Valores{{QStringLiteral("IdCusto"), 1}});
        // The ore's number serves as `id` too, which gives the two rows of the group different
        // values there.
        for (const int doGrupo : {601, kMinerioGrupo})
            linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe"),
                  custo + Valores{{QStringLiteral("IdMinerio"), doGrupo}, {QStringLiteral("id"), doGrupo}});
        // The buyer's key holds mine, ore and person, and the municipality, country and use of the
        // purchase extend it.
        const Valores comprador = minerio + Valores{{QStringLiteral("CPF_CNPJ"), kComprador}};
        linha(QStringLiteral("tb_Mina_Mercado_Consumidor"), comprador);
        linha(QStringLiteral("tb_Mina_Mercado_Consumidor_Municipio"),
              comprador + Valores{{QStringLiteral("IdMunicipio"), 1}});
        linha(QStringLiteral("tb_Mina_Mercado_Consumidor_Pais"), comprador + Valores{{QStringLiteral("IdPais"), 14}});
        linha(QStringLiteral("tb_Mina_Mercado_Consumidor_Produto_Bruto_Uso"),
              comprador + Valores{{QStringLiteral("IdUsoDestinacao"), 1}});
        // Drawn from the same counter as the plants' lines, so the numbers of a mine's lines
        // follow on from theirs.
        const Valores registro = minerio + Valores{{QStringLiteral("IdNumRegistro"), ++registros}};
        linha(QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor"), registro);
        linha(QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor_Municipio"),
              registro + Valores{{QStringLiteral("IdMunicipio"), 1}});
        linha(QStringLiteral("tb_Mina_Consumo_Setorial"), minerio + Valores{{QStringLiteral("IdUsoDestinacao"), 1}});

        linha(QStringLiteral("tb_Mina_Minerador_Minerio"), minerio);
        // Each table has a type column of its own name, so the pair gives both; the row is the
        // mine with type 1.
        for (const auto& [tabela, coluna] : {std::pair{"tb_Mina_Minerador_Metodo_Geofisico", "IdMetodoGeofisico"},
                                             {"tb_Mina_Minerador_Tipo_Amostragem", "IdTipoAmostragem"},
                                             {"tb_Mina_Minerador_Tipo_Sondagem", "IdTipoSondagem"},
                                             {"tb_Mina_Acidente_Ambiental", "IdAcidenteAmbiental"},
                                             {"tb_Mina_Impacto_Ambiental", "IdImpactoAmbiental"},
                                             {"tb_Mina_Medida_Controle_Monitoramento", "IdMedidaControleMonitoramento"},
                                             {"tb_Mina_Minerador_Metodo_Lavra", "IdMetodoLavra"},
                                             {"tb_Mina_Minerador_Maquina_Equipamento", "IdTipoMaquinaEquipamento"}})
            linha(QLatin1String(tabela), mina + Valores{{QLatin1String(coluna), 1}});
    }

    for (int c = 1; c <= quantas.complexos; ++c) {
        // Names the complex but no mine. Where mines and complexes share a table, the column that
        // is left out tells the two kinds of row apart.
        const Valores complexo{{QStringLiteral("IdAguaMineral"), c}};
        const Valores titulo{{QStringLiteral("VELM"), velm(c)}, {QStringLiteral("AnoVELM"), kAnoVelm}};
        // The place of the bottling: title, complex and municipality, all with the same number.
        // Sources, movement and CFEM are kept by it, whereas costs and markets are kept by complex
        // alone.
        const Valores local = titulo + complexo + Valores{{QStringLiteral("IdMunicipio"), c}};
        linha(QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
              complexo + Valores{{QStringLiteral("DescAguaMineral"), QStringLiteral("Complexo %1").arg(c)},
                                 {QStringLiteral("IdMunicipio"), c}});
        linha(QStringLiteral("tb_Mina_VELM_Minerador"), titulo + complexo);
        // Two sources for each complex: 1 and 11 for complex 1, 2 and 12 for complex 2. The first
        // has the number of its complex, the second does not.
        for (const int fonte : {c, 10 + c}) {
            const Valores daFonte = local + Valores{{QStringLiteral("IdFonteCaptacao"), fonte}};
            linha(QStringLiteral("tb_Agua_Mineral_VELM_Fonte_Captacao"), daFonte);
            // Use 0 is written out although 0 is what `linha` would put in a mandatory column: the
            // key of the row is stated and does not rest on the filling.
            linha(QStringLiteral("tb_Agua_Mineral_Fonte_Uso"),
                  daFonte + Valores{{QStringLiteral("IdUsoDestinacao"), 0}});
            linha(QStringLiteral("tb_Agua_Mineral_Fonte_Coordenada_Geografica"),
                  daFonte + Valores{{QStringLiteral("IdCoordenadaGeografica"), 1}});
            linha(QStringLiteral("tb_Fonte_Classificacao_Quimica"),
                  daFonte + Valores{{QStringLiteral("IdClassificacaoQuimicaFonte"), 1}});
            linha(QStringLiteral("tb_Fonte_Classificacao_Gases"),
                  daFonte + Valores{{QStringLiteral("IdClassificacaoGasesFonte"), 1}});
        }
        // Bottling for sale (use 0) in packages 1 and 5, another use in package 2: only package 1 leads to
        // its buyers; both uses to their cost.
        for (const auto& [uso, envase] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{0, 5}})
            linha(QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao"),
                  local + Valores{{QStringLiteral("IdUsoDestinacao"), uso}, {QStringLiteral("IdTipoEnvase"), envase}});
        // One cost for each of the two uses that the movement lines above hold; use 0 has two
        // packages there but a single cost.
        for (const int uso : {0, 1})
            linha(QStringLiteral("tb_Agua_Mineral_Mina_Custo"),
                  complexo + Valores{{QStringLiteral("IdUsoDestinacao"), uso}, {QStringLiteral("IdCusto"), 1}});
        linha(QStringLiteral("tb_Agua_Mineral_Gaseificacao"), local + Valores{{QStringLiteral("IdUsoDestinacao"), 0}});
        linha(QStringLiteral("tb_Agua_Mineral_CFEM"), local);
        for (const QString& tabela : kCfemAgua)
            linha(tabela, local);
        // Package 3 has buyers but no movement line.
        for (const int envase : {1, 2, 3, 5}) {
            // Without title or municipality: buyers belong to the complex and the package. Package
            // 2 has buyers here although its movement is not for sale, and package 5 has both a
            // sale and buyers.
            const Valores doEnvase = complexo + Valores{{QStringLiteral("IdTipoEnvase"), envase}};
            const Valores comprador = doEnvase + Valores{{QStringLiteral("CPF_CNPJ"), kComprador}};
            linha(QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor"), comprador);
            linha(QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor_Municipio"),
                  comprador + Valores{{QStringLiteral("IdMunicipio"), 1}});
            linha(QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor_Pais"),
                  comprador + Valores{{QStringLiteral("IdPais"), 14}});
            // The third user of the running counter: four numbers for each complex, one for each
            // package.
            const Valores registro = doEnvase + Valores{{QStringLiteral("IdNumRegistro"), ++registros}};
            linha(QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor"), registro);
            linha(QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio"),
                  registro + Valores{{QStringLiteral("IdMunicipio"), 1}});
        }
        linha(QStringLiteral("tb_Agua_Mineral_Projecao_Producao"),
              complexo + Valores{{QStringLiteral("IdUsoDestinacao"), 0}});
        linha(QStringLiteral("tb_Agua_Mineral_Maquina_Equipamento"), complexo);
    }

    // The tables that mines and complexes share, with the same numbers for mine i and complex i.
    for (const auto& [unidade, quantidade] : {std::pair{"IdMina", quantas.minas}, {"IdAguaMineral", quantas.complexos}})
        for (int i = 1; i <= quantidade; ++i) {
            // Just one of the two unit columns is named. Mine 1 and complex 1 both leave a row
            // with the number 1, so a query has to look at the right column, not at the number
            // alone.
            const Valores daUnidade{{QLatin1String(unidade), i}};
            // The technical head answers for the whole base year: for "2009" the dates run from
            // "2009-01-01" to "2009-12-31".
            linha(QStringLiteral("tb_Mina_Minerador_Responsavel_Tecnico_Lavra"),
                  daUnidade + Valores{{QStringLiteral("ResponsavelTecnicoLavraCPF"), kTecnico},
                                      {QStringLiteral("ResponsavelTecnicoLavraPeriodoInicial"),
                                       m_chave.anoBase + QStringLiteral("-01-01")},
                                      {QStringLiteral("ResponsavelTecnicoLavraPeriodoFinal"),
                                       m_chave.anoBase + QStringLiteral("-12-31")}});
            for (const char* tabela : {"tb_Coordenada_Geografica_Mina", "tb_Mina_Posicionamento_Geopolitico",
                                       "tb_Mina_Minerador_Acidente_Trabalho", "tb_Mina_Minerador_Dano",
                                       "tb_Mina_Minerador_Doenca_Profissional", "tb_Mina_Minerador_Insumo",
                                       "tb_Mina_Minerador_Investimento", "tb_Mina_Minerador_Projeto"})
                linha(QLatin1String(tabela), daUnidade);
            linha(QStringLiteral("tb_Mina_Minerador_Mao_Obra"), daUnidade + kMaoObra);
        }

    // A matrix or grouping of the members that exist, described by their names; none, when none does.
    struct Membro {
        // The number within its kind: mine 1 and plant 1 both hold 1 here, and the flags below
        // tell them apart.
        int unidade;
        // Exactly one of them is 1, which the three makers below see to. They are stored as they
        // are in the flag columns of the detail tables.
        int mina, usina, agua;
    };
    const auto mina = [](int i) { return Membro{i, 1, 0, 0}; };
    const auto usina = [](int i) { return Membro{i, 0, 1, 0}; };
    const auto agua = [](int i) { return Membro{i, 0, 0, 1}; };
    // Keeps the members whose number is within the count of their kind, in the order given, and
    // writes their names into `descricao`. Asked for plants 1 and 3 with two plants, it returns
    // plant 1 alone and the text "Usina 1"; with three it gives "Usina 1/Usina 3".
    const auto existentes = [&quantas](const QList<Membro>& membros, QString& descricao) {
        QList<Membro> existem;
        QStringList nomes;
        for (const Membro& m : membros) {
            // The flags choose which count limits the number; a member that is neither mine nor
            // plant counts as a complex.
            const int quantidade = m.mina ? quantas.minas : m.usina ? quantas.usinas : quantas.complexos;
            if (m.unidade > quantidade)
                continue;
            existem << m;
            nomes << QStringLiteral("%1 %2")
                         .arg(m.mina    ? QStringLiteral("Mina")
                              : m.usina ? QStringLiteral("Usina")
                                        : QStringLiteral("Complexo"))
                         .arg(m.unidade);
        }
        // Replaces whatever the caller's text held, and leaves it empty when no member exists.
        descricao = nomes.join(u'/');
        return existem;
    };
    // Writes the matrix, its balance and its own generation or intake before its members. The key
    // is the type with the number, so "E" 1 and "H" 1 are two matrices.
    const auto matriz = [&](const char* tipo, int id, const QList<Membro>& todos) {
        QString descricao;
        const QList<Membro> membros = existentes(todos, descricao);
        // Without this a report with no plants, say, would hold plant matrices that have no
        // members and no description.
        if (membros.isEmpty())
            return;
        const Valores chave{{QStringLiteral("Matriz"), QLatin1String(tipo)}, {QStringLiteral("IdMatriz"), id}};
        linha(QStringLiteral("tb_Matriz_Energetica_Hidrica"),
              chave + Valores{{QStringLiteral("DescMatriz"), descricao}});
        linha(QStringLiteral("tb_Matriz_Energetica_Hidrica_Balanco"),
              chave + Valores{{QStringLiteral("IdBalancoEnergeticoHidrico"), 1}});
        linha(QStringLiteral("tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria"),
              chave + Valores{{QStringLiteral("IdGeracaoCaptacaoPropria"), 1}});
        // One row for each member. Only a plant needs an owner to be identified, so mines and
        // complexes get an explicit null there, which `linha` leaves as it is.
        for (const Membro& m : membros)
            linha(QStringLiteral("tb_Matriz_Energetica_Hidrica_Detalhe"),
                  chave + Valores{{QStringLiteral("IdMina_Usina_Agua"), m.unidade},
                                  {QStringLiteral("Mina"), m.mina},
                                  {QStringLiteral("Usina"), m.usina},
                                  {QStringLiteral("AguaMineral"), m.agua},
                                  {QStringLiteral("ProprietarioCPF_CNPJ"),
                                   m.usina ? QVariant(dono(m.unidade)) : QVariant()}});
    };
    // The two types gather differently, so that mixing them up shows: with two mines, mine 2 is in
    // the "H" matrix but in no "E" one.
    matriz("E", 1, {mina(1)});
    matriz("H", 1, {mina(1), mina(2)});
    // Plants 1 and 3 have the same owner, whereas the "H" matrix that follows joins plants 1 and
    // 2, of different owners.
    matriz("E", 2, {usina(1), usina(3)});
    matriz("H", 2, {usina(1), usina(2)});
    matriz("E", 3, {agua(1), agua(2)});
    matriz("H", 3, {agua(1)});
    // Works as `matriz` does, but these members are mines and plants: the detail table is given no
    // flag for water, so a complex passed here would be stored with both flags at 0.
    const auto agrupamento = [&](const char* tipo, int id, const QList<Membro>& todos) {
        QString descricao;
        const QList<Membro> membros = existentes(todos, descricao);
        if (membros.isEmpty())
            return;
        const Valores chave{{QStringLiteral("TipoAgrupamento"), QLatin1String(tipo)},
                            {QStringLiteral("IdAgrupamento"), id}};
        linha(QStringLiteral("tb_Agrupamento"), chave + Valores{{QStringLiteral("DescAgrupamento"), descricao}});
        linha(QStringLiteral("tb_Agrupamento_Insumos"), chave + Valores{{QStringLiteral("IdInsumo"), 1}});
        linha(QStringLiteral("tb_Agrupamento_Maquinas_Equipamentos"),
              chave + Valores{{QStringLiteral("IdTipoMaquinaEquipamento"), 1}});
        for (const Membro& m : membros)
            linha(QStringLiteral("tb_Agrupamento_Detalhe"),
                  chave + Valores{{QStringLiteral("IdMina_Usina"), m.unidade},
                                  {QStringLiteral("Mina"), m.mina},
                                  {QStringLiteral("Usina"), m.usina},
                                  {QStringLiteral("ProprietarioCPF_CNPJ"),
                                   m.usina ? QVariant(dono(m.unidade)) : QVariant()}});
    };
    agrupamento("M", 1, {mina(1)});
    // Mines and a plant in one grouping, where mine 1 and plant 1 have the same number and differ
    // by their flags alone.
    agrupamento("I", 1, {mina(1), mina(2), usina(1)});
    agrupamento("M", 2, {usina(1), usina(3)});
    // Exists only with three plants or more; with fewer, the member drops out and the grouping is
    // not written.
    agrupamento("I", 2, {usina(3)});
    return *this;
}

// Pads with zeros to six digits: 7 gives "000007". Six is a minimum, so 1234567 keeps its seven
// digits.
QString Velm(int numero)
{
    return QStringLiteral("%1").arg(numero, 6, 10, QLatin1Char('0'));
}

// Hands back the query already run: a caller that reads rows starts with `next()`, one that
// changes rows can drop the result.
QSqlQuery Sql(const QString& sql, const QVariantList& valores)
{
    return executa(Conexao(), sql, valores);
}

// For comparisons where a null need not be told from an empty text; `LinhasComNulo` is for those
// where it must.
QStringList Linhas(const QString& sql, const QVariantList& valores)
{
    return linhasUnidas(Conexao(), sql, valores);
}

// One text for each row, its columns joined by a bar and a null spelt out: the values 7, null and
// an empty text give "7|<null>|". A bar within a value is not escaped.
QStringList LinhasComNulo(const QString& sql, const QVariantList& valores)
{
    QSqlQuery consulta = executa(Conexao(), sql, valores);
    QStringList linhas;
    // The query builds its record anew on every call: the count of its columns is taken once.
    const int colunas = consulta.record().count();
    while (consulta.next()) {
        QStringList campos;
        for (int i = 0; i < colunas; ++i)
            campos << (consulta.isNull(i) ? QStringLiteral("<null>") : consulta.value(i).toString());
        linhas << campos.join(u'|');
    }
    return linhas;
}

// Reads a grouped list to its end: it runs the query of the groups and, for each group, the query
// of its lines, and strings the lines together in the order of the groups. Nothing marks where one
// group ends and the next begins.
QStringList LinhasDosGrupos(const ConsultaPorGrupos& lista, const QString& colunas)
{
    QStringList linhas;
    QSqlQuery grupos = executa(Conexao(), lista.grupos.sql, lista.grupos.valores);
    while (grupos.next()) {
        // Kept as the variant the database gave, so it is bound below as it was read and not as
        // text.
        const QVariant grupo = grupos.value(0);
        // The size of the group comes from the second column of the groups' query, or from a count
        // query of its own when the list has one. If that query yields no row, `value(0)` is an
        // empty text and the size is 0.
        const int quantas =
            lista.contagem.sql.isEmpty()
                ? grupos.value(1).toInt()
                : Linhas(lista.contagem.sql, QVariantList(lista.contagem.valores) << grupo).value(0).toInt();
        // The lines' query must end with three placeholders in this order: the group, its size and
        // 0. For group 5 with 3 lines, the values 5, 3 and 0 follow the list's own. Wrapping it as
        // a subquery lets the caller choose the columns without changing it.
        linhas << Linhas(QStringLiteral("SELECT %1 FROM (%2)").arg(colunas, lista.linhas.sql),
                         QVariantList(lista.linhas.valores) << grupo << quantas << 0);
    }
    return linhas;
}

namespace {

// A row of a table whose columns are given.
void insereLinha(const QString& tabela, const QList<ColunaTabela>& colunas, const QHash<QString, QVariant>& fixos,
                 bool ignoraRepetida)
{
    QStringList nomes;
    QVariantList valores;
    // Looked up once for the whole table, as the choice for `IdAguaMineral` depends on another
    // column being there.
    const bool temMina = std::any_of(colunas.begin(), colunas.end(),
                                     [](const ColunaTabela& c) { return c.nome == QLatin1String("IdMina"); });
    // The first rule that fits decides. A fixed value beats the rest; then any name that begins
    // with "Id" gets 1, even in a text column; then the declared type counts, compared whole and
    // in capitals. A column of another type, a date for instance, gets "x". A name in `fixos` that
    // the table does not have is passed over without a word, which is what lets one set of values
    // serve many tables.
    for (const ColunaTabela& c : colunas) {
        QVariant valor;
        if (fixos.contains(c.nome))
            valor = fixos.value(c.nome);
        else if (c.nome == QLatin1String("IdAguaMineral") && temMina)
            valor = QVariant(); // a mine row of a table that mines and complexes share
        else if (c.nome.startsWith(QLatin1String("Id")) || c.tipo == QLatin1String("INTEGER"))
            valor = 1;
        else if (c.tipo == QLatin1String("REAL") || c.tipo == QLatin1String("CURRENCY"))
            valor = 2.5;
        else
            valor = QStringLiteral("x");
        // Quoted, so that a column whose name is a word of SQL can still be inserted.
        nomes << QLatin1Char('"') + c.nome + QLatin1Char('"');
        valores << valor;
    }
    // OR IGNORE drops a row that repeats a unique key, but also one that breaks a NOT NULL or a
    // CHECK; it does not cover foreign keys. A caller that asks for it gets no sign that nothing
    // was written.
    executa(Conexao(),
            QStringLiteral("INSERT %1 INTO %2 (%3) VALUES (%4)")
                .arg(ignoraRepetida ? QStringLiteral("OR IGNORE") : QString(), tabela, nomes.join(QLatin1Char(',')),
                     QStringList(nomes.size(), QStringLiteral("?")).join(QLatin1Char(','))),
            valores);
}

} // namespace

// Reads the table's columns on each call, which suits a few rows; `completo` fetches those of all
// tables at once and calls `insereLinha` directly.
void InsereLinha(const QString& tabela, const QHash<QString, QVariant>& fixos, bool ignoraRepetida)
{
    insereLinha(tabela, colunasDeclaradas(Conexao(), tabela), fixos, ignoraRepetida);
}

// Apart from the id, the person's columns get the filler values. A person who is already there
// stays as they were, so it can be called again for the same id.
void CriaPessoa(const QString& tabela, const QString& coluna, const QString& id)
{
    InsereLinha(tabela, {{coluna, id}}, true);
}

// Puts one row in each table that has a declarant column. The tables are not walked in an order
// that puts parents first, so the foreign keys are off meanwhile and are checked as a whole at the
// end. It must not be called inside an open transaction, where switching them would have no
// effect.
const RelatorioTeste& RelatorioTeste::completo(const PessoasDoRelatorio& pessoas,
                                               const QHash<QString, QVariant>& outros) const
{
    const QString& id = m_chave.declarante;
    executa(Conexao(), QStringLiteral("PRAGMA foreign_keys = OFF"));
    // These three may be shared with other reports, so repeats are allowed, unlike the rows of the
    // report itself.
    CriaPessoa(QStringLiteral("tb_Operador_Mina"), QStringLiteral("OperadorMinaCPF_CNPJ"), pessoas.operador);
    CriaPessoa(QStringLiteral("tb_Responsavel_Tecnico_Lavra"), QStringLiteral("ResponsavelTecnicoLavraCPF"),
               pessoas.tecnico);
    CriaPessoa(QStringLiteral("tb_Responsavel_ZEV"), QStringLiteral("ResponsavelZevCPF"), pessoas.responsavel);
    // The same value goes into a column of the same name in each table, and that is what makes the
    // rows refer to one another. Owner, supplier and representative are all the declarant, so
    // those references meet rows of this same report. The number for `IdNumRegistro` is 1 in an
    // empty database and 2 for the second report.
    QHash<QString, QVariant> fixos{
        {QStringLiteral("MineradorCPF_CNPJ"), id},
        {QStringLiteral("AnoBaseZev"), m_chave.anoBase},
        {QStringLiteral("ProprietarioCPF_CNPJ"), id},
        {QStringLiteral("ProprietarioCPF_CNPJDestino"), id},
        {QStringLiteral("FornecedorCPF_CNPJ"), id},
        {QStringLiteral("RepresentanteVELMCPF"), id},
        {QStringLiteral("VELM"), QStringLiteral("123456")},
        {QStringLiteral("AnoVELM"), QStringLiteral("2001")},
        {QStringLiteral("OperadorMinaCPF_CNPJ"), pessoas.operador},
        {QStringLiteral("ResponsavelTecnicoLavraCPF"), pessoas.tecnico},
        {QStringLiteral("ResponsavelZevCPF"), pessoas.responsavel},
        {QStringLiteral("Nome"), QStringLiteral("Declarante ") + id},
        {QStringLiteral("ZevRetificador"), 0},
        // Numbered over the whole table: one number per report.
        {QStringLiteral("IdNumRegistro"), Conta(Conexao(), QStringLiteral("SELECT count(*) + 1 FROM tb_Minerador"))},
    };
    // After the defaults, so that the caller's value replaces one of the same name: a `Nome` given
    // here takes the place of "Declarante" and the id. It holds for all tables with that column.
    for (auto it = outros.begin(); it != outros.end(); ++it)
        fixos.insert(it.key(), it.value());
    {
        // Begun after the foreign keys are switched off and ended before they are switched on: inside a transaction the
        // switch does nothing.
        const TransacaoFixture transacao;
        const QMap<QString, QList<ColunaTabela>> colunas = colunasDeclaradasPorTabela(Conexao());
        // Repeats are not ignored here: a second report with the same key should not pass
        // unnoticed.
        for (const QString& tabela : tabelasComColuna(Conexao(), QStringLiteral("MineradorCPF_CNPJ")))
            insereLinha(tabela, colunas.value(tabela), fixos, false);
    }
    executa(Conexao(), QStringLiteral("PRAGMA foreign_keys = ON"));
    // Switching the keys on again does not look at rows already stored, so this asks for it. The
    // check covers the whole database, hence a broken reference left by other rows stops the test
    // here too; its first column is the name of the table at fault.
    QSqlQuery q = executa(Conexao(), QStringLiteral("PRAGMA foreign_key_check"));
    if (q.next())
        qFatal("fixture report breaks a foreign key of %s", qPrintable(q.value(0).toString()));
    return *this;
}

// Sets the decimal columns of the report's rows to `kMaiorFigura`, to try the widest figures. It
// changes existing rows and makes none, so it comes after the calls that fill the report.
const RelatorioTeste& RelatorioTeste::maioresFiguras() const
{
    // Whole numbers are left alone, as many of them are keys and flags that the rows are found by.
    // The declared type is compared whole, in capitals.
    static const QStringList decimais{QStringLiteral("REAL"), QStringLiteral("CURRENCY"), QStringLiteral("NUMERIC"),
                                      QStringLiteral("DOUBLE"), QStringLiteral("MONEY")};
    const TransacaoFixture transacao;
    const QMap<QString, QList<ColunaTabela>> colunas = colunasDeclaradasPorTabela(Conexao());
    for (const QString& tabela : tabelasComColuna(Conexao(), QStringLiteral("MineradorCPF_CNPJ"))) {
        QStringList atribuicoes;
        for (const ColunaTabela& coluna : colunas.value(tabela))
            if (decimais.contains(coluna.tipo.toUpper()))
                atribuicoes << QStringLiteral("\"%1\" = :maior").arg(coluna.nome);
        // A table without decimal columns would give an UPDATE with an empty SET, which is not
        // valid SQL. The placeholders have names because `:maior` occurs once for each column and
        // is bound a single time: `"A" = :maior, "B" = :maior`.
        if (!atribuicoes.isEmpty())
            executa(Conexao(),
                    QStringLiteral("UPDATE \"%1\" SET %2 WHERE MineradorCPF_CNPJ = :id AND AnoBaseZev = :ano")
                        .arg(tabela, atribuicoes.join(QStringLiteral(", "))),
                    ValoresNomeados{{QStringLiteral(":maior"), kMaiorFigura},
                                    {QStringLiteral(":id"), m_chave.declarante},
                                    {QStringLiteral(":ano"), m_chave.anoBase}});
    }
    return *this;
}

// Counts the rows of one report in any database given, not just the shared one. A table with none
// stays in the map with 0, so two maps can be compared whole, before and after a deletion or a
// copy.
QMap<QString, int> LinhasPorTabela(const QSqlDatabase& db, const QString& id, const QString& ano)
{
    QMap<QString, int> linhas;
    for (const QString& tabela : tabelasComColuna(db, QStringLiteral("MineradorCPF_CNPJ")))
        linhas.insert(tabela,
                      contaLinhas(db, tabela, QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"), {id, ano}));
    return linhas;
}

// The body of a SET clause for twelve monthly columns: with the prefix "Qtd" it begins "QtdJan =
// 27.5, QtdFev = 116.5". The months add up to 1173.3, which is 1173 when rounded to a whole
// number.
QString MesesDe1173(const char* prefixo)
{
    static const char* const meses[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                        "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    // Paired with the months by position, and kept as text so that they enter the SQL exactly as
    // written. A changed figure changes the total that the name states.
    static const char* const valores[] = {"27.5", "116.5", "173.5", "164.3", "156.4", "12.9",
                                          "52.2", "24.1",  "101.4", "155.8", "92",    "96.7"};
    QStringList conjunto;
    for (int i = 0; i < 12; ++i)
        conjunto << QLatin1String(prefixo) + QLatin1String(meses[i]) + QStringLiteral(" = ") +
                        QLatin1String(valores[i]);
    return conjunto.join(QStringLiteral(", "));
}

} // namespace zev::teste
