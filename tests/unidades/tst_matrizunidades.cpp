// The matrix tables: numbering by report and kind, members of the three kinds, balance rows with empty figures,
// own sources by kind, the place names of a water balance, rewriting, deleting and the catalogues' order.
#include "BaseAgrupamentoUnidades.h"
#include "ProgramaTeste.h"
#include "core/BancoDados.h"
#include "unidades/matriz/MatrizUnidades.h"

#include <QTest>

using namespace zev;
using namespace zev::teste;
using namespace zev::unidades;

namespace {

const Membro kMina{TipoMembro::Mina, 3, QStringLiteral("MINA NORTE"), {}};
const Membro kUsina{TipoMembro::Usina, 3, QStringLiteral("USINA CENTRAL"), kCPF};
const Membro kComplexo{TipoMembro::Agua, 2, QStringLiteral("FONTE AZUL"), {}};

const PerfilMatriz& energia()
{
    return PerfilMatrizDe(TipoMatriz::Energetica);
}
const PerfilMatriz& agua()
{
    return PerfilMatrizDe(TipoMatriz::Hidrica);
}

DadosMatriz dadosEnergia()
{
    return {DescricaoMembros({kMina, kUsina, kComplexo}),
            {kMina, kUsina, kComplexo},
            {{7, {2000, std::nullopt, 0, 2500}}, {8, {100, 100, std::nullopt, std::nullopt}}},
            {{3, 1500, 2000, 40}, {1, 10, 3000, 60}},
            {},
            {}};
}

qint64 inclui(const ChaveRelatorio& r, const PerfilMatriz& p, const DadosMatriz& d)
{
    qint64 id = 0;
    QSqlError erro;
    if (!IncluiMatriz(r, p, d, id, &erro))
        qWarning() << erro.text();
    return id;
}

QStringList tabela(const QString& nome, const QString& colunas, const ChaveRelatorio& r, const QString& letra,
                   qint64 id)
{
    return LinhasComNulo(QStringLiteral("SELECT %1 FROM %2 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND "
                                        "Matriz = ? AND IdMatriz = ? ORDER BY rowid")
                             .arg(colunas, nome),
                         {r.declarante, r.anoBase, letra, id});
}

QStringList balanco(const ChaveRelatorio& r, const QString& letra, qint64 id)
{
    return tabela(QStringLiteral("tb_Matriz_Energetica_Hidrica_Balanco"),
                  QStringLiteral("IdBalancoEnergeticoHidrico, BalancoAnoBase, ProjecaoAnoBase01, ProjecaoAnoBase02, "
                                 "ProjecaoAnoBase03"),
                  r, letra, id);
}

QStringList fontes(const ChaveRelatorio& r, const QString& letra, qint64 id)
{
    return tabela(QStringLiteral("tb_Matriz_Energetica_Hidrica_Geracao_Captacao_Propria"),
                  QStringLiteral("IdGeracaoCaptacaoPropria, CapacidadeInstalada, Qtd_Gerada_Captada, "
                                 "Percentual_Gerado_Captado"),
                  r, letra, id);
}

QStringList membros(const ChaveRelatorio& r, const QString& letra, qint64 id)
{
    return tabela(QStringLiteral("tb_Matriz_Energetica_Hidrica_Detalhe"),
                  QStringLiteral("IdMina_Usina_Agua, Mina, Usina, AguaMineral, ProprietarioCPF_CNPJ"), r, letra, id);
}

QStringList matriz(const ChaveRelatorio& r, const QString& letra, qint64 id)
{
    return tabela(QStringLiteral("tb_Matriz_Energetica_Hidrica"),
                  QStringLiteral("DescMatriz, Hidrica_Rio, Hidrica_BaciaHidrografica"), r, letra, id);
}

} // namespace

class TstMatrizUnidades : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { m_programa.reset(); }
    void numeracao_data();
    void numeracao();
    void gravaEnergia();
    void gravaAgua();
    void fonteRepetida();
    void alteraEExclui();
    void catalogos();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void TstMatrizUnidades::init()
{
    m_programa = std::make_unique<ProgramaTeste>();
    for (const ChaveRelatorio& r : {R1, R2}) {
        RelatorioTeste(r).declarante();
        RelatorioTeste(r).mina(3, QStringLiteral("MINA NORTE"));
        Usina(r, kCPF, 3, QStringLiteral("USINA CENTRAL"));
        Complexo(r, 2, QStringLiteral("FONTE AZUL"));
    }
}

// One above the highest of the report and kind: the kinds and the reports are numbered apart, a gap stays.
void TstMatrizUnidades::numeracao_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QList<int>>("existentes"); // matrices of R1 of the kind before
    QTest::addColumn<int>("esperado");
    QTest::newRow("primeira energética") << QStringLiteral("E") << QList<int>{} << 1;
    QTest::newRow("primeiro balanço hídrico") << QStringLiteral("H") << QList<int>{} << 1;
    QTest::newRow("segunda") << QStringLiteral("E") << QList<int>{1} << 2;
    QTest::newRow("lacuna fica") << QStringLiteral("H") << QList<int>{1, 3} << 4;
    QTest::newRow("acima de 32767") << QStringLiteral("E") << QList<int>{32767} << 32768;
}

void TstMatrizUnidades::numeracao()
{
    QFETCH(QString, letra);
    QFETCH(QList<int>, existentes);
    QFETCH(int, esperado);
    const auto linha = [](const ChaveRelatorio& r, const QString& l, int id) {
        RelatorioTeste(r).linha(QStringLiteral("tb_Matriz_Energetica_Hidrica"),
                                {{QStringLiteral("Matriz"), l}, {QStringLiteral("IdMatriz"), id}});
    };
    for (const int id : existentes)
        linha(R1, letra, id);
    linha(R1, letra == QLatin1String("E") ? QStringLiteral("H") : QStringLiteral("E"), 9);
    linha(R2, letra, 50);
    const PerfilMatriz& p = letra == QLatin1String("E") ? energia() : agua();
    QCOMPARE(inclui(R1, p, {QStringLiteral("MINA NORTE"), {kMina}, {}, {}, {}, {}}), esperado);
}

// An energy matrix of the three kinds of unit: the members with their flags and the plant's owner, empty figures as
// Null and 0 as 0, the sources with their capacity; no place names; read back as written.
void TstMatrizUnidades::gravaEnergia()
{
    DadosMatriz d = dadosEnergia();
    d.rio = QStringLiteral("RIO");
    const qint64 id = inclui(R1, energia(), d);
    QCOMPARE(matriz(R1, QStringLiteral("E"), id),
             QStringList{QStringLiteral("MINA NORTE/USINA CENTRAL/FONTE AZUL|<null>|<null>")});
    QCOMPARE(membros(R1, QStringLiteral("E"), id),
             (QStringList{QStringLiteral("3|1|0|0|<null>"), QStringLiteral("3|0|1|0|123.456.789-09"),
                          QStringLiteral("2|0|0|1|<null>")}));
    QCOMPARE(balanco(R1, QStringLiteral("E"), id),
             (QStringList{QStringLiteral("7|2000|<null>|0|2500"), QStringLiteral("8|100|100|<null>|<null>")}));
    QCOMPARE(fontes(R1, QStringLiteral("E"), id),
             (QStringList{QStringLiteral("3|1500|2000|40"), QStringLiteral("1|10|3000|60")}));

    DadosMatriz lido;
    QVERIFY(LeMatriz(R1, energia(), id, lido));
    DadosMatriz esperado = dadosEnergia();
    esperado.membros = {kMina, kUsina, kComplexo};
    std::swap(esperado.fontes[0], esperado.fontes[1]);
    QCOMPARE(lido, esperado);
}

// A water balance stores its place names exactly as typed and never a capacity; its six items in order of number.
void TstMatrizUnidades::gravaAgua()
{
    const DadosMatriz d{
        QStringLiteral("MINA NORTE/USINA CENTRAL"),
        {kMina, kUsina},
        {{1, {1000, 1100, 1200, 1300}}, {2, {}}, {3, {}}, {4, {}}, {5, {10, {}, {}, {}}}, {9, {2, {}, {}, {}}}},
        {{9, 99, 600, 60}, {12, std::nullopt, 400, 40}},
        QStringLiteral(" RIO DOCE "),
        QString()};
    const qint64 id = inclui(R1, agua(), d);
    QCOMPARE(matriz(R1, QStringLiteral("H"), id), QStringList{QStringLiteral("MINA NORTE/USINA CENTRAL| RIO DOCE |")});
    QCOMPARE(fontes(R1, QStringLiteral("H"), id),
             (QStringList{QStringLiteral("9|<null>|600|60"), QStringLiteral("12|<null>|400|40")}));
    DadosMatriz lido;
    QVERIFY(LeMatriz(R1, agua(), id, lido));
    QCOMPARE(lido.balanco.size(), 6);
    QCOMPARE(lido.balanco.last(), (LinhaBalanco{9, {2, {}, {}, {}}}));
    QCOMPARE(lido.fontes.first().capacidade, std::nullopt);
    QCOMPARE(lido.rio, QStringLiteral(" RIO DOCE "));
}

// A kind given twice is stored once, with the later slot's figures.
void TstMatrizUnidades::fonteRepetida()
{
    DadosMatriz d = dadosEnergia();
    d.fontes = {{3, 1, 100, 50}, {2, 2, 50, 25}, {3, 4, 50, 25}};
    const qint64 id = inclui(R1, energia(), d);
    QCOMPARE(fontes(R1, QStringLiteral("E"), id),
             (QStringList{QStringLiteral("2|2|50|25"), QStringLiteral("3|4|50|25")}));
}

// A change rewrites the matrix whole under its number; a matrix of the other kind, or of another report, with the
// same number is untouched, by the change and by the delete; a matrix no longer stored is refused.
void TstMatrizUnidades::alteraEExclui()
{
    const qint64 id = inclui(R1, energia(), dadosEnergia());
    const qint64 hidrico =
        inclui(R1, agua(), {QStringLiteral("MINA NORTE"), {kMina}, {{1, {5, {}, {}, {}}}}, {}, {}, {}});
    const qint64 outro = inclui(R2, energia(), dadosEnergia());
    QCOMPARE(hidrico, id);
    QCOMPARE(outro, id);

    const DadosMatriz novo{QStringLiteral("USINA CENTRAL"), {kUsina}, {{7, {}}, {8, {1, {}, {}, {}}}}, {}, {}, {}};
    QVERIFY(AlteraMatriz(R1, energia(), id, novo));
    QCOMPARE(matriz(R1, QStringLiteral("E"), id), QStringList{QStringLiteral("USINA CENTRAL|<null>|<null>")});
    QCOMPARE(membros(R1, QStringLiteral("E"), id), QStringList{QStringLiteral("3|0|1|0|123.456.789-09")});
    QCOMPARE(balanco(R1, QStringLiteral("E"), id), (QStringList{QStringLiteral("7|<null>|<null>|<null>|<null>"),
                                                                QStringLiteral("8|1|<null>|<null>|<null>")}));
    QVERIFY(fontes(R1, QStringLiteral("E"), id).isEmpty());

    // A write that fails half-way leaves the matrix as it was: a unit given twice breaks the members' key.
    QSqlError falha;
    DadosMatriz repetido = novo;
    repetido.membros = {kUsina, kUsina};
    repetido.descricao = QStringLiteral("X");
    QVERIFY(!AlteraMatriz(R1, energia(), id, repetido, &falha));
    QCOMPARE(matriz(R1, QStringLiteral("E"), id), QStringList{QStringLiteral("USINA CENTRAL|<null>|<null>")});
    QCOMPARE(membros(R1, QStringLiteral("E"), id).size(), 1);

    QVERIFY(ExcluiMatriz(R1, energia(), id));
    for (const auto& t : {matriz(R1, QStringLiteral("E"), id), membros(R1, QStringLiteral("E"), id),
                          balanco(R1, QStringLiteral("E"), id)})
        QVERIFY(t.isEmpty());
    QCOMPARE(matriz(R1, QStringLiteral("H"), id).size(), 1);
    QCOMPARE(membros(R2, QStringLiteral("E"), id).size(), 3);
    QCOMPARE(fontes(R2, QStringLiteral("E"), id).size(), 2);

    QVERIFY(!ExcluiMatriz(R1, energia(), id, &falha));
    QVERIFY(!AlteraMatriz(R1, energia(), id, novo, &falha));
    DadosMatriz lido;
    QVERIFY(!LeMatriz(R1, energia(), id, lido, &falha));
    QVERIFY(matriz(R1, QStringLiteral("E"), id).isEmpty());
    // The units of the deleted matrix are free again for the kind.
    CandidatosMembros livres;
    QVERIFY(LeCandidatos(R1, MembrosMatriz(), QStringLiteral("E"), livres));
    QCOMPARE(livres.minas.size() + livres.usinas.size() + livres.complexos.size(), 3);
}

// Each kind reads its own items and kinds of source, in the order of their numbers.
void TstMatrizUnidades::catalogos()
{
    const auto ids = [](const QList<ItemMatriz>& itens) {
        QList<qint64> r;
        for (const ItemMatriz& i : itens)
            r << i.id;
        return r;
    };
    QList<ItemMatriz> itens;
    QVERIFY(LeItensBalanco(energia(), itens));
    QCOMPARE(ids(itens), (QList<qint64>{7, 8}));
    QVERIFY(LeItensBalanco(agua(), itens));
    QCOMPARE(ids(itens), (QList<qint64>{1, 2, 3, 4, 5, 9}));
    QVERIFY(LeTiposFonte(energia(), itens));
    QCOMPARE(ids(itens), (QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(itens.at(2).descricao, QStringLiteral("Solar"));
    QVERIFY(LeTiposFonte(agua(), itens));
    QCOMPARE(ids(itens), (QList<qint64>{9, 10, 11, 12}));
}

QTEST_MAIN(TstMatrizUnidades)
#include "tst_matrizunidades.moc"
