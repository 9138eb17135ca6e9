// The road of a mineral-water bottler: a new report, the registration chapter, its water title, the bottling
// complex with its well, classification, technician, movement, CFEM, market, cost, labour, investments, machines
// and inputs, and the energy matrix; the totals checked on the screens and in the summary against hand-computed
// ones; the program closed and started again with everything back, the checks until no error remains, the
// delivery read back by cabextract and the sqlite3 shell, a backup, a change and the restore that undoes it, and
// the import of the delivered report into a new installation.
#include "Agua.h"
#include "Cadastro.h"
#include "Entrega.h"
#include "Usuario.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

using namespace zev;
using namespace zev::estrada;

namespace {

const Declarante kDeclarante{QStringLiteral("98765432000198"), QStringLiteral("98.765.432/0001-98"),
                             QStringLiteral("AGUAS DA SERRA AZUL LTDA"), QStringLiteral("MG"),
                             QStringLiteral("Caxambu")};
const Pessoa kRepresentante{QStringLiteral("24681357928"), QStringLiteral("246.813.579-28"),
                            QStringLiteral("CARLOS FONTES")};
const Pessoa kResponsavel{QStringLiteral("13579246828"), QStringLiteral("135.792.468-28"),
                          QStringLiteral("RENATA BRANDAO")};
const Envasadora kEnvasadora{QStringLiteral("FONTE SERRA AZUL"), QStringLiteral("MG - Caxambu"),
                             QStringLiteral("POCO 1"), QStringLiteral("12345678909"), QStringLiteral("PAULO HIDRO")};
const QString kInformacao = QStringLiteral("água mineral fluoretada envasada em Caxambu");

Titulo titulo()
{
    Titulo t;
    t.digitos = QStringLiteral("8312151998");
    t.processo = QStringLiteral("831.215/1998");
    t.diploma = QStringLiteral("Portaria de Lavra");
    t.descricaoDiploma = QStringLiteral("Portaria de Lavra - PL");
    t.area = QStringLiteral("48,50");
    t.numero = QStringLiteral("PL-412");
    t.dou = QStringLiteral("12031999");
    t.substancias = {QStringLiteral("ÁGUA MINERAL")};
    t.municipios = {{QStringLiteral("MG"), QStringLiteral("Caxambu")}};
    t.situacao = QStringLiteral("Em atividade");
    return t;
}

} // namespace

class TstEstradaAgua : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void estrada();
};

void TstEstradaAgua::estrada()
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
        CadastraComplexo(u, kEnvasadora, titulo());
        CadastraFonte(u, kEnvasadora, titulo());
        ClassificaFonte(u, kEnvasadora);
        CadastraTecnicoAgua(u, kEnvasadora);
        MovimentaAgua(u, kEnvasadora);
        ProjetaAgua(u, kEnvasadora);
        CfemAgua(u, kEnvasadora);
        MercadoAgua(u, kEnvasadora);
        CustoAgua(u, kEnvasadora);
        MaoObraAgua(u, kEnvasadora);
        InvestimentoAgua(u, kEnvasadora);
        ItensAgua(u, kEnvasadora);
        MatrizEnergeticaAgua(u, kEnvasadora);
        u.fechaTela();
        Igual(Erros(VerificaPendencias(u)), QStringList{}, QStringLiteral("the checks' errors"));

        // Started again, the program shows everything as it was stored.
        u.saiDoPrograma();
        u.iniciaPrograma();
        AbreRelatorio(u, kDeclarante, QStringLiteral("2008"));
        ConfereCadastro(u, kDeclarante, kRepresentante, kResponsavel, {titulo()});
        ConfereAgua(u, kEnvasadora, titulo());

        Igual(Erros(VerificaPendencias(u)), QStringList{}, QStringLiteral("the checks' errors after the restart"));
        // The summary's figures are the screens': 960.000 l sold for R$ 468.000,00, 7.675,20 of CFEM paid, 2 + 14 + 3
        // and 2 + 15 + 3 workers, R$ 195.000,00 invested and 200.000,00 forecast.
        const QStringList resumo = Resumo(u);
        const QList<std::pair<QString, QString>> itens = {
            {QStringLiteral("Quantidade de processos VELM declarados"), QStringLiteral("1")},
            {QStringLiteral("Quantidade de complexos de envase/balneários cadastrados"), QStringLiteral("1")},
            {QStringLiteral("Quantidade de captações/fontes"), QStringLiteral("1")},
            {QStringLiteral("Produção total envasada vendida - (L)"), QStringLiteral("960.000")},
            {QStringLiteral("Valor total da produção envasada vendida - (R$)"), QStringLiteral("468.000,00")},
            {QStringLiteral("Custos unitários (por uso/destinação da água)"), QStringLiteral("0,4300 R$/Litro")},
            {QStringLiteral("CFEM total recolhida - (R$)"), QStringLiteral("7.675,20")},
            {QStringLiteral("Mão de obra total no 1º semestre"), QStringLiteral("19")},
            {QStringLiteral("Mão de obra total no 2º semestre"), QStringLiteral("20")},
            {QStringLiteral("Investimentos totais realizados no ano-base - (R$)"), QStringLiteral("195.000,00")},
            {QStringLiteral("Investimentos totais projetados para os próximos 03 anos - (R$)"),
             QStringLiteral("200.000,00")}};
        for (const auto& [legenda, valor] : itens) {
            Igual(ItemResumo(resumo, legenda), valor, QStringLiteral("the summary's ") + legenda);
            u.contaConferencia();
        }

        const Entrega e = EntregaCopiaEImporta(u, {kDeclarante, kRepresentante, {titulo()}, kInformacao});
        qInfo("delivery: %d report tables compared, %d with rows, %d rows; %d shared tables",
              e.comparacao.tabelasDoRelatorio, e.comparacao.tabelasComLinhas, e.comparacao.linhasDoRelatorio,
              e.comparacao.outrasTabelas);
    } catch (const Recusa& r) {
        QFAIL(r.what());
    }
    qInfo("road of the bottler: %d screens, %d comparisons, %lld ms", u.telasAbertas(), u.conferencias(),
          relogio.elapsed());
}

QTEST_MAIN(TstEstradaAgua)
#include "tst_estradaagua.moc"
