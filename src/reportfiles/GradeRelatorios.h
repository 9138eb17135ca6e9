#pragma once
// The grid through which the report dialogs list the stored reports.

#include "reportfiles/AberturaRelatorio.h"

#include <QSqlQueryModel>
#include <QTableView>

namespace zev {

// A read-only grid of whole rows, one selectable at a time, over the list of stored reports.
class GradeRelatorios : public QObject {
    Q_OBJECT
public:
    GradeRelatorios(QTableView* grade, bool semMarcador);

    // Reads the list again; the first row becomes the current one and the columns take their widths.
    // Returns the number of rows.
    int recarrega();
    int linhas() const;
    // The current row; empty when the list is empty.
    RelatorioArmazenado atual() const;
    // "Zev Retificador" of the current row reads "Sim".
    bool atualRetificador() const;

private:
    QTableView* m_grade;
    QSqlQueryModel* m_modelo;
    bool m_semMarcador;
};

} // namespace zev
