// The save check of the source-classification screen as a table: each rule in its order with its whole failure, on
// a classification that passes every rule but the one the row breaks (base year 2008, today 10/06/2008).
#include "water/classificacao/CriticaClassificacao.h"

#include <QTest>

#include <functional>

using namespace zev;
using namespace zev::agua;
using namespace zev::platform;

namespace {

using Ajuste = std::function<void(EntradaCriticaClassificacao&)>;

// The answers are chosen so that each row of the table has one thing to break. Fluoride is "S"
// with 1,01, just above its limit of 1; sodium is "N", so its value may stay empty; one laboratory
// box is enough. Today is a fixed date, so the result does not depend on the clock.
EntradaCriticaClassificacao Valida()
{
    EntradaCriticaClassificacao e;
    e.anoBase = QStringLiteral("2008");
    e.hoje = QDate(2008, 6, 10);
    e.data = QStringLiteral("15/03/2008");
    e.complexoEscolhido = e.processoEscolhido = e.municipioEscolhido = e.fonteEscolhida = true;
    e.classificacao = QStringLiteral("OLIGOMINERAL");
    e.fluoreto = 'S';
    e.valorFluoreto = QStringLiteral("1,01");
    e.sodio = 'N';
    e.laboratorioProprio = true;
    e.boletim = QStringLiteral("12");
    e.laboratorio = QStringLiteral("LAB");
    return e;
}

// Failure 109 with the given controls painted. Without foco no focus is set, and as failures are
// compared whole, a row must name the focus exactly when the check sets one.
Falha Obrigatorio(const QStringList& pintados, const QString& foco = {})
{
    Falha f = Falha::Numero(109).pinta(pintados);
    return foco.isEmpty() ? f : f.focaliza(foco);
}

} // namespace

// QTest stores the values of a column through Qt's metatypes, so both column types are declared
// here, before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(Ajuste)
Q_DECLARE_METATYPE(std::optional<Falha>)

class TstCriticaClassificacao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void regras_data();
    void regras();
};

// A row is a function that spoils the valid classification and the failure expected from it; a row
// without a failure must be accepted.
void TstCriticaClassificacao::regras_data()
{
    QTest::addColumn<Ajuste>("ajuste");
    QTest::addColumn<std::optional<Falha>>("esperada");
    const auto linha = [](const char* nome, Ajuste a, std::optional<Falha> f = std::nullopt) {
        QTest::newRow(nome) << a << f;
    };
    // The function runs later, in regras(), when this one has returned. It keeps a copy of the
    // pointer d, which stays good because the rows pass string literals.
    const auto data = [](const char* d) { return Ajuste([d](auto& e) { e.data = QLatin1String(d); }); };
    const QString msk = QStringLiteral("mskData");
    const Falha invalida = Falha::Numero(153).pinta({msk}).focaliza(msk, true);
    const Falha futura =
        Falha::Texto(QStringLiteral("O campo data tem que ser menor ou igual a 10/06/2008."), vbInformation)
            .pinta({msk})
            .focaliza(msk);
    const QString fluor = QStringLiteral("txtAguaFluoretadaValor");
    const QString sodio = QStringLiteral("txtAguaSodioValor");

    linha("aceita", [](auto&) {});
    linha("data de hoje", data("10/06/2008"));
    linha("data de amanhã", data("11/06/2008"), futura);
    // 15/03/2009 is past the base year and also past today. Failure 153 is expected, not the
    // message about today, so the year is tested first.
    linha("ano depois do ano-base", data("15/03/2009"), invalida);
    linha("31/02", data("31/02/2008"), invalida);
    linha("antes de 1900", data("01/01/1899"), invalida);
    linha(
        "sem complexo", [](auto& e) { e.complexoEscolhido = false; },
        Obrigatorio({QStringLiteral("UCcmbAguaMineral")}));
    linha(
        "sem título", [](auto& e) { e.processoEscolhido = false; }, Obrigatorio({QStringLiteral("UCcmbVELM")}));
    linha(
        "sem município", [](auto& e) { e.municipioEscolhido = false; },
        Obrigatorio({QStringLiteral("UCcmbMunicipio")}));
    linha(
        "sem captação", [](auto& e) { e.fonteEscolhida = false; }, Obrigatorio({QStringLiteral("UCcmbFonte")}));
    // Blanks alone count as not filled in.
    linha(
        "classificação em branco", [](auto& e) { e.classificacao = QStringLiteral("  "); },
        Obrigatorio({QStringLiteral("txtDenominacaoAgua")}));
    linha(
        "sem resposta do fluoreto", [](auto& e) { e.fluoreto = 0; },
        Obrigatorio({QStringLiteral("optAguaFluoretadaSim"), QStringLiteral("optAguaFluoretadaNao")}));
    linha(
        "fluoreto sem valor", [](auto& e) { e.valorFluoreto.clear(); }, Obrigatorio({fluor}, fluor));
    // The limit itself is refused: 1,00 fails where the 1,01 of Valida() passes. An empty value,
    // in the row before, gives the required-field failure instead.
    linha(
        "fluoreto 1", [](auto& e) { e.valorFluoreto = QStringLiteral("1,00"); },
        Falha::Texto(QStringLiteral("O Valor deve ser acima de 1")).pinta({fluor}).focaliza(fluor));
    // The value 0 would fail under "S"; under "N" it is not looked at.
    linha("fluoreto não, valor não testado", [](auto& e) {
        e.fluoreto = 'N';
        e.valorFluoreto = QStringLiteral("0");
    });
    linha(
        "sem resposta do sódio", [](auto& e) { e.sodio = 0; },
        Obrigatorio({QStringLiteral("optAguaSodioSim"), QStringLiteral("optAguaSodioNao")}));
    linha(
        "sódio 200",
        [](auto& e) {
            e.sodio = 'S';
            e.valorSodio = QStringLiteral("200,00");
        },
        Falha::Texto(QStringLiteral("O Valor deve ser acima de 200")).pinta({sodio}).focaliza(sodio));
    // Together with the row before it fixes the limit: 200,00 is refused and 200,50 passes.
    linha("sódio 200,5", [](auto& e) {
        e.sodio = 'S';
        e.valorSodio = QStringLiteral("200,50");
    });
    linha(
        "nenhum laboratório", [](auto& e) { e.laboratorioProprio = false; },
        Obrigatorio({QStringLiteral("chkLabProprio"), QStringLiteral("chkLabTerceirizado")}));
    // Date, bulletin and laboratory go together: all three empty is accepted, but one filled in
    // makes the others required.
    linha("análise toda vazia", [](auto& e) {
        e.data = QStringLiteral("__/__/____");
        e.boletim = QStringLiteral(" ");
        e.laboratorio.clear();
    });
    // Date and bulletin are both missing, yet only the date is painted: the check stops at the
    // first failure.
    linha(
        "só o laboratório",
        [](auto& e) {
            e.data = QStringLiteral("__/__/____");
            e.boletim.clear();
        },
        Obrigatorio({msk}));
    linha(
        "sem boletim", [](auto& e) { e.boletim.clear(); }, Obrigatorio({QStringLiteral("txtQtdBoletim")}));
    linha(
        "sem laboratório", [](auto& e) { e.laboratorio = QStringLiteral("  "); },
        Obrigatorio({QStringLiteral("txtLaboratorio")}));
}

void TstCriticaClassificacao::regras()
{
    QFETCH(Ajuste, ajuste);
    QFETCH(std::optional<Falha>, esperada);
    EntradaCriticaClassificacao e = Valida();
    ajuste(e);
    const std::optional<Falha> obtida = CriticaClassificacao(e);
    // QCOMPARE leaves the function on a mismatch, so below this line obtida has a value whenever
    // esperada has one.
    QCOMPARE(obtida.has_value(), esperada.has_value());
    if (esperada) {
        // The message is compared first because a mismatch then prints both texts; the comparison
        // of the whole failure after it only says that they differ.
        QCOMPARE(obtida->mensagem(), esperada->mensagem());
        QVERIFY(*obtida == *esperada);
    }
}

// Creates no application object: the check works on the values of its input, today's date among
// them.
QTEST_APPLESS_MAIN(TstCriticaClassificacao)
#include "tst_criticaclassificacao.moc"
