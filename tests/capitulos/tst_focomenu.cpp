// A menu of the menu bar opened and closed between two keys typed into a field is neither the user leaving the field
// nor entering it again: on every chapter screen the program registers (on the report whose screens all show a stored
// record), in every field the user types into, found by what it is (every one-line field and numeric box within
// reach, on each tab), a digit is typed (a letter into a field that takes no digits), a menu of the bar opened and
// closed each way the user closes one (MaosMenu.h), and a second digit typed. The field then shows what the two keys
// typed one after the other show, no focus signal of the field that a handler takes (its entry, its leaving, the end of
// its edit) is raised, the screen's other fields show what they showed, its mode, changed mark and tool bar are what
// the two keys leave, and nothing is told. In a grid's cell the two keys are typed with a click on nothing between
// them as well (the screen's background, the work area beside it), alone or as the way back after Alt or another
// window taking the activation: the cell's edit stays as the keys alone leave it. Each screen tells how many fields it
// walked, and which have handlers on their focus signals.
//
// Offscreen the keys and clicks are the test library's; on a real X server (the twin labelled xcb) the server's own,
// sent through XTEST.
//
// By hand, one screen:  ZEV_FOCO_TELA=frmMinDadBas ctest -R capitulos_focomenu -V
#include "MaosMenu.h"
#include "VarreduraCapitulos.h"

#include "shell/BarrasPrincipal.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMetaMethod>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <memory>
#include <vector>

using namespace zev;
using namespace zev::teste;

namespace {

Maos* g_maos = nullptr;

// The offscreen platform says at every menu that it neither raises a window nor grabs the keyboard: those notes are
// dropped, for the test library stops printing after so many messages, the findings among them.
QtMessageHandler g_mensagensDoTeste = nullptr;
void SemNotasDaPlataforma(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (tipo == QtWarningMsg && texto.startsWith(u"This plugin does not support"))
        return;
    g_mensagensDoTeste(tipo, contexto, texto);
}

// The signals a field raises as the user enters or leaves it: the numeric box's and the masked field's own, and the
// end of a one-line field's edit, which it raises as it loses the focus.
const char* const kSinaisDeFoco[] = {"GotFocus()", "LostFocus()", "editingFinished()"};

// Whether anything of the program is connected to the signal (the test's own spies are made afterwards).
struct Receptores : QObject {
    static bool tem(const QObject* objeto, const QMetaMethod& sinal)
    {
        return (objeto->*(&Receptores::isSignalConnected))(sinal);
    }
};

// The field's focus signals: the field's own, and those of the numeric box it is the inner field of.
QList<std::pair<QObject*, QMetaMethod>> SinaisDeFoco(QLineEdit* caixa)
{
    QList<std::pair<QObject*, QMetaMethod>> sinais;
    for (QObject* objeto : {static_cast<QObject*>(caixa), static_cast<QObject*>(caixa->parentWidget())}) {
        if (objeto != caixa && qobject_cast<ValorMonetario*>(objeto) == nullptr)
            continue;
        for (const char* nome : kSinaisDeFoco)
            if (const int i = objeto->metaObject()->indexOfSignal(nome); i >= 0)
                sinais << std::pair{objeto, objeto->metaObject()->method(i)};
    }
    return sinais;
}

// Those of the field's focus signals that the program's handlers are connected to.
QList<std::pair<QObject*, QMetaMethod>> SinaisComReceptores(QLineEdit* caixa)
{
    QList<std::pair<QObject*, QMetaMethod>> sinais = SinaisDeFoco(caixa);
    sinais.removeIf([](const auto& sinal) { return !Receptores::tem(sinal.first, sinal.second); });
    return sinais;
}

// A field the user types into: a one-line field, or a numeric box's inner field.
bool CampoDigitavel(QLineEdit* caixa)
{
    if (auto* caixaNumerica = qobject_cast<ValorMonetario*>(caixa->parentWidget()))
        return caixa->isVisible() && CampoNumerico(caixaNumerica);
    return CampoDeLinha(caixa);
}

QString NomeDoCampo(const QLineEdit* caixa)
{
    if (qobject_cast<const ValorMonetario*>(caixa->parentWidget()) != nullptr)
        return caixa->parentWidget()->objectName();
    return caixa->objectName();
}

// The text of the field as its control shows it, and given back.
QString TextoDe(QLineEdit* caixa)
{
    if (auto* caixaNumerica = qobject_cast<ValorMonetario*>(caixa->parentWidget()))
        return caixaNumerica->Text();
    return caixa->text();
}
void DevolveTexto(QLineEdit* caixa, const QString& texto)
{
    if (auto* caixaNumerica = qobject_cast<ValorMonetario*>(caixa->parentWidget()))
        caixaNumerica->setText(texto);
    else
        caixa->setText(texto);
}

// The focus in the field, its window active. The sweep's own moves from field to field go as the window's activation
// moves the focus, which no field's entry or leaving takes for the user's: a field the fixture leaves refused keeps no
// other field out of the walk.
bool Foca(QLineEdit* caixa)
{
    if (caixa->hasFocus())
        return true;
    if (QApplication::activeWindow() != caixa->window()) {
        caixa->window()->activateWindow();
        QApplication::setActiveWindow(caixa->window());
    }
    caixa->setFocus(Qt::ActiveWindowFocusReason);
    return QTest::qWaitFor([caixa] { return caixa->hasFocus(); }, 2000);
}

// What the two keys leave: the field's text, the window's other fields, its machine's marks, the messages told, and
// the focus signals with handlers raised between the keys.
struct Quadro {
    QString texto;
    QStringList outros;
    MarcasMaquina marcas;
    QStringList mensagens;
    QStringList sinais;
    bool operator==(const Quadro&) const = default;
};

QStringList OutrosCampos(const QWidget* janela, const QLineEdit* caixa)
{
    QStringList textos;
    for (const QLineEdit* outra : janela->findChildren<QLineEdit*>())
        if (outra != caixa && !outra->objectName().isEmpty())
            textos << NomeDoCampo(outra) + u'=' + outra->text();
    return textos;
}

// The window a sweep works in, the bar whose menus the user opens over it and a part of it that takes no focus.
struct Mesa {
    JanelaDaVarredura& j;
    QMenuBar* barra;
    QWidget* semFoco;
};

// A control the keys are typed into: a field, or a grid's cell.
struct Alvo {
    QString nome;
    // Given back what it held (before the machine's marks are).
    std::function<void()> devolve;
    // The focus in it, ready for the first key; false when it would not take the focus.
    std::function<bool()> prepara;
    // The line edit that has the keys once the first is typed; none when the first key opened none.
    std::function<QLineEdit*()> caixa;
    // What it shows.
    std::function<QString()> texto;
    // Its focus signals that a handler takes.
    QList<std::pair<QObject*, QMetaMethod>> sinais;
};

const QString kSemEditor = QStringLiteral("the first key opened no editor");

// Between the two keys, a click on the field and no menu: what a menu closed by that click is held to.
const QString kCliqueSo = QStringLiteral("click");

// Between the two keys typed into a grid's cell, a click on nothing, alone or after Alt or another window.
const QStringList kCliquesEmNada{QStringLiteral("background"), QStringLiteral("work area"),
                                 QStringLiteral("Alt, background"), QStringLiteral("another window, background")};
// A click on nothing the window has no place for (no work area beside a dialog or a screen that fills it, no menu
// bar over a dialog).
const QString kSemLugar = QStringLiteral("no place for it");

// A point of the widget where none of its controls lies, on view, away from `longe` (a point given before, in the
// widget's coordinates); (-1, -1) when there is none.
QPoint Fundo(const QWidget* w, QPoint longe)
{
    const QRegion visivel = w->visibleRegion();
    for (int y = 4; y < w->height() - 4; y += 6)
        for (int x = 4; x < w->width() - 4; x += 6)
            if (w->childAt(x, y) == nullptr && visivel.contains(QPoint(x, y)) &&
                (QPoint(x, y) - longe).manhattanLength() > 24)
                return {x, y};
    return {-1, -1};
}

// The click on nothing `via` names (kCliquesEmNada), with Alt or another window before it. Empty once given; kSemLugar
// or what went otherwise.
QString ClicaEmNada(const Mesa& mesa, const QString& via)
{
    QWidget* janela = mesa.j.janela;
    const QWidget* alvo = janela;
    // Two clicks in a row at one place would make a double click: each click goes where the last did not.
    static QPoint ultimo(-100, -100);
    QPoint ponto = Fundo(janela, janela->mapFromGlobal(ultimo));
    if (via == u"work area") {
        const auto* sub = qobject_cast<const QMdiSubWindow*>(janela->parentWidget());
        if (sub == nullptr)
            return kSemLugar;
        alvo = sub->mdiArea()->viewport();
        const QRect ocupado = sub->geometry();
        ponto = QPoint(ocupado.right() + 6, ocupado.top() + 6);
        if (!alvo->rect().contains(ponto))
            ponto = QPoint(ocupado.left() + 6, ocupado.bottom() + 6);
    }
    if (!alvo->rect().contains(ponto))
        return kSemLugar;
    std::unique_ptr<QLineEdit> outra;
    if (via.startsWith(u"Alt")) {
        if (mesa.barra->window() != janela->window())
            return kSemLugar;
        g_maos->altSozinho();
        if (!Espera([] { return qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr; }, 5000))
            return QStringLiteral("Alt did not give the menu bar the focus");
    } else if (via.startsWith(u"another window")) {
        outra = std::make_unique<QLineEdit>();
        outra->setGeometry(1120, 960, 140, 30);
        outra->show();
        outra->activateWindow();
        if (!Espera([&outra] { return QApplication::activeWindow() == outra.get(); }, 5000))
            return QStringLiteral("the other window did not take the activation");
    }
    ultimo = alvo->mapToGlobal(ponto);
    g_maos->clica(alvo, ponto);
    if (!Espera([janela] { return QApplication::activeWindow() == janela->window(); }, 5000))
        return QStringLiteral("the click gave the window no activation");
    return {};
}

// The control given back what it held, the first key typed, the menu opened and closed the way named, the second key
// typed. Empty `fecho`: the two keys alone; kCliqueSo: the keys and the click alone. What the keys left, or the reason
// the menu could not be worked.
Quadro DuasTeclas(const Mesa& mesa, const Alvo& alvo, const MarcasMaquina& marcas, const QString& teclas,
                  const QString& fecho, QString& falha)
{
    alvo.devolve();
    marcas.volta(mesa.j.maquina);
    if (!alvo.prepara()) {
        falha = QStringLiteral("the field took no focus");
        return {};
    }
    g_maos->digita(teclas.left(1));
    QLineEdit* caixa = alvo.caixa();
    if (caixa == nullptr) {
        falha = kSemEditor;
        return {};
    }
    std::vector<std::unique_ptr<QSignalSpy>> espioes;
    for (const auto& [objeto, sinal] : alvo.sinais)
        espioes.push_back(std::make_unique<QSignalSpy>(objeto, sinal));
    const qsizetype mensagens = Textos(mesa.j.palco.programa.mensagens()).size();
    // The click that closes a menu over the field is given where the caret stands, which it leaves there.
    const QPoint caret = caixa->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    if (fecho == kCliqueSo)
        g_maos->clica(caixa, caret);
    else if (kCliquesEmNada.contains(fecho))
        falha = ClicaEmNada(mesa, fecho);
    else if (!fecho.isEmpty())
        falha = FechaMenu(*g_maos, {mesa.barra, caixa, caret, mesa.semFoco}, fecho, 5000);
    Quadro quadro;
    for (std::size_t i = 0; i < espioes.size(); ++i)
        if (!espioes[i]->isEmpty())
            quadro.sinais << QString::fromLatin1(alvo.sinais.at(static_cast<qsizetype>(i)).second.name());
    if (falha.isEmpty())
        g_maos->digita(teclas.mid(1));
    quadro.texto = alvo.texto();
    quadro.outros = OutrosCampos(mesa.j.janela, caixa);
    quadro.marcas = MarcasMaquina::De(mesa.j.maquina);
    quadro.mensagens = Textos(mesa.j.palco.programa.mensagens()).mid(mensagens);
    return quadro;
}

QString Marcas(const MarcasMaquina& m)
{
    return QStringLiteral("mode %1%2, bar %3").arg(m.modo).arg(m.alterado ? ", changed" : "").arg(int(m.barra));
}

// What differs from the keys typed alone, for the finding.
QString Diferenca(const Quadro& so, const Quadro& com)
{
    QStringList partes;
    if (com.texto != so.texto)
        partes << QStringLiteral("shows \"%1\", not \"%2\"").arg(com.texto, so.texto);
    if (!com.sinais.isEmpty())
        partes << QStringLiteral("raised %1").arg(com.sinais.join(QStringLiteral(", ")));
    QStringList idas = so.outros;
    QStringList vindas;
    for (const QString& outro : com.outros)
        if (!idas.removeOne(outro))
            vindas << outro;
    if (!vindas.isEmpty())
        partes << QStringLiteral("other fields {%1} -> {%2}")
                      .arg(idas.join(QStringLiteral(", ")), vindas.join(QStringLiteral(", ")));
    if (!(com.marcas == so.marcas))
        partes << QStringLiteral("%1, not %2").arg(Marcas(com.marcas), Marcas(so.marcas));
    if (com.mensagens != so.mensagens)
        partes << QStringLiteral("told \"%1\"").arg(com.mensagens.join(QStringLiteral("\", \"")));
    return partes.join(QStringLiteral("; "));
}

// The two keys typed alone, then with a menu closed each way between them, and with each of `cliques` between them
// (kCliquesEmNada): what the keys left with each that is not what they leave alone, for the findings. How many of the
// clicks on nothing were given.
int CadaFecho(const Mesa& mesa, const Alvo& alvo, const QStringList& cliques = {})
{
    JanelaDaVarredura& j = mesa.j;
    const MarcasMaquina marcas = MarcasMaquina::De(j.maquina);
    // Two digits, or two letters where the control takes no digits.
    QString teclas = QStringLiteral("85");
    QString falha;
    if (!DuasTeclas(mesa, alvo, marcas, teclas, {}, falha).texto.contains(u'8') || falha == kSemEditor) {
        teclas = QStringLiteral("km");
        falha.clear();
    }
    // The keys alone from where every case starts: the control given back what it held, which a screen may answer
    // (an option its figure enables unmarked as it is emptied).
    const Quadro so = DuasTeclas(mesa, alvo, marcas, teclas, {}, falha);
    if (falha == kSemEditor) {
        // A cell the user types nothing into (its column takes its value from a pick).
        qInfo("%s takes no typed key", qPrintable(alvo.nome));
        alvo.devolve();
        marcas.volta(j.maquina);
        return 0;
    }
    // Made before the menus: a click given where the one that closed a menu was, a moment later, would be a double
    // click.
    const Quadro soComClique = DuasTeclas(mesa, alvo, marcas, teclas, kCliqueSo, falha);
    if (!falha.isEmpty()) {
        j.achados << QStringLiteral("%1: %2").arg(alvo.nome, falha);
        return 0;
    }
    int dados = 0;
    for (const QString& fecho : kFechosMenu + cliques) {
        const Quadro com = DuasTeclas(mesa, alvo, marcas, teclas, fecho, falha);
        if (falha == kSemLugar) {
            falha.clear();
            continue;
        }
        if (cliques.contains(fecho))
            ++dados;
        if (!falha.isEmpty()) {
            j.achados << QStringLiteral("%1, %2: %3").arg(alvo.nome, fecho, falha);
            // A menu left open.
            while (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
            falha.clear();
            continue;
        }
        const Quadro& esperado = fecho == u"field" ? soComClique : so;
        if (!(com == esperado))
            j.achados << QStringLiteral("%1, %2: %3").arg(alvo.nome, fecho, Diferenca(esperado, com));
    }
    alvo.devolve();
    marcas.volta(j.maquina);
    return dados;
}

// Each field of the window the user types into, and the first cell the user types into of each grid that takes
// input, on each tab.
void NosCampos(const Mesa& mesa)
{
    JanelaDaVarredura& j = mesa.j;
    QStringList comSinais;
    const auto anotaSinais = [&comSinais](const QString& nome, const QList<std::pair<QObject*, QMetaMethod>>& sinais) {
        QStringList nomes;
        for (const auto& sinal : sinais)
            nomes << QString::fromLatin1(sinal.second.name());
        if (!nomes.isEmpty())
            comSinais << QStringLiteral("%1 (%2)").arg(nome, nomes.join(u' '));
    };
    int cliquesEmNada = 0;
    ControlesDoTipo<QLineEdit> campos(CampoDigitavel);
    ControlesDoTipo<GradeMatriz> grades([&j](GradeMatriz* g) { return GradeDeEntrada(g, j.janela); });
    const auto noCampo = [&](QLineEdit* caixa) {
        if (!j.janela->isVisible())
            return;
        const QString texto = TextoDe(caixa);
        const Alvo alvo{j.nome + u'/' + NomeDoCampo(caixa),
                        [caixa, texto] { DevolveTexto(caixa, texto); },
                        [caixa] {
                            if (!caixa->isVisible() || !Foca(caixa))
                                return false;
                            caixa->selectAll();
                            return true;
                        },
                        [caixa] { return caixa; },
                        [caixa] { return TextoDe(caixa); },
                        SinaisComReceptores(caixa)};
        anotaSinais(NomeDoCampo(caixa), alvo.sinais);
        CadaFecho(mesa, alvo);
    };
    const auto naGrade = [&](GradeMatriz* g) {
        int coluna = 0;
        while (coluna < g->quantidadeColunas() && !Digitavel(g, coluna))
            ++coluna;
        const int linha = PrimeiraLinha(g);
        if (!j.janela->isVisible() || coluna == g->quantidadeColunas() || linha < 0)
            return;
        QList<std::pair<QObject*, QMetaMethod>> sinais;
        for (const char* nome : kSinaisDeFoco)
            if (const int i = g->metaObject()->indexOfSignal(nome);
                i >= 0 && Receptores::tem(g, g->metaObject()->method(i)))
                sinais << std::pair{static_cast<QObject*>(g), g->metaObject()->method(i)};
        const Alvo alvo{QStringLiteral("%1/%2 column %3").arg(j.nome, g->objectName()).arg(coluna),
                        [g] { g->cancelaEdicao(); },
                        // Opened again for the look where the screen closes it as the control the focus leaves is left.
                        [g, linha, coluna, &j] {
                            for (int vez = 0; vez < 2; ++vez)
                                if (GradeDeEntrada(g, j.janela) && VaiPara(g, linha, coluna))
                                    return true;
                            return false;
                        },
                        [g] { return g->emEdicao() ? qobject_cast<QLineEdit*>(QApplication::focusWidget()) : nullptr; },
                        [g] { return g->emEdicao() ? g->textoEdicao() : QStringLiteral("(no edit)"); }, sinais};
        anotaSinais(QStringLiteral("%1 column %2").arg(g->objectName()).arg(coluna), alvo.sinais);
        cliquesEmNada += CadaFecho(mesa, alvo, kCliquesEmNada);
    };
    CadaAba(j.janela, [&] {
        campos.naAba(j.janela, noCampo);
        grades.naAba(j.janela, naGrade);
        CadaResposta(j.janela, j.maquina, [&] {
            campos.naAba(j.janela, noCampo);
            grades.naAba(j.janela, naGrade);
        });
    });
    qInfo("%s: %d fields and %d grids walked, %d clicks on nothing in grid cells, %lld with handlers on their focus "
          "signals%s%s",
          qPrintable(j.nome), campos.quantos(), grades.quantos(), cliquesEmNada,
          static_cast<long long>(comSinais.size()), comSinais.isEmpty() ? "" : ": ",
          qPrintable(comSinais.join(QStringLiteral(", "))));
}

// The test window dressed as the main window: the program's menu bar over the work area, the status bar under it.
QWidget* Veste(QWidget* janela, QMenuBar*& barra)
{
    barra = new QMenuBar(janela);
    MontaMenus(*barra);
    janela->layout()->setMenuBar(barra);
    auto* rodape = new QStatusBar(janela);
    const QList<QLabel*> paineis = MontaPaineis(*rodape);
    janela->layout()->addWidget(rodape);
    // The work area as high as before: the screen's lowest fields stay within the window.
    janela->resize(janela->width(), janela->height() + barra->sizeHint().height() + rodape->sizeHint().height());
    QCoreApplication::processEvents();
    return paineis.value(2, nullptr) != nullptr ? static_cast<QWidget*>(paineis.at(2)) : rodape;
}

} // namespace

class tst_capitulos_focomenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void tela_data();
    void tela();

private:
    std::unique_ptr<Maos> m_maos;
};

void tst_capitulos_focomenu::initTestCase()
{
    g_mensagensDoTeste = qInstallMessageHandler(SemNotasDaPlataforma);
    m_maos = std::make_unique<Maos>();
    const QString falta = m_maos->prepara();
    if (!falta.isEmpty())
        QSKIP(qPrintable(falta));
    g_maos = m_maos.get();
}

void tst_capitulos_focomenu::cleanupTestCase()
{
    qInstallMessageHandler(g_mensagensDoTeste);
    g_maos = nullptr;
    m_maos.reset();
}

void tst_capitulos_focomenu::tela_data()
{
    LinhasDasTelas("ZEV_FOCO_TELA");
}

void tst_capitulos_focomenu::tela()
{
    VarreduraDaLinha linha;
    QMenuBar* barra = nullptr;
    QWidget* semFoco = Veste(linha.palco.janela.get(), barra);
    g_maos->naJanela(linha.palco.janela.get());
    linha.cadaJanela([&](JanelaDaVarredura& j) { NosCampos({j, barra, semFoco}); });
    QVERIFY2(linha.conclui(), "a menu closed between two keys changed what they typed (above)");
}

QTEST_MAIN(tst_capitulos_focomenu)
#include "tst_focomenu.moc"
