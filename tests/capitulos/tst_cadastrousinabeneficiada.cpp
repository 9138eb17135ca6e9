// "Cadastrar Usina" of the beneficiated line's transfer dialog, as the program wires it: the plant registration
// opens over the dialog, a new third party's plant registered there comes back chosen in the dialog for a new
// transfer, a registration left without a plant chooses nothing and changes no transfer, and the plants the line
// names (its own and those of its list) are not deleted there.
#include "../plant/BaseMovimentoBeneficiado.h"
#include "AjudaTela.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "capitulos/TelasCapitulos.h"
#include "controls/AbasTela.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "plant/cadastro/UsinaDadosBasicos.h"
#include "plant/cadastro/frmUsinaDadosBasicos.h"
#include "plant/cadastro/frmUsinaDadosBasicos_Transferencia.h"
#include "plant/movimento/frmBeneficiamentoTransferencia.h"
#include "platform/Mensagens.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::teste;
using namespace zev::usina;

// Each test runs init, sets its own list if it needs one, calls abre, then drives the registration
// through cadastra. Results are read in three places: the messages the program showed, the
// tb_Usina rows, and m_lista, which receives what the dialog saves.
class TstCadastroUsinaBeneficiada : public QObject {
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

    // These members depend on one another from top to bottom: the list is handed to the opener,
    // and the dialog is built from the opener. Destruction runs in reverse, so the dialog goes
    // first; keep the order when adding members.
    std::unique_ptr<ProgramaTeste> m_programa;
    UsinasMov m_u;
    // The tests read the dialog's saves here, so this must be the very list the opener works on
    // and must outlive the dialog. A test that wants other transfers fills it before abre.
    MatrizTransfBeneficiada m_lista;
    std::unique_ptr<AbridorTransfBeneficiada> m_abridor;
    std::unique_ptr<frmBeneficiamentoTransferencia> m_dialogo;
};

void TstCadastroUsinaBeneficiada::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_u = BaseMovimentoBeneficiado();
    // One transfer typed already, to plant B.
    m_lista = {{m_u.b, QStringLiteral("USINA B"), 10, kDonoMov}};
    LigaDialogos();
}

void TstCadastroUsinaBeneficiada::cleanup()
{
    // The registration hook is static and so outlives any one dialog. It is emptied here so that
    // nothing wired for this test stays behind for the next.
    frmBeneficiamentoTransferencia::DefineCadastroUsina({});
    // The dialog goes before the opener it was built from, and the program that records the
    // messages goes last.
    m_dialogo.reset();
    m_abridor.reset();
    m_programa.reset();
}

// Opens the transfer dialog for the line of USINA A over the current m_lista, so the base and the
// list must be ready before the call.
void TstCadastroUsinaBeneficiada::abre()
{
    m_abridor = std::make_unique<AbridorTransfBeneficiada>(
        AbridorTransfBeneficiada{R1, LinhaA(m_u), QStringLiteral("USINA A"), QStringLiteral("HEMATITICO"),
                                 QStringLiteral("SINTER"), 2, m_lista});
    // The report's key goes into the global state as well as into the opener, both from R1, so
    // that code reading either one works on the same report.
    g.gstrMineradorCPF_CNPJ = R1.declarante;
    g.gstrAnoBaseZEV = R1.anoBase;
    m_dialogo = std::make_unique<frmBeneficiamentoTransferencia>(*m_abridor);
    m_dialogo->show();
    // The tests type with real key events, which need an active window with focus. A desktop that
    // doesn't activate it gives only a warning, and the test goes on.
    QApplication::setActiveWindow(m_dialogo.get());
    if (!QTest::qWaitForWindowActive(m_dialogo.get()))
        qWarning("the dialog is not active");
}

// Clicks the dialog's button and runs acao on the registration window while it is open. The window
// is modal, so the click returns only once it has closed; what acao needs to read from the window
// it must read inside.
void TstCadastroUsinaBeneficiada::cadastra(const std::function<void(frmUsinaDadosBasicos_Transferencia*)>& acao)
{
    // The handler is set before the click because the click blocks. It holds references to locals
    // of this function, which are still alive since it runs inside that click.
    QObject contexto;
    bool visto = false;
    AoMostrarModal(
        &contexto,
        [&acao, &visto](QWidget* janela) {
            // Any other window that shows up is closed, or the click would never return; visto
            // then stays false and the check below fails.
            auto* cadastro = qobject_cast<frmUsinaDadosBasicos_Transferencia*>(janela);
            if (cadastro == nullptr) {
                janela->close();
                return;
            }
            visto = true;
            acao(cadastro);
        },
        true);
    QTest::mouseClick(m_dialogo->findChild<QPushButton*>(QStringLiteral("cmdUsina")), Qt::LeftButton);
    QVERIFY(visto);
}

void TstCadastroUsinaBeneficiada::usinaCadastradaVoltaEscolhida()
{
    abre();
    QVERIFY(m_dialogo->findChild<QPushButton*>(QStringLiteral("cmdUsina"))->isVisible());
    // Counted before the registration opens, so that the check afterwards shows exactly one plant
    // added whatever number the base holds.
    const int oferecidas = m_dialogo->cmbUsina()->ListCount();
    QString titulo;
    // The title is copied out while the window exists, and checked after it has closed.
    cadastra([&titulo](frmUsinaDadosBasicos_Transferencia* cadastro) {
        titulo = cadastro->windowTitle();
        Teclado m{cadastro->tela()};
        m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
        m.digita(QStringLiteral("mskCNPJ"), QStringLiteral("33000000000140"));
        m.digita(QStringLiteral("txtRazaoSocial"), QStringLiteral("terceira ltda"));
        m.digita(QStringLiteral("txtCaixaPostalUsina"), QStringLiteral("12"));
        m.escolhe(QStringLiteral("cmbUFUsina"), QStringLiteral("MG"));
        m.escolhe(QStringLiteral("cmbMunicipioUsina"), QStringLiteral("Itabira"));
        // Two saves in this order: the first stores the owner, the second the plant that belongs
        // to it. The expected messages follow the same order, with the reminder to inform the
        // plants between the two inclusions.
        m.botao(TelaCapitulo::BotaoSalvar);
        m.digita(QStringLiteral("txtUsina"), QStringLiteral("usina nova"));
        m.digita(QStringLiteral("txtEndereco"), QStringLiteral("km 9"));
        m.escolhe(QStringLiteral("cmbUF"), QStringLiteral("MG"));
        m.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Itabira"));
        m.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("Ferro"));
        m.botao(TelaCapitulo::BotaoSalvar);
        // The window is closed only if the save has left it open; either way cadastra gets control
        // back.
        if (cadastro->isVisible())
            cadastro->close();
    });
    QVERIFY(!titulo.isEmpty());
    QCOMPARE(Textos(m_programa->mensagens()),
             (QStringList{QStringLiteral("Registro incluído."),
                          QStringLiteral("Após cadastrar o Proprietário, é necessário informar os dados da(s) "
                                         "Usina(s)."),
                          QStringLiteral("Registro incluído.")}));
    // Linhas joins the columns with a bar. The name was typed as "usina nova" and is looked for in
    // capitals, so the row also shows that it was stored in upper case.
    QCOMPARE(Linhas(QStringLiteral("SELECT ProprietarioCPF_CNPJ, DescUsina, PropriedadeUsina FROM tb_Usina WHERE "
                                   "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND DescUsina = 'USINA NOVA'"),
                    {R1.declarante, R1.anoBase}),
             QStringList{kCnpjTerceiro + QStringLiteral("|USINA NOVA|T")});
    // The dialog offers it, chosen, for a new transfer of its own.
    QCOMPARE(m_dialogo->cmbUsina()->ListCount(), oferecidas + 1);
    QCOMPARE(m_dialogo->cmbUsina()->Text(), QStringLiteral("USINA NOVA"));
    QCOMPARE(m_dialogo->OperacaoForm, 1);
    QVERIFY(m_dialogo->txtQuantidade()->Text().isEmpty());
    // The keys go to the inner line edit, the part of the numeric box that takes focus and typing.
    QLineEdit* quantidade = m_dialogo->txtQuantidade()->txtValorMonetario();
    quantidade->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(quantidade, QStringLiteral("7"));
    m_dialogo->ExecutaComando(MaquinaModos::BotaoSalvar);
    // The save adds a row and overwrites none: USINA B with 10 stays at index 0, and USINA NOVA
    // with 7 comes in at index 1.
    QCOMPARE(m_lista.size(), 2);
    QCOMPARE(m_lista.at(0).descUsina, QStringLiteral("USINA B"));
    QCOMPARE(m_lista.at(0).quantidade, 10.0);
    QCOMPARE(m_lista.at(1).descUsina, QStringLiteral("USINA NOVA"));
    QCOMPARE(m_lista.at(1).proprietarioDestino, kCnpjTerceiro);
    QCOMPARE(m_lista.at(1).quantidade, 7.0);
}

void TstCadastroUsinaBeneficiada::cadastroDeixadoSemUsina()
{
    abre();
    const int oferecidas = m_dialogo->cmbUsina()->ListCount();
    const QStringList antes = Linhas(QStringLiteral("SELECT count(*) FROM tb_Usina"));
    cadastra([](frmUsinaDadosBasicos_Transferencia* cadastro) {
        Teclado m{cadastro->tela()};
        // A choice is made before closing, so the window is left half filled; the empty message
        // list below shows that closing it asks nothing.
        m.escolhe(QStringLiteral("cmbCondicaoPropriedade"), QStringLiteral("Usina de Terceiros"));
        cadastro->close();
    });
    QCOMPARE(Textos(m_programa->mensagens()), QStringList());
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Usina")), antes);
    QCOMPARE(m_dialogo->cmbUsina()->ListCount(), oferecidas);
    // No plant is chosen for the user: a Save now is refused, and the transfer typed before stays as it was.
    QCOMPARE(m_dialogo->cmbUsina()->ListIndex(), -1);
    // Opening and leaving the registration must not mark the dialog as changed.
    QVERIFY(!m_dialogo->alterou());
    m_dialogo->ExecutaComando(MaquinaModos::BotaoSalvar);
    QCOMPARE(m_lista.size(), 1);
    QCOMPARE(m_lista.at(0).descUsina, QStringLiteral("USINA B"));
    QCOMPARE(m_lista.at(0).quantidade, 10.0);
}

void TstCadastroUsinaBeneficiada::usinaDaLinhaNaoSeExclui_data()
{
    // The tab decides what is deleted: 0 is the owner, with no plant to choose, and 1 is the plant
    // named in the second column.
    QTest::addColumn<int>("aba");
    QTest::addColumn<QString>("usina");
    QTest::newRow("a plant of the list") << 1 << QStringLiteral("USINA B");
    QTest::newRow("the line's own plant") << 1 << QStringLiteral("USINA A");
    QTest::newRow("their owner") << 0 << QString();
}

void TstCadastroUsinaBeneficiada::usinaDaLinhaNaoSeExclui()
{
    // The line of USINA A sends 10 to USINA B, in the screen's list and not stored yet: the registration deletes
    // neither plant nor their owner, or the line would be stored for a plant that is gone, or for a new plant given
    // the deleted one's number.
    QFETCH(int, aba);
    QFETCH(QString, usina);
    abre();
    // Messages shown up to here are dropped, so the comparison at the end sees only those of the
    // deletion.
    m_programa->mensagens().limpa();
    cadastra([this, aba, usina](frmUsinaDadosBasicos_Transferencia* cadastro) {
        frmUsinaDadosBasicos* tela = cadastro->tela();
        Teclado m{tela};
        // Clicks the rows whose column holds the value, through the view as a user would. A value
        // not found clicks nothing, which the field comparison after each call reveals.
        const auto clica = [](GradeLista* grade, const QString& coluna, const QVariant& valor) {
            QTableView* visao = grade->visao();
            for (int linha = 0; linha < grade->totalRegistros(); ++linha) {
                if (grade->campo(linha, coluna) != valor)
                    continue;
                // The header is asked which column stands first on screen, since the model's
                // column 0 may be elsewhere if columns were moved.
                const QModelIndex indice = visao->model()->index(linha, visao->horizontalHeader()->logicalIndex(0));
                QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(indice).center());
            }
        };
        // The owner is chosen first, in the tab shown on opening; the plants are then picked in
        // the second tab's grid.
        clica(tela->DataGridUsinas(), QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov);
        QCOMPARE(m.campo<QLineEdit>(QStringLiteral("mskCNPJ"))->text(), kDonoMov);
        if (aba == 1) {
            tela->SSTabCadUsinas()->setTab(1);
            clica(tela->DataGridUsinaCompl(), QStringLiteral("DescUsina"), usina);
            QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtUsina"))->text(), usina);
        }
        // The answer is queued before the button, as the question comes up inside the click. It is
        // Yes, so what keeps the plant is the refusal and not the user backing out.
        m_programa->mensagens().responde({platform::vbYes});
        m.botao(TelaCapitulo::BotaoExcluir);
        cadastro->close();
    });
    // The three cases expect the same text: it names the line, by its own plant USINA A, even when
    // the plant being deleted is USINA B.
    QCOMPARE(Textos(m_programa->mensagens()),
             (QStringList{QStringLiteral("Deseja excluir?"),
                          QStringLiteral("Primeiramente deverá(ão) ser excluída(s) a(s) seguinte(s) "
                                         "movimentação(ões) vinculada(s) a esta usina: \rUsina: USINA A, "
                                         "Minério/Produto: HEMATITICO, Produto Beneficiado: SINTER\rApós este "
                                         "procedimento, a usina poderá ser excluída.")}));
    // The owner's three plants are all still stored, USINA C included, which matters in the case
    // that deletes the owner.
    QCOMPARE(Linhas(QStringLiteral("SELECT DescUsina FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND "
                                   "ProprietarioCPF_CNPJ = ? ORDER BY DescUsina"),
                    {R1.declarante, R1.anoBase, kDonoMov}),
             (QStringList{QStringLiteral("USINA A"), QStringLiteral("USINA B"), QStringLiteral("USINA C")}));
}

void TstCadastroUsinaBeneficiada::usinaTrocadaNaoRenomeiaATransferencia()
{
    // The list holds a transfer to the greatest-numbered plant; in another window that plant is deleted and another
    // registered. The registration opened from the dialog and closed unchanged gives the held transfer no other
    // plant's name: the new plant took another number, and the transfer names the gone plant, which the movement's
    // save refuses until another is chosen.
    const QStringList maior =
        Linhas(QStringLiteral("SELECT ProprietarioCPF_CNPJ, IdUsina, DescUsina FROM tb_Usina ORDER BY IdUsina DESC "
                              "LIMIT 1"))
            .value(0)
            .split(u'|');
    // The parts are owner, number and name. An empty table would give a single empty part, and the
    // test stops here before indexing.
    QCOMPARE(maior.size(), 3);
    // Replaces the list from init, before abre hands it to the opener.
    m_lista = {{maior.at(1).toLongLong(), maior.at(2), 10, maior.at(0)}};
    QVERIFY(ExcluiUsina(R1, maior.at(0), maior.at(1).toLongLong()));
    RegistroUsina nova;
    nova.descUsina = QStringLiteral("USINA NOVA");
    nova.propriedade = QStringLiteral("R");
    qint64 numero = 0;
    QVERIFY(IncluiUsina(R1, maior.at(0), nova, numero));
    // This is why the greatest number is picked: with numbering by greatest plus one, deleting
    // plant 5 would leave 4 as the greatest and give 5 to the new plant, and the held transfer
    // would silently point to it.
    QVERIFY(numero != maior.at(1).toLongLong());
    abre();
    cadastra([](frmUsinaDadosBasicos_Transferencia* cadastro) { cadastro->close(); });
    QCOMPARE(m_lista.size(), 1);
    // Both name and number are compared: the transfer must keep the pair it had, neither renamed
    // nor pointed to USINA NOVA.
    QCOMPARE(m_lista.at(0).descUsina, maior.at(2));
    QCOMPARE(m_lista.at(0).idUsinaDestino, maior.at(1).toLongLong());
}

QTEST_MAIN(TstCadastroUsinaBeneficiada)
#include "tst_cadastrousinabeneficiada.moc"
