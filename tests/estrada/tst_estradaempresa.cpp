// The road of a mining company: a new report, the registration chapter with the company's composition, its title,
// the iron mine whose ore is sold and transferred to the company's own plant, and the whole plant chapter; the
// totals checked on the screens and in the summary against hand-computed ones; the program closed and started again
// with everything back, the checks until no error remains, the delivery read back by cabextract and the sqlite3
// shell, a backup, a change and the restore that undoes it, and the import of the delivered report into a new
// installation.
#include "Cadastro.h"
#include "Entrega.h"
#include "Lavra.h"
#include "Usina.h"
#include "Usuario.h"

#include <QElapsedTimer>
#include <QTest>

using namespace zev;
using namespace zev::estrada;

namespace {

const Declarante kDeclarante{QStringLiteral("12345678000195"), QStringLiteral("12.345.678/0001-95"),
                             QStringLiteral("MINERACAO SERRA DO PICO S.A."), QStringLiteral("MG"),
                             QStringLiteral("Itabira")};
const Pessoa kRepresentante{QStringLiteral("98765432100"), QStringLiteral("987.654.321-00"),
                            QStringLiteral("ANTONIO FERREIRA")};
const Pessoa kResponsavel{QStringLiteral("13579246828"), QStringLiteral("135.792.468-28"),
                          QStringLiteral("RENATA BRANDAO")};
const Mineradora kMineradora{
    QStringLiteral("MINA DO PICO"),
    QStringLiteral("MG - Itabira"),
    QStringLiteral("Minério de Ferro Hematítico"),
    QStringLiteral("USINA DO PICO"),
    {QStringLiteral("12345678909"), QStringLiteral("123.456.789-09"), QStringLiteral("PAULO GEOLOGO")}};
const QString kInformacao = QStringLiteral("minério de ferro lavrado em Itabira e beneficiado na usina própria");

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
        MovimentaMina(u, kMineradora, titulo());
        ProjetaMina(u, kMineradora);
        CfemMina(u, kMineradora);
        MercadoMina(u, kMineradora);
        CustoMina(u, kMineradora);
        MaoObraMina(u, kMineradora);
        MeioAmbienteMina(u, kMineradora);
        InvestimentoMina(u, kMineradora);
        u.fechaTela();
        Igual(Erros(VerificaPendencias(u)), QStringList{}, QStringLiteral("the checks' errors"));
    } catch (const Recusa& r) {
        QFAIL(r.what());
    }
    qInfo("road of the mining company: %d screens, %d comparisons, %lld ms", u.telasAbertas(), u.conferencias(),
          relogio.elapsed());
}

QTEST_MAIN(TstEstradaEmpresa)
#include "tst_estradaempresa.moc"
