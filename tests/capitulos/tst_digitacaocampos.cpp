// Every numeric field of every chapter screen the program registers, on the report whose screens all show a stored
// record, and of the dialogs each screen opens, on the large report, typed into as the user types: over its whole text
// selected with Ctrl+A and with the mouse, the same keys give the same figure as in the emptied field, over the figure
// the field shows, over one that ends in zeros and over the widest the field takes (nines typed until it takes no
// more), which fills it to its length limit. Figures typed on the numeric keypad, into every numeric field and every
// one-line field of figures, give what the same figures typed on the main keys give, the keypad's decimal key the
// decimal comma whichever of the point or the comma the keymap makes it type. In a field of whole figures, that key and
// the comma are refused with a note at the field saying it takes no decimals, and the digits typed after them too, as
// is a figure with decimals pasted. It
// runs on a real X server too (its twin labelled xcb), where the keys and the mouse go where the window system sends
// them.
//
// By hand, one screen:  ZEV_DIGITACAO_TELA=frmMinaMercConsumidor ctest -R capitulos_digitacaocampos -V
#include "RelatorioGrande.h"
#include "VarreduraCapitulos.h"
#include "controls/NotaCampo.h"
#include "controls/ValorMonetario.h"
#include "core/Numeros.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>

using namespace zev;
using namespace zev::teste;

namespace {

// The messages shown, which the rules of a field tell the user with.
const RoteiroMensagens* g_mensagens = nullptr;

// The keys typed: a figure of whole units and decimals, with and without its comma (which the fields of whole figures
// refuse, with the digits after it, and the others take where it is typed).
const QStringList kTeclas{QStringLiteral("540000"), QStringLiteral("540000,00")};

// The field's text selected from its right edge to its left one with the button held, as a user drags over it; the
// field places its text, aligned to the right, as it paints it.
void ArrastaSobre(QLineEdit* caixa)
{
    caixa->repaint();
    const int meio = caixa->height() / 2;
    QTest::mousePress(caixa, Qt::LeftButton, {}, QPoint(caixa->width() - 2, meio));
    for (const int x : {caixa->width() / 2, 1}) {
        QMouseEvent arrasto(QEvent::MouseMove, QPointF(x, meio), caixa->mapToGlobal(QPointF(x, meio)), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(caixa, &arrasto);
    }
    QTest::mouseRelease(caixa, Qt::LeftButton, {}, QPoint(1, meio));
}

// The focus in the field, its window active (a message a key brought up and closed leaves the window to be made active
// again; on a real X server the focus comes when the server's events have).
bool Foca(QLineEdit* caixa)
{
    if (QApplication::activeWindow() != caixa->window())
        QApplication::setActiveWindow(caixa->window());
    caixa->setFocus(Qt::MouseFocusReason);
    return QTest::qWaitFor([caixa] { return caixa->hasFocus(); }, 2000);
}

// The field emptied by the program, the focus in it, and the caret put at its start with Home as the user begins a
// figure: a key other than a digit, after which the digits typed are no decimals of a figure before, whose comma a
// field of whole figures refused.
bool Esvazia(QLineEdit* caixa)
{
    caixa->setText(QString());
    const bool focado = Foca(caixa);
    QTest::keyClick(caixa, Qt::Key_Home);
    return focado;
}

// The figure the keys leave in the field after it is left, typed over its text as the selection leaves it: "" the
// emptied field, "ctrl+a" or "mouse" over the text shown.
QString DigitaSobre(ValorMonetario* campo, const QString& texto, const QString& selecao, const QString& teclas,
                    QString* falha)
{
    QLineEdit* caixa = campo->txtValorMonetario();
    campo->setText(texto);
    campo->Executa_txtValorMonetario_Lostfocus();
    const QString mostrado = caixa->text();
    Foca(caixa);
    if (selecao == u"ctrl+a")
        Controle(QApplication::focusWidget(), Qt::Key_A);
    else if (selecao == u"mouse")
        ArrastaSobre(caixa);
    if (!caixa->hasFocus())
        *falha = QStringLiteral("the field takes no focus");
    else if (caixa->selectedText() != (selecao.isEmpty() ? QString() : mostrado))
        *falha = QStringLiteral("'%1' selected of '%2'").arg(caixa->selectedText(), mostrado);
    Digita(teclas);
    campo->Executa_txtValorMonetario_Lostfocus();
    return campo->Text();
}

// The text a figure leaves in a field emptied, typed on the keypad with its decimal key as `decimal` (or on the main
// keys with the comma, for none), and how many messages it told; `le` reads the field once it is left.
template <class Le>
std::pair<QString, int> DigitaFigura(QLineEdit* caixa, const QString& figura,
                                     std::optional<std::pair<Qt::Key, QChar>> decimal, Le le)
{
    Esvazia(caixa);
    const int avisos = g_mensagens->quantidade();
    if (decimal)
        DigitaNoTeclado([caixa] { return caixa; }, figura, *decimal);
    else
        QTest::keyClicks(caixa, figura);
    return {le(), g_mensagens->quantidade() - avisos};
}

// Each figure of the keypad's table typed on the keypad, with its decimal key as each keymap gives it, into the emptied
// field leaves what the same figure typed on the main keys leaves, the comma where the field takes one, refused as the
// comma is where it takes none (a point the field takes is the thousands point).
template <class Le> void DigitaNoTecladoNumerico(QLineEdit* caixa, const QString& rotulo, QStringList& achados, Le le)
{
    for (const QString& figura : kTecladoNumerico) {
        const std::pair<QString, int> principal = DigitaFigura(caixa, figura, std::nullopt, le);
        for (const auto& decimal : kDecimalDoTeclado) {
            const std::pair<QString, int> teclado = DigitaFigura(caixa, figura, decimal, le);
            if (teclado != principal)
                achados << QStringLiteral("%1: %2 typed on the keypad (its decimal key a '%3') gives '%4' and %5 "
                                          "messages, on the main keys '%6' and %7")
                               .arg(rotulo, figura, decimal.second, teclado.first)
                               .arg(teclado.second)
                               .arg(principal.first)
                               .arg(principal.second);
        }
    }
}

// What a field of whole figures says where the decimal separator is typed.
const QString kSemDecimais = QStringLiteral("Este campo não aceita casas decimais.");

// A field of whole figures (a figure typed into it with a comma, or with a point, is read as no figure with decimals:
// it takes figures and no decimals, a point it takes being the thousands point) refuses the comma typed on the main
// keys, and the keypad's decimal key whichever character the keymap gives it, and tells the user so at the field as
// the key is refused; the digit typed after it is the decimal the user meant, refused too with the note shown again. A
// field that takes decimals says nothing of the comma. False for a field that takes decimals.
template <class Le> bool SeparadorRecusado(QLineEdit* caixa, const QString& rotulo, QStringList& achados, Le le)
{
    const auto decimais = [](const QString& texto) {
        const std::optional<double> figura = LeNumero(texto);
        return figura && *figura != std::trunc(*figura);
    };
    if (decimais(DigitaFigura(caixa, QStringLiteral("1,5"), std::nullopt, le).first) ||
        decimais(DigitaFigura(caixa, QStringLiteral("1.5"), std::nullopt, le).first)) {
        Esvazia(caixa);
        QTest::keyClicks(caixa, QStringLiteral("7,"));
        if (!NotaMostrada(caixa).isEmpty())
            achados << QStringLiteral("%1: takes decimals, the comma told '%2'").arg(rotulo, NotaMostrada(caixa));
        return false;
    }
    QList<std::optional<std::pair<Qt::Key, QChar>>> maneiras{std::nullopt};
    for (const auto& decimal : kDecimalDoTeclado)
        maneiras << decimal;
    for (const auto& maneira : maneiras) {
        const QString tecla = maneira ? QStringLiteral("the keypad's decimal key (a '%1')").arg(maneira->second)
                                      : QStringLiteral("the comma");
        const auto digita = [&](const QString& teclas) {
            if (maneira)
                DigitaNoTeclado([caixa] { return caixa; }, teclas, *maneira);
            else
                QTest::keyClicks(caixa, teclas);
        };
        Esvazia(caixa);
        digita(QStringLiteral("7"));
        if (!NotaMostrada(caixa).isEmpty())
            achados << QStringLiteral("%1: a note shows before %2 is typed").arg(rotulo, tecla);
        digita(QStringLiteral(","));
        const QString nota = NotaMostrada(caixa);
        digita(QStringLiteral("5"));
        const QString notaDepois = NotaMostrada(caixa);
        const QString figura = le();
        if (nota != kSemDecimais || notaDepois != kSemDecimais)
            achados << QStringLiteral("%1: %2 refused, the note '%3', after the 5 '%4'")
                           .arg(rotulo, tecla, nota, notaDepois);
        if (LeNumero(figura) != 7)
            achados << QStringLiteral("%1: 7, %2 and 5 give '%3'").arg(rotulo, tecla, figura);
    }
    // A figure with decimals pasted over the field is refused whole, and told as the comma typed is.
    Esvazia(caixa);
    QTest::keyClicks(caixa, QStringLiteral("8"));
    const QString antes = le();
    QApplication::clipboard()->setText(QStringLiteral("12,34"));
    Foca(caixa);
    caixa->selectAll();
    Controle(caixa, Qt::Key_V);
    const QString nota = NotaMostrada(caixa);
    if (const QString colado = le(); nota != kSemDecimais || colado != antes)
        achados
            << QStringLiteral("%1: 12,34 pasted over '%2' gives '%3', the note '%4'").arg(rotulo, antes, colado, nota);
    return true;
}

// Every numeric field of the window, on each of its tabs, typed over its text selected, and every field of figures
// (one that takes figures and refuses a typed letter), typed on the keypad, and where it takes whole figures, with its
// decimal separator refused; returns how many numeric fields it walked.
int DigitaNosCampos(QWidget* janela, MaquinaModos* maquina, const QString& nome, QStringList& achados)
{
    ControlesDoTipo<ValorMonetario> vistos(CampoNumerico);
    ControlesDoTipo<QLineEdit> linhas([maquina](QLineEdit* caixa) { return CampoDeFiguras(caixa, maquina); });
    int inteiros = 0;
    int linhasInteiras = 0;
    CadaAba(janela, [&] {
        vistos.naAba(janela, [&](ValorMonetario* campo) {
            // A field its screen closes as it is entered (nothing chosen that it belongs to) takes no typing.
            if (!Foca(campo->txtValorMonetario()) || !campo->isEnabled()) {
                qInfo("%s/%s takes no focus", qPrintable(nome), qPrintable(campo->objectName()));
                return;
            }
            const QString original = campo->Text();
            const QString rotulo = nome + u'/' + campo->objectName();
            QString falha;
            // The widest figure the field takes: nines typed into it emptied until it takes no more.
            const QString cheio = DigitaSobre(campo, QString(), QString(), QString(30, u'9'), &falha);
            for (const QString& teclas : kTeclas) {
                const QString vazio = DigitaSobre(campo, QString(), QString(), teclas, &falha);
                // Over the stored figure, over one whose last digits are zeros, and over one that fills the field.
                for (const QString& texto : {original, QStringLiteral("10"), cheio}) {
                    for (const QString& selecao : {QStringLiteral("ctrl+a"), QStringLiteral("mouse")}) {
                        const QString sobre = DigitaSobre(campo, texto, selecao, teclas, &falha);
                        if (!falha.isEmpty())
                            achados << QStringLiteral("%1 over '%2' with %3: %4").arg(rotulo, texto, selecao, falha);
                        else if (sobre != vazio)
                            achados << QStringLiteral("%1: %2 typed over '%3' selected with %4 gives '%5', into the "
                                                      "empty field '%6'")
                                           .arg(rotulo, teclas, texto, selecao, sobre, vazio);
                        falha.clear();
                    }
                }
            }
            const auto le = [campo] {
                campo->Executa_txtValorMonetario_Lostfocus();
                return campo->Text();
            };
            DigitaNoTecladoNumerico(campo->txtValorMonetario(), rotulo, achados, le);
            if (SeparadorRecusado(campo->txtValorMonetario(), rotulo, achados, le))
                ++inteiros;
            campo->setText(original);
        });
        linhas.naAba(janela, [&](QLineEdit* caixa) {
            // What the typing marks is given back: the screen or dialog asks nothing of it on closing.
            const MarcasMaquina marcas = MarcasMaquina::De(maquina);
            const QString original = caixa->text();
            const auto le = [caixa] { return caixa->text(); };
            DigitaNoTecladoNumerico(caixa, nome + u'/' + caixa->objectName(), achados, le);
            if (SeparadorRecusado(caixa, nome + u'/' + caixa->objectName(), achados, le))
                ++linhasInteiras;
            caixa->setText(original);
            marcas.volta(maquina);
        });
    });
    qInfo("%s: %d numeric fields (%d of whole figures), %d one-line fields of figures typed on the keypad too (%d of "
          "whole figures)",
          qPrintable(nome), vistos.quantos(), inteiros, linhas.quantos(), linhasInteiras);
    return vistos.quantos();
}

} // namespace

class tst_capitulos_digitacaocampos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void tela_data();
    void tela();

private:
    QTemporaryDir m_bancos;
};

void tst_capitulos_digitacaocampos::initTestCase()
{
    ArquivoGrande() = GuardaRelatorioGrande(kChaveGrande, m_bancos);
}

void tst_capitulos_digitacaocampos::tela_data()
{
    LinhasDasTelas("ZEV_DIGITACAO_TELA", true);
}

void tst_capitulos_digitacaocampos::tela()
{
    VarreduraDaLinha linha;
    g_mensagens = &linha.palco.programa.mensagens();
    linha.cadaJanela([](JanelaDaVarredura& j) { DigitaNosCampos(j.janela, j.maquina, j.nome, j.achados); });
    QVERIFY2(linha.conclui(), "typing over a selection gave other figures than typing into the empty field (above)");
}

QTEST_MAIN(tst_capitulos_digitacaocampos)
#include "tst_digitacaocampos.moc"
