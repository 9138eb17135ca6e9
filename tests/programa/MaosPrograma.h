#pragma once
// The program's main window as the user works it: commands chosen in its menus (the menu opened on the menu
// bar, the item clicked), its tool bar's buttons, its chapter tree's nodes, a chapter screen's buttons and a
// grid's rows clicked.

#include "AjudaTela.h"
#include "DialogosTelas.h"

#include "shell/MDIfrmPrincipal.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

namespace zev::teste {

struct MaosPrograma {
    MDIfrmPrincipal* principal;

    // The item clicked in its menu, opened from the menu bar (and from its parent item for a submenu's item).
    void escolhe(const QString& item) const
    {
        QAction* acao = principal->menu(item);
        if (acao == nullptr)
            qFatal("no menu item %s", qPrintable(item));
        QList<QMenu*> caminho;
        for (QMenu* m = qobject_cast<QMenu*>(acao->associatedObjects().value(0)); m;
             m = qobject_cast<QMenu*>(m->menuAction()->associatedObjects().value(0)))
            caminho.prepend(m);
        if (caminho.isEmpty())
            qFatal("menu item %s is in no menu", qPrintable(item));
        QMenuBar* barra = principal->menuBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(caminho.first()->menuAction()).center());
        for (int i = 1; i < caminho.size(); ++i) {
            espera(caminho.at(i - 1));
            QTest::mouseClick(caminho.at(i - 1), Qt::LeftButton, {},
                              caminho.at(i - 1)->actionGeometry(caminho.at(i)->menuAction()).center());
        }
        espera(caminho.last());
        QTest::mouseClick(caminho.last(), Qt::LeftButton, {}, caminho.last()->actionGeometry(acao).center());
    }

    // The tool bar's button of that index (1-based, separators included).
    void clicaBotao(int indice) const
    {
        auto* botao = qobject_cast<QToolButton*>(principal->Toolbar1()->widgetForAction(principal->botao(indice)));
        if (botao == nullptr)
            qFatal("no tool bar button %d", indice);
        QTest::mouseClick(botao, Qt::LeftButton);
    }

    // A node of the chapter tree clicked.
    void clicaNo(const QString& chave) const
    {
        QTreeWidget* arvore = principal->treSubGrupos();
        QTreeWidgetItem* item = principal->treSubGrupos()->No(chave);
        if (item == nullptr)
            qFatal("no node %s", qPrintable(chave));
        for (QTreeWidgetItem* pai = item->parent(); pai; pai = pai->parent())
            pai->setExpanded(true);
        arvore->scrollToItem(item);
        const QRect area = arvore->visualItemRect(item);
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, QPoint(area.left() + 10, area.center().y()));
    }

    // The chapter screen open in the work area.
    QWidget* telaAberta() const
    {
        const QMdiSubWindow* sub = principal->mdiArea()->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }

private:
    static void espera(QMenu* menu)
    {
        const bool aberto = QTest::qWaitFor(
            [menu] { return menu->isVisible() && menu->windowHandle() && menu->windowHandle()->isExposed(); },
            kEsperaJanelaMs);
        if (!aberto)
            qFatal("menu %s did not open", qPrintable(menu->title()));
    }
};

} // namespace zev::teste
