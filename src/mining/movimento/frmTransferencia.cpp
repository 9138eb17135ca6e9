/*
 * Keeps the list of plants that receive the ore of one movement line, with a quantity and, outside
 * a sale, a kind of destination for each. The dialog edits its own m_matriz and hands it to the
 * opener through alterada after a save. The list, the fields and the tool bar meet in
 * intItemCorrente, which counts from 1 as the grid rows do, while m_matriz counts from 0.
 * OperacaoForm is 0 while browsing, 1 for a new entry and 2 for a change. Filling fields from code
 * runs under a guard, so that SetaTooBox does not take it for typing.
 */
#include "mining/movimento/frmTransferencia.h"

#include "controls/GradeFlex.h"
#include "controls/ItensLayout.h"
#include "controls/RecusaSaida.h"
#include "controls/RegraCritica.h"
#include "controls/Teclado.h"
#include "controls/TelaCapitulo.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "core/frmMsgExclusao.h"
#include "maintenance/CascataTransferencias.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "unidades/movimento/GradesMovimento.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QToolBar>

#include <algorithm>

namespace zev {

using namespace platform;
using namespace mineracao;

namespace {

// Controls are looked up by these names, so each must match, letter for letter, the name given in
// controles().
const QString kFrameTipo = QStringLiteral("fraTrasnsferenciaTratamento");
const QString kCadastrar = QStringLiteral("cmdUsina");
const QString kMinerio = QStringLiteral("TxtMinerio");

// The outer frames run from 120 to 120 + 8340 = 8460, which leaves the same margin of 120 on the
// right of 8580.
constexpr int kLargura = 8580;
constexpr int kAltura = 7260;
// Must agree with the title list in PreencheGridTransferencia and the widths in criaControles,
// which hold four values each.
constexpr int kColunas = 4;

// One function shared by every instance of the dialog, created on first use. It is empty until
// DefineCadastroUsina fills it, and an empty one means that plants cannot be registered from here.
AbreCadastroUsina& cadastroUsina()
{
    static AbreCadastroUsina abre;
    return abre;
}

// Describes the window as data. A control's position counts from the frame named as its parent:
// cmdUsina ends at 6120 + 1860 = 7980, inside the 8100 of Frame1. Frames stand ahead of the
// controls that name them.
QVector<ItemLayout> controles()
{
    using T = TipoControle;
    const char* const tipo = "fraTrasnsferenciaTratamento";
    const char* const dados = "fraCadastroFornecedor";
    const char* const origem = "fraProdBruta";
    const char* const destino = "Frame1";
    // The plant list is a UCComboBox, which the layout does not build by itself as it does labels
    // and boxes, so the item brings its own factory.
    ItemLayout usina{QStringLiteral("cmbUsina"), T::Outro, {}, 780, 330, 5220, 315, 0, QString::fromLatin1(destino)};
    usina.fabrica = [](QWidget* pai) { return new UCComboBox(pai); };
    // clang-format off
    return {
        ItemMoldura(tipo, "", 120, 540, 8340, 495),
        {QStringLiteral("OptTratamento"), T::Opcao, QStringLiteral("Tratamento na Mina"), 240, 150, 2400, 255, 0, QString::fromLatin1(tipo)},
        {QStringLiteral("OptTransferencia"), T::Opcao, QStringLiteral("Transferência para Tratamento fora da Mina"), 3120, 150, 4200, 255, 0,
         QString::fromLatin1(tipo)},

        ItemMoldura(dados, "", 120, 1080, 8340, 2760),
        {QString::fromLatin1(origem), T::Moldura, QStringLiteral("Origem"), 120, 150, 8100, 1140, 0,
         QString::fromLatin1(dados)},
        ItemRotulo("lblMina", "Mina:", 120, 330, 780, origem),
        ItemCaixa("txtMina", 960, 300, 3240, 0, origem),
        ItemRotulo("lblVELM", "VELM:", 4320, 330, 780, origem),
        ItemCaixa("txtVELM", 5160, 300, 1500, 0, origem),
        ItemRotulo("lblMunicipio", "Município:", 120, 720, 780, origem),
        ItemCaixa("TxtMunicipio", 960, 690, 3240, 0, origem),
        ItemRotulo("lblMinerio", "Minério:", 4320, 720, 780, origem),
        ItemCaixa("TxtMinerio", 5160, 690, 2820, 0, origem),

        {QString::fromLatin1(destino), T::Moldura, QStringLiteral("Destino"), 120, 1380, 8100, 1260, 0,
         QString::fromLatin1(dados)},
        ItemRotulo("lblUsina", "Usina:", 120, 360, 600, destino),
        usina,
        ItemBotao("cmdUsina", "Cadastrar Usina", 6120, 300, 1860, 375, destino),
        ItemRotulo("lblQuantidade", "Quantidade de Minério destinado para Tratamento:", 120, 810, 3840, destino),
        ItemNumero("txtQuantidade", 4020, 780, 2100, 2, 19, destino),
        ItemRotulo("lblUnidade", "", 6180, 810, 900, destino),

        {QStringLiteral("msfgTransferencia"), T::GradeFlex, {}, 120, 4200, 8340, 2340},
        ItemBotao("cmdRetornar", "Retornar", 7080, 6720, 1380, 375, ""),
    };
    // clang-format on
}

// Tab order: the kind, the plant, the registration button, the quantity, the list, the return button.
const QStringList kOrdemTabulacao = {
    QStringLiteral("OptTratamento"), QStringLiteral("OptTransferencia"),  QStringLiteral("cmbUsina"),   kCadastrar,
    QStringLiteral("txtQuantidade"), QStringLiteral("msfgTransferencia"), QStringLiteral("cmdRetornar")};

} // namespace

// Has to be called before a dialog is built, because criaControles decides once whether the
// registration button shows.
void frmTransferencia::DefineCadastroUsina(AbreCadastroUsina abre)
{
    cadastroUsina() = std::move(abre);
}

// The mode is decided here for the first title because the base class is initialised before
// m_abridor exists. It reads the parameter, which is still whole at that point; after the move,
// the body must use m_abridor.
frmTransferencia::frmTransferencia(AbridorTransferencia abridor, QWidget* parent)
    : DialogoRegistro(QStringLiteral("frmTransferencia"),
                      DecideModoTransferencia(abridor.vendaVisivel, abridor.totais).titulo, kLargura, kAltura, parent),
      m_abridor(std::move(abridor))
{
    criaControles();
    ligaCampos();

    // VerificaCaption: the mode is fixed for as long as the dialog is open.
    m_modo = DecideModoTransferencia(m_abridor.vendaVisivel, m_abridor.totais);
    {
        // The signals are already connected, so checking a kind runs opcao_Click. The guard keeps
        // that from counting as an edit by the user.
        const auto preenchendo = PreenchimentoPorCodigo();
        escolheOpcoes(m_modo.tipo);
    }
    OptTratamento()->setVisible(m_modo.opcoesVisiveis);
    OptTransferencia()->setVisible(m_modo.opcoesVisiveis);
    // Comes after the kind is checked, since opcao_Click sets the title and the quantity label too
    // and the mode's own texts must win.
    defineTitulo(m_modo.titulo);
    rotulo(QStringLiteral("lblQuantidade"))->setText(m_modo.rotuloQuantidade);

    const auto mostra = [this](const char* nome, const QString& texto) {
        caixa(QString::fromLatin1(nome))->setText(texto);
    };
    mostra("txtMina", m_abridor.mina);
    mostra("txtVELM", m_abridor.velm);
    mostra("TxtMunicipio", m_abridor.municipio);
    mostra("TxtMinerio", m_abridor.minerio);
    rotulo(QStringLiteral("lblUnidade"))->setText(m_abridor.unidade);

    carregaUsinas();
    // From here on the dialog works on m_matriz; the opener's list changes when alterada or a
    // renaming passes something back.
    m_matriz = m_abridor.transferencias.matriz();
    OperacaoForm = 0;
    // Both fields start closed and open when an entry is shown or a new one begins.
    cmbUsina()->setEnabled(false);
    txtQuantidade()->setEnabled(false);
    intProximoItem = m_abridor.Numeroreg;
    PreencheGridTransferencia();
    // A line without plants opens on a new entry.
    estadoConformeRegistros();
}

// Builds the controls and their fixed looks. It must run before ligaCampos, which looks the
// controls up to connect them.
void frmTransferencia::criaControles()
{
    const QVector<ItemLayout> itens = controles();
    m_layout.cria(itens);
    for (const char* nome : {"txtMina", "txtVELM", "TxtMunicipio", "TxtMinerio"}) {
        caixa(QString::fromLatin1(nome))->setReadOnly(true);
    }
    PintaFundo(txtQuantidade(), CorFundoCampo(this));

    m_barra = criaBarra(QStringLiteral("tlbTransferencia"));
    DicasBarraAlimentacao(m_barra);

    GradeFlex* grade = msfgTransferencia();
    PreparaListaAlimentacao(grade, {400, 3900, 1500, 2150}, 2);
    // Row 0 holds the titles, so an empty list still has one row.
    grade->setLinhas(1);
    grade->setAlinhamentoColuna(1, Qt::AlignLeft | Qt::AlignVCenter);
    grade->setAlinhamentoColuna(3, Qt::AlignCenter);

    m_layout.ordemTabulacao(kOrdemTabulacao);
    m_layout.controle(kCadastrar)->setToolTip(QStringLiteral("Cadastrar Usina"));
    m_layout.controle(kCadastrar)->setVisible(static_cast<bool>(cadastroUsina()));
}

void frmTransferencia::ligaCampos()
{
    // Every key counts as an edit, Enter too.
    ligaNumero(txtQuantidade(), {{}, true}, [this] { SetaTooBox(); });
    UCComboBox* usina = cmbUsina();
    // Click keeps track of the plant selected, while Escolha is what marks the entry as edited.
    connect(usina, &UCComboBox::Click, this, &frmTransferencia::cmbUsina_Click);
    connect(usina, &UCComboBox::Escolha, this, [this] { SetaTooBox(); });
    ligaEnter(usina);
    // The filter sits on the inner combo box because that is the widget that receives the focus
    // events, not the control around it.
    usina->cmbBox()->installEventFilter(this);
    caixa(kMinerio)->installEventFilter(this);

    // The signal also fires for the button being switched off. Acting just on the one switched on
    // runs opcao_Click once per change, and clearing both kinds does not run it at all.
    connect(OptTratamento(), &QRadioButton::toggled, this, [this](bool ligado) {
        if (ligado)
            opcao_Click(TipoDestino::Tratamento);
    });
    connect(OptTransferencia(), &QRadioButton::toggled, this, [this](bool ligado) {
        if (ligado)
            opcao_Click(TipoDestino::Transferencia);
    });
    semBotaoPadrao();
    connect(botaoTela(kCadastrar), &QPushButton::clicked, this, &frmTransferencia::cmdUsina_Click);
    connect(botaoTela(QStringLiteral("cmdRetornar")), &QPushButton::clicked, this,
            &frmTransferencia::cmdRetornar_Click);
    // An entry is named by its plant: the list's current row is the entry shown, whichever way the user moves it.
    DefineListaRegistros(msfgTransferencia(), 1, [this] { msfgTransferencia_Click(); });
}

// Fills the combo in the order of m_usinas, because usinaEscolhida uses the list index directly as
// an index into that vector; sorting or filtering the combo would pick the wrong plant. The id is
// also stored with each item for selecionaUsina. A failed query shows its error and the filling
// goes on with what m_usinas holds.
void frmTransferencia::carregaUsinas()
{
    QSqlError erro;
    if (!UsinasTransferencia(m_abridor.chave, m_modo.venda, m_usinas, &erro))
        MostraErro(erro, windowTitle());
    const auto preenchendo = PreenchimentoPorCodigo();
    UCComboBox* lista = cmbUsina();
    lista->Clear();
    for (const UsinaOferecida& u : std::as_const(m_usinas)) {
        lista->AddItem(u.descUsina);
        lista->setItemData(lista->NewIndex(), u.idUsina);
    }
}

bool frmTransferencia::eventFilter(QObject* objeto, QEvent* evento)
{
    // The event type is tested before the cast, which makes the cast valid. The SaidaCampo object
    // lives until the if statement ends, so it still exists while cmbUsina_LostFocus asks its
    // question.
    if (objeto == cmbUsina()->cmbBox() && evento->type() == QEvent::FocusOut) {
        if (const SaidaCampo saida(cmbUsina()->cmbBox(), static_cast<QFocusEvent*>(evento)); saida)
            cmbUsina_LostFocus();
    } else if (objeto == caixa(kMinerio) &&
               (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease)) {
        SetaTooBox();
    }
    // Watched events are passed on, so the fields go on working as usual.
    return QDialog::eventFilter(objeto, evento);
}

void frmTransferencia::AoMostrar()
{
    // std::exchange returns the old flag while setting it, so Form_Activate runs from here on the
    // first showing and not when the window is shown again.
    if (!std::exchange(m_ativado, true))
        Form_Activate();
}

// Also called after a plant is registered. The entry is redrawn just while browsing, so a new
// entry or a change in progress is not overwritten by the listed one.
void frmTransferencia::Form_Activate()
{
    PreencheGridTransferencia();
    if (!m_modo.venda && OptTratamento()->isChecked()) {
        defineTitulo(TituloTipoDestino(TipoDestino::Tratamento));
        rotulo(QStringLiteral("lblQuantidade"))->setText(RotuloTipoDestino(TipoDestino::Tratamento));
    }
    if (!m_matriz.isEmpty() && OperacaoForm == 0)
        msfgTransferencia_Click();
}

// ---- the list --------------------------------------------------------------------------------------------------

void frmTransferencia::PreencheGridTransferencia()
{
    // Rebuilds the whole grid so that row r shows m_matriz[r - 1]. The current row is read before
    // the clearing, which may lose it.
    GradeFlex* grade = msfgTransferencia();
    const int linhaAtual = grade->linhaAtual();
    grade->limpa();
    grade->setLinhas(1);
    const QStringList titulos = {QString(), QStringLiteral("Usina"), QStringLiteral("Quantidade"),
                                 QStringLiteral("Usina localizada nesta Mina")};
    for (int coluna = 0; coluna < kColunas; ++coluna)
        grade->setTexto(0, coluna, titulos.at(coluna));
    int linha = 0;
    for (const TransferenciaUsinaMP& t : std::as_const(m_matriz)) {
        ++linha;
        grade->setLinhas(linha + 1);
        grade->setTexto(linha, 0, QString::number(linha));
        grade->setTexto(linha, 1, t.descUsina);
        grade->setTexto(linha, 2, FormataNumero(t.quantidade, u"#,##0.00"));
        grade->setTexto(linha, 3, m_modo.venda ? QString() : t.marca);
    }
    // The number that the next entry would take: with three entries listed it becomes 4.
    intProximoItem = linha + 1;
    // Keeps the user's row if it still exists, else takes the nearest. With row 3 current and two
    // entries left, the grid has 3 rows, 3 < 3 fails, and min(max(3, 1), 2) selects row 2. An
    // empty list selects nothing.
    if (linhaAtual >= 1 && linhaAtual < grade->linhas())
        grade->setLinhaAtual(linhaAtual);
    else if (linha > 0)
        grade->setLinhaAtual(std::min(std::max(linhaAtual, 1), linha));
}

void frmTransferencia::msfgTransferencia_Click()
{
    // Row 0 is the title row, so a current row below 1 shows no entry.
    intItemCorrente = msfgTransferencia()->linhaAtual();
    if (m_matriz.isEmpty() || intItemCorrente < 1 || intItemCorrente > m_matriz.size())
        return;
    mostraEntrada(m_matriz.at(intItemCorrente - 1));
    // A listed entry is shown: browsing, whatever was typed before.
    estadoConformeRegistros();
}

// Shows the entry named by intItemCorrente, not by the grid's row, and leaves the tool bar state
// alone. Used by Undo, where the caller has already placed intItemCorrente.
void frmTransferencia::MostraTransferenciaCorrente()
{
    txtQuantidade()->setEnabled(true);
    if (m_matriz.isEmpty() || intItemCorrente < 1 || intItemCorrente > m_matriz.size())
        return;
    mostraEntrada(m_matriz.at(intItemCorrente - 1));
}

// Puts one entry into the fields without marking it as edited. The inner block ends the guard
// before the fields are opened or closed.
void frmTransferencia::mostraEntrada(const TransferenciaUsinaMP& entrada)
{
    {
        const auto mostrando = MostraRegistro();
        // An entry whose plant is not offered (an own plant while buyers are listed) shows no plant: the plant
        // chosen before must not stand for it, or Save and Delete would act on that plant's entry.
        if (selecionaUsina(entrada.idUsina) < 0)
            cmbUsina()->setListIndex(-1);
        txtQuantidade()->setText(FormataNumero(entrada.quantidade, u"#,##0.00"));
        // Text set from code does not pass through the field's leaving step, so that step is run
        // by hand.
        txtQuantidade()->Executa_txtValorMonetario_Lostfocus();
        // An entry without a location (a sale) shows neither kind while both are offered.
        if (m_modo.opcoesVisiveis) {
            // The stored location is text: "-1" checks treatment at the mine, "0" checks transfer,
            // and anything else leaves both unchecked.
            if (entrada.local == QLatin1String("-1"))
                escolheOpcoes(TipoDestino::Tratamento);
            else if (entrada.local == QLatin1String("0"))
                escolheOpcoes(TipoDestino::Transferencia);
            else
                escolheOpcoes(TipoDestino::Nenhum);
        }
    }
    // The plant identifies the entry and stays locked while it is shown; just its quantity and
    // kind can be changed.
    cmbUsina()->setEnabled(false);
    txtQuantidade()->setEnabled(true);
}

// Selects the plant and returns its index. If the id is not offered it returns -1 and leaves the
// previous selection in place, so the caller must clear it when that matters.
int frmTransferencia::selecionaUsina(qint64 idUsina)
{
    UCComboBox* lista = cmbUsina();
    for (int i = 0; i < lista->ListCount(); ++i) {
        if (lista->ItemData(i) == idUsina) {
            lista->setListIndex(i);
            return i;
        }
    }
    return -1;
}

// Finds the entry by the chosen plant rather than by the grid's row. A plant at index 2 gives
// intItemCorrente 3. When there is no match, blnItemEncontrado is false and intItemCorrente keeps
// its old value, so test the flag before using the number.
void frmTransferencia::PosicionaItemCorrente()
{
    blnItemEncontrado = false;
    const UsinaOferecida usina = usinaEscolhida();
    if (usina.idUsina == 0)
        return;
    const qsizetype posicao = PosicaoUsina(m_matriz, usina.idUsina);
    if (posicao >= 0) {
        blnItemEncontrado = true;
        intItemCorrente = int(posicao) + 1;
    }
}

UsinaOferecida frmTransferencia::usinaEscolhida() const
{
    // With nothing selected the result is an empty plant, which callers recognise by idUsina 0.
    const int indice = cmbUsina()->ListIndex();
    if (indice < 0 || indice >= m_usinas.size())
        return {};
    return m_usinas.at(indice);
}

// ---- the plant list and the kinds ---------------------------------------------------------------------------

void frmTransferencia::cmbUsina_Click()
{
    // Forgetting the recovered plant lets the question about a repeated plant come up again for
    // the new choice.
    m_usinaRecuperada = 0;
    const UsinaOferecida usina = usinaEscolhida();
    if (usina.idUsina != 0) {
        // The owner is kept apart from the selection because the queries and the deletion take it
        // from this field.
        strProprietarioUsina = usina.proprietario;
        const qsizetype posicao = PosicaoUsina(m_matriz, usina.idUsina);
        if (posicao >= 0) {
            intItemCorrente = int(posicao) + 1;
            return;
        }
    }
    // Takes away the error colour that a refused save may have left on the plant list.
    if (cmbUsina()->isEnabled())
        PintaFundo(cmbUsina(), CorFundoCampo(this));
}

void frmTransferencia::cmbUsina_LostFocus()
{
    // The question box takes the focus and so can bring this method back in; the flag stops a
    // second question. A closed plant list belongs to a shown entry and needs none.
    if (m_verificando || !cmbUsina()->isEnabled())
        return;
    const UsinaOferecida usina = usinaEscolhida();
    // A plant whose entry was already fetched with a yes is not asked about again until another
    // choice or a reset clears m_usinaRecuperada.
    if (usina.idUsina == 0 || usina.idUsina == m_usinaRecuperada)
        return;
    const qsizetype posicao = PosicaoUsina(m_matriz, usina.idUsina);
    if (posicao < 0)
        return;
    const QScopedValueRollback<bool> verificando(m_verificando, true);
    // Yes loads the listed quantity and turns the operation into a change of that entry. No
    // empties the fields, starts a new entry and returns to the plant list.
    if (MsgBox(PerguntaUsinaRepetida(), vbQuestion + vbYesNo, windowTitle()) == vbYes) {
        {
            const auto preenchendo = PreenchimentoPorCodigo();
            txtQuantidade()->setText(FormataNumero(m_matriz.at(posicao).quantidade, u"#,##0.00"));
            txtQuantidade()->Executa_txtValorMonetario_Lostfocus();
        }
        m_usinaRecuperada = usina.idUsina;
        OperacaoForm = 2;
        return;
    }
    LimpaCampos();
    txtQuantidade()->setEnabled(true);
    OperacaoForm = 1;
    cmbUsina()->setFocus(Qt::OtherFocusReason);
}

// Title and label follow the kind even when code checked it; just the edit mark is held back then,
// by SetaTooBox. The repainting removes the error colour given when a save lacked a kind.
void frmTransferencia::opcao_Click(TipoDestino tipo)
{
    defineTitulo(TituloTipoDestino(tipo));
    rotulo(QStringLiteral("lblQuantidade"))->setText(RotuloTipoDestino(tipo));
    SetaTooBox();
    for (QWidget* w : {m_layout.controle(kFrameTipo), static_cast<QWidget*>(OptTratamento()),
                       static_cast<QWidget*>(OptTransferencia())})
        PintaMoldura(w, CorBotao(this));
}

void frmTransferencia::escolheOpcoes(TipoDestino tipo)
{
    QRadioButton* tratamento = OptTratamento();
    QRadioButton* transferencia = OptTransferencia();
    if (tipo == TipoDestino::Nenhum) {
        // Qt does not let an auto-exclusive group end up with no button checked, so exclusivity is
        // lifted while both are unchecked and then restored.
        for (QRadioButton* o : {tratamento, transferencia}) {
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
        return;
    }
    (tipo == TipoDestino::Tratamento ? tratamento : transferencia)->setChecked(true);
}

TipoDestino frmTransferencia::tipoEscolhido() const
{
    if (OptTratamento()->isChecked())
        return TipoDestino::Tratamento;
    if (OptTransferencia()->isChecked())
        return TipoDestino::Transferencia;
    return TipoDestino::Nenhum;
}

// ---- the tool bar ---------------------------------------------------------------------------------------------

void frmTransferencia::InicioComando(int /*indice*/)
{
    // A plant chosen and not left yet is asked about first, whichever button comes.
    cmbUsina_LostFocus();
}

void frmTransferencia::AposNovo()
{
    txtQuantidade()->setEnabled(true);
    // A new entry starts with its plant, and while both kinds are offered the title names neither.
    cmbUsina()->setFocus(Qt::OtherFocusReason);
    if (m_modo.opcoesVisiveis)
        defineTitulo(TituloTipoDestino(TipoDestino::Nenhum));
}

bool frmTransferencia::CriticaGravacao()
{
    // The entry changed is always the chosen plant's own: a plant not listed yet is added, and a plant is
    // never listed twice.
    PosicionaItemCorrente();
    // The query for a treatment mine runs last, and just when the fields passed. The position
    // found above also sets blnItemEncontrado, on which gravaEntrada chooses between adding and
    // replacing.
    return CriticaCamposTransferencia() && !ExisteMinaTratamento();
}

// If the plant has mass balance data, the user must confirm its deletion before the entry is
// stored. A failed query or a refusal returns false with m_matriz unchanged.
bool frmTransferencia::gravaEntrada()
{
    bool tem = false;
    if (!TemInfo(tem) || (tem && !ConfirmaExclusaoUsina()))
        return false;
    if (!blnItemEncontrado) {
        NovoRegistro();
        MsgBox(TextoMensagem(101), vbInformation, windowTitle());
    } else {
        SalvarRegistro();
        MsgBox(TextoMensagem(102), vbInformation, windowTitle());
    }
    return true;
}

void frmTransferencia::AposGravar(int modo)
{
    // Other modes leave the plant list as it is and report nothing to the opener.
    if (modo != 1 && modo != 2)
        return;
    cmbUsina()->setEnabled(false);
    m_usinaRecuperada = 0;
    alterada();
}

// Answers whether the chosen plant's entry may be removed. An entry with no stored transfer passes
// at once. A stored one passes if it has no mass balance data, or after that data is confirmed and
// deleted. A query that fails refuses the removal.
bool frmTransferencia::ConfirmaExclusao()
{
    PosicionaItemCorrente();
    if (!blnItemEncontrado)
        return false;
    bool existe = false;
    if (!ExisteTransferencia(existe))
        return false;
    bool tem = false;
    return !existe || (TemInfo(tem) && (!tem || ConfirmaExclusaoUsina()));
}

void frmTransferencia::RecarregaAposExcluir()
{
    {
        const auto mostrando = MostraRegistro();
        LimpaCampos();
    }
    OperacaoForm = 0;
    // ExcluirRegistro has already moved the grid to a neighbouring row, and that entry is shown.
    // With an empty list the fields stay cleared.
    if (!m_matriz.isEmpty())
        msfgTransferencia_Click();
}

void frmTransferencia::MontaTela()
{
    // Undo shows the chosen plant's entry, else the first; with no entry it is New.
    PosicionaItemCorrente();
    if (m_matriz.isEmpty()) {
        Novo();
    } else {
        // The chosen plant may not be listed, and then intItemCorrente could still hold an old
        // position; 1 is valid because the list is not empty here.
        if (!blnItemEncontrado)
            intItemCorrente = 1;
        MostraTransferenciaCorrente();
    }
    m_usinaRecuperada = 0;
}

void frmTransferencia::EntraEstadoVazio()
{
    // With nothing listed there is no row to pick, so both fields open for typing.
    cmbUsina()->setEnabled(true);
    txtQuantidade()->setEnabled(true);
}

void frmTransferencia::alterada()
{
    // The list is stored before the callback runs, so an opener that reads it there finds the new
    // entries. The callback is optional.
    m_abridor.transferencias.altera(m_matriz);
    if (m_abridor.TransferenciasAlteradas)
        m_abridor.TransferenciasAlteradas();
}

// Returns true just when the user confirmed and the deletion succeeded. The deletion runs at once,
// before the caller changes m_matriz.
bool frmTransferencia::ConfirmaExclusaoUsina()
{
    // The values are joined by an asterisk in a fixed order, with the plant's name last.
    const QString item =
        QStringList{m_abridor.mina, m_abridor.velm, m_abridor.municipio, m_abridor.minerio, cmbUsina()->Text()}.join(
            u'*');
    const bool confirmada = frmMsgExclusao::Confirma(m_abridor.chave, 27, item, this);
    QCoreApplication::processEvents();
    if (!confirmada)
        return false;
    const LinhaMovimento& l = m_abridor.linha;
    // The fields are filled by position, so the order must follow the declaration of
    // TransferenciaMinerio.
    const TransferenciaMinerio transferencia{
        l.velm, l.anoVelm, l.idMina, l.idMunicipio, l.idMinerio, strProprietarioUsina, usinaEscolhida().idUsina};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QSqlError erro;
    const bool ok = ExcluiTransferenciaMinerio(m_abridor.chave, transferencia, &erro);
    QCoreApplication::processEvents();
    // Each override cursor needs its own restore. It comes ahead of the result test, so a failure
    // shows its message with the normal cursor.
    QApplication::restoreOverrideCursor();
    if (!ok)
        MostraErro(erro, windowTitle());
    return ok;
}

// ---- the entries ----------------------------------------------------------------------------------------------

void frmTransferencia::NovoRegistro()
{
    // Text that cannot be read as a number is stored as 0; CriticaCamposTransferencia has judged
    // the quantity before.
    const std::optional<double> quantidade = LeNumero(txtQuantidade()->Text());
    m_matriz.append(EntradaTransferencia(m_modo, tipoEscolhido(), usinaEscolhida(), quantidade.value_or(0)));
    // The grid must have the new row before it can be made current. The entry goes to the end, so
    // its number equals the size of the list.
    PreencheGridTransferencia();
    intItemCorrente = int(m_matriz.size());
    msfgTransferencia()->setLinhaAtual(intItemCorrente);
}

// Replaces the whole entry at intItemCorrente with one built from the fields, so the kind and the
// plant's data are renewed along with the quantity.
void frmTransferencia::SalvarRegistro()
{
    if (intItemCorrente < 1 || intItemCorrente > m_matriz.size())
        return;
    const std::optional<double> quantidade = LeNumero(txtQuantidade()->Text());
    m_matriz[intItemCorrente - 1] =
        EntradaTransferencia(m_modo, tipoEscolhido(), usinaEscolhida(), quantidade.value_or(0));
    PreencheGridTransferencia();
    msfgTransferencia()->setLinhaAtual(intItemCorrente);
}

bool frmTransferencia::ExcluirRegistro()
{
    // Nothing to remove still counts as success.
    if (intItemCorrente < 1 || intItemCorrente > m_matriz.size())
        return true;
    m_matriz.removeAt(intItemCorrente - 1);
    PreencheGridTransferencia();
    // The row that moves up takes the place of the removed one: removing 1 of 3 stays on row 1,
    // removing 3 of 3 goes to min(3, 2) = 2.
    if (!m_matriz.isEmpty())
        msfgTransferencia()->setLinhaAtual(std::min(intItemCorrente, int(m_matriz.size())));
    return true;
}

bool frmTransferencia::CriticaCamposTransferencia()
{
    // The field's leaving step runs first, so the text is judged in the form it would have after
    // the user left the field.
    txtQuantidade()->Executa_txtValorMonetario_Lostfocus();
    const QString texto = txtQuantidade()->Text().trimmed();
    // An empty field and a zero stay distinct: empty gives no value, while unreadable text gives
    // 0.
    const std::optional<double> quantidade =
        texto.isEmpty() ? std::nullopt : std::optional(LeNumero(texto).value_or(0));
    // The namespace is needed because the method of the same name would hide the free function.
    const FalhaTransferencia falha =
        mineracao::CriticaCamposTransferencia(m_modo, cmbUsina()->ListIndex() >= 0, quantidade, tipoEscolhido());
    if (falha == FalhaTransferencia::Nenhuma)
        return true;
    MsgBox(MensagemFalhaTransferencia(falha), vbCritical, windowTitle());
    // Each failure marks the field it concerns; the colours go away when a plant or a kind is
    // chosen.
    switch (falha) {
    case FalhaTransferencia::SemUsina:
        PintaFundo(cmbUsina(), CorErroCampo());
        break;
    case FalhaTransferencia::SemQuantidade:
        PintaFundo(txtQuantidade(), CorErroCampo());
        txtQuantidade()->setFocus(Qt::OtherFocusReason);
        break;
    case FalhaTransferencia::SemTipo:
        for (QWidget* w : {m_layout.controle(kFrameTipo), static_cast<QWidget*>(OptTratamento()),
                           static_cast<QWidget*>(OptTransferencia())})
            PintaMoldura(w, CorErroCampo());
        break;
    case FalhaTransferencia::VendaSemQuantidade:
        txtQuantidade()->setFocus(Qt::OtherFocusReason);
        break;
    case FalhaTransferencia::Nenhuma:
        break;
    }
    return false;
}

// True means that the save must stop. A sale or a transfer out of the mine needs no check, and a
// failed query also returns true, so an unanswered check does not let the entry through.
bool frmTransferencia::ExisteMinaTratamento()
{
    if (m_modo.venda || OptTransferencia()->isChecked())
        return false;
    UsinaOferecida usina = usinaEscolhida();
    usina.proprietario = strProprietarioUsina;
    std::optional<QString> mina;
    QSqlError erro;
    if (!mineracao::ExisteMinaTratamento(m_abridor.chave, m_abridor.linha, usina, mina, &erro)) {
        MostraErro(erro, windowTitle());
        return true;
    }
    if (!mina)
        return false;
    MsgBox(MensagemMinaTratamento(cmbUsina()->Text(), *mina), vbCritical, windowTitle());
    return true;
}

// The return value tells whether the query ran and tem carries its answer, so tem counts just
// after a true return. The error has been shown by then.
bool frmTransferencia::TemInfo(bool& tem)
{
    UsinaOferecida usina = usinaEscolhida();
    usina.proprietario = strProprietarioUsina;
    QSqlError erro;
    if (TemBalancoMassa(m_abridor.chave, m_abridor.linha, usina, tem, &erro))
        return true;
    MostraErro(erro, windowTitle());
    return false;
}

bool frmTransferencia::ExisteTransferencia(bool& existe)
{
    UsinaOferecida usina = usinaEscolhida();
    // A listed entry is looked up under the owner it carries, which may differ from the one in the
    // plant list. PosicionaItemCorrente must run before this so that the number belongs to the
    // chosen plant.
    if (intItemCorrente >= 1 && intItemCorrente <= m_matriz.size())
        usina.proprietario = m_matriz.at(intItemCorrente - 1).proprietario;
    QSqlError erro;
    if (mineracao::ExisteTransferencia(m_abridor.chave, m_abridor.linha, usina, existe, &erro))
        return true;
    MostraErro(erro, windowTitle());
    return false;
}

// Empties the fields and opens the plant list. The quantity field's enabled state is left to the
// callers.
void frmTransferencia::LimpaCampos()
{
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        cmbUsina()->setListIndex(-1);
        txtQuantidade()->setText(QString());
        // Both kinds are offered or neither: offered, the user chooses one for each entry.
        if (m_modo.opcoesVisiveis)
            escolheOpcoes(TipoDestino::Nenhum);
    }
    m_usinaRecuperada = 0;
    cmbUsina()->setEnabled(true);
}

void frmTransferencia::SetaTooBox()
{
    // Changes made by code under a guard stop here; without this, showing an entry would count as
    // editing it.
    if (preenchendo())
        return;
    // A new entry keeps the buttons it has (Undo stays off while nothing is listed); leaving asks about it.
    if (OperacaoForm == 1) {
        blnAlteraCampo = true;
        return;
    }
    habilitaAlteracao();
}

// ---- registering a plant --------------------------------------------------------------------------------------

void frmTransferencia::cmdUsina_Click()
{
    if (!cadastroUsina())
        return;
    // Read before the New command, which can clear the kinds and change OperacaoForm.
    const bool transferencia = OptTransferencia()->isChecked();
    const bool tratamento = OptTratamento()->isChecked();
    const int operacao = OperacaoForm;
    ExecutaComando(BotaoNovo);
    // The kind is put back just when a new entry was already under way, because it was then the
    // user's choice for that entry. A kind that belonged to a listed entry is not carried over.
    if (m_modo.opcoesVisiveis) {
        escolheOpcoes(TipoDestino::Nenhum);
        if (operacao == 1 && transferencia)
            escolheOpcoes(TipoDestino::Transferencia);
        if (operacao == 1 && tratamento)
            escolheOpcoes(TipoDestino::Tratamento);
    }
    QCoreApplication::processEvents();
    CadastroUsinaTransferencia contexto{QStringLiteral("ProdBruta"),
                                        m_abridor.vendaVisivel,
                                        windowTitle(),
                                        m_abridor.mina,
                                        m_abridor.linha,
                                        m_abridor.velm,
                                        m_abridor.municipio,
                                        m_abridor.minerio,
                                        {}};
    // The registration is told which plants are already listed, as pairs of owner and id.
    for (const TransferenciaUsinaMP& t : std::as_const(m_matriz))
        contexto.usinas << std::pair{t.proprietario, t.idUsina};
    const qint64 nova = cadastroUsina()(this, contexto);
    // The plants are read again before anything is selected, since a plant just stored is not in
    // the old list.
    carregaUsinas();
    // A listed plant the registration renamed keeps its entries under its name now.
    if (RenomeiaUsinas(m_matriz, m_usinas))
        m_abridor.transferencias.renomeia(m_usinas);
    Form_Activate();
    // Only a plant the registration stored is chosen (a sale offers no own plant: it may not be listed).
    if (nova != 0 && selecionaUsina(nova) >= 0) {
        // A plant was selected by code, so the new entry state is set explicitly and the quantity
        // emptied under a guard, without counting as typing.
        OperacaoForm = 1;
        DefineEstado(EstadoBarra::NovoRegistro);
        const auto preenchendo = PreenchimentoPorCodigo();
        txtQuantidade()->setText(QString());
    }
}

void frmTransferencia::cmdRetornar_Click()
{
    Retorna();
}

// ---- helpers --------------------------------------------------------------------------------------------------

void frmTransferencia::defineTitulo(const QString& titulo)
{
    setWindowTitle(titulo);
}

} // namespace zev
