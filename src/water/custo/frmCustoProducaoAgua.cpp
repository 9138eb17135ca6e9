/*
 * Drives a cost sheet on which choosing a complex fills the list of uses, and choosing a use
 * fetches the marketed quantity that the costs are divided by. MontaTelaCusto shows the record at
 * the list's current row or, without one, a cleared sheet for a new cost; leaving the use list can
 * also recall a stored cost through CarregaInfo. Two flags steer this chain: m_montando keeps the
 * complex's click from refilling the uses, and m_blnRecarregaComplexos makes the next clearing
 * reload the complexes. Saving takes the complex and use from the two lists, while deleting can
 * fall back on the list's row.
 */
#include "water/custo/frmCustoProducaoAgua.h"

#include "controls/MarcasFalha.h"
#include "controls/RecusaSaida.h"
#include "controls/Teclado.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "water/custo/CriticaCustoAgua.h"
#include "water/custo/CustoAguaMineral.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QScopedValueRollback>

#include <utility>

namespace zev {

using namespace platform;
using namespace unidades;
using namespace agua;

namespace {

// These must match the column names ConsultaCustosAgua returns: the key of the list's current row
// is read by them.
const QString kComplexo = QStringLiteral("IdAguaMineral");
const QString kUso = QStringLiteral("IdUsoDestinacao");

// Chooses the list's first entry so that its choice is told again, also when it was chosen already.
void escolhePrimeiro(UCComboBox* lista)
{
    if (lista->ListCount() == 0)
        return;
    lista->setListIndex(-1);
    lista->setListIndex(0);
}

} // namespace

frmCustoProducaoAgua::frmCustoProducaoAgua(QWidget* parent)
    : TelaFolhaCusto(PerfilCustoGrupo::De(UnidadeCusto::AguaMineral), parent)
{
    criaControles();
    Carrega();
}

void frmCustoProducaoAgua::criaControles()
{
    const QString fra = QStringLiteral("fra");
    const auto lista = [](QWidget* pai) { return new UCComboBox(pai); };
    using T = TipoControle;
    // The accessor of the use list looks it up by the name given here, so the layout has to exist
    // before the list is set up below.
    criaLayout({
        {fra, T::Moldura, {}, 30, 0, 9440, 795},
        {QStringLiteral("lblMina"), T::Rotulo, QStringLiteral("Complexo de Envasamento e/ou Balneário:"), 120, 150,
         4575, 195, 0, fra},
        {QStringLiteral("UccmbMina"), T::Outro, {}, 120, 360, 4575, 315, 0, fra, lista},
        {QStringLiteral("Label1"), T::Rotulo, QStringLiteral("Uso/Destinação da água:"), 4800, 150, 4515, 195, 0, fra},
        {QStringLiteral("UCDenominaMinerio"), T::Outro, {}, 4800, 360, 4515, 315, 0, fra, lista},
    });
    ligaFolha();
    msfgCustoMedioTotal()->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);

    UCComboBox* usos = UCDenominaMinerio();
    usos->setConexao(Conexao());
    usos->setCampoItem(kUso);
    usos->setCampoTexto(QStringLiteral("DescUsoDestinacao"));
    PintaFundo(usos, CorFundoCampo(usos));
    connect(usos, &UCComboBox::Click, this, &frmCustoProducaoAgua::UCDenominaMinerio_Click);
    // Enter acts as Tab in this list. The code comes by reference and is zeroed so that Enter is
    // not handled as well.
    connect(usos, &UCComboBox::TeclaDigitada, this, [usos](int& codigo) {
        if (codigo != teclado::vbKeyReturn)
            return;
        codigo = 0;
        teclado::EnviaTab(usos->cmbBox());
    });
    // The filter sits on the inner combo box, and eventFilter compares the event's object with
    // that same pointer.
    usos->cmbBox()->installEventFilter(this);
}

bool frmCustoProducaoAgua::abreLista(GradeLista* lista)
{
    return lista->abreGrupos(ConsultaCustosAgua(m_chave));
}

std::optional<qint64> frmCustoProducaoAgua::usoEscolhido() const
{
    const UCComboBox* usos = UCDenominaMinerio();
    if (usos->ListIndex() < 0)
        return std::nullopt;
    return usos->ItemData(usos->ListIndex());
}

bool frmCustoProducaoAgua::comUnitarios() const
{
    return usoEscolhido().has_value();
}

// ---- the complex and use lists ------------------------------------------------------------------------------------

void frmCustoProducaoAgua::CarregaCombo()
{
    carregaUnidades(ConsultaComplexosComMovimento(m_chave));
}

void frmCustoProducaoAgua::ComboNovoValor()
{
    // Reads and clears the flag in one step, so each request reloads the list once. A later
    // clearing that nobody asked to reload keeps the complexes it has.
    if (!std::exchange(m_blnRecarregaComplexos, false))
        return;
    carregaUnidades(ConsultaComplexosSemCusto(m_chave));
    // With no complex to choose, no click follows that would empty the use list, so it is emptied
    // here.
    if (UccmbMina()->ListCount() == 0)
        UCDenominaMinerio()->Clear();
}

void frmCustoProducaoAgua::UccmbMina_Click()
{
    PintaFundo(UccmbMina(), CorFundoCampo(UccmbMina()));
    // A stored cost being shown fills the use list itself.
    if (m_montando)
        return;
    const std::optional<qint64> complexo = unidadeEscolhida();
    if (complexo)
        carregaLista(UCDenominaMinerio(), ConsultaUsosSemCusto(m_chave, *complexo));
    else
        UCDenominaMinerio()->Clear();
    if (UCDenominaMinerio()->ListCount() > 0) {
        // Choosing the use runs its own click, which fetches the quantity and sets the production
        // row. The lines below therefore serve only a complex without uses, or no complex at all.
        escolhePrimeiro(UCDenominaMinerio());
        return;
    }
    // Without a use there is no marketed quantity to divide by.
    m_xaProducao->setValor(0, cValor, kCustoZero);
    m_xaProducao->setValor(0, cUnitario, QString());
    TDBGrid3()->reassocia();
}

void frmCustoProducaoAgua::UCDenominaMinerio_Click()
{
    QuantidadeComercializadaUso();
    PintaFundo(UCDenominaMinerio(), CorFundoCampo(UCDenominaMinerio()));
}

void frmCustoProducaoAgua::QuantidadeComercializadaUso()
{
    const std::optional<qint64> uso = usoEscolhido();
    if (!uso)
        return;
    const std::optional<qint64> complexo = unidadeEscolhida();
    if (!complexo) {
        MsgBox(TextoMensagem(109), vbInformation, m_perfil.legenda);
        UccmbMina()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A failed read and a use without movement end in different messages, but in both cases the
    // production row keeps what it showed before.
    std::optional<double> quantidade;
    QSqlError erro;
    if (!QuantidadeComercializada(m_chave, *complexo, *uso, quantidade, &erro)) {
        MostraErro(erro);
        return;
    }
    if (!quantidade) {
        MsgBox(TextoMensagem(159), vbInformation, m_perfil.legenda);
        return;
    }
    // Rounded before it is formatted, so 1234.567 litres are shown as 1234.57.
    m_xaProducao->setValor(0, cValor, FormataNumero(Arredonda(*quantidade, 2), QStringLiteral("##,##0.#0")));
    m_xaProducao->setValor(0, cUnitario, QStringLiteral("Litros"));
    TDBGrid3()->reassocia();
    // The costs per litre follow the quantity they are divided by.
    somagrid();
}

void frmCustoProducaoAgua::CarregaInfo()
{
    const std::optional<qint64> complexo = unidadeEscolhida();
    const std::optional<qint64> uso = usoEscolhido();
    // A disabled use list means the sheet already belongs to a stored record, so there is nothing
    // to recall.
    if (!UCDenominaMinerio()->isEnabled() || !complexo || !uso)
        return;
    CustosGuardados custos;
    QSqlError erro;
    if (!LeCustoAgua(m_chave, *complexo, *uso, custos, &erro)) {
        MostraErro(erro);
        return;
    }
    if (custos.isEmpty())
        return;
    const bool recupera = MsgBox(QStringLiteral("Custo de Lavra já cadastrado. Deseja recuperá-lo?"),
                                 vbQuestion + vbYesNo, m_perfil.legenda) == vbYes;
    // Kept in a named variable so that it lives until the method returns and covers both the
    // clearing and the showing.
    const auto mostrando = MostraRegistro();
    // Declining only clears the sheet; the stored cost is not touched.
    if (!recupera) {
        LimpaCampos();
        return;
    }
    mostraCusto(*complexo, *uso);
    localiza(*complexo, *uso);
    // From here the sheet is no longer a new entry: it stands on a stored record, unchanged, with
    // the bar in navigation.
    OperacaoForm = 0;
    blnAlteraCampo = false;
    DefineEstado(EstadoBarra::Navegacao);
}

bool frmCustoProducaoAgua::eventFilter(QObject* objeto, QEvent* evento)
{
    // The event is only watched, never swallowed: it goes on to the base class in every case.
    // Focus lost while the sheet is being filled does not count as the user leaving the list.
    if (evento->type() == QEvent::FocusOut && objeto == UCDenominaMinerio()->cmbBox() && !preenchendo()) {
        // The list's own drop-down and a message box take the focus without leaving the list.
        if (const SaidaCampo saida(UCDenominaMinerio()->cmbBox(), static_cast<QFocusEvent*>(evento)); saida)
            CarregaInfo();
    }
    return TelaFolhaCusto::eventFilter(objeto, evento);
}

// ---- clearing and showing a cost ----------------------------------------------------------------------------------

void frmCustoProducaoAgua::LimpaCampos()
{
    // The order matters: the complexes are reloaded before the first one is chosen below, because
    // that choice loads the uses and the quantity for the new sheet.
    ComboNovoValor();
    LimpaCamposCusto(false);
    // Showing a stored cost disables both lists, so a cleared sheet has to open them again.
    UccmbMina()->setEnabled(true);
    UCDenominaMinerio()->setEnabled(true);
    escolhePrimeiro(UccmbMina());
    // Choosing the complex normally chooses a use too; this covers a list with entries and no
    // choice.
    if (UCDenominaMinerio()->ListIndex() < 0 && UCDenominaMinerio()->ListCount() > 0)
        UCDenominaMinerio()->setListIndex(0);
    for (GradeMatriz* grade : {TDBGrid2(), TDBGrid3(), msfgCustoMedioTotal()})
        grade->atualiza();
    TDBGrid1()->setCelulaAtual(0, cValor);
    TDBGrid1()->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
    TDBGrid2()->setEstiloMarcador(GradeMatriz::kMarcadorEditor);
    // Reset after the choices above, so the cleared sheet ends up marked as unchanged whatever
    // they did.
    blnAlteraCampo = false;
    if (QuantidadeRegistros() > 0)
        UCDenominaMinerio()->setFocus(Qt::OtherFocusReason);
}

void frmCustoProducaoAgua::MontaTelaCusto()
{
    GradeLista* lista = TDBGridCusto();
    if (!lista->temRegistroAtual()) {
        // Nothing stored: a new cost, offered for the complexes with a use still without one.
        m_blnRecarregaComplexos = true;
        LimpaCampos();
        return;
    }
    const qint64 complexo = lista->campo(kComplexo).toLongLong();
    const qint64 uso = lista->campo(kUso).toLongLong();
    {
        // While the flag is set, UccmbMina_Click leaves the uses alone. It would load only those
        // without a cost, and the use of the record being shown is not among them. The rollback
        // restores the flag at the end of the block.
        const QScopedValueRollback<bool> montando(m_montando, true);
        CarregaCombo();
        UccmbMina()->SelecionarItem(complexo);
    }
    if (unidadeEscolhida())
        carregaLista(UCDenominaMinerio(), ConsultaUsosComMovimento(m_chave, complexo));
    else
        UCDenominaMinerio()->Clear();
    // Chosen before mostraCusto runs, because that method takes the unit for the headings from the
    // production row.
    UCDenominaMinerio()->SelecionarItem(uso);
    if (unidadeEscolhida() && usoEscolhido()) {
        mostraCusto(complexo, uso);
        return;
    }
    // A cost whose complex or use the lists no longer offer (its movement went): its figures cannot be shown, and
    // none of another cost stays on the sheet; it can be deleted, not changed.
    LimpaCamposCusto(false);
    m_xaProducao->setValor(0, cValor, kCustoZero);
    m_xaProducao->setValor(0, cUnitario, QString());
    TDBGrid3()->reassocia();
    somagrid();
    // With a choice missing, grava refuses to write and ExcluirRegistro takes the key from the
    // list's row.
    UccmbMina()->setEnabled(false);
    UCDenominaMinerio()->setEnabled(false);
}

bool frmCustoProducaoAgua::mostraCusto(qint64 complexo, qint64 uso)
{
    CustosGuardados custos;
    QSqlError erro;
    // The read comes before the first change, so a failure leaves the sheet as it was.
    if (!LeCustoAgua(m_chave, complexo, uso, custos, &erro)) {
        MostraErro(erro);
        return false;
    }
    MostraCustos(folha(), m_itens, custos);
    TDBGrid1()->atualiza();
    TDBGrid2()->atualiza();
    somagrid();
    defineCabecalhoUnidade(m_xaProducao->texto(0, cUnitario));
    TDBGrid1()->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
    TDBGrid2()->setEstiloMarcador(GradeMatriz::kMarcadorNenhum);
    // A stored cost keeps its complex and use: a change of them would be written under another record.
    UccmbMina()->setEnabled(false);
    UCDenominaMinerio()->setEnabled(false);
    return true;
}

// ---- the frame's hooks ---------------------------------------------------------------------------------------------

void frmCustoProducaoAgua::InicioComando(int indice)
{
    TelaFolhaCusto::InicioComando(indice);
    // This only asks for the reload; it takes place in ComboNovoValor at the next clearing.
    if (indice == BotaoNovo)
        m_blnRecarregaComplexos = true;
}

bool frmCustoProducaoAgua::CriticaGravacao()
{
    EntradaCriticaCustoAgua e;
    e.complexoEscolhido = unidadeEscolhida().has_value();
    e.uso = usoEscolhido();
    // Taken from the text on the sheet; a text that gives no number counts as 0.
    e.total = LeNumero(m_xaCustoTotal->texto(0, cValor)).value_or(0);
    // The price is judged as it will be stored.
    e.precoVenda = PrecoVendaGravado(m_xaPrecoVenda->texto(0, cUnitario));
    return Aceita(CriticaCustoAgua(e));
}

// Serves both adding and changing, since GravaCustoAgua updates a row that exists and inserts one
// that does not. The key goes into m_gravado only after the write has succeeded.
bool frmCustoProducaoAgua::grava()
{
    const std::optional<qint64> complexo = unidadeEscolhida();
    const std::optional<qint64> uso = usoEscolhido();
    if (!complexo || !uso)
        return false;
    QSqlError erro;
    if (!GravaCustoAgua(m_chave, *complexo, *uso, LeCustos(folha(), m_itens), &erro)) {
        RegistraErro(erro);
        return false;
    }
    m_gravado = qMakePair(*complexo, *uso);
    return true;
}

bool frmCustoProducaoAgua::IncluirRegistro()
{
    return grava();
}

bool frmCustoProducaoAgua::AlterarRegistro()
{
    return grava();
}

bool frmCustoProducaoAgua::ExcluirRegistro()
{
    // The cost shown: the complex and use chosen, or the list's row when the lists cannot show it.
    std::optional<qint64> complexo = unidadeEscolhida();
    std::optional<qint64> uso = usoEscolhido();
    // One missing choice replaces both values, so the key never mixes a list's choice with the
    // row's.
    if ((!complexo || !uso) && TDBGridCusto()->temRegistroAtual()) {
        complexo = TDBGridCusto()->campo(kComplexo).toLongLong();
        uso = TDBGridCusto()->campo(kUso).toLongLong();
    }
    if (!complexo || !uso)
        return false;
    QSqlError erro;
    if (!ExcluiCustoAgua(m_chave, *complexo, *uso, &erro)) {
        RegistraErro(erro);
        return false;
    }
    return true;
}

} // namespace zev
