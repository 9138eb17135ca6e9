// Every chapter screen opened while another program holds the database whole: the failure is told once, in the
// program's words over the engine's number and text, however many of the screen's reads meet it, and the screen
// never opens as if there were no data.
#include "JanelaTeste.h"
#include "OutroPrograma.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "capitulos/TelasCapitulos.h"
#include "core/BancoDados.h"
#include "shell/Despachante.h"

#include <QTest>

using namespace zev;
using namespace zev::teste;

namespace {

const QString kBloqueado = QStringLiteral("O Banco de Dados está bloqueado por outro programa e a operação não foi "
                                          "efetuada. Feche o programa que o está utilizando e repita a operação.\n"
                                          "5 - database is locked");

// A report of a company, and one of a person for the screen of a person's declarant, so that the declarant's id the
// screen shows is a valid one.
ChaveRelatorio relatorioDa(const QString& tela)
{
    return {tela == QLatin1String("frmInfCadCadPessFis") ? QStringLiteral("111.444.777-35")
                                                         : QStringLiteral("11.222.333/0001-81"),
            QStringLiteral("2008")};
}

} // namespace

class TestBancoBloqueadoTelas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tela_data();
    void tela();
};

void TestBancoBloqueadoTelas::tela_data()
{
    QTest::addColumn<int>("indice");
    const QList<TelaDoCapitulo>& telas = TelasCapitulos();
    for (int i = 0; i < telas.size(); ++i)
        QTest::newRow(telas.at(i).nome) << i;
}

void TestBancoBloqueadoTelas::tela()
{
    QFETCH(int, indice);
    const QString nome = QString::fromLatin1(TelasCapitulos().at(indice).nome);
    ProgramaTeste programa;
    const ChaveRelatorio relatorio = relatorioDa(nome);
    RelatorioTeste(relatorio).unidades({1, 1, 1, 1});
    JanelaTeste janela;
    janela.abreRelatorio(relatorio);
    RegistroTelas registro;
    RegistraTelasCapitulos(registro);

    OutroPrograma outro(Conexao().databaseName(), OutroPrograma::Trava::Exclusiva);
    QVERIFY(outro.travado());
    QWidget* tela = janela.mostra(registro.cria(nome, QString()));
    QTRY_VERIFY(programa.mensagens().quantidade() > 0);
    // What the screen's load held back until it was on view.
    QCoreApplication::processEvents();
    QCOMPARE(programa.mensagens().quantidade(), 1);
    for (const platform::MessageRequest& mensagem : programa.mensagens().mostradas()) {
        QCOMPARE(mensagem.text, kBloqueado);
        QCOMPARE(mensagem.icon(), int(platform::vbCritical));
        QCOMPARE(mensagem.title, tela->windowTitle());
    }
}

QTEST_MAIN(TestBancoBloqueadoTelas)
#include "tst_bancobloqueado.moc"
