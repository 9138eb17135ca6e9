// Typing into the legal-characterization screen: what each field takes, the checks when the process
// number and the dates are left (the recovery of a stored title, the mining-group member replaced by its
// leader), the legal-title list and what it decides, the state and municipality pickers, the check before
// a title is stored, and the substance and municipality lists, written at once for a stored title.
#include "rights/legal/frmDirCaracLegal.h"

#include "controls/CampoMascara.h"
#include "controls/DigitacaoFigura.h"
#include "controls/GradeMatriz.h"
#include "controls/RecusaSaida.h"
#include "controls/RegraCritica.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "core/frmAviso2.h"
#include "core/frmMsgExclusao.h"
#include "platform/Mensagens.h"
#include "rights/legal/GrupamentoMineiro.h"
#include "rights/legal/TextosCaracterizacaoLegal.h"
#include "rights/legal/frmGrupamentoMineiro.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace zev::direitos {

using namespace platform;

namespace {

// The characters the title's number refuses: blank to comma, ":" to "@", "[" to "`", "{" to "~", the
// diaeresis and the acute accent.
QString recusadosNumero()
{
    QString recusados;
    // Both ends of a pair are refused, so what lies between the pairs passes: hyphen, point and
    // slash (45 to 47), the digits (48 to 57), the capital letters (65 to 90) and the small ones
    // (97 to 122).
    for (const auto& [de, ate] : {std::pair{32, 44}, std::pair{58, 64}, std::pair{91, 96}, std::pair{123, 126}})
        for (int c = de; c <= ate; ++c)
            recusados += QChar(c);
    return recusados + QChar(168) + QChar(180);
}

// Items are compared by the id kept in Qt::UserRole, not by their text, which the list may write
// differently from the picker. The add buttons ask this first, so an id never enters a list twice
// through them.
bool contemItem(const QListWidget* lista, qint64 id)
{
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->data(Qt::UserRole).toLongLong() == id)
            return true;
    return false;
}

void acrescenta(QListWidget* lista, const QString& texto, qint64 id)
{
    // Built with the list as its parent, the item is appended at once and belongs to the list.
    // Deleting it later, as the removal buttons do, also takes it out of the list.
    auto* item = new QListWidgetItem(texto, lista);
    item->setData(Qt::UserRole, id);
}

// The list's selected item; none when nothing is selected.
QListWidgetItem* selecionado(const QListWidget* lista)
{
    // Qt keeps the current item apart from the selection: an item can be current, for instance
    // after the keyboard focus reached it, without being selected. Both are required, so that a
    // removal acts on the highlighted entry.
    QListWidgetItem* item = lista->currentItem();
    return item != nullptr && item->isSelected() ? item : nullptr;
}

// A field refused as it is left takes the focus back. The focus was on its way to the control clicked or
// tabbed to, which takes it once the refusal's message closes: the field asks for it again after that.
void voltaFoco(QWidget* campo)
{
    DevolveFoco(campo);
    // The zero timer fires once control is back in the event loop. With the field as its context,
    // the call is dropped if the field is destroyed before then.
    QTimer::singleShot(0, campo, [campo] { DevolveFoco(campo); });
}

} // namespace

// The controls and m_grade must exist before this runs, since they are used here without a null
// test.
void frmDirCaracLegal::ligaCampos()
{
    CampoMascara* processo = mascara(QStringLiteral("mskCaracLegalVELM"));
    CampoMascara* dou = mascara(QStringLiteral("mskCaracLegalDOU"));
    CampoMascara* validade = mascara(QStringLiteral("mskCaracLegalData"));
    for (CampoMascara* campo : {processo, dou, validade})
        MonitoraCampo(campo);
    // The result is dropped here: on leaving the field, the messages and the returned focus are
    // the whole effect. The bool serves callers that must know whether to go on.
    connect(processo, &CampoMascara::LostFocus, this, [this] { mskCaracLegalVELM_LostFocus(); });
    connect(processo, &CampoMascara::ConteudoAlterado, this, &frmDirCaracLegal::mskCaracLegalVELM_Change);
    connect(dou, &CampoMascara::LostFocus, this, &frmDirCaracLegal::mskCaracLegalDOU_LostFocus);
    connect(validade, &CampoMascara::LostFocus, this, &frmDirCaracLegal::mskCaracLegalData_LostFocus);
    // Typing into a date takes off the error colour that a refusal gave it. The same is tied below
    // to the number, the area and the pickers, so a mark lasts only until the field is touched.
    for (CampoMascara* data : {dou, validade})
        connect(data, &CampoMascara::ConteudoAlterado, this, [this, data] { pinta(data, false); });

    // The title's number is a code: a paste holding a blank, a line break or more than the field holds is refused and
    // told, never joined into another number.
    RegraDigitacao numero = RegraDigitacao::Codigo(RegraDigitacao::Conteudo::Numero, RegraDigitacao::Maiusculas, {});
    // The refused characters are set before the rule is handed to MonitoraCampo in the next
    // statement.
    numero.recusados = recusadosNumero();
    MonitoraCampo(txtCaracLegalNumero(), numero);
    connect(txtCaracLegalNumero(), &QLineEdit::textChanged, this, [this] { pinta(txtCaracLegalNumero(), false); });
    MonitoraCampo(txtCaracLegalArea());
    connect(txtCaracLegalArea(), &ValorMonetario::Change, this, [this] { pinta(txtCaracLegalArea(), false); });
    connect(txtCaracLegalArea(), &ValorMonetario::TeclaDigitada, this,
            &frmDirCaracLegal::txtCaracLegalArea_TeclaDigitada);

    UCComboBox* diploma = combo(QStringLiteral("UCcmbDiplomaLegal"));
    UCComboBox* substancia = combo(QStringLiteral("UCcmbSubstancia"));
    UCComboBox* uf = combo(QStringLiteral("UCcmbUF"));
    UCComboBox* municipio = combo(QStringLiteral("UCcmbMunicipio"));
    for (UCComboBox* lista : {diploma, substancia, uf, municipio})
        MonitoraCampo(lista);
    connect(diploma, &UCComboBox::Click, this, &frmDirCaracLegal::UCcmbDiplomaLegal_Click);
    connect(uf, &UCComboBox::Click, this, &frmDirCaracLegal::UCcmbUF_Click);
    // Choosing a municipality settles the state too, so both error marks go.
    connect(municipio, &UCComboBox::Click, this, [this, uf, municipio] {
        pinta(municipio, false);
        pinta(uf, false);
    });
    // A missing substance can be marked on the picker or on the list, and choosing one clears
    // both.
    connect(substancia, &UCComboBox::Click, this, [this, substancia] {
        pinta(substancia, false);
        pinta(lista(QStringLiteral("lstSubstancia")), false);
    });

    QListWidget* substancias = lista(QStringLiteral("lstSubstancia"));
    MonitoraCampo(substancias);
    MonitoraCampo(lista(QStringLiteral("lstUFMunicipio")));
    connect(substancias, &QListWidget::itemClicked, this, [this, substancias] { pinta(substancias, false); });

    auto* grupamento = m_layout.controle<QPushButton>(QStringLiteral("cmdGrupamento"));
    MonitoraCampo(grupamento);
    connect(grupamento, &QPushButton::clicked, this, &frmDirCaracLegal::cmdGrupamento_Click);
    // The arrow buttons mark the screen changed by what they do, not by the click itself.
    const auto seta = [this](const char* nome, void (frmDirCaracLegal::*acao)()) {
        auto* botao = m_layout.controle<QPushButton>(QString::fromLatin1(nome));
        // The arrows get this object's event filter, where Enter is turned into Tab and the other
        // keys count as edits.
        botao->installEventFilter(this);
        connect(botao, &QPushButton::clicked, this, acao);
    };
    seta("cmdDown", &frmDirCaracLegal::cmdDown_Click);
    seta("cmdUp", &frmDirCaracLegal::cmdUp_Click);
    seta("cmdDownMuni", &frmDirCaracLegal::cmdDownMuni_Click);
    seta("cmdUpMuni", &frmDirCaracLegal::cmdUpMuni_Click);

    connect(m_grade, &GradeMatriz::MudancaCelulaAtual, this,
            [this](int linhaAnterior, int) { TDBGrid1_MudancaCelulaAtual(linhaAnterior); });
}

// Only Enter on an arrow button is consumed here. Every other event goes on to the frame's filter,
// even after this method has acted on it, so the frame's own key and focus handling still runs.
bool frmDirCaracLegal::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        auto* botao = qobject_cast<QPushButton*>(objeto);
        // cmdGrupamento is left out, so Enter on it follows the frame's handling instead of moving
        // to the next field.
        if (botao != nullptr && botao->objectName() != QLatin1String("cmdGrupamento")) {
            // Enter moves on and presses nothing; any other key counts as an edit.
            const int caractere = teclado::CodigoCaractere(tecla);
            if (caractere == teclado::vbKeyReturn) {
                teclado::EnviaTab(botao);
                return true;
            }
            // A key that yields no character code does not mark the screen as changed.
            if (caractere != 0)
                SetaTooBox(botao);
        }
        // Delete on the municipality picker clears the choice. The event is watched on the inner
        // combo box, which is the widget that receives the keys.
        if (objeto == combo(QStringLiteral("UCcmbMunicipio"))->cmbBox() &&
            teclado::CodigoTecla(tecla) == teclado::vbKeyDelete)
            combo(QStringLiteral("UCcmbMunicipio"))->setListIndex(-1);
    }
    // The focus is lost by the inner combo box, not by the UCComboBox around it. SaidaCampo then
    // decides whether this loss counts as leaving the field; only then are the group's stored
    // members fetched.
    if (QComboBox* diploma = combo(QStringLiteral("UCcmbDiplomaLegal"))->cmbBox();
        evento->type() == QEvent::FocusOut && objeto == diploma)
        if (const SaidaCampo saida(diploma, static_cast<QFocusEvent*>(evento)); saida)
            UCcmbDiplomaLegal_LostFocus();
    return TelaCapitulo::eventFilter(objeto, evento);
}

// ---- Process number and dates ---------------------------------------------------------------------

bool frmDirCaracLegal::mskCaracLegalVELM_LostFocus()
{
    // While the substance tip is open the focus moves away without the user having finished the
    // number, so nothing is checked and the answer is true.
    if (Form_Carregado(QStringLiteral("frmInfoSubstancias")))
        return true;
    CampoMascara* campo = mascara(QStringLiteral("mskCaracLegalVELM"));
    switch (VerificaNumeroProcesso(campo->texto(), m_chave.anoBase)) {
    // A number with no digit typed is let go without a message, so the user can leave an untouched
    // field.
    case SituacaoNumeroProcesso::SemDigitos:
        return true;
    case SituacaoNumeroProcesso::Incompleto:
        MsgBox(TextoMensagem(157), vbCritical, windowTitle());
        voltaFoco(campo);
        return false;
    case SituacaoNumeroProcesso::AnoInvalido:
        MsgBox(TextoMensagem(165), vbCritical, windowTitle());
        voltaFoco(campo);
        return false;
    case SituacaoNumeroProcesso::Valido:
        break;
    }
    SituacaoProcesso situacao;
    QSqlError erro;
    if (!SituacaoDoProcesso(m_chave, ProcessoVELM::DoTexto(campo->texto()), situacao, &erro)) {
        MostraErro(erro);
        return false;
    }
    // True here means that the number is well formed, not that it is free. When a new title meets
    // a stored one, the stop is passed through blnProsseguirGravacao, which RecuperarTela clears.
    if (situacao.cadastrado) {
        if (!blnMontandoTela && (OperacaoForm == 1 || OperacaoForm == 2))
            RecuperarTela();
        return true;
    }
    // This stands after the test for a registered number, so a Save can still bring the recovery
    // offer but skips the group notices below.
    if (blnGravando)
        return true;
    if (situacao.lider) {
        // A member of a group is typed as its leading process.
        const QString lider = situacao.lider->Texto();
        frmAviso2::Mostra(AvisoMembroGrupamento(lider), this);
        campo->setTexto(lider);
        // This is a position in the list, counted from 0 with -1 for no choice, not the id that
        // setCodigo takes.
        combo(QStringLiteral("UCcmbDiplomaLegal"))->setListIndex(1);
        // The situation is read again for the leader now in the field, so that the test of
        // lideraGrupamento below speaks of that number and not of the member typed.
        if (!SituacaoDoProcesso(m_chave, *situacao.lider, situacao, &erro)) {
            MostraErro(erro);
            return false;
        }
    }
    if (situacao.lideraGrupamento)
        combo(QStringLiteral("UCcmbDiplomaLegal"))->setListIndex(1);
    return true;
}

void frmDirCaracLegal::mskCaracLegalVELM_Change()
{
    CampoMascara* campo = mascara(QStringLiteral("mskCaracLegalVELM"));
    pinta(campo, false);
    // Another number leads no group yet.
    if (campo->textoSemLiterais().trimmed().size() < 10 && combo(QStringLiteral("UCcmbDiplomaLegal"))->ListIndex() >= 0)
        gcolProcessosAgrupados.clear();
}

void frmDirCaracLegal::mskCaracLegalDOU_LostFocus()
{
    CampoMascara* campo = mascara(QStringLiteral("mskCaracLegalDOU"));
    // The two refusals differ: a year after the report's base year also colours the field, while
    // an invalid date only gives the message. Both bring the focus back.
    switch (VerificaDataDOU(campo->texto(), m_chave.anoBase)) {
    case SituacaoData::AnoPosteriorAoBase:
        MsgBox(kDataInvalidaExclamacao, vbCritical, windowTitle());
        pinta(campo, true);
        voltaFoco(campo);
        return;
    case SituacaoData::Invalida:
        MsgBox(TextoMensagem(153), vbCritical, windowTitle());
        voltaFoco(campo);
        return;
    case SituacaoData::Valida:
        return;
    }
}

void frmDirCaracLegal::mskCaracLegalData_LostFocus()
{
    CampoMascara* campo = mascara(QStringLiteral("mskCaracLegalData"));
    // No base year is passed, unlike for the DOU date: a validity may run past the report's year,
    // and only an invalid date is refused.
    if (VerificaDataValidade(campo->texto()) == SituacaoData::Invalida) {
        MsgBox(TextoMensagem(153), vbCritical, windowTitle());
        voltaFoco(campo);
    }
}

void frmDirCaracLegal::RecuperarTela()
{
    const ProcessoVELM processo = ProcessoVELM::DoTexto(ProcessoNaTela());
    std::optional<TituloArmazenado> titulo;
    QSqlError erro;
    if (!LeTitulo(m_chave, processo, titulo, &erro)) {
        MostraErro(erro);
        return;
    }
    const bool novo = OperacaoForm == 1;
    // The question is asked only when the title was found. A failed read has already returned
    // above, leaving fields and state as they were.
    if (titulo && MsgBox(kRecuperarTitulo, vbQuestion + vbYesNo, windowTitle()) == vbYes) {
        if (novo)
            blnProsseguirGravacao = false;
        // The fields are filled first and the state reset afterwards, so that any edit mark raised
        // by the filling is cleared too. m_atual must be set before the grid looks for its row.
        mostraTitulo(*titulo, true);
        m_atual = processo.Texto();
        selecionaLinhaGrade();
        TotalProcessos();
        OperacaoForm = 0;
        blnAlteraCampo = false;
        DefineEstado(EstadoBarra::Navegacao);
        return;
    }
    // The offer was declined: the fields are emptied under the fill-by-code guard, which lasts to
    // the end of this block, so the clearing does not count as typing.
    if (titulo) {
        const auto preenchendo = PreenchimentoPorCodigo();
        LimpaCampos();
        if (novo)
            blnProsseguirGravacao = false;
    }
    // Reached when the offer is declined or the title is no longer found. In both cases the screen
    // goes on as a new title, even if a stored one was being altered.
    OperacaoForm = 1;
    DefineEstado(EstadoBarra::NovoRegistro);
}

bool frmDirCaracLegal::ChecarVELM()
{
    SituacaoProcesso situacao;
    QSqlError erro;
    if (!SituacaoDoProcesso(m_chave, ProcessoVELM::DoTexto(ProcessoNaTela()), situacao, &erro)) {
        MostraErro(erro);
        return false;
    }
    // Refused without a message of its own; the caller only learns that the number is taken.
    if (situacao.cadastrado)
        return false;
    // Belonging to a group is a notice, not a refusal: the method still returns true.
    if (situacao.lider && !blnGravando)
        frmAviso2::Mostra(AvisoChecarVELM(situacao.lider->VELM, situacao.lider->AnoVELM), this);
    return true;
}

bool frmDirCaracLegal::CriticaCaracLegal()
{
    const DadosTitulo dados = dadosTitulo();
    // Reading the dialog's list loads the dialog, hidden, when it is not loaded: its list is then empty.
    const int agrupados = dados.idDiplomaLegal == kDiplomaGrupamentoMineiro ? Grupamento()->QuantidadeNaLista() : 0;
    // The namespace is written out because the member of the same name would otherwise hide the
    // free function.
    const FalhaTitulo falha = direitos::CriticaCaracLegal(dados, m_chave.anoBase, agrupados);
    if (falha == FalhaTitulo::Nenhuma)
        return true;
    const DescricaoFalha descricao = DescreveFalha(falha);
    MsgBox(descricao.mensagem, descricao.icone, windowTitle());
    for (const QString& nome : descricao.marcados)
        pinta(controle(nome), true);
    // The date is coloured after it is emptied, since a change of its content takes the mark off
    // through the handler tied in ligaCampos.
    if (!descricao.esvazia.isEmpty()) {
        CampoMascara* data = mascara(descricao.esvazia);
        data->setTexto(data->textoVazio());
        pinta(data, true);
    }
    if (!descricao.foco.isEmpty())
        controle(descricao.foco)->setFocus(Qt::OtherFocusReason);
    // The text is selected after the focus has been placed, so that typing replaces the refused
    // area.
    if (descricao.selecionaArea)
        SelecionaTexto(txtCaracLegalArea());
    return false;
}

// ---- Legal title, state and municipality ---------------------------------------------------------

int frmDirCaracLegal::diplomaEscolhido() const
{
    const UCComboBox* diploma = combo(QStringLiteral("UCcmbDiplomaLegal"));
    return static_cast<int>(diploma->ItemData(diploma->ListIndex()));
}

void frmDirCaracLegal::selecionaDiploma(int id)
{
    UCComboBox* diploma = combo(QStringLiteral("UCcmbDiplomaLegal"));
    // A negative id stands for no choice, as GrupamentoExcluido uses it; any other value is looked
    // up as an id, not as a position.
    if (id < 0)
        diploma->setListIndex(-1);
    else
        diploma->setCodigo(id);
}

void frmDirCaracLegal::HabilitaValData()
{
    // The choice is tested first, so the id is not read when nothing is chosen. Only the
    // visibility changes below: a date typed earlier stays in the hidden field.
    const bool validade =
        combo(QStringLiteral("UCcmbDiplomaLegal"))->ListIndex() >= 0 && DiplomaComValidade(diplomaEscolhido());
    controle(QStringLiteral("lblDCLData"))->setVisible(validade);
    controle(QStringLiteral("mskCaracLegalData"))->setVisible(validade);
}

void frmDirCaracLegal::UCcmbDiplomaLegal_Click()
{
    UCComboBox* diploma = combo(QStringLiteral("UCcmbDiplomaLegal"));
    if (!blnMontandoTela) {
        SetaTooBox(diploma);
        // A stored title switches only among the kinds that allow it; showing a title is no switch.
        if (OperacaoForm == 2 && !PermiteTrocaDiploma(m_diplomaArmazenado, diplomaEscolhido())) {
            MsgBox(kDiplomaIncompativel, vbCritical, windowTitle());
            // Putting the stored legal title back may raise this Click again. With the flag set,
            // that pass neither asks nor refuses, and the flag returns to its former value on
            // leaving the block.
            const QScopedValueRollback<bool> montando(blnMontandoTela, true);
            selecionaDiploma(m_diplomaArmazenado);
            return;
        }
    }
    const int id = diplomaEscolhido();
    auto* grupamento = m_layout.controle<QPushButton>(QStringLiteral("cmdGrupamento"));
    grupamento->setVisible(id == kDiplomaGrupamentoMineiro);
    pinta(grupamento, false);
    // The group question belongs to a choice made by the user. A title shown by code gets the
    // button without being asked.
    if (id == kDiplomaGrupamentoMineiro && !blnMontandoTela) {
        if (MsgBox(kPerguntaGrupamento, vbQuestion + vbYesNo, windowTitle()) == vbYes)
            Grupamento()->Mostra();
        else
            txtCaracLegalArea()->setFocus(Qt::OtherFocusReason);
    }
    HabilitaValData();
    pinta(diploma, false);
    // The substances this kind of title may carry; the one chosen before is dropped.
    UCComboBox* substancia = combo(QStringLiteral("UCcmbSubstancia"));
    const ConsultaLista consulta = ConsultaSubstancias(id);
    substancia->Clear();
    substancia->setQuery(consulta.sql, consulta.valores);
    if (!substancia->preencheCombo())
        MostraErro(substancia->erro());
}

void frmDirCaracLegal::UCcmbDiplomaLegal_LostFocus()
{
    QStringList membros;
    QSqlError erro;
    // The members are looked up by the process number alone, without the report's key.
    if (!MembrosGrupamento(ProcessoVELM::DoTexto(ProcessoNaTela()), membros, &erro)) {
        MostraErro(erro);
        return;
    }
    // Stored members replace the pending list whole. An empty answer leaves it alone, so members
    // gathered for a group not yet saved survive leaving the field.
    if (!membros.isEmpty())
        gcolProcessosAgrupados = membros;
}

void frmDirCaracLegal::GrupamentoExcluido()
{
    selecionaDiploma(-1);
    mascara(QStringLiteral("mskCaracLegalVELM"))->setFocus(Qt::OtherFocusReason);
}

void frmDirCaracLegal::UCcmbUF_Click()
{
    UCComboBox* uf = combo(QStringLiteral("UCcmbUF"));
    UCComboBox* municipio = combo(QStringLiteral("UCcmbMunicipio"));
    // Emptied before the state is looked at, so that without a state the picker holds no
    // municipality of the previous one.
    municipio->Clear();
    const QString sigla = uf->Text();
    if (!sigla.isEmpty()) {
        const ConsultaLista consulta = ConsultaMunicipios(sigla);
        municipio->setQuery(consulta.sql, consulta.valores);
        if (!municipio->preencheCombo())
            MostraErro(municipio->erro());
    }
    pinta(uf, false);
}

void frmDirCaracLegal::txtCaracLegalArea_TeclaDigitada(int& caractere)
{
    // Digits, the decimal comma and the point: the box judges them where they are typed.
    const bool aceito =
        caractere == teclado::vbKeyBack || caractere == teclado::vbKeyReturn || CaractereDeFigura(caractere);
    // The character comes by reference, and the zero written back tells the box to drop the key.
    if (!aceito)
        caractere = 0;
}

void frmDirCaracLegal::cmdGrupamento_Click()
{
    Grupamento()->Mostra();
    pinta(m_layout.controle<QPushButton>(QStringLiteral("cmdGrupamento")), false);
}

void frmDirCaracLegal::pinta(QWidget* campo, bool erro)
{
    // Buttons take their colour from the palette's Button role. The palette is copied and only
    // that role changed, so the other colours stay.
    if (qobject_cast<QPushButton*>(campo) != nullptr) {
        QPalette cores = campo->palette();
        cores.setColor(QPalette::Button, erro ? CorErroCampo() : CorBotao(this));
        campo->setPalette(cores);
        return;
    }
    PintaFundo(campo, erro ? CorErroCampo() : CorFundoCampo(this));
}

// ---- Substances and municipalities ---------------------------------------------------------------

void frmDirCaracLegal::atualizaGrade()
{
    // The rows are read again before one is selected, because the title's row is looked up in the
    // new list.
    preenchegrid();
    selecionaLinhaGrade();
}

void frmDirCaracLegal::cmdDown_Click()
{
    UCComboBox* substancia = combo(QStringLiteral("UCcmbSubstancia"));
    if (substancia->ListIndex() < 0)
        return;
    bool armazenado = false;
    // The flag tells the two cases apart: a stored title is written to the database now, while a
    // new one only gathers entries in the list until it is saved.
    if (!tituloArmazenado(armazenado))
        return;
    QListWidget* substancias = lista(QStringLiteral("lstSubstancia"));
    const qint64 id = substancia->Codigo().toLongLong();
    // A substance already listed is not added again, yet the picker is still cleared and the
    // screen marked below.
    if (!contemItem(substancias, id)) {
        QSqlError erro;
        // The database comes before the list, so a failed write leaves the list showing what is
        // stored.
        if (armazenado && !AdicionaSubstancia(m_chave, processoArmazenado(), id, &erro)) {
            MostraErro(erro);
            return;
        }
        // The list shows one blank before the unit where the picker shows two.
        QString texto = substancia->Text();
        // For example, "Ouro  (g)" has the two blanks at position 4; removing one gives "Ouro
        // (g)". Searching from the end leaves an earlier double blank in the name alone.
        const qsizetype unidade = texto.lastIndexOf(QStringLiteral("  ("));
        if (unidade >= 0)
            texto.remove(unidade, 1);
        acrescenta(substancias, texto, id);
        if (armazenado) {
            blnSubstanciaAlterada = true;
            atualizaGrade();
        }
    }
    substancia->setListIndex(-1);
    SetaTooBox(controle(QStringLiteral("cmdDown")));
}

void frmDirCaracLegal::cmdDownMuni_Click()
{
    UCComboBox* municipio = combo(QStringLiteral("UCcmbMunicipio"));
    if (municipio->ListIndex() < 0)
        return;
    bool armazenado = false;
    if (!tituloArmazenado(armazenado))
        return;
    QListWidget* municipios = lista(QStringLiteral("lstUFMunicipio"));
    const qint64 id = municipio->Codigo().toLongLong();
    if (!contemItem(municipios, id)) {
        QSqlError erro;
        if (armazenado && !AdicionaMunicipio(m_chave, processoArmazenado(), id, &erro)) {
            MostraErro(erro);
            return;
        }
        // State and name are joined for display, as "MG-Ouro Preto"; the id beside them is what is
        // stored and compared.
        acrescenta(municipios, combo(QStringLiteral("UCcmbUF"))->Text() + QLatin1Char('-') + municipio->Text(), id);
        if (armazenado)
            atualizaGrade();
    }
    municipio->setListIndex(-1);
    SetaTooBox(controle(QStringLiteral("cmdDownMuni")));
}

void frmDirCaracLegal::cmdUp_Click()
{
    QListWidget* substancias = lista(QStringLiteral("lstSubstancia"));
    QListWidgetItem* item = selecionado(substancias);
    if (item == nullptr)
        return;
    bool armazenado = false;
    if (!tituloArmazenado(armazenado))
        return;
    // A stored title may not be left without a substance, so its last one leads to the question
    // about deleting the whole title and nothing is removed here. A title not yet stored may empty
    // its list freely.
    if (armazenado && substancias->count() == 1) {
        excluiPeloUltimoItem(kUltimaSubstancia);
        return;
    }
    if (armazenado) {
        const ProcessoVELM processo = processoArmazenado();
        const qint64 id = item->data(Qt::UserRole).toLongLong();
        bool afeta = false;
        QSqlError erro;
        if (!RetiradaSubstanciaAfeta(m_chave, processo, id, afeta, &erro)) {
            MostraErro(erro);
            return;
        }
        // Asked only when the removal touches other data. The dialog receives process and
        // substance joined by an asterisk, such as "123.456/2001*Ouro (g)"; declining leaves the
        // list and the database unchanged.
        if (afeta && !frmMsgExclusao::Confirma(m_chave, 20, processo.Texto() + QLatin1Char('*') + item->text(), this))
            return;
        if (!RetiraSubstancia(m_chave, processo, id, &erro)) {
            MostraErro(erro);
            return;
        }
    }
    // The item goes only after the database accepted the removal, and its id and text are read
    // before this point, since the pointer is invalid afterwards.
    delete item;
    blnSubstanciaAlterada = true;
    if (armazenado)
        atualizaGrade();
    SetaTooBox(controle(QStringLiteral("cmdUp")));
}

void frmDirCaracLegal::cmdUpMuni_Click()
{
    QListWidget* municipios = lista(QStringLiteral("lstUFMunicipio"));
    QListWidgetItem* item = selecionado(municipios);
    if (item == nullptr)
        return;
    bool armazenado = false;
    if (!tituloArmazenado(armazenado))
        return;
    // The same rule as for substances: the last municipality of a stored title can only go
    // together with the title.
    if (armazenado && municipios->count() == 1) {
        excluiPeloUltimoItem(kUltimoMunicipio);
        return;
    }
    if (armazenado) {
        const ProcessoVELM processo = processoArmazenado();
        const qint64 id = item->data(Qt::UserRole).toLongLong();
        bool afeta = false;
        QSqlError erro;
        if (!RetiradaMunicipioAfeta(m_chave, processo, id, afeta, &erro)) {
            MostraErro(erro);
            return;
        }
        if (afeta && !frmMsgExclusao::Confirma(m_chave, 21, processo.Texto() + QLatin1Char('*') + item->text(), this))
            return;
        // Reached when nothing else is affected or the user agreed. On failure the entry stays in
        // the list, in step with the stored title.
        if (!RetiraMunicipio(m_chave, processo, id, &erro)) {
            MostraErro(erro);
            return;
        }
    }
    delete item;
    if (armazenado)
        atualizaGrade();
    SetaTooBox(controle(QStringLiteral("cmdUpMuni")));
}

} // namespace zev::direitos
