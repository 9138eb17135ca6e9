// The fields of the ownership-condition screen: the condition options and what each shows, the question
// about a title wholly leased to third parties, the masked fields and their checks on leaving, the holder
// boxes, lists and grids, the colours the save check sets and takes back, and the save check itself.
#include "rights/cessao/frmCessaoArrendamento.h"

#include "controls/AbasTela.h"
#include "controls/CampoMascara.h"
#include "controls/FocoCampo.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/RecusaSaida.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "core/Pessoa.h"
#include "core/Validacao.h"
#include "platform/Mensagens.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>

namespace zev {

using namespace direitos;
using namespace platform;

namespace {

// What a condition option stands for and lays out on its tab when chosen: the fields it shows, the
// holders' heading, the options of the tab's other frame it unselects, and the fields it empties.
struct OpcaoCondicao {
    const char* nome;
    // The value Condicao_Titularidade keeps as the tab's condition and selecionaOpcao looks up;
    // "0" to "3" belong to tab 0 and "4" to "7" to tab 1.
    const char* codigo;
    // Also the first index of kCamposArea and the argument lado() takes, so it must stay 0 or 1.
    int aba;
    bool area;
    bool origem;
    bool grade;
    const char* cabecalho;
    // Auto-exclusion works among buttons of one parent, so the two options in the other frame have
    // to be unselected by name.
    const char* desmarcadas[2];
    // Concerns mskAverbacaoDOUCessao, a field of tab 0. The rows of tab 1 leave it false because
    // opcaoClick empties that tab's two dates for whichever of its options is chosen.
    bool esvaziaDou;
    // Independent of the area column: rows "5" and "7" show the area box and empty it too, so a
    // value for it must be set after the option is chosen.
    bool esvaziaArea;
    bool esvaziaOrigem;
    bool enterAvanca; // Enter on the option moves to the next field
};

// clang-format off
const OpcaoCondicao kOpcoes[] = {
    {"optCedidaTotal",        "0", 0, false, false, false, "Dados do(s) Cessionário(s)",
     {"optAdquiridaTotal", "optAdquiridaParcial"},      true,  true,  true,  false},
    {"optCedidaParcial",      "1", 0, true,  false, true,  "Dados do(s) Cessionário(s)",
     {"optAdquiridaTotal", "optAdquiridaParcial"},      true,  false, true,  true},
    {"optAdquiridaTotal",     "2", 0, false, false, false, "Dados do(s) Cedente(s)",
     {"optCedidaParcial", "optCedidaTotal"},            true,  true,  true,  true},
    {"optAdquiridaParcial",   "3", 0, false, true,  true,  "Dados do(s) Cedente(s)",
     {"optCedidaParcial", "optCedidaTotal"},            true,  true,  false, true},
    {"optArrendadaTotal_0",   "4", 1, false, false, false, "Dados do(s) Arrendatário(s)",
     {"optArrendadaParcial_1", "optArrendadaTotal_1"},  false, true,  false, true},
    {"optArrendadaParcial_0", "5", 1, true,  false, true,  "Dados do(s) Arrendatário(s)",
     {"optArrendadaParcial_1", "optArrendadaTotal_1"},  false, true,  false, true},
    {"optArrendadaTotal_1",   "6", 1, false, false, false, "Dados do(s) Arrendante(s)",
     {"optArrendadaTotal_0", "optArrendadaParcial_0"},  false, true,  false, true},
    {"optArrendadaParcial_1", "7", 1, true,  false, true,  "Dados do(s) Arrendante(s)",
     {"optArrendadaParcial_0", "optArrendadaTotal_0"},  false, true,  false, true},
};
// clang-format on

const OpcaoCondicao* dadosOpcao(const QObject* opcao)
{
    // Matches on the object name, so a name here and in the layout must change together. The
    // result points into the static table and needs no freeing; it is null for a button that has
    // no row.
    for (const OpcaoCondicao& o : kOpcoes)
        if (opcao->objectName() == QLatin1String(o.nome))
            return &o;
    return nullptr;
}

// For each tab the caption, the box and the unit label of the area, which are shown or hidden
// together.
const char* const kCamposArea[2][3] = {
    {"lblExtensaoAreaCessao", "txtExtensaoAreaCessao", "lblHaCessao"},
    {"lblExtensaoAreaArrendamento", "txtExtensaoAreaArrendamento", "lblHaArrendamento"},
};

// NaoDigitos does not count as refused: a box may hold an id that already has its punctuation.
// gradeAntesGravar tests that case separately.
bool recusado(SituacaoIdTitular situacao)
{
    return situacao == SituacaoIdTitular::DigitoInvalido || situacao == SituacaoIdTitular::TamanhoInvalido;
}

} // namespace

// Needs the controls and both Lado members in place: controls are looked up by name and used at
// once, and the lambdas keep pointers to m_cessao and m_arrendamento, which live as long as the
// screen does.
void frmCessaoArrendamento::ligaControles()
{
    UCComboBox* combo = UCcmbVELM();
    connect(combo, &UCComboBox::Click, this, &frmCessaoArrendamento::UCcmbVELM_Click);
    connect(combo, &UCComboBox::TeclaDigitada, this, [this, combo](int& caractere) {
        // Enter is zeroed through the reference and replaced by a Tab, so it moves to the next
        // field instead of counting as typing in the combo.
        if (caractere == teclado::vbKeyReturn) {
            caractere = 0;
            teclado::EnviaTab(combo);
        } else {
            SetaTooBox(combo);
        }
    });
    connect(m_lista, &GradeLista::RegistroMovido, this, &frmCessaoArrendamento::adoCessaoArrendamento_RegistroMovido);

    for (const OpcaoCondicao& o : kOpcoes) {
        QRadioButton* botao = opcao(o.nome);
        // Options unselected or selected by code block their signals: a toggle on is the user's choice.
        connect(botao, &QRadioButton::toggled, this, [this, botao](bool marcada) {
            // toggled also fires for the button that loses the mark; without this test the layout
            // of the option just left would be applied as well.
            if (marcada)
                opcaoClick(botao);
        });
        if (o.enterAvanca)
            botao->installEventFilter(this);
    }
    connect(opcao("OptSim"), &QRadioButton::toggled, this, [this](bool marcada) {
        if (marcada)
            OptSim_Click();
    });
    connect(opcao("OptNao"), &QRadioButton::toggled, this, [this](bool marcada) {
        if (marcada)
            OptNao_Click();
    });

    const RegraDigitacao data{RegraDigitacao::Livre, QStringLiteral("0123456789.")};
    for (const char* nome :
         {"mskAverbacaoDOUCessao", "mskVELMCessao", "mskAverbacaoDOUArrendamento", "mskPrazoArrendamento"}) {
        CampoMascara* campo = mascara(nome);
        // mskPrazoArrendamento is ruled out by name even when its mask is a date's, so it takes
        // the default typing rule and, further down, the repaint on each key.
        const bool ehData = campo->mascara() == QLatin1String("##/##/####") &&
                            QLatin1String(nome) != QLatin1String("mskPrazoArrendamento");
        MonitoraCampo(campo, ehData ? data : RegraDigitacao{});
        connect(campo, &CampoMascara::ConteudoAlterado, this, &frmCessaoArrendamento::RestauraCoresCampos);
        connect(campo, &CampoMascara::LostFocus, this, [this, campo] { mascaraLostFocus(campo); });
        if (!ehData)
            connect(campo, &CampoMascara::TeclaDigitada, this,
                    [this, campo](int&) { pintaCampo(campo, CorFundoCampo(this)); });
    }

    for (const Lado* l : {&m_cessao, &m_arrendamento}) {
        QLineEdit* cpf = texto(l->cpf);
        QLineEdit* nome = texto(l->nome);
        MonitoraCampo(cpf, RegraDigitacao::Codigo(RegraDigitacao::Conteudo::CpfCnpj, RegraDigitacao::Livre,
                                                  QStringLiteral("0123456789")));
        MonitoraCampo(nome, {RegraDigitacao::Maiusculas});
        for (QLineEdit* caixa : {cpf, nome})
            connect(caixa, &QLineEdit::textChanged, this, &frmCessaoArrendamento::RestauraCoresCampos);

        ValorMonetario* area = numero(l->area);
        MonitoraCampo(area);
        connect(area, &ValorMonetario::Click, this, &frmCessaoArrendamento::RestauraCoresCampos);
        connect(area, &ValorMonetario::TeclaDigitada, this,
                [this, area](int&) { area->setBackColor(CorFundoCampo(this)); });

        GradeMatriz* g = grade(*l);
        connect(g, &GradeMatriz::MudancaCelulaAtual, this, [l, g](int, int) {
            // A grid without a current row reports a negative index. The last valid row is kept
            // then, since Exclui_Titular removes by this stored index.
            if (g->linhaAtual() >= 0)
                *l->linha = g->linhaAtual();
        });
        connect(g, &GradeMatriz::AntesEditarCelula, this,
                [this, l](int coluna, bool& cancelar) { gradeAntesEditar(*l, coluna, cancelar); });
        connect(g, &GradeMatriz::AntesGravarCelula, this,
                [this, l](int coluna, const QVariant&, bool& cancelar) { gradeAntesGravar(*l, coluna, cancelar); });
        // A holder changed in the grid is a change of the condition, to be saved or undone.
        connect(g, &GradeMatriz::AposGravarCelula, this, [this] { habilitaAlteracao(); });

        auto* incluir = static_cast<QPushButton*>(controle(QLatin1String(l->incluir)));
        connect(incluir, &QPushButton::clicked, this, [this, l, incluir] {
            // The name is carried to the other tab after the holder is listed. Inclui_Titular has
            // cleared the boxes by then, but with the grid shown nomeLostFocus reads the list rows
            // instead.
            SetaTooBox(incluir);
            Inclui_Titular(*l);
            nomeLostFocus(*l);
        });
        auto* excluir = static_cast<QPushButton*>(controle(QLatin1String(l->excluir)));
        connect(excluir, &QPushButton::clicked, this, [this, l, excluir] {
            SetaTooBox(excluir);
            Exclui_Titular(*l);
        });
    }
}

bool frmCessaoArrendamento::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    // Reaches the options whose row has enterAvanca, which are all but optCedidaTotal. Returning
    // true keeps the Enter from the button itself.
    if (tipo == QEvent::KeyPress && qobject_cast<QRadioButton*>(objeto) != nullptr &&
        teclado::CodigoCaractere(static_cast<QKeyEvent*>(evento)) == teclado::vbKeyReturn) {
        teclado::EnviaTab(static_cast<QWidget*>(objeto));
        return true;
    }
    auto* caixa = qobject_cast<QLineEdit*>(objeto);
    if (caixa != nullptr && tipo == QEvent::FocusIn) {
        // A message box, another window or the menu bar giving the focus back does not enter the field.
        if (EntraOuSai(static_cast<QFocusEvent*>(evento)))
            for (const Lado* l : {&m_cessao, &m_arrendamento})
                if (caixa->objectName() == QLatin1String(l->cpf))
                    cpfGotFocus(caixa);
    } else if (caixa != nullptr && tipo == QEvent::FocusOut && caixa->isVisible()) {
        // Nor does its tab going to the back leave the field: the click on the other tab took the focus first.
        if (const SaidaCampo saida(caixa, static_cast<QFocusEvent*>(evento)); saida) {
            for (const Lado* l : {&m_cessao, &m_arrendamento}) {
                // While CriticaGravacao runs, a change of focus still checks the id but looks up
                // no name, so the name about to be saved is not replaced.
                if (caixa->objectName() == QLatin1String(l->cpf))
                    cpfLostFocus(*l, !blnGravando);
                else if (caixa->objectName() == QLatin1String(l->nome))
                    nomeLostFocus(*l);
            }
        }
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

// ---- Condition options -----------------------------------------------------------------------------

void frmCessaoArrendamento::opcaoClick(QRadioButton* botao)
{
    // Reached from the toggled signal and, with signals blocked, from selecionaOpcao, so a click
    // and a loaded record get the same layout.
    const OpcaoCondicao* o = dadosOpcao(botao);
    if (o == nullptr)
        return;
    const Lado& l = lado(o->aba);
    RestauraCoresCampos();
    pintaControle(controle(o->aba == 0 ? QStringLiteral("fraCessao02") : QStringLiteral("Frame1")), CorBotao());
    if (o->aba == 1) {
        // The question belongs to this one condition. Any other option of the tab goes through
        // ZerandoFrameDadosVELM, so an answer given earlier does not stay behind with a condition
        // it does not fit.
        if (QLatin1String(o->codigo) == kArrendadaTotalParaTerceiros) {
            QWidget* pergunta = controle(QStringLiteral("fraDadosVELM"));
            pergunta->show();
            pintaControle(pergunta, CorBotao());
        } else {
            ZerandoFrameDadosVELM();
        }
    }
    if (botao->isChecked()) {
        controle(QLatin1String(l.detalhe))->show();
        for (const char* nome : kCamposArea[o->aba])
            controle(QLatin1String(nome))->setVisible(o->area);
        // The title of origin has fields on tab 0 alone, hence the test on the tab before they are
        // touched.
        if (o->aba == 0) {
            controle(QStringLiteral("lblVELMCessao"))->setVisible(o->origem);
            mascara("mskVELMCessao")->setVisible(o->origem);
        }
        for (const char* nome : {l.grade, l.incluir, l.excluir})
            controle(QLatin1String(nome))->setVisible(o->grade);
        static_cast<QLabel*>(controle(QLatin1String(l.cabecalho)))->setText(QString::fromUtf8(o->cabecalho));
        // desmarca blocks the signals, so unselecting the other frame's options does not come back
        // into this method.
        for (const char* nome : o->desmarcadas)
            desmarca(opcao(nome));
        // Choosing an option of this tab wipes both dates, also during a load. Code that displays
        // a stored record must select the option first and fill the dates afterwards.
        if (o->aba == 1) {
            esvazia(mascara("mskAverbacaoDOUArrendamento"));
            esvazia(mascara("mskPrazoArrendamento"));
        }
        // Under blnCarregando the option comes from the stored record and is not an edit by the
        // user, so SetaTooBox is skipped.
        if (!blnCarregando)
            SetaTooBox(botao);
    }
    // The row's flags decide what survives a change of option. Going from "1" to "3" empties the
    // publication date and the area but not the origin; going from "3" to "1" empties the date and
    // the origin but not the area.
    if (o->esvaziaDou)
        esvazia(mascara("mskAverbacaoDOUCessao"));
    if (o->esvaziaArea)
        numero(l.area)->setText(QString());
    if (o->esvaziaOrigem)
        esvazia(mascara("mskVELMCessao"));
}

void frmCessaoArrendamento::selecionaOpcao(const QString& codigo, int aba)
{
    // Code and tab must both match: "4" with tab 0 finds nothing. An empty or unknown code changes
    // nothing, so an option selected before stays selected unless the caller has cleared it.
    for (const OpcaoCondicao& o : kOpcoes) {
        if (o.aba != aba || codigo != QLatin1String(o.codigo))
            continue;
        QRadioButton* botao = opcao(o.nome);
        {
            // With signals open, a newly checked button would run opcaoClick twice, and one
            // already checked would not run it through the signal at all. Blocking them and
            // calling it below gives exactly one run in both cases.
            const QSignalBlocker bloqueio(botao);
            botao->setChecked(true);
        }
        opcaoClick(botao);
        return;
    }
}

QRadioButton* frmCessaoArrendamento::opcaoEscolhida(int aba) const
{
    // Returns a button found through kOpcoes, so callers may use dadosOpcao on a non-null result
    // without testing it. Null means that the tab has no option chosen.
    for (const OpcaoCondicao& o : kOpcoes)
        if (o.aba == aba && opcao(o.nome)->isChecked())
            return opcao(o.nome);
    return nullptr;
}

void frmCessaoArrendamento::Condicao_Titularidade()
{
    // A tab without a chosen option keeps the code it had: the save check refuses such a save.
    for (const Lado* l : {&m_cessao, &m_arrendamento}) {
        QString& codigo = l->aba == 0 ? strCondicaoCessao : strCondicaoArrendamento;
        // A disabled tab loses its code only while the other one is enabled. With both disabled,
        // neither code is touched.
        if (!tabCessaoArrendamento()->abaHabilitada(l->aba)) {
            if (tabCessaoArrendamento()->abaHabilitada(1 - l->aba))
                codigo.clear();
        } else if (const QRadioButton* escolhida = opcaoEscolhida(l->aba)) {
            codigo = QLatin1String(dadosOpcao(escolhida)->codigo);
        }
    }
}

void frmCessaoArrendamento::OptSim_Click()
{
    // A stored answer being loaded is not an edit. The repaint below runs in either case and takes
    // an error colour off the whole question.
    if (!blnCarregando)
        SetaTooBox(opcao("OptSim"));
    for (const char* nome : {"fraDadosVELM", "OptSim", "OptNao", "Label1"})
        pintaControle(controle(QLatin1String(nome)), CorBotao());
}

void frmCessaoArrendamento::OptNao_Click()
{
    // The refusal applies to the user's click; a load may set "Não" without bringing up the
    // message.
    if (!blnCarregando) {
        SetaTooBox(opcao("OptNao"));
        // A stored "Sim" cannot be taken back on this screen.
        if (strRespostaDadosVELM == QLatin1String("S")) {
            mensagem(kAlteracaoNaoPermitida, vbExclamation);
            // Signals are open here, so OptSim_Click runs inside this call before the repaint
            // below.
            opcao("OptSim")->setChecked(true);
        }
    }
    for (const char* nome : {"fraDadosVELM", "OptSim", "OptNao", "Label1"})
        pintaControle(controle(QLatin1String(nome)), CorBotao());
}

// ---- Colours ---------------------------------------------------------------------------------------

void frmCessaoArrendamento::RestauraCoresCampos()
{
    // One edit in any watched field takes the marks off both tabs, not just off the field edited.
    // The save check therefore has to paint after the leaving handlers, which may rewrite box
    // texts and so end up here.
    for (const char* nome :
         {"FraCessao", "fraArrendamento", "optCedidaTotal", "optCedidaParcial", "optAdquiridaTotal",
          "optAdquiridaParcial", "optArrendadaTotal_0", "optArrendadaParcial_0", "optArrendadaTotal_1",
          "optArrendadaParcial_1", "lblCedente", "lblCessionario", "lblArrendante", "lblArrendatario"})
        pintaControle(controle(QLatin1String(nome)), CorBotao());
    const QColor fundo = CorFundoCampo(this);
    for (const char* nome :
         {"mskAverbacaoDOUCessao", "mskVELMCessao", "txtExtensaoAreaCessao", "txtCPF_CNPJCessao", "txtNomeCessao",
          "mskAverbacaoDOUArrendamento", "mskPrazoArrendamento", "txtExtensaoAreaArrendamento",
          "txtCPF_CNPJArrendamento", "txtNomeArrendamento", "tdbgCessao", "tdbgArrendamento"})
        pintaCampo(controle(QLatin1String(nome)), fundo);
}

void frmCessaoArrendamento::pintaControle(QWidget* controle, const QColor& cor)
{
    // PintaMoldura gets a definite colour: an invalid one is replaced by the window colour of the
    // control's palette.
    PintaMoldura(controle, cor.isValid() ? cor : QApplication::palette(controle).color(QPalette::Window));
}

void frmCessaoArrendamento::pintaCampo(QWidget* campo, const QColor& cor)
{
    // ValorMonetario has its own background setter, so the general PintaFundo is not used on it.
    if (auto* numero = qobject_cast<ValorMonetario*>(campo))
        numero->setBackColor(cor);
    else
        PintaFundo(campo, cor);
}

// ---- Masked fields ---------------------------------------------------------------------------------

void frmCessaoArrendamento::esvazia(CampoMascara* campo)
{
    // Assigning the same mask again discards what was typed and brings back the blank mask,
    // without this code having to know how the blank looks.
    campo->setMascara(campo->mascara());
}

void frmCessaoArrendamento::desmarca(QRadioButton* opcao)
{
    const QSignalBlocker bloqueio(opcao);
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted for the one call. The blocker keeps toggled from reaching the option handlers.
    opcao->setAutoExclusive(false);
    opcao->setChecked(false);
    opcao->setAutoExclusive(true);
}

void frmCessaoArrendamento::mascaraLostFocus(CampoMascara* campo)
{
    if (campo->isVisible()) {
        verificaMascara(campo);
        return;
    }
    // Left because its tab went to the back: checked once the other tab is in front, unless the click on
    // that tab has just refused it.
    if (campo != m_mascaraRecusada)
        QTimer::singleShot(0, campo, [this, campo] {
            if (const SaidaCampo saida(campo); saida)
                verificaMascara(campo);
        });
}

void frmCessaoArrendamento::verificaMascara(CampoMascara* campo)
{
    // A field with nothing typed may be left freely; what follows judges partly or wholly filled
    // ones.
    if (campo->textoSemLiterais().trimmed().isEmpty())
        return;
    const QString nome = campo->objectName();
    if (nome == QLatin1String("mskVELMCessao")) {
        // The check needs the report's base year as well as the number. Each case listed returns,
        // so a process number does not go on to the date check below.
        switch (VerificaNumeroProcesso(campo->texto(), m_chave.anoBase)) {
        case SituacaoNumeroProcesso::Incompleto:
            RecusaSaida(campo, TextoMensagem(157), vbInformation, windowTitle());
            return;
        case SituacaoNumeroProcesso::AnoInvalido:
            RecusaSaida(campo, TextoMensagem(165), vbInformation, windowTitle());
            return;
        case SituacaoNumeroProcesso::SemDigitos:
        case SituacaoNumeroProcesso::Valido:
            return;
        }
    }
    const bool prazo = nome == QLatin1String("mskPrazoArrendamento");
    if ((prazo || campo->texto() != campo->textoVazio()) && ValidaData(campo->texto()))
        return;
    // Painted before RecusaSaida, so the field is already marked when the refusal is made. The
    // next change of its content restores the colour through RestauraCoresCampos.
    pintaCampo(campo, CorErroCampo());
    // The term is refused without touching the tabs; the switching below serves the two
    // publication dates.
    if (prazo) {
        RecusaSaida(campo, TextoMensagem(153), vbCritical, windowTitle());
        return;
    }
    // The date's tab comes to the front, also when the click that left the field goes on to change the tab.
    const int aba = nome == QLatin1String("mskAverbacaoDOUCessao") ? 0 : 1;
    tabCessaoArrendamento()->setTab(aba);
    if (!RecusaSaida(campo, TextoMensagem(153), vbCritical, windowTitle()))
        return;
    // The way back for a click that changes the tab after the refusal. A bad date on tab 0
    // followed by a click on tab 1 is refused and tab 0 set, then the click still selects tab 1;
    // the timer finds 1 instead of 0, sets tab 0 again and returns the focus.
    const auto volta = [this, campo, aba] {
        tabCessaoArrendamento()->setTab(aba);
        DevolveFoco(campo);
    };
    // Until the timer runs, mascaraLostFocus skips this field when it is hidden by the click;
    // otherwise the same date would be refused a second time.
    m_mascaraRecusada = campo;
    QTimer::singleShot(0, campo, [this, aba, volta] {
        m_mascaraRecusada = nullptr;
        if (tabCessaoArrendamento()->tab() != aba)
            volta();
    });
}

// ---- Holders ---------------------------------------------------------------------------------------

void frmCessaoArrendamento::cpfGotFocus(QLineEdit* caixa)
{
    // The user edits the digits only.
    if (const std::optional<QString> digitos = DigitosIdFormatado(caixa->text().trimmed()))
        caixa->setText(*digitos);
}

SituacaoIdTitular frmCessaoArrendamento::cpfLostFocus(const Lado& l, bool buscaNome)
{
    QLineEdit* caixa = texto(l.cpf);
    QString formatado;
    // The formatted id goes back into the box before anything else uses it, since the comparison
    // with the declarant and the name lookup both read the box and not this variable.
    const SituacaoIdTitular situacao = VerificaIdTitular(caixa->text(), formatado);
    if (situacao == SituacaoIdTitular::Formatado) {
        caixa->setText(formatado);
    } else if (recusado(situacao)) {
        if (RecusaSaida(caixa, kCpfCnpjInvalido, vbCritical, windowTitle()))
            caixa->selectAll();
        // A wrong length ends here, with no comparison and no lookup. A wrong check digit goes
        // through both and is still returned as refused, for the caller to act on.
        if (situacao == SituacaoIdTitular::TamanhoInvalido)
            return situacao;
    }
    Compara_Declarante();
    if (buscaNome) {
        QSqlError erro;
        const QString nome = BuscaNomePessoa(caixa->text(), &erro);
        // A failed query leaves the name box as it was. Otherwise the box takes the name returned,
        // replacing what was typed.
        if (erro.isValid())
            MostraErro(erro);
        else
            texto(l.nome)->setText(nome);
    }
    return situacao;
}

bool frmCessaoArrendamento::Compara_Declarante()
{
    blnCPFDeclarante = false;
    // Looks at both tabs whichever box was left, and stops at the first match, tab 1 before tab 0.
    // The outcome also stays in blnCPFDeclarante, which CriticaGravacao reads because cpfLostFocus
    // does not return it.
    for (const Lado* l : {&m_arrendamento, &m_cessao}) {
        QLineEdit* caixa = texto(l->cpf);
        if (caixa->text().trimmed() != m_chave.declarante)
            continue;
        RecusaSaida(caixa, kCpfCnpjDeclarante, vbInformation, windowTitle());
        caixa->clear();
        blnCPFDeclarante = true;
        return true;
    }
    return false;
}

void frmCessaoArrendamento::Inclui_Titular(const Lado& l)
{
    QLineEdit* cpf = texto(l.cpf);
    QLineEdit* nome = texto(l.nome);
    // An id refused when the box was left (the click took the focus) is not listed.
    QString formatado;
    const SituacaoIdTitular situacao = VerificaIdTitular(cpf->text(), formatado);
    if (recusado(situacao))
        return;
    if (situacao == SituacaoIdTitular::Formatado)
        cpf->setText(formatado);
    const QString id = cpf->text().trimmed();
    const QString nomeTitular = nome->text().trimmed();
    // -1 for a list without rows, in which case the duplicate search below does not run.
    const int ultima = l.matriz->linhas() - 1;
    GradeMatriz* g = grade(l);
    if (id.isEmpty()) {
        mensagem(kPreenchaCpfCnpj, vbInformation);
        g->atualiza();
        cpf->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (nomeTitular.isEmpty()) {
        mensagem(kPreenchaNome, vbInformation);
        g->atualiza();
        nome->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (int r = 0; r <= ultima; ++r) {
        // Digits were formatted above, so an id typed without punctuation matches a row stored
        // with it.
        if (l.matriz->texto(r, 0) == cpf->text()) {
            mensagem(kCpfCnpjJaDeclarado, vbInformation);
            g->atualiza();
            cpf->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // The blank row of an emptied list is taken by the first holder.
    const bool vazia = ultima < 0 || (ultima == 0 && l.matriz->texto(0, 0).trimmed().isEmpty());
    // With no rows, or a single row without an id, the holder goes to row 0 and the list has one
    // row. With three rows ultima is 2, nova is 3 and the list grows to four.
    const int nova = vazia ? 0 : ultima + 1;
    // Relies on the resize keeping the rows already there. Columns 0 and 1 are the id and the
    // name; the third is not filled here.
    l.matriz->redimensiona(nova + 1, 3);
    l.matriz->setValor(nova, 0, id);
    l.matriz->setValor(nova, 1, nomeTitular);
    *l.linha = 0;
    redesenhaGrade(l);
    // The boxes are emptied on success alone; after each message above they keep what was typed,
    // to be corrected.
    cpf->clear();
    nome->clear();
}

void frmCessaoArrendamento::Exclui_Titular(const Lado& l)
{
    const int atual = grade(l)->linhaAtual();
    // The blank row of an emptied list has no id and is not removed. Removing the last holder
    // leaves zero rows, and CriticaGravacao puts a blank one back before a save.
    const bool temId = atual >= 0 && !l.matriz->texto(atual, 0).isEmpty();
    if (temId && *l.linha >= 0 && *l.linha < l.matriz->linhas())
        l.matriz->removeLinha(*l.linha);
    redesenhaGrade(l);
}

void frmCessaoArrendamento::redesenhaGrade(const Lado& l)
{
    GradeMatriz* g = grade(l);
    // Needed after the list changes size or gets values behind the grid's back. It ends on the
    // first row, so the user's place in the list is not kept.
    g->reassocia();
    g->ultimaLinha();
    g->primeiraLinha();
}

bool frmCessaoArrendamento::gradeVisivel(const Lado& l) const
{
    // isHidden tells whether the grid itself was hidden. isVisible would also be false for a grid
    // merely on the tab at the back, and its list would then be ignored.
    return !grade(l)->isHidden();
}

bool frmCessaoArrendamento::temTitulares(const Lado& l) const
{
    // The first row decides, as Inclui_Titular fills the list from row 0; a lone blank row counts
    // as no holder.
    return l.matriz->linhas() > 0 && !l.matriz->texto(0, 1).trimmed().isEmpty();
}

void frmCessaoArrendamento::nomeLostFocus(const Lado& s)
{
    // One name per id: the name given on one tab is the name of the same id on the other. An empty id is
    // nobody's: it matches no other, not even another empty one (the blank row of an empty holder list).
    const Lado& o = lado(1 - s.aba);
    // The names of a disabled tab are left as they are.
    if (!tabCessaoArrendamento()->abaHabilitada(o.aba))
        return;
    // Trims the second id only, so callers pass the first one already trimmed.
    const auto mesmoId = [](const QString& id, const QString& outro) { return !id.isEmpty() && outro.trimmed() == id; };
    const auto copia = [this, &o, &mesmoId](const QString& id, const QString& nome) {
        for (int r = 0; r < o.matriz->linhas(); ++r) {
            if (mesmoId(id, o.matriz->texto(r, 0))) {
                o.matriz->setValor(r, 1, nome);
                redesenhaGrade(o);
            }
        }
    };
    // Each side is either a box or a list, depending on whether its grid is shown, which gives
    // four combinations. Here the source is the box; the loop further down takes a list as source,
    // row by row.
    if (!gradeVisivel(s)) {
        const QString id = texto(s.cpf)->text().trimmed();
        if (gradeVisivel(o))
            copia(id, texto(s.nome)->text());
        else if (mesmoId(id, texto(o.cpf)->text()))
            texto(o.nome)->setText(texto(s.nome)->text());
        return;
    }
    for (int j = 0; j < s.matriz->linhas(); ++j) {
        const QString id = s.matriz->texto(j, 0).trimmed();
        const QString nome = s.matriz->texto(j, 1).trimmed();
        if (gradeVisivel(o)) {
            if (o.matriz->linhas() == 0)
                return;
            copia(id, nome);
        } else if (mesmoId(id, texto(o.cpf)->text())) {
            texto(o.nome)->setText(nome);
        }
    }
}

void frmCessaoArrendamento::gradeAntesEditar(const Lado& l, int, bool& cancelar)
{
    // Holders come in through the boxes: the blank row of an empty list takes no typing.
    const int linha = grade(l)->linhaAtual();
    if (linha < 0 || l.matriz->texto(linha, 0).trimmed().isEmpty())
        cancelar = true;
}

void frmCessaoArrendamento::gradeAntesGravar(const Lado& l, int coluna, bool& cancelar)
{
    // A holder typed over in the grid passes what the boxes and "Incluir" ask of one.
    GradeMatriz* g = grade(l);
    // Read from the grid because the value is written back there: trimmed, and either in capitals
    // for a name or formatted for an id.
    QString valor = g->valor(coluna).toString().trimmed();
    if (coluna == 1) {
        if (valor.isEmpty()) {
            mensagem(kPreenchaNome, vbInformation);
            cancelar = true;
            return;
        }
        g->setValor(1, valor.toUpper());
        return;
    }
    if (valor.isEmpty()) {
        mensagem(kPreenchaCpfCnpj, vbInformation);
        cancelar = true;
        return;
    }
    QString formatado;
    const SituacaoIdTitular situacao = VerificaIdTitular(valor, formatado);
    if (situacao == SituacaoIdTitular::Formatado)
        valor = formatado;
    // An id that is not digits only, such as one still carrying its punctuation, has to pass
    // IdTitularValido; recusado() alone would let any such text through.
    if (recusado(situacao) || (situacao == SituacaoIdTitular::NaoDigitos && !IdTitularValido(valor))) {
        mensagem(kCpfCnpjInvalido, vbCritical);
        cancelar = true;
        return;
    }
    if (valor == m_chave.declarante) {
        mensagem(kCpfCnpjDeclarante, vbInformation);
        cancelar = true;
        return;
    }
    const int linha = g->linhaAtual();
    for (int r = 0; r < l.matriz->linhas(); ++r) {
        // The row being edited is left out, so confirming an id without changing it is not
        // reported as a duplicate.
        if (r != linha && l.matriz->texto(r, 0) == valor) {
            mensagem(kCpfCnpjJaDeclarado, vbInformation);
            cancelar = true;
            return;
        }
    }
    g->setValor(0, valor);
}

// ---- Save check ------------------------------------------------------------------------------------

TelaCondicao frmCessaoArrendamento::telaCondicao() const
{
    // Copies the screen into plain values for CriticaCondicao. The title's area is not among them:
    // CriticaGravacao fills it in from the database.
    TelaCondicao t;
    t.declarante = m_chave.declarante;
    t.anoBase = m_chave.anoBase;
    t.tituloEscolhido = UCcmbVELM()->ListIndex() >= 0;
    t.abaCessao = tabCessaoArrendamento()->abaHabilitada(0);
    t.abaArrendamento = tabCessaoArrendamento()->abaHabilitada(1);
    // With no option chosen the code keeps the default of TelaCondicao.
    if (const QRadioButton* o = opcaoEscolhida(0))
        t.opcaoCessao = QLatin1String(dadosOpcao(o)->codigo);
    if (const QRadioButton* o = opcaoEscolhida(1))
        t.opcaoArrendamento = QLatin1String(dadosOpcao(o)->codigo);
    t.cpfCessao = texto(m_cessao.cpf)->text();
    t.nomeCessao = texto(m_cessao.nome)->text();
    t.cpfArrendamento = texto(m_arrendamento.cpf)->text();
    t.nomeArrendamento = texto(m_arrendamento.nome)->text();
    t.titularesCessao = temTitulares(m_cessao);
    t.titularesArrendamento = temTitulares(m_arrendamento);
    t.douCessao = mascara("mskAverbacaoDOUCessao")->texto();
    t.origemCessao = mascara("mskVELMCessao")->texto();
    t.douArrendamento = mascara("mskAverbacaoDOUArrendamento")->texto();
    t.prazo = mascara("mskPrazoArrendamento")->texto();
    t.areaCessao = numero(m_cessao.area)->Text();
    t.areaArrendamento = numero(m_arrendamento.area)->Text();
    // isHidden and not isVisible, so the question still counts while tab 0 is in front.
    t.perguntaVisivel = !controle(QStringLiteral("fraDadosVELM"))->isHidden();
    t.perguntaRespondida = opcao("OptSim")->isChecked() || opcao("OptNao")->isChecked();
    return t;
}

bool frmCessaoArrendamento::CriticaGravacao()
{
    // The leaving handlers of the holder boxes run first as checks: a box refused stops the save there.
    blnGravando = true;
    // Resets the flag on each of the returns below; left on, it would stop the name lookup when a
    // CPF/CNPJ box is left later.
    const auto fim = qScopeGuard([this] { blnGravando = false; });
    for (const Lado* l : {&m_cessao, &m_arrendamento}) {
        // The field may still have the focus when the save starts, so its leaving step is run by
        // hand before the area is read.
        numero(l->area)->Executa_txtValorMonetario_Lostfocus();
        const SituacaoIdTitular situacao = cpfLostFocus(*l, false);
        // The declarant's own id stops the save on either tab; a malformed id does so only where
        // the tab is enabled.
        if (blnCPFDeclarante || (recusado(situacao) && tabCessaoArrendamento()->abaHabilitada(l->aba)))
            return false;
        // Tab 0 goes first, so where the two tabs give one id different names, the name on tab 0
        // prevails.
        nomeLostFocus(*l);
    }
    for (const Lado* l : {&m_cessao, &m_arrendamento}) {
        // Gives an empty list its blank row. temTitulares still answers false for it, so the check
        // sees no holder.
        if (l->matriz->linhas() == 0) {
            l->matriz->redimensiona(1, 3);
            redesenhaGrade(*l);
        }
    }
    TelaCondicao tela = telaCondicao();
    // Without a chosen title there is no area to read, and CriticaCondicao receives
    // tituloEscolhido as false. A database error ends the save before any condition is checked.
    if (tela.tituloEscolhido) {
        QSqlError erro;
        if (!AreaDoTitulo(m_chave, titulo(), tela.areaTitulo, &erro)) {
            MostraErro(erro);
            return false;
        }
    }
    const FalhaCondicao falha = CriticaCondicao(tela);
    if (falha == FalhaCondicao::Nenhuma)
        return true;
    const DescricaoFalhaCondicao d = DescreveFalhaCondicao(falha);
    mensagem(d.mensagem, d.icone);
    // One failure is reported at a time, though it may mark several controls. Input fields and
    // grids are painted as fields; frames, options and labels go through pintaControle.
    for (const QString& nome : d.marcados) {
        QWidget* w = controle(nome);
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<UCComboBox*>(w) || qobject_cast<ValorMonetario*>(w) ||
            qobject_cast<GradeMatriz*>(w))
            pintaCampo(w, CorErroCampo());
        else
            pintaControle(w, CorErroCampo());
    }
    // A negative tab means the failure belongs to neither one. The tab is changed before the focus
    // is set, so that the control receiving it is on the page in front.
    if (d.aba >= 0)
        tabCessaoArrendamento()->setTab(d.aba);
    if (!d.esvazia.isEmpty())
        m_layout.controle<QLineEdit>(d.esvazia)->clear();
    if (!d.foco.isEmpty()) {
        QWidget* w = controle(d.foco);
        if (d.seleciona)
            SelecionaTexto(w);
        else
            w->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

} // namespace zev
