// What the mine screen reads and writes besides the mine record: the grid's rows and texts, the lists' statements,
// the duplicate-name and municipality checks, the operator shared by all reports, the dependants test and the
// whole delete of a mine, which leaves nothing a later mine of the same number could take for its own.
#include "BaseMinas.h"
#include "ProgramaTeste.h"
#include "core/EstadoGlobal.h"
#include "core/Pessoa.h"
#include "mining/dadosbasicos/MinaDadosBasicos.h"
#include "unidades/dadosbasicos/ListasUnidade.h"

#include <QTest>

using namespace zev;
using namespace zev::mineracao;
using namespace zev::teste;

namespace {

// Runs a list statement and joins the columns of each row with '|'. The ORDER BY 1 is added here,
// so the tests that use this helper check which rows come back and not the order the statement
// itself would give. A statement that already ended in an ORDER BY could not be passed in.
QStringList Ids(const ConsultaLista& consulta)
{
    QStringList ids;
    for (const QStringList& l :
         linhasEmTexto(Conexao(), consulta.sql + QStringLiteral(" ORDER BY 1"), consulta.valores))
        ids << l.join(u'|');
    return ids;
}

// An operator's fields by position. The columns read back in operadorGravadoELido show where they
// go: 0 is the id, 1 Nome, 5 IdNaturezaJuridica, 7 Endereco, 9 IdMunicipio, 13 Email and 14
// TelefoneFixo1. Positions not set here, such as the one for the trade name, are expected as NULL
// in those columns.
MatrizOperador MatrizCompleta(const QString& id, const QString& nome)
{
    MatrizOperador m;
    m[0] = id;
    // The blanks around the name are deliberate: the save has to drop them, and the tests expect
    // the bare name in the tables.
    m[1] = QStringLiteral("  ") + nome + QStringLiteral(" ");
    m[5] = QStringLiteral("2");
    m[7] = QStringLiteral("Rua A");
    m[9] = QString::number(kMariana);
    m[13] = QStringLiteral("op@exemplo.com");
    m[14] = QStringLiteral("(31) 3333-3333");
    m[23] = QStringLiteral("MG");
    return m;
}

} // namespace

// Qt Test calls init before and cleanup after each test function and each of its data rows, so a
// case can use mine number 1 without regard to what the case before it stored. R1 is the report of
// base year 2008 and R2 that of 2007, as the expected link rows show.
class TstMinaDadosBasicos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void linhasDaGrade();
    void listas();
    void nomeRepetido_data();
    void nomeRepetido();
    void municipio_data();
    void municipio();
    void operadorGravadoELido();
    void operadorDeOutroRelatorio();
    void operadorPropagado();
    void cepDoOperador_data();
    void cepDoOperador();
    void exclusaoDoOperador_data();
    void exclusaoDoOperador();
    void dependentes_data();
    void dependentes();
    void exclusaoDaMina();
    void exclusaoRecusada();

private:
    // Holds an object only between init and cleanup. It is a pointer so that its lifetime follows
    // the single case and not the whole test class.
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstMinaDadosBasicos::init()
{
    // The program object is made first, so it is already there when BaseMinas runs its statements.
    m_programa = std::make_unique<ProgramaTeste>();
    BaseMinas();
}

void TstMinaDadosBasicos::cleanup()
{
    // Emptied here and not left to the next init: assigning a new object would build it before the
    // old one is destroyed, and the two would overlap for a moment.
    m_programa.reset();
}

// Four mines are stored and two are expected: mine 3 has a municipality number the catalogue lacks
// and mine 4 belongs to the other report.
void TstMinaDadosBasicos::linhasDaGrade()
{
    Mina(R1, 1, QStringLiteral("MINA ZETA"), kItabira);
    Mina(R1, 2, QStringLiteral("MINA ALFA"), kMariana);
    Mina(R1, 3, QStringLiteral("FORA DO CATÁLOGO"), 999999);
    Mina(R2, 4, QStringLiteral("OUTRO ANO"), kItabira);
    // Narrowing by IdMina alone is enough because the four numbers differ across both reports.
    // With a number used in both, this would change the other report's mine too.
    Sql(QStringLiteral("UPDATE tb_Mina_Minerador SET InicioOperacao = '03/1998', GrauMecanizacao = 1, "
                       "ProdutividadeMaoDeObra = 1234.5, UnidProdutividadeMedia = 't/homem/hora', "
                       "CapacidadeInstaladaROM = 5, UnidCapacidadeTotalROM = 't/ano', RelacaoEsterilMinerio = "
                       "'2,50/1,00', UsoExplosivo = 1, ProfundidadeAtual = 1200, QtdFrenteLavra = 3, VidaUtilMina = "
                       "12, OperadaPorTerceiros = 1 WHERE IdMina = 2"));
    // '__/____' is the date mask with nothing typed in it. It is stored as text, so the grid has
    // to treat it like a missing date and not show the underscores.
    Sql(QStringLiteral("UPDATE tb_Mina_Minerador SET InicioOperacao = '__/____', UsoExplosivo = NULL "
                       "WHERE IdMina = 1"));
    QList<LinhaMinaGrade> linhas;
    QVERIFY(LinhasMinas(R1, linhas));
    // A failed QCOMPARE leaves the function, so at(0) and at(1) below are reached only with two
    // rows. The order is by name: MINA ALFA is mine 2 and still comes before MINA ZETA, mine 1.
    QCOMPARE(linhas.size(), 2);
    const LinhaMinaGrade& alfa = linhas.at(0);
    QCOMPARE(alfa.descMina, QStringLiteral("MINA ALFA"));
    const QStringList textos = {alfa.municipio,     alfa.operacao,          alfa.mecanizacao,
                                alfa.produtividade, alfa.capacidade,        alfa.relacao,
                                alfa.explosivo,     alfa.profundidadeAtual, alfa.profundidadeProjetada,
                                alfa.frentes,       alfa.vidaUtil,          alfa.terceiros};
    // The stored numbers become Brazilian texts: 1234.5 gives "1.234,50", 1200 gives "1.200" and
    // the capacity 5 is padded to "05". The blanks in " Sim " and " Semi - Mecanizada " are part
    // of the expected text, while the third-party column has a bare "Sim". The projected depth was
    // not set and gives an empty text.
    QCOMPARE(textos, (QStringList{QStringLiteral("MG - Mariana"), QStringLiteral("03/1998"),
                                  QStringLiteral(" Semi - Mecanizada "), QStringLiteral("1.234,50 t/homem/hora"),
                                  QStringLiteral("05 t/ano"), QStringLiteral("2,50/1,00"), QStringLiteral(" Sim "),
                                  QStringLiteral("1.200"), QString(), QStringLiteral("3"), QStringLiteral("12"),
                                  QStringLiteral("Sim")}));
    const LinhaMinaGrade& zeta = linhas.at(1);
    QCOMPARE(zeta.idMina, 1);
    // Missing values show as one blank here, not as an empty text like the projected depth above.
    // The third-party flag, which neither UPDATE sets for this mine, reads "Não".
    QCOMPARE((QStringList{zeta.operacao, zeta.mecanizacao, zeta.explosivo, zeta.terceiros}),
             (QStringList{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("Não")}));
}

void TstMinaDadosBasicos::listas()
{
    // Municipalities: titles with a substance other than mineral water, and not marked as giving no information.
    QCOMPARE(Ids(ConsultaMunicipiosMina(R1)),
             (QStringList{QStringLiteral("1706|MG - Itabira"), QStringLiteral("1805|MG - Mariana")}));
    // Substances: never 4, 5 or one reserved in m³.
    QCOMPARE(
        Ids(ConsultaSubstanciasPrincipais(R1)),
        (QStringList{QStringLiteral("1|OURO  (t)"), QStringLiteral("3|COBRE  (t)"), QStringLiteral("6|FERRO  (t)")}));
    // A mine's grouped titles: their substances only, the same exclusions.
    Mina(R1, 1, QStringLiteral("MINA"), kItabira);
    // With a mine number the list comes from that mine's grouped titles alone; a mine without one
    // gets an empty list and not the list of the whole report.
    QVERIFY(Ids(ConsultaSubstanciasPrincipais(R1, 1)).isEmpty());
    // Liga takes the report, the title and the mine, in that order. Three titles are linked and
    // one substance is expected, so a linked title does not by itself give a row.
    Liga(R1, 2, 1);
    Liga(R1, 3, 1);
    Liga(R1, 5, 1);
    QCOMPARE(Ids(ConsultaSubstanciasPrincipais(R1, 1)), QStringList{QStringLiteral("1|OURO  (t)")});

    QList<MetodoCatalogo> catalogo;
    QVERIFY(MetodosCatalogo(catalogo));
    QCOMPARE(catalogo.size(), 28);
    // Method 3 is in both lists and does not decide the answer: with 20 the result is true, with
    // 14 it is false. No method at all gives false as well. The test works on the catalogue
    // already loaded, which is passed in.
    QVERIFY(ExisteCeuAbertoSubterraneo(catalogo, {3, 20}));
    QVERIFY(!ExisteCeuAbertoSubterraneo(catalogo, {3, 14}));
    QVERIFY(!ExisteCeuAbertoSubterraneo(catalogo, {}));
}

void TstMinaDadosBasicos::nomeRepetido_data()
{
    QTest::addColumn<ChaveRelatorio>("relatorio");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("existe");
    // The apostrophe is there on purpose: it would end the SQL literal early if the name were
    // pasted into the statement instead of bound.
    QTest::newRow("the same report") << R1 << QStringLiteral("MINA D'OESTE") << true;
    QTest::newRow("another base year") << R2 << QStringLiteral("MINA D'OESTE") << false;
    QTest::newRow("another name") << R1 << QStringLiteral("MINA D'LESTE") << false;
    // The name is compared as given. One leading blank makes it a different name, so the check
    // itself does no trimming.
    QTest::newRow("blanks typed around it") << R1 << QStringLiteral(" MINA D'OESTE") << false;
}

void TstMinaDadosBasicos::nomeRepetido()
{
    QFETCH(ChaveRelatorio, relatorio);
    QFETCH(QString, nome);
    QFETCH(bool, existe);
    Mina(R1, 1, QStringLiteral("MINA D'OESTE"), kItabira);
    // Starting from the opposite of the expected value means the function has to write its answer;
    // an output left untouched fails the comparison in both cases.
    bool achou = !existe;
    QVERIFY(ExisteMinaDescricao(relatorio, nome, achou));
    QCOMPARE(achou, existe);
}

void TstMinaDadosBasicos::municipio_data()
{
    QTest::addColumn<QList<int>>("titulos");
    QTest::addColumn<QVariant>("municipio");
    QTest::addColumn<bool>("ok");
    // The mine is stored in kItabira and the value asked about is kParauapebas, so the answer
    // depends on the argument and not on the mine's row. Without grouped titles there is nothing
    // to compare it with, and it is accepted.
    QTest::newRow("no grouped title") << QList<int>{} << QVariant(kParauapebas) << true;
    // One matching title is enough; the titles need not share the municipality.
    QTest::newRow("a title's municipality") << QList<int>{1, 2} << QVariant(kMariana) << true;
    QTest::newRow("outside the titles") << QList<int>{1, 2} << QVariant(kOuroPreto) << false;
    // Once the mine has a title, no choice counts as a wrong choice.
    QTest::newRow("none chosen") << QList<int>{1} << QVariant() << false;
}

void TstMinaDadosBasicos::municipio()
{
    QFETCH(QList<int>, titulos);
    QFETCH(QVariant, municipio);
    QFETCH(bool, ok);
    Mina(R1, 1, QStringLiteral("MINA"), kItabira);
    for (const int t : titulos)
        Liga(R1, t, 1);
    // The same mine number in the other report has a title of its own there.
    Mina(R2, 1, QStringLiteral("MINA"), kParauapebas);
    // This link matters most for the row without titles: a check that looked only at the mine
    // number would find it and no longer accept the municipality.
    Liga(R2, 1, 1);
    bool resultado = !ok;
    // The empty QVariant has to become nullopt. Its toLongLong would give 0, which would pass as a
    // chosen municipality.
    QVERIFY(MunicipioDaMinaOK(R1, 1, municipio.isNull() ? std::nullopt : std::optional<qint64>(municipio.toLongLong()),
                              resultado));
    QCOMPARE(resultado, ok);
}

// The save is followed through its three effects, the operator row, the link to the mine and the
// name in the other person tables, and then read back.
void TstMinaDadosBasicos::operadorGravadoELido()
{
    Mina(R1, 1, QStringLiteral("MINA"), kItabira);
    Mina(R2, 1, QStringLiteral("MINA"), kItabira);
    // A person known as the report technician too.
    const QString cpf = QStringLiteral("111.222.333-44");
    Sql(QStringLiteral("INSERT INTO tb_Responsavel_ZEV (ResponsavelZevCPF, Nome) VALUES (?, 'NOME ANTIGO')"), {cpf});
    // The last argument is false, yet the name still reaches tb_Responsavel_ZEV. What true adds is
    // shown in operadorPropagado.
    QVERIFY(GravaOperadorMina(R1, 1, MatrizCompleta(cpf, QStringLiteral("OPERADORA")), false));
    // Fields left empty in the matrix are stored as NULL and not as empty text, and the
    // municipality given as text arrives as 1805.
    QCOMPARE(Linhas(QStringLiteral("SELECT Nome, NomeFantasia, IdGrupoEmpresarial, IdNaturezaJuridica, Endereco, "
                                   "IdMunicipio, Email, TelefoneFixo1, TelefoneFax1 FROM tb_Operador_Mina")),
             QStringList{QStringLiteral("OPERADORA|NULL|NULL|2|Rua A|1805|op@exemplo.com|(31) 3333-3333|NULL")});
    QCOMPARE(Linhas(QStringLiteral("SELECT AnoBaseZev, IdMina, OperadorMinaCPF_CNPJ FROM tb_Mina_Operada_Terceiros")),
             QStringList{QStringLiteral("2008|1|") + cpf});
    // The name goes to the other person rows of the id.
    QCOMPARE(Linhas(QStringLiteral("SELECT Nome FROM tb_Responsavel_ZEV")), QStringList{QStringLiteral("OPERADORA")});

    MatrizOperador lida;
    bool existe = false;
    QVERIFY(LeOperadorMina(R1, 1, lida, existe));
    QVERIFY(existe);
    // What is read back equals what was sent except for the trimmed name, so the unset positions
    // and the state in position 23 must match too.
    MatrizOperador esperada = MatrizCompleta(cpf, QStringLiteral("OPERADORA"));
    esperada[1] = QStringLiteral("OPERADORA");
    QCOMPARE(lida.campos, esperada.campos);
    // The same lida and existe are used again. existe is still true from the first read, so the
    // function has to set it to false for a mine without an operator.
    QVERIFY(LeOperadorMina(R2, 1, lida, existe));
    QVERIFY(!existe);
}

// The operator table holds one row per id, whichever report's mine names it. Saving from the 2008
// report therefore also changes the name the 2007 mine shows.
void TstMinaDadosBasicos::operadorDeOutroRelatorio()
{
    Mina(R1, 1, QStringLiteral("MINA"), kItabira);
    Mina(R2, 7, QStringLiteral("MINA"), kItabira);
    Operador(kCnpjOperador, QStringLiteral("NOME DE 2007"));
    Operada(R2, 7, kCnpjOperador);
    // Mine 1 starts with another operator, so the save has to replace its link. A second link for
    // the same mine would appear as an extra 2008 row below.
    Operador(QStringLiteral("44.444.444/0001-44"), QStringLiteral("ANTERIOR"));
    Operada(R1, 1, QStringLiteral("44.444.444/0001-44"));
    QVERIFY(GravaOperadorMina(R1, 1, MatrizCompleta(kCnpjOperador, QStringLiteral("NOME NOVO")), false));
    // One row, overwritten; the other report's link stays; the replaced operator's row stays without a link.
    QCOMPARE(
        Linhas(QStringLiteral("SELECT OperadorMinaCPF_CNPJ, Nome FROM tb_Operador_Mina ORDER BY 1")),
        (QStringList{kCnpjOperador + QStringLiteral("|NOME NOVO"), QStringLiteral("44.444.444/0001-44|ANTERIOR")}));
    QCOMPARE(Linhas(QStringLiteral("SELECT AnoBaseZev, IdMina, OperadorMinaCPF_CNPJ FROM tb_Mina_Operada_Terceiros "
                                   "ORDER BY 1")),
             (QStringList{QStringLiteral("2007|7|") + kCnpjOperador, QStringLiteral("2008|1|") + kCnpjOperador}));
}

void TstMinaDadosBasicos::operadorPropagado()
{
    Mina(R1, 1, QStringLiteral("MINA"), kItabira);
    const QString cpf = QStringLiteral("111.222.333-44");
    // The old address and municipality differ from the operator's, and Email is not given, so the
    // comparison below shows both overwriting and filling in.
    Sql(QStringLiteral("INSERT INTO tb_Responsavel_Tecnico_Lavra (ResponsavelTecnicoLavraCPF, Nome, Endereco, "
                       "IdMunicipio) VALUES (?, 'NOME ANTIGO', 'Rua velha', ?)"),
        {cpf, kItabira});
    // The save looks the person up itself: the operator's address and contacts reach the person's other rows.
    QVERIFY(GravaOperadorMina(R1, 1, MatrizCompleta(cpf, QStringLiteral("OPERADORA")), true));
    QCOMPARE(Linhas(QStringLiteral("SELECT Nome, Endereco, IdMunicipio, Email FROM tb_Responsavel_Tecnico_Lavra")),
             QStringList{QStringLiteral("OPERADORA|Rua A|1805|op@exemplo.com")});
    QCOMPARE(Linhas(QStringLiteral("SELECT Nome, Endereco FROM tb_Operador_Mina")),
             QStringList{QStringLiteral("OPERADORA|Rua A")});
}

void TstMinaDadosBasicos::cepDoOperador_data()
{
    QTest::addColumn<QString>("posicao");
    QTest::addColumn<QString>("gravado");
    // The untouched mask still contains its dash, so a test for an empty text would not catch it.
    // "NULL" is the text the Linhas helper gives for a database Null.
    QTest::newRow("nothing typed in the mask") << "_____-___"
                                               << "NULL";
    QTest::newRow("blank") << " "
                           << "NULL";
    QTest::newRow("typed") << "35900-000"
                           << "35900-000";
}

void TstMinaDadosBasicos::cepDoOperador()
{
    QFETCH(QString, posicao);
    QFETCH(QString, gravado);
    Mina(R1, 1, QStringLiteral("MINA"), kItabira);
    MatrizOperador m = MatrizCompleta(kCnpjOperador, QStringLiteral("OPERADORA"));
    // Position 10 is the postal code, which MatrizCompleta leaves unset, so only this field
    // differs between the rows.
    m[10] = posicao;
    QVERIFY(GravaOperadorMina(R1, 1, m, false));
    QCOMPARE(Linhas(QStringLiteral("SELECT CEP FROM tb_Operador_Mina")), QStringList{gravado});
}

void TstMinaDadosBasicos::exclusaoDoOperador_data()
{
    QTest::addColumn<bool>("outroLiga");
    QTest::addColumn<QStringList>("operadores");
    QTest::newRow("named by no other link") << false << QStringList{};
    QTest::newRow("another report's mine names it") << true << QStringList{kCnpjOperador};
}

// The link of the 2008 mine goes in both cases. The operator row goes with it only when no other
// link names the operator; the link being removed must not count as such a use, or the row would
// never be deleted.
void TstMinaDadosBasicos::exclusaoDoOperador()
{
    QFETCH(bool, outroLiga);
    QFETCH(QStringList, operadores);
    Mina(R1, 1, QStringLiteral("MINA"), kItabira);
    Operador(kCnpjOperador, QStringLiteral("OPERADORA"));
    Operada(R1, 1, kCnpjOperador);
    if (outroLiga) {
        Mina(R2, 1, QStringLiteral("MINA"), kItabira);
        Operada(R2, 1, kCnpjOperador);
    }
    QVERIFY(ExcluiOperadorMina(R1, 1, kCnpjOperador));
    QCOMPARE(Linhas(QStringLiteral("SELECT OperadorMinaCPF_CNPJ FROM tb_Operador_Mina")), operadores);
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Mina_Operada_Terceiros WHERE AnoBaseZev = '2008'")),
             QStringList{QStringLiteral("0")});
}

// Each statement takes the declarant and the base year as its two bound values, in that order, and
// has mine number 1 written in. A new row has to keep this form, since dependentes binds them
// blindly.
void TstMinaDadosBasicos::dependentes_data()
{
    QTest::addColumn<QString>("dado");
    QTest::addColumn<bool>("tem");
    // clang-format off
    QTest::newRow("nothing")         << QString() << false;
    QTest::newRow("a grouped title") << QStringLiteral("INSERT INTO tb_Mina_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, IdMina) VALUES (?, ?, '000001', '2001', 1)") << true;
    QTest::newRow("labour")          << QStringLiteral("INSERT INTO tb_Mina_Minerador_Mao_Obra (MineradorCPF_CNPJ, AnoBaseZev, IdMina, Periodo, IdMaoObra) VALUES (?, ?, 1, '1', 1)") << true;
    // The mine's own row is no dependant, as the first case shows, but some of its columns count
    // as data: a licence number here, a research flag in the next case.
    QTest::newRow("a licence")       << QStringLiteral("UPDATE tb_Mina_Minerador SET NumeroLicencaOperacao = 'L-1' WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?") << true;
    QTest::newRow("research")        << QStringLiteral("UPDATE tb_Mina_Minerador SET MapaGeologicoPlanimetrica = 1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?") << true;
    QTest::newRow("a matrix")        << QStringLiteral("INSERT INTO tb_Matriz_Energetica_Hidrica (MineradorCPF_CNPJ, AnoBaseZev, Matriz, IdMatriz, DescMatriz) VALUES (?, ?, 'H', 1, 'MINA')") << true;
    // clang-format on
}

void TstMinaDadosBasicos::dependentes()
{
    QFETCH(QString, dado);
    QFETCH(bool, tem);
    Mina(R1, 1, QStringLiteral("MINA"), kItabira);
    // The other report's mine of the same number has every kind of data: none of it counts here.
    Mina(R2, 1, QStringLiteral("MINA"), kItabira);
    Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Mao_Obra (MineradorCPF_CNPJ, AnoBaseZev, IdMina, Periodo, "
                       "IdMaoObra) VALUES (?, ?, 1, '1', 1)"),
        {R2.declarante, R2.anoBase});
    if (!dado.isEmpty()) {
        Sql(dado, {R1.declarante, R1.anoBase});
        // The blank after the table name keeps the match to the matrix itself and not to
        // tb_Matriz_Energetica_Hidrica_Detalhe. The matrix reaches the mine through a detail row,
        // which is added here because dado holds a single statement.
        if (dado.contains(QLatin1String("tb_Matriz_Energetica_Hidrica ")))
            Sql(QStringLiteral("INSERT INTO tb_Matriz_Energetica_Hidrica_Detalhe (MineradorCPF_CNPJ, AnoBaseZev, "
                               "Matriz, IdMatriz, IdMina_Usina_Agua, Mina) VALUES (?, ?, 'H', 1, 1, 1)"),
                {R1.declarante, R1.anoBase});
    }
    bool achou = !tem;
    QVERIFY(TemDependentesMina(R1, 1, achou));
    QCOMPARE(achou, tem);
}

// Mine 2 of R1 is deleted between two neighbours that must stay: mine 1 of the same report and
// mine 2 of the other one.
void TstMinaDadosBasicos::exclusaoDaMina()
{
    Mina(R1, 1, QStringLiteral("MINA"), kItabira);
    Mina(R1, 2, QStringLiteral("OUTRA"), kItabira);
    Mina(R2, 2, QStringLiteral("OUTRO ANO"), kItabira);
    Sql(QStringLiteral("INSERT INTO tb_Mina_Acidente_Ambiental (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                       "IdAcidenteAmbiental) VALUES (?, ?, 2, 1)"),
        {R1.declarante, R1.anoBase});
    Liga(R1, 1, 2);
    Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Metodo_Lavra (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                       "IdMetodoLavra) VALUES (?, ?, 2, 3)"),
        {R1.declarante, R1.anoBase});
    Sql(QStringLiteral("INSERT INTO tb_Coordenada_Geografica_Mina (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                       "IdCoordenadaGeografica, Ponto, Central) VALUES (?, ?, 2, 1, 1, 'S')"),
        {R1.declarante, R1.anoBase});
    Operador(kCnpjOperador, QStringLiteral("OPERADORA"));
    Operada(R1, 2, kCnpjOperador);
    // IdAguaMineral is 2 on purpose, the number of the mine being deleted: this table is keyed by
    // a different kind of id, so a delete that took the two for the same would remove the row.
    Sql(QStringLiteral("INSERT INTO tb_Mina_Posicionamento_Geopolitico (MineradorCPF_CNPJ, AnoBaseZev, IdAguaMineral, "
                       "IdPosicionamentoGeopolitico) VALUES (?, ?, 2, 1)"),
        {R1.declarante, R1.anoBase});

    QVERIFY(ExcluiMina(R1, 2, kCnpjOperador));
    // Also the accident, which no dependants test looks at: a later mine 2 finds nothing of this one.
    for (const QString& c : DadosDaMina(R1, 2))
        QVERIFY2(c.endsWith(QLatin1String(":0")), qPrintable(c));
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Operador_Mina")), QStringList{QStringLiteral("0")});
    // Each entry is a table name, a colon and a row count, with the mine's own table first. That
    // is why the loop above can test for the ending ":0"; a count of 10 would end in "10" and not
    // match.
    QCOMPARE(DadosDaMina(R1, 1).first(), QStringLiteral("tb_Mina_Minerador:1"));
    QCOMPARE(DadosDaMina(R2, 2).first(), QStringLiteral("tb_Mina_Minerador:1"));
    // The complex of the same number keeps its position.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Mina_Posicionamento_Geopolitico")),
             QStringList{QStringLiteral("1")});
}

void TstMinaDadosBasicos::exclusaoRecusada()
{
    QSqlError erro;
    // Mine 9 was not stored. Deleting nothing is reported as a failure and not as a success
    // without effect.
    QVERIFY(!ExcluiMina(R1, 9, QString(), &erro));
    // QSqlError::text joins the database text and the driver text, so the exact match means the
    // message stands in just one of them.
    QCOMPARE(erro.text(), QStringLiteral("Mina não cadastrada."));
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output is included after it;
// without that the meta-object members would be undefined when linking.
QTEST_MAIN(TstMinaDadosBasicos)
#include "tst_minadadosbasicos.moc"
