#pragma once
// A main window for the mineral-resources screen as the tests drive it: a work area where the screen opens the
// way the chapter dispatcher opens it (shown, then the node's tab selected), the tree nodes the screen marks
// selected, and the user's hands: choices in the combos, clicks on list entries, buttons and tool-bar buttons,
// and the answer to a modal dialog once it shows.

#include "BaseGeologia.h"
#include "JanelaTeste.h"
#include "TecladoTeste.h"
#include "controls/AbasTela.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "core/EstadoGlobal.h"
#include "mining/recursos/AbaGeologia.h"
#include "mining/recursos/frmMinRecursosMinerais.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace zev::teste {

class JanelaRecursos : public JanelaTeste {
public:
    // Opens the screen as a click on a node of the chapter does: on its tab (the reserves tab only when it can be
    // chosen), chosen before the screen shows.
    frmMinRecursosMinerais* abre(int aba = 0)
    {
        abreRelatorio(R1);
        auto* tela = new frmMinRecursosMinerais;
        QMdiSubWindow* sub = area->addSubWindow(tela);
        tela->SelecionaAba(QStringLiteral("SSTab1"),
                           aba == 1 && !tela->AbaHabilitada(QStringLiteral("SSTab1"), 1) ? 0 : aba);
        sub->show();
        area->setActiveSubWindow(sub);
        tela->setFocus(Qt::OtherFocusReason);
        return tela;
    }
};

// The user's hands on the geology tab.
struct Maos {
    frmMinRecursosMinerais* tela;

    AbaGeologia* aba() const { return tela->geologia(); }

    QStringList minerios() const { return Itens(aba()->ListMinerioExistente()); }

    // Picks an entry in a combo's open list, as the user does.
    static void escolhe(UCComboBox* combo, const QString& texto)
    {
        EscolheNaLista(combo, texto, Qt::MatchExactly | Qt::MatchCaseSensitive, true);
    }

    void clica(QPushButton* botao) const { QTest::mouseClick(botao, Qt::LeftButton); }
    void clica(QListWidget* lista, const QString& texto) const
    {
        const QList<QListWidgetItem*> achados = lista->findItems(texto, Qt::MatchExactly);
        if (achados.isEmpty())
            qFatal("no entry %s", qPrintable(texto));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(achados.first()).center());
    }
    void botao(int indice) const { aba()->botao(indice)->trigger(); }

    // Chooses an ore of the catalogue and presses "Incluir Minério".
    void inclui(const QString& minerio) const
    {
        escolhe(aba()->UCCmbMinerioExistente(), minerio);
        clica(aba()->cmdIncluirMinerio());
    }

    // Which of New, Save, Delete and Undo of the geology tool bar are enabled, as "1010".
    QString barra() const
    {
        QString estados;
        for (const int b : {TelaCapitulo::BotaoNovo, TelaCapitulo::BotaoSalvar, TelaCapitulo::BotaoExcluir,
                            TelaCapitulo::BotaoCancelar})
            estados += aba()->botao(b)->isEnabled() ? u'1' : u'0';
        return estados;
    }
    bool reservasDisponiveis() const { return tela->SSTab1()->abaHabilitada(frmMinRecursosMinerais::AbaReservas); }
};

} // namespace zev::teste
