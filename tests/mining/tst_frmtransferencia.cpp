// The treatment and transfer dialog as the user drives it over the plants of the stored raw-production line: the
// mode each set of totals opens it in, entries added, changed and removed with the list the movement screen
// holds, the checks word for word, a plant chosen twice, a plant located at another mine, a plant with a mass
// balance (the deletion dialog cancelled and confirmed), Undo, and the plant registration.
#include "BaseProducaoBruta.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeFlex.h"
#include "controls/RegraCritica.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "core/EstadoGlobal.h"
#include "core/Numeros.h"
#include "core/frmMsgExclusao.h"
#include "mining/movimento/frmTransferencia.h"
#include "unidades/terceiros/RegistrosTerceiros.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;
using platform::vbNo;
using platform::vbYes;
using unidades::kDono1;

namespace {

using D = TipoDestino;
using T = TransferenciaUsinaMP;

// Caption while both kinds are open and none is picked. The window caption doubles as the title of
// each message, so these captions also open the expected message texts.
const QString kAmbos = QStringLiteral("Dados de Tratamento/Transferência");
// Caption after New in the same mode. It differs from the opening caption by "e/ou", and the two
// are compared exactly, so they can't share one constant.
const QString kNovoAmbos = QStringLiteral("Dados de Tratamento e/ou Transferência");
const QString kNaMina = QStringLiteral("Dados de Tratamento em Usina nesta Mina");
const QString kFora = QStringLiteral("Dados de Transferência para Tratamento em Usina fora desta Mina");
const QString kVenda = QStringLiteral("Destino do Minério");
const QString kRotuloTratamento = QStringLiteral("Quantidade de Minério destinado para Tratamento:");
const QString kRotuloTransferido = QStringLiteral("Quantidade de Minério Transferido:");
const QString kRotuloVendido = QStringLiteral("Quantidade de Minério Vendido:");
// One text serves the missing plant, the missing quantity and the missing kind. The tests tell
// them apart by the control painted in the error colour.
const QString k109 = QStringLiteral("Campo obrigatório não informado.");

// The line's stored entry for a plant, of the line of mine 1 unless another is given.
void TransferenciaGravada(int usina, double quantidade, const QVariant& local,
                          const LinhaMovimento& linha = LinhaGravada())
{
    // Must run before abre(), which reads the line's stored entries once. A local of "-1" is read
    // back as an entry treated at this mine (SIM in the list), a null QVariant as one without
    // location, as a sale leaves it.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Minerio_Transferencia_Usina"),
                             ValoresLinha(linha) + Valores{{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                                                           {QStringLiteral("IdUsina"), usina},
                                                           {QStringLiteral("Quantidade"), quantidade},
                                                           {QStringLiteral("UsinaPropriaMina"), local}});
}

// Plant 12 holds a mass balance of the line's ore in both reports, fed by the line's 30 t alone.
void BalancoDaUsinaA()
{
    // The same balance goes into both reports so that a deletion reaching beyond the report being
    // edited shows up: afterwards exactly R2's row must remain.
    for (const ChaveRelatorio& r : {R1, R2})
        RelatorioTeste(r).linha(QStringLiteral("tb_Balanco_Massa"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                                                                     {QStringLiteral("IdUsina"), 12},
                                                                     {QStringLiteral("IdMinerio"), kMinerioT},
                                                                     {QStringLiteral("QtdMinerioMinasProprias"), 30}});
}

QStringList Balancos()
{
    // One row per balance, named by its report's declarant. The ORDER BY keeps the comparison with
    // a fixed list independent of the order of storage.
    return linhasUnidas(Conexao(), QStringLiteral("SELECT MineradorCPF_CNPJ FROM tb_Balanco_Massa ORDER BY 1"));
}

} // namespace

// The totals travel through a column of test data, and addColumn and QFETCH work through Qt's meta
// types. The macro specialises a Qt template, so it stands at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(TotaisTransferencia)

class TstFrmTransferencia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function, and around each row of those
    // with a _data function, so no row sees entries or messages of another.
    void init();
    void cleanup();
    void abertura_data();
    void abertura();
    void incluirAlterarExcluir();
    void usinaRepetida();
    void vendaSemQuantidade();
    void entradaDeUsinaNaoOferecida();
    void usinaDeOutraMina();
    void usinaComBalanco();
    void desfazer();
    void linhaMostradaDuranteNovo();
    void cadastrarUsina();
    void usinaRenomeadaNoCadastro();
    void saidaComEntrada_data();
    void saidaComEntrada();
    void mudaEntrada_data();
    void mudaEntrada();

private:
    void abre(bool venda, const TotaisTransferencia& totais);
    // Finds a control of the dialog by object name and type. A missing one ends the run through
    // qFatal with its name, so callers use the result without testing for null.
    template <class W = QWidget> W* campo(const QString& nome) const
    {
        W* c = m_dialogo->findChild<W*>(nome);
        if (c == nullptr)
            qFatal("no control %s", qPrintable(nome));
        return c;
    }
    // Picks a plant but leaves the focus question out: the check for a plant already listed comes
    // on leaving the box, by sai(), or with the save.
    void escolhe(const QString& usina) const;
    // Tab out of the plant box is what sets off the question about a plant already in the list.
    void sai() const { QTest::keyClick(m_dialogo->cmbUsina()->cmbBox(), Qt::Key_Tab); }
    void quantidade(const QString& digitos) const;
    // Goes through the button's action as a click would. Where Undo is off, desfazer() calls
    // ExecutaComando instead.
    void botao(int indice) const { BotaoBarra(m_dialogo->tlbTransferencia(), indice)->trigger(); }
    void clicaLinha(int linha) const;
    // One digit per command in the order New, Save, Delete, Undo, 1 when enabled. "1010" is an
    // entry being browsed, "0101" one being typed beside others, and "0100" a first entry in an
    // empty list, where there is nothing to go back to.
    QString barra() const;
    // Messages as "title | text" (the dialog titles them with its caption).
    QStringList mensagens() const;
    // Entries as "number|plant|quantity|location", the location being SIM, NÃO or blank.
    QStringList grade() const;
    QString titulo() const { return m_dialogo->windowTitle(); }

    std::unique_ptr<ProgramaTeste> m_programa;
    // Stands in for the list the movement screen owns. The dialog writes into this object as it
    // saves, so the tests read results here without closing the dialog.
    TransferenciasLinha m_transf;
    // Counts the calls of the change callback: one for each entry added, changed or removed, none
    // for a refused, cancelled or undone one.
    int m_alteracoes = 0;
    // Declared last so that it is destroyed first: the dialog works on m_transf and its callback
    // reaches back into this object.
    std::unique_ptr<frmTransferencia> m_dialogo;
};

void TstFrmTransferencia::init()
{
    // The program comes first, as the stored data below are written into its environment. The
    // plants are added on top of the base rows.
    m_programa = std::make_unique<ProgramaTeste>();
    BaseProducaoBruta();
    UsinasProducaoBruta();
    m_transf = TransferenciasLinha();
    m_alteracoes = 0;
}

void TstFrmTransferencia::cleanup()
{
    // The registration hook is static and outlives the dialog, and some tests give it a lambda
    // holding references to their local variables. It is emptied here so that it can't be called
    // after they are gone.
    frmTransferencia::DefineCadastroUsina({});
    // The dialog goes while the program it was opened in still stands.
    m_dialogo.reset();
    m_programa.reset();
}

void TstFrmTransferencia::abre(bool venda, const TotaisTransferencia& totais)
{
    // Loads the list from the stored rows of this line in report R1. Rows stored after this point
    // are not seen by the dialog, so each test writes its data first.
    QVERIFY(m_transf.carrega(R1, LinhaGravada()));
    // The names carry an apostrophe and a double space on purpose of comparison: they must come
    // back unchanged in the dialog's fields and in the deletion item.
    AbridorTransferencia abridor{R1,
                                 LinhaGravada(),
                                 QStringLiteral("Mina d'Oeste"),
                                 QStringLiteral("000.001/1999"),
                                 QStringLiteral("Belo Horizonte"),
                                 QStringLiteral("Minério d'Ouro  (t)"),
                                 QStringLiteral("t"),
                                 venda,
                                 totais,
                                 m_transf.proximaLinha(),
                                 m_transf,
                                 [this] { ++m_alteracoes; }};
    // The dialog is shown and not executed, so control comes back to the test, which then drives
    // the controls itself.
    m_dialogo = std::make_unique<frmTransferencia>(std::move(abridor));
    m_dialogo->show();
    QApplication::setActiveWindow(m_dialogo.get());
    // Focus checks such as the one in usinaRepetida() need an active window. A window that does
    // not activate gives a warning and the test goes on, since most checks don't depend on it.
    if (!QTest::qWaitForWindowActive(m_dialogo.get()))
        qWarning("the dialog is not active");
}

void TstFrmTransferencia::escolhe(const QString& usina) const
{
    // Exact and case-sensitive, so that a plant whose name merely begins alike is not taken.
    EscolheNaLista(m_dialogo->cmbUsina(), usina, Qt::MatchExactly | Qt::MatchCaseSensitive, true);
}

void TstFrmTransferencia::quantidade(const QString& digitos) const
{
    // The digits fill the field from the right with two decimals: "6000" reads 60,00 and "500"
    // reads 5,00. The old content is selected and deleted first, or the new digits would be added
    // to it.
    QLineEdit* caixa = m_dialogo->txtQuantidade()->txtValorMonetario();
    caixa->setFocus(Qt::MouseFocusReason);
    caixa->selectAll();
    QTest::keyClick(caixa, Qt::Key_Delete);
    QTest::keyClicks(caixa, digitos);
}

void TstFrmTransferencia::clicaLinha(int linha) const
{
    // Rows are counted from 1 as in the grid, where row 0 holds no entry, while the view's model
    // counts from 0: entry 2 is model row 1. The click goes to the viewport, since visualRect()
    // gives viewport coordinates.
    auto* visao = qobject_cast<QTableView*>(m_dialogo->msfgTransferencia()->visao());
    const QModelIndex indice = visao->model()->index(linha - 1, 1);
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, visao->visualRect(indice).center());
}

QString TstFrmTransferencia::barra() const
{
    return EstadoBotoes([this](int indice) { return BotaoBarra(m_dialogo->tlbTransferencia(), indice); });
}

QStringList TstFrmTransferencia::mensagens() const
{
    QStringList textos;
    // Title and text are joined so that one comparison also proves which caption the dialog had
    // when the message came.
    for (const platform::MessageRequest& m : m_programa->mensagens().mostradas())
        textos << m.title + QStringLiteral(" | ") + m.text;
    m_programa->mensagens().limpa();
    return textos;
}

QStringList TstFrmTransferencia::grade() const
{
    const GradeFlex* g = m_dialogo->msfgTransferencia();
    QStringList linhas;
    // Starts at 1 because row 0 is no entry, so an empty list gives an empty result.
    for (int l = 1; l < g->linhas(); ++l)
        linhas << QStringList{g->texto(l, 0), g->texto(l, 1), g->texto(l, 2), g->texto(l, 3)}.join(u'|');
    return linhas;
}

void TstFrmTransferencia::abertura_data()
{
    QTest::addColumn<bool>("venda");
    QTest::addColumn<TotaisTransferencia>("totais");
    QTest::addColumn<QString>("legenda");
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<bool>("opcoes");
    // The kind is carried as an int, which needs no meta type of its own. abertura() compares it
    // with the enumerators cast the same way.
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("usinas");
    const QStringList todas = {QStringLiteral("Usina A"), QStringLiteral("Usina B"), QStringLiteral("Usina C")};
    // A sale offers buyers only, and of the three stored plants that leaves Usina A.
    const QStringList deTerceiros = {QStringLiteral("Usina A")};
    const int nenhum = int(D::Nenhum);
    // The four totals are sale, treatment, transfer and consumption, in that order. With treatment
    // alone there is one possible kind, so the option buttons are hidden and the kind is set at
    // once.
    QTest::newRow("treatment only") << false << TotaisTransferencia{0, 100, 0, 0} << kNaMina << kRotuloTratamento
                                    << false << int(D::Tratamento) << todas;
    QTest::newRow("transfer only") << false << TotaisTransferencia{0, 0, 50, 0} << kFora << kRotuloTransferido << false
                                   << int(D::Transferencia) << todas;
    // Consumption counts as a transfer out of the mine: it opens the same mode as the row above.
    QTest::newRow("consumption only") << false << TotaisTransferencia{0, 0, 0, 50} << kFora << kRotuloTransferido
                                      << false << int(D::Transferencia) << todas;
    // Two totals open the mode with a choice even though neither is treatment, and no kind is set,
    // so the user has to pick one before saving.
    QTest::newRow("transfer and consumption")
        << false << TotaisTransferencia{0, 0, 50, 50} << kAmbos << kRotuloTratamento << true << nenhum << todas;
    QTest::newRow("treatment and transfer")
        << false << TotaisTransferencia{0, 100, 50, 0} << kAmbos << kRotuloTratamento << true << nenhum << todas;
    // The treatment total of 100 does not matter here: with a sale and no transfer the dialog
    // stays in sale mode without a choice of kind.
    QTest::newRow("sale only") << true << TotaisTransferencia{60, 100, 0, 0} << kVenda << kRotuloVendido << false
                               << int(D::Tratamento) << deTerceiros;
    // A sale beside a transfer does show the choice, but with treatment already on, unlike the two
    // rows with a choice above. The caption still names both kinds, as nobody has clicked one yet.
    QTest::newRow("sale and transfer") << true << TotaisTransferencia{60, 0, 50, 0} << kAmbos << kRotuloTratamento
                                       << true << int(D::Tratamento) << deTerceiros;
}

void TstFrmTransferencia::abertura()
{
    QFETCH(bool, venda);
    QFETCH(TotaisTransferencia, totais);
    QFETCH(QString, legenda);
    QFETCH(QString, rotulo);
    QFETCH(bool, opcoes);
    QFETCH(int, tipo);
    QFETCH(QStringList, usinas);
    abre(venda, totais);
    QCOMPARE(titulo(), legenda);
    QCOMPARE(campo<QLabel>(QStringLiteral("lblQuantidade"))->text(), rotulo);
    // isVisible() is true only for a control whose window is shown too, so these checks count on
    // abre() having shown the dialog.
    QCOMPARE(m_dialogo->OptTratamento()->isVisible(), opcoes);
    QCOMPARE(m_dialogo->OptTransferencia()->isVisible(), opcoes);
    QCOMPARE(m_dialogo->OptTratamento()->isChecked(), tipo == int(D::Tratamento));
    QCOMPARE(m_dialogo->OptTransferencia()->isChecked(), tipo == int(D::Transferencia));
    // The offered plants are compared as a whole list, so that an extra plant or another order
    // fails as well as a missing one.
    QStringList oferecidas;
    for (int i = 0; i < m_dialogo->cmbUsina()->ListCount(); ++i)
        oferecidas << m_dialogo->cmbUsina()->list(i);
    QCOMPARE(oferecidas, usinas);
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtMina"))->text(), QStringLiteral("Mina d'Oeste"));
    QCOMPARE(campo<QLineEdit>(QStringLiteral("txtVELM"))->text(), QStringLiteral("000.001/1999"));
    QCOMPARE(campo<QLabel>(QStringLiteral("lblUnidade"))->text(), QStringLiteral("t"));
    // The unit is shown beside the quantity only: no other label reads "t" alone.
    QStringList unidades;
    for (const QLabel* rotulo : m_dialogo->findChildren<QLabel*>())
        if (rotulo->isVisible() && rotulo->text() == u"t")
            unidades << rotulo->objectName();
    QCOMPARE(unidades, QStringList{QStringLiteral("lblUnidade")});
    // A line without plants opens on a new entry.
    QCOMPARE(m_dialogo->OperacaoForm, 1);
    QCOMPARE(barra(), QStringLiteral("0100"));
    QVERIFY(m_dialogo->cmbUsina()->isEnabled());
    QVERIFY(m_dialogo->txtQuantidade()->isEnabled());
    QVERIFY(grade().isEmpty());
    QStringList dicas;
    // The four commands sit at the odd positions of the bar.
    for (int indice : {1, 3, 5, 7})
        dicas << BotaoBarra(m_dialogo->tlbTransferencia(), indice)->toolTip();
    QCOMPARE(dicas, (QStringList{QStringLiteral("Adicionar Alimentação"), QStringLiteral("Salvar"),
                                 QStringLiteral("Excluir Alimentação"), QStringLiteral("Cancelar")}));
    // Without a plant registration the dialog offers the stored plants only.
    QVERIFY(campo(QStringLiteral("cmdUsina"))->isHidden());
    VERIFICA_LAYOUT(m_dialogo.get());
}

void TstFrmTransferencia::incluirAlterarExcluir()
{
    abre(false, {0, 100, 50, 0});
    // Taken from the program's own error colour, so the checks follow it if it changes.
    const QString erro = CorErroCampo().name();

    // The checks in order, each with the control it marks.
    botao(frmTransferencia::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kAmbos + QStringLiteral(" | ") + k109});
    QCOMPARE(m_dialogo->cmbUsina()->BackColor().name(), erro);
    escolhe(QStringLiteral("Usina A"));
    // Choosing a plant takes the error colour away at once, before another save.
    QVERIFY(m_dialogo->cmbUsina()->BackColor().name() != erro);
    botao(frmTransferencia::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kAmbos + QStringLiteral(" | ") + k109});
    QCOMPARE(m_dialogo->txtQuantidade()->BackColor().name(), erro);
    quantidade(QStringLiteral("6000"));
    QVERIFY(m_dialogo->txtQuantidade()->BackColor().name() != erro);
    botao(frmTransferencia::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kAmbos + QStringLiteral(" | ") + k109});
    // Both totals are present and neither option is on, so the kind is the one thing missing. The
    // mark goes on the frame around the two options.
    QCOMPARE(campo(QStringLiteral("fraTrasnsferenciaTratamento"))->palette().color(QPalette::Window).name(), erro);
    QVERIFY(m_transf.matriz().isEmpty());
    QCOMPARE(m_alteracoes, 0);

    // The kind chosen names the caption; the entry is stored in the screen's list.
    QTest::mouseClick(m_dialogo->OptTratamento(), Qt::LeftButton);
    QCOMPARE(titulo(), kNaMina);
    QVERIFY(campo(QStringLiteral("fraTrasnsferenciaTratamento"))->palette().color(QPalette::Window).name() != erro);
    botao(frmTransferencia::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kNaMina + QStringLiteral(" | Registro incluído.")});
    // Compares the entire entry, owner included: "6000" typed has become 60, and the treatment
    // option has made it an entry at this mine.
    QCOMPARE(m_transf.matriz(), MatrizTransferencia{T::daMina(12, QStringLiteral("Usina A"), 60, kDono1)});
    QVERIFY(m_transf.alterada());
    QCOMPARE(m_alteracoes, 1);
    QCOMPARE(grade(), QStringList{QStringLiteral("1|Usina A|60,00|SIM")});
    QCOMPARE(barra(), QStringLiteral("1010"));
    QCOMPARE(m_dialogo->OperacaoForm, 0);
    // After a save the entry is merely browsed: the plant is locked, while the quantity can still
    // be typed over, as done further down.
    QVERIFY(!m_dialogo->cmbUsina()->isEnabled());

    botao(frmTransferencia::BotaoNovo);
    // New drops the kind chosen for the previous entry, and the caption falls back to naming both.
    QCOMPARE(titulo(), kNovoAmbos);
    QCOMPARE(barra(), QStringLiteral("0101"));
    QVERIFY(!m_dialogo->OptTratamento()->isChecked() && !m_dialogo->OptTransferencia()->isChecked());
    QCOMPARE(m_dialogo->cmbUsina()->ListIndex(), -1);
    escolhe(QStringLiteral("Usina C"));
    quantidade(QStringLiteral("4050"));
    QTest::mouseClick(m_dialogo->OptTransferencia(), Qt::LeftButton);
    QCOMPARE(titulo(), kFora);
    QCOMPARE(campo<QLabel>(QStringLiteral("lblQuantidade"))->text(), kRotuloTransferido);
    botao(frmTransferencia::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kFora + QStringLiteral(" | Registro incluído.")});
    QCOMPARE(grade(), (QStringList{QStringLiteral("1|Usina A|60,00|SIM"), QStringLiteral("2|Usina C|40,50|NÃO")}));
    // The transfer option gives an entry outside the mine, shown as NÃO, and "4050" gives 40.5.
    QCOMPARE(m_transf.matriz().at(1), T::foraDaMina(13, QStringLiteral("Usina C"), 40.5, kDono1));

    // Showing an entry turns its kind on; typing over it changes it in place.
    clicaLinha(1);
    QCOMPARE(m_dialogo->cmbUsina()->Text(), QStringLiteral("Usina A"));
    QVERIFY(m_dialogo->OptTratamento()->isChecked());
    QCOMPARE(titulo(), kNaMina);
    QCOMPARE(barra(), QStringLiteral("1010"));
    // The first digit typed over a browsed entry turns it into a change (2), which swaps New and
    // Delete for Save and Undo.
    quantidade(QStringLiteral("7000"));
    QCOMPARE(m_dialogo->OperacaoForm, 2);
    QCOMPARE(barra(), QStringLiteral("0101"));
    botao(frmTransferencia::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kNaMina + QStringLiteral(" | Registro alterado.")});
    QCOMPARE(m_transf.matriz().size(), 2);
    QCOMPARE(m_transf.matriz().at(0).quantidade, 70.0);
    // Two entries added and one changed make three calls.
    QCOMPARE(m_alteracoes, 3);

    // No keeps the entry; Yes removes it and the next moves up.
    m_programa->mensagens().responde({vbNo});
    botao(frmTransferencia::BotaoExcluir);
    QCOMPARE(m_transf.matriz().size(), 2);
    // Drops the question answered No, or the next comparison would find it twice.
    mensagens();
    m_programa->mensagens().responde({vbYes});
    botao(frmTransferencia::BotaoExcluir);
    QCOMPARE(mensagens(), QStringList{kNaMina + QStringLiteral(" | Deseja excluir?")});
    // The list is numbered afresh: Usina C was entry 2 and is now entry 1, and it is also the one
    // shown.
    QCOMPARE(grade(), QStringList{QStringLiteral("1|Usina C|40,50|NÃO")});
    QCOMPARE(m_transf.matriz().size(), 1);
    QCOMPARE(m_dialogo->cmbUsina()->Text(), QStringLiteral("Usina C"));
    QCOMPARE(barra(), QStringLiteral("1010"));
    QCOMPARE(m_alteracoes, 4);

    // The last one removed: a new entry is typed at once.
    m_programa->mensagens().responde({vbYes});
    botao(frmTransferencia::BotaoExcluir);
    QVERIFY(m_transf.matriz().isEmpty());
    QVERIFY(grade().isEmpty());
    // With nothing left to browse the dialog goes back to the state it opens in for a line without
    // plants.
    QCOMPARE(m_dialogo->OperacaoForm, 1);
    QCOMPARE(barra(), QStringLiteral("0100"));
    QVERIFY(m_dialogo->cmbUsina()->isEnabled());
    QCOMPARE(m_dialogo->cmbUsina()->ListIndex(), -1);
    QCOMPARE(m_alteracoes, 5);

    // Returning keeps the list as it was left.
    QTest::mouseClick(campo<QPushButton>(QStringLiteral("cmdRetornar")), Qt::LeftButton);
    QVERIFY(!m_dialogo->isVisible());
    QVERIFY(m_transf.matriz().isEmpty());
}

void TstFrmTransferencia::usinaRepetida()
{
    TransferenciaGravada(12, 30, QStringLiteral("-1"));
    abre(false, {0, 30, 0, 0});
    // The stored entry is shown as the dialog opens.
    QCOMPARE(m_dialogo->OperacaoForm, 0);
    QCOMPARE(barra(), QStringLiteral("1010"));
    QCOMPARE(m_dialogo->cmbUsina()->Text(), QStringLiteral("Usina A"));
    QCOMPARE(m_dialogo->txtQuantidade()->Text(), QStringLiteral("30,00"));
    // The totals give treatment alone, so the caption stays the same through New and through the
    // recovery.
    const QString pergunta = kNaMina + QStringLiteral(" | A Usina já esta cadastrada. Deseja Recuperar os dados?");

    botao(frmTransferencia::BotaoNovo);
    escolhe(QStringLiteral("Usina A"));
    m_programa->mensagens().responde({vbNo});
    sai();
    QCOMPARE(mensagens(), QStringList{pergunta});
    // No empties the plant box and puts the focus back in it, still on a new entry, so that
    // another plant can be chosen.
    QCOMPARE(m_dialogo->cmbUsina()->ListIndex(), -1);
    QCOMPARE(m_dialogo->OperacaoForm, 1);
    QVERIFY(m_dialogo->cmbUsina()->cmbBox()->hasFocus());

    // Yes recovers the entry; the save changes it and is not asked again.
    escolhe(QStringLiteral("Usina A"));
    m_programa->mensagens().responde({vbYes});
    sai();
    QCOMPARE(m_dialogo->txtQuantidade()->Text(), QStringLiteral("30,00"));
    // The recovered entry is in change state (2) and not in browsing (0), though nothing has been
    // typed yet.
    QCOMPARE(m_dialogo->OperacaoForm, 2);
    quantidade(QStringLiteral("4500"));
    botao(frmTransferencia::BotaoSalvar);
    QCOMPARE(mensagens(), (QStringList{pergunta, kNaMina + QStringLiteral(" | Registro alterado.")}));
    QCOMPARE(m_transf.matriz(), MatrizTransferencia{T::daMina(12, QStringLiteral("Usina A"), 45, kDono1)});

    // A plant chosen twice never makes a second entry, whichever way the save comes.
    botao(frmTransferencia::BotaoNovo);
    escolhe(QStringLiteral("Usina A"));
    m_programa->mensagens().responde({vbNo});
    botao(frmTransferencia::BotaoSalvar);
    // The save puts the question itself as the box was never left. No clears the plant, so the
    // required-field check that follows refuses the save: two messages, in this order.
    QCOMPARE(mensagens(), (QStringList{pergunta, kNaMina + QStringLiteral(" | ") + k109}));
    QCOMPARE(m_transf.matriz().size(), 1);
}

void TstFrmTransferencia::vendaSemQuantidade()
{
    abre(true, {60, 0, 0, 0});
    escolhe(QStringLiteral("Usina A"));
    // A typed zero is not an empty field: it gets a message of its own, while a quantity never
    // typed gets the required-field text.
    quantidade(QStringLiteral("0"));
    botao(frmTransferencia::BotaoSalvar);
    QCOMPARE(mensagens(),
             QStringList{kVenda + QStringLiteral(" | Preencha valor no campo Quantidade de Minério Vendido.")});
    QVERIFY(m_transf.matriz().isEmpty());
    quantidade(QStringLiteral("500"));
    botao(frmTransferencia::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kVenda + QStringLiteral(" | Registro incluído.")});
    // A sale keeps no location.
    QCOMPARE(m_transf.matriz(), MatrizTransferencia{T::semLocal(12, QStringLiteral("Usina A"), 5, kDono1)});
    QCOMPARE(grade(), QStringList{QStringLiteral("1|Usina A|5,00|")});
}

void TstFrmTransferencia::entradaDeUsinaNaoOferecida()
{
    // Buyers are listed; the line also feeds the own plant B, which the list does not offer.
    TransferenciaGravada(12, 5, QVariant());
    // Treated at this mine, as a treatment entry would be, although the dialog opens for a sale.
    TransferenciaGravada(11, 30, QStringLiteral("-1"));
    abre(true, {60, 0, 0, 0});
    QCOMPARE(m_dialogo->cmbUsina()->Text(), QStringLiteral("Usina A"));
    clicaLinha(2);
    // The entry's plant is not among those offered, so no plant is selected, yet its quantity is
    // shown.
    QCOMPARE(m_dialogo->cmbUsina()->ListIndex(), -1);
    QCOMPARE(m_dialogo->txtQuantidade()->Text(), QStringLiteral("30,00"));
    // Neither command reaches the buyer's entry through the plant shown before.
    quantidade(QStringLiteral("100"));
    // Without a selected plant the save stops at the first check. Had the box kept Usina A, the
    // 1,00 typed would have gone to the buyer's entry.
    botao(frmTransferencia::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kVenda + QStringLiteral(" | ") + k109});
    // The refused change is undone first, since moving to a row with a quantity typed would bring
    // up the question about saving.
    botao(frmTransferencia::BotaoCancelar);
    clicaLinha(2);
    m_programa->mensagens().responde({vbYes});
    botao(frmTransferencia::BotaoExcluir);
    // What was said does not matter here, just that both entries are intact below.
    mensagens();
    QCOMPARE(m_dialogo->matriz(), (MatrizTransferencia{T::semLocal(12, QStringLiteral("Usina A"), 5, kDono1),
                                                       T::daMina(11, QStringLiteral("Usina B"), 30, kDono1)}));
}

void TstFrmTransferencia::usinaDeOutraMina()
{
    // Mine 2's stored line treats ore in plant 12 at that mine; another report's rows do not count.
    const LinhaMovimento outra{2, kTitulo2, kAno, 1, kMinerioT};
    // Stored for another line, so it is not in this dialog's list. It matters only as the record
    // of where plant 12 is located.
    TransferenciaGravada(12, 10, QStringLiteral("-1"), outra);
    abre(false, {0, 100, 50, 0});
    escolhe(QStringLiteral("Usina A"));
    quantidade(QStringLiteral("1000"));
    QTest::mouseClick(m_dialogo->OptTratamento(), Qt::LeftButton);
    botao(frmTransferencia::BotaoSalvar);
    // The message puts "Usina" before the plant's name, which begins with the same word, hence the
    // doubled "Usina Usina A".
    QCOMPARE(mensagens(), QStringList{kNaMina + QStringLiteral(" | Não é possível salvar os dados da Usina Usina A, "
                                                               "pois ela se encontra localizada na mina Mina Dois.")});
    QVERIFY(m_transf.matriz().isEmpty());
    // The refused entry is still a new one with its plant and quantity in place, so changing the
    // kind is enough for the next save.
    QCOMPARE(barra(), QStringLiteral("0100"));
    // As a transfer out of the mine it is accepted.
    QTest::mouseClick(m_dialogo->OptTransferencia(), Qt::LeftButton);
    botao(frmTransferencia::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kFora + QStringLiteral(" | Registro incluído.")});
    QCOMPARE(m_transf.matriz(), MatrizTransferencia{T::foraDaMina(12, QStringLiteral("Usina A"), 10, kDono1)});
}

void TstFrmTransferencia::usinaComBalanco()
{
    TransferenciaGravada(12, 30, QStringLiteral("-1"));
    BalancoDaUsinaA();
    abre(false, {0, 30, 0, 0});
    // Typing alone touches no stored data. The balance comes into play when the change is saved.
    quantidade(QStringLiteral("5000"));

    // Cancel in the deletion dialog: nothing changes.
    QObject contexto;
    // Has to be set up before the save: the deletion dialog is modal and holds the command until
    // it closes, so the click must come from within that wait.
    AoMostrarModal(
        &contexto,
        [](QWidget* modal) {
            auto* dialogo = qobject_cast<frmMsgExclusao*>(modal);
            QVERIFY(dialogo);
            QTest::mouseClick(dialogo->cmdCancelar(), Qt::LeftButton);
        },
        true);
    botao(frmTransferencia::BotaoSalvar);
    QCOMPARE(g.gintTipoExclusao, 27);
    // The item is the mine, title, municipality and ore handed over by abre(), then the plant,
    // joined by asterisks.
    QCOMPARE(g.gstrItemExclusao,
             QStringLiteral("Mina d'Oeste*000.001/1999*Belo Horizonte*Minério d'Ouro  (t)*Usina A"));
    QVERIFY(mensagens().isEmpty());
    QCOMPARE(m_transf.matriz().at(0).quantidade, 30.0);
    QCOMPARE(m_alteracoes, 0);
    // The typed 50,00 is still waiting in the field after Cancel, which is why the next save needs
    // no new typing.
    QCOMPARE(m_dialogo->OperacaoForm, 2);
    QCOMPARE(Balancos(), (QStringList{R1.declarante, R2.declarante}));

    // Confirmed: the plant's fed data go at once (this report's only), then the entry is changed.
    AoMostrarModal(
        &contexto,
        [](QWidget* modal) {
            QTest::mouseClick(static_cast<frmMsgExclusao*>(modal)->cmdConfirmarExclusao(), Qt::LeftButton);
        },
        true);
    botao(frmTransferencia::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kNaMina + QStringLiteral(" | Registro alterado.")});
    // The balance is deleted from the database as the entry is saved in the dialog, whereas the
    // entry itself changes in the list held in memory.
    QCOMPARE(Balancos(), QStringList{R2.declarante});
    QCOMPARE(m_transf.matriz().at(0).quantidade, 50.0);
    QCOMPARE(m_alteracoes, 1);

    // Without a mass balance a stored entry is removed after the question alone.
    m_programa->mensagens().responde({vbYes});
    botao(frmTransferencia::BotaoExcluir);
    QCOMPARE(mensagens(), QStringList{kNaMina + QStringLiteral(" | Deseja excluir?")});
    QVERIFY(m_transf.matriz().isEmpty());
}

void TstFrmTransferencia::desfazer()
{
    // An empty list (Undo is on there after a plant registration): Undo is New, and then stays off.
    abre(false, {0, 100, 0, 0});
    escolhe(QStringLiteral("Usina C"));
    // Undo is off while a first entry is typed into an empty list, as the "0100" in
    // usinaDeOutraMina() shows, so the command is run directly and not through its button.
    m_dialogo->ExecutaComando(frmTransferencia::BotaoCancelar);
    QCOMPARE(m_dialogo->cmbUsina()->ListIndex(), -1);
    QCOMPARE(m_dialogo->OperacaoForm, 1);
    QCOMPARE(barra(), QStringLiteral("0100"));
    // The first dialog is closed before abre() loads the same list again for the second one.
    m_dialogo.reset();

    // A plant not listed chosen for a new entry: Undo shows the first entry.
    TransferenciaGravada(12, 30, QStringLiteral("-1"));
    TransferenciaGravada(11, 20, QStringLiteral("-1"));
    abre(false, {0, 50, 0, 0});
    // Plant 12 comes before plant 11, so the list does not go by plant number. The tests that
    // click or move to row 2 count on Usina B being there.
    QCOMPARE(grade(), (QStringList{QStringLiteral("1|Usina A|30,00|SIM"), QStringLiteral("2|Usina B|20,00|SIM")}));
    clicaLinha(2);
    quantidade(QStringLiteral("9900"));
    // Undo of a change stays on the entry and restores its quantity: 99,00 goes back to 20,00.
    botao(frmTransferencia::BotaoCancelar);
    QCOMPARE(m_dialogo->txtQuantidade()->Text(), QStringLiteral("20,00"));
    botao(frmTransferencia::BotaoNovo);
    escolhe(QStringLiteral("Usina C"));
    botao(frmTransferencia::BotaoCancelar);
    // Undo of a new entry goes to the first entry, not to Usina B, which was shown before New.
    QCOMPARE(m_dialogo->cmbUsina()->Text(), QStringLiteral("Usina A"));
    QCOMPARE(m_dialogo->txtQuantidade()->Text(), QStringLiteral("30,00"));
    QCOMPARE(m_dialogo->OperacaoForm, 0);
    QCOMPARE(barra(), QStringLiteral("1010"));
    QCOMPARE(m_alteracoes, 0);
    QVERIFY(!m_transf.alterada());
}

void TstFrmTransferencia::linhaMostradaDuranteNovo()
{
    // A listed entry shown by a click while a new one is typed is browsed: typing over it changes it.
    TransferenciaGravada(12, 30, QStringLiteral("-1"));
    abre(false, {0, 30, 0, 0});
    // Nothing is typed after New, so the click on the row brings no question.
    botao(frmTransferencia::BotaoNovo);
    clicaLinha(1);
    QCOMPARE(m_dialogo->cmbUsina()->Text(), QStringLiteral("Usina A"));
    QCOMPARE(m_dialogo->OperacaoForm, 0);
    QCOMPARE(barra(), QStringLiteral("1010"));
    quantidade(QStringLiteral("4500"));
    // Were the dialog still on a new entry, the save would add Usina A a second time or ask about
    // it. State 2 makes it replace the 30 by 45.
    QCOMPARE(m_dialogo->OperacaoForm, 2);
    QCOMPARE(barra(), QStringLiteral("0101"));
    botao(frmTransferencia::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kNaMina + QStringLiteral(" | Registro alterado.")});
    QCOMPARE(m_transf.matriz(), MatrizTransferencia{T::daMina(12, QStringLiteral("Usina A"), 45, kDono1)});
}

void TstFrmTransferencia::cadastrarUsina()
{
    CadastroUsinaTransferencia visto;
    qint64 gravada = 14;
    // Set before abre(), since the dialog hides the registration button when there is no hook.
    // Both variables are held by reference, so a later change of gravada alters what the next
    // click returns.
    frmTransferencia::DefineCadastroUsina([&visto, &gravada](QWidget*, const CadastroUsinaTransferencia& c) {
        visto = c;
        if (gravada != 0)
            RelatorioTeste(R1).linha(QStringLiteral("tb_Usina"),
                                     {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono1},
                                      {QStringLiteral("IdUsina"), gravada},
                                      {QStringLiteral("DescUsina"), QStringLiteral("Usina D")},
                                      {QStringLiteral("PropriedadeUsina"), QStringLiteral("T")}});
        // The id returned tells the dialog which plant to select. 0 means that none was stored.
        return gravada;
    });
    abre(false, {0, 100, 0, 0});
    QVERIFY(!campo(QStringLiteral("cmdUsina"))->isHidden());
    QTest::mouseClick(campo<QPushButton>(QStringLiteral("cmdUsina")), Qt::LeftButton);
    QCOMPARE(visto.origem, QStringLiteral("ProdBruta"));
    QCOMPARE(visto.titulo, kNaMina);
    QCOMPARE(visto.mina, QStringLiteral("Mina d'Oeste"));
    // The dialog was opened without a sale.
    QVERIFY(!visto.vendaVisivel);
    QCOMPARE(m_dialogo->cmbUsina()->Text(), QStringLiteral("Usina D"));
    QCOMPARE(m_dialogo->OperacaoForm, 1);
    // Undo is on after a registration even though the list is empty.
    QCOMPARE(barra(), QStringLiteral("0101"));

    // Nothing stored: no plant is chosen for it.
    gravada = 0;
    QTest::mouseClick(campo<QPushButton>(QStringLiteral("cmdUsina")), Qt::LeftButton);
    // The plant selected by the first registration does not stay selected either.
    QCOMPARE(m_dialogo->cmbUsina()->ListIndex(), -1);
    // The three stored plants and Usina D, which the first click stored.
    QCOMPARE(m_dialogo->cmbUsina()->ListCount(), 4);
}

void TstFrmTransferencia::usinaRenomeadaNoCadastro()
{
    // A listed plant renamed in the registration keeps its entry under its name now, so that the line's save finds
    // it; the entry is not taken for one the user changed.
    TransferenciaGravada(12, 30, QStringLiteral("-1"));
    frmTransferencia::DefineCadastroUsina([](QWidget*, const CadastroUsinaTransferencia&) {
        Sql(QStringLiteral("UPDATE tb_Usina SET DescUsina = 'Usina Alfa' WHERE IdUsina = 12"));
        // Returns 0 as no new plant was stored. The dialog must still read the plants again to
        // find the new name.
        return qint64(0);
    });
    abre(false, {0, 30, 0, 0});
    QTest::mouseClick(campo<QPushButton>(QStringLiteral("cmdUsina")), Qt::LeftButton);
    // The shared list already has the new name while the dialog is open, with plant number and
    // quantity untouched.
    QCOMPARE(m_transf.matriz(), MatrizTransferencia{T::daMina(12, QStringLiteral("Usina Alfa"), 30, kDono1)});
    QCOMPARE(m_dialogo->matriz(), m_transf.matriz());
    QVERIFY(grade().value(0).contains(QStringLiteral("Usina Alfa")));
    QVERIFY(!m_transf.alterada());
    QCOMPARE(m_alteracoes, 0);
}

void TstFrmTransferencia::saidaComEntrada_data()
{
    QTest::addColumn<bool>("guardada"); // the entry typed over a stored one, else a new one
    QTest::addColumn<QString>("saida");
    QTest::addColumn<int>("resposta"); // to "Salvar alterações?"
    // Two kinds of entry, two ways out and two answers make eight rows, with the Esc row a ninth.
    // The answer Yes is tried in mudaEntrada().
    for (const bool guardada : {false, true})
        for (const char* saida : {"Retornar", "title bar"}) {
            const char* entrada = guardada ? "stored entry changed" : "new entry";
            QTest::addRow("%s, %s, Não", entrada, saida)
                << guardada << QString::fromLatin1(saida) << int(platform::vbNo);
            QTest::addRow("%s, %s, Cancelar", entrada, saida)
                << guardada << QString::fromLatin1(saida) << int(platform::vbCancel);
        }
    // The answer is 0 because no question is expected.
    QTest::newRow("new entry, Esc drops it") << false << QStringLiteral("Esc") << 0;
}

// An entry typed and not saved is asked about on the way out by "Retornar" and the window's close; Esc drops it.
void TstFrmTransferencia::saidaComEntrada()
{
    QFETCH(bool, guardada);
    QFETCH(QString, saida);
    QFETCH(int, resposta);
    if (guardada)
        TransferenciaGravada(12, 30, QStringLiteral("-1"));
    abre(false, {0, 30, 0, 0});
    // A stored entry is shown with its plant as the dialog opens. A new one needs a plant chosen.
    if (!guardada)
        escolhe(QStringLiteral("Usina A"));
    quantidade(QStringLiteral("20"));
    // Kept as a number, so that the comparison at the end does not depend on how the field formats
    // its text after losing the focus.
    const double digitada = ValorNumerico(m_dialogo->txtQuantidade()->Text());
    const QList<TransferenciaUsinaMP> antes = m_transf.matriz();
    m_programa->mensagens().responde({resposta});
    if (saida == u"Retornar") {
        QTest::mouseClick(campo<QPushButton>(QStringLiteral("cmdRetornar")), Qt::LeftButton);
    } else if (saida == u"title bar") {
        // What the window system sends as the title bar's close button is pressed.
        QCloseEvent fecho;
        // Sent to the native window's QWindow, the path a real close takes, and not to the widget
        // by a direct call to close().
        QCoreApplication::sendEvent(m_dialogo->windowHandle(), &fecho);
    } else {
        // From the plant list: the quantity takes no Esc.
        QTest::keyClick(m_dialogo->cmbUsina()->cmbBox(), Qt::Key_Escape);
    }
    const bool pergunta = saida != u"Esc";
    QCOMPARE(mensagens(), pergunta ? QStringList{kNaMina + QStringLiteral(" | Salvar alterações?")} : QStringList{});
    // Only Cancelar keeps the dialog open. The 0 of the Esc row is no vbCancel, so there it must
    // have closed.
    QCOMPARE(m_dialogo->isVisible(), resposta == platform::vbCancel);
    // Neither way out stores the typed quantity: the list is empty for a new entry, or still holds
    // the stored 30.
    QCOMPARE(m_transf.matriz(), antes);
    QCOMPARE(m_alteracoes, 0);
    if (resposta == platform::vbCancel)
        QCOMPARE(ValorNumerico(m_dialogo->txtQuantidade()->Text()), digitada);
}

void TstFrmTransferencia::mudaEntrada_data()
{
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QString>("digitado"); // the quantity typed over the first entry's, none when empty
    QTest::addColumn<int>("resposta");     // to "Salvar alterações?"
    // With two entries in the list, Down, PageDown and Ctrl+End all lead from the first to the
    // second, so the four ways share the same expectations. Each has one row with nothing typed
    // and three with the possible answers, sixteen in all.
    for (const char* caminho : {"click", "Down", "PageDown", "Ctrl+End"}) {
        QTest::addRow("%s, nothing typed", caminho) << QString::fromLatin1(caminho) << QString() << 0;
        for (const auto& [resposta, nome] :
             {std::pair{int(platform::vbCancel), "Cancelar"}, std::pair{int(platform::vbNo), "Não"},
              std::pair{int(platform::vbYes), "Sim"}})
            QTest::addRow("%s, typed, %s", caminho, nome)
                << QString::fromLatin1(caminho) << QStringLiteral("9900") << resposta;
    }
}

// The list's row and the entry shown move together, by a click and by the keys alike; a quantity typed is asked about
// first: Cancelar stays on its entry with it, the list's row put back; Não drops it; Sim stores it and shows the entry
// chosen.
void TstFrmTransferencia::mudaEntrada()
{
    QFETCH(QString, caminho);
    QFETCH(QString, digitado);
    QFETCH(int, resposta);
    TransferenciaGravada(12, 30, QStringLiteral("-1"));
    TransferenciaGravada(11, 20, QStringLiteral("-1"));
    abre(false, {0, 50, 0, 0});
    GradeFlex* lista = m_dialogo->msfgTransferencia();
    QCOMPARE(m_dialogo->cmbUsina()->Text(), QStringLiteral("Usina A"));
    if (!digitado.isEmpty())
        quantidade(digitado);
    m_programa->mensagens().responde({resposta});
    if (caminho == u"click") {
        clicaLinha(2);
    } else {
        // The keys go to the list, so it needs the focus first. Getting it must not count as a
        // move.
        lista->visao()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(lista->visao(),
                        caminho == u"Down"       ? Qt::Key_Down
                        : caminho == u"PageDown" ? Qt::Key_PageDown
                                                 : Qt::Key_End,
                        caminho == u"Ctrl+End" ? Qt::ControlModifier : Qt::NoModifier);
    }
    // Read after the move, which is sound because both entries are treated at this mine and carry
    // the same caption.
    const QString pergunta = titulo() + QStringLiteral(" | Salvar alterações?");
    // Cancelar alone stays on the first entry. The rows without typing carry 0 and so move on like
    // No and Yes.
    const bool fica = resposta == platform::vbCancel;
    QStringList ditas;
    if (!digitado.isEmpty())
        ditas << pergunta;
    // The question comes first and the confirmation of the save after it.
    if (resposta == platform::vbYes)
        ditas << titulo() + QStringLiteral(" | Registro alterado.");
    QCOMPARE(mensagens(), ditas);
    QCOMPARE(lista->linhaAtual(), fica ? 1 : 2);
    QCOMPARE(m_dialogo->cmbUsina()->Text(), fica ? QStringLiteral("Usina A") : QStringLiteral("Usina B"));
    // The 99,00 survives only in the field of the entry not left. In the other cases the field
    // shows Usina B's own 20,00.
    QCOMPARE(m_dialogo->txtQuantidade()->Text(), fica ? QStringLiteral("99,00") : QStringLiteral("20,00"));
    QCOMPARE(m_dialogo->temAlteracoes(), fica);
    // The first entry takes the 99,00 only with Yes. With Cancelar the typed value is in the field
    // but not in the list, which still reads 30,00.
    QCOMPARE(grade().value(0), resposta == platform::vbYes ? QStringLiteral("1|Usina A|99,00|SIM")
                                                           : QStringLiteral("1|Usina A|30,00|SIM"));
}

// Makes the main function with a QApplication, which the widgets need. The class is declared in a
// .cpp file, so its generated meta-object code is included after it.
QTEST_MAIN(TstFrmTransferencia)
#include "tst_frmtransferencia.moc"
