// The grouping screen driven as a user drives it: opening on the stored groupings, composing a new grouping
// under the operational-situation and ownership rules, the main substance a one-title grouping gives its mine,
// the save check's refusals, taking a title with reserves off a mine (the cascade at once, Undo showing what the
// database holds), deleting groupings, the grid, leaving with changes, a failed save and a report without mines.
// Messages word for word.
#include "PalcoAgrupamento.h"
#include "ProgramaTeste.h"
#include "core/frmMsgExclusao.h"
#include "platform/Mensagens.h"
#include "platform/Twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

const QString kLegenda = QStringLiteral("Agrupamento dos VELM's por Mina (exceto Água Mineral ou Potável de Mesa)");
const QString kMsg120 =
    QStringLiteral("Não há Situação Operacional definida para este VELM. É necessário defini-la antes de agrupá-lo.");
const QString kMsgTitularidade = QStringLiteral(
    "Não há a Condição de Titularidade definida para este VELM. Será necessário definí-la antes de agrupá-lo.");
const QString kSemMinas = QStringLiteral("Não há Mina cadastrada para agrupar. Será necessário cadastrá-la em Dados "
                                         "Básicos das Minas antes de agrupar os seus VELM's.");
const QString kMsg155 = QStringLiteral("Município Principal informado em Dados Básicos de Mina não corresponde a um "
                                       "do(s) município(s) do(s) VELM(s) desta mina.");
const QString kMsg182 = QStringLiteral("Substância Principal informada em Dados Básicos de Mina não corresponde a uma "
                                       "da(s) substância(s) do(s) VELM(s) desta mina.");

QStringList Reservas()
{
    return Linhas(QStringLiteral("SELECT VELM, IdMina FROM tb_Recurso_Mineral_Minerio WHERE MineradorCPF_CNPJ = ? AND "
                                 "AnoBaseZev = ? ORDER BY VELM"),
                  {R1.declarante, R1.anoBase});
}

QStringList Titulos(const QList<int>& numeros)
{
    QStringList t;
    for (const int n : numeros)
        t << Texto(n);
    return t;
}

// The texts a deletion dialog showed.
struct Dialogo {
    QString aviso;
    QString pergunta;
};

} // namespace

class TstFrmDirRegMinas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void abertura();
    void abreSemAgrupamentos();
    void semMinasCadastradas();
    void novoAgrupamento();
    void umTituloDefineSubstanciaPrincipal();
    void botoesSemEscolha();
    void retiraTituloComReservas_data();
    void retiraTituloComReservas();
    void recusasDaCritica();
    void exclusao_data();
    void exclusao();
    void exclusaoSemReservasEDoUltimo();
    void grade();
    void listasPorBlocos();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void falhaAoGravar();

private:
    QStringList mensagens() const;
    // Answers the next deletion dialog and keeps its texts.
    void respondeExclusao(bool confirma, Dialogo* textos);

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<QObject> m_contexto;
};

void TstFrmDirRegMinas::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseAgrupamento();
    // The grouping tip has been switched off; its own test switches it on.
    Sql(QStringLiteral("INSERT INTO tb_tela_dicas (AgrupamentoLavra) VALUES (1)"));
    m_contexto = std::make_unique<QObject>();
}

void TstFrmDirRegMinas::cleanup()
{
    m_contexto.reset();
    m_programa.reset();
}

QStringList TstFrmDirRegMinas::mensagens() const
{
    QStringList textos;
    for (const MessageRequest& m : m_programa->mensagens().mostradas()) {
        if (m.title != kLegenda)
            textos << QStringLiteral("wrong title: ") + m.title;
        textos << m.text;
    }
    return textos;
}

void TstFrmDirRegMinas::respondeExclusao(bool confirma, Dialogo* textos)
{
    AoMostrarModal(
        m_contexto.get(),
        [confirma, textos](QWidget* modal) {
            auto* dialogo = qobject_cast<frmMsgExclusao*>(modal);
            QVERIFY(dialogo);
            textos->aviso = dialogo->lblMsgExclusao()->text();
            textos->pergunta = dialogo->lblConfirmaExclusao()->text();
            (confirma ? dialogo->cmdConfirmarExclusao() : dialogo->cmdCancelar())->click();
        },
        true);
}

void TstFrmDirRegMinas::abertura()
{
    JanelaAgrupamento janela;
    frmDirRegMinas* tela = janela.abre();
    const Maos m{tela};
    QCOMPARE(tela->windowTitle(), kLegenda);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina Um"));
    QVERIFY(!tela->cmbMina()->isEnabled());
    QCOMPARE(m.daMina(), Titulos({1, 2}));
    QCOMPARE(m.livres(), Titulos({6, 7}));
    QCOMPARE(m.contadores(), (QStringList{"5", "1", "2", "2", "3"}));
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    QVERIFY(!tela->cmdDetalhes()->isEnabled());
    QCOMPARE(tela->botao(TelaCapitulo::BotaoNovo)->toolTip(), QStringLiteral("Selecionar Mina para Agrupamento"));
    QCOMPARE(tela->botao(TelaCapitulo::BotaoExcluir)->toolTip(), QStringLiteral("Excluir Agrupamento"));

    // The grid: one row per grouped mine, every row as high as the longest list (three lines).
    QTableView* grade = m.grade();
    QCOMPARE(grade->model()->rowCount(), 2);
    QCOMPARE(tela->TDBGrid1()->textoCelula(1, 0), QStringLiteral("Mina d'Oeste"));
    QCOMPARE(tela->TDBGrid1()->textoCelula(1, 1), QStringLiteral("Mariana"));
    QCOMPARE(tela->TDBGrid1()->textoCelula(0, 3), QStringLiteral("FERRO\nOURO"));
    QCOMPARE(grade->rowHeight(0), platform::px(675));
    QCOMPARE(grade->rowHeight(1), platform::px(675));
    QCOMPARE(tela->TDBGrid1()->linhaAtual(), 0);
    QVERIFY(mensagens().isEmpty());

    // Clicking a list entry is no change, and closing asks nothing.
    m.clica(tela->lstVELMsZEV(), Texto(6));
    QVERIFY(tela->cmdDetalhes()->isEnabled());
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QVERIFY(janela.fechaTela());
    QVERIFY(mensagens().isEmpty());
}

void TstFrmDirRegMinas::abreSemAgrupamentos()
{
    Sql(QStringLiteral("DELETE FROM tb_Mina_VELM_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina "
                       "IS NOT NULL"),
        {R1.declarante, R1.anoBase});
    JanelaAgrupamento janela;
    frmDirRegMinas* tela = janela.abre();
    const Maos m{tela};
    QCOMPARE(m.barra(), QStringLiteral("0100"));
    QCOMPARE(tela->OperacaoForm, 1);
    QVERIFY(tela->cmbMina()->isEnabled());
    QCOMPARE(tela->cmbMina()->ListCount(), 3);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina Um"));
    QVERIFY(m.daMina().isEmpty());
    QCOMPARE(m.livres(), Titulos({1, 2, 6, 7}));
    QCOMPARE(m.contadores(), (QStringList{"5", "4", "0", "0", "0"}));
    QCOMPARE(m.grade()->model()->rowCount(), 0);
    // A mine is chosen, but nothing was changed: no question.
    QVERIFY(janela.fechaTela());
    QVERIFY(mensagens().isEmpty());
}

// A report without mines: the list offers none, and the save says where mines are registered.
void TstFrmDirRegMinas::semMinasCadastradas()
{
    for (const char* tabela : {"tb_Recurso_Mineral_Minerio", "tb_Mina_VELM_Minerador", "tb_Mina_Minerador"})
        Sql(QStringLiteral("DELETE FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?").arg(QLatin1String(tabela)),
            {R1.declarante, R1.anoBase});
    JanelaAgrupamento janela;
    frmDirRegMinas* tela = janela.abre();
    const Maos m{tela};
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(tela->cmbMina()->ListCount(), 0);
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kSemMinas});
    QCOMPARE(m_programa->mensagens().ultima().icon(), vbInformation);
    QCOMPARE(tela->cmbMina()->BackColor(), CorErroCampo());
    QCOMPARE(tela->OperacaoForm, 1);
    QVERIFY(Ligacoes(R1).isEmpty());
}

void TstFrmDirRegMinas::novoAgrupamento()
{
    JanelaAgrupamento janela;
    frmDirRegMinas* tela = janela.abre();
    const Maos m{tela};
    m.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    QVERIFY(tela->cmbMina()->isEnabled());
    QCOMPARE(tela->cmbMina()->ListCount(), 1);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina Três"));
    QCOMPARE(m.livres(), Titulos({1, 2, 6, 7}));
    QVERIFY(m.daMina().isEmpty());
    QCOMPARE(m.contadores(), (QStringList{"5", "1", "0", "2", "3"}));

    // Refused titles stay where they are; the screen is edited all the same.
    m.adiciona(7);
    m.adiciona(6);
    QCOMPARE(mensagens(), (QStringList{kMsg120, kMsgTitularidade}));
    QCOMPARE(m_programa->mensagens().ultima().icon(), vbInformation);
    QCOMPARE(m.livres(), Titulos({1, 2, 6, 7}));
    QCOMPARE(tela->OperacaoForm, 1);
    QVERIFY(tela->blnAlteraCampo);

    // Mina Três lies in Parauapebas, which T1 does not cover.
    m.adiciona(1);
    QCOMPARE(m.daMina(), Titulos({1}));
    QCOMPARE(m.livres(), Titulos({2, 6, 7}));
    QVERIFY(tela->lstVELMsZEV()->selectedItems().isEmpty());
    m_programa->mensagens().limpa();
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kMsg155});
    QCOMPARE(m_programa->mensagens().ultima().icon(), vbCritical);
    QCOMPARE(QApplication::focusWidget(), tela->lstVELMsMina());
    QCOMPARE(tela->lstVELMsMina()->palette().color(QPalette::Base), CorErroCampo());
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    QCOMPARE(Ligacoes(R1).size(), 5);

    // Once T7 has its operational situation it goes in, the list turns back to the field colour, and the save
    // stores both links and shows the stored grouping of Mina Três.
    Situacao(R1, 7, false);
    m.adiciona(7);
    QCOMPARE(tela->lstVELMsMina()->palette().color(QPalette::Base), CorFundoCampo(tela->lstVELMsMina()));
    m_programa->mensagens().limpa();
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Registro incluído.")});
    QVERIFY(Ligacoes(R1).contains(QStringLiteral("000001|3|NULL")));
    QVERIFY(Ligacoes(R1).contains(QStringLiteral("000007|3|NULL")));
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina Três"));
    QVERIFY(!tela->cmbMina()->isEnabled());
    QCOMPARE(m.daMina(), Titulos({1, 7}));
    QCOMPARE(m.livres(), Titulos({2, 6}));
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(m.grade()->model()->rowCount(), 3);
    QCOMPARE(tela->TDBGrid1()->linhaAtual(), 2);
    // Mina Três, the last row, has two lines a list; the rows stay as high as Mina Um's three.
    QCOMPARE(m.grade()->rowHeight(2), platform::px(675));
    QCOMPARE(m.contadores(), (QStringList{"5", "0", "2", "3", "4"}));
    QVERIFY(SubstanciaDaMina(R1, 3).isNull());
    // Storing a grouping rebuilds no branch of the tree.
    QCOMPARE(janela.atualizacoesArvore, 0);
    QVERIFY(janela.fechaTela());
}

void TstFrmDirRegMinas::umTituloDefineSubstanciaPrincipal()
{
    Situacao(R1, 7, false);
    Liga(R1, 7, 3);
    Sql(QStringLiteral(
            "UPDATE tb_Mina_Minerador SET IdSubstancia = NULL WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
            "AND IdMina = 3"),
        {R1.declarante, R1.anoBase});
    JanelaAgrupamento janela;
    frmDirRegMinas* tela = janela.abre();
    const Maos m{tela};
    m.clicaLinha(2);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina Três"));

    // A second title: the changed grouping empties the main substance; back to one title, the mine gets BAUXITA.
    m.adiciona(1);
    m.botao(TelaCapitulo::BotaoSalvar);
    QVERIFY(SubstanciaDaMina(R1, 3).isNull());
    m.remove(1);
    m_programa->mensagens().limpa();
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(SubstanciaDaMina(R1, 3).toLongLong(), kBauxita);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina Três"));
    QCOMPARE(m.daMina(), Titulos({7}));
    // The other mines keep theirs.
    QCOMPARE(SubstanciaDaMina(R1, 1).toLongLong(), kFerro);
}

void TstFrmDirRegMinas::botoesSemEscolha()
{
    JanelaAgrupamento janela;
    frmDirRegMinas* tela = janela.abre();
    const Maos m{tela};
    m.clica(tela->cmdAdicionar());
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    m.clica(tela->cmdRemover());
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    QCOMPARE(tela->OperacaoForm, 2);
    QCOMPARE(m.daMina(), Titulos({1, 2}));
    QVERIFY(mensagens().isEmpty());

    // Esc shows the stored grouping again as Undo does, so a close right after it asks nothing.
    m.remove(1);
    QTest::keyClick(tela->lstVELMsMina(), Qt::Key_Escape);
    QCOMPARE(m.daMina(), Titulos({1, 2}));
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
    QVERIFY(janela.fechaTela());
    QVERIFY(mensagens().isEmpty());
}

void TstFrmDirRegMinas::retiraTituloComReservas_data()
{
    QTest::addColumn<bool>("confirma");
    QTest::newRow("cancelled") << false;
    QTest::newRow("confirmed") << true;
}

void TstFrmDirRegMinas::retiraTituloComReservas()
{
    QFETCH(bool, confirma);
    JanelaAgrupamento janela;
    frmDirRegMinas* tela = janela.abre();
    const Maos m{tela};
    const QStringList ligacoes = Ligacoes(R1);
    Dialogo dialogo;
    respondeExclusao(confirma, &dialogo);
    m.remove(2);
    QCOMPARE(dialogo.aviso, QStringLiteral("Caso haja informações, direta ou indiretamente associadas ao VELM: "
                                           "000.002/2001 da Mina: Mina Um, nos formulários abaixo relacionados, "
                                           "estas serão excluídas."));
    QCOMPARE(dialogo.pergunta, QStringLiteral("Deseja prosseguir a exclusão do VELM: 000.002/2001 da Mina: Mina Um e "
                                              "das demais informações a ele associadas?"));
    QCOMPARE(g.gintTipoExclusao, 22);
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    QCOMPARE(Ligacoes(R1), ligacoes);
    if (!confirma) {
        QCOMPARE(m.daMina(), Titulos({1, 2}));
        QCOMPARE(Reservas(), (QStringList{QStringLiteral("000002|1"), QStringLiteral("000004|2")}));
        return;
    }
    // The title's reserve in the mine went at once; the link waits for the save.
    QCOMPARE(m.daMina(), Titulos({1}));
    QCOMPARE(m.livres(), Titulos({2, 6, 7}));
    QCOMPARE(Reservas(), QStringList{QStringLiteral("000004|2")});
    // Undo shows what the database holds: the title is still linked, its reserve is gone.
    m.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(m.daMina(), Titulos({1, 2}));
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(Reservas(), QStringList{QStringLiteral("000004|2")});
    // Taken off once more there is no reserve left: no dialog, and leaving without saving keeps the link.
    m.remove(2);
    QCOMPARE(m.daMina(), Titulos({1}));
    m_programa->mensagens().responde({vbNo});
    QVERIFY(janela.fechaTela());
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Salvar alterações?")});
    QCOMPARE(Ligacoes(R1), ligacoes);
}

void TstFrmDirRegMinas::recusasDaCritica()
{
    Sql(QStringLiteral("DELETE FROM tb_Recurso_Mineral_Minerio WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
        {R1.declarante, R1.anoBase});
    JanelaAgrupamento janela;
    frmDirRegMinas* tela = janela.abre();
    const Maos m{tela};
    // Without T1 no title of Mina Um lies in Itabira, and OURO (of T2) is not FERRO: both messages, in order.
    // The counter of the mine's titles counts the stored links.
    m.remove(1);
    QCOMPARE(m.livres(), Titulos({1, 6, 7}));
    QCOMPARE(m.contadores().at(2), QStringLiteral("2"));
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), (QStringList{kMsg155, kMsg182}));
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    QCOMPARE(Ligacoes(R1).size(), 5);

    // An empty list: message 109, the list coloured and focused.
    m_programa->mensagens().limpa();
    m.remove(2);
    tela->cmdRemover()->setFocus();
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Campo obrigatório não informado.")});
    QCOMPARE(m_programa->mensagens().ultima().icon(), vbCritical);
    QCOMPARE(QApplication::focusWidget(), tela->lstVELMsMina());
    QCOMPARE(tela->lstVELMsMina()->palette().color(QPalette::Base), CorErroCampo());
    // Undo brings the stored grouping back.
    m.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(m.daMina(), Titulos({1, 2}));
    QCOMPARE(m.barra(), QStringLiteral("1010"));

    // Every mine grouped: a new grouping has no mine to choose, and the save tells where mines are registered.
    Liga(R1, 7, 3);
    m.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(tela->cmbMina()->ListCount(), 0);
    QCOMPARE(m.contadores().at(2), QStringLiteral("0"));
    m_programa->mensagens().limpa();
    tela->cmdAdicionar()->setFocus();
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(mensagens(), QStringList{kSemMinas});
    QCOMPARE(m_programa->mensagens().ultima().icon(), vbInformation);
    QCOMPARE(tela->cmbMina()->BackColor(), CorErroCampo());
    QCOMPARE(QApplication::focusWidget(), tela->cmdAdicionar());
    QVERIFY(janela.fechaTela());
}

void TstFrmDirRegMinas::exclusao_data()
{
    QTest::addColumn<bool>("confirma");
    QTest::newRow("the deletion dialog cancelled") << false;
    QTest::newRow("confirmed") << true;
}

void TstFrmDirRegMinas::exclusao()
{
    QFETCH(bool, confirma);
    JanelaAgrupamento janela;
    frmDirRegMinas* tela = janela.abre();
    const Maos m{tela};
    m.clicaLinha(1);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina d'Oeste"));
    const QStringList ligacoes = Ligacoes(R1);
    Dialogo dialogo;
    respondeExclusao(confirma, &dialogo);
    m_programa->mensagens().responde({vbYes});
    m.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(dialogo.aviso, QStringLiteral("Caso haja informações, direta ou indiretamente associadas à Mina: Mina "
                                           "d'Oeste e ao(s) VELM(s) agrupado(s), nos formulários abaixo relacionados, "
                                           "estas serão excluídas."));
    QCOMPARE(dialogo.pergunta, QStringLiteral("Deseja prosseguir a exclusão do Agrupamento da Mina: Mina d'Oeste e das "
                                              "demais informações a ele associadas?"));
    if (!confirma) {
        QCOMPARE(mensagens(), QStringList{QStringLiteral("Deseja excluir?")});
        QCOMPARE(Ligacoes(R1), ligacoes);
        QCOMPARE(Reservas(), (QStringList{QStringLiteral("000002|1"), QStringLiteral("000004|2")}));
        QCOMPARE(janela.atualizacoesArvore, 0);
        QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina d'Oeste"));
        return;
    }
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    QCOMPARE(Ligacoes(R1), (QStringList{QStringLiteral("000001|1|NULL"), QStringLiteral("000002|1|NULL"),
                                        QStringLiteral("000002|NULL|1")}));
    QCOMPARE(Reservas(), QStringList{QStringLiteral("000002|1")});
    QCOMPARE(janela.atualizacoesArvore, 1);
    // The first grouping left is shown.
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina Um"));
    QCOMPARE(m.grade()->model()->rowCount(), 1);
    QCOMPARE(m.barra(), QStringLiteral("1010"));
    QCOMPARE(tela->OperacaoForm, 0);
}

void TstFrmDirRegMinas::exclusaoSemReservasEDoUltimo()
{
    Sql(QStringLiteral("DELETE FROM tb_Recurso_Mineral_Minerio WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
        {R1.declarante, R1.anoBase});
    JanelaAgrupamento janela;
    frmDirRegMinas* tela = janela.abre();
    const Maos m{tela};
    // Without reserves "Deseja excluir?" is the only question.
    for (int i = 0; i < 2; ++i) {
        m_programa->mensagens().responde({vbYes});
        m.botao(TelaCapitulo::BotaoExcluir);
    }
    QCOMPARE(mensagens(), (QStringList{QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído."),
                                       QStringLiteral("Deseja excluir?"), QStringLiteral("Registro excluído.")}));
    QCOMPARE(Ligacoes(R1), QStringList{QStringLiteral("000002|NULL|1")});
    QCOMPARE(janela.atualizacoesArvore, 2);
    // The last grouping gone: a new one is prepared, only Save enabled.
    QCOMPARE(m.barra(), QStringLiteral("0100"));
    QCOMPARE(tela->OperacaoForm, 1);
    QVERIFY(tela->cmbMina()->isEnabled());
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina Um"));
    QCOMPARE(m.grade()->model()->rowCount(), 0);
    QCOMPARE(m.contadores(), (QStringList{"5", "4", "0", "0", "0"}));
}

void TstFrmDirRegMinas::grade()
{
    // Two mines of one name: each row shows its own grouping.
    Sql(QStringLiteral(
            "UPDATE tb_Mina_Minerador SET DescMina = 'Mina Um' WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
            "AND IdMina = 2"),
        {R1.declarante, R1.anoBase});
    JanelaAgrupamento janela;
    frmDirRegMinas* tela = janela.abre();
    const Maos m{tela};
    m.clicaLinha(1, 2);
    QCOMPARE(m.daMina(), Titulos({2, 4}));
    QCOMPARE(m.contadores().at(2), QStringLiteral("2"));
    QCOMPARE(m.barra(), QStringLiteral("1010"));

    // A new grouping dropped by a click in the grid, the question answered No: browse state, and closing asks
    // nothing.
    m.botao(TelaCapitulo::BotaoNovo);
    Situacao(R1, 7, false);
    m.adiciona(7);
    QCOMPARE(tela->OperacaoForm, 1);
    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbNo});
    m.clicaLinha(0);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Salvar alterações?")});
    m_programa->mensagens().limpa();
    QCOMPARE(m.daMina(), Titulos({1, 2}));
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(m.barra(), QStringLiteral("1010"));

    // The keyboard moves the row, asking first about the grouping changed: answered No, the row's grouping is shown
    // as stored, browsed.
    m.remove(1);
    QCOMPARE(tela->OperacaoForm, 2);
    m.grade()->setFocus();
    m_programa->mensagens().responde({vbNo});
    QTest::keyClick(m.grade(), Qt::Key_Down);
    QCOMPARE(mensagens(), QStringList{QStringLiteral("Salvar alterações?")});
    QCOMPARE(tela->TDBGrid1()->linhaAtual(), 1);
    QCOMPARE(m.daMina(), Titulos({2, 4}));
    QCOMPARE(tela->OperacaoForm, 0);
    m_programa->mensagens().limpa();
    m.clicaLinha(1);
    QCOMPARE(tela->OperacaoForm, 0);
    QVERIFY(janela.fechaTela());
    QVERIFY(mensagens().isEmpty());
}

// A report of many titles and groupings: the report's titles list and the grid read the rows they show, and
// scrolled on they show the rest, each in its place.
void TstFrmDirRegMinas::listasPorBlocos()
{
    QStringList livres = Titulos({6, 7});
    {
        Transacao transacao;
        for (int n = 100; n < 300; ++n) {
            Titulo(R1, n, {kFerro}, {kItabira});
            // Every tenth title is marked "N" and stays out of the list, however far on it lies.
            Situacao(R1, n, false, false, n % 10 == 3 ? QStringLiteral("N") : QStringLiteral("S"));
            if (n % 10 != 3)
                livres << Texto(n);
        }
        // Mines 10 to 39, each grouped with one title; the last with three.
        for (int i = 0; i < 30; ++i) {
            Mina(R1, 10 + i, QStringLiteral("Lavra %1").arg(10 + i), kItabira);
            Liga(R1, 100 + i, 10 + i);
        }
        Liga(R1, 298, 39);
        Liga(R1, 299, 39);
        QVERIFY(transacao.confirma());
    }
    JanelaAgrupamento janela;
    frmDirRegMinas* tela = janela.abre();
    const Maos m{tela};
    QListWidget* lista = tela->lstVELMsZEV();
    // The mine picker, locked on the grouping shown, holds that mine alone, not the report's 33.
    QCOMPARE(tela->cmbMina()->ListCount(), 1);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Mina Um"));
    // Opening read the first block of the titles, not all of them.
    QVERIFY(lista->count() > 10);
    QVERIFY(lista->count() < livres.size());
    QCOMPARE(m.livres(), livres.mid(0, lista->count()));

    // Scrolled to its end again and again, the list reads on to the last title.
    for (int vezes = 0; vezes < 10 && lista->count() < livres.size(); ++vezes) {
        QApplication::processEvents();
        lista->verticalScrollBar()->setValue(lista->verticalScrollBar()->maximum());
    }
    QCOMPARE(m.livres(), livres);

    // A title of a later block goes into the mine and leaves the list; the mine's title taken off comes back to
    // its place.
    m.adiciona(297);
    m.remove(1);
    QStringList esperados = livres;
    esperados.removeOne(Texto(297));
    esperados.prepend(Texto(1));
    QCOMPARE(m.livres(), esperados);
    QCOMPARE(m.daMina(), Titulos({2, 297}));
    // Undo reads the list again from its first block.
    m.botao(TelaCapitulo::BotaoCancelar);
    QCOMPARE(m.daMina(), Titulos({1, 2}));
    QCOMPARE(m.livres(), livres.mid(0, lista->count()));

    // The grid: 32 groupings; scrolled to its end, the last rows show their lists, as high as their longest.
    GradeMatriz* grade = tela->TDBGrid1();
    QCOMPARE(grade->quantidadeLinhas(), 32);
    for (int vezes = 0; vezes < 10; ++vezes) {
        QApplication::processEvents();
        m.grade()->verticalScrollBar()->setValue(m.grade()->verticalScrollBar()->maximum());
    }
    QCOMPARE(grade->textoCelula(31, 0), QStringLiteral("Lavra 39"));
    QCOMPARE(grade->textoCelula(31, 2), QStringLiteral("000129/2001\n000298/2001\n000299/2001"));
    QCOMPARE(grade->textoCelula(30, 2), QStringLiteral("000128/2001"));
    QCOMPARE(grade->textoCelula(30, 3), QStringLiteral("FERRO"));
    QCOMPARE(grade->textoCelula(30, 4), QStringLiteral("MG - Itabira"));
    QCOMPARE(m.grade()->verticalHeader()->defaultSectionSize(), px(225 * 3));
    m.clicaLinha(30);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("Lavra 38"));
    QCOMPARE(m.daMina(), Titulos({128}));
    QVERIFY(janela.fechaTela());
    QVERIFY(mensagens().isEmpty());
}

void TstFrmDirRegMinas::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<int>("retirado");
    QTest::addColumn<bool>("fechou");
    QTest::addColumn<QStringList>("mostradas");
    QTest::addColumn<int>("ligacoesMina2");
    const QString pergunta = QStringLiteral("Salvar alterações?");
    // Mina d'Oeste (Mariana) holds T2 and T4; without T4 it passes the check, without T2 it does not.
    // clang-format off
    QTest::newRow("No: closed, nothing stored") << int(vbNo) << 4 << true << QStringList{pergunta} << 2;
    QTest::newRow("Cancel: the screen stays") << int(vbCancel) << 4 << false << QStringList{pergunta} << 2;
    QTest::newRow("Yes: saved and closed") << int(vbYes) << 4 << true << QStringList{pergunta, QStringLiteral("Registro alterado.")} << 1;
    QTest::newRow("Yes, the check refuses: the screen stays") << int(vbYes) << 2 << false << QStringList{pergunta, kMsg155} << 2;
    // clang-format on
}

void TstFrmDirRegMinas::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(int, retirado);
    QFETCH(bool, fechou);
    QFETCH(QStringList, mostradas);
    QFETCH(int, ligacoesMina2);
    Sql(QStringLiteral("DELETE FROM tb_Recurso_Mineral_Minerio WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
        {R1.declarante, R1.anoBase});
    JanelaAgrupamento janela;
    frmDirRegMinas* tela = janela.abre();
    const Maos m{tela};
    m.clicaLinha(1);
    m.remove(retirado);
    m_programa->mensagens().responde({resposta});
    QCOMPARE(janela.fechaTela(), fechou);
    QCOMPARE(mensagens(), mostradas);
    QCOMPARE(Conta(Conexao(),
                   QStringLiteral("SELECT COUNT(*) FROM tb_Mina_VELM_Minerador WHERE MineradorCPF_CNPJ = ? "
                                  "AND AnoBaseZev = ? AND IdMina = 2"),
                   {R1.declarante, R1.anoBase}),
             ligacoesMina2);
    if (!fechou) {
        QCOMPARE(m.barra(), QStringLiteral("0101"));
        QVERIFY(tela->blnAlteraCampo);
    }
}

void TstFrmDirRegMinas::falhaAoGravar()
{
    Sql(QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE INSERT ON tb_Mina_VELM_Minerador BEGIN SELECT "
                       "RAISE(ABORT, 'recusado'); END"));
    JanelaAgrupamento janela;
    frmDirRegMinas* tela = janela.abre();
    const Maos m{tela};
    Situacao(R1, 7, false);
    const QStringList ligacoes = Ligacoes(R1);
    m.adiciona(7);
    m.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    QVERIFY(m_programa->mensagens().ultima().text.endsWith(QStringLiteral(" - recusado")));
    QCOMPARE(m_programa->mensagens().ultima().icon(), vbCritical);
    QCOMPARE(Ligacoes(R1), ligacoes);
    QCOMPARE(m.barra(), QStringLiteral("0101"));
    QCOMPARE(m.daMina(), Titulos({1, 2, 7}));
    m_programa->mensagens().responde({vbNo});
    QVERIFY(janela.fechaTela());
}

QTEST_MAIN(TstFrmDirRegMinas)
#include "tst_frmdirregminas.moc"
