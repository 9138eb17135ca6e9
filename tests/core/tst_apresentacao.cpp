// The splash screen's refusal and handover, and the tip switches.
#include "ProgramaTeste.h"

#include "core/BancoDados.h"
#include "core/Dicas.h"
#include "core/frmApresentacao1.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

using namespace zev;

namespace {

int linhas(const QString& sql)
{
    QSqlQuery q(Conexao());
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Presses "OK" on the tip dialog that opens next, after setting its check box.
void respondeDica(bool naoMostrar, bool* mostrou, bool* marcadaAoAbrir = nullptr, int tentativas = 50)
{
    QTimer::singleShot(10, [=] {
        DialogoDica* dialogo = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<DialogoDica*>(w); d && d->isVisible())
                dialogo = d;
        if (!dialogo) {
            if (tentativas > 0)
                respondeDica(naoMostrar, mostrou, marcadaAoAbrir, tentativas - 1);
            return;
        }
        *mostrou = true;
        if (marcadaAoAbrir)
            *marcadaAoAbrir = dialogo->chkNaoMostrar()->isChecked();
        dialogo->chkNaoMostrar()->setChecked(naoMostrar);
        dialogo->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
}

} // namespace

class TestApresentacao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void resolucao_data();
    void resolucao();
    void passaAoPrincipalNaNonaBatida();
    void semFiguraAindaPassa();
    void chaveSemApresentacaoPassaDeImediato();
    void dicas();
    void fecharSemOkNaoGrava();
};

// clang-format off
void TestApresentacao::resolucao_data()
{
    QTest::addColumn<int>("largura");
    QTest::addColumn<bool>("aceita");
    QTest::newRow("7200 twips") << 7200 << false;
    QTest::newRow("7185 twips") << 7185 << true;
    QTest::newRow("7215 twips") << 7215 << true;
    QTest::newRow("1024 pixels") << 1024 * 15 << true;
}
// clang-format on

void TestApresentacao::resolucao()
{
    QFETCH(int, largura);
    QFETCH(bool, aceita);
    teste::ProgramaTeste programa;
    QCOMPARE(frmApresentacao1::Mostra(
                 programa.pasta(), [] { return nullptr; }, largura),
             aceita);
    QCOMPARE(programa.mensagens().quantidade(), aceita ? 0 : 1);
    if (!aceita) {
        QCOMPARE(programa.mensagens().ultima().text,
                 QStringLiteral("Resolução de vídeo inapropriada. Mude sua configuração de vídeo."));
        QCOMPARE(programa.mensagens().ultima().icon(), int(platform::vbExclamation));
        QCOMPARE(programa.mensagens().ultima().title, QString());
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmApresentacao1"))
            delete w;
}

void TestApresentacao::passaAoPrincipalNaNonaBatida()
{
    teste::ProgramaTeste programa;
    QWidget principal;
    int aberturas = 0;
    auto* splash = new frmApresentacao1(programa.pasta(), [&]() -> QWidget* {
        ++aberturas;
        principal.show();
        return &principal;
    });
    QCOMPARE(splash->tmrApresentacao()->interval(), 1000);
    QVERIFY(splash->tmrApresentacao()->isActive());
    QCOMPARE(splash->caminhoFigura(), QDir(programa.pasta()).filePath(QStringLiteral("introducao.gif")));
    QVERIFY(splash->findChild<QLabel*>(QStringLiteral("Animation"))->movie() != nullptr);
    for (int batida = 1; batida <= 8; ++batida) {
        splash->tmrApresentacao_Timer();
        QCOMPARE(aberturas, 0);
    }
    bool mostrouDica = false;
    respondeDica(false, &mostrouDica);
    splash->tmrApresentacao_Timer();
    QCOMPARE(aberturas, 1);
    QVERIFY(mostrouDica);
    QVERIFY(!splash->tmrApresentacao()->isActive());
    QCOMPARE(splash->contador(), 0);
    delete splash;
}

void TestApresentacao::semFiguraAindaPassa()
{
    teste::ProgramaTeste programa;
    QFile::remove(programa.arquivo(QStringLiteral("introducao.gif")));
    // The general tip is off here, so the handover shows nothing modal.
    teste::ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_tela_dicas (Dicas) VALUES (1)"));
    int aberturas = 0;
    QWidget principal;
    frmApresentacao1 splash(programa.pasta(), [&]() -> QWidget* {
        ++aberturas;
        return &principal;
    });
    for (int batida = 1; batida <= 9; ++batida)
        splash.tmrApresentacao_Timer();
    QCOMPARE(aberturas, 1);
}

void TestApresentacao::chaveSemApresentacaoPassaDeImediato()
{
    teste::ProgramaTeste programa;
    teste::ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_tela_dicas (Dicas) VALUES (1)"));
    const QString anterior = QDir::currentPath();
    QVERIFY(QDir::setCurrent(programa.pasta()));
    const auto volta = qScopeGuard([&anterior] { QDir::setCurrent(anterior); });
    QFile chave(frmApresentacao1::arquivoSemEspera());
    QVERIFY(chave.open(QIODevice::WriteOnly));
    chave.close();

    int aberturas = 0;
    QWidget principal;
    QElapsedTimer relogio;
    relogio.start();
    QVERIFY(frmApresentacao1::Mostra(
        programa.pasta(),
        [&]() -> QWidget* {
            ++aberturas;
            return &principal;
        },
        1024 * 15));
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!(w->objectName() == QStringLiteral("frmApresentacao1") && w->isVisible()));
    // Well before the one-second tick.
    QTRY_COMPARE_WITH_TIMEOUT(aberturas, 1, 300);
    QVERIFY(relogio.elapsed() < 300);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestApresentacao::dicas()
{
    teste::ProgramaTeste programa;
    // Empty table: every tip is on, and its box comes up unticked.
    bool mostrou = false;
    bool marcada = true;
    respondeDica(true, &mostrou, &marcada);
    CarregaDicas();
    QVERIFY(mostrou);
    QVERIFY(!marcada);
    QCOMPARE(linhas(QStringLiteral(
                 "SELECT count(*) FROM tb_tela_dicas WHERE Dicas = 1 AND Geologia = 0 AND ReservaMineral = 0")),
             1);

    // Switched off: not offered again; other tips unaffected.
    mostrou = false;
    CarregaDicas();
    QVERIFY(!mostrou);
    QVERIFY(DicaAtiva(Dica::Geologia));
    QVERIFY(DicaAtiva(Dica::Reserva));

    // Switched off twice: two rows; switching on once removes both.
    QVERIFY(GravaEscolhaDica(Dica::Geral, true));
    QCOMPARE(linhas(QStringLiteral("SELECT count(*) FROM tb_tela_dicas WHERE Dicas = 1")), 2);
    DialogoDica dialogo(Dica::Geral);
    QVERIFY(dialogo.chkNaoMostrar()->isChecked());
    dialogo.chkNaoMostrar()->setChecked(false);
    dialogo.Command1_Click();
    QCOMPARE(linhas(QStringLiteral("SELECT count(*) FROM tb_tela_dicas WHERE Dicas = 1")), 0);

    // The reserve and geology tips follow their own columns.
    QVERIFY(GravaEscolhaDica(Dica::Reserva, true));
    mostrou = false;
    ExibeDicaReserva();
    QVERIFY(!mostrou);
    respondeDica(false, &mostrou);
    ExibeDicaGeologia();
    QVERIFY(mostrou);
    QVERIFY(!DicaAtiva(Dica::Reserva));
    QVERIFY(DicaAtiva(Dica::Geral));
}

void TestApresentacao::fecharSemOkNaoGrava()
{
    teste::ProgramaTeste programa;
    DialogoDica dialogo(Dica::Geral);
    dialogo.chkNaoMostrar()->setChecked(true);
    dialogo.reject();
    QCOMPARE(linhas(QStringLiteral("SELECT count(*) FROM tb_tela_dicas")), 0);
}

QTEST_MAIN(TestApresentacao)
#include "tst_apresentacao.moc"
