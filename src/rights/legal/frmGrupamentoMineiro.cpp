#include "rights/legal/frmGrupamentoMineiro.h"

#include "controls/CampoMascara.h"
#include "controls/FocoCampo.h"
#include "controls/Icones.h"
#include "controls/MarcasFalha.h"
#include "controls/MostraJanela.h"
#include "controls/Teclado.h"
#include "controls/TelaCapitulo.h"
#include "core/BancoDados.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "rights/legal/GrupamentoMineiro.h"
#include "rights/legal/TextosCaracterizacaoLegal.h"
#include "rights/legal/frmDirCaracLegal.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace zev::direitos {

using namespace platform;

namespace {

constexpr int kLargura = 4800;
constexpr int kAltura = 3600;

// clang-format off
const QVector<ItemLayout> kControles = {
    {QStringLiteral("Frame1"), TipoControle::Moldura, {}, 120, 60, 4560, 2760},
    {QStringLiteral("Label1"), TipoControle::Rotulo, QStringLiteral("VELM's  Agrupado (integrantes do GM):"), 120, 300, 3900, 195, 0, QStringLiteral("Frame1")},
    {QStringLiteral("MskVELM"), TipoControle::Mascara, QStringLiteral("###.###/####"), 120, 570, 1335, 315, 0, QStringLiteral("Frame1")},
    {QStringLiteral("cmdIncluirSubstancia"), TipoControle::Botao, {}, 1560, 540, 375, 375, 0, QStringLiteral("Frame1")},
    {QStringLiteral("cmdExcluirSubstancia"), TipoControle::Botao, {}, 2010, 540, 375, 375, 0, QStringLiteral("Frame1")},
    {QStringLiteral("lstVELMAgrupado"), TipoControle::Lista, {}, 120, 1020, 4320, 1620, 0, QStringLiteral("Frame1")},
    {QStringLiteral("cmdExcluirGM"), TipoControle::Botao, QStringLiteral("Excluir GM"), 120, 2970, 1215, 375},
    {QStringLiteral("cmdOK"), TipoControle::Botao, QStringLiteral("OK"), 2280, 2970, 1095, 375},
    {QStringLiteral("cmdCancelar"), TipoControle::Botao, QStringLiteral("Cancelar"), 3480, 2970, 1095, 375},
};
// clang-format on

// Whether a number names no title: one typed in part, or of a year before 1900 or after the base year.
bool recusado(SituacaoNumeroProcesso situacao)
{
    return situacao == SituacaoNumeroProcesso::Incompleto || situacao == SituacaoNumeroProcesso::AnoInvalido;
}

// Tells why a number is refused.
void dizRecusa(SituacaoNumeroProcesso situacao)
{
    MsgBox(TextoMensagem(situacao == SituacaoNumeroProcesso::Incompleto ? 157 : 153), vbOKOnly);
}

} // namespace

frmGrupamentoMineiro::frmGrupamentoMineiro(frmDirCaracLegal* tela)
    : QDialog(tela, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_tela(tela), m_layout(this)
{
    setObjectName(QStringLiteral("frmGrupamentoMineiro"));
    setWindowTitle(kLegendaGrupamentoMineiro);
    // Its window's close is its Cancel: it hides, as loaded, and the members added stay pending for the title's save
    // (loaded anew, it would take the stored group's members over them).
    setModal(false);
    QFont fonte = font();
    fonte.setPointSizeF(8.25);
    setFont(fonte);
    setFixedSize(px(kLargura), px(kAltura));
    m_layout.cria(kControles);
    const auto botao = [this](const char* nome) { return m_layout.controle<QPushButton>(QString::fromLatin1(nome)); };
    botao("cmdIncluirSubstancia")->setIcon(IconePadrao(QStyle::SP_ArrowDown));
    botao("cmdExcluirSubstancia")->setIcon(IconePadrao(QStyle::SP_ArrowUp));
    botao("cmdExcluirGM")->setToolTip(QStringLiteral("Excluir Grupamento Mineiro"));
    // The dialog's buttons act when clicked, or with Space or Enter while they have the focus; Enter in the number
    // field presses none of them (keyPressEvent).
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    // A click on the add button does not leave the number field: the button tells a number it refuses itself, once.
    botao("cmdIncluirSubstancia")->setFocusPolicy(Qt::TabFocus);
    connect(botao("cmdIncluirSubstancia"), &QPushButton::clicked, this,
            &frmGrupamentoMineiro::cmdIncluirSubstancia_Click);
    connect(botao("cmdExcluirSubstancia"), &QPushButton::clicked, this,
            &frmGrupamentoMineiro::cmdExcluirSubstancia_Click);
    connect(botao("cmdExcluirGM"), &QPushButton::clicked, this, &frmGrupamentoMineiro::cmdExcluirGM_Click);
    connect(botao("cmdOK"), &QPushButton::clicked, this, &frmGrupamentoMineiro::cmdOK_Click);
    // Cancel throws the number typed away: it does not judge it as leaving the field would.
    BotaoDescarta(botao("cmdCancelar"));
    connect(botao("cmdCancelar"), &QPushButton::clicked, this, &frmGrupamentoMineiro::cmdCancelar_Click);
    connect(MskVELM(), &CampoMascara::LostFocus, this, &frmGrupamentoMineiro::MskVELM_LostFocus);
    tela->UCcmbDiplomaLegal_LostFocus();
}

QListWidget* frmGrupamentoMineiro::lstVELMAgrupado() const
{
    return m_layout.controle<QListWidget>(QStringLiteral("lstVELMAgrupado"));
}

CampoMascara* frmGrupamentoMineiro::MskVELM() const
{
    return m_layout.controle<CampoMascara>(QStringLiteral("MskVELM"));
}

int frmGrupamentoMineiro::QuantidadeNaLista() const
{
    return lstVELMAgrupado()->count();
}

void frmGrupamentoMineiro::Mostra()
{
    MostraAFrente(this);
}

bool frmGrupamentoMineiro::event(QEvent* evento)
{
    if (evento->type() == QEvent::WindowActivate && isVisible())
        Form_Activate();
    else if (evento->type() == QEvent::WindowDeactivate)
        focaArea();
    return QDialog::event(evento);
}

void frmGrupamentoMineiro::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    Form_Activate();
}

void frmGrupamentoMineiro::closeEvent(QCloseEvent* evento)
{
    focaArea();
    QDialog::closeEvent(evento);
}

void frmGrupamentoMineiro::keyPressEvent(QKeyEvent* evento)
{
    if (!teclado::EnterNoBotaoComFoco(this, evento))
        QDialog::keyPressEvent(evento);
}

void frmGrupamentoMineiro::reject()
{
    cmdCancelar_Click();
}

void frmGrupamentoMineiro::focaArea()
{
    if (m_tela)
        m_tela->controle(QStringLiteral("txtCaracLegalArea"))->setFocus(Qt::OtherFocusReason);
}

void frmGrupamentoMineiro::Form_Activate()
{
    if (!m_tela)
        return;
    QListWidget* lista = lstVELMAgrupado();
    lista->clear();
    QStringList& pendentes = m_tela->gcolProcessosAgrupados;
    if (pendentes.isEmpty()) {
        QStringList membros;
        QSqlError erro;
        if (!MembrosGrupamento(ProcessoVELM::DoTexto(m_tela->ProcessoNaTela()), membros, &erro)) {
            MostraErroBanco(erro, windowTitle());
            return;
        }
        pendentes = membros;
    }
    lista->addItems(pendentes);
    m_layout.controle<QGroupBox>(QStringLiteral("Frame1"))->setTitle(m_tela->ProcessoNaTela());
}

void frmGrupamentoMineiro::MskVELM_LostFocus()
{
    if (!m_tela)
        return;
    const QString processo = MskVELM()->texto();
    const SituacaoNumeroProcesso situacao = VerificaNumeroProcesso(processo, m_tela->chave().anoBase);
    if (!recusado(situacao))
        return;
    dizRecusa(situacao);
    m_recusaDita = processo;
}

void frmGrupamentoMineiro::cmdIncluirSubstancia_Click()
{
    CampoMascara* campo = MskVELM();
    const QString processo = campo->texto();
    if (!m_tela)
        return;
    // A number that names no title is not taken: the button says why, as leaving the field does, and gives the field
    // back to be mended. Reached from the field by Tab, the field's leaving has just said it for this attempt; pressed
    // from the field (a click, which leaves it the focus), the attempt is a new one.
    const SituacaoNumeroProcesso situacao = VerificaNumeroProcesso(processo, m_tela->chave().anoBase);
    const bool dita = m_recusaDita == processo && !campo->hasFocus();
    m_recusaDita.clear();
    if (recusado(situacao)) {
        if (!dita)
            dizRecusa(situacao);
        campo->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (situacao == SituacaoNumeroProcesso::SemDigitos)
        return;
    if (lstVELMAgrupado()->findItems(processo, Qt::MatchExactly).isEmpty()) {
        if (MsgBox(PerguntaInclusaoAgrupado(processo), vbYesNo + vbQuestion, windowTitle()) != vbYes) {
            campo->setFocus(Qt::OtherFocusReason);
            return;
        }
        lstVELMAgrupado()->addItem(processo);
        if (!m_tela->gcolProcessosAgrupados.contains(processo))
            m_tela->gcolProcessosAgrupados << processo;
    }
    campo->setTexto(campo->textoVazio());
    campo->setFocus(Qt::OtherFocusReason);
}

void frmGrupamentoMineiro::cmdExcluirSubstancia_Click()
{
    QListWidgetItem* item = lstVELMAgrupado()->currentItem();
    if (!m_tela || item == nullptr || !item->isSelected())
        return;
    bool armazenado = false;
    QSqlError erro;
    if (!MembroArmazenado(ProcessoVELM::DoTexto(m_tela->ProcessoNaTela()), ProcessoVELM::DoTexto(item->text()),
                          armazenado, &erro)) {
        MostraErroBanco(erro, windowTitle());
        return;
    }
    QStringList& pendentes = m_tela->gcolProcessosAgrupados;
    if (!armazenado && pendentes.isEmpty()) {
        delete item;
        return;
    }
    if (MsgBox(PerguntaExclusaoAgrupado(item->text()), vbYesNo + vbQuestion, windowTitle()) != vbYes)
        return;
    if (armazenado) {
        ChecarInclusao();
        return;
    }
    pendentes.removeAll(item->text());
    delete item;
}

void frmGrupamentoMineiro::ChecarInclusao()
{
    QListWidgetItem* item = lstVELMAgrupado()->currentItem();
    if (!m_tela || item == nullptr)
        return;
    QSqlError erro;
    bool mantido = false;
    if (!direitos::ChecarInclusao(m_tela->chave(), ProcessoVELM::DoTexto(m_tela->ProcessoNaTela()),
                                  ProcessoVELM::DoTexto(item->text()), &mantido, &erro)) {
        MostraErroBanco(erro, windowTitle());
        return;
    }
    if (mantido) {
        MsgBox(MembroMantido(item->text()), vbInformation, windowTitle());
        return;
    }
    m_tela->gcolProcessosAgrupados.removeAll(item->text());
    delete item;
}

void frmGrupamentoMineiro::cmdExcluirGM_Click()
{
    if (!m_tela)
        return;
    const QString grupamento = m_layout.controle<QGroupBox>(QStringLiteral("Frame1"))->title();
    if (MsgBox(PerguntaExclusaoGrupamento(grupamento), vbYesNo + vbQuestion + vbDefaultButton2, windowTitle()) != vbYes)
        return;
    QSqlError erro;
    ExclusaoGrupamento exclusao;
    if (!ExcluiGrupamento(m_tela->chave(), ProcessoVELM::DoTexto(m_tela->ProcessoNaTela()), &exclusao, &erro)) {
        MostraErroBanco(erro, windowTitle());
        return;
    }
    // The members another report uses stay in the group, which then stands, listed with them alone.
    if (!exclusao.mantidos.isEmpty() && exclusao.retirados == 0) {
        MsgBox(GrupamentoMantido(grupamento), vbInformation, windowTitle());
        return;
    }
    m_tela->gcolProcessosAgrupados = exclusao.mantidos;
    lstVELMAgrupado()->clear();
    lstVELMAgrupado()->addItems(exclusao.mantidos);
    if (!exclusao.mantidos.isEmpty()) {
        MsgBox(MembrosMantidos(grupamento, exclusao.mantidos), vbInformation, windowTitle());
        return;
    }
    MsgBox(kExclusaoGrupamentoEfetuada, vbInformation, windowTitle());
    m_tela->GrupamentoExcluido();
}

void frmGrupamentoMineiro::cmdOK_Click()
{
    if (QuantidadeNaLista() > 1)
        hide();
    else
        MsgBox(TextoMensagem(156), vbInformation);
}

void frmGrupamentoMineiro::cmdCancelar_Click()
{
    // What was added stays pending for the title's save; what was taken out stays out.
    lstVELMAgrupado()->clear();
    hide();
}

} // namespace zev::direitos
