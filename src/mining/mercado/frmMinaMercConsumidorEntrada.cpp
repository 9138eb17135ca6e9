// The buyers screen's handlers of its lists, options, buttons and the buyer's id field.
#include "mining/mercado/frmMinaMercConsumidor.h"

#include "controls/MarcasFalha.h"
#include "core/Numeros.h"
#include "core/Pessoa.h"
#include "core/Validacao.h"
#include "mining/recursos/ReservaMineral.h"
#include "platform/Mensagens.h"
#include "unidades/mercado/ListasMercado.h"

#include <QFocusEvent>

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

const QString kDeclarante = QStringLiteral("O CPF/CNPJ não pode ser o mesmo do minerador declarante.");

} // namespace

// ---- mines, ores and markets ----------------------------------------------------------------------------------

void frmMinaMercConsumidor::cmbMina_Click()
{
    // The units shown belong to the ore chosen before, so both labels are emptied until
    // cmbMinerio_Click reads the unit of the next one.
    for (int k : {0, 1})
        lblSimbQtdProdBruto(k)->clear();
    if (m_blnNovoProduto) {
        // Verifica_Produto_Declarado may call this method again: when it finds no ore of the buyer
        // at this mine it clears m_blnNovoProduto first, and the inner call, skipping this block,
        // fills the whole list. Back here the cleared flag tells that the filling is done.
        Verifica_Produto_Declarado();
        // Without an ore of the buyer at this mine every ore was offered; the mode stays for the next mine.
        if (!m_blnNovoProduto) {
            m_blnNovoProduto = true;
            return;
        }
    }
    const std::optional<qint64> mina = CodigoEscolhido(cmbMina());
    EncheLista(cmbMinerio(), ConsultaMineriosCompradores(m_chave, mina.value_or(0)), kLegenda);
    if (m_blnNovoProduto) {
        // The index runs backwards because RemoveItem moves the later entries down. With declared
        // ores at places 1 and 2, removing 2 and then 1 misses none; a forward loop would skip the
        // one that slid into place 1.
        for (int i = cmbMinerio()->ListCount() - 1; i >= 0; --i)
            if (m_mineriosDeclarados.contains(cmbMinerio()->ItemData(i)))
                cmbMinerio()->RemoveItem(i);
    }
    // With an empty list there is no ore to choose, so preencheCombo is called here, with ore code
    // 0, to replace the destinations and uses of the previous mine.
    if (cmbMinerio()->ListCount() > 0)
        cmbMinerio()->setListIndex(0);
    else
        preencheCombo();
    PintaFundo(cmbMina(), CorFundoCampo(cmbMina()));
}

// Brings what hangs on the ore up to date: the unit in both labels, then the destination and use
// lists, then the market options. With no ore chosen the labels stay as they are and
// HabilitaMercado returns without a change.
void frmMinaMercConsumidor::cmbMinerio_Click()
{
    PintaFundo(cmbMinerio(), CorFundoCampo(cmbMinerio()));
    if (const std::optional<qint64> minerio = CodigoEscolhido(cmbMinerio())) {
        QString unidade;
        QSqlError erro;
        if (!UnidadeMinerio(*minerio, unidade, &erro))
            MostraErroBanco(erro, kLegenda);
        for (int k : {0, 1})
            lblSimbQtdProdBruto(k)->setText(unidade);
    }
    preencheCombo();
    HabilitaMercado();
}

void frmMinaMercConsumidor::HabilitaMercado()
{
    const std::optional<qint64> mina = CodigoEscolhido(cmbMina());
    const std::optional<qint64> minerio = CodigoEscolhido(cmbMinerio());
    if (!mina || !minerio)
        return;
    bool interno = false;
    bool externo = false;
    QSqlError erro;
    if (!MercadosDistribuidos(m_chave, *mina, *minerio, interno, externo, &erro))
        MostraErroBanco(erro, kLegenda);
    // An ore without destinations leaves the options as they were.
    if (!interno && !externo)
        return;
    // The internal market wins when both have destinations. With external ones alone, the internal
    // option is disabled and the external one checked, so the checked option is one that is
    // enabled.
    optMercInterno()->setEnabled(interno);
    optMercExterno()->setEnabled(externo);
    (interno ? optMercInterno() : optMercExterno())->setChecked(true);
}

// Shows the frame of the current market and hides the other. The subtraction relies on mercado()
// being 0 or 1: for 0 it hides frame 1, for 1 it hides frame 0.
void frmMinaMercConsumidor::MostraFrameMercado()
{
    const int k = mercado();
    fraConsumidor(1 - k)->setVisible(false);
    fraConsumidor(k)->setVisible(true);
    atualizaNovoProduto();
}

// Refills the lists that depend on the mine and the ore, a missing choice counting as code 0.
// Municipalities are just cleared, because they also need a state: cmbUF_Click loads them once one
// is chosen.
void frmMinaMercConsumidor::preencheCombo()
{
    const qint64 mina = CodigoEscolhido(cmbMina()).value_or(0);
    const qint64 minerio = CodigoEscolhido(cmbMinerio()).value_or(0);
    EncheLista(cmbUF(), ConsultaUFsDistribuidas(m_chave, mina, minerio), kLegenda);
    cmbMunicipio()->Clear();
    EncheLista(cmbMunicipioOuPais(), ConsultaPaisesDistribuidos(m_chave, mina, minerio), kLegenda);
    for (int k : {0, 1})
        EncheLista(cmbUso(k), ConsultaUsosDistribuidos(m_chave, mina, minerio), kLegenda);
}

void frmMinaMercConsumidor::cmbUF_Click()
{
    const qint64 mina = CodigoEscolhido(cmbMina()).value_or(0);
    const qint64 minerio = CodigoEscolhido(cmbMinerio()).value_or(0);
    EncheLista(cmbMunicipio(), ConsultaMunicipiosDistribuidos(m_chave, mina, minerio, cmbUF()->Text()), kLegenda);
    if (cmbMunicipio()->isEnabled())
        PintaFundo(cmbUF(), CorFundoCampo(cmbUF()));
}

// ---- destinations, uses and another ore for the buyer --------------------------------------------------------

void frmMinaMercConsumidor::IncluiDestino(int k)
{
    UCComboBox* origem = nullptr;
    QString texto;
    // Each branch tests the index before reading the choice, because CodigoEscolhido(origem) is
    // dereferenced further down without a test of its own.
    if (optMercInterno()->isChecked()) {
        origem = cmbMunicipio();
        if (origem->ListIndex() < 0)
            return;
        // The state in front keeps towns of the same name apart: "MG-X" and "SP-X" are two
        // entries, while a second "MG-X" counts as a repeat.
        texto = cmbUF()->Text() + u'-' + origem->Text();
    } else {
        origem = cmbMunicipioOuPais();
        if (origem->ListIndex() < 0)
            return;
        texto = origem->Text();
    }
    QListWidget* lista = lstMunicipioUFOuPais(k);
    const bool repetido = !lista->findItems(texto, Qt::MatchExactly).isEmpty();
    // The entry must be added before the choice is cleared below, since its code is read from the
    // current choice. A repeat adds nothing, yet the choice is cleared all the same.
    if (!repetido)
        acrescenta(lista, *CodigoEscolhido(origem), texto);
    origem->setListIndex(-1);
    if (!repetido)
        SetaTooBox(botaoTela(elemento("cmdIncluirMunicipioUF", k)));
}

// Works as IncluiDestino does, but the source list is that of market k itself and the market
// options are not consulted. Repeats are found by the text of the use, not by its code.
void frmMinaMercConsumidor::IncluiUso(int k)
{
    UCComboBox* origem = cmbUso(k);
    if (origem->ListIndex() < 0)
        return;
    QListWidget* lista = lstUso(k);
    const bool repetido = !lista->findItems(origem->Text(), Qt::MatchExactly).isEmpty();
    if (!repetido)
        acrescenta(lista, *CodigoEscolhido(origem), origem->Text());
    origem->setListIndex(-1);
    if (!repetido)
        SetaTooBox(botaoTela(elemento("cmdIncluirUso", k)));
}

void frmMinaMercConsumidor::ExcluiItem(QListWidget* lista)
{
    QListWidgetItem* item = lista->currentItem();
    // A QListWidget can keep a current item that is no longer selected; without this test the
    // button would remove an entry the user does not see highlighted.
    if (item == nullptr || !item->isSelected())
        return;
    // Deleting a QListWidgetItem also takes it out of its list, so no separate removal is needed.
    delete item;
    SetaTooBox(lista);
}

void frmMinaMercConsumidor::cmdNovoProdutoPorConsumidor_Click()
{
    DefineEstado(EstadoBarra::NovoRegistro);
    OperacaoForm = 1;
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmbMina(), cmbMinerio(), optMercInterno(), optMercExterno(), cmbProdBruto(0),
                                         cmbProdBruto(1), botaoTela(QStringLiteral("cmdCadastrarProdBruto_0")),
                                         botaoTela(QStringLiteral("cmdCadastrarProdBruto_1"))})
        w->setEnabled(true);
    // The buyer keeps its identity: only its ore, figures, destinations and uses are typed anew.
    txtCPFCNPJ(0)->setEnabled(false);
    txtNomeConsumidor(0)->setEnabled(false);
    {
        // This object lives to the end of the block: the choices and fields are cleared while it
        // is held, and the focus and the flags below are set after it is gone.
        const auto preenchendo = PreenchimentoPorCodigo();
        cmbMina()->setListIndex(-1);
        cmbMinerio()->setListIndex(-1);
        limpaProduto();
    }
    botaoTela(QStringLiteral("cmdNovoProdutoPorConsumidor"))->setEnabled(false);
    cmbMina()->setFocus(Qt::OtherFocusReason);
    m_blnNovoProduto = true;
    blnAlteraCampo = false;
}

void frmMinaMercConsumidor::Verifica_Produto_Declarado()
{
    m_mineriosDeclarados.clear();
    const std::optional<qint64> mina = CodigoEscolhido(cmbMina());
    QSqlError erro;
    if (mina && !MineriosDoComprador(m_chave, *mina, txtCPFCNPJ(mercado())->text(), m_mineriosDeclarados, &erro))
        MostraErroBanco(erro, kLegenda);
    // An empty list also covers the case of no mine chosen, where nothing is read. The flag must
    // fall before cmbMina_Click is called, or the two methods would call each other without end.
    if (m_mineriosDeclarados.isEmpty()) {
        m_blnNovoProduto = false;
        cmbMina_Click();
    }
}

// ---- the buyer's id -----------------------------------------------------------------------------------------

bool frmMinaMercConsumidor::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtCPFCNPJ(0)) {
        if (evento->type() == QEvent::FocusIn) {
            txtCPFCNPJ_GotFocus();
        } else if (evento->type() == QEvent::FocusOut) {
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            // Switching to another window or opening a popup menu does not count as leaving the
            // field, so the id is not checked and no message appears then.
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
                // The field ends its own leaving first (it drops its selection), so that a refused id stays
                // selected.
                if (!TelaCapitulo::eventFilter(objeto, evento))
                    objeto->event(evento);
                txtCPFCNPJ_LostFocus();
                // The event has already reached the field above; returning true keeps Qt from
                // delivering it a second time.
                return true;
            }
        }
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

void frmMinaMercConsumidor::txtCPFCNPJ_GotFocus()
{
    QLineEdit* id = txtCPFCNPJ(0);
    const QString texto = id->text().trimmed();
    // A formatted id is typed over as its bare digits; anything else (a refused id) stays as it is, selected.
    const QString digitos = RetiraFormatacaoId(texto);
    // QLineEdit::setText drops the selection, so it is called just when the text really changes.
    if (digitos != texto)
        id->setText(digitos);
}

void frmMinaMercConsumidor::txtCPFCNPJ_LostFocus()
{
    QLineEdit* id = txtCPFCNPJ(0);
    const QString texto = id->text().trimmed();
    if (texto.isEmpty())
        return;
    // Only a CPF or a CNPJ that passes its check identifies an internal buyer; anything else stays to be mended.
    const IdCompradorLido lido = LeIdComprador(texto);
    // A refused id is selected but the focus is not pulled back, so the user can still go
    // elsewhere on the screen.
    if (!lido.recusa.isEmpty()) {
        MsgBox(lido.recusa, vbExclamation, kLegenda);
        SelecionaTexto(id);
        return;
    }
    const QString& formatado = lido.formatado;
    id->setText(formatado);
    // The comparison needs the formatted id, which is why it follows the formatting: bare digits
    // would not equal a declarant kept with its punctuation.
    if (formatado == m_chave.declarante) {
        MsgBox(kDeclarante, vbInformation, kLegenda);
        id->clear();
        id->setFocus(Qt::OtherFocusReason);
        return;
    }
    // While a buyer is being loaded the name is not looked up, so the one in the field is not
    // overwritten.
    if (m_blnCarregandoComprador)
        return;
    QSqlError erro;
    const QString nome = BuscaNomePessoa(formatado, &erro);
    // The error object, not an empty name, decides whether a message is shown.
    if (erro.isValid())
        MostraErroBanco(erro, kLegenda);
    txtNomeConsumidor(0)->setText(nome);
}

} // namespace zev
