#pragma once
// A main window as the screen tests drive it: a work area where a chapter screen opens the way the chapter
// dispatcher opens it, the chapter tree as a list of nodes in display order (what a screen adds, removes,
// selects and how often it asks for a rebuild), the status bar's panels, and the answer to a modal dialog
// once it shows (AjudaTela.h). A chapter's own test window derives from it and adds what opens its screen.

#include "AjudaTela.h"
#include "controls/TelaCapitulo.h"
#include "core/ChaveRelatorio.h"
#include "core/EstadoGlobal.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

namespace zev::teste {

class JanelaTeste : public QWidget, public JanelaPrincipal {
public:
    struct No {
        QString chave;
        QString pai;
        QString legenda;
    };

    QMdiArea* area = nullptr;
    QList<No> nos;
    QStringList selecionados;
    int atualizacoesArvore = 0;
    QString status[8]; // the status-bar panels, 1 to 7

    JanelaTeste()
    {
        auto* layout = new QVBoxLayout(this);
        area = new QMdiArea(this);
        layout->addWidget(area);
        resize(1024, 740);
    }

    // Makes the report the open one and the window the active one, as opening a report does.
    void abreRelatorio(const ChaveRelatorio& chave)
    {
        g.gstrMineradorCPF_CNPJ = chave.declarante;
        g.gstrAnoBaseZEV = chave.anoBase;
        show();
        activateWindow();
        if (!QTest::qWaitForWindowActive(this, kEsperaJanelaMs))
            qWarning("the main window is not active");
    }

    // Shows a new screen in the work area as the dispatcher does; `foco` names the control that takes the
    // focus (empty: the screen).
    template <class Tela> Tela* mostra(Tela* tela, const QString& foco = QString())
    {
        QMdiSubWindow* sub = area->addSubWindow(tela);
        sub->show();
        area->setActiveSubWindow(sub);
        QWidget* alvo = foco.isEmpty() ? tela : tela->template findChild<QWidget*>(foco);
        (alvo != nullptr ? alvo : tela)->setFocus(Qt::OtherFocusReason);
        return tela;
    }

    // The report made the open one, then a new screen shown.
    template <class Tela> Tela* abre(const ChaveRelatorio& chave, const QString& foco = QString())
    {
        abreRelatorio(chave);
        return mostra(new Tela, foco);
    }

    template <class Tela = QWidget> Tela* telaAberta() const
    {
        const QMdiSubWindow* sub = area->activeSubWindow();
        return sub ? qobject_cast<Tela*>(sub->widget()) : nullptr;
    }

    // Closes the open screen as a click on another node does; false when its save question kept it open.
    bool fechaTela()
    {
        QMdiSubWindow* sub = area->activeSubWindow();
        if (sub == nullptr || !sub->close())
            return false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }

    bool contem(const QString& chave) const
    {
        return std::any_of(nos.cbegin(), nos.cend(), [&chave](const No& no) { return no.chave == chave; });
    }
    QStringList filhos(const QString& pai) const
    {
        QStringList chaves;
        for (const No& no : nos)
            if (no.pai == pai)
                chaves << no.chave;
        return chaves;
    }

    bool AdicionaNo(const QString& pai, const QString& chave, const QString& legenda) override
    {
        if (contem(chave) || !contem(pai))
            return false;
        nos << No{chave, pai, legenda};
        return true;
    }
    bool RemoveNo(const QString& chave) override
    {
        if (!contem(chave))
            return false;
        QStringList removidas{chave};
        for (int i = 0; i < removidas.size(); ++i)
            removidas << filhos(removidas.at(i));
        nos.removeIf([&removidas](const No& no) { return removidas.contains(no.chave); });
        return true;
    }
    void AtualizaArvore() override { ++atualizacoesArvore; }
    void MontaMenu() override {}
    void LimpaArvore() override { nos.clear(); }
    // A window whose test builds no tree takes every selection.
    bool SelecionaNo(const QString& chave) override
    {
        selecionados << chave;
        return nos.isEmpty() || contem(chave);
    }
    void AbreNo(const QString&) override {}
    QString TextoPainel(int indice) const override { return status[indice]; }
    void DefinePainel(int indice, const QString& texto) override { status[indice] = texto; }
    void HabilitaComandosRelatorio(bool) override {}
};

} // namespace zev::teste
