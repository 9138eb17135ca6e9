#pragma once
// The consolidated workforce table: the stored workforce of all the report's mines and plants, per category and
// semester with their totals, for the declarant to look for figures typed twice. The labour screens of mines and
// plants show it modally after each stored workforce and from their button "Resumo Consolidado"; it reads the
// database afresh at each showing, so it shows the last save, and changes nothing.

#include "controls/LayoutTela.h"
#include "core/ChaveRelatorio.h"
#include "unidades/maoobra/TabelaConsolidado.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace zev {

class AvisoPiscante;
class GradeFlex;

namespace unidades {

class frmConsolidado : public QDialog {
    Q_OBJECT
public:
    explicit frmConsolidado(const ChaveRelatorio& chave, QWidget* parent = nullptr);

    // Shown modally over the screen.
    static void Mostra(const ChaveRelatorio& chave, QWidget* parent);

    GradeFlex* Grid1() const;
    GradeFlex* grdTotal() const;
    QPushButton* Command1() const;
    AvisoPiscante* piscante() const { return m_piscante; }
    const TabelaConsolidado& tabela() const { return m_tabela; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void mostraTabela();

    LayoutTela m_layout;
    TabelaConsolidado m_tabela;
    AvisoPiscante* m_piscante = nullptr;
};

} // namespace unidades

} // namespace zev
