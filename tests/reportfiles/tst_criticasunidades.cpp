// The chapters of plants, mineral water, machines, inputs, water balance and energy matrix. A report holds a
// complete mine, plant and complex ("Boa"), declared in a water balance, an energy matrix and the groupings, and
// each table row spoils a second unit of one kind ("Falha") in one way: the row gives the chapter's findings word
// for word, and the unit left as built gives the chapter's "Ok" alone. Then the warnings a delivery stores under each
// chapter's number, and which chapters a report of mineral water only runs.
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "UnidadesTeste.h"
#include "core/BancoDados.h"
#include "reportfiles/CriticasAgua.h"
#include "reportfiles/CriticasMatrizes.h"
#include "reportfiles/CriticasUsina.h"
#include "reportfiles/Pendencias.h"

#include <QTest>

using namespace zev;
using namespace zev::teste;

namespace {

// The same miner and year are spelled out again in the INSERT statements of the rows below. If
// this key changes alone, those statements write into another report and their findings no longer
// come.
const ChaveRelatorio kChave{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};
// Both plants share this owner, so a finding tells them apart by name alone. The value is repeated
// in kLinhaUsina and in the INSERT statements for plant 2.
const QString kDono = QStringLiteral("33.333.333/0001-33");
// Also the mine that both plants are built on. Its municipality decides the outcome of "at the
// mine, in another municipality".
const MinaTeste kMina{1, QStringLiteral("Mina Boa"), QStringLiteral("000001"), 1};
// Built only by the rows of matrizes() whose unit is "mina". Their statements reach it as IdMina 2
// and as title '000002', so both values have to stay in step with them.
const MinaTeste kMinaFalha{2, QStringLiteral("Mina Falha"), QStringLiteral("000002"), 1};
const UsinaTeste kUsina{1, QStringLiteral("Usina Boa"), kDono};
// The number 2 is what the rows' WHERE clauses select. With another number the statements would
// match nothing, the plant would stay complete and each spoiling row would get the chapter's "Ok"
// instead of its finding.
const UsinaTeste kUsinaFalha{2, QStringLiteral("Usina Falha"), kDono};
const ComplexoTeste kComplexo{1, QStringLiteral("Complexo Bom"), QStringLiteral("000011")};
// Number 2 is the IdAguaMineral of the water rows' statements. The title '000012' comes back in
// their findings with its year, as 000012/1999.
const ComplexoTeste kComplexoFalha{2, QStringLiteral("Complexo Falha"), QStringLiteral("000012")};

// The chapter of plants names a plant by its name and its owner's document. The more detailed
// lines below append ore, product, group or place to this text.
const QString kLinhaUsina = QStringLiteral("Usina Falha - 33.333.333/0001-33");
// Built from kLinhaUsina while the program starts. Variables of one source file are initialised in
// the order they are written, so this one has to stay below it.
const QString kLinhaProduto = kLinhaUsina + QStringLiteral(" - Minério de ferro granulado");

// A finding as its result row shows it: status, chapter, heading, an empty line, the message and its lines.
QString achado(const char* status, const QString& capitulo, const QString& tela, const QString& mensagem,
               const QStringList& linhas)
{
    // The two '|' match the separators that executa() puts between status, chapter and
    // description, so that both sides compare as plain strings.
    QString texto = QLatin1String(status) + QLatin1Char('|') + capitulo + QLatin1Char('|') + tela +
                    QStringLiteral("\r\r") + mensagem;
    if (linhas.isEmpty())
        return texto.chopped(2) + QLatin1Char('.');
    // Each line gets its own arrow, with a comma before the next and one full stop at the end:
    // lines A and B give "\r=> A, \r=> B.". The rows of the shared technician show a finding with
    // two lines.
    return texto + QStringLiteral("\r=> ") + linhas.join(QStringLiteral(", \r=> ")) + QLatin1Char('.');
}

// Runs the given chapters on the report of kChave and flattens each result row to
// "status|chapter|description", the form achado() builds. With entrega set the run counts as a
// delivery, which avisosDaEntrega() uses to look at the stored warnings.
QStringList executa(const QList<CapituloCritica>& capitulos, bool entrega = false)
{
    VerificacaoPendencias verificacao(kChave, entrega, capitulos);
    // A stopped run is only logged here. Whatever lines it has are still returned, so the failure
    // shows up in the caller's comparison, with the reason printed above it.
    if (!verificacao.executa())
        qWarning() << "the run stopped:" << verificacao.erro().text();
    QStringList texto;
    // The order of the result rows is kept, so the tests check the order of the findings as well
    // as their text. somenteAgua() relies on the chapter being the second field.
    for (const LinhaPendencia& l : verificacao.linhas())
        texto << l.situacao + QLatin1Char('|') + l.modulo + QLatin1Char('|') + l.descricao;
    return texto;
}

// Runs the statements in list order. It has to be called once the second unit exists, since an
// UPDATE or DELETE on number 2 would otherwise touch no row and raise no error.
void aplica(const QStringList& lista)
{
    for (const QString& comando : lista)
        ProgramaTeste::executa(comando);
}

// The members that the water balance, the energy matrix and the groupings declare. Only the units
// built by init() are in it, so a second unit counts as declared nowhere, which is what matrizes()
// tests.
MembrosTeste todos()
{
    // A plant is named by its owner together with its number, while a mine and a complex need
    // their number alone.
    return {{kMina.id}, {{kDono, kUsina.id}}, {kComplexo.id}};
}

} // namespace

// Qt Test pairs each test with the "_data" function of the same name and calls init() and
// cleanup() around every row. A row therefore starts from a newly built report and cannot see what
// an earlier row has deleted.
class TestCriticasUnidades : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void usinas_data();
    void usinas();
    void agua_data();
    void agua();
    void matrizes_data();
    void matrizes();
    void avisosDaEntrega();
    void somenteAgua();

private:
    // Made anew by init() and released by cleanup(), so its lifetime is one row. The tests
    // themselves never touch it, though their reports and statements run while it is alive.
    std::unique_ptr<ProgramaTeste> m_programa;
};

// Builds the part of the report that has to pass without findings. The second unit is left to the
// tests, as each needs another kind.
void TestCriticasUnidades::init()
{
    // Comes first, because the builders below write the report into the test program's data.
    m_programa = std::make_unique<ProgramaTeste>();
    const RelatorioTeste r(kChave);
    r.declarante({{QStringLiteral("Nome"), QStringLiteral("Mineração Teste")}});
    CriaMinaCompleta(r, kMina);
    // The plant is built against the mine, so the mine has to be there before it. This tie is what
    // makes the chapter compare the municipalities of the two.
    CriaUsinaCompleta(r, kUsina, kMina);
    CriaComplexoCompleto(r, kComplexo);
    // Last, since the declarations refer by number to the mine, plant and complex created above.
    CriaMatrizesEAgrupamentos(r, 1, todos());
}

// Qt Test calls this after a failed row too, so a failure leaves nothing behind for the next one.
void TestCriticasUnidades::cleanup()
{
    m_programa.reset();
}

// Rows for the chapter of plants. Each has the statements that spoil plant 2 and the whole
// expected result, in the order the chapter reports it. A finding on plant 1 would also break the
// comparison, so the rows show as well that the complete plant stays silent.
void TestCriticasUnidades::usinas_data()
{
    // The column names are looked up by QFETCH as text. They have to equal the variable names in
    // usinas(), and the types have to agree, or the test fails when it runs.
    QTest::addColumn<QStringList>("comandos");
    QTest::addColumn<QStringList>("esperadas");
    // Takes the list of assignments of the SET clause, so one statement can spoil several fields
    // at once. Plant 1 is kept out by the WHERE clause.
    const auto usina = [](const char* conjunto) {
        return QStringLiteral("UPDATE tb_Usina SET %1 WHERE IdUsina = 2").arg(QString::fromUtf8(conjunto));
    };
    // Removes what plant 2 has in one table and leaves the plant itself, so the chapter still
    // visits it and misses the deleted part.
    const auto daUsina = [](const char* tabela, const char* resto = "") {
        return QStringLiteral("DELETE FROM %1 WHERE IdUsina = 2%2")
            .arg(QLatin1String(tabela), QString::fromUtf8(resto));
    };
    // Most findings name just the plant, so that line is the default. Rows about an ore, a product
    // or an owner pass their own lines.
    const auto erro = [](const QString& tela, const QString& mensagem, const QStringList& linhas = {kLinhaUsina}) {
        return achado("Erro", QStringLiteral("Beneficiamento"), tela, mensagem, linhas);
    };
    // Differs from an error in the status alone. The difference matters beyond the text, as a
    // delivery stores warnings and not errors.
    const auto aviso = [](const QString& tela, const QString& mensagem, const QStringList& linhas = {kLinhaUsina}) {
        return achado("Aviso", QStringLiteral("Beneficiamento"), tela, mensagem, linhas);
    };
    // The headings are part of the compared text and tell which screen a finding sends the user
    // to. One heading may serve several checks, as the movement screen does below.
    const QString dados = QStringLiteral("NA TELA DADOS BÁSICOS DAS USINAS");
    const QString movimento = QStringLiteral("NA TELA MOVIMENTAÇÃO DA PRODUÇÃO BENEFICIADA");
    const QString distribuicao =
        QStringLiteral("NA TELA DISTRIBUIÇÃO DA PRODUÇÃO E CONSUMO SETORIAL - PRODUTOS BENEFICIADOS");
    const QString compradores = QStringLiteral("NA TELA PRINCIPAIS COMPRADORES - PRODUTOS BENEFICIADOS");
    // Shared by two rows that differ only in status: a plant without workforce is a warning when
    // nothing moved and an error when something did.
    const QString maoObra = QStringLiteral("Não há informação sobre Mão-de-Obra da(s) seguinte(s) Usina(s): ");
    // Expected when buyers are left behind by deleted sales, which happens in two rows.
    const QString compradoresSemVenda = QStringLiteral(
        "Há informação sobre Mercado Consumidor - Relação dos Principais Compradores da(s) Usina(s)/Proprietário/"
        "Produto Beneficiado indicadas abaixo. No entanto, o Total de Venda desta(s), em Movimentação de Produção "
        "Beneficiada, é Nulo: ");
    // Also comes as a side effect: once the distribution is deleted, the buyers' municipalities
    // have nothing left to match.
    const QString municipios = QStringLiteral(
        "O(s) Município(s) informado(s) em Mercado Consumidor - Relação dos Principais Compradores da(s) seguinte(s) "
        "Usina(s)/Produto Beneficiado não estão relacionados em Mercado Consumidor - Distribuição: ");
    // The opposite of the check on missing prices: here the price is there and the sales are not.
    const QString semPreco = QStringLiteral("Há informação sobre Preço Médio da(s) seguinte(s) Usina(s) que não "
                                            "tiveram Movimentação de Produção Beneficiada - Venda: ");
    // The description of a passed chapter is empty, yet executa() still writes the separator
    // before it, hence the '|' at the end.
    const QString ok = QStringLiteral("Ok|Beneficiamento|");

    // Two complete plants give a single row: the "Ok" belongs to the chapter and not to each
    // plant.
    QTest::newRow("every plant complete") << QStringList{} << QStringList{ok};
    // The owner is added without touching plant 2. Its line has the document first and the name
    // after it, the reverse of a plant's line.
    QTest::newRow("an owner without plant")
        << QStringList{QStringLiteral("INSERT INTO tb_Proprietario_Usina (MineradorCPF_CNPJ, AnoBaseZev, "
                                      "ProprietarioCPF_CNPJ, Nome) VALUES ('11.222.333/0001-81', '2008', "
                                      "'99.999.999/0001-99', 'Sem Usina')")}
        << QStringList{erro(dados,
                            QStringLiteral("Não há cadastro de Usina para o(s) Proprietário(s) abaixo "
                                           "listado(s): "),
                            {QStringLiteral("99.999.999/0001-99 - Sem Usina")})};
    // Only the plant moves. It is still fed by the mine, whose municipality stays as built, so the
    // two no longer agree.
    QTest::newRow("at the mine, in another municipality")
        << QStringList{usina("IdMunicipio = 3")}
        << QStringList{erro(dados, QStringLiteral("A UF/Município de localização da(s) Usina(s)/Proprietário abaixo "
                                                  "listada(s) não corresponde a nenhuma das UF(s)/Município(s) da Mina "
                                                  "onde se localiza esta Usina: "))};
    // The same move is accepted once no ore comes from the mine. The mass balance goes together
    // with the transfer. Deleting it alone would leave ore fed without a balance, the error of
    // "ore fed without its mass balance".
    QTest::newRow("away from mines, in another municipality")
        << QStringList{usina("IdMunicipio = 3"), daUsina("tb_Minerio_Transferencia_Usina"), daUsina("tb_Balanco_Massa")}
        << QStringList{ok};
    // A substance of 0 is treated as no answer. The message ends in a full stop where the others
    // have a colon, and is compared like that.
    QTest::newRow("main substance 0")
        << QStringList{usina("IdSubstancia = 0")}
        << QStringList{erro(dados, QStringLiteral("Não há informação sobre a Substância Principal da(s) seguinte(s) "
                                                  "Usina(s). "))};
    // Two gaps of different weight on one screen: the missing point is a warning, the missing
    // method an error. The point is reported first.
    QTest::newRow("no point, no method")
        << QStringList{daUsina("tb_Coordenada_Geografica_Usina"), daUsina("tb_Usina_Metodo_Beneficiamento")}
        << QStringList{aviso(dados, QStringLiteral("Não há informação sobre Coordenada Média da(s) seguinte(s) "
                                                   "Usinas/Proprietário: ")),
                       erro(dados, QStringLiteral("Não há informação sobre Operações Unitárias de Beneficiamento da(s) "
                                                  "seguinte(s) Usina(s)/Proprietário: "))};
    // Each empty field gets a warning of its own, in the order sampling, recovery, capacity,
    // idleness, even though one statement empties them all.
    QTest::newRow("no sampling, recovery, capacity nor idleness")
        << QStringList{usina("SistemaAmostragem = NULL, RecuperacaoMediaUsina = NULL, CapacidadeInstaladaROM = NULL, "
                             "NivelOciosidade = NULL")}
        << QStringList{aviso(dados, QStringLiteral("Não há informação sobre Sistema de Amostragem da(s) seguinte(s) "
                                                   "Usina(s)/Proprietário: ")),
                       aviso(dados, QStringLiteral("Não há informação sobre Recuperação Média da(s) seguinte(s) "
                                                   "Usina(s)/Proprietário: ")),
                       aviso(dados, QStringLiteral("Não há informação sobre Capacidade Total Instalada da(s) "
                                                   "seguinte(s) Usina(s)/Proprietário: ")),
                       aviso(dados, QStringLiteral("Não há informação sobre Nível de Ociosidade da(s) seguinte(s) "
                                                   "Usina(s)/Proprietário: "))};
    // Ownership 'T' lifts the demands for these data. The same gaps are reported in other rows
    // where the plant keeps the ownership it was built with, so this row would fail if any of
    // those checks forgot the exemption.
    QTest::newRow("a third party's plant without its data, investment, workforce nor environment")
        << QStringList{usina("PropriedadeUsina = 'T', SistemaAmostragem = NULL, RecuperacaoMediaUsina = NULL, "
                             "CapacidadeInstaladaROM = NULL, NivelOciosidade = NULL, InvestimentoAnoBase = NULL, "
                             "AreaReflorestada = NULL"),
                       daUsina("tb_Coordenada_Geografica_Usina"), daUsina("tb_Usina_Mao_Obra")}
        << QStringList{ok};
    // The transfer from the mine stays, so the chapter knows that ore went in and asks for its
    // balance. The line goes down to the ore, since one plant may be fed with several.
    QTest::newRow("ore fed without its mass balance")
        << QStringList{daUsina("tb_Balanco_Massa")}
        << QStringList{erro(QStringLiteral("NA TELA ALIMENTAÇÃO/BALANCO DE MASSA DA USINA"),
                            QStringLiteral("Não há informação sobre Alimentação/Balanço de Massa da(s) seguinte(s) "
                                           "Usina(s)/Proprietário/Minério que tiveram Transferência/Tratamento em "
                                           "Produção Bruta: "),
                            {kLinhaUsina + QStringLiteral(" - Minério de Ferro Hematítico")})};
    // The added feed, number 2, is listed as "Sinter feed" and has no movement at this plant. The
    // feed the plant was built with raises nothing, so just the new one is named.
    QTest::newRow("a product fed without its movement")
        << QStringList{QStringLiteral(
               "INSERT INTO tb_Balanco_Massa (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, "
               "IdUsina, IdMinerio) VALUES ('11.222.333/0001-81', '2008', '33.333.333/0001-33', "
               "2, 2)")}
        << QStringList{erro(movimento,
                            QStringLiteral("Não há informação sobre Movimentação de Produção Beneficiada "
                                           "da(s) seguinte(s) Usina(s)/Proprietário/Minério/Produto que "
                                           "tiveram Alimentação/Balanço de Massa: "),
                            {kLinhaUsina + QStringLiteral(" - Sinter feed")})};
    // The sales stay as built, so the CFEM is expected for the product. Its absence is a warning,
    // unlike the missing distribution, consumption or buyers of the same sales.
    QTest::newRow("sales without CFEM")
        << QStringList{daUsina("tb_CFEM_Grupo_Produto_Beneficiado_Detalhe")}
        << QStringList{aviso(QStringLiteral("NA TELA CFEM DA PRODUÇÃO BENEFICIADA"),
                             QStringLiteral("Não há informação sobre CFEM da(s) seguinte(s) Usina(s)/Proprietário/"
                                            "Produto Beneficiado que tiveram Movimentação de Produção Beneficiada - "
                                            "Venda e/ou Consumo e/ou Transferência para Transformação: "),
                             {kLinhaProduto})};
    // Having no sales rows is not the same as sales that add up to 0. Here the buyers are warned
    // about and the average price is not, while in "sales of 0 at an average price" it is the
    // other way round.
    QTest::newRow("buyers without sales") << QStringList{daUsina("tb_Mov_Producao_Beneficiada_Venda")}
                                          << QStringList{aviso(movimento, compradoresSemVenda, {kLinhaProduto})};
    // One gap, two findings. The missing distribution is an error, and the buyer's municipality,
    // Acrelândia, is now absent from any distribution, which adds the warning on the screen of
    // buyers.
    QTest::newRow("sales without distribution")
        << QStringList{daUsina("tb_Usina_Distribuicao_Mercado_Consumidor_Municipio"),
                       daUsina("tb_Usina_Distribuicao_Mercado_Consumidor")}
        << QStringList{erro(distribuicao,
                            QStringLiteral("Não há informação sobre Mercado Consumidor - Distribuição "
                                           "da(s) seguinte(s) Usina(s)/Proprietário/Produto Beneficiado "
                                           "que tiveram Movimentação de Produção Beneficiada - "
                                           "Venda/Transferência para Transformação: "),
                            {kLinhaProduto}),
                       aviso(compradores, municipios, {kLinhaProduto + QStringLiteral(" - Acrelândia - AC")})};
    // The plant sells 80 in all, so 56 / 80 = 70 %, below the 80 % asked for. Too few buyers is a
    // warning; no buyers at all is an error, as "sales without buyers" shows. The message has no
    // space after its final colon.
    QTest::newRow("buyers of 70 % of the sales")
        << QStringList{QStringLiteral("UPDATE tb_Usina_Mercado_Consumidor SET Quantidade = 56 WHERE IdUsina = 2")}
        << QStringList{aviso(compradores,
                             QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Relação dos "
                                            "Principais Compradores da(s) seguinte(s) Usina(s)/Proprietário/Produto "
                                            "Beneficiado que tiveram Movimentação de Produção Beneficiada - Venda "
                                            "(pelo menos 80% da Quantidade Vendida deverá ser informada):"),
                             {kLinhaProduto})};
    // The limit itself is enough: 64 / 80 is exactly 80 %, so the comparison has to let equality
    // pass.
    QTest::newRow("buyers of 80 % of the sales")
        << QStringList{QStringLiteral("UPDATE tb_Usina_Mercado_Consumidor SET Quantidade = 64 WHERE IdUsina = 2")}
        << QStringList{ok};
    // The months add up to 1173.3, of which 938.64 is 80 %. Neither a sum of such decimals nor the
    // product with 0.8 is exact in binary floating point, so a bare comparison could miss the
    // limit by a tiny remainder. The row holds the chapter to accepting it.
    QTest::newRow("buyers of 80 % of sales added up over the months")
        << QStringList{QStringLiteral("UPDATE tb_Mov_Producao_Beneficiada_Venda SET %1 WHERE IdUsina = 2")
                           .arg(MesesDe1173("QtdVenda")),
                       QStringLiteral("UPDATE tb_Usina_Mercado_Consumidor SET Quantidade = 938.64 WHERE IdUsina = 2")}
        << QStringList{ok};
    // Sales that add up to 0: no share of buyers to compare (and the run goes on), but a price without sales.
    QTest::newRow("sales of 0 at an average price")
        << QStringList{QStringLiteral("UPDATE tb_Mov_Producao_Beneficiada_Venda SET QtdVendaJan = 0 WHERE IdUsina = 2")}
        << QStringList{
               erro(QStringLiteral("NA TELA CUSTOS"), semPreco, {kLinhaUsina + QStringLiteral(" - Granulado")})};
    // Just under the 80 % limit. The distribution is stored as a percentage already, so the amount
    // sold plays no part. Falling short is an error here, where too small a share of buyers is
    // only a warning.
    QTest::newRow("distribution of 79,9 %")
        << QStringList{QStringLiteral("UPDATE tb_Usina_Distribuicao_Mercado_Consumidor_Municipio SET "
                                      "ParticipPercentualAproximada = 79.9 WHERE IdUsina = 2")}
        << QStringList{erro(distribuicao,
                            QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - "
                                           "Distribuição da(s) seguinte(s) Usina(s)/Proprietário/Produto "
                                           "Beneficiado que tiveram Movimentação de Produção Beneficiada "
                                           "- Venda/Transferência para Transformação (pelo menos 80% da "
                                           "distribuição deverá ser informada): "),
                            {kLinhaProduto})};
    // Sector consumption is checked apart from the distribution by municipality: that one is left
    // complete, and only one error comes.
    QTest::newRow("sales without sector consumption")
        << QStringList{daUsina("tb_Usina_Consumo_Setorial")}
        << QStringList{erro(distribuicao,
                            QStringLiteral("Não há informação sobre Mercado Consumidor - Consumo "
                                           "Setorial da(s) seguinte(s) Usina(s)/Proprietário/Produto "
                                           "Beneficiado que tiveram Movimentação de Produção Beneficiada "
                                           "- Venda/Consumo/Transferência para Transformação: "),
                            {kLinhaProduto})};
    // The sector check has the same 80 % limit as the distribution, with its own message, and it
    // too is an error when missed.
    QTest::newRow("sector consumption of 79,9 %")
        << QStringList{QStringLiteral(
               "UPDATE tb_Usina_Consumo_Setorial SET PercentualConsumo = 79.9 WHERE IdUsina = 2")}
        << QStringList{erro(distribuicao,
                            QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - "
                                           "Consumo Setorial da(s) seguinte(s) Usina(s)/Proprietário/"
                                           "Produto Beneficiado que tiveram Movimentação de Produção "
                                           "Beneficiada - Venda/Consumo/Transferência para "
                                           "Transformação (pelo menos 80% do consumo setorial deverá "
                                           "ser informado): "),
                            {kLinhaProduto})};
    // The buyers' municipalities go with the buyers. No warning about places outside the
    // distribution comes, because no buyer's place is left to compare.
    QTest::newRow("sales without buyers")
        << QStringList{daUsina("tb_Usina_Mercado_Consumidor_Municipio"), daUsina("tb_Usina_Mercado_Consumidor")}
        << QStringList{erro(compradores,
                            QStringLiteral("Não há informação sobre Mercado Consumidor - Relação dos "
                                           "Principais Compradores da(s) seguinte(s) Usina(s)/Proprietário/"
                                           "Produto Beneficiado que tiveram Movimentação de Produção "
                                           "Beneficiada - Venda: "),
                            {kLinhaProduto})};
    // The distribution stays in Acrelândia while the buyer's municipality becomes number 2, Assis
    // Brasil, and country 30 is added. Municipalities and countries are compared separately, so
    // two warnings come, the municipality's first.
    QTest::newRow("a buyer's municipality and country outside the distribution")
        << QStringList{QStringLiteral(
                           "UPDATE tb_Usina_Mercado_Consumidor_Municipio SET IdMunicipio = 2 WHERE IdUsina = 2"),
                       QStringLiteral("INSERT INTO tb_Usina_Mercado_Consumidor_Pais (MineradorCPF_CNPJ, AnoBaseZev, "
                                      "ProprietarioCPF_CNPJ, IdUsina, IdProdutoBeneficiado, CPF_CNPJ, IdPais) VALUES "
                                      "('11.222.333/0001-81', '2008', '33.333.333/0001-33', 2, 1, "
                                      "'55.555.555/0001-55', 30)")}
        << QStringList{aviso(compradores, municipios, {kLinhaProduto + QStringLiteral(" - Assis Brasil - AC")}),
                       aviso(compradores,
                             QStringLiteral("O(s) País(es) informado(s) em Mercado Consumidor - Relação dos Principais "
                                            "Compradores da(s) seguinte(s) Usina(s)/Produto Beneficiado não estão "
                                            "relacionados em Mercado Consumidor - Distribuição: "),
                             {kLinhaProduto + QStringLiteral(" - Bósnia-Herzegóvina")})};
    // NULL means that the question was not answered. The complete plant has an answer in this
    // field and passes.
    QTest::newRow("no investment answer")
        << QStringList{usina("InvestimentoAnoBase = NULL")}
        << QStringList{erro(QStringLiteral("NA TELA INVESTIMENTOS"),
                            QStringLiteral("Não há informação sobre Investimento da(s) seguinte(s) "
                                           "Usina(s)/Proprietário: "))};
    // With production and sales both deleted, nothing moved, and the missing workforce drops to a
    // warning. The buyers are still there, so they are reported as having no sales, ahead of the
    // workforce.
    QTest::newRow("without movement nor workforce: a warning")
        << QStringList{daUsina("tb_Usina_Mao_Obra"), daUsina("tb_Mov_Producao_Beneficiada_Venda"),
                       daUsina("tb_Mov_Producao_Beneficiada_Producao")}
        << QStringList{aviso(movimento, compradoresSemVenda, {kLinhaProduto}),
                       aviso(QStringLiteral("NA TELA MÃO-DE-OBRA"), maoObra)};
    // The workforce row still exists and only one of its quantities is emptied. That is enough to
    // count as no information, and since the plant has movement it is an error.
    QTest::newRow("with movement, without workforce: an error")
        << QStringList{QStringLiteral("UPDATE tb_Usina_Mao_Obra SET QtdCooperativados = NULL WHERE IdUsina = 2")}
        << QStringList{erro(QStringLiteral("NA TELA MÃO-DE-OBRA"), maoObra)};
    // Emptying the reforested area alone makes the whole environment screen count as missing.
    QTest::newRow("no environment") << QStringList{usina("AreaReflorestada = NULL")}
                                    << QStringList{erro(
                                           QStringLiteral("NA TELA MEIO AMBIENTE"),
                                           QStringLiteral("Não há informação sobre Meio Ambiente da(s) seguinte(s) "
                                                          "Usina(s)/Proprietário: "))};
    // Cost 8 is the entry the average price is read from. A price of 0 counts as none, so sales
    // without a real price are an error. Prices belong to the product group, so the line ends in
    // "Granulado" and not in the product's full name.
    QTest::newRow("sales at the average price 0")
        << QStringList{QStringLiteral("UPDATE tb_Usina_Grupo_Produto_Beneficiado_Custo SET Custo = 0 WHERE IdUsina = 2 "
                                      "AND IdCusto = 8")}
        << QStringList{erro(QStringLiteral("NA TELA CUSTOS"),
                            QStringLiteral("Não há informação sobre Preço Médio da(s) seguinte(s) Usina(s) que tiveram "
                                           "Movimentação de Produção Beneficiada - Venda: "),
                            {kLinhaUsina + QStringLiteral(" - Granulado")})};
    // Cost 1 is read as the processing cost and is tied to production, not to sales. Its line
    // names the product, while the price findings name the group.
    QTest::newRow("a produced product without its cost")
        << QStringList{QStringLiteral(
               "UPDATE tb_Usina_Grupo_Produto_Beneficiado_Custo SET Custo = NULL WHERE IdUsina = 2 "
               "AND IdCusto = 1")}
        << QStringList{erro(QStringLiteral("NA TELA CUSTOS"),
                            QStringLiteral("Não há informação sobre Custo de Beneficiamento da(s) seguinte(s) "
                                           "Usina(s)/Proprietário/Produto Beneficiado que tiveram Movimentação de "
                                           "Produção Beneficiada - Produção: "),
                            {kLinhaProduto})};
}

// Builds the second plant, spoils it with the row's statements and runs the chapter of plants
// alone. The plant is in no matrix or grouping, which does not matter here, as the chapters that
// look for it there are not run.
void TestCriticasUnidades::usinas()
{
    QFETCH(QStringList, comandos);
    QFETCH(QStringList, esperadas);
    // Before the statements, which would find no plant 2 otherwise.
    CriaUsinaCompleta(RelatorioTeste(kChave), kUsinaFalha, kMina);
    aplica(comandos);
    // Compares the whole list, so a finding too many, one missing or two in another order all fail
    // the row.
    QCOMPARE(executa({CapituloBeneficiamento()}), esperadas);
}

// Rows for the water chapter, built like those for plants. The findings name a complex at several
// depths (complex, title, source, packaging line), and the shared texts below spell out each of
// them once.
void TestCriticasUnidades::agua_data()
{
    QTest::addColumn<QStringList>("comandos");
    QTest::addColumn<QStringList>("esperadas");
    // For fields of the complex itself, such as address, licence, municipality or declared number
    // of sources.
    const auto complexo = [](const char* conjunto) {
        return QStringLiteral("UPDATE tb_Agua_Mineral_Mina_Minerador SET %1 WHERE IdAguaMineral = 2")
            .arg(QString::fromUtf8(conjunto));
    };
    // Changes every source of complex 2. It is built with a single one, so one line is expected in
    // the findings about sources.
    const auto fonte = [](const char* conjunto) {
        return QStringLiteral("UPDATE tb_Agua_Mineral_VELM_Fonte_Captacao SET %1 WHERE IdAguaMineral = 2")
            .arg(QString::fromUtf8(conjunto));
    };
    // Only for tables that carry the complex's number, as the filter is the same for all of them.
    const auto doComplexo = [](const char* tabela) {
        return QStringLiteral("DELETE FROM %1 WHERE IdAguaMineral = 2").arg(QLatin1String(tabela));
    };
    // The months are columns of one row, so a row can empty or zero a single month and watch what
    // becomes of the year's total.
    const auto movimento = [](const char* conjunto) {
        return QStringLiteral("UPDATE tb_Agua_Mineral_Movimentacao_Producao SET %1 WHERE IdAguaMineral = 2")
            .arg(QString::fromUtf8(conjunto));
    };
    const QString unidade = QStringLiteral("Complexo Falha");
    // Without lines of its own a finding names the complex. The default is an empty list replaced
    // in the body, because a default argument cannot use the local variable unidade.
    const auto erro = [&](const QString& tela, const QString& mensagem, const QStringList& linhas = {}) {
        return achado("Erro", QStringLiteral("Água Mineral"), tela, mensagem,
                      linhas.isEmpty() ? QStringList{unidade} : linhas);
    };
    const auto aviso = [&](const QString& tela, const QString& mensagem, const QStringList& linhas = {}) {
        return achado("Aviso", QStringLiteral("Água Mineral"), tela, mensagem,
                      linhas.isEmpty() ? QStringList{unidade} : linhas);
    };
    // This phrase recurs in most messages of the chapter, which are put together around it. Its
    // wording is therefore part of many expected texts at once.
    const QString c = QStringLiteral("Complexo(s) de Envasamento e/ou Balneário(s)");
    // The screens of the chapter, in roughly the order it reports them. Rows with several findings
    // depend on that order.
    const QString dados = QStringLiteral("NA TELA DADOS BÁSICOS - ÁGUA MINERAL");
    const QString agrupamento =
        QStringLiteral("NA TELA AGRUPAMENTOS DOS VELM'S POR BALNEÁRIO E/OU COMPLEXO DE ENVASAMENTO");
    const QString captacoes = QStringLiteral("NA TELA DESCRIÇÃO DAS CAPTAÇÕES");
    const QString classificacao = QStringLiteral("NA TELA CLASSIFICAÇÃO E CONTROLE DAS FONTES");
    const QString tecnico = QStringLiteral("NA TELA RESPONSÁVEL(IS) TÉCNICO(S) PELA EXECUÇÃO DA LAVRA");
    const QString producao = QStringLiteral("NA TELA MOVIMENTAÇÃO DA PRODUÇÃO DA ÁGUA MINERAL OU POTÁVEL DE MESA");
    const QString distribuicao = QStringLiteral("NA TELA DISTRIBUIÇÃO DA PRODUÇÃO - ÁGUA MINERAL OU POTÁVEL DE MESA");
    const QString compradores = QStringLiteral("NA TELA PRINCIPAIS COMPRADORES - ÁGUA MINERAL OU POTÁVEL DE MESA");
    // Common ending of the messages about one source. It starts with a space, as it is appended
    // directly to the name of what is missing.
    const QString daCaptacao = QStringLiteral(" do(s) seguinte(s) Complexo(s) de Envasamento e/ou Balneário(s)/VELM/"
                                              "Município/Captação: ");
    // A source is named by complex, title with year, municipality and its own name. A finding with
    // less detail stops earlier in this chain.
    const QStringList captacao{QStringLiteral("Complexo Falha - 000012/1999 - Acrelândia - FONTE 2")};
    // For findings that concern a title as a whole, such as having no source at all or none in
    // activity.
    const QStringList titulo{QStringLiteral("Complexo Falha - 000012/1999")};
    // Sales, distribution and buyers are checked per packaging line of a complex, not per title or
    // source.
    const QStringList envase{QStringLiteral("Complexo Falha - Garrafa plástica")};
    // An error for a source in activity and a warning for a stopped one, with the same words. The
    // rows on points rely on the status to tell them apart.
    const QString semPonto = QStringLiteral("Não há informação sobre Coordenada Geográfica da Captação") + daCaptacao;
    // Checked per title: the number of sources does not help if none of them is working.
    const QString semAtividade = QStringLiteral("O(s) seguinte(s) Complexo(s) de Envasamento e/ou Balneário(s)/VELM "
                                                "deve(m) possuir no mínimo 01 Captação em atividade: ");
    // Comes when the year's total is 0 and also when it cannot be added up because a month is
    // empty.
    const QString semMovimento = QStringLiteral("Não há informação sobre Movimentação de Produção do(s) seguinte(s) "
                                                "Complexo(s) de Envasamento e/ou Balneário(s)/VELM/Município: ");
    // Movement is asked for per use of the water, so the line goes one step further than a title
    // and municipality and names the use.
    const QStringList usoSemMovimento{QStringLiteral("Complexo Falha - 000012/1999 - Acrelândia - Envasamento")};
    // The water chapter's own wording of the check on buyers' places. As with plants, it also
    // comes when the distribution is deleted.
    const QString municipios = QStringLiteral(
        "O(s) Município(s) informado(s) em Mercado Consumidor - Relação dos Principais Compradores do(s) seguinte(s) "
        "Complexo(s) de Envasamento e/ou Balneário(s)/Produto Comercializado não estão relacionados em Mercado "
        "Consumidor - Distribuição: ");
    const QString ok = QStringLiteral("Ok|Água Mineral|");
    // Beginning of a technician's line. The name of the complex is appended, so one technician
    // working at two complexes gives two lines.
    const QString tecnicos = QStringLiteral("123.456.789-09 - Técnico - ");
    // Registers a disease at complex 2 without any days lost. By itself it is not enough for the
    // finding; dano() adds the record whose category decides.
    const QString doenca = QStringLiteral(
        "INSERT INTO tb_Mina_Minerador_Doenca_Profissional (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, "
        "IdDoencaProfissional, RegistroAnoBase) VALUES ('11.222.333/0001-81', '2008', 2, 1, 2)");
    // The category is the one thing that varies: category 1 counts towards the check on days lost
    // and category 5 does not.
    const auto dano = [](int categoria) {
        return QStringLiteral("INSERT INTO tb_Mina_Minerador_Dano (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, "
                              "IdCategoriaDano, QtdRegistrada, DoencaProfissional) VALUES ('11.222.333/0001-81', "
                              "'2008', 2, %1, 1, 1)")
            .arg(categoria);
    };

    // As with plants, two complete complexes share one "Ok".
    QTest::newRow("every complex complete") << QStringList{} << QStringList{ok};
    // The missing address alone makes the location count as not given, and it is an error.
    QTest::newRow("no location") << QStringList{complexo("Endereco = NULL")}
                                 << QStringList{
                                        erro(dados, QStringLiteral("Não há informação sobre Localização/Vias de "
                                                                   "Acesso do(s) seguinte(s) ") +
                                                        c + QStringLiteral(": "))};
    // This is the point of the complex. The points of its sources are in another table and are
    // left alone, so nothing is said about captations.
    QTest::newRow("no point") << QStringList{doComplexo("tb_Coordenada_Geografica_Mina")}
                              << QStringList{aviso(dados, QStringLiteral("Não há informação sobre Coordenadas "
                                                                         "Geográficas do(s) seguinte(s) ") +
                                                              c + QStringLiteral(": "))};
    // The licence's number, validity and issuing body are emptied together and give one warning,
    // not three.
    QTest::newRow("no operating licence in activity")
        << QStringList{complexo("NumeroLicencaOperacao = NULL, DataValidade = NULL, OrgaoAmbientalEmissor = NULL")}
        << QStringList{aviso(dados, QStringLiteral("Não há informação sobre Licença de Operação do(s) seguinte(s) ") +
                                        c + QStringLiteral(": "))};
    // The deleted link is missed from both ends. The complex has no title, and title 000012/1999
    // belongs to no complex, so each is reported with its own line.
    QTest::newRow("no title grouped, and its title not grouped")
        << QStringList{doComplexo("tb_Mina_VELM_Minerador")}
        << QStringList{erro(agrupamento,
                            QStringLiteral("O(s) seguinte(s) ") + c + QStringLiteral(" deve(m) ser agrupado(s): ")),
                       erro(agrupamento, QStringLiteral("O(s) seguinte(s) VELM(s) deve(m) ser agrupado(s): "),
                            {QStringLiteral("000012/1999")})};
    // The complex moves and its titles stay, so its main municipality is no longer that of any of
    // them.
    QTest::newRow("main municipality none of its titles'")
        << QStringList{complexo("IdMunicipio = 3")}
        << QStringList{
               erro(agrupamento, QStringLiteral("O Município Principal do(s) seguinte(s) ") + c +
                                     QStringLiteral(" não corresponde ao de nenhum do(s) VELM(s) associados: "))};
    // What hangs on the sources is deleted before the sources. Three checks then fail in turn: the
    // title has no source, the declared number 1 differs from the 0 described, and none is in
    // activity.
    QTest::newRow("no source")
        << QStringList{QStringLiteral("DELETE FROM tb_Agua_Mineral_Fonte_Uso WHERE IdAguaMineral = 2"),
                       QStringLiteral("DELETE FROM tb_Fonte_Classificacao_Quimica WHERE IdAguaMineral = 2"),
                       QStringLiteral(
                           "DELETE FROM tb_Agua_Mineral_Fonte_Coordenada_Geografica WHERE IdAguaMineral = 2"),
                       doComplexo("tb_Agua_Mineral_VELM_Fonte_Captacao")}
        << QStringList{erro(captacoes,
                            QStringLiteral("O(s) seguinte(s) ") + c +
                                QStringLiteral("/VELM deve(m) possuir no mínimo 01 Captação cadastrada: "),
                            titulo),
                       erro(captacoes, QStringLiteral("O Número Total de Captações informado, do(s) seguinte(s) ") + c +
                                           QStringLiteral(", não corresponde à quantidade de Captações cadastrada: ")),
                       erro(captacoes, semAtividade, titulo)};
    // The declared number is compared with the count of described sources, 2 against 1. The source
    // itself is fine, so nothing else is reported.
    QTest::newRow("two sources declared, one described")
        << QStringList{complexo("TotalFonteCaptacao = 2")}
        << QStringList{erro(captacoes, QStringLiteral("O Número Total de Captações informado, do(s) seguinte(s) ") + c +
                                           QStringLiteral(", não corresponde à quantidade de Captações cadastrada: "))};
    // An empty number is not read as 0. The comparison is left out, otherwise the one described
    // source would make it fail.
    QTest::newRow("no number of sources declared")
        << QStringList{complexo("TotalFonteCaptacao = NULL")} << QStringList{ok};
    // The source is in activity as built, which makes its missing point an error.
    QTest::newRow("a source in activity without point")
        << QStringList{doComplexo("tb_Agua_Mineral_Fonte_Coordenada_Geografica")}
        << QStringList{erro(captacoes, semPonto, captacao)};
    // Situation 2 takes the source out of activity. Its missing point becomes a warning, but the
    // title now has no working source, and that error is reported first.
    QTest::newRow("a stopped source without point, none in activity")
        << QStringList{doComplexo("tb_Agua_Mineral_Fonte_Coordenada_Geografica"),
                       fonte("IdSituacaoOperacionalFonte = 2")}
        << QStringList{erro(captacoes, semAtividade, titulo), aviso(captacoes, semPonto, captacao)};
    // A source of unknown situation is neither working nor stopped: its point is not asked for at
    // all, yet it does not count as one in activity.
    QTest::newRow("a source of no situation without point")
        << QStringList{doComplexo("tb_Agua_Mineral_Fonte_Coordenada_Geografica"),
                       fonte("IdSituacaoOperacionalFonte = NULL")}
        << QStringList{erro(captacoes, semAtividade, titulo)};
    // Average flow and yearly captured total are checked apart, so each gives its own error for
    // the same source.
    QTest::newRow("no flow nor production")
        << QStringList{fonte("VazaoMedia = NULL, Producao = NULL")}
        << QStringList{erro(captacoes, QStringLiteral("Não há informação sobre Vazão Média") + daCaptacao, captacao),
                       erro(captacoes, QStringLiteral("Não há informação sobre Total Captado no Ano-Base") + daCaptacao,
                            captacao)};
    // Type 'P' is what makes depth and static level compulsory. The source is built with another
    // type and without these two values, so changing the type is enough to raise both errors.
    QTest::newRow("a well without depth nor static level")
        << QStringList{fonte("TipoCaptacao = 'P'")}
        << QStringList{
               erro(captacoes, QStringLiteral("Não há informação sobre Profundidade do Poço") + daCaptacao, captacao),
               erro(captacoes, QStringLiteral("Não há informação sobre Nível Estático do Aqüífero") + daCaptacao,
                    captacao)};
    // Unlike flow and captured total, these descriptive data are only warned about.
    QTest::newRow("no local geology nor aquifer")
        << QStringList{fonte("GeologiaLocal = NULL, IdTipoAquifero = NULL")}
        << QStringList{
               aviso(captacoes, QStringLiteral("Não há informação sobre Geologia Local") + daCaptacao, captacao),
               aviso(captacoes, QStringLiteral("Não há informação sobre Tipo de Aquífero") + daCaptacao, captacao)};
    // With classification, temperature and analysis all empty, one general warning stands in for
    // the separate ones. The next row keeps the classification and gets the separate ones.
    QTest::newRow("not classified")
        << QStringList{fonte(
               "ClassificacaoAguaVELM = NULL, IdClassificacaoTemperaturaFonte = NULL, AnaliseAguaData = NULL")}
        << QStringList{aviso(classificacao,
                             QStringLiteral("Não há informação sobre Classificação e Controle das Fontes") + daCaptacao,
                             captacao)};
    // The classification is filled in, so the chapter looks into its parts and names each missing
    // one: composition, temperature and last analysis, in this order. The composition is kept in a
    // table of its own, hence the DELETE.
    QTest::newRow("classified without composition, temperature nor analysis")
        << QStringList{doComplexo("tb_Fonte_Classificacao_Quimica"),
                       fonte("IdClassificacaoTemperaturaFonte = NULL, AnaliseAguaData = NULL")}
        << QStringList{aviso(classificacao,
                             QStringLiteral("Não há informação sobre Classificação e Controle das Fontes "
                                            "quanto à Composição Química") +
                                 daCaptacao,
                             captacao),
                       aviso(classificacao,
                             QStringLiteral("Não há informação sobre Classificação e Controle das Fontes "
                                            "quanto à Temperatura") +
                                 daCaptacao,
                             captacao),
                       aviso(classificacao,
                             QStringLiteral("Não há informação sobre Classificação e Controle das Fontes "
                                            "quanto à Última Análise Completa Realizada") +
                                 daCaptacao,
                             captacao)};
    // The link between complex 2 and the technician is removed. The technician still serves the
    // other complex, which stays without findings.
    QTest::newRow("no technician")
        << QStringList{doComplexo("tb_Mina_Minerador_Responsavel_Tecnico_Lavra")}
        << QStringList{aviso(tecnico, QStringLiteral("Não há informação sobre Responsável Técnico pela Lavra do(s) "
                                                     "seguinte(s) ") +
                                          c + QStringLiteral(": "))};
    // Frequency '4' stands for "Outra" and asks for a text, which is missing: an error. The
    // missing ART is a warning and comes first, though both are on the same screen.
    QTest::newRow("a technician without ART, of another frequency unnamed")
        << QStringList{QStringLiteral("UPDATE tb_Mina_Minerador_Responsavel_Tecnico_Lavra SET "
                                      "ResponsavelTecnicoLavraNumeroART = NULL, "
                                      "ResponsavelTecnicoLavraFrequenciaAssistencia = '4' WHERE IdAguaMineral = 2")}
        << QStringList{aviso(tecnico,
                             QStringLiteral("Não há informação sobre CREA e/ou ART do(s) Responsável(is) "
                                            "Técnico(s) pela execução da Lavra/") +
                                 c + QStringLiteral(" abaixo: "),
                             {tecnicos + unidade}),
                       erro(tecnico,
                            QStringLiteral("É necessário especificar a freqüência de assistência do(s) "
                                           "Responsável(is) Técnico(s) pela execução da Lavra/") +
                                c + QStringLiteral(", quando 'Outra': "),
                            {tecnicos + unidade})};
    // The statement has no WHERE clause, and both complexes have the same technician. This is why
    // the complete complex is named too, in a second line of each finding. Profession 3 counts as
    // "Outros" and requires both its name and the act that authorises it.
    QTest::newRow("the technician of another profession, unnamed and without its act")
        << QStringList{QStringLiteral("UPDATE tb_Responsavel_Tecnico_Lavra SET IdProfissao = 3")}
        << QStringList{erro(tecnico,
                            QStringLiteral("É necessário especificar a profissão vinculada ao sistema "
                                           "CONFEA/CREA's do(s) Responsável(is) Técnico(s) pela execução da "
                                           "Lavra/") +
                                c + QStringLiteral(", quando 'Outros': "),
                            {tecnicos + QStringLiteral("Complexo Bom"), tecnicos + unidade}),
                       erro(tecnico,
                            QStringLiteral("É necessário especificar o ato do CONFEA/CREA que autoriza a(s) "
                                           "categoria(s) a atuar(em) como Responsável(is) Técnico(s) pela "
                                           "execução da Lavra/") +
                                c + QStringLiteral(" abaixo: "),
                            {tecnicos + QStringLiteral("Complexo Bom"), tecnicos + unidade})};
    // With January at 0 the year's total is 0, which is no movement for a use in activity.
    // Distribution and buyers are not warned about, as their check looks for an empty total and
    // not for 0.
    QTest::newRow("a use in activity moving 0")
        << QStringList{movimento("QtdJan = 0")} << QStringList{erro(producao, semMovimento, usoSemMovimento)};
    // Stopping the source alone would bring the error about no source in activity. With the
    // title's operational state changed as well, neither that error nor the one about movement
    // comes, and 0 is accepted.
    QTest::newRow("a use not in activity moving 0")
        << QStringList{movimento("QtdJan = 0"), fonte("IdSituacaoOperacionalFonte = 2"),
                       QStringLiteral(
                           "UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET IdCaracterizacaoOperacional "
                           "= 1 WHERE VELM = '000012'")}
        << QStringList{ok};
    // CFEM is checked per title and municipality, so the line names no use or packaging line.
    QTest::newRow("movement without CFEM")
        << QStringList{doComplexo("tb_Agua_Mineral_CFEM")}
        << QStringList{aviso(QStringLiteral("NA TELA CFEM DA PRODUÇÃO DA ÁGUA MINERAL OU POTÁVEL DE MESA"),
                             QStringLiteral("Não há informação sobre CFEM do(s) seguinte(s) ") + c +
                                 QStringLiteral("/VELM/Município que tiveram Movimentação de Produção: "),
                             {QStringLiteral("Complexo Falha - 000012/1999 - Acrelândia")})};
    // In SQL a sum with a NULL term is NULL, so one empty month voids the year's total although
    // the others are filled. The use then counts as not moved, and distribution and buyers stand
    // beside a total reported as null.
    QTest::newRow("a month of sales empty")
        << QStringList{movimento("QtdFev = NULL")}
        << QStringList{erro(producao, semMovimento, usoSemMovimento),
                       aviso(producao,
                             QStringLiteral("Há informação sobre Mercado Consumidor - Distribuição do(s) ") + c +
                                 QStringLiteral("/Linha de Envase indicadas abaixo. No entanto, o Total de "
                                                "Venda (Engarrafamento) desta(s), em Movimentação de "
                                                "Produção, é Nulo: "),
                             envase),
                       aviso(producao,
                             QStringLiteral("Há informação sobre Mercado Consumidor - Relação dos Principais "
                                            "Compradores do(s) ") +
                                 c +
                                 QStringLiteral("/Linha de Envase indicadas abaixo. No entanto, o Total de "
                                                "Venda (Engarrafamento) desta(s), em Movimentação de "
                                                "Produção, é Nulo: "),
                             envase)};
    // As with plants, the deleted distribution is an error by itself and leaves the buyer's
    // municipality without a match.
    QTest::newRow("sales without distribution")
        << QStringList{doComplexo("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio"),
                       doComplexo("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor")}
        << QStringList{
               erro(distribuicao,
                    QStringLiteral("Não há informação sobre Mercado Consumidor - Distribuição "
                                   "do(s) seguinte(s) ") +
                        c +
                        QStringLiteral("/Linha de Envase que tiveram Movimentação de Produção - "
                                       "Venda: "),
                    envase),
               aviso(compradores, municipios, {QStringLiteral("Complexo Falha - Garrafa plástica - Acrelândia - AC")})};
    // The same deletions raise errors for packaging 1. Once the movement is of type 5, neither
    // distribution nor buyers are expected, so their absence passes.
    QTest::newRow("the bottles of NC are not asked for")
        << QStringList{doComplexo("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio"),
                       doComplexo("tb_Agua_Mineral_Distribuicao_Mercado_Consumidor"),
                       doComplexo("tb_Agua_Mineral_Mercado_Consumidor_Municipio"),
                       doComplexo("tb_Agua_Mineral_Mercado_Consumidor"), movimento("IdTipoEnvase = 5")}
        << QStringList{ok};
    // Just below the limit of 80 %, with the percentage taken as stored. An error, as for plants.
    QTest::newRow("distribution of 79,9 %")
        << QStringList{QStringLiteral("UPDATE tb_Agua_Mineral_Distribuicao_Mercado_Consumidor_Municipio SET "
                                      "ParticipPercentualAproximada = 79.9 WHERE IdAguaMineral = 2")}
        << QStringList{erro(distribuicao,
                            QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - "
                                           "Distribuição do(s) seguinte(s) ") +
                                c +
                                QStringLiteral("/Linha de Envase que tiveram Movimentação de Produção - "
                                               "Venda (pelo menos 80% da distribuição deverá ser "
                                               "informada): "),
                            envase)};
    // The movement is 6000 in all, so 4200 is 70 %. As for plants it is a warning, and this
    // message too has no space after its last colon.
    QTest::newRow("buyers of 70 % of the movement")
        << QStringList{QStringLiteral("UPDATE tb_Agua_Mineral_Mercado_Consumidor SET Quantidade = 4200 WHERE "
                                      "IdAguaMineral = 2")}
        << QStringList{aviso(compradores,
                             QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - "
                                            "Relação dos Principais Compradores do(s) seguinte(s) ") +
                                 c +
                                 QStringLiteral("/Produto que tiveram Movimentação de Produção Bruta - "
                                                "Venda (pelo menos 80% da Quantidade Vendida deverá ser "
                                                "informada):"),
                             envase)};
    // 4800 / 6000 is exactly 80 %, and the limit is included.
    QTest::newRow("buyers of 80 % of the movement")
        << QStringList{QStringLiteral("UPDATE tb_Agua_Mineral_Mercado_Consumidor SET Quantidade = 4800 WHERE "
                                      "IdAguaMineral = 2")}
        << QStringList{ok};
    // The plants' rounding case for water: 938.64 is 80 % of 1173.3 added up from twelve decimals.
    // The converted text is a temporary that lives until the end of the statement, by which time
    // movimento() has built its own string from it.
    QTest::newRow("buyers of 80 % of a movement added up over the months")
        << QStringList{movimento(MesesDe1173("Qtd").toUtf8().constData()),
                       QStringLiteral("UPDATE tb_Agua_Mineral_Mercado_Consumidor SET Quantidade = 938.64 WHERE "
                                      "IdAguaMineral = 2")}
        << QStringList{ok};
    // Only January of the added line is filled, so that line's total is NULL. The first line still
    // gives the use its movement, so no error about movement comes, but one line without a total
    // is enough for both warnings about the packaging.
    QTest::newRow("sales sold in full beside a line with an empty month")
        << QStringList{QStringLiteral("INSERT INTO tb_Agua_Mineral_Movimentacao_Producao (MineradorCPF_CNPJ, "
                                      "AnoBaseZev, VELM, AnoVELM, IdAguaMineral, IdMunicipio, IdUsoDestinacao, "
                                      "IdTipoEnvase, QtdJan) VALUES ('11.222.333/0001-81', '2008', '000012', '1999', "
                                      "2, 1, 1, 1, 100)")}
        << QStringList{aviso(producao,
                             QStringLiteral("Há informação sobre Mercado Consumidor - Distribuição do(s) ") + c +
                                 QStringLiteral("/Linha de Envase indicadas abaixo. No entanto, o Total de "
                                                "Venda (Engarrafamento) desta(s), em Movimentação de "
                                                "Produção, é Nulo: "),
                             envase),
                       aviso(producao,
                             QStringLiteral("Há informação sobre Mercado Consumidor - Relação dos Principais "
                                            "Compradores do(s) ") +
                                 c +
                                 QStringLiteral("/Linha de Envase indicadas abaixo. No entanto, o Total de "
                                                "Venda (Engarrafamento) desta(s), em Movimentação de "
                                                "Produção, é Nulo: "),
                             envase)};
    // Municipalities go first, then the buyers they belong to. No buyers at all is an error, where
    // 70 % was a warning.
    QTest::newRow("sales without buyers")
        << QStringList{doComplexo("tb_Agua_Mineral_Mercado_Consumidor_Municipio"),
                       doComplexo("tb_Agua_Mineral_Mercado_Consumidor")}
        << QStringList{erro(compradores,
                            QStringLiteral("Não há informação sobre Mercado Consumidor - Relação dos "
                                           "Principais Compradores do(s) seguinte(s) ") +
                                c +
                                QStringLiteral("/Linha de Envase que tiveram Movimentação de Produção - "
                                               "Venda: "),
                            envase)};
    // The buyer's municipality becomes number 2, Assis Brasil, and country 30 is added, while the
    // distribution stays as built. Each kind of place gets its own warning, with the packaging
    // line in front of the place.
    QTest::newRow("a buyer's municipality and country outside the distribution")
        << QStringList{QStringLiteral("UPDATE tb_Agua_Mineral_Mercado_Consumidor_Municipio SET IdMunicipio = 2 WHERE "
                                      "IdAguaMineral = 2"),
                       QStringLiteral(
                           "INSERT INTO tb_Agua_Mineral_Mercado_Consumidor_Pais (MineradorCPF_CNPJ, AnoBaseZev, "
                           "IdAguaMineral, IdTipoEnvase, CPF_CNPJ, IdPais) VALUES ('11.222.333/0001-81', '2008', "
                           "2, 1, '77.777.777/0001-77', 30)")}
        << QStringList{aviso(compradores, municipios,
                             {QStringLiteral("Complexo Falha - Garrafa plástica - Assis Brasil - AC")}),
                       aviso(compradores,
                             QStringLiteral("O(s) País(es) informado(s) em Mercado Consumidor - Relação dos "
                                            "Principais Compradores do(s) seguinte(s) ") +
                                 c +
                                 QStringLiteral("/Produto Comercializado não estão relacionados em Mercado "
                                                "Consumidor - Distribuição: "),
                             {QStringLiteral("Complexo Falha - Garrafa plástica - Bósnia-Herzegóvina")})};
    // An unanswered question, as for plants, and an error here too.
    QTest::newRow("no investment answer")
        << QStringList{complexo("InvestimentoAnoBase = NULL")}
        << QStringList{erro(QStringLiteral("NA TELA INVESTIMENTOS"),
                            QStringLiteral("Não há informação sobre Investimentos do(s) seguinte(s) ") + c +
                                QStringLiteral(": "))};
    // The complex has movement as built, which is what calls for the workforce.
    QTest::newRow("movement without workforce")
        << QStringList{doComplexo("tb_Mina_Minerador_Mao_Obra")}
        << QStringList{erro(QStringLiteral("NA TELA MÃO-DE-OBRA"),
                            QStringLiteral("Não há informação sobre Mão-de-Obra do(s) seguinte(s) ") + c +
                                QStringLiteral(" que tiveram Movimentação de Produção: "))};
    // Disease and damage record are both needed: the first registers cases in the year, the second
    // is of a counted category. No days lost were given for either half-year, so the chapter
    // warns.
    QTest::newRow("diseases registered without the days lost")
        << QStringList{doenca, dano(1)}
        << QStringList{
               aviso(QStringLiteral("NA TELA DOENÇAS PROFISSIONAIS"),
                     QStringLiteral("Não há informação sobre 1º e/ou 2º Semestres de Total de Dias Perdidos por "
                                    "Doença Profissional do(s) seguinte(s) ") +
                         c + QStringLiteral(" que possuem Doença(s) Profissional(is) registrada(s) Ano-Base: "))};
    // Same disease, but with a damage record of category 5. The days lost are not asked for, which
    // shows that the category decides.
    QTest::newRow("diseases of a category that does not count") << QStringList{doenca, dano(5)} << QStringList{ok};
    // Costs are kept per use, so the line names the use and neither title nor packaging.
    QTest::newRow("movement without cost")
        << QStringList{doComplexo("tb_Agua_Mineral_Mina_Custo")}
        << QStringList{erro(QStringLiteral("NA TELA CUSTOS"),
                            QStringLiteral("Não há informação sobre Custo do(s) seguinte(s) ") + c +
                                QStringLiteral("/Uso/Destinação que tiveram Movimentação de Produção: "),
                            {QStringLiteral("Complexo Falha - Envasamento")})};
    // Inputs of a complex are asked for here, under the water chapter's name. The separate chapter
    // of inputs leaves complexes out, as "a complex declared nowhere" shows.
    QTest::newRow("no inputs") << QStringList{doComplexo("tb_Mina_Minerador_Insumo")}
                               << QStringList{
                                      aviso(QStringLiteral("NA TELA INSUMOS"),
                                            QStringLiteral("Não há informação sobre Insumos do(s) seguinte(s) ") + c +
                                                QStringLiteral(": "))};
}

// Same course as usinas(): build the second complex, spoil it, run the water chapter alone and
// compare the full list.
void TestCriticasUnidades::agua()
{
    QFETCH(QStringList, comandos);
    QFETCH(QStringList, esperadas);
    // The second complex is complete when it is created, so whatever is reported comes from the
    // row's statements.
    CriaComplexoCompleto(RelatorioTeste(kChave), kComplexoFalha);
    aplica(comandos);
    QCOMPARE(executa({CapituloAguaMineral()}), esperadas);
}

// Rows for four chapters run together, so every row lists the results of all four. Instead of
// spoiling a unit, most rows add one that no matrix or grouping declares. Others spoil the
// report's only water balance or energy matrix.
void TestCriticasUnidades::matrizes_data()
{
    // Tells matrizes() which second unit to build: "mina", "usina" or "complexo". Left empty, no
    // unit is added and the row works on the report as init() built it.
    QTest::addColumn<QString>("unidade");
    QTest::addColumn<QStringList>("comandos");
    QTest::addColumn<QStringList>("esperadas");
    const QString maquinas = QStringLiteral("Máquinas e Equipamentos");
    const QString insumos = QStringLiteral("Insumos");
    const QString balanco = QStringLiteral("Balanço Hídrico");
    const QString matriz = QStringLiteral("Matriz Energética");
    // Takes the chapter's name, since four different chapters can pass in the same row.
    const auto ok = [](const QString& capitulo) { return QStringLiteral("Ok|") + capitulo + QLatin1Char('|'); };
    const QString telaMaquinas = QStringLiteral("NA TELA MÁQUINAS E EQUIPAMENTOS");
    const QString telaInsumos = QStringLiteral("NA TELA INSUMOS");
    const QString telaBalanco = QStringLiteral("NA TELA BALANÇO HÍDRICO");
    const QString telaMatriz = QStringLiteral("NA TELA MATRIZ ENERGÉTICA");
    // These chapters name a unit by its name only, without the owner or title that the other
    // chapters add.
    const QStringList mina{QStringLiteral("Mina Falha")};
    const QStringList usina{QStringLiteral("Usina Falha")};
    // Both the water balance and the energy matrix show up under this name, so a finding on either
    // has the same line. Chapter and heading tell them apart.
    const QStringList matriz1{QStringLiteral("Matriz 1")};
    // One warning per missing item of the water balance. The messages differ only in the quoted
    // item, so the item is the single parameter.
    const auto semItem = [&](const char* item) {
        return achado("Aviso", balanco, telaBalanco,
                      QStringLiteral("Não há informação sobre '") + QString::fromUtf8(item) +
                          QStringLiteral("' para o(s) seguinte(s) Balanço(s) Hídrico(s): "),
                      matriz1);
    };
    // The first placeholder ends the table's name, the second picks the matrix: the rows use 'H'
    // for the water balance and 'E' for the energy matrix. Both are kept in the same tables, so
    // without the letter a row would empty both.
    const QString balancoDe = QStringLiteral("DELETE FROM tb_Matriz_Energetica_Hidrica_%1 WHERE Matriz = '%2'");

    // The basis for the other rows: with only the declared units, each chapter passes, in the
    // order matrizes() gives them.
    QTest::newRow("every unit declared") << QString() << QStringList{}
                                         << QStringList{ok(maquinas), ok(insumos), ok(balanco), ok(matriz)};
    // The mine is complete but belongs to nothing declared, so all four chapters ask for it. Only
    // the missing water balance is an error.
    QTest::newRow("a mine in activity declared nowhere")
        << QStringLiteral("mina") << QStringList{}
        << QStringList{achado("Aviso", maquinas, telaMaquinas,
                              QStringLiteral("Não há informação sobre Máquinas e Equipamentos da(s) Mina(s): "), mina),
                       achado("Aviso", insumos, telaInsumos,
                              QStringLiteral("Não há informação sobre Insumos da(s) "
                                             "Mina(s): "),
                              mina),
                       achado("Erro", balanco, telaBalanco,
                              QStringLiteral("Não há informação sobre Balanço Hídrico "
                                             "da(s) Mina(s): "),
                              mina),
                       achado("Aviso", matriz, telaMatriz,
                              QStringLiteral("Não há informação sobre Balanço Energético "
                                             "da(s) Mina(s): "),
                              mina)};
    // Machines and inputs may be given at the mine itself instead of through a grouping. For the
    // two balances these rows make no difference, and both still miss the mine.
    QTest::newRow("a mine with machines and inputs of its own")
        << QStringLiteral("mina")
        << QStringList{QStringLiteral(
                           "INSERT INTO tb_Mina_Minerador_Maquina_Equipamento (MineradorCPF_CNPJ, AnoBaseZev, "
                           "IdMina, IdTipoMaquinaEquipamento, CondicaoPropriedade, AdquiridoNoAnoBase) VALUES "
                           "('11.222.333/0001-81', '2008', 2, 1, 'P', 0)"),
                       QStringLiteral("INSERT INTO tb_Mina_Minerador_Insumo (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                                      "IdInsumo) VALUES ('11.222.333/0001-81', '2008', 2, 1)")}
        << QStringList{ok(maquinas), ok(insumos),
                       achado("Erro", balanco, telaBalanco,
                              QStringLiteral("Não há informação sobre Balanço Hídrico "
                                             "da(s) Mina(s): "),
                              mina),
                       achado("Aviso", matriz, telaMatriz,
                              QStringLiteral("Não há informação sobre Balanço Energético "
                                             "da(s) Mina(s): "),
                              mina)};
    // The state is set on the mine's title. State 12 lifts the demand in all four chapters,
    // although the mine is still declared nowhere.
    QTest::newRow("a mine not started declared nowhere")
        << QStringLiteral("mina")
        << QStringList{QStringLiteral("UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET "
                                      "IdCaracterizacaoOperacional = 12 WHERE VELM = '000002'")}
        << QStringList{ok(maquinas), ok(insumos), ok(balanco), ok(matriz)};
    // A plant gets the same four findings as a mine, with the same statuses and its own wording.
    QTest::newRow("a plant declared nowhere")
        << QStringLiteral("usina") << QStringList{}
        << QStringList{achado("Aviso", maquinas, telaMaquinas,
                              QStringLiteral("Não há informação sobre Máquinas e Equipamentos da(s) Usina(s): "),
                              usina),
                       achado("Aviso", insumos, telaInsumos,
                              QStringLiteral("Não há informação sobre Insumos da(s) "
                                             "Usina(s): "),
                              usina),
                       achado("Erro", balanco, telaBalanco,
                              QStringLiteral("Não há informação sobre Balanço Hídrico "
                                             "da(s) Usina(s): "),
                              usina),
                       achado("Aviso", matriz, telaMatriz,
                              QStringLiteral("Não há informação sobre Balanço Energético "
                                             "da(s) Usina(s): "),
                              usina)};
    // Ownership 'T' frees the plant from these chapters, as it does from much of the chapter of
    // plants.
    QTest::newRow("a third party's plant declared nowhere")
        << QStringLiteral("usina")
        << QStringList{QStringLiteral("UPDATE tb_Usina SET PropriedadeUsina = 'T' WHERE IdUsina = 2")}
        << QStringList{ok(maquinas), ok(insumos), ok(balanco), ok(matriz)};
    // Only the energy matrix asks for complexes. Machines, inputs and water balance pass although
    // the complex is in none of them.
    QTest::newRow("a complex declared nowhere")
        << QStringLiteral("complexo") << QStringList{}
        << QStringList{ok(maquinas), ok(insumos), ok(balanco),
                       achado("Aviso", matriz, telaMatriz,
                              QStringLiteral("Não há informação sobre Balanço Energético do(s) Complexo(s) de "
                                             "Envasamento e/ou Balneário(s): "),
                              {QStringLiteral("Complexo Falha")})};
    // The balance still has an amount of own captation, so at least one source has to be
    // described. The source of the energy matrix is left alone, and its chapter passes.
    QTest::newRow("own captation without its source")
        << QString() << QStringList{balancoDe.arg(QStringLiteral("Geracao_Captacao_Propria"), QStringLiteral("H"))}
        << QStringList{ok(maquinas), ok(insumos),
                       achado("Aviso", balanco, telaBalanco,
                              QStringLiteral("É necessário o cadastro de no mínimo 01 Fonte de Captação Própria para "
                                             "o(s) Balanço(s) Hídrico(s) abaixo, já que há Água Nova de Captação "
                                             "Própria: "),
                              matriz1),
                       ok(matriz)};
    // Balance item 1 is the own captation. At 0 there is nothing to explain, so the missing source
    // is no longer reported.
    QTest::newRow("own captation of 0 without its source")
        << QString()
        << QStringList{balancoDe.arg(QStringLiteral("Geracao_Captacao_Propria"), QStringLiteral("H")),
                       QStringLiteral("UPDATE tb_Matriz_Energetica_Hidrica_Balanco SET BalancoAnoBase = 0 WHERE "
                                      "Matriz = 'H' AND IdBalancoEnergeticoHidrico = 1")}
        << QStringList{ok(maquinas), ok(insumos), ok(balanco), ok(matriz)};
    // Every item is deleted, and each of the five gets its own warning in a fixed order instead of
    // one for the balance. The units are still members, so none of them is reported as undeclared.
    QTest::newRow("a water balance without its items")
        << QString() << QStringList{balancoDe.arg(QStringLiteral("Balanco"), QStringLiteral("H"))}
        << QStringList{ok(maquinas),
                       ok(insumos),
                       semItem("Água Nova de Captação Própria"),
                       semItem("Água Nova Adquirida de Terceiros"),
                       semItem("Taxa de Reuso de Água para o Processo Produtivo"),
                       semItem("Água Necessária ao Empreendimento"),
                       semItem("Água Tratada devolvida ao Meio Ambiente"),
                       ok(matriz)};
    // The same deletion for matrix 'E' concerns own generation, and the water balance keeps its
    // sources and passes.
    QTest::newRow("own generation without its source")
        << QString() << QStringList{balancoDe.arg(QStringLiteral("Geracao_Captacao_Propria"), QStringLiteral("E"))}
        << QStringList{ok(maquinas), ok(insumos), ok(balanco),
                       achado("Aviso", matriz, telaMatriz,
                              QStringLiteral("É necessário o cadastro de no mínimo 01 Origem da Geração Própria para "
                                             "a(s) Matriz(es) Energética(s) abaixo, já que há Consumo a partir de "
                                             "Geração Própria: "),
                              matriz1)};
}

// Builds the unit the row asks for, applies the statements and runs the four chapters in one go,
// so that a row also shows which of them stay silent.
void TestCriticasUnidades::matrizes()
{
    QFETCH(QString, unidade);
    QFETCH(QStringList, comandos);
    QFETCH(QStringList, esperadas);
    const RelatorioTeste r(kChave);
    // An empty text falls through and adds nothing. So would a misspelt one, and the row would
    // then fail for want of its findings.
    if (unidade == QLatin1String("mina"))
        CriaMinaCompleta(r, kMinaFalha);
    else if (unidade == QLatin1String("usina"))
        CriaUsinaCompleta(r, kUsinaFalha, kMina);
    else if (unidade == QLatin1String("complexo"))
        CriaComplexoCompleto(r, kComplexoFalha);
    // After the unit is built, as several statements change the title or ownership of that new
    // unit.
    aplica(comandos);
    // The chapters report in the order given here, and the expected lists follow it. Changing one
    // means changing the other.
    QCOMPARE(executa({CapituloMaquinasEquipamentos(), CapituloInsumos(), CapituloBalancoHidrico(),
                      CapituloMatrizEnergetica()}),
             esperadas);
}

void TestCriticasUnidades::avisosDaEntrega()
{
    // A unit of each kind with a warning and an error: only the warnings are stored, each under its chapter.
    CriaUsinaCompleta(RelatorioTeste(kChave), kUsinaFalha, kMina);
    // Neither this complex nor the plant above is declared anywhere, so the chapters of machines,
    // inputs, water balance and energy matrix add findings beyond those of the statements below.
    CriaComplexoCompleto(RelatorioTeste(kChave), kComplexoFalha);
    // The idleness, the complex's inputs and water balance item 2 give warnings. The two missing
    // investment answers give errors, which have to appear in the result and stay out of the
    // table.
    aplica(
        {QStringLiteral("UPDATE tb_Usina SET NivelOciosidade = NULL, InvestimentoAnoBase = NULL WHERE IdUsina = 2"),
         QStringLiteral("UPDATE tb_Agua_Mineral_Mina_Minerador SET InvestimentoAnoBase = NULL WHERE IdAguaMineral = 2"),
         QStringLiteral("DELETE FROM tb_Mina_Minerador_Insumo WHERE IdAguaMineral = 2"),
         QStringLiteral("DELETE FROM tb_Matriz_Energetica_Hidrica_Balanco WHERE Matriz = 'H' AND "
                        "IdBalancoEnergeticoHidrico = 2")});
    // Ten of the rows are findings: two for the plant, two for the complex, one each for machines
    // and inputs, two for the water balance and two for the energy matrix. The other four come
    // from the remaining chapters. The run has to come before the query, as it is what stores the
    // warnings.
    QCOMPARE(executa(CapitulosCritica(), true).size(), 14);
    // instr() gives the place of the first carriage return, counted from 1, and one less cuts the
    // text right after the heading. Seven of the ten findings are warnings. The three errors, two
    // investments and the plant's water balance, are absent, and chapter 8 comes twice, for the
    // plant and for the complex.
    QCOMPARE(Linhas(QStringLiteral("SELECT Modulo, substr(Aviso, 1, instr(Aviso, char(13)) - 1) FROM tb_Avisos "
                                   "ORDER BY IdAviso")),
             (QStringList{QStringLiteral("3|NA TELA DADOS BÁSICOS DAS USINAS"), QStringLiteral("4|NA TELA INSUMOS"),
                          QStringLiteral("5|NA TELA MÁQUINAS E EQUIPAMENTOS"), QStringLiteral("6|NA TELA INSUMOS"),
                          QStringLiteral("7|NA TELA BALANÇO HÍDRICO"), QStringLiteral("8|NA TELA MATRIZ ENERGÉTICA"),
                          QStringLiteral("8|NA TELA MATRIZ ENERGÉTICA")}));
}

// The mine and the plant of init() are still in the report. What keeps their chapters from running
// is the substance of the titles, which is changed for all of them.
void TestCriticasUnidades::somenteAgua()
{
    // Titles of mineral water alone: of the units' chapters only the water's and the energy matrix's run.
    aplica({QStringLiteral("UPDATE tb_Substancia_VELM_Minerador SET IdSubstancia = 5")});
    // Collects each chapter once, in order of first appearance, since a chapter may give several
    // rows. What the rows say is not looked at: only which chapters ran is tested.
    QStringList capitulos;
    for (const QString& linha : executa(CapitulosCritica()))
        if (!capitulos.contains(linha.section(u'|', 1, 1)))
            capitulos << linha.section(u'|', 1, 1);
    // The first two chapters are not about units and run as well. Plants, machines, inputs and
    // water balance have to be absent.
    QCOMPARE(capitulos, (QStringList{QStringLiteral("Cadastro"), QStringLiteral("Direitos Minerários"),
                                     QStringLiteral("Água Mineral"), QStringLiteral("Matriz Energética")}));
    // Without any complex for them, the water chapter asks for one.
    aplica({QStringLiteral("DELETE FROM tb_Agua_Mineral_Mina_Minerador")});
    // The titles are still of mineral water from the first step, which is why a complex is asked
    // for at all. value(0) gives an empty text if there is no row, so the comparison fails instead
    // of reading past the list. Further findings are not compared.
    QCOMPARE(executa({CapituloAguaMineral()}).value(0),
             QStringLiteral("Erro|Água Mineral|NA TELA DADOS BÁSICOS - ÁGUA MINERAL\r\rDeve haver no mínimo 01 "
                            "Complexo de Envasamento e/ou Balneário cadastrado."));
}

// Supplies main() and runs the class's private slots. The class is declared in this source file,
// so its generated meta-object code has to be included below it, where the class is already known.
QTEST_MAIN(TestCriticasUnidades)
#include "tst_criticasunidades.moc"
