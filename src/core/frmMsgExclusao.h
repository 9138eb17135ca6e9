#pragma once
// The shared confirmation of deletions on which other data of the report depend. The deleting screen
// sets g.gintTipoExclusao (the kind, 1-15 or 20-27), g.gstrItemExclusao (the record's names, joined by
// "*" in the order of the kind) and g.gblnConfirmaExclusao = false, and shows the dialog modally for the
// open report's key; the dialog states what goes, lists the chapters that may lose data and leaves the answer in
// g.gblnConfirmaExclusao. Cancel holds the focus, so Enter cancels; Esc does nothing.

#include "core/ChaveRelatorio.h"

#include <QDialog>
#include <QSqlError>
#include <QStringList>

#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace zev {

class frmMsgExclusao : public QDialog {
    Q_OBJECT
public:
    // Builds the texts and the chapter list from the deletion protocol and the report's data (the
    // dialog's load).
    explicit frmMsgExclusao(const ChaveRelatorio& chave, QWidget* parent = nullptr);

    // Sets the protocol, shows the dialog and returns the answer.
    static bool Confirma(const ChaveRelatorio& chave, int tipo, const QString& item, QWidget* parent = nullptr);

    // Shows the dialog. When the chapter check failed while loading, the error is shown instead and the
    // deletion stays unconfirmed.
    int exec() override;

    // The load's database error, if any.
    std::optional<QSqlError> erroCarga() const { return m_erroCarga; }

    // The parts of a deletion item for a kind: cut at "*" from the left, the last part taking the rest,
    // blanks removed as the kind requires. Missing parts are empty.
    static QStringList PartesItem(int tipo, const QString& item);

    QLabel* lblMsgExclusao() const { return m_lblMsgExclusao; }
    QLabel* lblConfirmaExclusao() const { return m_lblConfirmaExclusao; }
    QListWidget* lstMsgExclusao() const { return m_lstMsgExclusao; }
    QLabel* lblAtencao() const { return m_lblAtencao; }
    QLabel* imgAtencao() const { return m_imgAtencao; }
    QPushButton* cmdConfirmarExclusao() const { return m_cmdConfirmarExclusao; }
    QPushButton* cmdCancelar() const { return m_cmdCancelar; }
    QTimer* Timer1() const { return m_timer; }

    // One tick of Timer1 (public so that tests drive the blinking without waiting).
    void Timer1_Timer();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Form_Load();
    void CarregarLista();
    void cmdConfirmarExclusao_Click();
    void cmdCancelar_Click();

    ChaveRelatorio m_chave;
    QLabel* m_lblAtencao = nullptr;
    QLabel* m_imgAtencao = nullptr;
    QLabel* m_lblMsgExclusao = nullptr;
    QListWidget* m_lstMsgExclusao = nullptr;
    QLabel* m_lblConfirmaExclusao = nullptr;
    QPushButton* m_cmdConfirmarExclusao = nullptr;
    QPushButton* m_cmdCancelar = nullptr;
    QTimer* m_timer = nullptr;
    int m_ticks = 0;
    std::optional<QSqlError> m_erroCarga;
};

} // namespace zev
