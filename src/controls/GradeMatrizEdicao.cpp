// The array grid's editing: the cell editors, keys and clicks.
#include "controls/GradeMatriz.h"

#include "controls/ColagemEmCurso.h"
#include "controls/EditorCelula.h"
#include "controls/EditorLista.h"
#include "controls/FocoCampo.h"
#include "controls/ModeloGradeMatriz.h"
#include "controls/NotaCampo.h"
#include "controls/Teclado.h"
#include "controls/VisaoGradeMatriz.h"
#include "core/Numeros.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace zev {

namespace {

QString NotaCelulaTravada()
{
    return QStringLiteral("Esta célula não pode ser alterada.");
}

QString NotaMarcacao()
{
    return QStringLiteral("Marque ou desmarque esta célula com a barra de espaço.");
}

} // namespace

// ---- editor -----------------------------------------------------------------------------------

QString GradeMatriz::textoEdicao() const
{
    if (!m_editando)
        return m_matriz->texto(linhaAtual(), colunaAtual());
    return m_editorLista->isVisible() ? m_editorLista->currentText() : m_editor->text();
}

void GradeMatriz::setTextoEdicao(const QString& texto)
{
    if (m_editando && !m_editorLista->isVisible())
        m_editor->setText(texto);
}

void GradeMatriz::retiraPontoInicialEdicao()
{
    if (!m_editando)
        return;
    QString texto = textoEdicao();
    if (RetiraPontoInicial(texto))
        setTextoEdicao(texto);
}

bool GradeMatriz::confirmaEdicao()
{
    if (!m_editando || m_gravando)
        return true;
    return gravaEdicao(m_editorLista->isVisible() ? m_editorLista->currentData() : QVariant(figuraDaEdicao()));
}

bool GradeMatriz::colunaAceitaFoco(int coluna) const
{
    return coluna >= 0 && coluna < quantidadeColunas() && m_colunas[coluna].visivel && m_colunas[coluna].podeFoco;
}

bool GradeMatriz::celulaEditavel(int linha, int coluna) const
{
    return !m_somenteLeitura && linha >= 0 && linha < quantidadeLinhas() && coluna >= 0 &&
           coluna < quantidadeColunas() && m_colunas[coluna].editavel() && !celulaTravada(linha, coluna);
}

bool GradeMatriz::celulaDigitavel(int linha, int coluna) const
{
    return celulaEditavel(linha, coluna) && colunaAceitaFoco(coluna) && linhaVisivel(linha);
}

void GradeMatriz::iniciaEdicao(const QString& textoInicial)
{
    const int linha = linhaAtual();
    const int coluna = colunaAtual();
    if (m_editando || !celulaEditavel(linha, coluna) || m_colunas[coluna].tipo != ColunaGrade::Tipo::Texto)
        return;
    bool cancelar = false;
    Q_EMIT AntesEditarCelula(coluna, cancelar);
    if (cancelar)
        return;
    const ColunaGrade& col = m_colunas[coluna];
    m_linhaEdicao = linha;
    m_colunaEdicao = coluna;
    m_valorOriginal = m_matriz->valor(linha, coluna);
    m_alterado = false;
    m_editor->setAlignment((col.alinhamento & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    m_editor->setText(textoInicial);
    m_editando = true;
    qApp->installEventFilter(this);
    posicionaEditor();
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
    m_textoOriginal = textoParaEditar(linha, coluna);
    // Opened on what the cell holds, its text is the program's: a zero shown for a figure not given takes no key.
    if (textoInicial == m_textoOriginal)
        m_digitacao.entra();
    if (m_editor->text() != m_textoOriginal) {
        m_alterado = true;
        Q_EMIT EdicaoCelula(coluna);
    }
}

void GradeMatriz::iniciaEdicaoLista(bool abre)
{
    const int linha = linhaAtual();
    const int coluna = colunaAtual();
    if (m_editando || !celulaEditavel(linha, coluna) || m_colunas[coluna].tipo != ColunaGrade::Tipo::Lista)
        return;
    bool cancelar = false;
    Q_EMIT AntesEditarCelula(coluna, cancelar);
    if (cancelar)
        return;
    m_linhaEdicao = linha;
    m_colunaEdicao = coluna;
    m_valorOriginal = m_matriz->valor(linha, coluna);
    m_textoOriginal = QString();
    m_alterado = false;
    m_digitacaoLista.recomeca();
    m_editorLista->clear();
    int atual = -1;
    for (const ItemValor& item : m_colunas[coluna].itens) {
        m_editorLista->addItem(item.icone, m_colunas[coluna].traduz ? item.texto : item.valor.toString(), item.valor);
        if (mesmoValor(item.valor, m_valorOriginal))
            atual = m_editorLista->count() - 1;
    }
    m_editorLista->setCurrentIndex(atual);
    m_editando = true;
    qApp->installEventFilter(this);
    posicionaEditor();
    m_editorLista->show();
    m_editorLista->setFocus(Qt::OtherFocusReason);
    if (abre)
        m_editorLista->showPopup();
}

void GradeMatriz::digitaNaLista(QChar caractere)
{
    const int coluna = m_editando ? m_colunaEdicao : colunaAtual();
    const int linha = m_editando ? m_linhaEdicao : linhaAtual();
    QStringList textos;
    for (const ItemValor& item : m_colunas[coluna].itens)
        textos << (m_colunas[coluna].traduz ? item.texto : item.valor.toString());
    DigitacaoLista digitacao = m_editando ? m_digitacaoLista : DigitacaoLista();
    const int item = digitacao.acrescenta(caractere, textos);
    if (item < 0) {
        MostraNota(this, NotaSemItem(digitacao.texto() + caractere), areaCelula(linha, coluna));
        return;
    }
    if (!m_editando) {
        iniciaEdicaoLista(false);
        if (!m_editando) {
            recusaNaCelula(NotaCelulaTravada());
            return;
        }
    }
    m_digitacaoLista = digitacao;
    m_editorLista->setCurrentIndex(item);
    if (!mesmoValor(m_editorLista->itemData(item), m_valorOriginal))
        marcaEdicao();
}

void GradeMatriz::recusaNaCelula(const QString& nota)
{
    MostraNota(this, nota, areaCelula(linhaAtual(), colunaAtual()));
}

void GradeMatriz::encerraEditor()
{
    m_digitacao.recomeca();
    QWidget* editor =
        m_editorLista->isVisible() ? static_cast<QWidget*>(m_editorLista) : static_cast<QWidget*>(m_editor);
    const bool tinhaFoco = editor->hasFocus() || (m_editorLista->isVisible() && m_editorLista->view()->hasFocus());
    m_editando = false;
    qApp->removeEventFilter(this);
    if (tinhaFoco)
        m_visao->setFocus(Qt::OtherFocusReason);
    if (m_editorLista->isVisible())
        m_editorLista->hidePopup();
    m_editorLista->hide();
    m_editor->hide();
}

bool GradeMatriz::gravaEdicao(const QVariant& novoValor)
{
    if (!m_editando || m_gravando)
        return true;
    m_gravando = true;
    const int linha = m_linhaEdicao;
    const int coluna = m_colunaEdicao;
    encerraEditor();
    // A figure left as its edit began, no key typed (opened as the cell shows it), is the value the cell held.
    const bool comoComecou = !m_alterado && !m_textoOriginal.isNull() && novoValor.toString() == m_textoOriginal;
    bool cancelar = false;
    if (!mesmoValor(novoValor, m_valorOriginal) && !comoComecou) {
        m_valorPendente = novoValor;
        m_temPendente = true;
        Q_EMIT AntesGravarCelula(coluna, m_valorOriginal, cancelar);
        const QVariant aceito = m_valorPendente;
        m_temPendente = false;
        if (!cancelar) {
            m_matriz->setValor(linha, coluna, aceito);
            m_modelo->celulaMudou(linha, coluna);
            Q_EMIT AposGravarCelula(coluna);
        } else {
            m_modelo->celulaMudou(linha, coluna);
        }
    }
    m_gravando = false;
    Q_EMIT AposEditarCelula(coluna);
    return !cancelar;
}

void GradeMatriz::cancelaEdicao()
{
    if (!m_editando || m_gravando)
        return;
    const int coluna = m_colunaEdicao;
    encerraEditor();
    Q_EMIT AposEditarCelula(coluna);
}

void GradeMatriz::alternaMarcacao(int linha, int coluna)
{
    if (!celulaEditavel(linha, coluna) || m_gravando)
        return;
    bool cancelar = false;
    Q_EMIT AntesEditarCelula(coluna, cancelar);
    if (cancelar)
        return;
    const ColunaGrade& col = m_colunas[coluna];
    const QVariant antigo = m_matriz->valor(linha, coluna);
    m_linhaEdicao = linha;
    m_colunaEdicao = coluna;
    m_valorPendente = marcado(antigo) ? col.valorDesmarcado : col.valorMarcado;
    m_temPendente = true;
    m_gravando = true;
    Q_EMIT AntesGravarCelula(coluna, antigo, cancelar);
    const QVariant aceito = m_valorPendente;
    m_temPendente = false;
    if (!cancelar) {
        m_matriz->setValor(linha, coluna, aceito);
        m_modelo->celulaMudou(linha, coluna);
        Q_EMIT EdicaoCelula(coluna);
        Q_EMIT AposGravarCelula(coluna);
    }
    m_gravando = false;
    Q_EMIT AposEditarCelula(coluna);
}

void GradeMatriz::posicionaEditor()
{
    if (!m_editando)
        return;
    const QRect area = m_visao->visualRect(m_modelo->index(m_linhaEdicao, m_colunaEdicao));
    if (m_editorLista->isVisible() || !m_editor->isVisible())
        m_editorLista->setGeometry(area);
    m_editor->setGeometry(area);
}

// ---- keys and clicks --------------------------------------------------------------------------

bool GradeMatriz::teclaPressionada(QKeyEvent* evento, bool noEditor)
{
    // Tab is a move, as from any control: the grid's key handlers, which take every other key for an edit of the grid,
    // do not hear it.
    if (teclado::EhTab(evento)) {
        navegaTab(evento->key() == Qt::Key_Tab && !(evento->modifiers() & Qt::ShiftModifier));
        return true;
    }
    int codigo = teclado::CodigoTecla(evento);
    const int shift = teclado::Deslocamento(evento->modifiers());
    int caractere = teclado::CodigoCaractere(evento);
    if (codigo != 0) {
        Q_EMIT TeclaPressionada(codigo, shift);
        if (codigo == 0 && caractere == 0)
            return true;
    }
    const bool lista = noEditor && m_editorLista->isVisible();

    if (caractere == 0) {
        if (evento->matches(QKeySequence::Paste) && !lista) {
            colaTexto(QGuiApplication::clipboard()->text());
            return true;
        }
        const int tecla = evento->key();
        // Another item chosen in the list by a key begins a new typed text.
        if (lista && !teclado::SoModificador(tecla))
            m_digitacaoLista.recomeca();
        if (!noEditor) {
            if (codigo == teclado::vbKeyF2) {
                iniciaEdicao(textoParaEditar(linhaAtual(), colunaAtual()));
                return true;
            }
            // Ctrl+A selects the cell's text, in its edit, as in any field: it never reaches a menu's shortcut.
            if (evento->matches(QKeySequence::SelectAll)) {
                iniciaEdicao(textoParaEditar(linhaAtual(), colunaAtual()));
                if (m_editando)
                    m_editor->selectAll();
                return true;
            }
            if (codigo == teclado::vbKeyF4 || (codigo == teclado::vbKeyDown && (shift & 4))) {
                iniciaEdicaoLista();
                return true;
            }
            return false;
        }
        // In an editor: Right at the end of the text and Left at its start end the edit and move the current cell as
        // the grid's own arrows do, where those lead to another cell; inside the text they move the caret.
        // A cell whose check refused what was typed stays current, with the keys typed next, as on Tab and Enter.
        if (!lista && setaDeixaCelula(evento)) {
            if (!confirmaEdicao())
                return true;
            const QModelIndex destino = m_visao->destinoTecla(tecla);
            mudaCelula(destino.row(), destino.column());
            return true;
        }
        // In an editor: vertical moves end the edit and move the current cell.
        if (lista ||
            (tecla != Qt::Key_Up && tecla != Qt::Key_Down && tecla != Qt::Key_PageUp && tecla != Qt::Key_PageDown))
            return false;
        if (!confirmaEdicao())
            return true;
        const QModelIndex destino = m_visao->destinoTecla(tecla);
        mudaCelula(destino.row(), destino.column());
        return true;
    }

    // Esc types nothing, and no handler of typed characters hears it: it drops the cell's edit, or goes on to the
    // screen, whose Esc it is (a handler that refuses every character but a figure's would swallow it, and mark the
    // grid changed).
    if (caractere == teclado::vbKeyEscape) {
        if (noEditor) {
            cancelaEdicao();
            return true;
        }
        evento->ignore();
        return true;
    }
    const int digitado = caractere;
    Q_EMIT TeclaDigitada(caractere);
    // A cell of figures refuses a second comma and a decimal past its column's, and where it takes none the comma and
    // the digits after it, and the minus, as the numeric box does, whatever the screen made of the comma or the minus
    // (DigitacaoFigura).
    if (recusaNaFigura(digitado == u',' || digitado == u'-' ? digitado : caractere, noEditor))
        return true;
    if (caractere == 0)
        return true;
    if (caractere == teclado::vbKeyReturn) {
        navegaEnter();
        return true;
    }
    if (noEditor) {
        if (lista) {
            // Space with nothing typed opens the list, as with no edit open and in every list.
            if (caractere == teclado::vbKeySpace && m_digitacaoLista.texto().isEmpty())
                m_editorLista->showPopup();
            else if (caractere != teclado::vbKeyBack)
                digitaNaLista(QChar(caractere));
            else if (const int item = m_digitacaoLista.apaga(TextosDaLista(m_editorLista)); item >= 0)
                m_editorLista->setCurrentIndex(item);
            return true;
        }
        // A character the cell cannot take is refused, however the edit began (a stored text opened with F2 keeps
        // every character it has) and whether typed or pasted.
        if (caractere != teclado::vbKeyBack && excedeTamanho(m_colunaEdicao, textoComCaractere(QChar(caractere))))
            return true;
        if (caractere == digitado)
            return false;
        if (caractere == teclado::vbKeyBack) {
            const QScopedValueRollback<bool> porTecla(m_porTecla, true);
            m_editor->backspace();
        } else {
            insereNoEditor(QString(QChar(caractere)));
        }
        marcaEdicao();
        return true;
    }

    const int linha = linhaAtual();
    const int coluna = colunaAtual();
    if (linha < 0)
        return true;
    if (!celulaEditavel(linha, coluna)) {
        if (coluna < quantidadeColunas() && m_colunas[coluna].tipo == ColunaGrade::Tipo::Botao &&
            caractere == teclado::vbKeySpace)
            Q_EMIT CliqueBotao(coluna);
        else
            recusaNaCelula(NotaCelulaTravada());
        return true;
    }
    switch (m_colunas[coluna].tipo) {
    case ColunaGrade::Tipo::Marcacao:
        if (caractere == teclado::vbKeySpace)
            alternaMarcacao(linha, coluna);
        else
            recusaNaCelula(NotaMarcacao());
        return true;
    case ColunaGrade::Tipo::Lista:
        if (caractere == teclado::vbKeySpace) {
            iniciaEdicaoLista();
            if (!m_editando)
                recusaNaCelula(NotaCelulaTravada());
        } else if (caractere != teclado::vbKeyBack) {
            digitaNaLista(QChar(caractere));
        }
        return true;
    case ColunaGrade::Tipo::Botao:
        return true;
    case ColunaGrade::Tipo::Texto:
        break;
    }
    if (caractere == teclado::vbKeyBack) {
        QString texto = textoParaEditar(linha, coluna);
        texto.chop(1);
        iniciaEdicao(texto);
    } else {
        iniciaEdicao(QString(QChar(caractere)));
    }
    // The screen refused the cell's edit (a row it keeps from typing).
    if (!m_editando)
        recusaNaCelula(NotaCelulaTravada());
    return true;
}

bool GradeMatriz::setaDeixaCelula(const QKeyEvent* evento) const
{
    const int tecla = evento->key();
    // An arrow of the keypad is the same arrow; with Shift, Ctrl or Alt it is the editor's.
    if ((tecla != Qt::Key_Right && tecla != Qt::Key_Left) || (evento->modifiers() & ~Qt::KeypadModifier) ||
        m_editor->hasSelectedText())
        return false;
    const qsizetype borda = tecla == Qt::Key_Right ? m_editor->text().size() : 0;
    if (m_editor->cursorPosition() != borda)
        return false;
    const QModelIndex destino = m_visao->destinoTecla(tecla);
    return destino.isValid() && destino != m_visao->currentIndex();
}

void GradeMatriz::colaTexto(const QString& texto)
{
    const int coluna = m_editando ? m_colunaEdicao : colunaAtual();
    if (!m_editando && (!celulaEditavel(linhaAtual(), coluna) || m_colunas[coluna].tipo != ColunaGrade::Tipo::Texto))
        return;
    const bool figura = m_colunas[coluna].temFiguras();
    const bool editava = m_editando;
    const int linha = editava ? m_linhaEdicao : linhaAtual();
    const QVariant celula = m_matriz->valor(linha, coluna);
    const QString antes = editava ? m_editor->text() : textoParaEditar(linha, coluna);
    // The screen hears the pasted text's keys as typed ones; the marks of a changed record it makes on them stand
    // only when the paste changed what the cell holds.
    ColagemEmCurso colagem;
    if (figura) {
        colaFigura(texto);
    } else {
        for (const QChar c : texto) {
            // A one-line cell takes no line break nor tab: the line of a spreadsheet comes in as its text.
            if (c.category() == QChar::Other_Control)
                continue;
            digitaColado(c);
        }
    }
    if (!m_editando) {
        // Refused, or ended by the screen on one of its keys: a change only when the cell holds another value now.
        colagem.alterou(!mesmoValor(m_matriz->valor(linha, coluna), celula));
        return;
    }
    const QString agora = m_editor->text();
    // The figure the cell held: all of it, where it holds more decimals than it shows.
    const bool numero = celula.typeId() == QMetaType::Double || celula.typeId() == QMetaType::LongLong ||
                        celula.typeId() == QMetaType::Int;
    const std::optional<double> valorAntes = editava  ? LeNumero(antes)
                                             : numero ? std::optional<double>(celula.toDouble())
                                                      : LeNumero(celula.toString());
    const bool mesmaFigura = figura && valorAntes && LeNumero(agora) == valorAntes;
    // The figure the cell held, pasted into it, leaves it as it was, with no edit open.
    if (mesmaFigura && !editava)
        cancelaEdicao();
    colagem.alterou(agora != antes && !mesmaFigura);
}

void GradeMatriz::digitaColado(QChar caractere)
{
    QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(caractere));
    const bool noEditor = m_editando;
    if (!teclaPressionada(&tecla, noEditor) && noEditor)
        insereNoEditor(QString(caractere));
}

void GradeMatriz::colaFigura(const QString& texto)
{
    const int linha = m_editando ? m_linhaEdicao : linhaAtual();
    const int coluna = m_editando ? m_colunaEdicao : colunaAtual();
    // A figure with decimals where the column takes none is refused, and told.
    if (colunaDeInteiros(coluna) && AvisaDecimaisColados(this, texto, areaCelula(linha, coluna)))
        return;
    // What the cell held, or the editor held with its selection, before the paste; the zero the cell shows for a
    // figure not given is no text of the user's, and the paste takes its place.
    const bool editava = m_editando;
    const bool alterado = m_alterado;
    if (editava && m_digitacao.zeroDado(m_editor->text()))
        m_editor->selectAll();
    const TextoDigitado celula = textoDaCelula(coluna, editava);
    const QString& antes = celula.texto;
    const int inicio = celula.inicio;
    const int trocados = celula.selecionados;
    // Judged as its characters typed where it goes, and refused with the words the keys would show.
    if (const JuizoTecla juizo = m_digitacao.colagem(celula, texto); juizo.recusada) {
        MostraNota(this, juizo.nota, areaCelula(linha, coluna));
        return;
    }
    // A paste that takes the cell's whole text is typed as the figure it shows; one that goes into a part of a figure
    // being typed, as its characters.
    const bool inteira = antes.isEmpty() || trocados == antes.size();
    const QString teclas = inteira ? LeFiguraColada(texto)->digitada() : texto.trimmed();
    // The figure is typed as the user types it, so that the cell's rules (the screen's key filter, the decimals, the
    // length) decide on each key and the screen hears it as it hears typing. A figure they would not take whole is
    // refused: nothing of it stays, rather than the figure its accepted keys would make.
    m_digitacao.colando();
    const QString esperado = antes.left(inicio) + teclas + antes.mid(inicio + trocados);
    for (const QChar c : teclas) {
        digitaColado(c);
        if (!m_editando)
            break;
    }
    if (m_editando && m_editor->text() == esperado) {
        m_digitacao.colou(texto, inteira);
        return;
    }
    MostraNota(this, NotaNumeroColado(), areaCelula(linha, coluna));
    if (!editava) {
        cancelaEdicao();
        return;
    }
    if (!m_editando)
        return;
    // The edit holds what it held, as no key had been typed into it.
    m_alterado = alterado;
    const QScopedValueRollback<bool> porTecla(m_porTecla, true);
    m_editor->setText(antes);
    if (trocados > 0)
        m_editor->setSelection(inicio, trocados);
    else
        m_editor->setCursorPosition(inicio);
}

void GradeMatriz::textoEntrouSemTecla()
{
    const QString antes = m_textoEditor;
    const TextoEntrado entrou = TextoQueEntrou(antes, m_editor->text(), m_selecaoEditor);
    if (entrou.texto.isEmpty()) {
        marcaEdicao(); // cut or deleted from the context menu
        return;
    }
    {
        const QScopedValueRollback<bool> porTecla(m_porTecla, true);
        m_editor->setText(antes);
    }
    if (entrou.substituidos > 0)
        m_editor->setSelection(entrou.inicio, entrou.substituidos);
    else
        m_editor->setCursorPosition(entrou.inicio);
    colaTexto(entrou.texto);
    // The screen looks at a pasted text when the V of Ctrl+V goes up (a share above 100): a paste no key made is
    // looked at as that one is.
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
    teclaSolta(&solta);
}

void GradeMatriz::insereNoEditor(const QString& texto)
{
    const QScopedValueRollback<bool> porTecla(m_porTecla, true);
    m_editor->insert(texto);
    marcaEdicao();
}

void GradeMatriz::marcaEdicao()
{
    if (m_editando && !m_alterado) {
        m_alterado = true;
        Q_EMIT EdicaoCelula(m_colunaEdicao);
    }
}

QRect GradeMatriz::areaCelula(int linha, int coluna) const
{
    const QRect celula = m_visao->visualRect(m_modelo->index(linha, coluna));
    return QRect(m_visao->viewport()->mapTo(this, celula.topLeft()), celula.size());
}

bool GradeMatriz::excedeTamanho(int coluna, const QString& texto) const
{
    const ColunaGrade& col = this->coluna(coluna);
    if (col.tamanhoMaximo > 0 && texto.size() > col.tamanhoMaximo)
        return true;
    return col.temFiguras() &&
           std::count_if(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); }) > kDigitosFigura;
}

QString GradeMatriz::textoParaEditar(int linha, int coluna) const
{
    // A figure opens as the cell shows it, and is typed into so: one stored with more decimals than the column shows
    // (stored before, or imported) among them; an edit left as it opened keeps what is stored.
    if (!this->coluna(coluna).formatoNumero.isEmpty())
        return textoCelula(linha, coluna);
    return m_matriz->valor(linha, coluna).toString();
}

QString GradeMatriz::textoComCaractere(QChar caractere) const
{
    const QString texto = m_editor->text();
    const int inicio = m_editor->hasSelectedText() ? m_editor->selectionStart() : m_editor->cursorPosition();
    const int fim = m_editor->hasSelectedText() ? m_editor->selectionEnd() : inicio;
    return texto.left(inicio) + caractere + texto.mid(fim);
}

void GradeMatriz::notaTeclaSemUso(const QKeyEvent* evento)
{
    m_teclaSemUso = evento->isAccepted() ? nullptr : evento;
}

bool GradeMatriz::teclaSemUso(const QKeyEvent* evento)
{
    // The view is the next stop of a key the editor left, so a note never outlives the key it is about.
    return std::exchange(m_teclaSemUso, nullptr) == evento;
}

void GradeMatriz::repassaAoEditor(QKeyEvent* evento)
{
    QWidget* editor =
        m_editorLista->isVisible() ? static_cast<QWidget*>(m_editorLista) : static_cast<QWidget*>(m_editor);
    QCoreApplication::sendEvent(editor, evento);
    // Unused there, the key has already gone up from the editor through every parent.
    evento->accept();
}

void GradeMatriz::teclaSolta(QKeyEvent* evento)
{
    int codigo = teclado::CodigoTecla(evento);
    if (codigo != 0)
        Q_EMIT TeclaSolta(codigo, teclado::Deslocamento(evento->modifiers()));
}

void GradeMatriz::cliqueSolto(QMouseEvent* evento)
{
    // A press whose move the frame refused (the user stayed on the record shown) is no click on the grid.
    if (evento->button() != Qt::LeftButton || std::exchange(m_cliqueRecusado, false))
        return;
    const QModelIndex indice = m_visao->indexAt(evento->position().toPoint());
    if (indice.isValid() && indice == m_visao->currentIndex()) {
        const int coluna = indice.column();
        switch (m_colunas[coluna].tipo) {
        case ColunaGrade::Tipo::Marcacao:
            alternaMarcacao(indice.row(), coluna);
            break;
        case ColunaGrade::Tipo::Botao:
            Q_EMIT CliqueBotao(coluna);
            break;
        case ColunaGrade::Tipo::Lista:
            iniciaEdicaoLista();
            break;
        case ColunaGrade::Tipo::Texto:
            break;
        }
    }
    Q_EMIT CliqueGrade();
}

bool GradeMatriz::contem(const QWidget* widget) const
{
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

void GradeMatriz::focoMudou(QWidget* anterior, QWidget* atual)
{
    const bool tinha = anterior != nullptr && contem(anterior);
    const bool tem = atual != nullptr && contem(atual);
    if (tinha && !tem) {
        // A message box or dialog taking the focus for a moment is not the user leaving the grid, nor is the menu bar
        // taking it from Alt: Esc there gives it back to the cell being edited, as to any field.
        if (!EntraOuSaiDe(this, atual))
            return;
        // An edit the cell's check refuses stops the click that took the focus away, as a press on a control that takes
        // no focus finds it (eventFilter): it does nothing more (a node of the chapter tree chosen would close the
        // screen), the focus staying where the press put it.
        const bool escrita = confirmaEdicao();
        m_digitacao.recomeca();
        if (!escrita)
            RecusaClique();
        Q_EMIT LostFocus();
    } else if (!tinha && tem) {
        Q_EMIT AjusteEstiloGrade();
    }
}

bool GradeMatriz::eventFilter(QObject* objeto, QEvent* evento)
{
    // The value list's drop-down, open over its cell, takes a typed text as every list does, and Tab there takes the
    // item it shows and moves on as from the cell.
    if (evento->type() == QEvent::KeyPress && m_editando && m_editorLista->isVisible() &&
        objeto == m_editorLista->view()) {
        if (teclado::EhTab(evento)) {
            if (const QModelIndex mostrado = m_editorLista->view()->currentIndex(); mostrado.isValid())
                m_editorLista->setCurrentIndex(mostrado.row());
            const auto* tab = static_cast<QKeyEvent*>(evento);
            navegaTab(tab->key() == Qt::Key_Tab && !(tab->modifiers() & Qt::ShiftModifier));
            return true;
        }
        if (TeclaNaListaAberta(m_editorLista, m_digitacaoLista, static_cast<QKeyEvent*>(evento), this,
                               areaCelula(m_linhaEdicao, m_colunaEdicao)))
            return true;
    }
    // Watched while a cell is edited: a press on another control of the window ends the edit as leaving the cell
    // does, also on the controls that take no focus (a tool-bar button acts on the value just typed). A press on the
    // menu bar opens a menu, which leaves nothing, a click on nothing (a label, a frame, the screen's background)
    // leaves the edit as it is, and so does a press on the button that throws the window's input away: judged by the
    // widget the press is given to, before it goes up to those holding it. An edit the cell's check refuses is a
    // leaving refused: the click does nothing more.
    if (evento->type() == QEvent::MouseButtonPress && m_editando && objeto->isWidgetType() && evento->spontaneous()) {
        const auto* alvo = static_cast<QWidget*>(objeto);
        const QPoint ponto = static_cast<QMouseEvent*>(evento)->position().toPoint();
        if (!contem(alvo) && EntraOuSaiDe(this, alvo) && !CliqueEmNada(alvo, ponto) && !DescartaAoClicar(alvo) &&
            !confirmaEdicao())
            RecusaClique();
    }
    return QWidget::eventFilter(objeto, evento);
}

void GradeMatriz::atualizaGeometriaRodape()
{
    m_barraRodape->update();
}

} // namespace zev
