// The complexes' labour chapter: its rows in the mines' tables under the complex (a mine of the same number left
// alone), and the screen driven as a user drives it: opening on the first complex with stored workforce by name,
// a complex's workforce, its accidents and diseases with their damages, each tab's check, deletion with the
// accidents, leaving with changes on two tabs, and the layout of the three tabs.
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/AbasTela.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "unidades/maoobra/MaoObraUnidade.h"
#include "water/maoobra/frmAguaMineralMaoObra_Acidente.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>

using namespace zev;
using namespace zev::unidades;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// Drives the labour screen of a mineral-water complex through real clicks and keys, then reads the
// tables back as text rows to see what was stored. The test program and two complexes are built
// before each test, and the window that hosts the screen after them; stored workforce is added
// before the screen opens, because what opens first depends on it. Helpers type into grids and
// money fields, answers to message boxes are queued before the step that asks, and the texts shown
// are compared afterwards. The complexes share tables with a mine numbered 1, so several tests
// also check that the mine's row survives.
const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
// Expected both as the window's title and as the title of its message boxes.
const QString kLegenda =
    QStringLiteral("Mão-de-Obra, Saúde e Segurança do Trabalho na Água Mineral ou Potável de Mesa");

// Complexes 1 "FONTE SERRA" and 2 "FONTE D'ÁGUA", and mine 1 with its workforce in the same table.
void MontaComplexos()
{
    // The complexes' own rows carry no labour figures yet, so a test that stores nothing opens the
    // screen with no complex chosen.
    const RelatorioTeste relatorio(R1);
    relatorio.declarante();
    relatorio.mina(1, QStringLiteral("Mina Um"));
    for (const auto& [id, nome] :
         QList<QPair<int, QString>>{{1, QStringLiteral("FONTE SERRA")}, {2, QStringLiteral("FONTE D'ÁGUA")}})
        relatorio.linha(QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
                        {{QStringLiteral("IdAguaMineral"), id}, {QStringLiteral("DescAguaMineral"), nome}});
    // The mine shares number 1 with the first complex but has a Null IdAguaMineral. Its 9s and
    // category 6 are used nowhere else here, so a delete or an update that matched on the number
    // alone would show.
    Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Mao_Obra (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdAguaMineral, "
                       "Periodo, IdMaoObra, QtdEmpregados, QtdTerceirizados, QtdCooperativados) "
                       "VALUES (?, ?, 1, NULL, '1', 6, 9, 9, 9)"),
        {R1.declarante, R1.anoBase});
}

// Rows of one complex in R1, each as its columns joined by "|", a Null shown as NULL. Column,
// table and order names are put into the text because SQL cannot bind identifiers; the values are
// bound.
QStringList DoComplexo(const QString& colunas, const QString& tabela, qint64 id, const QString& ordem)
{
    return Linhas(QStringLiteral("SELECT %1 FROM %2 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND "
                                 "IdAguaMineral = ? ORDER BY %3")
                      .arg(colunas, tabela, ordem),
                  {R1.declarante, R1.anoBase, id});
}

// Counts by selecting a constant for each matching row and taking the size of the list; ORDER BY 1
// then means the first selected column.
int ContaDoComplexo(const QString& tabela, qint64 id)
{
    return DoComplexo(QStringLiteral("1"), tabela, id, QStringLiteral("1")).size();
}

// The figures kept on the complex's own row: hours of the first semester, the two structure marks,
// and days lost to accidents (first semester) and to diseases (second). A missing row gives an
// empty string, so it cannot be mistaken for a row of Nulls.
QString ColunasComplexo(qint64 id)
{
    return DoComplexo(QStringLiteral("Horas_Homem_Trabalho_Sem01, EstrutOrganizPCMSO, EstrutOrganizSESMT, "
                                     "Total_Dias_Perdidos_Acidente_Sem01, Total_Dias_Perdidos_Doenca_Sem02"),
                      QStringLiteral("tb_Agua_Mineral_Mina_Minerador"), id, QStringLiteral("1"))
        .value(0);
}

class JanelaMaoObra : public JanelaTeste {
public:
    // Fixes the screen type and the report. The base must be named, since this abre hides the
    // template of the same name.
    frmAguaMineralMaoObra_Acidente* abre() { return JanelaTeste::abre<frmAguaMineralMaoObra_Acidente>(R1); }
};

// One digit per button in the order given, 1 for enabled, so a whole toolbar is compared in one
// string.
QString Estados(const QList<QAction*>& botoes)
{
    QString s;
    for (const QAction* b : botoes)
        s += b->isEnabled() ? u'1' : u'0';
    return s;
}

} // namespace

// One fixture per test: Qt Test runs init and cleanup around every test function and every data
// row, so nothing stored or typed in one case reaches the next.
class TstFrmAguaMineralMaoObra : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void linhasDoComplexo();
    void abertura();
    void maoObraAcidentesEDoencas();
    // Qt Test pairs this with the slot of the same name without _data and runs that slot once for
    // each row added here.
    void recusasDeCadaAba_data();
    void recusasDeCadaAba();
    void exclusaoComAcidentes();
    void saidaComDuasAbas();
    void trocaDeComplexoPergunta_data();
    void trocaDeComplexoPergunta();
    void layout();

private:
    frmAguaMineralMaoObra_Acidente* abre();
    // Built anew on each call, so it always acts on the screen last opened.
    Teclado teclado() const { return {m_tela}; }
    QString barra() const;
    void digitaCelula(const QString& grade, int linha, int coluna, const QString& texto) const;
    void digitaCampo(const QString& nome, const QString& texto) const;
    void guardaMaoObra(qint64 id) const;
    QStringList textos() const { return Textos(m_programa->mensagens()); }

    // Declared before the window, so that the window is also destroyed first if the members are
    // released by the destructor.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaMaoObra> m_janela;
    // Not owned; null until abre is called, so the typing helpers may be used only after it.
    frmAguaMineralMaoObra_Acidente* m_tela = nullptr;
};

void TstFrmAguaMineralMaoObra::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    MontaComplexos();
    m_janela = std::make_unique<JanelaMaoObra>();
}

// Undoes init in reverse: the window goes while the program it runs in still exists.
void TstFrmAguaMineralMaoObra::cleanup()
{
    m_tela = nullptr;
    m_janela.reset();
    m_programa.reset();
}

frmAguaMineralMaoObra_Acidente* TstFrmAguaMineralMaoObra::abre()
{
    m_tela = m_janela->abre();
    return m_tela;
}

// Buttons 1, 3, 5 and 7 in that order; 1 selects a complex, 3 saves and 5 deletes. "1010"
// therefore means select and delete are on while save is off.
QString TstFrmAguaMineralMaoObra::barra() const
{
    return Estados({m_tela->botao(1), m_tela->botao(3), m_tela->botao(5), m_tela->botao(7)});
}

// Row and column count from 0. In the workforce grid columns 2 and 3 are employees of the first
// and second semester, 4 and 5 outsourced workers likewise. The grid's tab must be the one
// showing.
void TstFrmAguaMineralMaoObra::digitaCelula(const QString& grade, int linha, int coluna, const QString& texto) const
{
    auto* visao = qobject_cast<QTableView*>(m_tela->grade(grade)->visao());
    // Must come before the rectangle is read: a cell scrolled out of view has its rectangle
    // outside the viewport, and the click would miss it.
    visao->scrollTo(visao->model()->index(linha, coluna));
    const QRect celula = visao->visualRect(visao->model()->index(linha, coluna));
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, celula.center());
    QTest::keyClicks(visao, texto);
    // Sent to whatever holds the focus, because typing may have opened an editor in the cell, and
    // it is the editor that has to take the Return.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void TstFrmAguaMineralMaoObra::digitaCampo(const QString& nome, const QString& texto) const
{
    QLineEdit* caixa = m_tela->campo(nome)->txtValorMonetario();
    QTest::mouseClick(caixa, Qt::LeftButton);
    // Makes the typed text replace the old value instead of being inserted at the clicked
    // position.
    caixa->selectAll();
    QTest::keyClicks(caixa, texto);
}

// Stores workforce without the screen: 2 employees of category 1 in each semester, which makes two
// rows, and 100 hours in the first semester alone. The row counts expected later start from these
// two. A failed QVERIFY leaves just this helper, not the test calling it.
void TstFrmAguaMineralMaoObra::guardaMaoObra(qint64 id) const
{
    GravacaoMaoObra dados;
    dados.categorias.insert(1, {2, 2, 0, 0, 0, 0});
    dados.horas = {100.0, std::nullopt};
    QVERIFY(GravaMaoObra(ComplexosMaoObra(), R1, id, dados));
}

// The complex's rows stand in the mines' tables with IdMina Null; the mine numbered like it keeps its own.
void TstFrmAguaMineralMaoObra::linhasDoComplexo()
{
    CatalogosMaoObra c;
    QVERIFY(LeCatalogosMaoObra(ComplexosMaoObra(), c));
    QCOMPARE(c.categorias.size(), 7);
    QCOMPARE(c.acidentes.size(), 9);
    guardaMaoObra(1);
    // Each row reads mine, period, category, employees: the pair 2, 2 has become one row for each
    // semester.
    QCOMPARE(DoComplexo(QStringLiteral("ifnull(IdMina, 'NULL'), Periodo, IdMaoObra, QtdEmpregados"),
                        QStringLiteral("tb_Mina_Minerador_Mao_Obra"), 1, QStringLiteral("Periodo")),
             (QStringList{QStringLiteral("NULL|1|1|2"), QStringLiteral("NULL|2|1|2")}));
    QVERIFY(ExcluiMaoObra(ComplexosMaoObra(), R1, 1, false));
    QCOMPARE(ContaDoComplexo(QStringLiteral("tb_Mina_Minerador_Mao_Obra"), 1), 0);
    // Read without a complex filter, so the mine's row must be the last one left in the whole
    // table.
    QCOMPARE(Linhas(QStringLiteral("SELECT IdMina, QtdEmpregados FROM tb_Mina_Minerador_Mao_Obra")),
             QStringList{QStringLiteral("1|9")});
}

void TstFrmAguaMineralMaoObra::abertura()
{
    // Both complexes get workforce, so the choice between them rests on the order of their names.
    guardaMaoObra(1);
    guardaMaoObra(2);
    abre();
    QCOMPARE(m_tela->windowTitle(), kLegenda);
    QCOMPARE(m_tela->findChild<QLabel*>(QStringLiteral("lblMina"))->text(),
             QStringLiteral("Complexo de Envasamento e/ou Balneário:"));
    QCOMPARE(m_tela->botao(1)->toolTip(), QStringLiteral("Selecionar Complexo"));
    // The complex of the higher id whose name sorts first.
    QCOMPARE(m_tela->cmbMina()->Text(), QStringLiteral("FONTE D'ÁGUA"));
    QCOMPARE(barra(), QStringLiteral("1010"));
    QVERIFY(m_tela->SSTabMaoObra()->abaHabilitada(1));
    QCOMPARE(m_tela->grade(QStringLiteral("TDBGrid1"))->quantidadeLinhas(), 7);
    // isHidden tells that the button itself was hidden; not being visible could also come from a
    // parent that is not shown.
    QVERIFY(m_tela->findChild<QPushButton*>(QStringLiteral("Command1"))->isHidden());
}

void TstFrmAguaMineralMaoObra::maoObraAcidentesEDoencas()
{
    abre();
    // With no workforce stored for either complex, none is preselected and the user has to choose.
    QCOMPARE(m_tela->cmbMina()->ListIndex(), -1);
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("FONTE SERRA"));
    digitaCelula(QStringLiteral("TDBGrid1"), 0, 2, QStringLiteral("4"));
    // Seven digits typed in the last category's outsourced column for the second semester; the
    // cell keeps five, so 12345 is stored.
    digitaCelula(QStringLiteral("TDBGrid1"), 6, 5, QStringLiteral("1234567"));
    digitaCampo(QStringLiteral("Txt1SemestreHoras"), QStringLiteral("900"));
    QTest::mouseClick(m_tela->estrutura(0), Qt::LeftButton);
    teclado().botao(3);
    // No consolidated workforce on this screen: the notice alone, then the accidents.
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    // A semester left at zero gets no row: category 1 has period 1 alone, and the last grid row,
    // whose id is 8, period 2 alone.
    QCOMPARE(DoComplexo(QStringLiteral("IdMaoObra, Periodo, QtdEmpregados, QtdTerceirizados"),
                        QStringLiteral("tb_Mina_Minerador_Mao_Obra"), 1, QStringLiteral("IdMaoObra, Periodo")),
             (QStringList{QStringLiteral("1|1|4|0"), QStringLiteral("8|2|0|12345")}));
    QCOMPARE(m_tela->SSTabMaoObra()->tab(), 1);
    QCOMPARE(m_janela->selecionados.last(), QStringLiteral("C1.4.1.11.2"));

    // Row 8 is the last of the nine accident types. The 2 typed here is matched by 2 damages in
    // the next grid, since accidents without damages are refused.
    digitaCelula(QStringLiteral("GridObraAcidente"), 8, 2, QStringLiteral("2"));
    digitaCelula(QStringLiteral("GridObraDanos"), 2, 2, QStringLiteral("2"));
    digitaCampo(QStringLiteral("Txt1SemestreAT"), QStringLiteral("30"));
    QVERIFY(m_tela->tlbDanos_ButtonClick(3));
    QCOMPARE(m_tela->SSTabMaoObra()->tab(), 2);
    digitaCelula(QStringLiteral("GridObraDoencas"), 0, 2, QStringLiteral("1"));
    digitaCelula(QStringLiteral("GridObraDanosDP"), 1, 2, QStringLiteral("1"));
    digitaCampo(QStringLiteral("Txt2SemestreDP"), QStringLiteral("8"));
    QVERIFY(m_tela->tlbDoencaProf_ButtonClick(3));
    // One notice for each of the three saves, so neither the accidents nor the diseases raised a
    // further question or warning.
    QCOMPARE(textos().size(), 3);
    // Unlike the workforce, every accident type gets a row although one cell was typed: nine
    // types, nine rows. Damages of accidents and of diseases share one table, and the 10 counts
    // both.
    QCOMPARE(ContaDoComplexo(QStringLiteral("tb_Mina_Minerador_Acidente_Trabalho"), 1), 9);
    QCOMPARE(ContaDoComplexo(QStringLiteral("tb_Mina_Minerador_Doenca_Profissional"), 1), 17);
    QCOMPARE(ContaDoComplexo(QStringLiteral("tb_Mina_Minerador_Dano"), 1), 10);
    // 900 hours, the first structure box marked, the second not, 30 days lost to accidents and 8
    // to diseases, each from a different tab's save.
    QCOMPARE(ColunasComplexo(1), QStringLiteral("900|1|0|30|8"));
}

void TstFrmAguaMineralMaoObra::recusasDeCadaAba_data()
{
    QTest::addColumn<int>("aba");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("marcado");
    QTest::newRow("workforce all zero") << 0 << QStringLiteral("Campo obrigatório não informado.")
                                        << QStringLiteral("TDBGrid1");
    QTest::newRow("accidents without damages")
        << 1 << QStringLiteral("Campo obrigatório não informado.") << QStringLiteral("GridObraDanos");
    QTest::newRow("diseases, more damages")
        << 2 << QStringLiteral("O Total de Doenças Profissionais declarado difere do Total de Danos.")
        << QStringLiteral("GridObraDoencas");
}

// Each row breaks one tab's check and expects the save to return false with a single message, the
// named grid coloured and the tables as they were.
void TstFrmAguaMineralMaoObra::recusasDeCadaAba()
{
    QFETCH(int, aba);
    QFETCH(QString, mensagem);
    QFETCH(QString, marcado);
    guardaMaoObra(1);
    abre();
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("FONTE SERRA"));
    bool gravou = true;
    if (aba == 0) {
        // Both semesters are cleared: zeroing the first alone would leave the stored 2 of the
        // second, and the workforce would not be all zero.
        digitaCelula(QStringLiteral("TDBGrid1"), 0, 2, QStringLiteral("0"));
        digitaCelula(QStringLiteral("TDBGrid1"), 0, 3, QStringLiteral("0"));
        gravou = m_tela->ToolbarZEV_ButtonClick(3);
    } else if (aba == 1) {
        m_tela->SSTabMaoObra()->setTab(1);
        digitaCelula(QStringLiteral("GridObraAcidente"), 0, 2, QStringLiteral("2"));
        gravou = m_tela->tlbDanos_ButtonClick(3);
    } else {
        m_tela->SSTabMaoObra()->setTab(2);
        digitaCelula(QStringLiteral("GridObraDoencas"), 0, 2, QStringLiteral("1"));
        // Two damages against one disease: both grids are filled, so it is the comparison of
        // totals that refuses, not the required-field check.
        digitaCelula(QStringLiteral("GridObraDanosDP"), 0, 2, QStringLiteral("2"));
        gravou = m_tela->tlbDoencaProf_ButtonClick(3);
    }
    QVERIFY(!gravou);
    QCOMPARE(textos(), QStringList{mensagem});
    QCOMPARE(m_tela->grade(marcado)->coluna(2).corFundo, CorErroCampo());
    // The two stored rows are still there, and no damage was written by the refused save.
    QCOMPARE(ContaDoComplexo(QStringLiteral("tb_Mina_Minerador_Mao_Obra"), 1), 2);
    QCOMPARE(ContaDoComplexo(QStringLiteral("tb_Mina_Minerador_Dano"), 1), 0);
    // Closing with changes asks whether to save them, and no answer is queued here, so the marks
    // are dropped before cleanup.
    m_tela->blnAlteraCampo = m_tela->acidentes().blnAlteraCampo = m_tela->doencas().blnAlteraCampo = false;
}

void TstFrmAguaMineralMaoObra::exclusaoComAcidentes()
{
    guardaMaoObra(1);
    GravacaoOcorrencias o;
    o.contagens = {{2, 1}};
    o.danos = {{1, 1}};
    o.dias = {4.0, std::nullopt};
    // Stored accidents are what bring up the second question on deletion.
    QVERIFY(GravaOcorrencias(ComplexosMaoObra(), R1, 1, Ocorrencia::Acidente, o));
    abre();
    QCOMPARE(m_tela->cmbMina()->Text(), QStringLiteral("FONTE SERRA"));
    // Each question takes one queued answer in turn: the first for the deletion itself, the second
    // for the accidents that go with it.
    m_programa->mensagens().responde({vbYes});
    m_programa->mensagens().responde({vbYes});
    teclado().botao(5);
    QCOMPARE(textos(), (QStringList{QStringLiteral("Deseja excluir?"),
                                    QStringLiteral("Há informações referente a esta Mina em Doenças Profissionais "
                                                   "e\\ou Acidentes e Danos.\nEste procedimento irá excluí-las "
                                                   "também. Deseja prosseguir?"),
                                    QStringLiteral("Registro excluído.")}));
    for (const char* tabela :
         {"tb_Mina_Minerador_Mao_Obra", "tb_Mina_Minerador_Acidente_Trabalho", "tb_Mina_Minerador_Dano"})
        QCOMPARE(ContaDoComplexo(QLatin1String(tabela), 1), 0);
    // The complex itself is kept and its labour columns are emptied; a deleted row would have
    // given an empty string here.
    QCOMPARE(ColunasComplexo(1), QStringLiteral("NULL|NULL|NULL|NULL|NULL"));
    QCOMPARE(Linhas(QStringLiteral("SELECT IdMina FROM tb_Mina_Minerador_Mao_Obra")), QStringList{QStringLiteral("1")});
    // With nothing stored, just save is enabled.
    QCOMPARE(barra(), QStringLiteral("0100"));
}

// Changes on the workforce and on the accidents: one question, and Yes stores both.
void TstFrmAguaMineralMaoObra::saidaComDuasAbas()
{
    guardaMaoObra(1);
    abre();
    // A category with no stored figures, filled for one semester, adds one row: the 2 stored
    // become 3.
    digitaCelula(QStringLiteral("TDBGrid1"), 2, 2, QStringLiteral("4"));
    m_tela->SSTabMaoObra()->setTab(1);
    digitaCelula(QStringLiteral("GridObraAcidente"), 0, 2, QStringLiteral("1"));
    digitaCelula(QStringLiteral("GridObraDanos"), 0, 2, QStringLiteral("1"));
    m_programa->mensagens().responde({vbYes});
    QVERIFY(m_janela->fechaTela());
    QCOMPARE(textos().count(QStringLiteral("Salvar alterações?")), 1);
    QCOMPARE(ContaDoComplexo(QStringLiteral("tb_Mina_Minerador_Mao_Obra"), 1), 3);
    QCOMPARE(ContaDoComplexo(QStringLiteral("tb_Mina_Minerador_Acidente_Trabalho"), 1), 9);
}

void TstFrmAguaMineralMaoObra::trocaDeComplexoPergunta_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("escolhido");
    QTest::addColumn<int>("gravadas");
    // The answer is cast because Qt Test requires the streamed type to match the column's int. The
    // last figure is the workforce rows left for the first complex: 2 stored, plus 1 if the change
    // is saved.
    QTest::newRow("Yes stores, then the other complex") << int(vbYes) << QStringLiteral("FONTE D'ÁGUA") << 3;
    QTest::newRow("No drops") << int(vbNo) << QStringLiteral("FONTE D'ÁGUA") << 2;
    QTest::newRow("Cancel stays") << int(vbCancel) << QStringLiteral("FONTE SERRA") << 2;
}

// Choosing another complex with the workforce and the accidents changed asks once to save them.
void TstFrmAguaMineralMaoObra::trocaDeComplexoPergunta()
{
    QFETCH(int, resposta);
    QFETCH(QString, escolhido);
    QFETCH(int, gravadas);
    guardaMaoObra(1);
    abre();
    QCOMPARE(m_tela->cmbMina()->Text(), QStringLiteral("FONTE SERRA"));
    m_tela->SSTabMaoObra()->setTab(1);
    digitaCelula(QStringLiteral("GridObraAcidente"), 0, 2, QStringLiteral("1"));
    digitaCelula(QStringLiteral("GridObraDanos"), 0, 2, QStringLiteral("1"));
    m_tela->SSTabMaoObra()->setTab(0);
    digitaCelula(QStringLiteral("TDBGrid1"), 2, 2, QStringLiteral("4"));
    m_programa->mensagens().responde({resposta});
    // The last argument is true for Cancel, the case where the list does not end on the complex
    // picked.
    teclado().escolhe(QStringLiteral("cmbMina"), QStringLiteral("FONTE D'ÁGUA"), resposta == vbCancel);
    QCOMPARE(textos().count(QStringLiteral("Salvar alterações?")), 1);
    QCOMPARE(m_tela->cmbMina()->Text(), escolhido);
    QCOMPARE(ContaDoComplexo(QStringLiteral("tb_Mina_Minerador_Mao_Obra"), 1), gravadas);
    // Both tabs follow the one answer: Yes stores the nine accident rows along with the workforce,
    // while No and Cancel store none.
    QCOMPARE(ContaDoComplexo(QStringLiteral("tb_Mina_Minerador_Acidente_Trabalho"), 1), gravadas == 3 ? 9 : 0);
    if (resposta == vbCancel) {
        // Cancel loses nothing: both tabs are still marked changed and the typed 4 is still in its
        // cell.
        QVERIFY(m_tela->blnAlteraCampo && m_tela->acidentes().blnAlteraCampo);
        QCOMPARE(m_tela->grade(QStringLiteral("TDBGrid1"))->textoCelula(2, 2), QStringLiteral("4"));
        m_tela->blnAlteraCampo = m_tela->acidentes().blnAlteraCampo = false;
    } else {
        // The complex now shown has no stored workforce, so the screen stands in its state for a
        // new record, with no change carried over from the one left.
        QCOMPARE(m_tela->OperacaoForm, 1);
        QVERIFY(!m_tela->acidentes().blnAlteraCampo);
    }
}

void TstFrmAguaMineralMaoObra::layout()
{
    guardaMaoObra(1);
    abre();
    // Names a folder for pictures of the tabs; when unset or empty, the layout is checked without
    // saving any.
    const QString destino = qEnvironmentVariable("ZEV_CAPTURAS");
    for (int aba = 0; aba < 3; ++aba) {
        m_tela->SSTabMaoObra()->setTab(aba);
        // Lets pending layout and paint events of the tab change run, so the picture and the check
        // see the new tab settled.
        QApplication::processEvents();
        if (!destino.isEmpty())
            m_tela->parentWidget()->grab().save(
                QStringLiteral("%1/frmAguaMineralMaoObra_Acidente-%2.png").arg(destino).arg(aba));
        VERIFICA_LAYOUT(m_tela->parentWidget());
    }
}

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source, not in a header.
QTEST_MAIN(TstFrmAguaMineralMaoObra)
#include "tst_frmaguamineralmaoobra.moc"
