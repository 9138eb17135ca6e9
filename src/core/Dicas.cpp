#include "core/Dicas.h"

#include "core/BancoDados.h"
#include "platform/Mensagens.h"
#include "platform/ProgramasExternos.h"

#include <QCheckBox>
#include <QDebug>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace zev {

namespace {

const QString kTituloDica = QStringLiteral("Quelvarin - ZEV");

// One label of a tip's body. A label that continues the line goes on the line of the label before it.
struct TextoDica {
    enum Estilo { Normal, Italico, Atencao };
    const char* nome;
    QString texto;
    Estilo estilo = Normal;
    bool continuaLinha = false;
};

struct DefinicaoDica {
    const char* formulario;
    const char* coluna;
    QString titulo;
    QList<TextoDica> textos;
};

const DefinicaoDica& definicao(Dica dica)
{
    // clang-format off
    static const QList<DefinicaoDica> dicas = {
        {"frmInfoGerais", "Dicas", QStringLiteral("Dicas de Operação"),
         {{"Label1", QStringLiteral("Recomenda-se a utilização de monitores com resolução 1024 x 768 pixels.")},
          {"Label2", QStringLiteral("Para obter informações de preenchimento da tela ativa, pressione F1 ou o botão de Help na barra de ferramentas.")},
          {"Label4", QStringLiteral("Para desfazer a seleção de informação de Caixas de Seleção, basta pressionar a tecla <Delete> com o foco neste objeto.")},
          {"Label5", QStringLiteral("Ao longo do preenchimento do ZEV, verifique os erros e avisos deste por meio da opção \"Verificar Pendências\".")}}},
        {"frmInfoAgrupamentoLavra", "AgrupamentoLavra", QStringLiteral("Agrupamento VELM's - Minas"),
         {{"Label1", QStringLiteral("A próxima tela correlaciona cada processo VELM informado na Caracterização Legal (exceto água mineral ou "
                                    "potável de mesa) com as minas cadastradas nos Dados Básicos das Minas. Esta correlação e sua exatidão são "
                                    "essenciais para o preenchimento e a seleção de dados no sistema: uma mina pode agrupar vários títulos "
                                    "minerários e um título pode conter várias minas, de modo que um processo VELM pode estar relacionado a "
                                    "várias minas.")}}},
        {"frmInfoAgrupamentoAgua", "AgrupamentoAgua",
         QStringLiteral("Agrupamento VELM´s - Complexo de Aproveitamento da(s) Fonte(s)"),
         {{"Label1", QStringLiteral("A próxima tela correlaciona cada processo VELM de água mineral ou potável de mesa com os \"complexos\" de "
                                    "envasamento e/ou balneário. Esta correlação e sua exatidão são essenciais para o preenchimento e a seleção "
                                    "de dados no sistema: um complexo pode agrupar vários títulos e um título pode conter vários complexos.")}}},
        {"frmInfoReserva", "ReservaMineral", QStringLiteral("Minérios e Substâncias"),
         {{"Label1", QStringLiteral("Na próxima tela o declarante correlaciona cada minério existente com a(s) substância(s) a que se refere e "
                                    "informa as reservas minerais ao final do ano base. Para cada processo VELM de uma mina, selecione um minério "
                                    "por vez com todas as substâncias úteis de valor econômico a que ele se refere.")}}},
        {"frmInfoRetificacao", "Retificacao", QStringLiteral("ZEV Retificador"),
         {{"Label1", QStringLiteral("Entende-se por ZEV Retificador, o Quelvarin que se destina a retificar informações declaradas em "
                                    "ZEV anteriormente elaborado através deste aplicativo e que já foi transmitido via")},
          {"Label2", QStringLiteral("Internet"), TextoDica::Italico},
          {"Label6", QStringLiteral("para o VELM."), TextoDica::Normal, true},
          {"Label7", QStringLiteral("Atenção !"), TextoDica::Atencao},
          {"Label8", QStringLiteral("Um ZEV Retificador substitui por completo as informações do ZEV anteriormente apresentado, "
                                    "preservando, no entanto, para cada VELM nele presente a data e hora da primeira trasmissão.")}}},
        {"frmInfoGeologia", "Geologia", QStringLiteral("Minérios"),
         {{"Label1", QStringLiteral("Na próxima tela selecione o(s) minério(s) da mina, incluindo quantos existirem; em seguida, quando "
                                    "solicitado, registre as características físicas e químicas da mineralização principal e pressione o botão "
                                    "salvar.")}}},
        {"frmInfoSubstancias", "Substancia", QStringLiteral("Substâncias"),
         {{"Label1", QStringLiteral("Esta tela reúne todos os processos VELM com título minerário, ativos ou não, de um mesmo titular ou "
                                    "arrendatário (CNPJ ou CPF) em todo o país: todos os títulos de um titular compõem um único ZEV. Uma empresa "
                                    "com CNPJs diferentes em estados diferentes pode entregar um ZEV por CNPJ, como declarantes distintos, o que o "
                                    "VELM recomenda. Selecione as substâncias do título e as demais substâncias de valor econômico de cada "
                                    "processo, mesmo as ainda não aditadas ao título. As unidades de medida das substâncias escolhidas serão as "
                                    "usadas depois nas reservas e na produção bruta. Certifique-se de que os dados estão corretos.")}}},
    };
    // clang-format on
    return dicas.at(static_cast<int>(dica));
}

void ofereceDica(Dica dica, QWidget* parent)
{
    if (!DicaAtiva(dica))
        return;
    DialogoDica dialogo(dica, parent);
    dialogo.exec();
}

} // namespace

QString ColunaDica(Dica dica)
{
    return QString::fromLatin1(definicao(dica).coluna);
}

bool DicaAtiva(Dica dica)
{
    Execucao ex;
    // The column name comes from the fixed table above, never from input.
    const QString coluna = ColunaDica(dica);
    const bool escolhida = ex.existe(QStringLiteral("SELECT %1 FROM tb_tela_dicas WHERE %1 = 1").arg(coluna));
    if (!ex.ok()) {
        qWarning() << "tb_tela_dicas:" << ex.erro().text();
        return false;
    }
    return !escolhida;
}

bool GravaEscolhaDica(Dica dica, bool naoMostrarMais, QSqlError* erro)
{
    const QString coluna = ColunaDica(dica);
    return Executa(naoMostrarMais ? QStringLiteral("INSERT INTO tb_tela_dicas (%1) VALUES (1)").arg(coluna)
                                  : QStringLiteral("DELETE FROM tb_tela_dicas WHERE %1 = 1").arg(coluna),
                   {}, erro);
}

DialogoDica::DialogoDica(Dica dica, QWidget* parent) : QDialog(parent), m_dica(dica)
{
    const DefinicaoDica& def = definicao(dica);
    setObjectName(QString::fromLatin1(def.formulario));
    setWindowTitle(kTituloDica);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* frameLayout = new QHBoxLayout(frame);
    if (dica != Dica::Retificacao) {
        auto* figura = new QLabel(frame);
        figura->setObjectName(QStringLiteral("Image1"));
        figura->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
        frameLayout->addWidget(figura, 0, Qt::AlignTop);
    }
    auto* textos = new QVBoxLayout;
    frameLayout->addLayout(textos, 1);
    auto* titulo = new QLabel(def.titulo, frame);
    titulo->setObjectName(QStringLiteral("Label3"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    negrito.setPointSize(12);
    titulo->setFont(negrito);
    titulo->setForegroundRole(QPalette::Highlight);
    titulo->setWordWrap(true);
    textos->addWidget(titulo);
    QHBoxLayout* linha = nullptr;
    for (qsizetype i = 0; i < def.textos.size(); ++i) {
        const TextoDica& texto = def.textos.at(i);
        auto* label = new QLabel(texto.texto, frame);
        label->setObjectName(QString::fromLatin1(texto.nome));
        if (dica == Dica::Geral)
            label->setForegroundRole(QPalette::Highlight);
        if (texto.estilo == TextoDica::Italico) {
            QFont italico = label->font();
            italico.setItalic(true);
            label->setFont(italico);
        } else if (texto.estilo == TextoDica::Atencao) {
            label->setFont(negrito);
            label->setStyleSheet(QStringLiteral("color: #C00000"));
            auto* timer = new QTimer(this);
            timer->setObjectName(QStringLiteral("Timer1"));
            auto contador = std::make_shared<int>(0);
            connect(timer, &QTimer::timeout, label, [label, contador] { label->setVisible(++*contador % 2 != 0); });
            timer->start(750);
        }
        if (texto.continuaLinha && linha != nullptr) {
            linha->insertWidget(linha->count() - 1, label);
            continue;
        }
        // Labels that share a line keep their own widths; a label alone fills its line and wraps.
        if (i + 1 < def.textos.size() && def.textos.at(i + 1).continuaLinha) {
            linha = new QHBoxLayout;
            // They read as one sentence: a blank apart.
            linha->setSpacing(label->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
            linha->addWidget(label);
            linha->addStretch(1);
            textos->addLayout(linha);
        } else {
            label->setWordWrap(true);
            textos->addWidget(label);
        }
    }
    layout->addWidget(frame);
    m_check = new QCheckBox(QStringLiteral("Não mostrar mais este quadro"), this);
    m_check->setObjectName(QStringLiteral("ChKTela"));
    m_check->setChecked(!DicaAtiva(dica));
    layout->addWidget(m_check);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &DialogoDica::Command1_Click);
    // The texts wrap at the dialog's width, and its height is what they take at that width.
    constexpr int kLargura = 520;
    setFixedSize(kLargura, heightForWidth(kLargura));
}

void DialogoDica::Command1_Click()
{
    const bool geral = m_dica == Dica::Geral;
    if (geral)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The user's choice is not lost silently: a switch that cannot be stored is reported, and the dialog
    // still closes, the switch as it was.
    QSqlError erro;
    if (!GravaEscolhaDica(m_dica, m_check->isChecked(), &erro))
        platform::MsgBox(TextoErro(erro), platform::vbCritical, kTituloDica);
    // The general tip leads into the help file, wherever it was opened from; a help file or viewer that is
    // not there is said once the tip has closed.
    const auto falhaAjuda = geral ? AbreArquivoAjuda() : std::nullopt;
    accept();
    if (geral)
        QGuiApplication::restoreOverrideCursor();
    if (falhaAjuda)
        platform::MsgBox(falhaAjuda->texto(), platform::vbCritical, platform::kTituloPadrao);
}

void CarregaDicas(QWidget* parent)
{
    ofereceDica(Dica::Geral, parent);
}
void ExibeDicaReserva(QWidget* parent)
{
    ofereceDica(Dica::Reserva, parent);
}
void ExibeDicaGeologia(QWidget* parent)
{
    ofereceDica(Dica::Geologia, parent);
}

} // namespace zev
