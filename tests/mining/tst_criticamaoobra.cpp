// The labour screen's arithmetic and tab checks over plain values: the rules of the accidents and diseases tabs in
// their order (only the first failure counts, with what it marks), simple medical assistance alone, and the
// semester totals of a workforce category.
#include "unidades/maoobra/CriticaMaoObra.h"

#include <QTest>

using namespace zev::unidades;

// QTest keeps each table cell by its metatype, so both types are declared here, at global scope
// and before the first column that uses them.
Q_DECLARE_METATYPE(EntradaOcorrencias)
Q_DECLARE_METATYPE(std::optional<FalhaOcorrencias>)

namespace {

using Alvo = FalhaOcorrencias::Alvo;

// The expected texts are compared character by character with what CriticaOcorrencias returns, so
// rewording a message there means changing it here too.
const QString k109 = QStringLiteral("Campo obrigatório não informado.");
const QString kDiferencaAcidentes = QStringLiteral("O Total de Acidentes declarado difere do Total de Danos.");
const QString kDiferencaDoencas =
    QStringLiteral("O Total de Doenças Profissionais declarado difere do Total de Danos.");
const QString kSemAcidentes = QStringLiteral(
    "Não é possível informar total de dias perdidos se não há acidentes registrados durante o ano-base.");
const QString kSemDoencas = QStringLiteral("Não é possível informar total de dias perdidos se não há doenças "
                                           "profissionais registradas durante o ano-base.");
const QString kAssistencia = QStringLiteral(
    "Não é possível informar total de dias perdidos se não há danos diferentes de simples assistência médica.");

// The damage total is always summed from the hash, so a row can't contradict itself: {{1, 1}, {5,
// 2}} gives 3. The days stay text because an empty field and a typed "0" are told apart.
EntradaOcorrencias Aba(Ocorrencia tipo, qint64 total, const QHash<qint64, qint64>& danos, const QString& dias1 = {},
                       const QString& dias2 = {})
{
    qint64 totalDanos = 0;
    for (const qint64 q : danos)
        totalDanos += q;
    return {.tipo = tipo, .total = total, .totalDanos = totalDanos, .danos = danos, .dias1 = dias1, .dias2 = dias2};
}

// marca stays true for the rows whose target gets marked; the row with more damages than accidents
// passes false.
std::optional<FalhaOcorrencias> Falha(const QString& mensagem, Alvo alvo, bool marca = true)
{
    return FalhaOcorrencias{mensagem, alvo, marca};
}

} // namespace

class TstCriticaMaoObra : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void criticaOcorrencias_data();
    void criticaOcorrencias();
    void totaisDaCategoria();
};

void TstCriticaMaoObra::criticaOcorrencias_data()
{
    QTest::addColumn<EntradaOcorrencias>("entrada");
    QTest::addColumn<std::optional<FalhaOcorrencias>>("esperada");
    const auto A = Ocorrencia::Acidente;
    const auto D = Ocorrencia::Doenca;
    QTest::newRow("nothing declared") << Aba(A, 0, {}) << std::optional<FalhaOcorrencias>();
    QTest::newRow("equal totals with days")
        << Aba(A, 3, {{1, 1}, {5, 2}}, "10", "") << std::optional<FalhaOcorrencias>();
    // With one side at zero the missing side is asked for as a mandatory field. The difference
    // message is kept for two nonzero totals that disagree.
    QTest::newRow("accidents without damages") << Aba(A, 2, {}) << Falha(k109, Alvo::Danos);
    QTest::newRow("damages without accidents") << Aba(A, 0, {{2, 1}}) << Falha(k109, Alvo::Contagens);
    QTest::newRow("fewer damages") << Aba(A, 3, {{1, 2}}) << Falha(kDiferencaAcidentes, Alvo::Contagens);
    QTest::newRow("more damages, nothing marked")
        << Aba(A, 2, {{1, 3}}) << Falha(kDiferencaAcidentes, Alvo::Danos, false);
    QTest::newRow("diseases differ") << Aba(D, 2, {{1, 1}}) << Falha(kDiferencaDoencas, Alvo::Contagens);
    QTest::newRow("days without accidents") << Aba(A, 0, {}, "", "4") << Falha(kSemAcidentes, Alvo::Dias);
    // The text "0" is enough to be refused when nothing was declared, so the check looks at
    // whether the field is filled, not at its number.
    QTest::newRow("zero days count as given") << Aba(D, 0, {}, "0") << Falha(kSemDoencas, Alvo::Dias);
    // Key 5 is simple medical assistance. With no other damage declared, five lost days have
    // nothing to stem from.
    QTest::newRow("medical assistance alone") << Aba(A, 1, {{5, 1}}, "5") << Falha(kAssistencia, Alvo::Dias);
    // Here, unlike the case with no occurrences, typed zeros pass. The entry {1, 0} adds nothing
    // to the damages either.
    QTest::newRow("medical assistance, zero days")
        << Aba(A, 1, {{5, 1}, {1, 0}}, "0", "0") << std::optional<FalhaOcorrencias>();
    // The other tab's lost days, checked along with the tab saved: its counts are not compared.
    EntradaOcorrencias outra = Aba(D, 2, {{1, 1}});
    // Without this flag the totals 2 and 1 would be refused with kDiferencaDoencas.
    outra.somenteDias = true;
    QTest::newRow("other tab, totals differ") << outra << std::optional<FalhaOcorrencias>();
    // Zero diseases against one damage would normally point at the counts; with somenteDias the
    // check goes straight to the three days.
    outra = Aba(D, 0, {{1, 1}}, "", "3");
    outra.somenteDias = true;
    QTest::newRow("other tab, days without diseases") << outra << Falha(kSemDoencas, Alvo::Dias);
}

void TstCriticaMaoObra::criticaOcorrencias()
{
    QFETCH(EntradaOcorrencias, entrada);
    QFETCH(std::optional<FalhaOcorrencias>, esperada);
    QCOMPARE(CriticaOcorrencias(entrada), esperada);
}

// The six figures alternate between the semesters, so the first total is 1 + 2 + 3 = 6 and the
// second 10 + 20 + 30 = 60.
void TstCriticaMaoObra::totaisDaCategoria()
{
    // Employees, outsourced and cooperative of each semester, in the grid's column order.
    QCOMPARE(TotaisCategoria({1, 10, 2, 20, 3, 30}), (std::array<qint64, 2>{6, 60}));
    // Key 0 doesn't count as another kind of damage, even with quantity 7. Key 5 itself needs a
    // positive quantity, as the last line shows.
    QVERIFY(SomenteAssistenciaMedica({{5, 2}, {0, 7}}));
    QVERIFY(!SomenteAssistenciaMedica({{5, 2}, {3, 1}}));
    QVERIFY(!SomenteAssistenciaMedica({{5, 0}}));
}

QTEST_APPLESS_MAIN(TstCriticaMaoObra)
#include "tst_criticamaoobra.moc"
