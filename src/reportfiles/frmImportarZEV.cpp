#include "reportfiles/frmImportarZEV.h"

#include "controls/ListaPastas.h"
#include "core/EstadoGlobal.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "platform/Volumes.h"
#include "reportfiles/ImportacaoZev.h"
#include "reportfiles/frmMsgImportacao.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace zev {

using namespace platform;

namespace {

// The backup copies of the previous base year, and the delivery files this program writes (a cabinet of
// one database too); last year's data file.
const QStringList kPadraoBackup = {QStringLiteral("*20071.bak"), QStringLiteral("*.zev")};
const QStringList kPadraoDados = {QStringLiteral("Zev2008.mdb")};

} // namespace

frmImportarZEV::frmImportarZEV(QString pastaPrograma, QWidget* parent)
    : QDialog(parent), m_pastaPrograma(std::move(pastaPrograma)), m_anoBase(g.gstrAnoBaseConfiguracao.toInt()),
      m_layout(this)
{
    setObjectName(QStringLiteral("frmImportarZEV"));
    setModal(true);
    setFixedSize(px(8520), px(6240));
    const auto fabrica = [](auto criador) { return std::function<QWidget*(QWidget*)>(criador); };
    // clang-format off
    m_layout.cria({
        {QStringLiteral("Label1"), TipoControle::Rotulo, QStringLiteral("Importando dados... Aguarde."), 120, 90,
         8280, 300},
        {QStringLiteral("fraSelecaoDir"), TipoControle::Moldura,
         QStringLiteral("Selecionar a unidade de disco e a pasta de origem:"), 120, 480, 4020, 4740},
        {QStringLiteral("DriveZev"), TipoControle::Outro, {}, 120, 360, 3780, 315, 0, QStringLiteral("fraSelecaoDir"),
         fabrica([](QWidget* p) { return new ListaUnidades(p); })},
        {QStringLiteral("DirZev"), TipoControle::Outro, {}, 120, 780, 3780, 3840, 0, QStringLiteral("fraSelecaoDir"),
         fabrica([](QWidget* p) { return new ListaPastas(p); })},
        {QStringLiteral("fraSelecaoFile"), TipoControle::Moldura, QStringLiteral("Selecionar o ZEV a ser importado:"),
         4260, 480, 4140, 4740},
        {QStringLiteral("lblArq02"), TipoControle::Rotulo, {}, 120, 300, 3900, 660, 0,
         QStringLiteral("fraSelecaoFile")},
        {QStringLiteral("FileZevbkp"), TipoControle::Lista, {}, 120, 1020, 3900, 1920, 0,
         QStringLiteral("fraSelecaoFile")},
        {QStringLiteral("lblArq01"), TipoControle::Rotulo,
         QStringLiteral("Caso contrário, selecionar o arquivo de dados .mdb:"), 120, 3060, 3900, 480, 0,
         QStringLiteral("fraSelecaoFile")},
        {QStringLiteral("FileZev"), TipoControle::Lista, {}, 120, 3600, 3900, 1020, 0,
         QStringLiteral("fraSelecaoFile")},
        {QStringLiteral("fraBotoes"), TipoControle::Moldura, {}, 120, 5280, 8280, 780},
        {QStringLiteral("CmdImportar"), TipoControle::Botao, QStringLiteral("&Importar ZEV"), 5460, 240, 1395, 375, 0,
         QStringLiteral("fraBotoes")},
        {QStringLiteral("cmdCancelar"), TipoControle::Botao, QStringLiteral("&Cancelar"), 6960, 240, 1215, 375, 0,
         QStringLiteral("fraBotoes")},
    });
    // clang-format on
    for (QLabel* rotulo : {lblArq01(), lblArq02()}) {
        rotulo->setWordWrap(true);
        rotulo->setForegroundRole(QPalette::Highlight);
    }
    QFont negrito = Label1()->font();
    negrito.setBold(true);
    Label1()->setFont(negrito);
    Label1()->setStyleSheet(QStringLiteral("color: #800000;"));
    Label1()->setAlignment(Qt::AlignCenter);
    Label1()->hide();
    connect(DriveZev(), &ListaUnidades::Change, this, &frmImportarZEV::DriveZev_Change);
    connect(DirZev(), &ListaPastas::Change, this, &frmImportarZEV::DirZev_Change);
    // A file counts as chosen once it is marked (a click, or the keyboard's selection), not when a list merely
    // takes the focus.
    connect(FileZev(), &QListWidget::itemSelectionChanged, this, [this] { escolhe(FileZev(), 1); });
    connect(FileZev(), &QListWidget::itemClicked, this, [this] { escolhe(FileZev(), 1); });
    connect(FileZevbkp(), &QListWidget::itemSelectionChanged, this, [this] { escolhe(FileZevbkp(), 2); });
    connect(FileZevbkp(), &QListWidget::itemClicked, this, [this] { escolhe(FileZevbkp(), 2); });
    connect(CmdImportar(), &QPushButton::clicked, this, &frmImportarZEV::CmdImportar_Click);
    connect(cmdCancelar(), &QPushButton::clicked, this, &QDialog::reject);

    // Form_Load
    CmdImportar()->setEnabled(false);
    setWindowTitle(Titulo(m_anoBase));
    lblArq02()->setText(TextoBackup(m_anoBase));
    const QString inicial = PastaInicial(m_pastaPrograma, m_anoBase);
    DriveZev()->setDrive(inicial);
    DirZev()->setPath(inicial);
    DirZev_Change();
}

QString frmImportarZEV::Titulo(int anoBase)
{
    return QStringLiteral("Importação de dados do ZEV %1 ano-base %2").arg(anoBase).arg(anoBase - 1);
}

QString frmImportarZEV::TextoBackup(int anoBase)
{
    return QStringLiteral("Se o arquivo de dados do ZEV %1 ano-base %2 encontra-se em Backup, selecionar o arquivo "
                          ".Bak: ")
        .arg(anoBase)
        .arg(anoBase - 1);
}

QString frmImportarZEV::TextoAviso(int anoBase)
{
    const QString recuo = QStringLiteral("        -> ");
    const QString separa = QStringLiteral("\r\r");
    return recuo +
           QStringLiteral("Esta funcionalidade permite a importação de alguns dados do ZEV %1 ano-base %2 para "
                          "acelerar o preenchimento do novo ZEV (ano-base %1).")
               .arg(anoBase)
               .arg(anoBase - 1) +
           separa + recuo +
           QStringLiteral("Para saber quais dados serão importados pressione a tecla F1, após clicar em OK.") + separa +
           recuo +
           QStringLiteral("A importação será efetuada por meio do arquivo de cópia de segurança ou do próprio arquivo "
                          "de dados utilizado para o preenchimento do ZEV.");
}

QString frmImportarZEV::PastaInicial(const QString& pastaPrograma, int anoBase)
{
    const QString programa = QDir::cleanPath(pastaPrograma);
    const QString irma = programa.left(programa.size() - 4) + QString::number(anoBase);
    const EstadoCaminho info = PerguntaCaminho(irma);
    if (info.respondeu && info.erro == 0 && info.pasta &&
        QDir(irma).dirName() == QStringLiteral("ZEV%1").arg(anoBase) &&
        QFileInfo(info.canonico).fileName() == QStringLiteral("ZEV%1").arg(anoBase))
        return irma;
    return RaizDe(programa);
}

void frmImportarZEV::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (m_mostrada)
        return;
    m_mostrada = true;
    // The notice comes once the screen itself is on view.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmImportarZEV::Form_Activate()
{
    MsgBox(TextoAviso(m_anoBase), vbExclamation + vbOKOnly, windowTitle());
}

void frmImportarZEV::DriveZev_Change()
{
    const QString raiz = DriveZev()->drive();
    if (!DirZev()->setPath(raiz))
        MsgBox(raiz + QLatin1Char('\r') +
                   QStringLiteral("O sistema não pode localizar o dispositivo especificado ou dispositivo não está "
                                  "pronto."),
               vbCritical, windowTitle());
}

void frmImportarZEV::DirZev_Change()
{
    const ConteudoPasta pasta = PerguntaConteudo(DirZev()->path());
    m_preenchendo = true;
    for (const auto& [lista, padroes] : {std::pair{FileZevbkp(), kPadraoBackup}, std::pair{FileZev(), kPadraoDados}}) {
        lista->clear();
        lista->addItems(NomesDe(pasta, TipoEntrada::Arquivo, padroes, true));
    }
    m_preenchendo = false;
    CmdImportar()->setEnabled(false);
}

void frmImportarZEV::escolhe(QListWidget* lista, int tipo)
{
    if (m_preenchendo || lista->selectedItems().isEmpty())
        return;
    intTipoArquivo = tipo;
    CmdImportar()->setEnabled(true);
}

QString frmImportarZEV::arquivoEscolhido() const
{
    const QListWidget* lista = intTipoArquivo == 2 ? FileZevbkp() : FileZev();
    const QList<QListWidgetItem*> marcados = lista->selectedItems();
    return marcados.isEmpty() ? QString() : QDir(DirZev()->path()).filePath(marcados.first()->text());
}

void frmImportarZEV::CmdImportar_Click()
{
    if (MsgBox(QStringLiteral("Se os dados a serem importados já constarem na base não serão importados.") +
                   QLatin1Char('\r') + QStringLiteral("Confirmar a importação?"),
               vbQuestion + vbYesNo, windowTitle()) != vbYes)
        return;
    blnImportacaoOK = true;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restaura = qScopeGuard([this] {
            Label1()->hide();
            CmdImportar()->setEnabled(false);
            CmdImportar()->show();
            cmdCancelar()->setEnabled(true);
            cmdCancelar()->show();
            QApplication::restoreOverrideCursor();
        });
        Label1()->show();
        for (QPushButton* botao : {CmdImportar(), cmdCancelar()}) {
            botao->setEnabled(false);
            botao->hide();
        }
        // Painted now: nothing else of the program runs while the import does.
        repaint();
        blnImportacaoOK = importa();
    }
    if (!blnImportacaoOK) {
        MsgBox(QStringLiteral("Importação não efetuada. Repita o procedimento."), vbCritical, windowTitle());
        return;
    }
    if (!m_avisos.isEmpty())
        MsgBox(m_avisos, vbInformation, windowTitle());
    frmMsgImportacao sucesso(this, this);
    sucesso.exec();
    Form_Activate();
}

// Imports the chosen file through a work copy of its own; a failure is told.
bool frmImportarZEV::importa()
{
    const auto tipo = intTipoArquivo == 2 ? TipoArquivoImportacao::Gabinete : TipoArquivoImportacao::Banco;
    const ResultadoImportacao resultado = ImportaArquivo(m_pastaPrograma, arquivoEscolhido(), tipo);
    QStringList avisos;
    for (const QString& aviso : {TextoRenumeradas(resultado.renumeradas), TextoMesmoNome(resultado.mesmoNome)})
        if (!aviso.isEmpty())
            avisos << aviso;
    m_avisos = resultado.ok() ? avisos.join(QStringLiteral("\r\n\r\n")) : QString();
    if (!resultado.ok()) {
        MsgBox(resultado.mensagem, vbCritical, windowTitle());
        return false;
    }
    return true;
}

ListaUnidades* frmImportarZEV::DriveZev() const
{
    return m_layout.controle<ListaUnidades>(QStringLiteral("DriveZev"));
}

ListaPastas* frmImportarZEV::DirZev() const
{
    return m_layout.controle<ListaPastas>(QStringLiteral("DirZev"));
}

QLabel* frmImportarZEV::lblArq01() const
{
    return m_layout.controle<QLabel>(QStringLiteral("lblArq01"));
}

QLabel* frmImportarZEV::lblArq02() const
{
    return m_layout.controle<QLabel>(QStringLiteral("lblArq02"));
}

QListWidget* frmImportarZEV::FileZevbkp() const
{
    return m_layout.controle<QListWidget>(QStringLiteral("FileZevbkp"));
}

QListWidget* frmImportarZEV::FileZev() const
{
    return m_layout.controle<QListWidget>(QStringLiteral("FileZev"));
}

QPushButton* frmImportarZEV::CmdImportar() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("CmdImportar"));
}

QPushButton* frmImportarZEV::cmdCancelar() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdCancelar"));
}

QLabel* frmImportarZEV::Label1() const
{
    return m_layout.controle<QLabel>(QStringLiteral("Label1"));
}

} // namespace zev
