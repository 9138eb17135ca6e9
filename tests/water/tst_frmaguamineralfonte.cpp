// The water-source screen driven as a user drives it: opening on a report without sources with the chain already
// chosen, a title without operational situation refused on choosing it, a tube well typed with its point and uses
// and stored, a natural spring hiding the well's fields, the refusals of the save and of the depth on leaving, a
// use taken off a source whose movement goes through the deletion dialog (cancelled, then confirmed), a classified
// source deleted through the dialog, leaving with changes, and the layout. Messages word for word.
#include "AjudaTela.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "controls/UCCoordenadas.h"
#include "controls/ValorMonetario.h"
#include "core/frmMsgExclusao.h"
#include "platform/Mensagens.h"
#include "water/dadosbasicos/ComplexoAguaMineral.h"
#include "water/fonte/FonteCaptacao.h"
#include "water/fonte/frmAguaMineralFonte.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace zev;
using namespace zev::agua;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// Key of the one report these tests use: the declarant and the base year. The fixtures write under
// it and abre() opens the screen on it, so both must keep using the same key.
const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
const QString kLegenda = QStringLiteral("Descrição das Captações");
// Municipality ids as the database holds them. The combos show names instead, so 1885 in a stored
// row answers to "MG - Ouro Preto" on the screen.
constexpr qint64 kMariana = 1805;
constexpr qint64 kOuroPreto = 1885;

// R1: complex ALFA groups title 1 (mineral water in Mariana and Ouro Preto, characterized), title 2 (mineral water,
// no operational situation) and title 3 (iron).
qint64 Base()
{
    // The rows are built from the declarant down to the links, because the links need the id that
    // storing the complex gives back. That id is returned for the tests to hang sources and
    // movement on.
    const RelatorioTeste r(R1);
    r.declarante();
    // Two municipalities give the municipality combo a real choice. Mariana is listed first and is
    // the one the screen opens on.
    r.titulo(Velm(1), QStringLiteral("2001"), 2, {4}, {kMariana, kOuroPreto})
        .caracterizacao(Velm(1), QStringLiteral("2001"), false, false, QStringLiteral("S"));
    // Left without a characterization on purpose: tituloSemSituacao() needs a title that is
    // offered in the combo but refused once chosen.
    r.titulo(Velm(2), QStringLiteral("2001"), 2, {4}, {kMariana});
    // Characterized just like title 1 and differing in the substance, 6 instead of 4. Its absence
    // from the title combo therefore comes from the substance and not from a missing operational
    // situation.
    r.titulo(Velm(3), QStringLiteral("2001"), 2, {6}, {kMariana})
        .caracterizacao(Velm(3), QStringLiteral("2001"), false, false, QStringLiteral("S"));
    RegistroComplexo c;
    c.descAguaMineral = QStringLiteral("ALFA");
    c.idMunicipio = kMariana;
    qint64 id = 0;
    // A fixture that fails to store ends the program through qFatal, since the checks that follow
    // would mean nothing without it.
    if (!IncluiComplexo(R1, c, {}, id))
        qFatal("storing the fixture's complex");
    // Title 3 is linked too, so the two entries expected in the title combo show the screen's own
    // selection and not a gap in the links.
    for (int t : {1, 2, 3})
        r.liga(Velm(t), QStringLiteral("2001"), QVariant(), id);
    return id;
}

// A stored natural spring of title 1 in Mariana with the uses given.
qint64 Fonte(qint64 complexo, const QString& nome, const QList<qint64>& usos)
{
    // Only the name, the type and the situation are filled in; the remaining fields keep the
    // record's defaults. "S" is the letter that the screen stores for "Surgência Natural".
    RegistroFonte f;
    f.descFonteCaptacao = nome;
    f.tipoCaptacao = QStringLiteral("S");
    f.idSituacaoOperacionalFonte = 1;
    ListasFonte l;
    l.usos = usos;
    qint64 id = 0;
    // Sources made here share one chain: the given complex, title 1 of 2001 and Mariana. Two calls
    // in a test thus give neighbours under the same title.
    if (!IncluiFonte(R1, {complexo, Velm(1), QStringLiteral("2001"), kMariana}, f, l, id))
        qFatal("storing the fixture's source");
    return id;
}

// One production row for a use, with the same quantity in each month: 100 gives a yearly sum of
// 1200, while 0 gives a row that exists but sums to 0. The row carries no source id; it is tied to
// the complex, title, municipality and use.
void Movimento(qint64 complexo, qint64 uso, double porMes)
{
    Valores v{{QStringLiteral("VELM"), Velm(1)},           {QStringLiteral("AnoVELM"), QStringLiteral("2001")},
              {QStringLiteral("IdAguaMineral"), complexo}, {QStringLiteral("IdMunicipio"), kMariana},
              {QStringLiteral("IdUsoDestinacao"), uso},    {QStringLiteral("IdTipoEnvase"), 1}};
    for (const char* mes : {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"})
        v << std::pair{QStringLiteral("Qtd") + QLatin1String(mes), QVariant(porMes)};
    RelatorioTeste(R1).linha(QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao"), v);
}

// Adds to the shared keyboard helper what this screen needs. The methods act through tela, so
// abre() has to set it before any of them is called.
struct Maos : Teclado {
    // The cast is unchecked and holds because abre() puts a frmAguaMineralFonte in tela.
    frmAguaMineralFonte* fonte() const { return static_cast<frmAguaMineralFonte*>(tela); }
    // One digit per toolbar button. In these tests "0100" is the untouched screen for a first
    // source, "0101" a new or changed source that can be saved, and "1010" a stored source being
    // browsed.
    QString barra() const
    {
        return EstadoBotoes([this](int i) { return tela->botao(i); });
    }
    QString texto(const QString& nome) const { return campo<QLineEdit>(nome)->text(); }
    QString combo(const QString& nome) const { return campo<UCComboBox>(nome)->Text(); }
    // Types into the line edit inside the control, key by key, as a user would. The focus stays
    // there afterwards, so a check made on leaving the field waits until the focus moves on.
    void numero(const QString& nome, const QString& texto) const
    {
        QLineEdit* t = campo<ValorMonetario>(nome)->txtValorMonetario();
        t->setFocus(Qt::MouseFocusReason);
        // The old value is cleared first; otherwise the new digits would join it, as when
        // recusas() replaces a level of 60 by 50.
        t->selectAll();
        QTest::keyClick(t, Qt::Key_Delete);
        QTest::keyClicks(t, texto);
    }
    // The row is the zero-based position in the list. With the uses of these tests it equals the
    // stored id: ticking rows 0 and 2 stores uses 0 and 2.
    void marcaUso(int linha, bool marcado) const
    {
        auto* usos = campo<QListWidget>(QStringLiteral("lstUso"));
        usos->setFocus(Qt::MouseFocusReason);
        usos->setCurrentRow(linha);
        // Changing the check state emits the list's signal before this call returns, so a deletion
        // dialog raised by it is also answered within the call. Callers register the answer
        // beforehand and read marcado() afterwards, because the screen may have put the tick back.
        usos->item(linha)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    }
    bool marcado(int linha) const
    {
        return campo<QListWidget>(QStringLiteral("lstUso"))->item(linha)->checkState() == Qt::Checked;
    }
    // Chooses the southern hemisphere and then fills both coordinates. saidaComAlteracoes() does
    // not use this helper because it needs a point with the longitude left empty.
    void ponto(const QString& latitude, const QString& longitude) const
    {
        auto* c = campo<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
        c->optSul()->click();
        c->mskLatitude()->setFocus(Qt::MouseFocusReason);
        c->mskLatitude()->setTexto(latitude);
        c->mskLongitude()->setTexto(longitude);
    }
};

// The whole source table as one string: columns separated by "|", rows by ";", in order of id,
// with an empty column read as NULL. It has no filter by report, which suits a database holding R1
// alone.
QString Fontes()
{
    return Linhas(QStringLiteral("SELECT IdFonteCaptacao, IdAguaMineral, VELM, IdMunicipio, DescFonteCaptacao, "
                                 "TipoCaptacao, ProfundidadePoco, NivelEstaticoAquifero, IdSituacaoOperacionalFonte, "
                                 "TerrenoTerceirizado, VazaoMedia, Producao, GeologiaLocal, IdTipoAquifero FROM "
                                 "tb_Agua_Mineral_VELM_Fonte_Captacao ORDER BY IdFonteCaptacao"))
        .join(u';');
}

} // namespace

class TstFrmAguaMineralFonte : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() before each test function and cleanup() after it, so every test starts
    // from the fixture of Base() and none sees what another stored.
    void init();
    void cleanup();
    void fonteDigitadaEGravada();
    void tituloSemSituacao();
    void recusas();
    void usoRetiradoComMovimento();
    void exclusaoDeFonteClassificada();
    void saidaComAlteracoes();

private:
    Maos abre();
    // The tests count on a read emptying the list: after a first save they expect only "Registro
    // incluído.", and after the next one only "Registro alterado.". A message left unread would
    // turn up in the next comparison.
    QStringList mensagens() { return IconesETextos(m_programa->mensagens(), kLegenda); }

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
    // Context object for the callbacks that answer modal dialogs; it is renewed with each test.
    std::unique_ptr<QObject> m_contexto;
    // Id of the complex ALFA, set anew by each init() and passed to Fonte() and Movimento().
    qint64 m_alfa = 0;
};

void TstFrmAguaMineralFonte::init()
{
    // The program comes first because Base() writes to its database, and the window comes after
    // the fixture so that a screen opened in it finds the rows in place.
    m_programa = std::make_unique<ProgramaTeste>();
    m_alfa = Base();
    m_janela = std::make_unique<JanelaTeste>();
    m_contexto = std::make_unique<QObject>();
}

void TstFrmAguaMineralFonte::cleanup()
{
    // Taken down in the reverse order of init(): the dialog callbacks' context, then the window
    // with its screen, and last the program they work on.
    m_contexto.reset();
    m_janela.reset();
    m_programa.reset();
}

// Opens a new screen each time. After fechaTela() has succeeded, tela in the earlier Maos no
// longer stands for an open screen, which is why the first test goes on with a second one.
Maos TstFrmAguaMineralFonte::abre()
{
    Maos m;
    m.tela = m_janela->abre<frmAguaMineralFonte>(R1, QStringLiteral("txtFonte"));
    return m;
}

void TstFrmAguaMineralFonte::fonteDigitadaEGravada()
{
    const Maos m = abre();
    // No source: the empty state with the first complex, its first water title and that title's first
    // municipality chosen; iron's title 3 is not offered.
    QCOMPARE(m.barra(), QStringLiteral("0100"));
    QCOMPARE(m.fonte()->OperacaoForm, 1);
    QCOMPARE(m.combo(QStringLiteral("UCcmbMina")), QStringLiteral("ALFA"));
    QCOMPARE(m.combo(QStringLiteral("UCcmbVELM")), QStringLiteral("000.001/2001"));
    // Titles 1 and 2. Title 2 is listed even though it has no operational situation; the refusal
    // comes when it is chosen.
    QCOMPARE(m.campo<UCComboBox>(QStringLiteral("UCcmbVELM"))->ListCount(), 2);
    QCOMPARE(m.combo(QStringLiteral("cmbMIDBMunicipio")), QStringLiteral("MG - Mariana"));
    QVERIFY(mensagens().isEmpty());
    // Closing right after opening must ask nothing: the complex, title and municipality the screen
    // chose by itself do not count as changes by the user.
    QVERIFY(m_janela->fechaTela());
    QVERIFY(mensagens().isEmpty());

    const Maos n = abre();
    // Not the municipality preselected on opening, so 1885 in the stored row proves that the
    // choice was saved.
    n.escolhe(QStringLiteral("cmbMIDBMunicipio"), QStringLiteral("MG - Ouro Preto"));
    // Blanks at both ends, a double quote and small letters. Leaving the field turns this into
    // "FONTE D'OESTE": trimmed, in capitals, without the double quote but with the apostrophe.
    n.digita(QStringLiteral("txtFonte"), QStringLiteral(" fonte \"d'oeste "));
    QTest::keyClick(n.campo(QStringLiteral("txtFonte")), Qt::Key_Tab);
    QCOMPARE(n.texto(QStringLiteral("txtFonte")), QStringLiteral("FONTE D'OESTE"));
    QCOMPARE(n.campo<QComboBox>(QStringLiteral("UcmbTipoCaptacao"))->count(), 2);
    n.escolhe(QStringLiteral("UcmbTipoCaptacao"), QStringLiteral("Poço Tubular"));
    n.escolhe(QStringLiteral("UCcmbSituacaoOperacional"), QStringLiteral("Em operação"));
    n.clica(QStringLiteral("optSim"));
    // Row 1 is skipped, so the stored uses 0 and 2 show that the ticks decide and not a range of
    // rows.
    n.marcaUso(0, true);
    n.marcaUso(2, true);
    // Return in the list passes the focus on to the flow. The comparison is with the line edit
    // inside the control, since that is the widget that holds the focus.
    QTest::keyClick(n.campo(QStringLiteral("lstUso")), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(),
             n.campo<ValorMonetario>(QStringLiteral("txtVazaoMedia"))->txtValorMonetario());
    n.numero(QStringLiteral("txtVazaoMedia"), QStringLiteral("1500"));
    n.numero(QStringLiteral("txtProducao"), QStringLiteral("2500000"));
    n.numero(QStringLiteral("txtProfundidadePoco"), QStringLiteral("120"));
    n.numero(QStringLiteral("txtNivelAquifero"), QStringLiteral("30"));
    n.ponto(QStringLiteral("19°00'00''0"), QStringLiteral("43°00'00''0"));
    // The geology is stored in capitals with its trailing blank kept, "GRANITO ", unlike the name,
    // which loses its outer blanks.
    n.digita(QStringLiteral("txtGeologia"), QStringLiteral("granito "));
    n.escolhe(QStringLiteral("cmbTipo"), QStringLiteral("Fraturado"));
    QCOMPARE(n.barra(), QStringLiteral("0101"));
    n.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});
    // Read against the columns of Fontes(): source 1 of complex 1, title 000001, municipality
    // 1885, type P, depth 120, level 30, situation 1, outsourced land 1, flow 1500, production
    // 2500000, the geology, and aquifer type 2 for "Fraturado".
    QCOMPARE(Fontes(), QStringLiteral("1|1|000001|1885|FONTE D'OESTE|P|120|30|1|1|1500|2500000|GRANITO |2"));
    QCOMPARE(Linhas(QStringLiteral("SELECT IdUsoDestinacao FROM tb_Agua_Mineral_Fonte_Uso ORDER BY 1")),
             (QStringList{QStringLiteral("0"), QStringLiteral("2")}));
    QCOMPARE(Linhas(QStringLiteral("SELECT ponto || Posicionamento || Latitude || Longitude FROM "
                                   "tb_Agua_Mineral_Fonte_Coordenada_Geografica")),
             QStringList{QStringLiteral("1S19°00'00''043°00'00''0")});
    // Stored: shown in browsing, the chain locked.
    QCOMPARE(n.barra(), QStringLiteral("1010"));
    QCOMPARE(n.fonte()->OperacaoForm, 0);
    QCOMPARE(n.fonte()->fonteAtual(), std::optional<qint64>(1));
    QVERIFY(!n.campo(QStringLiteral("UCcmbMina"))->isEnabled());
    QCOMPARE(n.fonte()->Reservagrid()->campo(QStringLiteral("Municipio")).toString(), QStringLiteral("MG-Ouro Preto"));

    // A natural spring hides and empties the well's fields; the change stores no depth or level.
    n.escolhe(QStringLiteral("UcmbTipoCaptacao"), QStringLiteral("Surgência Natural"));
    // isHidden() tells whether the field itself was hidden. isVisible() would also be false when
    // merely a parent is not shown.
    QVERIFY(n.campo(QStringLiteral("txtProfundidadePoco"))->isHidden());
    QCOMPARE(n.campo<ValorMonetario>(QStringLiteral("txtNivelAquifero"))->Text(), QString());
    // Use 2 has no movement, so no dialog is prepared here. Use 0 stays ticked because the save
    // requires at least one use.
    n.marcaUso(2, false);
    n.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro alterado.")});
    QCOMPARE(Fontes(), QStringLiteral("1|1|000001|1885|FONTE D'OESTE|S|NULL|NULL|1|1|1500|2500000|GRANITO |2"));
    QCOMPARE(Linhas(QStringLiteral("SELECT IdUsoDestinacao FROM tb_Agua_Mineral_Fonte_Uso")),
             QStringList{QStringLiteral("0")});
    // Returning to the tube well shows the depth field again but not the earlier 120: hiding it
    // had emptied it for good.
    n.escolhe(QStringLiteral("UcmbTipoCaptacao"), QStringLiteral("Poço Tubular"));
    QVERIFY(!n.campo(QStringLiteral("txtProfundidadePoco"))->isHidden());
    QCOMPARE(n.campo<ValorMonetario>(QStringLiteral("txtProfundidadePoco"))->Text(), QString());
    // The Delete key clears the aquifer type.
    auto* tipo = n.campo<UCComboBox>(QStringLiteral("cmbTipo"));
    tipo->cmbBox()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(tipo->cmbBox(), Qt::Key_Delete);
    QCOMPARE(tipo->ListIndex(), -1);
    // Checked while the well's fields are showing, so that the layout includes them.
    VERIFICA_LAYOUT(n.tela);
    Captura(m_janela->area->activeSubWindow(), QStringLiteral("frmAguaMineralFonte"));
}

void TstFrmAguaMineralFonte::tituloSemSituacao()
{
    const Maos m = abre();
    // Title 2 has no operational characterization: refused, no title left chosen, the municipalities of the title
    // chosen before kept.
    m.escolhe(QStringLiteral("UCcmbVELM"), QStringLiteral("000.002/2001"), true);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Não há Situação Operacional definida para este VELM. É "
                                                     "necessário defini-la antes de agrupá-lo.")});
    QCOMPARE(m.campo<UCComboBox>(QStringLiteral("UCcmbVELM"))->ListIndex(), -1);
    // Two are the municipalities of title 1. Title 2 has only Mariana, so a count of 1 would mean
    // that the refused title had refilled the list.
    QCOMPARE(m.campo<UCComboBox>(QStringLiteral("cmbMIDBMunicipio"))->ListCount(), 2);
}

// Walks one new source through the refusals in turn: name missing, name taken, depth of 0, no use,
// level below the well's bottom. Each step mends the previous fault, so the message expected next
// can only come from the following rule.
void TstFrmAguaMineralFonte::recusas()
{
    // Supplies the name to collide with, and the single row that the count further down compares
    // against.
    Fonte(m_alfa, QStringLiteral("OUTRA"), {0});
    const Maos m = abre();
    m.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    QVERIFY(m.campo(QStringLiteral("UCcmbMina"))->isEnabled());
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Campo obrigatório não informado.")});
    QCOMPARE(QApplication::focusWidget(), m.campo(QStringLiteral("txtFonte")));
    // Typed in small letters, it still meets the stored "OUTRA".
    m.digita(QStringLiteral("txtFonte"), QStringLiteral("outra"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(),
             QStringList{QStringLiteral("16 Existe Fonte/Captação Cadastrada com o mesmo nome, favor renomear.")});
    // A depth of 0 is refused as it is left, with its text selected and the focus kept.
    m.digita(QStringLiteral("txtFonte"), QStringLiteral("nova"));
    m.escolhe(QStringLiteral("UcmbTipoCaptacao"), QStringLiteral("Poço Tubular"));
    m.numero(QStringLiteral("txtProfundidadePoco"), QStringLiteral("0"));
    // Tab takes the focus away, and that is what triggers the depth check; no save is involved.
    QTest::keyClick(m.campo<ValorMonetario>(QStringLiteral("txtProfundidadePoco"))->txtValorMonetario(), Qt::Key_Tab);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 A Profundidade do Poço deverá ser maior que zero e no máximo "
                                                     "igual a 2.000 m.")});
    // No use ticked: refused on the list.
    m.numero(QStringLiteral("txtProfundidadePoco"), QStringLiteral("50"));
    // Already deeper than the well's 50, yet the next save complains about the missing use:
    // required fields are checked before the level is compared with the depth.
    m.numero(QStringLiteral("txtNivelAquifero"), QStringLiteral("60"));
    m.escolhe(QStringLiteral("UCcmbSituacaoOperacional"), QStringLiteral("Em operação"));
    m.clica(QStringLiteral("optNao"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 Campo obrigatório não informado.")});
    QCOMPARE(QApplication::focusWidget(), m.campo(QStringLiteral("lstUso")));
    m.marcaUso(1, true);
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("16 O Nível Estático do Poço não pode ser superior à "
                                                     "Profundidade do Poço.")});
    // Still just "OUTRA": none of the refused saves wrote a source.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Agua_Mineral_VELM_Fonte_Captacao")),
             QStringList{QStringLiteral("1")});
    // The boundary case: a level equal to the depth, 50 and 50, is accepted.
    m.numero(QStringLiteral("txtNivelAquifero"), QStringLiteral("50"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro incluído.")});
    QCOMPARE(m.barra(), QStringLiteral("1010"));
}

void TstFrmAguaMineralFonte::usoRetiradoComMovimento()
{
    Fonte(m_alfa, QStringLiteral("A"), {0, 1});
    // Use 0 moves 12 times 100, that is 1200, while use 1 has a row of zeros. The first must raise
    // the dialog when unticked and the second must not.
    Movimento(m_alfa, 0, 100);
    Movimento(m_alfa, 1, 0);
    const Maos m = abre();
    QVERIFY(m.marcado(0));
    QVERIFY(m.marcado(1));
    // A use whose movement sums to 0 goes without asking.
    m.marcaUso(1, false);
    QVERIFY(mensagens().isEmpty());
    QVERIFY(!m.marcado(1));

    // Cancelled in the dialog: the use is ticked again, the movement stays.
    QString aviso;
    // Registered before the use is unticked, since the dialog opens and is answered inside
    // marcaUso(). The text is captured there because it is compared after the dialog has closed.
    AoMostrarModal(m_contexto.get(), [&aviso](QWidget* modal) {
        auto* dialogo = qobject_cast<frmMsgExclusao*>(modal);
        QVERIFY(dialogo);
        aviso = dialogo->lblMsgExclusao()->text();
        dialogo->cmdCancelar()->click();
    });
    m.marcaUso(0, false);
    QVERIFY(aviso.contains(QStringLiteral("Envasamento do Município: MG - Mariana no VELM: 000.001/2001")));
    QVERIFY(m.marcado(0));
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Agua_Mineral_Movimentacao_Producao WHERE "
                                   "IdUsoDestinacao = 0")),
             QStringList{QStringLiteral("1")});

    // Confirmed: the movement goes at once, before any save; the save then stores the uses left.
    AoMostrarModal(m_contexto.get(),
                   [](QWidget* modal) { qobject_cast<frmMsgExclusao*>(modal)->cmdConfirmarExclusao()->click(); });
    m.marcaUso(0, false);
    QVERIFY(!m.marcado(0));
    // The table is empty as a whole, so the row of zeros of use 1 has gone as well.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Agua_Mineral_Movimentacao_Producao")),
             QStringList{QStringLiteral("0")});
    // The uses, unlike the movement, change only with the save: both are still stored although
    // neither is ticked any more.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Agua_Mineral_Fonte_Uso")),
             QStringList{QStringLiteral("2")});
    // With 0 and 1 unticked the save would be refused for want of a use. Ticking row 3 lets it
    // pass and leaves 3 as the single stored use.
    m.marcaUso(3, true);
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("64 Registro alterado.")});
    QCOMPARE(Linhas(QStringLiteral("SELECT IdUsoDestinacao FROM tb_Agua_Mineral_Fonte_Uso")),
             QStringList{QStringLiteral("3")});
}

void TstFrmAguaMineralFonte::exclusaoDeFonteClassificada()
{
    const qint64 a = Fonte(m_alfa, QStringLiteral("A"), {0});
    Fonte(m_alfa, QStringLiteral("B"), {0});
    // The classification is set directly in the table because Fonte() does not fill it. It is what
    // makes deleting A ask through the dialog, although A has no movement.
    Sql(QStringLiteral("UPDATE tb_Agua_Mineral_VELM_Fonte_Captacao SET ClassificacaoAguaVELM = 'X' WHERE "
                       "IdFonteCaptacao = ?"),
        {a});
    const Maos m = abre();
    QCOMPARE(m.texto(QStringLiteral("txtFonte")), QStringLiteral("A"));

    QString aviso;
    // Deletion asks twice: the plain question, answered here, and then the dialog. Both answers
    // must be in place before the button is triggered, because trigger() runs the whole deletion.
    m_programa->mensagens().responde({vbYes});
    AoMostrarModal(m_contexto.get(), [&aviso](QWidget* modal) {
        auto* dialogo = qobject_cast<frmMsgExclusao*>(modal);
        aviso = dialogo->lblMsgExclusao()->text();
        dialogo->cmdCancelar()->click();
    });
    m.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(aviso, QStringLiteral("Caso haja informações, direta ou indiretamente associadas ao Complexo de "
                                   "Envasamento e/ou Balneário: ALFA, ao VELM: 000.001/2001, ao Município: MG - "
                                   "Mariana e à Fonte: A, nos formulários abaixo relacionados, estas serão "
                                   "excluídas."));
    // Yes to the question followed by Cancel in the dialog leaves no closing message, and both
    // sources remain.
    QCOMPARE(mensagens(), QStringList{QStringLiteral("32 Deseja excluir?")});
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Agua_Mineral_VELM_Fonte_Captacao")),
             QStringList{QStringLiteral("2")});

    m_programa->mensagens().responde({vbYes});
    AoMostrarModal(m_contexto.get(),
                   [](QWidget* modal) { qobject_cast<frmMsgExclusao*>(modal)->cmdConfirmarExclusao()->click(); });
    m.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("32 Deseja excluir?"), QStringLiteral("64 Registro excluído.")}));
    // After A is deleted the screen moves on to the remaining source instead of turning empty.
    QCOMPARE(m.texto(QStringLiteral("txtFonte")), QStringLiteral("B"));
    QCOMPARE(m.barra(), QStringLiteral("1010"));

    // The last one, unclassified and without movement, asks no dialog and leaves the empty screen.
    m_programa->mensagens().responde({vbYes});
    m.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("32 Deseja excluir?"), QStringLiteral("64 Registro excluído.")}));
    QCOMPARE(m.barra(), QStringLiteral("0100"));
    QCOMPARE(m.fonte()->OperacaoForm, 1);
    QVERIFY(m.campo(QStringLiteral("UCcmbMina"))->isEnabled());
    // The uses of both sources went with them, leaving no rows behind.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Agua_Mineral_Fonte_Uso")),
             QStringList{QStringLiteral("0")});
}

void TstFrmAguaMineralFonte::saidaComAlteracoes()
{
    Fonte(m_alfa, QStringLiteral("A"), {0});
    const Maos m = abre();
    // Yes, but the point typed has one coordinate only: the screen stays open and nothing is written.
    auto* c = m.campo<UCCoordenadas>(QStringLiteral("UCCoordenadas"));
    // Hemisphere and latitude only. The longitude stays empty, which makes the point incomplete
    // and the save that follows the Yes fail.
    c->optSul()->click();
    c->mskLatitude()->setFocus(Qt::MouseFocusReason);
    c->mskLatitude()->setTexto(QStringLiteral("19°00'00''0"));
    m.digita(QStringLiteral("txtFonte"), QStringLiteral("b"));
    m_programa->mensagens().responde({vbYes});
    QVERIFY(!m_janela->fechaTela());
    // Only the first message is compared here: the question must come before anything the failed
    // save reports.
    QCOMPARE(mensagens().value(0), QStringLiteral("32 Salvar alterações?"));
    QCOMPARE(Linhas(QStringLiteral("SELECT DescFonteCaptacao FROM tb_Agua_Mineral_VELM_Fonte_Captacao")),
             QStringList{QStringLiteral("A")});
    mensagens();
    // Undo shows the stored source again: closing asks nothing.
    m.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(m.texto(QStringLiteral("txtFonte")), QStringLiteral("A"));
    QVERIFY(m_janela->fechaTela());
    QVERIFY(mensagens().isEmpty());
}

// Supplies main() with an application object and runs the test slots. The moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TstFrmAguaMineralFonte)
#include "tst_frmaguamineralfonte.moc"
