#pragma once
// Typing on a chapter screen as the user does: into fields, picking list entries, clicking buttons and
// options, pressing the tool bar's buttons and clicking grid rows.

#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/ListaPastas.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace zev::teste {

// Picks an entry of a combo box in its open list: the first entry that begins with the text (or, with
// Qt::MatchExactly, that is the text) is made current there and taken with Enter. (Typing the beginning into
// the closed list would pick by the time between the keys.) Unless told that the screen may refuse it, the
// entry must then be chosen.
inline void EscolheNaLista(QComboBox* lista, const QString& texto, Qt::MatchFlags modo = Qt::MatchStartsWith,
                           bool recusavel = false)
{
    const int indice = lista->findText(texto, modo);
    if (indice < 0)
        qFatal("no entry %s in %s", qPrintable(texto), qPrintable(lista->objectName()));
    lista->setFocus(Qt::MouseFocusReason);
    lista->showPopup();
    QAbstractItemView* itens = lista->view();
    itens->setCurrentIndex(itens->model()->index(indice, lista->modelColumn()));
    QTest::keyClick(itens, Qt::Key_Return);
    if (!recusavel && lista->currentIndex() != indice)
        qFatal("entry %s of %s not picked", qPrintable(texto), qPrintable(lista->objectName()));
}

// The same in the list of a data-bound combo box.
inline void EscolheNaLista(UCComboBox* combo, const QString& texto, Qt::MatchFlags modo = Qt::MatchStartsWith,
                           bool recusavel = false)
{
    EscolheNaLista(combo->cmbBox(), texto, modo, recusavel);
}

struct Teclado {
    TelaCapitulo* tela;

    template <class T = QWidget> T* campo(const QString& nome) const
    {
        T* c = tela->findChild<T*>(nome);
        if (c == nullptr)
            qFatal("no control %s", qPrintable(nome));
        return c;
    }
    // Types the characters one by one, accented letters included.
    static void teclas(QWidget* alvo, const QString& texto)
    {
        for (QChar c : texto) {
            if (c.unicode() < 128)
                QTest::keyClick(alvo, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, alvo, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Types a script of keys where the window system sends them, to the widget with the focus: words apart by
    // blanks, "F2", "Tab", "S+Tab" (Shift+Tab), "Enter", "^A" and "^V" (Ctrl+A, Ctrl+V), "S+x" (the character x
    // typed with Shift: a capital letter, a double quote); any other word is typed as it stands.
    static void roteiro(const QString& palavras)
    {
        for (const QString& palavra : palavras.split(u' ', Qt::SkipEmptyParts)) {
            QWidget* foco = QApplication::focusWidget();
            if (palavra == u"F2")
                QTest::keyClick(foco, Qt::Key_F2);
            else if (palavra == u"Tab")
                QTest::keyClick(foco, Qt::Key_Tab);
            else if (palavra == u"S+Tab")
                QTest::keyClick(foco, Qt::Key_Backtab, Qt::ShiftModifier);
            else if (palavra == u"Enter")
                QTest::keyClick(foco, Qt::Key_Return);
            else if (palavra.startsWith(u'^'))
                QTest::keyClick(foco, static_cast<Qt::Key>(palavra.at(1).unicode()), Qt::ControlModifier);
            else if (palavra.startsWith(u"S+"))
                QTest::keyClick(foco, palavra.at(2).toLatin1(), Qt::ShiftModifier);
            else
                teclas(foco, palavra);
        }
    }
    // Clicks into a field, selects what it holds and types over it.
    void digita(const QString& nome, const QString& texto) const
    {
        auto* caixa = campo<QLineEdit>(nome);
        QTest::mouseClick(caixa, Qt::LeftButton);
        caixa->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(caixa, Qt::Key_Delete);
        else
            teclas(caixa, texto);
    }
    // Picks an entry of a combo box of the screen, data-bound or plain (EscolheNaLista).
    void escolhe(const QString& nome, const QString& inicio, bool recusavel = false) const
    {
        auto* ligada = tela->findChild<UCComboBox*>(nome);
        EscolheNaLista(ligada ? ligada->cmbBox() : campo<QComboBox>(nome), inicio, Qt::MatchStartsWith, recusavel);
    }
    // Clicks a button or an option.
    void clica(const QString& nome) const { QTest::mouseClick(campo<QAbstractButton>(nome), Qt::LeftButton); }
    // Chooses a phone slot from its selector's list.
    void slot(const QString& nome, int indice) const
    {
        auto* seletor = campo<QComboBox>(nome);
        seletor->setFocus(Qt::MouseFocusReason);
        seletor->setCurrentIndex(indice);
    }
    void botao(int indice) const { tela->botao(indice)->trigger(); }
    // Clicks a row of the screen's list grid.
    void clicaLinha(int linha) const { clica(tela->findChild<GradeLista*>()->visao(), linha); }
    // Clicks a row of an array grid.
    void clicaLinha(const QString& grade, int linha) const
    {
        clica(qobject_cast<QTableView*>(campo<GradeMatriz>(grade)->visao()), linha);
    }

private:
    static void clica(QTableView* visao, int linha)
    {
        const int coluna = visao->horizontalHeader()->logicalIndex(0);
        const QRect r = visao->visualRect(visao->model()->index(linha, coluna));
        QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, r.center());
    }
};

// Clicks (or double-clicks) the entry of a folder list that stands for the folder, as the user does; the test
// stops when the list shows no such entry.
inline void ClicaPasta(ListaPastas* lista, const QString& pasta, bool duplo = false)
{
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem* item = lista->item(i);
        if (QDir::cleanPath(item->data(Qt::UserRole).toString()) != QDir::cleanPath(pasta))
            continue;
        lista->scrollToItem(item);
        const QPoint ponto = lista->visualItemRect(item).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
        // The second press of a double click comes as the double click itself.
        if (duplo) {
            QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, ponto);
            QTest::mouseRelease(lista->viewport(), Qt::LeftButton, {}, ponto);
        }
        return;
    }
    qFatal("the folder list shows no %s", qPrintable(pasta));
}

} // namespace zev::teste
