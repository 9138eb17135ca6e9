/*
 * Runs the dialog that edits the list of transfers in place: m_abridor is a reference, so an entry
 * added, changed or removed here is at once in the opener's data. OperacaoForm tells the methods
 * what is going on: 0 shows an entry, 1 enters a new one, 2 changes one. intLinhaAtual, counted
 * from 1, ties the grid row to the list entry, and saving and deleting first move it to the row of
 * the chosen plant. The combo is filled in the order of m_usinas, so its index is also the index
 * of the plant's data.
 */
#include "plant/movimento/frmBeneficiamentoTransferencia.h"

#include "controls/GradeFlex.h"
#include "controls/ItensLayout.h"
#include "controls/MarcasFalha.h"
#include "controls/RecusaSaida.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/Falha.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "unidades/movimento/GradesMovimento.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolBar>

namespace zev {

using namespace platform;
using namespace usina;

namespace {

const QString kTitulo = QStringLiteral("Dados de Transferência para Tratamento e/ou Transformação em outra Usina");

// Shared by all instances of the dialog. The constructor reads it to show or hide the button, so
// it has to be set before a dialog is built.
AbreCadastroUsinaBenef g_cadastroUsina;

QVector<ItemLayout> Controles()
{
    using T = TipoControle;
    // The layout has no type of its own for this combo, so the item brings a factory that makes
    // it.
    ItemLayout usina{QStringLiteral("cmbUsina"), T::Outro, {}, 780, 300, 5460, 315, 0, QStringLiteral("Frame1")};
    usina.fabrica = [](QWidget* pai) { return new UCComboBox(pai); };
    // clang-format off
    return {
        ItemMoldura("fraProdBruta", "Origem", 120, 540, 8340, 1500),
        ItemRotulo("lblUsinaOrigem", "Usina:", 120, 330, 1800, "fraProdBruta"),
        ItemCaixa("txtUsina", 1980, 300, 6180, 0, "fraProdBruta"),
        ItemRotulo("lblMinerioProduto", "Minério/ Produto:", 120, 690, 1800, "fraProdBruta"),
        ItemCaixa("TxtMinerioProduto", 1980, 660, 6180, 0, "fraProdBruta"),
        ItemRotulo("lblProdutoBeneficiado", "Produto Beneficiado:", 120, 1050, 1800, "fraProdBruta"),
        ItemCaixa("TxtProdutoBeneficiado", 1980, 1020, 6180, 0, "fraProdBruta"),
        ItemMoldura("Frame1", "Destino", 120, 2100, 8340, 1260),
        ItemRotulo("lblUsina", "Usina:", 120, 330, 600, "Frame1"),
        usina,
        ItemBotao("cmdUsina", "Cadastrar Usina", 6360, 270, 1860, 375, "Frame1"),
        ItemRotulo("lblQuantidade", "Quantidade de Produto Beneficiado Transferido:", 120, 810, 4200, "Frame1"),
        ItemNumero("txtQuantidade", 4380, 780, 2100, 0, 19, "Frame1"),
        {QStringLiteral("msfgTransferencia"), T::GradeFlex, {}, 120, 3480, 8340, 2340},
        ItemBotao("cmdRetornar", "Retornar", 7080, 6000, 1380, 375, ""),
    };
    // clang-format on
}

} // namespace

void frmBeneficiamentoTransferencia::DefineCadastroUsina(AbreCadastroUsinaBenef abre)
{
    g_cadastroUsina = std::move(abre);
}

// The order of the steps counts: controls first, then their connections, then the plants and the
// grid, and last the mode, which needs to know whether the list has entries.
frmBeneficiamentoTransferencia::frmBeneficiamentoTransferencia(AbridorTransfBeneficiada& abridor, QWidget* parent)
    : DialogoRegistro(QStringLiteral("frmBeneficiamentoTransferencia"), kTitulo, 8580, 6540, parent), m_abridor(abridor)
{
    setWindowTitle(kTitulo);
    m_layout.cria(Controles());
    for (const auto& [nome, texto] : {std::pair{QStringLiteral("txtUsina"), m_abridor.usina},
                                      std::pair{QStringLiteral("TxtMinerioProduto"), m_abridor.minerio},
                                      std::pair{QStringLiteral("TxtProdutoBeneficiado"), m_abridor.produto}}) {
        caixa(nome)->setText(texto);
        caixa(nome)->setReadOnly(true);
    }
    PintaFundo(txtQuantidade(), CorFundoCampo(this));
    m_barra = criaBarra(QStringLiteral("tlbTransferencia"));
    mineracao::DicasBarraAlimentacao(m_barra);
    GradeFlex* grade = msfgTransferencia();
    mineracao::PreparaListaAlimentacao(grade, {400, 5980, 1500}, 2);
    // One heading row and one blank row, the least the grid shows even with no transfer.
    grade->setLinhas(2);
    botaoTela(QStringLiteral("cmdUsina"))->setToolTip(QStringLiteral("Cadastrar Usina"));
    botaoTela(QStringLiteral("cmdUsina"))->setVisible(static_cast<bool>(g_cadastroUsina));

    // The quantity takes digits only; every key starts the change of the transfer shown. A new entry keeps the buttons
    // it has; leaving asks about it.
    ligaNumero(txtQuantidade(), {}, [this] {
        if (OperacaoForm == 1)
            blnAlteraCampo = true;
        else
            habilitaAlteracao();
    });
    ligaEnter(cmbUsina());
    // Choosing a plant counts as unsaved input only in a new entry; in the other modes the choice
    // alone starts no change.
    connect(cmbUsina(), &UCComboBox::Escolha, this, [this] {
        if (OperacaoForm == 1)
            blnAlteraCampo = true;
    });
    // The focus sits on the inner combo box, so its events are the ones to watch for the duplicate
    // check.
    cmbUsina()->cmbBox()->installEventFilter(this);
    // A plant that is already listed moves the current row to its entry: the one at index 2 makes
    // intLinhaAtual 3. Any other choice only gives the combo its field colour back.
    connect(cmbUsina(), &UCComboBox::Click, this, [this] {
        const qsizetype posicao = posicaoUsina(usinaEscolhida().idUsina);
        if (posicao >= 0)
            intLinhaAtual = int(posicao) + 1;
        else if (cmbUsina()->isEnabled())
            PintaFundo(cmbUsina(), CorFundoCampo(cmbUsina()));
    });
    semBotaoPadrao();
    connect(botaoTela(QStringLiteral("cmdUsina")), &QPushButton::clicked, this,
            &frmBeneficiamentoTransferencia::cmdUsina_Click);
    connect(botaoTela(QStringLiteral("cmdRetornar")), &QPushButton::clicked, this,
            &frmBeneficiamentoTransferencia::Retorna);
    // An entry is named by its plant: the list's current row is the entry shown, whichever way the user moves it.
    DefineListaRegistros(grade, 1, [this] { msfgTransferencia_Click(); });

    // The plants have to be in the combo before the first entry is shown, because MontaTela
    // selects the plant there by its id.
    carregaUsinas();
    intLinhaLivre = m_abridor.Numeroreg;
    PreencheGridTransferencia();
    // With nothing to show, the dialog opens straight in a new entry; otherwise the grid's current
    // row is shown.
    if (m_abridor.transferencias.isEmpty()) {
        OperacaoForm = 1;
        DefineEstado(EstadoBarra::Vazio);
        LimpaCampos();
    } else {
        OperacaoForm = 0;
        DefineEstado(EstadoBarra::Navegacao);
        msfgTransferencia_Click();
    }
}

void frmBeneficiamentoTransferencia::carregaUsinas()
{
    QSqlError erro;
    if (!UsinasDestino(m_abridor.chave, m_abridor.linha, m_usinas, &erro))
        MostraErro(erro, windowTitle());
    // Marks what follows as filled by code, so that clearing and refilling the combo is not taken
    // for the user's input.
    const auto preenchendo = PreenchimentoPorCodigo();
    cmbUsina()->Clear();
    // The items must keep the order of m_usinas, because usinaEscolhida uses the combo's index on
    // that list.
    for (const UsinaDestino& u : std::as_const(m_usinas)) {
        cmbUsina()->AddItem(u.descUsina);
        cmbUsina()->setItemData(cmbUsina()->NewIndex(), u.idUsina);
    }
}

void frmBeneficiamentoTransferencia::renomeiaTransferencias()
{
    // An entry is matched by owner and plant id together. The grid is filled again only when some
    // name really differs.
    bool renomeada = false;
    for (TransferenciaBeneficiada& t : m_abridor.transferencias)
        for (const UsinaDestino& u : std::as_const(m_usinas))
            if (u.proprietario == t.proprietarioDestino && u.idUsina == t.idUsinaDestino &&
                u.descUsina != t.descUsina) {
                t.descUsina = u.descUsina;
                renomeada = true;
            }
    if (renomeada)
        PreencheGridTransferencia();
}

UsinaDestino frmBeneficiamentoTransferencia::usinaEscolhida() const
{
    // With no choice the index is -1 and an empty UsinaDestino comes back, so callers need no test
    // of their own before reading it.
    const int i = cmbUsina()->ListIndex();
    return i >= 0 && i < m_usinas.size() ? m_usinas.at(i) : UsinaDestino{};
}

qsizetype frmBeneficiamentoTransferencia::posicaoUsina(qint64 idUsina) const
{
    // Returns an index from 0, to which callers add 1 for the grid row. Id 0 matches nothing, so a
    // missing choice never finds an entry.
    const MatrizTransfBeneficiada& lista = m_abridor.transferencias;
    for (qsizetype i = 0; i < lista.size(); ++i)
        if (idUsina != 0 && lista.at(i).idUsinaDestino == idUsina)
            return i;
    return -1;
}

void frmBeneficiamentoTransferencia::PreencheGridTransferencia()
{
    GradeFlex* grade = msfgTransferencia();
    grade->limpa();
    const MatrizTransfBeneficiada& lista = m_abridor.transferencias;
    // Row 0 holds the headings, so entry i goes to row i + 1: three transfers take four rows, and
    // the first free row becomes 4. An empty list still keeps two rows.
    grade->setLinhas(std::max<int>(2, int(lista.size()) + 1));
    grade->setTexto(0, 1, QStringLiteral("Usina de Destino"));
    grade->setTexto(0, 2, QStringLiteral("Quantidade"));
    for (int i = 0; i < lista.size(); ++i) {
        grade->setTexto(i + 1, 0, QString::number(i + 1));
        grade->setTexto(i + 1, 1, lista.at(i).descUsina);
        grade->setTexto(i + 1, 2, FormataNumero(lista.at(i).quantidade, u"#,##0"));
    }
    intLinhaLivre = int(lista.size()) + 1;
}

void frmBeneficiamentoTransferencia::msfgTransferencia_Click()
{
    if (m_abridor.transferencias.isEmpty())
        return;
    // The grid may stand on its heading or on a blank row: row 0 becomes 1, and a row past the end
    // becomes the last entry. The empty list was turned away above because clamp needs a lower
    // limit that does not exceed the upper one.
    intLinhaAtual = std::clamp(msfgTransferencia()->linhaAtual(), 1, int(m_abridor.transferencias.size()));
    {
        // The guard covers only the filling of the fields; it has ended by the time the mode is
        // set.
        const auto mostrando = MostraRegistro();
        MontaTela();
    }
    OperacaoForm = 0;
    DefineEstado(EstadoBarra::Navegacao);
}

void frmBeneficiamentoTransferencia::MontaTela()
{
    txtQuantidade()->setEnabled(true);
    if (intLinhaAtual < 1 || intLinhaAtual > m_abridor.transferencias.size())
        return;
    const TransferenciaBeneficiada& t = m_abridor.transferencias.at(intLinhaAtual - 1);
    cmbUsina()->SelecionarItem(t.idUsinaDestino);
    // An entry whose plant is not offered shows no plant: the plant chosen before must not stand for it, or Save and
    // Delete would act on that plant's entry.
    if (cmbUsina()->ListIndex() >= 0 && cmbUsina()->ItemData(cmbUsina()->ListIndex()) != t.idUsinaDestino)
        cmbUsina()->setListIndex(-1);
    txtQuantidade()->setText(FormataNumero(t.quantidade, u"#,##0"));
    // Text set by code brings no loss of focus, so the field's own leaving step is run by hand.
    txtQuantidade()->Executa_txtValorMonetario_Lostfocus();
    // The plant identifies the entry, so while a stored one is shown only its quantity can be
    // edited.
    cmbUsina()->setEnabled(false);
}

void frmBeneficiamentoTransferencia::LimpaCampos()
{
    cmbUsina()->setListIndex(-1);
    txtQuantidade()->setText(QString());
    // Lifts the lock MontaTela puts on the plant; a new entry could not choose one otherwise.
    cmbUsina()->setEnabled(true);
    txtQuantidade()->setEnabled(true);
}

void frmBeneficiamentoTransferencia::AposNovo()
{
    cmbUsina()->setFocus(Qt::OtherFocusReason);
}

bool frmBeneficiamentoTransferencia::eventFilter(QObject* objeto, QEvent* evento)
{
    // Not every FocusOut means that the user left the field; SaidaCampo decides which ones count.
    if (objeto == cmbUsina()->cmbBox() && evento->type() == QEvent::FocusOut)
        if (const SaidaCampo saida(cmbUsina()->cmbBox(), static_cast<QFocusEvent*>(evento)); saida)
            cmbUsina_LostFocus();
    // The event is always passed on, so the combo still does its own work when it loses the focus.
    return QDialog::eventFilter(objeto, evento);
}

void frmBeneficiamentoTransferencia::cmbUsina_LostFocus()
{
    // The message box and the setFocus below move the focus themselves; without m_verificando the
    // check would start again inside itself. A disabled combo shows a stored entry, which has
    // nothing to check.
    if (m_verificando || !cmbUsina()->isEnabled())
        return;
    const qsizetype posicao = posicaoUsina(usinaEscolhida().idUsina);
    // Nothing to ask when the plant is not listed, or when it is the very entry being changed,
    // such as index 2 while row 3 is in change.
    if (posicao < 0 || (OperacaoForm == 2 && intLinhaAtual == posicao + 1))
        return;
    const QScopedValueRollback<bool> verificando(m_verificando, true);
    if (MsgBox(QStringLiteral("A Usina já esta cadastrada, Deseja Recuperar os dados ?"), vbQuestion + vbYesNo,
               windowTitle()) == vbYes) {
        // Yes: the stored quantity is brought back and the entry goes into change, so the next
        // save replaces it and adds no second one.
        const auto preenchendo = PreenchimentoPorCodigo();
        txtQuantidade()->setText(FormataNumero(m_abridor.transferencias.at(posicao).quantidade, u"#,##0"));
        txtQuantidade()->Executa_txtValorMonetario_Lostfocus();
        intLinhaAtual = int(posicao) + 1;
        OperacaoForm = 2;
        return;
    }
    {
        // No: plant and quantity are both cleared, and the user starts the new entry again at the
        // combo.
        const auto mostrando = MostraRegistro();
        LimpaCampos();
    }
    OperacaoForm = 1;
    cmbUsina()->setFocus(Qt::OtherFocusReason);
}

void frmBeneficiamentoTransferencia::InicioComando(int)
{
    // A click on a tool bar button does not normally take the focus, so the check on leaving the
    // combo may not have run yet; it is run here before the command.
    cmbUsina_LostFocus();
}

bool frmBeneficiamentoTransferencia::CriticaGravacao()
{
    // Both refusals use message 109; the field painted tells them apart. The quantity is tested
    // only for being blank, so a typed 0 passes.
    if (cmbUsina()->ListIndex() < 0)
        return Aceita(Falha::Numero(109).pinta({QStringLiteral("cmbUsina")}));
    if (txtQuantidade()->Text().trimmed().isEmpty())
        return Aceita(
            Falha::Numero(109).pinta({QStringLiteral("txtQuantidade")}).focaliza(QStringLiteral("txtQuantidade")));
    return true;
}

bool frmBeneficiamentoTransferencia::IncluirRegistro()
{
    const UsinaDestino u = usinaEscolhida();
    // Name and owner are copied from the plant offered, so the entry can be shown and stored
    // without another read.
    m_abridor.transferencias << TransferenciaBeneficiada{u.idUsina, u.descUsina, ValorNumerico(txtQuantidade()->Text()),
                                                         u.proprietario};
    // The new entry goes to the end, so its row equals the new size: after two entries it is row
    // 3.
    intLinhaAtual = int(m_abridor.transferencias.size());
    return true;
}

bool frmBeneficiamentoTransferencia::AlterarRegistro()
{
    // The row of the plant chosen, or the one shown.
    const qsizetype posicao = posicaoUsina(usinaEscolhida().idUsina);
    if (posicao >= 0)
        intLinhaAtual = int(posicao) + 1;
    // With no row to change, the input is added as a new entry.
    if (intLinhaAtual < 1 || intLinhaAtual > m_abridor.transferencias.size())
        return IncluirRegistro();
    // The whole entry is rebuilt from the combo, not from its old contents, so this relies on
    // CriticaGravacao having refused a missing plant.
    const UsinaDestino u = usinaEscolhida();
    m_abridor.transferencias[intLinhaAtual - 1] =
        TransferenciaBeneficiada{u.idUsina, u.descUsina, ValorNumerico(txtQuantidade()->Text()), u.proprietario};
    return true;
}

void frmBeneficiamentoTransferencia::AposGravar(int modo)
{
    if (modo == 0)
        return;
    marcaAlterada();
    // The grid is filled before the row is set: the filling clears it, and the row of a new entry
    // exists only afterwards.
    PreencheGridTransferencia();
    msfgTransferencia()->setLinhaAtual(intLinhaAtual);
    cmbUsina()->setEnabled(false);
}

bool frmBeneficiamentoTransferencia::ExcluirRegistro()
{
    const qsizetype posicao = posicaoUsina(usinaEscolhida().idUsina);
    // The chosen plant goes before the row shown, as in AlterarRegistro. If neither gives a valid
    // row, nothing is removed.
    if (posicao >= 0)
        intLinhaAtual = int(posicao) + 1;
    if (intLinhaAtual >= 1 && intLinhaAtual <= m_abridor.transferencias.size())
        m_abridor.transferencias.removeAt(intLinhaAtual - 1);
    return true;
}

void frmBeneficiamentoTransferencia::AposExcluir()
{
    marcaAlterada();
    PreencheGridTransferencia();
}

void frmBeneficiamentoTransferencia::RecarregaAposExcluir()
{
    {
        const auto mostrando = MostraRegistro();
        LimpaCampos();
    }
    // After the last entry has gone, the dialog returns to the state it opens in with an empty
    // list; otherwise the first entry is shown.
    if (m_abridor.transferencias.isEmpty()) {
        OperacaoForm = 1;
        DefineEstado(EstadoBarra::Vazio);
        return;
    }
    msfgTransferencia()->setLinhaAtual(1);
    msfgTransferencia_Click();
}

void frmBeneficiamentoTransferencia::marcaAlterada()
{
    m_alterou = true;
    // The opener gets the first free row back: with three transfers it is 4.
    m_abridor.Numeroreg = int(m_abridor.transferencias.size()) + 1;
}

void frmBeneficiamentoTransferencia::cmdUsina_Click()
{
    // A new entry is started first, so that a plant just registered can be chosen for it.
    ExecutaComando(BotaoNovo);
    if (!g_cadastroUsina)
        return;
    CadastroUsinaBeneficiada contexto{m_abridor.chave,
                                      m_abridor.usina,
                                      m_abridor.minerio,
                                      m_abridor.produto,
                                      {{m_abridor.linha.proprietario, m_abridor.linha.idUsina}}};
    // The line's own plant comes first, then the destinations in the list, which may not be stored
    // anywhere yet.
    for (const TransferenciaBeneficiada& t : std::as_const(m_abridor.transferencias))
        contexto.usinas << std::pair{t.proprietarioDestino, t.idUsinaDestino};
    const qint64 nova = g_cadastroUsina(this, contexto);
    // Reloading has to come before renaming, because the names are compared with the fresh
    // m_usinas.
    carregaUsinas();
    renomeiaTransferencias();
    // Only a plant the registration stored is chosen; left without one, the new transfer waits for a choice.
    const auto preenchendo = PreenchimentoPorCodigo();
    if (nova != 0)
        cmbUsina()->SelecionarItem(nova);
    txtQuantidade()->setText(QString());
}

} // namespace zev
