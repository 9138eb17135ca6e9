// The road of last year's report carried into the new base year. A mining company writes its report: an iron mine
// whose ore it adds to the catalogue, sold and sent to its own plant, and the whole plant chapter; it delivers the
// report as a rectifying one, and the agency's receipt leaves the delivery's data in last year's database. In the
// next year's installation the report is imported: it arrives as an original report never delivered, its mine
// holding the company's ore with what describes it; the user completes it on its screens, and its delivery is read
// back by cabextract and the sqlite3 shell.
#include "Agrupamentos.h"
#include "Cadastro.h"
#include "Entrega.h"
#include "Lavra.h"
#include "Leitor.h"
#include "Usina.h"
#include "Usuario.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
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
    QStringLiteral("HEMATITA DO PICO"),
    QStringLiteral("USINA DO PICO"),
    {QStringLiteral("12345678909"), QStringLiteral("123.456.789-09"), QStringLiteral("PAULO GEOLOGO")},
    QStringLiteral("t")};
const QString kInformacao = QStringLiteral("hematita do pico lavrada em Itabira e beneficiada na usina própria");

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

class TstEstradaImportacao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void estrada();
};

void TstEstradaImportacao::estrada()
{
    QElapsedTimer relogio;
    relogio.start();
    teste::ProgramaTeste anterior;
    Usuario u(anterior);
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
        Igual(Erros(VerificaPendencias(u)), QStringList{}, QStringLiteral("the checks' errors"));

        // The report delivered as a rectifying one.
        u.saiDoPrograma();
        u.iniciaPrograma();
        AbreRelatorio(u, kDeclarante, QStringLiteral("2008"), true);
        Entrega e = GravaEntrega(u, kDeclarante, anterior.arquivo(QStringLiteral("Entregas")));
        Igual(e.retificador, QStringLiteral("Sim"), QStringLiteral("the delivered report's rectifying flag"));
        ConfereEntrega(u, e, kDeclarante, {titulo()});
        u.saiDoPrograma();
        // Last year's database as the agency's receipt left it: the delivery's version, date, protocol, receiver and
        // district.
        const QString banco = ProgramaAnoAnterior(e, anterior.arquivo(QStringLiteral("ZEV2008")));
        Executa(QStringLiteral("sqlite3"),
                {banco, QStringLiteral("UPDATE tb_Minerador SET VersaoZEV = '1', DataEntregaZev = '2008-03-31', "
                                       "NumeroProtocoloRecebimento = 'PRO-2007-77', ResponsavelRecebimento = "
                                       "'ANA RECEBEDORA', IdDistrito = 3;")});

        teste::ProgramaTeste instalacao;
        u.mudaPrograma(instalacao);
        u.iniciaPrograma();
        ImportaAnoAnterior(u, QFileInfo(banco).path(), QFileInfo(banco).fileName());
        // The company's ore arrives with what last year's reserves and buyers said of it: the iron it holds and the
        // raw product it was sold as.
        Igual(Sqlite3(instalacao.arquivo(QStringLiteral("ZEV2009.mdb")),
                      QStringLiteral("SELECT o.DescMinerio, s.DescSubstancia FROM tb_Substancia_Minerio r JOIN "
                                     "tb_Minerio o USING (IdMinerio) JOIN tb_Substancia s USING (IdSubstancia) WHERE "
                                     "o.Inclusao <> 0 UNION ALL SELECT o.DescMinerio, p.DescProdutoBruto FROM "
                                     "tb_Minerio_Produto_Bruto r JOIN tb_Minerio o USING (IdMinerio) JOIN "
                                     "tb_Produto_Bruto_Comercializado p USING (IdProdutoBruto) WHERE o.Inclusao <> 0 "
                                     "ORDER BY 2")),
              QStringList{QStringLiteral("'HEMATITA DO PICO','FERRO'"),
                          QStringLiteral("'HEMATITA DO PICO','Hematita compacta'")},
              QStringLiteral("what describes the imported ore"));
        u.contaConferencia();
        Exige(!AbreRelatorio(u, kDeclarante, QStringLiteral("2008")),
              QStringLiteral("the open dialog shows the imported report as a rectifying one"));
        u.contaConferencia();
        ConfereImportado(u, kDeclarante, kRepresentante, {titulo()});
        LocalizaMina(u, kMineradora);
        ReservaMina(u, kMineradora, titulo());
        CadastraTecnicoMina(u, kMineradora, true);
        AnoDaMineradora(u, kMineradora, titulo());
        Igual(Erros(VerificaPendencias(u)), QStringList{}, QStringLiteral("the imported report's errors"));

        // The new report delivered, an original one, read back.
        Entrega nova = GravaEntrega(u, kDeclarante, instalacao.arquivo(QStringLiteral("Entregas")));
        Igual(nova.retificador, QStringLiteral("Não"), QStringLiteral("the new report's rectifying flag"));
        ConfereEntrega(u, nova, kDeclarante, {titulo()});
        QTemporaryDir extraidos(teste::modeloPastaTemporaria());
        ExtraiGabinete(nova.zev, extraidos.path());
        const QString entregue = extraidos.filePath(QFileInfo(nova.zev).completeBaseName() + QStringLiteral(".mdb"));
        Igual(Sqlite3(entregue, QStringLiteral("SELECT AnoBaseZev, ZevRetificador, VersaoZEV, DataEntregaZev, "
                                               "NumeroProtocoloRecebimento, ResponsavelRecebimento, IdDistrito FROM "
                                               "tb_Minerador")),
              QStringList{QStringLiteral("'2008',0,NULL,NULL,NULL,NULL,NULL")},
              QStringLiteral("the new delivery's report, neither rectifying nor delivered before"));
        Igual(Sqlite3(entregue, QStringLiteral("SELECT r.IdMinerio, o.DescMinerio, o.Unidade, o.Inclusao FROM "
                                               "tb_Mina_Minerador_Minerio r JOIN tb_Minerio o ON o.IdMinerio = "
                                               "r.IdMinerio")),
              QStringList{QStringLiteral("783,'HEMATITA DO PICO','t',1")},
              QStringLiteral("the new delivery's ore of the mine, the company's own"));
        u.contaConferencia();
        qInfo("delivery: %d report tables compared, %d with rows, %d rows; %d shared tables",
              nova.comparacao.tabelasDoRelatorio, nova.comparacao.tabelasComLinhas, nova.comparacao.linhasDoRelatorio,
              nova.comparacao.outrasTabelas);
        u.saiDoPrograma();
        u.mudaPrograma(anterior);
    } catch (const Recusa& r) {
        QFAIL(r.what());
    }
    qInfo("road of last year's report: %d screens, %d comparisons, %lld ms", u.telasAbertas(), u.conferencias(),
          relogio.elapsed());
}

QTEST_MAIN(TstEstradaImportacao)
#include "tst_estradaimportacao.moc"
