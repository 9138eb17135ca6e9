#include "reportfiles/frmNovo.h"

#include "controls/DialogoDica.h"
#include "controls/FocoCampo.h"
#include "controls/JanelaDoRelatorio.h"
#include "controls/MarcasFalha.h"
#include "controls/MostraJanela.h"
#include "controls/Teclado.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "core/Validacao.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "reportfiles/AberturaRelatorio.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>

namespace zev {

using namespace platform;

namespace {

const QString kTitulo = QStringLiteral("Novo ZEV");
const QString kDicaCGC = QStringLiteral("Entre com o CPF/CNPJ. Ao final tecle <ENTER>.");
const QString kDicaOk = QStringLiteral("Pressione OK para cadastrar o ZEV do CPF/CNPJ informado.");
const QString kDicaCancelar = QStringLiteral("Pressione Cancelar para desistir da operação.");
const QString kInvalido = QStringLiteral("CNPJ / CPF Inválido!");
const QString kAnoInvalido = QStringLiteral("Ano Inválido!");

bool soDigitos(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// A formatted CPF or CNPJ back to its digits; any other text as it is.
QString retiraFormato(const QString& t)
{
    if (t.size() == 14 && t.at(3) == QLatin1Char('.'))
        return t.mid(0, 3) + t.mid(4, 3) + t.mid(8, 3) + t.mid(12, 2);
    if (t.size() == 18 && t.at(2) == QLatin1Char('.'))
        return t.mid(0, 2) + t.mid(3, 3) + t.mid(7, 3) + t.mid(11, 4) + t.mid(16, 2);
    return t;
}

// Closes the chapter screens still open, each with its save question, and the windows that serve them (a report may
// have been opened under this dialog), so that none goes on showing a report under another report's key. A screen that
// is the tab of another goes with it, under its question. False when one stays open.
bool fechaTelasCapitulo()
{
    for (QWidget* w : QApplication::allWidgets()) {
        auto* tela = qobject_cast<TelaCapitulo*>(w);
        if (tela == nullptr || tela->isHidden() || tela->TelaDaAba() != nullptr)
            continue;
        auto* janela = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
        if (!(janela != nullptr ? janela->close() : tela->close()))
            return false;
    }
    FechaJanelasDoRelatorio();
    return true;
}

} // namespace

frmNovo::frmNovo(JanelaPrincipal& janela, QWidget* parent) : QDialog(parent), m_janela(janela), m_layout(this)
{
    setObjectName(QStringLiteral("frmNovo"));
    setWindowTitle(kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(4935), px(2490));
    const QString fra = QStringLiteral("fraIdentificacao");
    // clang-format off
    m_layout.cria({
        {fra, TipoControle::Moldura, QStringLiteral("Identificação"), 120, 60, 4695, 1335},
        {QStringLiteral("lblCPF"), TipoControle::Rotulo, QStringLiteral("CNPJ/CPF:"), 240, 345, 1005, 255, 0, fra},
        {QStringLiteral("txtCGC"), TipoControle::Texto, {}, 1320, 300, 2175, 315, 18, fra},
        {QStringLiteral("lblAno"), TipoControle::Rotulo, QStringLiteral("Ano-Base:"), 240, 810, 1005, 255, 0, fra},
        {QStringLiteral("txtAno"), TipoControle::Texto, {}, 1320, 765, 735, 315, 0, fra},
        {QStringLiteral("ChkZEVRetificador"), TipoControle::Marcacao, QStringLiteral("ZEV Retificador"),
         2400, 795, 2115, 255, 0, fra},
        {QStringLiteral("CmdOk"), TipoControle::Botao, QStringLiteral("&OK"), 2220, 1530, 1215, 375},
        {QStringLiteral("CmdCancelar"), TipoControle::Botao, QStringLiteral("&Cancelar"), 3600, 1530, 1215, 375},
        {QStringLiteral("stbNovo"), TipoControle::Outro, {}, 0, 2130, 4935, 360, 0, {},
         [](QWidget* pai) { return new QStatusBar(pai); }},
    });
    // clang-format on
    QPalette paleta = txtCGC()->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::ToolTipBase));
    txtCGC()->setPalette(paleta);
    CmdOk()->setEnabled(false);
    CmdOk()->setAutoDefault(false);
    CmdCancelar()->setAutoDefault(false);
    stbNovo()->setSizeGripEnabled(false);
    stbNovo()->showMessage(kDicaCGC);

    setTabOrder(txtCGC(), ChkZEVRetificador());
    setTabOrder(ChkZEVRetificador(), CmdOk());
    setTabOrder(CmdOk(), CmdCancelar());

    txtCGC()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &frmNovo::focoMudou);
    connect(txtAno(), &QLineEdit::textChanged, this, &frmNovo::txtAno_Change);
    connect(CmdOk(), &QPushButton::clicked, this, &frmNovo::CmdOk_Click);
    connect(CmdCancelar(), &QPushButton::clicked, this, &frmNovo::encerra);
    connect(ChkZEVRetificador(), &QCheckBox::clicked, this, &frmNovo::ChkZEVRetificador_Click);

    // Load: the base year is the installation's and cannot be changed.
    txtAno()->setText(g.gstrAnoBaseConfiguracao);
    txtAno()->setEnabled(false);
    blnAnoValidado = true;
    txtCGC()->setFocus();
}

frmNovo* frmNovo::Mostra(JanelaPrincipal& janela, QWidget* parent)
{
    frmNovo* dialogo = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* aberto = qobject_cast<frmNovo*>(w); aberto != nullptr && !aberto->isHidden() && !aberto->m_encerrado)
            dialogo = aberto;
    if (dialogo == nullptr)
        dialogo = new frmNovo(janela, parent);
    MostraAFrente(dialogo);
    return dialogo;
}

QLineEdit* frmNovo::txtCGC() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("txtCGC"));
}

QLineEdit* frmNovo::txtAno() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("txtAno"));
}

QCheckBox* frmNovo::ChkZEVRetificador() const
{
    return m_layout.controle<QCheckBox>(QStringLiteral("ChkZEVRetificador"));
}

QPushButton* frmNovo::CmdOk() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("CmdOk"));
}

QPushButton* frmNovo::CmdCancelar() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("CmdCancelar"));
}

QStatusBar* frmNovo::stbNovo() const
{
    return m_layout.controle<QStatusBar>(QStringLiteral("stbNovo"));
}

frmNovo::~frmNovo()
{
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void frmNovo::encerra()
{
    m_encerrado = true;
    close();
}

void frmNovo::keyPressEvent(QKeyEvent* evento)
{
    if (!teclado::EnterNoBotaoComFoco(this, evento))
        QDialog::keyPressEvent(evento);
}

bool frmNovo::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtCGC() && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            VerificaIdentificacao(txtCGC());
            return true;
        }
        // Digits and Backspace type; any other character is dropped (moving keys carry no character).
        const QString texto = tecla->text();
        if (texto.size() == 1 && texto.at(0).isPrint() &&
            !(texto.at(0) >= QLatin1Char('0') && texto.at(0) <= QLatin1Char('9')))
            return true;
    } else if (objeto == txtCGC() && evento->type() == QEvent::KeyRelease) {
        CmdOk()->setEnabled(txtCGC()->text().trimmed().size() >= 11);
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmNovo::focoMudou(QWidget* anterior, QWidget* atual)
{
    if (m_encerrado)
        return;
    // A popup or another window taking the focus is no leaving of the id.
    if (anterior == txtCGC() && EntraOuSaiDe(txtCGC(), atual))
        VerificaIdentificacao(atual);
    if (m_encerrado)
        return;
    if (atual == txtCGC())
        txtCGC_GotFocus();
    else if (atual == CmdOk())
        stbNovo()->showMessage(kDicaOk);
    else if (atual == CmdCancelar())
        stbNovo()->showMessage(kDicaCancelar);
}

void frmNovo::txtCGC_GotFocus()
{
    stbNovo()->showMessage(kDicaCGC);
    blnCGCValidado = false;
    const QString texto = txtCGC()->text();
    const QString digitos = retiraFormato(texto);
    if (digitos != texto)
        txtCGC()->setText(digitos);
}

void frmNovo::txtAno_Change()
{
    const QString texto = txtAno()->text();
    if (!texto.isEmpty() && !soDigitos(texto)) {
        MsgBox(QStringLiteral("Digite apenas números!"), vbOKOnly, kTitulo);
        txtAno()->clear();
        return;
    }
    if (texto.size() > 4) {
        MsgBox(kAnoInvalido, vbExclamation, kTitulo);
        SelecionaTexto(txtAno());
    }
}

void frmNovo::VerificaIdentificacao(QWidget* destino)
{
    // Leaving towards Cancel, or for no control of the program, checks nothing.
    if (m_verificando || m_encerrado || !destino || destino->objectName() == QLatin1String("CmdCancelar") ||
        !blnAnoValidado)
        return;
    m_verificando = true;
    stbNovo()->clearMessage();
    const QString digitos = retiraFormato(txtCGC()->text());
    bool valido = false;
    if (soDigitos(digitos)) {
        if (digitos.size() == 11 && novo::FU_ValidaCPF(digitos)) {
            txtCGC()->setText(FormataCPF(digitos));
            valido = true;
        } else if (digitos.size() == 14 && novo::FU_ValidaCGC(digitos)) {
            txtCGC()->setText(FormataCNPJ(digitos));
            valido = true;
        }
    }
    if (!valido) {
        MsgBox(kInvalido, vbExclamation, kTitulo);
        SelecionaTexto(txtCGC());
        m_verificando = false;
        return;
    }
    blnCGCValidado = true;
    VerificaAno();
    m_verificando = false;
}

void frmNovo::VerificaAno()
{
    if (!blnCGCValidado)
        return;
    const QString ano = txtAno()->text();
    const QString declaracao = g.gstrAnoDeclaracao;
    bool aceito = false;
    if (ano.trimmed().size() == 4) {
        if (NumeroInicial(declaracao) >= 2002)
            aceito = ano < declaracao && NumeroInicial(ano) > 1999;
        else
            aceito = declaracao == QLatin1String("2001") && ano == QLatin1String("2000");
    }
    if (!aceito) {
        blnAnoValidado = false;
        MsgBox(kAnoInvalido, vbExclamation, kTitulo);
        SelecionaTexto(txtAno());
        return;
    }
    blnAnoValidado = true;
    CmdOk()->setEnabled(true);
    CmdOk()->setFocus();
    CmdOk_Click();
}

void frmNovo::CmdOk_Click()
{
    if (m_encerrado)
        return;
    // Before anything changes: a screen that keeps its unsaved input keeps its report open, as it was.
    if (blnCGCValidado && blnAnoValidado && !fechaTelasCapitulo())
        return;
    for (int painel = 1; painel <= 3; ++painel)
        m_janela.DefinePainel(painel, QString());
    if (!blnCGCValidado) {
        VerificaIdentificacao(CmdOk());
        return;
    }
    if (!blnAnoValidado) {
        VerificaAno();
        return;
    }
    const QString id = txtCGC()->text();
    const QString ano = txtAno()->text();

    Execucao ex;
    const auto nome = ex.seleciona(
        QStringLiteral("SELECT Nome FROM tb_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"), {id, ano});
    if (!nome) {
        MostraErroBanco(ex.erro(), kTitulo);
        return;
    }
    if (nome->isEmpty()) {
        abreNovo(id, ano);
        return;
    }
    // A stored report is opened the way the open-report dialog opens it, so that one report always
    // gets one tree; the key is set only when the user agrees to open it.
    const RelatorioArmazenado armazenado{id, nome->first().value(0).toString(), ano};
    if (MsgBox(QStringLiteral("ZEV existente, deseja abri-lo?"), vbQuestion + vbYesNo, kTitulo) != vbYes)
        return;
    g.gblnRetificador = ChkZEVRetificador()->isChecked();
    QSqlError erro;
    if (!AbrirZevExistente(armazenado, m_janela, &erro)) {
        g.gblnRetificador = false;
        MostraErroAbertura(erro);
        return;
    }
    encerra();
}

void frmNovo::abreNovo(const QString& id, const QString& ano)
{
    g.gstrMineradorCPF_CNPJ = id;
    g.gstrAnoBaseZEV = ano;
    g.gblnRetificador = ChkZEVRetificador()->isChecked();
    // Nothing of a new report is stored yet: no title, leased or not, no complex, no mine.
    g.gblnTituloArrendadoCedido = false;
    g.blnModuloAgua = false;
    g.blnModuloLavra = false;
    encerra();

    m_janela.LimpaArvore();
    m_janela.MontaMenu();
    m_janela.DefinePainel(1, RotuloIdentificacao(id));
    m_janela.DefinePainel(2, id);
    // Only the registration chapter: the registration screen adds the rest when the declarant is saved.
    QStringList removidos{QStringLiteral("C1.1.1.3"), QStringLiteral("C1.2.1"), QStringLiteral("C1.3.1"),
                          QStringLiteral("C1.4.1"),   QStringLiteral("C1.5.1"), QStringLiteral("C1.6.1"),
                          QStringLiteral("C1.7.1"),   QStringLiteral("C1.8.1")};
    if (id.trimmed().size() != 14)
        removidos << QStringLiteral("C1.0.1.2");
    removidos << QStringLiteral("C1.0.1.3") << QStringLiteral("C1.1.1") << QStringLiteral("C1.9.1");
    for (const QString& no : removidos)
        m_janela.RemoveNo(no);
    m_janela.SelecionaNo(kNoCadastro);
    m_janela.AbreNo(kNoCadastro);
    DefineTituloPrincipal(m_janela, TituloRelatorioAberto(ano, 88));
    m_janela.HabilitaComandosRelatorio(true);
}

void frmNovo::ChkZEVRetificador_Click()
{
    // The press on the box may have left the id field and opened the report already.
    if (m_encerrado)
        return;
    ExibeDica(Dica::Retificacao, this);
    const QString texto = txtCGC()->text();
    const bool formatado = (texto.size() >= 3 && texto.at(2) == QLatin1Char('.')) ||
                           (texto.size() >= 4 && texto.at(3) == QLatin1Char('.'));
    if (!formatado)
        VerificaIdentificacao(ChkZEVRetificador());
}

} // namespace zev
