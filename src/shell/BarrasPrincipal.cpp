#include "shell/BarrasPrincipal.h"

#include "controls/Icones.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <iterator>

namespace zev {

using platform::px;

namespace {

struct ItemMenu {
    const char* nome;
    const char* legenda; // nullptr: separator
    const char* atalho;
    int nivel; // 0 top-level menu, 1 item, 2 item of a submenu
};

// The menu bar in display order.
const ItemMenu kMenus[] = {
    {"mnuZev", "&ZEV", nullptr, 0},
    {"mnuZEVNovo", "&Novo...", "Ctrl+N", 1},
    {"mnuZEVAbrir", "&Abrir...", "Ctrl+A", 1},
    {"mnuZevsep00", nullptr, nullptr, 1},
    {"mnuZEVFechar", "&Fechar...", "Ctrl+F", 1},
    {"mnuZevsep01", nullptr, nullptr, 1},
    {"mnuZEVExcluir", "&Excluir...", "Ctrl+E", 1},
    {"mnuZevsep02", nullptr, nullptr, 1},
    {"mnuZEVConfImpressora", "Configurar Impressora...", nullptr, 1},
    {"mnuZEVImprimir", "Imprimir Quelvarin", nullptr, 1},
    {"mnuZevsep024", nullptr, nullptr, 1},
    {"mnuZEVImportar", "Importação de dados do ZEV Exercício Anterior", nullptr, 1},
    {"sepImp", nullptr, nullptr, 1},
    {"mnuZEVCriticas", "Verificar &Pendências...", "Ctrl+P", 1},
    {"mnuZEVResumo", "Resumo do ZEV", "Ctrl+R", 1},
    {"mnuUtilGravarDisquete", "&Gravar ZEV para Envio...", "Ctrl+G", 1},
    {"mnuUtilTransmitirInternet", "Enviar ZEV pela &Internet", "Ctrl+I", 1},
    {"mnuZevsep03", nullptr, nullptr, 1},
    {"mnuZEVSair", "&Sair", "Ctrl+S", 1},
    {"mnuUtilitarios", "&Utilitários", nullptr, 0},
    {"mnuUtilCalculadora", "Calculadora", nullptr, 1},
    {"mnuUtilsep00", nullptr, nullptr, 1},
    {"mnuUtilGerarCopia", "Gerar Cópia de Segurança...", nullptr, 1},
    {"mnuUtilRecuperarCopia", "Recuperar Cópia de Segurança...", nullptr, 1},
    {"mnuAjuda", "A&juda", nullptr, 0},
    {"mnuAjudaDicas", "Informações Úteis", nullptr, -1},
    {"mnuAjudaDicasGerais", "Informação Geral", nullptr, 2},
    {"mnuAjudaDicasRetificador", "Informação de Retificação", nullptr, 2},
    {"mnuAjudaDicasSubstancias", "Informação de Substâncias - Caracterização Legal", nullptr, 2},
    {"mnuAjudaDicasGeologia", "Informação de Minério - Geologia", nullptr, 2},
    {"mnuAjudaDicasReserva", "Informação de Minério e Substâncias - Reserva Mineral", nullptr, 2},
    {"mnuAjudaDicasAgrupamentoLavra", "Informação de Agrupamento das Minas", nullptr, 2},
    {"mnuAjudaDicasFonteCaptação", "Informação de Agrupamento dos Complexos de Envasamento e/ou Balneário", nullptr, 2},
    {"mnuAjudaInstrucoes", "Instruções de Preenchimento", nullptr, 1},
    {"mnuAjudaConteudo", "Conteúdo do ZEV", nullptr, -1},
    {"mnuAjudaItens", "Itens do ZEV", nullptr, 2},
    {"mnuAjudaTabelas", "Tabelas do ZEV", nullptr, 2},
    {"mnuAjudaSeparador01", nullptr, nullptr, 1},
    {"mnuAjudaAcessoVELM", "Acesso à página do VELM na Internet", nullptr, -1},
    {"nmu_AcessoaPagina_Link", "www.velm.gov.br", nullptr, 2},
    {"mnuAjudaSeparador02", nullptr, nullptr, 1},
    {"mnuAjudaSobreZEV", "Sobre o ZEV 2009...", nullptr, 1},
};

struct BotaoPrincipal {
    enum Tipo { Marcador, Botao, Separador } tipo;
    const char* chave;
    const char* dica;
    QStyle::StandardPixmap icone;
};

// The tool bar's 21 buttons, by index.
const BotaoPrincipal kBotoes[] = {
    {BotaoPrincipal::Marcador, "", "", QStyle::SP_CustomBase},
    {BotaoPrincipal::Botao, "1", "Novo ZEV", QStyle::SP_FileIcon},
    {BotaoPrincipal::Botao, "2", "Abrir ZEV", QStyle::SP_DialogOpenButton},
    {BotaoPrincipal::Separador, "", "", QStyle::SP_CustomBase},
    {BotaoPrincipal::Botao, "", "Imprimir Tela Ativa", QStyle::SP_FileDialogDetailedView},
    {BotaoPrincipal::Botao, "5", "Imprimir ZEV", QStyle::SP_FileDialogContentsView},
    {BotaoPrincipal::Botao, "", "Calculadora", QStyle::SP_ComputerIcon},
    {BotaoPrincipal::Separador, "", "", QStyle::SP_CustomBase},
    {BotaoPrincipal::Botao, "", "Verificar Pendências", QStyle::SP_MessageBoxWarning},
    {BotaoPrincipal::Botao, "", "Resumo do ZEV", QStyle::SP_FileDialogInfoView},
    {BotaoPrincipal::Botao, "6", "Gravar ZEV para Envio", QStyle::SP_DialogSaveButton},
    {BotaoPrincipal::Botao, "", "Enviar ZEV pela Internet", QStyle::SP_DriveNetIcon},
    {BotaoPrincipal::Separador, "", "", QStyle::SP_CustomBase},
    {BotaoPrincipal::Botao, "7", "Gerar Cópia de Segurança", QStyle::SP_DriveHDIcon},
    {BotaoPrincipal::Botao, "", "Recuperar Cópia de Segurança", QStyle::SP_BrowserReload},
    {BotaoPrincipal::Separador, "", "", QStyle::SP_CustomBase},
    {BotaoPrincipal::Botao, "", "Exibir controle de navegação", QStyle::SP_CustomBase},
    {BotaoPrincipal::Botao, "", "Ajuda", QStyle::SP_DialogHelpButton},
    {BotaoPrincipal::Separador, "", "", QStyle::SP_CustomBase},
    {BotaoPrincipal::Botao, "", "Sair", QStyle::SP_DialogCloseButton},
    {BotaoPrincipal::Separador, "", "", QStyle::SP_CustomBase},
};

const int kLargurasPaineis[] = {580, 1700, 7165, 700, 3000, 700, 1200};

// A button's picture made when it is first drawn: the bar's size follows its icon size alone, so the window can be
// shown before the style's pictures are looked up and decoded.
class IconeAdiado : public QIconEngine {
public:
    explicit IconeAdiado(QStyle::StandardPixmap figura) : m_figura(figura) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icone().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icone().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icone().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icone().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new IconeAdiado(*this); }
    QString key() const override { return QStringLiteral("IconeAdiado"); }
    bool isNull() override { return false; }
    void virtual_hook(int id, void* data) override
    {
        if (id != QIconEngine::ScaledPixmapHook) {
            QIconEngine::virtual_hook(id, data);
            return;
        }
        auto& argumento = *static_cast<QIconEngine::ScaledPixmapArgument*>(data);
        argumento.pixmap =
            icone().pixmap(argumento.size / argumento.scale, argumento.scale, argumento.mode, argumento.state);
    }

private:
    const QIcon& icone()
    {
        if (m_icone.isNull())
            m_icone = IconePadrao(m_figura);
        return m_icone;
    }

    QStyle::StandardPixmap m_figura;
    QIcon m_icone;
};

// A menu of the menu bar gives its window back when it closes: once opened, a menu would keep its window, and the
// picture of it that the window system shares with the program, for as long as the program runs. Opened again, it
// makes them afresh.
class MenuBarra : public QMenu {
public:
    using QMenu::QMenu;

protected:
    // A click outside the open menus closes them. A window system that does not pass that click on (an X server) would
    // leave the focus where it was before the menu opened: the field the user clicked would not take it, and Ctrl+A
    // typed there next would be this menu's Abrir. The control clicked takes the focus, as a click gives it.
    void mousePressEvent(QMouseEvent* evento) override
    {
        const QPoint ponto = evento->globalPosition().toPoint();
        QPointer<QWidget> clicado =
            rect().contains(evento->position().toPoint()) ? nullptr : QApplication::widgetAt(ponto);
        QMenu::mousePressEvent(evento);
        if (clicado.isNull() || QApplication::activePopupWidget() != nullptr || qobject_cast<QMenuBar*>(clicado) ||
            !clicado->isEnabled() || !(clicado->focusPolicy() & Qt::ClickFocus))
            return;
        clicado->setFocus(Qt::MouseFocusReason);
    }

    // Esc closes the menu and, when it was opened from the menu bar, would leave the bar holding the keys with its
    // title marked, as when the bar is worked from the keyboard: Ctrl+A typed next would be the bar's Abrir. A menu
    // opened with the mouse over a control gives the keys back to that control; one opened from the keyboard goes back
    // to the bar, where the user was.
    void keyPressEvent(QKeyEvent* evento) override
    {
        QPointer<QWidget> foco = QApplication::focusWidget();
        const bool esc = evento->key() == Qt::Key_Escape;
        QMenu::keyPressEvent(evento);
        if (esc && !foco.isNull() && qobject_cast<QMenuBar*>(foco) == nullptr &&
            qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr)
            foco->setFocus(Qt::MenuBarFocusReason);
    }

    // The window system may go on taking a closed menu for the window with the focus until its next events: a key that
    // reaches the menu then belongs to the control that has the focus, which takes it (Ctrl+A in a field selects its
    // text there) before any shortcut of the menus is tried.
    bool event(QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        QWidget* foco = QApplication::focusWidget();
        if (isVisible() || foco == nullptr || foco->window() == this ||
            (tipo != QEvent::ShortcutOverride && tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease))
            return QMenu::event(evento);
        QCoreApplication::sendEvent(foco, evento);
        return true;
    }

    void hideEvent(QHideEvent* evento) override
    {
        QMenu::hideEvent(evento);
        // Once the closing has run its course (the item chosen, the submenu closed); but not from the loop of a dialog
        // the chosen item opened, while the click or key that chose it is still being delivered to this window: the
        // window is given back at the next closing instead.
        const int nivel = QThread::currentThread()->loopLevel();
        QTimer::singleShot(0, this, [this, nivel] {
            if (!isVisible() && QThread::currentThread()->loopLevel() <= nivel)
                destroy();
        });
    }
};

} // namespace

void MontaMenus(QMenuBar& barra)
{
    QMenu* topo = nullptr;
    QMenu* sub = nullptr;
    for (const ItemMenu& item : kMenus) {
        const QString nome = QString::fromUtf8(item.nome);
        const QString legenda = item.legenda ? QString::fromUtf8(item.legenda) : QString();
        if (item.nivel == 0) {
            topo = new MenuBarra(legenda, &barra);
            barra.addMenu(topo);
            topo->setObjectName(nome);
            topo->menuAction()->setObjectName(nome);
            sub = nullptr;
            continue;
        }
        if (item.nivel == -1) {
            sub = new MenuBarra(legenda, topo);
            topo->addMenu(sub);
            sub->setObjectName(nome);
            sub->menuAction()->setObjectName(nome);
            continue;
        }
        QMenu* destino = item.nivel == 2 ? sub : topo;
        if (item.nivel == 1)
            sub = nullptr;
        QAction* acao = item.legenda ? destino->addAction(legenda) : destino->addSeparator();
        acao->setObjectName(nome);
        if (item.atalho)
            acao->setShortcut(QKeySequence(QString::fromLatin1(item.atalho)));
    }
}

QList<QAction*> MontaBotoes(QToolBar& barra, const std::function<void(int indice)>& aoClicar)
{
    barra.setObjectName(QStringLiteral("Toolbar1"));
    barra.setIconSize(QSize(24, 24));
    barra.setMovable(false);
    QList<QAction*> botoes;
    int indice = 0;
    for (const BotaoPrincipal& b : kBotoes) {
        ++indice;
        QAction* acao = nullptr;
        if (b.tipo == BotaoPrincipal::Separador) {
            acao = barra.addSeparator();
        } else if (b.tipo == BotaoPrincipal::Marcador) {
            // A blank of a button's size at the bar's start, always there; it does nothing.
            auto* espaco = new QWidget(&barra);
            espaco->setFixedSize(barra.iconSize());
            acao = barra.addWidget(espaco);
        } else {
            acao = barra.addAction(QString::fromUtf8(b.dica));
            acao->setToolTip(QString::fromUtf8(b.dica));
            if (!BotoesDoRelatorio().contains(indice) && b.icone != QStyle::SP_CustomBase)
                acao->setIcon(QIcon(new IconeAdiado(b.icone)));
            QObject::connect(acao, &QAction::triggered, &barra, [aoClicar, indice] { aoClicar(indice); });
        }
        acao->setObjectName(QStringLiteral("Toolbar1_%1").arg(indice));
        acao->setData(QString::fromLatin1(b.chave));
        botoes << acao;
    }
    return botoes;
}

const QList<int>& BotoesDoRelatorio()
{
    static const QList<int> indices = {5, 9, 10};
    return indices;
}

QIcon IconeBotao(int indice)
{
    if (indice < 1 || indice > static_cast<int>(std::size(kBotoes)))
        return {};
    const BotaoPrincipal& b = kBotoes[indice - 1];
    return b.tipo == BotaoPrincipal::Botao && b.icone != QStyle::SP_CustomBase ? IconePadrao(b.icone) : QIcon();
}

QList<QLabel*> MontaPaineis(QStatusBar& barra)
{
    barra.setObjectName(QStringLiteral("stbCNPJ"));
    QList<QLabel*> paineis;
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(&barra);
        label->setObjectName(QStringLiteral("stbCNPJ_%1").arg(i + 1));
        // The design widths, or the width a formatted CNPJ needs in this font.
        const int largura = i == 1 ? label->fontMetrics().horizontalAdvance(QStringLiteral("00.000.000/0000-00  ")) : 0;
        label->setMinimumWidth(std::max(px(kLargurasPaineis[i]), largura));
        barra.addWidget(label, i == 2 ? 1 : 0);
        paineis << label;
    }
    return paineis;
}

} // namespace zev
