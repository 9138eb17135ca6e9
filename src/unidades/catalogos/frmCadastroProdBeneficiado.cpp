#include "unidades/catalogos/frmCadastroProdBeneficiado.h"

#include "controls/GradeLista.h"
#include "controls/MaquinaModos.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>

namespace zev {

frmCadastroProdBeneficiado::frmCadastroProdBeneficiado(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_layout(this)
{
    setObjectName(QStringLiteral("frmCadastroProdBeneficiado"));
    setWindowTitle(QStringLiteral("Cadastro de Produto Beneficiado"));
    setFixedSize(platform::px(6135), platform::px(4200));
    using T = TipoControle;
    // clang-format off
    m_layout.cria({
        {QStringLiteral("Label1"), T::Rotulo, QStringLiteral("Produto Beneficiado:"), 120, 660, 1695, 195},
        {QStringLiteral("txtCadastroProdBeneficiado"), T::Texto, {}, 1860, 615, 4095, 315},
        {QStringLiteral("Label2"), T::Rotulo, QStringLiteral("Unidade:"), 120, 1080, 1695, 195},
        {QStringLiteral("cmbUnidade"), T::Combo, {}, 1860, 1035, 1455, 315},
        {QStringLiteral("TDBGrid1"), T::GradeLista, {}, 120, 1500, 5835, 2520},
    });
    // clang-format on
    TDBGrid1()->defineColunas({{QStringLiteral("DescProdutoBeneficiado"), QStringLiteral("Produto Beneficiado"), 3900},
                               {QStringLiteral("Unidade"), QStringLiteral("Unidade"), 1400}});
    // Its buttons act on nothing.
    m_barra = CriaBarraRegistro(this, QStringLiteral("ToolbarProdBenef"));
    m_barra->move(platform::px(120), platform::px(120));
    m_barra->resize(m_barra->sizeHint());
}

QLineEdit* frmCadastroProdBeneficiado::txtCadastroProdBeneficiado() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("txtCadastroProdBeneficiado"));
}

QComboBox* frmCadastroProdBeneficiado::cmbUnidade() const
{
    return m_layout.controle<QComboBox>(QStringLiteral("cmbUnidade"));
}

GradeLista* frmCadastroProdBeneficiado::TDBGrid1() const
{
    return m_layout.controle<GradeLista>(QStringLiteral("TDBGrid1"));
}

} // namespace zev
