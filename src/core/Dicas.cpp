#include "core/Dicas.h"

#include "core/BancoDados.h"

#include <QCheckBox>
#include <QDebug>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>

namespace zev {

namespace {

struct DefinicaoDica {
    const char* formulario;
    const char* coluna;
    QString titulo;
    QStringList textos;
};

const DefinicaoDica& definicao(Dica dica)
{
    // clang-format off
    static const QList<DefinicaoDica> dicas = {
        {"frmInfoGerais", "Dicas", QStringLiteral("Dicas de Operação"),
         {QStringLiteral("Recomenda-se a utilização de monitores com resolução 1024 x 768 pixels."),
          QStringLiteral("Para obter informações de preenchimento da tela ativa, pressione F1 ou o botão de Help na barra de ferramentas."),
          QStringLiteral("Para desfazer a seleção de informação de Caixas de Seleção, basta pressionar a tecla <Delete> com o foco neste objeto."),
          QStringLiteral("Ao longo do preenchimento do ZEV, verifique os erros e avisos deste por meio da opção \"Verificar Pendências\".")}},
        {"frmInfoAgrupamentoLavra", "AgrupamentoLavra", QStringLiteral("Agrupamento VELM's - Minas"),
         {QStringLiteral("A próxima tela correlaciona cada processo VELM informado na Caracterização Legal (exceto água mineral ou "
                         "potável de mesa) com as minas cadastradas nos Dados Básicos das Minas. Esta correlação e sua exatidão são "
                         "essenciais para o preenchimento e a seleção de dados no sistema: uma mina pode agrupar vários títulos "
                         "minerários e um título pode conter várias minas, de modo que um processo VELM pode estar relacionado a "
                         "várias minas.")}},
        {"frmInfoAgrupamentoAgua", "AgrupamentoAgua",
         QStringLiteral("Agrupamento VELM´s - Complexo de Aproveitamento da(s) Fonte(s)"),
         {QStringLiteral("A próxima tela correlaciona cada processo VELM de água mineral ou potável de mesa com os \"complexos\" de "
                         "envasamento e/ou balneário. Esta correlação e sua exatidão são essenciais para o preenchimento e a seleção "
                         "de dados no sistema: um complexo pode agrupar vários títulos e um título pode conter vários complexos.")}},
        {"frmInfoReserva", "ReservaMineral", QStringLiteral("Minérios e Substâncias"),
         {QStringLiteral("Na próxima tela o declarante correlaciona cada minério existente com a(s) substância(s) a que se refere e "
                         "informa as reservas minerais ao final do ano base. Para cada processo VELM de uma mina, selecione um minério "
                         "por vez com todas as substâncias úteis de valor econômico a que ele se refere.")}},
        {"frmInfoRetificacao", "Retificacao", QStringLiteral("ZEV Retificador"),
         {QStringLiteral("Entende-se por ZEV Retificador, o Quelvarin que se destina a retificar informações declaradas em ZEV "
                         "anteriormente elaborado através deste aplicativo e que já foi transmitido via Internet para o VELM."),
          QStringLiteral("Um ZEV Retificador substitui por completo as informações do ZEV anteriormente apresentado, preservando, no "
                         "entanto, para cada VELM nele presente a data e hora da primeira trasmissão.")}},
        {"frmInfoGeologia", "Geologia", QStringLiteral("Minérios"),
         {QStringLiteral("Na próxima tela selecione o(s) minério(s) da mina, incluindo quantos existirem; em seguida, quando "
                         "solicitado, registre as características físicas e químicas da mineralização principal e pressione o botão "
                         "salvar.")}},
        {"frmInfoSubstancias", "Substancia", QStringLiteral("Substâncias"),
         {QStringLiteral("Esta tela reúne todos os processos VELM com título minerário, ativos ou não, de um mesmo titular ou "
                         "arrendatário (CNPJ ou CPF) em todo o país: todos os títulos de um titular compõem um único ZEV. Uma empresa "
                         "com CNPJs diferentes em estados diferentes pode entregar um ZEV por CNPJ, como declarantes distintos, o que o "
                         "VELM recomenda. Selecione as substâncias do título e as demais substâncias de valor econômico de cada "
                         "processo, mesmo as ainda não aditadas ao título. As unidades de medida das substâncias escolhidas serão as "
                         "usadas depois nas reservas e na produção bruta. Certifique-se de que os dados estão corretos.")}},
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
    QSqlQuery q(Conexao());
    // The column name comes from the fixed table above, never from input.
    const QString coluna = ColunaDica(dica);
    if (!q.exec(QStringLiteral("SELECT %1 FROM tb_tela_dicas WHERE %1 = 1").arg(coluna))) {
        qWarning() << "tb_tela_dicas:" << q.lastError().text();
        return false;
    }
    return !q.next();
}

bool GravaEscolhaDica(Dica dica, bool naoMostrarMais)
{
    const QString coluna = ColunaDica(dica);
    QSqlQuery q(Conexao());
    return naoMostrarMais ? q.exec(QStringLiteral("INSERT INTO tb_tela_dicas (%1) VALUES (1)").arg(coluna))
                          : q.exec(QStringLiteral("DELETE FROM tb_tela_dicas WHERE %1 = 1").arg(coluna));
}

DialogoDica::DialogoDica(Dica dica, QWidget* parent) : QDialog(parent), m_dica(dica)
{
    const DefinicaoDica& def = definicao(dica);
    setObjectName(QString::fromLatin1(def.formulario));
    setWindowTitle(QStringLiteral("Quelvarin - ZEV"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* frameLayout = new QVBoxLayout(frame);
    auto* titulo = new QLabel(def.titulo, frame);
    titulo->setObjectName(QStringLiteral("Label3"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    negrito.setPointSize(12);
    titulo->setFont(negrito);
    titulo->setForegroundRole(QPalette::Highlight);
    frameLayout->addWidget(titulo);
    int n = 0;
    for (const QString& texto : def.textos) {
        auto* label = new QLabel(texto, frame);
        label->setObjectName(QStringLiteral("Label%1").arg(n == 0 ? 1 : n + 3));
        label->setWordWrap(true);
        if (dica == Dica::Geral)
            label->setForegroundRole(QPalette::Highlight);
        frameLayout->addWidget(label);
        if (dica == Dica::Retificacao && n == 0) {
            auto* atencao = new QLabel(QStringLiteral("Atenção !"), frame);
            atencao->setObjectName(QStringLiteral("Label7"));
            atencao->setFont(negrito);
            atencao->setStyleSheet(QStringLiteral("color: #C00000"));
            frameLayout->addWidget(atencao);
            auto* timer = new QTimer(this);
            timer->setObjectName(QStringLiteral("Timer1"));
            auto contador = std::make_shared<int>(0);
            connect(timer, &QTimer::timeout, atencao,
                    [atencao, contador] { atencao->setVisible(++*contador % 2 != 0); });
            timer->start(750);
        }
        ++n;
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
    setFixedWidth(520);
}

void DialogoDica::Command1_Click()
{
    if (!GravaEscolhaDica(m_dica, m_check->isChecked()))
        qWarning() << "tb_tela_dicas: the tip's switch could not be written";
    accept();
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
