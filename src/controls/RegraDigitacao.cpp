#include "controls/RegraDigitacao.h"

#include "controls/ColagemEmCurso.h"
#include "controls/NotaCampo.h"
#include "controls/Teclado.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>
#include <optional>
#include <utility>

namespace zev {

namespace {

// The field a paste is being put into, on the one thread that runs the windows.
const QLineEdit* g_colando = nullptr;

bool soDigitos(const QString& texto)
{
    return !texto.isEmpty() &&
           std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool tomaFiguras(const RegraDigitacao& regra)
{
    return regra.figura ||
           (!regra.aceitos.isEmpty() && std::any_of(regra.aceitos.cbegin(), regra.aceitos.cend(), [&regra](QChar c) {
               return c >= u'0' && c <= u'9' && regra.aceita(c);
           }));
}

// The rule a field keeps, found among its children.
class RegraGuardada : public QObject {
public:
    RegraGuardada(QLineEdit* caixa, const RegraDigitacao& regra) : QObject(caixa), regra(regra) {}
    RegraDigitacao regra;

    static RegraGuardada* de(const QLineEdit* caixa)
    {
        for (QObject* filho : caixa->children())
            if (auto* guardada = dynamic_cast<RegraGuardada*>(filho))
                return guardada;
        return nullptr;
    }
};

} // namespace

QString TextoNumaLinha(const QString& texto)
{
    QString linha;
    linha.reserve(texto.size());
    bool quebra = false;
    for (const QChar c : texto) {
        if (c.category() == QChar::Other_Control) {
            quebra = true;
            continue;
        }
        if (std::exchange(quebra, false) && !linha.isEmpty() && !linha.endsWith(u' ') && c != u' ')
            linha += u' ';
        linha += c;
    }
    return linha;
}

namespace {

// The field holds `antes` again, the selection (or the caret) where it was.
void devolve(QLineEdit* caixa, const QString& antes, int inicio, int trocados)
{
    caixa->setText(antes);
    if (trocados > 0)
        caixa->setSelection(inicio, trocados);
    else
        caixa->setCursorPosition(inicio);
}

// The keys typed into the field as the user types them, through every key handler it has, up to the first the field
// does not take as it comes (the rest would judge another text than the one pasted); a text other than the one they
// should make is refused. True when the field took them all.
bool digita(QLineEdit* caixa, const QString& teclas, const QString& antes, int inicio, int trocados)
{
    devolve(caixa, antes, inicio, trocados);
    if (teclas.isEmpty())
        return false;
    for (qsizetype i = 0; i < teclas.size(); ++i) {
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(teclas.at(i)));
        QCoreApplication::sendEvent(caixa, &tecla);
        if (caixa->text() != antes.left(inicio) + teclas.left(i + 1) + antes.mid(inicio + trocados)) {
            devolve(caixa, antes, inicio, trocados);
            return false;
        }
    }
    return true;
}

// The keys of a figure pasted over the whole text ("-1500,5"), or of the digits pasted into a part of it; none for
// what is no figure.
QString teclasDaFigura(const QString& colado, bool inteira)
{
    if (!inteira) {
        const QString digitos = colado.trimmed();
        return soDigitos(digitos) ? digitos : QString();
    }
    const std::optional<FiguraColada> figura = LeFiguraColada(colado);
    return figura ? figura->digitada() : QString();
}

class RegraNaCaixa : public QObject {
public:
    RegraNaCaixa(QLineEdit* caixa, const RegraDigitacao& regra)
        : QObject(caixa), m_caixa(caixa), m_regra(regra), m_anterior(caixa->text())
    {
        caixa->installEventFilter(this);
        // The field reports the user's edit before its text change, and its caret and selection after it.
        connect(caixa, &QLineEdit::textEdited, this, &RegraNaCaixa::editado);
        connect(caixa, &QLineEdit::textChanged, this, [this] { m_anterior = m_caixa->text(); });
        const auto guardaSelecao = [this] {
            m_selecao = {m_caixa->hasSelectedText() ? m_caixa->selectionStart() : m_caixa->cursorPosition(),
                         static_cast<int>(m_caixa->selectedText().size())};
        };
        connect(caixa, &QLineEdit::selectionChanged, this, guardaSelecao);
        connect(caixa, &QLineEdit::cursorPositionChanged, this, guardaSelecao);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto != m_caixa)
            return false;
        if (evento->type() != QEvent::KeyPress) {
            // What comes in after another event is no key's.
            if (evento->type() != QEvent::ShortcutOverride)
                m_tecla.clear();
            return false;
        }
        auto* tecla = static_cast<QKeyEvent*>(evento);
        m_tecla.clear();
        if (tecla->matches(QKeySequence::Paste) && !m_caixa->isReadOnly()) {
            ColaNaCaixa(m_caixa, m_regra, QApplication::clipboard()->text(),
                        m_caixa->hasSelectedText() ? m_caixa->selectionStart() : m_caixa->cursorPosition(),
                        static_cast<int>(m_caixa->selectedText().size()));
            return true;
        }
        const int caractere = teclado::CodigoCaractere(tecla);
        if (caractere == 0 || caractere == teclado::vbKeyBack || caractere == teclado::vbKeyReturn ||
            caractere == teclado::vbKeyEscape)
            return false;
        if (!m_regra.aceita(QChar(caractere))) {
            RecusaTecla(m_caixa, m_regra, QChar(caractere));
            return true;
        }
        const QString convertido = m_regra.aplica(tecla->text());
        if (convertido != tecla->text()) {
            // The field gets the character in the rule's case, as if it had been typed so.
            QKeyEvent outra(QEvent::KeyPress, 0, tecla->modifiers(), convertido);
            QCoreApplication::sendEvent(m_caixa, &outra);
            return true;
        }
        m_tecla = tecla->text();
        return false;
    }

private:
    void editado()
    {
        const QString tecla = std::exchange(m_tecla, QString());
        if (ColandoNaCaixa(m_caixa) || TextoQueEntrou(m_anterior, m_caixa->text(), m_selecao).texto == tecla)
            return;
        ColaEdicaoSemTecla(m_caixa, m_regra, m_anterior, m_selecao);
    }

    QLineEdit* m_caixa;
    RegraDigitacao m_regra;
    QString m_anterior;
    std::pair<int, int> m_selecao;
    QString m_tecla; // the character of the key on its way to the field
};

} // namespace

bool RegraDigitacao::codigo() const
{
    return !figura && !aceitos.isEmpty() && tomaFiguras(*this) && !aceita(u',');
}

std::optional<QString> CodigoColado(const RegraDigitacao& regra, const QString& colado)
{
    QString codigo;
    for (const QChar c : colado.trimmed()) {
        if (regra.aceita(c))
            codigo += c;
        else if (c.category() == QChar::Other_Control || (!c.isSpace() && !QStringLiteral(".-/()").contains(c)))
            return std::nullopt;
    }
    if (codigo.isEmpty())
        return std::nullopt;
    return regra.aplica(codigo);
}

void AvisaCodigoRecusado(bool tamanho)
{
    platform::MsgBox(tamanho ? QStringLiteral("O código colado excede o tamanho deste campo.")
                             : QStringLiteral("O texto colado não é um código válido para este campo."),
                     platform::vbExclamation);
}

void RecusaTecla(QLineEdit* caixa, const RegraDigitacao& regra, QChar caractere)
{
    if (regra.recusadaAvanca)
        teclado::EnviaTab(caixa);
    // A figure pasted is refused whole, in silence, the field keeping what it had.
    if (caractere == u',' && regra.semDecimais() && !caixa->isReadOnly() && !ColandoNaCaixa(caixa))
        AvisaSemDecimais(caixa);
}

void GuardaRegra(QLineEdit* caixa, const RegraDigitacao& regra)
{
    if (auto* guardada = RegraGuardada::de(caixa))
        guardada->regra = regra;
    else
        new RegraGuardada(caixa, regra);
    // The keypad's decimal key types the comma where the field takes one, or a figure (the point in a figure written
    // with one, and no comma).
    if (regra.figura || (!regra.aceitos.isEmpty() && regra.aceita(u',')))
        teclado::VirgulaNoTeclado(caixa, {}, regra.figura && regra.aceita(u'.') && !regra.aceita(u',') ? u'.' : u',');
}

const RegraDigitacao* RegraDaCaixa(const QLineEdit* caixa)
{
    const auto* guardada = caixa == nullptr ? nullptr : RegraGuardada::de(caixa);
    return guardada == nullptr ? nullptr : &guardada->regra;
}

QString RegraDigitacao::aplica(const QString& texto) const
{
    QString resultado;
    resultado.reserve(texto.size());
    for (QChar c : texto)
        if (c.category() != QChar::Other_Control && aceita(c))
            resultado += c;
    switch (caixa) {
    case Maiusculas:
        return resultado.toUpper();
    case Minusculas:
        return resultado.toLower();
    case Livre:
        break;
    }
    return resultado;
}

bool ColandoNaCaixa(const QLineEdit* caixa)
{
    return caixa != nullptr && g_colando == caixa;
}

bool ColaNaCaixa(QLineEdit* caixa, const RegraDigitacao& regra, const QString& colado, int inicio, int trocados)
{
    const QString antes = caixa->text();
    inicio = std::clamp(inicio, 0, static_cast<int>(antes.size()));
    trocados = std::clamp(trocados, 0, static_cast<int>(antes.size()) - inicio);
    const bool inteira = antes.isEmpty() || trocados == antes.size();
    // The screen hears a pasted figure's keys as typed ones; the marks of a changed record it makes on them stand only
    // when the paste changed what the field holds.
    ColagemEmCurso colagem;
    const QScopedValueRollback<const QLineEdit*> colando(g_colando, caixa);
    bool tomou = false;
    if (regra.figura) {
        tomou = digita(caixa, teclasDaFigura(colado, inteira), antes, inicio, trocados);
    } else if (regra.codigo()) {
        // A code as people write it: its punctuation and blanks that the field does not take dropped, anything else
        // refused with a word to the user.
        const std::optional<QString> codigo = CodigoColado(regra, colado);
        if (codigo) {
            devolve(caixa, antes, inicio, trocados);
            caixa->insert(*codigo);
            tomou = caixa->text() == antes.left(inicio) + *codigo + antes.mid(inicio + trocados);
        }
        if (!tomou && !colado.trimmed().isEmpty()) {
            devolve(caixa, antes, inicio, trocados);
            AvisaCodigoRecusado(codigo.has_value());
        }
    } else {
        // A field of figures takes no text of two lines; one that takes text takes the lines as one, a blank between
        // them.
        QString texto = regra.aceita(u' ') ? colado : colado.trimmed();
        if (!tomaFiguras(regra))
            texto = regra.aceita(u' ')
                        ? TextoNumaLinha(texto)
                        : QString(texto).removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
        if (!texto.isEmpty() &&
            std::all_of(texto.cbegin(), texto.cend(), [&regra](QChar c) { return regra.aceita(c); })) {
            devolve(caixa, antes, inicio, trocados);
            const QString entra = regra.aplica(texto);
            caixa->insert(entra);
            // A field of figures takes the text whole or not at all; any other takes what its length lets in, as typing
            // does.
            tomou = !tomaFiguras(regra) || caixa->text() == antes.left(inicio) + entra + antes.mid(inicio + trocados);
        } else if (tomaFiguras(regra)) {
            tomou = digita(caixa, teclasDaFigura(colado, inteira), antes, inicio, trocados);
        }
    }
    if (!tomou)
        devolve(caixa, antes, inicio, trocados);
    colagem.alterou(caixa->text() != antes);
    return caixa->text() != antes;
}

bool ColaEdicaoSemTecla(QLineEdit* caixa, const RegraDigitacao& regra, const QString& antes,
                        std::pair<int, int> selecao)
{
    const TextoEntrado entrou = TextoQueEntrou(antes, caixa->text(), selecao);
    QString colado = entrou.texto;
    // The field cut a pasted text to its length before it told of it: what was pasted is the clipboard's whole.
    if (caixa->maxLength() > 0 && caixa->text().size() == caixa->maxLength())
        for (const QClipboard::Mode modo : {QClipboard::Clipboard, QClipboard::Selection})
            if (const QString inteiro = QApplication::clipboard()->text(modo);
                inteiro.size() > colado.size() && inteiro.startsWith(colado))
                colado = inteiro;
    devolve(caixa, antes, entrou.inicio, entrou.substituidos);
    return ColaNaCaixa(caixa, regra, colado, entrou.inicio, entrou.substituidos);
}

void AplicaRegra(QLineEdit* caixa, const RegraDigitacao& regra)
{
    GuardaRegra(caixa, regra);
    new RegraNaCaixa(caixa, regra);
}

} // namespace zev
