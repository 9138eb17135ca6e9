// The mining chapter of the completeness check. A report holds "Mina Boa", which passes every check, and
// "Mina Falha" (its own title 000002 in Assis Brasil), spoiled in one way per row of the table: each row gives
// the chapter's findings word for word, and the report left as built gives the chapter's "Ok" alone. Then the
// KVT correlation a movement line is asked for by what leaves the mine, the cases that need a report of one mine
// (the coordinate checks take another way there), the listing of a mine met again, the warnings a delivery
// stores, and a report of mineral water only, which has no mining chapter.
#include "ConsultasTeste.h"
#include "MinaTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "reportfiles/CriticasLavra.h"
#include "reportfiles/Pendencias.h"

#include <QSqlField>
#include <QTest>

using namespace zev;
using namespace zev::teste;

namespace {

// The INSERT commands in the tables below repeat this identifier and year as literals. Changing
// the key here without them would put their rows under another report, and the rows of the table
// would no longer spoil or repair this one.
const ChaveRelatorio kChave{QStringLiteral("11.222.333/0001-81"), QStringLiteral("2008")};
// The report gets this mine in init(), so every test starts from it. It has no defect of its own;
// its name turns up in a finding where a command touches both mines, or where it is the report's
// one mine.
const MinaTeste kBoa{1, QStringLiteral("Mina Boa"), QStringLiteral("000001"), 1};
// The commands pick this mine out by the literals IdMina = 2 and VELM = '000002', so the number
// and the title here and in the SQL have to change together.
const MinaTeste kFalha{2, QStringLiteral("Mina Falha"), QStringLiteral("000002"), 2};

// The screens' headings as the findings show them.
const QString kDadosBasicos = QStringLiteral("NA TELA DADOS BÁSICOS DAS MINAS");
const QString kAgrupamento = QStringLiteral("NA TELA AGRUPAMENTO DE VELM'S POR MINA");
const QString kCorrelacao = QStringLiteral("NA TELA CORRELAÇÃO MINÉRIO-SUBSTÂNCIA(S)/RESERVAS MINERAIS");
const QString kTecnico = QStringLiteral("NA TELA RESPONSÁVEL(IS) TÉCNICO(S) PELA EXECUÇÃO DA LAVRA");
const QString kMovimento = QStringLiteral("NA TELA MOVIMENTAÇÃO DA PRODUÇÃO BRUTA");
const QString kCompradores = QStringLiteral("NA TELA PRINCIPAIS COMPRADORES - PRODUTOS BRUTOS");
const QString kDistribuicao = QStringLiteral("NA TELA DISTRIBUIÇÃO DA PRODUÇÃO E CONSUMO SETORIAL - PRODUTOS BRUTOS");
// Headings are compared character by character, and this one is written with the digit 0 in it.
const QString kMaoObra = QStringLiteral("NA TELA MÃ0-DE-OBRA");
const QString kMeioAmbiente = QStringLiteral("NA TELA MEIO AMBIENTE");
const QString kCustos = QStringLiteral("NA TELA CUSTOS");

const QString kMinerio = QStringLiteral("Minério de Ferro Hematítico");
// The forms of a finding's line differ in how far they go down: mine and title, mine and ore, or
// mine, title, municipality and ore. A row of the table picks the form its check uses, and some
// add a substance at the end.
const QString kLinhaTitulo = QStringLiteral("Mina Falha - 000002/1999");
const QString kLinhaMinerio = QStringLiteral("Mina Falha - ") + kMinerio;
const QString kLinhaMovimento = QStringLiteral("Mina Falha - 000002/1999 - Assis Brasil - ") + kMinerio;
// This line starts with the technician and ends with the mine, the other way round from the lines
// above.
const QString kLinhaTecnico = QStringLiteral("123.456.789-09 - Técnico - Mina Falha");

// A finding as the chapter's result row shows it: status, heading, an empty line, the message and its lines.
QString achado(const char* status, const QString& tela, const QString& mensagem, const QStringList& linhas)
{
    // With the lines "Mina Boa" and "Mina Falha" the text ends in "\r=> Mina Boa, \r=> Mina
    // Falha.": a comma, a space and a line break between lines and one full stop after the last.
    // The bars match the ones lavra() puts between status, chapter and description.
    return QLatin1String(status) + QStringLiteral("|Lavra|") + tela + QStringLiteral("\r\r") + mensagem +
           QStringLiteral("\r=> ") + linhas.join(QStringLiteral(", \r=> ")) + QLatin1Char('.');
}

// The default line suits the checks that list the bare name of the mine. Checks that list a title,
// an ore or a technician pass their own lines.
QString erro(const QString& tela, const QString& mensagem, const QStringList& linhas = {QStringLiteral("Mina Falha")})
{
    return achado("Erro", tela, mensagem, linhas);
}

QString aviso(const QString& tela, const QString& mensagem, const QStringList& linhas = {QStringLiteral("Mina Falha")})
{
    return achado("Aviso", tela, mensagem, linhas);
}

// The description of this row is empty, so nothing follows the second bar. It stands alone: a list
// that holds a warning or an error holds no "Ok".
const QString kOk = QStringLiteral("Ok|Lavra|");

// The commands run in the order of the list, which matters where one needs the rows of another:
// the plant's owner is inserted before the plant, and the _Municipio rows of a table are deleted
// before the table's own.
void executa(const QStringList& comandos)
{
    for (const QString& comando : comandos)
        ProgramaTeste::executa(comando);
}

// Runs the mining chapter by itself and returns its result rows unfiltered, in their order, as
// "status|chapter|description". An empty list therefore means that the chapter gave no row at all,
// not even its "Ok". The argument is true for a run that is a delivery, which also stores the
// warnings.
QStringList lavra(bool entrega = false)
{
    VerificacaoPendencias verificacao(kChave, entrega, {CapituloLavra()});
    if (!verificacao.executa())
        qWarning() << "the run stopped:" << verificacao.erro().text();
    QStringList texto;
    for (const LinhaPendencia& l : verificacao.linhas())
        texto << l.situacao + QLatin1Char('|') + l.modulo + QLatin1Char('|') + l.descricao;
    return texto;
}

// A title of its own for the mine, grouped into it: a licence without economic plan, no substance.
void segundoTitulo(qint64 mina, const QString& velm, int diploma)
{
    // RelatorioTeste is made where it is needed and dropped again; what it wrote stays under the
    // key, so this title joins the report that init() began.
    const RelatorioTeste r(kChave);
    r.titulo(velm, kAnoMina, diploma);
    r.caracterizacao(velm, kAnoMina, false, false, QStringLiteral("S"));
    // This has to follow caracterizacao(), since an UPDATE run before the row exists would change
    // nothing. It selects by the title's number alone, so the number passed in must not be one the
    // report already uses.
    ProgramaTeste::executa(
        QStringLiteral("UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET IdCaracterizacaoOperacional = 0 "
                       "WHERE VELM = '%1'")
            .arg(velm));
    // Without this link the title would belong to no mine, and the grouping check would list it.
    r.liga(velm, kAnoMina, mina);
}

} // namespace

class TestCriticasLavra : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() before each row of a data table and cleanup() after it, not once per
    // function. The commands of one row therefore leave nothing behind for the next, and rows can
    // be added or moved freely.
    void init();
    void cleanup();

    void criticas_data();
    void criticas();
    void correlacaoKvt_data();
    void correlacaoKvt();
    void umaMina_data();
    void umaMina();
    void minaRepetida();
    void avisosDaEntrega();
    void semLavraParaAgua();

private:
    // Held by pointer so that init() can make a new one for each row and cleanup() can end it at a
    // set moment.
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TestCriticasLavra::init()
{
    // The program comes first, because the report built in the lines after it is written into it.
    // Mina Falha is left out here: the tests that need two mines add it themselves, and umaMina()
    // relies on there being one.
    m_programa = std::make_unique<ProgramaTeste>();
    const RelatorioTeste r(kChave);
    r.declarante({{QStringLiteral("Nome"), QStringLiteral("Mineração Teste")}});
    CriaMinaCompleta(r, kBoa);
}

void TestCriticasLavra::cleanup()
{
    // Ends the old program before init() makes the next. Without this, the assignment in init()
    // would build the new one while the old one still existed, as a unique_ptr lets go of its
    // object only after the new one is made.
    m_programa.reset();
}

void TestCriticasLavra::criticas_data()
{
    QTest::addColumn<QStringList>("comandos");
    QTest::addColumn<QStringList>("esperadas");
    // Takes the SET part as SQL, values and quotes included: mina("IdMunicipio = 3") gives "UPDATE
    // tb_Mina_Minerador SET IdMunicipio = 3 WHERE IdMina = 2".
    const auto mina = [](const char* conjunto) {
        return QStringLiteral("UPDATE tb_Mina_Minerador SET %1 WHERE IdMina = 2").arg(QLatin1String(conjunto));
    };
    // The second argument is glued to the end of the WHERE clause, so it has to begin with a
    // space: " AND Central = 'N'" gives "WHERE IdMina = 2 AND Central = 'N'". Left out, the rows
    // of the mine go altogether.
    const auto daMina = [](const char* tabela, const char* resto = "") {
        return QStringLiteral("DELETE FROM %1 WHERE IdMina = 2%2").arg(QLatin1String(tabela), QLatin1String(resto));
    };
    // The kind of title decides whether something is asked for and whether its lack is an error or
    // a warning. The rows use 5 for a licence, 6 for a licence with plan and 7 for a panning
    // permit; without this command the title counts as a concession.
    const auto diploma = [](int codigo) {
        return QStringLiteral("UPDATE tb_VELM_Minerador SET IdDiplomaLegal = %1 WHERE VELM = '000002'").arg(codigo);
    };
    // The rows use 9 for a mine under interdiction and 1 for a paralysed one; as built, the mine
    // counts as in activity. The code hangs on the title, so it is selected by the title's number
    // and not by the mine's.
    const auto situacao = [](int codigo) {
        return QStringLiteral(
                   "UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET IdCaracterizacaoOperacional = %1 "
                   "WHERE VELM = '000002'")
            .arg(codigo);
    };
    const auto reserva = [](const char* conjunto) {
        return QStringLiteral("UPDATE tb_Recurso_Mineral_Minerio SET %1 WHERE IdMina = 2").arg(QLatin1String(conjunto));
    };
    const auto s = [](const char* comando) { return QString::fromUtf8(comando); };

    // The messages that several rows share are kept here once. The blank at the end of these texts
    // belongs to them: it stands before the line break that opens the list of lines.
    const QString coordenadas =
        QStringLiteral("Não há informação sobre Coordenadas Geográficas da(s) seguinte(s) Mina(s): ");
    const QString media = QStringLiteral("Não há informação sobre Coordenada Média da(s) seguinte(s) Mina(s): ");
    const QString profundidade =
        QStringLiteral("Não há informação sobre a Profundidade Projetada da(s) seguinte(s) Mina(s): ");
    const QString pesquisa = QStringLiteral("Não há informação sobre Pesquisa Mineral da(s) seguinte(s) Mina(s): ");
    const QString figuras = QStringLiteral("Não há informação sobre Reserva Medida ou Indicada ou Inferida da(s) "
                                           "seguinte(s) Mina(s)/VELM/Minério: ");
    const QString semSubstancia = QStringLiteral("Não há nenhuma substância correlacionada ao minério: ");
    // Used with two kinds of line: the mine followed by its main substance and unit, or by nothing
    // when it has no main substance.
    const QString principal = QStringLiteral("Não há correlação da Substância Principal da Mina: ");
    // The opposite case to the message tested in correlacaoKvt(): there a correlation is lacking
    // in the movement, here the movement has one that the reserve does not.
    const QString kvtSemReserva = QStringLiteral(
        "Há correlação da(s) Substância(s) do ZEV com a(s) correspondente(s) no KVT na Movimentação de Produção Bruta "
        "da(s) seguinte(s) Mina(s)/VELM/Município/Minério/Substância(s)/Subst. KVT, sem que haja correspondente em "
        "Reserva Mineral: ");
    const QString maoObra = QStringLiteral("Não há informação sobre Mão-de-Obra da(s) seguinte(s) Mina(s): ");
    const QString municipios = QStringLiteral(
        "O(s) Município(s) informado(s) em Mercado Consumidor - Relação dos Principais Compradores da(s) seguinte(s) "
        "Mina(s)/Minério não estão relacionados em Mercado Consumidor - Distribuição: ");
    const QString ferro = QStringLiteral(" - FERRO");

    // The base case for the table: with no command run, the two mines give the "Ok" row alone, so
    // whatever the other rows find comes from their own commands.
    QTest::newRow("every mine complete") << QStringList{} << QStringList{kOk};

    // Mine basic data.
    QTest::newRow("no mine for titles of mining substances")
        << QStringList{s("DELETE FROM tb_Mina_Minerador")}
        << QStringList{QStringLiteral("Erro|Lavra|") + kDadosBasicos +
                       QStringLiteral("\r\rDeve haver no mínimo 01 Mina cadastrada.")};
    // Mina Falha's title lies in municipality 2, so 3 is a municipality that exists but belongs to
    // none of the mine's titles.
    QTest::newRow("main municipality none of its titles'")
        << QStringList{mina("IdMunicipio = 3")}
        << QStringList{
               erro(kDadosBasicos, QStringLiteral("O Município Principal de Situação da(s) Mina(s) abaixo "
                                                  "listada(s) não corresponde a nenhum dos municípios dos VELM's "
                                                  "desta(s) Mina(s). "))};
    // One missing value gives two findings. The second one looks for the main substance among the
    // reserves, and with no name to show its line ends after the dash: "Mina Falha - ".
    QTest::newRow("main substance 0, so none in its reserves either")
        << QStringList{mina("IdSubstancia = 0")}
        << QStringList{erro(kDadosBasicos, QStringLiteral("Não há informação sobre a Substância Principal da(s) "
                                                          "seguinte(s) Mina(s). ")),
                       erro(kCorrelacao, principal, {QStringLiteral("Mina Falha - ")})};
    // The rows with Central = 'N' are the polygon and the one with 'S' is the mean coordinate.
    // Deleting only the first kind leaves the mean coordinate in place, so its own check stays
    // silent.
    QTest::newRow("no polygon under a concession: the first listing")
        << QStringList{daMina("tb_Coordenada_Geografica_Mina", " AND Central = 'N'")}
        << QStringList{aviso(kDadosBasicos, coordenadas)};
    // The same warning is expected, once, as under a concession. A mine that fell into both
    // listings would show up as a second finding and fail the row.
    QTest::newRow("no polygon under a licence: the second listing")
        << QStringList{daMina("tb_Coordenada_Geografica_Mina", " AND Central = 'N'"), diploma(5)}
        << QStringList{aviso(kDadosBasicos, coordenadas)};
    QTest::newRow("no mean coordinate under a concession: an error")
        << QStringList{daMina("tb_Coordenada_Geografica_Mina", " AND Central = 'S'")}
        << QStringList{erro(kDadosBasicos, media)};
    // The lack that is an error under a concession is a warning under a licence; the text stays
    // the same, so the status is what this row tests.
    QTest::newRow("no mean coordinate under a licence: a warning")
        << QStringList{daMina("tb_Coordenada_Geografica_Mina", " AND Central = 'S'"), diploma(5)}
        << QStringList{aviso(kDadosBasicos, media)};
    QTest::newRow("no location") << QStringList{mina("Endereco = NULL")}
                                 << QStringList{erro(kDadosBasicos, QStringLiteral("Não há informação sobre "
                                                                                   "Localização/Vias de Acesso da(s) "
                                                                                   "seguinte(s) Mina(s): "))};
    QTest::newRow("no productivity")
        << QStringList{mina("ProdutividadeMaoDeObra = NULL")}
        << QStringList{aviso(kDadosBasicos, QStringLiteral("Não há informação sobre Produtividade Média da Mão-de-Obra "
                                                           "ROM da(s) seguinte(s) Mina(s): "))};
    QTest::newRow("no installed capacity")
        << QStringList{mina("CapacidadeInstaladaROM = NULL")}
        << QStringList{aviso(kDadosBasicos, QStringLiteral("Não há informação sobre Capacidade Total Instalada ROM "
                                                           "da(s) seguinte(s) Mina(s): "))};
    // The field holds two values around a slash. Blanks on both sides count as no information,
    // although the field itself is neither null nor empty.
    QTest::newRow("stripping ratio of two blanks")
        << QStringList{mina("RelacaoEsterilMinerio = ' / '")}
        << QStringList{aviso(kDadosBasicos, QStringLiteral("Não há informação sobre Relação Estéril-Minério Realizada "
                                                           "da(s) seguinte(s) Mina(s): "))};
    // One side filled in is enough: '2,50/' has nothing after the slash and still passes.
    QTest::newRow("stripping ratio of one value")
        << QStringList{mina("RelacaoEsterilMinerio = '2,50/'")} << QStringList{kOk};
    // Changing the method to 15 makes the mine an underground one, which is asked for its present
    // and its projected depth. The mine as built has neither, so both are found missing, in this
    // order.
    QTest::newRow("underground in activity without depths")
        << QStringList{s("UPDATE tb_Mina_Minerador_Metodo_Lavra SET IdMetodoLavra = 15 WHERE IdMina = 2")}
        << QStringList{erro(kDadosBasicos,
                            QStringLiteral("Não há informação sobre a Profundidade Atual da(s) seguinte(s) Mina(s): ")),
                       erro(kDadosBasicos, profundidade)};
    // Out of activity the present depth is not asked for any more, and the projected one drops
    // from an error to a warning. Set against the row above, this shows that the situation matters
    // as well as the method.
    QTest::newRow("underground under interdiction: the projected depth a warning")
        << QStringList{s("UPDATE tb_Mina_Minerador_Metodo_Lavra SET IdMetodoLavra = 15 WHERE IdMina = 2"), situacao(9)}
        << QStringList{aviso(kDadosBasicos, profundidade)};
    QTest::newRow("no working faces")
        << QStringList{mina("QtdFrenteLavra = NULL")}
        << QStringList{aviso(kDadosBasicos, QStringLiteral("Não há informação sobre o Número de Frentes de Lavra da(s) "
                                                           "seguinte(s) Mina(s): "))};
    QTest::newRow("no remaining life")
        << QStringList{mina("VidaUtilMina = NULL")}
        << QStringList{aviso(kDadosBasicos, QStringLiteral("Não há informação sobre a Vida Útil restante da "
                                                           "Jazida/Mina da(s) seguinte(s) Mina(s): "))};
    QTest::newRow("no use after closing")
        << QStringList{daMina("tb_Mina_Minerador_Fase_Exaustao")}
        << QStringList{erro(kDadosBasicos, QStringLiteral("Não há informação sobre Previsão do uso da área após o "
                                                          "fechamento da Mina da(s) seguinte(s) Mina(s): "))};
    QTest::newRow("no mining method")
        << QStringList{daMina("tb_Mina_Minerador_Metodo_Lavra")}
        << QStringList{erro(kDadosBasicos,
                            QStringLiteral("Não há informação sobre Método de Lavra da(s) seguinte(s) Mina(s): "))};
    // The method is still there and only its recovery is null, so the finding names the method
    // after the mine, with its type in brackets, and the check for a mine without method says
    // nothing.
    QTest::newRow("no recovery of its method")
        << QStringList{s("UPDATE tb_Mina_Minerador_Metodo_Lavra SET RecuperacaoLavra = NULL WHERE IdMina = 2")}
        << QStringList{aviso(kDadosBasicos,
                             QStringLiteral("Não há informação sobre Recuperação na Lavra por Método da(s) seguinte(s) "
                                            "Mina(s)/Método de Lavra: "),
                             {QStringLiteral("Mina Falha - Bancadas sucessivas em cava (Céu Aberto)")})};
    // Unlike its neighbours, this message has no blank after the colon; the line break follows it
    // directly.
    QTest::newRow("productivity in a unit of no produced substance")
        << QStringList{mina("UnidProdutividadeMedia = 'm³/homem/hora'")}
        << QStringList{erro(kDadosBasicos, QStringLiteral("Está incorreta a unidade da Produtividade Média da "
                                                          "Mão-de-obra ROM da(s) seguinte(s) Mina:"))};

    // Titles, ores, research, reserves and technicians.
    QTest::newRow("a mine without its title, and the title without a mine")
        << QStringList{s("DELETE FROM tb_Mina_VELM_Minerador WHERE IdMina = 2")}
        << QStringList{erro(kAgrupamento, QStringLiteral("A(s) seguinte(s) Mina(s) deve(m) ser agrupada(s): ")),
                       erro(kAgrupamento, QStringLiteral("O(s) seguinte(s) VELM(s) deve(m) ser agrupado(s): "),
                            {QStringLiteral("000002/1999")})};
    // The one finding is about the ore itself. The checks further down, on reserves, market and
    // costs, are not expected to add findings for a mine whose ore row is gone.
    QTest::newRow("no ore") << QStringList{daMina("tb_Mina_Minerador_Minerio")}
                            << QStringList{erro(QStringLiteral("NA TELA MINÉRIO/GEOLOGIA"),
                                                QStringLiteral("Não há informação sobre Minério(s) existente(s) na(s) "
                                                               "seguinte(s) Mina(s): "))};
    QTest::newRow("no geology")
        << QStringList{mina("IdMorfologia = NULL")}
        << QStringList{aviso(QStringLiteral("NA TELA RECURSOS MINERAIS(MINÉRIO/GEOLOGIA)"),
                             QStringLiteral("Não há informação sobre Características Físicas e Químicas da Principal "
                                            "Mineralização da(s) seguinte(s) Mina(s): "))};
    QTest::newRow("no research under a concession: an error")
        << QStringList{mina("PesquisaMineral = NULL")}
        << QStringList{erro(QStringLiteral("NA TELA PESQUISA MINERAL"), pesquisa)};
    // Diploma 6 still asks for the research, but as a warning. The status is the one difference
    // from the row above.
    QTest::newRow("no research under a licence with plan: a warning")
        << QStringList{mina("PesquisaMineral = NULL"), diploma(6)}
        << QStringList{aviso(QStringLiteral("NA TELA PESQUISA MINERAL"), pesquisa)};
    // Three checks notice the deleted substances: the title's substance is in no reserve, the ore
    // has no substance, and the mine's main substance is not among its reserves. In the last line
    // two blanks stand between the name of the substance and its unit.
    QTest::newRow("a title's substance in no reserve, under a licence")
        << QStringList{daMina("tb_Recurso_Mineral_Substancia"), diploma(5)}
        << QStringList{erro(kCorrelacao,
                            QStringLiteral("Não há correlação Minério-Substância(s) do(s) seguinte(s) "
                                           "VELM/Substância(s) que constam da Caracterização Legal: "),
                            {QStringLiteral("000002/1999 - FERRO")}),
                       erro(kCorrelacao, semSubstancia, {kLinhaMinerio}),
                       erro(kCorrelacao, principal, {QStringLiteral("Mina Falha - FERRO  (t)")})};
    // The same deletion as in the row above. Under a concession the first finding asks for the
    // reserve of the title's substance instead of its correlation with an ore; the other two do
    // not depend on the kind of title.
    QTest::newRow("a title's substance in no reserve, under a concession")
        << QStringList{daMina("tb_Recurso_Mineral_Substancia")}
        << QStringList{
               erro(kCorrelacao,
                    QStringLiteral("Não há informação sobre Reserva Mineral do(s) seguinte(s) VELM(s)/Substância "
                                   "que constam da Caracterização Legal: "),
                    {QStringLiteral("000002/1999 - FERRO")}),
               erro(kCorrelacao, semSubstancia, {kLinhaMinerio}),
               erro(kCorrelacao, principal, {QStringLiteral("Mina Falha - FERRO  (t)")})};
    // Three titles without a mine, of which one is to be listed. 000003 answers 's', in lower
    // case, and is asked; 000004 answers 'N' and is exempt; 000005 has no answer but holds
    // substance 4, mineral water, which does not belong to this chapter. Substance 6 is the FERRO
    // of the findings.
    QTest::newRow("a title to group; one its declarant exempts; one of mineral water")
        << QStringList{s("INSERT INTO tb_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdDiplomaLegal) "
                         "VALUES ('11.222.333/0001-81', '2008', '000003', '1999', 2), "
                         "('11.222.333/0001-81', '2008', '000004', '1999', 2), "
                         "('11.222.333/0001-81', '2008', '000005', '1999', 2)"),
                       s("INSERT INTO tb_Substancia_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                         "IdSubstancia) VALUES ('11.222.333/0001-81', '2008', '000003', '1999', 6), "
                         "('11.222.333/0001-81', '2008', '000004', '1999', 6), "
                         "('11.222.333/0001-81', '2008', '000005', '1999', 4)"),
                       s("INSERT INTO tb_VELM_Minerador_Caracterizacao_Operacional (MineradorCPF_CNPJ, AnoBaseZev, "
                         "VELM, "
                         "AnoVELM, IdCaracterizacaoOperacional, VELMCedido, VELMArrendado, VELMInformacao) VALUES "
                         "('11.222.333/0001-81', '2008', '000003', '1999', 0, 0, 0, 's'), "
                         "('11.222.333/0001-81', '2008', '000004', '1999', 0, 0, 0, 'N'), "
                         "('11.222.333/0001-81', '2008', '000005', '1999', 0, 0, 0, NULL)")}
        << QStringList{
               erro(kAgrupamento, QStringLiteral("O(s) seguinte(s) VELM(s) deve(m) ser agrupado(s): "),
                    {QStringLiteral("000003/1999")}),
               erro(kCorrelacao,
                    QStringLiteral("Não há informação sobre Reserva Mineral do(s) seguinte(s) VELM(s)/Substância "
                                   "que constam da Caracterização Legal: "),
                    {QStringLiteral("000003/1999 - FERRO")})};
    // Both figures are set to null together, because the row is about a reserve without any
    // figure; a single one left would not test that.
    QTest::newRow("no reserve figures under a concession")
        << QStringList{reserva("Massa_VolumeReservaMedida = NULL, Massa_VolumeReservaMineravel = NULL")}
        << QStringList{erro(kCorrelacao, figuras, {kLinhaTitulo + QStringLiteral(" - ") + kMinerio})};
    QTest::newRow("no reserve figures under a licence with plan")
        << QStringList{reserva("Massa_VolumeReservaMedida = NULL, Massa_VolumeReservaMineravel = NULL"), diploma(6)}
        << QStringList{aviso(kCorrelacao, figuras, {kLinhaTitulo + QStringLiteral(" - ") + kMinerio})};
    // The inferred 300 is enough for the check of the two rows above, whose message asks for a
    // measured, indicated or inferred reserve. It does not satisfy the next check, which wants the
    // measured or the mineable one, so the finding changes and becomes a warning even under a
    // concession.
    QTest::newRow("an inferred reserve only")
        << QStringList{reserva("Massa_VolumeReservaMedida = NULL, Massa_VolumeReservaMineravel = NULL, "
                               "Massa_VolumeReservaInferida = 300")}
        << QStringList{aviso(kCorrelacao,
                             QStringLiteral("Não há informação sobre Reserva Medida e/ou Lavrável da(s) seguinte(s) "
                                            "Mina(s)/VELM/Minério: "),
                             {kLinhaTitulo + QStringLiteral(" - ") + kMinerio})};
    // The reserve as built says that it was reassessed, and that is what makes the change of the
    // plan necessary. The finding lists mine and title without the ore.
    QTest::newRow("a reassessment without the plan's change")
        << QStringList{reserva("AlteracaoPAE = NULL")}
        << QStringList{aviso(
               kCorrelacao, QStringLiteral("Não há informação sobre Alteração do PAE da(s) seguinte(s) Mina(s)/VELM: "),
               {kLinhaTitulo})};
    // With no answer about the reassessment, that answer alone is asked for.
    QTest::newRow("no reassessment answer")
        << QStringList{reserva("ReavaliacaoReserva = NULL")}
        << QStringList{aviso(kCorrelacao,
                             QStringLiteral("Não há informação sobre Reavaliação de Reservas da(s) seguinte(s) "
                                            "Mina(s)/VELM: "),
                             {kLinhaTitulo})};
    // The same null as in the row above, under a licence: the question is not put there, so the
    // chapter stays "Ok".
    QTest::newRow("no reassessment answer where it is not asked")
        << QStringList{reserva("ReavaliacaoReserva = NULL"), diploma(5)} << QStringList{kOk};
    QTest::newRow("a reserve substance without KVT")
        << QStringList{daMina("tb_Recurso_Mineral_Substancia_KVT")}
        << QStringList{erro(kCorrelacao,
                            QStringLiteral("Não há correlação da(s) Substância(s) do ZEV com a(s) correspondente(s) no "
                                           "KVT da(s) seguinte(s) Mina(s)/VELM/Minério/Substância(s): "),
                            {kLinhaTitulo + QStringLiteral(" - ") + kMinerio + ferro})};
    // Substance 1 exists but is in none of the mine's reserves. Unlike the row with main substance
    // 0, the field is filled in, so the basic data pass and the correlation alone is at fault,
    // with the name and unit of the substance in its line.
    QTest::newRow("a main substance in no reserve")
        << QStringList{mina("IdSubstancia = 1")}
        << QStringList{erro(kCorrelacao, principal, {QStringLiteral("Mina Falha - OURO  (t)")})};
    QTest::newRow("no technician") << QStringList{daMina("tb_Mina_Minerador_Responsavel_Tecnico_Lavra")}
                                   << QStringList{aviso(kTecnico, QStringLiteral("Não há informação sobre Responsável "
                                                                                 "Técnico pela Lavra da(s) seguinte(s) "
                                                                                 "Mina(s): "))};
    QTest::newRow("a technician without ART")
        << QStringList{s("UPDATE tb_Mina_Minerador_Responsavel_Tecnico_Lavra SET ResponsavelTecnicoLavraNumeroART = "
                         "NULL WHERE IdMina = 2")}
        << QStringList{aviso(kTecnico,
                             QStringLiteral("Não há informação sobre CREA e/ou ART do(s) Responsável(is) Técnico(s) "
                                            "pela execução da Lavra/Mina abaixo: "),
                             {kLinhaTecnico})};
    // '4' stands for "Outra", which needs a description in a field of its own. The row below fills
    // that field and passes with the same '4'.
    QTest::newRow("another frequency unnamed")
        << QStringList{s("UPDATE tb_Mina_Minerador_Responsavel_Tecnico_Lavra SET "
                         "ResponsavelTecnicoLavraFrequenciaAssistencia = '4' WHERE IdMina = 2")}
        << QStringList{erro(kTecnico,
                            QStringLiteral("É necessário especificar a freqüência de assistência do(s) Responsável(is) "
                                           "Técnico(s) pela execução da Lavra/Mina, quando 'Outra': "),
                            {kLinhaTecnico})};
    QTest::newRow("another frequency named")
        << QStringList{s("UPDATE tb_Mina_Minerador_Responsavel_Tecnico_Lavra SET "
                         "ResponsavelTecnicoLavraFrequenciaAssistencia = '4', DescFreqAssistenciaOutros = 'Quinzenal' "
                         "WHERE IdMina = 2")}
        << QStringList{kOk};
    // The next command has no WHERE clause, as the technician is one person serving both mines.
    // Each finding therefore lists him twice, once per mine, with Mina Boa first.
    const QStringList doisTecnicos{QStringLiteral("123.456.789-09 - Técnico - Mina Boa"), kLinhaTecnico};
    // Profession 3 is "Outros". It asks for two further texts, the name of the profession and the
    // act that allows it, and each one missing is a finding of its own.
    QTest::newRow("the mines' technician of another profession, unnamed and without its act")
        << QStringList{s("UPDATE tb_Responsavel_Tecnico_Lavra SET IdProfissao = 3")}
        << QStringList{
               erro(kTecnico,
                    QStringLiteral("É necessário especificar a profissão vinculada ao sistema CONFEA/CREA's "
                                   "do(s) Responsável(is) Técnico(s) pela execução da Lavra/Mina, quando "
                                   "'Outros': "),
                    doisTecnicos),
               erro(kTecnico,
                    QStringLiteral("É necessário especificar o ato do CONFEA/CREA que autoriza a(s) categoria(s) "
                                   "a atuar(em) como Responsável(is) Técnico(s) pela execução da Lavra/Mina "
                                   "abaixo: "),
                    doisTecnicos)};

    // Production, CFEM, market, investments, labour, environment and costs.
    QTest::newRow("a reserve in activity without production")
        << QStringList{daMina("tb_Mov_Producao_Bruta_Producao")}
        << QStringList{erro(kMovimento,
                            QStringLiteral("Não há informação de Produção Bruta da(s) seguinte(s) Mina(s)/ VELM('s): "),
                            {kLinhaTitulo})};
    // The reserve correlates the substance with another KVT substance than the 2 inserted here, so
    // the pair in the movement has no counterpart. The line ends with the name of that KVT
    // substance, Manganês.
    QTest::newRow("a produced substance of another KVT than its reserve's")
        << QStringList{s("INSERT INTO tb_Mov_Producao_Bruta_Substancia_KVT (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                         "VELM, AnoVELM, IdMinerio, IdMunicipio, IdSubstancia, IdSubstanciaKVT, Percentual) VALUES "
                         "('11.222.333/0001-81', '2008', 2, '000002', '1999', 583, 2, 6, 2, 100)")}
        << QStringList{erro(kMovimento, kvtSemReserva, {kLinhaMovimento + ferro + QStringLiteral(" - Manganês")})};
    QTest::newRow("sales without CFEM")
        << QStringList{daMina("tb_CFEM_Grupo_Minerio_Detalhe")}
        << QStringList{aviso(QStringLiteral("NA TELA CFEM DA PRODUÇÃO BRUTA"),
                             QStringLiteral("Não há informação sobre CFEM da(s) seguinte(s) Mina(s)/VELM/Município/"
                                            "Minério que tiveram Movimentação de Produção Bruta - Venda e/ou Consumo "
                                            "e/ou Transferência para Transformação: "),
                             {kLinhaMovimento})};
    // The same deletion as in the row above, but a title of this kind is not asked for CFEM, so
    // nothing is found.
    QTest::newRow("sales without CFEM under a panning permit")
        << QStringList{daMina("tb_CFEM_Grupo_Minerio_Detalhe"), diploma(7)} << QStringList{kOk};
    // Deleting the row of sales is not the same as setting it to 0. Here the buyers are found to
    // have no sales and the average price is not questioned; the row "an average price without
    // sales" further down keeps a sale of 0 and gets the finding about the price instead. The ore
    // still leaves the mine by the transfer for transformation, so the distribution is still asked
    // for, and is there.
    QTest::newRow("buyers without sales")
        << QStringList{daMina("tb_Mov_Producao_Bruta_Venda")}
        << QStringList{
               aviso(kMovimento,
                     QStringLiteral("Há informação sobre Mercado Consumidor - Relação dos Principais Compradores "
                                    "da(s) Mina(s)/Minério indicadas abaixo. No entanto, o Total de Venda "
                                    "desta(s), em Movimentação de Produção Bruta, é Nulo: "),
                     {kLinhaMinerio})};
    // The mine sells 100, so the quantity bought reads as a percentage: 70 is below the 80 that
    // the message demands.
    QTest::newRow("buyers of 70 % of the sales")
        << QStringList{s("UPDATE tb_Mina_Mercado_Consumidor SET Quantidade = 70 WHERE IdMina = 2")}
        << QStringList{aviso(kCompradores,
                             QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Relação dos "
                                            "Principais Compradores da(s) seguinte(s) Mina(s)/Minério que tiveram "
                                            "Movimentação de Produção Bruta - Venda (pelo menos 80% da Quantidade "
                                            "Vendida deverá ser informada):"),
                             {kLinhaMinerio})};
    // Exactly 80 of 100 passes, so the limit belongs to the accepted side. A comparison that
    // demanded more than 80 % would fail here.
    QTest::newRow("buyers of 80 % of the sales")
        << QStringList{s("UPDATE tb_Mina_Mercado_Consumidor SET Quantidade = 80 WHERE IdMina = 2")} << QStringList{kOk};
    // In binary floating point 0.1 + 0.2 gives slightly more than 0.3, and 80 % of that is
    // slightly more than 0.24. A plain comparison would find the buyers short by a rounding error;
    // the check has to accept 0.24 as the full 80 %.
    QTest::newRow("buyers of 80 % of 0,1 t and 0,2 t sold")
        << QStringList{s("UPDATE tb_Mov_Producao_Bruta_Venda SET QtdVendaJan = 0.1, QtdVendaFev = 0.2 WHERE IdMina = "
                         "2"),
                       s("UPDATE tb_Mina_Mercado_Consumidor SET Quantidade = 0.24 WHERE IdMina = 2")}
        << QStringList{kOk};
    // 938.64 is exactly 80 % of 1173.30. The sum is built up from monthly amounts, which gives a
    // rounding error more than one place to creep in, and the limit still has to be met.
    QTest::newRow("buyers of 80 % of sales added up over the months")
        << QStringList{QStringLiteral("UPDATE tb_Mov_Producao_Bruta_Venda SET %1 WHERE IdMina = 2")
                           .arg(MesesDe1173("QtdVenda")),
                       s("UPDATE tb_Mina_Mercado_Consumidor SET Quantidade = 938.64 WHERE IdMina = 2")}
        << QStringList{kOk};
    // The rows by municipality go first and their parent rows second. Without a distribution, the
    // buyer's municipality has nothing to match either, so a warning about the buyers follows the
    // error.
    QTest::newRow("sales without distribution")
        << QStringList{daMina("tb_Mina_Distribuicao_Mercado_Consumidor_Municipio"),
                       daMina("tb_Mina_Distribuicao_Mercado_Consumidor")}
        << QStringList{
               erro(kDistribuicao,
                    QStringLiteral("Não há informação sobre Mercado Consumidor - Distribuição da(s) seguinte(s) "
                                   "Mina(s)/Minério que tiveram Movimentação de Produção Bruta - Venda e/ou "
                                   "Transferência para Transformação: "),
                    {kLinhaMinerio}),
               aviso(kCompradores, municipios, {kLinhaMinerio + QStringLiteral(" - Assis Brasil - AC")})};
    // A tenth below the limit is still too little, and here it is an error, whereas buyers below
    // their 80 % give a warning.
    QTest::newRow("distribution of 79,9 %")
        << QStringList{s("UPDATE tb_Mina_Distribuicao_Mercado_Consumidor_Municipio SET ParticipPercentualAproximada = "
                         "79.9 WHERE IdMina = 2")}
        << QStringList{erro(kDistribuicao,
                            QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Distribuição da(s) "
                                           "seguinte(s) Mina(s)/Minério que tiveram Movimentação de Produção Bruta - "
                                           "Venda e/ou Transferência para Transformação (pelo menos 80% da "
                                           "distribuição deverá ser informada): "),
                            {kLinhaMinerio})};
    // 0,1 + 64,1 + 15,8 added in binary floating point fall short of 80 by a rounding error.
    QTest::newRow("distribution of 80 % in three shares")
        << QStringList{s("UPDATE tb_Mina_Distribuicao_Mercado_Consumidor_Municipio SET ParticipPercentualAproximada = "
                         "0.1 WHERE IdMina = 2"),
                       s("INSERT INTO tb_Mina_Distribuicao_Mercado_Consumidor_Municipio (MineradorCPF_CNPJ, "
                         "AnoBaseZev, "
                         "IdMina, IdMinerio, IdPais, IdUF, IdNumRegistro, IdMunicipio, ParticipPercentualAproximada) "
                         "VALUES ('11.222.333/0001-81', '2008', 2, 583, 14, 'AC', 1002, 3, 64.1), "
                         "('11.222.333/0001-81', '2008', 2, 583, 14, 'AC', 1002, 4, 15.8)")}
        << QStringList{kOk};
    QTest::newRow("sales without sector consumption")
        << QStringList{daMina("tb_Mina_Consumo_Setorial")}
        << QStringList{erro(kDistribuicao,
                            QStringLiteral("Não há informação sobre Mercado Consumidor - Consumo Setorial da(s) "
                                           "seguinte(s) Mina(s)/Minério que tiveram Movimentação de Produção Bruta - "
                                           "Venda/Consumo/Transferência para Transformação: "),
                            {kLinhaMinerio})};
    QTest::newRow("sector consumption of 79,9 %")
        << QStringList{s("UPDATE tb_Mina_Consumo_Setorial SET PercentualConsumo = 79.9 WHERE IdMina = 2")}
        << QStringList{erro(kDistribuicao,
                            QStringLiteral("Não há informação suficiente sobre Mercado Consumidor - Consumo Setorial "
                                           "da(s) seguinte(s) Mina(s)/Minério que tiveram Movimentação de Produção "
                                           "Bruta - Venda/Consumo/Transferência para Transformação (pelo menos 80% do "
                                           "consumo setorial deverá ser informado): "),
                            {kLinhaMinerio})};
    // Having no buyers at all is an error, while naming too few of them, as in the row with 70 %,
    // is a warning.
    QTest::newRow("sales without buyers")
        << QStringList{daMina("tb_Mina_Mercado_Consumidor_Municipio"), daMina("tb_Mina_Mercado_Consumidor")}
        << QStringList{erro(kCompradores,
                            QStringLiteral("Não há informação sobre Mercado Consumidor - Relação dos Principais "
                                           "Compradores da(s) seguinte(s) Mina(s)/Minério que tiveram Movimentação de "
                                           "Produção Bruta - Venda: "),
                            {kLinhaMinerio})};
    // The buyer moves to municipality 3, Brasiléia, while the distribution stays as it was. The
    // line gives the buyer's municipality and state, not the mine's.
    QTest::newRow("a buyer's municipality outside the distribution")
        << QStringList{s("UPDATE tb_Mina_Mercado_Consumidor_Municipio SET IdMunicipio = 3 WHERE IdMina = 2")}
        << QStringList{aviso(kCompradores, municipios, {kLinhaMinerio + QStringLiteral(" - Brasiléia - AC")})};
    // Adds a country to the buyer instead of changing one, so the municipality already there goes
    // on matching the distribution and the country alone is found.
    QTest::newRow("a buyer's country outside the distribution")
        << QStringList{s(
               "INSERT INTO tb_Mina_Mercado_Consumidor_Pais (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdMinerio, "
               "CPF_CNPJ, IdPais) VALUES ('11.222.333/0001-81', '2008', 2, 583, '55.555.555/0001-55', 1)")}
        << QStringList{aviso(kCompradores,
                             QStringLiteral("O(s) País(es) informado(s) em Mercado Consumidor - Relação dos Principais "
                                            "Compradores da(s) seguinte(s) Mina(s)/Minério não estão relacionados em "
                                            "Mercado Consumidor - Distribuição: "),
                             {kLinhaMinerio + QStringLiteral(" - Afeganistão")})};
    QTest::newRow("no investment answer")
        << QStringList{mina("InvestimentoAnoBase = NULL")}
        << QStringList{erro(QStringLiteral("NA TELA INVESTIMENTOS"),
                            QStringLiteral("Não há informação sobre Investimento da(s) seguinte(s) Mina(s): "))};
    // Takes away what would give findings of its own once the movement is gone: buyers without
    // sales would be listed, as an earlier row shows. What remains is the missing workforce, in a
    // mine whose situation is 1, paralysed.
    QStringList semMovimento{situacao(1), daMina("tb_Mina_Minerador_Mao_Obra"),
                             daMina("tb_Mina_Mercado_Consumidor_Municipio"), daMina("tb_Mina_Mercado_Consumidor"),
                             daMina("tb_Mov_Producao_Bruta_Substancia")};
    // Adds a DELETE for every table named in unidades::kMovimentoBruto, so the row follows that
    // list when tables are added to it. These come after the substances deleted above.
    for (const QString& tabela : unidades::kMovimentoBruto)
        semMovimento << QStringLiteral("DELETE FROM %1 WHERE IdMina = 2").arg(tabela);
    QTest::newRow("a paralysed mine without movement nor workforce: a warning")
        << semMovimento << QStringList{aviso(kMaoObra, maoObra)};
    // The workforce alone is deleted here. With the movement still in place its lack is an error,
    // where the paralysed mine above got a warning with the same text.
    QTest::newRow("a mine with movement without workforce: an error")
        << QStringList{daMina("tb_Mina_Minerador_Mao_Obra")} << QStringList{erro(kMaoObra, maoObra)};
    // One null figure is enough for the workforce to count as missing: the message is the same as
    // for a mine without a workforce row, and nothing in it points to the cooperative members.
    QTest::newRow("a workforce without its cooperative members")
        << QStringList{s("UPDATE tb_Mina_Minerador_Mao_Obra SET QtdCooperativados = NULL WHERE IdMina = 2")}
        << QStringList{erro(kMaoObra, maoObra)};
    QTest::newRow("no environment")
        << QStringList{mina("ProgRecupAreasDegradadas = NULL")}
        << QStringList{erro(kMeioAmbiente,
                            QStringLiteral("Não há informação sobre Meio Ambiente da(s) seguinte(s) Mina(s): "))};
    // The licence has a message of its own and gives a warning; the recovery programme in the row
    // above stands for the whole environment screen and gives an error.
    QTest::newRow("no operating licence")
        << QStringList{mina("NumeroLicencaOperacao = NULL")}
        << QStringList{
               aviso(kMeioAmbiente,
                     QStringLiteral("Não há informação sobre Licença de Operação da(s) seguinte(s) Mina(s): "))};
    // IdCusto 1 is the cost of the ore produced and IdCusto 8, in the next two rows, its average
    // price. They are separate checks: the first looks at production, the second at sales.
    QTest::newRow("a produced ore without its cost")
        << QStringList{s(
               "UPDATE tb_Mina_Minerador_Grupo_Minerio_Custo SET Custo = NULL WHERE IdMina = 2 AND IdCusto = 1")}
        << QStringList{
               erro(kCustos,
                    QStringLiteral("Não há informação sobre Custo da(s) seguinte(s) Mina(s)/Minério que tiveram "
                                   "Movimentação de Produção Bruta - Produção: "),
                    {kLinhaMinerio})};
    // A price of 0 counts as no price. The row exists and is not null, so a check for null alone
    // would let it pass.
    QTest::newRow("sales at the average price 0")
        << QStringList{s("UPDATE tb_Mina_Minerador_Grupo_Minerio_Custo SET Custo = 0 WHERE IdMina = 2 AND IdCusto = 8")}
        << QStringList{erro(kCustos,
                            QStringLiteral("Não há informação sobre Preço Médio da(s) seguinte(s) Mina(s)/Minério que "
                                           "tiveram Movimentação de Produção Bruta - Venda: "),
                            {kLinhaMinerio})};
    // The reverse of the row above: the price is filled in and the sale is 0. The sale's row is
    // kept on purpose, as a deleted one gives another finding.
    QTest::newRow("an average price without sales")
        << QStringList{s("UPDATE tb_Mov_Producao_Bruta_Venda SET QtdVendaJan = 0 WHERE IdMina = 2")}
        << QStringList{erro(kCustos,
                            QStringLiteral("Há informação sobre Preço Médio da(s) seguinte(s) Mina(s)/Minério que não "
                                           "tiveram Movimentação de Produção Bruta - Venda: "),
                            {kLinhaMinerio})};
    // '-1' says that the cost is declared together with the beneficiation, so it has to be found
    // there. The line names the group of ores, Hematita, and not the ore that the other cost
    // findings give.
    QTest::newRow("a cost declared with the beneficiation, which no plant declares")
        << QStringList{s("UPDATE tb_Mina_Minerador_Grupo_Minerio SET CustoBeneficiamento = '-1' WHERE IdMina = 2")}
        << QStringList{erro(kCustos,
                            QStringLiteral("Não há informação sobre Custo da(s) seguinte(s) Mina(s)/Minério(s) que "
                                           "optaram por informá-lo de forma conjunta 'Lavra/Beneficiamento' quando do "
                                           "preenchimento do Módulo de Beneficiamento: "),
                            {QStringLiteral("Mina Falha - Hematita")})};
    // The three rows build on one another: owner, plant, and the plant's group of beneficiated
    // products. The last one names its keys and no cost, and with it in place the joint
    // declaration counts as answered.
    QTest::newRow("a cost declared with the beneficiation, which a plant declares")
        << QStringList{s("UPDATE tb_Mina_Minerador_Grupo_Minerio SET CustoBeneficiamento = '-1' WHERE IdMina = 2"),
                       s("INSERT INTO tb_Proprietario_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, "
                         "Nome) "
                         "VALUES ('11.222.333/0001-81', '2008', '11.222.333/0001-81', 'Dono')"),
                       s("INSERT INTO tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, "
                         "DescUsina) "
                         "VALUES ('11.222.333/0001-81', '2008', '11.222.333/0001-81', 1, 'Usina')"),
                       s("INSERT INTO tb_Usina_Grupo_Produto_Beneficiado (MineradorCPF_CNPJ, AnoBaseZev, "
                         "ProprietarioCPF_CNPJ, IdUsina, IdGrupoProdutoBeneficiado) VALUES ('11.222.333/0001-81', "
                         "'2008', '11.222.333/0001-81', 1, 1)")}
        << QStringList{kOk};
}

void TestCriticasLavra::criticas()
{
    QFETCH(QStringList, comandos);
    QFETCH(QStringList, esperadas);
    // Both mines are in the report before the commands run, as nearly all of them change rows of
    // Mina Falha that have to exist by then.
    CriaMinaCompleta(RelatorioTeste(kChave), kFalha);
    executa(comandos);
    // The complete list is compared, in order. A second finding set off by the same defect, or one
    // about Mina Boa, fails the row just as a missing one does.
    QCOMPARE(lavra(), esperadas);
}

// The KVT correlation asked of a movement line's substance whose reserve is correlated. The movement screen keeps a
// line's correlation only while no ore leaves the mine (each of its five destinations adds up to nothing over the
// year, to the hundredths it shows) and drops it on every other line; Mina Falha's line sells and transfers for
// transformation, so it holds none, and only a line with nothing leaving may be asked for one.
void TestCriticasLavra::correlacaoKvt_data()
{
    QTest::addColumn<QStringList>("comandos");
    QTest::addColumn<bool>("pedida");
    // The two destinations that Mina Falha has as built. A row that wants another destination, or
    // none, has to remove both, or the ore would still be leaving the mine.
    const QString semVenda = QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Venda WHERE IdMina = 2");
    const QString semTransformacao =
        QStringLiteral("DELETE FROM tb_Mov_Producao_Bruta_Transf_Transformacao WHERE IdMina = 2");
    // Adds 50 in January to one destination; "QtdConsumo" becomes the column QtdConsumoJan. Title,
    // municipality and ore are those of Mina Falha's movement line, since an amount under other
    // keys would belong to another line.
    const auto destino = [](const char* tabela, const char* quantidade) {
        return QStringLiteral(
                   "INSERT INTO %1 (MineradorCPF_CNPJ, AnoBaseZev, IdMina, VELM, AnoVELM, IdMunicipio, "
                   "IdMinerio, %2Jan) VALUES ('11.222.333/0001-81', '2008', 2, '000002', '1999', 2, 583, 50)")
            .arg(QLatin1String(tabela), QLatin1String(quantidade));
    };
    // The amount is passed as text and goes into the SQL as written, so that 0.004 and 0.005 reach
    // the database in just that form.
    const auto venda = [](const char* quantidade) {
        return QStringLiteral("UPDATE tb_Mov_Producao_Bruta_Venda SET QtdVendaJan = %1 WHERE IdMina = 2")
            .arg(QLatin1String(quantidade));
    };
    QTest::newRow("sold and transferred for transformation") << QStringList{} << false;
    QTest::newRow("sold") << QStringList{semTransformacao} << false;
    QTest::newRow("transferred for transformation") << QStringList{semVenda} << false;
    QTest::newRow("treated at the mine") << QStringList{semVenda, semTransformacao,
                                                        destino("tb_Mov_Producao_Bruta_Tratamento", "QtdTratamento")}
                                         << false;
    QTest::newRow("consumed at the mine")
        << QStringList{semVenda, semTransformacao, destino("tb_Mov_Producao_Bruta_Consumo", "QtdConsumo")} << false;
    QTest::newRow("transferred for treatment")
        << QStringList{semVenda, semTransformacao,
                       destino("tb_Mov_Producao_Bruta_Transf_Tratamento", "QtdTransfTratamento")}
        << false;
    QTest::newRow("nothing leaves the mine") << QStringList{semVenda, semTransformacao} << true;
    // The rows of both destinations stay but add up to 0, and that counts as nothing leaving. What
    // decides is the amount, not whether a row exists.
    QTest::newRow("destinations of nothing")
        << QStringList{venda("0"), QStringLiteral("UPDATE tb_Mov_Producao_Bruta_Transf_Transformacao SET "
                                                  "QtdTransfTransformacaoJan = 0 WHERE IdMina = 2")}
        << true;
    // 0.004 shows as 0.00 in hundredths, so for the check nothing was sold and the correlation is
    // asked for.
    QTest::newRow("a sale below the hundredths") << QStringList{venda("0.004"), semTransformacao} << true;
    // 0.005 rounds up to 0.01, the smallest sale that counts. Together with the row above this
    // fixes the limit at half a hundredth.
    QTest::newRow("a sale of half a hundredth") << QStringList{venda("0.005"), semTransformacao} << false;
    // The same state as "nothing leaves the mine", which is asked for the correlation; the row
    // inserted here supplies it, so the request goes away.
    QTest::newRow("nothing leaves the mine, the substance correlated")
        << QStringList{semVenda, semTransformacao,
                       QStringLiteral(
                           "INSERT INTO tb_Mov_Producao_Bruta_Substancia_KVT (MineradorCPF_CNPJ, AnoBaseZev, "
                           "IdMina, VELM, AnoVELM, IdMinerio, IdMunicipio, IdSubstancia, IdSubstanciaKVT, "
                           "Percentual) VALUES ('11.222.333/0001-81', '2008', 2, '000002', '1999', 583, 2, "
                           "6, 1, 100)")}
        << false;
}

void TestCriticasLavra::correlacaoKvt()
{
    QFETCH(QStringList, comandos);
    QFETCH(bool, pedida);
    CriaMinaCompleta(RelatorioTeste(kChave), kFalha);
    executa(comandos);
    // The text is searched for in full because other KVT messages share much of its wording; the
    // one about reserves, for example, differs from it only after the word "KVT".
    const QString mensagem = QStringLiteral(
        "Não há correlação da(s) Substância(s) do ZEV com a(s) correspondente(s) no KVT na Movimentação de Produção "
        "Bruta da(s) seguinte(s) Mina(s)/VELM/Município/Minério/Substância(s): ");
    QStringList pedidas;
    // These commands also set off findings that are not under test, such as buyers without sales,
    // so just the ones with this message are kept. The loop variable hides the function achado()
    // inside the loop; erro() below still reaches it.
    for (const QString& achado : lavra())
        if (achado.contains(mensagem))
            pedidas << achado;
    // Where a correlation is asked for, exactly one finding is expected, and its line has to be
    // that of Mina Falha's movement followed by the substance.
    QCOMPARE(pedidas, pedida ? QStringList{erro(kMovimento, mensagem, {kLinhaMovimento + QStringLiteral(" - FERRO")})}
                             : QStringList());
}

void TestCriticasLavra::umaMina_data()
{
    QTest::addColumn<QStringList>("comandos");
    QTest::addColumn<QStringList>("esperadas");
    const auto s = [](const char* comando) { return QString::fromUtf8(comando); };
    const QString linha = QStringLiteral("\r=> Mina Boa.");
    QTest::newRow("complete") << QStringList{} << QStringList{kOk};
    // With one mine in the report the commands can do without a WHERE on the mine. The two mine
    // rows for this defect also expect a warning, so a report of one mine must not give another
    // status.
    QTest::newRow("no polygon: a warning, whatever its title")
        << QStringList{s("DELETE FROM tb_Coordenada_Geografica_Mina WHERE Central = 'N'"),
                       s("UPDATE tb_VELM_Minerador SET IdDiplomaLegal = 5")}
        << QStringList{
               QStringLiteral("Aviso|Lavra|") + kDadosBasicos +
               QStringLiteral("\r\rNão há informação sobre Coordenadas Geográficas da(s) seguinte(s) Mina(s): ") +
               linha};
    QTest::newRow("no mean coordinate under a concession: an error")
        << QStringList{s("DELETE FROM tb_Coordenada_Geografica_Mina WHERE Central = 'S'")}
        << QStringList{QStringLiteral("Erro|Lavra|") + kDadosBasicos +
                       QStringLiteral("\r\rNão há informação sobre Coordenada Média da(s) seguinte(s) Mina(s): ") +
                       linha};
    // Differs from the row above in the title's kind alone: what is an error under a concession
    // becomes a warning under a licence.
    QTest::newRow("no mean coordinate under a licence: a warning")
        << QStringList{s("DELETE FROM tb_Coordenada_Geografica_Mina WHERE Central = 'S'"),
                       s("UPDATE tb_VELM_Minerador SET IdDiplomaLegal = 5")}
        << QStringList{QStringLiteral("Aviso|Lavra|") + kDadosBasicos +
                       QStringLiteral("\r\rNão há informação sobre Coordenada Média da(s) seguinte(s) Mina(s): ") +
                       linha};
    // As the report of two such mines gives it: the concession's coordinate is missing whatever the licence.
    QTest::newRow("no mean coordinate under a concession and a licence: an error")
        << QStringList{s("DELETE FROM tb_Coordenada_Geografica_Mina WHERE Central = 'S'")}
        << QStringList{QStringLiteral("Erro|Lavra|") + kDadosBasicos +
                       QStringLiteral("\r\rNão há informação sobre Coordenada Média da(s) seguinte(s) Mina(s): ") +
                       linha};
}

void TestCriticasLavra::umaMina()
{
    QFETCH(QStringList, comandos);
    QFETCH(QStringList, esperadas);
    // The name of the row decides whether the mine gets a second title. "and a licence" occurs in
    // one name only, as the row before it says "under a licence"; renaming that row without
    // changing this text would leave the mine with its concession alone. The title is added before
    // the commands run.
    if (QByteArray(QTest::currentDataTag()).contains("and a licence"))
        segundoTitulo(1, QStringLiteral("000009"), 5);
    executa(comandos);
    QCOMPARE(lavra(), esperadas);
}

void TestCriticasLavra::minaRepetida()
{
    // Rows of mines 1, 1, 2, 1 under kind 0 list three lines; other kinds list every row.
    const auto linha = [](const QString& mina) {
        // A record put together by hand, so that the listing can be tested without a query. The
        // fields are appended before setValue(), which needs them to be there.
        QSqlRecord r;
        r.append(QSqlField(QStringLiteral("DescMina"), QMetaType(QMetaType::QString)));
        r.append(QSqlField(QStringLiteral("DescMinerio"), QMetaType(QMetaType::QString)));
        r.setValue(0, mina);
        r.setValue(1, QStringLiteral("Ouro"));
        return r;
    };
    const QStringList minas{QStringLiteral("Mina 1"), QStringLiteral("Mina 1"), QStringLiteral("Mina 2"),
                            QStringLiteral("Mina 1")};
    for (const int pesquisa : {0, 1}) {
        // A new listing for each kind, since it remembers the mine it met last. One carried over
        // from kind 0 would begin kind 1 with "Mina 1" in its memory.
        const Listagem listagem = ListagemLavra();
        QStringList listadas;
        for (const QString& mina : minas)
            if (const auto texto = listagem(pesquisa, linha(mina)))
                listadas << *texto;
        // Under kind 0 the second "Mina 1" is dropped because it follows the first directly; the
        // last one is listed again, as "Mina 2" came between. Only neighbours are merged. Under
        // kind 1 the repeated line stays and shows the ore as well.
        QCOMPARE(listadas,
                 pesquisa == 0
                     ? QStringList({QStringLiteral("Mina 1"), QStringLiteral("Mina 2"), QStringLiteral("Mina 1")})
                     : QStringList({QStringLiteral("Mina 1 - Ouro"), QStringLiteral("Mina 1 - Ouro"),
                                    QStringLiteral("Mina 2 - Ouro"), QStringLiteral("Mina 1 - Ouro")}));
    }
    // A kind of no line, an empty field and a title without number.
    QSqlRecord titulo;
    // VELM is appended but gets no value, so it stays null while the year is set.
    titulo.append(QSqlField(QStringLiteral("VELM"), QMetaType(QMetaType::QString)));
    titulo.append(QSqlField(QStringLiteral("AnoVELM"), QMetaType(QMetaType::QString)));
    titulo.setValue(1, QStringLiteral("1999"));
    // No value means that the row adds no line, which is not the same as adding an empty one.
    QCOMPARE(LinhaMina(4, titulo), std::optional<QString>());
    QCOMPARE(LinhaMina(18, titulo), std::optional<QString>());
    // The null number turns into empty text before the slash, and the line is still given.
    QCOMPARE(LinhaMina(5, titulo), std::optional<QString>(QStringLiteral("/1999")));
}

void TestCriticasLavra::avisosDaEntrega()
{
    CriaMinaCompleta(RelatorioTeste(kChave), kFalha);
    // Two defects of different status in one report: the missing licence is a warning and the
    // missing investment an error, so the two can be told apart in what is stored.
    executa({QStringLiteral("UPDATE tb_Mina_Minerador SET NumeroLicencaOperacao = NULL, InvestimentoAnoBase = NULL "
                            "WHERE IdMina = 2")});
    // The findings are the same kind of list as in a run that is no delivery, with the error in
    // it. The difference lies in the table of warnings read below.
    const QStringList achados = lavra(true);
    QCOMPARE(achados.size(), 2);
    // Only the warning is stored, under the chapter's number.
    QCOMPARE(Linhas(QStringLiteral("SELECT Modulo, Aviso FROM tb_Avisos")),
             QStringList{QStringLiteral("2|NA TELA MEIO AMBIENTE\r\rNão há informação sobre Licença de Operação da(s) "
                                        "seguinte(s) Mina(s): \r=> Mina Falha.")});
}

void TestCriticasLavra::semLavraParaAgua()
{
    // Without a WHERE clause the command turns the title's substance into mineral water. Mina Boa
    // itself stays in the tables, so it is the substances of the titles that decide whether the
    // chapter runs.
    executa({QStringLiteral("UPDATE tb_Substancia_VELM_Minerador SET IdSubstancia = 4")});
    // An empty list, not kOk: the chapter does not report itself as passed, it does not appear.
    QCOMPARE(lavra(), QStringList());
}

// The class is declared in this source file, so the moc file included after it has to carry its
// name; without that include the meta-object code of Q_OBJECT would be lacking and the program
// would not link.
QTEST_MAIN(TestCriticasLavra)
#include "tst_criticaslavra.moc"
