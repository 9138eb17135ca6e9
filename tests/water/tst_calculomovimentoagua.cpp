// The water movement's arithmetic: month cells read as the grids show them, the totals of a grid, and the check
// before a save, each refusal with its target and tab, read at the two decimals the grids show (a value of
// 0,50 beside 100 litres is a consistent month).
#include "water/movimento/CalculoMovimentoAgua.h"

#include <QTest>

using namespace zev;
using namespace zev::agua;

namespace {

using A = AlvoCriticaAgua;

// A movement with the given sides, five container columns and three use columns, all zero.
MovimentoAgua Vazio(bool venda, bool consumo)
{
    // The lists are sized here because Poe writes into existing columns and never adds one. A side
    // is sized even when its flag is false, which lets a test fill a side whose tab is closed.
    MovimentoAgua m;
    m.temVenda = venda;
    m.temConsumo = consumo;
    m.venda = QList<ColunaMensal>(5);
    m.consumo = QList<ColunaMensal>(kUsosConsumo);
    return m;
}

// Columns count from 1, as the expected refusals give them, while months count from 0: Poe(lado,
// 2, 3, ...) writes lado[1] in the fourth month. Both figures are overwritten, so a 0 passed for
// one of them makes the month half filled.
void Poe(QList<ColunaMensal>& lado, int coluna, int mes, double qtd, double valor)
{
    lado[coluna - 1].qtd[static_cast<size_t>(mes)] = qtd;
    lado[coluna - 1].valor[static_cast<size_t>(mes)] = valor;
}

// An input with every choice made and the gas question answered no, so a case of critica_data
// changes just the one thing it tests.
EntradaCriticaAgua Entrada(const MovimentoAgua& m)
{
    EntradaCriticaAgua e;
    e.complexoEscolhido = e.processoEscolhido = e.municipioEscolhido = true;
    e.movimento = m;
    e.optNao = true;
    return e;
}

// The expected refusal for something not chosen or not filled; it carries a message number and
// leaves the text alone. Tab -1 is for targets asked for without a tab, such as the complex and
// the municipality.
FalhaCriticaAgua Obrigatorio(A alvo, int aba = -1)
{
    FalhaCriticaAgua f;
    f.alvo = alvo;
    f.mensagem = 109;
    f.aba = aba;
    return f;
}

// The expected refusal for a half-filled month. The flag names the grid of the figure that is
// lacking: 1500 litres without a value in column 2, month 0 gives Celula(0, 2, 0, true), and a
// value without litres gives false.
FalhaCriticaAgua Celula(int aba, int coluna, int mes, bool naGradeValor)
{
    FalhaCriticaAgua f;
    f.alvo = A::Celula;
    f.texto = QStringLiteral("Existe pelo menos uma Quantidade sem Valor ou vice-versa na Grade, favor corrigir.");
    f.aba = aba;
    f.coluna = coluna;
    f.mes = mes;
    f.naGradeValor = naGradeValor;
    return f;
}

} // namespace

// critica_data uses both types as table columns, which QTest handles by metatype. The macro has to
// stand outside any namespace, hence the full names.
Q_DECLARE_METATYPE(std::optional<zev::agua::FalhaCriticaAgua>)
Q_DECLARE_METATYPE(zev::agua::EntradaCriticaAgua)

class TstCalculoMovimentoAgua : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest calls a slot ending in _data first and then its namesake once for each row, so the two
    // names of a pair must keep matching. totais has no table and runs once.
    void celula_data();
    void celula();
    void tecla_data();
    void tecla();
    void totais();
    void abas_data();
    void abas();
    void critica_data();
    void critica();
};

// The dot groups thousands and the comma starts the decimals, so "1.234" is 1234 and not 1.234. An
// empty cell and a lone comma both read as zero, which lets a cleared cell count as an empty
// month.
void TstCalculoMovimentoAgua::celula_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("numero");
    QTest::newRow("valor com milhar") << "1.234,56" << 1234.56;
    QTest::newRow("quantidade com milhar") << "1.234" << 1234.0;
    QTest::newRow("zeros à esquerda") << "0015" << 15.0;
    QTest::newRow("meio real") << "0,50" << 0.5;
    QTest::newRow("milhões") << "12.345.678" << 12345678.0;
    QTest::newRow("vazia") << "" << 0.0;
    QTest::newRow("vírgula sozinha") << "," << 0.0;
}

void TstCalculoMovimentoAgua::celula()
{
    QFETCH(QString, texto);
    QFETCH(double, numero);
    // QCOMPARE allows doubles a small relative difference, but against 0.0 that tolerance
    // vanishes, so the empty cells must give a true zero.
    QCOMPARE(LeCelula(texto), numero);
}

// The flag tells a value cell from a quantity cell. Comma and dot pass in a value cell alone, so
// the dots of "1.234" in a quantity can be read by LeCelula but not typed.
void TstCalculoMovimentoAgua::tecla_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<bool>("valor");
    QTest::addColumn<bool>("aceito");
    QTest::newRow("dígito") << QChar(u'7') << false << true;
    QTest::newRow("vírgula na quantidade") << QChar(u',') << false << false;
    QTest::newRow("vírgula do valor") << QChar(u',') << true << true;
    QTest::newRow("ponto na quantidade") << QChar(u'.') << false << false;
    QTest::newRow("ponto do valor") << QChar(u'.') << true << true;
    QTest::newRow("sinal") << QChar(u'-') << true << false;
    QTest::newRow("letra") << QChar(u'a') << false << false;
    QTest::newRow("espaço") << QChar(u' ') << true << false;
}

void TstCalculoMovimentoAgua::tecla()
{
    QFETCH(QChar, c);
    QFETCH(bool, valor);
    QFETCH(bool, aceito);
    QCOMPARE(CaractereAceito(c, valor), aceito);
}

// Each array is one column of the grid. Month 0 adds across to 100 + 50 = 150, the columns add
// down to 100.25 and 1284.5, and the grand total is 1384.75. The fractions are exact in binary, so
// no rounding blurs the sums.
void TstCalculoMovimentoAgua::totais()
{
    mineracao::MesesFigura a{};
    mineracao::MesesFigura b{};
    a[0] = 100;
    a[11] = 0.25;
    b[0] = 50;
    b[5] = 1234.5;
    const TotaisGrade t = SomaGrade({a, b});
    QCOMPARE(t.porMes[0], 150.0);
    QCOMPARE(t.porMes[5], 1234.5);
    QCOMPARE(t.porColuna, (QList<double>{100.25, 1284.5}));
    QCOMPARE(t.geral, 1384.75);
    // The quantity footer rounds to whole units while the value footer keeps two decimals, so the
    // same total shows as 1.385 and as 1.384,75. Only the text is rounded; the total keeps its
    // fraction.
    QCOMPARE(RodapeQuantidade(1384.75), QStringLiteral("1.385"));
    QCOMPARE(RodapeValor(1384.75), QStringLiteral("1.384,75"));
    QCOMPARE(RodapeValor(0), QStringLiteral("0,00"));
}

// Use 0 opens the sales tab; uses 1 to 3 open the consumption tab and their own column in it. The
// current tab is 1 only when consumption is open without sales; with no use at all it stays 0.
void TstCalculoMovimentoAgua::abas_data()
{
    QTest::addColumn<QList<int>>("usos");
    QTest::addColumn<QString>("abas"); // sales, consumption, use columns 1-3, current tab
    QTest::newRow("venda e uso 2") << QList<int>{0, 2} << "VC-X-0";
    QTest::newRow("só uso 3") << QList<int>{3} << "-C--X1";
    QTest::newRow("nenhum uso") << QList<int>{} << "-----0";
    QTest::newRow("só venda") << QList<int>{0} << "V----0";
}

void TstCalculoMovimentoAgua::abas()
{
    QFETCH(QList<int>, usos);
    QFETCH(QString, abas);
    const AbasMovimento a = HabilitaTab(usos);
    // The flags are joined into one text so that a failed row shows the whole state of the tabs at
    // once.
    QString r;
    r += QLatin1Char(a.venda ? 'V' : '-');
    r += QLatin1Char(a.consumo ? 'C' : '-');
    for (bool c : a.colunasUso)
        r += QLatin1Char(c ? 'X' : '-');
    QCOMPARE(r + QString::number(a.abaAtual), abas);
}

void TstCalculoMovimentoAgua::critica_data()
{
    QTest::addColumn<EntradaCriticaAgua>("entrada");
    QTest::addColumn<std::optional<FalhaCriticaAgua>>("falha");
    // An empty optional is the answer for a movement that may be saved.
    const std::optional<FalhaCriticaAgua> ok;

    MovimentoAgua vendas = Vazio(true, true);
    Poe(vendas.venda, 1, 0, 100, 0.5); // half a real beside 100 litres is a consistent month
    Poe(vendas.venda, 2, 3, 12345678, 1000);
    QTest::newRow("vendas em dois envases") << Entrada(vendas) << ok;

    // The sales in this copy are consistent, so the refusal can come only from the missing choice.
    EntradaCriticaAgua semComplexo = Entrada(vendas);
    semComplexo.complexoEscolhido = false;
    QTest::newRow("sem complexo") << semComplexo << std::optional(Obrigatorio(A::Complexo));
    EntradaCriticaAgua semMunicipio = Entrada(vendas);
    semMunicipio.municipioEscolhido = false;
    QTest::newRow("sem município") << semMunicipio << std::optional(Obrigatorio(A::Municipio));

    MovimentoAgua semValor = vendas;
    Poe(semValor.venda, 2, 0, 1500, 0);
    QTest::newRow("litros sem valor") << Entrada(semValor) << std::optional(Celula(0, 2, 0, true));
    // Both sides are half filled, and the consumption fault lies in an earlier month (0 against
    // 2). The sales cell is still the one expected, since the sides are checked in tab order.
    MovimentoAgua semQtd = vendas;
    Poe(semQtd.venda, 1, 2, 0, 350);
    Poe(semQtd.consumo, 1, 0, 10, 0);
    QTest::newRow("valor sem litros, vendas antes do consumo")
        << Entrada(semQtd) << std::optional(Celula(0, 1, 2, false));
    MovimentoAgua soConsumoErrado = Vazio(false, true);
    Poe(soConsumoErrado.venda, 1, 0, 10, 0); // a side without its tab is not looked at
    Poe(soConsumoErrado.consumo, 3, 7, 0, 20);
    QTest::newRow("consumo") << Entrada(soConsumoErrado) << std::optional(Celula(1, 3, 7, false));

    // With both tabs open and nothing filled, the refusal points to sales on tab 0. Consumption is
    // named only when it is the one open side.
    QTest::newRow("ambos vazios") << Entrada(Vazio(true, true)) << std::optional(Obrigatorio(A::Vendas, 0));
    QTest::newRow("vendas vazias") << Entrada(Vazio(true, false)) << std::optional(Obrigatorio(A::Vendas, 0));
    QTest::newRow("consumo vazio") << Entrada(Vazio(false, true)) << std::optional(Obrigatorio(A::Consumo, 1));
    // Nothing would be stored for a movement whose sources declare no use.
    QTest::newRow("sem lados") << Entrada(Vazio(false, false)) << std::optional(Obrigatorio(A::Vendas, 0));

    // One filled side is enough: the empty sales side is not refused although its tab is open.
    MovimentoAgua consumo = Vazio(true, true);
    Poe(consumo.consumo, 2, 4, 30, 12.5);
    QTest::newRow("só consumo com as duas abas") << Entrada(consumo) << ok;

    // Neither option is set, which differs from answering no. Once sales exist the question must
    // be answered, and a yes also needs a type.
    EntradaCriticaAgua semOpcao = Entrada(vendas);
    semOpcao.optNao = false;
    QTest::newRow("gaseificação sem resposta") << semOpcao << std::optional(Obrigatorio(A::Gaseificacao, 0));
    EntradaCriticaAgua semTipo = Entrada(vendas);
    semTipo.optNao = false;
    semTipo.optSim = true;
    QTest::newRow("gaseificados sem tipo") << semTipo << std::optional(Obrigatorio(A::TipoGaseificacao, 0));
    // The row above already holds its own copy of the input, so changing semTipo here does not
    // alter that case.
    semTipo.movimento.natural = true;
    QTest::newRow("gaseificação natural") << semTipo << ok;
    // The same missing answer passes here because the movement has consumption but no sales.
    EntradaCriticaAgua consumoSemOpcao = Entrada(consumo);
    consumoSemOpcao.optNao = false;
    QTest::newRow("sem vendas não pergunta gaseificação") << consumoSemOpcao << ok;
}

void TstCalculoMovimentoAgua::critica()
{
    QFETCH(EntradaCriticaAgua, entrada);
    QFETCH(std::optional<FalhaCriticaAgua>, falha);
    // The optionals are compared whole: a refusal where none is expected fails the row just as a
    // wrong target does.
    QCOMPARE(CriticaMovimentoAgua(entrada), falha);
}

// The tests call plain functions and open no window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TstCalculoMovimentoAgua)
#include "tst_calculomovimentoagua.moc"
