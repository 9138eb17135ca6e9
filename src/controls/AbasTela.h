#pragma once
// The tab control: numbered tabs (from 0) with captions, each of which can be enabled or not, over
// one page per tab. A tab's controls are placed on its page in twips relative to the tab control
// itself, tab strip included, so the positions of a screen's layout table apply unchanged.
//
//     SSTab1 = new AbasTela(this);
//     SSTab1->setAbas({"Minério/Geologia", "Correlação Minério - Substância(s) / Reservas Minerais (Final Ano-Base)",
//                      "Pesquisa Mineral ( no Ano-Base )"});
//     auto* lstSubstancia = new QListWidget(SSTab1->pagina(1));
//     connect(SSTab1, &AbasTela::Click, this, &frmMinRecursosMinerais::SSTab1_Click);
//     SSTab1->setAbaHabilitada(1, false);
//     if (SSTab1->abaHabilitada(1)) SSTab1->setTab(1);
//
// Click comes with the tab shown before, whenever the shown tab changes, by the user or by code. The
// user cannot choose a disabled tab; code can.
//
// A page whose controls are costly to make and not needed until it shows can have them made then: the
// construction given runs once, before the page first shows, or earlier when code asks for the page's controls
// (constroiPagina). A page that is the tab shown while the tab control is not on view yet is made when the control
// shows, so that a screen whose opener chooses another tab before showing it never makes its own first tab.

#include <QHash>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

class QTabBar;

namespace zev {

class AbasTela : public QWidget {
    Q_OBJECT

public:
    explicit AbasTela(QWidget* parent = nullptr);

    void setAbas(const QStringList& legendas);
    int quantidadeAbas() const;
    QWidget* pagina(int aba) const;

    // The tab shown (the control's Tab property).
    int tab() const;
    void setTab(int aba);

    bool abaHabilitada(int aba) const;
    void setAbaHabilitada(int aba, bool habilitada);
    QString legenda(int aba) const;
    void setLegenda(int aba, const QString& legenda);
    void setAlturaAbas(int twips);

    // The page's controls made when its tab is chosen, or at constroiPagina; the page shown builds at once, or when
    // the tab control shows if it is not on view yet.
    void setConstrucaoPagina(int aba, std::function<void()> constroi);
    // Runs the page's construction now if it has not run.
    void constroiPagina(int aba);

    QTabBar* barra() const { return m_barra; }

    void setVisible(bool visivel) override;

Q_SIGNALS:
    void Click(int abaAnterior);
    void TeclaPressionada(int& codigoTecla, int shift);
    void TeclaDigitada(int& codigoCaractere);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void abaMudou(int atual);
    // Captions wider together than the strip wrap at word ends within an equal share of it, as the tab
    // control always drew them; captions that fit stay on one line.
    void ajustaLegendas();

    QTabBar* m_barra = nullptr;
    QVector<QWidget*> m_paginas;
    QStringList m_legendas;
    int m_atual = -1;
    // The constructions of pages not built yet.
    QHash<int, std::function<void()>> m_construcoes;
};

// Ctrl+Tab and Ctrl+Shift+Tab through the tabs the user may choose, from whatever control of the pages has the focus:
// one rule of the application, owned by it, installed with the program's other rules as the application is built
// (RegrasPrograma.cpp).
QObject* NovaTrocaDeAba(QObject* aplicacao);

} // namespace zev
