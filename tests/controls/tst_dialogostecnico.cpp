// The technician detail dialogs (profession and act, assistance frequency) as a technician screen opens them: the texts
// they are given and hand back on every closing (OK, Cancelar, the close box, Esc), the checks of OK word for word, the
// layout and act label by what they are opened for, the error colour going as the user types or clicks, and the shared
// layout check.
#include "controls/DialogoFrequenciaAssistencia.h"
#include "controls/DialogoProfissaoTecnico.h"
#include "controls/RegraCritica.h"
#include "core/EstadoGlobal.h"

#include "ProgramaTeste.h"
#include "VerificaLayout.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// The two yellows differ only in blue (0x80 against 0xE1), so the tests compare the exact colour
// to tell a marked box from an unmarked one.
const QColor kCorErro(0xFF, 0xFF, 0x80);
const QColor kCorFundo(0xFF, 0xFF, 0xE1);
// Both dialogs give this same text when OK finds a required box empty; the tests compare it word
// for word.
const QString kObrigatorio = QStringLiteral("Campo obrigatório não informado.");
using Atuacao = FrmEspecificaRespTecnico::Atuacao;

// Clicks into the box and types over what it holds, accented letters included; "" empties it.
void digita(QPlainTextEdit* caixa, const QString& texto)
{
    // The click goes to the viewport because that is the child of a QPlainTextEdit that receives
    // mouse events. It also gives the box the focus, as a user's click would.
    QTest::mouseClick(caixa->viewport(), Qt::LeftButton);
    // Everything is selected and deleted before typing, so the old text never mixes with the new.
    // With "" the loop below does not run and the box stays empty.
    caixa->selectAll();
    QTest::keyClick(caixa, Qt::Key_Delete);
    for (QChar c : texto) {
        // The char overload of keyClick only handles ASCII. A letter such as "Í" (U+00CD, 205) is
        // sent as a key event with no known key code, and the box inserts the text the event
        // carries.
        if (c.unicode() < 128)
            QTest::keyClick(caixa, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, caixa, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// "OK", "Cancelar", "fechar" (the close box) or "Esc".
void fecha(QDialog& dialogo, QPushButton* ok, QPushButton* cancelar, const QString& como)
{
    // Only three words are compared; whatever else is passed, "fechar" included, ends in close().
    // A misspelt word in a data row would therefore close the dialog without pressing a button.
    if (como == QLatin1String("OK"))
        QTest::mouseClick(ok, Qt::LeftButton);
    else if (como == QLatin1String("Cancelar"))
        QTest::mouseClick(cancelar, Qt::LeftButton);
    else if (como == QLatin1String("Esc"))
        QTest::keyClick(&dialogo, Qt::Key_Escape);
    else
        dialogo.close();
}

// Names the text box or button that has the focus, in the form the data rows use. It gives an
// empty string when nothing in the program has the focus.
QString foco()
{
    const QWidget* w = QApplication::focusWidget();
    // The focus may sit on an inner child, so the search climbs to the nearest text box or button.
    // It stops at a window without a parent, whose own name is then returned.
    while (w && w->parentWidget() && !w->inherits("QPlainTextEdit") && !w->inherits("QPushButton"))
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

// The field colours the main window's load sets (after the program's state was reset).
void coresDoPrograma()
{
    // Each test calls this after creating ProgramaTeste and before building its dialog, so the
    // colours are already in place when the dialog is made.
    g.glngCorFundo = kCorFundo;
    g.glngCorErro = kCorErro;
}

// Base is the palette role a text box paints behind its text, so this is the colour the user sees.
QColor fundo(const QPlainTextEdit* caixa)
{
    return caixa->palette().color(QPalette::Base);
}

} // namespace

// Qt Test runs each slot that has a _data partner once per row. Each run makes its own
// ProgramaTeste and dialog, and the message counts checked are those of that run alone.
class TstEspecificacaoTecnico : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void respTecnico_data();
    void respTecnico();
    void disposicao_data();
    void disposicao();
    void coresRespTecnico();
    void frequencia_data();
    void frequencia();
    void mostraModal();
};

// clang-format off
void TstEspecificacaoTecnico::respTecnico_data()
{
    QTest::addColumn<bool>("comProfissao");
    QTest::addColumn<QString>("profissaoDada");
    QTest::addColumn<QString>("atoDado");
    QTest::addColumn<QStringList>("digitados"); // profession box, act box; "-" leaves a box as given
    QTest::addColumn<QString>("como");
    QTest::addColumn<QString>("recusado");      // the box message 109 marks; empty: the dialog closes
    QTest::addColumn<QString>("profissaoDevolvida");
    QTest::addColumn<QString>("atoDevolvido");

    // In the refused rows the last two columns are placeholders: the test returns before it reads
    // them.
    QTest::newRow("outra profissão sem ato") << true << "" << "" << QStringList{"GEOFÍSICO", ""} << "OK"
                                             << "txtEspecifAto" << "" << "";
    QTest::newRow("outra profissão sem nome") << true << "" << "" << QStringList{"", "LEI 1"} << "OK"
                                              << "txtEspecifProfissao" << "" << "";
    // Three spaces are trimmed to nothing before the check, so this is refused just like an empty
    // box.
    QTest::newRow("brancos contam como vazio") << true << "" << "" << QStringList{"   ", "LEI 1"} << "OK"
                                               << "txtEspecifProfissao" << "" << "";
    // Only the ends are trimmed: " RESOLUÇÃO  1.010 " comes back as "RESOLUÇÃO  1.010", with its
    // double space inside kept.
    QTest::newRow("outra profissão completa") << true << "" << "" << QStringList{"  GEOFÍSICO ", " RESOLUÇÃO  1.010 "}
                                              << "OK" << "" << "GEOFÍSICO" << "RESOLUÇÃO  1.010";
    // Without the profession part only the act is checked, so the mark falls on the act box.
    QTest::newRow("só o ato, vazio") << false << " ANTIGA " << "" << QStringList{"-", ""} << "OK"
                                     << "txtEspecifAto" << "" << "";
    // The profession is not asked for here, yet it is still handed back, trimmed from " ANTIGA "
    // to "ANTIGA".
    QTest::newRow("só o ato, informado") << false << " ANTIGA " << "" << QStringList{"-", "DECISÃO 5"} << "OK"
                                         << "" << "ANTIGA" << "DECISÃO 5";
    // Cancelar does not restore what was given: the act came in as "LEI 1", was erased, and goes
    // back empty.
    QTest::newRow("Cancelar devolve o ato apagado") << true << "GEOFÍSICO" << "LEI 1" << QStringList{"-", ""}
                                                    << "Cancelar" << "" << "GEOFÍSICO" << "";
    // Both boxes are empty, which OK would refuse; Cancelar closes with no message.
    QTest::newRow("Cancelar não confere") << true << "" << "" << QStringList{"-", "-"} << "Cancelar" << ""
                                          << "" << "";
    QTest::newRow("caixa de fechar devolve") << true << "" << "LEI 1" << QStringList{"QUÍMICO ", "-"} << "fechar"
                                             << "" << "QUÍMICO" << "LEI 1";
    QTest::newRow("Esc devolve") << false << "" << "LEI 1" << QStringList{"-", " LEI 2"} << "Esc" << ""
                                 << "" << "LEI 2";
}
// clang-format on

void TstEspecificacaoTecnico::respTecnico()
{
    QFETCH(bool, comProfissao);
    QFETCH(QString, profissaoDada);
    QFETCH(QString, atoDado);
    QFETCH(QStringList, digitados);
    QFETCH(QString, como);
    QFETCH(QString, recusado);
    QFETCH(QString, profissaoDevolvida);
    QFETCH(QString, atoDevolvido);
    ProgramaTeste programa;
    coresDoPrograma();
    FrmEspecificaRespTecnico dialogo(Atuacao::ElaboracaoZEV, {comProfissao, profissaoDada, atoDado});
    dialogo.show();
    // The window must be active, not just visible: foco() reads the application's focus widget,
    // which exists only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&dialogo));
    // The box shows the text exactly as given, spaces included; trimming happens only on the way
    // back.
    QCOMPARE(dialogo.txtEspecifProfissao()->toPlainText(), profissaoDada);
    QCOMPARE(dialogo.txtEspecifAto()->toPlainText(), atoDado);
    // Rows without the profession part must use "-" here, since the box is then hidden and could
    // not be clicked into.
    if (digitados.at(0) != QLatin1String("-"))
        digita(dialogo.txtEspecifProfissao(), digitados.at(0));
    if (digitados.at(1) != QLatin1String("-"))
        digita(dialogo.txtEspecifAto(), digitados.at(1));
    fecha(dialogo, dialogo.cmdOk(), dialogo.cmdCancelar(), como);

    if (!recusado.isEmpty()) {
        QCOMPARE(programa.mensagens().quantidade(), 1);
        QCOMPARE(programa.mensagens().ultima().text, kObrigatorio);
        QCOMPARE(programa.mensagens().ultima().icon(), int(vbCritical));
        QCOMPARE(programa.mensagens().ultima().title, QStringLiteral("Especificação - Responsável Técnico"));
        QVERIFY(dialogo.isVisible());
        QCOMPARE(foco(), recusado);
        // The same object name serves twice: the refused box must hold the focus and also carry
        // the error colour.
        QCOMPARE(fundo(dialogo.findChild<QPlainTextEdit*>(recusado)), kCorErro);
        // Nothing is handed back while the dialog stays.
        QVERIFY(!dialogo.devolvida());
        // The dialog is still open at this point, so the checks on closing below do not apply.
        return;
    }
    QVERIFY(programa.mensagens().mostradas().isEmpty());
    QVERIFY(!dialogo.isVisible());
    // This must come before the lines that follow: QVERIFY leaves the test when nothing was handed
    // back, so the empty optional is never dereferenced.
    QVERIFY(dialogo.devolvida());
    QCOMPARE(dialogo.devolvida()->comProfissao, comProfissao);
    QCOMPARE(dialogo.devolvida()->profissao, profissaoDevolvida);
    QCOMPARE(dialogo.devolvida()->ato, atoDevolvido);
}

// clang-format off
void TstEspecificacaoTecnico::disposicao_data()
{
    QTest::addColumn<bool>("comProfissao");
    // The enum travels as an int, which the data table stores without registering a type, and is
    // cast back when the dialog is built.
    QTest::addColumn<int>("atuacao");
    QTest::addColumn<int>("altura");     // the inner area, in pixels
    QTest::addColumn<int>("topoAto");
    QTest::addColumn<int>("topoBotoes");
    QTest::addColumn<QString>("fimRotulo");
    QTest::newRow("elaboração, profissão e ato") << true << int(Atuacao::ElaboracaoZEV) << 256 << 104 << 224
                                                 << "pela elaboração do ZEV:";
    // Without the profession part the pieces do not all move by the same amount: the act goes up
    // 96 pixels (104 to 8), the buttons 97 (224 to 127), and the height shrinks by 100 (256 to
    // 156).
    QTest::newRow("elaboração, só o ato") << false << int(Atuacao::ElaboracaoZEV) << 156 << 8 << 127
                                          << "pela elaboração do ZEV:";
    QTest::newRow("lavra, profissão e ato") << true << int(Atuacao::ExecucaoLavra) << 256 << 104 << 224
                                            << "pela execução da lavra:";
    QTest::newRow("lavra, só o ato") << false << int(Atuacao::ExecucaoLavra) << 156 << 8 << 127
                                     << "pela execução da lavra:";
}
// clang-format on

void TstEspecificacaoTecnico::disposicao()
{
    QFETCH(bool, comProfissao);
    QFETCH(int, atuacao);
    QFETCH(int, altura);
    QFETCH(int, topoAto);
    QFETCH(int, topoBotoes);
    QFETCH(QString, fimRotulo);
    ProgramaTeste programa;
    coresDoPrograma();
    FrmEspecificaRespTecnico dialogo{static_cast<Atuacao>(atuacao), {comProfissao, {}, {}}};
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    QCOMPARE(dialogo.windowTitle(), QStringLiteral("Especificação - Responsável Técnico"));
    // The size leaves out the window frame. The width is 508 in both layouts; only the height
    // depends on the profession part.
    QCOMPARE(dialogo.size(), QSize(508, altura));
    // isVisible() is true only once the dialog itself is shown, so this cannot be checked before
    // show().
    QCOMPARE(dialogo.fraEspecifProfissao()->isVisible(), comProfissao);
    QCOMPARE(dialogo.fraEspecifAto()->y(), topoAto);
    QCOMPARE(dialogo.cmdOk()->geometry().topLeft(), QPoint(152, topoBotoes));
    QCOMPARE(dialogo.cmdCancelar()->geometry().topLeft(), QPoint(272, topoBotoes));
    QVERIFY2(dialogo.lblEspecifAto()->text().startsWith(
                 QStringLiteral("Especifique o ato do CONFEA/CREA que o autoriza ou autoriza a categoria a atuar como "
                                "responsável ")),
             qPrintable(dialogo.lblEspecifAto()->text()));
    // Only the end of the label changes with what the dialog was opened for; the beginning,
    // checked above, is common to both cases.
    QVERIFY(dialogo.lblEspecifAto()->text().endsWith(fimRotulo));
    // The tab order: the profession (when asked), the act, OK, Cancelar.
    QWidget* primeiro = comProfissao ? static_cast<QWidget*>(dialogo.txtEspecifProfissao()) : dialogo.txtEspecifAto();
    primeiro->setFocus();
    QStringList ordem{foco()};
    // One Tab fewer than there are stops: three reach four stops with the profession, two reach
    // three without it.
    for (int i = 0; i < (comProfissao ? 3 : 2); ++i) {
        // Each Tab goes to whichever widget holds the focus by then. A QPlainTextEdit inserts a
        // tab character by default, so this also proves that Tab leaves the text boxes; otherwise
        // the same name would repeat in ordem.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ordem << foco();
    }
    QStringList esperada{"txtEspecifAto", "cmdOk", "cmdCancelar"};
    if (comProfissao)
        esperada.prepend(QStringLiteral("txtEspecifProfissao"));
    QCOMPARE(ordem, esperada);
    VERIFICA_LAYOUT(&dialogo);
}

// A box marked by the check gets the field colour back when it is typed into; a click into either box of
// the profession dialog takes the mark off both.
void TstEspecificacaoTecnico::coresRespTecnico()
{
    ProgramaTeste programa;
    coresDoPrograma();
    FrmEspecificaRespTecnico dialogo(Atuacao::ElaboracaoZEV, {true, {}, {}});
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialogo));
    QPlainTextEdit* profissao = dialogo.txtEspecifProfissao();
    QPlainTextEdit* ato = dialogo.txtEspecifAto();
    QCOMPARE(fundo(profissao), kCorFundo);

    // Both boxes are empty and the check stops at the first, the profession. The single letter
    // typed next satisfies it, so the second OK gets as far as the act.
    QTest::mouseClick(dialogo.cmdOk(), Qt::LeftButton);
    QCOMPARE(fundo(profissao), kCorErro);
    QTest::keyClick(profissao, 'a');
    QCOMPARE(fundo(profissao), kCorFundo);

    QTest::mouseClick(dialogo.cmdOk(), Qt::LeftButton);
    QCOMPARE(fundo(ato), kCorErro);
    // The check marks one box at a time, so the profession is painted by hand to have both marked
    // before the click.
    PintaFundo(profissao, kCorErro);
    QTest::mouseClick(profissao->viewport(), Qt::LeftButton);
    QCOMPARE(fundo(profissao), kCorFundo);
    QCOMPARE(fundo(ato), kCorFundo);
    // One message for each refused OK; typing and clicking add none.
    QCOMPARE(programa.mensagens().quantidade(), 2);
}

// clang-format off
void TstEspecificacaoTecnico::frequencia_data()
{
    QTest::addColumn<QString>("dada");
    QTest::addColumn<QString>("digitada"); // "-" leaves the box as given
    QTest::addColumn<QString>("como");
    QTest::addColumn<bool>("recusada");
    QTest::addColumn<QString>("devolvida");
    QTest::newRow("vazia") << "" << "-" << "OK" << true << "";
    QTest::newRow("de brancos") << "" << "   " << "OK" << true << "";
    // The leading and trailing spaces go, while the double space after the comma stays.
    QTest::newRow("informada") << "" << " QUINZENAL,  NA SAFRA " << "OK" << false << "QUINZENAL,  NA SAFRA";
    QTest::newRow("a dada, aceita") << "MENSAL" << "-" << "OK" << false << "MENSAL";
    // The erased text is handed back as an empty string, not as the "MENSAL" that was given.
    QTest::newRow("Cancelar devolve a apagada") << "MENSAL" << "" << "Cancelar" << false << "";
    QTest::newRow("caixa de fechar devolve") << "MENSAL" << "SEMANAL" << "fechar" << false << "SEMANAL";
}
// clang-format on

void TstEspecificacaoTecnico::frequencia()
{
    QFETCH(QString, dada);
    QFETCH(QString, digitada);
    QFETCH(QString, como);
    QFETCH(bool, recusada);
    QFETCH(QString, devolvida);
    ProgramaTeste programa;
    coresDoPrograma();
    frmEspecificaFreqAssistencia dialogo(dada);
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialogo));
    QCOMPARE(dialogo.windowTitle(), QStringLiteral("Especificação - Frequência de Assistência"));
    QCOMPARE(dialogo.size(), QSize(437, 185));
    QCOMPARE(dialogo.txtEspecifFreqAssistencia()->toPlainText(), dada);
    VERIFICA_LAYOUT(&dialogo);
    if (digitada != QLatin1String("-"))
        digita(dialogo.txtEspecifFreqAssistencia(), digitada);
    fecha(dialogo, dialogo.cmdOk(), dialogo.cmdCancelar(), como);

    if (recusada) {
        QCOMPARE(programa.mensagens().quantidade(), 1);
        QCOMPARE(programa.mensagens().ultima().text, kObrigatorio);
        QCOMPARE(programa.mensagens().ultima().icon(), int(vbCritical));
        QCOMPARE(programa.mensagens().ultima().title, dialogo.windowTitle());
        QVERIFY(dialogo.isVisible());
        QCOMPARE(foco(), QStringLiteral("txtEspecifFreqAssistencia"));
        QCOMPARE(fundo(dialogo.txtEspecifFreqAssistencia()), kCorErro);
        // The dialog is still open after the refusal, so one typed letter is enough to see the
        // mark go; typing alone hands nothing back.
        QTest::keyClick(dialogo.txtEspecifFreqAssistencia(), 'x');
        QCOMPARE(fundo(dialogo.txtEspecifFreqAssistencia()), kCorFundo);
        QVERIFY(!dialogo.devolvida());
        return;
    }
    QVERIFY(programa.mensagens().mostradas().isEmpty());
    QVERIFY(!dialogo.isVisible());
    // Comparing optionals keeps "handed back empty" apart from "nothing handed back": the row that
    // expects "" fails if the dialog returned no value at all.
    QCOMPARE(dialogo.devolvida(), std::optional<QString>(devolvida));
}

// The openers' way: a modal dialog that returns once the user has closed it, the texts handed back.
void TstEspecificacaoTecnico::mostraModal()
{
    ProgramaTeste programa;
    coresDoPrograma();
    // The timer has to be set before Mostra, which does not return until the dialog closes. It
    // fires inside the modal dialog's own event loop, when that dialog is the active modal widget.
    QTimer::singleShot(0, this, [] {
        auto* dialogo = qobject_cast<FrmEspecificaRespTecnico*>(QApplication::activeModalWidget());
        QVERIFY(dialogo);
        digita(dialogo->txtEspecifAto(), QStringLiteral("ATO NOVO"));
        QTest::mouseClick(dialogo->cmdOk(), Qt::LeftButton);
    });
    // The profession part is left out, so the act alone has to be filled in for OK to close the
    // dialog.
    const EspecificacaoTecnico devolvida =
        FrmEspecificaRespTecnico::Mostra(Atuacao::ExecucaoLavra, {false, QString(), QStringLiteral("ATO ANTIGO")});
    QCOMPARE(devolvida.ato, QStringLiteral("ATO NOVO"));

    QTimer::singleShot(0, this, [] {
        auto* dialogo = qobject_cast<frmEspecificaFreqAssistencia*>(QApplication::activeModalWidget());
        QVERIFY(dialogo);
        digita(dialogo->txtEspecifFreqAssistencia(), QStringLiteral("ANUAL"));
        QTest::mouseClick(dialogo->cmdCancelar(), Qt::LeftButton);
    });
    // This one is closed with Cancelar, and the typed "ANUAL" still replaces the "MENSAL" passed
    // in.
    QCOMPARE(frmEspecificaFreqAssistencia::Mostra(QStringLiteral("MENSAL")), QStringLiteral("ANUAL"));
}

// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TstEspecificacaoTecnico)
#include "tst_dialogostecnico.moc"
