// The use registration ("..." beside the mine buyers screen's uses) left open, and the plant buyers screen then loaded
// in the same work area: the dialog serves the screen loaded last, whose list its save checks and refills; the mine
// screen's list is left as it was. A raw product added while the domestic buyer is keyed is offered at once by the
// export buyer's list, where its name typed chooses it.
#include "AjudaTela.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "capitulos/TelasCapitulos.h"
#include "controls/UCComboBox.h"
#include "shell/Despachante.h"
#include "unidades/catalogos/frmCadastroCatalogo.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace zev;
using namespace zev::teste;

namespace {

const ChaveRelatorio kRelatorio{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};

QStringList itens(const UCComboBox* lista)
{
    QStringList textos;
    for (int i = 0; i < lista->ListCount(); ++i)
        textos << lista->list(i);
    return textos;
}

QString contaUsos()
{
    return Linhas(QStringLiteral("SELECT count(*) FROM tb_Uso_Destinacao")).value(0);
}

} // namespace

class TstCatalogoCompradores : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void usoServeATelaCarregadaPorUltimo();
    void produtoNosDoisMercados();
};

void TstCatalogoCompradores::usoServeATelaCarregadaPorUltimo()
{
    ProgramaTeste programa;
    RelatorioTeste(kRelatorio).unidades({1, 1, 1, 0});
    // The plant distributes a use the mine does not.
    Sql(QStringLiteral("UPDATE tb_Usina_Consumo_Setorial SET IdUsoDestinacao = 5 WHERE MineradorCPF_CNPJ = ?"),
        {kRelatorio.declarante});
    RegistroTelas registro;
    RegistraTelasCapitulos(registro);
    JanelaTeste janela;
    janela.abreRelatorio(kRelatorio);
    TelaCapitulo* mina = janela.mostra(registro.cria(QStringLiteral("frmMinaMercConsumidor"), QString()));
    // The "..." of the market the buyer shown is of.
    auto* interno = mina->findChild<QPushButton*>(QStringLiteral("cmdCadastrarUso_0"));
    QTest::mouseClick(interno->isVisible() ? interno
                                           : mina->findChild<QPushButton*>(QStringLiteral("cmdCadastrarUso_1")),
                      Qt::LeftButton);
    QPointer<frmCadastroUso> dialogo = janela.findChild<frmCadastroUso*>();
    QVERIFY(dialogo != nullptr && dialogo->isVisible());
    // The market of the mine screen's option as the dialog loaded.
    const QString usos = QStringLiteral("cmbUso_%1").arg(dialogo->indiceMercado());
    auto* usosMina = mina->findChild<UCComboBox*>(usos);
    const QStringList daMina = itens(usosMina);

    TelaCapitulo* usina = janela.mostra(registro.cria(QStringLiteral("frmUsinaMercConsumidor"), QString()));
    auto* usosUsina = usina->findChild<UCComboBox*>(usos);
    QVERIFY2(usosUsina->ListCount() > 0, qPrintable(usos));
    const QString daUsina = usosUsina->list(0);
    QVERIFY2(!daMina.contains(daUsina), qPrintable(daUsina));
    // The plant screen has no "..." of its own: the user brings the dialog forward.
    QVERIFY(!usina->findChild<QPushButton*>(QStringLiteral("cmdCadastrarUso_0"))->isVisibleTo(usina));
    dialogo->raise();
    dialogo->activateWindow();

    // A name the plant's list holds is told as such and not stored again.
    const QString antes = contaUsos();
    programa.mensagens().limpa();
    dialogo->caixaNome()->setText(daUsina);
    dialogo->cmdSalvar()->click();
    QCOMPARE(Textos(programa.mensagens()), QStringList{QStringLiteral("Uso/Destinação já cadastrado.")});
    QCOMPARE(contaUsos(), antes);

    // A new one is stored; the plant's list is read again, the mine's left alone.
    dialogo->caixaNome()->setText(QStringLiteral("BRITA ZERO"));
    dialogo->cmdSalvar()->click();
    QCOMPARE(contaUsos(), QString::number(antes.toInt() + 1));
    QCOMPARE(itens(usosMina), daMina);
    QTRY_VERIFY(dialogo.isNull());
}

void TstCatalogoCompradores::produtoNosDoisMercados()
{
    ProgramaTeste programa;
    RelatorioTeste(kRelatorio).unidades({1, 1, 1, 0});
    RegistroTelas registro;
    RegistraTelasCapitulos(registro);
    JanelaTeste janela;
    janela.abreRelatorio(kRelatorio);
    TelaCapitulo* mina = janela.mostra(registro.cria(QStringLiteral("frmMinaMercConsumidor"), QString()));
    // A new domestic buyer being keyed.
    mina->ExecutaComando(MaquinaModos::BotaoNovo);
    auto* interno = mina->findChild<QRadioButton*>(QStringLiteral("optMercInterno"));
    QVERIFY(interno->isEnabled());
    interno->click();
    auto* doInterno = mina->findChild<UCComboBox*>(QStringLiteral("cmbProdBruto_0"));
    auto* doExterno = mina->findChild<UCComboBox*>(QStringLiteral("cmbProdBruto_1"));
    const int escolhidoNoExterno = doExterno->ListIndex();
    QTest::mouseClick(mina->findChild<QPushButton*>(QStringLiteral("cmdCadastrarProdBruto_0")), Qt::LeftButton);
    QPointer<frmCadastroProdBruto> dialogo = janela.findChild<frmCadastroProdBruto*>();
    QVERIFY(dialogo != nullptr && dialogo->isVisible());
    dialogo->caixaNome()->setText(QStringLiteral("ZIRCONITA LAVADA"));
    dialogo->cmdSalvar()->click();
    QTRY_VERIFY(dialogo.isNull());
    QCOMPARE(doInterno->Text(), QStringLiteral("ZIRCONITA LAVADA"));
    // The export buyer's list offers it at once and keeps its choice; its name typed there chooses it.
    QCOMPARE(doExterno->ListIndex(), escolhidoNoExterno);
    QVERIFY(itens(doExterno).contains(QStringLiteral("ZIRCONITA LAVADA")));
    QTest::keyClicks(doExterno->cmbBox(), QStringLiteral("zirconita l"));
    QCOMPARE(doExterno->Text(), QStringLiteral("ZIRCONITA LAVADA"));
}

QTEST_MAIN(TstCatalogoCompradores)
#include "tst_catalogocompradores.moc"
