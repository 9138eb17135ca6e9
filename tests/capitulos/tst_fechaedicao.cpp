// A chapter screen closed with a grid cell's edit open writes the edit first and asks what to do with the change, every
// way the user closes it. On every chapter screen the program registers, opened in the program's main window from a
// node of its chapter tree (or placed in the work area as the dispatcher places a screen, where no node opens it) on
// the report whose screens all show a stored record, in every grid that takes input (on
// each tab, and under each answer that opens more), a text is typed into its first cell the user types into and left
// in the cell's edit, the screen otherwise as it showed, and the screen is closed: by its title bar's close button,
// ZEV > Fechar, ZEV > Sair, Sair's shortcut (Ctrl+S), the tool bar's Sair, the main window's close (its title bar
// and Alt+F4 both: the window manager's close message), and a click on another screen's node of the chapter tree. The
// ways out of the program ask "Deseja sair do sistema?" first, answered Sim; then "Salvar alterações?" is asked,
// answered Cancelar, and the screen, the program and the text typed stay, or the cell's own check refuses the text (its
// message told) and the screen stays without a question; the tree stays on the screen's node either way. A
// column refused so is followed by the grid's next column the user types into, for the same way. Each screen tells its
// pairs of a grid's column and a way by outcome, the test the counts of all the screens it walked.
//
// Offscreen the clicks and keys are the test library's and the close message the platform's close event; on a real X
// server (the twin labelled xcb) the server's own, sent through XTEST, and the window manager's WM_DELETE_WINDOW sent
// to the main window, as no window manager runs on the test's server.
//
// By hand, one screen:  ZEV_FECHO_TELA=frmCessaoArrendamento ctest -R capitulos_fechaedicao -V
#include "MaosMenu.h"
#include "PrincipalTeste.h"
#include "TelasVirgulas.h"
#include "VarreduraCapitulos.h"

#include "shell/ArvoreCapitulos.h"
#include "shell/Despachante.h"
#include "shell/MDIfrmPrincipal.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QToolBar>

#include <map>
#include <memory>
#include <optional>
#include <set>

using namespace zev;
using namespace zev::teste;

namespace {

Maos* g_maos = nullptr;

const QString kSair = QStringLiteral("Deseja sair do sistema?");
const QString kSalvar = QStringLiteral("Salvar alterações?");

// The ways a screen is closed, in the order each pair tries them.
const QStringList kFormas{QStringLiteral("title bar"), QStringLiteral("ZEV > Fechar"),  QStringLiteral("ZEV > Sair"),
                          QStringLiteral("Ctrl+S"),    QStringLiteral("tool bar Sair"), QStringLiteral("window close"),
                          QStringLiteral("tree")};

// Whether the way leaves the program: it asks "Deseja sair do sistema?" first.
bool SaiDoPrograma(const QString& forma)
{
    return forma != u"title bar" && forma != u"ZEV > Fechar" && forma != u"tree";
}

// The centre of the close button on the title bar of a screen's window in the work area, laid out as the window lays
// its bar out for its style.
QPoint BotaoFechar(const QMdiSubWindow* sub)
{
    QStyleOptionTitleBar opcao;
    opcao.initFrom(sub);
    opcao.subControls = QStyle::SC_All;
    opcao.titleBarFlags = sub->windowFlags();
    opcao.titleBarState = sub->windowState();
    const QStyle* estilo = sub->style();
    const int borda = estilo->styleHint(QStyle::SH_TitleBar_NoBorder, &opcao, sub) ? 0 : 4;
    opcao.rect =
        QRect(borda, borda, sub->width() - 2 * borda, estilo->pixelMetric(QStyle::PM_TitleBarHeight, &opcao, sub));
    return estilo->subControlRect(QStyle::CC_TitleBar, &opcao, QStyle::SC_TitleBarCloseButton, sub).center();
}

// The screen was closed by a way that should have kept it: the walk starts again on a new main window.
struct TelaPerdida {};

// The counts of pairs by outcome.
struct Contagem {
    int perguntou = 0;
    int recusou = 0;
    int achados = 0;
};
Contagem g_total;

// The row's screen in the program's main window, the pairs it has tried and what they found.
class Fecho {
public:
    Fecho(const char* nome, QStringList& achados) : m_nome(QString::fromLatin1(nome)), m_achados(achados)
    {
        // A screen whose grids that report keeps out of view is walked on a report of its own.
        if (const auto proprio = virgulas::RelatoriosProprios().constFind(m_nome);
            proprio != virgulas::RelatoriosProprios().cend())
            (*proprio)();
        else
            figuras::RelatorioFiguras();
        for (const NoCapitulo& no : TabelaCapitulos())
            if (TelaDoNo(QString::fromLatin1(no.chave), figuras::kRelatorio.declarante) == m_nome) {
                m_no = QString::fromLatin1(no.chave);
                break;
            }
    }

    // Every pair of a grid's column and a way, once, the screen opened again where one lost it.
    void varre()
    {
        for (int vez = 0;; ++vez) {
            if (!abre())
                return;
            try {
                percorre();
                break;
            } catch (const TelaPerdida&) {
                if (vez > 2 * static_cast<int>(kFormas.size()) * 8) {
                    m_achados << QStringLiteral("%1: lost too often, the walk given up").arg(m_nome);
                    break;
                }
            }
        }
        QStringList grades(m_grades.cbegin(), m_grades.cend());
        qInfo("%s: %d grids%s%s, pairs: %d asked, %d refused by the cell's own check, %d found wrong",
              qPrintable(m_nome), static_cast<int>(grades.size()), grades.isEmpty() ? "" : " ",
              qPrintable(grades.join(QStringLiteral(", "))), m_conta.perguntou, m_conta.recusou, m_conta.achados);
        g_total.perguntou += m_conta.perguntou;
        g_total.recusou += m_conta.recusou;
        g_total.achados += m_conta.achados;
        fechaPrograma();
    }

private:
    // The main window on the report, the screen opened from its node; false when it did not open.
    bool abre()
    {
        fechaPrograma();
        m_principal = PrincipalNoRelatorio(m_programa.pasta(), figuras::kRelatorio);
        if (m_principal == nullptr) {
            m_achados << QStringLiteral("%1: the main window did not load").arg(m_nome);
            return false;
        }
        m_principal->resize(1180, 900);
        m_principal->show();
        m_principal->activateWindow();
        if (!QTest::qWaitForWindowActive(m_principal.get(), kEsperaJanelaMs)) {
            m_achados << QStringLiteral("%1: the main window did not come up").arg(m_nome);
            return false;
        }
        g_maos->naJanela(m_principal.get());
        if (!m_no.isEmpty()) {
            // As the user's click on the node opens it, the node selected.
            m_principal->AbreNo(m_no);
            m_principal->SelecionaNo(m_no);
        } else {
            // A screen no node of the tree opens stands in the work area as the dispatcher places a screen there.
            QMdiSubWindow* sub = m_principal->mdiArea()->addSubWindow(m_principal->telas().cria(m_nome, QString()));
            SegueCliqueNoTitulo(*sub);
            sub->show();
            m_principal->mdiArea()->setActiveSubWindow(sub);
            sub->widget()->setFocus(Qt::OtherFocusReason);
        }
        QCoreApplication::processEvents();
        m_tela = qobject_cast<TelaCapitulo*>(m_principal->ActiveForm());
        if (m_tela.isNull()) {
            m_achados << QStringLiteral("%1: the screen did not open").arg(m_nome);
            return false;
        }
        m_marcas = MarcasMaquina::De(m_tela);
        return true;
    }

    void fechaPrograma()
    {
        m_tela.clear();
        if (m_principal == nullptr)
            return;
        for (QMdiSubWindow* sub : m_principal->mdiArea()->subWindowList()) {
            if (auto* tela = qobject_cast<TelaCapitulo*>(sub->widget()))
                MarcasMaquina{}.volta(tela);
            for (GradeMatriz* g : sub->findChildren<GradeMatriz*>())
                g->cancelaEdicao();
        }
        m_principal.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void percorre()
    {
        ControlesDoTipo<GradeMatriz> grades([this](GradeMatriz* g) { return GradeDeEntrada(g, m_tela); });
        const auto naGrade = [this](GradeMatriz* g) { naGradeDe(g); };
        CadaAba(m_tela, [&] {
            grades.naAba(m_tela, naGrade);
            CadaResposta(m_tela, m_tela, [&] { grades.naAba(m_tela, naGrade); });
        });
    }

    void naGradeDe(GradeMatriz* g)
    {
        const QString nome = g->objectName();
        m_grades.insert(nome);
        const int linha = PrimeiraLinha(g);
        QList<int> colunas;
        for (int c = 0; c < g->quantidadeColunas(); ++c)
            if (Digitavel(g, c))
                colunas << c;
        for (const QString& forma : kFormas)
            for (const int coluna : std::as_const(colunas)) {
                const QString par = QStringLiteral("%1/%2 column %3, %4").arg(m_nome, nome).arg(coluna).arg(forma);
                if (m_feitos.count(par) != 0) {
                    if (m_feitos.at(par))
                        break;
                    continue;
                }
                // Marked done before it runs: a pair whose close loses the screen is not tried again.
                m_feitos[par] = true;
                m_feitos[par] = caso(g, linha, coluna, forma, par).value_or(false);
                // The next column only where this one took no typing or its check refused the text.
                if (m_feitos[par])
                    break;
            }
    }

    // The text typed into the cell and left in its edit, then the screen closed the way named: whether the pair ended
    // with the text taken (asked, or anything but the cell's refusal); none when the cell took no typing.
    std::optional<bool> caso(GradeMatriz* g, int linha, int coluna, const QString& forma, const QString& par)
    {
        const QPointer<GradeMatriz> grade(g);
        m_marcas.volta(m_tela);
        if (!vaiPara(g, linha, coluna)) {
            m_achados << par + QStringLiteral(": the cell took no focus");
            ++m_conta.achados;
            return true;
        }
        const auto chave = std::pair{g->objectName(), coluna};
        if (m_originais.count(chave) == 0)
            m_originais[chave] = g->valor(coluna);
        const QVariant original = m_originais.at(chave);
        g->setValor(coluna, original);
        const QString mostrado = g->textoCelula(linha, coluna);
        const QString teclas = teclasDa(g, linha, coluna);
        if (teclas.isEmpty()) {
            qInfo("%s: the cell takes no typed key", qPrintable(par));
            return std::nullopt;
        }
        m_marcas.volta(m_tela);
        g_maos->digita(teclas);
        if (!g->emEdicao()) {
            m_achados << par + QStringLiteral(": the keys opened no edit");
            ++m_conta.achados;
            return true;
        }
        const QString digitado = g->textoEdicao();
        QStringList textos;
        {
            // Sim to leaving the program, Cancelar to the save question.
            const RespostasPorTexto respostas({{kSair, platform::vbYes}, {kSalvar, platform::vbCancel}});
            if (const QString falha = fecha(forma); !falha.isEmpty()) {
                m_achados << par + QStringLiteral(": ") + falha;
                ++m_conta.achados;
            }
            textos = respostas.textos();
        }
        while (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        const bool viva = !m_tela.isNull() && m_tela->isVisible() && m_principal->isVisible() && !grade.isNull();
        const QStringList antes = SaiDoPrograma(forma) ? QStringList{kSair} : QStringList{};
        const QString ditos = textos.isEmpty()
                                  ? QStringLiteral("nothing told")
                                  : QStringLiteral("told \"%1\"").arg(textos.join(QStringLiteral("\", \"")));
        if (!viva) {
            m_achados << par + QStringLiteral(": the screen closed, \"%1\" lost (%2)").arg(digitado, ditos);
            ++m_conta.achados;
            throw TelaPerdida{};
        }
        bool aceita = true;
        const bool perguntou = textos == antes + QStringList{kSalvar};
        // The cell's own message, after the question on leaving the program or, where the press on a button wrote the
        // cell (the tool bar's), before it, and no save question: the close stopped there.
        QStringList proprias = textos;
        proprias.removeAll(kSair);
        const bool recusou = !proprias.isEmpty() && !textos.contains(kSalvar) && textos.last() != kSair &&
                             (!textos.contains(kSair) || textos.first() == kSair);
        // The text stays in the cell's edit, or was written into the cell.
        const bool ficou =
            grade->emEdicao() ? grade->textoEdicao() == digitado : grade->textoCelula(linha, coluna) != mostrado;
        const QString no = m_principal->treSubGrupos()->ChaveSelecionada();
        if (forma == u"tree" && !m_no.isEmpty() && no != m_no) {
            m_achados << par + QStringLiteral(": %1, the tree left on %2").arg(ditos, no);
            ++m_conta.achados;
        } else if (perguntou && ficou) {
            ++m_conta.perguntou;
        } else if (recusou) {
            ++m_conta.recusou;
            aceita = false;
        } else {
            m_achados << par +
                             QStringLiteral(": %1%2").arg(ditos, ficou ? QString() : QStringLiteral(", the text gone"));
            ++m_conta.achados;
        }
        if (vaiPara(grade, linha, coluna))
            grade->setValor(coluna, original);
        m_marcas.volta(m_tela);
        return aceita;
    }

    // The cell made current with the focus in its grid, the grid opened again for the look where the screen locks it
    // as another control is left (a tab's damages, until accidents are counted).
    bool vaiPara(GradeMatriz* g, int linha, int coluna) const
    {
        for (int vez = 0; vez < 2; ++vez)
            if (GradeDeEntrada(g, m_tela) && VaiPara(g, linha, coluna))
                return true;
        return false;
    }

    // The keys a cell takes: two digits, or two letters where it takes no digits; none where it takes neither.
    QString teclasDa(GradeMatriz* g, int linha, int coluna) const
    {
        for (const QString& teclas : {QStringLiteral("85"), QStringLiteral("km")}) {
            if (!vaiPara(g, linha, coluna))
                return {};
            g_maos->digita(teclas.left(1));
            const bool tomou = g->emEdicao() && g->textoEdicao().contains(teclas.at(0), Qt::CaseInsensitive);
            g->cancelaEdicao();
            if (tomou)
                return vaiPara(g, linha, coluna) ? teclas : QString();
        }
        return {};
    }

    // A click at a point of the widget. Two clicks in a row at one place would make a double click: a click where the
    // last one was waits until it makes none.
    void clica(const QWidget* alvo, QPoint ponto)
    {
        const QPoint global = alvo->mapToGlobal(ponto);
        if ((global - m_ultimoClique).manhattanLength() <= QGuiApplication::styleHints()->mouseDoubleClickDistance())
            while (m_desdeOClique.elapsed() <= QGuiApplication::styleHints()->mouseDoubleClickInterval())
                QTest::qWait(20);
        g_maos->clica(alvo, ponto);
        m_ultimoClique = global;
        m_desdeOClique.start();
    }

    // The screen closed the way named; empty once the way was taken, or why it could not be.
    QString fecha(const QString& forma)
    {
        MDIfrmPrincipal& p = *m_principal;
        if (forma == u"title bar") {
            auto* sub = qobject_cast<QMdiSubWindow*>(m_tela->parentWidget());
            clica(sub, BotaoFechar(sub));
        } else if (forma == u"ZEV > Fechar" || forma == u"ZEV > Sair") {
            auto* zev = p.menuBar()->findChild<QMenu*>(QStringLiteral("mnuZev"));
            clica(p.menuBar(), p.menuBar()->actionGeometry(zev->menuAction()).center());
            if (!EsperaMenu(true, 5000))
                return QStringLiteral("the menu did not open");
            QAction* item =
                p.menu(forma == u"ZEV > Fechar" ? QStringLiteral("mnuZEVFechar") : QStringLiteral("mnuZEVSair"));
            clica(zev, zev->actionGeometry(item).center());
        } else if (forma == u"Ctrl+S") {
            g_maos->tecla(Qt::Key_S, Qt::ControlModifier);
        } else if (forma == u"tool bar Sair") {
            const QWidget* sair = p.Toolbar1()->widgetForAction(p.botao(20));
            clica(sair, sair->rect().center());
        } else if (forma == u"tree") {
            ArvoreCapitulos* arvore = p.treSubGrupos();
            QTreeWidgetItem* outro = NoDeOutraTela(*arvore);
            if (outro == nullptr)
                return QStringLiteral("no node of another screen in the tree");
            clica(arvore->viewport(), arvore->visualItemRect(outro).center());
        } else {
            g_maos->fechaJanela(&p);
        }
        QTest::qWait(20);
        return {};
    }

    // A node of the tree that opens another screen than the row's, none of the row's node's branches, on view.
    QTreeWidgetItem* NoDeOutraTela(ArvoreCapitulos& arvore) const
    {
        for (const QString& chave : arvore.Chaves()) {
            const QString tela = TelaDoNo(chave, figuras::kRelatorio.declarante);
            if (tela.isEmpty() || tela == m_nome || (!m_no.isEmpty() && m_no.startsWith(chave)))
                continue;
            QTreeWidgetItem* item = arvore.No(chave);
            for (QTreeWidgetItem* pai = item->parent(); pai != nullptr; pai = pai->parent())
                pai->setExpanded(true);
            arvore.scrollToItem(item);
            if (!arvore.visualItemRect(item).isEmpty())
                return item;
        }
        return nullptr;
    }

    const QString m_nome;
    QStringList& m_achados;
    ProgramaTeste m_programa;
    QString m_no;
    std::unique_ptr<MDIfrmPrincipal> m_principal;
    QPointer<TelaCapitulo> m_tela;
    MarcasMaquina m_marcas;
    std::set<QString> m_grades;
    // Each pair tried, with whether it ended with the text taken.
    std::map<QString, bool> m_feitos;
    // What each grid's cell held as the screen opened, by grid and column.
    std::map<std::pair<QString, int>, QVariant> m_originais;
    Contagem m_conta;
    QPoint m_ultimoClique{-100, -100};
    QElapsedTimer m_desdeOClique;
};

} // namespace

class tst_capitulos_fechaedicao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void tela_data();
    void tela();

private:
    std::unique_ptr<Maos> m_maos;
};

void tst_capitulos_fechaedicao::initTestCase()
{
    m_maos = std::make_unique<Maos>();
    const QString falta = m_maos->prepara();
    if (!falta.isEmpty())
        QSKIP(qPrintable(falta));
    g_maos = m_maos.get();
}

void tst_capitulos_fechaedicao::cleanupTestCase()
{
    qInfo("all screens walked: %d pairs asked, %d refused by the cell's own check, %d found wrong", g_total.perguntou,
          g_total.recusou, g_total.achados);
    g_maos = nullptr;
    m_maos.reset();
}

void tst_capitulos_fechaedicao::tela_data()
{
    LinhasDasTelas("ZEV_FECHO_TELA");
}

void tst_capitulos_fechaedicao::tela()
{
    const TelaDaLinha linha = TelaDaLinhaAtual();
    QStringList achados;
    {
        // The tips and notices the screens show as they open are put away: only the closing is looked at.
        const RecusaModais recusa;
        Fecho fecho(linha.nome, achados);
        fecho.varre();
    }
    for (const QString& achado : std::as_const(achados))
        qInfo("%s", qPrintable(achado));
    QVERIFY2(achados.isEmpty(), "a screen closed with a cell's edit open did not ask, or lost the text (above)");
}

QTEST_MAIN(tst_capitulos_fechaedicao)
#include "tst_fechaedicao.moc"
