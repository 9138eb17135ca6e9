/*
 * Shows and edits the two closing texts of one report, whose key is taken when the screen is
 * built. The layout ties each text box to a member of Textos, so MontaTela and grava move both
 * texts at once between the screen and the storage functions. A save leaves its outcome in
 * m_sugestaoExistia and m_gravouLinhas, which AposGravar consumes to choose the message before it
 * reloads. InicioComando notes whether the command is Undo, and AjustaBotoes reads that note when
 * it sets the buttons.
 */
#include "registration/informacoes/frmInfAdicionais.h"

#include "controls/CaixaTextoTecnico.h"
#include "controls/Icones.h"
#include "controls/ItensLayout.h"
#include "core/EstadoGlobal.h"
#include "core/Falha.h"
#include "platform/Mensagens.h"
#include "registration/informacoes/InformacoesComplementares.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolBar>

namespace zev {

using namespace platform;

namespace {

const QString kLegenda = QStringLiteral("Informações Complementares / Sugestões");
const QString kTituloPergunta = QStringLiteral("Alteração de Informações Complementares / Sugestões");

// Ends in a space because the constructor appends the linked word "aqui" right after it.
const QString kAviso = QStringLiteral(
    "Esta pasta destina-se única e exclusivamente para o lançamento de dados adicionais que tenham por finalidade "
    "trazer esclarecimentos complementares sobre informações lançadas nos campos apropriados do ZEV, não "
    "destinando-se portanto à simples substituição dos campos do ZEV, sob pena de os dados aqui  lançados serem "
    "desconsiderados para efeito de fiscalização. Para maiores esclarecimentos consulte a Ajuda clicando ");

// The tool bar's place on the screen, in twips.
constexpr int kBarraLeft = 8520;
// Frame2 ends at 4320 + 1935 = 6255, so the bar starts 105 twips below it.
constexpr int kBarraTop = 6360;
// 8520 + 855 = 9375, the right edge of the frames (120 + 9255): a change of width needs a matching
// change of kBarraLeft.
constexpr int kLarguraBarra = 855;
constexpr int kAlturaBarra = 330;

} // namespace

// The button numbers in the loop count from 1 and the action list from 0, hence the subtraction:
// button 6 is action 5.
frmInfAdicionais::frmInfAdicionais(QWidget* parent)
    : TelaCapitulo(QStringLiteral("frmInfAdicionais"), kLegenda, parent), m_chave(g.chaveRelatorio()), m_layout(this)
{
    // Only Save and Undo: New and Delete, with the separators around them, have no place here.
    for (int indice : {1, 2, 5, 6})
        ToolbarZEV()->actions().at(indice - 1)->setVisible(false);
    botao(BotaoSalvar)->setToolTip(QStringLiteral("Salvar Informações Complementares / Sugestões"));
    botao(BotaoCancelar)->setToolTip(QStringLiteral("Cancelar Informações Complementares / Sugestões"));
    using T = TipoControle;
    const QString aviso = QStringLiteral("fraAviso");
    // Builds the control of the Image1 item. The label is a child of the widget passed in, which
    // therefore owns it.
    auto imagem = [this](QWidget* pai) {
        auto* rotulo = new QLabel(pai);
        rotulo->setPixmap(IconePadrao(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
        rotulo->setAlignment(Qt::AlignCenter);
        return rotulo;
    };
    // clang-format off
    m_layout.cria({
        {aviso, T::Moldura, {}, 120, 0, 9255, 1575},
        {QStringLiteral("lblAtencao"), T::Rotulo, QStringLiteral("Atenção"), 3960, 150, 1140, 375, 0, aviso},
        {QStringLiteral("Image1"), T::Outro, {}, 5160, 120, 480, 480, 0, aviso, imagem},
        {QStringLiteral("lblAviso"), T::Rotulo, {}, 120, 600, 9015, 855, 0, aviso},
        ItemMoldura("Frame1", "Informações Complementares", 120, 1800, 9255, 2415),
        ComCampo(ItemCaixaTexto("txtInformacaoAdicional", 120, 320, 9015, 1935, "Frame1"), &Textos::informacao),
        ItemMoldura("Frame2", "Sugestões e Críticas", 120, 4320, 9255, 1935),
        ComCampo(ItemCaixaTexto("txtSugestaoCritica", 120, 320, 9015, 1455, "Frame2"), &Textos::sugestao),
    });
    // clang-format on
    auto* atencao = m_layout.controle<QLabel>(QStringLiteral("lblAtencao"));
    QFont negrito = atencao->font();
    negrito.setPointSizeF(13.5);
    negrito.setBold(true);
    atencao->setFont(negrito);
    atencao->setAlignment(Qt::AlignCenter);
    atencao->setStyleSheet(QStringLiteral("color: #C00000;"));
    QLabel* notice = lblAviso();
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    notice->setTextFormat(Qt::RichText);
    const QString cor = palette().color(QPalette::Highlight).name();
    // The text is escaped before its double spaces are replaced; the other way round the & of
    // &nbsp; would itself be escaped. The replacement is needed because rich text collapses a run
    // of spaces into one. Both arguments go in with a single arg call, so a % sign in the notice
    // would not be taken for a placeholder.
    notice->setText(QStringLiteral("<span style=\"color:%1\">%2<a href=\"ajuda\" style=\"color:%1\"><b>aqui</b></a>"
                                   "</span>")
                        .arg(cor, kAviso.toHtmlEscaped().replace(QStringLiteral("  "), QStringLiteral("&nbsp; "))));
    notice->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // With external links off the label emits linkActivated instead of opening the address, so
    // "ajuda" is only a token and leads nowhere by itself.
    notice->setOpenExternalLinks(false);
    // The link asks the chapter's help as F1 on the screen does.
    connect(notice, &QLabel::linkActivated, this, [this] {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        // sendEvent returns after the event is handled, so the event can live on the stack;
        // postEvent would need one on the heap.
        QCoreApplication::sendEvent(this, &f1);
    });
    for (QPlainTextEdit* caixa : {txtInformacaoAdicional(), txtSugestaoCritica()}) {
        // Enter starts a new line; Tab moves on.
        MonitoraCampo(caixa);
    }
    // The screen's focus is the complementary information's.
    setFocusProxy(txtInformacaoAdicional());
    DefineTamanhoTwips(7280, 9675);
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
    // Comes last because loading fills controls that have to exist by then.
    Carrega();
}

// The name must match the one given to the layout in the constructor; the same holds for the two
// look-ups below.
QPlainTextEdit* frmInfAdicionais::txtInformacaoAdicional() const
{
    return m_layout.controle<QPlainTextEdit>(QStringLiteral("txtInformacaoAdicional"));
}

QPlainTextEdit* frmInfAdicionais::txtSugestaoCritica() const
{
    return m_layout.controle<QPlainTextEdit>(QStringLiteral("txtSugestaoCritica"));
}

QLabel* frmInfAdicionais::lblAviso() const
{
    return m_layout.controle<QLabel>(QStringLiteral("lblAviso"));
}

void frmInfAdicionais::resizeEvent(QResizeEvent* evento)
{
    TelaCapitulo::resizeEvent(evento);
    // Placed after the base class has handled the resize, so that this position is the one that
    // stays.
    PosicionaBarra(kBarraLeft, kBarraTop, kLarguraBarra, kAlturaBarra);
}

// When the read fails, the texts shown and m_armazenados keep their former values.
void frmInfAdicionais::MontaTela()
{
    InformacoesComplementares dados;
    QSqlError erro;
    if (!LeInformacoesComplementares(m_chave, dados, &erro)) {
        MostraErro(erro);
        return;
    }
    // Counts rows, not texts: a row whose text is empty still counts, so the result runs from 0 to
    // 2.
    m_armazenados = (dados.informacao ? 1 : 0) + (dados.sugestao ? 1 : 0);
    m_layout.mostra(Textos{dados.informacao.value_or(QString()), dados.sugestao.value_or(QString())});
}

void frmInfAdicionais::LimpaCampos()
{
    m_layout.mostra(Textos{});
}

// The outcome fields are set only on success; after a failure AposGravar finds no new value in
// m_sugestaoExistia.
bool frmInfAdicionais::grava()
{
    const Textos textos = m_layout.le(Textos{});
    bool existia = false;
    int linhas = 0;
    QSqlError erro;
    if (!GravaInformacoesComplementares(m_chave, textos.informacao, textos.sugestao, existia, &erro, &linhas)) {
        RegistraErro(erro);
        return false;
    }
    m_sugestaoExistia = existia;
    m_gravouLinhas = linhas > 0;
    return true;
}

// Insert and change share one path, because the storage function itself decides for each text
// whether to insert, rewrite or delete.
bool frmInfAdicionais::IncluirRegistro()
{
    return grava();
}

bool frmInfAdicionais::AlterarRegistro()
{
    return grava();
}

// Each exchange empties the field it reads, so a save is reported once. The message depends on the
// suggestions row alone: rewriting the complementary text of a report without suggestions still
// gives 101.
void frmInfAdicionais::AposGravar(int)
{
    const std::optional<bool> existia = std::exchange(m_sugestaoExistia, std::nullopt);
    if (!existia)
        return;
    // A save that found nothing to store and nothing to remove tells of no record.
    if (std::exchange(m_gravouLinhas, false))
        MsgBox(TextoMensagem(*existia ? 102 : 101), vbInformation, kLegenda);
    // What is stored now decides the next save and the state after an Undo.
    const auto mostrando = MostraRegistro();
    MontaTela();
}

void frmInfAdicionais::InicioComando(int indice)
{
    m_desfeito = indice == BotaoCancelar;
}

// The Vazio state can also come without an Undo, and then Save is left as the frame set it;
// m_desfeito tells the two cases apart.
void frmInfAdicionais::AjustaBotoes(EstadoBarra estado)
{
    botao(BotaoNovo)->setEnabled(false);
    botao(BotaoExcluir)->setEnabled(false);
    // Undo shows what is stored, and leaves nothing to save even when that is nothing.
    if (m_desfeito && estado == EstadoBarra::Vazio)
        botao(BotaoSalvar)->setEnabled(false);
}

void frmInfAdicionais::Form_Activate()
{
    txtInformacaoAdicional()->setFocus(Qt::OtherFocusReason);
}

// The conditions run in order: without changes nothing is asked, and the save runs only after a
// Yes. Answering No closes the screen and drops what was typed.
void frmInfAdicionais::closeEvent(QCloseEvent* evento)
{
    if (temAlteracoes() && MsgBox(TextoMensagem(105), vbQuestion + vbYesNo, kTituloPergunta) == vbYes &&
        !ExecutaComando(BotaoSalvar)) {
        // The texts were not stored: the screen stays, with what was typed.
        evento->ignore();
        // Without this return the accept below would cancel the ignore.
        return;
    }
    evento->accept();
}

} // namespace zev
