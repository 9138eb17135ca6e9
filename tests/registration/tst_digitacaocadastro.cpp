// Typing on the registration screens: what each field takes and makes of what is typed or pasted, Enter
// and Esc, the phone slots, the id field when it is left, the tab order, New from code and a click in the
// address grid.
#include "DadosCadastro.h"

#include <QClipboard>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

class TstDigitacaoCadastro : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        g.glngCorFundo = QColor(0xFF, 0xFF, 0xE1);
        g.glngCorErro = kCorErro;
    }
    void cleanup() { QTest::qWait(0); }
    void saidaDoId_data();
    void saidaDoId();
    void aberturaComIdInvalido_data();
    void aberturaComIdInvalido();
    void digitacao_data();
    void digitacao();
    void colagem_data();
    void colagem();
    void enterNasListas_data();
    void enterNasListas();
    void telefonesEEsc();
    void novoPorCodigo();
    void cliqueNaGradeVazia();
    void relatorioProvisorio();
};

// clang-format off
void TstDigitacaoCadastro::saidaDoId_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("focado");
    QTest::newRow("dígito errado") << "11144477736" << QStringList{"CPF Inválido."} << "MARIA"
                                   << "mskDBCPFPF";
    QTest::newRow("poucos dígitos") << "111" << QStringList{"CPF Inválido."} << "MARIA"
                                    << "mskDBCPFPF";
    QTest::newRow("pessoa de outro cadastro") << "52998224725" << QStringList{} << "JOSE"
                                              << "txtDBEnderecoPF";
    QTest::newRow("ninguém") << "11144477735" << QStringList{} << ""
                             << "txtDBEnderecoPF";
    QTest::newRow("vazio") << "" << QStringList{} << ""
                           << "txtDBEnderecoPF";
}
// clang-format on

void TstDigitacaoCadastro::saidaDoId()
{
    QFETCH(QString, digitado);
    QFETCH(QStringList, mensagens);
    QFETCH(QString, nome);
    QFETCH(QString, focado);
    ProgramaTeste programa;
    armazenaResponsavel(kOutroCpf);
    JanelaCadastro janela;
    Teclado t{janela.abreRelatorio(kCpf)};
    t.digita(QStringLiteral("txtDBNomePF"), QStringLiteral("maria"));
    t.digita(QStringLiteral("mskDBCPFPF"), digitado);
    QTest::mouseClick(t.campo(QStringLiteral("txtDBEnderecoPF")), Qt::LeftButton);
    QCOMPARE(Textos(programa.mensagens()), mensagens);
    QCOMPARE(t.campo<QLineEdit>("txtDBNomePF")->text(), nome);
    QCOMPARE(Foco(), focado);
}

void TstDigitacaoCadastro::aberturaComIdInvalido_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("focado");
    QTest::addColumn<QString>("campoId");
    QTest::newRow("pessoa física") << "111.444.777-36"
                                   << "CPF Inválido."
                                   << "txtDBNomePF"
                                   << "mskDBCPFPF";
    QTest::newRow("pessoa jurídica") << "11.222.333/0001-80"
                                     << "CNPJ Inválido."
                                     << "txtDBRazaoSocialPJ"
                                     << "mskDBCNPJPJ";
}

// A report whose id fails its check digits: the screen's activation checks the id and says so once, then puts the
// focus on the name; that move and the opener's own are no leaving of the id. Nor is closing the screen while the id
// has the focus.
void TstDigitacaoCadastro::aberturaComIdInvalido()
{
    QFETCH(QString, id);
    QFETCH(QString, mensagem);
    QFETCH(QString, focado);
    QFETCH(QString, campoId);
    ProgramaTeste programa;
    JanelaCadastro janela;
    TelaDeclarante* tela = janela.abreRelatorio(id);
    QCoreApplication::processEvents();
    QCOMPARE(Textos(programa.mensagens()), QStringList{mensagem});
    QCOMPARE(programa.mensagens().ultima().title, tela->windowTitle());
    QCOMPARE(Foco(), focado);

    QWidget* campo = tela->findChild<QWidget*>(campoId);
    QTest::mouseClick(campo, Qt::LeftButton);
    QVERIFY(campo->hasFocus());
    QVERIFY(janela.area->activeSubWindow()->close());
    QCoreApplication::processEvents();
    QCOMPARE(Textos(programa.mensagens()), QStringList{mensagem});
}

// clang-format off
void TstDigitacaoCadastro::digitacao_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<int>("tecla"); // a key pressed after the characters
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("focado");
    QTest::addColumn<QString>("botoes");
    QTest::newRow("telefone com ramal") << "txtDBFixoPF_0"
                                        << "(19)3333-0000x12X" << 0 << "(19)3333-0000x12X"
                                        << "txtDBFixoPF_0"
                                        << "0101";
    // Any other key moves on, as Enter does, and is dropped.
    QTest::newRow("telefone recusa letra") << "txtDBFixoPF_0"
                                           << "(19)3333-0000a" << 0 << "(19)3333-0000"
                                           << "txtDBFaxPF_0"
                                           << "0101";
    QTest::newRow("nome em maiúsculas") << "txtDBNomePF"
                                        << "maria" << 0 << "MARIA"
                                        << "txtDBNomePF"
                                        << "0101";
    QTest::newRow("e-mail em minúsculas") << "txtDBEMailPF"
                                          << "Ana@X.COM" << 0 << "ana@x.com"
                                          << "txtDBEMailPF"
                                          << "0101";
    QTest::newRow("Delete altera") << "txtDBBairroPF"
                                   << "" << int(Qt::Key_Delete) << ""
                                   << "txtDBBairroPF"
                                   << "0101";
    QTest::newRow("Enter avança") << "txtDBBairroPF"
                                  << "" << int(Qt::Key_Return) << ""
                                  << "cmbDBUFPF"
                                  << "1000";
    // Esc shows the stored address again and browses it, whatever the field made of the key: typing nothing, it
    // leaves the bar as the address shown sets it (the only address cannot be deleted).
    QTest::newRow("Esc mostra o gravado") << "txtDBBairroPF"
                                          << "" << int(Qt::Key_Escape) << ""
                                          << "txtDBBairroPF"
                                          << "1000";
    QTest::newRow("Esc no telefone avança") << "txtDBFixoPF_0"
                                            << "" << int(Qt::Key_Escape) << "1111"
                                            << "txtDBFaxPF_0"
                                            << "1000";
}
// clang-format on

void TstDigitacaoCadastro::digitacao()
{
    QFETCH(QString, campo);
    QFETCH(QString, teclas);
    QFETCH(int, tecla);
    QFETCH(QString, texto);
    QFETCH(QString, focado);
    QFETCH(QString, botoes);
    ProgramaTeste programa;
    armazena(kCpf, 1);
    JanelaCadastro janela;
    TelaDeclarante* tela = janela.abreRelatorio(kCpf, QStringLiteral("ANA"));
    Teclado t{tela};
    auto* caixa = t.campo<QLineEdit>(campo);
    QTest::mouseClick(caixa, Qt::LeftButton);
    caixa->clear();
    QTest::keyClicks(caixa, teclas);
    if (tecla != 0)
        QTest::keyClick(caixa, Qt::Key(tecla));
    QCOMPARE(caixa->text(), texto);
    QCOMPARE(Foco(), focado);
    QCOMPARE(Botoes(tela), botoes);
    QVERIFY(programa.mensagens().mostradas().isEmpty());
}

// clang-format off
void TstDigitacaoCadastro::colagem_data()
{
    // "Ctrl+V" pastes with the keyboard, "colar" as the context menu and the middle button paste.
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("via");
    QTest::addColumn<QString>("colado");
    QTest::addColumn<QString>("texto");
    QTest::newRow("nome em maiúsculas, sem controles") << "txtDBNomePF" << "Ctrl+V" << "ana\tmaria\r\n"
                                                        << "ANA MARIA";
    QTest::newRow("endereço colado pelo menu") << "txtDBEnderecoPF" << "colar" << "rua b, 5\n" << "RUA B, 5";
    QTest::newRow("e-mail em minúsculas") << "txtDBEMailPF" << "colar" << "Ana@X.COM" << "ana@x.com";
    QTest::newRow("telefone sem os brancos em volta") << "txtDBFixoPF_0" << "Ctrl+V" << " (19)3333-0000\r\n"
                                                      << "(19)3333-0000";
    QTest::newRow("telefone colado pelo menu") << "txtDBFaxPF_0" << "colar" << "(19)3333-0001" << "(19)3333-0001";
    QTest::newRow("CEP pela máscara") << "mskDBCepPF" << "colar" << "32600 000" << "32600-000";
}
// clang-format on

// Pasted text follows the field's typing rules and is an edit: the screen asks before dropping it. (A text with a
// character the field refuses is refused whole: the screen's tests of the shared rule tell it.)
void TstDigitacaoCadastro::colagem()
{
    QFETCH(QString, campo);
    QFETCH(QString, via);
    QFETCH(QString, colado);
    QFETCH(QString, texto);
    ProgramaTeste programa;
    armazena(kCpf, 1);
    JanelaCadastro janela;
    TelaDeclarante* tela = janela.abreRelatorio(kCpf, QStringLiteral("ANA"));
    Teclado t{tela};
    auto* caixa = t.campo<QLineEdit>(campo);
    QTest::mouseClick(caixa, Qt::LeftButton);
    caixa->selectAll();
    QApplication::clipboard()->setText(colado);
    if (via == QLatin1String("Ctrl+V"))
        QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
    else
        caixa->paste();
    QCOMPARE(caixa->text(), texto);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    QCOMPARE(tela->OperacaoForm, 2);

    programa.mensagens().responde({vbCancel});
    QVERIFY(!janela.fechaTela());
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Salvar alterações?"});
}

// clang-format off
void TstDigitacaoCadastro::enterNasListas_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("proximo");
    QTest::newRow("UF") << kCnpj << "cmbDBUFPJ" << "cmbDBMunicipioPJ";
    QTest::newRow("município") << kCnpj << "cmbDBMunicipioPJ" << "mskDBCepPJ";
    QTest::newRow("natureza jurídica") << kCnpj << "cmbDBNatJurPJ" << "cmbDBAtivPrincipalPJ";
    QTest::newRow("atividade principal") << kCnpj << "cmbDBAtivPrincipalPJ" << "txtDBEnderecoPJ";
    QTest::newRow("UF de pessoa física") << kCpf << "cmbDBUFPF" << "cmbDBMunicipioPF";
    QTest::newRow("município de pessoa física") << kCpf << "cmbDBMunicipioPF" << "mskDBCepPF";
}
// clang-format on

// Enter in a list moves on to the next field of the tab order, where typing goes on.
void TstDigitacaoCadastro::enterNasListas()
{
    QFETCH(QString, id);
    QFETCH(QString, lista);
    QFETCH(QString, proximo);
    ProgramaTeste programa;
    armazena(id, 1);
    JanelaCadastro janela;
    Teclado t{janela.abreRelatorio(id, QStringLiteral("ANA"))};
    QComboBox* combo = t.campo<UCComboBox>(lista)->cmbBox();
    combo->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(Foco(), proximo);
}

// New run from code takes the same steps as the button: the name normalised, the first phone slots, the
// focus in the address.
void TstDigitacaoCadastro::novoPorCodigo()
{
    ProgramaTeste programa;
    armazena(kCpf, 1);
    JanelaCadastro janela;
    TelaDeclarante* tela = janela.abreRelatorio(kCpf, QStringLiteral("ANA"));
    Teclado t{tela};
    t.slot(QStringLiteral("cmbDBFixoPF"), 2);
    t.campo<QLineEdit>("txtDBNomePF")->setText(QStringLiteral("  ana maria "));
    QVERIFY(tela->ToolbarZEV_ButtonClick(TelaCapitulo::BotaoNovo));
    QCOMPARE(t.campo<QLineEdit>("txtDBNomePF")->text(), QStringLiteral("ANA MARIA"));
    QVERIFY(t.campo(QStringLiteral("txtDBFixoPF_0"))->isVisible());
    QCOMPARE(Foco(), QStringLiteral("txtDBEnderecoPF"));
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
}

// A click in the empty grid of a new report fills nothing but shows the first phone slots again.
void TstDigitacaoCadastro::cliqueNaGradeVazia()
{
    ProgramaTeste programa;
    JanelaCadastro janela;
    TelaDeclarante* tela = janela.abreRelatorio(kCpf);
    Teclado t{tela};
    t.digita(QStringLiteral("txtDBNomePF"), QStringLiteral("maria"));
    t.slot(QStringLiteral("cmbDBCelularPF"), 1);
    QVERIFY(t.campo(QStringLiteral("txtDBCelularPF_1"))->isVisible());
    auto* visao = qobject_cast<QTableView*>(tela->findChild<GradeLista*>()->visao());
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->viewport()->rect().center());
    QVERIFY(t.campo(QStringLiteral("txtDBCelularPF_0"))->isVisible());
    QVERIFY(!t.campo(QStringLiteral("txtDBCelularPF_1"))->isVisible());
    QCOMPARE(t.campo<QLineEdit>("txtDBNomePF")->text(), QStringLiteral("MARIA"));
    QCOMPARE(tela->OperacaoForm, 1);
}

void TstDigitacaoCadastro::telefonesEEsc()
{
    ProgramaTeste programa;
    armazena(kCpf, 1);
    JanelaCadastro janela;
    TelaDeclarante* tela = janela.abreRelatorio(kCpf, QStringLiteral("ANA"));
    Teclado t{tela};
    const auto visiveis = [&t](const char* caixas) {
        QString s;
        for (int k = 0; k < 3; ++k)
            s += t.campo(QLatin1String(caixas) + u'_' + QString::number(k))->isVisible() ? u'1' : u'0';
        return s;
    };
    // The three stored numbers sit behind the slots; choosing a slot alone changes nothing.
    QCOMPARE(visiveis("txtDBFixoPF"), QStringLiteral("100"));
    t.slot(QStringLiteral("cmbDBFixoPF"), 2);
    QCOMPARE(visiveis("txtDBFixoPF"), QStringLiteral("001"));
    QCOMPARE(t.campo<QLineEdit>("txtDBFixoPF_2")->text(), QStringLiteral("3333"));
    QCOMPARE(Botoes(tela), QStringLiteral("1000"));

    // A second fax number typed behind "Fax 1" is stored beside the first.
    t.digita(QStringLiteral("txtDBFaxPF_0"), QStringLiteral("5555"));
    t.slot(QStringLiteral("cmbDBFaxPF"), 1);
    t.digita(QStringLiteral("txtDBFaxPF_1"), QStringLiteral("6666"));
    QCOMPARE(t.campo<QLineEdit>("txtDBFaxPF_0")->text(), QStringLiteral("5555"));
    t.botao(3);
    QCOMPARE(
        LinhasComNulo(QStringLiteral("SELECT TelefoneFixo3, TelefoneFax1, TelefoneFax2 FROM tb_Endereco_Complementar")),
        QStringList{"3333|5555|6666"});
    // The save shows the first slot of every kind again.
    QCOMPARE(visiveis("txtDBFixoPF"), QStringLiteral("100"));
    QCOMPARE(visiveis("txtDBFaxPF"), QStringLiteral("100"));

    // Esc shows the stored values again and browses them, as Undo does.
    t.digita(QStringLiteral("txtDBEnderecoPF"), QStringLiteral("rua x"));
    QTest::keyClick(t.campo(QStringLiteral("txtDBEnderecoPF")), Qt::Key_Escape);
    QCOMPARE(t.campo<QLineEdit>("txtDBEnderecoPF")->text(), QStringLiteral("RUA 1"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
}

void TstDigitacaoCadastro::relatorioProvisorio()
{
    ProgramaTeste programa;
    const QString provisorio = QStringLiteral("xx.xxx.xxx/xxxx-xx");
    armazena(provisorio, 1);
    JanelaCadastro janela;
    TelaDeclarante* tela = janela.abreRelatorio(provisorio, QStringLiteral("ANA"));
    Teclado t{tela};
    QVERIFY(!t.campo(QStringLiteral("mskDBCNPJPJ"))->isVisible());
    QVERIFY(t.campo(QStringLiteral("Text1"))->isVisible());
    QVERIFY(!t.campo(QStringLiteral("Text1"))->isEnabled());
    QCOMPARE(t.campo<QLineEdit>("Text1")->text(), provisorio);
    // Its id is no CNPJ and is not checked as one.
    t.digita(QStringLiteral("txtDBBairroPJ"), QStringLiteral("centro"));
    t.botao(3);
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Registro alterado."});
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT MineradorCPF_CNPJ, Bairro FROM tb_Endereco_Complementar")),
             QStringList{provisorio + "|CENTRO"});
}

QTEST_MAIN(TstDigitacaoCadastro)
#include "tst_digitacaocadastro.moc"
