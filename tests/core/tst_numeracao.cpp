// The number a new record takes is never one that a record of its kind held earlier in the same run: every kind the
// program numbers, its greatest row lost by a delete, a cascade or a renumbering, in its own scope only; after a
// restart the numbers follow the stored rows again. A deleted report takes its numbers with it. What the numbering
// relies on holds: other connections to the file only read, and nothing is written before the triggers exist.
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "core/Numeracao.h"

#include <QFile>
#include <QTest>

using namespace zev;
using namespace zev::teste;

namespace {

const ChaveRelatorio kRelatorio{QStringLiteral("11.111.111/0001-11"), QStringLiteral("2008")};
const ChaveRelatorio kOutro{QStringLiteral("22.222.222/0001-22"), QStringLiteral("2008")};

// The scope of a kind's rows in a report: the report key, 1 in every other scope column.
QVariantList escopo(const numeracao::Numerado& n, const ChaveRelatorio& chave)
{
    QVariantList valores;
    for (const QString& c : n.escopo)
        valores << (c == QLatin1String("MineradorCPF_CNPJ") ? QVariant(chave.declarante)
                    : c == QLatin1String("AnoBaseZev")      ? QVariant(chave.anoBase)
                                                            : QVariant(1));
    return valores;
}

// Rows of the kind numbered base + 1..3 in the report's scope, and one numbered 9 in the other report's (when the kind
// is numbered per report); foreign keys off, as nothing but the numbers is looked at.
void criaLinhas(const numeracao::Numerado& n, qint64 base)
{
    Sql(QStringLiteral("PRAGMA foreign_keys = OFF"));
    const auto insere = [&n](const ChaveRelatorio& chave, qint64 numero) {
        QHash<QString, QVariant> fixos;
        const QVariantList valores = escopo(n, chave);
        for (qsizetype i = 0; i < n.escopo.size(); ++i)
            fixos.insert(n.escopo.at(i), valores.at(i));
        fixos.insert(n.coluna, n.leitura == QLatin1String("%1") ? QVariant(numero) : QVariant(QString::number(numero)));
        InsereLinha(n.tabela, fixos);
    };
    for (qint64 numero = base + 1; numero <= base + 3; ++numero)
        insere(kRelatorio, numero);
    if (n.escopo.contains(QLatin1String("MineradorCPF_CNPJ")))
        insere(kOutro, 9);
    Sql(QStringLiteral("PRAGMA foreign_keys = ON"));
}

qint64 maior(const numeracao::Numerado& n, const ChaveRelatorio& chave = kRelatorio)
{
    Execucao ex;
    const qint64 numero = numeracao::MaiorNumero(ex, n.tabela, n.coluna, n.escopo, escopo(n, chave));
    if (!ex.ok())
        qWarning("%s", qPrintable(ex.erro().text()));
    return ex.ok() ? numero : -1;
}

QString semNumero(const QString& tabela, const QString& coluna, qint64 numero)
{
    return QStringLiteral("DELETE FROM %1 WHERE CAST(%2 AS INTEGER) = %3").arg(tabela, coluna).arg(numero);
}

} // namespace

class tst_core_numeracao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_programa = std::make_unique<ProgramaTeste>(); }
    void cleanup() { m_programa.reset(); }

    void cadaTipoNaoDevolveONumeroPerdido_data();
    void cadaTipoNaoDevolveONumeroPerdido();
    void cascataERenumeracaoPerdemONumero();
    void tipoOuEscopoNaoPrevistoRecusado();
    void outraConexaoSoLe();
    void gravacaoAntesDosGatilhosRecusada();

private:
    std::unique_ptr<ProgramaTeste> m_programa;
};

void tst_core_numeracao::cadaTipoNaoDevolveONumeroPerdido_data()
{
    QTest::addColumn<int>("tipo");
    const QList<numeracao::Numerado>& numerados = numeracao::Numerados();
    for (int i = 0; i < numerados.size(); ++i)
        QTest::addRow("%s.%s", qPrintable(numerados.at(i).tabela), qPrintable(numerados.at(i).coluna)) << i;
}

void tst_core_numeracao::cadaTipoNaoDevolveONumeroPerdido()
{
    QFETCH(int, tipo);
    const numeracao::Numerado n = numeracao::Numerados().at(tipo);
    // A kind numbered over the whole table may have catalogue rows already.
    const qint64 base = maior(n);
    criaLinhas(n, base);
    QCOMPARE(maior(n), base + 3);

    // A lower number deleted leaves a gap; the greatest deleted is not given again.
    Sql(semNumero(n.tabela, n.coluna, base + 2));
    QCOMPARE(maior(n), base + 3);
    Sql(semNumero(n.tabela, n.coluna, base + 3));
    QCOMPARE(maior(n), base + 3);
    {
        Execucao ex;
        QCOMPARE(numeracao::ProximoNumero(ex, n.tabela, n.coluna, n.escopo, escopo(n, kRelatorio)), base + 4);
    }
    // Another report's numbers are its own.
    if (n.escopo.contains(QLatin1String("MineradorCPF_CNPJ")))
        QCOMPARE(maior(n, kOutro), 9);

    // The program started again on the same file: the stored rows alone.
    const QString arquivo = m_programa->arquivo(QStringLiteral("ZEV2009.mdb"));
    const QString reiniciado = m_programa->arquivo(QStringLiteral("reiniciado.mdb"));
    FechaConexao();
    QVERIFY(QFile::copy(arquivo, reiniciado));
    QVERIFY(AbreConexao(reiniciado));
    QCOMPARE(maior(n), base + 1);
}

void tst_core_numeracao::cascataERenumeracaoPerdemONumero()
{
    const RelatorioTeste relatorio(kRelatorio);
    relatorio.unidades({3, 3, 0, 0});
    RelatorioTeste(kOutro).unidades({1, 1, 0, 0});
    const numeracao::Numerado mina{QStringLiteral("tb_Mina_Minerador"),
                                   QStringLiteral("IdMina"),
                                   {QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")}};
    const numeracao::Numerado grupo{
        QStringLiteral("tb_Mina_Minerador_Grupo_Minerio"),
        QStringLiteral("IdGrupoMinerio"),
        {QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev"), QStringLiteral("IdMina")}};
    // Mine 3's cost groups, numbered within the mine.
    const auto gruposDaMina3 = [&grupo] {
        Execucao ex;
        return numeracao::MaiorNumero(ex, grupo.tabela, grupo.coluna, grupo.escopo,
                                      {kRelatorio.declarante, kRelatorio.anoBase, 3});
    };
    const qint64 grupos = gruposDaMina3();
    QVERIFY(grupos > 0);

    // A command that deletes rows of its own and stores them again numbers them as before, each time it runs.
    const numeracao::Numerado linhas{QStringLiteral("tb_Mina_Distribuicao_Mercado_Consumidor"),
                                     QStringLiteral("IdNumRegistro")};
    const qint64 antes = maior(linhas);
    QVERIFY(antes > 0);
    Sql(QStringLiteral("CREATE TEMP TABLE guardada AS SELECT * FROM tb_Mina_Distribuicao_Mercado_Consumidor WHERE "
                       "IdNumRegistro = ?"),
        {antes});
    for (int vez = 1; vez <= 3; ++vez) {
        qint64 dado = 0;
        QVERIFY(EmTransacao(nullptr, [&](Execucao& ex) {
            ex.executa(QStringLiteral("DELETE FROM tb_Mina_Distribuicao_Mercado_Consumidor WHERE IdNumRegistro = ?"),
                       {antes});
            dado = numeracao::ProximoNumero(ex, linhas.tabela, linhas.coluna);
            return ex.executa(QStringLiteral("INSERT INTO tb_Mina_Distribuicao_Mercado_Consumidor SELECT * FROM "
                                             "temp.guardada"));
        }));
        QCOMPARE(dado, antes);
    }
    QCOMPARE(maior(linhas), antes);

    // A mine renumbered gives up its number; the mine's cost groups go with it in the cascade and keep theirs lost.
    Sql(QStringLiteral("UPDATE tb_Mina_Minerador SET IdMina = 7 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND "
                       "IdMina = 3"),
        {kRelatorio.declarante, kRelatorio.anoBase});
    Sql(QStringLiteral("DELETE FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND IdMina = 7"),
        {kRelatorio.declarante, kRelatorio.anoBase});
    QCOMPARE(maior(mina), 7);
    QCOMPARE(gruposDaMina3(), grupos);

    // The whole report deleted: its declarant row's cascade reaches every mine, and nothing can hold a record of a
    // report that is gone: its lost numbers go with it, those of the delete's own cascade too. The other report's
    // stay its own.
    Sql(QStringLiteral("DELETE FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND IdMina = 1"),
        {kOutro.declarante});
    Sql(QStringLiteral("DELETE FROM tb_Minerador WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"),
        {kRelatorio.declarante, kRelatorio.anoBase});
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ?"),
                    {kRelatorio.declarante}),
             QStringList{QStringLiteral("0")});
    QCOMPARE(maior(mina), 0);
    QCOMPARE(gruposDaMina3(), 0);
    QCOMPARE(maior(mina, kOutro), 1);

    // Made again in the same run, it numbers after its own mines only.
    relatorio.unidades({1, 1, 0, 0});
    {
        Execucao ex;
        QCOMPARE(numeracao::ProximoNumero(ex, mina.tabela, mina.coluna, mina.escopo,
                                          {kRelatorio.declarante, kRelatorio.anoBase}),
                 2);
    }
    Sql(QStringLiteral("DELETE FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ?"), {kRelatorio.declarante});
    QCOMPARE(maior(mina), 1);

    // A report given another key leaves nothing under the old one.
    Sql(QStringLiteral("UPDATE tb_Minerador SET MineradorCPF_CNPJ = '33.333.333/0001-33' WHERE MineradorCPF_CNPJ = ?"),
        {kRelatorio.declarante});
    QCOMPARE(maior(mina), 0);
    Sql(QStringLiteral("UPDATE tb_Minerador SET MineradorCPF_CNPJ = ? WHERE MineradorCPF_CNPJ = '33.333.333/0001-33'"),
        {kRelatorio.declarante});

    // A delete undone loses nothing, and a report's delete undone takes nothing.
    {
        Transacao t;
        Sql(QStringLiteral("DELETE FROM tb_Minerador WHERE MineradorCPF_CNPJ = ?"), {kOutro.declarante});
    }
    QCOMPARE(maior(mina, kOutro), 1);
}

void tst_core_numeracao::outraConexaoSoLe()
{
    // Any other connection the program opens to the working database only reads: a write through it would lose a
    // number the numbering never sees.
    RelatorioTeste(kRelatorio).unidades({2, 2, 0, 0});
    {
        QSqlError erro;
        const QSqlDatabase outra = AbreConexaoAvulsa(QStringLiteral("outra"), Conexao().databaseName(), &erro);
        QVERIFY2(outra.isOpen(), qPrintable(erro.text()));
        Execucao leitura(outra);
        QCOMPARE(leitura.valor(QStringLiteral("SELECT max(IdMina) FROM tb_Mina_Minerador")).toInt(), 2);
        Execucao escrita(outra);
        QVERIFY(!escrita.executa(QStringLiteral("DELETE FROM tb_Mina_Minerador WHERE IdMina = 2")));
        QCOMPARE(escrita.erro().nativeErrorCode().toInt() & 0xff, 8); // SQLITE_READONLY
    }
    FechaConexaoAvulsa(QStringLiteral("outra"));
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Mina_Minerador")), QStringList{QStringLiteral("2")});

    // A connection to another file writes.
    const QString copia = m_programa->arquivo(QStringLiteral("copia.mdb"));
    QVERIFY(QFile::copy(m_programa->arquivo(QStringLiteral("ZEV2009.mdb")), copia));
    {
        const QSqlDatabase outra = AbreConexaoAvulsa(QStringLiteral("outra"), copia);
        Execucao escrita(outra);
        QVERIFY2(escrita.executa(QStringLiteral("DELETE FROM tb_Mina_Minerador WHERE IdMina = 2")),
                 qPrintable(escrita.erro().text()));
    }
    FechaConexaoAvulsa(QStringLiteral("outra"));
}

void tst_core_numeracao::gravacaoAntesDosGatilhosRecusada()
{
    // Opened with its triggers deferred (the start-up), the connection refuses every write to a numbered table, a
    // cascade's too, until they are made; other writes go on (the start-up's check that the file takes writes).
    RelatorioTeste(kRelatorio).unidades({3, 3, 1, 0});
    const QString arquivo = Conexao().databaseName();
    FechaConexao();
    QVERIFY(AbreConexao(arquivo, nullptr, GatilhosNumeracao::Adiados));
    const QString apagaMina = QStringLiteral("DELETE FROM tb_Mina_Minerador WHERE IdMina = 3");
    QSqlError erro;
    QVERIFY(!Executa(apagaMina, {}, &erro));
    QVERIFY(!Executa(QStringLiteral("DELETE FROM tb_Minerador WHERE MineradorCPF_CNPJ = ?"), {kRelatorio.declarante}));
    QVERIFY(!Executa(QStringLiteral("UPDATE tb_Usina SET IdUsina = IdUsina")));
    QVERIFY2(Executa(QStringLiteral("UPDATE tb_Configuracao SET AnoDeclaracao = AnoDeclaracao"), {}, &erro),
             qPrintable(erro.text()));
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Mina_Minerador")), QStringList{QStringLiteral("3")});

    QVERIFY(PreparaNumeracao(&erro));
    QVERIFY2(Executa(apagaMina, {}, &erro), qPrintable(erro.text()));
    const numeracao::Numerado mina{QStringLiteral("tb_Mina_Minerador"),
                                   QStringLiteral("IdMina"),
                                   {QStringLiteral("MineradorCPF_CNPJ"), QStringLiteral("AnoBaseZev")}};
    QCOMPARE(maior(mina), 3);
}

void tst_core_numeracao::tipoOuEscopoNaoPrevistoRecusado()
{
    Execucao semTipo;
    numeracao::ProximoNumero(semTipo, QStringLiteral("tb_Mina_Minerador"), QStringLiteral("DescMina"));
    QVERIFY(!semTipo.ok());
    Execucao outroEscopo;
    numeracao::ProximoNumero(outroEscopo, QStringLiteral("tb_Mina_Minerador"), QStringLiteral("IdMina"),
                             {QStringLiteral("MineradorCPF_CNPJ")}, {kRelatorio.declarante});
    QVERIFY(!outroEscopo.ok());
    // The scope's columns in any order.
    Execucao emOutraOrdem;
    QCOMPARE(numeracao::ProximoNumero(emOutraOrdem, QStringLiteral("tb_Mina_Minerador"), QStringLiteral("IdMina"),
                                      {QStringLiteral("AnoBaseZev"), QStringLiteral("MineradorCPF_CNPJ")},
                                      {kRelatorio.anoBase, kRelatorio.declarante}),
             1);
    QVERIFY(emOutraOrdem.ok());
}

QTEST_MAIN(tst_core_numeracao)
#include "tst_numeracao.moc"
