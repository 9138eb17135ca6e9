/*
 * Reacts to the user's choices in the plant and item lists, the typed figures and the supplier
 * answer, and keeps the calculated fields in step. Choosing a plant reads its owner into
 * m_proprietario and refills the item list; the item's click then brings the quantity received,
 * the suppliers and the captions, and ends by recalculating the final stock. The handlers share
 * the fields themselves and m_fornecedores, so a quantity has to be in its field before the stock
 * is worked out. Leaving the item list looks for a balance already stored under the same key.
 */
#include "plant/balanco/frmProducaoBeneficiadaBalanco.h"

#include "controls/GradeLista.h"
#include "controls/MarcasFalha.h"
#include "controls/RecusaSaida.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/Numeros.h"
#include "plant/balanco/CriticaBalanco.h"
#include "plant/balanco/frmUsinaDetalhesdeTransferencia.h"
#include "platform/Mensagens.h"
#include "unidades/terceiros/frmCadastroFornecedor.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// The mass balance screen's lists, figures and suppliers as the user types, chooses and leaves them.

namespace zev {

using namespace platform;
using namespace usina;
using mineracao::ItemUsina;

// ---- the lists ----------------------------------------------------------------------------------------------

std::optional<ItemUsina> frmProducaoBeneficiadaBalanco::itemEscolhido() const
{
    // The key joins the codes of the two lists with m_proprietario, which neither list shows:
    // cmbUsina_Click reads it, so it has to belong to the plant now chosen. With either list
    // unchosen there is no key.
    if (cmbUsina()->ListIndex() < 0 || cmbMinerio()->ListIndex() < 0)
        return std::nullopt;
    return ItemUsina{m_proprietario, cmbUsina()->ItemData(cmbUsina()->ListIndex()),
                     cmbMinerio()->ItemData(cmbMinerio()->ListIndex())};
}

void frmProducaoBeneficiadaBalanco::cmbUsina_Click()
{
    Marcas().restaura(cmbUsina());
    if (cmbUsina()->ListIndex() < 0 || m_carregando)
        return;
    const qint64 idUsina = cmbUsina()->ItemData(cmbUsina()->ListIndex());
    QSqlError erro;
    ItensAlimentacao itens;
    // The owner comes first because the item query takes it, and the || stops at the first
    // failure, so erro holds the error of the call that failed.
    if (!ProprietarioUsina(m_chave, idUsina, m_proprietario, &erro) ||
        !CarregaMinerio(m_chave, m_proprietario, idUsina, itens, &erro)) {
        MostraErro(erro);
        return;
    }
    const auto preenchendo = PreenchimentoPorCodigo();
    cmbMinerio()->Clear();
    cmbMinerio()->setQuery(itens.consulta.sql, itens.consulta.valores);
    for (const usina::ItemLista& i : itens.itens) {
        cmbMinerio()->AddItem(i.texto);
        cmbMinerio()->setItemData(cmbMinerio()->ListCount() - 1, i.codigo);
    }
    // The first item is chosen for the user only when the plant has transfers. Otherwise nothing
    // is chosen and the item's click is run by hand, which clears what the previous plant's item
    // left: the received quantity becomes 0, the suppliers are dropped and the answer is
    // unchecked.
    cmbMinerio()->setListIndex(itens.temTransferencia && cmbMinerio()->ListCount() > 0 ? 0 : -1);
    if (!itens.temTransferencia)
        cmbMinerio_Click();
    if (cmbMinerio()->ListCount() > 0)
        cmbMinerio()->setFocus(Qt::OtherFocusReason);
}

void frmProducaoBeneficiadaBalanco::cmbMinerio_Click()
{
    Marcas().restaura(cmbMinerio());
    const std::optional<ItemUsina> item = itemEscolhido();
    double recebido = 0;
    QSqlError erro;
    if (item && !QuantMinasProprias(m_chave, *item, recebido, &erro))
        MostraErro(erro);
    escreve("txtQtdMinerioMinasProprias", recebido);
    // While m_carregando is up the suppliers, the answer and the bought quantity are left alone;
    // the received quantity, the captions and the stock are still refreshed.
    if (!m_carregando) {
        // The suppliers of the item: those the raw production movement wrote come along.
        m_fornecedores = mineracao::FornecedoresItem();
        if (item && !mineracao::CarregaFornecedores(m_chave, *item, m_fornecedores, &erro))
            MostraErro(erro);
        if (!m_fornecedores.existeFornecedor)
            m_fornecedores = mineracao::FornecedoresItem();
        m_fornecedoresAlterados = false;
        const auto preenchendo = PreenchimentoPorCodigo();
        if (m_fornecedores.existeFornecedor) {
            opcao("OptSim")->setChecked(true);
            cmdCadastrarFornecedor()->setEnabled(true);
            AtualizaTxtMinasTerceiros();
        } else {
            // What was bought of the item chosen before is no answer for this one.
            desmarca({"OptSim", "OptNao"});
            cmdCadastrarFornecedor()->setEnabled(false);
            // Blank, not 0: figura reads a blank field as no figure, whereas the confirmed "Não"
            // writes a 0.
            mostra("txtQtdMinerioMinasTerceiros", std::nullopt);
        }
    }
    // With a plant chosen, the captions follow the item's code; no item chosen reads as code 0, a product's.
    if (cmbUsina()->ListIndex() >= 0)
        mostraItem(item ? item->idMinerio : 0, item.has_value());
    AtualizaEstoqueFinalMinerio();
}

void frmProducaoBeneficiadaBalanco::mostraItem(qint64 idItem, bool comUnidade)
{
    // Without an item the unit lookup is skipped and the three unit labels keep their text; the
    // captions below are still set.
    if (comUnidade) {
        QString unidade;
        QSqlError erro;
        if (!UnidadeItem(idItem, unidade, &erro))
            MostraErro(erro);
        for (const char* nome : {"lblUndMinerioMinasProprias", "lblQtdMinerioMinasTerceiros", "lblUndTotalMinerio"})
            rotulo(nome)->setText(unidade);
    }
    const bool minerio = idItem >= mineracao::kPrimeiroMinerio;
    rotulo("lblQtdMinerioMinasProprias")
        ->setText(minerio ? QStringLiteral("Quantidade de Minério recebido de Mina(s) Própria(s):")
                          : QStringLiteral("Quantidade de Produto recebido de outra(s) Usina(s):"));
    m_layout.controle<QGroupBox>(QStringLiteral("lblTambemTerceiros"))
        ->setTitle(minerio ? QStringLiteral("Também foi adquirido Minério de Terceiros?")
                           : QStringLiteral("Também foi adquirido este Produto de Terceiros?"));
    m_layout.controle<QGroupBox>(QStringLiteral("lblEstoque"))
        ->setTitle(minerio ? QStringLiteral("Estoque de Minério(Bruto):")
                           : QStringLiteral("Estoque do Produto(Alim. Usina):"));
    rotulo("lblQtdMinerioTerceiros")
        ->setText(minerio ? QStringLiteral("Quantidade de Minério adquirido de Terceiros:")
                          : QStringLiteral("Quantidade de Produto adquirido de Terceiros:"));
    rotulo("lblQtdTotalMinerio")
        ->setText(minerio ? QStringLiteral("Quantidade de Minério submetido a Tratamento nesta Usina:")
                          : QStringLiteral("Quantidade de Produto submetido a Tratamento nesta Usina:"));
}

// ---- the figures ---------------------------------------------------------------------------------------------

void frmProducaoBeneficiadaBalanco::escreve(const char* nome, double valor)
{
    // Writing the adjustment runs ajusteMudou, which recalculates the stock and comes back here
    // for the final stock fields. Their names do not match the test below, so the recursion ends
    // there. The names are compared by content because they are plain char pointers.
    const auto preenchendo = PreenchimentoPorCodigo();
    campo(nome)->setText(TextoExato(valor));
    // The adjustment's sign options follow the figure, not its rounded text.
    if (qstrcmp(nome, "txtMinerioAjusteEstoque") == 0)
        ajusteMudou();
}

void frmProducaoBeneficiadaBalanco::mostra(const char* nome, const std::optional<double>& valor)
{
    if (valor) {
        escreve(nome, *valor);
        return;
    }
    const auto preenchendo = PreenchimentoPorCodigo();
    campo(nome)->setText(QString());
}

std::optional<double> frmProducaoBeneficiadaBalanco::figura(const char* nome) const
{
    const QString texto = campo(nome)->Text();
    // There are three outcomes: a blank field gives no value, a readable one gives its number, and
    // a text LeNumero cannot read gives 0.
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    return LeNumero(texto).value_or(0.0);
}

QString frmProducaoBeneficiadaBalanco::texto(const char* nome) const
{
    return campo(nome)->Text();
}

void frmProducaoBeneficiadaBalanco::AtualizaEstoqueFinalMinerio()
{
    // The initialiser goes by position: initial stock, bought, received, treated, adjustment, then
    // the add and subtract signs. Two entries swapped would still compile, since the first five
    // are texts and the last two are flags.
    EntradaEstoque e{texto("txtMinerioEstoqInicial"),     texto("txtQtdMinerioMinasTerceiros"),
                     texto("txtQtdMinerioMinasProprias"), texto("txtQtdTotalMinerio"),
                     texto("txtMinerioAjusteEstoque"),    opcao("OptSomar")->isChecked(),
                     opcao("OptSubtrair")->isChecked()};
    const double final = EstoqueFinal(e);
    escreve("txtMinerioEstoqFinal", final);
    if (const std::optional<double> real = EstoqueFinalReal(final, e))
        escreve("txtMinerioEstoqueFinalReal", *real);
}

void frmProducaoBeneficiadaBalanco::ajusteMudou()
{
    // A sign has a meaning only beside an adjustment, so without one both options are disabled and
    // unchecked.
    const bool comAjuste = !SemAjuste(texto("txtMinerioAjusteEstoque"));
    for (const char* nome : {"OptSomar", "OptSubtrair"}) {
        opcao(nome)->setEnabled(comAjuste);
        if (!comAjuste) {
            // Keeps the option's own signals from reaching any handler halfway through the loop;
            // the stock is recalculated once, after both options are settled, because it reads
            // them.
            const QSignalBlocker bloqueio(opcao(nome));
            desmarca({nome});
        }
    }
    AtualizaEstoqueFinalMinerio();
}

double frmProducaoBeneficiadaBalanco::somaFornecedores() const
{
    double soma = 0;
    // matriz counts from 1 up to and including quantidade(). The quantities are texts, and one
    // that cannot be read counts as 0: 100, an unreadable one and 50.5 add up to 150.5. An empty
    // list gives 0.
    for (int i = 1; i <= m_fornecedores.matriz.quantidade(); ++i)
        soma += LeNumero(m_fornecedores.matriz(i).Quantidade).value_or(0.0);
    return soma;
}

void frmProducaoBeneficiadaBalanco::AtualizaTxtMinasTerceiros()
{
    escreve("txtQtdMinerioMinasTerceiros", somaFornecedores());
    AtualizaEstoqueFinalMinerio();
}

// ---- the suppliers -------------------------------------------------------------------------------------------

void frmProducaoBeneficiadaBalanco::fornecedoresMudaram()
{
    // Reached from the supplier dialog through its callback and from the confirmed "Não". Reading
    // the suppliers of a newly chosen item does not come here; it sets the flag back to false.
    m_fornecedoresAlterados = true;
    habilitaAlteracao();
}

// An answer to "Também foi adquirido ... de Terceiros?" takes off the marks of the check that asked for one.
void frmProducaoBeneficiadaBalanco::restauraPergunta()
{
    for (const char* nome :
         {"lblTambemTerceiros", "OptSim", "OptNao", "lblQtdMinerioTerceiros", "txtQtdMinerioMinasTerceiros"})
        Marcas().restaura(m_layout.controle<QWidget>(QLatin1String(nome)));
}

void frmProducaoBeneficiadaBalanco::OptNao_Click()
{
    // The click has already moved the mark to "Não", so both refusals below have to put "Sim"
    // back, and the button with it.
    const auto voltaSim = [this] {
        const auto preenchendo = PreenchimentoPorCodigo();
        opcao("OptSim")->setChecked(true);
        cmdCadastrarFornecedor()->setEnabled(true);
    };
    restauraPergunta();
    // A supplier flagged in m_fornecedores blocks the answer outright. The confirmation further
    // down is reached only when none is flagged but a quantity above 0 stands in the field.
    if (m_fornecedores.existeFornecedor) {
        MsgBox(QStringLiteral("Você não pode excluir seu fornecedor de minério."), vbInformation, Legenda());
        voltaSim();
        return;
    }
    cmdCadastrarFornecedor()->setEnabled(false);
    if (LeNumero(campo("txtQtdMinerioMinasTerceiros")->Text()).value_or(0.0) <= 0)
        return;
    if (MsgBox(QStringLiteral("O(s) fornecedor(es) cadastrado(s) serão excluídos. Deseja prosseguir?"),
               vbQuestion + vbYesNo, Legenda()) != vbYes) {
        voltaSim();
        return;
    }
    // The emptied list replaces the stored suppliers at the save.
    m_fornecedores = mineracao::FornecedoresItem();
    escreve("txtQtdMinerioMinasTerceiros", 0);
    fornecedoresMudaram();
    AtualizaEstoqueFinalMinerio();
}

void frmProducaoBeneficiadaBalanco::cmdCadastrarFornecedor_Click()
{
    const std::optional<ItemUsina> item = itemEscolhido();
    if (!item)
        return;
    AbridorFornecedor abridor{m_chave,
                              item->idMinerio,
                              cmbMinerio()->Text(),
                              m_fornecedores.Numeroreg,
                              rotulo("lblQtdMinerioMinasTerceiros")->text(),
                              m_fornecedores.matriz,
                              m_fornecedores.lstFornMun,
                              [this] { fornecedoresMudaram(); }};
    frmCadastroFornecedor dialogo(std::move(abridor), this);
    dialogo.exec();
    AtualizaTxtMinasTerceiros();
    restauraPergunta();
}

void frmProducaoBeneficiadaBalanco::cmdDetalhesTransf_Click()
{
    if (cmbUsina()->ListIndex() < 0) {
        MsgBox(QStringLiteral("Selecione uma Usina."), vbCritical, Legenda());
        cmbUsina()->setFocus(Qt::OtherFocusReason);
        return;
    }
    frmUsinaDetalhesdeTransferencia dialogo(
        m_chave, {m_proprietario, cmbUsina()->ItemData(cmbUsina()->ListIndex()), cmbUsina()->Text()}, this);
    dialogo.exec();
}

bool frmProducaoBeneficiadaBalanco::eventFilter(QObject* objeto, QEvent* evento)
{
    // The type tests come first in both conditions, since the casts to QKeyEvent and QFocusEvent
    // depend on them. Return on a sign option is turned into a Tab and consumed; the focus event
    // still goes on to the base class.
    if (evento->type() == QEvent::KeyPress && (objeto == opcao("OptSomar") || objeto == opcao("OptSubtrair")) &&
        teclado::CodigoCaractere(static_cast<QKeyEvent*>(evento)) == teclado::vbKeyReturn) {
        teclado::EnviaTab(static_cast<QWidget*>(objeto));
        return true;
    }
    if (evento->type() == QEvent::FocusOut && objeto == cmbMinerio()->cmbBox()) {
        // The list's own drop-down and a window coming forward (a message) are no leaving.
        if (const SaidaCampo saida(cmbMinerio()->cmbBox(), static_cast<QFocusEvent*>(evento)); saida)
            cmbMinerio_LostFocus();
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

// A new balance whose plant and item turn out to be stored already: the stored one is offered.
void frmProducaoBeneficiadaBalanco::cmbMinerio_LostFocus()
{
    QWidget* destino = QApplication::focusWidget();
    // destino is null when no widget of the application has the focus, hence the test before
    // isAncestorOf. Going back to the plant list asks nothing, since another plant would replace
    // the items, and m_perguntando stops a second question while the first is open.
    if (OperacaoForm == 0 || m_perguntando || (destino && cmbUsina()->isAncestorOf(destino)))
        return;
    const std::optional<ItemUsina> item = itemEscolhido();
    std::optional<RegistroBalanco> registro;
    QSqlError erro;
    if (item && !LeBalanco(m_chave, *item, registro, &erro)) {
        MostraErro(erro);
        return;
    }
    // Also reached with no item chosen, because the read is skipped then, and 0 is written. For an
    // item without a stored balance the received quantity is read again.
    if (!registro) {
        double recebido = 0;
        if (item && !QuantMinasProprias(m_chave, *item, recebido, &erro))
            MostraErro(erro);
        escreve("txtQtdMinerioMinasProprias", recebido);
        AtualizaEstoqueFinalMinerio();
        return;
    }
    int resposta = vbNo;
    {
        const QScopedValueRollback<bool> perguntando(m_perguntando, true);
        resposta = MsgBox(QStringLiteral("Alimentação/Balanço de massa da usina existente, deseja carregar os dados?"),
                          vbQuestion + vbYesNo, Legenda());
    }
    if (resposta != vbYes) {
        ToolbarZEV_ButtonClick(BotaoNovo);
        return;
    }
    {
        // The list is read again before the row is sought, so that a balance missing from the rows
        // shown can be found. m_atualizandoGrade covers both steps and returns to its former value
        // at the end of the block. registro is filled only for a chosen item, so *item holds a
        // value here.
        const QScopedValueRollback<bool> atualizando(m_atualizandoGrade, true);
        if (!TdbGridProdDados()->reconsulta())
            MostraErro(TdbGridProdDados()->ultimoErro());
        posicionaGrade(*item);
    }
    const auto mostrando = MostraRegistro();
    blnAlteraCampo = false;
    CarregaDados(*registro, cmbUsina()->Text(), cmbMinerio()->Text());
}

void frmProducaoBeneficiadaBalanco::posicionaGrade(const ItemUsina& item)
{
    GradeLista* lista = TdbGridProdDados();
    // The three parts of the key must agree. The first match wins, and without one the current row
    // stays where it is.
    for (int i = 0; i < lista->totalRegistros(); ++i)
        if (lista->campo(i, QStringLiteral("ProprietarioCPF_CNPJ")).toString() == item.proprietario &&
            lista->campo(i, QStringLiteral("IdUsina")).toLongLong() == item.idUsina &&
            lista->campo(i, QStringLiteral("IdMinerio")).toLongLong() == item.idMinerio) {
            lista->moveTo(i);
            return;
        }
}

} // namespace zev
