// Where the plant investment screen's checks differ from the mine's: the shares adding up to less than 100 are
// refused with the critical icon, and the years of every project line are checked before any line's
// completeness. The rest of the checks is the shared one (tests/mining/tst_criticainvestimentomina.cpp).
#include "platform/Mensagens.h"
#include "unidades/investimento/CriticaInvestimento.h"

#include <QTest>

using namespace zev::unidades;
using namespace zev::platform;

Q_DECLARE_METATYPE(EntradaCriticaInvestimento)
Q_DECLARE_METATYPE(std::optional<FalhaCritica>)

namespace {

// A plant's screen that passes: "Sim", 1.000,00 realised, every forecast 0, 60 % and 40 %, six empty project lines.
EntradaCriticaInvestimento Valida()
{
    EntradaCriticaInvestimento e;
    e.unidadeEscolhida = true;
    e.houveInvestimento = true;
    e.realizados = QStringList(6, QString());
    e.realizados[0] = QStringLiteral("1.000,00");
    e.previstos = QStringList(6, QStringLiteral("0"));
    e.nacional = QStringLiteral("60,00");
    e.estrangeiro = QStringLiteral("40,00");
    e.projetos = QList<QStringList>(6, QStringList(5, QString()));
    e.anoBase = 2008;
    e.regras = {true, true};
    return e;
}

EntradaCriticaInvestimento Capital(const QString& nacional, const QString& estrangeiro)
{
    EntradaCriticaInvestimento e = Valida();
    e.nacional = nacional;
    e.estrangeiro = estrangeiro;
    return e;
}

// Line 1 without its situation, line 4 with a final year before the base year.
EntradaCriticaInvestimento DuasLinhasRecusadas()
{
    EntradaCriticaInvestimento e = Valida();
    e.projetos[1] = QStringList{QStringLiteral("P"), QStringLiteral("E"), QStringLiteral("2005"),
                                QStringLiteral("2008"), QString()};
    e.projetos[4] = QStringList{QStringLiteral("Q"), QStringLiteral("E"), QStringLiteral("2005"),
                                QStringLiteral("2007"), QStringLiteral("A")};
    return e;
}

const QString kIgual = QStringLiteral("O valor da Composição de Capital deve ser igual a 100%.");
const QString kExcede = QStringLiteral("O valor da Composição de Capital não deve exceder 100%.");

} // namespace

class TstCriticaInvestimentoUsina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void critica_data();
    void critica();
};

void TstCriticaInvestimentoUsina::critica_data()
{
    QTest::addColumn<EntradaCriticaInvestimento>("entrada");
    QTest::addColumn<std::optional<FalhaCritica>>("falha");
    QTest::newRow("valid") << Valida() << std::optional<FalhaCritica>();
    QTest::newRow("100 and an empty foreign share")
        << Capital(QStringLiteral("100"), QString()) << std::optional<FalhaCritica>();
    QTest::newRow("99,99: critical") << Capital(QStringLiteral("99,99"), QString())
                                     << std::optional<FalhaCritica>(
                                            FalhaCritica{kIgual, vbCritical, AlvoCritica::Capital});
    QTest::newRow("100 and 0,01: exclamation")
        << Capital(QStringLiteral("100"), QStringLiteral("0,01"))
        << std::optional<FalhaCritica>(FalhaCritica{kExcede, vbExclamation, AlvoCritica::Capital});
    QTest::newRow("a year of line 4 before the incomplete line 1")
        << DuasLinhasRecusadas()
        << std::optional<FalhaCritica>(FalhaCritica{
               QStringLiteral("O ano final do Projeto de Investimento não pode ser inferior ao ano-base do ZEV."),
               vbInformation, AlvoCritica::CelulaProjeto, 4, 4});
    EntradaCriticaInvestimento comoMina = DuasLinhasRecusadas();
    comoMina.regras = {};
    QTest::newRow("the mine's order: the incomplete line first")
        << comoMina
        << std::optional<FalhaCritica>(FalhaCritica{QStringLiteral("Existe uma linha inválida na Grade"), vbCritical,
                                                    AlvoCritica::CelulaProjeto, 1, 5});
}

void TstCriticaInvestimentoUsina::critica()
{
    QFETCH(EntradaCriticaInvestimento, entrada);
    QFETCH(std::optional<FalhaCritica>, falha);
    QCOMPARE(CriticaInvestimento(entrada), falha);
}

QTEST_GUILESS_MAIN(TstCriticaInvestimentoUsina)
#include "tst_criticainvestimentousina.moc"
