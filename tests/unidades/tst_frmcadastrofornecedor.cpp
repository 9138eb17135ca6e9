// The supplier dialog as the user drives it from the plant's mass balance: the screen's stand-in holds the
// supplier rows and the municipality items and opens the dialog. Suppliers added, changed and removed up to
// and past the list's limit, the id checks, the recovery of a listed supplier, locked rows and the save
// check, with every message checked word for word.
#include "AjudaTela.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeFlex.h"
#include "controls/RegraCritica.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "unidades/terceiros/RegistrosTerceiros.h"
#include "unidades/terceiros/frmCadastroFornecedor.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

namespace {

// Works a real frmCadastroFornecedor with keys, clicks and toolbar actions, then checks both its
// controls and the data of the screen that opened it. That data is m_tela, which a test fills
// before abre() and which the dialog changes in place, calling back after a change. The helpers
// find controls by object name in the dialog abre() made, so abre() comes first in a test. Answers
// to questions are queued before the action that asks them, and mensagens() gives what was told
// since it was last called. init() and cleanup() renew program, screen data and dialog around each
// test.
const ChaveRelatorio kChave{QStringLiteral("19.191.919/0001-38"), QStringLiteral("2008")};
// Handed to IconesETextos with the messages. The notice of a stored new supplier is expected with
// a line "title ZEV: " before it, the dialog's other messages without one.
const QString kTitulo = QStringLiteral("Cadastro de Fornecedores de Minério");
const QString kTecnico = QStringLiteral("111.444.777-35"); // known by name as a mine technician
// The tests type this as 11222333000181; this is the form in which Save stores it.
const QString kEmpresa = QStringLiteral("11.222.333/0001-81");

// The CPF of supplier n of the screen's load: "000.000.00n-dd" with its check digits.
QString cpfFornecedor(int n)
{
    // Pads n with zeros to nine digits: 1 becomes "000000001".
    QString digitos = QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0'));
    // The first pass weighs nine digits from 10 down to 2, the second weighs ten digits, the new
    // one included, from 11 down to 2. For n = 1 the first sum is 1 * 2 = 2, giving 11 - 2 = 9;
    // the second is 1 * 3 + 9 * 2 = 21, 21 % 11 = 10, giving 1. The id is 000.000.001-91.
    for (int verificador = 10; verificador <= 11; ++verificador) {
        int soma = 0;
        for (int i = 1; i < verificador; ++i)
            soma += digitos.at(i - 1).digitValue() * (verificador + 1 - i);
        // d runs from 1 to 11, and 10 and 11 are written as 0 to keep one digit. For n = 6 the
        // first sum is 12, 12 % 11 = 1, d = 10, so the digit is 0.
        const int d = 11 - soma % 11;
        digitos += QString::number(d >= 10 ? 0 : d);
    }
    return FormataCPF(digitos);
}

// The mass-balance screen's part: the rows and municipality items it loaded, and what it hears back.
struct TelaBalanco {
    // Rows are counted from 1; a row beyond the last supplier answers false to emUso().
    MatrizFornecedor matriz;
    // One item for each pair of supplier and municipality, the formatted id and the municipality's
    // number joined by a semicolon, such as "000.000.001-91;1411". A supplier with two
    // municipalities has two items.
    QStringList lstFornMun;
    // Counts the calls of the function abre() hands to the dialog. Storing, changing and removing
    // a supplier add one each; a refused Save or an undo adds none.
    int alteracoes = 0;

    // The screen's load of stored suppliers, each from Belo Horizonte: rows 1 to n; the next free row.
    int carrega(int quantos, int travada = 0)
    {
        // Rows start at 1, so the default travada = 0 locks none of them.
        for (int i = 1; i <= quantos; ++i) {
            // The quantity is written without a thousands point: row 2 holds "2000", which the
            // dialog shows as "2.000". The last field is the flag: "0" locks the row, "-1" leaves
            // it open to change and removal.
            matriz(i) = {cpfFornecedor(i),
                         QStringLiteral("FORNECEDOR %1").arg(i),
                         {},
                         {},
                         QString::number(i * 1000),
                         i == travada ? QStringLiteral("0") : QStringLiteral("-1")};
            lstFornMun << cpfFornecedor(i) + QStringLiteral(";1411");
        }
        // Meant as the numeroreg of abre(): 50 suppliers give 51, one past the list's limit.
        // Written inside the call, as in abre(601, m_tela.carrega(3)), it still fills the rows
        // before the dialog opens, since arguments are evaluated first.
        return quantos + 1;
    }
};

} // namespace

// The helpers below use m_dialogo without testing it, so a test must call abre() before them.
// QTest runs the slots on one object, which is why the members have to be renewed between tests.
class TstFrmCadastroFornecedor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void palavraDoMinerio_data();
    void palavraDoMinerio();
    void incluirAlterarExcluir();
    void excluiOFornecedorMostrado();
    void limiteDaLista();
    void idDigitado_data();
    void idDigitado();
    void idColado_data();
    void idColado();
    void declaranteRecusado();
    void idRecusadoEsquecidoAoDesfazer();
    void fornecedorListado_data();
    void fornecedorListado();
    void linhaTravada();
    void critica_data();
    void critica();
    void incluirMunicipioSemEscolha();
    void retornarComEntrada_data();
    void retornarComEntrada();
    void ultimoExcluido();
    void abertoComFornecedores();
    void cliqueEDesfazer();

private:
    // The defaults open the dialog on an ore with no supplier listed.
    void abre(qint64 minerio = 601, int numeroreg = 0);
    template <class T = QWidget> T* campo(const QString& nome) const
    {
        // A wrong name, or a right name with another type, stops the whole run with the name
        // printed, so callers can use the pointer without a check.
        T* c = m_dialogo->findChild<T*>(nome);
        if (c == nullptr)
            qFatal("no control %s", qPrintable(nome));
        return c;
    }
    void digita(const QString& nome, const QString& texto) const;
    void identifica(const QString& digitos) const;
    void escolhe(const QString& nome, const QString& inicio) const;
    void quantidade(const QString& digitos) const;
    void incluiMunicipio(const QString& uf, const QString& municipio) const;
    void clicaLinha(int linha) const;
    // Triggers the action itself instead of clicking the toolbar, so the keyboard focus stays
    // where the test put it; critica() relies on this.
    void botao(int indice) const { BotaoBarra(m_dialogo->Toolbarforneceminerio(), indice)->trigger(); }
    QString barra() const;
    // The list and the amount are composite controls that report their own background, so they are
    // asked first; a plain box is read from its palette.
    QColor cor(const QString& nome) const
    {
        if (auto* lista = qobject_cast<UCComboBox*>(campo(nome)))
            return lista->BackColor();
        if (auto* numero = qobject_cast<ValorMonetario*>(campo(nome)))
            return numero->BackColor();
        return campo(nome)->palette().color(QPalette::Base);
    }
    QStringList mensagens() const;
    QStringList municipiosListados() const;
    // A complete new supplier, saved.
    void novoFornecedor(const QString& digitos, const QString& nome);

    // Declared before the dialog so that, members being destroyed in reverse order, it outlives
    // the dialog.
    std::unique_ptr<ProgramaTeste> m_programa;
    // The dialog works on these rows and items directly, so this must live as long as the dialog
    // does.
    TelaBalanco m_tela;
    std::unique_ptr<frmCadastroFornecedor> m_dialogo;
};

void TstFrmCadastroFornecedor::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    // Sets where ores begin: the dialog says "Minério" for id 583 and "Produto" for 582, as
    // palavraDoMinerio() checks.
    g.gintIdMinerioInicial = 583;
    // Makes kTecnico a known person, so that typing this id fills in the name "JOSE TECNICO" by
    // itself.
    ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_Responsavel_Tecnico_Lavra (ResponsavelTecnicoLavraCPF, Nome, IdMunicipio) VALUES "
        "('111.444.777-35', 'JOSE TECNICO', 1706)"));
    // Drops the rows, items and count left by the test before.
    m_tela = TelaBalanco();
}

void TstFrmCadastroFornecedor::cleanup()
{
    // The dialog goes first, while the program it runs in is still there.
    m_dialogo.reset();
    m_programa.reset();
}

void TstFrmCadastroFornecedor::abre(qint64 minerio, int numeroreg)
{
    // The rows and the municipality items are the screen's own, so what the dialog stores shows up
    // in m_tela at once. The function counts the changes the dialog reports.
    AbridorFornecedor abridor{
        kChave,        minerio,           QStringLiteral("HEMATITA"),     numeroreg, QStringLiteral("t"),
        m_tela.matriz, m_tela.lstFornMun, [this] { ++m_tela.alteracoes; }};
    m_dialogo = std::make_unique<frmCadastroFornecedor>(abridor);
    m_dialogo->show();
    // Key presses and focus checks need an active window. If it doesn't become active the test
    // goes on with a warning, and the focus checks may then fail for that reason.
    QApplication::setActiveWindow(m_dialogo.get());
    if (!QTest::qWaitForWindowActive(m_dialogo.get()))
        qWarning("the dialog is not active");
}

// Replaces what the box holds and leaves the focus in it, so whatever the dialog does on leaving
// the box happens at the next move of the focus.
void TstFrmCadastroFornecedor::digita(const QString& nome, const QString& texto) const
{
    auto* caixa = campo<QLineEdit>(nome);
    caixa->setFocus(Qt::MouseFocusReason);
    caixa->selectAll();
    QTest::keyClicks(caixa, texto);
}

void TstFrmCadastroFornecedor::identifica(const QString& digitos) const
{
    digita(QStringLiteral("txtCPFCNPJ"), digitos);
    // The id is checked, formatted and looked up as the focus leaves the box, so Tab is part of
    // typing an id.
    QTest::keyClick(campo(QStringLiteral("txtCPFCNPJ")), Qt::Key_Tab);
}

void TstFrmCadastroFornecedor::escolhe(const QString& nome, const QString& inicio) const
{
    // The text given needs to match just the start of an entry.
    EscolheNaLista(campo<UCComboBox>(nome), inicio, Qt::MatchStartsWith, true);
}

void TstFrmCadastroFornecedor::quantidade(const QString& digitos) const
{
    // The amount control wraps a line edit, and that inner box is the one to receive the keys.
    QLineEdit* caixa = campo<ValorMonetario>(QStringLiteral("txtQtdProdBruto"))->txtValorMonetario();
    caixa->setFocus(Qt::MouseFocusReason);
    caixa->selectAll();
    QTest::keyClick(caixa, Qt::Key_Delete);
    QTest::keyClicks(caixa, digitos);
}

// The state goes first, as the button refuses a municipality while no state is chosen.
void TstFrmCadastroFornecedor::incluiMunicipio(const QString& uf, const QString& municipio) const
{
    escolhe(QStringLiteral("cmbDBUFPJ"), uf);
    escolhe(QStringLiteral("cmbDBMunicipioPJ"), municipio);
    QTest::mouseClick(campo<QPushButton>(QStringLiteral("cmdIncluirMunicipio")), Qt::LeftButton);
}

void TstFrmCadastroFornecedor::clicaLinha(int linha) const
{
    auto* visao = qobject_cast<QTableView*>(campo<GradeFlex>(QStringLiteral("MSFornecMinerio"))->visao());
    // The grid counts its heading as row 0 and the model starts at the first supplier, so grid row
    // 1 is model row 0. Column 2, the name, is one of the visible columns; in a column of width 0
    // there would be nothing to click.
    const QModelIndex indice = visao->model()->index(linha - 1, 2);
    // Without this a row far down, such as the 50th, could lie outside the visible part, and the
    // click would miss it.
    visao->scrollTo(indice);
    // An item view takes its mouse events on the viewport, and visualRect() is measured in the
    // viewport's coordinates.
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(indice).center());
}

// One digit a button, 1 when it is enabled; the expected states read in the order Novo, Salvar,
// Excluir, Cancelar. "1010" is a listed supplier just shown, "0111" one being changed, "0101" a
// new one started with Novo, and "0100" an empty list.
QString TstFrmCadastroFornecedor::barra() const
{
    return EstadoBotoes([this](int indice) { return BotaoBarra(m_dialogo->Toolbarforneceminerio(), indice); });
}

// Asking also empties the record: after two suppliers stored in a row, each call gives the
// messages of one. A test may therefore call it just to discard what came before.
QStringList TstFrmCadastroFornecedor::mensagens() const
{
    return IconesETextos(m_programa->mensagens(), kTitulo);
}

QStringList TstFrmCadastroFornecedor::municipiosListados() const
{
    return Itens(campo<QListWidget>(QStringLiteral("lstMunicipios")));
}

// Expects the fields ready for a new supplier, after Novo or on a list without suppliers. It
// doesn't check the outcome, so limiteDaLista() can use it for a Save that is refused.
void TstFrmCadastroFornecedor::novoFornecedor(const QString& digitos, const QString& nome)
{
    // The id comes before the name, since leaving the id box replaces the name: a name typed
    // earlier would be lost.
    identifica(digitos);
    digita(QStringLiteral("txtNomeFornecedor"), nome);
    incluiMunicipio(QStringLiteral("MG"), QStringLiteral("Mariana"));
    quantidade(QStringLiteral("10"));
    botao(frmCadastroFornecedor::BotaoSalvar);
}

void TstFrmCadastroFornecedor::palavraDoMinerio_data()
{
    QTest::addColumn<qint64>("minerio");
    QTest::addColumn<QString>("palavra");
    // The two rows sit on either side of the limit set in init(): 583 itself is still an ore.
    QTest::newRow("minério") << qint64(583) << QStringLiteral("Minério");
    QTest::newRow("produto") << qint64(582) << QStringLiteral("Produto");
}

void TstFrmCadastroFornecedor::palavraDoMinerio()
{
    QFETCH(qint64, minerio);
    QFETCH(QString, palavra);
    abre(minerio);
    QCOMPARE(m_dialogo->windowTitle(), QStringLiteral("Cadastro de Fornecedores de ") + palavra);
    QCOMPARE(campo<QGroupBox>(QStringLiteral("Frame1"))->title(), palavra + QStringLiteral(" Adquirido"));
    QCOMPARE(campo<QLabel>(QStringLiteral("lblMinerio"))->text(), palavra + QStringLiteral(" : HEMATITA"));
    QCOMPARE(campo<QLabel>(QStringLiteral("lblDBUFPJ"))->text(),
             QStringLiteral("UF(s) de origem do ") + palavra + u':');
    QCOMPARE(campo<QLabel>(QStringLiteral("lblDBMunicipioPJ"))->text(),
             QStringLiteral("Município(s) de origem do ") + palavra + u':');
    QCOMPARE(campo<QLabel>(QStringLiteral("lblUndQuantidade"))->text(), QStringLiteral("t"));
    // An empty list: the first supplier is typed at once.
    QVERIFY(campo(QStringLiteral("txtCPFCNPJ"))->isEnabled());
    QCOMPARE(barra(), QStringLiteral("0100"));
    // OperacaoForm is 1 while a new supplier is typed, 2 while a listed one is changed and 0 while
    // one is just shown.
    QCOMPARE(m_dialogo->OperacaoForm, 1);
    VERIFICA_LAYOUT(m_dialogo.get());
}

void TstFrmCadastroFornecedor::incluirAlterarExcluir()
{
    abre();
    // No name is typed after this id: the one expected below comes from the technician stored in
    // init().
    identifica(QStringLiteral("11144477735"));
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtCPFCNPJ"))->text(), kTecnico);
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtNomeFornecedor"))->text(), QStringLiteral("JOSE TECNICO"));
    incluiMunicipio(QStringLiteral("MG"), QStringLiteral("Itabira"));
    // The same municipality a second time is passed over without a message, and the list shows it
    // once.
    incluiMunicipio(QStringLiteral("MG"), QStringLiteral("Itabira"));
    incluiMunicipio(QStringLiteral("MG"), QStringLiteral("Mariana"));
    QCOMPARE(municipiosListados(), QStringList({QStringLiteral("MG - Itabira"), QStringLiteral("MG - Mariana")}));
    quantidade(QStringLiteral("1234"));
    botao(frmCadastroFornecedor::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList({QStringLiteral("title ZEV: "), QStringLiteral("64 Registro incluído.")}));
    QCOMPARE(m_tela.matriz(1).CPF_CNPJ, kTecnico);
    // The matrix takes the amount as it is shown, with the thousands point.
    QCOMPARE(m_tela.matriz(1).Quantidade, QStringLiteral("1.234"));
    QCOMPARE(m_tela.matriz(1).PermiteAlteracao, QStringLiteral("-1"));
    // The items carry the municipality's number instead of its name: 1706 for Itabira and 1805 for
    // Mariana.
    QCOMPARE(m_tela.lstFornMun, QStringList({kTecnico + QStringLiteral(";1706"), kTecnico + QStringLiteral(";1805")}));
    QCOMPARE(m_tela.alteracoes, 1);
    QCOMPARE(campo<GradeFlex>(QStringLiteral("MSFornecMinerio"))->texto(1, 5), QStringLiteral("1.234"));
    QCOMPARE(barra(), QStringLiteral("1010"));
    // The id of a listed supplier can't be edited; to enter another id the user starts a new
    // supplier.
    QVERIFY(!campo(QStringLiteral("txtCPFCNPJ"))->isEnabled());

    botao(frmCadastroFornecedor::BotaoNovo);
    QCOMPARE(barra(), QStringLiteral("0101"));
    // The name is typed in small letters and expected in capitals below.
    novoFornecedor(QStringLiteral("11222333000181"), QStringLiteral("fornecedora x"));
    QCOMPARE(mensagens(), QStringList({QStringLiteral("title ZEV: "), QStringLiteral("64 Registro incluído.")}));
    QCOMPARE(m_tela.matriz(2).Nome, QStringLiteral("FORNECEDORA X"));
    QCOMPARE(m_tela.matriz.quantidade(), 2);

    // The first row changed in place, without a message.
    clicaLinha(1);
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtCPFCNPJ"))->text(), kTecnico);
    QCOMPARE(municipiosListados(), QStringList({QStringLiteral("MG - Itabira"), QStringLiteral("MG - Mariana")}));
    // Typing in a field of the row shown is enough to start a change: Salvar and Cancelar come on
    // and Novo goes off.
    quantidade(QStringLiteral("99"));
    QCOMPARE(barra(), QStringLiteral("0111"));
    QCOMPARE(m_dialogo->OperacaoForm, 2);
    campo<QListWidget>(QStringLiteral("lstMunicipios"))->item(0)->setSelected(true);
    QTest::mouseClick(campo<QPushButton>(QStringLiteral("cmdExcluirMunicipio")), Qt::LeftButton);
    botao(frmCadastroFornecedor::BotaoSalvar);
    QVERIFY(mensagens().isEmpty());
    QCOMPARE(m_tela.matriz(1).Quantidade, QStringLiteral("99"));
    QCOMPARE(m_tela.matriz.quantidade(), 2);
    // The changed supplier's items are taken out and written again at the end, so the company's
    // item now stands first although its supplier is in row 2.
    QCOMPARE(m_tela.lstFornMun, QStringList({kEmpresa + QStringLiteral(";1805"), kTecnico + QStringLiteral(";1805")}));

    // Removing the first moves the second up with its quantity and flag.
    m_programa->mensagens().responde({platform::vbYes});
    botao(frmCadastroFornecedor::BotaoExcluir);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("32 Deseja excluir?")});
    QCOMPARE(m_tela.matriz(1).CPF_CNPJ, kEmpresa);
    QCOMPARE(m_tela.matriz(1).Quantidade, QStringLiteral("10"));
    QVERIFY(!m_tela.matriz(2).emUso());
    QCOMPARE(m_tela.lstFornMun, QStringList{kEmpresa + QStringLiteral(";1805")});
    // Two suppliers stored, one changed and one removed make four.
    QCOMPARE(m_tela.alteracoes, 4);
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtCPFCNPJ"))->text(), QString());
    // A supplier remains in the list but none is shown, so there is nothing to save, remove or
    // undo, and Novo alone is enabled.
    QCOMPARE(barra(), QStringLiteral("1000"));
    // What is typed into the emptied fields is a new supplier: it never takes the listed one's place.
    novoFornecedor(QStringLiteral("98765432100"), QStringLiteral("terceiro"));
    QCOMPARE(mensagens(), QStringList({QStringLiteral("title ZEV: "), QStringLiteral("64 Registro incluído.")}));
    QCOMPARE(m_tela.matriz(1).CPF_CNPJ, kEmpresa);
    QCOMPARE(m_tela.matriz(2).CPF_CNPJ, QStringLiteral("987.654.321-00"));

    // Removing the last supplier leaves the list empty.
    for (int restantes = 2; restantes > 0; --restantes) {
        // Row 1 is right on both rounds, as removing it moves the other supplier up into its
        // place.
        clicaLinha(1);
        m_programa->mensagens().responde({platform::vbYes});
        botao(frmCadastroFornecedor::BotaoExcluir);
    }
    QCOMPARE(m_tela.matriz.quantidade(), 0);
    QVERIFY(m_tela.lstFornMun.isEmpty());
    // With no supplier left the toolbar is back to the state of a dialog opened on an empty list.
    QCOMPARE(barra(), QStringLiteral("0100"));
    VERIFICA_LAYOUT(m_dialogo.get());
}

void TstFrmCadastroFornecedor::excluiOFornecedorMostrado()
{
    // Three suppliers give three different rows, so removing the row clicked instead of the row
    // shown would be noticed.
    abre(601, m_tela.carrega(3));
    clicaLinha(2);
    // The grid's current row moves with the keyboard, and the fields with it: they show the third supplier, which
    // Delete removes.
    auto* visao = qobject_cast<QTableView*>(campo<GradeFlex>(QStringLiteral("MSFornecMinerio"))->visao());
    // Moves the current row from 2 to 3 without a click, so the row last clicked and the row shown
    // are no longer the same.
    QTest::keyClick(visao, Qt::Key_Down);
    QCOMPARE(campo<GradeFlex>(QStringLiteral("MSFornecMinerio"))->linhaAtual(), 3);
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtNomeFornecedor"))->text(), QStringLiteral("FORNECEDOR 3"));
    m_programa->mensagens().responde({platform::vbYes});
    botao(frmCadastroFornecedor::BotaoExcluir);
    QCOMPARE(m_tela.matriz(1).Nome, QStringLiteral("FORNECEDOR 1"));
    QCOMPARE(m_tela.matriz(2).Nome, QStringLiteral("FORNECEDOR 2"));
    QVERIFY(!m_tela.matriz(3).emUso());
    // The supplier's municipality item goes with it; the items of the other two stay.
    QCOMPARE(m_tela.lstFornMun.size(), 2);
    QVERIFY(!m_tela.lstFornMun.join(u' ').contains(cpfFornecedor(3)));
}

void TstFrmCadastroFornecedor::limiteDaLista()
{
    abre(601, m_tela.carrega(50));
    // Fifty suppliers and the heading row.
    QCOMPARE(campo<GradeFlex>(QStringLiteral("MSFornecMinerio"))->linhas(), 51);
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtCPFCNPJ"))->text(), cpfFornecedor(1));
    botao(frmCadastroFornecedor::BotaoNovo);
    // The supplier is complete and its id valid, so the limit is the one reason left for Save to
    // refuse it.
    novoFornecedor(QStringLiteral("11222333000181"), QStringLiteral("o cinquenta e um"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Não é possível cadastrar mais de 50 fornecedores.")});
    QCOMPARE(m_tela.matriz(50).Nome, QStringLiteral("FORNECEDOR 50"));
    QCOMPARE(m_tela.alteracoes, 0);
    // With one removed, the typed supplier takes the freed row. The click leaves the supplier typed, as answered.
    m_programa->mensagens().responde({platform::vbNo});
    clicaLinha(50);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("32 Salvar alterações?")});
    m_programa->mensagens().responde({platform::vbYes});
    botao(frmCadastroFornecedor::BotaoExcluir);
    QVERIFY(!m_tela.matriz(50).emUso());
    botao(frmCadastroFornecedor::BotaoNovo);
    novoFornecedor(QStringLiteral("11222333000181"), QStringLiteral("outro"));
    // Row 50 is the one just freed, and the check on row 49 shows that the suppliers before it
    // didn't move.
    QCOMPARE(m_tela.matriz(50).CPF_CNPJ, kEmpresa);
    QCOMPARE(m_tela.matriz(49).Nome, QStringLiteral("FORNECEDOR 49"));
}

void TstFrmCadastroFornecedor::idDigitado_data()
{
    QTest::addColumn<QString>("digitos");
    QTest::addColumn<QString>("texto"); // the field's text after leaving it
    QTest::addColumn<bool>("recusado"); // "CPF/CNPJ Inválido." on leaving
    QTest::addColumn<QString>("nome");  // the name field afterwards
    QTest::addColumn<bool>("gravado");  // a complete supplier with that id is stored
    // clang-format off
    QTest::newRow("onze zeros")    << "00000000000"    << "000.000.000-00"     << false << ""             << true;
    // Equal digits satisfy the check digits: the weights 10 to 2 add up to 54, 54 % 11 = 10 and 11
    // - 10 = 1; the weights 11 to 2 add up to 65, which gives 1 again. The dialog takes such an
    // id.
    QTest::newRow("onze uns")      << "11111111111"    << "111.111.111-11"     << false << ""             << true;
    // Fourteen zeros are refused although eleven are taken.
    QTest::newRow("catorze zeros") << "00000000000000" << "00000000000000"     << true  << ""             << false;
    // The technician's id with its last digit changed from 5 to 6.
    QTest::newRow("CPF errado")    << "11144477736"    << "11144477736"        << true  << ""             << false;
    // Twelve digits are the length of neither kind of id. This refusal leaves the name alone,
    // while the wrong CPF above empties it.
    QTest::newRow("doze dígitos")  << "123456789012"   << "123456789012"       << true  << "ANTES"        << false;
    QTest::newRow("CNPJ")          << "11222333000181" << "11.222.333/0001-81" << false << ""             << true;
    QTest::newRow("conhecido")     << "11144477735"    << "111.444.777-35"     << false << "JOSE TECNICO" << true;
    // clang-format on
}

void TstFrmCadastroFornecedor::idDigitado()
{
    QFETCH(QString, digitos);
    QFETCH(QString, texto);
    QFETCH(bool, recusado);
    QFETCH(QString, nome);
    QFETCH(bool, gravado);
    abre();
    // Typed ahead of the id to show what leaving the id box does to a name already there: kept,
    // emptied or replaced.
    digita(QStringLiteral("txtNomeFornecedor"), QStringLiteral("antes"));
    // The letter and the comma are expected to be dropped, which leaves the row's digits alone.
    identifica(digitos + QStringLiteral("x,"));
    QCOMPARE(mensagens(), recusado ? QStringList{QStringLiteral("16 CPF/CNPJ Inválido.")} : QStringList());
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtCPFCNPJ"))->text(), texto);
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtNomeFornecedor"))->text(), nome);
    // The refused id stays as typed when the field is entered again; a formatted one shows its digits.
    campo(QStringLiteral("txtCPFCNPJ"))->setFocus();
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtCPFCNPJ"))->text(), digitos);
    // Typed again because the id's check may have emptied the name; Save must find the id as its
    // one possible objection.
    digita(QStringLiteral("txtNomeFornecedor"), QStringLiteral("nome"));
    incluiMunicipio(QStringLiteral("MG"), QStringLiteral("Mariana"));
    quantidade(QStringLiteral("5"));
    // Clears the record, since leaving the id box a second time may have told its message again
    // and what follows looks at Save alone.
    mensagens();
    botao(frmCadastroFornecedor::BotaoSalvar);
    QCOMPARE(m_tela.matriz(1).emUso(), gravado);
    // Save checks the id once more and refuses a wrong one with the same words as on leaving the
    // box.
    QCOMPARE(mensagens(), gravado
                              ? QStringList({QStringLiteral("title ZEV: "), QStringLiteral("64 Registro incluído.")})
                              : QStringList{QStringLiteral("16 CPF/CNPJ Inválido.")});
    if (gravado)
        QCOMPARE(m_tela.matriz(1).CPF_CNPJ, texto);
}

void TstFrmCadastroFornecedor::declaranteRecusado()
{
    abre();
    // The digits of the id in kChave, the miner whose report this is.
    identifica(QStringLiteral("19191919000138"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 O CPF/CNPJ não pode ser o mesmo do minerador declarante.")});
    // Unlike an invalid id, which stays to be corrected, the declarant's own is wiped, and the
    // focus comes back in spite of the Tab.
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtCPFCNPJ"))->text(), QString());
    QCOMPARE(QApplication::focusWidget(), campo(QStringLiteral("txtCPFCNPJ")));
}

void TstFrmCadastroFornecedor::idRecusadoEsquecidoAoDesfazer()
{
    // An id refused and then undone holds nothing against the next supplier: its Save stores it.
    abre();
    identifica(QStringLiteral("11144477736"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 CPF/CNPJ Inválido.")});
    // Undo followed by Novo gives an empty entry; the supplier typed next is complete, so a
    // refusal could come just from the id undone here.
    botao(frmCadastroFornecedor::BotaoCancelar);
    botao(frmCadastroFornecedor::BotaoNovo);
    novoFornecedor(QStringLiteral("11222333000181"), QStringLiteral("novo"));
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("title ZEV: "), QStringLiteral("64 Registro incluído.")}));
    QCOMPARE(m_tela.matriz(1).CPF_CNPJ, QStringLiteral("11.222.333/0001-81"));
}

void TstFrmCadastroFornecedor::fornecedorListado_data()
{
    QTest::addColumn<int>("resposta");
    QTest::newRow("recupera") << int(platform::vbYes);
    QTest::newRow("não recupera") << int(platform::vbNo);
}

void TstFrmCadastroFornecedor::fornecedorListado()
{
    QFETCH(int, resposta);
    abre(601, m_tela.carrega(2));
    // Added after the dialog opened: it reads the screen's list when it recovers a supplier, so
    // both municipalities are expected below.
    m_tela.lstFornMun << cpfFornecedor(2) + QStringLiteral(";1805");
    botao(frmCadastroFornecedor::BotaoNovo);
    m_programa->mensagens().responde({resposta});
    // The keys typed are digits, so the points and the dash of the helper's id are taken off
    // first.
    identifica(RetiraFormatacaoId(cpfFornecedor(2)));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("32 Fornecedor cadastrado. Deseja Recuperar os dados?")});
    if (resposta == platform::vbNo) {
        // Turning the offer down empties the id and stays with a new supplier, so the listed one
        // can't be entered twice.
        QCOMPARE(campo<QLineEdit>(QStringLiteral("txtCPFCNPJ"))->text(), QString());
        QCOMPARE(m_dialogo->OperacaoForm, 1);
        return;
    }
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtNomeFornecedor"))->text(), QStringLiteral("FORNECEDOR 2"));
    QCOMPARE(campo<ValorMonetario>(QStringLiteral("txtQtdProdBruto"))->Text(), QStringLiteral("2.000"));
    QCOMPARE(municipiosListados(),
             QStringList({QStringLiteral("MG - Belo Horizonte"), QStringLiteral("MG - Mariana")}));
    QVERIFY(!campo(QStringLiteral("txtCPFCNPJ"))->isEnabled());
    // A recovered supplier counts as being changed, so Save writes over row 2 instead of adding a
    // third, and tells no message.
    QCOMPARE(m_dialogo->OperacaoForm, 2);
    quantidade(QStringLiteral("7"));
    botao(frmCadastroFornecedor::BotaoSalvar);
    QVERIFY(mensagens().isEmpty());
    QCOMPARE(m_tela.matriz(2).Quantidade, QStringLiteral("7"));
    QCOMPARE(m_tela.matriz(1).Nome, QStringLiteral("FORNECEDOR 1"));
    QCOMPARE(m_tela.matriz.quantidade(), 2);
}

void TstFrmCadastroFornecedor::linhaTravada()
{
    // The second argument locks row 2 by giving it the flag "0".
    abre(601, m_tela.carrega(2, 2));
    clicaLinha(2);
    for (const char* nome : {"txtCPFCNPJ", "txtNomeFornecedor", "cmbDBUFPJ", "cmbDBMunicipioPJ", "txtQtdProdBruto",
                             "cmdIncluirMunicipio", "cmdExcluirMunicipio"})
        QVERIFY2(!campo(QLatin1String(nome))->isEnabled(), nome);
    QCOMPARE(barra(), QStringLiteral("1000"));
    // "Sim" is ready, so a removal that did ask would go through; both rows still being there
    // shows that the button does nothing on a locked row.
    m_programa->mensagens().responde({platform::vbYes});
    botao(frmCadastroFornecedor::BotaoExcluir);
    QCOMPARE(m_tela.matriz.quantidade(), 2);
    // The lock belongs to the row, not to the dialog: the next row shown can be changed again.
    clicaLinha(1);
    QVERIFY(campo(QStringLiteral("txtNomeFornecedor"))->isEnabled());
    QCOMPARE(barra(), QStringLiteral("1010"));
}

void TstFrmCadastroFornecedor::critica_data()
{
    QTest::addColumn<QString>("falta");
    QTest::addColumn<QStringList>("coloridos");
    QTest::addColumn<QString>("foco");
    // clang-format off
    QTest::newRow("id")         << "txtCPFCNPJ"        << QStringList{"txtCPFCNPJ"}        << "txtCPFCNPJ";
    QTest::newRow("nome")       << "txtNomeFornecedor" << QStringList{"txtNomeFornecedor"} << "txtNomeFornecedor";
    // What is missing is an item in the list, but the colour goes to the box where a municipality
    // is chosen. The empty last column means the focus stays put.
    QTest::newRow("municípios") << "lstMunicipios"     << QStringList{"cmbDBMunicipioPJ"}  << "";
    QTest::newRow("quantidade") << "txtQtdProdBruto"   << QStringList{"txtQtdProdBruto"}   << "txtQtdProdBruto";
    // clang-format on
}

void TstFrmCadastroFornecedor::critica()
{
    QFETCH(QString, falta);
    QFETCH(QStringList, coloridos);
    QFETCH(QString, foco);
    abre();
    // Fills in the fields except the one named in falta, so Save has one thing to object to. The
    // id goes before the name here too, as it replaces the name.
    if (falta != QLatin1String("txtCPFCNPJ"))
        identifica(QStringLiteral("11222333000181"));
    if (falta != QLatin1String("txtNomeFornecedor"))
        digita(QStringLiteral("txtNomeFornecedor"), QStringLiteral("nome"));
    // For the missing municipality a state is still chosen, so the municipality box is coloured
    // and the state box is not.
    if (falta != QLatin1String("lstMunicipios"))
        incluiMunicipio(QStringLiteral("MG"), QStringLiteral("Mariana"));
    else
        escolhe(QStringLiteral("cmbDBUFPJ"), QStringLiteral("SP"));
    if (falta != QLatin1String("txtQtdProdBruto"))
        quantidade(QStringLiteral("3"));
    // Puts the focus on a control that Save doesn't move it to, so a row with an empty foco can
    // tell that it didn't move.
    campo(QStringLiteral("lstMunicipios"))->setFocus();
    botao(frmCadastroFornecedor::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Campo obrigatório não informado.")});
    QVERIFY(!m_tela.matriz(1).emUso());
    QCOMPARE(m_tela.alteracoes, 0);
    // Goes through the five controls, so a colour on a field that was filled in fails the row as
    // well.
    for (const QString& nome :
         {QStringLiteral("txtCPFCNPJ"), QStringLiteral("txtNomeFornecedor"), QStringLiteral("cmbDBUFPJ"),
          QStringLiteral("cmbDBMunicipioPJ"), QStringLiteral("txtQtdProdBruto")})
        QCOMPARE(cor(nome) == CorErroCampo(), coloridos.contains(nome));
    const QWidget* focado = QApplication::focusWidget();
    const QWidget* esperado = campo(foco.isEmpty() ? QStringLiteral("lstMunicipios") : foco);
    // In a composite control such as the amount the focus sits in the box inside it, hence the
    // test for an ancestor.
    QVERIFY(focado == esperado || esperado->isAncestorOf(focado));
}

void TstFrmCadastroFornecedor::incluirMunicipioSemEscolha()
{
    abre();
    // With neither chosen, the state is asked for first; the municipality is asked for on the
    // second click, once the state is there.
    QTest::mouseClick(campo<QPushButton>(QStringLiteral("cmdIncluirMunicipio")), Qt::LeftButton);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Campo obrigatório não informado.")});
    QCOMPARE(cor(QStringLiteral("cmbDBUFPJ")), CorErroCampo());
    escolhe(QStringLiteral("cmbDBUFPJ"), QStringLiteral("MG"));
    // Choosing an entry takes the error colour away at once, without waiting for the next check.
    QVERIFY(cor(QStringLiteral("cmbDBUFPJ")) != CorErroCampo());
    QTest::mouseClick(campo<QPushButton>(QStringLiteral("cmdIncluirMunicipio")), Qt::LeftButton);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Campo obrigatório não informado.")});
    QCOMPARE(cor(QStringLiteral("cmbDBMunicipioPJ")), CorErroCampo());
    QCOMPARE(campo<QListWidget>(QStringLiteral("lstMunicipios"))->count(), 0);
    // The quantity takes digits only: the decimal comma, the digit typed after it and letters are discarded.
    quantidade(QStringLiteral("1,5a"));
    QCOMPARE(campo<ValorMonetario>(QStringLiteral("txtQtdProdBruto"))->Text(), QStringLiteral("1"));
}

void TstFrmCadastroFornecedor::retornarComEntrada_data()
{
    QTest::addColumn<bool>("janela");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fica");
    QTest::addColumn<int>("linhas");
    // Two ways out and three answers make six rows, since both ways must behave alike.
    for (const bool janela : {false, true}) {
        const char* forma = janela ? "title bar" : "Retornar";
        QTest::addRow("%s, Não drops it", forma) << janela << int(platform::vbNo) << false << 1;
        QTest::addRow("%s, Cancelar keeps it", forma) << janela << int(platform::vbCancel) << true << 1;
        // The last column counts the suppliers afterwards: the one loaded, and the typed one too
        // when the answer is "Sim".
        QTest::addRow("%s, Sim saves it and stays", forma) << janela << int(platform::vbYes) << true << 2;
    }
}

// A supplier typed and not saved is asked about on the way out, by "Retornar" and by the window's close alike.
void TstFrmCadastroFornecedor::retornarComEntrada()
{
    QFETCH(bool, janela);
    QFETCH(int, resposta);
    QFETCH(bool, fica);
    QFETCH(int, linhas);
    abre(601, m_tela.carrega(1));
    botao(frmCadastroFornecedor::BotaoNovo);
    identifica(QStringLiteral("11222333000181"));
    digita(QStringLiteral("txtNomeFornecedor"), QStringLiteral("nao salvo"));
    incluiMunicipio(QStringLiteral("MG"), QStringLiteral("Mariana"));
    quantidade(QStringLiteral("10"));
    m_programa->mensagens().responde({resposta});
    if (janela) {
        // What the window system sends as the title bar's close button is pressed.
        QCloseEvent fecho;
        // Sent to the window handle and not to the widget, so it takes the way of a close that
        // comes from outside; the handle is there because the dialog is already shown.
        QCoreApplication::sendEvent(m_dialogo->windowHandle(), &fecho);
    } else {
        QTest::mouseClick(campo<QPushButton>(QStringLiteral("cmdRetornar")), Qt::LeftButton);
    }
    QStringList esperadas{QStringLiteral("32 Salvar alterações?")};
    if (resposta == platform::vbYes)
        esperadas << QStringLiteral("title ZEV: ") << QStringLiteral("64 Registro incluído.");
    QCOMPARE(mensagens(), esperadas);
    QCOMPARE(m_dialogo->isVisible(), fica);
    QCOMPARE(m_tela.matriz.quantidade(), linhas);
    // One row was loaded without a report, so the changes reported are the rows beyond it: 2 - 1 =
    // 1 for "Sim" and 0 for the other answers.
    QCOMPARE(m_tela.alteracoes, linhas - 1);
    if (resposta == platform::vbCancel)
        QCOMPARE(campo<QLineEdit>(QStringLiteral("txtNomeFornecedor"))->text(), QStringLiteral("NAO SALVO"));
    // Once the entry is stored or dropped, leaving asks nothing more.
    if (fica && resposta == platform::vbYes) {
        QTest::mouseClick(campo<QPushButton>(QStringLiteral("cmdRetornar")), Qt::LeftButton);
        QVERIFY(!m_dialogo->isVisible());
        QVERIFY(mensagens().isEmpty());
    }
    // Runs just when the environment variable names a folder, and saves a picture of the dialog
    // there. Both rows answered "Não" come here and write the same file.
    if (const QString pasta = qEnvironmentVariable("ZEV_CAPTURAS"); !pasta.isEmpty() && resposta == platform::vbNo) {
        // Opens a new dialog on the one supplier still in m_tela, so the next free row, 2, is
        // given by hand instead of loading again.
        abre(601, 2);
        clicaLinha(1);
        m_dialogo->grab().save(QDir(pasta).filePath(QStringLiteral("frmCadastroFornecedor.png")));
    }
}

void TstFrmCadastroFornecedor::ultimoExcluido()
{
    // With the last supplier removed the dialog is as it opens on an empty list: a new supplier is typed, and
    // Save checks it.
    abre(601, m_tela.carrega(1));
    m_programa->mensagens().responde({platform::vbYes});
    botao(frmCadastroFornecedor::BotaoExcluir);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("32 Deseja excluir?")});
    // The dialog goes over to typing a new supplier by itself, without Novo, unlike a removal that
    // leaves other suppliers in the list.
    QCOMPARE(m_dialogo->OperacaoForm, 1);
    QCOMPARE(barra(), QStringLiteral("0100"));
    botao(frmCadastroFornecedor::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Campo obrigatório não informado.")});
    QCOMPARE(barra(), QStringLiteral("0100"));
    // The removal is the one change reported; the refused Save adds nothing.
    QCOMPARE(m_tela.alteracoes, 1);
}

void TstFrmCadastroFornecedor::abertoComFornecedores()
{
    // Loaded ahead of the call, because the rows are altered before the dialog reads them.
    const int numeroreg = m_tela.carrega(3);
    m_tela.matriz(1).Quantidade = QStringLiteral("1234");
    // Text that is no number: the grid shows it as it stands, while "1234" in the row above gets
    // its thousands point.
    m_tela.matriz(2).Quantidade = QStringLiteral("muito");
    m_tela.matriz(3).PermiteAlteracao.clear();
    abre(601, numeroreg);
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtCPFCNPJ"))->text(), cpfFornecedor(1));
    QVERIFY(!campo(QStringLiteral("txtCPFCNPJ"))->isEnabled());
    QCOMPARE(barra(), QStringLiteral("1010"));
    // Opened with suppliers, the dialog shows the first and waits; on an empty list it starts in 1
    // instead.
    QCOMPARE(m_dialogo->OperacaoForm, 0);
    auto* grade = campo<GradeFlex>(QStringLiteral("MSFornecMinerio"));
    // A width of 0 hides a column: just the id, the name and the quantity, columns 1, 2 and 5, are
    // to be seen.
    const int larguras[] = {0, 1600, 4300, 0, 0, 950, 0};
    for (int coluna = 0; coluna < 7; ++coluna)
        QCOMPARE(grade->larguraColuna(coluna), larguras[coluna]);
    QCOMPARE(grade->texto(1, 5), QStringLiteral("1.234"));
    QCOMPARE(grade->texto(2, 5), QStringLiteral("muito"));
    // A row without a flag can be changed and removed.
    clicaLinha(3);
    QVERIFY(campo(QStringLiteral("txtNomeFornecedor"))->isEnabled());
    QVERIFY(campo(QStringLiteral("cmdIncluirMunicipio"))->isEnabled());
    QCOMPARE(barra(), QStringLiteral("1010"));
}

void TstFrmCadastroFornecedor::cliqueEDesfazer()
{
    abre(601, m_tela.carrega(2));
    // A click on a row while a new supplier is typed shows that row once the supplier typed is let go.
    botao(frmCadastroFornecedor::BotaoNovo);
    identifica(QStringLiteral("11222333000181"));
    digita(QStringLiteral("txtNomeFornecedor"), QStringLiteral("digitado"));
    // "Não" drops the typed supplier and lets the click go on to row 2.
    m_programa->mensagens().responde({platform::vbNo});
    clicaLinha(2);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("32 Salvar alterações?")});
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtCPFCNPJ"))->text(), cpfFornecedor(2));
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtNomeFornecedor"))->text(), QStringLiteral("FORNECEDOR 2"));
    QCOMPARE(barra(), QStringLiteral("1010"));
    QCOMPARE(m_dialogo->OperacaoForm, 0);
    // "Excluir Município" with nothing selected removes nothing, but the supplier is being changed.
    QTest::mouseClick(campo<QPushButton>(QStringLiteral("cmdExcluirMunicipio")), Qt::LeftButton);
    QCOMPARE(municipiosListados(), QStringList{QStringLiteral("MG - Belo Horizonte")});
    // The button alone starts the change, even though the list of municipalities stays the same.
    QCOMPARE(m_dialogo->OperacaoForm, 2);
    QCOMPARE(barra(), QStringLiteral("0111"));
    digita(QStringLiteral("txtNomeFornecedor"), QStringLiteral("trocado"));
    quantidade(QStringLiteral("1"));
    // Undo shows the row as listed again.
    botao(frmCadastroFornecedor::BotaoCancelar);
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtNomeFornecedor"))->text(), QStringLiteral("FORNECEDOR 2"));
    QCOMPARE(campo<ValorMonetario>(QStringLiteral("txtQtdProdBruto"))->Text(), QStringLiteral("2.000"));
    QCOMPARE(barra(), QStringLiteral("1010"));
    QCOMPARE(m_dialogo->OperacaoForm, 0);
    // The typed changes stayed in the fields: neither the screen's row nor its count of changes
    // was touched.
    QCOMPARE(m_tela.matriz(2).Nome, QStringLiteral("FORNECEDOR 2"));
    QCOMPARE(m_tela.alteracoes, 0);
}

// A pasted id keeps its digits, 0 to 9, without the separators of a formatted one; another script's digits are no
// digits of an id (they would be checked as zeros).
void TstFrmCadastroFornecedor::idColado_data()
{
    QTest::addColumn<QString>("colado");
    QTest::addColumn<QString>("texto");
    QTest::newRow("formatted") << "111.444.777-35"
                               << "11144477735";
    // Unicode counts these as digits too, so a test by QChar::isDigit() would let them in; the box
    // is expected to stay empty.
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0661\u0661\u0661.\u0664\u0664\u0664") << "";
    QTest::newRow("full-width digits") << QString::fromUtf8("\uFF11\uFF11\uFF11") << "";
}

void TstFrmCadastroFornecedor::idColado()
{
    QFETCH(QString, colado);
    abre();
    auto* caixa = campo<QLineEdit>(QStringLiteral("txtCPFCNPJ"));
    caixa->setFocus(Qt::MouseFocusReason);
    QApplication::clipboard()->setText(colado);
    // Pastes with the keyboard, as the user would, so the box's own handling of a paste takes
    // part.
    QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
    // QTEST compares with the column named "texto" of the current row. The focus is still in the
    // box, so the digits are seen without the id's formatting.
    QTEST(caixa->text(), "texto");
}

QTEST_MAIN(TstFrmCadastroFornecedor)
#include "tst_frmcadastrofornecedor.moc"
