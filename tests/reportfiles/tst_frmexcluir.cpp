// The delete-report dialog: it lists every stored report but the placeholder, asks before deleting,
// tells the real outcome and lists again.
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "controls/GradeLista.h"
#include "core/BancoDados.h"
#include "reportfiles/frmExcluir.h"

#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::teste;

namespace {

// Expected both as the window's title and as the title of the confirmation question.
const QString kTitulo = QStringLiteral("Excluir ZEV");

// Stores the main row alone, with no data in the other report tables. ZevRetificador is not given,
// since this dialog's tests do not look at it.
void guardaRelatorio(const QString& id, const QString& ano, const QString& nome)
{
    executa(Conexao(),
            QStringLiteral("INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev, Nome) VALUES (?, ?, ?)"),
            {id, ano, nome});
}

// Joins the id (column 0) and the base year (column 2) of each row, giving for example
// "111.444.777-35 2007". Both are needed because one declarant can have reports of several years.
QStringList listados(const frmExcluir& dialogo)
{
    QStringList linhas;
    const QAbstractItemModel* modelo = dialogo.DgSelecao()->visao()->model();
    for (int linha = 0; linha < modelo->rowCount(); ++linha)
        linhas << modelo->index(linha, 0).data().toString() + QLatin1Char(' ') +
                      modelo->index(linha, 2).data().toString();
    return linhas;
}

} // namespace

// Both tests start from their own ProgramaTeste and count on finding no reports but those they
// store.
class TstFrmExcluir : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void perguntaExcluiEListaDeNovo();
    void falhaNaoDizQueExcluiu();
};

void TstFrmExcluir::perguntaExcluiEListaDeNovo()
{
    ProgramaTeste programa;
    guardaRelatorio(QStringLiteral("xx.xxx.xxx/xxxx-xx"), QStringLiteral("2008"), QStringLiteral("Marcador"));
    RelatorioTeste({QStringLiteral("111.444.777-35"), QStringLiteral("2008")})
        .completo({QStringLiteral("O1"), QStringLiteral("T1"), QStringLiteral("Z1")});
    // Same declarant, another year: deletion by id alone would take this report too. It is stored
    // after the 2008 one yet expected before it in the list.
    guardaRelatorio(QStringLiteral("111.444.777-35"), QStringLiteral("2007"),
                    QStringLiteral("Declarante 111.444.777-35"));
    frmExcluir dialogo;
    dialogo.show();
    QCOMPARE(dialogo.windowTitle(), kTitulo);
    QCOMPARE(listados(dialogo),
             (QStringList{QStringLiteral("111.444.777-35 2007"), QStringLiteral("111.444.777-35 2008")}));
    QVERIFY(dialogo.Command1()->isEnabled());
    // Row 1 is the 2008 report, the one whose data completo spread over several tables.
    dialogo.DgSelecao()->visao()->setCurrentIndex(dialogo.DgSelecao()->visao()->model()->index(1, 0));

    // The answer is set before the click, because the question is asked and answered while the
    // click is being handled.
    programa.mensagens().responde({platform::vbNo});
    QTest::mouseClick(dialogo.Command1(), Qt::LeftButton);
    QCOMPARE(programa.mensagens().ultima().text, QStringLiteral("Deseja excluir o ZEV selecionado?"));
    QCOMPARE(programa.mensagens().ultima().title, kTitulo);
    QCOMPARE(listados(dialogo).size(), 2);

    programa.mensagens().responde({platform::vbYes});
    QTest::mouseClick(dialogo.Command1(), Qt::LeftButton);
    QCOMPARE(programa.mensagens().ultima().text, QStringLiteral("ZEV excluído com sucesso!"));
    QCOMPARE(programa.mensagens().ultima().icon(), int(platform::vbInformation));
    QCOMPARE(listados(dialogo), QStringList{QStringLiteral("111.444.777-35 2007")});
    // Removing the tb_Minerador row is not enough: each table counted must have no rows left for
    // this id and year.
    const QMap<QString, int> restantes =
        LinhasPorTabela(Conexao(), QStringLiteral("111.444.777-35"), QStringLiteral("2008"));
    QVERIFY(std::all_of(restantes.begin(), restantes.end(), [](int n) { return n == 0; }));

    // No row is selected again after the first deletion, so the dialog must have picked one itself
    // when it listed the reports anew.
    programa.mensagens().responde({platform::vbYes});
    QTest::mouseClick(dialogo.Command1(), Qt::LeftButton);
    QVERIFY(listados(dialogo).isEmpty());
    // With an empty list there is nothing to act on, so the button must go disabled without the
    // dialog being reopened.
    QVERIFY(!dialogo.Command1()->isEnabled());
    // The placeholder is never offered, and so never deleted.
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT count(*) FROM tb_Minerador")), 1);
}

void TstFrmExcluir::falhaNaoDizQueExcluiu()
{
    ProgramaTeste programa;
    guardaRelatorio(QStringLiteral("111.444.777-35"), QStringLiteral("2008"), QStringLiteral("Ávila"));
    // The trigger makes SQLite abort any delete on tb_Minerador with the text "recusado", which
    // gives the dialog a real database error to report. Being temporary, it belongs to this
    // connection.
    ProgramaTeste::executa(QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE DELETE ON tb_Minerador "
                                          "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    frmExcluir dialogo;
    programa.mensagens().responde({platform::vbYes});
    dialogo.Command1_Click();

    // The two messages are the question and the error. A success message would make three or take
    // the last place.
    QCOMPARE(programa.mensagens().quantidade(), 2);
    QCOMPARE(programa.mensagens().ultima().icon(), int(platform::vbCritical));
    // The database's own reason must reach the user, not just a general failure text.
    QVERIFY(programa.mensagens().ultima().text.contains(QStringLiteral("recusado")));
    QCOMPARE(listados(dialogo), QStringList{QStringLiteral("111.444.777-35 2008")});
}

// The generated .moc below has to follow the class definition, as it implements the meta-object of
// a class declared in this same .cpp file.
QTEST_MAIN(TstFrmExcluir)
#include "tst_frmexcluir.moc"
