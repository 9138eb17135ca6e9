// The production projection of the complexes, apart from its screen (the writes and the check) and driven as the
// user drives it: opening without projections, a projection typed with its totals checked by hand, the refusals
// word for word, the bottling fields of a complex that bottles, a projection shown again, changed and deleted, and
// leaving with changes.
#include "BaseComplexosAgua.h"
#include "JanelaTeste.h"
#include "ProgramaTeste.h"
#include "TecladoTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeLista.h"
#include "controls/GradeMatriz.h"
#include "controls/UCComboBox.h"
#include "controls/ValorMonetario.h"
#include "water/projecao/CriticaProjecaoAgua.h"
#include "water/projecao/frmAguaMineralProjecaoMovProd.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace zev;
using namespace zev::agua;
using namespace zev::platform;
using namespace zev::teste;

Q_DECLARE_METATYPE(std::optional<Falha>)

namespace {

using Tela = frmAguaMineralProjecaoMovProd;
const QString kLegenda = QStringLiteral("Projeção da Produção da Água Mineral ou Potável de Mesa");
const QString kIncompleta = QStringLiteral(
    "É necessário informar a projeção da produção comercializável para os próximos três anos, para cada um dos itens "
    "listados no quadro. Na eventualidade da previsão ser nula, preencha o(s) campo(s) com 0 (zero).");

QStringList ProjecoesR1()
{
    return LinhasR1(QStringLiteral("SELECT IdAguaMineral, IdUsoDestinacao, ProjecaoAnoBase01, ProjecaoAnoBase02, "
                                   "ProjecaoAnoBase03 FROM tb_Agua_Mineral_Projecao_Producao "
                                   "WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? ORDER BY 1, 2"));
}

QStringList EnvaseR1()
{
    return LinhasR1(QStringLiteral("SELECT IdAguaMineral, QtdLinhaEnvase, CapacidadeInstaladaEnvase "
                                   "FROM tb_Agua_Mineral_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                   "ORDER BY IdAguaMineral"));
}

// Complex 1's stored projection: 1.234.567 litres of bottled water a year, two lines.
void ProjecaoGravada()
{
    ProjecaoComplexo p;
    p.linhasEnvase = 2;
    p.capacidadeEnvase = 1234567;
    for (qint64 uso = 0; uso < 4; ++uso)
        p.usos.insert(uso, {uso == 0 ? 1234567.0 : 0.0, 10.0 * uso, 0.0});
    QVERIFY(GravaProjecaoComplexo(R1, 1, p));
}

struct MaosProjecao : Teclado {
    Tela* projecao;

    explicit MaosProjecao(Tela* t) : Teclado{t}, projecao(t) {}

    QTableView* visao() const { return qobject_cast<QTableView*>(projecao->TDBGProjecao()->visao()); }
    void digitaCelula(int linha, int coluna, const QString& texto) const
    {
        QTest::mouseClick(visao()->viewport(), Qt::LeftButton, {},
                          visao()->visualRect(visao()->model()->index(linha, coluna)).center());
        teclas(visao(), texto);
        QTest::keyClick(visao(), Qt::Key_Return);
    }
    // Types every year of every use: the texts row after row, three a use.
    void digitaAnos(const QStringList& anos) const
    {
        for (int i = 0; i < anos.size(); ++i)
            if (!anos.at(i).isNull())
                digitaCelula(i / 3, Tela::cAno1 + i % 3, anos.at(i));
    }
    QString celula(int linha, int coluna) const { return projecao->TDBGProjecao()->textoCelula(linha, coluna); }
    QStringList rodapes() const
    {
        QStringList r;
        for (int c = Tela::cUso; c <= Tela::cAno3; ++c)
            r << projecao->TDBGProjecao()->rodape(c);
        return r;
    }
    void pressiona(int indice) const
    {
        QVERIFY(projecao->botao(indice)->isEnabled());
        botao(indice);
    }
};

const QStringList kTudoZero(12, QStringLiteral("0"));

} // namespace

class TstFrmAguaMineralProjecaoMovProd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void gravacao();
    void critica_data();
    void critica();
    void abreSemProjecoes();
    void projecaoDigitada();
    void recusas();
    void engarrafamento();
    void engarrafamentoDeOutroComplexo();
    void linhasQueNaoSaoNumero();
    void projecaoMostradaAlteradaExcluida();
    void saidaComAlteracoes_data();
    void saidaComAlteracoes();

private:
    Tela* abre() { return m_janela->abre<Tela>(R1); }
    QStringList textos() { return IconesETextos(m_programa->mensagens(), kLegenda); }

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<JanelaTeste> m_janela;
};

void TstFrmAguaMineralProjecaoMovProd::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseDoisRelatorios();
    m_janela = std::make_unique<JanelaTeste>();
}

void TstFrmAguaMineralProjecaoMovProd::cleanup()
{
    m_janela.reset();
    m_programa.reset();
}

void TstFrmAguaMineralProjecaoMovProd::gravacao()
{
    ProjecaoGravada();
    // A change writes every use again: a row the screen does not show goes too.
    Sql(QStringLiteral("INSERT INTO tb_Agua_Mineral_Projecao_Producao (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, "
                       "IdUsoDestinacao, ProjecaoAnoBase01) VALUES (?, ?, 1, 7, 5)"),
        {R1.declarante, R1.anoBase});
    ProjecaoComplexo p;
    p.usos.insert(0, {1.0, std::nullopt, 3.0});
    QVERIFY(GravaProjecaoComplexo(R1, 1, p));
    QCOMPARE(ProjecoesR1(), QStringList{"1|0|1|NULL|3"});
    // Empty bottling fields store Null.
    QCOMPARE(EnvaseR1(), (QStringList{"1|NULL|NULL", "2|NULL|NULL", "3|NULL|NULL"}));
    ProjecaoComplexo lida;
    QVERIFY(LeProjecaoComplexo(R1, 1, lida));
    QCOMPARE(lida, p);
    QSqlError erro;
    QVERIFY(!GravaProjecaoComplexo(R1, 9, p, &erro));
    QCOMPARE(erro.text(), QStringLiteral("Registro não encontrado."));
    // Deleting keeps the complex and empties its bottling columns.
    ProjecaoGravada();
    QVERIFY(ExcluiProjecaoComplexo(R1, 1));
    QCOMPARE(ProjecoesR1(), QStringList{});
    QCOMPARE(EnvaseR1().constFirst(), QStringLiteral("1|NULL|NULL"));
    QVERIFY(!ExcluiProjecaoComplexo(R1, 1, &erro));
    QCOMPARE(erro.text(), QStringLiteral("Registro não encontrado."));
}

void TstFrmAguaMineralProjecaoMovProd::critica_data()
{
    QTest::addColumn<bool>("complexo");
    QTest::addColumn<QStringList>("anos");
    QTest::addColumn<std::optional<Falha>>("falha");

    Falha incompleta = Falha::Texto(kIncompleta);
    for (int c = Tela::cAno1; c <= Tela::cAno3; ++c)
        incompleta.pintaColuna(QStringLiteral("TDBGProjecao"), c);
    QStringList umVazio = kTudoZero;
    umVazio[7] = QStringLiteral(" ");
    QTest::newRow("no complex") << false << kTudoZero
                                << std::optional<Falha>(Falha::Numero(109).pinta({QStringLiteral("UccmbMina")}));
    QTest::newRow("a year empty") << true << umVazio << std::optional<Falha>(incompleta);
    QTest::newRow("zeros") << true << kTudoZero << std::optional<Falha>();
}

void TstFrmAguaMineralProjecaoMovProd::critica()
{
    QFETCH(bool, complexo);
    QFETCH(QStringList, anos);
    QFETCH(std::optional<Falha>, falha);
    QCOMPARE(CriticaProjecaoAgua({complexo, anos}), falha);
}

void TstFrmAguaMineralProjecaoMovProd::abreSemProjecoes()
{
    Tela* tela = abre();
    MaosProjecao maos(tela);
    QCOMPARE(tela->windowTitle(), kLegenda);
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    // Every complex of the report, by name, the first chosen.
    QCOMPARE(tela->UccmbMina()->ListCount(), 3);
    QCOMPARE(tela->UccmbMina()->Text(), kComplexo3);
    GradeMatriz* grade = tela->TDBGProjecao();
    QCOMPARE(tela->xaProjecao()->linhas(), 4);
    QCOMPARE(maos.celula(3, Tela::cUso), QStringLiteral("Outros usos"));
    QCOMPARE((QStringList{grade->coluna(Tela::cAno1).legenda, grade->coluna(Tela::cAno2).legenda,
                          grade->coluna(Tela::cAno3).legenda, grade->coluna(Tela::cTotal).legenda}),
             (QStringList{"2009", "2010", "2011", "Total Linha"}));
    QCOMPARE(maos.rodapes(), (QStringList{"Total", "0", "0", "0"}));
    QCOMPARE(maos.celula(0, Tela::cAno1), QString());
    VERIFICA_LAYOUT(tela);
    QCOMPARE(m_programa->mensagens().quantidade(), 0);
}

void TstFrmAguaMineralProjecaoMovProd::projecaoDigitada()
{
    Tela* tela = abre();
    MaosProjecao maos(tela);
    EscolheNaLista(tela->UccmbMina(), kComplexo1);
    // A comma is refused in a year, and the decimal typed after it.
    maos.digitaAnos({"1500,5", "", "2000", "1000", "0", "0", "0", "0", "0", "0", "0", "3.000"});
    QCOMPARE(maos.celula(0, Tela::cAno1), QStringLiteral("1.500"));
    // By hand: the row 1.500 + 2.000 with its empty year; each footer its column over the uses.
    QCOMPARE(maos.celula(0, Tela::cTotal), QStringLiteral("3.500"));
    QCOMPARE(maos.rodapes(), (QStringList{"Total", "2.500", "0", "5.000"}));
    // Enter in the last year of the last use goes back to the first use's first year.
    QCOMPARE(tela->TDBGProjecao()->linhaAtual(), 0);
    QCOMPARE(tela->TDBGProjecao()->colunaAtual(), int(Tela::cAno1));
    maos.digitaCelula(0, Tela::cAno2, QStringLiteral("0"));
    // The lines take a comma; the capacity whole litres, refusing the comma and the decimal typed after it.
    maos.digita(QStringLiteral("txtNumeroLinhas"), QStringLiteral("2,5a"));
    QCOMPARE(tela->txtNumeroLinhas()->text(), QStringLiteral("2,5"));
    tela->txtCapacidade()->txtValorMonetario()->setFocus();
    Teclado::teclas(tela->txtCapacidade()->txtValorMonetario(), QStringLiteral("12345,6"));
    QCOMPARE(tela->txtCapacidade()->Text(), QStringLiteral("12.345"));
    QCOMPARE(Botoes(tela), QStringLiteral("0101"));
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{"64 Registro incluído."});
    // A use projected as nothing is stored as 0.
    QCOMPARE(ProjecoesR1(), (QStringList{"1|0|1500|0|2000", "1|1|1000|0|0", "1|2|0|0|0", "1|3|0|0|3000"}));
    QCOMPARE(EnvaseR1().constFirst(), QStringLiteral("1|2.5|12345"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QVERIFY(!tela->UccmbMina()->isEnabled());
    GradeLista* lista = tela->TdbGridProdDados();
    QCOMPARE(lista->totalRegistros(), 1);
    QCOMPARE(lista->campo(QStringLiteral("Capacidade")).toString(), QStringLiteral("12.345"));
    // The complex no longer waits for a projection.
    maos.pressiona(TelaCapitulo::BotaoNovo);
    QCOMPARE(tela->UccmbMina()->ListCount(), 2);
    QCOMPARE(tela->UccmbMina()->cmbBox()->findText(kComplexo1), -1);
    VERIFICA_LAYOUT(tela);
}

void TstFrmAguaMineralProjecaoMovProd::recusas()
{
    Tela* tela = abre();
    MaosProjecao maos(tela);
    // Lines and capacity given, a year left empty: refused, nothing written.
    QStringList anos = kTudoZero;
    anos[4] = QString();
    maos.digitaAnos(anos);
    maos.digita(QStringLiteral("txtNumeroLinhas"), QStringLiteral("3"));
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{"16 " + kIncompleta});
    QCOMPARE(ProjecoesR1(), QStringList{});
    QCOMPARE(EnvaseR1().constLast(), QStringLiteral("3|NULL|NULL"));
    GradeMatriz* grade = tela->TDBGProjecao();
    QCOMPARE(grade->coluna(Tela::cAno3).corFundo, CorErroCampo());
    // A key gives the first year its colour back, a click all three.
    grade->setCelulaAtual(1, Tela::cAno2);
    Teclado::teclas(maos.visao(), QStringLiteral("7"));
    QTest::keyClick(maos.visao(), Qt::Key_Return);
    QVERIFY(grade->coluna(Tela::cAno1).corFundo != CorErroCampo());
    QCOMPARE(grade->coluna(Tela::cAno3).corFundo, CorErroCampo());
    QTest::mouseClick(maos.visao()->viewport(), Qt::LeftButton, {},
                      maos.visao()->visualRect(maos.visao()->model()->index(0, Tela::cUso)).center());
    QVERIFY(grade->coluna(Tela::cAno3).corFundo != CorErroCampo());
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{"64 Registro incluído."});
    // Every complex with its projection: no complex is offered and Save is refused.
    for (qint64 c : {1, 2})
        Sql(QStringLiteral("UPDATE tb_Agua_Mineral_Mina_Minerador SET QtdLinhaEnvase = 1 WHERE MineradorCPF_CNPJ = ? "
                           "AND AnoBaseZev = ? AND IdAguaMineral = ?"),
            {R1.declarante, R1.anoBase, c});
    maos.pressiona(TelaCapitulo::BotaoNovo);
    QCOMPARE(tela->UccmbMina()->ListCount(), 0);
    maos.digitaAnos(kTudoZero);
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{"16 Campo obrigatório não informado."});
    QCOMPARE(tela->UccmbMina()->BackColor(), CorErroCampo());
}

void TstFrmAguaMineralProjecaoMovProd::engarrafamento()
{
    Tela* tela = abre();
    // Complex 3 has no source that bottles: no lines, no capacity.
    QVERIFY(tela->Frame2()->isHidden());
    EscolheNaLista(tela->UccmbMina(), kComplexo1);
    QVERIFY(!tela->Frame2()->isHidden());
    EscolheNaLista(tela->UccmbMina(), kComplexo2);
    QVERIFY(tela->Frame2()->isHidden());
    // Hidden, the fields are still saved: empty after New, so Null.
    MaosProjecao(tela).digitaAnos(kTudoZero);
    MaosProjecao(tela).pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(EnvaseR1().value(1), QStringLiteral("2|NULL|NULL"));
    QCOMPARE(ProjecoesR1().size(), 4);
}

void TstFrmAguaMineralProjecaoMovProd::engarrafamentoDeOutroComplexo()
{
    Tela* tela = abre();
    MaosProjecao maos(tela);
    EscolheNaLista(tela->UccmbMina(), kComplexo1);
    maos.digita(QStringLiteral("txtNumeroLinhas"), QStringLiteral("3"));
    tela->txtCapacidade()->txtValorMonetario()->setFocus();
    Teclado::teclas(tela->txtCapacidade()->txtValorMonetario(), QStringLiteral("5000"));
    // Complex 2 does not bottle: the lines and capacity typed for complex 1 are not kept, hidden, for it.
    EscolheNaLista(tela->UccmbMina(), kComplexo2);
    QVERIFY(tela->Frame2()->isHidden());
    maos.digitaAnos(kTudoZero);
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{"64 Registro incluído."});
    QCOMPARE(EnvaseR1(), (QStringList{"1|NULL|NULL", "2|NULL|NULL", "3|NULL|NULL"}));
}

void TstFrmAguaMineralProjecaoMovProd::linhasQueNaoSaoNumero()
{
    Tela* tela = abre();
    MaosProjecao maos(tela);
    EscolheNaLista(tela->UccmbMina(), kComplexo1);
    // A second comma would make a text stored as nothing: it is refused, with the digits typed after it; a comma before
    // any digit begins the decimals.
    maos.digita(QStringLiteral("txtNumeroLinhas"), QStringLiteral(",1,,5"));
    QCOMPARE(tela->txtNumeroLinhas()->text(), QStringLiteral(",1"));
    QApplication::clipboard()->setText(QStringLiteral("2,,5"));
    maos.digita(QStringLiteral("txtNumeroLinhas"), QString());
    QTest::keyClick(tela->txtNumeroLinhas(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(tela->txtNumeroLinhas()->text(), QString());
    maos.digita(QStringLiteral("txtNumeroLinhas"), QStringLiteral("1,5"));
    maos.digitaAnos(kTudoZero);
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{"64 Registro incluído."});
    QCOMPARE(EnvaseR1().constFirst(), QStringLiteral("1|1.5|NULL"));
}

void TstFrmAguaMineralProjecaoMovProd::projecaoMostradaAlteradaExcluida()
{
    ProjecaoGravada();
    Tela* tela = abre();
    MaosProjecao maos(tela);
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    QCOMPARE(tela->UccmbMina()->Text(), kComplexo1);
    QVERIFY(!tela->UccmbMina()->isEnabled());
    // Without decimals and with thousands points.
    QCOMPARE(maos.celula(0, Tela::cAno1), QStringLiteral("1.234.567"));
    QCOMPARE(tela->txtCapacidade()->Text(), QStringLiteral("1.234.567"));
    QCOMPARE(tela->txtNumeroLinhas()->text(), QStringLiteral("2"));
    QCOMPARE(maos.rodapes(), (QStringList{"Total", "1.234.567", "60", "0"}));
    QCOMPARE(tela->TdbGridProdDados()->campo(QStringLiteral("Capacidade")).toString(), QStringLiteral("1.234.567"));
    maos.digitaCelula(3, Tela::cAno3, QStringLiteral("9"));
    QCOMPARE(tela->OperacaoForm, 2);
    // Undo shows the stored projection again.
    maos.pressiona(TelaCapitulo::BotaoCancelar);
    QCOMPARE(maos.celula(3, Tela::cAno3), QStringLiteral("0"));
    QCOMPARE(Botoes(tela), QStringLiteral("1010"));
    maos.digitaCelula(3, Tela::cAno3, QStringLiteral("9"));
    maos.pressiona(TelaCapitulo::BotaoSalvar);
    QCOMPARE(textos(), QStringList{"64 Registro alterado."});
    QCOMPARE(ProjecoesR1().constLast(), QStringLiteral("1|3|0|30|9"));
    m_programa->mensagens().responde({vbYes});
    maos.pressiona(TelaCapitulo::BotaoExcluir);
    QCOMPARE(textos(), (QStringList{"32 Deseja excluir?", "64 Registro excluído."}));
    QCOMPARE(ProjecoesR1(), QStringList{});
    QCOMPARE(EnvaseR1().constFirst(), QStringLiteral("1|NULL|NULL"));
    // Nothing stored any more: a new projection, the complex offered again.
    QCOMPARE(Botoes(tela), QStringLiteral("0100"));
    QVERIFY(tela->UccmbMina()->cmbBox()->findText(kComplexo1) >= 0);
    QCOMPARE(maos.celula(0, Tela::cAno1), QString());
}

void TstFrmAguaMineralProjecaoMovProd::saidaComAlteracoes_data()
{
    QTest::addColumn<int>("resposta");
    QTest::addColumn<bool>("completa");
    QTest::addColumn<bool>("fecha");
    QTest::addColumn<QStringList>("mensagens");

    const QString pergunta = QStringLiteral("32 Salvar alterações?");
    QTest::newRow("yes") << int(vbYes) << true << true << QStringList{pergunta, "64 Registro incluído."};
    QTest::newRow("yes, incomplete") << int(vbYes) << false << false << QStringList{pergunta, "16 " + kIncompleta};
    QTest::newRow("no") << int(vbNo) << true << true << QStringList{pergunta};
    QTest::newRow("cancel") << int(vbCancel) << true << false << QStringList{pergunta};
}

void TstFrmAguaMineralProjecaoMovProd::saidaComAlteracoes()
{
    QFETCH(int, resposta);
    QFETCH(bool, completa);
    QFETCH(bool, fecha);
    QFETCH(QStringList, mensagens);
    Tela* tela = abre();
    MaosProjecao maos(tela);
    maos.digitaAnos(completa ? kTudoZero : QStringList{"5"});
    m_programa->mensagens().responde({resposta});
    QCOMPARE(m_janela->fechaTela(), fecha);
    QCOMPARE(textos(), mensagens);
    QCOMPARE(ProjecoesR1().size(), resposta == vbYes && completa ? 4 : 0);
}

QTEST_MAIN(TstFrmAguaMineralProjecaoMovProd)
#include "tst_frmaguamineralprojecaomovprod.moc"
