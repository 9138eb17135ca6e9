#pragma once
// The raw-production movement chapter: one line per ore of a mine, extracted under one process in one municipality
// of the report. The top band chooses the line (mine, process, municipality, ore, cascading over the combinations
// without a stored line); the two monthly grids take the year's quantities and values, their footers carry the
// totals the rest of the screen reads; around them the stocks with the adjustment, the two questions on the ore and
// the ore's substances with their contained quantities and grades. The list at the bottom holds the stored lines;
// moving in it shows a line.
//
// The chapter-screen frame runs the tool bar, the transaction, the success messages and the question on closing.
// The checks, the writes, the deletion of a line with its dependants and the plant-feed dialog are separate
// modules; this class reaches them through CriticaMovimentacao, GravaMovimento, ExcluiMovimento and
// frmTransferencia_Mostra.

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/ChaveRelatorio.h"
#include "mining/movimento/CriticaProducaoBruta.h"
#include "mining/movimento/GravacaoProducaoBruta.h"
#include "mining/movimento/MovimentoProducaoBruta.h"
#include "mining/movimento/TransferenciaUsinaMP.h"
#include "unidades/movimento/GradesMovimento.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <optional>

namespace zev {

class frmProducaoBrutaMP : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmProducaoBrutaMP(QWidget* parent = nullptr);
    ~frmProducaoBrutaMP() override;

    // Columns of the two grids' arrays (column 0 is the month).
    enum ColunaProd {
        QtdProducao = 1,
        QtdVenda,
        QtdTratamento,
        QtdConsumo,
        QtdTransfTratamento,
        QtdTransfTransformacao,
        kColunasProd
    };
    enum ColunaProdVlr { ValorVenda = 1, ValorConsumo, ValorTransfTransformacao, kColunasProdVlr };

    // ---- controls -------------------------------------------------------------------------------------
    UCComboBox* cmbMina() const { return m_layout.controle<UCComboBox>(QStringLiteral("cmbMina")); }
    UCComboBox* cmbVELM() const { return m_layout.controle<UCComboBox>(QStringLiteral("cmbVELM")); }
    UCComboBox* cmbMunicipio() const { return m_layout.controle<UCComboBox>(QStringLiteral("cmbMunicipio")); }
    UCComboBox* cmbMinerio() const { return m_layout.controle<UCComboBox>(QStringLiteral("cmbMinerio")); }
    UCComboBox* cmbSubstancia() const { return m_layout.controle<UCComboBox>(QStringLiteral("cmbSubstancia")); }
    GradeMatriz* TdbGridProd() const { return m_layout.controle<GradeMatriz>(QStringLiteral("TdbGridProd")); }
    GradeMatriz* TdbGridProdVlr() const { return m_layout.controle<GradeMatriz>(QStringLiteral("TdbGridProdVlr")); }
    GradeLista* TdbGridProdDados() const { return m_layout.controle<GradeLista>(QStringLiteral("TdbGridProdDados")); }
    ValorMonetario* txtEstInicial() const { return m_layout.controle<ValorMonetario>(QStringLiteral("txtEstInicial")); }
    ValorMonetario* txtEstFinal() const { return m_layout.controle<ValorMonetario>(QStringLiteral("txtEstFinal")); }
    ValorMonetario* txtAjustEstoq() const { return m_layout.controle<ValorMonetario>(QStringLiteral("txtAjustEstoq")); }
    ValorMonetario* EstFinalReal() const { return m_layout.controle<ValorMonetario>(QStringLiteral("EstFinalReal")); }
    ValorMonetario* txtResMedCont() const { return m_layout.controle<ValorMonetario>(QStringLiteral("txtResMedCont")); }
    ValorMonetario* txtResMedTeor() const { return m_layout.controle<ValorMonetario>(QStringLiteral("txtResMedTeor")); }
    // Option1, Option2, optProdTerrenoSim/Nao, optSimDestino/Nao
    QRadioButton* opcao(const QString& nome) const { return m_layout.controle<QRadioButton>(nome); }
    QListWidget* lstSubstancia() const { return m_layout.controle<QListWidget>(QStringLiteral("lstSubstancia")); }
    // cmdIncluirSubstancia, cmdExcluirSubstancia, ...
    QPushButton* botaoTela(const QString& nome) const { return m_layout.controle<QPushButton>(nome); }
    QLabel* rotulo(const QString& nome) const { return m_layout.controle<QLabel>(nome); }
    QWidget* controle(const QString& nome) const { return m_layout.controle(nome); }

    // ---- the line on the screen -----------------------------------------------------------------------
    // The line chosen in the four combos (zeros and empty texts where nothing is chosen).
    mineracao::LinhaMovimento linhaEscolhida() const;
    // All four combos have a choice.
    bool linhaCompleta() const;

    // Next free row of the plant-feed list, for the plant-feed dialog.
    int Numeroreg = 1;
    // The listed substances the user must correlate with the KVT classification ("12,7").
    QString IdsSubstanciasBenef;

    // The grids' arrays: rows 0 to 11 are January to December; cells hold texts ("0,00" for nothing).
    PonteiroMatriz xaProd;
    PonteiroMatriz xaProdVlr;
    // One row per entry of cmbSubstancia, in its order: the substance with its grade and contained quantity as
    // the two fields hold them (empty: not given). The save writes the rows of the listed substances.
    QList<mineracao::SubstanciaMovimento> strMatrizSubstancia;
    // The monthly figures as carregaValCell last copied them from the grids (curQtdProducaoJan is
    // curMensais[FiguraMensal::QtdProducao][0]); the save writes them.
    mineracao::MesesMovimento curMensais;
    // Calculated final stock.
    double curEstoqueFinal = 0;
    // The line's totals as loaded or last saved.
    double curTotalProducaoOriginal = 0;
    double curTotalSaidasOriginal = 0;
    double curTotalVendaOriginal = 0;
    double curTotalConsumoOriginal = 0;
    double curTotalTransfTransformacaoOriginal = 0;
    double dblTotalValorOriginal = 0;
    // The adjustment field as loaded.
    QString strAjusteOriginal;
    // The sale question was raised for this line by the totals.
    bool blnPerguntaVendaUsina = false;
    // Grade flags of the last walk over the substances (grid left), with the list index of the first offender.
    bool blnFaltaContido = false;
    int intIndiceFaltaContido = 0;
    bool blnTeorAcima100 = false;
    int intIndiceTeorAcima100 = 0;
    bool blnTeorAcimaMilhao = false;
    int intIndiceTeorAcimaMilhao = 0;

    // ---- procedures other modules and dialogs call ------------------------------------------------------
    void Habilita_Botao_KVT();
    void SOMATOTAL();
    void EstoqueFinal();
    void EstoqueFinalReal();
    void carregaValCell();
    void CarregarVariaveis();
    void AtribuirOriginal();
    void TitulosGrid();
    void MostrarUnidades();
    void LimpaGridProd();
    void PosicionaPrimeiroCombo();
    void lstSubstancia_Click();
    void txtResMedCont_LostFocus();
    void txtEstInicial_LostFocus();
    void txtAjustEstoq_LostFocus();
    void VerificaTeor(int indice);
    bool Existe_lstSubstancia(qint64 chave) const;
    // The ids of the listed substances, in list order.
    QList<qint64> substanciasListadas() const;

protected:
    // The frame's hooks. The checks, the writes and the delete are the save modules' (see the header).
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    bool ConfirmaExclusao() override;
    void AposGravar(int modo) override;
    void RecarregaAposExcluir() override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void InicioComando(int indice) override;
    void AposNovo() override;
    void EntraEstadoVazio() override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // ---- hooks of the save modules -----------------------------------------------------------------------
    // The checks before a save; false when one refused (it has shown its message and marked the control).
    bool CriticaMovimentacao();
    // Stores the line on the screen (new or changed) inside the frame's transaction.
    bool GravaMovimento();
    // Deletes the line on the screen with its dependants inside the frame's transaction.
    bool ExcluiMovimento();
    // The plant-feed dialog of the line.
    void frmTransferencia_Mostra();
    // The questions on the ore's destination of a changed line, one for each destination the change dropped
    // while stored plant feed rests on it: a Yes is collected in the options (the save removes those rows), a No
    // to the sale answers it "Sim" again. Whether the mine's mean sale price goes with the save is decided by the
    // sales. Nothing is written. False when a database error stopped the save (shown).
    bool PerguntasDestinoMinerio(mineracao::OpcoesGravacao& opcoes);
    // The line's plants as the checks and the save see them: without those of the destinations answered Yes.
    mineracao::MatrizTransferencia transferenciasGravadas() const;
    // The sale question with neither option chosen is shown or hidden by the line's destinations; raised by
    // them and still unanswered, it is marked and the save stops without a message.
    bool CriticaVendaUsina();
    // The sale is the line's only destination.
    bool soVenda() const;
    // What the checks read from the screen.
    mineracao::EntradaCriticaMovimento entradaCritica(const std::optional<int>& situacao) const;
    // Shows a refused check's message under the caption and marks what it names.
    void mostraFalha(const mineracao::FalhaMovimento& falha);
    // What the save writes, from the screen.
    mineracao::GravacaoMovimento gravacao() const;
    // The line's totals as loaded or last saved.
    mineracao::TotaisOriginais totaisOriginais() const;
    // No quantity of the line leaves the mine (sold, treated, consumed or transferred).
    bool semDestinacao() const;
    void cmdDetalhesLavra_Click();

    void criaControles();
    void criaGrades();
    void ligaCampos();
    void posicionaBarra();
    void limpaOpcoes(QRadioButton* a, QRadioButton* b);
    // A figure put into a number field by the screen, shown as the field shows what the user left.
    static void mostra(ValorMonetario* campo, const QString& texto);
    void preenche(UCComboBox* combo, const ConsultaLista& consulta);

    // Choosing and showing a line.
    // The stored line the list is on.
    mineracao::LinhaMovimento linhaDaLista() const;
    // The four locked combos of a stored line hold what it names only; New fills them again for a choice.
    void CarregaTodos(const mineracao::LinhaMovimento& linha);
    void CarregaDados(const mineracao::LinhaMovimento& linha);
    void preencherGrid(const mineracao::MesesMovimento& meses);
    void ChamarTabela();
    void LimpaCampos_ComboMinerio();
    void zeraGrades();
    // Empties what a line holds for its combination: the grids, the plants, the substances, the question on
    // the land and the stocks; with `unidades`, the ore's units too.
    void esvaziaLinha(bool unidades);
    // The sign options of the stock adjustment: offered only with an adjustment, emptied without one.
    void habilitaSinal();
    void cmbMina_Click();
    void cmbVELM_Click();
    void cmbMunicipio_Click();
    void cmbMinerio_Click();
    // The sale question and the plant-feed button of a line as loaded, from its stored answer and figures.
    void Monta_Destino_Minerio(const std::optional<QString>& vendaBruta, const mineracao::MesesMovimento& meses);
    void AdoMovProd_RegistroMovido(int motivo);

    // The grids.
    // Leaving the quantity grid: the grade of every listed substance follows the production.
    void grade_LostFocus(GradeMatriz* grade);

    // Stocks and options.
    void txtEstInicial_TeclaDigitada(int& caractere);
    void txtAjustEstoq_Change();
    // The user chose a sign: the real final stock follows it and the line is changed.
    void sinal_Click(QRadioButton* escolhido);
    // The real final stock from the sign chosen, as the calculated stock or the adjustment change; marks nothing.
    void aplicaSinal(QRadioButton* escolhido);
    void optProdTerreno_Click();
    void optSimDestino_Click();
    void optNaoDestino_Click();
    void pintaDestino(const QColor& cor);

    // Substances.
    void Montar_Substancia(const QList<mineracao::SubstanciaMovimento>& gravadas);
    void cmdIncluirSubstancia_Click();
    void cmdExcluirSubstancia_Click();
    void Preenche_Substancia();
    void txtResMedCont_Change();
    void txtResMedTeor_Change();
    mineracao::SubstanciaMovimento* linhaMatriz(qint64 idSubstancia);
    void cmdSubstanciaKVT_Click();

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    // The catalogue rows of the substances offered and listed, read once per ore.
    QHash<qint64, mineracao::SubstanciaCatalogo> m_catalogo;
    // The units of the substance last shown.
    QString strUnidadeTeor;
    QString strUnidadeUsina;
    // The list is requeried or moved by code: its move shows nothing.
    bool blnRequery = false;
    // A stored line is being put on the screen, or a grid handles the move of its current cell.
    bool blnMontandoTela = false;
    bool blnPosicionandoCombos = false;
    // The screen is set up or reset: combos and sign options do not mark it changed.
    bool blnIniciando = false;
    // The stored sale answer is on the screen: choosing "Sim" opens the plant-feed dialog.
    bool blnDestinoMontado = false;
    // A changed line is being saved: an incomplete KVT correlation refreshes the button, it opens no dialog.
    bool blnGravando = false;
    // The line's plants while it is shown.
    mineracao::TransferenciasLinha m_transf;
    // Locks the line's figures while a stored line that could not be read is shown.
    mineracao::TravaLinhaNaoLida m_travaLeitura;
    // What the checks and questions of the save running decided for its writes.
    mineracao::OpcoesGravacao m_opcoes;
    // What the last save left to tell: the substances for the user to correlate with the KVT classification, the
    // cost groups whose mean sale price was cleared.
    mineracao::ResultadoGravacao m_resultado;
    // The deletion dialog was confirmed: the mine side of the line goes with it.
    bool m_cascata = false;
};

} // namespace zev
