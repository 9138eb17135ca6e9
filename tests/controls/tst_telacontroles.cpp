// A small screen hosting the data-bound combo box and the numeric box, typed into as a user would.
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"

#include "ProgramaTeste.h"
#include "core/BancoDados.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace zev;

class TestTelaControles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void digitaNaTela();
};

void TestTelaControles::digitaNaTela()
{
    teste::ProgramaTeste programa;
    QWidget tela;
    auto* layout = new QVBoxLayout(&tela);
    auto* cmbPais = new UCComboBox(&tela, QStringLiteral("cmbPais"));
    auto* txtValor = new ValorMonetario(&tela, QStringLiteral("txtValor"));
    auto* txtFim = new QLineEdit(&tela);
    layout->addWidget(cmbPais);
    layout->addWidget(txtValor);
    layout->addWidget(txtFim);
    cmbPais->setConexao(Conexao());
    cmbPais->setQuery(QStringLiteral("SELECT IdPais, DescPais FROM tb_Pais WHERE IdPais IN (?, ?)"), {14, 111});
    cmbPais->setCampoTexto(QStringLiteral("DescPais"));
    cmbPais->setCampoItem(QStringLiteral("IdPais"));
    QVERIFY(cmbPais->preencheCombo());
    txtValor->setNumDecimais(2);
    tela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tela));

    int cliques = 0;
    connect(cmbPais, &UCComboBox::Click, this, [&] { ++cliques; });
    cmbPais->SelecionarItem(111);
    QCOMPARE(cmbPais->Text(), QStringLiteral("Outros"));
    QCOMPARE(cliques, 1);
    auto* combo = cmbPais->findChild<QComboBox*>();
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(cmbPais->ItemData(cmbPais->ListIndex()), qint64(14));
    QCOMPARE(cliques, 2);

    txtValor->txtValorMonetario()->setFocus();
    QTest::keyClicks(txtValor->txtValorMonetario(), QStringLiteral("1234567"));
    QCOMPARE(txtValor->Text(), QStringLiteral("12.345,67"));
    QTest::keyClick(txtValor->txtValorMonetario(), Qt::Key_Return);
    QTRY_VERIFY(txtFim->hasFocus());
    QCOMPARE(txtValor->Text(), QStringLiteral("12.345,67"));
}

QTEST_MAIN(TestTelaControles)
#include "tst_telacontroles.moc"
