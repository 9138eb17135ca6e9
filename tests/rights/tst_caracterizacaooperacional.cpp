// The operational characterization's rows as the screen stores, changes and deletes them, and what the
// screen reads around them, over reports that hold the same title numbers: the report worked on changes
// as the command says, the others never, and a refused command leaves the database as it was.
#include "DadosOperacional.h"
#include "ProgramaTeste.h"

#include "controls/TelaCapitulo.h"
#include "rights/operacional/CaracterizacaoOperacional.h"

#include <QTest>

using namespace zev;
using namespace zev::direitos;
using namespace zev::teste;

namespace {

ProcessoVELM titulo(int t)
{
    return ProcessoVELM::DoTexto(processo(t));
}

QString texto(const QSqlError& erro)
{
    return erro.databaseText().isEmpty() ? erro.driverText() : erro.databaseText();
}

// Three reports with titles 1 and 2; title 1 is characterized in each, leased and ceded, with cession
// conditions "0" and "1" and lease conditions "4" and "5", and the ownership screen's answer "N".
void tresRelatorios()
{
    for (const ChaveRelatorio& chave : {kRelatorio, kOutroAno, kOutroDeclarante}) {
        titulos(chave, 2);
        caracterizacao(chave, 1, 3, true, true,
                       {{QStringLiteral("TipoOutros"), QStringLiteral("Fechamento temporário")},
                        {QStringLiteral("Data"), QStringLiteral("10/05/2007")},
                        {QStringLiteral("VELMInformacao"), QStringLiteral("N")}});
        condicoes(chave, 1, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("5")});
    }
}

ValoresCaracterizacao emAtividade(bool arrendado, bool cedido)
{
    ValoresCaracterizacao v;
    v.tipoOutros = QVariant(QMetaType::fromType<QString>());
    v.motivoOutros = v.tipoOutros;
    v.data = v.tipoOutros;
    v.dataInicioLavra = v.tipoOutros;
    v.arrendado = arrendado;
    v.cedido = cedido;
    return v;
}

} // namespace

class TstCaracterizacaoOperacional : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void inclusao();
    void alteracao_data();
    void alteracao();
    void exclusao_data();
    void exclusao();
    void recusadasSemLinha();
    void leituras();
};

void TstCaracterizacaoOperacional::inclusao()
{
    ProgramaTeste programa;
    tresRelatorios();
    const QStringList outroAno = retrato(kOutroAno);
    const QStringList outroDeclarante = retrato(kOutroDeclarante);

    ValoresCaracterizacao v;
    v.idCaracterizacaoOperacional = 16;
    v.tipoOutros = QStringLiteral("Projeto de lavra em implantação");
    v.motivoOutros = QVariant(QMetaType::fromType<QString>());
    v.data = QStringLiteral("01/02/2008");
    v.dataInicioLavra = QStringLiteral("06/2009");
    v.arrendado = true;
    QSqlError erro;
    QVERIFY2(IncluiCaracterizacao(kRelatorio, titulo(2), v, &erro), qPrintable(texto(erro)));
    // A new row has no answer of the ownership screen yet.
    QCOMPARE(armazenada(kRelatorio, 2),
             QStringList{"16|Projeto de lavra em implantação|<null>|01/02/2008|06/2009|1|0|<null>"});
    bool cadastrada = false;
    QVERIFY(CaracterizacaoCadastrada(kRelatorio, titulo(2), cadastrada));
    QVERIFY(cadastrada);

    // A title is characterized once; a title the report lacks is none of its own.
    const QStringList antes = retrato(kRelatorio);
    QVERIFY(!IncluiCaracterizacao(kRelatorio, titulo(1), emAtividade(false, false), &erro));
    QCOMPARE(texto(erro), QStringLiteral("VELM já cadastrado."));
    QVERIFY(!IncluiCaracterizacao(kRelatorio, titulo(3), emAtividade(false, false), &erro));
    QCOMPARE(retrato(kRelatorio), antes);
    QCOMPARE(retrato(kOutroAno), outroAno);
    QCOMPARE(retrato(kOutroDeclarante), outroDeclarante);
}

// clang-format off
void TstCaracterizacaoOperacional::alteracao_data()
{
    QTest::addColumn<bool>("arrendado");        // as saved
    QTest::addColumn<bool>("cedido");
    QTest::addColumn<bool>("excluiArrendamento"); // the user accepted that the lease rows go
    QTest::addColumn<bool>("excluiCessao");
    QTest::addColumn<QString>("condicoes");     // left for the title
    QTest::newRow("nada aceito") << false << false << false << false << "0,1,4,5";
    QTest::newRow("arrendamento sai") << false << true << true << false << "0,1";
    QTest::newRow("aceito, mas arrendado de novo") << true << true << true << false << "0,1,4,5";
    QTest::newRow("cessão sai") << true << false << false << true << "4,5";
    QTest::newRow("ambos saem") << false << false << true << true << "";
}
// clang-format on

void TstCaracterizacaoOperacional::alteracao()
{
    QFETCH(bool, arrendado);
    QFETCH(bool, cedido);
    QFETCH(bool, excluiArrendamento);
    QFETCH(bool, excluiCessao);
    QFETCH(QString, condicoes);
    ProgramaTeste programa;
    tresRelatorios();
    const QStringList outroAno = retrato(kOutroAno);
    const QStringList outroDeclarante = retrato(kOutroDeclarante);

    QSqlError erro;
    QVERIFY2(AlteraCaracterizacao(kRelatorio, titulo(1), emAtividade(arrendado, cedido), excluiArrendamento,
                                  excluiCessao, &erro),
             qPrintable(texto(erro)));
    // The ownership screen's answer stays.
    QCOMPARE(armazenada(kRelatorio, 1),
             QStringList{QStringLiteral("0|<null>|<null>|<null>|<null>|%1|%2|N").arg(int(arrendado)).arg(int(cedido))});
    QCOMPARE(condicoesDe(kRelatorio, 1), condicoes);
    QCOMPARE(retrato(kOutroAno), outroAno);
    QCOMPARE(retrato(kOutroDeclarante), outroDeclarante);
}

// clang-format off
void TstCaracterizacaoOperacional::exclusao_data()
{
    QTest::addColumn<bool>("condicoes"); // the title has ownership-condition rows
    QTest::addColumn<bool>("mina");      // the title is grouped into a mine
    QTest::newRow("sem dependentes") << false << false;
    QTest::newRow("com condições de titularidade") << true << false;
    QTest::newRow("agrupado em mina") << false << true;
}
// clang-format on

void TstCaracterizacaoOperacional::exclusao()
{
    QFETCH(bool, condicoes);
    QFETCH(bool, mina);
    ProgramaTeste programa;
    for (const ChaveRelatorio& chave : {kRelatorio, kOutroAno}) {
        titulos(chave, 2);
        caracterizacao(chave, 1, 0, true, false);
        caracterizacao(chave, 2, 0, false, false);
        if (condicoes)
            teste::condicoes(chave, 1, {QStringLiteral("4")});
        if (mina)
            RelatorioTeste(chave).linha(QStringLiteral("tb_Mina_VELM_Minerador"),
                                        doTitulo(1) + Valores{{QStringLiteral("IdMina"), 1}});
    }
    const QStringList outroAno = retrato(kOutroAno);
    const QStringList titulosAntes = LinhasComNulo(QStringLiteral("SELECT * FROM tb_VELM_Minerador"));
    bool afeta = false;
    QVERIFY(ExclusaoAfetaOutrosCapitulos(kRelatorio, titulo(1), afeta));
    QCOMPARE(afeta, condicoes || mina);

    QSqlError erro;
    QVERIFY2(ExcluiCaracterizacao(kRelatorio, titulo(1), &erro), qPrintable(texto(erro)));
    QVERIFY(armazenada(kRelatorio, 1).isEmpty());
    QCOMPARE(condicoesDe(kRelatorio, 1), QString());
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT COUNT(*) FROM tb_Mina_VELM_Minerador WHERE AnoBaseZev = '2008'")),
             0);
    // The title, its other chapters' data of other titles and the other report stay.
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT * FROM tb_VELM_Minerador")), titulosAntes);
    QCOMPARE(armazenada(kRelatorio, 2).size(), 1);
    QCOMPARE(retrato(kOutroAno), outroAno);
}

void TstCaracterizacaoOperacional::recusadasSemLinha()
{
    // Title 2 has no characterization but has ownership rows: neither a change nor a delete of it
    // writes anything, the cascade included.
    ProgramaTeste programa;
    tresRelatorios();
    condicoes(kRelatorio, 2, {QStringLiteral("4")});
    const QStringList antes = retrato(kRelatorio);
    QSqlError erro;
    QVERIFY(!AlteraCaracterizacao(kRelatorio, titulo(2), emAtividade(false, false), true, true, &erro));
    QCOMPARE(texto(erro), QStringLiteral("Situação Operacional do VELM não cadastrada."));
    QVERIFY(!ExcluiCaracterizacao(kRelatorio, titulo(2), &erro));
    QCOMPARE(texto(erro), QStringLiteral("Situação Operacional do VELM não cadastrada."));
    QCOMPARE(retrato(kRelatorio), antes);
}

void TstCaracterizacaoOperacional::leituras()
{
    ProgramaTeste programa;
    titulos(kRelatorio, 3);
    titulos(kOutroAno, 4);
    caracterizacao(kRelatorio, 2, 0, false, false);

    // The title list: every title of the report, or those still without a characterization.
    const auto lista = [](bool somenteSem) {
        const ConsultaLista c = ConsultaTitulosOperacionais(kRelatorio, somenteSem);
        QStringList l = LinhasComNulo(c.sql, c.valores);
        l.sort();
        return l;
    };
    QCOMPARE(lista(false), (QStringList{"100.001/2001", "100.002/2001", "100.003/2001"}));
    QCOMPARE(lista(true), (QStringList{"100.001/2001", "100.003/2001"}));

    QString sigla;
    QVERIFY(SiglaDoTitulo(kRelatorio, titulo(1), sigla));
    QCOMPARE(sigla, QStringLiteral("PL"));
    QVERIFY(SiglaDoTitulo(kRelatorio, titulo(4), sigla));
    QCOMPARE(sigla, QString());

    // The details: the other report's substances and municipalities under the same number do not count.
    std::optional<DetalhesTitulo> detalhes;
    QVERIFY(LeDetalhesTitulo(kRelatorio, titulo(1), detalhes));
    QVERIFY(detalhes);
    QCOMPARE(detalhes->descDiplomaLegal, QStringLiteral("Portaria de Lavra - PL"));
    QCOMPARE(detalhes->substancias, (QList<ItemLista>{{1, QStringLiteral("OURO")}, {2, QStringLiteral("PRATA")}}));
    QCOMPARE(detalhes->municipios,
             (QList<ItemLista>{{1, QStringLiteral("AC-Acrelândia")}, {3, QStringLiteral("AC-Brasiléia")}}));
    QVERIFY(LeDetalhesTitulo(kRelatorio, titulo(4), detalhes));
    QVERIFY(!detalhes);

    bool tem = true;
    QVERIFY(TemCondicaoTitularidade(kRelatorio, titulo(1), tem));
    QVERIFY(!tem);
    condicoes(kRelatorio, 1, {QStringLiteral("2")});
    QVERIFY(TemCondicaoTitularidade(kRelatorio, titulo(1), tem));
    QVERIFY(tem);
}

QTEST_MAIN(TstCaracterizacaoOperacional)
#include "tst_caracterizacaooperacional.moc"
