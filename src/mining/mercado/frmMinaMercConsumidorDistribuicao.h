#pragma once
// The mine consumer-market distribution chapter (nodes C1.2.1.6 and C1.2.1.6.1): for one ore of one mine at a
// time, among those the raw-production movement shows as sold, consumed by the mine or transferred to
// transformation, where the product went (countries; in Brazil states and municipalities, each with a share)
// and which sectors consumed it (uses picked in a tree, each with a share), with the totals and the market
// statistics. The list at the bottom holds the declared ores; picking one shows it. New offers the mines and
// ores not yet declared.
//
// The lines stay on the screen until Save, which rewrites every row of the mine and ore. Taking off a
// destination or a use that principal buyers rely on removes, once the user agrees, every buyer of the ore at
// once. The chapter-screen frame runs the tool bar, the transaction around every write, the success messages
// and the save question; the reads and writes go through DistribuicaoMercadoMina and CompradoresMina, the
// arithmetic and the checks through CalculoDistribuicao, the two line arrays through LinhasDistribuicao. The
// handlers of the entry are in frmMinaMercConsumidorDistribuicaoEntrada.cpp, those of the grids in …Grade.cpp.

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/ChaveRelatorio.h"
#include "mining/mercado/CompradoresMina.h"
#include "mining/mercado/DistribuicaoMercadoMina.h"
#include "unidades/mercado/CalculoDistribuicao.h"
#include "unidades/mercado/LinhasDistribuicao.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QTreeWidget>

#include <optional>
#include <utility>

namespace zev {

class frmMinaMercConsumidorDistribuicao : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmMinaMercConsumidorDistribuicao(QWidget* parent = nullptr);
    ~frmMinaMercConsumidorDistribuicao() override;

    // The columns of the two lists' arrays.
    using ColunaDestino = mineracao::ColunaDestino;
    using ColunaSetor = mineracao::ColunaSetor;
    using enum mineracao::ColunaDestino;
    using enum mineracao::ColunaSetor;

    UCComboBox* UccmbMina() const { return m_layout.controle<UCComboBox>(QStringLiteral("UccmbMina")); }
    UCComboBox* UCcmbMinerio() const { return m_layout.controle<UCComboBox>(QStringLiteral("UCcmbMinerio")); }
    UCComboBox* UCcmbPais() const { return m_layout.controle<UCComboBox>(QStringLiteral("UCcmbPais")); }
    UCComboBox* UCcmbUF() const { return m_layout.controle<UCComboBox>(QStringLiteral("UCcmbUF")); }
    UCComboBox* UCcmbMunicipio() const { return m_layout.controle<UCComboBox>(QStringLiteral("UCcmbMunicipio")); }
    UCComboBox* cmbUsoDestinacao() const { return m_layout.controle<UCComboBox>(QStringLiteral("cmbUsoDestinacao")); }
    ValorMonetario* txtPercentual() const { return m_layout.controle<ValorMonetario>(QStringLiteral("txtPercentual")); }
    ValorMonetario* txtPercentualSetorial() const
    {
        return m_layout.controle<ValorMonetario>(QStringLiteral("txtPercentualSetorial"));
    }
    QLineEdit* txtCarregaUso() const { return m_layout.controle<QLineEdit>(QStringLiteral("txtCarregaUso")); }
    QPushButton* botaoTela(const QString& nome) const { return m_layout.controle<QPushButton>(nome); }
    QLabel* rotulo(const QString& nome) const { return m_layout.controle<QLabel>(nome); }
    GradeMatriz* tdbgMunicipios() const { return m_layout.controle<GradeMatriz>(QStringLiteral("tdbgMunicipios")); }
    GradeMatriz* tdbgConsumoSetorial() const
    {
        return m_layout.controle<GradeMatriz>(QStringLiteral("tdbgConsumoSetorial"));
    }
    QTreeWidget* treUso() const { return m_layout.controle<QTreeWidget>(QStringLiteral("treUso")); }
    GradeLista* TDBGridDistribuicao02() const
    {
        return m_layout.controle<GradeLista>(QStringLiteral("TDBGridDistribuicao02"));
    }
    const PonteiroMatriz& xaMunicipios() const { return m_xaMunicipios; }
    const PonteiroMatriz& xaConsumoSetorial() const { return m_xaConsumoSetorial; }
    const QString& strStatusMovimento() const { return m_strStatusMovimento; }
    bool destinosHabilitados() const { return m_destinosHabilitados; }

protected:
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    QString PerguntaExclusao() const override;
    bool ConfirmaExclusao() override;
    bool ExcluirRegistro() override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void InicioComando(int indice) override;
    void AposNovo() override;
    void AposGravar(int modo) override;
    void RecarregaAposExcluir() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    static inline const QString kLegenda =
        QStringLiteral("Distribuição da Produção e Consumo Setorial - Produtos Brutos");

    using ParMinerio = std::pair<qint64, qint64>;

    void criaControles();
    void criaGrades();
    void posicionaBarra();
    void mensagem(const QString& texto, int icone) const;
    bool pergunta(const QString& texto, int icone) const;
    // The mine and ore the save or delete acts on: the declared list's current row for a stored distribution,
    // the two lists for a new one.
    std::optional<ParMinerio> parEmEdicao() const;
    std::optional<ParMinerio> parDaLista() const;

    // Mines and ores.
    void PreencherCombo();
    void Verifica_Mina_Minerio();
    void UccmbMina_Click();
    void UCcmbMinerio_Click();
    // The lines belong to the mine and ore chosen when they were typed or loaded: another choice empties them,
    // so that a save never stores one ore's destinations and uses under another.
    void acompanhaEscolha();
    void esvaziaLinhas();

    // Destinations.
    void UCcmbPais_Click();
    void UCcmbUF_Click();
    void IncluiMunicipio();
    void ExcluiMunicipio();
    void CarregaMunicipios(const QList<mineracao::DestinoDistribuicao>& destinos);
    void habilitaDestinos(bool habilitar);
    void Verfica_Consumo();

    // Sectors and the use tree.
    void CarregarUsos_treeview();
    void cmdCarregaUso_Click();
    void treUso_NodeClick(QTreeWidgetItem* no);
    void IncluiUso();
    void ExcluiUso();
    void CarregaConsumoSetorial(const QList<mineracao::SetorDistribuicao>& setores);
    bool removeCompradoresSeConfirmar(mineracao::DependenciaComprador tipo, qint64 id);

    // Shares and totals.
    bool Calcula_Participacao();
    bool Calcula_Percentual();
    // The footer of a share column and the check of its total (with its message while m_blnAvisoTotal).
    bool calculaTotal(GradeMatriz* grade, const MatrizGrade& matriz, int coluna, const QString& excesso);
    void CalculoEstatistico();
    void percentual_KeyPress(ValorMonetario* campo, int& caractere, const QString& mensagemExcesso);
    void grade_TeclaDigitada(GradeMatriz* grade, int& caractere);
    void grade_TeclaSolta(GradeMatriz* grade, int codigo);
    void grade_LostFocus(GradeMatriz* grade);

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    PonteiroMatriz m_xaMunicipios;
    PonteiroMatriz m_xaConsumoSetorial;
    QString m_strStatusMovimento;
    bool m_destinosHabilitados = true;
    // The total procedures report a total above 100 only while it is true.
    bool m_blnAvisoTotal = true;
    // The declared list is requeried or moved by code: its move shows nothing.
    bool m_blnCarregandoDados = false;
    // Set while a stored distribution's mine and ore are placed in their locked lists.
    bool m_blnMostrandoDeclarada = false;
    // The mine and ore the lines on the screen belong to.
    std::optional<ParMinerio> m_parDasLinhas;
    // The pair the last save stored, on which the list is positioned after it.
    std::optional<ParMinerio> m_parGravado;
};

} // namespace zev
