// The field's entry and leaving as the controls tell them to the screens: the focus leaves the field for another
// control and comes back for each reason a focus change has. Tab, Shift+Tab, a click, a shortcut and the program moving
// the focus leave the field and enter it again; a popup, the window's activation and the menu bar coming and going do
// neither, and the field keeps its caret as the user left it. A click on the field that has the focus acts in it as
// in any other: it places the caret, or opens the list's drop-down (offscreen, and on X with the server's own pointer).
#include "MaosMenu.h"
#include "controls/CampoMascara.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace zev;
using namespace zev::teste;

Q_DECLARE_METATYPE(Qt::FocusReason)

class TestFocoCampo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saiEVolta_data();
    void saiEVolta();
    void cliqueNoCampoComFoco_data();
    void cliqueNoCampoComFoco();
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
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela, kEsperaJanelaMs));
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

void TestFocoCampo::cliqueNoCampoComFoco_data()
{
    QTest::addColumn<QString>("controle");
    for (const char* controle : {"text field", "numeric box", "masked field", "list", "database list",
                                 "grid's text cell", "grid's value list"})
        QTest::newRow(controle) << QString::fromLatin1(controle);
}

void TestFocoCampo::cliqueNoCampoComFoco()
{
    QFETCH(QString, controle);
    Maos maos;
    const QString semMaos = maos.prepara();
    if (!semMaos.isEmpty())
        QSKIP(qPrintable(semMaos));

    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    GradeMatriz* grade = nullptr;
    QWidget* campo = nullptr;
    if (controle == u"text field") {
        campo = new QLineEdit(QStringLiteral("campo de texto"), &janela);
    } else if (controle == u"numeric box") {
        auto* valor = new ValorMonetario(&janela);
        valor->setText(QStringLiteral("1234,56"));
        campo = valor;
    } else if (controle == u"masked field") {
        auto* mascara = new CampoMascara(QStringLiteral("###.###.###-##"), &janela);
        mascara->setTexto(QStringLiteral("12345678901"));
        campo = mascara;
    } else if (controle == u"list") {
        auto* lista = new QComboBox(&janela);
        lista->addItems({QStringLiteral("Brasil"), QStringLiteral("Outros")});
        campo = lista;
    } else if (controle == u"database list") {
        auto* lista = new UCComboBox(&janela);
        lista->AddItem(QStringLiteral("Brasil"));
        lista->AddItem(QStringLiteral("Outros"));
        campo = lista;
    } else {
        grade = new GradeMatriz(&janela);
        grade->defineColunas({ColunaGrade(QStringLiteral("Nome"), 2400).maximo(20),
                              ColunaGrade(QStringLiteral("País"), 2400)
                                  .lista({{14, QStringLiteral("Brasil"), {}}, {111, QStringLiteral("Outros"), {}}})});
        auto matriz = std::make_shared<MatrizGrade>(3, 2);
        matriz->setValor(0, 1, 14);
        grade->setMatriz(matriz);
        campo = grade;
    }
    layout->addWidget(campo);
    janela.resize(400, 300);
    janela.show();
    maos.naJanela(&janela);
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela, kEsperaJanelaMs));
    campo->setFocus(Qt::OtherFocusReason);
    if (grade != nullptr) {
        // The cell's editor open, with the focus: the name typed, or the list's drop-down opened and closed again.
        grade->setCelulaAtual(0, controle == u"grid's text cell" ? 0 : 1);
        if (controle == u"grid's text cell") {
            QTest::keyClicks(grade->visao(), QStringLiteral("campo"));
        } else {
            QTest::keyClick(grade->visao(), Qt::Key_F4);
            auto* lista = grade->findChild<QComboBox*>();
            QVERIFY(lista != nullptr);
            QTRY_VERIFY(lista->view()->isVisible());
            lista->hidePopup();
            QTRY_VERIFY(!lista->view()->isVisible());
        }
        QVERIFY(grade->emEdicao());
    }
    QTRY_VERIFY(campo == QApplication::focusWidget() || campo->isAncestorOf(QApplication::focusWidget()));
    QWidget* foco = QApplication::focusWidget();
    // Far enough in time from the last row's click that the server's click is no double click of it.
    if (QGuiApplication::platformName() == u"xcb")
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);

    if (auto* caixa = qobject_cast<QLineEdit*>(foco)) {
        // The caret at the end; the click on the first character's right half puts it after that character.
        caixa->setCursorPosition(int(caixa->text().size()));
        QPoint ponto;
        for (int x = 0; x < caixa->width() && ponto.isNull(); ++x)
            if (caixa->cursorPositionAt(QPoint(x, caixa->height() / 2)) == 1)
                ponto = QPoint(x, caixa->height() / 2);
        QVERIFY(!ponto.isNull());
        maos.clica(caixa, ponto);
        QVERIFY(Espera([caixa] { return caixa->cursorPosition() == 1; }));
        QVERIFY(caixa->hasFocus());
    } else {
        auto* lista = qobject_cast<QComboBox*>(foco);
        QVERIFY(lista != nullptr);
        QVERIFY(!lista->view()->isVisible());
        maos.clica(lista);
        QVERIFY(Espera([lista] { return lista->view()->isVisible(); }));
        lista->hidePopup();
    }
    if (grade != nullptr)
        QVERIFY(grade->emEdicao());
}

QTEST_MAIN(TestFocoCampo)
#include "tst_fococampo.moc"
