// Delete on every chapter screen the program registers, opened on a report that holds nothing: the screen tells
// that there is nothing to delete, in its chapter's own words where the chapter words it so, once, with the
// information icon under its caption, and asks nothing.
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "capitulos/TelasCapitulos.h"
#include "controls/TelaCapitulo.h"
#include "platform/Mensagens.h"
#include "shell/Despachante.h"

#include <QApplication>
#include <QDialog>
#include <QMap>
#include <QTest>
#include <QTimer>

using namespace zev;
using namespace zev::teste;

namespace {

const ChaveRelatorio kRelatorio{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};

// The technician screens of mines and complexes word it their own way; every other chapter that says what an
// empty Delete tells says this, and the others leave it to the frame, which says the same.
const QString kComum = QStringLiteral("Não há registros a serem excluídos.");
const QMap<QString, QString> kProprios{
    {QStringLiteral("frmMinRTExecLavra"), QStringLiteral("Não existem registros a serem apagados.")},
    {QStringLiteral("frmAguaMineralRespLavra"), QStringLiteral("Não existem registros a serem apagados.")},
};

} // namespace

class tst_capitulos_exclusaovazia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tela_data();
    void tela();
};

void tst_capitulos_exclusaovazia::tela_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("aviso");
    for (const TelaDoCapitulo& t : TelasCapitulos()) {
        const QString nome = QString::fromLatin1(t.nome);
        QTest::newRow(t.nome) << nome << kProprios.value(nome, kComum);
    }
}

void tst_capitulos_exclusaovazia::tela()
{
    QFETCH(QString, nome);
    QFETCH(QString, aviso);
    ProgramaTeste programa;
    JanelaTeste janela;
    janela.abreRelatorio(kRelatorio);
    RegistroTelas registro;
    RegistraTelasCapitulos(registro);
    // A dialog a screen shows on opening (a tip) is closed: only Delete is looked at.
    QObject contexto;
    QTimer fecha(&contexto);
    fecha.setInterval(20);
    QObject::connect(&fecha, &QTimer::timeout, &contexto, [] {
        if (auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialogo->reject();
    });
    fecha.start();
    TelaCapitulo* tela = janela.mostra(registro.cria(nome, QString()));
    QVERIFY(tela != nullptr);
    programa.mensagens().limpa();
    // The Delete button is off with nothing stored; the command run from code takes the same steps.
    tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir);
    QCOMPARE(programa.mensagens().quantidade(), 1);
    const platform::MessageRequest& mostrada = programa.mensagens().ultima();
    QCOMPARE(mostrada.text, aviso);
    QCOMPARE(mostrada.icon(), int(platform::vbInformation));
    QCOMPARE(mostrada.buttons(), int(platform::vbOKOnly));
    QCOMPARE(mostrada.title, tela->windowTitle());
}

QTEST_MAIN(tst_capitulos_exclusaovazia)
#include "tst_exclusaovazia.moc"
