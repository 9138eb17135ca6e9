// A changed declarant id reaches every table of the open base year, in every role the declarant holds
// there, and the shared persons of the same id; other base years keep the old id. A renumbered title
// takes every row keyed by it along, the mineral-water tables and their monthly CFEM rows included.
// The procedures rewrite some tables themselves and leave the others to the schema's cascading updates:
// with foreign keys off, the tables they name change and the others keep the old key.
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "core/EstadoGlobal.h"
#include "maintenance/PropagacaoChaves.h"

#include <QSqlQuery>
#include <QTest>

using namespace zev;
using namespace zev::teste;

namespace {

const QString kAntigo = QStringLiteral("111.444.777-35");
const QString kNovo = QStringLiteral("529.982.247-25");
const QString kAno = QStringLiteral("2008");
const QString kAnoAnterior = QStringLiteral("2007");

// The declarant, a natural person, is also its report's preparer, technician and representative, in
// this base year and the one before.
void CriaRelatorios()
{
    for (const QString& ano : {kAno, kAnoAnterior})
        RelatorioTeste({kAntigo, ano}).completo({QStringLiteral("O1"), kAntigo, kAntigo});
}

// What the registration screen does when the user corrects the id and saves.
bool salvaDeclaranteComNovoId(QSqlError* erro)
{
    Transacao transacao;
    QSqlQuery q(Conexao());
    q.prepare(
        QStringLiteral("UPDATE tb_Minerador SET MineradorCPF_CNPJ = ? WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"));
    q.addBindValue(kNovo);
    q.addBindValue(kAntigo);
    q.addBindValue(kAno);
    if (!q.exec()) {
        *erro = q.lastError();
        return false;
    }
    return AlteraCPFCNPJMinerador({kAntigo, kAno}, kNovo, erro) && transacao.confirma();
}

// Rows of the report that still name the given id in any column.
int linhasComId(const QString& idRelatorio, const QString& ano, const QString& id)
{
    int total = 0;
    for (const QString& tabela : tabelasComColuna(Conexao(), QStringLiteral("MineradorCPF_CNPJ"))) {
        QStringList condicoes;
        for (const ColunaTabela& c : colunasDeclaradas(Conexao(), tabela))
            if (c.tipo == QLatin1String("TEXT"))
                condicoes << QStringLiteral("\"%1\" = ?").arg(c.nome);
        QVariantList valores{idRelatorio, ano};
        for (int i = 0; i < condicoes.size(); ++i)
            valores << id;
        total += Conta(Conexao(),
                       QStringLiteral("SELECT count(*) FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? AND (%2)")
                           .arg(tabela, condicoes.join(QStringLiteral(" OR "))),
                       valores);
    }
    return total;
}

int pessoasComId(const QString& id)
{
    return Conta(
        Conexao(),
        QStringLiteral("SELECT (SELECT count(*) FROM tb_Responsavel_ZEV WHERE ResponsavelZevCPF = ?) + "
                       "(SELECT count(*) FROM tb_Responsavel_Tecnico_Lavra WHERE ResponsavelTecnicoLavraCPF = ?)"),
        {id, id});
}

} // namespace

class TstPropagacaoChaves : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void novoIdChegaATodasAsTabelas();
    void falhaNaoMudaNada();
    void tituloRenumeradoLevaSuasLinhas();
    void semCascataAsTabelasNomeadas();
    void chaveDadaNaoAAberta();
};

void TstPropagacaoChaves::novoIdChegaATodasAsTabelas()
{
    ProgramaTeste programa;
    CriaRelatorios();
    const QMap<QString, int> antes = LinhasPorTabela(Conexao(), kAntigo, kAno);
    const QMap<QString, int> anterior = LinhasPorTabela(Conexao(), kAntigo, kAnoAnterior);

    QSqlError erro;
    QVERIFY2(salvaDeclaranteComNovoId(&erro), qPrintable(erro.text()));

    QCOMPARE(LinhasPorTabela(Conexao(), kNovo, kAno), antes);
    QCOMPARE(linhasComId(kNovo, kAno, kAntigo), 0);
    // The preparer and technician rows are shared by all reports: the other base year names the person
    // by the new id too, and keeps the old id everywhere else.
    QCOMPARE(pessoasComId(kAntigo), 0);
    QCOMPARE(pessoasComId(kNovo), 2);
    QCOMPARE(LinhasPorTabela(Conexao(), kAntigo, kAnoAnterior), anterior);
    QCOMPARE(Conta(Conexao(),
                   QStringLiteral(
                       "SELECT count(*) FROM tb_Proprietario_Usina WHERE AnoBaseZev = ? AND ProprietarioCPF_CNPJ = ?"),
                   {kAnoAnterior, kAntigo}),
             1);
}

void TstPropagacaoChaves::falhaNaoMudaNada()
{
    ProgramaTeste programa;
    CriaRelatorios();
    // The new id is already another preparer: the shared person row cannot take it.
    CriaPessoa(QStringLiteral("tb_Responsavel_ZEV"), QStringLiteral("ResponsavelZevCPF"), kNovo);
    const QMap<QString, int> antes = LinhasPorTabela(Conexao(), kAntigo, kAno);

    QSqlError erro;
    QVERIFY(!salvaDeclaranteComNovoId(&erro));
    QVERIFY(erro.isValid());
    QCOMPARE(LinhasPorTabela(Conexao(), kAntigo, kAno), antes);
    QCOMPARE(linhasComId(kAntigo, kAno, kNovo), 0);
    QCOMPARE(pessoasComId(kAntigo), 2);
}

void TstPropagacaoChaves::tituloRenumeradoLevaSuasLinhas()
{
    ProgramaTeste programa;
    CriaRelatorios();
    const QStringList comTitulo = tabelasComColuna(Conexao(), QStringLiteral("VELM"));
    auto linhasDoTitulo = [&](const QString& velm, const QString& anoVelm) {
        QMap<QString, int> linhas;
        for (const QString& tabela : comTitulo)
            if (tabelasComColuna(Conexao(), QStringLiteral("MineradorCPF_CNPJ")).contains(tabela))
                linhas.insert(
                    tabela,
                    Conta(Conexao(),
                          QStringLiteral("SELECT count(*) FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ? "
                                         "AND VELM = ? AND AnoVELM = ?")
                              .arg(tabela),
                          {kAntigo, kAno, velm, anoVelm}));
        return linhas;
    };
    const QMap<QString, int> antes = linhasDoTitulo(QStringLiteral("123456"), QStringLiteral("2001"));
    QVERIFY(antes.value(QStringLiteral("tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia")) == 1);

    ProgramaTeste::executa(QStringLiteral("UPDATE tb_VELM_Minerador SET VELM = '654321', AnoVELM = '2002' "
                                          "WHERE MineradorCPF_CNPJ = '111.444.777-35' AND AnoBaseZev = '2008'"));
    QSqlError erro;
    QVERIFY2(AlteraProcessoAguaMineral({kAntigo, kAno}, QStringLiteral("123.456/2001"), QStringLiteral("654.321/2002"),
                                       &erro),
             qPrintable(erro.text()));

    QCOMPARE(linhasDoTitulo(QStringLiteral("654321"), QStringLiteral("2002")), antes);
}

// With no cascade from the database (foreign keys off), the procedures still rewrite the tables they
// name themselves: the declarant's unit and raw-production tables, and a title's mineral-water rows
// with their monthly CFEM rows. Other base years keep their keys. Every other table of the report is
// left to the schema: without it, the mine's own row keeps the old id.
void TstPropagacaoChaves::semCascataAsTabelasNomeadas()
{
    ProgramaTeste programa;
    CriaRelatorios();
    ProgramaTeste::executa(QStringLiteral("PRAGMA foreign_keys = OFF"));
    // Rows of a report in a table, of one title when one is given ("VELM/AnoVELM").
    auto conta = [](const QString& tabela, const QString& id, const QString& ano, const QString& titulo) {
        QString sql =
            QStringLiteral("SELECT count(*) FROM %1 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = ?").arg(tabela);
        QVariantList valores{id, ano};
        if (!titulo.isEmpty()) {
            sql += QStringLiteral(" AND VELM || '/' || AnoVELM = ?");
            valores << titulo;
        }
        return Conta(Conexao(), sql, valores);
    };
    QSqlError erro;

    const QStringList agua{QStringLiteral("tb_Agua_Mineral_Gaseificacao"),
                           QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao"),
                           QStringLiteral("tb_Agua_Mineral_CFEM"),
                           QStringLiteral("tb_Agua_Mineral_CFEM_Apurada"),
                           QStringLiteral("tb_Agua_Mineral_CFEM_Deducao"),
                           QStringLiteral("tb_Agua_Mineral_CFEM_ICMS_Recolhido"),
                           QStringLiteral("tb_Agua_Mineral_CFEM_Recolhida"),
                           QStringLiteral("tb_Agua_Mineral_CFEM_Recolhida_Meses_Competencia")};
    QVERIFY2(AlteraProcessoAguaMineral({kAntigo, kAno}, QStringLiteral("123.456/2001"), QStringLiteral("654.321/2002"),
                                       &erro),
             qPrintable(erro.text()));
    for (const QString& tabela : agua) {
        QVERIFY2(conta(tabela, kAntigo, kAno, QStringLiteral("654321/2002")) == 1, qPrintable(tabela));
        QVERIFY2(conta(tabela, kAntigo, kAno, QStringLiteral("123456/2001")) == 0, qPrintable(tabela));
        QVERIFY2(conta(tabela, kAntigo, kAnoAnterior, QStringLiteral("123456/2001")) == 1, qPrintable(tabela));
    }

    const QStringList doDeclarante{QStringLiteral("tb_Coordenada_Geografica_Mina"),
                                   QStringLiteral("tb_Mina_Posicionamento_Geopolitico"),
                                   QStringLiteral("tb_Mina_Minerador_Responsavel_Tecnico_Lavra"),
                                   QStringLiteral("tb_Mina_Minerador_Dano"),
                                   QStringLiteral("tb_Mina_Minerador_Doenca_Profissional"),
                                   QStringLiteral("tb_Mina_Minerador_Acidente_Trabalho"),
                                   QStringLiteral("tb_Mina_Minerador_Mao_Obra"),
                                   QStringLiteral("tb_Mina_Minerador_Projeto"),
                                   QStringLiteral("tb_Mina_Minerador_Investimento"),
                                   QStringLiteral("tb_Mov_Producao_Bruta_Projecao"),
                                   QStringLiteral("tb_Mov_Producao_Bruta_Subproduto"),
                                   QStringLiteral("tb_Agua_Mineral_Gaseificacao"),
                                   QStringLiteral("tb_Agua_Mineral_Movimentacao_Producao")};
    ProgramaTeste::executa(QStringLiteral("UPDATE tb_Minerador SET MineradorCPF_CNPJ = '529.982.247-25' "
                                          "WHERE MineradorCPF_CNPJ = '111.444.777-35' AND AnoBaseZev = '2008'"));
    QVERIFY2(AlteraCPFCNPJMinerador({kAntigo, kAno}, kNovo, &erro), qPrintable(erro.text()));
    for (const QString& tabela : doDeclarante) {
        QVERIFY2(conta(tabela, kNovo, kAno, QString()) == 1, qPrintable(tabela));
        QVERIFY2(conta(tabela, kAntigo, kAno, QString()) == 0, qPrintable(tabela));
        QVERIFY2(conta(tabela, kAntigo, kAnoAnterior, QString()) == 1, qPrintable(tabela));
    }
    for (const QString& tabela : {QStringLiteral("tb_Mina_Minerador"), QStringLiteral("tb_Usina")}) {
        QVERIFY2(conta(tabela, kAntigo, kAno, QString()) == 1, qPrintable(tabela));
        QVERIFY2(conta(tabela, kNovo, kAno, QString()) == 0, qPrintable(tabela));
    }
}

// The report is the one whose key the caller gives, whatever report the program has open.
void TstPropagacaoChaves::chaveDadaNaoAAberta()
{
    ProgramaTeste programa;
    CriaRelatorios();
    g.gstrMineradorCPF_CNPJ = kAntigo;
    g.gstrAnoBaseZEV = kAnoAnterior;
    const QMap<QString, int> antes = LinhasPorTabela(Conexao(), kAntigo, kAno);
    const QMap<QString, int> anterior = LinhasPorTabela(Conexao(), kAntigo, kAnoAnterior);

    QSqlError erro;
    QVERIFY2(salvaDeclaranteComNovoId(&erro), qPrintable(erro.text()));

    QCOMPARE(LinhasPorTabela(Conexao(), kNovo, kAno), antes);
    QCOMPARE(linhasComId(kNovo, kAno, kAntigo), 0);
    QCOMPARE(LinhasPorTabela(Conexao(), kAntigo, kAnoAnterior), anterior);
}

QTEST_GUILESS_MAIN(TstPropagacaoChaves)
#include "tst_propagacaochaves.moc"
