#pragma once
// The geology tab of the mineral-resources screen: for each mine of the report, the ores it holds and the
// characteristics of its main mineralization. The tab is a data-entry page of its own inside the screen, with
// its own tool bar (ToolbarGeologia), mode, changed flag and save check, so it runs in a chapter-screen frame
// of its own, placed on the tab; its messages carry the tab's title "Minério/Geologia".
//
// The grid lists the stored geology rows (one per mine and ore); a click on a row shows that mine's record.
// Ores are added to a mine's list from the catalogue combo and taken off it; taking off an ore that has
// reserves deletes what depends on it at once, after the shared deletion dialog, while the ore's own row goes
// only when the record is saved. Every display of the stored data ends in Recarregada, which the screen uses
// to reload the reserves tab and to let it be chosen only while geology rows exist.

#include "controls/LayoutTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "mining/recursos/GeologiaMina.h"

#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QGroupBox;

namespace zev {

class GradeLista;
class UCComboBox;

class AbaGeologia : public TelaCapitulo {
    Q_OBJECT
public:
    AbaGeologia(const ChaveRelatorio& chave, QWidget* parent = nullptr);

    GradeLista* GridGeologia() const;
    QGroupBox* FraGeologia() const;
    QGroupBox* FraCaracteristicas() const;
    UCComboBox* UCCmbMinaGeologia() const;
    UCComboBox* UCCmbMinerioExistente() const;
    QPushButton* cmdCadastrarMinerio() const;
    QPushButton* cmdIncluirMinerio() const;
    QPushButton* CmdExcluirMinerio() const;
    QListWidget* ListMinerioExistente() const;
    UCComboBox* UCCmbMorfologia() const;
    UCComboBox* UCCmbModeloGenetico() const;
    QLineEdit* UCCmbLitologia() const;
    QLineEdit* UCCmbParagenese() const;
    UCComboBox* UCCmbIdade() const;

    // The mine lists and the catalogue lists of the tab.
    void CarregaTodasMinasGeo();
    void CarregaMinasNaoCadastradasGeo();
    void CarregaCatalogos();

    // The handlers of the tab's controls.
    void UCCmbMinaGeologia_Click();
    void UCCmbMinaGeologia_LostFocus();
    void UCCmbMinerioExistente_Click();
    void cmdIncluirMinerio_Click();
    void CmdExcluirMinerio_Click();
    void cmdCadastrarMinerio_Click();
    void AdoGeologia_RegistroMovido(int motivo);

Q_SIGNALS:
    // The stored geology was shown again; comLinhas: the report holds geology rows.
    void Recarregada(bool comLinhas);
    // The ore catalogue dialog stored an ore, as the reserves tab lists it.
    void MinerioCadastrado(const QString& minerio);

protected:
    // The tab loads when first shown: its catalogues, then its list.
    void showEvent(QShowEvent* evento) override;
    bool RegraEspecialFalha(const RegraCritica& regra) const override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ConfirmaExclusao() override;
    bool ExcluirRegistro() override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void criaControles();
    // Shows the record of the grid's current row (the mine's stored data), or clears the tab when the grid
    // is empty.
    void MontaTelaGeo();
    void mostraLinha();
    // The characteristics frame by the mine's titles, and the ore list's room with it.
    void ajustaCaracteristicas();
    void preencheCatalogo(UCComboBox* combo, mineracao::CatalogoRecursos catalogo);
    void preenche(UCComboBox* combo, const ConsultaLista& consulta);
    // The grid on the stored rows again, standing on the mine's first row when it has one.
    void releGrade(std::optional<qint64> mina);
    std::optional<qint64> minaEscolhida() const;
    mineracao::GeologiaMina geologiaDaTela() const;

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    // The mine of the record shown; after a save of a new record, the saved mine.
    std::optional<qint64> m_minaAtual;
    // The delete was confirmed in the deletion dialog: what depends on the mine's reserves goes too.
    bool m_cascataExclusao = false;
    // The grid is requeried or moved by code: its moves are not the user's.
    bool m_gradePorCodigo = false;
    bool m_aberta = false; // shown once: loaded
};

} // namespace zev
