#pragma once
// "Detalhes de Lavra": the year's totals of every raw-production movement line of the open report (production,
// sales, treatment, consumption and both transfers), by mine, to be read only. The movement screen opens it
// with its button "Detalhes de Lavra"; OK closes it and nothing in it is stored. A read that fails is told under
// the dialog's title, and the dialog shows its captions alone.

#include "controls/LayoutTela.h"
#include "core/ChaveRelatorio.h"
#include "core/ConsultaLista.h"

#include <QDialog>

class QPushButton;

namespace zev {

class GradeLista;

namespace mineracao {

// The report's lines in the order of the mines' names (lines without a mine name first), by groups of the mines
// of one name: mine, title ("123.456/2001"), municipality ("MG - Itabira"), ore and the year's totals of
// production, sales, treatment, consumption and both transfers. A total is Null when the line has no row of its
// kind or a month of the row is Null.
ConsultaPorGrupos ConsultaDetalhesLavra(const ChaveRelatorio& chave);

} // namespace mineracao

class frmMinaDetalhes : public QDialog {
    Q_OBJECT
public:
    explicit frmMinaDetalhes(const ChaveRelatorio& chave, QWidget* parent = nullptr);

    GradeLista* TDBGrid1() const;
    QPushButton* cmdOk() const;

private:
    LayoutTela m_layout;
};

// cmdDetalhesLavra_Click of the movement screen: the hourglass on the screen while the dialog is open.
void AbreDetalhesLavra(QWidget* tela, const ChaveRelatorio& chave);

} // namespace zev
