// The report technician screen as a user works it: the chapter opened on a report with and without its
// technician, a technician typed in with each profession ("Outros" with its dialog) and saved, one taken
// over from another report or another person table, the save check's refusals, the screen left with
// changes, the technician taken off the report, the person's data carried on, and a write the database
// refuses. Typing, the dates and the layout are in tst_digitacaoresponsavelzev.
#include "PalcoResponsavel.h"

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

const QString kObrigatorio = QStringLiteral("Campo obrigatório não informado.");

QString textoDe(const Teclado& t, const QString& nome)
{
    if (auto* lista = qobject_cast<UCComboBox*>(t.campo(nome)))
        return lista->Text();
    return t.campo<QLineEdit>(nome)->text();
}

} // namespace

class TstTelaResponsavelZEV : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QTest::qWait(0); }
    void abertura_data();
    void abertura();
    void profissoes_data();
    void profissoes();
    void outrosArmazenado();
    void cpfDeOutroRelatorio_data();
    void cpfDeOutroRelatorio();
    void cpfDeOutraTabela_data();
    void cpfDeOutraTabela();
    void critica_data();
    void critica();
    void perguntaAoSair_data();
    void perguntaAoSair();
    void exclusao_data();
    void exclusao();
    void propagacao_data();
    void propagacao();
    void falhaNaGravacao();
};

// clang-format off
void TstTelaResponsavelZEV::abertura_data()
{
    QTest::addColumn<QStringList>("armazenado"); // the technician's columns; empty: the report names nobody
    QTest::addColumn<QStringList>("mostrados");  // name, profession, CREA, date, UF, municipality, CEP, mobile 3
    QTest::addColumn<QString>("opcao");          // the consent option chosen: "Sim", "Não" or ""
    QTest::newRow("sem responsável") << QStringList{} << QStringList{"", "", "", "__/__/____", "", "", "_____-___", ""}
                                     << "";
    QTest::newRow("responsável armazenado")
        << QStringList{"DivulgacaoDados=1"}
        << QStringList{"JOSE", "GEÓLOGO", "12/SP", "10/03/2008", "SP", "Campinas", "13010-000", "(19)9999-0003"}
        << "Sim";
    QTest::newRow("sem profissão, município nem resposta")
        << QStringList{"DivulgacaoDados=<null>", "IdMunicipio=<null>", "IdProfissao=<null>"}
        << QStringList{"JOSE", "", "12/SP", "10/03/2008", "", "", "13010-000", "(19)9999-0003"}
        << "";
    QTest::newRow("sem data da ART") << QStringList{"DivulgacaoDados=1"}
                                     << QStringList{"JOSE", "GEÓLOGO", "12/SP", "__/__/____", "SP", "Campinas",
                                                    "13010-000", "(19)9999-0003"}
                                     << "Sim";
    QTest::newRow("não divulga") << QStringList{"DivulgacaoDados=0"}
                                 << QStringList{"JOSE", "GEÓLOGO", "12/SP", "10/03/2008", "SP", "Campinas",
                                                "13010-000", "(19)9999-0003"}
                                 << "Não";
}
// clang-format on

void TstTelaResponsavelZEV::abertura()
{
    QFETCH(QStringList, armazenado);
    QFETCH(QStringList, mostrados);
    QFETCH(QString, opcao);
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    const bool tem = !armazenado.isEmpty();
    if (tem)
        armazenaTecnico(kRelatorio, armazenado);
    if (mostrados.at(3) == QLatin1String("__/__/____") && tem)
        ProgramaTeste::executa(QStringLiteral("UPDATE tb_Minerador SET ResponsavelZevDataArt = NULL"));
    frmInfCadRespTecZEV* tela = palco.janela.abre(kRelatorio);
    QVERIFY(tela);
    Teclado t{tela};
    QCOMPARE(tela->windowTitle(), kLegendaResponsavel);
    QCOMPARE(tela->ToolbarZEV()->objectName(), QStringLiteral("ToolbarRespZEV"));
    QCOMPARE(tela->botao(5)->toolTip(), QStringLiteral("Excluir Responsável"));
    QStringList vistos;
    for (const char* nome : {"txtRespNome", "cmbRespProfissao", "txtRespCREANumero", "mskRespDataElabZEV",
                             "cmbRespUFResp", "cmbRespMunicipio", "mskRespCEP", "txtRespCelular_2"})
        vistos << textoDe(t, QLatin1String(nome));
    QCOMPARE(vistos, mostrados);
    QCOMPARE(t.campo<CampoMascara>(QStringLiteral("mskRespCPFResp"))->texto(),
             tem ? kTecnico : QStringLiteral("___.___.___-__"));
    QCOMPARE(t.campo<QRadioButton>(QStringLiteral("OptSim"))->isChecked(), opcao == QLatin1String("Sim"));
    QCOMPARE(t.campo<QRadioButton>(QStringLiteral("OptNao"))->isChecked(), opcao == QStringLiteral("Não"));
    // A stored technician cannot change its CPF; an empty screen waits for one.
    QCOMPARE(t.campo(QStringLiteral("mskRespCPFResp"))->isEnabled(), !tem);
    QCOMPARE(Foco(), tem ? QStringLiteral("txtRespNome") : QStringLiteral("mskRespCPFResp"));
    QCOMPARE(tela->OperacaoForm, tem ? 0 : 1);
    QCOMPARE(Botoes(tela), tem ? QStringLiteral("0010") : QStringLiteral("0100"));
    QVERIFY(t.campo(QStringLiteral("Command1"))->isHidden());
    QVERIFY(palco.mensagens().mostradas().isEmpty());
}

// clang-format off
void TstTelaResponsavelZEV::profissoes_data()
{
    QTest::addColumn<QString>("profissao");
    QTest::addColumn<int>("dialogos");       // times the profession dialog opened
    QTest::addColumn<bool>("consentimento"); // the consent question shown
    QTest::addColumn<QString>("gravado");    // IdProfissao|DescProfissaoOutros|CONFEA_CREA|DivulgacaoDados
    QTest::newRow("engenheiro de minas") << "ENGENHEIRO DE MINAS" << 0 << true << "0|<null>|<null>|1";
    QTest::newRow("geólogo") << "GEÓLOGO" << 0 << true << "1|<null>|<null>|1";
    QTest::newRow("engenheiro geólogo") << "ENGENHEIRO GEÓLOGO" << 0 << true << "2|<null>|<null>|1";
    QTest::newRow("Outros") << "OUTRA" << 1 << false << "3|GEOFÍSICO|RESOLUÇÃO 1.010|<null>";
}
// clang-format on

// A new technician for a report without one, with each profession: "Outros" asks its name and the act in
// the dialog (and is not asked the consent); the person is inserted and the report points at it.
void TstTelaResponsavelZEV::profissoes()
{
    QFETCH(QString, profissao);
    QFETCH(int, dialogos);
    QFETCH(bool, consentimento);
    QFETCH(QString, gravado);
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    RespondeEspecificacao resposta(QStringLiteral("GEOFÍSICO "), QStringLiteral(" RESOLUÇÃO 1.010"));
    frmInfCadRespTecZEV* tela = palco.janela.abre(kRelatorio);
    Teclado t{tela};
    preencheTecnico(t, {}, profissao);
    QCOMPARE(resposta.aberturas, dialogos);
    if (dialogos > 0) {
        QVERIFY(resposta.comProfissao);
        QVERIFY(resposta.rotuloAto.endsWith(QStringLiteral("pela elaboração do ZEV:")));
    }
    QCOMPARE(t.campo(QStringLiteral("Command1"))->isHidden(), dialogos == 0);
    QCOMPARE(t.campo(QStringLiteral("fraProfissaoOutros"))->isHidden(), !consentimento);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));

    // Saved from the CPF field, which the save then disables: no lookup on the way out of it.
    t.campo(QStringLiteral("mskRespCPFResp"))->setFocus();
    t.botao(3);
    QCOMPARE(Textos(palco.mensagens()), QStringList{"Registro incluído."});
    QCOMPARE(palco.mensagens().ultima().icon(), int(vbInformation));
    QCOMPARE(palco.mensagens().ultima().title, kLegendaResponsavel);
    const QStringList partes = gravado.split(u'|');
    QCOMPARE(tecnicosGravados(),
             QStringList{kTecnico + "|JOSÉ DA SILVA|" + partes.mid(0, 3).join(u'|') +
                         "|CRE-12/SP|26|RUA B, 20|13010-000|4889|jose@a.com|(19)3333-1111|" + partes.at(3)});
    QCOMPARE(artGravada(), QStringList{kTecnico + "|ART 7|15/03/2008|11"});
    // Saved, the technician's CPF is fixed; Delete is on.
    QVERIFY(!t.campo(QStringLiteral("mskRespCPFResp"))->isEnabled());
    QCOMPARE(Botoes(tela), QStringLiteral("0010"));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(resposta.aberturas, dialogos);
}

// A stored "Outros" shows its entry and the button to reopen the dialog, without opening it; the dialog
// reopened from the button starts from the stored texts, and another profession drops the act.
void TstTelaResponsavelZEV::outrosArmazenado()
{
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    armazenaTecnico(kRelatorio,
                    {"IdProfissao=3", "DescProfissaoOutros=GEOFÍSICO", "CONFEA_CREA=LEI 1", "DivulgacaoDados=<null>"});
    RespondeEspecificacao resposta(QStringLiteral("-"), QStringLiteral("LEI 2"));
    frmInfCadRespTecZEV* tela = palco.janela.abre(kRelatorio);
    Teclado t{tela};
    QCOMPARE(textoDe(t, QStringLiteral("cmbRespProfissao")), QStringLiteral("OUTRA"));
    QCOMPARE(resposta.aberturas, 0);
    QVERIFY(!t.campo(QStringLiteral("Command1"))->isHidden());
    QVERIFY(t.campo(QStringLiteral("fraProfissaoOutros"))->isHidden());
    QCOMPARE(tela->especificacao().profissao, QStringLiteral("GEOFÍSICO"));
    QCOMPARE(tela->especificacao().ato, QStringLiteral("LEI 1"));

    QTest::mouseClick(t.campo<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(resposta.aberturas, 1);
    QCOMPARE(resposta.profissaoDada, QStringLiteral("GEOFÍSICO"));
    QCOMPARE(resposta.atoDado, QStringLiteral("LEI 1"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    t.botao(3);
    QCOMPARE(Textos(palco.mensagens()), QStringList{"Registro alterado."});
    QCOMPARE(tecnicosGravados().value(0).section(u'|', 2, 4), QStringLiteral("3|GEOFÍSICO|LEI 2"));

    // Geologist: no dialog, no button; the name of "Outros" goes, the act stays stored.
    t.escolhe(QStringLiteral("cmbRespProfissao"), QStringLiteral("GEÓLOGO"));
    QVERIFY(t.campo(QStringLiteral("Command1"))->isHidden());
    QVERIFY(tela->especificacao().ato.isEmpty());
    QTest::mouseClick(t.campo<QRadioButton>(QStringLiteral("OptNao")), Qt::LeftButton);
    palco.mensagens().limpa();
    t.botao(3);
    QCOMPARE(Textos(palco.mensagens()), QStringList{"Registro alterado."});
    QCOMPARE(tecnicosGravados().value(0).section(u'|', 2, 4), QStringLiteral("1|<null>|LEI 2"));
    QCOMPARE(resposta.aberturas, 1);
}

// clang-format off
void TstTelaResponsavelZEV::cpfDeOutroRelatorio_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("exclui"); // Delete pressed on the person recovered
    QTest::newRow("Sim") << int(vbYes) << false;
    QTest::newRow("Sim, e Excluir") << int(vbYes) << true;
    QTest::newRow("Não") << int(vbNo) << false;
}
// clang-format on

// The technician another report names: recovered for this report with this report's ART, and saved as the
// one person both reports share. Recovered, it shows as a stored person (Save and Delete, nothing to undo); this
// report names nobody yet, so Delete takes nothing away.
void TstTelaResponsavelZEV::cpfDeOutroRelatorio()
{
    QFETCH(int, resposta);
    QFETCH(bool, exclui);
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    criaRelatorio(kOutroRelatorio);
    armazenaTecnico(kOutroRelatorio);
    frmInfCadRespTecZEV* tela = palco.janela.abre(kRelatorio);
    Teclado t{tela};
    t.digita(QStringLiteral("txtRespARTNumero"), QStringLiteral("art 9"));
    t.digita(QStringLiteral("mskRespCPFResp"), kDigitosTecnico);
    palco.mensagens().responde({resposta});
    QTest::keyClick(t.campo(QStringLiteral("mskRespCPFResp")), Qt::Key_Tab);
    QCOMPARE(Textos(palco.mensagens()), QStringList{"Já existem dados cadastrados para este CPF/CNPJ na base de "
                                                    "dados deste aplicativo. Deseja recuperá-los?"});
    QCOMPARE(palco.mensagens().ultima().buttons(), int(vbYesNo));
    QCOMPARE(palco.mensagens().ultima().icon(), int(vbQuestion));
    QCOMPARE(palco.mensagens().ultima().title, kLegendaResponsavel);

    if (resposta == vbNo) {
        // Everything goes, the CPF typed too, and the screen waits for another one.
        QCOMPARE(t.campo<CampoMascara>(QStringLiteral("mskRespCPFResp"))->texto(), QStringLiteral("___.___.___-__"));
        QCOMPARE(textoDe(t, QStringLiteral("txtRespARTNumero")), QString());
        QCOMPARE(Foco(), QStringLiteral("mskRespCPFResp"));
        QCOMPARE(Botoes(tela), QStringLiteral("0101"));
        QCOMPARE(tela->OperacaoForm, 1);
        return;
    }
    QCOMPARE(textoDe(t, QStringLiteral("txtRespNome")), QStringLiteral("JOSE"));
    QCOMPARE(textoDe(t, QStringLiteral("cmbRespProfissao")), QStringLiteral("GEÓLOGO"));
    QCOMPARE(textoDe(t, QStringLiteral("cmbRespMunicipio")), QStringLiteral("Campinas"));
    QCOMPARE(textoDe(t, QStringLiteral("txtRespCelular_2")), QStringLiteral("(19)9999-0003"));
    // The ART belongs to this report: it stays as typed.
    QCOMPARE(textoDe(t, QStringLiteral("txtRespARTNumero")), QStringLiteral("ART 9"));
    QVERIFY(!t.campo(QStringLiteral("mskRespCPFResp"))->isEnabled());
    QCOMPARE(Botoes(tela), QStringLiteral("0110"));
    if (exclui) {
        palco.mensagens().limpa();
        t.botao(5);
        QCOMPARE(Textos(palco.mensagens()), QStringList{"Não há registros a serem excluídos."});
        QCOMPARE(artGravada(), QStringList{"<null>|<null>|<null>|<null>"});
        QCOMPARE(artGravada(kOutroRelatorio), QStringList{kTecnico + "|ART-1|10/03/2008|11"});
        QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Responsavel_ZEV")), QStringList{"1"});
        return;
    }

    t.digita(QStringLiteral("mskRespDataElabZEV"), QStringLiteral("01022008"));
    t.escolhe(QStringLiteral("cmbRespARTJurisdicao"), QStringLiteral("CREA-RJ"));
    t.digita(QStringLiteral("txtRespBairro"), QStringLiteral("cambui"));
    QTest::mouseClick(t.campo<QRadioButton>(QStringLiteral("OptNao")), Qt::LeftButton);
    palco.mensagens().limpa();
    t.botao(3);
    // The screen started empty, but the person was stored: it is changed, for both reports.
    QCOMPARE(Textos(palco.mensagens()), QStringList{"Registro alterado."});
    QCOMPARE(
        LinhasComNulo(QStringLiteral("SELECT count(*), max(Bairro), max(DivulgacaoDados) FROM tb_Responsavel_ZEV")),
        QStringList{"1|CAMBUI|0"});
    QCOMPARE(artGravada(), QStringList{kTecnico + "|ART 9|01/02/2008|19"});
    QCOMPARE(artGravada(kOutroRelatorio), QStringList{kTecnico + "|ART-1|10/03/2008|11"});
}

// clang-format off
void TstTelaResponsavelZEV::cpfDeOutraTabela_data()
{
    QTest::addColumn<int>("resposta");
    QTest::newRow("Sim") << int(vbYes);
    QTest::newRow("Não") << int(vbNo);
}
// clang-format on

// A mine technician of any report: name, address and contacts taken over, the profession and the CREA
// left as typed; saved with an address change, the change can be carried back to the mine technician.
void TstTelaResponsavelZEV::cpfDeOutraTabela()
{
    QFETCH(int, resposta);
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_Responsavel_Tecnico_Lavra (ResponsavelTecnicoLavraCPF, Nome, IdProfissao, NumeroCREA, "
        "Endereco, IdMunicipio, CEP, Email, TelefoneFax2) VALUES ('390.533.447-05', 'MARIA TECNICA', 2, '99/MG', "
        "'RUA DA MINA', 1417, '32600-000', 'maria@mina.com', '(31)3333-0002')"));
    frmInfCadRespTecZEV* tela = palco.janela.abre(kRelatorio);
    Teclado t{tela};
    t.escolhe(QStringLiteral("cmbRespProfissao"), QStringLiteral("ENGENHEIRO DE MINAS"));
    t.digita(QStringLiteral("mskRespCPFResp"), kDigitosTecnico);
    palco.mensagens().responde({resposta});
    QTest::keyClick(t.campo(QStringLiteral("mskRespCPFResp")), Qt::Key_Tab);
    QCOMPARE(Textos(palco.mensagens()), QStringList{"Já existem dados cadastrados para este CPF na base de dados "
                                                    "deste aplicativo. Deseja recuperá-los?"});
    if (resposta == vbNo) {
        QCOMPARE(t.campo<CampoMascara>(QStringLiteral("mskRespCPFResp"))->texto(), QStringLiteral("___.___.___-__"));
        QCOMPARE(textoDe(t, QStringLiteral("cmbRespProfissao")), QString());
        QCOMPARE(Foco(), QStringLiteral("mskRespCPFResp"));
        QCOMPARE(Botoes(tela), QStringLiteral("0101"));
        return;
    }
    QCOMPARE(textoDe(t, QStringLiteral("txtRespNome")), QStringLiteral("MARIA TECNICA"));
    QCOMPARE(textoDe(t, QStringLiteral("txtRespEndereco")), QStringLiteral("RUA DA MINA"));
    QCOMPARE(textoDe(t, QStringLiteral("cmbRespUFResp")), QStringLiteral("MG"));
    QCOMPARE(textoDe(t, QStringLiteral("cmbRespMunicipio")), QStringLiteral("Betim"));
    QCOMPARE(textoDe(t, QStringLiteral("txtRespFax_1")), QStringLiteral("(31)3333-0002"));
    QCOMPARE(textoDe(t, QStringLiteral("cmbRespProfissao")), QStringLiteral("ENGENHEIRO DE MINAS"));
    QCOMPARE(textoDe(t, QStringLiteral("txtRespCREANumero")), QString());
    QVERIFY(!t.campo(QStringLiteral("mskRespCPFResp"))->isEnabled());
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));

    t.digita(QStringLiteral("txtRespCREANumero"), QStringLiteral("99/MG"));
    t.escolhe(QStringLiteral("cmbRespCREAJurisdicao"), QStringLiteral("CREA-MG"));
    t.digita(QStringLiteral("txtRespEndereco"), QStringLiteral("rua nova"));
    palco.mensagens().limpa();
    palco.mensagens().responde({vbYes});
    t.botao(3);
    QCOMPARE(Textos(palco.mensagens()),
             (QStringList{"Deseja propagar as alterações efetuadas neste formulário para os demais formulários "
                          "eventualmente existentes neste ZEV?",
                          "Registro incluído."}));
    QCOMPARE(palco.mensagens().mostradas().first().buttons(), int(vbYesNo));
    QCOMPARE(palco.mensagens().mostradas().first().title, kLegendaResponsavel);
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT Nome, Endereco, IdMunicipio FROM tb_Responsavel_Tecnico_Lavra")),
             QStringList{"MARIA TECNICA|RUA NOVA|1417"});
    QCOMPARE(tecnicosGravados().value(0).section(u'|', 0, 7),
             kTecnico + QStringLiteral("|MARIA TECNICA|0|<null>|<null>|99/MG|11|RUA NOVA"));
}

// clang-format off
void TstTelaResponsavelZEV::critica_data()
{
    QTest::addColumn<QStringList>("omitidos");
    QTest::addColumn<QStringList>("ajustes");   // "field=text" typed, "field>" choice taken away, after the fill
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QStringList>("marcados");  // fields in the error colour
    QTest::addColumn<QString>("focado");        // empty: the focus stays where it was

    const QStringList nada;
    QTest::newRow("CPF vazio") << nada << QStringList{"mskRespCPFResp="} << kObrigatorio
                               << QStringList{"mskRespCPFResp"} << "mskRespCPFResp";
    // Typed and saved without leaving the field, which would have refused it.
    QTest::newRow("CPF inválido") << nada << QStringList{"mskRespCPFResp=39053344706"} << "CPF Inválido."
                                  << QStringList{} << "mskRespCPFResp";
    QTest::newRow("nome vazio") << nada << QStringList{"txtRespNome=   "} << kObrigatorio
                                << QStringList{"txtRespNome"} << "txtRespNome";
    QTest::newRow("só a profissão") << QStringList{"txtRespCREANumero", "cmbRespCREAJurisdicao"} << nada << kObrigatorio
                                    << QStringList{"txtRespCREANumero", "cmbRespCREAJurisdicao"} << "";
    QTest::newRow("só o número do CREA") << QStringList{"cmbRespProfissao", "cmbRespCREAJurisdicao"} << nada
                                         << kObrigatorio << QStringList{"cmbRespProfissao", "cmbRespCREAJurisdicao"}
                                         << "";
    QTest::newRow("CREA sem jurisdição") << QStringList{"cmbRespCREAJurisdicao"} << nada << kObrigatorio
                                         << QStringList{"cmbRespCREAJurisdicao"} << "";
    QTest::newRow("CREA sem profissão") << nada << QStringList{"cmbRespProfissao>"} << kObrigatorio
                                        << QStringList{"cmbRespProfissao"} << "";
    QTest::newRow("só o número da ART") << QStringList{"mskRespDataElabZEV", "cmbRespARTJurisdicao"} << nada
                                        << kObrigatorio << QStringList{"mskRespDataElabZEV", "cmbRespARTJurisdicao"}
                                        << "";
    QTest::newRow("ART sem data") << nada << QStringList{"mskRespDataElabZEV="} << kObrigatorio
                                  << QStringList{"mskRespDataElabZEV"} << "";
    QTest::newRow("ART sem jurisdição") << nada << QStringList{"cmbRespARTJurisdicao>"} << kObrigatorio
                                        << QStringList{"cmbRespARTJurisdicao"} << "";
    QTest::newRow("sem endereço nem caixa postal") << QStringList{"txtRespEndereco"} << nada << kObrigatorio
                                                   << QStringList{"txtRespEndereco"} << "txtRespEndereco";
    QTest::newRow("sem UF") << QStringList{"cmbRespUFResp", "cmbRespMunicipio"} << nada << kObrigatorio
                            << QStringList{"cmbRespUFResp"} << "";
    QTest::newRow("sem município") << QStringList{"cmbRespMunicipio"} << nada << kObrigatorio
                                   << QStringList{"cmbRespMunicipio"} << "";
    QTest::newRow("CEP vazio") << QStringList{"mskRespCEP"} << nada << kObrigatorio << QStringList{"mskRespCEP"} << "";
    QTest::newRow("CEP de 6 dígitos") << nada << QStringList{"mskRespCEP=130100"} << "CEP incompleto."
                                      << QStringList{"mskRespCEP"} << "";
    QTest::newRow("e-mail de brancos") << nada << QStringList{"txtRespEmail=   "} << kObrigatorio
                                       << QStringList{"txtRespEmail"} << "txtRespEmail";
    QTest::newRow("consentimento sem resposta") << QStringList{"OptSim"} << nada << kObrigatorio
        << QStringList{"fraProfissaoOutros", "lblProfissaoOutros", "OptSim", "OptNao"} << "";
    // Only the first fault reports.
    QTest::newRow("sem UF nem e-mail") << QStringList{"cmbRespUFResp", "cmbRespMunicipio", "txtRespEmail"} << nada
                                       << kObrigatorio << QStringList{"cmbRespUFResp"} << "";
    // Passes: all three of a group left empty, a post-office box for the address, an address of blanks.
    QTest::newRow("sem CREA nem ART") << QStringList{"cmbRespProfissao", "txtRespCREANumero", "cmbRespCREAJurisdicao",
                                                     "txtRespARTNumero", "mskRespDataElabZEV", "cmbRespARTJurisdicao"}
                                      << nada << "Registro incluído." << QStringList{} << "";
    QTest::newRow("caixa postal basta") << QStringList{"txtRespEndereco"} << QStringList{"txtRespCaixaPosta=12"}
                                        << "Registro incluído." << QStringList{} << "";
    QTest::newRow("endereço de brancos") << nada << QStringList{"txtRespEndereco=   "} << "Registro incluído."
                                         << QStringList{} << "";
}
// clang-format on

void TstTelaResponsavelZEV::critica()
{
    QFETCH(QStringList, omitidos);
    QFETCH(QStringList, ajustes);
    QFETCH(QString, mensagem);
    QFETCH(QStringList, marcados);
    QFETCH(QString, focado);
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    frmInfCadRespTecZEV* tela = palco.janela.abre(kRelatorio);
    Teclado t{tela};
    preencheTecnico(t, omitidos);
    for (const QString& ajuste : ajustes) {
        if (ajuste.endsWith(u'>'))
            QTest::keyClick(t.campo<UCComboBox>(ajuste.chopped(1))->cmbBox(), Qt::Key_Delete);
        else
            t.digita(ajuste.section(u'=', 0, 0), ajuste.section(u'=', 1));
    }
    const QString antes = Foco();
    t.botao(3);
    QCOMPARE(Textos(palco.mensagens()), QStringList{mensagem});
    if (mensagem == QStringLiteral("Registro incluído.")) {
        QCOMPARE(LinhasComNulo(QStringLiteral("SELECT count(*) FROM tb_Responsavel_ZEV")), QStringList{"1"});
        if (ajustes.contains(QStringLiteral("txtRespEndereco=   ")))
            QCOMPARE(LinhasComNulo(QStringLiteral("SELECT Endereco FROM tb_Responsavel_ZEV")), QStringList{"<null>"});
        return;
    }
    QCOMPARE(palco.mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(palco.mensagens().ultima().title, kLegendaResponsavel);
    QStringList vermelhos;
    for (QWidget* w : tela->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && fundoDe(w) == kCorErro)
            vermelhos << w->objectName();
    vermelhos.sort();
    marcados.sort();
    QCOMPARE(vermelhos, marcados);
    QCOMPARE(Foco(), focado.isEmpty() ? antes : focado);
    // Nothing stored, the screen still as typed.
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT count(*) FROM tb_Responsavel_ZEV")), QStringList{"0"});
    QCOMPARE(artGravada(), QStringList{"<null>|<null>|<null>|<null>"});
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    QCOMPARE(tela->OperacaoForm, 1);
}

// clang-format off
void TstTelaResponsavelZEV::perguntaAoSair_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fechou");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QString>("bairro"); // stored afterwards
    const QString pergunta = QStringLiteral("Salvar alterações?");
    QTest::newRow("Sim") << "txtRespBairro" << "vila nova" << int(vbYes) << true
                         << QStringList{pergunta, "Registro alterado."} << "VILA NOVA";
    QTest::newRow("Não") << "txtRespBairro" << "vila nova" << int(vbNo) << true << QStringList{pergunta} << "CENTRO";
    QTest::newRow("Cancelar") << "txtRespBairro" << "vila nova" << int(vbCancel) << false << QStringList{pergunta}
                              << "CENTRO";
    QTest::newRow("Sim sem o e-mail") << "txtRespEmail" << "" << int(vbYes) << false
                                      << QStringList{pergunta, "Campo obrigatório não informado."} << "CENTRO";
    // The date refused by the save keeps the screen open too.
    QTest::newRow("Sim com data futura") << "mskRespDataElabZEV" << "01012099" << int(vbYes) << false
                                         << QStringList{pergunta, "Data inválida."} << "CENTRO";
    // Leaving without saving checks nothing on the way out.
    QTest::newRow("Não com data futura") << "mskRespDataElabZEV" << "01012099" << int(vbNo) << true
                                         << QStringList{pergunta} << "CENTRO";
    QTest::newRow("Não com ART sem dígito") << "txtRespARTNumero" << "abc" << int(vbNo) << true << QStringList{pergunta}
                                          << "CENTRO";
}
// clang-format on

void TstTelaResponsavelZEV::perguntaAoSair()
{
    QFETCH(QString, campo);
    QFETCH(QString, texto);
    QFETCH(int, resposta);
    QFETCH(bool, fechou);
    QFETCH(QStringList, mensagens);
    QFETCH(QString, bairro);
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    armazenaTecnico(kRelatorio);
    frmInfCadRespTecZEV* tela = palco.janela.abre(kRelatorio);
    Teclado t{tela};
    if (campo != QLatin1String("txtRespBairro"))
        t.digita(QStringLiteral("txtRespBairro"), QStringLiteral("vila nova"));
    // The field typed last is still being edited when the screen is left.
    t.digita(campo, texto);
    palco.mensagens().responde({resposta});
    QCOMPARE(palco.janela.fechaTela(), fechou);
    QCOMPARE(Textos(palco.mensagens()), mensagens);
    QCOMPARE(palco.mensagens().mostradas().first().buttons(), int(vbYesNoCancel));
    QCOMPARE(palco.mensagens().mostradas().first().icon(), int(vbQuestion));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT Bairro FROM tb_Responsavel_ZEV")), QStringList{bairro});
    if (!fechou) {
        QCOMPARE(textoDe(t, QStringLiteral("txtRespBairro")), QStringLiteral("VILA NOVA"));
        QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    }
}

// clang-format off
void TstTelaResponsavelZEV::exclusao_data()
{
    QTest::addColumn<bool>("outroRelatorio"); // another report names the technician too
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<int>("pessoas");
    QTest::addColumn<QString>("apontado");
    const QString pergunta = QStringLiteral("Deseja excluir?");
    QTest::newRow("compartilhado") << true << int(vbYes) << QStringList{pergunta, "Registro excluído."} << 1
                                   << "<null>|ART-1|10/03/2008|11";
    QTest::newRow("só deste relatório") << false << int(vbYes) << QStringList{pergunta, "Registro excluído."} << 0
                                        << "<null>|ART-1|10/03/2008|11";
    QTest::newRow("Não") << false << int(vbNo) << QStringList{pergunta} << 1 << kTecnico + "|ART-1|10/03/2008|11";
}
// clang-format on

void TstTelaResponsavelZEV::exclusao()
{
    QFETCH(bool, outroRelatorio);
    QFETCH(int, resposta);
    QFETCH(QStringList, mensagens);
    QFETCH(int, pessoas);
    QFETCH(QString, apontado);
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    armazenaTecnico(kRelatorio);
    if (outroRelatorio) {
        criaRelatorio(kOutroRelatorio);
        armazenaTecnico(kOutroRelatorio);
    }
    frmInfCadRespTecZEV* tela = palco.janela.abre(kRelatorio);
    Teclado t{tela};
    palco.mensagens().responde({resposta});
    t.botao(5);
    QCOMPARE(Textos(palco.mensagens()), mensagens);
    QCOMPARE(palco.mensagens().mostradas().first().buttons(), int(vbYesNo));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT count(*) FROM tb_Responsavel_ZEV")),
             QStringList{QString::number(pessoas)});
    QCOMPARE(artGravada(), QStringList{apontado});
    if (outroRelatorio)
        QCOMPARE(artGravada(kOutroRelatorio), QStringList{kTecnico + "|ART-1|10/03/2008|11"});
    if (resposta == vbNo) {
        QCOMPARE(Botoes(tela), QStringLiteral("0010"));
        return;
    }
    // Emptied and waiting for another CPF; Save alone is on.
    QCOMPARE(t.campo<CampoMascara>(QStringLiteral("mskRespCPFResp"))->texto(), QStringLiteral("___.___.___-__"));
    QCOMPARE(textoDe(t, QStringLiteral("txtRespNome")), QString());
    QVERIFY(t.campo(QStringLiteral("mskRespCPFResp"))->isEnabled());
    QCOMPARE(Foco(), QStringLiteral("mskRespCPFResp"));
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    // Nothing left to delete: no success reported again.
    palco.mensagens().limpa();
    QVERIFY(!tela->ToolbarZEV_ButtonClick(5));
    QVERIFY(!Textos(palco.mensagens()).contains(QStringLiteral("Registro excluído.")));
}

// clang-format off
void TstTelaResponsavelZEV::propagacao_data()
{
    QTest::addColumn<QString>("campo");         // the field changed
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("resposta");          // to the question, when it is asked
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QString>("representante"); // the legal representative's row afterwards
    const QString pergunta = QStringLiteral("Deseja propagar as alterações efetuadas neste formulário para os demais "
                                            "formulários eventualmente existentes neste ZEV?");
    QTest::newRow("endereço, Sim") << "txtRespEndereco" << "rua c" << int(vbYes)
                                   << QStringList{pergunta, "Registro alterado."} << "JOSE|RUA C|4889|13010-000";
    QTest::newRow("endereço, Não") << "txtRespEndereco" << "rua c" << int(vbNo)
                                   << QStringList{pergunta, "Registro alterado."} << "JOSE|RUA DO REPR|1411|<null>";
    // The name always goes to every table that holds the CPF.
    QTest::newRow("nome, Não") << "txtRespNome" << "jose souza" << int(vbNo)
                               << QStringList{pergunta, "Registro alterado."} << "JOSE SOUZA|RUA DO REPR|1411|<null>";
    QTest::newRow("só o CREA") << "txtRespCREANumero" << "13/SP" << int(vbYes) << QStringList{"Registro alterado."}
                               << "JOSE|RUA DO REPR|1411|<null>";
}
// clang-format on

// The technician is also a legal representative of the report: a change of the person's own data offers to
// carry it to the representative; a change of the profession, CREA, ART or consent does not.
void TstTelaResponsavelZEV::propagacao()
{
    QFETCH(QString, campo);
    QFETCH(QString, texto);
    QFETCH(int, resposta);
    QFETCH(QStringList, mensagens);
    QFETCH(QString, representante);
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    armazenaTecnico(kRelatorio);
    RelatorioTeste(kRelatorio)
        .linha(QStringLiteral("tb_Representante_VELM"), {{QStringLiteral("RepresentanteVELMCPF"), kTecnico},
                                                         {QStringLiteral("Nome"), QStringLiteral("JOSE")},
                                                         {QStringLiteral("Endereco"), QStringLiteral("RUA DO REPR")},
                                                         {QStringLiteral("IdMunicipio"), 1411},
                                                         {QStringLiteral("CEP"), QVariant()}});
    frmInfCadRespTecZEV* tela = palco.janela.abre(kRelatorio);
    Teclado t{tela};
    t.digita(campo, texto);
    palco.mensagens().responde({resposta});
    t.botao(3);
    QCOMPARE(Textos(palco.mensagens()), mensagens);
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT Nome, Endereco, IdMunicipio, CEP FROM tb_Representante_VELM")),
             QStringList{representante});
}

// A write the database refuses at its last step leaves nothing behind and no success message; the error
// is titled as the person procedures' errors are, and the screen stays edited.
void TstTelaResponsavelZEV::falhaNaGravacao()
{
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    ProgramaTeste::executa(QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE OF ResponsavelZevCPF ON tb_Minerador "
                                          "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    frmInfCadRespTecZEV* tela = palco.janela.abre(kRelatorio);
    Teclado t{tela};
    preencheTecnico(t);
    t.botao(3);
    QCOMPARE(palco.mensagens().quantidade(), 1);
    QCOMPARE(palco.mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(palco.mensagens().ultima().title, QStringLiteral("ZEV - Quelvarin"));
    QVERIFY2(palco.mensagens().ultima().text.contains(QStringLiteral("recusado")),
             qPrintable(palco.mensagens().ultima().text));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT count(*) FROM tb_Responsavel_ZEV")), QStringList{"0"});
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    QVERIFY(t.campo(QStringLiteral("mskRespCPFResp"))->isEnabled());
}

QTEST_MAIN(TstTelaResponsavelZEV)
#include "tst_telaresponsavelzev.moc"
