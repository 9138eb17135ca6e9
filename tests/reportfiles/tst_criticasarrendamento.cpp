// Titles wholly leased to a third party on which the declarant said he reports nothing ("N" on the
// ownership-condition screen): the screens that group titles into mines and complexes leave them out, so the
// checks ask of them no unit, no grouping and no correlation of their substances, which the user could never
// give; a title of the same report that he reports on is still asked for all of it.
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "reportfiles/Pendencias.h"

#include <QTest>

using namespace zev;
using namespace zev::teste;

namespace {

// The report is built under this key and erros() checks the same key. If the two differed, the
// check would look at a report holding none of the rows stored by the test.
const ChaveRelatorio kChave{QStringLiteral("111.444.777-35"), QStringLiteral("2008")};
// The name that belongs to this code, AREIA, is written out in the texts of correlacao and reserva
// below, so another code here needs other texts there.
constexpr qint64 kAreia = 63;
constexpr qint64 kAgua = 4;
constexpr int kLicenciamento = 5;
constexpr int kPortaria = 2;

// The findings of the units' chapters that are errors, each as "chapter: message" with its listed rows.
QStringList erros()
{
    VerificacaoPendencias verificacao(kChave, false, CapitulosCritica());
    // Logging the error lets a mismatch in the comparison be traced back to a run that broke off.
    if (!verificacao.executa())
        qWarning() << "the run stopped:" << verificacao.erro().text();
    QStringList texto;
    // Warnings and the findings of Cadastro are dropped, so the table lists just the errors of the
    // other chapters. Line breaks become single spaces: "DAS MINAS\r\rDeve haver" is compared as
    // "DAS MINAS Deve haver".
    for (const LinhaPendencia& l : verificacao.linhas())
        if (l.situacao == QLatin1String("Erro") && l.modulo != QLatin1String("Cadastro"))
            texto << l.modulo + QStringLiteral(": ") + QString(l.descricao).replace(u'\r', u' ').simplified();
    return texto;
}

} // namespace

class TstCriticasArrendamento : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tituloArrendado_data();
    void tituloArrendado();
};

void TstCriticasArrendamento::tituloArrendado_data()
{
    QTest::addColumn<qint64>("substancia");
    QTest::addColumn<int>("diploma");
    QTest::addColumn<QVariant>("informa"); // the answer stored with the leased title
    QTest::addColumn<bool>("outroTitulo"); // a second title of the same substance, not leased
    QTest::addColumn<QStringList>("esperados");

    const QString mina = QStringLiteral("Lavra: NA TELA DADOS BÁSICOS DAS MINAS Deve haver no mínimo 01 Mina "
                                        "cadastrada.");
    const QString complexo =
        QStringLiteral("Água Mineral: NA TELA DADOS BÁSICOS - ÁGUA MINERAL Deve haver no mínimo 01 Complexo de "
                       "Envasamento e/ou Balneário cadastrado.");
    const auto correlacao = [](const QString& titulo) {
        return QStringLiteral("Lavra: NA TELA CORRELAÇÃO MINÉRIO-SUBSTÂNCIA(S)/RESERVAS MINERAIS Não há correlação "
                              "Minério-Substância(s) do(s) seguinte(s) VELM/Substância(s) que constam da "
                              "Caracterização Legal: => %1 - AREIA.")
            .arg(titulo);
    };
    // A title with kPortaria expects this text where one with kLicenciamento expects that of
    // correlacao. The rows ask for one or the other of a title, not for both.
    const auto reserva = [](const QString& titulo) {
        return QStringLiteral("Lavra: NA TELA CORRELAÇÃO MINÉRIO-SUBSTÂNCIA(S)/RESERVAS MINERAIS Não há informação "
                              "sobre Reserva Mineral do(s) seguinte(s) VELM(s)/Substância que constam da "
                              "Caracterização Legal: => %1 - AREIA.")
            .arg(titulo);
    };
    const auto agrupamento = [](const QString& tela, const QString& titulo) {
        return QStringLiteral("%1 O(s) seguinte(s) VELM(s) deve(m) ser agrupado(s): => %2.").arg(tela, titulo);
    };
    const QString telaMinas = QStringLiteral("Lavra: NA TELA AGRUPAMENTO DE VELM'S POR MINA");

    QTest::newRow("minério, não informa")
        << kAreia << kLicenciamento << QVariant(QStringLiteral("N")) << false << QStringList{};
    // The answer counts as "N" in lower case too, and under the other diploma as well.
    QTest::newRow("minério, não informa, em minúscula")
        << kAreia << kPortaria << QVariant(QStringLiteral("n")) << false << QStringList{};
    QTest::newRow("minério, informa") << kAreia << kLicenciamento << QVariant(QStringLiteral("S")) << false
                                      << QStringList{mina, agrupamento(telaMinas, QStringLiteral("000001/2005")),
                                                     correlacao(QStringLiteral("000001/2005"))};
    // A null answer is not an "N": the title is asked for a mine, a grouping and its reserve, just
    // as if the user had said that he reports on it.
    QTest::newRow("minério de concessão, sem resposta")
        << kAreia << kPortaria << QVariant() << false
        << QStringList{mina, agrupamento(telaMinas, QStringLiteral("000001/2005")),
                       reserva(QStringLiteral("000001/2005"))};
    // One title left to report on is enough to ask for a mine again, but the two other findings
    // name 000002/2006 alone; 000001/2005 stays out of them.
    QTest::newRow("minério, não informa, com outro título")
        << kAreia << kLicenciamento << QVariant(QStringLiteral("N")) << true
        << QStringList{mina, agrupamento(telaMinas, QStringLiteral("000002/2006")),
                       correlacao(QStringLiteral("000002/2006"))};
    QTest::newRow("água, não informa") << kAgua << 9 << QVariant(QStringLiteral("N")) << false << QStringList{};
    // Water asks for a complex where ore asks for a mine, under its own chapter and heading, and
    // expects no finding about correlation or reserves.
    QTest::newRow("água, informa")
        << kAgua << 9 << QVariant(QStringLiteral("S")) << false
        << QStringList{complexo,
                       agrupamento(QStringLiteral("Água Mineral: NA TELA AGRUPAMENTOS DOS VELM'S POR BALNEÁRIO E/OU "
                                                  "COMPLEXO DE ENVASAMENTO"),
                                   QStringLiteral("000001/2005"))};
}

void TstCriticasArrendamento::tituloArrendado()
{
    QFETCH(qint64, substancia);
    QFETCH(int, diploma);
    QFETCH(QVariant, informa);
    QFETCH(bool, outroTitulo);
    QFETCH(QStringList, esperados);
    // A new one for each row of the table, declared before the report so that it outlives it:
    // locals are destroyed in reverse order.
    ProgramaTeste programa;
    const RelatorioTeste r(kChave);
    r.declarante({{QStringLiteral("Nome"), QStringLiteral("JOAQUIM")}});
    r.titulo(QStringLiteral("000001"), QStringLiteral("2005"), diploma, {substancia}, {1706});
    r.caracterizacao(QStringLiteral("000001"), QStringLiteral("2005"), true, false, informa);
    // The lease is stored whatever the answer, "S" and null included, so that the answer and not
    // the lease decides which findings the rows expect.
    r.linha(QStringLiteral("tb_VELM_Minerador_Cessao_Arrendamento"),
            {{QStringLiteral("VELM"), QStringLiteral("000001")},
             {QStringLiteral("AnoVELM"), QStringLiteral("2005")},
             {QStringLiteral("CondicaoTitularidade"), QStringLiteral("4")},
             {QStringLiteral("IdTitular"), 1},
             {QStringLiteral("PrazoArrendamento"), QStringLiteral("2012-12-31")},
             {QStringLiteral("CPF_CNPJTitular"), QStringLiteral("11.444.777/0001-61")},
             {QStringLiteral("NomeTitular"), QStringLiteral("AREAL DO VALE LTDA")}});
    // Same diploma and substance as the first title, but with no lease row and no answer, so it
    // has to be asked for everything.
    if (outroTitulo) {
        r.titulo(QStringLiteral("000002"), QStringLiteral("2006"), diploma, {substancia}, {1706});
        r.caracterizacao(QStringLiteral("000002"), QStringLiteral("2006"), false, false, QVariant());
    }
    // Order and number of the findings count. Comparing joined texts makes a failure show the
    // complete lists, and two empty lists compare as two empty strings.
    QCOMPARE(erros().join(u'\n'), esperados.join(u'\n'));
}

QTEST_MAIN(TstCriticasArrendamento)
#include "tst_criticasarrendamento.moc"
