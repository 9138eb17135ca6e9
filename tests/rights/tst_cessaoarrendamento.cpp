// The ownership condition without its screen: the rows a save writes for each tab and code, the answer
// about a wholly leased title, the replacement of a title's rows in one transaction, deletion, reading a
// stored condition back, the title lists; and the screen's own id routines and save check, over tables of
// cases. Another report holds the same titles and must never change.
#include "PalcoCessaoArrendamento.h"

#include "core/Validacao.h"
#include "platform/Mensagens.h"
#include "rights/cessao/CessaoArrendamento.h"
#include "rights/cessao/CriticaCessaoArrendamento.h"

#include <functional>
#include <memory>

using namespace zev;
using namespace zev::direitos;
using namespace zev::teste;

namespace {

// Turns the dotted title text the tests use, such as 000.303/2007, into the type the condition
// functions take. Stored rows show the same title as 000303/2007, so expected strings must follow
// whichever form the helper that reads them returns.
ProcessoVELM processo(const QString& texto)
{
    return ProcessoVELM::DoTexto(texto);
}

// Builds one tab as the screen hands it over: masked boxes left alone hold their blank mask, not
// an empty string. An empty dou therefore becomes the blank date mask, and origem and prazo start
// blank for the caller to overwrite. The save is expected to store each blank mask as null. The
// area has no mask and goes in as given.
AbaCondicao aba(const QString& codigo, const QList<TitularCondicao>& titulares, const QString& dou = QString(),
                const QString& area = QString())
{
    AbaCondicao a;
    a.codigo = codigo;
    a.averbacaoDOU = dou.isEmpty() ? QStringLiteral("__/__/____") : dou;
    a.extensaoArea = area;
    a.origem = QStringLiteral("___.___/____");
    a.prazo = QStringLiteral("__/__/____");
    a.titulares = titulares;
    return a;
}

// Ids are written formatted, with dots and dash, because that is how the expected rows hold them.
// The table below uses these constants inside its lambdas, so a change of name or id here changes
// the expected strings there.
const TitularCondicao kJoao{kCpf1, QStringLiteral("JOÃO")};
const TitularCondicao kMaria{kCpf2, QStringLiteral("MARIA DA SILVA")};
const TitularCondicao kEmpresa{kCnpj1, QStringLiteral("MINERADORA ALFA")};

// One save and what it must leave behind. Null is written in two ways: an empty respostaAntes
// makes defineResposta store null, while respostaDepois holds the text "<null>" that resposta()
// gives back. A row in esperadas reads title, code, IdTitular, DOU date, area, origin, lease term,
// holder's id, holder's name. Codes 0 to 3 belong to the cession tab and 4 to 7 to the lease tab.
struct CasoGravacao {
    const char* nome;
    QString titulo;
    // A function rather than a value, so each run builds its own DadosCondicao and can set single
    // fields after aba() has filled in the blanks.
    std::function<DadosCondicao()> dados;
    QString respostaAntes; // VELMInformacao before the save
    QStringList esperadas; // the report's rows afterwards (condicoes())
    QString respostaDepois;
};

// The other report holds IdTitular 7: new rows number on from the whole table's largest.
// clang-format off
const CasoGravacao kGravacoes[] = {
    {"cessão parcial a dois e arrendamento total a um", kAmbos, [] {
         // Both tabs in one save: the two cession holders take 8 and 9, then the lease holder
         // takes 10. Tab fields repeat on each holder's row, so the area "1.234,50" is stored as
         // 1234.5 twice, and 10/03/2008 as 2008-03-10 twice. Code 4 with respostaSim set stores
         // "S".
         DadosCondicao d;
         d.cessao = aba("1", {kJoao, kEmpresa}, "10/03/2008", "1.234,50");
         d.arrendamento = aba("4", {kMaria}, "01/02/2008");
         d.arrendamento->prazo = QStringLiteral("31/12/2012");
         d.respostaSim = true;
         return d;
     }, "",
     {"000303/2007|1|8|2008-03-10|1234.5|<null>|<null>|123.456.789-09|JOÃO",
      "000303/2007|1|9|2008-03-10|1234.5|<null>|<null>|11.444.777/0001-61|MINERADORA ALFA",
      "000303/2007|4|10|2008-02-01|<null>|<null>|2012-12-31|987.654.321-00|MARIA DA SILVA"}, "S"},
    {"arrendamento total sem o Sim grava N", kArrendado, [] {
         // respostaSim is left unset, and with code 4 that counts as a no: the "S" stored before
         // is overwritten with "N" instead of being kept.
         DadosCondicao d;
         d.arrendamento = aba("4", {kJoao});
         return d;
     }, "S", {"000101/2005|4|8|<null>|<null>|<null>|<null>|123.456.789-09|JOÃO"}, "N"},
    {"arrendamento de terceiros apaga a resposta", kArrendado, [] {
         // Only code 4 carries the answer. With code 6 the stored "S" becomes null even though
         // respostaSim is set, so the flag must not be written without looking at the code.
         DadosCondicao d;
         d.arrendamento = aba("6", {kJoao});
         d.respostaSim = true;
         return d;
     }, "S", {"000101/2005|6|8|<null>|<null>|<null>|<null>|123.456.789-09|JOÃO"}, "<null>"},
    {"só cessão não toca a resposta", kCedido, [] {
         // With no lease tab the save has nothing to say about the answer, so the earlier "S" must
         // survive. This is also the case that fills the origin column, from a complete title
         // number under code 3.
         DadosCondicao d;
         d.cessao = aba("3", {kJoao}, QString(), "10,00");
         d.cessao->origem = QStringLiteral("001.234/2005");
         return d;
     }, "S", {"000202/2006|3|8|<null>|10|001.234/2005|<null>|123.456.789-09|JOÃO"}, "S"},
    {"titular aparado e área em branco", kCedido, [] {
         // Spaces around the id and the name are cut before storing, and an area made only of
         // spaces is stored as null, not as zero.
         DadosCondicao d;
         d.cessao = aba("0", {{QStringLiteral(" 123.456.789-09 "), QStringLiteral("  JOÃO ")}}, QString(), "  ");
         return d;
     }, "", {"000202/2006|0|8|<null>|<null>|<null>|<null>|123.456.789-09|JOÃO"}, "<null>"},
    {"lista mostrada sem titular grava uma linha vazia", kCedido, [] {
         // A holder with neither id nor name still yields one row, with nulls in both columns. The
         // title thus counts as having a stored condition, and the number of rows written is 1,
         // not 0.
         DadosCondicao d;
         d.cessao = aba("1", {{QString(), QString()}});
         return d;
     }, "", {"000202/2006|1|8|<null>|<null>|<null>|<null>|<null>|<null>"}, "<null>"},
};
// clang-format on

void defineResposta(const QString& titulo, const QString& valor)
{
    // An empty valor is bound as a typed null, so "no answer" reaches the column as NULL and not
    // as an empty text. The match is by declarant and title, whatever the base year.
    executa(Conexao(),
            QStringLiteral("UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET VELMInformacao = ? WHERE "
                           "MineradorCPF_CNPJ = ? AND VELM = ?"),
            {valor.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(valor), kRelatorio.declarante,
             velm(titulo)});
}

// muda spoils a screen that would pass, and falha is the single failure the check must then
// return. Where muda spoils two things at once, the case fixes which of them is reported first.
struct CasoCritica {
    const char* nome;
    std::function<void(TelaCondicao&)> muda;
    FalhaCondicao falha;
};

// A screen that passes: a title both ceded (partly, to listed holders, 20 of 80 ha) and leased (wholly, to
// one holder, the question answered).
TelaCondicao telaValida()
{
    // Each case starts from a new copy of this screen. cpfCessao and the cession name stay empty
    // because code 1 takes its holders from the list (titularesCessao). A case that moves to code
    // 0 or 2 therefore fails on the id until it fills that box. Code 4 works the other way round
    // and reads the id and name boxes.
    TelaCondicao t;
    t.declarante = kRelatorio.declarante;
    t.anoBase = kRelatorio.anoBase;
    t.tituloEscolhido = true;
    t.areaTitulo = 80;
    t.abaCessao = true;
    t.abaArrendamento = true;
    t.opcaoCessao = QStringLiteral("1");
    t.opcaoArrendamento = QStringLiteral("4");
    t.cpfArrendamento = kCpf1;
    t.nomeArrendamento = QStringLiteral("JOÃO");
    t.titularesCessao = true;
    t.douCessao = QStringLiteral("__/__/____");
    t.origemCessao = QStringLiteral("___.___/____");
    t.douArrendamento = QStringLiteral("10/03/2008");
    t.prazo = QStringLiteral("__/__/____");
    // 20,00 is below the title's 80, which the area check needs; the cases on area change one side
    // or the other of this comparison.
    t.areaCessao = QStringLiteral("20,00");
    t.perguntaVisivel = true;
    t.perguntaRespondida = true;
    return t;
}

// clang-format off
const CasoCritica kCriticas[] = {
    {"tudo certo", [](TelaCondicao&) {}, FalhaCondicao::Nenhuma},
    {"sem título só diz do título", [](TelaCondicao& t) { t.tituloEscolhido = false; t.opcaoCessao.clear(); },
     FalhaCondicao::TituloVazio},
    {"declarante nas duas caixas: arrendamento primeiro", [](TelaCondicao& t) {
         // Both boxes hold the declarant's id. Neither depends on the chosen option: code 1 does
         // not use the cession box, yet the next case shows the id there is still refused.
         t.cpfCessao = t.declarante; t.cpfArrendamento = t.declarante; }, FalhaCondicao::DeclaranteArrendamento},
    {"declarante na caixa da cessão", [](TelaCondicao& t) { t.cpfCessao = t.declarante; },
     FalhaCondicao::DeclaranteCessao},
    {"declarante comparado como formatado", [](TelaCondicao& t) { t.cpfCessao = QStringLiteral("11222333000181"); },
     FalhaCondicao::Nenhuma},
    {"nenhuma aba: nada a gravar", [](TelaCondicao& t) { t.abaCessao = false; t.abaArrendamento = false; },
     FalhaCondicao::SemAbaHabilitada},
    {"DOU da cessão impossível", [](TelaCondicao& t) { t.douCessao = QStringLiteral("31/02/2008"); },
     FalhaCondicao::DouCessao},
    {"DOU da cessão em parte", [](TelaCondicao& t) { t.douCessao = QStringLiteral("12/0_/____"); },
     FalhaCondicao::DouCessao},
    {"DOU da cessão com aba desligada", [](TelaCondicao& t) {
         // The same impossible date that fails two cases above passes here, because the fields of
         // a disabled tab are not examined.
         t.abaCessao = false; t.douCessao = QStringLiteral("31/02/2008"); }, FalhaCondicao::Nenhuma},
    {"origem incompleta", [](TelaCondicao& t) {
         // Code 3 is the option that comes with an origin title. One mask character left over, as
         // in 200_, makes it incomplete. An origin left wholly blank is accepted, as the code 3
         // case near the end of the table shows by passing with the blank mask.
         t.opcaoCessao = QStringLiteral("3"); t.origemCessao = QStringLiteral("001.234/200_"); },
     FalhaCondicao::OrigemIncompleta},
    {"origem depois do ano-base", [](TelaCondicao& t) {
         // The origin is complete here, so the year check is reached: 2009 lies after the base
         // year taken from the report.
         t.opcaoCessao = QStringLiteral("3"); t.origemCessao = QStringLiteral("001.234/2009"); },
     FalhaCondicao::OrigemAnoInvalido},
    {"prazo impossível", [](TelaCondicao& t) { t.prazo = QStringLiteral("31/04/2010"); },
     FalhaCondicao::PrazoArrendamento},
    {"DOU do arrendamento antes do prazo", [](TelaCondicao& t) {
         // Both lease dates are impossible and the DOU one is reported. 00/00/0000 has every digit
         // typed, so it shows that a full mask alone does not make a date.
         t.douArrendamento = QStringLiteral("00/00/0000"); t.prazo = QStringLiteral("31/04/2010"); },
     FalhaCondicao::DouArrendamento},
    {"cessão sem opção antes do arrendamento", [](TelaCondicao& t) {
         // Neither tab has an option chosen; the cession's failure comes out, so the user is led
         // through the tabs from left to right.
         t.opcaoCessao.clear(); t.opcaoArrendamento.clear(); }, FalhaCondicao::SemOpcaoCessao},
    {"cedida total sem CPF/CNPJ", [](TelaCondicao& t) { t.opcaoCessao = QStringLiteral("0"); },
     FalhaCondicao::SemCpfCessao},
    {"adquirida total sem nome", [](TelaCondicao& t) {
         // The id is filled in so that the check gets as far as the name. In the case above, with
         // both boxes empty, it is the id that is reported.
         t.opcaoCessao = QStringLiteral("2"); t.cpfCessao = kCpf2; }, FalhaCondicao::SemNomeCessao},
    {"adquirida parcial sem titulares", [](TelaCondicao& t) {
         // The holder list replaces the id and name boxes for code 3, so an empty list is the
         // failure and the empty boxes are not mentioned.
         t.opcaoCessao = QStringLiteral("3"); t.titularesCessao = false; }, FalhaCondicao::SemTitularesCessao},
    {"arrendamento sem opção", [](TelaCondicao& t) { t.opcaoArrendamento.clear(); },
     FalhaCondicao::SemOpcaoArrendamento},
    {"arrendada parcial sem titulares", [](TelaCondicao& t) { t.opcaoArrendamento = QStringLiteral("7"); },
     FalhaCondicao::SemTitularesArrendamento},
    {"arrendada de terceiros sem CPF/CNPJ", [](TelaCondicao& t) {
         // Code 6 reads the id box just as code 4 does; the name is still filled in, which leaves
         // the id as the only thing lacking.
         t.opcaoArrendamento = QStringLiteral("6"); t.cpfArrendamento.clear(); }, FalhaCondicao::SemCpfArrendamento},
    {"nome em branco não é vazio", [](TelaCondicao& t) { t.nomeArrendamento = QStringLiteral(" "); },
     FalhaCondicao::Nenhuma},
    {"arrendada total sem nome", [](TelaCondicao& t) { t.nomeArrendamento.clear(); },
     FalhaCondicao::SemNomeArrendamento},
    {"pergunta sem resposta", [](TelaCondicao& t) { t.perguntaRespondida = false; }, FalhaCondicao::SemResposta},
    {"pergunta escondida não se responde", [](TelaCondicao& t) {
         // The unanswered question is a failure only while it is visible. The case above, with the
         // same missing answer but the question shown, gives SemResposta.
         t.perguntaVisivel = false; t.perguntaRespondida = false; }, FalhaCondicao::Nenhuma},
    {"área cedida igual à do título", [](TelaCondicao& t) { t.areaCessao = QStringLiteral("80,00"); },
     FalhaCondicao::AreaCedidaMaior},
    {"área cedida lida em milhares", [](TelaCondicao& t) {
         // The point is a thousands separator and the comma the decimal one: "1.234,55" reads as
         // 1234.55, just under 1234.56. The comparison is strict, as the case above shows by
         // refusing 80,00 against 80.
         t.areaTitulo = 1234.56; t.areaCessao = QStringLiteral("1.234,55"); }, FalhaCondicao::Nenhuma},
    {"área cedida vazia passa", [](TelaCondicao& t) { t.areaCessao.clear(); }, FalhaCondicao::Nenhuma},
    {"título sem área registrada", [](TelaCondicao& t) { t.areaTitulo.reset(); }, FalhaCondicao::AreaCedidaMaior},
    {"adquirida parcial não compara área", [](TelaCondicao& t) {
         // 90 exceeds the title's 80, yet nothing is reported: under code 3 the area is not
         // compared with this title's.
         t.opcaoCessao = QStringLiteral("3"); t.areaCessao = QStringLiteral("90,00"); }, FalhaCondicao::Nenhuma},
    {"área arrendada maior", [](TelaCondicao& t) {
         // Code 5 needs a holder list, so titularesArrendamento is set to let the check reach the
         // area, where 80.01 is over 80 by the smallest step two decimals allow.
         t.opcaoArrendamento = QStringLiteral("5"); t.titularesArrendamento = true;
         t.areaArrendamento = QStringLiteral("80,01"); }, FalhaCondicao::AreaArrendadaMaior},
    {"área arrendada vazia não é comparada", [](TelaCondicao& t) {
         // The cession tab is switched off because its own area of 20,00 would fail first once the
         // title has no registered area. With the lease area left empty, the missing title area
         // then does not matter.
         t.opcaoArrendamento = QStringLiteral("7"); t.titularesArrendamento = true; t.areaTitulo.reset(); t.abaCessao = false; },
     FalhaCondicao::Nenhuma},
};
// clang-format on

} // namespace

// The macro specialises a Qt template, so it must stand at global scope, outside the unnamed
// namespace, with the type's full name, and before the first addColumn or QFETCH that uses the
// type.
Q_DECLARE_METATYPE(zev::direitos::FalhaCondicao)
Q_DECLARE_METATYPE(zev::direitos::SituacaoIdTitular)

class TstCessaoArrendamento : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> m_programa;

private Q_SLOTS:
    // Qt Test calls init before each test function and again before each data row, so no case sees
    // rows another one wrote. The titles go in after the program is set up, and the tests below
    // count on them being there.
    void init()
    {
        // The member lives as long as the test object, hence a pointer that can be refilled for
        // each row.
        m_programa = std::make_unique<ProgramaTeste>();
        titulos();
    }
    // Qt Test runs this after a failed row too. Emptying the pointer here matters because
    // make_unique builds the new object before the old one is released: without the reset, two
    // ProgramaTeste would exist at once during the next init.
    void cleanup() { m_programa.reset(); }

    // A slot ending in _data feeds the slot of the same name and is not a test by itself. Renaming
    // one without the other leaves the test without its columns, and QFETCH then fails.
    void gravacao_data();
    void gravacao();
    void primeiraLinhaDaTabela();
    void inclusaoDeTituloJaGravadoRecusada();
    void alteracaoSubstituiTudo();
    void falhaNaAlteracaoDeixaComoEstava();
    void exclusao();
    void leitura();
    void listasDeTitulos();
    void listaDaTela();
    void siglaMarcasEArea();
    void rotinasDoCpfCnpj_data();
    void rotinasDoCpfCnpj();
    void idDigitado_data();
    void idDigitado();
    void critica_data();
    void critica();
    void descricaoDasFalhas();
};

void TstCessaoArrendamento::gravacao_data()
{
    // Only the index travels through the data table; the case itself, with its function member,
    // stays in kGravacoes. The column type must match QFETCH's exactly, which is why the loop
    // counts in int.
    QTest::addColumn<int>("caso");
    for (int i = 0; i < int(std::size(kGravacoes)); ++i)
        QTest::newRow(kGravacoes[i].nome) << i;
}

void TstCessaoArrendamento::gravacao()
{
    QFETCH(int, caso);
    const CasoGravacao& c = kGravacoes[caso];
    defineResposta(c.titulo, c.respostaAntes);
    const QStringList outro = condicoes(kOutroRelatorio);
    // -1 cannot be a count of rows, so a save that never sets it fails the comparison below.
    int escritas = -1;
    QSqlError erro;
    QVERIFY2(IncluiCondicaoTitularidade(kRelatorio, processo(c.titulo), c.dados(), escritas, &erro),
             qPrintable(erro.text()));
    // The whole report is compared, not only the saved title, so a row written under the wrong
    // title shows up as well.
    QCOMPARE(condicoes(), c.esperadas);
    QCOMPARE(escritas, c.esperadas.size());
    QCOMPARE(resposta(c.titulo), c.respostaDepois);
    QCOMPARE(condicoes(kOutroRelatorio), outro);
    // The other report's answer is checked separately because it lives in the characterization
    // table, which condicoes() rows do not show.
    QCOMPARE(resposta(c.titulo, kOutroRelatorio), QStringLiteral("<null>"));
}

void TstCessaoArrendamento::primeiraLinhaDaTabela()
{
    // This removes the other report's IdTitular 7 too, so there is no largest id to count on from.
    // The numbering must then begin at 1, giving 1, 2 and 3 for the three holders.
    executa(Conexao(), QStringLiteral("DELETE FROM tb_VELM_Minerador_Cessao_Arrendamento"));
    m_programa->reinicia();
    DadosCondicao d;
    d.cessao = aba("1", {kJoao, kMaria, kEmpresa});
    int escritas = 0;
    QVERIFY(IncluiCondicaoTitularidade(kRelatorio, processo(kCedido), d, escritas));
    QCOMPARE(escritas, 3);
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT IdTitular FROM tb_VELM_Minerador_Cessao_Arrendamento ORDER BY 1")),
             (QStringList{"1", "2", "3"}));
}

// A title of the report that has rows already keeps them as they are: an insert writes no holder twice. The
// same numbers stored by another report are no obstacle.
void TstCessaoArrendamento::inclusaoDeTituloJaGravadoRecusada()
{
    // The rows already stored are the very ones the save below offers, so a second copy of them
    // would be seen at once in the comparison with antes.
    condicao(kCedido, QStringLiteral("1"), 20, kCpf1, QStringLiteral("JOÃO"));
    condicao(kCedido, QStringLiteral("1"), 21, kCpf2, QStringLiteral("MARIA SOUZA"));
    const QStringList antes = condicoes();
    DadosCondicao d;
    d.cessao = aba("1", {kJoao, {kCpf2, QStringLiteral("MARIA SOUZA")}});
    int escritas = -1;
    QSqlError erro;
    // The refusal is not an error: the call returns true and reports 0 rows. A caller that has to
    // know whether anything was stored must look at the count, not at the return value.
    QVERIFY2(IncluiCondicaoTitularidade(kRelatorio, processo(kCedido), d, escritas, &erro), qPrintable(erro.text()));
    QCOMPARE(escritas, 0);
    QCOMPARE(condicoes(), antes);

    DadosCondicao ambos;
    ambos.arrendamento = aba("6", {kJoao});
    // This title has no row in the report worked on but has one in the other report, so a search
    // for existing rows that ignored the report's key would wrongly give 0 here.
    QVERIFY(IncluiCondicaoTitularidade(kRelatorio, processo(kAmbos), ambos, escritas));
    QCOMPARE(escritas, 1);
    QCOMPARE(condicoes().size(), antes.size() + 1);
}

void TstCessaoArrendamento::alteracaoSubstituiTudo()
{
    // Ids 20 to 22 are far above the other report's 7 on purpose: numbering before the delete
    // would give 23 onwards, and the expected 8, 9 and 10 tell the two orders apart.
    condicao(kAmbos, QStringLiteral("1"), 20, kCpf1, QStringLiteral("JOÃO"));
    condicao(kAmbos, QStringLiteral("1"), 21, kCnpj1, QStringLiteral("MINERADORA ALFA"));
    condicao(kAmbos, QStringLiteral("6"), 22, kCnpj2, QStringLiteral("BETA"));
    defineResposta(kAmbos, QStringLiteral("S"));
    // Not const, because replace() further down edits the first string in place to build the
    // expected row.
    QStringList outro = condicoes(kOutroRelatorio);

    // The rows are numbered again after the old ones went, from the largest id left in the table (the other
    // report's 7); the names given reach the person tables, and the other
    // report's holder of the same id: one person, one name.
    DadosCondicao d;
    d.cessao = aba("1", {kJoao, {kCpf2, QStringLiteral("MARIA S. SOUZA")}});
    // Moving the lease from code 6 to code 5 also ends the stored "S": the answer is expected to
    // be null afterwards, as for any lease code tried here other than 4.
    d.arrendamento = aba("5", {{kCnpj2, QStringLiteral("BETA MINERAÇÃO")}}, QString(), "5,00");
    int escritas = 0;
    QSqlError erro;
    QVERIFY2(AlteraCondicaoTitularidade(kRelatorio, processo(kAmbos), d, escritas, &erro), qPrintable(erro.text()));
    QCOMPARE(escritas, 3);
    QCOMPARE(condicoes(), (QStringList{"000303/2007|1|8|<null>|<null>|<null>|<null>|123.456.789-09|JOÃO",
                                       "000303/2007|1|9|<null>|<null>|<null>|<null>|987.654.321-00|MARIA S. SOUZA",
                                       "000303/2007|5|10|<null>|5|<null>|<null>|33.444.555/0001-81|BETA MINERAÇÃO"}));
    QCOMPARE(resposta(kAmbos), QStringLiteral("<null>"));
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT Nome FROM tb_Responsavel_ZEV WHERE ResponsavelZevCPF = ?"), {kCpf2}),
             QStringList{"MARIA S. SOUZA"});
    QCOMPARE(condicoes(kOutroRelatorio),
             QStringList{outro.first().replace(QStringLiteral("BETA LTDA"), QStringLiteral("BETA MINERAÇÃO"))});
}

void TstCessaoArrendamento::falhaNaAlteracaoDeixaComoEstava()
{
    // State to be restored: one row on each tab, an answer, and a name in the person table. The
    // change below touches each of these, so each is compared afterwards.
    condicao(kAmbos, QStringLiteral("1"), 20, kCpf1, QStringLiteral("JOÃO"));
    condicao(kAmbos, QStringLiteral("4"), 21, kCpf2, QStringLiteral("MARIA SOUZA"));
    defineResposta(kAmbos, QStringLiteral("S"));
    const QStringList antes = condicoes();
    // In SQLite, RAISE(ABORT) undoes only the statement that failed and leaves the transaction
    // open with its earlier work. Getting the old rows back therefore depends on the change
    // rolling back its own transaction. Being a TEMP trigger, it belongs to the connection and not
    // to the stored schema.
    ProgramaTeste::executa(
        QStringLiteral("CREATE TEMP TRIGGER falha BEFORE INSERT ON tb_VELM_Minerador_Cessao_Arrendamento "
                       "WHEN NEW.NomeTitular = 'FALHA' BEGIN SELECT RAISE(ABORT, 'falha injetada'); END"));

    // The second holder fails after the old rows were deleted and the first holder's name propagated.
    DadosCondicao d;
    // The order of the holders matters: the first must succeed with a changed name, so that there
    // is something to undo when the second one hits the trigger.
    d.cessao = aba("1", {{kCpf2, QStringLiteral("OUTRA MARIA")}, {kCnpj1, QStringLiteral("FALHA")}});
    d.arrendamento = aba("6", {kJoao});
    int escritas = 0;
    QSqlError erro;
    QVERIFY(!AlteraCondicaoTitularidade(kRelatorio, processo(kAmbos), d, escritas, &erro));
    // The trigger's own text must reach the caller, which also shows that the failure was the
    // injected one and not some earlier refusal.
    QVERIFY(erro.text().contains(QStringLiteral("falha injetada")));
    QCOMPARE(condicoes(), antes);
    QCOMPARE(resposta(kAmbos), QStringLiteral("S"));
    // The name kept in the person table has to go back together with the rows; otherwise a failed
    // save would leave the holder renamed.
    QCOMPARE(LinhasComNulo(QStringLiteral("SELECT Nome FROM tb_Responsavel_ZEV WHERE ResponsavelZevCPF = ?"), {kCpf2}),
             QStringList{"MARIA SOUZA"});
}

void TstCessaoArrendamento::exclusao()
{
    condicao(kAmbos, QStringLiteral("1"), 20, kCpf1, QStringLiteral("JOÃO"));
    condicao(kAmbos, QStringLiteral("4"), 21, kCpf2, QStringLiteral("MARIA"));
    // A second title of the same report, holding the same person as the first: its row must
    // remain, with its id 22 unchanged.
    condicao(kCedido, QStringLiteral("0"), 22, kCpf1, QStringLiteral("JOÃO"));
    defineResposta(kAmbos, QStringLiteral("N"));
    const QStringList outro = condicoes(kOutroRelatorio);
    int excluidas = 0;
    QVERIFY(ExcluiCondicaoTitularidade(kRelatorio, processo(kAmbos), excluidas));
    QCOMPARE(excluidas, 2);
    QCOMPARE(condicoes(), QStringList{"000202/2006|0|22|<null>|<null>|<null>|<null>|123.456.789-09|JOÃO"});
    // Deleting the condition clears the answer along with the rows, so the "N" set above may not
    // linger.
    QCOMPARE(resposta(kAmbos), QStringLiteral("<null>"));
    QCOMPARE(condicoes(kOutroRelatorio), outro);
    // A title without rows deletes nothing, and says so.
    QVERIFY(ExcluiCondicaoTitularidade(kRelatorio, processo(kAmbos), excluidas));
    // excluidas still held 2 from the first call, so 0 shows that the count is set even when
    // nothing matches. The call itself returns true.
    QCOMPARE(excluidas, 0);
}

void TstCessaoArrendamento::leitura()
{
    // Rows come back in the order they were written; a code that is no number reads as a cession; dates
    // read as stored or as day/month/year text.
    condicao(kAmbos, QStringLiteral("5"), 31, kCnpj1, QStringLiteral("ALFA"),
             {{QStringLiteral("AverbacaoDOU"), QStringLiteral("2008-03-10")},
              {QStringLiteral("PrazoArrendamento"), QStringLiteral("31/12/2012")},
              {QStringLiteral("ExtensaoArea"), 12.5}});
    // Inserted second but with the lower id, 30 against 31. It is expected first in the list, so
    // the order read back follows IdTitular and not the moment of insertion.
    condicao(kAmbos, QStringLiteral("5"), 30, kCpf1, QStringLiteral("JOÃO"));
    condicao(kAmbos, QStringLiteral("x"), 32, kCpf2, QStringLiteral("MARIA"),
             {{QStringLiteral("VELMOrigem"), QStringLiteral("001.234/2005")}});
    // Code 9 is a number outside both tabs' ranges: its holder turns up in neither list below,
    // unlike the holder under "x", which goes to the cession.
    condicao(kAmbos, QStringLiteral("9"), 33, kCnpj2, QStringLiteral("FORA"));
    defineResposta(kAmbos, QStringLiteral("S"));

    CondicaoTitulo c;
    QVERIFY(LeCondicaoTitularidade(kRelatorio, processo(kAmbos), c));
    QVERIFY(c.cessao && c.arrendamento);
    QCOMPARE(c.cessao->codigo, QStringLiteral("x"));
    QCOMPARE(c.cessao->origem, QStringLiteral("001.234/2005"));
    QCOMPARE(c.cessao->titulares, (QList<TitularCondicao>{{kCpf2, QStringLiteral("MARIA")}}));
    QCOMPARE(c.arrendamento->codigo, QStringLiteral("5"));
    QCOMPARE(c.arrendamento->titulares,
             (QList<TitularCondicao>{{kCpf1, QStringLiteral("JOÃO")}, {kCnpj1, QStringLiteral("ALFA")}}));
    // The first row written gives the tab's fields.
    QVERIFY(!c.arrendamento->averbacaoDOU);
    // Row 31 does hold a date, a term and an area, but row 30 comes first and has none. The fields
    // are taken from that one row and are not filled in from later ones.
    QVERIFY(!c.arrendamento->extensaoArea);
    QCOMPARE(c.respostaDadosVELM, QStringLiteral("S"));

    // With row 30 gone, row 31 becomes the first and its fields appear: the DOU date stored as
    // 2008-03-10 and the term stored as 31/12/2012 both read as dates.
    executa(Conexao(), QStringLiteral("DELETE FROM tb_VELM_Minerador_Cessao_Arrendamento WHERE IdTitular = 30"));
    QVERIFY(LeCondicaoTitularidade(kRelatorio, processo(kAmbos), c));
    // value_or turns a missing value into an invalid date, so the comparison fails cleanly where
    // reading an empty optional would not.
    QCOMPARE(c.arrendamento->averbacaoDOU.value_or(QDate()), QDate(2008, 3, 10));
    QCOMPARE(c.arrendamento->prazo.value_or(QDate()), QDate(2012, 12, 31));
    QCOMPARE(c.arrendamento->extensaoArea.value_or(0), 12.5);

    // The same variable is read into again, so this also shows that a title without rows clears
    // both tabs left from the previous read. The null answer comes back as an empty string.
    QVERIFY(LeCondicaoTitularidade(kRelatorio, processo(kArrendado), c));
    QVERIFY(!c.cessao && !c.arrendamento);
    QCOMPARE(c.respostaDadosVELM, QString());
}

void TstCessaoArrendamento::listasDeTitulos()
{
    // The flag picks between all leased or ceded titles and those that still have no stored
    // condition.
    const auto lista = [](bool semCondicao) {
        const ConsultaLista consulta = ConsultaTitulosArrendadosCedidos(kRelatorio, semCondicao);
        return LinhasComNulo(consulta.sql, consulta.valores);
    };
    // A title in two characterization rows (another base year's) is listed once.
    executa(Conexao(), QStringLiteral("INSERT INTO tb_Minerador (MineradorCPF_CNPJ, AnoBaseZev) VALUES (?, '2007')"),
            {kRelatorio.declarante});
    // The last two arguments are the leased and ceded marks: this adds the title again, leased,
    // under base year 2007.
    titulo(RelatorioTeste({kRelatorio.declarante, QStringLiteral("2007")}), kArrendado, 2, 100, 1, 0);
    QCOMPARE(lista(false), (QStringList{kArrendado, kCedido, kAmbos}));
    // Storing a condition takes the title out of the first list only; the full list must still
    // hold it.
    condicao(kCedido, QStringLiteral("0"), 20, kCpf1, QStringLiteral("JOÃO"));
    QCOMPARE(lista(true), (QStringList{kArrendado, kAmbos}));
    QCOMPARE(lista(false), (QStringList{kArrendado, kCedido, kAmbos}));
}

void TstCessaoArrendamento::listaDaTela()
{
    // Titles added out of order: an earlier year under a greater number, and the same number in an earlier year.
    const RelatorioTeste r(kRelatorio);
    // Against the titles already there, the expected order is 101/2005, 150/2004, 303/2006,
    // 303/2007: the number decides first and the year only breaks ties. Sorting by year would put
    // 150/2004 at the top.
    const QString outroAno = QStringLiteral("000.303/2006");
    const QString anoAnterior = QStringLiteral("000.150/2004");
    titulo(r, outroAno, 2, 10, 0, 1);
    titulo(r, anoAnterior, 2, 10, 1, 0);
    for (const QString& t : {outroAno, kAmbos, anoAnterior, kArrendado, kNenhum})
        condicao(t, QStringLiteral("0"), 20, kCpf1, QStringLiteral("JOÃO"));
    // A title with two holders is listed once; the ceded title has no stored condition, the title marked
    // neither leased nor ceded is left out.
    condicao(kAmbos, QStringLiteral("1"), 99, kCpf2, QStringLiteral("MARIA"));
    // Each title above was stored with code 0, a cession code, yet the leased ones are listed as
    // "Arrendamento": the text follows the two marks, not the stored code.
    const QString colunas = QStringLiteral("VELM, CondicaoTitularidade, VELMArrendado, VELMCedido");
    QCOMPARE(LinhasDosGrupos(ConsultaListaCondicoes(kRelatorio), colunas),
             (QStringList{"000.101/2005|Arrendamento|1|0", "000.150/2004|Arrendamento|1|0", "000.303/2006|Cessão|0|1",
                          "000.303/2007|Cessão e Arrendamento|1|1"}));
    // The other report's stored lease of the same title lists it there alone.
    QCOMPARE(LinhasDosGrupos(ConsultaListaCondicoes(kOutroRelatorio), colunas),
             QStringList{"000.303/2007|Cessão e Arrendamento|1|1"});
}

void TstCessaoArrendamento::siglaMarcasEArea()
{
    // Two answers in one call: the return value says whether the read worked, the optional whether
    // the title was found. The second read reuses the variable, so it must also empty the "PL"
    // left by the first.
    std::optional<QString> sigla;
    QVERIFY(SiglaDoTitulo(kRelatorio, processo(kArrendado), sigla));
    QCOMPARE(sigla.value_or(QString()), QStringLiteral("PL"));
    QVERIFY(SiglaDoTitulo(kRelatorio, processo(QStringLiteral("999.999/2001")), sigla));
    QVERIFY(!sigla);

    std::optional<MarcasTitulo> marcas;
    QVERIFY(MarcasDoTitulo(kRelatorio, processo(kAmbos), marcas));
    QVERIFY(marcas && marcas->arrendado && marcas->cedido);
    QVERIFY(MarcasDoTitulo(kRelatorio, processo(kCedido), marcas));
    QVERIFY(marcas && !marcas->arrendado && marcas->cedido);
    // A situation the catalogue lacks gives no marks.
    executa(Conexao(),
            QStringLiteral("UPDATE tb_VELM_Minerador_Caracterizacao_Operacional SET IdCaracterizacaoOperacional = 99 "
                           "WHERE VELM = ?"),
            {velm(kCedido)});
    // The read succeeds and empties marcas, which held the same title's marks a moment before. No
    // marks is thus a different result from both marks being false.
    QVERIFY(MarcasDoTitulo(kRelatorio, processo(kCedido), marcas));
    QVERIFY(!marcas);

    std::optional<double> area;
    QVERIFY(AreaDoTitulo(kRelatorio, processo(kAmbos), area));
    QCOMPARE(area.value_or(0), 80.0);
    // A null area must stay distinct from zero. The save check relies on it: a ceded area against
    // a title without one is refused as too large.
    executa(Conexao(), QStringLiteral("UPDATE tb_VELM_Minerador SET Area = NULL WHERE VELM = ?"), {velm(kAmbos)});
    QVERIFY(AreaDoTitulo(kRelatorio, processo(kAmbos), area));
    QVERIFY(!area);
}

// clang-format off
void TstCessaoArrendamento::rotinasDoCpfCnpj_data()
{
    // Two validators run on the same text. Where the columns differ, the screen's routine and the
    // shared one are meant to disagree, so one cannot stand in for the other.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("proprio");      // the screen's routine
    QTest::addColumn<bool>("compartilhado"); // the shared one, where the two differ on purpose
    QTest::newRow("CPF válido")             << "12345678909"    << true  << true;
    QTest::newRow("CPF de 1º dígito errado") << "12345678919"   << false << false;
    QTest::newRow("CPF de 2º dígito errado") << "12345678908"   << false << false;
    // Equal digits satisfy the check-digit sums: weights 10 to 2 add up to 54, and 540 mod 11 is
    // 1; weights 11 to 2 add up to 65, and 650 mod 11 is 1. The screen's routine stops at the
    // sums, while the shared one refuses the number.
    QTest::newRow("CPF de onze iguais")     << "11111111111"    << true  << false;
    QTest::newRow("CPF curto")              << "1234567890"     << false << false;
    QTest::newRow("CNPJ válido")            << "11444777000161" << true  << true;
    QTest::newRow("CNPJ de 1º dígito errado") << "11444777000171" << false << false;
    QTest::newRow("CNPJ de 2º dígito errado") << "11444777000160" << false << false;
    // The disagreement runs the other way for a CNPJ of zeros, refused by the screen's routine and
    // accepted by the shared one.
    QTest::newRow("CNPJ de zeros")          << "00000000000000" << false << true;
    QTest::newRow("CNPJ formatado")         << "11.444.777/0001-61" << false << false;
}
// clang-format on

void TstCessaoArrendamento::rotinasDoCpfCnpj()
{
    QFETCH(QString, texto);
    QFETCH(bool, proprio);
    QFETCH(bool, compartilhado);
    // Length picks the routine. Ten digits go to the CPF side so that the short number tests the
    // CPF length rule; the formatted CNPJ, 18 characters long, goes to the CNPJ side.
    const bool cpf = texto.size() == 11 || texto.size() == 10;
    QCOMPARE(cpf ? terceiros::FU_ValidaCPF(texto) : terceiros::FU_ValidaCGC(texto), proprio);
    QCOMPARE(cpf ? ValidaCPF(texto) : ValidaCNPJ(texto), compartilhado);
}

// clang-format off
void TstCessaoArrendamento::idDigitado_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<SituacaoIdTitular>("situacao");
    QTest::addColumn<QString>("formatado");
    // Empty text counts as not being digits, so an empty box and an already formatted id share one
    // result, and neither is treated as a wrong number.
    QTest::newRow("vazio")        << ""                   << SituacaoIdTitular::NaoDigitos      << "";
    QTest::newRow("formatado")    << "123.456.789-09"     << SituacaoIdTitular::NaoDigitos      << "";
    QTest::newRow("CPF")          << "12345678909"        << SituacaoIdTitular::Formatado       << "123.456.789-09";
    QTest::newRow("CNPJ")         << "11444777000161"     << SituacaoIdTitular::Formatado       << "11.444.777/0001-61";
    // The digits 123456789 call for 09 at the end, so only the second check digit is wrong here,
    // and the length is right.
    QTest::newRow("CPF errado")   << "12345678900"        << SituacaoIdTitular::DigitoInvalido  << "";
    QTest::newRow("zeros")        << "00000000000000"     << SituacaoIdTitular::DigitoInvalido  << "";
    QTest::newRow("doze dígitos") << "123456789012"       << SituacaoIdTitular::TamanhoInvalido << "";
}
// clang-format on

void TstCessaoArrendamento::idDigitado()
{
    QFETCH(QString, texto);
    QFETCH(SituacaoIdTitular, situacao);
    QFETCH(QString, formatado);
    QString saida;
    // saida is filled only when the id is valid; in the other situations it stays empty, and the
    // caller has nothing to put back in the box.
    QCOMPARE(VerificaIdTitular(texto, saida), situacao);
    QCOMPARE(saida, formatado);
    // A formatted id comes back to its digits when its box is entered, and is valid in a holder list.
    if (!formatado.isEmpty()) {
        // Formatting and stripping must undo each other exactly: 12345678909 becomes
        // 123.456.789-09 and then 12345678909 again.
        QCOMPARE(DigitosIdFormatado(formatado).value_or(QString()), texto);
        QVERIFY(IdTitularValido(formatado));
    }
}

void TstCessaoArrendamento::critica_data()
{
    QTest::addColumn<int>("caso");
    for (int i = 0; i < int(std::size(kCriticas)); ++i)
        QTest::newRow(kCriticas[i].nome) << i;
}

void TstCessaoArrendamento::critica()
{
    QFETCH(int, caso);
    // A new valid screen for each row, so a field spoiled by one case cannot decide the result of
    // the next.
    TelaCondicao t = telaValida();
    kCriticas[caso].muda(t);
    QCOMPARE(CriticaCondicao(t), kCriticas[caso].falha);
}

void TstCessaoArrendamento::descricaoDasFalhas()
{
    using platform::vbCritical;
    using platform::vbInformation;
    // Shortens the lookups below, which sample the descriptions of some failures and not of all of
    // them.
    const auto d = [](FalhaCondicao f) { return DescreveFalhaCondicao(f); };
    QCOMPARE(d(FalhaCondicao::DeclaranteArrendamento).mensagem,
             QStringLiteral("O CPF/CNPJ não pode ser o mesmo do minerador declarante."));
    QCOMPARE(d(FalhaCondicao::DeclaranteArrendamento).icone, int(vbInformation));
    QCOMPARE(d(FalhaCondicao::DeclaranteArrendamento).esvazia, QStringLiteral("txtCPF_CNPJArrendamento"));
    // -1 stands for no tab, where 0 is the cession and 1 the lease. It applies here although the
    // box named above belongs to the lease.
    QCOMPARE(d(FalhaCondicao::DeclaranteArrendamento).aba, -1);
    // A missing option marks a group of controls together, eight of them for the lease, where
    // other failures concern a single box.
    QCOMPARE(d(FalhaCondicao::SemOpcaoArrendamento).marcados.size(), 8);
    QCOMPARE(d(FalhaCondicao::SemOpcaoArrendamento).aba, 1);
    QCOMPARE(d(FalhaCondicao::SemResposta).aba, -1);
    QCOMPARE(d(FalhaCondicao::AreaCedidaMaior).mensagem,
             QStringLiteral("A extensão da área cedida deve ser menor que a informada em Caracterização Legal."));
    QCOMPARE(d(FalhaCondicao::AreaArrendadaMaior).mensagem,
             QStringLiteral("A extensão da área arrendada deve ser menor que a informada em Caracterização Legal."));
    QVERIFY(d(FalhaCondicao::AreaArrendadaMaior).seleciona);
    QCOMPARE(d(FalhaCondicao::PrazoArrendamento).mensagem, QStringLiteral("Data inválida."));
    QCOMPARE(d(FalhaCondicao::PrazoArrendamento).icone, int(vbCritical));
    QCOMPARE(d(FalhaCondicao::OrigemIncompleta).mensagem, QStringLiteral("VELM inválido."));
    QCOMPARE(d(FalhaCondicao::OrigemAnoInvalido).mensagem, QStringLiteral("Ano VELM inválido."));
    // A title neither leased nor ceded is not a field left empty: nothing is marked.
    QCOMPARE(d(FalhaCondicao::SemAbaHabilitada).mensagem,
             QStringLiteral("Este VELM não está arrendado nem cedido na Caracterização Operacional: não há condição "
                            "de titularidade a gravar."));
    QCOMPARE(d(FalhaCondicao::SemAbaHabilitada).marcados, QStringList());
}

QTEST_MAIN(TstCessaoArrendamento)
#include "tst_cessaoarrendamento.moc"
