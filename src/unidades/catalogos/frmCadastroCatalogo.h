#pragma once
// The three small dialogs that add an entry to a catalogue from the screen that lacks it: a use or destination
// (frmCadastroUso, from the buyers screens), a raw product (frmCadastroProdBruto, from the mine buyers screen)
// and an ore with its unit (frmCadastroMinerio, from the geology tab of the mineral-resources screen and from
// the plant feed screen). They are one design: a name box (and the ore's unit list below it), "&Salvar" and
// "&Cancelar", in that tab order; Save checks the name, stores the row, refills the opener's list so that it holds
// the entry (on a buyers screen every market's list of the entry's kind, each offering it at once), selects the entry
// in the market's own and closes. No button is the default one: Enter presses the button that has the
// focus, and does nothing in the name box or the unit list.
//
// A dialog does not block its opener and exists once: pressing the opener's button again brings the same
// dialog forward. It knows nothing of the opener's class: it finds the controls it reads and refills by their
// object names, as the screens name them, on the buyers screen loaded last (the one that showed it, or one loaded
// while it was open), and the ore dialog on the open screen it serves by form name:
//   buyers screens (frmMinaMercConsumidor, frmUsinaMercConsumidor, frmAguaMineralMercConsumidor):
//     optMercInterno, optMercExterno (option buttons), cmbUso_0 / cmbUso_1 and cmbProdBruto_0 / cmbProdBruto_1
//     (the lists of the internal and the external market), cmbMinerio (the chosen ore);
//   frmMinRecursosMinerais: UCCmbMinerioExistente;   frmProducaoBeneficiadaBalanco: cmbMinerio.
// A list is refilled with the query its screen last gave it. When the opener is closed while its dialog is
// open, the entry is stored and no list is touched (the ore dialog, whose openers it serves by name, says so).

#include "controls/LayoutTela.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zev {

class UCComboBox;

// The buyers screen that opens the use dialog.
enum class TipoMercado { Mina = 1, Usina = 2, AguaMineral = 3 };

class frmCadastroCatalogo : public QDialog {
    Q_OBJECT
public:
    QLineEdit* caixaNome() const;
    QPushButton* cmdSalvar() const;
    QPushButton* cmdCancelar() const;

    // Whether one of the program's open screens or dialogs bears exactly that form name.
    static bool Form_Carregado(const QString& Qual_Form);

protected:
    // nomeCaixa and rotulo: the name box's object name and label; campoExtra: the dialog has the unit list.
    frmCadastroCatalogo(const QString& nome, const QString& legenda, const QString& nomeCaixa, const QString& rotulo,
                        bool campoExtra, QWidget* parent);

    // The save (Click of the dialog's save button).
    virtual void Grava() = 0;
    // Whether a typed character is refused, and the character the box takes for it.
    virtual bool recusa(QChar caractere) const = 0;

    // The named control of an open screen; nullptr when the screen or the control is not there.
    template <class T> static T* controleDe(const QString& tela, const QString& controle);
    // Empties an opener's list and fills it again with its own query.
    void refaz(UCComboBox* lista) const;
    // The buyers screen's lists of the entry's kind, one in each market's frame (`nomes` with the market's element,
    // "cmbUso_%1"), filled again, so that each offers the entry at once: the market's own (`indice`) chooses it, the
    // other keeps its choice.
    void refazMercados(const QWidget* tela, const QString& nomes, int indice, const QString& entrada) const;
    void mensagem(const QString& texto, int icone) const;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

    // Shows the dialog's one instance without waiting, made with the arguments given before its parent; a second
    // call brings it forward.
    template <class D, class... Argumentos>
    static D* mostraUnica(QPointer<D>& instancia, QWidget* abridor, const Argumentos&... argumentos);

    LayoutTela m_layout;
    QString m_nomeCaixa;
};

class frmCadastroUso : public frmCadastroCatalogo {
    Q_OBJECT
public:
    // The dialog serves the buyers screen loaded last: the one that shows it, or one that loads while it is open
    // (AcompanhaTela), whose list it checks and refills at its save. A dialog already open keeps the market of its
    // load.
    static frmCadastroUso* Mostra(QWidget* abridor, TipoMercado tipo);
    static void AcompanhaTela(QWidget* tela, TipoMercado tipo);
    // The market's list the save checks and refills: 0 the internal market's, 1 the external's.
    int indiceMercado() const { return m_indice; }

protected:
    void Grava() override;
    bool recusa(QChar caractere) const override;

private:
    friend class frmCadastroCatalogo;
    frmCadastroUso(TipoMercado tipo, QWidget* parent);
    static QPointer<frmCadastroUso>& instancia();

    TipoMercado m_tipo;
    QPointer<QWidget> m_tela;
    int m_indice = 0;
};

class frmCadastroProdBruto : public frmCadastroCatalogo {
    Q_OBJECT
public:
    // As frmCadastroUso's, for the mine buyers screen loaded last.
    static frmCadastroProdBruto* Mostra(QWidget* abridor);
    static void AcompanhaTela(QWidget* tela);
    int indiceMercado() const { return m_indice; }

protected:
    void Grava() override;
    bool recusa(QChar caractere) const override;

private:
    friend class frmCadastroCatalogo;
    explicit frmCadastroProdBruto(QWidget* parent);
    static QPointer<frmCadastroProdBruto>& instancia();

    QPointer<QWidget> m_tela;
    int m_indice = 0;
};

class frmCadastroMinerio : public frmCadastroCatalogo {
    Q_OBJECT
public:
    // MinerioCadastrado: an ore stored for the mineral-resources screen, as its reserves tab lists it ("NAME
    // (unit)"), handed to the opener while the opener exists.
    static frmCadastroMinerio* Mostra(QWidget* abridor, std::function<void(const QString&)> MinerioCadastrado = {});
    QComboBox* cmbUnidade() const;

protected:
    void Grava() override;
    bool recusa(QChar caractere) const override;

private:
    friend class frmCadastroCatalogo;
    explicit frmCadastroMinerio(QWidget* parent);
    // Stores the ore for the opener's list and selects it there; false when the dialog stays open.
    bool gravaPara(UCComboBox* lista, const QString& nome, const QString& unidade);

    QPointer<QWidget> m_abridor;
    std::function<void(const QString&)> m_minerioCadastrado;
};

} // namespace zev
