// The investment screen's typing: the unit list's leaving, the investment question, the certification boxes
// and the capital shares.
#include "unidades/investimento/TelaInvestimento.h"

#include "controls/DigitacaoFigura.h"
#include "controls/GradeMatriz.h"
#include "controls/RecusaSaida.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace zev {

using namespace platform;
using namespace unidades;

void TelaInvestimento::cmbMina_LostFocus()
{
    if (!cmbMina()->isEnabled() || m_perguntandoUnidade)
        return;
    const QScopedValueRollback<bool> perguntando(m_perguntandoUnidade, true);
    qint64 itens = 0;
    QSqlError erro;
    if (!ContaItensInvestimento(m_tabelas, m_chave, chaveUnidade(unidadeEscolhida().value_or(0)), itens, &erro)) {
        MostraErro(erro);
        return;
    }
    if (itens == 0) {
        // What was typed for another plant is not kept for this one.
        if (m_perfil.limpaAoTrocarUnidade && unidadeEscolhida() != m_unidadeDigitada) {
            const auto preenchendo = PreenchimentoPorCodigo();
            limpaValores();
        }
        return;
    }
    if (MsgBox(QStringLiteral("Investimento já cadastrado. Deseja recuperá-lo?"), vbQuestion + vbYesNo,
               m_perfil.legenda) == vbYes) {
        CarregaInvestimentoSelecionado();
        return;
    }
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        LimpaCampos();
    }
    cmbMina()->setFocus(Qt::OtherFocusReason);
}

// ---- the investment question and the certification boxes ----------------------------------------------------

void TelaInvestimento::aplicaResposta()
{
    // An answer chosen, by a click or by showing a stored mine, takes away the mark of a refusal for none.
    const QColor botao = CorBotao(this);
    for (QWidget* w : {m_layout.controle(m_perfil.nomeMolduraResposta), static_cast<QWidget*>(OptSim()),
                       static_cast<QWidget*>(OptNao())})
        PintaMoldura(w, botao);
    const bool sim = OptSim()->isChecked();
    txtNacional()->setEnabled(sim);
    txtEstrangeiro()->setEnabled(sim);
    GridInvestimento()->setTravada(cRealizado, !sim);
    GridInvestimento()->setPodeFoco(cRealizado, sim);
}

void TelaInvestimento::OptSim_Click()
{
    SetaTooBox(OptSim());
    aplicaResposta();
}

void TelaInvestimento::OptNao_Click()
{
    OptSim_Click();
    if (OperacaoForm != 1 && OperacaoForm != 2)
        return;
    // Amounts of the base year or shares left behind a "Não" would be stored with it.
    const bool haDados = !IguaisNasCasas(SomaColuna(textosColuna(cRealizado)), 0, 2) ||
                         !txtNacional()->text().isEmpty() || !txtEstrangeiro()->text().isEmpty();
    if (!haDados)
        return;
    if (MsgBox(QStringLiteral("Os dados contidos em Investimentos realizado no Ano-Base e Composição de Capital "
                              "investido no Ano-Base serão excluídos. Deseja prosseguir?"),
               vbExclamation + vbYesNo, m_perfil.legenda) == vbYes) {
        Limpa();
        return;
    }
    OptSim()->setChecked(true);
    OptSim_Click();
}

void TelaInvestimento::iso_Click(QCheckBox* marcada, QCheckBox* outra)
{
    SetaTooBox(marcada);
    if (marcada->isChecked())
        outra->setChecked(false);
}

void TelaInvestimento::Limpa()
{
    for (int r = 0; r < m_xaInvestimentos->linhas(); ++r)
        m_xaInvestimentos->setValor(r, cRealizado, QString());
    GridInvestimento()->setRodape(cRealizado, QStringLiteral("0,00"));
    GridInvestimento()->setTravada(cRealizado, true);
    GridInvestimento()->atualiza();
    txtNacional()->clear();
    txtEstrangeiro()->clear();
    txtNacional()->setEnabled(false);
    txtEstrangeiro()->setEnabled(false);
}

void TelaInvestimento::Original()
{
    GridInvestimento()->setCorFundoColuna(cRealizado, CorFundoCampo(GridInvestimento()));
    GridInvestimento()->setCorFundoColuna(cPrevisto, CorFundoCampo(GridInvestimento()));
    PintaFundo(txtNacional(), CorFundoCampo(txtNacional()));
    PintaFundo(txtEstrangeiro(), CorFundoCampo(txtEstrangeiro()));
}

// ---- the capital fields -------------------------------------------------------------------------------------

bool TelaInvestimento::capital_TeclaDigitada(QLineEdit* campo, int caractere)
{
    PintaFundo(txtEstrangeiro(), CorFundoCampo(txtEstrangeiro()));
    PintaFundo(txtNacional(), CorFundoCampo(txtNacional()));
    if (caractere != teclado::vbKeyReturn)
        SetaTooBox(campo);
    // Two characters selected, the whole text, start it again.
    if (campo->selectedText().size() == 2 && campo->text().size() == 2)
        campo->clear();
    if (caractere == teclado::vbKeyReturn)
        return false;
    if (caractere != teclado::vbKeyBack && !CaractereDeFigura(caractere))
        return true;
    // What the key leaves, in the place of the selection or at the caret, read as the field reads the figure typed.
    const QString candidato = teclado::TextoComCaractere(campo, caractere);
    if (LeFiguraDigitada(candidato).value_or(0) <= 100)
        return false;
    campo->setText(candidato);
    MsgBox(QStringLiteral("O valor da Composição de Capital não deve exceder 100%."), vbCritical, m_perfil.legenda);
    campo->clear();
    campo->setFocus(Qt::OtherFocusReason);
    return true;
}

void TelaInvestimento::capital_TeclaSolta(QLineEdit* campo)
{
    const QString texto = campo->text();
    if (texto.isEmpty())
        return;
    if (texto == QLatin1String(",")) {
        campo->setText(QStringLiteral("0,"));
        campo->setCursorPosition(2);
        return;
    }
    // A second decimal comma is not kept.
    if (texto.endsWith(QLatin1Char(',')) && texto.left(texto.size() - 1).contains(QLatin1Char(','))) {
        campo->setText(texto.left(texto.size() - 1));
        campo->setCursorPosition(static_cast<int>(texto.size() - 1));
    }
}

void TelaInvestimento::capital_LostFocus(QLineEdit* campo)
{
    // A point typed is read as a paste of the share reads it ("12.5" is 12,5).
    QString texto = FiguraEscrita(campo->text());
    const QString formatado = FormataDecimais(texto, 2, 4);
    if (formatado != campo->text())
        campo->setText(formatado);
}

bool TelaInvestimento::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (objeto == cmbMina()->cmbBox() && tipo == QEvent::FocusOut)
        if (const SaidaCampo saida(cmbMina()->cmbBox(), static_cast<QFocusEvent*>(evento)); saida)
            cmbMina_LostFocus();
    auto* campo = qobject_cast<QLineEdit*>(objeto);
    if (campo != nullptr && (campo == txtNacional() || campo == txtEstrangeiro())) {
        if (tipo == QEvent::KeyPress) {
            const int caractere = teclado::CodigoCaractere(static_cast<QKeyEvent*>(evento));
            if (caractere != 0 && capital_TeclaDigitada(campo, caractere))
                return true;
        } else if (tipo == QEvent::KeyRelease) {
            capital_TeclaSolta(campo);
        } else if (tipo == QEvent::FocusOut) {
            if (const SaidaCampo saida(campo, static_cast<QFocusEvent*>(evento)); saida)
                capital_LostFocus(campo);
        }
    }
    // Enter on an option or a box moves on as Tab does.
    if (tipo == QEvent::KeyPress && objeto->inherits("QAbstractButton") &&
        teclado::CodigoCaractere(static_cast<QKeyEvent*>(evento)) == teclado::vbKeyReturn) {
        teclado::EnviaTab(static_cast<QWidget*>(objeto));
        return true;
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

} // namespace zev
