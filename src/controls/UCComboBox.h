#pragma once
// The drop-down list through which screens take every choice that comes from the database. It fills
// itself from a statement (or a bare table name), shows one column as the item text and keeps another
// as the item's code, and selects an item by its code.
//
// A fill reads on the connection handed over (the screens hand over the shared connection), so it sees
// what that connection sees, rows of its open transaction included; a path that is not the shared
// connection's database file is read on a short-lived connection of its own. The rows read on an open
// connection outside a transaction are kept for the process, by statement, values, columns and connection: the
// next fill of the same list (another screen's) takes them without reading, until the connection is reopened or
// anything is written to its database.
//
// Order of a fill: by the text column, unless the screen has assigned Sorted = False, which orders by
// the code column (the stored Sorted setting alone does not change the order). Texts sort in
// Portuguese order; with no column to sort by, rows keep the statement's order. A fill appends.
//
// The inner list raises its events to the screen first, with the arguments by reference. Click comes
// when the user picks an item and also when code changes the selected index; Escolha only for the user's pick.

#include <QColor>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <QVariantHash>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QSqlDatabase;

namespace zev {

class UCComboBox : public QWidget {
    Q_OBJECT
    // What a screen's layout shows and reads back: the chosen item's code, or, for a list whose column
    // holds the stored text itself (a state's abbreviation), the chosen item's text.
    Q_PROPERTY(QVariant Codigo READ Codigo WRITE setCodigo USER true)
    Q_PROPERTY(QString Text READ Text WRITE escolheTexto)
public:
    explicit UCComboBox(QWidget* parent = nullptr, const QString& nome = QString());

    QComboBox* cmbBox() const { return m_cmb; }

    // Enabling and font are the widget's own (setEnabled, setFont): the inner list follows them.
    QColor BackColor() const;
    void setBackColor(const QColor& cor);
    QColor ForeColor() const;
    void setForeColor(const QColor& cor);
    // Kept and stored only.
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int estilo) { m_backStyle = estilo; }
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int estilo) { m_borderStyle = estilo; }
    void Refresh();

    // The statement (with "?" for each bound value) or a bare table name that the fill opens.
    QString Query() const { return m_query; }
    void setQuery(const QString& query, const QVariantList& valores = {});
    QVariantList ValoresQuery() const { return m_valores; }

    // What the fill reads on: a QSqlDatabase (a closed one: its database file) or a database file's path.
    QVariant Conexao() const { return m_conexao; }
    void setConexao(const QVariant& conexao) { m_conexao = conexao; }
    void setConexao(const QSqlDatabase& conexao);

    QString CampoTexto() const { return m_campoTexto; }
    void setCampoTexto(const QString& campo) { m_campoTexto = campo; }
    // Empty: each item's code is its own index.
    QString CampoItem() const { return m_campoItem; }
    void setCampoItem(const QString& campo) { m_campoItem = campo; }

    bool Sorted() const { return m_sorted; }
    void setSorted(bool ordenado);

    // Appends one item per row. On a failure (connection, statement, missing column, a null text, a
    // code that is not a number) it stops there, keeps the items added before and returns false with
    // the error in erro().
    bool preencheCombo();
    QSqlError erro() const { return m_erro; }

    // Selects the first item with that code; with none, the selection stays. Always returns 0.
    int SelecionarItem(qint64 codigo);

    // The chosen item's code, Null when nothing is chosen. Assigning Null clears the choice; a code the
    // list does not hold leaves the choice as it is.
    QVariant Codigo() const;
    void setCodigo(const QVariant& codigo);

    // A negative index reads as 0 and "" (nothing selected); an index past the end too.
    qint64 ItemData(int indice) const;
    void setItemData(int indice, qint64 codigo);
    QString list(int indice) const;
    void setList(int indice, const QString& texto);

    int ListCount() const;
    int ListIndex() const;
    void setListIndex(int indice);
    QString Text() const;
    // Selects the item with that text; false (and no change) when there is none.
    bool setText(const QString& texto);
    // The same, but an empty text clears the choice.
    void escolheTexto(const QString& texto);
    void Clear();
    void AddItem(const QString& texto, int indice = -1);
    int NewIndex() const { return m_newIndex; }
    void RemoveItem(int indice);

    // Asked before the user's pick of an item is told (Click, Escolha): the item the pick goes on to, the one picked
    // or where its record stands once the list was read again on the way (a save); none, the pick raises nothing (the
    // item's record was dealt with otherwise: told gone, or the user stayed on the record shown), and a list not read
    // again shows the item chosen before the pick, one read again the item the screen chose in it.
    void defineConferencia(std::function<std::optional<int>(int indice)> confere) { m_confere = std::move(confere); }

    void LePropriedades(const QVariantHash& propriedades);
    QVariantHash GravaPropriedades() const;

Q_SIGNALS:
    void Click();
    // The user picked an item (after its Click).
    void Escolha();
    void DblClick();
    void TeclaPressionada(int& codigoTecla, int shift);
    void TeclaDigitada(int& codigoCaractere);
    void TeclaSolta(int& codigoTecla, int shift);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void ajustaTamanho();

    QComboBox* m_cmb = nullptr;
    QString m_query;
    QVariantList m_valores;
    QVariant m_conexao = QString();
    QString m_campoTexto;
    QString m_campoItem;
    bool m_sorted = false;
    bool m_ordenaPorTexto = true; // the order a fill uses; only an assignment to Sorted changes it
    int m_backStyle = 0;
    int m_borderStyle = 0;
    int m_newIndex = -1;
    bool m_reenviando = false;
    std::function<std::optional<int>(int indice)> m_confere;
    // The item chosen before the one the list shows now, and that one.
    int m_indiceAnterior = -1;
    int m_indiceAtual = -1;
    // The item changed in this turn of the event loop: a pick now is of another item.
    bool m_mudouNestaVolta = false;
    // Counts the changes of the items, so that a pick can tell whether the list was read again meanwhile.
    quint64 m_leituras = 0;
    QSqlError m_erro;
};

} // namespace zev
