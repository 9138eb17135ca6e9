/*
 * Types one mine through its chapters, from its registration to its investments, and compares what
 * the program computes with sums done by hand. The screens share one set of figures: 300.000 t
 * produced, 120.000 t sold for R$ 6.000.000,00 and 150.000 t sent to the plant. MovimentaMina
 * stores them, CfemMina and CustoMina get totals derived from them, and ConfereMina finds them
 * again on reopened screens. A figure changed in one place therefore has to be changed in the
 * expected values of the others. The mine and its ore must be stored first, because the later
 * screens pick them by name.
 */
#include "Lavra.h"

#include "Unidades.h"
#include "Usuario.h"

#include "controls/GradeMatriz.h"
#include "controls/TelaCapitulo.h"
#include "controls/ValorMonetario.h"
#include "mining/custo/frmCustoLavraMina.h"
#include "mining/movimento/frmProducaoBrutaMP.h"
#include "mining/movimento/frmTransferencia.h"
#include "mining/projecao/frmProducaoBrutaProjCaract.h"
#include "mining/recursos/AbaGeologia.h"
#include "mining/recursos/AbaPesquisa.h"
#include "mining/recursos/AbaReservas.h"
#include "mining/recursos/frmMinRecursosMinerais.h"
#include "unidades/catalogos/frmCadastroCatalogo.h"
#include "unidades/cfem/GradeCFEM.h"
#include "unidades/custo/FolhaCusto.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace zev::estrada {

namespace {

// The mine's polygon, corner by corner, on the open mine screen's first tab.
void poligonoMina(Usuario& u)
{
    // The corners go round a square, each differing from the one before in a single coordinate;
    // the first is not repeated at the end.
    const char* cantos[][2] = {
        {"1936000", "4312000"}, {"1936000", "4314000"}, {"1938000", "4314000"}, {"1938000", "4312000"}};
    // The last argument of ponto() is false for the first corner and true for those that follow
    // it.
    bool primeiro = true;
    for (const auto& [latitude, longitude] : cantos) {
        u.ponto(QStringLiteral("UCCoordenadas"), QLatin1String(latitude), QLatin1String(longitude), !primeiro);
        primeiro = false;
    }
}

// Its central point, on the second tab.
void centroMina(Usuario& u)
{
    // The middle of the square above: (1936000 + 1938000) / 2 = 1937000 and (4312000 + 4314000) /
    // 2 = 4313000. Move it along with the corners if they change.
    u.ponto(QStringLiteral("UCCoordenadas1"), QStringLiteral("1937000"), QStringLiteral("4313000"));
}

} // namespace

// Leaves two records behind: the mine itself and, on a second screen, its link to the title. The
// title must already be registered, and its list of substances must not be empty, since the first
// one is taken without asking.
void CadastraMina(Usuario& u, const Mineradora& m, const Titulo& t)
{
    u.abreNo(QStringLiteral("C1.2.1.1"));
    // A form whose OperacaoForm is already 1 stands ready for a new record, so novo() is called
    // only for the other states. The same test precedes the other new records below.
    if (u.tela()->OperacaoForm != 1)
        u.novo();
    // Typed in small letters while the lookups further down use m.mina as it is, so m.mina has to
    // be written the way the program stores it.
    u.digita(QStringLiteral("txtMIDBCadMina"), m.mina.toLower());
    u.escolhe(QStringLiteral("cmbMIDBMunicipiodeSituacaodaJazidaMina"), m.municipio);
    u.escolhe(QStringLiteral("cmbSubstancia"), t.substancias.first());
    u.digita(QStringLiteral("txtMIDBLocalizacaoViasdeAcesso"),
             QStringLiteral("Rodovia MG-129, km 12, acesso pela serra"));
    u.escolhe(QStringLiteral("cmbMIDBPosicionamentoGeopolitico"), QStringLiteral("Área rural"));
    // A choice in the list is not yet part of the record; this button adds it. cmdDown and
    // cmdFaseExaustao_down do the same for the mining method and the exhaustion phase.
    u.clica(QStringLiteral("cmdgeopoliticoAdd"));
    poligonoMina(u);
    u.escolhe(QStringLiteral("cmbMIMDBModMetodoLavra"), QStringLiteral("Céu Aberto"));
    u.escolhe(QStringLiteral("cmbMIMDBMetodoLavra"), QStringLiteral("Bancadas sucessivas em cava"));
    u.clica(QStringLiteral("cmdDown"));
    u.digita(QStringLiteral("txtMINDBRecuperacaoLavraMetodo"), QStringLiteral("92"));

    // Tabs are counted from 0, so this is the second one. The fields from here to the save, the
    // central point among them, are on it.
    u.aba(QStringLiteral("SSTab1"), 1);
    // Waste to ore, 1,8 to 1. MeioAmbienteMina types the waste that follows from it and from the
    // year's production.
    u.digita(QStringLiteral("txtMIMDBRelacaoEsterilMinerio0"), QStringLiteral("1,8"));
    u.clica(QStringLiteral("optNao"));
    u.digita(QStringLiteral("txtProdutividadeMediaMaoObra"), QStringLiteral("2,5"));
    u.escolhe(QStringLiteral("cmbUnidadeProdutividade"), QStringLiteral("t/homem/hora"));
    centroMina(u);
    u.digita(QStringLiteral("mskMIDBDataInicioOper"), QStringLiteral("041995"));
    u.digita(QStringLiteral("TxtVida"), QStringLiteral("18"));
    u.digita(QStringLiteral("txtFrentesdeLavra"), QStringLiteral("3"));
    u.escolhe(QStringLiteral("cmbGrauMecanizacao"), QStringLiteral("Mecanizada"));
    u.clica(QStringLiteral("optOperadaNao"));
    u.escolhe(QStringLiteral("cmbFaseExaustao"), QStringLiteral("Reflorestamento"));
    u.clica(QStringLiteral("cmdFaseExaustao_down"));
    u.grava(QStringLiteral("Registro incluído."));

    // The title grouped into the mine.
    u.abreNo(QStringLiteral("C1.2.1.2"));
    // The mine is chosen from a list by its name, so the record above has to be saved before this
    // screen is opened.
    u.escolhe(QStringLiteral("cmbMina"), m.mina);
    u.clicaItem(QStringLiteral("lstVELMsZEV"), t.processo);
    u.clica(QStringLiteral("cmdAdicionar"));
    u.grava();
}

namespace {

// qobject_cast gives null when the node opens some other screen or none; the check turns that into
// a plain message before the pointer is used.
frmMinRecursosMinerais* abreRecursos(Usuario& u)
{
    auto* recursos = qobject_cast<frmMinRecursosMinerais*>(u.abreNo(QStringLiteral("C1.2.1.3.1")));
    Exige(recursos != nullptr, QStringLiteral("the mineral-resources screen did not open"));
    return recursos;
}

// Declared ahead because the two functions that call it come before its body. The unnamed
// namespace is the same one when it is opened again below, so this is the same function.
void reservaEPesquisa(Usuario& u, const Mineradora& m, const Titulo& t, frmMinRecursosMinerais* recursos);

} // namespace

// Gives a mine that is already stored its polygon and central point, leaving its other fields
// alone. The name shown is checked first, so that the points don't go to another mine, and the
// save has to answer "Registro alterado." because no new record is made.
void LocalizaMina(Usuario& u, const Mineradora& m)
{
    u.abreNo(QStringLiteral("C1.2.1.1"));
    Igual(u.texto(QStringLiteral("txtMIDBCadMina")), m.mina, QStringLiteral("the mine shown"));
    poligonoMina(u);
    u.aba(QStringLiteral("SSTab1"), 1);
    centroMina(u);
    u.grava(QStringLiteral("Registro alterado."));
}

// Goes through all three tabs of the resources screen: geology here, reserve and research in
// reservaEPesquisa. The ore has to be tied to the mine in the geology before a reserve of it can
// be entered.
void RecursosMina(Usuario& u, const Mineradora& m, const Titulo& t)
{
    frmMinRecursosMinerais* recursos = abreRecursos(u);
    // The ore the mine holds, and its geology.
    AbaGeologia* geologia = recursos->geologia();
    // Each tab keeps its own OperacaoForm and is saved on its own, so the state is asked of the
    // tab and not of the whole screen.
    if (geologia->OperacaoForm != 1)
        u.novo(geologia);
    u.escolhe(QStringLiteral("UCCmbMinaGeologia"), m.mina, geologia);
    // An empty unit says that the catalogue already has the ore, and the dialog is skipped.
    if (!m.unidadeMinerio.isEmpty()) {
        // The ore is not in the catalogue: the user adds it through the ore dialog, which gives it to the list.
        u.clica(QStringLiteral("cmdCadastrarMinerio"), geologia);
        // This dialog is fetched after the click instead of being answered by a prepared handler,
        // so the steps in it run in line with the rest.
        auto* dialogo = u.janelaAberta<frmCadastroMinerio>();
        Exige(dialogo != nullptr, QStringLiteral("the ore dialog did not open"));
        // The typing that follows is meant for the dialog, so it is made the active window; once
        // it has gone, the geology tab is activated again for the same reason.
        Usuario::ativa(dialogo);
        u.digita(QStringLiteral("TxtMinerio"), m.minerio, dialogo);
        u.escolhe(QStringLiteral("cmbUnidade"), m.unidadeMinerio, dialogo);
        u.clica(QStringLiteral("cmdSalvar"), dialogo);
        u.confere();
        // Lets Qt finish deleting the saved dialog, which otherwise could still be found by the
        // check that it closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Exige(u.janelaAberta<frmCadastroMinerio>() == nullptr, QStringLiteral("the ore dialog stayed open"));
        Usuario::ativa(geologia);
    }
    u.escolhe(QStringLiteral("UCCmbMinerioExistente"), m.minerio, geologia);
    u.clica(QStringLiteral("cmdIncluirMinerio"), geologia);
    u.escolhe(QStringLiteral("UCCmbMorfologia"), QStringLiteral("Estratiforme"), geologia);
    // Typed as free text, unlike the morphology above it, which is picked from the list's entries.
    u.digita(QStringLiteral("UCCmbParagenese"), QStringLiteral("hematita, magnetita e quartzo"), geologia);
    u.grava(QStringLiteral("Registro incluído."), geologia);
    reservaEPesquisa(u, m, t, recursos);
}

// For a mine whose geology is already stored: the same reserve and research, without entering the
// ore again.
void ReservaMina(Usuario& u, const Mineradora& m, const Titulo& t)
{
    reservaEPesquisa(u, m, t, abreRecursos(u));
}

namespace {

// Expects the mine, the title and the ore to be registered, since it picks all three by name. The
// screen is handed in already open, so that RecursosMina can go straight on from the geology.
void reservaEPesquisa(Usuario& u, const Mineradora& m, const Titulo& t, frmMinRecursosMinerais* recursos)
{
    // Its reserve under the title, with the iron it holds: measured 12.000.000 t with 7.680.000 t of iron, mineable
    // 10.000.000 t with 6.400.000 t.
    u.aba(QStringLiteral("SSTab1"), frmMinRecursosMinerais::AbaReservas);
    AbaReservas* reservas = recursos->reservas();
    if (reservas->OperacaoForm != 1)
        u.novo(reservas);
    u.escolhe(QStringLiteral("cmbMina"), m.mina, reservas);
    u.escolhe(QStringLiteral("cmbVELM"), t.processo, reservas);
    u.escolhe(QStringLiteral("cmbMinerio"), m.minerio, reservas);
    u.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"), reservas);
    u.clica(QStringLiteral("cmdIncluirSubstancia"), reservas);
    // Row 0 is the measured reserve and row 3 the mineable one. The grades follow from iron over
    // ore: 7.680.000 / 12.000.000 and 6.400.000 / 10.000.000 are both 0,64. The fields come from
    // the tab's accessors, but digita() wants a name, hence objectName().
    u.digita(reservas->massaVolume(0)->objectName(), QStringLiteral("12000000"), reservas);
    u.digita(reservas->contido(0)->objectName(), QStringLiteral("7680000"), reservas);
    u.digita(reservas->massaVolume(3)->objectName(), QStringLiteral("10000000"), reservas);
    u.digita(reservas->contido(3)->objectName(), QStringLiteral("6400000"), reservas);
    // Moves the focus out of the last field typed, so the grades are read after it has been left.
    u.foca(reservas->massaVolume(1)->objectName(), reservas);
    // By hand: 64 % both.
    Igual({reservas->teor(0)->text(), reservas->teor(3)->text()}, {"64,000", "64,000"},
          QStringLiteral("the reserves' grades"));
    u.contaConferencia();
    u.clica(QStringLiteral("optReavReservaNao"), reservas);
    u.clica(QStringLiteral("optAltPAENao"), reservas);
    u.grava(QStringLiteral("Registro incluído."), reservas);

    // No mineral research in the base year.
    u.aba(QStringLiteral("SSTab1"), frmMinRecursosMinerais::AbaPesquisa);
    AbaPesquisa* pesquisa = recursos->pesquisa();
    if (pesquisa->OperacaoForm != 1)
        u.novo(pesquisa);
    // Even the answer "no research" is a record of its own and has to name its mine.
    u.escolhe(QStringLiteral("UCCmbMinaPesquisaMineral"), m.mina, pesquisa);
    u.clica(QStringLiteral("OptNao"), pesquisa);
    u.grava(QStringLiteral("Registro incluído."), pesquisa);
}

} // namespace

// The work is done by the shared CadastraTecnico; only the chapter's node and the mine's name and
// technician are particular to this unit.
void CadastraTecnicoMina(Usuario& u, const Mineradora& m, bool guardado)
{
    CadastraTecnico(u, QStringLiteral("C1.2.1.4"), m.mina, m.tecnico, guardado);
}

// Enters the year's raw production with the sales, stock and transfer that go with it. Besides the
// title and ore, it needs the plant m.usina to exist, because the transferred ore is assigned to
// it before the save.
void MovimentaMina(Usuario& u, const Mineradora& m, const Titulo& t)
{
    using Tela = frmProducaoBrutaMP;
    u.abreNo(QStringLiteral("C1.2.1.5.1"));
    if (u.tela()->OperacaoForm != 1)
        u.novo();
    u.escolhe(QStringLiteral("cmbMina"), m.mina);
    u.escolhe(QStringLiteral("cmbVELM"), t.processo);
    u.escolhe(QStringLiteral("cmbMinerio"), m.minerio);
    // Quantities and values are two grids with the same rows, row 0 being January, so one month is
    // typed into both.
    GradeMatriz* quantidades = u.grade(QStringLiteral("TdbGridProd"));
    GradeMatriz* valores = u.grade(QStringLiteral("TdbGridProdVlr"));
    // Tonnes produced, sold (for R$ 50,00 a tonne) and transferred to the plant, January to March.
    const struct {
        int mes;
        const char* producao;
        const char* venda;
        const char* valorVenda;
        const char* transferencia;
    } meses[] = {{0, "100000", "40000", "2000000", "50000"},
                 {1, "90000", "35000", "1750000", "45000"},
                 {2, "110000", "45000", "2250000", "55000"}};
    // Each month leaves 10.000 t over, for example 100.000 - 40.000 - 50.000 in January. The three
    // months add 30.000 t to the stock, which is how 20.000 t become 50.000 t.
    for (const auto& mes : meses) {
        u.digitaCelula(quantidades, mes.mes, Tela::QtdProducao, QLatin1String(mes.producao));
        u.digitaCelula(quantidades, mes.mes, Tela::QtdVenda, QLatin1String(mes.venda));
        u.digitaCelula(quantidades, mes.mes, Tela::QtdTransfTratamento, QLatin1String(mes.transferencia));
        u.digitaCelula(valores, mes.mes, Tela::ValorVenda, QLatin1String(mes.valorVenda));
    }
    // By hand: 300.000 t produced, 120.000 t sold for R$ 6.000.000,00, 150.000 t to the plant; from 20.000 t at
    // the start the stock ends at 20.000 + 300.000 - 120.000 - 150.000 = 50.000 t.
    Igual({quantidades->rodape(Tela::QtdProducao), quantidades->rodape(Tela::QtdVenda),
           quantidades->rodape(Tela::QtdTransfTratamento), valores->rodape(Tela::ValorVenda)},
          {"300.000,00", "120.000,00", "150.000,00", "6.000.000,00"}, QStringLiteral("the raw movement's totals"));
    u.contaConferencia();
    // The question whether the ore sold went to a plant inside the mine comes only for a sale alone.
    Exige(u.tela()->findChild<QWidget*>(QStringLiteral("Frame2"))->isHidden(),
          QStringLiteral("the raw movement asks of its sale, which the transfer answers"));
    // Typed only after the months, so the final stock compared below takes in the whole movement.
    // The Tab key leaves the field before the result is read.
    u.digita(QStringLiteral("txtEstInicial"), QStringLiteral("20000"));
    u.tecla(Qt::Key_Tab);
    Igual(u.texto(QStringLiteral("txtEstFinal")), QStringLiteral("50.000,00"), QStringLiteral("the final stock"));
    u.contaConferencia();
    u.clica(QStringLiteral("optProdTerrenoNao"));
    // This list writes the entry as "Ferro", where the reserves' list has "FERRO"; the two texts
    // are not interchangeable.
    u.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("Ferro"));
    u.clica(QStringLiteral("cmdIncluirSubstancia"));
    // The iron in the ore produced, at the reserve's grade: 64 % of 300.000 t is 192.000 t.
    u.digita(QStringLiteral("txtResMedCont"), QStringLiteral("192000"));
    u.tecla(Qt::Key_Tab);
    // The plant that takes the 150.000 t, in the plant-feed dialog.
    u.noDialogo<frmTransferencia>([&u, &m](frmTransferencia* d) {
        // Runs inside the dialog, once the click on cmdTransferencia below has opened it. The
        // quantity has to equal the grid's transfer total, 50.000 + 45.000 + 55.000 = 150.000 t.
        u.escolhe(QStringLiteral("cmbUsina"), m.usina, d);
        u.digita(QStringLiteral("txtQuantidade"), QStringLiteral("150000"), d);
        // Saving does not end the dialog; it is left with cmdRetornar afterwards.
        u.clicaAcao(d->botao(TelaCapitulo::BotaoSalvar), d);
        u.clica(QStringLiteral("cmdRetornar"), d);
    });
    u.clica(QStringLiteral("cmdTransferencia"));
    u.confere();
    u.grava(QStringLiteral("Registro incluído."));
}

// Fills in the ore expected in the three coming years; the cast is needed to reach the year fields
// through txtAno().
void ProjetaMina(Usuario& u, const Mineradora& m)
{
    auto* tela = qobject_cast<frmProducaoBrutaProjCaract*>(u.abreNo(QStringLiteral("C1.2.1.5.2")));
    Exige(tela != nullptr, QStringLiteral("the raw projection screen did not open"));
    u.escolhe(QStringLiteral("cmbMina"), m.mina);
    u.escolhe(QStringLiteral("cmbMinerio"), m.minerio);
    // The tonnes expected in the next three years.
    const char* anos[] = {"1250000", "1300000", "1350000"};
    // The year fields are numbered from 1 and the array from 0: txtAno(1) receives 1250000 and
    // txtAno(3) 1350000.
    for (int i = 0; i < 3; ++i)
        u.digita(tela->txtAno(i + 1)->objectName(), QLatin1String(anos[i]));
    u.digita(QStringLiteral("txtCaractFisica"), QStringLiteral("granulado e finos"));
    u.digita(QStringLiteral("txtCaractQuimica"), QStringLiteral("Fe 64 %, SiO2 4 %"));
    u.grava(QStringLiteral("Registro incluído."));
}

// Types only the ICMS and the CFEM paid; the value of the operations is never typed, as it comes
// from the sales. MovimentaMina therefore has to be saved first.
void CfemMina(Usuario& u, const Mineradora& m)
{
    using namespace mineracao::cfem;
    u.abreNo(QStringLiteral("C1.2.1.5.3"));
    u.escolhe(QStringLiteral("cmbMina"), m.mina);
    // The ore of the group, ticked in the list of the line's ores.
    u.clica(QStringLiteral("btGrid"));
    GradeMatriz* minerios = u.grade(QStringLiteral("TDBGMineriosII"));
    // Column 0 of the list holds the ore's name and column 2 its tick. The list is unfolded by
    // btGrid and folded again by a second click on it.
    u.clicaCelula(minerios, LinhaDe(minerios, 0, m.minerio.section(u' ', 0, -1)), 2);
    u.clica(QStringLiteral("btGrid"));
    GradeMatriz* apuracao = u.grade(QStringLiteral("tdbgridCFEM2"));
    // The value of the operations is the sales' (the ore sent to the plant has none). ICMS 12 %, CFEM paid 2 % of
    // the net revenue.
    const std::tuple<int, const char*, const char*> meses[] = {
        {0, "240000", "35200"}, {1, "210000", "30800"}, {2, "270000", "39600"}};
    // January as an example: 12 % of the 2.000.000 sold is 240.000 of ICMS; the net 1.760.000 at 2
    // % gives 35.200 of CFEM. February and March follow the same rule from 1.750.000 and
    // 2.250.000.
    for (const auto& [mes, icms, recolhida] : meses) {
        u.digitaCelula(apuracao, mes, aICMS, QLatin1String(icms));
        u.digitaCelula(apuracao, mes, aRecolhida, QLatin1String(recolhida));
    }
    // By hand: operations 6.000.000,00; ICMS 720.000,00; net revenue 5.280.000,00; CFEM paid 105.600,00.
    Igual({apuracao->rodape(aOperacoes), apuracao->rodape(aICMS), apuracao->rodape(aFaturamento),
           apuracao->rodape(aRecolhida)},
          {"6.000.000,00", "720.000,00", "5.280.000,00", "105.600,00"}, QStringLiteral("the raw CFEM's year"));
    u.contaConferencia();
    u.grava(QStringLiteral("Registro incluído."));
}

// Fills in two screens, the distribution of the ore sold and its principal buyer, each saved as a
// record of its own.
void MercadoMina(Usuario& u, const Mineradora& m)
{
    // Where the ore sold went: 60 % to Ipatinga's steel works, 40 % abroad to China; all of it to steel making.
    u.abreNo(QStringLiteral("C1.2.1.6.1"));
    u.escolhe(QStringLiteral("UccmbMina"), m.mina);
    u.escolhe(QStringLiteral("UCcmbMinerio"), m.minerio);
    // A Brazilian destination takes a state and a municipality; the foreign one further down is
    // given by its country alone.
    u.escolhe(QStringLiteral("UCcmbPais"), QStringLiteral("Brasil"));
    u.escolhe(QStringLiteral("UCcmbUF"), QStringLiteral("MG"));
    u.escolhe(QStringLiteral("UCcmbMunicipio"), QStringLiteral("Ipatinga"));
    u.digita(QStringLiteral("txtPercentual"), QStringLiteral("60"));
    // In spite of its name, the button enters the destination just typed: after its two clicks the
    // totals read 60 and 40.
    u.clica(QStringLiteral("cmdExcluirMunicipio"));
    u.escolhe(QStringLiteral("UCcmbPais"), QStringLiteral("China"));
    u.digita(QStringLiteral("txtPercentual"), QStringLiteral("40"));
    u.clica(QStringLiteral("cmdExcluirMunicipio"));
    EscolheUso(u, QStringLiteral("Siderurgia e Metalurgia"), QStringLiteral("Siderurgia (ferro-gusa e aço)"));
    // The uses are shared out separately from the destinations, so the single use takes the full
    // 100 %.
    u.digita(QStringLiteral("txtPercentualSetorial"), QStringLiteral("100"));
    u.clica(QStringLiteral("cmdIncluirUso"));
    Igual({u.texto(QStringLiteral("lblTotalMercadoInterno")), u.texto(QStringLiteral("lblTotalMercadoExterno")),
           u.texto(QStringLiteral("lblTotalMercado"))},
          {"Mercado Interno: 60 %", "Mercado Externo: 40 %", "Total: 100 %"}, QStringLiteral("the raw distribution"));
    u.contaConferencia();
    u.grava(QStringLiteral("Registro incluído."));

    // The principal buyer: the steel works, of 70.000 of the 120.000 t sold.
    u.abreNo(QStringLiteral("C1.2.1.6.2"));
    u.escolhe(QStringLiteral("cmbMina"), m.mina);
    u.escolhe(QStringLiteral("cmbMinerio"), m.minerio);
    u.digita(QStringLiteral("txtCPFCNPJ_0"), QStringLiteral("45678901000175"));
    // Leaves the id field before the buyer's name is typed into the next one.
    u.tecla(Qt::Key_Tab);
    u.digita(QStringLiteral("txtNomeConsumidor_0"), QStringLiteral("siderurgica do vale do aco"));
    // A fixed entry and not m.minerio, so this buyer suits only a mine whose list offers "Hematita
    // compacta".
    u.escolhe(QStringLiteral("cmbProdBruto_0"), QStringLiteral("Hematita compacta"));
    u.digita(QStringLiteral("txtQtdProdBruto_0"), QStringLiteral("70000"));
    // 70.000 t at the R$ 50,00 a tonne used in MovimentaMina make 3.500.000,00; keep the two in
    // step.
    u.digita(QStringLiteral("txtValorProdBruto_0"), QStringLiteral("3500000,00"));
    u.escolhe(QStringLiteral("cmbUF"), QStringLiteral("MG"));
    u.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Ipatinga"));
    u.clica(QStringLiteral("cmdIncluirMunicipioUF_0"));
    u.escolhe(QStringLiteral("cmbUso_0"), QStringLiteral("Siderurgia e Metalurgia - Siderurgia"));
    u.clica(QStringLiteral("cmdIncluirUso_0"));
    u.grava(QStringLiteral("Registro incluído."));
}

void CustoMina(Usuario& u, const Mineradora& m)
{
    using enum unidades::ColunaCusto;
    auto* tela = qobject_cast<frmCustoLavraMina*>(u.abreNo(QStringLiteral("C1.2.1.7")));
    Exige(tela != nullptr, QStringLiteral("the mining cost screen did not open"));
    u.escolhe(QStringLiteral("UccmbMina"), m.mina);
    u.clica(QStringLiteral("btGrid"));
    GradeMatriz* minerios = u.grade(QStringLiteral("TDBGMineriosII"));
    // The row is searched for by the ore's name and clicked in its mark column, so the order of
    // the ores in the list doesn't matter.
    u.clicaCelula(minerios, LinhaDe(minerios, frmCustoLavraMina::cMinerio, m.minerio), frmCustoLavraMina::cMarca);
    u.clica(QStringLiteral("btGrid"));
    // Some of the ore goes to the plant: the mining cost is given on its own, not with the beneficiation's.
    u.clica(QStringLiteral("OptNao"));
    // By hand: direct 3.000.000 + 1.500.000 + 900.000 = 5.400.000; indirect 300.000 + 150.000 = 450.000; in all
    // 5.850.000 over the 300.000 t produced: R$ 19,50 a tonne.
    FolhaCustoUnidade(u,
                      {{0, QStringLiteral("3000000")},
                       {1, QStringLiteral("1500000")},
                       {2, QStringLiteral("900000")},
                       {4, QStringLiteral("300000")},
                       {5, QStringLiteral("150000")}},
                      QStringLiteral("50,00"), {QStringLiteral("5.400.000,00"), QStringLiteral("450.000,00")},
                      {QStringLiteral("5.850.000,00"), QStringLiteral("19,5000")}, QStringLiteral("mining cost"));
}

// Hands the mine to the shared labour steps under the node of its own chapter.
void MaoObraMina(Usuario& u, const Mineradora& m)
{
    MaoObraUnidade(u, QStringLiteral("C1.2.1.10.1"), m.mina, true);
}

// Records the mine's waste, reforested area, licence and environmental measures as one new record.
void MeioAmbienteMina(Usuario& u, const Mineradora& m)
{
    u.abreNo(QStringLiteral("C1.2.1.11"));
    u.escolhe(QStringLiteral("cmbMina"), m.mina);
    // The production of 300.000 t times the ratio of 1,8 given in CadastraMina: 540.000 t of
    // waste.
    u.digita(QStringLiteral("txtEsteril"), QStringLiteral("540000"));
    u.digita(QStringLiteral("txtReflorestada"), QStringLiteral("12"));
    u.digita(QStringLiteral("txtNumero"), QStringLiteral("lo 0412/2006"));
    // Digits only, in the order day, month, year: 30/06/2012.
    u.digita(QStringLiteral("mskData"), QStringLiteral("30062012"));
    u.digita(QStringLiteral("txtOrgao"), QStringLiteral("copam"));
    // The first entry of each list is ticked by its position, whatever its text says.
    u.marcaItem(QStringLiteral("lstMedidas"), 0, true);
    u.marcaItem(QStringLiteral("lstImpacto"), 0, true);
    u.clica(QStringLiteral("ChkPRADE"));
    u.clica(QStringLiteral("optEmExecucao"));
    u.grava(QStringLiteral("Registro incluído."));
}

// As with the labour, the steps are shared and only the node and the mine's name are given here.
void InvestimentoMina(Usuario& u, const Mineradora& m)
{
    InvestimentoUnidade(u, QStringLiteral("C1.2.1.12"), m.mina);
}

// Opens the screens again and types nothing. It doesn't choose a mine either, so each screen has
// to come up on this one by itself. The expected values repeat those of MovimentaMina, CfemMina
// and CustoMina.
void ConfereMina(Usuario& u, const Mineradora& m)
{
    using Tela = frmProducaoBrutaMP;
    using namespace mineracao::cfem;
    using enum unidades::ColunaCusto;
    u.abreNo(QStringLiteral("C1.2.1.1"));
    Igual(u.texto(QStringLiteral("txtMIDBCadMina")), m.mina, QStringLiteral("the mine"));
    u.contaConferencia();
    u.abreNo(QStringLiteral("C1.2.1.5.1"));
    GradeMatriz* quantidades = u.grade(QStringLiteral("TdbGridProd"));
    // The final stock is compared along with the totals, which shows that the initial stock of
    // 20.000 t was kept too, though it is not read itself.
    Igual({quantidades->rodape(Tela::QtdProducao), quantidades->rodape(Tela::QtdVenda),
           quantidades->rodape(Tela::QtdTransfTratamento),
           u.grade(QStringLiteral("TdbGridProdVlr"))->rodape(Tela::ValorVenda), u.texto(QStringLiteral("txtEstFinal"))},
          {"300.000,00", "120.000,00", "150.000,00", "6.000.000,00", "50.000,00"},
          QStringLiteral("the raw movement, stored"));
    u.contaConferencia();
    u.abreNo(QStringLiteral("C1.2.1.5.3"));
    GradeMatriz* apuracao = u.grade(QStringLiteral("tdbgridCFEM2"));
    Igual({apuracao->rodape(aOperacoes), apuracao->rodape(aFaturamento), apuracao->rodape(aRecolhida)},
          {"6.000.000,00", "5.280.000,00", "105.600,00"}, QStringLiteral("the raw CFEM, stored"));
    u.contaConferencia();
    u.abreNo(QStringLiteral("C1.2.1.7"));
    GradeMatriz* total = u.grade(QStringLiteral("msfgCustoMedioTotal"));
    // Row 0 holds the total cost in its value column and row 1 the cost per tonne in its unit
    // column: 5.850.000 / 300.000 = 19,5.
    Igual({total->textoCelula(0, cValor), total->textoCelula(1, cUnitario)}, {"5.850.000,00", "19,5000"},
          QStringLiteral("the mining cost, stored"));
    u.contaConferencia();
    // Closes the last screen opened, so the next step starts without one.
    u.fechaTela();
}

} // namespace zev::estrada
