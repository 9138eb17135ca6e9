/*
 * Builds a modal dialog that shows the consolidated workforce figures in stacked grids: group
 * headings, column headings, the body and the totals. The constructor places the controls,
 * prepares the headings and the totals grid, reads the database and turns the result into
 * m_tabela, which mostraTabela then copies into the cells. The grids' column widths come from the
 * same three constants, so that their columns stay aligned with one another. The totals grid must
 * have its rows and columns before that copy, because mostraTabela fills its cells without
 * creating them.
 */
#include "unidades/maoobra/frmConsolidado.h"

#include "controls/AvisoPiscante.h"
#include "controls/GradeFlex.h"
#include "controls/MarcasFalha.h"
#include "controls/PosicaoJanela.h"
#include "platform/Twips.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace zev::unidades {

using namespace platform;

namespace {

const QString kLegenda = QStringLiteral("Relatório Consolidado de Mão-de-Obra");
const QColor kCinza(0xE0, 0xE0, 0xE0);

// The widths of the category, kind and semester columns, under the vertical rules that part the groups.
constexpr int kCategoria = 3000;
// Widths are in twips: 3000 + 770 + 8 × 650 = 8970, just inside the 9015 of the three wide grids.
// The vertical rules have their own positions in the constructor, so a change here has to be
// matched there: the semesters start at 90 + 3000 + 770 = 3860, beside the rule at 3870.
constexpr int kTipo = 770;
constexpr int kSemestre = 650;
// The rows' height, so that the eight categories fit the table's height; the rules between them are thin.
constexpr int kAlturaLinha = 200;
constexpr int kAlturaTotal = 260;

// The grids show what fits their place: the columns fill the width the rules part.
void semRolagem(GradeFlex* grade, bool vertical)
{
    // A view that is no scroll area is left as it is. With vertical true the vertical bar keeps
    // its policy and just the horizontal one is switched off.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(grade->visao())) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (!vertical)
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

QString brancos(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The semester headings of the four groups, each aligned as the marker says.
QString semestres(QChar alinhamento, int brancosNoFim)
{
    // Gives eight headings, two per group, in the form "^1º Sem |^2º Sem |^1º Sem ...". The
    // closing blanks end up in the last column alone.
    QStringList partes;
    for (int grupo = 0; grupo < 4; ++grupo)
        for (const char* semestre : {"1º Sem ", "2º Sem "})
            partes << alinhamento + QString::fromUtf8(semestre);
    return partes.join(QLatin1Char('|')) + brancos(brancosNoFim);
}

ItemLayout regua(const char* nome, int left, int height)
{
    ItemLayout item{QLatin1String(nome), TipoControle::Outro, {}, left, 480, 15, height};
    // The factory makes the frame as a child of the parent it receives, which therefore deletes
    // it.
    item.fabrica = [](QWidget* pai) {
        auto* linha = new QFrame(pai);
        linha->setFrameShape(QFrame::VLine);
        linha->setFrameShadow(QFrame::Plain);
        return linha;
    };
    return item;
}

QColor cor(FundoConsolidado fundo)
{
    switch (fundo) {
    case FundoConsolidado::Informacao:
        return QApplication::palette().color(QPalette::ToolTipBase);
    case FundoConsolidado::Cinza:
        return kCinza;
    case FundoConsolidado::Padrao:
        break;
    }
    // Padrao ends here with an invalid QColor, which stands for no colour of its own.
    return {};
}

} // namespace

frmConsolidado::frmConsolidado(const ChaveRelatorio& chave, QWidget* parent) : QDialog(parent), m_layout(this)
{
    setObjectName(QStringLiteral("frmConsolidado"));
    setWindowTitle(kLegenda);
    setModal(true);
    QFont fonte = font();
    fonte.setPointSizeF(8.25);
    setFont(fonte);
    setFixedSize(px(9195), px(7965));
    // clang-format off
    m_layout.cria({
        {QStringLiteral("MSFlexGrid1"), TipoControle::GradeFlex, {}, 3825, -30, 5280, 450},
        {QStringLiteral("Grid2"), TipoControle::GradeFlex, {}, 90, 240, 9015, 360},
        {QStringLiteral("Grid1"), TipoControle::GradeFlex, {}, 90, 495, 9015, 5535},
        {QStringLiteral("grdTotal"), TipoControle::GradeFlex, {}, 90, 5970, 9015, 825},
        regua("Frame5", 3110, 5490),
        regua("Frame2", 3870, 6255),
        regua("Frame1", 5160, 6255),
        regua("Frame3", 6450, 6285),
        regua("Frame4", 7740, 6285),
        {QStringLiteral("Label1"), TipoControle::Rotulo,
         brancos(25) +
             QStringLiteral("Este relatório tem por objetivo apresentar um resumo das informações sobre mão-de-obra "
                            "lançadas no ZEV. Certifique-se de que elas estão corretas, especialmente quanto à "
                            "ocorrência de duplicidade nas informações.") +
             brancos(6) +
             QStringLiteral("Caso deseje fazer algum ajuste ou prosseguir no preenchimento do ZEV basta fechar o "
                            "formulário"), 375, 6840, 8520, 735},
        {QStringLiteral("lblAtencao"), TipoControle::Rotulo, QStringLiteral("A t e n ç ã o :"), 360, 6835, 1215, 225},
        {QStringLiteral("Command1"), TipoControle::Botao, QStringLiteral("&Fechar"), 3840, 7480, 1215, 375},
    });
    // clang-format on
    auto* texto = m_layout.controle<QLabel>(QStringLiteral("Label1"));
    texto->setWordWrap(true);
    texto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    texto->setStyleSheet(QStringLiteral("color: palette(highlight);"));
    // This label lies over the top left corner of Label1 (360, 6835 against 375, 6840). The 25
    // blanks that open Label1's text leave room for it, and raise() keeps it in front; moving
    // either label or cutting the blanks makes the two texts collide.
    auto* atencao = m_layout.controle<QLabel>(QStringLiteral("lblAtencao"));
    atencao->setStyleSheet(QStringLiteral("font-weight: bold;"));
    atencao->raise();
    m_piscante = new AvisoPiscante(atencao, QStringLiteral("tmrTempo"));
    connect(Command1(), &QPushButton::clicked, this, &QDialog::accept);

    // The headings: the groups over their two semesters, and the columns.
    auto* grupos = m_layout.controle<GradeFlex>(QStringLiteral("MSFlexGrid1"));
    grupos->setLinhas(2);
    grupos->setFormatString(QStringLiteral("^Empregados") + brancos(7) + QStringLiteral("|^Terceirizados") +
                            brancos(5) + QStringLiteral("|^Cooperativados") + brancos(2) + QStringLiteral("|^Total") +
                            brancos(21));
    auto* colunas = m_layout.controle<GradeFlex>(QStringLiteral("Grid2"));
    colunas->setLinhas(2);
    colunas->setFormatString(QStringLiteral("Categorias") + brancos(47) + QStringLiteral("|Tipo") + brancos(8) +
                             QLatin1Char('|') + semestres(QLatin1Char('^'), 2));
    posiciona(colunas, 90, 240, 9015, 320);
    // The headings' blanks sized their columns; the columns take the rules' widths here, and the headings are
    // centred in them without their blanks.
    for (GradeFlex* cabecalho : {grupos, colunas})
        for (int c = 0; c < cabecalho->colunas(); ++c)
            cabecalho->setTexto(0, c, cabecalho->texto(0, c).trimmed());
    // A group heading spans its two semesters: 2 × 650 = 1300 twips, close to the 1290 between
    // neighbouring rules.
    for (int c = 0; c < 4; ++c)
        grupos->setLarguraColuna(c, 2 * kSemestre);
    colunas->setLarguraColuna(0, kCategoria);
    colunas->setLarguraColuna(1, kTipo);
    for (int c = 2; c < 10; ++c)
        colunas->setLarguraColuna(c, kSemestre);
    // DimensionandoGridTotal
    grdTotal()->setLinhasFixas(0);
    grdTotal()->setColunasFixas(0);
    grdTotal()->setColunas(10);
    grdTotal()->setLinhas(3);
    grdTotal()->setCorFundo(kCinza);
    grdTotal()->setLarguraColuna(0, kCategoria);
    grdTotal()->setLarguraColuna(1, kTipo);
    for (int c = 2; c < 10; ++c) {
        grdTotal()->setLarguraColuna(c, kSemestre);
        grdTotal()->setAlinhamentoColuna(c, Qt::AlignRight);
    }
    for (int l = 0; l < 3; ++l)
        grdTotal()->setAlturaLinha(l, kAlturaTotal);
    semRolagem(grupos, false);
    semRolagem(colunas, false);
    // Grid1 is the one grid that keeps its vertical scroll bar, for a table taller than its place.
    semRolagem(Grid1(), true);
    semRolagem(grdTotal(), false);

    DadosConsolidado dados;
    // A failed read is reported before the dialog appears, and construction then goes on with
    // whatever dados holds. If that makes a table without rows, mostraTabela leaves the grids
    // unfilled and the dialog still opens.
    QSqlError erro;
    if (!LeConsolidadoMaoObra(chave, dados, &erro))
        MostraErroBanco(erro, kLegenda);
    m_tabela = MontaConsolidado(dados);
    mostraTabela();
}

// The accessors look a control up by its name in the layout, so the names here must match those
// given to cria, and they can be used once cria has run.
GradeFlex* frmConsolidado::Grid1() const
{
    return m_layout.controle<GradeFlex>(QStringLiteral("Grid1"));
}

GradeFlex* frmConsolidado::grdTotal() const
{
    return m_layout.controle<GradeFlex>(QStringLiteral("grdTotal"));
}

QPushButton* frmConsolidado::Command1() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("Command1"));
}

void frmConsolidado::mostraTabela()
{
    GradeFlex* grade = Grid1();
    if (m_tabela.linhas() == 0)
        return;
    // The format string defines the eleven columns: Id, category, kind and eight semesters. The
    // widths its blanks suggest are then replaced by the constants, so they have to be set after
    // it.
    grade->setFormatString(QStringLiteral("Id |Categorias") + brancos(48) + QStringLiteral("|Tipo") + brancos(8) +
                           QLatin1Char('|') + semestres(QLatin1Char('>'), 0));
    // Zero width hides the Id column, and zero height below hides the heading row, since Grid2
    // already shows the headings above.
    grade->setLarguraColuna(0, 0);
    grade->setLarguraColuna(1, kCategoria);
    grade->setLarguraColuna(2, kTipo);
    for (int c = 3; c < TabelaConsolidado::kColunas; ++c)
        grade->setLarguraColuna(c, kSemestre);
    grade->setLinhas(m_tabela.linhas());
    grade->setAlturaLinha(0, 0);
    // Row 0 is the hidden heading, so copying starts at 1. Rows 4, 8, 12 and so on are the
    // separators, 60 high. In a table of 33 rows, row 32 is the last and keeps 200: 24 × 200 + 7 ×
    // 60 + 200 = 5420, which fits Grid1's 5535.
    for (int l = 1; l < m_tabela.linhas(); ++l) {
        for (int c = 0; c < TabelaConsolidado::kColunas; ++c) {
            grade->setTexto(l, c, m_tabela.celulas[l][static_cast<size_t>(c)]);
            grade->setCorFundoCelula(l, c, cor(m_tabela.fundos[l][static_cast<size_t>(c)]));
        }
        // Thin rules between the categories; the row after the last one keeps its height.
        grade->setAlturaLinha(l, l % 4 == 0 && l < m_tabela.linhas() - 1 ? 60 : kAlturaLinha);
    }
    // The three rows and ten columns are the size the constructor gave grdTotal; the limits in
    // both places must agree.
    for (int l = 0; l < 3; ++l)
        for (int c = 0; c < 10; ++c)
            grdTotal()->setTexto(l, c, m_tabela.totais[static_cast<size_t>(l)][static_cast<size_t>(c)]);
}

void frmConsolidado::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Centred on the screen, a little above the middle, and never off its top.
    if (const QScreen* tela = screen()) {
        // Subtracting the screen's own corner makes the position relative to that screen: on a
        // second screen starting at x = 1920 with no panel on its left, the offset is 0 and not
        // 1920. The frame's size is used so that the title bar counts in the centring.
        const QRect area = tela->availableGeometry();
        PosicionaNaTela(this, area.topLeft() - tela->geometry().topLeft() +
                                  QPoint((area.width() - frameGeometry().width()) / 2,
                                         (area.height() - frameGeometry().height()) / 2 - px(190)));
    }
}

void frmConsolidado::Mostra(const ChaveRelatorio& chave, QWidget* parent)
{
    // The dialog lives on the stack and exec() blocks until it is closed, so each call builds a
    // new one. The result of exec() is ignored, as there is nothing to confirm.
    frmConsolidado dialogo(chave, parent);
    dialogo.exec();
}

} // namespace zev::unidades
