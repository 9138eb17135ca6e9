// A raw-production movement line read from the database: every monthly figure lands in its own column and month,
// whatever tables hold a row; the head row's values and Nulls; the substances; a line that is not stored. The
// lists of the movement screen: the stored lines, the lists for showing a line, and the choice of a new line
// offering only combinations without a stored line. The same line of the other report never shows through.
#include "BaseProducaoBruta.h"
#include "ProgramaTeste.h"
#include "core/ComandosDados.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

namespace {

using F = FiguraMensal;

// Ties a monthly table to the figures it stores, so that the rows written and the values expected
// come from the same description.
struct Mensal {
    QString tabela;
    QList<F> figuras;
};

// Sales, consumption and transfers to transformation keep a quantity and a value; the other three
// tables keep a quantity only. mesesPorTabela writes and checks from this list, so a monthly table
// missing here goes unchecked.
const QList<Mensal> kMensais{
    {QStringLiteral("tb_Mov_Producao_Bruta_Producao"), {F::QtdProducao}},
    {QStringLiteral("tb_Mov_Producao_Bruta_Venda"), {F::QtdVenda, F::ValorVenda}},
    {QStringLiteral("tb_Mov_Producao_Bruta_Tratamento"), {F::QtdTratamento}},
    {QStringLiteral("tb_Mov_Producao_Bruta_Consumo"), {F::QtdConsumo, F::ValorConsumo}},
    {QStringLiteral("tb_Mov_Producao_Bruta_Transf_Tratamento"), {F::QtdTransfTratamento}},
    {QStringLiteral("tb_Mov_Producao_Bruta_Transf_Transformacao"),
     {F::QtdTransfTransformacao, F::ValorTransfTransformacao}},
};

// Adds no ORDER BY, so the comparisons below also check the order the statement itself gives.
QStringList Resultado(const ConsultaLista& consulta)
{
    QStringList linhas;
    for (const QStringList& l : linhasEmTexto(Conexao(), consulta.sql, consulta.valores))
        linhas << l.join(u'|');
    return linhas;
}

// A list read by groups, whole: the rows of each group in the groups' order, each without its row id.
QStringList LinhasDaLista(const ConsultaPorGrupos& lista)
{
    QStringList linhas;
    for (const QStringList& g : linhasEmTexto(Conexao(), lista.grupos.sql, lista.grupos.valores)) {
        // The values are bound by position: first the statement's own, then the group's two
        // columns, the second as a number, and a final 0. The list is copied for each group;
        // appending to a shared one would pile up the values of earlier groups.
        const QVariantList valores = QVariantList(lista.linhas.valores) << g.at(0) << g.at(1).toInt() << 0;
        for (const QStringList& l : linhasEmTexto(Conexao(), lista.linhas.sql, valores))
            linhas << l.mid(1).join(u'|');
    }
    return linhas;
}

// Takes the "UF - name" text from the catalogue, so the expected lists do not repeat municipality
// names. An unknown id gives an empty text, because value(0) does not fail on an empty list.
QString Municipio(qint64 id)
{
    return Resultado(
               {QStringLiteral("SELECT IdUF || ' - ' || DescMunicipio FROM tb_Municipio WHERE IdMunicipio = ?"), {id}})
        .value(0);
}

// Reads a line, by default the one stored by the base data. An empty result stands for a line that
// is not stored; when the read itself fails, a warning with the database's message is printed as
// well, which tells the two apart in the log.
std::optional<MovimentoProducaoBruta> Le(const ChaveRelatorio& r, const LinhaMovimento& linha = LinhaGravada())
{
    std::optional<MovimentoProducaoBruta> dados;
    QSqlError erro;
    if (!LeMovimentoProducaoBruta(r, linha, dados, &erro))
        qWarning() << erro.text();
    return dados;
}

} // namespace

// Each case starts from the rows of BaseProducaoBruta, renewed by init for each function and data
// row. The tests add or change rows on top of them, so a change to the base data alters the
// expected lists here.
class TstMovimentoProducaoBruta : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void mesesPorTabela_data();
    void mesesPorTabela();
    void cabeca_data();
    void cabeca();
    void substancias();
    void linhaNaoGravada_data();
    void linhaNaoGravada();
    void processo_data();
    void processo();
    void unidades();
    void linhasGravadas();
    void ordemDaLista();
    void listasDaLinhaMostrada();
    void escolhaDeNovaLinha();
    void substanciasOferecidas();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstMovimentoProducaoBruta::init()
{
    // Made before BaseProducaoBruta runs, and destroyed in cleanup, so each data row gets a
    // program object of its own.
    m_programa = std::make_unique<ProgramaTeste>();
    BaseProducaoBruta();
}

void TstMovimentoProducaoBruta::cleanup()
{
    m_programa.reset();
}

void TstMovimentoProducaoBruta::mesesPorTabela_data()
{
    QTest::addColumn<QStringList>("tabelas");
    // No monthly table has a row for the line, yet the line exists through its head row. The read
    // must give zeros and not an empty result.
    QTest::newRow("nenhuma") << QStringList{};
    QTest::newRow("só vendas") << QStringList{QStringLiteral("tb_Mov_Producao_Bruta_Venda")};
    QTest::newRow("produção e transferências") << QStringList{
        QStringLiteral("tb_Mov_Producao_Bruta_Producao"), QStringLiteral("tb_Mov_Producao_Bruta_Transf_Tratamento"),
        QStringLiteral("tb_Mov_Producao_Bruta_Transf_Transformacao")};
    // Built from kMensais and not written out, so a table added there enters this case by itself.
    QStringList todas;
    for (const Mensal& m : kMensais)
        todas << m.tabela;
    QTest::newRow("todas") << todas;
}

void TstMovimentoProducaoBruta::mesesPorTabela()
{
    QFETCH(QStringList, tabelas);
    // The other report holds every table of the same line, with other figures.
    for (const Mensal& m : kMensais) {
        // R2 is filled in each case, also for the tables R1 lacks. A read that left out part of
        // the report's key would then find figures where zeros are expected.
        LinhaMensal(R2, m.tabela, m.figuras);
        if (tabelas.contains(m.tabela))
            LinhaMensal(R1, m.tabela, m.figuras);
    }

    const auto dados = Le(R1);
    QVERIFY(dados);
    // Each figure is checked month by month, so a value in a neighbouring column or month is
    // noticed. QCOMPARE compares doubles with a relative tolerance, which shrinks to nothing
    // beside 0.0: for a table without a row only a true zero passes.
    for (const Mensal& m : kMensais)
        for (const F f : m.figuras)
            for (int mes = 0; mes < kMeses; ++mes)
                QCOMPARE(dados->meses[f][static_cast<size_t>(mes)],
                         tabelas.contains(m.tabela) ? ValorFixo(R1, f, mes) : 0.0);
    // The year's total adds the twelve months: 12 * 7000.25 is 84003, and with the 660 the sum is
    // 84663.
    if (tabelas.contains(QStringLiteral("tb_Mov_Producao_Bruta_Venda")))
        QCOMPARE(dados->meses.total(F::ValorVenda), 12 * 7000.25 + 660);
}

void TstMovimentoProducaoBruta::cabeca_data()
{
    QTest::addColumn<QVariantList>("colunas"); // as stored: the six columns after the key
    QTest::addColumn<QString>("esperado");
    // The values follow the order of the UPDATE in cabeca. The fourth one is a real minus sign
    // that was stored; in the other places of the expected texts "-" stands for Null.
    QTest::newRow("valores") << QVariantList{1234.5, 10.25, 2, QStringLiteral("-"), QStringLiteral("-1"), 1}
                             << QStringLiteral("1234.5|10.25|2|-|-1|sim");
    QTest::newRow("nulos") << QVariantList{QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}
                           << QStringLiteral("-|-|-|-|-|-");
    // Tells zero from Null: a stock of 0 gives "0" and the land flag 0 gives "não", where Null
    // would give "-". The sign holding one blank has to come back as that blank, neither trimmed
    // nor turned into Null.
    QTest::newRow("terreno próprio, sinal em branco")
        << QVariantList{0, QVariant(), QVariant(), QStringLiteral(" "), QStringLiteral("0"), 0}
        << QStringLiteral("0|-|-| |0|não");
}

void TstMovimentoProducaoBruta::cabeca()
{
    QFETCH(QVariantList, colunas);
    QFETCH(QString, esperado);
    // The six values come first and the declarant last, matching the order of the placeholders.
    // The condition names only the declarant, so any head row stored under it is changed.
    executa(Conexao(),
            QStringLiteral("UPDATE tb_Mov_Producao_Bruta_Minerio SET EstoqueInicial = ?, EstoqueFinal = ?, "
                           "AjusteEstoque = ?, SinalAjusteEstoque = ?, VendaBrutaMinerio = ?, "
                           "ProduzidoTerrenoTerceiro = ? WHERE MineradorCPF_CNPJ = ?"),
            colunas + QVariantList{R1.declarante});
    const auto dados = Le(R1);
    QVERIFY(dados);
    // QString::number writes six significant digits by default, so a test value with more of them
    // would not come back as typed.
    const auto numero = [](const std::optional<double>& v) { return v ? QString::number(*v) : QStringLiteral("-"); };
    // Null is asked about first; reading the value of an empty optional is undefined.
    const QString terreno = !dados->produzidoTerrenoTerceiro   ? QStringLiteral("-")
                            : *dados->produzidoTerrenoTerceiro ? QStringLiteral("sim")
                                                               : QStringLiteral("não");
    QCOMPARE(QStringList({numero(dados->estoqueInicial), numero(dados->estoqueFinal), numero(dados->ajusteEstoque),
                          dados->sinalAjusteEstoque.value_or(QStringLiteral("-")),
                          dados->vendaBrutaMinerio.value_or(QStringLiteral("-")), terreno})
                 .join(u'|'),
             esperado);
}

void TstMovimentoProducaoBruta::substancias()
{
    const QString sql = QStringLiteral("INSERT INTO tb_Mov_Producao_Bruta_Substancia (MineradorCPF_CNPJ, AnoBaseZev, "
                                       "IdMina, VELM, AnoVELM, IdMunicipio, IdMinerio, IdSubstancia, Teor, Contido) "
                                       "VALUES (?, ?, 1, ?, ?, 1, ?, ?, ?, ?)");
    // The two substances are stored in the opposite order to the one expected below, so the read
    // has to sort them and not hand them over as they were inserted.
    executa(Conexao(), sql, {R1.declarante, R1.anoBase, kTitulo1, kAno, kMinerioT, kSubstanciaGrama, 2.5, 12.75});
    // A content or grade that is Null must stay without a value; 0 would claim a measurement.
    executa(Conexao(), sql,
            {R1.declarante, R1.anoBase, kTitulo1, kAno, kMinerioT, kSubstanciaPercentual, QVariant(), QVariant()});
    // Same mine, title, place and ore, but the other report: substance 40103 must not appear in
    // the result.
    executa(Conexao(), sql, {R2.declarante, R2.anoBase, kTitulo1, kAno, kMinerioT, 40103, 1, 1});
    const auto dados = Le(R1);
    QVERIFY(dados);
    QCOMPARE(dados->substancias, (QList<SubstanciaMovimento>{{kSubstanciaPercentual, std::nullopt, std::nullopt},
                                                             {kSubstanciaGrama, 2.5, 12.75}}));
}

void TstMovimentoProducaoBruta::linhaNaoGravada_data()
{
    QTest::addColumn<LinhaMovimento>("linha");
    // Each case changes one part of the stored line's key. l is set back to LinhaGravada before
    // the next change, otherwise the differences would add up and no longer show which part was
    // ignored.
    LinhaMovimento l = LinhaGravada();
    l.idMunicipio = 2;
    QTest::newRow("outro município") << l;
    l = LinhaGravada();
    l.velm = kTitulo2;
    QTest::newRow("outro processo") << l;
    l = LinhaGravada();
    l.idMinerio = kMinerioSemUnidade;
    QTest::newRow("outro minério") << l;
}

void TstMovimentoProducaoBruta::linhaNaoGravada()
{
    QFETCH(LinhaMovimento, linha);
    // Monthly rows without a head row do not make a line.
    LinhaMensal(R1, QStringLiteral("tb_Mov_Producao_Bruta_Producao"), {F::QtdProducao}, linha);
    QVERIFY(!Le(R1, linha));
    // The stored line still reads, so the empty result above comes from the changed key. The last
    // check keeps the line and changes the declarant instead.
    QVERIFY(Le(R1));
    QVERIFY(!Le({QStringLiteral("33.333.333/0001-33"), QStringLiteral("2008")}));
}

void TstMovimentoProducaoBruta::processo_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("velm");
    QTest::addColumn<QString>("ano");
    // The process text is split at the slash and loses its dot: "123.456/2001" gives 123456 and
    // 2001.
    QTest::newRow("forma das listas") << QStringLiteral("123.456/2001") << QStringLiteral("123456")
                                      << QStringLiteral("2001");
    // The number is kept as text; as an integer 000001 would become 1 and no longer match the
    // stored key.
    QTest::newRow("zeros à esquerda") << QStringLiteral("000.001/1999") << QStringLiteral("000001")
                                      << QStringLiteral("1999");
    // A text in another form is not guessed at: number and year both stay empty, although the
    // digits could be read.
    QTest::newRow("sem ponto") << QStringLiteral("123456/2001") << QString() << QString();
    QTest::newRow("vazio") << QString() << QString() << QString();
}

void TstMovimentoProducaoBruta::processo()
{
    QFETCH(QString, texto);
    QFETCH(QString, velm);
    QFETCH(QString, ano);
    const LinhaMovimento l = LinhaMovimento::doProcesso(3, texto, 4, 5);
    QCOMPARE(l, (LinhaMovimento{3, velm, ano, 4, 5}));
    // The way back is checked only where the text was understood; the others have no number to
    // build it from.
    if (!velm.isEmpty())
        QCOMPARE(l.processo(), texto);
}

void TstMovimentoProducaoBruta::unidades()
{
    UnidadesSubstancia u;
    QVERIFY(LeUnidadesSubstancia(kSubstanciaGrama, u));
    QCOMPARE(u, (UnidadesSubstancia{QStringLiteral("g/t"), QStringLiteral("g"), QStringLiteral("kg")}));
    // u still holds the units of the previous substance. An unknown id is a successful read that
    // must clear them, or the old units would be shown for the new id.
    QVERIFY(LeUnidadesSubstancia(99999, u));
    QCOMPARE(u, UnidadesSubstancia{});

    // "x" is a value no read should leave behind, so both the found unit and the empty one have to
    // be written by the function.
    QString unidade = QStringLiteral("x");
    QVERIFY(LeUnidadeMinerio(kMinerioT, unidade));
    QCOMPARE(unidade, QStringLiteral("t"));
    QVERIFY(LeUnidadeMinerio(kMinerioSemUnidade, unidade));
    QCOMPARE(unidade, QString());

    // The screen's one read of the catalogue: names, units and symbol; an id the catalogue lacks is left out.
    executa(Conexao(), QStringLiteral("UPDATE tb_Substancia SET Simbolo = 'Au' WHERE IdSubstancia = ?"),
            {kSubstanciaGrama});
    // The symbol 'Au' has just been set, after the first comparisons, whose expected units leave
    // the symbol empty. This order has to stay.
    QHash<qint64, SubstanciaCatalogo> catalogo;
    QVERIFY(LeSubstanciasCatalogo({kSubstanciaGrama, 99999, kSubstanciaPercentual}, catalogo));
    // Three ids are asked for and two entries come back; the unknown one does not get an entry
    // with empty texts.
    QCOMPARE(catalogo.size(), 2);
    QCOMPARE(catalogo.value(kSubstanciaGrama).descricao, QStringLiteral("Ouro"));
    QCOMPARE(
        catalogo.value(kSubstanciaGrama).unidades,
        (UnidadesSubstancia{QStringLiteral("g/t"), QStringLiteral("g"), QStringLiteral("kg"), QStringLiteral("Au")}));
    QCOMPARE(catalogo.value(kSubstanciaPercentual).unidades.teor, QStringLiteral("%"));
    // Asking for no id succeeds and empties the hash, so entries from an earlier call cannot
    // remain.
    QVERIFY(LeSubstanciasCatalogo({}, catalogo));
    QVERIFY(catalogo.isEmpty());
}

void TstMovimentoProducaoBruta::linhasGravadas()
{
    // A final stock on the base line makes it tell apart from the second line, which gets none and
    // shows NULL in the same column.
    executa(Conexao(),
            QStringLiteral("UPDATE tb_Mov_Producao_Bruta_Minerio SET EstoqueFinal = 7 WHERE MineradorCPF_CNPJ = ?"),
            {R1.declarante});
    RelatorioTeste(R1).linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"),
                             ValoresLinha({2, kTitulo2, kAno, 2, kMinerioSemUnidade}));
    // The text compared begins with mine, process, municipality, ore, year, final stock and mine
    // number. startsWith leaves the columns after these open; ordemDaLista uses two of them.
    const QStringList linhas = LinhasDaLista(ConsultaLinhasMovimento(R1));
    QCOMPARE(linhas.size(), 2);
    // Mines in the order of their names; the ore's unit after two blanks, "-" when it has none.
    QVERIFY(linhas.at(0).startsWith(QStringLiteral("Mina d'Oeste|000.001/1999|") +
                                    Municipio(1).section(QStringLiteral(" - "), 1) +
                                    QStringLiteral("|Minério d'Ouro  (t)|2008|7|1|")));
    // section from part 1 on drops the state before the first " - " and keeps the rest, so a name
    // that itself contained " - " would stay whole.
    QVERIFY(linhas.at(1).startsWith(QStringLiteral("Mina Dois|000.002/1999|") +
                                    Municipio(2).section(QStringLiteral(" - "), 1) +
                                    QStringLiteral("|Cascalho  (-)|2008|NULL|2|")));
}

// The list's order, as the data command of the stored lines gives it: mines by name in the collation (no name
// first, equal names together), then each line's process, then the order they were stored in.
void TstMovimentoProducaoBruta::ordemDaLista()
{
    const RelatorioTeste rel(R1);
    // Mine 3 repeats the name of mine 1 in lower case, mine 5 repeats that of mine 2 exactly, mine
    // 4 begins with an accented letter and mine 6 has no name. Each of them puts one rule of the
    // order to the test.
    for (const auto& [mina, nome] :
         {std::pair{3, QVariant(QStringLiteral("mina d'oeste"))}, std::pair{4, QVariant(QStringLiteral("Água Branca"))},
          std::pair{5, QVariant(QStringLiteral("Mina Dois"))}, std::pair{6, QVariant()}})
        rel.linha(QStringLiteral("tb_Mina_Minerador"),
                  {{QStringLiteral("IdMina"), mina}, {QStringLiteral("DescMina"), nome}});
    // Mine 9 has no row.
    const QList<LinhaMovimento> gravadas{{5, kTitulo2, kAno, 1, kMinerioT}, {2, kTitulo2, kAno, 2, kMinerioSemUnidade},
                                         {2, kTitulo1, kAno, 1, kMinerioT}, {9, kTitulo2, kAno, 1, kMinerioT},
                                         {6, kTitulo1, kAno, 3, kMinerioT}, {4, kTitulo2, kAno, 1, kMinerioSemUnidade},
                                         {3, kTitulo1, kAno, 1, kMinerioT}, {5, kTitulo1, kAno, 4, kMinerioSemUnidade},
                                         {2, kTitulo2, kAno, 1, kMinerioT}, {1, kTitulo2, kAno, 1, kMinerioSemUnidade}};
    // Stored in a mixed order on purpose, since the storing order is the last criterion and must
    // not agree with the others.
    for (const LinhaMovimento& l : gravadas)
        rel.linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"), ValoresLinha(l));

    // Each row is cut down to mine number, process number and municipality, which are parts 6, 11
    // and 8 of the joined text. A new column in the statement before them would shift these
    // positions.
    QStringList lista;
    for (const QString& l : LinhasDaLista(ConsultaLinhasMovimento(R1))) {
        const QStringList c = l.split(u'|');
        lista << c.at(6) + u' ' + c.at(11) + u' ' + c.at(8);
    }
    // The nameless mines 6 and 9 form one group, sorted by process. Água Branca comes before the
    // names with M. Mines 2 and 5 share a name, so their lines mix: process 000001 first, then
    // 000002 in storing order, 5 before 2. Mine 3 differs from mine 1 in case only, and follows it
    // as a group of its own.
    QCOMPARE(lista, (QStringList{"6 000001 3", "9 000002 1", "4 000002 1", "1 000001 1", "1 000002 1", "3 000001 1",
                                 "2 000001 1", "5 000001 4", "5 000002 1", "2 000002 2", "2 000002 1"}));

    // The same order is taken from the data command, so the list read by groups and the command's
    // rows cannot drift apart unnoticed.
    const ResultadoComando comando = AbreComando(R1, QStringLiteral("MinaMovProducao"));
    QVERIFY(comando.ok());
    QStringList doComando;
    for (const QSqlRecord& r : comando.linhas)
        doComando << r.value(QStringLiteral("IdMina")).toString() + u' ' + r.value(QStringLiteral("VELM")).toString() +
                         u' ' + r.value(QStringLiteral("IdMunicipio")).toString();
    QCOMPARE(lista, doComando);
}

void TstMovimentoProducaoBruta::listasDaLinhaMostrada()
{
    // Every mine with reserves, process, municipality and ore of the report, stored line or not.
    QCOMPARE(Resultado(ConsultaMinasMovimento(R1)), QStringList{QStringLiteral("1|Mina d'Oeste")});
    QCOMPARE(Resultado(ConsultaProcessosMovimento(R1)),
             (QStringList{QStringLiteral("000001|1999|000.001/1999|1|NULL|NULL")}));
    // Municipality 1 comes twice: this whole list is not reduced to distinct rows, while the list
    // for a single line below gives its municipality once.
    QCOMPARE(Resultado(ConsultaMunicipiosMovimento(R1)),
             (QStringList{QStringLiteral("1|") + Municipio(1), QStringLiteral("1|") + Municipio(1),
                          QStringLiteral("2|") + Municipio(2)}));
    QCOMPARE(Resultado(ConsultaMineriosMovimento(R1)),
             (QStringList{QStringLiteral("70001|Minério d'Ouro  (t)"), QStringLiteral("70002|Cascalho  (-)")}));

    // A stored line's own items, once each, as the whole lists show them.
    const LinhaMovimento linha{1, kTitulo1, kAno, 2, kMinerioSemUnidade};
    QCOMPARE(Resultado(ConsultaMinaDaLinha(R1, linha)), QStringList{QStringLiteral("1|Mina d'Oeste")});
    QCOMPARE(Resultado(ConsultaProcessoDaLinha(R1, linha)),
             (QStringList{QStringLiteral("000001|1999|000.001/1999|1|NULL|NULL")}));
    QCOMPARE(Resultado(ConsultaMunicipioDaLinha(R1, linha)), QStringList{QStringLiteral("2|") + Municipio(2)});
    QCOMPARE(Resultado(ConsultaMinerioDaLinha(R1, {1, kTitulo1, kAno, 1, kMinerioT})),
             QStringList{QStringLiteral("70001|Minério d'Ouro  (t)")});
    // What the report does not offer gives an empty list: the locked combo shows nothing chosen, as before.
    QCOMPARE(Resultado(ConsultaMinaDaLinha(R1, {2, kTitulo1, kAno, 1, kMinerioT})), QStringList{});
    QCOMPARE(Resultado(ConsultaMunicipioDaLinha(R1, {1, kTitulo1, kAno, 99, kMinerioT})), QStringList{});
}

// The choice goes from mine to process, then municipality, then ore, and each statement takes what
// was chosen before it. A step is offered only while some ore under it is still free.
void TstMovimentoProducaoBruta::escolhaDeNovaLinha()
{
    // Mine 2 is offered here although ConsultaMinasMovimento, checked in listasDaLinhaMostrada,
    // does not list it. The two lists follow different rules and cannot replace each other.
    QCOMPARE(Resultado(ConsultaMinasLivres(R1)),
             (QStringList{QStringLiteral("1|Mina d'Oeste"), QStringLiteral("2|Mina Dois")}));
    QCOMPARE(Resultado(ConsultaProcessosLivres(R1, 1)),
             (QStringList{QStringLiteral("000001|1999|000.001/1999"), QStringLiteral("000002|1999|000.002/1999")}));
    QCOMPARE(Resultado(ConsultaProcessosLivres(R1, 2)), QStringList{QStringLiteral("000002|1999|000.002/1999")});
    QCOMPARE(Resultado(ConsultaMunicipiosLivres(R1, 1, kTitulo2, kAno)),
             (QStringList{QStringLiteral("1|") + Municipio(1), QStringLiteral("2|") + Municipio(2)}));
    // The stored line takes its ore out of the choice; the other ore of the same place stays.
    QCOMPARE(Resultado(ConsultaMunicipiosLivres(R1, 1, kTitulo1, kAno)),
             QStringList{QStringLiteral("1|") + Municipio(1)});
    // Municipality 1 stayed in the list above because of this one ore: 70001 is taken by the
    // stored line, 70002 is free.
    QCOMPARE(Resultado(ConsultaMineriosLivres(R1, 1, kTitulo1, kAno, 1)),
             QStringList{QStringLiteral("70002|Cascalho  (-)")});
    // Title 2 has no stored line for mine 1, so both ores are free at the same place.
    QCOMPARE(Resultado(ConsultaMineriosLivres(R1, 1, kTitulo2, kAno, 1)),
             (QStringList{QStringLiteral("70001|Minério d'Ouro  (t)"), QStringLiteral("70002|Cascalho  (-)")}));

    // With both ores of title 1 stored, title 1 is no longer offered for mine 1.
    RelatorioTeste(R1).linha(QStringLiteral("tb_Mov_Producao_Bruta_Minerio"),
                             ValoresLinha({1, kTitulo1, kAno, 1, kMinerioSemUnidade}));
    // The process disappears two levels above the ore: with no free ore left its municipality has
    // nothing to offer, and so neither has the title.
    QCOMPARE(Resultado(ConsultaProcessosLivres(R1, 1)), QStringList{QStringLiteral("000002|1999|000.002/1999")});
    // The other report keeps its own choice.
    QCOMPARE(Resultado(ConsultaProcessosLivres(R2, 1)).size(), 2);
}

void TstMovimentoProducaoBruta::substanciasOferecidas()
{
    // The substances come from the reserve of the line's mine, title and ore, so they are offered
    // before any substance row of the movement is stored.
    QCOMPARE(Resultado(ConsultaSubstanciasMinerio(R1, LinhaGravada())),
             (QStringList{QStringLiteral("40101|Ferro"), QStringLiteral("40102|Ouro")}));
    // The municipality takes no part; another ore of the same reserve has none.
    LinhaMovimento outra = LinhaGravada();
    // This change stays in place for the next check, which also changes the ore; since the
    // municipality has no influence, the empty list there is due to the ore alone.
    outra.idMunicipio = 2;
    QCOMPARE(Resultado(ConsultaSubstanciasMinerio(R1, outra)).size(), 2);
    outra.idMinerio = kMinerioSemUnidade;
    QCOMPARE(Resultado(ConsultaSubstanciasMinerio(R1, outra)), QStringList{});
}

// Defines main, so this test and the one for the mine's basic data each need a program of their
// own and cannot be linked together.
QTEST_MAIN(TstMovimentoProducaoBruta)
#include "tst_movimentoproducaobruta.moc"
