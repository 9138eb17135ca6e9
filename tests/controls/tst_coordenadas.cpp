// The coordinates list as a host screen uses it: the country bounds and the 60 test of each field,
// coordinates typed key by key through the key filters, the tool bar's add / delete / browse, the
// repeated-point check, loading and emptying, and the check before saving, which looks at every
// stored point and never lets an emptied field keep an old value.
#include "controls/CampoMascara.h"
#include "controls/UCCoordenadas.h"
#include "core/EstadoGlobal.h"

#include "ProgramaTeste.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

using namespace zev;
using platform::vbCritical;
using platform::vbInformation;

namespace {

// Compared whole against the message text, so the CR LF, the six spaces before the example and the
// typographic minute and second marks all count. Those marks differ from the plain apostrophes of
// the field mask.
const QString kInvalida = QStringLiteral("Coordenada Inválida ou fora do Brasil. \r\n      Exemplo: 07º24’32”3");
const QString kMaior60 = QStringLiteral("Não é permitido valor igual ou maior que 60.");
const QString kInformados = QStringLiteral("Os valores de Latitude e Longitude devem ser informados.");
const QString kTitulo = QStringLiteral("Dados Básicos da Mina");
const QString kVazia = QStringLiteral("__°__'__''_"); // a coordinate field's empty mask

} // namespace

// One program object serves the whole run, while init() gives each test, and each data row, a new
// window and control. Points, hemisphere and messages therefore do not carry over, but the rows of
// the pontos table are shared and should stay unchanged.
class TstCoordenadas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void limites_data();
    void limites();
    void digitacao_data();
    void digitacao();
    void digitacaoSemHemisferio();
    void setaEscolheHemisferio();
    void teclaDelete_data();
    void teclaDelete();
    void excluirPonto_data();
    void excluirPonto();
    void incluirPonto();
    void pontoRepetido();
    void campoEsvaziadoNaoGuardaValorAntigo();
    void hemisferioSemCoordenadasNaoGuardaPonto();
    void outroHemisferioForaDoLimite();
    void verificacaoDeTodosOsPontos_data();
    void verificacaoDeTodosOsPontos();
    void montaCoordenadas();
    void propriedadesGuardadas();

private:
    // Dereferences m_programa, so it can be called only between initTestCase() and
    // cleanupTestCase().
    teste::RoteiroMensagens& mensagens() { return m_programa->mensagens(); }
    // Chooses the hemisphere as the user does and fills both fields.
    void informaPonto(const char* hemisferio, const char* latitude, const char* longitude);
    QStringList latitudes();

    // Created once in initTestCase(); it outlives each test's window.
    std::unique_ptr<teste::ProgramaTeste> m_programa;
    std::unique_ptr<QWidget> m_janela;
    // Owned by m_janela through Qt parenting, so it must not be deleted here. It dangles from
    // cleanup() until the next init().
    UCCoordenadas* m_lista = nullptr;
};

void TstCoordenadas::initTestCase()
{
    m_programa = std::make_unique<teste::ProgramaTeste>();
    teste::ProgramaTeste::executa(QStringLiteral("CREATE TEMP TABLE pontos (IdRegistro INTEGER, n INTEGER, "
                                                 "Posicionamento TEXT, Latitude TEXT, Longitude TEXT)"));
    // Two apostrophes inside an SQL literal stand for one, so '10°00''00''''0' is stored as
    // 10°00'00''0. Record 1 has its second longitude, 20°, east of the accepted range, and a
    // half-typed north point after it. Record 2 has a north point followed by one at 11° that is
    // valid only in the south.
    teste::ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO pontos VALUES (1, 1, 'S', '10°00''00''''0', '45°00''00''''0'),"
        " (1, 2, 'S', '10°00''00''''0', '20°00''00''''0'), (1, 3, 'N', '03°1_''__''''_', '50°00''00''''0'),"
        " (2, 1, 'N', '04°00''00''''0', '60°00''00''''0'), (2, 2, 'S', '11°00''00''''0', '61°00''00''''0')"));
}

void TstCoordenadas::init()
{
    // The three colours differ from one another, so a palette check against the error colour
    // cannot pass on a field or button left in its normal colour.
    g.glngCorFundo = QColor(0xFF, 0xFF, 0xE1);
    g.glngCorBotao = QColor(0xF0, 0xF0, 0xF0);
    g.glngCorErro = QColor(0xFF, 0x80, 0x00);
    m_janela = std::make_unique<QWidget>();
    m_janela->resize(700, 120);
    m_lista = new UCCoordenadas(m_janela.get());
    // The caption is also the title that the control's validation messages carry, which the tests
    // compare with kTitulo.
    m_lista->setCaption(kTitulo);
    m_janela->show();
    // The tests send keys and check focus, so the window must be active first. If this fails, Qt
    // Test skips the test function.
    QVERIFY(QTest::qWaitForWindowActive(m_janela.get()));
    // Each test counts messages from zero, without any raised while the window was being shown.
    mensagens().limpa();
}

void TstCoordenadas::cleanup()
{
    // Destroys the control along with its parent window.
    m_janela.reset();
}

void TstCoordenadas::cleanupTestCase()
{
    m_programa.reset();
}

// Any hemisphere other than "S" chooses north. The hemisphere goes first because the latitude's
// bound depends on it. The click happens while the fields still hold their former text, so a
// latitude outside the new hemisphere's bound can raise a message before it is replaced.
void TstCoordenadas::informaPonto(const char* hemisferio, const char* latitude, const char* longitude)
{
    (QByteArray(hemisferio) == "S" ? m_lista->optSul() : m_lista->optNorte())->click();
    // The degree sign takes two bytes in UTF-8, so the narrow literals need fromUtf8. Setting the
    // text does not send key events; the key filters are exercised in digitacao().
    m_lista->mskLatitude()->setTexto(QString::fromUtf8(latitude));
    m_lista->mskLongitude()->setTexto(QString::fromUtf8(longitude));
}

QStringList TstCoordenadas::latitudes()
{
    QStringList l;
    // Points are numbered from 1. Stopping at Count() matters because asking for the latitude of a
    // point that does not exist raises a message, which would upset the tests' message counts.
    for (int i = 1; i <= m_lista->Count(); ++i)
        l << m_lista->vLatidute(i);
    return l;
}

// clang-format off
void TstCoordenadas::limites_data()
{
    // True puts the row's text in the latitude field, false in the longitude field.
    QTest::addColumn<bool>("latitude");
    QTest::addColumn<QString>("hemisferio");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensagem"); // empty: accepted

    auto lat = [](const char* nome, const char* h, const char* texto, const QString& mensagem) {
        QTest::newRow(nome) << true << QString::fromLatin1(h) << QString::fromUtf8(texto) << mensagem;
    };
    // Longitude rows use north with a latitude of 04°, which lies inside the northern bound, so
    // the latitude cannot be the cause of a refusal.
    auto lon = [](const char* nome, const char* texto, const QString& mensagem) {
        QTest::newRow(nome) << false << QStringLiteral("N") << QString::fromUtf8(texto) << mensagem;
    };
    // The northern bound is inclusive: 05°16'20''9 passes and the next tenth, 05°16'21''0, is
    // refused.
    lat("north, largest", "N", "05°16'20''9", QString());
    // Guards against comparing degrees, minutes and seconds separately: 59 minutes exceeds the
    // bound's 16, yet 04°59' as a whole lies below 05°16'.
    lat("north, just inside", "N", "04°59'59''9", QString());
    lat("north, a second over", "N", "05°16'21''0", kInvalida);
    lat("north, a minute over", "N", "05°17'00''0", kInvalida);
    lat("north, a degree over", "N", "06°00'00''0", kInvalida);
    // This value breaks both rules, since 05°60' is past 05°16' and has 60 minutes. The expected
    // message shows which test comes first.
    lat("north, bounds before the 60 test", "N", "05°60'00''0", kInvalida);
    lat("south, largest", "S", "33°45'03''9", QString());
    lat("south, a second over", "S", "33°45'04''0", kInvalida);
    lat("south, a degree over", "S", "34°00'00''0", kInvalida);
    // 10° is well inside the southern bound of 33°45'03''9, so the value gets past the bounds and
    // fails on its minutes.
    lat("south, 61 minutes", "S", "10°61'00''0", kMaior60);
    lat("south, 60 seconds", "S", "10°00'60''0", kMaior60);
    // 45° is beyond the limit of either hemisphere, yet it passes, because without a hemisphere
    // there is no bound to apply.
    lat("no hemisphere: only the 60 test", "", "45°00'00''0", QString());
    lat("no hemisphere, 60 minutes", "", "45°60'00''0", kMaior60);
    // A partly filled mask is refused as an invalid coordinate, whereas the next row's wholly
    // empty mask is accepted. Requiring a value is left to the checks made when adding a point or
    // before saving.
    lat("half typed", "S", "10°3_'__''_", kInvalida);
    lat("empty", "S", "__°__'__''_", QString());
    // Longitude figures grow towards the west, so the west end is the largest accepted value and
    // the east end, 34°47'30''0, the smallest. Both ends are accepted.
    lon("west end", "73°59'32''9", QString());
    lon("east end", "34°47'30''0", QString());
    lon("east, a tenth short", "34°47'29''9", kInvalida);
    lon("east, a minute short", "34°46'59''9", kInvalida);
    lon("east, a degree short", "33°59'59''9", kInvalida);
    lon("west, a tenth over", "73°59'33''0", kInvalida);
    lon("west, a degree over", "74°00'00''0", kInvalida);
    lon("outside and 61 minutes: one message", "80°61'00''0", kInvalida);
    lon("61 seconds", "50°00'61''0", kMaior60);
}
// clang-format on

void TstCoordenadas::limites()
{
    QFETCH(bool, latitude);
    QFETCH(QString, hemisferio);
    QFETCH(QString, texto);
    QFETCH(QString, mensagem);
    // An empty hemisphere matches neither branch, so both options stay unchecked as in a new
    // control.
    if (hemisferio == QLatin1String("S"))
        m_lista->optSul()->setChecked(true);
    else if (hemisferio == QLatin1String("N"))
        m_lista->optNorte()->setChecked(true);
    CampoMascara* campo = latitude ? m_lista->mskLatitude() : m_lista->mskLongitude();
    CampoMascara* outro = latitude ? m_lista->mskLongitude() : m_lista->mskLatitude();
    // The other field gets a valid value, so that a message can come only from the field under
    // test.
    outro->setTexto(latitude ? QStringLiteral("45°00'00''0") : QStringLiteral("04°00'00''0"));
    campo->setTexto(texto);
    // Focus starts on the longitude, so in the latitude rows a refusal has to bring it back to the
    // latitude for the focus check below to pass.
    m_lista->mskLongitude()->setFocus();
    // Setting the texts and moving the focus may already have run checks. Only messages from the
    // direct call below should count.
    mensagens().limpa();

    const bool aceito =
        latitude ? m_lista->Controle_mskLatitude_LostFocus() : m_lista->Controle_mskLongitude_LostFocus();

    // The return value and the message go together: true without a message, false with exactly
    // one.
    QCOMPARE(aceito, mensagem.isEmpty());
    QCOMPARE(mensagens().quantidade(), mensagem.isEmpty() ? 0 : 1);
    if (mensagem.isEmpty())
        return;
    // The message names the coordinate refused.
    QCOMPARE(mensagens().ultima().text,
             (latitude ? QStringLiteral("Latitude: ") : QStringLiteral("Longitude: ")) + mensagem);
    QCOMPARE(mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(mensagens().ultima().title, kTitulo);
    QCOMPARE(m_janela->focusWidget(), campo);
    // A refused text stays in the field for the user to correct; it is neither cleared nor
    // altered.
    QCOMPARE(campo->texto(), texto);
    // The other coordinate keeps what was typed in it.
    QCOMPARE(outro->texto(), latitude ? QStringLiteral("45°00'00''0") : QStringLiteral("04°00'00''0"));
    if (mensagem == kMaior60)
        QCOMPARE(campo->palette().color(QPalette::Base), g.glngCorErro);
}

// clang-format off
void TstCoordenadas::digitacao_data()
{
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("texto");

    // The keys carry digits alone; the field steps over the mask's separators by itself.
    QTest::newRow("a whole coordinate") << "1234567"
                                        << "12°34'56''7";
    // The key filter accepts a 7 even though no latitude reaches 70°. The bounds are checked
    // separately from the typing.
    QTest::newRow("a first degree digit 7") << "7"
                                            << "7_°__'__''_";
    // 0 and 5 fill the degrees, the 7 is dropped because tens of minutes stop at 5, and the next 5
    // takes the place it left free.
    QTest::newRow("7 where the tens of minutes come") << "0575"
                                                      << "05°5_'__''_";
    QTest::newRow("8 and 9 there too") << "1289"
                                       << "12°__'__''_";
    QTest::newRow("9 as the units of minutes") << "0559"
                                               << "05°59'__''_";
    // 05 fills the degrees and 59 the minutes; the 7 is dropped and the 3 becomes the tens of
    // seconds.
    QTest::newRow("7 where the tens of seconds come") << "055973"
                                                      << "05°59'3_''_";
}
// clang-format on

void TstCoordenadas::digitacao()
{
    QFETCH(QString, teclas);
    QFETCH(QString, texto);
    // Without a hemisphere the first key would be refused, as digitacaoSemHemisferio() shows.
    m_lista->optSul()->click();
    // Created after the click, so that it counts changes made by typing and not the choice of
    // hemisphere.
    QSignalSpy mudancas(m_lista, &UCCoordenadas::Change);
    CampoMascara* campo = m_lista->mskLatitude();
    campo->setFocus();
    campo->setCursorPosition(0);

    QTest::keyClicks(campo, teclas);

    QCOMPARE(campo->texto(), texto);
    // Digits that do not fit their place are dropped silently.
    QCOMPARE(mensagens().quantidade(), 0);
    QVERIFY(mudancas.count() > 0);
    // What is typed is the point: stored as it stands, with its hemisphere.
    QCOMPARE(m_lista->vPosicaoEquador(1), QStringLiteral("S"));
    QCOMPARE(m_lista->vLatidute(1), texto);
}

void TstCoordenadas::digitacaoSemHemisferio()
{
    CampoMascara* campo = m_lista->mskLatitude();
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_1);

    QCOMPARE(mensagens().quantidade(), 1);
    QCOMPARE(mensagens().ultima().text,
             QStringLiteral("Para entrar com a Latitude e Longitude, informe primeiro a sua posição."));
    QCOMPARE(mensagens().ultima().style, int(platform::vbOKOnly));
    // This message carries the program's title and not the control's caption, unlike the
    // validation messages.
    QCOMPARE(mensagens().ultima().title, QStringLiteral("ZEV"));
    QCOMPARE(campo->texto(), kVazia);
    // Focus moves to the north option without choosing it. Both options take the error colour
    // until one is chosen.
    QCOMPARE(m_janela->focusWidget(), m_lista->optNorte());
    QVERIFY(!m_lista->optNorte()->isChecked());
    QCOMPARE(m_lista->optNorte()->palette().color(QPalette::Window), g.glngCorErro);
    QCOMPARE(m_lista->optSul()->palette().color(QPalette::Window), g.glngCorErro);

    m_lista->optNorte()->click();
    QCOMPARE(m_lista->optSul()->palette().color(QPalette::Window), g.glngCorBotao);
}

// With no hemisphere chosen, the arrow from the one that has the focus chooses the other, as a click does.
void TstCoordenadas::setaEscolheHemisferio()
{
    // A refused key is the way into the state under test: focus on the north option with neither
    // option checked.
    CampoMascara* campo = m_lista->mskLatitude();
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_1);
    QCOMPARE(m_janela->focusWidget(), m_lista->optNorte());

    QTest::keyClick(m_lista->optNorte(), Qt::Key_Down);
    QCOMPARE(m_janela->focusWidget(), m_lista->optSul());
    QVERIFY(m_lista->optSul()->isChecked());
    QCOMPARE(m_lista->optNorte()->palette().color(QPalette::Window), g.glngCorBotao);
    QTest::keyClick(m_lista->optSul(), Qt::Key_Up);
    QVERIFY(m_lista->optNorte()->isChecked());
}

// clang-format off
void TstCoordenadas::teclaDelete_data()
{
    QTest::addColumn<bool>("barraVisivel");
    QTest::addColumn<QString>("texto");
    QTest::newRow("tool bar shown: refused") << true << "12°34'56''7";
    // Delete blanks the digit at the cursor and leaves the others in their places: 12° becomes
    // _2°, with no shift to the left.
    QTest::newRow("single point: edits") << false << "_2°34'56''7";
}
// clang-format on

void TstCoordenadas::teclaDelete()
{
    QFETCH(bool, barraVisivel);
    QFETCH(QString, texto);
    m_lista->setHabilitaBotoes(barraVisivel);
    informaPonto("S", "12°34'56''7", "45°00'00''0");
    mensagens().limpa();
    CampoMascara* campo = m_lista->mskLatitude();
    campo->setFocus();
    campo->setCursorPosition(0);

    QTest::keyClick(campo, Qt::Key_Delete);

    QCOMPARE(campo->texto(), texto);
    QCOMPARE(mensagens().quantidade(), barraVisivel ? 1 : 0);
    if (barraVisivel)
        QCOMPARE(mensagens().ultima().text,
                 QStringLiteral("Para excluir coordenadas utilize o botão ' - ' na barra de ferramentas ao lado"));
}

// clang-format off
void TstCoordenadas::excluirPonto_data()
{
    // The number of the point to delete; mostrado is the number shown afterwards, and restantes
    // the latitudes left, in order.
    QTest::addColumn<int>("excluido");
    QTest::addColumn<int>("mostrado");
    QTest::addColumn<QStringList>("restantes");
    const QString p1 = QStringLiteral("10°00'00''0"), p2 = QStringLiteral("11°00'00''0"),
                  p3 = QStringLiteral("12°00'00''0");
    QTest::newRow("first of three: the former second is shown as 1") << 1 << 1 << QStringList{p2, p3};
    QTest::newRow("second of three: point 1 is shown") << 2 << 1 << QStringList{p1, p3};
    QTest::newRow("last of three: point 2 is shown") << 3 << 2 << QStringList{p1, p2};
}
// clang-format on

void TstCoordenadas::excluirPonto()
{
    QFETCH(int, excluido);
    QFETCH(int, mostrado);
    QFETCH(QStringList, restantes);
    for (const char* latitude : {"10°00'00''0", "11°00'00''0", "12°00'00''0"}) {
        // The add button on an empty list asks for the values with a message, which would break
        // the zero count checked below. Hence the first pass only fills the fields.
        if (m_lista->Count() > 0)
            m_lista->botao(1)->trigger();
        informaPonto("S", latitude, "45°00'00''0");
    }
    // contar() gives the number of the point shown, Count() how many are stored. They agree here
    // because the last point is shown and complete.
    QCOMPARE(m_lista->contar(), 3);
    // Button 5 steps back one point, so reaching point 1 from point 3 takes two presses and point
    // 3 takes none.
    for (int i = 3; i > excluido; --i)
        m_lista->botao(5)->trigger();
    QCOMPARE(m_lista->contar(), excluido);

    m_lista->botao(3)->trigger();

    QCOMPARE(latitudes(), restantes);
    QCOMPARE(m_lista->contar(), mostrado);
    // Points count from 1 and the list from 0, hence the minus one.
    QCOMPARE(m_lista->mskLatitude()->texto(), restantes.at(mostrado - 1));
    QCOMPARE(mensagens().quantidade(), 0);

    // Deleting down to nothing empties the control.
    m_lista->botao(3)->trigger();
    m_lista->botao(3)->trigger();
    QCOMPARE(m_lista->Count(), 0);
    // With nothing stored the control still shows a number, so contar() is 1 while Count() is 0.
    QCOMPARE(m_lista->contar(), 1);
    QCOMPARE(m_lista->mskLatitude()->texto(), kVazia);
    QVERIFY(!m_lista->optNorte()->isChecked() && !m_lista->optSul()->isChecked());
}

void TstCoordenadas::incluirPonto()
{
    QSignalSpy novos(m_lista, &UCCoordenadas::NovoPonto);
    // Adding from empty fields is refused: one message and no NovoPonto signal.
    m_lista->botao(1)->trigger();
    QCOMPARE(mensagens().quantidade(), 1);
    QCOMPARE(mensagens().ultima().text, kInformados);
    QCOMPARE(mensagens().ultima().icon(), int(vbInformation));
    QCOMPARE(novos.count(), 0);

    informaPonto("S", "10°00'00''0", "45°00'00''0");
    m_lista->botao(1)->trigger();
    QCOMPARE(novos.count(), 1);
    // The control now shows an empty point 2 that is not yet stored, so Count() is still 1 below.
    QCOMPARE(m_lista->contar(), 2);
    QCOMPARE(m_lista->mskLatitude()->texto(), kVazia);
    QVERIFY(m_lista->optSul()->isChecked()); // point 1's hemisphere
    QCOMPARE(m_janela->focusWidget(), m_lista->mskLatitude());
    QCOMPARE(m_lista->Count(), 1);

    // The new point enters the list with its first character; browsing shows the stored points.
    m_lista->mskLatitude()->setTexto(QStringLiteral("11°00'00''0"));
    m_lista->mskLongitude()->setTexto(QStringLiteral("46°00'00''0"));
    QCOMPARE(m_lista->Count(), 2);
    m_lista->botao(5)->trigger();
    QCOMPARE(m_lista->contar(), 1);
    QCOMPARE(m_lista->mskLongitude()->texto(), QStringLiteral("45°00'00''0"));
    // Stepping back from the first point, like stepping forward from the last one below, does
    // nothing and raises no message.
    m_lista->botao(5)->trigger();
    QCOMPARE(m_lista->contar(), 1);
    m_lista->botao(7)->trigger();
    QCOMPARE(m_lista->contar(), 2);
    m_lista->botao(7)->trigger();
    QCOMPARE(m_lista->contar(), 2);
    // The one message is still that of the refused add at the start.
    QCOMPARE(mensagens().quantidade(), 1);
}

void TstCoordenadas::pontoRepetido()
{
    // 04° is valid in both hemispheres, so changing the hemisphere later tests the comparison of
    // points and not the bound.
    const QString quatro = QStringLiteral("04°00'00''0");
    informaPonto("S", "04°00'00''0", "45°00'00''0");
    m_lista->botao(1)->trigger();
    informaPonto("S", "11°00'00''0", "45°00'00''0");
    m_lista->botao(1)->trigger();
    informaPonto("S", "04°00'00''0", "45°00'00''0");
    mensagens().limpa();

    m_lista->botao(1)->trigger();

    QCOMPARE(mensagens().quantidade(), 1);
    QCOMPARE(mensagens().ultima().text, QStringLiteral("A Coordenada já existe"));
    // The refused repeat is not among the stored points, although the control goes on showing
    // number 3.
    QCOMPARE(latitudes(), (QStringList{quatro, QStringLiteral("11°00'00''0")}));
    QCOMPARE(m_lista->contar(), 3);

    // The same place in the other hemisphere is another point.
    informaPonto("N", "04°00'00''0", "45°00'00''0");
    QVERIFY(m_lista->CheckaCoordenadas());
    QCOMPARE(m_lista->Count(), 3);

    // Moving on from a point that repeats another removes it silently and shows the point that took its number.
    m_lista->botao(5)->trigger();
    // Point 2 changes from 11° to 04° south and now equals point 1.
    m_lista->mskLatitude()->setTexto(quatro);
    QCOMPARE(m_lista->contar(), 2);
    mensagens().limpa();
    m_lista->botao(7)->trigger();
    QCOMPARE(mensagens().quantidade(), 0);
    // The latitudes alone cannot tell these two points apart; the hemisphere checked below shows
    // that the former point 3 is now point 2.
    QCOMPARE(latitudes(), (QStringList{quatro, quatro}));
    QCOMPARE(m_lista->contar(), 2);
    QCOMPARE(m_lista->vPosicaoEquador(2), QStringLiteral("N"));
    QVERIFY(m_lista->optNorte()->isChecked());
}

void TstCoordenadas::campoEsvaziadoNaoGuardaValorAntigo()
{
    informaPonto("S", "10°00'00''0", "45°00'00''0");
    m_lista->botao(1)->trigger();
    informaPonto("S", "11°00'00''0", "46°00'00''0");
    m_lista->botao(5)->trigger();
    m_lista->mskLatitude()->setTexto(kVazia);
    // An emptied field is stored as an empty string, neither as the mask's underscores nor as the
    // former 10°.
    QCOMPARE(m_lista->vLatidute(1), QString());
    m_lista->mskLongitude()->setTexto(kVazia);
    // Browsing away from the emptied point is allowed; the point is caught by the check before
    // saving.
    m_lista->botao(7)->trigger();
    QCOMPARE(m_lista->contar(), 2);
    mensagens().limpa();

    QVERIFY(!m_lista->VerificaNulidadeCoordenada());

    QCOMPARE(mensagens().quantidade(), 1);
    QCOMPARE(mensagens().ultima().text, kInformados);
    // The check started with valid point 2 on screen and brought back point 1, the one at fault.
    QCOMPARE(m_lista->contar(), 1);

    // A single point emptied is no point at all.
    m_lista->LimpaCoordenadas();
    informaPonto("S", "10°00'00''0", "45°00'00''0");
    // Emptying the latitude alone is enough, even though the longitude still holds its value.
    m_lista->mskLatitude()->setTexto(kVazia);
    QCOMPARE(m_lista->Count(), 0);
}

void TstCoordenadas::hemisferioSemCoordenadasNaoGuardaPonto()
{
    m_lista->optSul()->click();
    QCOMPARE(m_lista->Count(), 0);
    QCOMPARE(m_lista->vPosicaoEquador(1), QString());
    m_lista->mskLatitude()->setTexto(QStringLiteral("10°00'00''0"));
    // The hemisphere chosen earlier is stored once a coordinate exists to go with it.
    QCOMPARE(m_lista->vPosicaoEquador(1), QStringLiteral("S"));
    QCOMPARE(m_lista->Count(), 0); // the longitude is still missing
    m_lista->mskLongitude()->setTexto(QStringLiteral("45°00'00''0"));
    QCOMPARE(m_lista->Count(), 1);
    QVERIFY(m_lista->VerificaNulidadeCoordenada());
}

void TstCoordenadas::outroHemisferioForaDoLimite()
{
    informaPonto("S", "10°00'00''0", "45°00'00''0");
    mensagens().limpa();

    // The latitude bound follows the hemisphere at once: 10° is too far north of the equator.
    m_lista->optNorte()->click();

    QCOMPARE(mensagens().quantidade(), 1);
    QCOMPARE(mensagens().ultima().text, QStringLiteral("Latitude: ") + kInvalida);
    QCOMPARE(m_lista->mskLatitude()->texto(), QStringLiteral("10°00'00''0"));
    QCOMPARE(m_lista->mskLongitude()->texto(), QStringLiteral("45°00'00''0"));
    QCOMPARE(m_janela->focusWidget(), m_lista->mskLatitude());
    // The refused values stay in the fields, so the check before saving must refuse them again.
    QVERIFY(!m_lista->VerificaNulidadeCoordenada());
}

// clang-format off
void TstCoordenadas::verificacaoDeTodosOsPontos_data()
{
    QTest::addColumn<int>("registro");
    QTest::addColumn<int>("mostrado");
    QTest::addColumn<QString>("mensagem");
    // The check stops at point 2, so the half-typed point 3 adds no second message.
    QTest::newRow("point 2 outside the country") << 1 << 2 << QStringLiteral("Longitude: ") + kInvalida;
    // Point 1 is north and stays on screen. Judging point 2's 11° by that hemisphere would refuse
    // it, since the northern bound is 05°16'20''9; its own southern bound accepts it.
    QTest::newRow("a later point valid in its own hemisphere") << 2 << 1 << QString();
}
// clang-format on

void TstCoordenadas::verificacaoDeTodosOsPontos()
{
    QFETCH(int, registro);
    QFETCH(int, mostrado);
    QFETCH(QString, mensagem);
    QVERIFY(m_lista->MontaCoordenadas(
        QStringLiteral("SELECT Posicionamento, Latitude, Longitude FROM pontos WHERE IdRegistro = ? ORDER BY n"),
        {registro}));
    QCOMPARE(m_lista->contar(), 1);

    QCOMPARE(m_lista->VerificaNulidadeCoordenada(), mensagem.isEmpty());

    // A failed check leaves the faulty point on screen; a successful one ends on the point shown
    // before it.
    QCOMPARE(m_lista->contar(), mostrado);
    QCOMPARE(mensagens().quantidade(), mensagem.isEmpty() ? 0 : 1);
    if (!mensagem.isEmpty()) {
        QCOMPARE(mensagens().ultima().text, mensagem);
        QCOMPARE(m_janela->focusWidget(), m_lista->mskLongitude());
    }
}

void TstCoordenadas::montaCoordenadas()
{
    QVERIFY(!m_lista->MontaCoordenadas(QString()));
    QCOMPARE(m_lista->erro().nativeErrorCode(), QStringLiteral("10000"));
    QCOMPARE(m_lista->erro().databaseText(), QStringLiteral("Deve ser informado o SQL que monta as coordenadas"));
    // The query returns only one of the three columns needed, so loading fails.
    QVERIFY(!m_lista->MontaCoordenadas(QStringLiteral("SELECT Latitude FROM pontos")));

    QVERIFY(m_lista->MontaCoordenadas(
        QStringLiteral("SELECT Posicionamento, Latitude, Longitude FROM pontos WHERE IdRegistro = ? ORDER BY n"), {2}));
    QCOMPARE(m_lista->Count(), 2);
    QVERIFY(m_lista->optNorte()->isChecked());
    QCOMPARE(m_lista->mskLatitude()->texto(), QStringLiteral("04°00'00''0"));
    QCOMPARE(m_lista->mskLongitude()->texto(), QStringLiteral("60°00'00''0"));
    QCOMPARE(m_lista->vPosicaoEquador(2), QStringLiteral("S"));
    QCOMPARE(m_lista->vLongitude(2), QStringLiteral("61°00'00''0"));
    QCOMPARE(mensagens().quantidade(), 0);

    // Past the last point the hemisphere comes back empty without a message, while the latitude
    // below comes back empty with one.
    QCOMPARE(m_lista->vPosicaoEquador(3), QString());
    QCOMPARE(mensagens().quantidade(), 0);
    QCOMPARE(m_lista->vLatidute(3), QString());
    QCOMPARE(mensagens().quantidade(), 1);
    QCOMPARE(mensagens().ultima().text, QStringLiteral("Ponto não existente."));
    QCOMPARE(mensagens().ultima().style, int(platform::vbOKOnly));
    QCOMPARE(mensagens().ultima().title, kTitulo);

    // No rows: the lists are emptied, the fields keep what they showed.
    QVERIFY(m_lista->MontaCoordenadas(
        QStringLiteral("SELECT Posicionamento, Latitude, Longitude FROM pontos WHERE IdRegistro = ?"), {99}));
    QCOMPARE(m_lista->mskLatitude()->texto(), QStringLiteral("04°00'00''0"));
    QCOMPARE(m_lista->Count(), 0);

    // Unlike a load without rows, this also empties the fields and unchecks the hemisphere.
    m_lista->LimpaCoordenadas();
    QCOMPARE(m_lista->contar(), 1);
    QCOMPARE(m_lista->mskLatitude()->texto(), kVazia);
    QVERIFY(!m_lista->optNorte()->isChecked() && !m_lista->optSul()->isChecked());
}

void TstCoordenadas::propriedadesGuardadas()
{
    // Only the caption has been set on this control, and it is the only property written.
    QCOMPARE(m_lista->GravaPropriedades(), (QVariantHash{{QStringLiteral("Caption"), kTitulo}}));
    auto* fraNumPontos = m_lista->findChild<QGroupBox*>(QStringLiteral("fraNumPontos"));
    // Taken before the point number's frame is hidden, to show that the hemisphere options then
    // move left.
    const int esquerdaComNumero = m_lista->optNorte()->x();

    // The names differ in case from those written back, so reading must ignore case.
    m_lista->LePropriedades({{QStringLiteral("habilitabotoes"), false},
                             {QStringLiteral("HABILITAPONTOS"), false},
                             {QStringLiteral("CaptionFrame"), QStringLiteral("Coordenadas do Ponto Central")}});

    QVERIFY(m_lista->ToolbarMovCoord()->isHidden());
    QVERIFY(fraNumPontos->isHidden());
    QVERIFY(m_lista->optNorte()->x() < esquerdaComNumero);
    QCOMPARE(m_lista->findChild<QGroupBox*>(QStringLiteral("fraCoordenadas"))->title(),
             QStringLiteral("Coordenadas do Ponto Central"));
    const QVariantHash gravadas = m_lista->GravaPropriedades();
    QCOMPARE(gravadas.value(QStringLiteral("HabilitaBotoes")), QVariant(false));
    QCOMPARE(gravadas.value(QStringLiteral("HabilitaPontos")), QVariant(false));
    QVERIFY(!gravadas.contains(QStringLiteral("ScaleWidth")));

    // The values that are only kept come back from the bag as they were read (a colour as stored: BGR).
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(10);
    // In BGR order the low byte is red, so 0x0000FF is read as QColor(255, 0, 0) and not as blue.
    m_lista->LePropriedades({{QStringLiteral("forecolor"), 0x0000FF},
                             {QStringLiteral("Font"), arial},
                             {QStringLiteral("BackStyle"), 1},
                             {QStringLiteral("BorderStyle"), 1}});
    QCOMPARE(m_lista->ForeColor(), QColor(255, 0, 0));
    QCOMPARE(m_lista->Font(), arial);
    const QVariantHash guardadas = m_lista->GravaPropriedades();
    QCOMPARE(guardadas.value(QStringLiteral("ForeColor")).value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(guardadas.value(QStringLiteral("Font")).value<QFont>(), arial);
    QCOMPARE(guardadas.value(QStringLiteral("BackStyle")).toInt(), 1);
    QCOMPARE(guardadas.value(QStringLiteral("BorderStyle")).toInt(), 1);
}

QTEST_MAIN(TstCoordenadas)
#include "tst_coordenadas.moc"
