// Where the mineral-water investment screen's checks differ from the mine's: a forecast missing in the first two
// rows alone is answered with the request to fill every forecast with 0, at the first row. The rest of the
// checks is the shared one (tests/mining/tst_criticainvestimentomina.cpp).
#include "platform/Mensagens.h"
#include "unidades/investimento/CriticaInvestimento.h"
#include "unidades/investimento/TelaInvestimento.h"

#include <QTest>

using namespace zev;
using namespace zev::unidades;
using namespace zev::platform;

namespace {

const QString kPrevisao = QStringLiteral(
    "É necessário informar a previsão de investimentos para os próximos três anos, para cada um dos itens listados no "
    "quadro. Na eventualidade da previsão ser nula, preencha o(s) campo(s) com 0 (zero).");
const QString kSemInvestimento = QStringLiteral("Se não houver investimentos no Ano-Base preencha todos os campos de "
                                                "Investimentos Previstos para os próximos 3 anos com 0 (zero).");

// A complex's screen that passes but for the forecasts given: "Não", no project line.
EntradaCriticaInvestimento Previsoes(const QStringList& previstos)
{
    EntradaCriticaInvestimento e;
    e.unidadeEscolhida = true;
    e.houveInvestimento = false;
    e.realizados = QStringList(10, QString());
    e.previstos = previstos;
    e.anoBase = 2008;
    e.regras = PerfilInvestimento::De(UnidadeInvestimento::AguaMineral).regras;
    return e;
}

} // namespace

class TstCriticaInvestimentoAgua : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void previsoes_data();
    void previsoes();
};

void TstCriticaInvestimentoAgua::previsoes_data()
{
    QTest::addColumn<QStringList>("previstos");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("linha");
    QStringList p(10, QStringLiteral("5"));
    p[0].clear();
    p[1].clear();
    QTest::newRow("rows 0 and 1 empty, the others filled") << p << kSemInvestimento << 0;
    p[6].clear();
    QTest::newRow("rows 0, 1 and 6 empty") << p << kPrevisao << 1;
    p = QStringList(10, QStringLiteral("5"));
    p[4].clear();
    QTest::newRow("row 4 empty") << p << kPrevisao << 4;
}

void TstCriticaInvestimentoAgua::previsoes()
{
    QFETCH(QStringList, previstos);
    QFETCH(QString, mensagem);
    QFETCH(int, linha);
    const std::optional<FalhaCritica> falha = CriticaInvestimento(Previsoes(previstos));
    QVERIFY(falha.has_value());
    QCOMPARE(falha->mensagem, mensagem);
    QCOMPARE(falha->icone, int(vbCritical));
    QCOMPARE(falha->alvo, AlvoCritica::CelulaPrevisto);
    QCOMPARE(falha->linha, linha);
    QCOMPARE(falha->coluna, 3);
}

QTEST_MAIN(TstCriticaInvestimentoAgua)
#include "tst_criticainvestimentoagua.moc"
