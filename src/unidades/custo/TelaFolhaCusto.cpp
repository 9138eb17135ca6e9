/*
 * Builds and runs the cost sheet that the cost screens share: a unit list, four grids over four
 * matrices, and a list of stored groups whose current row decides what is shown. The constructor
 * prepares the profile and the matrices; criaLayout must then create the controls before ligaFolha
 * connects and fills them. Choosing a row of the list runs MontaTelaCusto, which the derived
 * screen supplies. A command starts in InicioComando, which settles pending edits, and a save ends
 * in AposGravar, which queries the list again and returns to the written group. m_blnCarregando is
 * raised while code itself loads or moves the list.
 */
#include "unidades/custo/TelaFolhaCusto.h"

#include "controls/Teclado.h"
#include "core/EstadoGlobal.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QScopedValueRollback>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <utility>

namespace zev {

using namespace platform;
using namespace unidades;

// Gathers in one place what differs between the kinds, so the screen code can read the profile
// instead of testing the kind. The helper takes the texts in the order mine, plant, water; any
// kind that is neither of the first two gets the third. The texts are decoded as UTF-8 because the
// captions have accented letters.
PerfilCustoGrupo PerfilCustoGrupo::De(UnidadeCusto tipo)
{
    const bool mina = tipo == UnidadeCusto::Mina;
    const bool agua = tipo == UnidadeCusto::AguaMineral;
    const auto de = [tipo](const char* daMina, const char* daUsina, const char* daAgua) {
        return QString::fromUtf8(tipo == UnidadeCusto::Mina ? daMina : tipo == UnidadeCusto::Usina ? daUsina : daAgua);
    };
    PerfilCustoGrupo p;
    p.tipo = tipo;
    p.folha = PerfilFolhaCusto::De(tipo);
    p.nome = de("frmCustoLavraMina", "frmCustoTratamentoUsina", "frmCustoProducaoAgua");
    p.legenda = de("Custo da Lavra", "Custos do Beneficiamento", "Custo da Água Mineral ou Potável de Mesa");
    p.legendaItens = de("Itens do Custo de Lavra no Ano-Base:", "Itens do Custo de Beneficiamento no Ano-Base:",
                        "Itens do Custo de Água Mineral ou Potável de Mesa no Ano-Base:");
    p.legendaUnitario = agua ? QStringLiteral("R$/Litro") : QStringLiteral("R$/ Unidade de Medida");
    p.larguraDescricao = agua ? 4935 : 4635;
    // The plants' and complexes' tool bar is right-aligned over the list, as wide and tall as its buttons need.
    p.altura = mina ? 0 : 7160;
    // A zero height makes the constructor leave the window's size alone, so the mine screen does
    // not set one here.
    p.largura = mina ? 0 : 9580;
    p.barraEsquerda = mina ? 60 : 7545;
    p.barraTopo = mina ? 30 : 4410;
    p.barraLargura = mina ? 1815 : 1890;
    // These are field names, not captions. The unit and group fields form the key of the stored
    // groups' list and are what localiza reads, so they must match the names the queries return.
    p.campoUnidade = de("IdMina", "IdUsina", "IdAguaMineral");
    p.campoTextoUnidade = de("DescMina", "DescUsina", "DescAguaMineral");
    p.campoGrupo = de("IdGrupoMinerio", "IdGrupoProdutoBeneficiado", "IdUsoDestinacao");
    p.campoProducao = de("ProducAnoBase", "ProducaoAnoBase", "Produção ano base");
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    // One width per column of the list below, in the same order. The mine's add up to 1800 + 2500
    // + 1900 + 1500 + 1400 = 9100 twips, inside the list's 9405.
    const QVector<int> largura = mina   ? QVector<int>{1800, 2500, 1900, 1500, 1400}
                                 : agua ? QVector<int>{2900, 1900, 1800, 1500, 1300}
                                        : QVector<int>{1500, 3000, 1800, 1300, 1300};
    // Each entry gives the field, then the caption, then the width. The water kind reads several
    // fields under other names than the mines and plants, so a renamed query column has to be
    // followed here too.
    p.colunasLista = {
        {agua ? QStringLiteral("Usina") : p.campoTextoUnidade, de("Mina", "Usina", "Complexo de Envasamento/Balneário"),
         largura.value(0)},
        {de("DescGrupoMinerio", "DescGrupoProdutoBeneficiado", "Uso/Destinação da água"),
         de("Minério(s) Produzido(s)", "Produto(s) Beneficiado(s) Produzido(s)", "Uso/Destinação da água"),
         largura.value(1)},
        {p.campoProducao, QStringLiteral("Produção no Ano-Base"), largura.value(2), direita},
        {agua ? QStringLiteral("Custo total") : QStringLiteral("TotalCusto"),
         agua ? QStringLiteral("Custo total") : QStringLiteral("Custo Total"), largura.value(3), direita},
        {agua ? QStringLiteral("Custo médio") : QStringLiteral("CustoMedio"), QStringLiteral("Custo Unitário"),
         largura.value(4), direita},
    };
    return p;
}

// The base is initialised first and reads the name and caption before the profile is moved into
// m_perfil; the body must therefore use m_perfil, never the parameter. The item matrix starts
// without rows and is filled later, while production and price have one row each and the totals
// two.
TelaFolhaCusto::TelaFolhaCusto(PerfilCustoGrupo perfil, QWidget* parent)
    : TelaCapitulo(perfil.nome, perfil.legenda, parent), m_perfil(std::move(perfil)), m_chave(g.chaveRelatorio()),
      m_layout(this), m_xaItensCusto(std::make_shared<MatrizGrade>(0, kColunasCusto)),
      m_xaProducao(std::make_shared<MatrizGrade>(1, kColunasCusto)),
      m_xaCustoTotal(std::make_shared<MatrizGrade>(2, kColunasCusto)),
      m_xaPrecoVenda(std::make_shared<MatrizGrade>(1, kColunasCusto))
{
    DefineDicasBarra(QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    DefineTiposMonitorados({QStringLiteral("zev::GradeMatriz"), QStringLiteral("QRadioButton"),
                            QStringLiteral("QPushButton"), QStringLiteral("zev::UCComboBox"),
                            QStringLiteral("QLineEdit")});
    if (m_perfil.altura > 0)
        DefineTamanhoTwips(m_perfil.altura, m_perfil.largura);
}

TelaFolhaCusto::~TelaFolhaCusto()
{
    // The controls outlive this part of the screen: a grid that ends its pending edit while it is destroyed must
    // not reach the screen's handlers.
    for (QObject* controle : findChildren<QObject*>())
        controle->disconnect(this);
}

// The menu colour of a cell closed for input.
QColor TelaFolhaCusto::CorFechada()
{
    return QColor(0xF0, 0xF0, 0xF0);
}

// The order of the rows matters: it sets the focus order, and the overlaid controls come last so
// that they are created above the sheet. The four numbers are left, top, width and height in
// twips. On the mine screen the cost grid starts at 1800 and is 2220 high, ending at 4020, just
// above the totals at 4065; a change of one height has to shift the grids below it.
void TelaFolhaCusto::criaLayout(const QList<ItemLayout>& moldura, const QList<ItemLayout>& proprias,
                                const QList<ItemLayout>& sobrepostas)
{
    const bool mina = m_perfil.tipo == UnidadeCusto::Mina;
    // A grid's place on the mine screen or on the others.
    const auto grade = [mina](const QString& nome, TipoControle tipo, std::array<int, 4> naMina,
                              std::array<int, 4> nasOutras) {
        const std::array<int, 4>& r = mina ? naMina : nasOutras;
        return ItemLayout{nome, tipo, {}, r[0], r[1], r[2], r[3]};
    };
    using T = TipoControle;
    QList<ItemLayout> linhas = moldura;
    linhas << grade(QStringLiteral("TDBGrid3"), T::GradeMatriz, {60, 1440, 9405, 300}, {30, 840, 9435, 300})
           << grade(QStringLiteral("TDBGrid1"), T::GradeMatriz, {60, 1800, 9405, 2220}, {30, 1200, 9435, 2220})
           << grade(QStringLiteral("msfgCustoMedioTotal"), T::GradeMatriz, {60, 4065, 9405, 525}, {30, 3465, 9435, 525})
           << grade(QStringLiteral("TDBGrid2"), T::GradeMatriz, {60, 4680, 9405, 300}, {30, 4080, 9435, 300});
    // The kind's own controls come after the sheet in the focus order.
    linhas += proprias;
    linhas << grade(QStringLiteral("TDBGridCusto"), T::GradeLista, {60, 5640, 9405, 1035}, {30, 4890, 9435, 1725});
    linhas += sobrepostas;
    m_layout.cria(linhas);
}

// Needs the controls from criaLayout. The list's columns, key and handlers are set before it is
// opened, and the sheet is filled after that.
void TelaFolhaCusto::ligaFolha()
{
    UCComboBox* unidades = UccmbMina();
    unidades->setConexao(Conexao());
    unidades->setCampoItem(m_perfil.campoUnidade);
    unidades->setCampoTexto(m_perfil.campoTextoUnidade);
    // The units in the order of their numbers.
    unidades->setSorted(false);
    PintaFundo(unidades, CorFundoCampo(unidades));
    connect(unidades, &UCComboBox::Click, this, [this] { UccmbMina_Click(); });
    // Enter in the unit list is swallowed and turned into a Tab, which moves on to the next
    // control.
    connect(unidades, &UCComboBox::TeclaDigitada, this, [unidades](int& codigo) {
        if (codigo != teclado::vbKeyReturn)
            return;
        codigo = 0;
        teclado::EnviaTab(unidades->cmbBox());
    });

    GradeLista* lista = TDBGridCusto();
    lista->defineColunas(m_perfil.colunasLista);
    // Unit and group together identify a stored row, since one unit can have several groups.
    lista->defineChave({m_perfil.campoUnidade, m_perfil.campoGrupo});
    DefineListaRegistros(lista);
    LigaListaRegistros(lista, m_blnCarregando, [this] { MontaTelaCusto(); });
    connect(lista, &GradeLista::CliqueGrade, this, [this] {
        cliqueFolha();
        HabilitaPrecoVenda();
    });
    {
        // The flag was handed to LigaListaRegistros above and is raised while the list opens. The
        // rollback object lowers it again at the end of the block, on every way out.
        const QScopedValueRollback<bool> carregando(m_blnCarregando, true);
        if (!abreLista(lista))
            MostraErro(lista->ultimoErro());
    }
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        preenchegrid();
    }
    posicionaBarra();
}

// The given size is a minimum. At 96 dpi a twip is 1/15 pixel, so the mine's 1815 by 330 twips are
// 121 by 22 pixels; a bar that asks for 140 pixels gets 140.
void TelaFolhaCusto::posicionaBarra()
{
    const QSize dica = ToolbarZEV()->sizeHint();
    // Its place in twips; taller or wider than they give, it grows to the right and downwards.
    ToolbarZEV()->setGeometry(px(m_perfil.barraEsquerda), px(m_perfil.barraTopo),
                              std::max(px(m_perfil.barraLargura), dica.width()), std::max(px(330), dica.height()));
}

// The base handles the resize first, so the bar's place set here is the last one applied.
void TelaFolhaCusto::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    posicionaBarra();
}

// Bundles the same matrices the grids show, so what the calculations write through it appears once
// the grids are refreshed.
FolhaCusto TelaFolhaCusto::folha() const
{
    return {*m_xaItensCusto, *m_xaProducao, *m_xaCustoTotal, *m_xaPrecoVenda};
}

// A negative index means that nothing is chosen. Callers must handle the empty result, as
// HabilitaPrecoVenda does.
std::optional<qint64> TelaFolhaCusto::unidadeEscolhida() const
{
    if (UccmbMina()->ListIndex() < 0)
        return std::nullopt;
    return UccmbMina()->ItemData(UccmbMina()->ListIndex());
}

void TelaFolhaCusto::carregaUnidades(const ConsultaLista& consulta)
{
    carregaLista(UccmbMina(), consulta);
}

void TelaFolhaCusto::carregaLista(UCComboBox* lista, const ConsultaLista& consulta)
{
    lista->Clear();
    lista->setQuery(consulta.sql, consulta.valores);
    if (!lista->preencheCombo())
        MostraErro(lista->erro());
}

// Makes the matching row current, or returns false and leaves the current row as it was. Without a
// group the first row of the unit matches: among (5,1), (7,2), (7,3), unit 7 alone stops at row 1,
// unit 7 with group 3 at row 2. The flag is up during the move, so callers show the group
// themselves.
bool TelaFolhaCusto::localiza(qint64 unidade, std::optional<qint64> grupo)
{
    GradeLista* lista = TDBGridCusto();
    const QScopedValueRollback<bool> carregando(m_blnCarregando, true);
    for (int r = 0;; ++r) {
        // Read through the list, a row's field counts the list's groups on to the row.
        const QVariant daUnidade = lista->campo(r, m_perfil.campoUnidade);
        // This test must follow the read above. Reading a row is what extends the count, so
        // testing first could end the search before rows not yet counted.
        if (r >= lista->registrosContados())
            return false;
        if (daUnidade.toLongLong() == unidade &&
            (!grupo || lista->campo(r, m_perfil.campoGrupo).toLongLong() == *grupo)) {
            lista->moveTo(r);
            return true;
        }
    }
}

// ---- the frame's hooks ---------------------------------------------------------------------------------------------

// The rows the list holds so far (it counts its units' rows as it reaches them): only whether there are any is asked.
int TelaFolhaCusto::QuantidadeRegistros() const
{
    return TDBGridCusto()->registrosContados();
}

void TelaFolhaCusto::MontaTela()
{
    const QScopedValueRollback<bool> carregando(m_blnCarregando, true);
    MontaTelaCusto();
}

// Brings the sheet up to date before any command: the derived screen's click handling first, then
// the open cost edit, then the price. The totals come last because they depend on what the earlier
// steps store.
void TelaFolhaCusto::InicioComando(int)
{
    cliqueFolha();
    TDBGrid1()->confirmaEdicao();
    TDBGrid2_LostFocus();
    somagrid();
}

void TelaFolhaCusto::AposGravar(int modo)
{
    // Takes the written unit and group and empties the member in one step, so a later call without
    // a new write returns at once instead of jumping to an old group.
    const auto gravado = std::exchange(m_gravado, std::nullopt);
    if (!gravado)
        return;
    {
        const QScopedValueRollback<bool> carregando(m_blnCarregando, true);
        if (!TDBGridCusto()->reconsulta())
            MostraErro(TDBGridCusto()->ultimoErro());
    }
    // After an insert (mode 1), screens that ask for it go to the unit's first group in the list,
    // not necessarily the new one. After a change the very group written is looked up.
    const bool primeira = modo == 1 && novoNaPrimeiraDaUnidade();
    localiza(gravado->first, primeira ? std::nullopt : std::optional<qint64>(gravado->second));
    const auto preenchendo = PreenchimentoPorCodigo();
    const QScopedValueRollback<bool> carregando(m_blnCarregando, true);
    // Called explicitly because localiza only moves the row. It also runs when the group was not
    // found, and then shows whatever row the list is on.
    MontaTelaCusto();
}

// Only refreshes the list, with the flag raised; showing the next group is not done here.
void TelaFolhaCusto::AposExcluir()
{
    const QScopedValueRollback<bool> carregando(m_blnCarregando, true);
    if (!TDBGridCusto()->reconsulta())
        MostraErro(TDBGridCusto()->ultimoErro());
}

// With no stored group there is nothing to go back to, so the bar takes its empty state.
void TelaFolhaCusto::AposNovo()
{
    if (QuantidadeRegistros() == 0)
        DefineEstado(EstadoBarra::Vazio);
}

void TelaFolhaCusto::TeclaEsc()
{
    // Esc has no command on these screens.
}

// Always returns false, so a check can report and refuse in one statement. The cost grid is
// redrawn after the message is closed.
bool TelaFolhaCusto::recusa()
{
    MsgBox(TextoMensagem(109), vbInformation, m_perfil.legenda);
    TDBGrid1()->atualiza();
    return false;
}

} // namespace zev
