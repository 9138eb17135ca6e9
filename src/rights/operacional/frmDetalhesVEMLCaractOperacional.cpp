/*
 * Builds a fixed-size dialog from the details handed to its constructor and reads nothing itself.
 * The constructor does the whole job in one pass: it lays the controls out by name, keeps pointers
 * to the four that show data, fills them once, and then closes them to typing. After that the
 * dialog holds no state beyond its widgets, so other details need a new dialog.
 */
#include "rights/operacional/frmDetalhesVEMLCaractOperacional.h"

#include "controls/CampoMascara.h"
#include "controls/LayoutTela.h"
#include "controls/Teclado.h"
#include "platform/Twips.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zev {

namespace {

// The item is created with the list as its parent, which appends it and hands over ownership, so
// nothing here deletes it. The list is not emptied first: a second call on the same list would add
// to its rows.
void listaItens(QListWidget* lista, const QList<direitos::ItemLista>& itens)
{
    for (const direitos::ItemLista& item : itens) {
        // The row carries its id under Qt::UserRole, apart from the text shown.
        auto* linha = new QListWidgetItem(item.texto, lista);
        linha->setData(Qt::UserRole, item.id);
    }
}

// Read-only fields keep the normal text colour.
void textoPreto(QWidget* campo)
{
    // palette() gives read access only, so a copy is changed and set back; the other colour roles
    // stay as they were.
    QPalette p = campo->palette();
    p.setColor(QPalette::Text, Qt::black);
    campo->setPalette(p);
}

} // namespace

frmDetalhesVEMLCaractOperacional::frmDetalhesVEMLCaractOperacional(const direitos::DetalhesTitulo& detalhes,
                                                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDetalhesVEMLCaractOperacional"));
    setWindowTitle(direitos::kLegendaDetalhesVELM);
    // Twips are turned into pixels: at 15 twips a pixel the dialog measures 403 by 344.
    setFixedSize(platform::px(6045), platform::px(5160));

    const QString quadro = QStringLiteral("Frame1");
    // The frame has to be listed before the controls that name it as their container. The OK
    // button names none: it stands at 4620, below the frame's lower edge at 60 + 4380 = 4440.
    LayoutTela layout(this);
    // clang-format off
    layout.cria({
        {quadro, TipoControle::Moldura, {}, 120, 60, 5805, 4380},
        {QStringLiteral("Label4"), TipoControle::Rotulo, QStringLiteral("VELM:"), 240, 300, 1260, 195, 0, quadro},
        {QStringLiteral("MskVELM"), TipoControle::Mascara, QStringLiteral("###.###/####"), 1560, 240, 1335, 315, 0,
         quadro},
        {QStringLiteral("Label3"), TipoControle::Rotulo, QStringLiteral("Diploma Legal:"), 240, 690, 1260, 195, 0,
         quadro},
        {QStringLiteral("txtDiploma"), TipoControle::Texto, {}, 1560, 630, 4035, 315, 0, quadro},
        {QStringLiteral("Label1"), TipoControle::Rotulo, QStringLiteral("Substância(s):"), 240, 1080, 2535, 195, 0,
         quadro},
        {QStringLiteral("lstSubstancia"), TipoControle::Lista, {}, 240, 1320, 5355, 1215, 0, quadro},
        {QStringLiteral("Label2"), TipoControle::Rotulo, QStringLiteral("UF - Município(s):"), 240, 2700, 2535, 195,
         0, quadro},
        {QStringLiteral("LstMunicipio"), TipoControle::Lista, {}, 240, 2940, 5355, 1215, 0, quadro},
        {QStringLiteral("cmdOk"), TipoControle::Botao, QStringLiteral("OK"), 2415, 4620, 1215, 375},
    });
    // clang-format on
    m_mskVELM = layout.controle<CampoMascara>(QStringLiteral("MskVELM"));
    m_txtDiploma = layout.controle<QLineEdit>(QStringLiteral("txtDiploma"));
    m_lstSubstancia = layout.controle<QListWidget>(QStringLiteral("lstSubstancia"));
    m_lstMunicipio = layout.controle<QListWidget>(QStringLiteral("LstMunicipio"));

    m_mskVELM->setTexto(detalhes.processo.Texto());
    m_txtDiploma->setText(detalhes.descDiplomaLegal);
    listaItens(m_lstSubstancia, detalhes.substancias);
    listaItens(m_lstMunicipio, detalhes.municipios);
    for (QWidget* campo : {static_cast<QWidget*>(m_mskVELM), static_cast<QWidget*>(m_txtDiploma),
                           static_cast<QWidget*>(m_lstSubstancia), static_cast<QWidget*>(m_lstMunicipio)})
        textoPreto(campo);

    // Nothing typed reaches the two fields: the masked field drops what its keys would type or delete (Enter
    // still takes the OK button, Esc closes the dialog as OK does), and neither offers pasting.
    m_txtDiploma->setReadOnly(true);
    m_mskVELM->setReadOnly(true);
    connect(m_mskVELM, &CampoMascara::TeclaDigitada, this, [](int& caractere) {
        if (caractere != teclado::vbKeyReturn && caractere != teclado::vbKeyEscape)
            caractere = 0;
    });
    // A second filter is needed because Delete is caught by its key code, not as a typed
    // character. Both handlers refuse a key by setting the referenced argument to 0. The bit test
    // also drops combined states: shift 3 contains bit 2 and is refused, shift 1 passes.
    connect(m_mskVELM, &CampoMascara::TeclaPressionada, this, [](int& codigo, int shift) {
        if (codigo == teclado::vbKeyDelete || (shift & 2) != 0)
            codigo = 0;
    });

    auto* ok = layout.controle<QPushButton>(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    // The dialog changes nothing, so its result carries no answer, and cmdDetalhes_Click ignores
    // what exec() returns.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace zev
