#pragma once
// "Detalhes de Lavra": the year's totals of every raw-production movement line of the open report (production,
// sales, treatment, consumption and both transfers), by mine, to be read only. The movement screen opens it
// with its button "Detalhes de Lavra"; OK closes it and nothing in it is stored. A read that fails is told under
// the dialog's title, and the dialog shows its captions alone.

#include "controls/LayoutTela.h"
#include "core/ChaveRelatorio.h"

#include <QDialog>
#include <QList>
#include <QSqlError>
#include <QString>

#include <optional>

class QPushButton;

namespace zev {

class GradeFlex;

namespace mineracao {

// A line's totals; a total is empty when the line has no row of its kind or a month of the row is Null.
struct DetalheLavra {
    QString descMina;
    QString processo;  // "123.456/2001"
    QString municipio; // "MG - Itabira"
    QString descMinerio;
    std::optional<double> producao;
    std::optional<double> vendas;
    std::optional<double> tratamento;
    std::optional<double> consumo;
    std::optional<double> transfTratamento;
    std::optional<double> transfTransformacao;
    friend bool operator==(const DetalheLavra&, const DetalheLavra&) = default;
};

// The report's lines in the order of the mines' names (lines without a mine name first).
bool LeDetalhesLavra(const ChaveRelatorio& chave, QList<DetalheLavra>& linhas, QSqlError* erro = nullptr);

} // namespace mineracao

class frmMinaDetalhes : public QDialog {
    Q_OBJECT
public:
    explicit frmMinaDetalhes(const ChaveRelatorio& chave, QWidget* parent = nullptr);

    GradeFlex* TDBGrid1() const;
    QPushButton* cmdOk() const;

private:
    LayoutTela m_layout;
};

// cmdDetalhesLavra_Click of the movement screen: the hourglass on the screen while the dialog is open.
void AbreDetalhesLavra(QWidget* tela, const ChaveRelatorio& chave);

} // namespace zev
