// The movement screen's handlers, and their wiring, of the line's combos, the stock fields and options, the
// substances and the buttons that open the plant-feed, mining-details and KVT dialogs.
#include "mining/movimento/frmProducaoBrutaMP.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/Numeros.h"
#include "mining/movimento/CalculoProducaoBruta.h"
#include "mining/movimento/frmMinaDetalhes.h"
#include "mining/movimento/frmTransferencia.h"
#include "unidades/kvt/ManutencaoKVT.h"
#include "unidades/kvt/frmSubstanciaKVT.h"
#include "unidades/movimento/EdicaoGradesMovimento.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace zev {

using namespace platform;
using namespace mineracao;

// ---- wiring the handlers -----------------------------------------------------------------------------------------

void frmProducaoBrutaMP::ligaCampos()
{
    // Each combo's Click refills the one below it and selects its first entry, so one choice of a
    // mine runs down through process, municipality and ore. The handlers also run when code moves
    // a combo, which is why they test the screen's flags before clearing or marking anything.
    connect(cmbMina(), &UCComboBox::Click, this, &frmProducaoBrutaMP::cmbMina_Click);
    connect(cmbVELM(), &UCComboBox::Click, this, &frmProducaoBrutaMP::cmbVELM_Click);
    connect(cmbMunicipio(), &UCComboBox::Click, this, &frmProducaoBrutaMP::cmbMunicipio_Click);
    connect(cmbMinerio(), &UCComboBox::Click, this, &frmProducaoBrutaMP::cmbMinerio_Click);
    // Choosing a substance only resets the combo's colour. It joins the line when
    // cmdIncluirSubstancia is pressed, or by itself through Preenche_Substancia when it is the
    // single one offered.
    connect(cmbSubstancia(), &UCComboBox::Click, this,
            [this] { PintaFundo(cmbSubstancia(), CorFundoCampo(cmbSubstancia())); });
    for (UCComboBox* combo : {cmbMina(), cmbVELM(), cmbMunicipio(), cmbMinerio(), cmbSubstancia()})
        connect(combo, &UCComboBox::TeclaDigitada, this, [combo](int& c) {
            // The character is zeroed before the Tab is sent, so that Enter counts as a move to
            // the next control and not as input to the combo as well.
            if (c == teclado::vbKeyReturn) {
                c = 0;
                teclado::EnviaTab(combo);
            }
        });

    connect(txtEstInicial(), &ValorMonetario::TeclaDigitada, this, &frmProducaoBrutaMP::txtEstInicial_TeclaDigitada);
    connect(txtEstInicial(), &ValorMonetario::LostFocus, this, &frmProducaoBrutaMP::txtEstInicial_LostFocus);
    connect(txtEstInicial(), &ValorMonetario::Change, this,
            [this] { txtEstInicial()->setBackColor(CorFundoCampo(txtEstInicial())); });
    connect(txtAjustEstoq(), &ValorMonetario::TeclaDigitada, this, [this](int& c) {
        TeclaEstoque(
            c, [this] { SetaTooBox(txtAjustEstoq()); }, [this] { teclado::EnviaTab(txtAjustEstoq()); });
    });
    connect(txtAjustEstoq(), &ValorMonetario::Change, this, &frmProducaoBrutaMP::txtAjustEstoq_Change);
    connect(txtAjustEstoq(), &ValorMonetario::LostFocus, this, &frmProducaoBrutaMP::txtAjustEstoq_LostFocus);
    // The real final stock is built on the calculated one, so a change of txtEstFinal repeats the
    // adjustment. With +5 chosen and the calculated stock going from 100 to 120, the real stock
    // goes from 105 to 125.
    connect(txtEstFinal(), &ValorMonetario::Change, this, &frmProducaoBrutaMP::txtAjustEstoq_LostFocus);
    // The marking as changed hangs on Delete and on Editado, not on Change, because the screen
    // itself writes these fields while it shows a line and Change is raised then too.
    for (ValorMonetario* campo : {txtEstInicial(), txtAjustEstoq(), txtResMedCont(), txtResMedTeor()}) {
        connect(campo, &ValorMonetario::TeclaPressionada, this, [this, campo](int& codigo, int) {
            if (codigo == teclado::vbKeyDelete)
                SetaTooBox(campo);
        });
        connect(campo, &ValorMonetario::Editado, this, [this, campo] { SetaTooBox(campo); });
    }

    // QRadioButton::clicked is not emitted by setChecked, so code that sets or clears these
    // options does not come back through the handlers or mark the line changed.
    connect(opcao(QStringLiteral("Option1")), &QRadioButton::clicked, this,
            [this] { sinal_Click(opcao(QStringLiteral("Option1"))); });
    connect(opcao(QStringLiteral("Option2")), &QRadioButton::clicked, this,
            [this] { sinal_Click(opcao(QStringLiteral("Option2"))); });
    for (const QString& nome : {QStringLiteral("optProdTerrenoSim"), QStringLiteral("optProdTerrenoNao")})
        connect(opcao(nome), &QRadioButton::clicked, this, &frmProducaoBrutaMP::optProdTerreno_Click);
    connect(opcao(QStringLiteral("optSimDestino")), &QRadioButton::clicked, this,
            &frmProducaoBrutaMP::optSimDestino_Click);
    connect(opcao(QStringLiteral("optNaoDestino")), &QRadioButton::clicked, this,
            &frmProducaoBrutaMP::optNaoDestino_Click);
    // Enter in the sign and land options moves on.
    EnterAvanca({opcao(QStringLiteral("Option1")), opcao(QStringLiteral("Option2")),
                 opcao(QStringLiteral("optProdTerrenoSim")), opcao(QStringLiteral("optProdTerrenoNao"))});

    connect(botaoTela(QStringLiteral("cmdIncluirSubstancia")), &QPushButton::clicked, this,
            &frmProducaoBrutaMP::cmdIncluirSubstancia_Click);
    connect(botaoTela(QStringLiteral("cmdExcluirSubstancia")), &QPushButton::clicked, this,
            &frmProducaoBrutaMP::cmdExcluirSubstancia_Click);
    connect(lstSubstancia(), &QListWidget::itemClicked, this, [this] { lstSubstancia_Click(); });
    connect(txtResMedCont(), &ValorMonetario::TeclaDigitada, this,
            [this](int& c) { TeclaContido(txtResMedCont(), c, [this] { SetaTooBox(txtResMedCont()); }); });
    connect(txtResMedCont(), &ValorMonetario::Change, this, &frmProducaoBrutaMP::txtResMedCont_Change);
    connect(txtResMedCont(), &ValorMonetario::LostFocus, this, &frmProducaoBrutaMP::txtResMedCont_LostFocus);
    connect(txtResMedTeor(), &ValorMonetario::Change, this, &frmProducaoBrutaMP::txtResMedTeor_Change);
    connect(txtResMedTeor(), &ValorMonetario::LostFocus, this, [this] {
        txtResMedTeor()->Executa_txtValorMonetario_Lostfocus();
        txtResMedCont()->Executa_txtValorMonetario_Lostfocus();
    });
    // Grade and contained quantity belong to the selected substance. If either field gets the
    // focus with nothing selected, both are closed; lstSubstancia_Click opens the contained
    // quantity again when a substance with a unit is shown.
    for (ValorMonetario* campo : {txtResMedCont(), txtResMedTeor()})
        connect(campo, &ValorMonetario::GotFocus, this, [this] {
            if (lstSubstancia()->selectedItems().isEmpty()) {
                txtResMedCont()->setEnabled(false);
                txtResMedTeor()->setEnabled(false);
            }
        });
    connect(botaoTela(QStringLiteral("cmdSubstanciaKVT")), &QPushButton::clicked, this,
            &frmProducaoBrutaMP::cmdSubstanciaKVT_Click);
    connect(botaoTela(QStringLiteral("cmdDetalhesLavra")), &QPushButton::clicked, this,
            &frmProducaoBrutaMP::cmdDetalhesLavra_Click);
    // The dialog is modal, so the frame goes back to the plain button colour only after the user
    // has closed it.
    connect(botaoTela(QStringLiteral("cmdTransferencia")), &QPushButton::clicked, this, [this] {
        frmTransferencia_Mostra();
        PintaMoldura(botaoTela(QStringLiteral("cmdTransferencia")), CorBotao(this));
    });
    // The number fields discard the characters they do not take: Esc there is the screen's.
    EscDaTela({txtEstInicial(), txtAjustEstoq(), txtResMedCont(), txtResMedTeor()});
}

// ---- the list of stored lines ------------------------------------------------------------------------------------

void frmProducaoBrutaMP::AdoMovProd_RegistroMovido(int motivo)
{
    // Only a real move of the current row shows a line. While blnRequery is set the list is being
    // reloaded or positioned by code, and showing each row it passes would overwrite what is on
    // the screen.
    if (motivo != GradeLista::adRsnMove || blnRequery)
        return;
    OperacaoForm = 0;
    // The returned object is kept in a named variable so that it lasts until the handler ends and
    // covers MontaTela and the state set after it; as an unnamed temporary it would be gone at the
    // end of this statement.
    const auto preenchendo = PreenchimentoPorCodigo();
    MontaTela();
    if (TdbGridProdDados()->temRegistroAtual()) {
        // Cleared after MontaTela, so that whatever filling the controls marked as changed does
        // not count as the user's edit.
        blnAlteraCampo = false;
        DefineEstado(EstadoBarra::Navegacao);
    } else {
        DefineEstado(EstadoBarra::Vazio);
    }
}

// ---- choosing a new line --------------------------------------------------------------------------------------------

void frmProducaoBrutaMP::cmbMina_Click()
{
    // A stored line fills its locked combos by code with the exact entries it names. Running the
    // cascade then would replace them with the combinations that are still free.
    if (blnMontandoTela)
        return;
    // All three lower combos are emptied first, because their entries were read for the previous
    // mine. If the new mine has no free process they stay empty and the cascade ends here.
    for (UCComboBox* combo : {cmbMinerio(), cmbMunicipio(), cmbVELM()})
        combo->Clear();
    if (cmbMina()->ListIndex() >= 0) {
        preenche(cmbVELM(), ConsultaProcessosLivres(m_chave, cmbMina()->ItemData(cmbMina()->ListIndex())));
        if (!blnIniciando)
            SetaTooBox(cmbMina());
    }
    // While PosicionaPrimeiroCombo walks the combos this clearing is left out at each upper level;
    // cmbMinerio_Click does it without this test, once the ore is reached.
    if (!blnPosicionandoCombos)
        LimpaCampos_ComboMinerio();
    PintaFundo(cmbMina(), CorFundoCampo(cmbMina()));
    // Selecting the first process carries the cascade on to cmbVELM_Click, so this stays the last
    // step: the line must already be emptied and the mine marked when the lower levels run.
    if (cmbVELM()->ListCount() > 0)
        cmbVELM()->setListIndex(0);
}

void frmProducaoBrutaMP::cmbVELM_Click()
{
    if (blnMontandoTela)
        return;
    cmbMinerio()->Clear();
    cmbMunicipio()->Clear();
    // Read after the lower combos are cleared, so the chosen line holds the mine and process just
    // picked and no municipality or ore left from the earlier choice.
    const LinhaMovimento l = linhaEscolhida();
    preenche(cmbMunicipio(), ConsultaMunicipiosLivres(m_chave, l.idMina, l.velm, l.anoVelm));
    if (cmbVELM()->ListIndex() >= 0 && !blnIniciando)
        SetaTooBox(cmbVELM());
    if (!blnPosicionandoCombos)
        LimpaCampos_ComboMinerio();
    PintaFundo(cmbVELM(), CorFundoCampo(cmbVELM()));
    if (cmbMunicipio()->ListCount() > 0)
        cmbMunicipio()->setListIndex(0);
}

void frmProducaoBrutaMP::cmbMunicipio_Click()
{
    if (blnMontandoTela)
        return;
    cmbMinerio()->Clear();
    // The ores offered depend on all three choices above them: those without a stored line for
    // this mine, process and municipality. Changing any of the three therefore has to rebuild this
    // list.
    const LinhaMovimento l = linhaEscolhida();
    preenche(cmbMinerio(), ConsultaMineriosLivres(m_chave, l.idMina, l.velm, l.anoVelm, l.idMunicipio));
    if (cmbMunicipio()->ListIndex() >= 0 && !blnIniciando)
        SetaTooBox(cmbMunicipio());
    if (!blnPosicionandoCombos)
        LimpaCampos_ComboMinerio();
    PintaFundo(cmbMunicipio(), CorFundoCampo(cmbMunicipio()));
    if (cmbMinerio()->ListCount() > 0)
        cmbMinerio()->setListIndex(0);
}

void frmProducaoBrutaMP::cmbMinerio_Click()
{
    // The units come before the test on blnMontandoTela because a stored line put on the screen
    // needs them too. Everything below it concerns a new line only.
    MostrarUnidades();
    if (blnMontandoTela)
        return;
    LimpaCampos_ComboMinerio();
    if (linhaCompleta()) {
        TdbGridProd()->setEnabled(true);
        TdbGridProdVlr()->setEnabled(true);
        cmbSubstancia()->Clear();
        lstSubstancia()->clear();
        // A new line has no stored substances, so the empty list leaves every offered substance
        // with an empty row in strMatrizSubstancia and nothing listed.
        Montar_Substancia({});
    }
    // Set before Preenche_Substancia, which may list a substance at once:
    // cmdIncluirSubstancia_Click calls habilitaAlteracao unless OperacaoForm is 1, and that
    // automatic entry must not turn a new line into a changed one.
    OperacaoForm = 1;
    Preenche_Substancia();
}

void frmProducaoBrutaMP::PosicionaPrimeiroCombo()
{
    {
        // The inner block ends the flag before blnAlteraCampo is cleared. A combo the cascade has
        // already put on entry 0 is skipped, which spares a second run of its queries.
        const QScopedValueRollback<bool> posicionando(blnPosicionandoCombos, true);
        for (UCComboBox* combo : {cmbMina(), cmbVELM(), cmbMunicipio(), cmbMinerio()})
            if (combo->ListCount() > 0 && combo->ListIndex() != 0)
                combo->setListIndex(0);
        if (cmbMinerio()->ListCount() > 0)
            cmbMinerio()->setFocus(Qt::OtherFocusReason);
    }
    // The handlers mark the screen as changed while the combos are positioned. Clearing the mark
    // last means that a first choice made by code does not count as an edit.
    blnAlteraCampo = false;
}

void frmProducaoBrutaMP::MostrarUnidades()
{
    QString unidade;
    QSqlError erro;
    if (!LeUnidadeMinerio(cmbMinerio()->ItemData(cmbMinerio()->ListIndex()), unidade, &erro))
        MostraErro(erro);
    m_layout.controle<QLineEdit>(QStringLiteral("txtUnidMinerio"))->setText(unidade);
    // This label is more than display: frmTransferencia_Mostra reads the unit it hands to the
    // plant-feed dialog from it.
    rotulo(QStringLiteral("lblUndEstoqueInicial"))->setText(unidade);
    rotulo(QStringLiteral("lblUndEstoqueFinal"))->setText(unidade);
    TitulosGrid();
}

void frmProducaoBrutaMP::LimpaCampos_ComboMinerio()
{
    // With an ore chosen the grids open and the units stay, since cmbMinerio_Click has just
    // written them through MostrarUnidades. Without one the grids close and the units are emptied
    // as well.
    const bool minerio = cmbMinerio()->ListIndex() >= 0;
    TdbGridProd()->setEnabled(minerio);
    TdbGridProdVlr()->setEnabled(minerio);
    // The plants recorded belong to the combination that was chosen.
    esvaziaLinha(!minerio);
}

// ---- stocks and the two questions -----------------------------------------------------------------------------------

void frmProducaoBrutaMP::EstoqueFinal()
{
    // Opening stock plus production, less every outflow, taken from the grid's footers. With an
    // opening stock of 100, production of 50, sales of 30 and treatment of 20 the result is 100.
    // It goes to curEstoqueFinal only; txtEstInicial_LostFocus puts it in the field.
    const GradeMatriz* q = TdbGridProd();
    const double inicial = ValorNumerico(txtEstInicial()->Text());
    double resultado = ArredondaMoeda(inicial + q->valorRodape(QtdProducao));
    // The loop relies on the order of ColunaProd: the five outflows are columns 2 to 6 without a
    // gap. A column added between QtdVenda and QtdTransfTransformacao would be subtracted too.
    for (int c = QtdVenda; c <= QtdTransfTransformacao; ++c)
        resultado -= ArredondaMoeda(q->valorRodape(c));
    // The round trip through the display format makes the stored number equal to the figure shown,
    // without the tiny remainders that repeated subtraction of doubles leaves.
    curEstoqueFinal = ValorNumerico(FormataNumero(ArredondaMoeda(resultado), kFormatoFigura));
}

void frmProducaoBrutaMP::EstoqueFinalReal()
{
    const QString ajuste = txtAjustEstoq()->Text();
    if (SemAjuste(ajuste)) {
        mostra(EstFinalReal(), txtEstFinal()->Text());
        return;
    }
    // With an adjustment but no sign chosen the direction is unknown, so the real stock keeps the
    // figure it had until the user picks one of the options.
    QString sinal;
    if (opcao(QStringLiteral("Option1"))->isChecked())
        sinal = QStringLiteral("+");
    else if (opcao(QStringLiteral("Option2"))->isChecked())
        sinal = QStringLiteral("-");
    // The namespace is written out because inside this class the plain name finds the member
    // function, which hides the free function that does the calculation.
    if (!sinal.isEmpty())
        mostra(EstFinalReal(), TextoFigura(mineracao::EstoqueFinalReal(ValorNumerico(txtEstFinal()->Text()),
                                                                       ValorNumerico(ajuste), sinal)));
}

void frmProducaoBrutaMP::txtEstInicial_LostFocus()
{
    // EstoqueFinalReal still works from the old text of txtEstFinal here. The new figure written
    // next raises that field's Change, which is wired to txtAjustEstoq_LostFocus and brings the
    // real stock into line. Dropping that connection would leave it one step behind.
    EstoqueFinal();
    EstoqueFinalReal();
    mostra(txtEstFinal(), TextoFigura(curEstoqueFinal));
    const bool ajustado = !SemAjuste(txtAjustEstoq()->Text());
    QRadioButton* mais = opcao(QStringLiteral("Option1"));
    QRadioButton* menos = opcao(QStringLiteral("Option2"));
    if (!ajustado)
        limpaOpcoes(mais, menos);
    mais->setEnabled(ajustado);
    menos->setEnabled(ajustado);
}

void frmProducaoBrutaMP::txtEstInicial_TeclaDigitada(int& caractere)
{
    // The second action leads from the opening stock straight to the first month of the quantity
    // grid, whereas the adjustment field's sends an ordinary Tab.
    TeclaEstoque(
        caractere, [this] { SetaTooBox(txtEstInicial()); }, [this] { VaiParaPrimeiroMes(TdbGridProd()); });
}

void frmProducaoBrutaMP::txtAjustEstoq_Change()
{
    txtAjustEstoq()->setBackColor(CorFundoCampo(txtAjustEstoq()));
    QRadioButton* mais = opcao(QStringLiteral("Option1"));
    QRadioButton* menos = opcao(QStringLiteral("Option2"));
    const QColor botao = CorBotao(this);
    PintaMoldura(mais, botao);
    PintaMoldura(menos, botao);
    habilitaSinal();
}

void frmProducaoBrutaMP::habilitaSinal()
{
    QRadioButton* mais = opcao(QStringLiteral("Option1"));
    QRadioButton* menos = opcao(QStringLiteral("Option2"));
    const bool ajustado = !SemAjuste(txtAjustEstoq()->Text());
    // The options are cleared before the recalculation, so txtAjustEstoq_LostFocus finds no sign
    // to apply and the real stock becomes the calculated one.
    if (!ajustado) {
        limpaOpcoes(mais, menos);
        txtAjustEstoq_LostFocus();
    }
    mais->setEnabled(ajustado);
    menos->setEnabled(ajustado);
}

void frmProducaoBrutaMP::txtAjustEstoq_LostFocus()
{
    // This runs when the adjustment is left, when the calculated stock changes and when the
    // adjustment is emptied. It uses aplicaSinal rather than sinal_Click because none of these may
    // mark the line changed by itself.
    if (SemAjuste(txtAjustEstoq()->Text()))
        mostra(EstFinalReal(), txtEstFinal()->Text());
    for (const QString& nome : {QStringLiteral("Option1"), QStringLiteral("Option2")})
        if (opcao(nome)->isChecked())
            aplicaSinal(opcao(nome));
}

void frmProducaoBrutaMP::sinal_Click(QRadioButton* escolhido)
{
    aplicaSinal(escolhido);
    if (!blnMontandoTela && !blnIniciando)
        SetaTooBox();
}

void frmProducaoBrutaMP::aplicaSinal(QRadioButton* escolhido)
{
    QRadioButton* mais = opcao(QStringLiteral("Option1"));
    QRadioButton* menos = opcao(QStringLiteral("Option2"));
    // The figure starts from the calculated stock each time, not from the real one, so switching
    // signs does not add up: with 100 and an adjustment of 5, Option1 gives 105 and Option2 then
    // gives 95, not 100.
    const double final = ValorNumerico(txtEstFinal()->Text());
    const double ajuste = ValorNumerico(txtAjustEstoq()->Text());
    mostra(EstFinalReal(), TextoFigura(escolhido == mais ? final + ajuste : final - ajuste));
    (escolhido == mais ? menos : mais)->setChecked(false);
    const QColor botao = CorBotao(this);
    PintaMoldura(mais, botao);
    PintaMoldura(menos, botao);
}

void frmProducaoBrutaMP::optProdTerreno_Click()
{
    const QColor botao = CorBotao(this);
    for (const QString& nome : {QStringLiteral("lblProdterrenoTerc"), QStringLiteral("FraMinerioTerceiro"),
                                QStringLiteral("optProdTerrenoNao"), QStringLiteral("optProdTerrenoSim")})
        PintaMoldura(controle(nome), botao);
    // sender() names the option that was clicked, so one handler serves both. It is only valid
    // while a signal is being delivered; called directly, this handler would have no control to
    // pass on.
    if (!blnMontandoTela)
        SetaTooBox(qobject_cast<QWidget*>(sender()));
}

void frmProducaoBrutaMP::pintaDestino(const QColor& cor)
{
    for (const QString& nome : {QStringLiteral("Frame2"), QStringLiteral("optNaoDestino"),
                                QStringLiteral("optSimDestino"), QStringLiteral("Label3")})
        PintaMoldura(controle(nome), cor);
}

void frmProducaoBrutaMP::optSimDestino_Click()
{
    pintaDestino(CorBotao(this));
    // blnDestinoMontado keeps the dialog closed until the stored answer is on the screen. The
    // dialog is modal, so the button is shown and the line marked only after it closes.
    if (blnDestinoMontado && opcao(QStringLiteral("optSimDestino"))->isChecked())
        frmTransferencia_Mostra();
    QPushButton* transferencia = botaoTela(QStringLiteral("cmdTransferencia"));
    transferencia->show();
    transferencia->setEnabled(true);
    if (!blnMontandoTela)
        SetaTooBox(opcao(QStringLiteral("optSimDestino")));
}

void frmProducaoBrutaMP::optNaoDestino_Click()
{
    pintaDestino(CorBotao(this));
    // Answering no hides the way into the plant feed and removes nothing: the plants in m_transf
    // stay as they are here.
    botaoTela(QStringLiteral("cmdTransferencia"))->hide();
    if (!blnMontandoTela)
        SetaTooBox(opcao(QStringLiteral("optNaoDestino")));
}

// ---- the dialogs ----------------------------------------------------------------------------------------------------

void frmProducaoBrutaMP::frmTransferencia_Mostra()
{
    setCursor(Qt::WaitCursor);
    // A cell still being edited is confirmed first, otherwise its quantity would be missing from
    // the footers that are handed to the dialog as totals.
    TdbGridProd()->confirmaEdicao();
    const GradeMatriz* q = TdbGridProd();
    const TotaisTransferencia totais{q->valorRodape(QtdVenda), q->valorRodape(QtdTratamento),
                                     q->valorRodape(QtdTransfTratamento), q->valorRodape(QtdTransfTransformacao)};
    // The dialog receives the line, its texts and the totals as they stand now. isHidden() asks
    // whether Frame2 itself was hidden; isVisible() would also be false whenever a parent is not
    // showing.
    AbridorTransferencia abridor{m_chave,
                                 linhaEscolhida(),
                                 cmbMina()->Text(),
                                 cmbVELM()->Text(),
                                 cmbMunicipio()->Text(),
                                 cmbMinerio()->Text(),
                                 rotulo(QStringLiteral("lblUndEstoqueInicial"))->text(),
                                 !controle(QStringLiteral("Frame2"))->isHidden(),
                                 totais,
                                 Numeroreg,
                                 m_transf,
                                 [this] {
                                     // The line's plants changed: the line is to be saved (a stored one may
                                     // also be deleted).
                                     habilitaAlteracao();
                                     if (OperacaoForm == 2)
                                         botao(BotaoExcluir)->setEnabled(true);
                                 }};
    frmTransferencia dialogo(std::move(abridor), this);
    unsetCursor();
    dialogo.exec();
    // Read again after the dialog, because adding or removing plants there moves the next free
    // row.
    Numeroreg = m_transf.proximaLinha();
}

void frmProducaoBrutaMP::cmdDetalhesLavra_Click()
{
    AbreDetalhesLavra(this, m_chave);
}

// ---- substances -----------------------------------------------------------------------------------------------------

QList<qint64> frmProducaoBrutaMP::substanciasListadas() const
{
    // Each list entry carries its substance id in Qt::UserRole, and that id, not the text or the
    // row, links the list to m_catalogo and strMatrizSubstancia.
    QList<qint64> ids;
    for (int i = 0; i < lstSubstancia()->count(); ++i)
        ids << lstSubstancia()->item(i)->data(Qt::UserRole).toLongLong();
    return ids;
}

bool frmProducaoBrutaMP::Existe_lstSubstancia(qint64 chave) const
{
    return substanciasListadas().contains(chave);
}

SubstanciaMovimento* frmProducaoBrutaMP::linhaMatriz(qint64 idSubstancia)
{
    // The pointer leads into strMatrizSubstancia and is good only until that list is changed. It
    // is null for a substance that cmbSubstancia does not offer, even if a stored line lists it,
    // so callers test it.
    for (SubstanciaMovimento& s : strMatrizSubstancia)
        if (s.idSubstancia == idSubstancia)
            return &s;
    return nullptr;
}

void frmProducaoBrutaMP::Montar_Substancia(const QList<SubstanciaMovimento>& gravadas)
{
    cmbSubstancia()->Clear();
    lstSubstancia()->clear();
    txtResMedCont()->setText(QString());
    txtResMedTeor()->setText(QString());
    rotulo(QStringLiteral("lblUnidContido"))->clear();
    rotulo(QStringLiteral("lblUnidTeor"))->clear();
    preenche(cmbSubstancia(), ConsultaSubstanciasMinerio(m_chave, linhaEscolhida()));

    // One read of the catalogue for every substance the line may show.
    QList<qint64> ids;
    for (int i = 0; i < cmbSubstancia()->ListCount(); ++i)
        ids << cmbSubstancia()->ItemData(i);
    for (const SubstanciaMovimento& s : gravadas)
        ids << s.idSubstancia;
    QSqlError erro;
    // A failed read is shown and the work goes on; stored substances that did not reach m_catalogo
    // are then left out of the list.
    if (!LeSubstanciasCatalogo(ids, m_catalogo, &erro))
        MostraErro(erro);
    for (const SubstanciaMovimento& s : gravadas) {
        // A stored substance the catalogue no longer has is not listed.
        if (!m_catalogo.contains(s.idSubstancia))
            continue;
        auto* item = new QListWidgetItem(m_catalogo.value(s.idSubstancia).descricao, lstSubstancia());
        item->setData(Qt::UserRole, s.idSubstancia);
    }

    // The rows follow the combo, not the list. With substances 4, 7 and 9 offered and only 7
    // stored, row 1 takes the stored grade and quantity and rows 0 and 2 stay empty, ready for
    // when the user lists them.
    strMatrizSubstancia.clear();
    for (int i = 0; i < cmbSubstancia()->ListCount(); ++i) {
        SubstanciaMovimento linha{cmbSubstancia()->ItemData(i), std::nullopt, std::nullopt};
        for (const SubstanciaMovimento& s : gravadas)
            if (s.idSubstancia == linha.idSubstancia) {
                linha = s;
                break;
            }
        strMatrizSubstancia << linha;
    }
}

void frmProducaoBrutaMP::Preenche_Substancia()
{
    // Only a single offered substance leaves no choice to make, so it is listed at once. With none
    // or several the user decides.
    if (cmbSubstancia()->ListCount() != 1)
        return;
    cmbSubstancia()->setListIndex(0);
    cmdIncluirSubstancia_Click();
}

void frmProducaoBrutaMP::cmdIncluirSubstancia_Click()
{
    UCComboBox* combo = cmbSubstancia();
    if (combo->ListIndex() < 0)
        return;
    const qint64 id = combo->ItemData(combo->ListIndex());
    // A substance is listed once. A second attempt only clears the combo, so the quantity already
    // entered is kept.
    if (Existe_lstSubstancia(id)) {
        combo->setListIndex(-1);
        return;
    }
    auto* item = new QListWidgetItem(combo->Text(), lstSubstancia());
    item->setData(Qt::UserRole, id);
    combo->setListIndex(-1);
    if (OperacaoForm != 1)
        habilitaAlteracao();
    // Moving the current row by code does not emit itemClicked, so the handler is called directly
    // to show the new substance's units and open its field.
    lstSubstancia()->setCurrentRow(lstSubstancia()->count() - 1);
    lstSubstancia_Click();
}

void frmProducaoBrutaMP::cmdExcluirSubstancia_Click()
{
    QListWidget* lista = lstSubstancia();
    if (lista->currentRow() < 0)
        return;
    // Every substance taken off loses its correlation rows, not only the current one.
    QList<qint64> removidas;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected())
            removidas << lista->item(i)->data(Qt::UserRole).toLongLong();
    const LinhaMovimento l = linhaEscolhida();
    QSqlError erro;
    // The correlation rows go first, and at once, not with the save. If that fails the list and
    // the figures are left untouched, so the screen does not show a removal that did not happen.
    if (!Excluir_Registro_Substancia_KVT(OrigemKVT::Bruta, m_chave,
                                         ChaveKVT::bruta(l.idMina, l.processo(), l.idMinerio, l.idMunicipio), removidas,
                                         &erro)) {
        MostraErro(erro);
        return;
    }
    // Walking from the end keeps the remaining indexes right: taking row 1 out of 0 to 3 moves
    // rows 2 and 3 down, and both have been handled by then.
    for (int i = lista->count() - 1; i >= 0; --i) {
        if (!lista->item(i)->isSelected())
            continue;
        // The matrix row is emptied and not removed, since the matrix has to keep one row per
        // combo entry. If the substance is listed again it starts without figures.
        if (SubstanciaMovimento* linha = linhaMatriz(lista->item(i)->data(Qt::UserRole).toLongLong())) {
            linha->teor.reset();
            linha->contido.reset();
        }
        txtResMedTeor()->setText(QString());
        txtResMedCont()->setText(QString());
        // takeItem only detaches the entry and passes its ownership to the caller, so it has to be
        // deleted here.
        delete lista->takeItem(i);
        if (OperacaoForm != 1)
            habilitaAlteracao();
        rotulo(QStringLiteral("lblUnidContido"))->clear();
        rotulo(QStringLiteral("lblUnidTeor"))->clear();
    }
    if (lista->count() == 0)
        botao(BotaoCancelar)->setEnabled(false);
}

void frmProducaoBrutaMP::lstSubstancia_Click()
{
    QListWidget* lista = lstSubstancia();
    // In a QListWidget the current row and the selection are separate: a row can stay current
    // after it was deselected, so both are tested.
    if (lista->currentRow() < 0 || lista->selectedItems().isEmpty())
        return;
    // Noted before any control is enabled or disabled. The focus moves to the contained quantity
    // only when the user came from the list, not when the handler is called by code from
    // elsewhere.
    const bool pelaLista = lista->hasFocus();
    const qint64 id = lista->currentItem()->data(Qt::UserRole).toLongLong();
    if (m_catalogo.contains(id)) {
        const UnidadesSubstancia u = m_catalogo.value(id).unidades;
        rotulo(QStringLiteral("lblUnidTeor"))->setText(u.teor.trimmed() + QLatin1Char(' ') + u.simbolo);
        rotulo(QStringLiteral("lblUnidContido"))->setText(u.contido.trimmed() + QLatin1Char(' ') + u.simbolo);
        strUnidadeTeor = u.teor;
        strUnidadeUsina = u.usina;
    }
    if (const SubstanciaMovimento* linha = linhaMatriz(id)) {
        // Shown, not typed: the contained quantity is not written back.
        const QScopedValueRollback<bool> mostrando(blnMontandoTela, true);
        txtResMedTeor()->setText(TextoFiguraOpcional(linha->teor));
        txtResMedCont()->setText(TextoFiguraOpcional(linha->contido));
    }
    // The label is built as two units with a space between, so when both are empty it still holds
    // one blank. Trimming makes that count as no unit, and the contained quantity stays closed.
    const bool comUnidade = !rotulo(QStringLiteral("lblUnidContido"))->text().trimmed().isEmpty();
    txtResMedTeor()->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(txtResMedCont()), controle(QStringLiteral("lblContido")),
                       controle(QStringLiteral("lblTeor"))})
        w->setEnabled(comUnidade);
    if (comUnidade && pelaLista)
        txtResMedCont()->setFocus(Qt::OtherFocusReason);
    txtResMedCont()->Executa_txtValorMonetario_Lostfocus();
    txtResMedTeor()->Executa_txtValorMonetario_Lostfocus();
    // The grade is worked out again from the contained quantity, so a stored grade gives way to
    // one that fits the production now in the grid.
    txtResMedCont_LostFocus();
}

void frmProducaoBrutaMP::txtResMedCont_LostFocus()
{
    const QString contido = txtResMedCont()->Text();
    if (!contido.isEmpty()) {
        // Leaving the field keeps every decimal of the contained quantity; the grade is kept to the three decimals
        // the field shows, as the plant's movement keeps it.
        txtResMedCont()->setText(TextoExato(ValorNumerico(contido), kFormatoFigura));
        const double producao = TdbGridProd()->valorRodape(QtdProducao);
        // The units are those lstSubstancia_Click kept for the substance last shown, so it must
        // have run for this one first. A result of 12.34567 is shown as 12.346; with no result the
        // grade is emptied.
        const std::optional<double> teor =
            TeorDoContido(ValorNumerico(contido), producao, strUnidadeTeor, strUnidadeUsina);
        txtResMedTeor()->setText(teor ? TextoFigura(Arredonda(*teor, 3)) : QString());
    }
    txtResMedTeor()->Executa_txtValorMonetario_Lostfocus();
    txtResMedCont()->Executa_txtValorMonetario_Lostfocus();
}

void frmProducaoBrutaMP::txtResMedCont_Change()
{
    // Without this test, showing a substance would write the formatted text back over the number
    // held in the matrix, and decimals the field does not show could be lost.
    if (blnMontandoTela)
        return;
    txtResMedCont()->setBackColor(CorFundoCampo(txtResMedCont()));
    QListWidgetItem* item = lstSubstancia()->currentItem();
    if (item == nullptr || !item->isSelected())
        return;
    if (SubstanciaMovimento* linha = linhaMatriz(item->data(Qt::UserRole).toLongLong()))
        linha->contido = LeNumero(txtResMedCont()->Text());
}

void frmProducaoBrutaMP::txtResMedTeor_Change()
{
    // The grade field is closed to the user once a substance is shown, so this mostly runs when
    // txtResMedCont_LostFocus writes the calculated grade, and it is how that grade reaches the
    // matrix.
    QListWidgetItem* item = lstSubstancia()->currentItem();
    if (item == nullptr || !item->isSelected())
        return;
    if (SubstanciaMovimento* linha = linhaMatriz(item->data(Qt::UserRole).toLongLong()))
        linha->teor = LeNumero(txtResMedTeor()->Text());
}

void frmProducaoBrutaMP::VerificaTeor(int indice)
{
    const QString texto = txtResMedTeor()->Text();
    const double teor = texto.trimmed().isEmpty() ? 0 : ValorNumerico(texto);
    // The check reads the screen, so lstSubstancia_Click must have shown the substance at this
    // index first. A closed contained quantity means it has no unit, and there is no grade to
    // judge.
    if (!txtResMedCont()->isEnabled())
        return;
    switch (LimiteExcedido(teor, rotulo(QStringLiteral("lblUnidTeor"))->text().trimmed())) {
    case LimiteTeor::Acima100:
        // Only the first offender is kept: with rows 1 and 3 over the limit the index stays 1. The
        // flags are not reset here, so a new walk over the list has to start with them cleared.
        if (!blnTeorAcima100) {
            blnTeorAcima100 = true;
            intIndiceTeorAcima100 = indice;
        }
        break;
    case LimiteTeor::AcimaMilhao:
        if (!blnTeorAcimaMilhao) {
            blnTeorAcimaMilhao = true;
            intIndiceTeorAcimaMilhao = indice;
        }
        break;
    case LimiteTeor::Nenhum:
        break;
    }
}

void frmProducaoBrutaMP::Habilita_Botao_KVT()
{
    // With a quantity disposed of (sold, treated, consumed or transferred) the correlation stays as it is.
    const GradeMatriz* q = TdbGridProd();
    for (int c = QtdVenda; c <= QtdTransfTransformacao; ++c)
        if (q->valorRodape(c) > 0)
            return;
    const LinhaMovimento l = linhaEscolhida();
    QSqlError erro;
    // The call fills IdsSubstanciasBenef with the substances still to be correlated. The namespace
    // is needed because this method has the same name as the function it calls.
    if (!mineracao::Habilita_Botao_KVT(OrigemKVT::Bruta, m_chave,
                                       ChaveKVT::bruta(l.idMina, l.processo(), l.idMinerio, l.idMunicipio),
                                       substanciasListadas(), IdsSubstanciasBenef, &erro)) {
        MostraErro(erro);
        return;
    }
    // The text itself is the condition: "12,7" shows the button, and an empty list hides it
    // because nothing is left to correlate.
    botaoTela(QStringLiteral("cmdSubstanciaKVT"))->setVisible(!IdsSubstanciasBenef.isEmpty());
}

void frmProducaoBrutaMP::cmdSubstanciaKVT_Click()
{
    const LinhaMovimento l = linhaEscolhida();
    // The first callback works out again which substances are open and whether the button stays;
    // the second marks the line as changed.
    AbridorKVT abridor{m_chave, ChaveKVT::bruta(l.idMina, l.processo(), l.idMinerio, l.idMunicipio),
                       IdsSubstanciasBenef, [this] { Habilita_Botao_KVT(); },
                       [this] { SetaTooBox(botaoTela(QStringLiteral("cmdSubstanciaKVT"))); }};
    AbreCorrelacaoKVT(OrigemKVT::Bruta, abridor, this);
}

} // namespace zev
