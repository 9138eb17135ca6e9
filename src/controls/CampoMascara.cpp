#include "controls/CampoMascara.h"

#include "controls/ColagemEmCurso.h"
#include "controls/FocoCampo.h"
#include "controls/RecusaSaida.h"
#include "controls/RegraDigitacao.h"
#include "controls/Teclado.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

namespace zev {

CampoMascara::CampoMascara(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        m_anterior = buffer();
        Q_EMIT ConteudoAlterado();
    });
    // The line edit's own editing (a paste from the context menu or the middle button, a cut, a word
    // deleted) comes before its text change, and its caret and selection after it.
    connect(this, &QLineEdit::textEdited, this, &CampoMascara::edicaoDoCampo);
    const auto guardaSelecao = [this] {
        m_selecao = {hasSelectedText() ? selectionStart() : cursorPosition(), static_cast<int>(selectedText().size())};
    };
    connect(this, &QLineEdit::selectionChanged, this, guardaSelecao);
    connect(this, &QLineEdit::cursorPositionChanged, this, guardaSelecao);
    setAcceptDrops(false);
}

CampoMascara::CampoMascara(const QString& mascara, QWidget* parent) : CampoMascara(parent)
{
    setMascara(mascara);
}

void CampoMascara::setMascara(const QString& mascara)
{
    m_mascara = mascara;
    m_posicoes.clear();
    int caixa = 0;
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara.at(i);
        if (c == QLatin1Char('>')) {
            caixa = 1;
        } else if (c == QLatin1Char('<')) {
            caixa = -1;
        } else if (c == QLatin1Char('\\') && i + 1 < mascara.size()) {
            m_posicoes.append({QChar(), mascara.at(++i), 0});
        } else if (QStringLiteral("#9?Aa&C").contains(c)) {
            m_posicoes.append({c, QChar(), caixa});
        } else {
            m_posicoes.append({QChar(), c, 0});
        }
    }
    mostra(textoVazio(), 0);
}

void CampoMascara::setCaractereSugestao(QChar caractere)
{
    const QString antes = buffer();
    const QChar anterior = m_sugestao;
    m_sugestao = caractere;
    if (m_posicoes.isEmpty())
        return;
    QString novo = antes;
    for (int i = 0; i < m_posicoes.size() && i < novo.size(); ++i)
        if (ehMarcador(i) && novo[i] == anterior)
            novo[i] = caractere;
    mostra(novo, cursorPosition());
}

QString CampoMascara::textoVazio() const
{
    QString vazio;
    for (const Posicao& p : m_posicoes)
        vazio += p.tipo.isNull() ? p.literal : m_sugestao;
    return vazio;
}

void CampoMascara::setTexto(const QString& texto)
{
    const auto porCodigo = qScopeGuard([this] { m_antesDaTecla = buffer(); });
    if (m_posicoes.isEmpty()) {
        QLineEdit::setText(texto);
        return;
    }
    mostra(mascarado(texto), 0);
}

QString CampoMascara::mascarado(const QString& texto) const
{
    QString novo = textoVazio();
    if (texto.size() == m_posicoes.size()) {
        for (int i = 0; i < m_posicoes.size(); ++i) {
            QChar c = texto.at(i);
            if (ehMarcador(i) && c != m_sugestao && aceita(i, c))
                novo[i] = c;
        }
    } else {
        int i = proximoMarcador(0);
        for (QChar c : texto) {
            if (i < 0)
                break;
            if (aceita(i, c)) {
                novo[i] = c;
                i = proximoMarcador(i + 1);
            }
        }
    }
    return novo;
}

QString CampoMascara::textoSemLiterais() const
{
    if (m_posicoes.isEmpty())
        return buffer();
    QString clip;
    const QString atual = buffer();
    for (int i = 0; i < m_posicoes.size() && i < atual.size(); ++i)
        if (ehMarcador(i) && atual[i] != m_sugestao)
            clip += atual[i];
    return clip;
}

bool CampoMascara::aceita(int i, QChar& c) const
{
    const Posicao& p = m_posicoes[i];
    if (p.caixa > 0)
        c = c.toUpper();
    else if (p.caixa < 0)
        c = c.toLower();
    // A digit is one of 0 to 9: another script's digits (Arabic-Indic, full-width), typed or pasted, would make an id
    // or a date that reads as zeros.
    const bool digito = c >= u'0' && c <= u'9';
    switch (p.tipo.unicode()) {
    case '#':
        return digito;
    case '9':
        return digito || c == QLatin1Char(' ');
    case '?':
        return c.isLetter();
    case 'A':
        return c.isLetter() || digito;
    case 'a':
        return c.isLetter() || digito || c == QLatin1Char(' ');
    default:
        return c.isPrint();
    }
}

int CampoMascara::proximoMarcador(int de) const
{
    for (int i = std::max(0, de); i < m_posicoes.size(); ++i)
        if (ehMarcador(i))
            return i;
    return -1;
}

int CampoMascara::marcadorAnterior(int antesDe) const
{
    for (int i = std::min(antesDe, static_cast<int>(m_posicoes.size())) - 1; i >= 0; --i)
        if (ehMarcador(i))
            return i;
    return -1;
}

void CampoMascara::mostra(const QString& novo, int cursor)
{
    if (novo != buffer())
        QLineEdit::setText(novo);
    setCursorPosition(std::clamp(cursor, 0, static_cast<int>(novo.size())));
}

void CampoMascara::limpaIntervalo(int inicio, int fim)
{
    QString novo = buffer();
    for (int i = inicio; i < fim && i < novo.size(); ++i)
        if (ehMarcador(i))
            novo[i] = m_sugestao;
    mostra(novo, inicio);
}

bool CampoMascara::digita(QChar c)
{
    if (m_posicoes.isEmpty()) {
        insert(QString(c));
        return true;
    }
    // A text the field took from code without its mask (through the line edit's own text) is put back in the mask
    // first: a character goes only into a place the mask has.
    if (buffer().size() != m_posicoes.size())
        mostra(mascarado(buffer()), cursorPosition());
    if (hasSelectedText()) {
        const int inicio = selectionStart();
        limpaIntervalo(inicio, inicio + static_cast<int>(selectedText().size()));
    }
    const int cursor = cursorPosition();
    // Typing the literal that stands at the caret steps over it.
    if (cursor < m_posicoes.size() && !ehMarcador(cursor) && m_posicoes[cursor].literal == c) {
        mostra(buffer(), cursor + 1);
        return true;
    }
    const int i = proximoMarcador(cursor);
    if (i >= 0 && aceita(i, c)) {
        QString novo = buffer();
        novo[i] = c;
        const int seguinte = proximoMarcador(i + 1);
        mostra(novo, seguinte < 0 ? static_cast<int>(novo.size()) : seguinte);
        return true;
    }
    // A separator where the mask writes one of its own (the blank of "32600 000") stands for the mask's.
    return !c.isLetterOrNumber() && cursor > 0 && cursor <= m_posicoes.size() && !ehMarcador(cursor - 1);
}

bool CampoMascara::digitaColado(const QString& texto)
{
    // Blanks around a pasted text and a line break ending it are no part of it.
    const QString colado = texto.trimmed();
    const QString antes = buffer();
    const int cursor = cursorPosition();
    const int inicio = hasSelectedText() ? selectionStart() : cursor;
    const int selecionados = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    const auto digitaTodos = [this](const QString& caracteres) {
        return std::all_of(caracteres.cbegin(), caracteres.cend(),
                           [this](QChar c) { return c.category() == QChar::Other_Control || digita(c); });
    };
    const RegraDigitacao::Conteudo conteudo = ConteudoDaMascara(m_mascara);
    const bool codigoDaMascara = conteudo != RegraDigitacao::Conteudo::Texto;
    const bool quebra =
        std::any_of(colado.cbegin(), colado.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (!(codigoDaMascara && quebra) && digitaTodos(colado))
        return true;
    if (!codigoDaMascara)
        return false;
    // One code written as people write it ("123 456 789 09", "70.040-020" in a CEP): its blanks and separators go, the
    // digits fill the mask's places in turn; a text holding anything else (a letter, a second code, words after the
    // code) is refused with a word to the user.
    const bool umCodigo = UmCodigo(conteudo, colado);
    const auto ehDigito = [](QChar c) { return c >= u'0' && c <= u'9'; };
    QString digitos;
    for (const QChar c : colado)
        if (ehDigito(c))
            digitos += c;
    const auto volta = [&] {
        mostra(antes, cursor);
        if (selecionados > 0)
            setSelection(inicio, selecionados);
    };
    volta();
    if (umCodigo && digitaTodos(digitos))
        return true;
    volta();
    if (!colado.isEmpty())
        AvisaCodigoRecusado(umCodigo || std::all_of(colado.cbegin(), colado.cend(), ehDigito));
    return false;
}

void CampoMascara::cola(const QString& texto)
{
    // A pasted text goes in whole, each of its characters where the mask takes it, or not at all: typed, a character
    // the mask refuses is dropped and the others move up into its place, which would make of a pasted date or number
    // another one.
    const QString antes = buffer();
    const int cursor = cursorPosition();
    const int inicio = hasSelectedText() ? selectionStart() : cursor;
    const int selecionados = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    if (digitaColado(texto))
        return;
    mostra(antes, cursor);
    if (selecionados > 0)
        setSelection(inicio, selecionados);
}

void CampoMascara::edicaoDoCampo()
{
    const QString antigo = m_anterior;
    if (!m_posicoes.isEmpty()) {
        // What the line edit took out and put in: what came in took the place of the selection the field had (a
        // pasted text that begins or ends as the text it replaced is whole), or, for an edit elsewhere, what lies
        // between the parts of the text that stayed.
        const TextoEntrado entrou = TextoQueEntrou(antigo, buffer(), m_selecao);
        // The masked text again (the empty mask when code left the field without one), its prompt where
        // characters went out, and what came in typed through the mask.
        const QString base = antigo.size() == m_posicoes.size() ? antigo : textoVazio();
        mostra(base, entrou.inicio);
        limpaIntervalo(entrou.inicio, entrou.inicio + entrou.substituidos);
        if (!digitaColado(entrou.texto))
            mostra(base, entrou.inicio);
    }
    if (!m_naTecla && buffer() != antigo)
        Q_EMIT Editado();
}

void CampoMascara::keyPressEvent(QKeyEvent* evento)
{
    const QScopedValueRollback<bool> naTecla(m_naTecla, true);
    m_antesDaTecla = buffer();
    // A text the program sets while the key is handled (a handler that leaves the field, which formats it) is no
    // edit: only what the key itself changed after it is.
    const auto aviso = qScopeGuard([this] {
        if (buffer() != m_antesDaTecla)
            Q_EMIT Editado();
    });
    int codigo = teclado::CodigoTecla(evento);
    int caractere = teclado::CodigoCaractere(evento);
    if (codigo != 0) {
        Q_EMIT TeclaPressionada(codigo, teclado::Deslocamento(evento->modifiers()));
        if (codigo == 0 && caractere == 0)
            return;
    }
    if (m_posicoes.isEmpty() && caractere == 0) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    // A field shown to be read takes nothing in (typed, pasted, cut, deleted): its keys move the caret and select, as
    // in any read-only field.
    if (isReadOnly() && !m_posicoes.isEmpty()) {
        if (caractere != 0)
            Q_EMIT TeclaDigitada(caractere);
        QLineEdit::keyPressEvent(evento);
        return;
    }
    if (caractere != 0) {
        const int digitado = caractere;
        Q_EMIT TeclaDigitada(caractere);
        if (caractere == 0)
            return;
        if (caractere == teclado::vbKeyReturn || caractere == teclado::vbKeyEscape) {
            QLineEdit::keyPressEvent(evento);
            return;
        }
        if (m_posicoes.isEmpty()) {
            if (caractere == digitado)
                QLineEdit::keyPressEvent(evento);
            else if (caractere == teclado::vbKeyBack)
                backspace();
            else
                insert(QString(QChar(caractere)));
            return;
        }
        if (caractere == teclado::vbKeyBack) {
            if (hasSelectedText()) {
                const int inicio = selectionStart();
                limpaIntervalo(inicio, inicio + static_cast<int>(selectedText().size()));
            } else {
                const int i = marcadorAnterior(cursorPosition());
                if (i >= 0)
                    limpaIntervalo(i, i + 1);
            }
            return;
        }
        digita(QChar(caractere));
        return;
    }
    // Keys that type nothing in a masked field.
    if (evento->key() == Qt::Key_Delete) {
        if (hasSelectedText()) {
            const int inicio = selectionStart();
            limpaIntervalo(inicio, inicio + static_cast<int>(selectedText().size()));
        } else {
            const int i = proximoMarcador(cursorPosition());
            if (i >= 0) {
                limpaIntervalo(i, i + 1);
                setCursorPosition(cursorPosition());
            }
        }
        return;
    }
    if (evento->matches(QKeySequence::Paste)) {
        cola(QApplication::clipboard()->text());
        return;
    }
    if (evento->matches(QKeySequence::Cut)) {
        copy();
        const int inicio = selectionStart();
        limpaIntervalo(inicio, inicio + static_cast<int>(selectedText().size()));
        return;
    }
    if (evento->matches(QKeySequence::Undo) || evento->matches(QKeySequence::Redo))
        return;
    QLineEdit::keyPressEvent(evento);
}

void CampoMascara::keyReleaseEvent(QKeyEvent* evento)
{
    int codigo = teclado::CodigoTecla(evento);
    if (codigo != 0)
        Q_EMIT TeclaSolta(codigo, teclado::Deslocamento(evento->modifiers()));
    QLineEdit::keyReleaseEvent(evento);
}

void CampoMascara::mouseReleaseEvent(QMouseEvent* evento)
{
    QLineEdit::mouseReleaseEvent(evento);
    // A click beyond what was typed puts the caret at the first free position: typing starts there, not at a
    // prompt in the middle of the mask.
    if (m_posicoes.isEmpty() || hasSelectedText() || evento->button() != Qt::LeftButton)
        return;
    const QString atual = buffer();
    for (int i = 0; i < m_posicoes.size() && i < atual.size() && i < cursorPosition(); ++i) {
        if (ehMarcador(i) && atual[i] == m_sugestao) {
            setCursorPosition(i);
            return;
        }
    }
}

void CampoMascara::focusInEvent(QFocusEvent* evento)
{
    QLineEdit::focusInEvent(evento);
    if (m_selecionaAoEntrar && EntraOuSai(evento))
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                selectAll();
        });
}

void CampoMascara::focusOutEvent(QFocusEvent* evento)
{
    QLineEdit::focusOutEvent(evento);
    if (const SaidaCampo saida(this, evento); saida)
        Q_EMIT LostFocus();
}

} // namespace zev
