#pragma once
// The share list's own mode machine, as the plant royalty screen's two sources see it.

#include "controls/MaquinaModos.h"
#include "controls/UCComboBox.h"
#include "plant/cfem/frmProducaoBeneficiadaCFEM.h"

#include <QLineEdit>

namespace zev {

// The share list's edit mode on its tool bar: New, Save (into the list), Delete (from the list) and Undo. Nothing
// of it writes the database.
class frmProducaoBeneficiadaCFEM::MaquinaQuotas : public MaquinaModos {
public:
    MaquinaQuotas(frmProducaoBeneficiadaCFEM& tela, QWidget* quadro, QToolBar* barra)
        : MaquinaModos(quadro, tela.Legenda()), m_tela(tela)
    {
        OperacaoForm = 1;
        LigaBarra(barra);
        DefineEstado(EstadoBarra::Vazio);
    }

    // The list was filled by code: its first entry shown, or a new entry awaited.
    void mostrado()
    {
        blnAlteraCampo = false;
        OperacaoForm = m_tela.m_quotas.isEmpty() ? 1 : 0;
        DefineEstado(m_tela.m_quotas.isEmpty() ? EstadoBarra::Vazio : EstadoBarra::Navegacao);
    }
    // The user typed into the share's fields.
    void alterado()
    {
        if (!executando() && OperacaoForm != 1)
            habilitaAlteracao();
    }
    void novaEntrada() { OperacaoForm = 1; }

protected:
    bool GravaNoBanco() const override { return false; }
    bool AvisaGravacao(int) const override { return false; }
    bool AvisaExclusao() const override { return false; }
    QString TituloPerguntaExclusao() const override
    {
        return QStringLiteral("Exclusão de Participação Total do Município na Arrecadação");
    }
    // Every button first leaves the share field as the focus leaving it would.
    void InicioComando(int) override { m_tela.txtQuota_LostFocus(); }
    bool CriticaGravacao() override { return m_tela.CriticaCamposQuotas(); }
    bool IncluirRegistro() override
    {
        m_tela.NovoRegistroQuotas();
        return true;
    }
    bool AlterarRegistro() override
    {
        m_tela.PosicionaItemCorrente();
        m_tela.SalvarRegistroQuotas();
        return true;
    }
    bool ExcluirRegistro() override
    {
        m_tela.ExcluirRegistroQuotas();
        return true;
    }
    void LimpaCampos() override { m_tela.LimpaCamposQuotas(true); }
    void MontaTela() override { m_tela.mostraQuotaAtual(); }
    int QuantidadeRegistros() const override { return static_cast<int>(m_tela.m_quotas.size()); }
    void AposNovo() override
    {
        (m_tela.cmbUF()->isVisible() ? m_tela.cmbUF() : m_tela.cmbMunicipio())->setFocus(Qt::OtherFocusReason);
    }
    void AposGravar(int modo) override
    {
        if (modo == 1 || modo == 2)
            m_tela.quotasAlteradas();
    }
    // What a removal leaves is shown blank; the list shown is the group's, changed.
    void AposExcluir() override { m_tela.quotasAlteradas(); }
    void RecarregaAposExcluir() override
    {
        m_tela.LimpaCamposQuotas(m_tela.m_quotas.isEmpty());
        OperacaoForm = 0;
        m_tela.FormataGridQuotas();
    }
    // With the last entry removed the list waits for New.
    void AjustaBotoes(EstadoBarra estado) override
    {
        if (estado != EstadoBarra::Vazio || !executando())
            return;
        botao(BotaoNovo)->setEnabled(true);
        botao(BotaoSalvar)->setEnabled(false);
    }

private:
    frmProducaoBeneficiadaCFEM& m_tela;
};

} // namespace zev
