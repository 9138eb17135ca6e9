// The plant investment screen driven as the user drives it: a plant's chapter typed (items, shares, the
// certification, a project) and stored under its owner, changed and stored again; a refused forecast and
// shares under 100 %; a stored chapter shown again when the screen is opened anew; another plant chosen for a
// new chapter (also with Save clicked while the plant list still holds the focus); a stored "Não" chapter saved
// without base-year amounts; realised amounts only after "Sim"; the delete; leaving with changes.
#include "AjudaTela.h"
#include "BaseInvestimentoUsina.h"
#include "JanelaTeste.h"
#include "MaosInvestimento.h"
#include "ProgramaTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/UCComboBox.h"
#include "plant/investimento/frmUsinaCustoInvestimento.h"

#include <QTest>

using namespace zev;
using namespace zev::platform;
using namespace zev::teste;

namespace {

const QString kLegenda = QStringLiteral("Investimentos no Beneficiamento");
const QString kPrevisao = QStringLiteral(
    "É necessário informar a previsão de investimentos para os próximos três anos, para cada um dos itens listados no "
    "quadro. Na eventualidade da previsão ser nula, preencha o(s) campo(s) com 0 (zero).");
constexpr int cR = TelaInvestimento::cRealizado;
constexpr int cP = TelaInvestimento::cPrevisto;

class JanelaUsina : public JanelaTeste {
public:
    // Opens the screen of the report, as a click on node C1.3.1.9 does.
    frmUsinaCustoInvestimento* abre() { return JanelaTeste::abre<frmUsinaCustoInvestimento>(R1); }
};

} // namespace

class TstTelaInvestimentoUsina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void capituloDigitadoEGravado();
    void recusas();
    void capituloArmazenadoMostradoDeNovo();
    void outraUsinaEscolhida();
    void respostaNaoGravaSemAnoBase();
    void novoDepoisDeNao();
    void exclusao();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();
    void realizadoSoDepoisDeSim();
    void outraUsinaEGravarSemSairDaLista();
    void concluidoConferidoAoEntrarNaSituacao();

private:
    // Opens the screen and starts a chapter for "USINA DOIS" (owner B) with "Sim", a realised amount, every
    // forecast and the shares (on the screen given, already open).
    frmUsinaCustoInvestimento* preenchido(frmUsinaCustoInvestimento* aberta = nullptr);
    QStringList textos() const { return Textos(m_programa->mensagens()); }

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaUsina> m_janela;
    qint64 m_p1 = 0; // "USINA D'OESTE", owner A
    qint64 m_p2 = 0; // "USINA DOIS", owner B
};

void TstTelaInvestimentoUsina::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseUsinas();
    Proprietario(R1, kDonoA, QStringLiteral("ALFA TERCEIRA"));
    Proprietario(R1, kDonoB, QStringLiteral("BETA"));
    m_p1 = Usina(R1, kDonoA, QStringLiteral("USINA D'OESTE"), QStringLiteral("T"));
    m_p2 = Usina(R1, kDonoB, QStringLiteral("USINA DOIS"), QStringLiteral("T"));
    m_janela = std::make_unique<JanelaUsina>();
}

void TstTelaInvestimentoUsina::cleanup()
{
    m_janela.reset();
    m_programa.reset();
}

// Picks a plant in the list and leaves it, as Tab does.
static void escolheUsina(const MaosInvestimento& maos, const QString& nome)
{
    maos.escolhe(QStringLiteral("cmbMina"), nome);
    QTest::keyClick(maos.inv->cmbMina()->cmbBox(), Qt::Key_Tab);
}

frmUsinaCustoInvestimento* TstTelaInvestimentoUsina::preenchido(frmUsinaCustoInvestimento* aberta)
{
    frmUsinaCustoInvestimento* tela = aberta != nullptr ? aberta : m_janela->abre();
    MaosInvestimento maos(tela);
    maos.escolhe(QStringLiteral("cmbMina"), QStringLiteral("USINA DOIS"));
    maos.clica(QStringLiteral("OptSim"));
    maos.digitaCelula(tela->GridInvestimento(), 0, cR, QStringLiteral("1500"));
    maos.digitaPrevisoes(QStringList(6, QStringLiteral("10")));
    maos.digitaCampo(QStringLiteral("txtNacional"), QStringLiteral("60"));
    maos.digitaCampo(QStringLiteral("txtEstrangeiro"), QStringLiteral("40"));
    return tela;
}

void TstTelaInvestimentoUsina::capituloDigitadoEGravado()
{
    frmUsinaCustoInvestimento* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    // No plant answered: a new chapter, the plants without data offered by name.
    QCOMPARE(tela->windowTitle(), kLegenda);
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QCOMPARE(tela->cmbMina()->ListCount(), 2);
    QCOMPARE(tela->GridInvestimento()->textoCelula(4, TelaInvestimento::cDescricao),
             QStringLiteral("Ampliação e modernização da usina"));
    QCOMPARE(tela->GridInvestimento()->textoCelula(5, TelaInvestimento::cDescricao), QStringLiteral("Outros"));
    VERIFICA_LAYOUT(m_janela->area->activeSubWindow());

    preenchido(tela);
    QCOMPARE(maos.rodape(cR), QStringLiteral("1.500,00"));
    QCOMPARE(maos.rodape(cP), QStringLiteral("60,00"));
    maos.clica(QStringLiteral("chkISO9000Implantacao"));
    maos.clica(QStringLiteral("chkISO14000Obtida"));
    GradeMatriz* projetos = tela->TdbgProjetosInv();
    maos.digitaCelula(projetos, 0, TelaInvestimento::cNome, QStringLiteral("moagem"));
    maos.escolheNaCelula(projetos, 0, TelaInvestimento::cTipo, QStringLiteral("Expansão"));
    maos.digitaCelula(projetos, 0, TelaInvestimento::cAnoInicial, QStringLiteral("2006"), false);
    maos.digitaCelula(projetos, 0, TelaInvestimento::cAnoFinal, QStringLiteral("2010"), false);
    maos.escolheNaCelula(projetos, 0, TelaInvestimento::cSituacao, QStringLiteral("Em andamento"));
    QVERIFY(textos().isEmpty());

    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro incluído.")});
    QCOMPARE(m_programa->mensagens().ultima().title, kLegenda);
    QStringList esperado{QStringLiteral("usina:%1|S|I|O|60|40").arg(kDonoB),
                         QStringLiteral("item:%1|3|1500|10").arg(kDonoB)};
    for (qsizetype i = 1; i < kItensUsina.size(); ++i)
        esperado << QStringLiteral("item:%1|%2|NULL|10").arg(kDonoB).arg(kItensUsina.at(i));
    esperado << QStringLiteral("projeto:%1|1|MOAGEM|E|2006|2010|A").arg(kDonoB);
    QCOMPARE(RetratoUsina(R1, m_p2), esperado);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));
    QVERIFY(!tela->cmbMina()->isEnabled());
    QCOMPARE(tela->dtgInvestimentos()->totalRegistros(), 1);
    QCOMPARE(tela->dtgInvestimentos()->campo(QStringLiteral("DescUsina")).toString(), QStringLiteral("USINA DOIS"));

    // A change of the stored chapter replaces it.
    maos.digitaCelula(tela->GridInvestimento(), 2, cR, QStringLiteral("25"));
    QCOMPARE(tela->OperacaoForm, 2);
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(m_programa->mensagens().ultima().text, QStringLiteral("Registro alterado."));
    QCOMPARE(Linhas(QStringLiteral("SELECT SUM(InvestimentoRealizado), COUNT(*) FROM tb_Usina_Investimento WHERE "
                                   "ProprietarioCPF_CNPJ = ? AND IdUsina = ?"),
                    {kDonoB, m_p2}),
             QStringList{QStringLiteral("1525|6")});
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_Usina_Minerador_Projeto")), QStringList{"1"});
}

void TstTelaInvestimentoUsina::recusas()
{
    frmUsinaCustoInvestimento* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    escolheUsina(maos, QStringLiteral("USINA DOIS"));
    maos.clica(QStringLiteral("OptSim"));
    maos.digitaCelula(tela->GridInvestimento(), 0, cR, QStringLiteral("1500"));
    // A forecast left empty: its cell is pointed at.
    const QString dez = QStringLiteral("10");
    maos.digitaPrevisoes({dez, dez, dez, QString(), dez, dez});
    QCOMPARE(maos.celula(3, cP), QString());
    maos.digitaCampo(QStringLiteral("txtNacional"), QStringLiteral("60"));
    maos.digitaCampo(QStringLiteral("txtEstrangeiro"), QStringLiteral("40"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{kPrevisao});
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(tela->GridInvestimento()->linhaAtual(), 3);
    QCOMPARE(tela->GridInvestimento()->colunaAtual(), cP);
    QCOMPARE(tela->OperacaoForm, 1);

    // Shares under 100 %: the critical icon.
    maos.digitaCelula(tela->GridInvestimento(), 3, cP, QStringLiteral("0"));
    maos.digitaCampo(QStringLiteral("txtEstrangeiro"), QStringLiteral("39"));
    m_programa->mensagens().limpa();
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("O valor da Composição de Capital deve ser igual a 100%.")});
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_Usina_Investimento")), QStringList{"0"});
}

void TstTelaInvestimentoUsina::capituloArmazenadoMostradoDeNovo()
{
    UsinaRespondida(R1, kDonoA, m_p1, QStringLiteral("N"), 55, 45);
    ProjetoUsina(R1, kDonoA, m_p1, 3, QStringLiteral("FLOTAÇÃO"));
    for (int vez = 0; vez < 2; ++vez) {
        frmUsinaCustoInvestimento* tela = m_janela->abre();
        MaosInvestimento maos(tela);
        QCOMPARE(tela->OperacaoForm, 0);
        QCOMPARE(maos.barra(), QStringLiteral("1010"));
        QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("USINA D'OESTE"));
        QVERIFY(!tela->cmbMina()->isEnabled());
        QVERIFY(tela->OptNao()->isChecked());
        QVERIFY(tela->caixa(QStringLiteral("chkISO9000Obtida"))->isChecked());
        QVERIFY(tela->caixa(QStringLiteral("chkISO14000Implantacao"))->isChecked());
        QCOMPARE(maos.celula(4, cP), QStringLiteral("100,00"));
        QCOMPARE(maos.rodape(cP), QStringLiteral("600,00"));
        QCOMPARE(tela->xaProjetos()->texto(0, TelaInvestimento::cNome), QStringLiteral("FLOTAÇÃO"));
        QCOMPARE(tela->dtgInvestimentos()->campo(QStringLiteral("vInvestimentoAnoBase")).toString(),
                 QStringLiteral("Não"));
        QVERIFY(m_janela->fechaTela());
    }
    QVERIFY(textos().isEmpty());
}

void TstTelaInvestimentoUsina::outraUsinaEscolhida()
{
    frmUsinaCustoInvestimento* tela = preenchido();
    MaosInvestimento maos(tela);
    // What was typed for one plant does not go with another plant chosen for the new chapter.
    escolheUsina(maos, QStringLiteral("USINA D'OESTE"));
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("USINA D'OESTE"));
    QCOMPARE(maos.celula(0, cR), QString());
    QCOMPARE(maos.celula(5, cP), QString());
    QVERIFY(!tela->OptSim()->isChecked());
    QCOMPARE(tela->txtNacional()->text(), QString());
    QVERIFY(textos().isEmpty());

    // A plant with stored items asks first; No empties the screen and offers only the plants without data.
    UsinaRespondida(R1, kDonoB, m_p2, QStringLiteral("S"));
    m_programa->mensagens().responde({vbNo});
    escolheUsina(maos, QStringLiteral("USINA DOIS"));
    QCOMPARE(textos(), QStringList{QStringLiteral("Investimento já cadastrado. Deseja recuperá-lo?")});
    QCOMPARE(tela->cmbMina()->ListCount(), 1);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("USINA D'OESTE"));
}

void TstTelaInvestimentoUsina::respostaNaoGravaSemAnoBase()
{
    // A "Não" chapter stored with base-year amounts and shares (as an older file may hold it).
    UsinaRespondida(R1, kDonoA, m_p1, QStringLiteral("N"));
    Sql(QStringLiteral("UPDATE tb_Usina_Investimento SET InvestimentoRealizado = 7 WHERE IdUsina = ?"), {m_p1});
    frmUsinaCustoInvestimento* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    maos.digitaCelula(tela->GridInvestimento(), 0, cP, QStringLiteral("5"));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{QStringLiteral("Registro alterado.")});
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(InvestimentoRealizado), SUM(InvestimentoPrevisto) FROM "
                                   "tb_Usina_Investimento WHERE IdUsina = ?"),
                    {m_p1}),
             QStringList{QStringLiteral("0|575")});
    QCOMPARE(Linhas(QStringLiteral("SELECT InvestimentoAnoBase, ComposCapitalNacional, ComposCapitalEstrangeiro FROM "
                                   "tb_Usina WHERE IdUsina = ?"),
                    {m_p1}),
             QStringList{QStringLiteral("N|NULL|NULL")});
}

void TstTelaInvestimentoUsina::novoDepoisDeNao()
{
    // A stored "Não" shown, then a new chapter answered "Sim": its realised amounts are typed again.
    UsinaRespondida(R1, kDonoA, m_p1, QStringLiteral("N"));
    frmUsinaCustoInvestimento* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    QVERIFY(tela->OptNao()->isChecked());
    maos.botao(TelaCapitulo::BotaoNovo);
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("USINA DOIS"));
    maos.clica(QStringLiteral("OptSim"));
    maos.digitaCelula(tela->GridInvestimento(), 0, cR, QStringLiteral("1500"));
    QCOMPARE(maos.celula(0, cR), QStringLiteral("1.500,00"));
    QVERIFY(tela->txtNacional()->isEnabled());
}

void TstTelaInvestimentoUsina::exclusao()
{
    UsinaRespondida(R1, kDonoA, m_p1, QStringLiteral("S"));
    UsinaRespondida(R1, kDonoB, m_p2, QStringLiteral("N"));
    ProjetoUsina(R1, kDonoA, m_p1, 5, QStringLiteral("P"));
    frmUsinaCustoInvestimento* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    // The first by name.
    QCOMPARE(tela->cmbMina()->Text(), QStringLiteral("USINA D'OESTE"));

    m_programa->mensagens().responde({vbNo});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), QStringList{QStringLiteral("Deseja excluir investimento?")});
    QCOMPARE(RetratoUsina(R1, m_p1).size(), 8);

    m_programa->mensagens().limpa();
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(),
             QStringList({QStringLiteral("Deseja excluir investimento?"), QStringLiteral("Registro excluído.")}));
    QCOMPARE(RetratoUsina(R1, m_p1), QStringList{QStringLiteral("usina:%1|NULL|NULL|NULL|NULL|NULL").arg(kDonoA)});
    QCOMPARE(RetratoUsina(R1, m_p2).size(), 7);
    QCOMPARE(tela->dtgInvestimentos()->totalRegistros(), 1);
    QCOMPARE(tela->OperacaoForm, 0);
    QCOMPARE(maos.barra(), QStringLiteral("1010"));

    // The last one: a new chapter, both plants offered again.
    m_programa->mensagens().responde({vbYes});
    maos.botao(TelaCapitulo::BotaoExcluir);
    QCOMPARE(tela->OperacaoForm, 1);
    QCOMPARE(maos.barra(), QStringLiteral("0100"));
    QCOMPARE(tela->cmbMina()->ListCount(), 2);
    QVERIFY(tela->cmbMina()->isEnabled());
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_Usina_Investimento")), QStringList{"0"});
}

void TstTelaInvestimentoUsina::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QString>("armazenado");
    QTest::newRow("Cancel") << int(vbCancel) << true << false << "0";
    QTest::newRow("No") << int(vbNo) << true << true << "0";
    QTest::newRow("Yes, stored") << int(vbYes) << true << true << "6";
    QTest::newRow("Yes, refused by the checks") << int(vbYes) << false << false << "0";
}

void TstTelaInvestimentoUsina::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(bool, valido);
    QFETCH(bool, fecha);
    QFETCH(QString, armazenado);
    frmUsinaCustoInvestimento* tela = preenchido();
    if (!valido)
        MaosInvestimento(tela).digitaCampo(QStringLiteral("txtEstrangeiro"), QStringLiteral("30"));
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_janela->fechaTela(), fecha);
    QCOMPARE(m_programa->mensagens().mostradas().first().text, QStringLiteral("Salvar alterações?"));
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_Usina_Investimento")), QStringList{armazenado});
}

void TstTelaInvestimentoUsina::realizadoSoDepoisDeSim()
{
    // A new chapter not yet answered takes no realised amount; "Sim" opens the column.
    UsinaRespondida(R1, kDonoA, m_p1, QStringLiteral("S"));
    frmUsinaCustoInvestimento* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    maos.botao(TelaCapitulo::BotaoNovo);
    maos.digitaCelula(tela->GridInvestimento(), 1, cR, QStringLiteral("700"));
    QCOMPARE(maos.celula(1, cR), QString());
    maos.clica(QStringLiteral("OptSim"));
    maos.digitaCelula(tela->GridInvestimento(), 1, cR, QStringLiteral("700"));
    QCOMPARE(maos.celula(1, cR), QStringLiteral("700,00"));
}

void TstTelaInvestimentoUsina::outraUsinaEGravarSemSairDaLista()
{
    // Another plant chosen for the new chapter and Save clicked at once, the list still holding the focus (the
    // tool bar takes none): what was typed for the first plant is not stored for the second.
    frmUsinaCustoInvestimento* tela = preenchido();
    MaosInvestimento maos(tela);
    maos.escolhe(QStringLiteral("cmbMina"), QStringLiteral("USINA D'OESTE"));
    QVERIFY(TemFoco(tela->cmbMina()));
    maos.botao(TelaCapitulo::BotaoSalvar);
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_Usina_Investimento")), QStringList{"0"});
    QCOMPARE(RetratoUsina(R1, m_p1), QStringList{QStringLiteral("usina:%1|NULL|NULL|NULL|NULL|NULL").arg(kDonoA)});
    QCOMPARE(maos.celula(0, cR), QString());
}

void TstTelaInvestimentoUsina::concluidoConferidoAoEntrarNaSituacao()
{
    // "Concluído" chosen first, a final year after the base year typed afterwards: the key that brings the
    // cursor back to the situation has it checked and emptied.
    frmUsinaCustoInvestimento* tela = m_janela->abre();
    MaosInvestimento maos(tela);
    GradeMatriz* projetos = tela->TdbgProjetosInv();
    maos.escolheNaCelula(projetos, 0, TelaInvestimento::cSituacao, QStringLiteral("Concluído"));
    QCOMPARE(tela->xaProjetos()->texto(0, TelaInvestimento::cSituacao), QStringLiteral("C"));
    maos.digitaCelula(projetos, 0, TelaInvestimento::cAnoFinal, QStringLiteral("2010"), false);
    QVERIFY(textos().isEmpty());
    QTest::keyClick(MaosInvestimento::visao(projetos), Qt::Key_Tab);
    QCOMPARE(projetos->colunaAtual(), int(TelaInvestimento::cSituacao));
    QCOMPARE(textos(), QStringList{QStringLiteral(
                           " Para a situação Concluído o ano final deverá ser menor ou igual ao ano-base do Zev.")});
    QCOMPARE(tela->xaProjetos()->texto(0, TelaInvestimento::cSituacao), QString());
    QCOMPARE(tela->xaProjetos()->texto(0, TelaInvestimento::cAnoFinal), QStringLiteral("2010"));
}

QTEST_MAIN(TstTelaInvestimentoUsina)
#include "tst_telainvestimentousina.moc"
