// The writers of a unit's own records, for a mine, plant or mineral-water complex deleted while a screen still shows
// it: on a report holding a record of every chapter, each writer refuses in the words of the unit's screens and
// stores nothing, neither the record nor what it carries (the technician's person row).
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioFiguras.h"
#include "mining/recursos/ReservaMineral.h"
#include "plant/balanco/BalancoMassa.h"
#include "plant/cfem/CFEMProducaoBeneficiada.h"
#include "plant/custo/CustoTratamentoUsina.h"
#include "unidades/agrupamento/AgrupamentoUnidade.h"
#include "unidades/insumosmaquinas/AgrupamentoInsumosMaquinas.h"
#include "unidades/kvt/CorrelacaoKVT.h"
#include "unidades/matriz/MatrizUnidades.h"
#include "unidades/tecnico/TecnicoLavra.h"

#include <QDate>
#include <QTest>

#include <functional>

using namespace zev;
using namespace zev::teste;
using namespace zev::teste::figuras;

namespace {

using Gravacao = std::function<bool(QSqlError*)>;

} // namespace

Q_DECLARE_METATYPE(Gravacao)

namespace {

bool Tecnico(tecnico::Unidade unidade, QSqlError* erro)
{
    tecnico::DadosTecnicoLavra d;
    d.periodo = {1, QStringLiteral("529.982.247-25"), QDate(2008, 1, 1), QDate(2008, 12, 31), unidade};
    d.pessoa.insert(QStringLiteral("Nome"), QStringLiteral("FULANO DE TAL"));
    d.frequencia = 0;
    return tecnico::GravaTecnicoLavra(kRelatorio, d, true, erro);
}

bool Projecao(const zev::unidades::PerfilProjecao& perfil, const QVariantList& unidade, qint64 item, QSqlError* erro)
{
    zev::unidades::Projecao d;
    d.anoMais1 = 100;
    d.subprodutos = {{1, QStringLiteral("OURO")}};
    return zev::unidades::GravaProjecao(perfil, kRelatorio, {unidade, item}, d, erro);
}

bool Itens(const zev::unidades::TabelasItensUnidade& t, QSqlError* erro)
{
    bool havia = false;
    return zev::unidades::GravaItensUnidade(kRelatorio, t, {1}, {{1, {5, 0, 2, 0}}}, havia, erro);
}

bool NovoComprador(const PerfilCompradores& perfil, const QVariantList& par, qint64 produto, QSqlError* erro)
{
    CompradorMercado c = figuras::Comprador(kMercadoExterno, 100, 1000, {});
    return IncluiCompradorPar(perfil, kRelatorio, par, c, produto, erro);
}

bool GrupoCusto(QSqlError* erro)
{
    mineracao::NovoGrupo grupo;
    grupo.custos = {{1, 1000}};
    grupo.denominacao = QStringLiteral("OUTRO GRUPO");
    grupo.producao = 10;
    qint64 id = 0;
    return mineracao::IncluiGrupoCusto(kRelatorio, kMina, grupo, id, erro);
}

bool MovimentoAgua(QSqlError* erro)
{
    return EmTransacao(erro, [](Execucao& ex) {
        agua::MovimentoAgua m;
        m.temVenda = true;
        agua::ColunaMensal coluna;
        coluna.qtd.fill(10);
        m.venda << coluna;
        return agua::IncluirRegistro(ex, kRelatorio, {kComplexo, kVelmAgua, kAnoVelm, kItabira}, {1}, m);
    });
}

bool Fonte(QSqlError* erro)
{
    agua::RegistroFonte fonte;
    fonte.descFonteCaptacao = QStringLiteral("POCO 2");
    fonte.tipoCaptacao = QStringLiteral("S");
    qint64 id = 0;
    return agua::IncluiFonte(kRelatorio, {kComplexo, kVelmAgua, kAnoVelm, kItabira}, fonte, {}, id, erro);
}

bool CorrelacaoKVT(mineracao::OrigemKVT origem, const mineracao::ChaveKVT& chave, QSqlError* erro)
{
    return mineracao::GravaCorrelacaoKVT(origem, kRelatorio, chave, {{kFerro, {}, 1, {}, QStringLiteral("100"), true}},
                                         erro);
}

// A grouping of the inputs or an energy matrix whose one member is the unit given.
bool Conjunto(bool matriz, const zev::unidades::Membro& membro, QSqlError* erro)
{
    qint64 id = 0;
    if (matriz) {
        zev::unidades::DadosMatriz dados;
        dados.descricao = QStringLiteral("OUTRA");
        dados.membros = {membro};
        return zev::unidades::IncluiMatriz(
            kRelatorio, zev::unidades::PerfilMatrizDe(zev::unidades::TipoMatriz::Energetica), dados, id, erro);
    }
    zev::unidades::DadosAgrupamento dados;
    dados.descricao = QStringLiteral("OUTRO");
    dados.membros = {membro};
    return zev::unidades::IncluiAgrupamento(
        kRelatorio, zev::unidades::TabelasAgrupamentoDe(zev::unidades::TipoAgrupamento::Insumos), dados, id, erro);
}

// Every row of the report's tables and every technician, as text.
QList<QList<QStringList>> Retrato()
{
    QList<QList<QStringList>> r;
    QStringList tabelas = tabelasComColuna(Conexao(), QStringLiteral("MineradorCPF_CNPJ"));
    tabelas.sort();
    for (const QString& tabela : std::as_const(tabelas))
        r << linhasEmTexto(Conexao(), QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(tabela));
    r << linhasEmTexto(Conexao(), QStringLiteral("SELECT * FROM tb_Responsavel_Tecnico_Lavra ORDER BY rowid"));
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
    RelatorioFiguras();
    // Its mine, plant and complex deleted since, their own rows alone (the plant's take the rows that refer to it).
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
        << Gravacao([](QSqlError* e) { return Projecao(mineracao::PerfilProjecaoMina(), {kMina}, kHematitico, e); })
        << mina;
    QTest::newRow("projection of a plant") << Gravacao([](QSqlError* e) {
        return Projecao(usina::PerfilProjecaoUsina(), {kDono, kUsina}, kSinter, e);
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
    QTest::newRow("buyer of a mine") << Gravacao([](QSqlError* e) {
        return NovoComprador(mineracao::PerfilCompradoresMina(), {kMina, kHematitico}, kRom, e);
    }) << mina;
    QTest::newRow("buyer of a complex") << Gravacao([](QSqlError* e) {
        return NovoComprador(agua::PerfilCompradoresAgua(), {kComplexo, 1}, 1, e);
    }) << complexo;
    QTest::newRow("royalties of a mine") << Gravacao([](QSqlError* e) {
        mineracao::GrupoCFEM grupo{kMina, kVelm, kAnoVelm, kItabira, 0};
        return mineracao::GravaGrupoCFEM(kRelatorio, grupo, CFEM(QStringLiteral("OUTRO"), 100, {{kHematitico, kFerro}}),
                                         e);
    }) << mina;
    QTest::newRow("royalties of a complex") << Gravacao([](QSqlError* e) {
        return agua::GravaCFEMAgua(kRelatorio, {kComplexo, kVelmAgua, kAnoVelm, kItabira}, CFEM(QString(), 700), false,
                                   e);
    }) << complexo;
    QTest::newRow("cost group of a mine") << Gravacao(GrupoCusto) << mina;
    QTest::newRow("cost of a complex") << Gravacao([](QSqlError* e) {
        zev::unidades::CustosGrupo custos;
        custos.custos = {{1, 700}};
        return agua::GravaCustoAgua(kRelatorio, kComplexo, 0, custos, e);
    }) << complexo;
    QTest::newRow("movement of a complex") << Gravacao(MovimentoAgua) << complexo;
    QTest::newRow("source of a complex") << Gravacao(Fonte) << complexo;
    QTest::newRow("reserve of a mine") << Gravacao([](QSqlError* e) {
        mineracao::ReservaMineral reserva;
        reserva.chave = mineracao::ChaveKVT::reserva(kMina, QStringLiteral("000.001/2001"), kHematitico);
        return mineracao::IncluiReserva(kRelatorio, reserva, e);
    }) << mina;
    const QString usina = QStringLiteral("Usina não cadastrada.");
    QTest::newRow("cost group of a plant") << Gravacao([](QSqlError* e) {
        usina::NovoGrupoUsina grupo;
        grupo.custos = {{1, 1000}};
        grupo.descricao = QStringLiteral("OUTRO GRUPO");
        grupo.producao = 10;
        grupo.produtos = {kSinter};
        qint64 id = 0;
        return usina::IncluiGrupoUsina(kRelatorio, kDono, kUsina, grupo, id, e);
    }) << usina;
    QTest::newRow("royalties of a plant") << Gravacao([](QSqlError* e) {
        usina::GrupoCFEMUsina grupo{kDono, kUsina, 0};
        return usina::GravaGrupoCFEMUsina(kRelatorio, grupo, CFEM(QStringLiteral("OUTRO"), 100, {{kSinter, kFerro}}),
                                          {}, e);
    }) << usina;
    QTest::newRow("feed balance of a plant") << Gravacao([](QSqlError* e) {
        usina::RegistroBalanco balanco;
        balanco.proprietario = kDono;
        balanco.idUsina = kUsina;
        balanco.idMinerio = kHematitico;
        balanco.QtdMinerioMinasProprias = 10;
        return usina::GravaBalanco(kRelatorio, balanco, nullptr, e);
    }) << usina;
    QTest::newRow("KVT correlation of a mine's reserve") << Gravacao([](QSqlError* e) {
        return CorrelacaoKVT(mineracao::OrigemKVT::Reserva,
                             mineracao::ChaveKVT::reserva(kMina, QStringLiteral("000.001/2001"), kHematitico), e);
    }) << mina;
    QTest::newRow("KVT correlation of a mine's movement") << Gravacao([](QSqlError* e) {
        return CorrelacaoKVT(mineracao::OrigemKVT::Bruta,
                             mineracao::ChaveKVT::bruta(kMina, QStringLiteral("000.001/2001"), kHematitico, kItabira),
                             e);
    }) << mina;
    QTest::newRow("KVT correlation of a plant's movement") << Gravacao([](QSqlError* e) {
        return CorrelacaoKVT(mineracao::OrigemKVT::Beneficiada,
                             mineracao::ChaveKVT::beneficiada(kDono, kUsina, kHematitico, kSinter), e);
    }) << QStringLiteral("Usina não cadastrada.");
    using zev::unidades::TipoMembro;
    QTest::newRow("grouping of the inputs of a mine") << Gravacao([](QSqlError* e) {
        return Conjunto(false, {TipoMembro::Mina, kMina, QStringLiteral("MINA"), {}}, e);
    }) << mina;
    QTest::newRow("grouping of the inputs of a plant") << Gravacao([](QSqlError* e) {
        return Conjunto(false, {TipoMembro::Usina, kUsina, QStringLiteral("USINA"), kDono}, e);
    }) << QStringLiteral("Usina não cadastrada.");
    QTest::newRow("energy matrix of a complex") << Gravacao([](QSqlError* e) {
        return Conjunto(true, {TipoMembro::Agua, kComplexo, QStringLiteral("COMPLEXO"), {}}, e);
    }) << complexo;
    QTest::newRow("titles of a mine") << Gravacao([](QSqlError* e) {
        return zev::unidades::IncluiAgrupamento(kRelatorio, zev::unidades::MinaAgrupada(), kMina, {{kVelm, kAnoVelm}},
                                                e);
    }) << mina;
}

void TstUnidadeAusente::recusada()
{
    QFETCH(Gravacao, grava);
    QFETCH(QString, recusa);
    const auto antes = Retrato();
    QSqlError erro;
    QVERIFY(!grava(&erro));
    QCOMPARE(erro.text(), recusa);
    QVERIFY(Retrato() == antes);
}

QTEST_MAIN(TstUnidadeAusente)
#include "tst_unidadeausente.moc"
