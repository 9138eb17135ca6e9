// The buyers screen's handlers of its lists, options, buttons and the buyer's id field.
#include "unidades/mercado/TelaCompradores.h"

#include "controls/FocoCampo.h"
#include "controls/MarcasFalha.h"
#include "controls/RecusaSaida.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/Numeros.h"
#include "core/Pessoa.h"
#include "core/Validacao.h"
#include "platform/Mensagens.h"
#include "unidades/mercado/ListasMercado.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace zev {

using namespace platform;

namespace {

const QString kDeclarante = QStringLiteral("O CPF/CNPJ não pode ser o mesmo do minerador declarante.");

} // namespace

// ---- units, products and markets ------------------------------------------------------------------------------

void TelaCompradores::cmbUnidade_Click()
{
    for (int k : {0, 1})
        lblSimbQtdProdBruto(k)->clear();
    QSqlError erro;
    m_unidade.clear();
    if (const std::optional<qint64> codigo = CodigoEscolhido(cmbUnidade());
        codigo && !UnidadeDoCodigo(*m_perfil.dados, m_chave, *codigo, m_unidade, &erro))
        MostraErro(erro);
    if (m_blnNovoProduto) {
        Verifica_Produto_Declarado();
        // Without a product of the buyer at this unit every product was offered; the mode stays for the next unit.
        if (!m_blnNovoProduto) {
            m_blnNovoProduto = true;
            return;
        }
    }
    // A unit not found offers nothing: its products are read under a unit that no row has.
    const ParMercado unidade =
        m_unidade.isEmpty() ? ParMercado(m_perfil.dados->mercado->colunasUnidade().size()) : m_unidade;
    EncheLista(cmbProduto(), ConsultaProdutosCompradores(*m_perfil.dados, m_chave, unidade), *this);
    if (m_blnNovoProduto) {
        for (int i = cmbProduto()->ListCount() - 1; i >= 0; --i)
            if (m_produtosExcluidos.contains(cmbProduto()->ItemData(i)))
                cmbProduto()->RemoveItem(i);
    }
    if (cmbProduto()->ListCount() > 0)
        cmbProduto()->setListIndex(0);
    else
        preencheCombo();
    PintaFundo(cmbUnidade(), CorFundoCampo(cmbUnidade()));
}

void TelaCompradores::cmbProduto_Click()
{
    PintaFundo(cmbProduto(), CorFundoCampo(cmbProduto()));
    if (const std::optional<qint64> produto = CodigoEscolhido(cmbProduto())) {
        QString unidade;
        QSqlError erro;
        if (!UnidadeMedida(*m_perfil.dados, *produto, unidade, &erro))
            MostraErro(erro);
        for (int k : {0, 1})
            lblSimbQtdProdBruto(k)->setText(unidade);
    }
    preencheCombo();
    HabilitaMercado();
}

void TelaCompradores::HabilitaMercado()
{
    const ParMercado escolhido = par();
    if (escolhido.isEmpty())
        return;
    bool interno = false;
    bool externo = false;
    QSqlError erro;
    if (!MercadosDistribuidosPar(*m_perfil.dados, m_chave, escolhido, interno, externo, &erro))
        MostraErro(erro);
    // A product without destinations leaves the options as they were.
    if (!interno && !externo)
        return;
    optMercInterno()->setEnabled(interno);
    optMercExterno()->setEnabled(externo);
    (interno ? optMercInterno() : optMercExterno())->setChecked(true);
}

void TelaCompradores::MostraFrameMercado()
{
    const int k = mercado();
    fraConsumidor(1 - k)->setVisible(false);
    fraConsumidor(k)->setVisible(true);
    atualizaNovoProduto();
}

void TelaCompradores::preencheCombo()
{
    // Without a pair the lists come out empty: they are read for a pair that no row has.
    ParMercado escolhido = par();
    if (escolhido.isEmpty())
        escolhido = ParMercado(m_perfil.dados->mercado->colunasPar.size());
    // The destinations and uses picked so far came from the distribution of the pair left: none may be stored
    // for another.
    for (int k : {0, 1}) {
        lstMunicipioUFOuPais(k)->clear();
        if (temUsos())
            lstUso(k)->clear();
    }
    const PerfilCompradores& dados = *m_perfil.dados;
    EncheLista(cmbUF(), ConsultaUFsDistribuidasPar(dados, m_chave, escolhido), *this);
    cmbMunicipio()->Clear();
    EncheLista(cmbMunicipioOuPais(), ConsultaPaisesDistribuidosPar(dados, m_chave, escolhido), *this);
    if (temUsos())
        for (int k : {0, 1})
            EncheLista(cmbUso(k), ConsultaUsosDistribuidosPar(dados, m_chave, escolhido), *this);
}

void TelaCompradores::cmbUF_Click()
{
    ParMercado escolhido = par();
    if (escolhido.isEmpty())
        escolhido = ParMercado(m_perfil.dados->mercado->colunasPar.size());
    EncheLista(cmbMunicipio(), ConsultaMunicipiosDistribuidosPar(*m_perfil.dados, m_chave, escolhido, cmbUF()->Text()),
               *this);
    if (cmbMunicipio()->isEnabled())
        PintaFundo(cmbUF(), CorFundoCampo(cmbUF()));
}

// ---- destinations, uses and another product for the buyer -----------------------------------------------------

void TelaCompradores::IncluiDestino(int k)
{
    UCComboBox* origem = nullptr;
    QString texto;
    if (optMercInterno()->isChecked()) {
        origem = cmbMunicipio();
        if (origem->ListIndex() < 0)
            return;
        texto = cmbUF()->Text() + u'-' + origem->Text();
    } else {
        origem = cmbMunicipioOuPais();
        if (origem->ListIndex() < 0)
            return;
        texto = origem->Text();
    }
    QListWidget* lista = lstMunicipioUFOuPais(k);
    const bool repetido = !lista->findItems(texto, Qt::MatchExactly).isEmpty();
    if (!repetido)
        acrescenta(lista, *CodigoEscolhido(origem), texto);
    origem->setListIndex(-1);
    if (!repetido)
        SetaTooBox(botaoTela(elemento("cmdIncluirMunicipioUF", k)));
}

void TelaCompradores::IncluiUso(int k)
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

void TelaCompradores::ExcluiItem(QListWidget* lista, const QString& botao)
{
    QListWidgetItem* item = lista->currentItem();
    if (item == nullptr || !item->isSelected())
        return;
    delete item;
    SetaTooBox(botaoTela(botao));
}

void TelaCompradores::limpaFiguras(int k)
{
    if (UCComboBox* produto = cmbProdutoComercial(k))
        produto->setListIndex(-1);
    if (temUsos()) {
        cmbUso(k)->setListIndex(-1);
        lstUso(k)->clear();
    }
    txtQtdProdBruto(k)->setText(QString());
    txtValorProdBruto(k)->setText(QString());
    lstMunicipioUFOuPais(k)->clear();
}

void TelaCompradores::limpaProduto()
{
    for (int k : {0, 1}) {
        limpaFiguras(k);
        lblSimbQtdProdBruto(k)->clear();
    }
    cmbUF()->setListIndex(-1);
    cmbMunicipio()->setListIndex(-1);
    cmbMunicipioOuPais()->setListIndex(-1);
}

void TelaCompradores::cmdNovoProdutoPorConsumidor_Click()
{
    DefineEstado(EstadoBarra::NovoRegistro);
    OperacaoForm = 1;
    for (QWidget* w :
         QList<QWidget*>{cmbUnidade(), cmbProduto(), optMercInterno(), optMercExterno()} + controlesProdutoComercial())
        w->setEnabled(true);
    // The buyer keeps its id: only its product, figures, destinations and uses are typed anew. Its name stays as
    // shown, locked when it has one and open when it has none, so that a buyer stored without one can be named.
    txtCPFCNPJ(0)->setEnabled(false);
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        cmbUnidade()->setListIndex(-1);
        cmbProduto()->setListIndex(-1);
        limpaProduto();
    }
    botaoTela(QStringLiteral("cmdNovoProdutoPorConsumidor"))->setEnabled(false);
    cmbUnidade()->setFocus(Qt::OtherFocusReason);
    m_blnNovoProduto = true;
    blnAlteraCampo = false;
}

void TelaCompradores::Verifica_Produto_Declarado()
{
    m_produtosExcluidos.clear();
    QList<qint64> doComprador;
    QSqlError erro;
    // The buyer is the one shown when the mode began, an internal buyer (the mode is offered for those only),
    // whatever market the previous product or the user chose before the unit. An empty id would read every buyer's
    // products.
    const QString id = txtCPFCNPJ(0)->text().trimmed();
    if (!m_unidade.isEmpty() && !id.isEmpty()) {
        const PerfilCompradores& dados = *m_perfil.dados;
        bool ok = ProdutosComCompradores(dados, m_chave, m_unidade, id, doComprador, &erro);
        if (ok && !doComprador.isEmpty()) {
            if (m_perfil.novoProdutoSoSemCompradores)
                ok = ProdutosComCompradores(dados, m_chave, m_unidade, QString(), m_produtosExcluidos, &erro);
            else
                m_produtosExcluidos = doComprador;
        }
        if (!ok)
            MostraErro(erro);
    }
    if (doComprador.isEmpty()) {
        m_blnNovoProduto = false;
        cmbUnidade_Click();
    }
}

// ---- the buyer's id -----------------------------------------------------------------------------------------

bool TelaCompradores::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtCPFCNPJ(0)) {
        if (evento->type() == QEvent::FocusIn) {
            if (EntraOuSai(static_cast<QFocusEvent*>(evento)))
                txtCPFCNPJ_GotFocus();
        } else if (evento->type() == QEvent::FocusOut) {
            if (const SaidaCampo saida(txtCPFCNPJ(0), static_cast<QFocusEvent*>(evento)); saida) {
                // The field ends its own leaving first (it drops its selection), so that a refused id stays
                // selected.
                if (!TelaCapitulo::eventFilter(objeto, evento))
                    objeto->event(evento);
                txtCPFCNPJ_LostFocus();
                return true;
            }
        }
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

void TelaCompradores::txtCPFCNPJ_GotFocus()
{
    QLineEdit* id = txtCPFCNPJ(0);
    const QString texto = id->text().trimmed();
    // A formatted id is typed over as its bare digits; anything else (a refused id) stays as it is, selected.
    const QString digitos = RetiraFormatacaoId(texto);
    if (digitos != texto)
        id->setText(digitos);
}

void TelaCompradores::txtCPFCNPJ_LostFocus()
{
    // The field loses the focus as a stored buyer is shown or the fields are cleared (the internal frame hidden, the
    // id locked): what it held is being replaced, not left.
    if (m_blnCarregandoComprador || preenchendo())
        return;
    QLineEdit* id = txtCPFCNPJ(0);
    const QString texto = id->text().trimmed();
    if (texto.isEmpty())
        return;
    // Only a CPF or a CNPJ that passes its check identifies an internal buyer; anything else stays to be mended.
    const IdCompradorLido lido = LeIdComprador(texto);
    if (!lido.recusa.isEmpty()) {
        MsgBox(lido.recusa, vbExclamation, m_perfil.legenda);
        SelecionaTexto(id);
        return;
    }
    const QString& formatado = lido.formatado;
    id->setText(formatado);
    if (formatado == m_chave.declarante) {
        MsgBox(kDeclarante, vbInformation, m_perfil.legenda);
        id->clear();
        id->setFocus(Qt::OtherFocusReason);
        return;
    }
    QSqlError erro;
    const QString nome = BuscaNomePessoa(formatado, &erro);
    if (erro.isValid())
        MostraErro(erro);
    txtNomeConsumidor(0)->setText(nome);
}

} // namespace zev
