// The road of a natural person who registers: a new report, the registration chapter, the title it holds and what
// the checks then ask, the program closed and started again with everything back, the summary, the delivery file
// read back by cabextract and the sqlite3 shell, a backup, a change and the restore that undoes it, and the import
// of the delivered report into next year's installation.
#include "Cadastro.h"
#include "Entrega.h"
#include "Usuario.h"

#include <QElapsedTimer>
#include <QTest>

using namespace zev;
using namespace zev::estrada;

namespace {

const Declarante kDeclarante{QStringLiteral("11144477735"), QStringLiteral("111.444.777-35"),
                             QStringLiteral("JOAQUIM DAS PEDRAS"), QStringLiteral("MG"), QStringLiteral("Itabira")};
const Pessoa kRepresentante{QStringLiteral("52998224725"), QStringLiteral("529.982.247-25"),
                            QStringLiteral("MARIA DAS PEDRAS")};
const Pessoa kResponsavel{QStringLiteral("39053344705"), QStringLiteral("390.533.447-05"),
                          QStringLiteral("JOSE GEOLOGO")};

// The whole area is leased to a company that mines it and reports the mining: the declarant reports nothing of it.
const Arrendamento kArrendamento{QStringLiteral("11444777000161"), QStringLiteral("AREAL DO VALE LTDA"),
                                 QStringLiteral("10012007"), QStringLiteral("31122012"), false};

const QString kInformacao = QStringLiteral("área arrendada à areal do vale");

Titulo titulo()
{
    Titulo t;
    t.digitos = QStringLiteral("8301102005");
    t.processo = QStringLiteral("830.110/2005");
    t.diploma = QStringLiteral("Registro de Licenciamento s/ PAE");
    t.descricaoDiploma = QStringLiteral("Registro de Licenciamento s/ PAE - LICE");
    t.area = QStringLiteral("50");
    t.numero = QStringLiteral("LIC-17");
    t.dou = QStringLiteral("15062006");
    t.validade = QStringLiteral("15062011");
    t.substancias = {QStringLiteral("AREIA")};
    t.municipios = {{QStringLiteral("MG"), QStringLiteral("Itabira")}};
    t.situacao = QStringLiteral("Em atividade");
    t.arrendado = true;
    return t;
}

} // namespace

class TstEstradaCadastro : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void estrada();
};

void TstEstradaCadastro::estrada()
{
    QElapsedTimer relogio;
    relogio.start();
    teste::ProgramaTeste programa;
    Usuario u(programa);
    try {
        u.iniciaPrograma();
        NovoRelatorio(u, kDeclarante);
        CadastraDeclarante(u, kDeclarante);
        CadastraRepresentante(u, kRepresentante);
        CadastraResponsavel(u, kResponsavel);
        CadastraTitulo(u, titulo());
        CaracterizaTitulo(u, titulo());
        CadastraInformacoes(u, kInformacao, QStringLiteral("nenhuma"));
        // The checks ask for the title's ownership condition, and, while the declarant has not said that he reports
        // nothing of the leased title, for the mine it would be mined in: the user gives the condition.
        Igual(Erros(VerificaPendencias(u)),
              QStringList{QStringLiteral("Direitos Minerários: NA TELA CONDIÇÃO DE TITULARIDADE Não há informação "
                                         "sobre Arrendamento do(s) seguinte(s) VELM(s): => 830110/2005."),
                          QStringLiteral("Lavra: NA TELA DADOS BÁSICOS DAS MINAS Deve haver no mínimo 01 Mina "
                                         "cadastrada."),
                          QStringLiteral("Lavra: NA TELA AGRUPAMENTO DE VELM'S POR MINA O(s) seguinte(s) VELM(s) "
                                         "deve(m) ser agrupado(s): => 830110/2005."),
                          QStringLiteral("Lavra: NA TELA CORRELAÇÃO MINÉRIO-SUBSTÂNCIA(S)/RESERVAS MINERAIS Não há "
                                         "correlação Minério-Substância(s) do(s) seguinte(s) VELM/Substância(s) que "
                                         "constam da Caracterização Legal: => 830110/2005 - AREIA.")},
              QStringLiteral("the first checks' errors"));
        ArrendaTitulo(u, titulo(), kArrendamento);
        u.fechaTela();

        // Started again, the program shows everything as it was stored.
        u.saiDoPrograma();
        u.iniciaPrograma();
        AbreRelatorio(u, kDeclarante, QStringLiteral("2008"));
        ConfereCadastro(u, kDeclarante, kRepresentante, kResponsavel, {titulo()});

        const Verificacao v = VerificaPendencias(u);
        Igual(Erros(v), QStringList{}, QStringLiteral("the checks' errors"));
        const QStringList resumo = Resumo(u);
        Igual(ItemResumo(resumo, QStringLiteral("Quantidade total de processos VELM declarados")), QStringLiteral("1"),
              QStringLiteral("the summary's titles"));

        const Entrega e = EntregaCopiaEImporta(u, {kDeclarante, kRepresentante, {titulo()}, kInformacao});
        qInfo("delivery: %d report tables compared, %d with rows, %d rows; %d shared tables",
              e.comparacao.tabelasDoRelatorio, e.comparacao.tabelasComLinhas, e.comparacao.linhasDoRelatorio,
              e.comparacao.outrasTabelas);
    } catch (const Recusa& r) {
        QFAIL(r.what());
    }
    qInfo("road of registration: %d screens, %d comparisons, %lld ms", u.telasAbertas(), u.conferencias(),
          relogio.elapsed());
}

QTEST_MAIN(TstEstradaCadastro)
#include "tst_estradacadastro.moc"
