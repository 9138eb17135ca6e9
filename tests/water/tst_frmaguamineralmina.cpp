// The mineral-water complex screen driven as a user drives it: opening on a report without complexes, two
// complexes typed and stored with their positions, points and licence, the typing rules of the name, the leave
// checks of the two dates, the refusals of the save (a name taken, a municipality outside the grouped titles),
// picking another complex after a refusal, deleting a complex with dependants through the deletion dialog, the
// tree's rebuild after each, closing with changes, and the layout. Messages word for word.
#include "AjudaTela.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/MarcasFalha.h"
#include "controls/UCComboBox.h"
#include "controls/UCCoordenadas.h"
#include "core/frmMsgExclusao.h"
#include "platform/Mensagens.h"
#include "shell/AtualizaArvore.h"
#include "water/dadosbasicos/frmAguaMineralMina.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

using namespace zev;
using namespace zev::agua;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// R1 and R2 share the declarant and differ only in the base year, so a query that filtered by
// declarant alone would mix the two reports. The year of R1, 2008, is also the limit the
// start-of-operation date is tested against.
const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};
const QString kLegenda = QStringLiteral("Água Mineral ou Potável de Mesa - Dados Básicos");
// These ids come back in the expected rows of Linha(): a complex stored in Ouro Preto reads "1885"
// in its second column.
constexpr qint64 kMariana = 1805;
constexpr qint64 kOuroPreto = 1885;

// R1: T1 mineral water in Mariana and Ouro Preto, T2 table water in Ouro Preto, T3 iron in Itabira. R2: one
// mineral-water title in Ouro Preto.
void Base()
{
    for (const ChaveRelatorio& r : {R1, R2})
        RelatorioTeste(r).declarante();
    const RelatorioTeste r1(R1);
    // Ouro Preto is in both this title and the next one on purpose. The municipality list must
    // still offer it once, which is why doisComplexosDigitados expects two entries and not three.
    r1.titulo(Velm(1), QStringLiteral("2001"), 2, {4}, {kMariana, kOuroPreto})
        .caracterizacao(Velm(1), QStringLiteral("2001"), false, false, QStringLiteral("S"));
    r1.titulo(Velm(2), QStringLiteral("2001"), 2, {5}, {kOuroPreto})
        .caracterizacao(Velm(2), QStringLiteral("2001"), false, false, QStringLiteral("S"));
    // 1706 is in no water title, so it must never reach the municipality list.
    // municipioForaDaLista stores a complex with this id to reach exactly that case.
    r1.titulo(Velm(3), QStringLiteral("2001"), 2, {6}, {1706});
    // With one single municipality in the report the screen chooses it by itself;
    // relatorioSemComplexos relies on there being no second one here.
    RelatorioTeste(R2).titulo(Velm(1), QStringLiteral("2001"), 2, {4}, {kOuroPreto});
}

// A complex of R1 as the screen stores it.
qint64 Complexo(const QString& nome, qint64 municipio)
{
    // The record goes straight to IncluiComplexo without the screen, so it raises no message and
    // does not count in atualizacoesArvore. Call it before abre(), because the screen reads its
    // list when it opens.
    RegistroComplexo c;
    c.descAguaMineral = nome;
    c.endereco = QStringLiteral("Estrada");
    c.idMunicipio = municipio;
    // Not zero, because the screen treats a zero here as a field not filled in and would refuse
    // later saves for the wrong reason. Tests that check that nothing was written compare with
    // this 1.
    c.totalFonteCaptacao = 1;
    ListasComplexo l;
    // One position gives the complex a child row, which exclusaoComDependentes counts down to zero
    // after the deletion.
    l.posicionamentos = {1};
    qint64 id = 0;
    // QVERIFY cannot be used here, since it returns without a value and this function returns an
    // id. qFatal ends the run instead of letting a test go on with id 0.
    if (!IncluiComplexo(R1, c, l, id))
        qFatal("storing the fixture's complex");
    return id;
}

// Adds this screen's own gestures to the shared keyboard helper. An object belongs to the screen
// of the abre() that made it; after that screen is closed, take a new one, as saidaComAlteracoes
// does.
struct Maos : Teclado {
    // The cast is unchecked and holds because abre() is the one place here that sets tela, always
    // with this type.
    frmAguaMineralMina* complexo() const { return static_cast<frmAguaMineralMina*>(tela); }
    QString texto(const QString& nome) const { return campo<QLineEdit>(nome)->text(); }
    QString barra() const
    {
        // One digit per toolbar button. The tests meet three states: "0100" for a report without
        // complexes, "1010" for a stored complex without changes, and "0101" for pending changes
        // or after the New button.
        return EstadoBotoes([this](int i) { return tela->botao(i); });
    }
    void digitaMascara(const QString& nome, const QString& texto) const
    {
        // Takes digits only, since the mask supplies the separators: "052008" becomes 05/2008. The
        // old content is deleted and the cursor put at 0 so that the first digit lands in the
        // first place. An empty text therefore just clears the field. Focus stays in the field, so
        // its leave check has not run yet when this returns.
        auto* m = campo<CampoMascara>(nome);
        m->setFocus(Qt::MouseFocusReason);
        m->selectAll();
        QTest::keyClick(m, Qt::Key_Delete);
        m->setCursorPosition(0);
        QTest::keyClicks(m, texto);
    }
    void digitaLocal(const QString& texto) const
    {
        // Types at the cursor and clears nothing, unlike digita(), which replaces the content. To
        // replace a stored address, select it first, as marcasSaemAoDigitar does.
        auto* t = campo<QPlainTextEdit>(QStringLiteral("txtLocalizacao"));
        t->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(t, texto);
    }
    void posicao(const QString& inicio) const
    {
        escolhe(QStringLiteral("cmbPosicionamentoGeopolitico"), inicio);
        clica(QStringLiteral("cmdgeopoliticoAdd"));
    }
    // Points typed one after the other ("Incluir Ponto" between them).
    void pontos(const QStringList& latitudes, const QStringList& longitudes) const
    {
        // Both lists must have the same length, as the index runs over the latitudes and is used
        // on both. The add button is pressed between points and not after the last: four points
        // take three presses, and the fourth is stored from the boxes when the screen is saved.
        auto* c = campo<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
        for (qsizetype i = 0; i < latitudes.size(); ++i) {
            if (i > 0)
                c->ToolbarMovCoord_ButtonClick(1);
            c->optSul()->click();
            c->mskLatitude()->setFocus(Qt::MouseFocusReason);
            c->mskLatitude()->setTexto(latitudes.at(i));
            c->mskLongitude()->setTexto(longitudes.at(i));
        }
    }
    QStringList itens(const QString& nome) const { return Itens(campo<QListWidget>(nome)); }
};

QString Linha(const QString& nome)
{
    // Gives the row as text with "|" between columns and <null> for nulls. Callers pick columns by
    // position with section(): 1 is the municipality, 4 the number of sources, 5 the commercial
    // name. It looks only in R1, and yields an empty string when no complex has that name.
    return LinhasComNulo(QStringLiteral("SELECT IdAguaMineral, IdMunicipio, Endereco, InicioOperacao, "
                                        "TotalFonteCaptacao, NomeComercialAgua, NumeroLicencaOperacao, DataValidade, "
                                        "OrgaoAmbientalEmissor FROM tb_Agua_Mineral_Mina_Minerador WHERE "
                                        "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND DescAguaMineral = ?"),
                         {R1.declarante, R1.anoBase, nome})
        .value(0);
}

bool TemComplexos(const ChaveRelatorio& r)
{
    SituacaoRelatorio s;
    QSqlError erro;
    // A read that fails counts as false, the same as a report without complexes.
    return LeSituacaoRelatorio(r, s, erro) && s.temComplexos;
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function and each data row, so no test
// sees complexes left by another. The expected rows count on this: the first complex stored has id
// 1 and the second id 2.
class TstFrmAguaMineralMina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void relatorioSemComplexos();
    void doisComplexosDigitados();
    void digitacaoENomes();
    void saidaDasDatas_data();
    void saidaDasDatas();
    void recusasDaGravacao();
    void municipioForaDaLista();
    void exclusaoComDependentes();
    void saidaComAlteracoes();
    void layout();
    void focoSemDigitar();
    void complexoQueSumiu();
    void marcasSaemAoDigitar();

private:
    Maos abre(const ChaveRelatorio& chave = R1);
    // Each call hands over what was shown since the previous one, so two saves in a row each
    // compare with a single message. The leading number is the icon: 16 critical, 32 question, 48
    // warning, 64 information.
    QStringList mensagens() { return IconesETextos(m_programa->mensagens(), kLegenda); }

    // Declared in the order init() builds them; members are destroyed in reverse, which gives the
    // same order as cleanup().
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
    std::unique_ptr<QObject> m_contexto;
};

void TstFrmAguaMineralMina::init()
{
    // The program comes first because Base() stores its data through it, and the window last
    // because its screens read that data.
    m_programa = std::make_unique<ProgramaTeste>();
    Base();
    m_janela = std::make_unique<JanelaTeste>();
    m_contexto = std::make_unique<QObject>();
}

void TstFrmAguaMineralMina::cleanup()
{
    // The reverse of init(): the window, with any screen still open in it, goes while the program
    // object still exists.
    m_contexto.reset();
    m_janela.reset();
    m_programa.reset();
}

Maos TstFrmAguaMineralMina::abre(const ChaveRelatorio& chave)
{
    Maos m;
    m.tela = m_janela->abre<frmAguaMineralMina>(chave, QStringLiteral("txtNome"));
    return m;
}

void TstFrmAguaMineralMina::relatorioSemComplexos()
{
    const Maos m = abre(R2);
    QCOMPARE(m.barra(), QStringLiteral("0100"));
    // OperacaoForm goes with the toolbar: 1 is an empty screen for a report without complexes, 0 a
    // stored complex without changes, 2 a stored complex that has been changed.
    QCOMPARE(m.complexo()->OperacaoForm, 1);
    // The report's one water municipality is chosen; the empty masks show their prompts.
    QCOMPARE(m.campo<UCComboBox>(QStringLiteral("cmbMunicipio"))->Text(), QStringLiteral("MG - Ouro Preto"));
    QCOMPARE(m.campo<CampoMascara>(QStringLiteral("mskInicioOperacao"))->texto(), QStringLiteral("__/____"));
    QCOMPARE(m.campo<CampoMascara>(QStringLiteral("txtDataValidade"))->texto(), QStringLiteral("__/__/____"));
    auto* posicoes = m.campo<UCComboBox>(QStringLiteral("cmbPosicionamentoGeopolitico"));
    // For this entry the list index and the id are both 13, the value doisComplexosDigitados later
    // finds stored for "Outros".
    QCOMPARE(posicoes->list(13), QStringLiteral("Outros"));
    QCOMPARE(posicoes->ItemData(13), 13);
    QVERIFY(mensagens().isEmpty());
    // Nothing typed: closing asks nothing.
    QVERIFY(m_janela->fechaTela());
    QVERIFY(mensagens().isEmpty());
}

void TstFrmAguaMineralMina::doisComplexosDigitados()
{
    const Maos m = abre();
    QCOMPARE(m.barra(), QStringLiteral("0100"));
    // Mariana and Ouro Preto (of the two water titles, once each); iron's Itabira is not offered.
    auto* municipios = m.campo<UCComboBox>(QStringLiteral("cmbMunicipio"));
    QCOMPARE(municipios->ListCount(), 2);
    // With two municipalities to choose from nothing is preselected, unlike R2 with its single
    // one.
    QCOMPARE(municipios->ListIndex(), -1);

    // Lower case and with an apostrophe: the name is stored as FONTE D'AZUL, so this also shows
    // that the apostrophe survives the save, the duplicate check and the query in Linha().
    m.digita(QStringLiteral("txtNome"), QStringLiteral("fonte d'azul"));
    m.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("MG - Ouro Preto"));
    m.pontos({QStringLiteral("19°00'00''0"), QStringLiteral("19°00'00''0"), QStringLiteral("19°10'00''0"),
              QStringLiteral("19°10'00''0")},
             {QStringLiteral("43°00'00''0"), QStringLiteral("43°10'00''0"), QStringLiteral("43°10'00''0"),
              QStringLiteral("43°00'00''0")});
    m.digitaLocal(QStringLiteral("Rodovia MG-10"));
    // Added twice on purpose: the second is ignored and the list keeps one "Outros". After an add
    // the combo goes back to no choice.
    m.posicao(QStringLiteral("Outros"));
    m.posicao(QStringLiteral("Outros"));
    QCOMPARE(m.itens(QStringLiteral("lstPosicionamentoGeopolitico")), QStringList{QStringLiteral("Outros")});
    QCOMPARE(m.campo<UCComboBox>(QStringLiteral("cmbPosicionamentoGeopolitico"))->ListIndex(), -1);
    m.digitaMascara(QStringLiteral("mskInicioOperacao"), QStringLiteral("052008"));
    // The letter is dropped while typing, so "2a5" leaves 25.
    m.digita(QStringLiteral("txtNumeroCapacitacoes"), QStringLiteral("2a5"));
    QCOMPARE(m.texto(QStringLiteral("txtNumeroCapacitacoes")), QStringLiteral("25"));
    m.digita(QStringLiteral("txtNomeComercial"), QStringLiteral("azul"));
    m.digita(QStringLiteral("txtNumero"), QStringLiteral("lo-15"));
    m.digitaMascara(QStringLiteral("txtDataValidade"), QStringLiteral("31122010"));
    m.digita(QStringLiteral("txtOrgaoAmbEmissor"), QStringLiteral("feam"));
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});
    // The two dates are stored differently: the start of operation as the text 05/2008, the
    // validity as the ISO date 2010-12-31.
    QCOMPARE(Linha(QStringLiteral("FONTE D'AZUL")),
             QStringLiteral("1|1885|Rodovia MG-10|05/2008|25|AZUL|LO-15|2010-12-31|FEAM"));
    // The table also has an IdMina column; points of a complex carry IdAguaMineral and leave that
    // one null. The count of 4 shows that the last point typed was stored although no add followed
    // it.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Coordenada_Geografica_Mina WHERE IdAguaMineral = 1 AND "
                                   "IdMina IS NULL AND Central IS NULL")),
             QStringList{QStringLiteral("4")});
    QCOMPARE(Linhas(QStringLiteral("SELECT IdPosicionamentoGeopolitico FROM tb_Mina_Posicionamento_Geopolitico WHERE "
                                   "IdAguaMineral = 1")),
             QStringList{QStringLiteral("13")});
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(m.complexo()->OperacaoForm, 0);
    // The first complex gives the report its water chapters.
    QCOMPARE(m_janela->atualizacoesArvore, 1);
    QVERIFY(TemComplexos(R1));

    // A second one, in Mariana, without licence or start of operation.
    m.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    QCOMPARE(m.texto(QStringLiteral("txtNome")), QString());
    m.digita(QStringLiteral("txtNome"), QStringLiteral("BALNEÁRIO"));
    m.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("MG - Mariana"));
    m.digitaLocal(QStringLiteral("Centro"));
    m.posicao(QStringLiteral("Área"));
    m.digita(QStringLiteral("txtNumeroCapacitacoes"), QStringLiteral("1"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});
    // Optional fields left alone are stored as null and not as empty text or as the mask's
    // prompts. No points were typed either, and the save accepts that.
    QCOMPARE(Linha(QStringLiteral("BALNEÁRIO")), QStringLiteral("2|1805|Centro|<null>|1|<null>|<null>|<null>|<null>"));
    // The grid in name order; the new complex is the one shown.
    GradeLista* grade = m.complexo()->dtgrdAguaMineral();
    QCOMPARE(grade->totalRegistros(), 2);
    // BALNEÁRIO has id 2 but comes first by name, so FONTE D'AZUL, id 1, is row 1 of the grid. The
    // click below relies on this.
    QCOMPARE(grade->campo(0, QStringLiteral("DescAguaMineral")).toString(), QStringLiteral("BALNEÁRIO"));
    QCOMPARE(m.complexo()->complexoAtual(), std::optional<qint64>(2));

    // Picking the first complex shows it whole.
    m.clicaLinha(1);
    QCOMPARE(m.texto(QStringLiteral("txtNome")), QStringLiteral("FONTE D'AZUL"));
    QCOMPARE(m.campo<CampoMascara>(QStringLiteral("txtDataValidade"))->texto(), QStringLiteral("31/12/2010"));
    QCOMPARE(m.campo<UCCoordenadas>(QStringLiteral("UCCoordenadas"))->Count(), 4);
    QCOMPARE(m.itens(QStringLiteral("lstPosicionamentoGeopolitico")), QStringList{QStringLiteral("Outros")});
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QVERIFY(mensagens().isEmpty());
}

void TstFrmAguaMineralMina::digitacaoENomes()
{
    // With a complex stored the name field opens filled, and typing counts as changing it: the
    // test ends on OperacaoForm 2, not 1.
    Complexo(QStringLiteral("ALFA"), kMariana);
    const Maos m = abre();
    auto* nome = m.campo<QLineEdit>(QStringLiteral("txtNome"));
    nome->setFocus(Qt::MouseFocusReason);
    nome->selectAll();
    QTest::keyClick(nome, Qt::Key_Delete);
    // A double quote is dropped, a second apostrophe too; letters go upper case; the blanks around the name go
    // when the field is left.
    QTest::keyClicks(nome, QStringLiteral(" "));
    // S+ sends the double quote with Shift. The blanks inside the script do not reach the field:
    // in the expected text the blank before O is the one typed above, and the two after A are
    // typed below.
    Teclado::roteiro(QStringLiteral("S+\" o'b'r a S+\" "));
    QTest::keyClicks(nome, QStringLiteral("  "));
    QCOMPARE(nome->text(), QStringLiteral(" O'BRA  "));
    QTest::keyClick(nome, Qt::Key_Tab);
    QCOMPARE(nome->text(), QStringLiteral("O'BRA"));
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    QCOMPARE(m.complexo()->OperacaoForm, 2);
}

// Qt Test runs saidaDasDatas once for each row here and fetches the columns by the names given.
// Each row names a mask field, the digits typed and the messages expected on leaving it.
void TstFrmAguaMineralMina::saidaDasDatas_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QStringList>("esperado");
    // Both fields use the same text with different icons: 64 for the start of operation, 16 for
    // the validity.
    const QStringList info{QStringLiteral("64 Data inválida.")};
    const QStringList critica{QStringLiteral("16 Data inválida.")};
    const QString inicio = QStringLiteral("mskInicioOperacao");
    const QString validade = QStringLiteral("txtDataValidade");
    // R1 has base year 2008, so 12/2008 is the last month accepted and 01/2009, one month later,
    // is refused.
    QTest::newRow("início do ano-base") << inicio << "122008" << QStringList();
    // Four digits fill 05/20 and leave the year open. A date half typed is refused on leaving,
    // while an empty one is allowed.
    QTest::newRow("início incompleto") << inicio << "0520" << info;
    QTest::newRow("início depois do ano-base") << inicio << "012009" << info;
    QTest::newRow("início mês 13") << inicio << "132000" << info;
    // A validity date far in the future passes without a message; the limit tested below is at the
    // other end, in 1899.
    QTest::newRow("validade distante") << validade << "01012999" << QStringList();
    QTest::newRow("validade 1899") << validade << "01011899" << critica;
    QTest::newRow("validade 31/02") << validade << "31022010" << critica;
}

void TstFrmAguaMineralMina::saidaDasDatas()
{
    QFETCH(QString, campo);
    QFETCH(QString, digitado);
    QFETCH(QStringList, esperado);
    const Maos m = abre();
    m.digitaMascara(campo, digitado);
    // Read before Tab, so the later comparison shows that leaving the field did not rewrite it,
    // whether the date was accepted or not.
    const QString texto = m.campo<CampoMascara>(campo)->texto();
    // Tab moves the focus away, and that is what runs the date check.
    QTest::keyClick(m.campo(campo), Qt::Key_Tab);
    QCOMPARE(mensagens(), esperado);
    // A refused date keeps its text and the focus.
    QCOMPARE(m.campo<CampoMascara>(campo)->texto(), texto);
    if (!esperado.isEmpty())
        QCOMPARE(QApplication::focusWidget(), m.campo(campo));
}

void TstFrmAguaMineralMina::recusasDaGravacao()
{
    const qint64 alfa = Complexo(QStringLiteral("ALFA"), kMariana);
    Complexo(QStringLiteral("BETA"), kOuroPreto);
    // Title 2 lies only in Ouro Preto while ALFA is stored in Mariana. The link therefore makes
    // ALFA's own stored municipality invalid for the next save.
    RelatorioTeste(R1).liga(Velm(2), QStringLiteral("2001"), QVariant(), alfa);
    const Maos m = abre();
    QCOMPARE(m.texto(QStringLiteral("txtNome")), QStringLiteral("ALFA"));

    // ALFA groups only the table-water title of Ouro Preto: Mariana is refused, nothing written.
    m.digita(QStringLiteral("txtNumeroCapacitacoes"), QStringLiteral("7"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(),
             QStringList{QStringLiteral("16 O Município selecionado não é do VELM Agrupado para esta Mina")});
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    QCOMPARE(m.complexo()->OperacaoForm, 2);
    // Still the fixture's 1: the 7 was typed on the screen but the refused save wrote nothing.
    QCOMPARE(Linha(QStringLiteral("ALFA")).section(u'|', 4, 4), QStringLiteral("1"));

    // Renamed to the other complex's name: refused; its own name with other changes passes.
    m.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("MG - Ouro Preto"));
    // The municipality is valid by now, so the name is the one thing left to refuse.
    m.digita(QStringLiteral("txtNome"), QStringLiteral("BETA"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Existe Mina Cadastrada com o mesmo nome, favor renomear.")});
    QCOMPARE(QApplication::focusWidget(), m.campo(QStringLiteral("txtNome")));
    // The check for a name already taken must leave out the complex being edited, or no change to
    // a stored complex could be saved under its own name.
    m.digita(QStringLiteral("txtNome"), QStringLiteral("ALFA"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro alterado.")});
    // The 7 typed before the first refusal is stored now: refusals keep what was typed on the
    // screen.
    QCOMPARE(Linha(QStringLiteral("ALFA")), QStringLiteral("1|1885|Estrada|<null>|7|<null>|<null>|<null>|<null>"));

    // After a refusal a pick in the grid asks: Sim saves, refused again, and stays; Não shows that complex, the typed
    // change gone.
    m.digita(QStringLiteral("txtNumeroCapacitacoes"), QStringLiteral("0"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Campo obrigatório não informado.")});
    // Answers are queued before the action that asks, since the question is answered while
    // clicaLinha() is still running. The same order holds for every responde() below.
    m_programa->mensagens().responde({vbYes});
    m.clicaLinha(1);
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("32 Salvar alterações?"),
                                       QStringLiteral("16 Campo obrigatório não informado.")}));
    QCOMPARE(m.texto(QStringLiteral("txtNome")), QStringLiteral("ALFA"));
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    m_programa->mensagens().responde({vbNo});
    m.clicaLinha(1);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("32 Salvar alterações?")});
    QCOMPARE(m.texto(QStringLiteral("txtNome")), QStringLiteral("BETA"));
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    // BETA was just loaded and not touched, so closing asks nothing.
    QVERIFY(m_janela->fechaTela());
    QVERIFY(mensagens().isEmpty());
}

void TstFrmAguaMineralMina::municipioForaDaLista()
{
    Complexo(QStringLiteral("ALFA"), kMariana);
    // Itabira is a municipality of no water title: the list does not offer it.
    Complexo(QStringLiteral("BETA"), 1706);
    const Maos m = abre();
    // ALFA opens first with Mariana chosen, so a combo that was not reset when BETA is picked
    // would still show Mariana.
    QCOMPARE(m.campo<UCComboBox>(QStringLiteral("cmbMunicipio"))->Text(), QStringLiteral("MG - Mariana"));
    m.clicaLinha(1);
    QCOMPARE(m.texto(QStringLiteral("txtNome")), QStringLiteral("BETA"));
    // Not ALFA's Mariana: nothing chosen, and a save asks for the municipality instead of storing Mariana.
    QCOMPARE(m.campo<UCComboBox>(QStringLiteral("cmbMunicipio"))->ListIndex(), -1);
    m.digita(QStringLiteral("txtNumeroCapacitacoes"), QStringLiteral("4"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Campo obrigatório não informado.")});
    QCOMPARE(Linha(QStringLiteral("BETA")).section(u'|', 1, 1), QStringLiteral("1706"));
    // Esc does nothing on this screen: the typed figure stays.
    QTest::keyClick(m.campo(QStringLiteral("txtNumeroCapacitacoes")), Qt::Key_Escape);
    QCOMPARE(m.texto(QStringLiteral("txtNumeroCapacitacoes")), QStringLiteral("4"));
    QCOMPARE(m.barra(), QStringLiteral("0101"));
}

void TstFrmAguaMineralMina::exclusaoComDependentes()
{
    const qint64 alfa = Complexo(QStringLiteral("ALFA"), kMariana);
    Complexo(QStringLiteral("BETA"), kOuroPreto);
    // The link to a title is the dependant that brings up the deletion dialog after the first
    // question.
    RelatorioTeste(R1).liga(Velm(1), QStringLiteral("2001"), QVariant(), alfa);
    const Maos m = abre();

    // Cancelled in the deletion dialog: nothing goes.
    QString aviso;
    m_programa->mensagens().responde({vbYes});
    // The handler is set before the button is pressed, because the dialog is modal and botao()
    // does not return until it is closed. The text is copied out here and compared after the
    // dialog is gone.
    AoMostrarModal(m_contexto.get(), [&aviso](QWidget* modal) {
        auto* dialogo = qobject_cast<frmMsgExclusao*>(modal);
        QVERIFY(dialogo);
        aviso = dialogo->lblMsgExclusao()->text();
        dialogo->cmdCancelar()->click();
    });
    m.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(aviso, QStringLiteral("Caso haja informações, direta ou indiretamente associadas ao Complexo de "
                                   "Envasamento e/ou Balneário: ALFA, nos formulários abaixo relacionados, estas "
                                   "serão excluídas."));
    QCOMPARE(mensagens(), QStringList{QStringLiteral("32 Deseja excluir?")});
    // The count takes the whole table and works because this test stores just one link.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Mina_VELM_Minerador")), QStringList{QStringLiteral("1")});
    QCOMPARE(m.texto(QStringLiteral("txtNome")), QStringLiteral("ALFA"));

    m_programa->mensagens().responde({vbYes});
    AoMostrarModal(m_contexto.get(),
                   [](QWidget* modal) { qobject_cast<frmMsgExclusao*>(modal)->cmdConfirmarExclusao()->click(); });
    m.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("32 Deseja excluir?"), QStringLiteral("64 Registro excluído.")}));
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Mina_VELM_Minerador")), QStringList{QStringLiteral("0")});
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Mina_Posicionamento_Geopolitico WHERE IdAguaMineral = ?"),
                    {alfa}),
             QStringList{QStringLiteral("0")});
    QCOMPARE(m.texto(QStringLiteral("txtNome")), QStringLiteral("BETA"));
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    // One and not two: the cancelled deletion did not rebuild the tree.
    QCOMPARE(m_janela->atualizacoesArvore, 1);

    // The last one, without dependants, asks no dialog: the empty screen, and the report has no complex left.
    m_programa->mensagens().responde({vbYes});
    // BETA still has the position row written by Complexo(), which does not count as a dependant,
    // so no dialog handler is set here.
    m.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("32 Deseja excluir?"), QStringLiteral("64 Registro excluído.")}));
    QCOMPARE(m.barra(), QStringLiteral("0100"));
    QCOMPARE(m.complexo()->OperacaoForm, 1);
    QCOMPARE(m.texto(QStringLiteral("txtNome")), QString());
    QCOMPARE(m_janela->atualizacoesArvore, 2);
    QVERIFY(!TemComplexos(R1));
}

void TstFrmAguaMineralMina::saidaComAlteracoes()
{
    const qint64 alfa = Complexo(QStringLiteral("ALFA"), kOuroPreto);
    // Title 2 lies only in Ouro Preto. Mariana is still in the list, through title 1, so it can be
    // chosen and is refused only when the save compares it with the linked title.
    RelatorioTeste(R1).liga(Velm(2), QStringLiteral("2001"), QVariant(), alfa);
    const Maos m = abre();

    // Yes, but the municipality check refuses: the screen stays open and nothing is written.
    m.escolhe(QStringLiteral("cmbMunicipio"), QStringLiteral("MG - Mariana"));
    m_programa->mensagens().responde({vbYes});
    QVERIFY(!m_janela->fechaTela());
    QCOMPARE(mensagens(),
             (QStringList{QStringLiteral("32 Salvar alterações?"),
                          QStringLiteral("16 O Município selecionado não é do VELM Agrupado para esta Mina")}));
    QCOMPARE(Linha(QStringLiteral("ALFA")).section(u'|', 1, 1), QStringLiteral("1885"));

    // Cancel keeps it open; No closes without writing.
    m_programa->mensagens().responde({vbCancel});
    QVERIFY(!m_janela->fechaTela());
    m_programa->mensagens().responde({vbNo});
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(Linha(QStringLiteral("ALFA")).section(u'|', 1, 1), QStringLiteral("1885"));
    // Empties the messages of the Cancel and No closings, so that the next comparison sees only
    // its own.
    mensagens();

    // Yes with a valid change saves and closes.
    const Maos outra = abre();
    outra.digita(QStringLiteral("txtNomeComercial"), QStringLiteral("cristal"));
    m_programa->mensagens().responde({vbYes});
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(mensagens(),
             (QStringList{QStringLiteral("32 Salvar alterações?"), QStringLiteral("64 Registro alterado.")}));
    QCOMPARE(Linha(QStringLiteral("ALFA")).section(u'|', 5, 5), QStringLiteral("CRISTAL"));
}

void TstFrmAguaMineralMina::layout()
{
    Complexo(QStringLiteral("ALFA"), kMariana);
    [[maybe_unused]] const Maos m = abre();
    // Lets pending layout events run, so that the controls are measured in their final places.
    QCoreApplication::processEvents();
    // Problems are gathered and reported together, so one run shows all that are misplaced.
    QStringList problemas;
    // The coordinate control's own parts are placed by the control, not by this screen's table.
    static const QStringList alheios = {QStringLiteral("optNorte"), QStringLiteral("optSul"),
                                        QStringLiteral("fraNumPontos"), QStringLiteral("lblMIDBLongitude")};
    for (const QString& p : ProblemasLayout(m_janela.get()))
        if (std::none_of(alheios.cbegin(), alheios.cend(), [&p](const QString& a) { return p.contains(a); }))
            problemas << p;
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(u'\n')));
}

void TstFrmAguaMineralMina::focoSemDigitar()
{
    Complexo(QStringLiteral("FONTE A"), kMariana);
    const Maos m = abre();
    const QString antes = Linha(QStringLiteral("FONTE A"));
    // Tab through every field of the stored complex, the address box included: nothing is typed into it.
    QSet<QWidget*> visitados;
    // Tab order is a ring, so the loop stops at the first widget met again. If the address box
    // took Tab as text, focus would stay there, the loop would end at its second visit, and the
    // toolbar and the final row comparison would show the change.
    while (QWidget* foco = QApplication::focusWidget()) {
        if (visitados.contains(foco))
            break;
        visitados.insert(foco);
        QTest::keyClick(foco, Qt::Key_Tab);
    }
    // Guards against a walk that ends almost at once and proves nothing.
    QVERIFY(visitados.size() > 5);
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(m.complexo()->OperacaoForm, 0);
    QVERIFY(m_janela->fechaTela());
    QVERIFY(mensagens().isEmpty());
    QCOMPARE(Linha(QStringLiteral("FONTE A")), antes);
}

void TstFrmAguaMineralMina::complexoQueSumiu()
{
    Complexo(QStringLiteral("FONTE A"), kMariana);
    // FONTE B sorts second by name, so it is row 1 in the click below.
    const qint64 b = Complexo(QStringLiteral("FONTE B"), kOuroPreto);
    const Maos m = abre();
    QCOMPARE(m.texto(QStringLiteral("txtNome")), QStringLiteral("FONTE A"));
    // FONTE B's row goes after the list was read: picking it says so, and the list read again shows FONTE A alone.
    Sql(QStringLiteral("DELETE FROM tb_Agua_Mineral_Mina_Minerador WHERE IdAguaMineral = ?"), {b});
    m.clicaLinha(1);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("48 Registro não encontrado.")});
    QCOMPARE(m.complexo()->dtgrdAguaMineral()->totalRegistros(), 1);
    QCOMPARE(m.texto(QStringLiteral("txtNome")), QStringLiteral("FONTE A"));
}

// A refused field loses the error colour as soon as it is typed into; the licence's three fields go together.
void TstFrmAguaMineralMina::marcasSaemAoDigitar()
{
    Complexo(QStringLiteral("ALFA"), kMariana);
    const Maos m = abre();
    // A field counts as marked when its background has the error colour. The lambda reads the
    // palette at each call, so it can be asked again after typing.
    const auto emErro = [&m](const char* nome) {
        return m.campo(QLatin1String(nome))->palette().color(QPalette::Base) == CorErroCampo();
    };

    m.digita(QStringLiteral("txtNumero"), QStringLiteral("lo-1"));
    // ALFA has no licence, so the number alone leaves the validity and the issuing body missing.
    // With two fields missing the message is in the plural; one missing field gives the singular.
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Campos obrigatórios não informados.")});
    QVERIFY(emErro("txtDataValidade") && emErro("txtOrgaoAmbEmissor"));
    m.digita(QStringLiteral("txtNumero"), QStringLiteral("lo-2"));
    // Both are still empty: the marks go because one of the three was typed into, not because the
    // fields were filled.
    QVERIFY(!emErro("txtDataValidade") && !emErro("txtOrgaoAmbEmissor"));

    // The same rule from the other side: now the validity is the one filled, and the number and
    // issuing body are marked.
    m.digita(QStringLiteral("txtNumero"), QString());
    m.digitaMascara(QStringLiteral("txtDataValidade"), QStringLiteral("01012010"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Campos obrigatórios não informados.")});
    QVERIFY(emErro("txtNumero") && emErro("txtOrgaoAmbEmissor"));
    // A single digit is enough to clear the marks, long before the date is complete.
    m.digitaMascara(QStringLiteral("txtDataValidade"), QStringLiteral("0"));
    QVERIFY(!emErro("txtNumero") && !emErro("txtOrgaoAmbEmissor"));
    // Clears the half-typed date while the focus is still in the field, so leaving it raises no
    // date message. With the whole licence empty again, the next saves can fail on just the field
    // under test.
    m.digitaMascara(QStringLiteral("txtDataValidade"), QString());

    m.digita(QStringLiteral("txtNumeroCapacitacoes"), QStringLiteral("0"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Campo obrigatório não informado.")});
    QVERIFY(emErro("txtNumeroCapacitacoes"));
    m.digita(QStringLiteral("txtNumeroCapacitacoes"), QStringLiteral("3"));
    QVERIFY(!emErro("txtNumeroCapacitacoes"));

    auto* local = m.campo<QPlainTextEdit>(QStringLiteral("txtLocalizacao"));
    // digitaLocal() does not clear, so the stored address is selected for the blank to replace it.
    // An address of blanks alone counts as not filled in.
    local->selectAll();
    m.digitaLocal(QStringLiteral(" "));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Campo obrigatório não informado.")});
    QVERIFY(emErro("txtLocalizacao"));
    m.digitaLocal(QStringLiteral("x"));
    QVERIFY(!emErro("txtLocalizacao"));

    // The sources and the address were made valid above, so the empty name is the single field
    // missing, as the singular message shows.
    m.digita(QStringLiteral("txtNome"), QString());
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Campo obrigatório não informado.")});
    QVERIFY(emErro("txtNome"));
    m.digita(QStringLiteral("txtNome"), QStringLiteral("a"));
    QVERIFY(!emErro("txtNome"));
}

// Creates the QApplication and runs the test slots. The .moc include that follows is needed
// because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TstFrmAguaMineralMina)
#include "tst_frmaguamineralmina.moc"
