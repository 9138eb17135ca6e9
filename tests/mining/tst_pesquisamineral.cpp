// The mineral research of the report's mines: storing a record (columns, methods, sampling and the drilling rows
// that carry a figure), storing it again as a whole, reading it back, clearing it (the mine offered again for
// a new research), refusals for a mine whose row is gone, and a failed write that leaves nothing. Nothing done
// on R1 reaches R2.
#include "BaseGeologia.h"
#include "ProgramaTeste.h"
#include "core/ComandosDados.h"
#include "mining/recursos/GeologiaMina.h"
#include "mining/recursos/PesquisaMineral.h"

#include <QTest>

Q_DECLARE_METATYPE(zev::mineracao::PesquisaMineral)

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

namespace {

// "PesquisaMineral|areas, scale and works|map flags" of a mine, in the column order of the statement.
QString Colunas(const ChaveRelatorio& r, qint64 mina)
{
    return Linhas(QStringLiteral("SELECT PesquisaMineral, LevantamentoGeologicoArea, IdEscalaMapa, "
                                 "LevantamentoGeofisicoArea, PocoQtd, PocoMetragem, TunelGaleriaQtd, "
                                 "TunelGaleriaMetragem, TrincheiraQtd, TrincheiraMetragem, MapaGeologicoPlanimetrica, "
                                 "MapaGeologicoPlanialtimetrica FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? "
                                 "AND AnoBaseZev = ? AND IdMina = ?"),
                  {r.declarante, r.anoBase, mina})
        .value(0);
}

// The mine's method, sampling and drilling rows, as "m:1,3 a:2 s:2|3|0,3|NULL|120".
QString Filhas(const ChaveRelatorio& r, qint64 mina)
{
    const QVariantList chave{r.declarante, r.anoBase, mina};
    const QString onde = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?");
    return QStringLiteral("m:") +
           Linhas(QStringLiteral("SELECT IdMetodoGeofisico FROM tb_Mina_Minerador_Metodo_Geofisico") + onde +
                      QStringLiteral(" ORDER BY 1"),
                  chave)
               .join(u',') +
           QStringLiteral(" a:") +
           Linhas(QStringLiteral("SELECT IdTipoAmostragem FROM tb_Mina_Minerador_Tipo_Amostragem") + onde +
                      QStringLiteral(" ORDER BY 1"),
                  chave)
               .join(u',') +
           QStringLiteral(" s:") +
           Linhas(QStringLiteral("SELECT IdTipoSondagem, Quantidade, Metragem FROM tb_Mina_Minerador_Tipo_Sondagem") +
                      onde + QStringLiteral(" ORDER BY 1"),
                  chave)
               .join(u',');
}

// The research list of the screen (the data command) for a report: "IdMina|answer|method|drilling|sampling".
QStringList Listadas(const ChaveRelatorio& r)
{
    const ResultadoComando lista = AbreComando(r, QStringLiteral("PesquisaMineral"));
    if (!lista.ok())
        return {lista.erro.text()};
    QStringList linhas;
    for (const QSqlRecord& l : lista.linhas) {
        QStringList campos;
        for (const char* coluna : {"IdMina", "vPesquisaMineral", "Expr", "Expr2", "Expr3"})
            campos << (l.value(QLatin1String(coluna)).isNull() ? QStringLiteral("NULL")
                                                               : l.value(QLatin1String(coluna)).toString());
        linhas << campos.join(u'|');
    }
    return linhas;
}

PesquisaMineral Completa(qint64 mina)
{
    PesquisaMineral p;
    p.idMina = mina;
    p.resposta = QStringLiteral("S");
    p.areaGeologica = 1234.5;
    p.planialtimetrica = true;
    p.idEscala = 3;
    p.areaGeofisica = 10.0;
    p.pocoQtd = 0.0;
    p.pocoMetragem = 5.0;
    p.tunelQtd = 2.0;
    p.tunelMetragem = 40.0;
    p.trincheiraQtd = 1.0;
    p.trincheiraMetragem = 7.0;
    p.metodos = {1, 3, 5};
    p.amostragens = {2};
    p.sondagens = {{1, 0.0, 0.0}, {2, 3.0, 0.0}, {3, QVariant(), 120.0}, {4, QVariant(), QVariant()}};
    return p;
}

} // namespace

class TstPesquisaMineral : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void gravacao_data();
    void gravacao();
    void regravaPorInteiro();
    void leitura();
    void exclusao();
    void minaAusente_data();
    void minaAusente();
    void falhaNaoDeixaNada();
    void tiposDeSondagem();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstPesquisaMineral::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    BaseGeologia();
}

void TstPesquisaMineral::cleanup()
{
    m_programa.reset();
}

void TstPesquisaMineral::gravacao_data()
{
    QTest::addColumn<PesquisaMineral>("pesquisa");
    QTest::addColumn<QString>("colunas");
    QTest::addColumn<QString>("filhas");
    QTest::addColumn<QString>("listada");

    PesquisaMineral nao;
    nao.idMina = 1;
    nao.resposta = QStringLiteral("N");
    PesquisaMineral semResposta;
    semResposta.idMina = 1;
    semResposta.planimetrica = true;
    // clang-format off
    QTest::newRow("Não, nada mais") << nao << "N|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|0|0" << "m: a: s:"
                                    << "1|Não|NULL|NULL|NULL";
    QTest::newRow("sem resposta")   << semResposta << "NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|1|0" << "m: a: s:"
                                    << "1|NULL|NULL|NULL|NULL";
    // Zero is a figure (stored 0, not Null); a drilling type is stored only with a figure other than zero.
    QTest::newRow("Sim, completa")  << Completa(1) << "S|1234.5|3|10|0|5|2|40|1|7|0|1" << "m:1,3,5 a:2 s:2|3|0,3|NULL|120"
                                    << "1|Sim|1|1|1";
    // clang-format on
}

void TstPesquisaMineral::gravacao()
{
    QFETCH(PesquisaMineral, pesquisa);
    QFETCH(QString, colunas);
    QFETCH(QString, filhas);
    QFETCH(QString, listada);
    const QString outro = Colunas(R2, 1);
    const QStringList listadasOutro = Listadas(R2);
    QSqlError erro;
    QVERIFY2(GravaPesquisa(R1, pesquisa, &erro), qPrintable(erro.text()));
    QCOMPARE(Colunas(R1, 1), colunas);
    QCOMPARE(Filhas(R1, 1), filhas);
    // The screen's list holds the mine once, however many method, sampling and drilling rows it has.
    QCOMPARE(Listadas(R1), QStringList{listada});
    QCOMPARE(Listadas(R2), listadasOutro);
    // Stored, the mine is no longer offered for a new research; its geology is untouched.
    const ConsultaLista semPesquisa = ConsultaMinasPesquisa(R1, true);
    QVERIFY(!Linhas(semPesquisa.sql, semPesquisa.valores).contains(QStringLiteral("1|Mina Um")));
    QCOMPARE(Caracteristicas(R1, 1), QStringLiteral("1|NULL|NULL|Xisto|2"));
    QCOMPARE(Colunas(R2, 1), outro);
    QCOMPARE(Filhas(R2, 1), QStringLiteral("m: a: s:"));
}

void TstPesquisaMineral::regravaPorInteiro()
{
    QVERIFY(GravaPesquisa(R1, Completa(1)));
    PesquisaMineral menos = Completa(1);
    menos.metodos = {3};
    menos.amostragens.clear();
    menos.sondagens = {{1, QVariant(), QVariant()}, {2, QVariant(), QVariant()}};
    menos.areaGeofisica = QVariant();
    QSqlError erro;
    QVERIFY2(GravaPesquisa(R1, menos, &erro), qPrintable(erro.text()));
    QCOMPARE(Filhas(R1, 1), QStringLiteral("m:3 a: s:"));
    QCOMPARE(Colunas(R1, 1), QStringLiteral("S|1234.5|3|NULL|0|5|2|40|1|7|0|1"));
}

void TstPesquisaMineral::leitura()
{
    QVERIFY(GravaPesquisa(R1, Completa(1)));
    PesquisaMineral lida;
    bool existe = false;
    QVERIFY(LePesquisa(R1, 1, lida, existe));
    QVERIFY(existe);
    QCOMPARE(lida.resposta.toString(), QStringLiteral("S"));
    QCOMPARE(lida.areaGeologica.toDouble(), 1234.5);
    QVERIFY(!lida.planimetrica);
    QVERIFY(lida.planialtimetrica);
    QCOMPARE(lida.idEscala.toLongLong(), 3);
    QCOMPARE(lida.pocoQtd.toDouble(), 0.0);
    QVERIFY(!lida.pocoQtd.isNull());
    QCOMPARE(lida.metodos, (QList<qint64>{1, 3, 5}));
    QCOMPARE(lida.amostragens, (QList<qint64>{2}));
    QCOMPARE(lida.sondagens.size(), 2);
    QCOMPARE(lida.sondagens.at(1).idTipoSondagem, 3);
    QVERIFY(lida.sondagens.at(1).quantidade.isNull());
    QCOMPARE(lida.sondagens.at(1).metragem.toDouble(), 120.0);

    QVERIFY(LePesquisa(R1, 99, lida, existe));
    QVERIFY(!existe);
}

void TstPesquisaMineral::exclusao()
{
    QVERIFY(GravaPesquisa(R1, Completa(1)));
    QVERIFY(GravaPesquisa(R2, Completa(1)));
    QSqlError erro;
    QVERIFY2(ExcluiPesquisa(R1, 1, &erro), qPrintable(erro.text()));
    QCOMPARE(Colunas(R1, 1), QStringLiteral("NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|0|0"));
    QCOMPARE(Filhas(R1, 1), QStringLiteral("m: a: s:"));
    // The rest of the mine row stays, and the mine is offered again for a new research.
    QCOMPARE(Linhas(QStringLiteral("SELECT DescMina FROM tb_Mina_Minerador WHERE AnoBaseZev = ? AND IdMina = 1"),
                    {R1.anoBase}),
             QStringList{QStringLiteral("Mina Um")});
    QCOMPARE(Caracteristicas(R1, 1), QStringLiteral("1|NULL|NULL|Xisto|2"));
    const ConsultaLista semPesquisa = ConsultaMinasPesquisa(R1, true);
    QVERIFY(Linhas(semPesquisa.sql, semPesquisa.valores).contains(QStringLiteral("1|Mina Um")));
    QCOMPARE(Filhas(R2, 1), QStringLiteral("m:1,3,5 a:2 s:2|3|0,3|NULL|120"));
}

void TstPesquisaMineral::minaAusente_data()
{
    QTest::addColumn<bool>("grava");
    QTest::newRow("gravação") << true;
    QTest::newRow("exclusão") << false;
}

void TstPesquisaMineral::minaAusente()
{
    QFETCH(bool, grava);
    // A mine deleted meanwhile: the write is refused, and no row is left for it.
    QSqlError erro;
    const bool ok = grava ? GravaPesquisa(R1, Completa(99), &erro) : ExcluiPesquisa(R1, 99, &erro);
    QVERIFY(!ok);
    QCOMPARE(erro.text(), QStringLiteral("A Mina não está mais cadastrada neste ZEV."));
    QCOMPARE(Filhas(R1, 99), QStringLiteral("m: a: s:"));
}

void TstPesquisaMineral::falhaNaoDeixaNada()
{
    QVERIFY(GravaPesquisa(R1, Completa(1)));
    const QString colunas = Colunas(R1, 1);
    const QString filhas = Filhas(R1, 1);
    // The last statement of the save fails: the columns and the lists written before it are rolled back.
    Sql(QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON tb_Mina_Minerador_Tipo_Sondagem "
                       "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    PesquisaMineral outra = Completa(1);
    outra.resposta = QStringLiteral("N");
    outra.metodos = {2};
    QSqlError erro;
    QVERIFY(!GravaPesquisa(R1, outra, &erro));
    QVERIFY(erro.text().contains(QStringLiteral("disco cheio")));
    QCOMPARE(Colunas(R1, 1), colunas);
    QCOMPARE(Filhas(R1, 1), filhas);
}

void TstPesquisaMineral::tiposDeSondagem()
{
    QList<TipoSondagem> tipos;
    QVERIFY(LeTiposSondagem(tipos));
    QCOMPARE(tipos.size(), 6);
    QCOMPARE(tipos.first().descricao, QStringLiteral("Rotativa diamantada"));
    // A catalogue grown beyond the grid's room still gives six rows.
    Sql(QStringLiteral("INSERT INTO tb_Tipo_Sondagem (IdTipoSondagem, DescTipoSondagem) VALUES (7, 'Outra')"));
    QVERIFY(LeTiposSondagem(tipos));
    QCOMPARE(tipos.size(), 6);
}

QTEST_MAIN(TstPesquisaMineral)
#include "tst_pesquisamineral.moc"
