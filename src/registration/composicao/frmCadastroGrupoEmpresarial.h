#pragma once
// The business-group dialog, opened modally from the company composition screen when the group the company
// belongs to is missing from the catalogue: one name, refused when empty or already in the catalogue, stored
// with the next number and marked as added by the user (ComposicaoSocietaria), then handed back to the opener,
// which lists it and chooses it. Letters come in upper case and quotes never come in, whether typed or pasted.

#include "controls/LayoutTela.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace zev {

class frmCadastroGrupoEmpresarial : public QDialog {
    Q_OBJECT
public:
    // GrupoCadastrado: called with the new group's id once it is stored.
    explicit frmCadastroGrupoEmpresarial(std::function<void(qint64)> GrupoCadastrado, QWidget* parent = nullptr);

    QLineEdit* txtGrupoEmpresarial() const;
    QPushButton* cmdCadastrarGrupo() const;
    QPushButton* cmdCancelar() const;

    // What the name field takes of a text typed or pasted into it.
    static QString NomeAceito(const QString& texto);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void cmdCadastrarGrupo_Click();

    LayoutTela m_layout;
    std::function<void(qint64)> m_grupoCadastrado;
};

} // namespace zev
