// The consolidated workforce table over two mines and a plant, its figures worked out by hand: the mines' and the
// plant's rows per category, their totals, the three kinds added per semester, dashes for zeros, the plant's zeros
// left empty, a category of plants only still showing what a mine stored; the complexes' workforce and another
// report's left out; then the screen as it opens from the labour screens, and a report without workforce.
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "controls/AvisoPiscante.h"
#include "controls/GradeFlex.h"
#include "unidades/maoobra/TabelaConsolidado.h"
#include "unidades/maoobra/frmConsolidado.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace zev;
using namespace zev::teste;
using namespace zev::unidades;

namespace {

const ChaveRelatorio kChave{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};
const ChaveRelatorio kOutro{QStringLiteral("22.333.444/0001-05"), QStringLiteral("2008")};

using Linha = std::array<QString, TabelaConsolidado::kColunas>;

// Workforce of a mine (or, with mina 0, of a complex) or of the plant: category, semester, the three counts.
void mina(const RelatorioTeste& r, int mina, int categoria, const char* periodo, int empregados, int terceirizados,
          int cooperativados)
{
    r.linha(QStringLiteral("tb_Mina_Minerador_Mao_Obra"),
            {{QStringLiteral("IdMina"), mina == 0 ? QVariant() : QVariant(mina)},
             {QStringLiteral("IdAguaMineral"), mina == 0 ? QVariant(1) : QVariant()},
             {QStringLiteral("IdMaoObra"), categoria},
             {QStringLiteral("Periodo"), QLatin1String(periodo)},
             {QStringLiteral("QtdEmpregados"), empregados},
             {QStringLiteral("QtdTerceirizados"), terceirizados},
             {QStringLiteral("QtdCooperativados"), cooperativados}});
}

void usina(const RelatorioTeste& r, int categoria, const char* periodo, int empregados, int terceirizados,
           int cooperativados)
{
    r.linha(QStringLiteral("tb_Usina_Mao_Obra"), {{QStringLiteral("ProprietarioCPF_CNPJ"), r.chave().declarante},
                                                  {QStringLiteral("IdUsina"), 1},
                                                  {QStringLiteral("IdMaoObra"), categoria},
                                                  {QStringLiteral("Periodo"), QLatin1String(periodo)},
                                                  {QStringLiteral("QtdEmpregados"), empregados},
                                                  {QStringLiteral("QtdTerceirizados"), terceirizados},
                                                  {QStringLiteral("QtdCooperativados"), cooperativados}});
}

void relatorio(const ChaveRelatorio& chave)
{
    const RelatorioTeste r(chave);
    r.declarante({{QStringLiteral("Nome"), QStringLiteral("Declarante")}});
    r.mina(1, QStringLiteral("Mina 1")).mina(2, QStringLiteral("Mina 2"));
    r.linha(QStringLiteral("tb_Proprietario_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), chave.declarante},
                                                      {QStringLiteral("Nome"), QStringLiteral("Dono")}});
    r.linha(QStringLiteral("tb_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), chave.declarante},
                                         {QStringLiteral("IdUsina"), 1},
                                         {QStringLiteral("DescUsina"), QStringLiteral("Usina 1")}});
}

// Category 1 ("Engenheiro de Minas", of mines and plants): 600 employees in each mine in the first semester, some
// outsourced and cooperative members, the plant's zeros; category 2 ("Engenheiro Metalurgista ou Químico", of
// plants only) with 7 employees stored for a mine; 1000 at a complex.
void figuras()
{
    const RelatorioTeste r(kChave);
    mina(r, 1, 1, "1", 600, 3, 0);
    mina(r, 2, 1, "1", 600, 0, 1);
    mina(r, 1, 1, "2", 5, 0, 0);
    mina(r, 2, 2, "1", 7, 0, 0);
    mina(r, 0, 1, "1", 1000, 0, 0);
    usina(r, 1, "1", 2, 0, 0);
    usina(r, 1, "2", 0, 4, 0);
}

} // namespace

class TestConsolidadoMaoObra : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void figurasDeDuasMinasEUmaUsina();
    void tela();
    void semMaoObra();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TestConsolidadoMaoObra::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    relatorio(kChave);
    relatorio(kOutro);
    mina(RelatorioTeste(kOutro), 1, 1, "1", 50, 50, 50);
}

void TestConsolidadoMaoObra::cleanup()
{
    m_programa.reset();
}

void TestConsolidadoMaoObra::figurasDeDuasMinasEUmaUsina()
{
    figuras();
    DadosConsolidado dados;
    QVERIFY(LeConsolidadoMaoObra(kChave, dados));
    const TabelaConsolidado t = MontaConsolidado(dados);
    QCOMPARE(t.linhas(), 4 * 8 + 1);
    const QString n; // an empty cell
    const QString x = QStringLiteral("-");
    // Columns: id, category, kind, employees 1st/2nd, outsourced 1st/2nd, cooperative 1st/2nd, total 1st/2nd.
    QCOMPARE(t.celulas[1], (Linha{QStringLiteral("1"), QStringLiteral("Engenheiro de Minas"), QStringLiteral("Mina"),
                                  QStringLiteral("1.200"), QStringLiteral("5"), QStringLiteral("3"), x,
                                  QStringLiteral("1"), x, QStringLiteral("1.204"), QStringLiteral("5")}));
    QCOMPARE(t.celulas[2], (Linha{n, n, QStringLiteral("Usina"), QStringLiteral("2"), n, n, QStringLiteral("4"), n, n,
                                  QStringLiteral("2"), QStringLiteral("4")}));
    QCOMPARE(t.celulas[3],
             (Linha{n, n, QStringLiteral("Total"), QStringLiteral("1.202"), QStringLiteral("5"), QStringLiteral("3"),
                    QStringLiteral("4"), QStringLiteral("1"), x, QStringLiteral("1.206"), QStringLiteral("9")}));
    QCOMPARE(t.celulas[4], Linha{});
    // A category of plants only: its mine row is "-" but shows and counts what a mine stored.
    QCOMPARE(t.celulas[5], (Linha{QStringLiteral("2"), QStringLiteral("Engenheiro Metalurgista ou Químico"), x,
                                  QStringLiteral("7"), n, x, n, x, n, QStringLiteral("7"), x}));
    // A category without workforce: empty figures, dashes for the sums and the totals.
    QCOMPARE(t.celulas[9],
             (Linha{QStringLiteral("3"), QStringLiteral("Geólogo"), QStringLiteral("Mina"), n, n, n, n, n, n, x, x}));
    QCOMPARE(t.celulas[10], (Linha{n, n, x, n, n, n, n, n, n, x, x}));
    QCOMPARE(t.celulas[11], (Linha{n, n, QStringLiteral("Total"), x, x, x, x, x, x, x, x}));

    using F = FundoConsolidado;
    QCOMPARE(t.fundos[1],
             (std::array<F, 11>{F::Padrao, F::Informacao, F::Informacao, F::Informacao, F::Informacao, F::Informacao,
                                F::Informacao, F::Informacao, F::Informacao, F::Cinza, F::Cinza}));
    QCOMPARE(t.fundos[3], (std::array<F, 11>{F::Padrao, F::Informacao, F::Cinza, F::Cinza, F::Cinza, F::Cinza, F::Cinza,
                                             F::Cinza, F::Cinza, F::Cinza, F::Cinza}));

    // The totals over the categories: the 1.000 at the complex and the other report's count nowhere.
    using Totais = std::array<QString, 10>;
    QCOMPARE(t.totais[0], (Totais{QStringLiteral("Mina"), n, QStringLiteral("1.207"), QStringLiteral("5"),
                                  QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"),
                                  QStringLiteral("1.211"), QStringLiteral("5")}));
    QCOMPARE(t.totais[1], (Totais{QStringLiteral("Usina"), n, QStringLiteral("2"), QStringLiteral("0"),
                                  QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("0"),
                                  QStringLiteral("2"), QStringLiteral("4")}));
    QCOMPARE(t.totais[2], (Totais{QStringLiteral("Total"), n, QStringLiteral("1.209"), QStringLiteral("5"),
                                  QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("0"),
                                  QStringLiteral("1.213"), QStringLiteral("9")}));
}

void TestConsolidadoMaoObra::tela()
{
    figuras();
    frmConsolidado janela(kChave);
    QCOMPARE(janela.objectName(), QStringLiteral("frmConsolidado"));
    QCOMPARE(janela.windowTitle(), QStringLiteral("Relatório Consolidado de Mão-de-Obra"));
    GradeFlex* grade = janela.Grid1();
    QCOMPARE(grade->linhas(), 33);
    QCOMPARE(grade->texto(1, 3), QStringLiteral("1.200"));
    QCOMPARE(grade->texto(3, 9), QStringLiteral("1.206"));
    QCOMPARE(grade->larguraColuna(0), 0);
    QCOMPARE(grade->alturaLinha(0), 0);
    // Thin rules between the categories; the row after the last category keeps its height.
    QCOMPARE(grade->alturaLinha(4), 60);
    QCOMPARE(grade->alturaLinha(28), 60);
    QVERIFY(grade->alturaLinha(32) > 60);
    QCOMPARE(janela.grdTotal()->texto(2, 8), QStringLiteral("1.213"));
    QCOMPARE(janela.grdTotal()->texto(0, 0), QStringLiteral("Mina"));
    auto* texto = janela.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(
        texto->text().startsWith(QString(25, QLatin1Char(' ')) + QStringLiteral("Este relatório tem por objetivo")));
    QVERIFY(texto->text().endsWith(QStringLiteral("duplicidade nas informações.      Caso deseje fazer algum ajuste ou "
                                                  "prosseguir no preenchimento do ZEV basta fechar o formulário")));
    QCOMPARE(janela.findChild<QLabel*>(QStringLiteral("lblAtencao"))->text(), QStringLiteral("A t e n ç ã o :"));
    QCOMPARE(janela.Command1()->text(), QStringLiteral("&Fechar"));
    // The notice blinks.
    const QColor cor = janela.piscante()->cor();
    janela.piscante()->alterna();
    QVERIFY(janela.piscante()->cor() != cor);
    QCOMPARE(janela.piscante()->timer()->interval(), 700);

    QTimer::singleShot(0, &janela, [&janela] { QTest::mouseClick(janela.Command1(), Qt::LeftButton); });
    janela.exec();
    QVERIFY(!janela.isVisible());
}

void TestConsolidadoMaoObra::semMaoObra()
{
    DadosConsolidado dados;
    QVERIFY(LeConsolidadoMaoObra(kChave, dados));
    const TabelaConsolidado t = MontaConsolidado(dados);
    for (int k = 0; k < 8; ++k) {
        for (int tipo = 0; tipo < 2; ++tipo) {
            const Linha& l = t.celulas[TabelaConsolidado::linha(k, tipo)];
            for (int c = 3; c <= 8; ++c)
                QVERIFY(l[static_cast<size_t>(c)].isEmpty());
            QCOMPARE(l[9], QStringLiteral("-"));
            QCOMPARE(l[10], QStringLiteral("-"));
        }
        for (int c = 3; c <= 10; ++c)
            QCOMPARE(t.celulas[TabelaConsolidado::linha(k, 2)][static_cast<size_t>(c)], QStringLiteral("-"));
    }
    for (const auto& linha : t.totais)
        for (size_t c = 2; c < 10; ++c)
            QCOMPARE(linha[c], QStringLiteral("0"));
}

QTEST_MAIN(TestConsolidadoMaoObra)
#include "tst_consolidadomaoobra.moc"
