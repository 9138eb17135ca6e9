/*
 * Shows the findings of a completeness check while the check is still running, then passes the
 * verdict to the delivery run, if there is one. The constructor builds the window under a wait
 * cursor with both buttons off; the first show event queues the run, and every finding comes back
 * through a callback that writes one grid row and refreshes the counts. While the run lasts,
 * closing is refused. Afterwards the OK button opens the summary and closes the dialog, and
 * closing by whichever way passes through done, which writes the result into the shared delivery
 * state.
 */
#include "reportfiles/frmCriticasPendencias.h"

#include "controls/AvisoPiscante.h"
#include "controls/GradeMatriz.h"
#include "controls/Icones.h"
#include "controls/ImpressaoGrade.h"
#include "controls/PosicaoJanela.h"
#include "core/EstadoGlobal.h"
#include "platform/Mensagens.h"
#include "platform/Relogio.h"
#include "platform/Twips.h"
#include "reportfiles/frmResumoZEV.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace zev {

using namespace platform;

namespace {

const QString kTitulo = QStringLiteral("Verificação de Pendências");
// Rows the grid starts with; the callback below adds more when the findings outgrow them.
constexpr int kLinhasIniciais = 100;

// Pads to at least three digits and never cuts: 7 gives "007" and 1234 stays "1234".
QString contagem(qint64 n)
{
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

} // namespace

// The check takes its key from m_relatorio because the parameter has already been moved from. This
// relies on m_relatorio being declared before m_verificacao in the class. The check is also told
// whether a delivery run stands behind it.
frmCriticasPendencias::frmCriticasPendencias(RelatorioExaminado relatorio, EnvioZev* envio, QWidget* parent,
                                             QList<CapituloCritica> capitulos)
    : QDialog(parent), m_relatorio(std::move(relatorio)), m_envio(envio), m_layout(this),
      m_verificacao(m_relatorio.chave, envio != nullptr, std::move(capitulos))
{
    setObjectName(QStringLiteral("frmCriticasPendencias"));
    setWindowTitle(kTitulo);
    setModal(true);
    // Fixed, because the controls below sit at absolute positions in the same unit: the frames
    // start at 120 and are 11265 wide, ending at 11385, which leaves a right margin of 120 in
    // 11505.
    setFixedSize(px(11505), px(8190));
    // Goes into both %1 marks of lblAtencao3, as a single arg call replaces every occurrence of
    // the same mark.
    const QString vermelho = QStringLiteral("color: #FF0000; font-weight: bold;");
    // clang-format off
    m_layout.cria({
        {QStringLiteral("TDBGrid1"), TipoControle::GradeMatriz, {}, 120, 120, 11265, 4935},
        {QStringLiteral("fraMensagem"), TipoControle::Moldura, {}, 120, 5100, 11265, 2265},
        {QStringLiteral("lblMensagem"), TipoControle::Rotulo,
         QStringLiteral("Os ERROS impedem a gravação do ZEV para envio ao VELM, enquanto os AVISOS                são "
                        "alertas de pendências que não impedem a gravação e envio do mesmo."),
         120, 180, 6600, 480, 0, QStringLiteral("fraMensagem")},
        {QStringLiteral("lblErros"), TipoControle::Rotulo, QStringLiteral("Erro(s):"), 8760, 180, 900, 255, 0,
         QStringLiteral("fraMensagem")},
        {QStringLiteral("lblQtdErros"), TipoControle::Rotulo, QStringLiteral("000"), 9720, 180, 600, 255, 0,
         QStringLiteral("fraMensagem")},
        {QStringLiteral("lblAvisos"), TipoControle::Rotulo, QStringLiteral("Aviso(s):"), 8760, 420, 900, 255, 0,
         QStringLiteral("fraMensagem")},
        {QStringLiteral("lblQtdAvisos"), TipoControle::Rotulo, QStringLiteral("000"), 9720, 420, 600, 255, 0,
         QStringLiteral("fraMensagem")},
        {QStringLiteral("lblAtencao"), TipoControle::Rotulo, QStringLiteral("A t e n ç ã o :"), 120, 900, 1500, 255,
         0, QStringLiteral("fraMensagem")},
        {QStringLiteral("lblAtencao1"), TipoControle::Rotulo,
         QStringLiteral("Dependendo, entretanto, da quantidade de AVISOS e do grau de importância das informações"),
         1620, 900, 9500, 255, 0, QStringLiteral("fraMensagem")},
        {QStringLiteral("lblAtencao2"), TipoControle::Rotulo,
         QStringLiteral("que deixaram de ser prestadas, a FISCALIZAÇÃO do VELM, por ocasião da análise do ZEV, poderá "
                        "considerá-lo"), 120, 1160, 11000, 255, 0, QStringLiteral("fraMensagem")},
        {QStringLiteral("lblAtencao3"), TipoControle::Rotulo,
         QStringLiteral("como <span style=\"%1\">NÃO ACEITO</span>, o que ensejará a aplicação de sanções inclusive de "
                        "<span style=\"%1\">MULTA </span>sobre o Declarante.\"").arg(vermelho),
         120, 1420, 11000, 255, 0, QStringLiteral("fraMensagem")},
        {QStringLiteral("fraBotoes"), TipoControle::Moldura, {}, 120, 7410, 11265, 660},
        {QStringLiteral("lblStatus"), TipoControle::Rotulo, {}, 120, 240, 6000, 255, 0, QStringLiteral("fraBotoes")},
        {QStringLiteral("cmdImprimir"), TipoControle::Botao, QStringLiteral("&Imprimir"), 8520, 180, 1215, 375, 0,
         QStringLiteral("fraBotoes")},
        {QStringLiteral("cmdOk"), TipoControle::Botao, QStringLiteral("&OK"), 9900, 180, 1215, 375, 0,
         QStringLiteral("fraBotoes")},
    });
    // clang-format on
    m_layout.controle<QLabel>(QStringLiteral("lblMensagem"))->setWordWrap(true);
    lblAtencao()->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lblStatus()->setStyleSheet(QStringLiteral("color: palette(highlight);"));
    m_piscante = new AvisoPiscante(lblAtencao(), QStringLiteral("tmrTempo"));

    // Form_Load
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Both buttons stay off until Form_Activate ends the run; before that the summary would get an
    // unfinished error count and the printout a partial list.
    cmdOk()->setEnabled(false);
    cmdImprimir()->setEnabled(false);
    lblStatus()->setText(QStringLiteral("Verificando Pendências ..."));
    const QColor fundo = palette().color(QPalette::ToolTipBase);
    const QColor cinza(0xC8, 0xC8, 0xC8);
    // clang-format off
    TDBGrid1()->defineColunas({
        // The three columns match matrix columns 0 to 2 filled by the callback: module,
        // description and situation. The last one pairs the texts Erro, Aviso and Ok with an icon.
        ColunaGrade(QStringLiteral("Módulo"), 1800).centralizada().trava().fundo(fundo),
        ColunaGrade(QStringLiteral("Descrição"), 8000).trava().fundo(fundo),
        ColunaGrade(QString(), 900).centralizada().trava().fundo(cinza).lista({
            {QStringLiteral("Erro"), QStringLiteral("Erro"), IconePadrao(QStyle::SP_MessageBoxCritical)},
            {QStringLiteral("Aviso"), QStringLiteral("Aviso"), IconePadrao(QStyle::SP_MessageBoxWarning)},
            {QStringLiteral("Ok"), QStringLiteral("Ok"), IconePadrao(QStyle::SP_DialogApplyButton)}}),
    });
    // clang-format on
    TDBGrid1()->setSomenteLeitura(true);
    // A finding may list hundreds of units: its row is as tall as its text, and read by scrolling through it.
    TDBGrid1()->setRolagemContinua(true);
    TDBGrid1()->setMatriz(std::make_shared<MatrizGrade>(kLinhasIniciais, 3));
    connect(cmdOk(), &QPushButton::clicked, this, &frmCriticasPendencias::cmdOk_Click);
    connect(cmdImprimir(), &QPushButton::clicked, this, &frmCriticasPendencias::cmdImprimir_Click);
    // The check calls this after appending the finding to its own list, so the last index is the
    // new row. With 100 rows in the matrix, the 101st finding has index 100 and makes the grid
    // grow by 100 + 1 - 100 = 1 row before the values are set.
    m_verificacao.aoAcrescentar([this](const LinhaPendencia& linha) {
        const int indice = static_cast<int>(m_verificacao.linhas().size()) - 1;
        const PonteiroMatriz matriz = TDBGrid1()->matriz();
        // Only the new row is told to the grid, and measured, once: binding the grid again would have it measure every
        // cell written so far, for each finding. Past the rows the grid was given, the row is added to it as such.
        if (indice >= matriz->linhas())
            TDBGrid1()->acrescentaLinhas(indice + 1 - matriz->linhas());
        matriz->setValor(indice, 0, linha.modulo);
        matriz->setValor(indice, 1, linha.descricao);
        matriz->setValor(indice, 2, linha.situacao);
        TDBGrid1()->atualizaLinhas(indice, indice);
        if (auto* visao = qobject_cast<QTableView*>(TDBGrid1()->visao()))
            visao->resizeRowToContents(indice);
        mostraContagem();
        // Lets the window repaint during the run, while clicks and keys are held back so that they
        // cannot act on a half-finished check.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

frmCriticasPendencias::~frmCriticasPendencias()
{
    // Gives back the wait cursor set in the constructor when Form_Activate has not done so: the
    // dialog was never shown, or it goes away before the run ended. After a finished run neither
    // condition holds, and a second restore would take away a cursor set by someone else.
    if (m_executando || !m_ativado)
        QApplication::restoreOverrideCursor();
}

// Controls are looked up by name, here and in the accessors below, so a name changed in the
// constructor's table must be changed here too.
GradeMatriz* frmCriticasPendencias::TDBGrid1() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("TDBGrid1"));
}

QPushButton* frmCriticasPendencias::cmdOk() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdOk"));
}

QPushButton* frmCriticasPendencias::cmdImprimir() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdImprimir"));
}

QLabel* frmCriticasPendencias::lblStatus() const
{
    return m_layout.controle<QLabel>(QStringLiteral("lblStatus"));
}

QLabel* frmCriticasPendencias::lblQtdErros() const
{
    return m_layout.controle<QLabel>(QStringLiteral("lblQtdErros"));
}

QLabel* frmCriticasPendencias::lblQtdAvisos() const
{
    return m_layout.controle<QLabel>(QStringLiteral("lblQtdAvisos"));
}

QLabel* frmCriticasPendencias::lblAtencao() const
{
    return m_layout.controle<QLabel>(QStringLiteral("lblAtencao"));
}

void frmCriticasPendencias::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // A dialog can get several show events; only the first one places the window and starts the
    // check.
    if (!m_ativado) {
        PosicionaNaTela(this, QPoint(px(1605), px(240)));
        m_ativado = true;
        m_executando = true;
        // The run is queued, not called, so that the show event can finish first. m_executando is
        // already true by then, which makes a close request arriving in between be refused.
        QTimer::singleShot(0, this, &frmCriticasPendencias::Form_Activate);
    }
}

void frmCriticasPendencias::Form_Activate()
{
    // Has the window painted before the long check begins.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    VerificarAvisosErros();
    m_executando = false;
    lblStatus()->clear();
    QApplication::restoreOverrideCursor();
    cmdOk()->setEnabled(true);
    cmdImprimir()->setEnabled(true);
}

void frmCriticasPendencias::VerificarAvisosErros()
{
    // A failed run shows its error and leaves the counts of the last finding on screen.
    // Form_Activate still enables the buttons afterwards, so the dialog can be closed.
    if (!m_verificacao.executa()) {
        MsgBox(TextoErro(m_verificacao.erro()), vbOKOnly, QStringLiteral("ZEV"));
        return;
    }
    mostraContagem();
}

void frmCriticasPendencias::mostraContagem()
{
    lblQtdErros()->setText(contagem(m_verificacao.intErros()));
    lblQtdAvisos()->setText(contagem(m_verificacao.intAvisos()));
}

void frmCriticasPendencias::cmdOk_Click()
{
    // The summary runs to its end before accept leads to Form_Unload, so the delivery flags are
    // not yet updated by this dialog while the summary is open.
    frmResumoZEV resumo(m_relatorio, m_envio, m_verificacao.intErros(), this);
    resumo.exec();
    accept();
}

void frmCriticasPendencias::cmdImprimir_Click()
{
    ConfiguracaoImpressao configuracao;
    configuracao.cabecalho = kTitulo;
    configuracao.nomeDocumento = kTitulo;
    const auto impressora = ImpressaoGrade::impressoraPadrao(frmResumoZEV::CaminhoImpressao(
        m_relatorio.pastaPrograma, QStringLiteral("Pendencias"), m_relatorio.chave.declarante, Agora()));
    // The grid keeps rows beyond the findings to fill its view; the paper holds the findings alone.
    TabelaImpressa achados = TDBGrid1()->tabela();
    // With 100 grid rows and 7 findings, 7 rows are printed. Taking the smaller number keeps
    // resize from adding blank rows should the table be the shorter one.
    achados.linhas.resize(std::min(achados.linhas.size(), static_cast<qsizetype>(m_verificacao.linhas().size())));
    QString erro;
    if (!ImpressaoGrade::imprime(achados, configuracao, *impressora, &erro))
        MsgBox(QStringLiteral("Não é possível imprimir. Erro: ") + erro, vbCritical, kTitulo);
    else if (!impressora->outputFileName().isEmpty())
        MsgBox(ImpressaoGrade::avisoArquivos({impressora->outputFileName()}), vbInformation, kTitulo);
}

void frmCriticasPendencias::closeEvent(QCloseEvent* evento)
{
    // Closing waits for the run: its result decides what the delivery may do.
    if (m_executando) {
        evento->ignore();
        return;
    }
    // The base handler goes on to reject and from there to done, so the window's close button also
    // delivers the result.
    QDialog::closeEvent(evento);
}

void frmCriticasPendencias::done(int resultado)
{
    // Escape reaches done through reject without a close event, so the refusal in closeEvent alone
    // would not hold the dialog open.
    if (m_executando)
        return;
    // Comes before the base call, which ends exec: the opener then finds the delivery state
    // already filled in.
    Form_Unload();
    QDialog::done(resultado);
}

void frmCriticasPendencias::Form_Unload()
{
    // Without a delivery run there is nobody to tell. The flag keeps a repeated done from writing
    // the result twice.
    if (m_descarregado || m_envio == nullptr)
        return;
    m_descarregado = true;
    m_envio->verificacaoConcluida = m_verificacao.concluida();
    // Zero errors are not enough, since a run that broke off may simply not have reached them.
    // Warnings do not count here: a complete run with 0 errors and 12 warnings still allows the
    // file.
    if (m_verificacao.concluida() && m_verificacao.intErros() < 1) {
        m_envio->GravarZEV = true;
    } else {
        // The global mode is reset only on refusal; when writing is allowed it stays as it was.
        g.gbytModoPendencias = 0;
        m_envio->GravarZEV = false;
    }
}

} // namespace zev
