// The movement screen's choice and showing of a line, its substances, the transfers to other plants and the
// frame's hooks that store and delete the line.
#include "core/ExclusaoDependentes.h"
#include "core/Falha.h"
#include "core/Numeros.h"
#include "plant/movimento/CalculoBeneficiada.h"
#include "plant/movimento/CriticaBeneficiada.h"
#include "plant/movimento/ListasBeneficiada.h"
#include "plant/movimento/frmProducaoBeneficiadaMP.h"
#include "platform/Mensagens.h"
#include "unidades/kvt/ManutencaoKVT.h"
#include "unidades/kvt/frmSubstanciaKVT.h"
#include "unidades/movimento/CalculoMovimento.h"
#include "unidades/movimento/EdicaoGradesMovimento.h"

#include <QScopedValueRollback>

namespace zev {

using namespace platform;
using namespace usina;
using mineracao::PercorreSubstancias;

namespace {

// Title of the message boxes raised here; the delete question has its own in
// TituloPerguntaExclusao.
const QString kLegenda = QStringLiteral("Movimentação da Produção Beneficiada");

} // namespace

// ---- the list of stored lines and showing a line -------------------------------------------------------

int frmProducaoBeneficiadaMP::QuantidadeRegistros() const
{
    return TdbGridProdDados()->registrosContados();
}

// The whole key of the list's current line: owner, plant, ore and product together. AposGravar
// compares the same four fields to find a saved line, so a part added to the key has to be added
// in both places.
LinhaBeneficiada frmProducaoBeneficiadaMP::linhaDaLista() const
{
    const GradeLista* lista = TdbGridProdDados();
    return {lista->campo(QStringLiteral("ProprietarioCPF_CNPJ")).toString(),
            lista->campo(QStringLiteral("IdUsina")).toLongLong(),
            lista->campo(QStringLiteral("IdMinerio")).toLongLong(),
            lista->campo(QStringLiteral("IdProdutoBeneficiado")).toLongLong()};
}

// Runs when the list's current record changes. Moves for a reason other than adRsnMove are
// ignored, and so are those made while blnIgnoraMovimento is set, as when the list is requeried
// after a save or a deletion.
void frmProducaoBeneficiadaMP::AdoMovProd_RegistroMovido(int motivo)
{
    if (blnIgnoraMovimento || motivo != GradeLista::adRsnMove)
        return;
    // OperacaoForm is set to 0 before MontaTela, not after it, because MontaTela sets it to 1 when
    // the list has no current record and that value has to stand.
    MostraArmazenado([this] {
        OperacaoForm = 0;
        MontaTela();
    });
}

// Shows the list's current line, or the empty new-line state when there is none. OperacaoForm ends
// as 0 for a stored line (set in CarregaDados) and 1 for a new one; InicioComando turns 0 into 2
// when the transfers were changed.
void frmProducaoBeneficiadaMP::MontaTela()
{
    const bool armazenada = TdbGridProdDados()->temRegistroAtual();
    if (armazenada) {
        // While this is true the Click handlers of the plant and the ore stop before they empty
        // the lists below them, and the product's handler stops before it clears the figures.
        // Without it, selecting the stored key would wipe what CarregaDados is filling.
        const QScopedValueRollback<bool> montando(blnMontandoTela, true);
        CarregaDados(linhaDaLista());
        // The key of a stored line is not changed here.
        for (UCComboBox* combo : {cmbUsina(), cmbMinerio(), cmbProdBeneficiado()})
            combo->setEnabled(false);
        // Comes after CarregaDados because it reads the chosen key and the listed substances from
        // the screen.
        Habilita_Botao_KVT();
        return;
    }
    // No line stored: the empty new-line state.
    LimpaCampos();
    TitulosGrid();
    OperacaoForm = 1;
}

// Fills the screen from a stored line in a fixed order: lists, key, figures, totals, then
// substances and transfers. Each step reads what the one before it left in the controls, so they
// can't be swapped freely.
void frmProducaoBeneficiadaMP::CarregaDados(const LinhaBeneficiada& linha)
{
    // A stored line is shown in lists that hold what it names (a plant without a balance too, the product with its
    // bare name); New fills them again for a choice.
    m_travaLeitura.libera();
    for (UCComboBox* combo : {cmbUsina(), cmbMinerio(), cmbProdBeneficiado()})
        combo->Clear();
    preenche(cmbUsina(), ConsultaUsinaDaLinha(m_chave, linha));
    preenche(cmbMinerio(), ConsultaItemDaLinha(linha));
    preenche(cmbProdBeneficiado(), ConsultaProdutoDaLinha(linha));
    // The old figures are emptied before the new key is selected. This can leave both grids
    // disabled, as it enables them only with a product selected; they are enabled again once the
    // line has been read.
    LimpaCampos_ComboProdBenef();
    cmbUsina()->SelecionarItem(linha.idUsina);
    // The owner is taken from the stored line, after the plant is selected, so it replaces any
    // owner that cmbUsina_Click looked up for that plant.
    gstrProprietarioCPF_CNPJ = linha.proprietario;
    cmbMinerio()->SelecionarItem(linha.idMinerio);
    cmbProdBeneficiado()->SelecionarItem(linha.idProduto);

    std::optional<MovimentoBeneficiado> dados;
    QSqlError erro;
    // A line of the list the database no longer holds is told, not shown as a line without figures.
    const bool lido = LeMovimentoBeneficiado(m_chave, linha, dados, &erro);
    // Two cases end here: the read failed, and erro tells why, or it succeeded without finding the
    // line, and dados is empty. Both drop the substances and leave the screen in navigation state.
    if (!lido || !dados) {
        lstSubstancia()->clear();
        strMatrizSubstancia.clear();
        MostraErro(lido ? QSqlError(QString(), mineracao::TextoLinhaAusente(), QSqlError::StatementError) : erro);
        // None of the line shown before stays under this one, and nothing can be typed and saved over it.
        m_travaLeitura.trava({TDBGridMovBeneficiada(), TDBGridMovBeneficiadaVlr(),
                              m_layout.controle<QWidget>(QStringLiteral("fraEstoque")),
                              m_layout.controle<QWidget>(QStringLiteral("fraSubstancia")),
                              botaoTela(QStringLiteral("cmdTransferencia")),
                              botaoTela(QStringLiteral("cmdSubstanciaKVT"))});
        DefineEstado(EstadoBarra::Navegacao);
        OperacaoForm = 0;
        return;
    }
    const MovimentoBeneficiado m = *dados;
    mostra(txtEstInicial(), mineracao::TextoFiguraOpcional(m.estoqueInicial));
    mostra(txtAjusteEstoq(), mineracao::TextoFiguraOpcional(m.ajusteEstoque));
    limpaSinal();
    OptSoma()->setChecked(m.sinalAjusteEstoque == QLatin1String("+"));
    OptSubtrai()->setChecked(m.sinalAjusteEstoque == QLatin1String("-"));
    // A sign has a meaning only beside an adjustment. Without one, the stored sign is cleared and
    // both options are disabled, so the screen can't hold a sign alone.
    const bool semAjuste = mineracao::SemAjuste(txtAjusteEstoq()->Text());
    if (semAjuste)
        limpaSinal();
    OptSoma()->setEnabled(!semAjuste);
    OptSubtrai()->setEnabled(!semAjuste);

    TDBGridMovBeneficiada()->setEnabled(true);
    TDBGridMovBeneficiadaVlr()->setEnabled(true);
    MostrarUnidProjecao();
    TitulosGrid();
    preencherGrid(m.meses);
    // The totals are summed after the months are in the grid, and before txtEstFinal is read just
    // below as the real stock of a line without a sign.
    SOMATOTAL();
    // A line stored without a sign shows its calculated stock as the real one.
    if (!OptSoma()->isChecked() && !OptSubtrai()->isChecked()) {
        const auto preenchendo = PreenchimentoPorCodigo();
        mostra(txtEstFinalReal(), txtEstFinal()->Text());
    }
    CarregarVariaveis();

    Montar_Substancia(m.substancias);
    gstrMatrizTransfBeneficiada = m.transferencias;
    // The next transfer number: three stored transfers give 4, none gives 1, the same start that
    // LimpaCampos_ComboProdBenef sets.
    Numeroreg = static_cast<int>(gstrMatrizTransfBeneficiada.size()) + 1;
    blnTransfAlterada = false;
    if (lstSubstancia()->count() > 0) {
        // The first substance is made current before the click handler is called, since the
        // handler works on the current item and returns at once when there is none.
        lstSubstancia()->setCurrentRow(0);
        lstSubstancia_Click();
    }
    DefineEstado(EstadoBarra::Navegacao);
    OperacaoForm = 0;
}

// Reads the product's unit and shows it beside the opening and the final stock. The unit also
// enters the grade calculation in txtResMedCont_LostFocus, so it has to be read before the
// substances are shown.
void frmProducaoBeneficiadaMP::MostrarUnidProjecao()
{
    // Cleared first, so that with no product selected both labels come out empty instead of
    // keeping the unit of the product before.
    strUnidadeProduto.clear();
    const qint64 produto = cmbProdBeneficiado()->ItemData(cmbProdBeneficiado()->ListIndex());
    QSqlError erro;
    if (cmbProdBeneficiado()->ListIndex() >= 0 && !UnidadeProduto(produto, strUnidadeProduto, &erro))
        MostraErro(erro);
    rotulo(QStringLiteral("lblUnidEstoqueInicial"))->setText(strUnidadeProduto);
    rotulo(QStringLiteral("lblUnidEstoqueFinal"))->setText(strUnidadeProduto);
}

// ---- emptying the screen and choosing a new line ----------------------------------------------------------

void frmProducaoBeneficiadaMP::LimpaCampos_ComboProdBenef()
{
    // Transfers belong to one product line. They go together with their counter and their changed
    // flag; otherwise InicioComando could take another line's transfers as a change to this one.
    gstrMatrizTransfBeneficiada.clear();
    Numeroreg = 1;
    blnTransfAlterada = false;
    strUnidadeProduto.clear();
    LimpaGridProd();
    // The grids accept typing only with a product selected, as the months belong to a complete
    // key.
    const bool produto = cmbProdBeneficiado()->ListIndex() >= 0;
    TDBGridMovBeneficiada()->setEnabled(produto);
    TDBGridMovBeneficiadaVlr()->setEnabled(produto);
    for (ValorMonetario* campo :
         {txtEstInicial(), txtEstFinal(), txtAjusteEstoq(), txtResMedTeor(), txtResMedCont(), txtEstFinalReal()})
        campo->setText(QString());
    limpaSinal();
    rotulo(QStringLiteral("lblUnidEstoqueInicial"))->clear();
    rotulo(QStringLiteral("lblUnidEstoqueFinal"))->clear();
    // Summed again after the grid and the fields are empty, so no total of the previous line stays
    // on the screen.
    SOMATOTAL();
}

// Brings the screen to a new line with nothing chosen: only plants with a balance are offered, the
// three key lists are enabled, and the grids, signs and the two buttons wait for a choice.
// CarregaDados, by contrast, fills the lists with just what the stored line names.
void frmProducaoBeneficiadaMP::LimpaCampos()
{
    m_travaLeitura.libera();
    gstrProprietarioCPF_CNPJ.clear();
    for (UCComboBox* combo : {cmbProdBeneficiado(), cmbMinerio(), cmbUsina()})
        combo->Clear();
    preenche(cmbUsina(), ConsultaUsinasComBalanco(m_chave));
    blnAlteraCampo = false;
    // Runs after the product list is emptied, as it looks at the selected product to decide on the
    // grids.
    LimpaCampos_ComboProdBenef();
    cmbSubstancia()->Clear();
    lstSubstancia()->clear();
    strMatrizSubstancia.clear();
    rotulo(QStringLiteral("lblUnidContido"))->clear();
    rotulo(QStringLiteral("lblUnidTeor"))->clear();
    OptSoma()->setEnabled(false);
    OptSubtrai()->setEnabled(false);
    for (UCComboBox* combo : {cmbUsina(), cmbMinerio(), cmbProdBeneficiado()})
        combo->setEnabled(true);
    TDBGridMovBeneficiada()->setEnabled(false);
    TDBGridMovBeneficiadaVlr()->setEnabled(false);
    botaoTela(QStringLiteral("cmdTransferencia"))->hide();
    botaoTela(QStringLiteral("cmdSubstanciaKVT"))->hide();
}

// Selects the first plant and, if that has not already selected one, the first ore. The product is
// left to the user.
void frmProducaoBeneficiadaMP::PosicionaPrimeiroCombo()
{
    // With this flag the plant and ore handlers still refill the lists below them but skip
    // LimpaCampos_ComboProdBenef. The second guard marks the filling as done by code, which keeps
    // cmdIncluirSubstancia_Click from calling SetaTooBox.
    const QScopedValueRollback<bool> posicionando(blnPosicionandoCombos, true);
    const auto preenchendo = PreenchimentoPorCodigo();
    if (cmbUsina()->ListCount() > 0)
        cmbUsina()->setListIndex(0);
    // Choosing the plant may already have selected an ore through cmbUsina_Click; the check on
    // ListIndex avoids selecting it twice.
    if (cmbMinerio()->ListCount() > 0 && cmbMinerio()->ListIndex() < 0)
        cmbMinerio()->setListIndex(0);
    blnAlteraCampo = false;
}

void frmProducaoBeneficiadaMP::AposNovo()
{
    PosicionaPrimeiroCombo();
    // With a single substance to choose from, it enters the list of the new line without a click.
    Preenche_Substancia();
    botaoTela(QStringLiteral("cmdSubstanciaKVT"))->hide();
}

void frmProducaoBeneficiadaMP::EntraEstadoVazio()
{
    PosicionaPrimeiroCombo();
}

// First link of the chain plant, ore, product: each choice empties and refills the list below it.
void frmProducaoBeneficiadaMP::cmbUsina_Click()
{
    // The owner is looked up even while a stored line is being shown, hence before the
    // blnMontandoTela test. The ore query below needs it as part of its key.
    if (cmbUsina()->ListIndex() >= 0) {
        QSqlError erro;
        if (!ProprietarioDaUsina(m_chave, cmbUsina()->ItemData(cmbUsina()->ListIndex()), gstrProprietarioCPF_CNPJ,
                                 &erro))
            MostraErro(erro);
    }
    if (blnMontandoTela)
        return;
    cmbMinerio()->Clear();
    if (cmbUsina()->ListIndex() >= 0)
        preenche(cmbMinerio(), ConsultaItensAlimentados(m_chave, gstrProprietarioCPF_CNPJ,
                                                        cmbUsina()->ItemData(cmbUsina()->ListIndex())));
    cmbProdBeneficiado()->Clear();
    if (!blnPosicionandoCombos)
        LimpaCampos_ComboProdBenef();
    PintaFundo(cmbUsina(), CorFundoCampo(cmbUsina()));
    // Selecting the first ore carries the chain on to cmbMinerio_Click, which fills the substances
    // and the products.
    if (cmbMinerio()->ListCount() > 0)
        cmbMinerio()->setListIndex(0);
}

// Reads the ore's unit, then rebuilds what depends on the ore. The unit part also runs for a
// stored line, because cmdIncluirSubstancia_Click compares against it later.
void frmProducaoBeneficiadaMP::cmbMinerio_Click()
{
    const qint64 item = cmbMinerio()->ItemData(cmbMinerio()->ListIndex());
    strUnidadeMinerio.clear();
    if (cmbMinerio()->ListIndex() >= 0 && item >= kIdMinerioInicial) {
        // The ore's unit is the text inside the last parentheses of its list text.
        const QString texto = cmbMinerio()->Text();
        // For "Hematita (Fe) (t)" the last parenthesis opens at 14 and the text has 17 characters,
        // so mid(15, 1) gives "t". A text that doesn't end in a parenthesis leaves the unit empty.
        const qsizetype abre = texto.lastIndexOf(QLatin1Char('('));
        if (abre >= 0 && texto.endsWith(QLatin1Char(')')))
            strUnidadeMinerio = texto.mid(abre + 1, texto.size() - abre - 2);
        // A dash stands for no unit; left as text, it would make every substance with a unit of
        // its own fail the comparison on inclusion.
        if (strUnidadeMinerio == QLatin1String("-"))
            strUnidadeMinerio.clear();
    }
    if (blnMontandoTela)
        return;
    if (!blnPosicionandoCombos)
        LimpaCampos_ComboProdBenef();
    // Has to come before the product query, which compares the number of entries in cmbSubstancia,
    // filled here, with intQtdSubstancias. Called later, the query would judge by the previous
    // ore's substances.
    if (cmbUsina()->ListIndex() >= 0 && cmbMinerio()->ListIndex() >= 0)
        Montar_Substancia({});
    cmbProdBeneficiado()->Clear();
    if (cmbUsina()->ListIndex() >= 0 && cmbMinerio()->ListIndex() >= 0)
        preenche(cmbProdBeneficiado(),
                 ConsultaProdutosLivres(m_chave, linhaEscolhida(), cmbSubstancia()->ListCount() == intQtdSubstancias));
    PintaFundo(cmbMinerio(), CorFundoCampo(cmbMinerio()));
    Preenche_Substancia();
}

// Choosing a product starts a new line: the figures are emptied, the state becomes 1 and the
// product's unit is read. Nothing happens beyond the repaint while a stored line is shown or the
// key above is incomplete.
void frmProducaoBeneficiadaMP::cmbProdBeneficiado_Click()
{
    PintaFundo(cmbProdBeneficiado(), CorFundoCampo(cmbProdBeneficiado()));
    if (blnMontandoTela || cmbUsina()->ListIndex() < 0 || cmbMinerio()->ListIndex() < 0)
        return;
    LimpaCampos_ComboProdBenef();
    OperacaoForm = 1;
    MostrarUnidProjecao();
    TitulosGrid();
}

// ---- substances --------------------------------------------------------------------------------------------

SubstanciaBeneficiada* frmProducaoBeneficiadaMP::linhaMatriz(qint64 idSubstancia)
{
    // The returned pointer goes into strMatrizSubstancia and is never null, as a missing substance
    // is appended. A later call may append and move the list's storage, so use the pointer at once
    // and don't keep it.
    for (SubstanciaBeneficiada& s : strMatrizSubstancia)
        if (s.idSubstancia == idSubstancia)
            return &s;
    strMatrizSubstancia << SubstanciaBeneficiada{idSubstancia, std::nullopt, std::nullopt};
    return &strMatrizSubstancia.last();
}

// Rebuilds the substances for the selected ore. The combo takes what may be chosen, the list takes
// the stored ones, and strMatrizSubstancia holds their figures. An empty argument, as from
// cmbMinerio_Click, leaves the list and the figures empty.
void frmProducaoBeneficiadaMP::Montar_Substancia(const QList<SubstanciaBeneficiada>& gravadas)
{
    cmbSubstancia()->Clear();
    lstSubstancia()->clear();
    const qint64 item = cmbMinerio()->ItemData(cmbMinerio()->ListIndex());
    preenche(cmbSubstancia(), ConsultaSubstanciasDeclaradas(m_chave, item));
    // When the ore has no declared substances, the whole catalogue is offered instead.
    if (cmbSubstancia()->ListCount() == 0)
        preenche(cmbSubstancia(), ConsultaCatalogoSubstancias());
    for (ValorMonetario* campo : {txtResMedCont(), txtResMedTeor()})
        campo->setText(QString());
    rotulo(QStringLiteral("lblUnidContido"))->clear();
    rotulo(QStringLiteral("lblUnidTeor"))->clear();
    strMatrizSubstancia = gravadas;
    // The stored substances, with their names from the catalogue.
    UCComboBox catalogo;
    catalogo.setConexao(Conexao());
    catalogo.setCampoItem(QStringLiteral("IdSubstancia"));
    catalogo.setCampoTexto(QStringLiteral("DescSubstancia"));
    QList<qint64> ids;
    for (const SubstanciaBeneficiada& s : gravadas)
        ids << s.idSubstancia;
    // Without stored substances there are no names to fetch, and the loop below adds nothing.
    if (!ids.isEmpty())
        preenche(&catalogo, ConsultaNomesSubstancias(ids));
    for (const SubstanciaBeneficiada& s : gravadas) {
        // A stored substance whose name isn't found is listed by its id, so it stays visible and
        // is still saved. The id in UserRole, not the text, is what the other methods go by.
        const int i = catalogo.SelecionarItem(s.idSubstancia);
        auto* item = new QListWidgetItem(i >= 0 ? catalogo.list(i) : QString::number(s.idSubstancia));
        item->setData(Qt::UserRole, s.idSubstancia);
        lstSubstancia()->addItem(item);
    }
}

void frmProducaoBeneficiadaMP::Preenche_Substancia()
{
    lstSubstancia()->clear();
    // One candidate is included by itself; with none or several the list stays empty and the user
    // decides.
    if (cmbSubstancia()->ListCount() != 1)
        return;
    cmbSubstancia()->setListIndex(0);
    cmdIncluirSubstancia_Click();
}

// Adds the substance selected in the combo to the list, with empty figures, and makes it current.
// It serves both the button and Preenche_Substancia.
void frmProducaoBeneficiadaMP::cmdIncluirSubstancia_Click()
{
    if (cmbSubstancia()->ListIndex() < 0)
        return;
    const qint64 id = cmbSubstancia()->ItemData(cmbSubstancia()->ListIndex());
    // A substance given in another unit than the ore's is refused; one without a unit, and any substance of a
    // product received as input, pass.
    QString unidade;
    QSqlError erro;
    if (!UnidadeReservaSubstancia(id, unidade, &erro)) {
        MostraErro(erro);
        return;
    }
    // With the ore in "t", a substance in "kg" is refused and one with a blank unit is accepted.
    // An ore without a unit accepts any substance.
    if (!strUnidadeMinerio.isEmpty() && !unidade.trimmed().isEmpty() &&
        unidade.trimmed() != strUnidadeMinerio.trimmed()) {
        MsgBox(QStringLiteral("Unidade da Substancia Selecionada não corresponde à do Minério Informado"), vbCritical,
               kLegenda);
        return;
    }
    // A substance already listed is left alone; going on would list it twice and reset the figures
    // typed for it.
    if (substanciasListadas().contains(id))
        return;
    auto* item = new QListWidgetItem(cmbSubstancia()->Text());
    item->setData(Qt::UserRole, id);
    lstSubstancia()->addItem(item);
    *linhaMatriz(id) = SubstanciaBeneficiada{id, std::nullopt, std::nullopt};
    if (!preenchendo())
        SetaTooBox(botaoTela(QStringLiteral("cmdIncluirSubstancia")));
    // The new item is made current first, since lstSubstancia_Click reads the current item; the
    // argument true asks for the focus on the contained quantity.
    lstSubstancia()->setCurrentRow(lstSubstancia()->count() - 1);
    lstSubstancia_Click(true);
    cmbSubstancia()->setListIndex(-1);
}

void frmProducaoBeneficiadaMP::cmdExcluirSubstancia_Click()
{
    PintaFundo(lstSubstancia(), CorFundoCampo(lstSubstancia()));
    QListWidgetItem* item = lstSubstancia()->currentItem();
    if (item == nullptr)
        return;
    // The id is read before anything else because the item is deleted further down.
    const qint64 id = item->data(Qt::UserRole).toLongLong();
    // The substance's KVT correlation goes at once (its own transaction), not with the next save.
    QSqlError erro;
    const LinhaBeneficiada l = linhaEscolhida();
    // Runs before the list is touched: if the correlation can't be deleted, the substance stays on
    // the screen with its figures.
    if (!mineracao::Excluir_Registro_Substancia_KVT(
            mineracao::OrigemKVT::Beneficiada, m_chave,
            mineracao::ChaveKVT::beneficiada(l.proprietario, l.idUsina, l.idMinerio, l.idProduto), {id}, &erro)) {
        MostraErro(erro);
        return;
    }
    *linhaMatriz(id) = SubstanciaBeneficiada{id, std::nullopt, std::nullopt};
    // takeItem removes the item from the widget and hands over its ownership, so it has to be
    // deleted here.
    delete lstSubstancia()->takeItem(lstSubstancia()->row(item));
    {
        // The fields are emptied, not typed into: the substance now current keeps its figures.
        const auto preenchendo = PreenchimentoPorCodigo();
        for (ValorMonetario* campo : {txtResMedCont(), txtResMedTeor()})
            campo->setText(QString());
    }
    rotulo(QStringLiteral("lblUnidContido"))->clear();
    rotulo(QStringLiteral("lblUnidTeor"))->clear();
    SetaTooBox(botaoTela(QStringLiteral("cmdExcluirSubstancia")));
}

// Shows the current substance: its units, its stored figures and then its grade recalculated.
// Besides the user's click, other methods call it after moving the current row.
void frmProducaoBeneficiadaMP::lstSubstancia_Click(bool foco)
{
    PintaFundo(lstSubstancia(), CorFundoCampo(lstSubstancia()));
    QListWidgetItem* item = lstSubstancia()->currentItem();
    if (item == nullptr)
        return;
    const qint64 id = item->data(Qt::UserRole).toLongLong();
    // Each substance with its own units: one the catalogue cannot give takes no contained quantity.
    UnidadesSubstanciaUsina u;
    QSqlError erro;
    if (!LeUnidadesSubstanciaUsina(id, u, &erro)) {
        MostraErro(erro);
        // A failed read falls back to the default units with the grade unit emptied as well, so no
        // unit of the substance shown before remains.
        u = {};
        u.teor.clear();
    }
    strUnidadeContido = u.contido;
    strUnidadeTeor = u.teor;
    rotulo(QStringLiteral("lblUnidTeor"))->setText(u.teor + QLatin1Char(' ') + u.simbolo);
    rotulo(QStringLiteral("lblUnidContido"))->setText(u.contido + QLatin1Char(' ') + u.simbolo);
    const SubstanciaBeneficiada s = *linhaMatriz(id);
    {
        // The fields are filled as by code; otherwise txtResMedCont_Change would take the shown
        // text for typing and write it back into strMatrizSubstancia.
        const auto preenchendo = PreenchimentoPorCodigo();
        mostra(txtResMedTeor(), mineracao::TextoFiguraOpcional(s.teor));
        mostra(txtResMedCont(), mineracao::TextoFiguraOpcional(s.contido));
    }
    const bool comContido = !strUnidadeContido.isEmpty();
    // The grade is a result of the contained quantity and the production, so its field is disabled
    // for typing.
    txtResMedTeor()->setEnabled(false);
    txtResMedCont()->setEnabled(comContido);
    rotulo(QStringLiteral("lblContido"))->setEnabled(comContido);
    rotulo(QStringLiteral("lblTeor"))->setEnabled(comContido);
    if (comContido && foco && isVisible())
        txtResMedCont()->setFocus();
    // Recalculates the grade at once, since the production may have changed after the stored grade
    // was worked out.
    txtResMedCont_LostFocus();
}

void frmProducaoBeneficiadaMP::TDBGridMovBeneficiada_LostFocus()
{
    // The grade of every listed substance follows the production; the walk leaves the focus where the user went.
    // What it finds (a contained quantity missing, a grade above its limit) the check before saving reads from the
    // figures it leaves.
    PercorreSubstancias(lstSubstancia(), txtResMedCont(), [this] { lstSubstancia_Click(); }, {});
}

void frmProducaoBeneficiadaMP::txtResMedCont_LostFocus()
{
    QListWidgetItem* item = lstSubstancia()->currentItem();
    // With an empty or unreadable contained quantity there is nothing to calculate from, and the
    // stored grade stays as it is.
    const std::optional<double> contido = LeNumero(txtResMedCont()->Text());
    if (item == nullptr || !contido)
        return;
    // The grade shown is the grade stored: it follows the contained quantity typed and the production.
    const std::optional<double> teor = TeorDoContido(*contido, curMensais.total(FiguraBeneficiada::QtdProducao),
                                                     strUnidadeProduto, strUnidadeContido, strUnidadeTeor);
    // The grade goes to the matrix rounded to three decimals, for example 2.71828 as 2.718. When
    // no grade can be calculated, the stored one is emptied instead of keeping an outdated value.
    linhaMatriz(item->data(Qt::UserRole).toLongLong())->teor = teor ? std::optional(Arredonda(*teor, 3)) : teor;
    const auto preenchendo = PreenchimentoPorCodigo();
    mostra(txtResMedTeor(), mineracao::TextoFiguraOpcional(teor));
}

// Carries each typed change of the contained quantity into the matrix of the current substance.
// Text set by code is skipped, so emptying the field after a removal doesn't erase the figure of
// the substance that becomes current.
void frmProducaoBeneficiadaMP::txtResMedCont_Change()
{
    QListWidgetItem* item = lstSubstancia()->currentItem();
    if (item == nullptr || preenchendo())
        return;
    PintaFundo(txtResMedCont(), CorFundoCampo(txtResMedCont()));
    linhaMatriz(item->data(Qt::UserRole).toLongLong())->contido = LeNumero(txtResMedCont()->Text());
}

void frmProducaoBeneficiadaMP::Habilita_Botao_KVT()
{
    QSqlError erro;
    // The call refills IdsSubstanciaBenef from the key and the listed substances; the button shows
    // exactly when that list isn't empty, and cmdSubstanciaKVT_Click passes the same list to the
    // dialog.
    const LinhaBeneficiada l = linhaEscolhida();
    if (!mineracao::Habilita_Botao_KVT(
            mineracao::OrigemKVT::Beneficiada, m_chave,
            mineracao::ChaveKVT::beneficiada(l.proprietario, l.idUsina, l.idMinerio, l.idProduto),
            substanciasListadas(), IdsSubstanciaBenef, &erro))
        MostraErro(erro);
    botaoTela(QStringLiteral("cmdSubstanciaKVT"))->setVisible(!IdsSubstanciaBenef.isEmpty());
}

void frmProducaoBeneficiadaMP::cmdSubstanciaKVT_Click()
{
    const LinhaBeneficiada l = linhaEscolhida();
    // The first callback refreshes the button after the dialog has worked on the correlation, as
    // the pending substances may have changed.
    AbridorKVT abridor{m_chave, mineracao::ChaveKVT::beneficiada(l.proprietario, l.idUsina, l.idMinerio, l.idProduto),
                       IdsSubstanciaBenef, [this] { Habilita_Botao_KVT(); },
                       [this] { SetaTooBox(botaoTela(QStringLiteral("cmdSubstanciaKVT"))); }};
    AbreCorrelacaoKVT(mineracao::OrigemKVT::Beneficiada, abridor, this);
}

// ---- the frame's hooks ---------------------------------------------------------------------------------------

void frmProducaoBeneficiadaMP::InicioComando(int)
{
    const auto preenchendo = PreenchimentoPorCodigo();
    // Open cell edits are confirmed before the totals are summed; otherwise a figure still being
    // typed would be missing from them.
    TDBGridMovBeneficiada()->confirmaEdicao();
    TDBGridMovBeneficiadaVlr()->confirmaEdicao();
    SOMATOTAL();
    txtEstInicial_LostFocus();
    // Transfers changed in the dialog make the line shown a changed one.
    if (OperacaoForm == 0 && blnTransfAlterada)
        OperacaoForm = 2;
}

// Decides whether the line may be saved: the figures are brought up to date, the user answers the
// questions, the entry is checked and, for a changed line, its dependents are looked up. The
// answers travel to grava in m_opcoes.
bool frmProducaoBeneficiadaMP::CriticaGravacao()
{
    // Starts from clean options, so an answer given in an earlier attempt doesn't take effect in
    // this one.
    m_opcoes = OpcoesGravacaoBeneficiada{};
    // The figures as the fields show them once left, and every grade as the production now gives it.
    txtResMedCont()->Executa_txtValorMonetario_Lostfocus();
    txtResMedTeor()->Executa_txtValorMonetario_Lostfocus();
    TDBGridMovBeneficiada_LostFocus();
    const std::optional<double> inicial = LeNumero(txtEstInicial()->Text());
    if (PerguntaEstoqueSemMovimento(inicial, curMensais) &&
        MsgBox(TextoEstoqueSemMovimento(), vbExclamation + vbYesNo, kLegenda) != vbYes)
        return false;
    // The emptied transfer column: the question first, the removal with the save.
    if (OperacaoForm == 2 && PerguntaRetirarTransferencias(curMensais, gstrMatrizTransfBeneficiada) &&
        MsgBox(TextoRetirarTransferencias(), vbQuestion + vbYesNo, kLegenda) == vbYes) {
        // Set before entradaCritica is called, which then checks the line as if it had no
        // transfers. Any answer but yes doesn't stop the save here: the transfers stay and go
        // through the check.
        m_opcoes.retiraTransferencias = true;
    }
    if (const std::optional<FalhaBeneficiada> falha = CriticaMovimentacao(entradaCritica()))
        return Aceita(mostraFalha(*falha));
    // Dependents are asked about for a changed line alone; a new line or an unchanged one is done
    // at this point.
    if (OperacaoForm != 2)
        return true;
    DependenciasBeneficiada dependencias;
    QSqlError erro;
    if (!ExisteDependencia(m_chave, linhaEscolhida(), totaisCarregados, TotaisLinha::de(curMensais), dependencias,
                           &erro)) {
        MostraErro(erro);
        return false;
    }
    if (dependencias.alguma()) {
        if (MsgBox(MontarMensagem(dependencias), vbYesNo + vbInformation, kLegenda) != vbYes)
            return false;
        // The dependents the user agreed to are kept for the save; refusing them stops it.
        m_opcoes.dependencias = dependencias;
    }
    return true;
}

// Gathers the screen into a plain structure, so that CriticaMovimentacao can judge it without
// touching the controls. The substances go in the order of the list, which lets a failure name one
// by its row.
EntradaCriticaBeneficiada frmProducaoBeneficiadaMP::entradaCritica()
{
    EntradaCriticaBeneficiada e;
    e.usinaEscolhida = cmbUsina()->ListIndex() >= 0;
    e.minerioEscolhido = cmbMinerio()->ListIndex() >= 0;
    e.produtoEscolhido = cmbProdBeneficiado()->ListIndex() >= 0;
    e.estoqueInicial = txtEstInicial()->Text();
    e.estoqueFinal = txtEstFinal()->Text();
    e.ajuste = txtAjusteEstoq()->Text();
    e.sinalMais = OptSoma()->isChecked();
    e.sinalMenos = OptSubtrai()->isChecked();
    e.estoqueFinalReal = txtEstFinalReal()->Text();
    e.meses = curMensais;
    e.transferencias = m_opcoes.retiraTransferencias ? MatrizTransfBeneficiada{} : gstrMatrizTransfBeneficiada;
    QSqlError erro;
    QList<std::pair<qint64, QString>> listadas;
    for (int i = 0; i < lstSubstancia()->count(); ++i) {
        const qint64 id = lstSubstancia()->item(i)->data(Qt::UserRole).toLongLong();
        listadas << std::pair{id, lstSubstancia()->item(i)->text()};
        UnidadesSubstanciaUsina u;
        if (!LeUnidadesSubstanciaUsina(id, u, &erro))
            MostraErro(erro);
        const SubstanciaBeneficiada* s = linhaMatriz(id);
        e.substancias << SubstanciaCriticada{!u.contido.isEmpty(), s->contido, s->teor,
                                             u.teor + QLatin1Char(' ') + u.simbolo};
    }
    // The check of substances against the product needs the whole key and at least one substance;
    // with less, the missing choice is for the other checks to report.
    if (e.usinaEscolhida && e.minerioEscolhido && e.produtoEscolhido && !listadas.isEmpty() &&
        !SubstanciasInvalidas(linhaEscolhida().idProduto, listadas, e.substanciasInvalidas, &erro))
        MostraErro(erro);
    return e;
}

// Turns a failure of the check into one the frame can show: its message and the controls to paint,
// focus or mark.
Falha frmProducaoBeneficiadaMP::mostraFalha(const FalhaBeneficiada& f)
{
    using A = AlvoBeneficiada;
    // A message number other than zero wins; with zero, the failure's own text is used.
    Falha falha = f.mensagem != 0 ? Falha::Numero(f.mensagem, f.icone) : Falha::Texto(f.texto, f.icone);
    const auto nome = [](const char* n) { return QString::fromLatin1(n); };
    switch (f.alvo) {
    case A::Nenhum:
        break;
    case A::Usina:
        falha.pinta({nome("cmbUsina")});
        break;
    case A::Minerio:
        falha.pinta({nome("cmbMinerio")});
        break;
    case A::Produto:
        falha.pinta({nome("cmbProdBeneficiado")});
        break;
    case A::EstoqueInicial:
        falha.pinta({nome("txtEstInicial")}).focaliza(nome("txtEstInicial"));
        break;
    case A::Celula: {
        const int indice = static_cast<int>(f.figura);
        // The figures are numbered in one sequence across two grids, while columns count from 1.
        // Index 0 is column 1 of the quantity grid; index kQuantidadesBeneficiadas is column 1 of
        // the value grid. The order of FiguraBeneficiada must therefore follow the columns.
        const bool quantidade = indice < kQuantidadesBeneficiadas;
        const QString grade = quantidade ? nome("TDBGridMovBeneficiada") : nome("TDBGridMovBeneficiadaVlr");
        falha.marcaCelula(grade, f.mes, quantidade ? indice + 1 : indice - kQuantidadesBeneficiadas + 1)
            .focaliza(grade);
        break;
    }
    case A::Sinal:
        falha.pinta({nome("OptSoma"), nome("OptSubtrai")});
        break;
    case A::Substancia:
        falha.pinta({nome("cmbSubstancia")});
        break;
    case A::ListaSubstancia:
        falha.pinta({nome("lstSubstancia")});
        break;
    case A::Contido:
        // The substance at fault is made current and shown first, so the painted field holds its
        // quantity and not that of another one.
        lstSubstancia()->setCurrentRow(f.substancia);
        lstSubstancia_Click();
        falha.pinta({nome("txtResMedCont")}).focaliza(nome("txtResMedCont"));
        break;
    case A::Transferencia:
        // LimpaCampos hides this button; it has to be visible before it can take the focus.
        botaoTela(nome("cmdTransferencia"))->show();
        falha.pinta({nome("cmdTransferencia")}).focaliza(nome("cmdTransferencia"));
        break;
    }
    return falha;
}

bool frmProducaoBeneficiadaMP::grava()
{
    MovimentoBeneficiado m;
    m.estoqueInicial = LeNumero(txtEstInicial()->Text());
    m.estoqueFinal = LeNumero(txtEstFinal()->Text());
    m.ajusteEstoque = LeNumero(txtAjusteEstoq()->Text());
    // A blank stands for no sign. CarregaDados checks neither option for it, so the line reads
    // back as it was saved.
    m.sinalAjusteEstoque = OptSoma()->isChecked()      ? QStringLiteral("+")
                           : OptSubtrai()->isChecked() ? QStringLiteral("-")
                                                       : QStringLiteral(" ");
    m.meses = curMensais;
    // The matrix can still hold substances already taken off the list, since removal just empties
    // their figures. Saving only the listed ones keeps those out.
    const QList<qint64> listadas = substanciasListadas();
    for (const SubstanciaBeneficiada& s : strMatrizSubstancia)
        if (listadas.contains(s.idSubstancia))
            m.substancias << s;
    std::sort(
        m.substancias.begin(), m.substancias.end(),
        [](const SubstanciaBeneficiada& a, const SubstanciaBeneficiada& b) { return a.idSubstancia < b.idSubstancia; });
    m.transferencias = gstrMatrizTransfBeneficiada;
    // The substances themselves are sorted by id above, so the order in which the user listed them
    // is passed on separately.
    m_opcoes.ordemSubstancias = listadas;
    QSqlError erro;
    if (GravaMovimentoBeneficiado(m_chave, linhaEscolhida(), m, m_opcoes, &erro, &m_idsKVT))
        return true;
    RegistraErro(erro);
    return false;
}

// Runs after a save; modo 0 wrote nothing, 1 stored a new line and 2 a changed one. It gives the
// warnings, finds the line in the requeried list and brings the screen's state in step with what
// was stored.
void frmProducaoBeneficiadaMP::AposGravar(int modo)
{
    // Read before the list is requeried, while the controls still show the line just saved.
    const LinhaBeneficiada linha = linhaEscolhida();
    if (modo == 2) {
        QString aviso;
        QSqlError erro;
        if (!AvisoVerificarCFEM(m_chave, linha, totaisCarregados.valores, TotaisLinha::de(curMensais).valores, aviso,
                                &erro))
            MostraErro(erro);
        else if (!aviso.isEmpty())
            MsgBox(aviso, vbExclamation, kLegenda);
    }
    const QString ajuste = txtAjusteEstoq()->Text();
    // The reminder to explain an adjustment comes for a new line with one, and for a changed line
    // only if the adjustment differs: going from "100" to "150" asks again, leaving "100" doesn't.
    if (modo != 0 && !mineracao::SemAjuste(ajuste) && (modo == 1 || ajuste != strAjusteAnterior))
        MsgBox(QString(46, QLatin1Char(' ')) + QStringLiteral("ATENÇÃO!!!\r\rEsclareça na pasta Informações "
                                                              "Complementares as razões do ajuste efetuado no "
                                                              "Estoque Final."),
               vbInformation, kLegenda);
    // The saved line is shown again as stored, found in the list requeried by its whole key.
    GradeLista* lista = TdbGridProdDados();
    {
        // Requerying and moving the list would otherwise reach AdoMovProd_RegistroMovido and load
        // the screen again in the middle of this method.
        const QScopedValueRollback<bool> consultando(blnIgnoraMovimento, true);
        if (!lista->reconsulta())
            MostraErro(lista->ultimoErro());
        for (int r = 0; r < lista->totalRegistros(); ++r)
            if (lista->campo(r, QStringLiteral("ProprietarioCPF_CNPJ")).toString() == linha.proprietario &&
                lista->campo(r, QStringLiteral("IdUsina")).toLongLong() == linha.idUsina &&
                lista->campo(r, QStringLiteral("IdMinerio")).toLongLong() == linha.idMinerio &&
                lista->campo(r, QStringLiteral("IdProdutoBeneficiado")).toLongLong() == linha.idProduto) {
                lista->moveTo(r);
                break;
            }
    }
    for (UCComboBox* combo : {cmbUsina(), cmbMinerio(), cmbProdBeneficiado()})
        combo->setEnabled(false);
    // The removal agreed to in CriticaGravacao was passed to the save as an option, with the
    // matrix untouched. Now the screen's copy is emptied too, before the next number is counted
    // from it.
    if (m_opcoes.retiraTransferencias)
        gstrMatrizTransfBeneficiada.clear();
    Numeroreg = static_cast<int>(gstrMatrizTransfBeneficiada.size()) + 1;
    blnTransfAlterada = false;
    CarregarVariaveis();
    if (curMensais.total(FiguraBeneficiada::QtdTratamento) != 0)
        MsgBox(TextoAvisoAlimentarDestino(), vbInformation, kLegenda);
    // The KVT correlation: a save that wrote nothing checks it now; a substance more than one KVT substance can
    // stand for sends a new line to the dialog at once, a changed one only brings the button up.
    if (modo == 0) {
        QSqlError erro;
        if (!mineracao::Verifica_Substancia_KVT(
                mineracao::OrigemKVT::Beneficiada, m_chave,
                mineracao::ChaveKVT::beneficiada(linha.proprietario, linha.idUsina, linha.idMinerio, linha.idProduto),
                substanciasListadas(), m_idsKVT, &erro))
            MostraErro(erro);
    }
    Habilita_Botao_KVT();
    if (modo != 2 && !m_idsKVT.isEmpty())
        cmdSubstanciaKVT_Click();
}

QString frmProducaoBeneficiadaMP::TituloPerguntaExclusao() const
{
    return QStringLiteral("Exclusão de Movimentação da Produção Beneficiada");
}

// Asks for the deletion, including whatever depends on the line. The answer leaves m_cascata
// filled for ExcluirRegistro, which therefore has to run after this.
bool frmProducaoBeneficiadaMP::ConfirmaExclusao()
{
    const LinhaBeneficiada linha = linhaEscolhida();
    const auto dependentes = [&](bool& tem, QSqlError* erro) { return TemInfo(m_chave, linha, tem, erro); };
    // Identifies the line by the texts the user sees, joined by asterisks:
    // owner*plant*ore*product.
    const QString item = gstrProprietarioCPF_CNPJ + QLatin1Char('*') + cmbUsina()->Text() + QLatin1Char('*') +
                         cmbMinerio()->Text() + QLatin1Char('*') + cmbProdBeneficiado()->Text();
    return ConfirmaExclusaoDependentes(m_chave, 11, item, kLegenda, dependentes, this, &m_cascata);
}

bool frmProducaoBeneficiadaMP::ExcluirRegistro()
{
    QSqlError erro;
    if (ExcluiMovimentoBeneficiado(m_chave, linhaEscolhida(), m_cascata, &erro))
        return true;
    RegistraErro(erro);
    return false;
}

void frmProducaoBeneficiadaMP::RecarregaAposExcluir()
{
    GradeLista* lista = TdbGridProdDados();
    {
        // Moves of the list during the requery are ignored. The flag is restored at the end of
        // this block, so the base class's reload below runs with moves taking effect again.
        const QScopedValueRollback<bool> consultando(blnIgnoraMovimento, true);
        if (!lista->reconsulta())
            MostraErro(lista->ultimoErro());
    }
    TelaCapitulo::RecarregaAposExcluir();
}

} // namespace zev
