#pragma once
// The inputs chapter (node C1.6.1, frmAgrupamentoInsumos) and the machinery chapter (node C1.5.1,
// frmAgrupamentoMaqEquipamentos): the report's units gathered into named groupings, and for each grouping the
// approximate yearly consumption of each input, or the number of machines of each type, own or of third parties,
// acquired or contracted in the base year or not. A report with a single unit groups that unit alone under a name
// the user may edit (one grouping only); a report with more units composes each grouping in the member lists,
// where each unit is offered while it is in no grouping of the chapter. The list at the bottom holds the stored
// groupings; picking one shows it. The two chapters differ in their profile (PerfilInsumosMaquinas): the grouping
// type, the catalogue and the grid's quantity columns.
//
// The chapter-screen frame runs the tool bar, the transaction around every write, the success messages and the
// save question; this class supplies the hooks and the grid's keys, the member lists are the shared ListasMembros,
// and the reads and writes go through AgrupamentoInsumosMaquinas.

#include "controls/LayoutTela.h"
#include "controls/MatrizGrade.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "unidades/insumosmaquinas/AgrupamentoInsumosMaquinas.h"
#include "unidades/membros/ListasMembros.h"

#include <optional>

class QLineEdit;
class QListWidget;

namespace zev {

class GradeLista;
class GradeMatriz;

struct PerfilInsumosMaquinas {
    static PerfilInsumosMaquinas De(unidades::TipoAgrupamento tipo);

    unidades::TipoAgrupamento tipo = unidades::TipoAgrupamento::Insumos;
    QString nome;    // the form's name
    QString legenda; // its caption
    QString molduraGrade;
    int alturaGrade = 0; // the grid's frame, in twips
    QString semQuantidade;
};

class TelaInsumosMaquinas : public TelaCapitulo {
    Q_OBJECT
public:
    TelaInsumosMaquinas(unidades::TipoAgrupamento tipo, QWidget* parent = nullptr);
    ~TelaInsumosMaquinas() override;

    // The columns of the grid's array: the item, its name, its quantities (the inputs use the first).
    enum Coluna { cId, cDescricao, cQuantidade, kColunas = cQuantidade + unidades::kColunasMaquinas };

    QLineEdit* txtMatriz() const;
    QListWidget* lista(const QString& nome) const;
    GradeMatriz* Grid1() const;
    GradeLista* TDBGridBalancoMatriz() const;
    const PonteiroMatriz& grdTipoMaq() const { return m_matriz; }
    unidades::ListasMembros& membros() { return *m_membros; }
    // True while the member lists are on screen; false in the single-unit arrangement.
    bool modoLista() const { return m_modoLista; }

    // Chooses the arrangement from the report's units: one unit alone, or the member lists with the free units.
    void DefineLayout();

protected:
    bool CriticaGravacao() override;
    bool IncluirRegistro() override;
    bool AlterarRegistro() override;
    bool ExcluirRegistro() override;
    void LimpaCampos() override;
    void MontaTela() override;
    int QuantidadeRegistros() const override;
    void AposGravar(int modo) override;
    void AposExcluir() override;
    void AjustaBotoes(EstadoBarra estado) override;
    void ControleAlterado(QWidget* controle) override;
    void Form_Activate() override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void criaControles();
    void criaGrade();
    void Tela01();
    void Tela02();
    void posiciona();
    void PreencheLists();
    void limpaQuantidades();
    void mostraQuantidades(const unidades::QuantidadesAgrupamento& quantidades);
    unidades::QuantidadesAgrupamento quantidades() const;
    unidades::DadosAgrupamento dadosTela() const;
    std::optional<qint64> agrupamentoAtual() const;
    void Grid1_TeclaDigitada(int& codigo);
    void abreAgrupamentos();

    const PerfilInsumosMaquinas m_perfil;
    const unidades::TabelasAgrupamento& m_tabelas;
    ChaveRelatorio m_chave;
    LayoutTela m_layout;
    PonteiroMatriz m_matriz;
    unidades::ListasMembros* m_membros = nullptr;
    bool m_modoLista = true;
    // The report's single unit, in the single-unit arrangement.
    std::optional<unidades::Membro> m_unica;
    // The grouping the last save stored, on which the list is positioned after it.
    std::optional<qint64> m_gravado;
    // The list is requeried or moved by code: its move shows nothing.
    bool m_carregando = false;
};

template <unidades::TipoAgrupamento Tipo> class TelaInsumosMaquinasDe : public TelaInsumosMaquinas {
public:
    explicit TelaInsumosMaquinasDe(QWidget* parent = nullptr) : TelaInsumosMaquinas(Tipo, parent) {}
};

using frmAgrupamentoInsumos = TelaInsumosMaquinasDe<unidades::TipoAgrupamento::Insumos>;
using frmAgrupamentoMaqEquipamentos = TelaInsumosMaquinasDe<unidades::TipoAgrupamento::Maquinas>;

} // namespace zev
