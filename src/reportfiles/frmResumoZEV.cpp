/*
 * Shows the summary of a report in a read-only grid and lets the user accept it, close it, print
 * it or export it. The constructor lays out the controls, connects them and calls Form_Load, which
 * hands the grid the table of m_montagem and has it built before the dialog opens. OK and Fechar
 * both end with accept(), so the choice travels through m_envio, which may be null. Printing and
 * exporting both read the grid's table and name their files through nomeArquivo.
 */
#include "reportfiles/frmResumoZEV.h"

#include "controls/AvisoPiscante.h"
#include "controls/GradeMatriz.h"
#include "controls/ImpressaoGrade.h"
#include "controls/MarcasFalha.h"
#include "controls/PreenchimentoGrade.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "platform/Mensagens.h"
#include "platform/Relogio.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

namespace zev {

using namespace platform;

namespace {

const QString kTitulo = QStringLiteral("Resumo do ZEV");

// Starts from the application's default font, so only the size and the weight differ from the
// other controls.
QFont fonte(double pontos, bool negrito)
{
    QFont f;
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// Changes one role in a copy of the control's palette and sets it back, leaving its other colours
// alone.
void colore(QWidget* controle, QPalette::ColorRole papel, const QColor& cor)
{
    QPalette paleta = controle->palette();
    paleta.setColor(papel, cor);
    controle->setPalette(paleta);
}

} // namespace

// m_montagem takes the key from m_relatorio and not from the parameter, which has been moved from
// by then. Members are initialized in the order of their declaration, so m_relatorio has to be
// declared before m_montagem.
frmResumoZEV::frmResumoZEV(RelatorioExaminado relatorio, EnvioZev* envio, qint64 intErros, QWidget* parent)
    : QDialog(parent), m_relatorio(std::move(relatorio)), m_envio(envio), m_erros(intErros), m_layout(this),
      m_montagem(m_relatorio.chave)
{
    setObjectName(QStringLiteral("frmResumoZEV"));
    setWindowTitle(kTitulo);
    setModal(true);
    setFixedSize(px(15165), px(8460));
    // The colour is taken from the palette, so these labels follow the desktop's highlight colour.
    const QString destaque = QStringLiteral("color: palette(highlight);");
    // clang-format off
    m_layout.cria({
        {QStringLiteral("lblResumo"), TipoControle::Rotulo, QStringLiteral("RESUMO DAS INFORMAÇÕES DESTE ZEV"),
         120, 120, 13575, 240},
        {QStringLiteral("TdbgResumo"), TipoControle::GradeMatriz, {}, 120, 360, 14535, 4335},
        {QStringLiteral("fraMensagem"), TipoControle::Moldura, {}, 0, 4800, 14655, 2880},
        {QStringLiteral("lblAtencao"), TipoControle::Rotulo, QStringLiteral("ATENÇÃO "), 0, 120, 14655, 255, 0,
         QStringLiteral("fraMensagem")},
        {QStringLiteral("lblTexto1"), TipoControle::Rotulo,
         QStringLiteral("Este relatório tem como objetivo apresentar um resumo das informações operacionais e "
                        "comerciais"), 0, 420, 14655, 240, 0, QStringLiteral("fraMensagem")},
        {QStringLiteral("lblTexto2"), TipoControle::Rotulo,
         QStringLiteral("presentes neste ZEV, conforme preenchido pelo Declarante."), 0, 660, 14655, 240, 0,
         QStringLiteral("fraMensagem")},
        {QStringLiteral("lblTexto3"), TipoControle::Rotulo,
         QStringLiteral("Caso constate alguma inconsistência, feche esta tela e retorne ao preenchimento do ZEV,"),
         0, 900, 14655, 240, 0, QStringLiteral("fraMensagem")},
        {QStringLiteral("lblTexto4"), TipoControle::Rotulo,
         QStringLiteral("efetuando as correções/alterações que se fizerem necessárias nos campos correspondentes."),
         0, 1140, 14655, 240, 0, QStringLiteral("fraMensagem")},
        {QStringLiteral("lblTexto5"), TipoControle::Rotulo,
         QStringLiteral("Caso as informações fornecidas estejam corretas, clique em  OK  para prosseguir."),
         0, 1380, 14655, 240, 0, QStringLiteral("fraMensagem")},
        {QStringLiteral("Label1"), TipoControle::Rotulo, QStringLiteral("OBSERVAÇÃO"), 0, 1740, 14655, 240, 0,
         QStringLiteral("fraMensagem")},
        {QStringLiteral("lblObservacao1"), TipoControle::Rotulo,
         QStringLiteral("Na hipótese de haver mais de uma mina, usina ou complexo de envase/balneário em atividade "
                        "declarados neste Quelvarin"), 0, 1980, 14655, 240, 0, QStringLiteral("fraMensagem")},
        {QStringLiteral("lblObservacao2"), TipoControle::Rotulo,
         QStringLiteral("e que apresentem respectivamente um mesmo minério, produto beneficiado ou uso/destinação da "
                        "água, as informações correspondentes serão exibidas de forma "), 0, 2220, 14655, 240, 0,
         QStringLiteral("fraMensagem")},
        {QStringLiteral("lblObservacao3"), TipoControle::Rotulo,
         QStringLiteral("agrupada no Resumo do ZEV em determinados itens como <b>custos, produção beneficiada, valor "
                        "da produção beneficiada, envasada ou consumida/utilizada etc.</b>"), 0, 2460, 14655, 240, 0,
         QStringLiteral("fraMensagem")},
        {QStringLiteral("fraBotoes"), TipoControle::Moldura, {}, 0, 7740, 14655, 615},
        {QStringLiteral("cmdFechar"), TipoControle::Botao, QStringLiteral("&Fechar"), 3720, 180, 1440, 375, 0,
         QStringLiteral("fraBotoes")},
        {QStringLiteral("cmdOk"), TipoControle::Botao, QStringLiteral("&OK"), 5640, 180, 1200, 375, 0,
         QStringLiteral("fraBotoes")},
        {QStringLiteral("cmdImprimir"), TipoControle::Botao, QStringLiteral("&Imprimir"), 7320, 180, 1440, 375, 0,
         QStringLiteral("fraBotoes")},
        {QStringLiteral("Command1"), TipoControle::Botao, QStringLiteral("&Exportar"), 9240, 180, 1455, 375, 0,
         QStringLiteral("fraBotoes")},
        {QStringLiteral("lblStatus"), TipoControle::Rotulo, {}, 11000, 240, 3400, 255, 0, QStringLiteral("fraBotoes")},
    });
    // clang-format on
    auto* titulo = m_layout.controle<QLabel>(QStringLiteral("lblResumo"));
    titulo->setFont(fonte(9.75, true));
    titulo->setStyleSheet(destaque);
    // All the labels are centred and the name decides the rest: "lblTexto3" gets the larger font
    // and the highlight colour, "lblObservacao2" only the colour, "Label1" neither. A new label
    // whose name starts the same way needs only its entry in this list.
    for (const char* nome : {"lblAtencao", "lblTexto1", "lblTexto2", "lblTexto3", "lblTexto4", "lblTexto5", "Label1",
                             "lblObservacao1", "lblObservacao2", "lblObservacao3", "lblResumo"}) {
        auto* rotulo = m_layout.controle<QLabel>(QString::fromLatin1(nome));
        rotulo->setAlignment(Qt::AlignCenter);
        if (QByteArray(nome).startsWith("lblTexto"))
            rotulo->setFont(fonte(9.75, false));
        if (QByteArray(nome).startsWith("lblTexto") || QByteArray(nome).startsWith("lblObservacao"))
            rotulo->setStyleSheet(destaque);
    }
    lblAtencao()->setFont(fonte(9.75, true));
    auto* observacao = m_layout.controle<QLabel>(QStringLiteral("Label1"));
    observacao->setFont(fonte(8.25, true));
    // This label is coloured through its palette; it got no style sheet above, whose colour would
    // take precedence.
    colore(observacao, QPalette::WindowText, QColor(0, 0, 0xFF));
    m_piscante = new AvisoPiscante(lblAtencao(), QStringLiteral("tmrTempo"));

    connect(cmdOk(), &QPushButton::clicked, this, &frmResumoZEV::cmdOk_Click);
    connect(cmdFechar(), &QPushButton::clicked, this, &frmResumoZEV::cmdFechar_Click);
    connect(cmdImprimir(), &QPushButton::clicked, this, &frmResumoZEV::cmdImprimir_Click);
    connect(Command1(), &QPushButton::clicked, this, &frmResumoZEV::Command1_Click);
    // Connected before Form_Load, so that heading rows are already styled when the grid is drawn
    // during the filling.
    connect(TdbgResumo(), &GradeMatriz::EstiloLinha, this, &frmResumoZEV::TdbgResumo_EstiloLinha);
    Form_Load();
}

frmResumoZEV::~frmResumoZEV() = default;

// The accessors look a control up by the name given in the constructor's list; a renamed control
// has to be changed in both places.
GradeMatriz* frmResumoZEV::TdbgResumo() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("TdbgResumo"));
}

QPushButton* frmResumoZEV::cmdOk() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdOk"));
}

QPushButton* frmResumoZEV::cmdFechar() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdFechar"));
}

QPushButton* frmResumoZEV::cmdImprimir() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdImprimir"));
}

QPushButton* frmResumoZEV::Command1() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("Command1"));
}

QLabel* frmResumoZEV::lblAtencao() const
{
    return m_layout.controle<QLabel>(QStringLiteral("lblAtencao"));
}

// Places the dialog, defines the columns and builds the summary. It runs once, from the
// constructor.
void frmResumoZEV::Form_Load()
{
    // Centred across the primary screen, at a fixed distance from its top: on a screen 1920 wide
    // starting at 0, a frame of 1000 begins at 460. Without a screen the position is left alone.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->geometry().left() + (tela->geometry().width() - frameGeometry().width()) / 2,
             tela->geometry().top() + px(1400));
    const QColor barra(200, 200, 200);
    const QColor janela = palette().color(QPalette::Base);
    // clang-format off
    TdbgResumo()->defineColunas({
        // The first two columns have a grey background and the result has the normal one of the
        // view; the fourth column is hidden and has no title.
        ColunaGrade(QStringLiteral("Descrição"), 8000).direita().trava().fundo(barra),
        ColunaGrade(QStringLiteral("Especificação"), 4700).direita().trava().fundo(barra),
        ColunaGrade(QStringLiteral("Resultado"), 700).direita().trava().fundo(janela),
        ColunaGrade(QString(), 1000).oculta().trava(),
    });
    // clang-format on
    TdbgResumo()->setSomenteLeitura(true);
    TdbgResumo()->setSeletoresRegistro(true);
    // The grid gets the table before monta fills it, which is what allows rows to appear while
    // they are being written. The table belongs to m_montagem, which lives as long as the dialog.
    TdbgResumo()->setMatriz(m_montagem.tabela());
    TdbgResumo()->setEstiloLinhaAtivo(true);
    // The grid grows while the table is built, a few times a second: a large report has thousands of rows.
    PreenchimentoGrade preenchimento(TdbgResumo());
    // The callback holds a reference to a local object, so it is valid only until this method
    // returns.
    m_montagem.aoEscrever([&preenchimento](int linha) { preenchimento.escreveu(linha); });
    // A database error is reported but does not stop the dialog: the steps after it still run and
    // the grid shows what was built.
    if (!m_montagem.monta())
        MostraErroBanco(m_montagem.erro(), kTitulo);
    // Takes the callback away before preenchimento is destroyed; a later write would otherwise
    // reach an object that is gone.
    m_montagem.aoEscrever({});
    preenchimento.mostra();
}

// Called for each row the grid asks about; a row that is not a heading keeps the style it came
// with.
void frmResumoZEV::TdbgResumo_EstiloLinha(int linha, EstiloGrade& estilo)
{
    const QString coluna0 = m_montagem.tabela()->texto(linha, 0);
    // Position and text must both match. The text alone could turn up in an ordinary row, and the
    // position alone says nothing when the table holds something else there.
    const bool cabecalho =
        (linha == 0 && coluna0 == kItensGerais) || (m_montagem.varLinhaTituloAgua() == linha && coluna0 == kTituloAgua);
    if (!cabecalho)
        return;
    estilo.negrito = true;
    estilo.corFundo = palette().color(QPalette::ToolTipBase);
}

// Without an EnvioZev the button only closes the dialog; with one, both flags are set, so no value
// from an earlier use is left over.
void frmResumoZEV::cmdOk_Click()
{
    if (m_envio) {
        m_envio->blnOK = true;
        m_envio->blnFechar = false;
        m_envio->GravarZEV = g.gblnResumoEnvio;
    }
    accept();
}

// Also ends with accept(), so the dialog result does not tell closing from OK; blnFechar and blnOK
// do.
void frmResumoZEV::cmdFechar_Click()
{
    if (m_envio) {
        m_envio->blnFechar = true;
        m_envio->blnOK = false;
        // With no errors the report may be recorded even though the user only closed: m_erros 0
        // gives true, while m_erros 3 leaves the decision to gblnResumoEnvio.
        m_envio->GravarZEV = m_erros < 1 || g.gblnResumoEnvio;
    }
    accept();
}

// Prints the table as the grid holds it, without building the summary again.
void frmResumoZEV::cmdImprimir_Click()
{
    ConfiguracaoImpressao configuracao;
    configuracao.cabecalho = QStringLiteral("RESUMO DAS INFORMAÇÕES DESTE ZEV  ");
    configuracao.rodape = QStringLiteral("Ano-Base :") + m_relatorio.chave.anoBase + QString(5, QLatin1Char(' ')) +
                          QStringLiteral("Empresa  :") + m_relatorio.nome + QStringLiteral(" - ") +
                          m_relatorio.chave.declarante;
    // One width for each of the three visible columns; the hidden fourth has none.
    configuracao.largurasTwips = {8800, 4800, 2200};
    configuracao.nomeDocumento = kTitulo;
    // The path is for a printer that writes to a file. A file name on the printer after printing
    // means there is a file to announce; an empty one ends without a message.
    const auto impressora = ImpressaoGrade::impressoraPadrao(CaminhoImpressao(
        m_relatorio.pastaPrograma, QStringLiteral("ResumoZEV"), m_relatorio.chave.declarante, Agora()));
    QString erro;
    if (!ImpressaoGrade::imprime(TdbgResumo()->tabela(), configuracao, *impressora, &erro))
        MsgBox(QStringLiteral("Não é possível imprimir. Erro: ") + erro, vbCritical, kTitulo);
    else if (!impressora->outputFileName().isEmpty())
        MsgBox(ImpressaoGrade::avisoArquivos({impressora->outputFileName()}), vbInformation, kTitulo);
}

// The result always ends in "/", because CaminhoExportacao simply joins the file name to it.
QString frmResumoZEV::PastaExportacao(const QString& pastaPrograma)
{
    // Where the user keeps documents; a desktop without that folder keeps it beside the reports' database.
    const QFileInfo documentos(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The documents folder must both exist and be writable; failing either, the program folder is
    // used.
    const QString pasta = documentos.isDir() && documentos.isWritable() ? documentos.absoluteFilePath() : pastaPrograma;
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

namespace {

// The name, "_", the declarant id ("/" of a company's taken out), "_(", the date and the time, ")".
QString nomeArquivo(const QString& nome, const QString& declarante, const QDateTime& quando)
{
    // The length tells the two id forms apart. With 14 characters the id is used as it is; with 18
    // the "/" at index 10, which would split the path, becomes "-": "00.000.000/0000-00" gives
    // "00.000.000-0000-00". Any other length leaves the id empty, and the name then has two
    // underscores in a row.
    QString id;
    if (declarante.size() == 14)
        id = declarante;
    else if (declarante.size() == 18)
        id = declarante.left(10) + QLatin1Char('-') + declarante.mid(11);
    // The time is written without colons, which some file systems refuse. It goes down to the
    // second, so two files of one declarant made within the same second get the same name.
    return nome + QLatin1Char('_') + id + QStringLiteral("_(") + quando.toString(QStringLiteral("ddMMyyyy")) +
           QLatin1Char('_') + quando.toString(QStringLiteral("HHmmss")) + QLatin1Char(')');
}

} // namespace

// pasta must already end in "/", as PastaExportacao returns it. The ending is .xls although the
// content is an HTML table, so that a spreadsheet program opens it.
QString frmResumoZEV::CaminhoExportacao(const QString& pasta, const QString& declarante, const QDateTime& quando)
{
    return pasta + nomeArquivo(QStringLiteral("ResumoZEV"), declarante, quando) + QStringLiteral(".xls");
}

// QDir puts in the separator itself, so here the folder may come with or without a final "/".
QString frmResumoZEV::CaminhoImpressao(const QString& pastaPrograma, const QString& nome, const QString& declarante,
                                       const QDateTime& quando)
{
    return QDir(pastaPrograma).filePath(nomeArquivo(nome, declarante, quando) + QStringLiteral(".pdf"));
}

// The path is worked out once, before the question, so the file written carries the same time as
// the name the user agreed to.
void frmResumoZEV::Command1_Click()
{
    const QString pasta = PastaExportacao(m_relatorio.pastaPrograma);
    const QString caminho = CaminhoExportacao(pasta, m_relatorio.chave.declarante, Agora());
    if (MsgBox(QStringLiteral("O arquivo será exportado para: \n") + caminho + QStringLiteral("\nDeseja continuar?"),
               vbQuestion + vbYesNo, kTitulo) != vbYes)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString erro;
    const bool exportou = ImpressaoGrade::exportaHtml(TdbgResumo()->tabela(), caminho, true, &erro);
    // The wait cursor is taken off before any message box opens, so it does not stay over a
    // question the user has to answer.
    QApplication::restoreOverrideCursor();
    // The folder is checked only after a failure, to choose the message: a missing folder is named
    // so that the user can create it, and any other cause shows the text left in erro.
    if (exportou)
        MsgBox(QStringLiteral("O arquivo exportado encontra-se em:\n") + caminho, vbInformation, kTitulo);
    else if (!QFileInfo(pasta).isDir())
        MsgBox(QStringLiteral("Para proceder à exportação favor verificar a existência do caminho abaixo.\nCaso não "
                              "exista, favor criá-lo.\n") +
                   pasta,
               vbCritical, kTitulo);
    else
        MsgBox(QStringLiteral("Não é possível exportar. Erro: ") + erro, vbCritical, kTitulo);
}

} // namespace zev
