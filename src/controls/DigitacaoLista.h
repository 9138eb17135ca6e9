#pragma once
// What the user types into a list that takes no text of its own (a drop-down list, closed or open, a grid's value-list
// cell) chooses one of its items, one way everywhere: the characters typed one after another make one text, and the
// list takes it only as the item it starts, the first item in the list's order whose text begins with it, case aside.
// A character after which the text starts no item is refused and the user told so in a note at the list; the text
// stays what it was, so the item chosen is never one the user did not type. The text lasts while the user goes on
// typing into the list, however slowly: a key that is no character, a click, the focus leaving the list, the list
// opened or closed, or another choice begin a new one; Backspace takes its last character back. Qt's own search by
// keys, which begins at the item after the one chosen and starts a new text after a pause, is never used.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QComboBox;
class QKeyEvent;
class QWidget;

namespace zev {

// The first item, in list order, whose text begins with `texto`, case aside; -1 when none does.
int ItemQueComeca(const QStringList& itens, const QString& texto);

// What a list tells of a typed text that starts none of its items.
QString NotaSemItem(const QString& texto);

// The text typed into a list.
class DigitacaoLista {
public:
    // A character typed after the text: the item the longer text starts (its index in `itens`), which the text then
    // keeps; -1 when that text starts none, the character refused and the text as it was.
    int acrescenta(QChar caractere, const QStringList& itens);
    // Backspace: the text's last character taken back; the item what is left starts, -1 when nothing is left.
    int apaga(const QStringList& itens);
    void recomeca() { m_texto.clear(); }
    const QString& texto() const { return m_texto; }

private:
    QString m_texto;
};

// The texts of a drop-down list's items, in its order.
QStringList TextosDaLista(const QComboBox* lista);

// A key pressed in the open pop-up of a drop-down list: a character typed (Backspace too) moves the pop-up's current
// item to the one the typed text starts, for Enter or a click to choose, or is refused and told in a note at `nota`
// (under `area` of it); true for those keys, which the pop-up's own search must not see. Any other key begins a new
// text and goes on (false).
bool TeclaNaListaAberta(QComboBox* lista, DigitacaoLista& digitacao, const QKeyEvent* evento, QWidget* nota,
                        const QRect& area = {});

// A drop-down list of a screen or a dialog that chooses by the typed text (above), closed and open: closed, each item a
// key chooses is the user's pick, as a click on it in the pop-up is (the list's activated). Space with nothing typed
// still opens the list. The note shows at `nota` (the control the list stands for: a data-bound list's whole; the list
// itself when none). A control that hears the list's keys first (a data-bound list's handlers, which may change or
// drop the character) installs this before its own filter, so that its filter runs first.
class EscolhaPorDigitacao : public QObject {
    Q_OBJECT
public:
    explicit EscolhaPorDigitacao(QComboBox* lista, QWidget* nota = nullptr);

    // The one a list was given; none when it was given none.
    static EscolhaPorDigitacao* Da(const QComboBox* lista);

    // What a key pressed in the closed list came to: no character of a text (left to the list), an item chosen (or
    // kept) by the typed text, or a character refused and told.
    enum class Tecla { Outra, Escolhida, Recusada };
    // A key a screen's filter of the list, which hears it first, hands on, for the typed text to judge before the
    // screen acts on the key.
    Tecla digita(const QKeyEvent* evento);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QComboBox* m_lista;
    QPointer<QAbstractItemView> m_vista;
    QPointer<QWidget> m_nota;
    DigitacaoLista m_digitacao;
    bool m_escolhendo = false;
};

} // namespace zev
