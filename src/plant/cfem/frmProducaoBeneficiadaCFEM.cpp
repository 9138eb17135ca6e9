/*
 * Runs the screen on which a plant's product group is shown, created, saved and deleted, supplying
 * the plant's side of what TelaCFEM does. A row of the stored list leads through MontaTela to
 * CarregaDados, which fills the fields; without a current row LimpaCampos prepares a new group.
 * m_grupoMostrado tells the two states apart: it holds the key of the stored group on screen and
 * is empty for a new one, and the reads, the save and the delete take their key from it or from
 * the chosen plant. The shares are kept in m_quotas and reach the database only with the group's
 * save.
 */
#include "plant/cfem/frmProducaoBeneficiadaCFEMQuotas.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "platform/Mensagens.h"
#include "unidades/catalogos/frmCadastroProdBeneficiado.h"
#include "unidades/cfem/GradeCFEM.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QShortcut>

namespace zev {

using namespace platform;
using namespace usina;
using namespace mineracao::cfem;

frmProducaoBeneficiadaCFEM::frmProducaoBeneficiadaCFEM(QWidget* parent) : TelaCFEM(UnidadeCFEM::Usina, parent)
{
    criaControles();
    criaQuotas();
    inicia(ConsultaListaGruposCFEMUsina(m_chave));
}

void frmProducaoBeneficiadaCFEM::criaControles()
{
    using T = TipoControle;
    // The plant and its products, then the figures, the shares, the stored groups and the product grid that drops
    // down over the figures.
    const QString fs = QStringLiteral("fraProdBeneficiada");
    const QString fq = QStringLiteral("fraQuota");
    // Items of type Outro carry this factory, which makes the combo box for the layout.
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    // clang-format off
    m_layout.cria(QList<ItemLayout>{
        {fs, T::Moldura, {}, 60, 0, 9135, 1035},
        {QStringLiteral("lblUsina"), T::Rotulo, QStringLiteral("Usina:"), 120, 300, 1695, 195, 0, fs},
        {QStringLiteral("cmbUsina"), T::Outro, {}, 1860, 255, 7155, 315, 0, fs, combo},
        {QStringLiteral("lblProduto"), T::Rotulo, QStringLiteral("Produto Beneficiado:"), 120, 660, 1695, 195, 0, fs},
        {QStringLiteral("TxtProdutoBeneficiado"), T::Texto, {}, 1860, 615, 4125, 315, 0, fs},
        {QStringLiteral("btGrid"), T::Botao, QStringLiteral("..."), 5985, 615, 315, 315, 0, fs},
        {QStringLiteral("cmdCadastrarProdBeneficiado"), T::Botao, QStringLiteral("..."), 6360, 615, 315, 315, 0, fs},
    } + itensFiguras() + QList<ItemLayout>{
        {fq, T::Moldura, QStringLiteral("Participação Total do Município na Arrecadação:"), 60, 7170, 9135, 1935},
        {QStringLiteral("lblUF"), T::Rotulo, QStringLiteral("UF:"), 120, 300, 420, 195, 0, fq},
        {QStringLiteral("cmbUF"), T::Outro, {}, 1080, 255, 855, 315, 0, fq, combo},
        {QStringLiteral("lblMunicipio"), T::Rotulo, QStringLiteral("Município:"), 120, 720, 900, 195, 0, fq},
        {QStringLiteral("cmbMunicipio"), T::Outro, {}, 1080, 675, 3735, 315, 0, fq, combo},
        {QStringLiteral("txtQuota"), T::Texto, {}, 1080, 1095, 1095, 315, 6, fq},
        {QStringLiteral("lblPorcento"), T::Rotulo, QStringLiteral("%"), 2235, 1140, 195, 195, 0, fq},
        {QStringLiteral("msfgQuotas"), T::GradeFlex, {}, 4935, 240, 4140, 1575, 0, fq},
        {QStringLiteral("TdbGridProdDados"), T::GradeLista, {}, 60, 9165, 9135, 1155},
        {QStringLiteral("TDBGMineriosII"), T::GradeMatriz, {}, 1860, 990, 6225, 3300},
    });
    // clang-format on
    UCComboBox* usina = cmbUsina();
    usina->setConexao(Conexao());
    usina->setCampoTexto(QStringLiteral("DescUsina"));
    usina->setCampoItem(QStringLiteral("IdUsina"));
    MonitoraCampo(usina);
    PintaFundo(usina, CorFundoCampo(usina));
    connect(usina, &UCComboBox::Click, this, &frmProducaoBeneficiadaCFEM::cmbUsina_Click);
    connect(usina, &UCComboBox::TeclaDigitada, this, [this](int& caractere) {
        if (caractere != '\r')
            return;
        // The character arrives by reference: zeroing it consumes Enter, which then only moves the
        // focus on.
        caractere = 0;
        focusNextChild();
    });

    // The catalogue is reached by F11 once the products changed; the button itself stays off.
    QPushButton* cadastro = cmdCadastrarProdBeneficiado();
    cadastro->setToolTip(QStringLiteral("Cadastrar Produto Beneficiado"));
    cadastro->setEnabled(false);
    connect(cadastro, &QPushButton::clicked, this, &frmProducaoBeneficiadaCFEM::cmdCadastrarProdBeneficiado_Click);
    auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(f11, &QShortcut::activated, this, [this] {
        // A disabled button emits no click, so the shortcut calls the handler itself. The flag is
        // 0 after MontaTela and becomes 1 in aposMudarDescricao.
        if (blnProdutoDigitado == 1)
            cmdCadastrarProdBeneficiado_Click();
    });
}

// ---- the plant ----------------------------------------------------------------------------------------------

std::optional<GrupoCFEMUsina> frmProducaoBeneficiadaCFEM::usinaEscolhida() const
{
    // The stored group on screen wins over the combo box and brings its own number. Otherwise the
    // key is built from the chosen plant with group number 0, which the save takes as a new group.
    if (m_grupoMostrado)
        return m_grupoMostrado;
    // The index has to be tested as well as the owner: cmbUsina_Click leaves m_proprietario as it
    // was when no plant is selected. An empty owner means that there is no complete key yet.
    if (cmbUsina()->ListIndex() < 0 || m_proprietario.isEmpty())
        return std::nullopt;
    return GrupoCFEMUsina{m_proprietario, cmbUsina()->ItemData(cmbUsina()->ListIndex()), 0};
}

GrupoCFEMUsina frmProducaoBeneficiadaCFEM::grupoDaLinha(int linha) const
{
    const GradeLista* lista = TdbGridProdDados();
    return {lista->campo(linha, QStringLiteral("ProprietarioCPF_CNPJ")).toString(),
            lista->campo(linha, QStringLiteral("IdUsina")).toLongLong(),
            lista->campo(linha, QStringLiteral("IdGrupoProdutoBeneficiado")).toLongLong()};
}

// Owner, plant and number are compared together, since groups are numbered per plant and two
// plants can both have a group 1. m_grupoGravado is set by gravaGrupo.
bool frmProducaoBeneficiadaCFEM::linhaDoGrupoGravado(int linha) const
{
    return grupoDaLinha(linha) == m_grupoGravado;
}

void frmProducaoBeneficiadaCFEM::aposPosicionar()
{
    selecionaUnicoMunicipio();
}

void frmProducaoBeneficiadaCFEM::cmbUsina_Click()
{
    TDBGMineriosII()->hide();
    // The owner is read before the early return below, so it is refreshed even while a stored
    // group is being put on screen; CarregaDados then replaces it with the group's own. A failed
    // read shows its error and the handler goes on.
    if (cmbUsina()->ListIndex() >= 0) {
        QSqlError erro;
        if (!LeProprietarioUsinaCFEM(m_chave, cmbUsina()->ItemData(cmbUsina()->ListIndex()), m_proprietario, &erro))
            MostraErro(erro);
    }
    if (montando())
        return;
    {
        // The inner braces end this guard right after the clear, so the steps that follow run
        // without it.
        const auto preenchendo = PreenchimentoPorCodigo();
        TxtProdutoBeneficiado()->clear();
    }
    // While posicionando() holds, the credit and the figures are left alone. The shares are still
    // emptied by the LimpaQuotas further down, before those of the chosen plant are loaded.
    if (!posicionando())
        LimpaCampos_ComboProdBenef();
    PintaFundo(cmbUsina(), CorFundoCampo(cmbUsina()));
    CriarTrueDBGridHierarquico();
    LimpaQuotas();
    if (cmbUsina()->ListIndex() >= 0)
        Carrega_Quotas();
}

void frmProducaoBeneficiadaCFEM::LimpaCampos_ComboProdBenef()
{
    CreditosCFEM()->setText(QString());
    limpaFiguras();
    habilitaGradeValores();
    cmbUsina()->setEnabled(true);
    // Depends on the product text at the time of the call: after cmbUsina_Click has cleared it the
    // share fields go off, while CarregaDados switches them on itself later.
    habilitaCamposQuotas(!TxtProdutoBeneficiado()->text().trimmed().isEmpty());
    LimpaQuotas();
}

void frmProducaoBeneficiadaCFEM::habilitaGradeValores()
{
    // The movement of the products is shown while there are products; without them the grid stands disabled.
    TDBGridCFEMBeneficiada()->setEnabled(!TxtProdutoBeneficiado()->text().trimmed().isEmpty());
}

void frmProducaoBeneficiadaCFEM::aposMudarDescricao()
{
    habilitaGradeValores();
    if (!TxtProdutoBeneficiado()->text().trimmed().isEmpty() && cmbUsina()->ListIndex() >= 0)
        habilitaCamposQuotas(true);
    blnProdutoDigitado = 1;
}

// Needs a chosen plant or a stored group on screen, because the key is dereferenced without a
// test. A product with grouping substances 3 and 5 gives two lines with the same id, each carrying
// the whole set {3, 5}. When the read fails, linhas is left as it came.
bool frmProducaoBeneficiadaCFEM::leLinhasLivres(QList<LinhaSelecaoCFEM>& linhas, QSqlError* erro)
{
    const GrupoCFEMUsina usina = *usinaEscolhida();
    QList<LinhaProdutoCFEM> produtos;
    if (!LeProdutosCFEMLivres(m_chave, usina.proprietario, usina.idUsina, produtos, erro))
        return false;
    // A product without a unit (missing from the catalogue) is a member but names nothing.
    for (const LinhaProdutoCFEM& l : produtos)
        linhas << LinhaSelecaoCFEM{.id = l.idProduto,
                                   .idSubstancia = l.idSubstancia,
                                   .substancias = l.substancias,
                                   .descricao = l.descProduto,
                                   .descSubstancia = l.descSubstancia,
                                   .nomeada = !l.unidade.isEmpty(),
                                   .membro = true};
    return true;
}

// Valid only while a stored group is on screen; a new group has no stored members to read.
bool frmProducaoBeneficiadaCFEM::leMembrosGravados(QList<qint64>& membros, QSqlError* erro)
{
    return LeProdutosGrupoCFEM(m_chave, *m_grupoMostrado, membros, erro);
}

// Works for a new group and a stored one alike, as usinaEscolhida gives the plant in both cases.
bool frmProducaoBeneficiadaCFEM::somaMovimento(const QList<qint64>& membros, MovimentoCFEM& movimento, QSqlError* erro)
{
    const GrupoCFEMUsina usina = *usinaEscolhida();
    return SomaMovimentoCFEMUsina(m_chave, usina.proprietario, usina.idUsina, membros, movimento, erro);
}

bool frmProducaoBeneficiadaCFEM::ChavePreenchida()
{
    // The flag stays true while the message is open and the focus moves, and returns to its former
    // value on whichever path leaves the function.
    const QScopedValueRollback<bool> avisando(m_chaveAvisada, true);
    if (cmbUsina()->ListIndex() < 0) {
        MsgBox(TextoMensagem(109), vbCritical, Legenda());
        cmbUsina()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (TxtProdutoBeneficiado()->text().trimmed().isEmpty()) {
        MsgBox(TextoMensagem(109), vbCritical, Legenda());
        TxtProdutoBeneficiado()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void frmProducaoBeneficiadaCFEM::cmdCadastrarProdBeneficiado_Click()
{
    // The catalogue form reads and hands back nothing: nothing here is read again once it closes.
    frmCadastroProdBeneficiado::Abre(this);
}

// ---- the frame's procedures ---------------------------------------------------------------------------------

void frmProducaoBeneficiadaCFEM::LimpaCampos()
{
    // Emptied first, so that usinaEscolhida no longer answers with the old group while the rest is
    // being cleared.
    m_grupoMostrado.reset();
    m_proprietario.clear();
    // A new group can only be made for a plant that still has a product in no group, so the list
    // is refilled with those plants.
    limpaGrupo([this] { preencheCombo(cmbUsina(), ConsultaUsinasCFEMLivres(m_chave)); });
    LimpaQuotas();
    selecionaUnicoMunicipio();
    cmbUsina()->setEnabled(true);
    habilitaGradeValores();
    habilitaCamposQuotas(false);
    for (const int b : {BotaoNovo, BotaoSalvar, BotaoExcluir, BotaoCancelar})
        BotaoBarra(m_tlbQuotas, b)->setEnabled(false);
}

void frmProducaoBeneficiadaCFEM::MontaTela()
{
    blnProdutoDigitado = 0;
    if (!TdbGridProdDados()->temRegistroAtual()) {
        LimpaCampos();
        return;
    }
    // Held until CarregaDados returns. While montando() holds, cmbUsina_Click stops after reading
    // the owner and does not clear what is being loaded.
    const auto montandoGrupo = montandoTela();
    CarregaDados();
}

void frmProducaoBeneficiadaCFEM::CarregaDados()
{
    GradeLista* lista = TdbGridProdDados();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out of the function.
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const GrupoCFEMUsina grupo = grupoDaLinha(lista->linhaAtual());
    // The locked plant list holds the group's plant alone; New fills it with the plants still free.
    preencheCombo(cmbUsina(), ConsultaUsinaCFEM(m_chave, grupo.idUsina));
    LimpaCampos_ComboProdBenef();
    // Set after the old fields are cleared and before the shares and figures are read, so that
    // from here on usinaEscolhida answers with this group.
    m_grupoMostrado = grupo;
    cmbUsina()->SelecionarItem(grupo.idUsina);
    // The group's own owner, also when its plant row is gone.
    m_proprietario = grupo.proprietario;
    esvaziaSelecao();
    std::optional<DadosGrupoCFEM> dados;
    QSqlError erro;
    // The outcome is kept and handed to mostraLidos after the shares are loaded. A successful read
    // can still leave dados empty, when the head row is gone, so the two are passed separately.
    const bool lido = LeGrupoCFEMUsina(m_chave, grupo, dados, &erro);
    Carrega_Quotas();
    mostraLidos(lido, erro, dados, lista->campo(QStringLiteral("DescProdutoBeneficiado_f")).toString());
    habilitaGradeValores();
    // The plant is part of the group's key, so it cannot be changed while a stored group is shown.
    cmbUsina()->setEnabled(false);
    // A group with shares shows the first one with its municipality locked.
    habilitaCamposQuotas(true);
    // Comes after habilitaCamposQuotas(true), which deals with the share fields as a whole; these
    // two locks are the exception to it.
    if (!m_quotas.isEmpty()) {
        cmbUF()->setEnabled(false);
        cmbMunicipio()->setEnabled(false);
    }
}

// Needs a stored group on screen: m_grupoMostrado is dereferenced without a test.
bool frmProducaoBeneficiadaCFEM::excluiGrupo(QSqlError* erro)
{
    return ExcluiGrupoCFEMUsina(m_chave, *m_grupoMostrado, erro);
}

void frmProducaoBeneficiadaCFEM::criticaPropria(QList<Falha>& falhas)
{
    // Adds at most one failure, for the total of the shares, and leaves those already in the list.
    if (const auto falha = CriticaTotalQuotas(m_quotas))
        falhas << *falha;
}

// The group with the shares in memory.
bool frmProducaoBeneficiadaCFEM::gravaGrupo(const GravacaoCFEM& dados, bool novo, QSqlError* erro)
{
    // A copy, because the save writes the number into it: if the plant's greatest group is 4, a
    // new one goes in as 0 and comes back as 5.
    GrupoCFEMUsina grupo = novo ? *usinaEscolhida() : *m_grupoMostrado;
    const bool gravado = GravaGrupoCFEMUsina(m_chave, grupo, dados, QuotasDe(m_quotas), erro);
    // Only a successful save changes the remembered key, by which linhaDoGrupoGravado recognises
    // the group's row in the list.
    if (gravado)
        m_grupoGravado = grupo;
    return gravado;
}

} // namespace zev
