// The legal representatives screen as a user works it: a report's representatives typed in and saved, a
// CPF found in another report or another person table and taken over, a CPF the report already names, a
// stored representative changed (the change reaching the person's other rows after the question) and deleted
// (the person staying where another report names it), every refusal of the save check, leaving with unsaved
// changes, a write the database refuses, and the layout. Typing is tested in tst_digitacaorepresentantes.
#include "PalcoRepresentantes.h"
#include "VerificaLayout.h"

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

const QString kPergunta185 = QStringLiteral(
    "Já existem dados cadastrados para este CPF na base de dados deste aplicativo. Deseja recuperá-los?");
const QString kPerguntaDoRelatorio =
    QStringLiteral("O Representante junto ao VELM informado já está cadastrado. Deseja recuperar os dados?");
const QString kPergunta175 = QStringLiteral("Deseja propagar as alterações efetuadas neste formulário para os demais "
                                            "formulários eventualmente existentes neste ZEV?");
const QString kObrigatorio = QStringLiteral("Campo obrigatório não informado.");

QString texto(const Teclado& t, const char* nome)
{
    return t.campo<QLineEdit>(QLatin1String(nome))->text();
}

} // namespace

class TstTelaRepresentantes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        g.glngCorFundo = QColor(0xFF, 0xFF, 0xE1);
        g.glngCorErro = kCorErro;
    }
    void cleanup() { QTest::qWait(0); }
    void inclusao();
    void cpfDeOutraPessoa_data();
    void cpfDeOutraPessoa();
    void cpfDoRelatorio_data();
    void cpfDoRelatorio();
    void alteracao_data();
    void alteracao();
    void declaranteRepresentante();
    void exclusao();
    void critica_data();
    void critica();
    void perguntaAoSair_data();
    void perguntaAoSair();
    void falhaNaGravacao();
    void layout_data();
    void layout();
};

void TstTelaRepresentantes::inclusao()
{
    ProgramaTeste programa;
    armazenaRelatorio(kRelatorio);
    JanelaRepresentantes janela;
    frmInfCadReprVELM* tela = janela.abre();
    Teclado t{tela};
    QCOMPARE(tela->windowTitle(), kLegendaRepresentantes);
    // A report without representatives opens ready for one: Save alone, the CPF field empty and focused.
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(Foco(), QStringLiteral("mskReprCPF"));
    QCOMPARE(t.campo<CampoMascara>("mskReprCPF")->texto(), QStringLiteral("___.___.___-__"));
    QCOMPARE(t.campo<CampoMascara>("mskReprCep")->texto(), QStringLiteral("_____-___"));

    preencheRepresentante(t, kPessoa);
    // Numbers typed behind other slots are stored beside the first ones, whatever slot is shown at the save.
    t.slot(QStringLiteral("cmbReprFixo"), 1);
    t.digita(QStringLiteral("txtReprFixo_1"), QStringLiteral("(19)3333-0001"));
    t.slot(QStringLiteral("cmbReprFax"), 2);
    t.digita(QStringLiteral("txtReprFax_2"), QStringLiteral("(19)3333-0012"));
    t.slot(QStringLiteral("cmbReprCelular"), 1);
    t.digita(QStringLiteral("txtReprCelular_1"), QStringLiteral("(19)99999-0001"));
    QVERIFY(programa.mensagens().mostradas().isEmpty());
    t.botao(3);
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Registro incluído."});
    QCOMPARE(programa.mensagens().ultima().title, kLegendaRepresentantes);
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbInformation));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT * FROM tb_Representante_VELM")),
             QStringList{kCnpj + "|2008|" + kPessoa +
                         "|JOANA D'ARC|RUA A, 10|CENTRO|4889|13010-000|CX 12|www.a.com|ana@a.com|(19)3333-0000|"
                         "(19)3333-0001|<null>|(19)3333-0010|<null>|(19)3333-0012|(19)99999-0000|(19)99999-0001|"
                         "<null>"});

    // The list shows it: its CPF fixed, the first slots again, nothing to save.
    QVERIFY(!t.campo(QStringLiteral("mskReprCPF"))->isEnabled());
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    QVERIFY(t.campo(QStringLiteral("txtReprFax_0"))->isVisible());
    QVERIFY(!t.campo(QStringLiteral("txtReprFax_2"))->isVisible());
    QCOMPARE(texto(t, "txtReprFax_2"), QStringLiteral("(19)3333-0012"));

    // A second representative: New clears the fields and puts the focus in the CPF.
    t.botao(1);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    QCOMPARE(Foco(), QStringLiteral("mskReprCPF"));
    QCOMPARE(texto(t, "txtReprNome"), QString());
    QCOMPARE(texto(t, "txtReprFixo_1"), QString());
    preencheRepresentante(t, kTerceiro);
    t.digita(QStringLiteral("txtReprNome"), QStringLiteral("pedro"));
    programa.mensagens().limpa();
    t.botao(3);
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Registro incluído."});

    // The list holds both in CPF order and stands on the one saved; it names the first fixed line
    // "Telefone" and the second by its column.
    auto* grade = tela->findChild<GradeLista*>();
    QCOMPARE(grade->totalRegistros(), 2);
    QCOMPARE(grade->campo(0, QStringLiteral("CPF")).toString(), kTerceiro);
    QCOMPARE(grade->campo(1, QStringLiteral("Telefone")).toString(), QStringLiteral("(19)3333-0000"));
    QCOMPARE(grade->campo(1, QStringLiteral("TelefoneFixo2")).toString(), QStringLiteral("(19)3333-0001"));
    QCOMPARE(texto(t, "txtReprNome"), QStringLiteral("PEDRO"));

    // Opened again, the screen shows the first one with its state and municipality.
    QVERIFY(janela.fechaTela());
    tela = janela.abre();
    t = Teclado{tela};
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(t.campo<CampoMascara>("mskReprCPF")->texto(), kTerceiro);
    QCOMPARE(t.campo<UCComboBox>("cmbDBUFRepr")->Text(), QStringLiteral("SP"));
    QCOMPARE(t.campo<UCComboBox>("cmbDBMunicipioRepr")->Text(), QStringLiteral("Campinas"));
    QCOMPARE(t.campo<CampoMascara>("mskReprCep")->texto(), QStringLiteral("13010-000"));
    QCOMPARE(Foco(), QStringLiteral("txtReprNome"));
}

// clang-format off
void TstTelaRepresentantes::cpfDeOutraPessoa_data()
{
    QTest::addColumn<bool>("outroRelatorio"); // the person is another report's representative
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("endereco");    // the address taken over
    QTest::newRow("representante de outro relatório") << true << int(vbYes) << "RUA VELHA";
    QTest::newRow("responsável pelo relatório") << false << int(vbYes) << "RUA DO RESPONSAVEL";
    QTest::newRow("recusado") << true << int(vbNo) << "";
}
// clang-format on

void TstTelaRepresentantes::cpfDeOutraPessoa()
{
    QFETCH(bool, outroRelatorio);
    QFETCH(int, resposta);
    QFETCH(QString, endereco);
    ProgramaTeste programa;
    armazenaRelatorio(kRelatorio);
    if (outroRelatorio) {
        armazenaRelatorio(kOutroRelatorio);
        armazenaRepresentante(kOutroRelatorio, kPessoa, QStringLiteral("JOSE"));
    } else {
        armazenaResponsavel(kPessoa);
    }
    const QStringList antes = LinhasComNulo(kRepresentantes);
    JanelaRepresentantes janela;
    frmInfCadReprVELM* tela = janela.abre();
    Teclado t{tela};
    programa.mensagens().responde({resposta});
    t.digita(QStringLiteral("mskReprCPF"), QString(kPessoa).remove(u'.').remove(u'-'));
    QTest::mouseClick(t.campo(QStringLiteral("txtReprEndereco")), Qt::LeftButton);
    QCOMPARE(Textos(programa.mensagens()), QStringList{kPergunta185});
    QCOMPARE(programa.mensagens().ultima().buttons(), int(vbYesNo));
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbQuestion));
    QCOMPARE(programa.mensagens().ultima().title, kLegendaRepresentantes);
    programa.mensagens().limpa();

    if (resposta == vbNo) {
        // The screen is cleared for a new representative; another CPF is then stored as typed.
        QCOMPARE(t.campo<CampoMascara>("mskReprCPF")->texto(), QStringLiteral("___.___.___-__"));
        QCOMPARE(Foco(), QStringLiteral("mskReprCPF"));
        QCOMPARE(Botoes(tela), QStringLiteral("0101"));
        preencheRepresentante(t, kTerceiro);
        t.botao(3);
        QCOMPARE(Textos(programa.mensagens()), QStringList{"Registro incluído."});
        QCOMPARE(LinhasComNulo(QStringLiteral("SELECT RepresentanteVELMCPF, Nome FROM tb_Representante_VELM WHERE "
                                              "MineradorCPF_CNPJ = ?"),
                               {kCnpj}),
                 QStringList{kTerceiro + "|JOANA D'ARC"});
        return;
    }

    // Every field takes the person's data, the numbers behind every slot included; the CPF stays.
    QCOMPARE(texto(t, "txtReprNome"), QStringLiteral("JOSE"));
    QCOMPARE(texto(t, "txtReprEndereco"), endereco);
    QCOMPARE(t.campo<UCComboBox>("cmbDBUFRepr")->Text(), QStringLiteral("MG"));
    QCOMPARE(t.campo<UCComboBox>("cmbDBMunicipioRepr")->Text(), QStringLiteral("Belo Horizonte"));
    QCOMPARE(texto(t, "txtReprFixo_2"), outroRelatorio ? QStringLiteral("(31)3333-0003") : QString());
    QVERIFY(!t.campo(QStringLiteral("mskReprCPF"))->isEnabled());
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));

    // Saved as it came, nothing of the person touched: no question. The report technician has no CEP: typing
    // it touches the person, and the save offers to carry it on.
    QStringList mensagens{"Registro incluído."};
    if (!outroRelatorio) {
        t.digita(QStringLiteral("mskReprCep"), QStringLiteral("30000000"));
        programa.mensagens().responde({vbNo});
        mensagens.prepend(kPergunta175);
    }
    t.botao(3);
    QCOMPARE(Textos(programa.mensagens()), mensagens);
    QCOMPARE(LinhasComNulo(
                 QStringLiteral("SELECT Nome, Endereco, IdMunicipio, CEP, TelefoneFixo3 FROM tb_Representante_VELM "
                                "WHERE MineradorCPF_CNPJ = ?"),
                 {kCnpj}),
             QStringList{"JOSE|" + endereco + "|1411|30000-000|" +
                         (outroRelatorio ? QStringLiteral("(31)3333-0003") : QStringLiteral("<null>"))});
    // The other report's representative is as it was.
    QCOMPARE(LinhasComNulo(kRepresentantes).mid(1), antes);
}

// clang-format off
void TstTelaRepresentantes::cpfDoRelatorio_data()
{
    QTest::addColumn<QString>("via");
    QTest::addColumn<int>("resposta");
    QTest::newRow("saída do campo, Sim") << "saída" << int(vbYes);
    QTest::newRow("saída do campo, Não") << "saída" << int(vbNo);
    QTest::newRow("gravar sem nome, Sim") << "sem nome" << int(vbYes);
    QTest::newRow("gravar sem nome, Não") << "sem nome" << int(vbNo);
    // The tool bar takes no focus: a CPF typed last was never left.
    QTest::newRow("gravar sem sair do campo, Não") << "sem sair" << int(vbNo);
}
// clang-format on

// A new representative with a CPF the report already names is offered back and never stored twice.
void TstTelaRepresentantes::cpfDoRelatorio()
{
    QFETCH(QString, via);
    QFETCH(int, resposta);
    ProgramaTeste programa;
    armazenaRelatorio(kRelatorio);
    armazenaRepresentante(kRelatorio, kPessoa, QStringLiteral("JOSE"));
    const QStringList antes = LinhasComNulo(kRepresentantes);
    JanelaRepresentantes janela;
    frmInfCadReprVELM* tela = janela.abre();
    Teclado t{tela};
    t.botao(1);
    if (via == QLatin1String("sem sair"))
        t.digita(QStringLiteral("txtReprNome"), QStringLiteral("maria"));
    t.digita(QStringLiteral("mskReprCPF"), QString(kPessoa).remove(u'.').remove(u'-'));
    programa.mensagens().responde({resposta});
    if (via == QStringLiteral("saída"))
        QTest::mouseClick(t.campo(QStringLiteral("txtReprNome")), Qt::LeftButton);
    else
        t.botao(3);
    QCOMPARE(Textos(programa.mensagens()), QStringList{kPerguntaDoRelatorio});
    QCOMPARE(programa.mensagens().ultima().buttons(), int(vbYesNo));
    QCOMPARE(LinhasComNulo(kRepresentantes), antes);
    if (resposta == vbYes) {
        QCOMPARE(texto(t, "txtReprNome"), QStringLiteral("JOSE"));
        QVERIFY(!t.campo(QStringLiteral("mskReprCPF"))->isEnabled());
        QCOMPARE(Botoes(tela), QStringLiteral("1010"));
        QCOMPARE(tela->OperacaoForm, 0);
    } else {
        QCOMPARE(t.campo<CampoMascara>("mskReprCPF")->texto(), QStringLiteral("___.___.___-__"));
        QCOMPARE(texto(t, "txtReprNome"), QString());
        QCOMPARE(Foco(), QStringLiteral("mskReprCPF"));
        QCOMPARE(Botoes(tela), QStringLiteral("0101"));
        QCOMPARE(tela->OperacaoForm, 1);
    }
}

// clang-format off
void TstTelaRepresentantes::alteracao_data()
{
    QTest::addColumn<bool>("responsavel");    // the person is also the report technician
    QTest::addColumn<bool>("outroRelatorio"); // and another report's representative
    QTest::addColumn<QList<int>>("respostas");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QStringList>("outrasLinhas"); // the person's other rows after the save
    const QStringList perguntaEAlterado{kPergunta175, "Registro alterado."};
    QTest::newRow("também responsável, Sim") << true << false << QList<int>{vbYes} << perguntaEAlterado
                                              << QStringList{"JOSE MARIA|RUA NOVA|4889"};
    QTest::newRow("também responsável, Não") << true << false << QList<int>{vbNo} << perguntaEAlterado
                                              << QStringList{"JOSE MARIA|RUA DO RESPONSAVEL|1411"};
    // Another report's representative keeps its address; the name reaches every row of the CPF.
    QTest::newRow("representante de outro relatório, Sim")
        << false << true << QList<int>{vbYes} << perguntaEAlterado << QStringList{"JOSE MARIA|RUA VELHA|1411"};
    QTest::newRow("só deste relatório") << false << false << QList<int>{} << QStringList{"Registro alterado."}
                                        << QStringList{};
}
// clang-format on

void TstTelaRepresentantes::alteracao()
{
    QFETCH(bool, responsavel);
    QFETCH(bool, outroRelatorio);
    QFETCH(QList<int>, respostas);
    QFETCH(QStringList, mensagens);
    QFETCH(QStringList, outrasLinhas);
    ProgramaTeste programa;
    armazenaRelatorio(kRelatorio);
    armazenaRepresentante(kRelatorio, kPessoa, QStringLiteral("JOSE"));
    if (responsavel)
        armazenaResponsavel(kPessoa);
    if (outroRelatorio) {
        armazenaRelatorio(kOutroRelatorio);
        armazenaRepresentante(kOutroRelatorio, kPessoa, QStringLiteral("JOSE"));
    }
    JanelaRepresentantes janela;
    frmInfCadReprVELM* tela = janela.abre();
    Teclado t{tela};
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    t.digita(QStringLiteral("txtReprNome"), QStringLiteral("jose maria"));
    t.digita(QStringLiteral("txtReprEndereco"), QStringLiteral("rua nova"));
    t.escolhe(QStringLiteral("cmbDBUFRepr"), QStringLiteral("SP"));
    t.escolhe(QStringLiteral("cmbDBMunicipioRepr"), QStringLiteral("Campinas"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    QCOMPARE(tela->OperacaoForm, 2);
    for (int resposta : respostas)
        programa.mensagens().responde({resposta});
    t.botao(3);
    QCOMPARE(Textos(programa.mensagens()), mensagens);
    if (!respostas.isEmpty())
        QCOMPARE(programa.mensagens().mostradas().first().buttons(), int(vbYesNo));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT Nome, Endereco, IdMunicipio FROM tb_Representante_VELM WHERE "
                                          "MineradorCPF_CNPJ = ?"),
                           {kCnpj}),
             QStringList{"JOSE MARIA|RUA NOVA|4889"});
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT Nome, Endereco, IdMunicipio FROM tb_Responsavel_ZEV UNION ALL "
                                          "SELECT Nome, Endereco, IdMunicipio FROM tb_Representante_VELM WHERE "
                                          "MineradorCPF_CNPJ <> ?"),
                           {kCnpj}),
             outrasLinhas);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(texto(t, "txtReprNome"), QStringLiteral("JOSE MARIA"));
}

// A natural person that represents itself: its data comes from its own registration, and a change saved with
// Yes reaches its name (in the status bar too) and its headquarters.
void TstTelaRepresentantes::declaranteRepresentante()
{
    ProgramaTeste programa;
    armazena(kCpf, 2);
    JanelaRepresentantes janela;
    frmInfCadReprVELM* tela = janela.abre({kCpf, kAno});
    Teclado t{tela};
    programa.mensagens().responde({vbYes});
    t.digita(QStringLiteral("mskReprCPF"), QStringLiteral("11144477735"));
    QTest::mouseClick(t.campo(QStringLiteral("txtReprNome")), Qt::LeftButton);
    QCOMPARE(Textos(programa.mensagens()), QStringList{kPergunta185});
    QCOMPARE(texto(t, "txtReprNome"), QStringLiteral("ANA"));
    QCOMPARE(texto(t, "txtReprEndereco"), QStringLiteral("RUA 1"));
    QCOMPARE(texto(t, "txtReprFixo_1"), QStringLiteral("2222"));

    t.digita(QStringLiteral("txtReprNome"), QStringLiteral("ana maria"));
    t.digita(QStringLiteral("txtReprEndereco"), QStringLiteral("rua 1a"));
    programa.mensagens().limpa();
    programa.mensagens().responde({vbYes});
    t.botao(3);
    QCOMPARE(Textos(programa.mensagens()), (QStringList{kPergunta175, "Registro incluído."}));
    QCOMPARE(
        LinhasComNulo(QStringLiteral("SELECT m.Nome, e.IdEnderecoComplementar, e.Endereco FROM tb_Minerador m JOIN "
                                     "tb_Endereco_Complementar e USING (MineradorCPF_CNPJ, AnoBaseZev) ORDER BY 2")),
        (QStringList{"ANA MARIA|1|RUA 1A", "ANA MARIA|2|RUA 2"}));
    QCOMPARE(janela.status[3], QStringLiteral("ANA MARIA"));
    QCOMPARE(g.gstrNomeDeclarante, QStringLiteral("ANA MARIA"));
}

void TstTelaRepresentantes::exclusao()
{
    ProgramaTeste programa;
    armazenaRelatorio(kRelatorio);
    armazenaRelatorio(kOutroRelatorio);
    armazenaRepresentante(kRelatorio, kPessoa, QStringLiteral("JOSE"));
    armazenaRepresentante(kRelatorio, kTerceiro, QStringLiteral("PEDRO"));
    armazenaRepresentante(kOutroRelatorio, kPessoa, QStringLiteral("JOSE"));
    armazenaResponsavel(kPessoa);
    JanelaRepresentantes janela;
    frmInfCadReprVELM* tela = janela.abre();
    Teclado t{tela};
    t.clicaLinha(1);
    QCOMPARE(texto(t, "txtReprNome"), QStringLiteral("JOSE"));

    // No to the question keeps it.
    programa.mensagens().responde({vbNo});
    t.botao(5);
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Deseja excluir registro?"});
    QCOMPARE(programa.mensagens().ultima().buttons(), int(vbYesNo));
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbQuestion));
    QCOMPARE(programa.mensagens().ultima().title, kLegendaRepresentantes);
    QCOMPARE(LinhasComNulo(kRepresentantes).size(), 3);

    // Yes deletes the report's row alone: the person stays where another report and another role name it.
    programa.mensagens().limpa();
    programa.mensagens().responde({vbYes});
    t.botao(5);
    QCOMPARE(Textos(programa.mensagens()), (QStringList{"Deseja excluir registro?", "Registro excluído."}));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT MineradorCPF_CNPJ, RepresentanteVELMCPF FROM tb_Representante_VELM "
                                          "ORDER BY 1")),
             (QStringList{kCnpj + "|" + kTerceiro, kOutroRelatorio.declarante + "|" + kPessoa}));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT ResponsavelZevCPF FROM tb_Responsavel_ZEV")), QStringList{kPessoa});
    // The first one left is shown.
    QCOMPARE(texto(t, "txtReprNome"), QStringLiteral("PEDRO"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);

    // Deleting the last one leaves the empty screen ready for a new one.
    programa.mensagens().limpa();
    programa.mensagens().responde({vbYes});
    t.botao(5);
    QCOMPARE(Textos(programa.mensagens()), (QStringList{"Deseja excluir registro?", "Registro excluído."}));
    QCOMPARE(LinhasComNulo(kRepresentantes).size(), 1);
    QCOMPARE(texto(t, "txtReprNome"), QString());
    QVERIFY(t.campo(QStringLiteral("mskReprCPF"))->isEnabled());
    QCOMPARE(Foco(), QStringLiteral("mskReprCPF"));
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QCOMPARE(tela->OperacaoForm, 1);

    // Delete run from code with nothing listed says so.
    programa.mensagens().limpa();
    QVERIFY(!tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoExcluir));
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Não há registros a serem excluídos."});
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbInformation));
}

// clang-format off
void TstTelaRepresentantes::critica_data()
{
    QTest::addColumn<QStringList>("omitidos");
    QTest::addColumn<QStringList>("ajustes"); // "field=text" typed, "field>entry" chosen, after the full fill
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("campo");       // marked field; empty: the save passed
    QTest::addColumn<bool>("cor");
    QTest::addColumn<bool>("focado");
    const QStringList nada;
    QTest::newRow("CPF vazio") << nada << QStringList{"mskReprCPF="} << kObrigatorio << "mskReprCPF" << true << true;
    // Saved with the focus still in the field, the CPF was never left: the check refuses it.
    QTest::newRow("CPF inválido sem sair do campo") << nada << QStringList{"mskReprCPF=11144477736"}
                                                    << "CPF Inválido." << "mskReprCPF" << false << true;
    QTest::newRow("nome vazio") << nada << QStringList{"txtReprNome="} << kObrigatorio << "txtReprNome" << true
                                << true;
    QTest::newRow("nome de brancos") << nada << QStringList{"txtReprNome=   "} << kObrigatorio << "txtReprNome"
                                     << true << true;
    QTest::newRow("sem endereço nem caixa postal") << nada << QStringList{"txtReprEndereco=", "txtReprCaixaPostal="}
                                                   << kObrigatorio << "txtReprEndereco" << true << true;
    QTest::newRow("endereço de brancos sem caixa postal")
        << nada << QStringList{"txtReprEndereco=   ", "txtReprCaixaPostal="} << kObrigatorio << "txtReprEndereco"
        << true << true;
    QTest::newRow("caixa postal basta") << nada << QStringList{"txtReprEndereco=   "} << "Registro incluído." << ""
                                        << false << false;
    QTest::newRow("sem UF") << QStringList{"cmbDBUFRepr", "cmbDBMunicipioRepr"} << nada << kObrigatorio
                            << "cmbDBUFRepr" << true << false;
    QTest::newRow("outra UF sem município") << nada << QStringList{"cmbDBUFRepr>MG"} << kObrigatorio
                                            << "cmbDBMunicipioRepr" << true << false;
    QTest::newRow("CEP vazio") << nada << QStringList{"mskReprCep="} << kObrigatorio << "mskReprCep" << true << false;
    QTest::newRow("CEP de 6 dígitos") << nada << QStringList{"mskReprCep=130100"} << "CEP incompleto."
                                      << "mskReprCep" << true << false;
}
// clang-format on

void TstTelaRepresentantes::critica()
{
    QFETCH(QStringList, omitidos);
    QFETCH(QStringList, ajustes);
    QFETCH(QString, mensagem);
    QFETCH(QString, campo);
    QFETCH(bool, cor);
    QFETCH(bool, focado);
    ProgramaTeste programa;
    armazenaRelatorio(kRelatorio);
    JanelaRepresentantes janela;
    frmInfCadReprVELM* tela = janela.abre();
    Teclado t{tela};
    preencheRepresentante(t, kPessoa, omitidos);
    for (const QString& ajuste : ajustes) {
        const qsizetype escolha = ajuste.indexOf(u'>');
        if (escolha > 0)
            t.escolhe(ajuste.left(escolha), ajuste.mid(escolha + 1));
        else
            t.digita(ajuste.section(u'=', 0, 0), ajuste.section(u'=', 1));
    }
    t.botao(3);
    QCOMPARE(Textos(programa.mensagens()), QStringList{mensagem});
    if (campo.isEmpty()) {
        // An address of blanks is stored as none.
        QCOMPARE(LinhasComNulo(QStringLiteral("SELECT Endereco, CaixaPostal FROM tb_Representante_VELM")),
                 QStringList{"<null>|CX 12"});
        return;
    }
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(programa.mensagens().ultima().title, kLegendaRepresentantes);
    QWidget* marcado = t.campo(campo);
    const QColor fundo = qobject_cast<UCComboBox*>(marcado) ? qobject_cast<UCComboBox*>(marcado)->BackColor()
                                                            : marcado->palette().color(QPalette::Base);
    QCOMPARE(fundo == kCorErro, cor);
    if (focado)
        QCOMPARE(Foco(), campo);
    // Nothing stored, the screen still being edited with what was typed.
    QCOMPARE(LinhasComNulo(kRepresentantes), QStringList());
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
}

// clang-format off
void TstTelaRepresentantes::perguntaAoSair_data()
{
    QTest::addColumn<QString>("cep");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fechou");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QString>("gravado");
    const QString pergunta = QStringLiteral("Salvar alterações?");
    QTest::newRow("Sim") << "30110000" << int(vbYes) << true << QStringList{pergunta, "Registro alterado."}
                         << "RUA NOVA|30110-000";
    QTest::newRow("Não") << "30110000" << int(vbNo) << true << QStringList{pergunta} << "RUA VELHA|30000-000";
    QTest::newRow("Cancelar") << "30110000" << int(vbCancel) << false << QStringList{pergunta}
                              << "RUA VELHA|30000-000";
    // The save refused keeps the screen open with what was typed.
    QTest::newRow("Sim com recusa") << "301" << int(vbYes) << false << QStringList{pergunta, "CEP incompleto."}
                                    << "RUA VELHA|30000-000";
}
// clang-format on

void TstTelaRepresentantes::perguntaAoSair()
{
    QFETCH(QString, cep);
    QFETCH(int, resposta);
    QFETCH(bool, fechou);
    QFETCH(QStringList, mensagens);
    QFETCH(QString, gravado);
    ProgramaTeste programa;
    armazenaRelatorio(kRelatorio);
    armazenaRepresentante(kRelatorio, kPessoa, QStringLiteral("JOSE"));
    JanelaRepresentantes janela;
    frmInfCadReprVELM* tela = janela.abre();
    Teclado t{tela};
    t.digita(QStringLiteral("txtReprEndereco"), QStringLiteral("rua nova"));
    t.digita(QStringLiteral("mskReprCep"), cep);
    programa.mensagens().responde({resposta});
    QCOMPARE(janela.fechaTela(), fechou);
    QCOMPARE(Textos(programa.mensagens()), mensagens);
    QCOMPARE(programa.mensagens().mostradas().first().buttons(), int(vbYesNoCancel));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT Endereco, CEP FROM tb_Representante_VELM")), QStringList{gravado});
    if (!fechou) {
        QCOMPARE(texto(t, "txtReprEndereco"), QStringLiteral("RUA NOVA"));
        QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    }
}

// A propagation the database refuses takes the whole save back: the representative's row, the person's other
// rows, the screen still edited. The person procedures' error keeps their title.
void TstTelaRepresentantes::falhaNaGravacao()
{
    ProgramaTeste programa;
    armazenaRelatorio(kRelatorio);
    armazenaRepresentante(kRelatorio, kPessoa, QStringLiteral("JOSE"));
    armazenaResponsavel(kPessoa);
    ProgramaTeste::executa(QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE ON tb_Responsavel_ZEV "
                                          "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    const QStringList antes = LinhasComNulo(QStringLiteral("SELECT * FROM tb_Representante_VELM")) +
                              LinhasComNulo(QStringLiteral("SELECT * FROM tb_Responsavel_ZEV"));
    JanelaRepresentantes janela;
    frmInfCadReprVELM* tela = janela.abre();
    Teclado t{tela};
    t.digita(QStringLiteral("txtReprEndereco"), QStringLiteral("rua nova"));
    programa.mensagens().responde({vbYes});
    t.botao(3);
    QCOMPARE(programa.mensagens().quantidade(), 2);
    QCOMPARE(programa.mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(programa.mensagens().ultima().title, QStringLiteral("ZEV - Quelvarin"));
    QVERIFY2(programa.mensagens().ultima().text.contains(QStringLiteral("recusado")),
             qPrintable(programa.mensagens().ultima().text));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT * FROM tb_Representante_VELM")) +
                 LinhasComNulo(QStringLiteral("SELECT * FROM tb_Responsavel_ZEV")),
             antes);
    QCOMPARE(texto(t, "txtReprEndereco"), QStringLiteral("RUA NOVA"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    QCOMPARE(tela->OperacaoForm, 2);
}

// clang-format off
void TstTelaRepresentantes::layout_data()
{
    QTest::addColumn<bool>("armazenado");
    QTest::newRow("representantes-vazio") << false;
    QTest::newRow("representantes") << true;
}
// clang-format on

// Each state renders for a look at it (into the folder named by ZEV_CAPTURAS, when set) and passes the shared
// layout check.
void TstTelaRepresentantes::layout()
{
    QFETCH(bool, armazenado);
    ProgramaTeste programa;
    armazenaRelatorio(kRelatorio);
    if (armazenado) {
        armazenaRepresentante(kRelatorio, kPessoa, QStringLiteral("JOSÉ DA SILVA XAVIER"));
        armazenaRepresentante(kRelatorio, kTerceiro, QStringLiteral("PEDRO ÁLVARES"));
    }
    JanelaRepresentantes janela;
    frmInfCadReprVELM* tela = janela.abre();
    QVERIFY(tela);
    Captura(tela->parentWidget(), QString::fromLatin1(QTest::currentDataTag()));
    VERIFICA_LAYOUT(tela->parentWidget());
}

QTEST_MAIN(TstTelaRepresentantes)
#include "tst_telarepresentantes.moc"
