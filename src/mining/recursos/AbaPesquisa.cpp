/*
 * Edits one mineral-research record per mine: the answer whether there was research, the figures,
 * the map and method choices and the drilling table. MontaTela requeries the grid, and
 * MontaTelaPesq hands the record read by LePesquisa to mostra. For a save, CriticaGravacao judges
 * the screen, pesquisaDaTela gathers it and grava stores it, after which AposGravar reloads. The
 * drilling figures live in m_xaSondagem, an array shared with the grid, so a cell still being
 * typed must be confirmed before the array is read. blnAtualizandoPesq and blnMontandoTelaPesq
 * mark the stretches in which code, not the user, changes things.
 */
#include "mining/recursos/AbaPesquisa.h"

#include "controls/FocoCampo.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/RegraCritica.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "mining/recursos/CriticaPesquisa.h"
#include "mining/recursos/GeologiaMina.h"
#include "platform/Mensagens.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QToolBar>

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

const QString kTitulo = QStringLiteral("Pesquisa Mineral (no Ano-Base)");

// The greatest length of the area fields.
constexpr int kTamanhoArea = 13;
// The numeric field's decimals that leave its text as it is given.
constexpr int kSemFormato = -1;

// A typed figure as its column's value: Null when the field is empty.
QVariant numeroOuNulo(const QString& texto)
{
    // A typed 0 is a figure and is kept as 0; only an empty text becomes Null.
    return texto.isEmpty() ? QVariant() : QVariant(ValorNumerico(texto));
}

// The counterpart of numeroOuNulo: Null shows as an empty field while a stored 0 is formatted, so
// the two stay apart when the record is shown and saved again.
QString formata(const QVariant& valor, const char* padrao)
{
    return valor.isNull() ? QString() : FormataNumero(valor.toDouble(), QString::fromLatin1(padrao));
}

// Stops at the first ticked item; the save check needs to know only that there is one.
bool marcado(const QListWidget* lista)
{
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->checkState() == Qt::Checked)
            return true;
    return false;
}

// The ids of the ticked items in list order, read from the role in which CarregaCatalogos put
// them.
QList<qint64> marcados(const QListWidget* lista)
{
    QList<qint64> ids;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->checkState() == Qt::Checked)
            ids << lista->item(i)->data(Qt::UserRole).toLongLong();
    return ids;
}

// Sets the tick of every item and not just of those in ids, so the ticks of the record shown
// before disappear. An id without an item in the list is passed over. Ticking emits itemChanged,
// which is why mostra blocks the lists' signals around it.
void marca(QListWidget* lista, const QList<qint64>& ids)
{
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem* item = lista->item(i);
        item->setCheckState(ids.contains(item->data(Qt::UserRole).toLongLong()) ? Qt::Checked : Qt::Unchecked);
    }
    // Brings the list back to its top, but leaves the current row alone when nothing is ticked.
    if (!ids.isEmpty() && lista->count() > 0)
        lista->setCurrentRow(0);
}

} // namespace

AbaPesquisa::AbaPesquisa(const ChaveRelatorio& chave, QWidget* parent)
    : TelaCapitulo(QStringLiteral("AbaPesquisa"), kTitulo, parent), m_chave(chave), m_layout(this),
      m_xaSondagem(std::make_shared<MatrizGrade>(kLinhasSondagem, kColunasSondagem))
{
    ToolbarZEV()->setObjectName(QStringLiteral("ToolbarPesquisaMineral"));
    DefineDicasBarra(QStringLiteral("Selecionar Mina"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    // Every kind of input of the tab counts as an edit.
    DefineTiposMonitorados({QStringLiteral("QComboBox"), QStringLiteral("QLineEdit"), QStringLiteral("zev::UCComboBox"),
                            QStringLiteral("QPushButton"), QStringLiteral("QRadioButton"), QStringLiteral("QCheckBox"),
                            QStringLiteral("QListWidget"), QStringLiteral("zev::GradeMatriz"),
                            QStringLiteral("zev::ValorMonetario")});
    // The drilling grid exists only after this call, so the call that fills it has to follow.
    criaControles();
    PreencheGridSondagem();
}

void AbaPesquisa::criaControles()
{
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    // ValorMonetario and UCComboBox are not among the layout's own kinds; their rows carry these
    // functions to create them.
    const auto numero = [](QWidget* pai) { return new ValorMonetario(pai); };
    // A frame's name is also what its controls give as their parent, and their positions count
    // from that frame. Two of the frames, f3 and f4, lie inside f2. The odd spelling is part of
    // the names, which the accessors repeat.
    const QString f1 = QStringLiteral("FraPerquisaMineral1");
    const QString fp = QStringLiteral("fraPesquisaMineral");
    const QString f2 = QStringLiteral("FraPerquisaMineral2");
    const QString f3 = QStringLiteral("FraPerquisaMineral3");
    const QString f4 = QStringLiteral("FraPerquisaMineral4");
    const QString f5 = QStringLiteral("FraPerquisaMineral5");
    const QString f6 = QStringLiteral("FraPerquisaMineral6");
    const QString f7 = QStringLiteral("FraPerquisaMineral7");
    const QString f8 = QStringLiteral("FraPerquisaMineral8");
    const QString f9 = QStringLiteral("FraPerquisaMineral9");
    const QString f10 = QStringLiteral("FraPerquisaMineral10");
    const QString qtd = QStringLiteral("Quantidade:");
    const QString metros = QStringLiteral("Metragem Total (m):");
    using T = TipoControle;
    // clang-format off
    m_layout.cria({
        {f1, T::Moldura, {}, 0, 480, 4560, 660},
        {QStringLiteral("lblMinaPesquisaMineral"), T::Rotulo, QStringLiteral("Mina:"), 120, 300, 540, 195, 0, f1},
        {QStringLiteral("UCCmbMinaPesquisaMineral"), T::Outro, {}, 720, 240, 3720, 315, 0, f1, combo},
        {fp, T::Moldura, QStringLiteral("Houve Pesquisa Mineral no Ano-Base?"), 4680, 480, 4560, 660},
        {QStringLiteral("OptSim"), T::Opcao, QStringLiteral("Sim"), 360, 300, 900, 255, 0, fp},
        {QStringLiteral("OptNao"), T::Opcao, QStringLiteral("Não"), 1500, 300, 900, 255, 0, fp},
        {f2, T::Moldura, QStringLiteral("Levantamentos Geológicos"), 0, 1170, 4560, 1500},
        {QStringLiteral("lblAreaPerquisaMineral1"), T::Rotulo, QStringLiteral("Área (ha):"), 120, 300, 900, 195, 0, f2},
        {QStringLiteral("TxtAreaPerquisaMineral1"), T::Outro, {}, 1080, 240, 1500, 315, 0, f2, numero},
        {f3, T::Moldura, QStringLiteral("Mapa Geológico"), 120, 600, 2280, 780, 0, f2},
        {QStringLiteral("Checkbase1"), T::Marcacao, QStringLiteral("em base planimétrica"), 120, 240, 2100, 225, 0, f3},
        {QStringLiteral("Checkbase2"), T::Marcacao, QStringLiteral("em base planialtimétrica"), 120, 480, 2100, 225, 0, f3},
        {f4, T::Moldura, QStringLiteral("Escala de maior detalhe"), 2460, 600, 1980, 780, 0, f2},
        {QStringLiteral("UCCmbEscala"), T::Outro, {}, 120, 300, 1740, 315, 0, f4, combo},
        {f5, T::Moldura, QStringLiteral("Levantamentos Geofísicos"), 4680, 1170, 4560, 1500},
        {QStringLiteral("lblAreaPerquisaMineral2"), T::Rotulo, QStringLiteral("Área (ha):"), 120, 300, 900, 195, 0, f5},
        {QStringLiteral("TxtAreaPerquisaMineral2"), T::Outro, {}, 1080, 240, 1500, 315, 0, f5, numero},
        {QStringLiteral("Label4"), T::Rotulo, QStringLiteral("Métodos:"), 120, 660, 900, 195, 0, f5},
        {QStringLiteral("LstMetodos"), T::Lista, {}, 1080, 600, 3360, 810, 0, f5},
        {f6, T::Moldura, QStringLiteral("Poços"), 4680, 2700, 4560, 540},
        {QStringLiteral("lblQuantidade1"), T::Rotulo, qtd, 120, 270, 900, 195, 0, f6},
        {QStringLiteral("txtQunatidade1"), T::Outro, {}, 1020, 195, 900, 315, 0, f6, numero},
        {QStringLiteral("lblMetragemTotal1"), T::Rotulo, metros, 2040, 270, 1530, 195, 0, f6},
        {QStringLiteral("txtMetragemTotal1"), T::Outro, {}, 3600, 195, 840, 315, 0, f6, numero},
        {f7, T::Moldura, QStringLiteral("Túneis e Galerias"), 4680, 3240, 4560, 540},
        {QStringLiteral("lblQuantidade2"), T::Rotulo, qtd, 120, 270, 900, 195, 0, f7},
        {QStringLiteral("txtQunatidade2"), T::Outro, {}, 1020, 195, 900, 315, 0, f7, numero},
        {QStringLiteral("lblMetragemTotal2"), T::Rotulo, metros, 2040, 270, 1530, 195, 0, f7},
        {QStringLiteral("txtMetragemTotal2"), T::Outro, {}, 3600, 195, 840, 315, 0, f7, numero},
        {f8, T::Moldura, QStringLiteral("Trincheiras"), 4680, 3780, 4560, 540},
        {QStringLiteral("lblQuantidade3"), T::Rotulo, qtd, 120, 270, 900, 195, 0, f8},
        {QStringLiteral("txtQunatidade3"), T::Outro, {}, 1020, 195, 900, 315, 0, f8, numero},
        {QStringLiteral("lblMetragemTotal3"), T::Rotulo, metros, 2040, 270, 1530, 195, 0, f8},
        {QStringLiteral("txtMetragemTotal3"), T::Outro, {}, 3600, 195, 840, 315, 0, f8, numero},
        {f9, T::Moldura, QStringLiteral("Sondagens"), 0, 2700, 4560, 1830},
        {QStringLiteral("GridSondagem"), T::GradeMatriz, {}, 120, 240, 4320, 1500, 0, f9},
        {f10, T::Moldura, QStringLiteral("Amostragem (Material)"), 0, 4560, 4560, 1260},
        {QStringLiteral("LstAmostragem"), T::Lista, {}, 120, 240, 4320, 960, 0, f10},
        {QStringLiteral("GrdPesquisa"), T::GradeLista, {}, 4680, 4410, 4560, 1410},
    });
    // clang-format on
    for (UCComboBox* c : {UCCmbMinaPesquisaMineral(), UCCmbEscala()}) {
        c->setConexao(Conexao());
        c->setSorted(false);
        PintaFundo(c, CorFundoCampo(c));
        // The combo, each focus proxy below it and the inner combo box get the filter, since focus
        // and keys arrive at the inner widgets and not at the outer one.
        c->installEventFilter(this);
        for (QWidget* parte = c->focusProxy(); parte != nullptr; parte = parte->focusProxy())
            parte->installEventFilter(this);
        c->cmbBox()->installEventFilter(this);
    }
    UCCmbMinaPesquisaMineral()->setCampoItem(QStringLiteral("IdMina"));
    UCCmbMinaPesquisaMineral()->setCampoTexto(QStringLiteral("DescMina"));

    // Collected along the way: both areas, the drilling grid and the six figures of the three
    // kinds of works, which together go to EscDaTela.
    QList<QWidget*> figuras{TxtAreaPerquisaMineral1(), TxtAreaPerquisaMineral2(), GridSondagem()};
    for (int obra = 1; obra <= 3; ++obra) {
        ligaCampoNumerico(txtQunatidade(obra), kTamanhoObra);
        ligaCampoNumerico(txtMetragemTotal(obra), kTamanhoObra);
        figuras << txtQunatidade(obra) << txtMetragemTotal(obra);
    }
    ligaCampoNumerico(TxtAreaPerquisaMineral1(), kTamanhoArea);
    ligaCampoNumerico(TxtAreaPerquisaMineral2(), kTamanhoArea);
    // Esc in the figures and the drilling grid is the reserves tab's too: their key handlers, which mark the record
    // changed at every key, never hear it.
    EscDaTela(figuras);
    // The tab may stay hidden while the screen is open: its fields take their size now, not when first shown.
    for (ValorMonetario* campo : findChildren<ValorMonetario*>()) {
        // The event is sent directly and handled before sendEvent returns, so it may live on the
        // stack. The old size is passed as invalid, since there was no earlier layout.
        QResizeEvent tamanho(campo->size(), QSize());
        QCoreApplication::sendEvent(campo, &tamanho);
    }

    for (QListWidget* lista : {LstMetodos(), LstAmostragem()}) {
        lista->setSelectionMode(QAbstractItemView::SingleSelection);
        PintaFundo(lista, CorFundoCampo(lista));
        lista->installEventFilter(this);
    }
    // A tick is part of the item's data, so a change of it arrives as itemChanged, whether by
    // mouse, by keyboard or by code. Code that ticks items has to block the list's signals.
    connect(LstMetodos(), &QListWidget::itemChanged, this, &AbaPesquisa::LstMetodos_Click);
    connect(LstAmostragem(), &QListWidget::itemChanged, this, &AbaPesquisa::LstAmostragem_Click);

    for (QRadioButton* opcao : {OptSim(), OptNao()}) {
        pinta(opcao, CorBotao(opcao));
        opcao->installEventFilter(this);
    }
    pinta(fraPesquisaMineral(), CorBotao(fraPesquisaMineral()));
    // Chosen by the user or by code, each answer runs its handler.
    connect(OptSim(), &QRadioButton::toggled, this, [this](bool escolhida) {
        // Changing from one answer to the other makes both buttons toggle. Reacting only to the
        // one that became chosen runs one handler per change, and none when both are let go.
        if (escolhida)
            OptSim_Click();
    });
    connect(OptNao(), &QRadioButton::toggled, this, [this](bool escolhida) {
        if (escolhida)
            OptNao_Click();
    });
    for (QCheckBox* base : {Checkbase1(), Checkbase2()}) {
        // clicked comes from the user alone. The setChecked calls in mostra and Limpa do not run
        // this handler, unlike the answers above, which listen to toggled.
        connect(base, &QCheckBox::clicked, this, &AbaPesquisa::Checkbase_Click);
        base->installEventFilter(this);
    }

    connect(UCCmbMinaPesquisaMineral(), &UCComboBox::Click, this, &AbaPesquisa::UCCmbMinaPesquisaMineral_Click);
    connect(UCCmbEscala(), &UCComboBox::Click, this, &AbaPesquisa::UCCmbEscala_Click);

    GradeLista* lista = GrdPesquisa();
    lista->defineColunas({{QStringLiteral("DescMina"), QStringLiteral("Mina"), 2700},
                          {QStringLiteral("vPesquisaMineral"), QStringLiteral("Pesquisa Mineral"), 1350}});
    // There is one row per mine here, so the mine's id is key enough.
    lista->defineChave({QStringLiteral("IdMina")});
    DefineListaRegistros(lista);
    connect(lista, &GradeLista::RegistroMovido, this, &AbaPesquisa::AdoPesquisaMineral_RegistroMovido);

    GradeMatriz* grade = GridSondagem();
    connect(grade, &GradeMatriz::TeclaDigitada, this, &AbaPesquisa::GridSondagem_TeclaDigitada);
    // A key pressed in the grid marks the record changed before the cell's text reaches the array.
    connect(grade, &GradeMatriz::TeclaPressionada, this, [this](int&, int) { SetaTooBox(GridSondagem()); });
    // Handled on release, when the typed character is already in the editor's text. The text is
    // written back only if RetiraPontoInicial reports that it changed it.
    connect(grade, &GradeMatriz::TeclaSolta, this, [this](int&, int) {
        GradeMatriz* sondagem = GridSondagem();
        QString texto = sondagem->textoEdicao();
        if (sondagem->emEdicao() && RetiraPontoInicial(texto))
            sondagem->setTextoEdicao(texto);
    });
    connect(grade, &GradeMatriz::MudancaCelulaAtual, this, &AbaPesquisa::GridSondagem_MudancaCelulaAtual);
    connect(grade, &GradeMatriz::CliqueGrade, this, &AbaPesquisa::RetornaPadrao);
    // What is being typed in a cell reaches the array once the grid is left.
    connect(grade, &GradeMatriz::LostFocus, this, [this] { GridSondagem()->confirmaEdicao(); });
    // focusChanged belongs to the application and reports every change of focus in it, so the
    // lambda has to pick out the moves into the grid. The connection is kept because the
    // destructor needs it.
    m_vigiaFoco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        GradeMatriz* sondagem = GridSondagem();
        // Entered from another control: the focus given back by a popup, another window or the menu bar finds the
        // cell where the user left it.
        if (agora != nullptr && sondagem->isAncestorOf(agora) && (antes == nullptr || !sondagem->isAncestorOf(antes)) &&
            EntraOuSaiDe(sondagem, antes))
            GridSondagem_GotFocus();
    });
}

AbaPesquisa::~AbaPesquisa()
{
    // The focus leaves the controls only once they are destroyed, after the members the watch reads.
    disconnect(m_vigiaFoco);
}

// ---- controls ---------------------------------------------------------------------------------------

GradeLista* AbaPesquisa::GrdPesquisa() const
{
    // The accessors look their controls up by name, and the names and types have to match the
    // table in criaControles.
    return m_layout.controle<GradeLista>(QStringLiteral("GrdPesquisa"));
}

UCComboBox* AbaPesquisa::UCCmbMinaPesquisaMineral() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("UCCmbMinaPesquisaMineral"));
}

QGroupBox* AbaPesquisa::fraPesquisaMineral() const
{
    return m_layout.controle<QGroupBox>(QStringLiteral("fraPesquisaMineral"));
}

QRadioButton* AbaPesquisa::OptSim() const
{
    return m_layout.controle<QRadioButton>(QStringLiteral("OptSim"));
}

QRadioButton* AbaPesquisa::OptNao() const
{
    return m_layout.controle<QRadioButton>(QStringLiteral("OptNao"));
}

ValorMonetario* AbaPesquisa::TxtAreaPerquisaMineral1() const
{
    return m_layout.controle<ValorMonetario>(QStringLiteral("TxtAreaPerquisaMineral1"));
}

ValorMonetario* AbaPesquisa::TxtAreaPerquisaMineral2() const
{
    return m_layout.controle<ValorMonetario>(QStringLiteral("TxtAreaPerquisaMineral2"));
}

QCheckBox* AbaPesquisa::Checkbase1() const
{
    return m_layout.controle<QCheckBox>(QStringLiteral("Checkbase1"));
}

QCheckBox* AbaPesquisa::Checkbase2() const
{
    return m_layout.controle<QCheckBox>(QStringLiteral("Checkbase2"));
}

UCComboBox* AbaPesquisa::UCCmbEscala() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("UCCmbEscala"));
}

QListWidget* AbaPesquisa::LstMetodos() const
{
    return m_layout.controle<QListWidget>(QStringLiteral("LstMetodos"));
}

QListWidget* AbaPesquisa::LstAmostragem() const
{
    return m_layout.controle<QListWidget>(QStringLiteral("LstAmostragem"));
}

// obra is 1 to 3 and becomes the end of the control's name: 1 for the wells, 2 for tunnels and
// galleries, 3 for trenches. So txtQunatidade(2) finds "txtQunatidade2". txtMetragemTotal numbers
// them the same way.
ValorMonetario* AbaPesquisa::txtQunatidade(int obra) const
{
    return m_layout.controle<ValorMonetario>(QStringLiteral("txtQunatidade%1").arg(obra));
}

ValorMonetario* AbaPesquisa::txtMetragemTotal(int obra) const
{
    return m_layout.controle<ValorMonetario>(QStringLiteral("txtMetragemTotal%1").arg(obra));
}

GradeMatriz* AbaPesquisa::GridSondagem() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("GridSondagem"));
}

QList<ValorMonetario*> AbaPesquisa::camposNumericos() const
{
    // The order in which the fields are emptied and enabled.
    return {TxtAreaPerquisaMineral1(), TxtAreaPerquisaMineral2(), txtQunatidade(1), txtMetragemTotal(1),
            txtQunatidade(3),          txtMetragemTotal(3),       txtQunatidade(2), txtMetragemTotal(2)};
}

// The inputs that depend on the answer being Sim, which are enabled and disabled together. The
// mine and the two answers are left out: they have to stay usable when the rest is grey.
QList<QWidget*> AbaPesquisa::camposPesquisa() const
{
    QList<QWidget*> campos;
    for (ValorMonetario* campo : camposNumericos())
        campos << campo;
    campos << Checkbase1() << Checkbase2() << UCCmbEscala() << GridSondagem() << LstMetodos() << LstAmostragem();
    return campos;
}

// The title for save-check messages that are not marked as the tab's own; the marked ones carry
// kTitulo.
QString AbaPesquisa::legenda()
{
    return QStringLiteral("Recursos Minerais");
}

// One entry for all the controls of the tab, so that the same loop can colour fields, checks and
// frames alike.
void AbaPesquisa::pinta(QWidget* controle, const QColor& cor)
{
    if (auto* valor = qobject_cast<ValorMonetario*>(controle)) {
        valor->setBackColor(cor);
    } else if (qobject_cast<QAbstractButton*>(controle) != nullptr || qobject_cast<QGroupBox*>(controle) != nullptr) {
        // Buttons and frames normally let their parent show through, so the colour goes into the
        // palette's Window role and the background has to be filled for it to be seen.
        QPalette p = controle->palette();
        p.setColor(QPalette::Window, cor);
        controle->setPalette(p);
        controle->setAutoFillBackground(true);
    } else {
        PintaFundo(controle, cor);
    }
}

// Empty when no mine is chosen; an index below 0 never reaches ItemData.
std::optional<qint64> AbaPesquisa::minaEscolhida() const
{
    if (UCCmbMinaPesquisaMineral()->ListIndex() < 0)
        return std::nullopt;
    return UCCmbMinaPesquisaMineral()->ItemData(UCCmbMinaPesquisaMineral()->ListIndex());
}

// ---- lists ------------------------------------------------------------------------------------------

void AbaPesquisa::CarregaCatalogos()
{
    // Covers the whole load, so filling the scale combo and the lists is not taken for input.
    const auto preenchendo = PreenchimentoPorCodigo();
    const DefinicaoCatalogo escala = Catalogo(CatalogoRecursos::EscalaMapa);
    UCCmbEscala()->Clear();
    UCCmbEscala()->setCampoItem(escala.campoItem);
    UCCmbEscala()->setCampoTexto(escala.campoTexto);
    UCCmbEscala()->setSorted(escala.ordenadoPorTexto);
    UCCmbEscala()->setQuery(escala.sql);
    if (!UCCmbEscala()->preencheCombo())
        MostraErro(UCCmbEscala()->erro());
    // Both tick lists are built alike from their catalogue; the first result column is the id and
    // the second the text.
    for (const auto& [lista, catalogo] : {std::pair{LstMetodos(), CatalogoRecursos::MetodoGeofisico},
                                          std::pair{LstAmostragem(), CatalogoRecursos::TipoAmostragem}}) {
        const DefinicaoCatalogo definicao = Catalogo(catalogo);
        Execucao ex;
        const auto linhas = ex.seleciona(definicao.sql);
        if (!linhas) {
            MostraErro(ex.erro());
            // A catalogue that cannot be read leaves its list as it was, and the other one is
            // still loaded.
            continue;
        }
        // Each item added and each tick set below would otherwise run the list's click handler.
        // The blocker ends with each turn of the loop.
        const QSignalBlocker silencio(lista);
        lista->clear();
        for (const QVariantList& l : *linhas) {
            auto* item = new QListWidgetItem(l.at(1).toString(), lista);
            item->setData(Qt::UserRole, l.at(0).toLongLong());
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // The flag alone draws no box: the item shows one once it has a check state, so every
            // item starts out explicitly unticked.
            item->setCheckState(Qt::Unchecked);
        }
    }
}

// Used for showing a stored record, whose own mine has to be in the list to be chosen, and for the
// opening of a report without records.
void AbaPesquisa::CarregaTodasMinasPesq()
{
    UCComboBox* combo = UCCmbMinaPesquisaMineral();
    const ConsultaLista consulta = ConsultaMinasPesquisa(m_chave, false);
    combo->Clear();
    combo->setQuery(consulta.sql, consulta.valores);
    if (!combo->preencheCombo())
        MostraErro(combo->erro());
}

// The choice of mines for a new record. The combo is emptied before the query is replaced, and a
// failure is shown while the caller goes on.
void AbaPesquisa::CarregaMinasNaoCadastradasPesq()
{
    UCComboBox* combo = UCCmbMinaPesquisaMineral();
    const ConsultaLista consulta = ConsultaMinasPesquisa(m_chave, true);
    combo->Clear();
    combo->setQuery(consulta.sql, consulta.valores);
    if (!combo->preencheCombo())
        MostraErro(combo->erro());
}

// ---- showing and clearing ---------------------------------------------------------------------------

int AbaPesquisa::QuantidadeRegistros() const
{
    return GrdPesquisa()->totalRegistros();
}

void AbaPesquisa::releGrade(std::optional<qint64> mina)
{
    // True for the whole requery and put back on every way out. AdoPesquisaMineral_RegistroMovido
    // ignores the moves made here, which would otherwise redraw the tab at each step.
    const QScopedValueRollback<bool> atualizando(blnAtualizandoPesq, true);
    GradeLista* grade = GrdPesquisa();
    if (!grade->abreComando(m_chave, QStringLiteral("PesquisaMineral"), {}, QStringLiteral("DescMina, IdMina")))
        MostraErro(grade->ultimoErro());
    // A mine without a row falls back to the first one; without a mine given, the grid stays where
    // opening it left it.
    if (mina && !grade->localiza(QStringLiteral("IdMina"), *mina))
        grade->moveFirst();
}

void AbaPesquisa::MontaTela()
{
    releGrade(m_minaAtual);
    MontaTelaPesq();
}

// Takes off the error colours that CriticaGravacao painted, so a record is not shown with the
// marks of the one before.
void AbaPesquisa::Original()
{
    for (QWidget* campo : {static_cast<QWidget*>(TxtAreaPerquisaMineral1()), static_cast<QWidget*>(UCCmbEscala()),
                           static_cast<QWidget*>(TxtAreaPerquisaMineral2()), static_cast<QWidget*>(LstMetodos())})
        pinta(campo, CorFundoCampo(campo));
    for (int obra = 1; obra <= 3; ++obra) {
        pinta(txtQunatidade(obra), CorFundoCampo(txtQunatidade(obra)));
        pinta(txtMetragemTotal(obra), CorFundoCampo(txtMetragemTotal(obra)));
    }
    // The checks take the button colour of the frame they lie on and so blend in with it again.
    for (QCheckBox* base : {Checkbase1(), Checkbase2()})
        pinta(base, base->parentWidget()->palette().color(QPalette::Button));
}

// Shows the row the grid stands on, without requerying. Without a row it turns to the entry of a
// new record.
void AbaPesquisa::MontaTelaPesq()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    Original();
    if (!GrdPesquisa()->temRegistroAtual()) {
        m_minaAtual.reset();
        // Also sets OperacaoForm to 1, the mode for a new record; the branch below sets 0 for a
        // stored one.
        LimparCamposPesq();
        DefineEstado(EstadoBarra::Editado);
        return;
    }
    // Raised only while a stored record is being put on the screen and dropped when the method
    // ends.
    const QScopedValueRollback<bool> montando(blnMontandoTelaPesq, true);
    const qint64 idMina = GrdPesquisa()->campo(QStringLiteral("IdMina")).toLongLong();
    m_minaAtual = idMina;
    // The full list is loaded before the choice: the shorter list for new records would not have
    // to contain this mine.
    CarregaTodasMinasPesq();
    UCCmbMinaPesquisaMineral()->SelecionarItem(idMina);
    PesquisaMineral pesquisa;
    bool existe = false;
    QSqlError erro;
    if (!LePesquisa(m_chave, idMina, pesquisa, existe, &erro))
        MostraErro(erro);
    mostra(pesquisa);
    // A stored record stays with its mine; LimparCamposPesq opens the combo again for a new one.
    UCCmbMinaPesquisaMineral()->setEnabled(false);
    OperacaoForm = 0;
    DefineEstado(EstadoBarra::Navegacao);
}

// Puts a whole record on the screen, with empty values overwriting what was there. The counterpart
// is pesquisaDaTela, and a field added to one has to be added to the other.
void AbaPesquisa::mostra(const PesquisaMineral& p)
{
    mostraArea(TxtAreaPerquisaMineral1(), p.areaGeologica);
    mostraArea(TxtAreaPerquisaMineral2(), p.areaGeofisica);
    txtQunatidade(1)->setText(formata(p.pocoQtd, "#,##0"));
    txtMetragemTotal(1)->setText(formata(p.pocoMetragem, "#,##0"));
    // The pairs go by the numbers of the works: trenches are 3 and tunnels 2, although the
    // trenches come first here.
    txtQunatidade(3)->setText(formata(p.trincheiraQtd, "#,##0"));
    txtMetragemTotal(3)->setText(formata(p.trincheiraMetragem, "#,##0"));
    txtQunatidade(2)->setText(formata(p.tunelQtd, "#,##0"));
    txtMetragemTotal(2)->setText(formata(p.tunelMetragem, "#,##0"));
    // An answer other than S or N leaves the options as they are; the options' handlers enable the inputs.
    const QString resposta = p.resposta.toString();
    // Null means that the question was not answered, so both options are let go.
    if (p.resposta.isNull())
        escolheResposta(nullptr);
    else if (resposta == QLatin1String("S"))
        escolheResposta(OptSim());
    else if (resposta == QLatin1String("N"))
        escolheResposta(OptNao());
    Checkbase1()->setChecked(p.planimetrica);
    Checkbase2()->setChecked(p.planialtimetrica);
    if (p.idEscala.isNull())
        UCCmbEscala()->setListIndex(-1);
    else
        UCCmbEscala()->SelecionarItem(p.idEscala.toLongLong());
    // The rows are fixed, one for each drilling type, with the type's id in column cId. A row is
    // emptied first and then filled from the stored entry of the same type. If only type 3 is
    // stored with quantity 12, the row with id 3 shows 12 and the others stay empty.
    for (int linha = 0; linha < m_xaSondagem->linhas(); ++linha) {
        m_xaSondagem->setValor(linha, cQuantidade, QString());
        m_xaSondagem->setValor(linha, cMetragem, QString());
        for (const SondagemPesquisa& s : p.sondagens) {
            if (m_xaSondagem->valor(linha, cId).toLongLong() != s.idTipoSondagem)
                continue;
            m_xaSondagem->setValor(linha, cQuantidade, formata(s.quantidade, "##,##0"));
            m_xaSondagem->setValor(linha, cMetragem, formata(s.metragem, "##,##0"));
        }
    }
    // The array was changed behind the grid's back; this makes the grid take up the new values.
    GridSondagem()->reassocia();
    // Both blockers last to the end of the method, so the ticks set by marca run no handler.
    const QSignalBlocker m(LstMetodos());
    const QSignalBlocker a(LstAmostragem());
    marca(LstMetodos(), p.metodos);
    marca(LstAmostragem(), p.amostragens);
}

void AbaPesquisa::mostraArea(ValorMonetario* campo, const QVariant& area)
{
    // A stored area keeps its decimals until the user types over it: a field of whole numbers would round it
    // when it is left, and the rounded figure would be stored.
    campo->setNumDecimais(area.isNull() ? 0 : kSemFormato);
    // The text comes after the decimals, so that it is already taken under the new setting.
    campo->setText(formata(area, "##,##0.#0"));
}

// Chooses the given answer or, with nullptr, neither. Choosing runs the answer's handler through
// toggled, while letting go runs none, because both lambdas act only on an option that became
// chosen.
void AbaPesquisa::escolheResposta(QRadioButton* opcao)
{
    if (opcao != nullptr) {
        opcao->setChecked(true);
        return;
    }
    // Neither answer: the exclusive pair lets go of its choice only while it is not exclusive.
    for (QRadioButton* o : {OptSim(), OptNao()}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

// Prepares a new record. The mine is chosen first, then the answer and the other inputs are
// emptied, so whatever the choice of a mine sets off does not outlast the clearing.
void AbaPesquisa::LimparCamposPesq()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    CarregaMinasNaoCadastradasPesq();
    // Without a mine in the list no choice takes place, so the answer frame is switched directly,
    // and minaEscolhida being empty turns it off.
    if (UCCmbMinaPesquisaMineral()->ListCount() > 0)
        UCCmbMinaPesquisaMineral()->setListIndex(0);
    else
        HabilitaDesabilitaFramePesquisa();
    UCCmbMinaPesquisaMineral()->setEnabled(true);
    escolheResposta(nullptr);
    Limpa();
    OperacaoForm = 1;
}

void AbaPesquisa::LimpaCampos()
{
    // The grid stays on the record shown before: Undo shows that one again.
    LimparCamposPesq();
}

// Empties the research input but leaves the mine, the answer and the enabled state to the caller.
void AbaPesquisa::Limpa()
{
    for (ValorMonetario* campo : camposNumericos()) {
        // A stored area may have left its field on kSemFormato; a new entry starts with whole
        // numbers again.
        campo->setNumDecimais(0);
        campo->setText(QString());
    }
    Checkbase1()->setChecked(false);
    Checkbase2()->setChecked(false);
    UCCmbEscala()->setListIndex(-1);
    // Only the two figures are emptied. The id in cId has to stay, since mostra and pesquisaDaTela
    // match the rows by it.
    for (int linha = 0; linha < m_xaSondagem->linhas(); ++linha) {
        m_xaSondagem->setValor(linha, cQuantidade, QString());
        m_xaSondagem->setValor(linha, cMetragem, QString());
    }
    GridSondagem()->reassocia();
    for (QListWidget* lista : {LstMetodos(), LstAmostragem()}) {
        // Unticking emits itemChanged as well, and clearing must not run the click handlers.
        const QSignalBlocker silencio(lista);
        for (int i = 0; i < lista->count(); ++i)
            lista->item(i)->setCheckState(Qt::Unchecked);
    }
}

void AbaPesquisa::showEvent(QShowEvent* evento)
{
    // Remembered before the flag is set, because it is needed on both sides of the base's event:
    // the catalogues have to be there before a record ticks entries in them, and ConcluiAbertura
    // needs the row count that stands after it.
    const bool primeira = !m_aberta;
    m_aberta = true;
    if (primeira)
        CarregaCatalogos();
    TelaCapitulo::showEvent(evento);
    if (primeira)
        ConcluiAbertura();
}

// Finishes the first showing. A report without research records starts with all its mines listed,
// the first one chosen and the inputs disabled until the question is answered.
void AbaPesquisa::ConcluiAbertura()
{
    const auto preenchendo = PreenchimentoPorCodigo();
    if (QuantidadeRegistros() == 0) {
        CarregaTodasMinasPesq();
        DesabilitaCamposPesq();
        if (UCCmbMinaPesquisaMineral()->ListCount() > 0)
            UCCmbMinaPesquisaMineral()->setListIndex(0);
    }
    HabilitaDesabilitaFramePesquisa();
    // Last, since the steps above touch fields and opening the tab is no edit.
    blnAlteraCampo = false;
}

// The question can be answered only for a chosen mine. The inputs below it are not touched here.
void AbaPesquisa::HabilitaDesabilitaFramePesquisa()
{
    const bool mina = UCCmbMinaPesquisaMineral()->ListIndex() >= 0;
    for (QWidget* w : {static_cast<QWidget*>(fraPesquisaMineral()), static_cast<QWidget*>(OptSim()),
                       static_cast<QWidget*>(OptNao())})
        w->setEnabled(mina);
}

void AbaPesquisa::HabilitaCamposPesq()
{
    // Enabled inputs go with the answer Sim, so it is chosen if it is not yet, and that choice
    // runs OptSim_Click through toggled.
    if (!OptSim()->isChecked())
        OptSim()->setChecked(true);
    for (QWidget* campo : camposPesquisa())
        campo->setEnabled(true);
}

// Disables without emptying: the values stay in their fields. The grid's two figure columns are
// coloured grey separately, as disabling the widget does not set their column colour.
void AbaPesquisa::DesabilitaCamposPesq()
{
    for (QWidget* campo : camposPesquisa())
        campo->setEnabled(false);
    const QColor cinza = palette().color(QPalette::Midlight);
    GridSondagem()->setCorFundoColuna(cQuantidade, cinza);
    GridSondagem()->setCorFundoColuna(cMetragem, cinza);
}

void AbaPesquisa::AposNovo()
{
    UCCmbMinaPesquisaMineral()->setFocus(Qt::OtherFocusReason);
}

void AbaPesquisa::AdoPesquisaMineral_RegistroMovido(int motivo)
{
    // Requeries by releGrade and reasons other than a move are ignored. An empty grid is let
    // through, since MontaTelaPesq deals with it.
    if (blnAtualizandoPesq || motivo != GradeLista::adRsnMove)
        return;
    MontaTelaPesq();
    // Set after the display, so these values win over those of MontaTelaPesq. With rows the tab
    // ends in mode 0 and browsing; without rows it ends in mode 1 and the empty state, where
    // MontaTelaPesq alone would have left it as being edited.
    OperacaoForm = QuantidadeRegistros() > 0 ? 0 : 1;
    blnAlteraCampo = false;
    DefineEstado(QuantidadeRegistros() > 0 ? EstadoBarra::Navegacao : EstadoBarra::Vazio);
}

void AbaPesquisa::EntraEstadoVazio()
{
    // Undone or deleted down to an empty list, the tab holds nothing to save: leaving the screen asks nothing.
    blnAlteraCampo = false;
}

void AbaPesquisa::TeclaEsc()
{
    // Esc belongs to the reserves tab, whatever tab is shown: the research input stays as typed.
}

// ---- the save check, storing and deleting -----------------------------------------------------------

bool AbaPesquisa::CriticaGravacao()
{
    GradeMatriz* grade = GridSondagem();
    // A figure still in the cell's editor is not in the array yet, and the check below would judge
    // the old value.
    grade->confirmaEdicao();
    // Filled means any text at all: a 0 counts as an answer, an empty field does not.
    const auto preenchido = [](const ValorMonetario* campo) { return !campo->Text().isEmpty(); };
    // The rules work on this plain copy of the screen and return names and positions, so
    // CriticaCamposPesq itself needs no widgets. The colours, the focus and the messages are dealt
    // with below.
    EntradaCriticaPesquisa e;
    e.mina = minaEscolhida().has_value();
    e.sim = OptSim()->isChecked();
    e.nao = OptNao()->isChecked();
    e.areaGeologica = preenchido(TxtAreaPerquisaMineral1());
    e.planimetrica = Checkbase1()->isChecked();
    e.planialtimetrica = Checkbase2()->isChecked();
    e.escala = UCCmbEscala()->ListIndex() >= 0;
    e.areaGeofisica = preenchido(TxtAreaPerquisaMineral2());
    e.metodo = marcado(LstMetodos());
    e.amostragem = marcado(LstAmostragem());
    e.pocoQtd = preenchido(txtQunatidade(1));
    e.pocoMetragem = preenchido(txtMetragemTotal(1));
    e.tunelQtd = preenchido(txtQunatidade(2));
    e.tunelMetragem = preenchido(txtMetragemTotal(2));
    e.trincheiraQtd = preenchido(txtQunatidade(3));
    e.trincheiraMetragem = preenchido(txtMetragemTotal(3));
    // The pairs follow the array's rows, so the row number in a failure can be used directly as
    // the grid's row.
    for (int linha = 0; linha < m_xaSondagem->linhas(); ++linha)
        e.sondagens << qMakePair(m_xaSondagem->texto(linha, cQuantidade), m_xaSondagem->texto(linha, cMetragem));
    const ResultadoCriticaPesquisa resultado = CriticaCamposPesq(e);
    // Every failure gets its message in turn, followed by its colours and focus. After several
    // failures the focus stays with the last one that asks for it.
    for (const FalhaPesquisa& falha : resultado.falhas) {
        MsgBox(falha.mensagem, vbCritical, falha.tituloPesquisa ? kTitulo : legenda());
        for (const QString& nome : falha.pintados)
            if (QWidget* controle = findChild<QWidget*>(nome))
                pinta(controle, CorErroCampo());
        // The names are tried in order and each control found takes the focus, so the last one
        // found keeps it. A name without a control is skipped.
        for (const QString& nome : falha.foco)
            if (QWidget* controle = findChild<QWidget*>(nome))
                controle->setFocus(Qt::OtherFocusReason);
        // A negative row means that the failure is not in the drilling grid. Otherwise the marker
        // is highlighted and put on the cell at fault.
        if (falha.linhaSondagem >= 0) {
            grade->setEstiloMarcador(GradeMatriz::kMarcadorRealcado);
            grade->setCelulaAtual(falha.linhaSondagem, falha.colunaSondagem);
            CriticaGridSondagem();
        }
    }
    // The verdict is the result's own field and is not derived from whether failures were listed.
    return resultado.aceita;
}

PesquisaMineral AbaPesquisa::pesquisaDaTela()
{
    // Confirmed here too, so the record is complete whoever asks for it and does not depend on the
    // save check having run.
    GridSondagem()->confirmaEdicao();
    PesquisaMineral p;
    p.idMina = minaEscolhida().value_or(0);
    p.planimetrica = Checkbase1()->isChecked();
    p.planialtimetrica = Checkbase2()->isChecked();
    // With neither option chosen the answer keeps its initial value; mostra reads the same letters
    // back.
    if (OptSim()->isChecked())
        p.resposta = QStringLiteral("S");
    else if (OptNao()->isChecked())
        p.resposta = QStringLiteral("N");
    p.areaGeologica = numeroOuNulo(TxtAreaPerquisaMineral1()->Text());
    if (UCCmbEscala()->ListIndex() >= 0)
        p.idEscala = UCCmbEscala()->ItemData(UCCmbEscala()->ListIndex());
    p.areaGeofisica = numeroOuNulo(TxtAreaPerquisaMineral2()->Text());
    p.pocoQtd = numeroOuNulo(txtQunatidade(1)->Text());
    p.pocoMetragem = numeroOuNulo(txtMetragemTotal(1)->Text());
    p.trincheiraQtd = numeroOuNulo(txtQunatidade(3)->Text());
    p.trincheiraMetragem = numeroOuNulo(txtMetragemTotal(3)->Text());
    p.tunelQtd = numeroOuNulo(txtQunatidade(2)->Text());
    p.tunelMetragem = numeroOuNulo(txtMetragemTotal(2)->Text());
    p.metodos = marcados(LstMetodos());
    p.amostragens = marcados(LstAmostragem());
    // One entry per drilling type, even when both figures are empty: these go along as Null, so a
    // figure the user erased is passed on as erased. Rows without an id belong to no type and are
    // skipped.
    for (int linha = 0; linha < m_xaSondagem->linhas(); ++linha) {
        const QVariant id = m_xaSondagem->valor(linha, cId);
        if (id.isNull())
            continue;
        p.sondagens << SondagemPesquisa{id.toLongLong(), numeroOuNulo(m_xaSondagem->texto(linha, cQuantidade)),
                                        numeroOuNulo(m_xaSondagem->texto(linha, cMetragem))};
    }
    return p;
}

// New and changed records are stored by the same call with the whole record, so IncluirRegistro
// and AlterarRegistro differ in nothing but their name.
bool AbaPesquisa::grava()
{
    QSqlError erro;
    if (!GravaPesquisa(m_chave, pesquisaDaTela(), &erro)) {
        RegistraErro(erro);
        return false;
    }
    // The reload in AposGravar looks for this mine, so after a change as well as after a new
    // record the grid stands on what was saved.
    m_minaAtual = minaEscolhida();
    return true;
}

bool AbaPesquisa::IncluirRegistro()
{
    return grava();
}

bool AbaPesquisa::AlterarRegistro()
{
    return grava();
}

void AbaPesquisa::AposGravar(int modo)
{
    // The reload replaces the typed figures by the stored ones in their display format and locks
    // the mine.
    if (modo == 1 || modo == 2)
        MontaTela();
}

bool AbaPesquisa::ExcluirRegistro()
{
    const std::optional<qint64> mina = minaEscolhida();
    QSqlError erro;
    if (!mina || !ExcluiPesquisa(m_chave, *mina, &erro)) {
        RegistraErro(erro);
        return false;
    }
    // The mine's record is gone, so the next requery must not search for it.
    m_minaAtual.reset();
    return true;
}

} // namespace zev
