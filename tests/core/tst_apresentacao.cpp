// The splash screen's refusal and handover, and the tip switches.
#include "AjudaTela.h"
#include "LancadorTeste.h"
#include "ProgramaTeste.h"
#include "VerificaLayout.h"

#include "core/BancoDados.h"
#include "core/Dicas.h"
#include "core/frmApresentacao1.h"
#include "platform/Configuracoes.h"
#include "platform/Mensagens.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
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

// Presses "OK" on the tip dialog that opens next, after setting its check box. It looks for the dialog at
// every turn of the event loop until it shows (the search gives up after kEsperaJanelaMs, when none came).
void respondeDica(bool naoMostrar, bool* mostrou, bool* marcadaAoAbrir = nullptr,
                  QDeadlineTimer limite = QDeadlineTimer(teste::kEsperaJanelaMs))
{
    QTimer::singleShot(0, [=] {
        DialogoDica* dialogo = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<DialogoDica*>(w); d && d->isVisible())
                dialogo = d;
        if (!dialogo) {
            if (!limite.hasExpired())
                respondeDica(naoMostrar, mostrou, marcadaAoAbrir, limite);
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
    void guardadaAposReinicio_data();
    void guardadaAposReinicio();
    void geralAbreAjuda();
    void fecharSemOkNaoGrava();
    void escolhaNaoGravadaAvisa();
    void textosDasDicas_data();
    void textosDasDicas();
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
    QVERIFY(frmApresentacao1::Mostra(
        programa.pasta(),
        [&]() -> QWidget* {
            ++aberturas;
            return &principal;
        },
        1024 * 15));
    QPointer<frmApresentacao1> splash;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<frmApresentacao1*>(w))
            splash = s;
    QVERIFY(splash);
    QVERIFY(!splash->isVisible());
    // Nothing of the splash is built that would never show: no picture, no captions.
    QVERIFY(splash->findChildren<QLabel*>().isEmpty());
    // The first tick comes at once, not after the one-second wait, and hands over.
    QCOMPARE(splash->tmrApresentacao()->interval(), 0);
    QTRY_COMPARE(aberturas, 1);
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

void TestApresentacao::guardadaAposReinicio_data()
{
    QTest::addColumn<int>("dica");
    for (const Dica dica : {Dica::Geral, Dica::AgrupamentoLavra, Dica::AgrupamentoAgua, Dica::Reserva,
                            Dica::Retificacao, Dica::Geologia, Dica::Substancia})
        QTest::newRow(qPrintable(ColunaDica(dica))) << int(dica);
}

void TestApresentacao::guardadaAposReinicio()
{
    // A tip switched off stays off when the program starts again on the same database, the others on; the
    // menu still opens it with its box ticked, and switching it on again holds after the next start too.
    QFETCH(int, dica);
    teste::ProgramaTeste programa;
    teste::Lancador lancador;
    const auto reinicia = [&programa] {
        FechaConexao();
        QVERIFY(AbreConexao(programa.arquivo(QStringLiteral("ZEV2009.mdb"))));
    };
    const auto ativas = [] {
        QList<bool> lista;
        for (int d = int(Dica::Geral); d <= int(Dica::Substancia); ++d)
            lista << DicaAtiva(Dica(d));
        return lista;
    };
    {
        DialogoDica dialogo{Dica(dica)};
        QVERIFY(!dialogo.chkNaoMostrar()->isChecked());
        dialogo.chkNaoMostrar()->setChecked(true);
        dialogo.Command1_Click();
    }
    reinicia();
    QList<bool> esperadas(7, true);
    esperadas[dica] = false;
    QCOMPARE(ativas(), esperadas);
    {
        DialogoDica dialogo{Dica(dica)};
        QVERIFY(dialogo.chkNaoMostrar()->isChecked());
        dialogo.chkNaoMostrar()->setChecked(false);
        dialogo.Command1_Click();
    }
    reinicia();
    QCOMPARE(ativas(), QList<bool>(7, true));
    QCOMPARE(linhas(QStringLiteral("SELECT count(*) FROM tb_tela_dicas")), 0);
}

void TestApresentacao::geralAbreAjuda()
{
    // The general tip's OK opens the help file, from the start-up or the menu alike; the other tips do not.
    teste::ProgramaTeste programa;
    const QString ajuda = programa.arquivo(QStringLiteral("ZEV2009.chm"));
    platform::setHelpFile(ajuda);
    QFile(ajuda).open(QIODevice::WriteOnly);
    const QString visualizador = programa.arquivo(QStringLiteral("visualizador"));
    QFile executavel(visualizador);
    QVERIFY(executavel.open(QIODevice::WriteOnly));
    executavel.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    executavel.close();
    platform::SaveSetting(QStringLiteral("ZEV2009"), QStringLiteral("Programas"), QStringLiteral("Documentos"),
                          visualizador);
    teste::Lancador lancador;
    bool mostrou = false;
    respondeDica(true, &mostrou);
    CarregaDicas();
    QVERIFY(mostrou);
    QCOMPARE(lancador.chamadas, QStringList{visualizador + QLatin1Char('|') + ajuda});
    DialogoDica(Dica::Geologia).Command1_Click();
    QCOMPARE(lancador.chamadas.size(), 1);
    QCOMPARE(programa.mensagens().quantidade(), 0);

    // Without the help file the tip still closes and then says what is missing.
    QFile::remove(ajuda);
    DialogoDica dialogo(Dica::Geral);
    dialogo.show();
    dialogo.Command1_Click();
    QVERIFY(!dialogo.isVisible());
    QCOMPARE(lancador.chamadas.size(), 1);
    QCOMPARE(programa.mensagens().quantidade(), 1);
    QCOMPARE(programa.mensagens().ultima().text, QStringLiteral("53 - Arquivo não encontrado: ") + ajuda);
    QCOMPARE(programa.mensagens().ultima().title, QStringLiteral("ZEV"));
}

void TestApresentacao::fecharSemOkNaoGrava()
{
    teste::ProgramaTeste programa;
    DialogoDica dialogo(Dica::Geral);
    dialogo.chkNaoMostrar()->setChecked(true);
    dialogo.reject();
    QCOMPARE(linhas(QStringLiteral("SELECT count(*) FROM tb_tela_dicas")), 0);
}

void TestApresentacao::escolhaNaoGravadaAvisa()
{
    teste::ProgramaTeste programa;
    teste::ProgramaTeste::executa(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON tb_tela_dicas "
                                                 "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    DialogoDica dialogo(Dica::Geologia);
    dialogo.show();
    dialogo.chkNaoMostrar()->setChecked(true);
    dialogo.findChild<QPushButton*>(QStringLiteral("Command1"))->click();

    QCOMPARE(programa.mensagens().quantidade(), 1);
    const platform::MessageRequest& aviso = programa.mensagens().ultima();
    QVERIFY2(aviso.text.contains(QStringLiteral("disco cheio")), qPrintable(aviso.text));
    QCOMPARE(aviso.icon(), int(platform::vbCritical));
    QCOMPARE(aviso.title, QStringLiteral("Quelvarin - ZEV"));
    QVERIFY(!dialogo.isVisible());
    QVERIFY(DicaAtiva(Dica::Geologia));
}

// clang-format off
void TestApresentacao::textosDasDicas_data()
{
    // The title, then the body's labels from top to bottom as "name|text" (no text: not quoted here), and
    // whether the dialog shows its picture.
    QTest::addColumn<int>("dica");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("rotulos");
    QTest::addColumn<bool>("figura");
    QTest::newRow("frmInfoGerais") << int(Dica::Geral) << "Dicas de Operação" << QStringList{
        "Label1|Recomenda-se a utilização de monitores com resolução 1024 x 768 pixels.",
        "Label2|Para obter informações de preenchimento da tela ativa, pressione F1 ou o botão de Help na barra de ferramentas.",
        "Label4|Para desfazer a seleção de informação de Caixas de Seleção, basta pressionar a tecla <Delete> com o foco neste objeto.",
        "Label5|Ao longo do preenchimento do ZEV, verifique os erros e avisos deste por meio da opção \"Verificar Pendências\"."}
        << true;
    QTest::newRow("frmInfoRetificacao") << int(Dica::Retificacao) << "ZEV Retificador" << QStringList{
        "Label1|Entende-se por ZEV Retificador, o Quelvarin que se destina a retificar informações declaradas em ZEV anteriormente elaborado através deste aplicativo e que já foi transmitido via",
        "Label2|Internet",
        "Label7|Atenção !",
        "Label8|Um ZEV Retificador substitui por completo as informações do ZEV anteriormente apresentado, preservando, no entanto, para cada VELM nele presente a data e hora da primeira trasmissão."}
        << false;
    QTest::newRow("frmInfoAgrupamentoLavra") << int(Dica::AgrupamentoLavra) << "Agrupamento VELM's - Minas"
                                             << QStringList{"Label1|"} << true;
    QTest::newRow("frmInfoAgrupamentoAgua") << int(Dica::AgrupamentoAgua)
                                            << "Agrupamento VELM´s - Complexo de Aproveitamento da(s) Fonte(s)"
                                            << QStringList{"Label1|"} << true;
    QTest::newRow("frmInfoReserva") << int(Dica::Reserva) << "Minérios e Substâncias" << QStringList{"Label1|"} << true;
    QTest::newRow("frmInfoGeologia") << int(Dica::Geologia) << "Minérios" << QStringList{"Label1|"} << true;
    QTest::newRow("frmInfoSubstancias") << int(Dica::Substancia) << "Substâncias" << QStringList{"Label1|"} << true;
}
// clang-format on

void TestApresentacao::textosDasDicas()
{
    QFETCH(int, dica);
    QFETCH(QString, titulo);
    QFETCH(QStringList, rotulos);
    QFETCH(bool, figura);
    teste::ProgramaTeste programa;
    DialogoDica dialogo{Dica(dica)};
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    QCOMPARE(dialogo.objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(dialogo.windowTitle(), QStringLiteral("Quelvarin - ZEV"));
    QCOMPARE(dialogo.findChild<QLabel*>(QStringLiteral("Label3"))->text(), titulo);
    const QLabel* imagem = dialogo.findChild<QLabel*>(QStringLiteral("Image1"));
    QCOMPARE(imagem != nullptr, figura);
    if (imagem != nullptr)
        QCOMPARE(imagem->pixmap().size(), QSize(32, 32));

    int topo = dialogo.findChild<QLabel*>(QStringLiteral("Label3"))->geometry().bottom();
    for (const QString& rotulo : rotulos) {
        const QString nome = rotulo.section(QLatin1Char('|'), 0, 0);
        const QString texto = rotulo.section(QLatin1Char('|'), 1);
        const QLabel* label = dialogo.findChild<QLabel*>(nome);
        QVERIFY2(label, qPrintable(nome));
        if (!texto.isEmpty())
            QCOMPARE(label->text(), texto);
        QVERIFY2(label->geometry().top() > topo, qPrintable(nome));
        topo = label->geometry().bottom();
    }
    if (dica == int(Dica::Retificacao)) {
        // "Internet", in italic, begins the line that "para o VELM." ends.
        const QLabel* internet = dialogo.findChild<QLabel*>(QStringLiteral("Label2"));
        const QLabel* velm = dialogo.findChild<QLabel*>(QStringLiteral("Label6"));
        QVERIFY(internet->font().italic());
        QVERIFY(!velm->font().italic());
        QCOMPARE(velm->text(), QStringLiteral("para o VELM."));
        QCOMPARE(velm->geometry().center().y(), internet->geometry().center().y());
        QVERIFY(velm->geometry().left() > internet->geometry().right());
    }
    VERIFICA_LAYOUT(&dialogo);
}

QTEST_MAIN(TestApresentacao)
#include "tst_apresentacao.moc"
