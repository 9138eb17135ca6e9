/*
 * Joins a shared two-dimensional array to an inner table view, its two cell editors, a title and a
 * footer bar, and turns their Qt signals into the grid's own events. Column settings live in
 * m_colunas and cell values in m_matriz; the model is told whenever either changes what is shown.
 * Reading and writing the current row goes first to a value being accepted, then to an open
 * editor, and to the array last. Code that replaces the columns ends the edit first, stores them,
 * resets the model through reassocia and only then sets widths and hidden columns. Header, footer
 * and printed table draw on the same column settings.
 */
#include "controls/GradeMatriz.h"

#include "controls/DelegadoGradeMatriz.h"
#include "controls/EditorCelula.h"
#include "controls/EditorLista.h"
#include "controls/LargurasColunas.h"
#include "controls/MarcasFalha.h"
#include "controls/ModeloGradeMatriz.h"
#include "controls/QuebraLinhas.h"
#include "controls/RodapeGrade.h"
#include "controls/SeletoresLinha.h"
#include "controls/Teclado.h"
#include "controls/VigiaDigitos.h"
#include "controls/VisaoGradeMatriz.h"
#include "core/Numeros.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace zev {

using platform::px;

QString GradeMatriz::textoExibivel(QString texto)
{
    // The pair must go before the lone return: the other way round "A\r\nB" would become "A\n\nB"
    // and show an empty line between the two.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

// The column is not checked here, so the caller must pass an existing one.
QString GradeMatriz::legendaExibida(int coluna) const
{
    const QString legenda = textoExibivel(m_colunas[coluna].legenda);
    // A heading of one line is never broken to the column's width; only the line breaks written in
    // the legend itself remain.
    if (m_linhasCabecalho < 2)
        return legenda;
    const QHeaderView* cabecalho = m_visao->horizontalHeader();
    // The header keeps its margin on both sides of the text: a section of 100 pixels with a margin
    // of 4 leaves 92 for the words.
    const int largura = cabecalho->sectionSize(coluna) -
                        2 * cabecalho->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecalho);
    // The header asks for each heading whenever it paints or measures: each is broken into lines once for its
    // width and font.
    if (m_legendasQuebradas.size() < quantidadeColunas())
        m_legendasQuebradas.resize(quantidadeColunas());
    LegendaQuebrada& quebrada = m_legendasQuebradas[coluna];
    // The stored entry carries the width, legend and font it was made from, so nobody has to clear
    // it: after new columns, a resize or a font change the comparison fails and the lines are made
    // again.
    if (quebrada.largura != largura || quebrada.legenda != legenda || !(quebrada.fonte == cabecalho->font())) {
        quebrada.largura = largura;
        quebrada.legenda = legenda;
        quebrada.fonte = cabecalho->font();
        quebrada.linhas = QuebraLinhas(legenda, cabecalho->fontMetrics(), largura);
    }
    return quebrada.linhas;
}

// The types do not count: the number 5 equals the text "5", so a value list built with numbers
// also matches an array filled with texts.
bool GradeMatriz::mesmoValor(const QVariant& a, const QVariant& b)
{
    return a.toString() == b.toString();
}

GradeMatriz::GradeMatriz(QWidget* parent) : QWidget(parent)
{
    // m_matriz is never left null, here or in setMatriz, because the cell methods use it without
    // asking.
    m_matriz = std::make_shared<MatrizGrade>();
    m_vigia = new VigiaDigitos(this, m_digitacao);
    m_modelo = new ModeloGradeMatriz(this);
    m_visao = new VisaoGradeMatriz(this);
    // Before the model: the header then needs no rewiring to it.
    m_visao->setVerticalHeader(new SeletoresLinha(m_visao));
    m_visao->setModel(m_modelo);
    m_visao->setItemDelegate(new DelegadoGradeMatriz(this));
    // Nothing is ever selected in the view; the current index alone says where the user is, which
    // is why reassocia moves it with NoUpdate.
    m_visao->setSelectionMode(QAbstractItemView::NoSelection);
    // Qt's own editing is off, since the grid opens m_editor and m_editorLista itself and decides
    // when their values are written.
    m_visao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With the view's own Tab handling off, the key is left to the grid, which may skip cells or
    // lead out to the next control.
    m_visao->setTabKeyNavigation(false);
    m_visao->setWordWrap(true);
    m_visao->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_visao->horizontalHeader()->setSectionsMovable(false);
    m_visao->horizontalHeader()->setHighlightSections(false);
    m_visao->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A heading is no cell: a press on it, or a drag over the headings, leaves the current cell where it is (the view
    // would take the first row on view, which in a list of the records is another record).
    disconnect(m_visao->horizontalHeader(), &QHeaderView::sectionPressed, m_visao, nullptr);
    disconnect(m_visao->horizontalHeader(), &QHeaderView::sectionEntered, m_visao, nullptr);
    m_visao->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_visao->verticalHeader()->setFixedWidth(16);
    m_visao->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Without this the style's own minimum would limit how low setAlturaLinhas can go; it allows
    // rows down to one pixel.
    m_visao->verticalHeader()->setMinimumSectionSize(1);
    m_visao->verticalHeader()->setDefaultSectionSize(m_visao->fontMetrics().height() + 4);
    // The rows after the array's last one written hold nothing to measure.
    m_larguras = new LargurasColunas(m_visao, [this] { return m_matriz ? m_matriz->linhasEscritas() : 0; });

    m_titulo = new QLabel(this);
    m_titulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titulo->setAutoFillBackground(true);
    m_titulo->hide();

    m_barraRodape = new RodapeGrade(this, m_visao);
    m_barraRodape->hide();
    // Hidden footers answer with an empty text, so they do not count in the widths. The flag is
    // read at each call, so whoever changes it must have the columns measured again.
    m_larguras->defineRodapes([this](int c) { return m_rodapesVisiveis ? coluna(c).rodape : QString(); },
                              RodapeGrade::kMargem);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titulo);
    layout->addWidget(m_visao, 1);
    layout->addWidget(m_barraRodape);

    m_editor = new EditorCelula(this, m_visao->viewport());
    m_editor->hide();
    // Qt sends textEdited for the user's changes and not for setText, and sends it before
    // textChanged. So m_textoEditor still holds the earlier text here, which textoEntrouSemTecla
    // needs to take a paste or a drop back.
    connect(m_editor, &QLineEdit::textEdited, this, [this] {
        if (!m_editando)
            return;
        if (m_porTecla)
            marcaEdicao();
        else
            textoEntrouSemTecla();
    });
    // Read from the editor itself: after a change taken back while it was being reported, the report that follows
    // still carries the text taken back.
    connect(m_editor, &QLineEdit::textChanged, this, [this] { m_textoEditor = m_editor->text(); });
    // The caret and the selection as they stand before the next edit (the editor reports them after its text).
    const auto guardaSelecao = [this] {
        // Kept as start and length: in "1234" with "23" selected this is {1, 2}, and with the
        // caret at the end and nothing selected {4, 0}.
        m_selecaoEditor = {m_editor->hasSelectedText() ? m_editor->selectionStart() : m_editor->cursorPosition(),
                           static_cast<int>(m_editor->selectedText().size())};
    };
    connect(m_editor, &QLineEdit::selectionChanged, this, guardaSelecao);
    connect(m_editor, &QLineEdit::cursorPositionChanged, this, guardaSelecao);
    // The keypad's decimal key types the decimal comma in a column of figures, and the text an input method commits
    // there is typed as keys, whether it starts the cell's edit or goes into it.
    const auto colunaDeFiguras = [this] {
        // During an edit the edited column decides; otherwise the current one, which may be -1
        // when no cell is current.
        const int c = m_editando ? m_colunaEdicao : colunaAtual();
        return c >= 0 && c < quantidadeColunas() && coluna(c).temFiguras();
    };
    teclado::DigitaFigura(m_visao, colunaDeFiguras);
    teclado::DigitaFigura(m_editor, colunaDeFiguras);
    m_editorLista = new EditorLista(this, m_visao->viewport());
    m_editorLista->hide();
    // An accented letter typed with no cell being typed starts the edit, and into a value list goes on the text typed.
    teclado::ComposicaoComoTecla(m_visao);
    teclado::ComposicaoComoTecla(m_editorLista);
    teclado::ComposicaoComoTecla(m_editorLista->view());
    // Qt sends activated when the user picks an item, even the one already chosen, and not when
    // code sets the index.
    connect(m_editorLista, &QComboBox::activated, this, [this](int indice) {
        if (!m_editando || !m_editorLista->isVisible())
            return;
        const QVariant escolhido = m_editorLista->itemData(indice);
        // The first real change is announced before the value is written, and once per edit
        // because m_alterado stays set. Picking the value the cell already had announces no change
        // but still goes through gravaEdicao, which ends the edit.
        if (!mesmoValor(escolhido, m_valorOriginal) && !m_alterado) {
            m_alterado = true;
            Q_EMIT EdicaoCelula(m_colunaEdicao);
        }
        gravaEdicao(escolhido);
    });

    // A new width changes where a multi-line heading breaks, where the footer's texts stand and
    // where the open editor must lie, so all three follow it.
    connect(m_visao->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int coluna) {
        if (m_linhasCabecalho > 1)
            Q_EMIT m_modelo->headerDataChanged(Qt::Horizontal, coluna, coluna);
        m_barraRodape->update();
        posicionaEditor();
    });
    // The footer is a separate widget that does not scroll with the view; it has to repaint to
    // stay under its columns.
    connect(m_visao->horizontalScrollBar(), &QScrollBar::valueChanged, m_barraRodape, qOverload<>(&QWidget::update));
    // This signal comes for focus changes anywhere in the application, not just in this grid.
    connect(qApp, &QApplication::focusChanged, this, &GradeMatriz::focoMudou);

    // Giving the grid the focus gives it to the view, where the keys are handled.
    setFocusProxy(m_visao);
    setFocusPolicy(Qt::StrongFocus);
}

GradeMatriz::~GradeMatriz()
{
    // Deleting a view that holds the focus moves the application's focus; still connected, that
    // would call focoMudou on a grid half taken down.
    disconnect(qApp, &QApplication::focusChanged, this, &GradeMatriz::focoMudou);
    qApp->removeEventFilter(this);
    // An edit still open is dropped rather than confirmed: its events would reach handlers while
    // the grid is going away.
    m_editando = false;
    // The view and the footer that reads it go first, while the columns and the array they read are still here
    // (taking the model away instead would cost the view a reset and the rewiring of all its signals).
    delete m_barraRodape;
    m_barraRodape = nullptr;
    delete m_visao;
    m_visao = nullptr;
}

// ---- array ------------------------------------------------------------------------------------

void GradeMatriz::setMatriz(PonteiroMatriz matriz)
{
    // A null pointer stands for an empty array.
    m_matriz = matriz ? std::move(matriz) : std::make_shared<MatrizGrade>();
    reassocia();
}

void GradeMatriz::reassocia()
{
    // The edit is ended before the model is reset, while the row and column it belongs to still
    // mean the same cell.
    confirmaEdicao();
    ++m_preenchimentos;
    // Read before the reset, which loses the view's current index, and after the edit has ended,
    // since its handlers may move the current cell.
    const int linha = linhaAtual();
    const int coluna = colunaAtual();
    // The flag covers both the reset and the return to the old cell, as neither is a move by the
    // user.
    m_silenciaMudanca = true;
    m_modelo->reinicia();
    if (m_modelo->rowCount() > 0 && m_modelo->columnCount() > 0) {
        // The old place is kept as near as the new size allows: row 9 in an array now of 5 rows
        // becomes row 4, and no current row (-1) becomes row 0. The bounds need at least one row
        // and one column, hence the test above.
        const int l = std::clamp(linha, 0, m_modelo->rowCount() - 1);
        int c = std::clamp(coluna, 0, m_modelo->columnCount() - 1);
        // When the kept column takes no focus, the first one that does is used; if there is none,
        // the kept column stays.
        if (!colunaAceitaFoco(c))
            for (int i = 0; i < quantidadeColunas(); ++i)
                if (colunaAceitaFoco(i)) {
                    c = i;
                    break;
                }
        m_visao->selectionModel()->setCurrentIndex(m_modelo->index(l, c), QItemSelectionModel::NoUpdate);
    }
    m_silenciaMudanca = false;
    m_barraRodape->update();
}

void GradeMatriz::atualiza()
{
    // Counted as a fill like reassocia, but an edit in progress is left open and the current cell
    // is not set again.
    ++m_preenchimentos;
    m_modelo->tudoMudou();
    m_visao->viewport()->update();
    m_barraRodape->update();
}

void GradeMatriz::atualizaLinhas(int primeira, int ultima)
{
    // Not counted in m_preenchimentos: repainting a stretch of rows is no new fill, and a move
    // under way must not take it for one.
    m_modelo->linhasMudaram(primeira, ultima);
    m_visao->viewport()->update();
    m_barraRodape->update();
}

void GradeMatriz::acrescentaLinhas(int quantidade)
{
    if (quantidade <= 0)
        return;
    m_modelo->acrescentaLinhas(quantidade);
    m_barraRodape->update();
}

// ---- columns ----------------------------------------------------------------------------------

void GradeMatriz::defineColunas(const QVector<ColunaGrade>& colunas)
{
    // Must come before the new columns are stored, because the open edit belongs to a column of
    // the old ones.
    confirmaEdicao();
    m_colunas = colunas;
    // The header has sections for the new columns only after the model has been reset, so hiding
    // and sizing them has to wait for this.
    reassocia();
    for (int c = 0; c < quantidadeColunas(); ++c) {
        m_visao->setColumnHidden(c, !m_colunas[c].visivel);
        m_larguras->defineLargura(c, px(m_colunas[c].larguraTwips));
    }
    m_larguras->remede();
    // Called with the unchanged number of lines for its effects: the header's height is set again
    // and the new headings are announced.
    setLinhasCabecalho(m_linhasCabecalho);
}

const ColunaGrade& GradeMatriz::coluna(int coluna) const
{
    // Static, so the reference returned for a column out of range stays valid after the call;
    // callers then read default settings instead of having to check the index.
    static const ColunaGrade vazia;
    return coluna >= 0 && coluna < quantidadeColunas() ? m_colunas[coluna] : vazia;
}

void GradeMatriz::setLegenda(int coluna, const QString& legenda)
{
    // An equal legend stops here, which spares the header a repaint when a screen sets the same
    // heading again and again.
    if (coluna < 0 || coluna >= quantidadeColunas() || m_colunas[coluna].legenda == legenda)
        return;
    m_colunas[coluna].legenda = legenda;
    Q_EMIT m_modelo->headerDataChanged(Qt::Horizontal, coluna, coluna);
}

void GradeMatriz::setLargura(int coluna, int twips)
{
    if (coluna < 0 || coluna >= quantidadeColunas())
        return;
    m_colunas[coluna].larguraTwips = twips;
    m_larguras->defineLargura(coluna, px(twips));
}

void GradeMatriz::setVisivel(int coluna, bool visivel)
{
    if (coluna < 0 || coluna >= quantidadeColunas())
        return;
    m_colunas[coluna].visivel = visivel;
    m_visao->setColumnHidden(coluna, !visivel);
    // A column shown again gets its declared width back before the measuring, as setLargura may
    // have stored another while it was hidden.
    if (visivel) {
        m_larguras->defineLargura(coluna, px(m_colunas[coluna].larguraTwips));
        m_larguras->remede();
    } else {
        m_larguras->aplica();
    }
}

void GradeMatriz::setTravada(int coluna, bool travada)
{
    if (coluna >= 0 && coluna < quantidadeColunas())
        m_colunas[coluna].travada = travada;
}

void GradeMatriz::setPodeFoco(int coluna, bool pode)
{
    if (coluna >= 0 && coluna < quantidadeColunas())
        m_colunas[coluna].podeFoco = pode;
}

void GradeMatriz::setCorFundoColuna(int coluna, const QColor& cor)
{
    if (coluna < 0 || coluna >= quantidadeColunas())
        return;
    AnotaFundoColuna(this, coluna, cor);
    m_colunas[coluna].corFundo = cor;
    m_visao->viewport()->update();
}

void GradeMatriz::setItensValor(int coluna, const QVector<ItemValor>& itens, bool traduz)
{
    if (coluna < 0 || coluna >= quantidadeColunas())
        return;
    m_colunas[coluna].itens = itens;
    m_colunas[coluna].traduz = traduz;
    // Only a plain text column turns into a list; a tick box keeps its type and merely holds the
    // items. An empty list turns a text column into a list too, and nothing here turns it back.
    if (m_colunas[coluna].tipo == ColunaGrade::Tipo::Texto)
        m_colunas[coluna].tipo = ColunaGrade::Tipo::Lista;
    m_visao->viewport()->update();
}

QString GradeMatriz::textoDoValor(int coluna, const QVariant& valor) const
{
    // The first item that matches wins. With the item 1 = "Sim", both the number 1 and the text
    // "1" show "Sim", while 9 without an item shows "9".
    for (const ItemValor& item : this->coluna(coluna).itens)
        if (mesmoValor(item.valor, valor))
            return item.texto;
    return valor.toString();
}

QVariant GradeMatriz::valorDoTexto(int coluna, const QString& texto) const
{
    // The text must match exactly, letter case included. Where two values share one text, the
    // first item's value comes back, so translating there and back may change the value.
    for (const ItemValor& item : this->coluna(coluna).itens)
        if (item.texto == texto)
            return item.valor;
    return texto;
}

bool GradeMatriz::marcado(const QVariant& valor)
{
    if (valor.typeId() == QMetaType::Bool)
        return valor.toBool();
    // Numbers are ticked at -1 and at 1; 0, 2 and others read as not ticked.
    if (valor.typeId() == QMetaType::Int || valor.typeId() == QMetaType::LongLong ||
        valor.typeId() == QMetaType::Double)
        return valor.toInt() == -1 || valor.toInt() == 1;
    // Other types are judged by their text, with spaces around it ignored. Here "-1" is ticked but
    // "1" is not, unlike the number 1.
    const QString texto = valor.toString().trimmed();
    return texto.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || texto == QStringLiteral("-1") ||
           texto.compare(QStringLiteral("Verdadeiro"), Qt::CaseInsensitive) == 0;
}

// ---- footers ----------------------------------------------------------------------------------

void GradeMatriz::setRodapesVisiveis(bool visiveis)
{
    // Set before the measuring below, because the footer texts given to m_larguras depend on this
    // flag.
    m_rodapesVisiveis = visiveis;
    m_barraRodape->setVisible(visiveis);
    m_larguras->remede();
}

void GradeMatriz::setRodape(int coluna, const QString& texto)
{
    if (coluna < 0 || coluna >= quantidadeColunas())
        return;
    m_colunas[coluna].rodape = texto;
    m_larguras->rodapeMudou(coluna);
    m_barraRodape->update();
}

QString GradeMatriz::rodape(int coluna) const
{
    return this->coluna(coluna).rodape;
}

double GradeMatriz::valorRodape(int coluna) const
{
    return ValorNumerico(rodape(coluna));
}

// ---- cells ------------------------------------------------------------------------------------

QVariant GradeMatriz::valor(int coluna) const
{
    const int linha = linhaAtual();
    // Asked before the open editor: while the value is being accepted, a handler must see what is
    // about to be written, which setValor may have replaced meanwhile, and not what the editor
    // shows.
    if (m_temPendente && coluna == m_colunaEdicao && linha == m_linhaEdicao)
        return m_valorPendente;
    if (m_editando && coluna == m_colunaEdicao && linha == m_linhaEdicao) {
        if (m_editorLista->isVisible())
            return m_editorLista->currentData();
        // The text as typed, always a string, even in a column of figures; a handler that
        // calculates with it has to convert it.
        return m_editor->text();
    }
    return m_matriz->valor(linha, coluna);
}

void GradeMatriz::setValor(int coluna, const QVariant& valor)
{
    const int linha = linhaAtual();
    // This is how an AntesGravarCelula handler corrects a value: the array is not touched here,
    // and the replaced value is the one accepted afterwards.
    if (m_temPendente && coluna == m_colunaEdicao && linha == m_linhaEdicao) {
        m_valorPendente = valor; // the value about to be accepted
        return;
    }
    if (m_editando && coluna == m_colunaEdicao && linha == m_linhaEdicao && !m_editorLista->isVisible()) {
        // The value goes into the open editor and not yet into the array. As setText sends no
        // textEdited, this does not count as the user's change.
        m_editor->setText(valor.toString());
        return;
    }
    if (linha < 0)
        return;
    // The size is taken before the write to find out whether the write changed it. If so, the view
    // must learn of the new rows or columns through reassocia; otherwise one repainted cell is
    // enough.
    const int linhasAntes = m_matriz->linhas();
    const int colunasAntes = m_matriz->colunas();
    m_matriz->setValor(linha, coluna, valor);
    if (m_matriz->linhas() != linhasAntes || m_matriz->colunas() != colunasAntes)
        reassocia();
    else
        m_modelo->celulaMudou(linha, coluna);
}

QString GradeMatriz::textoCelula(int linha, int coluna) const
{
    if (coluna < 0 || coluna >= quantidadeColunas())
        return {};
    const ColunaGrade& col = m_colunas[coluna];
    const QVariant valor = m_matriz->valor(linha, coluna);
    // A tick box shows one of two box characters, whatever items or number format the column has.
    if (col.tipo == ColunaGrade::Tipo::Marcacao)
        return marcado(valor) ? QStringLiteral("\u2611") : QStringLiteral("\u2610");
    QString texto = col.traduz && !col.itens.isEmpty() ? textoDoValor(coluna, valor) : valor.toString();
    if (!col.formatoNumero.isEmpty()) {
        std::optional<double> numero;
        // A stored number is taken directly. Its text would be "60.125" with a point for the
        // decimals, while the Brazilian notation uses the point for thousands.
        if (valor.typeId() == QMetaType::Int || valor.typeId() == QMetaType::LongLong ||
            valor.typeId() == QMetaType::Double)
            numero = valor.toDouble();
        else
            numero = LeNumero(texto);
        // A text that is no number, such as a note in a column of figures, is shown as it stands.
        if (numero)
            texto = FormataNumero(*numero, col.formatoNumero);
    }
    return textoExibivel(texto);
}

// ---- look and behaviour -----------------------------------------------------------------------

void GradeMatriz::setLinhasCabecalho(int linhas)
{
    m_linhasCabecalho = std::max(1, linhas);
    // The 8 pixels are added once, not per line: 4 lines with a spacing of 15 make 68.
    const int altura = m_linhasCabecalho * m_visao->horizontalHeader()->fontMetrics().lineSpacing() + 8;
    m_visao->horizontalHeader()->setMinimumHeight(altura);
    // The headings are asked for again because legendaExibida breaks them only when there is more
    // than one line.
    if (quantidadeColunas() > 0)
        Q_EMIT m_modelo->headerDataChanged(Qt::Horizontal, 0, quantidadeColunas() - 1);
}

void GradeMatriz::setSeletoresRegistro(bool visiveis)
{
    m_visao->verticalHeader()->setVisible(visiveis);
}

void GradeMatriz::setAlturaLinhas(int twips)
{
    // A small height in twips can come to 0 pixels, so one is the least.
    m_visao->verticalHeader()->setDefaultSectionSize(std::max(1, px(twips)));
}

void GradeMatriz::setRolagemContinua(bool continua)
{
    m_rolagemContinua = continua;
    m_visao->setVerticalScrollMode(continua ? QAbstractItemView::ScrollPerPixel : QAbstractItemView::ScrollPerItem);
    // In pixel scrolling a step is counted in pixels, so it is set to one line of text; scrolling
    // by item counts in rows and needs none.
    if (continua)
        m_visao->verticalScrollBar()->setSingleStep(m_visao->fontMetrics().lineSpacing());
    m_visao->viewport()->update();
}

void GradeMatriz::setLinhaVisivel(int linha, bool visivel)
{
    // The view must first know the rows the array has gained, or a row just added could not be
    // hidden.
    m_modelo->acompanhaLinhas();
    m_visao->setRowHidden(linha, !visivel);
}

bool GradeMatriz::linhaVisivel(int linha) const
{
    // A row outside the array counts as not visible, so callers need no range check.
    return linha >= 0 && linha < quantidadeLinhas() && !m_visao->isRowHidden(linha);
}

void GradeMatriz::setSomenteLeitura(bool somenteLeitura)
{
    // What was typed is confirmed while the grid still accepts changes. Its result is not looked
    // at: the grid becomes read only even if the value was refused.
    if (somenteLeitura)
        confirmaEdicao();
    m_somenteLeitura = somenteLeitura;
}

void GradeMatriz::setTitulo(const QString& titulo)
{
    m_titulo->setText(titulo);
    m_titulo->setVisible(!titulo.isEmpty());
}

QString GradeMatriz::titulo() const
{
    // Asked relative to the grid, so the title is also found while the grid's window is not yet on
    // screen; isVisible would then be false.
    return m_titulo->isVisibleTo(this) ? m_titulo->text() : QString();
}

void GradeMatriz::setEstiloMarcador(int estilo)
{
    m_estiloMarcador = estilo;
    m_visao->viewport()->update();
}

void GradeMatriz::setEstiloCelulaAtual(const EstiloGrade& estilo)
{
    m_estiloCelulaAtual = estilo;
    m_visao->viewport()->update();
}

void GradeMatriz::setEstiloLinhaAtivo(bool ativo)
{
    m_estiloLinhaAtivo = ativo;
    m_visao->viewport()->update();
}

TabelaImpressa GradeMatriz::tabela() const
{
    TabelaImpressa tabela;
    // The visible columns are gathered once, so the cells of each row line up with the headings.
    QVector<int> visiveis;
    for (int c = 0; c < quantidadeColunas(); ++c) {
        if (!m_colunas[c].visivel)
            continue;
        visiveis.append(c);
        // The declared width in twips is passed on, not the width the column has on screen.
        tabela.colunas.append(
            {textoExibivel(m_colunas[c].legenda), m_colunas[c].larguraTwips, m_colunas[c].alinhamento});
    }
    for (int l = 0; l < quantidadeLinhas(); ++l) {
        if (!linhaVisivel(l))
            continue;
        QStringList textos;
        for (int c : visiveis)
            textos.append(textoCelula(l, c));
        tabela.linhas.append(textos);
        // One entry is added per row kept, so this list stays parallel to the rows; a style that
        // says nothing about bold counts as not highlighted.
        tabela.linhasDestacadas.append(m_modelo->estiloLinha(l).negrito.value_or(false));
    }
    return tabela;
}

QWidget* GradeMatriz::visao() const
{
    return m_visao;
}

} // namespace zev
