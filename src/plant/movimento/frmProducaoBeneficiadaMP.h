#pragma once
// The beneficiated-production movement chapter: one line per product made at a plant from one input (an ore, or a
// product received as input). The top band chooses the line (plant, input, product, cascading over the plants with
// a mass balance, the items fed to the plant and the products still without a line); the two monthly grids take
// the year's quantities and values, their footers carry the totals the rest of the screen reads; beside them the
// stocks with the adjustment; below them the product's substances with their contained quantities and grades, and
// the button of the transfers to other plants. The list at the bottom holds the stored lines; moving in it shows a
// line.
//
// The chapter-screen frame runs the tool bar, the transaction, the success messages and the question on closing.
// The writes, the deletion of a line with its dependants and the transfer dialog are separate modules; this class
// reaches them through GravaMovimentoBeneficiado, ExcluiMovimentoBeneficiado and the transfer hook.

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/ChaveRelatorio.h"
#include "core/Falha.h"
#include "plant/movimento/CriticaBeneficiada.h"
#include "plant/movimento/GravacaoBeneficiada.h"
#include "plant/movimento/MovimentoBeneficiado.h"
#include "unidades/movimento/GradesMovimento.h"

#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

namespace zev {

// What the movement screen hands the transfer dialog: the line with the texts its lists show, the next free row
// of the list, and the list, which the dialog edits in place (any number of plants).
struct AbridorTransfBeneficiada {
    ChaveRelatorio chave;
    usina::LinhaBeneficiada linha;
    QString usina;
    QString minerio;
    QString produto;
    int Numeroreg = 1;
    usina::MatrizTransfBeneficiada& transferencias;
};

class frmProducaoBeneficiadaMP : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmProducaoBeneficiadaMP(QWidget* parent = nullptr);
    ~frmProducaoBeneficiadaMP() override;

    // Columns of the two grids' arrays (column 0 is the month).
    enum ColunaQtd { QtdProducao = 1, QtdVenda, QtdConsumo, QtdTratamento, QtdTransfTransformacao, kColunasQtd };
    enum ColunaVlr { ValorVenda = 1, ValorConsumo, ValorTransfTransformacao, kColunasVlr };

    // ---- controls -------------------------------------------------------------------------------------
    UCComboBox* cmbUsina() const { return m_layout.controle<UCComboBox>(QStringLiteral("cmbUsina")); }
    UCComboBox* cmbMinerio() const { return m_layout.controle<UCComboBox>(QStringLiteral("cmbMinerio")); }
    UCComboBox* cmbProdBeneficiado() const
    {
        return m_layout.controle<UCComboBox>(QStringLiteral("cmbProdBeneficiado"));
    }
    UCComboBox* cmbSubstancia() const { return m_layout.controle<UCComboBox>(QStringLiteral("cmbSubstancia")); }
    GradeMatriz* TDBGridMovBeneficiada() const
    {
        return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGridMovBeneficiada"));
    }
    GradeMatriz* TDBGridMovBeneficiadaVlr() const
    {
        return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGridMovBeneficiadaVlr"));
    }
    GradeLista* TdbGridProdDados() const { return m_layout.controle<GradeLista>(QStringLiteral("TdbGridProdDados")); }
    ValorMonetario* numero(const QString& nome) const { return m_layout.controle<ValorMonetario>(nome); }
    ValorMonetario* txtEstInicial() const { return numero(QStringLiteral("txtEstInicial")); }
    ValorMonetario* txtEstFinal() const { return numero(QStringLiteral("txtEstFinal")); }
    ValorMonetario* txtAjusteEstoq() const { return numero(QStringLiteral("txtAjusteEstoq")); }
    ValorMonetario* txtEstFinalReal() const { return numero(QStringLiteral("txtEstFinalReal")); }
    ValorMonetario* txtResMedCont() const { return numero(QStringLiteral("txtResMedCont")); }
    ValorMonetario* txtResMedTeor() const { return numero(QStringLiteral("txtResMedTeor")); }
    QRadioButton* OptSoma() const { return m_layout.controle<QRadioButton>(QStringLiteral("OptSoma")); }
    QRadioButton* OptSubtrai() const { return m_layout.controle<QRadioButton>(QStringLiteral("OptSubtrai")); }
    QListWidget* lstSubstancia() const { return m_layout.controle<QListWidget>(QStringLiteral("lstSubstancia")); }
    QPushButton* botaoTela(const QString& nome) const { return m_layout.controle<QPushButton>(nome); }
    QLabel* rotulo(const QString& nome) const { return m_layout.controle<QLabel>(nome); }

    // ---- the line on the screen -----------------------------------------------------------------------
    usina::LinhaBeneficiada linhaEscolhida() const;
    bool linhaCompleta() const;

    // The grids' arrays (rows 0 to 11 are January to December, cells hold texts) and the monthly figures as
    // carregaValCell last copied them, which the save writes.
    PonteiroMatriz xaMovQuantidade, xaMovValor;
    usina::MesesBeneficiados curMensais;
    // The line's totals and adjustment text as loaded or last saved.
    usina::TotaisLinha totaisCarregados;
    QString strAjusteAnterior;
    // The owner of the plant chosen, and the listed substances the user must correlate with the KVT
    // classification ("12,7").
    QString gstrProprietarioCPF_CNPJ, IdsSubstanciaBenef;
    // One row per catalogue substance offered: its grade and contained quantity as the fields hold them.
    QList<usina::SubstanciaBeneficiada> strMatrizSubstancia;
    // The transfers of the line while it is shown (gstrMatrizTransfBeneficiada), its next free row for the
    // dialog, and whether the dialog changed them since the line was loaded or saved.
    usina::MatrizTransfBeneficiada gstrMatrizTransfBeneficiada;
    int Numeroreg = 1;
    bool blnTransfAlterada = false;

    // ---- procedures other modules and dialogs call ------------------------------------------------------
    // The grids: the figures taken from the cells, the totals in the footers, the captions, the reset.
    void carregaValCell();
    void SOMATOTAL();
    void TitulosGrid();
    void LimpaGridProd();
    // The stocks, and the totals kept when a line is loaded or saved.
    void EstoqueFinal();
    void EstoqueFinalReal();
    void CarregarVariaveis();
    // The substances and their KVT correlation.
    void Habilita_Botao_KVT();
    // Shows the substance selected: its units, its figures and its grade from the production; with `foco` (the
    // user chose it) the contained field takes the focus.
    void lstSubstancia_Click(bool foco = false);
    // Leaving the quantity grid (and the start of Save): every listed substance shown in turn, so that its grade
    // follows the production typed.
    void TDBGridMovBeneficiada_LostFocus();
    // Leaving the initial stock: the final stocks follow it and the focus goes to January's production.
    void txtEstInicial_LostFocus();
    // The grade of the substance shown from its contained quantity and the year's production, kept with it.
    void txtResMedCont_LostFocus();
    // The units of the substance shown: contained (empty when it takes no contained quantity) and grade.
    QString strUnidadeContido, strUnidadeTeor;
    QList<qint64> substanciasListadas() const;
    // The transfers to other plants.
    void cmdTransferencia_Click();

protected:
    // The save: its checks and questions, then the writes in the frame's transaction.
    bool CriticaGravacao() override;
    bool IncluirRegistro() override { return grava(); }
    bool AlterarRegistro() override { return grava(); }
    void AposGravar(int modo) override;
    // Showing a stored line, or the empty new-line state; New, and a report without lines, choose the first plant
    // and its first fed item.
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void LimpaCampos() override;
    void EntraEstadoVazio() override;
    void AposNovo() override;
    // Every command starts from the figures as typed and totalled.
    void InicioComando(int indice) override;
    // The delete: the deletion dialog when other chapters hold the product, then the line's rows.
    QString TituloPerguntaExclusao() const override;
    bool ConfirmaExclusao() override;
    bool ExcluirRegistro() override;
    void RecarregaAposExcluir() override;
    // The tool bar keeps its place when the window is resized.
    void resizeEvent(QResizeEvent* evento) override;

private:
    void criaControles();
    void criaGrades();
    void ligaCampos();
    void posicionaBarra();
    void preenche(UCComboBox* combo, const ConsultaLista& consulta);
    static void mostra(ValorMonetario* campo, const QString& texto);
    void limpaSinal();
    bool grava();
    // The check before saving over what the screen shows, and its failure as the frame shows it.
    usina::EntradaCriticaBeneficiada entradaCritica();
    Falha mostraFalha(const usina::FalhaBeneficiada& falha);

    // Choosing and showing a line.
    usina::LinhaBeneficiada linhaDaLista() const;
    void CarregaDados(const usina::LinhaBeneficiada& linha);
    void preencherGrid(const usina::MesesBeneficiados& meses);
    void LimpaCampos_ComboProdBenef();
    void PosicionaPrimeiroCombo();
    void cmbUsina_Click();
    void cmbMinerio_Click();
    void cmbProdBeneficiado_Click();
    void MostrarUnidProjecao();
    void AdoMovProd_RegistroMovido(int motivo);
    void sinal_Click(QRadioButton* escolhido);

    // Substances.
    void Montar_Substancia(const QList<usina::SubstanciaBeneficiada>& gravadas);
    void cmdIncluirSubstancia_Click();
    void cmdExcluirSubstancia_Click();
    void Preenche_Substancia();
    void txtResMedCont_Change();
    void txtEstInicial_TeclaDigitada(int& caractere);
    void cmdSubstanciaKVT_Click();
    usina::SubstanciaBeneficiada* linhaMatriz(qint64 idSubstancia);

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    // Locks the line's figures while a stored line that could not be read is shown.
    mineracao::TravaLinhaNaoLida m_travaLeitura;
    // The number of catalogue substances (the offer is the whole catalogue when it lists them all).
    int intQtdSubstancias = 0;
    // The unit of the chosen ore (empty for a product received as input).
    QString strUnidadeMinerio;
    QString strUnidadeProduto;
    bool blnIgnoraMovimento = false;
    bool blnMontandoTela = false;
    bool blnPosicionandoCombos = false;
    // What the checks and questions of the running save decided for its writes, and the substances the save
    // left for the user to correlate with the KVT classification.
    usina::OpcoesGravacaoBeneficiada m_opcoes;
    QString m_idsKVT;
    // The deletion dialog was confirmed: the plant side of the line goes with it.
    bool m_cascata = false;
};

} // namespace zev
