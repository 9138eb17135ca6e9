/*
 * Fills a test report with units whose rows agree from table to table: a processing plant, a
 * mineral water complex, and the matrices and groupings that take such units as members. Each
 * function builds a key as a list of column and value pairs, lengthens it with + for the more
 * detailed tables, and passes the rows mostly to RelatorioTeste::linha. The January quantity of a
 * plant or a complex comes back in its sale and its buyer, so a figure changed in one row has to
 * be changed in the others. Header rows go in before the rows that detail them.
 */
#include "UnidadesTeste.h"

namespace zev::teste {

namespace {

// Twelve months of a movement line: the quantity in January, 0 in the others.
Valores meses(const char* prefixo, double janeiro)
{
    // These are the endings of the monthly column names, so their spelling is part of the schema:
    // "QtdVenda" and "Jan" make QtdVendaJan.
    static const char* const nomes[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                        "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    Valores valores;
    // The comparison is between pointers, not texts: mes is a copy of the array's own element, so
    // it equals nomes[0] on the first turn only. meses("QtdVenda", 80) thus gives QtdVendaJan = 80
    // and the eleven other months 0.0, all of them doubles.
    for (const char* mes : nomes)
        valores << std::pair{QLatin1String(prefixo) + QLatin1String(mes), QVariant(mes == nomes[0] ? janeiro : 0.0)};
    return valores;
}

} // namespace

// The mine is not created here: its title, number and municipality are only copied from m into the
// plant's rows, so the caller has to give a mine that suits the report. The owner, in contrast, is
// added when absent.
void CriaUsinaCompleta(const RelatorioTeste& r, const UsinaTeste& u, const MinaTeste& m)
{
    // Several plants may share one owner: OR IGNORE keeps the row already there when the key
    // repeats, so the second plant of the same u.dono adds no second owner and raises no error.
    // The statement goes straight to Sql, so it has to bind the declarer and the base year itself.
    Sql(QStringLiteral(
            "INSERT OR IGNORE INTO tb_Proprietario_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, "
            "Nome, Endereco, IdMunicipio, CEP) VALUES (?, ?, ?, 'DONO', 'RUA DA USINA, 1', 1, '69945-000')"),
        {r.chave().declarante, r.chave().anoBase, u.dono});
    // A plant is identified by its owner together with its number; both columns open every plant
    // row passed to linha below, and two owners may each have a plant with the same number.
    const Valores usina{{QStringLiteral("ProprietarioCPF_CNPJ"), u.dono}, {QStringLiteral("IdUsina"), u.id}};
    r.linha(QStringLiteral("tb_Usina"),
            usina + Valores{{QStringLiteral("DescUsina"), u.nome},
                            {QStringLiteral("PropriedadeUsina"), QStringLiteral("P")},
                            {QStringLiteral("IdMunicipio"), m.municipio},
                            {QStringLiteral("IdSubstancia"), MinaTeste::kSubstancia},
                            {QStringLiteral("Endereco"), QStringLiteral("Pátio da mina")},
                            {QStringLiteral("RecuperacaoMediaUsina"), 90},
                            {QStringLiteral("CapacidadeInstaladaROM"), 1000},
                            {QStringLiteral("UnidCapacidadeTotalROM"), QStringLiteral("t/ano")},
                            {QStringLiteral("SistemaAmostragem"), QStringLiteral("A")},
                            {QStringLiteral("NivelOciosidade"), 10},
                            {QStringLiteral("InvestimentoAnoBase"), QStringLiteral("N")},
                            {QStringLiteral("AreaReflorestada"), 5}});
    // Its mean coordinate, in the mine's polygon.
    r.linha(QStringLiteral("tb_Coordenada_Geografica_Usina"),
            usina + Valores{{QStringLiteral("IdCoordenadaGeografica"), 1},
                            {QStringLiteral("Ponto"), 1},
                            {QStringLiteral("Posicionamento"), QStringLiteral("S")},
                            {QStringLiteral("Latitude"), QStringLiteral("10°02'00''0")},
                            {QStringLiteral("Longitude"), QStringLiteral("67°02'00''0")}});
    r.linha(QStringLiteral("tb_Usina_Metodo_Beneficiamento"),
            usina + Valores{{QStringLiteral("IdMetodoBeneficiamento"), 1}});
    // Ties the plant to the mine by title, year, mine number and municipality. The ore is
    // MinaTeste::kMinerio, the same that keys the mass balance and the movement line, so the ore
    // that enters is the ore that is processed.
    r.linha(QStringLiteral("tb_Minerio_Transferencia_Usina"),
            usina + Valores{{QStringLiteral("VELM"), m.velm},
                            {QStringLiteral("AnoVELM"), kAnoMina},
                            {QStringLiteral("IdMina"), m.id},
                            {QStringLiteral("IdMunicipio"), m.municipio},
                            {QStringLiteral("IdMinerio"), MinaTeste::kMinerio},
                            {QStringLiteral("Quantidade"), 20},
                            {QStringLiteral("UsinaPropriaMina"), QStringLiteral("-1")}});
    // Plant and ore together: the mass balance hangs from this key, and the movement line adds the
    // product to it.
    const Valores minerio = usina + Valores{{QStringLiteral("IdMinerio"), MinaTeste::kMinerio}};
    r.linha(QStringLiteral("tb_Balanco_Massa"),
            minerio + Valores{{QStringLiteral("TipoProduto"), QStringLiteral("M")}});

    // One movement line: 80 produced and sold in January for 5.600, with no stock at either end and the iron it holds,
    // whose one KVT substance the screen gave it.
    const Valores produto = Valores{{QStringLiteral("IdProdutoBeneficiado"), UsinaTeste::kProduto}};
    // Full key of the movement line, shared by its header, substance, KVT, production and sale
    // rows. A row with another ore or product would belong to a different line.
    const Valores linha = minerio + produto;
    r.linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio"),
            linha + Valores{{QStringLiteral("TipoProduto"), QStringLiteral("M")},
                            {QStringLiteral("EstoqueInicial"), 0},
                            {QStringLiteral("EstoqueFinal"), 0}});
    const Valores ferro{{QStringLiteral("IdSubstancia"), MinaTeste::kSubstancia}};
    // The contained quantity follows from the grade and the production: 60% of 80 is 48. A change
    // to the 80 below or to the grade has to be carried into Contido.
    r.linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia"),
            linha + ferro + Valores{{QStringLiteral("Teor"), 60}, {QStringLiteral("Contido"), 48}});
    // As the only KVT substance of the iron, it takes the whole 100 percent; a second one would
    // have to share it.
    r.linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia_KVT"),
            linha + ferro +
                Valores{{QStringLiteral("IdSubstanciaKVT"), MinaTeste::kKvt}, {QStringLiteral("Percentual"), 100}});
    // The line closes with no stock: 0 at the start, plus 80 produced, less 80 sold, leaves the 0
    // given as EstoqueFinal.
    r.linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Producao"), linha + meses("QtdProducao", 80));
    // Two runs of twelve columns in one row, quantities and values; January comes to 5600 / 80 =
    // 70 for each unit sold.
    r.linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Venda"),
            linha + meses("QtdVenda", 80) + meses("ValorVenda", 5600));
    // Group 1 is the plant's only product group. The same key serves the CFEM tables here and the
    // production and cost tables at the end, so the number has to stay the same in both places.
    const Valores grupo = usina + Valores{{QStringLiteral("IdGrupoProdutoBeneficiado"), 1}};
    r.linha(QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado"), grupo);
    r.linha(QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado_Detalhe"),
            grupo + produto + Valores{{QStringLiteral("IdSubstanciaAgrupadora"), MinaTeste::kSubstancia}});

    // From here on the ore is left out of the key: market, distribution and use are recorded by
    // plant and product.
    const Valores doProduto = usina + produto;
    const Valores comprador = doProduto + Valores{{QStringLiteral("CPF_CNPJ"), kCompradorMina}};
    // The only buyer takes the whole sale: 80, the January quantity above.
    r.linha(QStringLiteral("tb_Usina_Mercado_Consumidor"),
            comprador + Valores{{QStringLiteral("MercadoConsumidor"), QStringLiteral("I")},
                                {QStringLiteral("Quantidade"), 80}});
    r.linha(QStringLiteral("tb_Usina_Mercado_Consumidor_Municipio"),
            comprador + Valores{{QStringLiteral("IdMunicipio"), m.municipio}});
    // The record number is derived from the plant's: plant 5 gets 2005. The complexes count from
    // 3000 in the same way, so the two series stay apart while plant numbers are below 1000.
    const Valores destino = doProduto + Valores{{QStringLiteral("IdNumRegistro"), 2000 + u.id},
                                                {QStringLiteral("IdPais"), 14},
                                                {QStringLiteral("IdUF"), QStringLiteral("AC")}};
    r.linha(QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor"), destino);
    // The single municipality receives the entire share of the destination; with a second one the
    // percentages would have to be split to add up to 100.
    r.linha(QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor_Municipio"),
            destino + Valores{{QStringLiteral("IdMunicipio"), m.municipio},
                              {QStringLiteral("ParticipPercentualAproximada"), 100}});
    // A single use takes all of the product, hence 100 percent.
    r.linha(QStringLiteral("tb_Usina_Consumo_Setorial"),
            doProduto + Valores{{QStringLiteral("IdUsoDestinacao"), 1}, {QStringLiteral("PercentualConsumo"), 100}});

    r.linha(QStringLiteral("tb_Usina_Mao_Obra"), usina + Valores{{QStringLiteral("Periodo"), QStringLiteral("1")},
                                                                 {QStringLiteral("IdMaoObra"), 6},
                                                                 {QStringLiteral("QtdEmpregados"), 8},
                                                                 {QStringLiteral("QtdTerceirizados"), 0},
                                                                 {QStringLiteral("QtdCooperativados"), 0}});
    // The group holds just the one product, so its production repeats the 80 of the movement line.
    r.linha(QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado"),
            grupo + Valores{{QStringLiteral("DescGrupoProdutoBeneficiado"), QStringLiteral("Granulado")},
                            {QStringLiteral("Producao"), 80}});
    r.linha(QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Detalhe"), grupo + produto);
    // Both pairs must have the same type for the braced list to compile, which is why the amounts
    // are written as doubles. The loop adds one row for each cost number, 1 and 8, under the same
    // group.
    for (const auto& [custo, valor] : {std::pair{1, 900.0}, std::pair{8, 70.0}})
        r.linha(QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Custo"),
                grupo + Valores{{QStringLiteral("IdCusto"), custo}, {QStringLiteral("Custo"), valor}});
}

// Works without a mine: the title, the complex and its technician are all set up here, and the
// mine number is null wherever a shared table is given that column.
void CriaComplexoCompleto(const RelatorioTeste& r, const ComplexoTeste& c)
{
    CriaPessoa(QStringLiteral("tb_Responsavel_Tecnico_Lavra"), QStringLiteral("ResponsavelTecnicoLavraCPF"),
               kTecnicoMina);
    // Completes the technician's record after CriaPessoa, since an UPDATE changes nothing when no
    // row matches. The values are constants, so making a second complex writes the same data
    // again.
    Sql(QStringLiteral("UPDATE tb_Responsavel_Tecnico_Lavra SET Nome = 'Técnico', NumeroCREA = '5060', "
                       "IdJurisdicaoCREA = 1, IdProfissao = 0, Endereco = 'Rua da Mina, 1', CEP = '69900-000', "
                       "IdMunicipio = 1 WHERE ResponsavelTecnicoLavraCPF = ?"),
        {kTecnicoMina});
    // A title is its number and its year together. The year is the kAnoMina used for mines, and
    // the same pair goes to titulo, liga and the spring's rows.
    const Valores titulo{{QStringLiteral("VELM"), c.velm}, {QStringLiteral("AnoVELM"), kAnoMina}};
    r.titulo(c.velm, kAnoMina, 2, {4}, {c.municipio});
    r.linha(QStringLiteral("tb_VELM_Minerador_Caracterizacao_Operacional"),
            titulo + Valores{{QStringLiteral("IdCaracterizacaoOperacional"), 0},
                             {QStringLiteral("VELMCedido"), 0},
                             {QStringLiteral("VELMArrendado"), 0},
                             {QStringLiteral("VELMInformacao"), QStringLiteral("S")}});
    // The complex's own number is the base of its key; tables that also depend on the title or the
    // municipality get those columns through lugar.
    const Valores complexo{{QStringLiteral("IdAguaMineral"), c.id}};
    r.linha(QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
            complexo + Valores{{QStringLiteral("DescAguaMineral"), c.nome},
                               {QStringLiteral("Endereco"), QStringLiteral("Rodovia da fonte, km 1")},
                               {QStringLiteral("IdMunicipio"), c.municipio},
                               {QStringLiteral("TotalFonteCaptacao"), 1},
                               {QStringLiteral("NumeroLicencaOperacao"), QStringLiteral("LO-9")},
                               {QStringLiteral("DataValidade"), QStringLiteral("2010-12-31")},
                               {QStringLiteral("OrgaoAmbientalEmissor"), QStringLiteral("FEAM")},
                               {QStringLiteral("InvestimentoAnoBase"), QStringLiteral("N")}});
    // Links title and complex: the null stands in the mine's place and the complex's number
    // follows it.
    r.liga(c.velm, kAnoMina, QVariant(), c.id);
    // This table takes mines as well as complexes. The row carries IdAguaMineral and an explicit
    // null IdMina, which marks it as belonging to a complex; the polygon rows do the same.
    r.linha(QStringLiteral("tb_Mina_Posicionamento_Geopolitico"),
            complexo +
                Valores{{QStringLiteral("IdMina"), QVariant()}, {QStringLiteral("IdPosicionamentoGeopolitico"), 1}});
    // A square polygon around the source.
    const auto ponto = [&](int numero, const char* latitude, const char* longitude) {
        // One vertex for each call, its number serving both as the coordinate's key and as its
        // point number. The texts go through fromUtf8 because the degree sign takes more than one
        // byte in UTF-8.
        r.linha(QStringLiteral("tb_Coordenada_Geografica_Mina"),
                complexo + Valores{{QStringLiteral("IdMina"), QVariant()},
                                   {QStringLiteral("IdCoordenadaGeografica"), numero},
                                   {QStringLiteral("Ponto"), numero},
                                   {QStringLiteral("Posicionamento"), QStringLiteral("S")},
                                   {QStringLiteral("Latitude"), QString::fromUtf8(latitude)},
                                   {QStringLiteral("Longitude"), QString::fromUtf8(longitude)},
                                   {QStringLiteral("Central"), QVariant()}});
    };
    // The corners go round the edge in order, each step changing one coordinate only: longitude
    // 20' to 25', latitude 50' to 55', then longitude back. Swapping two neighbouring calls would
    // make the sides cross.
    ponto(1, "09°50'00''0", "67°20'00''0");
    ponto(2, "09°50'00''0", "67°25'00''0");
    ponto(3, "09°55'00''0", "67°25'00''0");
    ponto(4, "09°55'00''0", "67°20'00''0");

    // One spring in activity, classified and analysed, named by the complex's number (a report's sources take names of
    // their own).
    const Valores lugar = titulo + complexo + Valores{{QStringLiteral("IdMunicipio"), c.municipio}};
    // Key of the spring. It already carries title, complex and municipality from lugar, so the
    // rows built on it add only their own columns.
    const Valores fonte = lugar + Valores{{QStringLiteral("IdFonteCaptacao"), c.id}};
    r.linha(QStringLiteral("tb_Agua_Mineral_VELM_Fonte_Captacao"),
            fonte + Valores{{QStringLiteral("DescFonteCaptacao"), QStringLiteral("FONTE %1").arg(c.id)},
                            {QStringLiteral("TipoCaptacao"), QStringLiteral("S")},
                            {QStringLiteral("IdSituacaoOperacionalFonte"), 1},
                            {QStringLiteral("VazaoMedia"), 500},
                            {QStringLiteral("Producao"), 90000},
                            {QStringLiteral("GeologiaLocal"), QStringLiteral("Granito")},
                            {QStringLiteral("IdTipoAquifero"), 2},
                            {QStringLiteral("ClassificacaoAguaVELM"), QStringLiteral("Oligomineral")},
                            {QStringLiteral("IdClassificacaoTemperaturaFonte"), 1},
                            {QStringLiteral("AnaliseAguaData"), QStringLiteral("2008-03-01")}});
    // The point lies inside the polygon above: 52' is between 50' and 55' of latitude, and 22'
    // between 20' and 25' of longitude. Moving the square means moving this point too.
    r.linha(QStringLiteral("tb_Agua_Mineral_Fonte_Coordenada_Geografica"),
            fonte + Valores{{QStringLiteral("IdCoordenadaGeografica"), 1},
                            {QStringLiteral("ponto"), 1},
                            {QStringLiteral("Posicionamento"), QStringLiteral("S")},
                            {QStringLiteral("Latitude"), QStringLiteral("09°52'00''0")},
                            {QStringLiteral("Longitude"), QStringLiteral("67°22'00''0")}});
    r.linha(QStringLiteral("tb_Fonte_Classificacao_Quimica"),
            fonte + Valores{{QStringLiteral("IdClassificacaoQuimicaFonte"), 1}});
    // Use 0 is the one the spring, the production movement and the cost row have in common; a
    // change here has to be made in all three.
    r.linha(QStringLiteral("tb_Agua_Mineral_Fonte_Uso"), fonte + Valores{{QStringLiteral("IdUsoDestinacao"), 0}});
    r.linha(QStringLiteral("tb_Mina_Minerador_Responsavel_Tecnico_Lavra"),
            complexo + PeriodoTecnico(QStringLiteral("ART-9")));

    // 6000 litres bottled and sold in January for 3.000, all to one buyer of the municipality.
    const Valores envase = complexo + Valores{{QStringLiteral("IdTipoEnvase"), ComplexoTeste::kEnvase}};
    // Built on lugar rather than envase, because this row also needs the title and the
    // municipality. The January figures come to 3000 / 6000 = 0.50 a litre.
    r.linha(
        QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao"),
        lugar +
            Valores{{QStringLiteral("IdUsoDestinacao"), 0}, {QStringLiteral("IdTipoEnvase"), ComplexoTeste::kEnvase}} +
            meses("Qtd", 6000) + meses("Valor", 3000));
    // No gasified water among the bottled.
    r.linha(QStringLiteral("tb_Agua_Mineral_Gaseificacao"), lugar);
    // Only the key columns are given; the rest of the row is left to linha and the table's
    // defaults.
    r.linha(QStringLiteral("tb_Agua_Mineral_CFEM"), lugar);
    // Distribution is keyed by complex and bottling type, without the title. The record number
    // follows the complex: complex 7 gets 3007.
    const Valores destino = envase + Valores{{QStringLiteral("IdNumRegistro"), 3000 + c.id},
                                             {QStringLiteral("IdPais"), 14},
                                             {QStringLiteral("IdUF"), QStringLiteral("AC")}};
    r.linha(QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor"), destino);
    r.linha(QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio"),
            destino + Valores{{QStringLiteral("IdMunicipio"), c.municipio},
                              {QStringLiteral("ParticipPercentualAproximada"), 100}});
    const Valores comprador = envase + Valores{{QStringLiteral("CPF_CNPJ"), kCompradorAgua}};
    // The one buyer takes all that was sold in January, so this 6000 has to follow the movement
    // row.
    r.linha(QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor"),
            comprador + Valores{{QStringLiteral("MercadoConsumidor"), QStringLiteral("I")},
                                {QStringLiteral("Quantidade"), 6000}});
    r.linha(QStringLiteral("tb_Agua_Mineral_Mercado_Consumidor_Municipio"),
            comprador + Valores{{QStringLiteral("IdMunicipio"), c.municipio}});

    // Labour and, further down, inputs go to the tables named for mines, here keyed by the
    // complex's number; the cost has a table of its own for mineral water.
    r.linha(QStringLiteral("tb_Mina_Minerador_Mao_Obra"),
            complexo + Valores{{QStringLiteral("Periodo"), QStringLiteral("1")},
                               {QStringLiteral("IdMaoObra"), 6},
                               {QStringLiteral("QtdEmpregados"), 4},
                               {QStringLiteral("QtdTerceirizados"), 0},
                               {QStringLiteral("QtdCooperativados"), 0}});
    r.linha(QStringLiteral("tb_Agua_Mineral_Mina_Custo"), complexo + Valores{{QStringLiteral("IdUsoDestinacao"), 0},
                                                                             {QStringLiteral("IdCusto"), 1},
                                                                             {QStringLiteral("Custo"), 300}});
    r.linha(QStringLiteral("tb_Mina_Minerador_Insumo"),
            complexo + Valores{{QStringLiteral("IdInsumo"), 1}, {QStringLiteral("QtdConsumida"), 50}});
}

namespace {

// Adds one detail row for each member, whatever its kind. The number goes into a single column,
// whose name depends on the table and comes in coluna, and a flag set to 1 tells the kinds apart:
// mine 3 and complex 3 both store 3, one with Mina and the other with AguaMineral. An empty list
// adds nothing.
void membro(const RelatorioTeste& r, const MembrosTeste& membros, const QString& tabela, const Valores& chave,
            const char* coluna)
{
    for (const qint64 mina : membros.minas)
        r.linha(tabela, chave + Valores{{QLatin1String(coluna), mina}, {QStringLiteral("Mina"), 1}});
    // A plant's number counts only within its owner, so this kind also stores the owner.
    for (const auto& [dono, usina] : membros.usinas)
        r.linha(tabela, chave + Valores{{QLatin1String(coluna), usina},
                                        {QStringLiteral("Usina"), 1},
                                        {QStringLiteral("ProprietarioCPF_CNPJ"), dono}});
    for (const qint64 complexo : membros.complexos)
        r.linha(tabela, chave + Valores{{QLatin1String(coluna), complexo}, {QStringLiteral("AguaMineral"), 1}});
}

} // namespace

// Puts every member into both matrices (H and E) and both groupings (M and I) numbered id: one
// mine alone makes four rows, two in each table. It writes no header rows, so the matrices and
// groupings have to be there already; called by itself, it adds units to existing ones.
void IncluiNasMatrizesEAgrupamentos(const RelatorioTeste& r, int id, const MembrosTeste& membros)
{
    for (const char* matriz : {"H", "E"})
        membro(r, membros, QStringLiteral("tb_Matriz_Energetica_Hidrica_Detalhe"),
               {{QStringLiteral("Matriz"), QLatin1String(matriz)}, {QStringLiteral("IdMatriz"), id}},
               "IdMina_Usina_Agua");
    for (const char* tipo : {"M", "I"})
        membro(r, membros, QStringLiteral("tb_Agrupamento_Detalhe"),
               {{QStringLiteral("TipoAgrupamento"), QLatin1String(tipo)}, {QStringLiteral("IdAgrupamento"), id}},
               "IdMina_Usina");
}

void CriaMatrizesEAgrupamentos(const RelatorioTeste& r, int id, const MembrosTeste& membros)
{
    // The water balance: an own captation and its five items; the energy matrix: an own generation with its
    // capacity, and its use.
    for (const auto& [matriz, fonte, capacidade, itens] : {std::tuple{"H", 9, QVariant(), QList<int>{1, 2, 3, 4, 5}},
                                                           std::tuple{"E", 1, QVariant(5), QList<int>{7, 8}}}) {
        // The same id numbers both matrices, so the letter is what keeps H and E apart in each
        // table below. The tuples spell out QVariant and QList<int> because the braced list needs
        // elements of one type; the water one has a null capacity.
        const Valores chave{{QStringLiteral("Matriz"), QLatin1String(matriz)}, {QStringLiteral("IdMatriz"), id}};
        r.linha(QStringLiteral("tb_Matriz_Energetica_Hidrica"),
                chave + Valores{{QStringLiteral("DescMatriz"), QStringLiteral("Matriz %1").arg(id)}});
        r.linha(QStringLiteral("tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria"),
                chave + Valores{{QStringLiteral("IdGeracaoCaptacaoPropria"), fonte},
                                {QStringLiteral("CapacidadeInstalada"), capacidade},
                                {QStringLiteral("Qtd_Gerada_Captada"), 10}});
        // One balance row for each item, each with the 10 also given as generated or captured:
        // five rows for H and two for E.
        for (const int item : itens)
            r.linha(QStringLiteral("tb_Matriz_Energetica_Hidrica_Balanco"),
                    chave + Valores{{QStringLiteral("IdBalancoEnergeticoHidrico"), item},
                                    {QStringLiteral("BalancoAnoBase"), 10}});
    }
    // Both groupings share the id as well and differ by type. Only their headers are written here.
    for (const char* tipo : {"M", "I"}) {
        const Valores chave{{QStringLiteral("TipoAgrupamento"), QLatin1String(tipo)},
                            {QStringLiteral("IdAgrupamento"), id}};
        r.linha(QStringLiteral("tb_Agrupamento"),
                chave + Valores{{QStringLiteral("DescAgrupamento"), QStringLiteral("Grupo %1").arg(id)}});
    }
    // The members come after the loops, once the headers of both matrices and both groupings are
    // in place.
    IncluiNasMatrizesEAgrupamentos(r, id, membros);
    r.linha(QStringLiteral("tb_Agrupamento_Maquinas_Equipamentos"),
            Valores{{QStringLiteral("TipoAgrupamento"), QStringLiteral("M")},
                    {QStringLiteral("IdAgrupamento"), id},
                    {QStringLiteral("IdTipoMaquinaEquipamento"), 2},
                    {QStringLiteral("CondicaoPropriedade"), QStringLiteral("P")},
                    {QStringLiteral("AdquiridoNoAnoBase"), 0},
                    {QStringLiteral("Quantidade"), 1}});
    r.linha(QStringLiteral("tb_Agrupamento_Insumos"), Valores{{QStringLiteral("TipoAgrupamento"), QStringLiteral("I")},
                                                              {QStringLiteral("IdAgrupamento"), id},
                                                              {QStringLiteral("IdInsumo"), 1},
                                                              {QStringLiteral("Quantidade"), 5}});
}

} // namespace zev::teste
