// Two fields that refuse their text as they are left, on every chapter screen the program registers: the user
// leaves one holding a refused text for another that holds one too, with Tab or a click. The first field refused
// tells its message once and keeps the focus; the second one is not checked, and the two never hand the focus back
// and forth, also when the message is answered on its box with Enter or Esc. A field holding a refused text is not
// left by a click on the tool bar's Save, nor by the screen closing (its question answered with Alt and the letter of
// Yes or No as well): the save's check alone tells what it finds. A click the refusal turns down does nothing more: a
// right-click or a double click on another field, a click on a list, on a button, on the chapter tree beside the work
// area or on a tree of the screen, each as the window system gives it, opens no context menu or drop-down, presses no
// button, chooses no node and leaves the other field's text and caret as they were, with the one message told.
//
// The fields are found on the screen: each text box shown is given a few texts that fields refuse (a date or a
// number typed in part, an impossible date, letters where a number goes) and left; a field that tells a message and
// takes the focus back refuses that text.
//
// By hand, one screen:  ZEV_RECUSA_TELA=frmInfCadRespTecZEV ctest -R capitulos_recusassaida -V
// CTest runs the screens in shares (PartesVarredura.h): ZEV_PARTE=k/n, the k-th of n.
#include "AjudaTela.h"
#include "JanelaTeste.h"
#include "PartesVarredura.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "capitulos/TelasCapitulos.h"
#include "controls/AbasTela.h"
#include "platform/Mensagens.h"
#include "shell/ArvoreCapitulos.h"
#include "shell/Despachante.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <optional>

using namespace zev;
using namespace zev::teste;

namespace {

const ChaveRelatorio kRelatorio{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};

// Texts that fields refuse as they are left.
const QStringList kRecusaveis{QStringLiteral("1"), QStringLiteral("31022008"), QStringLiteral("abc")};

// More messages than one step can tell: the fields hand the focus back and forth.
constexpr int kLimiteMensagens = 20;

// How the user answers a message: as scripted, or on the message box itself with Enter, Esc, or Alt with the letter
// of its Yes or No button (Enter where the box has no such button).
enum class Resposta { Roteiro, Enter, Esc, AltSim, AltNao };

// Answers the message box on view with a key, as a user does, once the box is the active window.
void RespondeCaixa(Resposta resposta)
{
    QPointer<QMessageBox> caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (caixa == nullptr)
        return;
    if (QApplication::activeWindow() != caixa) {
        QTimer::singleShot(1, qApp, [resposta] { RespondeCaixa(resposta); });
        return;
    }
    QWidget* foco = caixa->focusWidget() != nullptr ? caixa->focusWidget() : caixa.data();
    const QAbstractButton* botao = caixa->button(resposta == Resposta::AltSim ? QMessageBox::Yes : QMessageBox::No);
    const qsizetype letra = botao != nullptr ? botao->text().indexOf(u'&') : -1;
    if ((resposta == Resposta::AltSim || resposta == Resposta::AltNao) && letra >= 0)
        QTest::keyClick(foco, botao->text().at(letra + 1).toLower().toLatin1(), Qt::AltModifier);
    else
        QTest::keyClick(foco, resposta == Resposta::Esc ? Qt::Key_Escape : Qt::Key_Return);
    // A button's letter presses it a moment later; a box the key does not close would hold the run.
    if (!QTest::qWaitFor([&caixa] { return caixa == nullptr || !caixa->isVisible(); }))
        qFatal("the message box \"%s\" is not answered by its key", qPrintable(caixa->text()));
}

// Makes the window active again until it is, as a window manager does: on an X server without one, the window of a
// closed message box may hand the activation away after the window asked for it. A platform that still holds the
// window as the one with the focus, the closed box having taken the program's activation with it, is asked nothing:
// the program is told.
bool ReativaJanela(QWidget& janela)
{
    return QTest::qWaitFor([&janela] {
        if (QApplication::activeWindow() != &janela) {
            janela.activateWindow();
            if (QGuiApplication::focusWindow() == janela.windowHandle())
                QApplication::setActiveWindow(&janela);
        }
        return QApplication::activeWindow() == &janela;
    });
}

// Counts the messages of a step and stops the run at a loop, before the stack runs out; the scripted answers
// answer them, or the user on a real message box.
class ContaMensagens : public platform::MessageHandler {
public:
    explicit ContaMensagens(std::unique_ptr<platform::MessageHandler> roteiro) : m_roteiro(std::move(roteiro)) {}
    int show(const platform::MessageRequest& pedido) override
    {
        textos << pedido.text;
        if (textos.size() > kLimiteMensagens)
            qFatal("%s: the fields hand the focus back and forth (%s)", qPrintable(onde),
                   qPrintable(textos.mid(0, 4).join(QStringLiteral(" | "))));
        if (resposta == Resposta::Roteiro)
            return m_roteiro->show(pedido);
        QTimer::singleShot(0, qApp, [r = resposta] { RespondeCaixa(r); });
        QPointer<QWidget> janela = QApplication::activeWindow();
        const int resultado = platform::WidgetMessageHandler().show(pedido);
        // The window the box closes over is active again as soon as the events run, as a window manager makes it.
        QTimer::singleShot(0, qApp, [janela] {
            if (janela != nullptr)
                janela->activateWindow();
        });
        return resultado;
    }
    std::unique_ptr<platform::MessageHandler> devolve() { return std::move(m_roteiro); }

    QString onde;
    QStringList textos;
    Resposta resposta = Resposta::Roteiro;

private:
    std::unique_ptr<platform::MessageHandler> m_roteiro;
};

// A field of a screen: the screen as opened or after New, its place among the screen's text boxes and the tab page
// it lies on.
struct Campo {
    bool novo = false;
    int indice = -1;
    int abas = -1; // the tab control among the screen's, -1 for none
    int aba = -1;
    QString nome;
    QString recusado; // the text it refuses
    QString mensagem; // what it tells
};

// The text boxes of a screen a user types in, in a fixed order: those of number and masked fields among them, not
// the editors of lists.
QList<QLineEdit*> Caixas(QWidget* tela)
{
    QList<QLineEdit*> caixas;
    for (QLineEdit* c : tela->findChildren<QLineEdit*>())
        if (c->window() == tela->window() && !qobject_cast<QComboBox*>(c->parentWidget()) &&
            !c->objectName().startsWith(QLatin1String("qt_")))
            caixas << c;
    return caixas;
}

bool Digitavel(const QLineEdit* c)
{
    return c->isVisible() && c->isEnabled() && !c->isReadOnly() && c->width() > 1;
}

// The name a field goes by: its own, or that of the control it stands in for.
QString Nome(const QWidget* c)
{
    for (const QWidget* w = c; w != nullptr; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("txtValorMonetario")))
            return w->objectName();
    return QString();
}

void Digita(QLineEdit* caixa, const QString& texto)
{
    for (QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, caixa,
                            c.isDigit() || c.isLetter() ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
}

// Brings a tab page forward, with the tabs it lies in.
void Mostra(QWidget* tela, int abas, int aba)
{
    if (abas < 0)
        return;
    AbasTela* controle = tela->findChildren<AbasTela*>().at(abas);
    QList<std::pair<AbasTela*, int>> caminho{{controle, aba}};
    for (QWidget* w = controle; w != nullptr; w = w->parentWidget())
        if (auto* pai = qobject_cast<AbasTela*>(w->parentWidget()))
            for (int a = 0; a < pai->quantidadeAbas(); ++a)
                if (pai->pagina(a) == w)
                    caminho.prepend({pai, a});
    for (const auto& [a, t] : caminho)
        a->setTab(t);
    QCoreApplication::sendPostedEvents();
}

// The screen opened in the window, every tab page built.
class TelaAberta {
public:
    TelaAberta(JanelaTeste& janela, const QString& nome)
    {
        RegistroTelas registro;
        RegistraTelasCapitulos(registro);
        tela = janela.mostra(registro.cria(nome, QString()));
        QCoreApplication::processEvents();
        for (AbasTela* abas : tela->findChildren<AbasTela*>())
            for (int a = 0; a < abas->quantidadeAbas(); ++a)
                abas->constroiPagina(a);
        QCoreApplication::processEvents();
    }
    // New, where the tool bar offers it: the fields of a new record.
    bool novo()
    {
        if (!tela->botao(TelaCapitulo::BotaoNovo)->isEnabled())
            return false;
        tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoNovo);
        QCoreApplication::processEvents();
        return true;
    }
    ~TelaAberta()
    {
        if (tela == nullptr)
            return;
        tela->blnAlteraCampo = false;
        tela->OperacaoForm = 0;
        QWidget* sub = tela->parentWidget();
        sub->close();
        delete sub;
        QCoreApplication::processEvents();
    }
    QPointer<TelaCapitulo> tela;
};

// The clicks a refusal turns down: on another control of the field's page, or on the chapter tree beside the work area.
enum class Clique { Direito, Duplo, Lista, Botao, Arvore };

// The main window's chapter tree beside the work area, its first node chosen.
ArvoreCapitulos* PoeArvore(JanelaTeste& janela)
{
    auto* arvore = new ArvoreCapitulos(&janela);
    arvore->setObjectName(QStringLiteral("treSubGrupos"));
    for (const NoCapitulo& no : TabelaCapitulos().mid(0, 6))
        arvore->Adiciona(QString::fromLatin1(no.pai), QString::fromLatin1(no.chave), QString::fromUtf8(no.legenda));
    arvore->expandAll();
    arvore->setFixedHeight(140);
    janela.layout()->addWidget(arvore);
    janela.resize(janela.width(), janela.height() + 140);
    return arvore;
}

// The point of the control the user clicks, where the window shows it: none when the control is out of view.
std::optional<QPoint> PontoVisivel(const QWidget* controle, QPoint ponto)
{
    const QWidget* sob = QApplication::widgetAt(controle->mapToGlobal(ponto));
    if (sob == nullptr || (sob != controle && !controle->isAncestorOf(sob)))
        return std::nullopt;
    return controle->mapToGlobal(ponto);
}

// A click of the button as the window system gives it, on the window under the point: pressed, let go, and for the
// double click pressed and let go again.
void ClicaNaJanela(QWidget& janela, QPoint global, Qt::MouseButton botao, bool duplo)
{
    QWindow* janelaX = janela.windowHandle();
    const QPoint ponto = janelaX->mapFromGlobal(global);
    if (duplo)
        QTest::mouseDClick(janelaX, botao, {}, ponto);
    else
        QTest::mouseClick(janelaX, botao, {}, ponto);
}

} // namespace

class tst_capitulos_recusassaida : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tela_data();
    void tela();

private:
    QTemporaryDir m_bancos{modeloPastaTemporaria()};
    QString m_relatorio;
};

void tst_capitulos_recusassaida::initTestCase()
{
    // The report every screen opens on, made once: each row opens on a copy of its own.
    const ProgramaTeste programa;
    RelatorioTeste(kRelatorio).unidades({2, 2, 1, 1});
    m_relatorio = GuardaBanco(m_bancos, QStringLiteral("relatorio.mdb"));
}

void tst_capitulos_recusassaida::tela_data()
{
    QTest::addColumn<QString>("nome");
    const QString sozinha = qEnvironmentVariable("ZEV_RECUSA_TELA");
    const ParteVarredura parte = ParteDaVarredura();
    const QList<TelaDoCapitulo>& telas = TelasCapitulos();
    for (int i = 0; i < telas.size(); ++i)
        if ((sozinha.isEmpty() || sozinha == QLatin1String(telas.at(i).nome)) && parte.contem(i))
            QTest::newRow(telas.at(i).nome) << QString::fromLatin1(telas.at(i).nome);
}

void tst_capitulos_recusassaida::tela()
{
    QFETCH(QString, nome);
    ProgramaTeste programa(false);
    programa.abreCopia(m_relatorio);
    auto contador = std::make_unique<ContaMensagens>(platform::setMessageHandler(nullptr));
    ContaMensagens* mensagens = contador.get();
    platform::setMessageHandler(std::move(contador));
    const auto restaura = qScopeGuard([mensagens] { platform::setMessageHandler(mensagens->devolve()); });
    JanelaTeste janela;
    ArvoreCapitulos* arvore = PoeArvore(janela);
    janela.abreRelatorio(kRelatorio);
    // A dialog a field's leaving opens is turned down.
    const RecusaModais recusa(5);

    // The fields that refuse a text, page by page.
    QList<Campo> campos;
    for (const bool novo : {false, true}) {
        TelaAberta aberta(janela, nome);
        if (novo && !aberta.novo())
            continue;
        QList<std::pair<int, int>> paginas{{-1, -1}};
        const QList<AbasTela*> abas = aberta.tela->findChildren<AbasTela*>();
        for (int a = 0; a < abas.size(); ++a)
            for (int t = 0; t < abas.at(a)->quantidadeAbas(); ++t)
                if (abas.at(a)->abaHabilitada(t))
                    paginas << std::pair{a, t};
        QSet<int> vistos;
        for (const auto& [a, t] : paginas) {
            Mostra(aberta.tela, a, t);
            const QList<QLineEdit*> caixas = Caixas(aberta.tela);
            for (int i = 0; i < caixas.size(); ++i) {
                QLineEdit* caixa = caixas.at(i);
                if (vistos.contains(i) || !Digitavel(caixa))
                    continue;
                vistos << i;
                for (const QString& texto : kRecusaveis) {
                    QTest::mouseClick(caixa, Qt::LeftButton);
                    caixa->selectAll();
                    Digita(caixa, texto);
                    mensagens->textos.clear();
                    mensagens->onde = nome + u'.' + Nome(caixa);
                    caixa->clearFocus();
                    QCoreApplication::sendPostedEvents();
                    const bool recusou = mensagens->textos.size() == 1 && caixa->hasFocus();
                    if (recusou)
                        campos << Campo{novo, i, a, t, Nome(caixa), texto, mensagens->textos.first()};
                    caixa->setFocus(Qt::OtherFocusReason);
                    caixa->selectAll();
                    QTest::keyClick(caixa, Qt::Key_Delete);
                    caixa->clearFocus();
                    QCoreApplication::sendPostedEvents();
                    if (recusou || aberta.tela.isNull())
                        break;
                }
                if (aberta.tela.isNull())
                    break;
            }
        }
    }
    QStringList achados;
    for (const Campo& c : std::as_const(campos))
        achados << (c.novo ? QStringLiteral("new ") : QString()) + c.nome + QStringLiteral(" (") + c.recusado +
                       QStringLiteral(": ") + c.mensagem + u')';
    qInfo("%s: %s", qPrintable(nome), achados.isEmpty() ? "no field refuses its text" : qPrintable(achados.join(u' ')));

    // A field holding a text it refuses, then a command that does not leave it: Save clicked on the tool bar (which
    // takes no focus), the screen closed with Yes to saving (as scripted, or Alt and the letter of Yes on the real
    // message box) or with No. The save's own check tells what it finds; the field is not checked again on top of it
    // as that check puts the focus elsewhere. Nor is it checked as another screen opens in the work area and takes
    // the focus: that is another window.
    enum Comando { Salva, Fecha, OutraTela };
    for (const Campo& a : std::as_const(campos)) {
        for (const auto& [comando, resposta] :
             {std::pair{Salva, Resposta::Roteiro}, std::pair{Fecha, Resposta::Roteiro},
              std::pair{Fecha, Resposta::AltSim}, std::pair{Fecha, Resposta::AltNao},
              std::pair{OutraTela, Resposta::Roteiro}}) {
            const QString onde =
                QStringLiteral("%1%2: %3 holding %4, then %5")
                    .arg(nome, a.novo ? QStringLiteral(" new") : QString(), a.nome, a.recusado,
                         comando == Fecha && resposta == Resposta::AltSim ? QStringLiteral("the screen closed, Alt+Yes")
                         : comando == Fecha && resposta == Resposta::AltNao
                             ? QStringLiteral("the screen closed, Alt+No")
                         : comando == Fecha     ? QStringLiteral("the screen closed")
                         : comando == OutraTela ? QStringLiteral("another screen opened")
                                                : QStringLiteral("Save clicked"));
            TelaAberta aberta(janela, nome);
            if (a.novo)
                aberta.novo();
            Mostra(aberta.tela, a.abas, a.aba);
            QLineEdit* campo = Caixas(aberta.tela).at(a.indice);
            QTest::mouseClick(campo, Qt::LeftButton);
            campo->selectAll();
            Digita(campo, a.recusado);
            QWidget* salvar = aberta.tela->ToolbarZEV()->widgetForAction(aberta.tela->botao(TelaCapitulo::BotaoSalvar));
            if (comando == Salva && (salvar == nullptr || !salvar->isEnabled() || !salvar->isVisible()))
                continue;
            mensagens->textos.clear();
            mensagens->onde = onde;
            if (comando == Fecha) {
                mensagens->resposta = resposta;
                aberta.tela->parentWidget()->close();
                mensagens->resposta = Resposta::Roteiro;
                QVERIFY(ReativaJanela(janela));
            } else if (comando == Salva) {
                QTest::mouseClick(salvar, Qt::LeftButton);
            } else {
                auto* outra = new QLineEdit;
                QMdiSubWindow* sub = janela.area->addSubWindow(outra);
                sub->setAttribute(Qt::WA_DeleteOnClose);
                sub->show();
                janela.area->setActiveSubWindow(sub);
                outra->setFocus(Qt::OtherFocusReason);
                QCoreApplication::sendPostedEvents();
                QVERIFY2(mensagens->textos.isEmpty(),
                         qPrintable(onde + QStringLiteral(": told ") + mensagens->textos.join(QStringLiteral(" | "))));
                QVERIFY2(janela.area->activeSubWindow() == sub, qPrintable(onde + QStringLiteral(": not shown")));
                sub->close();
                continue;
            }
            QCoreApplication::sendPostedEvents();
            const qsizetype vezes = mensagens->textos.count(a.mensagem);
            QVERIFY2(vezes == 0 || (vezes == 1 && mensagens->textos.indexOf(a.mensagem) == (comando == Fecha ? 1 : 0)),
                     qPrintable(onde + QStringLiteral(": told ") + mensagens->textos.join(QStringLiteral(" | "))));
        }
    }

    // A field holding a text it refuses, then a click on another control that the refusal turns down. A menu or a
    // drop-down the click opens is told and closed.
    int recusados = 0;
    QMap<Clique, int> porClique;
    QStringList abertos;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, &vigia, [&abertos] {
        if (QWidget* aberto = QApplication::activePopupWidget()) {
            abertos << QString::fromLatin1(aberto->metaObject()->className());
            aberto->close();
        }
    });
    for (const Campo& a : std::as_const(campos)) {
        for (const auto& [clique, resposta] :
             {std::pair{Clique::Direito, Resposta::Roteiro}, std::pair{Clique::Direito, Resposta::Enter},
              std::pair{Clique::Duplo, Resposta::Roteiro}, std::pair{Clique::Lista, Resposta::Roteiro},
              std::pair{Clique::Lista, Resposta::Enter}, std::pair{Clique::Botao, Resposta::Roteiro},
              std::pair{Clique::Arvore, Resposta::Roteiro}}) {
            TelaAberta aberta(janela, nome);
            if (a.novo)
                aberta.novo();
            Mostra(aberta.tela, a.abas, a.aba);
            const QList<QLineEdit*> caixas = Caixas(aberta.tela);
            QLineEdit* campo = caixas.at(a.indice);
            // The control clicked, the point of it, and what it shows before.
            QWidget* alvo = nullptr;
            QPoint ponto;
            if (clique == Clique::Direito || clique == Clique::Duplo) {
                // One with a text of its own, where a double click would select a word.
                for (const bool comTexto : {true, false})
                    for (int i = 0; i < caixas.size() && alvo == nullptr; ++i)
                        if (i != a.indice && Digitavel(caixas.at(i)) && caixas.at(i)->text().isEmpty() != comTexto)
                            alvo = caixas.at(i);
                ponto = alvo != nullptr ? QPoint(4, alvo->height() / 2) : QPoint();
            } else if (clique == Clique::Lista) {
                for (QComboBox* lista : aberta.tela->findChildren<QComboBox*>())
                    if (alvo == nullptr && lista->isVisible() && lista->isEnabled() && lista->count() > 1)
                        alvo = lista;
            } else if (clique == Clique::Botao) {
                for (QPushButton* botao : aberta.tela->findChildren<QPushButton*>())
                    if (alvo == nullptr && botao->isVisible() && botao->isEnabled() &&
                        (botao->focusPolicy() & Qt::ClickFocus))
                        alvo = botao;
            } else {
                QTreeWidget* propria = nullptr;
                for (QTreeWidget* t : aberta.tela->findChildren<QTreeWidget*>())
                    if (t->isVisible() && t->isEnabled() && t->topLevelItemCount() > 1)
                        propria = t;
                QTreeWidget* escolhida = propria != nullptr ? propria : arvore;
                escolhida->setCurrentItem(escolhida->topLevelItem(0));
                QTreeWidgetItem* outro = escolhida->itemBelow(escolhida->topLevelItem(0));
                alvo = escolhida->viewport();
                ponto = escolhida->visualItemRect(outro).center();
            }
            if (alvo == nullptr)
                continue;
            const QString nomeAlvo =
                clique == Clique::Arvore ? QStringLiteral("the tree %1").arg(Nome(alvo->parentWidget())) : Nome(alvo);
            if (ponto.isNull())
                ponto = alvo->rect().center();
            const std::optional<QPoint> global = PontoVisivel(alvo, ponto);
            if (!global)
                continue;
            const QString onde =
                QStringLiteral("%1%2: %3 holding %4, then %5 %6%7")
                    .arg(nome, a.novo ? QStringLiteral(" new") : QString(), a.nome, a.recusado,
                         clique == Clique::Direito ? QStringLiteral("a right-click on")
                         : clique == Clique::Duplo ? QStringLiteral("a double click on")
                                                   : QStringLiteral("a click on"),
                         nomeAlvo, resposta == Resposta::Enter ? QStringLiteral(", the message by Enter") : QString());
            QTest::mouseClick(campo, Qt::LeftButton);
            campo->selectAll();
            Digita(campo, a.recusado);
            // What the click would change.
            const auto* outraCaixa = qobject_cast<const QLineEdit*>(alvo);
            const auto* lista = qobject_cast<const QComboBox*>(alvo);
            const auto* botao = qobject_cast<const QPushButton*>(alvo);
            auto* naArvore = qobject_cast<QTreeWidget*>(alvo->parentWidget());
            const auto estado = [&] {
                if (outraCaixa != nullptr)
                    return QStringLiteral("\"%1\", caret %2, selected \"%3\"")
                        .arg(outraCaixa->text())
                        .arg(outraCaixa->cursorPosition())
                        .arg(outraCaixa->selectedText());
                if (lista != nullptr)
                    return QStringLiteral("item %1").arg(lista->currentIndex());
                if (botao != nullptr)
                    return QStringLiteral("%1").arg(botao->isDown() ? "down" : "up");
                return QStringLiteral("node %1").arg(
                    naArvore->currentItem() != nullptr ? naArvore->currentItem()->text(0) : QStringLiteral("none"));
            };
            const QString antes = estado();
            std::unique_ptr<QSignalSpy> pressoes;
            if (botao != nullptr)
                pressoes = std::make_unique<QSignalSpy>(botao, &QPushButton::pressed);
            QSignalSpy nos(arvore, &ArvoreCapitulos::NoClicado);
            mensagens->textos.clear();
            mensagens->onde = onde;
            mensagens->resposta = resposta;
            abertos.clear();
            vigia.start();
            ClicaNaJanela(janela, *global, clique == Clique::Direito ? Qt::RightButton : Qt::LeftButton,
                          clique == Clique::Duplo);
            QCoreApplication::sendPostedEvents();
            QTest::qWait(30);
            vigia.stop();
            mensagens->resposta = Resposta::Roteiro;
            QVERIFY2(ReativaJanela(janela), qPrintable(onde + QStringLiteral(": the window is not active again")));
            QVERIFY2(mensagens->textos == QStringList{a.mensagem},
                     qPrintable(onde + QStringLiteral(": told ") + mensagens->textos.join(QStringLiteral(" | "))));
            QVERIFY2(campo->hasFocus(),
                     qPrintable(onde + QStringLiteral(": the focus is on ") + Nome(QApplication::focusWidget())));
            QVERIFY2(abertos.isEmpty(), qPrintable(onde + QStringLiteral(": opened ") + abertos.join(u' ')));
            QVERIFY2(estado() == antes,
                     qPrintable(onde + QStringLiteral(": ") + antes + QStringLiteral(" -> ") + estado()));
            QVERIFY2(pressoes == nullptr || pressoes->isEmpty(), qPrintable(onde + QStringLiteral(": pressed")));
            QVERIFY2(nos.isEmpty(), qPrintable(onde + QStringLiteral(": a node chosen")));
            ++recusados;
            ++porClique[clique];
        }
    }
    qInfo("%s: %d clicks refused (%d right-clicks and %d double clicks on a field, %d on a list, %d on a button, %d on "
          "a tree)",
          qPrintable(nome), recusados, porClique.value(Clique::Direito), porClique.value(Clique::Duplo),
          porClique.value(Clique::Lista), porClique.value(Clique::Botao), porClique.value(Clique::Arvore));

    int pares = 0;
    for (const Campo& a : std::as_const(campos)) {
        for (const Campo& b : std::as_const(campos)) {
            if (a.novo != b.novo || a.indice == b.indice || a.abas != b.abas || a.aba != b.aba)
                continue;
            for (const auto& [clique, resposta] :
                 {std::pair{false, Resposta::Roteiro}, std::pair{true, Resposta::Roteiro},
                  std::pair{false, Resposta::Enter}, std::pair{false, Resposta::Esc},
                  std::pair{true, Resposta::Enter}}) {
                const QString onde = QStringLiteral("%1%2: %3 to %4 by %5%6")
                                         .arg(nome, a.novo ? QStringLiteral(" new") : QString(), a.nome, b.nome,
                                              clique ? QStringLiteral("click") : QStringLiteral("Tab"),
                                              resposta == Resposta::Enter ? QStringLiteral(", the message by Enter")
                                              : resposta == Resposta::Esc ? QStringLiteral(", the message by Esc")
                                                                          : QString());
                TelaAberta aberta(janela, nome);
                if (a.novo)
                    aberta.novo();
                Mostra(aberta.tela, a.abas, a.aba);
                const QList<QLineEdit*> caixas = Caixas(aberta.tela);
                QLineEdit* primeiro = caixas.at(a.indice);
                QLineEdit* segundo = caixas.at(b.indice);
                QTest::mouseClick(primeiro, Qt::LeftButton);
                QVERIFY2(primeiro->hasFocus(), qPrintable(onde + QStringLiteral(": the first takes no focus")));
                // The second one got its text without being left, as a field whose tab went to the back.
                Digita(segundo, b.recusado);
                primeiro->selectAll();
                Digita(primeiro, a.recusado);
                // (What is typed in one field may empty another, as the CPF of a technician empties the period.)
                const QString textoSegundo = segundo->text();
                mensagens->textos.clear();
                mensagens->onde = onde;
                mensagens->resposta = resposta;
                if (clique)
                    QTest::mouseClick(segundo, Qt::LeftButton);
                else
                    segundo->setFocus(Qt::TabFocusReason);
                QCoreApplication::sendPostedEvents();
                mensagens->resposta = Resposta::Roteiro;
                QVERIFY(ReativaJanela(janela));
                QVERIFY2(mensagens->textos == QStringList{a.mensagem},
                         qPrintable(onde + QStringLiteral(": told ") + mensagens->textos.join(QStringLiteral(" | "))));
                QVERIFY2(primeiro->hasFocus(),
                         qPrintable(onde + QStringLiteral(": the focus is on ") + Nome(QApplication::focusWidget())));
                QVERIFY2(segundo->text() == textoSegundo,
                         qPrintable(onde + QStringLiteral(": the second is ") + segundo->text()));
                ++pares;
            }
        }
    }

    if (pares == 0 && recusados == 0)
        QSKIP("no two fields that refuse their text on one page, no click refused");
}

QTEST_MAIN(tst_capitulos_recusassaida)
#include "tst_recusassaida.moc"
