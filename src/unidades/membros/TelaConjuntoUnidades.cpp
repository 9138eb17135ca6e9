/*
 * Runs a chapter screen whose records are numbered sets of the report's units. Showing a stored
 * set, returning to one after a save and clearing the screen all pass through DefineLayout, which
 * reads the units again and chooses between the single unit's name and the member lists. MontaTela
 * is the reading path: the members, the screen's own data, the arrangement, then the display. A
 * save leaves its number in m_gravado, with which AposGravar requeries the list and returns to
 * that set. While code moves the list, m_carregando keeps the move from redrawing the screen.
 */
#include "unidades/membros/TelaConjuntoUnidades.h"

#include "controls/GradeLista.h"
#include "core/EstadoGlobal.h"

#include <QLineEdit>
#include <QListWidget>

namespace zev {

using namespace unidades;

// Creates no controls: the derived screen calls criaControles with its own rows. DefineLayout,
// MontaTela and LimpaCampos need that done first, since m_membros is null until then. The base is
// built before the members, so it reads the name and caption before perfil is moved from.
TelaConjuntoUnidades::TelaConjuntoUnidades(PerfilConjunto perfil, QWidget* parent)
    : TelaCapitulo(perfil.nomeTela, perfil.legenda, parent), m_conjunto(std::move(perfil)), m_chave(g.chaveRelatorio()),
      m_layout(this)
{
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("QLineEdit"), QStringLiteral("QListWidget"), QStringLiteral("QPushButton"),
                            QStringLiteral("zev::GradeMatriz")});
}

TelaConjuntoUnidades::~TelaConjuntoUnidades()
{
    // The child widgets are destroyed by the base class's destructor, after this class's members
    // are gone. A signal sent while they die would run a handler such as the RegistroMovido lambda
    // on those members, so each child is cut off from this object first.
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

void TelaConjuntoUnidades::criaControles(const QVector<ItemLayout>& proprias)
{
    const int l = m_conjunto.largura;
    QVector<ItemLayout> linhas{
        {QStringLiteral("fraCriaMatriz"), TipoControle::Moldura, m_conjunto.legendaUnica, 0, 120, l, 645},
        {QStringLiteral("txtMatriz"),
         TipoControle::Texto,
         {},
         120,
         240,
         l - 240,
         315,
         255,
         QStringLiteral("fraCriaMatriz")}};
    linhas << ItensSelecaoMembros(m_conjunto.legendaSelecao, m_conjunto.legendaMembros, l, m_conjunto.complexos)
           << proprias
           << ItemLayout{QStringLiteral("TDBGridBalancoMatriz"), TipoControle::GradeLista, {}, 0, 0, l, 1335};
    m_layout.cria(linhas);
    // The complexes' frame is only hidden, not left out, because the loop below looks up
    // lstAguaMineral by name whatever the profile says.
    if (!m_conjunto.complexos)
        m_layout.controle(QStringLiteral("fraAguaMineral"))->hide();

    QLineEdit* nome = txtMatriz();
    PintaFundo(nome, CorFundoCampo(nome));
    MonitoraCampo(nome, {RegraDigitacao::Maiusculas});
    for (const char* nomeLista : {"lstMina", "lstUsina", "lstAguaMineral", "lstMatriz"}) {
        QListWidget* lst = lista(QLatin1String(nomeLista));
        lst->setSelectionMode(QAbstractItemView::SingleSelection);
        PintaFundo(lst, CorFundoCampo(lst));
    }
    m_membros = new ListasMembros(
        ControlesMembrosDe(m_layout), [this](QWidget* controle) { SetaTooBox(controle); },
        [this] { Marcas().restaura(lista(QStringLiteral("lstMatriz"))); }, this);

    GradeLista* conjuntos = TDBGridBalancoMatriz();
    // Alone, the description column takes the screen's width less 600 (8400 of 9000); with further
    // columns it keeps a fixed 3600 to leave them room.
    QVector<ColunaLista> colunas{{m_conjunto.membros->colunaDescricao, m_conjunto.legendaLista,
                                  m_conjunto.colunasLista.isEmpty() ? l - 600 : 3600}};
    conjuntos->defineColunas(colunas << m_conjunto.colunasLista);
    conjuntos->defineChave({m_conjunto.membros->colunaConjunto});
    DefineListaRegistros(conjuntos);
    connect(conjuntos, &GradeLista::RegistroMovido, this, [this](int motivo) {
        if (motivo != GradeLista::adRsnMove || m_carregando)
            return;
        {
            // The inner block ends the life of the MostraRegistro object before
            // estadoConformeRegistros runs, so it covers only the filling of the controls.
            const auto mostrando = MostraRegistro();
            MontaTela();
        }
        estadoConformeRegistros();
    });
}

void TelaConjuntoUnidades::abreConjuntos()
{
    // The flag goes back to its former value on every way out, so a failed open does not leave the
    // list deaf to the user's moves.
    const QScopedValueRollback<bool> carregando(m_carregando, true);
    GradeLista* conjuntos = TDBGridBalancoMatriz();
    if (!conjuntos->abreComando(m_chave, m_conjunto.comando, {{m_conjunto.membros->colunaTipo, m_conjunto.tipo}},
                                m_conjunto.membros->colunaConjunto))
        MostraErro(conjuntos->ultimoErro());
}

QLineEdit* TelaConjuntoUnidades::txtMatriz() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("txtMatriz"));
}

QListWidget* TelaConjuntoUnidades::lista(const QString& nome) const
{
    return m_layout.controle<QListWidget>(nome);
}

GradeLista* TelaConjuntoUnidades::TDBGridBalancoMatriz() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("TDBGridBalancoMatriz"));
}

std::optional<qint64> TelaConjuntoUnidades::conjuntoAtual() const
{
    const GradeLista* conjuntos = TDBGridBalancoMatriz();
    // Without a current record there is no number to give: MontaTela then clears the screen, and a
    // change or deletion fails before reaching altera or exclui.
    if (!conjuntos->temRegistroAtual())
        return std::nullopt;
    return conjuntos->campo(m_conjunto.membros->colunaConjunto).toLongLong();
}

void TelaConjuntoUnidades::DefineLayout()
{
    UnidadesRelatorio unidades;
    QSqlError erro;
    // A failed read leaves m_unica and m_modoLista as they were, so the two still agree: list mode
    // is on exactly when there is no single unit.
    if (!LeUnidadesRelatorio(m_chave, unidades, &erro)) {
        MostraErro(erro);
        return;
    }
    // For a screen that takes no complexes, a report with one mine and two complexes still has a
    // single unit.
    m_unica = UnidadeUnica(unidades, m_conjunto.complexos);
    // A report without units keeps the member lists, empty: a save is then refused for want of members.
    const bool antes = std::exchange(m_modoLista, !m_unica);
    m_layout.controle(QStringLiteral("fraSelecaoMatriz"))->setVisible(m_modoLista);
    m_layout.controle(QStringLiteral("fraCriaMatriz"))->setVisible(!m_modoLista);
    // Placed again only when the arrangement changes: a set picked in the list leaves the work area where the
    // user scrolled it.
    if (!m_posicionada || antes != m_modoLista)
        posiciona();
    m_posicionada = true;
    // This is the starting name of a set not yet stored; MontaTela writes the stored description
    // over it.
    if (m_unica)
        txtMatriz()->setText(NomeVisivel(*m_unica));
    else
        PreencheLists();
}

void TelaConjuntoUnidades::PreencheLists()
{
    CandidatosMembros candidatos;
    QSqlError erro;
    if (!LeCandidatos(m_chave, *m_conjunto.membros, m_conjunto.tipo, candidatos, &erro))
        MostraErro(erro);
    if (!m_conjunto.complexos)
        candidatos.complexos.clear();
    m_membros->mostraCandidatos(candidatos);
    m_membros->aplicaDisponibilidade();
}

QList<Membro> TelaConjuntoUnidades::membrosTela() const
{
    if (m_modoLista)
        return m_membros->membros();
    return m_unica ? QList<Membro>{*m_unica} : QList<Membro>{};
}

QString TelaConjuntoUnidades::descricaoTela() const
{
    return m_modoLista ? DescricaoMembros(m_membros->membros()) : txtMatriz()->text().trimmed();
}

// ---- the frame's hooks -------------------------------------------------------------------------------------

int TelaConjuntoUnidades::QuantidadeRegistros() const
{
    return TDBGridBalancoMatriz()->totalRegistros();
}

void TelaConjuntoUnidades::LimpaCampos()
{
    // The members are emptied before DefineLayout, whose PreencheLists works out the availability
    // of the units again and must find the cleared list.
    m_membros->limpaMembros();
    limpaConteudo();
    DefineLayout();
}

void TelaConjuntoUnidades::MontaTela()
{
    const std::optional<qint64> id = conjuntoAtual();
    if (!id) {
        LimpaCampos();
        return;
    }
    QList<Membro> membros;
    QSqlError erro;
    // leConteudo runs only when the members were read, and erro holds the failure of whichever
    // stopped. It only reads; mostraConteudo displays the data once the arrangement is settled.
    if (!LeMembros(m_chave, *m_conjunto.membros, m_conjunto.tipo, *id, membros, &erro) || !leConteudo(*id, erro)) {
        // Nothing of the set shown before stays under this one's name, where a save would store it.
        LimpaCampos();
        MostraErro(erro);
        return;
    }
    m_membros->mostraMembros(membros);
    DefineLayout();
    // The single unit's set shows the name it was stored under.
    if (!m_modoLista)
        txtMatriz()->setText(TDBGridBalancoMatriz()->campo(m_conjunto.membros->colunaDescricao).toString());
    mostraConteudo();
}

bool TelaConjuntoUnidades::IncluirRegistro()
{
    qint64 id = 0;
    QSqlError erro;
    if (!inclui(id, erro)) {
        RegistraErro(erro);
        return false;
    }
    // Kept for AposGravar, since the list does not hold the new set until it is requeried.
    m_gravado = id;
    return true;
}

bool TelaConjuntoUnidades::AlterarRegistro()
{
    const std::optional<qint64> id = conjuntoAtual();
    QSqlError erro;
    if (!id || !altera(*id, erro)) {
        RegistraErro(erro);
        return false;
    }
    m_gravado = id;
    return true;
}

bool TelaConjuntoUnidades::ExcluirRegistro()
{
    const std::optional<qint64> id = conjuntoAtual();
    QSqlError erro;
    if (!id || !exclui(*id, erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

void TelaConjuntoUnidades::AposGravar(int)
{
    // Taken and emptied in one step, so that a number serves one save only.
    const std::optional<qint64> id = std::exchange(m_gravado, std::nullopt);
    if (!id)
        return;
    abreConjuntos();
    {
        // The move to the stored set is silenced like the requery, and MontaTela below shows the
        // set once instead of at each move.
        const QScopedValueRollback<bool> carregando(m_carregando, true);
        TDBGridBalancoMatriz()->localiza(m_conjunto.membros->colunaConjunto, *id);
    }
    const auto mostrando = MostraRegistro();
    MontaTela();
}

void TelaConjuntoUnidades::AposExcluir()
{
    abreConjuntos();
}

// Only ever disables the button, and so leaves its state in list mode as it was set before.
void TelaConjuntoUnidades::AjustaBotoes(EstadoBarra)
{
    // A report with a single unit has one set at most.
    if (!m_modoLista)
        botao(BotaoNovo)->setEnabled(false);
}

void TelaConjuntoUnidades::ControleAlterado(QWidget* controle)
{
    // The name refused as blank takes its normal colour back with the next key typed in it.
    if (controle == txtMatriz())
        Marcas().restaura(controle);
}

void TelaConjuntoUnidades::Form_Activate()
{
    DefineEstado(estado());
}

} // namespace zev
