#pragma once
// A main window for the grouping screen as the tests drive it: a work area where the screen opens the way the
// chapter dispatcher opens it, a count of the tree rebuilds it asks for, and the user's hands: clicks on list
// entries, buttons, tool-bar buttons and grid rows, and the answer to a modal dialog once it shows.

#include "BaseAgrupamento.h"
#include "JanelaTeste.h"
#include "TecladoTeste.h"
#include "controls/GradeMatriz.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "core/EstadoGlobal.h"
#include "rights/agrupamento/frmDirRegMinas.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace zev::teste {

class JanelaAgrupamento : public JanelaTeste {
public:
    // Opens the grouping screen of the report, as a click on node C1.2.1.2 does.
    frmDirRegMinas* abre(const ChaveRelatorio& chave = R1) { return JanelaTeste::abre<frmDirRegMinas>(chave); }
};

// The user's hands on the grouping screen.
struct Maos {
    frmDirRegMinas* tela;

    QStringList livres() const { return Itens(tela->lstVELMsZEV()); }
    QStringList daMina() const { return Itens(tela->lstVELMsMina()); }
    QStringList contadores() const
    {
        QStringList valores;
        for (const char* nome :
             {"txtVELMsZEV", "txtVELMsNaoRelacionados", "txtVELMsMina", "txtVELMsMinaReg", "txtVELMsMinasRegistry"})
            valores << tela->contador(QLatin1String(nome))->text();
        return valores;
    }

    // Clicks an entry of a list (a double click with duplo).
    void clica(QListWidget* lista, const QString& texto, bool duplo = false) const
    {
        const QList<QListWidgetItem*> achados = lista->findItems(texto, Qt::MatchExactly);
        if (achados.isEmpty())
            qFatal("no entry %s in %s", qPrintable(texto), qPrintable(lista->objectName()));
        lista->scrollToItem(achados.first());
        const QPoint ponto = lista->visualItemRect(achados.first()).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
        if (duplo)
            QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, ponto);
    }
    void clica(QPushButton* botao) const { QTest::mouseClick(botao, Qt::LeftButton); }
    void botao(int indice) const { tela->botao(indice)->trigger(); }

    // Picks a title of the report's list and presses "Adicionar"; picks one of the mine's and presses "Remover".
    void adiciona(int titulo) const
    {
        clica(tela->lstVELMsZEV(), Texto(titulo));
        clica(tela->cmdAdicionar());
    }
    void remove(int titulo) const
    {
        clica(tela->lstVELMsMina(), Texto(titulo));
        clica(tela->cmdRemover());
    }

    // Picks a mine in the combo's open list.
    void escolheMina(const QString& nome) const
    {
        EscolheNaLista(tela->cmbMina(), nome, Qt::MatchExactly | Qt::MatchCaseSensitive, true);
    }

    QTableView* grade() const { return qobject_cast<QTableView*>(tela->TDBGrid1()->visao()); }
    // Clicks a cell of the groupings grid.
    void clicaLinha(int linha, int coluna = 0) const
    {
        QTableView* visao = grade();
        const QRect r = visao->visualRect(visao->model()->index(linha, coluna));
        QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, r.center());
    }

    // Which of New, Save, Delete and Undo are enabled, as "1010".
    QString barra() const
    {
        QString estados;
        for (const int b : {TelaCapitulo::BotaoNovo, TelaCapitulo::BotaoSalvar, TelaCapitulo::BotaoExcluir,
                            TelaCapitulo::BotaoCancelar})
            estados += tela->botao(b)->isEnabled() ? u'1' : u'0';
        return estados;
    }
};

} // namespace zev::teste
