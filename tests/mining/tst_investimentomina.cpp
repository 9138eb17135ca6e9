// A mine's investment chapter in the database: the items grid's rows from the catalogue, a save written and
// read back (Nulls, codes, shares), projects numbered over the whole table, a second save replacing the first,
// the delete, refusals for a mine that is not there, the mines offered for a new chapter and the list of
// answered mines. Rows of another report, another mine and a mineral-water complex are never touched.
#include "BaseInvestimento.h"
#include "ProgramaTeste.h"
#include "mining/investimento/InvestimentoMina.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

namespace {

// Builds a full chapter to save: one value row for each item in kItensMina and one project for
// each name. An empty name still makes a project entry, which lets a test put a blank line among
// filled ones.
InvestimentoMina Dados(const QStringList& nomes)
{
    InvestimentoMina d;
    d.investimentoAnoBase = QStringLiteral("S");
    d.iso9000 = QStringLiteral("I");
    d.capitalNacional = 33.3333;
    d.capitalEstrangeiro = 66.6667;
    // Null and zero must stay distinct through a save. Item 1 carries 1234.56 and 0, item 2 two
    // Nulls, and the others a Null and a 0, so a Null stored as 0, or the reverse, shows up.
    for (const qint64 item : kItensMina)
        d.valores << ValorInvestimento{item, item == 1 ? std::optional<double>(1234.56) : std::nullopt,
                                       item == 2 ? std::nullopt : std::optional<double>(0)};
    // The id is 0 because the save gives out the numbers; the tests look for the real ids
    // afterwards.
    for (const QString& nome : nomes)
        d.projetos << ProjetoInvestimento{
            0, nome, QStringLiteral("I"), QStringLiteral("2006"), QStringLiteral("2008"), QStringLiteral("A")};
    return d;
}

// Rows of the tables that no write on mine 1 of R1 may change: R1's mine 2, R2's mine 1 and R1's complex 1.
QStringList Vizinhos()
{
    // Tests compare this list before and after a write, so it must be taken once the setup is
    // complete. Rows of a complex are recognised by their Null IdMina.
    return RetratoMina(R1, 2) + RetratoMina(R2, 1) +
           Linhas(QStringLiteral("SELECT 'complexo', IdAguaMineral, IdProjeto FROM tb_Mina_Minerador_Projeto WHERE "
                                 "IdMina IS NULL UNION ALL SELECT 'complexo', IdAguaMineral, IdInvestimento FROM "
                                 "tb_Mina_Minerador_Investimento WHERE IdMina IS NULL"));
}

} // namespace

// Qt Test runs init and cleanup around each test function and again around each data row, so no
// row sees what another one saved.
class TstInvestimentoMina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void itensDoCatalogo();
    void gravaERele();
    void numeracaoProjetos_data();
    void numeracaoProjetos();
    void segundaGravacaoSubstitui();
    void exclusao();
    void minaInexistenteRecusada_data();
    void minaInexistenteRecusada();
    void minasOferecidas();
    void ultimaLinhaProjetos_data();
    void ultimaLinhaProjetos();
    void listaDasMinasRespondidas();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

// Mine 1 of R1 starts with no answers and no projects. The project ids in use are 3, 4 and 7, the
// greatest belonging to a complex, so the next project saved is number 8. R2 repeats mine number 1
// and its name, which catches a query that forgets to filter by report.
void TstInvestimentoMina::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    for (const ChaveRelatorio& r : {R1, R2})
        Declarante(r);
    Mina(R1, 1, QStringLiteral("Mina d'Oeste"));
    Mina(R1, 2, QStringLiteral("Mina Dois"));
    Mina(R2, 1, QStringLiteral("Mina d'Oeste"));
    MinaRespondida(R1, 2, QStringLiteral("N"));
    MinaRespondida(R2, 1, QStringLiteral("S"));
    Projeto(R1, 2, std::nullopt, 4, QStringLiteral("DOIS"));
    Projeto(R2, 1, std::nullopt, 3, QStringLiteral("ANTERIOR"));
    Projeto(R1, std::nullopt, 1, 7, QStringLiteral("COMPLEXO"));
    Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Investimento (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, "
                       "IdInvestimento, InvestimentoPrevisto) VALUES (?, ?, 1, 1, 5)"),
        {R1.declarante, R1.anoBase});
}

void TstInvestimentoMina::cleanup()
{
    // Destroyed here because the assignment in init would build the new object before releasing
    // the old one, leaving two alive at once.
    m_programa.reset();
}

void TstInvestimentoMina::itensDoCatalogo()
{
    QList<ItemInvestimento> itens;
    QVERIFY(ItensInvestimentoMina(itens));
    QList<qint64> ids;
    for (const ItemInvestimento& i : itens)
        ids << i.idInvestimento;
    QCOMPARE(ids, kItensMina);
    QCOMPARE(itens.first().descricao, QStringLiteral("Pesquisa mineral"));
    QCOMPARE(itens.last().descricao, QStringLiteral("Outros"));

    // A catalogue with fewer mine items gives fewer rows, "Outros" still last.
    Sql(QStringLiteral("UPDATE tb_Investimento SET Mina = 0 WHERE IdInvestimento IN (2, 5)"));
    // The list still holds the rows of the first call, so a size of 8 also shows that the function
    // replaces its contents and does not append.
    QVERIFY(ItensInvestimentoMina(itens));
    QCOMPARE(itens.size(), 8);
    QCOMPARE(itens.last().idInvestimento, kItemOutros);
}

void TstInvestimentoMina::gravaERele()
{
    const QStringList antes = Vizinhos();
    // The blank name sits in the middle on purpose: the projects around it must get 8 and 9, so a
    // skipped line uses up no number.
    InvestimentoMina dados = Dados({QStringLiteral("AMPLIAÇÃO D'ÁGUA"), QString(), QStringLiteral("CAVA NORTE")});
    dados.projetos[1].tipo = QStringLiteral("E"); // a line without a name stores nothing, whatever it holds
    QSqlError erro;
    QVERIFY2(GravaInvestimentoMina(R1, 1, dados, &erro), qPrintable(erro.text()));

    QStringList esperado{QStringLiteral("mina:S|I|NULL|33.3333|66.6667"), QStringLiteral("item:1|1234.56|0|NULL"),
                         QStringLiteral("item:2|NULL|NULL|NULL")};
    // Items 1 and 2 are written out above, so the loop starts at index 2. This relies on
    // kItensMina listing those two first.
    for (qsizetype i = 2; i < kItensMina.size(); ++i)
        esperado << QStringLiteral("item:%1|NULL|0|NULL").arg(kItensMina.at(i));
    esperado << QStringLiteral("projeto:8|AMPLIAÇÃO D'ÁGUA|I|2006|2008|A")
             << QStringLiteral("projeto:9|CAVA NORTE|I|2006|2008|A");
    QCOMPARE(RetratoMina(R1, 1), esperado);
    QCOMPARE(Vizinhos(), antes);

    std::optional<InvestimentoMina> lido;
    QVERIFY(LeInvestimentoMina(R1, 1, lido));
    QVERIFY(lido);
    // What is read back differs from what was saved in two ways only: the blank project is gone
    // and the others carry their new ids.
    dados.projetos.removeAt(1);
    dados.projetos[0].idProjeto = 8;
    dados.projetos[1].idProjeto = 9;
    QCOMPARE(*lido, dados);

    // The optional still holds mine 1 here. Reading a mine that does not exist succeeds and
    // empties it, so callers must test the optional as well as the return value.
    QVERIFY(LeInvestimentoMina(R1, 99, lido));
    QVERIFY(!lido);
}

void TstInvestimentoMina::numeracaoProjetos_data()
{
    QTest::addColumn<QString>("apaga");
    QTest::addColumn<QList<qint64>>("doMina");
    QTest::addColumn<QStringList>("ids");
    // clang-format off
    QTest::newRow("the first project ever") << QStringLiteral("DELETE FROM tb_Mina_Minerador_Projeto")
                                            << QList<qint64>{} << QStringList{"1", "2"};
    QTest::newRow("a complex holds the greatest id") << QString() << QList<qint64>{} << QStringList{"8", "9"};
    // The mine's own projects go first: their ids may come back.
    QTest::newRow("the mine held the greatest ids") << QString() << QList<qint64>{10, 11} << QStringList{"8", "9"};
    // clang-format on
}

void TstInvestimentoMina::numeracaoProjetos()
{
    QFETCH(QString, apaga);
    QFETCH(QList<qint64>, doMina);
    QFETCH(QStringList, ids);
    // The table emptied before the program started: no number lost while it runs.
    if (!apaga.isEmpty()) {
        Sql(apaga);
        m_programa->reinicia();
    }
    for (const qint64 id : doMina)
        Projeto(R1, 1, std::nullopt, id, QStringLiteral("ANTIGO"));
    QVERIFY(GravaInvestimentoMina(R1, 1, Dados({QStringLiteral("A"), QStringLiteral("B")})));
    // R2 also has a mine 1, so the year in the filter is what keeps its project 3 out of the
    // result.
    QCOMPARE(Linhas(QStringLiteral("SELECT IdProjeto FROM tb_Mina_Minerador_Projeto WHERE IdMina = 1 AND AnoBaseZev = "
                                   "'2008' ORDER BY IdProjeto")),
             ids);
}

void TstInvestimentoMina::segundaGravacaoSubstitui()
{
    const QStringList antes = Vizinhos();
    QVERIFY(GravaInvestimentoMina(R1, 1, Dados({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})));
    InvestimentoMina segunda;
    segunda.investimentoAnoBase = QStringLiteral("N");
    segunda.iso1400 = QStringLiteral("O");
    segunda.valores = {{30, std::nullopt, 7}};
    segunda.projetos = {{0, QStringLiteral("D"), QStringLiteral("O"), QStringLiteral("2001"), QStringLiteral("2010"),
                         QStringLiteral("P")}};
    QVERIFY(GravaInvestimentoMina(R1, 1, segunda));
    QCOMPARE(RetratoMina(R1, 1),
             QStringList({QStringLiteral("mina:N|NULL|O|NULL|NULL"), QStringLiteral("item:30|NULL|7|NULL"),
                          QStringLiteral("projeto:8|D|O|2001|2010|P")}));
    QCOMPARE(Vizinhos(), antes);
}

void TstInvestimentoMina::exclusao()
{
    QVERIFY(GravaInvestimentoMina(R1, 1, Dados({QStringLiteral("A")})));
    const QStringList antes = Vizinhos();
    QVERIFY(ExcluiInvestimentoMina(R1, 1));
    // Deleting the chapter removes the item and project rows but keeps the mine's own row, with
    // its five chapter columns set to Null.
    QCOMPARE(RetratoMina(R1, 1), QStringList{QStringLiteral("mina:NULL|NULL|NULL|NULL|NULL")});
    QCOMPARE(Vizinhos(), antes);
    // What the labour chapter keeps on the mine's row stays.
    QCOMPARE(Linhas(QStringLiteral("SELECT Horas_Homem_Trabalho_Sem01 FROM tb_Mina_Minerador WHERE IdMina = 1 AND "
                                   "AnoBaseZev = '2008'")),
             QStringList{QStringLiteral("480")});
}

void TstInvestimentoMina::minaInexistenteRecusada_data()
{
    QTest::addColumn<bool>("exclui");
    QTest::newRow("save") << false;
    QTest::newRow("delete") << true;
}

void TstInvestimentoMina::minaInexistenteRecusada()
{
    QFETCH(bool, exclui);
    const QStringList antes = Vizinhos() + RetratoMina(R1, 1);
    QSqlError erro;
    // Both operations must return false for mine 9 and report the same message through the error
    // argument.
    QVERIFY(!(exclui ? ExcluiInvestimentoMina(R1, 9, &erro)
                     : GravaInvestimentoMina(R1, 9, Dados({QStringLiteral("A")}), &erro)));
    QCOMPARE(erro.databaseText(), QStringLiteral("Mina não cadastrada."));
    QCOMPARE(Vizinhos() + RetratoMina(R1, 1), antes);
    // Vizinhos and the picture of mine 1 would not show rows written under number 9, so they are
    // counted separately.
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Minerador_Investimento WHERE IdMina = 9")),
             QStringList{QStringLiteral("0")});
}

void TstInvestimentoMina::minasOferecidas()
{
    // Mine 3 has a project and nothing else, yet that is enough to leave it out, as mine 2 is for
    // its answers. Alfa comes after Mina d'Oeste, so the order follows the mine number, not the
    // name.
    Mina(R1, 3, QStringLiteral("Só Projetos"));
    Mina(R1, 4, QStringLiteral("Alfa"));
    Projeto(R1, 3, std::nullopt, 20, QStringLiteral("P"));
    const auto nomes = [](const ConsultaLista& c) {
        QStringList r;
        for (const QStringList& l : linhasEmTexto(Conexao(), c.sql, c.valores))
            r << l.join(u'|');
        return r;
    };
    QCOMPARE(nomes(ConsultaMinasNaoCadastradas(R1)),
             QStringList({QStringLiteral("1|Mina d'Oeste"), QStringLiteral("4|Alfa")}));
    QCOMPARE(nomes(ConsultaTodasMinas(R1)).size(), 4);
}

// The expected values fit the number of projects plus 2, but never below 5: 3 gives 5, 5 gives 7
// and 7 gives 9.
void TstInvestimentoMina::ultimaLinhaProjetos_data()
{
    QTest::addColumn<qint64>("projetos");
    QTest::addColumn<int>("ultima");
    QTest::newRow("none") << qint64(0) << 5;
    QTest::newRow("3") << qint64(3) << 5;
    QTest::newRow("5") << qint64(5) << 7;
    QTest::newRow("7") << qint64(7) << 9;
}

void TstInvestimentoMina::ultimaLinhaProjetos()
{
    QFETCH(qint64, projetos);
    QFETCH(int, ultima);
    QCOMPARE(UltimaLinhaProjetos(projetos), ultima);
    // Counted over the report's mines and complexes, not over other reports.
    Sql(QStringLiteral("DELETE FROM tb_Mina_Minerador_Projeto WHERE AnoBaseZev = '2008'"));
    // Even steps add a project to complex 1 and odd ones to mine 2, so 5 projects split 3 and 2
    // and both kinds must be counted. R2's project remains: counting it would make 6 and give 8
    // instead of 7.
    for (qint64 i = 0; i < projetos; ++i)
        Projeto(R1, i % 2 ? std::optional<qint64>(2) : std::nullopt, i % 2 ? std::nullopt : std::optional<qint64>(1),
                100 + i, QStringLiteral("P"));
    int linha = 0;
    QVERIFY(LinhasProjetosRelatorio(R1, linha));
    QCOMPARE(linha, ultima);
}

void TstInvestimentoMina::listaDasMinasRespondidas()
{
    MinaRespondida(R1, 1, QStringLiteral("S"), 12.5, 87.5);
    const ConsultaLista c = ConsultaMinasRespondidas(R1);
    QStringList linhas;
    for (const QStringList& l : linhasEmTexto(Conexao(), c.sql, c.valores))
        linhas << l.join(u'|');
    // Sorted so that the check does not depend on the order in which the query returns the mines.
    linhas.sort();
    // Codes come out as words and numbers with a decimal comma, so 12.5 reads 12,50%. R2's mine 1
    // is answered too and must not appear.
    QCOMPARE(linhas, QStringList({QStringLiteral("1|Mina d'Oeste|Sim|1.000,00|12,50%|87,50%"),
                                  QStringLiteral("2|Mina Dois|Não|NULL|60,00%|40,00%")}));
}

// The guiless main creates a QCoreApplication, so the tests need no display. The moc include below
// is required because a class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TstInvestimentoMina)
#include "tst_investimentomina.moc"
