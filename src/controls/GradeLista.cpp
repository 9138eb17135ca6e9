#include "controls/GradeLista.h"

#include "controls/DelegadoGrade.h"
#include "controls/LargurasColunas.h"
#include "controls/ListaRegistros.h"
#include "controls/SeletoresLinha.h"
#include "core/ErroBanco.h"
#include "core/Numeros.h"
#include "platform/Twips.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSet>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace zev {

namespace {

// Runs a statement with its values bound in order on a connection, forward only.
QSqlQuery executa(const QString& conexao, const QString& sql, const QVariantList& valores, QSqlError& erro)
{
    QSqlQuery consulta(QSqlDatabase::database(conexao, false));
    consulta.setForwardOnly(true);
    if (consulta.prepare(sql)) {
        for (const QVariant& valor : valores)
            consulta.addBindValue(valor);
        consulta.exec();
    }
    erro = consulta.lastError();
    return consulta;
}

// Whether the statement's rows hold one whose key columns take the values given: the statement's own values bound
// first, then those after it (a group's), then the key's.
bool ListaLinha(const QString& conexao, const ConsultaLista& lista, const QVariantList& depois,
                const QStringList& colunas, const QVariantList& chave, QSqlError& erro)
{
    QStringList condicoes;
    for (const QString& coluna : colunas)
        condicoes << u'"' + coluna + QStringLiteral("\" IS ?");
    QVariantList valores = lista.valores + depois + chave;
    QSqlQuery consulta = executa(conexao,
                                 QStringLiteral("SELECT 1 FROM (") + lista.sql + QStringLiteral(") WHERE ") +
                                     condicoes.join(QStringLiteral(" AND ")) + QStringLiteral(" LIMIT 1"),
                                 valores, erro);
    return !erro.isValid() && consulta.next();
}

// The count of one group (its key the statement's last "?") made the count of several: each key of a JSON array
// bound last takes the key's place, and each row gives the key's place in the array and the group's count.
ConsultaLista ContagemEmLote(const ConsultaLista& uma)
{
    const qsizetype chave = uma.sql.lastIndexOf(u'?');
    return {QStringLiteral("SELECT lote.key, (") + uma.sql.left(chave) + QStringLiteral("lote.value") +
                uma.sql.mid(chave + 1) + QStringLiteral(") FROM json_each(?) AS lote"),
            uma.valores};
}

// A group's key as the engine reads it back from a JSON array, the same value bound alone would be; false for a key
// JSON does not carry exactly: a blob, a real (3.0 comes back an integer), a text holding a NUL or a broken
// character. The driver gives a Null as a null text.
bool ChaveEmJson(const QVariant& chave, QJsonValue& json)
{
    switch (chave.typeId()) {
    case QMetaType::UnknownType:
        json = QJsonValue(QJsonValue::Null);
        return true;
    case QMetaType::QString: {
        const QString texto = chave.toString();
        json = texto.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(texto);
        return texto.isValidUtf16() && !texto.contains(QChar(0));
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        json = QJsonValue(chave.toLongLong());
        return true;
    default:
        return false;
    }
}

// A statement prepared once and run again for each group of a list, with its own values and the group's bound in
// order: a list's statements join several tables, which costs the engine about a millisecond to plan each time.
struct Repetida {
    Repetida(const QString& c, const ConsultaLista& l) : conexao(c), consulta(l) {}
    QString conexao;
    ConsultaLista consulta;
    QSqlQuery q;
    bool preparada = false;

    QSqlQuery& executa(const QVariantList& mais, QSqlError& erro)
    {
        if (!preparada) {
            q = QSqlQuery(QSqlDatabase::database(conexao, false));
            q.setForwardOnly(true);
            preparada = q.prepare(consulta.sql);
            if (!preparada) {
                erro = q.lastError();
                return q;
            }
        }
        int posicao = 0;
        for (const QVariant& valor : std::as_const(consulta.valores))
            q.bindValue(posicao++, valor);
        for (const QVariant& valor : mais)
            q.bindValue(posicao++, valor);
        q.exec();
        erro = q.lastError();
        return q;
    }
};

} // namespace

// The rows of a list, read in blocks as they are asked for. The row count is the list's whole count from the
// start, so the grid scrolls, pages and jumps to the end as over a full list. The rows come either from an
// open query read forward, or by groups: the groups in the list's order with their number of rows, and a
// statement that reads a stretch of one group's rows. Groups whose rows are counted one by one are counted as the
// list reaches them: the row count then grows as the grid scrolls on (fetchMore), and alcanca() counts on to a
// row.
class ModeloLista : public QAbstractTableModel {
public:
    static constexpr int kBloco = 128;
    // The rows an opening reads: more than a list grid shows. The rest of the first block is read when asked for.
    static constexpr int kPrimeiras = 32;
    // Reads rows of a group: its key, how many and from which of its rows.
    using LeituraGrupo = std::function<QSqlQuery&(const QVariant& grupo, int linhas, int desde, QSqlError& erro)>;
    // Counts the rows of each of the groups given, in their order; fewer counts where the groups cannot be counted
    // together.
    using ContagemGrupo = std::function<QList<int>(const QVariantList& grupos, QSqlError& erro)>;
    // The most groups counted by one statement.
    static constexpr int kLoteContagem = 64;
    struct Grupo {
        QVariant chave;
        int inicio = 0;
        int linhas = 0;
    };

    using QAbstractTableModel::QAbstractTableModel;

    // Counts the query's rows by a statement of its own; -1 with the error when it cannot.
    using Contagem = std::function<qint64(QSqlError& erro)>;

    // Takes the executed query, reads its first rows and counts the rest by stepping on, which for a short list
    // costs less than another statement counting them. Past a block, every row stepped is read through the driver,
    // and a count given counts the rest for less. Rows past those read run the query again when asked for.
    void abre(QSqlQuery consulta, const Contagem& conta = {}, QSqlError* erro = nullptr)
    {
        beginResetModel();
        esvazia();
        m_consulta = std::move(consulta);
        m_registro = m_consulta.record();
        m_aberta = true;
        m_total = kBloco;
        leAte(kPrimeiras);
        int resto = 0;
        while (m_aberta && (!conta || lidas() + resto < kBloco) && m_consulta.next())
            ++resto;
        std::optional<qint64> contadas;
        if (m_aberta && conta) {
            QSqlError falha;
            contadas = conta(falha);
            if (falha.isValid() && erro != nullptr)
                *erro = falha;
        }
        if (m_aberta) {
            m_consulta.finish();
            m_aberta = false;
            m_reexecuta = resto > 0 || contadas.value_or(0) > lidas();
        }
        m_total = contadas && *contadas >= 0 ? static_cast<int>(std::max<qint64>(*contadas, lidas())) : lidas() + resto;
        endResetModel();
    }

    // Lists the rows of the groups, in their order, reading the first block; false (and an empty list) when a
    // read fails.
    // With a count, the groups' rows are counted as the list reaches them, the first block's at once.
    bool abreGrupos(QVector<Grupo> grupos, LeituraGrupo leitura, ContagemGrupo contagem, bool emLote, QSqlError& erro)
    {
        beginResetModel();
        esvazia();
        m_grupos = std::move(grupos);
        m_leitura = std::move(leitura);
        m_contagem = std::move(contagem);
        m_emLote = emLote;
        if (m_contagem) {
            m_total = contaAte(kBloco);
        } else {
            m_contados = static_cast<int>(m_grupos.size());
            m_total = m_grupos.isEmpty() ? 0 : m_grupos.last().inicio + m_grupos.last().linhas;
        }
        // The columns, from the first rows or from a read of no rows.
        if (m_total > 0) {
            leBloco(0, kPrimeiras);
        } else if (!m_erroLeitura.isValid()) {
            QSqlQuery& consulta = m_leitura(QVariant(), 0, 0, m_erroLeitura);
            m_registro = consulta.record();
            consulta.finish();
        }
        erro = m_erroLeitura;
        if (erro.isValid())
            esvazia();
        endResetModel();
        return !erro.isValid();
    }

    bool canFetchMore(const QModelIndex& pai) const override
    {
        return !pai.isValid() && m_contagem && m_contados < m_grupos.size();
    }
    void fetchMore(const QModelIndex& pai) override
    {
        if (!pai.isValid())
            contaMais(m_total + kBloco);
    }
    // Counts groups on until the row is in the list or every group is counted; whether the row is in the list.
    bool alcanca(int linha)
    {
        if (linha >= m_total)
            contaMais(linha + 1);
        return linha >= 0 && linha < m_total;
    }
    void contaTudo() { contaMais(std::numeric_limits<int>::max()); }

    void limpa()
    {
        beginResetModel();
        esvazia();
        endResetModel();
    }

    QSqlRecord record() const { return m_registro; }
    QSqlRecord record(int linha) const
    {
        QSqlRecord registro = m_registro;
        const QVariantList* valores = le(linha);
        for (int c = 0; valores && c < valores->size(); ++c)
            registro.setValue(c, valores->at(c));
        return registro;
    }
    QVariant valor(int linha, int coluna) const
    {
        const QVariantList* valores = le(linha);
        return valores && coluna >= 0 && coluna < valores->size() ? valores->at(coluna) : QVariant();
    }
    int lidas() const { return m_lidas; }
    // The first rows held, up to the first the list has not read.
    int primeirasGuardadas() const
    {
        int guardadas = 0;
        for (int bloco = 0;; ++bloco) {
            const auto it = m_blocos.constFind(bloco);
            if (it == m_blocos.cend())
                return guardadas;
            guardadas += static_cast<int>(it->size());
            if (it->size() < kBloco)
                return guardadas;
        }
    }
    // The key of the group a row lies in; null in a list not read by groups.
    QVariant grupoDe(int linha) const
    {
        const auto contados = m_grupos.cbegin() + m_contados;
        auto g = std::upper_bound(m_grupos.cbegin(), contados, linha,
                                  [](int l, const Grupo& grupo) { return l < grupo.inicio; });
        return g == m_grupos.cbegin() ? QVariant() : std::prev(g)->chave;
    }
    void defineMescladas(QSet<int> colunas, QHash<int, QList<int>> antes)
    {
        m_mescladas = std::move(colunas);
        m_mescladasAntes = std::move(antes);
    }
    // Whether a cell is shown blank as a repeat of the one above.
    bool repete(int linha, int coluna, const QVariant& v) const
    {
        if (linha <= 0 || !m_mescladas.contains(coluna) || valor(linha - 1, coluna) != v)
            return false;
        for (int c : m_mescladasAntes.value(coluna))
            if (valor(linha - 1, c) != valor(linha, c))
                return false;
        return true;
    }
    void defineAlinhamentos(QHash<int, Qt::Alignment> alinhamentos) { m_alinhamentos = std::move(alinhamentos); }
    void defineFormatos(QHash<int, QString> formatos) { m_formatos = std::move(formatos); }
    // A cell's value as its column shows it.
    QVariant exibido(int coluna, const QVariant& v) const
    {
        const auto formato = m_formatos.constFind(coluna);
        // A figure of a column without a pattern of its own is shown in the program's notation with every decimal
        // it has ("2.088.000", "30.000,5"), never as the database's raw number ("2.088e+06").
        if (formato == m_formatos.cend() && v.typeId() == QMetaType::Double)
            return TextoExato(v.toDouble());
        if (formato == m_formatos.cend() || v.isNull())
            return v;
        bool numero = false;
        const double d = v.toDouble(&numero);
        return numero ? QVariant(FormataNumero(d, formato.value())) : v;
    }

    int rowCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : m_total; }
    int columnCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : m_registro.count(); }
    QVariant data(const QModelIndex& indice, int papel) const override
    {
        // A column's alignment is the view's as much as the printout's: figures stand to the right.
        if (papel == Qt::TextAlignmentRole && indice.isValid()) {
            const auto it = m_alinhamentos.constFind(indice.column());
            return it == m_alinhamentos.cend() ? QVariant() : QVariant::fromValue(it.value());
        }
        if (!indice.isValid() || (papel != Qt::DisplayRole && papel != Qt::EditRole))
            return {};
        const QVariant v = valor(indice.row(), indice.column());
        if (papel == Qt::EditRole)
            return v;
        if (repete(indice.row(), indice.column(), v))
            return {};
        return exibido(indice.column(), v);
    }
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        if (orientacao == Qt::Horizontal && (papel == Qt::DisplayRole || papel == Qt::EditRole)) {
            if (const auto it = m_legendas.constFind(secao); it != m_legendas.cend())
                return it.value();
            if (secao >= 0 && secao < m_registro.count())
                return m_registro.fieldName(secao);
        }
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    }
    bool setHeaderData(int secao, Qt::Orientation orientacao, const QVariant& valor, int papel = Qt::EditRole) override
    {
        if (orientacao != Qt::Horizontal || (papel != Qt::DisplayRole && papel != Qt::EditRole) || secao < 0 ||
            secao >= m_registro.count())
            return false;
        m_legendas.insert(secao, valor);
        Q_EMIT headerDataChanged(orientacao, secao, secao);
        return true;
    }

private:
    void esvazia()
    {
        m_consulta = QSqlQuery();
        m_aberta = false;
        m_reexecuta = false;
        m_grupos.clear();
        m_leitura = nullptr;
        m_contagem = nullptr;
        m_emLote = false;
        m_contados = 0;
        m_umAUm = false;
        m_ultimoLote = 0;
        m_erroLeitura = QSqlError();
        m_registro = QSqlRecord();
        m_blocos.clear();
        m_legendas.clear();
        m_lidas = 0;
        m_total = 0;
    }

    // Counts the groups not yet counted until the rows reach `linhas` or none is left; returns the rows then counted.
    // A failing count ends the list at the groups counted before it.
    int contaAte(int linhas)
    {
        int total = m_total;
        while (m_contados < m_grupos.size() && total < linhas) {
            // Where the count may take several groups at once: the first group alone, then as many as the groups
            // counted so far say will reach the rows asked for, at most twice as many as the last time: one
            // statement for many small groups, and few rows counted past those asked for where the groups are large
            // or differ (what is counted past them is counted again when the list reaches it).
            qint64 lote = 1;
            if (m_emLote && m_contados > 0 && !m_umAUm) {
                const double media = double(total) / m_contados;
                lote = media > 0 ? static_cast<qint64>(std::ceil((double(linhas) - total) / media)) : kLoteContagem;
                lote = std::min<qint64>(lote, 2 * std::max(1, m_ultimoLote));
            }
            lote = std::clamp<qint64>(lote, 1, std::min<qint64>(kLoteContagem, m_grupos.size() - m_contados));
            m_ultimoLote = static_cast<int>(lote);
            QVariantList chaves;
            for (qint64 i = 0; i < lote; ++i)
                chaves << m_grupos[m_contados + i].chave;
            QSqlError erro;
            const QList<int> quantas = m_contagem(chaves, erro);
            if (erro.isValid() || quantas.size() != chaves.size()) {
                // Counted one by one from here, a failing group ends the list after the groups before it; groups
                // not counted together are too. A database another program holds fails a group's count as well:
                // the list ends here rather than waiting for the lock a second time.
                if (lote > 1 && CausaDoErro(erro) != CausaErro::Bloqueado) {
                    m_umAUm = true;
                    continue;
                }
                m_erroLeitura = erro;
                m_grupos.resize(m_contados);
                break;
            }
            for (const int q : quantas) {
                if (total >= linhas)
                    break;
                m_grupos[m_contados].inicio = total;
                m_grupos[m_contados].linhas = std::max(0, q);
                total += m_grupos[m_contados].linhas;
                ++m_contados;
            }
        }
        return total;
    }

    // Counts on, telling the view of the rows added. A block read short of its end (the rows counted then ended
    // in it) is read again when asked for.
    void contaMais(int linhas)
    {
        if (!canFetchMore({}))
            return;
        const int antes = m_total;
        const int depois = contaAte(linhas);
        if (depois <= antes)
            return;
        if (antes % kBloco != 0)
            if (const auto it = m_blocos.constFind(antes / kBloco); it != m_blocos.cend()) {
                m_lidas -= static_cast<int>(it->size());
                m_blocos.erase(it);
            }
        beginInsertRows({}, antes, depois - 1);
        m_total = depois;
        endInsertRows();
    }

    // The row's values, its block read (or the rest of it) when it was not; null past the rows there are.
    const QVariantList* le(int linha) const
    {
        if (linha < 0 || linha >= m_total)
            return nullptr;
        const int bloco = linha / kBloco;
        const int indice = linha % kBloco;
        auto it = m_blocos.constFind(bloco);
        if (it == m_blocos.cend() || indice >= it->size()) {
            if (m_leitura)
                leBloco(bloco, kBloco);
            else
                leAte(std::min((bloco + 1) * kBloco, m_total));
            it = m_blocos.constFind(bloco);
        }
        return it != m_blocos.cend() && indice < it->size() ? &it->at(indice) : nullptr;
    }

    // Reads the open query forward until the rows before the one given are held.
    void leAte(int ate) const
    {
        const int colunas = m_registro.count();
        // Run again, the query is read past the rows already held.
        if (m_lidas < ate && std::exchange(m_reexecuta, false) && m_consulta.exec()) {
            m_aberta = true;
            for (int l = 0; l < m_lidas && m_aberta; ++l)
                m_aberta = m_consulta.next();
        }
        while (m_aberta && m_lidas < ate && (m_aberta = m_consulta.next())) {
            QVariantList valores;
            valores.reserve(colunas);
            for (int c = 0; c < colunas; ++c)
                valores.append(m_consulta.value(c));
            m_blocos[m_lidas / kBloco].append(std::move(valores));
            ++m_lidas;
        }
        // Read to its end, the query lets go of its statement.
        if (!m_aberta)
            m_consulta.finish();
    }

    // Reads the block's rows, from those it holds up to its first rows given, from the groups they span. Rows gone
    // since the groups were counted leave their places empty until the list is read again.
    void leBloco(int bloco, int primeiras) const
    {
        QVector<QVariantList>& linhas = m_blocos[bloco];
        const int antes = static_cast<int>(linhas.size());
        const int de = bloco * kBloco + antes;
        const int ate = std::min(bloco * kBloco + primeiras, m_total);
        const auto contados = m_grupos.cbegin() + m_contados;
        auto g = std::upper_bound(m_grupos.cbegin(), contados, de,
                                  [](int linha, const Grupo& grupo) { return linha < grupo.inicio; });
        if (g != m_grupos.cbegin())
            --g;
        for (; g != contados && g->inicio < ate; ++g) {
            const int desde = std::max(de, g->inicio) - g->inicio;
            const int quantas = std::min(ate, g->inicio + g->linhas) - g->inicio - desde;
            if (quantas <= 0)
                continue;
            QSqlError erro;
            QSqlQuery& consulta = m_leitura(g->chave, quantas, desde, erro);
            if (erro.isValid()) {
                m_erroLeitura = erro;
                break;
            }
            if (m_registro.isEmpty())
                m_registro = consulta.record();
            const int fim = static_cast<int>(linhas.size()) + quantas;
            while (linhas.size() < fim && consulta.next()) {
                QVariantList valores;
                valores.reserve(m_registro.count());
                for (int c = 0; c < m_registro.count(); ++c)
                    valores.append(consulta.value(c));
                linhas.append(std::move(valores));
            }
            consulta.finish();
            while (linhas.size() < fim)
                linhas.append(QVariantList(m_registro.count()));
        }
        m_lidas += static_cast<int>(linhas.size()) - antes;
    }

    mutable QSqlQuery m_consulta;
    mutable bool m_aberta = false;
    mutable bool m_reexecuta = false; // counted to its end: later rows run the query again
    QVector<Grupo> m_grupos;
    LeituraGrupo m_leitura;
    ContagemGrupo m_contagem;
    // A count of several groups failed or could not be made: the groups are counted one by one.
    bool m_umAUm = false;
    // Whether the count takes several groups at once, and how many the last statement took.
    bool m_emLote = false;
    int m_ultimoLote = 0;
    int m_contados = 0; // the groups counted, the first ones
    mutable QSqlError m_erroLeitura;
    mutable QSqlRecord m_registro;
    mutable QHash<int, QVector<QVariantList>> m_blocos;
    mutable int m_lidas = 0;
    QHash<int, QVariant> m_legendas;
    QSet<int> m_mescladas;
    // The merged columns listed before a column merged only with them.
    QHash<int, QList<int>> m_mescladasAntes;
    QHash<int, QString> m_formatos;
    QHash<int, Qt::Alignment> m_alinhamentos;
    int m_total = 0;
};

GradeLista::GradeLista(QWidget* parent) : QWidget(parent)
{
    m_modelo = new ModeloLista(this);
    m_visao = new QTableView(this);
    m_visao->setItemDelegate(new DelegadoGrade(m_visao));
    m_visao->setVerticalHeader(new SeletoresLinha(m_visao));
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
    m_larguras = new LargurasColunas(m_visao, [this] { return m_modelo->primeirasGuardadas(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_visao);
    setFocusProxy(m_visao);

    connect(m_visao->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& atual, const QModelIndex& anterior) {
                if (m_sincronizando || !atual.isValid())
                    return;
                // A move to another row is asked about before anything is told of it: refused, the view is back on
                // the record shown.
                int linha = atual.row();
                if (linha != m_posicao && m_emissoes == 0) {
                    if (!confere(linha))
                        return;
                    if (m_visao->currentIndex().row() != linha) {
                        const QScopedValueRollback<bool> sincronizando(m_sincronizando, true);
                        m_visao->selectionModel()->setCurrentIndex(m_modelo->index(linha, atual.column()),
                                                                   QItemSelectionModel::ClearAndSelect |
                                                                       QItemSelectionModel::Rows);
                    }
                }
                Q_EMIT MudancaCelulaAtual(anterior.isValid() ? anterior.row() : -1,
                                          anterior.isValid() ? anterior.column() : 0);
                if (linha != m_posicao)
                    vai(linha, adRsnMove);
            });
    // Click comes from a left click anywhere in the list, on a row or not: the list's own clicked signal
    // knows only clicks on a cell.
    m_visao->viewport()->installEventFilter(this);
    m_visao->installEventFilter(this);
    connect(m_visao, &QTableView::doubleClicked, this, [this] { Q_EMIT DuploCliqueGrade(); });
}

GradeLista::~GradeLista()
{
    // The rows and the view go after this, with the widget's children: a current row the view moves while they go
    // is no move of the user's, and the screen that would check it may be gone already.
    disconnect(m_visao->selectionModel(), nullptr, this, nullptr);
    m_confere = nullptr;
}

bool GradeLista::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != m_visao->viewport() && objeto != m_visao)
        return QWidget::eventFilter(objeto, evento);
    if (objeto == m_visao && evento->type() == QEvent::KeyPress) {
        // Ctrl+End goes to the list's last row, counted or not yet.
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_End && tecla->modifiers().testFlag(Qt::ControlModifier))
            m_modelo->contaTudo();
        return QWidget::eventFilter(objeto, evento);
    }
    if (evento->type() == QEvent::MouseButtonPress) {
        m_pressionada = static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton;
        m_recusada = false;
    } else if (evento->type() == QEvent::MouseMove && m_recusada &&
               (static_cast<QMouseEvent*>(evento)->buttons() & Qt::LeftButton)) {
        // The view would take the row under the pointer as it drags on from a refused press: the move goes nowhere.
        return true;
    } else if (evento->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        // A press whose move the frame refused (the user stayed on the record shown) is no click on the list, and
        // leaves no row selected but the record's: the view selects the row pressed after asking for its move.
        if (m_recusada && mouse->button() == Qt::LeftButton)
            marcaLinhaAtual();
        if (mouse->button() == Qt::LeftButton && std::exchange(m_pressionada, false) && !m_recusada &&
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
    const QString conexao = db.connectionName();
    m_carga = [this, conexao, sql, valores](QSqlError& erro) {
        QSqlQuery consulta = executa(conexao, sql, valores, erro);
        if (!erro.isValid())
            m_modelo->abre(std::move(consulta));
    };
    m_listado = [this, conexao, lista = ConsultaLista{sql, valores}](const QVariantList& chave, const QVariant&,
                                                                     QSqlError& erro) {
        return ListaLinha(conexao, lista, {}, m_chave, chave, erro);
    };
    return reconsulta();
}

bool GradeLista::abreGrupos(const ConsultaPorGrupos& consultas, const QSqlDatabase& db)
{
    const QString conexao = db.connectionName();
    m_carga = [this, conexao, grupos = consultas.grupos, linhas = consultas.linhas, contagem = consultas.contagem,
               emLote = consultas.contagemEmLote](QSqlError& erro) {
        QSqlQuery consulta = executa(conexao, grupos.sql, grupos.valores, erro);
        QVector<ModeloLista::Grupo> lidos;
        int inicio = 0;
        const bool contaDepois = !contagem.sql.isEmpty();
        while (!erro.isValid() && consulta.next()) {
            if (contaDepois) {
                lidos.append({consulta.value(0)});
                continue;
            }
            const int quantas = consulta.value(1).toInt();
            if (quantas <= 0)
                continue;
            lidos.append({consulta.value(0), inicio, quantas});
            inicio += quantas;
        }
        if (erro.isValid())
            return;
        ModeloLista::ContagemGrupo conta;
        if (contaDepois)
            conta = [uma = std::make_shared<Repetida>(conexao, contagem),
                     varias = std::make_shared<Repetida>(conexao, ContagemEmLote(contagem))](const QVariantList& grupos,
                                                                                             QSqlError& e) {
                QList<int> quantas;
                if (grupos.size() == 1) {
                    QSqlQuery& q = uma->executa({grupos.first()}, e);
                    quantas << (!e.isValid() && q.next() ? q.value(0).toInt() : 0);
                    if (!e.isValid() && q.lastError().isValid())
                        e = q.lastError();
                    q.finish();
                    return quantas;
                }
                QJsonArray chaves;
                for (const QVariant& grupo : grupos) {
                    QJsonValue chave;
                    if (!ChaveEmJson(grupo, chave))
                        return quantas;
                    chaves.append(chave);
                }
                QSqlQuery& q =
                    varias->executa({QString::fromUtf8(QJsonDocument(chaves).toJson(QJsonDocument::Compact))}, e);
                quantas = QList<int>(grupos.size(), 0);
                while (!e.isValid() && q.next()) {
                    const int i = q.value(0).toInt();
                    if (i >= 0 && i < quantas.size())
                        quantas[i] = q.value(1).toInt();
                }
                if (!e.isValid() && q.lastError().isValid())
                    e = q.lastError();
                q.finish();
                return quantas;
            };
        m_modelo->abreGrupos(
            std::move(lidos),
            [repetida = std::make_shared<Repetida>(conexao, linhas)](const QVariant& grupo, int quantas, int desde,
                                                                     QSqlError& e) -> QSqlQuery& {
                return repetida->executa({grupo, quantas, desde}, e);
            },
            std::move(conta), emLote, erro);
    };
    // The row's own group, all its rows (a limit of -1 is none).
    m_listado = [this, conexao, linhas = consultas.linhas](const QVariantList& chave, const QVariant& grupo,
                                                           QSqlError& erro) {
        return ListaLinha(conexao, linhas, {grupo, -1, 0}, m_chave, chave, erro);
    };
    return reconsulta();
}

bool GradeLista::abreComando(const ChaveRelatorio& chave, const QString& nome, const QList<CondicaoComando>& condicoes,
                             const QString& ordem)
{
    m_carga = [this, chave, nome, condicoes, ordem](QSqlError& erro) {
        QSqlQuery consulta = ConsultaComando(chave, nome, condicoes, &erro, ordem);
        if (!erro.isValid())
            m_modelo->abre(
                std::move(consulta),
                [&chave, &nome, &condicoes](QSqlError& e) { return ContaLinhasComando(chave, nome, condicoes, &e); },
                &erro);
    };
    m_listado = [this, chave, nome, condicoes](const QVariantList& valores, const QVariant&, QSqlError& erro) {
        // A command compares its conditions with "=", which no Null passes: a key column without a value is left out.
        QList<CondicaoComando> daLinha = condicoes;
        for (int c = 0; c < m_chave.size(); ++c)
            if (!valores.value(c).isNull())
                daLinha << CondicaoComando{m_chave.at(c), valores.value(c)};
        return ContaLinhasComando(chave, nome, daLinha, &erro) > 0;
    };
    return reconsulta();
}

bool GradeLista::reconsulta()
{
    m_erro = QSqlError();
    m_sincronizando = true;
    // The texts are measured once, with the columns shown, rather than as the rows come and again for the columns.
    m_larguras->adiaMedida(true);
    if (m_carga)
        m_carga(m_erro);
    const bool ok = m_carga && !m_erro.isValid();
    if (!ok)
        m_modelo->limpa();
    m_larguras->adiaMedida(false);
    aplicaColunas();
    m_sincronizando = false;
    posiciona(vazia() ? -1 : 0, adRsnRequery);
    return ok;
}

void GradeLista::fecha()
{
    m_sincronizando = true;
    m_modelo->limpa();
    m_sincronizando = false;
    m_carga = nullptr;
    m_listado = nullptr;
    m_posicao = -1;
}

QVariantList GradeLista::valoresChave(int linha) const
{
    QVariantList valores;
    for (const QString& coluna : m_chave)
        valores << campo(linha, coluna);
    return valores;
}

std::optional<int> GradeLista::linhaDaChave(const QVariantList& valores, int perto) const
{
    if (m_chave.isEmpty() || valores.size() != m_chave.size())
        return std::nullopt;
    const auto mesma = [this, &valores](int linha) { return MesmoRegistro(valoresChave(linha), valores); };
    // A list read again in the same order holds the record where it was.
    if (perto >= 0 && m_modelo->alcanca(perto) && mesma(perto))
        return perto;
    const int total = totalRegistros();
    for (int l = 0; l < total && m_modelo->alcanca(l); ++l)
        if (l != perto && mesma(l))
            return l;
    return std::nullopt;
}

bool GradeLista::aindaListado(int linha, bool& listado)
{
    // A list that names no key cannot tell: its rows count as listed.
    listado = true;
    m_erro = QSqlError();
    if (!m_listado || m_chave.isEmpty() || !m_modelo->alcanca(linha))
        return true;
    listado = m_listado(valoresChave(linha), m_modelo->grupoDe(linha), m_erro);
    return !m_erro.isValid();
}

int GradeLista::totalRegistros() const
{
    m_modelo->contaTudo();
    return m_modelo->rowCount();
}

int GradeLista::registrosContados() const
{
    return m_modelo->rowCount();
}

int GradeLista::linhasLidas() const
{
    return m_modelo->lidas();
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
    if (!m_modelo->alcanca(linha))
        return {};
    return m_modelo->valor(linha, indiceCampo(nome));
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
    m_modelo->alcanca(m_posicao + 1);
    posiciona(std::min(m_posicao + 1, registrosContados()), adRsnMoveNext);
}

void GradeLista::movePrevious()
{
    posiciona(std::max(m_posicao - 1, -1), adRsnMovePrevious);
}

void GradeLista::moveTo(int linha, int motivo)
{
    const QScopedValueRollback<bool> porCodigo(m_porCodigo, true);
    m_modelo->alcanca(linha);
    posiciona(std::clamp(linha, -1, registrosContados()), motivo);
}

bool GradeLista::localiza(const QString& nomeCampo, const QVariant& valor)
{
    const QScopedValueRollback<bool> porCodigo(m_porCodigo, true);
    const int coluna = indiceCampo(nomeCampo);
    const QString procurado = valor.toString();
    for (int l = std::max(0, m_posicao); coluna >= 0 && m_modelo->alcanca(l); ++l)
        if (m_modelo->valor(l, coluna).toString() == procurado) {
            posiciona(l, adRsnMove);
            return true;
        }
    posiciona(totalRegistros(), adRsnMove);
    return false;
}

bool GradeLista::confere(int& linha)
{
    if (!m_confere || linha < 0 || linha >= registrosContados())
        return true;
    // While the frame asks about the record shown, the list stands on it, as the user sees it then.
    if (m_visao->currentIndex().row() != m_posicao)
        marcaLinhaAtual();
    const std::optional<int> destino = m_confere(linha);
    if (!destino || *destino < 0 || *destino >= registrosContados()) {
        if (m_visao->currentIndex().row() != m_posicao)
            marcaLinhaAtual();
        m_recusada = m_pressionada;
        return false;
    }
    linha = *destino;
    return true;
}

void GradeLista::posiciona(int linha, int motivo)
{
    // A row the user (or code as the user) goes to is shown only once the frame let the move go on: its record is
    // still there, and what the record shown holds was dealt with.
    if (motivo == adRsnMove && m_emissoes == 0 && !confere(linha))
        return;
    vai(linha, motivo);
}

void GradeLista::vai(int linha, int motivo)
{
    m_posicao = linha;
    marcaLinhaAtual();
    // A handler that moves or refills the list again is already running: no nested event.
    if (m_emissoes > 0)
        return;
    ++m_emissoes;
    Q_EMIT RegistroMovido(motivo);
    --m_emissoes;
}

void GradeLista::marcaLinhaAtual()
{
    const int linha = m_posicao;
    m_sincronizando = true;
    if (temRegistroAtual()) {
        // The cell made current is in a listed column, so that the view brings the row into sight (after a
        // requery the current index is gone, and the first column may be one the list reads but hides).
        int coluna = m_visao->currentIndex().column();
        const QHeaderView* cabecalho = m_visao->horizontalHeader();
        for (int visual = 0; (coluna < 0 || m_visao->isColumnHidden(coluna)) && visual < cabecalho->count(); ++visual)
            coluna = cabecalho->isSectionHidden(cabecalho->logicalIndex(visual)) ? -1 : cabecalho->logicalIndex(visual);
        const QModelIndex destino = m_modelo->index(linha, std::max(0, coluna));
        m_visao->selectionModel()->setCurrentIndex(destino,
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_visao->scrollTo(destino);
    } else {
        m_visao->selectionModel()->clearSelection();
    }
    m_sincronizando = false;
}

void GradeLista::aplicaColunas()
{
    const QSqlRecord registro = m_modelo->record();
    if (m_colunas.isEmpty()) {
        m_larguras->remede();
        return;
    }
    QHeaderView* cabecalho = m_visao->horizontalHeader();
    QSet<int> mescladas;
    QList<int> ordemMescladas;
    QHash<int, QList<int>> mescladasAntes;
    QHash<int, QString> formatos;
    QHash<int, Qt::Alignment> alinhamentos;
    {
        // The view lays itself out once, at the end, rather than after each column hidden, sized or moved.
        const QSignalBlocker bloqueio(cabecalho);
        for (int c = 0; c < registro.count(); ++c)
            m_visao->setColumnHidden(c, true);
        int posicaoVisual = 0;
        for (const ColunaLista& coluna : m_colunas) {
            const int c = registro.indexOf(coluna.campo);
            if (c < 0)
                continue;
            if (coluna.mescla) {
                mescladas.insert(c);
                if (coluna.mesclaSeguida)
                    mescladasAntes.insert(c, ordemMescladas);
                ordemMescladas << c;
            }
            if (!coluna.formato.isEmpty())
                formatos.insert(c, coluna.formato);
            alinhamentos.insert(c, coluna.alinhamento);
            m_visao->setColumnHidden(c, false);
            m_modelo->setHeaderData(c, Qt::Horizontal, coluna.legenda);
            m_larguras->defineLargura(c, platform::px(coluna.larguraTwips));
            cabecalho->moveSection(cabecalho->visualIndex(c), posicaoVisual++);
        }
    }
    m_visao->doItemsLayout();
    m_modelo->defineMescladas(std::move(mescladas), std::move(mescladasAntes));
    m_modelo->defineAlinhamentos(std::move(alinhamentos));
    m_modelo->defineFormatos(std::move(formatos));
    m_larguras->remede();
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
            textos.append(m_modelo->exibido(c, registro.value(c)).toString());
        tabela.linhas.append(textos);
    }
    return tabela;
}

QTableView* GradeLista::visao() const
{
    return m_visao;
}

} // namespace zev
