#include "controls/ValorMonetario.h"

#include "controls/ColagemEmCurso.h"
#include "controls/FocoCampo.h"
#include "controls/MarcasFalha.h"
#include "controls/NotaCampo.h"
#include "controls/PropriedadesControle.h"
#include "controls/RecusaSaida.h"
#include "controls/Teclado.h"
#include "controls/VigiaDigitos.h"
#include "core/Numeros.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace zev {

namespace {

enum class Conteudo { Figura, Resto, Estranho };

// What a text is to the box: a figure it can hold (or nothing at all), what a deletion leaves of one (signs,
// separators and blanks without a digit), or a text that is no figure.
Conteudo classifica(const QString& texto)
{
    if (texto.isEmpty() || EhNumero(texto))
        return Conteudo::Figura;
    const auto resto = [](QChar c) { return c == u'-' || c == u'+' || c == u'.' || c == u',' || c.isSpace(); };
    return std::all_of(texto.begin(), texto.end(), resto) ? Conteudo::Resto : Conteudo::Estranho;
}

int botaoVB(Qt::MouseButtons botoes)
{
    int b = 0;
    if (botoes & Qt::LeftButton)
        b |= 1;
    if (botoes & Qt::RightButton)
        b |= 2;
    if (botoes & Qt::MiddleButton)
        b |= 4;
    return b;
}

} // namespace

ValorMonetario::ValorMonetario(QWidget* parent, const QString& nome) : QWidget(parent), m_txt(new QLineEdit(this))
{
    setObjectName(nome);
    m_txt->setObjectName(QStringLiteral("txtValorMonetario"));
    m_txt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_txt->installEventFilter(this);
    teclado::DigitaFigura(m_txt);
    m_vigia = new VigiaDigitos(this, m_digitacao);
    setFocusProxy(m_txt);
    // The inner field reports the user's edits (typed, deleted, pasted) before the change they make.
    connect(m_txt, &QLineEdit::textEdited, this, [this] { m_edicaoDoUsuario = true; });
    connect(m_txt, &QLineEdit::textChanged, this, &ValorMonetario::textoMudou);
    // The caret and the selection as they stand before the next edit (the field reports them after its text).
    const auto guardaSelecao = [this] { m_selecaoAntes = {SelStart(), SelLength()}; };
    connect(m_txt, &QLineEdit::selectionChanged, this, guardaSelecao);
    connect(m_txt, &QLineEdit::cursorPositionChanged, this, guardaSelecao);
    ajustaAltura();
}

void ValorMonetario::ajustaAltura()
{
    const int altura = m_txt->sizeHint().height();
    setFixedHeight(altura);
    m_txt->setGeometry(0, 0, width(), altura);
}

void ValorMonetario::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    m_txt->setGeometry(0, 0, width(), height());
}

void ValorMonetario::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::FontChange)
        ajustaAltura();
}

QColor ValorMonetario::BackColor() const
{
    return m_txt->palette().color(QPalette::Active, QPalette::Base);
}

void ValorMonetario::setBackColor(const QColor& cor)
{
    AnotaFundo(this, cor);
    QPalette p = m_txt->palette();
    DaFundo(p, QPalette::Base, cor, m_txt);
    m_txt->setPalette(p);
}

QColor ValorMonetario::ForeColor() const
{
    return m_txt->palette().color(QPalette::Text);
}

void ValorMonetario::setForeColor(const QColor& cor)
{
    QPalette p = m_txt->palette();
    p.setColor(QPalette::Text, cor);
    m_txt->setPalette(p);
}

bool ValorMonetario::Locked() const
{
    return m_txt->isReadOnly();
}
void ValorMonetario::setLocked(bool travado)
{
    m_txt->setReadOnly(travado);
}

QString ValorMonetario::Text() const
{
    // A point the user typed is read where it stands, as a paste of the text reads it ("80.5" is 80,5).
    QString nota;
    const QString mostrado = m_digitacao.pontoDigitado() ? FiguraDeixada(m_txt->text(), casas(), nota) : m_txt->text();
    if (!m_figuraExata || LeNumero(mostrado) == m_figuraExata)
        return mostrado;
    return TextoExato(*m_figuraExata);
}
void ValorMonetario::setText(const QString& texto)
{
    const QString aceito = classifica(texto) == Conteudo::Estranho ? QString() : texto;
    // The screen's Change handlers, raised while the text is processed, already read the figure assigned.
    m_figuraExata = LeNumero(aceito);
    atribui(aceito);
    // The figure given is the box's: no run of digits fills it from the right.
    m_corrida = false;
    m_digitacao.recomeca();
    // The figure stays behind what the box shows when the box only rounded it to the decimals it shows; a text the
    // box reads otherwise (",5" shown as 5) is what the box holds.
    const QString mostrado = m_txt->text();
    const std::optional<double> lida = LeNumero(mostrado);
    const qsizetype virgula = mostrado.indexOf(u',');
    const int casas = virgula < 0 ? 0 : static_cast<int>(mostrado.size() - virgula - 1);
    if (!m_figuraExata || !lida || Arredonda(*m_figuraExata, casas) != *lida)
        m_figuraExata.reset();
}

int ValorMonetario::SelStart() const
{
    return m_txt->hasSelectedText() ? m_txt->selectionStart() : m_txt->cursorPosition();
}

void ValorMonetario::setSelStart(int inicio)
{
    m_txt->setCursorPosition(std::clamp(inicio, 0, static_cast<int>(m_txt->text().size())));
}

int ValorMonetario::SelLength() const
{
    return static_cast<int>(m_txt->selectedText().size());
}

void ValorMonetario::setSelLength(int tamanho)
{
    const int inicio = SelStart();
    const int fim = std::clamp(inicio + std::max(tamanho, 0), inicio, static_cast<int>(m_txt->text().size()));
    if (fim > inicio)
        m_txt->setSelection(inicio, fim - inicio);
    else
        m_txt->setCursorPosition(inicio);
}

QString ValorMonetario::SelText() const
{
    return m_txt->selectedText();
}
void ValorMonetario::setSelText(const QString& texto)
{
    m_figuraExata.reset();
    m_txt->insert(texto);
}

bool ValorMonetario::excedeTamanho() const
{
    bool ok = false;
    const double limite = m_tamanhoMax.toString().trimmed().toDouble(&ok);
    // The limit is on what the field holds once the key takes the selection's place, not on what it replaces: over a
    // figure that fills the field, selected whole, the keys type as into the empty field.
    return ok && teclado::TextoComCaractere(m_txt, 0).size() > limite;
}

bool ValorMonetario::digitosCompletos() const
{
    const QString resta = teclado::TextoComCaractere(m_txt, 0);
    return std::count_if(resta.cbegin(), resta.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }) >=
           kDigitosFigura;
}

void ValorMonetario::atribui(const QString& texto)
{
    // An assigned text starts with the caret at 0 while its change is processed.
    m_cursorNoInicio = true;
    m_txt->setText(texto);
    m_cursorNoInicio = false;
}

bool ValorMonetario::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != m_txt)
        return QWidget::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::KeyPress:
        return teclaPressionada(static_cast<QKeyEvent*>(evento));
    case QEvent::KeyRelease: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        int keyCode = teclado::CodigoTecla(tecla);
        if (keyCode != 0 && keyCode != teclado::vbKeyTab)
            Q_EMIT TeclaSolta(keyCode, teclado::Deslocamento(tecla->modifiers()));
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(evento);
        // A click ends the run of digits: what the keys type next goes where it puts the caret.
        if (evento->type() == QEvent::MouseButtonPress)
            m_corrida = false;
        const int botao = botaoVB(evento->type() == QEvent::MouseMove ? mouse->buttons() : mouse->button());
        const int shift = teclado::Deslocamento(mouse->modifiers());
        const float x = float(mouse->position().x() * 15);
        const float y = float(mouse->position().y() * 15);
        if (evento->type() == QEvent::MouseButtonPress)
            Q_EMIT MouseDown(botao, shift, x, y);
        else if (evento->type() == QEvent::MouseMove)
            Q_EMIT MouseMove(botao, shift, x, y);
        else {
            Q_EMIT MouseUp(botao, shift, x, y);
            if (mouse->button() == Qt::LeftButton && m_txt->rect().contains(mouse->position().toPoint()))
                Q_EMIT Click();
        }
        return false;
    }
    case QEvent::MouseButtonDblClick:
        Q_EMIT DblClick();
        // A double click selects the whole figure, as the user takes a figure to type another over it.
        if (static_cast<QMouseEvent*>(evento)->button() != Qt::LeftButton)
            return false;
        m_corrida = false;
        m_txt->selectAll();
        return true;
    case QEvent::FocusIn: {
        // A popup, the window's activation or the menu bar giving the focus back is no entry.
        const auto* foco = static_cast<QFocusEvent*>(evento);
        if (EntraOuSai(foco)) {
            m_digitacao.entra();
            Q_EMIT GotFocus();
        }
        const Qt::FocusReason motivo = foco->reason();
        // Entering with Tab keeps the caret where it was (at the end of a formatted value) instead of
        // selecting the text, so the digits typed next are added to the figure as in the rest of the
        // field's typing.
        if (motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason || motivo == Qt::ShortcutFocusReason) {
            QFocusEvent semSelecao(QEvent::FocusIn, Qt::OtherFocusReason);
            static_cast<QObject*>(m_txt)->event(&semSelecao);
            return true;
        }
        return false;
    }
    case QEvent::FocusOut: {
        // A popup, another window or the menu bar taking the focus is no leaving (FocoCampo.h), nor is the window
        // closing, nor another field's leaving check taking the focus back.
        if (const SaidaCampo saida(this, static_cast<QFocusEvent*>(evento)); saida) {
            Executa_txtValorMonetario_Lostfocus();
            m_digitacao.recomeca();
            Q_EMIT LostFocus();
        }
        return false;
    }
    default:
        return false;
    }
}

bool ValorMonetario::teclaPressionada(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Tab || evento->key() == Qt::Key_Backtab)
        return false;
    // A paste of an empty clipboard pastes nothing: the field would take the selected figure away.
    if (evento->matches(QKeySequence::Paste) && QApplication::clipboard()->text().isEmpty())
        return true;
    int keyCode = teclado::CodigoTecla(evento);
    if (keyCode != 0) {
        Q_EMIT TeclaPressionada(keyCode, teclado::Deslocamento(evento->modifiers()));
        if (keyCode == 0)
            return true;
        if (keyCode == teclado::vbKeyDelete) {
            if (Locked())
                return false;
            m_digitacao.semCaractere(evento->key());
            m_corrida = false;
            m_ultimaTecla = QStringLiteral("Delete");
            m_posicaoCursor = SelStart();
            marcaApagamento(m_posicaoCursor);
            return false; // the field deletes, and the change processing follows
        }
    }
    int keyAscii = teclado::CodigoCaractere(evento);
    if (keyAscii == 0) {
        // Navigation and clipboard keys are the field's own; any of them ends the run of digits.
        if (m_digitacao.semCaractere(evento->key()))
            m_corrida = false;
        return false;
    }
    const int digitado = keyAscii;
    Q_EMIT TeclaDigitada(keyAscii);
    const QScopedValueRollback<bool> digitando(m_digitando, true);
    // A box of whole figures refuses the comma, and every box the minus (it takes no negative figure typed), whatever
    // the screen's handler made of the key, and says so.
    if (((digitado == u',' && casas() == 0) || digitado == u'-') && !Locked()) {
        m_corrida = false;
        julgaNaFigura(QChar(digitado), false);
        return true;
    }
    filtraCaractere(keyAscii);
    return true;
}

int ValorMonetario::casas() const
{
    return m_numDecimais == 2 || m_numDecimais == 3 ? m_numDecimais : 0;
}

TextoDigitado ValorMonetario::textoDigitado(bool corrida) const
{
    // The longest figure the box takes: the length limit stops a key typed into a text longer than it, so the last key
    // typed into a text as long as the limit makes the longest.
    bool ok = false;
    const double limite = m_tamanhoMax.toString().trimmed().toDouble(&ok);
    const int tamanho = ok && limite >= 0 && limite < 1000 ? static_cast<int>(limite) + 1 : 0;
    const QString texto = m_txt->text();
    // The zero shown for a figure not given is no text of the user's: a key takes its place.
    if (m_digitacao.zeroDado(texto))
        return {texto, 0, static_cast<int>(texto.size()), casas(), tamanho, corrida};
    return {texto, SelStart(), SelLength(), casas(), tamanho, corrida};
}

bool ValorMonetario::emCorrida(QChar caractere) const
{
    const QString texto = m_txt->text();
    if (caractere == u',' || caractere == u'.')
        return m_corrida;
    if (caractere < u'0' || caractere > u'9')
        return false;
    // Into the empty box or over its whole text (the zero shown for a figure not given among them) a run begins; at
    // its end it goes on.
    return texto.isEmpty() || SelLength() == texto.size() || m_digitacao.zeroDado(texto) ||
           (m_corrida && SelLength() == 0 && SelStart() == texto.size());
}

bool ValorMonetario::TeclaRecusada(const QKeyEvent* tecla) const
{
    const int caractere = teclado::CodigoCaractere(tecla);
    return caractere != 0 && !Locked() &&
           m_digitacao.julga(textoDigitado(emCorrida(QChar(caractere))), QChar(caractere)).recusada;
}

JuizoTecla ValorMonetario::julgaNaFigura(QChar caractere, bool corrida)
{
    // A pasted figure is refused whole, where one of its keys is, and told of as a whole.
    return m_vigia->tecla(textoDigitado(corrida), caractere, m_colando);
}

namespace {

// The text with its whole part grouped by thousands as the box writes it (a zero before a comma that has no whole
// part), and the caret after the same digits or after the comma.
std::pair<QString, int> agrupado(const QString& texto, int cursor)
{
    const qsizetype virgula = texto.indexOf(u',');
    const QString inteira = virgula < 0 ? texto : texto.left(virgula);
    QString digitos;
    int antes = 0;
    for (qsizetype i = 0; i < inteira.size(); ++i)
        if (inteira.at(i) >= u'0' && inteira.at(i) <= u'9') {
            digitos += inteira.at(i);
            if (i < cursor)
                ++antes;
        }
    // Zeros before the figure's first digit are no part of it.
    qsizetype zeros = 0;
    while (zeros + 1 < digitos.size() && digitos.at(zeros) == u'0')
        ++zeros;
    digitos.remove(0, zeros);
    antes = std::max(0, antes - static_cast<int>(zeros));
    if (digitos.isEmpty() && virgula >= 0)
        digitos = QStringLiteral("0");
    QString grupos;
    int posicao = 0;
    for (qsizetype i = 0; i < digitos.size(); ++i) {
        if (i > 0 && (digitos.size() - i) % 3 == 0)
            grupos += u'.';
        grupos += digitos.at(i);
        if (i < antes)
            posicao = static_cast<int>(grupos.size());
    }
    const QString sinal = texto.startsWith(u'-') ? QStringLiteral("-") : QString();
    if (virgula >= 0 && cursor > virgula)
        return {sinal + grupos + texto.mid(virgula),
                static_cast<int>(sinal.size() + grupos.size()) + cursor - static_cast<int>(virgula)};
    return {sinal + grupos + (virgula < 0 ? QString() : texto.mid(virgula)), static_cast<int>(sinal.size()) + posicao};
}

} // namespace

void ValorMonetario::escreve(const JuizoTecla& juizo)
{
    // The text the key leaves, as the user wrote it: the box groups the whole part by thousands while the points are
    // its own, and keeps a point the user typed where he typed it.
    const auto [texto, cursor] =
        m_digitacao.pontoDigitado() ? std::pair{juizo.texto, juizo.cursor} : agrupado(juizo.texto, juizo.cursor);
    m_ultimaTecla.clear();
    m_apagaFinal = false;
    m_zeroAdiante = false;
    if (texto != m_txt->text()) {
        // Shown as it stands: the typing format would drop a zero the user typed among the decimals. Put in as the
        // field takes a key, the edit is the user's to every handler of the field.
        const QScopedValueRollback<bool> semFormato(m_formataDigitacao, false);
        m_txt->selectAll();
        m_txt->insert(texto);
    }
    m_txt->setCursorPosition(cursor);
}

bool ValorMonetario::filtraCaractere(int keyAscii)
{
    if (keyAscii == 0)
        return false;
    const QChar caractere(keyAscii);
    const bool digito = caractere >= u'0' && caractere <= u'9';
    const bool daFigura = digito || caractere == u',' || caractere == u'.' || caractere == u'-';
    // The zero shown for a figure not given takes no key of the user's: the key takes its place.
    if (!Locked() && daFigura && !m_colando && m_digitacao.zeroDado(m_txt->text()))
        m_txt->selectAll();
    // One run of digits typed into the empty box, or over its whole text, fills the figure from the right; any other
    // key ends it, and the keys after it edit the text where the caret is.
    const bool corrida = !Locked() && emCorrida(caractere);
    m_corrida = corrida && digito;
    // What the figure refuses is told, whatever the length limit says; a refused key changes nothing.
    const JuizoTecla juizo = Locked() ? JuizoTecla() : julgaNaFigura(caractere, corrida);
    if (juizo.recusada)
        return false;
    if (excedeTamanho() && keyAscii != teclado::vbKeyBack && keyAscii != teclado::vbKeyReturn)
        return false;
    m_digitoDigitado.clear();
    m_ultimoCaractere.clear();
    if (keyAscii == teclado::vbKeyReturn) {
        m_ultimaTecla.clear();
        teclado::EnviaTab(m_txt);
        return true;
    }
    if (Locked()) {
        m_ultimaTecla.clear();
        return false;
    }
    if (keyAscii == teclado::vbKeyBack) {
        m_ultimaTecla = QStringLiteral("Backspace");
        m_posicaoCursor = SelStart();
        m_tamanhoSelecao = SelLength();
        marcaApagamento(m_posicaoCursor);
        m_txt->backspace();
        return true;
    }
    if (digito && digitosCompletos())
        return false;
    if (m_corrida) {
        digitoDigitado(caractere);
        return true;
    }
    if (!juizo.texto.isEmpty()) {
        escreve(juizo);
        return true;
    }
    m_ultimaTecla.clear();
    return false;
}

void ValorMonetario::marcaApagamento(int posicao)
{
    const QString texto = m_txt->text();
    const auto tamanho = texto.size();
    if (tamanho >= posicao && tamanho <= posicao + 2)
        m_apagaFinal = true;
    else
        m_zeroAdiante = texto.mid(posicao + 1, 1) == u"0" || texto.mid(posicao + 2, 1) == u"0";
}

void ValorMonetario::digitoDigitado(QChar digito)
{
    const QString texto = m_txt->text();
    const int tamanho = static_cast<int>(texto.size());
    m_ultimaTecla.clear();
    m_digitoDigitado = QString(digito);
    m_posicaoCursor = SelStart();
    m_tamanhoSelecao = SelLength();
    m_tamanhoAnterior = tamanho;
    // The character the digit follows is the last of what stays: a selection the digit replaces is gone, so a "0" at
    // the end of a figure typed over ("12.345,60") does not make the digit's formatting keep a zero of its own.
    m_ultimoCaractere = (texto.left(m_posicaoCursor) + texto.mid(m_posicaoCursor + m_tamanhoSelecao)).right(1);

    // With the decimals full, a digit typed at the end moves the comma one place right first.
    const qsizetype virgula = texto.indexOf(u',');
    if (m_posicaoCursor == tamanho && m_tamanhoSelecao == 0 && !m_apagaFinal && virgula >= 0 && tamanho > 3) {
        const QString depois = texto.mid(virgula + 1);
        if (m_numDecimais == 2 && depois.size() == 2)
            atribui(texto.left(virgula) + depois.at(0) + u',' + texto.right(1));
        else if (m_numDecimais == 3 && depois.size() >= 3)
            atribui(texto.left(virgula) + depois.at(0) + u',' + texto.right(2));
    }

    // A digit typed over the whole text (Ctrl+A, a double click) takes its place with the caret left at the end, so the
    // digits that follow fill the figure from the right as in an empty box: over "4,85", 4 0 8 5 gives 40,85.
    m_apagaFinal = false;
    m_zeroAdiante = false;
    m_txt->insert(QString(digito));
}

void ValorMonetario::recusaTexto()
{
    m_recusando = true;
    m_txt->setText(m_textoAceito);
    m_recusando = false;
    m_txt->setCursorPosition(static_cast<int>(m_textoAceito.size()));
}

void ValorMonetario::textoMudou()
{
    // The screen hears of no text the box refuses: its Change sees figures only.
    if (m_recusando)
        return;
    const bool doUsuario = std::exchange(m_edicaoDoUsuario, false);
    // A text the program gives (the box's own or its field's) starts the typing afresh.
    if (!doUsuario && !m_digitando)
        m_digitacao.recomeca();
    const std::optional<double> figura = m_figuraExata;
    if (doUsuario)
        m_figuraExata.reset();
    // What the field's own editing put in (a paste, a drop, an undo) is typed again, key by key.
    if (doUsuario && !m_digitando && !Locked() && digitaColado(figura))
        return;
    switch (classifica(m_txt->text())) {
    case Conteudo::Estranho:
        recusaTexto();
        return;
    case Conteudo::Resto:
        atribui(QString());
        break;
    case Conteudo::Figura:
        m_textoAceito = m_txt->text();
        if (m_cursorNoInicio) {
            m_cursorNoInicio = false;
            m_txt->setCursorPosition(0);
        }
        Q_EMIT Change();
        // A point the user typed stays where he typed it: the typing format would read it as a thousands point.
        if (m_formataDigitacao && !m_digitacao.pontoDigitado()) {
            retiraSeparadorExtra();
            reformata();
            posicionaCursor();
        }
        break;
    }
    if (doUsuario && !m_colando)
        Q_EMIT Editado();
}

QString ValorMonetario::teclasDaFigura(const QString& colado) const
{
    // The keys that type the figure into an empty box: its digits, the last as many as the box shows decimals ("12,5"
    // is typed 1 2 5 0 in a box of two decimals). A figure the box cannot be typed to hold (a sign, a fraction beyond
    // its decimals) has no keys.
    const std::optional<FiguraColada> figura = LeFiguraColada(colado);
    if (!figura || figura->negativa)
        return QString();
    const int casas = m_numDecimais == 2 || m_numDecimais == 3 ? m_numDecimais : 0;
    if (figura->decimais.size() > casas)
        return QString();
    return figura->inteiros + figura->decimais.leftJustified(casas, u'0');
}

bool ValorMonetario::digitaColado(const std::optional<double>& figuraAntes)
{
    // The field reports its caret and selection after the text: what came in is read against the ones it had before.
    const QString antes = m_textoAceito;
    const TextoEntrado colado = TextoQueEntrou(antes, m_txt->text(), m_selecaoAntes);
    int inicio = colado.inicio;
    int substituido = colado.substituidos;
    const QString& entrou = colado.texto;
    if (entrou.isEmpty())
        return false; // a deletion: the change processing takes it as it takes the Delete key's
    // The figure the screen read before the paste, the one assigned by code with all its decimals included: a paste
    // changes the box when the figure read after it is another one, however it is written.
    const std::optional<double> lidoAntes = figuraAntes ? figuraAntes : LeNumero(antes);
    // The zero shown for a figure not given is no text of the user's: the paste takes its place.
    if (m_digitacao.zeroDado(antes)) {
        inicio = 0;
        substituido = static_cast<int>(antes.size());
    }
    // What took the whole text is typed into the empty box as its figure is typed there, filling it from the right;
    // what goes into a part of the text is typed there, character by character. It is judged first as those characters
    // typed where it goes, and refused with the words the keys would show. The screen's key handlers and the box's key
    // filter then decide on each key, the length limit included, and a figure they would not take whole is refused:
    // the box keeps the figure it had, rather than the one its accepted keys would make.
    const bool textoInteiro = substituido == antes.size();
    TextoDigitado texto = textoDigitado(false);
    texto.texto = antes;
    texto.inicio = inicio;
    texto.selecionados = substituido;
    const JuizoTecla juizo = m_digitacao.colagem(texto, entrou);
    const DigitacaoFigura digitacaoAntes = m_digitacao;
    ColagemEmCurso colagem;
    const QString teclas = juizo.recusada ? QString() : textoInteiro ? teclasDaFigura(entrou) : entrou.trimmed();
    const auto volta = [&](const QString& texto) {
        m_recusando = true;
        m_txt->setText(texto);
        m_recusando = false;
        if (substituido > 0)
            m_txt->setSelection(inicio, substituido);
        else
            m_txt->setCursorPosition(inicio);
    };
    const auto recusa = [&](const QString& nota) {
        // The screen heard the keys that went in: it hears the figure the box holds again, as it stands.
        {
            const QScopedValueRollback<bool> semFormato(m_formataDigitacao, false);
            if (m_txt->text() != antes)
                atribui(antes);
        }
        m_figuraExata = figuraAntes;
        m_digitacao = digitacaoAntes;
        m_corrida = false;
        if (substituido > 0)
            m_txt->setSelection(inicio, substituido);
        else
            m_txt->setCursorPosition(inicio);
        MostraNota(this, nota);
    };
    if (teclas.isEmpty()) {
        volta(antes);
        recusa(juizo.recusada ? juizo.nota : NotaTextoColado());
        return true;
    }
    volta(textoInteiro ? QString() : antes);
    // Its keys are no run of digits the user types, where they go into a part of the text.
    m_corrida = false;
    m_digitacao.colando();
    m_digitacao.colou(entrou, textoInteiro);
    bool aceitas = true;
    {
        const QScopedValueRollback<bool> digitando(m_digitando, true);
        const QScopedValueRollback<bool> colando(m_colando, true);
        for (const QChar c : teclas) {
            int caractere = c.unicode();
            Q_EMIT TeclaDigitada(caractere);
            if (caractere != c.unicode() || !filtraCaractere(caractere)) {
                aceitas = false;
                break;
            }
        }
    }
    m_corrida = false;
    // Over the whole text, the box holds the figure pasted.
    if (!aceitas || (textoInteiro && LeNumero(m_txt->text()) != LeNumero(LeFiguraColada(entrou)->digitada()))) {
        recusa(NotaNumeroColado());
        return true;
    }
    if (LeNumero(Text()) != lidoAntes) {
        colagem.alterou();
        Q_EMIT Editado();
    }
    return true;
}

void ValorMonetario::retiraSeparadorExtra()
{
    const QString texto = m_txt->text();
    if (texto.startsWith(u'.') || texto.startsWith(u','))
        atribui(texto.mid(1));
    else if (texto.endsWith(u"..") || texto.endsWith(u",,"))
        atribui(texto.left(texto.size() - 1));
}

void ValorMonetario::reformata()
{
    const QString t = m_txt->text();
    const auto l = t.size();
    const auto p = SelStart();
    const QString& d = m_digitoDigitado;
    const QString& u = m_ultimoCaractere;
    const auto decimais = [&t](int n) {
        const qsizetype virgula = t.indexOf(u',');
        return virgula >= 0 ? t.mid(virgula + 1, n) : t.left(n);
    };

    QString padrao;
    if (m_numDecimais == 0) {
        if (!m_zeroAdiante)
            padrao = QStringLiteral("#,##0");
    } else if (m_numDecimais == 2 && !m_zeroAdiante && !m_apagaFinal) {
        if (d != u"0" && u != u"0")
            padrao = QStringLiteral("#,##0.##");
        else if (d == u"0" && l > 3)
            padrao = decimais(2).size() == 1 ? QStringLiteral("#,##0.0#") : QStringLiteral("#,##0.#0");
        else if (l == 1 && d == u"0")
            padrao = QStringLiteral("#,##0.##");
        else if (u == u"0" || l == 3)
            padrao = t.endsWith(u"00") || (t.endsWith(u'0') && l == p + 1) ? QStringLiteral("#,##0.#0")
                                                                           : QStringLiteral("#,##0.0#");
    } else if (m_numDecimais == 3 && !m_zeroAdiante && !m_apagaFinal) {
        if (d != u"0" && u != u"0")
            padrao = QStringLiteral("#,##0.###");
        else if (d == u"0" && l > 4) {
            const auto n = decimais(3).size();
            padrao = n == 1   ? QStringLiteral("#,##0.0##")
                     : n == 2 ? QStringLiteral("#,##0.00#")
                              : QStringLiteral("#,##0.#00");
        } else if (l == 1 && d == u"0")
            padrao = QStringLiteral("#,##0.###");
        else if (u == u"0" || l == 4)
            padrao = t.endsWith(u"000") || (t.endsWith(u'0') && (l == p + 2 || l == p + 1))
                         ? QStringLiteral("#,##0.#00")
                         : QStringLiteral("#,##0.00#");
    }
    if (!padrao.isEmpty())
        atribui(FormataTextoNumero(t, padrao));
}

void ValorMonetario::posicionaCursor()
{
    const int fim = static_cast<int>(m_txt->text().size());
    if (m_ultimaTecla == u"Delete")
        m_txt->setCursorPosition(std::min(m_posicaoCursor, fim));
    else if (m_ultimaTecla == u"Backspace") {
        if (m_posicaoCursor > 0)
            m_txt->setCursorPosition(std::min(m_posicaoCursor - 1, fim));
    } else
        m_txt->setCursorPosition(fim);
}

void ValorMonetario::Executa_txtValorMonetario_Lostfocus()
{
    m_formataDigitacao = false;
    m_corrida = false;
    // The figure is left as a paste of its text reads it: a point the user typed where it stands ("80.5" is 80,50,
    // "1.000" 1.000,00).
    if (m_digitacao.pontoDigitado()) {
        QString nota;
        if (const QString escrita = FiguraDeixada(m_txt->text(), casas(), nota); escrita != m_txt->text())
            atribui(escrita);
        MostraNotaAoSair(this, nota);
    }
    retiraSeparadorExtra();
    const QString t = m_txt->text();
    if (!t.trimmed().isEmpty()) {
        const auto l = t.size();
        const qsizetype virgula = t.indexOf(u',');
        const bool completa =
            virgula < 0 || t.endsWith(u',') || t.endsWith(u'0') || LeNumero(t).value_or(1) == 0 || l <= 3;
        const auto depois = virgula < 0 ? 0 : t.mid(virgula + 1).size();
        QString padrao;
        switch (m_numDecimais) {
        case 0:
            padrao = QStringLiteral("#,##0");
            break;
        case 2:
            padrao = completa      ? QStringLiteral("#,##0.00")
                     : depois == 1 ? QStringLiteral("#,##0.#0")
                                   : QStringLiteral("#,##0.##");
            break;
        case 3:
            padrao = completa     ? QStringLiteral("#,##0.000")
                     : depois < 3 ? QStringLiteral("#,##0.#00")
                                  : QStringLiteral("#,##0.###");
            break;
        default:
            m_formataDigitacao = true;
            return;
        }
        atribui(FormataTextoNumero(t, padrao));
        m_txt->setCursorPosition(static_cast<int>(m_txt->text().size()));
    }
    m_formataDigitacao = true;
}

void ValorMonetario::LePropriedades(const QVariantHash& propriedades)
{
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("BackColor"));
        v && CorGuardada(*v, palette()).isValid())
        setBackColor(CorGuardada(*v, m_txt->palette()));
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("ForeColor"));
        v && CorGuardada(*v, palette()).isValid())
        setForeColor(CorGuardada(*v, m_txt->palette()));
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("Enabled")))
        setEnabled(v->toBool());
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("Font")))
        setFont(v->value<QFont>());
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("Locked")))
        setLocked(v->toBool());
    setNumDecimais(PropriedadeGuardada(propriedades, QStringLiteral("NumDecimais")).value_or(0).toInt());
    setText(PropriedadeGuardada(propriedades, QStringLiteral("Text")).value_or(QString()).toString());
    setTamanhoMax(PropriedadeGuardada(propriedades, QStringLiteral("TamanhoMax")).value_or(22));
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("SelLength")))
        setSelLength(v->toInt());
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("SelStart")))
        setSelStart(v->toInt());
    if (const auto v = PropriedadeGuardada(propriedades, QStringLiteral("SelText")); v && !v->toString().isEmpty())
        setSelText(v->toString());
}

QVariantHash ValorMonetario::GravaPropriedades() const
{
    QVariantHash p;
    const QPalette padrao = QPalette();
    if (BackColor() != padrao.color(QPalette::Base))
        p.insert(QStringLiteral("BackColor"), BackColor());
    if (ForeColor() != padrao.color(QPalette::Text))
        p.insert(QStringLiteral("ForeColor"), ForeColor());
    if (!isEnabled())
        p.insert(QStringLiteral("Enabled"), false);
    if (testAttribute(Qt::WA_SetFont))
        p.insert(QStringLiteral("Font"), font());
    if (Locked())
        p.insert(QStringLiteral("Locked"), true);
    if (m_numDecimais != 0)
        p.insert(QStringLiteral("NumDecimais"), m_numDecimais);
    if (!Text().isEmpty())
        p.insert(QStringLiteral("Text"), Text());
    if (m_tamanhoMax != QVariant(22))
        p.insert(QStringLiteral("TamanhoMax"), m_tamanhoMax);
    if (SelLength() != 0)
        p.insert(QStringLiteral("SelLength"), SelLength());
    if (SelStart() != 0)
        p.insert(QStringLiteral("SelStart"), SelStart());
    if (!SelText().isEmpty())
        p.insert(QStringLiteral("SelText"), SelText());
    return p;
}

} // namespace zev
