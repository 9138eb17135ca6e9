/*
 * Runs the grouping screen for inputs or for machines, with one quantity grid over an array that
 * the grid and the screen share. The constructor creates the controls, then fills the array's rows
 * from the catalogue, and only then opens the groupings and loads. A stored grouping passes
 * through m_lidas: leConteudo fills it and mostraConteudo empties it into the array. On the way
 * back, the check confirms the cell being edited, and the writers take name, members and
 * quantities from the screen. After the array changes, the grid has to be told to show it again.
 */
#include "unidades/insumosmaquinas/TelaInsumosMaquinas.h"

#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/ItensLayout.h"
#include "controls/Teclado.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "platform/Twips.h"
#include "unidades/insumosmaquinas/CriticaAgrupamento.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zev {

using namespace platform;
using namespace unidades;

namespace {

const QString kPadraoQuantidade = QStringLiteral("##,##0");
constexpr int kLargura = 9465;
// Where what stands below the member lists begins in each arrangement.
constexpr int kTopoLista = 3480;
// With a single unit the member lists take no room, so everything below them moves up by 3480 -
// 840 = 2640 twips.
constexpr int kTopoUnica = 840;
constexpr int kAlturaGrupos = 1335;

bool digito(int c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// Depends on nothing but the type, so it can be called before any screen object exists, as
// conjunto does.
PerfilInsumosMaquinas PerfilInsumosMaquinas::De(TipoAgrupamento tipo)
{
    PerfilInsumosMaquinas p;
    p.tipo = tipo;
    if (tipo == TipoAgrupamento::Insumos) {
        p.nome = QStringLiteral("frmAgrupamentoInsumos");
        p.legenda = QStringLiteral("Insumos");
        p.molduraGrade = QStringLiteral("Relação dos Principais Insumos");
        p.alturaGrade = 2175;
        p.semQuantidade = QStringLiteral("Uma vez efetuado o Agrupamento é necessário informar os dados de Insumos.");
    } else {
        p.nome = QStringLiteral("frmAgrupamentoMaqEquipamentos");
        p.legenda = QStringLiteral("Máquinas e Equipamentos");
        p.molduraGrade = QStringLiteral("Relação das Principais Máquinas e Equipamentos");
        p.alturaGrade = 2535;
        p.semQuantidade =
            QStringLiteral("Uma vez efetuado o Agrupamento é necessário informar os dados de Máquinas e Equipamentos.");
    }
    return p;
}

namespace {

// Feeds the base class constructor, which runs before m_perfil is initialized; that is why it asks
// for a profile of its own instead of using the member.
PerfilConjunto conjunto(TipoAgrupamento tipo)
{
    const PerfilInsumosMaquinas p = PerfilInsumosMaquinas::De(tipo);
    PerfilConjunto c;
    c.nomeTela = p.nome;
    c.legenda = p.legenda;
    c.membros = &MembrosAgrupamento();
    c.tipo = TabelasAgrupamentoDe(tipo).letra;
    c.comando = QStringLiteral("Agrupamento_Maquinas_Insumos");
    c.legendaSelecao = QStringLiteral("Seleção das Mina(s) e Usina(s): ");
    c.legendaMembros = QStringLiteral("Agrupamento:");
    c.legendaLista = QStringLiteral("Agrupamento");
    c.largura = kLargura;
    return c;
}

} // namespace

TelaInsumosMaquinas::TelaInsumosMaquinas(TipoAgrupamento tipo, QWidget* parent)
    : TelaConjuntoUnidades(conjunto(tipo), parent), m_perfil(PerfilInsumosMaquinas::De(tipo)),
      m_tabelas(TabelasAgrupamentoDe(tipo)), m_matriz(std::make_shared<MatrizGrade>(0, kColunas))
{
    using T = TipoControle;
    const QString f = QStringLiteral("Frame2");
    // The numbers are left, top, width and height in twips; items naming Frame2 as their parent
    // are placed relative to it.
    QVector<ItemLayout> linhas{{f, T::Moldura, m_perfil.molduraGrade, 0, kTopoLista, kLargura, m_perfil.alturaGrade}};
    if (m_perfil.tipo == TipoAgrupamento::Maquinas) {
        // The ownership headings sit over pairs of grid columns: "Próprio" is 2640 wide, two
        // columns of 1320, and "Terceiros" begins where it ends, at 3810 + 2640 = 6450.
        linhas
            << ItemLayout{QStringLiteral("Label2"), T::Rotulo, QStringLiteral("Quantidade"), 3810, 360, 5565, 240, 0, f}
            << ItemLayout{QStringLiteral("Label3"), T::Rotulo, QStringLiteral("Próprio"), 3810, 600, 2640, 240, 0, f}
            << ItemLayout{QStringLiteral("Label1"), T::Rotulo, QStringLiteral("Terceiros"), 6450, 600, 2925, 240, 0, f}
            << ItemLayout{QStringLiteral("Grid1"), T::GradeMatriz, {}, 120, 840, 9225, 1590, 0, f};
    } else {
        linhas << ItemLayout{QStringLiteral("Grid1"), T::GradeMatriz, {}, 120, 360, 9225, 1650, 0, f};
    }
    criaControles(linhas);
    m_layout.ordemTabulacao({QStringLiteral("txtMatriz"), QStringLiteral("lstMina"), QStringLiteral("lstUsina"),
                             QStringLiteral("lstAguaMineral"), QStringLiteral("cmdAdicionar"),
                             QStringLiteral("cmdRemover"), QStringLiteral("lstMatriz"), QStringLiteral("Grid1"),
                             QStringLiteral("TDBGridBalancoMatriz")});
    // The inputs layout has none of these labels, so the lookup finds nothing there and the test
    // skips them.
    for (const char* rotulo : {"Label2", "Label3", "Label1"})
        if (auto* l = m_layout.controle<QLabel>(QLatin1String(rotulo)))
            l->setAlignment(Qt::AlignCenter);
    // Has to follow criaControles, which makes Grid1, and precede the loading: until it runs the
    // array has no rows, and the quantities of a grouping would have nowhere to go.
    criaGrade();
    abreConjuntos();
    Carrega();
}

void TelaInsumosMaquinas::criaGrade()
{
    QList<ItemDeclarado> itens;
    QSqlError erro;
    // A failed read is reported but does not stop the screen from opening; the grid gets a row for
    // each item the list holds by then.
    if (!LeCatalogoAgrupamento(m_tabelas, itens, &erro))
        MostraErro(erro);
    // One row per catalogue item for the life of the screen. The hidden id in column cId is what
    // ties a row to its stored quantities.
    m_matriz->redimensiona(static_cast<int>(itens.size()), kColunas);
    for (int r = 0; r < itens.size(); ++r) {
        m_matriz->setValor(r, cId, itens.at(r).id);
        m_matriz->setValor(r, cDescricao, itens.at(r).descricao);
    }
    GradeMatriz* grade = Grid1();
    const QColor fundo = CorFundoCampo(grade);
    // Makes a quantity column; with visivel false the column still exists but is hidden, locked
    // and skipped by the focus.
    const auto quantidade = [&](const QString& legenda, int largura, bool visivel = true) {
        ColunaGrade c = ColunaGrade(legenda, largura).direita().formato(kPadraoQuantidade).maximo(10).fundo(fundo);
        return visivel ? c : c.oculta().trava().semFoco();
    };
    const bool maquinas = m_perfil.tipo == TipoAgrupamento::Maquinas;
    if (maquinas) {
        grade->defineColunas({
            ColunaGrade(QStringLiteral("ID"), 600).oculta().trava().semFoco(),
            ColunaGrade(QStringLiteral("Tipo"), 3405).trava().semFoco(),
            quantidade(QStringLiteral("Adquirido no\rano-base"), 1320),
            quantidade(QStringLiteral("Não adquirido\rno ano-base"), 1320),
            quantidade(QStringLiteral("Contratado no\rano-base"), 1320),
            quantidade(QStringLiteral("Não contratado\rno ano-base"), 1320),
        });
        grade->setLinhasCabecalho(2);
        grade->setSeletoresRegistro(true);
        grade->setDirecaoEnter(GradeMatriz::DirecaoEnter::ProximaCelula);
    } else {
        // Inputs use one quantity, yet three hidden columns follow it so that the definitions
        // match the array's 2 + 4 columns in both chapters.
        grade->defineColunas({
            ColunaGrade(QStringLiteral("ID"), 600).oculta().trava().semFoco(),
            ColunaGrade(QStringLiteral("Relação dos principais insumos utilizados no ano-base"), 6810)
                .trava()
                .semFoco(),
            quantidade(QStringLiteral("Consumo Anual Aproximado"), 2160),
            quantidade({}, 600, false),
            quantidade({}, 600, false),
            quantidade({}, 600, false),
        });
        grade->setSeletoresRegistro(false);
        grade->setDirecaoEnter(GradeMatriz::DirecaoEnter::ProximaLinha);
    }
    // Grid and screen hold the same array from here on, so code that writes to m_matriz directly
    // must follow with atualiza or reassocia.
    grade->setMatriz(m_matriz);
    connect(grade, &GradeMatriz::TeclaDigitada, this, &TelaInsumosMaquinas::Grid1_TeclaDigitada);
    // Delete empties a quantity cell: a change like any other, when the cell held something.
    connect(grade, &GradeMatriz::TeclaPressionada, this, [this](int& codigo, int) {
        // While a cell is being edited Delete belongs to the editor. The id and name columns, and
        // cells already empty, are left alone so that no change is reported for them.
        GradeMatriz* g = Grid1();
        if (codigo != teclado::vbKeyDelete || g->emEdicao() || g->colunaAtual() < cQuantidade ||
            m_matriz->texto(g->linhaAtual(), g->colunaAtual()).isEmpty())
            return;
        m_matriz->setValor(g->linhaAtual(), g->colunaAtual(), QString());
        g->atualiza();
        SetaTooBox(g);
    });
}

// Setting codigo to 0 cancels the key. Enter leaves first because it only moves the focus and must
// not count as a change; digits and Backspace are reported as one.
void TelaInsumosMaquinas::Grid1_TeclaDigitada(int& codigo)
{
    if (codigo == teclado::vbKeyReturn)
        return;
    // Quantities are whole numbers; a key refused changes nothing.
    if (codigo != teclado::vbKeyBack && !digito(codigo)) {
        codigo = 0;
        return;
    }
    SetaTooBox(Grid1());
}

// ---- controls ----------------------------------------------------------------------------------------------

GradeMatriz* TelaInsumosMaquinas::Grid1() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("Grid1"));
}

// Stacks grid frame, tool bar and list of groupings, each top derived from the one above. For
// inputs with member lists: the frame is at 3480, the bar at 3480 + 2175 + 75 = 5730, the
// groupings at 5730 + 495 = 6225, and the window is 6225 + 1335 + 540 = 8100 high.
void TelaInsumosMaquinas::posiciona()
{
    const int topo = modoLista() ? kTopoLista : kTopoUnica;
    platform::posiciona(m_layout.controle(QStringLiteral("Frame2")), 0, topo, kLargura, m_perfil.alturaGrade);
    const int barra = topo + m_perfil.alturaGrade + 75;
    PosicionaBarra(7600, barra, 1785, 330);
    const int grupos = barra + 495;
    platform::posiciona(TDBGridBalancoMatriz(), 0, grupos, kLargura, kAlturaGrupos);
    // The window takes the frame's border and caption besides.
    DefineTamanhoTwips(grupos + kAlturaGrupos + 540, kLargura + 180);
}

// Places the bar again once the base handler has run. The sum repeats the one in posiciona, so a
// change to the gap or to the bar's size belongs in both.
void TelaInsumosMaquinas::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    PosicionaBarra(7600, (modoLista() ? kTopoLista : kTopoUnica) + m_perfil.alturaGrade + 75, 1785, 330);
}

// ---- showing a grouping -------------------------------------------------------------------------------------

bool TelaInsumosMaquinas::leConteudo(qint64 id, QSqlError& erro)
{
    // Only fills m_lidas; the grid keeps what it shows until mostraConteudo runs.
    return LeQuantidades(m_chave, m_tabelas, id, m_lidas, &erro);
}

// Clears from cQuantidade on, because the ids and names before it come from the catalogue and are
// not read again.
void TelaInsumosMaquinas::limpaConteudo()
{
    for (int r = 0; r < m_matriz->linhas(); ++r)
        for (int c = cQuantidade; c < kColunas; ++c)
            m_matriz->setValor(r, c, QString());
    Grid1()->reassocia();
}

void TelaInsumosMaquinas::mostraConteudo()
{
    // Takes the quantities and leaves m_lidas empty, so each showing needs its own read before it;
    // a second call without one would blank the grid.
    const QuantidadesAgrupamento quantidades = std::exchange(m_lidas, {});
    for (int r = 0; r < m_matriz->linhas(); ++r) {
        // An item with no stored line gets zeros, which clears what the previous grouping left in
        // its row. A stored item that has no row in the grid is not shown.
        const Quantidades q = quantidades.value(m_matriz->valor(r, cId).toLongLong(), Quantidades{});
        // A zero is shown as an empty cell, the same state Delete leaves. The loop covers all the
        // quantity columns, hidden ones included, so nothing old stays in them.
        for (int c = 0; c < kColunasMaquinas; ++c)
            m_matriz->setValor(r, cQuantidade + c, q.at(c) == 0 ? QString() : TextoExato(q.at(c), kPadraoQuantidade));
    }
    Grid1()->reassocia();
}

QuantidadesAgrupamento TelaInsumosMaquinas::quantidades() const
{
    return QuantidadesDaMatriz(*m_matriz, cId, cQuantidade, m_tabelas.colunas);
}

// Both inclui and altera write what this gathers, so a new grouping and a changed one are saved
// from the same three parts.
DadosAgrupamento TelaInsumosMaquinas::dadosTela() const
{
    return {descricaoTela(), membrosTela(), quantidades()};
}

// ---- the frame's hooks -------------------------------------------------------------------------------------

bool TelaInsumosMaquinas::CriticaGravacao()
{
    // A number still being typed is not yet in the array, so it is confirmed before quantities()
    // reads it. The writers read the array without confirming, and count on this having run.
    Grid1()->confirmaEdicao();
    EntradaCriticaAgrupamento e;
    e.modoLista = modoLista();
    e.membros = lista(QStringLiteral("lstMatriz"))->count();
    e.nome = txtMatriz()->text();
    e.temQuantidade = !quantidades().isEmpty();
    e.semQuantidade = m_perfil.semQuantidade;
    return Aceita(CriticaAgrupamento(e));
}

// Like altera and exclui below, hands the error back through erro and shows nothing itself.
bool TelaInsumosMaquinas::inclui(qint64& id, QSqlError& erro)
{
    return IncluiAgrupamento(m_chave, m_tabelas, dadosTela(), id, &erro);
}

bool TelaInsumosMaquinas::altera(qint64 id, QSqlError& erro)
{
    return AlteraAgrupamento(m_chave, m_tabelas, id, dadosTela(), &erro);
}

bool TelaInsumosMaquinas::exclui(qint64 id, QSqlError& erro)
{
    return ExcluiAgrupamento(m_chave, m_tabelas, id, &erro);
}

} // namespace zev
