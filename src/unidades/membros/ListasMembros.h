#pragma once
// The member lists of a screen that composes a set of the report's units (an inputs or machinery grouping, an
// energy matrix, a water balance): the candidate lists of the free mines, plants and complexes, the member list
// of the set on screen, and the buttons that move the selected unit between them. Each list entry shows the
// unit's name (NomeVisivel) and carries the whole unit, so that an entry moves unchanged and always returns to
// the candidate list of its kind. A unit stands in one list at a time: refilling the candidate lists leaves out
// the units the member list holds, stored or not yet stored.
//
// The screen creates the controls through its layout table and hands them here; it hears of every user move
// through the callbacks (the edit state before the move, the member list's normal colour after an addition).

#include "controls/LayoutTela.h"
#include "unidades/membros/MembrosUnidade.h"

#include <QList>
#include <QObject>

#include <functional>

class QListWidget;
class QPushButton;
class QWidget;

namespace zev::unidades {

struct ControlesMembros {
    QListWidget* lstMina = nullptr;
    QListWidget* lstUsina = nullptr;
    QListWidget* lstAguaMineral = nullptr;
    QListWidget* lstMatriz = nullptr;
    // The frames of the three candidate lists, enabled and disabled with them.
    QWidget* fraMina = nullptr;
    QWidget* fraUsina = nullptr;
    QWidget* fraAguaMineral = nullptr;
    QPushButton* cmdAdicionar = nullptr;
    QPushButton* cmdRemover = nullptr;
};

// The rows of the selection frame "fraSelecaoMatriz" (its caption given) with the candidate frames and lists, the
// buttons and the member frame "fraMatriz" (its caption given), for a screen `largura` twips wide. Without
// complexes the mines and plants take the frame's height and the complexes' list stands hidden outside it.
QVector<ItemLayout> ItensSelecaoMembros(const QString& legendaSelecao, const QString& legendaMembros, int largura,
                                        bool complexos = true);
// The controls of those rows, once the layout created them.
ControlesMembros ControlesMembrosDe(const LayoutTela& layout);

class ListasMembros : public QObject {
    Q_OBJECT
public:
    // Which candidate list the user picked from last.
    enum class Origem { Nenhuma, Mina, Usina, Agua };

    // aoEditar runs before every move the user asks for (whether something moves or not), with the control
    // used; aoAdicionar after a press of "Adicionar".
    ListasMembros(const ControlesMembros& controles, std::function<void(QWidget*)> aoEditar,
                  std::function<void()> aoAdicionar, QObject* parent = nullptr);

    // Fills the candidate lists with the free units, leaving out those of the member list.
    void mostraCandidatos(const CandidatosMembros& candidatos);
    // Shows the members of a set (the member list is emptied first).
    void mostraMembros(const QList<Membro>& membros);
    void limpaMembros();
    QList<Membro> membros() const;

    // The moves: the selected entry of the candidate list picked last into the member list, or the selected
    // member back to the end of the candidate list of its kind. True when something moved.
    bool adiciona();
    bool remove();
    // Each candidate list and its frame enabled when the list holds an entry, disabled when it is empty.
    void aplicaDisponibilidade();

    Origem origem() const { return m_origem; }
    const ControlesMembros& controles() const { return m_c; }

    static Membro MembroDoItem(const QListWidget* lista, int linha);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QListWidget* listaDe(TipoMembro tipo) const;
    static void acrescenta(QListWidget* lista, const Membro& membro);

    ControlesMembros m_c;
    std::function<void(QWidget*)> m_aoEditar;
    std::function<void()> m_aoAdicionar;
    Origem m_origem = Origem::Nenhuma;
};

} // namespace zev::unidades
