// The mouse wheel over every control that holds a value of the record, on every chapter screen the program registers
// (on the report whose screens all show a stored record) and in every dialog a screen's buttons open (on the large
// report): each list, spin box and date field of each tab, found by what it is, and each grid cell's value list opened
// for a pick. A notch up and one down over a control while the focus is in another field changes nothing: no control
// of the window shows another value, the window is not marked changed, the focus stays where it was, and Save, where
// the notches made it available, stores nothing. With the focus in the control, a notch is the arrow key of its
// direction: the controls, the changed mark and the messages end as after that key, and a sideways notch changes
// nothing. Each screen and dialog tells how many controls of each kind it walked.
//
// Offscreen, a notch is the wheel event the window system gives to the widget under the point. On a real X server
// (its twin labelled xcb), the pointer is moved over the control and the wheel turned through the XTEST extension; a
// control the window shows under another, or off the screen, is walked offscreen only (the count tells).
//
// By hand, one screen:  ZEV_RODA_TELA=frmDeclarante ctest -R capitulos_rodamouse -V
#include "ConsultasTeste.h"
#include "EntradaX.h"
#include "RelatorioGrande.h"
#include "VarreduraCapitulos.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDateTimeEdit>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

using namespace zev;
using namespace zev::teste;

namespace {

// The controls the wheel could step, by what they are.
enum class Tipo { Lista, Giratoria, Data };

std::optional<Tipo> TipoDe(const QWidget* w)
{
    if (qobject_cast<const QComboBox*>(w) != nullptr)
        return Tipo::Lista;
    if (qobject_cast<const QDateTimeEdit*>(w) != nullptr)
        return Tipo::Data;
    if (qobject_cast<const QAbstractSpinBox*>(w) != nullptr)
        return Tipo::Giratoria;
    return std::nullopt;
}

// The control by the name its screen gave it: a data-bound list's inner list by the list's.
QString NomeDe(const QWidget* w)
{
    if (w->objectName() == u"cmbBox" && w->parentWidget() != nullptr)
        return w->parentWidget()->objectName();
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// What the window shows of its values: each list's choice, each spin box's text.
QStringList Valores(QWidget* janela)
{
    QStringList valores;
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (auto* lista = qobject_cast<QComboBox*>(w))
            valores
                << QStringLiteral("%1=%2:%3").arg(NomeDe(lista)).arg(lista->currentIndex()).arg(lista->currentText());
        else if (auto* giro = qobject_cast<QAbstractSpinBox*>(w))
            valores << QStringLiteral("%1=%2").arg(NomeDe(giro), giro->text());
    }
    return valores;
}

// The window as a notch may leave it: its values, its machine's mode, changed mark and tool bar, the messages told.
struct Estado {
    QStringList valores;
    MarcasMaquina marcas;
    int mensagens = 0;

    bool operator==(const Estado&) const = default;
    void volta(MaquinaModos* maquina) const { marcas.volta(maquina); }
    QString texto() const
    {
        return QStringLiteral("mode %1%2, %3 messages")
            .arg(marcas.modo)
            .arg(marcas.alterado ? ", changed" : "")
            .arg(mensagens);
    }
    // What differs from the other state, for the finding.
    QString diferenca(const Estado& outro) const
    {
        QStringList partes;
        for (qsizetype i = 0; i < valores.size() && i < outro.valores.size(); ++i)
            if (valores.at(i) != outro.valores.at(i))
                partes << QStringLiteral("%1 -> %2").arg(outro.valores.at(i), valores.at(i));
        if (!(marcas == outro.marcas) || mensagens != outro.mensagens)
            partes << QStringLiteral("%1 -> %2").arg(outro.texto(), texto());
        return partes.join(QStringLiteral("; "));
    }
};

// The hands: the notches given offscreen or through the X server, and the keys.
class Maos : public QObject {
public:
    Maos()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        m_x = std::make_unique<bench::EntradaX>();
        const QString erro = m_x->conecta(qEnvironmentVariable("DISPLAY"));
        if (!erro.isEmpty())
            qFatal("no real wheel on X: %s", qPrintable(erro));
        qApp->installEventFilter(this);
    }

    bool naX() const { return m_x != nullptr; }

    // A notch over the control's middle (up or down, or sideways: to the left or the right); false where a real wheel
    // cannot reach it (another widget shows there).
    bool notch(QWidget* controle, bool sobe, bool deLado = false)
    {
        const QPoint local = controle->rect().center();
        const QPoint global = controle->mapToGlobal(local);
        if (!m_x) {
            QWidget* alvo = controle->childAt(local);
            if (alvo == nullptr)
                alvo = controle;
            const QPointF ponto = alvo->mapFrom(controle, QPointF(local));
            QWheelEvent roda(ponto, QPointF(global), QPoint(),
                             deLado ? QPoint(sobe ? 120 : -120, 0) : QPoint(0, sobe ? 120 : -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&roda);
            qApp->notify(alvo, &roda);
            QCoreApplication::processEvents();
            return true;
        }
        QWidget* sob = QApplication::widgetAt(global);
        if (sob == nullptr || (sob != controle && !controle->isAncestorOf(sob)))
            return false;
        if (QCursor::pos() != global) {
            m_x->move(global);
            if (!QTest::qWaitFor([&] { return m_ultimoMovimento == global; }, 2000))
                return false;
        }
        const int antes = m_rodas;
        if (deLado)
            m_x->rodaDeLado(sobe);
        else
            m_x->roda(sobe);
        if (!QTest::qWaitFor([&] { return m_rodas > antes; }, 3000))
            qFatal("the X server's wheel did not reach the program");
        QCoreApplication::processEvents();
        return true;
    }

    // Where a real wheel can reach the control: the middle of it shows the control.
    bool alcanca(QWidget* controle) const
    {
        if (!m_x)
            return true;
        QWidget* sob = QApplication::widgetAt(controle->mapToGlobal(controle->rect().center()));
        return sob != nullptr && (sob == controle || controle->isAncestorOf(sob));
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // The wheel as the window system hands it to the window, before any widget (or rule) takes it.
        if (evento->type() == QEvent::Wheel && objeto->isWindowType())
            ++m_rodas;
        if (!objeto->isWidgetType() || !evento->spontaneous())
            return false;
        if (evento->type() == QEvent::MouseMove)
            m_ultimoMovimento = static_cast<QMouseEvent*>(evento)->globalPosition().toPoint();
        return false;
    }

private:
    std::unique_ptr<bench::EntradaX> m_x;
    int m_rodas = 0;
    QPoint m_ultimoMovimento;
};

Maos* g_maos = nullptr;
const RoteiroMensagens* g_mensagens = nullptr;
// The messages a state counts are those told since this many had been.
int g_mensagensAntes = 0;

void ContaMensagensDaqui()
{
    g_mensagensAntes = g_mensagens->quantidade();
}

Estado EstadoDe(QWidget* janela, const MaquinaModos* maquina)
{
    return {Valores(janela), MarcasMaquina::De(maquina), g_mensagens->quantidade() - g_mensagensAntes};
}

// The focus in the control, its window active; on a real X server the focus comes when the server's events have.
bool Foca(QWidget* w)
{
    if (QApplication::activeWindow() != w->window())
        QApplication::setActiveWindow(w->window());
    w->setFocus(Qt::MouseFocusReason);
    return QTest::qWaitFor([w] { return w->hasFocus(); }, 2000);
}

// Another field of the window to hold the focus: one that is no value control nor part of one.
QWidget* OutroCampo(QWidget* janela, QWidget* controle)
{
    QWidget* outro = nullptr;
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (!Alcancavel(w) || !(w->focusPolicy() & Qt::ClickFocus) || w->focusProxy() != nullptr || w == controle ||
            controle->isAncestorOf(w))
            continue;
        bool emControle = false;
        for (QWidget* p = w; p != nullptr && p != janela; p = p->parentWidget())
            emControle = emControle || TipoDe(p).has_value();
        if (emControle)
            continue;
        if (qobject_cast<QLineEdit*>(w) != nullptr)
            return w;
        if (outro == nullptr)
            outro = w;
    }
    return outro;
}

// What a screen or dialog walked, by kind.
struct Contagem {
    int listas = 0;
    int giratorias = 0;
    int datas = 0;
    int celulas = 0;
    // Those a real wheel reached.
    int peloX = 0;

    void conta(Tipo tipo) { (tipo == Tipo::Lista ? listas : tipo == Tipo::Data ? datas : giratorias) += 1; }
};

// The value controls of the window within reach, each once, on the tab that shows it.
template <class Acao> void CadaValor(QWidget* janela, Acao acao)
{
    CadaControle<QWidget>(
        janela, [](QWidget* w) { return TipoDe(w).has_value() && Alcancavel(w); },
        [&](QWidget* w) { acao(w, *TipoDe(w)); });
}

// Notches up and down over each value control while the focus is in another field: nothing changes, the focus stays.
void SemFoco(QWidget* janela, MaquinaModos* maquina, const QString& nome, QStringList& achados, Contagem& conta)
{
    CadaValor(janela, [&](QWidget* controle, Tipo tipo) {
        conta.conta(tipo);
        QWidget* outro = OutroCampo(janela, controle);
        if (outro == nullptr || !Foca(outro)) {
            // No other field takes the focus: the window holds none.
            if (QWidget* foco = QApplication::focusWidget())
                foco->clearFocus();
        }
        QWidget* foco = QApplication::focusWidget();
        const QString rotulo = nome + u'/' + NomeDe(controle);
        bool peloX = false;
        // Each notch against the window as it left the one before: what they change is left for Save to store.
        for (const bool sobe : {true, false}) {
            ContaMensagensDaqui();
            const Estado antes = EstadoDe(janela, maquina);
            peloX = g_maos->notch(controle, sobe) || peloX;
            const Estado depois = EstadoDe(janela, maquina);
            if (!(depois == antes))
                achados << QStringLiteral("%1, a notch %2 without the focus: %3")
                               .arg(rotulo, sobe ? "up" : "down", depois.diferenca(antes));
            if (QApplication::focusWidget() != foco)
                achados << QStringLiteral("%1, a notch %2 without the focus took the focus")
                               .arg(rotulo, sobe ? "up" : "down");
        }
        conta.peloX += peloX ? 1 : 0;
    });
}

// The statements that write, of those that ran.
QStringList Escritas(const QStringList& comandos)
{
    QStringList escritas;
    for (const QString& comando : comandos) {
        const QString inicio = comando.trimmed().section(u' ', 0, 0).toUpper();
        if (inicio == u"INSERT" || inicio == u"UPDATE" || inicio == u"DELETE" || inicio == u"REPLACE")
            escritas << comando.simplified().left(120);
    }
    return escritas;
}

// With the focus in the control, a notch ends as the arrow key of its direction: from the same start, each.
void ComFoco(QWidget* janela, MaquinaModos* maquina, const QString& nome, QStringList& achados)
{
    CadaValor(janela, [&](QWidget* controle, Tipo) {
        const QString rotulo = nome + u'/' + NomeDe(controle);
        for (const bool sobe : {true, false}) {
            if (!Foca(controle) || !controle->isVisible()) {
                qInfo("%s takes no focus", qPrintable(rotulo));
                return;
            }
            if (!g_maos->alcanca(controle))
                return;
            ContaMensagensDaqui();
            const Estado inicio = EstadoDe(janela, maquina);
            auto* lista = qobject_cast<QComboBox*>(controle);
            auto* giro = qobject_cast<QAbstractSpinBox*>(controle);
            const int indice = lista != nullptr ? lista->currentIndex() : -1;
            // A spin box's value, date fields' too, is its user property.
            const QVariant valor = giro != nullptr ? giro->metaObject()->userProperty().read(giro) : QVariant();
            const auto volta = [&] {
                if (lista != nullptr)
                    lista->setCurrentIndex(indice);
                if (giro != nullptr)
                    giro->metaObject()->userProperty().write(giro, valor);
                inicio.volta(maquina);
            };
            Tecla(sobe ? Qt::Key_Up : Qt::Key_Down);
            const Estado pelaTecla = EstadoDe(janela, maquina);
            volta();
            // On a real X server a message the key told, closed a moment ago, gives the window its activation back
            // with the server's next events.
            if (g_maos->naX())
                QTest::qWait(100);
            if (!Foca(controle))
                return;
            ContaMensagensDaqui();
            // What the key showed may stand over the control now: a real wheel cannot reach it there.
            const bool alcancou = g_maos->notch(controle, sobe);
            const Estado pelaRoda = EstadoDe(janela, maquina);
            volta();
            if (!alcancou)
                return;
            if (!(pelaRoda == pelaTecla))
                achados << QStringLiteral("%1, a notch %2 with the focus: %3 (the arrow key: %4)")
                               .arg(rotulo, sobe ? "up" : "down", pelaRoda.diferenca(inicio),
                                    pelaTecla.diferenca(inicio));
            // A sideways notch (a tilted wheel, or Alt held on X) is no step up or down.
            if (!Foca(controle))
                return;
            ContaMensagensDaqui();
            const Estado antesDoLado = EstadoDe(janela, maquina);
            const bool deLado = g_maos->notch(controle, sobe, true);
            const Estado peloLado = EstadoDe(janela, maquina);
            volta();
            if (deLado && !(peloLado == antesDoLado))
                achados << QStringLiteral("%1, a notch to the %2 with the focus: %3")
                               .arg(rotulo, sobe ? "left" : "right", peloLado.diferenca(antesDoLado));
        }
    });
}

// Each grid cell's value list, opened for a pick (F4) on the first row: a notch is the arrow key there too.
int NasCelulas(QWidget* janela, MaquinaModos* maquina, const QString& nome, QStringList& achados)
{
    int celulas = 0;
    CadaControle<GradeMatriz>(
        janela, [](GradeMatriz* g) { return Alcancavel(g) && !g->somenteLeitura(); },
        [&](GradeMatriz* g) {
            const int linha = PrimeiraLinha(g);
            for (int c = 0; c < g->quantidadeColunas() && linha >= 0; ++c) {
                if (!g->coluna(c).visivel || !g->coluna(c).editavel() || g->coluna(c).tipo != ColunaGrade::Tipo::Lista)
                    continue;
                // A list its screen keeps out of reach until a choice opens it (the country of a foreign partner) is
                // opened for the look.
                g->setPodeFoco(c, true);
                const QString rotulo = QStringLiteral("%1/%2 column %3").arg(nome, g->objectName()).arg(c);
                const QVariant original = g->matriz()->valor(linha, c);
                // The list opened as F4 opens it, its drop-down closed again: the list itself has the focus.
                const auto abre = [&]() -> QComboBox* {
                    if (!VaiPara(g, linha, c))
                        return nullptr;
                    Tecla(Qt::Key_F4);
                    QCoreApplication::processEvents();
                    for (QComboBox* editor : g->findChildren<QComboBox*>())
                        if (g->emEdicao() && editor->isVisible()) {
                            editor->hidePopup();
                            // The drop-down's window, gone, may hold the activation a moment longer.
                            QCoreApplication::processEvents();
                            return Foca(editor) ? editor : nullptr;
                        }
                    return nullptr;
                };
                const auto celula = [&] {
                    return QStringLiteral("cell '%1', %2")
                        .arg(g->matriz()->valor(linha, c).toString(), g->emEdicao() ? "in edit" : "edit ended");
                };
                bool andou = false;
                for (const bool sobe : {true, false}) {
                    ContaMensagensDaqui();
                    const Estado inicio = EstadoDe(janela, maquina);
                    const auto volta = [&] {
                        g->cancelaEdicao();
                        g->matriz()->setValor(linha, c, original);
                        inicio.volta(maquina);
                    };
                    if (abre() == nullptr)
                        break;
                    Tecla(sobe ? Qt::Key_Up : Qt::Key_Down);
                    const QString pelaTecla = celula();
                    const Estado tecla = EstadoDe(janela, maquina);
                    volta();
                    ContaMensagensDaqui();
                    QComboBox* editor = abre();
                    if (editor == nullptr || !g_maos->alcanca(editor)) {
                        volta();
                        break;
                    }
                    const bool alcancou = g_maos->notch(editor, sobe);
                    const QString pelaRoda = celula();
                    const Estado roda = EstadoDe(janela, maquina);
                    volta();
                    if (!alcancou)
                        break;
                    andou = true;
                    if (pelaRoda != pelaTecla || !(roda == tecla))
                        achados << QStringLiteral("%1, a notch %2 with the focus: %3, %4 (the arrow key: %5, %6)")
                                       .arg(rotulo, sobe ? "up" : "down", pelaRoda, roda.diferenca(inicio), pelaTecla,
                                            tecla.diferenca(inicio));
                }
                celulas += andou ? 1 : 0;
            }
        });
    return celulas;
}

void RodaNaJanela(MaquinaModos* maquina, QWidget* janela, const QString& nome, QStringList& achados)
{
    Contagem conta;
    QAction* salvar = maquina->botao(MaquinaModos::BotaoSalvar);
    const bool salvavel = salvar != nullptr && salvar->isEnabled();
    const QStringList escritas = Escritas(ComandosDurante([&] {
        SemFoco(janela, maquina, nome, achados, conta);
        // Save, where the notches made it available, stores what they left.
        if (!salvavel && salvar != nullptr && salvar->isEnabled())
            maquina->ExecutaComando(MaquinaModos::BotaoSalvar);
    }));
    for (const QString& escrita : escritas)
        achados << QStringLiteral("%1: the notches without the focus stored: %2").arg(nome, escrita);
    ComFoco(janela, maquina, nome, achados);
    conta.celulas = NasCelulas(janela, maquina, nome, achados);
    qInfo("%s: %d lists, %d spin boxes, %d date fields, %d cell lists%s", qPrintable(nome), conta.listas,
          conta.giratorias, conta.datas, conta.celulas,
          g_maos->naX() ? qPrintable(QStringLiteral("; %1 reached by the X server's wheel").arg(conta.peloX)) : "");
}

} // namespace

class tst_capitulos_rodamouse : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void tela_data();
    void tela();

private:
    QTemporaryDir m_bancos;
    std::unique_ptr<Maos> m_maos;
};

void tst_capitulos_rodamouse::initTestCase()
{
    ArquivoGrande() = GuardaRelatorioGrande(kChaveGrande, m_bancos);
    m_maos = std::make_unique<Maos>();
    g_maos = m_maos.get();
}

void tst_capitulos_rodamouse::cleanupTestCase()
{
    g_maos = nullptr;
    m_maos.reset();
}

void tst_capitulos_rodamouse::tela_data()
{
    LinhasDasTelas("ZEV_RODA_TELA", true);
}

void tst_capitulos_rodamouse::tela()
{
    VarreduraDaLinha linha;
    g_mensagens = &linha.palco.programa.mensagens();
    linha.cadaJanela([](JanelaDaVarredura& j) { RodaNaJanela(j.maquina, j.janela, j.nome, j.achados); });
    QVERIFY2(linha.conclui(), "the wheel changed what the user did not mean to (above)");
}

QTEST_MAIN(tst_capitulos_rodamouse)
#include "tst_rodamouse.moc"
