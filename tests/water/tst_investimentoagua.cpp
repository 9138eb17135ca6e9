// A mineral-water complex's investment chapter in the database: the items grid's rows from the catalogue's
// mineral-water items, a save written and read back with the complex's rows beside the mines' in the shared
// tables, a save or delete refused for a complex the report does not have, the delete, the complexes offered
// for a new chapter and the list of answered complexes. The rows of a mine numbered like the complex, of
// another complex and of another report are never touched.
#include "BaseInvestimentoAgua.h"
#include "ProgramaTeste.h"

#include <QTest>

using namespace zev;
using namespace zev::unidades;
using namespace zev::teste;

namespace {

DadosInvestimento Dados()
{
    DadosInvestimento d;
    d.investimentoAnoBase = QStringLiteral("S");
    d.iso9000 = QStringLiteral("I");
    d.capitalNacional = 100;
    for (const qint64 item : kItensAgua)
        d.valores << ValorInvestimento{item, item == 11 ? std::optional<double>(2500.5) : std::nullopt, 0.0};
    d.projetos << ProjetoInvestimento{0,
                                      QStringLiteral("ENVASE D'ÁGUA"),
                                      QStringLiteral("I"),
                                      QStringLiteral("2006"),
                                      QStringLiteral("2008"),
                                      QStringLiteral("C")};
    return d;
}

QStringList Textos(const ConsultaLista& c)
{
    QStringList linhas;
    for (const QStringList& l : linhasEmTexto(Conexao(), c.sql, c.valores))
        linhas << l.join(u'|');
    return linhas;
}

// Rows no write on complex 2 of R1 may change: R1's mine 2 (same number), complex 1 and R2's complex 2.
QStringList Vizinhos()
{
    return Linhas(
               QStringLiteral("SELECT 'mina', IdMina, IdAguaMineral, IdInvestimento, InvestimentoRealizado FROM "
                              "tb_Mina_Minerador_Investimento WHERE IdMina IS NOT NULL UNION ALL SELECT 'mina', "
                              "IdMina, IdAguaMineral, IdProjeto, Nome FROM tb_Mina_Minerador_Projeto WHERE IdMina IS "
                              "NOT NULL")) +
           RetratoComplexo(R1, 1) + RetratoComplexo(R2, 2);
}

} // namespace

class TstInvestimentoAgua : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void itensDoCatalogo();
    void gravaReleEExclui();
    void complexoInexistenteRecusado_data();
    void complexoInexistenteRecusado();
    void complexosOferecidos();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstInvestimentoAgua::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    for (const ChaveRelatorio& r : {R1, R2})
        RelatorioTeste(r).declarante();
    RelatorioTeste(R1).mina(2, QStringLiteral("MINA DOIS"));
    Complexo(R1, 1, QStringLiteral("BALNEÁRIO"));
    Complexo(R1, 2, QStringLiteral("FONTE D'OESTE"));
    Complexo(R2, 2, QStringLiteral("FONTE D'OESTE"));
    Respondido(R1, QStringLiteral("IdMina"), 2, QStringLiteral("S"));
    Respondido(R1, QStringLiteral("IdAguaMineral"), 1, QStringLiteral("N"));
    Respondido(R2, QStringLiteral("IdAguaMineral"), 2, QStringLiteral("S"));
    ProjetoComplexo(R2, 2, 9, QStringLiteral("ANTERIOR"));
    Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Projeto (MineradorCPF_CNPJ, AnoBaseZev, IdMina, IdProjeto, "
                       "Nome) VALUES (?, ?, 2, 4, 'DA MINA')"),
        {R1.declarante, R1.anoBase});
}

void TstInvestimentoAgua::cleanup()
{
    m_programa.reset();
}

void TstInvestimentoAgua::itensDoCatalogo()
{
    QList<ItemInvestimento> itens;
    QVERIFY(ItensInvestimento(TabelasAgua(), itens));
    QList<qint64> ids;
    for (const ItemInvestimento& i : itens)
        ids << i.idInvestimento;
    QCOMPARE(ids, kItensAgua);
    QCOMPARE(itens.at(8).descricao, QStringLiteral("Linhas de envase e embalagens"));
}

void TstInvestimentoAgua::gravaReleEExclui()
{
    const QStringList antes = Vizinhos();
    DadosInvestimento dados = Dados();
    QSqlError erro;
    QVERIFY2(GravaInvestimento(TabelasAgua(), R1, {2, {}}, dados, &erro), qPrintable(erro.text()));
    QStringList esperado{QStringLiteral("complexo:S|I|NULL|100|NULL")};
    for (const qint64 item : kItensAgua)
        esperado << QStringLiteral("item:NULL|%1|%2|0").arg(item).arg(item == 11 ? "2500.5" : "NULL");
    // Numbered after the greatest project of the whole table, the other report's 9.
    esperado << QStringLiteral("projeto:NULL|10|ENVASE D'ÁGUA|I|2006|2008|C");
    QCOMPARE(RetratoComplexo(R1, 2), esperado);
    QCOMPARE(Vizinhos(), antes);

    std::optional<DadosInvestimento> lido;
    QVERIFY(LeInvestimento(TabelasAgua(), R1, {2, {}}, lido));
    QVERIFY(lido);
    dados.projetos[0].idProjeto = 10;
    QCOMPARE(*lido, dados);

    QVERIFY2(ExcluiInvestimento(TabelasAgua(), R1, {2, {}}, &erro), qPrintable(erro.text()));
    QCOMPARE(RetratoComplexo(R1, 2), QStringList{QStringLiteral("complexo:NULL|NULL|NULL|NULL|NULL")});
    QCOMPARE(Vizinhos(), antes);
}

void TstInvestimentoAgua::complexoInexistenteRecusado_data()
{
    QTest::addColumn<bool>("exclui");
    QTest::newRow("save") << false;
    QTest::newRow("delete") << true;
}

void TstInvestimentoAgua::complexoInexistenteRecusado()
{
    QFETCH(bool, exclui);
    const QStringList antes = Vizinhos();
    QSqlError erro;
    QVERIFY(!(exclui ? ExcluiInvestimento(TabelasAgua(), R1, {7, {}}, &erro)
                     : GravaInvestimento(TabelasAgua(), R1, {7, {}}, Dados(), &erro)));
    QCOMPARE(erro.text(), QStringLiteral("Complexo não cadastrado."));
    QCOMPARE(Vizinhos(), antes);
    QCOMPARE(Linhas(QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Minerador_Investimento WHERE IdAguaMineral = 7")),
             QStringList{QStringLiteral("0")});
}

void TstInvestimentoAgua::complexosOferecidos()
{
    // The mine numbered 2 has items and a project: the complex numbered 2 is free all the same.
    Complexo(R1, 3, QStringLiteral("SÓ PROJETOS"));
    ProjetoComplexo(R1, 3, 20, QStringLiteral("P"));
    QCOMPARE(Textos(ConsultaNaoCadastradas(TabelasAgua(), R1)), QStringList{QStringLiteral("2|FONTE D'OESTE")});
    QCOMPARE(Textos(ConsultaTodas(TabelasAgua(), R1)).size(), 3);
    QCOMPARE(Textos(ConsultaRespondidas(TabelasAgua(), R1)),
             QStringList{QStringLiteral("1|BALNEÁRIO|Não|NULL|60,00%|40,00%")});
    int linha = 0;
    // The projects grid counts the report's projects, the mines' among them (R1: 2).
    QVERIFY(LinhasProjetos(TabelasAgua(), R1, {}, linha));
    QCOMPARE(linha, 5);
}

QTEST_GUILESS_MAIN(TstInvestimentoAgua)
#include "tst_investimentoagua.moc"
