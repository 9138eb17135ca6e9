#pragma once
// What the backup screen and the restore screen have in common: the list of reports or backup copies
// with a selection mark per row, the counter of marked rows, the options that show the rows of one kind
// of declarant, the box that marks every row shown, and the drive and folder lists that pick the
// folder of the copies ("Copia de Seguranca" of the program folder at first). Both are modeless and
// work with no report open.

#include "controls/LayoutTela.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zev {

class GradeFlex;
class ListaPastas;
class ListaUnidades;

class TelaCopias : public QDialog {
    Q_OBJECT
public:
    // Grid columns both screens share.
    static constexpr int kColunaTipo = 1;
    static constexpr int kColunaSelecao = 2;
    static constexpr int kColunaDeclarante = 3;

    GradeFlex* Grid1() const;
    QLabel* Label7() const;
    QRadioButton* Op(int numero) const;
    QCheckBox* Todos() const;
    ListaUnidades* Drive1() const;
    ListaPastas* Dir1() const;
    QLabel* PathCopia() const;
    QPushButton* cmdCancelar() const;

    // Marked rows among those shown, and rows shown.
    int TotSel = 0;
    int TotGer = 0;

    // The folder of the copies.
    QString pastaCopias() const;

protected:
    TelaCopias(QString pastaPrograma, QWidget* parent);

    // Builds the controls (the rows of both screens' shared controls included) and goes to the program's
    // backup folder, made when it is missing; a folder that cannot be made is told, and the lists stay on
    // the program folder for the user to choose another.
    void monta(const QList<ItemLayout>& itens);
    // The rows below the heading.
    QList<int> linhasDados() const;
    QList<int> linhasMarcadas() const;
    // "Selecionados = x / y" on blue, or "Nada Selecionado" on red.
    void mostraContador();
    void mostraNadaSelecionado();
    // Unmarks every row, shows the rows whose column holds the value (all rows for an empty value) and
    // counts them; the box is cleared without marking or clearing anything itself.
    void filtra(int coluna, const QString& valor);
    // Unmarks every row.
    void desmarcaTodas();

    bool eventFilter(QObject* objeto, QEvent* evento) override;

    virtual void preenche() = 0;
    virtual void marcaTodas(bool marca) = 0;
    virtual void filtro(int opcao) = 0;

    const QString& pastaPrograma() const { return m_pastaPrograma; }
    const LayoutTela& layout() const { return m_layout; }

    // True while code changes the marks, the rows or the box: the handlers then do nothing.
    bool m_selecionando = false;

private:
    void Drive1_Change();
    void Dir1_Change();

    QString m_pastaPrograma;
    LayoutTela m_layout;
};

} // namespace zev
