#include "controls/RegraDigitacao.h"

#include "controls/ColagemEmCurso.h"
#include "controls/FocoCampo.h"
#include "controls/NotaCampo.h"
#include "controls/Teclado.h"
#include "controls/VigiaDigitos.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScopedValueRollback>

#include <algorithm>
#include <optional>
#include <utility>

namespace zev {

namespace {

// The field a paste is being put into, on the one thread that runs the windows.
const QLineEdit* g_colando = nullptr;

bool tomaFiguras(const RegraDigitacao& regra)
{
    return regra.figura ||
           (!regra.aceitos.isEmpty() && std::any_of(regra.aceitos.cbegin(), regra.aceitos.cend(), [&regra](QChar c) {
               return c >= u'0' && c <= u'9' && regra.aceita(c);
           }));
}

// The blanks and separators with which people write codes: the only characters a code's field drops from a code pasted.
bool separadorDeCodigo(QChar c)
{
    return (c.isSpace() && c.category() != QChar::Other_Control) || QStringLiteral(".-/()").contains(c);
}

// How people write a code of digits in groups: the program's own writing of it (the mask its fields show), the sizes of
// its groups (one list for each way of grouping them) and the separators that may stand between two groups, with
// blanks around them, or blanks alone, or nothing.
struct CodigoEmGrupos {
    RegraDigitacao::Conteudo conteudo;
    QString mascara;
    QList<QList<int>> grupos;
    QString separadores;
};

const QList<CodigoEmGrupos>& codigosEmGrupos()
{
    using C = RegraDigitacao::Conteudo;
    static const QList<CodigoEmGrupos> codigos{
        {C::Cpf, QStringLiteral("###.###.###-##"), {{3, 3, 3, 2}}, QStringLiteral(".-")},
        {C::Cnpj, QStringLiteral("##.###.###/####-##"), {{2, 3, 3, 4, 2}}, QStringLiteral("./-")},
        // A CEP is written "70040-020" and also "70.040-020".
        {C::Cep, QStringLiteral("#####-###"), {{5, 3}, {2, 3, 3}}, QStringLiteral(".-")},
        {C::Processo, QStringLiteral("###.###/####"), {{3, 3, 4}}, QStringLiteral("./-")},
    };
    return codigos;
}

QRegularExpression escritaEmGrupos(const CodigoEmGrupos& codigo)
{
    const QString entre = QStringLiteral(" *[%1]? *").arg(QRegularExpression::escape(codigo.separadores));
    QStringList formas;
    for (const QList<int>& grupos : codigo.grupos) {
        QStringList partes;
        for (const int tamanho : grupos)
            partes << QStringLiteral("\\d{%1}").arg(tamanho);
        formas << partes.join(entre);
    }
    return QRegularExpression(QStringLiteral("^(?:%1)$").arg(formas.join(u'|')));
}

// A phone: the area code (a zero before it, perhaps) in brackets or before a separator, the number in two groups (three
// when a mobile's first nine stands apart), the extension after an "x".
const QRegularExpression& escritaDeTelefone()
{
    static const QRegularExpression telefone(QStringLiteral(
        R"(^(?:\( *0?\d{2} *\) *|0?\d{2}[ .\-] *)?(?:\d[ .\-])?\d{3,5}[ .\-]? *\d{4}(?: *[xX] *\d{1,5})?$)"));
    return telefone;
}

// The rule a field keeps, found among its children, and what the keys typed into a field of figures leave for the
// next one, until the field is left.
class RegraGuardada : public QObject {
public:
    RegraGuardada(QLineEdit* caixa, const RegraDigitacao& regra)
        : QObject(caixa), regra(regra), vigia(new VigiaDigitos(caixa, digitacao))
    {
        caixa->installEventFilter(this);
        // The field reports the user's edit before its text change: a change without one is the program's, and a text
        // the program gives starts the typing afresh.
        connect(caixa, &QLineEdit::textEdited, this, [this] { m_editado = true; });
        connect(caixa, &QLineEdit::textChanged, this, [this] {
            if (!std::exchange(m_editado, false))
                digitacao.recomeca();
        });
    }
    RegraDigitacao regra;
    DigitacaoFigura digitacao;
    VigiaDigitos* vigia;

    static RegraGuardada* de(const QLineEdit* caixa)
    {
        for (QObject* filho : caixa->children())
            if (auto* guardada = dynamic_cast<RegraGuardada*>(filho))
                return guardada;
        return nullptr;
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // A field being destroyed loses the focus as a bare widget, its line edit already gone: nothing to write.
        auto* caixa = qobject_cast<QLineEdit*>(objeto);
        if (caixa == nullptr)
            return false;
        switch (evento->type()) {
        case QEvent::FocusIn:
            if (EntraOuSai(static_cast<QFocusEvent*>(evento)))
                digitacao.entra();
            return false;
        case QEvent::FocusOut:
            if (EntraOuSai(static_cast<QFocusEvent*>(evento))) {
                EscreveFigura(caixa);
                digitacao.recomeca();
            }
            return false;
        case QEvent::MouseButtonDblClick:
            // A double click selects the whole figure, as the user takes a figure to type another over it.
            if (!regra.figura || static_cast<QMouseEvent*>(evento)->button() != Qt::LeftButton)
                return false;
            caixa->selectAll();
            return true;
        default:
            return false;
        }
    }

private:
    bool m_editado = false;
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

// An address whole on its own: an e-mail (a name, "@", a domain of points) or a site (its scheme or "www.", and a
// domain of points). Half of one wrapped over two lines is none ("contato@mineracao", "www.").
bool enderecoInteiro(const QString& texto)
{
    static const QRegularExpression inteiro(
        QStringLiteral(R"(^(?:[^@]+@[^@.]+(?:\.[^@.]+)+|(?:[a-z][a-z0-9+.\-]*://|www\.)[^/.]+(?:\.[^/.]+)+(?:/.*)?)$)"),
        QRegularExpression::CaseInsensitiveOption);
    return inteiro.match(texto).hasMatch();
}

// An address pasted: its lines, each without the blanks around it, joined without a blank; none when it holds a blank
// inside a line, when a line break stands between two whole addresses (one on each line), or when it is nothing.
std::optional<QString> enderecoColado(const QString& colado)
{
    QString endereco;
    for (const QString& linha : colado.split(QRegularExpression(QStringLiteral("\\p{Cc}+")))) {
        const QString parte = linha.trimmed();
        if (std::any_of(parte.cbegin(), parte.cend(), [](QChar c) { return c.isSpace(); }))
            return std::nullopt;
        if (!endereco.isEmpty() && !parte.isEmpty() && enderecoInteiro(endereco) && enderecoInteiro(parte))
            return std::nullopt;
        endereco += parte;
    }
    if (endereco.isEmpty())
        return std::nullopt;
    return endereco;
}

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

// The keys of a figure pasted over the whole text ("-1500,5"), or of the characters pasted into a part of it, its
// separators among them; none for what is no figure.
QString teclasDaFigura(const QString& colado, bool inteira)
{
    if (!inteira)
        return colado.trimmed();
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
        if (RecusaNaFigura(m_caixa, m_regra, tecla))
            return true;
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
    if (figura)
        return false;
    return (conteudo != Conteudo::Texto && conteudo != Conteudo::Endereco) ||
           (!aceitos.isEmpty() && tomaFiguras(*this) && !aceita(u','));
}

bool UmCodigo(RegraDigitacao::Conteudo conteudo, const QString& texto)
{
    using C = RegraDigitacao::Conteudo;
    // A blank of another width (copied from a page) is a blank.
    QString codigo = texto.trimmed();
    const auto branco = [](QChar c) { return c.isSpace() && c.category() != QChar::Other_Control; };
    std::replace_if(codigo.begin(), codigo.end(), branco, u' ');
    if (conteudo == C::Telefone)
        return escritaDeTelefone().match(codigo).hasMatch();
    return std::any_of(codigosEmGrupos().cbegin(), codigosEmGrupos().cend(), [&](const CodigoEmGrupos& escrita) {
        return (escrita.conteudo == conteudo ||
                (conteudo == C::CpfCnpj && (escrita.conteudo == C::Cpf || escrita.conteudo == C::Cnpj))) &&
               escritaEmGrupos(escrita).match(codigo).hasMatch();
    });
}

RegraDigitacao::Conteudo ConteudoDaMascara(const QString& mascara)
{
    for (const CodigoEmGrupos& codigo : codigosEmGrupos())
        if (codigo.mascara == mascara)
            return codigo.conteudo;
    return RegraDigitacao::Conteudo::Texto;
}

std::optional<QString> CodigoColado(const RegraDigitacao& regra, const QString& colado)
{
    const QString texto = colado.trimmed();
    if (texto.isEmpty())
        return std::nullopt;
    if (std::all_of(texto.cbegin(), texto.cend(),
                    [&regra](QChar c) { return c.category() != QChar::Other_Control && regra.aceita(c); }))
        return regra.aplica(texto);
    // Only the punctuation and the blanks inside one code go: a text of two codes would otherwise make one longer code.
    const bool soPontuacao = std::all_of(texto.cbegin(), texto.cend(),
                                         [&regra](QChar c) { return regra.aceita(c) || separadorDeCodigo(c); });
    if (!soPontuacao || !UmCodigo(regra.conteudo, texto))
        return std::nullopt;
    return regra.aplica(texto);
}

void AvisaCodigoRecusado(bool tamanho)
{
    platform::MsgBox(tamanho ? QStringLiteral("O código colado excede o tamanho deste campo.")
                             : QStringLiteral("O texto colado não é um código válido para este campo."),
                     platform::vbExclamation);
}

void AvisaEnderecoRecusado()
{
    platform::MsgBox(QStringLiteral("O texto colado não é um endereço válido para este campo."),
                     platform::vbExclamation);
}

void RecusaTecla(QLineEdit* caixa, const RegraDigitacao& regra, QChar /*caractere*/)
{
    if (regra.recusadaAvanca)
        teclado::EnviaTab(caixa);
}

void EscreveFigura(QLineEdit* caixa)
{
    // The figure typed is left as the paste reads it: a point the user typed is read where it stands.
    const RegraGuardada* guardada = RegraGuardada::de(caixa);
    if (guardada == nullptr || !guardada->regra.figura || !guardada->digitacao.pontoDigitado())
        return;
    QString nota;
    const int casas = guardada->regra.semDecimais() ? 0 : guardada->regra.casas;
    if (const QString escrita = FiguraDeixada(caixa->text(), casas, nota); escrita != caixa->text())
        caixa->setText(escrita);
    MostraNotaAoSair(caixa, nota);
}

void RecomecaFigura(const QLineEdit* caixa)
{
    if (RegraGuardada* guardada = RegraGuardada::de(caixa))
        guardada->digitacao.recomeca();
}

namespace {

int casasDaRegra(const RegraDigitacao& regra)
{
    return regra.semDecimais() ? 0 : regra.casas;
}

// What a key or a paste comes to in the field: its text, and the selection it takes the place of.
TextoDigitado textoDaCaixa(const QLineEdit* caixa, const RegraDigitacao& regra)
{
    return {caixa->text(), caixa->hasSelectedText() ? caixa->selectionStart() : caixa->cursorPosition(),
            static_cast<int>(caixa->selectedText().size()), casasDaRegra(regra)};
}

bool daFigura(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u',' || c == u'.' || c == u'-';
}

} // namespace

bool RecusaNaFigura(QLineEdit* caixa, const RegraDigitacao& regra, const QKeyEvent* tecla)
{
    RegraGuardada* guardada = RegraGuardada::de(caixa);
    if (guardada == nullptr || !regra.figura || caixa->isReadOnly())
        return false;
    const int caractere = teclado::CodigoCaractere(tecla);
    if (caractere == 0) {
        guardada->digitacao.semCaractere(tecla->key());
        return false;
    }
    // The zero shown for a figure not given is no text of the user's: the key takes its place.
    const bool colando = ColandoNaCaixa(caixa);
    if (!colando && daFigura(QChar(caractere)) && guardada->digitacao.zeroDado(caixa->text()))
        caixa->selectAll();
    // A figure pasted is judged as a whole, the field keeping what it had where it is refused, and told by the paste.
    return guardada->vigia->tecla(textoDaCaixa(caixa, regra), QChar(caractere), colando).recusada;
}

void GuardaRegra(QLineEdit* caixa, const RegraDigitacao& regra)
{
    if (auto* guardada = RegraGuardada::de(caixa))
        guardada->regra = regra;
    else
        new RegraGuardada(caixa, regra);
    // The keypad's decimal key types the comma where the field takes one, or a figure: in a figure of whole units it is
    // the comma refused, never the thousands point that would make the decimals typed after it whole units.
    if (regra.figura)
        teclado::DigitaFigura(caixa);
    else if (!regra.aceitos.isEmpty() && regra.aceita(u','))
        teclado::VirgulaNoTeclado(caixa);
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

bool RegraDigitacao::entrouSemTecla(const QString& entrou) const
{
    return aplica(entrou) != entrou ||
           (conteudo == Conteudo::Endereco && entrou.size() > 1 &&
            std::any_of(entrou.cbegin(), entrou.cend(), [](QChar c) { return c.isSpace(); }));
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
    RegraGuardada* guardada = RegraGuardada::de(caixa);
    bool tomou = false;
    if (regra.figura) {
        // Judged as its characters typed where it goes (over the zero shown for a figure not given, in its place), and
        // refused with the words the keys would show; taken, typed so: over the whole text the figure it shows, into a
        // part of it its characters.
        TextoDigitado texto = textoDaCaixa(caixa, regra);
        texto.inicio = inicio;
        texto.selecionados = trocados;
        const DigitacaoFigura semRegra;
        const DigitacaoFigura& digitacao = guardada != nullptr ? guardada->digitacao : semRegra;
        if (digitacao.zeroDado(antes)) {
            inicio = texto.inicio = 0;
            trocados = texto.selecionados = static_cast<int>(antes.size());
        }
        const bool todo = antes.isEmpty() || trocados == antes.size();
        const JuizoTecla juizo = digitacao.colagem(texto, colado);
        if (guardada != nullptr)
            guardada->digitacao.colando();
        if (!juizo.recusada)
            tomou = digita(caixa, teclasDaFigura(colado, todo), antes, inicio, trocados);
        if (tomou && guardada != nullptr)
            guardada->digitacao.colou(colado, todo);
        else if (!tomou)
            MostraNota(caixa, juizo.recusada ? juizo.nota : NotaNumeroColado());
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
    } else if (regra.conteudo == RegraDigitacao::Conteudo::Endereco) {
        // An address wrapped over lines is one address: its lines join without a blank. A blank left inside it makes
        // no address (two of them, or words), told to the user.
        // One longer than the field is refused too: cut to the field's length it would be another address.
        const std::optional<QString> endereco = enderecoColado(colado);
        if (endereco) {
            devolve(caixa, antes, inicio, trocados);
            const QString entra = regra.aplica(*endereco);
            caixa->insert(entra);
            tomou = caixa->text() == antes.left(inicio) + entra + antes.mid(inicio + trocados);
        }
        if (!tomou && !colado.trimmed().isEmpty()) {
            devolve(caixa, antes, inicio, trocados);
            AvisaEnderecoRecusado();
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

std::optional<QString> ColadoInteiro(const QLineEdit* caixa, const QString& entrou)
{
    if (entrou.isEmpty() || caixa->maxLength() <= 0 || caixa->text().size() != caixa->maxLength())
        return std::nullopt;
    for (const QClipboard::Mode modo : {QClipboard::Clipboard, QClipboard::Selection})
        if (const QString inteiro = QApplication::clipboard()->text(modo);
            inteiro.size() > entrou.size() && inteiro.startsWith(entrou))
            return inteiro;
    return std::nullopt;
}

bool ColaEdicaoSemTecla(QLineEdit* caixa, const RegraDigitacao& regra, const QString& antes,
                        std::pair<int, int> selecao)
{
    const TextoEntrado entrou = TextoQueEntrou(antes, caixa->text(), selecao);
    const QString colado = ColadoInteiro(caixa, entrou.texto).value_or(entrou.texto);
    devolve(caixa, antes, entrou.inicio, entrou.substituidos);
    return ColaNaCaixa(caixa, regra, colado, entrou.inicio, entrou.substituidos);
}

void AplicaRegra(QLineEdit* caixa, const RegraDigitacao& regra)
{
    GuardaRegra(caixa, regra);
    new RegraNaCaixa(caixa, regra);
}

} // namespace zev
