/*
 * Drives the screens of a company's ore plant as a user would, from its registration to its
 * investments, then reads the stored results back. A road opens its node of the chapter tree,
 * fills in the fields, compares what the program computed with figures worked out by hand and
 * saves; a failed check leaves by an exception. The roads share no variables: what joins them is
 * the program's database, so the plant must be registered first, its movement must precede the
 * CFEM and the cost, and the reading back comes last.
 */
#include "Usina.h"

#include "Agrupamentos.h"
#include "Unidades.h"
#include "Usuario.h"

#include "controls/GradeMatriz.h"
#include "controls/MaquinaModos.h"
#include "controls/TelaCapitulo.h"
#include "controls/ValorMonetario.h"
#include "plant/balanco/frmProducaoBeneficiadaBalanco.h"
#include "plant/cfem/frmProducaoBeneficiadaCFEM.h"
#include "plant/movimento/frmProducaoBeneficiadaMP.h"
#include "unidades/cfem/GradeCFEM.h"
#include "unidades/custo/FolhaCusto.h"

#include <QToolBar>

#include <tuple>

namespace zev::estrada {

// Stores the plant whose name the later roads pick from their lists, so it has to run before them.
// AnoDaMineradora does not call it: its caller must have registered the plant already.
void CadastraUsina(Usuario& u, const Mineradora& m)
{
    u.abreNo(QStringLiteral("C1.3.1.1"));
    u.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina Própria"));
    // The name is typed in lower case, while ConfereUsina compares the stored one with m.usina as
    // it stands: any capitals in it have to come from the program.
    u.digita(QStringLiteral("txtUsina"), m.usina.toLower());
    u.digita(QStringLiteral("txtEndereco"), QStringLiteral("Distrito industrial, km 3 da MG-129"));
    u.escolhe(QStringLiteral("cmbUF"), QStringLiteral("MG"));
    u.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Itabira"));
    u.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
    u.ponto(QStringLiteral("UCCoordenadas"), QStringLiteral("1937300"), QStringLiteral("4313400"));
    u.digita(QStringLiteral("txtCapacidadeTotal"), QStringLiteral("900000"));
    u.escolhe(QStringLiteral("cmbUnidade"), QStringLiteral("t/ano"));
    u.digita(QStringLiteral("txtNivelOciosidade"), QStringLiteral("20"));
    u.digita(QStringLiteral("txtPercentual"), QStringLiteral("80"));
    // Each method is chosen and then added by the button, one at a time, for the list holds one
    // choice. The accent in "Britagem primária" needs fromUtf8: read as Latin-1, its two bytes
    // would become two wrong letters and the entry would not be found.
    for (const char* metodo : {"Britagem primária", "Peneiramento"}) {
        u.escolhe(QStringLiteral("cmbMetodos"), QString::fromUtf8(metodo));
        u.clica(QStringLiteral("cmbMetodosDown"));
    }
    u.grava(QStringLiteral("Registro incluído."));
}

namespace {

// One text for all the roads: MovimentaUsina stores the product under it, and the projection,
// CFEM, market and cost look for it in their lists and grids.
const QString kProduto = QStringLiteral("Sinter feed");

} // namespace

// Relies on the mine's movement being stored, since the ore received is compared here and never
// typed.
void BalancoUsina(Usuario& u, const Mineradora& m)
{
    // abreNo returns the general screen type; the cast proves that the node opened this very
    // screen and gives access to its fields by name.
    auto* tela = qobject_cast<frmProducaoBeneficiadaBalanco*>(u.abreNo(QStringLiteral("C1.3.1.2.1")));
    Exige(tela != nullptr, QStringLiteral("the mass-balance screen did not open"));
    // A screen that does not open with OperacaoForm at 1 is first asked for a new record. The save
    // below accepts only "Registro incluído.", so a changed record would not do.
    if (tela->OperacaoForm != 1)
        u.novo();
    u.escolhe(QStringLiteral("cmbUsina"), m.usina);
    u.escolhe(QStringLiteral("cmbMinerio"), m.minerio);
    // The 150.000 t the mine sent come in by themselves; 10.000 t were in stock and 145.000 t were treated.
    Igual(tela->campo("txtQtdMinerioMinasProprias")->Text(), QStringLiteral("150.000"),
          QStringLiteral("the ore received from the own mine"));
    // The plant bought no ore of third parties.
    u.clica(QStringLiteral("OptNao"));
    u.digita(QStringLiteral("txtMinerioEstoqInicial"), QStringLiteral("10000"));
    u.digita(QStringLiteral("txtQtdTotalMinerio"), QStringLiteral("145000"));
    // The ore treated is the last figure typed; the Tab makes the field be left, so that the final
    // stock is computed before it is compared.
    u.tecla(Qt::Key_Tab);
    // By hand: 10.000 + 150.000 - 145.000 = 15.000 t left.
    Igual(tela->campo("txtMinerioEstoqFinal")->Text(), QStringLiteral("15.000"), QStringLiteral("the ore left"));
    u.contaConferencia();
    u.grava(QStringLiteral("Registro incluído."));
}

// Enters the production and the sales that the CFEM and cost roads build on: changing a month here
// changes the totals expected there and in ConfereUsina.
void MovimentaUsina(Usuario& u, const Mineradora& m)
{
    using Tela = frmProducaoBeneficiadaMP;
    u.abreNo(QStringLiteral("C1.3.1.2.2"));
    if (u.tela()->OperacaoForm != 1)
        u.novo();
    u.escolhe(QStringLiteral("cmbUsina"), m.usina);
    u.escolhe(QStringLiteral("cmbMinerio"), m.minerio);
    u.escolhe(QStringLiteral("cmbProdBeneficiado"), kProduto);
    u.digita(QStringLiteral("txtEstInicial"), QStringLiteral("5000"));
    // Two grids with the same month rows, counted from 0 for January: the first takes tonnes, the
    // second the value of the sales.
    GradeMatriz* quantidades = u.grade(QStringLiteral("TDBGridMovBeneficiada"));
    GradeMatriz* valores = u.grade(QStringLiteral("TDBGridMovBeneficiadaVlr"));
    // Tonnes of sinter feed produced and sold (for R$ 80,00 a tonne), January to March.
    const std::tuple<int, const char*, const char*, const char*> meses[] = {
        {0, "40000", "35000", "2800000"}, {1, "38000", "33000", "2640000"}, {2, "42000", "37000", "2960000"}};
    // January, for example: row 0 takes 40.000 t produced and 35.000 t sold, and 35.000 x 80 gives
    // the 2.800.000 typed in the second grid.
    for (const auto& [mes, producao, venda, valor] : meses) {
        u.digitaCelula(quantidades, mes, Tela::QtdProducao, QLatin1String(producao));
        u.digitaCelula(quantidades, mes, Tela::QtdVenda, QLatin1String(venda));
        u.digitaCelula(valores, mes, Tela::ValorVenda, QLatin1String(valor));
    }
    // By hand: 120.000 t produced, 105.000 t sold for R$ 8.400.000,00; the stock ends at 5.000 + 120.000 - 105.000
    // = 20.000 t.
    Igual({quantidades->rodape(Tela::QtdProducao), quantidades->rodape(Tela::QtdVenda),
           valores->rodape(Tela::ValorVenda)},
          {"120.000,00", "105.000,00", "8.400.000,00"}, QStringLiteral("the beneficiated movement totals"));
    Igual(u.texto(QStringLiteral("txtEstFinal")), QStringLiteral("20.000"),
          QStringLiteral("the product's final stock"));
    u.contaConferencia();
    u.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
    u.clica(QStringLiteral("cmdIncluirSubstancia"));
    // 65 % of iron in the 120.000 t: 78.000 t contained.
    u.digita(QStringLiteral("txtResMedCont"), QStringLiteral("78000"));
    // Leaving the field makes the program work out the grade: 78.000 / 120.000 = 0,65, shown as
    // "65,000" with three decimals.
    u.tecla(Qt::Key_Tab);
    Igual(u.texto(QStringLiteral("txtResMedTeor")), QStringLiteral("65,000"), QStringLiteral("the product's grade"));
    u.contaConferencia();
    u.grava(QStringLiteral("Registro incluído."));
}

void ProjetaUsina(Usuario& u, const Mineradora& m)
{
    u.abreNo(QStringLiteral("C1.3.1.2.3"));
    u.escolhe(QStringLiteral("cmbUsina"), m.usina);
    u.escolhe(QStringLiteral("cmbProdutoBeneficiado"), kProduto);
    const char* anos[] = {"480000", "500000", "520000"};
    // The field names count from 1 and i from 0: 480000 goes to txtAnoBase1 and 520000 to
    // txtAnoBase3.
    for (int i = 0; i < 3; ++i)
        u.digita(QStringLiteral("txtAnoBase%1").arg(i + 1), QLatin1String(anos[i]));
    u.digita(QStringLiteral("txtCaractFisica"), QStringLiteral("fino para sinterização"));
    u.grava(QStringLiteral("Registro incluído."));
}

// Needs the sales of MovimentaUsina. The operations are never typed here, yet their footer must
// show the same 8.400.000,00.
void CfemUsina(Usuario& u, const Mineradora& m)
{
    using namespace mineracao::cfem;
    auto* tela = qobject_cast<frmProducaoBeneficiadaCFEM*>(u.abreNo(QStringLiteral("C1.3.1.2.4")));
    Exige(tela != nullptr, QStringLiteral("the beneficiated CFEM screen did not open"));
    u.escolhe(QStringLiteral("cmbUsina"), m.usina);
    // u.grade accepts only a control that is visible and enabled, so the product grid has to be on
    // show before it is asked for. The second click on the button follows the choice of the
    // product.
    u.clica(QStringLiteral("btGrid"));
    GradeMatriz* produtos = u.grade(QStringLiteral("TDBGMineriosII"));
    // The row is looked up by the product's name in column 0, so the order of the products does
    // not matter; the click itself goes to column 2 of that row.
    u.clicaCelula(produtos, LinhaDe(produtos, 0, kProduto), 2);
    u.clica(QStringLiteral("btGrid"));
    GradeMatriz* apuracao = tela->TDBGridCFEMBeneficiada2();
    // ICMS 12 % of the sales, CFEM paid 2 % of the net revenue.
    const std::tuple<int, const char*, const char*> meses[] = {
        {0, "336000", "49280"}, {1, "316800", "46464"}, {2, "355200", "52096"}};
    // January: 12 % of 2.800.000 is 336.000 of ICMS; 2.464.000 are left, and 2 % of them is the
    // 49.280 paid.
    for (const auto& [mes, icms, recolhida] : meses) {
        u.digitaCelula(apuracao, mes, aICMS, QLatin1String(icms));
        u.digitaCelula(apuracao, mes, aRecolhida, QLatin1String(recolhida));
    }
    // By hand: operations 8.400.000,00; ICMS 1.008.000,00; net revenue 7.392.000,00; CFEM paid 147.840,00.
    Igual({apuracao->rodape(aOperacoes), apuracao->rodape(aICMS), apuracao->rodape(aFaturamento),
           apuracao->rodape(aRecolhida)},
          {"8.400.000,00", "1.008.000,00", "7.392.000,00", "147.840,00"},
          QStringLiteral("the beneficiated CFEM's year"));
    u.contaConferencia();
    // The CFEM's share of the municipality the ore came from.
    // The shares' tool bar waits for the first share.
    if (BotaoBarra(tela->TlbQuotas(), MaquinaModos::BotaoNovo)->isEnabled())
        u.clicaAcao(BotaoBarra(tela->TlbQuotas(), MaquinaModos::BotaoNovo), tela);
    u.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("MG - Itabira"));
    u.digita(QStringLiteral("txtQuota"), QStringLiteral("100"));
    // The share has a save of its own on its tool bar, made before the save of the whole screen.
    u.clicaAcao(BotaoBarra(tela->TlbQuotas(), MaquinaModos::BotaoSalvar), tela);
    u.grava(QStringLiteral("Registro incluído."));
}

// Fills two screens, each with its own save: first the distribution by destination and use, then
// the buyer.
void MercadoUsina(Usuario& u, const Mineradora& m)
{
    // Where the sinter feed went: half to Ipatinga, half to Cubatão; all of it to steel making.
    u.abreNo(QStringLiteral("C1.3.1.3.1"));
    u.escolhe(QStringLiteral("UCcmbMina"), m.usina);
    u.escolhe(QStringLiteral("UCcmbMinerio"), kProduto);
    // Country, state, municipality and percentage are given anew for each destination, which its
    // button then adds. The two shares of 50 make up the 100 % checked below.
    for (const auto& [uf, municipio] : {std::pair{"MG", "Ipatinga"}, std::pair{"SP", "Cubatão"}}) {
        u.escolhe(QStringLiteral("UCcmbPais"), QStringLiteral("Brasil"));
        u.escolhe(QStringLiteral("UCcmbUF"), QLatin1String(uf));
        u.escolhe(QStringLiteral("UCcmbMunicipio"), QString::fromUtf8(municipio));
        u.digita(QStringLiteral("txtPercentual"), QStringLiteral("50"));
        // The button that adds a destination (its tip says "Incluir").
        u.clica(QStringLiteral("cmdExcluirMunicipio"));
    }
    EscolheUso(u, QStringLiteral("Siderurgia e Metalurgia"), QStringLiteral("Siderurgia (ferro-gusa e aço)"));
    u.digita(QStringLiteral("txtPercentualSetorial"), QStringLiteral("100"));
    u.clica(QStringLiteral("cmdIncluirUso"));
    Igual(u.texto(QStringLiteral("lblTotalMercado")), QStringLiteral("Total: 100 %"),
          QStringLiteral("the beneficiated distribution"));
    u.contaConferencia();
    u.grava(QStringLiteral("Registro incluído."));

    // The principal buyer: the steel works, of 60.000 of the 105.000 t sold.
    u.abreNo(QStringLiteral("C1.3.1.3.2"));
    u.escolhe(QStringLiteral("cmbUsina"), m.usina);
    u.escolhe(QStringLiteral("cmbProdBeneficiado"), kProduto);
    u.digita(QStringLiteral("txtCPFCNPJ_0"), QStringLiteral("45678901000175"));
    u.tecla(Qt::Key_Tab);
    u.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("siderurgica do vale do aco"));
    u.digita(QStringLiteral("txtQtdProdBruto_0"), QStringLiteral("60000"));
    // 60.000 t at the R$ 80,00 of the movement make 4.800.000.
    u.digita(QStringLiteral("txtValorProdBruto_0"), QStringLiteral("4800000,00"));
    u.escolhe(QStringLiteral("cmbUF"), QStringLiteral("MG"));
    u.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Ipatinga"));
    u.clica(QStringLiteral("cmdIncluirMunicipioUF_0"));
    // escolhe matches the start of an entry, so the first words of the use are enough.
    u.escolhe(QStringLiteral("cmbUso_0"), QStringLiteral("Siderurgia e Metalurgia - Siderurgia"));
    u.clica(QStringLiteral("cmdIncluirUso_0"));
    u.grava(QStringLiteral("Registro incluído."));
}

// The costs are typed, but the tonnes they are divided by are not: those are the production
// MovimentaUsina stored.
void CustoUsina(Usuario& u, const Mineradora& m)
{
    using enum unidades::ColunaCusto;
    u.abreNo(QStringLiteral("C1.3.1.4"));
    u.escolhe(QStringLiteral("UccmbMina"), m.usina);
    u.clica(QStringLiteral("btGrid"));
    GradeMatriz* produtos = u.grade(QStringLiteral("TDBGMineriosII"));
    // In this grid the product's name stands in column 1, not 0 as in the CFEM's, and the click
    // goes to the last column, whose number is taken from the grid itself.
    u.clicaCelula(produtos, LinhaDe(produtos, 1, kProduto), produtos->quantidadeColunas() - 1);
    u.clica(QStringLiteral("btGrid"));
    // By hand: direct 2.100.000, indirect 180.000, in all 2.280.000 over the 120.000 t produced: R$ 19,00 a tonne.
    FolhaCustoUnidade(u,
                      {{0, QStringLiteral("1200000")},
                       {1, QStringLiteral("600000")},
                       {2, QStringLiteral("300000")},
                       {4, QStringLiteral("120000")},
                       {5, QStringLiteral("60000")}},
                      QStringLiteral("80,00"), {QStringLiteral("2.100.000,00"), QStringLiteral("180.000,00")},
                      {QStringLiteral("2.280.000,00"), QStringLiteral("19,0000")}, QStringLiteral("treatment cost"));
}

// The last argument tells MaoObraUnidade that the report's consolidated workforce comes up after
// the save and has to be closed.
void MaoObraUsina(Usuario& u, const Mineradora& m)
{
    MaoObraUnidade(u, QStringLiteral("C1.3.1.7.1"), m.usina, true);
}

void MeioAmbienteUsina(Usuario& u, const Mineradora& m)
{
    u.abreNo(QStringLiteral("C1.3.1.8"));
    u.escolhe(QStringLiteral("cmbUsina"), m.usina);
    u.digita(QStringLiteral("Txtefluentes"), QStringLiteral("85000"));
    // The tailings agree with the other roads: 145.000 t treated less 120.000 t produced leave
    // 25.000 t.
    u.digita(QStringLiteral("txtRejeitos"), QStringLiteral("25000"));
    // The measures and impacts are ticked by row, here the first of each list, whatever its text.
    u.marcaItem(QStringLiteral("lstMedidas"), 0, true);
    u.marcaItem(QStringLiteral("lstImpacto"), 0, true);
    u.clica(QStringLiteral("ChkPCA"));
    u.clica(QStringLiteral("OptNao"));
    u.grava(QStringLiteral("Registro incluído."));
}

// The amounts are those of InvestimentoUnidade, not this road's: a change there reaches the other
// units that use it.
void InvestimentoUsina(Usuario& u, const Mineradora& m)
{
    InvestimentoUnidade(u, QStringLiteral("C1.3.1.9"), m.usina);
}

// Runs after the year's roads and changes nothing. No plant or product is chosen on these screens:
// they must show the stored record as soon as they open, with the totals the roads saw before
// saving.
void ConfereUsina(Usuario& u, const Mineradora& m)
{
    using Tela = frmProducaoBeneficiadaMP;
    using namespace mineracao::cfem;
    using enum unidades::ColunaCusto;
    u.abreNo(QStringLiteral("C1.3.1.1.2"));
    Igual(u.texto(QStringLiteral("txtUsina")), m.usina, QStringLiteral("the plant"));
    u.contaConferencia();
    u.abreNo(QStringLiteral("C1.3.1.2.2"));
    GradeMatriz* quantidades = u.grade(QStringLiteral("TDBGridMovBeneficiada"));
    Igual({quantidades->rodape(Tela::QtdProducao), quantidades->rodape(Tela::QtdVenda),
           u.grade(QStringLiteral("TDBGridMovBeneficiadaVlr"))->rodape(Tela::ValorVenda),
           u.texto(QStringLiteral("txtEstFinal")), u.texto(QStringLiteral("txtResMedTeor"))},
          {"120.000,00", "105.000,00", "8.400.000,00", "20.000", "65,000"},
          QStringLiteral("the beneficiated movement, stored"));
    u.contaConferencia();
    auto* cfem = qobject_cast<frmProducaoBeneficiadaCFEM*>(u.abreNo(QStringLiteral("C1.3.1.2.4")));
    Exige(cfem != nullptr, QStringLiteral("the beneficiated CFEM screen did not open"));
    GradeMatriz* apuracao = cfem->TDBGridCFEMBeneficiada2();
    Igual({apuracao->rodape(aOperacoes), apuracao->rodape(aFaturamento), apuracao->rodape(aRecolhida)},
          {"8.400.000,00", "7.392.000,00", "147.840,00"}, QStringLiteral("the beneficiated CFEM, stored"));
    u.contaConferencia();
    u.abreNo(QStringLiteral("C1.3.1.4"));
    GradeMatriz* total = u.grade(QStringLiteral("msfgCustoMedioTotal"));
    // The two figures stand in different rows: the total cost in row 0 and the cost a tonne,
    // 2.280.000 / 120.000 = 19, in row 1.
    Igual({total->textoCelula(0, cValor), total->textoCelula(1, cUnitario)}, {"2.280.000,00", "19,0000"},
          QStringLiteral("the treatment cost, stored"));
    u.contaConferencia();
    u.fechaTela();
}

// The order matters: the mine goes first because the plant's mass balance expects the 150.000 t
// the mine sent, and the groupings come last because they join both units. Mine and plant must be
// registered beforehand, as their names are chosen from lists.
void AnoDaMineradora(Usuario& u, const Mineradora& m, const Titulo& t)
{
    MovimentaMina(u, m, t);
    ProjetaMina(u, m);
    CfemMina(u, m);
    MercadoMina(u, m);
    CustoMina(u, m);
    MaoObraMina(u, m);
    MeioAmbienteMina(u, m);
    InvestimentoMina(u, m);
    BalancoUsina(u, m);
    MovimentaUsina(u, m);
    ProjetaUsina(u, m);
    CfemUsina(u, m);
    MercadoUsina(u, m);
    CustoUsina(u, m);
    MaoObraUsina(u, m);
    MeioAmbienteUsina(u, m);
    InvestimentoUsina(u, m);
    const Membros unidades{{QStringLiteral("lstMina"), m.mina}, {QStringLiteral("lstUsina"), m.usina}};
    AgrupaMaquinas(u, unidades);
    AgrupaInsumos(u, unidades);
    BalancoHidrico(u, unidades);
    // The same consumption twice: as it is typed, and with the thousands points the program shows.
    MatrizEnergetica(u, unidades, QStringLiteral("2500000"), QStringLiteral("2.500.000"));
    u.fechaTela();
}

} // namespace zev::estrada
