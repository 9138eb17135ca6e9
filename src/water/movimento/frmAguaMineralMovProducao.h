#pragma once
// The production movement of a mineral-water complex: under one complex, process and municipality where a source
// of the complex declares uses, the year's litres and reais of the water sold per container type (tab "Vendas",
// with the question on gasified products) and of the water consumed per use (tab "Consumo / Utilização"). The top
// frame chooses the line, offering only those without a stored movement; the list at the bottom holds the stored
// movements, and moving in it shows one. The tabs, and the use columns of the consumption grids, open by the uses
// the line's sources declare.
//
// The chapter-screen frame runs the tool bar, the transaction, the success messages and the question on closing.
// The rows, the check, the totals and the dependants of a changed movement are the modules of this folder
// (MovimentoAgua, CalculoMovimentoAgua, DependenciasMovimentoAgua); the monthly grids are set up as the production
// movement screens set theirs up.

#include "controls/AbasTela.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "core/ChaveRelatorio.h"
#include "water/movimento/CalculoMovimentoAgua.h"
#include "water/movimento/DependenciasMovimentoAgua.h"
#include "water/movimento/MovimentoAgua.h"

#include <QCheckBox>
#include <QList>
#include <QRadioButton>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>

namespace zev {

class frmAguaMineralMovProducao : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmAguaMineralMovProducao(QWidget* parent = nullptr);
    ~frmAguaMineralMovProducao() override;

    // ---- controls -------------------------------------------------------------------------------------
    UCComboBox* cmbMina() const { return m_layout.controle<UCComboBox>(QStringLiteral("cmbMina")); }
    UCComboBox* cmbVELM() const { return m_layout.controle<UCComboBox>(QStringLiteral("cmbVELM")); }
    UCComboBox* cmbMunicipio() const { return m_layout.controle<UCComboBox>(QStringLiteral("cmbMunicipio")); }
    AbasTela* SStabProducao() const { return m_layout.controle<AbasTela>(QStringLiteral("SStabProducao")); }
    GradeMatriz* TDBGVendaQtd() const { return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGVendaQtd")); }
    GradeMatriz* TDBGVendaValor() const { return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGVendaValor")); }
    GradeMatriz* TDBGConsumoQtd() const { return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGConsumoQtd")); }
    GradeMatriz* TDBGConsumoValor() const { return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGConsumoValor")); }
    GradeLista* TDBGrid3() const { return m_layout.controle<GradeLista>(QStringLiteral("TDBGrid3")); }
    QRadioButton* OptSim() const { return m_layout.controle<QRadioButton>(QStringLiteral("OptSim")); }
    QRadioButton* OptNao() const { return m_layout.controle<QRadioButton>(QStringLiteral("OptNao")); }
    QCheckBox* chkNatural() const { return m_layout.controle<QCheckBox>(QStringLiteral("chkNatural")); }
    QCheckBox* chkArtificial() const { return m_layout.controle<QCheckBox>(QStringLiteral("chkArtificial")); }
    QWidget* controle(const QString& nome) const { return m_layout.controle(nome); }

    // The grids' arrays: rows 0 to 11 are January to December, column 0 the month, then one column per container
    // type or use, then the month's total. Cells hold texts ("0" and "0,00" for nothing).
    PonteiroMatriz xaVendaQtd;
    PonteiroMatriz xaVendaValor;
    PonteiroMatriz xaConsumoQtd;
    PonteiroMatriz xaConsumoValor;
    // The sales Total column (the container types plus one), and the number of uses.
    int intColunaTotalVenda = 0;
    int intQtdUsosConsumo = 0;
    // The footers of the quantity grids' figure columns as the movement was last shown: a change of the yearly
    // litres of a container type or use touches the cost and market rows resting on it.
    QStringList strTotalVendaQtd;
    QStringList strTotalConsumoQtd;
    // The value total (sales and consumption) as the movement was last shown or saved.
    double dblValorTotalCarregado = 0;

    // ---- the line on the screen -----------------------------------------------------------------------
    // The line chosen in the three lists (zeros and empty texts where nothing is chosen).
    agua::ChaveMovimentoAgua linhaEscolhida() const;
    // The movement as the grids and options hold it, its sides as the tabs are enabled.
    agua::MovimentoAgua movimento() const;

    // ---- procedures the tool bar's sequences and the grids call ----------------------------------------
    // Every empty month cell refilled with "0" or "0,00", then the month totals and the footers of both tabs.
    void SomaVendaQtd();
    // Sets dblValorTotalCarregado from the footers of the two value grids' Total columns.
    void CarregarVariaveis();
    void HabilitaTab(const QList<int>& usos);
    void RetornaPadrao(GradeMatriz* grade);

protected:
    // The frame's hooks: showing the stored movement or a free line,
    void MontaTela() override;
    void LimpaCampos() override;
    int QuantidadeRegistros() const override;
    // saving it (the figures totalled first, the dependants asked in the check),
    void InicioComando(int indice) override;
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    void AposGravar(int modo) override;
    // and deleting it through the shared dialog.
    bool ConfirmaExclusao() override;
    bool ExcluirRegistro() override;
    void RecarregaAposExcluir() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void criaControles();
    void ligaCampos();
    void posicionaBarra();
    // The four grids from the catalogues: a column per sales container type and per use, the Total column last.
    void MontaGrades();
    void criaGrade(GradeMatriz* grade, const PonteiroMatriz& matriz, const QStringList& nomes, bool venda, bool valor);
    void ligaGrades();

    // Choosing and showing a line.
    agua::LinhaMovimentoAgua linhaDaLista() const;
    void CarregaTodos(const agua::LinhaMovimentoAgua& linha);
    void cmbMina_Click();
    void cmbVELM_Click();
    void cmbMunicipio_Click();
    void cmbMunicipio_LostFocus();
    void AdodcMovProdAgua_RegistroMovido(int motivo);
    // Moves the list onto a movement, quietly; false when it holds none for the line.
    bool posicionaLista(const agua::ChaveMovimentoAgua& linha);
    // The list requeried, with the error shown.
    void reconsultaLista();
    void mostraMovimento(const agua::MovimentoAgua& m);
    void zeraGrades();
    void limpaGaseificacao();
    // The footers of the quantity columns as loaded.
    void guardaTotaisCarregados();

    // The gasification options.
    void OptSim_Click();
    void OptNao_Click();
    void tipoGaseificacao_Click(QCheckBox* caixa);
    void habilitaTipoGaseificacao(bool habilitar);
    void restauraMarcas(std::initializer_list<const char*> nomes);

    // The grids.
    void grade_TeclaDigitada(GradeMatriz* grade, int& caractere);
    void grade_TeclaPressionada(GradeMatriz* grade, int codigo);
    void grade_MudancaCelulaAtual(GradeMatriz* grade);
    // The two grids of a grid's tab, quantities first.
    std::pair<GradeMatriz*, GradeMatriz*> par(const GradeMatriz* grade) const;
    bool ehVenda(const GradeMatriz* grade) const;
    bool ehValor(const GradeMatriz* grade) const;
    PonteiroMatriz matrizDe(const GradeMatriz* grade) const;
    // The figure columns of a grid (its Total column left out).
    int colunasFigura(const GradeMatriz* grade) const;

    // ---- the save's questions ---------------------------------------------------------------------------
    // The cost and market rows a changed movement leaves wrong: asked, collected for the save. False when the
    // user said No or a database error stopped the save (shown).
    bool ExcluirDependencias();
    bool grava();

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    // The catalogue's sales container types, in column order, and whether the catalogues number the rows as the
    // movement's rows rely on.
    QList<int> m_envases;
    bool m_catalogosOk = true;
    // The free lines of a new movement, as the lists offer them.
    QList<agua::LinhaMovimentoAgua> m_livres;
    // The list is requeried or moved by code: its move shows nothing.
    bool blnCarregandoTela = false;
    // A stored movement is being put on the screen: the lists' choices do not refill each other.
    bool blnMontandoTela = false;
    // The question on a line already stored is being asked.
    bool m_recuperando = false;
    // What the dependants' question of the save running decided for its writes.
    std::optional<agua::AfetadosAlteracao> m_afetados;
    // The deletion dialog was confirmed: the movement's CFEM line and the rows the cascade reaches go with it.
    bool m_cascata = false;
};

} // namespace zev
