#include "controls/TelaCapitulo.h"

#include "controls/AbasTela.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/Numeros.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>

#include <algorithm>

namespace zev {

using namespace platform;

namespace {

struct Mensagem {
    int numero;
    const char* texto;
};

const Mensagem kMensagens[] = {
    {101, "Registro incluído."},
    {102, "Registro alterado."},
    {103, "Deseja excluir?"},
    {105, "Salvar alterações?"},
    {109, "Campo obrigatório não informado."},
    {112, "VELM já cadastrado."},
    {120, "Não há Situação Operacional definida para este VELM. É necessário defini-la antes de agrupá-lo."},
    {153, "Data inválida."},
    {154, "Registro excluído."},
    {155, "Município Principal informado em Dados Básicos de Mina não corresponde a um do(s) município(s) do(s) "
          "VELM(s) desta mina."},
    {156, "O Agrupador requer no mínimo 02 agrupados."},
    {157, "VELM inválido."},
    {159, "Não há movimentação declarada para este minério. Para continuar declare a sua movimentação."},
    {165, "Ano VELM inválido."},
    {170, "Município Principal informado em Água Mineral Dados Básicos não corresponde a um do(s) município(s) "
          "do(s) VELM(s) deste Balneário e\\ou Complexo de Envasamento."},
    {173, "Mina já cadastrada. Deseja recuperá-la?"},
    {174, "Já existem dados cadastrados para este CPF/CNPJ na base de dados deste aplicativo. Deseja recuperá-los?"},
    {175, "Deseja propagar as alterações efetuadas neste formulário para os demais formulários eventualmente "
          "existentes neste ZEV?"},
    {182, "Substância Principal informada em Dados Básicos de Mina não corresponde a uma da(s) substância(s) do(s) "
          "VELM(s) desta mina."},
    {183, "Teor não deve exceder 100%"},
    {184, "Teor não deve exceder 1.000.000"},
    {185, "Já existem dados cadastrados para este CPF na base de dados deste aplicativo. Deseja recuperá-los?"},
};

struct BotaoFrame {
    const char* chave; // nullptr: separator
    const char* dica;
    QStyle::StandardPixmap icone;
};

const BotaoFrame kBotoes[] = {
    {"New", "Novo", QStyle::SP_FileIcon},
    {nullptr, nullptr, QStyle::SP_CustomBase},
    {"Save", "Salvar", QStyle::SP_DialogSaveButton},
    {nullptr, nullptr, QStyle::SP_CustomBase},
    {"Delete", "Excluir", QStyle::SP_TrashIcon},
    {nullptr, nullptr, QStyle::SP_CustomBase},
    {"Undo", "Cancelar", QStyle::SP_ArrowBack},
};

// The grouping screen's choice, which most screens share: combo boxes, text fields (the masked field is
// one), the data-bound combo box, command buttons and option buttons.
const QStringList kTiposPadrao = {QStringLiteral("QComboBox"),       QStringLiteral("QLineEdit"),
                                  QStringLiteral("QTextEdit"),       QStringLiteral("QPlainTextEdit"),
                                  QStringLiteral("zev::UCComboBox"), QStringLiteral("QPushButton"),
                                  QStringLiteral("QRadioButton")};

bool multilinha(const QObject* objeto)
{
    return objeto->inherits("QTextEdit") || objeto->inherits("QPlainTextEdit");
}

} // namespace

QString TextoMensagem(int numero)
{
    for (const Mensagem& m : kMensagens)
        if (m.numero == numero)
            return QString::fromUtf8(m.texto);
    return QString();
}

JanelaPrincipal* PrincipalDe(const QWidget* widget)
{
    for (QWidget* atual = const_cast<QWidget*>(widget); atual != nullptr; atual = atual->parentWidget())
        if (auto* principal = dynamic_cast<JanelaPrincipal*>(atual))
            return principal;
    return nullptr;
}

TelaCapitulo::TelaCapitulo(const QString& nome, const QString& legenda, QWidget* parent)
    : QWidget(parent), m_legenda(legenda), m_tipos(kTiposPadrao)
{
    setObjectName(nome);
    setWindowTitle(legenda);
    // Screen layouts are drawn in twips for 8-point text.
    QFont fonte = font();
    fonte.setPointSizeF(8.25);
    setFont(fonte);
    m_barra = new QToolBar(this);
    m_barra->setObjectName(QStringLiteral("ToolbarZEV"));
    m_barra->setMovable(false);
    m_barra->setIconSize(QSize(16, 16));
    int indice = 0;
    for (const BotaoFrame& b : kBotoes) {
        ++indice;
        QAction* acao = nullptr;
        if (b.chave == nullptr) {
            acao = m_barra->addSeparator();
        } else {
            acao = m_barra->addAction(style()->standardIcon(b.icone), QString::fromUtf8(b.dica));
            acao->setToolTip(QString::fromUtf8(b.dica));
            acao->setData(QString::fromLatin1(b.chave));
            connect(acao, &QAction::triggered, this, [this, indice] { ToolbarZEV_ButtonClick(indice); });
        }
        acao->setObjectName(QStringLiteral("ToolbarZEV_%1").arg(indice));
        m_botoes << acao;
    }
    m_barra->setGeometry(0, 0, px(m_largura), m_barra->sizeHint().height());
    resize(px(m_largura), px(m_altura));
    DefineEstado(EstadoBarra::Navegacao);
}

QAction* TelaCapitulo::botao(int indice) const
{
    return m_botoes.value(indice - 1);
}

void TelaCapitulo::DefineDicasBarra(const QString& novo, const QString& salvar, const QString& excluir,
                                    const QString& cancelar)
{
    botao(BotaoNovo)->setToolTip(novo);
    botao(BotaoSalvar)->setToolTip(salvar);
    botao(BotaoExcluir)->setToolTip(excluir);
    botao(BotaoCancelar)->setToolTip(cancelar);
}

void TelaCapitulo::DefineEstado(EstadoBarra estado)
{
    m_estado = estado;
    const bool navegacao = estado == EstadoBarra::Navegacao;
    botao(BotaoNovo)->setEnabled(navegacao);
    botao(BotaoSalvar)->setEnabled(!navegacao);
    botao(BotaoExcluir)->setEnabled(navegacao);
    botao(BotaoCancelar)->setEnabled(estado == EstadoBarra::NovoRegistro || estado == EstadoBarra::Editado);
}

void TelaCapitulo::Carrega()
{
    if (m_carregada)
        return;
    m_carregada = true;
    MontaTela();
    blnAlteraCampo = false;
    estadoConformeRegistros();
}

bool TelaCapitulo::ToolbarZEV_ButtonClick(int indice)
{
    // One sequence at a time: the tool bar stays disabled while a command (and its messages) runs.
    if (m_executando)
        return false;
    m_executando = true;
    m_barra->setEnabled(false);
    const auto fim = qScopeGuard([this] {
        m_barra->setEnabled(true);
        m_executando = false;
    });
    switch (indice) {
    case BotaoNovo:
        return Novo();
    case BotaoSalvar:
        return Salva();
    case BotaoExcluir:
        return Exclui();
    case BotaoCancelar:
        return Desfaz();
    default:
        return true;
    }
}

bool TelaCapitulo::Novo()
{
    DefineEstado(EstadoBarra::NovoRegistro);
    OperacaoForm = 1;
    LimpaCampos();
    return true;
}

bool TelaCapitulo::Salva()
{
    const int modo = OperacaoForm;
    if (modo == 1 || modo == 2) {
        if (!CriticaGravacao())
            return false;
        if (!gravaEmTransacao([this, modo] { return modo == 1 ? IncluirRegistro() : AlterarRegistro(); }))
            return false;
        MsgBox(TextoMensagem(modo == 1 ? 101 : 102), vbInformation, m_legenda);
        OperacaoForm = 0;
    }
    AposGravar(modo);
    blnAlteraCampo = false;
    DefineEstado(EstadoBarra::Navegacao);
    return true;
}

bool TelaCapitulo::Exclui()
{
    if (MsgBox(PerguntaExclusao(), vbQuestion + vbYesNo, m_legenda) != vbYes)
        return false;
    if (!ConfirmaExclusao())
        return false;
    if (!gravaEmTransacao([this] { return ExcluirRegistro(); }))
        return false;
    MsgBox(TextoMensagem(154), vbInformation, m_legenda);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        AposExcluir();
        LimpaCampos();
        OperacaoForm = 0;
        MontaTela();
    }
    estadoConformeRegistros();
    return true;
}

bool TelaCapitulo::Desfaz()
{
    MontaTela();
    estadoConformeRegistros();
    return true;
}

bool TelaCapitulo::CriticaGravacao()
{
    for (const RegraCritica& regra : std::as_const(m_regras)) {
        QWidget* campo = findChild<QWidget*>(regra.campo);
        Q_ASSERT_X(campo != nullptr, "TelaCapitulo", "a save-check rule names a control of the screen");
        if (campo == nullptr)
            continue;
        const bool falhou =
            regra.verificacao == RegraCritica::Especial ? RegraEspecialFalha(regra) : RegraFalha(regra, campo);
        if (!falhou)
            continue;
        MsgBox(regra.mensagem.isEmpty() ? TextoMensagem(109) : regra.mensagem, vbCritical, m_legenda);
        if (regra.cor)
            PintaFundo(campo, CorErroCampo());
        if (regra.foco)
            campo->setFocus(Qt::OtherFocusReason);
        if (regra.seleciona)
            SelecionaTexto(campo);
        return false;
    }
    return true;
}

void TelaCapitulo::estadoConformeRegistros()
{
    if (QuantidadeRegistros() > 0) {
        OperacaoForm = 0;
        blnAlteraCampo = false;
        DefineEstado(EstadoBarra::Navegacao);
    } else {
        OperacaoForm = 1;
        EntraEstadoVazio();
        DefineEstado(EstadoBarra::Vazio);
    }
}

bool TelaCapitulo::gravaEmTransacao(const std::function<bool()>& escrita)
{
    m_erroGravacao = QSqlError();
    m_tituloErro.clear();
    bool mostra = false;
    // The error is shown once the transaction is gone: a message box never waits on an open transaction.
    {
        Transacao transacao;
        if (!transacao.valida()) {
            m_erroGravacao = transacao.erro();
            mostra = true;
        } else if (!escrita()) {
            mostra = m_erroGravacao.isValid();
        } else if (transacao.confirma()) {
            return true;
        } else {
            m_erroGravacao = transacao.erro();
            m_tituloErro.clear();
            mostra = true;
        }
    }
    if (mostra)
        MsgBox(TextoErro(m_erroGravacao), vbCritical, m_tituloErro.isEmpty() ? m_legenda : m_tituloErro);
    return false;
}

QWidget* TelaCapitulo::controleAtivo() const
{
    QWidget* foco = QApplication::focusWidget();
    if (foco == nullptr || !isAncestorOf(foco))
        return nullptr;
    // A control made of inner widgets (a combo's edit field, a numeric box's text field) counts as one.
    QWidget* controle = foco;
    for (QWidget* pai = controle->parentWidget(); pai != nullptr && pai != this; pai = controle->parentWidget()) {
        const bool composto = pai->focusProxy() == controle || controle->focusProxy() == pai ||
                              pai->inherits("QComboBox") || pai->inherits("QAbstractSpinBox");
        if (!composto)
            break;
        controle = pai;
    }
    return controle;
}

void TelaCapitulo::SetaTooBox()
{
    QWidget* ativo = controleAtivo();
    if (ativo == nullptr || m_barra->isAncestorOf(ativo))
        return;
    const bool monitorado = std::any_of(m_tipos.cbegin(), m_tipos.cend(),
                                        [ativo](const QString& tipo) { return ativo->inherits(qPrintable(tipo)); });
    if (!monitorado)
        return;
    if (OperacaoForm != 1)
        OperacaoForm = 2;
    blnAlteraCampo = true;
    DefineEstado(EstadoBarra::Editado);
}

void TelaCapitulo::habilitaAlteracao(bool marcaCampo)
{
    if (OperacaoForm != 1)
        OperacaoForm = 2;
    if (marcaCampo)
        blnAlteraCampo = true;
    DefineEstado(EstadoBarra::Editado);
}

void TelaCapitulo::MonitoraCampo(QWidget* campo)
{
    campo->installEventFilter(this);
    for (QWidget* parte : campo->findChildren<QWidget*>())
        parte->installEventFilter(this);
    // A choice of the user in a combo box, or in the list of a data-bound combo box (not a change made by
    // code while the screen shows stored data).
    QComboBox* combo = qobject_cast<QComboBox*>(campo);
    if (auto* uc = qobject_cast<UCComboBox*>(campo))
        combo = uc->cmbBox();
    if (combo != nullptr)
        connect(combo, &QComboBox::activated, this, [this] { SetaTooBox(); });
    if (auto* botaoCampo = qobject_cast<QAbstractButton*>(campo))
        connect(botaoCampo, &QAbstractButton::clicked, this, [this] { SetaTooBox(); });
}

bool TelaCapitulo::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress && objeto->isWidgetType()) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const int caractere = teclado::CodigoCaractere(tecla);
        auto* campo = static_cast<QWidget*>(objeto);
        if (caractere == teclado::vbKeyReturn && !multilinha(objeto) && !objeto->inherits("QAbstractButton")) {
            teclado::EnviaTab(campo);
            return true;
        }
        if ((caractere != 0 && caractere != teclado::vbKeyEscape) ||
            teclado::CodigoTecla(tecla) == teclado::vbKeyDelete)
            SetaTooBox();
    }
    return QWidget::eventFilter(objeto, evento);
}

bool TelaCapitulo::AbaHabilitada(const QString& controle, int aba) const
{
    const auto* abas = findChild<AbasTela*>(controle);
    return abas != nullptr && abas->abaHabilitada(aba);
}

void TelaCapitulo::SelecionaAba(const QString& controle, int aba)
{
    if (auto* abas = findChild<AbasTela*>(controle))
        abas->setTab(aba);
}

void TelaCapitulo::DefineTamanhoTwips(int altura, int largura)
{
    m_altura = altura;
    m_largura = largura;
    posicionaNaArea();
}

void TelaCapitulo::posicionaNaArea()
{
    // Top left of the work area, fixed single border: the screen keeps its size.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (sub == nullptr) {
        resize(px(m_largura), px(m_altura));
        return;
    }
    const Qt::WindowFlags bordaFixa = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (sub->windowFlags() != bordaFixa)
        sub->setWindowFlags(bordaFixa);
    sub->setFixedSize(px(m_largura), px(m_altura));
    sub->move(0, 0);
}

bool TelaCapitulo::event(QEvent* evento)
{
    if (evento->type() == QEvent::ParentChange)
        posicionaNaArea();
    return QWidget::event(evento);
}

void TelaCapitulo::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    Carrega();
    ligaAreaMdi();
}

void TelaCapitulo::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    m_barra->setGeometry(0, 0, width(), m_barra->sizeHint().height());
}

void TelaCapitulo::ligaAreaMdi()
{
    if (m_ligada)
        return;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    QMdiArea* areaMdi = sub ? sub->mdiArea() : nullptr;
    if (areaMdi == nullptr)
        return;
    m_ligada = true;
    connect(areaMdi, &QMdiArea::subWindowActivated, this, &TelaCapitulo::subJanelaAtivada);
    if (areaMdi->activeSubWindow() == sub)
        subJanelaAtivada(sub);
}

void TelaCapitulo::subJanelaAtivada(QMdiSubWindow* janela)
{
    // The work area reports no active window while a dialog has the focus; coming back from it is not
    // an activation, so only a change from another chapter window (or the first one) counts.
    if (janela == nullptr)
        return;
    if (janela != parentWidget()) {
        m_ativa = false;
        return;
    }
    if (m_ativa)
        return;
    m_ativa = true;
    Form_Activate();
}

void TelaCapitulo::keyPressEvent(QKeyEvent* evento)
{
    // Esc shows the stored data again and leaves the screen as Undo does.
    if (m_trataEsc && evento->key() == Qt::Key_Escape) {
        ToolbarZEV_ButtonClick(BotaoCancelar);
        evento->accept();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void TelaCapitulo::closeEvent(QCloseEvent* evento)
{
    const bool comAlteracoes = (OperacaoForm == 1 || OperacaoForm == 2) && blnAlteraCampo;
    if (!comAlteracoes || !PodePerguntarGravacao()) {
        evento->accept();
        return;
    }
    switch (MsgBox(TextoMensagem(105), vbQuestion + vbYesNoCancel, m_legenda)) {
    case vbNo:
        evento->accept();
        return;
    case vbYes:
        // Closes only when the record was stored; a refused or failed save keeps the screen as it is.
        if (ToolbarZEV_ButtonClick(BotaoSalvar))
            evento->accept();
        else
            evento->ignore();
        return;
    default:
        evento->ignore();
        return;
    }
}

} // namespace zev
