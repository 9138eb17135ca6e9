// The layout helper: controls built from a screen's table carry their names, sit where the twips
// say inside their container (a frame or a tab page), take their length and mask, and take the focus
// in the order of the table; the rows that name a column show a record, clear and read it back.
#include "controls/AbasTela.h"
#include "controls/CampoMascara.h"
#include "controls/GradeMatriz.h"
#include "controls/ItensLayout.h"
#include "controls/LayoutTela.h"
#include "controls/Teclado.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>
#include <QToolBar>

using namespace zev;

namespace {

// Builds a record whose columns keep the order of the list. Each field takes its type from the
// value given, so a typed null from nulo still yields a column of the right type, where a bare
// QVariant() would yield one with none.
QSqlRecord registro(const QList<QPair<QString, QVariant>>& campos)
{
    QSqlRecord r;
    for (const auto& [nome, valor] : campos) {
        QSqlField campo(nome, valor.metaType());
        campo.setValue(valor);
        r.append(campo);
    }
    return r;
}

// A state list by text whose choice fills the municipality list by code, as the registration screens
// have them, with a text of each reading rule, a masked field, a check box and a numeric box.
struct TelaMapeada {
    // Declared before layout, which is initialised with its address; members are built in this
    // order and destroyed in reverse, so the layout never outlives the widget it fills.
    QWidget tela;
    LayoutTela layout{&tela};

    TelaMapeada()
    {
        // Factories for the rows of kind Outro: the layout passes the container as parent and
        // gives the widget returned its name and place, so neither is set here.
        const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
        const auto numero = [](QWidget* pai) { return new ValorMonetario(pai); };
        // clang-format off
        layout.cria({
            {QStringLiteral("lblNome"), TipoControle::Rotulo, QStringLiteral("Nome:"), 0, 0, 900, 195},
            ComColuna({QStringLiteral("txtNome"), TipoControle::Texto, {}, 960, 0, 3000, 315}, QStringLiteral("Nome")),
            ComColuna({QStringLiteral("txtSigla"), TipoControle::Texto, {}, 960, 400, 1000, 315},
                      QStringLiteral("Sigla"), LeituraValor::VazioNulo),
            ComColuna({QStringLiteral("txtBairro"), TipoControle::Texto, {}, 960, 800, 1000, 315},
                      QStringLiteral("Bairro"), LeituraValor::BrancosNulos),
            ComColuna({QStringLiteral("mskCep"), TipoControle::Mascara, QStringLiteral("#####-###"),
                       960, 1200, 1000, 315},
                      QStringLiteral("CEP")),
            ComColuna({QStringLiteral("cmbUF"), TipoControle::Outro, {}, 960, 1600, 800, 315, 0, {}, combo},
                      QStringLiteral("IdUF"), LeituraValor::Valor, "Text"),
            ComColuna({QStringLiteral("cmbMunicipio"), TipoControle::Outro, {}, 960, 2000, 3000, 315, 0, {}, combo},
                      QStringLiteral("IdMunicipio")),
            ComColuna({QStringLiteral("chkSede"), TipoControle::Marcacao, QStringLiteral("Sede"), 960, 2400, 1000, 255},
                      QStringLiteral("Sede")),
            ComColuna({QStringLiteral("txtCapital"), TipoControle::Outro, {}, 960, 2800, 1500, 315, 0, {}, numero},
                      QStringLiteral("CapitalSocial")),
        });
        // clang-format on
        UCComboBox* uf = layout.controle<UCComboBox>(QStringLiteral("cmbUF"));
        // The states are added before Click is connected, so filling this list cannot run the
        // handler below. The handler also looks up cmbMunicipio by name, which needs cria to have
        // built it.
        uf->AddItem(QStringLiteral("MG"));
        uf->AddItem(QStringLiteral("SP"));
        // Each choice of a state rebuilds the municipality list from nothing, and only SP has
        // entries: choosing MG leaves it empty. A municipality chosen before its state would
        // therefore be lost, so the state has to be set first, as the order of the rows does.
        QObject::connect(uf, &UCComboBox::Click, &tela, [this, uf] {
            UCComboBox* municipio = layout.controle<UCComboBox>(QStringLiteral("cmbMunicipio"));
            municipio->Clear();
            if (uf->Text() != QLatin1String("SP"))
                return;
            municipio->AddItem(QStringLiteral("Campinas"));
            // NewIndex refers to the item just added, so the code is attached before the next
            // AddItem. These codes (4889 Campinas, 5011 Santos) are what the IdMunicipio column
            // holds, while IdUF holds the text shown.
            municipio->setItemData(municipio->NewIndex(), 4889);
            municipio->AddItem(QStringLiteral("Santos"));
            municipio->setItemData(municipio->NewIndex(), 5011);
        });
    }
    template <class T> T* controle(const char* nome) const { return layout.controle<T>(QString::fromLatin1(nome)); }
};

// A null that still carries a type: isNull() is true and metaType() is the one given. It stands
// for an empty column of a database record.
QVariant nulo(QMetaType tipo)
{
    return QVariant(tipo);
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds each one from the _data slot of
// the same name, once for each row. Every slot that needs a screen builds its own, so no state
// passes from one test to the next.
class TestLayoutTela : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void criaControlesDaTabela();
    void ordemDoFocoSegueATabela();
    void ordemNomeadaDaAVolta_data();
    void ordemNomeadaDaAVolta();
    void setasEscolhemAOpcao_data();
    void setasEscolhemAOpcao();
    void valorTexto_data();
    void valorTexto();
    void mostraELe();
    void limpaMenosOsExcetuados();
    void registroTipado();
    void construtoresLeemTextosAcentuados();
};

// Positions in the table are twips and the expected ones are pixels, at 15 twips to the pixel: the
// frame's 120, 9375 and 2475 become 8, 625 and 165. A row's last text names its container, which
// has to come earlier in the table here: Frame2 before TDBGrid1, SSTab1 before txtProfundidade.
void TestLayoutTela::criaControlesDaTabela()
{
    QWidget tela;
    LayoutTela layout(&tela);
    layout.cria({
        {QStringLiteral("Frame2"), TipoControle::Moldura, QStringLiteral("Diretoria da Empresa"), 0, 120, 9375, 2475},
        {QStringLiteral("TDBGrid1"), TipoControle::GradeMatriz, {}, 120, 240, 9135, 2055, 0, QStringLiteral("Frame2")},
        {QStringLiteral("mskDBCPFPF"), TipoControle::Mascara, QStringLiteral("###.###.###-##"), 960, 2700, 1425, 315},
        {QStringLiteral("txtDBNomePF"), TipoControle::Texto, {}, 960, 3100, 5000, 315, 80},
        {QStringLiteral("SSTab1"), TipoControle::Abas, QStringLiteral("Geral (1)|Geral (2)"), 45, 3500, 9405, 3000},
        {QStringLiteral("txtProfundidade"),
         TipoControle::Texto,
         {},
         240,
         600,
         1200,
         315,
         10,
         QStringLiteral("SSTab1:1")},
        {QStringLiteral("txtOutro"),
         TipoControle::Outro,
         {},
         100,
         200,
         300,
         400,
         0,
         {},
         [](QWidget* p) { return new QSpinBox(p); }},
    });

    auto* moldura = tela.findChild<QGroupBox*>(QStringLiteral("Frame2"));
    QVERIFY(moldura != nullptr);
    QCOMPARE(moldura->title(), QStringLiteral("Diretoria da Empresa"));
    QCOMPARE(moldura->geometry(), QRect(0, 8, 625, 165));
    auto* grade = layout.controle<GradeMatriz>(QStringLiteral("TDBGrid1"));
    QVERIFY(grade != nullptr);
    QCOMPARE(grade->parentWidget(), moldura);
    // Relative to the frame, not to the screen: 120, 240, 9135 and 2055 twips over 15 give 8, 16,
    // 609 and 137. The frame's own offset of 8 px down is not added.
    QCOMPARE(grade->geometry(), QRect(8, 16, 609, 137));

    // For a masked row the caption field holds the mask; with nothing typed, each # shows as an
    // underscore and the literals stay in place.
    QCOMPARE(layout.controle<CampoMascara>(QStringLiteral("mskDBCPFPF"))->texto(), QStringLiteral("___.___.___-__"));
    QCOMPARE(layout.controle<QLineEdit>(QStringLiteral("txtDBNomePF"))->maxLength(), 80);

    auto* abas = layout.controle<AbasTela>(QStringLiteral("SSTab1"));
    // The caption is split at the bar, one page for each part. In a container such as "SSTab1:1"
    // the number after the colon is the page counted from zero, so the field lands on the second
    // page.
    QCOMPARE(abas->quantidadeAbas(), 2);
    auto* profundidade = layout.controle<QLineEdit>(QStringLiteral("txtProfundidade"));
    QCOMPARE(profundidade->parentWidget(), abas->pagina(1));
    // 240 and 600 twips give 16 and 40 px measured from the corner of the whole tab control, tab
    // strip included. The position inside the page is thus smaller by the page's own offset, which
    // is why the test maps the point to abas instead of reading pos().
    QCOMPARE(profundidade->mapTo(abas, QPoint(0, 0)), QPoint(16, 40));

    QVERIFY(tela.findChild<QSpinBox*>(QStringLiteral("txtOutro")) != nullptr);
    // Twips that do not divide evenly go to the nearest pixel: 100/15 = 6.67 gives 7, 200/15 =
    // 13.33 gives 13, 400/15 = 26.67 gives 27. Truncating would give 6 and 26.
    QCOMPARE(layout.controle(QStringLiteral("txtOutro"))->geometry(), QRect(7, 13, 20, 27));
}

void TestLayoutTela::ordemDoFocoSegueATabela()
{
    QWidget tela;
    LayoutTela layout(&tela);
    layout.cria({
        {QStringLiteral("txtA"), TipoControle::Texto, {}, 100, 1000, 1000, 300},
        {QStringLiteral("txtB"), TipoControle::Texto, {}, 100, 100, 1000, 300}, // above A on screen, after it in the
                                                                                // table
        {QStringLiteral("cmdC"), TipoControle::Botao, QStringLiteral("&OK"), 100, 2000, 1000, 300},
    });
    tela.show();
    QApplication::setActiveWindow(&tela);
    // hasFocus() is true only in the active window, so the checks below mean something only after
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(&tela));
    auto* a = layout.controle<QLineEdit>(QStringLiteral("txtA"));
    auto* b = layout.controle<QLineEdit>(QStringLiteral("txtB"));
    a->setFocus();
    teclado::EnviaTab(a);
    QVERIFY(b->hasFocus());
    // With B disabled the same Tab from A has to land on C. The focus is put back on A first,
    // because disabling B while it holds the focus moves the focus by itself.
    b->setEnabled(false);
    a->setFocus();
    teclado::EnviaTab(a); // a disabled control is skipped
    QVERIFY(layout.controle<QPushButton>(QStringLiteral("cmdC"))->hasFocus());
}

// Controls of every kind that takes the focus through an inner widget, in a frame, with a tool bar of two
// buttons; the table's order is not the one the screen names.
struct TelaComposta {
    // The tool bar is not a row of the table: it is a plain child of the screen, so an order that
    // includes it can refer to it only by its object name.
    QWidget tela;
    LayoutTela layout{&tela};
    QToolBar* barra = new QToolBar(&tela);

    TelaComposta()
    {
        barra->setObjectName(QStringLiteral("Barra"));
        // The names are put on the actions, not on the buttons the bar creates for them; foco()
        // goes back from the focused button to its action to report them.
        barra->addAction(QStringLiteral("Novo"))->setObjectName(QStringLiteral("Novo"));
        barra->addSeparator();
        barra->addAction(QStringLiteral("Salvar"))->setObjectName(QStringLiteral("Salvar"));
        // The screen is a bare QWidget with no main window to dock the bar, so it is placed by
        // hand, in pixels: the frame ends at about 267 px (1000 and 3000 twips), and the bar
        // starts below it at 300.
        barra->setGeometry(0, 300, 200, 30);
        const auto combo = [](QWidget* pai) { return new UCComboBox(pai); };
        const auto numero = [](QWidget* pai) { return new ValorMonetario(pai); };
        // clang-format off
        layout.cria({
            ItemMoldura("fra", "Dados", 0, 1000, 9000, 3000),
            {QStringLiteral("txtA"), TipoControle::Texto, {}, 100, 200, 1000, 300, 0, QStringLiteral("fra")},
            {QStringLiteral("cmbB"), TipoControle::Outro, {}, 1200, 200, 1000, 300, 0, QStringLiteral("fra"), combo},
            {QStringLiteral("txtC"), TipoControle::Outro, {}, 2300, 200, 1000, 300, 0, QStringLiteral("fra"), numero},
            {QStringLiteral("grdD"), TipoControle::GradeMatriz, {}, 100, 600, 4000, 1500, 0, QStringLiteral("fra")},
            {QStringLiteral("txtE"), TipoControle::Texto, {}, 4200, 200, 1000, 300, 0, QStringLiteral("fra")},
            {QStringLiteral("cmbF"), TipoControle::Outro, {}, 5300, 200, 1000, 300, 0, QStringLiteral("fra"), combo},
        });
        // clang-format on
        layout.controle<GradeMatriz>(QStringLiteral("grdD"))->defineColunas({ColunaGrade(QStringLiteral("A"), 900)});
    }

    // The control (or the tool bar's button) the focus is in.
    QString foco() const
    {
        // A combo box, a numeric box or a grid may leave the focus in a child widget, so a control
        // counts as focused when it is the focus widget or an ancestor of it. The tool bar's
        // buttons are tried next, and a widget that matches neither is reported by its class name,
        // which makes a failed comparison readable; no focus at all gives an empty text.
        QWidget* w = QApplication::focusWidget();
        for (const char* nome : {"txtA", "cmbB", "txtC", "grdD", "txtE", "cmbF"})
            if (QWidget* c = layout.controle(QString::fromLatin1(nome)); c == w || (w && c->isAncestorOf(w)))
                return QString::fromLatin1(nome);
        for (QAction* acao : barra->actions())
            if (barra->widgetForAction(acao) == w)
                return acao->objectName();
        return w ? QString::fromLatin1(w->metaObject()->className()) : QString();
    }
};

void TestLayoutTela::ordemNomeadaDaAVolta_data()
{
    // Each row is a permutation of the six controls, which the table holds in the order A to F. An
    // order must begin with a control of the table, not with Barra, because the test looks its
    // first stop up in the layout to give it the focus.
    QTest::addColumn<QStringList>("ordem");
    QTest::newRow("a última lista depois da grade") << QStringList{"txtA", "txtC", "txtE", "cmbB", "grdD", "cmbF"};
    QTest::newRow("a grade no meio") << QStringList{"txtE", "grdD", "cmbB", "txtA", "cmbF", "txtC"};
    QTest::newRow("a barra entre os campos") << QStringList{"txtA", "cmbB", "Barra", "grdD", "txtC", "txtE", "cmbF"};
}

void TestLayoutTela::ordemNomeadaDaAVolta()
{
    QFETCH(QStringList, ordem);
    TelaComposta t;
    t.layout.ordemTabulacao(ordem);
    QStringList paradas;
    // One name in the order can be several stops: Barra opens into Novo and Salvar, the separator
    // between them being no stop. The third row thus has seven names and eight stops, the others
    // six of each.
    for (const QString& nome : ordem)
        paradas << (nome == QLatin1String("Barra") ? QStringList{"Novo", "Salvar"} : QStringList{nome});
    t.tela.show();
    QApplication::setActiveWindow(&t.tela);
    QVERIFY(QTest::qWaitForWindowActive(&t.tela));
    // The reason is the one a real Tab would give, so a control that treats focus by keyboard
    // differently behaves as it does in use.
    t.layout.controle(paradas.first())->setFocus(Qt::TabFocusReason);
    // Round once and back to the first, each way.
    QStringList adiante{t.foco()};
    for (qsizetype i = 0; i < paradas.size(); ++i) {
        // The key goes to whichever widget holds the focus at that moment, an inner editor
        // included, so a control that swallows Tab shows up as a repeated name in the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        adiante << t.foco();
    }
    QCOMPARE(adiante, paradas + QStringList{paradas.first()});
    QStringList atras{t.foco()};
    for (qsizetype i = 0; i < paradas.size(); ++i) {
        // Qt turns Shift+Tab into Key_Backtab with the Shift modifier still set, so both are sent.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        atras << t.foco();
    }
    // The trip forward begins and ends at the first stop, so reversed it is exactly the trip back:
    // for the first row txtA, cmbF, grdD, cmbB, txtE, txtC, txtA.
    std::reverse(adiante.begin(), adiante.end());
    QCOMPARE(atras, adiante);
}

void TestLayoutTela::setasEscolhemAOpcao_data()
{
    // An empty "escolhida" means that no option is checked beforehand. With just two options,
    // every arrow ends on the other one, whichever way it goes and whether or not it wraps round.
    QTest::addColumn<QString>("escolhida");
    QTest::addColumn<QString>("foco");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("depois");
    QTest::newRow("nenhuma escolhida, seta à direita") << ""
                                                       << "optSim" << int(Qt::Key_Right) << "optNao";
    QTest::newRow("nenhuma escolhida, seta para baixo") << ""
                                                        << "optSim" << int(Qt::Key_Down) << "optNao";
    QTest::newRow("escolhida, seta à esquerda") << "optNao"
                                                << "optNao" << int(Qt::Key_Left) << "optSim";
    QTest::newRow("da última volta à primeira") << "optNao"
                                                << "optNao" << int(Qt::Key_Right) << "optSim";
    QTest::newRow("da primeira para trás, a última") << ""
                                                     << "optSim" << int(Qt::Key_Up) << "optNao";
}

void TestLayoutTela::setasEscolhemAOpcao()
{
    QFETCH(QString, escolhida);
    QFETCH(QString, foco);
    QFETCH(int, tecla);
    QFETCH(QString, depois);
    QWidget tela;
    LayoutTela layout(&tela);
    layout.cria({
        ItemMoldura("fraResposta", "Houve?", 0, 0, 3000, 700),
        {QStringLiteral("optSim"), TipoControle::Opcao, QStringLiteral("Sim"), 120, 240, 900, 255, 0,
         QStringLiteral("fraResposta")},
        {QStringLiteral("optNao"), TipoControle::Opcao, QStringLiteral("Não"), 1200, 240, 900, 255, 0,
         QStringLiteral("fraResposta")},
        {QStringLiteral("txtDepois"), TipoControle::Texto, {}, 0, 1000, 1000, 300},
    });
    // Done through setChecked, which does not emit clicked(), so the choice prepared here is never
    // counted among the clicks gathered below.
    if (!escolhida.isEmpty())
        layout.controle<QRadioButton>(escolhida)->setChecked(true);
    QStringList clicadas;
    for (const char* nome : {"optSim", "optNao"}) {
        auto* opcao = layout.controle<QRadioButton>(QString::fromLatin1(nome));
        connect(opcao, &QRadioButton::clicked, &tela, [&clicadas, opcao] { clicadas << opcao->objectName(); });
    }
    tela.show();
    QApplication::setActiveWindow(&tela);
    QVERIFY(QTest::qWaitForWindowActive(&tela));
    layout.controle(foco)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(tecla));
    // txtDepois follows the options in the table and sits outside their frame: an arrow that
    // merely moved on as Tab does would leave optNao for it rather than come round to optSim.
    QCOMPARE(QApplication::focusWidget()->objectName(), depois);
    QVERIFY(layout.controle<QRadioButton>(depois)->isChecked());
    // Chosen as by the mouse: the screens' click handlers run, once.
    QCOMPARE(clicadas, QStringList{depois});
}

// clang-format off
void TestLayoutTela::valorTexto_data()
{
    // The flag tells whether a text made only of blanks reads as null. An empty text is null
    // either way, and a text with any other character is kept with its outer blanks, even with the
    // flag set.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("brancos");
    QTest::addColumn<QVariant>("valor");
    const QVariant nulo(QMetaType::fromType<QString>());
    QTest::newRow("vazio") << "" << false << nulo;
    QTest::newRow("brancos guardados") << "  " << false << QVariant(QStringLiteral("  "));
    QTest::newRow("brancos nulos") << "  " << true << nulo;
    QTest::newRow("texto sem aparar") << " Centro " << true << QVariant(QStringLiteral(" Centro "));
}
// clang-format on

void TestLayoutTela::valorTexto()
{
    QFETCH(QString, texto);
    QFETCH(bool, brancos);
    QFETCH(QVariant, valor);
    const QVariant obtido = ValorTexto(texto, brancos);
    // Compared apart from the text, because a null and an empty string both give "" from
    // toString() and would pass for each other.
    QCOMPARE(obtido.isNull(), valor.isNull());
    QCOMPARE(obtido.toString(), valor.toString());
}

void TestLayoutTela::mostraELe()
{
    TelaMapeada t;
    // A full address in which just the municipality varies. "Outra" has no row in the table, so
    // showing the record also checks that a column nobody asked for is passed over.
    const auto endereco = [](const QVariant& municipio) {
        return registro({{QStringLiteral("Nome"), QStringLiteral("ANA")},
                         {QStringLiteral("Sigla"), QStringLiteral("AN")},
                         {QStringLiteral("Bairro"), nulo(QMetaType::fromType<QString>())},
                         {QStringLiteral("CEP"), QStringLiteral("13010-000")},
                         {QStringLiteral("IdUF"), QStringLiteral("SP")},
                         {QStringLiteral("IdMunicipio"), municipio},
                         {QStringLiteral("Sede"), true},
                         {QStringLiteral("CapitalSocial"), QStringLiteral("1.500")},
                         {QStringLiteral("Outra"), 1}});
    };
    t.layout.mostra(endereco(5011));
    QCOMPARE(t.controle<QLineEdit>("txtNome")->text(), QStringLiteral("ANA"));
    QCOMPARE(t.controle<QLineEdit>("txtBairro")->text(), QString());
    QCOMPARE(t.controle<CampoMascara>("mskCep")->textoSemLiterais(), QStringLiteral("13010000"));
    // The state comes first in the table: its choice filled the municipalities before one was chosen.
    QCOMPARE(t.controle<UCComboBox>("cmbUF")->Text(), QStringLiteral("SP"));
    QCOMPARE(t.controle<UCComboBox>("cmbMunicipio")->Text(), QStringLiteral("Santos"));
    QVERIFY(t.controle<QCheckBox>("chkSede")->isChecked());
    QCOMPARE(t.controle<ValorMonetario>("txtCapital")->Text(), QStringLiteral("1.500"));
    QCOMPARE(t.controle<QLabel>("lblNome")->text(), QStringLiteral("Nome:"));

    t.controle<QLineEdit>("txtSigla")->clear();
    t.controle<QLineEdit>("txtBairro")->setText(QStringLiteral("   "));
    QVariantHash valores = t.layout.le();
    // One value for each of the eight rows that name a column: the label names none, and "Outra"
    // does not come back because the reading follows the table and not the record shown.
    QCOMPARE(valores.size(), 8);
    QCOMPARE(valores.value(QStringLiteral("Nome")), QVariant(QStringLiteral("ANA")));
    // An emptied Sigla is null by its rule VazioNulo, and the three blanks in Bairro are null by
    // BrancosNulos.
    QVERIFY(valores.value(QStringLiteral("Sigla")).isNull());
    QVERIFY(valores.value(QStringLiteral("Bairro")).isNull());
    // Read back with the mask's hyphen, as the record had it, although textoSemLiterais gave only
    // the digits above.
    QCOMPARE(valores.value(QStringLiteral("CEP")), QVariant(QStringLiteral("13010-000")));
    // The row for cmbUF names the property "Text", so the state is read as its text; cmbMunicipio
    // names none and gives the code of the chosen item, as a 64-bit integer.
    QCOMPARE(valores.value(QStringLiteral("IdUF")), QVariant(QStringLiteral("SP")));
    QCOMPARE(valores.value(QStringLiteral("IdMunicipio")), QVariant(qlonglong(5011)));
    QCOMPARE(valores.value(QStringLiteral("Sede")), QVariant(true));
    QCOMPARE(valores.value(QStringLiteral("CapitalSocial")), QVariant(QStringLiteral("1.500")));

    // Blanks are kept where the row does not turn them to Null.
    t.controle<QLineEdit>("txtNome")->setText(QStringLiteral("  "));
    QCOMPARE(t.layout.le().value(QStringLiteral("Nome")), QVariant(QStringLiteral("  ")));

    // A code the list lacks keeps the choice; no code clears it.
    t.layout.mostra(endereco(1));
    // This also depends on showing SP over SP without a new Click: the handler would clear the
    // list, and Santos with it.
    QCOMPARE(t.controle<UCComboBox>("cmbMunicipio")->Text(), QStringLiteral("Santos"));
    t.layout.mostra(endereco(nulo(QMetaType::fromType<int>())));
    valores = t.layout.le();
    QCOMPARE(t.controle<UCComboBox>("cmbMunicipio")->ListIndex(), -1);
    QVERIFY(valores.value(QStringLiteral("IdMunicipio")).isNull());
    // The null shown was an int; the one read is of the type the list's codes are read in, so the
    // type does not depend on whether an item is chosen.
    QCOMPARE(valores.value(QStringLiteral("IdMunicipio")).metaType(), QMetaType::fromType<qlonglong>());
}

void TestLayoutTela::limpaMenosOsExcetuados()
{
    TelaMapeada t;
    t.controle<QLineEdit>("txtNome")->setText(QStringLiteral("ANA"));
    t.controle<QLineEdit>("txtSigla")->setText(QStringLiteral("AN"));
    t.controle<CampoMascara>("mskCep")->setTexto(QStringLiteral("13010000"));
    // The state goes first here too: code 4889 is in the municipality list only after the Click
    // handler has run for SP.
    t.controle<UCComboBox>("cmbUF")->setText(QStringLiteral("SP"));
    t.controle<UCComboBox>("cmbMunicipio")->SelecionarItem(4889);
    t.controle<QCheckBox>("chkSede")->setChecked(true);
    t.controle<ValorMonetario>("txtCapital")->setText(QStringLiteral("12"));

    // The list names the controls to spare, not their columns. A cleared masked field goes back to
    // its empty template, and a list loses its choice (index -1).
    t.layout.limpa({QStringLiteral("txtNome")});
    QCOMPARE(t.controle<QLineEdit>("txtNome")->text(), QStringLiteral("ANA"));
    QCOMPARE(t.controle<QLineEdit>("txtSigla")->text(), QString());
    QCOMPARE(t.controle<CampoMascara>("mskCep")->texto(), QStringLiteral("_____-___"));
    QCOMPARE(t.controle<UCComboBox>("cmbUF")->ListIndex(), -1);
    QCOMPARE(t.controle<UCComboBox>("cmbMunicipio")->ListIndex(), -1);
    QVERIFY(!t.controle<QCheckBox>("chkSede")->isChecked());
    QCOMPARE(t.controle<ValorMonetario>("txtCapital")->Text(), QString());
    const QVariantHash valores = t.layout.le();
    QVERIFY(valores.value(QStringLiteral("Sigla")).isNull());
    // The state is read as text, so this accepts a null as well as an empty string, unlike the
    // check on Sigla.
    QVERIFY(valores.value(QStringLiteral("IdUF")).toString().isEmpty());
}

namespace {

// A record as a screen's data module reads and writes it.
struct Investimento {
    QString descricao;
    // The optional members tell an absent number from zero: an empty field or a list with no
    // choice reads as nullopt.
    std::optional<double> capital;
    std::optional<qint64> idMina;
    QString resposta; // "S", "N" or empty
    bool certificada = false;
    // No row names this field. Its default of 7 differs from the 1 given to the record shown,
    // which lets the test see where the value read back comes from.
    int intocado = 7;
};

} // namespace

// The rows that name a field of a typed record show it and read it back: numbers in the program's notation and
// the row's pattern, nothing for an empty number, an option pair standing for the two values of one field.
void TestLayoutTela::registroTipado()
{
    QWidget tela;
    LayoutTela layout(&tela);
    // The items and their codes are put in as the list is created, so they are there when the
    // record is shown and its code 12 can be found as Mina B.
    const auto combo = [](QWidget* pai) {
        auto* c = new UCComboBox(pai);
        c->AddItem(QStringLiteral("Mina A"));
        c->setItemData(0, 11);
        c->AddItem(QStringLiteral("Mina B"));
        c->setItemData(1, 12);
        return c;
    };
    // clang-format off
    layout.cria({
        ComCampo({QStringLiteral("txtDescricao"), TipoControle::Texto, {}, 0, 0, 3000, 315}, &Investimento::descricao),
        ComCampo({QStringLiteral("txtCapital"), TipoControle::Texto, {}, 0, 400, 3000, 315}, &Investimento::capital,
                 QStringLiteral("#,##0.00")),
        ComCampo({QStringLiteral("cmbMina"), TipoControle::Outro, {}, 0, 800, 3000, 315, 0, {}, combo},
                 &Investimento::idMina, QString(), LeituraValor::Valor, "Codigo"),
        ComCampo({QStringLiteral("OptSim"), TipoControle::Opcao, QStringLiteral("Sim"), 0, 1200, 900, 255},
                 &Investimento::resposta, QVariant(QStringLiteral("S"))),
        ComCampo({QStringLiteral("OptNao"), TipoControle::Opcao, QStringLiteral("Não"), 1000, 1200, 900, 255},
                 &Investimento::resposta, QVariant(QStringLiteral("N"))),
        ComCampo({QStringLiteral("chkISO"), TipoControle::Marcacao, QStringLiteral("ISO"), 0, 1600, 900, 255},
                 &Investimento::certificada, QVariant(true)),
    });
    // clang-format on
    Investimento dados{QStringLiteral("Ampliação"), 1234567.5, 12, QStringLiteral("N"), true, 1};
    layout.mostra(dados);
    // The pattern is written with a comma for thousands and a point for decimals, but the text
    // comes out in the program's notation, the other way round; 0.00 fills the second decimal, so
    // 1234567.5 ends in ",50".
    QCOMPARE(layout.controle<QLineEdit>(QStringLiteral("txtCapital"))->text(), QStringLiteral("1.234.567,50"));
    QCOMPARE(layout.controle<UCComboBox>(QStringLiteral("cmbMina"))->Text(), QStringLiteral("Mina B"));
    QVERIFY(!layout.controle<QRadioButton>(QStringLiteral("OptSim"))->isChecked());
    QVERIFY(layout.controle<QRadioButton>(QStringLiteral("OptNao"))->isChecked());
    QVERIFY(layout.controle<QCheckBox>(QStringLiteral("chkISO"))->isChecked());

    // le starts from the record it is given and overwrites the fields that rows name. intocado is
    // therefore 7, from the fresh Investimento{}, and not the 1 of the record shown. A screen that
    // must keep other fields passes the record it loaded.
    Investimento lido = layout.le(Investimento{});
    QCOMPARE(lido.descricao, dados.descricao);
    QCOMPARE(lido.capital, std::optional<double>(1234567.5));
    QCOMPARE(lido.idMina, std::optional<qint64>(12));
    // Both options name the same field, each with its own value. The checked one decides what is
    // read, so OptSim, read first and unchecked, must not leave anything in its place.
    QCOMPARE(lido.resposta, QStringLiteral("N"));
    QVERIFY(lido.certificada);
    QCOMPARE(lido.intocado, 7);

    // An empty record: no number, no mine, neither option.
    layout.mostra(Investimento{});
    QCOMPARE(layout.controle<QLineEdit>(QStringLiteral("txtCapital"))->text(), QString());
    QCOMPARE(layout.controle<UCComboBox>(QStringLiteral("cmbMina"))->ListIndex(), -1);
    QVERIFY(!layout.controle<QRadioButton>(QStringLiteral("OptSim"))->isChecked());
    // OptNao was checked by the record before. Qt ignores setChecked(false) on the checked button
    // of an exclusive set, so showing a record with neither answer takes more than that call.
    QVERIFY(!layout.controle<QRadioButton>(QStringLiteral("OptNao"))->isChecked());
    lido = layout.le(Investimento{});
    QVERIFY(!lido.capital);
    QVERIFY(!lido.idMina);
    // With no option checked the field keeps the empty text it had in the record passed in.
    QCOMPARE(lido.resposta, QString());
    QVERIFY(!lido.certificada);

    // Typed in the program's notation.
    layout.controle<QLineEdit>(QStringLiteral("txtCapital"))->setText(QStringLiteral("0,5"));
    // The pattern governs how a number is shown, not how it must be typed: "0,5" is read with a
    // comma for decimals and needs no second decimal.
    QCOMPARE(layout.le(Investimento{}).capital, std::optional<double>(0.5));
}

// The row builders take the source's texts as they are written (UTF-8): captions, a selector's items and
// buttons keep their accents.
void TestLayoutTela::construtoresLeemTextosAcentuados()
{
    // The builders take plain char strings, in which "ê" is two bytes; read as Latin-1 it would
    // become two wrong characters. The test looks at the rows alone and builds no widget.
    QCOMPARE(ItemRotulo("lblFrequencia", "Frequência", 0, 0, 1200, "").legenda, QStringLiteral("Frequência"));
    // The items stay joined by the bar in the row's caption; nothing is split at this point.
    QCOMPARE(ItemSeletor("cmbFrequencia", "DIÁRIA|SEMANAL", 0, 400, 1200, "").legenda,
             QStringLiteral("DIÁRIA|SEMANAL"));
    QCOMPARE(ItemBotao("cmdAcao", "Ação", 0, 800, 1200, 375, "").legenda, QStringLiteral("Ação"));
}

// Supplies main() with the QApplication that the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a .cpp and not in a header.
QTEST_MAIN(TestLayoutTela)
#include "tst_layouttela.moc"
