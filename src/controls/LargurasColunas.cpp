#include "controls/LargurasColunas.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zev {

// What a font's texts of the printable characters of the first 256 measure laid out on one line, taken from their
// characters and the pairs they make: the text engine adds the advance of each character's glyph and, between two
// glyphs, the pair's kerning; a line ends with what its last glyph reaches past its advance. Each figure is measured
// once, when a text first needs it, in 64ths of a pixel, the text engine's unit, so that the sum is the width the
// engine adds up.
struct MedidasFonte {
    // The characters measured so: the printable ones of the first 256, but the soft hyphen, which the text engine
    // shows only where it breaks a line.
    static constexpr int kCaracteres = (0x7F - 0x20) + (0x100 - 0xA0);
    static constexpr qint16 kNaoMedido = std::numeric_limits<qint16>::min();
    // A pair the engine does not set as two glyphs (a ligature): a text holding it is measured otherwise.
    static constexpr qint16 kSemPar = std::numeric_limits<qint16>::max();

    std::array<qint32, kCaracteres> avancos;
    std::array<qint32, kCaracteres> saliencias;
    std::vector<qint16> pares;
    // Cleared when a text laid out measures otherwise than its characters and pairs add up to: from then on the
    // font's texts are bounded by their advances alone.
    bool somaExata = true;

    MedidasFonte()
    {
        avancos.fill(-1);
        saliencias.fill(-1);
    }
};

namespace {

// Where a character stands in a font's measures; -1 for one they do not hold.
int posicaoMedida(char16_t c)
{
    if (c >= 0x20 && c < 0x7F)
        return c - 0x20;
    if (c >= 0xA0 && c <= 0xFF && c != 0xAD)
        return (0x7F - 0x20) + (c - 0xA0);
    return -1;
}

// Shares `sobra` among the shortfalls in proportion to them, each getting at most its own; what each gets.
QVector<int> reparte(const QVector<int>& faltas, int sobra)
{
    QVector<int> partes(faltas.size(), 0);
    const qint64 total = std::accumulate(faltas.cbegin(), faltas.cend(), qint64(0));
    if (total <= 0 || sobra <= 0)
        return partes;
    if (total <= sobra)
        return faltas;
    for (qsizetype i = 0; i < faltas.size(); ++i)
        partes[i] = static_cast<int>(qint64(faltas[i]) * sobra / total);
    return partes;
}

// A text laid out as the item view lays it out, so that the width is the one it draws.
qreal larguraDisposta(QString texto, const QFont& fonte)
{
    QTextLayout disposicao(texto.replace(QLatin1Char('\n'), QChar::LineSeparator), fonte);
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WordWrap);
    disposicao.setTextOption(opcao);
    qreal largura = 0;
    disposicao.beginLayout();
    for (QTextLine linha = disposicao.createLine(); linha.isValid(); linha = disposicao.createLine()) {
        linha.setLineWidth(1e6);
        largura = std::max(largura, linha.naturalTextWidth());
    }
    disposicao.endLayout();
    return largura;
}

// The width of each text laid out, by font, shared by every grid of the program: a grid's texts are measured again
// whenever its rows change, it is resized or it scrolls, a screen opened again shows the texts it showed before, and
// laying a text out costs far more than finding it.
struct MedidasTextos {
    QHash<QString, QHash<QString, qreal>> porFonte;
    qsizetype quantas = 0;
    // The room each heading asks, by the header's font and the heading's text.
    QHash<QString, int> cabecalhos;
    // What each font's characters and pairs measure (a node's value stays where it is as others are added).
    std::unordered_map<QString, MedidasFonte> fontes;
};

MedidasTextos& medidasTextos()
{
    static MedidasTextos medidas;
    return medidas;
}

qint32 emSexagesimosQuartos(qreal pixels)
{
    return qRound(pixels * 64);
}

qint32 avanco(MedidasFonte& medidas, int posicao, char16_t c, const QFont& fonte)
{
    qint32& avanco = medidas.avancos[posicao];
    if (avanco < 0)
        avanco = emSexagesimosQuartos(QFontMetricsF(fonte).horizontalAdvance(QChar(c)));
    return avanco;
}

// The width of the text in 64ths of a pixel, laid out on one line as the item view lays it out, from its characters
// and their pairs; none when a character or a pair is not one the font's sum holds.
std::optional<qint64> somaMedida(MedidasFonte& medidas, QStringView texto, const QFont& fonte)
{
    qint64 soma = 0;
    int anterior = -1;
    char16_t caractereAnterior = 0;
    for (const QChar letra : texto) {
        const char16_t c = letra.unicode();
        const int posicao = posicaoMedida(c);
        if (posicao < 0)
            return std::nullopt;
        soma += avanco(medidas, posicao, c, fonte);
        if (anterior >= 0) {
            if (medidas.pares.empty())
                medidas.pares.assign(std::size_t(MedidasFonte::kCaracteres) * MedidasFonte::kCaracteres,
                                     MedidasFonte::kNaoMedido);
            qint16& par = medidas.pares[std::size_t(anterior) * MedidasFonte::kCaracteres + posicao];
            if (par == MedidasFonte::kNaoMedido) {
                const QString dois = QString(QChar(caractereAnterior)) + QChar(c);
                QTextLayout disposicao(dois, fonte);
                QTextOption opcao;
                opcao.setFlags(QTextOption::IncludeTrailingSpaces);
                disposicao.setTextOption(opcao);
                disposicao.beginLayout();
                disposicao.createLine().setLineWidth(1e6);
                disposicao.endLayout();
                qsizetype glifos = 0;
                for (const QGlyphRun& corrida : disposicao.glyphRuns())
                    glifos += corrida.glyphIndexes().size();
                const qint32 kerning = emSexagesimosQuartos(QFontMetricsF(fonte).horizontalAdvance(dois)) -
                                       avanco(medidas, anterior, caractereAnterior, fonte) -
                                       avanco(medidas, posicao, c, fonte);
                par = glifos == 2 && kerning > MedidasFonte::kNaoMedido && kerning < MedidasFonte::kSemPar
                          ? static_cast<qint16>(kerning)
                          : MedidasFonte::kSemPar;
            }
            if (par == MedidasFonte::kSemPar)
                return std::nullopt;
            soma += par;
        }
        anterior = posicao;
        caractereAnterior = c;
    }
    if (anterior < 0)
        return 0;
    qint32& saliencia = medidas.saliencias[anterior];
    if (saliencia < 0)
        saliencia = std::max(0, emSexagesimosQuartos(larguraDisposta(QString(QChar(caractereAnterior)), fonte)) -
                                    avanco(medidas, anterior, caractereAnterior, fonte));
    return soma + saliencia;
}

// The text less the blanks at its end, which a line leaves out of its width.
QStringView semBrancosFinais(QStringView texto)
{
    while (!texto.isEmpty() && texto.back().isSpace())
        texto.chop(1);
    return texto;
}

} // namespace

LargurasColunas::LargurasColunas(QTableView* visao, std::function<int()> linhasGuardadas)
    : QObject(visao), m_visao(visao), m_viewport(visao->viewport()), m_linhasGuardadas(std::move(linhasGuardadas))
{
    m_viewport->installEventFilter(this);
    m_visao->horizontalHeader()->installEventFilter(this);
    // A heading's room is measured once; what changes it forgets it.
    connect(m_visao->horizontalHeader(), &QHeaderView::sectionCountChanged, this, [this] { m_dicas.clear(); });
    connect(m_visao->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this] { m_dicas.clear(); });
    // A column the user widens or narrows keeps the width chosen as its own, and gives none of it to a figure.
    connect(m_visao->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int coluna, int, int largura) {
        if (!m_aplicando && largura > 0 && coluna < m_base.size() && m_base[coluna] > 0) {
            m_base[coluna] = largura;
            m_escolhidas.insert(coluna);
        }
    });
    connect(m_visao->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (medeVisiveis())
            aplica();
    });
    ligaModelo();
}

bool LargurasColunas::ehFigura(const QString& texto)
{
    // A unit after a figure is a short word or two ("t", "R$/t", "kg Au"); a longer text is a name that holds a
    // figure.
    constexpr int kUnidade = 12;
    const QString aparado = texto.trimmed();
    const auto espaco = std::find_if(aparado.cbegin(), aparado.cend(), [](QChar c) { return c.isSpace(); });
    if (espaco != aparado.cend() && QStringView(espaco, aparado.cend()).trimmed().size() > kUnidade)
        return false;
    bool digito = false;
    for (const QChar c : QStringView(aparado.cbegin(), espaco)) {
        if (c.isLetter())
            return false;
        digito = digito || c.isDigit();
    }
    return digito;
}

void LargurasColunas::defineRodapes(std::function<QString(int)> rodape, int margem)
{
    m_rodape = std::move(rodape);
    m_margemRodape = margem;
    remede();
}

void LargurasColunas::rodapeMudou(int coluna)
{
    if (!m_rodape)
        return;
    anotaRodape(coluna);
    aplica();
}

void LargurasColunas::defineLargura(int coluna, int pixels)
{
    if (coluna < 0)
        return;
    if (coluna >= m_base.size())
        m_base.resize(coluna + 1, -1);
    m_base[coluna] = std::max(0, pixels);
    aplica();
}

int LargurasColunas::largura(int coluna) const
{
    return coluna >= 0 && coluna < m_base.size() ? m_base[coluna] : -1;
}

void LargurasColunas::remede()
{
    ligaModelo();
    esquece();
    m_dicas.clear();
    const QAbstractItemModel* modelo = m_visao->model();
    if (modelo != nullptr) {
        const int guardadas =
            m_linhasGuardadas ? std::min(m_linhasGuardadas(), modelo->rowCount()) : modelo->rowCount();
        mede(0, guardadas - 1, 0, modelo->columnCount() - 1);
        for (int c = 0; m_rodape && c < modelo->columnCount(); ++c)
            anotaRodape(c);
    }
    medeVisiveis();
    aplica();
}

bool LargurasColunas::eventFilter(QObject* objeto, QEvent* evento)
{
    // The view is not asked for its viewport here: while the view is being destroyed its viewport still sends
    // events, and the view is no longer a scroll area then.
    if (evento->type() == QEvent::Resize && objeto == m_viewport) {
        medeVisiveis();
        aplica();
    } else if ((evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange) &&
               objeto != m_viewport) {
        m_dicas.clear();
        m_chaveFonteCabecalho.clear();
    }
    return QObject::eventFilter(objeto, evento);
}

void LargurasColunas::ligaModelo()
{
    QAbstractItemModel* modelo = m_visao->model();
    if (modelo == m_modeloLigado)
        return;
    m_dicas.clear();
    if (m_modeloLigado != nullptr)
        disconnect(m_modeloLigado, nullptr, this, nullptr);
    m_modeloLigado = modelo;
    if (modelo == nullptr)
        return;
    const auto medeDeNovo = [this] {
        if (!m_adiada)
            remede();
    };
    connect(modelo, &QAbstractItemModel::modelReset, this, medeDeNovo);
    connect(modelo, &QAbstractItemModel::layoutChanged, this, medeDeNovo);
    // Cells change one by one as a screen fills its grid: the columns are laid out again only when a text asks
    // more room than any before it.
    connect(modelo, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& inicio, const QModelIndex& fim) {
        if (mede(inicio.row(), fim.row(), inicio.column(), fim.column()))
            aplica();
    });
    // A heading's text changes the room its column asks.
    connect(modelo, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientacao, int primeira, int ultima) {
                if (orientacao != Qt::Horizontal)
                    return;
                // Only the headings named are measured again: a screen gives its headings one by one.
                for (int c = std::max(0, primeira); c <= ultima && c < m_dicas.size(); ++c)
                    m_dicas[c] = -1;
                aplica();
            });
    connect(modelo, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& pai, int primeira, int ultima) {
        if (pai.isValid())
            return;
        // Rows the model has only counted are measured when they come into view, as they are read.
        const int guardadas = m_linhasGuardadas ? m_linhasGuardadas() : ultima + 1;
        const bool novas = mede(primeira, std::min(ultima, guardadas - 1), 0, m_visao->model()->columnCount() - 1);
        if (medeVisiveis() || novas)
            aplica();
    });
}

void LargurasColunas::esquece()
{
    m_necessidades.fill(Necessidade());
}

bool LargurasColunas::mede(int primeira, int ultima, int colunaInicial, int colunaFinal)
{
    const QAbstractItemModel* modelo = m_visao->model();
    if (modelo == nullptr || primeira < 0)
        return false;
    ultima = std::min(ultima, modelo->rowCount() - 1);
    colunaFinal = std::min(colunaFinal, modelo->columnCount() - 1);
    if (m_necessidades.size() < modelo->columnCount())
        m_necessidades.resize(modelo->columnCount());
    // The item view's text stands this far from each side of its cell.
    m_margemCelula = m_visao->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_visao) + 1;
    bool mudou = false;
    for (int coluna = std::max(0, colunaInicial); coluna <= colunaFinal; ++coluna) {
        if (m_visao->isColumnHidden(coluna))
            continue;
        for (int linha = primeira; linha <= ultima; ++linha) {
            if (m_visao->isRowHidden(linha))
                continue;
            const QModelIndex indice = modelo->index(linha, coluna);
            const QString texto = indice.data(Qt::DisplayRole).toString();
            if (cabe(indice, coluna, texto))
                continue;
            mudou = anota(coluna, texto, precisa(indice, texto)) || mudou;
        }
    }
    return mudou;
}

void LargurasColunas::anotaRodape(int coluna)
{
    // The footer cuts its text short by the fraction of a pixel.
    const QString texto = m_rodape(coluna);
    anota(coluna, texto, qCeil(QFontMetricsF(m_visao->font()).horizontalAdvance(texto)) + 2 * m_margemRodape);
}

bool LargurasColunas::anota(int coluna, const QString& texto, int pixels)
{
    if (coluna < 0 || pixels <= 0 || texto.trimmed().isEmpty())
        return false;
    if (m_necessidades.size() <= coluna)
        m_necessidades.resize(coluna + 1);
    int& alvo = ehFigura(texto) ? m_necessidades[coluna].figura : m_necessidades[coluna].texto;
    if (pixels <= alvo)
        return false;
    alvo = pixels;
    return true;
}

bool LargurasColunas::medeVisiveis()
{
    const QAbstractItemModel* modelo = m_visao->model();
    if (modelo == nullptr || modelo->rowCount() == 0 || !m_visao->isVisible())
        return false;
    const int primeira = std::max(0, m_visao->rowAt(0));
    const int ultima = m_visao->rowAt(m_visao->viewport()->height() - 1);
    return mede(primeira, ultima < 0 ? modelo->rowCount() - 1 : ultima, 0, modelo->columnCount() - 1);
}

MedidasFonte& LargurasColunas::medidasFonte(const QFont& fonte) const
{
    // A font's key is costly to build and nearly every cell is in the grid's own font.
    if (!(fonte == m_ultimaFonte) || m_medidasUltimaFonte == nullptr) {
        m_ultimaFonte = fonte;
        m_chaveUltimaFonte = fonte.key();
        m_medidasUltimaFonte = &medidasTextos().fontes[m_chaveUltimaFonte];
    }
    return *m_medidasUltimaFonte;
}

qreal LargurasColunas::larguraTexto(const QString& texto, const QFont& fonte) const
{
    // A grid scrolled through a long list sees many texts: past a few thousand kept, the widths are begun afresh.
    constexpr qsizetype kGuardadas = 4096;
    MedidasTextos& guardadas = medidasTextos();
    if (guardadas.quantas >= kGuardadas) {
        guardadas.porFonte.clear();
        guardadas.quantas = 0;
    }
    MedidasFonte& medidas = medidasFonte(fonte);
    QHash<QString, qreal>& larguras = guardadas.porFonte[m_chaveUltimaFonte];
    if (const auto medida = larguras.constFind(texto); medida != larguras.cend())
        return medida.value();
    const qreal largura = larguraDisposta(texto, fonte);
    // Each text laid out checks the sum its characters and pairs give, which spares laying out the others.
    if (medidas.somaExata) {
        const std::optional<qint64> soma = somaMedida(medidas, semBrancosFinais(texto), fonte);
        if (soma && *soma != emSexagesimosQuartos(largura))
            medidas.somaExata = false;
    }
    larguras.insert(texto, largura);
    ++guardadas.quantas;
    return largura;
}

int LargurasColunas::dicaCabecalho(int coluna) const
{
    if (m_dicas.size() <= coluna)
        m_dicas.resize(coluna + 1, -1);
    if (m_dicas[coluna] >= 0)
        return m_dicas[coluna];
    const QHeaderView* cabecalho = m_visao->horizontalHeader();
    // A hidden section asks no room, which it would keep once shown.
    if (cabecalho->isSectionHidden(coluna))
        return cabecalho->sectionSizeHint(coluna);
    // A screen opened again shows the headings it showed before: their room is kept by font and text, for every
    // grid (a heading with a picture or the sort mark is measured each time).
    const QAbstractItemModel* modelo = m_visao->model();
    const bool guarda = modelo != nullptr &&
                        !modelo->headerData(coluna, Qt::Horizontal, Qt::DecorationRole).isValid() &&
                        !(cabecalho->isSortIndicatorShown() && cabecalho->sortIndicatorSection() == coluna);
    QString chave;
    if (guarda) {
        if (m_chaveFonteCabecalho.isEmpty())
            m_chaveFonteCabecalho = cabecalho->style()->name() + QChar(0x1F) + cabecalho->font().key();
        chave = m_chaveFonteCabecalho + QChar(0x1F) +
                modelo->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
        QHash<QString, int>& cabecalhos = medidasTextos().cabecalhos;
        if (const auto dica = cabecalhos.constFind(chave); dica != cabecalhos.cend())
            return m_dicas[coluna] = dica.value();
        constexpr qsizetype kGuardados = 4096;
        if (cabecalhos.size() >= kGuardados)
            cabecalhos.clear();
    }
    const int dica = cabecalho->sectionSizeHint(coluna);
    m_dicas[coluna] = dica;
    if (guarda)
        medidasTextos().cabecalhos.insert(chave, dica);
    return dica;
}

bool LargurasColunas::cabe(const QModelIndex& indice, int coluna, const QString& texto) const
{
    // Most cells of a long grid ask less room than their column's widest text. A text of the font's measured
    // characters is as wide as its characters and pairs add up to, which costs far less than laying it out; any other,
    // or any once a font's texts laid out showed the sum to be off, is bounded by the sum of its characters' advances
    // alone, with a margin for the pairs that shaping sets wider apart. When the text's width fits in what the column
    // already asks, it cannot ask more, and laying it out is spared.
    if (coluna >= m_necessidades.size())
        return false;
    const int alvo = ehFigura(texto) ? m_necessidades[coluna].figura : m_necessidades[coluna].texto;
    if (alvo <= 0 || indice.data(Qt::DecorationRole).isValid())
        return false;
    const QVariant fonte = indice.data(Qt::FontRole);
    const QFont& letra = fonte.isValid() ? fonte.value<QFont>() : m_visao->font();
    MedidasFonte& medidas = medidasFonte(letra);
    qreal largura = 0;
    if (const std::optional<qint64> soma =
            medidas.somaExata ? somaMedida(medidas, semBrancosFinais(texto), letra) : std::nullopt) {
        largura = static_cast<qreal>(*soma) / 64;
    } else {
        qreal avancos = 0;
        for (const QChar c : texto) {
            // A tab stretches to the next stop, and a control character is drawn otherwise than alone.
            const int posicao = posicaoMedida(c.unicode());
            if (posicao < 0 && c.unicode() != 0xAD)
                return false;
            avancos += posicao < 0 ? QFontMetricsF(letra).horizontalAdvance(c)
                                   : static_cast<qreal>(avanco(medidas, posicao, c.unicode(), letra)) / 64;
        }
        largura = avancos * 1.05 + 1;
    }
    return qCeil(largura) + 2 * m_margemCelula + (m_visao->showGrid() ? 1 : 0) <= alvo;
}

int LargurasColunas::precisa(const QModelIndex& indice, QString texto) const
{
    while (!texto.isEmpty() && texto.back().isSpace())
        texto.chop(1);
    if (texto.isEmpty())
        return 0;
    const QVariant fonte = indice.data(Qt::FontRole);
    const qreal largura = larguraTexto(texto, fonte.isValid() ? fonte.value<QFont>() : m_visao->font());
    // The item view's text stands this far from each side of its cell.
    const int margem = m_visao->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_visao) + 1;
    // The grid line takes the last pixel of the column.
    int pixels = qCeil(largura) + 2 * margem + (m_visao->showGrid() ? 1 : 0);
    if (indice.data(Qt::DecorationRole).isValid()) {
        const int icone = m_visao->iconSize().isValid()
                              ? m_visao->iconSize().width()
                              : m_visao->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_visao);
        pixels += icone + 2 * margem;
    }
    return pixels;
}

void LargurasColunas::aplica()
{
    if (m_aplicando)
        return;
    m_aplicando = true;
    QHeaderView* cabecalho = m_visao->horizontalHeader();
    QVector<int> colunas;
    for (int c = 0; c < m_base.size() && c < cabecalho->count(); ++c)
        if (m_base[c] > 0 && !m_visao->isColumnHidden(c))
            colunas.append(c);
    const auto necessidade = [this](int c) { return c < m_necessidades.size() ? m_necessidades[c] : Necessidade(); };
    QVector<int> larguras;
    int ocupada = 0;
    for (int c : std::as_const(colunas)) {
        larguras.append(m_base[c]);
        ocupada += m_base[c];
    }
    int sobra = m_visao->viewport()->width() - ocupada;

    // The figures first, from the free room.
    QVector<int> faltas;
    for (qsizetype i = 0; i < colunas.size(); ++i)
        faltas.append(std::max(0, necessidade(colunas[i]).figura - larguras[i]));
    QVector<int> partes = reparte(faltas, sobra);
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        larguras[i] += partes[i];
        sobra -= partes[i];
        faltas[i] -= partes[i];
    }
    // A figure still short takes the room other columns hold beyond their heading and texts.
    int falta = std::accumulate(faltas.cbegin(), faltas.cend(), 0);
    for (qsizetype i = 0; i < colunas.size() && falta > 0; ++i) {
        if (faltas[i] > 0)
            continue;
        const int cede = std::min(cedivel(colunas[i], larguras[i]), falta);
        larguras[i] -= cede;
        sobra += cede;
        falta -= cede;
    }
    // What no room covers widens the column past the grid.
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        larguras[i] += faltas[i];
        sobra -= faltas[i];
    }
    // Then the other texts and the headings, from what room is left.
    for (qsizetype i = 0; i < colunas.size(); ++i)
        faltas[i] = std::max({0, necessidade(colunas[i]).texto - larguras[i], dicaCabecalho(colunas[i]) - larguras[i]});
    partes = reparte(faltas, sobra);
    for (qsizetype i = 0; i < colunas.size(); ++i)
        larguras[i] += partes[i];
    figurasNaBorda(colunas, larguras);
    for (qsizetype i = 0; i < colunas.size(); ++i)
        cabecalho->resizeSection(colunas[i], larguras[i]);
    m_aplicando = false;
}

int LargurasColunas::cedivel(int coluna, int largura) const
{
    // A heading of several lines asks its room line by line, which its hint does not tell: its column keeps its width.
    const QAbstractItemModel* modelo = m_visao->horizontalHeader()->model();
    if (modelo == nullptr || m_escolhidas.contains(coluna) ||
        modelo->headerData(coluna, Qt::Horizontal).toString().contains(QLatin1Char('\n')))
        return 0;
    const Necessidade precisa = coluna < m_necessidades.size() ? m_necessidades[coluna] : Necessidade();
    return std::max(0, largura - std::max({dicaCabecalho(coluna), precisa.figura, precisa.texto}));
}

void LargurasColunas::figurasNaBorda(const QVector<int>& colunas, QVector<int>& larguras) const
{
    // The column that the grid's right edge crosses with the grid scrolled to its left, where it would cut the
    // figures in it short.
    const QHeaderView* cabecalho = m_visao->horizontalHeader();
    const int borda = m_visao->viewport()->width();
    int inicio = 0;
    qsizetype cortada = -1;
    for (int visual = 0; visual < cabecalho->count() && inicio < borda; ++visual) {
        const int logica = cabecalho->logicalIndex(visual);
        if (cabecalho->isSectionHidden(logica))
            continue;
        const qsizetype i = colunas.indexOf(logica);
        const int largura = i >= 0 ? larguras[i] : cabecalho->sectionSize(logica);
        if (inicio + largura > borda) {
            cortada = i;
            break;
        }
        inicio += largura;
    }
    // A column wider than the grid is cut wherever it stands.
    if (cortada < 0 || colunas[cortada] >= m_necessidades.size() || m_necessidades[colunas[cortada]].figura <= 0 ||
        larguras[cortada] > borda)
        return;
    QVector<int> cedem;
    for (qsizetype i = 0; i < colunas.size(); ++i)
        cedem.append(cabecalho->visualIndex(colunas[i]) < cabecalho->visualIndex(colunas[cortada])
                         ? cedivel(colunas[i], larguras[i])
                         : 0);
    int alem = inicio + larguras[cortada] - borda;
    if (std::accumulate(cedem.cbegin(), cedem.cend(), 0) >= alem) {
        for (qsizetype i = 0; i < colunas.size() && alem > 0; ++i) {
            const int cede = std::min(cedem[i], alem);
            larguras[i] -= cede;
            alem -= cede;
        }
        return;
    }
    // It cannot come whole into view: it starts at the edge, the column before it taking the room left in view.
    for (int visual = cabecalho->visualIndex(colunas[cortada]) - 1; visual >= 0; --visual) {
        const qsizetype i = colunas.indexOf(cabecalho->logicalIndex(visual));
        if (i >= 0) {
            larguras[i] += borda - inicio;
            return;
        }
    }
}

} // namespace zev
