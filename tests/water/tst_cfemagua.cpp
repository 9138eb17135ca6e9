// The stored royalty (CFEM) lines of the mineral-water complexes: the monthly sales and consumption a line's
// movement gives (summed by hand in the fixture), the lines offered for a new record and the list of the stored
// ones, the rows a save leaves by the year totals, and a delete that takes its own line alone.
#include "BaseCFEMAgua.h"

#include <QTest>

using namespace zev;
using namespace zev::agua;
using namespace zev::mineracao::cfem;
using namespace zev::teste;
using namespace zev::teste::cfemagua;

Q_DECLARE_METATYPE(zev::agua::LinhaCFEMAgua)

namespace {

// The months of a series that are not "0,00", as "month=text".
QStringList MesesComValor(const TextosMeses& meses)
{
    QStringList l;
    for (int m = 0; m < 12; ++m)
        if (meses[static_cast<size_t>(m)] != QStringLiteral("0,00"))
            l << QStringLiteral("%1=%2").arg(m).arg(meses[static_cast<size_t>(m)]);
    return l;
}

QStringList Itens(const ConsultaLista& c)
{
    return Linhas(c.sql, c.valores);
}

} // namespace

class TstCFEMAgua : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { m_programa.reset(); }
    void somas_data();
    void somas();
    void linhaDoProcesso();
    void linhasLivres();
    void listaGravadas();
    void gravacao_data();
    void gravacao();
    void alteracao();
    void exclusao();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstCFEMAgua::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseCFEMAgua();
}

void TstCFEMAgua::somas_data()
{
    QTest::addColumn<LinhaCFEMAgua>("linha");
    QTest::addColumn<QStringList>("vendas");
    QTest::addColumn<QStringList>("consumo");
    QTest::newRow("two containers and two uses")
        << kLinhaA << QStringList{"0=150,50", "2=1.234,56"} << QStringList{"1=30,00", "2=0,44"};
    QTest::newRow("consumption alone") << kLinhaB << QStringList{} << QStringList{"3=80,00"};
    QTest::newRow("months all empty") << kLinhaD << QStringList{} << QStringList{};
    QTest::newRow("no movement") << Linha(3, 1, kMariana) << QStringList{} << QStringList{};
}

void TstCFEMAgua::somas()
{
    QFETCH(LinhaCFEMAgua, linha);
    QFETCH(QStringList, vendas);
    QFETCH(QStringList, consumo);
    MovimentoCFEM movimento;
    QVERIFY(SomaMovimentoCFEMAgua(R1, linha, movimento));
    QCOMPARE(MesesComValor(movimento.vendas), vendas);
    QCOMPARE(MesesComValor(movimento.consumo), consumo);
    QCOMPARE(MesesComValor(movimento.transferencias), QStringList{});

    // A row of the sales use in the consumption container counts on both sides; tenths add up exactly.
    RegistroMovimento(R1, linha, 0, 5, {{QStringLiteral("Jun"), 0.1}});
    RegistroMovimento(R1, linha, 0, 3, {{QStringLiteral("Jun"), 0.2}});
    QVERIFY(SomaMovimentoCFEMAgua(R1, linha, movimento));
    QCOMPARE(movimento.vendas[5], QStringLiteral("0,30"));
    QCOMPARE(movimento.consumo[5], QStringLiteral("0,10"));
}

void TstCFEMAgua::linhaDoProcesso()
{
    const LinhaCFEMAgua l = LinhaDoProcesso(4, QStringLiteral("123.456/2009"), kMariana);
    QCOMPARE(l, (LinhaCFEMAgua{4, QStringLiteral("123456"), QStringLiteral("2009"), kMariana}));
}

// A line with a CFEM line is not offered; a complex whose lines are all stored is not offered at all; R2's
// stored line says nothing of R1's.
void TstCFEMAgua::linhasLivres()
{
    QCOMPARE(Itens(ConsultaComplexosCFEMLivres(R1)),
             (QStringList{"1|FONTE D'OESTE", "2|SERRA AZUL", "3|VALE DAS ÁGUAS"}));
    QCOMPARE(Itens(ConsultaProcessosCFEMLivres(R1, 1)), QStringList{"000001|1999|000.001/1999"});
    QCOMPARE(Itens(ConsultaMunicipiosCFEMLivres(R1, 1, Velm(1), kAno)),
             (QStringList{"1805|Mariana", "1885|Ouro Preto"}));

    CFEMGravado(R1, kLinhaA, {});
    QCOMPARE(Itens(ConsultaMunicipiosCFEMLivres(R1, 1, Velm(1), kAno)), QStringList{"1885|Ouro Preto"});
    CFEMGravado(R1, kLinhaB, {});
    QCOMPARE(Itens(ConsultaComplexosCFEMLivres(R1)), (QStringList{"2|SERRA AZUL", "3|VALE DAS ÁGUAS"}));
    QCOMPARE(Itens(ConsultaProcessosCFEMLivres(R1, 1)), QStringList{});
    QCOMPARE(Itens(ConsultaComplexosCFEMLivres(R2)),
             (QStringList{"1|FONTE D'OESTE", "2|SERRA AZUL", "3|VALE DAS ÁGUAS"}));
}

// The stored lines by complex name, then process and municipality name; the process as the lists show it.
void TstCFEMAgua::listaGravadas()
{
    for (const LinhaCFEMAgua& l : {kLinhaD, kLinhaC, kLinhaB, kLinhaA})
        CFEMGravado(R1, l, {});
    QCOMPARE(LinhasDosGrupos(ConsultaLinhasCFEMAgua(R1), QStringLiteral("DescAguaMineral,VELM,DescMunicipio")),
             (QStringList{"FONTE D'OESTE|000.001/1999|Mariana", "FONTE D'OESTE|000.001/1999|Ouro Preto",
                          "SERRA AZUL|000.002/1999|Mariana", "VALE DAS ÁGUAS|000.002/1999|Ouro Preto"}));
    QCOMPARE(LinhasDosGrupos(ConsultaLinhasCFEMAgua(R2), QStringLiteral("DescAguaMineral,VELM,DescMunicipio")),
             QStringList{"FONTE D'OESTE|000.001/1999|Mariana"});
}

// What a new line leaves, by what it declares: an amount table only while its year total is not zero, the months
// of competence always (trimmed, blanks as Null), the head row with its credit or Null.
void TstCFEMAgua::gravacao_data()
{
    QTest::addColumn<int>("valor");
    QTest::addColumn<std::optional<double>>("credito");
    QTest::addColumn<QList<int>>("linhas");
    QTest::newRow("nothing declared, no credit") << -1 << std::optional<double>() << QList<int>{1, 0, 0, 0, 0, 1};
    QTest::newRow("CFEM paid alone") << int(ValorCFEM::Recolhido) << std::optional<double>(1234.56)
                                     << QList<int>{1, 0, 0, 0, 1, 1};
    QTest::newRow("ICMS alone") << int(ValorCFEM::ICMS) << std::optional<double>() << QList<int>{1, 0, 1, 0, 0, 1};
}

void TstCFEMAgua::gravacao()
{
    QFETCH(int, valor);
    QFETCH(std::optional<double>, credito);
    QFETCH(QList<int>, linhas);
    GravacaoCFEM dados;
    dados.credito = credito;
    if (valor >= 0) {
        std::array<double, 12> meses{};
        meses[5] = 1.5;
        dados.valores[static_cast<size_t>(valor)] = meses;
    }
    dados.competencias[2] = QStringLiteral("  02/2008 ");
    dados.competencias[3] = QStringLiteral("   ");
    QVERIFY(GravaCFEMAgua(R1, kLinhaA, dados, true));
    QCOMPARE(LinhasDaChave(kLinhaA), linhas);
    QCOMPARE(Linhas(QStringLiteral("SELECT quote(CreditoCFEM) FROM tb_Agua_Mineral_CFEM WHERE AnoBaseZev = '2008'")),
             QStringList{credito ? QStringLiteral("1234.56") : QStringLiteral("NULL")});
    QCOMPARE(Linhas(QStringLiteral("SELECT quote(MesCompetenciaRecolhidaMar), quote(MesCompetenciaRecolhidaAbr), "
                                   "quote(MesCompetenciaRecolhidaJan) FROM "
                                   "tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia WHERE AnoBaseZev = '2008'")),
             QStringList{"'02/2008'|NULL|NULL"});
    std::optional<DadosGrupoCFEM> lido;
    QVERIFY(LeCFEMAgua(R1, kLinhaA, lido));
    QVERIFY(lido);
    QCOMPARE(lido->credito, credito);
    if (valor >= 0)
        QCOMPARE(lido->valores[static_cast<size_t>(valor)][5], std::optional<double>(1.5));
    // The key as the process shows it: 000.001/1999 is VELM 000001 of 1999.
    QCOMPARE(Linhas(QStringLiteral("SELECT VELM, AnoVELM FROM tb_Agua_Mineral_CFEM WHERE AnoBaseZev = '2008'")),
             QStringList{"000001|1999"});
}

// A stored line saved again: an amount whose total went back to zero loses its row, the others are updated in
// place, the credit emptied is Null; a line no longer stored is refused.
void TstCFEMAgua::alteracao()
{
    GravacaoCFEM dados;
    dados.credito = 10;
    std::array<double, 12> meses{};
    meses[0] = 1.5;
    dados.valores[static_cast<size_t>(ValorCFEM::ICMS)] = meses;
    dados.valores[static_cast<size_t>(ValorCFEM::Apurado)] = meses;
    QVERIFY(GravaCFEMAgua(R1, kLinhaA, dados, true));
    QVERIFY(GravaCFEMAgua(R1, kLinhaA, dados, false));
    QCOMPARE(LinhasDaChave(kLinhaA), (QList<int>{1, 1, 1, 0, 0, 1}));
    dados.valores[static_cast<size_t>(ValorCFEM::ICMS)].reset();
    dados.credito.reset();
    meses[0] = 2.25;
    dados.valores[static_cast<size_t>(ValorCFEM::Apurado)] = meses;
    QVERIFY(GravaCFEMAgua(R1, kLinhaA, dados, false));
    QCOMPARE(LinhasDaChave(kLinhaA), (QList<int>{1, 1, 0, 0, 0, 1}));
    std::optional<DadosGrupoCFEM> lido;
    QVERIFY(LeCFEMAgua(R1, kLinhaA, lido));
    QCOMPARE(lido->credito, std::nullopt);
    QCOMPARE(lido->valores[static_cast<size_t>(ValorCFEM::Apurado)][0], std::optional<double>(2.25));
    QCOMPARE(lido->valores[static_cast<size_t>(ValorCFEM::ICMS)][0], std::nullopt);

    QSqlError erro;
    QVERIFY(!GravaCFEMAgua(R1, kLinhaB, dados, false, &erro));
    QCOMPARE(erro.text(), QStringLiteral("O CFEM de Água Mineral não está mais gravado."));
    QCOMPARE(LinhasDaChave(kLinhaB), (QList<int>{0, 0, 0, 0, 0, 0}));
}

// The line's six tables emptied, the lines of another municipality, complex, title or year kept; a line lacking
// some monthly rows goes too; one already gone is refused.
void TstCFEMAgua::exclusao()
{
    GravacaoCFEM dados;
    std::array<double, 12> meses{};
    meses[0] = 1;
    for (auto& v : dados.valores)
        v = meses;
    for (const LinhaCFEMAgua& l : {kLinhaA, kLinhaB, kLinhaC, Linha(1, 2, kMariana)})
        QVERIFY(GravaCFEMAgua(R1, l, dados, true));
    dados.valores[static_cast<size_t>(ValorCFEM::Deducao)].reset();
    QVERIFY(GravaCFEMAgua(R1, kLinhaA, dados, false));
    QVERIFY(ExcluiCFEMAgua(R1, kLinhaA));
    QCOMPARE(LinhasDaChave(kLinhaA), (QList<int>{0, 0, 0, 0, 0, 0}));
    for (const LinhaCFEMAgua& l : {kLinhaB, kLinhaC, Linha(1, 2, kMariana)})
        QCOMPARE(LinhasDaChave(l), (QList<int>{1, 1, 1, 1, 1, 1}));
    QCOMPARE(LinhasDaChave(kLinhaA, R2), (QList<int>{1, 1, 0, 0, 0, 1}));
    QSqlError erro;
    QVERIFY(!ExcluiCFEMAgua(R1, kLinhaA, &erro));
    QCOMPARE(erro.text(), QStringLiteral("O CFEM de Água Mineral não está mais gravado."));
}

QTEST_MAIN(TstCFEMAgua)
#include "tst_cfemagua.moc"
