// The save check of the mineral-water technician screen, in its own order: each date's rules right after the date
// is found given (the base year included), the period's order before the frequency, a group of three told with
// message 109 whatever is missing, the ART date after the address; for the base year 2008.
#include "platform/Mensagens.h"
#include "unidades/tecnico/CriticaTecnicoLavra.h"

#include <QTest>

#include <functional>

using namespace zev;
using namespace zev::tecnico;
using namespace zev::platform;

// Gives CriticaTecnicoLavra an entry that passes, changed in one small way per row, and compares
// the optional failure it returns with the row's own. The change is a function kept in the data
// table and run on a fresh copy from Valida(), so a row states just its difference and leaves
// nothing behind for the next. An empty optional means the entry passes. Where a row breaks two
// rules at once, the failure it expects tells which rule comes first. The declaration lets QTest
// hold the optional in a column.
Q_DECLARE_METATYPE(std::optional<Falha>)

namespace {

using Muda = std::function<void(EntradaCriticaTecnico&)>;

// Must pass the check untouched, as the "passes" row proves; otherwise the other rows would fail
// for a reason not their own. The profession, CREA and ART fields are left unset apart from the
// blank date mask.
EntradaCriticaTecnico Valida()
{
    EntradaCriticaTecnico e;
    e.mina = true;
    e.cpfDigitos = QStringLiteral("12345678909");
    e.nome = QStringLiteral("JOSÉ");
    e.inicial = QStringLiteral("01/01/2008");
    e.inicialDigitos = QStringLiteral("01012008");
    e.final = QStringLiteral("31/12/2008");
    e.finalDigitos = QStringLiteral("31122008");
    e.frequencia = true;
    e.artData = QStringLiteral("__/__/____");
    e.endereco = QStringLiteral("RUA A");
    e.uf = true;
    e.municipio = true;
    e.cepDigitos = QStringLiteral("30100000");
    // A fixed day after the end of 2008, so the results don't depend on the clock.
    e.hoje = QDate(2009, 3, 15);
    e.anoBase = QStringLiteral("2008");
    return e;
}

// Keeps a date's two forms in step: "12/03/1899" gives the digits "12031899", and the blank mask
// "__/__/____" gives none.
void data(QString& texto, QString& digitos, const QString& valor)
{
    texto = valor;
    digitos = QString(valor).remove(u'/').remove(u'_');
}

// The focus is set just when foco is given; the rows below leave it out, so they expect coloured
// fields and no focus.
Falha Obrigatorio(const QStringList& campos, const QString& foco = {})
{
    Falha f = Falha::Numero(109).pinta(campos);
    if (!foco.isEmpty())
        f.focaliza(foco);
    return f;
}

Falha Texto(const QString& texto, const QString& campo)
{
    return Falha::Texto(texto).pinta({campo}).focaliza(campo);
}

} // namespace

class TstCriticaTecnicoComplexo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ordem_data();
    void ordem();
};

void TstCriticaTecnicoComplexo::ordem_data()
{
    QTest::addColumn<Muda>("muda");
    QTest::addColumn<std::optional<Falha>>("falha");
    const QString inicial = QStringLiteral("mskPeriodoInicial");
    const QString final = QStringLiteral("mskPeriodoFinal");
    const QString art = QStringLiteral("mskRespDataElabLavra");
    QTest::newRow("passes") << Muda([](auto&) {}) << std::optional<Falha>();
    // The ART date is wrong as well, so the answer about cmbMina shows that the complex is looked
    // at first.
    QTest::newRow("no complex before an ART date of 1899") << Muda([](auto& e) {
        e.mina = false;
        data(e.artData, e.artDataDigitos, QStringLiteral("12/03/1899"));
    }) << std::optional(Obrigatorio({QStringLiteral("cmbMina")}));
    QTest::newRow("initial year before, ahead of an empty final") << Muda([](auto& e) {
        data(e.inicial, e.inicialDigitos, QStringLiteral("31/12/2007"));
        data(e.final, e.finalDigitos, QStringLiteral("__/__/____"));
    }) << std::optional(Texto(QStringLiteral("A Data Inicial deve ser maior ou igual à 01/01/2008"), inicial));
    // The final date stays at 31/12/2008 and so falls before this initial one: the year's rule has
    // to answer before the period's order does.
    QTest::newRow("initial year after") << Muda([](auto& e) {
        data(e.inicial, e.inicialDigitos, QStringLiteral("01/01/2009"));
    }) << std::optional(Texto(QStringLiteral("A Data Inicial deve ser menor ou igual à 31/12/2008"), inicial));
    // 2008 is a leap year, yet February ends on the 29th: the eight digits are there but make no
    // date.
    QTest::newRow("initial 30 February") << Muda([](auto& e) {
        data(e.inicial, e.inicialDigitos, QStringLiteral("30/02/2008"));
    }) << std::optional(Falha::Numero(153).pinta({inicial}).focaliza(inicial));
    QTest::newRow("final year after") << Muda([](auto& e) {
        data(e.final, e.finalDigitos, QStringLiteral("01/01/2009"));
    }) << std::optional(Texto(QStringLiteral("A Data Final deve ser menor ou igual à 31/12/2008"), final));
    Falha ordem;
    // The order failure is built by hand, with numero -1 in place of a message number.
    ordem.numero = -1;
    // Both dates lie in 2008 and are one day apart the wrong way round, so the year rules pass and
    // the order rule answers.
    QTest::newRow("final before initial, ahead of the frequency") << Muda([](auto& e) {
        data(e.inicial, e.inicialDigitos, QStringLiteral("10/05/2008"));
        data(e.final, e.finalDigitos, QStringLiteral("09/05/2008"));
        e.frequencia = false;
    }) << std::optional(ordem.pinta({final}).focaliza(final));
    QTest::newRow("profession alone: 109 for both missing")
        << Muda([](auto& e) { e.profissao = true; })
        << std::optional(Obrigatorio({QStringLiteral("txtRespCREANumero"), QStringLiteral("cmbRespCREAJurisdicao")}));
    QTest::newRow("ART number alone: 109 for both missing")
        << Muda([](auto& e) { e.artNumero = QStringLiteral("1"); })
        << std::optional(Obrigatorio({art, QStringLiteral("cmbRespARTJurisdicao")}));
    // The ART number and jurisdiction are filled in so that the group is complete and just its
    // date is wrong.
    QTest::newRow("CEP before an ART date of 1899") << Muda([](auto& e) {
        e.cepDigitos.clear();
        e.artNumero = QStringLiteral("1");
        e.artJurisdicao = true;
        data(e.artData, e.artDataDigitos, QStringLiteral("12/03/1899"));
    }) << std::optional(Obrigatorio({QStringLiteral("mskRespCEP")}));
    // Number, jurisdiction and profession are given, which leaves two faults: the date and the
    // letters in the CREA number.
    QTest::newRow("ART date of 1899 before a CREA of letters") << Muda([](auto& e) {
        e.artNumero = QStringLiteral("1");
        e.artJurisdicao = true;
        data(e.artData, e.artDataDigitos, QStringLiteral("12/03/1899"));
        e.profissao = e.creaJurisdicao = true;
        e.creaNumero = QStringLiteral("ABC");
    }) << std::optional(Falha::Numero(153).pinta({art}).focaliza(art));
}

void TstCriticaTecnicoComplexo::ordem()
{
    QFETCH(Muda, muda);
    QFETCH(std::optional<Falha>, falha);
    EntradaCriticaTecnico e = Valida();
    muda(e);
    // Comparing optionals also catches a failure where none is expected, and the reverse.
    QCOMPARE(CriticaTecnicoLavra(e, OrdemCritica::Complexo), falha);
}

QTEST_MAIN(TstCriticaTecnicoComplexo)
#include "tst_criticatecnicocomplexo.moc"
