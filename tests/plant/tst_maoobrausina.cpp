// The labour chapter's reads and writes on plants: every row carries the plant's owner, taken from the plant's
// row; other plants, owners and reports are left alone; a change saved when nothing of the list was stored writes
// it whole; deleting the workforce takes the damages and days lost that nothing would show any more; a plant that
// is gone is refused; the first plant by name; the consolidated workforce sums the plants; and the checks of the
// plants' tabs, where totals of diseases and damages that differ always mark the diseases.
#include "BaseMaoObraUsina.h"
#include "ProgramaTeste.h"
#include "core/Numeros.h"
#include "unidades/maoobra/CriticaMaoObra.h"
#include "unidades/maoobra/MaoObraUnidade.h"
#include "unidades/maoobra/TabelaConsolidado.h"

#include <QTest>

using namespace zev;
using namespace zev::unidades;
using namespace zev::teste;

Q_DECLARE_METATYPE(zev::unidades::FalhaOcorrencias::Alvo)

namespace {

const UnidadeMaoObra& U()
{
    return UsinasMaoObra();
}

GravacaoOcorrencias Ocorrencias(const QList<qint64>& ids, qint64 primeiro, qint64 dano1, Semestres dias)
{
    GravacaoOcorrencias o;
    for (const qint64 id : ids)
        o.contagens.insert(id, id == ids.first() ? primeiro : 0);
    for (qint64 id = 1; id <= 5; ++id)
        o.danos.insert(id, id == 1 ? dano1 : 0);
    o.dias = dias;
    return o;
}

GravacaoMaoObra Gravacao(qint64 categoria, const QuantidadesCategoria& q)
{
    GravacaoMaoObra g;
    g.categorias.insert(categoria, q);
    return g;
}

} // namespace

class TstMaoObraUsina : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_programa.reset(); }

    void catalogosDasUsinas();
    void linhasLevamODono();
    void alteracaoSemNadaGuardadoGravaTudo();
    void exclusao_data();
    void exclusao();
    void usinaInexistenteRecusada();
    void primeiraUsinaPorNome();
    void consolidadoSomaUsinas();
    void criticaDasAbas_data();
    void criticaDasAbas();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    UsinasDoCapitulo m_usinas;
};

void TstMaoObraUsina::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_usinas = MontaUsinasDoCapitulo();
}

void TstMaoObraUsina::catalogosDasUsinas()
{
    CatalogosMaoObra c;
    QVERIFY(LeCatalogosMaoObra(U(), c));
    QList<qint64> categorias;
    for (const ItemCatalogo& i : std::as_const(c.categorias))
        categorias.append(i.id);
    QCOMPARE(categorias, (QList<qint64>{1, 2, 4, 5, 6, 7, 8}));
    QList<qint64> acidentes;
    for (const ItemCatalogo& i : std::as_const(c.acidentes))
        acidentes.append(i.id);
    QCOMPARE(acidentes, (QList<qint64>{2, 3, 4, 6, 7, 8, 10, 12, 14}));
    QCOMPARE(c.doencas.size(), 17);
    QCOMPARE(c.danosAcidente.size(), 5);
    QCOMPARE(c.danosDoenca.size(), 5);
}

// The plant of a third owner gets its rows with that owner; the plant of the other report, same owner and id
// range, keeps nothing of it.
void TstMaoObraUsina::linhasLevamODono()
{
    GravacaoMaoObra g = Gravacao(2, {3, 0, 0, 4, 1, 0});
    g.horas = {12500.0, std::nullopt};
    g.estruturas = {true, false, false, true, false};
    QVERIFY(GravaMaoObra(U(), R1, m_usinas.oeste, g));
    const QString dono = kCnpjTerceiro;
    QCOMPARE(MaoObraDaUsina(m_usinas.oeste),
             (QStringList{dono + QStringLiteral("|2|1|3|0|1"), dono + QStringLiteral("|2|2|0|4|0")}));
    QCOMPARE(ColunasUsina(m_usinas.oeste), QStringLiteral("12500|NULL|1|0|0|1|0|NULL|NULL|NULL|NULL"));
    QVERIFY(GravaOcorrencias(U(), R1, m_usinas.oeste, Ocorrencia::Acidente,
                             Ocorrencias({2, 3, 4, 6, 7, 8, 10, 12, 14}, 2, 2, {5.0, std::nullopt})));
    QCOMPARE(DaUsina(QStringLiteral("IdAcidenteTrabalho, QtdRegistrada"), QStringLiteral("tb_Usina_Acidente_Trabalho"),
                     m_usinas.oeste, QStringLiteral("IdAcidenteTrabalho"))
                 .first(),
             dono + QStringLiteral("|2|2"));
    QCOMPARE(DaUsina(QStringLiteral("IdCategoriaDano, QtdRegistrada, AcidenteTrabalho, DoencaProfissional"),
                     QStringLiteral("tb_Usina_Dano"), m_usinas.oeste, QStringLiteral("IdCategoriaDano"))
                 .first(),
             dono + QStringLiteral("|1|2|1|0"));
    QCOMPARE(ContaDaUsina(QStringLiteral("tb_Usina_Mao_Obra"), m_usinas.outroRelatorio, {}, R2), 0);
    QCOMPARE(ContaDaUsina(QStringLiteral("tb_Usina_Mao_Obra"), m_usinas.beta), 0);

    MaoObraUnidade dados;
    QVERIFY(LeMaoObra(U(), R1, m_usinas.oeste, dados));
    QVERIFY(dados.unidadeExiste);
    QCOMPARE(dados.linhasMaoObra, 2);
    QCOMPARE(dados.maoObra.value(2), (QuantidadesCategoria{3, 0, 0, 4, 1, 0}));
    QCOMPARE(dados.acidentes.value(2), 2);
    QCOMPARE(dados.diasAcidente, (Semestres{5.0, std::nullopt}));
}

// A save of the accidents or diseases whatever was stored before writes every row of the grids: the list of a
// plant that had nothing of it is stored, not skipped.
void TstMaoObraUsina::alteracaoSemNadaGuardadoGravaTudo()
{
    QVERIFY(GravaMaoObra(U(), R1, m_usinas.beta, Gravacao(1, {1, 0, 0, 0, 0, 0})));
    QVERIFY(GravaOcorrencias(U(), R1, m_usinas.beta, Ocorrencia::Doenca, Ocorrencias({1, 2, 3}, 1, 1, {})));
    QVERIFY(GravaOcorrencias(U(), R1, m_usinas.beta, Ocorrencia::Acidente,
                             Ocorrencias({2, 3, 4, 6, 7, 8, 10, 12, 14}, 0, 0, {})));
    QCOMPARE(ContaDaUsina(QStringLiteral("tb_Usina_Acidente_Trabalho"), m_usinas.beta), 9);
    QCOMPARE(ContaDaUsina(QStringLiteral("tb_Usina_Dano"), m_usinas.beta), 10);
    // A second save of the diseases replaces them and leaves the accidents' damages.
    QVERIFY(GravaOcorrencias(U(), R1, m_usinas.beta, Ocorrencia::Doenca, Ocorrencias({1, 2, 3}, 3, 3, {})));
    QCOMPARE(ContaDaUsina(QStringLiteral("tb_Usina_Dano"), m_usinas.beta, QStringLiteral(" AND AcidenteTrabalho <> 0")),
             5);
    QCOMPARE(ContaDaUsina(QStringLiteral("tb_Usina_Doenca_Profissional"), m_usinas.beta,
                          QStringLiteral(" AND RegistroAnoBase = 3")),
             1);
}

void TstMaoObraUsina::exclusao_data()
{
    QTest::addColumn<bool>("acidentes");
    QTest::addColumn<bool>("ocorrencias");
    QTest::addColumn<int>("acidentesRestantes");
    QTest::addColumn<int>("danosRestantes");
    QTest::addColumn<QString>("colunas");
    // clang-format off
    QTest::newRow("damages without accidents or diseases") << false << false << 0 << 0
        << QStringLiteral("NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL");
    QTest::newRow("with the accidents")                   << true  << true  << 0 << 0
        << QStringLiteral("NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL");
    // clang-format on
}

// Deleting the workforce empties what it deleted: the damages that no tab shows any more and the days lost of
// the accidents and diseases that went with it.
void TstMaoObraUsina::exclusao()
{
    QFETCH(bool, acidentes);
    QFETCH(bool, ocorrencias);
    QFETCH(int, acidentesRestantes);
    QFETCH(int, danosRestantes);
    QFETCH(QString, colunas);
    GravacaoMaoObra g = Gravacao(1, {1, 1, 0, 0, 0, 0});
    g.horas = {10.0, 20.0};
    g.estruturas = {true, true, true, true, true};
    for (const qint64 id : {m_usinas.beta, m_usinas.alfa})
        QVERIFY(GravaMaoObra(U(), R1, id, g));
    QVERIFY(GravaOcorrencias(U(), R1, m_usinas.beta, Ocorrencia::Acidente,
                             Ocorrencias({2, 3, 4, 6, 7, 8, 10, 12, 14}, 1, 1, {3.0, 4.0})));
    if (!acidentes)
        Sql(QStringLiteral("DELETE FROM tb_Usina_Acidente_Trabalho"));
    bool tem = false;
    QVERIFY(TemAcidentesOuDoencas(U(), R1, m_usinas.beta, tem));
    QCOMPARE(tem, acidentes);

    QVERIFY(ExcluiMaoObra(U(), R1, m_usinas.beta, ocorrencias));
    QCOMPARE(ContaDaUsina(QStringLiteral("tb_Usina_Mao_Obra"), m_usinas.beta), 0);
    QCOMPARE(ContaDaUsina(QStringLiteral("tb_Usina_Acidente_Trabalho"), m_usinas.beta), acidentesRestantes);
    QCOMPARE(ContaDaUsina(QStringLiteral("tb_Usina_Dano"), m_usinas.beta), danosRestantes);
    QCOMPARE(ColunasUsina(m_usinas.beta), colunas);
    QCOMPARE(MaoObraDaUsina(m_usinas.alfa).size(), 2);
}

void TstMaoObraUsina::usinaInexistenteRecusada()
{
    Sql(QStringLiteral("DELETE FROM tb_Usina WHERE IdUsina = ?"), {m_usinas.oeste});
    QSqlError erro;
    QVERIFY(!GravaMaoObra(U(), R1, m_usinas.oeste, Gravacao(1, {1, 0, 0, 0, 0, 0}), &erro));
    QCOMPARE(erro.text(), QStringLiteral("A usina escolhida não está mais cadastrada neste ZEV."));
    QVERIFY(!GravaOcorrencias(U(), R1, m_usinas.oeste, Ocorrencia::Doenca, Ocorrencias({1}, 0, 0, {}), &erro));
    QCOMPARE(ContaDaUsina(QStringLiteral("tb_Usina_Mao_Obra"), m_usinas.oeste), 0);
}

void TstMaoObraUsina::primeiraUsinaPorNome()
{
    std::optional<qint64> primeira;
    QVERIFY(PrimeiraUnidadeComMaoObra(U(), R1, primeira));
    QVERIFY(!primeira);
    for (const qint64 id : {m_usinas.oeste, m_usinas.beta})
        QVERIFY(GravaMaoObra(U(), R1, id, Gravacao(1, {1, 0, 0, 0, 0, 0})));
    QVERIFY(PrimeiraUnidadeComMaoObra(U(), R1, primeira));
    QCOMPARE(primeira, std::optional<qint64>(m_usinas.beta));
    int quantidade = 0;
    QVERIFY(QuantidadeMaoObra(U(), R1, m_usinas.oeste, quantidade));
    QCOMPARE(quantidade, 1);
}

void TstMaoObraUsina::consolidadoSomaUsinas()
{
    QVERIFY(GravaMaoObra(U(), R1, m_usinas.beta, Gravacao(6, {1, 2, 3, 4, 5, 6})));
    QVERIFY(GravaMaoObra(U(), R1, m_usinas.alfa, Gravacao(6, {10, 0, 0, 0, 0, 0})));
    QVERIFY(GravaMaoObra(U(), R2, m_usinas.outroRelatorio, Gravacao(6, {100, 100, 0, 0, 0, 0})));
    DadosConsolidado dados;
    QVERIFY(LeConsolidadoMaoObra(R1, dados));
    const TabelaConsolidado tabela = MontaConsolidado(dados);
    const auto& operario = tabela.celulas[TabelaConsolidado::linha(5, 1)];
    QCOMPARE(tabela.celulas[TabelaConsolidado::linha(5, 0)][1], QStringLiteral("Operário"));
    // Another report's plant does not count.
    QCOMPARE(operario[9], QStringLiteral("19"));
    QCOMPARE(operario[10], QStringLiteral("12"));
    QCOMPARE(tabela.celulas[TabelaConsolidado::linha(5, 0)][9], QStringLiteral("-"));
}

void TstMaoObraUsina::criticaDasAbas_data()
{
    using Alvo = FalhaOcorrencias::Alvo;
    QTest::addColumn<int>("tipo");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("danos");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<Alvo>("alvo");
    QTest::addColumn<bool>("marca");
    const QString acidentes = QStringLiteral("O Total de Acidentes declarado difere do Total de Danos.");
    const QString doencas = QStringLiteral("O Total de Doenças Profissionais declarado difere do Total de Danos.");
    // clang-format off
    QTest::newRow("accidents, more damages")  << 0 << qint64(2) << qint64(3) << acidentes << Alvo::Danos << false;
    QTest::newRow("accidents, fewer damages") << 0 << qint64(3) << qint64(2) << acidentes << Alvo::Contagens << true;
    QTest::newRow("diseases, more damages")   << 1 << qint64(2) << qint64(3) << doencas << Alvo::Contagens << true;
    QTest::newRow("diseases, fewer damages")  << 1 << qint64(3) << qint64(2) << doencas << Alvo::Contagens << true;
    // clang-format on
}

// The plants' diseases tab marks the diseases whichever total is the larger; the accidents keep the shared rule.
void TstMaoObraUsina::criticaDasAbas()
{
    QFETCH(int, tipo);
    QFETCH(qint64, total);
    QFETCH(qint64, danos);
    QFETCH(QString, mensagem);
    QFETCH(FalhaOcorrencias::Alvo, alvo);
    QFETCH(bool, marca);
    const Ocorrencia o = tipo == 0 ? Ocorrencia::Acidente : Ocorrencia::Doenca;
    const std::optional<FalhaOcorrencias> falha =
        CriticaOcorrencias({.tipo = o,
                            .total = total,
                            .totalDanos = danos,
                            .danos = {{1, danos}},
                            .diferencaNasContagens = o == Ocorrencia::Doenca});
    QCOMPARE(falha, std::optional<FalhaOcorrencias>(FalhaOcorrencias{mensagem, alvo, marca}));
}

QTEST_GUILESS_MAIN(TstMaoObraUsina)
#include "tst_maoobrausina.moc"
