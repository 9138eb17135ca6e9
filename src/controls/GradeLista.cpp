#include "controls/GradeLista.h"

#include "platform/Twips.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace zev {

GradeLista::GradeLista(QWidget* parent) : QWidget(parent)
{
    m_modelo = new QSqlQueryModel(this);
    m_visao = new QTableView(this);
    m_visao->setModel(m_modelo);
    m_visao->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_visao->setSelectionMode(QAbstractItemView::SingleSelection);
    m_visao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_visao->setTabKeyNavigation(false);
    m_visao->verticalHeader()->setFixedWidth(16);
    m_visao->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_visao->verticalHeader()->setDefaultSectionSize(m_visao->fontMetrics().height() + 4);
    m_visao->horizontalHeader()->setHighlightSections(false);
    m_visao->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_visao);
    setFocusProxy(m_visao);

    connect(m_visao->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& atual, const QModelIndex& anterior) {
                if (m_sincronizando || !atual.isValid())
                    return;
                Q_EMIT MudancaCelulaAtual(anterior.isValid() ? anterior.row() : -1,
                                          anterior.isValid() ? anterior.column() : 0);
                if (atual.row() != m_posicao)
                    posiciona(atual.row(), adRsnMove);
            });
    // Click comes from a left click anywhere in the list, on a row or not: the list's own clicked signal
    // knows only clicks on a cell.
    m_visao->viewport()->installEventFilter(this);
    connect(m_visao, &QTableView::doubleClicked, this, [this] { Q_EMIT DuploCliqueGrade(); });
}

bool GradeLista::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != m_visao->viewport())
        return QWidget::eventFilter(objeto, evento);
    if (evento->type() == QEvent::MouseButtonPress) {
        m_pressionada = static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton;
    } else if (evento->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (mouse->button() == Qt::LeftButton && std::exchange(m_pressionada, false) &&
            m_visao->viewport()->rect().contains(mouse->position().toPoint()))
            Q_EMIT CliqueGrade();
    }
    return QWidget::eventFilter(objeto, evento);
}

void GradeLista::defineColunas(const QVector<ColunaLista>& colunas)
{
    m_colunas = colunas;
    aplicaColunas();
}

bool GradeLista::abre(const QString& sql, const QVariantList& valores, const QSqlDatabase& db)
{
    m_consulta = [sql, valores, conexao = db.connectionName()](QSqlError& erro) {
        QSqlQuery consulta(QSqlDatabase::database(conexao, false));
        if (consulta.prepare(sql)) {
            for (const QVariant& valor : valores)
                consulta.addBindValue(valor);
            consulta.exec();
        }
        erro = consulta.lastError();
        return consulta;
    };
    return reconsulta();
}

bool GradeLista::abreComando(const ChaveRelatorio& chave, const QString& nome, const QList<CondicaoComando>& condicoes,
                             const QString& ordem)
{
    m_consulta = [chave, nome, condicoes, ordem](QSqlError& erro) {
        return ConsultaComando(chave, nome, condicoes, &erro, ordem);
    };
    return reconsulta();
}

bool GradeLista::reconsulta()
{
    m_erro = QSqlError();
    QSqlQuery consulta = m_consulta ? m_consulta(m_erro) : QSqlQuery();
    const bool ok = m_consulta && !m_erro.isValid();
    m_sincronizando = true;
    if (ok) {
        m_modelo->setQuery(std::move(consulta));
        while (m_modelo->canFetchMore())
            m_modelo->fetchMore();
    } else {
        m_modelo->clear();
    }
    aplicaColunas();
    m_sincronizando = false;
    posiciona(totalRegistros() > 0 ? 0 : -1, adRsnRequery);
    return ok;
}

void GradeLista::fecha()
{
    m_sincronizando = true;
    m_modelo->clear();
    m_sincronizando = false;
    m_consulta = nullptr;
    m_posicao = -1;
}

int GradeLista::totalRegistros() const
{
    return m_modelo->rowCount();
}

int GradeLista::indiceCampo(const QString& nome) const
{
    return m_modelo->record().indexOf(nome);
}

QVariant GradeLista::campo(const QString& nome) const
{
    return temRegistroAtual() ? campo(m_posicao, nome) : QVariant();
}

QVariant GradeLista::campo(int linha, const QString& nome) const
{
    if (linha < 0 || linha >= totalRegistros())
        return {};
    return m_modelo->record(linha).value(nome);
}

QSqlRecord GradeLista::registroAtual() const
{
    return temRegistroAtual() ? m_modelo->record(m_posicao) : QSqlRecord();
}

void GradeLista::moveFirst()
{
    posiciona(vazia() ? -1 : 0, adRsnMoveFirst);
}

void GradeLista::moveLast()
{
    posiciona(totalRegistros() - 1, adRsnMoveLast);
}

void GradeLista::moveNext()
{
    posiciona(std::min(m_posicao + 1, totalRegistros()), adRsnMoveNext);
}

void GradeLista::movePrevious()
{
    posiciona(std::max(m_posicao - 1, -1), adRsnMovePrevious);
}

void GradeLista::moveTo(int linha, int motivo)
{
    posiciona(std::clamp(linha, -1, totalRegistros()), motivo);
}

bool GradeLista::localiza(const QString& nomeCampo, const QVariant& valor)
{
    const int coluna = indiceCampo(nomeCampo);
    const QString procurado = valor.toString();
    for (int l = std::max(0, m_posicao); coluna >= 0 && l < totalRegistros(); ++l)
        if (m_modelo->record(l).value(coluna).toString() == procurado) {
            posiciona(l, adRsnMove);
            return true;
        }
    posiciona(totalRegistros(), adRsnMove);
    return false;
}

void GradeLista::posiciona(int linha, int motivo)
{
    m_posicao = linha;
    m_sincronizando = true;
    if (temRegistroAtual()) {
        const int coluna = std::max(0, m_visao->currentIndex().column());
        const QModelIndex destino = m_modelo->index(linha, m_visao->isColumnHidden(coluna) ? 0 : coluna);
        m_visao->selectionModel()->setCurrentIndex(destino,
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_visao->scrollTo(destino);
    } else {
        m_visao->selectionModel()->clearSelection();
    }
    m_sincronizando = false;
    // A handler that moves or refills the list again is already running: no nested event.
    if (m_emissoes > 0)
        return;
    ++m_emissoes;
    Q_EMIT RegistroMovido(motivo);
    --m_emissoes;
}

void GradeLista::aplicaColunas()
{
    const QSqlRecord registro = m_modelo->record();
    if (m_colunas.isEmpty())
        return;
    QHeaderView* cabecalho = m_visao->horizontalHeader();
    for (int c = 0; c < registro.count(); ++c)
        m_visao->setColumnHidden(c, true);
    int posicaoVisual = 0;
    for (const ColunaLista& coluna : m_colunas) {
        const int c = registro.indexOf(coluna.campo);
        if (c < 0)
            continue;
        m_visao->setColumnHidden(c, false);
        m_modelo->setHeaderData(c, Qt::Horizontal, coluna.legenda);
        cabecalho->resizeSection(c, platform::px(coluna.larguraTwips));
        cabecalho->moveSection(cabecalho->visualIndex(c), posicaoVisual++);
    }
}

TabelaImpressa GradeLista::tabela() const
{
    TabelaImpressa tabela;
    QVector<int> indices;
    for (const ColunaLista& coluna : m_colunas) {
        const int c = indiceCampo(coluna.campo);
        if (c < 0)
            continue;
        indices.append(c);
        tabela.colunas.append({coluna.legenda, coluna.larguraTwips, coluna.alinhamento});
    }
    for (int l = 0; l < totalRegistros(); ++l) {
        QStringList textos;
        const QSqlRecord registro = m_modelo->record(l);
        for (int c : indices)
            textos.append(registro.value(c).toString());
        tabela.linhas.append(textos);
    }
    return tabela;
}

QTableView* GradeLista::visao() const
{
    return m_visao;
}

} // namespace zev
