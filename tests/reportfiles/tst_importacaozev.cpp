// The import of last year's reports: what reaches the new base year and what does not, files refused with
// nothing changed, and a failure halfway leaving the working database as it was.
#include "ArquivosTeste.h"
#include "ProgramaTeste.h"
#include "RelatorioGrande.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "platform/Gabinete.h"
#include "reportfiles/ImportacaoZev.h"
#include "reportfiles/TabelasImportacao.h"
#include "rights/legal/GrupamentoMineiro.h"
#include "unidades/catalogos/CatalogosUsuario.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTest>

using namespace zev;
using namespace zev::teste;
using importacao::ReferenciasUnidades;
using importacao::ReferenciaUnidade;
using importacao::Unidade;
using importacao::UnidadeDe;
using importacao::UnidadeImportada;
using importacao::UnidadesImportadas;

namespace {

const QString kId = QStringLiteral("11.222.333/0001-81");
const QString kOutro = QStringLiteral("111.444.777-35");
const PessoasDoRelatorio kPessoas{QStringLiteral("66.666.666/0001-66"), QStringLiteral("111.111.111-11"),
                                  QStringLiteral("222.222.222-22")};

// Ores added by the user through the program's catalogue dialog, numbered as it numbers them.
void IncluiMinerios(const QList<std::pair<QString, QString>>& minerios)
{
    for (const auto& [nome, unidade] : minerios) {
        qint64 id = 0;
        if (mineracao::IncluiMinerio(nome, unidade, id) != mineracao::ResultadoCatalogo::Incluido)
            qFatal("ore not added");
    }
}

QString Um(const QString& sql, const QVariantList& valores = {})
{
    const QStringList linhas = LinhasComNulo(sql, valores);
    return linhas.isEmpty() ? QStringLiteral("(none)") : linhas.join(u'\n');
}

// The rows of the report of kId and that year, in the schema, of every imported table that refers to a unit, by the
// unit each names: "table.column|number" (the number as `numeros` gives it) and its rows.
using PorUnidade = QMap<QString, qint64>;
using NovosNumeros = QHash<Unidade, QHash<qint64, qint64>>;

PorUnidade LinhasPorUnidade(const QString& esquema, const QString& ano, const NovosNumeros& numeros = {})
{
    PorUnidade linhas;
    for (const ReferenciaUnidade& r : ReferenciasUnidades())
        for (const QString& l :
             Linhas(QStringLiteral("SELECT n || '|' || count(*) FROM (SELECT CAST(%1 AS INTEGER) AS n FROM %2.%3 WHERE "
                                   "MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND %1 IS NOT NULL) GROUP BY n")
                        .arg(r.coluna, esquema, r.tabela),
                    {kId, ano})) {
            const qint64 n = l.section(u'|', 0, 0).toLongLong();
            linhas[r.tabela + u'.' + r.coluna + u'|' + QString::number(numeros.value(r.unidade).value(n, n))] +=
                l.section(u'|', 1).toLongLong();
        }
    return linhas;
}

// The rows both give, "table.column|number: rows", summed.
QStringList Soma(const PorUnidade& a, const PorUnidade& b)
{
    PorUnidade soma = a;
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        soma[it.key()] += it.value();
    QStringList linhas;
    for (auto it = soma.cbegin(); it != soma.cend(); ++it)
        linhas << it.key() + QStringLiteral(": ") + QString::number(it.value());
    return linhas;
}

qint64 Total(const PorUnidade& linhas)
{
    qint64 total = 0;
    for (const qint64 n : linhas)
        total += n;
    return total;
}

} // namespace

class TstImportacaoZev : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void conversoes_data();
    void conversoes();
    void levaCadaTabelaDaLista();
    void valoresDasLinhasNovas();
    void linhasJaPresentesFicam();
    void unidadeDeOutroNomeChegaComNovoNumero_data();
    void unidadeDeOutroNomeChegaComNovoNumero();
    void mesmaUnidadeJuntaSuasLinhas();
    void unidadeDeOutroDonoComNomeDaquiEDita_data();
    void unidadeDeOutroDonoComNomeDaquiEDita();
    void cadaTabelaImportadaQueCitaUmaUnidadeEstaNoMapa();
    void chavesIguaisSemBrancos();
    void entregueComItensDoUsuario_data();
    void entregueComItensDoUsuario();
    void paresDoUsuarioEmItensDoCatalogo();
    void arquivosRecusados_data();
    void arquivosRecusados();
    void falhaNoMeioDeixaTudoComoEstava();
    void arquivoDanificado();
    void colunasAlheiasNaoMudamOQueSeLe();
    void gabineteDeCopiaOuEntrega();
    void caminhosIncomuns();
    void mudancaInterrompidaDeOutroPrograma();
};

void TstImportacaoZev::conversoes_data()
{
    QTest::addColumn<bool>("substancia");
    QTest::addColumn<qint64>("anterior");
    QTest::addColumn<qint64>("atual");
    QTest::newRow("substância 769") << true << qint64(769) << qint64(768);
    QTest::newRow("substância 768, não reconvertida") << true << qint64(768) << qint64(768);
    QTest::newRow("substância 760") << true << qint64(760) << qint64(66);
    QTest::newRow("substância 278") << true << qint64(278) << qint64(783);
    QTest::newRow("substância 785, a última") << true << qint64(785) << qint64(263);
    QTest::newRow("substância fora da tabela") << true << qint64(100) << qint64(100);
    QTest::newRow("minério 609") << false << qint64(609) << qint64(608);
    QTest::newRow("minério 606") << false << qint64(606) << qint64(608);
    QTest::newRow("minério 608") << false << qint64(608) << qint64(608);
    QTest::newRow("minério 795, o último") << false << qint64(795) << qint64(600);
    QTest::newRow("minério 0") << false << qint64(0) << qint64(0);
}

void TstImportacaoZev::conversoes()
{
    QFETCH(bool, substancia);
    QFETCH(qint64, anterior);
    QFETCH(qint64, atual);
    QCOMPARE(substancia ? ConverteIdSubstancia(anterior) : ConverteIdMinerio(anterior), atual);
}

// One row in every table of a report, of 2007: the listed tables that import reach 2008, the others do not,
// nor does anything of a table outside the list; the persons come with the report.
void TstImportacaoZev::levaCadaTabelaDaLista()
{
    ProgramaTeste programa;
    const QString arquivo = ArquivoAnterior(programa, [] {
        RelatorioTeste({kId, QStringLiteral("2007")}).completo(kPessoas);
    });
    const ResultadoImportacao r = ImportaBanco(arquivo);
    QVERIFY2(r.ok(), qPrintable(r.mensagem));

    const QSet<QString> naoImportadas = {
        QStringLiteral("tb_Grupo_Empresarial"),
        QStringLiteral("tb_Coordenada_Geografica_Mina"),
        QStringLiteral("tb_Metodo_Lavra"),
        QStringLiteral("tb_Recurso_Mineral_Minerio"),
        QStringLiteral("tb_Recurso_Mineral_Substancia"),
        QStringLiteral("tb_Mov_Producao_Bruta_Projecao"),
        QStringLiteral("tb_Mov_Producao_Beneficiada_Projecao"),
        QStringLiteral("tb_Agrupamento"),
        QStringLiteral("tb_Agrupamento_Detalhe"),
        QStringLiteral("tb_Agrupamento_Maquinas_Equipamentos"),
    };
    QStringList esperado, obtido;
    const QMap<QString, int> linhas = LinhasPorTabela(Conexao(), kId, QStringLiteral("2008"));
    for (auto it = linhas.cbegin(); it != linhas.cend(); ++it) {
        const bool listada = MatrizImportacao().contains(it.key(), Qt::CaseInsensitive);
        esperado << it.key() + QStringLiteral(": ") + (listada && !naoImportadas.contains(it.key()) ? u'1' : u'0');
        obtido << it.key() + QStringLiteral(": ") + QString::number(it.value());
    }
    QCOMPARE(obtido, esperado);
    QCOMPARE(MatrizImportacao().size(), 39);
    QCOMPARE(Um(QStringLiteral("SELECT count(*) FROM tb_Minerador WHERE AnoBaseZev <> '2008'")), QStringLiteral("0"));
    for (const QString& pessoa : {QStringLiteral("SELECT OperadorMinaCPF_CNPJ FROM tb_Operador_Mina"),
                                  QStringLiteral("SELECT ResponsavelTecnicoLavraCPF FROM tb_Responsavel_Tecnico_Lavra"),
                                  QStringLiteral("SELECT ResponsavelZevCPF FROM tb_Responsavel_ZEV")})
        QVERIFY2(!Linhas(pessoa).isEmpty(), qPrintable(pessoa));

    // The same file again adds nothing.
    const QStringList antes = TodasAsLinhas();
    const ResultadoImportacao outra = ImportaBanco(arquivo);
    QVERIFY(outra.ok());
    QCOMPARE(outra.linhas, 0);
    QCOMPARE(TodasAsLinhas(), antes);
}

// The values of the new rows: the new base year, last year's ids converted, texts trimmed where the
// table's rule says so, the columns a table leaves out empty, every child row carried.
void TstImportacaoZev::valoresDasLinhasNovas()
{
    ProgramaTeste programa;
    const QString arquivo = ArquivoAnterior(programa, [] {
        CriaPessoa(QStringLiteral("tb_Responsavel_ZEV"), QStringLiteral("ResponsavelZevCPF"), kPessoas.responsavel);
        Sql(QStringLiteral("UPDATE tb_Responsavel_ZEV SET Nome = ' Resp ', CONFEA_CREA = 'C', UltimaAtualizacao = "
                           "'2007-01-01' WHERE ResponsavelZevCPF = ?"),
            {kPessoas.responsavel});
        const RelatorioTeste r({kId, QStringLiteral("2007")});
        r.declarante({{QStringLiteral("Nome"), QStringLiteral("  Mineração d'Oeste  ")},
                      {QStringLiteral("ResponsavelZevCPF"), kPessoas.responsavel},
                      {QStringLiteral("ResponsavelZevNumeroART"), QStringLiteral("ART-1")},
                      {QStringLiteral("IdGrupoEmpresarial"), 3}});
        r.titulo(QStringLiteral("000001"), QStringLiteral("1999"), 2, {760, 768, 769, 100});
        r.mina(1, QStringLiteral("  Mina 1  "),
               {{QStringLiteral("IdSubstancia"), 278}, {QStringLiteral("VidaUtilMina"), 12}});
        for (const int minerio : {606, 609, 596})
            r.linha(QStringLiteral("tb_Mina_Minerador_Minerio"),
                    {{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdMinerio"), minerio}});
        for (const int endereco : {1, 2, 3})
            r.linha(QStringLiteral("tb_Endereco_Complementar"),
                    {{QStringLiteral("IdEnderecoComplementar"), endereco},
                     {QStringLiteral("Endereco"), QStringLiteral(" Rua ")}});
        for (const int posicao : {1, 2})
            r.linha(QStringLiteral("tb_Mina_Posicionamento_Geopolitico"),
                    {{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdPosicionamentoGeopolitico"), posicao}});
        r.linha(QStringLiteral("tb_Mina_Minerador_Metodo_Lavra"), {{QStringLiteral("IdMina"), 1},
                                                                   {QStringLiteral("IdMetodoLavra"), 4},
                                                                   {QStringLiteral("RecuperacaoLavra"), 80.5}});
        // One mineral-water source under two titles, with two uses under each.
        r.titulo(QStringLiteral("000002"), QStringLiteral("1999"), 2);
        r.linha(QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
                {{QStringLiteral("IdAguaMineral"), 1}, {QStringLiteral("DescAguaMineral"), QStringLiteral(" Fonte ")}});
        for (const QString& velm : {QStringLiteral("000001"), QStringLiteral("000002")}) {
            const Valores fonte = {{QStringLiteral("VELM"), velm},
                                   {QStringLiteral("AnoVELM"), QStringLiteral("1999")},
                                   {QStringLiteral("IdAguaMineral"), 1},
                                   {QStringLiteral("IdMunicipio"), 5},
                                   {QStringLiteral("IdFonteCaptacao"), 1}};
            r.linha(QStringLiteral("tb_Agua_Mineral_VELM_Fonte_Captacao"),
                    fonte + Valores{{QStringLiteral("TerrenoTerceirizado"), 1}, {QStringLiteral("VazaoMedia"), 3.5}});
            for (const int uso : {1, 2})
                r.linha(QStringLiteral("tb_Agua_Mineral_Fonte_Uso"),
                        fonte + Valores{{QStringLiteral("IdUsoDestinacao"), uso}});
        }
        // The same declarant in an older year: the latest year is the one carried.
        RelatorioTeste({kId, QStringLiteral("2006")})
            .declarante({{QStringLiteral("Nome"), QStringLiteral("Antigo")}})
            .mina(1, QStringLiteral("Mina antiga"));
        // A report of this year in last year's file is not last year's data.
        RelatorioTeste({kOutro, QStringLiteral("2008")}).declarante();
    });
    const ResultadoImportacao r = ImportaBanco(arquivo);
    QVERIFY2(r.ok(), qPrintable(r.mensagem));

    QCOMPARE(Um(QStringLiteral("SELECT MineradorCPF_CNPJ, AnoBaseZev FROM tb_Minerador")),
             kId + QStringLiteral("|2008"));
    QCOMPARE(Um(QStringLiteral("SELECT Nome, ResponsavelZevCPF, ResponsavelZevNumeroART, IdGrupoEmpresarial FROM "
                               "tb_Minerador")),
             QStringLiteral("Mineração d'Oeste|222.222.222-22|<null>|<null>"));
    QCOMPARE(Um(QStringLiteral("SELECT Nome, CONFEA_CREA, UltimaAtualizacao FROM tb_Responsavel_ZEV")),
             QStringLiteral("Resp|<null>|<null>"));
    QCOMPARE(Linhas(QStringLiteral("SELECT IdSubstancia FROM tb_Substancia_VELM_Minerador ORDER BY 1")),
             (QStringList{QStringLiteral("66"), QStringLiteral("100"), QStringLiteral("768")}));
    QCOMPARE(Um(QStringLiteral("SELECT DescMina, IdSubstancia, VidaUtilMina FROM tb_Mina_Minerador")),
             QStringLiteral("Mina 1|783|<null>"));
    QCOMPARE(Linhas(QStringLiteral("SELECT IdMinerio FROM tb_Mina_Minerador_Minerio ORDER BY 1")),
             (QStringList{QStringLiteral("595"), QStringLiteral("608")}));
    QCOMPARE(Linhas(QStringLiteral("SELECT IdEnderecoComplementar || Endereco FROM tb_Endereco_Complementar ORDER "
                                   "BY 1")),
             (QStringList{QStringLiteral("1Rua"), QStringLiteral("2Rua"), QStringLiteral("3Rua")}));
    QCOMPARE(Linhas(QStringLiteral("SELECT IdPosicionamentoGeopolitico FROM tb_Mina_Posicionamento_Geopolitico "
                                   "ORDER BY 1")),
             (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    QCOMPARE(Um(QStringLiteral("SELECT IdMetodoLavra, RecuperacaoLavra FROM tb_Mina_Minerador_Metodo_Lavra")),
             QStringLiteral("4|<null>"));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT VELM, TerrenoTerceirizado, VazaoMedia FROM "
                                          "tb_Agua_Mineral_VELM_Fonte_Captacao ORDER BY VELM")),
             (QStringList{QStringLiteral("000001|1|<null>"), QStringLiteral("000002|1|<null>")}));
    QCOMPARE(Um(QStringLiteral("SELECT count(*) FROM tb_Agua_Mineral_Fonte_Uso")), QStringLiteral("4"));
    QCOMPARE(Um(QStringLiteral("SELECT DescAguaMineral FROM tb_Agua_Mineral_Mina_Minerador")), QStringLiteral("Fonte"));
}

// Rows the working database already holds for the new base year keep their values; the report's other rows
// still arrive.
void TstImportacaoZev::linhasJaPresentesFicam()
{
    ProgramaTeste programa;
    const QString arquivo = ArquivoAnterior(programa, [] {
        RelatorioTeste({kId, QStringLiteral("2007")})
            .declarante({{QStringLiteral("Nome"), QStringLiteral("Do ano passado")}})
            .mina(1, QStringLiteral("Mina 1"))
            .mina(2, QStringLiteral("Mina 2"))
            .linha(QStringLiteral("tb_Proprietario_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kOutro}})
            .linha(QStringLiteral("tb_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kOutro},
                                                {QStringLiteral("IdUsina"), 5},
                                                {QStringLiteral("DescUsina"), QStringLiteral("Usina antiga")}})
            .linha(QStringLiteral("tb_Coordenada_Geografica_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kOutro},
                                                                      {QStringLiteral("IdUsina"), 5},
                                                                      {QStringLiteral("IdCoordenadaGeografica"), 1}})
            .titulo(QStringLiteral("000009"), QStringLiteral("1999"), 1);
        QVERIFY(EmTransacao(nullptr, [](Execucao& ex) {
            return direitos::GravaProcessosAgrupados(ex, {QStringLiteral("000009"), QStringLiteral("1999")},
                                                     {QStringLiteral("000.010/1999")}, QStringLiteral("GM-9"),
                                                     QString());
        }));
    });
    // This year's plant 5 belongs to another owner, and this year's mine 1 has another name: last year's plant 5 and
    // its point, and last year's mine 1, arrive under new numbers. This year's title keeps the mining group its user
    // left it with.
    RelatorioTeste({kId, QStringLiteral("2008")})
        .declarante({{QStringLiteral("Nome"), QStringLiteral("Deste ano")}})
        .titulo(QStringLiteral("000009"), QStringLiteral("1999"), 1)
        .mina(1, QStringLiteral("Mina nova"))
        .linha(QStringLiteral("tb_Proprietario_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kId}})
        .linha(QStringLiteral("tb_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kId},
                                            {QStringLiteral("IdUsina"), 5},
                                            {QStringLiteral("DescUsina"), QStringLiteral("Usina nova")}});
    const ResultadoImportacao r = ImportaBanco(arquivo);
    QVERIFY2(r.ok(), qPrintable(r.mensagem));
    QCOMPARE(Um(QStringLiteral("SELECT Nome FROM tb_Minerador")), QStringLiteral("Deste ano"));
    QCOMPARE(Linhas(QStringLiteral("SELECT IdMina || DescMina FROM tb_Mina_Minerador ORDER BY 1")),
             (QStringList{QStringLiteral("1Mina nova"), QStringLiteral("2Mina 2"), QStringLiteral("3Mina 1")}));
    QCOMPARE(Linhas(QStringLiteral("SELECT IdUsina || ProprietarioCPF_CNPJ || DescUsina FROM tb_Usina ORDER BY 1")),
             (QStringList{QStringLiteral("5") + kId + QStringLiteral("Usina nova"),
                          QStringLiteral("6") + kOutro + QStringLiteral("Usina antiga")}));
    QCOMPARE(Um(QStringLiteral("SELECT IdUsina || ProprietarioCPF_CNPJ FROM tb_Coordenada_Geografica_Usina")),
             QStringLiteral("6") + kOutro);
    QCOMPARE(r.renumeradas, (QStringList{QStringLiteral("Mina 1 (mina nº 1) → nº 3"),
                                         QStringLiteral("Usina antiga (usina nº 5) → nº 6")}));
    QCOMPARE(Um(QStringLiteral("SELECT count(*) FROM tb_Proprietario_Usina")), QStringLiteral("2"));
    QCOMPARE(Um(QStringLiteral("SELECT count(*) FROM tb_Grupamento_Mineiro")), QStringLiteral("0"));

    // The same file once more: last year's units are here by now, under the numbers the first run gave them, and
    // nothing arrives twice.
    const QStringList umaVez = TodasAsLinhas();
    const ResultadoImportacao outra = ImportaBanco(arquivo);
    QVERIFY2(outra.ok(), qPrintable(outra.mensagem));
    QCOMPARE(outra.renumeradas, QStringList());
    QCOMPARE(outra.linhas, 0);
    QCOMPARE(TodasAsLinhas(), umaVez);
}

void TstImportacaoZev::unidadeDeOutroNomeChegaComNovoNumero_data()
{
    QTest::addColumn<bool>("grande");
    QTest::newRow("relatório pequeno") << false;
    QTest::newRow("relatório grande") << true;
}

// This year's report holds units under the numbers of last year's, by other names: last year's units arrive as units
// of their own under the next free numbers (mines and complexes after every mine and complex of the report, here and
// in the file; plants and sources after every one of the table), with every row that names them, and the closing
// message names each; this year's units keep only their own rows. The file's other units keep their numbers.
void TstImportacaoZev::unidadeDeOutroNomeChegaComNovoNumero()
{
    QFETCH(bool, grande);
    ProgramaTeste programa;
    const QString arquivo = ArquivoAnterior(programa, [grande] {
        if (grande)
            GeraRelatorioGrande({kId, QStringLiteral("2007")});
        else
            RelatorioTeste({kId, QStringLiteral("2007")}).unidades({2, 2, 2, 2});
    });
    // Units of this year under numbers of the file's: mine 5, complex 3 and plant 7 of the large report; mine,
    // complex and plant 1 of the small one, with their rows (the complex's two sources 1 and 11).
    const qint64 mina = grande ? 5 : 1, complexo = grande ? 3 : 1, usina = grande ? 7 : 1;
    const QString dono = grande ? kId : unidades::dono(1);
    const RelatorioTeste deste({kId, QStringLiteral("2008")});
    if (grande) {
        deste.declarante()
            .mina(mina, QStringLiteral("MINA NOVA"))
            .linha(QStringLiteral("tb_Proprietario_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), dono}})
            .linha(QStringLiteral("tb_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), dono},
                                                {QStringLiteral("IdUsina"), usina},
                                                {QStringLiteral("DescUsina"), QStringLiteral("USINA NOVA")}})
            .linha(QStringLiteral("tb_Agua_Mineral_Mina_Minerador"),
                   {{QStringLiteral("IdAguaMineral"), complexo},
                    {QStringLiteral("DescAguaMineral"), QStringLiteral("COMPLEXO NOVO")}});
    } else {
        deste.unidades({1, 1, 1, 1});
        Sql(QStringLiteral("UPDATE tb_Mina_Minerador SET DescMina = 'MINA NOVA'"));
        Sql(QStringLiteral("UPDATE tb_Usina SET DescUsina = 'USINA NOVA'"));
        Sql(QStringLiteral("UPDATE tb_Agua_Mineral_Mina_Minerador SET DescAguaMineral = 'COMPLEXO NOVO'"));
    }
    const PorUnidade antes = LinhasPorUnidade(QStringLiteral("main"), QStringLiteral("2008"));
    // The numbers last year's units are to take: the large report has mines 1 to 40, complexes 1 to 10, plants 1 to
    // 30; the small one two of each, and sources 1, 2, 11 and 12.
    NovosNumeros numeros{{Unidade::Mina, {{mina, grande ? 41 : 3}}},
                         {Unidade::Complexo, {{complexo, grande ? 42 : 4}}},
                         {Unidade::Usina, {{usina, grande ? 31 : 3}}}};
    if (!grande)
        numeros[Unidade::Fonte] = {{1, 13}, {11, 14}};
    Sql(QStringLiteral("ATTACH DATABASE ? AS anterior"), {arquivo});
    const PorUnidade doArquivo = LinhasPorUnidade(QStringLiteral("anterior"), QStringLiteral("2007"), numeros);
    QStringList mensagens;
    for (const UnidadeImportada& u : UnidadesImportadas()) {
        QList<qint64> anteriores = numeros.value(u.unidade).keys();
        std::sort(anteriores.begin(), anteriores.end());
        for (const qint64 anterior : anteriores) {
            const QString nome = Linhas(QStringLiteral("SELECT ifnull(%1, '') FROM anterior.%2 WHERE %3 = ? LIMIT 1")
                                            .arg(u.nome, u.tabela, u.coluna),
                                        {anterior})
                                     .value(0);
            const QString novo = QString::number(numeros.value(u.unidade).value(anterior));
            mensagens << (nome.isEmpty()
                              ? QStringLiteral("%1 nº %2 → nº %3")
                                    .arg(u.tipo.left(1).toUpper() + u.tipo.mid(1))
                                    .arg(anterior)
                                    .arg(novo)
                              : QStringLiteral("%1 (%2 nº %3) → nº %4").arg(nome, u.tipo).arg(anterior).arg(novo));
        }
    }
    Sql(QStringLiteral("DETACH DATABASE anterior"));

    const ResultadoImportacao r = ImportaBanco(arquivo);
    QVERIFY2(r.ok(), qPrintable(r.mensagem));
    QCOMPARE(r.renumeradas, mensagens);
    QVERIFY(TextoRenumeradas(r.renumeradas).contains(mensagens.first()));
    // Every row on its own unit: this year's as they were, last year's under the numbers their units took.
    QCOMPARE(Soma(LinhasPorUnidade(QStringLiteral("main"), QStringLiteral("2008")), {}), Soma(antes, doArquivo));
    QCOMPARE(Linhas(QStringLiteral("SELECT DescMina FROM tb_Mina_Minerador WHERE IdMina = ?"), {mina}),
             QStringList{QStringLiteral("MINA NOVA")});
    QCOMPARE(
        Linhas(QStringLiteral("SELECT ProprietarioCPF_CNPJ || DescUsina FROM tb_Usina WHERE IdUsina = ?"), {usina}),
        QStringList{dono + QStringLiteral("USINA NOVA")});
    qint64 renumeradas = 0;
    for (auto it = doArquivo.cbegin(); it != doArquivo.cend(); ++it)
        for (const ReferenciaUnidade& ref : ReferenciasUnidades())
            if (it.key().startsWith(ref.tabela + u'.' + ref.coluna + u'|') &&
                numeros.value(ref.unidade).values().contains(it.key().section(u'|', 1).toLongLong()))
                renumeradas += it.value();
    qInfo("unit numbers read: %lld of this year's rows kept on their units, %lld of last year's on theirs, %lld of "
          "them on the units renumbered",
          Total(antes), Total(doArquivo), renumeradas);

    // The same file again: the renumbered units (a complex's sources under it) are found where the first run put
    // them, and nothing arrives twice.
    const PorUnidade umaVez = LinhasPorUnidade(QStringLiteral("main"), QStringLiteral("2008"));
    const ResultadoImportacao outra = ImportaBanco(arquivo);
    QVERIFY2(outra.ok(), qPrintable(outra.mensagem));
    QCOMPARE(outra.renumeradas, QStringList());
    QCOMPARE(Soma(LinhasPorUnidade(QStringLiteral("main"), QStringLiteral("2008")), {}), Soma(umaVez, {}));
}

// Last year's units that this year's report holds under their numbers and names join them, as before: nothing is
// renumbered and every row of theirs lands on the unit here.
void TstImportacaoZev::mesmaUnidadeJuntaSuasLinhas()
{
    ProgramaTeste programa;
    // Last year's two mines by one name are two units: each keeps its rows.
    const QString arquivo = ArquivoAnterior(programa, [] {
        RelatorioTeste({kId, QStringLiteral("2007")}).unidades({2, 2, 2, 2});
        Sql(QStringLiteral("UPDATE tb_Mina_Minerador SET DescMina = 'Mina 1'"));
    });
    RelatorioTeste({kId, QStringLiteral("2008")}).unidades({1, 1, 1, 1});
    const PorUnidade antes = LinhasPorUnidade(QStringLiteral("main"), QStringLiteral("2008"));
    Sql(QStringLiteral("ATTACH DATABASE ? AS anterior"), {arquivo});
    const PorUnidade doArquivo = LinhasPorUnidade(QStringLiteral("anterior"), QStringLiteral("2007"));
    Sql(QStringLiteral("DETACH DATABASE anterior"));
    const ResultadoImportacao r = ImportaBanco(arquivo);
    QVERIFY2(r.ok(), qPrintable(r.mensagem));
    QCOMPARE(r.renumeradas, QStringList());
    QCOMPARE(TextoRenumeradas(r.renumeradas), QString());
    // The same units' rows are the same on both sides: each is there once, on its unit.
    PorUnidade esperado = doArquivo;
    for (auto it = antes.cbegin(); it != antes.cend(); ++it)
        esperado[it.key()] = std::max(esperado.value(it.key()), it.value());
    QCOMPARE(Soma(LinhasPorUnidade(QStringLiteral("main"), QStringLiteral("2008")), {}), Soma(esperado, {}));
    QCOMPARE(Linhas(QStringLiteral("SELECT IdMina || DescMina FROM tb_Mina_Minerador ORDER BY 1")),
             (QStringList{QStringLiteral("1Mina 1"), QStringLiteral("2Mina 1")}));
}

void TstImportacaoZev::unidadeDeOutroDonoComNomeDaquiEDita_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QStringList>("renumeradas");
    QTest::addColumn<QStringList>("mesmoNome");
    QTest::newRow("usina de outro proprietário, número livre")
        << "livre" << QStringList()
        << QStringList{QStringLiteral("Usina Beta: usina nº 3 do proprietário 11.222.333/0001-81 e usina nº 5 do "
                                      "proprietário 111.444.777-35")};
    QTest::newRow("usina de outro proprietário, número daqui")
        << "ocupado" << QStringList{QStringLiteral("Usina Beta (usina nº 5) → nº 6")}
        << QStringList{QStringLiteral("Usina Beta: usina nº 5 do proprietário 11.222.333/0001-81 e usina nº 6 do "
                                      "proprietário 111.444.777-35")};
    QTest::newRow("fonte de outro complexo")
        << "fonte" << QStringList()
        << QStringList{QStringLiteral("Fonte A: fonte nº 1 do complexo de água mineral nº 1 e fonte nº 2 do complexo "
                                      "de água mineral nº 2")};
}

// Last year's plant of another owner (a source of another complex) arrives with the name of one here: both are kept,
// being two units, and the import names both, since neither can be saved on its screen under that name.
void TstImportacaoZev::unidadeDeOutroDonoComNomeDaquiEDita()
{
    QFETCH(QString, caso);
    QFETCH(QStringList, renumeradas);
    QFETCH(QStringList, mesmoNome);
    ProgramaTeste programa;
    const auto usina = [](const RelatorioTeste& r, const QString& dono, int numero) {
        r.linha(QStringLiteral("tb_Proprietario_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), dono}})
            .linha(QStringLiteral("tb_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), dono},
                                                {QStringLiteral("IdUsina"), numero},
                                                {QStringLiteral("DescUsina"), QStringLiteral("Usina Beta")}});
    };
    const bool fonte = caso == QLatin1String("fonte");
    // Sources 1 and 11 of complex 1 here; 1, 11, 2 and 12 of complexes 1 and 2 in the file, source 2 of complex 2
    // named as source 1 of complex 1.
    const auto fontes = [](const QStringList& nomes) {
        for (qsizetype i = 0; i < nomes.size(); ++i)
            Sql(QStringLiteral("UPDATE tb_Agua_Mineral_VELM_Fonte_Captacao SET DescFonteCaptacao = ? WHERE "
                               "IdFonteCaptacao = ?"),
                {nomes[i], QList<int>{1, 11, 2, 12}[i]});
    };
    const QString arquivo = ArquivoAnterior(programa, [&] {
        const RelatorioTeste r({kId, QStringLiteral("2007")});
        if (fonte) {
            r.unidades({2, 0, 0, 2});
            fontes({QStringLiteral("Fonte A"), QStringLiteral("Fonte B"), QStringLiteral("Fonte A"),
                    QStringLiteral("Fonte C")});
        } else {
            usina(r.declarante(), kOutro, 5);
        }
    });
    const RelatorioTeste deste({kId, QStringLiteral("2008")});
    if (fonte) {
        deste.unidades({1, 0, 0, 1});
        fontes({QStringLiteral("Fonte A"), QStringLiteral("Fonte B")});
    } else {
        usina(deste.declarante(), kId, caso == QLatin1String("livre") ? 3 : 5);
    }
    const ResultadoImportacao r = ImportaBanco(arquivo);
    QVERIFY2(r.ok(), qPrintable(r.mensagem));
    QCOMPARE(r.renumeradas, renumeradas);
    QCOMPARE(r.mesmoNome, mesmoNome);
    QCOMPARE(TextoMesmoNome(r.mesmoNome), QStringLiteral("As unidades abaixo ficaram com o mesmo nome neste ZEV e não "
                                                         "poderão ser gravadas assim. Favor renomear uma delas:\r\n") +
                                              mesmoNome.first());
    // Both kept under the name they were given.
    QCOMPARE(Um(fonte ? QStringLiteral("SELECT count(DISTINCT IdFonteCaptacao) FROM "
                                       "tb_Agua_Mineral_VELM_Fonte_Captacao WHERE DescFonteCaptacao = 'Fonte A'")
                      : QStringLiteral("SELECT count(*) FROM tb_Usina WHERE DescUsina = 'Usina Beta'")),
             QStringLiteral("2"));

    // The same file again brings nothing, and says nothing.
    const ResultadoImportacao outra = ImportaBanco(arquivo);
    QVERIFY2(outra.ok(), qPrintable(outra.mensagem));
    QCOMPARE(outra.linhas, 0);
    QCOMPARE(outra.mesmoNome, QStringList());
}

// Every column of an imported table that holds a unit's number, found by the schema (a column named as a unit's number,
// or one of a foreign key to a unit's table), is in the map the import renumbers by, and the map holds no other.
void TstImportacaoZev::cadaTabelaImportadaQueCitaUmaUnidadeEstaNoMapa()
{
    ProgramaTeste programa;
    QStringList numerosDeUnidades, tabelasDeUnidades;
    for (const UnidadeImportada& u : UnidadesImportadas()) {
        numerosDeUnidades << u.coluna.toLower();
        tabelasDeUnidades << u.tabela.toLower();
    }
    QStringList doEsquema, doMapa;
    for (const QString& tabela : TabelasImportadas()) {
        for (const QString& coluna : colunasDaTabela(Conexao(), tabela))
            if (numerosDeUnidades.contains(coluna.toLower()))
                doEsquema << tabela + u'.' + coluna;
        for (const QString& l : Linhas(QStringLiteral("SELECT lower(f.\"table\") || '|' || f.\"from\" || '|' || "
                                                      "lower(f.\"to\") FROM pragma_foreign_key_list(?) f"),
                                       {tabela}))
            if (tabelasDeUnidades.contains(l.section(u'|', 0, 0)) && numerosDeUnidades.contains(l.section(u'|', 2, 2)))
                doEsquema << tabela + u'.' + l.section(u'|', 1, 1);
    }
    for (const ReferenciaUnidade& r : ReferenciasUnidades()) {
        doMapa << r.tabela + u'.' + r.coluna;
        QCOMPARE(r.coluna, UnidadeDe(r.unidade).coluna);
    }
    doEsquema.removeDuplicates();
    doEsquema.sort();
    doMapa.sort();
    QCOMPARE(doMapa, doEsquema);
}

// Two rows of one year whose keys differ only by blanks around a text become one row; the others are there.
void TstImportacaoZev::chavesIguaisSemBrancos()
{
    ProgramaTeste programa;
    const QString arquivo = ArquivoAnterior(programa, [] {
        const RelatorioTeste r({kId, QStringLiteral("2007")});
        r.declarante();
        for (const QString& cpf :
             {QStringLiteral("111.444.777-35"), QStringLiteral("111.444.777-35 "), QStringLiteral("222.333.444-05")})
            r.linha(QStringLiteral("tb_Representante_VELM"),
                    {{QStringLiteral("RepresentanteVELMCPF"), cpf}, {QStringLiteral("Nome"), cpf}});
    });
    const ResultadoImportacao r = ImportaBanco(arquivo);
    QVERIFY2(r.ok(), qPrintable(r.mensagem));
    QCOMPARE(Linhas(QStringLiteral("SELECT RepresentanteVELMCPF || '|' || Nome FROM tb_Representante_VELM ORDER BY 1")),
             (QStringList{QStringLiteral("111.444.777-35|111.444.777-35"),
                          QStringLiteral("222.333.444-05|222.333.444-05")}));
}

// Last year's report as delivered, a rectifying one, whose mine holds three ores its user added (783 to 785, two
// of them numbers that last year's conversion has pairs for) and whose plant was fed a fourth. The ores are
// described by what the screens added for them: their substances, the products made of them (one a raw product
// the user added, sold for a use the user added) and the products' uses. A title leads a mining group with two
// members the user added. The new report is an original one never delivered; the mine's ores arrive with it under
// the numbers that this database gives them (their own, the number of the same ore here, or a new one where
// another ore here has theirs), with all that describes them, and so do the user's product and use, each numbered
// alike. Nothing converts the number of a user's item, nor of a substance this catalogue holds. The plant's rows
// stay behind, and so does the ore only they name. The group's members come with its title; one this database
// already holds under that group stays as it is here.
void TstImportacaoZev::entregueComItensDoUsuario_data()
{
    QTest::addColumn<bool>("conflito");
    QTest::addColumn<QStringList>("minerios");
    QTest::addColumn<QStringList>("catalogo");
    QTest::addColumn<QString>("substancia");
    QTest::addColumn<QStringList>("descricoes");
    QTest::addColumn<QStringList>("grupamento");
    const QString cassiterita = QStringLiteral("601|Cassiterita Aluvionar|m³");
    QTest::newRow("nenhum item do usuário aqui")
        << false
        << QStringList{cassiterita, QStringLiteral("783|QUARTZITO AZUL|t"), QStringLiteral("784|SERICITA DO PICO|Kg"),
                       QStringLiteral("785|GRANADA ROSA|ct")}
        << QStringList{QStringLiteral("783|QUARTZITO AZUL|t"), QStringLiteral("784|SERICITA DO PICO|Kg"),
                       QStringLiteral("785|GRANADA ROSA|ct"), QStringLiteral("produto 80|QUARTZITO AZUL SERRADO|t"),
                       QStringLiteral("uso 58|REVESTIMENTO DE FACHADAS|<null>")}
        << QStringLiteral("783")
        << QStringList{QStringLiteral("GRANADA ROSA 785: substância 66 GRANITO"),
                       QStringLiteral("QUARTZITO AZUL 783: produto bruto 1 Minério de ferro bruto (ROM)"),
                       QStringLiteral("QUARTZITO AZUL 783: produto bruto 80 QUARTZITO AZUL SERRADO"),
                       QStringLiteral("QUARTZITO AZUL 783: substância 66 GRANITO"),
                       QStringLiteral("QUARTZITO AZUL SERRADO 80: uso 1 Concreto"),
                       QStringLiteral("QUARTZITO AZUL SERRADO 80: uso 58 REVESTIMENTO DE FACHADAS"),
                       QStringLiteral("SERICITA DO PICO 784: produto beneficiado 1 Minério de ferro granulado"),
                       QStringLiteral("SERICITA DO PICO 784: substância 783 ESTEATITO ORNAMENTAL")}
        << QStringList{QStringLiteral("000010|1999|GM-9|1"), QStringLiteral("000011|1999|GM-9|1")};
    // Here 783 is another ore of this database's user, and 784 the same ore as last year's 785; product 80 is
    // another of this user's products, and use 59 the same use as last year's 58; the group already has one of
    // the members.
    QTest::newRow("números tomados aqui")
        << true
        << QStringList{cassiterita, QStringLiteral("784|GRANADA ROSA|ct"), QStringLiteral("785|QUARTZITO AZUL|t"),
                       QStringLiteral("786|SERICITA DO PICO|Kg")}
        << QStringList{QStringLiteral("783|ARDOSIA VERDE|t"),
                       QStringLiteral("784|GRANADA ROSA|ct"),
                       QStringLiteral("785|QUARTZITO AZUL|t"),
                       QStringLiteral("786|SERICITA DO PICO|Kg"),
                       QStringLiteral("produto 80|BRITA VERDE|t"),
                       QStringLiteral("produto 81|QUARTZITO AZUL SERRADO|t"),
                       QStringLiteral("uso 58|PISOS|<null>"),
                       QStringLiteral("uso 59|REVESTIMENTO DE FACHADAS|<null>")}
        << QStringLiteral("278")
        << QStringList{QStringLiteral("GRANADA ROSA 784: substância 66 GRANITO"),
                       QStringLiteral("QUARTZITO AZUL 785: produto bruto 1 Minério de ferro bruto (ROM)"),
                       QStringLiteral("QUARTZITO AZUL 785: produto bruto 81 QUARTZITO AZUL SERRADO"),
                       QStringLiteral("QUARTZITO AZUL 785: substância 66 GRANITO"),
                       QStringLiteral("QUARTZITO AZUL SERRADO 81: uso 1 Concreto"),
                       QStringLiteral("QUARTZITO AZUL SERRADO 81: uso 59 REVESTIMENTO DE FACHADAS"),
                       QStringLiteral("SERICITA DO PICO 786: produto beneficiado 1 Minério de ferro granulado"),
                       QStringLiteral("SERICITA DO PICO 786: substância 278 TALCO")}
        << QStringList{QStringLiteral("000010|1999|DAQUI|1"), QStringLiteral("000011|1999|GM-9|1")};
}

void TstImportacaoZev::entregueComItensDoUsuario()
{
    QFETCH(bool, conflito);
    QFETCH(QStringList, minerios);
    QFETCH(QStringList, catalogo);
    QFETCH(QString, substancia);
    QFETCH(QStringList, descricoes);
    QFETCH(QStringList, grupamento);
    const direitos::ProcessoVELM grupo{QStringLiteral("000009"), QStringLiteral("1999")};
    ProgramaTeste programa;
    const QString arquivo = ArquivoAnterior(programa, [&] {
        IncluiMinerios({{QStringLiteral("QUARTZITO AZUL"), QStringLiteral("t")},
                        {QStringLiteral("SERICITA DO PICO"), QStringLiteral("Kg")},
                        {QStringLiteral("GRANADA ROSA"), QStringLiteral("ct")},
                        {QStringLiteral("ESCORIA DA USINA"), QStringLiteral("t")}});
        qint64 produto = 0;
        qint64 uso = 0;
        QCOMPARE(mineracao::IncluiProdutoBruto(QStringLiteral("QUARTZITO AZUL SERRADO"), 783, produto),
                 mineracao::ResultadoCatalogo::Incluido);
        QCOMPARE(mineracao::IncluiUsoDestinacao(QStringLiteral("REVESTIMENTO DE FACHADAS"), uso),
                 mineracao::ResultadoCatalogo::Incluido);
        QCOMPARE(produto, 80);
        QCOMPARE(uso, 58);
        // As the reserves, the buyers and the plant's movement add them: 760 and 278 are last year's substances.
        for (const auto& [tabela, par] : QList<std::pair<QString, std::pair<int, int>>>{
                 {QStringLiteral("tb_Substancia_Minerio (IdMinerio, IdSubstancia"), {783, 66}},
                 {QStringLiteral("tb_Substancia_Minerio (IdMinerio, IdSubstancia"), {784, 278}},
                 {QStringLiteral("tb_Substancia_Minerio (IdMinerio, IdSubstancia"), {785, 760}},
                 {QStringLiteral("tb_Minerio_Produto_Bruto (IdMinerio, IdProdutoBruto"), {783, 80}},
                 {QStringLiteral("tb_Minerio_Produto_Bruto (IdMinerio, IdProdutoBruto"), {783, 1}},
                 {QStringLiteral("tb_Produto_Bruto_Uso (IdProdutoBruto, IdUsoDestinacao"), {80, 58}},
                 {QStringLiteral("tb_Produto_Bruto_Uso (IdProdutoBruto, IdUsoDestinacao"), {80, 1}},
                 {QStringLiteral("tb_Minerio_Produto_Beneficiado (IdMinerio, IdProdutoBeneficiado"), {784, 1}}})
            Sql(QStringLiteral("INSERT INTO %1, Inclusao) VALUES (?, ?, 1)").arg(tabela), {par.first, par.second});
        const RelatorioTeste r({kId, QStringLiteral("2007")});
        r.declarante({{QStringLiteral("Nome"), QStringLiteral("Mineração Rosa")},
                      {QStringLiteral("ZevRetificador"), 1},
                      {QStringLiteral("VersaoZEV"), QStringLiteral("1")},
                      {QStringLiteral("DataEntregaZev"), QStringLiteral("2008-03-31")},
                      {QStringLiteral("NumeroProtocoloRecebimento"), QStringLiteral("PRO-2007-77")},
                      {QStringLiteral("ResponsavelRecebimento"), QStringLiteral("ANA RECEBEDORA")},
                      {QStringLiteral("IdDistrito"), 3}});
        r.mina(1, QStringLiteral("Mina Rosa"), {{QStringLiteral("IdSubstancia"), 278}});
        for (const int minerio : {601, 783, 784, 785})
            r.linha(QStringLiteral("tb_Mina_Minerador_Minerio"),
                    {{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdMinerio"), minerio}});
        r.linha(QStringLiteral("tb_Proprietario_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kId}});
        r.linha(QStringLiteral("tb_Usina"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kId},
                                             {QStringLiteral("IdUsina"), 2},
                                             {QStringLiteral("DescUsina"), QStringLiteral("Usina Rosa")}});
        r.linha(QStringLiteral("tb_Balanco_Massa"), {{QStringLiteral("ProprietarioCPF_CNPJ"), kId},
                                                     {QStringLiteral("IdUsina"), 2},
                                                     {QStringLiteral("IdMinerio"), 786},
                                                     {QStringLiteral("TipoProduto"), QStringLiteral("M")}});
        r.titulo(grupo.VELM, grupo.AnoVELM, 1);
        QVERIFY(EmTransacao(nullptr, [&](Execucao& ex) {
            return direitos::GravaProcessosAgrupados(ex, grupo,
                                                     {QStringLiteral("000.010/1999"), QStringLiteral("000.011/1999")},
                                                     QStringLiteral("GM-9"), QStringLiteral("2001"));
        }));
    });
    if (conflito) {
        IncluiMinerios({{QStringLiteral("ARDOSIA VERDE"), QStringLiteral("t")},
                        {QStringLiteral("GRANADA ROSA"), QStringLiteral("ct")}});
        qint64 id = 0;
        QCOMPARE(mineracao::IncluiProdutoBruto(QStringLiteral("BRITA VERDE"), 783, id),
                 mineracao::ResultadoCatalogo::Incluido);
        for (const QString& uso : {QStringLiteral("PISOS"), QStringLiteral("REVESTIMENTO DE FACHADAS")})
            QCOMPARE(mineracao::IncluiUsoDestinacao(uso, id), mineracao::ResultadoCatalogo::Incluido);
        Sql(QStringLiteral("INSERT INTO tb_Substancia (IdSubstancia, DescSubstancia) VALUES (278, 'TALCO')"));
        QVERIFY(EmTransacao(nullptr, [&](Execucao& ex) {
            return direitos::GravaProcessosAgrupados(ex, grupo, {QStringLiteral("000.010/1999")},
                                                     QStringLiteral("DAQUI"), QStringLiteral("2001"));
        }));
    }
    for (int vez = 0; vez < 2; ++vez) {
        const ResultadoImportacao r = ImportaBanco(arquivo);
        QVERIFY2(r.ok(), qPrintable(r.mensagem));
        QCOMPARE(r.linhas > 0, vez == 0);
    }
    QCOMPARE(Um(QStringLiteral("SELECT Nome, ZevRetificador, VersaoZEV, DataEntregaZev, NumeroProtocoloRecebimento, "
                               "ResponsavelRecebimento, IdDistrito FROM tb_Minerador")),
             QStringLiteral("Mineração Rosa|0|<null>|<null>|<null>|<null>|<null>"));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT r.IdMinerio, m.DescMinerio, m.Unidade FROM tb_Mina_Minerador_Minerio "
                                          "r LEFT JOIN tb_Minerio m ON m.IdMinerio = r.IdMinerio ORDER BY 1")),
             minerios);
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT IdMinerio, DescMinerio, Unidade FROM tb_Minerio WHERE Inclusao <> 0 "
                                          "UNION ALL SELECT 'produto ' || IdProdutoBruto, DescProdutoBruto, Unidade "
                                          "FROM tb_Produto_Bruto_Comercializado WHERE Inclusao <> 0 UNION ALL SELECT "
                                          "'uso ' || IdUsoDestinacao, DescUsoDestinacao, DescGrupoUsoDestinacao FROM "
                                          "tb_Uso_Destinacao WHERE Inclusao <> 0 ORDER BY 1")),
             catalogo);
    QCOMPARE(Um(QStringLiteral("SELECT IdSubstancia FROM tb_Mina_Minerador")), substancia);
    QCOMPARE(Um(QStringLiteral("SELECT count(*) FROM tb_Balanco_Massa")), QStringLiteral("0"));
    // Each pair as the screens read it: the items at both ends (a catalogue, its id and its name), by the numbers
    // it holds.
    const auto pares = [](const QString& tabela, const QStringList& item, const QStringList& outro,
                          const QString& texto) {
        return QStringLiteral("SELECT coalesce(i.%3, '?') || ' ' || r.%2 || ': %7 ' || r.%5 || ' ' || coalesce(o.%6, "
                              "'?') FROM %8 r LEFT JOIN %1 i USING (%2) LEFT JOIN %4 o USING (%5) WHERE r.Inclusao "
                              "<> 0")
            .arg(item.at(0), item.at(1), item.at(2), outro.at(0), outro.at(1), outro.at(2), texto, tabela);
    };
    const QStringList minerio{QStringLiteral("tb_Minerio"), QStringLiteral("IdMinerio"), QStringLiteral("DescMinerio")};
    const QStringList produto{QStringLiteral("tb_Produto_Bruto_Comercializado"), QStringLiteral("IdProdutoBruto"),
                              QStringLiteral("DescProdutoBruto")};
    const QStringList consultas{
        pares(QStringLiteral("tb_Substancia_Minerio"), minerio,
              {QStringLiteral("tb_Substancia"), QStringLiteral("IdSubstancia"), QStringLiteral("DescSubstancia")},
              QStringLiteral("substância")),
        pares(QStringLiteral("tb_Minerio_Produto_Bruto"), minerio, produto, QStringLiteral("produto bruto")),
        pares(QStringLiteral("tb_Minerio_Produto_Beneficiado"), minerio,
              {QStringLiteral("tb_Produto_Beneficiado"), QStringLiteral("IdProdutoBeneficiado"),
               QStringLiteral("DescProdutoBeneficiado")},
              QStringLiteral("produto beneficiado")),
        pares(QStringLiteral("tb_Produto_Bruto_Uso"), produto,
              {QStringLiteral("tb_Uso_Destinacao"), QStringLiteral("IdUsoDestinacao"),
               QStringLiteral("DescUsoDestinacao")},
              QStringLiteral("uso"))};
    QCOMPARE(Linhas(consultas.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1")), descricoes);
    QStringList membros;
    QVERIFY(direitos::MembrosGrupamento(grupo, membros));
    QCOMPARE(membros, (QStringList{QStringLiteral("000.010/1999"), QStringLiteral("000.011/1999")}));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT VELM, AnoVELM, NumeroGrupamento, Inclusao FROM "
                                          "tb_Grupamento_Mineiro ORDER BY VELM")),
             grupamento);
}

// The pairs its user added to a catalogue's item that the run reaches come too, with the user items they name: the
// raw product he made of a catalogue ore of the mine, with its use; the uses and substances he gave the beneficiated
// product made of his own ore (the substance numbered as this year's). A catalogue product the run does not reach
// brings none of his pairs, nor the use only they name.
void TstImportacaoZev::paresDoUsuarioEmItensDoCatalogo()
{
    ProgramaTeste programa;
    const QString arquivo = ArquivoAnterior(programa, [&] {
        IncluiMinerios({{QStringLiteral("QUARTZITO AZUL"), QStringLiteral("t")}});
        qint64 produto = 0;
        qint64 uso = 0;
        QCOMPARE(mineracao::IncluiProdutoBruto(QStringLiteral("AREIA DE CASSITERITA"), 601, produto),
                 mineracao::ResultadoCatalogo::Incluido);
        for (const QString& nome :
             {QStringLiteral("REVESTIMENTO DE FACHADAS"), QStringLiteral("PISOS"), QStringLiteral("TELHADOS")})
            QCOMPARE(mineracao::IncluiUsoDestinacao(nome, uso), mineracao::ResultadoCatalogo::Incluido);
        QCOMPARE(produto, 80);
        QCOMPARE(uso, 60);
        // As the buyers screens and the plant's movement add them: 760 is last year's substance 66.
        for (const auto& [tabela, par] : QList<std::pair<QString, std::pair<int, int>>>{
                 {QStringLiteral("tb_Minerio_Produto_Bruto (IdMinerio, IdProdutoBruto"), {601, 80}},
                 {QStringLiteral("tb_Produto_Bruto_Uso (IdProdutoBruto, IdUsoDestinacao"), {80, 58}},
                 {QStringLiteral("tb_Minerio_Produto_Beneficiado (IdMinerio, IdProdutoBeneficiado"), {783, 1}},
                 {QStringLiteral("tb_Produto_Beneficiado_Uso (IdProdutoBeneficiado, IdUsoDestinacao"), {1, 59}},
                 {QStringLiteral("tb_Substancia_Produto_Beneficiado (IdProdutoBeneficiado, IdSubstancia"), {1, 760}},
                 {QStringLiteral("tb_Produto_Beneficiado_Uso (IdProdutoBeneficiado, IdUsoDestinacao"), {3, 60}},
                 {QStringLiteral("tb_Substancia_Produto_Beneficiado (IdProdutoBeneficiado, IdSubstancia"), {3, 66}}})
            Sql(QStringLiteral("INSERT INTO %1, Inclusao) VALUES (?, ?, 1)").arg(tabela), {par.first, par.second});
        const RelatorioTeste r({kId, QStringLiteral("2007")});
        r.declarante().mina(1, QStringLiteral("Mina Rosa"));
        for (const int minerio : {601, 783})
            r.linha(QStringLiteral("tb_Mina_Minerador_Minerio"),
                    {{QStringLiteral("IdMina"), 1}, {QStringLiteral("IdMinerio"), minerio}});
    });
    const ResultadoImportacao r = ImportaBanco(arquivo);
    QVERIFY2(r.ok(), qPrintable(r.mensagem));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT 'produto ' || IdProdutoBruto, DescProdutoBruto, Unidade FROM "
                                          "tb_Produto_Bruto_Comercializado WHERE Inclusao <> 0 UNION ALL SELECT 'uso ' "
                                          "|| IdUsoDestinacao, DescUsoDestinacao, DescGrupoUsoDestinacao FROM "
                                          "tb_Uso_Destinacao WHERE Inclusao <> 0 ORDER BY 1")),
             (QStringList{QStringLiteral("produto 80|AREIA DE CASSITERITA|m³"),
                          QStringLiteral("uso 58|REVESTIMENTO DE "
                                         "FACHADAS|<null>"),
                          QStringLiteral("uso 59|PISOS|<null>")}));
    QStringList pares;
    for (const QString& tabela :
         {QStringLiteral("tb_Minerio_Produto_Bruto"), QStringLiteral("tb_Produto_Bruto_Uso"),
          QStringLiteral("tb_Minerio_Produto_Beneficiado"), QStringLiteral("tb_Produto_Beneficiado_Uso"),
          QStringLiteral("tb_Substancia_Produto_Beneficiado")})
        for (const QString& par : Linhas(QStringLiteral("SELECT * FROM %1 WHERE Inclusao <> 0").arg(tabela)))
            pares << tabela + u' ' + par;
    QCOMPARE(pares, (QStringList{QStringLiteral("tb_Minerio_Produto_Bruto 601|80|1"),
                                 QStringLiteral("tb_Produto_Bruto_Uso 80|58|1"),
                                 QStringLiteral("tb_Minerio_Produto_Beneficiado 783|1|1"),
                                 QStringLiteral("tb_Produto_Beneficiado_Uso 1|59|1"),
                                 QStringLiteral("tb_Substancia_Produto_Beneficiado 1|66|1")}));
}

// A file that is not a database of this program, or holds no report of an earlier base year: refused with
// its message, nothing written.
void TstImportacaoZev::arquivosRecusados_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("falha");
    QTest::addColumn<QString>("mensagem");
    const QString formato = QStringLiteral("Formato da Base de Dados não reconhecido. Favor repetir a operação.");
    QTest::newRow("texto") << "texto" << int(ResultadoImportacao::Falha::Formato) << formato;
    QTest::newRow("banco da edição anterior") << "jet" << int(ResultadoImportacao::Falha::Formato) << formato;
    QTest::newRow("banco alheio") << "alheio" << int(ResultadoImportacao::Falha::Formato) << formato;
    QTest::newRow("banco truncado") << "truncado" << int(ResultadoImportacao::Falha::Formato) << formato;
    QTest::newRow("só deste ano") << "desteAno" << int(ResultadoImportacao::Falha::AnoBase)
                                  << QStringLiteral(
                                         "O arquivo selecionado não contém ZEV de ano-base anterior a 2008.");
    QTest::newRow("sem relatório") << "vazio" << int(ResultadoImportacao::Falha::AnoBase)
                                   << QStringLiteral(
                                          "O arquivo selecionado não contém ZEV de ano-base anterior a 2008.");
    // A file of this program's tables but for a column: refused before its mines come in without names.
    QTest::newRow("sem coluna") << "semColuna" << int(ResultadoImportacao::Falha::Formato)
                                << formato + QStringLiteral("\n<arquivo>\nNa tabela tb_Mina_Minerador falta a coluna "
                                                            "DescMina.");
    // Nor can it tell the ores its user added, or what describes them: the file and what it lacks are named.
    QTest::newRow("catálogo de minérios sem nome")
        << "semNomeMinerio" << int(ResultadoImportacao::Falha::Formato)
        << formato + QStringLiteral("\n<arquivo>\nNa tabela tb_Minerio falta a coluna DescMinerio.");
    QTest::newRow("sem os usos dos produtos")
        << "semUsosProdutos" << int(ResultadoImportacao::Falha::Formato)
        << formato + QStringLiteral("\n<arquivo>\nFalta a tabela tb_Produto_Bruto_Uso.");
    QTest::newRow("usos dos produtos beneficiados sem marca do usuário")
        << "semInclusaoUsosBeneficiados" << int(ResultadoImportacao::Falha::Formato)
        << formato + QStringLiteral("\n<arquivo>\nNa tabela tb_Produto_Beneficiado_Uso falta a coluna Inclusao.");
}

void TstImportacaoZev::arquivosRecusados()
{
    QFETCH(QString, tipo);
    QFETCH(int, falha);
    QFETCH(QString, mensagem);
    ProgramaTeste programa;
    RelatorioTeste({kOutro, QStringLiteral("2008")}).declarante().mina(1, QStringLiteral("Mina"));
    const QString arquivo = QDir(programa.pasta()).filePath(QStringLiteral("Zev2008.mdb"));
    if (tipo == QLatin1String("texto")) {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("MSCF não é um banco de dados\n");
    } else if (tipo == QLatin1String("jet")) {
        // The head of a database of the earlier edition's engine.
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2028, '\0'));
    } else if (tipo == QLatin1String("alheio")) {
        QFile(arquivo).open(QIODevice::WriteOnly);
        {
            QSqlDatabase db = AbreConexaoAvulsa(QStringLiteral("alheio"), arquivo);
            QVERIFY(db.isOpen());
            Execucao(db).executa(QStringLiteral("CREATE TABLE tb_Minerador (x)"));
        }
        FechaConexaoAvulsa(QStringLiteral("alheio"));
    } else {
        Sql(QStringLiteral("VACUUM INTO ?"), {arquivo});
        if (tipo == QLatin1String("truncado")) {
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.resize(1024);
        }
        if (tipo == QLatin1String("vazio") || tipo == QLatin1String("semUsosProdutos")) {
            QSqlDatabase db = AbreConexaoAvulsa(QStringLiteral("vazio"), arquivo);
            QVERIFY(Execucao(db).executa(tipo == QLatin1String("vazio")
                                             ? QStringLiteral("DELETE FROM tb_Minerador")
                                             : QStringLiteral("DROP TABLE tb_Produto_Bruto_Uso")));
            db = QSqlDatabase();
            FechaConexaoAvulsa(QStringLiteral("vazio"));
        }
        if (tipo == QLatin1String("semColuna"))
            RemoveColuna(arquivo, QStringLiteral("tb_Mina_Minerador"), QStringLiteral("DescMina"));
        if (tipo == QLatin1String("semNomeMinerio"))
            RemoveColuna(arquivo, QStringLiteral("tb_Minerio"), QStringLiteral("DescMinerio"));
        if (tipo == QLatin1String("semInclusaoUsosBeneficiados"))
            RemoveColuna(arquivo, QStringLiteral("tb_Produto_Beneficiado_Uso"), QStringLiteral("Inclusao"));
    }
    const QStringList antes = TodasAsLinhas();
    const ResultadoImportacao r = ImportaBanco(arquivo);
    QCOMPARE(int(r.falha), falha);
    QCOMPARE(r.mensagem, mensagem.replace(QStringLiteral("<arquivo>"), arquivo));
    QCOMPARE(TodasAsLinhas(), antes);
    // The connection is left as it was found: no file attached, no transaction open.
    QVERIFY(!Linhas(QStringLiteral("SELECT name FROM pragma_database_list")).contains(QStringLiteral("importacao")));
    QVERIFY(Execucao().executa(QStringLiteral("BEGIN")));
    QVERIFY(Execucao().executa(QStringLiteral("ROLLBACK")));
}

// A refusal of the working database while the rows of a late table are written: nothing of the import stays,
// and the error is told.
void TstImportacaoZev::falhaNoMeioDeixaTudoComoEstava()
{
    ProgramaTeste programa;
    const QString arquivo = ArquivoAnterior(programa, [] {
        RelatorioTeste({kId, QStringLiteral("2007")}).completo(kPessoas);
    });
    RelatorioTeste({kOutro, QStringLiteral("2008")}).completo(kPessoas);
    ProgramaTeste::executa(QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE INSERT ON tb_Mina_Operada_Terceiros "
                                          "BEGIN SELECT RAISE(ABORT, 'disco recusou'); END"));
    const QStringList antes = TodasAsLinhas();
    const ResultadoImportacao r = ImportaBanco(arquivo);
    QCOMPARE(int(r.falha), int(ResultadoImportacao::Falha::Erro));
    QVERIFY2(r.mensagem.contains(QStringLiteral("disco recusou")), qPrintable(r.mensagem));
    QCOMPARE(TodasAsLinhas(), antes);

    ProgramaTeste::executa(QStringLiteral("DROP TRIGGER recusa"));
    QVERIFY(ImportaBanco(arquivo).ok());
    QCOMPARE(Um(QStringLiteral("SELECT count(*) FROM tb_Mina_Operada_Terceiros WHERE MineradorCPF_CNPJ = ?"), {kId}),
             QStringLiteral("1"));
}

// Last year's file damaged inside: the page of the mines written over. Refused as a file the import does not
// recognise, with nothing written.
void TstImportacaoZev::arquivoDanificado()
{
    ProgramaTeste programa;
    const QString arquivo = ArquivoAnterior(programa, [] {
        RelatorioTeste({kId, QStringLiteral("2007")}).completo(kPessoas);
    });
    qint64 pagina = 0;
    qint64 tamanho = 0;
    {
        QSqlDatabase db = AbreConexaoAvulsa(QStringLiteral("danificado"), arquivo);
        QVERIFY(db.isOpen());
        Execucao ex(db);
        pagina = ex.valor(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'tb_Mina_Minerador'"))
                     .toLongLong();
        tamanho = ex.valor(QStringLiteral("PRAGMA page_size")).toLongLong();
        db = QSqlDatabase();
        FechaConexaoAvulsa(QStringLiteral("danificado"));
    }
    QVERIFY(pagina > 1 && tamanho > 0);
    {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek((pagina - 1) * tamanho));
        f.write(QByteArray(tamanho, '\x5a'));
    }
    RelatorioTeste({kOutro, QStringLiteral("2008")}).declarante();
    const QStringList antes = TodasAsLinhas();
    const ResultadoImportacao r = ImportaBanco(arquivo);
    QVERIFY2(int(r.falha) == int(ResultadoImportacao::Falha::Formato), qPrintable(r.mensagem));
    QCOMPARE(r.mensagem, QStringLiteral("Formato da Base de Dados não reconhecido. Favor repetir a operação."));
    QCOMPARE(TodasAsLinhas(), antes);
    QVERIFY(!Linhas(QStringLiteral("SELECT name FROM pragma_database_list")).contains(QStringLiteral("importacao")));
}

// A file of this program's tables with columns of its own: columns the working database does not have,
// whatever their names, change neither which rows arrive nor what is run.
void TstImportacaoZev::colunasAlheiasNaoMudamOQueSeLe()
{
    ProgramaTeste programa;
    const QString arquivo = ArquivoAnterior(programa, [] {
        RelatorioTeste({kId, QStringLiteral("2007")}).completo(kPessoas);
    });
    {
        QSqlDatabase db = AbreConexaoAvulsa(QStringLiteral("alheias"), arquivo);
        QVERIFY(db.isOpen());
        for (const QString& tabela : TabelasImportadas())
            for (const QString& coluna : {QStringLiteral("\"ordem_importacao\" DEFAULT 0"),
                                          QStringLiteral("\"x\"\"); DROP TABLE tb_Minerador; --\" DEFAULT 1"),
                                          QStringLiteral("\"novo\" DEFAULT 1999")})
                QVERIFY(Execucao(db).executa(QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN %2").arg(tabela, coluna)));
        db = QSqlDatabase();
        FechaConexaoAvulsa(QStringLiteral("alheias"));
    }
    const ResultadoImportacao r = ImportaBanco(arquivo);
    QVERIFY2(r.ok(), qPrintable(r.mensagem));
    const QMap<QString, int> linhas = LinhasPorTabela(Conexao(), kId, QStringLiteral("2008"));
    for (const QString& tabela : TabelasImportadas())
        if (linhas.contains(tabela))
            QVERIFY2(linhas.value(tabela) == 1, qPrintable(tabela));
    for (const QString& pessoa : {QStringLiteral("SELECT OperadorMinaCPF_CNPJ FROM tb_Operador_Mina"),
                                  QStringLiteral("SELECT ResponsavelTecnicoLavraCPF FROM tb_Responsavel_Tecnico_Lavra"),
                                  QStringLiteral("SELECT ResponsavelZevCPF FROM tb_Responsavel_ZEV")})
        QCOMPARE(Linhas(pessoa).size(), 1);
    QCOMPARE(Um(QStringLiteral("SELECT DISTINCT AnoBaseZev FROM tb_Mina_Minerador")), QStringLiteral("2008"));
}

// A backup copy or a delivery file (a cabinet of one database) is unpacked and imported; a cabinet of
// something else, and a database given for a cabinet, are refused as files of no known format.
void TstImportacaoZev::gabineteDeCopiaOuEntrega()
{
    ProgramaTeste programa;
    const QString banco = ArquivoAnterior(programa, [] {
        RelatorioTeste({kId, QStringLiteral("2007")}).declarante().mina(1, QStringLiteral("Mina"));
    });
    const QString gabinete =
        QDir(programa.pasta()).filePath(QStringLiteral("J11222333000181(01-03-2008_10.15)20071.Bak"));
    QString erro;
    QVERIFY2(platform::EscreveGabinete(gabinete, {{QStringLiteral("J11222333000181.mdb"), banco}}, 0, &erro),
             qPrintable(erro));
    ResultadoImportacao r = ImportaArquivo(programa.pasta(), gabinete, TipoArquivoImportacao::Gabinete);
    QVERIFY2(r.ok(), qPrintable(r.mensagem));
    QCOMPARE(Um(QStringLiteral("SELECT AnoBaseZev || DescMina FROM tb_Mina_Minerador")), QStringLiteral("2008Mina"));

    // The delivery file: a cabinet with a header reserve.
    const QString entrega = QDir(programa.pasta()).filePath(QStringLiteral("J11222333000181.ZEV"));
    QVERIFY(platform::EscreveGabinete(entrega, {{QStringLiteral("J11222333000181.mdb"), banco}}, 6144));
    r = ImportaArquivo(programa.pasta(), entrega, TipoArquivoImportacao::Gabinete);
    QVERIFY2(r.ok(), qPrintable(r.mensagem));

    const QString naoBanco = QDir(programa.pasta()).filePath(QStringLiteral("outro20071.bak"));
    QVERIFY(platform::EscreveGabinete(naoBanco, {{QStringLiteral("a.txt"), gabinete}}, 0));
    const QString formato = QStringLiteral("Formato da Base de Dados não reconhecido. Favor repetir a operação.");
    for (const QString& recusado : {naoBanco, banco}) {
        r = ImportaArquivo(programa.pasta(), recusado, TipoArquivoImportacao::Gabinete);
        QCOMPARE(int(r.falha), int(ResultadoImportacao::Falha::Formato));
        QCOMPARE(r.mensagem, formato);
    }
    QCOMPARE(Temporarios(programa), QStringList());
}

// Folder and file names with blanks, quotes and accents, and a read-only source: imported, and again.
void TstImportacaoZev::caminhosIncomuns()
{
    ProgramaTeste programa;
    const QString banco = ArquivoAnterior(programa, [] {
        RelatorioTeste({kId, QStringLiteral("2007")}).declarante().mina(1, QStringLiteral("Mina"));
    });
    QTemporaryDir raiz(modeloPastaTemporaria());
    const QString pasta = QDir(raiz.path()).filePath(QStringLiteral("Instalação d'Ávila \"ZEV\" 2009"));
    QVERIFY(QDir().mkpath(pasta));
    const QString gabinete = QDir(raiz.path()).filePath(QStringLiteral("J1 (d'Ávila; \"cópia\") 20071.bak"));
    QVERIFY(platform::EscreveGabinete(gabinete, {{QStringLiteral("J1 ção.mdb"), banco}}, 0));
    QVERIFY(QFile(gabinete).setPermissions(QFile::ReadOwner));
    for (int vez = 0; vez < 2; ++vez) {
        const ResultadoImportacao r = ImportaArquivo(pasta, gabinete, TipoArquivoImportacao::Gabinete);
        QVERIFY2(r.ok(), qPrintable(r.mensagem));
    }
    QCOMPARE(Um(QStringLiteral("SELECT AnoBaseZev || DescMina FROM tb_Mina_Minerador")), QStringLiteral("2008Mina"));
}

// Last year's file as another program left it when it was killed in the middle of a change: part of the change
// already in the file, what undoes it in the engine's journal beside it. The import takes the file as the engine
// reads it, the unfinished change undone, and leaves both the file and its journal as they were.
void TstImportacaoZev::mudancaInterrompidaDeOutroPrograma()
{
    ProgramaTeste programa;
    const QString arquivo = ArquivoAnterior(programa, [] {
        RelatorioTeste({kId, QStringLiteral("2007")}).declarante().mina(1, QStringLiteral("Mina"));
    });
    QProcess outro;
    outro.start(QStringLiteral("sqlite3"), {arquivo});
    QVERIFY(outro.waitForStarted());
    // A cache of one page sends the changed pages to the file before the change ends.
    outro.write(".bail on\nPRAGMA cache_size = 1;\nBEGIN;\nUPDATE tb_Mina_Minerador SET DescMina = 'Desfeita';\n"
                "CREATE TABLE lastro AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                "SELECT i, zeroblob(1000) AS b FROM n;\nSELECT 'escrito';\n");
    QByteArray saida;
    while (!saida.contains("escrito") && outro.waitForReadyRead())
        saida += outro.readAllStandardOutput();
    outro.kill();
    outro.waitForFinished();
    QVERIFY2(saida.contains("escrito"), outro.readAllStandardError().constData());
    const auto conteudo = [](const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString diario = arquivo + QStringLiteral("-journal");
    const QByteArray antes = conteudo(arquivo);
    const QByteArray diarioAntes = conteudo(diario);
    QVERIFY(!diarioAntes.isEmpty());
    QVERIFY(antes.contains("Desfeita"));

    const ResultadoImportacao r = ImportaArquivo(programa.pasta(), arquivo, TipoArquivoImportacao::Banco);
    QVERIFY2(r.ok(), qPrintable(r.mensagem));
    QCOMPARE(Um(QStringLiteral("SELECT AnoBaseZev || DescMina FROM tb_Mina_Minerador")), QStringLiteral("2008Mina"));
    QCOMPARE(conteudo(arquivo), antes);
    QCOMPARE(conteudo(diario), diarioAntes);
    QCOMPARE(Temporarios(programa), QStringList());
}

QTEST_MAIN(TstImportacaoZev)
#include "tst_importacaozev.moc"
