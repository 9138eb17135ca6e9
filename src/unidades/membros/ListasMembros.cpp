/*
 * Lays out and runs the lists with which a user composes a set of units. ItensSelecaoMembros gives
 * the layout rows, and ControlesMembrosDe finds the controls made from them by the same names.
 * Each entry carries its whole Membro in item data, so the lists themselves are the state:
 * membros() reads the set back from lstMatriz, and m_origem tells which candidate list the next
 * addition takes from. When another set is shown, mostraMembros has to run before
 * mostraCandidatos, which leaves out what lstMatriz holds at that moment.
 */
#include "unidades/membros/ListasMembros.h"

#include "controls/Teclado.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

namespace zev::unidades {

namespace {

enum Papel { PapelId = Qt::UserRole, PapelTipo, PapelProprietario, PapelDescricao };

} // namespace

QVector<ItemLayout> ItensSelecaoMembros(const QString& legendaSelecao, const QString& legendaMembros, int largura,
                                        bool complexos)
{
    const auto item = [](const QString& nome, TipoControle tipo, const QString& legenda, int l, int t, int w, int h,
                         const QString& conteiner = {}) {
        return ItemLayout{nome, tipo, legenda, l, t, w, h, 0, conteiner};
    };
    const QString s = QStringLiteral("fraSelecaoMatriz");
    using T = TipoControle;
    // The candidate frames stacked on the left: three of 1005 twips, or two of 1485.
    const int altura = complexos ? 1005 : 1485;
    // With complexes a list is 1005 - 360 = 645 twips high, without them 1485 - 360 = 1125.
    const int alturaLista = altura - 360;
    // The member frame ends 60 twips before the right edge: at a width of 11000 it is 5240 wide
    // and its list 5060. The complexes' rows are given in both cases, because ListasMembros
    // connects to lstAguaMineral whether the screen uses it or not.
    QVector<ItemLayout> linhas{
        item(s, T::Moldura, legendaSelecao, 0, 30, largura, 3405),
        item(QStringLiteral("fraMina"), T::Moldura, QStringLiteral("Mina(s) deste ZEV:"), 60, 250, 4590, altura, s),
        item(QStringLiteral("lstMina"), T::Lista, {}, 90, 240, 4410, alturaLista, QStringLiteral("fraMina")),
        item(QStringLiteral("fraUsina"), T::Moldura, QStringLiteral("Usina(s) deste ZEV:"), 60, complexos ? 1300 : 1860,
             4590, altura, s),
        item(QStringLiteral("lstUsina"), T::Lista, {}, 90, 240, 4410, alturaLista, QStringLiteral("fraUsina")),
        item(QStringLiteral("fraAguaMineral"), T::Moldura,
             QStringLiteral("Complexo(s) de Envasamento e/ou Balneário(s) deste ZEV:"), complexos ? 60 : 2520,
             complexos ? 2340 : 2400, 4590, 1005, complexos ? s : QString()),
        item(QStringLiteral("lstAguaMineral"), T::Lista, {}, 90, 240, 4410, 645, QStringLiteral("fraAguaMineral")),
        item(QStringLiteral("cmdAdicionar"), T::Botao, QStringLiteral("Adicionar"), 4710, 1230, 930, 495, s),
        item(QStringLiteral("cmdRemover"), T::Botao, QStringLiteral("Remover"), 4710, 1830, 930, 495, s),
        item(QStringLiteral("fraMatriz"), T::Moldura, legendaMembros, 5700, 250, largura - 5760, 3090, s),
        item(QStringLiteral("lstMatriz"), T::Lista, {}, 90, 240, largura - 5940, 2760, QStringLiteral("fraMatriz")),
    };
    return linhas;
}

// The lists and buttons must exist by the time ListasMembros is built, as it installs its event
// filter on each of them; a frame may be null.
ControlesMembros ControlesMembrosDe(const LayoutTela& layout)
{
    ControlesMembros c;
    c.lstMina = layout.controle<QListWidget>(QStringLiteral("lstMina"));
    c.lstUsina = layout.controle<QListWidget>(QStringLiteral("lstUsina"));
    c.lstAguaMineral = layout.controle<QListWidget>(QStringLiteral("lstAguaMineral"));
    c.lstMatriz = layout.controle<QListWidget>(QStringLiteral("lstMatriz"));
    c.fraMina = layout.controle(QStringLiteral("fraMina"));
    c.fraUsina = layout.controle(QStringLiteral("fraUsina"));
    c.fraAguaMineral = layout.controle(QStringLiteral("fraAguaMineral"));
    c.cmdAdicionar = layout.controle<QPushButton>(QStringLiteral("cmdAdicionar"));
    c.cmdRemover = layout.controle<QPushButton>(QStringLiteral("cmdRemover"));
    return c;
}

// Both callbacks must hold a function, since calling an empty std::function throws.
ListasMembros::ListasMembros(const ControlesMembros& controles, std::function<void(QWidget*)> aoEditar,
                             std::function<void()> aoAdicionar, QObject* parent)
    : QObject(parent), m_c(controles), m_aoEditar(std::move(aoEditar)), m_aoAdicionar(std::move(aoAdicionar))
{
    // A click on an entry, or the keys that select one. The focus passing through a list on its way to the
    // buttons makes an entry current without selecting it: that picks nothing, and the unit chosen before stays
    // the one "Adicionar" takes.
    const auto escolhe = [this](QListWidget* lista, Origem origem) {
        connect(lista, &QListWidget::itemClicked, this, [this, origem] { m_origem = origem; });
        // Clearing a selection emits this signal too; the test for a selected entry keeps m_origem
        // unchanged then.
        connect(lista, &QListWidget::itemSelectionChanged, this, [this, lista, origem] {
            if (!lista->selectedItems().isEmpty())
                m_origem = origem;
        });
    };
    escolhe(m_c.lstMina, Origem::Mina);
    escolhe(m_c.lstUsina, Origem::Usina);
    escolhe(m_c.lstAguaMineral, Origem::Agua);
    // Picking a member leaves no candidate list as the source, so "Adicionar" moves nothing until
    // a candidate is picked again.
    escolhe(m_c.lstMatriz, Origem::Nenhuma);
    connect(m_c.cmdAdicionar, &QPushButton::clicked, this, [this] {
        m_aoEditar(m_c.cmdAdicionar);
        adiciona();
        m_aoAdicionar();
    });
    connect(m_c.cmdRemover, &QPushButton::clicked, this, [this] {
        m_aoEditar(m_c.cmdRemover);
        remove();
    });
    for (QWidget* w : {static_cast<QWidget*>(m_c.lstMina), static_cast<QWidget*>(m_c.lstUsina),
                       static_cast<QWidget*>(m_c.lstAguaMineral), static_cast<QWidget*>(m_c.lstMatriz),
                       static_cast<QWidget*>(m_c.cmdAdicionar), static_cast<QWidget*>(m_c.cmdRemover)})
        w->installEventFilter(this);
}

// A character typed on the lists or the buttons puts the screen into the edited state; Enter moves the focus on.
bool ListasMembros::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        auto* controle = static_cast<QWidget*>(objeto);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            teclado::EnviaTab(controle);
            // Consumed, so that Enter on a button moves the focus without also reaching the
            // button.
            return true;
        }
        // Arrow keys have no text and Tab or Escape give control characters, so they mark no edit.
        // A space is printable and does, even on a button.
        if (!tecla->text().isEmpty() && tecla->text().at(0).isPrint())
            m_aoEditar(controle);
    }
    return QObject::eventFilter(objeto, evento);
}

// The description is stored beside the shown text because that text may be the substitute
// NomeVisivel gives a nameless unit, which must not come back as the unit's description. Building
// the entry with the list appends it and makes the list its owner.
void ListasMembros::acrescenta(QListWidget* lista, const Membro& membro)
{
    auto* item = new QListWidgetItem(NomeVisivel(membro), lista);
    item->setData(PapelId, membro.id);
    item->setData(PapelTipo, static_cast<int>(membro.tipo));
    item->setData(PapelProprietario, membro.proprietario);
    item->setData(PapelDescricao, membro.descricao);
}

Membro ListasMembros::MembroDoItem(const QListWidget* lista, int linha)
{
    const QListWidgetItem* item = lista->item(linha);
    return {static_cast<TipoMembro>(item->data(PapelTipo).toInt()), item->data(PapelId).toLongLong(),
            item->data(PapelDescricao).toString(), item->data(PapelProprietario).toString()};
}

QListWidget* ListasMembros::listaDe(TipoMembro tipo) const
{
    switch (tipo) {
    case TipoMembro::Mina:
        return m_c.lstMina;
    case TipoMembro::Usina:
        return m_c.lstUsina;
    case TipoMembro::Agua:
        break;
    }
    return m_c.lstAguaMineral;
}

void ListasMembros::mostraCandidatos(const CandidatosMembros& candidatos)
{
    // Neither this fill nor mostraMembros enables or disables a list: the caller runs
    // aplicaDisponibilidade once both are filled.
    const QList<Membro> membrosAgora = membros();
    const auto preenche = [&](QListWidget* lista, const QList<Membro>& unidades) {
        lista->clear();
        for (const Membro& m : unidades)
            if (!membrosAgora.contains(m))
                acrescenta(lista, m);
    };
    preenche(m_c.lstMina, candidatos.minas);
    preenche(m_c.lstUsina, candidatos.usinas);
    preenche(m_c.lstAguaMineral, candidatos.complexos);
}

void ListasMembros::mostraMembros(const QList<Membro>& membros)
{
    m_c.lstMatriz->clear();
    for (const Membro& m : membros)
        acrescenta(m_c.lstMatriz, m);
}

void ListasMembros::limpaMembros()
{
    m_c.lstMatriz->clear();
}

QList<Membro> ListasMembros::membros() const
{
    QList<Membro> lista;
    for (int i = 0; i < m_c.lstMatriz->count(); ++i)
        lista << MembroDoItem(m_c.lstMatriz, i);
    return lista;
}

bool ListasMembros::adiciona()
{
    QListWidget* origem = m_origem == Origem::Mina    ? m_c.lstMina
                          : m_origem == Origem::Usina ? m_c.lstUsina
                          : m_origem == Origem::Agua  ? m_c.lstAguaMineral
                                                      : nullptr;
    bool moveu = false;
    // Focus alone can make an entry current without selecting it, so both are tested. With
    // Origem::Nenhuma the pointer is null and nothing moves.
    if (origem != nullptr && origem->currentRow() >= 0 && origem->currentItem()->isSelected()) {
        const int linha = origem->currentRow();
        acrescenta(m_c.lstMatriz, MembroDoItem(origem, linha));
        // takeItem ends the list's ownership, so the entry is deleted here, after its unit was
        // copied out.
        delete origem->takeItem(linha);
        // Qt makes a neighbour current when the current entry is taken out. Without this reset a
        // second press could move a unit nobody picked: with mine 2 taken from 1, 2 and 3, mine 1
        // or 3 would follow.
        origem->setCurrentRow(-1);
        origem->clearSelection();
        moveu = true;
    }
    aplicaDisponibilidade();
    return moveu;
}

bool ListasMembros::remove()
{
    QListWidget* lista = m_c.lstMatriz;
    if (lista->count() == 0)
        return false;
    bool moveu = false;
    if (lista->currentRow() >= 0 && lista->currentItem()->isSelected()) {
        const int linha = lista->currentRow();
        const Membro membro = MembroDoItem(lista, linha);
        // The kind stored in the entry decides the list, not m_origem. The unit goes to the end:
        // mine 2 returned to a list of 1 and 3 stands last until the candidates are filled again.
        acrescenta(listaDe(membro.tipo), membro);
        delete lista->takeItem(linha);
        lista->setCurrentRow(-1);
        lista->clearSelection();
        moveu = true;
    }
    // A candidate list that was empty, and so disabled, becomes usable again with the unit just
    // returned.
    aplicaDisponibilidade();
    return moveu;
}

void ListasMembros::aplicaDisponibilidade()
{
    for (const auto& [lista, moldura] : {std::pair{m_c.lstMina, m_c.fraMina}, std::pair{m_c.lstUsina, m_c.fraUsina},
                                         std::pair{m_c.lstAguaMineral, m_c.fraAguaMineral}}) {
        const bool tem = lista->count() > 0;
        lista->setEnabled(tem);
        if (moldura != nullptr)
            moldura->setEnabled(tem);
    }
}

} // namespace zev::unidades
