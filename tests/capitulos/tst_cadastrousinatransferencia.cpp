// "Cadastrar Usina" of the raw-production line's transfer dialog, as the program wires it: the plant registration
// opens over the dialog with the line's location, a new third party's plant registered there comes back chosen in
// the dialog, and a registration left without a plant changes nothing.
#include "../mining/BaseProducaoBruta.h"
#include "AjudaTela.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "capitulos/TelasCapitulos.h"
#include "controls/AbasTela.h"
#include "controls/GradeLista.h"
#include "controls/MaquinaModos.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "mining/movimento/frmTransferencia.h"
#include "plant/cadastro/UsinaDadosBasicos.h"
#include "plant/cadastro/frmUsinaDadosBasicos.h"
#include "plant/cadastro/frmUsinaDadosBasicos_Transferencia.h"
#include "platform/Mensagens.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

namespace {

// The form the mask gives the digits "33000000000140" typed by usinaCadastradaVoltaEscolhida. The
// owner's key is stored with its points and strokes, so the row read back is compared with this
// text and not with the digits.
const QString kCnpj = QStringLiteral("33.000.000/0001-40");

// Reads the name from the database, so the expected texts follow whatever municipality the stored
// line has. It needs the program of init() running; with no row found it gives an empty string.
QString MunicipioDaLinha()
{
    return Linhas(QStringLiteral("SELECT DescMunicipio FROM tb_Municipio WHERE IdMunicipio = ?"),
                  {LinhaGravada().idMunicipio})
        .value(0);
}

} // namespace

// A test here arms an action for the modal registration, clicks the dialog's button, and then
// judges three things: the messages told, the rows of tb_Usina and what the dialog holds. The
// action works while the registration is open; the checks after it run once the registration has
// closed.
class TstCadastroUsinaTransferencia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void usinaCadastradaVoltaEscolhida();
    void cadastroDeixadoSemUsina();
    void usinaDaLinhaNaoSeExclui_data();
    void usinaDaLinhaNaoSeExclui();
    void usinaTrocadaNaoRenomeiaATransferencia();

private:
    void abre();
    void cadastra(const std::function<void(frmUsinaDadosBasicos_Transferencia*)>& acao);

    std::unique_ptr<ProgramaTeste> m_programa;
    // Qt runs all the test functions on one object, so this outlives cleanup(), unlike the two
    // pointers around it; abre() loads it again before building a dialog.
    TransferenciasLinha m_transf;
    std::unique_ptr<frmTransferencia> m_dialogo;
};

void TstCadastroUsinaTransferencia::init()
{
    // The program comes first, as the steps after it prepare the data its database holds;
    // cleanup() lets it go last for the same reason.
    m_programa = std::make_unique<ProgramaTeste>();
    BaseProducaoBruta();
    UsinasProducaoBruta();
    // The title's main substance, which a plant declares.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Substancia_VELM_Minerador"),
                             {{QStringLiteral("VELM"), kTitulo1},
                              {QStringLiteral("AnoVELM"), kAno},
                              {QStringLiteral("IdSubstancia"), kSubstanciaPercentual}});
    LigaDialogos();
}

void TstCadastroUsinaTransferencia::cleanup()
{
    // The handler belongs to the class and not to one dialog, so destroying the dialog would leave
    // it set. It is emptied while the program still exists, then the dialog goes, then the
    // program.
    frmTransferencia::DefineCadastroUsina({});
    m_dialogo.reset();
    m_programa.reset();
}

void TstCadastroUsinaTransferencia::abre()
{
    QVERIFY(m_transf.carrega(R1, LinhaGravada()));
    // The mine, the title, the municipality and the ore given here come back in later checks: the
    // mine's name as the new plant's address, and all four in the message that refuses a deletion.
    // Change them together with those expected texts.
    AbridorTransferencia abridor{R1,
                                 LinhaGravada(),
                                 QStringLiteral("Mina d'Oeste"),
                                 QStringLiteral("000.001/1999"),
                                 MunicipioDaLinha(),
                                 QStringLiteral("Minério d'Ouro  (t)"),
                                 QStringLiteral("t"),
                                 false,
                                 {0, 100, 0, 0},
                                 m_transf.proximaLinha(),
                                 m_transf,
                                 [] {}};
    // Set before the dialog is built, so that the global state and the opener name the same
    // report.
    g.gstrMineradorCPF_CNPJ = R1.declarante;
    g.gstrAnoBaseZEV = R1.anoBase;
    m_dialogo = std::make_unique<frmTransferencia>(std::move(abridor));
    m_dialogo->show();
    // Clicks and keys sent later rely on the focus, so the window is made active first. Where the
    // platform does not activate it, the test warns and goes on.
    QApplication::setActiveWindow(m_dialogo.get());
    if (!QTest::qWaitForWindowActive(m_dialogo.get()))
        qWarning("the dialog is not active");
}

// Clicks the dialog's plant button and runs `acao` on the registration it opens. The click returns
// once the registration has closed, so `acao` must leave it closed, as each caller's does.
void TstCadastroUsinaTransferencia::cadastra(const std::function<void(frmUsinaDadosBasicos_Transferencia*)>& acao)
{
    QObject contexto;
    bool visto = false;
    // Armed before the click, since the click does not come back while the registration is open.
    // The lambda may hold `acao` and `visto` by reference because both outlive that click.
    AoMostrarModal(
        &contexto,
        [&acao, &visto](QWidget* janela) {
            visto = true;
            // The condition given last accepts windows of this class alone, so the cast gives no
            // null here.
            acao(qobject_cast<frmUsinaDadosBasicos_Transferencia*>(janela));
        },
        true, [](QWidget* janela) { return qobject_cast<frmUsinaDadosBasicos_Transferencia*>(janela) != nullptr; });
    QTest::mouseClick(m_dialogo->findChild<QPushButton*>(QStringLiteral("cmdUsina")), Qt::LeftButton);
    // Without this, a button that opened nothing would skip the checks inside `acao` unnoticed.
    QVERIFY(visto);
}

void TstCadastroUsinaTransferencia::usinaCadastradaVoltaEscolhida()
{
    abre();
    // Counted before the registration opens, so the check afterwards asks for exactly one plant
    // more, however many the test data holds.
    const int oferecidas = m_dialogo->cmbUsina()->ListCount();
    QString endereco;
    QString municipio;
    cadastra([&endereco, &municipio](frmUsinaDadosBasicos_Transferencia* cadastro) {
        Teclado m{cadastro->tela()};
        m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
        m.digita(QStringLiteral("mskCNPJ"), QStringLiteral("33000000000140"));
        m.digita(QStringLiteral("txtRazaoSocial"), QStringLiteral("terceira ltda"));
        m.digita(QStringLiteral("txtCaixaPostalUsina"), QStringLiteral("12"));
        // The state is looked up from the line's municipality, and chosen before it, so that the
        // municipality is looked for in the list of its own state.
        const QString uf =
            Linhas(QStringLiteral("SELECT IdUF FROM tb_Municipio WHERE IdMunicipio = ?"), {LinhaGravada().idMunicipio})
                .value(0);
        m.escolhe(QStringLiteral("cmbUFUsina"), uf);
        m.escolhe(QStringLiteral("cmbMunicipioUsina"), MunicipioDaLinha());
        // The first save stores the owner alone: the messages expected below are the inclusion and
        // then the request for the plant's data.
        m.botao(TelaCapitulo::BotaoSalvar);
        // Read between the two saves, before the test types anything about the plant's place: what
        // these fields hold was put there by the registration itself. The texts are copied out
        // because the screen is closed by the time they are compared.
        endereco = m.campo<QLineEdit>(QStringLiteral("txtEndereco"))->text();
        municipio = m.campo<UCComboBox>(QStringLiteral("cmbMunicipio"))->Text();
        m.digita(QStringLiteral("txtUsina"), QStringLiteral("usina nova"));
        m.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("Ferro"));
        m.botao(TelaCapitulo::BotaoSalvar);
        // Closed here only if the second save left it open, so the modal click returns either way.
        if (cadastro->isVisible())
            cadastro->close();
    });
    // The new plant stood where the line is.
    QCOMPARE(endereco, QStringLiteral("Mina d'Oeste"));
    QCOMPARE(municipio, MunicipioDaLinha());
    QCOMPARE(Textos(m_programa->mensagens()),
             (QStringList{QStringLiteral("Registro incluído."),
                          QStringLiteral("Após cadastrar o Proprietário, é necessário informar os dados da(s) "
                                         "Usina(s)."),
                          QStringLiteral("Registro incluído.")}));
    // One row, its columns joined with "|". The name typed as "usina nova" is stored in capitals,
    // and the choice "Usina de Terceiros" is stored as "T".
    QCOMPARE(Linhas(QStringLiteral("SELECT ProprietarioCPF_CNPJ, DescUsina, PropriedadeUsina FROM tb_Usina WHERE "
                                   "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND DescUsina = 'USINA NOVA'"),
                    {R1.declarante, R1.anoBase}),
             QStringList{kCnpj + QStringLiteral("|USINA NOVA|T")});
    // The dialog offers it, chosen, for its quantity.
    QCOMPARE(m_dialogo->cmbUsina()->ListCount(), oferecidas + 1);
    QCOMPARE(m_dialogo->cmbUsina()->Text(), QStringLiteral("USINA NOVA"));
    QCOMPARE(m_dialogo->OperacaoForm, 1);
}

void TstCadastroUsinaTransferencia::cadastroDeixadoSemUsina()
{
    abre();
    const int oferecidas = m_dialogo->cmbUsina()->ListCount();
    // Counts the plants of all reports, so a row stored under a wrong declarant or year would show
    // too.
    const QStringList antes = Linhas(QStringLiteral("SELECT count(*) FROM tb_Usina"));
    cadastra([](frmUsinaDadosBasicos_Transferencia* cadastro) {
        Teclado m{cadastro->tela()};
        m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
        // Closed with the ownership chosen and nothing saved. The checks below expect no question
        // on the way out, no new row, the same list and still no plant chosen (index -1).
        cadastro->close();
    });
    QCOMPARE(Textos(m_programa->mensagens()), QStringList());
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Usina")), antes);
    QCOMPARE(m_dialogo->cmbUsina()->ListCount(), oferecidas);
    QCOMPARE(m_dialogo->cmbUsina()->ListIndex(), -1);
}

void TstCadastroUsinaTransferencia::usinaDaLinhaNaoSeExclui_data()
{
    // The tab on which the deletion is asked: 1 deletes from the plant's tab, 0 from the owner's.
    // Both rows expect the same refusal. The name and the type must match the QFETCH of the test.
    QTest::addColumn<int>("aba");
    QTest::newRow("the plant") << 1;
    QTest::newRow("its owner") << 0;
}

void TstCadastroUsinaTransferencia::usinaDaLinhaNaoSeExclui()
{
    // The line being declared sends ore to "Usina A", an entry of the dialog's list not stored yet: the registration
    // deletes neither that plant nor its owner, or the line would be stored with a plant that is gone.
    QFETCH(int, aba);
    {
        // The plant list shows plants with their municipality.
        Execucao ex;
        QVERIFY(ex.executa(QStringLiteral("UPDATE tb_Usina SET IdMunicipio = ?"), {LinhaGravada().idMunicipio}));
    }
    abre();
    BotaoBarra(m_dialogo->tlbTransferencia(), TelaCapitulo::BotaoNovo)->trigger();
    // The option is clicked only where the dialog shows it.
    if (m_dialogo->OptTratamento()->isVisible())
        QTest::mouseClick(m_dialogo->OptTratamento(), Qt::LeftButton);
    EscolheNaLista(m_dialogo->cmbUsina(), QStringLiteral("Usina A"), Qt::MatchExactly);
    QLineEdit* quantidade = m_dialogo->txtQuantidade()->txtValorMonetario();
    quantidade->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(quantidade, QStringLiteral("1000"));
    BotaoBarra(m_dialogo->tlbTransferencia(), TelaCapitulo::BotaoSalvar)->trigger();
    // The transfer is now held in the dialog's own list, which is where the registration has to
    // find it.
    QCOMPARE(m_dialogo->matriz().size(), 1);
    // Drops what was told while the transfer was keyed, so the comparison at the end sees the
    // registration's messages alone.
    m_programa->mensagens().limpa();
    cadastra([this, aba](frmUsinaDadosBasicos_Transferencia* cadastro) {
        frmUsinaDadosBasicos* tela = cadastro->tela();
        Teclado m{tela};
        // Clicks the row whose column holds the value, as a user would. A value not found clicks
        // nothing, which the field compared after each call reveals.
        const auto clica = [](GradeLista* grade, const QString& coluna, const QVariant& valor) {
            QTableView* visao = grade->visao();
            for (int linha = 0; linha < grade->totalRegistros(); ++linha) {
                if (grade->campo(linha, coluna) != valor)
                    continue;
                // Visual position 0 is turned into its logical column, so the click lands on the
                // leftmost column even if the header's order was changed. The rectangle is in the
                // viewport's coordinates, hence the click on the viewport.
                const QModelIndex indice = visao->model()->index(linha, visao->horizontalHeader()->logicalIndex(0));
                QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(indice).center());
            }
        };
        clica(tela->DataGridUsinas(), QStringLiteral("ProprietarioCPF_CNPJ"), teste::unidades::kDono1);
        QCOMPARE(m.campo<QLineEdit>(QStringLiteral("mskCNPJ"))->text(), teste::unidades::kDono1);
        if (aba == 1) {
            tela->SSTabCadUsinas()->setTab(1);
            clica(tela->DataGridUsinaCompl(), QStringLiteral("IdUsina"), qint64(12));
            QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtUsina"))->text(), QStringLiteral("Usina A"));
        }
        // The answer is queued before the button is pressed, as "Deseja excluir?" is asked during
        // that press. The refusal has to come after a Yes, or the plant would remain merely
        // because nobody confirmed.
        m_programa->mensagens().responde({platform::vbYes});
        m.botao(TelaCapitulo::BotaoExcluir);
        cadastro->close();
    });
    const QString linha = QStringLiteral("Mina: Mina d'Oeste, VELM: 000.001/1999, Município: ") + MunicipioDaLinha() +
                          QStringLiteral(", Minério: Minério d'Ouro  (t)\r");
    QCOMPARE(Textos(m_programa->mensagens()),
             (QStringList{QStringLiteral("Deseja excluir?"),
                          QStringLiteral("Primeiramente deverá(ão) ser excluída(s) a(s) seguinte(s) "
                                         "movimentação(ões) vinculada(s) a esta usina: \r") +
                              linha + QStringLiteral("Após este procedimento, a usina poderá ser excluída.")}));
    // The message alone would not prove it: the plant has to be still stored, under its number and
    // name.
    QCOMPARE(Linhas(QStringLiteral("SELECT DescUsina FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND "
                                   "IdUsina = 12"),
                    {R1.declarante, R1.anoBase}),
             QStringList{QStringLiteral("Usina A")});
}

void TstCadastroUsinaTransferencia::usinaTrocadaNaoRenomeiaATransferencia()
{
    // The dialog holds a transfer to the greatest-numbered plant; in another window that plant is deleted and another
    // registered. The registration opened from the dialog and closed unchanged gives the held transfer no other
    // plant's name: the new plant took another number, and the transfer names the gone plant, which the movement's
    // save refuses until another is chosen.
    {
        // The report's greatest plant is the table's: other reports' plants of that number or above are not there
        // when the program starts.
        Execucao ex;
        QVERIFY(ex.executa(QStringLiteral("UPDATE tb_Usina SET IdMunicipio = ?"), {LinhaGravada().idMunicipio}));
        QVERIFY(ex.executa(QStringLiteral("DELETE FROM tb_Usina WHERE MineradorCPF_CNPJ <> ? AND IdUsina >= (SELECT "
                                          "max(IdUsina) FROM tb_Usina WHERE MineradorCPF_CNPJ = ?)"),
                           {R1.declarante, R1.declarante}));
    }
    m_programa->reinicia();
    // The row comes as "owner|number|name", so the parts 0, 1 and 2 are used below. With no plant
    // the split gives a single part, and the size check stops the test.
    const QStringList maior = Linhas(QStringLiteral("SELECT ProprietarioCPF_CNPJ, IdUsina, DescUsina FROM tb_Usina "
                                                    "WHERE MineradorCPF_CNPJ = ? ORDER BY IdUsina DESC LIMIT 1"),
                                     {R1.declarante})
                                  .value(0)
                                  .split(u'|');
    QCOMPARE(maior.size(), 3);
    abre();
    BotaoBarra(m_dialogo->tlbTransferencia(), TelaCapitulo::BotaoNovo)->trigger();
    if (m_dialogo->OptTratamento()->isVisible())
        QTest::mouseClick(m_dialogo->OptTratamento(), Qt::LeftButton);
    EscolheNaLista(m_dialogo->cmbUsina(), maior.at(2), Qt::MatchExactly);
    QLineEdit* quantidade = m_dialogo->txtQuantidade()->txtValorMonetario();
    quantidade->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(quantidade, QStringLiteral("1000"));
    BotaoBarra(m_dialogo->tlbTransferencia(), TelaCapitulo::BotaoSalvar)->trigger();
    QCOMPARE(m_dialogo->matriz().size(), 1);

    // Goes straight to the plant functions, as another window would, while the dialog still holds
    // its transfer. That transfer is not stored yet, so the deletion is expected to succeed.
    QVERIFY(usina::ExcluiUsina(R1, maior.at(0), maior.at(1).toLongLong()));
    usina::RegistroUsina nova;
    nova.descUsina = QStringLiteral("USINA NOVA");
    nova.propriedade = QStringLiteral("P");
    qint64 numero = 0;
    QVERIFY(usina::IncluiUsina(R1, maior.at(0), nova, numero));
    // If the greatest number were 12 and the new plant took 12 again, the held transfer, which
    // keeps the number, would point to "USINA NOVA".
    QVERIFY(numero != maior.at(1).toLongLong());
    cadastra([](frmUsinaDadosBasicos_Transferencia* cadastro) { cadastro->close(); });
    // Name and number are both checked: the pair must remain that of the deleted plant, even after
    // the registration has closed and control is back in the dialog.
    QCOMPARE(m_dialogo->matriz().at(0).descUsina, maior.at(2));
    QCOMPARE(m_dialogo->matriz().at(0).idUsina, maior.at(1).toLongLong());
}

QTEST_MAIN(TstCadastroUsinaTransferencia)
#include "tst_cadastrousinatransferencia.moc"
