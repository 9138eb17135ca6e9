// The tip dialogs: their texts and layout, their switches stored and read back, the general tip's help file and
// the rectifying-report tip's blink.
#include "AjudaTela.h"
#include "LancadorTeste.h"
#include "ProgramaTeste.h"
#include "VerificaLayout.h"

#include "controls/DialogoDica.h"
#include "core/BancoDados.h"
#include "platform/Configuracoes.h"
#include "platform/Mensagens.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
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

class TestDialogoDica : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dicas();
    void guardadaAposReinicio_data();
    void guardadaAposReinicio();
    void geralAbreAjuda();
    void fecharSemOkNaoGrava();
    void escolhaNaoGravadaAvisa();
    void textosDasDicas_data();
    void textosDasDicas();
    void piscaSemMoverOsTextos();
    void leituraQueFalhaDeixaDesmarcada();
};

void TestDialogoDica::dicas()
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

void TestDialogoDica::guardadaAposReinicio_data()
{
    QTest::addColumn<int>("dica");
    for (const Dica dica : {Dica::Geral, Dica::AgrupamentoLavra, Dica::AgrupamentoAgua, Dica::Reserva,
                            Dica::Retificacao, Dica::Geologia, Dica::Substancia})
        QTest::newRow(qPrintable(ColunaDica(dica))) << int(dica);
}

void TestDialogoDica::guardadaAposReinicio()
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

void TestDialogoDica::geralAbreAjuda()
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

    // A viewer that is not there is said once the tip has closed.
    platform::SaveSetting(QStringLiteral("ZEV2009"), QStringLiteral("Programas"), QStringLiteral("Documentos"),
                          programa.arquivo(QStringLiteral("sem-visualizador")));
    {
        DialogoDica dialogo(Dica::Geral);
        dialogo.show();
        dialogo.Command1_Click();
        QVERIFY(!dialogo.isVisible());
    }
    QCOMPARE(programa.mensagens().quantidade(), 1);
    QVERIFY2(programa.mensagens().ultima().text.startsWith(QStringLiteral("53 - Arquivo não encontrado: ")),
             qPrintable(programa.mensagens().ultima().text));
    QCOMPARE(programa.mensagens().ultima().title, QStringLiteral("ZEV"));

    // Without the help file the tip closes and says nothing: it closes at every start-up.
    QFile::remove(ajuda);
    DialogoDica dialogo(Dica::Geral);
    dialogo.show();
    dialogo.Command1_Click();
    QVERIFY(!dialogo.isVisible());
    QCOMPARE(lancador.chamadas.size(), 1);
    QCOMPARE(programa.mensagens().quantidade(), 1);
}

void TestDialogoDica::fecharSemOkNaoGrava()
{
    teste::ProgramaTeste programa;
    DialogoDica dialogo(Dica::Geral);
    dialogo.chkNaoMostrar()->setChecked(true);
    dialogo.reject();
    QCOMPARE(linhas(QStringLiteral("SELECT count(*) FROM tb_tela_dicas")), 0);
}

void TestDialogoDica::escolhaNaoGravadaAvisa()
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
void TestDialogoDica::textosDasDicas_data()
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

void TestDialogoDica::textosDasDicas()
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
    teste::Captura(&dialogo, QString::fromLatin1(QTest::currentDataTag()));
    VERIFICA_LAYOUT(&dialogo);
}

void TestDialogoDica::piscaSemMoverOsTextos()
{
    // "Atenção !" shows on odd ticks and hides on even ones, every 750 ms (it is shown when the dialog opens), and
    // the texts below it stay where they are meanwhile.
    teste::ProgramaTeste programa;
    DialogoDica dialogo(Dica::Retificacao);
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    QVERIFY(dialogo.Timer1() && dialogo.Timer1()->isActive());
    QCOMPARE(dialogo.Timer1()->interval(), 750);
    const QLabel* atencao = dialogo.Label7();
    const QLabel* abaixo = dialogo.findChild<QLabel*>(QStringLiteral("Label8"));
    QVERIFY(atencao->isVisible());
    const QRect lugar = abaixo->geometry();
    for (const bool visivel : {true, false, true, false}) {
        dialogo.Timer1_Timer();
        QCoreApplication::processEvents();
        QCOMPARE(atencao->isVisible(), visivel);
        QCOMPARE(abaixo->geometry(), lugar);
    }
    // The other tips have no timer.
    QVERIFY(DialogoDica(Dica::Geral).Timer1() == nullptr);
}

void TestDialogoDica::leituraQueFalhaDeixaDesmarcada()
{
    // A switch that cannot be read is not taken for "switched off": the box comes up unticked, the automatic
    // openers stay quiet, and an OK that cannot store the switch says so.
    teste::ProgramaTeste programa;
    teste::ProgramaTeste::executa(QStringLiteral("DROP TABLE tb_tela_dicas"));
    QVERIFY(!DicaAtiva(Dica::Geologia));
    bool mostrou = false;
    respondeDica(false, &mostrou, nullptr, QDeadlineTimer(200));
    ExibeDicaGeologia();
    QTest::qWait(250);
    QVERIFY(!mostrou);
    DialogoDica dialogo(Dica::Geologia);
    QVERIFY(!dialogo.chkNaoMostrar()->isChecked());
    dialogo.show();
    dialogo.Command1_Click();
    QVERIFY(!dialogo.isVisible());
    QCOMPARE(programa.mensagens().quantidade(), 1);
    QVERIFY2(programa.mensagens().ultima().text.contains(QStringLiteral("tb_tela_dicas")),
             qPrintable(programa.mensagens().ultima().text));
}

QTEST_MAIN(TestDialogoDica)
#include "tst_dialogodica.moc"
