// A plant's environment chapter in the database: the answers written on the plant's row and its three lists under
// the plant's owner, a plant the report lacks refused, the delete that empties the chapter and keeps the plant, the
// plants still to register and those the list shows, and the save check. Another plant or report is never touched.
#include "BaseMaoObraUsina.h"
#include "ProgramaTeste.h"
#include "core/ComandosDados.h"
#include "plant/meioambiente/MeioAmbienteUsina.h"

#include <QTest>

using namespace zev;
using namespace zev::usina;
using namespace zev::teste;

// Qt Test keeps table columns as QVariant, so both types must be declared as metatypes, outside
// any namespace, before `addColumn` and `QFETCH` name them in the last test.
Q_DECLARE_METATYPE(zev::usina::EntradaCriticaMeioAmbienteUsina)
Q_DECLARE_METATYPE(std::optional<zev::Falha>)

namespace {

// One sample chapter that mixes a positive number, a zero, a ticked box, a "N" and fields left at
// their defaults, so one save shows how each is stored. `areaReflorestada` is left unset on
// purpose of the comparison: it has to come back as `<null>`.
MeioAmbienteUsina Dados()
{
    MeioAmbienteUsina d;
    d.efluentes = 1500;
    // Zero is an answer: it is expected in the column as 0, not as null.
    d.rejeitos = 0;
    d.pca = true;
    d.barragem = QStringLiteral("N");
    d.listas.impactos = {2, 13};
    d.listas.medidas = {10};
    // The ids run 8 then 1, not ascending, and the tests expect them back in this same order, from
    // the table and from the read.
    d.listas.acidentes = {{8, QStringLiteral("Acidente não classificado")},
                          {1, QStringLiteral("Rompimento de barragem de rejeitos")}};
    return d;
}

// The plant's environment columns and list rows, owner first.
QStringList DaUsina(qint64 id, const ChaveRelatorio& r = R1)
{
    // The first element is the plant's own row, with nulls shown as `<null>`. After it come the
    // list rows, tagged i, m or a for impacts, measures and accidents. The list selects filter by
    // year and plant but not by declarant, and show the owner so that the tests can check it. Each
    // of the three takes its own year and id, hence the repeated pair of values.
    return LinhasComNulo(QStringLiteral("SELECT EfluentesLiqGerados, RejeitosSolidosGerados, AreaReflorestada, "
                                        "EstrutOrganizEIA, EstrutOrganizRIMA, EstrutOrganizPRADE, EstrutOrganizPCA, "
                                        "BarragemRejeitos FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                        "AND IdUsina = ?"),
                         {r.declarante, r.anoBase, id}) +
           Linhas(QStringLiteral("SELECT 'i', ProprietarioCPF_CNPJ, IdImpactoAmbiental FROM tb_Usina_Impacto_Ambiental "
                                 "WHERE AnoBaseZev = ? AND IdUsina = ? UNION ALL SELECT 'm', ProprietarioCPF_CNPJ, "
                                 "IdMedidaControleMonitoramento FROM tb_Usina_Medida_Controle_Monitoramento WHERE "
                                 "AnoBaseZev = ? AND IdUsina = ? UNION ALL SELECT 'a', ProprietarioCPF_CNPJ, "
                                 "IdAcidenteAmbiental FROM tb_Usina_Acidente_Ambiental WHERE AnoBaseZev = ? AND "
                                 "IdUsina = ?"),
                  {r.anoBase, id, r.anoBase, id, r.anoBase, id});
}

// The plant's row after a delete: the numbers and the dam answer are null but the four boxes are
// 0. A row never saved has null boxes too, which lets a test tell the two apart.
const QString kVazia = QStringLiteral("<null>|<null>|<null>|0|0|0|0|<null>");

} // namespace

class TstMeioAmbienteUsina : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { m_programa.reset(); }
    void gravaLeEExclui();
    void usinaAusenteRecusada();
    void usinasARegistrar_data();
    void usinasARegistrar();
    void critica_data();
    void critica();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    UsinasDoCapitulo m_u;
};

// Qt Test runs this before each test function and again before each data row, so every case starts
// from newly built plants and the ids in `m_u` hold for that case only.
void TstMeioAmbienteUsina::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    m_u = MontaUsinasDoCapitulo();
}

void TstMeioAmbienteUsina::gravaLeEExclui()
{
    QVERIFY(GravaMeioAmbienteUsina(R1, m_u.oeste, Dados()));
    // This plant and the next are controls: they get the same data and must still have it after
    // the first plant is rewritten and emptied.
    QVERIFY(GravaMeioAmbienteUsina(R2, m_u.outroRelatorio, Dados()));
    QVERIFY(GravaMeioAmbienteUsina(R1, m_u.beta, Dados()));
    const QString dono = kCnpjTerceiro + QLatin1Char('|');
    QCOMPARE(DaUsina(m_u.oeste), (QStringList{"1500|0|<null>|0|0|0|1|N", "i|" + dono + "2", "i|" + dono + "13",
                                              "m|" + dono + "10", "a|" + dono + "8", "a|" + dono + "1"}));
    std::optional<MeioAmbienteUsina> lidos;
    QVERIFY(LeMeioAmbienteUsina(R1, m_u.oeste, lidos));
    QCOMPARE(lidos, std::optional<MeioAmbienteUsina>(Dados()));

    // A second save replaces the lists; the delete empties the chapter and keeps the plant.
    MeioAmbienteUsina outros;
    // Everything not set here must be cleared by the save, not kept: 1500, 0 and "N" become null,
    // the box goes from 1 to 0, and the impacts and accidents disappear.
    outros.areaReflorestada = 2;
    outros.listas.medidas = {3};
    QVERIFY(GravaMeioAmbienteUsina(R1, m_u.oeste, outros));
    QCOMPARE(DaUsina(m_u.oeste), (QStringList{"<null>|<null>|2|0|0|0|0|<null>", "m|" + dono + "3"}));
    QVERIFY(ExcluiMeioAmbienteUsina(R1, m_u.oeste));
    QCOMPARE(DaUsina(m_u.oeste), QStringList{kVazia});
    // Six is one plant row, two impacts, one measure and two accidents.
    QCOMPARE(DaUsina(m_u.beta).size(), 6);
    QCOMPARE(DaUsina(m_u.outroRelatorio, R2).size(), 6);
}

void TstMeioAmbienteUsina::usinaAusenteRecusada()
{
    // The other report's plant is not this report's: nothing is written and the write says so.
    QSqlError erro;
    QVERIFY(!GravaMeioAmbienteUsina(R1, m_u.outroRelatorio, Dados(), &erro));
    QCOMPARE(erro.text(), QStringLiteral("Usina não cadastrada."));
    QVERIFY(!ExcluiMeioAmbienteUsina(R1, m_u.outroRelatorio, &erro));
    // Null boxes show that the refused delete did not run either, since a delete that ran would
    // have left zeros as in `kVazia`.
    QCOMPARE(DaUsina(m_u.outroRelatorio, R2),
             QStringList{QStringLiteral("<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>")});
    // No filter here, so a row written under any report, owner or plant would fail the test.
    QCOMPARE(Linhas(QStringLiteral("SELECT 1 FROM tb_Usina_Medida_Controle_Monitoramento")), QStringList{});
}

// `coluna` is the text of an UPDATE's SET clause and `lista` a table name; an empty one skips its
// statement. The two are never filled together.
void TstMeioAmbienteUsina::usinasARegistrar_data()
{
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<bool>("aRegistrar");
    QTest::newRow("nada") << QString() << QString() << true;
    QTest::newRow("efluentes 0") << "EfluentesLiqGerados = 0" << QString() << false;
    QTest::newRow("área") << "AreaReflorestada = 1" << QString() << false;
    QTest::newRow("um acidente") << QString() << "tb_Usina_Acidente_Ambiental" << false;
    QTest::newRow("uma medida") << QString() << "tb_Usina_Medida_Controle_Monitoramento" << false;
    // A box or the dam answer alone: still offered, although the list shows the plant.
    QTest::newRow("só o EIA") << "EstrutOrganizEIA = 1" << QString() << true;
    QTest::newRow("só a barragem") << "BarragemRejeitos = 'S'" << QString() << true;
}

void TstMeioAmbienteUsina::usinasARegistrar()
{
    QFETCH(QString, coluna);
    QFETCH(QString, lista);
    QFETCH(bool, aRegistrar);
    if (!coluna.isEmpty())
        Sql(QStringLiteral("UPDATE tb_Usina SET %1 WHERE IdUsina = ?").arg(coluna), {m_u.oeste});
    // The values go in by position: declarant, year, owner, plant and item id 1. Any table named
    // in `lista` must have these five columns in this order.
    if (!lista.isEmpty())
        Sql(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, 1)").arg(lista),
            {R1.declarante, R1.anoBase, kCnpjTerceiro, m_u.oeste});
    const ConsultaLista consulta = ConsultaUsinasSemMeioAmbiente(R1);
    // The other two plants are never given data, so they are offered in every case; only the third
    // comes and goes.
    const QStringList esperadas =
        aRegistrar ? QStringList{"USINA ALFA", "USINA BETA", "USINA D'OESTE"} : QStringList{"USINA ALFA", "USINA BETA"};
    QCOMPARE(Linhas(QStringLiteral("SELECT DescUsina FROM (%1)").arg(consulta.sql), consulta.valores), esperadas);
    // The list of plants with data: anything answered counts, a plant of no known ownership never.
    const QStringList comDados =
        Linhas(QStringLiteral("SELECT DescUsina FROM (%1) WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?")
                   .arg(ComandoDados(QStringLiteral("Rs_Usina"))->selecao),
               {R1.declarante, R1.anoBase});
    // Worked out from the inputs, not from `aRegistrar`, because the two queries are not
    // opposites: with only a box or the dam answered, the plant is in both.
    QCOMPARE(comDados, coluna.isEmpty() && lista.isEmpty() ? QStringList{} : QStringList{"USINA D'OESTE"});
    Sql(QStringLiteral("UPDATE tb_Usina SET PropriedadeUsina = 'X' WHERE IdUsina = ?"), {m_u.oeste});
    QCOMPARE(Linhas(QStringLiteral("SELECT DescUsina FROM (%1) WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?")
                        .arg(ComandoDados(QStringLiteral("Rs_Usina"))->selecao),
                    {R1.declarante, R1.anoBase}),
             QStringList{});
}

void TstMeioAmbienteUsina::critica_data()
{
    QTest::addColumn<EntradaCriticaMeioAmbienteUsina>("entrada");
    QTest::addColumn<std::optional<Falha>>("falha");
    // Each case copies this passing entry and spoils it; the "0" shows that a zero counts as
    // filled in.
    const EntradaCriticaMeioAmbienteUsina completa{true, QStringLiteral("0"), QStringLiteral("1"), true, true};
    auto e = completa;
    QTest::newRow("completa") << e << std::optional<Falha>();
    // Two answers are missing but only the measures are marked, which fixes the order of the
    // checks: measures before effluents.
    e.medidaMarcada = false;
    e.efluentes.clear();
    QTest::newRow("sem medida, a primeira")
        << e << std::optional<Falha>(Falha::Numero(109).pinta({QStringLiteral("lstMedidas")}));
    e = completa;
    // A lone space counts as empty.
    e.efluentes = QStringLiteral(" ");
    QTest::newRow("sem efluentes") << e
                                   << std::optional<Falha>(Falha::Numero(109).pinta({QStringLiteral("Txtefluentes")}));
    e = completa;
    e.rejeitos.clear();
    QTest::newRow("sem rejeitos") << e
                                  << std::optional<Falha>(Falha::Numero(109).pinta({QStringLiteral("txtRejeitos")}));
    e = completa;
    e.barragemRespondida = false;
    QTest::newRow("barragem sem resposta")
        << e
        << std::optional<Falha>(Falha::Numero(109).pinta(
               {QStringLiteral("fraBarragem"), QStringLiteral("OptNao"), QStringLiteral("OptSim")}));
    e = completa;
    // The same message number, but no control is marked.
    e.usinaEscolhida = false;
    QTest::newRow("sem usina") << e << std::optional<Falha>(Falha::Numero(109));
}

void TstMeioAmbienteUsina::critica()
{
    QFETCH(EntradaCriticaMeioAmbienteUsina, entrada);
    QFETCH(std::optional<Falha>, falha);
    QCOMPARE(CriticaMeioAmbienteUsina(entrada), falha);
}

QTEST_MAIN(TstMeioAmbienteUsina)
#include "tst_meioambienteusina.moc"
