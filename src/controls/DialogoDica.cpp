/*
 * Builds and shows the tip dialogs from a table of fixed texts and positions. ExibeDica asks
 * whether the tip is active and, if so, runs a modal DialogoDica; the constructor turns the tip's
 * definition into layout items, creates them through m_layout and then finds the controls again by
 * name to style and connect them. The OK button stores the tick box's state and, for the general
 * tip, also opens the help file. Control names are therefore shared between the table, the
 * constructor and the accessors, and have to change together.
 */
#include "controls/DialogoDica.h"

#include "controls/Icones.h"
#include "core/BancoDados.h"
#include "platform/Mensagens.h"
#include "platform/ProgramasExternos.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace zev {

namespace {

const QString kTituloDica = QStringLiteral("Quelvarin - ZEV");

// One label of a tip's body, placed in the frame (twips).
struct TextoDica {
    // A label has a single style, so a line with one word in italics is made of labels side by
    // side. In the rectification tip "Internet" starts at 240 and is 600 wide, ending at 840, and
    // the rest of the line starts at 900 with the same top.
    enum Estilo { Normal, Italico, Atencao };
    const char* nome;
    QString texto;
    // The top is relative to the body and the constructor adds the body's start to it; the left is
    // already measured in the frame and is used as it stands.
    int left, top, width, height;
    Estilo estilo = Normal;
};

// A tip's body is placed below its title: the labels' tops are counted from there.
struct DefinicaoDica {
    // Becomes the dialog's object name, as the texts' nome become the names their labels are
    // looked up by.
    const char* formulario;
    QString titulo;
    bool figura; // the icon beside the texts
    QList<TextoDica> textos;
    int linhasTitulo = 1;
};

// The texts start right of the icon, or at the frame's edge where there is none.
constexpr int kTexto = 720;
// Texts without an icon start 480 further left and are made 480 wider, so both kinds end at the
// same place: 720 + 6720 and 240 + 7200 are both 7440, which leaves 120 to the frame's edge.
constexpr int kTextoSemFigura = 240;
constexpr int kLarguraTexto = 6720;
constexpr int kLarguraFrame = 7560;
constexpr int kLinha = 210;       // one line of the screens' font
constexpr int kLinhaTitulo = 300; // one line of the title

// Height for n lines of wrapped text with a little slack: 240 for one line, 450 for two. The count
// is given by hand and the text is not measured, so a text made longer needs a larger n and the
// labels below it need new tops.
int linhas(int n)
{
    return n * kLinha + 30;
}

// The tip's numeric value is its position in the list, so the entries must stand in the order of
// the Dica values: one inserted or moved alone would give other tips the wrong text. The list is
// static, which keeps the returned reference valid after the call.
const DefinicaoDica& definicao(Dica dica)
{
    using enum TextoDica::Estilo;
    // clang-format off
    static const QList<DefinicaoDica> dicas = {
        {"frmInfoGerais", QStringLiteral("Dicas de Operação"), true,
         {{"Label1", QStringLiteral("Recomenda-se a utilização de monitores com resolução 1024 x 768 pixels."),
           kTexto, 0, kLarguraTexto, linhas(1)},
          {"Label2", QStringLiteral("Para obter informações de preenchimento da tela ativa, pressione F1 ou o botão de Help na barra de ferramentas."),
           kTexto, 360, kLarguraTexto, linhas(2)},
          {"Label4", QStringLiteral("Para desfazer a seleção de informação de Caixas de Seleção, basta pressionar a tecla <Delete> com o foco neste objeto."),
           kTexto, 900, kLarguraTexto, linhas(2)},
          {"Label5", QStringLiteral("Ao longo do preenchimento do ZEV, verifique os erros e avisos deste por meio da opção \"Verificar Pendências\"."),
           kTexto, 1440, kLarguraTexto, linhas(2)}}},
        {"frmInfoAgrupamentoLavra", QStringLiteral("Agrupamento VELM's - Minas"), true,
         {{"Label1", QStringLiteral("A próxima tela correlaciona cada processo VELM informado na Caracterização Legal (exceto água mineral ou "
                                    "potável de mesa) com as minas cadastradas nos Dados Básicos das Minas. Esta correlação e sua exatidão são "
                                    "essenciais para o preenchimento e a seleção de dados no sistema: uma mina pode agrupar vários títulos "
                                    "minerários e um título pode conter várias minas, de modo que um processo VELM pode estar relacionado a "
                                    "várias minas."),
           kTexto, 0, kLarguraTexto, linhas(6)}}},
        {"frmInfoAgrupamentoAgua", QStringLiteral("Agrupamento VELM´s - Complexo de Aproveitamento da(s) Fonte(s)"), true,
         {{"Label1", QStringLiteral("A próxima tela correlaciona cada processo VELM de água mineral ou potável de mesa com os \"complexos\" de "
                                    "envasamento e/ou balneário. Esta correlação e sua exatidão são essenciais para o preenchimento e a seleção "
                                    "de dados no sistema: um complexo pode agrupar vários títulos e um título pode conter vários complexos."),
           kTexto, 0, kLarguraTexto, linhas(4)}}, 2},
        {"frmInfoReserva", QStringLiteral("Minérios e Substâncias"), true,
         {{"Label1", QStringLiteral("Na próxima tela o declarante correlaciona cada minério existente com a(s) substância(s) a que se refere e "
                                    "informa as reservas minerais ao final do ano base. Para cada processo VELM de uma mina, selecione um minério "
                                    "por vez com todas as substâncias úteis de valor econômico a que ele se refere."),
           kTexto, 0, kLarguraTexto, linhas(4)}}},
        {"frmInfoRetificacao", QStringLiteral("ZEV Retificador"), false,
         {{"Label1", QStringLiteral("Entende-se por ZEV Retificador, o Quelvarin que se destina a retificar informações declaradas em "
                                    "ZEV anteriormente elaborado através deste aplicativo e que já foi transmitido via"),
           kTextoSemFigura, 0, kLarguraTexto + 480, linhas(2)},
          // "Internet" begins the line that "para o VELM." ends.
          {"Label2", QStringLiteral("Internet"), kTextoSemFigura, 480, 600, linhas(1), Italico},
          {"Label6", QStringLiteral("para o VELM."), kTextoSemFigura + 660, 480, 1500, linhas(1)},
          {"Label7", QStringLiteral("Atenção !"), kTextoSemFigura, 840, 2000, 330, Atencao},
          {"Label8", QStringLiteral("Um ZEV Retificador substitui por completo as informações do ZEV anteriormente apresentado, "
                                    "preservando, no entanto, para cada VELM nele presente a data e hora da primeira trasmissão."),
           kTextoSemFigura, 1260, kLarguraTexto + 480, linhas(2)}}},
        {"frmInfoGeologia", QStringLiteral("Minérios"), true,
         {{"Label1", QStringLiteral("Na próxima tela selecione o(s) minério(s) da mina, incluindo quantos existirem; em seguida, quando "
                                    "solicitado, registre as características físicas e químicas da mineralização principal e pressione o botão "
                                    "salvar."),
           kTexto, 0, kLarguraTexto, linhas(3)}}},
        {"frmInfoSubstancias", QStringLiteral("Substâncias"), true,
         {{"Label1", QStringLiteral("Esta tela reúne todos os processos VELM com título minerário, ativos ou não, de um mesmo titular ou "
                                    "arrendatário (CNPJ ou CPF) em todo o país: todos os títulos de um titular compõem um único ZEV. Uma empresa "
                                    "com CNPJs diferentes em estados diferentes pode entregar um ZEV por CNPJ, como declarantes distintos, o que o "
                                    "VELM recomenda. Selecione as substâncias do título e as demais substâncias de valor econômico de cada "
                                    "processo, mesmo as ainda não aditadas ao título. As unidades de medida das substâncias escolhidas serão as "
                                    "usadas depois nas reservas e na produção bruta. Certifique-se de que os dados estão corretos."),
           kTexto, 0, kLarguraTexto, linhas(8)}}},
    };
    // clang-format on
    return dicas.at(static_cast<int>(dica));
}

} // namespace

DialogoDica::DialogoDica(Dica dica, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_dica(dica), m_layout(this)
{
    const DefinicaoDica& def = definicao(dica);
    setObjectName(QString::fromLatin1(def.formulario));
    setWindowTitle(kTituloDica);
    setModal(true);

    const QString frame = QStringLiteral("Frame1");
    const int esquerda = def.figura ? kTexto : kTextoSemFigura;
    // One title line gives 390 and two give 690, so the body starts at 660 or at 960 and a longer
    // title pushes all the texts down without changing their own tops.
    const int alturaTitulo = 90 + def.linhasTitulo * kLinhaTitulo;
    const int corpo = 180 + alturaTitulo + 90;
    int fimTextos = 0;
    // The lowest edge is searched for, since texts can share a line and the last in the list need
    // not be the one that reaches furthest down.
    for (const TextoDica& t : def.textos)
        fimTextos = std::max(fimTextos, t.top + t.height);
    // Everything below follows from this height. A one-line title over a single text of four lines
    // gives 660 + 870 + 120 = 1650, so abaixo is 1770 and the button runs from 1890 to 2265.
    const int alturaFrame = corpo + fimTextos + 120;
    const int abaixo = 120 + alturaFrame;
    // clang-format off
    QVector<ItemLayout> itens{
        {frame, TipoControle::Moldura, {}, 120, 120, kLarguraFrame, alturaFrame},
        {QStringLiteral("Label3"), TipoControle::Rotulo, def.titulo, esquerda, 180, kLarguraFrame - esquerda - 120,
         alturaTitulo, 0, frame},
    };
    // The image is a label created empty here; its picture is set once the controls exist.
    if (def.figura)
        itens.append({QStringLiteral("Image1"), TipoControle::Rotulo, {}, 120, 240, 480, 480, 0, frame});
    for (const TextoDica& t : def.textos)
        itens.append({QString::fromLatin1(t.nome), TipoControle::Rotulo, t.texto, t.left, corpo + t.top, t.width,
                      t.height, 0, frame});
    itens += QVector<ItemLayout>{
        {QStringLiteral("ChKTela"), TipoControle::Marcacao, QStringLiteral("Não mostrar mais este quadro"),
         120, abaixo + 180, 3600, 255},
        {QStringLiteral("Command1"), TipoControle::Botao, QStringLiteral("OK"), kLarguraFrame - 1080, abaixo + 120, 1200, 375},
    };
    // clang-format on
    m_layout.cria(itens);
    // The frame has a margin of 120 on each side. The button ends 495 below abaixo, so 615 leaves
    // the same 120 under it.
    setFixedSize(platform::px(kLarguraFrame + 240), platform::px(abaixo + 615));

    // Lookups by name work only from here on, after cria has made the controls.
    auto* titulo = m_layout.controle<QLabel>(QStringLiteral("Label3"));
    // Kept as a variable because the warning label takes this same bold 12 point font further
    // down.
    QFont negrito = titulo->font();
    negrito.setBold(true);
    negrito.setPointSize(12);
    titulo->setFont(negrito);
    titulo->setForegroundRole(QPalette::Highlight);
    titulo->setWordWrap(true);
    titulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Tested because Image1 is made only for tips that have a figure.
    if (auto* figura = m_layout.controle<QLabel>(QStringLiteral("Image1")))
        figura->setPixmap(IconePadrao(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    for (const TextoDica& t : def.textos) {
        auto* label = m_layout.controle<QLabel>(QString::fromLatin1(t.nome));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The general tip's texts are all in the title's colour.
        if (dica == Dica::Geral)
            label->setForegroundRole(QPalette::Highlight);
        if (t.estilo == TextoDica::Italico) {
            QFont italico = label->font();
            italico.setItalic(true);
            label->setFont(italico);
        } else if (t.estilo == TextoDica::Atencao) {
            label->setFont(negrito);
            label->setStyleSheet(QStringLiteral("color: #C00000"));
            // The timer exists only in a tip with a warning text, and Label7() relies on that. The
            // timer's slot blinks the control named Label7, so a warning text has to carry that
            // name. As a child of the dialog, the timer is deleted with it.
            m_timer = new QTimer(this);
            m_timer->setObjectName(QStringLiteral("Timer1"));
            m_timer->setInterval(750);
            connect(m_timer, &QTimer::timeout, this, &DialogoDica::Timer1_Timer);
            m_timer->start();
        }
    }
    // A switch that cannot be read comes up as designed, unticked: nothing is switched off unasked.
    chkNaoMostrar()->setChecked(DicaDesligada(dica).value_or(false));
    auto* ok = m_layout.controle<QPushButton>(QStringLiteral("Command1"));
    // Enter answers the dialog, which stores the tick box's state just as a click does.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &DialogoDica::Command1_Click);
}

QCheckBox* DialogoDica::chkNaoMostrar() const
{
    // The odd capital K is part of the name: it has to match the item made in the constructor
    // letter for letter.
    return m_layout.controle<QCheckBox>(QStringLiteral("ChKTela"));
}

QLabel* DialogoDica::Label7() const
{
    // The timer stands for "this tip has a warning". The test is needed because other tips may use
    // the name Label7 for an ordinary text, or not at all.
    return m_timer ? m_layout.controle<QLabel>(QStringLiteral("Label7")) : nullptr;
}

void DialogoDica::Timer1_Timer()
{
    // The notice keeps its place while it is hidden: the texts around it stay where they are.
    ++m_piscadas;
    // Odd counts show the notice and even ones hide it, so with a tick every 750 ms a full blink
    // takes 1500 ms. Label7() is not null here, since the timer that calls this is what makes it
    // return the label.
    Label7()->setVisible(m_piscadas % 2 != 0);
}

void DialogoDica::Command1_Click()
{
    const bool geral = m_dica == Dica::Geral;
    if (geral)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The user's choice is not lost silently: a switch that cannot be stored is reported, and the dialog
    // still closes, the switch as it was.
    QSqlError erro;
    // The state is written whether ticked or not, so unticking the box switches a tip on again. A
    // failure does not stop the steps below.
    if (!GravaEscolhaDica(m_dica, chkNaoMostrar()->isChecked(), &erro))
        platform::MsgBox(TextoErro(erro), platform::vbCritical, kTituloDica);
    // The general tip leads into the help file, wherever it was opened from. The tip closes at every start-up:
    // an installation without a help file is not told so each time (the help menu says it when asked); a viewer
    // that fails on the file there is said once the tip has closed.
    const bool temAjuda = QFileInfo::exists(platform::helpFile());
    // For the other tips, or with no help file, nothing is opened and the result is empty. A
    // failure is kept as a value so that it can be told after the dialog has closed.
    const auto falhaAjuda = geral && temAjuda ? AbreArquivoAjuda() : std::nullopt;
    // accept() hides the dialog and asks exec() to end, but exec() returns only after this slot
    // does. The object on ExibeDica's stack is still alive for the lines below, message box
    // included.
    accept();
    if (geral)
        QGuiApplication::restoreOverrideCursor();
    // Comes after the cursor is restored, so that the user does not answer the message under a
    // wait cursor.
    if (falhaAjuda)
        platform::MsgBox(falhaAjuda->texto(), platform::vbCritical, platform::kTituloPadrao);
}

// Returns at once when the tip is not active, and otherwise only after the user has closed it, so
// a caller can open the next screen right after the call. The result of the dialog is not passed
// on: OK and closing the window look the same to the caller.
void ExibeDica(Dica dica, QWidget* parent)
{
    // Asked before the dialog is built, so a tip that is switched off costs no controls and no
    // timer.
    if (!DicaAtiva(dica))
        return;
    DialogoDica dialogo(dica, parent);
    dialogo.exec();
}

void CarregaDicas(QWidget* parent)
{
    ExibeDica(Dica::Geral, parent);
}

void ExibeDicaReserva(QWidget* parent)
{
    ExibeDica(Dica::Reserva, parent);
}

void ExibeDicaGeologia(QWidget* parent)
{
    ExibeDica(Dica::Geologia, parent);
}

} // namespace zev
