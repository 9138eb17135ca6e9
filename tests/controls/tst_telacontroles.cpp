// A small screen hosting the data-bound combo box and the numeric box, typed into as a user would.
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"

#include "ProgramaTeste.h"
#include "controls/RecusaSaida.h"
#include "core/BancoDados.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace zev;

class TestTelaControles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void digitaNaTela();
    void listaDeixadaSoPeloUsuario();
};

void TestTelaControles::digitaNaTela()
{
    // Declared first so that it is destroyed last: the window and the fields it owns go while the
    // test program still stands.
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
    // Sorted is never assigned, so the two rows come in text order: Brasil (14) at position 0,
    // Outros (111) at position 1. The Up key below relies on this.
    cmbPais->setQuery(QStringLiteral("SELECT IdPais, DescPais FROM tb_Pais WHERE IdPais IN (?, ?)"), {14, 111});
    cmbPais->setCampoTexto(QStringLiteral("DescPais"));
    cmbPais->setCampoItem(QStringLiteral("IdPais"));
    QVERIFY(cmbPais->preencheCombo());
    txtValor->setNumDecimais(2);
    tela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tela));

    int cliques = 0;
    // Connected after the fill, so the count starts with the selections made below.
    connect(cmbPais, &UCComboBox::Click, this, [&] { ++cliques; });
    cmbPais->SelecionarItem(111);
    QCOMPARE(cmbPais->Text(), QStringLiteral("Outros"));
    QCOMPARE(cliques, 1);
    auto* combo = cmbPais->findChild<QComboBox*>();
    combo->setFocus();
    // One step up from Outros lands on Brasil, so a pick by key must raise Click just as the
    // selection from code did.
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(cmbPais->ItemData(cmbPais->ListIndex()), qint64(14));
    QCOMPARE(cliques, 2);

    txtValor->txtValorMonetario()->setFocus();
    // With two decimals the last two digits typed become the cents: 1234567 reads 12.345,67
    // without a comma being typed.
    QTest::keyClicks(txtValor->txtValorMonetario(), QStringLiteral("1234567"));
    QCOMPARE(txtValor->Text(), QStringLiteral("12.345,67"));
    QTest::keyClick(txtValor->txtValorMonetario(), Qt::Key_Return);
    // Enter moves on to the next field; the check polls because the focus may change only once
    // events are processed. The text must come through the leaving unchanged.
    QTRY_VERIFY(txtFim->hasFocus());
    QCOMPARE(txtValor->Text(), QStringLiteral("12.345,67"));
}

namespace {

// Counts the leavings of a field that its leaving check would run on.
class SaidasDoCampo : public QObject {
public:
    explicit SaidasDoCampo(QWidget* campo) : m_campo(campo) { campo->installEventFilter(this); }
    int saidas = 0;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // A loss of focus alone is not counted: SaidaCampo, built from the field and the event,
        // decides whether it is a real leaving.
        if (objeto == m_campo && evento->type() == QEvent::FocusOut)
            if (const SaidaCampo saida(m_campo, static_cast<QFocusEvent*>(evento)); saida)
                ++saidas;
        // The event is never consumed, so the field handles it as it would without the counter.
        return false;
    }

private:
    QWidget* m_campo;
};

} // namespace

// A list's leaving check runs as the user goes to another field, never as its drop-down opens and an entry is picked
// there, the first time as well as later.
void TestTelaControles::listaDeixadaSoPeloUsuario()
{
    QWidget tela;
    auto* layout = new QVBoxLayout(&tela);
    auto* lista = new UCComboBox(&tela, QStringLiteral("cmbLista"));
    auto* txtFim = new QLineEdit(&tela);
    layout->addWidget(lista);
    layout->addWidget(txtFim);
    lista->AddItem(QStringLiteral("Um"));
    lista->AddItem(QStringLiteral("Dois"));
    tela.show();
    tela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tela));
    QComboBox* itens = lista->cmbBox();
    // Installed before the field gets the focus, and declared after the window so that it is
    // destroyed before the field it watches.
    const SaidasDoCampo saidas(itens);
    itens->setFocus(Qt::MouseFocusReason);
    // Going from nothing selected to 1 and then to 0 makes each pass change the selection, so a
    // pick that did nothing would fail the ListIndex check.
    for (const int escolha : {1, 0}) {
        itens->showPopup();
        itens->view()->setCurrentIndex(itens->model()->index(escolha, itens->modelColumn()));
        QTest::keyClick(itens->view(), Qt::Key_Return);
        QCOMPARE(lista->ListIndex(), escolha);
        QCOMPARE(saidas.saidas, 0);
    }
    // The focus must be back from the drop-down before Tab is sent, or the key would not leave
    // from the list.
    QTRY_VERIFY(itens->hasFocus());
    QTest::keyClick(itens, Qt::Key_Tab);
    QVERIFY(txtFim->hasFocus());
    QCOMPARE(saidas.saidas, 1);
}

QTEST_MAIN(TestTelaControles)
#include "tst_telacontroles.moc"
