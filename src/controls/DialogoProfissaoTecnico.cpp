/*
 * Builds a modal dialog for one or two free texts, its height and positions chosen by whether the
 * profession is asked, and returns them through done(), which OK, Cancelar, Esc and the close box
 * all reach. Both boxes exist in either case; without the profession its frame is just hidden, so
 * the rest of the code can read them without asking which form is shown. OK alone checks the boxes
 * first, and a click into one clears the marks that a refusal leaves.
 */
#include "controls/DialogoProfissaoTecnico.h"

#include "controls/CaixaTextoTecnico.h"
#include "controls/RegraCritica.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zev {

using namespace platform;

namespace {

constexpr int kLargura = 7620;

// Heights and tops that follow whether the profession is asked, in twips.
struct Disposicao {
    int altura; // the dialog's inner area
    int topoAto;
    int topoBotoes;
};
// Each set must keep the act's frame (1695 high) clear of the buttons (375 high). With the
// profession, its frame ends at 120 + 1425 = 1545, the act's runs from 1560 to 3255, and the
// buttons from 3360 to 3735 within 3840. Without it, the act's frame moves up to 120 and ends at
// 1815, and the buttons run from 1900 to 2275 within 2345.
constexpr Disposicao kComProfissao{3840, 1560, 3360};
constexpr Disposicao kSoAto{2345, 120, 1900};

} // namespace

FrmEspecificaRespTecnico::FrmEspecificaRespTecnico(Atuacao atuacao, const EspecificacaoTecnico& dada, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_layout(this), m_comProfissao(dada.comProfissao)
{
    setObjectName(QStringLiteral("FrmEspecificaRespTecnico"));
    setWindowTitle(QStringLiteral("Especificação - Responsável Técnico"));
    setModal(true);
    const Disposicao d = dada.comProfissao ? kComProfissao : kSoAto;
    setFixedSize(px(kLargura), px(d.altura));
    // The profession's frame is 30 twips shorter than drawn, which let it run 1 px into the act's frame.
    // clang-format off
    m_layout.cria({
        {QStringLiteral("fraEspecifProfissao"), TipoControle::Moldura, QStringLiteral("Profissão"), 22, 120, 7575, 1425},
        {QStringLiteral("lblEspecifProfissao"), TipoControle::Rotulo, QStringLiteral("Especifique a Profissão:"),
         120, 270, 7335, 225, 0, QStringLiteral("fraEspecifProfissao")},
        ItemCaixaTexto("txtEspecifProfissao", 120, 540, 7335, 795, "fraEspecifProfissao"),
        {QStringLiteral("fraEspecifAto"), TipoControle::Moldura, QStringLiteral("Ato CONFEA/CREA"), 22, d.topoAto, 7575, 1695},
        {QStringLiteral("lblEspecifAto"), TipoControle::Rotulo, {}, 120, 270, 7335, 435, 0, QStringLiteral("fraEspecifAto")},
        ItemCaixaTexto("txtEspecifAto", 120, 765, 7335, 795, "fraEspecifAto"),
        {QStringLiteral("cmdOk"), TipoControle::Botao, QStringLiteral("OK"), 2280, d.topoBotoes, 1215, 375},
        {QStringLiteral("cmdCancelar"), TipoControle::Botao, QStringLiteral("Cancelar"), 4080, d.topoBotoes, 1215, 375},
    });
    // clang-format on
    fraEspecifProfissao()->setVisible(dada.comProfissao);
    // Filled even while its frame is hidden, because done() reads both boxes: a profession that is
    // not asked about still comes back to the opener instead of being lost.
    txtEspecifProfissao()->setPlainText(dada.profissao);
    txtEspecifAto()->setPlainText(dada.ato);
    // The label is 435 twips high, against 225 for the one above the profession, to give the
    // wrapped sentence its room.
    lblEspecifAto()->setWordWrap(true);
    lblEspecifAto()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblEspecifAto()->setText(
        atuacao == Atuacao::ExecucaoLavra
            ? QStringLiteral("Especifique o ato do CONFEA/CREA que o autoriza ou autoriza a categoria a atuar como "
                             "responsável pela execução da lavra:")
            : QStringLiteral("Especifique o ato do CONFEA/CREA que o autoriza ou autoriza a categoria a atuar como "
                             "responsável pela elaboração do ZEV:"));

    // A click into either box takes the error mark off both.
    for (QPlainTextEdit* caixa : {txtEspecifProfissao(), txtEspecifAto()})
        caixa->viewport()->installEventFilter(this);
    connect(cmdOk(), &QPushButton::clicked, this, &FrmEspecificaRespTecnico::cmdOk_Click);
    connect(cmdCancelar(), &QPushButton::clicked, this, &QDialog::reject);
}

QGroupBox* FrmEspecificaRespTecnico::fraEspecifProfissao() const
{
    return m_layout.controle<QGroupBox>(QStringLiteral("fraEspecifProfissao"));
}

QGroupBox* FrmEspecificaRespTecnico::fraEspecifAto() const
{
    return m_layout.controle<QGroupBox>(QStringLiteral("fraEspecifAto"));
}

QLabel* FrmEspecificaRespTecnico::lblEspecifAto() const
{
    return m_layout.controle<QLabel>(QStringLiteral("lblEspecifAto"));
}

QPlainTextEdit* FrmEspecificaRespTecnico::txtEspecifProfissao() const
{
    return m_layout.controle<QPlainTextEdit>(QStringLiteral("txtEspecifProfissao"));
}

QPlainTextEdit* FrmEspecificaRespTecnico::txtEspecifAto() const
{
    return m_layout.controle<QPlainTextEdit>(QStringLiteral("txtEspecifAto"));
}

QPushButton* FrmEspecificaRespTecnico::cmdOk() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdOk"));
}

QPushButton* FrmEspecificaRespTecnico::cmdCancelar() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdCancelar"));
}

EspecificacaoTecnico FrmEspecificaRespTecnico::Mostra(Atuacao atuacao, const EspecificacaoTecnico& dada,
                                                      QWidget* parent)
{
    FrmEspecificaRespTecnico dialogo(atuacao, dada, parent);
    dialogo.exec();
    // Falls back on `dada` when the dialog was hidden without done(), so the opener never loses
    // its texts.
    return dialogo.devolvida().value_or(dada);
}

// The filter sits on the viewports because a QPlainTextEdit receives its mouse presses there, not
// on the box itself. It only repaints and then passes the event on to the base, so the click still
// places the caret.
bool FrmEspecificaRespTecnico::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonPress)
        for (QPlainTextEdit* caixa : {txtEspecifProfissao(), txtEspecifAto()})
            PintaFundo(caixa, CorFundoCampo(caixa));
    return QDialog::eventFilter(objeto, evento);
}

// Uses isHidden() rather than !isVisible(): a frame also counts as not visible while the dialog
// itself is not shown, which would skip the profession's check. The profession goes first and its
// refusal returns at once, so one message appears at a time.
bool FrmEspecificaRespTecnico::CriticaEspecificaRespTecnico()
{
    // The act is required whether the profession is asked or not.
    if (!fraEspecifProfissao()->isHidden() && RecusaVazio(txtEspecifProfissao(), windowTitle()))
        return false;
    return !RecusaVazio(txtEspecifAto(), windowTitle());
}

void FrmEspecificaRespTecnico::cmdOk_Click()
{
    if (CriticaEspecificaRespTecnico())
        accept();
}

void FrmEspecificaRespTecnico::done(int resultado)
{
    // The flag goes back as it came in, so the opener can overwrite its whole structure with the
    // result. Stored before the base call, which emits finished().
    m_devolvida =
        EspecificacaoTecnico{m_comProfissao, TextoDaCaixa(txtEspecifProfissao()), TextoDaCaixa(txtEspecifAto())};
    QDialog::done(resultado);
}

} // namespace zev
