/*
 * Feeds a table view from a query model and reads the current row back by column position: 0 to 2
 * make up the stored report, 3 holds the "Sim" mark. Until recarrega runs, the model has no query,
 * so linhas gives 0 and atual an empty report.
 */
#include "reportfiles/GradeRelatorios.h"

#include "platform/Twips.h"

#include <QHeaderView>
#include <QSqlQuery>

namespace zev {

namespace {

constexpr int kLargurasColunas[] = {2000, 3000, 900, 1200};

} // namespace

// The grid owns this object, which owns the model, so deleting the grid frees both.
GradeRelatorios::GradeRelatorios(QTableView* grade, bool semMarcador)
    : QObject(grade), m_grade(grade), m_modelo(new QSqlQueryModel(this)), m_semMarcador(semMarcador)
{
    m_grade->setModel(m_modelo);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->verticalHeader()->setDefaultSectionSize(m_grade->fontMetrics().height() + 4);
}

int GradeRelatorios::recarrega()
{
    m_modelo->setQuery(RSTbselecao(m_semMarcador));
    // The model may fetch in blocks and rowCount counts the rows fetched so far, so a long list
    // would count short without this loop.
    while (m_modelo->canFetchMore())
        m_modelo->fetchMore();
    if (m_modelo->rowCount() > 0)
        m_grade->setCurrentIndex(m_modelo->index(0, 0));
    for (int coluna = 0; coluna < 4; ++coluna)
        m_grade->setColumnWidth(coluna, platform::px(kLargurasColunas[coluna]));
    return linhas();
}

int GradeRelatorios::linhas() const
{
    return m_modelo->rowCount();
}

RelatorioArmazenado GradeRelatorios::atual() const
{
    // With no current index, row 0 stands in; on an empty list 0 >= 0 then returns the empty
    // report.
    const int linha = m_grade->currentIndex().isValid() ? m_grade->currentIndex().row() : 0;
    if (linha >= m_modelo->rowCount())
        return {};
    return {m_modelo->index(linha, 0).data().toString(), m_modelo->index(linha, 1).data().toString(),
            m_modelo->index(linha, 2).data().toString()};
}

bool GradeRelatorios::atualRetificador() const
{
    const int linha = m_grade->currentIndex().isValid() ? m_grade->currentIndex().row() : 0;
    return linha < m_modelo->rowCount() && m_modelo->index(linha, 3).data().toString() == QStringLiteral("Sim");
}

} // namespace zev
