#pragma once
// The mining cost chapter (node C1.2.1.7): the ore lines a mine produced in the base year, gathered into cost
// groups whose ores share their substances, and for each group the annual cost per cost item, the mean sale
// price at the mine and whether mining and beneficiation costs are declared jointly. The sheet derives the
// sub-totals, the total, the unit cost and each item's cost per unit of production. The list at the bottom holds
// the stored groups; picking one shows it.
//
// The shared cost screen (TelaCustoGrupo) runs the unit list, the sheet and the stored groups' list; this class
// adds the ore selection list with its substance rule, the beneficiation question and the mines' reads and
// writes (CustoLavraMina, FolhaCustoLavra). The ore list's handlers are in frmCustoLavraMinaGrade.cpp.

#include "mining/custo/CustoLavraMina.h"
#include "mining/custo/FolhaCustoLavra.h"
#include "unidades/custo/TelaCustoGrupo.h"

#include <QGroupBox>
#include <QRadioButton>

namespace zev {

class frmCustoLavraMina : public TelaCustoGrupo {
    Q_OBJECT
public:
    explicit frmCustoLavraMina(QWidget* parent = nullptr);

    // The columns of the ore selection list.
    using enum mineracao::ColunaMinerio;

    QGroupBox* fraCustosBeneficiamento() const
    {
        return m_layout.controle<QGroupBox>(QStringLiteral("fraCustosBeneficiamento"));
    }
    QRadioButton* OptSim() const { return m_layout.controle<QRadioButton>(QStringLiteral("OptSim")); }
    QRadioButton* OptNao() const { return m_layout.controle<QRadioButton>(QStringLiteral("OptNao")); }
    bool blnMovimentoBeneficiamento() const { return m_blnMovimentoBeneficiamento; }

protected:
    // The mine list and the ore selection list.
    void UccmbMina_Click() override;
    void CriarTrueDBGridHierarquico() override;
    void TDBGMineriosII_LostFocus() override;
    // A stored group shown with its beneficiation answer; the screen cleared.
    bool leGrupo(qint64 unidade, qint64 grupo, GrupoMostrado& mostrado, QSqlError* erro) override;
    void aposMostrarGrupo() override;
    void aposLimpar() override;
    // The save: the question and the price, and the writes.
    bool criticaPropria(qint64 unidade) override;
    bool haVendasUnidade(qint64 unidade, bool& ha, QSqlError* erro) override;
    bool incluiGrupo(qint64 unidade, qint64& grupo, QSqlError* erro) override;
    bool alteraGrupo(qint64 unidade, qint64 grupo, QSqlError* erro) override;
    bool excluiGrupo(qint64 unidade, qint64 grupo, QSqlError* erro) override;

private:
    void criaControles();

    // The ore selection list and the group it composes.
    QList<mineracao::LinhaMinerioCusto> linhasEscolhidas() const;
    void TDBGMineriosII_AntesGravarCelula(int coluna, const QVariant& anterior, bool& cancelar);
    void TDBGMineriosII_EdicaoCelula(int coluna);
    void TDBGMineriosII_CliqueGrade();
    void Verifica_Minerio();
    enum class EstadoCustos { Fechado, Pergunta, Aberto };
    void aplicaEstadoCustos(EstadoCustos estado);

    // The beneficiation-costs question.
    void OptSim_Click();
    void OptNao_Click();
    void pintaPergunta(const QColor& cor);
    void limpaOpcoes();
    void habilitaPergunta(bool habilitar);
    void habilitaGradesCusto(bool habilitar);

    // The substance rows of the ore selection list, row by row.
    QList<mineracao::LinhaMinerioCusto> m_linhas;
    // The first line chosen for the group being composed: its substances and ore.
    QList<qint64> m_substanciasReferencia;
    qint64 m_minerioReferencia = 0;
    bool m_blnMovimentoBeneficiamento = false;
    // The beneficiation answer of the stored group read last.
    mineracao::GrupoCustoLido m_grupoLido;
};

} // namespace zev
