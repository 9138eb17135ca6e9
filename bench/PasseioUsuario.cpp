#include "PasseioUsuario.h"

#include "EntradaX.h"
#include "MedicaoMemoria.h"
#include "ServidorX.h"

#include "controls/DialogoDica.h"
#include "controls/GradeLista.h"
#include "core/Inicializacao.h"
#include "programa/JanelaPrograma.h"
#include "reportfiles/frmAbrir.h"
#include "shell/ArvoreCapitulos.h"
#include "shell/MDIfrmPrincipal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QWindow>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace zev::bench {

namespace {

constexpr int kEsperaMs = 120000;
// The pointer rests on a button a little longer than a tooltip takes to wake (700 ms), and briefly on what it is
// about to click.
constexpr int kDescansoDicaMs = 900;
constexpr int kDescansoCliqueMs = 120;

// The copy of the main window the walk reads its way from; its widgets live in the main thread.
MDIfrmPrincipal* copia = nullptr;

// Where the hand goes next: a click, a notch of the wheel, a rest, or nowhere; and whether that is what was asked
// for (a node's own row) rather than a way to it (a branch opened, the tree rolled).
struct Alvo {
    enum Tipo { Nenhum, Clique, Roda, Pousa } tipo = Nenhum;
    QPoint ponto;
    bool paraCima = false;
    bool chegou = false;
};

struct FalhaPasseio {
    QString motivo;
};

// Runs in the main thread, on the copy, and returns its result; the walk waits for it, also while a dialog of the copy
// runs its own event loop.
template <typename F> auto naCopia(F f)
{
    decltype(f()) r{};
    QMetaObject::invokeMethod(qApp, std::move(f), Qt::BlockingQueuedConnection, &r);
    return r;
}

Alvo clique(const QWidget* w, QPoint ponto)
{
    return {Alvo::Clique, w->mapToGlobal(ponto)};
}

// The button a user answers the dialog on top with: its default one, or its first.
Alvo botaoDoDialogo()
{
    QWidget* dialogo = QApplication::activeModalWidget();
    if (dialogo == nullptr)
        return {};
    QPushButton* escolhido = nullptr;
    for (QPushButton* b : dialogo->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled() && (escolhido == nullptr || (b->isDefault() && !escolhido->isDefault())))
            escolhido = b;
    return escolhido ? clique(escolhido, escolhido->rect().center()) : Alvo{};
}

// The title of the menu that holds a command, in the menu bar; the command in its menu once that is open.
Alvo tituloDoMenu(const QString& comando)
{
    const auto* menu = qobject_cast<QMenu*>(copia->menu(comando)->parent());
    const QMenuBar* barra = copia->menuBar();
    return clique(barra, barra->actionGeometry(menu->menuAction()).center());
}

Alvo comandoDoMenu(const QString& comando)
{
    QAction* acao = copia->menu(comando);
    const auto* menu = qobject_cast<QMenu*>(acao->parent());
    return menu->isVisible() ? clique(menu, menu->actionGeometry(acao).center()) : Alvo{};
}

// In the open-report dialog, the report's row (the list rolled until it shows), then its Open button.
Alvo linhaDoRelatorio(const QString& declarante)
{
    auto* dialogo = qobject_cast<frmAbrir*>(QApplication::activeModalWidget());
    if (dialogo == nullptr)
        return {};
    GradeLista* lista = dialogo->DgSelecao();
    QTableView* visao = lista->visao();
    const QRect vista = visao->viewport()->rect();
    for (int l = 0; l < lista->registrosContados(); ++l) {
        if (lista->campo(l, QStringLiteral("CNPJ/CPF")).toString() != declarante)
            continue;
        if (lista->linhaAtual() == l)
            return clique(dialogo->Command1(), dialogo->Command1()->rect().center());
        const QRect r = visao->visualRect(visao->model()->index(l, 0));
        if (r.top() < vista.top() || r.bottom() > vista.bottom())
            return {Alvo::Roda, visao->viewport()->mapToGlobal(vista.center()), r.top() < vista.top()};
        return clique(visao->viewport(), r.center());
    }
    return {};
}

// A node of the chapter tree: the arrow of the first closed branch above it, the tree rolled until the row shows, or a
// click on the start of its caption.
Alvo alvoNo(const QString& chave)
{
    ArvoreCapitulos* arvore = copia->treSubGrupos();
    QTreeWidgetItem* item = arvore->No(chave);
    if (item == nullptr)
        return {};
    QTreeWidgetItem* fechado = nullptr;
    for (QTreeWidgetItem* pai = item->parent(); pai != nullptr; pai = pai->parent())
        if (!pai->isExpanded())
            fechado = pai;
    const QTreeWidgetItem* alvo = fechado ? fechado : item;
    const QRect r = arvore->visualItemRect(alvo);
    const QRect vista = arvore->viewport()->rect();
    if (r.top() < vista.top() || r.bottom() > vista.bottom())
        return {Alvo::Roda, arvore->viewport()->mapToGlobal(vista.center()), r.top() < vista.top()};
    const int x = fechado ? r.left() - arvore->indentation() / 2
                          : r.left() + arvore->iconSize().width() + 6 +
                                std::min(arvore->fontMetrics().horizontalAdvance(alvo->text(0)) / 2, 40);
    Alvo a = clique(arvore->viewport(), QPoint(std::clamp(x, vista.left() + 2, vista.right() - 2), r.center().y()));
    a.chegou = fechado == nullptr;
    return a;
}

// Where a user's eye and pointer go on the screen just opened: a button of its tool bar, whose tooltip then shows.
Alvo pontoDaDica()
{
    const QMdiSubWindow* tela = copia->mdiArea()->activeSubWindow();
    if (tela == nullptr)
        return {};
    for (QAbstractButton* b : tela->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && !b->toolTip().isEmpty())
            return {Alvo::Pousa, b->mapToGlobal(b->rect().center())};
    return {Alvo::Pousa, tela->mapToGlobal(tela->rect().center())};
}

QRect vistaArvore()
{
    const QWidget* vista = copia->treSubGrupos()->viewport();
    return {vista->mapToGlobal(QPoint(0, 0)), vista->size()};
}

// The user: moves the pointer over both servers at once and waits for both programs.
class Usuario {
public:
    Usuario(qint64 pid, ChaveRelatorio chave) : m_pid(pid), m_chave(std::move(chave)) {}

    void passeia(const QString& display, const QString& displayCopia, int passadas);
    // Both screens as they stand, in a folder: what a walk that stopped saw last.
    void fotografa(const QDir& pasta);

private:
    void conecta(EntradaX& x, const QString& display);
    void leva(QPoint destino);
    void faz(const Alvo& alvo);
    void assenta();
    void respondeDialogos();
    void confereArvores(const QString& onde);
    void abreRelatorio();
    void clicaNo(const QString& chave);
    void mede(const QString& passo);

    qint64 m_pid;
    ChaveRelatorio m_chave;
    EntradaX m_programa;
    EntradaX m_copia;
    uint32_t m_janela = 0;
    uint32_t m_janelaCopia = 0;
    QPoint m_ponteiro;
};

void Usuario::conecta(EntradaX& x, const QString& display)
{
    if (const QString falha = x.conecta(display); !falha.isEmpty())
        throw FalhaPasseio{falha};
}

void Usuario::leva(QPoint destino)
{
    // A hand's move, down or up first and then across (out of a menu's title straight into its menu, never over the
    // next title): steps of about 24 pixels, 8 ms apart.
    for (const QPoint etapa : {QPoint(m_ponteiro.x(), destino.y()), destino}) {
        const QPoint de = m_ponteiro;
        const int distancia = std::abs(etapa.x() - de.x()) + std::abs(etapa.y() - de.y());
        const int passos = std::clamp(distancia / 24, 1, 30);
        for (int i = 1; i <= passos && distancia > 0; ++i) {
            const QPoint p(de.x() + (etapa.x() - de.x()) * i / passos, de.y() + (etapa.y() - de.y()) * i / passos);
            m_programa.move(p);
            m_copia.move(p);
            usleep(8000);
        }
        m_ponteiro = etapa;
    }
}

void Usuario::faz(const Alvo& alvo)
{
    switch (alvo.tipo) {
    case Alvo::Nenhum:
        return;
    case Alvo::Clique:
        leva(alvo.ponto);
        usleep(kDescansoCliqueMs * 1000);
        m_programa.clica();
        m_copia.clica();
        break;
    case Alvo::Roda:
        leva(alvo.ponto);
        m_programa.roda(alvo.paraCima);
        m_copia.roda(alvo.paraCima);
        break;
    case Alvo::Pousa:
        leva(alvo.ponto);
        usleep(kDescansoDicaMs * 1000);
        break;
    }
    assenta();
}

// The dialogs a server shows besides the main window (tooltips and menus are not dialogs).
int dialogos(EntradaX& x, uint32_t principal)
{
    const QList<EntradaX::Janela> janelas = x.janelas();
    return static_cast<int>(std::count_if(janelas.begin(), janelas.end(), [principal](const EntradaX::Janela& j) {
        return !j.sobreposta && j.id != principal;
    }));
}

void Usuario::assenta()
{
    // Both programs take the events in and go idle; then both show the same dialogs (a dialog may map a little
    // after its program went idle on the click).
    const Cronometro espera;
    while (true) {
        if (!m_programa.assenta(m_janela, m_pid, kEsperaMs))
            throw FalhaPasseio{QStringLiteral("the program did not answer within %1 s").arg(kEsperaMs / 1000)};
        if (!m_copia.assenta(m_janelaCopia, getpid(), kEsperaMs))
            throw FalhaPasseio{QStringLiteral("the copy did not answer within %1 s").arg(kEsperaMs / 1000)};
        if (dialogos(m_programa, m_janela) == dialogos(m_copia, m_janelaCopia))
            return;
        if (espera.tempo() > 10000)
            throw FalhaPasseio{QStringLiteral("the program shows %1 dialogs, its copy %2")
                                   .arg(dialogos(m_programa, m_janela))
                                   .arg(dialogos(m_copia, m_janelaCopia))};
        usleep(50000);
    }
}

void Usuario::respondeDialogos()
{
    for (int i = 0; i < 20; ++i) {
        const Alvo botao = naCopia(botaoDoDialogo);
        if (botao.tipo == Alvo::Nenhum)
            return;
        faz(botao);
    }
    throw FalhaPasseio{QStringLiteral("a dialog kept coming back")};
}

void Usuario::confereArvores(const QString& onde)
{
    const QRect parte = naCopia(vistaArvore);
    for (int vez = 0; vez < 20; ++vez) {
        if (m_programa.imagem(parte) == m_copia.imagem(parte))
            return;
        usleep(100000);
        assenta();
    }
    throw FalhaPasseio{QStringLiteral("the program's chapter tree and its copy's differ after %1").arg(onde)};
}

void Usuario::abreRelatorio()
{
    const QString abrir = QStringLiteral("mnuZEVAbrir");
    faz(naCopia([&] { return tituloDoMenu(abrir); }));
    const Alvo comando = naCopia([&] { return comandoDoMenu(abrir); });
    if (comando.tipo == Alvo::Nenhum)
        throw FalhaPasseio{QStringLiteral("the menu did not open")};
    faz(comando);
    for (int i = 0; i < 100; ++i) {
        const Alvo passo = naCopia([&] { return linhaDoRelatorio(m_chave.declarante); });
        if (passo.tipo == Alvo::Nenhum) {
            respondeDialogos();
            if (naCopia([] { return copia->treSubGrupos()->isVisible(); }))
                return;
            throw FalhaPasseio{QStringLiteral("the report did not open")};
        }
        faz(passo);
    }
    throw FalhaPasseio{QStringLiteral("the report's row was not reached in the open dialog")};
}

void Usuario::clicaNo(const QString& chave)
{
    for (int i = 0; i < 100; ++i) {
        const Alvo passo = naCopia([&] { return alvoNo(chave); });
        if (passo.tipo == Alvo::Nenhum)
            return;
        faz(passo);
        if (passo.chegou) {
            respondeDialogos();
            confereArvores(chave);
            faz(naCopia(pontoDaDica));
            return;
        }
    }
    throw FalhaPasseio{QStringLiteral("node %1 was not reached").arg(chave)};
}

void Usuario::mede(const QString& passo)
{
    const auto [residenteCopia, heapCopia] = naCopia([] {
        const struct mallinfo2 heap = mallinfo2();
        return std::pair<double, double>(residente(QCoreApplication::applicationPid()),
                                         double(heap.uordblks + heap.hblkhd) / (1 << 20));
    });
    QTextStream& s = saida();
    s << QStringLiteral("memory %1 %2 (anonymous %3; the copy %4, its heap in use %5)\n")
             .arg(passo)
             .arg(residente(m_pid, "VmRSS:"), 0, 'f', 1)
             .arg(residente(m_pid, "RssAnon:"), 0, 'f', 1)
             .arg(residenteCopia, 0, 'f', 1)
             .arg(heapCopia, 0, 'f', 1);
    s.flush();
}

void Usuario::fotografa(const QDir& pasta)
{
    const QRect tela(0, 0, kLarguraTela, kAlturaTela);
    m_programa.imagem(tela).save(pasta.filePath(QStringLiteral("passeio-programa.png")));
    m_copia.imagem(tela).save(pasta.filePath(QStringLiteral("passeio-copia.png")));
}

void Usuario::passeia(const QString& display, const QString& displayCopia, int passadas)
{
    conecta(m_programa, display);
    conecta(m_copia, displayCopia);
    // The program's main window, once its splash is gone.
    const Cronometro espera;
    QRect geometria;
    while (m_janela == 0) {
        for (const EntradaX::Janela& j : m_programa.janelas())
            if (!j.sobreposta && j.geometria.size() == QSize(kLarguraPrincipal, kAlturaPrincipal)) {
                m_janela = j.id;
                geometria = j.geometria;
            }
        if (espera.tempo() > kEsperaMs)
            throw FalhaPasseio{QStringLiteral("the program's main window did not show")};
        usleep(100000);
    }
    // Both windows in the same place, so that one event means the same to both.
    m_janelaCopia = static_cast<uint32_t>(naCopia([] { return copia->windowHandle()->winId(); }));
    naCopia([&] {
        copia->move(geometria.topLeft());
        return true;
    });
    m_ponteiro = m_programa.ponteiro();
    m_copia.move(m_ponteiro);
    assenta();
    respondeDialogos();
    mede(QStringLiteral("window"));
    abreRelatorio();
    confereArvores(QStringLiteral("the report opened"));
    mede(QStringLiteral("report"));
    for (int p = 1; p <= passadas; ++p) {
        for (const QString& chave : naCopia([] { return copia->treSubGrupos()->Chaves(); }))
            clicaNo(chave);
        if (p == 1 || p == passadas)
            mede(QStringLiteral("pass%1").arg(p));
    }
    saida() << QStringLiteral("memory peak %1\n").arg(residente(m_pid, "VmHWM:"), 0, 'f', 1);
    saida().flush();
}

} // namespace

QList<Linha> MedeMemoriaUsuario(const QDir& programa, const QString& base, const ChaveRelatorio& chave,
                                const QDir& pasta, int passadas)
{
    // The program as users have it, its database beside it; the copy in a folder of its own (the program locks its
    // folder), with the same database.
    const QDir pastaPrograma(pasta.filePath(QStringLiteral("usuario")));
    copiaPasta(programa, pastaPrograma);
    copiaArquivo(base, pastaPrograma.filePath(QStringLiteral("ZEV2009.mdb")));
    const QString executavel = QStringLiteral(ZEV_PROGRAM_BINARY);
    QFile::setPermissions(copiaArquivo(executavel, pastaPrograma.filePath(QStringLiteral("zev2009"))),
                          QFile::permissions(executavel));
    const QDir pastaCopia(pasta.filePath(QStringLiteral("usuario-copia")));
    copiaPasta(programa, pastaCopia);
    copiaArquivo(base, pastaCopia.filePath(QStringLiteral("ZEV2009.mdb")));
    QString falha;
    QString saidaPasseio;
    const Cronometro cronometro;
    {
        ServidorX x;
        ServidorX xCopia;
        for (ServidorX* servidor : {&x, &xCopia})
            if (const QString erro = servidor->inicia(); !erro.isEmpty()) {
                saida() << QStringLiteral("memory of the walk with the mouse not measured: ") << erro << '\n';
                return {};
            }
        QProcess p;
        p.setProcessEnvironment(
            AmbientePrograma(xCopia.display(), pastaCopia.filePath(QStringLiteral("configuracoes"))));
        p.setWorkingDirectory(pastaCopia.path());
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--memory-user-child"), pastaCopia.path(), QStringLiteral("--memory-user-program"),
                 pastaPrograma.path(), QStringLiteral("--memory-user-display"), x.display(),
                 QStringLiteral("--memory-report"), chave.declarante, QStringLiteral("--memory-passes"),
                 QString::number(passadas)});
        // A pass takes minutes: the pointer moves and rests as a hand's does.
        const bool terminou = p.waitForFinished((10 + 10 * passadas) * 60 * 1000);
        saidaPasseio = QString::fromUtf8(p.readAllStandardOutput());
        if (!terminou || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            p.kill();
            p.waitForFinished();
            falha = QStringLiteral("the walk with the mouse failed (exit %1): %2").arg(p.exitCode()).arg(saidaPasseio);
        }
    }
    // The X servers are gone by now.
    if (!falha.isEmpty())
        aborta(falha);
    return ResumoMemoria(saidaPasseio, passadas, cronometro.tempo(), QStringLiteral("the program walked by the mouse"));
}

int PasseiaUsuario(const QString& pastaCopia, const QString& pastaPrograma, const QString& display,
                   const ChaveRelatorio& chave, int passadas)
{
    // As the program sets itself up before its main window.
    QApplication::setApplicationName(QStringLiteral("ZEV2009"));
    QApplication::setQuitOnLastWindowClosed(false);
    QProcess programa;
    programa.setProcessEnvironment(
        AmbientePrograma(display, QDir(pastaPrograma).filePath(QStringLiteral("configuracoes"))));
    programa.setWorkingDirectory(pastaPrograma);
    programa.setStandardOutputFile(QProcess::nullDevice());
    programa.setStandardErrorFile(QProcess::nullDevice());
    programa.setChildProcessModifier(DesfixaProcessador);
    programa.start(QDir(pastaPrograma).filePath(QStringLiteral("zev2009")), {});
    if (!programa.waitForStarted()) {
        saida() << QStringLiteral("walk: the program did not start\n");
        return 1;
    }
    if (!Main(AmbienteInicializacao::doSistema(pastaCopia), [&] { copia = AbreJanelaPrincipal(pastaCopia); }) ||
        copia == nullptr)
        return 2;
    QString falha;
    std::thread mao([&] {
        Usuario usuario(programa.processId(), chave);
        try {
            usuario.passeia(display, qEnvironmentVariable("DISPLAY"), passadas);
        } catch (const FalhaPasseio& f) {
            falha = f.motivo + QStringLiteral(" (the screens as they stood: passeio-*.png in %1)").arg(pastaCopia);
            usuario.fotografa(QDir(pastaCopia));
        }
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
    });
    // As the program does once its main window is up: the general tip.
    QTimer::singleShot(0, copia, [] { CarregaDicas(copia); });
    QCoreApplication::exec();
    mao.join();
    programa.kill();
    programa.waitForFinished();
    if (!falha.isEmpty()) {
        saida() << QStringLiteral("walk: ") << falha << '\n';
        saida().flush();
        return 3;
    }
    return 0;
}

} // namespace zev::bench
