/*
 * Builds a modal dialog of fixed size with two read-only tables, one above the other, fills them,
 * and prints them on request. The constructor has the layout create the controls from a list of
 * named items, styles them, connects the buttons and calls Form_Load last. Form_Load ties each
 * grid to a table of m_montagem and then runs the assembly, so that rows reach the grids as they
 * are written. Both closing buttons accept the dialog, so the difference between them lies in
 * blnOK, blnFechar and the GravarZEV of the delivery run. Controls are found by name, which works
 * once the layout has created them.
 */
#include "reportfiles/frmResumoZEV2.h"

#include "controls/GradeMatriz.h"
#include "controls/ImpressaoGrade.h"
#include "controls/MarcasFalha.h"
#include "controls/PreenchimentoGrade.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "platform/Mensagens.h"
#include "platform/Relogio.h"
#include "platform/Twips.h"
#include "reportfiles/frmResumoZEV.h"

#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

namespace zev {

using namespace platform;

namespace {

const QString kTitulo = QStringLiteral("Resumo do ZEV");

// Changes size and weight on a copy of the label's own font, so the family and other traits stay
// as they were.
void ajustaFonte(QLabel* rotulo, double pontos, bool negrito)
{
    QFont fonte = rotulo->font();
    fonte.setPointSizeF(pontos);
    fonte.setBold(negrito);
    rotulo->setFont(fonte);
}

} // namespace

// m_montagem takes its key from the member m_relatorio, not from the parameter, which has been
// moved from by then. This relies on m_relatorio being declared before m_montagem in the class.
frmResumoZEV2::frmResumoZEV2(RelatorioExaminado relatorio, EnvioZev* envio, qint64 intErros, QWidget* parent)
    : QDialog(parent), m_relatorio(std::move(relatorio)), m_envio(envio), m_erros(intErros), m_layout(this),
      m_montagem(m_relatorio.chave)
{
    setObjectName(QStringLiteral("frmResumoZEV2"));
    setWindowTitle(kTitulo);
    setModal(true);
    // Same units as the item list below: the grids end at 120 + 10990 = 11110 across and the
    // button frame at 10020 + 615 = 10635 down, both inside the window.
    setFixedSize(px(11145), px(10845));
    const QString moldura = QStringLiteral("fraMensagem");
    const QString botoes = QStringLiteral("fraBotoes");
    // clang-format off
    QList<ItemLayout> itens{
        {QStringLiteral("lblResumo"), TipoControle::Rotulo, QStringLiteral("RESUMO DAS INFORMAÇÕES DESTE ZEV"),
         120, 120, 10935, 240},
        {QStringLiteral("TdbgResumo"), TipoControle::GradeMatriz, {}, 120, 360, 10990, 4335},
        {QStringLiteral("TdbgResumoAgua"), TipoControle::GradeMatriz, {}, 120, 4920, 10990, 3135},
        {moldura, TipoControle::Moldura, {}, 120, 8160, 10935, 1800},
        {QStringLiteral("lblAtencao"), TipoControle::Rotulo, QStringLiteral("ATENÇÃO "), 0, 180, 10935, 240, 0, moldura},
    };
    // clang-format on
    // The explanation under the notice, a line each.
    const QStringList explicacao{
        QStringLiteral(
            "Este relatório tem como objetivo apresentar um resumo das informações operacionais e comerciais"),
        QStringLiteral("presentes neste ZEV, conforme preenchido pelo Declarante."),
        QStringLiteral("Caso constate alguma inconsistência, feche esta tela e retorne ao preenchimento do ZEV,"),
        QStringLiteral("efetuando as correções/alterações que se fizerem necessárias nos campos correspondentes."),
        QStringLiteral("Caso as informações fornecidas estejam corretas, clique em  OK  para prosseguir."),
    };
    // The names count from 1, as the styling loop below expects. The tops run from 480 to 480 +
    // 240 * 4 = 1440, so the fifth line ends at 1680, inside the 1800 of its frame; a seventh line
    // would not fit.
    for (int i = 0; i < explicacao.size(); ++i)
        itens.append({QStringLiteral("lblTexto%1").arg(i + 1), TipoControle::Rotulo, explicacao.at(i), 0, 480 + 240 * i,
                      10935, 240, 0, moldura});
    // clang-format off
    itens += QList<ItemLayout>{
        {botoes, TipoControle::Moldura, {}, 120, 10020, 10935, 615},
        {QStringLiteral("cmdFechar"), TipoControle::Botao, QStringLiteral("&Fechar"), 2760, 180, 1440, 375, 0, botoes},
        {QStringLiteral("cmdOk"), TipoControle::Botao, QStringLiteral("&OK"), 4800, 180, 1200, 375, 0, botoes},
        {QStringLiteral("cmdImprimir"), TipoControle::Botao, QStringLiteral("&Imprimir"), 6480, 180, 1440, 375, 0,
         botoes},
        {QStringLiteral("lblStatus"), TipoControle::Rotulo, {}, 8160, 240, 2600, 255, 0, botoes},
    };
    // clang-format on
    m_layout.cria(itens);
    // The controls exist from here on; a lookup placed before the layout call would have nothing
    // to find.
    const QString destaque = QStringLiteral("color: palette(highlight);");
    auto* titulo = m_layout.controle<QLabel>(QStringLiteral("lblResumo"));
    ajustaFonte(titulo, 9.75, true);
    titulo->setStyleSheet(destaque);
    for (int i = 1; i <= explicacao.size(); ++i) {
        auto* rotulo = m_layout.controle<QLabel>(QStringLiteral("lblTexto%1").arg(i));
        rotulo->setAlignment(Qt::AlignCenter);
        rotulo->setStyleSheet(destaque);
    }
    // The notice is steady here: red, bold, and no timer.
    lblAtencao()->setAlignment(Qt::AlignCenter);
    ajustaFonte(lblAtencao(), 8.25, true);
    lblAtencao()->setStyleSheet(QStringLiteral("color: #FF0000;"));

    connect(cmdOk(), &QPushButton::clicked, this, &frmResumoZEV2::cmdOk_Click);
    connect(cmdFechar(), &QPushButton::clicked, this, &frmResumoZEV2::cmdFechar_Click);
    connect(cmdImprimir(), &QPushButton::clicked, this, &frmResumoZEV2::cmdImprimir_Click);
    // Last, because it needs both grids created and writes through the finished members.
    Form_Load();
}

frmResumoZEV2::~frmResumoZEV2() = default;

// This and the accessors below look the control up by its item name at each call, so a name
// changed in the constructor's list has to change here too.
GradeMatriz* frmResumoZEV2::TdbgResumo() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("TdbgResumo"));
}

GradeMatriz* frmResumoZEV2::TdbgResumoAgua() const
{
    return m_layout.controle<GradeMatriz>(QStringLiteral("TdbgResumoAgua"));
}

QPushButton* frmResumoZEV2::cmdOk() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdOk"));
}

QPushButton* frmResumoZEV2::cmdFechar() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdFechar"));
}

QPushButton* frmResumoZEV2::cmdImprimir() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdImprimir"));
}

QLabel* frmResumoZEV2::lblAtencao() const
{
    return m_layout.controle<QLabel>(QStringLiteral("lblAtencao"));
}

void frmResumoZEV2::Form_Load()
{
    // Offsets are taken from the primary screen's own corner, which need not be at 0, 0 on a
    // desktop of several screens. Without a screen the position is left to the window system.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->geometry().left() + px(2800), tela->geometry().top() + px(80));
    // The general grid takes the summary's column settings; the water grid keeps the plain ones.
    const QColor barra(200, 200, 200);
    const QColor janela = palette().color(QPalette::Base);
    TdbgResumo()->defineColunas({
        ColunaGrade(QString(), 4980).direita().trava().fundo(barra),
        ColunaGrade(QStringLiteral("Resultado"), 3720).direita().trava().fundo(barra),
        ColunaGrade(QString(), 1710).direita().trava().fundo(janela),
    });
    // Same widths as the general grid, so the columns of the two tables line up: 4980 + 3720 +
    // 1710 = 10410 of the 10990 each grid has.
    TdbgResumoAgua()->defineColunas({
        ColunaGrade(QString(), 4980).trava(),
        ColunaGrade(QStringLiteral("Resultado"), 3720).trava(),
        ColunaGrade(QString(), 1710).trava(),
    });
    for (GradeMatriz* grade : {TdbgResumo(), TdbgResumoAgua()}) {
        grade->setSomenteLeitura(true);
        grade->setSeletoresRegistro(true);
    }
    // The tables are attached before the assembly runs, since the grids are refreshed while it
    // writes.
    TdbgResumo()->setMatriz(m_montagem.tabela());
    TdbgResumoAgua()->setMatriz(m_montagem.tabelaAgua());
    // The grids grow while the tables are built, a few times a second rather than row by row.
    PreenchimentoGrade geral(TdbgResumo());
    PreenchimentoGrade agua(TdbgResumoAgua());
    // The callback tells the tables apart by address: the general one goes to its own helper, any
    // other to the water helper.
    m_montagem.aoEscrever([this, &geral, &agua](const MatrizGrade& tabela, int linha) {
        (&tabela == m_montagem.tabela().get() ? geral : agua).escreveu(linha);
    });
    // A failed assembly is reported but does not stop the load; the grids are still brought up to
    // date below.
    if (!m_montagem.monta())
        MostraErroBanco(m_montagem.erro(), kTitulo);
    // The callback holds references to geral and agua, which end with this method, so it has to be
    // removed before returning.
    m_montagem.aoEscrever({});
    geral.mostra();
    agua.mostra();
}

// Exactly one of the two flags is true after either button. Closing by Escape or the window frame
// goes through neither handler, so the flags and GravarZEV keep their earlier values.
void frmResumoZEV2::cmdOk_Click()
{
    blnOK = true;
    blnFechar = false;
    if (m_envio)
        m_envio->GravarZEV = g.gblnResumoEnvio;
    accept();
}

void frmResumoZEV2::cmdFechar_Click()
{
    blnFechar = true;
    blnOK = false;
    // With no errors this is true whatever the global flag says; with 3 errors it is true only if
    // gblnResumoEnvio is.
    if (m_envio)
        m_envio->GravarZEV = m_erros < 1 || g.gblnResumoEnvio;
    accept();
}

void frmResumoZEV2::cmdImprimir_Click()
{
    ConfiguracaoImpressao configuracao;
    configuracao.cabecalho = QStringLiteral("RESUMO DAS INFORMAÇÕES DESTE ZEV  ");
    configuracao.rodape = QStringLiteral("Ano-Base :") + m_relatorio.chave.anoBase + QString(5, QLatin1Char(' ')) +
                          QStringLiteral("Empresa  :") + m_relatorio.nome + QStringLiteral(" - ") +
                          m_relatorio.chave.declarante;
    configuracao.nomeDocumento = kTitulo;
    // Read once, so the file names of both printouts carry the same moment.
    const QDateTime agora = Agora();
    // The second item of each pair goes into the file name; declarant and moment are the same for
    // both, so this name is what keeps the files apart.
    const QList<std::pair<GradeMatriz*, QString>> impressoes{
        {TdbgResumo(), QStringLiteral("ResumoZEV2")},
        {TdbgResumoAgua(), QStringLiteral("ResumoZEV2_Agua")},
    };
    QStringList arquivos;
    for (const auto& [grade, nome] : impressoes) {
        const auto impressora = ImpressaoGrade::impressoraPadrao(
            frmResumoZEV::CaminhoImpressao(m_relatorio.pastaPrograma, nome, m_relatorio.chave.declarante, agora));
        QString erro;
        if (!ImpressaoGrade::imprime(grade->tabela(), configuracao, *impressora, &erro)) {
            MsgBox(QStringLiteral("Não é possível imprimir. Erro: ") + erro, vbCritical, kTitulo);
            // Leaves the loop rather than the method, so that the notice after it still runs.
            break;
        }
        // The name is empty when the output went to a real printer, which leaves no file to tell
        // about.
        if (!impressora->outputFileName().isEmpty())
            arquivos << impressora->outputFileName();
    }
    // The files written before a printout failed are told too.
    if (!arquivos.isEmpty())
        MsgBox(ImpressaoGrade::avisoArquivos(arquivos), vbInformation, kTitulo);
}

} // namespace zev
