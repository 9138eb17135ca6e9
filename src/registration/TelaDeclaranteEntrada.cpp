// Typing into the registration screen: what each field accepts and how it changes what is typed, the
// phone slots, the state and municipality lists, the checks when the id field is left, the edit state
// and the save check.
#include "registration/TelaDeclarante.h"

#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "core/Pessoa.h"
#include "platform/Mensagens.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace zev {

using namespace platform;

namespace {

// Characters a phone box accepts; Backspace is among them because it arrives as a character too.
bool teclaDeTelefone(int c)
{
    return c == teclado::vbKeyBack || c == '(' || c == ')' || c == '-' || (c >= '0' && c <= '9') || c == 'x' ||
           c == 'X';
}

} // namespace

// Connects the profile's controls to the handlers below. The controls must already exist, and
// fields are found by the names the profile gives them, so one screen class serves profiles with
// different fields.
void TelaDeclarante::ligaCampos()
{
    const CamposDeclarante& c = m_perfil.campos;
    for (const ItemLayout& item : m_perfil.controles) {
        if (item.tipo != TipoControle::Texto || item.nome == c.idFixo)
            continue;
        QLineEdit* caixa = texto(item.nome);
        // Keys and loss of focus in the text boxes reach this screen through eventFilter, not
        // through signals.
        caixa->installEventFilter(this);
        // A value refused by the save check gets its normal background back once it changes.
        if (item.nome == c.nome || item.nome == c.endereco)
            connect(caixa, &QLineEdit::textChanged, this, [this, caixa] { PintaFundo(caixa, CorFundoCampo(this)); });
    }

    for (const QString& nome : {c.id, c.cep}) {
        CampoMascara* campo = mascara(nome);
        // The character comes by reference, so the handler can replace it; 0 stands for no
        // character.
        connect(campo, &CampoMascara::TeclaDigitada, this,
                [this, campo](int& caractere) { mascaraTeclaDigitada(campo, caractere); });
        // Delete is caught here by its key code, apart from the typed characters, because it
        // changes the content as well.
        connect(campo, &CampoMascara::TeclaPressionada, this, [this](int& codigo, int) {
            if (codigo == teclado::vbKeyDelete)
                SetaTooBox();
        });
        connect(campo, &CampoMascara::ConteudoAlterado, this,
                [this, campo] { PintaFundo(campo, CorFundoCampo(this)); });
    }
    connect(mascara(c.id), &CampoMascara::LostFocus, this, &TelaDeclarante::idLostFocus);

    for (const QString& nome : {c.naturezaJuridica, c.atividadePrincipal, c.uf, c.municipio}) {
        // A profile leaves the name empty for a list it does not have.
        if (nome.isEmpty())
            continue;
        UCComboBox* lista = combo(nome);
        connect(lista, &UCComboBox::TeclaDigitada, this,
                [this, lista](int& caractere) { comboTeclaDigitada(lista, caractere); });
        // The state list has its own handler because choosing a state also reloads the
        // municipalities.
        if (nome == c.uf) {
            connect(lista, &UCComboBox::Click, this, &TelaDeclarante::ufClick);
        } else {
            connect(lista, &UCComboBox::Click, this, [this, lista] {
                SetaTooBox();
                PintaFundo(lista, CorFundoCampo(this));
            });
        }
    }

    for (const TelefonesDeclarante& t : m_perfil.telefones) {
        auto* seletor = m_layout.controle<QComboBox>(t.seletor);
        // The lambda keeps its own copy of t, so it does not depend on the loop variable.
        connect(seletor, &QComboBox::currentIndexChanged, this, [this, t] { trocaTelefone(t); });
    }

    connect(m_grade, &GradeLista::CliqueGrade, this, &TelaDeclarante::CliqueGrade);
    connect(m_grade, &GradeLista::MudancaCelulaAtual, this, &TelaDeclarante::MudancaCelulaAtual);
}

// Gives the control that has the focus, under the name the profile knows it by, or null when the
// focus is outside this screen.
QWidget* TelaDeclarante::controleAtivo() const
{
    QWidget* foco = QApplication::focusWidget();
    if (foco == nullptr || !isAncestorOf(foco))
        return nullptr;
    // The inner list of a data-bound combo box (or the view of a grid) stands for its control.
    while (foco->parentWidget() != nullptr && foco->parentWidget() != this &&
           foco->parentWidget()->focusProxy() == foco)
        foco = foco->parentWidget();
    return foco;
}

// Marks the screen as edited. It relies on the focused control to tell what was edited, so a
// change made while the focus is elsewhere marks nothing.
void TelaDeclarante::SetaTooBox()
{
    // Filling the fields from the database runs the same handlers, and must not count as an edit.
    if (m_preenchendo)
        return;
    const QWidget* ativo = controleAtivo();
    if (ativo == nullptr)
        return;
    // Every control outside the identity group counts as part of the address, so a new identity
    // field has to be added to m_perfil.identidade or typing in it will mark the address as
    // changed.
    if (!m_perfil.identidade.contains(ativo->objectName()))
        blnAlteraEndereco = true;
    TelaCapitulo::SetaTooBox();
}

bool TelaDeclarante::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only the screen's own text boxes are filtered here; they are wired by this screen, not by the frame.
    auto* caixa = qobject_cast<QLineEdit*>(objeto);
    if (caixa == nullptr)
        return TelaCapitulo::eventFilter(objeto, evento);
    // Tab is left out, so that moving between fields neither marks an edit nor loses its normal
    // effect.
    if (evento->type() == QEvent::KeyPress && !teclado::EhTab(evento))
        return teclaCaixaTexto(caixa, static_cast<QKeyEvent*>(evento));
    if (evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        // Switching windows or opening a popup menu takes the focus only for a while; the user has
        // not left the field, so its text is not normalized yet.
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            const QString& nome = caixa->objectName();
            if (nome == m_perfil.campos.nome)
                nomeLostFocus();
            else if (nome == m_perfil.campos.email || nome == m_perfil.campos.homePage)
                caixa->setText(caixa->text().toLower());
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Returns true when the key has been dealt with and the box must not see it, and false to let the
// box handle it as usual.
bool TelaDeclarante::teclaCaixaTexto(QLineEdit* caixa, QKeyEvent* tecla)
{
    if (teclado::CodigoTecla(tecla) == teclado::vbKeyDelete) {
        SetaTooBox();
        return false;
    }
    const int caractere = teclado::CodigoCaractere(tecla);
    // Keys without a character, such as the arrows, and Escape change no text, so they do not mark
    // an edit.
    if (caractere == 0 || caractere == teclado::vbKeyEscape)
        return false;
    // Enter works as Tab and goes on to the next field.
    if (caractere == teclado::vbKeyReturn) {
        teclado::EnviaTab(caixa);
        return true;
    }
    SetaTooBox();
    const QString& nome = caixa->objectName();
    // Phone boxes are recognized by the prefix of their names; the underscore keeps a longer name
    // that merely begins the same way from matching.
    const bool telefone =
        std::any_of(m_perfil.telefones.cbegin(), m_perfil.telefones.cend(),
                    [&nome](const TelefonesDeclarante& t) { return nome.startsWith(t.caixas + u'_'); });
    if (telefone) {
        // A phone takes digits, parentheses, hyphens and an "x" before an extension; any other key moves on.
        if (teclaDeTelefone(caractere))
            return false;
        teclado::EnviaTab(caixa);
        return true;
    }
    if (caractere == teclado::vbKeyBack)
        return false;
    const bool minusculas = nome == m_perfil.campos.email || nome == m_perfil.campos.homePage;
    const QString digitado = tecla->text();
    const QString convertido = minusculas ? digitado.toLower() : digitado.toUpper();
    // Text already in the right case goes to the box untouched. An "a" typed in the name is
    // inserted here as "A" and the original key is swallowed, or both letters would appear.
    if (convertido == digitado)
        return false;
    // Replaces the selection and keeps to the box's maximum length, as normal typing does.
    caixa->insert(convertido);
    return true;
}

// The masked fields' counterpart of teclaCaixaTexto: Enter moves on, Escape passes without marking
// an edit, and any other character marks one.
void TelaDeclarante::mascaraTeclaDigitada(CampoMascara* campo, int& caractere)
{
    if (caractere == teclado::vbKeyReturn) {
        caractere = 0;
        teclado::EnviaTab(campo);
        return;
    }
    if (caractere == teclado::vbKeyEscape)
        return;
    SetaTooBox();
    // Only the id field is filtered, and only in profiles whose id is all digits; Backspace must
    // pass or nothing could be erased.
    if (m_perfil.idSoDigitos && campo->objectName() == m_perfil.campos.id && caractere != teclado::vbKeyBack &&
        (caractere < '0' || caractere > '9'))
        caractere = 0;
}

void TelaDeclarante::comboTeclaDigitada(UCComboBox* lista, int& caractere)
{
    if (caractere == teclado::vbKeyReturn) {
        caractere = 0;
        teclado::EnviaTab(lista);
        return;
    }
    if (caractere != teclado::vbKeyEscape)
        SetaTooBox();
}

// Reloads the municipalities for the state chosen. With no state chosen the list stays empty, and
// if the query fails the message is shown and the edit is still marked.
void TelaDeclarante::ufClick()
{
    UCComboBox* uf = combo(m_perfil.campos.uf);
    UCComboBox* municipio = combo(m_perfil.campos.municipio);
    // Any change of the state drops the municipality chosen.
    municipio->Clear();
    const QString sigla = uf->list(uf->ListIndex());
    if (!sigla.isEmpty()) {
        municipio->setQuery(QStringLiteral("SELECT * FROM tb_Municipio WHERE IdUF = ?"), {sigla});
        municipio->setConexao(Conexao());
        if (!municipio->preencheCombo())
            MsgBox(TextoErro(municipio->erro()), vbCritical, windowTitle());
    }
    SetaTooBox();
    PintaFundo(uf, CorFundoCampo(this));
}

void TelaDeclarante::trocaTelefone(const TelefonesDeclarante& telefones)
{
    // One box of the kind is shown at a time; what each box holds stays in it.
    const int indice = m_layout.controle<QComboBox>(telefones.seletor)->currentIndex();
    // With nothing selected the index is -1, which matches no box, so all three are hidden.
    for (int k = 0; k < 3; ++k)
        caixaTelefone(telefones, k)->setVisible(k == indice);
}

void TelaDeclarante::telefonesNoPrimeiro()
{
    for (const TelefonesDeclarante& t : m_perfil.telefones) {
        // Setting an index that is already current emits no signal, so the boxes are also updated
        // by a direct call.
        m_layout.controle<QComboBox>(t.seletor)->setCurrentIndex(0);
        trocaTelefone(t);
    }
}

// Catches what the key handling does not see, such as pasted text: " Ana " becomes "ANA". The text
// is set only when it differs, to avoid a needless change signal.
void TelaDeclarante::nomeLostFocus()
{
    QLineEdit* nome = texto(m_perfil.campos.nome);
    const QString normalizado = nome->text().trimmed().toUpper();
    if (normalizado != nome->text())
        nome->setText(normalizado);
}

void TelaDeclarante::idLostFocus()
{
    // A report still under the provisional id is neither checked nor given a name by lookup.
    if (g.gstrMineradorCPF_CNPJ == kIdProvisorio)
        return;
    CampoMascara* id = mascara(m_perfil.campos.id);
    const QString digitos = id->textoSemLiterais().trimmed();
    // An empty id is not reported here and goes on to the name lookup. An invalid one stops before
    // it, so the name already typed is kept.
    if (!digitos.isEmpty() && !m_perfil.validaId(digitos)) {
        MsgBox(m_perfil.mensagemIdInvalido, vbCritical, windowTitle());
        SelecionaTexto(id);
        return;
    }
    // The check uses the digits alone, but the lookup takes the text with the mask's punctuation.
    texto(m_perfil.campos.nome)->setText(BuscaNomePessoa(id->texto()));
}

// True means that the rule is broken. Only the rules that need more than a simple check of one
// field are decided here; any other value of especial never fails.
bool TelaDeclarante::RegraEspecialFalha(const RegraCritica& regra) const
{
    switch (regra.especial) {
    case CriticaDeclarante::IdInvalido: {
        const QString digitos = mascara(regra.campo)->textoSemLiterais().trimmed();
        // An empty id does not break this rule, nor does any id while the report is under the
        // provisional one.
        return g.gstrMineradorCPF_CNPJ != kIdProvisorio && !digitos.isEmpty() && !m_perfil.validaId(digitos);
    }
    // Either of the two is enough; the rule fails only when both are empty.
    case CriticaDeclarante::EnderecoECaixaVazios:
        return texto(m_perfil.campos.endereco)->text().isEmpty() &&
               texto(m_perfil.campos.caixaPostal)->text().isEmpty();
    case CriticaDeclarante::CepIncompleto:
        // Eight digits are needed, so an empty field fails as well as one with seven.
        return mascara(regra.campo)->textoSemLiterais().trimmed().size() < 8;
    default:
        return false;
    }
}

} // namespace zev
