/*
 * Lets the user pick one stored report and a folder, has the report checked and builds its
 * delivery files in that folder. A click in the drop-down grid fills both the fields shown and the
 * members that ComdGravar_Click and gera work from; esqueceEscolha empties them together.
 * ComdGravar_Click is a chain of gates: no report open, a folder that answers, checks passed,
 * summary confirmed and a last yes, and only then does gera run. The checks answer through envio,
 * which is renewed for each run. Command1_Click shows the information screen on closing if a build
 * was run.
 */
#include "reportfiles/frmClienteEnvioZev.h"

#include "controls/GradeFlex.h"
#include "controls/Icones.h"
#include "controls/ListaPastas.h"
#include "controls/MarcasFalha.h"
#include "controls/MostraJanela.h"
#include "core/AvisoRelatorios.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "platform/Arquivos.h"
#include "platform/Mensagens.h"
#include "platform/ProgramasExternos.h"
#include "platform/Twips.h"
#include "platform/Volumes.h"
#include "reportfiles/AberturaRelatorio.h"
#include "reportfiles/CopiaRelatorio.h"
#include "reportfiles/EntregaZev.h"
#include "reportfiles/FormMensagem.h"
#include "reportfiles/frmCriticasPendencias.h"
#include "reportfiles/frmInfoGravacaoEnvio.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace zev {

using namespace platform;

namespace {

const QString kTitulo = QStringLiteral("Gravar ZEV para Envio");
// The least number of rows kept below the heading; with fewer reports the rest are blank.
constexpr int kLinhasLista = 5;

// The first two parts end in a blank because TextoInstrucao joins them with no separator; the
// constructor puts line breaks between them instead.
const QString kInstrucao1 = QStringLiteral("Após gerar o ZEV para envio, serão gravados 02 arquivos no diretório "
                                           "selecionado para gravação do ");
const QString kInstrucao2 = QStringLiteral("ZEV: *.ZEV e *.PRO. Para enviar o ZEV gerado ao VELM serão necessários "
                                           "estes 02 arquivos. ");
const QString kInstrucao3 = QStringLiteral("O envio de ZEV's deverá ser efetuado pelo site: ");

// Flags of the delivery run, back to rest whichever way the run ends.
class FlagsEnvio {
public:
    // The flags hold as long as the object lives, so it has to be a named local: a temporary would
    // reset them at the end of its own statement.
    FlagsEnvio()
    {
        g.gbytModoPendencias = 1;
        g.gblnResumoEnvio = true;
    }
    ~FlagsEnvio()
    {
        g.gbytModoPendencias = 0;
        g.gblnResumoEnvio = false;
    }
    // A copy would reset the flags when it was destroyed, while the run they belong to still went
    // on.
    FlagsEnvio(const FlagsEnvio&) = delete;
    FlagsEnvio& operator=(const FlagsEnvio&) = delete;
};

// The cursor of a long step, back to normal on every way out.
class Ampulheta {
public:
    // Qt keeps override cursors on a stack, so each one set needs its own restore; the destructor
    // pairs them on the early returns too.
    Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ampulheta() { QApplication::restoreOverrideCursor(); }
    // A copy would restore one cursor more than was set.
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;
};

} // namespace

QString frmClienteEnvioZev::TextoInstrucao()
{
    return kInstrucao1 + kInstrucao2 + kInstrucao3 + EnderecoPaginaZevnet();
}

frmClienteEnvioZev::frmClienteEnvioZev(QString pastaPrograma, QWidget* parent)
    : QDialog(parent), m_pastaPrograma(std::move(pastaPrograma)), m_layout(this)
{
    setObjectName(QStringLiteral("frmClienteEnvioZev"));
    setWindowTitle(kTitulo);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(7320), px(6720));
    // Gives the lambdas that make the special controls one common type, as the layout list needs.
    const auto fabrica = [](auto criador) { return std::function<QWidget*(QWidget*)>(criador); };
    // clang-format off
    m_layout.cria({
        {QStringLiteral("Frame1"), TipoControle::Moldura, QStringLiteral("Selecione o ZEV a ser gravado para envio"),
         120, 60, 7080, 1500},
        {QStringLiteral("Label1"), TipoControle::Rotulo, QStringLiteral("CPF/CNPJ:"), 120, 330, 1500, 255, 0,
         QStringLiteral("Frame1")},
        {QStringLiteral("txtCPFCNPJ"), TipoControle::Texto, {}, 1680, 300, 2100, 315, 0, QStringLiteral("Frame1")},
        {QStringLiteral("btGrid"), TipoControle::Outro, {}, 3780, 300, 315, 315, 0, QStringLiteral("Frame1"),
         fabrica([](QWidget* p) { return new QToolButton(p); })},
        {QStringLiteral("Label3"), TipoControle::Rotulo, QStringLiteral("Nome/Razão Social:"), 120, 730, 1500, 255, 0,
         QStringLiteral("Frame1")},
        {QStringLiteral("lbNome"), TipoControle::Texto, {}, 1680, 700, 5220, 315, 0, QStringLiteral("Frame1")},
        {QStringLiteral("Label2"), TipoControle::Rotulo, QStringLiteral("Ano-Base:"), 120, 1130, 1500, 255, 0,
         QStringLiteral("Frame1")},
        {QStringLiteral("lbAnoBase"), TipoControle::Rotulo, {}, 1680, 1130, 900, 255, 0, QStringLiteral("Frame1")},
        {QStringLiteral("FrameInformacao"), TipoControle::Moldura,
         QStringLiteral("Selecione o diretório para gravação do ZEV"), 120, 1620, 7080, 2700},
        {QStringLiteral("DriveZEV"), TipoControle::Outro, {}, 120, 300, 6840, 315, 0, QStringLiteral("FrameInformacao"),
         fabrica([](QWidget* p) { return new ListaUnidades(p); })},
        {QStringLiteral("DirZev"), TipoControle::Outro, {}, 120, 700, 6840, 1880, 0, QStringLiteral("FrameInformacao"),
         fabrica([](QWidget* p) { return new ListaPastas(p); })},
        {QStringLiteral("FrameProgress"), TipoControle::Moldura, {}, 120, 4380, 7080, 1500},
        {QStringLiteral("ProgressBar"), TipoControle::Outro, {}, 120, 180, 6840, 255, 0, QStringLiteral("FrameProgress"),
         fabrica([](QWidget* p) { return new QProgressBar(p); })},
        {QStringLiteral("LbProgresso"), TipoControle::Outro, {}, 120, 480, 6840, 900, 0, QStringLiteral("FrameProgress"),
         fabrica([](QWidget* p) { return new QPlainTextEdit(p); })},
        {QStringLiteral("Frame2"), TipoControle::Moldura, {}, 120, 5940, 7080, 660},
        {QStringLiteral("ComdGravar"), TipoControle::Botao, QStringLiteral("&Gravar"), 4320, 180, 1215, 375, 0,
         QStringLiteral("Frame2")},
        {QStringLiteral("Command1"), TipoControle::Botao, QStringLiteral("&Fechar"), 5700, 180, 1215, 375, 0,
         QStringLiteral("Frame2")},
        {QStringLiteral("DgSelecao"), TipoControle::GradeFlex, {}, 240, 690, 6850, 1920},
    });
    // clang-format on
    txtCPFCNPJ()->setReadOnly(true);
    lbNome()->setReadOnly(true);
    btGrid()->setIcon(IconePadrao(QStyle::SP_ArrowDown));
    LbProgresso()->setReadOnly(true);
    ProgressBar()->setRange(0, 100);
    ProgressBar()->hide();
    // Stays off until DgSelecao_Click takes a row that holds a report.
    ComdGravar()->setEnabled(false);
    DgSelecao()->hide();
    // The grid lies across two frames (it runs from 690 to 2610, Frame1 ends at 1560 and
    // FrameInformacao starts at 1620), so it has to be above both to be seen whole.
    DgSelecao()->raise();
    LbProgresso()->setPlainText(kInstrucao1 + QLatin1Char('\n') + kInstrucao2 + QLatin1Char('\n') + kInstrucao3 +
                                EnderecoPaginaZevnet());
    connect(btGrid(), &QToolButton::clicked, this, &frmClienteEnvioZev::btGrid_Click);
    connect(DgSelecao(), &GradeFlex::Click, this, &frmClienteEnvioZev::DgSelecao_Click);
    connect(DriveZEV(), &ListaUnidades::Change, this, &frmClienteEnvioZev::DriveZEV_Change);
    connect(DirZev(), &ListaPastas::Change, this, &frmClienteEnvioZev::DirZev_Change);
    connect(ComdGravar(), &QPushButton::clicked, this, &frmClienteEnvioZev::ComdGravar_Click);
    connect(Command1(), &QPushButton::clicked, this, &frmClienteEnvioZev::Command1_Click);
    connect(&AvisoRelatorios::instancia(), &AvisoRelatorios::RelatoriosAlterados, this,
            &frmClienteEnvioZev::RelatoriosAlterados);
    Form_Load();
}

frmClienteEnvioZev* frmClienteEnvioZev::Mostra(const QString& pastaPrograma, QWidget* parent)
{
    // With a parent, a screen already open among its direct children is brought to the front with
    // its choice kept, and pastaPrograma is not used. With no parent, each call builds a new
    // screen.
    auto* tela =
        parent != nullptr ? parent->findChild<frmClienteEnvioZev*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (tela == nullptr)
        tela = new frmClienteEnvioZev(pastaPrograma, parent);
    MostraAFrente(tela);
    return tela;
}

QLineEdit* frmClienteEnvioZev::txtCPFCNPJ() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("txtCPFCNPJ"));
}

QLineEdit* frmClienteEnvioZev::lbNome() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("lbNome"));
}

QLabel* frmClienteEnvioZev::lbAnoBase() const
{
    return m_layout.controle<QLabel>(QStringLiteral("lbAnoBase"));
}

QToolButton* frmClienteEnvioZev::btGrid() const
{
    return m_layout.controle<QToolButton>(QStringLiteral("btGrid"));
}

GradeFlex* frmClienteEnvioZev::DgSelecao() const
{
    return m_layout.controle<GradeFlex>(QStringLiteral("DgSelecao"));
}

ListaUnidades* frmClienteEnvioZev::DriveZEV() const
{
    return m_layout.controle<ListaUnidades>(QStringLiteral("DriveZEV"));
}

ListaPastas* frmClienteEnvioZev::DirZev() const
{
    return m_layout.controle<ListaPastas>(QStringLiteral("DirZev"));
}

QProgressBar* frmClienteEnvioZev::ProgressBar() const
{
    return m_layout.controle<QProgressBar>(QStringLiteral("ProgressBar"));
}

QPlainTextEdit* frmClienteEnvioZev::LbProgresso() const
{
    return m_layout.controle<QPlainTextEdit>(QStringLiteral("LbProgresso"));
}

QPushButton* frmClienteEnvioZev::ComdGravar() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("ComdGravar"));
}

QPushButton* frmClienteEnvioZev::Command1() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("Command1"));
}

void frmClienteEnvioZev::Form_Load()
{
    txtCPFCNPJ()->clear();
    lbNome()->clear();
    lbAnoBase()->clear();
    preencheLista();
    DriveZEV()->setDrive(m_pastaPrograma);
    // Set after the drive, because a change of drive moves the folder list by itself in
    // DriveZEV_Change.
    DirZev()->setPath(m_pastaPrograma);
}

void frmClienteEnvioZev::preencheLista()
{
    GradeFlex* lista = DgSelecao();
    lista->setLinhasFixas(1);
    lista->setColunasFixas(1);
    lista->setFormatString(QStringLiteral("|<CPF/CNPJ|<Nome|^Ano-Base|^Retificador"));
    // The widths add up to 300 + 1600 + 3030 + 800 + 850 = 6580, which leaves 270 of the grid's
    // 6850.
    for (const auto& [coluna, largura] : {std::pair{0, 300}, {1, 1600}, {2, 3030}, {3, 800}, {4, 850}})
        lista->setLarguraColuna(coluna, largura);
    Execucao ex;
    // The row keyed kIdMarcador is left out, as it is no report to deliver.
    const auto relatorios =
        ex.seleciona(QStringLiteral("SELECT DISTINCT MineradorCPF_CNPJ, AnoBaseZev, Nome, ZevRetificador "
                                    "FROM tb_Minerador WHERE MineradorCPF_CNPJ <> ? "
                                    "ORDER BY MineradorCPF_CNPJ, AnoBaseZev"),
                     {kIdMarcador});
    if (!relatorios) {
        MostraErroBanco(ex.erro(), kTitulo);
        // A failed read still leaves a grid of the usual height, with no report written in it.
        lista->setLinhas(1 + kLinhasLista);
    } else {
        const int quantos = static_cast<int>(relatorios->size());
        // Three reports give 6 rows: the heading, the reports and two blank ones. Seven give 9:
        // the heading, the reports and one blank row at the end. DgSelecao_Click therefore has to
        // cope with blank rows.
        lista->setLinhas(quantos > kLinhasLista ? quantos + 2 : 1 + kLinhasLista);
        for (int i = 0; i < quantos; ++i) {
            const QVariantList& r = relatorios->at(i);
            lista->setTexto(i + 1, 1, r[0].toString());
            // The query gives the year before the name and the grid shows the name first, so
            // fields 1 and 2 change places.
            lista->setTexto(i + 1, 2, r[2].toString());
            lista->setTexto(i + 1, 3, r[1].toString());
            // Any value other than 0 shows as "Sim"; a null reads as 0 and shows as "Não".
            lista->setTexto(i + 1, 4, r[3].toInt() == 0 ? QStringLiteral("Não") : QStringLiteral("Sim"));
        }
    }
}

void frmClienteEnvioZev::RelatoriosAlterados()
{
    // Rows left from a longer list are emptied first.
    GradeFlex* lista = DgSelecao();
    // preencheLista writes only the rows it has reports for, so a text it does not reach would
    // stay and could still be chosen.
    for (int r = lista->linhasFixas(); r < lista->linhas(); ++r)
        for (int c = 1; c <= 4; ++c)
            lista->setTexto(r, c, QString());
    // If this read fails the rows stay blank, the search below finds nothing and the choice is
    // dropped, just as for a report that is gone.
    preencheLista();
    if (vlCPFCNPJMineradorGravarZev.isEmpty())
        return;
    // The chosen report still stored is shown as stored now: its name (the receipt's) may have been changed meanwhile.
    for (int r = lista->linhasFixas(); r < lista->linhas(); ++r)
        if (lista->texto(r, 1) == vlCPFCNPJMineradorGravarZev &&
            lista->texto(r, 3) == QString::number(vlAnoBaseGravarZev)) {
            // Only the name and the rectifying text are taken again; identity and year are what
            // the row was matched on, so they cannot differ.
            lbNome()->setText(lista->texto(r, 2));
            vlNomeMinerador = lista->texto(r, 2);
            vZevRetificador = lista->texto(r, 4);
            return;
        }
    esqueceEscolha();
}

// Fields, members and button are reset together. An empty vlCPFCNPJMineradorGravarZev is the sign
// that nothing is chosen, which RelatoriosAlterados and ComdGravar_Click both test. The grid keeps
// its rows.
void frmClienteEnvioZev::esqueceEscolha()
{
    txtCPFCNPJ()->clear();
    lbNome()->clear();
    lbAnoBase()->clear();
    vlCPFCNPJMineradorGravarZev.clear();
    vlAnoBaseGravarZev = 0;
    vlNomeMinerador.clear();
    vZevRetificador.clear();
    ComdGravar()->setEnabled(false);
}

bool frmClienteEnvioZev::semRelatorioAberto()
{
    if (g.gstrMineradorCPF_CNPJ.isEmpty())
        return true;
    // Asks, closes and then looks again. The result is true only if the user says yes, a closing
    // function is set and succeeds, and g no longer holds an identity afterwards. On a no, nothing
    // is closed.
    return MsgBox(QStringLiteral("Será necessário fechar o formulário corrente para proceder a gravação do ZEV. "
                                 "Confirma esta operação?"),
                  vbQuestion + vbYesNo, kTitulo) == vbYes &&
           fechaRelatorio && fechaRelatorio() && g.gstrMineradorCPF_CNPJ.isEmpty();
}

void frmClienteEnvioZev::btGrid_Click()
{
    DgSelecao()->setVisible(!DgSelecao()->isVisible());
    // Opening or closing the list also takes away the outcome of the last run, so that it is not
    // read as belonging to the next choice.
    reiniciaStatus();
}

void frmClienteEnvioZev::DgSelecao_Click()
{
    const GradeFlex* lista = DgSelecao();
    const int r = lista->linhaAtual();
    // A click on the heading chooses nothing and leaves the list open.
    if (r < lista->linhasFixas())
        return;
    txtCPFCNPJ()->setText(lista->texto(r, 1));
    lbNome()->setText(lista->texto(r, 2));
    lbAnoBase()->setText(lista->texto(r, 3));
    vlCPFCNPJMineradorGravarZev = lista->texto(r, 1);
    // A blank row gives 0 here, the same value esqueceEscolha sets.
    vlAnoBaseGravarZev = lista->texto(r, 3).toInt();
    vlNomeMinerador = lista->texto(r, 2);
    vZevRetificador = lista->texto(r, 4);
    ocultaLista();
    // A blank row can be clicked too: it empties the fields and the members, and the button goes
    // off.
    ComdGravar()->setEnabled(!lista->texto(r, 1).trimmed().isEmpty());
}

void frmClienteEnvioZev::ocultaLista()
{
    DgSelecao()->hide();
}

void frmClienteEnvioZev::keyPressEvent(QKeyEvent* evento)
{
    // With the list open, Escape closes only the list. Passed on to QDialog, the key would close
    // the whole screen.
    if (evento->key() == Qt::Key_Escape && DgSelecao()->isVisible()) {
        ocultaLista();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void frmClienteEnvioZev::mousePressEvent(QMouseEvent* evento)
{
    // A press on the dialog's own surface puts the list away, as a drop-down would; a press that a
    // child widget accepts does not get here.
    ocultaLista();
    QDialog::mousePressEvent(evento);
}

// The size applies to the whole text box, so each call sets it anew: 12 for a step or a failure,
// 10 for the long line with the final path, 8 for the instructions.
void frmClienteEnvioZev::status(const QString& texto, int tamanho)
{
    QFont fonte = LbProgresso()->font();
    fonte.setPointSize(tamanho);
    LbProgresso()->setFont(fonte);
    LbProgresso()->setPlainText(texto);
}

void frmClienteEnvioZev::reiniciaStatus()
{
    status(TextoInstrucao(), 8);
    ProgressBar()->hide();
}

void frmClienteEnvioZev::DriveZEV_Change()
{
    reiniciaStatus();
    // The program's own volume opens on the program folder, any other on its root.
    const QString raiz = DriveZEV()->drive();
    DirZev()->setPath(RaizDe(m_pastaPrograma) == raiz ? m_pastaPrograma : raiz);
}

void frmClienteEnvioZev::DirZev_Change()
{
    // A new folder means a new delivery, so the text of the last one gives way to the
    // instructions.
    reiniciaStatus();
}

void frmClienteEnvioZev::ComdGravar_Click()
{
    // The checks and the build read the stored report: what a screen of a report opened meanwhile holds is saved or
    // left first, and the report chosen may have gone with what was done there.
    if (!semRelatorioAberto() || vlCPFCNPJMineradorGravarZev.isEmpty())
        return;
    // The folder's volume may have stopped answering since it was chosen: nothing is checked or built for it then.
    if (!PerguntaCaminho(DirZev()->path()).respondeu) {
        MsgBox(TextoVolumeNaoResponde(DirZev()->path()), vbExclamation, kTitulo);
        return;
    }
    status(QStringLiteral("Verificando pendências..."), 12);
    {
        // Lives for the block only, so the flags are back at rest before any of the messages below
        // is shown.
        const FlagsEnvio flags;
        // Renewed before the checks, so that an approval from an earlier run cannot let this one
        // through.
        envio = EnvioZev();
        const RelatorioExaminado relatorio{
            {vlCPFCNPJMineradorGravarZev, QString::number(vlAnoBaseGravarZev)}, vlNomeMinerador, m_pastaPrograma};
        frmCriticasPendencias criticas(relatorio, &envio, this);
        // exec returns only when the checks screen has closed, so envio can be read right after
        // the block.
        criticas.exec();
    }
    // Two cases lead here, told apart by verificacaoConcluida: checks that ended and found pending
    // items, and checks that never came to an end. Neither goes on to the build.
    if (!envio.GravarZEV) {
        MsgBox(envio.verificacaoConcluida
                   ? QStringLiteral("O ZEV não poderá ser gravado por existirem pendências. Verifique-as primeiro e "
                                    "depois repita este procedimento.")
                   : QStringLiteral("A verificação de pendências não foi concluída. O ZEV não poderá ser gravado; "
                                    "repita este procedimento."),
               vbInformation, kTitulo);
        status(TextoInstrucao(), 8);
        return;
    }
    // The summary must have been shown and confirmed in this very run.
    if (!envio.blnOK) {
        MsgBox(QStringLiteral("A gravação do ZEV foi interrompida."), vbInformation, kTitulo);
        status(QStringLiteral("Gravação de ZEV cancelada."), 8);
        return;
    }
    if (MsgBox(QStringLiteral("O ZEV poderá ser gravado agora. Confirma a geração do ZEV para ser enviado pela "
                              "Internet?"),
               vbQuestion + vbYesNo, kTitulo) != vbYes) {
        // A no here leaves the choice and the button as they are, so the user can start again
        // without going back to the list.
        status(TextoInstrucao(), 8);
        return;
    }
    // The chosen report is forgotten inside gera, so from here on the code works from
    // strCaminhoFinal and not from the choice.
    const bool gerou = gera();
    blnGravacaoFeita = true;
    ComdGravar()->setEnabled(false);
    if (!gerou)
        return;
    const QString remetente = CaminhoRemetente(m_pastaPrograma);
    // The sending program need not be there: without its file the run ends with the delivery
    // built, and no question is asked about sending it.
    if (!QFileInfo(remetente).isFile())
        return;
    // Cleared before the question, so that a yes given for an earlier delivery does not start the
    // program again.
    ZevEnviado = false;
    FormMensagem mensagem(ZevEnviado, this);
    mensagem.exec();
    // The sending program gets the path of the file just built, which gera stores only when it
    // succeeds.
    if (ZevEnviado && !IniciaPrograma(remetente, {strCaminhoFinal}))
        MsgBox(QStringLiteral("Não foi possível iniciar o programa de envio: ") + remetente, vbCritical, kTitulo);
}

// The build, from the work folder to the chosen one.
bool frmClienteEnvioZev::gera()
{
    // Holds until gera returns, so the cursor also covers the messages shown in here.
    const Ampulheta ampulheta;
    ProgressBar()->setValue(0);
    ProgressBar()->show();
    ComdGravar()->setEnabled(false);
    status(QStringLiteral("Preparando arquivo..."), 12);
    QString erro;
    // The folder has to exist before the build starts; if it cannot be made, the run ends before a
    // GeracaoEntrega is created.
    if (!CriaPasta(PastaGuardaEntrega(m_pastaPrograma), &erro)) {
        MsgBox(QStringLiteral("Não foi possível gerar o arquivo de entrega do ZEV.\n") + erro, vbCritical, kTitulo);
        status(QStringLiteral("Não foi possível gerar o arquivo de entrega do ZEV."), 12);
        ProgressBar()->hide();
        return false;
    }
    // Draws the bar and the first text now, as the build below keeps the event loop waiting.
    repaint();
    // Takes identity, name and year from the members, so esqueceEscolha may run only once the
    // build is over.
    GeracaoEntrega geracao({vlCPFCNPJMineradorGravarZev, vlNomeMinerador, vlAnoBaseGravarZev}, m_pastaPrograma,
                           DirZev()->path());
    geracao.aoProgredir([this](int progresso, const QString& texto) {
        ProgressBar()->setValue(progresso);
        // A step without a text moves the bar alone, and the last text stays in view.
        if (!texto.isEmpty())
            LbProgresso()->setPlainText(texto);
        // The build calls this from within its own run, so the screen is drawn here and not on a
        // later turn of the event loop.
        repaint();
    });
    const bool gerou = geracao.GeraArquivoEnvio();
    // The report delivered, or failed, is chosen no more: the next delivery starts from the list.
    esqueceEscolha();
    // A resumed earlier delivery is told whether or not the present build went well, and before
    // its outcome. One still pending gets the warning icon, a settled one the information icon.
    if (const Retomada& retomada = geracao.retomada(); !retomada.vazia())
        MsgBox(retomada.mensagem, retomada.pendente ? vbExclamation : vbInformation, kTitulo);
    if (!gerou) {
        // Relies on GeraArquivoEnvio leaving a failure set whenever it returns false; the value is
        // read without a test.
        const FalhaEntrega& falha = *geracao.falha();
        // A failure in copying has a display of its own; the others go into a plain error box.
        if (falha.tipo == FalhaEntrega::Tipo::Copia)
            MostraFalhaCopia(falha.mensagem);
        else
            MsgBox(falha.mensagem, vbCritical, kTitulo);
        ProgressBar()->setValue(100);
        status(QStringLiteral("Não foi possível gerar o arquivo de entrega do ZEV."), 12);
        ProgressBar()->hide();
        return false;
    }
    // Kept in a member because ComdGravar_Click still needs the path after this GeracaoEntrega is
    // gone.
    strCaminhoFinal = geracao.strCaminhoFinal();
    ProgressBar()->hide();
    status(QStringLiteral("Arquivo gerado com sucesso. O arquivo foi gravado em: ") + strCaminhoFinal, 10);
    DriveZEV()->setDrive(m_pastaPrograma);
    return true;
}

void frmClienteEnvioZev::Command1_Click()
{
    // The flag and the parent are read before close: the screen has WA_DeleteOnClose, so no member
    // may be used after it.
    const bool informa = blnGravacaoFeita;
    QWidget* janela = parentWidget();
    close();
    if (informa) {
        // Parented to the window behind, not to this screen, which is on its way to being deleted.
        frmInfoGravacaoEnvio informacao(janela);
        informacao.exec();
    }
}

} // namespace zev
