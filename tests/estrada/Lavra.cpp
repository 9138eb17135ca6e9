#include "Lavra.h"

#include "Unidades.h"
#include "Usuario.h"

#include "controls/GradeMatriz.h"
#include "controls/TelaCapitulo.h"
#include "controls/ValorMonetario.h"
#include "mining/movimento/frmProducaoBrutaMP.h"
#include "mining/movimento/frmTransferencia.h"
#include "mining/recursos/AbaGeologia.h"
#include "mining/recursos/AbaPesquisa.h"
#include "mining/recursos/AbaReservas.h"
#include "mining/recursos/frmMinRecursosMinerais.h"

#include <QLineEdit>

namespace zev::estrada {

void CadastraMina(Usuario& u, const Mineradora& m, const Titulo& t)
{
    u.abreNo(QStringLiteral("C1.2.1.1"));
    if (u.tela()->OperacaoForm != 1)
        u.novo();
    u.digita(QStringLiteral("txtMIDBCadMina"), m.mina.toLower());
    u.escolhe(QStringLiteral("cmbMIDBMunicipiodeSituacaodaJazidaMina"), m.municipio);
    u.escolhe(QStringLiteral("cmbSubstancia"), t.substancias.first());
    u.digita(QStringLiteral("txtMIDBLocalizacaoViasdeAcesso"),
             QStringLiteral("Rodovia MG-129, km 12, acesso pela serra"));
    u.escolhe(QStringLiteral("cmbMIDBPosicionamentoGeopolitico"), QStringLiteral("Área rural"));
    u.clica(QStringLiteral("cmdgeopoliticoAdd"));
    // The mine's polygon, corner by corner.
    const char* cantos[][2] = {
        {"1936000", "4312000"}, {"1936000", "4314000"}, {"1938000", "4314000"}, {"1938000", "4312000"}};
    bool primeiro = true;
    for (const auto& [latitude, longitude] : cantos) {
        u.ponto(QStringLiteral("UCCoordenadas"), QLatin1String(latitude), QLatin1String(longitude), !primeiro);
        primeiro = false;
    }
    u.escolhe(QStringLiteral("cmbMIMDBModMetodoLavra"), QStringLiteral("Céu Aberto"));
    u.escolhe(QStringLiteral("cmbMIMDBMetodoLavra"), QStringLiteral("Bancadas sucessivas em cava"));
    u.clica(QStringLiteral("cmdDown"));
    u.digita(QStringLiteral("txtMINDBRecuperacaoLavraMetodo"), QStringLiteral("92"));

    u.aba(QStringLiteral("SSTab1"), 1);
    u.digita(QStringLiteral("txtMIMDBRelacaoEsterilMinerio0"), QStringLiteral("1,8"));
    u.clica(QStringLiteral("optNao"));
    u.digita(QStringLiteral("txtProdutividadeMediaMaoObra"), QStringLiteral("2,5"));
    u.escolhe(QStringLiteral("cmbUnidadeProdutividade"), QStringLiteral("t/homem/hora"));
    u.ponto(QStringLiteral("UCCoordenadas1"), QStringLiteral("1937000"), QStringLiteral("4313000"));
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
    u.escolhe(QStringLiteral("cmbMina"), m.mina);
    u.clicaItem(QStringLiteral("lstVELMsZEV"), t.processo);
    u.clica(QStringLiteral("cmdAdicionar"));
    u.grava();
}

void RecursosMina(Usuario& u, const Mineradora& m, const Titulo& t)
{
    auto* recursos = qobject_cast<frmMinRecursosMinerais*>(u.abreNo(QStringLiteral("C1.2.1.3.1")));
    Exige(recursos != nullptr, QStringLiteral("the mineral-resources screen did not open"));
    // The ore the mine holds, and its geology.
    AbaGeologia* geologia = recursos->geologia();
    if (geologia->OperacaoForm != 1)
        u.novo(geologia);
    u.escolhe(QStringLiteral("UCCmbMinaGeologia"), m.mina, geologia);
    u.escolhe(QStringLiteral("UCCmbMinerioExistente"), m.minerio, geologia);
    u.clica(QStringLiteral("cmdIncluirMinerio"), geologia);
    u.escolhe(QStringLiteral("UCCmbMorfologia"), QStringLiteral("Estratiforme"), geologia);
    u.digita(QStringLiteral("UCCmbParagenese"), QStringLiteral("hematita, magnetita e quartzo"), geologia);
    u.grava(QStringLiteral("Registro incluído."), geologia);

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
    u.digita(reservas->massaVolume(0)->objectName(), QStringLiteral("12000000"), reservas);
    u.digita(reservas->contido(0)->objectName(), QStringLiteral("7680000"), reservas);
    u.digita(reservas->massaVolume(3)->objectName(), QStringLiteral("10000000"), reservas);
    u.digita(reservas->contido(3)->objectName(), QStringLiteral("6400000"), reservas);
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
    u.escolhe(QStringLiteral("UCCmbMinaPesquisaMineral"), m.mina, pesquisa);
    u.clica(QStringLiteral("OptNao"), pesquisa);
    u.grava(QStringLiteral("Registro incluído."), pesquisa);
}

void CadastraTecnicoMina(Usuario& u, const Mineradora& m)
{
    CadastraTecnico(u, QStringLiteral("C1.2.1.4"), m.mina, m.tecnico);
}

void MovimentaMina(Usuario& u, const Mineradora& m, const Titulo& t)
{
    using Tela = frmProducaoBrutaMP;
    u.abreNo(QStringLiteral("C1.2.1.5.1"));
    if (u.tela()->OperacaoForm != 1)
        u.novo();
    u.escolhe(QStringLiteral("cmbMina"), m.mina);
    u.escolhe(QStringLiteral("cmbVELM"), t.processo);
    u.escolhe(QStringLiteral("cmbMinerio"), m.minerio);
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
    u.digita(QStringLiteral("txtEstInicial"), QStringLiteral("20000"));
    u.tecla(Qt::Key_Tab);
    Igual(u.texto(QStringLiteral("txtEstFinal")), QStringLiteral("50.000,00"), QStringLiteral("the final stock"));
    u.contaConferencia();
    u.clica(QStringLiteral("optProdTerrenoNao"));
    u.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("Ferro"));
    u.clica(QStringLiteral("cmdIncluirSubstancia"));
    u.digita(QStringLiteral("txtResMedCont"), QStringLiteral("192000"));
    u.tecla(Qt::Key_Tab);
    // The plant that takes the 150.000 t, in the plant-feed dialog.
    u.noDialogo<frmTransferencia>([&u, &m](frmTransferencia* d) {
        u.escolhe(QStringLiteral("cmbUsina"), m.usina, d);
        u.digita(QStringLiteral("txtQuantidade"), QStringLiteral("150000"), d);
        u.clicaAcao(d->botao(TelaCapitulo::BotaoSalvar), d);
        u.clica(QStringLiteral("cmdRetornar"), d);
    });
    u.clica(QStringLiteral("cmdTransferencia"));
    u.confere();
    u.grava(QStringLiteral("Registro incluído."));
}

} // namespace zev::estrada
