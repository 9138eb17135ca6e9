// The report copy into a copy of the empty template: every table of the report arrives as it is
// stored, other reports and their people stay behind, the user's catalogue rows travel, and any
// failure says why and leaves no target file behind.
#include "ProgramaTeste.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "maintenance/ListasTabelas.h"
#include "reportfiles/CopiaRelatorio.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <optional>

using namespace zev;
using namespace zev::teste;

namespace {

const QString kAno = QStringLiteral("2008");
const QString kRelatorioA = QStringLiteral("111.444.777-35");
const QString kRelatorioB = QStringLiteral("11.222.333/0001-81");
const QString kDesconhecido = QStringLiteral("Ocorreu um erro desconhecido");
const QString kIncompativel = QStringLiteral(
    "O Arquivo de Dados não é compatível com a versão deste aplicativo.\nÉ necessário reinstalar o aplicativo.");

void CriaDoisRelatorios()
{
    RelatorioTeste({kRelatorioA, kAno}).completo({QStringLiteral("O1"), QStringLiteral("T1"), QStringLiteral("Z1")});
    RelatorioTeste({kRelatorioB, kAno}).completo({QStringLiteral("O2"), QStringLiteral("T1"), QStringLiteral("Z2")});
    // A user row in every extendable table (ids past the installed ones).
    for (const QString& tabela : gstrMatrizTabelas.intervalo(kSlotsExtensiveis.de, kSlotsExtensiveis.ate)) {
        QHash<QString, QVariant> fixos{{QStringLiteral("Inclusao"), 1}};
        for (const ColunaTabela& c : colunasDeclaradas(Conexao(), tabela))
            if (c.nome.startsWith(QLatin1String("Id")))
                fixos.insert(c.nome, 9001);
        InsereLinha(tabela, fixos);
    }
}

// The copy attaches the target to the shared connection and switches its foreign keys off while it runs:
// afterwards both are as they were.
void conexaoComoEstava()
{
    QCOMPARE(Conta(Conexao(), QStringLiteral("PRAGMA foreign_keys")), 1);
    QCOMPARE(Conta(Conexao(),
                   QStringLiteral("SELECT count(*) FROM pragma_database_list WHERE name NOT IN ('main', 'temp')")),
             0);
}

// The rows of a table that meet a condition, as text, in key order.
QStringList conteudo(const QSqlDatabase& db, const QString& tabela, const QString& condicao,
                     const QVariantList& valores = {})
{
    QStringList linhas;
    for (const QStringList& linha :
         linhasEmTexto(db, QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY 1, 2, 3").arg(tabela, condicao), valores))
        linhas << linha.join(QLatin1Char('|'));
    return linhas;
}

// The rows of a listed table that travel with report A (every person row, to compare against).
QStringList conteudoDoSlot(const QSqlDatabase& db, int slot)
{
    const QString tabela = gstrMatrizTabelas[slot];
    if (slot >= kSlotsExtensiveis.de && slot <= kSlotsExtensiveis.ate)
        return conteudo(db, tabela, QStringLiteral("Inclusao <> 0"));
    if (slot >= kSlotsPessoas.de && slot <= kSlotsPessoas.ate)
        return conteudo(db, tabela, QStringLiteral("1"));
    return conteudo(db, tabela, QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ?"), {kRelatorioA, kAno});
}

QStringList pessoa(const QSqlDatabase& db, const QString& tabela, const QString& coluna, const QString& id)
{
    return conteudo(db, tabela, coluna + QStringLiteral(" = ?"), {id});
}

// A copy of the empty template, changed by a statement when one is given.
QString preparaDestino(const ProgramaTeste& programa, const QString& alteracao = QString())
{
    const QString caminho = programa.arquivo(QStringLiteral("destino.tmp"));
    QFile::remove(caminho);
    QFile::copy(programa.arquivo(QStringLiteral("ZEV2009.001")), caminho);
    QFile(caminho).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (!alteracao.isEmpty()) {
        {
            QSqlDatabase db = AbreConexaoAvulsa(QStringLiteral("preparo"), caminho);
            executa(db, alteracao);
        }
        FechaConexaoAvulsa(QStringLiteral("preparo"));
    }
    return caminho;
}

} // namespace

class TstCopiaRelatorio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copiaORelatorioComoEstaGuardado();
    void falhaDizACausaENaoDeixaODestino_data();
    void falhaDizACausaENaoDeixaODestino();
    void tabelaDesalinhadaSemLinhasPassa();
};

void TstCopiaRelatorio::copiaORelatorioComoEstaGuardado()
{
    ProgramaTeste programa;
    CriaDoisRelatorios();
    const QString caminho = preparaDestino(programa);
    int instaladas = 0;
    {
        QSqlDatabase modelo = AbreConexaoAvulsa(QStringLiteral("modelo"), caminho);
        instaladas = Conta(modelo, QStringLiteral("SELECT count(*) FROM tb_Minerio"));
    }
    FechaConexaoAvulsa(QStringLiteral("modelo"));

    QVERIFY(CopiaRelatorioBanco({kRelatorioA, kAno}, caminho));
    QCOMPARE(programa.mensagens().quantidade(), 0);
    conexaoComoEstava();

    {
        QSqlDatabase destino = AbreConexaoAvulsa(QStringLiteral("destino"), caminho);
        QVERIFY(destino.isOpen());
        for (int slot = 1; slot <= gstrMatrizTabelas.tamanho(); ++slot) {
            if (slot >= kSlotsPessoas.de && slot <= kSlotsPessoas.ate)
                continue;
            const QStringList origem = conteudoDoSlot(Conexao(), slot);
            QVERIFY2(!origem.isEmpty(), qPrintable(gstrMatrizTabelas[slot]));
            QCOMPARE(conteudoDoSlot(destino, slot), origem);
        }
        // Only the people report A names; not B's, not those no report names.
        const QString idPessoa[] = {QStringLiteral("O1"), QStringLiteral("T1"), QStringLiteral("Z1")};
        for (int i = 0; i < 3; ++i) {
            const VinculoPessoa& v = kVinculosPessoas[i];
            const QString tabela = QString::fromLatin1(v.tabelaPessoa);
            QCOMPARE(conteudoDoSlot(destino, v.slot),
                     pessoa(Conexao(), tabela, QString::fromLatin1(v.coluna), idPessoa[i]));
        }
        const QMap<QString, int> deB = LinhasPorTabela(destino, kRelatorioB, kAno);
        QVERIFY(std::all_of(deB.begin(), deB.end(), [](int n) { return n == 0; }));
        for (const QString& tabela : TabelasSomenteCascatas())
            QCOMPARE(LinhasPorTabela(destino, kRelatorioA, kAno).value(tabela), 0);
        // The template's installed catalogue rows stay beside the user's.
        QCOMPARE(Conta(destino, QStringLiteral("SELECT count(*) FROM tb_Minerio")), instaladas + 1);

        QSqlQuery q(destino);
        QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
        QVERIFY(q.exec(QStringLiteral("PRAGMA foreign_key_check")));
        QVERIFY(!q.next());
    }
    FechaConexaoAvulsa(QStringLiteral("destino"));
}

// clang-format off
void TstCopiaRelatorio::falhaDizACausaENaoDeixaODestino_data()
{
    QTest::addColumn<QString>("alteracao");
    QTest::addColumn<bool>("semArquivo");
    QTest::addColumn<bool>("emTransacao");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("causa");
    QTest::newRow("arquivo inexistente") << QString() << true << false << kDesconhecido << "nao/existe.tmp";
    QTest::newRow("sem tb_Configuracao") << QStringLiteral("DROP TABLE tb_Configuracao") << false << false
                                         << kIncompativel << QString();
    QTest::newRow("tabela ausente") << QStringLiteral("DROP TABLE tb_Sugestao_Critica") << false << false
                                    << kIncompativel << QString();
    QTest::newRow("menos colunas") << QStringLiteral(
                                          "ALTER TABLE tb_Informacao_Adicional DROP COLUMN informacaoAdicional")
                                   << false << false << kDesconhecido << "tb_Informacao_Adicional";
    // The preparer comes near the end of the walk: everything before it was already written.
    QTest::newRow("chave repetida") << QStringLiteral(
                                           "INSERT INTO tb_Responsavel_ZEV (ResponsavelZevCPF) VALUES ('Z1')")
                                    << false << false << kDesconhecido << "UNIQUE constraint failed";
    // A full disk, as the target reports it when a row cannot be written: told in the program's words.
    QTest::newRow("disco cheio") << QStringLiteral("CREATE TRIGGER cheio BEFORE INSERT ON tb_Minerador BEGIN "
                                                   "SELECT RAISE(ABORT, 'database or disk is full'); END")
                                 << false << false
                                 << QStringLiteral("Não há espaço disponível em disco para gravar o arquivo <destino>.")
                                 << "Mensagem do sistema: database or disk is full";
    // A command that holds a transaction on the shared connection cannot copy.
    QTest::newRow("dentro de uma transação") << QString() << false << true << kDesconhecido << "transação";
}
// clang-format on

void TstCopiaRelatorio::falhaDizACausaENaoDeixaODestino()
{
    QFETCH(QString, alteracao);
    QFETCH(bool, semArquivo);
    QFETCH(bool, emTransacao);
    QFETCH(QString, mensagem);
    QFETCH(QString, causa);
    ProgramaTeste programa;
    CriaDoisRelatorios();
    const QMap<QString, int> antes = LinhasPorTabela(Conexao(), kRelatorioA, kAno);
    const QString caminho =
        semArquivo ? programa.arquivo(QStringLiteral("nao/existe.tmp")) : preparaDestino(programa, alteracao);
    mensagem.replace(QStringLiteral("<destino>"), caminho);

    QString falha;
    {
        std::optional<Transacao> comando;
        if (emTransacao)
            comando.emplace();
        QVERIFY(!CopiaRelatorioBanco({kRelatorioA, kAno}, caminho, &falha));
    }
    conexaoComoEstava();
    // Nothing is shown while copying: the command that copied tells the user.
    QCOMPARE(programa.mensagens().quantidade(), 0);
    MostraFalhaCopia(falha);

    QCOMPARE(programa.mensagens().quantidade(), 1);
    const platform::MessageRequest& m = programa.mensagens().ultima();
    // The message the user always got, then what went wrong.
    if (causa.isEmpty()) {
        QCOMPARE(m.text, mensagem);
    } else {
        QVERIFY2(m.text.startsWith(mensagem + u'\n'), qPrintable(m.text));
        QVERIFY2(m.text.contains(causa), qPrintable(m.text));
    }
    QCOMPARE(m.title, QStringLiteral("ZEV"));
    QCOMPARE(m.icon(), int(platform::vbCritical));
    QVERIFY(m.hasHelpButton());
    QCOMPARE(m.helpContext, 1);
    QCOMPARE(LinhasPorTabela(Conexao(), kRelatorioA, kAno), antes);
    for (const char* sufixo : {"", "-journal", "-wal"})
        QVERIFY2(!QFile::exists(caminho + QLatin1String(sufixo)), sufixo);
}

// A target table whose fields do not line up with the source's fails only a copy that has rows to
// write into it.
void TstCopiaRelatorio::tabelaDesalinhadaSemLinhasPassa()
{
    ProgramaTeste programa;
    CriaDoisRelatorios();
    ProgramaTeste::executa(
        QStringLiteral("DELETE FROM tb_Informacao_Adicional WHERE MineradorCPF_CNPJ = '111.444.777-35'"));
    const QString caminho =
        preparaDestino(programa, QStringLiteral("ALTER TABLE tb_Informacao_Adicional DROP COLUMN informacaoAdicional"));

    QVERIFY(CopiaRelatorioBanco({kRelatorioA, kAno}, caminho));

    QCOMPARE(programa.mensagens().quantidade(), 0);
    {
        QSqlDatabase destino = AbreConexaoAvulsa(QStringLiteral("destino"), caminho);
        QCOMPARE(conteudoDoSlot(destino, 138), conteudoDoSlot(Conexao(), 138));
        QCOMPARE(Conta(destino, QStringLiteral("SELECT count(*) FROM tb_Informacao_Adicional")), 0);
    }
    FechaConexaoAvulsa(QStringLiteral("destino"));
}

QTEST_GUILESS_MAIN(TstCopiaRelatorio)
#include "tst_copiarelatorio.moc"
