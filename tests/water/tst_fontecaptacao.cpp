// The records of the water sources: the number a new source takes over the whole table (past the old 16-bit
// range too), a tube well and a natural spring stored and read back with their uses and points, the change that
// replaces the lists whole and leaves the classification alone (and nothing half done when it fails), the name
// taken by another source of the report, the data that make a delete ask first, the delete with and without its
// dependants, a use's movement found and deleted alone, and the titles the chain offers.
#include "ConsultasTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "water/dadosbasicos/ComplexoAguaMineral.h"
#include "water/fonte/FonteCaptacao.h"

#include <QTest>

using namespace zev;
using namespace zev::agua;
using namespace zev::teste;

namespace {

// Stores sources through the module's own calls and checks the result mostly with plain SQL, so
// that a mistake shared by writing and reading still shows. Each test, and each data row of one,
// starts from the fixture that init builds: two reports of one declarant that differ just in the
// year, with equal title and complex names, so a query that forgets the year finds too much. The
// helpers below fill in a complete source, and tests change the one field they are about. Movement
// lines belong to a place and a use, not to a source, which shapes the tests of dependants and
// deletes.
const ChaveRelatorio R1{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
const ChaveRelatorio R2{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2007")};
constexpr qint64 kMariana = 1805;
constexpr qint64 kOuroPreto = 1885;

// Returns the number the complex was given. The helper stops the run with qFatal because QVERIFY
// leaves by a bare return, which a function with a result can't use.
qint64 Complexo(const ChaveRelatorio& r, const QString& nome)
{
    RegistroComplexo c;
    c.descAguaMineral = nome;
    c.idMunicipio = kMariana;
    qint64 id = 0;
    if (!IncluiComplexo(r, c, {}, id))
        qFatal("storing the fixture's complex");
    return id;
}

// Builds the key of a place under title 1 and stores nothing. Title 1 is linked to ALFA by init;
// tests that put a source under BETA link it there first.
LugarFonte Lugar(qint64 complexo, qint64 municipio = kMariana)
{
    return {complexo, Velm(1), QStringLiteral("2001"), municipio};
}

// Every optional field used here has a value, so a column that a save drops shows up as NULL. The
// static level is 0 on purpose: it must be stored as 0 and not be taken for a missing value.
RegistroFonte Poco(const QString& nome)
{
    RegistroFonte f;
    f.descFonteCaptacao = nome;
    f.tipoCaptacao = QStringLiteral("P");
    f.profundidadePoco = 120.5;
    f.nivelEstaticoAquifero = 0;
    f.idSituacaoOperacionalFonte = 1;
    f.terrenoTerceirizado = true;
    f.vazaoMedia = 1500;
    f.producao = 2500;
    f.geologiaLocal = QStringLiteral("GRANITO");
    f.idTipoAquifero = 2;
    return f;
}

ListasFonte Listas(const QList<qint64>& usos, int pontos)
{
    ListasFonte l;
    l.usos = usos;
    // The point's index becomes the last digit of the latitude's minutes, so points differ and
    // their order can be checked: k = 2 gives 19°02'00''0. The pattern has room for one digit, so
    // it suits up to ten points.
    for (int k = 0; k < pontos; ++k)
        l.pontos << PontoCoordenada{QStringLiteral("S"), QStringLiteral("19°0%1'00''0").arg(k),
                                    QStringLiteral("43°00'00''0")};
    return l;
}

// Stores a tube well with one point and, unless told otherwise, use 0. Tests that count points
// after a change rely on that single point.
qint64 Fonte(const ChaveRelatorio& r, const LugarFonte& l, const QString& nome, const QList<qint64>& usos = {0})
{
    qint64 id = 0;
    if (!IncluiFonte(r, l, Poco(nome), Listas(usos, 1), id))
        qFatal("storing the fixture's source");
    return id;
}

// One movement line of a use (container type 1), its twelve months given as one figure each.
void Movimento(const ChaveRelatorio& r, const LugarFonte& l, qint64 uso, double porMes)
{
    Valores v{{QStringLiteral("VELM"), l.velm},
              {QStringLiteral("AnoVELM"), l.anoVelm},
              {QStringLiteral("IdAguaMineral"), l.idAguaMineral},
              {QStringLiteral("IdMunicipio"), l.idMunicipio},
              {QStringLiteral("IdUsoDestinacao"), uso},
              {QStringLiteral("IdTipoEnvase"), 1}};
    // The figure is repeated for the twelve months, so 5 makes a year of 60. With 0 the line still
    // exists but sums to 0, a difference that the two dependency checks treat differently.
    for (const char* mes : {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"})
        v << std::pair{QStringLiteral("Qtd") + QLatin1String(mes), QVariant(porMes)};
    RelatorioTeste(r).linha(QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao"), v);
}

// Filters by the source's number alone. No report is needed, since numbers are taken over the
// whole table and two reports don't share one.
QString Conta(const QString& tabela, qint64 fonte)
{
    return Linhas(QStringLiteral("SELECT count(*) FROM ") + tabela + QStringLiteral(" WHERE IdFonteCaptacao = ?"),
                  {fonte})
        .value(0);
}

} // namespace

class TstFonteCaptacao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    // Qt Test calls this after each test function and data row. Without it, init would construct
    // the next ProgramaTeste while the old one was still alive, because the assignment destroys
    // the old object last.
    void cleanup() { m_programa.reset(); }
    void numeracao_data();
    void numeracao();
    void gravadaELidaInteira_data();
    void gravadaELidaInteira();
    void alteracaoTrocaListasEGuardaClassificacao();
    void alteracaoQueFalhaNaoDeixaMetade();
    void nomeDeOutraFonte_data();
    void nomeDeOutraFonte();
    void dependentes_data();
    void dependentes();
    void exclusao();
    void movimentoDoUso();
    void processosDoComplexo();
    void listaPorComplexo();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    // Numbers of R1's two complexes, set anew by init. R2's complex has no member; tests write it
    // as 1.
    qint64 m_alfa = 0;
    qint64 m_beta = 0;
};

void TstFonteCaptacao::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    // Title 1 is given to both reports with the same key and the same two municipalities, so just
    // the year tells their rows apart.
    for (const ChaveRelatorio& r : {R1, R2}) {
        RelatorioTeste(r).declarante();
        RelatorioTeste(r)
            .titulo(Velm(1), QStringLiteral("2001"), 2, {4}, {kMariana, kOuroPreto})
            .caracterizacao(Velm(1), QStringLiteral("2001"), false, false, QStringLiteral("S"));
    }
    // Titles 2 and 3 differ from title 1 in the substance list, 6 and 5 against 4.
    // processosDoComplexo depends on this: 4 and 5 are offered as waters, 6 is not.
    RelatorioTeste(R1).titulo(Velm(2), QStringLiteral("2001"), 2, {6}, {kMariana});
    RelatorioTeste(R1).titulo(Velm(3), QStringLiteral("2001"), 2, {5}, {kMariana});
    m_alfa = Complexo(R1, QStringLiteral("ALFA"));
    m_beta = Complexo(R1, QStringLiteral("BETA"));
    Complexo(R2, QStringLiteral("ALFA"));
    // ALFA gets all three titles, including the one that must not be offered, while BETA stays
    // without any until a test links one.
    for (int t : {1, 2, 3})
        RelatorioTeste(R1).liga(Velm(t), QStringLiteral("2001"), QVariant(), m_alfa);
    // Counts on R2's ALFA being complex 1 although R1's complexes were stored before it: complex
    // numbers start again in each report, unlike source numbers.
    RelatorioTeste(R2).liga(Velm(1), QStringLiteral("2001"), QVariant(), 1);
}

void TstFonteCaptacao::numeracao_data()
{
    QTest::addColumn<QList<qint64>>("existentes"); // ids stored in R2 before
    QTest::addColumn<qint64>("esperado");
    QTest::newRow("primeira de todas") << QList<qint64>{} << qint64(1);
    // The number follows the greatest one stored, in whichever report, and leaves gaps alone: with
    // just 7 stored the next is 8, not 1.
    QTest::newRow("depois das de outro relatório") << QList<qint64>{7} << qint64(8);
    // The old program held the number in 16 bits and failed past 32767.
    QTest::newRow("além de 32767") << QList<qint64>{32767} << qint64(32768);
}

void TstFonteCaptacao::numeracao()
{
    QFETCH(QList<qint64>, existentes);
    QFETCH(qint64, esperado);
    // Written straight into the table because IncluiFonte chooses the number itself and could not
    // be made to store 7 or 32767.
    for (const qint64 id : existentes)
        RelatorioTeste(R2).linha(QStringLiteral("tb_Agua_Mineral_VELM_Fonte_Captacao"),
                                 {{QStringLiteral("IdAguaMineral"), 1},
                                  {QStringLiteral("VELM"), Velm(1)},
                                  {QStringLiteral("AnoVELM"), QStringLiteral("2001")},
                                  {QStringLiteral("IdMunicipio"), kMariana},
                                  {QStringLiteral("IdFonteCaptacao"), id}});
    qint64 proximo = 0;
    QVERIFY(ProximoIdFonte(proximo));
    QCOMPARE(proximo, esperado);
    // Asking for the next number reserves nothing, so the source stored right after must take the
    // very number that ProximoIdFonte returned.
    QCOMPARE(Fonte(R1, Lugar(m_alfa), QStringLiteral("F")), esperado);
}

void TstFonteCaptacao::gravadaELidaInteira_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("linha");
    // The fields follow the column order of the second SELECT in the test. The third is the level,
    // 0 for a well and NULL for a spring, and the fifth is the boolean true read back as 1.
    QTest::newRow("poço tubular") << "P"
                                  << "P|120.5|0|1|1|1500|2500|GRANITO|2";
    // A natural spring stores no depth or level, whatever was given.
    QTest::newRow("surgência natural") << "S"
                                       << "S|NULL|NULL|1|1|1500|2500|GRANITO|2";
}

void TstFonteCaptacao::gravadaELidaInteira()
{
    QFETCH(QString, tipo);
    QFETCH(QString, linha);
    // The outer spaces must be gone when the name is read back, and the apostrophe must come
    // through the SQL unharmed.
    RegistroFonte f = Poco(QStringLiteral("  FONTE D'OESTE "));
    f.tipoCaptacao = tipo;
    qint64 id = 0;
    // The uses go in as 3, 0 and are expected back as 0, 3: the reading orders them, whatever
    // order they were given in.
    QVERIFY(IncluiFonte(R1, Lugar(m_alfa), f, Listas({3, 0}, 3), id));
    // The last column is the result of IS NULL, so its 1 means that a new source starts without a
    // classification.
    QCOMPARE(
        Linhas(QStringLiteral("SELECT DescFonteCaptacao, VELM, AnoVELM, IdMunicipio, ClassificacaoAguaVELM IS NULL "
                              "FROM tb_Agua_Mineral_VELM_Fonte_Captacao WHERE IdFonteCaptacao = ?"),
               {id}),
        QStringList{QStringLiteral("FONTE D'OESTE|000001|2001|1805|1")});
    QCOMPARE(
        Linhas(QStringLiteral("SELECT TipoCaptacao, ProfundidadePoco, NivelEstaticoAquifero, "
                              "IdSituacaoOperacionalFonte, TerrenoTerceirizado, VazaoMedia, Producao, GeologiaLocal, "
                              "IdTipoAquifero FROM tb_Agua_Mineral_VELM_Fonte_Captacao WHERE IdFonteCaptacao = ?"),
               {id}),
        QStringList{linha});
    // The three columns are joined without a separator: 1119°00'00''0 is coordinate 1, point 1,
    // latitude 19°00'00''0. Both numbers therefore count from 1 in the order of the list.
    QCOMPARE(Linhas(QStringLiteral("SELECT IdCoordenadaGeografica || ponto || Latitude FROM "
                                   "tb_Agua_Mineral_Fonte_Coordenada_Geografica ORDER BY ponto")),
             (QStringList{QStringLiteral("1119°00'00''0"), QStringLiteral("2219°01'00''0"),
                          QStringLiteral("3319°02'00''0")}));
    std::optional<RegistroFonte> lida;
    LugarFonte lugar;
    ListasFonte listas;
    QVERIFY(LeFonte(R1, m_alfa, id, lida, lugar, listas));
    QVERIFY(lida);
    QCOMPARE(lugar, Lugar(m_alfa));
    QCOMPARE(lida->descFonteCaptacao, QStringLiteral("FONTE D'OESTE"));
    QCOMPARE(lida->profundidadePoco.has_value(), tipo == QLatin1String("P"));
    QCOMPARE(listas.usos, (QList<qint64>{0, 3}));
    QCOMPARE(listas.pontos, Listas({}, 3).pontos);
    // Another report's complex of the same number does not find it.
    QVERIFY(LeFonte(R2, m_alfa, id, lida, lugar, listas));
    // The read itself succeeds; an absent source is reported by the empty optional. As lida still
    // held the source from the read before, this also shows that the call clears it.
    QVERIFY(!lida);
}

void TstFonteCaptacao::alteracaoTrocaListasEGuardaClassificacao()
{
    const qint64 id = Fonte(R1, Lugar(m_alfa), QStringLiteral("A"), {0, 1});
    // No WHERE is needed, as the table holds one source. These two columns stand for the data of
    // the classification, which RegistroFonte doesn't bring along and a change must therefore not
    // overwrite.
    Sql(QStringLiteral("UPDATE tb_Agua_Mineral_VELM_Fonte_Captacao SET ClassificacaoAguaVELM = 'OLIGOMINERAL', "
                       "QtdSodio = 250"));
    RegistroFonte f = Poco(QStringLiteral("A2"));
    f.tipoCaptacao = QStringLiteral("S");
    f.geologiaLocal.reset();
    QVERIFY(AlteraFonte(R1, m_alfa, id, f, Listas({2}, 2)));
    // Depth is NULL because the type became S, though Poco gave 120.5. The geology is NULL because
    // the record had none: an empty optional clears the stored value, it does not mean "leave as
    // it is".
    QCOMPARE(Linhas(QStringLiteral("SELECT DescFonteCaptacao, ProfundidadePoco, GeologiaLocal, ClassificacaoAguaVELM, "
                                   "QtdSodio FROM tb_Agua_Mineral_VELM_Fonte_Captacao")),
             QStringList{QStringLiteral("A2|NULL|NULL|OLIGOMINERAL|250")});
    QCOMPARE(Linhas(QStringLiteral("SELECT IdUsoDestinacao FROM tb_Agua_Mineral_Fonte_Uso")),
             QStringList{QStringLiteral("2")});
    // Two points, not three: the one stored at first was removed before the new ones were written.
    QCOMPARE(Conta(QStringLiteral("tb_Agua_Mineral_Fonte_Coordenada_Geografica"), id), QStringLiteral("2"));
    // A source the report does not hold is refused, not reported as changed.
    QSqlError erro;
    // R2 has a complex of the same number but not this source, so the change finds no row. That
    // has to be a failure with a message, since an UPDATE that touches no row is no error to the
    // database.
    QVERIFY(!AlteraFonte(R2, m_alfa, id, f, Listas({2}, 2), &erro));
    QCOMPARE(erro.text(), QStringLiteral("Fonte/Captação não cadastrada."));
}

void TstFonteCaptacao::alteracaoQueFalhaNaoDeixaMetade()
{
    const qint64 id = Fonte(R1, Lugar(m_alfa), QStringLiteral("A"), {0, 1});
    // The same use twice breaks the uses' key after the row, the points and the old uses were rewritten.
    QSqlError erro;
    QVERIFY(!AlteraFonte(R1, m_alfa, id, Poco(QStringLiteral("OUTRO")), Listas({3, 3}, 2), &erro));
    QVERIFY(erro.isValid());
    // Name, uses and points must all be as before the call: A, uses 0 and 1, one point. This holds
    // just if the whole change runs in one transaction that the failure rolls back.
    QCOMPARE(Linhas(QStringLiteral("SELECT DescFonteCaptacao FROM tb_Agua_Mineral_VELM_Fonte_Captacao")),
             QStringList{QStringLiteral("A")});
    QCOMPARE(Linhas(QStringLiteral("SELECT IdUsoDestinacao FROM tb_Agua_Mineral_Fonte_Uso ORDER BY 1")),
             (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    QCOMPARE(Conta(QStringLiteral("tb_Agua_Mineral_Fonte_Coordenada_Geografica"), id), QStringLiteral("1"));
}

void TstFonteCaptacao::nomeDeOutraFonte_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("excetoPropria");
    QTest::addColumn<bool>("existe");
    // A name is taken if it exists anywhere in the report, in another complex and municipality
    // too. The row for 2007 sets the limit: the other report's names don't count.
    QTest::newRow("de outro complexo") << "DA BETA" << false << true;
    QTest::newRow("a própria, ao alterar") << "DA ALFA" << true << false;
    QTest::newRow("a própria, numa nova") << "DA ALFA" << false << true;
    QTest::newRow("só em outro relatório") << "DE 2007" << false << false;
    QTest::newRow("com apóstrofo") << "D'ÁGUA" << false << true;
}

void TstFonteCaptacao::nomeDeOutraFonte()
{
    QFETCH(QString, nome);
    QFETCH(bool, excetoPropria);
    QFETCH(bool, existe);
    const qint64 propria = Fonte(R1, Lugar(m_alfa), QStringLiteral("DA ALFA"));
    RelatorioTeste(R1).liga(Velm(1), QStringLiteral("2001"), QVariant(), m_beta);
    Fonte(R1, Lugar(m_beta, kOuroPreto), QStringLiteral("DA BETA"));
    Fonte(R1, Lugar(m_beta), QStringLiteral("D'ÁGUA"));
    Fonte(R2, Lugar(1), QStringLiteral("DE 2007"));
    // Starts as the opposite of the expected answer, so a call that returns true without setting
    // it fails the test.
    bool achou = !existe;
    // When altering, the source's own number is passed and its row left out, or keeping its name
    // would count as a duplicate. A new source has no number yet, hence nullopt.
    QVERIFY(ExisteFonteDescricao(R1, nome, excetoPropria ? std::optional<qint64>(propria) : std::nullopt, achou));
    QCOMPARE(achou, existe);
}

void TstFonteCaptacao::dependentes_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<bool>("tem");
    QTest::newRow("nada") << "" << false;
    QTest::newRow("classificada") << "classificada" << true;
    // This movement is stored with 0 in every month and still counts as a dependant: the line's
    // existence is enough here, whereas TemMovimentoUso asks for a sum above 0.
    QTest::newRow("movimento de um uso seu") << "uso" << true;
    QTest::newRow("movimento de outro uso") << "outro uso" << false;
    QTest::newRow("movimento em outro município") << "municipio" << false;
}

void TstFonteCaptacao::dependentes()
{
    QFETCH(QString, caso);
    QFETCH(bool, tem);
    // The source has uses 0 and 2 in Mariana. A movement of use 1 there, or of use 0 in Ouro
    // Preto, matches it in part only and must not count.
    const qint64 id = Fonte(R1, Lugar(m_alfa), QStringLiteral("A"), {0, 2});
    if (caso == QLatin1String("classificada"))
        Sql(QStringLiteral("UPDATE tb_Agua_Mineral_VELM_Fonte_Captacao SET ClassificacaoAguaVELM = 'X'"));
    else if (caso == QLatin1String("uso"))
        Movimento(R1, Lugar(m_alfa), 2, 0);
    else if (caso == QLatin1String("outro uso"))
        Movimento(R1, Lugar(m_alfa), 1, 10);
    else if (caso == QLatin1String("municipio"))
        Movimento(R1, Lugar(m_alfa, kOuroPreto), 0, 10);
    bool achou = !tem;
    QVERIFY(TemDependentesFonte(R1, m_alfa, id, achou));
    QCOMPARE(achou, tem);
}

void TstFonteCaptacao::exclusao()
{
    // A and B share place and use, so the one movement line of R1 belongs to both. B goes first
    // without dependants, which must leave that line for A.
    const qint64 a = Fonte(R1, Lugar(m_alfa), QStringLiteral("A"), {0});
    const qint64 b = Fonte(R1, Lugar(m_alfa), QStringLiteral("B"), {0});
    const qint64 velha = Fonte(R2, Lugar(1), QStringLiteral("A"), {0});
    Movimento(R1, Lugar(m_alfa), 0, 5);
    Movimento(R2, Lugar(1), 0, 5);
    // One classification item for A and one for the source of 2007, none for B. Comparing the id
    // is enough to choose the report, as source numbers don't repeat between reports.
    for (const qint64 id : {a, velha}) {
        const ChaveRelatorio& r = id == a ? R1 : R2;
        RelatorioTeste(r).linha(QStringLiteral("tb_Fonte_Classificacao_Quimica"),
                                {{QStringLiteral("IdAguaMineral"), id == a ? m_alfa : 1},
                                 {QStringLiteral("VELM"), Velm(1)},
                                 {QStringLiteral("AnoVELM"), QStringLiteral("2001")},
                                 {QStringLiteral("IdMunicipio"), kMariana},
                                 {QStringLiteral("IdFonteCaptacao"), id},
                                 {QStringLiteral("IdClassificacaoQuimicaFonte"), 1}});
    }
    // Without its dependants (no dialog was asked), only the source's own rows go.
    QVERIFY(ExcluiFonte(R1, m_alfa, b, false));
    for (const char* t : {"tb_Agua_Mineral_VELM_Fonte_Captacao", "tb_Agua_Mineral_Fonte_Uso",
                          "tb_Agua_Mineral_Fonte_Coordenada_Geografica"})
        QCOMPARE(Conta(QLatin1String(t), b), QStringLiteral("0"));
    // Still two, one line in each report, although B had the use that R1's line records.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Agua_Mineral_Movimentacao_Producao")),
             QStringList{QStringLiteral("2")});
    // With them: the movement of its complex, title and municipality and its classification items go too, in this
    // report only.
    QVERIFY(ExcluiFonte(R1, m_alfa, a, true));
    QCOMPARE(Linhas(QStringLiteral("SELECT AnoBaseZev FROM tb_Agua_Mineral_Movimentacao_Producao")),
             QStringList{QStringLiteral("2007")});
    QCOMPARE(Linhas(QStringLiteral("SELECT IdFonteCaptacao FROM tb_Fonte_Classificacao_Quimica")),
             QStringList{QString::number(velha)});
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Agua_Mineral_VELM_Fonte_Captacao")),
             QStringList{QStringLiteral("1")});
    QSqlError erro;
    // Deleting the same source again finds no row and is refused with the same message as a change
    // to an absent one.
    QVERIFY(!ExcluiFonte(R1, m_alfa, a, true, &erro));
    QCOMPARE(erro.text(), QStringLiteral("Fonte/Captação não cadastrada."));
}

void TstFonteCaptacao::movimentoDoUso()
{
    const LugarFonte l = Lugar(m_alfa);
    Fonte(R1, l, QStringLiteral("A"), {0, 1});
    Movimento(R1, l, 0, 5);
    Movimento(R1, l, 1, 0);
    Movimento(R1, Lugar(m_alfa, kOuroPreto), 0, 5);
    // Gives the answer for one use at this place, so the checks below read as plain conditions. A
    // failed read stops the run, as otherwise it would look like "no movement".
    const auto tem = [&l](qint64 uso) {
        bool achou = false;
        if (!TemMovimentoUso(R1, l, uso, achou))
            qFatal("reading the movement");
        return achou;
    };
    // Lines whose twelve months sum to 0 are no movement.
    QVERIFY(tem(0));
    // Use 1 has a line of twelve zeros and use 2 has no line at all; both must give the same
    // answer.
    QVERIFY(!tem(1));
    QVERIFY(!tem(2));
    // The use's movement goes with the place's lines that moved nothing; another municipality's stays.
    QVERIFY(ExcluiMovimentoUso(R1, l, 0));
    // Of three lines one is left, use 0 in Ouro Preto (1885). Use 1's line in Mariana went along
    // with use 0's because it summed to 0.
    QCOMPARE(Linhas(QStringLiteral("SELECT IdMunicipio || '-' || IdUsoDestinacao FROM "
                                   "tb_Agua_Mineral_Movimentacao_Producao ORDER BY 1")),
             QStringList{QStringLiteral("1885-0")});
    // The source's uses stay until it is saved.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Agua_Mineral_Fonte_Uso")),
             QStringList{QStringLiteral("2")});
}

void TstFonteCaptacao::processosDoComplexo()
{
    // Titles 1 (mineral water) and 3 (table water) are offered; title 2 (iron) is not; BETA groups none.
    QCOMPARE(Linhas(ConsultaProcessosFonte(R1, m_alfa).sql, ConsultaProcessosFonte(R1, m_alfa).valores),
             (QStringList{QStringLiteral("000.001/2001"), QStringLiteral("000.003/2001")}));
    QVERIFY(Linhas(ConsultaProcessosFonte(R1, m_beta).sql, ConsultaProcessosFonte(R1, m_beta).valores).isEmpty());
    const ConsultaLista municipios = ConsultaMunicipiosFonte(R1, Velm(1), QStringLiteral("2001"));
    // The ORDER BY can be appended because the query has none of its own at its end; SQL would
    // reject a second one.
    QCOMPARE(Linhas(municipios.sql + QStringLiteral(" ORDER BY 1"), municipios.valores),
             (QStringList{QStringLiteral("1805|MG - Mariana"), QStringLiteral("1885|MG - Ouro Preto")}));
    // The shown form and the stored key are converted both ways: 123.456/2001 splits into 123456
    // and 2001, and TextoProcesso puts the point and the slash back.
    QCOMPARE(VelmDoTexto(QStringLiteral("123.456/2001")), QStringLiteral("123456"));
    QCOMPARE(AnoVelmDoTexto(QStringLiteral("123.456/2001")), QStringLiteral("2001"));
    QCOMPARE(TextoProcesso(QStringLiteral("123456"), QStringLiteral("2001")), QStringLiteral("123.456/2001"));
}

void TstFonteCaptacao::listaPorComplexo()
{
    // BETA's sources after ALFA's (the complexes by name), each complex's by title, municipality and name; another
    // report's source is not listed.
    RelatorioTeste(R1).liga(Velm(1), QStringLiteral("2001"), QVariant(), m_beta);
    // The new name tests the ordering of accents: Á has to count as A, so that G before L puts
    // ÁGUA BOA ahead of ALFA. By plain character codes Á would come after every unaccented letter.
    Sql(QStringLiteral("UPDATE tb_Agua_Mineral_Mina_Minerador SET DescAguaMineral = 'ÁGUA BOA' WHERE "
                       "IdAguaMineral = ? AND AnoBaseZev = '2008'"),
        {m_beta});
    // Stored in the order Z, Y, X, B and expected as X, B, Y, Z, so a list that simply followed
    // the source numbers would fail.
    Fonte(R1, Lugar(m_alfa, kOuroPreto), QStringLiteral("Z"));
    Fonte(R1, Lugar(m_alfa), QStringLiteral("Y"));
    Fonte(R1, Lugar(m_beta), QStringLiteral("X"));
    Fonte(R1, Lugar(m_alfa), QStringLiteral("B"));
    Fonte(R2, Lugar(1), QStringLiteral("DE 2007"));
    // Classified, so that the classification list holds them too.
    Sql(QStringLiteral("UPDATE tb_Agua_Mineral_VELM_Fonte_Captacao SET ClassificacaoAguaVELM = 'X'"));
    // The two commands must list the same sources in the same order, which works here because the
    // UPDATE above has classified all of them.
    for (const char* comando : {"AguaMineralFonteGrid", "AguaClassificacaoFonte"})
        QCOMPARE(LinhasDosGrupos(ConsultaFontesPorComplexo(R1, QLatin1String(comando)),
                                 QStringLiteral("DescAguaMineral, DescFonteCaptacao")),
                 (QStringList{QStringLiteral("ÁGUA BOA|X"), QStringLiteral("ALFA|B"), QStringLiteral("ALFA|Y"),
                              QStringLiteral("ALFA|Z")}));
}

QTEST_GUILESS_MAIN(TstFonteCaptacao)
#include "tst_fontecaptacao.moc"
