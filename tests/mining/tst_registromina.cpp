// The mine record with its lists: numbering within the report, the values as stored (Nulls, the ratio, the
// start of operation), the lists written in their order and read back, a changed mine keeping what other
// chapters wrote, a complex of the same number left alone, refusals and a failed write that leaves nothing.
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "mining/dadosbasicos/RegistroMina.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

namespace {

// Both keys share the declarant and differ in the year alone, so a statement that filters on the
// declarant without AnoBaseZev mixes the two reports.
const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};

void Mina(const ChaveRelatorio& chave, qint64 id, const QString& nome = QStringLiteral("Mina"))
{
    // Written straight to the table so that the test picks the number, for instance 255 followed
    // by 300, where IncluiMina would assign its own. Columns not named here keep the table's
    // defaults.
    Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador (MineradorCPF_CNPJ, AnoBaseZev, IdMina, DescMina) VALUES (?, ?, "
                       "?, ?)"),
        {chave.declarante, chave.anoBase, id, nome});
}

PontoMina Ponto(int n)
{
    // Odd n gives "S" and even n gives "N", so neighbouring points differ in both fields. The
    // number is put in without padding: Ponto(4) reads 04°24'32''3 and 044°10'05''0, and n must
    // stay between 0 and 9 for the texts to keep their width.
    return {n % 2 ? QStringLiteral("S") : QStringLiteral("N"), QStringLiteral("0%1°24'32''3").arg(n),
            QStringLiteral("04%1°10'05''0").arg(n)};
}

RegistroMina Completa()
{
    RegistroMina m;
    // The name carries blanks on both sides and an apostrophe: it is expected back trimmed, while
    // the address below must return with its blanks and line break intact.
    m.descMina = QStringLiteral("  Mina d'Água  ");
    m.endereco = QStringLiteral(" Estrada 1\nkm 2 ");
    m.idMunicipio = 2754;
    m.idSubstancia = 6;
    m.inicioOperacao = QStringLiteral("03/1998");
    m.grauMecanizacao = 2;
    m.operadaPorTerceiros = true;
    m.vidaUtilMina = 25;
    m.produtividadeMaoDeObra = 1.5;
    m.unidProdutividadeMedia = QStringLiteral("t/homem/hora");
    m.capacidadeInstaladaROM = 1234567.5;
    m.unidCapacidadeTotalROM = QStringLiteral("t/ano");
    // The two halves of the ratio are separate texts here but share one column,
    // RelacaoEsterilMinerio, joined by a slash as in "2,50/1,00".
    m.relacaoEsteril = QStringLiteral("2,50");
    m.relacaoMinerio = QStringLiteral("1,00");
    m.usoExplosivo = true;
    m.profundidadeAtual = 120;
    m.profundidadeProjetada = 300;
    m.qtdFrenteLavra = 4;
    return m;
}

ListasMina Listas(int pontosPoligono)
{
    ListasMina l;
    // Each list runs against the order of its ids (15 before 3, 4 before 1, 13 before 2), so a
    // read sorted by id would not match. The second method has no recovery figure, which must be
    // stored as Null and not as 0.
    l.metodos = {{15, 85.5}, {3, std::nullopt}};
    l.fasesExaustao = {4, 1};
    l.posicionamentos = {13, 2};
    for (int i = 1; i <= pontosPoligono; ++i)
        l.poligono << Ponto(i);
    // Number 9 keeps the central point different from the polygon points as long as a test asks
    // for fewer than nine of them.
    l.central = {Ponto(9)};
    return l;
}

// The mine's rows of the four list tables, each as "table:row".
QStringList RetratoListas(const ChaveRelatorio& chave, qint64 idMina)
{
    // The filter on IdMina leaves out rows that belong to a complex, as those carry IdAguaMineral
    // instead. Ordering by rowid shows the order in which the rows were written, which is the
    // order the lists must keep.
    const QVariantList k{chave.declarante, chave.anoBase, idMina};
    const QString daMina = QStringLiteral(" WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = ?");
    QStringList r;
    for (const QString& l : Linhas(QStringLiteral("SELECT IdMetodoLavra, RecuperacaoLavra FROM "
                                                  "tb_Mina_Minerador_Metodo_Lavra") +
                                       daMina + QStringLiteral(" ORDER BY rowid"),
                                   k))
        r << QStringLiteral("metodo:") + l;
    for (const QString& l : Linhas(QStringLiteral("SELECT IdFaseExaustao FROM tb_Mina_Minerador_Fase_Exaustao") +
                                       daMina + QStringLiteral(" ORDER BY rowid"),
                                   k))
        r << QStringLiteral("fase:") + l;
    for (const QString& l : Linhas(QStringLiteral("SELECT IdPosicionamentoGeopolitico, IdAguaMineral FROM "
                                                  "tb_Mina_Posicionamento_Geopolitico") +
                                       daMina + QStringLiteral(" ORDER BY rowid"),
                                   k))
        r << QStringLiteral("posicao:") + l;
    // "N" sorts before "S", so the polygon points come first and the central point last, each
    // group in its own numbering.
    for (const QString& l : Linhas(QStringLiteral("SELECT Central, IdCoordenadaGeografica, Ponto, Posicionamento, "
                                                  "Latitude, IdAguaMineral FROM tb_Coordenada_Geografica_Mina") +
                                       daMina + QStringLiteral(" ORDER BY Central, IdCoordenadaGeografica"),
                                   k))
        r << QStringLiteral("ponto:") + l;
    return r;
}

// A complex of report R1 numbered 1, with a position and a point.
void ComplexoUm()
{
    // IdMina is left unset: the rows belong to number 1 through IdAguaMineral alone. A statement
    // on the mine's lists that looked at the number without telling the two columns apart would
    // catch them.
    Sql(QStringLiteral("INSERT INTO tb_Mina_Posicionamento_Geopolitico (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, "
                       "IdPosicionamentoGeopolitico) VALUES (?, ?, 1, 2)"),
        {R1.declarante, R1.anoBase});
    Sql(QStringLiteral("INSERT INTO tb_Coordenada_Geografica_Mina (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, "
                       "IdCoordenadaGeografica, Ponto, Posicionamento, Latitude, Longitude) VALUES (?, ?, 1, 1, 1, "
                       "'S', '01°00''00''''0', '40°00''00''''0')"),
        {R1.declarante, R1.anoBase});
}

QStringList LinhasComplexo()
{
    // Reads the complex rows of all reports, without an order of its own; the result is meant to
    // be compared with an earlier call on the same rows, not with fixed text.
    return Linhas(QStringLiteral("SELECT 'posicao', IdPosicionamentoGeopolitico FROM "
                                 "tb_Mina_Posicionamento_Geopolitico WHERE IdAguaMineral IS NOT NULL UNION ALL SELECT "
                                 "'ponto', Latitude FROM tb_Coordenada_Geografica_Mina WHERE IdAguaMineral IS NOT "
                                 "NULL"));
}

} // namespace

// Qt Test calls init and cleanup around every data row, so each row starts from a new program and
// nothing stored by one row is seen by the next. A slot ending in _data feeds the slot of the same
// name.
class TstRegistroMina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void numeracao_data();
    void numeracao();
    void valoresGravados_data();
    void valoresGravados();
    void listasGravadasELidas();
    void alteracaoMantemOutrosCapitulos();
    void complexoDoMesmoNumero();
    void recusasEFalhas();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstRegistroMina::init()
{
    // The two reports are stored without mines. Several tests count or select from
    // tb_Mina_Minerador with no filter, and they depend on that table being empty at this point.
    m_programa = std::make_unique<ProgramaTeste>();
    for (const ChaveRelatorio& r : {R1, R2})
        Sql(QStringLiteral("INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev) VALUES (?, ?)"),
            {r.declarante, r.anoBase});
}

void TstRegistroMina::cleanup()
{
    m_programa.reset();
}

void TstRegistroMina::numeracao_data()
{
    QTest::addColumn<QList<qint64>>("existentes");
    // Zero means that no mine is deleted before the number is asked for; mine numbers start at 1,
    // so it cannot be mistaken for one.
    QTest::addColumn<qint64>("excluida");
    QTest::addColumn<qint64>("proxima");
    // clang-format off
    QTest::newRow("first mine of the report, another report has mines") << QList<qint64>{} << qint64(0) << qint64(1);
    QTest::newRow("after 1, 2, 3") << QList<qint64>{1, 2, 3} << qint64(0) << qint64(4);
    // Two mines are left, numbers 1 and 3. Counting rows and adding one would give 3, which is
    // taken; the answer must be 4.
    QTest::newRow("a gap is not filled") << QList<qint64>{1, 2, 3} << qint64(2) << qint64(4);
    // After the deletion the greatest number still in the table is 2, yet the next one must be 4.
    // The greatest stored IdMina alone is therefore not enough to number a mine.
    QTest::newRow("the greatest deleted is not given again") << QList<qint64>{1, 2, 3} << qint64(3) << qint64(4);
    // Numbers do not stop at one byte, and they follow the greatest one, not the count of two.
    QTest::newRow("past 255") << QList<qint64>{255, 300} << qint64(0) << qint64(301);
    // clang-format on
}

void TstRegistroMina::numeracao()
{
    QFETCH(QList<qint64>, existentes);
    QFETCH(qint64, excluida);
    QFETCH(qint64, proxima);
    // The other year holds mines up to 7. Numbering that ignored the year would give 8 in the
    // first case instead of 1.
    for (const qint64 id : {1, 2, 3, 7})
        Mina(R2, id);
    for (const qint64 id : existentes)
        Mina(R1, id);
    if (excluida != 0)
        QVERIFY(ExcluiRegistroMina(R1, excluida));

    // Asking for the next number does not use it up: IncluiMina, called right after, has to store
    // the mine under the same number.
    qint64 numero = 0;
    QVERIFY(ProximoIdMina(R1, numero));
    QCOMPARE(numero, proxima);
    qint64 gravada = 0;
    QVERIFY(IncluiMina(R1, Completa(), {}, gravada));
    QCOMPARE(gravada, proxima);
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Minerador WHERE AnoBaseZev = '2007'")), 4);
}

void TstRegistroMina::valoresGravados_data()
{
    QTest::addColumn<QString>("esteril");
    QTest::addColumn<QString>("minerio");
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<QString>("endereco");
    QTest::addColumn<QString>("linha");
    // The row: RelacaoEsterilMinerio, InicioOperacao, Endereco, UsoExplosivo and the columns left unset.
    // clang-format off
    QTest::newRow("both ratio parts blank") << "" << "" << "" << "" << "/|NULL|NULL|NULL|NULL|NULL";
    // The untouched mask "__/____" and an address of blanks both count as no answer and are stored
    // as Null, while the ratio keeps its slash with nothing after it.
    QTest::newRow("only the waste part") << "5,00" << "" << "__/____" << "   " << "5,00/|NULL|NULL|NULL|NULL|NULL";
    QTest::newRow("only the ore part") << "" << "3,00" << "03/1998" << "Rua A" << "/3,00|03/1998|Rua A|NULL|NULL|NULL";
    // Blanks and line breaks around a real address are kept, unlike those around the mine's name.
    QTest::newRow("address kept as typed") << "2,50" << "1,00" << "12/2001" << " Rua\nB " << "2,50/1,00|12/2001| Rua\nB |NULL|NULL|NULL";
    // clang-format on
}

void TstRegistroMina::valoresGravados()
{
    QFETCH(QString, esteril);
    QFETCH(QString, minerio);
    QFETCH(QString, inicio);
    QFETCH(QString, endereco);
    QFETCH(QString, linha);
    RegistroMina m;
    m.descMina = QStringLiteral(" Mina Nova ");
    m.relacaoEsteril = esteril;
    m.relacaoMinerio = minerio;
    // An empty text in the row means that the field is left unset, which is a different input from
    // the blank mask or the address of blanks assigned in the second row.
    if (!inicio.isEmpty())
        m.inicioOperacao = inicio;
    if (!endereco.isEmpty())
        m.endereco = endereco;
    qint64 id = 0;
    QVERIFY(IncluiMina(R1, m, {}, id));
    QCOMPARE(Linhas(QStringLiteral("SELECT RelacaoEsterilMinerio, InicioOperacao, Endereco, UsoExplosivo, "
                                   "IdSubstancia, ProdutividadeMaoDeObra FROM tb_Mina_Minerador")),
             QStringList{linha});
    // The name is trimmed. OperadaPorTerceiros is stored as 0 when nobody sets it, whereas
    // UsoExplosivo, checked above, stays Null until it is answered.
    QCOMPARE(Linhas(QStringLiteral("SELECT DescMina, OperadaPorTerceiros FROM tb_Mina_Minerador")),
             QStringList{QStringLiteral("Mina Nova|0")});

    std::optional<RegistroMina> lida;
    ListasMina listas;
    QVERIFY(LeMina(R1, id, lida, listas));
    QVERIFY(lida);
    // The stored "5,00/" has to split back into "5,00" and an empty text, and a lone "/" into two
    // empty texts.
    QCOMPARE(lida->relacaoEsteril, esteril);
    QCOMPARE(lida->relacaoMinerio, minerio);
    // Both an unset start and the blank mask come back as no value, since both were stored as
    // Null.
    QCOMPARE(lida->inicioOperacao.has_value(), !inicio.isEmpty() && inicio != QLatin1String("__/____"));
}

void TstRegistroMina::listasGravadasELidas()
{
    qint64 id = 0;
    QVERIFY(IncluiMina(R1, Completa(), Listas(4), id));
    // Four polygon points and one central point, each list numbered from 1; the lists in the screen's order.
    QCOMPARE(
        RetratoListas(R1, id),
        (QStringList{QStringLiteral("metodo:15|85.5"), QStringLiteral("metodo:3|NULL"), QStringLiteral("fase:4"),
                     QStringLiteral("fase:1"), QStringLiteral("posicao:13|NULL"), QStringLiteral("posicao:2|NULL"),
                     QStringLiteral("ponto:N|1|1|S|01°24'32''3|NULL"), QStringLiteral("ponto:N|2|2|N|02°24'32''3|NULL"),
                     QStringLiteral("ponto:N|3|3|S|03°24'32''3|NULL"), QStringLiteral("ponto:N|4|4|N|04°24'32''3|NULL"),
                     QStringLiteral("ponto:S|1|1|S|09°24'32''3|NULL")}));

    std::optional<RegistroMina> lida;
    ListasMina listas;
    QVERIFY(LeMina(R1, id, lida, listas));
    RegistroMina esperada = Completa();
    // The name is the one field that differs from what was handed in; every other field, the
    // address with its blanks included, must survive the round trip.
    esperada.descMina = QStringLiteral("Mina d'Água");
    QCOMPARE(*lida, esperada);
    QCOMPARE(listas, Listas(4));

    std::optional<RegistroMina> ausente;
    // A missing mine is not an error: the read succeeds with no record. The lists still hold the
    // previous mine's rows when they are passed in, so the read must also empty them.
    QVERIFY(LeMina(R1, id + 1, ausente, listas));
    QVERIFY(!ausente);
    QCOMPARE(listas, ListasMina());
}

void TstRegistroMina::alteracaoMantemOutrosCapitulos()
{
    qint64 id = 0;
    QVERIFY(IncluiMina(R1, Completa(), Listas(6), id));
    // These three columns are not part of RegistroMina. They stand for data written elsewhere,
    // which a save of the mine must not reset.
    Sql(QStringLiteral("UPDATE tb_Mina_Minerador SET NumeroLicencaOperacao = 'LO-1', PesquisaMineral = 'S', "
                       "Horas_Homem_Trabalho_Sem01 = 10"));

    // Without an answer on explosives the stored one stays; an emptied list leaves no rows.
    RegistroMina m = Completa();
    m.descMina = QStringLiteral("Mina B");
    // The two resets have different effects: an unset answer on explosives keeps the stored 1,
    // while an unset substance is written as Null.
    m.usoExplosivo.reset();
    m.idSubstancia.reset();
    ListasMina listas = Listas(4);
    listas.posicionamentos.clear();
    QVERIFY(AlteraMina(R1, id, m, listas));
    QCOMPARE(Linhas(QStringLiteral("SELECT DescMina, UsoExplosivo, IdSubstancia, NumeroLicencaOperacao, "
                                   "PesquisaMineral, Horas_Homem_Trabalho_Sem01 FROM tb_Mina_Minerador")),
             QStringList{QStringLiteral("Mina B|1|NULL|LO-1|S|10")});
    // The polygon shrinks from six points to four. Points 5 and 6 must go, and the greatest number
    // is checked as well, because four rows could still be numbered 3 to 6.
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT COUNT(*) FROM tb_Coordenada_Geografica_Mina WHERE Central = 'N'")),
             4);
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT max(IdCoordenadaGeografica) FROM tb_Coordenada_Geografica_Mina "
                                             "WHERE Central = 'N'")),
             4);
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Posicionamento_Geopolitico")), 0);

    // A mine stored without an answer and saved again without one keeps Null.
    m.usoExplosivo = false;
    // An explicit "no" is an answer, so it replaces the stored 1 with 0.
    QVERIFY(AlteraMina(R1, id, m, listas));
    QCOMPARE(Linhas(QStringLiteral("SELECT UsoExplosivo FROM tb_Mina_Minerador")), QStringList{QStringLiteral("0")});
    RegistroMina semResposta;
    semResposta.descMina = QStringLiteral("Mina C");
    qint64 outra = 0;
    QVERIFY(IncluiMina(R1, semResposta, {}, outra));
    QVERIFY(AlteraMina(R1, outra, semResposta, {}));
    QCOMPARE(Linhas(QStringLiteral("SELECT UsoExplosivo FROM tb_Mina_Minerador WHERE IdMina = ?"), {outra}),
             QStringList{QStringLiteral("NULL")});
}

void TstRegistroMina::complexoDoMesmoNumero()
{
    ComplexoUm();
    const QStringList complexo = LinhasComplexo();
    qint64 id = 0;
    QVERIFY(IncluiMina(R1, Completa(), Listas(4), id));
    // The test has a point only if the mine gets the complex's number, so that is checked before
    // anything is changed.
    QCOMPARE(id, qint64(1));
    QVERIFY(AlteraMina(R1, id, Completa(), Listas(5)));
    QCOMPARE(LinhasComplexo(), complexo);
    std::optional<RegistroMina> lida;
    ListasMina listas;
    QVERIFY(LeMina(R1, id, lida, listas));
    QCOMPARE(listas.poligono.size(), 5);
    // The complex's own position is also 2, so a read that picked up its row would return 2 twice.
    QCOMPARE(listas.posicionamentos, (QList<qint64>{13, 2}));

    QVERIFY(ExcluiRegistroMina(R1, id));
    QCOMPARE(LinhasComplexo(), complexo);
    QCOMPARE(RetratoListas(R1, id), QStringList());
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Minerador")), 0);
}

void TstRegistroMina::recusasEFalhas()
{
    qint64 id = 0;
    QVERIFY(IncluiMina(R1, Completa(), Listas(4), id));
    // Taken before the refused saves, to be compared with the lists after them.
    const QStringList antes = RetratoListas(R1, id);

    // A mine the report does not have is not "saved".
    QSqlError erro;
    QVERIFY(!AlteraMina(R1, id + 1, Completa(), Listas(4), &erro));
    QCOMPARE(erro.databaseText(), QStringLiteral("Mina não cadastrada."));
    // The number exists, but in the other year: a mine is found by declarant, year and number
    // together.
    QVERIFY(!AlteraMina(R2, id, Completa(), Listas(4), &erro));
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Minerador")), 1);

    // A list the database refuses (one method twice) leaves the stored mine and lists as they were, and a new
    // mine not stored at all.
    ListasMina repetida = Listas(2);
    // Method 15 is already first in the list, so the refusal comes at the third row, with the
    // methods before it already accepted. Those must be undone too.
    repetida.metodos << MetodoLavraMina{15, 10.0};
    RegistroMina outra = Completa();
    outra.descMina = QStringLiteral("Outra");
    QVERIFY(!AlteraMina(R1, id, outra, repetida, &erro));
    QVERIFY(erro.isValid());
    QCOMPARE(RetratoListas(R1, id), antes);
    QCOMPARE(Linhas(QStringLiteral("SELECT DescMina FROM tb_Mina_Minerador")),
             QStringList{QStringLiteral("Mina d'Água")});
    qint64 nova = 0;
    QVERIFY(!IncluiMina(R1, outra, repetida, nova, &erro));
    // The number is handed out only when the mine is stored; after a failure the caller's variable
    // keeps its 0.
    QCOMPARE(nova, qint64(0));
    QCOMPARE(Conta(Conexao(), QStringLiteral("SELECT COUNT(*) FROM tb_Mina_Minerador")), 1);
    QCOMPARE(RetratoListas(R1, id + 1), QStringList());
}

QTEST_MAIN(TstRegistroMina)
#include "tst_registromina.moc"
