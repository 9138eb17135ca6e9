/*
 * Builds the layout row that creates a text box, and checks that box's content, with the
 * background colour showing whether it was refused.
 */
#include "controls/CaixaTextoTecnico.h"

#include "controls/RegraCritica.h"
#include "controls/TelaCapitulo.h"
#include "platform/Mensagens.h"

#include <QPlainTextEdit>

namespace zev {

ItemLayout ItemCaixaTexto(const char* nome, int left, int top, int width, int height, const char* moldura)
{
    ItemLayout item{QString::fromLatin1(nome),   TipoControle::Outro, QString(), left, top, width, height, 0,
                    QString::fromLatin1(moldura)};
    // Captures nothing, so the row can outlive the call that built it; the box made belongs to
    // pai.
    item.fabrica = [](QWidget* pai) {
        auto* caixa = new QPlainTextEdit(pai);
        caixa->setTabChangesFocus(true);
        PintaFundo(caixa, CorFundoCampo(caixa));
        // Typing into a box marked by the check gives it the field colour again.
        QObject::connect(caixa, &QPlainTextEdit::textChanged, caixa,
                         [caixa] { PintaFundo(caixa, CorFundoCampo(caixa)); });
        return caixa;
    };
    return item;
}

QString TextoDaCaixa(const QPlainTextEdit* caixa)
{
    // Only the ends are trimmed: " a\n b \n" gives "a\n b", and the box itself keeps its text.
    return caixa->toPlainText().trimmed();
}

bool RecusaVazio(QPlainTextEdit* caixa, const QString& titulo)
{
    if (!TextoDaCaixa(caixa).isEmpty())
        return false;
    platform::MsgBox(TextoMensagem(109), platform::vbCritical, titulo);
    // Painting does not change the text, so textChanged stays quiet and the error colour lasts
    // until the next edit.
    PintaFundo(caixa, CorErroCampo());
    caixa->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace zev
