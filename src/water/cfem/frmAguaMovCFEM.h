#pragma once
// The royalty (CFEM) chapter of the mineral-water complexes (node C1.4.1.6.3): one line at a time, a process,
// complex and municipality of the report with production movement. A new line is chosen downwards among the
// movement lines without a CFEM line yet; the upper grid then shows the line's monthly sales (all container types)
// and consumption (all uses) from the stored movement, and the lower grid takes the value of the operations from
// them, the ICMS, other deductions, royalty paid and months of competence typed by the user, and derives the net
// revenue. A stored line shows its stored figures with the movement as it stands now; its key no longer changes.
//
// The monthly grids, their typing, arithmetic and totals, the save check of the months, the stored lines' list and
// the tool bar's steps are the royalty screens' shared ones (TelaCFEM with the water profile); this screen adds the
// choice of the line, the columns that need movement, the question that takes up a line stored meanwhile and the
// deductions reminder of every save, and its reads and writes go through CFEMAgua. Every save and delete is one
// transaction of the frame.

#include "unidades/cfem/TelaCFEM.h"
#include "water/cfem/CFEMAgua.h"

#include <optional>

namespace zev {

class UCComboBox;

class frmAguaMovCFEM : public TelaCFEM {
    Q_OBJECT
public:
    explicit frmAguaMovCFEM(QWidget* parent = nullptr);

    GradeMatriz* tdbgridCFEM() const { return gradeValores(); }
    GradeMatriz* tdbgridCFEM2() const { return gradeApuracao(); }
    GradeLista* TDBGrid3() const { return TdbGridProdDados(); }
    // The complex, the process and the municipality.
    UCComboBox* cmbMina() const { return escolha(0); }
    UCComboBox* cmbVELM() const { return escolha(1); }
    UCComboBox* cmbMunicipio() const { return escolha(2); }

protected:
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void AposNovo() override;
    void InicioComando(int indice) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    // The line: chosen, summed from the movement, stored, written.
    bool localEscolhido() const override { return linhaEscolhida().has_value(); }
    bool somaMovimento(const QList<qint64>& membros, mineracao::cfem::MovimentoCFEM& movimento,
                       QSqlError* erro) override;
    // The value of the operations, the ICMS and the deductions take input only for a line with movement.
    void HabilitarColunasGrid() override;
    bool grupoGravadoMostrado() const override { return m_linhaMostrada.has_value(); }
    bool linhaDoGrupoGravado(int linha) const override;
    bool gravaGrupo(const mineracao::cfem::GravacaoCFEM& dados, bool novo, QSqlError* erro) override;
    bool excluiGrupo(QSqlError* erro) override;
    // A line has no members to offer or read.
    bool leLinhasLivres(QList<LinhaSelecaoCFEM>& /*linhas*/, QSqlError* /*erro*/) override { return true; }
    bool leMembrosGravados(QList<qint64>& /*membros*/, QSqlError* /*erro*/) override { return true; }

private:
    void criaControles();
    // The process, complex and municipality chosen; empty when one of them is not.
    std::optional<agua::LinhaCFEMAgua> linhaEscolhida() const;
    agua::LinhaCFEMAgua linhaDaLista(int linha) const;
    // The three locked combos of a stored line hold what the list names for it.
    void mostraChave(int linha);
    void cmbMina_Click();
    void cmbVELM_Click();
    void cmbMunicipio_Click();
    // Leaving the municipality on a line stored meanwhile offers to take it up.
    void cmbMunicipio_LostFocus();

    // The stored line on screen; empty while a new one is entered.
    std::optional<agua::LinhaCFEMAgua> m_linhaMostrada;
    // The line the last save wrote or the question took up.
    agua::LinhaCFEMAgua m_linhaGravada;
    bool m_perguntando = false;
};

} // namespace zev
