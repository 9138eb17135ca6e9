// Esc pressed with a drop-down open, on every chapter screen the program registers (on the report whose screens all
// show a stored record, then with a new record typed) and in every dialog a screen's buttons open (on the large
// report), with an unsaved edit on the window. The drop-downs are found by what they are: the pop-up of every list, the
// value list of every grid cell that offers one (opened for a pick, as F4 opens it), and every control the window holds
// hidden over its other controls and drops down from a button it hangs from (the use tree of the distribution
// screens, the selection grids of the royalty and cost screens). One Esc closes the drop-down and does nothing else:
// the window shows what it showed, its mode, changed mark and tool bar stay as they were, it stays open and nothing is
// told. Each screen and dialog tells how many drop-downs of each kind it walked.
//
// Offscreen, Esc is the test library's key given to the window that has the keyboard; on a real X server (the twin
// labelled xcb), the server's own key, sent through the XTEST extension.
//
// By hand, one screen:  ZEV_ESC_TELA=frmMinaMercConsumidorDistribuicao ctest -R capitulos_escsuspensa -V
#include "EntradaX.h"
#include "RelatorioGrande.h"
#include "VarreduraCapitulos.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace zev;
using namespace zev::teste;

namespace {

// The hands: Esc given offscreen or through the X server.
class Maos : public QObject {
public:
    Maos()
    {
        qApp->installEventFilter(this);
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        m_x = std::make_unique<bench::EntradaX>();
        const QString erro = m_x->conecta(qEnvironmentVariable("DISPLAY"));
        if (!erro.isEmpty())
            qFatal("no real keyboard on X: %s", qPrintable(erro));
    }

    // Esc pressed and let go, where the window system sends it: to the open pop-up, or to the window that has the
    // keyboard. Returns once the program has taken it in.
    void esc()
    {
        const int antes = m_escs;
        if (m_x) {
            m_x->tecla(0xff1b, true);
            m_x->tecla(0xff1b, false);
            m_x->sincroniza();
        } else {
            QWidget* alvo = QApplication::activePopupWidget();
            if (alvo == nullptr)
                alvo = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->window()
                                                              : QApplication::activeWindow();
            if (alvo == nullptr)
                qFatal("no window has the keyboard");
            QTest::keyClick(alvo->windowHandle(), Qt::Key_Escape);
        }
        if (!QTest::qWaitFor([&] { return m_escs > antes; }, kEsperaJanelaMs)) {
            const QWidget* popup = QApplication::activePopupWidget();
            const QWindow* foco = QGuiApplication::focusWindow();
            qFatal("Esc did not reach the program (pop-up %s, window with the keys %s)",
                   popup != nullptr ? popup->metaObject()->className() : "none",
                   foco != nullptr ? qPrintable(foco->objectName()) : "none");
        }
        QCoreApplication::processEvents();
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // The key as the window system hands it to a window, before any widget takes it. Its going down is what counts:
        // the pop-up that holds the keyboard closes on it and lets it go, and without a window manager the key's
        // coming up may go to no window of the program.
        if (evento->type() == QEvent::KeyPress && objeto->isWindowType() &&
            static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape)
            ++m_escs;
        return false;
    }

private:
    std::unique_ptr<bench::EntradaX> m_x;
    int m_escs = 0;
};

Maos* g_maos = nullptr;
const RoteiroMensagens* g_mensagens = nullptr;

// The control by the name its window gave it: a data-bound list's inner list by the list's.
QString NomeDe(const QWidget* w)
{
    if (w->objectName() == u"cmbBox" && w->parentWidget() != nullptr)
        return w->parentWidget()->objectName();
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Part of a composite control (a grid's editor and lists, a list's field, a numeric box's field): no control of its
// own.
bool ParteDeControle(const QWidget* w, const QWidget* janela)
{
    for (const QWidget* p = w->parentWidget(); p != nullptr && p != janela; p = p->parentWidget())
        if (p->inherits("zev::GradeMatriz") || qobject_cast<const QComboBox*>(p) != nullptr ||
            p->inherits("zev::ValorMonetario") || qobject_cast<const QAbstractSpinBox*>(p) != nullptr ||
            qobject_cast<const QAbstractItemView*>(p) != nullptr)
            return true;
    return false;
}

// What the window shows of the record: every field's text, every list's choice, every option and box, every grid's
// cells.
QStringList Valores(QWidget* janela)
{
    QStringList valores;
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (auto* caixa = qobject_cast<QLineEdit*>(w))
            valores << QStringLiteral("%1=%2").arg(NomeDe(caixa), caixa->text());
        else if (auto* lista = qobject_cast<QComboBox*>(w))
            valores
                << QStringLiteral("%1=%2:%3").arg(NomeDe(lista)).arg(lista->currentIndex()).arg(lista->currentText());
        else if (auto* botao = qobject_cast<QAbstractButton*>(w); botao != nullptr && botao->isCheckable())
            valores << QStringLiteral("%1=%2").arg(NomeDe(botao)).arg(botao->isChecked());
        else if (auto* linhas = qobject_cast<QPlainTextEdit*>(w))
            valores << QStringLiteral("%1=%2").arg(NomeDe(linhas), linhas->toPlainText());
        else if (auto* texto = qobject_cast<QTextEdit*>(w); texto != nullptr && !texto->isReadOnly())
            valores << QStringLiteral("%1=%2").arg(NomeDe(texto), texto->toPlainText());
        else if (auto* grade = qobject_cast<GradeMatriz*>(w); grade != nullptr && grade->matriz())
            for (int l = 0; l < grade->matriz()->linhas(); ++l)
                for (int c = 0; c < grade->quantidadeColunas(); ++c)
                    valores << QStringLiteral("%1[%2,%3]=%4")
                                   .arg(grade->objectName())
                                   .arg(l)
                                   .arg(c)
                                   .arg(grade->matriz()->valor(l, c).toString());
    }
    return valores;
}

// The window as Esc may leave it: what it shows, its machine's mode, changed mark and tool bar, whether it is open,
// the messages told.
struct Estado {
    QStringList valores;
    int modo = 0;
    bool alterado = false;
    MaquinaModos::EstadoBarra barra = MaquinaModos::EstadoBarra::Navegacao;
    bool aberta = true;
    int mensagens = 0;

    static Estado De(QWidget* janela, const MaquinaModos* maquina)
    {
        return {Valores(janela),   maquina->OperacaoForm, maquina->blnAlteraCampo,
                maquina->estado(), janela->isVisible(),   g_mensagens->quantidade()};
    }
    bool operator==(const Estado&) const = default;
    QString texto() const
    {
        return QStringLiteral("mode %1%2%3, %4 messages")
            .arg(modo)
            .arg(alterado ? ", changed" : "", aberta ? "" : ", closed")
            .arg(mensagens);
    }
    // What differs from the state before, for the finding.
    QString diferenca(const Estado& antes) const
    {
        QStringList partes;
        QStringList idas = antes.valores;
        QStringList vindas;
        for (const QString& valor : valores)
            if (!idas.removeOne(valor))
                vindas << valor;
        if (!idas.isEmpty() || !vindas.isEmpty())
            partes << QStringLiteral("{%1} -> {%2}")
                          .arg(idas.join(QStringLiteral(", ")), vindas.join(QStringLiteral(", ")));
        if (modo != antes.modo || alterado != antes.alterado || barra != antes.barra || aberta != antes.aberta ||
            mensagens != antes.mensagens)
            partes << QStringLiteral("%1 -> %2").arg(antes.texto(), texto());
        return partes.join(QStringLiteral("; "));
    }
};

// The focus in the control, its window active; on a real X server the focus comes when the server's events have. A
// control that takes no focus is a finding: its drop-down would go unwalked.
bool Foca(QWidget* w, const QString& rotulo, QStringList& achados)
{
    if (QApplication::activeWindow() != w->window())
        QApplication::setActiveWindow(w->window());
    w->setFocus(Qt::MouseFocusReason);
    if (QTest::qWaitFor([w] { return w->hasFocus(); }, kEsperaJanelaMs))
        return true;
    const QWidget* foco = QApplication::focusWidget();
    achados << QStringLiteral("%1: took no focus (it stays in %2)")
                   .arg(rotulo, foco != nullptr ? NomeDe(foco) : QStringLiteral("nothing"));
    return false;
}

// An unsaved edit on the window, as the user leaves one: a figure typed into its first free one-line field that takes
// no code (a code's field would refuse to be left with it, and no drop-down could be reached), the record marked
// changed. Undone once the window is walked, so that the walk closes it as it found it.
class Edicao {
public:
    Edicao(MaquinaModos* maquina, QWidget* janela) : m_maquina(maquina), m_marcas(MarcasMaquina::De(maquina))
    {
        for (QLineEdit* caixa : janela->findChildren<QLineEdit*>())
            if (CampoDeLinha(caixa) && !ParteDeControle(caixa, janela) && !caixa->inherits("zev::CampoMascara") &&
                (RegraDaCaixa(caixa) == nullptr || !RegraDaCaixa(caixa)->codigo())) {
                m_campo = caixa;
                m_texto = caixa->text();
                break;
            }
    }
    ~Edicao()
    {
        if (m_campo)
            m_campo->setText(m_texto);
        m_marcas.volta(m_maquina);
    }
    Edicao(const Edicao&) = delete;
    Edicao& operator=(const Edicao&) = delete;

    // Made again before each drop-down: an Esc that went wrong may have taken it.
    void faz()
    {
        if (m_maquina->temAlteracoes())
            return;
        if (m_campo)
            m_campo->setText(QStringLiteral("7"));
        m_maquina->habilitaAlteracao();
    }

private:
    MaquinaModos* m_maquina;
    MarcasMaquina m_marcas;
    QPointer<QLineEdit> m_campo;
    QString m_texto;
};

// Esc with the drop-down open: it closes, and nothing else changes. `aberta` tells whether the drop-down still shows.
void Confere(QWidget* janela, MaquinaModos* maquina, const QString& rotulo, const std::function<bool()>& aberta,
             QStringList& achados)
{
    const Estado antes = Estado::De(janela, maquina);
    g_maos->esc();
    const Estado depois = Estado::De(janela, maquina);
    if (aberta())
        achados << QStringLiteral("%1: Esc left the drop-down open").arg(rotulo);
    if (!(depois == antes))
        achados << QStringLiteral("%1: Esc with the drop-down open: %2").arg(rotulo, depois.diferenca(antes));
}

// What a screen or dialog walked, by kind.
struct Contagem {
    int listas = 0;
    int celulas = 0;
    int suspensas = 0;
};

// Each list's pop-up, opened with the focus in the list.
void NasListas(Edicao& edicao, MaquinaModos* maquina, QWidget* janela, const QString& nome, QStringList& achados,
               Contagem& conta)
{
    const auto lista = [janela](QComboBox* l) {
        return Alcancavel(l) && l->count() > 0 && !ParteDeControle(l, janela);
    };
    CadaControle<QComboBox>(janela, lista, [&](QComboBox* l) {
        if (!janela->isVisible())
            return;
        edicao.faz();
        const QString rotulo = nome + u'/' + NomeDe(l);
        if (!Foca(l, rotulo, achados))
            return;
        l->showPopup();
        if (!QTest::qWaitFor([l] { return l->view()->isVisible(); }, kEsperaJanelaMs)) {
            achados << QStringLiteral("%1: shows no pop-up").arg(rotulo);
            return;
        }
        ++conta.listas;
        Confere(
            janela, maquina, rotulo, [l] { return l->view()->isVisible(); }, achados);
        l->hidePopup();
    });
}

// Each grid cell's value list, opened for a pick (F4) on the first row.
void NasCelulas(Edicao& edicao, MaquinaModos* maquina, QWidget* janela, const QString& nome, QStringList& achados,
                Contagem& conta)
{
    const auto grade = [](GradeMatriz* g) { return Alcancavel(g) && !g->somenteLeitura(); };
    CadaControle<GradeMatriz>(janela, grade, [&](GradeMatriz* g) {
        const int linha = PrimeiraLinha(g);
        for (int c = 0; c < g->quantidadeColunas() && linha >= 0 && janela->isVisible(); ++c) {
            if (!g->coluna(c).visivel || !g->coluna(c).editavel() || g->coluna(c).tipo != ColunaGrade::Tipo::Lista)
                continue;
            // A list its screen keeps out of reach until a choice opens it, the column's or this row's cell, is opened
            // for the look.
            g->setPodeFoco(c, true);
            if (g->celulaTravada(linha, c))
                g->defineCelulaTravada(nullptr);
            edicao.faz();
            if (!VaiPara(g, linha, c))
                continue;
            Tecla(Qt::Key_F4);
            QComboBox* editor = nullptr;
            for (QComboBox* e : g->findChildren<QComboBox*>())
                if (g->emEdicao() && e->isVisible() && e->view()->isVisible())
                    editor = e;
            if (editor == nullptr) {
                achados << QStringLiteral("%1/%2 column %3: F4 opens no list").arg(nome, g->objectName()).arg(c);
                g->cancelaEdicao();
                continue;
            }
            ++conta.celulas;
            Confere(
                janela, maquina, QStringLiteral("%1/%2 column %3").arg(nome, g->objectName()).arg(c),
                [editor] { return editor->view()->isVisible(); }, achados);
            editor->hidePopup();
            g->cancelaEdicao();
        }
    });
}

// Where the control stands in the window.
QRect NaJanela(const QWidget* janela, const QWidget* w)
{
    return {w->mapTo(janela, QPoint(0, 0)), w->size()};
}

// A control the window holds hidden where it would stand over other controls of the window.
bool SobreOutros(QWidget* janela, QWidget* w)
{
    const QRect area = NaJanela(janela, w);
    for (QWidget* outro : janela->findChildren<QWidget*>()) {
        if (outro == w || !outro->isVisible() || outro->objectName().isEmpty() || outro->isAncestorOf(w) ||
            w->isAncestorOf(outro) || ParteDeControle(outro, janela))
            continue;
        if (NaJanela(janela, outro).intersects(area))
            return true;
    }
    return false;
}

// The button a control hangs from (a button that is no option nor box): its top edge just under the button's bottom (no
// farther down than the button is high), across the button's width.
bool PenduradaEm(QWidget* janela, QWidget* suspensa, QAbstractButton* botao)
{
    const QRect s = NaJanela(janela, suspensa);
    const QRect b = NaJanela(janela, botao);
    const int folga = s.top() - b.bottom() - 1;
    return folga >= 0 && folga <= b.height() && s.left() < b.right() && b.left() < s.right();
}

// Each control a button of the window drops down: one the window holds hidden over other controls, hanging from a
// button, that the button's click shows.
void NasSuspensas(Edicao& edicao, MaquinaModos* maquina, QWidget* janela, const QString& nome, QStringList& achados,
                  Contagem& conta)
{
    const auto oculta = [janela](QWidget* w) {
        return w->isHidden() && !w->isWindow() && !w->objectName().isEmpty() && w->parentWidget()->isVisible() &&
               !ParteDeControle(w, janela) && SobreOutros(janela, w);
    };
    CadaControle<QWidget>(janela, oculta, [&](QWidget* suspensa) {
        for (QAbstractButton* botao : janela->findChildren<QAbstractButton*>()) {
            if (!janela->isVisible() || !Alcancavel(botao) || botao->isCheckable() ||
                !PenduradaEm(janela, suspensa, botao))
                continue;
            edicao.faz();
            // The click that takes the focus to the button.
            if (!Foca(botao, QStringLiteral("%1/%2").arg(nome, NomeDe(botao)), achados))
                continue;
            QTest::mouseClick(botao, Qt::LeftButton);
            if (!suspensa->isVisible())
                continue;
            ++conta.suspensas;
            Confere(
                janela, maquina, QStringLiteral("%1/%2 from %3").arg(nome, NomeDe(suspensa), NomeDe(botao)),
                [suspensa] { return suspensa->isVisible(); }, achados);
            if (suspensa->isVisible())
                QTest::mouseClick(botao, Qt::LeftButton);
            return;
        }
    });
}

// Every drop-down of a screen or dialog, on each of its tabs; `maquina` is the mode machine the window's edit marks
// (the dialog's own, or else its screen's).
void EscNaJanela(MaquinaModos* maquina, QWidget* janela, const QString& nome, QStringList& achados)
{
    Contagem conta;
    {
        Edicao edicao(maquina, janela);
        NasListas(edicao, maquina, janela, nome, achados, conta);
        if (janela->isVisible())
            NasCelulas(edicao, maquina, janela, nome, achados, conta);
        if (janela->isVisible())
            NasSuspensas(edicao, maquina, janela, nome, achados, conta);
    }
    qInfo("%s: %d lists, %d cell lists, %d dropped-down controls", qPrintable(nome), conta.listas, conta.celulas,
          conta.suspensas);
}

} // namespace

class tst_capitulos_escsuspensa : public QObject {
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

void tst_capitulos_escsuspensa::initTestCase()
{
    ArquivoGrande() = GuardaRelatorioGrande(kChaveGrande, m_bancos);
    m_maos = std::make_unique<Maos>();
    g_maos = m_maos.get();
}

void tst_capitulos_escsuspensa::cleanupTestCase()
{
    g_maos = nullptr;
    m_maos.reset();
}

void tst_capitulos_escsuspensa::tela_data()
{
    LinhasDasTelas("ZEV_ESC_TELA", true);
}

void tst_capitulos_escsuspensa::tela()
{
    VarreduraDaLinha linha;
    g_mensagens = &linha.palco.programa.mensagens();
    linha.cadaJanela([](JanelaDaVarredura& j) {
        EscNaJanela(j.maquina, j.janela, j.nome, j.achados);
        // The screen then with a new record typed: the lists that choose its unit and product, and what they open,
        // are the user's then.
        auto* tela = qobject_cast<TelaCapitulo*>(j.janela);
        if (tela == nullptr || tela != j.palco.tela || !tela->isVisible() ||
            !tela->botao(MaquinaModos::BotaoNovo)->isEnabled() ||
            !tela->ToolbarZEV_ButtonClick(MaquinaModos::BotaoNovo))
            return;
        EscNaJanela(j.maquina, j.janela, j.nome + QStringLiteral(" (new)"), j.achados);
    });
    QVERIFY2(linha.conclui(), "a drop-down could not be reached, or Esc meant for it did more than close it (above)");
}

QTEST_MAIN(tst_capitulos_escsuspensa)
#include "tst_escsuspensa.moc"
