// The titles of a report as the legal-characterization screen stores, renumbers, deletes, reads and lists
// them, over reports built alike: the report worked on and others that hold the same numbers must never
// change, and a refused or failing command leaves the database as it was.
#include "BaseTitulos.h"
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"

#include "core/EstadoGlobal.h"
#include "rights/legal/CaracterizacaoLegal.h"
#include "rights/legal/GrupamentoMineiro.h"
#include "rights/legal/TextosCaracterizacaoLegal.h"

#include <QSqlDriver>
#include <QTest>

#include <sqlite3.h>

#include <functional>
#include <memory>

using namespace zev;
using namespace zev::direitos;
using namespace zev::teste;

namespace {

// The title every table of a full report is keyed by, and a number no report has.
const QString kCompleto = QStringLiteral("123.456/2001");
const QString kNovo = QStringLiteral("654.321/2002");

const PessoasDoRelatorio kPessoas{QStringLiteral("111.111.111-11"), QStringLiteral("222.222.222-22"),
                                  QStringLiteral("333.333.333-33")};

// Report tables keyed by a title.
QStringList tabelasDoTitulo()
{
    QStringList tabelas;
    for (const QString& t : tabelasComColuna(Conexao(), QStringLiteral("AnoVELM")))
        if (colunasDaTabela(Conexao(), t).contains(QStringLiteral("MineradorCPF_CNPJ")))
            tabelas << t;
    return tabelas;
}

// Rows of one report under one title, per table keyed by titles.
QMap<QString, int> linhasDoTitulo(const ChaveRelatorio& chave, const QString& processo)
{
    const ProcessoVELM p = ProcessoVELM::DoTexto(processo);
    QMap<QString, int> linhas;
    for (const QString& t : tabelasDoTitulo())
        linhas.insert(t, contaLinhas(Conexao(), t,
                                     QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND VELM = ? AND "
                                                    "AnoVELM = ?"),
                                     {chave.declarante, chave.anoBase, p.VELM, p.AnoVELM}));
    return linhas;
}

// Every row of one report, per table.
Retrato retratoRelatorio(const ChaveRelatorio& chave)
{
    Retrato r;
    for (const QString& t : tabelasComColuna(Conexao(), QStringLiteral("MineradorCPF_CNPJ"))) {
        QStringList linhas;
        for (const QStringList& l : linhasEmTexto(
                 Conexao(), QStringLiteral("SELECT * FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?").arg(t),
                 {chave.declarante, chave.anoBase}))
            linhas << l.join(u'|');
        std::sort(linhas.begin(), linhas.end());
        r.insert(t, linhas);
    }
    return r;
}

QString texto(const QSqlError& erro)
{
    return erro.databaseText().isEmpty() ? erro.driverText() : erro.databaseText();
}

void falhaEm(const QString& gatilho)
{
    ProgramaTeste::executa(
        QStringLiteral("CREATE TEMP TRIGGER falha %1 BEGIN SELECT RAISE(ABORT, 'falha injetada'); END").arg(gatilho));
}

// Statements that the database starts while a call runs.
int instrucoes(const std::function<void()>& chamada)
{
    QVariant handle = Conexao().driver()->handle();
    auto* banco = *static_cast<sqlite3**>(handle.data());
    int contagem = 0;
    sqlite3_trace_v2(
        banco, SQLITE_TRACE_STMT,
        [](unsigned, void* contexto, void*, void*) {
            ++*static_cast<int*>(contexto);
            return 0;
        },
        &contagem);
    chamada();
    sqlite3_trace_v2(banco, 0, nullptr, nullptr);
    return contagem;
}

} // namespace

class TstTitulos : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> m_programa;

    static void inclui(const DadosTitulo& dados, const QStringList& agrupados = {})
    {
        QSqlError erro;
        QVERIFY2(AdicionarRegistroTabelas(R1, dados, agrupados, false, &erro), qPrintable(erro.text()));
    }

private Q_SLOTS:
    void init()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        for (const ChaveRelatorio& r : {R1, R2, R3})
            Declarante(r);
    }
    void cleanup() { m_programa.reset(); }

    // A new title of each legal-title kind is stored with its columns, its substances and municipalities
    // in list order, and reads back as the screen shows it. The validity date is stored for kinds 5 to 8
    // only, whatever the hidden field holds; an empty DOU is Null.
    void incluiCadaDiploma_data()
    {
        QTest::addColumn<int>("diploma");
        QTest::addColumn<QList<qint64>>("substancias");
        QTest::addColumn<QString>("dou");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QString>("validadeGravada");
        const QString semData = kSemData;
        // clang-format off
        QTest::newRow("0 decree")        << 0 << QList<qint64>{6, 1} << "15/03/2005" << QStringList{"FERRO (t)", "OURO (t)"} << "NULL";
        QTest::newRow("1 mining group")  << 1 << QList<qint64>{1}    << "15/03/2005" << QStringList{"OURO (t)"} << "NULL";
        QTest::newRow("2 mineral water") << 2 << QList<qint64>{4, 5} << semData      << QStringList{"ÁGUA MINERAL (L)", "ÁGUA POTÁVEL DE MESA (L)"} << "NULL";
        QTest::newRow("3 concession")    << 3 << QList<qint64>{2}    << "01/01/2001" << QStringList{"PRATA (t)"} << "NULL";
        QTest::newRow("4 manifest")      << 4 << QList<qint64>{3}    << semData      << QStringList{"COBRE (t)"} << "NULL";
        QTest::newRow("5 LICE")          << 5 << QList<qint64>{6}    << semData      << QStringList{"FERRO (t)"} << "2010-12-31";
        QTest::newRow("6 LPAE")          << 6 << QList<qint64>{6}    << "02/02/2002" << QStringList{"FERRO (t)"} << "2010-12-31";
        QTest::newRow("7 PLG")           << 7 << QList<qint64>{1}    << semData      << QStringList{"OURO (t)"} << "2010-12-31";
        QTest::newRow("8 REXT")          << 8 << QList<qint64>{7}    << semData      << QStringList{"MANGANÊS (t)"} << "2010-12-31";
        QTest::newRow("9 GUIA")          << 9 << QList<qint64>{4, 1} << semData      << QStringList{"ÁGUA MINERAL (L)", "OURO (t)"} << "NULL";
        // clang-format on
    }
    void incluiCadaDiploma()
    {
        QFETCH(int, diploma);
        QFETCH(QList<qint64>, substancias);
        QFETCH(QString, dou);
        QFETCH(QStringList, textos);
        QFETCH(QString, validadeGravada);
        DadosTitulo d = Dados(QStringLiteral("123.456/2001"), diploma, substancias, {12, 1});
        d.dou = dou;
        d.dataValidade = QStringLiteral("31/12/2010");
        d.area = QStringLiteral("1.234,56");
        d.numero = QStringLiteral("AB-12/3");
        inclui(d, {QStringLiteral("200.001/2001"), QStringLiteral("200.002/2001")});

        QCOMPARE(
            linhasEmTexto(Conexao(), QStringLiteral("SELECT IdDiplomaLegal, Numero, DOU, DataValidade, Area FROM "
                                                    "tb_VELM_Minerador WHERE VELM = '123456' AND AnoVELM = '2001'")),
            (QList<QStringList>{{QString::number(diploma), QStringLiteral("AB-12/3"),
                                 dou == kSemData
                                     ? QStringLiteral("NULL")
                                     : QDate::fromString(dou, QStringLiteral("dd/MM/yyyy")).toString(Qt::ISODate),
                                 validadeGravada, QStringLiteral("1234.56")}}));
        std::optional<TituloArmazenado> t;
        QSqlError erro;
        QVERIFY(LeTitulo(R1, ProcessoVELM::DoTexto(QStringLiteral("123.456/2001")), t, &erro));
        QVERIFY(t);
        QStringList lidos;
        for (const ItemLista& s : t->substancias)
            lidos << s.texto;
        QCOMPARE(lidos, textos);
        QCOMPARE(t->municipios, (QList<ItemLista>{{12, QStringLiteral("AC-Marechal Thaumaturgo")},
                                                  {1, QStringLiteral("AC-Acrelândia")}}));
        QCOMPARE(t->area, std::optional<double>(1234.56));
        // Only a mining-group title writes its members.
        const int membros = diploma == kDiplomaGrupamentoMineiro ? 2 : 0;
        QCOMPARE(contaLinhas(Conexao(), QStringLiteral("tb_Grupamento_Mineiro"),
                             QStringLiteral("VELMGrupador = '123456' AND AnoVELMGrupador = '2001' AND Inclusao = 1 "
                                            "AND Exclusao = 0 AND NumeroGrupamento = 'AB-12/3'")),
                 membros);
        QCOMPARE(t->processosAgrupados.size(), membros);
    }

    // A number the report already has, or a field that cannot be stored, is refused with the screen's
    // message and nothing is written.
    void incluiRecusado_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        // clang-format off
        QTest::newRow("number taken")        << "processo" << "100.001/2001" << "VELM já cadastrado.";
        QTest::newRow("number incomplete")   << "processo" << "100.00_/2001" << "VELM inválido.";
        QTest::newRow("year 1899")           << "processo" << "100.009/1899" << "Ano VELM inválido.";
        QTest::newRow("year after base")     << "processo" << "100.009/2009" << "Ano VELM inválido.";
        QTest::newRow("DOU impossible")      << "dou"      << "31/02/2005"   << "Data inválida.";
        QTest::newRow("validity missing")    << "validade" << "__/__/____"   << "Campo obrigatório não informado.";
        QTest::newRow("validity half-typed") << "validade" << "12/1_/____"   << "Data inválida.";
        QTest::newRow("area empty")          << "area"     << ""             << "Campo obrigatório não informado.";
        // clang-format on
    }
    void incluiRecusado()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        inclui(Dados(QStringLiteral("100.001/2001"), 2, {1}));
        DadosTitulo d = Dados(QStringLiteral("100.002/2001"), 6, {1});
        if (campo == QLatin1String("processo"))
            d.processo = valor;
        else if (campo == QLatin1String("dou"))
            d.dou = valor;
        else if (campo == QLatin1String("validade"))
            d.dataValidade = valor;
        else
            d.area = valor;
        const Retrato antes = RetratoBanco();
        QSqlError erro;
        QVERIFY(!AdicionarRegistroTabelas(R1, d, {}, false, &erro));
        QCOMPARE(texto(erro), mensagem);
        QCOMPARE(Diferencas(antes, RetratoBanco()), QString());
    }

    // What a typed number is: a title of this report only (other reports' titles do not count), a member
    // in force of a group (the first group read), the leader of a group with members in force.
    void situacaoDoProcesso()
    {
        {
            QSqlError erro;
            QVERIFY(AdicionarRegistroTabelas(R2, Dados(QStringLiteral("100.001/2001"), 2, {1}), {}, false, &erro));
        }
        Sql(QStringLiteral("INSERT INTO tb_Grupamento_Mineiro (VELMGrupador, AnoVELMGrupador, VELM, AnoVELM, Exclusao) "
                           "VALUES ('300001', '2001', '100001', '2001', 1), ('300002', '2002', '100001', '2001', 0), "
                           "('300003', '2003', '100001', '2001', 0), ('100001', '2001', '400001', '2001', 1)"));
        const auto situacao = [](const ChaveRelatorio& chave, const QString& numero) {
            SituacaoProcesso s;
            QSqlError erro;
            if (!SituacaoDoProcesso(chave, ProcessoVELM::DoTexto(numero), s, &erro))
                qFatal("%s", qPrintable(erro.text()));
            return s;
        };
        const SituacaoProcesso emR1 = situacao(R1, QStringLiteral("100.001/2001"));
        QVERIFY(!emR1.cadastrado);
        QCOMPARE(emR1.lider, std::optional<ProcessoVELM>({QStringLiteral("300002"), QStringLiteral("2002")}));
        QVERIFY(!emR1.lideraGrupamento); // its only member is marked out
        QVERIFY(situacao(R2, QStringLiteral("100.001/2001")).cadastrado);
        QVERIFY(situacao(R1, QStringLiteral("300.003/2003")).lideraGrupamento);
        QCOMPARE(situacao(R1, QStringLiteral("400.001/2001")).lider, std::nullopt);
        // The two texts that name the leader.
        QCOMPARE(AvisoMembroGrupamento(emR1.lider->Texto()),
                 QStringLiteral("Este VELM faz parte do Grupamento Mineiro Nº  300.002/2002"));
        QCOMPARE(AvisoChecarVELM(emR1.lider->VELM, emR1.lider->AnoVELM),
                 QStringLiteral("VELM faz parte do Grupamento Mineiro Nº '300002/2002'"));
    }

    // The grid lists the titles by year, then number, with the abbreviation, the DOU as shown, one line per
    // substance and per municipality; the count includes every title.
    void grade()
    {
        DadosTitulo a = Dados(QStringLiteral("900.001/2007"), 3, {6, 1}, {1, 12, 2});
        a.dou = QStringLiteral("05/06/2007");
        inclui(a);
        inclui(Dados(QStringLiteral("100.001/2005"), 7, {1}, {1}));
        inclui(Dados(QStringLiteral("050.001/2005"), 2, {4}, {3}));
        {
            QSqlError erro;
            QVERIFY(AdicionarRegistroTabelas(R2, Dados(QStringLiteral("000.001/2001"), 2, {1}), {}, false, &erro));
        }
        // A link to a substance the catalogue does not hold shows no line and still counts.
        Sql(QStringLiteral("INSERT INTO tb_Substancia_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                           "IdSubstancia) SELECT MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, 999 FROM "
                           "tb_VELM_Minerador WHERE VELM = '100001'"));
        QList<LinhaGradeTitulo> linhas;
        QSqlError erro;
        QVERIFY2(LinhasGradeTitulos(R1, 0, 10, linhas, &erro), qPrintable(erro.text()));
        QCOMPARE(linhas.size(), 3);
        QCOMPARE(linhas[0].processo, QStringLiteral("050.001/2005"));
        QCOMPARE(linhas[1].processo, QStringLiteral("100.001/2005"));
        const LinhaGradeTitulo& l = linhas[2];
        QCOMPARE(l.processo, QStringLiteral("900.001/2007"));
        QCOMPARE(l.sigla, QStringLiteral("CMIN"));
        QCOMPARE(l.numero, QStringLiteral("N-1"));
        QCOMPARE(l.dou, QStringLiteral("05/06/2007"));
        QCOMPARE(l.substancias, QStringLiteral("FERRO\nOURO"));
        QCOMPARE(l.municipios, QStringLiteral("AC - Acrelândia\nAC - Marechal Thaumaturgo\nAC - Assis Brasil"));
        QCOMPARE(linhas[1].dou, QString());
        QCOMPARE(linhas[1].substancias, QStringLiteral("OURO"));
        QCOMPARE(linhas[1].linhas, 2);
        QCOMPARE(linhas[0].linhas, 1);
        QCOMPARE(l.linhas, 3);
        QCOMPARE(TamanhoGrid(linhas), 3);
        QCOMPARE(TamanhoGrid({}), 1);
        qint64 total = 0;
        QVERIFY(TotalProcessos(R1, total));
        QCOMPARE(total, 3);
    }

    // The grid is read a stretch at a time, and a title's row is found by counting the titles before it; a title
    // whose legal title the catalogue does not hold is counted, listed and placed by none of them.
    void trechosDaGrade()
    {
        for (const QString& processo : {QStringLiteral("900.001/2007"), QStringLiteral("100.001/2005"),
                                        QStringLiteral("050.001/2005"), QStringLiteral("070.001/2006")})
            inclui(Dados(processo, 2, {1}, {1}));
        {
            QSqlError erro;
            QVERIFY(AdicionarRegistroTabelas(R2, Dados(QStringLiteral("000.001/2001"), 2, {1}), {}, false, &erro));
        }
        Sql(QStringLiteral("UPDATE tb_VELM_Minerador SET IdDiplomaLegal = 999 WHERE VELM = '100001'"));
        int titulos = 0;
        QVERIFY(ContaTitulosGrade(R1, titulos));
        QCOMPARE(titulos, 3);
        QList<LinhaGradeTitulo> linhas;
        QVERIFY(LinhasGradeTitulos(R1, 1, 5, linhas));
        QStringList processos;
        for (const LinhaGradeTitulo& l : linhas)
            processos << l.processo;
        QCOMPARE(processos, (QStringList{"070.001/2006", "900.001/2007"}));
        QVERIFY(LinhasGradeTitulos(R1, 3, 5, linhas));
        QVERIFY(linhas.isEmpty());
        const auto linhaDe = [](const QString& processo) {
            std::optional<int> linha = -1;
            if (!LinhaDoTitulo(R1, ProcessoVELM::DoTexto(processo), linha))
                qFatal("the title's row was not read");
            return linha;
        };
        QCOMPARE(linhaDe(QStringLiteral("050.001/2005")), std::optional<int>(0));
        QCOMPARE(linhaDe(QStringLiteral("900.001/2007")), std::optional<int>(2));
        QCOMPARE(linhaDe(QStringLiteral("100.001/2005")), std::nullopt);
        QCOMPARE(linhaDe(QStringLiteral("000.001/2001")), std::nullopt);
    }

    // Listing the grid and reading a title take the same statements for 2 titles as for 40.
    void gradeSemConsultaPorTitulo()
    {
        const auto medida = [] {
            QList<LinhaGradeTitulo> linhas;
            std::optional<TituloArmazenado> t;
            return instrucoes([&] {
                LinhasGradeTitulos(R1, 0, 50, linhas);
                LeTitulo(R1, ProcessoVELM::DoTexto(QStringLiteral("100.000/2001")), t);
            });
        };
        for (int i = 0; i < 2; ++i)
            inclui(Dados(QStringLiteral("100.%1/2001").arg(i, 3, 10, QLatin1Char('0')), 2, {1, 6}, {1, 2}));
        const int poucos = medida();
        for (int i = 2; i < 40; ++i)
            inclui(Dados(QStringLiteral("100.%1/2001").arg(i, 3, 10, QLatin1Char('0')), 2, {1, 6}, {1, 2}));
        QCOMPARE(medida(), poucos);
    }

    // A new number takes the title's rows in every table keyed by it along, in the report worked on only;
    // the changes are stated, so they hold with the database's own cascades switched off too.
    void renumeraLevaTudo_data()
    {
        QTest::addColumn<bool>("relacoes");
        QTest::newRow("relations on") << true;
        QTest::newRow("relations off") << false;
    }
    void renumeraLevaTudo()
    {
        QFETCH(bool, relacoes);
        completo(R1);
        completo(R2);
        const QMap<QString, int> antes = linhasDoTitulo(R1, kCompleto);
        const Retrato r2 = retratoRelatorio(R2);
        QVERIFY(std::all_of(antes.begin(), antes.end(), [](int n) { return n > 0; }));
        if (!relacoes)
            ProgramaTeste::executa(QStringLiteral("PRAGMA foreign_keys = OFF"));
        QSqlError erro;
        const bool feito = AlterarRegistro(R1, kCompleto, Dados(kNovo, 1, {1}), {}, false, &erro);
        ProgramaTeste::executa(QStringLiteral("PRAGMA foreign_keys = ON"));
        QVERIFY2(feito, qPrintable(erro.text()));
        QCOMPARE(linhasDoTitulo(R1, kNovo), antes);
        const QMap<QString, int> velho = linhasDoTitulo(R1, kCompleto);
        QCOMPARE(std::count(velho.begin(), velho.end(), 0), velho.size());
        QCOMPARE(retratoRelatorio(R2), r2);
        QCOMPARE(linhasEmTexto(Conexao(), QStringLiteral("PRAGMA foreign_key_check")), QList<QStringList>());
    }

    // A new number that another title of the report has is refused and nothing is written.
    void renumeraParaNumeroTomado()
    {
        completo(R1);
        inclui(Dados(QStringLiteral("222.222/2002"), 2, {1}));
        const Retrato antes = RetratoBanco();
        QSqlError erro;
        QVERIFY(!AlterarRegistro(R1, kCompleto, Dados(QStringLiteral("222.222/2002"), 1, {1}), {}, false, &erro));
        QCOMPARE(texto(erro), QStringLiteral("VELM já cadastrado."));
        QCOMPARE(Diferencas(antes, RetratoBanco()), QString());
    }

    // A change that keeps the number rewrites the title's row in place: the validity date follows the new
    // kind, an emptied DOU is Null, and the kind changes only among those that allow it.
    void alteraNoLugar_data()
    {
        QTest::addColumn<int>("de");
        QTest::addColumn<int>("para");
        QTest::addColumn<QString>("dou");
        QTest::addColumn<QString>("gravado"); // IdDiplomaLegal|DOU|DataValidade, or the refusal
        const QString recusa =
            QStringLiteral("Não é possível proceder à alteração. Diploma Legal incompatível com o atual.");
        // clang-format off
        QTest::newRow("3 to 6 stores the validity") << 3 << 6 << "01/01/2005" << "6|2005-01-01|2010-12-31";
        QTest::newRow("6 to 3 clears it")           << 6 << 3 << "01/01/2005" << "3|2005-01-01|NULL";
        QTest::newRow("DOU emptied")                << 3 << 3 << "__/__/____" << "3|NULL|NULL";
        QTest::newRow("5 stays 5")                  << 5 << 5 << "01/01/2005" << "5|2005-01-01|2010-12-31";
        QTest::newRow("0 to 1")                     << 0 << 1 << "01/01/2005" << "1|2005-01-01|NULL";
        QTest::newRow("2 to 5 refused")             << 2 << 5 << "01/01/2005" << recusa;
        QTest::newRow("5 to 2 refused")             << 5 << 2 << "01/01/2005" << recusa;
        QTest::newRow("7 to 8 refused")             << 7 << 8 << "01/01/2005" << recusa;
        // clang-format on
    }
    void alteraNoLugar()
    {
        QFETCH(int, de);
        QFETCH(int, para);
        QFETCH(QString, dou);
        QFETCH(QString, gravado);
        DadosTitulo d = Dados(QStringLiteral("100.001/2001"), de, {1});
        d.dou = QStringLiteral("03/03/2003");
        inclui(d);
        d = Dados(QStringLiteral("100.001/2001"), para, {1});
        d.dou = dou;
        d.dataValidade = QStringLiteral("31/12/2010");
        const Retrato antes = RetratoBanco();
        QSqlError erro;
        if (AlterarRegistro(R1, d.processo, d, {}, false, &erro))
            QCOMPARE(linhasEmTexto(Conexao(),
                                   QStringLiteral("SELECT IdDiplomaLegal, DOU, DataValidade FROM "
                                                  "tb_VELM_Minerador WHERE MineradorCPF_CNPJ = ?"),
                                   {R1.declarante})
                         .value(0)
                         .join(u'|'),
                     gravado);
        else {
            QCOMPARE(texto(erro), gravado);
            QCOMPARE(Diferencas(antes, RetratoBanco()), QString());
        }
    }

    // A title the report does not hold is neither changed nor deleted.
    void tituloAusente()
    {
        inclui(Dados(QStringLiteral("100.001/2001"), 2, {1}));
        const Retrato antes = RetratoBanco();
        const QString ausente = QStringLiteral("VELM não cadastrado.");
        QSqlError erro;
        QVERIFY(!AlterarRegistro(R1, QStringLiteral("999.999/2001"), Dados(QStringLiteral("999.999/2001"), 2, {1}), {},
                                 false, &erro));
        QCOMPARE(texto(erro), ausente);
        QVERIFY(!ExcluirRegistro(R1, ProcessoVELM::DoTexto(QStringLiteral("999.999/2001")), &erro));
        QCOMPARE(texto(erro), ausente);
        QVERIFY(!AdicionaSubstancia(R1, ProcessoVELM::DoTexto(QStringLiteral("999.999/2001")), 6, &erro));
        QCOMPARE(texto(erro), ausente);
        QCOMPARE(Diferencas(antes, RetratoBanco()), QString());
    }

    // A title with an operational characterization goes with everything recorded under it, through the
    // process cascade; the same title in another report stays whole.
    void excluiComDependentes()
    {
        completo(R1);
        completo(R2);
        const Retrato r2 = retratoRelatorio(R2);
        bool caracterizado = false;
        QVERIFY(TemCaracterizacaoOperacional(R1, ProcessoVELM::DoTexto(kCompleto), caracterizado));
        QVERIFY(caracterizado);
        QSqlError erro;
        QVERIFY2(ExcluirRegistro(R1, ProcessoVELM::DoTexto(kCompleto), &erro), qPrintable(erro.text()));
        const QMap<QString, int> velho = linhasDoTitulo(R1, kCompleto);
        QCOMPARE(std::count(velho.begin(), velho.end(), 0), velho.size());
        // Rows reached only through the title: the plant rows its ore transfers fed, the mine's markets.
        for (const char* tabela : {"tb_Mov_Producao_Beneficiada_Minerio", "tb_Mina_Mercado_Consumidor"})
            QCOMPARE(contaLinhas(Conexao(), QLatin1String(tabela),
                                 QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
                                 {R1.declarante, R1.anoBase}),
                     0);
        // The title supplied the plants' and its mine's main substance alone.
        QCOMPARE(
            linhasEmTexto(Conexao(),
                          QStringLiteral("SELECT (SELECT IdSubstancia FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND "
                                         "AnoBaseZev = ?), (SELECT IdSubstancia FROM tb_Mina_Minerador WHERE "
                                         "MineradorCPF_CNPJ = ? AND AnoBaseZev = ?)"),
                          {R1.declarante, R1.anoBase, R1.declarante, R1.anoBase}),
            (QList<QStringList>{{QStringLiteral("NULL"), QStringLiteral("NULL")}}));
        QCOMPARE(retratoRelatorio(R2), r2);
        QCOMPARE(g.gstrMineradorCPF_CNPJ, QString());
    }

    // Without an operational characterization the title, its substances and its municipalities go.
    void excluiSemCaracterizacao()
    {
        inclui(Dados(QStringLiteral("100.001/2001"), 2, {1, 6}, {1, 2}));
        inclui(Dados(QStringLiteral("100.002/2001"), 2, {1}));
        QSqlError erro;
        QVERIFY2(ExcluirRegistro(R1, ProcessoVELM::DoTexto(QStringLiteral("100.001/2001")), &erro),
                 qPrintable(erro.text()));
        const QMap<QString, int> velho = linhasDoTitulo(R1, QStringLiteral("100.001/2001"));
        QCOMPARE(std::count(velho.begin(), velho.end(), 0), velho.size());
        qint64 total = 0;
        QVERIFY(TotalProcessos(R1, total));
        QCOMPARE(total, 1);
    }

    // Substances and municipalities added to a stored title are stored at once; taking one off that other
    // chapters hold runs the item cascade first. The program-wide state the cascades read is as it was
    // afterwards.
    void itensDeTituloArmazenado()
    {
        completo(R1);
        const ProcessoVELM titulo = ProcessoVELM::DoTexto(kCompleto);
        QSqlError erro;
        QVERIFY2(AdicionaSubstancia(R1, titulo, 6, &erro), qPrintable(erro.text()));
        QVERIFY(AdicionaMunicipio(R1, titulo, 2, &erro));
        QVERIFY(!AdicionaSubstancia(R1, titulo, 6, &erro)); // already there

        bool afeta = false;
        QVERIFY(RetiradaSubstanciaAfeta(R1, titulo, 6, afeta));
        QVERIFY(!afeta);
        QVERIFY(RetiradaSubstanciaAfeta(R1, titulo, 1, afeta));
        QVERIFY(afeta); // reserve figures
        QVERIFY(RetiradaMunicipioAfeta(R1, titulo, 2, afeta));
        QVERIFY(!afeta);
        QVERIFY(RetiradaMunicipioAfeta(R1, titulo, 1, afeta));
        QVERIFY(afeta); // raw-production lines

        QVERIFY2(RetiraSubstancia(R1, titulo, 1, &erro), qPrintable(erro.text()));
        QCOMPARE(contaLinhas(Conexao(), QStringLiteral("tb_Recurso_Mineral_Substancia"),
                             QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"), {R1.declarante, R1.anoBase}),
                 0);
        QVERIFY2(RetiraMunicipio(R1, titulo, 1, &erro), qPrintable(erro.text()));
        QCOMPARE(contaLinhas(Conexao(), QStringLiteral("tb_Mov_Producao_Bruta_Minerio"),
                             QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"), {R1.declarante, R1.anoBase}),
                 0);
        std::optional<TituloArmazenado> t;
        QVERIFY(LeTitulo(R1, titulo, t));
        QCOMPARE(t->substancias, (QList<ItemLista>{{6, QStringLiteral("FERRO (t)")}}));
        QCOMPARE(t->municipios, (QList<ItemLista>{{2, QStringLiteral("AC-Assis Brasil")}}));
        QCOMPARE(g.gstrMineradorCPF_CNPJ, QString());
        QVERIFY(!g.gblnSubstanciaAgua);
    }

    // A water substance reaches other chapters when it is the only water of a title in a mineral-water
    // complex.
    void retiradaDeAgua_data()
    {
        QTest::addColumn<QList<qint64>>("substancias");
        QTest::addColumn<bool>("complexo");
        QTest::addColumn<qint64>("retirada");
        QTest::addColumn<bool>("afeta");
        // clang-format off
        QTest::newRow("only water of a complex title") << QList<qint64>{4, 1} << true  << qint64(4) << true;
        QTest::newRow("one of two waters")             << QList<qint64>{4, 5} << true  << qint64(4) << false;
        QTest::newRow("title in no complex")           << QList<qint64>{4, 1} << false << qint64(4) << false;
        QTest::newRow("not a water")                   << QList<qint64>{4, 1} << true  << qint64(1) << false;
        // clang-format on
    }
    void retiradaDeAgua()
    {
        QFETCH(QList<qint64>, substancias);
        QFETCH(bool, complexo);
        QFETCH(qint64, retirada);
        QFETCH(bool, afeta);
        inclui(Dados(QStringLiteral("100.001/2001"), 2, substancias));
        if (complexo)
            Sql(QStringLiteral("INSERT INTO tb_Mina_VELM_Minerador (MineradorCPF_CNPJ, AnoBaseZev, VELM, AnoVELM, "
                               "IdAguaMineral) VALUES (?, ?, '100001', '2001', 1)"),
                {R1.declarante, R1.anoBase});
        const ProcessoVELM titulo = ProcessoVELM::DoTexto(QStringLiteral("100.001/2001"));
        bool obtido = !afeta;
        QVERIFY(RetiradaSubstanciaAfeta(R1, titulo, retirada, obtido));
        QCOMPARE(obtido, afeta);
        QSqlError erro;
        QVERIFY2(RetiraSubstancia(R1, titulo, retirada, &erro), qPrintable(erro.text()));
        QCOMPARE(contaLinhas(Conexao(), QStringLiteral("tb_Substancia_VELM_Minerador"), QStringLiteral("1 = 1")), 1);
        QVERIFY(!g.gblnSubstanciaAgua);
    }

    // A statement failing anywhere in a command, its cascades included, leaves every report as it was and
    // the program-wide state untouched.
    void falhaNoMeio_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("gatilho");
        // clang-format off
        QTest::newRow("insert: group rows")         << "inclui"   << "BEFORE INSERT ON tb_Grupamento_Mineiro";
        QTest::newRow("insert: last substance")     << "inclui"   << "BEFORE INSERT ON tb_Substancia_VELM_Minerador";
        QTest::newRow("change in place")            << "altera"   << "BEFORE UPDATE ON tb_VELM_Minerador";
        QTest::newRow("renumber: main substance")   << "renumera" << "BEFORE UPDATE ON tb_Usina";
        QTest::newRow("renumber: water CFEM")       << "renumera" << "BEFORE UPDATE ON tb_Agua_Mineral_CFEM";
        QTest::newRow("renumber: old title row")    << "renumera" << "BEFORE DELETE ON tb_VELM_Minerador";
        QTest::newRow("delete: main substance")     << "exclui"   << "BEFORE UPDATE ON tb_Usina";
        QTest::newRow("delete: process cascade")    << "exclui"   << "BEFORE DELETE ON tb_Mov_Producao_Bruta_Minerio";
        QTest::newRow("delete: title row")          << "exclui"   << "BEFORE DELETE ON tb_VELM_Minerador";
        QTest::newRow("substance off: cascade")     << "substancia" << "BEFORE DELETE ON tb_Recurso_Mineral_Substancia";
        QTest::newRow("substance off: its row")     << "substancia" << "BEFORE DELETE ON tb_Substancia_VELM_Minerador";
        QTest::newRow("municipality off: cascade")  << "municipio" << "BEFORE DELETE ON tb_Mov_Producao_Bruta_Minerio";
        QTest::newRow("substance on")               << "adiciona" << "BEFORE INSERT ON tb_Substancia_VELM_Minerador";
        // clang-format on
    }
    void falhaNoMeio()
    {
        QFETCH(QString, comando);
        QFETCH(QString, gatilho);
        completo(R1);
        const ProcessoVELM titulo = ProcessoVELM::DoTexto(kCompleto);
        const QHash<QString, std::function<bool(QSqlError*)>> comandos{
            {QStringLiteral("inclui"),
             [](QSqlError* e) {
                 return AdicionarRegistroTabelas(R1, Dados(QStringLiteral("100.001/2001"), 1, {1, 6}),
                                                 {QStringLiteral("200.001/2001"), QStringLiteral("200.002/2001")},
                                                 false, e);
             }},
            {QStringLiteral("altera"),
             [](QSqlError* e) { return AlterarRegistro(R1, kCompleto, Dados(kCompleto, 1, {1}), {}, false, e); }},
            {QStringLiteral("renumera"),
             [](QSqlError* e) { return AlterarRegistro(R1, kCompleto, Dados(kNovo, 1, {1}), {}, false, e); }},
            {QStringLiteral("exclui"), [&](QSqlError* e) { return ExcluirRegistro(R1, titulo, e); }},
            {QStringLiteral("substancia"), [&](QSqlError* e) { return RetiraSubstancia(R1, titulo, 1, e); }},
            {QStringLiteral("municipio"), [&](QSqlError* e) { return RetiraMunicipio(R1, titulo, 1, e); }},
            {QStringLiteral("adiciona"), [&](QSqlError* e) { return AdicionaSubstancia(R1, titulo, 6, e); }},
        };
        falhaEm(gatilho);
        const Retrato antes = RetratoBanco();
        QSqlError erro;
        QVERIFY(!comandos.value(comando)(&erro));
        QVERIFY2(erro.text().contains(QStringLiteral("falha injetada")), qPrintable(erro.text()));
        QCOMPARE(Diferencas(antes, RetratoBanco()), QString());
        QCOMPARE(g.gstrMineradorCPF_CNPJ, QString());
        QVERIFY(!g.gblnSubstanciaAgua);
    }

private:
    // A report with a row in every table, all under the title kCompleto.
    static void completo(const ChaveRelatorio& chave)
    {
        Sql(QStringLiteral("DELETE FROM tb_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
            {chave.declarante, chave.anoBase});
        // Numbers drawn over a whole table stay apart between reports.
        const int numero = chave == R1 ? 101 : 102;
        RelatorioTeste(chave).completo(kPessoas, {{QStringLiteral("IdNumRegistro"), numero}});
    }
};

QTEST_GUILESS_MAIN(TstTitulos)
#include "tst_titulos.moc"
