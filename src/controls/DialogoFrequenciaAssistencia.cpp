/*
 * Builds a small modal dialog around one text box and returns the text through done(), which
 * QDialog reaches from OK, Cancelar, Esc and the close box alike. OK alone checks for an empty box
 * first; the other ways out can hand back an empty text. Mostra runs the whole round on a dialog
 * of its own. The accessors find controls by the names in the layout table, so renaming an entry
 * there means changing its accessor too.
 */
#include "controls/DialogoFrequenciaAssistencia.h"

#include "controls/CaixaTextoTecnico.h"
#include "platform/Twips.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace zev {

using namespace platform;

frmEspecificaFreqAssistencia::frmEspecificaFreqAssistencia(const QString& dada, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_layout(this)
{
    setObjectName(QStringLiteral("frmEspecificaFreqAssistencia"));
    setWindowTitle(QStringLiteral("Especificação - Frequência de Assistência"));
    setModal(true);
    setFixedSize(px(6555), px(2775));
    // clang-format off
    m_layout.cria({
        {QStringLiteral("fraEspecificaFreqAssistencia"), TipoControle::Moldura, QStringLiteral("Frequência de Assistência"),
         60, 60, 6435, 2070},
        {QStringLiteral("lblEspecifFreqAssistencia"), TipoControle::Rotulo,
         QStringLiteral("Especifique a Frequência de Assistência:"), 120, 270, 6195, 225, 0,
         QStringLiteral("fraEspecificaFreqAssistencia")},
        ItemCaixaTexto("txtEspecifFreqAssistencia", 120, 540, 6195, 1410, "fraEspecificaFreqAssistencia"),
        {QStringLiteral("cmdOk"), TipoControle::Botao, QStringLiteral("OK"), 1980, 2250, 1215, 375},
        {QStringLiteral("cmdCancelar"), TipoControle::Botao, QStringLiteral("Cancelar"), 3360, 2250, 1215, 375},
    });
    // clang-format on
    txtEspecifFreqAssistencia()->setPlainText(dada);
    connect(cmdOk(), &QPushButton::clicked, this, &frmEspecificaFreqAssistencia::cmdOk_Click);
    connect(cmdCancelar(), &QPushButton::clicked, this, &QDialog::reject);
}

QPlainTextEdit* frmEspecificaFreqAssistencia::txtEspecifFreqAssistencia() const
{
    return m_layout.controle<QPlainTextEdit>(QStringLiteral("txtEspecifFreqAssistencia"));
}

QPushButton* frmEspecificaFreqAssistencia::cmdOk() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdOk"));
}

QPushButton* frmEspecificaFreqAssistencia::cmdCancelar() const
{
    return m_layout.controle<QPushButton>(QStringLiteral("cmdCancelar"));
}

QString frmEspecificaFreqAssistencia::Mostra(const QString& dada, QWidget* parent)
{
    frmEspecificaFreqAssistencia dialogo(dada, parent);
    dialogo.exec();
    // done() has filled the value once exec() returns from an ordinary closing. `dada` covers a
    // dialog that was merely hidden, which ends exec() without passing through done().
    return dialogo.devolvida().value_or(dada);
}

bool frmEspecificaFreqAssistencia::CriticaEspecificaFreqAssistencia()
{
    return !RecusaVazio(txtEspecifFreqAssistencia(), windowTitle());
}

void frmEspecificaFreqAssistencia::cmdOk_Click()
{
    if (CriticaEspecificaFreqAssistencia())
        accept();
}

void frmEspecificaFreqAssistencia::done(int resultado)
{
    // Read before the base call, which emits finished(): a slot on that signal already finds the
    // text in devolvida().
    m_devolvida = TextoDaCaixa(txtEspecifFreqAssistencia());
    QDialog::done(resultado);
}

} // namespace zev
