// The beneficiated production's royalty groups in the database: the plants a new group may take, the product
// lines offered for grouping with their grouping substances, the movement values summed exactly over every line of
// the products of the one plant, the municipalities the plant's feed came from, and saving (numbering from the head
// rows, members, amount rows written or removed by their totals, months of competence, credit, shares) and
// deleting a group without touching the other groups or the other report.
#include "BaseCFEMBeneficiada.h"
#include "ProgramaTeste.h"

#include <QTest>

using namespace zev;
using namespace zev::usina;
using namespace zev::mineracao::cfem;
using namespace zev::teste;

namespace {

QStringList Textos(const ConsultaLista& consulta, int coluna)
{
    QStringList textos;
    for (const QStringList& linha : linhasEmTexto(Conexao(), consulta.sql, consulta.valores))
        textos << linha.at(coluna);
    return textos;
}

// The rows of each of a plant group's eight tables, head first.
QList<int> Linhas(const ChaveRelatorio& r, qint64 usina, qint64 grupo)
{
    QList<int> contagens;
    for (const char* tabela :
         {"tb_CFEM_Grupo_Produto_Beneficiado", "tb_CFEM_Grupo_Produto_Beneficiado_Detalhe",
          "tb_CFEM_Producao_Beneficiada_Apurada", "tb_CFEM_Producao_Beneficiada_ICMS_Recolhido",
          "tb_CFEM_Producao_Beneficiada_Deducao", "tb_CFEM_Producao_Beneficiada_Recolhida",
          "tb_CFEM_Producao_Beneficiada_Recolhida_Mes_Competencia", "tb_CFEM_Producao_Beneficiada_Quota_Municipio"})
        contagens << contaLinhas(Conexao(), QLatin1String(tabela),
                                 QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND ProprietarioCPF_CNPJ = ? "
                                                "AND IdUsina = ? AND IdGrupoProdutoBeneficiado = ?"),
                                 QVariantList{r.declarante, r.anoBase, kDonoCFEM, usina, grupo});
    return contagens;
}

std::array<double, 12> Meses(int mes, double valor)
{
    std::array<double, 12> meses{};
    meses[static_cast<size_t>(mes)] = valor;
    return meses;
}

using Celula = std::tuple<int, int, QString>; // month, column (1 sales, 2 consumption, 3 transfers), text

} // namespace

Q_DECLARE_METATYPE(QList<Celula>)

class TstCFEMProducaoBeneficiada : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void usinasLivres();
    void produtosLivres();
    void somaMovimento_data();
    void somaMovimento();
    void numeracao_data();
    void numeracao();
    void gravacao();
    void exclusao();
    void municipiosDaUsina();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    UsinasCFEM m_usinas;
};

void TstCFEMProducaoBeneficiada::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_usinas = BaseCFEMBeneficiada();
}

void TstCFEMProducaoBeneficiada::cleanup()
{
    m_programa.reset();
}

// A plant is offered while a product of its movement is in no group; with every one grouped it is not.
void TstCFEMProducaoBeneficiada::usinasLivres()
{
    QCOMPARE(Textos(ConsultaUsinasCFEMLivres(R1), 1), (QStringList{"USINA A", "USINA B"}));
    GrupoUsinaGravado(R1, m_usinas.b, {{kGranulado, kFerro}});
    QCOMPARE(Textos(ConsultaUsinasCFEMLivres(R1), 1), QStringList{"USINA A"});
    QCOMPARE(Textos(ConsultaUsinasCFEMLivres(R2), 1), QStringList{"USINA A"});
    QCOMPARE(Textos(ConsultaUsinaCFEM(R1, m_usinas.b), 1), QStringList{"USINA B"});
}

// One line per product and grouping substance, in the order of the names; a grouped product is not offered.
void TstCFEMProducaoBeneficiada::produtosLivres()
{
    GrupoUsinaGravado(R1, m_usinas.a, {{kSinter, kFerro}});
    QList<LinhaProdutoCFEM> linhas;
    QVERIFY(LeProdutosCFEMLivres(R1, kDonoCFEM, m_usinas.a, linhas));
    QStringList textos;
    for (const LinhaProdutoCFEM& l : linhas)
        textos << l.descProduto + u'/' + l.descSubstancia + u'/' + l.unidade;
    QCOMPARE(textos, (QStringList{"Minério de ferro granulado/FERRO/t", "Pellet feed/COBRE/t",
                                  "Pelotas de minério de ferro/COBRE/t", "Pelotas de minério de ferro/FERRO/t",
                                  "Produto sem unidade/FERRO/"}));
    QCOMPARE(linhas.at(2).substancias, (QList<qint64>{kCobre, kFerro}));
    QCOMPARE(linhas.at(0).substancias, QList<qint64>{kFerro});
}

void TstCFEMProducaoBeneficiada::somaMovimento_data()
{
    QTest::addColumn<QList<qint64>>("produtos");
    QTest::addColumn<QList<Celula>>("celulas");
    // Granulado's March sales come from two ore lines: 1 000,00 + 234,50.
    QTest::newRow("granulado") << QList<qint64>{kGranulado}
                               << QList<Celula>{{2, 1, "1.234,50"}, {5, 2, "100,00"}, {6, 3, "80,00"}, {2, 2, "0,00"}};
    QTest::newRow("sinter") << QList<qint64>{kSinter} << QList<Celula>{{2, 2, "250,50"}, {2, 1, "0,00"}};
    QTest::newRow("both") << QList<qint64>{kGranulado, kSinter}
                          << QList<Celula>{{2, 1, "1.234,50"}, {2, 2, "250,50"}, {5, 2, "100,00"}};
    QTest::newRow("a product without values")
        << QList<qint64>{kPellet} << QList<Celula>{{2, 1, "0,00"}, {5, 2, "0,00"}, {6, 3, "0,00"}};
    QTest::newRow("no product") << QList<qint64>{} << QList<Celula>{{2, 1, "0,00"}};
}

void TstCFEMProducaoBeneficiada::somaMovimento()
{
    QFETCH(QList<qint64>, produtos);
    QFETCH(QList<Celula>, celulas);
    MovimentoCFEM m;
    QVERIFY(SomaMovimentoCFEMUsina(R1, kDonoCFEM, m_usinas.a, produtos, m));
    for (const auto& [mes, coluna, texto] : celulas) {
        const TextosMeses& serie = coluna == 1 ? m.vendas : coluna == 2 ? m.consumo : m.transferencias;
        QCOMPARE(serie.at(static_cast<size_t>(mes)), texto);
    }
}

// The number of a new group is one above the plant's greatest head row: a head row whose members were removed
// outside this screen keeps its number, so the next group never collides with it; a group deleted while the program
// runs keeps its number too.
void TstCFEMProducaoBeneficiada::numeracao_data()
{
    QTest::addColumn<QList<qint64>>("gravados");
    QTest::addColumn<QList<qint64>>("excluidos");
    QTest::addColumn<bool>("semMembros");
    QTest::addColumn<qint64>("proximo");
    QTest::newRow("first group") << QList<qint64>{} << QList<qint64>{} << false << qint64(1);
    QTest::newRow("after 1 and 3") << QList<qint64>{1, 3} << QList<qint64>{} << false << qint64(4);
    QTest::newRow("3 deleted") << QList<qint64>{1, 3} << QList<qint64>{3} << false << qint64(4);
    QTest::newRow("a head row without members") << QList<qint64>{1, 2} << QList<qint64>{} << true << qint64(3);
}

void TstCFEMProducaoBeneficiada::numeracao()
{
    QFETCH(QList<qint64>, gravados);
    QFETCH(QList<qint64>, excluidos);
    QFETCH(bool, semMembros);
    QFETCH(qint64, proximo);
    for (const qint64 n : gravados)
        executa(Conexao(),
                QStringLiteral("INSERT INTO tb_CFEM_Grupo_Produto_Beneficiado (MineradorCPF_CNPJ, AnoBaseZev, "
                               "ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado) VALUES (?, ?, ?, ?, ?)"),
                {R1.declarante, R1.anoBase, kDonoCFEM, m_usinas.a, n});
    if (!gravados.isEmpty() && !semMembros)
        executa(Conexao(),
                QStringLiteral("INSERT INTO tb_CFEM_Grupo_Produto_Beneficiado_Detalhe (MineradorCPF_CNPJ, AnoBaseZev, "
                               "ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado, IdProdutoBeneficiado, "
                               "IdSubstanciaAgrupadora) VALUES (?, ?, ?, ?, 1, ?, ?)"),
                {R1.declarante, R1.anoBase, kDonoCFEM, m_usinas.a, kSinter, kFerro});
    for (const qint64 n : excluidos)
        QVERIFY(ExcluiGrupoCFEMUsina(R1, {kDonoCFEM, m_usinas.a, n}));
    qint64 numero = 0;
    QVERIFY(ProximoGrupoCFEMUsina(R1, kDonoCFEM, m_usinas.a, numero));
    QCOMPARE(numero, proximo);
    GrupoCFEMUsina grupo{kDonoCFEM, m_usinas.a, 0};
    GravacaoCFEM dados;
    dados.membros = {{kGranulado, kFerro}};
    QVERIFY(GravaGrupoCFEMUsina(R1, grupo, dados, {}));
    QCOMPARE(grupo.idGrupo, proximo);
    QCOMPARE(ProximoGrupoCFEMUsina(R2, kDonoCFEM, m_usinas.a, numero), true);
    QCOMPARE(numero, qint64(1));
}

// A new group writes its head, members, the amount rows whose totals are not zero, the months and the shares; a
// later save of it writes its credit (not its description or members), rewrites or removes the amount rows and
// replaces the shares.
void TstCFEMProducaoBeneficiada::gravacao()
{
    GrupoCFEMUsina grupo{kDonoCFEM, m_usinas.a, 0};
    GravacaoCFEM dados;
    dados.descricao = QStringLiteral("Minério de ferro granulado + Sinter feed");
    dados.credito = 1234.56;
    dados.membros = {{kGranulado, kFerro}, {kSinter, kFerro}};
    dados.valores[static_cast<size_t>(ValorCFEM::Apurado)] = Meses(2, 1485);
    dados.valores[static_cast<size_t>(ValorCFEM::ICMS)] = Meses(2, 100);
    dados.competencias[2] = QStringLiteral("  02/2008 ");
    dados.competencias[3] = QStringLiteral("   ");
    const QList<QuotaGravada> quotas{{kItabira, {}, {}, 60}, {kMariana, {}, {}, 40}};
    QVERIFY(GravaGrupoCFEMUsina(R1, grupo, dados, quotas));
    QCOMPARE(grupo.idGrupo, qint64(1));
    QCOMPARE(Linhas(R1, m_usinas.a, 1), (QList<int>{1, 2, 1, 1, 0, 0, 1, 2}));
    std::optional<DadosGrupoCFEM> lido;
    QVERIFY(LeGrupoCFEMUsina(R1, grupo, lido));
    QVERIFY(lido);
    QCOMPARE(lido->descricao, dados.descricao);
    QCOMPARE(lido->credito, std::optional<double>(1234.56));
    QCOMPARE((*lido)[ValorCFEM::Apurado][2], std::optional<double>(1485));
    QCOMPARE((*lido)[ValorCFEM::Deducao][2], std::nullopt);
    QCOMPARE(lido->competencias[2], std::optional<QString>(QStringLiteral("02/2008")));
    QCOMPARE(lido->competencias[3], std::nullopt);
    QList<QuotaGravada> lidas;
    QVERIFY(LeQuotasCFEM(R1, grupo, lidas));
    // In the order of the municipalities' names.
    QCOMPARE(lidas.size(), 2);
    QCOMPARE(lidas.at(0).municipio, QStringLiteral("Itabira"));
    QCOMPARE(lidas.at(0).quota, 60.0);
    QCOMPARE(lidas.at(1).uf, QStringLiteral("MG"));
    // Stored as numbers, so that sums in the database are right.
    QCOMPARE(escalar(Conexao(), QStringLiteral("SELECT typeof(QuotaParte) || ':' || SUM(QuotaParte) FROM "
                                               "tb_CFEM_Producao_Beneficiada_Quota_Municipio"))
                 .toString(),
             QStringLiteral("real:100.0"));
    QList<qint64> produtos;
    QVERIFY(LeProdutosGrupoCFEM(R1, grupo, produtos));
    QCOMPARE(produtos, (QList<qint64>{kGranulado, kSinter}));

    GravacaoCFEM alteracao;
    alteracao.descricao = QStringLiteral("outra");
    alteracao.membros = {{kPellet, kCobre}};
    alteracao.valores[static_cast<size_t>(ValorCFEM::Apurado)] = Meses(2, 1485);
    alteracao.valores[static_cast<size_t>(ValorCFEM::Deducao)] = Meses(2, 50.5);
    QVERIFY(GravaGrupoCFEMUsina(R1, grupo, alteracao, {{kMariana, {}, {}, 100}}));
    QCOMPARE(Linhas(R1, m_usinas.a, 1), (QList<int>{1, 2, 1, 0, 1, 0, 1, 1}));
    QVERIFY(LeGrupoCFEMUsina(R1, grupo, lido));
    QCOMPARE(lido->descricao, dados.descricao);
    QCOMPARE(lido->credito, std::nullopt);
    QCOMPARE((*lido)[ValorCFEM::Deducao][2], std::optional<double>(50.5));

    // A group gone meanwhile is not written again.
    QVERIFY(ExcluiGrupoCFEMUsina(R1, grupo));
    QSqlError erro;
    QVERIFY(!GravaGrupoCFEMUsina(R1, grupo, alteracao, {}, &erro));
    QCOMPARE(erro.text(), QStringLiteral("O grupo de produtos beneficiados não está mais gravado."));
    QCOMPARE(Linhas(R1, m_usinas.a, 1), (QList<int>{0, 0, 0, 0, 0, 0, 0, 0}));
}

// A delete removes the group's rows of every table, and nothing of the plant's other group or of the other report.
void TstCFEMProducaoBeneficiada::exclusao()
{
    GravacaoCFEM dados;
    dados.membros = {{kGranulado, kFerro}};
    for (const ValorCFEM v : {ValorCFEM::Apurado, ValorCFEM::ICMS, ValorCFEM::Deducao, ValorCFEM::Recolhido})
        dados.valores[static_cast<size_t>(v)] = Meses(2, 10);
    GrupoCFEMUsina primeiro{kDonoCFEM, m_usinas.a, 0};
    QVERIFY(GravaGrupoCFEMUsina(R1, primeiro, dados, {{kItabira, {}, {}, 100}}));
    dados.membros = {{kSinter, kFerro}};
    GrupoCFEMUsina segundo{kDonoCFEM, m_usinas.a, 0};
    QVERIFY(GravaGrupoCFEMUsina(R1, segundo, dados, {{kItabira, {}, {}, 100}}));
    const qint64 usinaR2 = escalar(Conexao(),
                                   QStringLiteral("SELECT IdUsina FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND "
                                                  "AnoBaseZev = ? AND DescUsina = 'USINA A'"),
                                   {R2.declarante, R2.anoBase})
                               .toLongLong();
    GrupoCFEMUsina outro{kDonoCFEM, usinaR2, 0};
    QVERIFY(GravaGrupoCFEMUsina(R2, outro, dados, {{kItabira, {}, {}, 100}}));
    const QList<int> cheio{1, 1, 1, 1, 1, 1, 1, 1};
    QVERIFY(ExcluiGrupoCFEMUsina(R1, primeiro));
    QCOMPARE(Linhas(R1, m_usinas.a, 1), (QList<int>{0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(Linhas(R1, m_usinas.a, 2), cheio);
    QCOMPARE(Linhas(R2, usinaR2, 1), cheio);
    QSqlError erro;
    QVERIFY(!ExcluiGrupoCFEMUsina(R1, primeiro, &erro));
    QCOMPARE(erro.text(), QStringLiteral("O grupo de produtos beneficiados não está mais gravado."));
    // Its product is offered again.
    QList<LinhaProdutoCFEM> linhas;
    QVERIFY(LeProdutosCFEMLivres(R1, kDonoCFEM, m_usinas.a, linhas));
    QCOMPARE(linhas.first().idProduto, kGranulado);
}

// The municipalities of the mines that sent ore and of the plants that sent products, each once; none for a plant
// fed by nobody.
void TstCFEMProducaoBeneficiada::municipiosDaUsina()
{
    RelatorioTeste(R1).linha(QStringLiteral("tb_Transferencia_entre_Usinas"),
                             {{QStringLiteral("ProprietarioCPF_CNPJ"), kDonoCFEM},
                              {QStringLiteral("IdUsina"), m_usinas.b},
                              {QStringLiteral("IdMinerio"), kMinerio583},
                              {QStringLiteral("IdProdutoBeneficiado"), kSinter},
                              {QStringLiteral("ProprietarioCPF_CNPJDestino"), kDonoCFEM},
                              {QStringLiteral("IdUsinaDestino"), m_usinas.a}});
    QStringList municipios = Textos(ConsultaMunicipiosQuota(R1, kDonoCFEM, m_usinas.a), 1);
    municipios.sort();
    QCOMPARE(municipios, (QStringList{"MG - Itabira", "MG - Mariana"}));
    QVERIFY(Textos(ConsultaMunicipiosQuota(R1, kDonoCFEM, m_usinas.b), 1).isEmpty());
    QVERIFY(Textos(ConsultaMunicipiosQuota(R2, kDonoCFEM, m_usinas.a), 1).isEmpty());
    QVERIFY(Textos(ConsultaMunicipiosDaUF(QStringLiteral("MG")), 2).contains(QStringLiteral("Itabira")));
}

QTEST_MAIN(TstCFEMProducaoBeneficiada)
#include "tst_cfemproducaobeneficiada.moc"
