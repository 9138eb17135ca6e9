// The registration screens as a user works them: a new report's declarant typed in and saved (the tree
// grows), stored again, its addresses changed, added and deleted, its id corrected, the screen left with
// unsaved changes, and every refusal of the save check, with the rows stored and the messages shown.
// Typing in the fields is tested in tst_digitacaocadastro.
#include "DadosCadastro.h"
#include "core/BancoDados.h"

#include <QRegularExpression>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

// Each test opens the screen in a JanelaCadastro, works it through Teclado and compares messages,
// stored rows, tree nodes and status texts. Answers to questions must be queued before the action
// that asks them, since the question comes up inside that action.
class TstTelaCadastro : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Qt Test calls init before every data row. The colours are set anew each time because
        // critica tells a marked field from an unmarked one by comparing its background with
        // kCorErro.
        g.glngCorFundo = QColor(0xFF, 0xFF, 0xE1);
        g.glngCorErro = kCorErro;
    }
    // One pass of the event loop after each test handles posted events and deferred deletions, so
    // that nothing queued by a closed screen reaches the next test.
    void cleanup() { QTest::qWait(0); }
    void primeiroCadastro_data();
    void primeiroCadastro();
    void enderecos_data();
    void enderecos();
    void cpfCorrigido();
    void cpfCorrigidoSoAposConfirmar();
    void propagacao_data();
    void propagacao();
    void perguntaAoSair_data();
    void perguntaAoSair();
    void critica_data();
    void critica();
    void falhaNaGravacao_data();
    void falhaNaGravacao();
    void falhaNaExclusao();
    void listasDoCatalogoLidasUmaVez();
};

// clang-format off
void TstTelaCadastro::primeiroCadastro_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("declarante");
    QTest::addColumn<QStringList>("filhosCadastro");
    QTest::newRow("pessoa física") << kCpf << "JOANA D'ARC|<null>|<null>|<null>|<null>|1"
                                   << QStringList{"C1.0.1.1", "C1.0.1.3"};
    QTest::newRow("pessoa jurídica") << kCnpj << "JOANA D'ARC MINERAÇÃO|EXEMPLO|MEX|11|2|1"
                                     << QStringList{"C1.0.1.1", "C1.0.1.2", "C1.0.1.3"};
}
// clang-format on

void TstTelaCadastro::primeiroCadastro()
{
    QFETCH(QString, id);
    QFETCH(QString, declarante);
    QFETCH(QStringList, filhosCadastro);
    ProgramaTeste programa;
    JanelaCadastro janela;
    TelaDeclarante* tela = janela.abreRelatorio(id, QString(), true);
    // Kept in a variable because the title of the success message is compared with it as well.
    const QString legenda = empresa(id) ? kLegendaPJ : kLegendaPF;
    QCOMPARE(tela->windowTitle(), legenda);
    // A report without a declarant opens ready for one: Save alone, the id shown, the CEP's mask empty.
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    // The screen keeps the value 1 as long as no declarant is stored; it is checked again after
    // Undo and after each refused save in critica.
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(tela->findChild<CampoMascara*>(empresa(id) ? "mskDBCNPJPJ" : "mskDBCPFPF")->texto(), id);
    // An empty masked field does not read as an empty string: it gives the mask with its
    // placeholders and the hyphen.
    QCOMPARE(tela->findChild<CampoMascara*>("mskDBCep" + sufixo(id))->texto(), QStringLiteral("_____-___"));
    const QString campoNome = empresa(id) ? QStringLiteral("txtDBRazaoSocialPJ") : QStringLiteral("txtDBNomePF");
    QCOMPARE(Foco(), campoNome);

    // Undo keeps the empty screen ready for the declarant; like every tool-bar click it trims the name.
    Teclado t{tela};
    t.digita(campoNome, QStringLiteral("  maria "));
    // The four digits stand for New, Save, Delete and Undo, with 1 for enabled. Typing adds Undo
    // to Save, giving 0101; a browsed record gives 1010. The matching tool-bar numbers used with
    // botao are 1, 3, 5 and 7.
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    t.botao(7);
    // The name typed survives Undo on a report without a declarant. Only the outer blanks go, and
    // the letters are in capitals: "  maria " becomes "MARIA".
    QCOMPARE(t.campo<QLineEdit>(campoNome)->text(), QStringLiteral("MARIA"));
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QCOMPARE(tela->OperacaoForm, 1);

    preenche(t, id);
    t.botao(3);
    // A single message: nobody else is stored under this id, so the question about propagating the
    // data, tested in propagacao, is not asked.
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Registro incluído."});
    QCOMPARE(programa.mensagens().ultima().title, legenda);
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbInformation));

    QCOMPARE(LinhasComNulo(
                 QStringLiteral("SELECT Nome, NomeFantasia, Sigla, IdNaturezaJuridica, IdAtividadeEconomicaPrincipal, "
                                "ZevRetificador FROM tb_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                 {id, kAno}),
             QStringList{declarante});
    // Only the person's case expects a mobile number; for a company the column must be null.
    const QString celular = empresa(id) ? QStringLiteral("<null>") : QStringLiteral("(19)99999-0000");
    // The first address of a report gets number 1 and the headquarters flag 1. The last column, a
    // second phone, stays null.
    QCOMPARE(LinhasComNulo(
                 QStringLiteral("SELECT IdEnderecoComplementar, Sede, Endereco, Bairro, IdMunicipio, CEP, CaixaPostal, "
                                "HomePage, Email, TelefoneFixo1, TelefoneFax1, TelefoneCelular1, TelefoneFixo2 "
                                "FROM tb_Endereco_Complementar WHERE MineradorCPF_CNPJ = ?"),
                 {id}),
             QStringList{"1|1|RUA A, 10|CENTRO|4889|13010-000|12|www.a.com|ana@a.com|(19)3333-0000|(19)3333-0001|" +
                         celular + "|<null>"});

    // The report now has the chapters every report has, the closing one last.
    QCOMPARE(janela.filhos(QStringLiteral("C1.0.1")), filhosCadastro);
    QCOMPARE(janela.filhos(QStringLiteral("C1.0.1.3")), (QStringList{"C1.0.1.3.1", "C1.0.1.3.2"}));
    // The order matters, not just the presence: C1.9.1 has to come after the chapters added by the
    // save.
    QCOMPARE(janela.filhos(QStringLiteral("C1.0")), (QStringList{"C1.0.1", "C1.1.1", "C1.9.1"}));
    QCOMPARE(janela.filhos(QStringLiteral("C1.1.1")), QStringList{"C1.1.1.1"});
    // Takes the part before the first bar, so "JOANA D'ARC|<null>|..." gives "JOANA D'ARC", the
    // name the status bar and the global must show.
    const QString nome = declarante.section(u'|', 0, 0);
    QCOMPARE(janela.status[3], nome);
    QCOMPARE(g.gstrNomeDeclarante, nome);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));

    // A further change saved on leaving adds no chapter twice.
    t.digita("txtDBBairro" + sufixo(id), QStringLiteral("vila nova"));
    // The success message of the first save is dropped so that the next comparison sees only what
    // closing produces, and the Yes is queued because fechaTela asks before it returns.
    programa.mensagens().limpa();
    programa.mensagens().responde({vbYes});
    QVERIFY(janela.fechaTela());
    QCOMPARE(Textos(programa.mensagens()), (QStringList{"Salvar alterações?", "Registro alterado."}));
    QCOMPARE(janela.nos.size(), empresa(id) ? 10 : 9);
    QCOMPARE(janela.filhos(QStringLiteral("C1.0")).last(), QStringLiteral("C1.9.1"));

    // Opened again, the screen shows what was stored.
    tela = janela.abreRelatorio(id, nome);
    // The old Teclado was bound to the screen that has just been closed, so it has to be replaced
    // before any field of the new screen is touched.
    t = Teclado{tela};
    QCOMPARE(t.campo<QLineEdit>("txtDBBairro" + sufixo(id))->text(), QStringLiteral("VILA NOVA"));
    QCOMPARE(t.campo<UCComboBox>("cmbDBUF" + sufixo(id))->Text(), QStringLiteral("SP"));
    QCOMPARE(t.campo<UCComboBox>("cmbDBMunicipio" + sufixo(id))->Text(), QStringLiteral("Campinas"));
    QCOMPARE(t.campo<CampoMascara>("mskDBCep" + sufixo(id))->texto(), QStringLiteral("13010-000"));
    QCOMPARE(t.campo<QLineEdit>("txtDBEMail" + sufixo(id))->text(), QStringLiteral("ana@a.com"));
    QCOMPARE(t.campo<QLineEdit>("txtDBFixo" + sufixo(id) + "_0")->text(), QStringLiteral("(19)3333-0000"));
    if (empresa(id))
        QCOMPARE(t.campo<UCComboBox>("cmbDBNatJurPJ")->Text(), QStringLiteral("Cooperativa"));
    // The only address cannot be deleted.
    QCOMPARE(Botoes(tela), QStringLiteral("1000"));
}

// clang-format off
void TstTelaCadastro::enderecos_data()
{
    QTest::addColumn<QString>("id");
    // The two screens differ here and the test fixes both results: three blanks are stored as they
    // are for a person and as null for a company.
    QTest::addColumn<QString>("bairroDeBrancos"); // as a district of blanks is stored
    QTest::newRow("pessoa física") << kCpf << "   ";
    QTest::newRow("pessoa jurídica") << kCnpj << "<null>";
}
// clang-format on

void TstTelaCadastro::enderecos()
{
    QFETCH(QString, id);
    QFETCH(QString, bairroDeBrancos);
    ProgramaTeste programa;
    armazena(id, 1);
    JanelaCadastro janela;
    TelaDeclarante* tela = janela.abreRelatorio(id, QStringLiteral("ANA"));
    // The two chapters are appended by hand in the wrong order, C1.9.1 first. The check after the
    // first save expects them in number order and not doubled.
    janela.nos << JanelaCadastro::No{QStringLiteral("C1.9.1"), QStringLiteral("C1.0"), QString()}
               << JanelaCadastro::No{QStringLiteral("C1.1.1"), QStringLiteral("C1.0"), QString()};
    Teclado t{tela};
    // Field names end in PF or PJ according to the kind of id, so this suffix lets one script
    // drive both screens.
    const QString s = sufixo(id);

    // The shown address changed.
    t.digita("txtDBEndereco" + s, QStringLiteral("rua 1a"));
    t.botao(3);
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Registro alterado."});
    // The change must update the address in place: still number 1, still the headquarters, and no
    // second row.
    QCOMPARE(enderecosGravados(id), QStringList{"1|1|RUA 1A"});
    QCOMPARE(janela.filhos(QStringLiteral("C1.0")), (QStringList{"C1.0.1", "C1.1.1", "C1.9.1"}));

    // A second address: New empties the address part and puts the focus in it.
    t.botao(1);
    QCOMPARE(t.campo<QLineEdit>("txtDBEndereco" + s)->text(), QString());
    // An index of -1 means that no municipality is chosen. The declarant's name, checked below,
    // must survive, because New starts another address and not another report.
    QCOMPARE(t.campo<UCComboBox>("cmbDBMunicipio" + s)->ListIndex(), -1);
    QCOMPARE(Foco(), "txtDBEndereco" + s);
    QCOMPARE(t.campo<QLineEdit>(empresa(id) ? "txtDBRazaoSocialPJ" : "txtDBNomePF")->text(), QStringLiteral("ANA"));
    t.digita("txtDBEndereco" + s, QStringLiteral("rua 2"));
    t.digita("txtDBBairro" + s, QStringLiteral("   "));
    // The state has to be chosen before the municipality: a change of state leaves the
    // municipality empty, as a case of critica shows.
    t.escolhe("cmbDBUF" + s, QStringLiteral("MG"));
    t.escolhe("cmbDBMunicipio" + s, QStringLiteral("Betim"));
    t.digita("mskDBCep" + s, QStringLiteral("32600000"));
    programa.mensagens().limpa();
    t.botao(3);
    // The message says included although the declarant already existed, because the row stored by
    // this save is a new address.
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Registro incluído."});
    // The added address takes the next number, 2, and has 0 as its headquarters flag; the first
    // one keeps both its values.
    QCOMPARE(enderecosGravados(id), (QStringList{"1|1|RUA 1A", "2|0|RUA 2"}));
    QCOMPARE(
        LinhasComNulo(QStringLiteral("SELECT Bairro FROM tb_Endereco_Complementar WHERE IdEnderecoComplementar = 2")),
        QStringList{bairroDeBrancos});
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    // Three nodes from opening the screen plus the two appended above make 5, so neither save has
    // added a chapter.
    QCOMPARE(janela.nos.size(), 5);

    // The grid lists both; a click shows the first again.
    QCOMPARE(tela->findChild<GradeLista*>()->totalRegistros(), 2);
    // Rows count from 0. The form was showing the second address, in Betim, so the click must
    // bring back the first one's municipality too.
    t.clicaLinha(0);
    QCOMPARE(t.campo<QLineEdit>("txtDBEndereco" + s)->text(), QStringLiteral("RUA 1A"));
    QCOMPARE(t.campo<UCComboBox>("cmbDBMunicipio" + s)->Text(), QStringLiteral("Campinas"));

    // No to the question keeps both.
    programa.mensagens().limpa();
    // Clearing and queuing come before the click because the question is asked and answered while
    // botao runs.
    programa.mensagens().responde({vbNo});
    t.botao(5);
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Deseja excluir o registro?"});
    QCOMPARE(programa.mensagens().ultima().buttons(), int(vbYesNo));
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbQuestion));
    QCOMPARE(programa.mensagens().ultima().title, tela->windowTitle());
    QCOMPARE(enderecosGravados(id).size(), 2);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));

    // Deleting it makes the other one the headquarters, number 1.
    programa.mensagens().limpa();
    programa.mensagens().responde({vbYes});
    t.botao(5);
    QCOMPARE(Textos(programa.mensagens()), (QStringList{"Deseja excluir o registro?", "Registro excluído."}));
    // Address 1 is gone and the former number 2 now holds number 1 and the flag 1. This
    // renumbering is an update after the delete, which falhaNaExclusao makes fail.
    QCOMPARE(enderecosGravados(id), QStringList{"1|1|RUA 2"});
    QCOMPARE(t.campo<QLineEdit>("txtDBEndereco" + s)->text(), QStringLiteral("RUA 2"));

    // The last address stays.
    programa.mensagens().limpa();
    programa.mensagens().responde({vbYes});
    t.botao(5);
    // The person's text ends in a blank and the company's does not. Texts are compared exactly, so
    // the blank must stay.
    const QString recusa = empresa(id) ? QStringLiteral("O Campo Endereço deve conter pelo menos 01 Registro!")
                                       : QStringLiteral("O Campo Endereço deve conter pelo menos 01 Registro! ");
    QCOMPARE(Textos(programa.mensagens()), (QStringList{"Deseja excluir o registro?", recusa}));
    QCOMPARE(enderecosGravados(id), QStringList{"1|1|RUA 2"});
    // Delete is still enabled after the refusal, whereas a screen opened on a single address
    // starts with 1000. The refusal therefore has to come from the delete itself, after the Yes.
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));

    // Esc in the id field drops what was typed and shows the stored address again, browsed.
    t.digita("txtDBEndereco" + s, QStringLiteral("rua x"));
    QTest::keyClick(t.campo(empresa(id) ? QStringLiteral("mskDBCNPJPJ") : QStringLiteral("mskDBCPFPF")),
                    Qt::Key_Escape);
    QCOMPARE(t.campo<QLineEdit>("txtDBEndereco" + s)->text(), QStringLiteral("RUA 2"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
}

void TstTelaCadastro::cpfCorrigido()
{
    ProgramaTeste programa;
    // Two addresses are stored so that the new id has to reach every address row, not just the one
    // on the screen.
    armazena(kCpf, 2);
    armazenaResponsavel(kCpf);
    JanelaCadastro janela;
    TelaDeclarante* tela = janela.abreRelatorio(kCpf, QStringLiteral("ANA"));
    Teclado t{tela};
    // Only digits are typed; the field supplies the punctuation, and the stored id is compared
    // with the formatted kOutroCpf.
    t.digita(QStringLiteral("mskDBCPFPF"), QStringLiteral("52998224725"));
    // Leaving the id looks the name up for the new id: nobody has it.
    t.digita(QStringLiteral("txtDBNomePF"), QStringLiteral("ana nova"));
    t.botao(3);
    // No question comes up although the person is also stored as preparer. With a corrected id
    // that row follows without asking, as the last check shows.
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Registro alterado."});

    // The query has no condition, so it would also show a row left behind under the old id or a
    // duplicate under the new one.
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT MineradorCPF_CNPJ, AnoBaseZev, Nome FROM tb_Minerador")),
             QStringList{kOutroCpf + "|2008|ANA NOVA"});
    QCOMPARE(enderecosGravados(kOutroCpf), (QStringList{"1|1|RUA 1", "2|0|RUA 2"}));
    // The key in the globals and the status bar must both move, or the program would go on working
    // with an id that no longer has a row.
    QCOMPARE(g.gstrMineradorCPF_CNPJ, kOutroCpf);
    QCOMPARE(g.gstrAnoBaseZEV, kAno);
    QCOMPARE(janela.status[2], kOutroCpf);
    QCOMPARE(janela.status[3], QStringLiteral("ANA NOVA"));
    // The same person as report preparer follows: new id, the new name and the headquarters address.
    QCOMPARE(
        LinhasComNulo(QStringLiteral("SELECT ResponsavelZevCPF, Nome, Endereco, IdMunicipio FROM tb_Responsavel_ZEV")),
        QStringList{kOutroCpf + "|ANA NOVA|RUA 1|4889"});
}

// The corrected id is carried through the whole save under the new key, but the report key the program
// holds moves only once the save is committed: a refusal at the save's last step, after the preparer row
// took the new id, leaves the key, the status bar and every row as they were.
void TstTelaCadastro::cpfCorrigidoSoAposConfirmar()
{
    ProgramaTeste programa;
    armazena(kCpf, 2);
    armazenaResponsavel(kCpf);
    // The preparer row starts with RUA DO RESPONSAVEL, so an update that still finds that address
    // passes. The trigger refuses only an update that finds RUA 1, which the row can hold only
    // after the save has already written to it.
    ProgramaTeste::executa(QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE ON tb_Responsavel_ZEV "
                                          "WHEN OLD.Endereco = 'RUA 1' BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    // Taken before the screen opens. The addresses are read under the old id, so the later
    // comparison also fails if they stayed under the new one.
    const QStringList antes = LinhasComNulo(QStringLiteral("SELECT * FROM tb_Minerador")) + enderecosGravados(kCpf) +
                              LinhasComNulo(QStringLiteral("SELECT * FROM tb_Responsavel_ZEV"));
    JanelaCadastro janela;
    TelaDeclarante* tela = janela.abreRelatorio(kCpf, QStringLiteral("ANA"));
    Teclado t{tela};
    t.digita(QStringLiteral("mskDBCPFPF"), QStringLiteral("52998224725"));
    t.digita(QStringLiteral("txtDBNomePF"), QStringLiteral("ana nova"));
    t.botao(3);

    QCOMPARE(programa.mensagens().quantidade(), 1);
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbCritical));
    QVERIFY2(programa.mensagens().ultima().text.contains(QStringLiteral("recusado")),
             qPrintable(programa.mensagens().ultima().text));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT * FROM tb_Minerador")) + enderecosGravados(kCpf) +
                 LinhasComNulo(QStringLiteral("SELECT * FROM tb_Responsavel_ZEV")),
             antes);
    // The key is a program variable that no database rollback restores, so it has to be checked
    // apart from the rows.
    QCOMPARE(g.gstrMineradorCPF_CNPJ, kCpf);
    QCOMPARE(janela.status[2], kCpf);
    QCOMPARE(janela.status[3], QStringLiteral("ANA"));
}

// clang-format off
void TstTelaCadastro::propagacao_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("responsavel");
    // Both answers put the new name in the preparer's row. The answer decides the address: Yes
    // writes RUA A, 10 and municipality 4889, No keeps the preparer's own.
    QTest::newRow("Sim") << int(vbYes) << "JOANA D'ARC|RUA A, 10|4889";
    QTest::newRow("Não") << int(vbNo) << "JOANA D'ARC|RUA DO RESPONSAVEL|1411";
}
// clang-format on

void TstTelaCadastro::propagacao()
{
    QFETCH(int, resposta);
    QFETCH(QString, responsavel);
    ProgramaTeste programa;
    // The preparer is the only row stored for this person. It supplies the name shown on opening
    // and gives the save another form to propagate to.
    armazenaResponsavel(kCpf);
    JanelaCadastro janela;
    TelaDeclarante* tela = janela.abreRelatorio(kCpf);
    Teclado t{tela};
    // The name comes from the person tables as the screen opens.
    QCOMPARE(t.campo<QLineEdit>("txtDBNomePF")->text(), QStringLiteral("JOSE"));
    preenche(t, kCpf);
    programa.mensagens().responde({resposta});
    t.botao(3);
    // The order is part of the check: the question comes first, and success is announced only
    // after the answer has been acted on.
    QCOMPARE(Textos(programa.mensagens()),
             (QStringList{"Deseja propagar as alterações efetuadas neste formulário para os demais formulários "
                          "eventualmente existentes neste ZEV?",
                          "Registro incluído."}));
    QCOMPARE(programa.mensagens().mostradas().first().buttons(), int(vbYesNo));
    QCOMPARE(programa.mensagens().mostradas().first().title, kLegendaPF);
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT Nome, Endereco, IdMunicipio FROM tb_Responsavel_ZEV")),
             QStringList{responsavel});
}

// clang-format off
void TstTelaCadastro::perguntaAoSair_data()
{
    QTest::addColumn<QString>("endereco");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fechou");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QString>("gravado");
    const QString pergunta = QStringLiteral("Salvar alterações?");
    QTest::newRow("Sim") << "rua nova" << int(vbYes) << true << QStringList{pergunta, "Registro alterado."}
                         << "1|1|RUA NOVA";
    QTest::newRow("Não") << "rua nova" << int(vbNo) << false << QStringList{pergunta} << "1|1|RUA 1";
    QTest::newRow("Cancelar") << "rua nova" << int(vbCancel) << false << QStringList{pergunta} << "1|1|RUA 1";
    // The empty address makes the save behind the Yes fail its check. The screen must then stay
    // open, or the typed data would be lost after the user asked to keep it.
    QTest::newRow("Sim com recusa") << "" << int(vbYes) << false
                                    << QStringList{pergunta, "Campo obrigatório não informado."} << "1|1|RUA 1";
}
// clang-format on

void TstTelaCadastro::perguntaAoSair()
{
    QFETCH(QString, endereco);
    QFETCH(int, resposta);
    QFETCH(bool, fechou);
    QFETCH(QStringList, mensagens);
    QFETCH(QString, gravado);
    ProgramaTeste programa;
    armazena(kCpf, 1);
    JanelaCadastro janela;
    TelaDeclarante* tela = janela.abreRelatorio(kCpf, QStringLiteral("ANA"));
    Teclado t{tela};
    t.digita(QStringLiteral("txtDBEnderecoPF"), endereco);
    programa.mensagens().responde({resposta});
    const bool fechada = janela.fechaTela();
    QCOMPARE(Textos(programa.mensagens()), mensagens);
    QCOMPARE(programa.mensagens().mostradas().first().buttons(), int(vbYesNoCancel));
    QCOMPARE(enderecosGravados(kCpf), QStringList{gravado});
    // After No the screen is closed and the stored address is still RUA 1. Its fields can no
    // longer be read, so the checks below do not apply.
    if (resposta == vbNo) {
        QVERIFY(fechada);
        return;
    }
    QCOMPARE(fechada, fechou);
    if (!fechou) {
        // The screen stays with what was typed, still edited.
        QCOMPARE(t.campo<QLineEdit>("txtDBEnderecoPF")->text(), endereco.toUpper());
        // Save and Undo are both still enabled, so the user can correct the data and save, or drop
        // the change.
        QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    }
}

// clang-format off
void TstTelaCadastro::critica_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("omitidos");
    QTest::addColumn<QStringList>("ajustes"); // "field=text" typed, "field>entry" chosen, after the full fill
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("campo"); // marked field
    // Checked both ways: true requires the error colour on the marked field, false requires that
    // the field does not have it.
    QTest::addColumn<bool>("cor");
    // Only true is checked. False leaves the focus untested and does not demand that it be
    // elsewhere.
    QTest::addColumn<bool>("focado");

    const QString obrigatorio = QStringLiteral("Campo obrigatório não informado.");
    const QStringList nada;
    QTest::newRow("CPF vazio") << kCpf << nada << QStringList{"mskDBCPFPF="} << obrigatorio << "mskDBCPFPF" << true
                               << true;
    // For 111444777 the weighted sums are 162 and 204, with remainders 8 and 6 by 11, so the check
    // digits are 3 and 5. Ending in 36 instead of 35 makes just the last digit wrong.
    QTest::newRow("CPF com dígito errado") << kCpf << nada << QStringList{"mskDBCPFPF=11144477736"} << "CPF Inválido."
                                           << "mskDBCPFPF" << false << true;
    QTest::newRow("CPF incompleto") << kCpf << nada << QStringList{"mskDBCPFPF=1114447"} << "CPF Inválido."
                                    << "mskDBCPFPF" << false << true;
    QTest::newRow("nome vazio") << kCpf << nada << QStringList{"txtDBNomePF="} << obrigatorio << "txtDBNomePF" << true
                                << true;
    // Blanks alone count as no name and get the same message as an empty field.
    QTest::newRow("nome de brancos") << kCpf << nada << QStringList{"txtDBNomePF=   "} << obrigatorio << "txtDBNomePF"
                                     << true << true;
    QTest::newRow("sem endereço nem caixa postal")
        << kCpf << nada << QStringList{"txtDBEnderecoPF=", "txtDBCaixaPostalPF="} << obrigatorio << "txtDBEnderecoPF"
        << true << true;
    // The one case that succeeds: either the street or the post-office box is enough. The empty
    // field name sends critica down its success branch.
    QTest::newRow("caixa postal basta") << kCpf << nada << QStringList{"txtDBEnderecoPF="} << "Registro incluído."
                                        << "" << false << false;
    // Both lists are left out, and the mark is expected on the state, so the state is checked
    // before the municipality.
    QTest::newRow("sem UF") << kCpf << QStringList{"cmbDBUFPF", "cmbDBMunicipioPF"} << nada << obrigatorio
                            << "cmbDBUFPF" << true << false;
    // The full fill has already chosen a state and municipality. Changing the state to MG must
    // drop the municipality, or an address could be stored with a town of another state.
    QTest::newRow("outra UF sem município")
        << kCpf << nada << QStringList{"cmbDBUFPF>MG"} << obrigatorio << "cmbDBMunicipioPF" << true << false;
    QTest::newRow("CEP vazio") << kCpf << nada << QStringList{"mskDBCepPF="} << obrigatorio << "mskDBCepPF" << true
                               << false;
    // A partly filled CEP has its own message, distinct from the one for an empty field in the
    // case above.
    QTest::newRow("CEP de 7 dígitos") << kCpf << nada << QStringList{"mskDBCepPF=1301000"} << "CEP incompleto."
                                      << "mskDBCepPF" << true << false;
    // The check digits of 112223330001 are 8 and 1 (sums 102 and 120, remainders 3 and 10 by 11),
    // so 80 fails on the second digit.
    QTest::newRow("CNPJ com dígito errado")
        << kCnpj << nada << QStringList{"mskDBCNPJPJ=11222333000180"} << "CNPJ Inválido."
        << "mskDBCNPJPJ" << false << true;
    QTest::newRow("razão social vazia") << kCnpj << nada << QStringList{"txtDBRazaoSocialPJ="} << obrigatorio
                                        << "txtDBRazaoSocialPJ" << true << true;
    QTest::newRow("sem natureza jurídica")
        << kCnpj << QStringList{"cmbDBNatJurPJ"} << nada << obrigatorio << "cmbDBNatJurPJ" << true << false;
    QTest::newRow("sem atividade") << kCnpj << QStringList{"cmbDBAtivPrincipalPJ"} << nada << obrigatorio
                                   << "cmbDBAtivPrincipalPJ" << true << true;
    QTest::newRow("empresa sem endereço nem caixa postal")
        << kCnpj << nada << QStringList{"txtDBEnderecoPJ=", "txtDBCaixaPostalPJ="} << obrigatorio << "txtDBEnderecoPJ"
        << true << false;
    QTest::newRow("empresa com CEP de 7 dígitos")
        << kCnpj << nada << QStringList{"mskDBCepPJ=1301000"} << "CEP incompleto."
        << "mskDBCepPJ" << true << false;
}
// clang-format on

void TstTelaCadastro::critica()
{
    QFETCH(QString, id);
    QFETCH(QStringList, omitidos);
    QFETCH(QStringList, ajustes);
    QFETCH(QString, mensagem);
    QFETCH(QString, campo);
    QFETCH(bool, cor);
    QFETCH(bool, focado);
    ProgramaTeste programa;
    JanelaCadastro janela;
    TelaDeclarante* tela = janela.abreRelatorio(id);
    Teclado t{tela};
    preenche(t, id, omitidos);
    for (const QString& ajuste : ajustes) {
        // A '>' marks a choice in a list: "cmbDBUFPF>MG" has it at 9, giving field cmbDBUFPF and
        // entry MG. Without it the text splits at the first '=', and "mskDBCPFPF=" types an empty
        // text.
        const qsizetype escolha = ajuste.indexOf(u'>');
        if (escolha > 0)
            t.escolhe(ajuste.left(escolha), ajuste.mid(escolha + 1));
        else
            t.digita(ajuste.section(u'=', 0, 0), ajuste.section(u'=', 1));
    }
    // The tool bar takes no focus: the field typed last is still being edited.
    t.botao(3);
    QCOMPARE(Textos(programa.mensagens()), QStringList{mensagem});
    // No marked field means that the save went through, so the declarant must be there and the
    // checks of a refusal are skipped.
    if (campo.isEmpty()) {
        QCOMPARE(LinhasComNulo(QStringLiteral("SELECT count(*) FROM tb_Minerador")), QStringList{"1"});
        return;
    }
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(programa.mensagens().ultima().title, tela->windowTitle());
    QWidget* marcado = t.campo(campo);
    // The list control has its own BackColor; the other fields show their background through the
    // Base colour of the palette.
    const QColor fundo = qobject_cast<UCComboBox*>(marcado) ? qobject_cast<UCComboBox*>(marcado)->BackColor()
                                                            : marcado->palette().color(QPalette::Base);
    QCOMPARE(fundo == kCorErro, cor);
    if (focado)
        QCOMPARE(Foco(), campo);
    // Nothing stored and the screen still in its edit state.
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT count(*) FROM tb_Minerador")), QStringList{"0"});
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
}

// clang-format off
void TstTelaCadastro::falhaNaGravacao_data()
{
    QTest::addColumn<bool>("armazenado");
    QTest::addColumn<QString>("cpfDigitado");
    QTest::addColumn<QString>("endereco");
    QTest::addColumn<QString>("erro");
    // The id column is empty because the test does not type it when nothing is stored beforehand.
    // The address is typed in small letters and reaches the trigger as FALHA.
    QTest::newRow("endereço recusado na primeira gravação") << false << ""
                                                            << "falha"
                                                            << "recusado";
    // The id typed already has a report for the same year, so the key collides. UNIQUE is the word
    // SQLite puts in its message for such a conflict.
    QTest::newRow("CPF de outro relatório") << true << "52998224725"
                                            << "rua 1"
                                            << "UNIQUE";
}
// clang-format on

// A write the database refuses half-way leaves nothing behind: no declarant without its address, no
// report key moved to an id that was not stored, no success message, the screen still edited.
void TstTelaCadastro::falhaNaGravacao()
{
    QFETCH(bool, armazenado);
    QFETCH(QString, cpfDigitado);
    QFETCH(QString, endereco);
    QFETCH(QString, erro);
    ProgramaTeste programa;
    // The trigger exists in both cases but refuses only the address FALHA, so the rows stored by
    // armazena pass.
    ProgramaTeste::executa(
        QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON tb_Endereco_Complementar WHEN NEW.Endereco = 'FALHA' "
                       "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    if (armazenado) {
        armazena(kCpf, 1);
        armazena(kOutroCpf, 1);
    }
    // Whole rows of both tables are kept, so any column changed by a half-done save shows in the
    // comparison after it.
    const QStringList antes = LinhasComNulo(QStringLiteral("SELECT * FROM tb_Minerador ORDER BY 1")) +
                              LinhasComNulo(QStringLiteral("SELECT * FROM tb_Endereco_Complementar ORDER BY 1"));
    JanelaCadastro janela;
    TelaDeclarante* tela = janela.abreRelatorio(kCpf, armazenado ? QStringLiteral("ANA") : QString());
    Teclado t{tela};
    if (armazenado) {
        t.digita(QStringLiteral("mskDBCPFPF"), cpfDigitado);
        // Typed after the id because leaving the id field looks the name up again for the new id.
        t.digita(QStringLiteral("txtDBNomePF"), QStringLiteral("ana"));
        t.digita(QStringLiteral("txtDBEnderecoPF"), endereco);
    } else {
        // The form is filled with valid data first and the address replaced afterwards, so the
        // save check passes and the refusal comes from the database.
        preenche(t, kCpf);
        t.digita(QStringLiteral("txtDBEnderecoPF"), endereco);
    }
    t.botao(3);
    QCOMPARE(programa.mensagens().quantidade(), 1);
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbCritical));
    QVERIFY2(programa.mensagens().ultima().text.contains(erro), qPrintable(programa.mensagens().ultima().text));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT * FROM tb_Minerador ORDER BY 1")) +
                 LinhasComNulo(QStringLiteral("SELECT * FROM tb_Endereco_Complementar ORDER BY 1")),
             antes);
    QCOMPARE(g.gstrMineradorCPF_CNPJ, kCpf);
    QCOMPARE(janela.status[2], kCpf);
    // Three nodes are what the tree has on opening; the chapters of a first save must not appear
    // when that save fails.
    QCOMPARE(janela.nos.size(), 3);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
}

// A renumbering the database refuses after the delete brings the deleted address back.
void TstTelaCadastro::falhaNaExclusao()
{
    ProgramaTeste programa;
    armazena(kCpf, 2);
    // The delete does not fire this trigger. What does is the update that would turn address 2
    // into number 1, so the refusal comes when address 1 is already deleted inside the
    // transaction.
    ProgramaTeste::executa(QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE ON tb_Endereco_Complementar "
                                          "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    JanelaCadastro janela;
    TelaDeclarante* tela = janela.abreRelatorio(kCpf, QStringLiteral("ANA"));
    Teclado t{tela};
    programa.mensagens().responde({vbYes});
    t.botao(5);
    // The question and then the error; no success message may come between or after them.
    QCOMPARE(programa.mensagens().quantidade(), 2);
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbCritical));
    QVERIFY2(programa.mensagens().ultima().text.contains(QStringLiteral("recusado")),
             qPrintable(programa.mensagens().ultima().text));
    QCOMPARE(enderecosGravados(kCpf), (QStringList{"1|1|RUA 1", "2|0|RUA 2"}));
    // The screen must still show the address whose deletion was undone, in step with the restored
    // rows.
    QCOMPARE(t.campo<QLineEdit>("txtDBEnderecoPF")->text(), QStringLiteral("RUA 1"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
}

// The catalogue lists (legal natures, activities, states) are read by the first screen of the session; the next
// screen takes them as read, until the database is opened again.
void TstTelaCadastro::listasDoCatalogoLidasUmaVez()
{
    ProgramaTeste programa;
    armazena(kCnpj, 1);
    JanelaCadastro janela;
    // Opens the screen, closes it again and returns how many of the commands run while opening
    // read a catalogue table. Closing matters: the next call has to build a new screen.
    const auto leiturasDeCatalogo = [&janela] {
        const QStringList comandos = ComandosDurante([&janela] { janela.abreRelatorio(kCnpj, QStringLiteral("ANA")); });
        // On failure QVERIFY leaves the enclosing function with a plain return, which a lambda
        // returning a number does not allow, so it sits in a small void lambda called at once.
        [&] { QVERIFY(janela.tela() != nullptr && janela.fechaTela()); }();
        // The optional quote accepts a table name written with or without quotes, and the word
        // boundary keeps tb_UF from matching a longer name.
        static const QRegularExpression catalogos(
            QStringLiteral("FROM \"?(tb_UF|tb_Natureza_Juridica|tb_Atividade_Economica_Principal)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        return comandos.filter(catalogos).size();
    };
    // One read for each of the three tables on the first opening, then none, even though the first
    // screen has been closed by then.
    QCOMPARE(leiturasDeCatalogo(), 3);
    QCOMPARE(leiturasDeCatalogo(), 0);
    // The name is read while the connection is still open, because the same database has to be
    // opened again after it is closed.
    const QString caminho = Conexao().databaseName();
    FechaConexao();
    QVERIFY(AbreConexao(caminho));
    // Three reads again: lists kept from the earlier connection must not outlive it, since another
    // database could hold different entries.
    QCOMPARE(leiturasDeCatalogo(), 3);
}

QTEST_MAIN(TstTelaCadastro)
#include "tst_telacadastro.moc"
