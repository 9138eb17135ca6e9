// The use and raw-product dialogs as a user works them from a buyers screen (here a stand-in window with the
// controls the dialogs read and refill by name): the market the dialog works on is taken when it loads, a name
// is typed in upper case without quotes, refusals word for word, the entry stored and then chosen in the
// opener's refilled list of the market, and offered at once by the other market's list, one dialog at a time; and the
// ore dialog with no screen to receive its ore.
#include "AjudaTela.h"
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "platform/Mensagens.h"
#include "unidades/catalogos/frmCadastroCatalogo.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

const QString kUso = QStringLiteral("Cadastramento de Uso/Destinação");
const QString kProduto = QStringLiteral("Cadastramento de Produto Bruto");

// The mine buyers screen as far as the dialogs see it.
struct Compradores {
    QWidget janela;
    QRadioButton* interno = nullptr;
    QRadioButton* externo = nullptr;
    UCComboBox* minerio = nullptr;

    Compradores()
    {
        janela.setObjectName(QStringLiteral("frmMinaMercConsumidor"));
        interno = new QRadioButton(&janela);
        interno->setObjectName(QStringLiteral("optMercInterno"));
        externo = new QRadioButton(&janela);
        externo->setObjectName(QStringLiteral("optMercExterno"));
        for (int i = 0; i < 2; ++i) {
            lista(QStringLiteral("cmbUso_%1").arg(i), QStringLiteral("IdUsoDestinacao"),
                  QStringLiteral("DescUsoDestinacao"),
                  QStringLiteral("SELECT IdUsoDestinacao, DescUsoDestinacao FROM tb_Uso_Destinacao"));
            lista(QStringLiteral("cmbProdBruto_%1").arg(i), QStringLiteral("IdProdutoBruto"),
                  QStringLiteral("DescProdutoBruto"),
                  QStringLiteral("SELECT IdProdutoBruto, DescProdutoBruto FROM tb_Produto_Bruto_Comercializado"));
        }
        minerio = lista(QStringLiteral("cmbMinerio"), QStringLiteral("IdMinerio"), QStringLiteral("DescMinerio"),
                        QStringLiteral("SELECT IdMinerio, DescMinerio FROM tb_Minerio WHERE IdMinerio < 586"));
        minerio->preencheCombo();
        janela.show();
    }

    UCComboBox* lista(const QString& nome, const QString& item, const QString& texto, const QString& sql)
    {
        auto* c = new UCComboBox(&janela);
        c->setObjectName(nome);
        c->setConexao(Conexao());
        c->setCampoItem(item);
        c->setCampoTexto(texto);
        c->setQuery(sql);
        return c;
    }
    UCComboBox* combo(const QString& nome) const { return janela.findChild<UCComboBox*>(nome); }
};

} // namespace

class TstFrmCadastroCatalogo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void usoDestinacao();
    void digitacaoEColagem();
    void produtoBruto();
    void minerioSemTela();
    void enterSoNoBotaoComFoco_data();
    void enterSoNoBotaoComFoco();

private:
    QStringList mensagens() const;
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstFrmCadastroCatalogo::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
}

void TstFrmCadastroCatalogo::cleanup()
{
    m_programa.reset();
}

QStringList TstFrmCadastroCatalogo::mensagens() const
{
    return TitulosETextos(m_programa->mensagens());
}

void TstFrmCadastroCatalogo::usoDestinacao()
{
    Compradores opener;
    opener.externo->setChecked(true);
    UCComboBox* externo = opener.combo(QStringLiteral("cmbUso_1"));
    externo->preencheCombo();
    UCComboBox* interno = opener.combo(QStringLiteral("cmbUso_0"));
    interno->preencheCombo();
    interno->setText(QStringLiteral("Concreto"));
    QPointer<frmCadastroUso> dialogo = frmCadastroUso::Mostra(&opener.janela, TipoMercado::Mina);
    QCOMPARE(dialogo->indiceMercado(), 1);
    QVERIFY(!dialogo->isModal());
    // The button pressed again brings the same dialog; the market stays the one of its load.
    opener.interno->setChecked(true);
    QCOMPARE(frmCadastroUso::Mostra(&opener.janela, TipoMercado::Mina), dialogo.data());
    QCOMPARE(dialogo->indiceMercado(), 1);

    dialogo->caixaNome()->setText(QStringLiteral("   "));
    dialogo->cmdSalvar()->click();
    dialogo->caixaNome()->setText(QStringLiteral("Concreto"));
    dialogo->cmdSalvar()->click();
    QCOMPARE(mensagens(), (QStringList{kUso + QStringLiteral(": Campo obrigatório não informado."),
                                       kUso + QStringLiteral(": Uso/Destinação já cadastrado.")}));
    const qint64 maior =
        escalar(Conexao(), QStringLiteral("SELECT max(IdUsoDestinacao) FROM tb_Uso_Destinacao")).toLongLong();
    dialogo->caixaNome()->setText(QStringLiteral("  BRITA ZERO "));
    dialogo->cmdSalvar()->click();
    QCOMPARE(escalar(Conexao(),
                     QStringLiteral("SELECT DescUsoDestinacao FROM tb_Uso_Destinacao WHERE "
                                    "IdUsoDestinacao = ? AND Inclusao = 1"),
                     {maior + 1})
                 .toString(),
             QStringLiteral("BRITA ZERO"));
    QCOMPARE(externo->Text(), QStringLiteral("BRITA ZERO"));
    // The other market's list offers it at once, and keeps its choice.
    QVERIFY(interno->setText(QStringLiteral("BRITA ZERO")));
    interno->setText(QStringLiteral("Concreto"));
    QCOMPARE(interno->ListCount(), externo->ListCount());
    QTRY_VERIFY(dialogo.isNull());
    QCOMPARE(mensagens().size(), 2);
}

void TstFrmCadastroCatalogo::digitacaoEColagem()
{
    Compradores opener;
    frmCadastroUso* dialogo = frmCadastroUso::Mostra(&opener.janela, TipoMercado::Mina);
    QLineEdit* nome = dialogo->caixaNome();
    nome->setFocus();
    QTest::keyClicks(nome, QStringLiteral("a\"reia' fina"));
    QCOMPARE(nome->text(), QStringLiteral("AREIA FINA"));
    // Pasted text keeps its case; a one-line name takes two lines as one, a blank between them, with the keyboard or
    // the mouse.
    nome->clear();
    QApplication::clipboard()->setText(QStringLiteral("Areia"));
    QTest::keySequence(nome, QKeySequence::Paste);
    QCOMPARE(nome->text(), QStringLiteral("Areia"));
    QApplication::clipboard()->setText(QStringLiteral("AREIA\nFINA\r\n"));
    nome->selectAll();
    QTest::keySequence(nome, QKeySequence::Paste);
    QCOMPARE(nome->text(), QStringLiteral("AREIA FINA"));
    nome->selectAll();
    nome->paste();
    QCOMPARE(nome->text(), QStringLiteral("AREIA FINA"));
    dialogo->close();
}

void TstFrmCadastroCatalogo::produtoBruto()
{
    Compradores opener;
    opener.interno->setChecked(true);
    QPointer<frmCadastroProdBruto> dialogo = frmCadastroProdBruto::Mostra(&opener.janela);
    QCOMPARE(dialogo->indiceMercado(), 0);
    // No ore chosen: refused before the name is looked at.
    dialogo->cmdSalvar()->click();
    opener.minerio->SelecionarItem(584);
    dialogo->cmdSalvar()->click();
    // The list of the market is empty until the dialog refills it: no duplicate is found in it.
    UCComboBox* interno = opener.combo(QStringLiteral("cmbProdBruto_0"));
    interno->preencheCombo();
    dialogo->caixaNome()->setText(QStringLiteral("Hematita compacta"));
    dialogo->cmdSalvar()->click();
    QCOMPARE(mensagens(),
             (QStringList{kProduto + QStringLiteral(": Primeiro selecione uma Mina e um Minério para continuar ..."),
                          kProduto + QStringLiteral(": Campo obrigatório não informado."),
                          kProduto + QStringLiteral(": Produto Bruto já cadastrado.")}));
    dialogo->caixaNome()->setText(QStringLiteral("ITABIRITO COMPACTO"));
    dialogo->cmdSalvar()->click();
    QCOMPARE(escalar(Conexao(),
                     QStringLiteral("SELECT Unidade || '|' || Inclusao FROM "
                                    "tb_Produto_Bruto_Comercializado WHERE DescProdutoBruto = ?"),
                     {QStringLiteral("ITABIRITO COMPACTO")})
                 .toString(),
             QStringLiteral("t|1"));
    QCOMPARE(interno->Text(), QStringLiteral("ITABIRITO COMPACTO"));
    QTRY_VERIFY(dialogo.isNull());
    // The external market's list, never filled before, offers it at once: its name typed there chooses it.
    UCComboBox* externo = opener.combo(QStringLiteral("cmbProdBruto_1"));
    QCOMPARE(externo->ListIndex(), -1);
    externo->setFocus();
    QTest::keyClicks(externo->cmbBox(), QStringLiteral("itabirito compacto"));
    QCOMPARE(externo->Text(), QStringLiteral("ITABIRITO COMPACTO"));
}

void TstFrmCadastroCatalogo::minerioSemTela()
{
    // Opened from a screen that receives no ore (the beneficiated-production screen): nothing is stored.
    QWidget abridor;
    QPointer<frmCadastroMinerio> dialogo = frmCadastroMinerio::Mostra(&abridor);
    dialogo->caixaNome()->setText(QStringLiteral("CAULIM"));
    dialogo->cmbUnidade()->setCurrentText(QStringLiteral("t"));
    dialogo->cmdSalvar()->click();
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Cadastramento de Minério: Abra a tela que receberá o minério "
                                                     "antes de cadastrá-lo.")});
    QVERIFY(!dialogo.isNull());
    QCOMPARE(escalar(Conexao(), QStringLiteral("SELECT count(*) FROM tb_Minerio WHERE DescMinerio = 'CAULIM'")).toInt(),
             0);
    dialogo->close();
}

void TstFrmCadastroCatalogo::enterSoNoBotaoComFoco_data()
{
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("alvo");
    QTest::addColumn<QStringList>("esperadas");
    QTest::addColumn<bool>("fecha");
    const QString minerio = QStringLiteral("Cadastramento de Minério");
    QTest::newRow("use, Enter in the name") << "uso"
                                            << "nome" << QStringList{} << false;
    QTest::newRow("use, Enter on Salvar")
        << "uso"
        << "cmdSalvar" << QStringList{kUso + QStringLiteral(": Campo obrigatório não informado.")} << false;
    QTest::newRow("use, Enter on Cancelar") << "uso"
                                            << "cmdCancelar" << QStringList{} << true;
    QTest::newRow("raw product, Enter in the name") << "bruto"
                                                    << "nome" << QStringList{} << false;
    QTest::newRow("raw product, Enter on Salvar")
        << "bruto"
        << "cmdSalvar"
        << QStringList{kProduto + QStringLiteral(": Primeiro selecione uma Mina e um Minério para continuar ...")}
        << false;
    QTest::newRow("ore, Enter in the name") << "minerio"
                                            << "nome" << QStringList{} << false;
    QTest::newRow("ore, Enter in the unit list") << "minerio"
                                                 << "cmbUnidade" << QStringList{} << false;
    QTest::newRow("ore, Enter on Salvar")
        << "minerio"
        << "cmdSalvar"
        << QStringList{minerio + QStringLiteral(": Abra a tela que receberá o minério antes de cadastrá-lo.")} << false;
    QTest::newRow("ore, Enter on Cancelar") << "minerio"
                                            << "cmdCancelar" << QStringList{} << true;
}

// Enter presses a button only while the button has the focus: in the name box or the unit list it stores nothing
// and tells nothing, as no button is the dialog's default.
void TstFrmCadastroCatalogo::enterSoNoBotaoComFoco()
{
    QFETCH(QString, dialogo);
    QFETCH(QString, alvo);
    QFETCH(QStringList, esperadas);
    QFETCH(bool, fecha);
    Compradores opener;
    opener.interno->setChecked(true);
    QPointer<frmCadastroCatalogo> aberto;
    if (dialogo == QLatin1String("uso"))
        aberto = frmCadastroUso::Mostra(&opener.janela, TipoMercado::Mina);
    else if (dialogo == QLatin1String("bruto"))
        aberto = frmCadastroProdBruto::Mostra(&opener.janela);
    else
        aberto = frmCadastroMinerio::Mostra(&opener.janela);
    QVERIFY(!aberto->isModal());
    if (auto* unidade = aberto->findChild<QComboBox*>(QStringLiteral("cmbUnidade")))
        unidade->setCurrentText(QStringLiteral("t"));
    const QString nome = alvo == QLatin1String("cmdSalvar") && dialogo != QLatin1String("minerio")
                             ? QString()
                             : QStringLiteral("CAULIM");
    aberto->caixaNome()->setText(nome);
    const auto linhas = [] {
        return escalar(Conexao(), QStringLiteral("SELECT (SELECT count(*) FROM tb_Uso_Destinacao) + (SELECT count(*) "
                                                 "FROM tb_Produto_Bruto_Comercializado) + (SELECT count(*) FROM "
                                                 "tb_Minerio)"))
            .toInt();
    };
    const int antes = linhas();
    QWidget* destino = alvo == QLatin1String("nome") ? aberto->caixaNome() : aberto->findChild<QWidget*>(alvo);
    destino->setFocus(Qt::TabFocusReason);
    QTest::keyClick(destino, Qt::Key_Return);
    QCOMPARE(mensagens(), esperadas);
    QCOMPARE(linhas(), antes);
    if (fecha) {
        QTRY_VERIFY(aberto.isNull());
        return;
    }
    QVERIFY(aberto->isVisible());
    QCOMPARE(aberto->caixaNome()->text(), nome);
    aberto->close();
}

QTEST_MAIN(TstFrmCadastroCatalogo)
#include "tst_frmcadastrocatalogo.moc"
