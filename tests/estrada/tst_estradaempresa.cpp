// The road of a mining company: a new report, the registration chapter with the company's composition, its title,
// the iron mine whose ore is sold and transferred to the company's own plant, and the whole plant chapter; the
// totals checked on the screens and in the summary against hand-computed ones; the program closed and started again
// with everything back, the checks until no error remains, the delivery read back by cabextract and the sqlite3
// shell, a backup, a change and the restore that undoes it, and the import of the delivered report into a new
// installation.
#include "Agrupamentos.h"
#include "Cadastro.h"
#include "Entrega.h"
#include "Lavra.h"
#include "Usina.h"
#include "Usuario.h"

#include <QElapsedTimer>
#include <QTest>

#include <tuple>

using namespace zev;
using namespace zev::estrada;

namespace {

// The number is held twice, as the bare digits 12345678000195 and as the punctuated
// 12.345.678/0001-95. The two must describe the same number, so change them together.
const Declarante kDeclarante{QStringLiteral("12345678000195"), QStringLiteral("12.345.678/0001-95"),
                             QStringLiteral("MINERACAO SERRA DO PICO S.A."), QStringLiteral("MG"),
                             QStringLiteral("Itabira")};
const Pessoa kRepresentante{QStringLiteral("98765432100"), QStringLiteral("987.654.321-00"),
                            QStringLiteral("ANTONIO FERREIRA")};
const Pessoa kResponsavel{QStringLiteral("13579246828"), QStringLiteral("135.792.468-28"),
                          QStringLiteral("RENATA BRANDAO")};
// The third value, the ore's name, is repeated inside the summary subject that the test builds
// further down. Changing it here alone makes the lookups by that subject miss their lines.
const Mineradora kMineradora{
    QStringLiteral("MINA DO PICO"),
    QStringLiteral("MG - Itabira"),
    QStringLiteral("Minério de Ferro Hematítico"),
    QStringLiteral("USINA DO PICO"),
    {QStringLiteral("12345678909"), QStringLiteral("123.456.789-09"), QStringLiteral("PAULO GEOLOGO")}};
// This text goes in through the information screen and is handed over again for the delivery step,
// so both uses read one constant and cannot drift apart.
const QString kInformacao = QStringLiteral("minério de ferro lavrado em Itabira e beneficiado na usina própria");

// Builds the company's single title afresh on each call, so no caller can alter what a later one
// receives. The process number appears as digits (8302201990) and as 830.220/1990, and the
// municipality is the one that the declarant and the mine name.
Titulo titulo()
{
    Titulo t;
    t.digitos = QStringLiteral("8302201990");
    t.processo = QStringLiteral("830.220/1990");
    t.diploma = QStringLiteral("Portaria de Lavra");
    t.descricaoDiploma = QStringLiteral("Portaria de Lavra - PL");
    t.area = QStringLiteral("980,00");
    t.numero = QStringLiteral("PL-1203");
    t.dou = QStringLiteral("20081992");
    t.substancias = {QStringLiteral("FERRO")};
    t.municipios = {{QStringLiteral("MG"), QStringLiteral("Itabira")}};
    t.situacao = QStringLiteral("Em atividade");
    return t;
}

} // namespace

class TstEstradaEmpresa : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void estrada();
};

// One slot holds the whole road because each step works on what the previous ones left in the same
// installation: the title needs the report, the mine needs the title, and the year's figures need
// the mine and the plant. Split into slots, the later parts would have nothing to open.
void TstEstradaEmpresa::estrada()
{
    QElapsedTimer relogio;
    relogio.start();
    teste::ProgramaTeste programa;
    Usuario u(programa);
    try {
        u.iniciaPrograma();
        NovoRelatorio(u, kDeclarante);
        CadastraDeclarante(u, kDeclarante);
        CadastraComposicao(u);
        CadastraRepresentante(u, kRepresentante);
        CadastraResponsavel(u, kResponsavel);
        CadastraTitulo(u, titulo());
        CaracterizaTitulo(u, titulo());
        CadastraInformacoes(u, kInformacao, QStringLiteral("nenhuma"));
        CadastraMina(u, kMineradora, titulo());
        RecursosMina(u, kMineradora, titulo());
        CadastraTecnicoMina(u, kMineradora);
        CadastraUsina(u, kMineradora);
        AnoDaMineradora(u, kMineradora, titulo());
        // The errors are compared with an empty list rather than counted, so any error text still
        // reported is itself part of the comparison.
        Igual(Erros(VerificaPendencias(u)), QStringList{}, QStringLiteral("the checks' errors"));

        // Started again, the program shows everything as it was stored.
        u.saiDoPrograma();
        // The same programme object is started a second time, so what the screens show from here
        // on must have come from its stored data and not from the first run's memory.
        u.iniciaPrograma();
        AbreRelatorio(u, kDeclarante, QStringLiteral("2008"));
        ConfereCadastro(u, kDeclarante, kRepresentante, kResponsavel, {titulo()});
        ConfereMina(u, kMineradora);
        ConfereUsina(u, kMineradora);
        ConfereAgrupamentos(
            u, {{QStringLiteral("lstMina"), kMineradora.mina}, {QStringLiteral("lstUsina"), kMineradora.usina}},
            QStringLiteral("2.500.000"));

        // The checks run again on the reloaded report, since a value lost or altered in storage
        // could raise an error that the first run did not have.
        Igual(Erros(VerificaPendencias(u)), QStringList{}, QStringLiteral("the checks' errors after the restart"));
        // The summary's figures are the screens', mine and plant added up by hand: CFEM 105.600,00 + 147.840,00,
        // workers 19 + 19 and 20 + 20, investments 195.000,00 + 195.000,00 spent and 200.000,00 + 200.000,00
        // forecast, operations 6.000.000,00 + 8.400.000,00.
        const QStringList resumo = Resumo(u);
        // The subject joins the formatted process number and the ore's name with two spaces on
        // each side of the dash. It has to match the summary's text.
        const QString linha = QStringLiteral("VELM 830.220/1990  -  Minério de Ferro Hematítico");
        // Each entry is a caption, a subject and the expected value, with an empty subject where
        // none is named. The figures hang together: 6.000.000,00 over 120.000 t is R$ 50 a tonne
        // for the raw ore, and 8.400.000,00 over 105.000 t is R$ 80 for the plant's product, so a
        // changed quantity or price on the screens moves several entries at once.
        const QList<std::tuple<QString, QString, QString>> itens = {
            {QStringLiteral("Quantidade total de processos VELM declarados"), QString(), QStringLiteral("1")},
            {QStringLiteral("Quantidade de minas cadastradas"), QString(), QStringLiteral("1")},
            {QStringLiteral("Produção bruta (por processo/minério)"), linha, QStringLiteral("300.000 t")},
            {QStringLiteral("Quantidade de usinas cadastradas"), QString(), QStringLiteral("1")},
            {QStringLiteral("Produção beneficiada (por produto beneficiado)"), QStringLiteral("Sinter feed"),
             QStringLiteral("120.000 t")},
            {QStringLiteral("Custos unitários da lavra (por minério)"), QString(), QStringLiteral("19,5000 R$/t")},
            {QStringLiteral("Custos unitários do beneficiamento (por produto beneficiado)"), QString(),
             QStringLiteral("19,0000 R$/t")},
            {QStringLiteral("Quantidade vendida - bruta (por processo/minério)"), linha, QStringLiteral("120.000 t")},
            {QStringLiteral("Quantidade vendida - beneficiada (por produto beneficiado)"), QString(),
             QStringLiteral("105.000 t")},
            {QStringLiteral("Valor das vendas - bruta - (R$) - (por processo/minério)"), linha,
             QStringLiteral("6.000.000,00")},
            {QStringLiteral("Valor das vendas - beneficiada - (R$) - (por produto beneficiado)"), QString(),
             QStringLiteral("8.400.000,00")},
            {QStringLiteral("Valor total das operações (Bruta + Beneficiada) - (R$)"), QString(),
             QStringLiteral("14.400.000,00")},
            {QStringLiteral("CFEM total recolhida - (R$)"), QString(), QStringLiteral("253.440,00")},
            {QStringLiteral("Mão de obra total no 1º semestre"), QString(), QStringLiteral("38")},
            {QStringLiteral("Mão de obra total no 2º semestre"), QString(), QStringLiteral("40")},
            {QStringLiteral("Investimentos totais realizados no ano-base - (R$)"), QString(),
             QStringLiteral("390.000,00")},
            {QStringLiteral("Investimentos totais projetados para os próximos 03 anos - (R$)"), QString(),
             QStringLiteral("400.000,00")}};
        for (const auto& [legenda, assunto, valor] : itens) {
            // The caption is added to the description, so a mismatch tells which of the entries
            // failed.
            Igual(ItemResumo(resumo, legenda, assunto), valor, QStringLiteral("the summary's ") + legenda);
            u.contaConferencia();
        }

        const Entrega e = EntregaCopiaEImporta(u, {kDeclarante, kRepresentante, {titulo()}, kInformacao});
        qInfo("delivery: %d report tables compared, %d with rows, %d rows; %d shared tables",
              e.comparacao.tabelasDoRelatorio, e.comparacao.tabelasComLinhas, e.comparacao.linhasDoRelatorio,
              e.comparacao.outrasTabelas);
    } catch (const Recusa& r) {
        // QFAIL records the failure and returns from the function it stands in, so the helpers
        // throw a Recusa and the slot turns it into a test failure here, once for the whole road.
        QFAIL(r.what());
    }
    // Printed after a complete run only, because the catch block above returns from the slot.
    qInfo("road of the mining company: %d screens, %d comparisons, %lld ms", u.telasAbertas(), u.conferencias(),
          relogio.elapsed());
}

QTEST_MAIN(TstEstradaEmpresa)
#include "tst_estradaempresa.moc"
