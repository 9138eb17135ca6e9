#pragma once
// A report whose every chapter screen has stored records it can show and store again as they stand: the declarant,
// a title, a mine, a plant and a mineral-water complex, each with the records its screens keep, and every figure a
// whole or plain number that the screens' checks accept. The sweep then gives every figure its fractions.

#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "mining/cfem/CFEMProducaoBruta.h"
#include "mining/custo/CustoLavraMina.h"
#include "mining/insumosmaquinas/ItensMina.h"
#include "mining/meioambiente/MeioAmbienteMina.h"
#include "mining/mercado/CompradoresMina.h"
#include "mining/mercado/DistribuicaoMercadoMina.h"
#include "mining/movimento/GravacaoProducaoBruta.h"
#include "mining/projecao/ProjecaoProducaoBruta.h"
#include "plant/cfem/CFEMProducaoBeneficiada.h"
#include "plant/custo/CustoTratamentoUsina.h"
#include "plant/insumosmaquinas/ItensUsina.h"
#include "plant/meioambiente/MeioAmbienteUsina.h"
#include "plant/mercado/CompradoresUsina.h"
#include "plant/mercado/DistribuicaoMercadoUsina.h"
#include "plant/projecao/ProjecaoProducaoBeneficiada.h"
#include "rights/cessao/CessaoArrendamento.h"
#include "unidades/investimento/InvestimentoUnidade.h"
#include "unidades/maoobra/MaoObraUnidade.h"
#include "unidades/matriz/MatrizUnidades.h"
#include "water/cfem/CFEMAgua.h"
#include "water/classificacao/ClassificacaoFonte.h"
#include "water/custo/CustoAguaMineral.h"
#include "water/fonte/FonteCaptacao.h"
#include "water/insumosmaquinas/ItensComplexo.h"
#include "water/mercado/CompradoresAgua.h"
#include "water/mercado/DistribuicaoMercadoAgua.h"
#include "water/movimento/MovimentoAgua.h"
#include "water/projecao/ProjecaoAgua.h"

#include <QTest>

#include <QStringList>

namespace zev::teste::figuras {

inline const ChaveRelatorio kRelatorio{QStringLiteral("11.111.111/0001-91"), QStringLiteral("2008")};
inline const QString kDono = QStringLiteral("33.333.333/0001-91");
inline const QString kComprador = QStringLiteral("44.444.444/0001-91");
inline const QString kFornecedor = QStringLiteral("55.555.555/0001-91");
inline const QString kTecnico = QStringLiteral("111.444.777-35");
inline const QString kVelm = QStringLiteral("000001");
inline const QString kAnoVelm = QStringLiteral("2001");
inline const QString kVelmAgua = QStringLiteral("000002");
constexpr qint64 kFerro = 6;
constexpr qint64 kAguaMineral = 4;
constexpr qint64 kItabira = 1706;
constexpr qint64 kHematitico = 583;
constexpr qint64 kSinter = 2;
constexpr qint64 kRom = 1; // the raw product marketed from hematite
constexpr qint64 kMina = 1;
constexpr qint64 kUsina = 1;
constexpr qint64 kComplexo = 1;
constexpr qint64 kBeloHorizonte = 1411;
constexpr qint64 kArgentina = 12;
constexpr qint64 kUsoSiderurgia = 18;
constexpr qint64 kUsoConcreto = 1;

// Stops the test with the error of a writer that refused the fixture.
#define FIXTURE(chamada)                                                                                               \
    do {                                                                                                               \
        QSqlError erro;                                                                                                \
        QVERIFY2(chamada, qPrintable(erro.text()));                                                                    \
    } while (false)

// The twelve month columns of a figure ("QtdVenda" gives QtdVendaJan ... QtdVendaDez), each with the value given.
inline Valores Meses(const QString& prefixo, const QVariant& valor)
{
    Valores meses;
    for (const char* mes : {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"})
        meses << std::pair{prefixo + QLatin1String(mes), valor};
    return meses;
}

// The shares that add up to 100 %, which take no fraction: each has more decimals than any share field shows (the
// partners' six included), so that only what a screen stores tells whether it kept them.
inline constexpr double kParteMaior = 60.1234567;
inline constexpr double kParteMenor = 39.8765433;
inline constexpr double kUsoMaior = 70.5432109;
inline constexpr double kUsoMenor = 29.4567891;

// A destination of a distribution: a municipality of Brazil, or a country.
inline DestinoDistribuicao Destino(qint64 pais, const QString& uf, std::optional<qint64> municipio, double parte)
{
    DestinoDistribuicao d;
    d.idPais = pais;
    d.idUF = uf;
    d.idMunicipio = municipio;
    d.participacao = parte;
    return d;
}

// A buyer of the internal market (its municipalities) or of the external one (its countries).
inline CompradorMercado Comprador(const QString& mercado, double quantidade, double valor, const QList<qint64>& usos)
{
    CompradorMercado c;
    c.mercado = mercado;
    c.cpfCnpj = mercado == kMercadoInterno ? kComprador : QString();
    c.nome = mercado == kMercadoInterno ? QStringLiteral("SIDERURGICA DELTA") : QStringLiteral("ACERIA SUR");
    c.quantidade = quantidade;
    c.valor = valor;
    (mercado == kMercadoInterno ? c.municipios : c.paises)
        << (mercado == kMercadoInterno ? kBeloHorizonte : kArgentina);
    c.usos = usos;
    return c;
}

// A royalty record's twelve months: the value of the operations as the movement gives it, the ICMS, the other
// deductions and the royalty paid.
inline mineracao::cfem::GravacaoCFEM CFEM(const QString& descricao, double operacoes,
                                          const QList<mineracao::cfem::MembroCFEM>& membros = {})
{
    using mineracao::cfem::ValorCFEM;
    mineracao::cfem::GravacaoCFEM dados;
    dados.descricao = descricao;
    dados.membros = membros;
    const auto meses = [](double valor) {
        std::array<double, mineracao::cfem::kMesesCFEM> m{};
        m.fill(valor);
        return m;
    };
    dados.valores[static_cast<size_t>(ValorCFEM::Apurado)] = meses(operacoes);
    dados.valores[static_cast<size_t>(ValorCFEM::ICMS)] = meses(300);
    dados.valores[static_cast<size_t>(ValorCFEM::Deducao)] = meses(50);
    dados.valores[static_cast<size_t>(ValorCFEM::Recolhido)] = meses(43);
    return dados;
}

inline void Declarante(const RelatorioTeste& r)
{
    r.declarante({{QStringLiteral("Nome"), QStringLiteral("MINERADORA ALFA")},
                  {QStringLiteral("IdNaturezaJuridica"), 1},
                  {QStringLiteral("IdAtividadeEconomicaPrincipal"), 1},
                  {QStringLiteral("CapitalSocial"), 100000}});
    r.linha(QStringLiteral("tb_Endereco_Complementar"),
            {{QStringLiteral("IdEnderecoComplementar"), 1},
             {QStringLiteral("Sede"), 1},
             {QStringLiteral("Endereco"), QStringLiteral("RUA DA SEDE, 10")},
             {QStringLiteral("IdMunicipio"), kItabira},
             {QStringLiteral("CEP"), QStringLiteral("35900-000")}});
    r.titulo(kVelm, kAnoVelm, 2, {kFerro}, {kItabira});
    r.titulo(kVelmAgua, kAnoVelm, 2, {kAguaMineral}, {kItabira});
    Sql(QStringLiteral("UPDATE tb_VELM_Minerador SET Numero = VELM, DOU = '2001-05-10', Area = 150 WHERE "
                       "MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
        {kRelatorio.declarante, kRelatorio.anoBase});
    // Both titles in activity; the first leased whole to a third party.
    for (const QString& velm : {kVelm, kVelmAgua})
        r.linha(QStringLiteral("tb_VELM_Minerador_Caracterizacao_Operacional"),
                {{QStringLiteral("VELM"), velm},
                 {QStringLiteral("AnoVELM"), kAnoVelm},
                 {QStringLiteral("IdCaracterizacaoOperacional"), 0},
                 {QStringLiteral("VELMArrendado"), velm == kVelm ? 1 : 0},
                 {QStringLiteral("VELMCedido"), 0}});
    direitos::AbaCondicao arrendamento;
    arrendamento.codigo = direitos::kArrendadaTotalParaTerceiros;
    arrendamento.averbacaoDOU = QStringLiteral("10/05/2005");
    arrendamento.extensaoArea = QStringLiteral("50,00");
    arrendamento.prazo = QStringLiteral("31/12/2015");
    arrendamento.titulares = {{kComprador, QStringLiteral("SIDERURGICA DELTA")}};
    int linhas = 0;
    FIXTURE(direitos::IncluiCondicaoTitularidade(kRelatorio, {kVelm, kAnoVelm}, {std::nullopt, arrendamento, true},
                                                 linhas, &erro));
    // The declarant's partners, their shares adding up to 100 %.
    for (const auto& [id, nome, parte] :
         {std::tuple{1, "SOCIO NACIONAL", kParteMaior}, std::tuple{2, "SOCIO EXTERNO", kParteMenor}})
        r.linha(QStringLiteral("tb_Composicao_Societaria"),
                {{QStringLiteral("IdSocioAcionista"), id},
                 {QStringLiteral("NomeSocioAcionista"), QLatin1String(nome)},
                 {QStringLiteral("ParticipacaoPercentual"), parte},
                 {QStringLiteral("OrigemCapitalNacional"), id == 1 ? 1 : 0},
                 {QStringLiteral("OrigemCapitalEstrangeiro"), id == 1 ? 0 : 1},
                 {QStringLiteral("IdPais"), id == 1 ? QVariant() : QVariant(12)}});
}

inline void Usina(const RelatorioTeste& r)
{
    const Valores usina{{QStringLiteral("ProprietarioCPF_CNPJ"), kDono}, {QStringLiteral("IdUsina"), kUsina}};
    r.linha(QStringLiteral("tb_Proprietario_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono},
                                                      {QStringLiteral("Nome"), QStringLiteral("BENEFICIADORA BETA")},
                                                      {QStringLiteral("Endereco"), QStringLiteral("AV. BRASIL, 100")},
                                                      {QStringLiteral("IdMunicipio"), kItabira},
                                                      {QStringLiteral("CEP"), QStringLiteral("35900-000")}});
    r.linha(QStringLiteral("tb_Usina"),
            usina + Valores{{QStringLiteral("DescUsina"), QStringLiteral("USINA A")},
                            {QStringLiteral("PropriedadeUsina"), QStringLiteral("R")},
                            {QStringLiteral("IdMunicipio"), kItabira},
                            {QStringLiteral("IdSubstancia"), kFerro},
                            {QStringLiteral("Endereco"), QStringLiteral("KM 5")},
                            {QStringLiteral("RecuperacaoMediaUsina"), 85},
                            {QStringLiteral("CapacidadeInstaladaROM"), 50000},
                            {QStringLiteral("UnidCapacidadeTotalROM"), QStringLiteral("t/ano")},
                            {QStringLiteral("SistemaAmostragem"), QStringLiteral("A")},
                            {QStringLiteral("NivelOciosidade"), 10}});
    r.linha(QStringLiteral("tb_Usina_Metodo_Beneficiamento"),
            usina + Valores{{QStringLiteral("IdMetodoBeneficiamento"), 1}});
    // The plant is fed with hematite bought from a supplier.
    r.linha(QStringLiteral("tb_Balanco_Massa"), usina + Valores{{QStringLiteral("IdMinerio"), kHematitico},
                                                                {QStringLiteral("TipoProduto"), QStringLiteral("M")},
                                                                {QStringLiteral("QtdMinerioMinasProprias"), 0},
                                                                {QStringLiteral("QtdMinerioMinasTerceiros"), 3000},
                                                                {QStringLiteral("QtdMinerioTotalTratado"), 2500},
                                                                {QStringLiteral("EstoqueInicialMinerio"), 100},
                                                                {QStringLiteral("EstoqueFinalMinerio"), 600},
                                                                {QStringLiteral("AjusteEstoque"), 0}});
    const Valores fornecedor = usina + Valores{{QStringLiteral("IdMinerio"), kHematitico},
                                               {QStringLiteral("FornecedorCPF_CNPJ"), kFornecedor}};
    r.linha(QStringLiteral("tb_Fornecedor_Minerio"),
            fornecedor + Valores{{QStringLiteral("NomeFornecedor"), QStringLiteral("FORNECEDOR GAMA")},
                                 {QStringLiteral("Quantidade"), 3000},
                                 {QStringLiteral("PermiteAlteracao"), 1}});
    r.linha(QStringLiteral("tb_Fornecedor_Minerio_Municipio"),
            fornecedor + Valores{{QStringLiteral("IdMunicipio"), kItabira}});

    // The movement of sinter feed made of hematite: production every month, sales with their values, iron in it (a
    // table of zeros only is no table the screen writes).
    const Valores linha =
        usina + Valores{{QStringLiteral("IdMinerio"), kHematitico}, {QStringLiteral("IdProdutoBeneficiado"), kSinter}};
    r.linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Minerio"),
            linha + Valores{{QStringLiteral("TipoProduto"), QStringLiteral("M")},
                            {QStringLiteral("EstoqueInicial"), 10.5},
                            {QStringLiteral("EstoqueFinal"), 610.5},
                            {QStringLiteral("AjusteEstoque"), 2.5},
                            {QStringLiteral("SinalAjusteEstoque"), QStringLiteral("+")}});
    r.linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Producao"), linha + Meses(QStringLiteral("QtdProducao"), 100));
    Valores venda = linha + Meses(QStringLiteral("QtdVenda"), 50) + Meses(QStringLiteral("ValorVenda"), 2500);
    r.linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Venda"), venda);
    r.linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia"),
            linha + Valores{{QStringLiteral("IdSubstancia"), kFerro},
                            {QStringLiteral("Teor"), 50},
                            {QStringLiteral("Contido"), 600}});
}

// A unit's labour: workers of category 1 in both semesters, the man-hours of both, two structures, no accident.
inline void MaoObra(const zev::unidades::UnidadeMaoObra& u, qint64 id)
{
    zev::unidades::GravacaoMaoObra dados;
    dados.categorias.insert(1, {12, 10, 3, 2, 0, 0});
    dados.horas = {1234.0, 1100.0};
    dados.estruturas = {true, false, true, false, false};
    FIXTURE(zev::unidades::GravaMaoObra(u, kRelatorio, id, dados, &erro));
}

// The plant's sinter feed distributed to Belo Horizonte and Argentina, for steel and concrete, with a buyer in each.
inline void MercadoUsina()
{
    const usina::ProdutoUsina sinter{kDono, kUsina, kSinter};
    FIXTURE(usina::GravaDistribuicao(kRelatorio, sinter,
                                     {Destino(kIdPaisBrasil, QStringLiteral("MG"), kBeloHorizonte, kParteMaior),
                                      Destino(kArgentina, QString(), std::nullopt, kParteMenor)},
                                     true, {{kUsoSiderurgia, kUsoMaior, {}, {}}, {kUsoConcreto, kUsoMenor, {}, {}}},
                                     &erro));
    for (CompradorMercado c : {Comprador(kMercadoInterno, 400, 60000, {kUsoSiderurgia}),
                               Comprador(kMercadoExterno, 100, 15000, {kUsoSiderurgia})})
        FIXTURE(IncluiCompradorPar(usina::PerfilCompradoresUsina(), kRelatorio, sinter.par(), c, kSinter, &erro));
}

// The plant's royalty record of its sinter feed.
inline void CFEMUsina()
{
    usina::GrupoCFEMUsina grupo{kDono, kUsina, 0};
    FIXTURE(usina::GravaGrupoCFEMUsina(kRelatorio, grupo, CFEM(QStringLiteral("SINTER"), 2500, {{kSinter, kFerro}}), {},
                                       &erro));
}

// The plant's energy matrix (its consumption from its own wind generation and from third parties) and water balance
// (new water captured, bought, needed, returned, reused, lost, with its own capture from a tailings dam).
inline void Matrizes()
{
    using namespace zev::unidades;
    const QList<Membro> membros{{TipoMembro::Usina, kUsina, QStringLiteral("USINA A"), kDono}};
    DadosMatriz energia{QStringLiteral("USINA A"), membros, {}, {{1, 500.0, 4000, 100}}, {}, {}};
    energia.balanco = {{7, {4000.0, 4100.0, 4200.0, 4300.0}}, {8, {3000.0, 3100.0, 3200.0, 3300.0}}};
    qint64 id = 0;
    FIXTURE(IncluiMatriz(kRelatorio, PerfilMatrizDe(TipoMatriz::Energetica), energia, id, &erro));
    DadosMatriz agua{QStringLiteral("USINA A"), membros, {}, {{9, std::nullopt, 8000, 100}}, QStringLiteral("RIO DOCE"),
                     QStringLiteral("DOCE")};
    for (const qint64 item : {1, 2, 3, 4, 5, 9})
        agua.balanco << LinhaBalanco{item, {8000.0, 8100.0, 8200.0, 8300.0}};
    FIXTURE(IncluiMatriz(kRelatorio, PerfilMatrizDe(TipoMatriz::Hidrica), agua, id, &erro));
}

// The mineral-water complex under the title, with a tube well that bottles water for sale.
inline void Complexo(const RelatorioTeste& r)
{
    r.linha(QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
            {{QStringLiteral("IdAguaMineral"), kComplexo},
             {QStringLiteral("DescAguaMineral"), QStringLiteral("FONTE ALFA")}});
    r.liga(kVelmAgua, kAnoVelm, QVariant(), kComplexo);
    agua::RegistroFonte poco;
    poco.descFonteCaptacao = QStringLiteral("POCO 1");
    poco.tipoCaptacao = QStringLiteral("P");
    poco.profundidadePoco = 45;
    poco.nivelEstaticoAquifero = 12;
    poco.idSituacaoOperacionalFonte = 1;
    poco.vazaoMedia = 1234;
    poco.producao = 1000;
    poco.geologiaLocal = QStringLiteral("GRANITO");
    poco.idTipoAquifero = 2;
    agua::ListasFonte listas;
    listas.usos = {0};
    listas.pontos = {
        PontoCoordenada{QStringLiteral("S"), QStringLiteral("19°00'00''0"), QStringLiteral("43°00'00''0")}};
    qint64 id = 0;
    const agua::LugarFonte lugar{kComplexo, kVelmAgua, kAnoVelm, kItabira};
    FIXTURE(agua::IncluiFonte(kRelatorio, lugar, poco, listas, id, &erro));
    agua::RegistroClassificacao classificacao;
    classificacao.classificacao = QStringLiteral("OLIGOMINERAL, FRIA");
    classificacao.idTemperatura = 1;
    classificacao.contemFluoreto = true;
    classificacao.qtdFluoreto = 2;
    classificacao.contemSodio = true;
    classificacao.qtdSodio = 250;
    classificacao.laboratorioProprio = true;
    classificacao.analiseData = QStringLiteral("10/03/2008");
    classificacao.boletim = QStringLiteral("123/2008");
    classificacao.laboratorio = QStringLiteral("LAMIN");
    classificacao.quimicos = {1};
    classificacao.gases = {1};
    FIXTURE(agua::GravaClassificacao(kRelatorio, {kComplexo, kVelmAgua, kAnoVelm, kItabira, id}, classificacao, &erro));

    // Its movement: water sold in plastic bottles every month, no gasified product; and the royalty record of it.
    FIXTURE(EmTransacao(&erro, [&lugar](Execucao& ex) {
        QList<int> envases;
        QStringList nomes;
        if (!agua::EnvasesVenda(ex, envases, nomes))
            return false;
        agua::MovimentoAgua m;
        m.temVenda = true;
        for (const int envase : envases) {
            agua::ColunaMensal coluna;
            if (envase == 1) {
                coluna.qtd.fill(1000);
                coluna.valor.fill(500);
            }
            m.venda << coluna;
        }
        return agua::IncluirRegistro(ex, kRelatorio, lugar, envases, m);
    }));
    FIXTURE(agua::GravaCFEMAgua(kRelatorio, lugar, CFEM(QString(), 500), true, &erro));

    // The bottles distributed to Belo Horizonte and Argentina, with a buyer in each.
    const ParMercado garrafas{kComplexo, 1};
    FIXTURE(GravaDistribuicaoPar(agua::PerfilMercadoAgua(), kRelatorio, garrafas,
                                 {Destino(kIdPaisBrasil, QStringLiteral("MG"), kBeloHorizonte, kParteMaior),
                                  Destino(kArgentina, QString(), std::nullopt, kParteMenor)},
                                 true, {}, &erro));
    for (CompradorMercado c : {Comprador(kMercadoInterno, 4000, 2000, {}), Comprador(kMercadoExterno, 1000, 500, {})})
        FIXTURE(IncluiCompradorPar(agua::PerfilCompradoresAgua(), kRelatorio, garrafas, c, 1, &erro));
}

// The mine under the first title, mining hematite whose iron it declares, with its raw movement: production every
// month, sales with their values, a stock.
inline void Mina(const RelatorioTeste& r)
{
    r.mina(kMina, QStringLiteral("MINA ALFA"),
           {{QStringLiteral("IdMunicipio"), kItabira},
            {QStringLiteral("IdSubstancia"), kFerro},
            {QStringLiteral("Endereco"), QStringLiteral("ESTRADA DA MINA, KM 2")},
            {QStringLiteral("InicioOperacao"), QStringLiteral("01/1990")},
            {QStringLiteral("GrauMecanizacao"), 2},
            {QStringLiteral("VidaUtilMina"), 20},
            {QStringLiteral("ProdutividadeMaoDeObra"), 5},
            {QStringLiteral("UnidProdutividadeMedia"), QStringLiteral("t/homem/hora")},
            {QStringLiteral("CapacidadeInstaladaROM"), 100000},
            {QStringLiteral("UnidCapacidadeTotalROM"), QStringLiteral("t/ano")},
            {QStringLiteral("RelacaoEsterilMinerio"), QStringLiteral("2,50/1,00")},
            {QStringLiteral("UsoExplosivo"), 1},
            {QStringLiteral("ProfundidadeAtual"), 40},
            {QStringLiteral("ProfundidadeProjetada"), 120},
            {QStringLiteral("QtdFrenteLavra"), 2},
            {QStringLiteral("PesquisaMineral"), QStringLiteral("N")}});
    r.liga(kVelm, kAnoVelm, kMina);
    const Valores mina{{QStringLiteral("IdMina"), kMina}};
    r.linha(QStringLiteral("tb_Mina_Posicionamento_Geopolitico"),
            mina + Valores{{QStringLiteral("IdPosicionamentoGeopolitico"), 1}});
    r.linha(QStringLiteral("tb_Mina_Minerador_Metodo_Lavra"),
            mina + Valores{{QStringLiteral("IdMetodoLavra"), 15}, {QStringLiteral("RecuperacaoLavra"), 90}});
    // Its area as a square and its central point (a list of its own).
    const QList<std::tuple<QString, QString, QString>> pontos{
        {QStringLiteral("19°00'00''0"), QStringLiteral("43°00'00''0"), QStringLiteral("N")},
        {QStringLiteral("19°00'00''0"), QStringLiteral("43°01'00''0"), QStringLiteral("N")},
        {QStringLiteral("19°01'00''0"), QStringLiteral("43°01'00''0"), QStringLiteral("N")},
        {QStringLiteral("19°01'00''0"), QStringLiteral("43°00'00''0"), QStringLiteral("N")},
        {QStringLiteral("19°00'30''0"), QStringLiteral("43°00'30''0"), QStringLiteral("S")}};
    for (int i = 0; i < pontos.size(); ++i) {
        const auto& [latitude, longitude, central] = pontos.at(i);
        const int numero = central == QLatin1String("S") ? 1 : i + 1;
        r.linha(QStringLiteral("tb_Coordenada_Geografica_Mina"),
                mina + Valores{{QStringLiteral("IdCoordenadaGeografica"), numero},
                               {QStringLiteral("Ponto"), numero},
                               {QStringLiteral("Posicionamento"), QStringLiteral("S")},
                               {QStringLiteral("Latitude"), latitude},
                               {QStringLiteral("Longitude"), longitude},
                               {QStringLiteral("Central"), central}});
    }
    r.linha(QStringLiteral("tb_Mina_Minerador_Minerio"),
            {{QStringLiteral("IdMina"), kMina}, {QStringLiteral("IdMinerio"), kHematitico}});
    // Its reserve of hematite, iron at 60 % in every category.
    const Valores reserva{{QStringLiteral("VELM"), kVelm},
                          {QStringLiteral("AnoVELM"), kAnoVelm},
                          {QStringLiteral("IdMina"), kMina},
                          {QStringLiteral("IdMinerio"), kHematitico}};
    r.linha(QStringLiteral("tb_Recurso_Mineral_Minerio"),
            reserva + Valores{{QStringLiteral("Massa_VolumeReservaMedida"), 1000000},
                              {QStringLiteral("Massa_VolumeReservaIndicada"), 500000},
                              {QStringLiteral("Massa_VolumeReservaInferida"), 200000},
                              {QStringLiteral("Massa_VolumeReservaMineravel"), 800000},
                              {QStringLiteral("ReavaliacaoReserva"), 0},
                              {QStringLiteral("AlteracaoPAE"), 0}});
    r.linha(QStringLiteral("tb_Recurso_Mineral_Substancia"),
            reserva + Valores{{QStringLiteral("IdSubstancia"), kFerro},
                              {QStringLiteral("TeorReservaMedida"), 60},
                              {QStringLiteral("TeorReservaIndicada"), 60},
                              {QStringLiteral("TeorReservaInferida"), 60},
                              {QStringLiteral("TeorReservaMineravel"), 60},
                              {QStringLiteral("ContidoReservaMedida"), 600000},
                              {QStringLiteral("ContidoReservaIndicada"), 300000},
                              {QStringLiteral("ContidoReservaInferida"), 120000},
                              {QStringLiteral("ContidoReservaMineravel"), 480000}});
    const mineracao::LinhaMovimento linha{kMina, kVelm, kAnoVelm, kItabira, kHematitico};
    mineracao::GravacaoMovimento gravacao;
    mineracao::MovimentoProducaoBruta& m = gravacao.dados;
    m.estoqueInicial = 500.5;
    m.estoqueFinal = 7700.5;
    m.ajusteEstoque = 0;
    m.sinalAjusteEstoque = QStringLiteral(" ");
    m.produzidoTerrenoTerceiro = false;
    m.vendaBrutaMinerio = QStringLiteral("0");
    using F = mineracao::FiguraMensal;
    m.meses[F::QtdProducao].fill(1000);
    m.meses[F::QtdVenda].fill(400);
    m.meses[F::ValorVenda].fill(20000);
    m.substancias = {{kFerro, 60, 7200}};
    gravacao.substanciasOferecidas = {kFerro};
    mineracao::ResultadoGravacao resultado;
    FIXTURE(mineracao::GravaMovimentoProducaoBruta(kRelatorio, linha, gravacao, {}, resultado, &erro));

    // The hematite distributed as the plant's sinter feed is, with a buyer in each market.
    FIXTURE(mineracao::GravaDistribuicao(kRelatorio, kMina, kHematitico,
                                         {Destino(kIdPaisBrasil, QStringLiteral("MG"), kBeloHorizonte, kParteMaior),
                                          Destino(kArgentina, QString(), std::nullopt, kParteMenor)},
                                         true, {{kUsoSiderurgia, kUsoMaior, {}, {}}, {kUsoConcreto, kUsoMenor, {}, {}}},
                                         &erro));
    for (CompradorMercado c : {Comprador(kMercadoInterno, 1000, 50000, {kUsoSiderurgia}),
                               Comprador(kMercadoExterno, 500, 25000, {kUsoSiderurgia})})
        FIXTURE(
            IncluiCompradorPar(mineracao::PerfilCompradoresMina(), kRelatorio, {kMina, kHematitico}, c, kRom, &erro));

    // The royalty record of the hematite sold.
    mineracao::GrupoCFEM grupo{kMina, kVelm, kAnoVelm, kItabira, 0};
    FIXTURE(mineracao::GravaGrupoCFEM(kRelatorio, grupo,
                                      CFEM(QStringLiteral("HEMATITA"), 20000, {{kHematitico, kFerro}}), &erro));
}

// A unit's investments: made in the base year, certified, its capital national and foreign, every item with what
// was spent and what is forecast.
inline void Investimento(zev::unidades::UnidadeInvestimento tipo, const zev::unidades::ChaveUnidade& unidade)
{
    using namespace zev::unidades;
    const TabelasInvestimento& t = TabelasInvestimentoDe(tipo);
    QList<ItemInvestimento> itens;
    FIXTURE(ItensInvestimento(t, itens, &erro));
    DadosInvestimento dados;
    dados.investimentoAnoBase = QStringLiteral("S");
    dados.iso9000 = QStringLiteral("O");
    dados.iso1400 = QStringLiteral("I");
    dados.capitalNacional = kParteMaior;
    dados.capitalEstrangeiro = kParteMenor;
    for (const ItemInvestimento& item : itens)
        dados.valores << ValorInvestimento{item.idInvestimento, 1000.0 * double(item.idInvestimento),
                                           2000.0 * double(item.idInvestimento)};
    FIXTURE(GravaInvestimento(t, kRelatorio, unidade, dados, &erro));
}

// The production forecast for the next three years of the mine's hematite, the plant's sinter feed and the
// complex's bottled water, with the characteristics of the products.
inline void Projecoes()
{
    using namespace zev::unidades;
    Projecao p;
    p.caracteristicaFisica = QStringLiteral("GRANULADO");
    p.caracteristicaQuimica = QStringLiteral("FE 60%");
    p.anoMais1 = 13000;
    p.anoMais2 = 14000;
    p.anoMais3 = 15000;
    FIXTURE(GravaProjecao(mineracao::PerfilProjecaoMina(), kRelatorio, {{kMina}, kHematitico}, p, &erro));
    FIXTURE(GravaProjecao(usina::PerfilProjecaoUsina(), kRelatorio, {{kDono, kUsina}, kSinter}, p, &erro));
    agua::ProjecaoComplexo agua;
    agua.linhasEnvase = 2;
    agua.capacidadeEnvase = 50000;
    QList<agua::UsoProjecao> usos;
    FIXTURE(agua::LeUsosProjecao(usos, &erro));
    for (const agua::UsoProjecao& uso : usos)
        agua.usos.insert(uso.id, {13000.0, 14000.0, 15000.0});
    FIXTURE(agua::GravaProjecaoComplexo(kRelatorio, kComplexo, agua, &erro));
}

// The mine's and the plant's environment: a licence, waste and tailings, a reforested area, the management
// structure, an impact and a measure ticked.
inline void MeioAmbiente()
{
    zev::unidades::ListasAmbientais listas;
    listas.impactos = {1};
    listas.medidas = {zev::unidades::kMedidaPrimeira};
    mineracao::MeioAmbienteMina mina;
    mina.numeroLicenca = QStringLiteral("LO 123");
    mina.dataValidade = QStringLiteral("31/12/2010");
    mina.orgaoEmissor = QStringLiteral("FEAM");
    mina.programa = QStringLiteral("E");
    mina.esteril = 25000;
    mina.areaReflorestada = 12;
    mina.eia = mina.rima = mina.prade = mina.pca = true;
    mina.listas = listas;
    FIXTURE(mineracao::GravaMeioAmbienteMina(kRelatorio, kMina, mina, &erro));
    usina::MeioAmbienteUsina planta;
    planta.listas = listas;
    planta.barragem = QStringLiteral("S");
    planta.efluentes = 3000;
    planta.rejeitos = 4000;
    planta.areaReflorestada = 5;
    planta.eia = true;
    FIXTURE(usina::GravaMeioAmbienteUsina(kRelatorio, kUsina, planta, &erro));
}

// The costs of the mine's hematite, of the plant's sinter feed and of the complex's bottled water: three direct and
// two indirect items and the sale price.
inline void Custos()
{
    zev::unidades::CustosGrupo custos;
    custos.custos = {{1, 100000}, {2, 50000}, {3, 25000}, {5, 20000}, {6, 10000}};
    custos.precoVenda = 50;
    mineracao::NovoGrupo mina;
    static_cast<zev::unidades::CustosGrupo&>(mina) = custos;
    mina.denominacao = QStringLiteral("Minério de Ferro Hematítico");
    mina.producao = 12000;
    mineracao::LinhaMinerioCusto linha;
    linha.velm = kVelm;
    linha.anoVelm = kAnoVelm;
    linha.idMunicipio = kItabira;
    linha.idMinerio = kHematitico;
    linha.idSubstancia = kFerro;
    mina.linhas = {linha};
    qint64 grupo = 0;
    FIXTURE(mineracao::IncluiGrupoCusto(kRelatorio, kMina, mina, grupo, &erro));
    usina::NovoGrupoUsina planta;
    static_cast<zev::unidades::CustosGrupo&>(planta) = custos;
    planta.descricao = QStringLiteral("Sinter feed");
    planta.producao = 1200;
    planta.produtos = {kSinter};
    FIXTURE(usina::IncluiGrupoUsina(kRelatorio, kDono, kUsina, planta, grupo, &erro));
    FIXTURE(agua::GravaCustoAgua(kRelatorio, kComplexo, 0, custos, &erro));
}

// Each unit's own inputs (the first two of its catalogue) and machines (own ones of the first type, bought in the
// base year and before); and a grouping of the mine's and the plant's inputs and machines besides.
inline void InsumosMaquinas()
{
    using namespace zev::unidades;
    const auto itens = [](const TabelasItensUnidade& t, const QVariantList& unidade) {
        QList<ItemDeclarado> catalogo;
        FIXTURE(LeCatalogoItens(t, catalogo, &erro));
        QuantidadesAgrupamento quantidades;
        for (int i = 0; i < std::min<qsizetype>(2, catalogo.size()); ++i)
            quantidades.insert(catalogo.at(i).id, t.tipo == TipoAgrupamento::Maquinas ? Quantidades{2, 1, 0, 0}
                                                                                      : Quantidades{100.0 * (i + 1)});
        bool havia = false;
        FIXTURE(GravaItensUnidade(kRelatorio, t, unidade, quantidades, havia, &erro));
    };
    itens(mineracao::TabelasInsumosMina(), {kMina});
    itens(mineracao::TabelasMaquinasMina(), {kMina});
    itens(usina::TabelasInsumosUsina(), {kUsina});
    itens(usina::TabelasMaquinasUsina(), {kUsina});
    itens(agua::TabelasInsumosComplexo(), {kComplexo});
    itens(agua::TabelasMaquinasComplexo(), {kComplexo});
    for (const TipoAgrupamento tipo : {TipoAgrupamento::Insumos, TipoAgrupamento::Maquinas}) {
        const TabelasAgrupamento& t = TabelasAgrupamentoDe(tipo);
        QList<ItemDeclarado> catalogo;
        FIXTURE(LeCatalogoAgrupamento(t, catalogo, &erro));
        DadosAgrupamento dados;
        dados.descricao = QStringLiteral("MINA ALFA/USINA A");
        dados.membros = {{TipoMembro::Mina, kMina, QStringLiteral("MINA ALFA"), {}},
                         {TipoMembro::Usina, kUsina, QStringLiteral("USINA A"), kDono}};
        dados.quantidades.insert(catalogo.first().id,
                                 tipo == TipoAgrupamento::Maquinas ? Quantidades{3, 0, 1, 0} : Quantidades{500});
        qint64 id = 0;
        FIXTURE(IncluiAgrupamento(kRelatorio, t, dados, id, &erro));
    }
}

inline void RelatorioFiguras()
{
    const RelatorioTeste r(kRelatorio);
    Declarante(r);
    Mina(r);
    Usina(r);
    MaoObra(zev::unidades::MinasMaoObra(), kMina);
    MaoObra(zev::unidades::UsinasMaoObra(), kUsina);
    Complexo(r);
    MaoObra(zev::unidades::ComplexosMaoObra(), kComplexo);
    MercadoUsina();
    InsumosMaquinas();
    Custos();
    MeioAmbiente();
    Projecoes();
    Investimento(zev::unidades::UnidadeInvestimento::Mina, {kMina, {}});
    Investimento(zev::unidades::UnidadeInvestimento::Usina, {kUsina, kDono});
    Investimento(zev::unidades::UnidadeInvestimento::AguaMineral, {kComplexo, {}});
    CFEMUsina();
    Matrizes();
}

// The shares that add up to 100 % take no fraction: the fixture gives them decimals of their own that keep the sum
// (kParteMaior and kParteMenor, kUsoMaior and kUsoMenor).
inline const QStringList kPartes{
    QStringLiteral("tb_Usina_Distribuicao_Mercado_Consumidor_Municipio.ParticipPercentualAproximada"),
    QStringLiteral("tb_Usina_Consumo_Setorial.PercentualConsumo"),
    QStringLiteral("tb_Composicao_Societaria.ParticipacaoPercentual"),
    QStringLiteral("tb_Mina_Minerador.ComposCapitalNacional"),
    QStringLiteral("tb_Mina_Minerador.ComposCapitalEstrangeiro"),
    QStringLiteral("tb_Usina.ComposCapitalNacional"),
    QStringLiteral("tb_Usina.ComposCapitalEstrangeiro"),
    QStringLiteral("tb_Agua_Mineral_Mina_Minerador.ComposCapitalNacional"),
    QStringLiteral("tb_Agua_Mineral_Mina_Minerador.ComposCapitalEstrangeiro"),
    QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor_Municipio.ParticipPercentualAproximada"),
    QStringLiteral("tb_Mina_Consumo_Setorial.PercentualConsumo"),
    QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor.ParticipPercentualAproximada"),
    QStringLiteral("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio.ParticipPercentualAproximada"),
};

// The sum of a figure's twelve month columns, as SQL.
inline QString SomaMeses(const QString& prefixo)
{
    QStringList termos;
    for (const auto& [coluna, valor] : Meses(prefixo, 0))
        termos << coluna;
    return QLatin1Char('(') + termos.join(QLatin1Char('+')) + QLatin1Char(')');
}

// The figures a save works out from others, worked out again from the fractioned ones as the screens do.
inline QStringList Recalculos()
{
    const QString linha = QStringLiteral(
        "FROM %1 t WHERE t.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND t.AnoBaseZev = m.AnoBaseZev AND "
        "t.ProprietarioCPF_CNPJ = m.ProprietarioCPF_CNPJ AND t.IdUsina = m.IdUsina AND t.IdMinerio = m.IdMinerio AND "
        "t.IdProdutoBeneficiado = m.IdProdutoBeneficiado");
    const auto soma = [&linha](const char* tabela, const char* figura) {
        return QStringLiteral("COALESCE((SELECT %1 %2), 0)")
            .arg(SomaMeses(QLatin1String(figura)), linha.arg(QLatin1String(tabela)));
    };
    const QString linhaBruta = QStringLiteral(
        "FROM %1 t WHERE t.MineradorCPF_CNPJ = m.MineradorCPF_CNPJ AND t.AnoBaseZev = m.AnoBaseZev AND "
        "t.IdMina = m.IdMina AND t.VELM = m.VELM AND t.AnoVELM = m.AnoVELM AND t.IdMunicipio = m.IdMunicipio AND "
        "t.IdMinerio = m.IdMinerio");
    const auto somaBruta = [&linhaBruta](const char* tabela, const char* figura) {
        return QStringLiteral("COALESCE((SELECT %1 %2), 0)")
            .arg(SomaMeses(QLatin1String(figura)), linhaBruta.arg(QLatin1String(tabela)));
    };
    return {
        // The beneficiated line's calculated final stock, to the two decimals the screen keeps.
        QStringLiteral("UPDATE tb_Mov_Producao_Beneficiada_Minerio AS m SET EstoqueFinal = ROUND(EstoqueInicial + "
                       "%1 - %2 - %3 - %4 - %5, 2)")
            .arg(soma("tb_Mov_Producao_Beneficiada_Producao", "QtdProducao"),
                 soma("tb_Mov_Producao_Beneficiada_Venda", "QtdVenda"),
                 soma("tb_Mov_Producao_Beneficiada_Consumo", "QtdConsumo"),
                 soma("tb_Mov_Producao_Beneficiada_Tratamento", "QtdTratamento"),
                 soma("tb_Mov_Producao_Beneficiada_Transferencia", "QtdTransfTransformacao")),
        // Its substances' grade, from the contained quantity and the production, to the three decimals shown.
        QStringLiteral("UPDATE tb_Mov_Producao_Beneficiada_Substancia AS m SET Teor = ROUND(Contido * 100 / %1, 3)")
            .arg(soma("tb_Mov_Producao_Beneficiada_Producao", "QtdProducao")),
        // The raw line's calculated final stock and its substances' grade, as for the beneficiated line.
        QStringLiteral("UPDATE tb_Mov_Producao_Bruta_Minerio AS m SET EstoqueFinal = ROUND(EstoqueInicial + %1 - %2 - "
                       "%3 - %4 - %5 - %6, 2)")
            .arg(somaBruta("tb_Mov_Producao_Bruta_Producao", "QtdProducao"),
                 somaBruta("tb_Mov_Producao_Bruta_Venda", "QtdVenda"),
                 somaBruta("tb_Mov_Producao_Bruta_Consumo", "QtdConsumo"),
                 somaBruta("tb_Mov_Producao_Bruta_Tratamento", "QtdTratamento"),
                 somaBruta("tb_Mov_Producao_Bruta_Transf_Tratamento", "QtdTransfTratamento"),
                 somaBruta("tb_Mov_Producao_Bruta_Transf_Transformacao", "QtdTransfTransformacao")),
        QStringLiteral("UPDATE tb_Mov_Producao_Bruta_Substancia AS m SET Teor = ROUND(Contido * 100 / %1, 3)")
            .arg(somaBruta("tb_Mov_Producao_Bruta_Producao", "QtdProducao")),
        // A reserve's grades, from the contained quantity and the mass of each category, to the three decimals shown.
        QStringLiteral("UPDATE tb_Recurso_Mineral_Substancia AS s SET %1").arg([] {
            QStringList colunas;
            for (const char* c : {"Medida", "Indicada", "Inferida", "Mineravel"})
                colunas << QStringLiteral(
                               "TeorReserva%1 = ROUND(ContidoReserva%1 * 100 / (SELECT r.Massa_VolumeReserva%1 "
                               "FROM tb_Recurso_Mineral_Minerio r WHERE r.MineradorCPF_CNPJ = "
                               "s.MineradorCPF_CNPJ AND r.AnoBaseZev = s.AnoBaseZev AND r.VELM = s.VELM AND "
                               "r.AnoVELM = s.AnoVELM AND r.IdMina = s.IdMina AND r.IdMinerio = s.IdMinerio), 3)")
                               .arg(QLatin1String(c));
            return colunas.join(QStringLiteral(", "));
        }()),
        // A matrix's own sources' share of the base, the base-year figure of the kind's first balance item.
        QStringLiteral("UPDATE tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria AS g SET "
                       "Percentual_Gerado_Captado = ROUND(Qtd_Gerada_Captada * 100 / (SELECT b.BalancoAnoBase FROM "
                       "tb_Matriz_Energetica_Hidrica_Balanco b WHERE b.MineradorCPF_CNPJ = g.MineradorCPF_CNPJ AND "
                       "b.AnoBaseZev = g.AnoBaseZev AND b.Matriz = g.Matriz AND b.IdMatriz = g.IdMatriz ORDER BY "
                       "b.IdBalancoEnergeticoHidrico LIMIT 1), 2)"),
    };
}

} // namespace zev::teste::figuras
