// The save check of the water-source screen as a table: each rule in its order with its whole failure, on a source
// that passes every rule but the one the row breaks; and the leave rules of the well's depth and static level.
#include "water/fonte/CriticaFonte.h"

#include <QTest>

#include <functional>

using namespace zev;
using namespace zev::agua;

namespace {

using Ajuste = std::function<void(EntradaCriticaFonte&)>;

// The baseline is a well, so that the depth and level rules are in force, with the level of 30
// above zero and below the depth of 120. One of four offered uses is ticked, the least that
// passes.
EntradaCriticaFonte Valida()
{
    EntradaCriticaFonte e;
    e.complexoEscolhido = e.processoEscolhido = e.municipioEscolhido = true;
    e.nome = QStringLiteral("FONTE AZUL");
    e.tipoEscolhido = e.situacaoEscolhida = e.terrenoEscolhido = true;
    e.usosOferecidos = 4;
    e.usosMarcados = 1;
    e.poco = true;
    e.profundidade = QStringLiteral("120");
    e.nivel = QStringLiteral("30");
    return e;
}

const QString kProfundidade =
    QStringLiteral("A Profundidade do Poço deverá ser maior que zero e no máximo igual a 2.000 m.");
const QString kNivel =
    QStringLiteral("O Nível Estático do Poço deverá ser maior ou igual a zero e no máximo igual a 2.000 m.");

// Expected failure for a field left empty: message 109 with the control painted. The focus is
// asked for separately because only the name and the list of uses receive it in the rows below.
Falha Obrigatorio(const QString& controle, bool foco = false)
{
    Falha f = Falha::Numero(109).pinta({controle});
    return foco ? f.focaliza(controle) : f;
}

} // namespace

// Both types travel through the table as column values, so each has to be known to Qt's meta-type
// system before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(Ajuste)
Q_DECLARE_METATYPE(std::optional<Falha>)

class TstCriticaFonte : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void regras_data();
    void regras();
};

void TstCriticaFonte::regras_data()
{
    QTest::addColumn<Ajuste>("ajuste");
    QTest::addColumn<std::optional<Falha>>("esperada");
    // A row without an expected failure stands for an accepted source.
    const auto linha = [](const char* nome, Ajuste a, std::optional<Falha> f = std::nullopt) {
        QTest::newRow(nome) << a << f;
    };
    // Replaces depth and level together, so the 120 and 30 of the baseline cannot influence a row
    // that is about one of them.
    const auto poco = [](const char* profundidade, const char* nivel) {
        return Ajuste([=](auto& e) {
            e.profundidade = QString::fromUtf8(profundidade);
            e.nivel = QString::fromUtf8(nivel);
        });
    };
    const Falha profundidade = Falha::Texto(kProfundidade).focaliza(QStringLiteral("txtProfundidadePoco"), true);
    const Falha nivel = Falha::Texto(kNivel).focaliza(QStringLiteral("txtNivelAquifero"), true);

    linha("aceita", [](auto&) {});
    // Two rules are broken at once to fix their order: the missing complex is reported before the
    // name already taken.
    linha(
        "sem complexo, e nome tomado",
        [](auto& e) {
            e.complexoEscolhido = false;
            e.nomeExiste = true;
        },
        Obrigatorio(QStringLiteral("UCcmbMina")));
    // Here the taken name wins over the missing title, so the duplicate check comes between
    // complex and title.
    linha(
        "nome de outra fonte, sem título",
        [](auto& e) {
            e.nomeExiste = true;
            e.processoEscolhido = false;
        },
        Falha::Texto(QStringLiteral("Existe Fonte/Captação Cadastrada com o mesmo nome, favor renomear."))
            .pinta({QStringLiteral("txtFonte")})
            .focaliza(QStringLiteral("txtFonte")));
    linha(
        "sem título", [](auto& e) { e.processoEscolhido = false; }, Obrigatorio(QStringLiteral("UCcmbVELM")));
    linha(
        "sem município", [](auto& e) { e.municipioEscolhido = false; },
        Obrigatorio(QStringLiteral("cmbMIDBMunicipio")));
    linha(
        "nome em branco", [](auto& e) { e.nome = QStringLiteral("   "); },
        Obrigatorio(QStringLiteral("txtFonte"), true));
    linha(
        "sem tipo", [](auto& e) { e.tipoEscolhido = false; }, Obrigatorio(QStringLiteral("UcmbTipoCaptacao")));
    linha(
        "sem situação", [](auto& e) { e.situacaoEscolhida = false; },
        Obrigatorio(QStringLiteral("UCcmbSituacaoOperacional")));
    // The frame and both option buttons are painted, since the answer is missing from the group as
    // a whole; no focus is expected.
    linha(
        "sem terreno", [](auto& e) { e.terrenoEscolhido = false; },
        Falha::Numero(109).pinta(
            {QStringLiteral("fraTerrenoTerceiros"), QStringLiteral("optSim"), QStringLiteral("optNao")}));
    linha(
        "nenhum uso marcado", [](auto& e) { e.usosMarcados = 0; }, Obrigatorio(QStringLiteral("lstUso"), true));
    // A use is demanded only when the list offers some: 0 ticked of 4 fails in the row above, 0 of
    // 0 passes.
    linha("lista de usos vazia", [](auto& e) {
        e.usosOferecidos = 0;
        e.usosMarcados = 0;
    });
    // Depth and level are optional; an empty text and a blank one both skip the range checks.
    linha("poço sem profundidade nem nível", poco("", " "));
    linha("profundidade 0", poco("0", ""), profundidade);
    // The point separates thousands. Read as a decimal point, the "2.001" of the next row would be
    // about two metres and pass instead of exceeding the limit of 2.000.
    linha("profundidade 2000, nível 2000", poco("2.000", "2.000"));
    linha("profundidade 2001", poco("2.001", ""), profundidade);
    // Text that cannot be read as a number gets the same range message as a number outside the
    // limits.
    linha("profundidade que não é número", poco("x", ""), profundidade);
    // Zero is allowed for the level though refused for the depth. With the depth empty there is
    // also nothing to compare the level with.
    linha("nível 0", poco("", "0"));
    linha("nível 2001", poco("", "2.001"), nivel);
    linha("nível igual à profundidade", poco("50", "50"));
    // The comma is the decimal sign: 50,5 exceeds 50 by half a metre and is refused, while the
    // equal values of the row above pass.
    linha("nível acima da profundidade", poco("50", "50,5"),
          Falha::Texto(QStringLiteral("O Nível Estático do Poço não pode ser superior à Profundidade do Poço."))
              .focaliza(QStringLiteral("txtNivelAquifero"), true));
    // Hidden for a natural spring, the two fields are not checked.
    linha("surgência com números fora da faixa", [](auto& e) {
        // For a well, the depth of 0 and the level of 9.000 would each be refused.
        e.poco = false;
        e.profundidade = QStringLiteral("0");
        e.nivel = QStringLiteral("9.000");
    });
}

void TstCriticaFonte::regras()
{
    QFETCH(Ajuste, ajuste);
    QFETCH(std::optional<Falha>, esperada);
    EntradaCriticaFonte e = Valida();
    ajuste(e);
    const std::optional<Falha> obtida = CriticaFonte(e);
    // Comparing presence first means that obtida holds a failure whenever the block below
    // dereferences it.
    QCOMPARE(obtida.has_value(), esperada.has_value());
    if (esperada) {
        // Compared ahead of the whole failure because QCOMPARE prints both texts, whereas the
        // QVERIFY below only tells that something differs.
        QCOMPARE(obtida->mensagem(), esperada->mensagem());
        QVERIFY(*obtida == *esperada);
    }
}

QTEST_APPLESS_MAIN(TstCriticaFonte)
#include "tst_criticafonte.moc"
