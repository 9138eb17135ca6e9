/*
 * Builds a modal window of fixed size out of a table of controls and fills it once, in the
 * constructor, from the details handed to it. The getters find the controls again by name in the
 * layout, so the constructor creates the table first and uses them after it. No later step reads a
 * value back from the fields; the caller learns nothing but that the dialog has closed.
 */
#include "unidades/agrupamento/DetalhesAgrupamento.h"

#include "controls/CampoMascara.h"
#include "controls/Teclado.h"
#include "platform/Twips.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zev {

using namespace platform;

DetalhesAgrupamento::DetalhesAgrupamento(const unidades::DetalhesVELM& detalhes, const QString& nome, QWidget* parent)
    : QDialog(parent), m_layout(this)
{
    setObjectName(nome);
    setWindowTitle(QStringLiteral("Detalhes do VELM"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(true);
    // The window is 60 twips wider and higher than the frame's far edges: 60 + 6420 + 60 = 6540
    // across and 3765 + 60 = 3825 down.
    setFixedSize(px(6540), px(3825));
    const QString f1 = QStringLiteral("Frame1");
    using T = TipoControle;
    // clang-format off
    m_layout.cria({
        {f1, T::Moldura, {}, 60, 0, 6420, 3765},
        {QStringLiteral("Label1"), T::Rotulo, QStringLiteral("VELM:"), 120, 240, 1575, 195, 0, f1},
        {QStringLiteral("MskVELM"), T::Mascara, QStringLiteral("###.###/####"), 120, 480, 1575, 315, 0, f1},
        {QStringLiteral("Label2"), T::Rotulo, QStringLiteral("Diploma Legal:"), 120, 880, 3015, 195, 0, f1},
        {QStringLiteral("txtDiploma"), T::Texto, {}, 120, 1120, 6135, 315, 0, f1},
        {QStringLiteral("Label3"), T::Rotulo, QStringLiteral("Substância(s):"), 120, 1560, 3015, 195, 0, f1},
        {QStringLiteral("lstSubstancia"), T::Lista, {}, 120, 1800, 3015, 1815, 0, f1},
        {QStringLiteral("Label4"), T::Rotulo, QStringLiteral("UF - Município(s):"), 3240, 1560, 3015, 195, 0, f1},
        {QStringLiteral("LstMunicipio"), T::Lista, {}, 3240, 1800, 3015, 1815, 0, f1},
        {QStringLiteral("cmdOk"), T::Botao, QStringLiteral("OK"), 4920, 360, 1335, 375, 0, f1},
    });
    // clang-format on
    MskVELM()->setTexto(detalhes.processo);
    txtDiploma()->setText(detalhes.diploma);
    for (const direitos::ItemLista& s : detalhes.substancias) {
        // Constructing the item with the list as parent appends it and gives the list ownership,
        // so nothing here deletes it. The datum's id travels with the text under Qt::UserRole.
        auto* item = new QListWidgetItem(s.texto, lstSubstancia());
        item->setData(Qt::UserRole, s.id);
    }
    for (const direitos::ItemLista& m : detalhes.municipios) {
        auto* item = new QListWidgetItem(m.texto, LstMunicipio());
        item->setData(Qt::UserRole, m.id);
    }
    // Shown to be read: nothing typed reaches the two fields, and everything reads in black. Esc closes the dialog
    // as OK does.
    connect(MskVELM(), &CampoMascara::TeclaDigitada, this, [](int& caractere) {
        // The code arrives by reference, so writing 0 changes the value the emitting field goes on
        // with. Esc is left as it came.
        if (caractere != teclado::vbKeyEscape)
            caractere = 0;
    });
    connect(MskVELM(), &CampoMascara::TeclaPressionada, this, [](int& codigo, int) {
        // Delete is caught by its key code in this second signal, apart from the typed characters
        // handled above.
        if (codigo == teclado::vbKeyDelete)
            codigo = 0;
    });
    MskVELM()->setReadOnly(true);
    txtDiploma()->setReadOnly(true);
    for (QWidget* campo : {static_cast<QWidget*>(MskVELM()), static_cast<QWidget*>(txtDiploma()),
                           static_cast<QWidget*>(lstSubstancia()), static_cast<QWidget*>(LstMunicipio())}) {
        // Works on a copy of the field's own palette, so that the text colour alone changes and
        // the other roles stay as they were.
        QPalette paleta = campo->palette();
        paleta.setColor(QPalette::Text, Qt::black);
        campo->setPalette(paleta);
    }
    cmdOk()->setDefault(true);
    connect(cmdOk(), &QPushButton::clicked, this, &QDialog::accept);
}

CampoMascara* DetalhesAgrupamento::MskVELM() const
{
    // The name must match the one in the constructor's table letter for letter; a control renamed
    // there has to be renamed in its getter too.
    return m_layout.controle<CampoMascara>(QStringLiteral("MskVELM"));
}

QLineEdit* DetalhesAgrupamento::txtDiploma() const
{
    return m_layout.controle<QLineEdit>(QStringLiteral("txtDiploma"));
}

QListWidget* DetalhesAgrupamento::lstSubstancia() const
{
    return m_layout.controle<QListWidget>(QStringLiteral("lstSubstancia"));
}

QListWidget* DetalhesAgrupamento::LstMunicipio() const
{
    return m_layout.controle<QListWidget>(QStringLiteral("LstMunicipio"));
}

QPushButton* DetalhesAgrupamento::cmdOk() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdOk"));
}

} // namespace zev
