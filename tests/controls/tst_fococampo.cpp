// The field's entry and leaving as the controls tell them to the screens: the focus leaves the field for another
// control and comes back for each reason a focus change has. Tab, Shift+Tab, a click, a shortcut and the program moving
// the focus leave the field and enter it again; a popup, the window's activation and the menu bar coming and going do
// neither, and the field keeps its caret as the user left it.
#include "controls/CampoMascara.h"
#include "controls/ValorMonetario.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace zev;

Q_DECLARE_METATYPE(Qt::FocusReason)

class TestFocoCampo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saiEVolta_data();
    void saiEVolta();
};

void TestFocoCampo::saiEVolta_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<Qt::FocusReason>("motivo");
    QTest::addColumn<bool>("entraESai");
    const std::pair<const char*, Qt::FocusReason> motivos[] = {
        {"Tab", Qt::TabFocusReason},
        {"Shift+Tab", Qt::BacktabFocusReason},
        {"click", Qt::MouseFocusReason},
        {"shortcut", Qt::ShortcutFocusReason},
        {"program", Qt::OtherFocusReason},
        {"popup", Qt::PopupFocusReason},
        {"window activation", Qt::ActiveWindowFocusReason},
        {"menu bar", Qt::MenuBarFocusReason},
    };
    for (const QString& controle : {QStringLiteral("ValorMonetario"), QStringLiteral("CampoMascara")})
        for (const auto& [nome, motivo] : motivos)
            QTest::newRow(qPrintable(controle + QStringLiteral(", ") + QLatin1String(nome)))
                << controle << motivo
                << (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason &&
                    motivo != Qt::MenuBarFocusReason);
}

void TestFocoCampo::saiEVolta()
{
    QFETCH(QString, controle);
    QFETCH(Qt::FocusReason, motivo);
    QFETCH(bool, entraESai);

    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    QWidget* campo = nullptr;
    QLineEdit* caixa = nullptr;
    std::unique_ptr<QSignalSpy> entradas;
    std::unique_ptr<QSignalSpy> saidas;
    if (controle == u"ValorMonetario") {
        auto* valor = new ValorMonetario(&janela);
        valor->setText(QStringLiteral("1234"));
        entradas = std::make_unique<QSignalSpy>(valor, &ValorMonetario::GotFocus);
        saidas = std::make_unique<QSignalSpy>(valor, &ValorMonetario::LostFocus);
        campo = valor;
        caixa = valor->txtValorMonetario();
    } else {
        // The field that selects its whole text as it is entered.
        auto* mascara = new CampoMascara(QStringLiteral("###.###.###-##"), &janela);
        mascara->setTexto(QStringLiteral("12345678901"));
        mascara->setSelecionaAoEntrar(true);
        saidas = std::make_unique<QSignalSpy>(mascara, &CampoMascara::LostFocus);
        campo = mascara;
        caixa = mascara;
    }
    auto* outro = new QLineEdit(&janela);
    layout->addWidget(campo);
    layout->addWidget(outro);
    janela.show();
    QApplication::setActiveWindow(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    campo->setFocus(Qt::OtherFocusReason);
    QTest::qWait(10);
    QVERIFY(caixa->hasFocus());
    caixa->setCursorPosition(1);
    if (entradas)
        entradas->clear();

    outro->setFocus(motivo);
    QTest::qWait(10);
    QCOMPARE(saidas->count(), entraESai ? 1 : 0);
    campo->setFocus(motivo);
    QTest::qWait(10);
    QVERIFY(caixa->hasFocus());
    if (entradas)
        QCOMPARE(entradas->count(), entraESai ? 1 : 0);
    else
        QCOMPARE(caixa->selectedText() == caixa->text(), entraESai);
    if (!entraESai) {
        QCOMPARE(caixa->selectedText(), QString());
        QCOMPARE(caixa->cursorPosition(), 1);
    }
}

QTEST_MAIN(TestFocoCampo)
#include "tst_fococampo.moc"
