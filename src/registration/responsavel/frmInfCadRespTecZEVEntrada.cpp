// Typing into the report technician screen: what each field accepts and makes of what is typed, the
// checks when a field is left, the CPF lookup, the profession, jurisdiction, state and phone-slot lists,
// the consent question and the save check.
#include "registration/responsavel/frmInfCadRespTecZEV.h"

#include "controls/CampoMascara.h"
#include "controls/RecusaSaida.h"
#include "controls/Teclado.h"
#include "controls/TecnicoPessoa.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "core/Pessoa.h"
#include "core/Validacao.h"
#include "platform/Mensagens.h"

#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zev {

using namespace platform;

using namespace campostecnico;

namespace {

// These repeat the object names given in the screen's item list; a control renamed there must be
// renamed here too, because lookups and event handling compare these texts.
const QString kCpf = QStringLiteral("mskRespCPFResp");
const QString kNome = QStringLiteral("txtRespNome");
const QString kArtData = QStringLiteral("mskRespDataElabZEV");
// The frame of the consent question, whose hidden state other methods read as "not asked".
const QString kConsentimento = QStringLiteral("fraProfissaoOutros");

// A change of these is no change of the person's own data (name, address, contacts).
const QStringList kForaDosDadosPessoa =
    kCamposProfissionais +
    QStringList{kArtData, QStringLiteral("OptSim"), QStringLiteral("OptNao"), QStringLiteral("Command1")};

// The phone kinds in the order a refused key moves through them: a fixed line to the fax, a fax to the
// mobile, a mobile nowhere.
struct Telefone {
    // The kind's list and the prefix of its three boxes, which are named with _0, _1 and _2 after
    // the prefix; the list's position gives the suffix of the box shown.
    const char* seletor;
    const char* caixas;
};
// The order is used by teclaTelefone, which goes to the entry after the current one and stops at
// the last, so reordering changes where a refused key leads.
constexpr Telefone kTelefones[] = {
    {"cmbRespFixo", "txtRespFixo"},
    {"cmbRespFax", "txtRespFax"},
    {"cmbRespCelular", "txtRespCelular"},
};

// What a phone box keeps: the digits, parentheses, hyphen, full stop and an "X" before an extension.
const RegraDigitacao kRegraTelefone = RegraDigitacao::Codigo(
    RegraDigitacao::Conteudo::Telefone, RegraDigitacao::Maiusculas, QStringLiteral("0123456789()-.xX"));

// The normal background of the consent question's frame, label and buttons, or the check's error colour.
void pintaFundoBotao(QWidget* controle, const QColor& cor)
{
    // Both roles are set because frames and labels paint with Window and push-style controls with
    // Button; one function can then serve the frame, the label and the two options.
    QPalette p = controle->palette();
    p.setColor(QPalette::Window, cor);
    p.setColor(QPalette::Button, cor);
    controle->setPalette(p);
    // Without it a label or option would leave its parent's background showing through.
    controle->setAutoFillBackground(true);
}

} // namespace

// Connects each field to three kinds of reaction: the frame's monitoring with its typing rule, the
// return to the normal colour after a refused save, and the consent question's visibility. Expects
// the controls to exist already.
void frmInfCadRespTecZEV::ligaCampos()
{
    const RegraDigitacao maiusculas{RegraDigitacao::Maiusculas};
    // Makes a handler that repaints the named fields. The names are copied into a QStringList
    // because the handler outlives the initializer list it was made from.
    const auto normal = [this](std::initializer_list<QString> nomes) {
        return [this, nomes = QStringList(nomes)] {
            for (const QString& nome : nomes)
                PintaFundo(controle(nome), CorFundoCampo(this));
        };
    };

    CampoMascara* cpf = mascara(kCpf);
    MonitoraCampo(cpf);
    connect(cpf, &CampoMascara::ConteudoAlterado, this, normal({kCpf}));
    // The lookup hangs on leaving the field and not on each change, since only a complete CPF can
    // be checked and searched.
    connect(cpf, &CampoMascara::LostFocus, this, &frmInfCadRespTecZEV::mskRespCPFResp_LostFocus);

    MonitoraCampo(texto(kNome), maiusculas);
    connect(texto(kNome), &QLineEdit::textChanged, this, normal({kNome}));

    // Shared by the fields whose filling can complete, or break, the data the consent question
    // depends on.
    const auto habilita = [this] { HabilitaProfissaoOutros(); };
    UCComboBox* profissao = combo(kProfissao);
    MonitoraCampo(profissao);
    connect(profissao, &UCComboBox::Click, this, &frmInfCadRespTecZEV::cmbRespProfissao_Click);

    // Letters, digits, hyphen and slash, as in "CRE-12/SP".
    MonitoraCampo(
        texto(kCreaNumero),
        RegraDigitacao::Codigo(RegraDigitacao::Conteudo::Numero, RegraDigitacao::Maiusculas,
                               QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-/")));
    connect(texto(kCreaNumero), &QLineEdit::textChanged, this, habilita);
    // Repaints the whole CREA group, because marcaRecusa may have marked several of its fields for
    // one incomplete set.
    connect(texto(kCreaNumero), &QLineEdit::textChanged, this, normal({kProfissao, kCreaNumero, kCreaJurisdicao}));

    UCComboBox* creaJurisdicao = combo(kCreaJurisdicao);
    MonitoraCampo(creaJurisdicao);
    // A choice made here can complete the CREA data, so the consent question is reconsidered
    // first.
    connect(creaJurisdicao, &UCComboBox::Click, this, [this, creaJurisdicao, normal] {
        HabilitaProfissaoOutros();
        SetaTooBox(creaJurisdicao);
        normal({kCreaJurisdicao})();
    });

    MonitoraCampo(texto(kArtNumero), maiusculas);
    connect(texto(kArtNumero), &QLineEdit::textChanged, this, habilita);
    connect(texto(kArtNumero), &QLineEdit::textChanged, this, normal({kArtData, kArtJurisdicao, kArtNumero}));

    // Digits and Backspace; the full stop gets through to the mask, which refuses it.
    CampoMascara* data = mascara(kArtData);
    MonitoraCampo(data, {RegraDigitacao::Livre, QStringLiteral("0123456789.")});
    // Emptying the date hides the consent question again, so this follows every change of the
    // content and not just leaving the field.
    connect(data, &CampoMascara::ConteudoAlterado, this, habilita);
    connect(data, &CampoMascara::ConteudoAlterado, this, normal({kArtData, kArtJurisdicao, kArtNumero}));
    connect(data, &CampoMascara::LostFocus, this, [this] {
        // A screen on its way out checks nothing.
        if (isVisible())
            mskRespDataElabZEV_LostFocus();
    });

    UCComboBox* artJurisdicao = combo(kArtJurisdicao);
    MonitoraCampo(artJurisdicao);
    connect(artJurisdicao, &UCComboBox::Click, this, [this, artJurisdicao, normal] {
        HabilitaProfissaoOutros();
        SetaTooBox(artJurisdicao);
        normal({kArtData, kArtJurisdicao, kArtNumero})();
    });

    // Delete clears the choice of the profession and of the jurisdictions.
    for (UCComboBox* lista : {profissao, creaJurisdicao, artJurisdicao})
        connect(lista, &UCComboBox::TeclaPressionada, this, [lista](int& codigo, int) {
            if (codigo == teclado::vbKeyDelete)
                lista->setListIndex(-1);
        });

    MonitoraCampo(texto(kEndereco), maiusculas);
    connect(texto(kEndereco), &QLineEdit::textChanged, this, normal({kEndereco}));
    MonitoraCampo(texto(QStringLiteral("txtRespBairro")), maiusculas);

    MonitoraCampo(combo(kUF));
    // The municipality list depends on the state and is refilled on each choice.
    connect(combo(kUF), &UCComboBox::Click, this, &frmInfCadRespTecZEV::cmbRespUFResp_Click);
    MonitoraCampo(combo(kMunicipio));
    connect(combo(kMunicipio), &UCComboBox::Click, this, [this, normal] {
        SetaTooBox(combo(kMunicipio));
        normal({kMunicipio})();
    });

    MonitoraCampo(mascara(kCep));
    connect(mascara(kCep), &CampoMascara::ConteudoAlterado, this, normal({kCep}));
    MonitoraCampo(texto(QStringLiteral("txtRespCaixaPosta")), maiusculas);
    MonitoraCampo(texto(QStringLiteral("txtRespEndInternet")), RegraDigitacao::Endereco());
    MonitoraCampo(texto(kEmail), RegraDigitacao::Endereco());

    for (const Telefone& t : kTelefones) {
        // Each phone kind has exactly three boxes, and all are monitored, including the two that
        // are hidden at the moment.
        for (int k = 0; k < 3; ++k)
            MonitoraCampo(texto(QStringLiteral("%1_%2").arg(QLatin1String(t.caixas)).arg(k)), kRegraTelefone);
        // Copied into the handler by value, since the loop's variable is gone when the list
        // changes.
        const QString seletor = QLatin1String(t.seletor);
        // The first entry shows the first box and leaves the focus on the list; the others take it to their box.
        connect(m_layout.controle<QComboBox>(seletor), &QComboBox::currentIndexChanged, this,
                [this, seletor](int indice) { trocaTelefone(seletor, indice > 0); });
    }

    for (const char* nome : {"OptSim", "OptNao"}) {
        auto* opcao = m_layout.controle<QRadioButton>(QLatin1String(nome));
        MonitoraCampo(opcao);
        // Qt emits clicked for the user's action but not for setChecked, so showing a stored
        // answer does not run this handler.
        connect(opcao, &QRadioButton::clicked, this, &frmInfCadRespTecZEV::opcaoClick);
    }

    connect(m_layout.controle<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] {
        if (OperacaoForm == 0)
            SetaTooBox();
        // Lets the user reopen the dialog to correct the texts without choosing the profession
        // again.
        ViewForm();
    });
}

qint64 frmInfCadRespTecZEV::idProfissao() const
{
    // No choice reads as the profession 0.
    const UCComboBox* lista = combo(kProfissao);
    return lista->ItemData(lista->ListIndex());
}

// Reconsidered whenever one of the six fields involved changes. The ART date, both numbers and
// both jurisdictions must be filled; choosing "Outros" (3) hides the question even then.
void frmInfCadRespTecZEV::HabilitaProfissaoOutros()
{
    const bool completos = !mascara(kArtData)->vazio() && idProfissao() != kProfissaoOutros &&
                           combo(kCreaJurisdicao)->ListIndex() >= 0 && combo(kArtJurisdicao)->ListIndex() >= 0 &&
                           !texto(kArtNumero)->text().isEmpty() && !texto(kCreaNumero)->text().isEmpty();
    // The frame's visibility is also the record of whether the question was asked: the save check
    // demands an answer only when it is shown, and dadosResponsavel reads one only then.
    controle(kConsentimento)->setVisible(completos);
}

// Reacts to a choice by the user and equally to one made by showing a record; blnTelaMontada tells
// the two apart.
void frmInfCadRespTecZEV::cmbRespProfissao_Click()
{
    // Another profession needs the act specified again.
    EscolheProfissaoTecnico(this, intProfissaoAnterior, m_especificacao.ato);
    HabilitaProfissaoOutros();
    QWidget* especificar = controle(QStringLiteral("Command1"));
    // Hidden first for every profession, and shown again at the end only for "Outros".
    especificar->hide();
    if (idProfissao() != kProfissaoOutros)
        return;
    // While a record is being shown its texts come from the database, so asking for them would be
    // wrong; the dialog is for a choice made on the screen.
    if (blnTelaMontada)
        ViewForm();
    // Comes after the dialog has returned, and also when it was skipped, so a stored "Outros" can
    // still be edited.
    especificar->show();
}

// Runs for a state chosen by the user and for one shown from a record; in the second case it lists
// the municipalities among which the record's own one is to be found.
void frmInfCadRespTecZEV::cmbRespUFResp_Click()
{
    UCComboBox* uf = combo(kUF);
    UCComboBox* municipio = combo(kMunicipio);
    SetaTooBox(uf);
    // Done before the state is examined, so with no state chosen, or after a failed query, no
    // municipality of the previous state is left to pick.
    municipio->Clear();
    const QString sigla = uf->list(uf->ListIndex());
    if (!sigla.isEmpty()) {
        // The state goes in as a bound parameter, not as part of the SQL text.
        municipio->setQuery(QStringLiteral("SELECT * FROM tb_Municipio WHERE IdUF = ?"), {sigla});
        if (!municipio->preencheCombo())
            MostraErro(municipio->erro());
    }
    SetaTooBox(uf);
    PintaFundo(uf, CorFundoCampo(this));
}

// One answer settles the whole question, so all four parts marked by marcaRecusa return to their
// normal colour together.
void frmInfCadRespTecZEV::opcaoClick()
{
    for (const char* nome : {"OptSim", "OptNao", "fraProfissaoOutros", "lblProfissaoOutros"}) {
        QWidget* w = controle(QLatin1String(nome));
        pintaFundoBotao(w, CorBotao(w));
    }
}

// seletor must be one of the names in kTelefones, since the entry found is used directly. Example:
// position 1 of cmbRespFax shows txtRespFax_1 and hides txtRespFax_0 and txtRespFax_2.
void frmInfCadRespTecZEV::trocaTelefone(const QString& seletor, bool focaCaixa)
{
    const auto* t = std::find_if(std::begin(kTelefones), std::end(kTelefones),
                                 [&seletor](const Telefone& tel) { return seletor == QLatin1String(tel.seletor); });
    const int indice = m_layout.controle<QComboBox>(seletor)->currentIndex();
    // One box of the kind is shown at a time; what each box holds stays in it.
    for (int k = 0; k < 3; ++k)
        texto(QStringLiteral("%1_%2").arg(QLatin1String(t->caixas)).arg(k))->setVisible(k == indice);
    // Only after the box has been made visible. The signal's handler asks for this at positions
    // above 0, so a list without a choice (-1) never gets here.
    if (focaCaixa)
        texto(QStringLiteral("%1_%2").arg(QLatin1String(t->caixas)).arg(indice))->setFocus(Qt::OtherFocusReason);
}

// Returns true when the key is used up here and false when the box is to receive it. The caller
// passes phone boxes only, so the search below finds a kind.
bool frmInfCadRespTecZEV::teclaTelefone(QLineEdit* caixa, QKeyEvent* tecla)
{
    const int caractere = teclado::CodigoCaractere(tecla);
    // Accepted characters and Backspace go on to the box, as do keys that stand for no character
    // (0).
    if (caractere == 0 || caractere == teclado::vbKeyBack || kRegraTelefone.aceita(QChar(caractere)))
        return false;
    // The underscore ends the comparison at the full prefix, so one kind's name cannot match
    // another that merely begins alike.
    const auto tipo = std::find_if(std::begin(kTelefones), std::end(kTelefones), [caixa](const Telefone& t) {
        return caixa->objectName().startsWith(QLatin1String(t.caixas) + u'_');
    });
    if (caractere != teclado::vbKeyReturn)
        SetaTooBox(caixa);
    if (caractere == teclado::vbKeyEscape)
        Esc();
    // Any other key (Enter too, but in a mobile box) is dropped and moves to the next kind's box shown.
    if (tipo != std::end(kTelefones) - 1) {
        // A letter B in a fixed-phone box, for example, is dropped and the focus goes to the fax
        // box that cmbRespFax currently shows; in a mobile box the key is dropped and the focus
        // stays.
        const QString seletor = QLatin1String((tipo + 1)->seletor);
        const int indice = m_layout.controle<QComboBox>(seletor)->currentIndex();
        texto(QStringLiteral("%1_%2").arg(QLatin1String((tipo + 1)->caixas)).arg(indice))
            ->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

// Sorts changes by the field's name. Choosing "Sim" or typing the ART date leaves the flag alone,
// because neither is stored in the other person tables; the flag later decides whether the save
// asks to carry data on.
void frmInfCadRespTecZEV::ControleAlterado(QWidget* controle)
{
    if (!kForaDosDadosPessoa.contains(controle->objectName()))
        blnAlteraDadosPessoa = true;
}

// Handles the plain text boxes, whose key and focus events this class must see before the box
// does. True stops the event; everything else ends in the frame's filter.
bool frmInfCadRespTecZEV::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* caixa = qobject_cast<QLineEdit*>(objeto);
    // Masked fields are left out because they report leaving through their own LostFocus signal;
    // treating them here as well would handle them twice.
    if (caixa == nullptr || qobject_cast<CampoMascara*>(caixa) != nullptr)
        return TelaCapitulo::eventFilter(objeto, evento);
    const QString& nome = caixa->objectName();
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (nome.startsWith(QLatin1String("txtRespFixo")) || nome.startsWith(QLatin1String("txtRespFax")) ||
            nome.startsWith(QLatin1String("txtRespCelular"))) {
            if (teclaTelefone(caixa, tecla))
                return true;
        } else if (nome == kEmail) {
            // The e-mail's error colour is taken back at the next key press, before the key
            // changes the text.
            PintaFundo(caixa, CorFundoCampo(this));
            // Enter goes on to the fixed-phone box shown.
            if (teclado::CodigoCaractere(tecla) == teclado::vbKeyReturn) {
                const int indice = m_layout.controle<QComboBox>(QStringLiteral("cmbRespFixo"))->currentIndex();
                // Goes to the box that the list shows, since a hidden one could not take the
                // focus; the key is then used up.
                texto(QStringLiteral("txtRespFixo_%1").arg(indice))->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    } else if (evento->type() == QEvent::FocusOut) {
        // The texts are normalized only when the focus change counts as leaving the field, which
        // SaidaCampo decides.
        if (const SaidaCampo saida(caixa, static_cast<QFocusEvent*>(evento)); saida) {
            if (nome == kNome)
                txtRespNome_LostFocus();
            else if (nome == kCreaNumero || nome == kArtNumero)
                numeroLostFocus(caixa);
            else if (nome == kEndereco || nome == QLatin1String("txtRespBairro"))
                caixa->setText(caixa->text().toUpper());
            else if (nome == kEmail || nome == QLatin1String("txtRespEndInternet"))
                caixa->setText(caixa->text().toLower());
        }
    }
    // Reached after the FocusOut work too, so the box and the frame still get the event and can
    // finish losing the focus.
    return TelaCapitulo::eventFilter(objeto, evento);
}

// Called on leaving the box and again by InicioComando at every command, so it must be harmless to
// repeat.
void frmInfCadRespTecZEV::txtRespNome_LostFocus()
{
    QLineEdit* nome = texto(kNome);
    // The text is set only if this differs from it; a name already in order causes no textChanged
    // and so no false sign of a change.
    const QString normalizado = nome->text().trimmed().toUpper();
    if (normalizado != nome->text())
        nome->setText(normalizado);
}

void frmInfCadRespTecZEV::numeroLostFocus(QLineEdit* caixa)
{
    CriticaNumeroTecnico(caixa, windowTitle());
}

// Runs on leaving the date and once more from the save check. It reports through blnDataInvalida,
// since a signal handler has no result to return.
void frmInfCadRespTecZEV::mskRespDataElabZEV_LostFocus()
{
    // Reset first, so that a corrected or emptied date does not keep an earlier refusal.
    blnDataInvalida = false;
    CampoMascara* data = mascara(kArtData);
    // An empty date passes here; whether one is needed is the save check's.
    if (data->vazio())
        return;
    const QString texto = data->texto();
    // The year is the four characters from position 6 of dd/mm/yyyy: 31/12/1899 is refused for
    // 1899, 01/01/1900 passes that test, and today's date is still accepted. A text QDate cannot
    // read does not compare as later than today, so ValidaData has to catch it.
    const bool recusada = NumeroInicial(QStringView(texto).mid(6, 4)) < 1900 || !ValidaData(texto) ||
                          QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")) > QDate::currentDate();
    if (!recusada)
        return;
    RecusaSaida(data, TextoMensagem(153), vbCritical, windowTitle());
    // Read by CriticaGravacao right after its own call, to stop the save.
    blnDataInvalida = true;
}

// Decides what a typed CPF stands for, in this order: invalid, empty, a stored technician, a
// person known from another table, or somebody new. Each of the first three ends the method.
void frmInfCadRespTecZEV::mskRespCPFResp_LostFocus()
{
    CampoMascara* campo = mascara(kCpf);
    // Leaving as the field is disabled (a stored person shown) or the screen goes is no leaving to look up.
    if (!campo->isEnabled() || !isVisible())
        return;
    const QString digitos = campo->textoSemLiterais().trimmed();
    // An empty field is let through here so that the user can leave it; the save check is what
    // requires a CPF.
    if (!digitos.isEmpty() && !ValidaCPF(digitos)) {
        RecusaSaida(campo, QStringLiteral("CPF Inválido."), vbCritical, windowTitle());
        return;
    }
    // An empty CPF is nobody's: a row stored without one is never offered for it.
    if (digitos.isEmpty()) {
        // Forgets the result of an earlier lookup, so that a save does not offer to carry data on
        // for a CPF no longer there.
        blnPessoaCadastrada = false;
        blnAlteraDadosPessoa = false;
        texto(kNome)->clear();
        return;
    }
    // The lookups take the formatted text, while the validity check above used the digits alone.
    const QString cpf = campo->texto();
    // Stays false if the search fails, in which case the error is shown and the CPF is treated as
    // not stored here.
    bool armazenado = false;
    QSqlError erro;
    if (!ResponsavelArmazenado(cpf, armazenado, &erro))
        MostraErro(erro);
    if (armazenado) {
        if (MsgBox(TextoMensagem(174), vbQuestion + vbYesNo, windowTitle()) == vbYes) {
            CarregaExistente();
        } else {
            // Declining starts an empty record and returns to the CPF, so the stored person is not
            // edited under a CPF the user turned down.
            ToolbarZEV_ButtonClick(BotaoNovo);
            campo->setFocus(Qt::OtherFocusReason);
        }
        return;
    }

    // Reached only when no technician row has the CPF; now the other person tables are asked, for
    // the report's base year.
    const PessoaOferecida oferecida = OferecePessoa(this, campo, g.gstrAnoBaseZEV, cpf);
    // True also when the user refuses the offer: the rows exist all the same, and a save may have
    // to update them.
    blnPessoaCadastrada = oferecida.oferta != OfertaPessoa::NaoEncontrada;
    if (oferecida.oferta == OfertaPessoa::Recusada)
        return;
    if (oferecida.oferta == OfertaPessoa::Aceita) {
        const PessoaPesquisada& pesquisa = oferecida.pesquisa;
        // The person's name, address and contacts; what makes the technician stays as typed.
        {
            // The block limits the guard to the filling; the state change below is meant to happen
            // outside it.
            const auto preenchendo = PreenchimentoPorCodigo();
            // The other table's record may lack these columns or fill them differently; keeping
            // them preserves the CPF just typed and any profession, CREA and ART data entered
            // before it.
            mostraMantendo(pesquisa.pessoa(),
                           QStringList{QStringLiteral("ResponsavelZevCPF"), QStringLiteral("IdProfissao"),
                                       QStringLiteral("NumeroCREA"), QStringLiteral("IdJurisdicaoCREA"),
                                       QStringLiteral("ResponsavelZevNumeroART"),
                                       QStringLiteral("ResponsavelZevDataArt"),
                                       QStringLiteral("ResponsavelZevIdJurisdicaoART")});
        }
        DefineEstado(EstadoBarra::Vazio);
        // The data now belong to this CPF, so it can no longer be changed under them.
        habilitaCpf(false);
    }
    blnAlteraDadosPessoa = false;
    // Done for an accepted offer and for an unknown CPF alike, so the name shown comes from the
    // lookup by CPF and not from what was typed before.
    texto(kNome)->setText(BuscaNomePessoa(cpf));
}

// Called after the user agreed to use the stored technician. The report is not linked yet: that
// happens only when the screen is saved.
void frmInfCadRespTecZEV::CarregaExistente()
{
    CampoMascara* campo = mascara(kCpf);
    // Taken before anything else, because the New command further down may empty the field from
    // which it came.
    const QString cpf = campo->texto();
    QSqlError erro;
    const std::optional<QSqlRecord> registro = ResponsavelZEV(cpf, &erro);
    if (erro.isValid())
        MostraErro(erro);
    // Covers a failed read as well, after its error has been shown.
    if (!registro) {
        // Gone since the lookup: a new person under the CPF typed.
        ToolbarZEV_ButtonClick(BotaoNovo);
        const auto preenchendo = PreenchimentoPorCodigo();
        // Puts back the CPF, so the user goes on with the number typed and only the person's data
        // are missing.
        campo->setTexto(cpf);
        return;
    }
    {
        // Keeps the profession dialog closed while the stored person is filled in, and is undone
        // at the end of the block.
        const QScopedValueRollback<bool> montando(blnTelaMontada, false);
        const auto preenchendo = PreenchimentoPorCodigo();
        // The ART belongs to the report: it stays as typed.
        mostraMantendo(*registro, {QStringLiteral("ResponsavelZevNumeroART"), QStringLiteral("ResponsavelZevDataArt"),
                                   QStringLiteral("ResponsavelZevIdJurisdicaoART")});
        mostraDivulgacao(registro->value(QStringLiteral("DivulgacaoDados")));
        // Set after the fields, because showing the profession passes the held act to
        // EscolheProfissaoTecnico, which may empty it.
        m_especificacao.profissao = registro->value(QStringLiteral("DescProfissaoOutros")).toString();
        m_especificacao.ato = registro->value(QStringLiteral("CONFEA_CREA")).toString();
    }
    // The person taken over is a stored one, to be saved for the report or deleted; nothing typed yet to undo.
    DefineEstado(EstadoBarra::Editado);
    // The buttons are adjusted after DefineEstado, which would otherwise set them again for the
    // state.
    botao(BotaoExcluir)->setEnabled(true);
    botao(BotaoCancelar)->setEnabled(false);
    // From here a change of person means deleting or leaving this one, not retyping its key.
    habilitaCpf(false);
}

// Answers one special rule of the table set in the constructor. It is const, so the rule that
// failed is noted in a mutable member, from which CriticaGravacao marks the fields.
bool frmInfCadRespTecZEV::RegraEspecialFalha(const RegraCritica& regra) const
{
    bool falha = false;
    switch (regra.especial) {
    case CriticaRespTecnico::CpfInvalido: {
        const QString digitos = mascara(kCpf)->textoSemLiterais().trimmed();
        // Empty is no failure here, since the table has a separate rule for a CPF without digits,
        // with its own message.
        falha = !digitos.isEmpty() && !ValidaCPF(digitos);
        break;
    }
    case CriticaRespTecnico::CreaIncompleto:
    case CriticaRespTecnico::ArtIncompleto: {
        const bool crea = regra.especial == CriticaRespTecnico::CreaIncompleto;
        // The three parts of one group, filled or not. Profession and jurisdiction chosen but no
        // number gives true, false, true and fails; three times true or three times false passes,
        // so a group may be left out entirely.
        const bool dados[] = {
            crea ? combo(kProfissao)->ListIndex() >= 0 : !texto(kArtNumero)->text().isEmpty(),
            crea ? !texto(kCreaNumero)->text().isEmpty() : !mascara(kArtData)->vazio(),
            combo(crea ? kCreaJurisdicao : kArtJurisdicao)->ListIndex() >= 0,
        };
        // All given or none.
        falha = !(dados[0] == dados[1] && dados[1] == dados[2]);
        break;
    }
    case CriticaRespTecnico::EnderecoECaixaVazios:
        // Either one is enough: a post-office box without a street address passes.
        falha = texto(kEndereco)->text().isEmpty() && texto(QStringLiteral("txtRespCaixaPosta"))->text().isEmpty();
        break;
    case CriticaRespTecnico::CepIncompleto:
        // An empty CEP would fail too, but the rule placed before this one in the table covers it;
        // seven digits are refused here, eight pass.
        falha = mascara(kCep)->textoSemLiterais().trimmed().size() < 8;
        break;
    case CriticaRespTecnico::EmailVazio:
        falha = texto(kEmail)->text().trimmed().isEmpty();
        break;
    case CriticaRespTecnico::ConsentimentoSemResposta:
        // A hidden question needs no answer. isHidden looks at the frame itself, so the result
        // does not depend on whether the screen is on display.
        falha = !controle(kConsentimento)->isHidden() &&
                !m_layout.controle<QRadioButton>(QStringLiteral("OptSim"))->isChecked() &&
                !m_layout.controle<QRadioButton>(QStringLiteral("OptNao"))->isChecked();
        break;
    default:
        break;
    }
    if (falha)
        m_regraRecusada = regra.especial;
    return falha;
}

// Paints what the refused rule found missing. For a group, only the empty fields are marked: with
// an ART number but neither date nor jurisdiction, the last two.
void frmInfCadRespTecZEV::marcaRecusa(int regra)
{
    const QColor erro = CorErroCampo();
    switch (regra) {
    case CriticaRespTecnico::CreaIncompleto:
    case CriticaRespTecnico::ArtIncompleto: {
        // The fields of the group left empty.
        const bool crea = regra == CriticaRespTecnico::CreaIncompleto;
        if (crea ? combo(kProfissao)->ListIndex() < 0 : texto(kArtNumero)->text().isEmpty())
            PintaFundo(controle(crea ? kProfissao : kArtNumero), erro);
        if (crea ? texto(kCreaNumero)->text().isEmpty() : mascara(kArtData)->vazio())
            PintaFundo(controle(crea ? kCreaNumero : kArtData), erro);
        const QString jurisdicao = crea ? kCreaJurisdicao : kArtJurisdicao;
        if (combo(jurisdicao)->ListIndex() < 0)
            PintaFundo(controle(jurisdicao), erro);
        break;
    }
    case CriticaRespTecnico::ConsentimentoSemResposta:
        // The same four widgets that opcaoClick returns to normal; one added here must be added
        // there.
        for (const char* nome : {"fraProfissaoOutros", "lblProfissaoOutros", "OptSim", "OptNao"})
            pintaFundoBotao(controle(QLatin1String(nome)), erro);
        break;
    // Also taken for 0, when an ordinary rule of the table refused the save and no special one was
    // noted.
    default:
        break;
    }
}

// Checks in the order of the cheapest refusal first and asks its question last, so the user is not
// asked about a save that will not take place.
bool frmInfCadRespTecZEV::CriticaGravacao()
{
    // Both members still hold the previous save's outcome; left alone, they could mark the wrong
    // fields or carry data on without a new answer.
    m_regraRecusada = 0;
    m_propagar = false;
    if (!TelaCapitulo::CriticaGravacao()) {
        marcaRecusa(m_regraRecusada);
        return false;
    }
    // The table has no rule for the date's validity, and saving need not make the field lose the
    // focus, so the check is run here directly.
    mskRespDataElabZEV_LostFocus();
    if (blnDataInvalida)
        return false;
    // Asked before the save opens its transaction; the answer is carried out inside it.
    m_propagar = blnPessoaCadastrada && blnAlteraDadosPessoa &&
                 MsgBox(TextoMensagem(175), vbQuestion + vbYesNo, windowTitle()) == vbYes;
    // Either answer lets the save go on; "No" only limits it to the technician's row, the report
    // and the name.
    return true;
}

} // namespace zev
