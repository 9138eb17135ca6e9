#pragma once
// The royalty (CFEM) chapter of raw production (node C1.2.1.5.3): one ore group at a time. A new group is
// chosen downwards (mine, process, municipality of movement lines whose ores are in no group yet), its ores
// ticked in the ore grid, which admits only ores of one grouping substance and names the group; the upper grid
// then sums the ores' monthly sales, consumption and transfer values from the stored movement and the lower
// grid takes the value of the operations from them, the ICMS, other deductions, royalty paid and months of
// competence typed by the user, and derives the net revenue. A stored group shows its stored figures with the
// movement as it stands now; its mine, process, municipality and ores no longer change.
//
// The selection grid, the monthly grids and the tool bar's steps are the royalty screens' shared ones
// (TelaCFEM); this screen adds the choice of mine, process and municipality, and its reads and writes go through
// CFEMProducaoBruta. Every save and delete is one transaction of the frame.

#include "mining/cfem/CFEMProducaoBruta.h"
#include "unidades/cfem/TelaCFEM.h"

#include <optional>

namespace zev {

class UCComboBox;

class frmProducaoBrutaCFEM : public TelaCFEM {
    Q_OBJECT
public:
    explicit frmProducaoBrutaCFEM(QWidget* parent = nullptr);

    UCComboBox* cmbMina() const;
    UCComboBox* cmbVELM() const;
    UCComboBox* cmbMunicipio() const;
    QLineEdit* TxtMinerio() const { return descricao(); }
    GradeMatriz* tdbgridCFEM() const { return gradeValores(); }
    GradeMatriz* tdbgridCFEM2() const { return gradeApuracao(); }

protected:
    void LimpaCampos() override;
    void MontaTela() override;
    void Form_Activate() override;

    bool localEscolhido() const override { return escolhido().has_value(); }
    bool leLinhasLivres(QList<LinhaSelecaoCFEM>& linhas, QSqlError* erro) override;
    bool leMembrosGravados(QList<qint64>& membros, QSqlError* erro) override;
    bool somaMovimento(const QList<qint64>& membros, mineracao::cfem::MovimentoCFEM& movimento,
                       QSqlError* erro) override;
    bool grupoGravadoMostrado() const override { return m_grupoMostrado.has_value(); }
    bool linhaDoGrupoGravado(int linha) const override;
    bool gravaGrupo(const mineracao::cfem::GravacaoCFEM& dados, bool novo, QSqlError* erro) override;
    bool excluiGrupo(QSqlError* erro) override;

private:
    void criaControles();

    // The stored group the list is on (or at a row).
    mineracao::GrupoCFEM grupoDaLista() const;
    mineracao::GrupoCFEM grupoDaLinha(int linha) const;
    // The three locked combos of a stored group hold what it names only; New fills them for a choice.
    void CarregaTodos(const mineracao::GrupoCFEM& grupo);
    void CarregaDados(const mineracao::GrupoCFEM& grupo);
    void cmbMina_Click();
    // The chosen mine into the main window's status bar.
    void mostraMinaEscolhida() const;
    void cmbVELM_Click();
    void cmbMunicipio_Click();
    // The process, mine and municipality chosen; empty when one of them is not.
    std::optional<mineracao::GrupoCFEM> escolhido() const;

    // The stored group on screen; empty while a new one is entered.
    std::optional<mineracao::GrupoCFEM> m_grupoMostrado;
    // The group the last save wrote.
    mineracao::GrupoCFEM m_grupoGravado;
};

} // namespace zev
