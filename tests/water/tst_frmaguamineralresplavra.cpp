// The mineral-water technician screen driven as the user drives it: a technician typed for a complex (the mine
// periods of the same table left out of the list and untouched), a technician found by CPF from another
// declarant's report, the period refusals in the complex screen's words, a period found stored, a change of the
// person, leaving with changes; and the data of a complex's period (the unit's column, a stored period refused).
#include "../mining/BaseTecnicoLavra.h"
#include "AjudaTela.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/CampoMascara.h"
#include "controls/GradeLista.h"
#include "controls/MarcasFalha.h"
#include "controls/UCComboBox.h"
#include "water/tecnico/frmAguaMineralRespLavra.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

// The tests compare this and the texts below with what the screen shows, so a changed word or
// accent in a message fails them.
const QString k109 = QStringLiteral("Campo obrigatório não informado.");
// Asked when the CPF already has a period in the open report, whether at a complex or at a mine:
// periodoJaArmazenado has the first case, dadosDoRelatorioNaoAbremDialogo the second.
const QString kJaCadastrado = QStringLiteral(
    "O Responsável Técnico pela Execução da Lavra informado já está cadastrado. Deseja recuperar os dados?");
// Asked when the CPF is known from another declarant's report and has no period in the open one,
// as in cpfDeOutroRelatorio.
const QString k185 = QStringLiteral(
    "Já existem dados cadastrados para este CPF na base de dados deste aplicativo. Deseja recuperá-los?");
// Complex 1 sorts after complex 2 by name ("Fonte" after "Balneário"), so a list ordered by name
// cannot be mistaken for one ordered by number. ordemDaLista rests on this.
const QString kFonte = QStringLiteral("Fonte d'Água Clara");
const QString kBalneario = QStringLiteral("Balneário Sul");

// The report's complexes, and a mine whose periods share the table.
void RelatorioComComplexos(const ChaveRelatorio& r)
{
    RelatorioComMinas(r);
    // The complexes take numbers 1 and 2, which the tests also use for mines. A row is therefore
    // told apart by which of IdMina and IdAguaMineral is filled in, not by the number alone.
    for (const auto& [id, nome] : {std::pair{1, kFonte}, std::pair{2, kBalneario}})
        RelatorioTeste(r).linha(QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
                                {{QStringLiteral("IdAguaMineral"), id},
                                 {QStringLiteral("DescAguaMineral"), nome},
                                 {QStringLiteral("IdMunicipio"), 1346}});
}

// Gives one text a row with the columns joined by "|", such as
// "2|529.982.247-25|2008-03-01|2008-10-31|3", the last being the stored code of the frequency.
// IdMina IS NULL leaves the mines' periods out. There is no filter by declarant, so complexes'
// periods of R3 come back together with those of R1.
QStringList PeriodosDosComplexos()
{
    // The final date in the ordering settles rows that share complex and start: in
    // cpfDeOutroRelatorio the period ending 2008-06-30 comes before the one ending 2008-12-31.
    return Linhas(QStringLiteral(
        "SELECT IdAguaMineral, ResponsavelTecnicoLavraCPF, ResponsavelTecnicoLavraPeriodoInicial, "
        "ResponsavelTecnicoLavraPeriodoFinal, ResponsavelTecnicoLavraFrequenciaAssistencia "
        "FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra WHERE IdMina IS NULL "
        "ORDER BY IdAguaMineral, ResponsavelTecnicoLavraPeriodoInicial, ResponsavelTecnicoLavraPeriodoFinal"));
}

// Holds the screen it was built with, so a test that closes the screen and opens it again needs a
// second Maos for the new one.
struct Maos : Teclado {
    explicit Maos(TelaCapitulo* t) : Teclado{t} {}
    QString texto(const QString& nome) const { return campo<QLineEdit>(nome)->text(); }
    // Types a value and leaves the field. Leaving is what makes the screen look up a CPF or check
    // a date, so any answer to a question must be queued before this call. Tests that need the
    // field not yet left call digita instead.
    void preenche(const QString& nome, const QString& valor) const
    {
        digita(nome, valor);
        // The key goes to whatever widget has the focus at that moment, not to the field by name.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // What a technician stored nowhere needs besides the key.
    void restante() const
    {
        // MENSAL is stored as 3, which is the last column tecnicoNoComplexo expects in the
        // period's row.
        escolhe(QStringLiteral("cmbFrequencia"), QStringLiteral("MENSAL"));
        digita(QStringLiteral("txtRespEndereco"), QStringLiteral("rua da fonte"));
        escolhe(QStringLiteral("cmbRespUFResp"), QStringLiteral("MG"));
        escolhe(QStringLiteral("cmbRespMunicipio"), QStringLiteral("Abaeté"));
        digita(QStringLiteral("mskRespCEP"), QStringLiteral("30100000"));
    }
};

} // namespace

// Each test starts from the base and window that init makes anew and opens the screen itself. Rows
// a test needs on opening have to be written before abre(), since the screen shows what it finds
// stored at that point.
class TstFrmAguaMineralRespLavra : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void tecnicoNoComplexo();
    void cpfDeOutroRelatorio();
    void recusasDoPeriodo_data();
    void recusasDoPeriodo();
    void periodoJaArmazenado();
    void alteracao();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void periodoGravadoRecusado();
    void ordemDaLista();
    void focoSemDigitar();
    void outroComplexoENovoDesfeito();
    void cpfNaoDeixadoAoSalvar();
    void marcasSaemAoMostrar();
    void exclusaoGuardaPessoaDaMina();
    void periodoSumidoNaAlteracao();
    void periodoArmazenadoNaoAoSalvar();
    void enderecoAparado();
    void dadosDoRelatorioNaoAbremDialogo();

private:
    // The screen is opened for R1 in these tests; R3 serves as the other declarant's report, whose
    // rows must neither be listed nor changed.
    frmAguaMineralRespLavra* abre() { return m_janela->abre<frmAguaMineralRespLavra>(R1); }
    // Reading the messages does not empty them, so a test may call this several times for the same
    // step. Before checking a later step, call limpa() on the messages or the earlier ones are
    // still counted.
    QStringList textos() const { return Textos(m_programa->mensagens()); }

    // Declared before the window so that, should cleanup not reset them, the window is still
    // destroyed first: members go in the reverse of their declaration.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
};

// The program comes first, then the stored rows, then the window; cleanup takes the window and the
// program down in the reverse order.
void TstFrmAguaMineralRespLavra::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    RelatorioComComplexos(R1);
    // R3 gets the same complex numbers as R1, so a statement that forgot the report's key would
    // reach the wrong declarant's rows and show up in the comparisons.
    RelatorioComComplexos(R3);
    m_janela = std::make_unique<JanelaTeste>();
}

void TstFrmAguaMineralRespLavra::cleanup()
{
    // The window goes while the program still exists, because it may still hold an open screen.
    m_janela.reset();
    m_programa.reset();
}

// Follows one new period from the keyboard to the table, then to the list, then back into a screen
// opened again.
void TstFrmAguaMineralRespLavra::tecnicoNoComplexo()
{
    // A period of the same technician at a mine of the report: not listed here, never touched.
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    // Without the last argument the period belongs to mine 1; with true, as in other tests, the
    // same number means complex 1.
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-12-31"));
    // MARIA is the only person stored here, so she alone gets a stamp. The query after the save
    // can then tell "kept" (IS NULL gives 0) from "not written" for the new person (IS NULL gives
    // 1).
    Sql(QStringLiteral("UPDATE tb_Responsavel_Tecnico_Lavra SET UltimaAtualizacao = '2008-05-05 10:00:00'"));
    frmAguaMineralRespLavra* tela = abre();
    Maos maos(tela);
    QCOMPARE(tela->objectName(), QStringLiteral("frmAguaMineralRespLavra"));
    QCOMPARE(maos.campo<QLabel>(QStringLiteral("lblMina"))->text(),
             QStringLiteral("Complexo de Envasamento e/ou Balneário:"));
    // 0100 is what an untouched new record shows, and 1010 a stored period with no change. With
    // just a mine's period in the table the screen must open on a new record.
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QCOMPARE(maos.campo<UCComboBox>(QStringLiteral("cmbMina"))->Text(), kFonte);
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());

    // The complex is chosen before the dates are typed: choosing another one empties both dates,
    // as outroComplexoENovoDesfeito checks. Taking the second one also proves that the choice is
    // saved and not the one first offered.
    maos.escolhe(QStringLiteral("cmbMina"), kBalneario);
    // Digits alone are typed and the mask adds the punctuation, which is stored with the CPF:
    // 52998224725 becomes 529.982.247-25. The check digits have to be right, or leaving the field
    // refuses the CPF.
    maos.preenche(QStringLiteral("mskCPFRespLavra"), QStringLiteral("52998224725"));
    // Small letters, an accent and an apostrophe in one name: it must arrive in the table as ANA
    // D'ÁVILA, in capitals and with the quote intact.
    maos.preenche(QStringLiteral("txtNomeRespLavra"), QStringLiteral("ana d'ávila"));
    maos.preenche(QStringLiteral("mskPeriodoInicial"), QStringLiteral("01032008"));
    maos.preenche(QStringLiteral("mskPeriodoFinal"), QStringLiteral("31102008"));
    maos.restante();
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(PeriodosDosComplexos(), QStringList{"2|529.982.247-25|2008-03-01|2008-10-31|3"});
    // The complex screen leaves the person's stamp alone; the mine's period and person stay as they were.
    QCOMPARE(Linhas(QStringLiteral("SELECT Nome, UltimaAtualizacao IS NULL FROM tb_Responsavel_Tecnico_Lavra "
                                   "ORDER BY ResponsavelTecnicoLavraCPF")),
             (QStringList{"MARIA|0", "ANA D'ÁVILA|1"}));
    // Two rows in the table, the mine's and the new one, against a single row in the list below.
    QCOMPARE(Periodos().size(), 2);
    GradeLista* lista = tela->dtgRespLavra();
    QCOMPARE(lista->totalRegistros(), 1);
    QCOMPARE(lista->campo(QStringLiteral("DescAguaMineral")).toString(), kBalneario);
    // The blanks round the word belong to the list's value and are part of the comparison.
    QCOMPARE(lista->campo(QStringLiteral("FrequenciaAssistencia")).toString(), QStringLiteral(" MENSAL "));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    Captura(m_janela->area->activeSubWindow(), QStringLiteral("frmAguaMineralRespLavra"));

    // Shown again after the screen is opened anew.
    QVERIFY(m_janela->fechaTela());
    tela = abre();
    // The first Maos points at the screen just closed and must not be used again.
    Maos outra(tela);
    // The stored period's complex is shown now, not complex 1 as on the first opening.
    QCOMPARE(outra.campo<UCComboBox>(QStringLiteral("cmbMina"))->Text(), kBalneario);
    QCOMPARE(outra.texto(QStringLiteral("txtNomeRespLavra")), QStringLiteral("ANA D'ÁVILA"));
    QCOMPARE(outra.campo<CampoMascara>(QStringLiteral("mskPeriodoFinal"))->texto(), QStringLiteral("31/10/2008"));
}

void TstFrmAguaMineralRespLavra::cpfDeOutroRelatorio()
{
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    // The period is stored under R3 alone. With one under R1 the screen would ask kJaCadastrado
    // instead of k185.
    Periodo(R3, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-12-31"), true);
    frmAguaMineralRespLavra* tela = abre();
    Maos maos(tela);
    // The answer is queued first because the question comes up inside the next call, when Tab
    // leaves the CPF.
    m_programa->mensagens().responde({vbYes});
    maos.preenche(QStringLiteral("mskCPFRespLavra"), QStringLiteral("12345678909"));
    QCOMPARE(textos(), QStringList{k185});
    QCOMPARE(maos.texto(QStringLiteral("txtNomeRespLavra")), QStringLiteral("MARIA"));
    QCOMPARE(maos.texto(QStringLiteral("txtRespCREANumero")), QStringLiteral("MG-123"));
    QCOMPARE(maos.campo<UCComboBox>(QStringLiteral("cmbRespMunicipio"))->Text(), QStringLiteral("Abadia dos Dourados"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    // Once the person is brought back the CPF is locked, so the data on screen cannot end up under
    // another key.
    QVERIFY(!tela->controle(QStringLiteral("mskCPFRespLavra"))->isEnabled());
    QCOMPARE(tela->especificacao().ato, QStringLiteral("ATO 1"));

    // The period typed for the other report's technician is stored for this report's complex.
    m_programa->mensagens().limpa();
    maos.preenche(QStringLiteral("mskPeriodoInicial"), QStringLiteral("01012008"));
    maos.preenche(QStringLiteral("mskPeriodoFinal"), QStringLiteral("30062008"));
    maos.escolhe(QStringLiteral("cmbFrequencia"), QStringLiteral("DIÁRIA"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    // Both declarants' rows appear, as the query does not filter by report. The first is the new
    // one for R1, with DIÁRIA stored as 0; the second is R3's, unchanged with its 1.
    QCOMPARE(PeriodosDosComplexos(),
             (QStringList{"1|123.456.789-09|2008-01-01|2008-06-30|0", "1|123.456.789-09|2008-01-01|2008-12-31|1"}));
    // The person is shared by the reports: still one row with the same data after the save, not a
    // second copy.
    QCOMPARE(Pessoas(), QStringList{"123.456.789-09|MARIA|1|MG-123|NULL|ATO 1"});
}

// The report's year is 2008 and the bounds are tried one day outside: 31/12/2007 for the start,
// 01/01/2009 for the end. The last row ends on 09/05/2008, a day before the start of 10/05/2008
// that the test types.
void TstFrmAguaMineralRespLavra::recusasDoPeriodo_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("initial year before") << "mskPeriodoInicial"
                                         << "31122007"
                                         << "A Data Inicial deve ser maior ou igual à 01/01/2008";
    QTest::newRow("initial 30 February") << "mskPeriodoInicial"
                                         << "30022008"
                                         << "Data inválida.";
    QTest::newRow("final year after") << "mskPeriodoFinal"
                                      << "01012009"
                                      << "A Data Final deve ser menor ou igual à 31/12/2008";
    QTest::newRow("final before initial") << "mskPeriodoFinal"
                                          << "09052008"
                                          << "A Data Final não pode ser menor que a inicial";
}

void TstFrmAguaMineralRespLavra::recusasDoPeriodo()
{
    QFETCH(QString, campo);
    QFETCH(QString, data);
    QFETCH(QString, mensagem);
    frmAguaMineralRespLavra* tela = abre();
    Maos maos(tela);
    // The other data go in before the dates, so that a missing address or frequency cannot be what
    // refuses the save.
    maos.restante();
    maos.preenche(QStringLiteral("mskCPFRespLavra"), QStringLiteral("52998224725"));
    maos.preenche(QStringLiteral("txtNomeRespLavra"), QStringLiteral("ANA"));
    // The rows on the final date need a valid start first; the others type their bad date straight
    // into the initial field.
    if (campo == QLatin1String("mskPeriodoFinal"))
        maos.preenche(QStringLiteral("mskPeriodoInicial"), QStringLiteral("10052008"));
    maos.preenche(campo, data);
    QCOMPARE(textos(), QStringList{mensagem});
    // Tab had moved on, but the refusal brings the focus back to the field at fault.
    QVERIFY(TemFoco(tela->controle(campo)));
    // Saving it stores nothing.
    m_programa->mensagens().limpa();
    maos.botao(TelaCapitulo::BotaoSalvar);
    QVERIFY(!textos().isEmpty());
    // Just the first message is compared, since the rows with a bad start also leave the final
    // date empty. The save must name the bad date before anything else.
    QCOMPARE(textos().first(), mensagem);
    QCOMPARE(PeriodosDosComplexos(), QStringList());
}

void TstFrmAguaMineralRespLavra::periodoJaArmazenado()
{
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Periodo(R1, 2, kCpfTecnico, QStringLiteral("2008-03-01"), QStringLiteral("2008-09-30"), true);
    frmAguaMineralRespLavra* tela = abre();
    Maos maos(tela);
    // A stored period is shown on opening, so New is needed before another can be typed.
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.escolhe(QStringLiteral("cmbMina"), kBalneario);
    // The answers are used in order: the first for the question on the CPF, the second for the one
    // on the period, which comes when the final date is left and the key is complete.
    m_programa->mensagens().responde({vbYes, vbYes});
    maos.preenche(QStringLiteral("mskCPFRespLavra"), QStringLiteral("12345678909"));
    maos.preenche(QStringLiteral("mskPeriodoInicial"), QStringLiteral("01032008"));
    maos.preenche(QStringLiteral("mskPeriodoFinal"), QStringLiteral("30092008"));
    QCOMPARE(textos(), (QStringList{kJaCadastrado,
                                    QStringLiteral("O Responsável Técnico pela Execução da Lavra já encontra-se "
                                                   "cadastrado para o\rComplexo de Envasamento e/ou Balneário "
                                                   "selecionado no período informado.\rDeseja recuperar os dados?")}));
    // OperacaoForm is 0 while a stored period is shown, 1 for a new record and 2 for a change.
    // Bringing the period back therefore turns the new record into a shown one, with the complex
    // locked.
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QVERIFY(!tela->controle(QStringLiteral("cmbMina"))->isEnabled());
    QCOMPARE(PeriodosDosComplexos().size(), 1);
}

void TstFrmAguaMineralRespLavra::alteracao()
{
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"), true);
    // The mine's twin has the same number, CPF and dates and differs just in its unit. An update
    // that did not name the unit would change both rows.
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"));
    frmAguaMineralRespLavra* tela = abre();
    Maos maos(tela);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    // The mine's twin is stored but not listed.
    QCOMPARE(tela->dtgRespLavra()->totalRegistros(), 1);
    maos.digita(QStringLiteral("txtNomeRespLavra"), QStringLiteral("maria silva"));
    maos.escolhe(QStringLiteral("cmbFrequencia"), QStringLiteral("QUINZENAL"));
    QCOMPARE(tela->OperacaoForm, 2);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    // Section 1 of a person's row is the name, the CPF being section 0.
    QCOMPARE(Pessoas().value(0).section(u'|', 1, 1), QStringLiteral("MARIA SILVA"));
    // The final 2 is QUINZENAL; the period was prepared with 1.
    QCOMPARE(PeriodosDosComplexos(), QStringList{"1|123.456.789-09|2008-01-01|2008-06-30|2"});
    // The mine's period of the same dates keeps its frequency.
    QCOMPARE(Linhas(QStringLiteral("SELECT ResponsavelTecnicoLavraFrequenciaAssistencia FROM "
                                   "tb_Mina_Minerador_Responsavel_Tecnico_Lavra WHERE IdMina = 1")),
             QStringList{"1"});
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
}

// Both rows that stay open do so for different reasons: Cancel gives up leaving, while Yes tries a
// save that is refused.
void TstFrmAguaMineralRespLavra::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fecha");
    QTest::newRow("No: closes, nothing stored") << int(vbNo) << true;
    QTest::newRow("Cancel: stays") << int(vbCancel) << false;
    QTest::newRow("Yes with a required field empty: stays") << int(vbYes) << false;
}

void TstFrmAguaMineralRespLavra::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(bool, fecha);
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"), true);
    frmAguaMineralRespLavra* tela = abre();
    Maos maos(tela);
    maos.digita(QStringLiteral("txtNomeRespLavra"), QStringLiteral("MARIA JOSÉ"));
    // Emptying the frequency directly in the combo leaves a required field without a value, which
    // is why the Yes row cannot save.
    maos.campo<QComboBox>(QStringLiteral("cmbFrequencia"))->setCurrentIndex(-1);
    QCOMPARE(tela->OperacaoForm, 2);
    // Queued before closing, as fechaTela raises the question and returns whether the screen
    // closed.
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_janela->fechaTela(), fecha);
    QCOMPARE(textos().value(0), QStringLiteral("Salvar alterações?"));
    if (resposta == vbYes)
        QCOMPARE(textos().value(1), k109);
    // Holds for all three answers: the refused save must not have written the new name before it
    // found the empty frequency.
    QCOMPARE(Pessoas().value(0).section(u'|', 1, 1), QStringLiteral("MARIA"));
}

// Calls the writing function directly, without a screen, to show that it refuses a repeated key by
// itself and does not depend on the question the screen asks first.
void TstFrmAguaMineralRespLavra::periodoGravadoRecusado()
{
    // A new period stored already is refused in the complex screen's words, nothing reported as written.
    tecnico::DadosTecnicoLavra d;
    d.periodo = {2, kCpfTecnico, QDate(2008, 1, 1), QDate(2008, 6, 30), tecnico::Unidade::Complexo};
    // No person is prepared with Tecnico(), so the first save has to store the person as well as
    // the period.
    d.pessoa = {{QStringLiteral("Nome"), QStringLiteral("JOÃO")}, {QStringLiteral("IdMunicipio"), 1347}};
    d.frequencia = 0;
    QSqlError erro;
    QVERIFY2(tecnico::GravaTecnicoLavra(R1, d, true, &erro), qPrintable(erro.text()));
    // The very same data a second time: the result is false and the reason comes back in erro,
    // worded for a complex because the unit is Complexo.
    QVERIFY(!tecnico::GravaTecnicoLavra(R1, d, true, &erro));
    QCOMPARE(erro.text(),
             QStringLiteral("O Responsável Técnico pela Execução da Lavra já encontra-se cadastrado para o "
                            "Complexo de Envasamento e/ou Balneário selecionado no período informado."));
    // The same period at the mine of the same number is another period.
    d.periodo.unidade = tecnico::Unidade::Mina;
    QVERIFY2(tecnico::GravaTecnicoLavra(R1, d, true, &erro), qPrintable(erro.text()));
    QCOMPARE(PeriodosDosComplexos(), QStringList{"2|123.456.789-09|2008-01-01|2008-06-30|0"});
    // Periodos() counts complex 2 and mine 2, PeriodosDosComplexos() just the first.
    QCOMPARE(Periodos().size(), 2);
}

// Rows are stored in an order unlike the one expected. Complex 2 must come first by name, and
// within it 123.456.789-09 before 529.982.247-25, where ordering by the person's name would put
// ANA before MARIA.
void TstFrmAguaMineralRespLavra::ordemDaLista()
{
    // By the complex's name, then CPF and dates; the mines' periods and a removed complex's left out.
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Tecnico(kOutroCpf, QStringLiteral("ANA"));
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-03-31"), true);
    Periodo(R1, 2, kOutroCpf, QStringLiteral("2008-05-01"), QStringLiteral("2008-05-31"), true);
    Periodo(R1, 2, kCpfTecnico, QStringLiteral("2008-02-01"), QStringLiteral("2008-02-28"), true);
    // The report has complexes 1 and 2, so number 9 stands for one that was removed while its
    // period remained.
    Periodo(R1, 9, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-12-31"), true);
    Periodo(R1, 1, kOutroCpf, QStringLiteral("2008-01-01"), QStringLiteral("2008-12-31"));
    frmAguaMineralRespLavra* tela = abre();
    GradeLista* lista = tela->dtgRespLavra();
    QStringList linhas;
    for (int linha = 0; linha < lista->totalRegistros(); ++linha)
        linhas << QStringList{lista->campo(linha, QStringLiteral("DescAguaMineral")).toString(),
                              lista->campo(linha, QStringLiteral("Nome")).toString(),
                              lista->campo(linha, QStringLiteral("Periodo")).toString()}
                      .join(u'|');
    QCOMPARE(linhas,
             (QStringList{kBalneario + "|MARIA|01/02/2008 a 28/02/2008", kBalneario + "|ANA|01/05/2008 a 31/05/2008",
                          kFonte + "|MARIA|01/01/2008 a 31/03/2008"}));
}

void TstFrmAguaMineralRespLavra::focoSemDigitar()
{
    // Tab round a stored period, through the tool bar and the list: nothing marked, leaving asks nothing.
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"), true);
    frmAguaMineralRespLavra* tela = abre();
    tela->controle(QStringLiteral("txtNomeRespLavra"))->setFocus();
    // Each Tab goes to the widget that has the focus by then, so the presses travel on through the
    // fields, tool bar and list. A field that took mere focus or leaving for a change would be
    // caught.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    // If this flag were set, closing would ask "Salvar alterações?" and the list of messages below
    // would not be empty.
    QVERIFY(!tela->blnAlteraCampo);
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(textos(), QStringList());
}

void TstFrmAguaMineralRespLavra::outroComplexoENovoDesfeito()
{
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"), true);
    frmAguaMineralRespLavra* tela = abre();
    Maos maos(tela);
    // Another complex asks for the period again.
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.preenche(QStringLiteral("mskPeriodoInicial"), QStringLiteral("01012008"));
    maos.preenche(QStringLiteral("mskPeriodoFinal"), QStringLiteral("31012008"));
    // The dates were typed for the complex first offered. They are dropped on the change, so they
    // have to be typed again and checked against the new complex.
    maos.escolhe(QStringLiteral("cmbMina"), kBalneario);
    // An empty date reads as its mask with underscores, not as an empty text.
    QCOMPARE(maos.campo<CampoMascara>(QStringLiteral("mskPeriodoInicial"))->texto(), QStringLiteral("__/__/____"));
    QCOMPARE(maos.campo<CampoMascara>(QStringLiteral("mskPeriodoFinal"))->texto(), QStringLiteral("__/__/____"));
    // Esc shows the stored period again, browsed: a Save then stores nothing twice.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    maos.botao(TelaCapitulo::BotaoSalvar);
    // Still the one period prepared above: neither the abandoned record nor a second copy of the
    // shown one was written.
    QCOMPARE(PeriodosDosComplexos().size(), 1);
}

void TstFrmAguaMineralRespLavra::cpfNaoDeixadoAoSalvar()
{
    // A digit taken out of the CPF with Delete (the dates stay), Save clicked with the focus still in it: the
    // CPF is checked as its leaving checks it, and nothing is stored under a broken key.
    frmAguaMineralRespLavra* tela = abre();
    Maos maos(tela);
    maos.preenche(QStringLiteral("mskCPFRespLavra"), QStringLiteral("52998224725"));
    maos.preenche(QStringLiteral("txtNomeRespLavra"), QStringLiteral("ANA"));
    maos.preenche(QStringLiteral("mskPeriodoInicial"), QStringLiteral("01032008"));
    maos.preenche(QStringLiteral("mskPeriodoFinal"), QStringLiteral("31102008"));
    maos.restante();
    QWidget* cpf = tela->controle(QStringLiteral("mskCPFRespLavra"));
    cpf->setFocus();
    // End and Left put the cursor before the last digit, and Delete removes it: 529.982.247-25
    // becomes 529.982.247-2_. The focus stays in the field, so no leaving check has run when Save
    // is pressed.
    QTest::keyClick(cpf, Qt::Key_End);
    QTest::keyClick(cpf, Qt::Key_Left);
    QTest::keyClick(cpf, Qt::Key_Delete);
    QCOMPARE(maos.campo<CampoMascara>(QStringLiteral("mskCPFRespLavra"))->texto(), QStringLiteral("529.982.247-2_"));
    // The dates must still be there; with them gone, the save could be refused for a reason other
    // than the CPF.
    QCOMPARE(maos.campo<CampoMascara>(QStringLiteral("mskPeriodoFinal"))->texto(), QStringLiteral("31/10/2008"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("CPF Inválido")});
    QCOMPARE(PeriodosDosComplexos(), QStringList());
    // Neither half of the record is written: no period and no person.
    QCOMPARE(Pessoas(), QStringList());
    QVERIFY(TemFoco(cpf));
}

void TstFrmAguaMineralRespLavra::marcasSaemAoMostrar()
{
    // A refused save marks the CEP; the stored period shown again by Undo, or by a click in the list, shows it
    // without the mark.
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"), true);
    frmAguaMineralRespLavra* tela = abre();
    Maos maos(tela);
    QWidget* cep = tela->controle(QStringLiteral("mskRespCEP"));
    // Taken before the first refusal, as the colour to compare with once the mark is gone.
    const QColor normal = cep->palette().color(QPalette::Base);
    // The first pass leaves the refused record by Undo, the second by a click on the list's row.
    // Both have to end on MARIA's period with the CEP in its normal colour.
    for (int passo = 0; passo < 2; ++passo) {
        maos.botao(TelaCapitulo::BotaoNovo);
        maos.preenche(QStringLiteral("mskCPFRespLavra"), QStringLiteral("52998224725"));
        maos.preenche(QStringLiteral("txtNomeRespLavra"), QStringLiteral("ANA"));
        maos.preenche(QStringLiteral("mskPeriodoInicial"), QStringLiteral("01032008"));
        maos.preenche(QStringLiteral("mskPeriodoFinal"), QStringLiteral("31102008"));
        // The same data as restante() without the CEP, so that the CEP is what the save refuses.
        maos.escolhe(QStringLiteral("cmbFrequencia"), QStringLiteral("MENSAL"));
        maos.digita(QStringLiteral("txtRespEndereco"), QStringLiteral("rua"));
        maos.escolhe(QStringLiteral("cmbRespUFResp"), QStringLiteral("MG"));
        maos.escolhe(QStringLiteral("cmbRespMunicipio"), QStringLiteral("Abaeté"));
        m_programa->mensagens().limpa();
        maos.botao(TelaCapitulo::BotaoSalvar);
        QCOMPARE(textos(), QStringList{k109});
        QCOMPARE(cep->palette().color(QPalette::Base), CorErroCampo());
        if (passo == 0) {
            maos.botao(TelaCapitulo::BotaoCancelar);
        } else {
            // What was typed is let go as the user answers.
            m_programa->mensagens().limpa();
            // No drops the typed record, so the click can go on to show the stored row.
            m_programa->mensagens().responde({vbNo});
            maos.clicaLinha(0);
            QCOMPARE(textos(), QStringList{QStringLiteral("Salvar alterações?")});
        }
        QCOMPARE(Botoes(tela), QStringLiteral("1010"));
        QCOMPARE(maos.texto(QStringLiteral("txtNomeRespLavra")), QStringLiteral("MARIA"));
        QCOMPARE(cep->palette().color(QPalette::Base), normal);
    }
    // Save with a stored period shown and nothing changed must add no row, even after the two
    // refused records.
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(PeriodosDosComplexos().size(), 1);
}

void TstFrmAguaMineralRespLavra::exclusaoGuardaPessoaDaMina()
{
    // The complex's period goes; the person stays while the mine's period names it, and the other report's period
    // of the same complex number is never touched.
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Tecnico(kOutroCpf, QStringLiteral("ANA"));
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"), true);
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"));
    Periodo(R1, 2, kOutroCpf, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"), true);
    Periodo(R3, 2, kOutroCpf, QStringLiteral("2008-07-01"), QStringLiteral("2008-12-31"), true);
    frmAguaMineralRespLavra* tela = abre();
    Maos maos(tela);
    // The list goes by the complex's name, so the screen opens on complex 2 and its technician
    // ANA, although complex 1 was stored first.
    QCOMPARE(maos.texto(QStringLiteral("txtNomeRespLavra")), QStringLiteral("ANA"));
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    // ANA has no period left in R1 but stays, because R3's period still names her.
    QCOMPARE(Pessoas().size(), 2);
    // After the deletion the screen moves to the period that remains, so the second deletion falls
    // on MARIA's.
    QCOMPARE(maos.texto(QStringLiteral("txtNomeRespLavra")), QStringLiteral("MARIA"));
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    QCOMPARE(Pessoas().size(), 2);
    // What is left is MARIA at mine 1 of R1 and ANA at complex 2 of R3. The second and third
    // columns hold the mine and the complex, one of them NULL in each row.
    QCOMPARE(Periodos(),
             (QStringList{"11.111.111/0001-11|1|NULL|123.456.789-09|2008-01-01|2008-06-30|1|NULL|NULL|NULL",
                          "22.222.222/0001-22|NULL|2|529.982.247-25|2008-07-01|2008-12-31|1|NULL|NULL|NULL"}));
    // With no complex's period left in R1 the screen turns to a new record, although the mine's is
    // still in the table.
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QCOMPARE(tela->OperacaoForm, 1);
    QVERIFY(TemFoco(tela->controle(QStringLiteral("cmbMina"))));
}

void TstFrmAguaMineralRespLavra::periodoSumidoNaAlteracao()
{
    // The period shown was deleted elsewhere: the change is refused with a message, neither the person nor
    // "Registro alterado." tells of a write, and the list read again leaves nothing of the period on screen.
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"), true);
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-07-01"), QStringLiteral("2008-12-31"));
    frmAguaMineralRespLavra* tela = abre();
    Maos maos(tela);
    // Run after the screen has loaded the period, so the screen still shows a row that no longer
    // exists. The mine's row has no IdAguaMineral and is not touched.
    Sql(QStringLiteral("DELETE FROM tb_Mina_Minerador_Responsavel_Tecnico_Lavra WHERE IdAguaMineral = 1"));
    maos.digita(QStringLiteral("txtNomeRespLavra"), QStringLiteral("MARIA SILVA"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QVERIFY(!textos().contains(QStringLiteral("Registro alterado.")));
    QCOMPARE(textos().size(), 1);
    QVERIFY(textos().first().contains(frmAguaMineralRespLavra::kPeriodoNaoEncontrado));
    // The name typed must not reach the person's row: person and period are changed together or
    // not at all.
    QCOMPARE(Pessoas().value(0).section(u'|', 1, 1), QStringLiteral("MARIA"));
    QCOMPARE(tela->dtgRespLavra()->totalRegistros(), 0);
    QVERIFY(maos.texto(QStringLiteral("txtNomeRespLavra")).isEmpty());
    QCOMPARE(tela->OperacaoForm, 1);
}

void TstFrmAguaMineralRespLavra::periodoArmazenadoNaoAoSalvar()
{
    // The final date typed and Save clicked at once: the period found stored is asked about by the save; No starts
    // a new record afresh, as when the date is left, and nothing is stored.
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    Periodo(R1, 2, kCpfTecnico, QStringLiteral("2008-03-01"), QStringLiteral("2008-09-30"), true);
    frmAguaMineralRespLavra* tela = abre();
    Maos maos(tela);
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.escolhe(QStringLiteral("cmbMina"), kBalneario);
    // This Yes answers the question on the CPF; the one on the period gets its own answer further
    // down.
    m_programa->mensagens().responde({vbYes});
    maos.preenche(QStringLiteral("mskCPFRespLavra"), QStringLiteral("12345678909"));
    maos.preenche(QStringLiteral("mskPeriodoInicial"), QStringLiteral("01032008"));
    // digita and not preenche: with the date not left, its check has not run, and the save has to
    // find the stored period itself.
    maos.digita(QStringLiteral("mskPeriodoFinal"), QStringLiteral("30092008"));
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbNo});
    maos.botao(TelaCapitulo::BotaoSalvar);
    // A single message, the question: after No there is neither a refusal nor a "Registro
    // incluído."
    QCOMPARE(textos().size(), 1);
    QVERIFY(textos().first().endsWith(QStringLiteral("Deseja recuperar os dados?")));
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    QCOMPARE(maos.campo<CampoMascara>(QStringLiteral("mskCPFRespLavra"))->texto(), QStringLiteral("___.___.___-__"));
    QCOMPARE(maos.texto(QStringLiteral("txtNomeRespLavra")), QString());
    QCOMPARE(PeriodosDosComplexos().size(), 1);
}

void TstFrmAguaMineralRespLavra::enderecoAparado()
{
    // The address typed between blanks is stored trimmed for a new person and for a change of the period shown.
    frmAguaMineralRespLavra* tela = abre();
    Maos maos(tela);
    maos.preenche(QStringLiteral("mskCPFRespLavra"), QStringLiteral("52998224725"));
    maos.preenche(QStringLiteral("txtNomeRespLavra"), QStringLiteral("ANA"));
    maos.preenche(QStringLiteral("mskPeriodoInicial"), QStringLiteral("01032008"));
    maos.preenche(QStringLiteral("mskPeriodoFinal"), QStringLiteral("31102008"));
    maos.restante();
    const QString endereco = QStringLiteral("txtRespEndereco");
    // restante() has already typed an address, which must go before the one with blanks is typed.
    maos.campo<QLineEdit>(endereco)->clear();
    maos.digita(endereco, QStringLiteral("  rua a  "));
    // The field turns the text to capitals but keeps the blanks; they are removed on the way to
    // the table.
    QCOMPARE(maos.texto(endereco), QStringLiteral("  RUA A  "));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(Linhas(QStringLiteral("SELECT Endereco FROM tb_Responsavel_Tecnico_Lavra")), QStringList{"RUA A"});
    // Selected so that the typed text replaces the stored address instead of being added to it.
    maos.campo<QLineEdit>(endereco)->selectAll();
    maos.digita(endereco, QStringLiteral(" rua b "));
    QCOMPARE(tela->OperacaoForm, 2);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Linhas(QStringLiteral("SELECT Endereco FROM tb_Responsavel_Tecnico_Lavra")), QStringList{"RUA B"});
}

void TstFrmAguaMineralRespLavra::dadosDoRelatorioNaoAbremDialogo()
{
    // The report's technician brought back by the first question: "OUTRA" chosen afterwards only shows its button,
    // until a CPF looked up to its end or a stored period shown lets the dialog open by itself again.
    Tecnico(kCpfTecnico, QStringLiteral("MARIA"));
    // A mine's period is enough for the first question: the search for the report's technicians
    // covers both units.
    Periodo(R1, 1, kCpfTecnico, QStringLiteral("2008-01-01"), QStringLiteral("2008-06-30"));
    frmAguaMineralRespLavra* tela = abre();
    Maos maos(tela);
    m_programa->mensagens().responde({vbYes});
    maos.preenche(QStringLiteral("mskCPFRespLavra"), QStringLiteral("12345678909"));
    QCOMPARE(textos(), QStringList{kJaCadastrado});
    bool abriu = false;
    // Notes that a dialog appeared and closes it at once; a modal dialog left open would hold up
    // the test instead of failing it.
    AoMostrarModal(this, [&abriu](QWidget* w) {
        abriu = true;
        w->close();
    });
    maos.escolhe(QStringLiteral("cmbFrequencia"), QStringLiteral("OUTRA"));
    // Lets the event loop run, so that a dialog opened slightly after the choice would still be
    // noticed before the check.
    QTest::qWait(50);
    QVERIFY(!abriu);
    QVERIFY(!tela->controle(QStringLiteral("Command2"))->isHidden());
}

// Runs the private slots that take part as tests, found through the class's meta-object; a new
// test has to be declared among them to run. The .moc is included here because a class with
// Q_OBJECT defined in a .cpp needs its generated code in the same file.
QTEST_MAIN(TstFrmAguaMineralRespLavra)
#include "tst_frmaguamineralresplavra.moc"
