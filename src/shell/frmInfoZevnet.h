#pragma once
// Tells the user that the sender program is not installed and leads to the agency's online delivery
// page, where it can be obtained. Not modal; it has no close box: the user leaves through OK or the link.

#include <QDialog>

class QLabel;

namespace zev {

class frmInfoZevnet : public QDialog {
    Q_OBJECT
public:
    explicit frmInfoZevnet(QWidget* parent = nullptr);

    // Opens the delivery page and closes; a page that cannot be opened is reported.
    void cmdOk_Click();
    // Opens the delivery page and closes.
    void Label2_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLabel* m_link = nullptr;
};

} // namespace zev
