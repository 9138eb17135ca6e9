// The save check of the mineral-water complex screen as a table: each rule in its order with its message, icon,
// painted controls and focus, on a complex that passes every rule but the one the row breaks.
#include "water/dadosbasicos/CriticaComplexo.h"

#include <QTest>

#include <functional>

using namespace zev;
using namespace zev::agua;
using namespace zev::platform;

namespace {

using Ajuste = std::function<void(EntradaCriticaComplexo&)>;

// Builds the starting point for the table: with no adjustment it has to pass, as the row "aceito"
// checks. A new rule in the check needs a passing value here first, or rows about other rules
// would start failing on it.
EntradaCriticaComplexo Valida()
{
    EntradaCriticaComplexo e;
    e.anoBase = QStringLiteral("2008");
    e.inicioOperacao = QStringLiteral("05/2008");
    e.dataValidade = QStringLiteral("31/12/2010");
    e.nome = QStringLiteral("FONTE AZUL");
    e.municipioEscolhido = true;
    e.pontos = 0;
    e.localizacao = QStringLiteral("Rodovia MG-10, km 3");
    e.posicionamentos = 1;
    e.captacoes = QStringLiteral("2");
    e.numeroLicenca = QStringLiteral("LO-1");
    e.orgaoEmissor = QStringLiteral("FEAM");
    return e;
}

// Runs the two halves of the check in sequence and returns the first failure. The second half is
// reached only when the first finds nothing, so a row meant for a late rule must keep the earlier
// fields valid.
std::optional<Falha> Critica(const EntradaCriticaComplexo& e)
{
    if (auto f = CriticaComplexoInicio(e))
        return f;
    return CriticaComplexoFim(e);
}

// The texts are written out here rather than fetched by number, so a change in the wording of the
// message table makes the rows fail.
const QString k153 = QStringLiteral("Data inválida.");
const QString k109 = QStringLiteral("Campo obrigatório não informado.");
const QString kFaltam = QStringLiteral("Campos obrigatórios não informados.");

} // namespace

// QTest carries column values through Qt's meta-type system, which does not know std::function by
// itself. The macro specialises a Qt template, so it stands at global scope and before the first
// addColumn<Ajuste>.
Q_DECLARE_METATYPE(Ajuste)

class TstCriticaComplexo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void regras_data();
    void regras();
};

// Fills the table that regras() runs through, once per row. The types and order of the columns
// must match what the helper linha streams into each row.
void TstCriticaComplexo::regras_data()
{
    QTest::addColumn<Ajuste>("ajuste");
    QTest::addColumn<QString>("mensagem"); // empty: accepted
    QTest::addColumn<int>("icone");
    QTest::addColumn<QStringList>("pintados");
    QTest::addColumn<QString>("foco");

    // The defaults describe an accepted row: an empty message makes regras() return before it
    // looks at icon, painted controls or focus. A refusing row without a focus argument expects
    // the focus name to be empty.
    const auto linha = [](const char* nome, Ajuste a, const QString& m = {}, int icone = vbCritical,
                          const QStringList& pintados = {},
                          const QString& foco = {}) { QTest::newRow(nome) << a << m << icone << pintados << foco; };
    // The adjustment keeps only the pointer and reads the text when regras() runs, after this
    // function has returned. That holds for string literals, not for a temporary buffer.
    const auto inicio = [](const char* t) { return Ajuste([t](auto& e) { e.inicioOperacao = QLatin1String(t); }); };
    const auto validade = [](const char* t) { return Ajuste([t](auto& e) { e.dataValidade = QLatin1String(t); }); };
    const QStringList msk{QStringLiteral("mskInicioOperacao")};
    const QStringList val{QStringLiteral("txtDataValidade")};

    linha("aceito", [](auto&) {});
    // A mask with nothing but placeholders counts as not filled in. Number and agency are cleared
    // along with the validity, since a licence given in part is refused (rows L1 to L6).
    linha("sem datas, pontos nem licença", [](auto& e) {
        e.inicioOperacao = QStringLiteral("__/____");
        e.dataValidade = QStringLiteral("__/__/____");
        e.numeroLicenca.clear();
        e.orgaoEmissor.clear();
    });
    linha("início do ano-base", inicio("01/2008"));
    // The lower limit is inclusive: 01/1900 passes, while 12/1899, one month earlier, is refused
    // below.
    linha("início em 1900", inicio("01/1900"));
    // A half-filled mask is not an empty one: "05/20__" is refused as an invalid date, where
    // "__/____" passes. Failures of the start date carry the information icon, those of the
    // validity the critical one.
    linha("início com quatro dígitos", inicio("05/20__"), k153, vbInformation, msk, msk.first());
    // The year is measured against anoBase: with 2008, the 05/2008 of Valida() passes and 05/2009
    // does not.
    linha("início depois do ano-base", inicio("05/2009"), k153, vbInformation, msk, msk.first());
    linha("início antes de 1900", inicio("12/1899"), k153, vbInformation, msk, msk.first());
    linha("mês 13", inicio("13/2005"), k153, vbInformation, msk, msk.first());
    linha("mês 00", inicio("00/2005"), k153, vbInformation, msk, msk.first());
    // Unlike the start of operation, the validity may lie far beyond the base year; only the years
    // before 1900 and impossible dates are refused in these rows.
    linha("validade 2999", validade("01/01/2999"));
    linha("validade em 1899", validade("01/01/1899"), k153, vbCritical, val, val.first());
    linha("validade 31/02", validade("31/02/2008"), k153, vbCritical, val, val.first());
    linha("validade até o ano pela metade", validade("12/05/20__"), k153, vbCritical, val, val.first());
    linha(
        "sem nome", [](auto& e) { e.nome.clear(); }, k109, vbCritical, {QStringLiteral("txtNome")},
        QStringLiteral("txtNome"));
    linha(
        "nome de outro complexo", [](auto& e) { e.nomeExiste = true; },
        QStringLiteral("Existe Mina Cadastrada com o mesmo nome, favor renomear."), vbCritical,
        {QStringLiteral("txtNome")}, QStringLiteral("txtNome"));
    // Only the painting is expected here; the focus stays empty and is compared as such.
    linha("sem município", [](auto& e) { e.municipioEscolhido = false; }, k109, vbCritical,
          {QStringLiteral("cmbMunicipio")});
    // No points at all is accepted, as Valida() has 0, but once some are given 1 and 3 are too few
    // and 4 is enough.
    for (const int pontos : {1, 3})
        linha(
            pontos == 1 ? "um ponto" : "três pontos", [pontos](auto& e) { e.pontos = pontos; },
            QStringLiteral("Número de Pontos não suficiente"), vbCritical, {QStringLiteral("UCCoordenadas")},
            QStringLiteral("UCCoordenadas"));
    linha("quatro pontos", [](auto& e) { e.pontos = 4; });
    // Blanks and line breaks alone count as an empty location, so the text is judged by its
    // visible content. The licence number is treated differently, see licenca below.
    linha(
        "localização em branco", [](auto& e) { e.localizacao = QStringLiteral("  \n "); }, k109, vbCritical,
        {QStringLiteral("txtLocalizacao")}, QStringLiteral("txtLocalizacao"));
    linha("sem posicionamento", [](auto& e) { e.posicionamentos = 0; }, k109, vbCritical,
          {QStringLiteral("cmbPosicionamentoGeopolitico")});
    // The number of catchments is text, and "0" gets the same answer as an empty field.
    linha(
        "captações 0", [](auto& e) { e.captacoes = QStringLiteral("0"); }, k109, vbCritical,
        {QStringLiteral("txtNumeroCapacitacoes")}, QStringLiteral("txtNumeroCapacitacoes"));
    linha(
        "captações vazias", [](auto& e) { e.captacoes.clear(); }, k109, vbCritical,
        {QStringLiteral("txtNumeroCapacitacoes")}, QStringLiteral("txtNumeroCapacitacoes"));
    // The licence: number N, validity V, agency A.
    const QString n = QStringLiteral("txtNumero");
    const QString v = QStringLiteral("txtDataValidade");
    const QString a = QStringLiteral("txtOrgaoAmbEmissor");
    // Sets the three licence fields together, so nothing of the licence in Valida() remains. A
    // given number is a single blank, which must count as filled in; a given validity is a real
    // date, so that the earlier date rule lets it through.
    const auto licenca = [](bool numero, bool validadeDada, bool orgao) {
        return Ajuste([=](auto& e) {
            e.numeroLicenca = numero ? QStringLiteral(" ") : QString();
            e.dataValidade = validadeDada ? QStringLiteral("01/01/2010") : QStringLiteral("__/__/____");
            e.orgaoEmissor = orgao ? QStringLiteral("FEAM") : QString();
        });
    };
    // Number or validity alone leaves two fields missing and brings the plural message, with the
    // focus on the first painted control.
    linha("L1 só o número (um branco)", licenca(true, false, false), kFaltam, vbCritical, {v, a}, v);
    linha("L2 só a validade", licenca(false, true, false), kFaltam, vbCritical, {n, a}, n);
    // The agency alone also leaves two fields missing, yet the singular message is expected, and
    // the focus goes to the number although the validity is painted first. The list's order counts
    // in the comparison.
    linha("L3 só o órgão", licenca(false, false, true), k109, vbCritical, {v, n}, n);
    // With two of the three given, only the missing one is painted and focused. Together with the
    // row without a licence and the complete one of Valida(), all eight combinations are covered.
    linha("L4 sem órgão", licenca(true, true, false), k109, vbCritical, {a}, a);
    linha("L5 sem validade", licenca(true, false, true), k109, vbCritical, {v}, v);
    linha("L6 sem número", licenca(false, true, true), k109, vbCritical, {n}, n);
}

// Each row starts from a fresh Valida(), so no adjustment carries over to the next row.
void TstCriticaComplexo::regras()
{
    QFETCH(Ajuste, ajuste);
    QFETCH(QString, mensagem);
    QFETCH(int, icone);
    QFETCH(QStringList, pintados);
    QFETCH(QString, foco);
    EntradaCriticaComplexo e = Valida();
    ajuste(e);
    const std::optional<Falha> f = Critica(e);
    if (mensagem.isEmpty()) {
        // The failure's text is read only when there is one, so an unexpected refusal shows its
        // message in the test log.
        QVERIFY2(!f, f ? qPrintable(f->mensagem()) : "");
        return;
    }
    // A failed QVERIFY leaves the function, so the lines below can dereference f.
    QVERIFY(f);
    QCOMPARE(f->mensagem(), mensagem);
    QCOMPARE(f->icone, icone);
    QCOMPARE(f->pintados, pintados);
    QCOMPARE(f->foco, foco);
}

QTEST_MAIN(TstCriticaComplexo)
#include "tst_criticacomplexo.moc"
