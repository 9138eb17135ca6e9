#include "controls/UCComboBox.h"

#include "controls/DigitacaoLista.h"
#include "controls/MarcasFalha.h"
#include "controls/PropriedadesControle.h"
#include "controls/Teclado.h"
#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "platform/Twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zev {

namespace {

constexpr int kCodigoRole = Qt::UserRole;

bool ehNumerico(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// The order of a sort column: nulls first, numbers by value, texts in Portuguese order.
int comparaValores(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : a.isNull() ? -1 : 1;
    if (ehNumerico(a) && ehNumerico(b)) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    return ComparaPortugues(a.toString(), b.toString());
}

// A value as a whole-number code: fractions rounded half to even; texts read as figures.
std::optional<qint64> comoCodigo(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool() ? -1 : 0;
    double numero = 0;
    if (ehNumerico(v)) {
        if (v.metaType().id() != QMetaType::Double && v.metaType().id() != QMetaType::Float)
            return v.toLongLong();
        numero = v.toDouble();
    } else {
        const std::optional<double> lido = LeNumero(v.toString());
        if (!lido)
            return std::nullopt;
        numero = *lido;
    }
    if (!std::isfinite(numero) || std::fabs(numero) > 9.2e18)
        return std::nullopt;
    return static_cast<qint64>(std::nearbyint(numero));
}

// A value as the list shows it: figures with a fraction are written with the decimal comma, as the
// program writes every number.
QString comoTexto(const QVariant& v)
{
    const int tipo = v.metaType().id();
    if (tipo != QMetaType::Double && tipo != QMetaType::Float)
        return v.toString();
    QString texto = QString::number(v.toDouble(), 'g', 15);
    texto.replace(u'.', u',');
    texto.replace(u'e', u'E');
    return texto;
}

QSqlError erroFill(const QString& texto)
{
    return QSqlError(QString(), texto, QSqlError::StatementError);
}

struct Linha {
    QVariant texto;
    QVariant item;
    QVariant chave;
};

// The open connection a fill reads on: the connection handed over, or the shared connection when the path
// handed over is its database file. Invalid when the fill needs a connection of its own.
QSqlDatabase conexaoAberta(const QVariant& conexao)
{
    if (conexao.metaType() == QMetaType::fromType<QSqlDatabase>()) {
        QSqlDatabase db = conexao.value<QSqlDatabase>();
        return db.isOpen() ? db : QSqlDatabase();
    }
    QSqlDatabase compartilhada = Conexao();
    const QString arquivo = QFileInfo(conexao.toString()).canonicalFilePath();
    if (compartilhada.isOpen() && !arquivo.isEmpty() &&
        arquivo == QFileInfo(compartilhada.databaseName()).canonicalFilePath())
        return compartilhada;
    return QSqlDatabase();
}

// The columns a fill reads: the item text, its code (empty: none) and the sort key (empty: none).
struct Colunas {
    QString texto;
    QString item;
    QString ordem;
};

// Reads the rows of a statement or a bare table name; false with the error filled on a failure.
bool leLinhas(const QSqlDatabase& db, const QString& query, const QVariantList& valores, const Colunas& colunas,
              std::vector<Linha>& linhas, QSqlError& erro)
{
    // A bare name, which no statement is, opens the whole table of that name.
    static const QRegularExpression nomeTabela(QStringLiteral(R"(^\s*\[?([A-Za-z_][A-Za-z0-9_]*)\]?\s*$)"));
    const QRegularExpressionMatch m = nomeTabela.match(query);
    QString sql = query;
    if (m.hasMatch())
        sql = QStringLiteral("SELECT * FROM \"%1\"").arg(m.captured(1));
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        erro = q.lastError();
        return false;
    }
    for (const QVariant& valor : valores)
        q.addBindValue(valor);
    if (!q.exec()) {
        erro = q.lastError();
        return false;
    }
    const QSqlRecord registro = q.record();
    const int colTexto = registro.indexOf(colunas.texto);
    const int colItem = colunas.item.isEmpty() ? -1 : registro.indexOf(colunas.item);
    const int colOrdem = colunas.ordem.isEmpty() ? -1 : registro.indexOf(colunas.ordem);
    if (colTexto < 0) {
        erro = erroFill(QStringLiteral("Coluna não encontrada: %1").arg(colunas.texto));
        return false;
    }
    if (!colunas.item.isEmpty() && colItem < 0) {
        erro = erroFill(QStringLiteral("Coluna não encontrada: %1").arg(colunas.item));
        return false;
    }
    if (!colunas.ordem.isEmpty() && colOrdem < 0) {
        erro = erroFill(QStringLiteral("Coluna não encontrada: %1").arg(colunas.ordem));
        return false;
    }
    while (q.next())
        linhas.push_back({q.value(colTexto), colItem < 0 ? QVariant() : q.value(colItem),
                          colOrdem < 0 ? QVariant() : q.value(colOrdem)});
    if (q.lastError().isValid()) {
        erro = q.lastError();
        return false;
    }
    return true;
}

// The rows in the fill's order; with no column to sort by, in the statement's.
void ordena(std::vector<Linha>& linhas, const Colunas& colunas)
{
    if (!colunas.ordem.isEmpty())
        std::stable_sort(linhas.begin(), linhas.end(),
                         [](const Linha& a, const Linha& b) { return comparaValores(a.chave, b.chave) < 0; });
}

// The rows of the fills read on open connections, sorted, kept for the process: screens and dialogs open the same
// catalogue lists again and again. A list is read again once its connection was reopened or anything was written to
// the database (what a mark tells); a fill inside a transaction neither takes nor keeps rows.
struct ListaGuardada {
    MarcaDados marca;
    std::vector<Linha> linhas;
};
constexpr qsizetype kLimiteListas = 256;

QHash<QString, ListaGuardada>& listasGuardadas()
{
    static QHash<QString, ListaGuardada> listas;
    return listas;
}

QString chaveLista(const QSqlDatabase& db, const QString& query, const QVariantList& valores, const Colunas& colunas)
{
    const QChar separador(0x1F);
    QString chave = db.connectionName() + separador + query + separador + colunas.texto + separador + colunas.item +
                    separador + colunas.ordem;
    for (const QVariant& valor : valores)
        chave += separador + QString::number(valor.typeId()) + (valor.isNull() ? QStringLiteral("!") : QString()) +
                 valor.toString();
    return chave;
}

// Reads a fill's rows, sorted, on an open connection, or takes them as kept since nothing changed.
bool linhasOrdenadas(const QSqlDatabase& db, const QString& query, const QVariantList& valores, const Colunas& colunas,
                     std::vector<Linha>& linhas, QSqlError& erro)
{
    const std::optional<MarcaDados> marca = MarcaDadosConexao(db);
    const QString chave = marca ? chaveLista(db, query, valores, colunas) : QString();
    auto& guardadas = listasGuardadas();
    if (marca) {
        const auto guardada = guardadas.constFind(chave);
        if (guardada != guardadas.cend() && guardada->marca == *marca) {
            linhas = guardada->linhas;
            return true;
        }
    }
    if (!leLinhas(db, query, valores, colunas, linhas, erro))
        return false;
    ordena(linhas, colunas);
    if (marca) {
        if (guardadas.size() >= kLimiteListas)
            guardadas.clear();
        guardadas.insert(chave, {*marca, linhas});
    }
    return true;
}

} // namespace

UCComboBox::UCComboBox(QWidget* parent, const QString& nome) : QWidget(parent), m_cmb(new QComboBox(this))
{
    setObjectName(nome);
    m_cmb->setObjectName(QStringLiteral("cmbBox"));
    m_cmb->setEditable(false);
    // The text typed chooses the item it starts, once the screen's handlers below have heard each character.
    new EscolhaPorDigitacao(m_cmb, this);
    m_cmb->installEventFilter(this);
    setFocusProxy(m_cmb);
    connect(m_cmb, &QComboBox::currentIndexChanged, this, [this](int indice) {
        m_indiceAnterior = std::exchange(m_indiceAtual, indice);
        // The list tells a pick of another item by the change of its item in the same turn of the event loop; the
        // item chosen picked again changes none.
        if (!std::exchange(m_mudouNestaVolta, true))
            QTimer::singleShot(0, this, [this] { m_mudouNestaVolta = false; });
    });
    QAbstractItemModel* itens = m_cmb->model();
    connect(itens, &QAbstractItemModel::rowsInserted, this, [this] { ++m_leituras; });
    connect(itens, &QAbstractItemModel::rowsRemoved, this, [this] { ++m_leituras; });
    connect(itens, &QAbstractItemModel::modelReset, this, [this] { ++m_leituras; });
    connect(m_cmb, &QComboBox::activated, this, [this](int indice) {
        if (m_confere && std::exchange(m_mudouNestaVolta, false)) {
            const int antes = m_indiceAnterior;
            // While the frame asks about the record shown, the list shows it: a save reads that record's item.
            if (m_cmb->currentIndex() == indice && indice != antes) {
                const QSignalBlocker silencio(m_cmb);
                m_cmb->setCurrentIndex(antes);
                m_indiceAtual = m_cmb->currentIndex();
            }
            const quint64 leituras = m_leituras;
            const std::optional<int> destino = m_confere(indice);
            // Refused, a list read again shows the item the screen chose in it, the record it shows; one not read
            // again, the item chosen before the pick.
            if (!destino || *destino < 0 || *destino >= m_cmb->count())
                return;
            if (m_cmb->currentIndex() != *destino) {
                const QSignalBlocker silencio(m_cmb);
                m_cmb->setCurrentIndex(*destino);
                m_indiceAnterior = m_leituras == leituras ? antes : -1;
                m_indiceAtual = m_cmb->currentIndex();
            }
        }
        Q_EMIT Click();
        Q_EMIT Escolha();
    });
    ajustaTamanho();
}

void UCComboBox::ajustaTamanho()
{
    const int altura = m_cmb->sizeHint().height();
    setFixedHeight(altura);
    m_cmb->setGeometry(0, 0, std::max(width() - platform::px(5), 0), altura);
}

void UCComboBox::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    ajustaTamanho();
}

void UCComboBox::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::FontChange)
        ajustaTamanho();
}

QColor UCComboBox::BackColor() const
{
    return m_cmb->palette().color(QPalette::Active, QPalette::Base);
}

void UCComboBox::setBackColor(const QColor& cor)
{
    AnotaFundo(this, cor);
    QPalette p = m_cmb->palette();
    DaFundo(p, QPalette::Base, cor, m_cmb);
    DaFundo(p, QPalette::Button, cor, m_cmb);
    m_cmb->setPalette(p);
}

QColor UCComboBox::ForeColor() const
{
    return m_cmb->palette().color(QPalette::Text);
}

void UCComboBox::setForeColor(const QColor& cor)
{
    QPalette p = m_cmb->palette();
    p.setColor(QPalette::Text, cor);
    p.setColor(QPalette::ButtonText, cor);
    m_cmb->setPalette(p);
}

void UCComboBox::Refresh()
{
    m_cmb->update();
}

void UCComboBox::setQuery(const QString& query, const QVariantList& valores)
{
    m_query = query;
    m_valores = valores;
}

void UCComboBox::setConexao(const QSqlDatabase& conexao)
{
    m_conexao = QVariant::fromValue(conexao);
}

void UCComboBox::setSorted(bool ordenado)
{
    m_sorted = ordenado;
    m_ordenaPorTexto = ordenado;
}

bool UCComboBox::preencheCombo()
{
    m_erro = QSqlError();
    std::vector<Linha> linhas;
    const Colunas colunas{m_campoTexto, m_campoItem, m_ordenaPorTexto ? m_campoTexto : m_campoItem};
    bool lido = false;
    if (const QSqlDatabase db = conexaoAberta(m_conexao); db.isOpen()) {
        lido = linhasOrdenadas(db, m_query, m_valores, colunas, linhas, m_erro);
    } else {
        const QString caminho = m_conexao.metaType() == QMetaType::fromType<QSqlDatabase>()
                                    ? m_conexao.value<QSqlDatabase>().databaseName()
                                    : m_conexao.toString();
        static quint64 contador = 0;
        const QString nomeConexao = QStringLiteral("UCComboBox-%1").arg(++contador);
        {
            const QSqlDatabase propria = AbreConexaoAvulsa(nomeConexao, caminho, &m_erro);
            lido = propria.isOpen() && leLinhas(propria, m_query, m_valores, colunas, linhas, m_erro);
        }
        FechaConexaoAvulsa(nomeConexao);
        if (lido)
            ordena(linhas, colunas);
    }
    if (!lido)
        return false;

    // The rows read up to the first that cannot be listed go into the list in one insertion: one by one, the list
    // would signal each and the combo box follow each. The inner combo box keeps the list model it was made with.
    auto* modelo = qobject_cast<QStandardItemModel*>(m_cmb->model());
    Q_ASSERT(modelo != nullptr);
    QList<QStandardItem*> itens;
    itens.reserve(static_cast<qsizetype>(linhas.size()));
    const int inicio = m_cmb->count();
    bool valido = true;
    for (const Linha& linha : linhas) {
        if (linha.texto.isNull()) {
            m_erro = erroFill(QStringLiteral("Uso inválido de Null: %1").arg(m_campoTexto));
            valido = false;
            break;
        }
        std::optional<qint64> codigo;
        if (!m_campoItem.isEmpty()) {
            codigo = comoCodigo(linha.item);
            if (!codigo) {
                m_erro = erroFill(QStringLiteral("Código inválido em %1").arg(m_campoItem));
                valido = false;
                break;
            }
        }
        auto* item = new QStandardItem(comoTexto(linha.texto));
        item->setData(codigo.value_or(inicio + itens.size()), kCodigoRole);
        itens.append(item);
    }
    if (!itens.isEmpty()) {
        const int selecionado = m_cmb->currentIndex();
        modelo->invisibleRootItem()->appendRows(itens);
        // The list does not select anything by itself when it gets its first items.
        if (selecionado < 0)
            m_cmb->setCurrentIndex(-1);
        m_newIndex = m_cmb->count() - 1;
    }
    return valido;
}

int UCComboBox::SelecionarItem(qint64 codigo)
{
    for (int i = 0; i < m_cmb->count(); ++i) {
        if (ItemData(i) == codigo) {
            setListIndex(i);
            break;
        }
    }
    return 0;
}

QVariant UCComboBox::Codigo() const
{
    const int indice = ListIndex();
    return indice < 0 ? QVariant(QMetaType::fromType<qlonglong>()) : QVariant(ItemData(indice));
}

void UCComboBox::setCodigo(const QVariant& codigo)
{
    if (codigo.isNull())
        setListIndex(-1);
    else
        SelecionarItem(codigo.toLongLong());
}

qint64 UCComboBox::ItemData(int indice) const
{
    if (indice < 0 || indice >= m_cmb->count())
        return 0;
    return m_cmb->itemData(indice, kCodigoRole).toLongLong();
}

void UCComboBox::setItemData(int indice, qint64 codigo)
{
    if (indice >= 0 && indice < m_cmb->count())
        m_cmb->setItemData(indice, codigo, kCodigoRole);
}

QString UCComboBox::list(int indice) const
{
    if (indice < 0 || indice >= m_cmb->count())
        return QString();
    return m_cmb->itemText(indice);
}

void UCComboBox::setList(int indice, const QString& texto)
{
    if (indice >= 0 && indice < m_cmb->count())
        m_cmb->setItemText(indice, texto);
}

int UCComboBox::ListCount() const
{
    return m_cmb->count();
}
int UCComboBox::ListIndex() const
{
    return m_cmb->currentIndex();
}

void UCComboBox::setListIndex(int indice)
{
    if (indice < -1 || indice >= m_cmb->count() || indice == m_cmb->currentIndex())
        return;
    m_cmb->setCurrentIndex(indice);
    Q_EMIT Click();
}

QString UCComboBox::Text() const
{
    return m_cmb->currentIndex() < 0 ? QString() : m_cmb->currentText();
}

bool UCComboBox::setText(const QString& texto)
{
    const int indice = m_cmb->findText(texto, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (indice < 0)
        return false;
    setListIndex(indice);
    return true;
}

void UCComboBox::escolheTexto(const QString& texto)
{
    if (texto.isEmpty())
        setListIndex(-1);
    else
        setText(texto);
}

void UCComboBox::Clear()
{
    m_cmb->clear();
    m_newIndex = -1;
}

void UCComboBox::AddItem(const QString& texto, int indice)
{
    // The list does not select anything by itself when it gets its first item.
    const int selecionado = m_cmb->currentIndex();
    const int posicao = indice < 0 || indice > m_cmb->count() ? m_cmb->count() : indice;
    m_cmb->insertItem(posicao, texto);
    if (selecionado < 0)
        m_cmb->setCurrentIndex(-1);
    m_newIndex = posicao;
}

void UCComboBox::RemoveItem(int indice)
{
    if (indice < 0 || indice >= m_cmb->count())
        return;
    const bool eraSelecionado = indice == m_cmb->currentIndex();
    m_cmb->removeItem(indice);
    if (eraSelecionado)
        m_cmb->setCurrentIndex(-1);
}

bool UCComboBox::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != m_cmb || m_reenviando)
        return QWidget::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab)
            return false;
        int keyCode = teclado::CodigoTecla(tecla);
        if (keyCode != 0) {
            Q_EMIT TeclaPressionada(keyCode, teclado::Deslocamento(tecla->modifiers()));
            if (keyCode == 0)
                return true;
        }
        const int original = teclado::CodigoCaractere(tecla);
        if (original == 0)
            return false;
        int keyAscii = original;
        Q_EMIT TeclaDigitada(keyAscii);
        // A space is part of the name being typed ("BELO HORIZONTE"): the list looks for it as for any other
        // character instead of opening, so that Enter after the name moves on. The search is the typed text's
        // (EscolhaPorDigitacao), which hears the key after this filter.
        const bool espaco = keyAscii == teclado::vbKeySpace && !m_cmb->view()->isVisible();
        if (keyAscii == original && !espaco)
            return false;
        if (keyAscii != 0) {
            // The handler typed another character, or a space: the list searches for that one.
            QKeyEvent outra(QEvent::KeyPress, 0, tecla->modifiers(), QString(QChar(keyAscii)));
            m_reenviando = true;
            QCoreApplication::sendEvent(m_cmb, &outra);
            m_reenviando = false;
        }
        return true;
    }
    case QEvent::KeyRelease: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        int keyCode = teclado::CodigoTecla(tecla);
        if (keyCode != 0 && keyCode != teclado::vbKeyTab)
            Q_EMIT TeclaSolta(keyCode, teclado::Deslocamento(tecla->modifiers()));
        return false;
    }
    case QEvent::MouseButtonDblClick:
        Q_EMIT DblClick();
        return false;
    default:
        return false;
    }
}

void UCComboBox::LePropriedades(const QVariantHash& propriedades)
{
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("BackColor"));
        v && CorGuardada(*v, palette()).isValid())
        setBackColor(CorGuardada(*v, m_cmb->palette()));
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("ForeColor"));
        v && CorGuardada(*v, palette()).isValid())
        setForeColor(CorGuardada(*v, m_cmb->palette()));
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("Enabled")))
        setEnabled(v->toBool());
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("Font")); v && v->canConvert<QFont>())
        setFont(v->value<QFont>());
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("BackStyle")))
        m_backStyle = v->toInt();
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("BorderStyle")))
        m_borderStyle = v->toInt();
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("Query")))
        setQuery(v->toString());
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("Conexao")))
        m_conexao = *v;
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("CampoItem")))
        m_campoItem = v->toString();
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("CampoTexto")))
        m_campoTexto = v->toString();
    // The stored setting is reported by Sorted but does not change the order a fill uses.
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("Sorted")))
        m_sorted = v->toBool();
}

QVariantHash UCComboBox::GravaPropriedades() const
{
    QVariantHash p;
    const QPalette padrao;
    if (BackColor() != padrao.color(QPalette::Base))
        p.insert(QStringLiteral("BackColor"), BackColor());
    if (ForeColor() != padrao.color(QPalette::Text))
        p.insert(QStringLiteral("ForeColor"), ForeColor());
    if (!isEnabled())
        p.insert(QStringLiteral("Enabled"), false);
    if (testAttribute(Qt::WA_SetFont))
        p.insert(QStringLiteral("Font"), font());
    if (m_backStyle != 0)
        p.insert(QStringLiteral("BackStyle"), m_backStyle);
    if (m_borderStyle != 0)
        p.insert(QStringLiteral("BorderStyle"), m_borderStyle);
    if (!m_query.isEmpty())
        p.insert(QStringLiteral("Query"), m_query);
    if (m_conexao.metaType().id() == QMetaType::QString && !m_conexao.toString().isEmpty())
        p.insert(QStringLiteral("Conexao"), m_conexao);
    if (!m_campoItem.isEmpty())
        p.insert(QStringLiteral("CampoItem"), m_campoItem);
    if (!m_campoTexto.isEmpty())
        p.insert(QStringLiteral("CampoTexto"), m_campoTexto);
    if (m_sorted)
        p.insert(QStringLiteral("Sorted"), true);
    return p;
}

} // namespace zev
