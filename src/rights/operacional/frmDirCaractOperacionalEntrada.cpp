// Working the operational-characterization screen's fields: how the situation, the kinds and the reason
// show, hide, relabel and empty the other fields; the checks when a date field is left; the two yes/no
// answers and the question when a title stops being leased or ceded; the title list with its legal-title
// abbreviation and the recovery of a stored row; the keys.
#include "rights/operacional/frmDirCaractOperacional.h"

#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/RecusaSaida.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "core/ComandosDados.h"
#include "core/EstadoGlobal.h"
#include "platform/Mensagens.h"
#include "rights/operacional/CaracterizacaoOperacional.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zev {

using namespace direitos;
using namespace platform;

// The controls and m_grade must exist before this runs, because the lookups are used at once.
// currentIndexChanged and toggled also fire when code changes a field, so the handlers below
// cannot take a call as proof of a user's choice.
void frmDirCaractOperacional::ligaCampos()
{
    UCComboBox* titulos = lista(QStringLiteral("UCcmbVELM"));
    MonitoraCampo(titulos);
    connect(titulos, &UCComboBox::Click, this, &frmDirCaractOperacional::UCcmbVELM_Click);

    QComboBox* situacao = combo(QStringLiteral("CmbDCOSituaOp"));
    MonitoraCampo(situacao);
    connect(situacao, &QComboBox::currentIndexChanged, this, &frmDirCaractOperacional::CmbDCOSituaOp_Click);
    UCComboBox* tipo = lista(QStringLiteral("CmbDCOTipo"));
    MonitoraCampo(tipo);
    connect(tipo, &UCComboBox::Click, this, &frmDirCaractOperacional::CmbDCOTipo_Click);
    UCComboBox* tipos = lista(QStringLiteral("CmbDCOtipos"));
    MonitoraCampo(tipos);
    connect(tipos, &UCComboBox::Click, this, &frmDirCaractOperacional::CmbDCOtipos_Click);
    QComboBox* motivo = combo(QStringLiteral("CmbDCOMotivo"));
    MonitoraCampo(motivo);
    connect(motivo, &QComboBox::currentIndexChanged, this, &frmDirCaractOperacional::CmbDCOMotivo_Click);
    // A label has no click signal, so eventFilter watches for the mouse release on it.
    rotulo(QStringLiteral("lblDCOmotivo"))->installEventFilter(this);

    for (const char* nome : {"mskDCOData", "mskDCODataLavra"}) {
        CampoMascara* campo = mascara(QString::fromLatin1(nome));
        MonitoraCampo(campo);
        // Editing a date repaints its field, which removes the error colour mskDCOData_LostFocus
        // may have left.
        connect(campo, &CampoMascara::ConteudoAlterado, this,
                [this, campo] { PintaFundo(campo, CorFundoCampo(this)); });
    }
    connect(mascara(QStringLiteral("mskDCOData")), &CampoMascara::LostFocus, this,
            &frmDirCaractOperacional::mskDCOData_LostFocus);
    connect(mascara(QStringLiteral("mskDCODataLavra")), &CampoMascara::LostFocus, this,
            &frmDirCaractOperacional::mskDCODataLavra_LostFocus);

    QLineEdit* outros = texto(QStringLiteral("txtDCOOutros"));
    MonitoraCampo(outros, {RegraDigitacao::Maiusculas});
    connect(outros, &QLineEdit::textChanged, this, [this, outros] { PintaFundo(outros, CorFundoCampo(this)); });

    for (const char* nome : {"OptSim", "OptNao", "optCessaoSim", "optCessaoNao"}) {
        QRadioButton* o = opcao(QString::fromLatin1(nome));
        MonitoraCampo(o);
        // A change of answer toggles both options of a pair, one off and one on. Only the option
        // now marked goes on, so opcao_Click runs once for each change.
        connect(o, &QRadioButton::toggled, this, [this, o](bool marcada) {
            if (marcada)
                opcao_Click(o);
        });
    }

    connect(qobject_cast<QPushButton*>(controle(QStringLiteral("cmdDetalhes"))), &QPushButton::clicked, this,
            &frmDirCaractOperacional::cmdDetalhes_Click);
    connect(m_grade, &GradeLista::RegistroMovido, this, &frmDirCaractOperacional::AdodCaractOperacional_RegistroMovido);
}

// Like the three methods after it, this changes visibility only: a hidden field keeps its content
// until some handler empties it.
void frmDirCaractOperacional::mostraMotivo(bool mostra)
{
    rotulo(QStringLiteral("lblDCOmotivo"))->setVisible(mostra);
    combo(QStringLiteral("CmbDCOMotivo"))->setVisible(mostra);
}

void frmDirCaractOperacional::mostraOutros(bool mostra)
{
    rotulo(QStringLiteral("lblDCOoutros"))->setVisible(mostra);
    texto(QStringLiteral("txtDCOOutros"))->setVisible(mostra);
}

void frmDirCaractOperacional::mostraData(bool mostra)
{
    rotulo(QStringLiteral("lblDCOData"))->setVisible(mostra);
    mascara(QStringLiteral("mskDCOData"))->setVisible(mostra);
}

void frmDirCaractOperacional::mostraInicioLavra(bool mostra)
{
    rotulo(QStringLiteral("lblDCODataLavra"))->setVisible(mostra);
    mascara(QStringLiteral("mskDCODataLavra"))->setVisible(mostra);
}

// Hides everything first, so nothing of the situation chosen before stays in view, then shows the
// list of kinds: CmbDCOTipo for Paralisada, CmbDCOtipos for NaoIniciada, none for EmAtividade.
// Date, reason and free text come back only through the handlers of those two lists. With no
// situation chosen (index -1) the frame is left as it is.
void frmDirCaractOperacional::ComboSituaOperacional()
{
    const int situacao = combo(QStringLiteral("CmbDCOSituaOp"))->currentIndex();
    if (situacao < 0)
        return;
    controle(QStringLiteral("fraDados"))->show();
    mostraData(false);
    mostraMotivo(false);
    mostraOutros(false);
    mostraInicioLavra(false);
    QLabel* rotuloTipo = rotulo(QStringLiteral("lblDCOTipo"));
    UCComboBox* tipo = lista(QStringLiteral("CmbDCOTipo"));
    UCComboBox* tipos = lista(QStringLiteral("CmbDCOtipos"));
    rotuloTipo->setVisible(situacao != EmAtividade);
    tipo->setVisible(situacao == Paralisada);
    tipos->setVisible(situacao == NaoIniciada);
    // The list shown starts without a kind: its own handling empties what the kind chosen before showed.
    if (situacao == Paralisada) {
        rotuloTipo->setText(kTipoParalisada);
        tipo->setListIndex(-1);
    } else if (situacao == NaoIniciada) {
        rotuloTipo->setText(kTipoNaoIniciada);
        tipos->setListIndex(-1);
    }
}

void frmDirCaractOperacional::CmbDCOSituaOp_Click()
{
    ComboSituaOperacional();
    SetaTooBox();
    pinta(QStringLiteral("CmbDCOSituaOp"), CorFundoCampo(this));
}

// The caption decides the layout. An empty one from RotuloDataParalisacao means a kind without a
// date, so date and reason are put away; otherwise the date appears under that caption, and the
// reason only for the kind at kTipoComMotivo.
void frmDirCaractOperacional::CmbDCOTipo_Click()
{
    const int posicao = lista(QStringLiteral("CmbDCOTipo"))->ListIndex();
    const QString rotuloData = RotuloDataParalisacao(posicao);
    QLabel* rotuloDaData = rotulo(QStringLiteral("lblDCOData"));
    mostraInicioLavra(false);
    if (rotuloData.isEmpty()) {
        mostraData(false);
        rotuloDaData->clear();
        mascara(QStringLiteral("mskDCOData"))->setMascara(QStringLiteral("##/##/####"));
        mostraMotivo(false);
    } else {
        // More than a caption: mskDCOData_LostFocus passes this text to VerificaDataSituacao, so
        // the wording takes part in the date check.
        rotuloDaData->setText(rotuloData);
        mostraData(true);
        mostraMotivo(posicao == kTipoComMotivo);
        // The reason starts unchosen when its kind is picked. If one was chosen before, the move
        // to -1 runs CmbDCOMotivo_Click, which empties the free text; from -1 to -1 no signal
        // comes.
        if (posicao == kTipoComMotivo)
            combo(QStringLiteral("CmbDCOMotivo"))->setCurrentIndex(-1);
    }
    // Hidden only: the reason's own handling empties the free text.
    mostraOutros(false);
    SetaTooBox();
    pinta(QStringLiteral("CmbDCOTipo"), CorFundoCampo(this));
}

// Two separate tests lay out the kind: TipoNaoIniciadaDatado shows or hides both dates together,
// and the position kTiposOutros shows the free text. Any other position empties that text, while
// the dates are only hidden and keep their content.
void frmDirCaractOperacional::CmbDCOtipos_Click()
{
    const int posicao = lista(QStringLiteral("CmbDCOtipos"))->ListIndex();
    const bool datado = TipoNaoIniciadaDatado(posicao);
    mostraMotivo(false);
    mostraData(datado);
    mostraInicioLavra(datado);
    // The label is shared with CmbDCOTipo_Click, which may have left another caption in it, or
    // none.
    if (datado)
        rotulo(QStringLiteral("lblDCOData"))->setText(kDataDesde);
    mostraOutros(posicao == kTiposOutros);
    if (posicao != kTiposOutros)
        texto(QStringLiteral("txtDCOOutros"))->clear();
    SetaTooBox();
    pinta(QStringLiteral("CmbDCOtipos"), CorFundoCampo(this));
}

// The free text belongs to the reason at kPosicaoMotivoOutros alone. For another reason, or none
// (-1), it is emptied as well as hidden.
void frmDirCaractOperacional::CmbDCOMotivo_Click()
{
    const bool outros = combo(QStringLiteral("CmbDCOMotivo"))->currentIndex() == kPosicaoMotivoOutros;
    if (!outros)
        texto(QStringLiteral("txtDCOOutros"))->clear();
    mostraOutros(outros);
    SetaTooBox();
    pinta(QStringLiteral("CmbDCOMotivo"), CorFundoCampo(this));
}

// An empty date passes here. While m_criticando is set nothing is checked, since the save check
// moves the focus itself and its moves would otherwise bring up this method's messages too.
void frmDirCaractOperacional::mskDCOData_LostFocus()
{
    CampoMascara* data = mascara(QStringLiteral("mskDCOData"));
    if (m_criticando || data->vazio())
        return;
    switch (VerificaDataSituacao(data->texto(), rotulo(QStringLiteral("lblDCOData"))->text(), m_chave.anoBase)) {
    case SituacaoDataSituacao::Invalida:
        RecusaSaida(data, TextoMensagem(153), vbCritical, windowTitle());
        break;
    case SituacaoDataSituacao::PosteriorAoBase:
        RecusaSaida(data, AvisoDataPosteriorAoBase(m_chave.anoBase), vbInformation, windowTitle());
        // This date could be read but is too late, so the field is marked as well; the next change
        // of its content paints it back.
        PintaFundo(data, CorErroCampo());
        break;
    case SituacaoDataSituacao::Aceita:
        break;
    }
}

void frmDirCaractOperacional::mskDCODataLavra_LostFocus()
{
    // The comparison with the base year is the save check's.
    CampoMascara* inicio = mascara(QStringLiteral("mskDCODataLavra"));
    if (m_criticando || inicio->vazio() || InicioLavraAceito(inicio->texto()))
        return;
    RecusaSaida(inicio, TextoMensagem(153), vbCritical, windowTitle());
}

// The frame directly holding the option tells which question was answered: an option whose parent
// is not fraArrendamento counts as a cession answer. The colours are reset even while a stored row
// is being shown, but only outside that does a "Não" go on to the question about existing rows.
void frmDirCaractOperacional::opcao_Click(QRadioButton* opcaoClicada)
{
    SetaTooBox();
    // The answer clears the error colour of an unanswered question.
    const bool arrendamento = opcaoClicada->parentWidget()->objectName() == QLatin1String("fraArrendamento");
    const QStringList pergunta = arrendamento
                                     ? QStringList{QStringLiteral("fraArrendamento"), QStringLiteral("Label1"),
                                                   QStringLiteral("OptNao"), QStringLiteral("OptSim")}
                                     : QStringList{QStringLiteral("FraCessao"), QStringLiteral("lblCessao"),
                                                   QStringLiteral("optCessaoNao"), QStringLiteral("optCessaoSim")};
    for (const QString& nome : pergunta)
        pinta(nome, QColor());
    if (blnMontandoTela)
        return;
    if (opcaoClicada == opcao(QStringLiteral("OptNao"))) {
        // The flag falls before the question, so a permission given for an earlier "Não" does not
        // carry over when the title has no rows, the read fails or the user refuses.
        blnExcluirArrendamento = false;
        VerificarExistenciaCessaoArrendamento(opcao(QStringLiteral("OptSim")), u'A', blnExcluirArrendamento);
    } else if (opcaoClicada == opcao(QStringLiteral("optCessaoNao"))) {
        blnExcluirCessao = false;
        VerificarExistenciaCessaoArrendamento(opcao(QStringLiteral("optCessaoSim")), u'C', blnExcluirCessao);
    }
}

void frmDirCaractOperacional::VerificarExistenciaCessaoArrendamento(QRadioButton* sim, QChar tipo, bool& excluir)
{
    bool tem = false;
    QSqlError erro;
    // After a failed read "Não" stays marked and excluir keeps the false its caller gave it.
    if (!TemCondicaoTitularidade(m_chave, processo(), tem, &erro)) {
        MostraErro(erro);
        return;
    }
    if (!tem)
        return;
    const QString pergunta = tipo == u'C' ? kPerguntaExcluiCessao : kPerguntaExcluiArrendamento;
    // On No, marking "Sim" comes back through toggled into opcao_Click, which only repaints for a
    // "Sim" option, so no second question follows.
    if (MsgBox(pergunta, vbQuestion + vbYesNo, windowTitle()) == vbYes) {
        // The rows go when the change is saved.
        excluir = true;
        return;
    }
    // "Sim" again, which takes the choice from "Não".
    sim->setChecked(true);
}

void frmDirCaractOperacional::UCcmbVELM_Click()
{
    QString sigla;
    QSqlError erro;
    if (!SiglaDoTitulo(m_chave, processo(), sigla, &erro)) {
        MostraErro(erro);
        return;
    }
    if (sigla.isEmpty())
        return;
    rotulo(QStringLiteral("lblSigla"))->setText(sigla);
    pinta(QStringLiteral("UCcmbVELM"), CorFundoCampo(this));
}

// Acts only while OperacaoForm is 1, when the chosen title may already have a stored row. If it
// has one, Yes reads the grid again and moves it to that row, and No clears the fields, so the
// user does not go on entering a title that is already there.
void frmDirCaractOperacional::UCcmbVELM_LostFocus()
{
    UCComboBox* titulos = lista(QStringLiteral("UCcmbVELM"));
    if (OperacaoForm != 1 || titulos->ListIndex() < 0)
        return;
    const QString titulo = titulos->Text();
    // The grid's own command, narrowed to one title, so both agree on what is stored.
    const ResultadoComando armazenada =
        AbreComando(m_chave, kComandoCaracterizacoes, {{QStringLiteral("VELM"), titulo}});
    if (!armazenada.ok()) {
        MostraErro(armazenada.erro);
        return;
    }
    if (armazenada.linhas.isEmpty())
        return;
    if (MsgBox(kRecuperarSituacao, vbQuestion + vbYesNo, windowTitle()) != vbYes) {
        LimpaCampos();
        return;
    }
    // The stored row is shown whole from the grid, which lists it once read again.
    if (!m_grade->reconsulta())
        MostraErro(m_grade->ultimoErro());
    m_grade->localiza(QStringLiteral("VELM"), titulo);
}

void frmDirCaractOperacional::pinta(const QString& nome, const QColor& cor)
{
    QWidget* w = controle(nome);
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<UCComboBox*>(w) || qobject_cast<QComboBox*>(w)) {
        PintaFundo(w, cor);
        return;
    }
    // Frames, labels and options show a colour as their background; without one they take their
    // container's again.
    if (!cor.isValid()) {
        // An empty palette drops the widget's own colours, so it inherits again, and with the fill
        // off the container shows through.
        w->setPalette(QPalette());
        w->setAutoFillBackground(false);
        return;
    }
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
    // Such widgets do not fill their background by default; without this the palette colour would
    // not be seen.
    w->setAutoFillBackground(true);
}

// Apart from Enter on an option, every event goes on to the frame's filter, so a new case should
// end in break unless the frame must not see the event.
bool frmDirCaractOperacional::eventFilter(QObject* objeto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::FocusOut:
        // The focus sits in the QComboBox inside the UCComboBox, hence cmbBox(). saida decides
        // whether this loss of focus counts as leaving the field, and it lives until the handler
        // has returned.
        if (QComboBox* titulos = lista(QStringLiteral("UCcmbVELM"))->cmbBox(); objeto == titulos)
            if (const SaidaCampo saida(titulos, static_cast<QFocusEvent*>(evento)); saida)
                UCcmbVELM_LostFocus();
        break;
    case QEvent::MouseButtonRelease:
        if (objeto == rotulo(QStringLiteral("lblDCOmotivo")))
            pinta(QStringLiteral("CmbDCOMotivo"), CorFundoCampo(this));
        break;
    case QEvent::KeyPress: {
        // Enter on an answer moves on, as in every field.
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (qobject_cast<QRadioButton*>(objeto) && teclado::CodigoCaractere(tecla) == teclado::vbKeyReturn) {
            teclado::EnviaTab(static_cast<QWidget*>(objeto));
            return true;
        }
        break;
    }
    default:
        break;
    }
    return TelaCapitulo::eventFilter(objeto, evento);
}

} // namespace zev
