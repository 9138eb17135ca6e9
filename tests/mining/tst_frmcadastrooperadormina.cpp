// The operator dialog as the user drives it from the mine screen: the mine screen's stand-in owns the
// exchange row and the one dialog, fills the row from the stored mine, shows the dialog and stores the row
// with the mine. Typing a person and a company, the identification checks and lookups, the save check,
// Delete, Undo, Esc and Retornar, with every message checked word for word.
#include "AjudaTela.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/CampoMascara.h"
#include "controls/UCComboBox.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "mining/dadosbasicos/frmCadastroOperadorMina.h"
#include "unidades/terceiros/RegistrosTerceiros.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

namespace {

const QString kTitulo = QStringLiteral("Cadastro do executor da lavra");
// declaranteRecusado types the bare digits of this id, and ligaOperadorAMina repeats both values
// as literals, so a change here has to be made there too.
const ChaveRelatorio kChave{QStringLiteral("529.982.247-25"), QStringLiteral("2008")};
const QString kEmpresa = QStringLiteral("11222333000181");  // nobody knows it
const QString kPessoa = QStringLiteral("98765432100");      // nobody knows it
const QString kTecnico = QStringLiteral("11144477735");     // a mine technician
const QString kOperador = QStringLiteral("60601447000148"); // a stored operator
// The same digits as kOperador, in the punctuated form the tables and the exchange row hold; the
// tests type the bare digits.
const QString kOperadorFormatado = QStringLiteral("60.601.447/0001-48");
constexpr int kMina = 1;

// The mine screen's part of the exchange: the row, the dialog it keeps, reading the mine's operator into
// the row and storing the row with the mine.
class TelaMina : public QWidget {
public:
    // The dialog works on this very row: after its save the tests read the result from matriz.
    TelaMina() : dialogo(new frmCadastroOperadorMina(kChave, matriz, this)) {}

    // Reads the operator linked to the mine into the row, index by index, or has the dialog clear
    // itself when there is none. A failing QVERIFY leaves only this function, not the test that
    // called it.
    void mostraMina()
    {
        // Puts the dialog back in its resting state before the row is filled; after an edit this
        // text reads "Alterado".
        dialogo->blnFrmOperacao = QStringLiteral("Normal");
        Execucao ex;
        // The order of the columns is the order of the row's indexes. The empty text holds index
        // 4, so that the legal nature falls on 5, the municipality on 9, the CEP on 10, the phones
        // on 14 to 22 and the state on 23. The inner join means that an operator without a
        // catalogued municipality is not found.
        const auto linhas = ex.seleciona(
            QStringLiteral("SELECT o.OperadorMinaCPF_CNPJ, o.Nome, o.NomeFantasia, o.Sigla, '', o.IdNaturezaJuridica, "
                           "o.IdAtividadeEconomicaPrincipal, o.Endereco, o.Bairro, o.IdMunicipio, o.CEP, "
                           "o.CaixaPostal, o.HomePage, o.Email, o.TelefoneFixo1, o.TelefoneFixo2, o.TelefoneFixo3, "
                           "o.TelefoneFax1, o.TelefoneFax2, o.TelefoneFax3, o.TelefoneCelular1, o.TelefoneCelular2, "
                           "o.TelefoneCelular3, m.IdUF FROM tb_Municipio m "
                           "INNER JOIN tb_Operador_Mina o ON o.IdMunicipio = m.IdMunicipio "
                           "INNER JOIN tb_Mina_Operada_Terceiros t ON t.OperadorMinaCPF_CNPJ = o.OperadorMinaCPF_CNPJ "
                           "WHERE t.MineradorCPF_CNPJ = ? AND t.AnoBaseZev = ? AND t.IdMina = ?"),
            {kChave.declarante, kChave.anoBase, kMina});
        QVERIFY(ex.ok());
        if (linhas->isEmpty()) {
            dialogo->LimpaCampos();
            return;
        }
        // A NULL column arrives as an empty text, as the CEP of the stored operator does.
        for (int c = 0; c < 24; ++c)
            matriz[c] = linhas->first().at(c).toString();
    }

    // The mine saved as operated by others.
    void gravaMina()
    {
        // A mine operated by others needs an operator, so an empty row must not get as far as the
        // tables.
        QVERIFY(!matriz.semOperador());
        const auto texto = [this](int c) { return ValorTexto(matriz[c].trimmed()); };
        // A blank index becomes a typed null instead of 0: a person has no legal nature, and index
        // 5 of the row is then empty.
        const auto inteiro = [this](int c) {
            return matriz[c].trimmed().isEmpty() ? QVariant(QMetaType::fromType<qlonglong>())
                                                 : QVariant(matriz[c].toLongLong());
        };
        QSqlError erro;
        // The lambda's result is that of all four statements together, so one that fails makes the
        // whole store fail the check.
        QVERIFY(EmTransacao(&erro, [&](Execucao& ex) {
            // Delete and insert stand in for an update, so storing the same operator twice does
            // not collide with the earlier record.
            ex.executa(QStringLiteral("DELETE FROM tb_Operador_Mina WHERE OperadorMinaCPF_CNPJ = ?"), {matriz[0]});
            // The insert names no columns, so the values must follow the table's own order. Index
            // 4 goes in as NULL, and index 23, the state, is not stored: mostraMina takes it from
            // the municipality.
            ex.executa(
                QStringLiteral("INSERT INTO tb_Operador_Mina VALUES (?, ?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                               "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {matriz[0],  matriz[1].trimmed(), texto(2),  texto(3),  inteiro(5), inteiro(6), texto(7),  texto(8),
                 inteiro(9), texto(10),           texto(11), texto(12), texto(13),  texto(14),  texto(15), texto(16),
                 texto(17),  texto(18),           texto(19), texto(20), texto(21),  texto(22)});
            // The mine has one link in a given year; the old one goes first, also when it pointed
            // to another operator.
            ex.executa(QStringLiteral("DELETE FROM tb_Mina_Operada_Terceiros WHERE MineradorCPF_CNPJ = ? AND "
                                      "AnoBaseZev = ? AND IdMina = ?"),
                       {kChave.declarante, kChave.anoBase, kMina});
            ex.executa(QStringLiteral("INSERT INTO tb_Mina_Operada_Terceiros VALUES (?, ?, ?, ?)"),
                       {kChave.declarante, kChave.anoBase, kMina, matriz[0]});
            return ex.ok();
        }));
        // The change now is in the tables, so the flag the dialog raised for the mine screen is
        // taken down.
        dialogo->blnAlteraCadastro = false;
    }

    // Declared before dialogo because members are built in this order and the constructor hands
    // the row to the dialog.
    MatrizOperador matriz;
    frmCadastroOperadorMina* dialogo;
};

} // namespace

// Each test runs on a fresh program and mine screen from init, shows the dialog with abre, and
// drives it by control name with key events and toolbar actions. Answers to questions are queued
// with responde before the action that asks them, and mensagens is compared after it. Results are
// read from the exchange row, because the dialog's save goes there and only TelaMina::gravaMina
// writes the tables.
class TstFrmCadastroOperadorMina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void empresaDigitadaGuardadaComAMina();
    void pessoaDigitada();
    void empresaDeixadaComEnter();
    void critica_data();
    void critica();
    void idRecusado_data();
    void idRecusado();
    void declaranteRecusado();
    void apagarOIdLimpa();
    void idPorOutrasVias_data();
    void idPorOutrasVias();
    void operadorCadastrado_data();
    void operadorCadastrado();
    void pessoaConhecida_data();
    void pessoaConhecida();
    void excluirERetornar();
    void retornar_data();
    void retornar();
    void desfazerEEsc();
    void alteraCadastro_data();
    void alteraCadastro();
    void exibicaoModal();
    void existeCadastroAoMostrar_data();
    void existeCadastroAoMostrar();
    void enterEOrdemDeTabulacao();

private:
    // Shows the dialog as the mine screen's button does, after the screen showed the stored mine.
    void abre(bool leMina = true);
    // The mine is stored as worked by the stored operator.
    static void ligaOperadorAMina()
    {
        // Must run before abre, which reads the link. The literals repeat kChave, kMina and
        // kOperadorFormatado.
        ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_Mina_Operada_Terceiros VALUES ('529.982.247-25', '2008', "
                                              "1, '60.601.447/0001-48')"));
    }
    // Finds a control by object name and type. A wrong name or type ends the program at once, so
    // callers use the result without a null check.
    template <class T = QWidget> T* campo(const QString& nome) const
    {
        T* c = m_tela->dialogo->findChild<T*>(nome);
        if (c == nullptr)
            qFatal("no control %s", qPrintable(nome));
        return c;
    }
    void digita(const QString& nome, const QString& texto) const;
    // Types the id and leaves the field with Tab.
    void identifica(const QString& digitos) const;
    void escolhe(const QString& nome, const QString& inicio) const;
    // Triggers the action directly, without a mouse press, so the focus stays where the test put
    // it unless the dialog moves it.
    void botao(int indice) const { BotaoBarra(m_tela->dialogo->tlbOperadorMina(), indice)->trigger(); }
    QString barra() const;
    QStringList mensagens() const;
    void preencheEmpresa() const;
    bool temFoco(const QString& nome) const;

    // The program is declared first so that it outlives the screen, which needs its database.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<TelaMina> m_tela;
};

// Qt Test calls this before every test function and again before each data row, so no row sees
// what another one stored.
void TstFrmCadastroOperadorMina::init()
{
    // The program comes first: the statements below run against its database.
    m_programa = std::make_unique<ProgramaTeste>();
    RelatorioTeste relatorio(kChave);
    relatorio.linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("DECLARANTE")}});
    // Legal natures no longer numbered from 1 without gaps: a list position is no catalogue id.
    ProgramaTeste::executa(QStringLiteral("DELETE FROM tb_Natureza_Juridica WHERE IdNaturezaJuridica = 2"));
    // Known as a mine technician but not as an operator, which is what pessoaConhecida needs.
    // Municipality 1706 is the one the tests read back as Itabira.
    ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_Responsavel_Tecnico_Lavra (ResponsavelTecnicoLavraCPF, Nome, Endereco, Bairro, IdMunicipio, "
        "CEP, TelefoneFixo1, TelefoneCelular2) VALUES ('111.444.777-35', 'JOSE TECNICO', 'RUA DAS MINAS, 10', "
        "'CENTRO', 1706, '35900-000', '(31) 3333-0000', '(31) 99999-0000')"));
    // The operator exists without a link to the mine: a test that wants it shown on opening calls
    // ligaOperadorAMina. Its CEP is NULL and only the third fixed phone is filled, so the tests
    // meet an empty masked field and a slot that is not the first.
    ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_Operador_Mina (OperadorMinaCPF_CNPJ, Nome, NomeFantasia, Sigla, IdNaturezaJuridica, "
        "IdAtividadeEconomicaPrincipal, Endereco, IdMunicipio, CEP, Email, TelefoneFixo3) VALUES "
        "('60.601.447/0001-48', 'LAVRA TERCEIRIZADA LTDA', 'LAVRATER', 'LT', 5, 2, 'AV. CENTRAL, 1', 1885, NULL, "
        "'contato@lavra.com.br', '(31) 3551-0000')"));
    m_tela = std::make_unique<TelaMina>();
    m_tela->show();
}

// Runs also after a failed test. The screen goes before the program, the reverse of init.
void TstFrmCadastroOperadorMina::cleanup()
{
    m_tela.reset();
    m_programa.reset();
}

// With leMina false the row is shown as the dialog last left it, without a new reading from the
// tables.
void TstFrmCadastroOperadorMina::abre(bool leMina)
{
    if (leMina)
        m_tela->mostraMina();
    frmCadastroOperadorMina* dialogo = m_tela->dialogo;
    dialogo->show();
    // The focus checks hold only in an active window. If the window system does not activate it,
    // the test goes on with a warning and fails only where the focus matters.
    QApplication::setActiveWindow(dialogo);
    if (!QTest::qWaitForWindowActive(dialogo))
        qWarning("the dialog is not active");
}

// Types over the old text through key events, so the field's own handling of keys runs, such as
// turning names into capitals. It does not leave the field. An empty texto would type nothing and
// keep the old text, which is why critica empties a field with blanks.
void TstFrmCadastroOperadorMina::digita(const QString& nome, const QString& texto) const
{
    auto* caixa = campo<QLineEdit>(nome);
    caixa->setFocus(Qt::MouseFocusReason);
    caixa->selectAll();
    QTest::keyClicks(caixa, texto);
}

// Leaving the field is what starts the check of the id and the lookups, so an answer to their
// questions has to be queued before this call.
void TstFrmCadastroOperadorMina::identifica(const QString& digitos) const
{
    auto* id = campo<CampoMascara>(QStringLiteral("mskCPFCNPJ"));
    id->setFocus(Qt::MouseFocusReason);
    id->selectAll();
    QTest::keyClicks(id, digitos);
    QTest::keyClick(id, Qt::Key_Tab);
}

// The beginning of an entry is enough, as in "07.10-3" for an economic activity.
void TstFrmCadastroOperadorMina::escolhe(const QString& nome, const QString& inicio) const
{
    EscolheNaLista(campo<UCComboBox>(nome), inicio, Qt::MatchStartsWith, true);
}

// One digit for each toolbar button, 1 when it is enabled. The tests see "0100" on an empty form,
// "0101" during an edit and "0010" while a saved operator is shown.
QString TstFrmCadastroOperadorMina::barra() const
{
    return EstadoBotoes([this](int indice) { return BotaoBarra(m_tela->dialogo->tlbOperadorMina(), indice); });
}

// Gives each message as its icon number and text: 16 comes with refusals, 32 with questions, 64
// with notices. Reading takes the messages away, so a second call returns only those that came
// after the first.
QStringList TstFrmCadastroOperadorMina::mensagens() const
{
    return IconesETextos(m_programa->mensagens(), kTitulo);
}

bool TstFrmCadastroOperadorMina::temFoco(const QString& nome) const
{
    return TemFoco(campo(nome));
}

// Fills what a company needs to be saved, plus the trade name and the acronym, and does not save.
// The id goes first because leaving it opens the company's fields, and the state goes before the
// municipality, which is chosen within it. District, CEP and phones stay empty, and the save
// accepts that.
void TstFrmCadastroOperadorMina::preencheEmpresa() const
{
    identifica(kEmpresa);
    digita(QStringLiteral("txtNome"), QStringLiteral("mineradora d'oeste"));
    digita(QStringLiteral("txtNomeFantasia"), QStringLiteral("oeste"));
    digita(QStringLiteral("txtDBSiglaPJ"), QStringLiteral("mdo"));
    escolhe(QStringLiteral("cmbNatJuridica"), QStringLiteral("Sociedade Anônima Aberta"));
    escolhe(QStringLiteral("cmbAtivEconomica"), QStringLiteral("07.10-3"));
    digita(QStringLiteral("txtEndereco"), QStringLiteral("rua um, 5"));
    escolhe(QStringLiteral("cmbUF"), QStringLiteral("MG"));
    escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Itabira"));
}

// The whole round of a company: typed, saved to the row, stored with the mine, read back and shown
// again.
void TstFrmCadastroOperadorMina::empresaDigitadaGuardadaComAMina()
{
    abre();
    QVERIFY(campo(QStringLiteral("mskCPFCNPJ"))->isEnabled());
    QVERIFY(temFoco(QStringLiteral("mskCPFCNPJ")));
    QCOMPARE(barra(), QStringLiteral("0100"));
    VERIFICA_LAYOUT(m_tela->dialogo);

    preencheEmpresa();
    QCOMPARE(campo<CampoMascara>(QStringLiteral("mskCPFCNPJ"))->texto(), QStringLiteral("11.222.333/0001-81"));
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtNome"))->text(), QStringLiteral("MINERADORA D'OESTE"));
    // A CNPJ closes the cell phones and opens the trade name; pessoaDigitada checks the opposite
    // for a CPF.
    QVERIFY(!campo(QStringLiteral("cmbCelular"))->isEnabled());
    QVERIFY(campo(QStringLiteral("txtNomeFantasia"))->isEnabled());
    // A number typed in each fixed slot stays in its slot.
    digita(QStringLiteral("txtDBFixoPF_0"), QStringLiteral("(31) 1111-1111"));
    // The list chooses which of the numbered boxes is visible; the hidden one keeps its text, as
    // the way back to slot 0 shows.
    campo<QComboBox>(QStringLiteral("cmbFixo"))->setCurrentIndex(1);
    QVERIFY(!campo(QStringLiteral("txtDBFixoPF_0"))->isVisible());
    digita(QStringLiteral("txtDBFixoPF_1"), QStringLiteral("(31) 2222-2222"));
    campo<QComboBox>(QStringLiteral("cmbFixo"))->setCurrentIndex(0);
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtDBFixoPF_0"))->text(), QStringLiteral("(31) 1111-1111"));
    QCOMPARE(barra(), QStringLiteral("0101"));
    QCOMPARE(m_tela->dialogo->blnFrmOperacao, QStringLiteral("Alterado"));

    // The save fills the exchange row and locks the id; the tables stay as they were until
    // gravaMina.
    botao(frmCadastroOperadorMina::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});
    const MatrizOperador& m = m_tela->matriz;
    QCOMPARE(m[0], QStringLiteral("11.222.333/0001-81"));
    QCOMPARE(m[1], QStringLiteral("MINERADORA D'OESTE"));
    QCOMPARE(m[5], QStringLiteral("3")); // the catalogue id, not the list position plus one
    QCOMPARE(m[6], QStringLiteral("2"));
    QCOMPARE(m[9], QStringLiteral("1706"));
    // An empty CEP reaches the row as the blank mask, not as an empty text.
    QCOMPARE(m[10], QStringLiteral("_____-___"));
    QCOMPARE(m[14], QStringLiteral("(31) 1111-1111"));
    QCOMPARE(m[15], QStringLiteral("(31) 2222-2222"));
    QCOMPARE(m[23], QStringLiteral("MG"));
    QVERIFY(!campo(QStringLiteral("mskCPFCNPJ"))->isEnabled());
    QCOMPARE(barra(), QStringLiteral("0010"));
    // The flag survives the save on purpose of the exchange: it tells the mine screen that the
    // mine has something to store, and gravaMina clears it.
    QVERIFY(m_tela->dialogo->blnAlteraCadastro);

    // Retornar in the browse state closes without a question; the mine is stored and shown again.
    QTest::mouseClick(campo<QPushButton>(QStringLiteral("cmdRetornar")), Qt::LeftButton);
    QVERIFY(!m_tela->dialogo->isVisible());
    QVERIFY(mensagens().isEmpty());
    m_tela->gravaMina();
    // The query returns the stored id itself, so the 3 is the catalogue number of the legal nature
    // and not a count of records.
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT IdNaturezaJuridica FROM tb_Operador_Mina WHERE "
                                             "OperadorMinaCPF_CNPJ = '11.222.333/0001-81'")),
             3);
    // With the row emptied, whatever the dialog shows next can only have come from the tables.
    m_tela->matriz.limpa();
    abre();
    QCOMPARE(campo<UCComboBox>(QStringLiteral("cmbNatJuridica"))->Text(), QStringLiteral("Sociedade Anônima Aberta"));
    QCOMPARE(campo<UCComboBox>(QStringLiteral("cmbAtivEconomica"))->Codigo().toInt(), 2);
    QCOMPARE(campo<UCComboBox>(QStringLiteral("cmbMunicipio"))->Text(), QStringLiteral("Itabira"));
    QCOMPARE(campo<CampoMascara>(QStringLiteral("mskCEP"))->texto(), QStringLiteral("_____-___"));
    // The second number was typed in slot 1 and has to come back there, which shows only after
    // that slot is chosen.
    campo<QComboBox>(QStringLiteral("cmbFixo"))->setCurrentIndex(1);
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtDBFixoPF_1"))->text(), QStringLiteral("(31) 2222-2222"));
    QVERIFY(!campo(QStringLiteral("mskCPFCNPJ"))->isEnabled());
    QVERIFY(!campo(QStringLiteral("txtDBCelularPF_0"))->isEnabled());
    QCOMPARE(barra(), QStringLiteral("0010"));
    // Filling the controls from the row must not count as an edit by the user.
    QVERIFY(!m_tela->dialogo->blnAlteraCadastro);
    VERIFICA_LAYOUT(m_tela->dialogo);
    // With this variable set to a folder, the run leaves a picture of the dialog there; unset,
    // nothing is written. The result of the save is not checked.
    if (const QString pasta = qEnvironmentVariable("ZEV_CAPTURAS"); !pasta.isEmpty())
        m_tela->dialogo->grab().save(QDir(pasta).filePath(QStringLiteral("frmCadastroOperadorMina-empresa.png")));
}

// The person's side of the dialog: a CPF closes the company's fields, opens the cell phones, and
// the row is saved twice.
void TstFrmCadastroOperadorMina::pessoaDigitada()
{
    abre();
    digita(QStringLiteral("txtNome"), QStringLiteral("antes"));
    identifica(kPessoa);
    QCOMPARE(campo<CampoMascara>(QStringLiteral("mskCPFCNPJ"))->texto(), QStringLiteral("987.654.321-00"));
    // Nobody knows the id: the name typed before it stays.
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtNome"))->text(), QStringLiteral("ANTES"));
    // These four belong to companies only. The name goes to QVERIFY2 so that a failure tells which
    // one stayed open.
    for (const char* nome : {"txtNomeFantasia", "txtDBSiglaPJ", "cmbNatJuridica", "cmbAtivEconomica"})
        QVERIFY2(!campo(QLatin1String(nome))->isEnabled(), nome);
    QVERIFY(campo(QStringLiteral("cmbCelular"))->isEnabled());
    QVERIFY(campo(QStringLiteral("txtDBCelularPF_0"))->isEnabled());
    digita(QStringLiteral("txtNome"), QStringLiteral("maria"));
    digita(QStringLiteral("txtCaixaPostal"), QStringLiteral("cp 12"));
    escolhe(QStringLiteral("cmbUF"), QStringLiteral("MG"));
    escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Mariana"));
    // The e-mail is turned into small letters, while the other texts go to capitals: "cp 12" is
    // saved as "CP 12".
    digita(QStringLiteral("txtemail"), QStringLiteral("Maria@Exemplo.com"));
    // An unfinished phone number is accepted and saved as typed.
    digita(QStringLiteral("txtDBCelularPF_0"), QStringLiteral("(31) 9"));
    botao(frmCadastroOperadorMina::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});
    QCOMPARE(m_tela->matriz[0], QStringLiteral("987.654.321-00"));
    // A person has no legal nature, and the index stays empty instead of holding a zero.
    QCOMPARE(m_tela->matriz[5], QString());
    QCOMPARE(m_tela->matriz[11], QStringLiteral("CP 12"));
    QCOMPARE(m_tela->matriz[13], QStringLiteral("maria@exemplo.com"));
    QCOMPARE(m_tela->matriz[20], QStringLiteral("(31) 9"));
    // Changed and saved again in the same showing.
    digita(QStringLiteral("txtBairro"), QStringLiteral("centro"));
    // The row already holds an operator by now, so the same button reports a change and no longer
    // an inclusion.
    botao(frmCadastroOperadorMina::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro alterado.")});
    QCOMPARE(m_tela->matriz[8], QStringLiteral("CENTRO"));
    VERIFICA_LAYOUT(m_tela->dialogo);
    if (const QString pasta = qEnvironmentVariable("ZEV_CAPTURAS"); !pasta.isEmpty())
        m_tela->dialogo->grab().save(QDir(pasta).filePath(QStringLiteral("frmCadastroOperadorMina-pessoa.png")));
}

// Follows the company's path with Enter in place of Tab on the id, up to a save that must not lose
// the name.
void TstFrmCadastroOperadorMina::empresaDeixadaComEnter()
{
    abre();
    // The id left with Enter is formatted at once, as with Tab, and the company's fields open.
    auto* id = campo<CampoMascara>(QStringLiteral("mskCPFCNPJ"));
    id->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(id, kEmpresa);
    QTest::keyClick(id, Qt::Key_Return);
    QCOMPARE(id->texto(), QStringLiteral("11.222.333/0001-81"));
    QVERIFY(temFoco(QStringLiteral("txtNome")));
    QVERIFY(campo(QStringLiteral("txtNomeFantasia"))->isEnabled());
    // Typed straight into the field that got the focus, without selecting anything, as a user
    // would go on after Enter.
    QTest::keyClicks(campo(QStringLiteral("txtNome")), QStringLiteral("mineradora d'oeste"));
    escolhe(QStringLiteral("cmbNatJuridica"), QStringLiteral("Sociedade Anônima Aberta"));
    escolhe(QStringLiteral("cmbAtivEconomica"), QStringLiteral("07.10-3"));
    digita(QStringLiteral("txtEndereco"), QStringLiteral("rua um, 5"));
    escolhe(QStringLiteral("cmbUF"), QStringLiteral("MG"));
    escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Itabira"));
    // Save keeps the name: no check empties another field.
    botao(frmCadastroOperadorMina::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});
    QCOMPARE(m_tela->matriz[0], QStringLiteral("11.222.333/0001-81"));
    QCOMPARE(m_tela->matriz[1], QStringLiteral("MINERADORA D'OESTE"));
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtNome"))->text(), QStringLiteral("MINERADORA D'OESTE"));
}

// Each row spoils one thing in a company that would otherwise be saved, and names the control the
// save must refuse.
void TstFrmCadastroOperadorMina::critica_data()
{
    QTest::addColumn<QString>("apaga");    // a field emptied, or a list unchosen, before saving
    QTest::addColumn<QString>("colorido"); // the field refused; empty: the save passes
    QTest::addColumn<bool>("focado");
    // clang-format off
    QTest::newRow("sem nome")              << "txtNome"          << "txtNome"          << true;
    // A refused list does not get the focus, a refused text box does; hence false for the cmb
    // rows.
    QTest::newRow("sem natureza")          << "cmbNatJuridica"   << "cmbNatJuridica"   << false;
    QTest::newRow("sem atividade")         << "cmbAtivEconomica" << "cmbAtivEconomica" << false;
    QTest::newRow("sem endereço nem caixa")<< "txtEndereco"      << "txtEndereco"      << true;
    QTest::newRow("sem município")         << "cmbMunicipio"     << "cmbMunicipio"     << false;
    // Nothing is emptied by hand here: changing the state must drop the municipality chosen under
    // MG, and the save then refuses the municipality.
    QTest::newRow("outra UF")              << "cmbUF"            << "cmbMunicipio"     << false;
    QTest::newRow("só a caixa postal")     << "txtCaixaPostal"   << ""                 << false;
    // clang-format on
}

// Starts from a complete company, so the refusal can only come from the one field spoiled.
void TstFrmCadastroOperadorMina::critica()
{
    QFETCH(QString, apaga);
    QFETCH(QString, colorido);
    QFETCH(bool, focado);
    abre();
    preencheEmpresa();
    if (apaga == QLatin1String("txtCaixaPostal")) {
        // A post-office box stands in for the street address.
        digita(QStringLiteral("txtEndereco"), QStringLiteral(" "));
        digita(apaga, QStringLiteral("100"));
    } else if (apaga == QLatin1String("cmbUF")) {
        // The new state has no municipality chosen yet, so the field refused is cmbMunicipio and
        // not the one changed here.
        escolhe(apaga, QStringLiteral("SP"));
    } else if (apaga.startsWith(QLatin1String("cmb"))) {
        campo<UCComboBox>(apaga)->setListIndex(-1);
    } else {
        // Blanks are typed over the text, so this also shows that a field with only spaces counts
        // as empty.
        digita(apaga, QStringLiteral("  "));
    }
    // Puts the focus on a field that is never refused. If it is found on the refused field
    // afterwards, the save put it there.
    campo(QStringLiteral("txtBairro"))->setFocus();
    botao(frmCadastroOperadorMina::BotaoSalvar);
    if (colorido.isEmpty()) {
        QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});
        return;
    }
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Campo obrigatório não informado.")});
    // A refused save leaves the row without an operator; nothing is copied in part.
    QVERIFY(m_tela->matriz.semOperador());
    QCOMPARE(temFoco(colorido), focado);
    // The focus is either on the refused control or still where the test left it, never on a third
    // one.
    QVERIFY(temFoco(colorido) || temFoco(QStringLiteral("txtBairro")));
    // The edit stays open after the refusal, so the user can complete the field and save again.
    QCOMPARE(barra(), QStringLiteral("0101"));
}

// Length is judged before check digits: 10, 12 or 18 digits are neither a CPF nor a CNPJ and get
// the general message, while 11 and 14 digits get the message of their own kind.
void TstFrmCadastroOperadorMina::idRecusado_data()
{
    QTest::addColumn<QString>("digitos");
    QTest::addColumn<QString>("mensagem");
    // clang-format off
    QTest::newRow("dez dígitos")    << "1234567890"         << "CPF/CNPJ inválido.";
    QTest::newRow("doze dígitos")   << "123456789012"       << "CPF/CNPJ inválido.";
    // Eleven equal digits satisfy the check digit arithmetic, so they need a refusal of their own;
    // the same goes for the fourteen zeros below.
    QTest::newRow("onze iguais")    << "11111111111"        << "CPF inválido.";
    // The digits of kPessoa with the last one changed from 0 to 1, so only the second check digit
    // is wrong.
    QTest::newRow("CPF errado")     << "98765432101"        << "CPF inválido.";
    QTest::newRow("catorze zeros")  << "00000000000000"     << "CNPJ inválido.";
    // The valid digits of kEmpresa with four more after them. The field does not cut the surplus,
    // otherwise a valid CNPJ would be left.
    QTest::newRow("18 dígitos")     << "112223330001811234" << "CPF/CNPJ inválido.";
    // clang-format on
}

void TstFrmCadastroOperadorMina::idRecusado()
{
    QFETCH(QString, digitos);
    QFETCH(QString, mensagem);
    abre();
    // The letters must not reach the field: the text compared below is the digits alone.
    identifica(digitos + QStringLiteral("ab"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 ") + mensagem});
    auto* id = campo<CampoMascara>(QStringLiteral("mskCPFCNPJ"));
    QCOMPARE(id->texto(), digitos);
    // The refused id stays unformatted and wholly selected, so the next key replaces it.
    QCOMPARE(id->selectedText(), digitos);
    QVERIFY(temFoco(QStringLiteral("mskCPFCNPJ")));
    // Save repeats the check and stores nothing.
    botao(frmCadastroOperadorMina::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 ") + mensagem});
    QVERIFY(m_tela->matriz.semOperador());
}

// The declarant cannot be the operator of its own mine, even with a valid CPF; unlike a malformed
// id, this one is erased along with the rest of the form.
void TstFrmCadastroOperadorMina::declaranteRecusado()
{
    abre();
    // Typed before the id, to show that the refusal empties the other fields too.
    digita(QStringLiteral("txtEndereco"), QStringLiteral("rua"));
    identifica(QStringLiteral("52998224725"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 O executor da lavra não pode ser o minerador declarante.")});
    QCOMPARE(campo<CampoMascara>(QStringLiteral("mskCPFCNPJ"))->texto(), QString());
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtEndereco"))->text(), QString());
    QVERIFY(temFoco(QStringLiteral("mskCPFCNPJ")));
    // The person layout of the refused id stays.
    QVERIFY(!campo(QStringLiteral("txtNomeFantasia"))->isEnabled());
}

// Emptying the id by hand clears the whole form without asking.
void TstFrmCadastroOperadorMina::apagarOIdLimpa()
{
    abre();
    identifica(kPessoa);
    digita(QStringLiteral("txtNome"), QStringLiteral("maria"));
    // Enter moves on to the next field that takes input, without marking anything.
    m_tela->dialogo->blnAlteraCadastro = false;
    // The focus goes from the name to the address because the company's fields between them are
    // closed for a person.
    QTest::keyClick(campo(QStringLiteral("txtNome")), Qt::Key_Return);
    QVERIFY(temFoco(QStringLiteral("txtEndereco")));
    QVERIFY(!m_tela->dialogo->blnAlteraCadastro);
    auto* id = campo<CampoMascara>(QStringLiteral("mskCPFCNPJ"));
    id->setFocus(Qt::MouseFocusReason);
    // Entering the field takes the punctuation away again: 987.654.321-00 is edited as
    // 98765432100.
    QCOMPARE(id->texto(), kPessoa);
    id->selectAll();
    // The form is cleared as the id becomes empty, with the focus still in the field; no Tab is
    // needed.
    QTest::keyClick(id, Qt::Key_Backspace);
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtNome"))->text(), QString());
    QVERIFY(mensagens().isEmpty());
}

// The id field holds digits only whatever the door a text comes in by, as the masked ids of the other screens: a CPF
// or CNPJ written as people write it goes in as its digits, any text with a letter is refused whole (a paste telling
// why), the field keeping what the user typed, and an undo after it gives back no text the user never had.
void TstFrmCadastroOperadorMina::idPorOutrasVias_data()
{
    // The columns are the way in, the text offered, what the field holds afterwards and how many
    // messages appear. The test types "45" first, so an accepted text is added after it.
    QTest::addColumn<QString>("via");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("fica");
    QTest::addColumn<int>("avisos");
    // "45" followed by the eleven digits makes thirteen. The length is no concern here, since it
    // is judged only when the field is left.
    QTest::newRow("CPF colado") << "ctrl+v"
                                << "987.654.321-00"
                                << "4598765432100" << 0;
    QTest::newRow("CNPJ colado com brancos") << "ctrl+v"
                                             << " 11.222.333/0001-81 "
                                             << "4511222333000181" << 0;
    // The digits of "12a" are not saved from the refusal: the field stays at "45" and does not
    // become "4512".
    QTest::newRow("letra colada") << "ctrl+v"
                                  << "12a"
                                  << "45" << 1;
    QTest::newRow("letra pelo menu") << "menu"
                                     << "12a"
                                     << "45" << 1;
    // The text could pass for a number in exponent form, but the e is a letter and refuses it
    // whole.
    QTest::newRow("método de entrada") << "ime"
                                       << "1e5"
                                       << "45" << 1;
    QTest::newRow("dígitos do método de entrada") << "ime"
                                                  << "12"
                                                  << "4512" << 0;
}

// Sends the same kind of text through three doors that do not pass through the typing of single
// characters.
void TstFrmCadastroOperadorMina::idPorOutrasVias()
{
    QFETCH(QString, via);
    QFETCH(QString, texto);
    QFETCH(QString, fica);
    QFETCH(int, avisos);
    abre();
    auto* id = campo<CampoMascara>(QStringLiteral("mskCPFCNPJ"));
    id->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(id, QStringLiteral("45"));
    QApplication::clipboard()->setText(texto);
    // Drops any earlier message, so the count below belongs to this one insertion.
    m_programa->mensagens().limpa();
    if (via == u"ctrl+v") {
        QTest::keyClick(id, Qt::Key_V, Qt::ControlModifier);
    } else if (via == u"menu") {
        // Calls the paste itself, without the key press that the shortcut row goes through.
        id->paste();
    } else {
        // An input method delivers its text in an event of its own, with no key press, so a filter
        // placed only on keys would never see it.
        QInputMethodEvent metodo;
        metodo.setCommitString(texto);
        QApplication::sendEvent(id, &metodo);
    }
    QCOMPARE(id->texto(), fica);
    QCOMPARE(m_programa->mensagens().quantidade(), avisos);
    // An undo goes back to a text the field held, never to one it never showed.
    QTest::keyClick(id, Qt::Key_Z, Qt::ControlModifier);
    // Any earlier state will do, because how typed keys are grouped into undo steps is not fixed
    // here; only a text the field never held fails.
    QVERIFY2(QStringList({QString(), QStringLiteral("4"), QStringLiteral("45"), fica}).contains(id->texto()),
             qPrintable(id->texto()));
}

// Both answers to the offer to recover an operator already stored but not linked to this mine.
void TstFrmCadastroOperadorMina::operadorCadastrado_data()
{
    QTest::addColumn<int>("resposta");
    QTest::newRow("recupera") << int(platform::vbYes);
    QTest::newRow("não recupera") << int(platform::vbNo);
}

void TstFrmCadastroOperadorMina::operadorCadastrado()
{
    QFETCH(int, resposta);
    abre();
    // Queued first, because the question comes up while the Tab inside identifica is still being
    // handled.
    m_programa->mensagens().responde({resposta});
    identifica(kOperador);
    QCOMPARE(mensagens(),
             QStringList{QStringLiteral("32 Há cadastro do executor da lavra informado. Deseja recuperar os dados?")});
    auto* id = campo<CampoMascara>(QStringLiteral("mskCPFCNPJ"));
    // Declining leaves an empty form with the id open, ready for another number.
    if (resposta == platform::vbNo) {
        QCOMPARE(id->texto(), QString());
        QVERIFY(id->isEnabled());
        QCOMPARE(campo<QLineEdit>(QStringLiteral("txtNome"))->text(), QString());
        return;
    }
    // Accepting locks the id, since the data shown now belong to it.
    QVERIFY(!id->isEnabled());
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtNome"))->text(), QStringLiteral("LAVRA TERCEIRIZADA LTDA"));
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtNomeFantasia"))->text(), QStringLiteral("LAVRATER"));
    QCOMPARE(campo<UCComboBox>(QStringLiteral("cmbNatJuridica"))->Codigo().toInt(), 5);
    QCOMPARE(campo<UCComboBox>(QStringLiteral("cmbMunicipio"))->Text(), QStringLiteral("Ouro Preto"));
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtDBFixoPF_2"))->text(), QStringLiteral("(31) 3551-0000"));
    // The operator already is in its table, but the row had none, so the save still reports an
    // inclusion; the one after the next edit reports a change.
    botao(frmCadastroOperadorMina::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});
    QCOMPARE(m_tela->matriz[0], kOperadorFormatado);
    QCOMPARE(m_tela->matriz[5], QStringLiteral("5"));
    digita(QStringLiteral("txtBairro"), QStringLiteral("x"));
    botao(frmCadastroOperadorMina::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro alterado.")});
}

void TstFrmCadastroOperadorMina::pessoaConhecida_data()
{
    QTest::addColumn<int>("resposta");
    QTest::newRow("assume") << int(platform::vbYes);
    QTest::newRow("não assume") << int(platform::vbNo);
}

// The id is known to the program in another role, as a technician, so the question differs from
// the one about a stored operator.
void TstFrmCadastroOperadorMina::pessoaConhecida()
{
    QFETCH(int, resposta);
    abre();
    m_programa->mensagens().responde({resposta});
    identifica(kTecnico);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("32 Já existem dados cadastrados para este CPF/CNPJ na base de "
                                                     "dados deste aplicativo. Deseja recuperá-los?")});
    // The flag tells that the id is known elsewhere, whatever the user answered.
    QVERIFY(m_tela->dialogo->blnExisteCadastro);
    auto* id = campo<CampoMascara>(QStringLiteral("mskCPFCNPJ"));
    if (resposta == platform::vbNo) {
        // Declining starts again from an empty id: leaving it asks nothing more.
        QCOMPARE(id->texto(), QString());
        QVERIFY(id->isEnabled());
        QVERIFY(temFoco(QStringLiteral("mskCPFCNPJ")));
        QTest::keyClick(id, Qt::Key_Tab);
        QVERIFY(mensagens().isEmpty());
        return;
    }
    QVERIFY(!id->isEnabled());
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtNome"))->text(), QStringLiteral("JOSE TECNICO"));
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtEndereco"))->text(), QStringLiteral("RUA DAS MINAS, 10"));
    QCOMPARE(campo<UCComboBox>(QStringLiteral("cmbMunicipio"))->Text(), QStringLiteral("Itabira"));
    QCOMPARE(campo<CampoMascara>(QStringLiteral("mskCEP"))->texto(), QStringLiteral("35900-000"));
    // The technician's second cell phone goes to the second slot and does not slide into the
    // first.
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtDBCelularPF_1"))->text(), QStringLiteral("(31) 99999-0000"));
    // Data taken over are not an edit: the toolbar stays as on an empty form, yet the save right
    // below goes through.
    QCOMPARE(barra(), QStringLiteral("0100"));
    botao(frmCadastroOperadorMina::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});
    QCOMPARE(m_tela->matriz[0], QStringLiteral("111.444.777-35"));
}

// Delete acts on the exchange row after a confirmation, and the form goes back to that of a new
// operator.
void TstFrmCadastroOperadorMina::excluirERetornar()
{
    ligaOperadorAMina();
    abre();
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtNome"))->text(), QStringLiteral("LAVRA TERCEIRIZADA LTDA"));
    QCOMPARE(barra(), QStringLiteral("0010"));
    // A refusal first: the question alone appears and the row keeps its operator.
    m_programa->mensagens().responde({platform::vbNo});
    botao(frmCadastroOperadorMina::BotaoExcluir);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("32 Deseja excluir o executor da lavra?")});
    QVERIFY(!m_tela->matriz.semOperador());
    m_programa->mensagens().responde({platform::vbYes});
    botao(frmCadastroOperadorMina::BotaoExcluir);
    QCOMPARE(mensagens(), QStringList({QStringLiteral("32 Deseja excluir o executor da lavra?"),
                                       QStringLiteral("64 Registro excluído.")}));
    QVERIFY(m_tela->matriz.semOperador());
    // The cleared row holds "0" for the municipality and not an empty text, and still has to count
    // as a row without operator.
    QCOMPARE(m_tela->matriz[9], QStringLiteral("0"));
    QVERIFY(campo(QStringLiteral("mskCPFCNPJ"))->isEnabled());
    QCOMPARE(barra(), QStringLiteral("0100"));
    // Closing after the delete must not bring the old operator back into the row.
    m_tela->dialogo->cmdRetornar_Click();
    QVERIFY(!m_tela->dialogo->isVisible());
    QVERIFY(m_tela->matriz.semOperador());
}

// The same four cases run for both ways of closing, so the button and the title bar cannot drift
// apart.
void TstFrmCadastroOperadorMina::retornar_data()
{
    QTest::addColumn<bool>("janela");  // the window's close (its title bar) rather than Retornar
    QTest::addColumn<bool>("salvo");   // the operator was saved before the edit
    QTest::addColumn<int>("resposta"); // to "Salvar alterações?"
    QTest::addColumn<bool>("fechado");
    QTest::addColumn<QString>("nomeNaMatriz");
    for (const bool janela : {false, true}) {
        const char* forma = janela ? "title bar" : "Retornar";
        // clang-format off
        QTest::addRow("%s, cancelar", forma)         << janela << true  << int(platform::vbCancel) << false << "LAVRA TERCEIRIZADA LTDA";
        // Yes saves but leaves the dialog open, so fechado is false here just as for the cancel.
        QTest::addRow("%s, sim grava", forma)        << janela << true  << int(platform::vbYes)    << false << "OUTRO NOME";
        QTest::addRow("%s, não, salvo antes", forma) << janela << true  << int(platform::vbNo)     << true  << "LAVRA TERCEIRIZADA LTDA";
        // With no earlier save, dropping the edit leaves the name in the row empty.
        QTest::addRow("%s, não, nunca salvo", forma) << janela << false << int(platform::vbNo)     << true  << "";
        // clang-format on
    }
}

// "Retornar" and the window's close alike ask about an edit not saved.
void TstFrmCadastroOperadorMina::retornar()
{
    QFETCH(bool, janela);
    QFETCH(bool, salvo);
    QFETCH(int, resposta);
    QFETCH(bool, fechado);
    QFETCH(QString, nomeNaMatriz);
    // The saved case starts from the linked operator and changes its name; the other types a whole
    // new company that never reaches the row.
    if (salvo) {
        ligaOperadorAMina();
        abre();
        digita(QStringLiteral("txtNome"), QStringLiteral("outro nome"));
    } else {
        abre();
        preencheEmpresa();
    }
    m_programa->mensagens().responde({resposta});
    if (janela) {
        // What the window system sends as the title bar's close button is pressed.
        QCloseEvent fecho;
        // Sent to the window behind the dialog, not to the dialog itself, so the close takes the
        // path of a real one from the window system.
        QCoreApplication::sendEvent(m_tela->dialogo->windowHandle(), &fecho);
    } else {
        QTest::mouseClick(campo<QPushButton>(QStringLiteral("cmdRetornar")), Qt::LeftButton);
    }
    QStringList esperadas{QStringLiteral("32 Salvar alterações?")};
    // Only Yes brings a second message, the notice of the save itself.
    if (resposta == platform::vbYes)
        esperadas << QStringLiteral("64 Registro alterado.");
    QCOMPARE(mensagens(), esperadas);
    QCOMPARE(!m_tela->dialogo->isVisible(), fechado);
    // The row tells whether the edit was kept: the new name after Yes, the stored one after a
    // cancel or a No.
    QCOMPARE(m_tela->matriz[1], nomeNaMatriz);
    if (fechado)
        return;
    // After the save, or still in the edit state, a second Retornar.
    m_programa->mensagens().responde({platform::vbNo});
    // After Yes nothing is pending, so no question appears and the queued answer goes unused.
    // After a cancel the edit is still open, the question comes once more and No closes.
    m_tela->dialogo->cmdRetornar_Click();
    QVERIFY(!m_tela->dialogo->isVisible());
    QCOMPARE(mensagens().size(), resposta == platform::vbYes ? 0 : 1);
    // Shown again, the dialog shows the row as last saved.
    abre(false);
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtNome"))->text(), nomeNaMatriz);
    QCOMPARE(barra(), QStringLiteral("0010"));
}

// The undo button and Esc both return the form to the row and to the toolbar of a saved operator.
void TstFrmCadastroOperadorMina::desfazerEEsc()
{
    ligaOperadorAMina();
    abre();
    digita(QStringLiteral("txtNome"), QStringLiteral("trocado"));
    // Changing the state also disturbs the municipality, so the undo has two linked lists to
    // restore, in the right order.
    escolhe(QStringLiteral("cmbUF"), QStringLiteral("SP"));
    QCOMPARE(barra(), QStringLiteral("0101"));
    botao(frmCadastroOperadorMina::BotaoCancelar);
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtNome"))->text(), QStringLiteral("LAVRA TERCEIRIZADA LTDA"));
    QCOMPARE(campo<UCComboBox>(QStringLiteral("cmbMunicipio"))->Text(), QStringLiteral("Ouro Preto"));
    QCOMPARE(barra(), QStringLiteral("0010"));
    digita(QStringLiteral("txtEndereco"), QStringLiteral("trocado"));
    // A Qt dialog closes on Esc by default; here the key must undo the edit and leave the dialog
    // open.
    QTest::keyClick(campo(QStringLiteral("txtEndereco")), Qt::Key_Escape);
    QVERIFY(m_tela->dialogo->isVisible());
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtEndereco"))->text(), QStringLiteral("AV. CENTRAL, 1"));
    QCOMPARE(barra(), QStringLiteral("0010"));
    QVERIFY(mensagens().isEmpty());
}

// Not every field raises the flag the mine screen reads: the trade name, the legal nature and the
// economic activity leave it down, the others listed raise it.
void TstFrmCadastroOperadorMina::alteraCadastro_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<bool>("altera");
    // clang-format off
    QTest::newRow("nome fantasia") << "txtNomeFantasia"  << false;
    QTest::newRow("natureza")      << "cmbNatJuridica"   << false;
    QTest::newRow("atividade")     << "cmbAtivEconomica" << false;
    QTest::newRow("sigla")         << "txtDBSiglaPJ"     << true;
    QTest::newRow("nome")          << "txtNome"          << true;
    QTest::newRow("endereço")      << "txtEndereco"      << true;
    QTest::newRow("telefone")      << "txtDBFaxPF_0"     << true;
    QTest::newRow("CEP")           << "mskCEP"           << true;
    // clang-format on
}

void TstFrmCadastroOperadorMina::alteraCadastro()
{
    QFETCH(QString, controle);
    QFETCH(bool, altera);
    ligaOperadorAMina();
    abre();
    QVERIFY(!m_tela->dialogo->blnAlteraCadastro);
    // The entries chosen differ from the stored ones, legal nature 5 and activity 2; choosing the
    // same entry again would be no change to detect.
    if (controle.startsWith(QLatin1String("cmb")))
        escolhe(controle, controle == QLatin1String("cmbNatJuridica") ? QStringLiteral("Empresa Pública")
                                                                      : QStringLiteral("05.00"));
    else if (controle == QLatin1String("mskCEP"))
        QTest::keyClicks(campo(controle), QStringLiteral("3"));
    else
        digita(controle, QStringLiteral("9"));
    QCOMPARE(m_tela->dialogo->blnAlteraCadastro, altera);
    // The toolbar goes into the edit state in every row, also where the flag stays down: the two
    // are kept apart.
    QCOMPARE(barra(), QStringLiteral("0101"));
}

// Shows the same dialog twice with exec; what was typed and dropped in the first showing must not
// appear in the second.
void TstFrmCadastroOperadorMina::exibicaoModal()
{
    // The mine screen shows its one dialog modally, again and again; each showing starts from the row.
    m_tela->mostraMina();
    // exec does not return until the dialog closes, so the steps are queued before it and run
    // inside its event loop.
    QTimer::singleShot(0, this, [this] {
        digita(QStringLiteral("txtNome"), QStringLiteral("digitado"));
        m_programa->mensagens().responde({platform::vbNo});
        m_tela->dialogo->cmdRetornar_Click();
    });
    // Retornar ends with Accepted even when the edit is dropped, so the caller learns nothing of a
    // change from the result; the row and the flag carry that.
    QCOMPARE(m_tela->dialogo->exec(), int(QDialog::Accepted));
    QVERIFY(m_tela->matriz.semOperador());
    QCOMPARE(mensagens(), QStringList{QStringLiteral("32 Salvar alterações?")});
    // Starts with a text the form would not show, so the comparison with an empty name also proves
    // that the queued steps ran.
    QString nome = QStringLiteral("?");
    QString estado;
    // The locals can be captured by reference because exec, and with it this lambda, ends before
    // the test does.
    QTimer::singleShot(0, this, [this, &nome, &estado] {
        nome = campo<QLineEdit>(QStringLiteral("txtNome"))->text();
        estado = barra();
        m_tela->dialogo->cmdRetornar_Click();
    });
    QCOMPARE(m_tela->dialogo->exec(), int(QDialog::Accepted));
    QCOMPARE(nome, QString());
    QCOMPARE(estado, QStringLiteral("0100"));
}

// Whether the flag is set on showing depends on the id being known in a role other than operator.
void TstFrmCadastroOperadorMina::existeCadastroAoMostrar_data()
{
    QTest::addColumn<QString>("operador");
    QTest::addColumn<bool>("existe");
    QTest::newRow("conhecido só como executor") << kOperadorFormatado << false;
    QTest::newRow("também técnico da mina") << QStringLiteral("111.444.777-35") << true;
}

void TstFrmCadastroOperadorMina::existeCadastroAoMostrar()
{
    QFETCH(QString, operador);
    QFETCH(bool, existe);
    // Makes the technician an operator as well, so that either id can be linked to the mine. Both
    // rows of the test get this record and only the link differs.
    ProgramaTeste::executa(QStringLiteral("INSERT INTO tb_Operador_Mina (OperadorMinaCPF_CNPJ, Nome, Endereco, "
                                          "IdMunicipio) VALUES ('111.444.777-35', 'JOSE TECNICO', 'RUA', 1706)"));
    Execucao ex;
    ex.executa(QStringLiteral("INSERT INTO tb_Mina_Operada_Terceiros VALUES (?, ?, ?, ?)"),
               {kChave.declarante, kChave.anoBase, kMina, operador});
    QVERIFY(ex.ok());
    // A flag left by an earlier showing does not survive the showing of a stored operator.
    m_tela->dialogo->blnExisteCadastro = !existe;
    abre();
    QCOMPARE(campo<CampoMascara>(QStringLiteral("mskCPFCNPJ"))->texto(), operador);
    QCOMPARE(m_tela->dialogo->blnExisteCadastro, existe);
    QVERIFY(!m_tela->dialogo->blnAlteraCadastro);
    // Showing a stored operator asks nothing, although typing the technician's id does, as
    // pessoaConhecida shows.
    QVERIFY(mensagens().isEmpty());
}

// Walks the dialog by keyboard with a stored company shown. The id is missing from the order
// because it is locked, and of each phone group only the visible first slot takes part.
void TstFrmCadastroOperadorMina::enterEOrdemDeTabulacao()
{
    ligaOperadorAMina();
    abre();
    // A company is shown: every field but the cell phones takes input, in this order.
    const QStringList ordem = {
        "txtNome",   "txtNomeFantasia", "txtDBSiglaPJ",  "cmbNatJuridica", "cmbAtivEconomica", "txtEndereco",
        "txtBairro", "cmbUF",           "cmbMunicipio",  "mskCEP",         "txtCaixaPostal",   "txthomepage",
        "txtemail",  "cmbFixo",         "txtDBFixoPF_0", "cmbFax",         "txtDBFaxPF_0"};
    campo(ordem.first())->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 1; i < ordem.size(); ++i) {
        // Sent to whatever holds the focus at that moment, so each step starts where the last one
        // really ended.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
        QVERIFY2(temFoco(ordem.at(i)), qPrintable(ordem.at(i)));
    }
    // Enter moves on from every kind of field and marks nothing.
    for (const char* nome : {"txtNomeFantasia", "txtDBSiglaPJ", "txtCaixaPostal", "txtemail", "txtDBFixoPF_0"}) {
        // The next name in the order is the expected target, so none of the fields in this loop
        // may be the last one of the list.
        const qsizetype i = ordem.indexOf(QLatin1String(nome));
        campo(QLatin1String(nome))->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(temFoco(ordem.at(i + 1)), nome);
    }
    // Moving through the fields is no edit: the flag stays down and the toolbar stays that of a
    // saved operator.
    QVERIFY(!m_tela->dialogo->blnAlteraCadastro);
    QCOMPARE(barra(), QStringLiteral("0010"));
}

QTEST_MAIN(TstFrmCadastroOperadorMina)
#include "tst_frmcadastrooperadormina.moc"
