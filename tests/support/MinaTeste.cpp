/*
 * Writes the rows of one complete mine through the report fixture, building each row by joining
 * small sets of column values. The sets widen step by step: the title's columns, the mine's, then
 * mine and ore, and from these the reserve, the movement line, the CFEM group and the buyer, so
 * related rows carry the same keys. The title and the mine come first, then the link between them,
 * then the rows that hang on them. The quantities agree across tables, so changing one figure
 * usually means changing others.
 */
#include "MinaTeste.h"

namespace zev::teste {

// Returns only the period's own columns. CriaMinaCompleta joins them to the mine's column, and
// another caller can join them to a different unit. The dates are fixed in 2008 and don't follow
// kAnoMina, which is the title's year.
Valores PeriodoTecnico(const QString& art)
{
    return {{QStringLiteral("ResponsavelTecnicoLavraCPF"), kTecnicoMina},
            {QStringLiteral("ResponsavelTecnicoLavraPeriodoInicial"), QStringLiteral("2008-01-01")},
            {QStringLiteral("ResponsavelTecnicoLavraPeriodoFinal"), QStringLiteral("2008-12-31")},
            {QStringLiteral("ResponsavelTecnicoLavraNumeroART"), art},
            {QStringLiteral("ResponsavelTecnicoLavraDataArt"), QStringLiteral("2008-01-02")},
            {QStringLiteral("ResponsavelTecnicoLavraIdJurisdicaoART"), 1},
            {QStringLiteral("ResponsavelTecnicoLavraFrequenciaAssistencia"), QStringLiteral("1")}};
}

// Nothing is checked or defaulted here: MinaTeste leaves nome and velm empty, and they are written
// as they come, so the caller fills them. The id and velm run through the rows below as keys, so
// two mines in one report need different values of both.
void CriaMinaCompleta(const RelatorioTeste& r, const MinaTeste& m)
{
    CriaPessoa(QStringLiteral("tb_Responsavel_Tecnico_Lavra"), QStringLiteral("ResponsavelTecnicoLavraCPF"),
               kTecnicoMina);
    // An UPDATE changes nothing when no row matches, so this has to follow CriaPessoa for the same
    // CPF. It sets fixed values, so running it again for a second mine leaves the shared
    // technician as he was.
    Sql(QStringLiteral(
            "UPDATE tb_Responsavel_Tecnico_Lavra SET Nome = 'Técnico', NumeroCREA = '5060', IdJurisdicaoCREA = 1, "
            "IdProfissao = 0, DescProfissaoOutros = NULL, CONFEA_CREA = NULL, Endereco = 'Rua da Mina, 1', "
            "CEP = '69900-000', IdMunicipio = 1 WHERE ResponsavelTecnicoLavraCPF = ?"),
        {kTecnicoMina});
    // The title is identified by number and year together; every row below that concerns the title
    // starts from this pair.
    const Valores titulo{{QStringLiteral("VELM"), m.velm}, {QStringLiteral("AnoVELM"), kAnoMina}};
    r.titulo(m.velm, kAnoMina, 2, {MinaTeste::kSubstancia}, {m.municipio});
    r.linha(QStringLiteral("tb_VELM_Minerador_Caracterizacao_Operacional"),
            titulo + Valores{{QStringLiteral("IdCaracterizacaoOperacional"), 0},
                             {QStringLiteral("VELMCedido"), 0},
                             {QStringLiteral("VELMArrendado"), 0},
                             {QStringLiteral("VELMInformacao"), QStringLiteral("S")}});
    // The municipality and the substance are the ones given to the title above, so the mine and
    // its title agree on both.
    r.mina(m.id, m.nome,
           {{QStringLiteral("IdMunicipio"), m.municipio},
            {QStringLiteral("IdSubstancia"), MinaTeste::kSubstancia},
            {QStringLiteral("Endereco"), QStringLiteral("Estrada da mina, km 3")},
            {QStringLiteral("ProdutividadeMaoDeObra"), 2.5},
            {QStringLiteral("UnidProdutividadeMedia"), QStringLiteral("t/homem/hora")},
            {QStringLiteral("CapacidadeInstaladaROM"), 1000},
            {QStringLiteral("RelacaoEsterilMinerio"), QStringLiteral("2,50/1,00")},
            {QStringLiteral("QtdFrenteLavra"), 2},
            {QStringLiteral("VidaUtilMina"), 20},
            {QStringLiteral("IdMorfologia"), 1},
            {QStringLiteral("PesquisaMineral"), QStringLiteral("S")},
            {QStringLiteral("InvestimentoAnoBase"), QStringLiteral("N")},
            {QStringLiteral("ProgRecupAreasDegradadas"), QStringLiteral("E")},
            {QStringLiteral("NumeroLicencaOperacao"), QStringLiteral("LO-1")},
            {QStringLiteral("InicioOperacao"), QStringLiteral("03/1998")},
            {QStringLiteral("GrauMecanizacao"), 2},
            {QStringLiteral("UnidCapacidadeTotalROM"), QStringLiteral("t/ano")},
            {QStringLiteral("UsoExplosivo"), 1}});
    // Comes after r.titulo and r.mina, so both ends of the link have been written by now.
    r.liga(m.velm, kAnoMina, m.id);

    const Valores mina{{QStringLiteral("IdMina"), m.id}};
    r.linha(QStringLiteral("tb_Mina_Posicionamento_Geopolitico"),
            mina + Valores{{QStringLiteral("IdPosicionamentoGeopolitico"), 1}});
    // A square polygon south of the equator and its centre.
    const auto ponto = [&](int numero, const char* central, const char* latitude, const char* longitude) {
        r.linha(QStringLiteral("tb_Coordenada_Geografica_Mina"),
                mina + Valores{{QStringLiteral("IdCoordenadaGeografica"), numero},
                               {QStringLiteral("Ponto"), numero},
                               {QStringLiteral("Posicionamento"), QStringLiteral("S")},
                               {QStringLiteral("Latitude"), QString::fromUtf8(latitude)},
                               {QStringLiteral("Longitude"), QString::fromUtf8(longitude)},
                               {QStringLiteral("Central"), QLatin1String(central)}});
    };
    // The corners go round the square in order, 10 minutes to a side, so consecutive points share
    // a latitude or a longitude. Another order could make the sides cross.
    ponto(1, "N", "10°00'00''0", "67°00'00''0");
    ponto(2, "N", "10°00'00''0", "67°10'00''0");
    ponto(3, "N", "10°10'00''0", "67°10'00''0");
    ponto(4, "N", "10°10'00''0", "67°00'00''0");
    // Number 1 is used a second time; only Central tells this point from the first corner. It is
    // the mean of the corners: 10°05' lies halfway between 10°00' and 10°10', and 67°05' between
    // 67°00' and 67°10'. Moving a corner means recomputing it.
    ponto(1, "S", "10°05'00''0", "67°05'00''0");
    r.linha(QStringLiteral("tb_Mina_Minerador_Fase_Exaustao"), mina + Valores{{QStringLiteral("IdFaseExaustao"), 1}});
    r.linha(QStringLiteral("tb_Mina_Minerador_Metodo_Lavra"),
            mina + Valores{{QStringLiteral("IdMetodoLavra"), 1}, {QStringLiteral("RecuperacaoLavra"), 90}});
    // Holds the mine's column as well as the ore's, so the sets built from it must not leave the
    // mine out or add it again.
    const Valores minerio = mina + Valores{{QStringLiteral("IdMinerio"), MinaTeste::kMinerio}};
    r.linha(QStringLiteral("tb_Mina_Minerador_Minerio"), minerio);

    // Title, mine and ore, without the municipality that the movement line adds to the same three.
    const Valores reserva = titulo + minerio;
    r.linha(QStringLiteral("tb_Recurso_Mineral_Minerio"),
            reserva + Valores{{QStringLiteral("Massa_VolumeReservaMedida"), 5000},
                              {QStringLiteral("Massa_VolumeReservaMineravel"), 4000},
                              {QStringLiteral("ReavaliacaoReserva"), 0},
                              {QStringLiteral("AlteracaoPAE"), 0}});
    const Valores substancia = Valores{{QStringLiteral("IdSubstancia"), MinaTeste::kSubstancia}};
    // Contained quantity is mass times grade: 5000 at 60% gives 3000 measured, and 4000 at 60%
    // gives 2400 mineable. The masses stand in the ore's row above, so a change there has to be
    // carried here.
    r.linha(QStringLiteral("tb_Recurso_Mineral_Substancia"),
            reserva + substancia +
                Valores{{QStringLiteral("TeorReservaMedida"), 60},
                        {QStringLiteral("ContidoReservaMedida"), 3000},
                        {QStringLiteral("TeorReservaMineravel"), 60},
                        {QStringLiteral("ContidoReservaMineravel"), 2400}});
    // A single correlation takes the full 100 percent; a second one would have to share it.
    const Valores kvt{{QStringLiteral("IdSubstanciaKVT"), MinaTeste::kKvt}, {QStringLiteral("Percentual"), 100}};
    r.linha(QStringLiteral("tb_Recurso_Mineral_Substancia_KVT"), reserva + substancia + kvt);

    r.linha(QStringLiteral("tb_Mina_Minerador_Responsavel_Tecnico_Lavra"),
            mina + PeriodoTecnico(QStringLiteral("ART-1")));

    // One movement line: 120 produced in January, 100 sold and 20 transferred for transformation. Ore leaves the
    // mine, so the line keeps no KVT correlation of its substance: the movement screen drops it on such a line.
    const Valores linha = titulo + minerio + Valores{{QStringLiteral("IdMunicipio"), m.municipio}};
    // As the screen stores it: no stock at either end, the land question answered "Não", the iron's grade and
    // contained quantity given.
    r.linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"),
            linha + Valores{{QStringLiteral("EstoqueInicial"), 0},
                            {QStringLiteral("EstoqueFinal"), 0},
                            {QStringLiteral("ProduzidoTerrenoTerceiro"), 0}});
    // The month balances with the stocks of zero: 0 + 120 produced - 100 sold - 20 transferred =
    // 0. A fixture that changes one of these three figures alone breaks the balance.
    r.linha(QStringLiteral("tb_Mov_Producao_Bruta_Producao"), linha + Valores{{QStringLiteral("QtdProducaoJan"), 120}});
    r.linha(QStringLiteral("tb_Mov_Producao_Bruta_Venda"),
            linha + Valores{{QStringLiteral("QtdVendaJan"), 100}, {QStringLiteral("ValorVendaJan"), 5000}});
    r.linha(QStringLiteral("tb_Mov_Producao_Bruta_Transf_Transformacao"),
            linha + Valores{{QStringLiteral("QtdTransfTransformacaoJan"), 20},
                            {QStringLiteral("ValorTransfTransformacaoJan"), 800}});
    // Again quantity times grade, this time on the production: 120 at 60% gives 72.
    r.linha(QStringLiteral("tb_Mov_Producao_Bruta_Substancia"),
            linha + substancia + Valores{{QStringLiteral("Teor"), 60}, {QStringLiteral("Contido"), 72}});
    // Built from the title and the mine but not the ore, because the group's ore belongs to the
    // detail row, which adds it to these same columns.
    const Valores grupoCfem =
        titulo + mina + Valores{{QStringLiteral("IdMunicipio"), m.municipio}, {QStringLiteral("IdGrupoMinerio"), 1}};
    r.linha(QStringLiteral("tb_CFEM_Grupo_Minerio"), grupoCfem);
    r.linha(QStringLiteral("tb_CFEM_Grupo_Minerio_Detalhe"),
            grupoCfem + Valores{{QStringLiteral("IdMinerio"), MinaTeste::kMinerio},
                                {QStringLiteral("IdSubstanciaAgrupadora"), MinaTeste::kSubstancia}});

    // The whole sale went to one buyer of the mine's municipality, all of it used for concrete.
    const Valores comprador = minerio + Valores{{QStringLiteral("CPF_CNPJ"), kCompradorMina}};
    // The quantity equals the 100 sold in January, so this one buyer accounts for the whole sale.
    r.linha(QStringLiteral("tb_Mina_Mercado_Consumidor"),
            comprador + Valores{{QStringLiteral("MercadoConsumidor"), QStringLiteral("I")},
                                {QStringLiteral("Nome"), QStringLiteral("Comprador")},
                                {QStringLiteral("Quantidade"), 100}});
    r.linha(QStringLiteral("tb_Mina_Mercado_Consumidor_Municipio"),
            comprador + Valores{{QStringLiteral("IdMunicipio"), m.municipio}});
    // Shared by the distribution row and its municipality row, which must carry the same
    // registration number. Adding the mine's id keeps that number different from mine to mine:
    // 1001 for mine 1, 1002 for mine 2.
    const Valores destino = minerio + Valores{{QStringLiteral("IdPais"), 14},
                                              {QStringLiteral("IdUF"), QStringLiteral("AC")},
                                              {QStringLiteral("IdNumRegistro"), 1000 + m.id}};
    r.linha(QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor"), destino);
    r.linha(QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor_Municipio"),
            destino + Valores{{QStringLiteral("IdMunicipio"), m.municipio},
                              {QStringLiteral("ParticipPercentualAproximada"), 100}});
    r.linha(QStringLiteral("tb_Mina_Consumo_Setorial"),
            minerio + Valores{{QStringLiteral("IdUsoDestinacao"), 1}, {QStringLiteral("PercentualConsumo"), 100}});

    // Both periods get the same head count, so neither is left without a workforce row.
    for (const char* periodo : {"1", "2"})
        r.linha(QStringLiteral("tb_Mina_Minerador_Mao_Obra"),
                mina + Valores{{QStringLiteral("Periodo"), QLatin1String(periodo)},
                               {QStringLiteral("IdMaoObra"), 6},
                               {QStringLiteral("QtdEmpregados"), 10},
                               {QStringLiteral("QtdTerceirizados"), 2},
                               {QStringLiteral("QtdCooperativados"), 0}});

    // The mining cost of the ore's group, with its average price.
    const Valores grupo = mina + Valores{{QStringLiteral("IdGrupoMinerio"), 1}};
    // Producao repeats the 120 of the raw production, and the two have to change together.
    r.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio"),
            grupo + Valores{{QStringLiteral("DescGrupoMinerio"), QStringLiteral("Hematita")},
                            {QStringLiteral("Producao"), 120},
                            {QStringLiteral("CustoBeneficiamento"), QStringLiteral("0")}});
    r.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe"),
            grupo + Valores{{QStringLiteral("IdMinerio"), MinaTeste::kMinerio}, {QStringLiteral("id"), 1}});
    // The 50.0 under cost 8 is the average price of the sale: 5000 divided by 100. Both values are
    // written as doubles because the pairs in the list must have one type; a plain 50 would not
    // compile.
    for (const auto& [custo, valor] : {std::pair{1, 1500.0}, std::pair{8, 50.0}})
        r.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Custo"),
                grupo + Valores{{QStringLiteral("IdCusto"), custo}, {QStringLiteral("Custo"), valor}});
}

} // namespace zev::teste
