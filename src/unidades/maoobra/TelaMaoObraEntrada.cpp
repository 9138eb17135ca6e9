// The labour screen's typing: the days-lost fields, the unit list and its records, the tab strip, Esc and the summary
// button.
#include "unidades/maoobra/TelaMaoObra.h"

#include "controls/AbasTela.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "platform/Mensagens.h"
#include "unidades/maoobra/frmConsolidado.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolBar>

namespace zev {

using namespace platform;
using namespace unidades;

void TelaMaoObra::ligaEntrada()
{
    AbasTela* abas = SSTabMaoObra();
    connect(abas, &AbasTela::Click, this, &TelaMaoObra::SSTabMaoObra_Click);
    connect(cmbMina(), &UCComboBox::Click, this, &TelaMaoObra::cmbMina_Click);
    auto* resumo = m_layout.controle<QPushButton>(QStringLiteral("Command1"));
    resumo->setVisible(m_perfil.consolidado);
    connect(resumo, &QPushButton::clicked, this, &TelaMaoObra::Command1_Click);
    for (int i = 0; i < 5; ++i)
        MonitoraCampo(estrutura(i));
    MonitoraCampo(campo(QStringLiteral("Txt1SemestreHoras")));
    MonitoraCampo(campo(QStringLiteral("Txt2SemestreHoras")));
}

void TelaMaoObra::ligaUnidades()
{
    UCComboBox* unidades = cmbMina();
    unidades->setConexao(Conexao());
    unidades->setCampoItem(unidade().id);
    unidades->setCampoTexto(unidade().descricao);
    unidades->setSorted(false);
    unidades->setQuery(QStringLiteral("SELECT %1, %2 FROM %3 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?")
                           .arg(unidade().id, unidade().descricao, unidade().tabela),
                       {m_chave.declarante, m_chave.anoBase});
    preencheUnidades();
    // The unit list is the list of the records: a unit's workforce goes with the unit.
    ListaRegistros lista;
    lista.controle = unidades;
    lista.consulta = [this] { return ConsultaLista{cmbMina()->Query(), cmbMina()->ValoresQuery()}; };
    lista.chave = {unidade().id};
    lista.mostrado = [this]() -> std::optional<QVariantList> {
        const std::optional<qint64> id = unidadeEscolhida();
        if (OperacaoForm == 1 || !id)
            return std::nullopt;
        return QVariantList{*id};
    };
    lista.reconsulta = [this] {
        // What is shown next is the first unit with a workforce, as on opening.
        m_unidadeMostrada.reset();
        preencheUnidades();
    };
    DefineListaRegistros(lista);
}

void TelaMaoObra::preencheUnidades()
{
    const QScopedValueRollback<bool> mostrando(m_mostrando, true);
    cmbMina()->Clear();
    if (!cmbMina()->preencheCombo())
        MostraErro(cmbMina()->erro());
}

void TelaMaoObra::ligaCampoDias(ValorMonetario* c, AbaOcorrencias& aba)
{
    connect(c, &ValorMonetario::TeclaPressionada, this, [this, c, &aba](int& tecla, int) {
        if (tecla != teclado::vbKeyDelete)
            return;
        SetaTooBoxAba(aba);
        c->setBackColor(CorFundoCampo(c));
    });
    connect(c, &ValorMonetario::TeclaDigitada, this, [this, c, &aba](int& caractere) {
        c->setBackColor(CorFundoCampo(c));
        if (caractere == teclado::vbKeyReturn) {
            caractere = 0;
            teclado::EnviaTab(c->txtValorMonetario());
            return;
        }
        if (caractere == teclado::vbKeyEscape) {
            caractere = 0;
            TeclaEsc();
            return;
        }
        SetaTooBoxAba(aba);
        if (caractere != teclado::vbKeyBack && (caractere < '0' || caractere > '9'))
            caractere = 0;
    });
    connect(c, &ValorMonetario::Editado, this, [this, &aba] { SetaTooBoxAba(aba); });
}

void TelaMaoObra::cmbMina_Click()
{
    // The unit the screen holds chosen again is no change: what was typed stays, nothing is marked. Another one
    // chosen, the frame has dealt with what the tabs held.
    if (m_mostrando || (m_unidadeNaTela && unidadeEscolhida() == m_unidadeNaTela))
        return;
    SetaTooBox(cmbMina());
    PintaFundo(cmbMina(), CorFundoCampo(cmbMina()));
    cmbMina_LostFocus();
}

void TelaMaoObra::cmbMina_LostFocus()
{
    const std::optional<qint64> id = unidadeEscolhida();
    if (!cmbMina()->isEnabled() || !id)
        return;
    int quantidade = 0;
    QSqlError erro;
    if (!QuantidadeMaoObra(unidade(), m_chave, *id, quantidade, &erro)) {
        MostraErro(erro);
        return;
    }
    if (quantidade > 0) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        if (mostraUnidade(*id, true))
            DefineEstado(EstadoBarra::Navegacao);
        return;
    }
    // A unit without a stored workforce: a new record for it, the unit staying chosen. The new record the screen
    // already holds for it keeps what was typed.
    if (OperacaoForm == 1 && m_unidadeNaTela == id)
        return;
    blnFocoUnidade = false;
    const auto foco = qScopeGuard([this] { blnFocoUnidade = true; });
    ToolbarZEV_ButtonClick(BotaoNovo);
    m_unidadeNaTela = id;
}

void TelaMaoObra::TeclaEsc()
{
    // Esc undoes the tab it is pressed on.
    switch (SSTabMaoObra()->tab()) {
    case 1:
        if (botaoAba(m_tlbDanos, BotaoCancelar)->isEnabled())
            acidentes().ExecutaComando(BotaoCancelar);
        break;
    case 2:
        if (botaoAba(m_tlbDoencaProf, BotaoCancelar)->isEnabled())
            doencas().ExecutaComando(BotaoCancelar);
        break;
    default:
        TelaCapitulo::TeclaEsc();
    }
}

void TelaMaoObra::SSTabMaoObra_Click(int /*abaAnterior*/)
{
    const int aba = SSTabMaoObra()->tab();
    if (aba >= 0 && aba < 3)
        if (JanelaPrincipal* principal = PrincipalDe(this))
            principal->SelecionaNo(m_perfil.nos[static_cast<size_t>(aba)]);
    cmbMina()->setEnabled(aba == 0);
}

void TelaMaoObra::Command1_Click()
{
    unidades::frmConsolidado::Mostra(m_chave, this);
}

void TelaMaoObra::SetaTooBoxAba(AbaOcorrencias& aba)
{
    if (m_mostrando)
        return;
    maquina(aba).habilitaAlteracao();
}

bool TelaMaoObra::tlbDanos_ButtonClick(int indice)
{
    return acidentes().ExecutaComando(indice);
}

bool TelaMaoObra::tlbDoencaProf_ButtonClick(int indice)
{
    return doencas().ExecutaComando(indice);
}

void TelaMaoObra::marcaDias(AbaOcorrencias& aba)
{
    for (ValorMonetario* c : {aba.dias1, aba.dias2})
        if (!c->Text().trimmed().isEmpty())
            c->setBackColor(CorErroCampo());
}

} // namespace zev
