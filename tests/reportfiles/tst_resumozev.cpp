// The report summary: every item of both sections on a report with known figures (several plants and
// mines that share an ore or a product shown once, zero production, missing counts), the sections a
// report's units call for, the heading rows, the flags its buttons leave for the delivery, printing,
// and the export file with its name from a fixed clock and its folder.
#include "AjudaTela.h"
#include "ArquivosTeste.h"
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "VerificaLayout.h"
#include "controls/AvisoPiscante.h"
#include "controls/GradeMatriz.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "platform/Relogio.h"
#include "reportfiles/ResumoZev.h"
#include "reportfiles/frmResumoZEV.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>

using namespace zev;
using namespace zev::teste;
using namespace zev::platform;

namespace {

// The export and printout tests expect this number in file names with the slash turned into a
// hyphen, as 12.345.678-0001-95.
const ChaveRelatorio kChave{QStringLiteral("12.345.678/0001-95"), QStringLiteral("2008")};
// Owner of both test plants. It is half of a plant's key, so usina() puts it on the plant rows.
const QString kDono = QStringLiteral("33.333.333/0001-33");
// Ten spaces, the text expected in the middle column where an item has nothing to specify. An item
// whose middle cell is blank is thus told from a heading, whose other two cells are empty.
const QString kBranco(10, QLatin1Char(' '));
// The summary table's rows, filled or not.
constexpr int kLinhasTabela = 201;
// Key columns of the mining process, joined with + to a row's other columns. The summary is
// expected to print it as "VELM 123.456/2001".
const Valores kProcesso{{QStringLiteral("VELM"), QStringLiteral("123456")},
                        {QStringLiteral("AnoVELM"), QStringLiteral("2001")}};
// Key of the water process. Its number begins with zeros, which the summary must keep: "VELM
// 000.002/1999".
const Valores kProcessoAgua{{QStringLiteral("VELM"), QStringLiteral("000002")},
                            {QStringLiteral("AnoVELM"), QStringLiteral("1999")}};

// Twelve monthly columns: January given, the other months 0.
Valores meses(const QString& prefixo, const QVariant& janeiro)
{
    // Writing the zeros explicitly keeps the other eleven columns from being left out of the row,
    // and the year's sum stays equal to January's figure: a prefix of QtdVenda with 5 gives
    // QtdVendaJan = 5, QtdVendaFev = 0 and so on, 5 in the year.
    Valores valores;
    // These are the endings of the column names. The month is compared as text, through
    // QLatin1String, because comparing the char pointers themselves would not compare their
    // letters.
    for (const char* mes : {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"})
        valores.append({prefixo + QLatin1String(mes), QLatin1String(mes) == QLatin1String("Jan") ? janeiro : 0});
    return valores;
}

// The user's home for as long as it lives, with or without a documents folder (no folder settings of the desktop:
// the documents folder is the home's "Documents").
class CasaDoUsuario {
public:
    // The old values are read in the initializer list, before the body replaces them, so the
    // destructor has the real ones to put back.
    explicit CasaDoUsuario(bool comDocumentos)
        : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME")),
          m_tinhaConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        // QStandardPaths reads HOME on Linux, so from here on the documents folder is looked for
        // inside the temporary folder and the real user's files stay out of the test.
        qputenv("HOME", QFile::encodeName(m_casa.path()));
        // Pointing the settings folder inside the new, empty home keeps the desktop's own folder
        // settings from naming a documents folder elsewhere.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_casa.filePath(QStringLiteral(".config"))));
        // Without this folder the path of the documents folder names nothing on disk, which is the
        // case where the export has to fall back to the program folder.
        if (comDocumentos)
            QDir(m_casa.path()).mkdir(QStringLiteral("Documents"));
    }
    // The body runs before the members are destroyed, so the variables stop naming the temporary
    // folder before QTemporaryDir removes it.
    ~CasaDoUsuario()
    {
        qputenv("HOME", m_home);
        // qgetenv gives an empty value both for a variable that is unset and for one that is set
        // but empty. The flag tells them apart, so an unset variable is unset again and not left
        // empty.
        if (m_tinhaConfig)
            qputenv("XDG_CONFIG_HOME", m_config);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    // A copy would put the environment back a second time, perhaps while the first object still
    // needs its own values.
    CasaDoUsuario(const CasaDoUsuario&) = delete;
    CasaDoUsuario& operator=(const CasaDoUsuario&) = delete;
    // Gives the path whether or not the folder was created, so call it for an expected file name
    // just when comDocumentos was true.
    QString documentos() const { return m_casa.filePath(QStringLiteral("Documents")); }

private:
    // Owns the folder on disk and removes it, with whatever an export left there, when the object
    // goes.
    QTemporaryDir m_casa;
    QByteArray m_home;
    QByteArray m_config;
    bool m_tinhaConfig;
};

// The two columns that identify a plant. Callers add the columns of the table they write to, so
// plant, production, cost and workforce rows agree on the key.
Valores usina(int id)
{
    return {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono}, {QStringLiteral("IdUsina"), id}};
}

// Two mines, numbered 1 and 2, each in the municipality of its own number. Their presence is what
// makes the summary write its general section when there are complexes too.
void minas(const RelatorioTeste& r)
{
    for (const int mina : {1, 2})
        r.linha(QStringLiteral("tb_Mina_Minerador"),
                {{QStringLiteral("IdMina"), mina}, {QStringLiteral("IdMunicipio"), mina}});
}

// Two complexes with 2 and 3 water sources, so the expected total of sources is 5 while the number
// of complexes is 2. The two figures differ, and a count taken for a sum would show.
void complexos(const RelatorioTeste& r)
{
    for (const auto& [complexo, fontes] : {std::pair{1, 2}, {2, 3}})
        r.linha(QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
                {{QStringLiteral("IdAguaMineral"), complexo}, {QStringLiteral("TotalFonteCaptacao"), fontes}});
}

// A report with mines, plants and complexes whose figures are known.
void relatorioConhecido()
{
    // The figures are chosen so that a wrong grouping, a doubled join or a skipped filter changes
    // a result in itensConhecidos. Changing a number here means working out the expected rows
    // there again, and the layout and export tests use the same report.
    const RelatorioTeste r(kChave);
    r.linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Mineração Teste")}});
    // Two processes, one for ore and one for water, which the general section counts together as
    // 2.
    r.linha(QStringLiteral("tb_VELM_Minerador"), kProcesso);
    r.linha(QStringLiteral("tb_VELM_Minerador"), kProcessoAgua);
    r.linha(QStringLiteral("tb_Substancia_VELM_Minerador"), kProcesso + Valores{{QStringLiteral("IdSubstancia"), 1}});
    // The water process carries two substances, 4 and 5, so a join with the substances yields two
    // rows for it. Its production must still appear once, as 1.000 and not 2.000.
    for (const int agua : {4, 5})
        r.linha(QStringLiteral("tb_Substancia_VELM_Minerador"),
                kProcessoAgua + Valores{{QStringLiteral("IdSubstancia"), agua}});
    minas(r);
    // Key shared by the raw ore rows: the mining process at mine 1. The rows below differ by ore
    // and by figures.
    const Valores linha = kProcesso + Valores{{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdMunicipio"), 1}};
    // 1000 in January and 234.6 in February add up to 1234.6, expected as "1.235 t": the months
    // are summed and the result is shown in whole tonnes. The ten months left out of the row must
    // not spoil the sum.
    r.linha(QStringLiteral("tb_Mov_Producao_Bruta_Producao"),
            linha + Valores{{QStringLiteral("IdMinerio"), 583},
                            {QStringLiteral("QtdProducaoJan"), 1000},
                            {QStringLiteral("QtdProducaoFev"), 234.6}});
    // A second ore of the same process and mine gets a row of its own, under an empty caption, and
    // is not added to ore 583.
    r.linha(QStringLiteral("tb_Mov_Producao_Bruta_Producao"),
            linha + Valores{{QStringLiteral("IdMinerio"), 584}, {QStringLiteral("QtdProducaoJan"), 50}});
    // Quantity and value stand in one row and feed two different items: 10 t sold, and 1.000,50 in
    // the sales value and in the total of operations.
    r.linha(QStringLiteral("tb_Mov_Producao_Bruta_Venda"), linha + Valores{{QStringLiteral("IdMinerio"), 583},
                                                                           {QStringLiteral("QtdVendaJan"), 10},
                                                                           {QStringLiteral("ValorVendaJan"), 1000.5}});

    // Two plants of one owner make product 1 of ore 583.
    r.linha(QStringLiteral("tb_Proprietario_Usina"),
            {{QStringLiteral("ProprietarioCPF_CNPJ"), kDono}, {QStringLiteral("Nome"), QStringLiteral("Dono")}});
    // The product is the same in both plants, so the summary must add 100 and 200 into a single
    // row of 300 t.
    for (const auto& [id, producao] : {std::pair{1, 100}, {2, 200}}) {
        // The plant row comes with its production, and the two of them give the expected count of
        // 2 plants.
        r.linha(QStringLiteral("tb_Usina"), usina(id));
        r.linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Producao"),
                usina(id) + Valores{{QStringLiteral("IdMinerio"), 583}, {QStringLiteral("IdProdutoBeneficiado"), 1}} +
                    meses(QStringLiteral("QtdProducao"), producao));
    }
    // Plant 1 alone sells: 5 t for 234.25. With the 1000.50 of the raw ore sale, the total of
    // operations is 1.234,75, which the export test looks for as well.
    r.linha(QStringLiteral("tb_Mov_Producao_Beneficiada_Venda"),
            usina(1) + Valores{{QStringLiteral("IdMinerio"), 583}, {QStringLiteral("IdProdutoBeneficiado"), 1}} +
                meses(QStringLiteral("QtdVenda"), 5) + meses(QStringLiteral("ValorVenda"), 234.25));

    // Ore 583 is costed by both mines: 750 of the six items (the sub-total and the price left out) over
    // 1000 t, and 750 over 500 t; product 2 has cost and no production.
    for (const auto& [mina, producao] : {std::pair{1, 1000}, {2, 500}}) {
        // Both mines use group number 1, so a group is identified by mine and number together.
        // Joining by the number alone would mix the costs of one mine with the production of the
        // other.
        const Valores grupo{{QStringLiteral("IdMina"), mina}, {QStringLiteral("IdGrupoMinerio"), 1}};
        // The production here is the divisor of the unit cost: (750 + 750) / (1000 + 500) =
        // 1,0000. An average of the two mines' own unit costs, 0.75 and 1.5, would give 1.125, so
        // the expected value tells a weighted result from a plain mean.
        r.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio"),
                grupo + Valores{{QStringLiteral("Producao"), producao}});
        // Ties ore 583 to the group of each mine, which is how costs kept by group reach a row
        // named after the ore.
        r.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Detalhe"),
                grupo + Valores{{QStringLiteral("IdMinerio"), 583}, {QStringLiteral("id"), 1}});
    }
    // Items 1 and 2 of mine 1 make 750. Items 4 and 8 are there to be ignored: counting them would
    // add 849, and the unit cost would come out as 2349 / 1500 = 1.566.
    for (const auto& [mina, custo, valor] : {std::tuple{1, 1, 500}, {1, 2, 250}, {1, 4, 750}, {1, 8, 99}, {2, 1, 750}})
        r.linha(QStringLiteral("tb_Mina_Minerador_Grupo_Minerio_Custo"), {{QStringLiteral("IdMina"), mina},
                                                                          {QStringLiteral("IdGrupoMinerio"), 1},
                                                                          {QStringLiteral("IdCusto"), custo},
                                                                          {QStringLiteral("Custo"), valor}});
    // Product 2 is costed by plant 1 and made by neither plant, so there is nothing to divide its
    // cost by.
    const Valores grupoUsina = usina(1) + Valores{{QStringLiteral("IdGrupoProdutoBeneficiado"), 1}};
    // No Producao is given for the group, unlike the mines' groups above. The cost of 100 is
    // therefore expected as 0,0000 R$/t, with the product still listed.
    r.linha(QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado"), grupoUsina);
    r.linha(QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Detalhe"),
            grupoUsina + Valores{{QStringLiteral("IdProdutoBeneficiado"), 2}});
    r.linha(QStringLiteral("tb_Usina_Grupo_Produto_Beneficiado_Custo"),
            grupoUsina + Valores{{QStringLiteral("IdCusto"), 1}, {QStringLiteral("Custo"), 100}});

    // Workforce: a mine row with a missing count adds nothing; one complex row in the second semester.
    for (const auto& [mina, empregados, terceiros] : {std::tuple{1, 10, QVariant(2)}, {2, 5, QVariant()}})
        r.linha(QStringLiteral("tb_Mina_Minerador_Mao_Obra"), {{QStringLiteral("IdMina"), mina},
                                                               {QStringLiteral("Periodo"), QStringLiteral("1")},
                                                               {QStringLiteral("IdMaoObra"), 1},
                                                               {QStringLiteral("QtdEmpregados"), empregados},
                                                               {QStringLiteral("QtdTerceirizados"), terceiros},
                                                               {QStringLiteral("QtdCooperativados"), 1}});
    // Mine 1 counts 10 + 2 + 1 = 13 and this plant 20, which makes the expected 33. Mine 2, with
    // its missing count, is left out whole: its 5 + 1 would have made 39.
    r.linha(QStringLiteral("tb_Usina_Mao_Obra"), usina(1) + Valores{{QStringLiteral("Periodo"), QStringLiteral("1")},
                                                                    {QStringLiteral("IdMaoObra"), 1},
                                                                    {QStringLiteral("QtdEmpregados"), 20},
                                                                    {QStringLiteral("QtdTerceirizados"), 0},
                                                                    {QStringLiteral("QtdCooperativados"), 0}});
    // The complex's row shares the table with the mines' rows and is told apart by having
    // IdAguaMineral in place of IdMina. Its 7 must show in the water section, while the general
    // section's second semester stays "-".
    r.linha(QStringLiteral("tb_Mina_Minerador_Mao_Obra"), {{QStringLiteral("IdAguaMineral"), 1},
                                                           {QStringLiteral("Periodo"), QStringLiteral("2")},
                                                           {QStringLiteral("IdMaoObra"), 1},
                                                           {QStringLiteral("QtdEmpregados"), 7},
                                                           {QStringLiteral("QtdTerceirizados"), 0},
                                                           {QStringLiteral("QtdCooperativados"), 0}});
    // 1000.555 here and 500 at the plant make 1500.555, expected as 1.500,56.
    r.linha(QStringLiteral("tb_Mina_Minerador_Investimento"), {{QStringLiteral("IdMina"), 1},
                                                               {QStringLiteral("IdInvestimento"), 1},
                                                               {QStringLiteral("InvestimentoRealizado"), 1000.555},
                                                               {QStringLiteral("InvestimentoPrevisto"), 10}});
    // The planned investment is left out of this row. The projected total must still be the mine's
    // 10,00, not empty.
    r.linha(QStringLiteral("tb_Usina_Investimento"),
            usina(1) + Valores{{QStringLiteral("IdInvestimento"), 1}, {QStringLiteral("InvestimentoRealizado"), 500}});

    complexos(r);
    // Use 0 is expected as bottled water sold and use 1 as water consumed: 1.000 and 40 litres,
    // worth 300,00 and 12,00, together 312,00.
    for (const auto& [uso, litros, valor] : {std::tuple{0, 1000, 300}, {1, 40, 12}})
        r.linha(QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao"),
                kProcessoAgua +
                    Valores{{QStringLiteral("IdAguaMineral"), 1},
                            {QStringLiteral("IdMunicipio"), 1},
                            {QStringLiteral("IdUsoDestinacao"), uso},
                            {QStringLiteral("IdTipoEnvase"), 1}} +
                    meses(QStringLiteral("Qtd"), litros) + meses(QStringLiteral("Valor"), valor));
}

// The written rows as "caption|about|result", the trailing empty rows left out.
QStringList escritas(const MatrizGrade& tabela)
{
    // Turning the table into text lets one QCOMPARE cover captions, specifications, results and
    // row order, and a failure shows the row that differs.
    QStringList linhas;
    for (int l = 0; l < tabela.linhas(); ++l)
        linhas << tabela.texto(l, 0) + QLatin1Char('|') + tabela.texto(l, 1) + QLatin1Char('|') + tabela.texto(l, 2);
    // Just the empty rows at the end go. The empty row between the two sections stays, as "||",
    // because the tests check its place. The isEmpty test comes first so that last() is not called
    // on an empty list when the table holds nothing.
    while (!linhas.isEmpty() && linhas.last() == QStringLiteral("||"))
        linhas.removeLast();
    return linhas;
}

// Reads a description from the program's own catalogue, so the expected rows follow the
// catalogue's wording and do not repeat it here. The id is bound to the query's one placeholder.
QString catalogo(const QString& sql, int id)
{
    return escalar(Conexao(), sql, {id}).toString();
}

} // namespace

// Qt Test calls init and cleanup around a test function, once per data row, so a row starts with a
// program folder and a report of its own and nothing written by the previous row counts in the
// next.
class TestResumoZev : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void itensConhecidos();
    void semLimites();
    void secoes_data();
    void secoes();
    void botoes_data();
    void botoes();
    void nomeExportacao_data();
    void nomeExportacao();
    void pastaExportacao_data();
    void pastaExportacao();
    void exporta();
    void imprime();
    void figurasLegiveis_data();
    void figurasLegiveis();

private:
    // Held by pointer because its life is that of one data row, shorter than the test object's:
    // made in init, destroyed in cleanup.
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TestResumoZev::init()
{
    // Has to exist before a report is written or the catalogue is read, since the tests reach the
    // database and the message script through it.
    m_programa = std::make_unique<ProgramaTeste>();
}

void TestResumoZev::cleanup()
{
    // Several tests fix the clock and do not release it themselves. Doing it here covers a test
    // that stops at a failed check as well, since Qt Test still runs cleanup then.
    DefineRelogio({});
    m_programa.reset();
}

void TestResumoZev::itensConhecidos()
{
    // The report must be written before the summary is assembled, as monta() reads what is there
    // at that moment.
    relatorioConhecido();
    const QString hematita = catalogo(QStringLiteral("SELECT DescMinerio FROM tb_Minerio WHERE IdMinerio = ?"), 583);
    const QString itabirita = catalogo(QStringLiteral("SELECT DescMinerio FROM tb_Minerio WHERE IdMinerio = ?"), 584);
    const QString produto1 = catalogo(
        QStringLiteral("SELECT DescProdutoBeneficiado FROM tb_Produto_Beneficiado WHERE IdProdutoBeneficiado = ?"), 1);
    const QString produto2 = catalogo(
        QStringLiteral("SELECT DescProdutoBeneficiado FROM tb_Produto_Beneficiado WHERE IdProdutoBeneficiado = ?"), 2);
    // The blanks and the dash are part of the cell's text. The quantity rows put two more blanks
    // before it and the value rows do not, which the expected list reproduces.
    const QString processo = QStringLiteral("VELM 123.456/2001  -  ");
    const QString agua = QStringLiteral("  VELM 000.002/1999");
    // The middle of a row with no specification, with both column separators, so that caption + b
    // + result makes a whole row.
    const QString b = QLatin1Char('|') + kBranco + QLatin1Char('|');

    MontagemResumo montagem(kChave);
    QVERIFY(montagem.monta());
    // The report has mines and complexes, so both modules are on and the two sections follow one
    // another in the table.
    QVERIFY(montagem.blnModuloLavra() && montagem.blnModuloAgua());
    // clang-format off
    const QStringList esperadas{
        QStringLiteral("Itens gerais||"),
        QStringLiteral("Quantidade total de processos VELM declarados") + b + QStringLiteral("2"),
        QStringLiteral("Quantidade de minas cadastradas") + b + QStringLiteral("2"),
        QStringLiteral("Produção bruta (por processo/minério)|  ") + processo + hematita + QStringLiteral("|1.235 t"),
        QStringLiteral("|  ") + processo + itabirita + QStringLiteral("|50 t"),
        QStringLiteral("Quantidade de usinas cadastradas") + b + QStringLiteral("2"),
        QStringLiteral("Produção beneficiada (por produto beneficiado)|") + produto1 + QStringLiteral("|300 t"),
        QStringLiteral("Custos unitários da lavra (por minério)|") + hematita + QStringLiteral("|1,0000 R$/t"),
        QStringLiteral("Custos unitários do beneficiamento (por produto beneficiado)|") + produto2 +
            QStringLiteral("|0,0000 R$/t"),
        QStringLiteral("Quantidade vendida - bruta (por processo/minério)|  ") + processo + hematita + QStringLiteral("|10 t"),
        QStringLiteral("Quantidade transformada/consumida/utilizada - bruta (por processo/minério)") + b + QStringLiteral("-"),
        QStringLiteral("Quantidade transferida para transformação/consumo/utilização - bruta (por processo/minério)") + b +
            QStringLiteral("-"),
        QStringLiteral("Quantidade vendida - beneficiada (por produto beneficiado)|") + produto1 + QStringLiteral("|5 t"),
        QStringLiteral("Quantidade transformada/consumida/utilizada - beneficiada (por produto beneficiado)") + b +
            QStringLiteral("-"),
        QStringLiteral("Quantidade transferida para transformação/consumo/utilização - beneficiada (por produto "
                       "beneficiado)") + b + QStringLiteral("-"),
        QStringLiteral("Valor das vendas - bruta - (R$) - (por processo/minério)|") + processo + hematita +
            QStringLiteral("|1.000,50"),
        QStringLiteral("Valor das transformações/consumo/utilização - bruta - (R$) - (por processo/minério)") + b +
            QStringLiteral("-"),
        QStringLiteral("Valor das transferências para transformação/consumo/utilização - bruta - (R$) - (por "
                       "processo/minério)") + b + QStringLiteral("-"),
        QStringLiteral("Valor das vendas - beneficiada - (R$) - (por produto beneficiado)|") + produto1 +
            QStringLiteral("|234,25"),
        QStringLiteral("Valor das transformações/consumo/utilização - beneficiada - (R$) - (por produto beneficiado)") + b +
            QStringLiteral("-"),
        QStringLiteral("Valor das transferências para transformação/consumo/utilização - beneficiada - (R$) - (por "
                       "produto beneficiado)") + b + QStringLiteral("-"),
        QStringLiteral("Valor total das operações (Bruta + Beneficiada) - (R$)") + b + QStringLiteral("1.234,75"),
        QStringLiteral("CFEM total recolhida - (R$)") + b + QStringLiteral("-"),
        QStringLiteral("Mão de obra total no 1º semestre") + b + QStringLiteral("33"),
        QStringLiteral("Mão de obra total no 2º semestre") + b + QStringLiteral("-"),
        QStringLiteral("Investimentos totais realizados no ano-base - (R$)") + b + QStringLiteral("1.500,56"),
        QStringLiteral("Investimentos totais projetados para os próximos 03 anos - (R$)") + b + QStringLiteral("10,00"),
        QStringLiteral("||"),
        QStringLiteral("Itens específicos para água mineral e/ou potável de mesa||"),
        QStringLiteral("Quantidade de processos VELM declarados") + b + QStringLiteral("2"),
        QStringLiteral("Quantidade de complexos de envase/balneários cadastrados") + b + QStringLiteral("2"),
        QStringLiteral("Quantidade de captações/fontes") + b + QStringLiteral("5"),
        QStringLiteral("Produção total envasada vendida - (L)|") + agua + QStringLiteral("|1.000 "),
        QStringLiteral("Produção total consumida/utilizada - (L)|") + agua + QStringLiteral("|40 "),
        QStringLiteral("Custos unitários (por uso/destinação da água)") + b + QStringLiteral("-"),
        QStringLiteral("Valor total da produção envasada vendida - (R$)|") + agua + QStringLiteral("|300,00"),
        QStringLiteral("Valor total da produção consumida/utilizada - (R$)|") + agua + QStringLiteral("|12,00"),
        QStringLiteral("Valor total das operações (envasada + consumida/utilizada) - (R$)") + b + QStringLiteral("312,00"),
        QStringLiteral("CFEM total recolhida - (R$)") + b + QStringLiteral("-"),
        QStringLiteral("Mão de obra total no 1º semestre") + b + QStringLiteral("-"),
        QStringLiteral("Mão de obra total no 2º semestre") + b + QStringLiteral("7"),
        QStringLiteral("Investimentos totais realizados no ano-base - (R$)") + b + QStringLiteral("-"),
        QStringLiteral("Investimentos totais projetados para os próximos 03 anos - (R$)") + b + QStringLiteral("-"),
    };
    // clang-format on
    QCOMPARE(escritas(*montagem.tabela()), esperadas);
    // 43 rows are written here, and the table still has its full 201: the rest are empty rows,
    // which escritas() leaves out.
    QCOMPARE(montagem.tabela()->linhas(), kLinhasTabela);
    // Counted from 0: the general heading, 25 items of which raw production takes two rows, and
    // the empty row fill 0 to 27, so the water heading falls on row 28.
    QCOMPARE(montagem.varLinhaTituloAgua(), std::optional<int>(28));
}

void TestResumoZev::semLimites()
{
    const RelatorioTeste r(kChave);
    r.linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Grande")}});
    r.linha(QStringLiteral("tb_VELM_Minerador"), kProcesso);
    minas(r);
    // 250 different ores of one process and mine, with 1 t each, give 250 rows under a single
    // caption.
    for (int minerio = 1000; minerio < 1250; ++minerio)
        r.linha(QStringLiteral("tb_Mov_Producao_Bruta_Producao"),
                kProcesso + Valores{{QStringLiteral("IdMina"), 1},
                                    {QStringLiteral("IdMunicipio"), 1},
                                    {QStringLiteral("IdMinerio"), minerio},
                                    {QStringLiteral("QtdProducaoJan"), 1}});
    // 40,000 is beyond what a signed 16-bit number holds, so a count kept in such a type would
    // fail or turn negative.
    r.linha(QStringLiteral("tb_Mina_Minerador_Mao_Obra"), {{QStringLiteral("IdMina"), 1},
                                                           {QStringLiteral("Periodo"), QStringLiteral("1")},
                                                           {QStringLiteral("IdMaoObra"), 1},
                                                           {QStringLiteral("QtdEmpregados"), 40000},
                                                           {QStringLiteral("QtdTerceirizados"), 0},
                                                           {QStringLiteral("QtdCooperativados"), 0}});

    // 250 rows of one item and the items after them: the table grows past 201 rows, and a workforce
    // beyond 32,767 is counted.
    MontagemResumo montagem(kChave);
    QVERIFY(montagem.monta());
    const QStringList linhas = escritas(*montagem.tabela());
    // 26 rows are the heading and 25 items of one row each. Raw production takes 250 rows where it
    // would take one, hence 249 more: 275.
    QCOMPARE(linhas.size(), 26 + 249);
    // escritas() drops empty rows at the end, so equal sizes mean that a table grown past 201 rows
    // ends at its last written row, with no spare ones.
    QCOMPARE(montagem.tabela()->linhas(), linhas.size());
    // The last four rows are the workforce of the two semesters and the two investment totals. The
    // fourth from the end, row 271, is therefore the first semester.
    QCOMPARE(linhas.at(26 + 249 - 4), QStringLiteral("Mão de obra total no 1º semestre") + QLatin1Char('|') + kBranco +
                                          QStringLiteral("|40.000"));
}

void TestResumoZev::secoes_data()
{
    QTest::addColumn<bool>("comMinas");
    QTest::addColumn<bool>("comComplexos");
    QTest::addColumn<bool>("gerais");
    // Row of the water heading counted from 0, with -1 for no heading at all. It doubles as the
    // sign that the water section is expected.
    QTest::addColumn<int>("titulo");
    // The heading follows the 25 general items directly, after an empty row, or opens the table.
    QTest::newRow("neither") << false << false << true << 26;
    // With mines and no complexes there is no water section, so the table ends after the 26
    // general rows.
    QTest::newRow("mines only") << true << false << true << -1;
    // With complexes and no mines the general section is left out, and the water heading moves to
    // the first row.
    QTest::newRow("complexes only") << false << true << false << 0;
    // The empty separating row takes row 26 and pushes the heading to 27. It appears only when the
    // report has both kinds of unit, not in the "neither" case above.
    QTest::newRow("both") << true << true << true << 27;
}

void TestResumoZev::secoes()
{
    QFETCH(bool, comMinas);
    QFETCH(bool, comComplexos);
    QFETCH(bool, gerais);
    QFETCH(int, titulo);
    const RelatorioTeste r(kChave);
    r.linha(QStringLiteral("tb_Minerador"), {{QStringLiteral("Nome"), QStringLiteral("Mineração Teste")}});
    if (comMinas)
        minas(r);
    if (comComplexos)
        complexos(r);

    // The screen assembles the summary when it is built, so its table can be checked without
    // showing it.
    frmResumoZEV resumo({kChave, QStringLiteral("Mineração Teste"), m_programa->pasta()});
    const MontagemResumo& montagem = resumo.montagem();
    QCOMPARE(montagem.geraisEscritos(), gerais);
    QCOMPARE(montagem.varLinhaTituloAgua().value_or(-1), titulo);
    const QStringList linhas = escritas(*montagem.tabela());
    // The water section is its heading and 14 items. The four cases give 41 rows for neither, 26
    // for mines, 15 for complexes and 42 for both, the last with the empty row.
    QCOMPARE(linhas.size(), (gerais ? 26 : 0) + (titulo >= 0 ? 15 : 0) + (gerais && comMinas && comComplexos ? 1 : 0));
    if (gerais)
        QCOMPARE(linhas.at(1), QStringLiteral("Quantidade total de processos VELM declarados| |-"));
    // Heading rows only are drawn as headings, on screen and on paper.
    const TabelaImpressa tabela = resumo.TdbgResumo()->tabela();
    // The printed table keeps the empty rows as well, so its size does not depend on the sections
    // written.
    QCOMPARE(tabela.linhas.size(), kLinhasTabela);
    // All 201 rows are checked, so a highlight on an ordinary row fails too. A titulo of -1 equals
    // no row number and asks for no highlight.
    for (int l = 0; l < tabela.linhas.size(); ++l)
        QCOMPARE(tabela.linhasDestacadas.value(l), (gerais && l == 0) || l == titulo);
}

void TestResumoZev::botoes_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("erros");
    QTest::addColumn<bool>("resumoEnvio");
    // Whether the delivery is to be written afterwards. In these rows OK gives the same value as
    // resumoEnvio, and Fechar gives true in a delivery or when there are no errors.
    QTest::addColumn<bool>("gravar");
    QTest::newRow("OK in a delivery") << true << qint64(0) << true << true;
    QTest::newRow("OK from the menu") << true << qint64(0) << false << false;
    QTest::newRow("Fechar without errors") << false << qint64(0) << false << true;
    QTest::newRow("Fechar after errors") << false << qint64(2) << false << false;
    QTest::newRow("Fechar in a delivery") << false << qint64(2) << true << true;
}

void TestResumoZev::botoes()
{
    QFETCH(bool, ok);
    QFETCH(qint64, erros);
    QFETCH(bool, resumoEnvio);
    QFETCH(bool, gravar);
    // Set before the screen is built, so the screen finds it whenever it reads it.
    g.gblnResumoEnvio = resumoEnvio;
    EnvioZev envio;
    // Both flags start at the opposite of what the click must leave. A button that did not touch
    // them would fail the checks below.
    envio.blnFechar = ok;
    envio.blnOK = !ok;
    // The screen is handed a pointer to envio and writes its answer there. envio is declared
    // first, so it outlives the screen.
    frmResumoZEV resumo({kChave, QString(), m_programa->pasta()}, &envio, erros);
    resumo.show();
    QTest::mouseClick(ok ? resumo.cmdOk() : resumo.cmdFechar(), Qt::LeftButton);
    QVERIFY(!resumo.isVisible());
    QCOMPARE(envio.blnOK, ok);
    QCOMPARE(envio.blnFechar, !ok);
    QCOMPARE(envio.GravarZEV, gravar);

    // The attention notice blinks from red.
    QCOMPARE(resumo.piscante()->timer()->interval(), 700);
    QCOMPARE(resumo.piscante()->cor(), QColor(0xFF, 0, 0));
    // The colour change is called directly, which avoids waiting for the 700 ms timer: red, then
    // the button colour of the palette, then red again.
    resumo.piscante()->alterna();
    QCOMPARE(resumo.piscante()->cor(), resumo.palette().color(QPalette::Button));
    resumo.piscante()->alterna();
    QCOMPARE(resumo.piscante()->cor(), QColor(0xFF, 0, 0));
}

void TestResumoZev::nomeExportacao_data()
{
    QTest::addColumn<QString>("declarante");
    QTest::addColumn<QString>("nome");
    // The slash cannot stand in a file name and becomes a hyphen, while dots stay. The moment
    // follows as day, month, year, an underscore and the time: 16122009_143005.
    QTest::newRow("company") << QStringLiteral("12.345.678/0001-90")
                             << QStringLiteral("ResumoZEV_12.345.678-0001-90_(16122009_143005).xls");
    QTest::newRow("person") << QStringLiteral("123.456.789-01")
                            << QStringLiteral("ResumoZEV_123.456.789-01_(16122009_143005).xls");
    // A number with neither the 18 characters of a company nor the 14 of a person is left out of
    // the name, which leaves two underscores in a row.
    QTest::newRow("other length") << QStringLiteral("123") << QStringLiteral("ResumoZEV__(16122009_143005).xls");
}

void TestResumoZev::nomeExportacao()
{
    QFETCH(QString, declarante);
    QFETCH(QString, nome);
    // Called without a screen and with the moment passed in, so no report or fixed clock is
    // needed. The folder is given with its final slash, to which the name is simply joined.
    QCOMPARE(frmResumoZEV::CaminhoExportacao(QStringLiteral("/arquivos/"), declarante,
                                             QDateTime(QDate(2009, 12, 16), QTime(14, 30, 5))),
             QStringLiteral("/arquivos/") + nome);
}

void TestResumoZev::pastaExportacao_data()
{
    QTest::addColumn<bool>("comDocumentos");
    QTest::newRow("the user's documents") << true;
    QTest::newRow("no documents folder: the program folder") << false;
}

void TestResumoZev::pastaExportacao()
{
    // The export is offered in a folder that is there and takes the file: never one at the root of the disk.
    QFETCH(bool, comDocumentos);
    relatorioConhecido();
    // Has to be in place before the export looks for the documents folder. It is declared before
    // the screen, so the user's real home comes back after the screen is gone.
    const CasaDoUsuario casa(comDocumentos);
    // The export's file name carries the time to the second, so the clock is fixed to make the
    // name known in advance.
    DefineRelogio([] { return QDateTime(QDate(2009, 12, 16), QTime(14, 30, 5)); });
    frmResumoZEV resumo({kChave, QStringLiteral("Mineração Teste"), m_programa->pasta()});
    const QString caminho = (comDocumentos ? casa.documentos() : m_programa->pasta()) +
                            QStringLiteral("/ResumoZEV_12.345.678-0001-95_(16122009_143005).xls");
    RoteiroMensagens& mensagens = m_programa->mensagens();
    // The answer to the question whether to go on. The second message tells where the file is.
    mensagens.responde({vbYes});
    resumo.Command1_Click();
    // One question and one notice: a refusal or an error in between would change the count or the
    // last text.
    QCOMPARE(mensagens.quantidade(), 2);
    QCOMPARE(mensagens.mostradas().at(0).text,
             QStringLiteral("O arquivo será exportado para: \n") + caminho + QStringLiteral("\nDeseja continuar?"));
    QCOMPARE(mensagens.ultima().text, QStringLiteral("O arquivo exportado encontra-se em:\n") + caminho);
    QVERIFY(QFileInfo(caminho).size() > 0);
}

void TestResumoZev::exporta()
{
    relatorioConhecido();
    const CasaDoUsuario casa(false);
    DefineRelogio([] { return QDateTime(QDate(2009, 12, 16), QTime(14, 30, 5)); });
    // A program folder that is no longer there, and no documents folder.
    const QString pasta = m_programa->arquivo(QStringLiteral("removida")) + QLatin1Char('/');
    // With no documents folder the export falls back to the program folder, and that one does not
    // exist either. This is how the test reaches the message about a missing path.
    frmResumoZEV resumo({kChave, QStringLiteral("Mineração Teste"), m_programa->arquivo(QStringLiteral("removida"))});
    const QString caminho = pasta + QStringLiteral("ResumoZEV_12.345.678-0001-95_(16122009_143005).xls");
    RoteiroMensagens& mensagens = m_programa->mensagens();

    // Without its folder: nothing is written and the user is told to create it.
    mensagens.responde({vbYes});
    resumo.Command1_Click();
    QCOMPARE(mensagens.quantidade(), 2);
    QCOMPARE(mensagens.mostradas().at(0).text,
             QStringLiteral("O arquivo será exportado para: \n") + caminho + QStringLiteral("\nDeseja continuar?"));
    QCOMPARE(mensagens.mostradas().at(0).style, vbQuestion + vbYesNo);
    QCOMPARE(mensagens.mostradas().at(0).title, QStringLiteral("Resumo do ZEV"));
    // The message names the folder and not the file, since the folder is what the user has to
    // create.
    QCOMPARE(mensagens.ultima().text, QStringLiteral("Para proceder à exportação favor verificar a existência do "
                                                     "caminho abaixo.\nCaso não exista, favor criá-lo.\n") +
                                          pasta);
    QCOMPARE(mensagens.ultima().icon(), int(vbCritical));

    // No writes nothing.
    QVERIFY(QDir().mkpath(pasta));
    // Clears the messages of the previous step, so that the counts and positions checked below
    // start from zero again.
    mensagens.limpa();
    mensagens.responde({vbNo});
    resumo.Command1_Click();
    // Just the question was shown: after a No there is no notice of a file, and none is on disk.
    QCOMPARE(mensagens.quantidade(), 1);
    QVERIFY(!QFile::exists(caminho));

    // Yes writes the table as HTML, appended to what the file held.
    mensagens.limpa();
    // Answers for two exports in a row, each a question and then a notice. The second one is
    // started further down, after the first file has been read.
    mensagens.responde({vbYes, vbOK, vbYes, vbOK});
    resumo.Command1_Click();
    QCOMPARE(mensagens.ultima().text, QStringLiteral("O arquivo exportado encontra-se em:\n") + caminho);
    QCOMPARE(mensagens.ultima().icon(), int(vbInformation));
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(arquivo.readAll());
    QVERIFY(html.contains(QStringLiteral("<th>Descrição</th><th>Especificação</th><th>Resultado</th>")));
    QVERIFY(html.contains(QStringLiteral(">Quantidade de captações/fontes</td>")));
    QVERIFY(html.contains(QStringLiteral(">1.234,75</td>")));
    // The 201 rows of the table and the row of column titles, so 202: the empty rows are exported
    // as well.
    QCOMPARE(html.count(QStringLiteral("<tr")), kLinhasTabela + 1);
    // Closed so that the open after the second export starts again at the beginning and reads the
    // whole file.
    arquivo.close();
    // The clock has not moved, so the second export has the same name. It is added to the file,
    // which then holds two tables.
    resumo.Command1_Click();
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(arquivo.readAll()).count(QStringLiteral("<table")), 2);
}

void TestResumoZev::imprime()
{
    // Without a printer the printout goes to a PDF file, which the checks below depend on. With
    // one installed the test would put paper through it.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a printer is installed: the printout would go to it");
    relatorioConhecido();
    DefineRelogio([] { return QDateTime(QDate(2009, 12, 16), QTime(14, 30, 5)); });
    frmResumoZEV resumo({kChave, QStringLiteral("Mineração Teste"), m_programa->pasta()});
    // Widths before printing. They are compared again after the two printouts, which must leave
    // the columns on screen as they were.
    QList<int> larguras;
    for (int c = 0; c < resumo.TdbgResumo()->quantidadeColunas(); ++c)
        larguras << resumo.TdbgResumo()->coluna(c).larguraTwips;
    // Without a printer each printout is a PDF file of its own in the program folder, named as the export names its
    // file, and the user is told which: one printed again in the same second keeps the first.
    const QStringList arquivos{
        m_programa->arquivo(QStringLiteral("ResumoZEV_12.345.678-0001-95_(16122009_143005).pdf")),
        m_programa->arquivo(QStringLiteral("ResumoZEV_12.345.678-0001-95_(16122009_143005)_2.pdf"))};
    // The fixed clock makes both printouts ask for the same name, so the second has to take the
    // suffix _2. This differs from the export, which adds to the file it finds.
    for (const QString& arquivo : arquivos) {
        m_programa->mensagens().limpa();
        resumo.cmdImprimir_Click();
        QCOMPARE(m_programa->mensagens().quantidade(), 1);
        QCOMPARE(m_programa->mensagens().ultima().text,
                 QStringLiteral("Não há impressora instalada. A impressão foi gravada no arquivo:\n") + arquivo);
        QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbInformation));
        QCOMPARE(m_programa->mensagens().ultima().title, QStringLiteral("Resumo do ZEV"));
    }
    for (const QString& arquivo : arquivos) {
        QFile pdf(arquivo);
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(arquivo));
        // A PDF file begins with these five characters. Together with the size below, this tells a
        // real document from an empty or broken file.
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(pdf.size() > 2000);
    }
    m_programa->mensagens().limpa();
    for (int c = 0; c < larguras.size(); ++c)
        QCOMPARE(resumo.TdbgResumo()->coluna(c).larguraTwips, larguras.at(c));

    // A printout that cannot be made says why, with the screen's title. The program folder named here is a
    // file, so the printout's file cannot be created whatever the user may write.
    const QString arquivoComum = m_programa->arquivo(QStringLiteral("ZEV2009.mdb"));
    // A path beneath an ordinary file cannot be created even by a user with full rights, so the
    // failure does not depend on who runs the test, as removed write permission would.
    frmResumoZEV semPasta({kChave, QStringLiteral("Mineração Teste"), arquivoComum});
    semPasta.cmdImprimir_Click();
    // entryList sorts by name, and the plain name comes before the one with _2, so the two lists
    // can be compared as they are.
    QVERIFY(QDir(m_programa->pasta()).entryList({QStringLiteral("*.pdf")}) ==
            (QStringList{QFileInfo(arquivos.at(0)).fileName(), QFileInfo(arquivos.at(1)).fileName()}));
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    QVERIFY(m_programa->mensagens().ultima().text.startsWith(QStringLiteral("Não é possível imprimir. Erro: ")));
    QCOMPARE(m_programa->mensagens().ultima().title, QStringLiteral("Resumo do ZEV"));

    // A full disk is told as such, and leaves no file cut short.
    m_programa->mensagens().limpa();
    {
        // Lives in a block of its own, so the simulated full disk ends before the checks that
        // follow.
        const MeioRecusando cheio(m_programa->pasta(), ENOSPC, false);
        resumo.cmdImprimir_Click();
    }
    QCOMPARE(m_programa->mensagens().quantidade(), 1);
    // Just the first line of the message is compared. It names the file with _3, as the two
    // earlier printouts hold the first names.
    QCOMPARE(m_programa->mensagens().ultima().text.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Não é possível imprimir. Erro: Não há espaço disponível em disco para gravar o arquivo ") +
                 m_programa->arquivo(QStringLiteral("ResumoZEV_12.345.678-0001-95_(16122009_143005)_3.pdf.")));
    QCOMPARE(m_programa->mensagens().ultima().icon(), int(vbCritical));
    // The pattern ends in a star so that a leftover with something after .pdf in its name is
    // counted too. The two good printouts must be all there is.
    QCOMPARE(QDir(m_programa->pasta()).entryList({QStringLiteral("*.pdf*")}).size(), arquivos.size());
}

void TestResumoZev::figurasLegiveis_data()
{
    QTest::addColumn<bool>("maiores");
    QTest::newRow("known figures") << false;
    QTest::newRow("the largest figures") << true;
}

void TestResumoZev::figurasLegiveis()
{
    // Every figure of the summary reads whole, from the first row to the last, with the report's figures as they
    // are or all at the largest a field takes.
    QFETCH(bool, maiores);
    // The known report comes first because the next step raises the figures of rows that already
    // exist.
    relatorioConhecido();
    if (maiores)
        RelatorioTeste(kChave).maioresFiguras();
    frmResumoZEV resumo({kChave, QStringLiteral("Mineração Teste"), m_programa->pasta()});
    resumo.show();
    // The layout is checked on a window that is really on screen, with its final sizes, so the
    // test waits for that.
    QVERIFY(QTest::qWaitForWindowExposed(&resumo));
    // Row 21 is the total of all operations, as in the list of itensConhecidos. Checking it first
    // proves that the large figures reached the table, and that the layout is not being judged on
    // small ones.
    if (maiores)
        QCOMPARE(resumo.TdbgResumo()->textoCelula(21, 2), QStringLiteral("23.999.999.999.987,76"));
    VERIFICA_LAYOUT(&resumo);
    // The two data rows save under different names, so the second picture does not replace the
    // first.
    Captura(&resumo, maiores ? QStringLiteral("frmResumoZEV-maiores") : QStringLiteral("frmResumoZEV"));
    auto* visao = qobject_cast<QAbstractScrollArea*>(resumo.TdbgResumo()->visao());
    // The check is repeated halfway and at the end, because the rows further down are out of view
    // in the first position.
    visao->verticalScrollBar()->setValue(visao->verticalScrollBar()->maximum() / 2);
    VERIFICA_LAYOUT(&resumo);
    visao->verticalScrollBar()->setValue(visao->verticalScrollBar()->maximum());
    VERIFICA_LAYOUT(&resumo);
}

// Supplies main with a GUI application, which the screens need. The include after it brings in the
// generated code for a Q_OBJECT class defined in a .cpp file, and without it the test would not
// link.
QTEST_MAIN(TestResumoZev)
#include "tst_resumozev.moc"
