// The mine basic-data screen driven as a user drives it: opening on the report's mines or on none, a new mine
// typed with every list filled and stored, a stored mine shown again field by field after a fuller one, renaming
// a mine that is in a grouping and a matrix, each refusal of the save check with its message, the operator of a
// mine worked by others, deleting a mine with dependants, the leave checks of the date, depths, ratio and
// recovery, and the layout of both tabs. Messages word for word.
#include "AjudaTela.h"
#include "PalcoMinas.h"
#include "ProgramaTeste.h"
#include "VerificaLayout.h"
#include "controls/CampoMascara.h"
#include "controls/GradeMatriz.h"
#include "controls/NotaCampo.h"
#include "controls/UCComboBox.h"
#include "core/frmMsgExclusao.h"
#include "mining/dadosbasicos/RegistroMina.h"
#include "mining/dadosbasicos/frmCadastroOperadorMina.h"
#include "platform/Mensagens.h"
#include "unidades/terceiros/RegistrosTerceiros.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;
using namespace zev::platform;

namespace {

const QString kLegenda = QStringLiteral("Dados Básicos das Minas");
// The save check gives this one text for several different gaps, so the rows that expect it in
// recusas_data are told apart by the tab and the focus they also expect.
const QString kMsg109 = QStringLiteral("Campo obrigatório não informado.");
// Paired by index with kLongitudes: corner i is latitude i with longitude i. The four pairs walk
// round a rectangle, 19°00'/43°00', 19°00'/43°10', 19°10'/43°10', 19°10'/43°00'. Both lists must
// keep the same length, since MinaCompleta counts on this one and reads the other at the same
// index.
const QStringList kLatitudes = {QStringLiteral("19°00'00''0"), QStringLiteral("19°00'00''0"),
                                QStringLiteral("19°10'00''0"), QStringLiteral("19°10'00''0")};
const QStringList kLongitudes = {QStringLiteral("43°00'00''0"), QStringLiteral("43°10'00''0"),
                                 QStringLiteral("43°10'00''0"), QStringLiteral("43°00'00''0")};

// A mine of R1 stored with every field and list, as the screen would store it.
qint64 MinaCompleta(const QString& nome)
{
    RegistroMina m;
    m.descMina = nome;
    m.endereco = QStringLiteral("Estrada da serra, km 4");
    m.idMunicipio = kItabira;
    m.idSubstancia = kFerro;
    m.inicioOperacao = QStringLiteral("03/1998");
    m.grauMecanizacao = 2;
    // The flag says only that others work the mine. Who they are is stored apart, by the Operador
    // and Operada calls at the end, which come after IncluiMina because the link needs the mine's
    // new id.
    m.operadaPorTerceiros = true;
    m.vidaUtilMina = 25;
    m.produtividadeMaoDeObra = 1.5;
    m.unidProdutividadeMedia = QStringLiteral("t/homem/hora");
    m.capacidadeInstaladaROM = 1200;
    m.unidCapacidadeTotalROM = QStringLiteral("t/ano");
    // The two parts of the ratio are texts with a decimal comma and end up in one column,
    // RelacaoEsterilMinerio, joined by a slash: "2,50/1,00" here.
    m.relacaoEsteril = QStringLiteral("2,50");
    m.relacaoMinerio = QStringLiteral("1,00");
    m.usoExplosivo = true;
    m.profundidadeAtual = 120;
    m.profundidadeProjetada = 300;
    m.qtdFrenteLavra = 4;
    ListasMina l;
    // Pairs of a method's id and its recovery, where nullopt means none informed. Method 3 is an
    // open-pit one and 20 an underground one, so the mine opens with the mixed modality and its
    // depths can be edited. The order counts: the screen lists 3 first, and recusas takes out item
    // 1 to leave a single modality.
    l.metodos = {{3, 85}, {20, std::nullopt}};
    l.fasesExaustao = {4};
    // Ids of the position list: 1 is "Área rural" and 13 is "Outros", the same two that
    // novaMinaComTodasAsListas picks by their text.
    l.posicionamentos = {1, 13};
    for (qsizetype i = 0; i < kLatitudes.size(); ++i)
        l.poligono << PontoMina{QStringLiteral("S"), kLatitudes.at(i), kLongitudes.at(i)};
    l.central = {PontoMina{QStringLiteral("S"), QStringLiteral("19°05'00''0"), QStringLiteral("43°05'00''0")}};
    qint64 id = 0;
    if (!IncluiMina(R1, m, l, id))
        qFatal("storing the fixture's mine");
    Operador(kCnpjOperador, QStringLiteral("OPERADORA"));
    Operada(R1, id, kCnpjOperador);
    return id;
}

// A mine with its required data only: one open-pit method without recovery, and no phase, operator, depth or
// figure.
qint64 MinaSimples(const QString& nome)
{
    RegistroMina m;
    m.descMina = nome;
    m.endereco = QStringLiteral("Rua");
    m.idMunicipio = kMariana;
    m.idSubstancia = kOuro;
    m.usoExplosivo = false;
    m.grauMecanizacao = 0;
    ListasMina l;
    l.posicionamentos = {2};
    l.metodos = {{1, std::nullopt}};
    qint64 id = 0;
    if (!IncluiMina(R1, m, l, id))
        qFatal("storing the fixture's mine");
    return id;
}

} // namespace

// Qt Test runs init before, and cleanup after, each test function and each row of a data-driven
// one, so a test starts from a freshly built program, base and window and may delete or rename
// mines at will. A slot whose name ends in _data only builds the rows for the slot it is named
// after.
class TstTelaMinas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void abertura();
    void relatorioSemMinas();
    void novaMinaComTodasAsListas();
    void minaMostradaCampoACampo();
    void renomeiaMinaAgrupadaEEmMatriz();
    void recusas_data();
    void recusas();
    void operador();
    void operadorDigitadoNoDialogo();
    void operadorConhecidoPropagado();
    void unidadeDeVolumeMantida();
    void minaRemovidaPorOutraVia();
    void minaQueSumiuDaLista();
    void escESaida();
    void exclusaoComDependentes();
    void digitacao();
    void saidaDosCampos_data();
    void saidaDosCampos();
    void colagens_data();
    void colagens();
    void faixaNaGravacao_data();
    void faixaNaGravacao();
    void relacaoNegativaNaSaida();
    void operadorApenasVisto();
    void enterSegueAOrdem();
    void coordenadaIncompleta_data();
    void coordenadaIncompleta();
    void layout();

private:
    QStringList mensagens() const;
    // R1 is the report whose mines MinaCompleta and MinaSimples store. relatorioSemMinas passes R2
    // to get a report that has none.
    MaosMina abre(const ChaveRelatorio& chave = R1);
    // Clicks the operator button and runs `acao` in the dialog it shows; the dialog is left through its
    // Retornar button.
    void noDialogo(const MaosMina& m, const std::function<void()>& acao);

    // Declared in the order they are built. Members are destroyed in reverse order, so even
    // without cleanup the context and the window would go before the program they were made under.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaMinas> m_janela;
    std::unique_ptr<QObject> m_contexto;
};

// The program comes first and the base is filled before the window exists, so that a screen opened
// later already finds the municipalities, substances and titles the tests name.
void TstTelaMinas::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseMinas();
    m_janela = std::make_unique<JanelaMinas>();
    // Timers and modal hooks are tied to this object. If a test fails early, destroying it cancels
    // a callback still waiting, which would otherwise run in a later test with references to
    // locals that are gone.
    m_contexto = std::make_unique<QObject>();
}

// Undoes init in reverse: pending callbacks first, then the window, then the program under it.
void TstTelaMinas::cleanup()
{
    m_contexto.reset();
    m_janela.reset();
    m_programa.reset();
}

// The texts of the messages shown since the list was last cleared, in order. They pile up through
// a test, so a test that compares the exact list again calls limpa() first or expects the earlier
// ones too.
QStringList TstTelaMinas::mensagens() const
{
    return Textos(m_programa->mensagens());
}

// MaosMina carries just a pointer to the screen, which the window keeps, so the returned copy is
// good until the window goes or the screen is closed.
MaosMina TstTelaMinas::abre(const ChaveRelatorio& chave)
{
    MaosMina maos;
    maos.tela = m_janela->abre(chave);
    return maos;
}

// Clicking the button does not return until the dialog closes, so the work to do inside it is
// queued on a timer beforehand and runs in the dialog's own event loop. If `acao` leaves unsaved
// typing, Retornar asks whether to save, and the test must have queued the answer before calling
// this.
void TstTelaMinas::noDialogo(const MaosMina& m, const std::function<void()>& acao)
{
    frmCadastroOperadorMina* dialogo = m.mina()->dialogoOperador();
    bool mostrado = false;
    // Captures by reference are sound here because the click below blocks until the dialog is
    // gone, which keeps this function's locals alive while the callback runs.
    QTimer::singleShot(0, m_contexto.get(), [&] {
        // The user works in the dialog once it is the active window, and leaves fields with the focus.
        mostrado = QApplication::activeModalWidget() == dialogo;
        QApplication::setActiveWindow(dialogo);
        if (!QTest::qWaitForWindowActive(dialogo))
            qWarning("the dialog is not active");
        acao();
        // When Retornar does not close the dialog, the reject that follows ends its event loop, so
        // the test goes on to its checks instead of hanging.
        QTest::mouseClick(m.campo<QPushButton>(QStringLiteral("cmdRetornar")), Qt::LeftButton);
        if (dialogo->isVisible())
            dialogo->reject();
    });
    m.clica(QStringLiteral("cmdOperadorMina"));
    // Checked out here and not in the callback, where a failed QVERIFY would merely leave the
    // lambda. Even here it returns from noDialogo alone: the test is marked as failed, but its
    // remaining lines still run.
    QVERIFY(mostrado);
    QVERIFY(!dialogo->isVisible());
    // The main window is active again, as the window system makes it when the dialog goes.
    QApplication::setActiveWindow(m_janela.get());
    QVERIFY(QTest::qWaitForWindowActive(m_janela.get()));
}

// The mines are stored as ZETA and then ALFA, so opening on ALFA with ZETA in grid row 1 shows
// that the list goes by name and not by id.
void TstTelaMinas::abertura()
{
    MinaSimples(QStringLiteral("MINA ZETA"));
    MinaCompleta(QStringLiteral("MINA ALFA"));
    const MaosMina m = abre();
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtMIDBCadMina"))->text(), QStringLiteral("MINA ALFA"));
    // barra() gives one digit for each of four tool bar buttons. Across these tests it reads 1010
    // with a stored mine shown unchanged, 0101 while a mine is new or changed, and 0100 on the
    // empty screen of a report without mines.
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    // OperacaoForm is 0 while a stored mine is merely shown, 1 for a new mine and 2 once a stored
    // one is being changed.
    QCOMPARE(m.mina()->OperacaoForm, 0);
    QCOMPARE(m.mina()->SSTab1()->tab(), 0);
    QCOMPARE(m.mina()->DataGridDabosMina()->textoCelula(1, 0), QStringLiteral("MINA ZETA"));
    // "Outros" after the first thirteen positions.
    auto* posicoes = m.campo<UCComboBox>(QStringLiteral("cmbMIDBPosicionamentoGeopolitico"));
    QCOMPARE(posicoes->list(13), QStringLiteral("Outros"));
    // ItemData holds the id that is stored, which is why picking "Outros" ends up as 13 in
    // tb_Mina_Posicionamento_Geopolitico.
    QCOMPARE(posicoes->ItemData(13), 13);
    QCOMPARE(posicoes->list(12), QStringLiteral("Assentamento de reforma agrária"));
    QCOMPARE(posicoes->ListCount(), 14);
    QVERIFY(m.campo(QStringLiteral("cmdOperadorMina"))->isVisible());
    QVERIFY(mensagens().isEmpty());
}

// With no mine to show, the screen goes straight into entering a new one, without a click on Novo.
void TstTelaMinas::relatorioSemMinas()
{
    const MaosMina m = abre(R2);
    QCOMPARE(m.barra(), QStringLiteral("0100"));
    QCOMPARE(m.mina()->OperacaoForm, 1);
    // The only municipality and substance of the report's titles are chosen; the depths wait for a modality.
    QCOMPARE(m.campo<UCComboBox>(QStringLiteral("cmbMIDBMunicipiodeSituacaodaJazidaMina"))->Text(),
             QStringLiteral("PA - Parauapebas"));
    QCOMPARE(m.campo<UCComboBox>(QStringLiteral("cmbSubstancia"))->Text(), QStringLiteral("BAUXITA  (t)"));
    QVERIFY(!m.campo(QStringLiteral("txtMinaAtual"))->isEnabled());
    QVERIFY(!m.campo(QStringLiteral("fraProfundidadeMina"))->isEnabled());
    QVERIFY(m.campo(QStringLiteral("cmdOperadorMina"))->isHidden());
    // An empty masked date is not an empty text: its unfilled places read as underscores, and this
    // is how a mine without a start date must be compared.
    QCOMPARE(m.campo<CampoMascara>(QStringLiteral("mskMIDBDataInicioOper"))->texto(), QStringLiteral("__/____"));
}

// Fills both tabs by hand, saves once and then compares every table the screen writes. MINA ZETA
// is stored beforehand and takes id 1, so the new mine must come out as 2 in all of them.
void TstTelaMinas::novaMinaComTodasAsListas()
{
    MinaSimples(QStringLiteral("MINA ZETA"));
    const MaosMina m = abre();
    m.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    // The spaces at both ends, the double quote and the small letters are there on purpose: what
    // is stored is MINA D'ÁGUA, with the apostrophe kept.
    m.digita(QStringLiteral("txtMIDBCadMina"), QStringLiteral("  mina d\"'água "));
    m.escolhe(QStringLiteral("cmbMIDBMunicipiodeSituacaodaJazidaMina"), QStringLiteral("MG - Itabira"));
    m.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
    m.digitaLinhas(QStringLiteral("txtMIDBLocalizacaoViasdeAcesso"), QStringLiteral("Estrada 1"));
    m.inclui(QStringLiteral("cmbMIDBPosicionamentoGeopolitico"), QStringLiteral("Outros"),
             QStringLiteral("cmdgeopoliticoAdd"));
    m.inclui(QStringLiteral("cmbMIDBPosicionamentoGeopolitico"), QStringLiteral("Área rural"),
             QStringLiteral("cmdgeopoliticoAdd"));
    // The same position is added a second time. The list must ignore it and stay at two entries,
    // in the order they were picked.
    m.inclui(QStringLiteral("cmbMIDBPosicionamentoGeopolitico"), QStringLiteral("Área rural"),
             QStringLiteral("cmdgeopoliticoAdd"));
    QCOMPARE(m.itens(QStringLiteral("lstPosicionamentoGeopolitico")),
             (QStringList{QStringLiteral("Outros"), QStringLiteral("Área rural")}));
    m.pontos(QStringLiteral("UCCoordenadas"), kLatitudes, kLongitudes);
    // Chosen before the methods and the depths: this modality allows methods of both kinds to be
    // listed together and opens the depth fields, which stay disabled for an open-pit mine.
    m.escolheLista(QStringLiteral("cmbMIMDBModMetodoLavra"), QStringLiteral("Céu Aberto e Subterrânea"));
    m.inclui(QStringLiteral("cmbMIMDBMetodoLavra"), QStringLiteral("Lavra em tiras"), QStringLiteral("cmdDown"));
    // The recovery field belongs to the method selected in the list, and adding a method selects
    // it. So 85 goes to the first method and 9 to the second, and clicking item 0 afterwards must
    // bring 85 back.
    m.digitaNumero(QStringLiteral("txtMINDBRecuperacaoLavraMetodo"), QStringLiteral("85"));
    m.inclui(QStringLiteral("cmbMIMDBMetodoLavra"), QStringLiteral("Outros Métodos Subterrâneos"),
             QStringLiteral("cmdDown"));
    m.digitaNumero(QStringLiteral("txtMINDBRecuperacaoLavraMetodo"), QStringLiteral("9"));
    m.clicaItem(QStringLiteral("lstMIMDBMetodoLavra"), 0);
    QCOMPARE(m.numero(QStringLiteral("txtMINDBRecuperacaoLavraMetodo"))->Text(), QStringLiteral("85"));

    m.mina()->SSTab1()->setTab(1);
    m.digitaNumero(QStringLiteral("txtMinaAtual"), QStringLiteral("120"));
    m.digitaNumero(QStringLiteral("txtMinaProjetada"), QStringLiteral("300"));
    // Only the first part of the ratio is typed. It is stored as "2,50/", with two decimals and
    // nothing after the slash.
    m.digitaNumero(QStringLiteral("txtMIMDBRelacaoEsterilMinerio0"), QStringLiteral("2,5"));
    m.clica(QStringLiteral("optNao"));
    m.digitaNumero(QStringLiteral("txtProdutividadeMediaMaoObra"), QStringLiteral("1,5"));
    m.escolheLista(QStringLiteral("cmbUnidadeProdutividade"), QStringLiteral("t/homem/hora"));
    m.pontos(QStringLiteral("UCCoordenadas1"), {QStringLiteral("19°05'00''0")}, {QStringLiteral("43°05'00''0")});
    // The digits are typed without the slash, which the mask supplies, giving 03/1998.
    m.digitaData(QStringLiteral("031998"));
    m.digitaNumero(QStringLiteral("TxtVida"), QStringLiteral("25"));
    m.digitaNumero(QStringLiteral("txtFrentesdeLavra"), QStringLiteral("4"));
    m.escolheLista(QStringLiteral("cmbGrauMecanizacao"), QStringLiteral("Mecanizada"));
    m.clica(QStringLiteral("optOperadaNao"));
    m.inclui(QStringLiteral("cmbFaseExaustao"), QStringLiteral("Pecuária"), QStringLiteral("cmdFaseExaustao_down"));
    m.inclui(QStringLiteral("cmbFaseExaustao"), QStringLiteral("Agricultura"), QStringLiteral("cmdFaseExaustao_down"));

    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Registro incluído.")});
    // The capacity and its unit were never touched, so both are NULL, while the two answers of No,
    // on explosives and on other operators, are stored as 0. The productivity typed with a comma
    // comes back as the number 1.5.
    QCOMPARE(Linhas(QStringLiteral("SELECT IdMina, DescMina, Endereco, IdMunicipio, IdSubstancia, InicioOperacao, "
                                   "GrauMecanizacao, OperadaPorTerceiros, VidaUtilMina, ProdutividadeMaoDeObra, "
                                   "UnidProdutividadeMedia, CapacidadeInstaladaROM, UnidCapacidadeTotalROM, "
                                   "RelacaoEsterilMinerio, UsoExplosivo, ProfundidadeAtual, ProfundidadeProjetada, "
                                   "QtdFrenteLavra FROM tb_Mina_Minerador WHERE IdMina = 2")),
             QStringList{QStringLiteral("2|MINA D'ÁGUA|Estrada 1|1706|6|03/1998|2|0|25|1.5|t/homem/hora|NULL|NULL|"
                                        "2,50/|0|120|300|4")});
    const QVariantList mina2 = {R1.declarante, R1.anoBase};
    // Ordering by rowid gives the order of insertion, so this and the next queries also show that
    // the lists are stored as they were filled: position 13 before 1, and phase 4 before 3.
    QCOMPARE(Linhas(QStringLiteral("SELECT IdMetodoLavra, RecuperacaoLavra FROM tb_Mina_Minerador_Metodo_Lavra "
                                   "WHERE IdMina = 2 ORDER BY rowid")),
             (QStringList{QStringLiteral("3|85"), QStringLiteral("28|9")}));
    QCOMPARE(Linhas(QStringLiteral("SELECT IdFaseExaustao FROM tb_Mina_Minerador_Fase_Exaustao WHERE IdMina = 2 ORDER "
                                   "BY rowid")),
             (QStringList{QStringLiteral("4"), QStringLiteral("3")}));
    QCOMPARE(Linhas(QStringLiteral("SELECT IdPosicionamentoGeopolitico, IdAguaMineral FROM "
                                   "tb_Mina_Posicionamento_Geopolitico WHERE IdMina = 2 ORDER BY rowid")),
             (QStringList{QStringLiteral("13|NULL"), QStringLiteral("1|NULL")}));
    // Polygon and central point share one table, told apart by Central. Each set is numbered from
    // 1, so the central point is again point 1 and not 5. The corners keep the order in which they
    // were typed, on which the shape depends.
    QCOMPARE(Linhas(QStringLiteral("SELECT Central, IdCoordenadaGeografica, Ponto, Posicionamento, Latitude, Longitude "
                                   "FROM tb_Coordenada_Geografica_Mina WHERE IdMina = 2 ORDER BY Central, Ponto")),
             (QStringList{
                 QStringLiteral("N|1|1|S|19°00'00''0|43°00'00''0"), QStringLiteral("N|2|2|S|19°00'00''0|43°10'00''0"),
                 QStringLiteral("N|3|3|S|19°10'00''0|43°10'00''0"), QStringLiteral("N|4|4|S|19°10'00''0|43°00'00''0"),
                 QStringLiteral("S|1|1|S|19°05'00''0|43°05'00''0")}));
    // The stored mine is shown, selected in the grid, the first tab in front.
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(m.mina()->minaAtual(), 2);
    // MINA D'ÁGUA sorts before MINA ZETA, so mine 2 stands in row 0. The selection has to follow
    // the id of the stored mine, as neither its id nor the order of entry gives its row.
    QCOMPARE(m.mina()->DataGridDabosMina()->linhaAtual(), 0);
    QCOMPARE(m.mina()->SSTab1()->tab(), 0);
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtMIDBCadMina"))->text(), QStringLiteral("MINA D'ÁGUA"));
}

// Shows a full mine and then one with hardly any data, so that a field the screen forgets to clear
// keeps a value from the first and is caught. The save at the end checks the same thing in the
// base, where a leftover invisible on the screen would still be written.
void TstTelaMinas::minaMostradaCampoACampo()
{
    MinaCompleta(QStringLiteral("MINA ALFA"));
    const qint64 beta = MinaSimples(QStringLiteral("MINA BETA"));
    // Written elsewhere without a position: a fill that stopped there would keep the first mine's data.
    Sql(QStringLiteral("DELETE FROM tb_Mina_Posicionamento_Geopolitico WHERE IdMina = ?"), {beta});
    const MaosMina m = abre();
    QCOMPARE(m.itens(QStringLiteral("lstMIMDBMetodoLavra")).size(), 2);
    QCOMPARE(m.campo<QComboBox>(QStringLiteral("cmbMIMDBModMetodoLavra"))->currentIndex(), 2);
    QCOMPARE(m.numero(QStringLiteral("txtMinaAtual"))->Text(), QStringLiteral("120"));
    QCOMPARE(m.numero(QStringLiteral("txtMIMDBRelacaoEsterilMinerio0"))->Text(), QStringLiteral("2,50"));
    // Element 0 of the exchange row is the operator's CPF or CNPJ. The row passes the operator
    // between the screen and its dialog, and semOperador() is true when it names none.
    QCOMPARE(m.mina()->gstrMatrizOperador()[0], kCnpjOperador);
    QCOMPARE(m.campo<UCCoordenadas>(QStringLiteral("UCCoordenadas"))->Count(), 4);

    m.clicaLinha(QStringLiteral("DataGridDabosMina"), 1);
    // Everything the fuller mine showed is gone.
    const QStringList vazios = {QStringLiteral("txtMinaAtual"),
                                QStringLiteral("txtMinaProjetada"),
                                QStringLiteral("txtMIMDBRelacaoEsterilMinerio0"),
                                QStringLiteral("txtMIMDBRelacaoEsterilMinerio1"),
                                QStringLiteral("txtProdutividadeMediaMaoObra"),
                                QStringLiteral("txtCapacidadeTotalInstalada"),
                                QStringLiteral("TxtVida"),
                                QStringLiteral("txtFrentesdeLavra"),
                                QStringLiteral("txtMINDBRecuperacaoLavraMetodo")};
    // The field's name goes into the failure message, since the line alone would not tell which
    // field of the loop kept its value.
    for (const QString& c : vazios)
        QVERIFY2(m.numero(c)->Text().isEmpty(), qPrintable(c));
    QVERIFY(m.itens(QStringLiteral("lstFaseExaustao")).isEmpty());
    QCOMPARE(m.itens(QStringLiteral("lstMIMDBMetodoLavra")),
             QStringList{QStringLiteral("Bancadas sucessivas em cava")});
    QVERIFY(m.itens(QStringLiteral("lstPosicionamentoGeopolitico")).isEmpty());
    QCOMPARE(m.campo<QComboBox>(QStringLiteral("cmbMIMDBModMetodoLavra"))->currentIndex(), 0);
    QCOMPARE(m.campo<QComboBox>(QStringLiteral("cmbGrauMecanizacao"))->currentIndex(), 0);
    // The unit has no choice at all, -1, because the mine has no capacity. The modality and the
    // mechanization above are 0, which is a real choice: the first entry of their lists.
    QCOMPARE(m.campo<QComboBox>(QStringLiteral("cmbUnidade"))->currentIndex(), -1);
    QCOMPARE(m.campo<CampoMascara>(QStringLiteral("mskMIDBDataInicioOper"))->texto(), QStringLiteral("__/____"));
    QCOMPARE(m.campo<UCCoordenadas>(QStringLiteral("UCCoordenadas"))->Count(), 0);
    QCOMPARE(m.campo<UCCoordenadas>(QStringLiteral("UCCoordenadas1"))->Count(), 0);
    QVERIFY(m.campo<QRadioButton>(QStringLiteral("optNao"))->isChecked());
    QVERIFY(m.campo<QRadioButton>(QStringLiteral("optOperadaNao"))->isChecked());
    QVERIFY(m.campo(QStringLiteral("cmdOperadorMina"))->isHidden());
    QVERIFY(m.mina()->gstrMatrizOperador().semOperador());
    QVERIFY(!m.campo(QStringLiteral("txtMinaAtual"))->isEnabled());
    QCOMPARE(m.campo<UCComboBox>(QStringLiteral("cmbMIDBMunicipiodeSituacaodaJazidaMina"))->Text(),
             QStringLiteral("MG - Mariana"));
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QVERIFY(m.campo(QStringLiteral("txtMIDBCadMina"))->hasFocus());
    // A modality that contradicts the listed method is refused and the one before comes back.
    m.escolheLista(QStringLiteral("cmbMIMDBModMetodoLavra"), QStringLiteral("Subterrânea"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Para cadastrar dois tipos de modalidade de método de lavra, "
                                                     "selecione o modo mista.")});
    // This refusal bears the program's title. The messages of the coordinate control bear the
    // screen's caption instead, as coordenadaIncompleta checks.
    QCOMPARE(m_programa->mensagens().ultima().title, QStringLiteral("ZEV"));
    QCOMPARE(m.campo<QComboBox>(QStringLiteral("cmbMIMDBModMetodoLavra"))->currentIndex(), 0);
    // Without this the refusal just compared would still stand before "Registro alterado." in the
    // next check.
    m_programa->mensagens().limpa();
    // Saving it with a position added: nothing of the first mine reaches it.
    m.inclui(QStringLiteral("cmbMIDBPosicionamentoGeopolitico"), QStringLiteral("Área urbana"),
             QStringLiteral("cmdgeopoliticoAdd"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Registro alterado.")});
    // Each text is a table's name and the number of rows the mine has there. The method and the
    // position just added count 1. Phases, coordinates and operator must be 0, since any row there
    // would have come from the mine shown before.
    QCOMPARE(
        DadosDaMina(R1, beta),
        (QStringList{
            QStringLiteral("tb_Mina_Minerador:1"), QStringLiteral("tb_Mina_VELM_Minerador:0"),
            QStringLiteral("tb_Mina_Minerador_Mao_Obra:0"), QStringLiteral("tb_Mina_Acidente_Ambiental:0"),
            QStringLiteral("tb_Mina_Minerador_Metodo_Lavra:1"), QStringLiteral("tb_Mina_Minerador_Fase_Exaustao:0"),
            QStringLiteral("tb_Mina_Posicionamento_Geopolitico:1"), QStringLiteral("tb_Coordenada_Geografica_Mina:0"),
            QStringLiteral("tb_Mina_Operada_Terceiros:0")}));
    // A ratio with both parts empty is stored as a lone slash, not as NULL.
    QCOMPARE(Linhas(QStringLiteral("SELECT ProfundidadeAtual, RelacaoEsterilMinerio, UnidCapacidadeTotalROM, "
                                   "OperadaPorTerceiros FROM tb_Mina_Minerador WHERE IdMina = ?"),
                    {beta}),
             QStringList{QStringLiteral("NULL|/|NULL|0")});
}

// A mine's name is copied into the descriptions of the matrix and the grouping that hold it, so a
// rename has to reach those copies too.
void TstTelaMinas::renomeiaMinaAgrupadaEEmMatriz()
{
    const qint64 id = MinaSimples(QStringLiteral("MINA A"));
    Liga(R1, 2, id);
    // The plant's part of the description contains the mine's name as well. Replacing every
    // occurrence would give "MINA C/USINA MINA C", while the expected "MINA C/USINA MINA A" needs
    // just the mine's own part changed.
    Sql(QStringLiteral("INSERT INTO tb_Matriz_Energetica_Hidrica (MineradorCPF_CNPJ, AnoBaseZev, Matriz, IdMatriz, "
                       "DescMatriz) VALUES (?, ?, 'E', 1, 'MINA A/USINA MINA A')"),
        {R1.declarante, R1.anoBase});
    Sql(QStringLiteral("INSERT INTO tb_Matriz_Energetica_Hidrica_Detalhe (MineradorCPF_CNPJ, AnoBaseZev, Matriz, "
                       "IdMatriz, IdMina_Usina_Agua, Mina) VALUES (?, ?, 'E', 1, ?, 1)"),
        {R1.declarante, R1.anoBase, id});
    Sql(QStringLiteral("INSERT INTO tb_Agrupamento (MineradorCPF_CNPJ, AnoBaseZev, TipoAgrupamento, IdAgrupamento, "
                       "DescAgrupamento) VALUES (?, ?, 'I', 1, 'MINA A')"),
        {R1.declarante, R1.anoBase});
    Sql(QStringLiteral("INSERT INTO tb_Agrupamento_Detalhe (MineradorCPF_CNPJ, AnoBaseZev, TipoAgrupamento, "
                       "IdAgrupamento, IdMina_Usina, Mina) VALUES (?, ?, 'I', 1, ?, 1)"),
        {R1.declarante, R1.anoBase, id});
    const MaosMina m = abre();
    // Only the grouped title's substance is offered.
    QCOMPARE(m.campo<UCComboBox>(QStringLiteral("cmbSubstancia"))->ListCount(), 1);
    // Two renames in a row without reopening the screen. The second has to look for MINA B in the
    // descriptions, so it fails if the screen still holds the name it was opened with.
    for (const QString& nome : {QStringLiteral("MINA B"), QStringLiteral("MINA C")}) {
        m.digita(QStringLiteral("txtMIDBCadMina"), nome);
        m.botao(TelaCapitulo::BotaoSalvar);
    }
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("Registro alterado."), QStringLiteral("Registro alterado.")}));
    QCOMPARE(Linhas(QStringLiteral("SELECT DescMatriz FROM tb_Matriz_Energetica_Hidrica")),
             QStringList{QStringLiteral("MINA C/USINA MINA A")});
    QCOMPARE(Linhas(QStringLiteral("SELECT DescAgrupamento FROM tb_Agrupamento")),
             QStringList{QStringLiteral("MINA C")});
    QCOMPARE(Linhas(QStringLiteral("SELECT DescMina FROM tb_Mina_Minerador")), QStringList{QStringLiteral("MINA C")});
}

// `caso` names the damage that recusas does to a complete mine, `aba` the tab that must be in
// front after the refusal and `foco` the field that must have the focus. An empty `foco` leaves
// the focus unchecked.
void TstTelaMinas::recusas_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("aba");
    QTest::addColumn<QString>("foco");
    // clang-format off
    QTest::newRow("no name")                  << "nome"          << kMsg109 << 0 << "txtMIDBCadMina";
    QTest::newRow("the name of another mine") << "repetido"      << "Existe Mina Cadastrada com o mesmo nome, favor renomear" << 0 << "txtMIDBCadMina";
    QTest::newRow("no location")              << "localizacao"   << kMsg109 << 0 << "txtMIDBLocalizacaoViasdeAcesso";
    QTest::newRow("no position")              << "posicao"       << kMsg109 << 0 << "";
    QTest::newRow("a polygon of two points")  << "pontos"        << "Número de Pontos não suficiente" << 0 << "UCCoordenadas";
    // Method 20 is taken out and method 3 stays, so the modality still says mixed while just
    // open-pit methods are listed.
    QTest::newRow("one mixed modality")       << "mista"         << "Se a Modalidade dos Métodos de Lavra selecionada for mista (Céu Aberto e Subterrânea), no campo “Métodos de Lavra” deverão ser selecionados pelo menos um método de lavra para cada modalidade." << 0 << "";
    // 5001 also exceeds the projected depth of 300, yet the message expected is that of the 5000
    // limit, so the limit must be tested before the comparison of the two depths.
    QTest::newRow("a depth above 5000")       << "profundidade"  << "O valor atual não pode ser maior que 5000." << 1 << "txtMinaAtual";
    QTest::newRow("no explosives answer")     << "explosivo"     << kMsg109 << 1 << "";
    // The capacity is emptied and its unit "t/ano" stays, which makes the value required. A mine
    // with neither of them is accepted, as novaMinaComTodasAsListas shows.
    QTest::newRow("a unit without its value") << "unidade"       << kMsg109 << 1 << "txtCapacidadeTotalInstalada";
    QTest::newRow("worked by others, no operator") << "operador" << "Antes de salvar, é necessário cadastrar a empresa que opera a mina.\n             Clique no botão 'Cadastro do executor da lavra'." << 0 << "cmdOperadorMina";
    // The mine is grouped with title 1, which covers Itabira but not Mariana.
    QTest::newRow("a municipality outside the grouped titles") << "municipio" << "O Município selecionado não é do VELM Agrupado para esta Mina" << 0 << "";
    // clang-format on
}

// Each row starts from a mine that could be saved, breaks one thing, presses Save and expects one
// message and no write. MINA BETA is there to lend its name to the repeated-name row, and the link
// to title 1 gives the municipality row something to contradict.
void TstTelaMinas::recusas()
{
    QFETCH(QString, caso);
    QFETCH(QString, mensagem);
    QFETCH(int, aba);
    QFETCH(QString, foco);
    const qint64 id = MinaCompleta(QStringLiteral("MINA ALFA"));
    MinaSimples(QStringLiteral("MINA BETA"));
    Liga(R1, 1, id);
    const MaosMina m = abre();
    const QStringList antes = DadosDaMina(R1, id);
    if (caso == QLatin1String("nome"))
        m.digita(QStringLiteral("txtMIDBCadMina"), QString());
    else if (caso == QLatin1String("repetido"))
        m.digita(QStringLiteral("txtMIDBCadMina"), QStringLiteral("MINA BETA"));
    else if (caso == QLatin1String("localizacao")) {
        // Selecting all makes the single space replace the stored text, so the row also shows that
        // blanks alone do not count as a location.
        m.campo<QPlainTextEdit>(QStringLiteral("txtMIDBLocalizacaoViasdeAcesso"))->selectAll();
        m.digitaLinhas(QStringLiteral("txtMIDBLocalizacaoViasdeAcesso"), QStringLiteral(" "));
    } else if (caso == QLatin1String("posicao")) {
        // Item 0 both times: once the first position is gone, the second moves up into its place.
        for (int i = 0; i < 2; ++i) {
            m.clicaItem(QStringLiteral("lstPosicionamentoGeopolitico"), 0);
            m.clica(QStringLiteral("cmdgeopoliticoRemove"));
        }
    } else if (caso == QLatin1String("pontos")) {
        auto* c = m.campo<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
        // Two of the four stored points go, leaving the two that the message refuses.
        for (int i = 0; i < 2; ++i)
            c->ToolbarMovCoord_ButtonClick(3);
        // The points were taken out through the control's own slot and not by a click, so the test
        // itself puts the screen into its changing state before Save.
        m.mina()->habilitaAlteracao();
    } else if (caso == QLatin1String("mista")) {
        m.clicaItem(QStringLiteral("lstMIMDBMetodoLavra"), 1);
        m.clica(QStringLiteral("cmdUp"));
    } else if (caso == QLatin1String("profundidade")) {
        m.mina()->SSTab1()->setTab(1);
        // Leaving the field already shows the depth's message once. It is cleared below, so the
        // one compared at the end comes from Save alone.
        m.digitaNumero(QStringLiteral("txtMinaAtual"), QStringLiteral("5001"));
        m.sai();
    } else if (caso == QLatin1String("explosivo")) {
        // Qt does not let a click uncheck the checked button of an exclusive group. Lifting the
        // exclusivity for one click leaves the question with no answer, a state otherwise met in a
        // mine stored without one.
        m.campo<QRadioButton>(QStringLiteral("optSim"))->setAutoExclusive(false);
        m.clica(QStringLiteral("optSim"));
        m.campo<QRadioButton>(QStringLiteral("optSim"))->setAutoExclusive(true);
    } else if (caso == QLatin1String("unidade"))
        m.digitaNumero(QStringLiteral("txtCapacidadeTotalInstalada"), QString());
    else if (caso == QLatin1String("operador")) {
        m.clica(QStringLiteral("optOperadaNao"));
        m_programa->mensagens().responde({vbYes});
        m.clica(QStringLiteral("optOperadaSim"));
        m_programa->mensagens().limpa();
    } else if (caso == QLatin1String("municipio"))
        m.escolhe(QStringLiteral("cmbMIDBMunicipiodeSituacaodaJazidaMina"), QStringLiteral("MG - Mariana"));
    m_programa->mensagens().limpa();
    m.sai();
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{mensagem});
    QCOMPARE(m.mina()->SSTab1()->tab(), aba);
    // The numeric and coordinate fields are composites whose inner editor takes the focus, so a
    // focus anywhere inside the expected field counts.
    if (!foco.isEmpty())
        QVERIFY2(m.campo(foco)->isAncestorOf(QApplication::focusWidget()) || m.campo(foco)->hasFocus(),
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()));
    // A refusal leaves the change pending: the screen is still in its changing state with Save at
    // hand, so the user can correct the field and try again.
    QCOMPARE(m.mina()->OperacaoForm, 2);
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    QCOMPARE(DadosDaMina(R1, id), antes);
}

// Follows one mine through gaining an operator, keeping it, losing it, and then a save of another
// mine. The exchange row is written by the test itself, while operadorDigitadoNoDialogo goes
// through the dialog's fields.
void TstTelaMinas::operador()
{
    MinaSimples(QStringLiteral("MINA BETA"));
    const MaosMina m = abre();
    m.mina()->SSTab1()->setTab(1);
    m.clica(QStringLiteral("optOperadaSim"));
    QVERIFY(m.campo(QStringLiteral("cmdOperadorMina"))->isVisible());
    // The screen's own dialog, which the button shows each time from the same exchange row.
    frmCadastroOperadorMina* dialogo = m.mina()->dialogoOperador();
    // Set before the click, which does not return while the dialog is open.
    AoMostrarModal(m_contexto.get(), [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    m.clica(QStringLiteral("cmdOperadorMina"));
    QCOMPARE(dialogo->blnFrmOperacao, QStringLiteral("Normal"));
    // The button must show the dialog the screen already owns. A new one for each click would lose
    // the flags the test sets on it next.
    QCOMPARE(m.mina()->findChildren<frmCadastroOperadorMina*>().size(), 1);
    // Of the exchange row, element 0 is the id, 1 the name and 9 the municipality's id as text.
    m.mina()->gstrMatrizOperador()[0] = kCnpjOperador;
    m.mina()->gstrMatrizOperador()[1] = QStringLiteral("OPERADORA");
    m.mina()->gstrMatrizOperador()[9] = QString::number(kItabira);
    // The operator's data were changed in the dialog and its id is known in another registration: asked first.
    dialogo->blnAlteraCadastro = true;
    dialogo->blnExisteCadastro = true;
    // No refuses just the spreading. The mine and its operator are stored all the same, and the
    // change flag is cleared so that the next save does not ask again.
    m_programa->mensagens().responde({vbNo});
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("Deseja propagar as alterações efetuadas no formulário de "
                                                      "'Cadastro do Executor da Lavra' para os demais formulários "
                                                      "eventualmente existentes neste ZEV?"),
                                       QStringLiteral("Registro alterado.")}));
    QVERIFY(!dialogo->blnAlteraCadastro);
    QCOMPARE(Linhas(QStringLiteral("SELECT IdMina, OperadorMinaCPF_CNPJ FROM tb_Mina_Operada_Terceiros")),
             QStringList{QStringLiteral("1|") + kCnpjOperador});

    // "Não" asks before the operator goes; No keeps it.
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbNo});
    m.clica(QStringLiteral("optOperadaNao"));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Os dados informados em Cadastro de Operador(es) da Mina serão "
                                                     "excluídos. Deseja prosseguir?")});
    // Answering No has to put the choice back on Sim, because the click had already moved it, and
    // the button to the dialog must stay in view.
    QVERIFY(m.campo<QRadioButton>(QStringLiteral("optOperadaSim"))->isChecked());
    QVERIFY(m.campo(QStringLiteral("cmdOperadorMina"))->isVisible());
    m_programa->mensagens().responde({vbYes});
    m.clica(QStringLiteral("optOperadaNao"));
    // Yes empties the row held by the screen. The base is checked after Save, where both the link
    // and the operator itself are gone, as no other mine uses that operator.
    QVERIFY(m.mina()->gstrMatrizOperador().semOperador());
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Mina_Operada_Terceiros")),
             QStringList{QStringLiteral("0")});
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Operador_Mina")), QStringList{QStringLiteral("0")});

    // A new mine saved with "Não" leaves every other mine's operator alone.
    Operador(QStringLiteral("44.444.444/0001-44"), QStringLiteral("OUTRA"));
    // Written straight into the base for mine 1, so the screen knows nothing of it. A removal on
    // save that did not name the mine being saved would delete this link.
    Operada(R1, 1, QStringLiteral("44.444.444/0001-44"));
    m.botao(TelaCapitulo::BotaoNovo);
    m.digita(QStringLiteral("txtMIDBCadMina"), QStringLiteral("MINA NOVA"));
    m.escolhe(QStringLiteral("cmbMIDBMunicipiodeSituacaodaJazidaMina"), QStringLiteral("MG - Itabira"));
    m.escolhe(QStringLiteral("cmbSubstancia"), QStringLiteral("FERRO"));
    m.digitaLinhas(QStringLiteral("txtMIDBLocalizacaoViasdeAcesso"), QStringLiteral("Rua"));
    m.inclui(QStringLiteral("cmbMIDBPosicionamentoGeopolitico"), QStringLiteral("Área rural"),
             QStringLiteral("cmdgeopoliticoAdd"));
    m.escolheLista(QStringLiteral("cmbMIMDBModMetodoLavra"), QStringLiteral("Céu Aberto"));
    m.inclui(QStringLiteral("cmbMIMDBMetodoLavra"), QStringLiteral("Lavra em tiras"), QStringLiteral("cmdDown"));
    m.clica(QStringLiteral("optSim"));
    m.escolheLista(QStringLiteral("cmbGrauMecanizacao"), QStringLiteral("Manual"));
    m.clica(QStringLiteral("optOperadaNao"));
    m_programa->mensagens().limpa();
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(Linhas(QStringLiteral("SELECT IdMina, OperadorMinaCPF_CNPJ FROM tb_Mina_Operada_Terceiros")),
             QStringList{QStringLiteral("1|44.444.444/0001-44")});
}

// The same dialog serves two mines in turn, so each step checks both what reaches it and what must
// not remain from the mine before.
void TstTelaMinas::operadorDigitadoNoDialogo()
{
    MinaCompleta(QStringLiteral("MINA ALFA"));
    const qint64 beta = MinaSimples(QStringLiteral("MINA BETA"));
    const MaosMina m = abre();
    // The stored mine's operator reaches the dialog through the exchange row.
    QString id;
    // Starts as true so that the check after the dialog fails if the callback never ran. The
    // values are copied out inside and compared later, where a failure ends the test itself.
    bool idLivre = true;
    QString nome;
    QString municipio;
    noDialogo(m, [&] {
        id = m.campo<CampoMascara>(QStringLiteral("mskCPFCNPJ"))->texto();
        idLivre = m.campo(QStringLiteral("mskCPFCNPJ"))->isEnabled();
        nome = m.campo<QLineEdit>(QStringLiteral("txtNome"))->text();
        municipio = m.campo<UCComboBox>(QStringLiteral("cmbMunicipio"))->Text();
    });
    QCOMPARE(id, kCnpjOperador);
    // The operator's id is locked once it is stored; the other fields of the dialog are edited
    // under it.
    QVERIFY(!idLivre);
    QCOMPARE(nome, QStringLiteral("OPERADORA"));
    QCOMPARE(municipio, QStringLiteral("Itabira"));
    QVERIFY(mensagens().isEmpty());

    // A mine without an operator shows an empty dialog: nothing of the other mine's operator remains.
    m.clicaLinha(QStringLiteral("DataGridDabosMina"), 1);
    m.mina()->SSTab1()->setTab(1);
    m.clica(QStringLiteral("optOperadaSim"));
    QVERIFY(mensagens().isEmpty());
    // Typed and left without saving in the dialog: nothing reaches the row, and the mine is refused.
    m_programa->mensagens().responde({vbNo});
    noDialogo(m, [&] {
        id = m.campo<CampoMascara>(QStringLiteral("mskCPFCNPJ"))->texto();
        nome = m.campo<QLineEdit>(QStringLiteral("txtNome"))->text();
        auto* campoId = m.campo<CampoMascara>(QStringLiteral("mskCPFCNPJ"));
        campoId->setFocus(Qt::MouseFocusReason);
        // The digits alone are typed and the field adds the punctuation: fourteen become the CNPJ
        // 11.222.333/0001-81. Eleven digits are taken as a CPF in operadorConhecidoPropagado. Tab
        // leaves the field, which is when the id is looked up.
        QTest::keyClicks(campoId, QStringLiteral("11222333000181"));
        QTest::keyClick(campoId, Qt::Key_Tab);
        m.digita(QStringLiteral("txtNome"), QStringLiteral("mineradora d'oeste"));
    });
    QCOMPARE(id, QString());
    QCOMPARE(nome, QString());
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Salvar alterações?")});
    // Closing without saving leaves the exchange row empty although the choice still says Sim, and
    // it is this row that Save examines before asking for the operator.
    QVERIFY(m.mina()->gstrMatrizOperador().semOperador());
    m_programa->mensagens().limpa();
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Antes de salvar, é necessário cadastrar a empresa que opera a "
                                                     "mina.\n             Clique no botão 'Cadastro do executor da "
                                                     "lavra'.")});
    QVERIFY(m.campo(QStringLiteral("cmdOperadorMina"))->hasFocus());

    // Typed and saved in the dialog: stored with the mine when the mine is saved.
    m_programa->mensagens().limpa();
    noDialogo(m, [&] {
        auto* campoId = m.campo<CampoMascara>(QStringLiteral("mskCPFCNPJ"));
        campoId->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(campoId, QStringLiteral("11222333000181"));
        QTest::keyClick(campoId, Qt::Key_Tab);
        m.digita(QStringLiteral("txtNome"), QStringLiteral("mineradora d'oeste"));
        m.escolhe(QStringLiteral("cmbNatJuridica"), QStringLiteral("Sociedade Anônima Aberta"));
        m.escolhe(QStringLiteral("cmbAtivEconomica"), QStringLiteral("07.10-3"));
        m.digita(QStringLiteral("txtEndereco"), QStringLiteral("rua um, 5"));
        m.escolhe(QStringLiteral("cmbUF"), QStringLiteral("MG"));
        m.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("Itabira"));
        // The dialog's own Save fills the exchange row and marks the mine as changed; the mine
        // still has to be saved. That is why two messages follow, "Registro incluído." from the
        // dialog and "Registro alterado." from the mine.
        BotaoBarra(m.mina()->dialogoOperador()->tlbOperadorMina(), frmCadastroOperadorMina::BotaoSalvar)->trigger();
    });
    QCOMPARE(m.mina()->gstrMatrizOperador()[0], QStringLiteral("11.222.333/0001-81"));
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("Registro incluído."), QStringLiteral("Registro alterado.")}));
    // A CEP left blank, as every other blank, is no value.
    QCOMPARE(Linhas(QStringLiteral("SELECT Nome, NomeFantasia IS NULL, Sigla IS NULL, IdGrupoEmpresarial IS NULL, "
                                   "IdNaturezaJuridica, IdAtividadeEconomicaPrincipal, Endereco, Bairro IS NULL, "
                                   "IdMunicipio, CEP IS NULL, TelefoneFixo1 IS NULL FROM tb_Operador_Mina WHERE "
                                   "OperadorMinaCPF_CNPJ = '11.222.333/0001-81'")),
             QStringList{QStringLiteral("MINERADORA D'OESTE|1|1|1|3|2|RUA UM, 5|1|1706|1|1")});
    // The first mine must keep its own operator while the second gets the new one.
    QCOMPARE(Linhas(QStringLiteral("SELECT IdMina, OperadorMinaCPF_CNPJ FROM tb_Mina_Operada_Terceiros ORDER BY "
                                   "IdMina")),
             (QStringList{QStringLiteral("1|") + kCnpjOperador,
                          QString::number(beta) + QStringLiteral("|11.222.333/0001-81")}));

    // Shown again after the other mine, the stored operator is back in the dialog.
    m.clicaLinha(QStringLiteral("DataGridDabosMina"), 0);
    // Going to the other mine and back makes the screen read the operator from the base again,
    // instead of showing what was left from typing.
    m.clicaLinha(QStringLiteral("DataGridDabosMina"), 1);
    noDialogo(m, [&] {
        id = m.campo<CampoMascara>(QStringLiteral("mskCPFCNPJ"))->texto();
        nome = m.campo<QLineEdit>(QStringLiteral("txtNome"))->text();
        municipio = m.campo<UCComboBox>(QStringLiteral("cmbMunicipio"))->Text();
    });
    QCOMPARE(id, QStringLiteral("11.222.333/0001-81"));
    QCOMPARE(nome, QStringLiteral("MINERADORA D'OESTE"));
    QCOMPARE(municipio, QStringLiteral("Itabira"));
    // Read after the dialog was closed: it is hidden and not destroyed, so its fields still hold
    // what they showed.
    QCOMPARE(m.campo<UCComboBox>(QStringLiteral("cmbNatJuridica"))->Text(), QStringLiteral("Sociedade Anônima Aberta"));
}

// The id typed for the operator already belongs to a technician. Two answers of Yes follow: one
// takes the stored data into the dialog, the other carries the change made there back to the
// technician's record.
void TstTelaMinas::operadorConhecidoPropagado()
{
    MinaSimples(QStringLiteral("MINA BETA"));
    Sql(QStringLiteral("INSERT INTO tb_Responsavel_Tecnico_Lavra (ResponsavelTecnicoLavraCPF, Nome, Endereco, "
                       "IdMunicipio, CEP) VALUES ('111.444.777-35', 'JOSE TECNICO', 'RUA DAS MINAS, 10', ?, "
                       "'35900-000')"),
        {kItabira});
    const MaosMina m = abre();
    m.mina()->SSTab1()->setTab(1);
    m.clica(QStringLiteral("optOperadaSim"));
    // The technician's data are taken over and changed in the dialog.
    m_programa->mensagens().responde({vbYes});
    noDialogo(m, [&] {
        auto* campoId = m.campo<CampoMascara>(QStringLiteral("mskCPFCNPJ"));
        campoId->setFocus(Qt::MouseFocusReason);
        // These eleven digits are the technician's CPF without punctuation. The record has to be
        // found as 111.444.777-35, the form in which it is stored.
        QTest::keyClicks(campoId, QStringLiteral("11144477735"));
        QTest::keyClick(campoId, Qt::Key_Tab);
        m.digita(QStringLiteral("txtEndereco"), QStringLiteral("rua nova, 20"));
        BotaoBarra(m.mina()->dialogoOperador()->tlbOperadorMina(), frmCadastroOperadorMina::BotaoSalvar)->trigger();
    });
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("Já existem dados cadastrados para este CPF/CNPJ na base de "
                                                      "dados deste aplicativo. Deseja recuperá-los?"),
                                       QStringLiteral("Registro incluído.")}));
    m_programa->mensagens().limpa();
    // The second Yes, for the question about spreading the changes. With No, as in operador, the
    // technician would keep the old address.
    m_programa->mensagens().responde({vbYes});
    m.botao(TelaCapitulo::BotaoSalvar);

    QCOMPARE(mensagens(), (QStringList{QStringLiteral("Deseja propagar as alterações efetuadas no formulário de "
                                                      "'Cadastro do Executor da Lavra' para os demais formulários "
                                                      "eventualmente existentes neste ZEV?"),
                                       QStringLiteral("Registro alterado.")}));
    // The name and the CEP come from the technician's record and just the address from typing, so
    // this shows that the data taken over were saved as well.
    QCOMPARE(Linhas(QStringLiteral("SELECT Nome, Endereco, CEP FROM tb_Operador_Mina")),
             QStringList{QStringLiteral("JOSE TECNICO|RUA NOVA, 20|35900-000")});
    QCOMPARE(Linhas(QStringLiteral("SELECT Endereco FROM tb_Responsavel_Tecnico_Lavra")),
             QStringList{QStringLiteral("RUA NOVA, 20")});
    QVERIFY(!m.mina()->dialogoOperador()->blnAlteraCadastro);
}

// A stored unit that the list does not normally offer has to be shown and written back unchanged.
// Without an entry for it the save would drop or replace the unit while the capacity of 1200
// stayed.
void TstTelaMinas::unidadeDeVolumeMantida()
{
    const qint64 id = MinaCompleta(QStringLiteral("MINA ALFA"));
    Sql(QStringLiteral("UPDATE tb_Mina_Minerador SET UnidCapacidadeTotalROM = 'm³/ano'"));
    const MaosMina m = abre();
    QCOMPARE(m.campo<QComboBox>(QStringLiteral("cmbUnidade"))->currentText(), QStringLiteral("m³/ano"));
    QCOMPARE(m.numero(QStringLiteral("txtCapacidadeTotalInstalada"))->Text(), QStringLiteral("1.200"));
    // The name is typed again as it was: typing is what makes the screen saveable, and the data
    // stay the same.
    m.digita(QStringLiteral("txtMIDBCadMina"), QStringLiteral("MINA ALFA"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(Linhas(QStringLiteral("SELECT CapacidadeInstaladaROM, UnidCapacidadeTotalROM FROM tb_Mina_Minerador WHERE "
                                   "IdMina = ?"),
                    {id}),
             QStringList{QStringLiteral("1200|m³/ano")});
    // The next mine shown offers the one unit again.
    m.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(m.campo<QComboBox>(QStringLiteral("cmbUnidade"))->count(), 1);
}

// The mine's row goes while it is open on the screen, so the save finds nothing to update. The
// answer must be a message and no write at all, not a row brought back or half stored.
void TstTelaMinas::minaRemovidaPorOutraVia()
{
    const qint64 id = MinaCompleta(QStringLiteral("MINA ALFA"));
    const MaosMina m = abre();
    Sql(QStringLiteral("DELETE FROM tb_Mina_Minerador WHERE IdMina = ?"), {id});
    m.digita(QStringLiteral("txtMIDBCadMina"), QStringLiteral("MINA NOVA"));
    m.botao(TelaCapitulo::BotaoSalvar);
    // Nothing was saved, and the screen says so instead of "Registro alterado.": with no mine left it offers a new
    // one.
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Mina não cadastrada.")});
    QCOMPARE(m.mina()->OperacaoForm, 1);
    QVERIFY(m.campo<QLineEdit>(QStringLiteral("txtMIDBCadMina"))->text().isEmpty());
    // The plain DELETE took just the mine's own row, so its 2 methods are still there. A save that
    // had gone on to rewrite the lists before noticing would have changed that number.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Mina_Minerador_Metodo_Lavra")),
             QStringList{QStringLiteral("2")});
}

// The counterpart of minaRemovidaPorOutraVia: here the missing mine is picked from the list, and
// another one remains for the screen to fall back on.
void TstTelaMinas::minaQueSumiuDaLista()
{
    MinaCompleta(QStringLiteral("MINA ALFA"));
    const qint64 beta = MinaSimples(QStringLiteral("MINA BETA"));
    const MaosMina m = abre();
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtMIDBCadMina"))->text(), QStringLiteral("MINA ALFA"));
    // MINA BETA's row goes after the list was read: picking it says so and shows nothing of MINA ALFA.
    Sql(QStringLiteral("DELETE FROM tb_Mina_Minerador WHERE IdMina = ?"), {beta});
    m.clicaLinha(QStringLiteral("DataGridDabosMina"), 1);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Mina não cadastrada.")});
    // The list is read again and shows the mine still stored on its own row.
    QCOMPARE(m.campo<GradeMatriz>(QStringLiteral("DataGridDabosMina"))->quantidadeLinhas(), 1);
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtMIDBCadMina"))->text(), QStringLiteral("MINA ALFA"));
}

// The two ways out of a pending change: Esc drops it and shows the stored mine again, while
// closing the screen asks first.
void TstTelaMinas::escESaida()
{
    MinaCompleta(QStringLiteral("MINA ALFA"));
    const MaosMina m = abre();
    m.digita(QStringLiteral("txtMIDBCadMina"), QStringLiteral("OUTRO NOME"));
    QTest::keyClick(m.campo(QStringLiteral("txtMIDBCadMina")), Qt::Key_Escape);
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtMIDBCadMina"))->text(), QStringLiteral("MINA ALFA"));
    QCOMPARE(m.mina()->OperacaoForm, 0);

    // Leaving with a change: Yes with a name the check refuses keeps the screen open on it.
    m.digita(QStringLiteral("txtMIDBCadMina"), QString());
    m_programa->mensagens().responde({vbYes});
    // Yes means save and then close. As the save is refused for lack of a name, the close must be
    // refused too, or the typing would be lost. The change is still pending, so the next attempt
    // asks again and needs its own answer.
    QVERIFY(!m_janela->fechaTela());
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("Salvar alterações?"), kMsg109}));
    QCOMPARE(Linhas(QStringLiteral("SELECT DescMina FROM tb_Mina_Minerador")),
             QStringList{QStringLiteral("MINA ALFA")});
    m_programa->mensagens().responde({vbNo});
    QVERIFY(m_janela->fechaTela());
}

// Deletion asks twice when the mine has dependants: a plain question first, then a dialog that
// lists the affected forms. The test stops at the second, then goes through with it, and ends with
// a mine that has none.
void TstTelaMinas::exclusaoComDependentes()
{
    const qint64 alfa = MinaCompleta(QStringLiteral("MINA ALFA"));
    MinaSimples(QStringLiteral("MINA BETA"));
    Liga(R1, 1, alfa);
    Sql(QStringLiteral("INSERT INTO tb_Mina_Acidente_Ambiental (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                       "IdAcidenteAmbiental) VALUES (?, ?, ?, 1)"),
        {R1.declarante, R1.anoBase, alfa});
    const MaosMina m = abre();

    // Cancelled in the deletion dialog: nothing goes.
    QString aviso;
    m_programa->mensagens().responde({vbYes});
    AoMostrarModal(m_contexto.get(), [&aviso](QWidget* modal) {
        auto* dialogo = qobject_cast<frmMsgExclusao*>(modal);
        QVERIFY(dialogo);
        // Copied here because the text is compared after the dialog has closed.
        aviso = dialogo->lblMsgExclusao()->text();
        dialogo->cmdCancelar()->click();
    });
    m.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(aviso, QStringLiteral("Caso haja informações, direta ou indiretamente associadas à Mina: MINA ALFA, nos "
                                   "formulários abaixo relacionados, estas serão excluídas."));
    // The first entry is the mine's own table, still with its one row.
    QCOMPARE(DadosDaMina(R1, alfa).first(), QStringLiteral("tb_Mina_Minerador:1"));

    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    AoMostrarModal(m_contexto.get(),
                   [](QWidget* modal) { qobject_cast<frmMsgExclusao*>(modal)->cmdConfirmarExclusao()->click(); });
    m.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    // The colon is part of the ending tested, so that a count such as 10 cannot pass for 0.
    for (const QString& c : DadosDaMina(R1, alfa))
        QVERIFY2(c.endsWith(QLatin1String(":0")), qPrintable(c));
    // The operator worked no other mine, so it goes with the last link to it.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Operador_Mina")), QStringList{QStringLiteral("0")});
    QCOMPARE(m.campo<QLineEdit>(QStringLiteral("txtMIDBCadMina"))->text(), QStringLiteral("MINA BETA"));
    QCOMPARE(m.barra(), QStringLiteral("1010"));

    // The last mine: the empty screen, for a new one.
    m_programa->mensagens().responde({vbYes});
    m.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(m.barra(), QStringLiteral("0100"));
    QCOMPARE(m.mina()->OperacaoForm, 1);
    QVERIFY(m.campo<QLineEdit>(QStringLiteral("txtMIDBCadMina"))->text().isEmpty());
}

// Everything is typed key by key, because the filters under test act on each key as it arrives and
// not when the field is left.
void TstTelaMinas::digitacao()
{
    MinaSimples(QStringLiteral("MINA BETA"));
    const MaosMina m = abre();
    auto* nome = m.campo<QLineEdit>(QStringLiteral("txtMIDBCadMina"));
    // Clearing from code does not count as typing: the tool bar is still 1010 after the refused
    // quote, so the later 0101 comes from the letters.
    nome->clear();
    nome->setFocus(Qt::MouseFocusReason);
    // A double quote changes nothing, not even the tool bar.
    Teclado::teclas(nome, QStringLiteral("\""));
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    // The first apostrophe is kept and the second, at the end, is not. The location field below
    // treats them alike but leaves small letters as typed.
    Teclado::teclas(nome, QStringLiteral("mina d'água'"));
    QCOMPARE(nome->text(), QStringLiteral("MINA D'ÁGUA"));
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    auto* local = m.campo<QPlainTextEdit>(QStringLiteral("txtMIDBLocalizacaoViasdeAcesso"));
    local->clear();
    m.digitaLinhas(QStringLiteral("txtMIDBLocalizacaoViasdeAcesso"), QStringLiteral("Rua d'Ouro'"));
    // In this field of several lines Return starts a new line and the focus stays, unlike the
    // single-line name in enterSegueAOrdem.
    QTest::keyClick(local, Qt::Key_Return);
    QTest::keyClicks(local, QStringLiteral("km 2"));
    QCOMPARE(local->toPlainText(), QStringLiteral("Rua d'Ouro\nkm 2"));
    QVERIFY(local->hasFocus());

    // The screen's focus order: the positions' add button leads to the modality.
    m.campo(QStringLiteral("cmdgeopoliticoAdd"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m.campo(QStringLiteral("cmdgeopoliticoAdd")), Qt::Key_Tab);
    QVERIFY(m.campo<QComboBox>(QStringLiteral("cmbMIMDBModMetodoLavra"))->hasFocus());

    m.mina()->SSTab1()->setTab(1);
    // Delete in a list takes its choice away; any key in the productivity's unit goes on to the capacity, but for a
    // character the list refuses, which stays there with its note.
    auto* grau = m.campo<QComboBox>(QStringLiteral("cmbGrauMecanizacao"));
    grau->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(grau, Qt::Key_Delete);
    QCOMPARE(grau->currentIndex(), -1);
    auto* unidade = m.campo<QComboBox>(QStringLiteral("cmbUnidadeProdutividade"));
    unidade->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(unidade, Qt::Key_X);
    QVERIFY(unidade->hasFocus());
    QCOMPARE(NotaMostrada(unidade), QStringLiteral("Nenhum item desta lista começa com “x”."));
    // The first letter alone picks "t/homem/hora", and the same key moves on. The focus is checked
    // on the capacity's inner editor, which is the part that takes the keys.
    QTest::keyClick(unidade, Qt::Key_T);
    QCOMPARE(unidade->currentText(), QStringLiteral("t/homem/hora"));
    QVERIFY(m.numero(QStringLiteral("txtCapacidadeTotalInstalada"))->txtValorMonetario()->hasFocus());
    // The letter is dropped and the digits round it stay, giving 12.
    m.digitaNumero(QStringLiteral("txtFrentesdeLavra"), QStringLiteral("1a2"));
    QCOMPARE(m.numero(QStringLiteral("txtFrentesdeLavra"))->Text(), QStringLiteral("12"));
    // A second comma is refused, and the digit typed after it.
    m.digitaNumero(QStringLiteral("txtMIMDBRelacaoEsterilMinerio0"), QStringLiteral("1,2,5"));
    QCOMPARE(m.numero(QStringLiteral("txtMIMDBRelacaoEsterilMinerio0"))->Text(), QStringLiteral("1,2"));
    QVERIFY(mensagens().isEmpty());
}

// `resta` is what the field shows afterwards. For the recovery, `digitado` is not typed but stored
// before the screen opens, with an empty text standing for 100.
void TstTelaMinas::saidaDosCampos_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("resta");
    // clang-format off
    QTest::newRow("date: five digits")     << "mskMIDBDataInicioOper" << "03199" << "Data incompleta." << "03/199_";
    QTest::newRow("date: month 13")        << "mskMIDBDataInicioOper" << "131998" << "Mês inválido. Deverá estar compreendido entre 01 e 12." << "13/1998";
    // The report's base year is 2008, so December 2008 is the last month accepted and January 2009
    // is already refused.
    QTest::newRow("date: after the year")  << "mskMIDBDataInicioOper" << "012009" << "Ano inválido." << "01/2009";
    // The earliest month accepted is 04/1500. In that first year the month gets a lower bound of
    // its own, so March is refused with a message of its own and April passes.
    QTest::newRow("date: March 1500")      << "mskMIDBDataInicioOper" << "031500" << "Mês inválido. Deverá ser maior ou igual que 04" << "03/1500";
    QTest::newRow("date: April 1500")      << "mskMIDBDataInicioOper" << "041500" << "" << "04/1500";
    QTest::newRow("date: the base year")   << "mskMIDBDataInicioOper" << "122008" << "" << "12/2008";
    QTest::newRow("final: 5000")           << "txtMinaProjetada" << "5000" << "" << "5.000";
    QTest::newRow("depth: 5001")           << "txtMinaAtual" << "5001" << "O valor atual não pode ser maior que 5000." << "5.001";
    // Compared with the stored projected depth of 300. The next row is the mirror case, a
    // projected 100 under the stored current depth of 120.
    QTest::newRow("depth: over the final") << "txtMinaAtual" << "400" << "O valor atual não pode ser maior que o projetado." << "400";
    QTest::newRow("final: under the current") << "txtMinaProjetada" << "100" << "O valor projetado não pode ser menor que o atual." << "100";
    QTest::newRow("ratio: 999,99")         << "txtMIMDBRelacaoEsterilMinerio0" << "999,99" << "" << "999,99";
    QTest::newRow("recovery: shown 100")   << "txtMINDBRecuperacaoLavraMetodo" << "" << "" << "100";
    // Above 100 the recovery is emptied after the message, while a refused depth or date keeps
    // what was typed.
    QTest::newRow("recovery: shown 150")   << "txtMINDBRecuperacaoLavraMetodo" << "150" << "O valor da Recuperação na Lavra não deve exceder 100%." << "";
    // clang-format on
}

// Types or shows a value, leaves the field and compares the message and what is left. A refused
// field must also have the focus again.
void TstTelaMinas::saidaDosCampos()
{
    QFETCH(QString, campo);
    QFETCH(QString, digitado);
    QFETCH(QString, mensagem);
    QFETCH(QString, resta);
    const qint64 id = MinaCompleta(QStringLiteral("MINA ALFA"));
    // Done before the screen opens, as it reads the methods then. Method 3 is the first in the
    // list, so its recovery is the one on show without a click.
    if (campo == QLatin1String("txtMINDBRecuperacaoLavraMetodo"))
        Sql(QStringLiteral("UPDATE tb_Mina_Minerador_Metodo_Lavra SET RecuperacaoLavra = ? WHERE IdMina = ? AND "
                           "IdMetodoLavra = 3"),
            {digitado.isEmpty() ? 100 : digitado.toInt(), id});
    const MaosMina m = abre();
    if (campo == QLatin1String("mskMIDBDataInicioOper")) {
        m.mina()->SSTab1()->setTab(1);
        m.digitaData(digitado);
        QCOMPARE(m.campo<CampoMascara>(campo)->texto(), resta);
    } else if (campo == QLatin1String("txtMINDBRecuperacaoLavraMetodo")) {
        QCOMPARE(m.numero(campo)->Text(), digitado.isEmpty() ? QStringLiteral("100") : digitado);
        m.numero(campo)->txtValorMonetario()->setFocus(Qt::MouseFocusReason);
    } else {
        m.mina()->SSTab1()->setTab(1);
        m.digitaNumero(campo, digitado);
    }
    m.sai();
    QCOMPARE(mensagens(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
    // Compared after leaving because that is when a number takes its thousands point (5000 becomes
    // 5.000) or is emptied. The date is compared before leaving, since its mask shapes it while it
    // is typed.
    if (campo != QLatin1String("mskMIDBDataInicioOper"))
        QCOMPARE(m.numero(campo)->Text(), resta);
    if (!mensagem.isEmpty()) {
        QVERIFY(m.campo(campo)->isAncestorOf(QApplication::focusWidget()) || m.campo(campo)->hasFocus());
        // Leaving again without typing asks nothing more about a depth.
        if (campo.startsWith(QLatin1String("txtMina"))) {
            m.sai();
            // The size stays at 1: the depth's message was given once and a second exit without
            // typing adds none.
            QCOMPARE(mensagens().size(), 1);
        }
    }
}

void TstTelaMinas::colagens_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("colado");
    QTest::addColumn<QString>("mostrado"); // empty: the paste is refused, the field and the record stay as they were
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QString>("gravado");
    // Pasted with Ctrl+V over the whole value: the figure the text shows, as typing it leaves it; what the field
    // cannot be typed to hold is refused.
    // clang-format off
    QTest::newRow("useful life: a sign")        << "TxtVida" << "-5" << "" << "VidaUtilMina" << "";
    QTest::newRow("useful life: eleven digits") << "TxtVida" << "99999999999" << "" << "VidaUtilMina" << "";
    QTest::newRow("useful life: a fraction")    << "TxtVida" << "12,5" << "" << "VidaUtilMina" << "";
    // The point groups thousands here, so 1.500 is stored as 1500. In the productivity, a field
    // with decimals, 12.5 is read as twelve and a half and shown as 12,50.
    QTest::newRow("useful life: thousands")     << "TxtVida" << "1.500" << "1.500" << "VidaUtilMina" << "1500";
    QTest::newRow("fronts: a sign")             << "txtFrentesdeLavra" << "-3" << "" << "QtdFrenteLavra" << "";
    QTest::newRow("productivity: an exponent")  << "txtProdutividadeMediaMaoObra" << "1e20" << "" << "ProdutividadeMaoDeObra" << "";
    QTest::newRow("productivity: a figure")     << "txtProdutividadeMediaMaoObra" << "12,5" << "12,50" << "ProdutividadeMaoDeObra" << "12.5";
    QTest::newRow("productivity: a point")      << "txtProdutividadeMediaMaoObra" << "12.5" << "12,50" << "ProdutividadeMaoDeObra" << "12.5";
    QTest::newRow("capacity: a sign")           << "txtCapacidadeTotalInstalada" << "-100" << "" << "CapacidadeInstaladaROM" << "";
    QTest::newRow("sterile part: a sign")       << "txtMIMDBRelacaoEsterilMinerio0" << "-2,5" << "" << "RelacaoEsterilMinerio" << "";
    QTest::newRow("current depth: a sign")      << "txtMinaAtual" << "-10" << "" << "ProfundidadeAtual" << "";
    // clang-format on
}

// Two courses. A refused paste must leave the field, the tool bar and the stored value as they
// were, and the test ends there. An accepted one is formatted on leaving, marks the mine as
// changed and is saved.
void TstTelaMinas::colagens()
{
    QFETCH(QString, campo);
    QFETCH(QString, colado);
    QFETCH(QString, mostrado);
    QFETCH(QString, coluna);
    QFETCH(QString, gravado);
    const qint64 id = MinaCompleta(QStringLiteral("MINA ALFA"));
    // The column's name is put into the text because SQL binds values, not names; the mine's id is
    // bound.
    const QString consulta = QStringLiteral("SELECT %1 FROM tb_Mina_Minerador WHERE IdMina = ?").arg(coluna);
    const QStringList guardado = Linhas(consulta, {id});
    const MaosMina m = abre();
    m.mina()->SSTab1()->setTab(1);
    const QString antes = m.numero(campo)->Text();
    const QString barra = m.barra();
    QLineEdit* caixa = m.numero(campo)->txtValorMonetario();
    caixa->setFocus(Qt::MouseFocusReason);
    caixa->selectAll();
    QGuiApplication::clipboard()->setText(colado);
    QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
    if (mostrado.isEmpty()) {
        QCOMPARE(m.numero(campo)->Text(), antes);
        QCOMPARE(m.barra(), barra);
        m.sai();
        QCOMPARE(Linhas(consulta, {id}), guardado);
        return;
    }
    m.sai();
    QCOMPARE(m.numero(campo)->Text(), mostrado);
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(Linhas(consulta, {id}), QStringList{gravado});
}

void TstTelaMinas::faixaNaGravacao_data()
{
    QTest::addColumn<QString>("coluna");
    // A QVariant, since the rows store whole numbers, one that needs 64 bits, a real number and a
    // text.
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("mensagem");
    const QString entre = QStringLiteral("O valor informado para este campo deve estar entre 0 e ");
    // A mine stored with figures its fields do not take (pasted before pastes were typed): Save refuses them.
    // clang-format off
    QTest::newRow("useful life below 0")        << "VidaUtilMina" << QVariant(-5) << "TxtVida" << entre + "9.999";
    QTest::newRow("useful life of 11 digits")   << "VidaUtilMina" << QVariant(99999999999LL) << "TxtVida" << entre + "9.999";
    QTest::newRow("fronts below 0")             << "QtdFrenteLavra" << QVariant(-3) << "txtFrentesdeLavra" << entre + "9.999";
    QTest::newRow("productivity of 1e20")       << "ProdutividadeMaoDeObra" << QVariant(1e20) << "txtProdutividadeMediaMaoObra" << entre + "999.999,99";
    QTest::newRow("capacity below 0")           << "CapacidadeInstaladaROM" << QVariant(-100) << "txtCapacidadeTotalInstalada" << entre + "99.999.999";
    // The whole ratio is stored as one text, so the sign is placed in its first part while the
    // second stays valid.
    QTest::newRow("a negative sterile part")    << "RelacaoEsterilMinerio" << QVariant("-2,50/1,00") << "txtMIMDBRelacaoEsterilMinerio0" << entre + "999,99";
    QTest::newRow("a negative depth")           << "ProfundidadeAtual" << QVariant(-10) << "txtMinaAtual" << entre + "5.000";
    // clang-format on
}

// The figure out of range comes from the base and its field is never entered, so no leave check
// sees it. Save itself has to find it, on a tab that is not in front.
void TstTelaMinas::faixaNaGravacao()
{
    QFETCH(QString, coluna);
    QFETCH(QVariant, guardado);
    QFETCH(QString, campo);
    QFETCH(QString, mensagem);
    const qint64 id = MinaCompleta(QStringLiteral("MINA ALFA"));
    Sql(QStringLiteral("UPDATE tb_Mina_Minerador SET %1 = ? WHERE IdMina = ?").arg(coluna), {guardado, id});
    const QStringList antes = DadosDaMina(R1, id);
    const MaosMina m = abre();
    // Renaming puts the screen into its changing state without touching the field at fault. The
    // new name belongs to no other mine, so it brings no refusal of its own.
    m.digita(QStringLiteral("txtMIDBCadMina"), QStringLiteral("MINA BETA"));
    m.sai();
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{mensagem});
    QCOMPARE(m.mina()->SSTab1()->tab(), 1);
    QVERIFY(TemFoco(m.campo(campo)));
    // The refused field takes the error colour besides the focus, with its tab brought to the
    // front.
    QCOMPARE(m.numero(campo)->BackColor(), CorErroCampo());
    QCOMPARE(m.mina()->OperacaoForm, 2);
    QCOMPARE(DadosDaMina(R1, id), antes);
}

void TstTelaMinas::relacaoNegativaNaSaida()
{
    // A negative part of the ratio, stored before pastes were typed, is refused as it is left, as its message says.
    const qint64 id = MinaCompleta(QStringLiteral("MINA ALFA"));
    Sql(QStringLiteral("UPDATE tb_Mina_Minerador SET RelacaoEsterilMinerio = '-2,50/1,00' WHERE IdMina = ?"), {id});
    const MaosMina m = abre();
    m.mina()->SSTab1()->setTab(1);
    ValorMonetario* esteril = m.numero(QStringLiteral("txtMIMDBRelacaoEsterilMinerio0"));
    QCOMPARE(esteril->Text(), QStringLiteral("-2,50"));
    esteril->txtValorMonetario()->setFocus(Qt::MouseFocusReason);
    m.sai();
    QCOMPARE(mensagens(), QStringList{QStringLiteral("O valor informado para este campo deve estar entre 0 e 999,99")});
    // On leaving, the refused part is emptied and keeps the focus. When Save finds the same value,
    // as in faixaNaGravacao, the message is the same.
    QVERIFY(esteril->Text().isEmpty());
    QVERIFY(TemFoco(esteril));
}

void TstTelaMinas::operadorApenasVisto()
{
    MinaCompleta(QStringLiteral("MINA ALFA"));
    const MaosMina m = abre();
    // The operator looked at and left with Retornar: the mine is as it was, and leaving asks nothing.
    noDialogo(m, [] {});
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(m.mina()->OperacaoForm, 0);
    // No answer was queued, so any question about saving would show up in the message check that
    // follows.
    QVERIFY(m_janela->fechaTela());
    QVERIFY(mensagens().isEmpty());
}

// Return moves on as Tab does, checked on each tab. From the date it also passes the leave check,
// which 03/1998 satisfies without a message.
void TstTelaMinas::enterSegueAOrdem()
{
    MinaCompleta(QStringLiteral("MINA ALFA"));
    const MaosMina m = abre();
    auto* nome = m.campo<QLineEdit>(QStringLiteral("txtMIDBCadMina"));
    nome->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(nome, Qt::Key_Return);
    QVERIFY2(TemFoco(m.campo(QStringLiteral("cmbMIDBMunicipiodeSituacaodaJazidaMina"))),
             qPrintable(QApplication::focusWidget()->objectName()));

    m.mina()->SSTab1()->setTab(1);
    m.digitaData(QStringLiteral("031998"));
    QTest::keyClick(m.campo(QStringLiteral("mskMIDBDataInicioOper")), Qt::Key_Return);
    QVERIFY2(TemFoco(m.campo(QStringLiteral("TxtVida"))), qPrintable(QApplication::focusWidget()->objectName()));
    QVERIFY(mensagens().isEmpty());
}

// The same control serves the polygon on the first tab and the central point on the second, and
// must behave alike in both.
void TstTelaMinas::coordenadaIncompleta_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<int>("aba");
    QTest::newRow("polygon") << "UCCoordenadas" << 0;
    QTest::newRow("central point") << "UCCoordenadas1" << 1;
}

void TstTelaMinas::coordenadaIncompleta()
{
    QFETCH(QString, controle);
    QFETCH(int, aba);
    MinaSimples(QStringLiteral("MINA BETA"));
    const MaosMina m = abre();
    // The clicks below are real mouse events, so the page that holds the control has to be in
    // front.
    m.mina()->SSTab1()->setTab(aba);
    auto* c = m.campo<UCCoordenadas>(controle);
    QTest::mouseClick(c->optSul(), Qt::LeftButton);
    // Clicks in the middle of the empty fields: typing starts at their first position all the same.
    CampoMascara* latitude = c->mskLatitude();
    CampoMascara* longitude = c->mskLongitude();
    QTest::mouseClick(latitude, Qt::LeftButton, {}, latitude->rect().center());
    // Six digits where the mask has room for seven, so the last place stays open: 19°05'00''_.
    QTest::keyClicks(latitude, QStringLiteral("190500"));
    QCOMPARE(latitude->texto(), QStringLiteral("19°05'00''_"));

    // The latitude is refused as the longitude is clicked, and says so; the longitude keeps nothing lost.
    QTest::mouseClick(longitude, Qt::LeftButton, {}, longitude->rect().center());
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Latitude: Coordenada Inválida ou fora do Brasil. \r\n      "
                                                     "Exemplo: 07º24’32”3")});
    // The coordinates' messages bear the screen's caption.
    QCOMPARE(m_programa->mensagens().ultima().title, QStringLiteral("Dados Básicos das Minas"));
    QVERIFY(latitude->hasFocus());
    // Typed into whatever has the focus, and so into the latitude the refusal went back to. The 0
    // must fill the open place without disturbing the six digits already there.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
    QCOMPARE(latitude->texto(), QStringLiteral("19°05'00''0"));

    QTest::mouseClick(longitude, Qt::LeftButton, {}, longitude->rect().center());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4313001"));
    QCOMPARE(longitude->texto(), QStringLiteral("43°13'00''1"));
    // Still the first refusal alone: the completed latitude lets the focus pass without another
    // message.
    QCOMPARE(mensagens().size(), 1);
    // Points are counted from 1. No button was pressed, so the last digit of the longitude is what
    // puts the pair into the list.
    QCOMPARE(c->vLatidute(1), QStringLiteral("19°05'00''0"));
    QCOMPARE(c->vLongitude(1), QStringLiteral("43°13'00''1"));
}

// Uses the complete mine, so the layout is judged with the lists filled, the depths enabled and
// the operator's button in view.
void TstTelaMinas::layout()
{
    MinaCompleta(QStringLiteral("MINA ALFA"));
    const MaosMina m = abre();
    // Both pages shown once, so that each has taken its geometry, then each checked in front.
    m.mina()->SSTab1()->setTab(1);
    QCoreApplication::processEvents();
    for (const int aba : {0, 1}) {
        m.mina()->SSTab1()->setTab(aba);
        QCoreApplication::processEvents();
        QStringList problemas;
        // The coordinate control's own parts are placed by the control, not by this screen's table, and the tab
        // strip's scroll buttons stay hidden while both tabs fit.
        static const QStringList alheios = {QStringLiteral("optNorte"),         QStringLiteral("optSul"),
                                            QStringLiteral("fraNumPontos"),     QStringLiteral("lblMIDBLongitude"),
                                            QStringLiteral("ScrollLeftButton"), QStringLiteral("ScrollRightButton")};
        // The whole window is examined each time, and a problem is dropped when its text contains
        // one of the names above. A new control whose name includes one of them would be left out
        // as well.
        for (const QString& p : ProblemasLayout(m_janela.get()))
            if (std::none_of(alheios.cbegin(), alheios.cend(), [&p](const QString& a) { return p.contains(a); }))
                problemas << p;
        // The tab's number goes before the list of problems, since the same check runs once for
        // each tab.
        QVERIFY2(problemas.isEmpty(), qPrintable(QString::number(aba) + u'\n' + problemas.join(u'\n')));
    }
}

// Provides the main function that builds the application and runs the slots. The moc file is
// included after it because the class with Q_OBJECT is declared in this source and not in a
// header.
QTEST_MAIN(TstTelaMinas)
#include "tst_telaminas.moc"
