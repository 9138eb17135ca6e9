#pragma once
// The details of one title of the report, opened from the grouping screen before the title is given to a
// mine: its number, legal title, substances and municipalities, to be read only. OK closes it; nothing in it
// is stored.

#include "controls/LayoutTela.h"
#include "rights/agrupamento/AgrupamentoMina.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zev {

class CampoMascara;

class frmDetalhesAgrupMina : public QDialog {
    Q_OBJECT
public:
    explicit frmDetalhesAgrupMina(const direitos::DetalhesVELM& detalhes, QWidget* parent = nullptr);

    CampoMascara* MskVELM() const;
    QLineEdit* txtDiploma() const;
    QListWidget* lstSubstancia() const;
    QListWidget* LstMunicipio() const;
    QPushButton* cmdOk() const;

private:
    LayoutTela m_layout;
};

} // namespace zev
