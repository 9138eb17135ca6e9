// The deletion confirmation as the deleting screens show it: each kind's two sentences built from the
// item's parts, the chapters listed for it over a small report (substances of a process, sources and
// movements in a municipality), the answer left in the protocol variable, Cancel holding the focus and
// Esc doing nothing, the blinking sign; and the small warning dialog.
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "core/ExclusaoDependentes.h"
#include "core/ModulosAfetados.h"
#include "core/frmAviso2.h"
#include "core/frmMsgExclusao.h"

#include "AjudaTela.h"
#include "ProgramaTeste.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace zev;

namespace {

// The INSERTs in initTestCase spell this key out as a literal. Changing it here alone would leave
// the dialog asking about a report that has no rows.
const QString kRelatorio = QStringLiteral("11.111.111/0001-11");
// The open report, whose key the deleting screen passes to the dialog.
const ChaveRelatorio kAberto{kRelatorio, QStringLiteral("2008")};
const QString kOutroRelatorio = QStringLiteral("22.222.222/0001-22");

// Both ends are included, so faixa(6, 10) gives 6, 7, 8, 9, 10. It gives an empty list when de is
// greater than ate.
QList<int> faixa(int de, int ate)
{
    QList<int> l;
    for (int i = de; i <= ate; ++i)
        l << i;
    return l;
}

// Turns zero-based positions in CapitulosExclusao() into the texts the list box should show. The
// order of the indices is kept, so expected lists must be written in the order the dialog lists
// them, and an index past the end is a programming error for at().
QStringList capitulos(const QList<int>& indices)
{
    QStringList textos;
    for (int i : indices)
        textos << CapitulosExclusao().at(i);
    return textos;
}

} // namespace

// The tests share one database and the global g. A test that changes either must restore it or set
// what it needs itself, because Qt Test runs the slots one after another in declaration order on
// the same object.
class TstMsgExclusao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these slots by name: initTestCase runs before the first test, cleanupTestCase
    // after the last, and a slot ending in _data supplies the rows for the test of the same name.
    // Renaming one of a pair breaks the link without a compile error.
    void initTestCase();
    void cleanupTestCase();
    void textosECapitulos_data();
    void textosECapitulos();
    void partesDoItem();
    void resposta_data();
    void resposta();
    void sinalPisca();
    void falhaDaVerificacao();
    void aviso();
    void dependentes_data();
    void dependentes();

private:
    // Lives from initTestCase to cleanupTestCase, so its recorded messages pile up across tests. A
    // test that counts them must clear them or note the count first.
    std::unique_ptr<teste::ProgramaTeste> m_programa;
};

void TstMsgExclusao::initTestCase()
{
    m_programa = std::make_unique<teste::ProgramaTeste>();
    // Processes of the open report: water only, mining only, both, no substance; the other report's
    // process with the same number holds a mining substance, which must not count.
    teste::ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev, Nome) VALUES"
        " ('11.111.111/0001-11', '2008', 'Mineração Um'), ('22.222.222/0001-22', '2008', 'Mineração Dois')"));
    // Processes are stored as bare digits with the year in its own column, while the items in the
    // rows below are written like 844.485/1999. The lookup therefore has to match "844485" and
    // "1999" from that one text.
    teste::ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM) VALUES"
        " ('11.111.111/0001-11', '2008', '844485', '1999'), ('11.111.111/0001-11', '2008', '100001', '2000'),"
        " ('11.111.111/0001-11', '2008', '100002', '2000'), ('11.111.111/0001-11', '2008', '100003', '2000'),"
        " ('22.222.222/0001-22', '2008', '844485', '1999')"));
    // Substances 4 and 5 count as water and 1 as mining; process 100003 gets no row here. The last
    // row belongs to the other report: a query that ignored the report key would find substance 1
    // for 844485/1999 and turn the "water only" rows into "both".
    teste::ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_Substancia_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdSubstancia) VALUES"
        " ('11.111.111/0001-11', '2008', '844485', '1999', 4), ('11.111.111/0001-11', '2008', '844485', '1999', 5),"
        " ('11.111.111/0001-11', '2008', '100001', '2000', 1),"
        " ('11.111.111/0001-11', '2008', '100002', '2000', 1), ('11.111.111/0001-11', '2008', '100002', '2000', 4),"
        " ('22.222.222/0001-22', '2008', '844485', '1999', 1)"));
    // Process 100.002/2000: a source in Mesquita (RJ) and in Acrelândia, movements in Olho d'Água das
    // Flores and in Acrelândia.
    teste::ProgramaTeste::executa(QStringLiteral(
        "INSERT INTO tb_Agua_Mineral_VELM_Fonte_Captacao"
        " (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, VELM, AnoVELM, IdMunicipio, IdFonteCaptacao) VALUES"
        " ('11.111.111/0001-11', '2008', 1, '100002', '2000', 3633, 1),"
        " ('11.111.111/0001-11', '2008', 1, '100002', '2000', 1, 2)"));
    // Municipality 1 occurs both here and among the sources above, which is what gives the "21:
    // both" row its two groups of chapters. Municipality 83 has a movement but no source.
    teste::ProgramaTeste::executa(
        QStringLiteral("INSERT INTO tb_Mov_Producao_Bruta_Minerio"
                       " (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, IdMinerio) VALUES"
                       " ('11.111.111/0001-11', '2008', 1, '100002', '2000', 83, 583),"
                       " ('11.111.111/0001-11', '2008', 1, '100002', '2000', 1, 583)"));
}

void TstMsgExclusao::cleanupTestCase()
{
    m_programa.reset();
}

// clang-format off
void TstMsgExclusao::textosECapitulos_data()
{
    // The names must match the QFETCH calls in textosECapitulos, and the values of each row follow
    // this column order. The indices are compared in each row, even when both texts are left
    // empty.
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("aviso"); // empty: not compared
    QTest::addColumn<QString>("pergunta");
    QTest::addColumn<QList<int>>("indices");

    // Expands to 1, 4, 6 to 10, 13, 16 to 22 and 25.
    const QList<int> lavraUsina = QList<int>{1, 4} + faixa(6, 10) + QList<int>{13} + faixa(16, 22) + QList<int>{25};
    const QList<int> aguaProcesso = faixa(28, 30) + faixa(32, 36) + QList<int>{38};
    // The water chapters of a process without 28 and 33.
    const QList<int> aguaMunicipio = QList<int>{29, 30, 32} + faixa(34, 36) + QList<int>{38};
    // The mining chapters of a process without 1, 4 and 16.
    const QList<int> movimentacao = faixa(6, 10) + QList<int>{13} + faixa(17, 22) + QList<int>{25};
    const QList<int> mina = QList<int>{4} + movimentacao;

    QTest::newRow("1: water only")
        << 1 << "844.485/1999"
        << "Caso haja informações, direta ou indiretamente associadas ao VELM: 844.485/1999, nos formulários abaixo "
           "relacionados, estas serão excluídas."
        << "Deseja prosseguir a exclusão do VELM: 844.485/1999 e das demais informações a ele associadas?"
        << QList<int>{0} + aguaProcesso;
    // Kind 2 lists the same chapters as kind 1 for the same process, less chapter 0.
    QTest::newRow("2: water only") << 2 << "844.485/1999"
                                   << ""
                                   << "" << aguaProcesso;
    QTest::newRow("1: mining only") << 1 << "100.001/2000"
                                    << ""
                                    << "" << QList<int>{0} + lavraUsina;
    QTest::newRow("2: mining only") << 2 << "100.001/2000"
                                    << ""
                                    << "" << lavraUsina;
    // The mining chapters come first and the water ones after. As the first group ends at 25 and
    // the second starts at 28, the list stays in ascending order.
    QTest::newRow("1: both") << 1 << "100.002/2000"
                             << ""
                             << "" << QList<int>{0} + lavraUsina + aguaProcesso;
    // With no substance to tell water from mining, nothing is narrowed down and the whole list of
    // 42 chapters, 0 to 41, is shown.
    QTest::newRow("1: no substance") << 1 << "100.003/2000"
                                     << ""
                                     << "" << faixa(0, 41);
    QTest::newRow("3: blanks removed")
        << 3 << "Mina D'Ouro  "
        << "Caso haja informações, direta ou indiretamente associadas à Mina: Mina D'Ouro, nos formulários abaixo "
           "relacionados, estas serão excluídas."
        << "Deseja prosseguir a exclusão da Mina: Mina D'Ouro e das demais informações a ele associadas?"
        << faixa(1, 22) + QList<int>{25, 41};
    QTest::newRow("5")
        << 5 << "Mina Velha"
        << "Caso haja informações, direta ou indiretamente associadas à Mina: Mina Velha e ao(s) seu(s) "
           "Minério(s), nos formulários abaixo relacionados, estas serão excluídas."
        << "Deseja prosseguir a exclusão da Mina: Mina Velha, Minério(s) e demais informações associadas?" << mina;
    // Splitting at "*" gives "Mina A ", "844.485/1999" and " Hematita ". The first loses its blank
    // but the last does not, hence the two blanks after "Minério:" and the one before the comma in
    // the expected text.
    QTest::newRow("6: the last part keeps its blanks")
        << 6 << "Mina A *844.485/1999* Hematita "
        << "Caso haja informações, direta ou indiretamente associadas à Mina: Mina A, ao VELM: 844.485/1999 e ao "
           "Minério:  Hematita , nos formulários abaixo relacionados, estas serão excluídas."
        << "Deseja prosseguir a exclusão da Reserva Mineral da Mina: Mina A, do VELM: 844.485/1999, do Minério:  "
           "Hematita  e das demais informações a ele associadas?"
        << movimentacao;
    // Unlike kind 3, the item is not trimmed. Its two trailing blanks stand before the comma in
    // the first sentence, and in the second they join the sentence's own blank to make three
    // before "e".
    QTest::newRow("8: the item as it is")
        << 8 << "12.345.678/0001-90  "
        << "Caso haja informações, direta ou indiretamente associadas ao Proprietário de Usina: 12.345.678/0001-90  , "
           "nos formulários abaixo relacionados, estas serão excluídas."
        << "Deseja prosseguir a exclusão do Proprietário de Usina: 12.345.678/0001-90   e das demais informações a ele "
           "associadas?"
        << faixa(16, 27) + QList<int>{41};
    // The split stops after two parts, so the second "*" stays in the plant's name. The blanks
    // around the first "*" are dropped: "12.345.678/0001-90" and "Usina * Norte".
    QTest::newRow("9: the plant takes every further *")
        << 9 << "12.345.678/0001-90 * Usina * Norte"
        << "Caso haja informações, direta ou indiretamente associadas ao Proprietário de Usina: 12.345.678/0001-90 e à "
           "Usina: Usina * Norte, nos formulários abaixo relacionados, estas serão excluídas."
        << "Deseja prosseguir a exclusão da Usina: Usina * Norte e das demais informações a ele associadas?"
        << faixa(17, 27) + QList<int>{41};
    // The item has four parts, but the sentences use the last three. The owner must still be
    // present, or the plant would be read from the wrong position.
    QTest::newRow("11: the owner is not shown")
        << 11 << "12.345.678/0001-90*Usina Sul*Hematita*Sinter"
        << "Caso haja informações, direta ou indiretamente associadas à Usina: Usina Sul, ao Minério: Hematita, e ao "
           "Produto Beneficiado: Sinter, nos formulários abaixo relacionados, estas serão excluídas."
        << "Deseja prosseguir a exclusão da Movimentação de Produção Beneficiada da Usina: Usina Sul, do Minério: "
           "Hematita, do Produto Beneficiado: Sinter e das demais informações a ele associadas?"
        << faixa(19, 22) + QList<int>{25};
    QTest::newRow("12: the water technicians' entry, not the mine's") << 12 << "Fonte Azul"
                                                                      << ""
                                                                      << "" << faixa(28, 41);
    // The item gives the process first and the substance second, while the sentences name them the
    // other way round.
    QTest::newRow("20: mineral water")
        << 20 << "844.485/1999*ÁGUA MINERAL (L)"
        << "Caso haja informações, direta ou indiretamente associadas à Substância: ÁGUA MINERAL (L) do VELM: "
           "844.485/1999, nos formulários abaixo relacionados, estas serão excluídas."
        << "Deseja prosseguir a exclusão da Substância: ÁGUA MINERAL (L) do VELM: 844.485/1999 e das demais "
           "informações a ele associadas?"
        << aguaMunicipio;
    // The blanks around "*" must go before the substance name is compared; with a leading blank it
    // would not match and the mining chapters would be listed.
    QTest::newRow("20: table water") << 20 << "844.485/1999 * ÁGUA POTÁVEL DE MESA (L)"
                                     << ""
                                     << "" << aguaMunicipio;
    // The name in the item decides, compared with letter case. The database holds only water
    // substances for 844.485/1999, yet the mining chapters are expected here.
    QTest::newRow("20: another letter case is mining") << 20 << "844.485/1999*Água Mineral (L)"
                                                       << ""
                                                       << "" << mina;
    QTest::newRow("20: a * inside the substance")
        << 20 << "100.001/2000*OURO*PÓ"
        << "Caso haja informações, direta ou indiretamente associadas à Substância: OURO*PÓ do VELM: 100.001/2000, nos "
           "formulários abaixo relacionados, estas serão excluídas."
        << "" << mina;
    // The municipality comes as state, hyphen, name. Process 100.002/2000 has a source in Mesquita
    // but no movement, so just the water chapters are listed.
    QTest::newRow("21: a source there")
        << 21 << "100.002/2000*RJ-Mesquita"
        << "Caso haja informações, direta ou indiretamente associadas ao Município: RJ-Mesquita do VELM: 100.002/2000, "
           "nos formulários abaixo relacionados, estas serão excluídas."
        << "Deseja prosseguir a exclusão do Município: RJ-Mesquita do VELM: 100.002/2000 e das demais informações a "
           "ele associadas?"
        << aguaMunicipio;
    // The state takes part in the lookup. The source is in RJ, so MG-Mesquita finds neither source
    // nor movement and the full list is shown.
    QTest::newRow("21: the same name in another state") << 21 << "100.002/2000*MG-Mesquita"
                                                        << ""
                                                        << "" << faixa(0, 41);
    // The apostrophe has to reach the lookup intact; placed raw inside a quoted SQL literal it
    // would end the string early and the check would fail.
    QTest::newRow("21: an apostrophe, a movement there") << 21 << "100.002/2000*AL-Olho d'Água das Flores"
                                                         << ""
                                                         << "" << movimentacao;
    QTest::newRow("21: both") << 21 << "100.002/2000*AC-Acrelândia"
                              << ""
                              << "" << movimentacao + aguaMunicipio;
    // Acrelândia has a source and a movement, but both belong to 100.002/2000. The lookup must
    // therefore filter by process as well as by municipality.
    QTest::newRow("21: another process") << 21 << "100.001/2000*AC-Acrelândia"
                                         << ""
                                         << "" << faixa(0, 41);
    // The five parts are mine, process, municipality, ore and plant. The first sentence uses them
    // all, the second just the ore and the plant.
    QTest::newRow("27")
        << 27 << "Mina A*844.485/1999*Itabira*Hematita*Usina Sul"
        << "Caso haja informações, direta ou indiretamente associadas à Transferência do Minério: Hematita para a "
           "Usina: Usina Sul proveniente da Mina: Mina A do VELM: 844.485/1999 no Município: Itabira, nos formulários "
           "abaixo relacionados, estas serão excluídas."
        << "Deseja prosseguir a exclusão da Transferência do Minério: Hematita para a Usina: Usina Sul e das demais "
           "informações a ele associadas?"
        << faixa(17, 22) + QList<int>{25};
    // The item "qualquer" appears in neither sentence. The 844.485/1999 in the expected texts is
    // part of the dialog's own initial wording, not something taken from this row.
    QTest::newRow("17: unused kind keeps the initial texts")
        << 17 << "qualquer"
        << "Caso haja informações, direta ou indiretamente associadas ao VELM: 844.485/1999, nos formulários abaixo "
           "relacionados, estas serão excluídas."
        << "Deseja prosseguir a exclusão do VELM: 844.485/1999 e das demais informações a ele associadas?"
        << faixa(0, 41);
}
// clang-format on

void TstMsgExclusao::textosECapitulos()
{
    QFETCH(int, tipo);
    QFETCH(QString, item);
    QFETCH(QString, aviso);
    QFETCH(QString, pergunta);
    QFETCH(QList<int>, indices);
    // The dialog's constructor takes just the report key; kind and item reach it through g, so
    // both must be set before it is built.
    g.gintTipoExclusao = tipo;
    g.gstrItemExclusao = item;

    frmMsgExclusao dialogo(kAberto);

    // Checked first, because after a failed load the texts and the list would say nothing about
    // the kind under test.
    QVERIFY(!dialogo.erroCarga());
    if (!aviso.isEmpty())
        QCOMPARE(dialogo.lblMsgExclusao()->text(), aviso);
    if (!pergunta.isEmpty())
        QCOMPARE(dialogo.lblConfirmaExclusao()->text(), pergunta);
    QCOMPARE(teste::Itens(dialogo.lstMsgExclusao()), capitulos(indices));
}

void TstMsgExclusao::partesDoItem()
{
    // An item with fewer "*" than the kind needs leaves the missing parts empty.
    QCOMPARE(frmMsgExclusao::PartesItem(7, QStringLiteral("Mina A*844.485/1999")),
             (QStringList{QStringLiteral("Mina A"), QStringLiteral("844.485/1999"), QString(), QString()}));
    // Kind 24 has four parts, so the fourth takes the rest, "d * e", with its inner \"*\" and
    // blanks kept and its outer blanks removed.
    QCOMPARE(frmMsgExclusao::PartesItem(24, QStringLiteral(" a * b * c * d * e ")),
             (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d * e")}));
}

// clang-format off
void TstMsgExclusao::resposta_data()
{
    QTest::addColumn<QString>("acao");
    QTest::addColumn<bool>("confirmada");
    QTest::newRow("Confirmar Exclusão") << "confirmar" << true;
    QTest::newRow("Cancelar") << "cancelar" << false;
    QTest::newRow("Enter presses Cancel, which has the focus") << "enter" << false;
    // The expected answer is true because the test clicks the confirm button after Esc. Had Esc
    // cancelled the dialog, the answer would be false.
    QTest::newRow("Esc does nothing") << "esc" << true;
}
// clang-format on

void TstMsgExclusao::resposta()
{
    QFETCH(QString, acao);
    QFETCH(bool, confirmada);
    // Starts at the opposite of the expected answer, so the later comparison passes only if the
    // dialog really wrote the variable.
    g.gblnConfirmaExclusao = !confirmada;
    // The handler has to be registered before Confirma is called, since that call blocks until the
    // modal dialog closes.
    QObject contexto;
    teste::AoMostrarModal(
        &contexto,
        [acao](QWidget* modal) {
            auto* dialogo = qobject_cast<frmMsgExclusao*>(modal);
            QVERIFY(dialogo);
            // Checked before any key or click, since the focus on Cancel is what makes Enter a
            // refusal.
            QCOMPARE(dialogo->focusWidget(), dialogo->cmdCancelar());
            if (acao == QLatin1String("confirmar")) {
                dialogo->cmdConfirmarExclusao()->click();
            } else if (acao == QLatin1String("cancelar")) {
                dialogo->cmdCancelar()->click();
            } else if (acao == QLatin1String("enter")) {
                QTest::keyClick(dialogo->cmdCancelar(), Qt::Key_Return);
            } else {
                // A plain QDialog closes on Esc, so the dialog must swallow the key. The click
                // that follows is what lets Confirma return.
                QTest::keyClick(dialogo, Qt::Key_Escape);
                QVERIFY(dialogo->isVisible());
                dialogo->cmdConfirmarExclusao()->click();
            }
        },
        true);

    // The answer comes back twice, as the return value and in g, and the two must agree. Confirma
    // also stores the kind in g itself, which is why the test does not set it.
    QCOMPARE(frmMsgExclusao::Confirma(kAberto, 3, QStringLiteral("Mina Grande"), nullptr), confirmada);
    QCOMPARE(g.gblnConfirmaExclusao, confirmada);
    QCOMPARE(g.gintTipoExclusao, 3);
    QVERIFY(!QApplication::activeModalWidget());
}

void TstMsgExclusao::sinalPisca()
{
    g.gintTipoExclusao = 3;
    g.gstrItemExclusao = QStringLiteral("Mina");
    frmMsgExclusao dialogo(kAberto);
    QCOMPARE(dialogo.Timer1()->interval(), 750);
    QVERIFY(dialogo.Timer1()->isActive());
    QList<bool> visivel;
    for (int tique = 0; tique < 5; ++tique) {
        // Uses isHidden rather than isVisible because the dialog is never shown here, and a child
        // of an unshown window is not visible whatever its own state.
        QCOMPARE(dialogo.imgAtencao()->isHidden(), dialogo.lblAtencao()->isHidden());
        visivel << !dialogo.lblAtencao()->isHidden();
        // The slot is called by hand, so the test does not wait 750 ms per step. Each state is
        // recorded before its tick.
        dialogo.Timer1_Timer();
    }
    // The first tick leaves the sign shown and the alternation starts with the second: shown at
    // first, shown after tick 1, hidden after 2, shown after 3, hidden after 4.
    QCOMPARE(visivel, (QList<bool>{true, true, false, true, false}));
}

void TstMsgExclusao::falhaDaVerificacao()
{
    // Renaming the table makes the substance query of kind 1 fail while the rest of the database
    // stays usable.
    teste::ProgramaTeste::executa(QStringLiteral("ALTER TABLE tb_Substancia_VELM_Minerador RENAME TO tb_fora"));
    m_programa->mensagens().limpa();
    // Preset to a confirmation, so a Confirma that merely handed back the old value would be
    // caught below.
    g.gblnConfirmaExclusao = true;
    QObject contexto;
    teste::AoMostrarModal(&contexto, [](QWidget* modal) {
        // Closed before QFAIL, which returns from the lambda at once; a dialog left open would
        // keep Confirma from returning.
        modal->close();
        QFAIL("the dialog was shown although its check failed");
    });
    const bool confirmada = frmMsgExclusao::Confirma(kAberto, 1, QStringLiteral("844.485/1999"), nullptr);
    // Renamed back before the checks, because a failed QVERIFY leaves the function immediately and
    // the tables would stay broken for the tests that follow.
    teste::ProgramaTeste::executa(QStringLiteral("ALTER TABLE tb_fora RENAME TO tb_Substancia_VELM_Minerador"));

    QVERIFY(!confirmada);
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(platform::vbCritical));
    QVERIFY(m_programa->mensagens().ultima().text.contains(QLatin1String("tb_Substancia_VELM_Minerador")));
}

// A record with data resting on it: the dialog is asked only when there are some, its answer is whether the delete
// takes them along; a failed reading is shown under the screen's title and stops the delete without asking.
void TstMsgExclusao::dependentes_data()
{
    QTest::addColumn<int>("existem"); // 0 none, 1 some, -1 the reading fails
    QTest::addColumn<QString>("acao");
    // Whether the delete goes on and whether it takes dependents along are separate answers:
    // without dependents it goes on with nothing to take, and after a confirmation both are true.
    QTest::addColumn<bool>("prossegue");
    QTest::addColumn<bool>("cascata");
    QTest::newRow("sem dependentes") << 0 << QString() << true << false;
    QTest::newRow("confirmada") << 1 << QStringLiteral("confirmar") << true << true;
    QTest::newRow("cancelada") << 1 << QStringLiteral("cancelar") << false << false;
    QTest::newRow("erro") << -1 << QString() << false << false;
}

void TstMsgExclusao::dependentes()
{
    QFETCH(int, existem);
    QFETCH(QString, acao);
    QFETCH(bool, prossegue);
    QFETCH(bool, cascata);
    // Messages are not cleared between rows, so the check below compares against this count: one
    // more in the row with the failed reading, the same number in the others.
    const int antes = m_programa->mensagens().quantidade();
    bool dialogo = false;
    QObject contexto;
    if (existem == 1)
        teste::AoMostrarModal(
            &contexto,
            [acao, &dialogo](QWidget* modal) {
                auto* msg = qobject_cast<frmMsgExclusao*>(modal);
                QVERIFY(msg);
                dialogo = true;
                (acao == QLatin1String("confirmar") ? msg->cmdConfirmarExclusao() : msg->cmdCancelar())->click();
            },
            true);
    // Stands in for the screen's own query. It returns false with the error filled in when the
    // reading fails, and otherwise returns true with the finding in tem.
    const auto leitura = [existem](bool& tem, QSqlError* erro) {
        if (existem < 0) {
            *erro = QSqlError(QStringLiteral("driver"), QStringLiteral("no such table"), QSqlError::StatementError,
                              QStringLiteral("1"));
            return false;
        }
        tem = existem == 1;
        return true;
    };
    // Starts at the opposite of the expected value, so the function must write it in each row,
    // including after a cancel or a failed reading.
    bool leva = !cascata;
    QCOMPARE(ConfirmaExclusaoDependentes(kAberto, 5, QStringLiteral("Mina Grande"), QStringLiteral("Minério/Geologia"),
                                         leitura, nullptr, &leva),
             prossegue);
    QCOMPARE(leva, cascata);
    QCOMPARE(dialogo, existem == 1);
    // Kind 5 reaches g only by way of the dialog, so its absence shows that the question was not
    // asked.
    QCOMPARE(g.gintTipoExclusao == 5, existem == 1);
    QCOMPARE(m_programa->mensagens().quantidade(), antes + (existem < 0 ? 1 : 0));
    if (existem < 0) {
        QCOMPARE(m_programa->mensagens().ultima().title, QStringLiteral("Minério/Geologia"));
        QCOMPARE(m_programa->mensagens().ultima().icon(), int(platform::vbCritical));
    }
    // Without this reset the 5 left by one row would make the next row look as if its dialog had
    // been asked.
    g.gintTipoExclusao = 0;
}

void TstMsgExclusao::aviso()
{
    frmAviso2 primeiro;
    primeiro.lblMensagem()->setText(QStringLiteral("O VELM 844.485/1999 pertence ao grupamento do VELM 100.001/2000."));
    // Read before the first tick, while the heading still has its initial colour, to serve as the
    // reference for both dialogs.
    const QColor normal = primeiro.corAtencao();
    QCOMPARE(primeiro.tmrTempo()->interval(), 700);
    primeiro.tmrTempo_Timer();
    QCOMPARE(primeiro.corAtencao(), QColor(255, 0, 0));
    primeiro.tmrTempo_Timer();
    QCOMPARE(primeiro.corAtencao(), normal);
    // This third tick leaves the first dialog red. If the colour were shared between openings, the
    // one shown by Mostra would start red and fail its check.
    primeiro.tmrTempo_Timer();

    // Each opening is a fresh dialog: its own message, the heading in the normal colour, Enter closes it.
    QObject contexto;
    // Registered before Mostra, which returns once the dialog is closed; the Enter key at the end
    // of the handler does that.
    teste::AoMostrarModal(
        &contexto,
        [normal](QWidget* modal) {
            auto* aberto = qobject_cast<frmAviso2*>(modal);
            QVERIFY(aberto);
            QCOMPARE(aberto->lblMensagem()->text(), QStringLiteral("Segunda mensagem"));
            QCOMPARE(aberto->corAtencao(), normal);
            QCOMPARE(aberto->windowTitle(), QString());
            QTest::keyClick(aberto->cmdOk(), Qt::Key_Return);
        },
        true);
    frmAviso2::Mostra(QStringLiteral("Segunda mensagem"));
    QVERIFY(!QApplication::activeModalWidget());
}

// The Q_OBJECT class is defined in a .cpp, so the moc output has to be included after it; without
// that the class's meta-object code would be missing at link time.
QTEST_MAIN(TstMsgExclusao)
#include "tst_msgexclusao.moc"
