/*
 * Types one bottling complex into the mineral-water screens as a user would and compares the
 * totals they show with sums worked out by hand. A Usuario drives the screens, while an Envasadora
 * and a Titulo carry the names that tie the records together. The complex comes first because the
 * later steps choose it by name, and the well comes before its classification. The sales typed by
 * MovimentaAgua lead to the operations CfemAgua expects and the litres CustoAgua divides by, so
 * the movement goes before both. ConfereAgua comes last and reads the stored figures back.
 */
#include "Agua.h"

#include "Agrupamentos.h"
#include "Cadastro.h"
#include "Unidades.h"
#include "Usuario.h"

#include "controls/GradeMatriz.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "platform/Mensagens.h"
#include "unidades/cfem/GradeCFEM.h"
#include "unidades/custo/FolhaCusto.h"
#include "unidades/insumosmaquinas/TelaItensUnidade.h"
#include "unidades/investimento/TelaInvestimento.h"
#include "unidades/matriz/TelaMatriz.h"
#include "water/projecao/frmAguaMineralProjecaoMovProd.h"

#include <QTest>

#include <tuple>

namespace zev::estrada {

using namespace platform;

// The name is typed in small letters but chosen as e.complexo in the second half, so this step
// also relies on the screen storing it in that form. The first save has to succeed before the
// second screen can offer the complex. The title t.processo must already be registered, since it
// is picked from a list there.
void CadastraComplexo(Usuario& u, const Envasadora& e, const Titulo& t)
{
    u.abreNo(QStringLiteral("C1.4.1.1"));
    u.digita(QStringLiteral("txtNome"), e.complexo.toLower());
    u.escolhe(QStringLiteral("cmbMunicipio"), e.municipio);
    // Four corners of a rectangle, one point per call, in order round its edge. The first call
    // leaves out the last argument and the other three pass true. Keep the order: swapping two
    // neighbouring corners would make the outline cross itself.
    u.ponto(QStringLiteral("UCCoordenadas"), QStringLiteral("2158000"), QStringLiteral("4456000"));
    u.ponto(QStringLiteral("UCCoordenadas"), QStringLiteral("2158000"), QStringLiteral("4457000"), true);
    u.ponto(QStringLiteral("UCCoordenadas"), QStringLiteral("2159000"), QStringLiteral("4457000"), true);
    u.ponto(QStringLiteral("UCCoordenadas"), QStringLiteral("2159000"), QStringLiteral("4456000"), true);
    u.digita(QStringLiteral("txtLocalizacao"), QStringLiteral("Estrada do Parque das Águas, km 2"));
    u.escolhe(QStringLiteral("cmbPosicionamentoGeopolitico"), QStringLiteral("Área"));
    // The button works on the entry just chosen in the combo, so the choice has to come first.
    u.clica(QStringLiteral("cmdgeopoliticoAdd"));
    u.digita(QStringLiteral("mskInicioOperacao"), QStringLiteral("031998"));
    u.digita(QStringLiteral("txtNumeroCapacitacoes"), QStringLiteral("1"));
    u.digita(QStringLiteral("txtNomeComercial"), QStringLiteral("serra azul"));
    u.digita(QStringLiteral("txtNumero"), QStringLiteral("lo-0815"));
    u.digita(QStringLiteral("txtDataValidade"), QStringLiteral("31122011"));
    u.digita(QStringLiteral("txtOrgaoAmbEmissor"), QStringLiteral("feam"));
    u.grava(QStringLiteral("Registro incluído."));

    // The title grouped into the complex.
    u.abreNo(QStringLiteral("C1.4.1.2"));
    u.escolhe(QStringLiteral("cmbMina"), e.complexo);
    u.clicaItem(QStringLiteral("lstVELMsZEV"), t.processo);
    u.clica(QStringLiteral("cmdAdicionar"));
    u.grava();
}

// Ties the well to both the complex and the title, so CadastraComplexo must have run. The name is
// typed in small letters; ClassificaFonte and ConfereAgua look for it as e.fonte, the stored form.
void CadastraFonte(Usuario& u, const Envasadora& e, const Titulo& t)
{
    u.abreNo(QStringLiteral("C1.4.1.3"));
    u.escolhe(QStringLiteral("UCcmbMina"), e.complexo);
    u.escolhe(QStringLiteral("UCcmbVELM"), t.processo);
    u.escolhe(QStringLiteral("cmbMIDBMunicipio"), e.municipio);
    u.digita(QStringLiteral("txtFonte"), e.fonte.toLower());
    u.escolhe(QStringLiteral("UcmbTipoCaptacao"), QStringLiteral("Poço Tubular"));
    u.escolhe(QStringLiteral("UCcmbSituacaoOperacional"), QStringLiteral("Em operação"));
    u.clica(QStringLiteral("optNao"));
    u.marcaItem(QStringLiteral("lstUso"), QStringLiteral("Envasamento"), true);
    u.digita(QStringLiteral("txtVazaoMedia"), QStringLiteral("12,50"));
    u.digita(QStringLiteral("txtProducao"), QStringLiteral("2400000,00"));
    u.digita(QStringLiteral("txtProfundidadePoco"), QStringLiteral("150,00"));
    u.digita(QStringLiteral("txtNivelAquifero"), QStringLiteral("35,00"));
    // The well lies inside the outline drawn by CadastraComplexo: 2158300 falls between 2158000
    // and 2159000, and 4456400 between 4456000 and 4457000. If the outline moves, this point has
    // to move with it.
    u.ponto(QStringLiteral("UCCoordenadas"), QStringLiteral("2158300"), QStringLiteral("4456400"));
    u.digita(QStringLiteral("txtGeologia"), QStringLiteral("gnaisse fraturado"));
    u.escolhe(QStringLiteral("cmbTipo"), QStringLiteral("Fraturado"));
    u.grava(QStringLiteral("Registro incluído."));
}

// Picks the complex and then its well, so it needs the record saved by CadastraFonte. The answers
// agree with one another: the class is FLUORETADA, fluoride is answered yes with a value of 1,50,
// and sodium is answered no and gets no value.
void ClassificaFonte(Usuario& u, const Envasadora& e)
{
    u.abreNo(QStringLiteral("C1.4.1.4"));
    u.escolhe(QStringLiteral("UCcmbAguaMineral"), e.complexo);
    u.escolhe(QStringLiteral("UCcmbFonte"), e.fonte);
    u.digita(QStringLiteral("txtDenominacaoAgua"), QStringLiteral("mineral fluoretada"));
    u.marcaItem(QStringLiteral("lstClassifQuimica"), QStringLiteral("FLUORETADA"), true);
    u.escolhe(QStringLiteral("UCcmbClassifTemperatura"), QStringLiteral("Fria"));
    u.clica(QStringLiteral("optAguaFluoretadaSim"));
    u.digita(QStringLiteral("txtAguaFluoretadaValor"), QStringLiteral("1,50"));
    u.clica(QStringLiteral("optAguaSodioNao"));
    u.clica(QStringLiteral("chkLabTerceirizado"));
    u.digita(QStringLiteral("mskData"), QStringLiteral("20022008"));
    u.digita(QStringLiteral("txtQtdBoletim"), QStringLiteral("lamin 12/2008"));
    u.digita(QStringLiteral("txtLaboratorio"), QStringLiteral("laboratório de análises minerais"));
    u.grava(QStringLiteral("Registro incluído."));
}

void CadastraTecnicoAgua(Usuario& u, const Envasadora& e)
{
    CadastraTecnico(u, QStringLiteral("C1.4.1.5"), e.complexo, {e.tecnico, QString(), e.nomeTecnico});
}

namespace {

// The months of the movement: January to March, sold in plastic bottles (column 2) and in large bottles (column 4).
struct MesAgua {
    // Row of the month in the grids, counted from 0: January is 0 and March is 2. MovimentaAgua
    // and CfemAgua use it directly as the row number.
    int mes;
    // Litres and amounts are kept as text because they are typed into cells: a comma for decimals
    // and no points for thousands. The screens answer with points, so sums are compared as
    // "360.000".
    const char* garrafa;
    const char* valorGarrafa;
    const char* garrafao;
    const char* valorGarrafao;
    // The ICMS and the CFEM paid are typed by CfemAgua; MovimentaAgua leaves them alone.
    const char* icms;
    const char* recolhida;
};
// By hand, per month: operations = the two values; net revenue = operations - ICMS (18 %); CFEM paid = 2 % of it.
//   Jan 96.000 + 60.000 = 156.000,00; ICMS 28.080,00; net 127.920,00; paid 2.558,40
//   Feb 88.000 + 54.000 = 142.000,00; ICMS 25.560,00; net 116.440,00; paid 2.328,80
//   Mar 104.000 + 66.000 = 170.000,00; ICMS 30.600,00; net 139.400,00; paid 2.788,00
const MesAgua kMesesAgua[] = {
    {0, "120000", "96000,00", "200000", "60000,00", "28080,00", "2558,40"},
    {1, "110000", "88000,00", "180000", "54000,00", "25560,00", "2328,80"},
    {2, "130000", "104000,00", "220000", "66000,00", "30600,00", "2788,00"},
};

} // namespace

// Fills the grids of litres and of values, then compares their footers before saving, so a wrong
// sum shows while the screen is still being filled. ConfereAgua expects the same footers after
// reopening, so a change in kMesesAgua has to be carried into both functions, and into CfemAgua
// and CustoAgua.
void MovimentaAgua(Usuario& u, const Envasadora& e)
{
    u.abreNo(QStringLiteral("C1.4.1.6.1"));
    u.escolhe(QStringLiteral("cmbMina"), e.complexo);
    GradeMatriz* quantidades = u.grade(QStringLiteral("TDBGVendaQtd"));
    GradeMatriz* valores = u.grade(QStringLiteral("TDBGVendaValor"));
    // The price per litre is the same in the three months: in January 96.000 / 120.000 = R$ 0,80
    // for plastic bottles and 60.000 / 200.000 = R$ 0,30 for large ones. Litres and values of one
    // container type share row and column in the two grids.
    for (const MesAgua& m : kMesesAgua) {
        u.digitaCelula(quantidades, m.mes, 2, QLatin1String(m.garrafa));
        u.digitaCelula(quantidades, m.mes, 4, QLatin1String(m.garrafao));
        u.digitaCelula(valores, m.mes, 2, QLatin1String(m.valorGarrafa));
        u.digitaCelula(valores, m.mes, 4, QLatin1String(m.valorGarrafao));
    }
    // By hand: plastic bottles 120.000 + 110.000 + 130.000 = 360.000 l for R$ 288.000,00; large bottles
    // 200.000 + 180.000 + 220.000 = 600.000 l for R$ 180.000,00; in all 960.000 l for R$ 468.000,00.
    Igual(Rodapes(quantidades, 1), {"0", "360.000", "0", "600.000", "0", "960.000"}, QStringLiteral("the litres sold"));
    // The expected list starts at column 1, so its second and fourth entries are the typed columns
    // 2 and 4. Columns left untouched show zero, and the last entry is the sum across: 288.000 +
    // 180.000 = 468.000.
    Igual(Rodapes(valores, 1), {"0,00", "288.000,00", "0,00", "180.000,00", "0,00", "468.000,00"},
          QStringLiteral("the sales' values"));
    u.contaConferencia();
    u.clica(QStringLiteral("OptNao"));
    u.grava(QStringLiteral("Registro incluído."));
}

// Types three years of projection for four uses and checks the total of the first row before the
// save.
void ProjetaAgua(Usuario& u, const Envasadora& e)
{
    u.abreNo(QStringLiteral("C1.4.1.6.2"));
    u.escolhe(QStringLiteral("UccmbMina"), e.complexo);
    GradeMatriz* projecao = u.grade(QStringLiteral("TDBGProjecao"));
    // Bottling grows by a tenth a year; the other uses none.
    const char* anos[4][3] = {{"1060000", "1166000", "1282600"}, {"0", "0", "0"}, {"0", "0", "0"}, {"0", "0", "0"}};
    // Rows are the uses and columns the years, counted on from cAno1, so the three year columns
    // have to stay side by side. The first row grows as 1.060.000 x 1,1 = 1.166.000 and 1.166.000
    // x 1,1 = 1.282.600. The other rows get a typed 0 instead of being skipped.
    for (int uso = 0; uso < 4; ++uso)
        for (int ano = 0; ano < 3; ++ano)
            u.digitaCelula(projecao, uso, frmAguaMineralProjecaoMovProd::cAno1 + ano, QLatin1String(anos[uso][ano]));
    // By hand: 1.060.000 + 1.166.000 + 1.282.600 = 3.508.600 l.
    Igual(projecao->textoCelula(0, frmAguaMineralProjecaoMovProd::cTotal), QStringLiteral("3.508.600"),
          QStringLiteral("the projected bottling"));
    u.contaConferencia();
    u.digita(QStringLiteral("txtNumeroLinhas"), QStringLiteral("2"));
    u.digita(QStringLiteral("txtCapacidade"), QStringLiteral("12000"));
    u.grava(QStringLiteral("Registro incluído."));
}

// Types just the ICMS and the CFEM paid of each month. The operations in the footer are not typed
// here; they match the sales of MovimentaAgua, which must be saved first. The net revenue follows
// as 468.000 - 84.240 = 383.760, and 2 % of that is the 7.675,20 paid.
void CfemAgua(Usuario& u, const Envasadora& e)
{
    using namespace mineracao::cfem;
    u.abreNo(QStringLiteral("C1.4.1.6.3"));
    u.escolhe(QStringLiteral("cmbMina"), e.complexo);
    GradeMatriz* apuracao = u.grade(QStringLiteral("tdbgridCFEM2"));
    for (const MesAgua& m : kMesesAgua) {
        u.digitaCelula(apuracao, m.mes, aICMS, QLatin1String(m.icms));
        u.digitaCelula(apuracao, m.mes, aRecolhida, QLatin1String(m.recolhida));
    }
    // By hand: operations 468.000,00; ICMS 84.240,00; net revenue 383.760,00; CFEM paid 7.675,20.
    Igual({apuracao->rodape(aOperacoes), apuracao->rodape(aICMS), apuracao->rodape(aFaturamento),
           apuracao->rodape(aRecolhida)},
          {"468.000,00", "84.240,00", "383.760,00", "7.675,20"}, QStringLiteral("the CFEM's year"));
    u.contaConferencia();
    u.grava(QStringLiteral("Registro incluído."));
}

// Fills two screens, with one record per container type in each. Container types, municipalities
// and buyers' names go through QString::fromUtf8 because they may hold accented letters. States,
// figures and labels are plain ASCII, for which QLatin1String is enough; an accented text read
// that way would come out garbled.
void MercadoAgua(Usuario& u, const Envasadora& e)
{
    // Where each container type went: plastic bottles 70 % to Belo Horizonte and 30 % to São Paulo; large bottles
    // all in the complex's own region.
    u.abreNo(QStringLiteral("C1.4.1.7.1"));
    const struct {
        const char* envase;
        // State, municipality and percentage of each destination. The percentages of one container
        // type must add up to 100, here 70 + 30 and 100 alone, because the total label is compared
        // with "Total: 100 %".
        QList<std::tuple<const char*, const char*, const char*>> destinos;
        const char* interno;
    } distribuicoes[] = {
        {"Garrafa plástica", {{"MG", "Belo Horizonte", "70"}, {"SP", "São Paulo", "30"}}, "Mercado Interno: 100 %"},
        {"Garrafão", {{"MG", "Caxambu", "100"}}, "Mercado Interno: 100 %"},
    };
    // The first record uses the form as abreNo leaves it; each further one starts with novo.
    bool primeira = true;
    for (const auto& d : distribuicoes) {
        if (!primeira)
            u.novo();
        primeira = false;
        u.escolhe(QStringLiteral("UccmbMina"), e.complexo);
        u.escolhe(QStringLiteral("UCcmbMinerio"), QString::fromUtf8(d.envase));
        for (const auto& [uf, municipio, parte] : d.destinos) {
            u.escolhe(QStringLiteral("UCcmbPais"), QStringLiteral("Brasil"));
            u.escolhe(QStringLiteral("UCcmbUF"), QLatin1String(uf));
            u.escolhe(QStringLiteral("UCcmbMunicipio"), QString::fromUtf8(municipio));
            u.digita(QStringLiteral("txtPercentual"), QLatin1String(parte));
            u.clica(QStringLiteral("cmdExcluirMunicipio"));
        }
        Igual(u.texto(QStringLiteral("lblTotalMercado")), QStringLiteral("Total: 100 %"),
              QStringLiteral("the distribution of ") + QString::fromUtf8(d.envase));
        // Every destination is in Brasil, so the home market takes the whole 100 %. A destination
        // abroad would need another text in interno.
        Igual(u.texto(QStringLiteral("lblTotalMercadoInterno")), QLatin1String(d.interno),
              QStringLiteral("the home market of ") + QString::fromUtf8(d.envase));
        u.contaConferencia();
        u.grava(QStringLiteral("Registro incluído."));
    }

    // The principal buyers: of plastic bottles a distributor that took 200.000 of the 360.000 litres; of large
    // bottles a supermarket chain that took 350.000 of the 600.000.
    u.abreNo(QStringLiteral("C1.4.1.7.2"));
    // The values keep the prices of the movement: 160.000 / 200.000 = R$ 0,80 a litre and 105.000
    // / 350.000 = R$ 0,30. Neither buyer takes more than the year's sales of its container type.
    const struct {
        const char* envase;
        const char* id;
        const char* nome;
        const char* quantidade;
        const char* valor;
        const char* municipio;
    } compradores[] = {
        {"Garrafa plástica", "12345678000195", "distribuidora mineira de bebidas", "200000", "160000,00",
         "Belo Horizonte"},
        {"Garrafão", "45678901000175", "supermercados do sul de minas", "350000", "105000,00", "Caxambu"},
    };
    // The flag was left false by the loop above. Without this reset the first buyer would start
    // with novo on a screen just opened.
    primeira = true;
    for (const auto& c : compradores) {
        if (!primeira)
            u.novo();
        primeira = false;
        u.escolhe(QStringLiteral("cmbMinaAguaMineral"), e.complexo);
        u.escolhe(QStringLiteral("cmbProdComercializado"), QString::fromUtf8(c.envase));
        u.digita(QStringLiteral("txtCPFCNPJ_0"), QLatin1String(c.id));
        // Tab leaves the id field, so whatever the screen does on leaving it is over before the
        // name is typed.
        u.tecla(Qt::Key_Tab);
        u.digita(QStringLiteral("txtNomeConsumidor_0"), QString::fromUtf8(c.nome));
        u.digita(QStringLiteral("txtQtdProdBruto_0"), QLatin1String(c.quantidade));
        u.digita(QStringLiteral("txtValorProdBruto_0"), QLatin1String(c.valor));
        // The state is fixed because both buyers' municipalities are in Minas Gerais. A buyer
        // elsewhere would need a state of its own in the table.
        u.escolhe(QStringLiteral("cmbUF"), QStringLiteral("MG"));
        u.escolhe(QStringLiteral("cmbMunicipio"), QString::fromUtf8(c.municipio));
        u.clica(QStringLiteral("cmdIncluirMunicipioUF_0"));
        u.grava(QStringLiteral("Registro incluído."));
    }
}

// Types the cost items and checks that the screen adds them up and spreads them over the litres
// sold, so MovimentaAgua has to be saved before this runs.
void CustoAgua(Usuario& u, const Envasadora& e)
{
    using enum unidades::ColunaCusto;
    u.abreNo(QStringLiteral("C1.4.1.8"));
    u.escolhe(QStringLiteral("UccmbMina"), e.complexo);
    u.escolhe(QStringLiteral("UCDenominaMinerio"), QStringLiteral("Envasamento"));
    GradeMatriz* itens = u.grade(QStringLiteral("TDBGrid1"));
    // The year's costs in whole reais, item by item (the subtotal rows 3 and 7 are the screen's).
    const std::pair<int, const char*> custos[] = {{0, "240000"}, {1, "96000"}, {2, "48000"}, {4, "19200"}, {5, "9600"}};
    // Rows 0 to 2 are the direct costs and 4 and 5 the indirect ones. Typing stays off rows 3 and
    // 7, whose subtotals are read back below.
    for (const auto& [linha, valor] : custos)
        u.digitaCelula(itens, linha, cValor, QLatin1String(valor));
    // This unit figure goes into a grid of its own and does not enter the average: the total
    // expected below is 412.800 / 960.000 = 0,43, not 0,49.
    u.digitaCelula(u.grade(QStringLiteral("TDBGrid2")), 0, cUnitario, QStringLiteral("0,49"));
    // By hand: direct 240.000 + 96.000 + 48.000 = 384.000; indirect 19.200 + 9.600 = 28.800; in all 412.800 over
    // the 960.000 litres bottled: R$ 0,43 a litre.
    Igual({itens->textoCelula(3, cValor), itens->textoCelula(7, cValor)}, {"384.000,00", "28.800,00"},
          QStringLiteral("the cost's subtotals"));
    // Row 0 holds the total in the value column, and row 1 the average per litre in the unit
    // column.
    GradeMatriz* total = u.grade(QStringLiteral("msfgCustoMedioTotal"));
    Igual({total->textoCelula(0, cValor), total->textoCelula(1, cUnitario)}, {"412.800,00", "0,43"},
          QStringLiteral("the cost's total"));
    u.contaConferencia();
    u.grava(QStringLiteral("Registro incluído."));
}

void MaoObraAgua(Usuario& u, const Envasadora& e)
{
    MaoObraUnidade(u, QStringLiteral("C1.4.1.11.1"), e.complexo);
}

void InvestimentoAgua(Usuario& u, const Envasadora& e)
{
    InvestimentoUnidade(u, QStringLiteral("C1.4.1.12"), e.complexo);
}

// Sends machines to one screen and inputs to the other as pairs of item and quantity. The 850000
// kWh of electricity is the same figure MatrizEnergeticaAgua passes on, so the two should change
// together.
void ItensAgua(Usuario& u, const Envasadora& e)
{
    ItensDaUnidade(
        u, QStringLiteral("C1.4.1.9"), e.complexo,
        {{QStringLiteral("Bomba d'água"), QStringLiteral("3")}, {QStringLiteral("Filtro"), QStringLiteral("2")}});
    ItensDaUnidade(u, QStringLiteral("C1.4.1.10"), e.complexo,
                   {{QStringLiteral("Energia elétrica (kWh)"), QStringLiteral("850000")},
                    {QStringLiteral("Óleo diesel (L)"), QStringLiteral("12000")}});
}

// Passes the consumption twice, without and with the thousands point. ConfereAgua looks for the
// second form, "850.000", in the energy balance.
void MatrizEnergeticaAgua(Usuario& u, const Envasadora& e)
{
    MatrizEnergetica(u, {{QStringLiteral("lstAguaMineral"), e.complexo}}, QStringLiteral("850000"),
                     QStringLiteral("850.000"));
}

// Reopens seven of the chapter's screens and compares what they show, without typing or saving. It
// chooses no complex in them, so it relies on each screen showing the stored record when opened.
// The expected figures repeat those of the filling functions and have to be kept in step with
// them.
void ConfereAgua(Usuario& u, const Envasadora& e, const Titulo& t)
{
    using namespace mineracao::cfem;
    using enum unidades::ColunaCusto;
    u.abreNo(QStringLiteral("C1.4.1.1"));
    Igual(u.texto(QStringLiteral("txtNome")), e.complexo, QStringLiteral("the complex"));
    u.contaConferencia();
    u.abreNo(QStringLiteral("C1.4.1.3"));
    Igual(u.texto(QStringLiteral("txtFonte")), e.fonte, QStringLiteral("the well"));
    Igual(u.texto(QStringLiteral("UCcmbVELM")), t.processo, QStringLiteral("the well's title"));
    u.contaConferencia();
    u.abreNo(QStringLiteral("C1.4.1.6.1"));
    Igual(Rodapes(u.grade(QStringLiteral("TDBGVendaQtd")), 1), {"0", "360.000", "0", "600.000", "0", "960.000"},
          QStringLiteral("the litres sold, stored"));
    Igual(Rodapes(u.grade(QStringLiteral("TDBGVendaValor")), 1),
          {"0,00", "288.000,00", "0,00", "180.000,00", "0,00", "468.000,00"}, QStringLiteral("the sales, stored"));
    u.contaConferencia();
    u.abreNo(QStringLiteral("C1.4.1.6.3"));
    GradeMatriz* apuracao = u.grade(QStringLiteral("tdbgridCFEM2"));
    Igual({apuracao->rodape(aOperacoes), apuracao->rodape(aICMS), apuracao->rodape(aFaturamento),
           apuracao->rodape(aRecolhida)},
          {"468.000,00", "84.240,00", "383.760,00", "7.675,20"}, QStringLiteral("the CFEM, stored"));
    u.contaConferencia();
    u.abreNo(QStringLiteral("C1.4.1.8"));
    GradeMatriz* total = u.grade(QStringLiteral("msfgCustoMedioTotal"));
    Igual({total->textoCelula(0, cValor), total->textoCelula(1, cUnitario)}, {"412.800,00", "0,43"},
          QStringLiteral("the cost, stored"));
    u.contaConferencia();
    u.abreNo(QStringLiteral("C1.4.1.12"));
    GradeMatriz* itens = u.grade(QStringLiteral("GridInvestimento"));
    // These two totals have to match the amounts InvestimentoUnidade enters for InvestimentoAgua.
    Igual({itens->rodape(TelaInvestimento::cRealizado), itens->rodape(TelaInvestimento::cPrevisto)},
          {"195.000,00", "200.000,00"}, QStringLiteral("the investments, stored"));
    u.contaConferencia();
    u.abreNo(QStringLiteral("C1.8.1"));
    Igual(u.grade(QStringLiteral("TDBGridBalanco"))->rodape(TelaMatriz::bAnoBase), QStringLiteral("850.000"),
          QStringLiteral("the energy consumed, stored"));
    u.contaConferencia();
    u.fechaTela();
}

} // namespace zev::estrada
