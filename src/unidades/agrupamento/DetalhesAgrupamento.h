#pragma once
// The details of one title of the report, opened from a grouping screen before the title is given to a mine
// or a complex (the dialog's name is the screen's: frmDetalhesAgrupMina, frmDetalhesAgrupAgua): its number,
// legal title, substances and municipalities, to be read only. OK closes it; nothing in it is stored.

#include "controls/LayoutTela.h"
#include "unidades/agrupamento/AgrupamentoUnidade.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zev {

class CampoMascara;

class DetalhesAgrupamento : public QDialog {
    Q_OBJECT
public:
    DetalhesAgrupamento(const unidades::DetalhesVELM& detalhes, const QString& nome, QWidget* parent = nullptr);

    CampoMascara* MskVELM() const;
    QLineEdit* txtDiploma() const;
    QListWidget* lstSubstancia() const;
    QListWidget* LstMunicipio() const;
    QPushButton* cmdOk() const;

private:
    LayoutTela m_layout;
};

} // namespace zev
