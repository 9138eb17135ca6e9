// The data-bound combo box over a small table in the test database: fill from a statement with bound
// values or a bare table name, the order rules (text order unless the screen assigned Sorted = False),
// codes, selection by code, Click from the user and from code, key events changed by the screen, the
// failures that stop a fill, and the design-time settings.
#include "controls/UCComboBox.h"

#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "controls/NotaCampo.h"
#include "controls/Teclado.h"
#include "core/BancoDados.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QTest>
#include <QVBoxLayout>

#include <limits>
#include <optional>

using namespace zev;

class TestUCComboBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void order_data();
    void order();
    void storedSortedDoesNotChangeOrder();
    void appendsAndCountsPositions();
    void boundValuesAndTableName();
    void connectionObjectOrPath();
    void emptyResultKeepsList();
    void keptListsReadAgainWhenStale_data();
    void keptListsReadAgainWhenStale();
    void fractionsShownWithComma();
    void failuresStopTheFill_data();
    void failuresStopTheFill();
    void selectionAndClick();
    void readingWithNothingSelected();
    void itemsAddedAndRemoved();
    void keyHandlersComeFirst();
    void nameWithSpacesTyped();
    void typedTextChoosesTheFirstItemItStarts_data();
    void typedTextChoosesTheFirstItemItStarts();
    void storedProperties();

private:
    QStringList texts() const;
    QList<qint64> codes() const;

    std::unique_ptr<teste::ProgramaTeste> program;
    std::unique_ptr<UCComboBox> combo;
};

void TestUCComboBox::init()
{
    program = std::make_unique<teste::ProgramaTeste>();
    teste::ProgramaTeste::executa(QStringLiteral("CREATE TABLE tst_Itens (Codigo INTEGER, Nome TEXT, Grupo INTEGER)"));
    // Inserted out of every order: by code 30, 10, 20, 5; by name Évora, abacate, Banana, Zebra.
    teste::ProgramaTeste::executa(QStringLiteral("INSERT INTO tst_Itens VALUES (30, 'Zebra', 1), (10, 'Évora', 1), "
                                                 "(20, 'abacate', 2), (5, 'Banana', 1)"));
    combo = std::make_unique<UCComboBox>(nullptr, QStringLiteral("cboItens"));
    combo->setConexao(Conexao());
    combo->setQuery(QStringLiteral("SELECT Codigo, Nome FROM tst_Itens"));
    combo->setCampoTexto(QStringLiteral("Nome"));
    combo->setCampoItem(QStringLiteral("Codigo"));
}

void TestUCComboBox::cleanup()
{
    combo.reset();
    program.reset();
}

// The list filled with the items and three places of like names (Bela Vista, Belo Horizonte, Belo Oriente), in a
// window of its own that the user's keys reach.
struct JanelaDaLista {
    QWidget janela;
    UCComboBox* lista;

    explicit JanelaDaLista(UCComboBox* combo) : lista(combo)
    {
        teste::ProgramaTeste::executa(QStringLiteral(
            "INSERT INTO tst_Itens VALUES (1, 'Belo Oriente', 4), (2, 'Belo Horizonte', 4), (3, 'Bela Vista', 4)"));
        auto* layout = new QVBoxLayout(&janela);
        lista->setParent(&janela);
        layout->addWidget(lista);
        lista->preencheCombo();
    }
    ~JanelaDaLista() { lista->setParent(nullptr); }
    JanelaDaLista(const JanelaDaLista&) = delete;
    JanelaDaLista& operator=(const JanelaDaLista&) = delete;

    // Shown, active, the focus in the list.
    bool mostra()
    {
        janela.show();
        QApplication::setActiveWindow(&janela);
        if (!QTest::qWaitForWindowActive(&janela))
            return false;
        lista->setFocus();
        return lista->ListCount() > 0;
    }
};

QStringList TestUCComboBox::texts() const
{
    QStringList t;
    for (int i = 0; i < combo->ListCount(); ++i)
        t << combo->list(i);
    return t;
}

QList<qint64> TestUCComboBox::codes() const
{
    QList<qint64> c;
    for (int i = 0; i < combo->ListCount(); ++i)
        c << combo->ItemData(i);
    return c;
}

// clang-format off
void TestUCComboBox::order_data()
{
    QTest::addColumn<int>("sorted"); // -1 never assigned, 0 False, 1 True
    QTest::addColumn<QString>("itemField");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("never assigned: by text, Portuguese order") << -1 << "Codigo" << QStringList{"abacate", "Banana", "Évora", "Zebra"};
    QTest::newRow("False: by code") << 0 << "Codigo" << QStringList{"Banana", "Évora", "abacate", "Zebra"};
    QTest::newRow("True: by text") << 1 << "Codigo" << QStringList{"abacate", "Banana", "Évora", "Zebra"};
    QTest::newRow("False without code column: statement order") << 0 << "" << QStringList{"Zebra", "Évora", "abacate", "Banana"};
}
// clang-format on

void TestUCComboBox::order()
{
    QFETCH(int, sorted);
    QFETCH(QString, itemField);
    QFETCH(QStringList, expected);
    if (sorted >= 0)
        combo->setSorted(sorted == 1);
    combo->setCampoItem(itemField);
    QVERIFY2(combo->preencheCombo(), qPrintable(combo->erro().text()));
    QCOMPARE(texts(), expected);
    QCOMPARE(combo->ListIndex(), -1);
    if (itemField.isEmpty())
        QCOMPARE(codes(), (QList<qint64>{0, 1, 2, 3}));
}

void TestUCComboBox::storedSortedDoesNotChangeOrder()
{
    // Stored False still fills by text; assigning False, then True, switches the order each time.
    combo->LePropriedades({{QStringLiteral("Sorted"), false}});
    QVERIFY(combo->preencheCombo());
    QCOMPARE(combo->list(0), QStringLiteral("abacate"));

    combo->LePropriedades({{QStringLiteral("Sorted"), true}});
    combo->setSorted(false);
    combo->Clear();
    QVERIFY(combo->preencheCombo());
    QCOMPARE(combo->list(0), QStringLiteral("Banana"));

    combo->LePropriedades({{QStringLiteral("sorted"), true}});
    QVERIFY(combo->Sorted());
    combo->Clear();
    QVERIFY(combo->preencheCombo());
    QCOMPARE(combo->list(0), QStringLiteral("Banana"));
}

void TestUCComboBox::appendsAndCountsPositions()
{
    combo->setCampoItem(QString());
    QVERIFY(combo->preencheCombo());
    QVERIFY(combo->preencheCombo());
    QCOMPARE(combo->ListCount(), 8);
    QCOMPARE(codes(), (QList<qint64>{0, 1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(combo->list(4), QStringLiteral("abacate"));
}

void TestUCComboBox::boundValuesAndTableName()
{
    combo->setQuery(QStringLiteral("SELECT Codigo, Nome FROM tst_Itens WHERE Grupo = ? AND Nome <> ?"),
                    {1, QStringLiteral("O'Brien")});
    QVERIFY(combo->preencheCombo());
    QCOMPARE(texts(), (QStringList{"Banana", "Évora", "Zebra"}));

    combo->Clear();
    combo->setQuery(QStringLiteral("TST_ITENS"));
    QVERIFY2(combo->preencheCombo(), qPrintable(combo->erro().text()));
    QCOMPARE(combo->ListCount(), 4);
}

void TestUCComboBox::connectionObjectOrPath()
{
    // The connection handed over, or a path to its file, serves the fill: its temporary table is seen.
    teste::ProgramaTeste::executa(
        QStringLiteral("CREATE TEMP TABLE tst_Temporaria AS SELECT Codigo, Nome FROM tst_Itens WHERE Grupo = 2"));
    combo->setQuery(QStringLiteral("SELECT Codigo, Nome FROM tst_Temporaria"));
    QVERIFY2(combo->preencheCombo(), qPrintable(combo->erro().text()));
    QCOMPARE(texts(), QStringList{QStringLiteral("abacate")});
    combo->Clear();
    combo->setConexao(QVariant(Conexao().databaseName()));
    QVERIFY2(combo->preencheCombo(), qPrintable(combo->erro().text()));
    QCOMPARE(texts(), QStringList{QStringLiteral("abacate")});

    // Another database file is read on a connection of its own, closed when the fill ends.
    combo->Clear();
    combo->setConexao(QVariant(program->arquivo(QStringLiteral("ZEV2009.001"))));
    combo->setQuery(QStringLiteral("SELECT IdPais AS Codigo, DescPais AS Nome FROM tb_Pais WHERE IdPais = ?"), {14});
    QVERIFY2(combo->preencheCombo(), qPrintable(combo->erro().text()));
    QCOMPARE(texts(), QStringList{QStringLiteral("Brasil")});
    QCOMPARE(QSqlDatabase::connectionNames().size(), 1);
}

// clang-format off
void TestUCComboBox::keptListsReadAgainWhenStale_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<int>("reads");
    QTest::addColumn<QStringList>("shown");
    const QStringList grupo1{"Banana", "Évora", "Zebra"};
    const QStringList comNova{"Banana", "Évora", "Nova", "Zebra"};
    QTest::newRow("nothing")                  << "nothing"              << 0 << grupo1;
    QTest::newRow("a row written")            << "row written"          << 1 << comNova;
    QTest::newRow("another connection wrote") << "other connection"     << 1 << comNova;
    QTest::newRow("the connection reopened")  << "reopened"             << 1 << grupo1;
    QTest::newRow("a temporary table remade") << "temporary table"      << 1 << QStringList{"abacate"};
    QTest::newRow("other values")             << "other values"         << 1 << QStringList{"abacate"};
    QTest::newRow("inside a transaction")     << "transaction"          << 1 << comNova;
}
// clang-format on

// A list once read is taken again by the next combo (another screen's) on the same statement, values and connection
// without running the statement; it is read again once the connection was reopened or anything was written, and a
// fill inside a transaction reads what the transaction sees and keeps nothing.
void TestUCComboBox::keptListsReadAgainWhenStale()
{
    QFETCH(QString, between);
    QFETCH(int, reads);
    QFETCH(QStringList, shown);
    teste::ProgramaTeste::executa(
        QStringLiteral("CREATE TEMP TABLE tst_Temporaria AS SELECT Codigo, Nome FROM tst_Itens WHERE Grupo = 1"));
    QString sql = QStringLiteral("SELECT Codigo, Nome FROM tst_Itens WHERE Grupo = ?");
    QVariantList valores{1};
    if (between == QLatin1String("temporary table")) {
        sql = QStringLiteral("SELECT Codigo, Nome FROM tst_Temporaria");
        valores.clear();
    }
    combo->setQuery(sql, valores);
    QVERIFY2(combo->preencheCombo(), qPrintable(combo->erro().text()));

    const QString inclusao = QStringLiteral("INSERT INTO tst_Itens VALUES (40, 'Nova', 1)");
    std::optional<Transacao> transacao;
    if (between == QLatin1String("row written")) {
        teste::ProgramaTeste::executa(inclusao);
    } else if (between == QLatin1String("other connection")) {
        // Another program's connection: the program's own others only read.
        {
            QSqlDatabase outra = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("outra"));
            outra.setDatabaseName(Conexao().databaseName());
            QVERIFY(outra.open());
            teste::executa(outra, inclusao);
            outra.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("outra"));
    } else if (between == QLatin1String("reopened")) {
        const QString caminho = Conexao().databaseName();
        FechaConexao();
        QVERIFY(AbreConexao(caminho));
    } else if (between == QLatin1String("temporary table")) {
        teste::ProgramaTeste::executa(QStringLiteral("DROP TABLE tst_Temporaria"));
        teste::ProgramaTeste::executa(
            QStringLiteral("CREATE TEMP TABLE tst_Temporaria AS SELECT Codigo, Nome FROM tst_Itens WHERE Grupo = 2"));
    } else if (between == QLatin1String("other values")) {
        valores = {2};
    } else if (between == QLatin1String("transaction")) {
        transacao.emplace();
        teste::ProgramaTeste::executa(inclusao);
    }

    const auto lista = [&] {
        auto outra = std::make_unique<UCComboBox>(nullptr, QStringLiteral("cboOutra"));
        outra->setConexao(Conexao());
        outra->setQuery(sql, valores);
        outra->setCampoTexto(QStringLiteral("Nome"));
        outra->setCampoItem(QStringLiteral("Codigo"));
        return outra;
    };
    const auto leituras = [&](UCComboBox& outra) {
        bool preenchida = false;
        const QStringList comandos = teste::ComandosDurante([&] { preenchida = outra.preencheCombo(); });
        [&] { QVERIFY2(preenchida, qPrintable(outra.erro().text())); }();
        return comandos.filter(QStringLiteral("FROM tst_")).size();
    };
    const auto textos = [](const UCComboBox& outra) {
        QStringList t;
        for (int i = 0; i < outra.ListCount(); ++i)
            t << outra.list(i);
        return t;
    };
    const auto segunda = lista();
    QCOMPARE(leituras(*segunda), reads);
    QCOMPARE(textos(*segunda), shown);

    // What a transaction read is not kept past it: undone, the row is gone from the next list.
    if (transacao) {
        transacao.reset();
        const auto terceira = lista();
        QCOMPARE(leituras(*terceira), 1);
        QCOMPARE(textos(*terceira), (QStringList{"Banana", "Évora", "Zebra"}));
    }
}

void TestUCComboBox::emptyResultKeepsList()
{
    combo->setQuery(QStringLiteral("SELECT Codigo, Nome FROM tst_Itens WHERE Grupo = ?"), {99});
    QVERIFY(combo->preencheCombo());
    QCOMPARE(combo->ListCount(), 0);
    QCOMPARE(combo->ListIndex(), -1);
}

void TestUCComboBox::fractionsShownWithComma()
{
    combo->setQuery(QStringLiteral("SELECT Codigo, Codigo / 4.0 AS Fracao FROM tst_Itens WHERE Codigo IN (5, 10)"));
    combo->setCampoTexto(QStringLiteral("Fracao"));
    QVERIFY(combo->preencheCombo());
    QCOMPARE(texts(), (QStringList{"1,25", "2,5"}));
}

// clang-format off
void TestUCComboBox::failuresStopTheFill_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("textField");
    QTest::addColumn<QString>("itemField");
    QTest::addColumn<bool>("byCode");
    QTest::addColumn<int>("itemsLeft");
    QTest::newRow("missing table") << "SELECT * FROM tb_NaoExiste" << "Nome" << "Codigo" << false << 0;
    QTest::newRow("missing text column") << "SELECT Codigo, Nome FROM tst_Itens" << "Descricao" << "Codigo" << false << 0;
    QTest::newRow("missing code column") << "SELECT Codigo, Nome FROM tst_Itens" << "Nome" << "IdItem" << true << 0;
    // By code: Banana (5), then the null.
    QTest::newRow("null text stops at its row")
        << "SELECT Codigo, CASE WHEN Codigo = 10 THEN NULL ELSE Nome END AS Nome FROM tst_Itens" << "Nome" << "Codigo"
        << true << 1;
    // By text: abacate, Banana, then Évora's code.
    QTest::newRow("code that is not a number")
        << "SELECT CASE WHEN Codigo = 10 THEN 'x' ELSE Codigo END AS Codigo, Nome FROM tst_Itens" << "Nome" << "Codigo"
        << false << 2;
}
// clang-format on

void TestUCComboBox::failuresStopTheFill()
{
    QFETCH(QString, query);
    QFETCH(QString, textField);
    QFETCH(QString, itemField);
    QFETCH(bool, byCode);
    QFETCH(int, itemsLeft);
    if (byCode)
        combo->setSorted(false);
    combo->setQuery(query);
    combo->setCampoTexto(textField);
    combo->setCampoItem(itemField);
    QVERIFY(!combo->preencheCombo());
    QVERIFY(combo->erro().isValid());
    QCOMPARE(combo->ListCount(), itemsLeft);
    QCOMPARE(QSqlDatabase::connectionNames().size(), 1);
}

void TestUCComboBox::selectionAndClick()
{
    teste::ProgramaTeste::executa(QStringLiteral("INSERT INTO tst_Itens VALUES (10, 'Évora II', 3)"));
    QVERIFY(combo->preencheCombo());
    int clicks = 0;
    connect(combo.get(), &UCComboBox::Click, this, [&] { ++clicks; });

    QCOMPARE(combo->SelecionarItem(10), 0);
    QCOMPARE(combo->Text(), QStringLiteral("Évora")); // the first of the two items with code 10
    QCOMPARE(clicks, 1);

    combo->SelecionarItem(999);
    QCOMPARE(combo->Text(), QStringLiteral("Évora"));
    QCOMPARE(clicks, 1);

    combo->setListIndex(0);
    QCOMPARE(clicks, 2);
    QCOMPARE(combo->ItemData(combo->ListIndex()), 20);

    QVERIFY(combo->setText(QStringLiteral("Zebra")));
    QCOMPARE(combo->ListIndex(), 4);
    QVERIFY(!combo->setText(QStringLiteral("Nada")));
    QCOMPARE(combo->ListIndex(), 4);

    // The user picking with the keyboard clicks too.
    combo->cmbBox()->show();
    QTest::keyClick(combo->cmbBox(), Qt::Key_Up);
    QCOMPARE(combo->ListIndex(), 3);
    QCOMPARE(clicks, 4);
}

void TestUCComboBox::readingWithNothingSelected()
{
    QVERIFY(combo->preencheCombo());
    combo->SelecionarItem(30);
    combo->setListIndex(-1);
    QCOMPARE(combo->ListIndex(), -1);
    QCOMPARE(combo->ItemData(combo->ListIndex()), 0);
    QCOMPARE(combo->list(-1), QString());
    QCOMPARE(combo->Text(), QString());
}

void TestUCComboBox::itemsAddedAndRemoved()
{
    combo->AddItem(QStringLiteral("B"));
    QCOMPARE(combo->ListIndex(), -1); // the first item is not selected by itself
    combo->AddItem(QStringLiteral("A"), 0);
    QCOMPARE(combo->NewIndex(), 0);
    QCOMPARE(texts(), (QStringList{"A", "B"}));
    combo->setItemData(1, 7);
    combo->setListIndex(1);
    combo->RemoveItem(1);
    QCOMPARE(combo->ListIndex(), -1);
    combo->Clear();
    QCOMPARE(combo->NewIndex(), -1);
    QCOMPARE(combo->ListCount(), 0);
}

void TestUCComboBox::keyHandlersComeFirst()
{
    QVERIFY(combo->preencheCombo());
    combo->SelecionarItem(30);
    // The screens clear the choice with Delete and discard Enter.
    connect(combo.get(), &UCComboBox::TeclaPressionada, this, [&](int& keyCode, int) {
        if (keyCode == 46)
            combo->setListIndex(-1);
    });
    int enters = 0;
    connect(combo.get(), &UCComboBox::TeclaDigitada, this, [&](int& keyAscii) {
        if (keyAscii == 13) {
            ++enters;
            keyAscii = 0;
        }
        if (keyAscii == 'q')
            keyAscii = 'b';
    });
    combo->cmbBox()->show();
    QTest::keyClick(combo->cmbBox(), Qt::Key_Delete);
    QCOMPARE(combo->ListIndex(), -1);
    QTest::keyClick(combo->cmbBox(), Qt::Key_Return);
    QCOMPARE(enters, 1);
    // The replaced character is what the list searches for.
    QTest::keyClick(combo->cmbBox(), 'q');
    QCOMPARE(combo->Text(), QStringLiteral("Banana"));
}

void TestUCComboBox::nameWithSpacesTyped()
{
    JanelaDaLista janela(combo.get());
    auto* proximo = new QLineEdit(&janela.janela);
    janela.janela.layout()->addWidget(proximo);
    // The screens move on with Enter.
    connect(combo.get(), &UCComboBox::TeclaDigitada, this, [&](int& keyAscii) {
        if (keyAscii == 13) {
            keyAscii = 0;
            teclado::EnviaTab(combo.get());
        }
    });
    int clicks = 0;
    connect(combo.get(), &UCComboBox::Click, this, [&] { ++clicks; });
    QVERIFY(janela.mostra());
    // The name is typed as one search, however slowly.
    const int intervalo = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(std::numeric_limits<int>::max());
    QTest::keyClicks(combo->cmbBox(), QStringLiteral("BELO HORIZONTE"));
    QApplication::setKeyboardInputInterval(intervalo);

    QVERIFY(!combo->cmbBox()->view()->isVisible());
    QCOMPARE(combo->Text(), QStringLiteral("Belo Horizonte"));
    QCOMPARE(combo->ItemData(combo->ListIndex()), 2);
    QVERIFY(clicks > 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), proximo);
    QCOMPARE(combo->Text(), QStringLiteral("Belo Horizonte"));
}

// The text typed into the list, closed or open, chooses the first item in the list's order that it starts, case aside,
// however slowly it is typed and whichever item was chosen before; each item a key chooses in the closed list is the
// user's pick. A character after which the text starts no item is refused and told at the list, the item the text
// started before staying.
void TestUCComboBox::typedTextChoosesTheFirstItemItStarts_data()
{
    QTest::addColumn<QString>("antes"); // the item chosen before
    QTest::addColumn<bool>("aberta");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("escolhido");
    QTest::addColumn<int>("escolhas"); // the user's picks told
    QTest::addColumn<QString>("nota");

    QTest::newRow("nothing chosen") << QString() << false << "bel"
                                    << "Bela Vista" << 2 << "";
    QTest::newRow("after an item the text starts") << "Belo Horizonte" << false << "b"
                                                   << "Banana" << 1 << "";
    QTest::newRow("a name with a space") << "Bela Vista" << false << "BELO O"
                                         << "Belo Oriente" << 4 << "";
    QTest::newRow("a letter that starts nothing after the text")
        << QString() << false << "bx"
        << "Banana" << 1 << QStringLiteral("Nenhum item desta lista começa com “bx”.");
    QTest::newRow("a text that starts nothing")
        << "Zebra" << false << "q"
        << "Zebra" << 0 << QStringLiteral("Nenhum item desta lista começa com “q”.");
    QTest::newRow("open list") << "Zebra" << true << "be"
                               << "Bela Vista" << 1 << "";
    QTest::newRow("open list, a text that starts nothing")
        << "Zebra" << true << "q"
        << "Zebra" << 1 << QStringLiteral("Nenhum item desta lista começa com “q”.");
}

void TestUCComboBox::typedTextChoosesTheFirstItemItStarts()
{
    QFETCH(QString, antes);
    QFETCH(bool, aberta);
    QFETCH(QString, teclas);
    QFETCH(QString, escolhido);
    QFETCH(int, escolhas);
    QFETCH(QString, nota);
    JanelaDaLista janela(combo.get());
    combo->escolheTexto(antes);
    int escolhidas = 0;
    connect(combo.get(), &UCComboBox::Escolha, this, [&] { ++escolhidas; });
    QVERIFY(janela.mostra());
    QWidget* alvo = combo->cmbBox();
    if (aberta) {
        QTest::keyClick(alvo, Qt::Key_F4);
        QVERIFY(combo->cmbBox()->view()->isVisible());
        alvo = combo->cmbBox()->view();
    }
    // Each key a new text for a list that forgets a pause.
    const int intervalo = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(1);
    for (const QChar c : teclas) {
        QTest::keyClick(alvo, c.toLatin1());
        QTest::qWait(5);
    }
    QApplication::setKeyboardInputInterval(intervalo);
    QCOMPARE(NotaMostrada(combo.get()), nota);
    if (aberta) {
        QTest::keyClick(alvo, Qt::Key_Return);
        QVERIFY(!combo->cmbBox()->view()->isVisible());
    }
    QCOMPARE(combo->Text(), escolhido);
    // In the open list Enter is the one pick, of the item it shows.
    QCOMPARE(escolhidas, escolhas);
}

void TestUCComboBox::storedProperties()
{
    UCComboBox fresh;
    QVERIFY(fresh.GravaPropriedades().isEmpty());
    QVERIFY(!fresh.Sorted());
    fresh.LePropriedades({{QStringLiteral("query"), QStringLiteral("tb_UF")},
                          {QStringLiteral("campotexto"), QStringLiteral("DescUF")},
                          {QStringLiteral("CAMPOITEM"), QStringLiteral("Codigo")},
                          {QStringLiteral("BorderStyle"), 1},
                          {QStringLiteral("ForeColor"), 0x80000008u}});
    QCOMPARE(fresh.Query(), QStringLiteral("tb_UF"));
    QCOMPARE(fresh.CampoTexto(), QStringLiteral("DescUF"));
    QCOMPARE(fresh.CampoItem(), QStringLiteral("Codigo"));
    QCOMPARE(fresh.BorderStyle(), 1);
    const QVariantHash stored = fresh.GravaPropriedades();
    QCOMPARE(stored.value(QStringLiteral("Query")).toString(), QStringLiteral("tb_UF"));
    QCOMPARE(stored.value(QStringLiteral("BorderStyle")).toInt(), 1);
    QVERIFY(!stored.contains(QStringLiteral("ForeColor")));
    QVERIFY(!stored.contains(QStringLiteral("BackStyle")));

    // The list is as tall as its font makes it.
    fresh.show();
    fresh.setGeometry(0, 0, 150, 300);
    QCOMPARE(fresh.height(), fresh.cmbBox()->sizeHint().height());
}

QTEST_MAIN(TestUCComboBox)
#include "tst_uccombobox.moc"
