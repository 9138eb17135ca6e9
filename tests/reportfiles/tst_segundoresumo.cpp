// The summary's second form: every item of its two tables on a small report whose figures are worked out by hand
// (one row per plant, the caption on every row, a total over three ores, a cost group without production, two
// movement lines of one ore in two municipalities), the tables of a report without rows, the flags its buttons
// leave and its two printouts.
#include "AjudaTela.h"
#include "ArquivosTeste.h"
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "VerificaLayout.h"
#include "controls/GradeMatriz.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "platform/Relogio.h"
#include "reportfiles/SegundoResumo.h"
#include "reportfiles/frmResumoZEV2.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

#include <cerrno>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// Stores small reports in a test database, builds the second summary from them, and compares its
// text, flags, messages and files with expectations worked out beforehand. relatorioConhecido
// writes the rows of the main report; itensConhecidos checks each line they lead to, and the
// printing and layout tests reuse the same rows. Rows and summaries are tied together by kChave,
// and the rows must be stored before the summary or the screen is built, because the tables are
// filled from them at that point. Changing one stored figure means working out the expected lines
// that depend on it again.
const ChaveRelatorio kChave{QStringLiteral("12.345.678/0001-95"), QStringLiteral("2008")};
const QString kDono = QStringLiteral("33.333.333/0001-33");
// Ten spaces, not an empty cell. Some items carry this blank in their middle column and others
// nothing at all, and the comparisons are exact, so the two must not be swapped in the expected
// lines.
const QString kBranco(10, QLatin1Char(' '));
// The expected lines show this process as 800.123/2005: the digits are stored plain, and the dot
// and the slash belong to the summary.
const Valores kProcesso{{QStringLiteral("VELM"), QStringLiteral("800123")},
                        {QStringLiteral("AnoVELM"), QStringLiteral("2005")}};
// Used by the water rows alone, yet it is also stored as a process of the report, so the general
// table counts 2 processes.
const Valores kProcessoAgua{{QStringLiteral("VELM"), QStringLiteral("000002")},
                            {QStringLiteral("AnoVELM"), QStringLiteral("1999")}};

// Twelve monthly columns: January and February given, the other months 0.
Valores meses(const QString& prefixo, const QVariant& janeiro, const QVariant& fevereiro = 0)
{
    // meses("Qtd", 5) gives QtdJan 5, QtdFev 0 and so on to QtdDez 0. Since the zeros add nothing,
    // an expected yearly total is just January plus February.
    Valores valores;
    for (const char* mes : {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"}) {
        const QLatin1String nome(mes);
        // QVariant(0) rather than a plain 0 gives all branches of the choice one type, that of the
        // two values passed in.
        valores.append({prefixo + nome, nome == QLatin1String("Jan")   ? janeiro
                                        : nome == QLatin1String("Fev") ? fevereiro
                                                                       : QVariant(0)});
    }
    return valores;
}

// The key of a plant: all plants share one owner, so IdUsina alone tells them apart. Callers
// append the columns of the table they fill.
Valores usina(int id)
{
    return {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono}, {QStringLiteral("IdUsina"), id}};
}

// The key of a raw production or sale row, fixed to process 800123 and mine 1. Only the
// municipality and the ore vary, and these are what separate one summary line from another here.
Valores linhaBruta(int municipio, int minerio)
{
    return kProcesso + Valores{{QStringLiteral("IdMina"), 1},
                               {QStringLiteral("IdMunicipio"), municipio},
                               {QStringLiteral("IdMinerio"), minerio}};
}

// The unidade argument is a column name, not a value: IdMina makes the row count in the general
// table, IdAguaMineral in the water table. The counts are QVariant so that a caller can store a
// null one.
Valores maoObra(const char* unidade, int id, int categoria, const QString& periodo, const QVariant& empregados,
                const QVariant& terceiros)
{
    return {{QString::fromLatin1(unidade), id},
            {QStringLiteral("IdMaoObra"), categoria},
            {QStringLiteral("Periodo"), periodo},
            {QStringLiteral("QtdEmpregados"), empregados},
            {QStringLiteral("QtdTerceirizados"), terceiros},
            {QStringLiteral("QtdCooperativados"), 0}};
}

// The report of the hand-worked figures.
void relatorioConhecido()
{
    // The rows below name neither the declarant nor the year; r is the one object that is given
    // kChave.
    const RelatorioTeste r(kChave);
    r.linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Mineração Teste")}});
    r.linha(QStringLiteral("tb_VELM_Minerador"), kProcesso);
    r.linha(QStringLiteral("tb_VELM_Minerador"), kProcessoAgua);
    for (const int mina : {1, 2})
        r.linha(QStringLiteral("tb_Mina_Minerador"),
                {{QStringLiteral("IdMina"), mina}, {QStringLiteral("IdMunicipio"), mina}});

    // Ore 583 comes from two municipalities with the same figures, ore 584 from one: three lines.
    for (const auto& [municipio, minerio, janeiro] : {std::tuple{1, 583, 1000}, {2, 583, 1000}, {1, 584, 50}})
        r.linha(QStringLiteral("tb_Mov_Producao_Bruta_Producao"),
                linhaBruta(municipio, minerio) +
                    Valores{{QStringLiteral("QtdProducaoJan"), janeiro}, {QStringLiteral("QtdProducaoFev"), 234.6}});
    // Three ores sold: 1000,50 + 200,25 + 99,25.
    for (const auto& [minerio, quantidade, valor] : {std::tuple{583, 10, 1000.5}, {584, 5, 200.25}, {585, 2, 99.25}})
        r.linha(QStringLiteral("tb_Mov_Producao_Bruta_Venda"),
                linhaBruta(1, minerio) +
                    Valores{{QStringLiteral("QtdVendaJan"), quantidade}, {QStringLiteral("ValorVendaJan"), valor}});

    // Two plants of one owner make product 1.
    r.linha(QStringLiteral("tb_Proprietario_Usina"),
            {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono}, {QStringLiteral("Nome"), QStringLiteral("Dono")}});
    // Both plants make the same product from the same ore, so a summary that grouped by product
    // would show 300 once. The expected lines are 100 and 200, one for each plant.
    for (const auto& [id, producao] : {std::pair{1, 100}, {2, 200}}) {
        r.linha(QStringLiteral("tb_Usina"), usina(id));
        r.linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Producao"),
                usina(id) + Valores{{QStringLiteral("IdMinerio"), 583}, {QStringLiteral("IdProdutoBeneficiado"), 1}} +
                    meses(QStringLiteral("QtdProducao"), producao));
    }
    // Only plant 1 sells, and only in January: a quantity of 5 for 234,25. These reach two
    // separate items, the beneficiated quantity sold and the value of its sales.
    r.linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Venda"),
            usina(1) + Valores{{QStringLiteral("IdMinerio"), 583}, {QStringLiteral("IdProdutoBeneficiado"), 1}} +
                meses(QStringLiteral("QtdVenda"), 5) + meses(QStringLiteral("ValorVenda"), 234.25));

    // Mine 1 costs 1500 over 100 t of ore 583; mine 2 has cost and no production.
    for (const auto& [mina, producao] : {std::pair{1, 100}, {2, 0}}) {
        // The key shared by the group, its ore and its costs. All three must carry the same mine
        // and group for the cost to be divided by the right production.
        const Valores grupo{{QStringLiteral("IdMina"), mina}, {QStringLiteral("IdGrupoMinerio"), 1}};
        r.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio"),
                grupo + Valores{{QStringLiteral("Producao"), producao}});
        // The detail row ties the group to ore 583, whose name and unit appear in the unit cost
        // line.
        r.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe"),
                grupo + Valores{{QStringLiteral("IdMinerio"), 583}, {QStringLiteral("id"), 1}});
    }
    // Mine 1 has 1000 + 500 under costs 1 and 2, giving 1500 / 100 = 15,00. The 99 under cost 8
    // must stay out, or the line would read 15,99. Mine 2 has 100 over a production of 0 and is
    // expected as 0,00, so the division by zero must not reach the table.
    for (const auto& [mina, custo, valor] : {std::tuple{1, 1, 1000}, {1, 2, 500}, {1, 8, 99}, {2, 1, 100}})
        r.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Custo"), {{QStringLiteral("IdMina"), mina},
                                                                          {QStringLiteral("IdGrupoMinerio"), 1},
                                                                          {QStringLiteral("IdCusto"), custo},
                                                                          {QStringLiteral("Custo"), valor}});
    // Plant 1 costs 100 over 50 t of product 2.
    const Valores grupoUsina = usina(1) + Valores{{QStringLiteral("IdGrupoProdutoBeneficiado"), 1}};
    // 100 / 50 gives the expected 2,00. The line is named after product 2, while the production
    // and sale rows use product 1, so a mix-up between the two would show in the text.
    r.linha(QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado"),
            grupoUsina + Valores{{QStringLiteral("Producao"), 50}});
    r.linha(QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Detalhe"),
            grupoUsina + Valores{{QStringLiteral("IdProdutoBeneficiado"), 2}});
    r.linha(QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Custo"),
            grupoUsina + Valores{{QStringLiteral("IdCusto"), 1}, {QStringLiteral("Custo"), 100}});

    // Royalties: operations of 100 raw and 50,5 beneficiated; 7 collected on the raw side.
    const Valores grupoCfem = kProcesso + Valores{{QStringLiteral("IdMina"), 1},
                                                  {QStringLiteral("IdMunicipio"), 1},
                                                  {QStringLiteral("IdGrupoMinerio"), 1}};
    // The group row comes first, then the amounts assessed and collected under the same key. Only
    // the assessed 100 enters the total of operations; the collected 7 has an item of its own.
    r.linha(QStringLiteral("tb_CFEM_Grupo_Minerio"), grupoCfem);
    r.linha(QStringLiteral("tb_CFEM_Producao_Bruta_Apurada"), grupoCfem + meses(QStringLiteral("ValorApurado"), 100));
    r.linha(QStringLiteral("tb_CFEM_Producao_Bruta_Recolhida"), grupoCfem + meses(QStringLiteral("ValorRecolhida"), 7));
    // The same plant and group key as the cost rows above. Its 50,5 joins the raw side's 100 in
    // one item, 150,50, and nothing is collected here, so the collected total stays 7,00.
    r.linha(QStringLiteral("tb_CFEM_Grupo_Produto_Beneficiado"), grupoUsina);
    r.linha(QStringLiteral("tb_CFEM_Producao_Beneficiada_Apurada"),
            grupoUsina + meses(QStringLiteral("ValorApurado"), 50.5));

    // Workforce of 20 and 17 in the two mines in the first semester; a row with a missing count adds nothing.
    for (const Valores& linha :
         {maoObra("IdMina", 1, 1, QStringLiteral("1"), 15, 5), maoObra("IdMina", 2, 1, QStringLiteral("1"), 17, 0),
          maoObra("IdMina", 1, 2, QStringLiteral("1"), 3, QVariant()),
          maoObra("IdAguaMineral", 1, 1, QStringLiteral("2"), 7, 0)})
        r.linha(QStringLiteral("tb_Mina_Minerador_Mao_Obra"), linha);
    // Realized investments of mine and plant are added before rounding: 1000,555 + 500 = 1500,555,
    // shown as 1.500,56. The projected total has only this row's 10, since the plant row leaves
    // that column out.
    r.linha(QStringLiteral("tb_Mina_Minerador_Investimento"), {{QStringLiteral("IdMina"), 1},
                                                               {QStringLiteral("IdInvestimento"), 1},
                                                               {QStringLiteral("InvestimentoRealizado"), 1000.555},
                                                               {QStringLiteral("InvestimentoPrevisto"), 10}});
    r.linha(QStringLiteral("tb_Usina_Investimento"),
            usina(1) + Valores{{QStringLiteral("IdInvestimento"), 1}, {QStringLiteral("InvestimentoRealizado"), 500}});

    // Two complexes; three sources with a description and one without.
    for (const int complexo : {1, 2})
        r.linha(QStringLiteral("tb_Agua_Mineral_Mina_Minerador"), {{QStringLiteral("IdAguaMineral"), complexo}});
    // The expected count of sources is 3, so source 4, whose description is null, must be left
    // out. Counting rows instead of descriptions would give 4.
    for (const auto& [fonte, descricao] : {std::pair{1, QVariant(QStringLiteral("Fonte A"))},
                                           {2, QVariant(QStringLiteral("Fonte B"))},
                                           {3, QVariant(QStringLiteral("Fonte C"))},
                                           {4, QVariant()}})
        r.linha(QStringLiteral("tb_Agua_Mineral_VELM_Fonte_Captacao"),
                kProcessoAgua + Valores{{QStringLiteral("IdAguaMineral"), 1},
                                        {QStringLiteral("IdMunicipio"), 1},
                                        {QStringLiteral("IdFonteCaptacao"), fonte},
                                        {QStringLiteral("DescFonteCaptacao"), descricao}});
    // 1000 l sold for 300 and 40 l used for 12; the sold water costs 250 (0,25 a litre).
    const Valores complexo1 =
        kProcessoAgua + Valores{{QStringLiteral("IdAguaMineral"), 1}, {QStringLiteral("IdMunicipio"), 1}};
    // IdUsoDestinacao decides the item: 0 goes to the bottled water sold, 1 to the water consumed
    // or used. Quantity and value follow the same split, 1000 and 300,00 against 40 and 12,00.
    for (const auto& [uso, litros, valor] : {std::tuple{0, 1000, 300}, {1, 40, 12}})
        r.linha(QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao"),
                complexo1 + Valores{{QStringLiteral("IdUsoDestinacao"), uso}, {QStringLiteral("IdTipoEnvase"), 1}} +
                    meses(QStringLiteral("Qtd"), litros) + meses(QStringLiteral("Valor"), valor));
    // The cost carries destination 0, so it is divided by the 1000 litres sold and not by all
    // 1040: 250 / 1000 = 0,25.
    r.linha(QStringLiteral("tb_Agua_Mineral_Mina_Custo"), {{QStringLiteral("IdAguaMineral"), 1},
                                                           {QStringLiteral("IdUsoDestinacao"), 0},
                                                           {QStringLiteral("IdCusto"), 1},
                                                           {QStringLiteral("Custo"), 250}});
    r.linha(QStringLiteral("tb_Agua_Mineral_CFEM"), complexo1);
    r.linha(QStringLiteral("tb_Agua_Mineral_CFEM_Apurada"), complexo1 + meses(QStringLiteral("ValorApurado"), 50));
    // January 5 and February 0,5 make the expected 5,50, which a total that read only January
    // would miss.
    r.linha(QStringLiteral("tb_Agua_Mineral_CFEM_Recolhida"),
            complexo1 + meses(QStringLiteral("ValorRecolhida"), 5, 0.5));
}

// The written rows as "caption|about|result", the trailing empty rows left out.
QStringList escritas(const MatrizGrade& tabela)
{
    // Only the empty rows at the end are dropped. An empty row between two items stays in the list
    // as "||" and makes the comparison fail, so gaps in the table are noticed.
    QStringList linhas;
    for (int l = 0; l < tabela.linhas(); ++l)
        linhas << tabela.texto(l, 0) + QLatin1Char('|') + tabela.texto(l, 1) + QLatin1Char('|') + tabela.texto(l, 2);
    // The isEmpty test has to come first: a table with nothing written loses all its rows here,
    // and last() may not be called on an empty list.
    while (!linhas.isEmpty() && linhas.last() == QStringLiteral("||"))
        linhas.removeLast();
    return linhas;
}

// Takes names and units from the catalogue tables, so the expected lines follow whatever text the
// catalogue holds. Table and column names cannot be bound to a placeholder and are put into the
// SQL text; only the id is bound.
QString catalogo(const char* coluna, const char* tabela, const char* id, int valor)
{
    return escalar(Conexao(),
                   QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                       .arg(QLatin1String(coluna), QLatin1String(tabela), QLatin1String(id)),
                   {valor})
        .toString();
}

QString minerio(int id)
{
    return catalogo("DescMinerio", "tb_Minerio", "IdMinerio", id);
}

QString unidade(int minerio)
{
    return catalogo("Unidade", "tb_Minerio", "IdMinerio", minerio);
}

QString produto(int id)
{
    return catalogo("DescProdutoBeneficiado", "tb_Produto_Beneficiado", "IdProdutoBeneficiado", id);
}

QString unidadeProduto(int id)
{
    return catalogo("Unidade", "tb_Produto_Beneficiado", "IdProdutoBeneficiado", id);
}

} // namespace

// The fixture shared by the tests. Qt Test calls init and cleanup around each test function, and
// around each row of the functions that have a _data partner, so no row sees the reports or files
// of another.
class TestSegundoResumo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void itensConhecidos();
    void relatorioSemLinhas();
    void botoes_data();
    void botoes();
    void imprime();
    void figurasLegiveis_data();
    void figurasLegiveis();

private:
    // Owns the program environment of the running test: its folder, where the PDF files go, and
    // the messages shown so far.
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TestSegundoResumo::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
}

// Releasing the environment here means the old one is gone before init builds the next. Without
// it, init would construct the new one while the old still existed.
void TestSegundoResumo::cleanup()
{
    m_programa.reset();
}

// Compares both tables line by line, so the order of the items counts as well as their text. Raw
// production is expected by municipality first and ore second: 583 and 584 of municipality 1, then
// 583 of municipality 2, though the rows were stored in another order.
void TestSegundoResumo::itensConhecidos()
{
    relatorioConhecido();
    const QString processo = QStringLiteral("VELM 800.123/2005  -  ");
    // The middle part of an item that has no subject but still carries the ten blanks. The items
    // written with "||" below have a truly empty middle cell.
    const QString b = QLatin1Char('|') + kBranco + QLatin1Char('|');
    MontagemSegundoResumo montagem(kChave);
    // The tables are read only after monta has succeeded. On failure its own error text is
    // reported, which says more than a long list difference would.
    QVERIFY2(montagem.monta(), qPrintable(montagem.erro().text()));
    // clang-format off
    const QStringList gerais{
        QStringLiteral("Quantidade de processos VELM declarados") + b + QStringLiteral("2"),
        QStringLiteral("Quantidade de minas cadastradas") + b + QStringLiteral("2"),
        QStringLiteral("Produção bruta|") + processo + minerio(583) + QStringLiteral("|1.235 ") + unidade(583),
        QStringLiteral("Produção bruta|") + processo + minerio(584) + QStringLiteral("|285 ") + unidade(584),
        QStringLiteral("Produção bruta|") + processo + minerio(583) + QStringLiteral("|1.235 ") + unidade(583),
        QStringLiteral("Quantidade de usinas cadastradas") + b + QStringLiteral("2"),
        QStringLiteral("Produção beneficiada|") + produto(1) + QStringLiteral("|100 ") + unidadeProduto(1),
        QStringLiteral("Produção beneficiada|") + produto(1) + QStringLiteral("|200 ") + unidadeProduto(1),
        QStringLiteral("Custos unitários da lavra|") + minerio(583) + QStringLiteral("|15,00 R$/") + unidade(583),
        QStringLiteral("Custos unitários da lavra|") + minerio(583) + QStringLiteral("|0,00 R$/") + unidade(583),
        QStringLiteral("Custos unitários do beneficiamento|") + produto(2) + QStringLiteral("|2,00 R$/") + unidadeProduto(2),
        QStringLiteral("Quantidade vendida|") + processo + minerio(583) + QStringLiteral("|10 ") + unidade(583),
        QStringLiteral("Quantidade vendida|") + processo + minerio(584) + QStringLiteral("|5 ") + unidade(584),
        QStringLiteral("Quantidade vendida|") + processo + minerio(585) + QStringLiteral("|2 ") + unidade(585),
        QStringLiteral("Quantidade transformada/consumida/utilizada") + b + QStringLiteral("-"),
        QStringLiteral("Quantidade transferida para a transformação/consumo/utilização") + b + QStringLiteral("-"),
        QStringLiteral("Quantidade vendida|") + produto(1) + QStringLiteral("|5 ") + unidadeProduto(1),
        QStringLiteral("Quantidade transformada/consumida/utilizada") + b + QStringLiteral("-"),
        QStringLiteral("Quantidade transferida para transformação/consumo/utilização") + b + QStringLiteral("-"),
        QStringLiteral("Valor das vendas") + b + QStringLiteral("1.300,00"),
        QStringLiteral("Valor das transformações/consumo/utilização (R$)") + b + QStringLiteral("-"),
        QStringLiteral("Valor das transferências para transformação/consumo/utilização (R$)") + b + QStringLiteral("-"),
        QStringLiteral("Valor das vendas (R$)") + b + QStringLiteral("234,25"),
        QStringLiteral("Valor das transformações/consumo/utilização (R$)") + b + QStringLiteral("-"),
        QStringLiteral("Valor das transferências para transformação/consumo/utilização (R$)") + b + QStringLiteral("-"),
        QStringLiteral("Valor total das operações (R$)") + b + QStringLiteral("150,50"),
        QStringLiteral("CFEM total recolhida") + b + QStringLiteral("7,00"),
        QStringLiteral("Mão de obra total no 1º semestre||37"),
        QStringLiteral("Mão de obra total no 2º semestre||-"),
        QStringLiteral("Investimentos totais realizados no ano-base||1.500,56"),
        QStringLiteral("Investimentos totais projetados para os próximos 03 anos||10,00"),
    };
    // Quantities here are expected without a thousands separator, 1000, where the general table
    // writes 1.235.
    const QStringList agua{
        QStringLiteral("Quantidade de complexos de envase/balneários cadastrados||2"),
        QStringLiteral("Quantidade de captações/fontes||3"),
        QStringLiteral("Produção total envasada vendida||1000"),
        QStringLiteral("Produção total consumida/utilizada||40"),
        QStringLiteral("Custos unitários|") +
            catalogo("DescUsoDestinacao", "tb_Agua_Mineral_Uso_Destinacao", "IdUsoDestinacao", 0) +
            QStringLiteral("|0,25 R$/Litros"),
        QStringLiteral("Valor total da produção envasada vendida||300,00"),
        QStringLiteral("Valor total da produção consumida/utilizada||12,00"),
        QStringLiteral("Valor total das operações||50,00"),
        QStringLiteral("CFEM total recolhida||5,50"),
        QStringLiteral("Mão de obra total no 1º semestre||-"),
        QStringLiteral("Mão de obra total no 2º semestre||7"),
        QStringLiteral("Investimentos totais realizados no ano-base||-"),
        QStringLiteral("Investimentos totais projetados para os próximos 03 anos||-"),
    };
    // clang-format on
    QCOMPARE(escritas(*montagem.tabela()), gerais);
    QCOMPARE(escritas(*montagem.tabelaAgua()), agua);
    // 31 lines are written and the table still has 46 rows: escritas hides the 15 empty ones, so
    // the full size is checked apart. The same goes for the 13 lines in 26 rows of the water
    // table.
    QCOMPARE(montagem.tabela()->linhas(), 46);
    QCOMPARE(montagem.tabelaAgua()->linhas(), 26);
}

void TestSegundoResumo::relatorioSemLinhas()
{
    // Every item once with "-", the counts included; the grids show all 46 and 26 rows.
    RelatorioTeste(kChave).linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Vazio")}});
    // The tables are read without showing the screen: constructing it already fills them.
    frmResumoZEV2 resumo({kChave, QStringLiteral("Vazio"), m_programa->pasta()});
    const QStringList gerais = escritas(*resumo.montagem().tabela());
    const QStringList agua = escritas(*resumo.montagem().tabelaAgua());
    // 25 is the count with each item on a single line. The known report has 31 because raw
    // production and raw sales take two more lines each, and beneficiated production and mining
    // costs one more each.
    QCOMPARE(gerais.size(), 25);
    QCOMPARE(agua.size(), 13);
    for (const QString& linha : gerais + agua)
        QVERIFY2(linha.endsWith(QStringLiteral("|-")), qPrintable(linha));
    // The process count has an empty middle cell here, while the same item with a figure carries
    // the ten blanks. Raw production, checked next, keeps the blanks even without rows.
    QCOMPARE(gerais.first(), QStringLiteral("Quantidade de processos VELM declarados||-"));
    QCOMPARE(gerais.at(2), QStringLiteral("Produção bruta") + QLatin1Char('|') + kBranco + QStringLiteral("|-"));
    QCOMPARE(resumo.TdbgResumo()->tabela().linhas.size(), 46);
    QCOMPARE(resumo.TdbgResumoAgua()->tabela().linhas.size(), 26);
    // A report without rows is a normal case and must not bring up an error message.
    QCOMPARE(m_programa->mensagens().quantidade(), 0);

    // A report whose items need more rows than the table holds: the table grows.
    const RelatorioTeste r(kChave);
    r.linha(QStringLiteral("tb_VELM_Minerador"), kProcesso);
    r.linha(QStringLiteral("tb_Mina_Minerador"), {{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdMunicipio"), 1}});
    // Sixty different ores under one process, mine and municipality, each of which needs its own
    // raw production line.
    for (int id = 1000; id < 1060; ++id)
        r.linha(QStringLiteral("tb_Mov_Producao_Bruta_Producao"), linhaBruta(1, id));
    MontagemSegundoResumo grande(kChave);
    QVERIFY(grande.monta());
    // The single "-" line of raw production gives way to 60 lines: 25 - 1 + 60 = 84, which is 25 +
    // 59 and more than the usual 46 rows.
    QCOMPARE(escritas(*grande.tabela()).size(), 25 + 59);
    // The grown table has exactly the rows it needs, with no empty ones after the last item.
    QCOMPARE(grande.tabela()->linhas(), 25 + 59);
}

// The gravar column is the value GravarZEV must have after the click. In these rows it is true in
// every delivery, and outside one only for Fechar with no errors counted.
void TestSegundoResumo::botoes_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("erros");
    QTest::addColumn<bool>("resumoEnvio");
    QTest::addColumn<bool>("gravar");
    QTest::newRow("OK with no delivery run") << true << qint64(0) << false << false;
    QTest::newRow("OK in a delivery") << true << qint64(0) << true << true;
    QTest::newRow("Fechar, no check run") << false << qint64(0) << false << true;
    QTest::newRow("Fechar after errors") << false << qint64(3) << false << false;
    QTest::newRow("Fechar in a delivery") << false << qint64(3) << true << true;
}

void TestSegundoResumo::botoes()
{
    QFETCH(bool, ok);
    QFETCH(qint64, erros);
    QFETCH(bool, resumoEnvio);
    QFETCH(bool, gravar);
    // This flag is global and outlives the screen, so each row sets it itself instead of relying
    // on what the previous row left.
    g.gblnResumoEnvio = resumoEnvio;
    EnvioZev envio;
    // Starts at the opposite of the expected value, so the check after the click passes only if
    // the button really wrote the flag.
    envio.GravarZEV = !gravar;
    frmResumoZEV2 resumo({kChave, QString(), m_programa->pasta()}, &envio, erros);
    // Neither button counts as pressed before the first click; otherwise the checks below could
    // pass on a starting value.
    QVERIFY(!resumo.blnOK && !resumo.blnFechar);
    resumo.show();
    VERIFICA_LAYOUT(&resumo);
    QCOMPARE(resumo.windowTitle(), QStringLiteral("Resumo do ZEV"));
    QCOMPARE(resumo.lblAtencao()->text(), QStringLiteral("ATENÇÃO "));
    QTest::mouseClick(ok ? resumo.cmdOk() : resumo.cmdFechar(), Qt::LeftButton);
    QVERIFY(!resumo.isVisible());
    QCOMPARE(resumo.blnOK, ok);
    QCOMPARE(resumo.blnFechar, !ok);
    QCOMPARE(envio.GravarZEV, gravar);

    // The flags stay with the screen until the other button closes a later showing.
    resumo.show();
    // Closing by reject, without either button, must leave both flags as the first click set them.
    resumo.reject();
    QCOMPARE(resumo.blnOK, ok);
    QCOMPARE(resumo.blnFechar, !ok);
    resumo.show();
    // The second click must set one flag and clear the other. If a button only set its own, both
    // would now be true.
    QTest::mouseClick(ok ? resumo.cmdFechar() : resumo.cmdOk(), Qt::LeftButton);
    QCOMPARE(resumo.blnOK, !ok);
    QCOMPARE(resumo.blnFechar, ok);
}

void TestSegundoResumo::imprime()
{
    // The file names and messages below exist only when there is no printer, and with one the test
    // would use up real paper.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a printer is installed: the printouts would go to it");
    relatorioConhecido();
    // The time is part of the file name, so it is held still: 16/12/2009 14:30:05 becomes
    // 16122009_143005. It also makes the second printout meet the first one's name.
    DefineRelogio([] { return QDateTime(QDate(2009, 12, 16), QTime(14, 30, 5)); });
    // A failed QCOMPARE returns from the function at once. The guard puts the clock back on that
    // path too, so later tests do not run with the fixed time.
    const auto relogio = qScopeGuard([] { DefineRelogio({}); });
    frmResumoZEV2 resumo({kChave, QStringLiteral("Mineração Teste"), m_programa->pasta()});
    // Without a printer the two printouts are PDF files of their own, both told in one message; printed again in the
    // same second, the first ones stay.
    QStringList todos;
    // The first round expects the plain names and the second the suffix _2 on both files. The
    // slash of the declarant's number becomes a hyphen, as it could not stand in a file name.
    for (const char* numero : {"", "_2"}) {
        const QStringList arquivos{
            m_programa->arquivo(
                QStringLiteral("ResumoZEV2_12.345.678-0001-95_(16122009_143005)%1.pdf").arg(QLatin1String(numero))),
            m_programa->arquivo(QStringLiteral("ResumoZEV2_Agua_12.345.678-0001-95_(16122009_143005)%1.pdf")
                                    .arg(QLatin1String(numero)))};
        // Cleared in each round, so that the count of one below concerns this printout alone.
        m_programa->mensagens().limpa();
        resumo.cmdImprimir_Click();
        QCOMPARE(m_programa->mensagens().quantidade(), 1);
        QCOMPARE(m_programa->mensagens().ultima().text,
                 QStringLiteral("Não há impressora instalada. As impressões foram gravadas nos arquivos:\n") +
                     arquivos.join(QLatin1Char('\n')));
        QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbInformation));
        todos << arquivos;
    }
    // Opened only after both rounds, so the first pair is also seen to have survived the second
    // printout.
    for (const QString& arquivo : std::as_const(todos)) {
        QFile pdf(arquivo);
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(arquivo));
        QVERIFY(pdf.read(5) == "%PDF-");
    }
    m_programa->mensagens().limpa();

    // The general table cannot be printed (the folder named is a file): one message, and no water printout.
    const QString arquivoComum = m_programa->arquivo(QStringLiteral("ZEV2009.mdb"));
    // An ordinary file is passed where the folder belongs, so nothing can be created under it. A
    // second message would mean that the water table was tried after the general one had failed.
    frmResumoZEV2 semPasta({kChave, QStringLiteral("Mineração Teste"), arquivoComum});
    semPasta.cmdImprimir_Click();
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    QVERIFY(m_programa->mensagens().ultima().text.startsWith(QStringLiteral("Não é possível imprimir. Erro: ")));
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbCritical));
    QCOMPARE(m_programa->mensagens().ultima().title, QStringLiteral("Resumo do ZEV"));
    // Still the four files of the two rounds: the failed attempt left none in the folder.
    QCOMPARE(QDir(m_programa->pasta()).entryList({QStringLiteral("*.pdf")}).size(), todos.size());

    // The disk fills up after the general table's file: the failure is told with its cause, and the file that was
    // written is told too.
    m_programa->mensagens().limpa();
    {
        // Writing is refused for names that begin with this path, which fits the water file and
        // not the general one. The inner block ends the refusal before the results are read.
        const MeioRecusando cheio(m_programa->arquivo(QStringLiteral("ResumoZEV2_Agua_")), ENOSPC, false);
        resumo.cmdImprimir_Click();
    }
    // The suffix is _3 because the plain name and _2 are taken by the earlier rounds.
    const QString geral = m_programa->arquivo(QStringLiteral("ResumoZEV2_12.345.678-0001-95_(16122009_143005)_3.pdf"));
    // The order matters: first the critical message about the water file, then the information
    // about the general file that was written.
    QCOMPARE(m_programa->mensagens().quantidade(), 2);
    // Only the first line of the message is compared. The full stop after .pdf in the expected
    // text ends the sentence and is not part of the file name.
    QCOMPARE(m_programa->mensagens().mostradas().at(0).text.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Não é possível imprimir. Erro: Não há espaço disponível em disco para gravar o arquivo ") +
                 m_programa->arquivo(QStringLiteral("ResumoZEV2_Agua_12.345.678-0001-95_(16122009_143005)_3.pdf.")));
    QCOMPARE(m_programa->mensagens().mostradas().at(0).icon(), int(vbCritical));
    QCOMPARE(m_programa->mensagens().ultima().text,
             QStringLiteral("Não há impressora instalada. A impressão foi gravada no arquivo:\n") + geral);
    QVERIFY(QFile::exists(geral));
    // The pattern ends in a star so that it also catches temporary files whose names continue
    // after .pdf. Four earlier files plus the general one make 5; a water file cut short would
    // make 6.
    QCOMPARE(QDir(m_programa->pasta()).entryList({QStringLiteral("*.pdf*")}).size(), todos.size() + 1);
}

void TestSegundoResumo::figurasLegiveis_data()
{
    QTest::addColumn<bool>("maiores");
    QTest::newRow("known figures") << false;
    QTest::newRow("the largest figures") << true;
}

void TestSegundoResumo::figurasLegiveis()
{
    // Every figure of both tables reads whole, from the first row to the last, with the report's figures as they
    // are or all at the largest a field takes.
    QFETCH(bool, maiores);
    relatorioConhecido();
    // This has to come after the known rows, which it works on, and before the screen is built,
    // which reads them.
    if (maiores)
        RelatorioTeste(kChave).maioresFiguras();
    frmResumoZEV2 resumo({kChave, QStringLiteral("Mineração Teste"), m_programa->pasta()});
    resumo.show();
    // The layout is checked and captured only once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&resumo));
    VERIFICA_LAYOUT(&resumo);
    // The two rows save under different names, so the second capture does not overwrite the first.
    Captura(&resumo, maiores ? QStringLiteral("frmResumoZEV2-maiores") : QStringLiteral("frmResumoZEV2"));
    for (GradeMatriz* grade : {resumo.TdbgResumo(), resumo.TdbgResumoAgua()}) {
        QScrollBar* barra = qobject_cast<QAbstractScrollArea*>(grade->visao())->verticalScrollBar();
        // The top of each grid was covered by the check above. Moving to the middle and then to
        // the end brings the remaining rows into view, with a layout check at each stop.
        barra->setValue(barra->maximum() / 2);
        VERIFICA_LAYOUT(&resumo);
        barra->setValue(barra->maximum());
        VERIFICA_LAYOUT(&resumo);
    }
}

QTEST_MAIN(TestSegundoResumo)
#include "tst_segundoresumo.moc"
