/*
 * Runs the mine-specific part of the cost screen: the question on joint mining and beneficiation
 * costs, the reading of a stored group and the checks and writes of a save. The question drives
 * the rest: "Sim" empties and closes the cost grids, "Não" opens them.
 * m_blnMovimentoBeneficiamento tells whether a save demands an answer, and m_grupoLido keeps the
 * stored group between leGrupo, aposMostrarGrupo and criticaPropria. Database work is left to the
 * CustoLavraMina functions, whose results and errors are passed back to the base class.
 */
#include "mining/custo/frmCustoLavraMina.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/MarcasFalha.h"
#include "controls/UCComboBox.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zev {

using namespace platform;
using namespace mineracao;

frmCustoLavraMina::frmCustoLavraMina(QWidget* parent)
    : TelaCustoGrupo(unidades::UnidadeCusto::Mina,
                     {ConsultaGruposCusto, ConsultaMinasComProducao, ConsultaMinasSemGrupo, ConsultaMinaComProducao},
                     kColunasMinerio, parent)
{
    criaControles();
    inicia();
}

// ---- controls -------------------------------------------------------------------------------------------------

void frmCustoLavraMina::criaControles()
{
    const QString fb = QStringLiteral("fraCustosBeneficiamento");
    using T = TipoControle;
    // clang-format off
    criaLayout({
        {fb, T::Moldura, {}, 60, 5010, 9405, 600},
        {QStringLiteral("lblCustosBeneficiamento"), T::Rotulo,
         QStringLiteral("Deseja informar os custos de forma conjunta \"Lavra/Beneficiamento\" quando do "
                        "preenchimento do Módulo de Beneficiamento?"), 120, 120, 7635, 420, 0, fb},
        {QStringLiteral("OptSim"), T::Opcao, QStringLiteral("Sim"), 7920, 195, 615, 255, 0, fb},
        {QStringLiteral("OptNao"), T::Opcao, QStringLiteral("Não"), 8640, 195, 675, 255, 0, fb},
    });
    // clang-format on
    m_layout.controle<QLabel>(QStringLiteral("lblCustosBeneficiamento"))->setWordWrap(true);

    // clicked fires on the user's action, not on setChecked, so code that sets or clears the
    // buttons never runs these handlers, nor the confirmation in OptSim_Click.
    connect(OptSim(), &QRadioButton::clicked, this, [this] {
        SetaTooBox(OptSim());
        OptSim_Click();
    });
    connect(OptNao(), &QRadioButton::clicked, this, [this] {
        SetaTooBox(OptNao());
        OptNao_Click();
    });

    GradeMatriz* minerios = TDBGMineriosII();
    minerios->defineColunas({ColunaGrade(QStringLiteral("Minério"), 2200).trava(),
                             ColunaGrade(QStringLiteral("Produção"), 1000).trava().direita(),
                             ColunaGrade(QStringLiteral("Substância"), 2200).trava(),
                             ColunaGrade(QString(), 200).marcacao().centralizada()});
    minerios->setTitulo(
        QStringLiteral("Após selecionar o(s) Minério(s), pressione novamente o botão da caixa de seleção."));
    connect(minerios, &GradeMatriz::AntesGravarCelula, this, &frmCustoLavraMina::TDBGMineriosII_AntesGravarCelula);
    connect(minerios, &GradeMatriz::EdicaoCelula, this, &frmCustoLavraMina::TDBGMineriosII_EdicaoCelula);
    connect(minerios, &GradeMatriz::CliqueGrade, this, &frmCustoLavraMina::TDBGMineriosII_CliqueGrade);

    ligaControles();
}

// Picking a mine discards the group being composed. Verifica_Minerio comes last, once the figures,
// the costs and both radio buttons have been emptied, so that nothing of the previous mine's
// answer is left when it runs.
void frmCustoLavraMina::UccmbMina_Click()
{
    TDBGMineriosII()->hide();
    TxtMinerio()->clear();
    // What was composed for the mine before goes with it: its production, unit, costs and price.
    m_substanciasReferencia.clear();
    m_minerioReferencia = 0;
    m_xaProducao->setValor(0, cValor, QString());
    m_xaProducao->setValor(0, cUnitario, QString());
    TDBGrid3()->atualiza();
    LimpaCamposCusto();
    CriarTrueDBGridHierarquico();
    limpaOpcoes();
    Verifica_Minerio();
    PintaFundo(UccmbMina(), CorFundoCampo(UccmbMina()));
}

// ---- the beneficiation-costs question -----------------------------------------------------------------------------

void frmCustoLavraMina::pintaPergunta(const QColor& cor)
{
    for (QWidget* w : {static_cast<QWidget*>(fraCustosBeneficiamento()),
                       m_layout.controle(QStringLiteral("lblCustosBeneficiamento")), static_cast<QWidget*>(OptSim()),
                       static_cast<QWidget*>(OptNao())})
        PintaMoldura(w, cor);
}

// Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is lifted
// while each button is cleared and then restored. Without this the previous answer would stay
// checked.
void frmCustoLavraMina::limpaOpcoes()
{
    for (QRadioButton* opcao : {OptSim(), OptNao()}) {
        opcao->setAutoExclusive(false);
        opcao->setChecked(false);
        opcao->setAutoExclusive(true);
    }
}

// Disabling the frame disables the buttons inside it too, while their checked state is kept.
void frmCustoLavraMina::habilitaPergunta(bool habilitar)
{
    fraCustosBeneficiamento()->setEnabled(habilitar);
}

// Opens or closes the four cost grids together. The two columns coloured here, the costs in
// TDBGrid1 and the unit column of TDBGrid2, take the closed colour when the grids are shut.
void frmCustoLavraMina::habilitaGradesCusto(bool habilitar)
{
    const QColor cor = habilitar ? CorFundoCampo(TDBGrid1()) : CorFechada();
    for (GradeMatriz* grade : {TDBGrid3(), TDBGrid1(), msfgCustoMedioTotal(), TDBGrid2()})
        grade->setEnabled(habilitar);
    TDBGrid1()->setCorFundoColuna(cValor, cor);
    TDBGrid2()->setCorFundoColuna(cUnitario, cor);
}

// Repainting in the button colour also removes the error colour that criticaPropria leaves on an
// unanswered question.
void frmCustoLavraMina::OptNao_Click()
{
    const QColor botao = CorBotao(this);
    pintaPergunta(botao);
    habilitaPergunta(true);
    habilitaGradesCusto(true);
}

void frmCustoLavraMina::OptSim_Click()
{
    const QColor botao = CorBotao(this);
    pintaPergunta(botao);
    // The user is asked only when there is something to lose: a total of 1500 brings up the
    // question, a total of 0 goes straight on to the clearing.
    if (ValorNumerico(m_xaCustoTotal->texto(0, cValor)) > 0 &&
        MsgBox(QStringLiteral("Os dados contidos Custos serão excluídos. Deseja continuar?"), vbQuestion + vbYesNo,
               m_perfil.legenda) != vbYes) {
        // A refusal turns the answer into "Não" and keeps the typed costs. setChecked emits no
        // clicked signal, so the handler has to be called here to reopen the grids.
        OptNao()->setChecked(true);
        OptNao_Click();
        return;
    }
    LimpaCamposCusto();
    habilitaGradesCusto(false);
}

// ---- clearing and showing a group ---------------------------------------------------------------------------------

void frmCustoLavraMina::aposLimpar()
{
    m_substanciasReferencia.clear();
    m_minerioReferencia = 0;
    m_blnMovimentoBeneficiamento = false;
    limpaOpcoes();
    habilitaPergunta(false);
    habilitaGradesCusto(false);
}

// The whole group is kept in m_grupoLido, since the answer and the ore lines, needed later, do not
// fit in `mostrado`. When the read fails, `mostrado` is left untouched.
bool frmCustoLavraMina::leGrupo(qint64 unidade, qint64 grupo, GrupoMostrado& mostrado, QSqlError* erro)
{
    if (!LeGrupoCusto(m_chave, unidade, grupo, m_grupoLido, erro))
        return false;
    mostrado = {m_grupoLido.minerios, m_grupoLido.unidadeProducao, m_grupoLido.custos};
    return true;
}

// Relies on leGrupo having filled m_grupoLido. "-1" checks "Sim" and blanks the costs without
// asking, "0" checks "Não", and anything else, including no stored value, clears both buttons.
void frmCustoLavraMina::aposMostrarGrupo()
{
    const QString resposta = m_grupoLido.custoBeneficiamento.toString();
    if (m_grupoLido.existe) {
        if (resposta == QLatin1String("-1")) {
            OptSim()->setChecked(true);
            LimpaCamposCusto();
        } else if (resposta == QLatin1String("0")) {
            OptNao()->setChecked(true);
        } else {
            limpaOpcoes();
        }
    }
    // A stored group answered the question when it applied: a save of its changes asks for the answer again.
    m_blnMovimentoBeneficiamento = OptSim()->isChecked() || OptNao()->isChecked();
    // The question opens only for a group that holds an answer. With "Sim" the grids are closed,
    // with "Não" they are open, and with no answer the grids are open but the question is closed.
    habilitaPergunta(m_blnMovimentoBeneficiamento);
    habilitaGradesCusto(!OptSim()->isChecked());
}

// ---- the tool bar --------------------------------------------------------------------------------------------------

bool frmCustoLavraMina::criticaPropria(qint64 mina)
{
    // When the question applies, a missing answer paints it in the error colour and refuses the
    // save. "Sim" passes without the cost and sales checks, because its costs are declared
    // jointly. "Não", or a question that does not apply, goes on to criticaCustos.
    if (m_blnMovimentoBeneficiamento) {
        if (!OptSim()->isChecked() && !OptNao()->isChecked()) {
            pintaPergunta(CorErroCampo());
            return recusa();
        }
        if (OptSim()->isChecked()) {
            TDBGrid2()->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
            return true;
        }
    }
    // A stored group is checked against the ore lines read with it, a new one against the rows
    // ticked now. An empty list would make HaVendas look at the whole mine. The lambda holds its
    // own copy of the list.
    const QList<LinhaMinerioCusto> linhas = alteraGrupoGravado() ? m_grupoLido.linhas : linhasEscolhidas();
    return criticaCustos(m_linhas.isEmpty(), [this, mina, linhas](bool& ha, QSqlError* erro) {
        return HaVendas(m_chave, mina, linhas, true, ha, erro);
    });
}

bool frmCustoLavraMina::incluiGrupo(qint64 mina, qint64& grupo, QSqlError* erro)
{
    NovoGrupo novo;
    // Fills only the costs, price and answer of the new group; its name, production and ore lines
    // are set separately below.
    static_cast<GravacaoGrupo&>(novo) = LeGravacao(folha(), m_itens, OptSim()->isChecked(), OptNao()->isChecked());
    novo.denominacao = DenominacaoGrupo(TxtMinerio()->text());
    // Production is read back from the sheet's text, so a cell holding no readable number is
    // stored as 0.
    novo.producao = LeNumero(m_xaProducao->texto(0, cValor)).value_or(0);
    // One ore row per line, under the substance of its first row.
    novo.linhas = LinhasDoGrupo(linhasEscolhidas());
    return IncluiGrupoCusto(m_chave, mina, novo, grupo, erro);
}

// GravacaoGrupo carries no name, production or ore lines, so a change to a stored group reaches
// only its answer, costs and price.
bool frmCustoLavraMina::alteraGrupo(qint64 mina, qint64 grupo, QSqlError* erro)
{
    return AlteraGrupoCusto(m_chave, mina, grupo,
                            LeGravacao(folha(), m_itens, OptSim()->isChecked(), OptNao()->isChecked()), erro);
}

bool frmCustoLavraMina::excluiGrupo(qint64 mina, qint64 grupo, QSqlError* erro)
{
    return ExcluiGrupoCusto(m_chave, mina, grupo, erro);
}

} // namespace zev
