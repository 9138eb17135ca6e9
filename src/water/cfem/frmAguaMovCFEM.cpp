/*
 * Runs the water royalty screen on top of TelaCFEM. A new line is chosen through three dependent
 * lists, complex, process and municipality, each filled from the choice before it, and the
 * municipality brings in the movement. A stored line comes from the lower list through MontaTela,
 * which locks the three choices. m_linhaMostrada holds the stored line on the screen, the one
 * saved or deleted, while m_linhaGravada holds the line last saved or recovered, by which its row
 * in the list is recognised.
 */
#include "water/cfem/frmAguaMovCFEM.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/ItensLayout.h"
#include "controls/RecusaSaida.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "platform/Mensagens.h"
#include "unidades/cfem/GradeCFEM.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace zev {

using namespace platform;
using namespace agua;
using namespace mineracao::cfem;

namespace {

const QString kJaCadastrado = QStringLiteral("CFEM de Água Mineral já cadastrado. Deseja recuperá-lo?");
// Shown at every save while a month's other deductions changed, whatever the check then says.
const QString kLembreteDeducoes = QStringLiteral("ATENÇÃO: Indique na pasta Informações Complementares\r\n") +
                                  QString(19, u' ') + QStringLiteral("quais foram as deduções incidentes\r\n") +
                                  QString(25, u' ') + QStringLiteral("sobre a CFEM no Ano-Base.");

} // namespace

frmAguaMovCFEM::frmAguaMovCFEM(QWidget* parent) : TelaCFEM(UnidadeCFEM::Agua, parent)
{
    // The grids are created here, so this comes before inicia and before the column settings that
    // follow it.
    criaControles();
    inicia(ConsultaLinhasCFEMAgua(m_chave));
    // The upper grid's month column wider; the captions of the ICMS and of the royalty paid as this screen words
    // them, the ICMS wider.
    tdbgridCFEM()->setLargura(vMes, 735);
    GradeMatriz* apuracao = tdbgridCFEM2();
    apuracao->setLegenda(aICMS, QStringLiteral("ICMS Apurado (R$)"));
    apuracao->setLargura(aICMS, 1350);
    apuracao->setLegenda(aDeducoes, QStringLiteral("Outras Deduções (R$)"));
    apuracao->setLegenda(aRecolhida, QStringLiteral(" CFEM Recolhida\r (R$)"));
    apuracao->setLargura(aRecolhida, 1470);
}

int frmAguaMovCFEM::QuantidadeRegistros() const
{
    // Whether any line is stored: the list counts its complexes' lines only as it reaches them.
    return TDBGrid3()->registrosContados();
}

void frmAguaMovCFEM::criaControles()
{
    using T = TipoControle;
    // Makes the control of the T::Outro entry, CreditosCFEM; the parent given to it owns it.
    const auto numero = [](QWidget* pai) { return new ValorMonetario(pai); };
    const QString fm = QStringLiteral("fraMina");
    const QString f1 = QStringLiteral("Frame1");
    const QString f2 = QStringLiteral("Frame2");
    // The line chosen above; the figures in the middle band, the credit at the right of the upper grid and the
    // caption of the two paid-royalty columns over them; the stored lines below the tool bar.
    // clang-format off
    m_layout.cria({
        {fm, T::Moldura, {}, 60, 0, 9105, 1335},
        ItemRotulo("lblLocal", "Complexo de Envasamento e/ou Balneário:", 120, 200, 4200, "fraMina"),
        ItemRotulo("lblVELM", "VELM:", 120, 750, 1200, "fraMina"),
        ItemRotulo("lblMunicipio", "Município:", 3600, 750, 1200, "fraMina"),
        ItemLista("cmbMina", "", "DescAguaMineral", "IdAguaMineral", 120, 420, 8865, "fraMina"),
        ItemLista("cmbVELM", "", "Processor", "", 120, 960, 3435, "fraMina"),
        ItemLista("cmbMunicipio", "", "DescMunicipio", "IdMunicipio", 3600, 960, 5385, "fraMina"),
        {f1, T::Moldura, {}, 60, 1365, 9105, 6150},
        {QStringLiteral("tdbgridCFEM"), T::GradeMatriz, {}, 60, 195, 6000, 1500, 0, f1},
        {f2, T::Moldura, {}, 6285, 195, 2790, 915, 0, f1},
        {QStringLiteral("Label1"), T::Rotulo, QStringLiteral("Créditos de CFEM no Ano-Base (R$)"), 45, 165, 2730, 240, 0, f2},
        {QStringLiteral("CreditosCFEM"), T::Outro, {}, 150, 435, 2490, 315, 0, f2, numero},
        {QStringLiteral("Command1"), T::Botao, QStringLiteral("CFEM Recolhida"), 6255, 1740, 2745, 285, 0, f1},
        {QStringLiteral("tdbgridCFEM2"), T::GradeMatriz, {}, 60, 2040, 8985, 4050, 0, f1},
        {QStringLiteral("TDBGrid3"), T::GradeLista, {}, 60, 8040, 9105, 1095},
    });
    // clang-format on
    for (UCComboBox* c : {cmbMina(), cmbVELM(), cmbMunicipio()}) {
        c->setConexao(Conexao());
        PintaFundo(c, CorFundoCampo(c));
    }
    connect(cmbMina(), &UCComboBox::Click, this, &frmAguaMovCFEM::cmbMina_Click);
    connect(cmbVELM(), &UCComboBox::Click, this, &frmAguaMovCFEM::cmbVELM_Click);
    connect(cmbMunicipio(), &UCComboBox::Click, this, &frmAguaMovCFEM::cmbMunicipio_Click);
    // The inner combo box gets the focus events, not the UCComboBox around it, so the filter is
    // set there and eventFilter compares with the same object.
    cmbMunicipio()->cmbBox()->installEventFilter(this);

    legendaDeColunas(QStringLiteral("Command1"));
}

// ---- the line ------------------------------------------------------------------------------------------------

std::optional<LinhaCFEMAgua> frmAguaMovCFEM::linhaEscolhida() const
{
    // Without all the choices there is no key, and callers get an empty value. Complex and
    // municipality are taken by their codes, the process by its text, which LinhaDoProcesso
    // splits.
    if (!escolhasFeitas())
        return std::nullopt;
    const auto codigo = [](const UCComboBox* c) { return c->ItemData(c->ListIndex()); };
    return LinhaDoProcesso(codigo(cmbMina()), cmbVELM()->Text(), codigo(cmbMunicipio()));
}

// The list shows the process in the same form as cmbVELM, so a row and a choice of the same line
// give equal keys.
LinhaCFEMAgua frmAguaMovCFEM::linhaDaLista(int linha) const
{
    const GradeLista* lista = TDBGrid3();
    return LinhaDoProcesso(lista->campo(linha, QStringLiteral("IdAguaMineral")).toLongLong(),
                           lista->campo(linha, QStringLiteral("VELM")).toString(),
                           lista->campo(linha, QStringLiteral("IdMunicipio")).toLongLong());
}

bool frmAguaMovCFEM::linhaDoGrupoGravado(int linha) const
{
    return linhaDaLista(linha) == m_linhaGravada;
}

// A stored line is left out of the queries that fill these lists, since they offer only lines
// without CFEM. Each list therefore gets a single item made from the row. The process gets code 0
// because only its text is read. MontaTela calls this while montandoTela() is held, so that the
// Click handlers do not refill the lists.
void frmAguaMovCFEM::mostraChave(int linha)
{
    const GradeLista* lista = TDBGrid3();
    const LinhaCFEMAgua l = linhaDaLista(linha);
    const auto unico = [](UCComboBox* combo, const QString& texto, qint64 codigo) {
        combo->Clear();
        combo->AddItem(texto);
        combo->setItemData(0, codigo);
        combo->setListIndex(0);
    };
    unico(cmbMina(), lista->campo(linha, QStringLiteral("DescAguaMineral")).toString(), l.idAguaMineral);
    unico(cmbVELM(), lista->campo(linha, QStringLiteral("VELM")).toString(), 0);
    unico(cmbMunicipio(), lista->campo(linha, QStringLiteral("DescMunicipio")).toString(), l.idMunicipio);
}

void frmAguaMovCFEM::cmbMina_Click()
{
    if (montando() || cmbMina()->ListIndex() < 0)
        return;
    // The processes listed belong to the complex chosen before, so they go first. The first new
    // one is then selected, and the columns are set last, for the line as it stands after that.
    cmbVELM()->Clear();
    preencheCombo(cmbVELM(), ConsultaProcessosCFEMLivres(m_chave, cmbMina()->ItemData(cmbMina()->ListIndex())));
    if (cmbVELM()->ListCount() > 0)
        cmbVELM()->setListIndex(0);
    HabilitarColunasGrid();
    PintaFundo(cmbMina(), CorFundoCampo(cmbMina()));
}

void frmAguaMovCFEM::cmbVELM_Click()
{
    if (montando() || cmbVELM()->ListIndex() < 0 || cmbMina()->ListIndex() < 0)
        return;
    cmbMunicipio()->Clear();
    // The municipality is still to be chosen; 0 fills its place, and only the complex, VELM and
    // year are used.
    const LinhaCFEMAgua local = LinhaDoProcesso(cmbMina()->ItemData(cmbMina()->ListIndex()), cmbVELM()->Text(), 0);
    preencheCombo(cmbMunicipio(),
                  ConsultaMunicipiosCFEMLivres(m_chave, local.idAguaMineral, local.velm, local.anoVelm));
    if (cmbMunicipio()->ListCount() > 0)
        cmbMunicipio()->setListIndex(0);
    HabilitarColunasGrid();
    PintaFundo(cmbVELM(), CorFundoCampo(cmbVELM()));
}

void frmAguaMovCFEM::cmbMunicipio_Click()
{
    if (montando() || cmbMunicipio()->ListIndex() < 0)
        return;
    PintaFundo(cmbMunicipio(), CorFundoCampo(cmbMunicipio()));
    // Another line: what was typed for the one before goes with it.
    limpaFiguras();
    CreditosCFEM()->setText(QString());
    // Last, so that the clearing above cannot take the new line's sums away.
    mostraMovimento();
}

bool frmAguaMovCFEM::eventFilter(QObject* objeto, QEvent* evento)
{
    // Leaving the municipality for another control, not for its own list.
    if (objeto == cmbMunicipio()->cmbBox() && evento->type() == QEvent::FocusOut)
        if (const SaidaCampo saida(cmbMunicipio()->cmbBox(), static_cast<QFocusEvent*>(evento)); saida)
            cmbMunicipio_LostFocus();
    // The event goes on to the base class in every case; the check above does not consume it.
    return TelaCFEM::eventFilter(objeto, evento);
}

void frmAguaMovCFEM::cmbMunicipio_LostFocus()
{
    // The question below takes the focus itself, so m_perguntando stops a second round. A stored
    // line already on the screen, or a locked field, needs no check.
    if (m_perguntando || montando() || grupoGravadoMostrado() || !cmbMunicipio()->isEnabled())
        return;
    const std::optional<LinhaCFEMAgua> linha = linhaEscolhida();
    if (!linha)
        return;
    bool gravado = false;
    QSqlError erro;
    // The lists offer only lines that had no CFEM when they were filled, so this finds a line
    // stored since then. After a failed query nothing is known, and the choice is left as it is.
    if (!CFEMAguaGravado(m_chave, *linha, gravado, &erro)) {
        MostraErro(erro);
        return;
    }
    if (!gravado)
        return;
    const QScopedValueRollback<bool> perguntando(m_perguntando, true);
    if (MsgBox(kJaCadastrado, vbYesNo + vbQuestion, Legenda()) == vbYes) {
        // The stored line as the list shows it, browsed.
        m_linhaGravada = *linha;
        // m_linhaGravada is set before the list is queried again, so that linhaDoGrupoGravado can
        // recognise the row. MontaTela then shows the list's current row.
        reconsultaLista(true);
        {
            const auto mostrando = MostraRegistro();
            MontaTela();
        }
        OperacaoForm = 0;
        blnAlteraCampo = false;
        DefineEstado(EstadoBarra::Navegacao);
        return;
    }
    {
        // The stored line was not wanted: the choice is emptied, so that it cannot be saved as a
        // new line.
        const auto mostrando = MostraRegistro();
        LimpaCampos();
    }
    PosicionaPrimeiroCombo();
    cmbMunicipio()->setFocus(Qt::OtherFocusReason);
}

bool frmAguaMovCFEM::somaMovimento(const QList<qint64>& /*membros*/, MovimentoCFEM& movimento, QSqlError* erro)
{
    // Needs a complete choice: linhaEscolhida() is dereferenced without a check. The member list
    // has no use here, since a water line is addressed by its own key.
    return SomaMovimentoCFEMAgua(m_chave, *linhaEscolhida(), movimento, erro);
}

void frmAguaMovCFEM::HabilitarColunasGrid()
{
    // Stays false without a complete choice or after a failed query, and the value, ICMS and
    // deductions columns are then closed. The paid royalty and its month of competence stay open
    // even for a line without movement.
    bool tem = false;
    if (const std::optional<LinhaCFEMAgua> linha = linhaEscolhida()) {
        QSqlError erro;
        if (!LinhaTemMovimento(m_chave, *linha, tem, &erro))
            MostraErro(erro);
    }
    GradeMatriz* apuracao = gradeApuracao();
    for (const int c : {aOperacoes, aICMS, aDeducoes})
        apuracao->setPodeFoco(c, tem);
    for (const int c : {aRecolhida, aCompetencia})
        apuracao->setPodeFoco(c, true);
}

// ---- the frame's procedures ---------------------------------------------------------------------------------

void frmAguaMovCFEM::LimpaCampos()
{
    // No stored line is on the screen from here on. The columns are set after the choices are
    // emptied, because they depend on the line chosen.
    m_linhaMostrada.reset();
    limpaEscolhas(ConsultaComplexosCFEMLivres(m_chave));
    HabilitarColunasGrid();
}

void frmAguaMovCFEM::MontaTela()
{
    GradeLista* lista = TDBGrid3();
    if (!lista->temRegistroAtual()) {
        LimpaCampos();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor at the end of the method, however it is left.
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const auto montandoLinha = montandoTela();
    const int linha = lista->linhaAtual();
    mostraChave(linha);
    // Set before the reading, which takes its key from here, as gravaGrupo and excluiGrupo do
    // later.
    m_linhaMostrada = linhaDaLista(linha);
    std::optional<DadosGrupoCFEM> dados;
    QSqlError erro;
    const bool lido = LeCFEMAgua(m_chave, *m_linhaMostrada, dados, &erro);
    mostraLidos(lido, erro, dados, QString());
    // The key of a stored line cannot be changed: a save goes to m_linhaMostrada, so another
    // choice in these lists would not be followed.
    for (UCComboBox* c : {cmbMina(), cmbVELM(), cmbMunicipio()})
        c->setEnabled(false);
}

void frmAguaMovCFEM::AposNovo()
{
    TelaCFEM::AposNovo();
    cmbMunicipio()->setFocus(Qt::OtherFocusReason);
}

void frmAguaMovCFEM::InicioComando(int indice)
{
    TelaCFEM::InicioComando(indice);
    // Flag returns to 0 once the reminder was shown, so a later save is silent until Flag is set
    // again.
    if (indice == BotaoSalvar && Flag == 1) {
        MsgBox(kLembreteDeducoes, vbExclamation);
        Flag = 0;
    }
}

bool frmAguaMovCFEM::gravaGrupo(const GravacaoCFEM& dados, bool novo, QSqlError* erro)
{
    // A new line takes its key from the three lists, a stored one from m_linhaMostrada. The first
    // needs a complete choice, the second a line shown by MontaTela.
    const LinhaCFEMAgua linha = novo ? *linhaEscolhida() : *m_linhaMostrada;
    if (!GravaCFEMAgua(m_chave, linha, dados, novo, erro))
        return false;
    // Only after a successful save, so a failed one leaves the line remembered before.
    m_linhaGravada = linha;
    return true;
}

bool frmAguaMovCFEM::excluiGrupo(QSqlError* erro)
{
    // Needs a stored line on the screen; after LimpaCampos m_linhaMostrada is empty.
    return ExcluiCFEMAgua(m_chave, *m_linhaMostrada, erro);
}

} // namespace zev
