// The frame while another program holds the database: the read a screen cannot make as it is built, and the
// save another program's write or read holds back, are told once, in the program's words with the engine's
// number and text under them, under the screen's caption; the screen keeps what was typed, and the same save goes
// through once the other program lets go.
#include "AjudaTela.h"
#include "OutroPrograma.h"
#include "ProgramaTeste.h"

#include "controls/TelaCapitulo.h"
#include "core/BancoDados.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace zev;
using namespace zev::platform;
using teste::OutroPrograma;

namespace {

const QString kBloqueado = QStringLiteral("O Banco de Dados está bloqueado por outro programa e a operação não foi "
                                          "efetuada. Feche o programa que o está utilizando e repita a operação.\n"
                                          "5 - database is locked");

// A screen over tb_Nomes: the first name and how many there are shown, a new one stored.
class TelaNomes : public TelaCapitulo {
public:
    QLineEdit* txtNome = nullptr;
    QLabel* lblTotal = nullptr;

    TelaNomes() : TelaCapitulo(QStringLiteral("frmNomes"), QStringLiteral("Nomes"))
    {
        txtNome = new QLineEdit(this);
        txtNome->setObjectName(QStringLiteral("txtNome"));
        txtNome->setGeometry(10, 40, 200, 24);
        MonitoraCampo(txtNome);
        lblTotal = new QLabel(this);
        lblTotal->setGeometry(10, 70, 200, 24);
    }

    // What leaving a field of the screen reads again.
    void releTotal()
    {
        Execucao total;
        lblTotal->setText(total.valor(QStringLiteral("SELECT count(*) FROM tb_Nomes")).toString());
        if (!total.ok())
            MostraErro(total.erro());
    }

protected:
    void MontaTela() override
    {
        Execucao ex;
        const QVariant nome = ex.valor(QStringLiteral("SELECT Nome FROM tb_Nomes ORDER BY Nome LIMIT 1"));
        if (!ex.ok())
            MostraErro(ex.erro());
        txtNome->setText(nome.toString());
        releTotal();
    }
    int QuantidadeRegistros() const override
    {
        Execucao ex;
        return ex.valor(QStringLiteral("SELECT count(*) FROM tb_Nomes")).toInt();
    }
    void LimpaCampos() override { txtNome->clear(); }
    bool IncluirRegistro() override
    {
        Execucao ex;
        if (!ex.executa(QStringLiteral("INSERT INTO tb_Nomes (Nome) VALUES (?)"), {txtNome->text()}))
            RegistraErro(ex.erro());
        return ex.ok();
    }
};

int nomes()
{
    return Execucao().valor(QStringLiteral("SELECT count(*) FROM tb_Nomes")).toInt();
}

} // namespace

class TestBancoBloqueado : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void leituraAoAbrir_data();
    void leituraAoAbrir();
    void gravacao_data();
    void gravacao();
};

void TestBancoBloqueado::leituraAoAbrir_data()
{
    QTest::addColumn<bool>("carregaAntes");
    QTest::addColumn<bool>("releAposMostrar");
    QTest::newRow("loaded before it is shown") << true << false;
    QTest::newRow("loaded as it is shown") << false << false;
    // The dispatcher moving the focus onto the screen makes a field's leaving read again.
    QTest::newRow("read again right after the showing") << false << true;
}

// The screen is built while the other program holds the file whole: its reads fail and say so once it is on
// view, rather than showing an empty screen that looks like no data; the same failure of its reads is told once,
// whether the load runs before the showing or in it, and when its opener's next step reads again.
void TestBancoBloqueado::leituraAoAbrir()
{
    QFETCH(bool, carregaAntes);
    QFETCH(bool, releAposMostrar);
    teste::ProgramaTeste programa;
    teste::ProgramaTeste::executa(QStringLiteral("CREATE TABLE tb_Nomes (Nome TEXT PRIMARY KEY)"));
    teste::ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_Nomes VALUES ('Ana')"));
    OutroPrograma outro(Conexao().databaseName(), OutroPrograma::Trava::Exclusiva);
    QVERIFY(outro.travado());
    TelaNomes tela;
    if (carregaAntes)
        tela.Carrega();
    QCOMPARE(programa.mensagens().quantidade(), 0);
    tela.show();
    if (releAposMostrar)
        tela.releTotal();
    // Every message the load held back is told at once, once the screen is on view: after what its opener tells
    // right after the showing.
    MsgBox(QStringLiteral("aberta"));
    QCOMPARE(teste::Textos(programa.mensagens()), (QStringList{QStringLiteral("aberta"), kBloqueado}));
    QCOMPARE(programa.mensagens().ultima().title, QStringLiteral("Nomes"));
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbCritical));
    // The next read that fails is a failure of its own, told at once.
    tela.releTotal();
    QCOMPARE(programa.mensagens().quantidade(), 3);
}

void TestBancoBloqueado::gravacao_data()
{
    QTest::addColumn<int>("trava");
    // The insert itself waits for the other program's write.
    QTest::newRow("another program writing") << int(OutroPrograma::Trava::Escrita);
    // The insert is done, but the commit waits for the other program's read.
    QTest::newRow("another program reading") << int(OutroPrograma::Trava::Leitura);
}

void TestBancoBloqueado::gravacao()
{
    QFETCH(int, trava);
    teste::ProgramaTeste programa;
    teste::ProgramaTeste::executa(QStringLiteral("CREATE TABLE tb_Nomes (Nome TEXT PRIMARY KEY)"));
    TelaNomes tela;
    tela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tela));
    QCOMPARE(tela.OperacaoForm, 1);
    tela.txtNome->setFocus();
    QTest::keyClicks(tela.txtNome, QStringLiteral("Bia"));
    {
        OutroPrograma outro(Conexao().databaseName(), OutroPrograma::Trava(trava));
        QVERIFY(outro.travado());
        QVERIFY(!tela.ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
        QCOMPARE(programa.mensagens().quantidade(), 1);
        QCOMPARE(programa.mensagens().ultima().text, kBloqueado);
        QCOMPARE(programa.mensagens().ultima().title, QStringLiteral("Nomes"));
        QCOMPARE(programa.mensagens().ultima().icon(), int(vbCritical));
    }
    QCOMPARE(nomes(), 0);
    QCOMPARE(tela.txtNome->text(), QStringLiteral("Bia"));
    QCOMPARE(tela.OperacaoForm, 1);
    QVERIFY(tela.ToolbarZEV_ButtonClick(TelaCapitulo::BotaoSalvar));
    QCOMPARE(programa.mensagens().ultima().text, QStringLiteral("Registro incluído."));
    QCOMPARE(nomes(), 1);
}

QTEST_MAIN(TestBancoBloqueado)
#include "tst_bancobloqueado.moc"
