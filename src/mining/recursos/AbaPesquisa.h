#pragma once
// The mineral-research tab of the mineral-resources screen: for each mine of the report, whether research was
// done in the base year and what it consisted of (survey areas, the geological map's base and scale,
// geophysical methods, wells, tunnels and trenches, drilling per drilling type, sampled materials). The tab
// is a data-entry page of its own inside the screen, with its tool bar (ToolbarPesquisaMineral), mode,
// changed flag and save check, so it runs in a chapter-screen frame of its own, placed on the tab; its tool
// bar's messages carry the title "Pesquisa Mineral (no Ano-Base)".
//
// The answer drives the inputs: "Sim" enables them, "Não" disables them and, when research data would be
// lost, asks first; answered Yes the inputs are emptied (nothing is deleted before Save), answered No "Sim"
// comes back with everything kept. The grid lists the mines with stored research; a click shows one.

#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "mining/recursos/PesquisaMineral.h"

#include <optional>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QRadioButton;

namespace zev {

class GradeLista;
class GradeMatriz;
class UCComboBox;
class ValorMonetario;

class AbaPesquisa : public TelaCapitulo {
    Q_OBJECT
public:
    AbaPesquisa(const ChaveRelatorio& chave, QWidget* parent = nullptr);
    ~AbaPesquisa() override;

    GradeLista* GrdPesquisa() const;
    UCComboBox* UCCmbMinaPesquisaMineral() const;
    QGroupBox* fraPesquisaMineral() const;
    QRadioButton* OptSim() const;
    QRadioButton* OptNao() const;
    ValorMonetario* TxtAreaPerquisaMineral1() const;
    ValorMonetario* TxtAreaPerquisaMineral2() const;
    QCheckBox* Checkbase1() const;
    QCheckBox* Checkbase2() const;
    UCComboBox* UCCmbEscala() const;
    QListWidget* LstMetodos() const;
    QListWidget* LstAmostragem() const;
    // Wells (1), tunnels and galleries (2), trenches (3).
    ValorMonetario* txtQunatidade(int obra) const;
    ValorMonetario* txtMetragemTotal(int obra) const;
    GradeMatriz* GridSondagem() const;
    PonteiroMatriz MatrizSondagem() const { return m_xaSondagem; }

    // The lists of the tab: the scale, methods and sampling catalogues, and the two mine lists.
    void CarregaCatalogos();
    void CarregaTodasMinasPesq();
    void CarregaMinasNaoCadastradasPesq();

    // The screen's opening, once the three tabs are loaded: without stored research every eligible mine is
    // offered, the first chosen, and the inputs wait for the answer. Nothing counts as changed.
    void ConcluiAbertura();

    // The answer's frame follows the mine: enabled only while a mine is chosen.
    void HabilitaDesabilitaFramePesquisa();
    void HabilitaCamposPesq();
    void DesabilitaCamposPesq();
    // Empties the research inputs only: the mine, the answer and the enabling stay.
    void Limpa();

    // The handlers of the tab's controls.
    void UCCmbMinaPesquisaMineral_Click();
    void UCCmbEscala_Click();
    void OptSim_Click();
    void OptNao_Click();
    void Checkbase_Click();
    void LstMetodos_Click();
    void LstAmostragem_Click();
    void GridSondagem_GotFocus();
    void GridSondagem_TeclaDigitada(int& codigoCaractere);
    void GridSondagem_MudancaCelulaAtual();
    void AdoPesquisaMineral_RegistroMovido(int motivo);

protected:
    // The tab loads when first shown: its catalogues, its list, then the opening's last steps.
    void showEvent(QShowEvent* evento) override;
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    void EntraEstadoVazio() override;
    void TeclaEsc() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The columns of the drilling grid and of its array.
    enum ColunaSondagem { cId = 0, cDescricao = 1, cQuantidade = 2, cMetragem = 3, kColunasSondagem = 4 };
    static constexpr int kLinhasSondagem = 6;
    // The greatest length of a drilling quantity or metreage, in its field or its grid cell.
    static constexpr int kTamanhoObra = 9;

    // The caption of the tab's messages.
    static QString legenda();
    // The background of any control of the tab: fields by their own colour, buttons, boxes and frames by the
    // window's.
    static void pinta(QWidget* controle, const QColor& cor);
    void criaControles();
    void ligaCampoNumerico(ValorMonetario* campo, int tamanho);
    void PreencheGridSondagem();
    // Shows the research at the grid's current row, or empties the tab for a new record when there is none.
    void MontaTelaPesq();
    void mostra(const mineracao::PesquisaMineral& pesquisa);
    void mostraArea(ValorMonetario* campo, const QVariant& area);
    void LimparCamposPesq();
    // The normal backgrounds of every input the save check can paint.
    void Original();
    void CriticaGridSondagem();
    void RetornaPadrao();
    // The grid on the stored rows again, standing on the mine's row when it has one.
    void releGrade(std::optional<qint64> mina);
    void escolheResposta(QRadioButton* opcao);
    bool temDadosPesquisa() const;
    QList<ValorMonetario*> camposNumericos() const;
    QList<QWidget*> camposPesquisa() const;
    std::optional<qint64> minaEscolhida() const;
    mineracao::PesquisaMineral pesquisaDaTela();
    bool grava();

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    PonteiroMatriz m_xaSondagem;
    // The watch on the program's focus changes, which must not outlive the tab's members.
    QMetaObject::Connection m_vigiaFoco;
    // The mine of the record shown; after a save, the saved mine.
    std::optional<qint64> m_minaAtual;
    // A stored record is being shown: the answer "Não" asks nothing.
    bool blnMontandoTelaPesq = false;
    // The grid is requeried or moved by code: its moves are not the user's.
    bool blnAtualizandoPesq = false;
    int lngLinhaSondagem = 0;
    int lngColunaSondagem = 0;
    bool m_aberta = false; // shown once: loaded
};

} // namespace zev
