#pragma once
// What fed one plant of the report in the base year, to be read only: the ore received from the declarant's
// mines the plant belongs to, what was bought from suppliers, and the products received from other plants,
// each row with its quantity and the total of its item. It is opened from the mass balance for the plant
// chosen there, whatever item is chosen; OK closes it and nothing is written.

#include "controls/LayoutTela.h"
#include "core/ChaveRelatorio.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace zev {

class GradeLista;

struct UsinaAlimentada {
    QString proprietario;
    qint64 idUsina = 0;
    QString descUsina;
};

class frmUsinaDetalhesdeTransferencia : public QDialog {
    Q_OBJECT
public:
    frmUsinaDetalhesdeTransferencia(const ChaveRelatorio& chave, const UsinaAlimentada& usina,
                                    QWidget* parent = nullptr);

    QLabel* Label1() const;
    GradeLista* TDBGrid1() const;
    GradeLista* TdbgMinerio() const;
    GradeLista* TdbgTransferenciaEntreUsinas() const;
    QPushButton* Command1() const;

private:
    LayoutTela m_layout;
};

} // namespace zev
