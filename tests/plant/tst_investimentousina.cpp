// A plant's investment chapter in the database: the items grid's rows from the catalogue's plant items, a save
// written and read back under the plant's owner and number, a save or delete refused for a key that names no
// plant of the report, the delete, the projects counted over the owner's plants, the plants offered for a new
// chapter and the list of answered plants. Rows of another plant, another owner and another report are never
// touched.
#include "BaseInvestimentoUsina.h"
#include "ProgramaTeste.h"

#include <QTest>

using namespace zev;
using namespace zev::unidades;
using namespace zev::teste;

namespace {

DadosInvestimento Dados(const QStringList& nomes)
{
    DadosInvestimento d;
    d.investimentoAnoBase = QStringLiteral("S");
    d.iso1400 = QStringLiteral("O");
    d.capitalNacional = 12.5;
    d.capitalEstrangeiro = 87.5;
    for (const qint64 item : kItensUsina)
        d.valores << ValorInvestimento{item, item == 3 ? std::optional<double>(1234.56) : std::nullopt,
                                       item == 4 ? std::nullopt : std::optional<double>(0)};
    for (const QString& nome : nomes)
        d.projetos << ProjetoInvestimento{
            0, nome, QStringLiteral("E"), QStringLiteral("2006"), QStringLiteral("2009"), QStringLiteral("A")};
    return d;
}

QStringList Textos(const ConsultaLista& c)
{
    QStringList linhas;
    for (const QStringList& l : linhasEmTexto(Conexao(), c.sql, c.valores))
        linhas << l.join(u'|');
    return linhas;
}

} // namespace

class TstInvestimentoUsina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void itensDoCatalogo();
    void gravaERele();
    void chaveSemUsinaRecusada_data();
    void chaveSemUsinaRecusada();
    void exclusao();
    void linhasProjetos_data();
    void linhasProjetos();
    void usinasOferecidas();

private:
    // Rows that no write on plant m_p1 may change: R1's other plants and R2's plant.
    QStringList vizinhos() const;

    std::unique_ptr<ProgramaTeste> m_programa;
    qint64 m_p1 = 0; // owner A
    qint64 m_p2 = 0; // owner B, answered "Não", one project
    qint64 m_p3 = 0; // owner A in R2, answered "Sim", one project
};

void TstInvestimentoUsina::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseUsinas();
    Proprietario(R1, kDonoA, QStringLiteral("ALFA TERCEIRA"));
    Proprietario(R1, kDonoB, QStringLiteral("BETA"));
    Proprietario(R2, kDonoA, QStringLiteral("ALFA TERCEIRA"));
    m_p1 = Usina(R1, kDonoA, QStringLiteral("USINA D'OESTE"), QStringLiteral("T"));
    m_p2 = Usina(R1, kDonoB, QStringLiteral("USINA DOIS"), QStringLiteral("T"));
    m_p3 = Usina(R2, kDonoA, QStringLiteral("USINA D'OESTE"), QStringLiteral("T"));
    UsinaRespondida(R1, kDonoB, m_p2, QStringLiteral("N"));
    UsinaRespondida(R2, kDonoA, m_p3, QStringLiteral("S"));
    ProjetoUsina(R1, kDonoB, m_p2, 4, QStringLiteral("DOIS"));
    ProjetoUsina(R2, kDonoA, m_p3, 6, QStringLiteral("ANTERIOR"));
}

void TstInvestimentoUsina::cleanup()
{
    m_programa.reset();
}

QStringList TstInvestimentoUsina::vizinhos() const
{
    return RetratoUsina(R1, m_p2) + RetratoUsina(R2, m_p3);
}

void TstInvestimentoUsina::itensDoCatalogo()
{
    QList<ItemInvestimento> itens;
    QVERIFY(ItensInvestimento(TabelasUsina(), itens));
    QList<qint64> ids;
    for (const ItemInvestimento& i : itens)
        ids << i.idInvestimento;
    QCOMPARE(ids, kItensUsina);
    QCOMPARE(itens.at(4).descricao, QStringLiteral("Ampliação e modernização da usina"));

    // More plant items in the catalogue: the first five, then "Outros".
    Sql(QStringLiteral("UPDATE tb_Investimento SET Usina = 1 WHERE IdInvestimento = 1"));
    QVERIFY(ItensInvestimento(TabelasUsina(), itens));
    QCOMPARE(itens.size(), 6);
    QCOMPARE(itens.first().idInvestimento, 1);
    QCOMPARE(itens.last().idInvestimento, kItemOutros);
}

void TstInvestimentoUsina::gravaERele()
{
    const QStringList antes = vizinhos();
    DadosInvestimento dados = Dados({QStringLiteral("AMPLIAÇÃO D'ÁGUA"), QString(), QStringLiteral("MOAGEM")});
    dados.projetos[1].tipo = QStringLiteral("I"); // a line without a name stores nothing, whatever it holds
    QSqlError erro;
    QVERIFY2(GravaInvestimento(TabelasUsina(), R1, {m_p1, kDonoA}, dados, &erro), qPrintable(erro.text()));

    // Projects numbered after the greatest of the whole table (another report's 6).
    QStringList esperado{QStringLiteral("usina:%1|S|NULL|O|12.5|87.5").arg(kDonoA),
                         QStringLiteral("item:%1|3|1234.56|0").arg(kDonoA),
                         QStringLiteral("item:%1|4|NULL|NULL").arg(kDonoA)};
    for (qsizetype i = 2; i < kItensUsina.size(); ++i)
        esperado << QStringLiteral("item:%1|%2|NULL|0").arg(kDonoA).arg(kItensUsina.at(i));
    esperado << QStringLiteral("projeto:%1|7|AMPLIAÇÃO D'ÁGUA|E|2006|2009|A").arg(kDonoA)
             << QStringLiteral("projeto:%1|8|MOAGEM|E|2006|2009|A").arg(kDonoA);
    QCOMPARE(RetratoUsina(R1, m_p1), esperado);
    QCOMPARE(vizinhos(), antes);

    std::optional<DadosInvestimento> lido;
    QVERIFY(LeInvestimento(TabelasUsina(), R1, {m_p1, kDonoA}, lido));
    QVERIFY(lido);
    dados.projetos.removeAt(1);
    dados.projetos[0].idProjeto = 7;
    dados.projetos[1].idProjeto = 8;
    QCOMPARE(*lido, dados);

    // A second save replaces the first: items and projects written again, numbered anew.
    dados.projetos.removeLast();
    QVERIFY(GravaInvestimento(TabelasUsina(), R1, {m_p1, kDonoA}, dados));
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*), MAX(IdProjeto) FROM tb_Usina_Minerador_Projeto WHERE IdUsina = ?"),
                    {m_p1}),
             QStringList{QStringLiteral("1|7")});
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_Usina_Investimento WHERE IdUsina = ?"), {m_p1}),
             QStringList{QStringLiteral("6")});
}

void TstInvestimentoUsina::chaveSemUsinaRecusada_data()
{
    QTest::addColumn<bool>("exclui");
    QTest::addColumn<QString>("dono");
    QTest::addColumn<qint64>("deslocamento");
    QTest::newRow("save, another owner") << false << kDonoB << qint64(0);
    QTest::newRow("save, no such plant") << false << kDonoA << qint64(100);
    QTest::newRow("delete, another owner") << true << kDonoB << qint64(0);
    QTest::newRow("delete, no such plant") << true << kDonoA << qint64(100);
}

void TstInvestimentoUsina::chaveSemUsinaRecusada()
{
    QFETCH(bool, exclui);
    QFETCH(QString, dono);
    QFETCH(qint64, deslocamento);
    const QStringList antes = vizinhos() + RetratoUsina(R1, m_p1);
    const ChaveUnidade chave{m_p1 + deslocamento, dono};
    QSqlError erro;
    QVERIFY(!(exclui ? ExcluiInvestimento(TabelasUsina(), R1, chave, &erro)
                     : GravaInvestimento(TabelasUsina(), R1, chave, Dados({QStringLiteral("P")}), &erro)));
    QCOMPARE(erro.text(), QStringLiteral("Usina não cadastrada."));
    QCOMPARE(vizinhos() + RetratoUsina(R1, m_p1), antes);
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_Usina_Investimento WHERE AnoBaseZev = '2008' AND NOT "
                                   "(ProprietarioCPF_CNPJ = ? AND IdUsina = ?)"),
                    {kDonoB, m_p2}),
             QStringList{QStringLiteral("0")});
}

void TstInvestimentoUsina::exclusao()
{
    QVERIFY(GravaInvestimento(TabelasUsina(), R1, {m_p1, kDonoA}, Dados({QStringLiteral("P")})));
    const QStringList antes = RetratoUsina(R1, m_p1) + RetratoUsina(R2, m_p3);
    QSqlError erro;
    QVERIFY2(ExcluiInvestimento(TabelasUsina(), R1, {m_p2, kDonoB}, &erro), qPrintable(erro.text()));
    QCOMPARE(RetratoUsina(R1, m_p2), QStringList{QStringLiteral("usina:%1|NULL|NULL|NULL|NULL|NULL").arg(kDonoB)});
    QCOMPARE(RetratoUsina(R1, m_p1) + RetratoUsina(R2, m_p3), antes);
    // The plant's other chapters stay.
    QCOMPARE(Linhas(QStringLiteral("SELECT DescUsina, PropriedadeUsina FROM tb_Usina WHERE IdUsina = ?"), {m_p2}),
             QStringList{QStringLiteral("USINA DOIS|T")});
}

void TstInvestimentoUsina::linhasProjetos_data()
{
    QTest::addColumn<int>("projetos");
    QTest::addColumn<int>("ultima");
    QTest::newRow("none") << 0 << 5;
    QTest::newRow("4") << 4 << 5;
    QTest::newRow("5") << 5 << 7;
    QTest::newRow("7, over two plants") << 7 << 9;
}

void TstInvestimentoUsina::linhasProjetos()
{
    QFETCH(int, projetos);
    QFETCH(int, ultima);
    // The owner's projects over all its plants of the report; another owner's (B: 1) and another report's (R2:
    // 1) are not counted.
    const qint64 p4 = Usina(R1, kDonoA, QStringLiteral("USINA QUATRO"), QStringLiteral("T"));
    for (int i = 0; i < projetos; ++i)
        ProjetoUsina(R1, kDonoA, i % 2 ? p4 : m_p1, 100 + i, QStringLiteral("P"));
    int linha = 0;
    QVERIFY(LinhasProjetos(TabelasUsina(), R1, kDonoA, linha));
    QCOMPARE(linha, ultima);
}

void TstInvestimentoUsina::usinasOferecidas()
{
    const qint64 soProjetos = Usina(R1, kDonoA, QStringLiteral("SÓ PROJETOS"), QStringLiteral("T"));
    ProjetoUsina(R1, kDonoA, soProjetos, 20, QStringLiteral("P"));
    const qint64 alfa = Usina(R1, kDonoB, QStringLiteral("ALFA"), QStringLiteral("T"));
    // Without item rows or projects: the plants a new chapter may be entered for.
    QStringList livres = Textos(ConsultaNaoCadastradas(TabelasUsina(), R1));
    livres.sort();
    QCOMPARE(livres, QStringList({QStringLiteral("%1|USINA D'OESTE").arg(m_p1), QStringLiteral("%1|ALFA").arg(alfa)}));
    QCOMPARE(Textos(ConsultaTodas(TabelasUsina(), R1)).size(), 4);

    // The answered plants in the order of their names, their realised totals summed over their own rows.
    UsinaRespondida(R1, kDonoA, m_p1, QStringLiteral("S"), 12.5, 87.5);
    QCOMPARE(Textos(ConsultaRespondidas(TabelasUsina(), R1)),
             QStringList({QStringLiteral("%1|USINA D'OESTE|Sim|600,00|12,50%|87,50%").arg(m_p1),
                          QStringLiteral("%1|USINA DOIS|Não|NULL|60,00%|40,00%").arg(m_p2)}));

    // The owner of a plant of the report; none for a number the report does not have.
    QString dono;
    QVERIFY(LeProprietario(TabelasUsina(), R1, m_p2, dono));
    QCOMPARE(dono, kDonoB);
    QVERIFY(LeProprietario(TabelasUsina(), R1, m_p3, dono));
    QCOMPARE(dono, QString());
}

QTEST_GUILESS_MAIN(TstInvestimentoUsina)
#include "tst_investimentousina.moc"
