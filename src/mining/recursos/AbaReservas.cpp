/*
 * Shows, checks, stores and deletes mineral reserves, each identified by mine, process and ore and
 * holding figures for one or more substances. The grid drives the screen: montaLinha reads the
 * current row's reserve into the fields, and LimpaCampos empties them for a new one. The contained
 * and grade fields show one substance at a time, so the figures of all listed substances are kept
 * in m_contidos and m_teores and are checked and stored from there. Saving runs CriticaGravacao,
 * then reservaDaTela and gravaReserva, and AposGravar reloads the grid at m_reservaAtual. While
 * m_carregando is set, grid moves caused by code do not load a row again.
 */
#include "mining/recursos/AbaReservas.h"

#include "controls/GradeLista.h"
#include "controls/RegraCritica.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/ExclusaoDependentes.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/kvt/ManutencaoKVT.h"
#include "unidades/kvt/frmSubstanciaKVT.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolBar>

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

const QString kTitulo = QStringLiteral("Reservas Minerais (Final Ano-Base)");

// The position is the category number used in every per-category array and loop here, and it
// matches the order of the captions in criaControles. Reordering one without the other would put
// figures under the wrong caption.
const char* const kInfixos[kCategoriasReserva] = {"Med", "Ind", "Inf", "Min"};

// Builds names such as "txtResMedMassaVolume" from category 0 and "MassaVolume". Creation and
// lookup both go through it, so the two can't drift apart.
QString nomeCampo(int categoria, const char* parte)
{
    return QStringLiteral("txtRes") + QLatin1String(kInfixos[categoria]) + QLatin1String(parte);
}

// "123.456/2001" as the process pickers show it, from its stored parts.
QString textoProcesso(const QString& velm, const QString& anoVelm)
{
    return velm.left(3) + u'.' + velm.mid(3, 3) + u'/' + anoVelm;
}

// A stored figure in the program's notation with every decimal it has: the fields and the checks read "60,5" as
// sixty and a half, where the database's own text "60.5" would read as 605.
QString textoFigura(const QVariant& valor)
{
    // A null figure becomes empty text and not "0", so a missing value stays distinct from a
    // stored zero.
    return valor.isNull() ? QString() : TextoExato(valor.toDouble());
}

} // namespace

// Builds and connects the controls but reads no reserves; that waits for MontaTela. The monitored
// types are set before criaControles, which registers the controls with MonitoraCampo.
AbaReservas::AbaReservas(const ChaveRelatorio& chave, QWidget* parent)
    : TelaCapitulo(QStringLiteral("AbaReservas"), kTitulo, parent), m_chave(chave), m_layout(this)
{
    ToolbarZEV()->setObjectName(QStringLiteral("TlbReservaMineral"));
    DefineDicasBarra(QStringLiteral("Selecionar Mina"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                     QStringLiteral("Cancelar"));
    // The list and the figure fields count as edits too.
    DefineTiposMonitorados({QStringLiteral("QComboBox"), QStringLiteral("QLineEdit"), QStringLiteral("zev::UCComboBox"),
                            QStringLiteral("QListWidget"), QStringLiteral("QPushButton"),
                            QStringLiteral("QRadioButton"), QStringLiteral("zev::ValorMonetario")});
    criaControles();
}

// Creates the controls from a table of positions, then sets up the pickers, the figure fields, the
// questions and the grid, and connects the signals last. The names in the table are the ones the
// accessors below ask for, so a renamed control has to change in both places.
void AbaReservas::criaControles()
{
    // Controls of type Outro are classes the layout table has no type of its own for, so their
    // rows carry one of these functions to create them.
    const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
    const auto valor = [](QWidget* pai) { return new ValorMonetario(pai); };
    const QString fr = QStringLiteral("fraReavaliacaoReserva");
    const QString fp = QStringLiteral("fraAlteracaoPAE");
    const QString ff = QStringLiteral("fraReserva");
    using T = TipoControle;
    // clang-format off
    QVector<ItemLayout> itens = {
        {QStringLiteral("lblMina"), T::Rotulo, QStringLiteral("Mina:"), 0, 540, 540, 195},
        {QStringLiteral("cmbMina"), T::Outro, {}, 600, 480, 3000, 315, 0, {}, combo},
        {QStringLiteral("lblVELM"), T::Rotulo, QStringLiteral("VELM:"), 3720, 540, 540, 195},
        {QStringLiteral("cmbVELM"), T::Outro, {}, 4320, 480, 1500, 315, 0, {}, combo},
        {QStringLiteral("lblMinerio"), T::Rotulo, QStringLiteral("Minério:"), 0, 900, 600, 195},
        {QStringLiteral("cmbMinerio"), T::Outro, {}, 720, 840, 4500, 315, 0, {}, combo},
        {QStringLiteral("cmdSubstanciaKVT"), T::Botao, QStringLiteral("Correlação Substância(s) KVT"), 5940, 480, 3300, 375},
        {QStringLiteral("lblSubstancia"), T::Rotulo, QStringLiteral("Substância:"), 0, 1260, 900, 195},
        {QStringLiteral("cmbSubstancia"), T::Outro, {}, 960, 1200, 3600, 315, 0, {}, combo},
        {QStringLiteral("cmdIncluirSubstancia"), T::Botao, QStringLiteral("+"), 4620, 1200, 480, 315},
        {QStringLiteral("cmdExcluirSubstancia"), T::Botao, QStringLiteral("-"), 5160, 1200, 480, 315},
        {QStringLiteral("lblSubstancias"), T::Rotulo, QStringLiteral("Substância(s) Útil(eis) a que se refere o Minério:"), 0, 1620, 5640, 195},
        {QStringLiteral("lstSubstancia"), T::Lista, {}, 0, 1860, 5640, kAlturaLista},
        {fr, T::Moldura, {}, 5700, 1140, 3540, 660},
        {QStringLiteral("lblReavaliacaoReserva"), T::Rotulo, QStringLiteral("Houve reavaliação de Reservas no Ano-Base?"), 60, 150, 3420, 195, 0, fr},
        {QStringLiteral("OptReavReservaSim"), T::Opcao, QStringLiteral("Sim"), 60, 390, 900, 195, 0, fr},
        {QStringLiteral("optReavReservaNao"), T::Opcao, QStringLiteral("Não"), 1080, 390, 900, 195, 0, fr},
        {fp, T::Moldura, {}, 5700, 1860, 3540, 660},
        {QStringLiteral("lblAlteracaoPAE"), T::Rotulo, QStringLiteral("Houve alteração do PAE no ano-base?"), 60, 150, 3420, 195, 0, fp},
        {QStringLiteral("optAltPAEsim"), T::Opcao, QStringLiteral("Sim"), 60, 390, 900, 195, 0, fp},
        {QStringLiteral("optAltPAENao"), T::Opcao, QStringLiteral("Não"), 1080, 390, 900, 195, 0, fp},
        {ff, T::Moldura, {}, 0, 2580, 9240, 1800},
        {QStringLiteral("lblMassaVolume"), T::Rotulo, QStringLiteral("Massa/Volume"), 1080, 180, 1440, 195, 0, ff},
        {QStringLiteral("lblUnidade"), T::Rotulo, QStringLiteral("Unidade"), 2580, 180, 900, 195, 0, ff},
        {QStringLiteral("lblContido"), T::Rotulo, QStringLiteral("Contido:"), 3600, 180, 1440, 195, 0, ff},
        {QStringLiteral("lblUnidadeContido"), T::Rotulo, QStringLiteral("Unidade:"), 5100, 180, 900, 195, 0, ff},
        {QStringLiteral("lblTeor"), T::Rotulo, QStringLiteral("Teor:"), 6120, 180, 1440, 195, 0, ff},
        {QStringLiteral("lblUnidadeTeor"), T::Rotulo, QStringLiteral("Unidade:"), 7620, 180, 900, 195, 0, ff},
    };
    const char* const legendas[kCategoriasReserva] = {"Medida", "Indicada", "Inferida", "Lavrável"};
    for (int c = 0; c < kCategoriasReserva; ++c) {
        // One row of fields per category, 330 units apart: category 2 starts at 420 + 2 * 330 =
        // 1080. The last one, category 3, starts at 1410 and ends at 1725, still inside the
        // frame's height of 1800.
        const int top = 420 + c * 330;
        // The caption goes through fromUtf8 because "Lavrável" has an accent, while the infixes
        // are plain ASCII and can be read as Latin-1.
        itens << ItemLayout{QStringLiteral("lblRes") + QLatin1String(kInfixos[c]), T::Rotulo, QString::fromUtf8(legendas[c]), 120, top + 60, 900, 195, 0, ff}
              << ItemLayout{nomeCampo(c, "MassaVolume"), T::Outro, {}, 1080, top, 1440, 315, 0, ff, valor}
              << ItemLayout{nomeCampo(c, "Unid"), T::Texto, {}, 2580, top, 900, 315, 10, ff}
              << ItemLayout{nomeCampo(c, "Cont"), T::Outro, {}, 3600, top, 1440, 315, 0, ff, valor}
              << ItemLayout{nomeCampo(c, "ContUnid"), T::Texto, {}, 5100, top, 900, 315, 10, ff}
              << ItemLayout{nomeCampo(c, "Teor"), T::Texto, {}, 6120, top, 1440, 315, 10, ff}
              << ItemLayout{nomeCampo(c, "TeorUnid"), T::Texto, {}, 7620, top, 900, 315, 10, ff};
    }
    itens << ItemLayout{QStringLiteral("Reservagrid"), T::GradeLista, {}, 0, 4440, 9240, 1380};
    // clang-format on
    m_layout.cria(itens);
    // Leaving the substance list forwards goes to the first reserve figure: the two questions come after the last
    // figure, so that Tab still reaches them, once.
    m_layout.ordemTabulacao({QStringLiteral("txtResMinCont"), QStringLiteral("OptReavReservaSim"),
                             QStringLiteral("optReavReservaNao"), QStringLiteral("optAltPAEsim"),
                             QStringLiteral("optAltPAENao"), QStringLiteral("Reservagrid")});

    // Sorting is off so that the entries keep the order in which their query returns them.
    for (UCComboBox* c : {cmbMina(), cmbVELM(), cmbMinerio(), cmbSubstancia()}) {
        c->setConexao(Conexao());
        c->setSorted(false);
        PintaFundo(c, CorFundoCampo(c));
        MonitoraCampo(c);
    }
    cmbMina()->setCampoItem(QStringLiteral("IdMina"));
    cmbMina()->setCampoTexto(QStringLiteral("DescMina"));
    // The process picker gets no id column: its text is itself part of the reserve's key, as
    // chaveDaTela shows.
    cmbVELM()->setCampoTexto(QStringLiteral("VELM"));
    cmbMinerio()->setCampoItem(QStringLiteral("IdMinerio"));
    cmbMinerio()->setCampoTexto(QStringLiteral("DescMinerio"));
    cmbSubstancia()->setCampoItem(QStringLiteral("IdSubstancia"));
    cmbSubstancia()->setCampoTexto(QStringLiteral("DescSubstancia"));
    cmdIncluirSubstancia()->setToolTip(QStringLiteral("Incluir Substância"));
    cmdExcluirSubstancia()->setToolTip(QStringLiteral("Excluir Substância"));
    lstSubstancia()->setSelectionMode(QAbstractItemView::SingleSelection);
    PintaFundo(lstSubstancia(), CorFundoCampo(lstSubstancia()));

    for (int c = 0; c < kCategoriasReserva; ++c) {
        for (ValorMonetario* v : {massaVolume(c), contido(c)}) {
            v->setTamanhoMax(14);
            PintaFundo(v, CorFundoCampo(v));
            MonitoraCampo(v);
            // A ValorMonetario may hand its focus to an inner widget, which then receives the
            // keys. The filter is therefore put on each widget along the focus proxy chain, up to
            // the one without a proxy.
            for (QWidget* parte = v; parte != nullptr; parte = parte->focusProxy())
                parte->installEventFilter(this);
        }
        // Mass or volume is entered as a whole number, the contained quantity with two decimals.
        massaVolume(c)->setNumDecimais(0);
        contido(c)->setNumDecimais(2);
        teor(c)->setAlignment(Qt::AlignRight);
        teor(c)->setEnabled(false);
        for (const char* parte : {"Unid", "ContUnid", "TeorUnid"}) {
            // The units describe the ore and the substance and are filled in by code, so these
            // fields are read-only and disabled.
            auto* unidade = static_cast<QLineEdit*>(campo(c, parte));
            unidade->setAlignment(Qt::AlignCenter);
            unidade->setReadOnly(true);
            unidade->setEnabled(false);
        }
        // Entering a field selects 20 characters, more than the 14 it can hold, so the selection
        // is not cut short by the length.
        for (ValorMonetario* v : {massaVolume(c), contido(c)})
            connect(v, &ValorMonetario::GotFocus, v, [v] { v->setSelLength(20); });
        connect(massaVolume(c), &ValorMonetario::Change, this, [this, c] { mudouMassaVolume(c); });
        // Each change of these two fields goes to guardaFigura; the flag tells the contained
        // quantity (true) from the grade (false).
        connect(contido(c), &ValorMonetario::Change, this, [this, c] { guardaFigura(c, true); });
        connect(teor(c), &QLineEdit::textChanged, this, [this, c] { guardaFigura(c, false); });
    }
    for (const char* nome : {"OptReavReservaSim", "optReavReservaNao", "optAltPAEsim", "optAltPAENao"}) {
        QRadioButton* botao = opcao(nome);
        MonitoraCampo(botao);
        QGroupBox* moldura = qobject_cast<QGroupBox*>(botao->parentWidget());
        // clicked comes only from the user: setChecked in montaLinha and LimpaCampos does not
        // raise it, so filling the screen does not run restauraPergunta.
        connect(botao, &QRadioButton::clicked, this, [this, moldura, botao] { restauraPergunta(moldura, botao); });
    }

    GradeLista* grade = Reservagrid();
    grade->defineColunas({{QStringLiteral("DescMina"), QStringLiteral("Mina"), 2600},
                          {QStringLiteral("VELM"), QStringLiteral("VELM"), 1400},
                          {QStringLiteral("Minério"), QStringLiteral("Minério"), 2600},
                          {QStringLiteral("Substância"), QStringLiteral("Substância"), 2300}});
    // The substance is left out of the key: a reserve may take several rows of the grid, one per
    // substance, and they share this key.
    grade->defineChave({QStringLiteral("IdMina"), QStringLiteral("VELM"), QStringLiteral("IdMinerio")});
    DefineListaRegistros(grade);

    connect(cmbMina(), &UCComboBox::Click, this, &AbaReservas::cmbMina_Click);
    connect(cmbVELM(), &UCComboBox::Click, this, &AbaReservas::cmbVELM_Click);
    connect(cmbMinerio(), &UCComboBox::Click, this, &AbaReservas::cmbMinerio_Click);
    connect(cmbSubstancia(), &UCComboBox::Click, this, &AbaReservas::cmbSubstancia_Click);
    connect(cmdIncluirSubstancia(), &QPushButton::clicked, this, &AbaReservas::cmdIncluirSubstancia_Click);
    connect(cmdExcluirSubstancia(), &QPushButton::clicked, this, &AbaReservas::cmdExcluirSubstancia_Click);
    connect(cmdSubstanciaKVT(), &QPushButton::clicked, this, &AbaReservas::cmdSubstanciaKVT_Click);
    // itemSelectionChanged also fires when code changes the selection, so choosing a row in
    // montaLinha or marcaFalha runs lstSubstancia_Click as a click would.
    connect(lstSubstancia(), &QListWidget::itemSelectionChanged, this, &AbaReservas::lstSubstancia_Click);
    lstSubstancia()->installEventFilter(this);
    connect(grade, &GradeLista::RegistroMovido, this, &AbaReservas::Reservagrid_RegistroMovido);
    cmdSubstanciaKVT()->hide();
}

// ---- controls ---------------------------------------------------------------------------------------

GradeLista* AbaReservas::Reservagrid() const
{
    // This accessor and those after it look the control up by its name in the layout at each call
    // and keep no pointers. They can be used only after criaControles has created the controls.
    return m_layout.controle<GradeLista>(QStringLiteral("Reservagrid"));
}

UCComboBox* AbaReservas::cmbMina() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbMina"));
}

UCComboBox* AbaReservas::cmbVELM() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbVELM"));
}

UCComboBox* AbaReservas::cmbMinerio() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbMinerio"));
}

UCComboBox* AbaReservas::cmbSubstancia() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbSubstancia"));
}

QListWidget* AbaReservas::lstSubstancia() const
{
    return m_layout.controle<QListWidget>(QStringLiteral("lstSubstancia"));
}

QPushButton* AbaReservas::cmdIncluirSubstancia() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdIncluirSubstancia"));
}

QPushButton* AbaReservas::cmdExcluirSubstancia() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdExcluirSubstancia"));
}

QPushButton* AbaReservas::cmdSubstanciaKVT() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdSubstanciaKVT"));
}

QGroupBox* AbaReservas::fraReavaliacaoReserva() const
{
    return m_layout.controle<QGroupBox>(QStringLiteral("fraReavaliacaoReserva"));
}

QGroupBox* AbaReservas::fraAlteracaoPAE() const
{
    return m_layout.controle<QGroupBox>(QStringLiteral("fraAlteracaoPAE"));
}

QGroupBox* AbaReservas::fraReserva() const
{
    return m_layout.controle<QGroupBox>(QStringLiteral("fraReserva"));
}

QRadioButton* AbaReservas::opcao(const char* nome) const
{
    return m_layout.controle<QRadioButton>(QLatin1String(nome));
}

QWidget* AbaReservas::campo(int categoria, const char* parte) const
{
    // Returns the plain widget because the parts differ in class; massaVolume, contido and teor
    // cast it to the class they need, and the units are cast where they are used.
    return m_layout.controle(nomeCampo(categoria, parte));
}

ValorMonetario* AbaReservas::massaVolume(int categoria) const
{
    return qobject_cast<ValorMonetario*>(campo(categoria, "MassaVolume"));
}

ValorMonetario* AbaReservas::contido(int categoria) const
{
    return qobject_cast<ValorMonetario*>(campo(categoria, "Cont"));
}

QLineEdit* AbaReservas::teor(int categoria) const
{
    return qobject_cast<QLineEdit*>(campo(categoria, "Teor"));
}

QString AbaReservas::legenda()
{
    return QStringLiteral("Recursos Minerais");
}

// Refills a picker from a query. A failure is only shown, so the caller goes on with whatever the
// list then holds and has to cope with an empty one.
void AbaReservas::preenche(UCComboBox* combo, const ConsultaLista& consulta)
{
    combo->Clear();
    combo->setQuery(consulta.sql, consulta.valores);
    if (!combo->preencheCombo())
        MostraErro(combo->erro(), legenda());
}

// Gives the reserve's key from the three pickers, or nothing while one of them is incomplete.
// Loading, saving and deleting all take their key from here.
std::optional<ChaveKVT> AbaReservas::chaveDaTela() const
{
    // A complete process such as "123.456/2001" has 3 + 1 + 3 + 1 + 4 = 12 characters; a
    // half-typed one gives no key.
    if (cmbMina()->ListIndex() < 0 || cmbVELM()->Text().size() != 12 || cmbMinerio()->ListIndex() < 0)
        return std::nullopt;
    return ChaveKVT::reserva(cmbMina()->ItemData(cmbMina()->ListIndex()), cmbVELM()->Text(),
                             cmbMinerio()->ItemData(cmbMinerio()->ListIndex()));
}

// Returns 0 when no substance is selected; entradaCritica compares the result with the listed ids.
qint64 AbaReservas::substanciaSelecionada() const
{
    const QList<QListWidgetItem*> selecionados = lstSubstancia()->selectedItems();
    return selecionados.isEmpty() ? 0 : selecionados.first()->data(Qt::UserRole).toLongLong();
}

// Keeps the order of the list. entradaCritica adds its substances in this order, and marcaFalha
// uses a failure's substance number directly as a row of the list.
QList<qint64> AbaReservas::substanciasListadas() const
{
    QList<qint64> ids;
    for (int i = 0; i < lstSubstancia()->count(); ++i)
        ids << lstSubstancia()->item(i)->data(Qt::UserRole).toLongLong();
    return ids;
}

// ---- showing the stored reserves --------------------------------------------------------------------

// The rows the list holds so far (it counts its mines' rows as it reaches them): only whether there are any is asked.
int AbaReservas::QuantidadeRegistros() const
{
    return Reservagrid()->registrosContados();
}

void AbaReservas::Recarrega()
{
    // Forgets the current reserve, so the reload below does not look for one that may not be in
    // the new list.
    m_minerioCadastrado.clear();
    m_reservaAtual.reset();
    // Before the tab is first shown, its first load reads the reserves once.
    if (!m_montada)
        return;
    MontaTela();
    // Asked after MontaTela, which reopens the grid. With no rows the tab goes to mode 1 for a new
    // reserve, otherwise to mode 0 for browsing. The change flag is cleared after the fields have
    // been filled.
    OperacaoForm = QuantidadeRegistros() > 0 ? 0 : 1;
    blnAlteraCampo = false;
    DefineEstado(QuantidadeRegistros() > 0 ? EstadoBarra::Navegacao : EstadoBarra::Vazio);
}

// Reopens the grid and moves to the given reserve. If there is none, or it is not found, the grid
// stays on the row where reopening left it.
void AbaReservas::releGrade(const std::optional<ChaveKVT>& reserva)
{
    // Opening the grid and moveTo may report moves; with the flag set, Reservagrid_RegistroMovido
    // ignores them. The rollback restores the earlier value on every return, so nested use works
    // too.
    const QScopedValueRollback<bool> carregando(m_carregando, true);
    GradeLista* grade = Reservagrid();
    if (!grade->abreGrupos(ConsultaListaReservas(m_chave)))
        MostraErro(grade->ultimoErro(), legenda());
    if (!reserva)
        return;
    // The reserve's first row in the grid's order.
    for (int linha = 0; linha < grade->totalRegistros(); ++linha) {
        // The grid holds the process as shown text and the key holds its parts, so "123456" and
        // "2001" are joined to "123.456/2001" before comparing.
        if (grade->campo(linha, QStringLiteral("IdMina")).toLongLong() == reserva->idMina &&
            grade->campo(linha, QStringLiteral("VELM")).toString() == textoProcesso(reserva->velm, reserva->anoVelm) &&
            grade->campo(linha, QStringLiteral("IdMinerio")).toLongLong() == reserva->idMinerio) {
            grade->moveTo(linha, GradeLista::adRsnMoveFirst);
            return;
        }
    }
}

void AbaReservas::MontaTela()
{
    m_montada = true;
    releGrade(m_reservaAtual);
    // Called directly because the moves made in releGrade were ignored and have loaded nothing.
    montaLinha();
}

// Fills the whole screen from the grid's current row. The order matters: pickers first, since the
// key is read back from them, then the reserve, then the substances with their figures, and the
// selection last.
void AbaReservas::montaLinha()
{
    const QScopedValueRollback<bool> carregando(m_carregando, true);
    // Held in a local variable so that it lasts until the method returns and covers every field
    // filled below.
    const auto preenchendo = PreenchimentoPorCodigo();
    GradeLista* grade = Reservagrid();
    // With no current row there is no reserve to show, so the screen is prepared for a new one.
    if (!grade->temRegistroAtual()) {
        m_reservaAtual.reset();
        LimpaCampos();
        return;
    }
    const QScopedValueRollback<bool> montando(m_montando, true);
    // The locked pickers hold the row's own mine, process and ore.
    const ChaveKVT daLinha = ChaveKVT::reserva(grade->campo(QStringLiteral("IdMina")).toLongLong(),
                                               grade->campo(QStringLiteral("VELM")).toString(),
                                               grade->campo(QStringLiteral("IdMinerio")).toLongLong());
    preenche(cmbMina(), ConsultaMinaReservaDaLinha(m_chave, daLinha));
    preenche(cmbVELM(), ConsultaProcessoReservaDaLinha(m_chave, daLinha));
    preenche(cmbMinerio(), ConsultaMinerioReservaDaLinha(m_chave, daLinha));
    cmbMina()->SelecionarItem(grade->campo(QStringLiteral("IdMina")).toLongLong());
    cmbVELM()->setText(grade->campo(QStringLiteral("VELM")).toString());
    cmbMinerio()->SelecionarItem(grade->campo(QStringLiteral("IdMinerio")).toLongLong());
    // If a picker could not be filled or matched there is no key: nothing is read, reserva keeps
    // its empty values, and m_reservaAtual is emptied as well.
    const std::optional<ChaveKVT> chave = chaveDaTela();
    ReservaLida reserva;
    bool existe = false;
    QSqlError erro;
    if (chave && !LeReserva(m_chave, *chave, reserva, existe, &erro))
        MostraErro(erro, legenda());
    m_reservaAtual = chave;
    for (int c = 0; c < kCategoriasReserva; ++c) {
        const QVariant massa = reserva.massaVolume[c];
        // A null mass shows as blank and a stored zero as a figure. The difference counts later,
        // as entradaCritica treats a mass of "0" as closing the contained field.
        massaVolume(c)->setText(massa.isNull() ? QString() : TextoExato(massa.toDouble(), u"##,##0"));
        static_cast<QLineEdit*>(campo(c, "Unid"))->setText(reserva.unidadeMinerio);
        massaVolume(c)->setEnabled(true);
    }
    const auto resposta = [](const QVariant& valor, QRadioButton* sim, QRadioButton* nao) {
        if (valor.isNull()) {
            // An auto-exclusive group does not let its ticked button be unticked, so exclusivity
            // is lifted for a moment to leave both answers empty.
            for (QRadioButton* b : {sim, nao}) {
                b->setAutoExclusive(false);
                b->setChecked(false);
                b->setAutoExclusive(true);
            }
        } else if (valor.toInt() == 1 || valor.toInt() == 0) {
            (valor.toInt() == 1 ? sim : nao)->setChecked(true);
            // A stored answer makes its question visible, even if the frame was hidden before.
            sim->parentWidget()->show();
        }
    };
    resposta(reserva.reavaliacao, opcao("OptReavReservaSim"), opcao("optReavReservaNao"));
    resposta(reserva.alteracaoPAE, opcao("optAltPAEsim"), opcao("optAltPAENao"));

    // Empties the list together with the per-substance figures, so none of the previous reserve's
    // values can be shown or saved with this one.
    limpaSubstancias();
    for (const SubstanciaLida& s : std::as_const(reserva.substancias)) {
        // Created with the list as its parent, the item joins the list at once and is owned by it.
        auto* item = new QListWidgetItem(s.texto, lstSubstancia());
        item->setData(Qt::UserRole, s.idSubstancia);
        for (int c = 0; c < kCategoriasReserva; ++c) {
            // Figures are kept as text by category and substance id, for all substances and not
            // just the one on show.
            m_teores[c].insert(s.idSubstancia, textoFigura(s.teor[c]));
            m_contidos[c].insert(s.idSubstancia, textoFigura(s.contido[c]));
        }
    }
    // A grid row stands for one substance of the reserve, so that one is selected. This has to
    // follow the loop above, because selecting runs lstSubstancia_Click and the figures must be in
    // place by then.
    const qint64 idSubstancia = grade->campo(QStringLiteral("IdSubstancia")).toLongLong();
    for (int i = 0; i < lstSubstancia()->count(); ++i) {
        if (lstSubstancia()->item(i)->data(Qt::UserRole).toLongLong() == idSubstancia) {
            lstSubstancia()->setCurrentRow(i);
            break;
        }
    }
    for (int c = 0; c < kCategoriasReserva; ++c)
        saiMassaVolume(c);
    cmbSubstancia()->setListIndex(-1);
    // The key of a stored reserve is locked: AlterarRegistro takes its key from these pickers, and
    // a changed choice would point the save at another reserve.
    for (UCComboBox* c : {cmbMina(), cmbVELM(), cmbMinerio()})
        c->setEnabled(false);
    m_minerioCadastrado.clear();
    habilitaBotaoKVT();
}

void AbaReservas::Reservagrid_RegistroMovido(int motivo)
{
    // Loads a row only for an ordinary move. The move made by releGrade is left out twice, by the
    // flag and by its reason, adRsnMoveFirst.
    if (m_carregando || motivo != GradeLista::adRsnMove || !Reservagrid()->temRegistroAtual())
        return;
    montaLinha();
    OperacaoForm = 0;
    // Cleared after montaLinha, so that filling the fields does not leave the row marked as
    // edited.
    blnAlteraCampo = false;
    DefineEstado(EstadoBarra::Navegacao);
}

void AbaReservas::limpaSubstancias()
{
    lstSubstancia()->clear();
    for (int c = 0; c < kCategoriasReserva; ++c) {
        m_teores[c].clear();
        m_contidos[c].clear();
    }
}

// Prepares the screen for a new reserve: unlocks the key pickers, empties figures, units and
// answers, and drops the kept substance data. The mine list is read again because montaLinha had
// filled it for a single row.
void AbaReservas::LimpaCampos()
{
    const QScopedValueRollback<bool> carregando(m_carregando, true);
    const auto preenchendo = PreenchimentoPorCodigo();
    preenche(cmbMina(), ConsultaMinasReserva(m_chave));
    for (UCComboBox* c : {cmbVELM(), cmbMinerio(), cmbSubstancia()})
        c->Clear();
    limpaSubstancias();
    for (int c = 0; c < kCategoriasReserva; ++c) {
        for (const char* parte : {"MassaVolume", "Cont"})
            qobject_cast<ValorMonetario*>(campo(c, parte))->setText(QString());
        for (const char* parte : {"Unid", "Teor", "ContUnid", "TeorUnid"})
            static_cast<QLineEdit*>(campo(c, parte))->clear();
        // Contained quantity and grade start disabled, as no substance is on show yet.
        contido(c)->setEnabled(false);
        teor(c)->setEnabled(false);
    }
    for (UCComboBox* c : {cmbMina(), cmbVELM(), cmbMinerio()})
        c->setEnabled(true);
    for (const char* nome : {"OptReavReservaSim", "optReavReservaNao", "optAltPAEsim", "optAltPAENao"}) {
        QRadioButton* b = opcao(nome);
        // Exclusivity is lifted here too, since otherwise the ticked answer would stay ticked.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    m_unidades = SubstanciaLida();
    // Preselects the first entry, going from mine to substance. ListCount is read at each turn, so
    // a list that an earlier choice has filled gets its first entry chosen as well, and an empty
    // one is skipped.
    for (UCComboBox* c : {cmbMina(), cmbVELM(), cmbMinerio(), cmbSubstancia()})
        if (c->ListCount() > 0)
            c->setListIndex(0);
}

void AbaReservas::AposNovo()
{
    // Without this, a later MontaTela would go back to the reserve that was open before the new
    // one.
    m_reservaAtual.reset();
    cmdSubstanciaKVT()->hide();
    cmbMina()->setFocus(Qt::OtherFocusReason);
}

// ---- the save check, storing and deleting -----------------------------------------------------------

EntradaCriticaReserva AbaReservas::entradaCritica()
{
    // Gathers what CriticaReserva needs into plain values, so the rules can work without the
    // controls. Read errors are shown and the gathering goes on with the defaults.
    EntradaCriticaReserva e;
    e.minaEscolhida = cmbMina()->ListIndex() >= 0;
    e.processoEscolhido = cmbVELM()->ListIndex() >= 0 && cmbVELM()->Text().size() == 12;
    e.minerioEscolhido = cmbMinerio()->ListIndex() >= 0;
    if (e.processoEscolhido) {
        const QString processo = cmbVELM()->Text();
        QSqlError erro;
        // From "123.456/2001" this takes "123" and "456", skipping the dot at position 3, and
        // "2001" from the end.
        if (!DiplomaLegalProcesso(m_chave, processo.left(3) + processo.mid(4, 3), processo.right(4), e.diplomaLegal,
                                  &erro))
            MostraErro(erro, legenda());
    }
    // isVisibleTo asks whether the frame would show if this tab were showing. isVisible would be
    // false whenever the tab itself is in the background, and the question would be left out of
    // the check.
    e.reavaliacaoVisivel = fraReavaliacaoReserva()->isVisibleTo(this);
    e.reavaliacaoRespondida = opcao("OptReavReservaSim")->isChecked() || opcao("optReavReservaNao")->isChecked();
    e.alteracaoPAEVisivel = fraAlteracaoPAE()->isVisibleTo(this);
    e.alteracaoPAERespondida = opcao("optAltPAEsim")->isChecked() || opcao("optAltPAENao")->isChecked();
    for (int c = 0; c < kCategoriasReserva; ++c) {
        e.massaVolume[c] = massaVolume(c)->Text();
        e.contido[c] = contido(c)->Text();
        e.contidoHabilitado[c] = contido(c)->isEnabled();
    }
    // The unit belongs to the substance and not to the category, so reading it from category 0 is
    // enough.
    e.unidadeContido = static_cast<QLineEdit*>(campo(0, "ContUnid"))->text();
    // Each substance as it shows when selected: its units, and its contained fields enabled by its unit and by
    // the categories whose mass or volume is zero.
    const qint64 mostrada = substanciaSelecionada();
    for (const qint64 id : substanciasListadas()) {
        SubstanciaCritica s;
        SubstanciaLida unidades;
        QSqlError erro;
        // The units of the substance on show are already in m_unidades; for the others they are
        // read from the database, one query each.
        if (id == mostrada)
            unidades = m_unidades;
        else if (!LeSubstancia(id, unidades, &erro))
            MostraErro(erro, legenda());
        s.unidadeContido = UnidadeComSimbolo(unidades.unidadeContido, unidades.simbolo);
        s.unidadeTeor = UnidadeComSimbolo(unidades.unidadeTeor.trimmed(), unidades.simbolo);
        for (int c = 0; c < kCategoriasReserva; ++c) {
            s.contido[c] = m_contidos[c].value(id);
            s.teor[c] = m_teores[c].value(id);
            // The substance on show has real fields to ask. For the others the state is worked
            // out: a unit of "-" closes all categories, and a mass of "0" closes its own category.
            // A blank mass does not count as zero and leaves it open.
            s.contidoHabilitado[c] = id == mostrada ? contido(c)->isEnabled()
                                                    : s.unidadeContido != QLatin1String("-") &&
                                                          massaVolume(c)->Text().trimmed() != QLatin1String("0");
        }
        e.substancias << s;
    }
    return e;
}

void AbaReservas::marcaFalha(const FalhaReserva& falha)
{
    // Selects the failing substance before the message, so that the figures on screen are the ones
    // the message is about. A negative number means the failure concerns no single substance.
    if (falha.substancia >= 0) {
        lstSubstancia()->setFocus(Qt::OtherFocusReason);
        lstSubstancia()->setCurrentRow(falha.substancia);
    }
    // A message number other than 0 picks the program's numbered text; with 0 the failure brings
    // its own wording.
    MsgBox(falha.mensagem != 0 ? TextoMensagem(falha.mensagem) : falha.texto, vbCritical + vbOKOnly, legenda());
    const QColor erro = CorErroCampo();
    const auto marca = [&erro](QWidget* w, bool foco) {
        PintaFundo(w, erro);
        // A disabled field is painted too but can't take the focus, so the focus then stays where
        // it is.
        if (foco && w->isEnabled())
            w->setFocus(Qt::OtherFocusReason);
    };
    switch (falha.alvo) {
    case AlvoReserva::Mina:
        marca(cmbMina(), true);
        break;
    case AlvoReserva::Processo:
        marca(cmbVELM(), true);
        break;
    case AlvoReserva::Reavaliacao:
    case AlvoReserva::AlteracaoPAE: {
        QGroupBox* moldura = falha.alvo == AlvoReserva::Reavaliacao ? fraReavaliacaoReserva() : fraAlteracaoPAE();
        marca(moldura, false);
        // The whole question is painted, label and both options included, because each child has
        // its own background. The focus does not move.
        for (QWidget* filho : moldura->findChildren<QWidget*>())
            marca(filho, false);
        break;
    }
    case AlvoReserva::Minerio:
        marca(cmbMinerio(), true);
        break;
    case AlvoReserva::Substancia:
        marca(cmbSubstancia(), true);
        break;
    case AlvoReserva::MassasDeclaradas:
        // Marks categories 0 to 2 (Medida, Indicada, Inferida) and puts the focus on the first;
        // Lavrável, category 3, is not part of this rule.
        for (int c = 0; c < 3; ++c)
            marca(massaVolume(c), c == 0);
        break;
    case AlvoReserva::MassaVolume:
        marca(massaVolume(falha.categoria), true);
        break;
    case AlvoReserva::Contido:
        marca(contido(falha.categoria), true);
        // Selects the whole figure, so that typing replaces it.
        contido(falha.categoria)->setSelStart(0);
        contido(falha.categoria)->setSelLength(20);
        break;
    }
}

bool AbaReservas::CriticaGravacao()
{
    // Treats each contained field as if the user had left it, since a save can start while one
    // still has the focus. It comes before entradaCritica, which reads the fields.
    for (int c = 0; c < kCategoriasReserva; ++c)
        saiContido(c);
    const std::optional<FalhaReserva> falha = CriticaReserva(entradaCritica());
    if (!falha)
        return true;
    marcaFalha(*falha);
    return false;
}

ReservaMineral AbaReservas::reservaDaTela() const
{
    ReservaMineral reserva;
    // Without a complete key an empty one is used; CriticaGravacao is the place where an
    // incomplete choice is reported.
    reserva.chave = chaveDaTela().value_or(ChaveKVT());
    for (int c = 0; c < kCategoriasReserva; ++c)
        reserva.massaVolume[c] = massaVolume(c)->Text();
    // Turns a question into what is to be stored: Sim, Nao, NaoGravada when neither is ticked, and
    // Nula when the frame is hidden and nulaSeOculta is set. A hidden question with Sim ticked
    // therefore gives Nula for the revaluation but Sim for the PAE change, which passes false.
    const auto resposta = [](const QGroupBox* moldura, const QRadioButton* sim, const QRadioButton* nao,
                             bool nulaSeOculta) {
        if (nulaSeOculta && !moldura->isVisibleTo(moldura->parentWidget()))
            return RespostaReserva::Nula;
        if (sim->isChecked())
            return RespostaReserva::Sim;
        if (nao->isChecked())
            return RespostaReserva::Nao;
        return RespostaReserva::NaoGravada;
    };
    reserva.reavaliacao =
        resposta(fraReavaliacaoReserva(), opcao("OptReavReservaSim"), opcao("optReavReservaNao"), true);
    reserva.alteracaoPAE = resposta(fraAlteracaoPAE(), opcao("optAltPAEsim"), opcao("optAltPAENao"), false);
    for (const qint64 id : substanciasListadas()) {
        SubstanciaReserva s;
        s.idSubstancia = id;
        for (int c = 0; c < kCategoriasReserva; ++c) {
            // Taken from the kept figures and not from the fields, which hold just the selected
            // substance; value() gives empty text for one without an entry.
            s.teor[c] = m_teores[c].value(id);
            s.contido[c] = m_contidos[c].value(id);
        }
        reserva.substancias << s;
    }
    return reserva;
}

bool AbaReservas::IncluirRegistro()
{
    ReservaMineral reserva = reservaDaTela();
    // The ore's unit goes along only if the chosen ore is the one named in m_minerioCadastrado;
    // otherwise unidadeMinerio keeps its default. The unit is the same in every category, so the
    // first field is read.
    if (!m_minerioCadastrado.isEmpty() && cmbMinerio()->Text() == m_minerioCadastrado)
        reserva.unidadeMinerio = static_cast<QLineEdit*>(campo(0, "Unid"))->text();
    return gravaReserva(reserva, IncluiReserva);
}

bool AbaReservas::AlterarRegistro()
{
    return gravaReserva(reservaDaTela(), AlteraReserva);
}

// Shared by including and changing, which differ only in the function passed in. The substance
// check for KVT runs only if storing succeeded, because || stops at the first failure, and an
// error of either ends in the same false.
bool AbaReservas::gravaReserva(const ReservaMineral& reserva,
                               bool (*grava)(const ChaveRelatorio&, const ReservaMineral&, QSqlError*))
{
    QSqlError erro;
    if (!grava(m_chave, reserva, &erro) || !Verifica_Substancia_KVT(OrigemKVT::Reserva, m_chave, reserva.chave,
                                                                    substanciasListadas(), m_idsSubstancia, &erro)) {
        RegistraErro(erro);
        return false;
    }
    // Set only on success; AposGravar then reloads the grid at this reserve.
    m_reservaAtual = reserva.chave;
    return true;
}

void AbaReservas::AposGravar(int modo)
{
    if (modo != 1 && modo != 2)
        return;
    // Copied before the reload, because MontaTela goes through habilitaBotaoKVT and the member may
    // no longer hold these ids afterwards. They are put back just before the correlation opens.
    const QString ids = m_idsSubstancia;
    MontaTela();
    RetirarFocoMassaVolume();
    m_minerioCadastrado.clear();
    // After the first save of a reserve the user correlates what has a choice; a change only shows the button.
    if (modo == 1 && !ids.isEmpty()) {
        m_idsSubstancia = ids;
        cmdSubstanciaKVT_Click();
    }
}

QString AbaReservas::TituloAvisoExclusao() const
{
    return legenda();
}

bool AbaReservas::ConfirmaExclusao()
{
    return confirmaExclusao(true);
}

// Asks whether the reserve on screen may be deleted and notes in m_cascataExclusao whether its
// dependents go with it. ExcluirRegistro relies on that flag, so this has to run first. An
// incomplete key or a failed check counts as a refusal.
bool AbaReservas::confirmaExclusao(bool avisaKVT)
{
    // Cleared at the start, so that the answer given for an earlier deletion can't carry over to
    // this one.
    m_cascataExclusao = false;
    const std::optional<ChaveKVT> chave = chaveDaTela();
    if (!chave)
        return false;
    QSqlError erro;
    QString aviso;
    if (avisaKVT && !Controle_Exclusao(m_chave, *chave, substanciasListadas(), aviso, &erro)) {
        MostraErro(erro, legenda());
        return false;
    }
    // This notice only informs; the decision comes from the question that follows.
    if (!aviso.isEmpty())
        MsgBox(aviso, vbInformation, legenda());
    // Wraps the production query with this reserve's key, so the shared confirmation can ask it
    // without knowing about reserves.
    const auto producao = [&](bool& existe, QSqlError* e) { return TemProducaoBruta(m_chave, *chave, existe, e); };
    return ConfirmaExclusaoDependentes(m_chave, 6,
                                       cmbMina()->Text() + u'*' + cmbVELM()->Text() + u'*' + cmbMinerio()->Text(),
                                       legenda(), producao, this, &m_cascataExclusao);
}

bool AbaReservas::ExcluirRegistro()
{
    const std::optional<ChaveKVT> chave = chaveDaTela();
    QSqlError erro;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors are stacked, so each one set needs exactly one restore. The guard gives it
    // on the failing return as well as on success.
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    if (!chave || !ExcluiReserva(m_chave, *chave, m_cascataExclusao, &erro)) {
        RegistraErro(erro);
        return false;
    }
    // The deleted reserve must not be looked for on the next reload, and its correlation button
    // has nothing left to open.
    m_reservaAtual.reset();
    cmdSubstanciaKVT()->hide();
    return true;
}

} // namespace zev
