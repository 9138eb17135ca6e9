// The lists of the beneficiated movement screen: the plants offered for a new line (only those with a mass
// balance, each once), the items fed to a plant (products before ores), the products still free for an input
// (related through the KVT classification to the input's substances, or to any substance when the whole catalogue
// is offered; a product with a line already left out for that input only), the substances declared for an input,
// the destination plants of a transfer, and the report's stored lines read by plant groups in their order.
#include "BaseMovimentoBeneficiado.h"
#include "ProgramaTeste.h"
#include "plant/movimento/GravacaoBeneficiada.h"
#include "plant/movimento/ListasBeneficiada.h"

#include <QTest>

using namespace zev;
using namespace zev::usina;
using namespace zev::teste;

namespace {

// The rows of a list statement, each as "a|b".
QStringList DaLista(const ConsultaLista& c)
{
    return Linhas(c.sql, c.valores);
}

void GravaLinha(const LinhaBeneficiada& l, const QList<qint64>& substancias = {kSubFerro})
{
    MovimentoBeneficiado m;
    m.estoqueInicial = 0;
    for (const qint64 s : substancias)
        m.substancias << SubstanciaBeneficiada{s, std::nullopt, std::nullopt};
    QVERIFY(GravaMovimentoBeneficiado(R1, l, m, {}));
}

} // namespace

class TstListasBeneficiada : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void usinasEItens();
    void produtosLivres_data();
    void produtosLivres();
    void substanciasDeclaradas();
    void usinasDestino();
    void substanciasInvalidas();
    void linhasPorUsina();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    UsinasMov m_u;
};

void TstListasBeneficiada::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_u = BaseMovimentoBeneficiado();
}

void TstListasBeneficiada::cleanup()
{
    m_programa.reset();
}

void TstListasBeneficiada::usinasEItens()
{
    // Plant A has two balance rows, plant B none, plant C one.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Balanco_Massa"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoMov},
                                                                  {QStringLiteral("IdUsina"), m_u.c},
                                                                  {QStringLiteral("IdMinerio"), kHematitico}});
    QCOMPARE(DaLista(ConsultaUsinasComBalanco(R1)), (QStringList{QString::number(m_u.a) + QStringLiteral("|USINA A"),
                                                                 QString::number(m_u.c) + QStringLiteral("|USINA C")}));
    QCOMPARE(DaLista(ConsultaItensAlimentados(R1, kDonoMov, m_u.a)),
             (QStringList{QStringLiteral("1|Minério de ferro granulado  (t)"),
                          QStringLiteral("583|Minério de Ferro Hematítico  (t)")}));
    // Another report's balance is not this report's.
    QVERIFY(DaLista(ConsultaUsinasComBalanco(R2)).isEmpty());
}

void TstListasBeneficiada::produtosLivres_data()
{
    QTest::addColumn<qint64>("entrada");
    QTest::addColumn<QList<qint64>>("substanciasBrutas"); // declared for the ore in raw production
    QTest::addColumn<bool>("catalogo");
    QTest::addColumn<bool>("comPellet"); // pellet feed (iron) offered
    QTest::addColumn<bool>("comManganes");
    QTest::newRow("whole catalogue: any substance") << kHematitico << QList<qint64>{} << true << true << true;
    QTest::newRow("ore with iron declared") << kHematitico << QList<qint64>{kSubFerro} << false << true << false;
    QTest::newRow("ore with copper declared") << kHematitico << QList<qint64>{kSubCobre} << false << false << false;
    QTest::newRow("product input with nothing declared at any plant")
        << kGranulado << QList<qint64>{} << false << false << false;
}

void TstListasBeneficiada::produtosLivres()
{
    QFETCH(qint64, entrada);
    QFETCH(QList<qint64>, substanciasBrutas);
    QFETCH(bool, catalogo);
    QFETCH(bool, comPellet);
    QFETCH(bool, comManganes);
    for (const qint64 s : substanciasBrutas)
        RelatorioTeste(R1).linha(QStringLiteral("tb_Mov_Producao_Bruta_Substancia"),
                                 {{QStringLiteral("IdMina"), 1},
                                  {QStringLiteral("VELM"), Velm(1)},
                                  {QStringLiteral("AnoVELM"), QStringLiteral("2001")},
                                  {QStringLiteral("IdMunicipio"), kItabira},
                                  {QStringLiteral("IdMinerio"), kHematitico},
                                  {QStringLiteral("IdSubstancia"), s}});
    // Sinter feed already has a line for the hematite at plant A.
    GravaLinha(LinhaA(m_u));
    const QStringList produtos = DaLista(ConsultaProdutosLivres(R1, LinhaA(m_u, entrada, 0), catalogo));
    const auto oferece = [&](qint64 id) {
        return std::any_of(produtos.cbegin(), produtos.cend(),
                           [id](const QString& p) { return p.startsWith(QString::number(id) + QLatin1Char('|')); });
    };
    QCOMPARE(oferece(kPellet), comPellet);
    QCOMPARE(oferece(7), comManganes);
    QVERIFY(!oferece(kSinter) || entrada != kHematitico);
    if (comPellet)
        QVERIFY(produtos.contains(QStringLiteral("3|Pellet feed  (t)")));
}

void TstListasBeneficiada::substanciasDeclaradas()
{
    // A product fed to plant A takes its substances from the lines of any plant of the report.
    GravaLinha({kDonoMov, m_u.b, kHematitico, kGranulado}, {kSubFerro, kSubCobre});
    QCOMPARE(DaLista(ConsultaSubstanciasDeclaradas(R1, kGranulado)),
             (QStringList{QStringLiteral("3|COBRE"), QStringLiteral("6|FERRO")}));
    QVERIFY(DaLista(ConsultaSubstanciasDeclaradas(R1, kHematitico)).isEmpty());
}

void TstListasBeneficiada::usinasDestino()
{
    QList<UsinaDestino> usinas;
    QVERIFY(UsinasDestino(R1, LinhaA(m_u), usinas));
    QCOMPARE(usinas, (QList<UsinaDestino>{{m_u.b, QStringLiteral("USINA B"), kDonoMov},
                                          {m_u.c, QStringLiteral("USINA C"), kDonoMov}}));
}

void TstListasBeneficiada::substanciasInvalidas()
{
    // Iron relates to sinter feed through the classification; copper and water do not.
    QString invalidas;
    QVERIFY(SubstanciasInvalidas(kSinter,
                                 {{kSubCobre, QStringLiteral("COBRE")},
                                  {kSubFerro, QStringLiteral("FERRO")},
                                  {4, QStringLiteral("ÁGUA MINERAL")}},
                                 invalidas));
    QCOMPARE(invalidas, QStringLiteral("COBRE, ÁGUA MINERAL"));
    QVERIFY(SubstanciasInvalidas(kSinter, {{kSubFerro, QStringLiteral("FERRO")}}, invalidas));
    QVERIFY(invalidas.isEmpty());
}

void TstListasBeneficiada::linhasPorUsina()
{
    // Plant names out of the order of their numbers; a plant with two products in the order of their texts.
    executa(Conexao(), QStringLiteral("UPDATE tb_Usina SET DescUsina = 'ZETA' WHERE IdUsina = ?"), {m_u.a});
    GravaLinha(LinhaA(m_u, kHematitico, kSinter));
    GravaLinha(LinhaA(m_u, kHematitico, kGranulado));
    GravaLinha({kDonoMov, m_u.b, kHematitico, kPellet});
    GravaLinha({kDonoMov, m_u.b, kGranulado, kPellet}, {});
    QCOMPARE(LinhasDosGrupos(ConsultaLinhasBeneficiadas(R1),
                             QStringLiteral("DescUsina, DescMinerio_f, DescProdutoBeneficiado_f")),
             (QStringList{QStringLiteral("USINA B|Minério de Ferro Hematítico(t)|Pellet feed  (t)"),
                          QStringLiteral("USINA B|Minério de ferro granulado  (t)|Pellet feed  (t)"),
                          QStringLiteral("ZETA|Minério de Ferro Hematítico(t)|Minério de ferro granulado  (t)"),
                          QStringLiteral("ZETA|Minério de Ferro Hematítico(t)|Sinter feed  (t)")}));
}

QTEST_MAIN(TstListasBeneficiada)
#include "tst_listasbeneficiada.moc"
