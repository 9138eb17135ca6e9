// Where the user types the decimal comma, the whole part of the figure ends: in every control of figures of every
// chapter screen the program registers (on the report whose screens all show a stored record) and of the dialogs each
// screen opens (on the large report), found by what it is, on each tab and under each answer the tab's options give:
// every numeric box, every one-line field whose rule holds a figure, every grid column of figures (one that refuses a
// letter typed into it). A box that shows two or three decimals takes the comma typed, the keypad's decimal key as
// either keymap gives it and a paste where they stand ("80,5" gives 80,50, "100," 100,00, "0,5" 0,50, "48000,5"
// 48.000,50); digits alone fill its decimals from the right as before ("8050" 80,50); a digit past its decimals after
// the comma and a second comma are refused with a note at the box. Each figure, the box left with Tab and the record
// saved with the tool bar's Save, is the figure stored in the column the box maps (found first by a save of a figure
// of the box's own). A locked box (a total the screen works out) is counted, and typing into it changes nothing. The
// same keys give the same figure in a one-line field and a grid cell that take decimals. A box, a field or a cell of
// whole figures refuses the comma with its note and the digits typed after it with the note kept on view: "72000,5"
// leaves what "72000" leaves; so does a comma an input method commits (no key). A box that shows decimals and that the
// walk could not reach is a finding.
//
// A figure is the text the user writes: into every box, field and column with decimals the texts of figures
// (LinhasEscritas) are typed key by key and pasted whole, into it empty ("1.000", "1.000,5", "48.000,50", "80.5",
// "12.5", "1.0.0", "0,507", "1.500", "0,500", "-5"), and into it holding "80,5" completed, holding it saved and shown
// again as stored, and showing the screen's zero (",5" after End, "80,5" after End, a click at the end, Home and a
// double click on the comma), each left with Tab and the record saved, the figure stored read back; a figure given
// with a decimal more than the control shows, the control entered and left with no key, keeps it whole. The minus
// either stands, typed and pasted, or is refused at once and told. Each gives the figure a paste of its
// text gives, the keys before one refused standing, and the refusal told at the control (the first key refused where
// the text stops being a figure the control takes, its note on view); a key refused earlier, by the control's length or
// the screen's own rule (a share above 100), tells its refusal, and what the keys left then is the rule's. Into the
// empty control, the keys give the paste's figure, or one of them tells a refusal. Each screen and dialog tells how
// many boxes, fields and columns it walked, the rows it wrote into each kind, those read back where they are stored,
// and the pairs typed and pasted that agree.
//
// Offscreen the keys are the test library's; on a real X server (the twin labelled xcb) the server's own, sent through
// XTEST, the keypad's decimal key on a key of its own typing KP_Decimal or KP_Separator.
//
// By hand, one screen:  ZEV_VIRGULAS_TELA=frmMinDadBas ctest -R capitulos_virgulas -V
#include "ConsultasTeste.h"
#include "MaosMenu.h"
#include "RelatorioGrande.h"
#include "TelasVirgulas.h"
#include "VarreduraCapitulos.h"
#include "controls/DialogoRegistro.h"
#include "controls/DigitacaoFigura.h"
#include "controls/GradeLista.h"
#include "controls/NotaCampo.h"
#include "core/Numeros.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

using namespace zev;
using namespace zev::teste;
using namespace zev::teste::virgulas;

namespace {

Maos* g_maos = nullptr;
// The report of the row: the one whose screens show a stored record, or the large one for the dialogs.
ChaveRelatorio g_chave;

bool NoX()
{
    return QGuiApplication::platformName() == u"xcb";
}

// A key of a row, one character each: a digit, the main comma or the point as it stands, 'p' and 'v' the keypad's
// decimal key as a keymap makes it type a point (most do) or the comma (a Brazilian keypad's), 'm' the comma an input
// method commits (no key: an on-screen keyboard, a compose key), 'C' Ctrl+V, 'E' End, 'H' Home, 'F' F2.
void Aperta(QChar c)
{
    if (c == u'm') {
        QInputMethodEvent composto;
        composto.setCommitString(QStringLiteral(","));
        QApplication::sendEvent(FocoDoTeclado(), &composto);
        QCoreApplication::processEvents();
        return;
    }
    const Qt::Key nomeada = c == u'E' ? Qt::Key_End : c == u'H' ? Qt::Key_Home : c == u'F' ? Qt::Key_F2 : Qt::Key(0);
    if (nomeada != 0 && !NoX())
        Tecla(nomeada);
    else if (nomeada != 0)
        g_maos->tecla(nomeada);
    else if (c == u'p')
        g_maos->tecla(Qt::Key_Period, Qt::KeypadModifier);
    else if (c == u'v')
        g_maos->tecla(Qt::Key_Comma, Qt::KeypadModifier);
    else if (c == u'C' && !NoX())
        // As the window system gives the key offscreen too: its control character for its text.
        Controle(FocoDoTeclado(), Qt::Key_V);
    else if (c == u'C')
        g_maos->tecla(Qt::Key_V, Qt::ControlModifier);
    else if (!NoX())
        // Offscreen the test library's key where the focus is, without the hands' pause after each.
        Tecla(Qt::Key(c.unicode()));
    else
        g_maos->tecla(Qt::Key(c.unicode()));
}

// The keys a comma is typed with in a row: the main comma, the keypad's decimal key under each keymap, and the comma an
// input method commits.
const QList<std::pair<QChar, const char*>> kVirgulas{{u',', "the comma"},
                                                     {u'p', "the keypad's decimal key (a point)"},
                                                     {u'v', "the keypad's decimal key (a comma)"},
                                                     {u'm', "the comma an input method commits"}};

// The focus in the field, as a click puts it there (its entry handlers run), its window active.
bool Foca(QWidget* caixa)
{
    // A drop-down closed a moment ago may leave the window system's focus on its own window.
    if (QApplication::activeWindow() != caixa->window() ||
        QGuiApplication::focusWindow() != caixa->window()->windowHandle() || !g_maos->tecladoEm(caixa)) {
        caixa->window()->activateWindow();
        QApplication::setActiveWindow(caixa->window());
    }
    caixa->setFocus(Qt::MouseFocusReason);
    return QTest::qWaitFor(
        [caixa] {
            return caixa->hasFocus() && QGuiApplication::focusWindow() == caixa->window()->windowHandle() &&
                   g_maos->tecladoEm(caixa);
        },
        kEsperaJanelaMs);
}

// The note on view at the control after each key of a row.
struct Digitacao {
    QString texto;
    QStringList notas;
};

// The keys typed one by one, the note read after each.
Digitacao Digita(const QWidget* controle, const QString& teclas)
{
    Digitacao d;
    for (const QChar c : teclas) {
        Aperta(c);
        d.notas << NotaMostrada(controle);
    }
    return d;
}

// What is wrong with the notes a row's keys left: none before the key at `de`, and from it to the key at `ate` the note
// given (any, where none is given); none at any key for a row without (`de` < 0).
QString ConfereNotas(const QStringList& notas, int de, int ate, const QString& nota = QString())
{
    for (int i = 0; i < notas.size(); ++i) {
        const bool deve = de >= 0 && i >= de && i <= ate;
        if (deve && (notas.at(i).isEmpty() || (!nota.isEmpty() && notas.at(i) != nota)))
            return QStringLiteral("key %1 shows the note '%2'").arg(i + 1).arg(notas.at(i));
        if (!deve && (de < 0 || i < de) && !notas.at(i).isEmpty())
            return QStringLiteral("key %1 shows the note '%2'").arg(i + 1).arg(notas.at(i));
    }
    return {};
}

// What a window's walk counts.
struct Contagem {
    int caixas = 0;
    int caixasDeTres = 0;
    int travadas = 0;
    int caixasInteiras = 0;
    int linhas = 0;
    int linhasInteiras = 0;
    int colunas = 0;
    int colunasInteiras = 0;
    // The rows typed into each kind of control (a box, a one-line field, a grid column; with decimals or whole) and
    // those of them that found something.
    enum Tipo { Caixa, CaixaInteira, Linha, LinhaInteira, Coluna, ColunaInteira, kTipos };
    int digitadas[kTipos] = {};
    int falhas[kTipos] = {};
    // The rows of figures written as text (LinhasEscritas), typed and pasted, into each kind of control with decimals,
    // those that found something, those saved and read back, and those a control's width leaves out; the rows typed and
    // pasted (into the empty control among them): the pairs, those whose figures agree, and those that differ where a
    // refusal was told.
    int escritas[kTipos] = {};
    int escritasFalhas[kTipos] = {};
    int largas = 0;
    int lidas = 0;
    int pares = 0;
    int paresVazios = 0;
    int paresIguais = 0;
    int paresContados = 0;
};

// A control of figures with decimals as the rows of figures written as text work it: how the program gives it a text,
// how the user enters it (a grid's cell opened with F2 where it holds a figure) and leaves it with Tab, and the figure
// it holds then as its screen reads it.
struct Escrito {
    QWidget* controle;
    QString onde;
    Contagem::Tipo tipo;
    int casas;
    std::function<void(const QString&)> da;
    // The field typed into, none where the keys go to a grid's cell with no edit open.
    std::function<QLineEdit*(bool abre)> entra;
    std::function<QString()> figura;
    // A box's whole digits and characters, as its length limit gives them (-1: as typing finds them).
    int inteiros = -1;
    qsizetype largura = -1;
};

// A window's walk: the window, its report's tables, the controls of figures on each tab, what it counts and finds.
class Varredura {
public:
    explicit Varredura(JanelaDaVarredura& j)
        : m_j(j), m_tabelas(tabelasComColuna(Conexao(), QStringLiteral("MineradorCPF_CNPJ")))
    {
    }

    void percorre();

private:
    // The window's tabs walked, and with `respostas` each under each answer its options give.
    void passa(bool respostas);
    // The boxes that show decimals and the fields of figures the walk has not reached yet.
    QList<QWidget*> foraDoAlcance() const;
    void naAba();
    void naCaixa(ValorMonetario* campo);
    // Where the control's figure is stored: the columns that a figure of its own, typed (`digita`, into the emptied
    // control, leaving it) and saved, went into; the digits of the box's run fill `decimais` decimals. None for a box
    // is a finding.
    std::optional<Destino> localiza(QWidget* controle, qsizetype inteiros, int decimais,
                                    const std::function<QString(const QString&)>& digita);
    // The record saved: the figure typed into the control is what the columns it maps hold.
    void confereGuardada(QWidget* controle, const Destino& destino, const QString& como, double figura);
    // What the screen asks for before it stores a figure of the control, given as the user gives it.
    void prepara(QWidget* controle);
    // A box or a field locked, or worked out by the screen and closed to typing: counted, and typing into it changes
    // nothing.
    void naTravado(QWidget* controle);
    void naCaixaInteira(ValorMonetario* campo);
    // A control of whole figures: the figure typed alone, and with a comma (each way) and a digit after it, which
    // leave what the figure alone leaves, the note on view from the comma on. `curta` where the control refuses the
    // figure.
    void naInteira(Contagem::Tipo tipo, const QString& onde, const QString& figura, const QString& curta,
                   const std::function<Digitacao(const QString&)>& digita);
    void naLinha(QLineEdit* caixa);
    void naGrade(GradeMatriz* g);
    // The rows of figures written as text, typed and pasted, each left with Tab and saved, the figure stored read back.
    void naEscritas(const Escrito& e, const std::function<QString(const QString&)>& digita);
    // A row: the figure the control holds once left, and the first of its keys refused and told (a note at the control,
    // or the screen's message; a paste is one key; -1: none).
    std::pair<QString, int> escreve(const Escrito& e, const EscritaDeFigura& l, bool colada, const Destino* destino);
    // The keys typed into the box emptied, the box then left with Tab: what it shows then, and the notes.
    Digitacao digitaNaCaixa(ValorMonetario* campo, const QString& teclas);
    // The record of the frame that holds the control saved with its tool bar's Save: whether it went through, and the
    // messages it told.
    struct Gravacao {
        // The save of the frame or dialog that holds the control went through, and, for a dialog whose records its
        // screen keeps, the screen's behind it.
        bool gravou = false;
        bool naTela = true;
        QStringList avisos;
    };
    Gravacao salva(QWidget* controle);
    MaquinaModos* maquinaDe(QWidget* controle) const;
    // A row typed into a control of the kind: a finding since `antes` (how many there were) makes it a failing one.
    void conta(Contagem::Tipo tipo, qsizetype antes)
    {
        ++m_conta.digitadas[tipo];
        if (m_j.achados.size() > antes)
            ++m_conta.falhas[tipo];
    }
    void achado(const QString& onde, const QString& texto)
    {
        m_j.achados << m_j.nome + u'/' + onde + QStringLiteral(": ") + texto;
    }

    // The tabs as the walk brought them to the front, brought there again before each control is looked at: the work
    // on the control before it may have shown another (a save shows the record on its first tab).
    void guardaAbas();
    void voltaAbas();

    JanelaDaVarredura& m_j;
    QStringList m_tabelas;
    Contagem m_conta;
    QList<std::pair<QPointer<AbasTela>, int>> m_abas;
    ControlesDoTipo<ValorMonetario> m_caixas{[this](ValorMonetario* campo) {
        voltaAbas();
        return Alcancavel(campo);
    }};
    ControlesDoTipo<QLineEdit> m_linhas{[this](QLineEdit* caixa) {
        voltaAbas();
        return CampoDeFigura(caixa, m_j.maquina);
    }};
    ControlesDoTipo<GradeMatriz> m_grades{[this](GradeMatriz* g) {
        voltaAbas();
        return GradeDeEntrada(g, m_j.janela);
    }};
};

void Varredura::guardaAbas()
{
    m_abas.clear();
    for (AbasTela* abas : m_j.janela->findChildren<AbasTela*>())
        m_abas << std::pair{QPointer<AbasTela>(abas), abas->tab()};
}

void Varredura::voltaAbas()
{
    for (const auto& [abas, aba] : std::as_const(m_abas))
        if (abas != nullptr && abas->tab() != aba) {
            abas->setTab(aba);
            QCoreApplication::processEvents();
        }
}

MaquinaModos* Varredura::maquinaDe(QWidget* controle) const
{
    for (QWidget* w = controle->parentWidget(); w != nullptr && w != m_j.janela->parentWidget(); w = w->parentWidget())
        if (auto* quadro = qobject_cast<TelaCapitulo*>(w))
            return quadro;
    return m_j.maquina;
}

Varredura::Gravacao Varredura::salva(QWidget* controle)
{
    // A window the save brings up is answered as the user goes on with the save (the deletion of what rests on the
    // record confirmed); the window walked stays.
    const bool fechava = m_j.palco.fecha.has_value();
    m_j.palco.fecha.reset();
    QTimer responde;
    responde.setInterval(20);
    QObject::connect(&responde, &QTimer::timeout, &responde, [this] {
        QWidget* aberta = QApplication::activeModalWidget();
        if (aberta == nullptr || aberta == m_j.janela)
            return;
        if (auto* confirma = aberta->findChild<QAbstractButton*>(QStringLiteral("cmdConfirmarExclusao")))
            confirma->click();
        else if (auto* dialogo = qobject_cast<QDialog*>(aberta))
            dialogo->reject();
        else
            aberta->close();
    });
    responde.start();
    const qsizetype antes = m_j.palco.programa.mensagens().quantidade();
    Gravacao gravacao;
    gravacao.gravou = maquinaDe(controle)->ExecutaComando(MaquinaModos::BotaoSalvar);
    // A dialog whose records its screen keeps hands them back as it saves: the screen behind it stores them.
    if (dynamic_cast<DialogoRegistro*>(m_j.janela) != nullptr)
        if (auto* tela = m_j.palco.janela->telaAberta<TelaCapitulo>(); gravacao.gravou && tela != nullptr)
            gravacao.naTela = tela->ExecutaComando(MaquinaModos::BotaoSalvar);
    QCoreApplication::processEvents();
    if (fechava)
        m_j.palco.fecha.emplace();
    gravacao.avisos = Textos(m_j.palco.programa.mensagens()).mid(antes);
    return gravacao;
}

Digitacao Varredura::digitaNaCaixa(ValorMonetario* campo, const QString& teclas)
{
    voltaAbas();
    campo->setText(QString());
    if (!Foca(campo->txtValorMonetario()))
        return {QStringLiteral("(the box took no focus)"), {}};
    Digitacao d = Digita(campo, teclas);
    g_maos->tecla(Qt::Key_Tab);
    d.texto = campo->Text();
    return d;
}

std::optional<Destino> Varredura::localiza(QWidget* controle, qsizetype inteiros, int decimais,
                                           const std::function<QString(const QString&)>& digita)
{
    QStringList tentadas;
    // A figure the screen takes: small, or as wide as the box takes (a screen may ask for a figure above a bound).
    for (const QString& digitos : {QStringLiteral("1234"), QStringLiteral("98765"), QString(30, u'8')}) {
        const QString teclas = digitos.left(std::min<qsizetype>(inteiros, digitos.size() - 2) + decimais);
        Destino destino;
        destino.sonda = teclas.toDouble() / std::pow(10.0, decimais);
        const Guardadas antes = Guarda(g_chave, m_tabelas);
        const Guardadas antesNaJanela = GuardaNaJanela(m_j.janela);
        const QString sondada = digita(teclas);
        prepara(controle);
        const Gravacao gravacao = salva(controle);
        const Guardadas depois = Guarda(g_chave, m_tabelas);
        for (const auto& [coluna, figuras] : depois.asKeyValueRange())
            if (Quantas(figuras, destino.sonda) > Quantas(antes.value(coluna), destino.sonda)) {
                destino.colunas.insert(coluna, figuras);
                if (!destino.tabelas.contains(coluna.section(u'.', 0, 0)))
                    destino.tabelas << coluna.section(u'.', 0, 0);
            }
        if (!destino.colunas.isEmpty())
            return destino;
        // The dialog took the figure, and its screen refused the record the large report shows for a reason of its
        // own: the figure is read where the dialog lists it.
        if (gravacao.gravou && !gravacao.naTela) {
            const Guardadas depoisNaJanela = GuardaNaJanela(m_j.janela);
            for (const auto& [celula, figuras] : depoisNaJanela.asKeyValueRange())
                if (Quantas(figuras, destino.sonda) > Quantas(antesNaJanela.value(celula), destino.sonda))
                    destino.colunas.insert(celula, figuras);
            destino.naJanela = true;
            if (!destino.colunas.isEmpty()) {
                qInfo("%s/%s: read where the dialog lists it, its screen refusing the record shown: %s",
                      qPrintable(m_j.nome), qPrintable(controle->objectName()),
                      qPrintable(gravacao.avisos.join(QStringLiteral(" | "))));
                return destino;
            }
        }
        tentadas << QStringLiteral("%1 typed (it shows '%2'), the save told [%3]")
                        .arg(teclas, sondada, gravacao.avisos.join(QStringLiteral(" | ")));
    }
    // A box's figure is always found where it is stored; a field's or a cell's the record shown may keep from the save
    // by a rule of the record's own (shares that must make 100, a quantity with its value), told as the save refuses.
    const QString nenhum = QStringLiteral("its figure is stored nowhere: ") + tentadas.join(QStringLiteral("; "));
    if (qobject_cast<ValorMonetario*>(controle) != nullptr)
        achado(controle->objectName(), nenhum);
    else
        qInfo("%s/%s: %s", qPrintable(m_j.nome), qPrintable(controle->objectName()), qPrintable(nenhum));
    return std::nullopt;
}

void Varredura::naCaixa(ValorMonetario* campo)
{
    const int decimais = campo->NumDecimais();
    ++m_conta.caixas;
    if (decimais == 3)
        ++m_conta.caixasDeTres;
    const QString nome = campo->objectName();
    const QString original = campo->Text();
    const QString padrao = decimais == 2 ? QStringLiteral("#,##0.00") : QStringLiteral("#,##0.000");
    const Opcoes opcoes(m_j.janela);
    // The widest figure the box takes: its whole digits.
    const qsizetype inteiros = digitaNaCaixa(campo, QString(30, u'9')).texto.count(u'9') - decimais;
    const auto digita = [this, campo](const QString& teclas) { return digitaNaCaixa(campo, teclas).texto; };
    const std::optional<Destino> destino = localiza(campo, inteiros, decimais, digita);
    for (const Linha& linha : LinhasDaCaixa(decimais)) {
        if (std::floor(std::log10(std::max(1.0, linha.figura))) + 1 > inteiros) {
            qInfo("%s/%s: %s is wider than the box takes (%lld whole digits)", qPrintable(m_j.nome), qPrintable(nome),
                  qPrintable(linha.teclas), static_cast<long long>(inteiros));
            continue;
        }
        const qsizetype antes = m_j.achados.size();
        if (!linha.colado.isEmpty())
            QGuiApplication::clipboard()->setText(linha.colado);
        const QString como = linha.colado.isEmpty() ? linha.teclas : QStringLiteral("\"%1\" pasted").arg(linha.colado);
        const Digitacao d = digitaNaCaixa(campo, linha.teclas);
        const QString esperado = FormataNumero(linha.figura, padrao);
        if (d.texto != esperado)
            achado(nome, QStringLiteral("%1 shows '%2', not '%3'").arg(como, d.texto, esperado));
        if (const QString notas = ConfereNotas(d.notas, linha.nota, linha.notaAte, linha.palavras); !notas.isEmpty())
            achado(nome, QStringLiteral("%1: %2").arg(como, notas));
        if (destino)
            confereGuardada(campo, *destino, como, linha.figura);
        conta(Contagem::Caixa, antes);
    }
    const auto entra = [this, campo](bool) {
        voltaAbas();
        return Foca(campo->txtValorMonetario()) ? campo->txtValorMonetario() : nullptr;
    };
    bool limitada = false;
    const int limite = campo->TamanhoMax().toString().toInt(&limitada);
    // A figure the screen gives the box it shows completed, as a stored one shows ("0,00").
    const auto da = [campo](const QString& t) {
        campo->setText(t);
        campo->Executa_txtValorMonetario_Lostfocus();
    };
    naEscritas({campo, nome, Contagem::Caixa, decimais, da, entra, [campo] { return campo->Text(); },
                static_cast<int>(inteiros), limitada ? limite + 1 : 99},
               digita);
    // The box given back its figure, and the window its answers, stored again.
    campo->setText(original);
    opcoes.volta();
    maquinaDe(campo)->habilitaAlteracao();
    salva(campo);
}

void Varredura::confereGuardada(QWidget* controle, const Destino& destino, const QString& como, double figura)
{
    prepara(controle);
    const Gravacao gravacao = salva(controle);
    const QStringList& contou = gravacao.avisos;
    // A figure the screen's own check refuses (one below the bound it asks for) is told, and stores nothing.
    if (!gravacao.gravou || (!destino.naJanela && !gravacao.naTela)) {
        qInfo("%s/%s: %s, saved, is refused by the screen: %s", qPrintable(m_j.nome),
              qPrintable(controle->objectName()), qPrintable(como), qPrintable(contou.join(QStringLiteral(" | "))));
        return;
    }
    const Guardadas agora = destino.naJanela ? GuardaNaJanela(m_j.janela) : Guarda(g_chave, destino.tabelas);
    for (const auto& [coluna, figuras] : destino.colunas.asKeyValueRange()) {
        QList<double> esperadas = figuras;
        for (double& f : esperadas)
            if (Iguais(f, destino.sonda))
                f = figura;
        std::sort(esperadas.begin(), esperadas.end());
        const QList<double> guardadas = agora.value(coluna);
        if (std::equal(guardadas.cbegin(), guardadas.cend(), esperadas.cbegin(), esperadas.cend(), Iguais))
            continue;
        QStringList outras;
        for (const double f : guardadas)
            if (Quantas(guardadas, f) > Quantas(esperadas, f) && !outras.contains(QString::number(f, 'f', 3)))
                outras << QString::number(f, 'f', 3);
        achado(controle->objectName(), QStringLiteral("%1, saved, stores %2 in %3, not %4; the save told [%5]")
                                           .arg(como, outras.join(u','), coluna, QString::number(figura, 'f', 3),
                                                contou.join(QStringLiteral(" | "))));
    }
}

void Varredura::naTravado(QWidget* controle)
{
    auto* numero = qobject_cast<ValorMonetario*>(controle);
    QLineEdit* caixa = numero != nullptr ? numero->txtValorMonetario() : qobject_cast<QLineEdit*>(controle);
    if (caixa == nullptr)
        return;
    ++m_conta.travadas;
    MostraAba(controle);
    const auto texto = [numero, caixa] { return numero != nullptr ? numero->Text() : caixa->text(); };
    const QString antes = texto();
    // Clicked as the user clicks it: a field turned off takes no focus, and the keys go on where it is; into a locked
    // one they change nothing.
    g_maos->clica(caixa);
    if (!caixa->hasFocus())
        return;
    Digita(controle, QStringLiteral("80,5"));
    if (texto() != antes)
        achado(controle->objectName(), QStringLiteral("locked, 80,5 typed turns '%1' into '%2'").arg(antes, texto()));
    if (numero != nullptr)
        numero->setText(antes);
    else
        caixa->setText(antes);
}

void Varredura::prepara(QWidget* controle)
{
    for (const Preparo& preparo : Preparos())
        if (m_j.nome == QString::fromUtf8(preparo.tela) && controle->objectName() == QLatin1String(preparo.caixa))
            preparo.passo(m_j);
}

void Varredura::naCaixaInteira(ValorMonetario* campo)
{
    ++m_conta.caixasInteiras;
    const MarcasMaquina marcas = MarcasMaquina::De(m_j.maquina);
    const Opcoes opcoes(m_j.janela);
    const QString original = campo->Text();
    const auto digita = [this, campo](const QString& teclas) { return digitaNaCaixa(campo, teclas); };
    naInteira(Contagem::CaixaInteira, campo->objectName(), QStringLiteral("72000"), QStringLiteral("72"), digita);
    campo->setText(original);
    opcoes.volta();
    marcas.volta(m_j.maquina);
}

void Varredura::naInteira(Contagem::Tipo tipo, const QString& onde, const QString& figura, const QString& curta,
                          const std::function<Digitacao(const QString&)>& digita)
{
    // The figure as the control takes it: one it refuses (a share above 100) is a shorter one.
    QString inteira = figura;
    QString so = digita(inteira).texto;
    if (LeNumero(so) != LeNumero(inteira)) {
        inteira = curta;
        so = digita(inteira).texto;
    }
    const int virgula = static_cast<int>(inteira.size());
    for (const auto& [separador, maneira] : kVirgulas) {
        const qsizetype antes = m_j.achados.size();
        const Digitacao d = digita(inteira + separador + u'5');
        if (d.texto != so)
            achado(onde, QStringLiteral("%1, %2 and 5 give '%3', %1 alone '%4'")
                             .arg(inteira, QLatin1String(maneira), d.texto, so));
        if (const QString notas = ConfereNotas(d.notas, virgula, virgula + 1, NotaSemDecimais()); !notas.isEmpty())
            achado(onde, QStringLiteral("%1, %2 and 5: %3").arg(inteira, QLatin1String(maneira), notas));
        conta(tipo, antes);
    }
}

void Varredura::naLinha(QLineEdit* caixa)
{
    const MarcasMaquina marcas = MarcasMaquina::De(m_j.maquina);
    const QString original = caixa->text();
    const auto digita = [&](const QString& teclas) {
        voltaAbas();
        caixa->setText(QString());
        Foca(caixa);
        Digitacao d = Digita(caixa, teclas);
        g_maos->tecla(Qt::Key_Tab);
        d.texto = caixa->text();
        return d;
    };
    // The separator it writes its decimals after: the comma, or a point where it takes no comma; none where it takes
    // whole figures.
    QChar separador;
    for (const QChar c : {u',', u'.'})
        if (separador.isNull() && digita(QStringLiteral("7") + c + u'5').texto.contains(c))
            separador = c;
    if (separador.isNull()) {
        ++m_conta.linhasInteiras;
        naInteira(Contagem::LinhaInteira, caixa->objectName(), QStringLiteral("72000"), QStringLiteral("72"), digita);
    } else {
        ++m_conta.linhas;
        for (const auto& [figura, valor] :
             {std::pair{QStringLiteral("80,5"), 80.5}, std::pair{QStringLiteral("100,"), 100.0}})
            for (const auto& [virgula, maneira] : kVirgulas) {
                const qsizetype antes = m_j.achados.size();
                const QString teclas = QString(figura).replace(u',', virgula == u',' ? separador : virgula);
                const Digitacao d = digita(teclas);
                const std::optional<double> lido =
                    separador == u',' ? LeNumero(d.texto) : std::optional<double>(d.texto.toDouble());
                if (lido != valor)
                    achado(caixa->objectName(),
                           QStringLiteral("%1 typed with %2 gives '%3'").arg(figura, QLatin1String(maneira), d.texto));
                if (const QString notas = ConfereNotas(d.notas, -1, -1); !notas.isEmpty())
                    achado(caixa->objectName(),
                           QStringLiteral("%1 typed with %2: %3").arg(figura, QLatin1String(maneira), notas));
                conta(Contagem::Linha, antes);
            }
        if (const RegraDigitacao* regra = RegraDaCaixa(caixa); regra != nullptr && regra->figura && separador == u',') {
            const Opcoes opcoes(m_j.janela);
            const auto entra = [this, caixa](bool) {
                voltaAbas();
                return Foca(caixa) ? caixa : nullptr;
            };
            naEscritas({caixa, caixa->objectName(), Contagem::Linha, regra->casas,
                        [caixa](const QString& t) { caixa->setText(t); }, entra, [caixa] { return caixa->text(); }},
                       [&digita](const QString& teclas) { return digita(teclas).texto; });
            caixa->setText(original);
            opcoes.volta();
            maquinaDe(caixa)->habilitaAlteracao();
            salva(caixa);
        }
    }
    caixa->setText(original);
    marcas.volta(m_j.maquina);
}

void Varredura::naGrade(GradeMatriz* g)
{
    const MarcasMaquina marcas = MarcasMaquina::De(m_j.maquina);
    const int linha = PrimeiraLinha(g);
    for (int c = 0; c < g->quantidadeColunas(); ++c) {
        if (!Digitavel(g, c) || !RecusaLetra(g, linha, c))
            continue;
        marcas.volta(m_j.maquina);
        const QString onde = QStringLiteral("%1 column %2").arg(g->objectName()).arg(c);
        const QVariant original = g->matriz()->valor(linha, c);
        // Each row typed into the cell made current afresh (another cell current before it, as the user comes to a
        // cell), its edit then ended with Enter: what the edit held before Enter, or the cell after it, and the notes.
        const auto digita = [&](const QString& teclas, bool depois) {
            Digitacao d;
            voltaAbas();
            if (g->linhaAtual() == linha && g->colunaAtual() == c)
                OutraCelula(g, linha, c);
            if (!VaiPara(g, linha, c)) {
                d.texto = QStringLiteral("(the grid took no focus)");
                return d;
            }
            d = Digita(g, teclas);
            if (!depois)
                d.texto = g->emEdicao() ? g->textoEdicao() : QStringLiteral("(no edit)");
            g_maos->tecla(Qt::Key_Return);
            if (depois)
                d.texto = g->emEdicao() ? g->textoEdicao() : g->matriz()->texto(linha, c);
            g->cancelaEdicao();
            g->matriz()->setValor(linha, c, original);
            g->atualiza();
            return d;
        };
        // A column the user types figures into: a digit typed opens its edit.
        const QString sete = digita(QStringLiteral("7,5"), false).texto;
        if (!sete.startsWith(u'7'))
            continue;
        if (sete.contains(u',')) {
            ++m_conta.colunas;
            for (const auto& [figura, valor] :
                 {std::pair{QStringLiteral("80,5"), 80.5}, std::pair{QStringLiteral("100,"), 100.0}})
                for (const auto& [virgula, maneira] : kVirgulas) {
                    const qsizetype antes = m_j.achados.size();
                    const Digitacao d = digita(QString(figura).replace(u',', virgula), true);
                    if (LeNumero(d.texto) != valor)
                        achado(
                            onde,
                            QStringLiteral("%1 typed with %2 gives '%3'").arg(figura, QLatin1String(maneira), d.texto));
                    if (const QString notas = ConfereNotas(d.notas, -1, -1); !notas.isEmpty())
                        achado(onde, QStringLiteral("%1 typed with %2: %3").arg(figura, QLatin1String(maneira), notas));
                    conta(Contagem::Coluna, antes);
                }
            const auto da = [g, linha, c](const QString& t) {
                g->cancelaEdicao();
                g->matriz()->setValor(linha, c, t);
                g->atualiza();
            };
            // The decimals the column takes: those it shows of a figure that has many (all, where it shows the figure
            // as it holds it).
            da(QStringLiteral("7,123456789"));
            const QString mostrada = g->textoCelula(linha, c);
            const int casas = mostrada.endsWith(u"123456789")
                                  ? kCasasLivres
                                  : static_cast<int>(mostrada.size() - mostrada.indexOf(u',') - 1);
            const auto entra = [this, g, linha, c](bool abre) -> QLineEdit* {
                voltaAbas();
                if (g->linhaAtual() == linha && g->colunaAtual() == c)
                    OutraCelula(g, linha, c);
                if (!VaiPara(g, linha, c))
                    return nullptr;
                if (!abre)
                    return nullptr;
                Aperta(u'F');
                return g->emEdicao() ? qobject_cast<QLineEdit*>(QApplication::focusWidget()) : nullptr;
            };
            // The probe of where the column is stored: its digits typed into the emptied cell, the cell left with Tab.
            const auto sonda = [this, g, linha, c, &da, &entra](const QString& teclas) {
                da(QString());
                entra(false);
                for (const QChar t : teclas)
                    Aperta(t);
                g_maos->tecla(Qt::Key_Tab);
                return g->matriz()->texto(linha, c);
            };
            const Opcoes opcoes(m_j.janela);
            // What the cell holds, a number the screen put there written as the program writes figures.
            const auto figura = [g, linha, c] {
                const QVariant valor = g->matriz()->valor(linha, c);
                const bool numero = valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::LongLong ||
                                    valor.typeId() == QMetaType::Int;
                return numero ? TextoExato(valor.toDouble()) : valor.toString();
            };
            naEscritas({g, onde, Contagem::Coluna, casas, da, entra, figura}, sonda);
            g->cancelaEdicao();
            g->matriz()->setValor(linha, c, original);
            g->atualiza();
            opcoes.volta();
            marcas.volta(m_j.maquina);
            maquinaDe(g)->habilitaAlteracao();
            salva(g);
        } else {
            ++m_conta.colunasInteiras;
            naInteira(Contagem::ColunaInteira, onde, QStringLiteral("1000"), QStringLiteral("10"),
                      [&digita](const QString& teclas) { return digita(teclas, true); });
            // Enter is a key other than a digit: the digits typed after it, where it leaves the typing (the cell it
            // makes current, or the edit it leaves open), are taken as they are after the figure typed alone.
            const auto depoisDoEnter = [&](const QString& antes) {
                QStringList visto;
                if (!VaiPara(g, linha, c))
                    return visto;
                Digita(g, antes);
                g_maos->tecla(Qt::Key_Return);
                const int l = g->linhaAtual();
                const int k = g->colunaAtual();
                const QVariant guardado = g->matriz()->valor(l, k);
                // Where Enter leaves the grid, the digit goes to another control: nothing of the cell to look at.
                if (TemFoco(g)) {
                    const Digitacao sete = Digita(g, QStringLiteral("7"));
                    visto << (g->emEdicao() ? g->textoEdicao() : QStringLiteral("(no edit)")) << sete.notas.value(0);
                    g_maos->tecla(Qt::Key_Return);
                }
                g->cancelaEdicao();
                g->matriz()->setValor(l, k, guardado);
                g->matriz()->setValor(linha, c, original);
                g->atualiza();
                return visto;
            };
            const qsizetype antes = m_j.achados.size();
            const QStringList so = depoisDoEnter(QStringLiteral("1"));
            if (const QStringList comVirgula = depoisDoEnter(QStringLiteral("1,5")); comVirgula != so)
                achado(onde, QStringLiteral("1, the comma, 5, Enter and 7 leave '%1' and the note '%2', 1, Enter and 7 "
                                            "'%3' and the note '%4'")
                                 .arg(comVirgula.value(0), comVirgula.value(1), so.value(0), so.value(1)));
            conta(Contagem::ColunaInteira, antes);
        }
    }
    marcas.volta(m_j.maquina);
}

std::pair<QString, int> Varredura::escreve(const Escrito& e, const EscritaDeFigura& l, bool colada,
                                           const Destino* destino)
{
    // What the control holds first: a figure typed and left, saved and shown again as stored, the screen's zero.
    e.da(QString());
    if (l.antes == Antes::Completada || l.antes == Antes::Guardada) {
        e.entra(false);
        for (const QChar c : QStringLiteral("80,5"))
            Aperta(c);
        g_maos->tecla(Qt::Key_Tab);
        if (l.antes == Antes::Guardada) {
            prepara(e.controle);
            salva(e.controle);
            maquinaDe(e.controle)->ExecutaComando(MaquinaModos::BotaoCancelar);
            QCoreApplication::processEvents();
        }
    } else if (l.antes == Antes::Zero) {
        e.da(QStringLiteral("0"));
    } else if (l.antes == Antes::Mais) {
        e.da(FiguraDeCasaAMais(e.casas));
    }
    QLineEdit* campo = e.entra(l.antes != Antes::Vazio);
    if (campo == nullptr && l.antes != Antes::Vazio)
        return {QStringLiteral("(no field took the keys)"), -1};
    const QString mostrado = campo != nullptr ? campo->text() : QString();
    // The field laid out as the user sees it (a cell's editor shown a moment ago), before the mouse is put on its text.
    QCoreApplication::processEvents();
    if (campo != nullptr)
        campo->repaint();
    // The caret where the row says, by the keys or the mouse.
    const auto ponto = [campo](int posicao) {
        const int antes = campo->cursorPosition();
        campo->setCursorPosition(posicao);
        const QRect caret = campo->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        campo->setCursorPosition(antes);
        // Within the field: the caret at the end of a text aligned to the right stands on its border.
        return QPoint(std::clamp(caret.center().x(), 1, campo->width() - 2), campo->height() / 2);
    };
    switch (l.onde) {
    case Onde::Entrada:
        break;
    case Onde::Fim:
        Aperta(u'E');
        break;
    case Onde::Inicio:
        Aperta(u'H');
        break;
    case Onde::CliqueNoFim: {
        // Past the end of the text, where it ends before the field's border; on the border where it ends there.
        const bool direita = (campo->alignment() & (Qt::AlignRight | Qt::AlignTrailing)) != 0;
        const QPoint fim(direita ? campo->width() - 1
                                 : std::min(campo->width() - 2, ponto(static_cast<int>(campo->text().size())).x() + 8),
                         campo->height() / 2);
        campo->setCursorPosition(0);
        // Apart from the click before it, as the user's are: two quick ones on a point make a double click.
        static QElapsedTimer clique;
        if (clique.isValid())
            QTest::qWait(std::max<int>(0, QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50 -
                                              static_cast<int>(clique.elapsed())));
        g_maos->clica(campo, fim);
        clique.start();
        break;
    }
    case Onde::DuploClique: {
        const int virgula = static_cast<int>(std::max<qsizetype>(0, campo->text().indexOf(u',')));
        g_maos->duploClique(campo, (ponto(virgula) + ponto(virgula + 1)) / 2);
        break;
    }
    }
    const qsizetype avisos = m_j.palco.programa.mensagens().quantidade();
    int recusada = -1;
    const QString teclas = colada ? QStringLiteral("C") : l.texto;
    if (colada)
        QGuiApplication::clipboard()->setText(l.texto);
    for (qsizetype i = 0; i < teclas.size(); ++i) {
        Aperta(teclas.at(i));
        if (recusada < 0 &&
            (!NotaMostrada(e.controle).isEmpty() || m_j.palco.programa.mensagens().quantidade() > avisos))
            recusada = static_cast<int>(i);
    }
    g_maos->tecla(Qt::Key_Tab);
    // A check the screen makes of the figure as it is left (one above its bound) tells it then.
    if (recusada < 0 && m_j.palco.programa.mensagens().quantidade() > avisos)
        recusada = static_cast<int>(teclas.size());
    const QString figura = e.figura();
    const QString como = (colada ? QStringLiteral("pasted ") : QStringLiteral("typed ")) + l.nome();
    // Where the control holds a figure other than it was given to start from (the save refused before it, or the
    // screen's own rule), the row has nothing of its own to look at.
    const bool dado =
        l.antes == Antes::Vazio || l.antes == Antes::Zero || l.antes == Antes::Mais || LeNumero(mostrado) == 80.5;
    if (!dado) {
        qInfo("%s/%s: %s: it holds '%s' to start from", qPrintable(m_j.nome), qPrintable(e.onde), qPrintable(como),
              qPrintable(mostrado));
        return {figura, recusada};
    }
    Esperada esperada = Espera(l, e.casas, mostrado, colada);
    const std::optional<double> lida = figura.trimmed().isEmpty() ? std::nullopt : LeNumero(figura);
    // The minus a control that takes no negative figure refuses at once, and tells.
    if (esperada.sinal && (recusada == 0 || lida != esperada.figura))
        esperada = {std::nullopt, 0};
    // Where the control holds nothing the screen may show its zero.
    const std::optional<double> vista = esperada.figura ? esperada.figura : lida == 0 ? lida : std::nullopt;
    const bool igual = lida.has_value() == vista.has_value() && (!lida || Iguais(*lida, *vista));
    // A key refused and told before the row's own refusal is the control's or its screen's rule (its length, a share
    // above 100): what the keys left then is theirs to say.
    const bool antes = recusada >= 0 && (esperada.recusada < 0 || recusada < esperada.recusada);
    if (!igual && antes)
        qInfo("%s/%s: %s holds '%s', a key refused and told at key %d", qPrintable(m_j.nome), qPrintable(e.onde),
              qPrintable(como), qPrintable(figura), recusada + 1);
    else if (!igual)
        achado(e.onde,
               QStringLiteral("%1 holds '%2', not %3")
                   .arg(como, figura,
                        esperada.figura ? QString::number(*esperada.figura, 'f', 3) : QStringLiteral("nothing")));
    else if (esperada.recusada >= 0 && recusada < 0)
        achado(e.onde, QStringLiteral("%1 holds '%2' and tells no refusal").arg(como, figura));
    else if (l.texto == u"0,500" && recusada >= 0)
        achado(e.onde,
               QStringLiteral("%1 holds '%2' and tells a refusal at key %3").arg(como, figura).arg(recusada + 1));
    // A figure stored is read back; nothing, or the zero shown for it, a screen may store as nothing.
    if (destino != nullptr && lida && *lida != 0) {
        maquinaDe(e.controle)->habilitaAlteracao();
        confereGuardada(e.controle, *destino, como, *lida);
        ++m_conta.lidas;
    }
    return {figura, recusada};
}

void Varredura::naEscritas(const Escrito& e, const std::function<QString(const QString&)>& digita)
{
    // The widest figure the control takes, its whole digits and its characters (a box's, which its screen may hold to
    // a bound, as its length limit gives them), and where it is stored.
    const QString largo = e.largura >= 0 ? QString() : digita(QString(20, u'9'));
    const int inteiros = e.largura >= 0 ? e.inteiros : Inteiros(LeNumero(largo).value_or(0));
    const qsizetype largura = e.largura >= 0 ? e.largura : largo.size();
    const std::optional<Destino> destino =
        localiza(e.controle, inteiros, e.tipo == Contagem::Caixa ? e.casas : 0, digita);
    // Every row typed, then every row pasted: the same row's click at the end, typed and pasted, is not the user's
    // double click.
    QList<EscritaDeFigura> linhas;
    for (const EscritaDeFigura& l : LinhasEscritas()) {
        // A figure stored with more decimals than the control shows is walked in grid columns, whose cells show it
        // rounded and whose edit opens on what the cell shows.
        if (l.antes == Antes::Mais && e.tipo != Contagem::Coluna)
            continue;
        // What the row writes: its text into the empty control, the figure held and more before it at Home.
        const qsizetype escrito = l.antes == Antes::Vazio ? l.texto.size() : l.onde == Onde::Inicio ? 8 : 0;
        const Esperada maior = Espera(l, e.casas, QStringLiteral("80,50"), false);
        // A box's screen may hold its figure to a bound (a share up to 100): the figure past it is its rule's to judge.
        if ((e.largura < 0 && maior.figura && Inteiros(*maior.figura) > inteiros) || escrito > largura)
            ++m_conta.largas;
        else
            linhas << l;
    }
    QList<std::pair<QString, int>> digitadas;
    for (const bool colada : {false, true})
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            const EscritaDeFigura& l = linhas.at(i);
            // A row of no key has nothing to paste.
            if (colada && l.texto.isEmpty())
                continue;
            const qsizetype antes = m_j.achados.size();
            const std::pair<QString, int> feita = escreve(e, l, colada, destino ? &*destino : nullptr);
            ++m_conta.escritas[e.tipo];
            if (m_j.achados.size() > antes)
                ++m_conta.escritasFalhas[e.tipo];
            if (!colada) {
                digitadas << feita;
                continue;
            }
            const std::pair<QString, int>& digitada = digitadas.at(i);
            // Into the empty control the keys give the figure a paste of the same text gives, or one of them tells a
            // refusal; into a figure held they edit its text, where the paste of the text is refused whole.
            ++m_conta.pares;
            if (l.antes == Antes::Vazio)
                ++m_conta.paresVazios;
            if (LeNumero(feita.first) == LeNumero(digitada.first))
                ++m_conta.paresIguais;
            else if (feita.second >= 0 || digitada.second >= 0)
                ++m_conta.paresContados;
            else if (l.antes == Antes::Vazio)
                achado(
                    e.onde,
                    QStringLiteral("\"%1\" typed holds '%2', pasted '%3'").arg(l.texto, digitada.first, feita.first));
        }
}

void Varredura::naAba()
{
    guardaAbas();
    m_caixas.naAba(m_j.janela, [this](ValorMonetario* campo) {
        if (!m_j.janela->isVisible())
            return;
        if (campo->Locked() && (campo->NumDecimais() == 2 || campo->NumDecimais() == 3))
            naTravado(campo);
        else if (campo->Locked())
            return;
        else if (campo->NumDecimais() == 2 || campo->NumDecimais() == 3)
            naCaixa(campo);
        else
            naCaixaInteira(campo);
    });
    m_linhas.naAba(m_j.janela, [this](QLineEdit* caixa) {
        if (m_j.janela->isVisible())
            naLinha(caixa);
    });
    m_grades.naAba(m_j.janela, [this](GradeMatriz* g) {
        if (m_j.janela->isVisible())
            naGrade(g);
    });
}

void Varredura::passa(bool respostas)
{
    CadaAba(m_j.janela, [this, respostas] {
        naAba();
        if (!respostas)
            return;
        // The answers, with the record as it was stored after each (an answer may empty the fields that go with
        // another).
        CadaResposta(
            m_j.janela, m_j.maquina, [this] { naAba(); },
            [this](QRadioButton* opcao) {
                if (MaquinaModos* quadro = maquinaDe(opcao); quadro->temAlteracoes())
                    quadro->ExecutaComando(MaquinaModos::BotaoCancelar);
                QCoreApplication::processEvents();
            });
    });
}

QList<QWidget*> Varredura::foraDoAlcance() const
{
    QList<QWidget*> fora;
    for (ValorMonetario* campo : m_j.janela->findChildren<ValorMonetario*>())
        if ((campo->NumDecimais() == 2 || campo->NumDecimais() == 3) && !m_caixas.contem(campo) &&
            !kCalculadas.contains(m_j.nome + u'/' + campo->objectName()))
            fora << campo;
    for (QLineEdit* caixa : m_j.janela->findChildren<QLineEdit*>())
        if (const RegraDigitacao* regra = RegraDaCaixa(caixa);
            regra != nullptr && regra->figura && !caixa->isReadOnly() && !m_linhas.contem(caixa))
            fora << caixa;
    return fora;
}

void Varredura::percorre()
{
    passa(false);
    // A control the record shown keeps out of reach may be within reach on another record the window lists (a buyer of
    // the other market): each is shown in turn, as a click on its row shows it, while one is left.
    for (GradeLista* lista : m_j.janela->findChildren<GradeLista*>())
        for (int r = 0; r < lista->totalRegistros() && !foraDoAlcance().isEmpty(); ++r) {
            MostraAba(lista);
            if (!lista->isVisible() || lista->linhaAtual() == r)
                continue;
            maquinaDe(lista)->ExecutaComando(MaquinaModos::BotaoCancelar);
            lista->moveTo(r);
            QCoreApplication::processEvents();
            passa(false);
        }
    passa(true);
    // The boxes the screen works out from the others, closed to typing, are counted: keys typed at them change nothing.
    for (const QString& calculada : kCalculadas)
        if (calculada.section(u'/', 0, -2) == m_j.nome)
            if (QWidget* controle = m_j.janela->findChild<QWidget*>(calculada.section(u'/', -1));
                controle != nullptr && !m_caixas.contem(qobject_cast<ValorMonetario*>(controle)) &&
                !m_linhas.contem(qobject_cast<QLineEdit*>(controle)))
                naTravado(controle);
    // Every box that shows decimals, and every one-line field whose rule holds a figure, is one the walk reached.
    for (QWidget* controle : foraDoAlcance())
        achado(controle->objectName(),
               QStringLiteral("%1 the walk did not reach (%2)")
                   .arg(qobject_cast<ValorMonetario*>(controle) != nullptr
                            ? QStringLiteral("a box of %1 decimals")
                                  .arg(static_cast<ValorMonetario*>(controle)->NumDecimais())
                            : QStringLiteral("a field of figures"),
                        controle->isVisible() ? QStringLiteral("disabled") : QStringLiteral("hidden")));
    qInfo("%s: %d boxes with decimals (%d of three), %d locked or worked out by the screen, %d boxes of whole figures; "
          "%d one-line fields of figures with decimals, %d of whole figures; %d grid columns of figures with decimals, "
          "%d of whole figures",
          qPrintable(m_j.nome), m_conta.caixas, m_conta.caixasDeTres, m_conta.travadas, m_conta.caixasInteiras,
          m_conta.linhas, m_conta.linhasInteiras, m_conta.colunas, m_conta.colunasInteiras);
    const auto linhas = [this](Contagem::Tipo tipo) {
        return QStringLiteral("%1 (%2 failing)").arg(m_conta.digitadas[tipo]).arg(m_conta.falhas[tipo]);
    };
    qInfo("%s: rows typed into boxes with decimals %s, boxes of whole figures %s, fields with decimals %s, fields of "
          "whole figures %s, columns with decimals %s, columns of whole figures %s",
          qPrintable(m_j.nome), qPrintable(linhas(Contagem::Caixa)), qPrintable(linhas(Contagem::CaixaInteira)),
          qPrintable(linhas(Contagem::Linha)), qPrintable(linhas(Contagem::LinhaInteira)),
          qPrintable(linhas(Contagem::Coluna)), qPrintable(linhas(Contagem::ColunaInteira)));
    const auto escritas = [this](Contagem::Tipo tipo) {
        return QStringLiteral("%1 (%2 failing)").arg(m_conta.escritas[tipo]).arg(m_conta.escritasFalhas[tipo]);
    };
    qInfo("%s: figures written as text, typed and pasted, into boxes %s, fields %s, columns %s, %d saved and read "
          "back, %d left out as wider than the control; of %d rows typed and pasted (%d into the empty control), %d "
          "give the same figure, %d another with a refusal told, %d another in silence",
          qPrintable(m_j.nome), qPrintable(escritas(Contagem::Caixa)), qPrintable(escritas(Contagem::Linha)),
          qPrintable(escritas(Contagem::Coluna)), m_conta.lidas, m_conta.largas, m_conta.pares, m_conta.paresVazios,
          m_conta.paresIguais, m_conta.paresContados, m_conta.pares - m_conta.paresIguais - m_conta.paresContados);
}

} // namespace

class tst_capitulos_virgulas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void tela_data();
    void tela();

private:
    std::unique_ptr<Maos> m_maos;
    QTemporaryDir m_bancos;
};

void tst_capitulos_virgulas::initTestCase()
{
    m_maos = std::make_unique<Maos>();
    const QString falta = m_maos->prepara();
    if (!falta.isEmpty())
        QSKIP(qPrintable(falta));
    g_maos = m_maos.get();
    ArquivoGrande() = GuardaRelatorioGrande(kChaveGrande, m_bancos);
}

void tst_capitulos_virgulas::cleanupTestCase()
{
    g_maos = nullptr;
    m_maos.reset();
}

void tst_capitulos_virgulas::tela_data()
{
    LinhasDasTelas("ZEV_VIRGULAS_TELA", true);
}

void tst_capitulos_virgulas::tela()
{
    const TelaDaLinha daLinha = TelaDaLinhaAtual();
    const auto proprio = RelatoriosProprios().constFind(QLatin1String(daLinha.nome));
    std::optional<VarreduraDaLinha> varredura;
    if (!daLinha.dialogos && proprio != RelatoriosProprios().cend())
        varredura.emplace(*proprio);
    else
        varredura.emplace();
    VarreduraDaLinha& linha = *varredura;
    g_chave = linha.tela.dialogos ? kChaveGrande : figuras::kRelatorio;
    g_maos->naJanela(linha.palco.janela.get());
    linha.cadaJanela([](JanelaDaVarredura& j) { Varredura(j).percorre(); });
    QVERIFY2(linha.conclui(), "a figure typed with its comma gave another figure (above)");
}

QTEST_MAIN(tst_capitulos_virgulas)
#include "tst_virgulas.moc"
