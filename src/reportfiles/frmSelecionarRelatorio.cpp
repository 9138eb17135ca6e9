/*
 * Shows the stored reports in a list and prints the one on the current row, reporting a failure or
 * the file produced. The constructor creates the controls, sets the columns, connects the signals
 * and then calls Form_Load, which fills the list, decides whether OK is enabled and checks the
 * fonts. OK and a double click share one handler, which reads the row afresh each time and leaves
 * the dialog open. The program folder given at construction serves both the font check and the
 * printing.
 */
#include "reportfiles/frmSelecionarRelatorio.h"

#include "controls/GradeLista.h"
#include "controls/ImpressaoGrade.h"
#include "controls/MarcasFalha.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"
#include "reportfiles/AberturaRelatorio.h"
#include "reportfiles/RelatorioImpresso.h"

#include <QApplication>
#include <QPushButton>

namespace zev {

using namespace platform;

namespace {

const QString kTitulo = QStringLiteral("Impressão do ZEV - Quelvarin");

} // namespace

frmSelecionarRelatorio::frmSelecionarRelatorio(QString pastaPrograma, QWidget* parent)
    : QDialog(parent), m_pastaPrograma(std::move(pastaPrograma)), m_layout(this)
{
    setObjectName(QStringLiteral("frmSelecionarRelatorio"));
    setWindowTitle(kTitulo);
    setModal(true);
    setFixedSize(px(8160), px(4350));
    const QString lista = QStringLiteral("fraSelecionarRelatorio");
    const QString botoes = QStringLiteral("fraBotoes");
    // clang-format off
    m_layout.cria({
        {lista, TipoControle::Moldura, QStringLiteral("Selecionar o ZEV a ser impresso"), 120, 60, 7920, 3285},
        {QStringLiteral("DgSelecao"), TipoControle::GradeLista, {}, 120, 270, 7680, 2895, 0, lista},
        {botoes, TipoControle::Moldura, {}, 120, 3390, 7920, 840},
        {QStringLiteral("cmdOK"), TipoControle::Botao, QStringLiteral("&OK"), 5160, 270, 1215, 405, 0, botoes},
        {QStringLiteral("cmdCancelar"), TipoControle::Botao, QStringLiteral("&Cancelar"), 6540, 270, 1215, 405, 0,
         botoes},
    });
    // The list's columns under their names; the rectifying flag is read from the row but not shown.
    DgSelecao()->defineColunas({
        {QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJ/CPF"), 2000},
        {QStringLiteral("Razão Social/Nome"), QStringLiteral("Razão Social/Nome"), 3500},
        {QStringLiteral("Ano Base"), QStringLiteral("Ano Base"), 900},
    });
    // clang-format on
    connect(cmdOK(), &QPushButton::clicked, this, &frmSelecionarRelatorio::cmdOk_Click);
    connect(cmdCancelar(), &QPushButton::clicked, this, &frmSelecionarRelatorio::cmdCancelar_Click);
    // The double click does not depend on the OK button being enabled, so cmdOk_Click has to make
    // its own check for a row.
    connect(DgSelecao(), &GradeLista::DuploCliqueGrade, this, &frmSelecionarRelatorio::cmdOk_Click);
    // The list is filled after its columns are defined and the buttons exist, as loading also sets
    // the state of OK.
    Form_Load();
}

GradeLista* frmSelecionarRelatorio::DgSelecao() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("DgSelecao"));
}

QPushButton* frmSelecionarRelatorio::cmdOK() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdOK"));
}

QPushButton* frmSelecionarRelatorio::cmdCancelar() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdCancelar"));
}

// The folder is joined to "fonts." with no separator, so pastaWindows has to end with a slash:
// "/dados/" gives "/dados/fonts.", where the last dot closes the sentence.
QString frmSelecionarRelatorio::AvisoFontes(const QString& pastaWindows)
{
    // The faces come with this system's fonts-liberation2 package, where the build takes them from.
    return QStringLiteral(
               "Não foram encontradas uma ou mais fontes utilizadas para impressão do ZEV.\r\r"
               "Para uma melhor visualização dos dados é importante a instalação destas fontes.\r\r"
               "Para proceder à instalação das fontes, instale o pacote fonts-liberation2 do sistema (a fonte "
               "Liberation Mono tem as medidas da Courier New). Então, copie os arquivos LiberationMono-Regular.ttf, "
               "LiberationMono-Bold.ttf, LiberationMono-BoldItalic.ttf e LiberationMono-Italic.ttf da pasta "
               "/usr/share/fonts/truetype/liberation2 para o seguinte diretório na máquina local: ") +
           pastaWindows + QStringLiteral("fonts.");
}

void frmSelecionarRelatorio::Form_Load()
{
    // A list that cannot be read is told (it is not a database without reports), and OK stays off.
    const bool lida = AbreListaRelatorios(*DgSelecao(), true);
    if (!lida)
        MostraErroBanco(DgSelecao()->ultimoErro(), kTitulo);
    // Both conditions count: a list that failed to load and one that loaded without rows each
    // leave OK disabled.
    cmdOK()->setEnabled(lida && !DgSelecao()->vazia());
    // The font check runs whatever became of the list. LocalizaFontes marks a face it did not find
    // with an empty entry, so one search for an empty string covers all faces and gives a single
    // warning however many are missing.
    const QString pasta = GetWinDir(m_pastaPrograma);
    if (LocalizaFontes(pasta).contains(QString()))
        MsgBox(AvisoFontes(pasta), vbExclamation, QStringLiteral("Zev"));
}

void frmSelecionarRelatorio::cmdOk_Click()
{
    // Reached by a double click on an empty list, or when rows exist but none is current; the row
    // is read only after this test.
    if (DgSelecao()->vazia() || !DgSelecao()->temRegistroAtual())
        return;
    const RelatorioArmazenado escolhido = RelatorioAtual(*DgSelecao());
    // The flag is stored as text and compared exactly, so "Sim" gives true while "sim", "Não" or
    // an empty field gives false.
    const bool retificador = DgSelecao()->campo(QStringLiteral("Zev Retificador")).toString() == QLatin1String("Sim");
    // A component of its own for each print, dropped when it returns.
    clssChRel relatorio;
    QString erro;
    QString arquivo;
    // The declarant is passed as one text, "id - name". On failure the detail in erro, if there is
    // one, goes on a second line of the message; on success a message appears only if a file was
    // written, so a print sent to a printer ends silently.
    if (!relatorio.ExecutaRelatorio(m_pastaPrograma, escolhido.anoBase,
                                    escolhido.cpfCnpj + QStringLiteral(" - ") + escolhido.nome, retificador, &erro,
                                    this, &arquivo))
        MsgBox(QStringLiteral("Erro ao apresentar o Relatório.") + (erro.isEmpty() ? QString() : u'\n' + erro),
               vbCritical, kTitulo);
    else if (!arquivo.isEmpty())
        MsgBox(ImpressaoGrade::avisoArquivos({arquivo}), vbInformation, kTitulo);
}

// The one handler here that closes the dialog; printing never does.
void frmSelecionarRelatorio::cmdCancelar_Click()
{
    reject();
}

} // namespace zev
