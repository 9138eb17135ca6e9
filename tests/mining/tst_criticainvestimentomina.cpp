// The checks of the mine investment screen over its values: the order of the checks before a save (only the first
// failure counts), the realised total and the 100 % rule on the shares, every forecast row required, incomplete
// project lines and the project years against each other and the base year 2008; then the check of one project
// cell while it is typed.
#include "mining/investimento/CriticaInvestimentoMina.h"
#include "platform/Mensagens.h"

#include <QTest>

using namespace zev::mineracao;
using namespace zev::platform;

// Test data columns keep their values by meta-type, so both types must be declared before
// addColumn and QFETCH use them.
Q_DECLARE_METATYPE(EntradaCriticaInvestimento)
Q_DECLARE_METATYPE(std::optional<FalhaCritica>)

namespace {

const QString k109 = QStringLiteral("Campo obrigatório não informado.");
// Expected whenever a forecast is missing, except when the first row is the only blank one, which
// has the next message.
const QString kPrevisao = QStringLiteral(
    "É necessário informar a previsão de investimentos para os próximos três anos, para cada um dos itens listados no "
    "quadro. Na eventualidade da previsão ser nula, preencha o(s) campo(s) com 0 (zero).");
const QString kSemInvestimento = QStringLiteral("Se não houver investimentos no Ano-Base preencha todos os campos de "
                                                "Investimentos Previstos para os próximos 3 anos com 0 (zero).");
// Shares above 100 and shares below 100 have different messages; this one is for the sum that is
// too high.
const QString kExcede = QStringLiteral("O valor da Composição de Capital não deve exceder 100%.");
const QString kIgual = QStringLiteral("O valor da Composição de Capital deve ser igual a 100%.");
// The leading space is part of the message. Texts are compared exactly, so spaces and capitals in
// these constants matter.
const QString kFormato = QStringLiteral(" O formato da data está inválido.(AAAA)");

// A screen that passes: a mine, "Sim", 1.000,00 realised on the first item, every forecast 0, 60 % and 40 %.
EntradaCriticaInvestimento Valida()
{
    EntradaCriticaInvestimento e;
    e.unidadeEscolhida = true;
    e.houveInvestimento = true;
    e.realizados = QStringList(10, QString());
    // Amounts are typed in the Brazilian way: the point groups thousands and the comma starts the
    // decimals.
    e.realizados[0] = QStringLiteral("1.000,00");
    e.previstos = QStringList(10, QStringLiteral("0"));
    e.nacional = QStringLiteral("60,00");
    e.estrangeiro = QStringLiteral("40,00");
    // Six project lines of five cells, all blank, which counts as no project at all and passes.
    e.projetos = QList<QStringList>(6, QStringList(5, QString()));
    e.anoBase = 2008;
    return e;
}

// Puts one project line into a screen that otherwise passes. Lines are counted from 0, but a
// failure reports the cell's index plus one as its column: the initial year is cell 2 here and
// column 3 in a failure.
EntradaCriticaInvestimento Projeto(const QStringList& celulas, int linha = 0)
{
    EntradaCriticaInvestimento e = Valida();
    e.projetos[linha] = celulas;
    return e;
}

// Name, second cell and situation are filled, so the line is complete and only its years can fail.
EntradaCriticaInvestimento Anos(const QString& inicial, const QString& final, const QString& situacao = "A")
{
    return Projeto({QStringLiteral("P"), QStringLiteral("E"), inicial, final, situacao});
}

// The -1 defaults are for failures that point at a field or a whole column and have no cell to
// name.
std::optional<FalhaCritica> Falha(const QString& mensagem, int icone, AlvoCritica alvo, int linha = -1, int coluna = -1)
{
    return FalhaCritica{mensagem, icone, alvo, linha, coluna};
}

// Year failures share an icon and a target, unlike an incomplete line, which is reported as
// critical.
std::optional<FalhaCritica> Ano(const QString& mensagem, int linha, int coluna)
{
    return Falha(mensagem, vbInformation, AlvoCritica::CelulaProjeto, linha, coluna);
}

} // namespace

class TstCriticaInvestimentoMina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void critica_data();
    void critica();
    void celulaProjeto_data();
    void celulaProjeto();
};

void TstCriticaInvestimentoMina::critica_data()
{
    QTest::addColumn<EntradaCriticaInvestimento>("entrada");
    QTest::addColumn<std::optional<FalhaCritica>>("falha");
    // An empty optional stands for a screen that may be saved.
    const std::optional<FalhaCritica> passa;
    // The same variable is changed from row to row. This works because << copies its value into
    // the row, but a row that does not start from Valida() again inherits the changes above it.
    auto e = Valida();
    QTest::newRow("everything filled") << e << passa;

    e = Valida();
    e.unidadeEscolhida = false;
    e.houveInvestimento.reset();
    QTest::newRow("no mine: nothing else is looked at") << e << Falha(k109, vbCritical, AlvoCritica::Unidade);
    e = Valida();
    e.houveInvestimento.reset();
    QTest::newRow("question not answered") << e << Falha(k109, vbCritical, AlvoCritica::Resposta);

    // The shares are wrong as well (90 + 40 = 130), so the message shows that the realised amounts
    // are checked first.
    e = Valida();
    e.realizados[0].clear();
    e.nacional = QStringLiteral("90");
    QTest::newRow("Sim without realised amounts, before the shares")
        << e
        << Falha(QStringLiteral(" Havendo Investimentos no Ano-Base, é necessário informar estes dados."), vbCritical,
                 AlvoCritica::ColunaRealizado);
    e = Valida();
    // The total must be compared with its decimals; cut to a whole number, 0,50 would look like no
    // investment.
    e.realizados[0] = QStringLiteral("0,50");
    QTest::newRow("a realised total under one real counts") << e << passa;
    e = Valida();
    e.nacional = QStringLiteral("60");
    e.estrangeiro = QStringLiteral("50");
    QTest::newRow("shares above 100") << e << Falha(kExcede, vbExclamation, AlvoCritica::Capital);
    // Only the foreign share changes: 60 + 30 = 90, where the row above had 60 + 50 = 110.
    e.estrangeiro = QStringLiteral("30");
    QTest::newRow("shares below 100") << e << Falha(kIgual, vbExclamation, AlvoCritica::Capital);
    // Blank shares count as 0 and get the message for a sum below 100, not the one for a required
    // field.
    e.nacional.clear();
    e.estrangeiro.clear();
    QTest::newRow("shares empty") << e << Falha(kIgual, vbExclamation, AlvoCritica::Capital);
    e.nacional = QStringLiteral("33,33");
    e.estrangeiro = QStringLiteral("66,67");
    QTest::newRow("33,33 and 66,67") << e << passa;
    // The decimals past the second are part of the sum: 33,3333 + 66,6667 is exactly 100 and must
    // pass.
    e.nacional = QStringLiteral("33,3333");
    e.estrangeiro = QStringLiteral("66,6667");
    QTest::newRow("four decimals adding to 100") << e << passa;

    e = Valida();
    e.houveInvestimento = false;
    e.realizados[0].clear();
    e.nacional.clear();
    e.estrangeiro.clear();
    QTest::newRow("Não skips the realised total and the shares") << e << passa;

    e = Valida();
    // With every forecast blank the whole column is the target; once some are filled, a single
    // cell is.
    e.previstos = QStringList(10, QString());
    QTest::newRow("no forecast at all") << e << Falha(kPrevisao, vbCritical, AlvoCritica::ColunaPrevisto);
    e = Valida();
    e.previstos[9].clear();
    QTest::newRow("Outros without forecast") << e << Falha(kPrevisao, vbCritical, AlvoCritica::CelulaPrevisto, 9, 3);
    e = Valida();
    e.previstos = QStringList(10, QStringLiteral("5"));
    // Blanks alone count as not filled, and with only this row blank the message is a different
    // one.
    e.previstos[0] = QStringLiteral("  ");
    QTest::newRow("only the first row blank")
        << e << Falha(kSemInvestimento, vbCritical, AlvoCritica::CelulaPrevisto, 0, 3);
    // Rows 0 and 1 are blank now: the general message returns, while the target is still row 0.
    e.previstos[1].clear();
    QTest::newRow("first two rows blank, the rest filled")
        << e << Falha(kPrevisao, vbCritical, AlvoCritica::CelulaPrevisto, 0, 3);
    // With another item's forecast missing, that item is pointed at, never the first row.
    e.previstos[6].clear();
    // Rows 0, 1 and 6 are blank, and the target is 1, the first blank row after row 0.
    QTest::newRow("first two rows and a later one blank")
        << e << Falha(kPrevisao, vbCritical, AlvoCritica::CelulaPrevisto, 1, 3);
    // With row 1 filled again, rows 0 and 6 are blank and the target moves to 6.
    e.previstos[1] = QStringLiteral("5");
    QTest::newRow("first row and a later one blank")
        << e << Falha(kPrevisao, vbCritical, AlvoCritica::CelulaPrevisto, 6, 3);
    e = Valida();
    e.houveInvestimento = false;
    e.previstos[4].clear();
    QTest::newRow("Não still needs every forecast")
        << e << Falha(kPrevisao, vbCritical, AlvoCritica::CelulaPrevisto, 4, 3);

    // The column is that of the first blank cell: a line with only its name points at column 2,
    // one with only its situation at column 1.
    const auto linhaInvalida = [](int linha, int coluna) {
        return Falha(QStringLiteral("Existe uma linha inválida na Grade"), vbCritical, AlvoCritica::CelulaProjeto,
                     linha, coluna);
    };
    QTest::newRow("a line with the name only")
        << Projeto({QStringLiteral("P"), {}, {}, {}, {}}, 2) << linhaInvalida(2, 2);
    QTest::newRow("a line with the situation only")
        << Projeto({{}, {}, {}, {}, QStringLiteral("C")}, 1) << linhaInvalida(1, 1);
    e = Projeto(
        {QStringLiteral("P"), QStringLiteral("E"), QStringLiteral("2009"), QStringLiteral("2010"), QStringLiteral("A")},
        1);
    e.projetos[4] = QStringList{QStringLiteral("Q"), {}, {}, {}, {}};
    QTest::newRow("incomplete lines before years") << e << linhaInvalida(4, 2);

    const QString inicialBase =
        QStringLiteral(" O ano inicial do Projeto de Investimento não pode ser superior ao ano-base do Zev.");
    const QString inferior = QStringLiteral(" Ano inicial do Projeto de Investimento inferior ao permitido.");
    const QString finalBase =
        QStringLiteral("O ano final do Projeto de Investimento não pode ser inferior ao ano-base do ZEV.");
    const QString concluido =
        QStringLiteral(" Para a situação Concluído o ano final deverá ser menor ou igual ao ano-base do Zev.");
    QTest::newRow("initial 1899") << Anos("1899", "2008") << Ano(inferior, 0, 3);
    // The year 1000 has four digits and is merely too early; 999 in the next row is a wrong
    // format. The earliest year accepted is 1900.
    QTest::newRow("initial 1000") << Anos("1000", "2008") << Ano(inferior, 0, 3);
    QTest::newRow("initial 999") << Anos("999", "2008") << Ano(kFormato, 0, 3);
    QTest::newRow("initial 85") << Anos("85", "2008") << Ano(kFormato, 0, 3);
    QTest::newRow("initial after the base year") << Anos("2009", "2010") << Ano(inicialBase, 0, 3);
    QTest::newRow("concluded ending 2009") << Anos("2005", "2009", "C") << Ano(concluido, 0, 4);
    // A concluded project cannot end after the base year, and no project can end before it, so for
    // situation C only 2008 passes.
    QTest::newRow("concluded ending 2006") << Anos("2005", "2006", "C") << Ano(finalBase, 0, 4);
    QTest::newRow("concluded ending 2008") << Anos("2005", "2008", "C") << passa;
    QTest::newRow("in progress ending 2007") << Anos("2005", "2007") << Ano(finalBase, 0, 4);
    // 2007 is before both the initial year and the base year; the comparison with the initial year
    // comes first.
    QTest::newRow("final before initial")
        << Anos("2008", "2007")
        << Ano(QStringLiteral("O ano final do Projeto de Investimento não pode ser inferior ao ano inicial."), 0, 4);
    QTest::newRow("final 3000") << Anos("2005", "3000")
                                << Ano(QStringLiteral(" Ano final do Projeto de Investimento superior ao permitido."),
                                       0, 4);
    // 2999 is the last final year accepted; 3000 above is refused.
    QTest::newRow("final 2999") << Anos("2005", "2999") << passa;
    QTest::newRow("final 999") << Anos("2005", "999") << Ano(kFormato, 0, 4);
    // Year 0 is a year outside the range like any other.
    QTest::newRow("initial 0000") << Anos("0000", "2008") << Ano(kFormato, 0, 3);
    // Both years are wrong here, and the initial one is reported.
    QTest::newRow("initial 0") << Anos("0", "999") << Ano(kFormato, 0, 3);
    QTest::newRow("final 0000") << Anos("2005", "0000") << Ano(kFormato, 0, 4);
}

void TstCriticaInvestimentoMina::critica()
{
    QFETCH(EntradaCriticaInvestimento, entrada);
    QFETCH(std::optional<FalhaCritica>, falha);
    const std::optional<FalhaCritica> obtida = CriticaInvestimento(entrada);
    // Stops the test when only one side has a failure, so obtida is known to hold a value before
    // it is dereferenced below.
    QCOMPARE(obtida.has_value(), falha.has_value());
    if (falha) {
        // Compared alone first because Qt Test prints both texts when strings differ, which tells
        // more than two unequal structures.
        QCOMPARE(obtida->mensagem, falha->mensagem);
        QCOMPARE(*obtida, *falha);
    }
}

// The columns are numbered as in the failures above: 3 initial year, 4 final year, 5 situation.
// For a year cell the typed text is also passed as that year of the line.
void TstCriticaInvestimentoMina::celulaProjeto_data()
{
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("mensagem");
    const QString base =
        QStringLiteral(" O ano inicial do Projeto de Investimento não pode ser superior ao ano-base do "
                       "Zev.");
    // clang-format off
    QTest::newRow("initial 2009") << 3 << "2009" << "2009" << "" << base;
    QTest::newRow("initial 1899") << 3 << "1899" << "1899" << "" << " Ano inicial do Projeto de Investimento inferior ao permitido.";
    QTest::newRow("initial 2008") << 3 << "2008" << "2008" << "" << "";
    QTest::newRow("initial 1900") << 3 << "1900" << "1900" << "" << "";
    // A year still being typed gives no message; the wrong format is left to the check before the
    // save.
    QTest::newRow("three digits wait for the save") << 3 << "189" << "189" << "" << "";
    // Here 0000 counts as a finished year below 1900, whereas the check before the save calls it a
    // wrong format.
    QTest::newRow("initial 0000") << 3 << "0000" << "0000" << "" << " Ano inicial do Projeto de Investimento inferior ao permitido.";
    QTest::newRow("final 0000") << 4 << "0000" << "2005" << "0000" << " O ano final do Projeto de Investimento não pode ser inferior ao ano inicial.";
    // Without an initial year there is nothing to compare with, so the base year decides.
    QTest::newRow("final 0000, no initial year") << 4 << "0000" << "" << "0000" << "O ano final do Projeto de Investimento não pode ser inferior ao ano-base do ZEV.";
    // 2006 is before the initial year and before the base year, but one cell gives one message.
    QTest::newRow("final before initial, only that message") << 4 << "2006" << "2007" << "2006" << " O ano final do Projeto de Investimento não pode ser inferior ao ano inicial.";
    QTest::newRow("final before the base year") << 4 << "2007" << "2005" << "2007" << "O ano final do Projeto de Investimento não pode ser inferior ao ano-base do ZEV.";
    QTest::newRow("final 3000") << 4 << "3000" << "2005" << "3000" << " Ano final do Projeto de Investimento superior ao permitido.";
    QTest::newRow("final 2999") << 4 << "2999" << "2005" << "2999" << "";
    QTest::newRow("final 2008") << 4 << "2008" << "" << "2008" << "";
    // The situation cell is checked against the final year already in the line: 2009 is after the
    // base year.
    QTest::newRow("concluded, final 2009") << 5 << "C" << "2005" << "2009" << " Para a situação Concluído o ano final deverá ser menor ou igual ao ano-base do Zev.";
    QTest::newRow("concluded, final 2008") << 5 << "C" << "2005" << "2008" << "";
    QTest::newRow("concluded, no final year") << 5 << "C" << "2005" << "" << "";
    // The same final year is accepted here, since the limit applies to C and not to P.
    QTest::newRow("paralysed, final 2009") << 5 << "P" << "2005" << "2009" << "";
    // clang-format on
}

void TstCriticaInvestimentoMina::celulaProjeto()
{
    QFETCH(int, coluna);
    QFETCH(QString, texto);
    QFETCH(QString, inicial);
    QFETCH(QString, final);
    QFETCH(QString, mensagem);
    // No failure becomes an empty text, which matches the empty message of the rows that pass.
    QCOMPARE(CriticaCelulaProjeto(coluna, texto, inicial, final, 2008).value_or(QString()), mensagem);
}

// The checks work on plain values, so no application object is created.
QTEST_APPLESS_MAIN(TstCriticaInvestimentoMina)
#include "tst_criticainvestimentomina.moc"
