// The save check of a royalty record's monthly grids, without a screen: each failure compared whole (message,
// the cell or the columns it marks, the cell it leaves current) for the raw and the beneficiated screens' profiles.
#include "unidades/cfem/CriticaCFEM.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao::cfem;

namespace {

// One typed cell of a monthly grid. The month is the row and counts from 0, so 2 is March and 11
// is December; the text is written as on screen, with a decimal comma.
struct Celula {
    int mes;
    int coluna;
    QString texto;
};
using Celulas = QList<Celula>;

const QString kValores = QStringLiteral("valores");
const QString kApuracao = QStringLiteral("apuracao");

// Paints the columns from aOperacoes to ultima, that one included, on a copy of the failure it is
// given, so a row can go on chaining calls on the result.
Falha Colunas(Falha f, int ultima)
{
    for (int c = aOperacoes; c <= ultima; ++c)
        f.pintaColuna(kApuracao, c);
    return f;
}

} // namespace

Q_DECLARE_METATYPE(Celulas)
Q_DECLARE_METATYPE(std::optional<zev::Falha>)

class TstCriticaCFEM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void critica_data();
    void critica();
};

void TstCriticaCFEM::critica_data()
{
    QTest::addColumn<bool>("usina");
    QTest::addColumn<Celulas>("movimento");
    QTest::addColumn<Celulas>("apuracao");
    QTest::addColumn<std::optional<Falha>>("falha");
    const Celulas marco{{2, vVendas, "100,00"}};
    // clang-format off
    QTest::newRow("consistent") << true << marco << Celulas{{2, aOperacoes, "100,00"}, {2, aICMS, "18,00"}}
                                << std::optional<Falha>();
    QTest::newRow("movement without operations")
        << true << marco << Celulas{{2, aICMS, "1,00"}}
        << std::optional(Falha::Numero(109).marcaCelula(kApuracao, 2, aOperacoes));
    QTest::newRow("operations in December without movement")
        << false << marco << Celulas{{2, aOperacoes, "100,00"}, {11, aOperacoes, "5,00"}}
        << std::optional(Falha::Texto(TextoSemMovimento()).marcaCelula(kApuracao, 11, aOperacoes));
    QTest::newRow("nothing declared (plant)")
        << true << Celulas{} << Celulas{}
        << std::optional(Colunas(Falha::Numero(109), aRecolhida).posicionaCelula(kValores, 0, vVendas));
    QTest::newRow("nothing declared (mine)")
        << false << Celulas{} << Celulas{}
        << std::optional(Colunas(Falha::Numero(109), aCompetencia).posicionaCelula(kApuracao, 0, aOperacoes));
    // A month of competence is not a declared value: the failure is the same as for two empty
    // grids.
    QTest::newRow("only the months of competence typed")
        << true << Celulas{} << Celulas{{0, aCompetencia, "12/2007"}}
        << std::optional(Colunas(Falha::Numero(109), aRecolhida).posicionaCelula(kValores, 0, vVendas));
    QTest::newRow("a royalty paid without operations passes")
        << true << Celulas{} << Celulas{{4, aRecolhida, "0,50"}} << std::optional<Falha>();
    // Operations 100,00 less ICMS 18,00 less deductions 90,00 leave -8,00. The movement and the
    // operations agree in March, so the sign is all that is left to refuse.
    QTest::newRow("negative net revenue")
        << true << marco << Celulas{{2, aOperacoes, "100,00"}, {2, aICMS, "18,00"}, {2, aDeducoes, "90,00"}}
        << std::optional(Colunas(Falha::Texto(TextoFaturamentoNegativo()), aDeducoes));
    // clang-format on
}

void TstCriticaCFEM::critica()
{
    QFETCH(bool, usina);
    QFETCH(Celulas, movimento);
    QFETCH(Celulas, apuracao);
    QFETCH(std::optional<Falha>, falha);
    MatrizGrade valores;
    MatrizGrade figuras;
    LimpaValores(valores);
    LimpaApuracao(figuras);
    for (const Celula& c : movimento)
        valores.setValor(c.mes, c.coluna, c.texto);
    for (const Celula& c : apuracao)
        figuras.setValor(c.mes, c.coluna, c.texto);
    // The computed revenue columns depend on the typed cells and the footers on the whole grid, so
    // the order is cells, CalculaFaturamentos(), TotaisApuracao().
    CalculaFaturamentos(figuras);
    EntradaCriticaCFEM e;
    // The entry holds the addresses of the two local grids, which therefore have to live until
    // CriticaMesesCFEM() returns.
    e.valores = &valores;
    e.apuracao = &figuras;
    e.rodapes = TotaisApuracao(figuras);
    e.gradeValores = kValores;
    e.gradeApuracao = kApuracao;
    // The two profiles differ here: a plant paints up to aRecolhida and sends the cursor to the
    // movement grid, a mine paints up to aCompetencia and sends it to the calculation grid.
    e.ultimaColunaSemValores = usina ? aRecolhida : aCompetencia;
    e.semValoresNaGradeValores = usina;
    QCOMPARE(CriticaMesesCFEM(e), falha);
}

QTEST_MAIN(TstCriticaCFEM)
#include "tst_criticacfem.moc"
