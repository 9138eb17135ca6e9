// Typing on the legal representatives screen: what each field takes and makes of what is typed, Enter, the
// phone slots, the CPF field when it is left, Esc, Undo and a move in the list while editing, and the tab
// order.
#include "PalcoRepresentantes.h"

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

class TstDigitacaoRepresentantes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        g.glngCorFundo = QColor(0xFF, 0xFF, 0xE1);
        g.glngCorErro = kCorErro;
    }
    void cleanup() { QTest::qWait(0); }
    void saidaDoCpf_data();
    void saidaDoCpf();
    void cpfAoFechar();
    void digitacao_data();
    void digitacao();
    void telefones();
    void descarteDeAlteracoes_data();
    void descarteDeAlteracoes();
    void escNoCpfDeUmNovo();
    void ordemTabulacao_data();
    void ordemTabulacao();
};

// clang-format off
void TstDigitacaoRepresentantes::saidaDoCpf_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("focado");
    const QStringList invalido{"CPF Inválido."};
    QTest::newRow("dígito errado") << "11144477736" << invalido << "MARIA" << "mskReprCPF";
    QTest::newRow("poucos dígitos") << "111" << invalido << "MARIA" << "mskReprCPF";
    QTest::newRow("vazio") << "" << QStringList{} << "" << "txtReprEndereco";
    // Held where the person look-up does not reach (no municipality), but the name search does.
    QTest::newRow("só o nome conhecido") << "52998224725" << QStringList{} << "JOSE" << "txtReprEndereco";
    QTest::newRow("ninguém") << "39053344705" << QStringList{} << "" << "txtReprEndereco";
}
// clang-format on

void TstDigitacaoRepresentantes::saidaDoCpf()
{
    QFETCH(QString, digitado);
    QFETCH(QStringList, mensagens);
    QFETCH(QString, nome);
    QFETCH(QString, focado);
    ProgramaTeste programa;
    armazenaRelatorio(kRelatorio);
    ProgramaTeste::executa(
        QStringLiteral("INSERT INTO tb_Responsavel_ZEV (ResponsavelZevCPF, Nome) VALUES ('%1', 'JOSE')").arg(kPessoa));
    JanelaRepresentantes janela;
    Teclado t{janela.abre()};
    t.digita(QStringLiteral("txtReprNome"), QStringLiteral("maria"));
    t.digita(QStringLiteral("mskReprCPF"), digitado);
    QTest::mouseClick(t.campo(QStringLiteral("txtReprEndereco")), Qt::LeftButton);
    QCOMPARE(Textos(programa.mensagens()), mensagens);
    if (!mensagens.isEmpty()) {
        QCOMPARE(programa.mensagens().ultima().icon(), int(vbCritical));
        QCOMPARE(programa.mensagens().ultima().title, kLegendaRepresentantes);
    }
    QCOMPARE(t.campo<QLineEdit>("txtReprNome")->text(), nome);
    QCOMPARE(Foco(), focado);
}

// Closing the screen takes the focus from the CPF field without leaving it for another field: no look-up.
void TstDigitacaoRepresentantes::cpfAoFechar()
{
    ProgramaTeste programa;
    armazenaRelatorio(kRelatorio);
    JanelaRepresentantes janela;
    Teclado t{janela.abre()};
    t.digita(QStringLiteral("mskReprCPF"), QStringLiteral("111"));
    programa.mensagens().responde({vbNo});
    QVERIFY(janela.fechaTela());
    QCOMPARE(Textos(programa.mensagens()), QStringList{"Salvar alterações?"});
}

// clang-format off
void TstDigitacaoRepresentantes::digitacao_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<int>("tecla"); // a key pressed after the characters
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("focado");
    QTest::addColumn<QString>("botoes");
    QTest::newRow("telefone com ramal") << "txtReprFixo_0" << "(19)3333-0000x12" << 0 << "(19)3333-0000X12"
                                        << "txtReprFixo_0" << "0101";
    // Any other key moves on, as Enter does, and is dropped: the screen is edited all the same.
    QTest::newRow("telefone recusa letra") << "txtReprFixo_0" << "(19)3333a" << 0 << "(19)3333"
                                           << "cmbReprFax" << "0101";
    QTest::newRow("telefone recusa branco") << "txtReprFax_0" << "(19) " << 0 << "(19)"
                                            << "cmbReprCelular" << "0101";
    QTest::newRow("nome em maiúsculas") << "txtReprNome" << "maria" << 0 << "MARIA" << "txtReprNome" << "0101";
    QTest::newRow("caixa postal em maiúsculas") << "txtReprCaixaPostal" << "cx 1" << 0 << "CX 1"
                                                << "txtReprCaixaPostal" << "0101";
    QTest::newRow("e-mail em minúsculas") << "txtReprEMail" << "Ana@X.COM" << 0 << "ana@x.com" << "txtReprEMail"
                                          << "0101";
    QTest::newRow("Delete altera") << "txtReprBairro" << "" << int(Qt::Key_Delete) << "" << "txtReprBairro"
                                   << "0101";
    QTest::newRow("Enter avança") << "txtReprBairro" << "" << int(Qt::Key_Return) << "" << "cmbDBUFRepr" << "1010";
    QTest::newRow("Enter no último telefone") << "txtReprCelular_0" << "" << int(Qt::Key_Return) << ""
                                              << "ToolbarRepVELM_1" << "1010";
}
// clang-format on

void TstDigitacaoRepresentantes::digitacao()
{
    QFETCH(QString, campo);
    QFETCH(QString, teclas);
    QFETCH(int, tecla);
    QFETCH(QString, texto);
    QFETCH(QString, focado);
    QFETCH(QString, botoes);
    ProgramaTeste programa;
    armazenaRelatorio(kRelatorio);
    armazenaRepresentante(kRelatorio, kPessoa, QStringLiteral("JOSE"));
    JanelaRepresentantes janela;
    frmInfCadReprVELM* tela = janela.abre();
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

// Each selector shows one box of its kind, whose number stays in it; choosing a slot and Enter in a
// selector are no edits.
void TstDigitacaoRepresentantes::telefones()
{
    ProgramaTeste programa;
    armazenaRelatorio(kRelatorio);
    armazenaRepresentante(kRelatorio, kPessoa, QStringLiteral("JOSE"));
    JanelaRepresentantes janela;
    frmInfCadReprVELM* tela = janela.abre();
    Teclado t{tela};
    const auto visiveis = [&t](const char* caixas) {
        QString s;
        for (int k = 0; k < 3; ++k)
            s += t.campo(QLatin1String(caixas) + u'_' + QString::number(k))->isVisible() ? u'1' : u'0';
        return s;
    };
    QCOMPARE(visiveis("txtReprFax"), QStringLiteral("100"));
    t.slot(QStringLiteral("cmbReprFax"), 2);
    QCOMPARE(visiveis("txtReprFax"), QStringLiteral("001"));
    QCOMPARE(t.campo<QLineEdit>("txtReprFax_2")->text(), QStringLiteral("(31)3333-0013"));
    t.slot(QStringLiteral("cmbReprFax"), 0);
    QCOMPARE(visiveis("txtReprFax"), QStringLiteral("100"));
    QCOMPARE(t.campo<QLineEdit>("txtReprFax_2")->text(), QStringLiteral("(31)3333-0013"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));

    QTest::keyClick(t.campo<QComboBox>("cmbReprFixo"), Qt::Key_Return);
    QCOMPARE(Foco(), QStringLiteral("txtReprFixo_0"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
}

// clang-format off
void TstDigitacaoRepresentantes::descarteDeAlteracoes_data()
{
    QTest::addColumn<QString>("como");
    QTest::addColumn<QString>("nome");   // shown afterwards
    QTest::addColumn<QString>("botoes"); // afterwards
    // Esc shows the row again and browses it, as Undo does; nothing is left to save.
    QTest::newRow("Esc") << "Esc" << "JOSE" << "1010";
    QTest::newRow("Cancelar") << "Cancelar" << "JOSE" << "1010";
    // A move in the list asks first; answered No, it drops the changes.
    QTest::newRow("outra linha") << "linha" << "PEDRO" << "1010";
}
// clang-format on

void TstDigitacaoRepresentantes::descarteDeAlteracoes()
{
    QFETCH(QString, como);
    QFETCH(QString, nome);
    QFETCH(QString, botoes);
    ProgramaTeste programa;
    armazenaRelatorio(kRelatorio);
    armazenaRepresentante(kRelatorio, kPessoa, QStringLiteral("JOSE"));
    armazenaRepresentante(kRelatorio, kTerceiro, QStringLiteral("PEDRO"));
    JanelaRepresentantes janela;
    frmInfCadReprVELM* tela = janela.abre();
    Teclado t{tela};
    t.clicaLinha(1);
    t.digita(QStringLiteral("txtReprNome"), QStringLiteral("outro"));
    t.digita(QStringLiteral("txtReprEndereco"), QStringLiteral("rua x"));
    if (como == QLatin1String("Esc"))
        QTest::keyClick(t.campo(QStringLiteral("txtReprEndereco")), Qt::Key_Escape);
    else if (como == QLatin1String("Cancelar"))
        t.botao(7);
    else {
        programa.mensagens().responde({vbNo});
        t.clicaLinha(0);
    }
    QCOMPARE(t.campo<QLineEdit>("txtReprNome")->text(), nome);
    QCOMPARE(t.campo<QLineEdit>("txtReprEndereco")->text(), QStringLiteral("RUA VELHA"));
    QCOMPARE(Botoes(tela), botoes);
    QVERIFY(janela.fechaTela());
    QCOMPARE(Textos(programa.mensagens()),
             como == QLatin1String("linha") ? QStringList{"Salvar alterações?"} : QStringList{});
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT Nome FROM tb_Representante_VELM ORDER BY 1")),
             (QStringList{"JOSE", "PEDRO"}));
}

// Esc in the CPF field of a new representative shows the list's row, whose CPF is fixed again: taking the
// focus from the field is no leaving it, so nothing is looked up.
void TstDigitacaoRepresentantes::escNoCpfDeUmNovo()
{
    ProgramaTeste programa;
    armazenaRelatorio(kRelatorio);
    armazenaRepresentante(kRelatorio, kPessoa, QStringLiteral("JOSE"));
    JanelaRepresentantes janela;
    frmInfCadReprVELM* tela = janela.abre();
    Teclado t{tela};
    t.botao(1);
    t.digita(QStringLiteral("mskReprCPF"), QStringLiteral("390"));
    QTest::keyClick(t.campo(QStringLiteral("mskReprCPF")), Qt::Key_Escape);
    QCOMPARE(t.campo<CampoMascara>("mskReprCPF")->texto(), kPessoa);
    QVERIFY(!t.campo(QStringLiteral("mskReprCPF"))->isEnabled());
    QCOMPARE(t.campo<QLineEdit>("txtReprNome")->text(), QStringLiteral("JOSE"));
    QVERIFY(programa.mensagens().mostradas().isEmpty());
    QVERIFY(janela.fechaTela());
    QVERIFY(programa.mensagens().mostradas().isEmpty());
}

// clang-format off
void TstDigitacaoRepresentantes::ordemTabulacao_data()
{
    QTest::addColumn<int>("slotFixo");
    // The stops Tab reaches from the CPF field; each kind's hidden phone boxes are passed over.
    QTest::addColumn<QStringList>("ordem");
    const QStringList inicio{"mskReprCPF", "txtReprNome", "txtReprEndereco", "txtReprBairro", "cmbDBUFRepr",
                             "cmbDBMunicipioRepr", "mskReprCep", "txtReprCaixaPostal", "txtReprEndInternet",
                             "txtReprEMail"};
    // The tool bar stands before the grid: Save, its one button enabled here.
    QTest::newRow("primeiros slots") << 0 << inicio + QStringList{"cmbReprFixo", "txtReprFixo_0", "cmbReprFax",
                                                                  "txtReprFax_0", "cmbReprCelular",
                                                                  "txtReprCelular_0", "ToolbarRepVELM_3",
                                                                  "DataGrid1"};
    QTest::newRow("terceiro fixo") << 2 << inicio + QStringList{"txtReprFixo_2", "cmbReprFixo", "cmbReprFax",
                                                                "txtReprFax_0", "cmbReprCelular",
                                                                "txtReprCelular_0", "ToolbarRepVELM_3",
                                                                "DataGrid1"};
}
// clang-format on

void TstDigitacaoRepresentantes::ordemTabulacao()
{
    QFETCH(int, slotFixo);
    QFETCH(QStringList, ordem);
    ProgramaTeste programa;
    armazenaRelatorio(kRelatorio);
    JanelaRepresentantes janela;
    Teclado t{janela.abre()};
    t.slot(QStringLiteral("cmbReprFixo"), slotFixo);
    t.campo(ordem.first())->setFocus(Qt::TabFocusReason);
    QStringList percorrida{Foco()};
    while (percorrida.size() < ordem.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        percorrida << Foco();
    }
    QCOMPARE(percorrida, ordem);
}

QTEST_MAIN(TstDigitacaoRepresentantes)
#include "tst_digitacaorepresentantes.moc"
