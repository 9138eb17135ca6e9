// The composition's save check, one row per refusal in the order the rules are tried, and the compositions that
// pass: the total is exact to the sixth decimal (33,33 three times is refused, 33,333334 + 33,333333 + 33,333333
// passes), whatever binary fractions the shares would make.
#include "registration/composicao/CriticaComposicao.h"

#include <QTest>

using namespace zev;

// Both types are columns of the data table, so they need registering at global scope before
// critica_data uses them.
Q_DECLARE_METATYPE(zev::EntradaCriticaComposicao)
Q_DECLARE_METATYPE(std::optional<zev::Falha>)

namespace {

// Shares and countries are text as typed, with a decimal comma. The name goes through UTF-8
// because of its accents, and the other two hold plain ASCII.
LinhaComposicao socio(const char* nome, const char* percentual, bool nacional, bool estrangeiro, const char* pais = "")
{
    return {QString::fromUtf8(nome), QString::fromLatin1(percentual), nacional, estrangeiro, QString::fromLatin1(pais)};
}

// Takes the shareholders first so that the board can be omitted, although the structure holds the
// board first.
EntradaCriticaComposicao entrada(QList<LinhaComposicao> socios, QList<LinhaDiretoria> diretoria = {})
{
    return {std::move(diretoria), std::move(socios)};
}

// The refusal that points at one cell: it marks the cell and focuses its grid. Rows count from 0.
Falha celula(const QString& texto, const QString& grade, int linha, int coluna)
{
    return Falha::Texto(texto).marcaCelula(grade, linha, coluna).focaliza(grade);
}

} // namespace

// The check gets all its input as a value, so these tests set up no program and no database.
class TstCriticaComposicao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void critica_data();
    void critica();
};

void TstCriticaComposicao::critica_data()
{
    QTest::addColumn<EntradaCriticaComposicao>("e");
    // An empty optional means that the composition passes.
    QTest::addColumn<std::optional<Falha>>("falha");

    const LinhaComposicao inteiro = socio("ÚNICO", "100", true, false);
    const LinhaComposicao vazio = socio("", "", false, false);
    const QString g = kGradeComposicao;
    const QString d = kGradeDiretoria;
    const QString incompleta = kMensagemLinhaIncompleta;

    // A wholly empty row is skipped and does not count as incomplete.
    QTest::newRow("one shareholder of 100, empty board") << entrada({inteiro, vazio}) << std::optional<Falha>();
    // A position of spaces is as good as none, and the mark falls on row 1, the second member.
    QTest::newRow("board member without position")
        << entrada({inteiro}, {{QStringLiteral("ANA"), QStringLiteral("DIRETORA")}, {QStringLiteral("JOÃO"), "  "}})
        << std::optional(celula(incompleta, d, 1, cdCargo));
    QTest::newRow("position without board member")
        << entrada({inteiro}, {{QStringLiteral(" "), QStringLiteral("DIRETOR")}})
        << std::optional(celula(incompleta, d, 0, cdNome));
    QTest::newRow("name without share") << entrada({inteiro, socio("ANA", " ", true, false)})
                                        << std::optional(celula(incompleta, g, 1, cpPercentual));
    // A share that reads as no number (pasted with two commas, or a comma alone) is no share.
    QTest::newRow("share of two commas") << entrada({inteiro, socio("ANA", "0,0,5", true, false)})
                                         << std::optional(celula(incompleta, g, 1, cpPercentual));
    QTest::newRow("share of a comma") << entrada({inteiro, socio("ANA", ",", true, false)})
                                      << std::optional(celula(incompleta, g, 1, cpPercentual));
    // The total of 10 would be refused as well, but the incomplete row is reported first.
    QTest::newRow("share without name") << entrada({socio("", "10", true, false)})
                                        << std::optional(celula(incompleta, g, 0, cpNome));
    // With only a box ticked, the mark goes to that box instead of the empty name.
    QTest::newRow("only national ticked")
        << entrada({inteiro, socio("", "", true, false)}) << std::optional(celula(incompleta, g, 1, cpNacional));
    // Unlike the national box, a foreign box alone does not make the row incomplete.
    QTest::newRow("only foreign ticked passes")
        << entrada({inteiro, socio("", "", false, true)}) << std::optional<Falha>();
    QTest::newRow("foreign without country")
        << entrada({socio("ACME", "100", false, true)}) << std::optional(celula(incompleta, g, 0, cpPais));
    // This refusal is built from a message number instead of a text, so the helper above does not
    // fit.
    QTest::newRow("no origin") << entrada({socio("ACME", "100", false, false)})
                               << std::optional(Falha::Numero(109).marcaCelula(g, 0, cpNacional).focaliza(g));
    // The mark goes to the unticked foreign box, not to the country that was filled in.
    QTest::newRow("country with national capital")
        << entrada({socio("ACME", "100", true, false, "105")})
        << std::optional(celula(kMensagemPaisSemEstrangeira, g, 0, cpEstrangeiro));
    QTest::newRow("both origins with a country pass")
        << entrada({socio("ACME", "100", true, true, "105")}) << std::optional<Falha>();
    QTest::newRow("one share of 150") << entrada({socio("ACME", "150", true, false)})
                                      << std::optional(celula(kMensagemAcimaDe100, g, 0, cpPercentual));
    // One millionth above 100 is enough for a refusal.
    QTest::newRow("one share of 100,000001") << entrada({socio("ACME", "100,000001", true, false)})
                                             << std::optional(celula(kMensagemAcimaDe100, g, 0, cpPercentual));
    // Neither share exceeds 100, but their sum is 120, so the whole column is painted instead of
    // one cell.
    QTest::newRow("two shares of 60")
        << entrada({socio("A", "60", true, false), socio("B", "60,00", true, false)})
        << std::optional(Falha::Texto(kMensagemAcimaDe100).pintaColuna(g, cpPercentual).focaliza(g));
    // The sum is 99,99. A wrong total belongs to no single cell, so this refusal carries neither
    // mark nor focus.
    QTest::newRow("three of 33,33") << entrada({socio("A", "33,33", true, false), socio("B", "33,33", true, false),
                                                socio("C", "33,33", true, false)})
                                    << std::optional(Falha::Texto(kMensagemTotal));
    QTest::newRow("99,99 in two") << entrada({socio("A", "50", true, false), socio("B", "49,99", true, false)})
                                  << std::optional(Falha::Texto(kMensagemTotal));
    // In millionths, 33333334 + 33333333 + 33333333 = 100000000, exactly 100.
    QTest::newRow("33,333334 + 33,333333 + 33,333333")
        << entrada({socio("A", "33,333334", true, false), socio("B", "33,333333", true, false),
                    socio("C", "33,333333", true, false)})
        << std::optional<Falha>();
    // In millionths, 100000 + 99600000 + 300000 = 100000000, so no rounding error can refuse it.
    QTest::newRow("tenths that binary fractions miss")
        << entrada({socio("A", "0,1", true, false), socio("B", "99,6", true, false), socio("C", "0,3", true, false)})
        << std::optional<Falha>();
    // Having no shareholders is no exemption: the total is 0, and a complete board does not make
    // up for it.
    QTest::newRow("no shareholder, board full") << entrada({vazio}, {{QStringLiteral("ANA"), QStringLiteral("CEO")}})
                                                << std::optional(Falha::Texto(kMensagemTotal));
    // A name of spaces with nothing else is treated as an empty row.
    QTest::newRow("name of blanks, no share")
        << entrada({inteiro, socio("   ", "", false, false)}) << std::optional<Falha>();
}

void TstCriticaComposicao::critica()
{
    QFETCH(EntradaCriticaComposicao, e);
    QFETCH(std::optional<Falha>, falha);
    // Comparing the optionals covers both directions: an unexpected refusal fails just as a
    // missing one does.
    QCOMPARE(CriticaComposicao(e), falha);
}

QTEST_MAIN(TstCriticaComposicao)
#include "tst_criticacomposicao.moc"
