#pragma once
// A main window for the mine basic-data screen as the tests drive it: a work area where the screen opens the way
// the chapter dispatcher opens it, and the user's hands: typing, list entries, buttons, points of the coordinate
// lists, grid rows, and the answer to a modal dialog once it shows.

#include "BaseMinas.h"
#include "JanelaTeste.h"
#include "TecladoTeste.h"
#include "controls/AbasTela.h"
#include "controls/UCCoordenadas.h"
#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "mining/dadosbasicos/frmMinDadBas.h"

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace zev::teste {

class JanelaMinas : public JanelaTeste {
public:
    // Opens the mine screen of the report, as a click on node C1.2.1.1 does.
    frmMinDadBas* abre(const ChaveRelatorio& chave = R1)
    {
        return JanelaTeste::abre<frmMinDadBas>(chave, QStringLiteral("txtMIDBCadMina"));
    }
};

// The user's hands on the mine screen.
struct MaosMina : Teclado {
    frmMinDadBas* mina() const { return static_cast<frmMinDadBas*>(tela); }

    ValorMonetario* numero(const QString& nome) const { return campo<ValorMonetario>(nome); }
    // Clicks into a numeric field, empties it and types.
    void digitaNumero(const QString& nome, const QString& texto) const
    {
        QLineEdit* caixa = numero(nome)->txtValorMonetario();
        caixa->setFocus(Qt::MouseFocusReason);
        caixa->selectAll();
        QTest::keyClick(caixa, Qt::Key_Delete);
        teclas(caixa, texto);
    }
    // Leaves the field with the focus for the mine's name.
    void sai() const { campo(QStringLiteral("txtMIDBCadMina"))->setFocus(Qt::TabFocusReason); }
    void digitaLinhas(const QString& nome, const QString& texto) const
    {
        auto* caixa = campo<QPlainTextEdit>(nome);
        caixa->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(caixa, texto);
    }
    void digitaData(const QString& texto) const
    {
        auto* data = campo<CampoMascara>(QStringLiteral("mskMIDBDataInicioOper"));
        data->setFocus(Qt::MouseFocusReason);
        data->selectAll();
        QTest::keyClick(data, Qt::Key_Delete);
        data->setCursorPosition(0);
        QTest::keyClicks(data, texto);
    }
    void escolheLista(const QString& nome, const QString& texto) const
    {
        auto* combo = campo<QComboBox>(nome);
        combo->setFocus(Qt::MouseFocusReason);
        combo->setCurrentIndex(combo->findText(texto));
        Q_EMIT combo->activated(combo->currentIndex());
    }
    void clica(const QString& nome) const { QTest::mouseClick(campo<QAbstractButton>(nome), Qt::LeftButton); }
    void clicaItem(const QString& lista, int linha) const
    {
        auto* l = campo<QListWidget>(lista);
        const QPoint ponto = l->visualItemRect(l->item(linha)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, ponto);
    }
    QStringList itens(const QString& lista) const { return Itens(campo<QListWidget>(lista)); }
    // Adds an entry of a combo to its list with the button beside it.
    void inclui(const QString& combo, const QString& inicio, const QString& botao) const
    {
        escolhe(combo, inicio);
        clica(botao);
    }
    // The points of a coordinate list, typed one after the other ("Incluir Ponto" between them).
    void pontos(const QString& nome, const QStringList& latitudes, const QStringList& longitudes) const
    {
        auto* c = campo<UCCoordenadas>(nome);
        for (qsizetype i = 0; i < latitudes.size(); ++i) {
            if (i > 0)
                c->ToolbarMovCoord_ButtonClick(1);
            c->optSul()->click();
            c->mskLatitude()->setFocus(Qt::MouseFocusReason);
            c->mskLatitude()->setTexto(latitudes.at(i));
            c->mskLongitude()->setTexto(longitudes.at(i));
        }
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
