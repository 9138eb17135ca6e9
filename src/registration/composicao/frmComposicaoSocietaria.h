#pragma once
// The company composition chapter (node C1.0.1.2, a company declarant only): the board of directors, the
// principal shareholders with their share of the capital, the capital's origin and the country of largest
// participation, and the business group the company belongs to, which the button beside the list adds to the
// catalogue when it is missing (frmCadastroGrupoEmpresarial).
//
// The composition is one record: the two grids show arrays of the screen, loaded, checked (CriticaComposicao) and
// saved together, a save replacing every shareholder and board row of the report (ComposicaoSocietaria). New is
// never enabled. The chapter-screen frame runs the tool bar, the transaction, the notices and the save question.

#include "controls/ItemValor.h"
#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "registration/composicao/ComposicaoSocietaria.h"
#include "registration/composicao/CriticaComposicao.h"

#include <QHash>

#include <utility>

class QPushButton;

namespace zev {

class GradeMatriz;
class UCComboBox;

class frmComposicaoSocietaria : public TelaCapitulo {
    Q_OBJECT
public:
    explicit frmComposicaoSocietaria(QWidget* parent = nullptr);
    ~frmComposicaoSocietaria() override;

    GradeMatriz* TDBGrid1() const;
    GradeMatriz* TdbgComposicao() const;
    UCComboBox* cmbDBGrupoEmpresarial() const;
    QPushButton* cmdCadastrarProdBeneficiado() const;
    const PonteiroMatriz& xaComposicao() const { return m_xaComposicao; }
    const PonteiroMatriz& xaDiretoria() const { return m_xaDiretoria; }

    // Opens the business-group dialog; a group it stores comes back chosen in the list.
    void cmdCadastrarProdBeneficiado_Click();
    // The list filled again with the catalogue and the group chosen in it, as a change of the user.
    void GrupoCadastrado(qint64 idGrupo);

protected:
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override { return m_armazenados; }
    void InicioComando(int indice) override;
    void AposGravar(int modo) override;
    void AjustaBotoes(EstadoBarra estado) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void criaGrades();
    void carregaGrupos();
    void mostra(const ComposicaoSocietaria& dados);
    ComposicaoSocietaria leTela() const;
    EntradaCriticaComposicao entradaCritica() const;
    bool grava();
    // Keeps two empty rows under the last row that holds something, for the next ones to be typed.
    void linhasLivres(GradeMatriz* grade, const PonteiroMatriz& matriz, int colunas);
    // Whether the shareholder row's foreign origin is ticked.
    bool estrangeira(int linha) const;
    // Writes a shareholder's share with its decimals (2 to 6) as leaving its cell does; false when it is empty.
    bool formataPercentual(int linha);

    // A click in either grid: the marks of a refused save check go.
    void RetornaPadrao();

    // The shareholder grid.
    void TdbgComposicao_AntesEditarCelula(int coluna, bool& cancelar);
    void TdbgComposicao_AntesGravarCelula(int coluna, const QVariant& valorAnterior, bool& cancelar);
    void TdbgComposicao_AposGravarCelula(int coluna);
    void TdbgComposicao_AposEditarCelula(int coluna);
    void TdbgComposicao_TeclaPressionada(int& codigo, int shift);
    void TdbgComposicao_TeclaDigitada(int& codigo);
    void TdbgComposicao_TeclaSolta(int& codigo, int shift);
    void TdbgComposicao_MudancaCelulaAtual(int linhaAnterior, int colunaAnterior);
    void TdbgComposicao_CliqueGrade();
    // The board grid.
    void TDBGrid1_TeclaDigitada(int& codigo);
    void TDBGrid1_AposGravarCelula(int coluna);

    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    PonteiroMatriz m_xaComposicao;
    PonteiroMatriz m_xaDiretoria;
    QVector<ItemValor> m_paises;
    int m_armazenados = 0;
    // The stored shares by row, with the text the grid shows them in (six decimals at most): a row whose text is
    // left as shown keeps the stored share, every decimal beyond the six included.
    QHash<int, std::pair<QString, double>> m_partesArmazenadas;
    // The shareholder row whose cell is being edited, and whether its new value was refused.
    int m_intLinhaEdicao = -1;
    bool m_blnValorRecusado = false;
    // The board grid's column at its last move.
    int m_intColunaDiretoria = 0;
    // Undo is showing the stored record again.
    bool m_desfazendo = false;
};

} // namespace zev
