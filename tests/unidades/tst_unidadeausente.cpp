// The writers of a unit's own records, for a mine, plant or mineral-water complex deleted while its screen still shows
// it: each refuses in the words of the unit's screens and stores nothing, neither the record nor what it carries (the
// technician's person row).
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "mining/insumosmaquinas/ItensMina.h"
#include "mining/projecao/ProjecaoProducaoBruta.h"
#include "plant/projecao/ProjecaoProducaoBeneficiada.h"
#include "unidades/insumosmaquinas/ItensUnidade.h"
#include "unidades/projecao/ProjecaoUnidade.h"
#include "unidades/tecnico/TecnicoLavra.h"
#include "water/insumosmaquinas/ItensComplexo.h"

#include <QDate>
#include <QTest>

#include <functional>

using namespace zev;
using namespace zev::teste;

namespace {

const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
const QString kDono = QStringLiteral("33.333.333/0001-33");
const QString kTecnico = QStringLiteral("111.444.777-35");

using Gravacao = std::function<bool(QSqlError*)>;

} // namespace

Q_DECLARE_METATYPE(Gravacao)

namespace {

bool Tecnico(tecnico::Unidade unidade, QSqlError* erro)
{
    tecnico::DadosTecnicoLavra d;
    d.periodo = {1, kTecnico, QDate(2008, 1, 1), QDate(2008, 12, 31), unidade};
    d.pessoa.insert(QStringLiteral("Nome"), QStringLiteral("FULANO DE TAL"));
    d.frequencia = 0;
    return tecnico::GravaTecnicoLavra(R1, d, true, erro);
}

bool Projecao(const zev::unidades::PerfilProjecao& perfil, const QVariantList& unidade, qint64 item, QSqlError* erro)
{
    zev::unidades::Projecao d;
    d.anoMais1 = 100;
    d.subprodutos = {{1, QStringLiteral("OURO")}};
    return zev::unidades::GravaProjecao(perfil, R1, {unidade, item}, d, erro);
}

bool Itens(const zev::unidades::TabelasItensUnidade& t, QSqlError* erro)
{
    bool havia = false;
    const zev::unidades::QuantidadesAgrupamento quantidades{{1, {5, 0, 2, 0}}};
    return zev::unidades::GravaItensUnidade(R1, t, {1}, quantidades, havia, erro);
}

// What the writers could have stored, table by table.
QStringList Retrato()
{
    QStringList r;
    for (const char* tabela :
         {"tb_Responsavel_Tecnico_Lavra", "tb_Mina_Minerador_Responsavel_Tecnico_Lavra",
          "tb_Mov_Producao_Bruta_Projecao", "tb_Mov_Producao_Bruta_Subproduto", "tb_Mov_Producao_Beneficiada_Projecao",
          "tb_Mov_Producao_Beneficiada_Subproduto", "tb_Mina_Minerador_Insumo", "tb_Mina_Minerador_Maquina_Equipamento",
          "tb_Agua_Mineral_Maquina_Equipamento"})
        r << QLatin1String(tabela) + QLatin1Char(':') +
                 Linhas(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabela))).join(u',');
    return r;
}

} // namespace

class TstUnidadeAusente : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void recusada_data();
    void recusada();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstUnidadeAusente::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    // The report had mine 1, complex 1 and plant 1; all three were deleted since.
    const RelatorioTeste r(R1);
    r.declarante().mina(1, QStringLiteral("MINA UM"));
    r.linha(QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
            {{QStringLiteral("IdAguaMineral"), 1}, {QStringLiteral("DescAguaMineral"), QStringLiteral("COMPLEXO UM")}});
    r.linha(QStringLiteral("tb_Proprietario_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono}});
    r.linha(QStringLiteral("tb_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono},
                                         {QStringLiteral("IdUsina"), 1},
                                         {QStringLiteral("DescUsina"), QStringLiteral("USINA UM")}});
    for (const char* tabela : {"tb_Mina_Minerador", "tb_Agua_Mineral_Mina_Minerador", "tb_Usina"})
        Sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
}

void TstUnidadeAusente::cleanup()
{
    m_programa.reset();
}

void TstUnidadeAusente::recusada_data()
{
    QTest::addColumn<Gravacao>("grava");
    QTest::addColumn<QString>("recusa");
    const QString mina = QStringLiteral("Mina não cadastrada.");
    const QString complexo = QStringLiteral("Complexo não cadastrado.");
    QTest::newRow("technician of a mine")
        << Gravacao([](QSqlError* e) { return Tecnico(tecnico::Unidade::Mina, e); }) << mina;
    QTest::newRow("technician of a complex")
        << Gravacao([](QSqlError* e) { return Tecnico(tecnico::Unidade::Complexo, e); }) << complexo;
    QTest::newRow("projection of a mine")
        << Gravacao([](QSqlError* e) { return Projecao(mineracao::PerfilProjecaoMina(), {1}, 601, e); }) << mina;
    QTest::newRow("projection of a plant") << Gravacao([](QSqlError* e) {
        return Projecao(usina::PerfilProjecaoUsina(), {kDono, 1}, 1, e);
    }) << QStringLiteral("Usina não cadastrada.");
    QTest::newRow("inputs of a mine") << Gravacao([](QSqlError* e) {
        return Itens(mineracao::TabelasInsumosMina(), e);
    }) << mina;
    QTest::newRow("machines of a mine") << Gravacao([](QSqlError* e) {
        return Itens(mineracao::TabelasMaquinasMina(), e);
    }) << mina;
    QTest::newRow("inputs of a complex") << Gravacao([](QSqlError* e) {
        return Itens(agua::TabelasInsumosComplexo(), e);
    }) << complexo;
    QTest::newRow("machines of a complex")
        << Gravacao([](QSqlError* e) { return Itens(agua::TabelasMaquinasComplexo(), e); }) << complexo;
}

void TstUnidadeAusente::recusada()
{
    QFETCH(Gravacao, grava);
    QFETCH(QString, recusa);
    const QStringList antes = Retrato();
    QSqlError erro;
    QVERIFY(!grava(&erro));
    QCOMPARE(erro.text(), recusa);
    QCOMPARE(Retrato(), antes);
}

QTEST_MAIN(TstUnidadeAusente)
#include "tst_unidadeausente.moc"
