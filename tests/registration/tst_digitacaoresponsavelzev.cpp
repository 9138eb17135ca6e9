// Typing on the report technician screen: what each field takes and makes of what is typed, the checks
// when the CPF, the numbers and the ART date are left, the phone slots and their keys, the lists' keys, the
// consent question following the CREA and ART data, Esc, the tab order, and the layout of the screen in
// its states (rendered to ZEV_CAPTURAS when that names a folder).
#include "PalcoResponsavel.h"
#include "VerificaLayout.h"

#include <QDate>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

class TstDigitacaoResponsavelZEV : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QTest::qWait(0); }
    void saidaDoCpf_data();
    void saidaDoCpf();
    void datas_data();
    void datas();
    void digitacao_data();
    void digitacao();
    void telefones();
    void listas();
    void consentimento();
    void esc();
    void ordemTabulacao();
    void recusasAlternadas();
    void layout_data();
    void layout();
    void cpfVazioNaoEncontra();
};

// clang-format off
void TstDigitacaoResponsavelZEV::saidaDoCpf_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QString>("nome");   // the name box afterwards (MARIA was typed before)
    QTest::addColumn<QString>("focado");
    QTest::newRow("dígito errado") << "39053344706" << QStringList{"CPF Inválido."} << "MARIA" << "mskRespCPFResp";
    QTest::newRow("onze dígitos iguais") << "11111111111" << QStringList{"CPF Inválido."} << "MARIA"
                                         << "mskRespCPFResp";
    QTest::newRow("dez dígitos") << "3905334470" << QStringList{"CPF Inválido."} << "MARIA" << "mskRespCPFResp";
    // Found nowhere: the name is the one stored for the CPF anywhere, none here.
    QTest::newRow("ninguém") << "39053344705" << QStringList{} << "" << "txtRespNome";
    QTest::newRow("vazio") << "" << QStringList{} << "" << "txtRespNome";
}
// clang-format on

void TstDigitacaoResponsavelZEV::saidaDoCpf()
{
    QFETCH(QString, digitado);
    QFETCH(QStringList, mensagens);
    QFETCH(QString, nome);
    QFETCH(QString, focado);
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    Teclado t{palco.janela.abre(kRelatorio)};
    t.digita(QStringLiteral("txtRespNome"), QStringLiteral("maria"));
    t.digita(QStringLiteral("mskRespCPFResp"), digitado);
    QTest::keyClick(t.campo(QStringLiteral("mskRespCPFResp")), Qt::Key_Tab);
    QCOMPARE(Textos(palco.mensagens()), mensagens);
    if (!mensagens.isEmpty()) {
        QCOMPARE(palco.mensagens().ultima().icon(), int(vbCritical));
        QCOMPARE(palco.mensagens().ultima().title, kLegendaResponsavel);
    }
    QCOMPARE(t.campo<QLineEdit>(QStringLiteral("txtRespNome"))->text(), nome);
    QCOMPARE(Foco(), focado);
    QVERIFY(t.campo(QStringLiteral("mskRespCPFResp"))->isEnabled());
}

// A person row stored without a CPF is never the person of an empty CPF field.
void TstDigitacaoResponsavelZEV::cpfVazioNaoEncontra()
{
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    InsereLinha(QStringLiteral("tb_Responsavel_ZEV"),
                {{QStringLiteral("ResponsavelZevCPF"), QStringLiteral("___.___.___-__")},
                 {QStringLiteral("Nome"), QStringLiteral("SEM CPF")},
                 {QStringLiteral("IdMunicipio"), 1}});
    Teclado t{palco.janela.abre(kRelatorio)};
    t.digita(QStringLiteral("txtRespNome"), QStringLiteral("maria"));
    t.campo(QStringLiteral("mskRespCPFResp"))->setFocus();
    QTest::keyClick(t.campo(QStringLiteral("mskRespCPFResp")), Qt::Key_Tab);
    QCOMPARE(Textos(palco.mensagens()), QStringList());
    QCOMPARE(t.campo<QLineEdit>(QStringLiteral("txtRespNome"))->text(), QString());
}

// clang-format off
void TstDigitacaoResponsavelZEV::datas_data()
{
    QTest::addColumn<QString>("digitada");
    QTest::addColumn<bool>("recusada");
    const QDate hoje = QDate::currentDate();
    QTest::newRow("29/02 de ano bissexto") << "29022008" << false;
    QTest::newRow("29/02 de ano comum") << "29022009" << true;
    QTest::newRow("antes de 1900") << "31121899" << true;
    QTest::newRow("amanhã") << hoje.addDays(1).toString(QStringLiteral("ddMMyyyy")) << true;
    QTest::newRow("hoje") << hoje.toString(QStringLiteral("ddMMyyyy")) << false;
    QTest::newRow("ano pela metade") << "120520" << true;
    QTest::newRow("mês 13") << "01132008" << true;
    QTest::newRow("vazia") << "" << false;
}
// clang-format on

// The ART date as it is left: a refused one stays typed, with the focus back on it.
void TstDigitacaoResponsavelZEV::datas()
{
    QFETCH(QString, digitada);
    QFETCH(bool, recusada);
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    Teclado t{palco.janela.abre(kRelatorio)};
    t.digita(QStringLiteral("mskRespDataElabZEV"), digitada);
    const QString texto = t.campo<CampoMascara>(QStringLiteral("mskRespDataElabZEV"))->texto();
    QTest::keyClick(t.campo(QStringLiteral("mskRespDataElabZEV")), Qt::Key_Tab);
    QCOMPARE(Textos(palco.mensagens()), recusada ? QStringList{"Data inválida."} : QStringList{});
    if (recusada) {
        QCOMPARE(palco.mensagens().ultima().icon(), int(vbCritical));
        QCOMPARE(palco.mensagens().ultima().title, kLegendaResponsavel);
    }
    QCOMPARE(Foco(), recusada ? QStringLiteral("mskRespDataElabZEV") : QStringLiteral("cmbRespARTJurisdicao"));
    QCOMPARE(t.campo<CampoMascara>(QStringLiteral("mskRespDataElabZEV"))->texto(), texto);
}

// clang-format off
void TstDigitacaoResponsavelZEV::digitacao_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<int>("tecla");        // pressed after the characters (0: none)
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("focado");
    QTest::addColumn<QStringList>("mensagens");
    const QStringList nada;
    const int tab = Qt::Key_Tab;
    const int enter = Qt::Key_Return;
    QTest::newRow("CREA em maiúsculas") << "txtRespCREANumero" << "cre-12/sp" << 0 << "CRE-12/SP"
                                        << "txtRespCREANumero" << nada;
    QTest::newRow("CREA recusa acento") << "txtRespCREANumero" << "12É" << 0 << "12" << "txtRespCREANumero" << nada;
    QTest::newRow("CREA sem dígito") << "txtRespCREANumero" << "abc" << tab << "ABC" << "txtRespCREANumero"
                                     << QStringList{"CREA inválido!"};
    QTest::newRow("ART sem dígito") << "txtRespARTNumero" << "abc" << tab << "ABC" << "txtRespARTNumero"
                                    << QStringList{"Número ART inválido!"};
    QTest::newRow("ART com dígito") << "txtRespARTNumero" << "abc1" << tab << "ABC1" << "mskRespDataElabZEV" << nada;
    QTest::newRow("ART, Enter avança") << "txtRespARTNumero" << "a1" << enter << "A1" << "mskRespDataElabZEV" << nada;
    QTest::newRow("nome aparado") << "txtRespNome" << "  joão " << tab << "JOÃO" << "cmbRespProfissao" << nada;
    QTest::newRow("endereço em maiúsculas") << "txtRespEndereco" << "rua ç" << 0 << "RUA Ç" << "txtRespEndereco"
                                            << nada;
    QTest::newRow("home page em minúsculas") << "txtRespEndInternet" << "WWW.A.COM" << tab << "www.a.com"
                                             << "txtRespEmail" << nada;
    QTest::newRow("e-mail, Enter ao telefone") << "txtRespEmail" << "Ana@X.COM" << enter << "ana@x.com"
                                               << "txtRespFixo_0" << nada;
    QTest::newRow("data só com dígitos") << "mskRespDataElabZEV" << "1a.5" << 0 << "15/__/____"
                                         << "mskRespDataElabZEV" << nada;
    QTest::newRow("telefone com ramal") << "txtRespFixo_0" << "(19)3333-0000.x12" << 0 << "(19)3333-0000.X12"
                                        << "txtRespFixo_0" << nada;
    QTest::newRow("fixo recusa letra e passa ao fax") << "txtRespFixo_0" << "12a" << 0 << "12" << "txtRespFax_0"
                                                      << nada;
    QTest::newRow("Enter no fixo passa ao fax") << "txtRespFixo_0" << "12" << enter << "12" << "txtRespFax_0" << nada;
    QTest::newRow("fax recusa letra e passa ao celular") << "txtRespFax_0" << "3b" << 0 << "3" << "txtRespCelular_0"
                                                         << nada;
    QTest::newRow("Enter no celular fica") << "txtRespCelular_0" << "9" << enter << "9" << "txtRespCelular_0" << nada;
    QTest::newRow("celular recusa letra e fica") << "txtRespCelular_0" << "9c" << 0 << "9" << "txtRespCelular_0"
                                                 << nada;
    QTest::newRow("Delete altera") << "txtRespBairro" << "" << int(Qt::Key_Delete) << "" << "txtRespBairro" << nada;
}
// clang-format on

void TstDigitacaoResponsavelZEV::digitacao()
{
    QFETCH(QString, campo);
    QFETCH(QString, teclas);
    QFETCH(int, tecla);
    QFETCH(QString, texto);
    QFETCH(QString, focado);
    QFETCH(QStringList, mensagens);
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    armazenaTecnico(kRelatorio);
    frmInfCadRespTecZEV* tela = palco.janela.abre(kRelatorio);
    Teclado t{tela};
    QCOMPARE(Botoes(tela), QStringLiteral("0010"));
    auto* caixa = t.campo<QLineEdit>(campo);
    QTest::mouseClick(caixa, Qt::LeftButton);
    caixa->selectAll();
    QTest::keyClick(caixa, Qt::Key_Delete);
    Teclado::teclas(caixa, teclas);
    if (tecla != 0)
        QTest::keyClick(caixa, Qt::Key(tecla));
    QCOMPARE(caixa->text(), texto);
    QCOMPARE(Foco(), focado);
    QCOMPARE(Textos(palco.mensagens()), mensagens);
    // Every key marks the stored technician changed, also one the field refuses.
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    QCOMPARE(tela->OperacaoForm, 2);
}

// One box of each phone kind is shown; the selector's second and third entries take the focus to their box,
// and each box keeps its number whichever is shown.
void TstDigitacaoResponsavelZEV::telefones()
{
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    armazenaTecnico(kRelatorio);
    frmInfCadRespTecZEV* tela = palco.janela.abre(kRelatorio);
    Teclado t{tela};
    QVERIFY(t.campo(QStringLiteral("txtRespFixo_0"))->isVisible());
    QVERIFY(!t.campo(QStringLiteral("txtRespFixo_2"))->isVisible());
    t.slot(QStringLiteral("cmbRespFixo"), 2);
    QVERIFY(t.campo(QStringLiteral("txtRespFixo_2"))->isVisible());
    QVERIFY(!t.campo(QStringLiteral("txtRespFixo_0"))->isVisible());
    QCOMPARE(Foco(), QStringLiteral("txtRespFixo_2"));
    Teclado::teclas(t.campo(QStringLiteral("txtRespFixo_2")), QStringLiteral("(19)2222-2222"));
    t.slot(QStringLiteral("cmbRespFixo"), 0);
    QVERIFY(t.campo(QStringLiteral("txtRespFixo_0"))->isVisible());
    QCOMPARE(Foco(), QStringLiteral("cmbRespFixo"));
    QCOMPARE(t.campo<QLineEdit>(QStringLiteral("txtRespFixo_0"))->text(), QStringLiteral("(19)3333-0000"));

    // A refused key in a fixed-phone box goes to the fax box shown.
    t.slot(QStringLiteral("cmbRespFax"), 1);
    t.slot(QStringLiteral("cmbRespCelular"), 2);
    QCOMPARE(t.campo<QLineEdit>(QStringLiteral("txtRespCelular_2"))->text(), QStringLiteral("(19)9999-0003"));
    t.digita(QStringLiteral("txtRespCelular_2"), QStringLiteral("(19)98888-7777"));
    QTest::keyClick(t.campo(QStringLiteral("txtRespFixo_0")), Qt::Key_Return);
    QCOMPARE(Foco(), QStringLiteral("txtRespFax_1"));

    t.botao(3);
    QCOMPARE(Textos(palco.mensagens()), QStringList{"Registro alterado."});
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT TelefoneFixo1, TelefoneFixo2, TelefoneFixo3, TelefoneCelular2, "
                                          "TelefoneCelular3 FROM tb_Responsavel_ZEV")),
             QStringList{"(19)3333-0000|<null>|(19)2222-2222|<null>|(19)98888-7777"});
}

// Delete takes the choice away from the profession and jurisdiction lists; Enter moves on from a list; a
// state lists its own municipalities only.
void TstDigitacaoResponsavelZEV::listas()
{
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    armazenaTecnico(kRelatorio);
    frmInfCadRespTecZEV* tela = palco.janela.abre(kRelatorio);
    Teclado t{tela};
    auto* jurisdicao = t.campo<UCComboBox>(QStringLiteral("cmbRespARTJurisdicao"));
    jurisdicao->setFocus();
    QTest::keyClick(jurisdicao->cmbBox(), Qt::Key_Delete);
    QCOMPARE(jurisdicao->ListIndex(), -1);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    // Without its jurisdiction the ART is incomplete: no consent asked.
    QVERIFY(t.campo(QStringLiteral("fraProfissaoOutros"))->isHidden());

    auto* profissao = t.campo<UCComboBox>(QStringLiteral("cmbRespProfissao"));
    profissao->setFocus();
    QTest::keyClick(profissao->cmbBox(), Qt::Key_Return);
    QCOMPARE(Foco(), QStringLiteral("txtRespCREANumero"));
    QCOMPARE(profissao->Text(), QStringLiteral("GEÓLOGO"));

    auto* municipio = t.campo<UCComboBox>(QStringLiteral("cmbRespMunicipio"));
    QCOMPARE(municipio->Text(), QStringLiteral("Campinas"));
    t.escolhe(QStringLiteral("cmbRespUFResp"), QStringLiteral("AC"));
    QCOMPARE(municipio->ListIndex(), -1);
    QCOMPARE(municipio->list(0), QStringLiteral("Acrelândia"));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT count(*) FROM tb_Municipio WHERE IdUF = 'AC'")),
             QStringList{QString::number(municipio->ListCount())});
}

// The consent question is asked while the CREA and ART data are complete and the profession is not
// "Outros"; hidden, it keeps the answer on the screen, and a save clears it and stores no answer.
void TstDigitacaoResponsavelZEV::consentimento()
{
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    armazenaTecnico(kRelatorio);
    RespondeEspecificacao resposta(QStringLiteral("GEOFÍSICO"), QStringLiteral("LEI 1"));
    frmInfCadRespTecZEV* tela = palco.janela.abre(kRelatorio);
    Teclado t{tela};
    QWidget* pergunta = t.campo(QStringLiteral("fraProfissaoOutros"));
    auto* sim = t.campo<QRadioButton>(QStringLiteral("OptSim"));
    QVERIFY(!pergunta->isHidden());
    t.digita(QStringLiteral("txtRespCREANumero"), QString());
    QVERIFY(pergunta->isHidden());
    QVERIFY(sim->isChecked());
    t.digita(QStringLiteral("txtRespCREANumero"), QStringLiteral("12"));
    QVERIFY(!pergunta->isHidden());
    t.escolhe(QStringLiteral("cmbRespProfissao"), QStringLiteral("OUTRA"));
    QCOMPARE(resposta.aberturas, 1);
    QVERIFY(pergunta->isHidden());
    t.escolhe(QStringLiteral("cmbRespProfissao"), QStringLiteral("GEÓLOGO"));
    QVERIFY(!pergunta->isHidden());

    // An ART left out altogether: no question, and no answer stored.
    t.digita(QStringLiteral("txtRespARTNumero"), QString());
    QTest::keyClick(t.campo<UCComboBox>(QStringLiteral("cmbRespARTJurisdicao"))->cmbBox(), Qt::Key_Delete);
    t.digita(QStringLiteral("mskRespDataElabZEV"), QString());
    QVERIFY(pergunta->isHidden());
    t.botao(3);
    QCOMPARE(Textos(palco.mensagens()), QStringList{"Registro alterado."});
    QVERIFY(!sim->isChecked());
    QVERIFY(!t.campo<QRadioButton>(QStringLiteral("OptNao"))->isChecked());
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT DivulgacaoDados FROM tb_Responsavel_ZEV")), QStringList{"<null>"});
    QCOMPARE(artGravada(), QStringList{kTecnico + "|<null>|<null>|<null>"});

    // The check's mark on the question goes with a click on an answer.
    t.digita(QStringLiteral("txtRespARTNumero"), QStringLiteral("9"));
    t.digita(QStringLiteral("mskRespDataElabZEV"), QStringLiteral("01022008"));
    t.escolhe(QStringLiteral("cmbRespARTJurisdicao"), QStringLiteral("CREA-SP"));
    palco.mensagens().limpa();
    t.botao(3);
    QCOMPARE(Textos(palco.mensagens()), QStringList{"Campo obrigatório não informado."});
    QCOMPARE(fundoDe(sim), kCorErro);
    QTest::mouseClick(sim, Qt::LeftButton);
    for (const char* nome : {"fraProfissaoOutros", "lblProfissaoOutros", "OptSim", "OptNao"})
        QCOMPARE(fundoDe(t.campo(QLatin1String(nome))), kCorBotao);
}

// Esc shows the stored technician again and browses it; on a report without one it empties the screen, as Undo
// does.
void TstDigitacaoResponsavelZEV::esc()
{
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    armazenaTecnico(kRelatorio);
    frmInfCadRespTecZEV* tela = palco.janela.abre(kRelatorio);
    Teclado t{tela};
    t.digita(QStringLiteral("txtRespNome"), QStringLiteral("outro"));
    t.digita(QStringLiteral("txtRespCREANumero"), QStringLiteral("99"));
    QTest::keyClick(t.campo(QStringLiteral("txtRespCREANumero")), Qt::Key_Escape);
    QCOMPARE(t.campo<QLineEdit>(QStringLiteral("txtRespNome"))->text(), QStringLiteral("JOSE"));
    QCOMPARE(t.campo<QLineEdit>(QStringLiteral("txtRespCREANumero"))->text(), QStringLiteral("12/SP"));
    QCOMPARE(Botoes(tela), QStringLiteral("0010"));
    QVERIFY(palco.janela.fechaTela());
    QCOMPARE(Textos(palco.mensagens()), QStringList());
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT Nome FROM tb_Responsavel_ZEV")), QStringList{"JOSE"});

    criaRelatorio(kOutroRelatorio);
    tela = palco.janela.abre(kOutroRelatorio);
    t = Teclado{tela};
    t.digita(QStringLiteral("txtRespNome"), QStringLiteral("outro"));
    QTest::keyClick(t.campo(QStringLiteral("txtRespNome")), Qt::Key_Escape);
    QCOMPARE(t.campo<QLineEdit>(QStringLiteral("txtRespNome"))->text(), QString());
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QCOMPARE(tela->OperacaoForm, 1);

    // Undo there too: the empty screen, the focus on the CPF.
    t.digita(QStringLiteral("txtRespBairro"), QStringLiteral("centro"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    t.botao(7);
    QCOMPARE(t.campo<QLineEdit>(QStringLiteral("txtRespBairro"))->text(), QString());
    QCOMPARE(Foco(), QStringLiteral("mskRespCPFResp"));
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
}

// Tab runs through the fields in the order of the screen's table, one box of each phone kind.
void TstDigitacaoResponsavelZEV::ordemTabulacao()
{
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    QVERIFY(palco.janela.abre(kRelatorio));
    QCOMPARE(Foco(), QStringLiteral("mskRespCPFResp"));
    QStringList ordem{Foco()};
    for (int i = 0; i < 21; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ordem << Foco();
    }
    QCOMPARE(ordem, (QStringList{"mskRespCPFResp",     "txtRespNome",           "cmbRespProfissao",
                                 "txtRespCREANumero",  "cmbRespCREAJurisdicao", "txtRespARTNumero",
                                 "mskRespDataElabZEV", "cmbRespARTJurisdicao",  "txtRespEndereco",
                                 "txtRespBairro",      "cmbRespUFResp",         "cmbRespMunicipio",
                                 "mskRespCEP",         "txtRespCaixaPosta",     "txtRespEndInternet",
                                 "txtRespEmail",       "cmbRespFixo",           "txtRespFixo_0",
                                 "cmbRespFax",         "txtRespFax_0",          "cmbRespCelular",
                                 "txtRespCelular_0"}));
    QVERIFY(palco.mensagens().mostradas().isEmpty());
}

// clang-format off
void TstDigitacaoResponsavelZEV::recusasAlternadas()
{
    // Two numbers that are no numbers (the ART one left while a list was open, so never looked at): leaving the
    // CREA number for the ART number refuses the CREA number once, and the focus stays there.
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    Teclado t{palco.janela.abre(kRelatorio)};
    t.campo<QLineEdit>(QStringLiteral("txtRespARTNumero"))->setText(QStringLiteral("xyz"));
    t.digita(QStringLiteral("txtRespCREANumero"), QStringLiteral("abc"));
    QTest::mouseClick(t.campo(QStringLiteral("txtRespARTNumero")), Qt::LeftButton);
    QCOMPARE(Textos(palco.mensagens()), QStringList{"CREA inválido!"});
    QCOMPARE(Foco(), QStringLiteral("txtRespCREANumero"));
}

void TstDigitacaoResponsavelZEV::layout_data()
{
    QTest::addColumn<QStringList>("armazenado"); // empty: the report names nobody
    QTest::newRow("responsavel-novo") << QStringList{};
    QTest::newRow("responsavel-armazenado") << QStringList{"CaixaPostal=CP 123", "HomePage=www.exemplo.com.br"};
    QTest::newRow("responsavel-outros") << QStringList{"IdProfissao=3", "DescProfissaoOutros=GEOFÍSICO"};
}
// clang-format on

// The screen in its states, as the main window shows it, passes the shared layout check.
void TstDigitacaoResponsavelZEV::layout()
{
    QFETCH(QStringList, armazenado);
    PalcoResponsavel palco;
    criaRelatorio(kRelatorio);
    if (!armazenado.isEmpty())
        armazenaTecnico(kRelatorio, armazenado);
    frmInfCadRespTecZEV* tela = palco.janela.abre(kRelatorio);
    Captura(tela->parentWidget(), QString::fromLatin1(QTest::currentDataTag()));
    VERIFICA_LAYOUT(tela->parentWidget());
}

QTEST_MAIN(TstDigitacaoResponsavelZEV)
#include "tst_digitacaoresponsavelzev.moc"
