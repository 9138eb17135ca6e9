#pragma once
// The About box: the application, its declaration and base years, the agency's postal and web addresses.

#include <QDialog>

class QLabel;

namespace zev {

class frmSobre : public QDialog {
    Q_OBJECT
public:
    explicit frmSobre(QWidget* parent = nullptr);

    // A click on the web address opens it; the box stays open.
    void lblEmail_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLabel* m_email = nullptr;
};

} // namespace zev
