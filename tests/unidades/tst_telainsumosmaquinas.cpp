// The inputs and machinery chapters driven as the user drives them: a grouping of a mine, a plant and a complex,
// members added and removed, the machinery grid's four columns, a report of a single unit, the refusals, the
// grouping's name after a member is renamed or deleted, and leaving with changes.
#include "AjudaTela.h"
#include "BaseAgrupamentoUnidades.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "core/BancoDados.h"
#include "maintenance/CascataUnidades.h"
#include "maintenance/DescricoesAgrupamento.h"
#include "platform/Mensagens.h"
#include "unidades/insumosmaquinas/TelaInsumosMaquinas.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

constexpr int cQ = TelaInsumosMaquinas::cQuantidade;
const QString kSemInsumos = QStringLiteral("Uma vez efetuado o Agrupamento é necessário informar os dados de Insumos.");

// The user's hands on a grouping screen.
struct Maos : Teclado {
    TelaInsumosMaquinas* grupo;
    explicit Maos(TelaInsumosMaquinas* t) : Teclado{t}, grupo(t) {}

    QListWidget* lista(const char* nome) const { return grupo->lista(QLatin1String(nome)); }
    // Clicks the entry of a list that shows this text.
    void escolheNaLista(const char* nome, const QString& texto) const
    {
        QListWidget* l = lista(nome);
        const QList<QListWidgetItem*> achados = l->findItems(texto, Qt::MatchExactly);
        QVERIFY2(!achados.isEmpty(), qPrintable(texto));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(achados.first()).center());
    }
    void adiciona(const char* nome, const QString& texto) const
    {
        escolheNaLista(nome, texto);
        clica(QStringLiteral("cmdAdicionar"));
    }
    void remove(const QString& texto) const
    {
        escolheNaLista("lstMatriz", texto);
        clica(QStringLiteral("cmdRemover"));
    }
    void digitaCelula(int linha, int coluna, const QString& texto) const
    {
        auto* v = qobject_cast<QTableView*>(grupo->Grid1()->visao());
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(linha, coluna)).center());
        teclas(v, texto);
        QTest::keyClick(v, Qt::Key_Return);
    }
    QString celula(int linha, int coluna) const { return grupo->grdTipoMaq()->texto(linha, coluna); }
};

template <class Tela> class Janela : public JanelaTeste {
public:
    Tela* abre() { return JanelaTeste::abre<Tela>(R1); }
};

} // namespace

class TstTelaInsumosMaquinas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void grupoDeTresUnidades();
    void maquinasEmQuatroColunas();
    void unidadeUnica_data();
    void unidadeUnica();
    void unidadeSemNome();
    void recusas_data();
    void recusas();
    void nomeAposRenomearEExcluir();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void listasPeloTeclado();
    void teclasQueNadaMudam();
    void nomeRecusadoAoDigitar();
    void leituraFalhaNaoMostraOutro();

private:
    QStringList textos() const { return Textos(m_programa->mensagens()); }
    void unidadesDoRelatorio();

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<Janela<frmAgrupamentoInsumos>> m_insumos;
    std::unique_ptr<Janela<frmAgrupamentoMaqEquipamentos>> m_maquinas;
};

void TstTelaInsumosMaquinas::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    RelatorioTeste(R1).declarante();
    RelatorioTeste(R2).declarante();
    m_insumos = std::make_unique<Janela<frmAgrupamentoInsumos>>();
    m_maquinas = std::make_unique<Janela<frmAgrupamentoMaqEquipamentos>>();
}

void TstTelaInsumosMaquinas::cleanup()
{
    m_insumos.reset();
    m_maquinas.reset();
    m_programa.reset();
}

// A mine, a plant of a person, a complex whose name has an apostrophe; the other year's report has its own mine.
void TstTelaInsumosMaquinas::unidadesDoRelatorio()
{
    RelatorioTeste(R1).mina(1, QStringLiteral("M1"));
    Usina(R1, kCPF, 7, QStringLiteral("U1"));
    Complexo(R1, 1, QStringLiteral("FONTE D'OESTE"));
    RelatorioTeste(R2).mina(5, QStringLiteral("OUTRO ANO"));
}

void TstTelaInsumosMaquinas::grupoDeTresUnidades()
{
    unidadesDoRelatorio();
    TelaInsumosMaquinas* tela = m_insumos->abre();
    Maos maos(tela);
    QCOMPARE(tela->windowTitle(), QStringLiteral("Insumos"));
    QVERIFY(tela->modoLista());
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QCOMPARE(Itens(maos.lista("lstMina")), QStringList{"M1"});
    QCOMPARE(Itens(maos.lista("lstUsina")), QStringList{"U1"});
    QCOMPARE(Itens(maos.lista("lstAguaMineral")), QStringList{"FONTE D'OESTE"});
    VERIFICA_LAYOUT(m_insumos->area->activeSubWindow());

    maos.adiciona("lstUsina", QStringLiteral("U1"));
    maos.adiciona("lstMina", QStringLiteral("M1"));
    // A second press moves nothing more.
    maos.clica(QStringLiteral("cmdAdicionar"));
    // The complex is chosen with the keyboard.
    maos.lista("lstAguaMineral")->setFocus();
    QTest::keyClick(maos.lista("lstAguaMineral"), Qt::Key_Space);
    maos.clica(QStringLiteral("cmdAdicionar"));
    QCOMPARE(Itens(maos.lista("lstMatriz")), (QStringList{"U1", "M1", "FONTE D'OESTE"}));
    for (const char* l : {"lstMina", "lstUsina", "lstAguaMineral"})
        QVERIFY(!maos.lista(l)->isEnabled());
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    // Letters, the comma and the point are not taken, nor the digit typed after the comma, its decimal.
    maos.digitaCelula(0, cQ, QStringLiteral("1a25,5"));
    QCOMPARE(maos.celula(0, cQ), QStringLiteral("125"));
    maos.digitaCelula(2, cQ, QStringLiteral("0"));
    // Delete empties a cell.
    maos.digitaCelula(3, cQ, QStringLiteral("77"));
    QTest::keyClick(qobject_cast<QTableView*>(tela->Grid1()->visao()), Qt::Key_Up);
    QTest::keyClick(qobject_cast<QTableView*>(tela->Grid1()->visao()), Qt::Key_Delete);
    QCOMPARE(maos.celula(3, cQ), QString());
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(Agrupamentos(R1, QStringLiteral("I")), QStringList{"1|U1/M1/FONTE D'OESTE"});
    QCOMPARE(MembrosGravados(R1, QStringLiteral("I"), 1),
             (QStringList{"7|0|1|123.456.789-09|0", "1|1|0|NULL|0", "1|0|0|NULL|1"}));
    const qint64 primeiro = tela->grdTipoMaq()->valor(0, TelaInsumosMaquinas::cId).toLongLong();
    QCOMPARE(LinhasGravadas(R1, QStringLiteral("I"), 1), QStringList{QStringLiteral("%1|125").arg(primeiro)});
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(tela->TDBGridBalancoMatriz()->campo(QStringLiteral("DescAgrupamento")).toString(),
             QStringLiteral("U1/M1/FONTE D'OESTE"));
    // Shown again: mines, plants, complexes.
    QCOMPARE(Itens(maos.lista("lstMatriz")), (QStringList{"M1", "U1", "FONTE D'OESTE"}));

    // The plant leaves the grouping and is offered again; the change is stored whole.
    maos.remove(QStringLiteral("U1"));
    QCOMPARE(Itens(maos.lista("lstUsina")), QStringList{"U1"});
    QVERIFY(maos.lista("lstUsina")->isEnabled());
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos().last(), QStringLiteral("Registro alterado."));
    QCOMPARE(Agrupamentos(R1, QStringLiteral("I")), QStringList{"1|M1/FONTE D'OESTE"});
    QCOMPARE(MembrosGravados(R1, QStringLiteral("I"), 1), (QStringList{"1|1|0|NULL|0", "1|0|0|NULL|1"}));

    // The machinery chapter offers every unit: the inputs grouping does not count there.
    m_insumos.reset();
    TelaInsumosMaquinas* maquinas = m_maquinas->abre();
    Maos m(maquinas);
    QCOMPARE(Itens(m.lista("lstMina")) + Itens(m.lista("lstUsina")) + Itens(m.lista("lstAguaMineral")),
             (QStringList{"M1", "U1", "FONTE D'OESTE"}));
}

void TstTelaInsumosMaquinas::maquinasEmQuatroColunas()
{
    unidadesDoRelatorio();
    TelaInsumosMaquinas* tela = m_maquinas->abre();
    Maos maos(tela);
    QCOMPARE(tela->windowTitle(), QStringLiteral("Máquinas e Equipamentos"));
    VERIFICA_LAYOUT(m_maquinas->area->activeSubWindow());
    maos.adiciona("lstMina", QStringLiteral("M1"));
    // Enter in the last column goes on in the first quantity column of the next type.
    maos.digitaCelula(0, cQ, QStringLiteral("1"));
    for (const char* q : {"2", "3", "4", "5"}) {
        maos.teclas(qobject_cast<QTableView*>(tela->Grid1()->visao()), QLatin1String(q));
        QTest::keyClick(qobject_cast<QTableView*>(tela->Grid1()->visao()), Qt::Key_Return);
    }
    QCOMPARE(maos.celula(1, cQ), QStringLiteral("5"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    const QString a = tela->grdTipoMaq()->texto(0, TelaInsumosMaquinas::cId);
    const QString b = tela->grdTipoMaq()->texto(1, TelaInsumosMaquinas::cId);
    QStringList esperado{a + "|P|0|2", a + "|P|1|1", a + "|T|0|4", a + "|T|1|3", b + "|P|1|5"};
    esperado.sort();
    QStringList gravado = LinhasGravadas(R1, QStringLiteral("M"), 1);
    gravado.sort();
    QCOMPARE(gravado, esperado);
    // A second grouping: another type's grouping number 1 is no obstacle, and the first is shown again on a click.
    maos.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(Itens(maos.lista("lstMina")), QStringList{});
    QCOMPARE(maos.celula(0, cQ), QString());
    maos.adiciona("lstUsina", QStringLiteral("U1"));
    maos.digitaCelula(3, cQ + 3, QStringLiteral("9"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Agrupamentos(R1, QStringLiteral("M")), (QStringList{"1|M1", "2|U1"}));
    maos.clicaLinha(0);
    QCOMPARE(Itens(maos.lista("lstMatriz")), QStringList{"M1"});
    // Moving through the cells and a letter typed change nothing.
    maos.digitaCelula(2, cQ + 2, QStringLiteral("x"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(maos.celula(0, cQ + 1), QStringLiteral("2"));
    QCOMPARE(maos.celula(3, cQ + 3), QString());

    // Delete takes the grouping shown; the other stays and is shown.
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos().last(), QStringLiteral("Registro excluído."));
    QCOMPARE(Agrupamentos(R1, QStringLiteral("M")), QStringList{"2|U1"});
    QVERIFY(LinhasGravadas(R1, QStringLiteral("M"), 1).isEmpty());
    QCOMPARE(Itens(maos.lista("lstMatriz")), QStringList{"U1"});
    QCOMPARE(Itens(maos.lista("lstMina")), QStringList{"M1"});
}

// A report with one unit groups it alone, under its name, which the user may change; one grouping only.
void TstTelaInsumosMaquinas::unidadeUnica_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("membro");
    QTest::newRow("mina") << "tb_Mina_Minerador"
                          << "1|1|0|NULL|0";
    QTest::newRow("usina") << "tb_Usina"
                           << "1|0|1|22.222.222/0001-22|0";
    QTest::newRow("complexo") << "tb_Agua_Mineral_Mina_Minerador"
                              << "1|0|0|NULL|1";
}

void TstTelaInsumosMaquinas::unidadeUnica()
{
    QFETCH(QString, tabela);
    QFETCH(QString, membro);
    if (tabela == QLatin1String("tb_Mina_Minerador"))
        RelatorioTeste(R1).mina(1, QStringLiteral("UNICA"));
    else if (tabela == QLatin1String("tb_Usina"))
        Usina(R1, kCNPJ, 1, QStringLiteral("UNICA"));
    else
        Complexo(R1, 1, QStringLiteral("UNICA"));
    TelaInsumosMaquinas* tela = m_insumos->abre();
    Maos maos(tela);
    QVERIFY(!tela->modoLista());
    QVERIFY(tela->txtMatriz()->isVisible());
    QCOMPARE(tela->txtMatriz()->text(), QStringLiteral("UNICA"));
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    VERIFICA_LAYOUT(m_insumos->area->activeSubWindow());
    maos.digitaCelula(1, cQ, QStringLiteral("40"));
    QVERIFY(!tela->botao(TelaCapitulo::BotaoNovo)->isEnabled());
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Agrupamentos(R1, QStringLiteral("I")), QStringList{"1|UNICA"});
    QCOMPARE(MembrosGravados(R1, QStringLiteral("I"), 1), QStringList{membro});
    QCOMPARE(Botoes(tela), QStringLiteral("0010"));

    // The name typed stays the grouping's name when it is shown and stored again.
    QTest::keyClick(tela->txtMatriz(), Qt::Key_End);
    maos.teclas(tela->txtMatriz(), QStringLiteral(" e"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Agrupamentos(R1, QStringLiteral("I")), QStringList{"1|UNICA E"});
    maos.digitaCelula(1, cQ, QStringLiteral("5"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Agrupamentos(R1, QStringLiteral("I")), QStringList{"1|UNICA E"});
}

// A unit without a name is listed by its kind and number, moves like any other and returns to its own list.
void TstTelaInsumosMaquinas::unidadeSemNome()
{
    RelatorioTeste(R1).mina(1, QStringLiteral("M1"));
    Complexo(R1, 3, QVariant());
    TelaInsumosMaquinas* tela = m_insumos->abre();
    Maos maos(tela);
    QCOMPARE(Itens(maos.lista("lstAguaMineral")), QStringList{"Complexo nº 3"});
    maos.adiciona("lstAguaMineral", QStringLiteral("Complexo nº 3"));
    maos.remove(QStringLiteral("Complexo nº 3"));
    QCOMPARE(Itens(maos.lista("lstAguaMineral")), QStringList{"Complexo nº 3"});
    maos.adiciona("lstAguaMineral", QStringLiteral("Complexo nº 3"));
    maos.digitaCelula(0, cQ, QStringLiteral("1"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Agrupamentos(R1, QStringLiteral("I")), QStringList{"1|Complexo nº 3"});
    QCOMPARE(MembrosGravados(R1, QStringLiteral("I"), 1), QStringList{"3|0|0|NULL|1"});
}

void TstTelaInsumosMaquinas::recusas_data()
{
    QTest::addColumn<int>("unidades"); // mines of the report
    QTest::addColumn<bool>("membro");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("quantidade");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("pintado");
    QTest::newRow("sem unidades") << 0 << false << QString() << "5"
                                  << "Campo obrigatório não informado."
                                  << "lstMatriz";
    QTest::newRow("sem membros") << 2 << false << QString() << "5"
                                 << "Campo obrigatório não informado."
                                 << "lstMatriz";
    QTest::newRow("sem quantidade") << 2 << true << QString() << "0" << kSemInsumos << QString();
    QTest::newRow("nome em branco") << 1 << false << "   "
                                    << "5"
                                    << "Campo obrigatório não informado."
                                    << "txtMatriz";
}

void TstTelaInsumosMaquinas::recusas()
{
    QFETCH(int, unidades);
    QFETCH(bool, membro);
    QFETCH(QString, nome);
    QFETCH(QString, quantidade);
    QFETCH(QString, mensagem);
    QFETCH(QString, pintado);
    for (int m = 1; m <= unidades; ++m)
        RelatorioTeste(R1).mina(m, QStringLiteral("M%1").arg(m));
    TelaInsumosMaquinas* tela = m_insumos->abre();
    Maos maos(tela);
    if (membro)
        maos.adiciona("lstMina", QStringLiteral("M1"));
    if (!nome.isNull()) {
        tela->txtMatriz()->selectAll();
        QTest::keyClick(tela->txtMatriz(), Qt::Key_Delete);
        maos.teclas(tela->txtMatriz(), nome);
    }
    maos.digitaCelula(0, cQ, quantidade);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{mensagem});
    QCOMPARE(m_programa->mensagens().ultima().title, QStringLiteral("Insumos"));
    QVERIFY(Agrupamentos(R1, QStringLiteral("I")).isEmpty());
    QCOMPARE(Botoes(tela).mid(1, 1), QStringLiteral("1"));
    if (pintado.isEmpty())
        return;
    QVERIFY(tela->Marcas().marcado(tela->findChild<QWidget*>(pintado)));
    // A unit added gives the member list its colour back.
    if (pintado == QLatin1String("lstMatriz") && unidades > 0) {
        maos.adiciona("lstMina", QStringLiteral("M1"));
        QVERIFY(!tela->Marcas().marcado(maos.lista("lstMatriz")));
    }
}

// The grouping's name follows its members: a plant renamed, a complex deleted.
void TstTelaInsumosMaquinas::nomeAposRenomearEExcluir()
{
    unidadesDoRelatorio();
    TelaInsumosMaquinas* tela = m_insumos->abre();
    Maos maos(tela);
    maos.adiciona("lstMina", QStringLiteral("M1"));
    maos.adiciona("lstUsina", QStringLiteral("U1"));
    maos.adiciona("lstAguaMineral", QStringLiteral("FONTE D'OESTE"));
    maos.digitaCelula(0, cQ, QStringLiteral("3"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    m_insumos->fechaTela();

    Sql(QStringLiteral("UPDATE tb_Usina SET DescUsina = 'USINA NOVA' WHERE IdUsina = 7"));
    QVERIFY(AtualizaDescricaoAgrupamento(R1, 7, QStringLiteral("U"), QStringLiteral("I"), QStringLiteral("A"),
                                         QStringLiteral("U1")));
    QCOMPARE(Agrupamentos(R1, QStringLiteral("I")), QStringList{"1|M1/USINA NOVA/FONTE D'OESTE"});
    QVERIFY(ExcluiDependenciasAguaMineral(R1, {}, {}, QStringLiteral("1"), {}, {}, 12));
    QCOMPARE(Agrupamentos(R1, QStringLiteral("I")), QStringList{"1|M1/USINA NOVA"});
    QCOMPARE(MembrosGravados(R1, QStringLiteral("I"), 1), (QStringList{"1|1|0|NULL|0", "7|0|1|123.456.789-09|0"}));
}

void TstTelaInsumosMaquinas::saidaComAlteracoes_data()
{
    QTest::addColumn<bool>("quantidade");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QStringList>("armazenado");
    QTest::newRow("cancelar") << true << int(vbCancel) << false << QStringList{};
    QTest::newRow("não") << true << int(vbNo) << true << QStringList{};
    QTest::newRow("sim") << true << int(vbYes) << true << QStringList{"1|M1"};
    // The save refused keeps the screen open.
    QTest::newRow("sim recusado") << false << int(vbYes) << false << QStringList{};
}

void TstTelaInsumosMaquinas::saidaComAlteracoes()
{
    QFETCH(bool, quantidade);
    QFETCH(int, resposta);
    QFETCH(bool, fecha);
    QFETCH(QStringList, armazenado);
    RelatorioTeste(R1).mina(1, QStringLiteral("M1"));
    RelatorioTeste(R1).mina(2, QStringLiteral("M2"));
    TelaInsumosMaquinas* tela = m_insumos->abre();
    Maos maos(tela);
    maos.adiciona("lstMina", QStringLiteral("M1"));
    if (quantidade)
        maos.digitaCelula(0, cQ, QStringLiteral("8"));
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_insumos->fechaTela(), fecha);
    QCOMPARE(textos().first(), QStringLiteral("Salvar alterações?"));
    QCOMPARE(Agrupamentos(R1, QStringLiteral("I")), armazenado);
}

// The member lists worked with the keyboard alone: a unit chosen stays the one "Adicionar" takes while the focus
// passes through the other lists on its way there; Enter in a list goes on to the next control.
void TstTelaInsumosMaquinas::listasPeloTeclado()
{
    RelatorioTeste(R1).mina(1, QStringLiteral("M1"));
    RelatorioTeste(R1).mina(2, QStringLiteral("M2"));
    Usina(R1, kCPF, 7, QStringLiteral("U1"));
    TelaInsumosMaquinas* tela = m_insumos->abre();
    Maos maos(tela);
    maos.escolheNaLista("lstMina", QStringLiteral("M2"));
    Teclado::roteiro(QStringLiteral("Tab Tab"));
    QCOMPARE(Foco(), QStringLiteral("cmdAdicionar"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(Itens(maos.lista("lstMatriz")), QStringList{"M2"});
    QCOMPARE(Itens(maos.lista("lstUsina")), QStringList{"U1"});

    const QList<QPair<const char*, const char*>> passos{
        {"lstMina", "lstUsina"}, {"lstUsina", "cmdAdicionar"}, {"lstMatriz", "Grid1"}};
    for (const auto& [de, para] : passos) {
        maos.lista(de)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Foco(), QLatin1String(para));
    }
}

// On a stored grouping, Delete on an empty quantity cell changes nothing: Save stays off and closing asks nothing.
void TstTelaInsumosMaquinas::teclasQueNadaMudam()
{
    RelatorioTeste(R1).mina(1, QStringLiteral("M1"));
    RelatorioTeste(R1).mina(2, QStringLiteral("M2"));
    TelaInsumosMaquinas* tela = m_maquinas->abre();
    Maos maos(tela);
    maos.adiciona("lstMina", QStringLiteral("M1"));
    maos.digitaCelula(0, cQ, QStringLiteral("4"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    auto* v = qobject_cast<QTableView*>(tela->Grid1()->visao());
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(1, cQ + 2)).center());
    QTest::keyClick(v, Qt::Key_Delete);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QVERIFY(m_maquinas->fechaTela());
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
}

// The name refused as blank takes its normal colour back with the next key typed in it.
void TstTelaInsumosMaquinas::nomeRecusadoAoDigitar()
{
    RelatorioTeste(R1).mina(1, QStringLiteral("UNICA"));
    TelaInsumosMaquinas* tela = m_insumos->abre();
    Maos maos(tela);
    maos.digita(QStringLiteral("txtMatriz"), QString());
    maos.digitaCelula(0, cQ, QStringLiteral("5"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QVERIFY(tela->Marcas().marcado(tela->txtMatriz()));
    maos.teclas(tela->txtMatriz(), QStringLiteral("x"));
    QVERIFY(!tela->Marcas().marcado(tela->txtMatriz()));
}

// A grouping that cannot be read is not shown with the members and quantities of the one shown before, which a
// save would then store under it.
void TstTelaInsumosMaquinas::leituraFalhaNaoMostraOutro()
{
    RelatorioTeste(R1).mina(1, QStringLiteral("M1"));
    RelatorioTeste(R1).mina(2, QStringLiteral("M2"));
    TelaInsumosMaquinas* tela = m_insumos->abre();
    Maos maos(tela);
    maos.adiciona("lstMina", QStringLiteral("M1"));
    maos.digitaCelula(0, cQ, QStringLiteral("5"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.adiciona("lstMina", QStringLiteral("M2"));
    maos.digitaCelula(1, cQ, QStringLiteral("6"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    maos.clicaLinha(0);
    QCOMPARE(Itens(maos.lista("lstMatriz")), QStringList{"M1"});
    Sql(QStringLiteral("ALTER TABLE tb_Agrupamento_Insumos RENAME TO tb_Fora"));
    maos.clicaLinha(1);
    QVERIFY(textos().last().endsWith(QStringLiteral("no such table: tb_Agrupamento_Insumos")));
    QCOMPARE(Itens(maos.lista("lstMatriz")), QStringList{});
    QCOMPARE(maos.celula(0, cQ), QString());
    Sql(QStringLiteral("ALTER TABLE tb_Fora RENAME TO tb_Agrupamento_Insumos"));
    maos.digitaCelula(2, cQ, QStringLiteral("7"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos().last(), QStringLiteral("Campo obrigatório não informado."));
    QCOMPARE(MembrosGravados(R1, QStringLiteral("I"), 2), QStringList{"2|1|0|NULL|0"});
}

QTEST_MAIN(TstTelaInsumosMaquinas)
#include "tst_telainsumosmaquinas.moc"
