// The plant royalty screen's municipal shares: the municipalities the plant's feed came from (or the whole
// catalogue by state when it names none), the list of the group's shares in memory with its own small tool bar
// and edit mode, and the share field's typing. The list reaches the database only with the group's save.
#include "plant/cfem/frmProducaoBeneficiadaCFEMQuotas.h"
#include "controls/FocoCampo.h"
#include "controls/GradeFlex.h"
#include "controls/MaquinaModos.h"
#include "controls/RecusaSaida.h"
#include "controls/RegraDigitacao.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolBar>

namespace zev {

using namespace platform;
using namespace usina;

namespace {

// The share tool bar's place in its frame, in twips.
constexpr int kBarraQuotasLeft = 2640;
// Left and top are relative to fraQuota, the frame criaQuotas hands to the bar as its parent.
constexpr int kBarraQuotasTop = 1050;

// Columns of the share grid.
enum ColunaQuota { qNumero = 0, qMunicipio = 1, qQuota = 2 };

} // namespace

// Defined in this source because the class header only declares MaquinaQuotas, and a unique_ptr
// cannot delete an incomplete type; the machine's own header completes it here.
frmProducaoBeneficiadaCFEM::~frmProducaoBeneficiadaCFEM() = default;

// Reads the machine without testing the pointer, so it may be called only after criaQuotas has
// made it.
int frmProducaoBeneficiadaCFEM::OperacaoQuota() const
{
    return m_maquinaQuotas->OperacaoForm;
}

UCComboBox* frmProducaoBeneficiadaCFEM::cmbUF() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbUF"));
}

UCComboBox* frmProducaoBeneficiadaCFEM::cmbMunicipio() const
{
    return m_layout.controle<UCComboBox>(QStringLiteral("cmbMunicipio"));
}

QLineEdit* frmProducaoBeneficiadaCFEM::txtQuota() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("txtQuota"));
}

GradeFlex* frmProducaoBeneficiadaCFEM::msfgQuotas() const
{
    return m_layout.controle<GradeFlex>(QStringLiteral("msfgQuotas"));
}

// The order of the steps matters: the bar comes first because the machine's constructor links it,
// the machine comes before the signals whose handlers use it, and the empty grid and locked fields
// close the setup.
void frmProducaoBeneficiadaCFEM::criaQuotas()
{
    QWidget* quadro = m_layout.controle<QWidget>(QStringLiteral("fraQuota"));
    // The lambda looks up m_maquinaQuotas when a button is pressed, not now, so the bar can exist
    // before the machine does.
    m_tlbQuotas = CriaBarraRegistro(quadro, QStringLiteral("TlbQuotas"), kBarraQuotasLeft, kBarraQuotasTop,
                                    [this](int indice) { m_maquinaQuotas->ExecutaComando(indice); });
    const QStringList dicas{QStringLiteral("Novo Município"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                            QStringLiteral("Cancelar")};
    // The buttons have the odd bar indexes: i = 0 gives 1 and i = 3 gives 7.
    for (int i = 0; i < 4; ++i)
        BotaoBarra(m_tlbQuotas, 2 * i + 1)->setToolTip(dicas.at(i));
    m_maquinaQuotas = std::make_unique<MaquinaQuotas>(*this, quadro, m_tlbQuotas);

    UCComboBox* uf = cmbUF();
    uf->setConexao(Conexao());
    uf->setCampoTexto(QStringLiteral("IdUF"));
    // The state box stays hidden unless Carrega_Quotas finds no municipality to offer for the
    // plant.
    uf->hide();
    m_layout.controle<QLabel>(QStringLiteral("lblUF"))->hide();
    connect(uf, &UCComboBox::Click, this, &frmProducaoBeneficiadaCFEM::cmbUF_Click);
    UCComboBox* municipio = cmbMunicipio();
    municipio->setConexao(Conexao());
    municipio->setCampoTexto(QStringLiteral("Localizacao"));
    municipio->setCampoItem(QStringLiteral("IdMunicipio"));
    connect(municipio, &UCComboBox::Click, this, &frmProducaoBeneficiadaCFEM::cmbMunicipio_Click);
    for (UCComboBox* c : {uf, municipio}) {
        PintaFundo(c, CorFundoCampo(c));
        connect(c, &UCComboBox::TeclaDigitada, this, [this](int& caractere) {
            if (caractere == '\r') {
                caractere = 0;
                focusNextChild();
            }
            m_maquinaQuotas->alterado();
        });
        // The filter sits on the inner box, which is why eventFilter compares with cmbBox() and
        // not with the UCComboBox around it.
        c->cmbBox()->installEventFilter(this);
    }

    QLineEdit* quota = txtQuota();
    PintaFundo(quota, CorFundoCampo(quota));
    // A share typed or pasted is a figure of two decimals: the screen's own key check, installed after, sees each key
    // first.
    AplicaRegra(quota, RegraDigitacao::Figura(QStringLiteral("0123456789,"), kCasasQuota));
    quota->installEventFilter(this);
    connect(quota, &QLineEdit::textEdited, this, &frmProducaoBeneficiadaCFEM::txtQuota_Editado);
    connect(quota, &QLineEdit::textChanged, this, [this, quota] { PintaFundo(quota, CorFundoCampo(quota)); });
    connect(quota, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });

    GradeFlex* grade = msfgQuotas();
    connect(grade, &GradeFlex::Click, this, &frmProducaoBeneficiadaCFEM::msfgQuotas_Click);
    FormataGridQuotas();
    habilitaCamposQuotas(false);
}

// Returning true swallows the event, so a refused key never reaches the line edit, while the
// leaving events still go on to the base class. The focus checks are silent while m_chaveAvisada
// is set: a message box takes the focus itself, and without the flag that would start a second
// check and a second message.
bool frmProducaoBeneficiadaCFEM::eventFilter(QObject* objeto, QEvent* evento)
{
    const bool quota = objeto == txtQuota();
    const bool municipio = objeto == cmbMunicipio()->cmbBox();
    if ((quota || municipio || objeto == cmbUF()->cmbBox()) && evento->type() == QEvent::FocusIn && !m_chaveAvisada) {
        // The shares belong to a chosen plant's products: without them the user is sent back to the choice.
        if (EntraOuSai(static_cast<QFocusEvent*>(evento)) && !ChavePreenchida())
            return true;
    }
    if (quota && evento->type() == QEvent::KeyPress && txtQuota_TeclaRecusada(static_cast<QKeyEvent*>(evento)))
        return true;
    if ((quota || municipio) && evento->type() == QEvent::FocusOut && !m_chaveAvisada) {
        if (const SaidaCampo saida(static_cast<QWidget*>(objeto), static_cast<QFocusEvent*>(evento)); saida) {
            if (quota)
                txtQuota_LostFocus();
            else
                cmbMunicipio_LostFocus();
        }
    }
    return TelaCFEM::eventFilter(objeto, evento);
}

// ---- the list ------------------------------------------------------------------------------------------------

void frmProducaoBeneficiadaCFEM::habilitaCamposQuotas(bool habilitados)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cmbUF(), cmbMunicipio(), txtQuota()})
        w->setEnabled(habilitados);
}

// Rebuilds the whole grid from m_quotas, so it must run after each change to the list. Row 0 holds
// the headings and entry r sits in row r + 1, an offset msfgQuotas_Click takes back. The number
// column has width 0 and is therefore not seen.
void frmProducaoBeneficiadaCFEM::FormataGridQuotas()
{
    GradeFlex* grade = msfgQuotas();
    grade->limpa();
    grade->setColunas(3);
    grade->setLinhasFixas(1);
    grade->setLinhas(static_cast<int>(m_quotas.size()) + 1);
    grade->setLarguraColuna(qNumero, 0);
    grade->setLarguraColuna(qMunicipio, 3300);
    grade->setLarguraColuna(qQuota, 800);
    grade->setAlturaLinha(0, 400);
    grade->setAlinhamentoColuna(qQuota, Qt::AlignCenter);
    grade->setTexto(0, qNumero, QStringLiteral("No."));
    grade->setTexto(0, qMunicipio, QStringLiteral("Município"));
    grade->setTexto(0, qQuota, QStringLiteral("%"));
    for (int r = 0; r < m_quotas.size(); ++r) {
        grade->setTexto(r + 1, qNumero, QString::number(r + 1));
        grade->setTexto(r + 1, qMunicipio, m_quotas.at(r).rotulo);
        grade->setTexto(r + 1, qQuota, m_quotas.at(r).quota);
    }
}

void frmProducaoBeneficiadaCFEM::LimpaQuotas()
{
    // What a refused entry marked belongs to the list that goes.
    m_maquinaQuotas->Marcas().limpa();
    m_quotas.clear();
    // The index must go with the list: an index outside it is read everywhere here as no entry
    // shown.
    m_linhaQuota = -1;
    FormataGridQuotas();
    LimpaCamposQuotas(false);
}

void frmProducaoBeneficiadaCFEM::LimpaCamposQuotas(bool novaEntrada)
{
    {
        // Marks the changes as made by code, so that a click signal they cause is not taken for
        // the user's edit. The block ends the mark before anything else runs.
        const auto preenchendo = PreenchimentoPorCodigo();
        cmbUF()->setListIndex(-1);
        cmbMunicipio()->setListIndex(-1);
        txtQuota()->clear();
    }
    // Without a new entry the fields keep their enabled state; mostraQuotaAtual sets its own
    // afterwards.
    if (!novaEntrada)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{cmbUF(), cmbMunicipio(), txtQuota()})
        w->setEnabled(true);
    selecionaUnicoMunicipio();
}

// Chooses only when there is exactly one municipality; with none or several the choice stays with
// the user.
void frmProducaoBeneficiadaCFEM::selecionaUnicoMunicipio()
{
    if (cmbMunicipio()->ListCount() != 1)
        return;
    const auto preenchendo = PreenchimentoPorCodigo();
    cmbMunicipio()->setListIndex(0);
}

// Replaces the list and then refills the boxes, in that order. The boxes must be full, and the
// state box shown or hidden, before mostraQuotaAtual runs, since it selects the entry's
// municipality in them. The machine's mode is set after that, from whether the list is empty.
void frmProducaoBeneficiadaCFEM::Carrega_Quotas()
{
    m_maquinaQuotas->Marcas().limpa();
    m_quotas.clear();
    m_linhaQuota = -1;
    // Stored shares are read only while a stored group is being put on the screen; in any other
    // case the list starts empty.
    if (montando() && m_grupoMostrado) {
        QList<QuotaGravada> gravadas;
        QSqlError erro;
        if (!LeQuotasCFEM(m_chave, *m_grupoMostrado, gravadas, &erro))
            MostraErro(erro);
        m_quotas = EntradasDe(gravadas);
    }
    const QStringList dicas{QStringLiteral("Novo"), QStringLiteral("Salvar"), QStringLiteral("Excluir"),
                            QStringLiteral("Cancelar")};
    for (int i = 0; i < 4; ++i)
        BotaoBarra(m_tlbQuotas, 2 * i + 1)->setToolTip(dicas.at(i));
    habilitaCamposQuotas(true);
    const auto preenchendo = PreenchimentoPorCodigo();
    cmbUF()->Clear();
    cmbUF()->hide();
    m_layout.controle<QLabel>(QStringLiteral("lblUF"))->hide();
    cmbMunicipio()->Clear();
    txtQuota()->clear();
    if (const auto usina = usinaEscolhida())
        preencheCombo(cmbMunicipio(), ConsultaMunicipiosQuota(m_chave, usina->proprietario, usina->idUsina));
    // This also holds when no plant is chosen, because the box was emptied above and nothing
    // filled it.
    if (cmbMunicipio()->ListCount() == 0) {
        // Nothing fed the plant from a known municipality: any municipality, chosen by its state.
        cmbUF()->show();
        m_layout.controle<QLabel>(QStringLiteral("lblUF"))->show();
        preencheCombo(cmbUF(), ConsultaUFsQuota());
        cmbMunicipio()->Clear();
    }
    if (!m_quotas.isEmpty()) {
        m_linhaQuota = 0;
        mostraQuotaAtual();
    }
    m_maquinaQuotas->mostrado();
    FormataGridQuotas();
}

// Empties the fields before testing the index, so an index outside the list leaves them blank
// rather than showing the previous entry.
void frmProducaoBeneficiadaCFEM::mostraQuotaAtual()
{
    LimpaCamposQuotas(false);
    FormataGridQuotas();
    if (m_linhaQuota < 0 || m_linhaQuota >= m_quotas.size())
        return;
    const EntradaQuota& e = m_quotas.at(m_linhaQuota);
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        // The state goes before the municipality: cmbUF_Click empties and refills the municipality
        // box, so a state set later could drop the selection.
        PosicionaUF();
        cmbMunicipio()->SelecionarItem(e.idMunicipio);
        txtQuota()->setText(QuotaFormatada(e.quota));
    }
    // The municipality identifies the entry, so only its share can be edited; another municipality
    // needs a new entry.
    cmbUF()->setEnabled(false);
    cmbMunicipio()->setEnabled(false);
    txtQuota()->setEnabled(true);
}

// Moves the current index to the entry of the municipality selected, and leaves it alone when that
// municipality is not listed. The machine calls it before SalvarRegistroQuotas, which writes over
// whatever entry the index names.
void frmProducaoBeneficiadaCFEM::PosicionaItemCorrente()
{
    if (cmbMunicipio()->ListIndex() < 0)
        return;
    if (const auto i = EntradaDoMunicipio(m_quotas, cmbMunicipio()->ItemData(cmbMunicipio()->ListIndex())))
        m_linhaQuota = *i;
}

void frmProducaoBeneficiadaCFEM::PosicionaUF()
{
    // isVisibleTo asks whether the box would be seen once the form is, so the answer holds even
    // before the form is shown.
    if (!cmbUF()->isVisibleTo(this) || m_linhaQuota < 0 || m_linhaQuota >= m_quotas.size())
        return;
    preencheCombo(cmbUF(), ConsultaUFsQuota());
    cmbUF()->setText(m_quotas.at(m_linhaQuota).uf.trimmed());
}

// Needs a municipality selected, as its id is read at ListIndex(); CriticaCamposQuotas checks that
// before a save. With the state box in use, "MG" and "Mariana" give the label "MG - Mariana".
// Without it the municipality's own text is the label, and the part before the first " - " becomes
// the state, here "MG".
EntradaQuota frmProducaoBeneficiadaCFEM::entradaDosCampos() const
{
    const bool porUF = cmbUF()->isVisibleTo(this);
    const QString municipio = cmbMunicipio()->Text();
    EntradaQuota e;
    e.rotulo = porUF ? cmbUF()->Text() + QStringLiteral(" - ") + municipio : municipio;
    e.quota = txtQuota()->text();
    e.idMunicipio = cmbMunicipio()->ItemData(cmbMunicipio()->ListIndex());
    e.uf = porUF ? cmbUF()->Text() : municipio.section(QStringLiteral(" - "), 0, 0);
    return e;
}

bool frmProducaoBeneficiadaCFEM::CriticaCamposQuotas()
{
    // The namespace is needed: inside the class the plain name finds this method, which hides the
    // free function of the same name.
    return m_maquinaQuotas->Aceita(usina::CriticaCamposQuotas(cmbMunicipio()->ListIndex() >= 0, txtQuota()->text()));
}

// Keeps one entry per municipality. For one already listed, the share typed is replaced by the
// stored one and nothing is added; otherwise the entry goes to the end and becomes the current
// one. Either way the municipality is locked afterwards.
void frmProducaoBeneficiadaCFEM::NovoRegistroQuotas()
{
    const EntradaQuota nova = entradaDosCampos();
    if (const auto listada = EntradaDoMunicipio(m_quotas, nova.idMunicipio)) {
        // Listed already: that entry is shown instead of a second one.
        MsgBox(TextoMunicipioCadastrado(), vbQuestion, Legenda());
        m_linhaQuota = *listada;
        const auto preenchendo = PreenchimentoPorCodigo();
        txtQuota()->setText(m_quotas.at(m_linhaQuota).quota);
    } else {
        m_quotas << nova;
        m_linhaQuota = static_cast<int>(m_quotas.size()) - 1;
        FormataGridQuotas();
    }
    cmbUF()->setEnabled(false);
    cmbMunicipio()->setEnabled(false);
}

// Replaces the whole entry, label and municipality included, and does nothing when no entry is
// current.
void frmProducaoBeneficiadaCFEM::SalvarRegistroQuotas()
{
    if (m_linhaQuota < 0 || m_linhaQuota >= m_quotas.size())
        return;
    m_quotas[m_linhaQuota] = entradaDosCampos();
    FormataGridQuotas();
}

void frmProducaoBeneficiadaCFEM::ExcluirRegistroQuotas()
{
    if (m_linhaQuota < 0 || m_linhaQuota >= m_quotas.size())
        return;
    m_quotas.removeAt(m_linhaQuota);
    // The size is already the reduced one here. Removing index 2 of three entries gives min(2, 1)
    // = 1, the new last entry; removing index 0 keeps 0, the entry that moved up; removing the
    // sole entry gives -1.
    m_linhaQuota = m_quotas.isEmpty() ? -1 : std::min(m_linhaQuota, static_cast<int>(m_quotas.size()) - 1);
    FormataGridQuotas();
}

void frmProducaoBeneficiadaCFEM::quotasAlteradas()
{
    // This is the form's own edit mode, not the share machine's: it is what lets the group, and
    // with it the list, be saved.
    habilitaAlteracao();
}

// ---- the fields ----------------------------------------------------------------------------------------------

void frmProducaoBeneficiadaCFEM::cmbUF_Click()
{
    PintaFundo(cmbUF(), CorFundoCampo(cmbUF()));
    // Emptied before the test, so that no municipality of the previous state can stay on offer
    // when no state is selected.
    cmbMunicipio()->Clear();
    if (cmbUF()->ListIndex() >= 0)
        preencheCombo(cmbMunicipio(), ConsultaMunicipiosDaUF(cmbUF()->Text()));
}

void frmProducaoBeneficiadaCFEM::cmbMunicipio_Click()
{
    PosicionaItemCorrente();
    PintaFundo(cmbMunicipio(), CorFundoCampo(cmbMunicipio()));
    // The index above follows the selection in every case, but only a choice made by the user
    // counts as a change.
    if (!preenchendo())
        m_maquinaQuotas->alterado();
}

// Acts only on a new entry (mode 1) whose municipality is already listed, and not while a bar
// command runs. Yes turns the entry typed into a change of the listed one; No empties the share
// and sends the user back to the municipality.
void frmProducaoBeneficiadaCFEM::cmbMunicipio_LostFocus()
{
    if (cmbMunicipio()->ListIndex() < 0 || m_maquinaQuotas->executando())
        return;
    const auto listada = EntradaDoMunicipio(m_quotas, cmbMunicipio()->ItemData(cmbMunicipio()->ListIndex()));
    if (!listada || (m_maquinaQuotas->OperacaoForm != 1))
        return;
    if (MsgBox(TextoRecuperarMunicipio(), vbQuestion + vbYesNo, Legenda()) == vbYes) {
        m_linhaQuota = *listada;
        {
            const auto preenchendo = PreenchimentoPorCodigo();
            txtQuota()->setText(m_quotas.at(*listada).quota);
        }
        cmbUF()->setEnabled(false);
        cmbMunicipio()->setEnabled(false);
        // With mode 2 a save goes to AlterarRegistro and overwrites the listed entry; left at 1 it
        // would go to IncluirRegistro.
        m_maquinaQuotas->OperacaoForm = 2;
        m_maquinaQuotas->habilitaAlteracao();
        return;
    }
    cmbUF()->setEnabled(true);
    cmbMunicipio()->setEnabled(true);
    {
        const auto preenchendo = PreenchimentoPorCodigo();
        txtQuota()->clear();
    }
    m_maquinaQuotas->novaEntrada();
    cmbMunicipio()->setFocus(Qt::OtherFocusReason);
}

bool frmProducaoBeneficiadaCFEM::txtQuota_TeclaRecusada(const QKeyEvent* tecla)
{
    // Keys without a single printable character, such as the arrows and Backspace, pass without a
    // check.
    const QString digitado = tecla->text();
    if (digitado.size() != 1 || !digitado.at(0).isPrint())
        return false;
    // The share as the key would leave it: a share is at most 100.
    QLineEdit* quota = txtQuota();
    QString texto = quota->text();
    int cursor = quota->cursorPosition();
    if (quota->hasSelectedText()) {
        // A key replaces the selection, so it lands at the selection's start. With "10" typed and
        // the cursor at its end, "5" would give "105" and is refused; with "10" selected, the same
        // key gives "5" and is accepted.
        cursor = quota->selectionStart();
        texto.remove(cursor, quota->selectedText().size());
    }
    texto.insert(cursor, digitado);
    if (QuotaDigitada(texto))
        return false;
    const QScopedValueRollback<bool> avisando(m_chaveAvisada, true);
    MsgBox(TextoQuotaDigitadaExcede(), vbCritical, Legenda());
    return true;
}

void frmProducaoBeneficiadaCFEM::txtQuota_Editado(const QString& texto)
{
    QLineEdit* quota = txtQuota();
    // An edit the field's rule took back, to put in what came without a key as its keys, is told by those keys.
    if (texto != quota->text())
        return;
    const std::optional<QString> aceito = QuotaDigitada(texto);
    if (!aceito) {
        // The edit is taken back: a share is at most 100.
        const QScopedValueRollback<bool> avisando(m_chaveAvisada, true);
        quota->undo();
        MsgBox(TextoQuotaDigitadaExcede(), vbCritical, Legenda());
        return;
    }
    if (*aceito != texto) {
        // The cursor moves by the change in length: a text cut from 3 characters to 2 with the
        // cursor at 3 leaves it at 2. setText does not emit textEdited, so this handler is not
        // entered again.
        const int cursor = quota->cursorPosition() + static_cast<int>(aceito->size() - texto.size());
        quota->setText(*aceito);
        quota->setCursorPosition(std::max(0, cursor));
    }
    m_maquinaQuotas->alterado();
}

// Runs when the focus leaves the field and also at the start of each bar command, so a save sees
// the formatted share. A share above 100 is left as typed and the focus comes back to it.
void frmProducaoBeneficiadaCFEM::txtQuota_LostFocus()
{
    QLineEdit* quota = txtQuota();
    if (QuotaAcimaDe100(quota->text())) {
        const QScopedValueRollback<bool> avisando(m_chaveAvisada, true);
        MsgBox(TextoQuotaExcede(), vbCritical, Legenda());
        quota->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString formatada = QuotaFormatada(quota->text());
    if (formatada != quota->text()) {
        const auto preenchendo = PreenchimentoPorCodigo();
        quota->setText(formatada);
    }
}

// On an empty list a click anywhere starts a new entry; a click on the heading row of a filled one
// gives -1 and does nothing. The index is set before mostraQuotaAtual, which reads it, and
// mostrado then returns to mode 0, so a share typed but not saved into the list is dropped.
void frmProducaoBeneficiadaCFEM::msfgQuotas_Click()
{
    const int linha = msfgQuotas()->linhaAtual() - 1;
    if (m_quotas.isEmpty()) {
        m_maquinaQuotas->novaEntrada();
        return;
    }
    if (linha < 0 || linha >= m_quotas.size())
        return;
    m_linhaQuota = linha;
    mostraQuotaAtual();
    m_maquinaQuotas->mostrado();
}

} // namespace zev
