// The masked field: what the text and the clipped text hold while digits are typed, erased and
// refused, setting the text by code, the key events a screen filters with, and select-all on entry.
#include "MensagensRoteirizadas.h"
#include "controls/CampoMascara.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace zev;

class TestCampoMascara : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void digitacao_data();
    void digitacao();
    void apagar();
    void colagem_data();
    void colagem();
    void textoPorCodigo_data();
    void textoPorCodigo();
    void textoSemMascaraPorCodigo();
    void filtroDaTelaEEventos();
    void selecionaAoEntrar();
    void cliqueAlemDoDigitado_data();
    void cliqueAlemDoDigitado();
    void textoDoProgramaDuranteATecla();

private:
    std::unique_ptr<QWidget> m_janela;
    CampoMascara* m_campo = nullptr;
    QLineEdit* m_outro = nullptr;
};

void TestCampoMascara::init()
{
    m_janela = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_janela.get());
    m_campo = new CampoMascara(QStringLiteral("###.###.###-##"), m_janela.get());
    m_outro = new QLineEdit(m_janela.get());
    layout->addWidget(m_campo);
    layout->addWidget(m_outro);
    m_janela->show();
    QApplication::setActiveWindow(m_janela.get());
    QVERIFY(QTest::qWaitForWindowActive(m_janela.get()));
    m_campo->setFocus();
}

void TestCampoMascara::cleanup()
{
    m_janela.reset();
}

// clang-format off
void TestCampoMascara::digitacao_data()
{
    QTest::addColumn<QString>("mascara");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("clip");
    QTest::newRow("cpf completo") << "###.###.###-##"
                                  << "12345678901"
                                  << "123.456.789-01"
                                  << "12345678901";
    QTest::newRow("cpf parcial") << "###.###.###-##"
                                 << "1234"
                                 << "123.4__.___-__"
                                 << "1234";
    QTest::newRow("letras recusadas") << "###.###.###-##"
                                      << "1a2-3"
                                      << "123.___.___-__"
                                      << "123";
    QTest::newRow("literal digitado salta") << "##/##/####"
                                            << "01/0"
                                            << "01/0_/____"
                                            << "010";
    QTest::newRow("vazio") << "#####-###"
                           << ""
                           << "_____-___"
                           << "";
    QTest::newRow("coordenada") << "##°##'##''#"
                                << "1234567"
                                << "12°34'56''7"
                                << "1234567";
    QTest::newRow("maiusculas") << ">\?\?-####"
                                << "ab1234"
                                << "AB-1234"
                                << "AB1234";
    QTest::newRow("excesso ignorado") << "##/####"
                                      << "1220099"
                                      << "12/2009"
                                      << "122009";
}
// clang-format on

void TestCampoMascara::digitacao()
{
    QFETCH(QString, mascara);
    QFETCH(QString, digitado);
    m_campo->setMascara(mascara);
    QTest::keyClicks(m_campo, digitado);
    QTEST(m_campo->texto(), "texto");
    QTEST(m_campo->textoSemLiterais(), "clip");
    QCOMPARE(m_campo->vazio(), digitado.isEmpty());
}

void TestCampoMascara::apagar()
{
    QTest::keyClicks(m_campo, QStringLiteral("12345"));
    QTest::keyClick(m_campo, Qt::Key_Backspace);
    QCOMPARE(m_campo->texto(), QStringLiteral("123.4__.___-__"));
    QTest::keyClick(m_campo, Qt::Key_Backspace);
    QTest::keyClick(m_campo, Qt::Key_Backspace); // over the point: the digit before it goes
    QCOMPARE(m_campo->texto(), QStringLiteral("12_.___.___-__"));
    QTest::keyClick(m_campo, Qt::Key_Home);
    QTest::keyClick(m_campo, Qt::Key_Delete);
    QCOMPARE(m_campo->texto(), QStringLiteral("_2_.___.___-__"));
    QCOMPARE(m_campo->textoSemLiterais(), QStringLiteral("2"));
    m_campo->selectAll();
    QTest::keyClick(m_campo, Qt::Key_Delete);
    QCOMPARE(m_campo->texto(), m_campo->textoVazio());
}

// A pasted text goes in whole, over the selection, or not at all: each character into the next position that takes
// it or standing for a literal where the mask writes one; one the mask has no place for refuses the whole text, which
// would otherwise make another number or date of it. Into a code's mask one code as people write it goes in as its
// digits; what is no single code (two of them, one and more after it) is refused, and the user told why.
// clang-format off
void TestCampoMascara::colagem_data()
{
    QTest::addColumn<QString>("mascara");
    QTest::addColumn<QString>("antes"); // typed first, then selected whole
    QTest::addColumn<QString>("colado");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("aviso"); // what the user is told of a refused paste; empty: nothing
    const QString cpf = QStringLiteral("###.###.###-##");
    const QString cnpj = QStringLiteral("##.###.###/####-##");
    const QString cep = QStringLiteral("#####-###");
    const QString processo = QStringLiteral("###.###/####");
    const QString data = QStringLiteral("##/##/####");
    const QString naoCodigo = QStringLiteral("O texto colado não é um código válido para este campo.");
    const QString excede = QStringLiteral("O código colado excede o tamanho deste campo.");
    QTest::newRow("CPF formatado")        << cpf  << ""      << "123.456.789-01"    << "123.456.789-01" << "";
    QTest::newRow("CPF só dígitos")       << cpf  << ""      << "12345678901"       << "123.456.789-01" << "";
    QTest::newRow("CPF com brancos")      << cpf  << ""      << " 123 456 789 01\n" << "123.456.789-01" << "";
    QTest::newRow("CPF em parte")         << cpf  << ""      << "1234"              << "123.4__.___-__" << "";
    // A code as people write it: its blanks and separators go, its digits fill the mask.
    QTest::newRow("CPF em grupos")        << cpf  << ""      << "123 456 789 - 01"  << "123.456.789-01" << "";
    QTest::newRow("CNPJ com brancos")     << cnpj << ""      << "11 222 333 / 0001 - 81" << "11.222.333/0001-81" << "";
    QTest::newRow("CEP com ponto")        << cep  << ""      << "70.040-020"        << "70040-020"      << "";
    // Over the whole text, the pasted text is whole though it ends as the text it replaces.
    QTest::newRow("CEP sobre outro")      << cep  << "35900000" << "70.040-020"     << "70040-020"      << "";
    // Anything else is refused, and the user told.
    QTest::newRow("ponto fora do lugar")  << cpf  << "111"   << "1.234"             << "111.___.___-__" << naoCodigo;
    QTest::newRow("letra")                << cpf  << ""      << "12a"               << "___.___.___-__" << naoCodigo;
    QTest::newRow("CEP com letra")        << cep  << "7"     << "70O40-020"         << "7____-___"      << naoCodigo;
    QTest::newRow("dígitos demais")       << cpf  << "111"   << "123456789012"      << "111.___.___-__" << excede;
    // Two codes, or a code and more after it, are no code: their digits would make one code of both.
    QTest::newRow("dois CPFs")            << cpf  << ""      << "123.456.789-09 987.654.321-00" << "___.___.___-__" << naoCodigo;
    QTest::newRow("dois processos")       << processo << ""  << "1/2008 2/2008"     << "___.___/____"   << naoCodigo;
    QTest::newRow("CEP e o número")       << cep  << ""      << "70040-020 10"      << "_____-___"      << naoCodigo;
    QTest::newRow("processo e uma tabulação") << processo << "0000012001" << "2008\t1" << "000.001/2001" << naoCodigo;
    QTest::newRow("data")                 << data << ""      << "01/02/2008"        << "01/02/2008"     << "";
    // A date is no code: a stroke out of place would make another date of it.
    QTest::newRow("data sem zeros")       << data << "0101"  << "1/2/2008"          << "01/01/____"     << "";
    // A digit is one of 0 to 9: another script's would make an id or a date that reads as zeros.
    QTest::newRow("dígitos arábicos")     << cpf  << ""      << "\u0661\u0662\u0663" << "___.___.___-__" << naoCodigo;
    QTest::newRow("dígitos largos")       << data << ""      << "\uFF10\uFF11/\uFF10\uFF12/\uFF12\uFF10\uFF10\uFF18" << "__/__/____" << "";
}
// clang-format on

void TestCampoMascara::colagem()
{
    QFETCH(QString, mascara);
    QFETCH(QString, antes);
    QFETCH(QString, colado);
    QFETCH(QString, texto);
    QFETCH(QString, aviso);
    QApplication::clipboard()->setText(colado);
    // With Ctrl+V and with the context menu's Paste, which reaches the field without a key.
    for (const bool teclado : {true, false}) {
        m_campo->setMascara(mascara);
        QTest::keyClicks(m_campo, antes);
        const QString digitado = m_campo->texto();
        m_campo->selectAll();
        QSignalSpy edicoes(m_campo, &CampoMascara::Editado);
        const teste::RoteiroMensagens mensagens;
        if (teclado)
            QTest::keyClick(m_campo, Qt::Key_V, Qt::ControlModifier);
        else
            m_campo->paste();
        QVERIFY2(m_campo->texto() == texto, qPrintable(QString::number(teclado) + u' ' + m_campo->texto()));
        QCOMPARE(edicoes.isEmpty(), texto == digitado);
        QStringList avisos;
        for (const platform::MessageRequest& mostrada : mensagens.mostradas())
            avisos << mostrada.text;
        QCOMPARE(avisos, aviso.isEmpty() ? QStringList() : QStringList{aviso});
    }
}

// clang-format off
void TestCampoMascara::textoPorCodigo_data()
{
    QTest::addColumn<QString>("dado");
    QTest::addColumn<QString>("texto");
    QTest::newRow("formatado") << "123.456.789-01"
                               << "123.456.789-01";
    QTest::newRow("so digitos") << "12345678901"
                                << "123.456.789-01";
    QTest::newRow("vazio") << ""
                           << "___.___.___-__";
    QTest::newRow("mascara vazia") << "___.___.___-__"
                                   << "___.___.___-__";
    QTest::newRow("invalido") << "abc"
                              << "___.___.___-__";
}
// clang-format on

void TestCampoMascara::textoPorCodigo()
{
    QFETCH(QString, dado);
    m_campo->setTexto(dado);
    QTEST(m_campo->texto(), "texto");
    m_campo->setText(dado); // the plain setter goes through the mask too
    QTEST(m_campo->texto(), "texto");
}

// A text the line edit took from code without going through the mask (its own setter, its "text" property), shorter
// than the mask: the keys typed after it go into the mask's places, never past the end of the text.
void TestCampoMascara::textoSemMascaraPorCodigo()
{
    m_campo->setMascara(QStringLiteral("##/##/####"));
    static_cast<QLineEdit*>(m_campo)->setText(QStringLiteral("12"));
    m_campo->setCursorPosition(2);
    QTest::keyClicks(m_campo, QStringLiteral("3"));
    QCOMPARE(m_campo->texto(), QStringLiteral("12/3_/____"));
    m_campo->setProperty("text", QStringLiteral("1"));
    m_campo->end(false);
    QTest::keyClicks(m_campo, QStringLiteral("2345678"));
    QCOMPARE(m_campo->texto(), QStringLiteral("12/34/5678"));
}

void TestCampoMascara::filtroDaTelaEEventos()
{
    // The CPF field's handler: digits and Backspace pass, Enter moves on, the rest is discarded.
    int alteracoes = 0;
    int teclasDelete = 0;
    connect(m_campo, &CampoMascara::ConteudoAlterado, this, [&] { ++alteracoes; });
    connect(m_campo, &CampoMascara::TeclaPressionada, this, [&](int& codigo, int) {
        if (codigo == 46)
            ++teclasDelete;
    });
    connect(m_campo, &CampoMascara::TeclaDigitada, this, [&](int& c) {
        if (c == 13) {
            c = 0;
            m_outro->setFocus();
        } else if (c != 8 && (c < '0' || c > '9')) {
            c = 0;
        }
    });
    int perdas = 0;
    connect(m_campo, &CampoMascara::LostFocus, this, [&] { ++perdas; });

    QTest::keyClicks(m_campo, QStringLiteral("9x8 7"));
    QCOMPARE(m_campo->textoSemLiterais(), QStringLiteral("987"));
    QCOMPARE(alteracoes, 3);
    QTest::keyClick(m_campo, Qt::Key_Delete);
    QCOMPARE(teclasDelete, 1);
    QTest::keyClick(m_campo, Qt::Key_Return);
    QVERIFY(m_outro->hasFocus());
    QCOMPARE(perdas, 1);

    m_campo->setTexto(QStringLiteral("11111111111"));
    QCOMPARE(alteracoes, 4);
}

void TestCampoMascara::selecionaAoEntrar()
{
    m_campo->setTexto(QStringLiteral("12345678901"));
    m_campo->setSelecionaAoEntrar(true);
    m_outro->setFocus();
    m_campo->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(m_campo->selectedText(), QStringLiteral("123.456.789-01"));
    QTest::keyClick(m_campo, Qt::Key_5); // typing replaces the selection from its start
    QCOMPARE(m_campo->texto(), QStringLiteral("5__.___.___-__"));
}

// clang-format off
void TestCampoMascara::cliqueAlemDoDigitado_data()
{
    QTest::addColumn<QString>("antes");
    QTest::addColumn<int>("clique"); // position clicked
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("texto");
    // A click beyond what was typed: typing starts at the first free position; in what was typed it edits there.
    QTest::newRow("empty, clicked in the middle") << "__°__'__''_" << 6  << "4313001" << "43°13'00''1";
    QTest::newRow("empty, clicked at the end")    << "__°__'__''_" << 11 << "4313001" << "43°13'00''1";
    QTest::newRow("half typed, clicked beyond")   << "43°1_'__''_" << 8  << "3001"    << "43°13'00''1";
    QTest::newRow("half typed, clicked inside")   << "43°1_'__''_" << 1  << "9"       << "49°1_'__''_";
    QTest::newRow("full, clicked inside")         << "12°34'56''7" << 3  << "4313001" << "12°43'13''0";
}
// clang-format on

void TestCampoMascara::cliqueAlemDoDigitado()
{
    QFETCH(QString, antes);
    QFETCH(int, clique);
    QFETCH(QString, teclas);
    QFETCH(QString, texto);
    m_campo->setMascara(QStringLiteral("##°##'##''#"));
    m_campo->setTexto(antes);
    // The point where the field puts its caret before the character clicked.
    m_campo->setCursorPosition(clique);
    const QPoint ponto(m_campo->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), m_campo->height() / 2);
    m_campo->setCursorPosition(0);
    m_outro->setFocus();
    QTest::mouseClick(m_campo, Qt::LeftButton, {}, ponto);
    QVERIFY(m_campo->hasFocus());
    QTest::keyClicks(m_campo, teclas);
    QCOMPARE(m_campo->texto(), texto);
}

void TestCampoMascara::textoDoProgramaDuranteATecla()
{
    // Enter leaves the field, whose handler formats the text: that is no edit of the user.
    int editados = 0;
    connect(m_campo, &CampoMascara::Editado, this, [&editados] { ++editados; });
    m_campo->setMascara(QString());
    connect(m_campo, &CampoMascara::TeclaDigitada, this, [this](int& c) {
        if (c == '\r') {
            c = 0;
            m_campo->setTexto(QStringLiteral("11.222.333/0001-81"));
        }
    });
    QTest::keyClicks(m_campo, QStringLiteral("11"));
    QCOMPARE(editados, 2);
    QTest::keyClick(m_campo, Qt::Key_Return);
    QCOMPARE(m_campo->texto(), QStringLiteral("11.222.333/0001-81"));
    QCOMPARE(editados, 2);
}

QTEST_MAIN(TestCampoMascara)
#include "tst_campomascara.moc"
