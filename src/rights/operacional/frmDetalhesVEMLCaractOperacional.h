#pragma once
// The title-details dialog of the operational-characterization screen: what the legal characterization
// holds about the chosen title (its number, legal title, substances and municipalities), read only. It is
// filled from the details the screen read and shown modally; OK closes it.

#include "rights/operacional/CaracterizacaoOperacional.h"

#include <QDialog>

class QListWidget;
class QLineEdit;

namespace zev {

class CampoMascara;

class frmDetalhesVEMLCaractOperacional : public QDialog {
    Q_OBJECT
public:
    explicit frmDetalhesVEMLCaractOperacional(const direitos::DetalhesTitulo& detalhes, QWidget* parent = nullptr);

    CampoMascara* MskVELM() const { return m_mskVELM; }
    QLineEdit* txtDiploma() const { return m_txtDiploma; }
    QListWidget* lstSubstancia() const { return m_lstSubstancia; }
    QListWidget* LstMunicipio() const { return m_lstMunicipio; }

private:
    CampoMascara* m_mskVELM = nullptr;
    QLineEdit* m_txtDiploma = nullptr;
    QListWidget* m_lstSubstancia = nullptr;
    QListWidget* m_lstMunicipio = nullptr;
};

} // namespace zev
