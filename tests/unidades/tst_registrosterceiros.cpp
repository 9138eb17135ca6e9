// What the operator and supplier dialogs read and check apart from their windows: the supplier dialog's own
// check digits beside the shared ones, the id forms, the stored operator and the municipalities of origin.
#include "ProgramaTeste.h"
#include "core/BancoDados.h"
#include "core/Validacao.h"
#include "unidades/terceiros/RegistrosTerceiros.h"

#include <QSqlRecord>
#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

// Each check is a table of rows plus a body that runs once per row; only the municipality check
// has no table. The check digit and id form tests work on strings alone, while the other two read
// through the database.
class TstRegistrosTerceiros : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every data row, not just every function. The three operator rows
    // insert the same id and expect different results, so none may see another's record.
    void init() { m_programa = std::make_unique<ProgramaTeste>(); }
    // Destroyed here because the assignment in init would build the new instance while the old one
    // was still alive.
    void cleanup() { m_programa.reset(); }
    void digitosVerificadores_data();
    void digitosVerificadores();
    void formasDoId_data();
    void formasDoId();
    void operadorCadastrado_data();
    void operadorCadastrado();
    void municipiosPorCodigo();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstRegistrosTerceiros::digitosVerificadores_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("fornecedor");
    QTest::addColumn<bool>("compartilhada");
    // clang-format off
    QTest::newRow("CPF válido")             << "52998224725"    << true  << true;
    QTest::newRow("CPF 1º dígito errado")   << "52998224715"    << false << false;
    QTest::newRow("CPF 2º dígito errado")   << "52998224724"    << false << false;
    // Repeated digits satisfy the arithmetic: a zero sum gives check digits 00, and for eleven
    // ones the first sum is 54, 54 mod 11 is 10, and 11 - 10 gives 1. The supplier dialog accepts
    // them and the shared check refuses them.
    QTest::newRow("onze zeros")             << "00000000000"    << true  << false;
    QTest::newRow("onze uns")               << "11111111111"    << true  << false;
    QTest::newRow("CPF de dez dígitos")     << "5299822472"     << false << false;
    QTest::newRow("CNPJ válido")            << "11222333000181" << true  << true;
    QTest::newRow("outro CNPJ válido")      << "60601447000148" << true  << true;
    QTest::newRow("CNPJ dígito errado")     << "11222333000182" << false << false;
    // Here the difference is reversed: the supplier dialog refuses the zeros and the shared check
    // accepts them.
    QTest::newRow("catorze zeros")          << "00000000000000" << false << true;
    // clang-format on
}

void TstRegistrosTerceiros::digitosVerificadores()
{
    QFETCH(QString, texto);
    QFETCH(bool, fornecedor);
    QFETCH(bool, compartilhada);
    // Any length but 14 goes to the CPF pair, so the ten-digit row tests how both refuse a short
    // text.
    const bool cpf = texto.size() != 14;
    QCOMPARE(cpf ? terceiros::FU_ValidaCPF(texto) : terceiros::FU_ValidaCGC(texto), fornecedor);
    QCOMPARE(cpf ? ValidaCPF(texto) : ValidaCNPJ(texto), compartilhada);
}

void TstRegistrosTerceiros::formasDoId_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("digitos");
    // clang-format off
    QTest::newRow("CPF")              << "529.982.247-25"     << "52998224725";
    QTest::newRow("CNPJ")             << "11.222.333/0001-81" << "11222333000181";
    QTest::newRow("dígitos")          << "11222333000181"     << "11222333000181";
    // As long as a punctuated CNPJ, 18 characters, yet it must come back whole: length alone does
    // not make a text formatted.
    QTest::newRow("18 dígitos")       << "112223330001811234" << "112223330001811234";
    QTest::newRow("pontuação errada") << "529.982.247/25"     << "529.982.247/25";
    // clang-format on
}

void TstRegistrosTerceiros::formasDoId()
{
    QFETCH(QString, texto);
    QFETCH(QString, digitos);
    QCOMPARE(RetiraFormatacaoId(texto), digitos);
    // Texts returned unchanged have no punctuated form to rebuild, so the way back is checked only
    // for the first two rows.
    if (texto != digitos)
        QCOMPARE(digitos.size() == 11 ? FormataCPF(digitos) : FormataCNPJ(digitos), texto);
}

void TstRegistrosTerceiros::operadorCadastrado_data()
{
    // A QVariant column lets a row carry a null, which the body writes as the SQL word NULL.
    QTest::addColumn<QVariant>("municipio");
    QTest::addColumn<bool>("encontrado");
    QTest::newRow("com município") << QVariant(1411) << true;
    QTest::newRow("sem município") << QVariant(QMetaType::fromType<qlonglong>()) << false;
    QTest::newRow("município fora do catálogo") << QVariant(999999) << false;
}

void TstRegistrosTerceiros::operadorCadastrado()
{
    QFETCH(QVariant, municipio);
    QFETCH(bool, encontrado);
    ProgramaTeste::executa(
        QStringLiteral(
            "INSERT INTO tb_Operador_Mina (OperadorMinaCPF_CNPJ, Nome, NomeFantasia, IdNaturezaJuridica, IdMunicipio) "
            "VALUES ('11.222.333/0001-81', 'MINERADORA O''BRIEN', NULL, 5, %1)")
            .arg(municipio.isNull() ? QStringLiteral("NULL") : municipio.toString()));
    QSqlError erro;
    const auto registro = OperadorCadastrado(QStringLiteral("11.222.333/0001-81"), &erro);
    // An operator without a usable municipality is reported as absent, not as a failed query.
    QVERIFY(!erro.isValid());
    QCOMPARE(registro.has_value(), encontrado);
    // The id is matched as stored, punctuation included, so bare digits find nothing.
    QVERIFY(!OperadorCadastrado(QStringLiteral("11222333000181")).has_value());
    if (!encontrado)
        return;
    QCOMPARE(registro->value(QStringLiteral("Nome")).toString(), QStringLiteral("MINERADORA O'BRIEN"));
    // The INSERT gives no state; MG is that of municipality 1411.
    QCOMPARE(registro->value(QStringLiteral("IdUF")).toString(), QStringLiteral("MG"));
    QCOMPARE(registro->value(QStringLiteral("IdNaturezaJuridica")).toInt(), 5);
    QVERIFY(registro->value(QStringLiteral("NomeFantasia")).isNull());
}

void TstRegistrosTerceiros::municipiosPorCodigo()
{
    QSqlError erro;
    // The result keeps the order asked for, unsorted, and drops the unknown 999999 without an
    // error.
    const QList<MunicipioOrigem> lidos = MunicipiosPorCodigo({1885, 999999, 1, 1411}, &erro);
    QVERIFY(!erro.isValid());
    QStringList textos;
    for (const MunicipioOrigem& m : lidos)
        textos << QStringLiteral("%1 %2 - %3").arg(m.id).arg(m.uf, m.descricao);
    QCOMPARE(textos, QStringList({QStringLiteral("1885 MG - Ouro Preto"), QStringLiteral("1 AC - Acrelândia"),
                                  QStringLiteral("1411 MG - Belo Horizonte")}));
    QVERIFY(MunicipiosPorCodigo({}).isEmpty());
}

QTEST_MAIN(TstRegistrosTerceiros)
#include "tst_registrosterceiros.moc"
