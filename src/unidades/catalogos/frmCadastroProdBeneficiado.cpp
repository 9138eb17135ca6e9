/*
 * Builds a fixed-size dialog from a table of control positions and offers two ways to show it.
 * Mostra keeps one modeless instance in a guarded static pointer, while Abre runs a new one
 * modally on each call; both take the opener's top-level window as parent, or none when the opener
 * is null.
 */
#include "unidades/catalogos/frmCadastroProdBeneficiado.h"

#include "controls/GradeMatriz.h"
#include "controls/JanelaDoRelatorio.h"
#include "controls/MaquinaModos.h"
#include "controls/MarcasFalha.h"
#include "controls/MostraJanela.h"
#include "controls/RegraDigitacao.h"
#include "platform/Twips.h"

#include <QLineEdit>
#include <QPointer>

namespace zev {

using namespace platform;

frmCadastroProdBeneficiado::frmCadastroProdBeneficiado(QWidget* parent) : QDialog(parent), m_layout(this)
{
    setObjectName(QStringLiteral("frmCadastroProdBeneficiado"));
    setWindowTitle(QStringLiteral("Cadastro de Produto Beneficiado"));
    // These flags replace the dialog's default ones, so the title bar carries a title and a close
    // button and nothing to resize or maximize with.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    // The size leaves a margin of 60 around the content: 60 + 5880 + 60 = 6000 across, and 1980 +
    // 2580 + 60 = 4620 down to below the grid.
    setFixedSize(px(6000), px(4620));
    // Gone once closed.
    setAttribute(Qt::WA_DeleteOnClose);
    MarcaJanelaDoRelatorio(this);
    // Rows that end in this name are children of the frame and are placed from its corner: Label1
    // at 240 would otherwise lie above the frame, which starts at 540.
    const QString f1 = QStringLiteral("Frame1");
    // clang-format off
    m_layout.cria({
        {f1, TipoControle::Moldura, {}, 60, 540, 5880, 1380},
        {QStringLiteral("Label1"), TipoControle::Rotulo, QStringLiteral("Produto Beneficiado:"), 120, 240, 3900, 195, 0, f1},
        {QStringLiteral("txtCadastroProdBeneficiado"), TipoControle::Texto, {}, 120, 480, 3900, 315, 0, f1},
        {QStringLiteral("Label2"), TipoControle::Rotulo, QStringLiteral("Unidade:"), 4200, 240, 1500, 195, 0, f1},
        {QStringLiteral("cmbUnidade"), TipoControle::Combo, {}, 4200, 480, 1500, 315, 0, f1},
        {QStringLiteral("TDBGrid1"), TipoControle::GradeMatriz, {}, 60, 1980, 5880, 2580},
    });
    // clang-format on
    auto* nome = m_layout.controle<QLineEdit>(QStringLiteral("txtCadastroProdBeneficiado"));
    PintaFundo(nome, QColor(0xFF, 0xFF, 0xE1));
    // A one-line name: a pasted text goes in without its line breaks.
    AplicaRegra(nome, {});
    auto* grade = m_layout.controle<GradeMatriz>(QStringLiteral("TDBGrid1"));
    grade->defineColunas(
        {ColunaGrade(QStringLiteral("Produto Beneficiado"), 3900), ColunaGrade(QStringLiteral("Unidade"), 1500)});
    grade->setSomenteLeitura(true);
    // The record tool bar stands as the catalogue's other forms show it; its buttons do nothing.
    CriaBarraRegistro(this, QStringLiteral("ToolbarProdBenef"), 60, 60, [](int) {});
}

frmCadastroProdBeneficiado* frmCadastroProdBeneficiado::Mostra(QWidget* abridor)
{
    // Closing deletes the dialog, and QPointer then turns null by itself, so the next call builds
    // a new one; a plain pointer would be left dangling.
    static QPointer<frmCadastroProdBeneficiado> instancia;
    // The opener counts just when the dialog is created: one that is already open keeps its first
    // parent.
    if (instancia.isNull())
        instancia = new frmCadastroProdBeneficiado(abridor != nullptr ? abridor->window() : nullptr);
    MostraAFrente(instancia);
    return instancia.data();
}

void frmCadastroProdBeneficiado::Abre(QWidget* abridor)
{
    // No delete belongs after exec: WA_DeleteOnClose frees the dialog as exec ends, so the pointer
    // must not be used from then on.
    auto* dialogo = new frmCadastroProdBeneficiado(abridor != nullptr ? abridor->window() : nullptr);
    dialogo->exec();
}

} // namespace zev
