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
// save question; TelaConjuntoUnidades the arrangements, the member lists and the list of stored groupings; this
// class supplies the grid, its keys and the check, and the reads and writes go through AgrupamentoInsumosMaquinas.

#include "controls/MatrizGrade.h"
#include "unidades/insumosmaquinas/AgrupamentoInsumosMaquinas.h"
#include "unidades/membros/TelaConjuntoUnidades.h"

namespace zev {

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

class TelaInsumosMaquinas : public TelaConjuntoUnidades {
    Q_OBJECT
public:
    TelaInsumosMaquinas(unidades::TipoAgrupamento tipo, QWidget* parent = nullptr);

    // The columns of the grid's array: the item, its name, its quantities (the inputs use the first).
    enum Coluna { cId, cDescricao, cQuantidade, kColunas = cQuantidade + unidades::kColunasMaquinas };

    GradeMatriz* Grid1() const;
    const PonteiroMatriz& grdTipoMaq() const { return m_matriz; }

protected:
    bool CriticaGravacao() override;
    void posiciona() override;
    bool leConteudo(qint64 id, QSqlError& erro) override;
    void mostraConteudo() override;
    void limpaConteudo() override;
    bool inclui(qint64& id, QSqlError& erro) override;
    bool altera(qint64 id, QSqlError& erro) override;
    bool exclui(qint64 id, QSqlError& erro) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void criaGrade();
    unidades::QuantidadesAgrupamento quantidades() const;
    unidades::DadosAgrupamento dadosTela() const;
    void Grid1_TeclaDigitada(int& codigo);

    const PerfilInsumosMaquinas m_perfil;
    const unidades::TabelasAgrupamento& m_tabelas;
    PonteiroMatriz m_matriz;
    // The lines of the grouping read, until they are shown.
    unidades::QuantidadesAgrupamento m_lidas;
};

template <unidades::TipoAgrupamento Tipo> class TelaInsumosMaquinasDe : public TelaInsumosMaquinas {
public:
    explicit TelaInsumosMaquinasDe(QWidget* parent = nullptr) : TelaInsumosMaquinas(Tipo, parent) {}
};

using frmAgrupamentoInsumos = TelaInsumosMaquinasDe<unidades::TipoAgrupamento::Insumos>;
using frmAgrupamentoMaqEquipamentos = TelaInsumosMaquinasDe<unidades::TipoAgrupamento::Maquinas>;

} // namespace zev
