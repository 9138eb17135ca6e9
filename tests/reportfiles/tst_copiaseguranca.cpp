// Backup copies and their restore, as a user works: reports backed up into a folder and restored into
// another database with every row equal; a restore over a stored report replaces it and keeps the rest;
// damaged or misnamed copies are refused with nothing changed; a restore that fails or is killed half-way
// leaves the working database as it was.
// CTest runs the functions in shares (PartesVarredura.h): ZEV_PARTE=k/n, the k-th of n.
#include "CopiasTeste.h"
#include "PartesVarredura.h"
#include "ProgramaTeste.h"
#include "RelatorioGrande.h"
#include "RelatorioTeste.h"
#include "core/BancoDados.h"
#include "maintenance/ListasTabelas.h"
#include "mining/dadosbasicos/MinaDadosBasicos.h"
#include "mining/dadosbasicos/RegistroMina.h"
#include "plant/cadastro/UsinaDadosBasicos.h"
#include "platform/Gabinete.h"
#include "reportfiles/CopiaSeguranca.h"
#include "reportfiles/RecuperacaoCopia.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace zev;
using namespace zev::teste;
using namespace zev::teste::copias;

namespace {

// Eleven digits make A a person, whose copy's name starts with F, and fourteen make B a company,
// under J. With both in use, each form of the name is written and read back. C is an id that a
// copy can be wrongly named after, or a bystander report.
const QString kRelatorioA = QStringLiteral("111.444.777-35");
const QString kRelatorioB = QStringLiteral("11.222.333/0001-81");
const QString kRelatorioC = QStringLiteral("222.333.444-05");

// A user item in every extendable catalogue, under an id past the installed ones.
void CriaItensDoUsuario(int id, int inclusao = 1)
{
    // The same number goes into each column whose name starts with "Id", so a table keyed by two
    // ids gets it in both. The user's item is then found by `Inclusao <> 0` and its code is known
    // in advance, as the 9001 in the conflict messages.
    for (const QString& tabela : gstrMatrizTabelas.intervalo(kSlotsExtensiveis.de, kSlotsExtensiveis.ate)) {
        QHash<QString, QVariant> fixos{{QStringLiteral("Inclusao"), inclusao}};
        for (const ColunaTabela& c : colunasDeclaradas(Conexao(), tabela))
            if (c.nome.startsWith(QLatin1String("Id")))
                fixos.insert(c.nome, id);
        InsereLinha(tabela, fixos);
    }
}

// Every row of every table of the working database, table by table, as text.
QStringList Tudo()
{
    QStringList linhas;
    const QMap<QString, QList<ColunaTabela>> colunas = colunasDeclaradasPorTabela(Conexao());
    for (auto tabela = colunas.cbegin(); tabela != colunas.cend(); ++tabela) {
        // SQLite's own bookkeeping tables are left out: they may change without a change in the
        // stored data, and this text is compared for equality.
        if (tabela.key().startsWith(QLatin1String("sqlite"), Qt::CaseInsensitive))
            continue;
        // Sorting by each column position makes the text depend on the contents alone, not on the
        // order in which rows were written. A table of three columns gets `ORDER BY 1,2,3`; rows
        // that still tie are equal, so their order does not show.
        QStringList ordem;
        for (qsizetype i = 1; i <= tabela->size(); ++i)
            ordem << QString::number(i);
        for (const QString& linha : linhasUnidas(
                 Conexao(), QStringLiteral("SELECT * FROM \"%1\" ORDER BY %2").arg(tabela.key(), ordem.join(u','))))
            linhas << tabela.key() + u'|' + linha;
    }
    return linhas;
}

// What a report is made of: its rows of every restored table, the user's items and (when asked) every
// person.
QStringList Relatorio(const QString& id, bool comPessoas = true)
{
    QStringList linhas;
    // Read once for the whole database, since the loop below asks for the columns of each restored
    // table.
    const QMap<QString, QList<ColunaTabela>> colunasPorTabela = colunasDeclaradasPorTabela(Conexao());
    for (const QString& tabela : MatrizRestauracao()) {
        QStringList colunas;
        for (const ColunaTabela& coluna : colunasPorTabela.value(tabela))
            colunas << coluna.nome;
        // Without people, a table is skipped when it has neither a base year nor an `Inclusao`
        // mark. Those tables are read whole, so another report created between two readings would
        // make them differ.
        if (!comPessoas && !colunas.contains(QStringLiteral("AnoBaseZev")) &&
            !colunas.contains(QStringLiteral("Inclusao")))
            continue;
        // The columns decide what is read: a table with `AnoBaseZev` gives the rows of this report
        // and year, one with only `Inclusao` gives the user's items, and one with neither gives
        // all its rows.
        QString condicao = QStringLiteral("MineradorCPF_CNPJ = ? AND AnoBaseZev = ?");
        QVariantList valores{id, kAno};
        if (!colunas.contains(QStringLiteral("AnoBaseZev"))) {
            condicao =
                colunas.contains(QStringLiteral("Inclusao")) ? QStringLiteral("Inclusao <> 0") : QStringLiteral("1");
            // The other two conditions have no placeholders, so the report key must not be bound
            // to them.
            valores.clear();
        }
        for (const QString& linha :
             linhasUnidas(Conexao(), QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY 1, 2, 3").arg(tabela, condicao),
                          valores))
            linhas << tabela + u'|' + linha;
    }
    return linhas;
}

// The report's rows of the tables a backup does not carry.
QStringList ForaDaCopia(const QString& id)
{
    // Rows are taken by declarant alone, whatever the year. The table name in front keeps equal
    // rows of two tables apart.
    QStringList linhas;
    for (const QString& tabela : TabelasSomenteCascatas())
        for (const QString& linha :
             Linhas(QStringLiteral("SELECT * FROM %1 WHERE MineradorCPF_CNPJ = ? ORDER BY 1, 2, 3, 4, 5").arg(tabela),
                    {id}))
            linhas << tabela + u'|' + linha;
    return linhas;
}

} // namespace

// Qt Test feeds a slot with the rows of the slot of the same name ending in `_data`. The functions
// that use a database each build their own `ProgramaTeste` and folder, so none needs another to
// have run first, which lets them be dealt out in shares.
class TstCopiaSeguranca : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nomeDaCopia_data();
    void nomeDaCopia();
    void copiaMaisRecentePelaDataEHora();
    void ordemDaRestauracaoTemAsTabelasDaCopia();
    void copiaUmArquivoPorRelatorioSemSobras();
    void mesmoNomeSoSubstituiComConfirmacao();
    void relatorioQueNaoExisteMaisNaoECopiado();
    void copiasRecuperadasNumBancoVazioComAsMesmasLinhas();
    void recuperacaoSubstituiORelatorioEGuardaORestante();
    void pessoasFicamComALinhaMaisRecente();
    void tabelasForaDaCopiaFicamComORelatorioRecuperado();
    void unidadeNovaDeMesmoNumeroNaoFicaComORelatorioRecuperado_data();
    void unidadeNovaDeMesmoNumeroNaoFicaComORelatorioRecuperado();
    void unidadeRenomeadaFicaComSuasMaquinasSeOUsuarioDisser_data();
    void unidadeRenomeadaFicaComSuasMaquinasSeOUsuarioDisser();
    void copiaDanificadaOuTrocadaERecusadaSemMudarNada_data();
    void copiaDanificadaOuTrocadaERecusadaSemMudarNada();
    void itemDoUsuarioDeMesmoCodigoERecusado_data();
    void itemDoUsuarioDeMesmoCodigoERecusado();
    void falhaNoMeioDeixaOBancoComoEstava();
    void muitasCopiasNumaSoTransacao();
    void recuperacaoInterrompidaDeixaOBancoComoEstava();
};

void TstCopiaSeguranca::nomeDaCopia_data()
{
    // The digits come out punctuated by their kind, and the last digit before the extension is not
    // part of the year: `20081` is year 2008 followed by 1. A name that differs in any checked
    // part is not listed at all, rather than listed with gaps.
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("esperado"); // kind|id|date|time|year, empty when not listed
    QTest::newRow("pessoa física") << "F12345678901(16-12-2009_14.30)20081.bak"
                                   << "F|123.456.789-01|16-12-2009|14:30|2008";
    // The extension is accepted in capitals, while the kind letter is not accepted in lower case,
    // as a later row shows.
    QTest::newRow("pessoa jurídica, extensão maiúscula") << "J12345678000195(01-02-2009_09.05)20081.BAK"
                                                         << "J|12.345.678/0001-95|01-02-2009|09:05|2008";
    QTest::newRow("segundo gabinete") << "F12345678901(16-12-2009_14.30)20082.bak"
                                      << "";
    // Well formed, but its year is 2009 and the names are read for `kAno`, which is 2008.
    QTest::newRow("outro ano-base") << "F12345678901(16-12-2009_14.30)20091.bak"
                                    << "";
    QTest::newRow("f minúsculo") << "f12345678901(16-12-2009_14.30)20081.bak"
                                 << "";
    QTest::newRow("outra letra") << "X12345678901(16-12-2009_14.30)20081.bak"
                                 << "";
    // Fourteen digits would suit a J; the letter and the number of digits have to agree.
    QTest::newRow("CPF com dígitos de CNPJ") << "F12345678000195(16-12-2009_14.30)20081.bak"
                                             << "";
    QTest::newRow("forma cortada") << "F1234(16-12-2009)20081.bak"
                                   << "";
}

void TstCopiaSeguranca::nomeDaCopia()
{
    QFETCH(QString, nome);
    QFETCH(QString, esperado);
    const auto copia = LeNomeCopia(nome, kAno);
    // A name that is not listed gives an empty text, which is how the rows state a refusal, so one
    // comparison serves both outcomes.
    const QString lida =
        copia ? QStringList{copia->tipo, copia->declarante, copia->data, copia->hora, copia->anoBase}.join(u'|')
              : QString();
    QCOMPARE(lida, esperado);
    if (copia)
        QCOMPARE(copia->arquivo, nome);
    // The name the backup writes is read back as the same report.
    for (const QString& id : {kRelatorioA, kRelatorioB}) {
        // The writer gives the name up to the year; the 1 and the extension are added here.
        // Reading it back must restore the punctuation of the id and turn `20.51` into `20:51`,
        // for a person and for a company.
        const auto lida = LeNomeCopia(RadicalCopiaSeguranca({id, kAno}, kQuando) + QStringLiteral("1.Bak"), kAno);
        QVERIFY(lida);
        QCOMPARE(lida->declarante, id);
        QCOMPARE(lida->data + u' ' + lida->hora, QStringLiteral("15-12-2026 20:51"));
    }
    // The exact text is pinned as well, because a change made alike in writer and reader would
    // pass the round trip and yet leave copies already in users' folders unreadable.
    QCOMPARE(RadicalCopiaSeguranca({kRelatorioA, kAno}, kQuando), QStringLiteral("F11144477735(15-12-2026_20.51)2008"));
}

void TstCopiaSeguranca::copiaMaisRecentePelaDataEHora()
{
    // Only the date and the time are filled in, as the comparison is to rest on these two.
    const auto copia = [](const char* data, const char* hora) {
        CopiaListada c;
        c.data = QLatin1String(data);
        c.hora = QLatin1String(hora);
        return c;
    };
    // Compared as texts the day would decide: 28-02 would pass for later than 05-03.
    QVERIFY(MaisRecente(copia("05-03-2009", "10:00"), copia("28-02-2009", "10:00")));
    QVERIFY(!MaisRecente(copia("28-02-2009", "10:00"), copia("05-03-2009", "10:00")));
    // Here the day, the month and the time all point the other way, so the year has to be compared
    // first.
    QVERIFY(MaisRecente(copia("01-01-2010", "00:00"), copia("31-12-2009", "23:59")));
    QVERIFY(MaisRecente(copia("05-03-2009", "10:01"), copia("05-03-2009", "10:00")));
    // Two copies of the same minute: neither is later. The comparison is strict, which a sort
    // needs.
    QVERIFY(!MaisRecente(copia("05-03-2009", "10:00"), copia("05-03-2009", "10:00")));
}

void TstCopiaSeguranca::ordemDaRestauracaoTemAsTabelasDaCopia()
{
    const QStringList& ordem = MatrizRestauracao();
    // The size is checked apart from the contents because the sets compared below would hide a
    // table listed twice.
    QCOMPARE(ordem.size(), 157);
    QCOMPARE(ordem.first(), QStringLiteral("tb_Grupo_Empresarial"));
    QCOMPARE(ordem.last(), QStringLiteral("tb_Mov_Producao_Beneficiada_Substancia_KVT"));
    const QStringList copiadas = gstrMatrizTabelas.intervalo(1, gstrMatrizTabelas.tamanho());
    // Both lists must name the same tables, though in different orders: a table that is copied but
    // not restored would be lost without a word, and one restored but not copied would have no
    // source.
    QCOMPARE(QSet<QString>(ordem.cbegin(), ordem.cend()), QSet<QString>(copiadas.cbegin(), copiadas.cend()));
    // Positions count from zero, so this is the thirteenth table. The three positions checked here
    // hold tables of people.
    QCOMPARE(ordem[12], QStringLiteral("tb_Responsavel_ZEV"));
    QCOMPARE(ordem[18], QStringLiteral("tb_Responsavel_Tecnico_Lavra"));
    QCOMPARE(ordem[49], QStringLiteral("tb_Operador_Mina"));
    QCOMPARE(ChavesRestauracao(7), (QStringList{QStringLiteral("IdMinerio"), QStringLiteral("IdSubstancia")}));
    QVERIFY(ChavesRestauracao(14).isEmpty());
}

void TstCopiaSeguranca::copiaUmArquivoPorRelatorioSemSobras()
{
    ProgramaTeste programa;
    CriaRelatorio(kRelatorioA, QStringLiteral("1"));
    CriaRelatorio(kRelatorioB, QStringLiteral("2"));
    QTemporaryDir pasta;
    Copia(programa, pasta.path(), {kRelatorioA, kRelatorioB});
    // Hidden entries and folders are listed too, so a working file left behind by the backup fails
    // the comparison. The listing is sorted by name, which puts F before J.
    QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("F11144477735(15-12-2026_20.51)20081.Bak"),
                          QStringLiteral("J11222333000181(15-12-2026_20.51)20081.Bak")}));
    // The second copy is opened because its member's name carries the number of the copy in the
    // run: B, backed up second, holds `BancoTemp2.mdb`.
    platform::ConteudoGabinete conteudo;
    QVERIFY(platform::LeGabinete(
        QDir(pasta.path()).filePath(QStringLiteral("J11222333000181(15-12-2026_20.51)20081.Bak")), conteudo));
    QCOMPARE(conteudo.membros.size(), 1);
    QCOMPARE(conteudo.membros.first().nome, QStringLiteral("BancoTemp2.mdb"));
    QCOMPARE(conteudo.reserva.size(), 6144);
}

void TstCopiaSeguranca::mesmoNomeSoSubstituiComConfirmacao()
{
    ProgramaTeste programa;
    CriaRelatorio(kRelatorioA, QStringLiteral("1"));
    QTemporaryDir pasta;
    // The name the backup is about to write, but in lower case. It has to count as the same file
    // even where the file system tells the two apart.
    const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("f11144477735(15-12-2026_20.51)20081.bak"));
    {
        QFile anterior(arquivo);
        QVERIFY(anterior.open(QIODevice::WriteOnly));
        anterior.write("anterior");
    }
    GeracaoCopiaSeguranca geracao(programa.pasta(), pasta.path());
    QStringList perguntas;
    bool substitui = false;
    // The answer is captured by reference, so setting `substitui` later changes what the same
    // object is told. The names asked about are kept to check that the question shows the file as
    // it stands in the folder.
    geracao.confirmaSubstituicao = [&](const QString& nome) {
        perguntas << QFileInfo(nome).fileName();
        return substitui;
    };
    // With a No the backup fails with a message, the old file keeps its bytes, and nothing else is
    // left in the folder.
    QVERIFY(!geracao.gera({kRelatorioA, kAno}, 1, kQuando));
    QCOMPARE(perguntas, QStringList{QFileInfo(arquivo).fileName()});
    QVERIFY(geracao.mensagem().contains(QStringLiteral("não foi substituído")));
    QFile lido(arquivo);
    QVERIFY(lido.open(QIODevice::ReadOnly));
    QCOMPARE(lido.readAll(), QByteArrayLiteral("anterior"));
    lido.close();
    QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);

    substitui = true;
    QVERIFY(geracao.gera({kRelatorioA, kAno}, 1, kQuando));
    // After a Yes one file remains, under the name as the backup spells it. Had the lower-case
    // file not been removed, a file system that tells case apart would now hold both.
    QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("F11144477735(15-12-2026_20.51)20081.Bak")});
}

// The backup screen lists the reports as it opens; one deleted since then gives no copy, and the run
// says so.
void TstCopiaSeguranca::relatorioQueNaoExisteMaisNaoECopiado()
{
    ProgramaTeste programa;
    QTemporaryDir pasta;
    GeracaoCopiaSeguranca geracao(programa.pasta(), pasta.path());
    // The database is fresh and no report was created in it, which is what the backup meets when
    // the report has been deleted. It must not write an empty copy.
    QVERIFY(!geracao.gera({kRelatorioA, kAno}, 1, kQuando));
    QVERIFY(!geracao.mensagem().isEmpty());
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList());
}

void TstCopiaSeguranca::copiasRecuperadasNumBancoVazioComAsMesmasLinhas()
{
    // Declared outside the block below, since the copies have to outlive the program that made
    // them.
    QTemporaryDir pasta;
    QStringList deA, deB;
    {
        // The first program ends with this block, before the second one starts, so the restore
        // goes into a database that has never held these reports.
        ProgramaTeste programa;
        CriaRelatorio(kRelatorioA, QStringLiteral("1"));
        CriaRelatorio(kRelatorioB, QStringLiteral("2"));
        CriaItensDoUsuario(9001);
        Copia(programa, pasta.path(), {kRelatorioA, kRelatorioB});
        deA = Relatorio(kRelatorioA);
        deB = Relatorio(kRelatorioB);
    }
    ProgramaTeste programa;
    // Shows that the empty database differs from the backed-up one, without which the equalities
    // after the restore would prove nothing.
    QVERIFY(Relatorio(kRelatorioA) != deA);
    Recuperacao recuperacao(programa.pasta());
    QVERIFY2(recuperacao.recupera(pasta.path(), Listadas(pasta.path())), qPrintable(recuperacao.mensagem()));
    // Each report as it was stored, with the people and the user's items both name.
    QCOMPARE(Relatorio(kRelatorioA), deA);
    QCOMPARE(Relatorio(kRelatorioB), deB);
    // The restore keeps the former database under this name, even when it held no report.
    QVERIFY(QFile::exists(programa.arquivo(QStringLiteral("ZEV2009.old"))));
    // Each copy's database may be attached to the shared connection during a restore; one left
    // attached would stay open after it. The count covers names other than SQLite's own two.
    QCOMPARE(Conta(Conexao(),
                   QStringLiteral("SELECT count(*) FROM pragma_database_list WHERE name NOT IN ('main', 'temp')")),
             0);
}

void TstCopiaSeguranca::recuperacaoSubstituiORelatorioEGuardaORestante()
{
    ProgramaTeste programa;
    CriaRelatorio(kRelatorioA, QStringLiteral("1"));
    QTemporaryDir pasta;
    Copia(programa, pasta.path(), {kRelatorioA});
    // Read without people: report C is created later and brings people of its own, and the tables
    // of people are read whole.
    const QStringList copiado = Relatorio(kRelatorioA, false);
    // Afterwards A changes and loses rows; C is another report, with rows of a table no backup carries.
    Sql(QStringLiteral("UPDATE tb_Minerador SET Nome = 'Alterado' WHERE MineradorCPF_CNPJ = ?"), {kRelatorioA});
    // A restore that merely updated the rows still present would leave these missing, so the
    // comparison also covers rows that have to be put back.
    Sql(QStringLiteral("DELETE FROM tb_Avisos WHERE MineradorCPF_CNPJ = ?"), {kRelatorioA});
    CriaRelatorio(kRelatorioC, QStringLiteral("3"));
    const QStringList deC = Relatorio(kRelatorioC);
    const QStringList insumoC =
        Linhas(QStringLiteral("SELECT * FROM tb_Usina_Insumo WHERE MineradorCPF_CNPJ = ?"), {kRelatorioC});
    // The comparison after the restore would pass on two empty lists if the report had no rows
    // here.
    QVERIFY(!insumoC.isEmpty());
    const QStringList antes = Tudo();

    Recuperacao recuperacao(programa.pasta());
    QVERIFY2(recuperacao.recupera(pasta.path(), Listadas(pasta.path())), qPrintable(recuperacao.mensagem()));
    QCOMPARE(Relatorio(kRelatorioA, false), copiado);
    QCOMPARE(Relatorio(kRelatorioC), deC);
    QCOMPARE(Linhas(QStringLiteral("SELECT * FROM tb_Usina_Insumo WHERE MineradorCPF_CNPJ = ?"), {kRelatorioC}),
             insumoC);
    // The database as it was before, kept beside it.
    {
        QSqlDatabase antigo =
            AbreConexaoAvulsa(QStringLiteral("antigo"), programa.arquivo(QStringLiteral("ZEV2009.old")));
        // The name is the one given after the backup, so the kept file was taken right before the
        // restore and is neither the copy's content nor the restored one.
        QCOMPARE(
            escalar(antigo, QStringLiteral("SELECT Nome FROM tb_Minerador WHERE MineradorCPF_CNPJ = ?"), {kRelatorioA})
                .toString(),
            QStringLiteral("Alterado"));
    }
    // Closed after the block, once the handle in it is gone: Qt does not want a named connection
    // removed while a `QSqlDatabase` still refers to it.
    FechaConexaoAvulsa(QStringLiteral("antigo"));
    QVERIFY(antes != Tudo());
}

void TstCopiaSeguranca::pessoasFicamComALinhaMaisRecente()
{
    ProgramaTeste programa;
    CriaRelatorio(kRelatorioA, QStringLiteral("1"));
    const QString tecnico = QStringLiteral("T1");
    const QString responsavel = QStringLiteral("Z1");
    // The copy is stamped 1 March for both people. Here the technician then gets 1 February and
    // the preparer 1 April, so the copy must win for the first and lose for the second, within a
    // single restore.
    Sql(QStringLiteral("UPDATE tb_Responsavel_Tecnico_Lavra SET Nome = 'Da cópia', UltimaAtualizacao = "
                       "'2009-03-01 10:00:00' WHERE ResponsavelTecnicoLavraCPF = ?"),
        {tecnico});
    Sql(QStringLiteral("UPDATE tb_Responsavel_ZEV SET Nome = 'Da cópia', UltimaAtualizacao = '2009-03-01 10:00:00' "
                       "WHERE ResponsavelZevCPF = ?"),
        {responsavel});
    QTemporaryDir pasta;
    Copia(programa, pasta.path(), {kRelatorioA});
    // Here the technician was updated before the copy was made, the preparer after it.
    Sql(QStringLiteral("UPDATE tb_Responsavel_Tecnico_Lavra SET Nome = 'Antigo', UltimaAtualizacao = "
                       "'2009-02-01 10:00:00' WHERE ResponsavelTecnicoLavraCPF = ?"),
        {tecnico});
    Sql(QStringLiteral("UPDATE tb_Responsavel_ZEV SET Nome = 'Recente', UltimaAtualizacao = '2009-04-01 10:00:00' "
                       "WHERE ResponsavelZevCPF = ?"),
        {responsavel});
    Recuperacao recuperacao(programa.pasta());
    QVERIFY2(recuperacao.recupera(pasta.path(), Listadas(pasta.path())), qPrintable(recuperacao.mensagem()));
    // 1 March in the copy is later than 1 February here, so the copy's row replaces this one. The
    // preparer's row of 1 April is later than the copy's and stays.
    QCOMPARE(
        Linhas(QStringLiteral("SELECT Nome FROM tb_Responsavel_Tecnico_Lavra WHERE ResponsavelTecnicoLavraCPF = ?"),
               {tecnico}),
        QStringList{QStringLiteral("Da cópia")});
    QCOMPARE(Linhas(QStringLiteral("SELECT Nome FROM tb_Responsavel_ZEV WHERE ResponsavelZevCPF = ?"), {responsavel}),
             QStringList{QStringLiteral("Recente")});
}

// The tables a backup does not carry keep the restored report's rows of the working database, but for
// rows of a plant or a mine the copy does not have.
void TstCopiaSeguranca::tabelasForaDaCopiaFicamComORelatorioRecuperado()
{
    ProgramaTeste programa;
    CriaRelatorio(kRelatorioA, QStringLiteral("1"));
    QTemporaryDir pasta;
    Copia(programa, pasta.path(), {kRelatorioA});
    // Read three times: before the additions, with them, and after the restore, which must bring
    // back the first reading.
    const auto fora = [] { return ForaDaCopia(kRelatorioA); };
    const QStringList antes = fora();
    QVERIFY(
        !Linhas(QStringLiteral("SELECT * FROM tb_Usina_Insumo WHERE MineradorCPF_CNPJ = ?"), {kRelatorioA}).isEmpty());
    // A plant added after the backup, with inputs of its own, and a mine with machines of its own (the machines
    // of a mine hang on it by no foreign key).
    for (const auto& [tabela, coluna] :
         {std::pair{QStringLiteral("tb_Usina"), QStringLiteral("IdUsina")},
          std::pair{QStringLiteral("tb_Usina_Insumo"), QStringLiteral("IdUsina")},
          std::pair{QStringLiteral("tb_Mina_Minerador"), QStringLiteral("IdMina")},
          std::pair{QStringLiteral("tb_Mina_Minerador_Maquina_Equipamento"), QStringLiteral("IdMina")}}) {
        // The report's own rows serve as a model: they are copied to a temporary table, renumbered
        // to 999 and inserted back, so no column has to be listed here. The unit comes before the
        // rows that hang on it, as the plant's inputs need their plant to exist.
        Sql(QStringLiteral("CREATE TEMP TABLE nova AS SELECT * FROM %1 WHERE MineradorCPF_CNPJ = ?").arg(tabela),
            {kRelatorioA});
        Sql(QStringLiteral("UPDATE temp.nova SET %1 = 999").arg(coluna));
        if (tabela == QLatin1String("tb_Mina_Minerador"))
            Sql(QStringLiteral("UPDATE temp.nova SET DescMina = 'MINA NOVA'"));
        // Several rows that differed only by their unit become one once all are numbered 999; the
        // repeated ones are passed over instead of stopping the insert.
        Sql(QStringLiteral("INSERT OR IGNORE INTO main.%1 SELECT * FROM temp.nova").arg(tabela));
        Sql(QStringLiteral("DROP TABLE temp.nova"));
    }
    // Since rows can be passed over without an error, this makes sure that the new mine did get
    // machines.
    QVERIFY(!Linhas(QStringLiteral("SELECT 1 FROM tb_Mina_Minerador_Maquina_Equipamento WHERE MineradorCPF_CNPJ = ? "
                                   "AND IdMina = 999"),
                    {kRelatorioA})
                 .isEmpty());
    QVERIFY(fora() != antes);
    Recuperacao recuperacao(programa.pasta());
    QVERIFY2(recuperacao.recupera(pasta.path(), Listadas(pasta.path())), qPrintable(recuperacao.mensagem()));
    // The rows of unit 999 are gone and those of the units in the copy are still there, although
    // the copy itself carries neither.
    QCOMPARE(fora(), antes);
}

// Rows of the tables a backup does not carry, by the unit they hang on: "table|unit|rows", the unit a mine's number or
// a plant's owner and number.
QStringList ForaDaCopiaPorUnidade(const QString& id)
{
    QStringList linhas;
    for (const QString& tabela : TabelasSomenteCascatas()) {
        // A mine is told by its number within the report; a plant needs its owner too. Mine 4
        // gives `4`, and plant 4 of A gives `111.444.777-35/4`.
        const QString unidade = tabela.startsWith(QLatin1String("tb_Mina"))
                                    ? QStringLiteral("IdMina")
                                    : QStringLiteral("ProprietarioCPF_CNPJ || '/' || IdUsina");
        // One line per unit, with the count instead of the contents. Callers split it at the bars:
        // field 1 is the unit and field 2 the number of rows, which works because neither ids nor
        // numbers contain a bar.
        for (const QString& linha :
             Linhas(QStringLiteral("SELECT %1 || '|' || count(*) FROM %2 WHERE MineradorCPF_CNPJ = ? AND AnoBaseZev = "
                                   "? GROUP BY %1 ORDER BY %1")
                        .arg(unidade, tabela),
                    {id, kAno}))
            linhas << tabela + u'|' + linha;
    }
    return linhas;
}

void TstCopiaSeguranca::unidadeNovaDeMesmoNumeroNaoFicaComORelatorioRecuperado_data()
{
    QTest::addColumn<bool>("usina");
    QTest::addColumn<bool>("grande");
    QTest::newRow("mina") << false << false;
    QTest::newRow("usina") << true << false;
    QTest::newRow("mina, relatório grande") << false << true;
    QTest::newRow("usina, relatório grande") << true << true;
}

// A unit backed up, deleted and, after a restart, followed by a new unit under its number whose machines (or inputs)
// are stored: the restore brings the backed-up unit back without them. The new unit's rows go with the report the copy
// replaces, its own machines with its delete; every other unit keeps its rows.
void TstCopiaSeguranca::unidadeNovaDeMesmoNumeroNaoFicaComORelatorioRecuperado()
{
    QFETCH(bool, usina);
    QFETCH(bool, grande);
    ProgramaTeste programa;
    const ChaveRelatorio chave{kRelatorioA, kAno};
    if (grande)
        PoeRelatorioGrande(programa, chave);
    else
        CriaRelatorio(kRelatorioA, QStringLiteral("1"));
    // The greatest unit of its numbering, so that a new one takes its number once the program starts again.
    const QString dono = kRelatorioA;
    // The two numberings have different reach: the greatest plant is looked for in the whole
    // table, the greatest mine within this report.
    const qint64 numero =
        usina ? Linhas(QStringLiteral("SELECT max(IdUsina) FROM tb_Usina")).value(0).toLongLong()
              : Linhas(QStringLiteral("SELECT max(IdMina) FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ?"),
                       {kRelatorioA})
                    .value(0)
                    .toLongLong();
    // Built in the same form as the unit field of `ForaDaCopiaPorUnidade`, so that lines can be
    // matched by comparing texts.
    const QString unidade = usina ? dono + u'/' + QString::number(numero) : QString::number(numero);
    if (usina)
        Sql(QStringLiteral("UPDATE tb_Usina SET DescUsina = 'Usina 4' WHERE MineradorCPF_CNPJ = ? AND IdUsina = ?"),
            {kRelatorioA, numero});
    else
        Sql(QStringLiteral(
                "UPDATE tb_Mina_Minerador SET DescMina = 'Mina 4' WHERE MineradorCPF_CNPJ = ? AND IdMina = ?"),
            {kRelatorioA, numero});
    // What the restore is to leave: the rows of every other unit as they were backed up (the deleted unit's own go
    // with its delete, and no backup carries them).
    QStringList antes;
    qint64 daUnidade = 0, dasOutras = 0;
    for (const QString& linha : ForaDaCopiaPorUnidade(kRelatorioA)) {
        // Lines of the chosen unit are only counted; the others go into `antes`, the state
        // expected at the end. Both conditions and both sums come from this one pass.
        const bool dela = linha.section(u'|', 1, 1) == unidade;
        (dela ? daUnidade : dasOutras) += linha.section(u'|', 2).toLongLong();
        if (!dela)
            antes << linha;
    }
    // The unit must have had rows outside the copy, otherwise its delete would remove nothing that
    // matters here.
    QVERIFY(daUnidade > 0);
    QTemporaryDir pasta;
    // Made while the old unit is still stored and has its known name, since the restore is to
    // bring back exactly that.
    Copia(programa, pasta.path(), {kRelatorioA});

    QSqlError erro;
    // Deleted through the program's own functions instead of plain SQL, so that the rows go the
    // way they go for a user.
    QVERIFY2(usina ? usina::ExcluiUsina(chave, dono, numero, &erro)
                   : mineracao::ExcluiMina(chave, numero, QString(), &erro),
             qPrintable(erro.text()));
    programa.reinicia();
    if (usina) {
        // The new plant takes the old owner and number, and gets one input and one machine: two
        // rows in the tables no backup carries. This is the 2 in the expected question further
        // down; the mine gets one machine, hence its 1.
        Sql(QStringLiteral("INSERT INTO tb_Usina (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, "
                           "DescUsina) VALUES (?, ?, ?, ?, 'USINA NOVA')"),
            {kRelatorioA, kAno, dono, numero});
        Sql(QStringLiteral("INSERT INTO tb_Usina_Insumo (MineradorCPF_CNPJ, AnoBaseZev, ProprietarioCPF_CNPJ, IdUsina, "
                           "IdInsumo, QtdConsumida) VALUES (?, ?, ?, ?, 1, 77)"),
            {kRelatorioA, kAno, dono, numero});
        Sql(QStringLiteral("INSERT INTO tb_Usina_Minerador_Maquina_Equipamento (MineradorCPF_CNPJ, AnoBaseZev, "
                           "ProprietarioCPF_CNPJ, IdUsina, IdTipoMaquinaEquipamento, CondicaoPropriedade, "
                           "AdquiridoNoAnoBase, Quantidade) VALUES (?, ?, ?, ?, 1, 'P', 1, 77)"),
            {kRelatorioA, kAno, dono, numero});
    } else {
        qint64 nova = 0;
        // The program itself is asked for the next number. Were it not the deleted mine's, the
        // case under test would not arise, and the check stops here.
        QVERIFY(mineracao::ProximoIdMina(chave, nova));
        QCOMPARE(nova, numero);
        Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador (MineradorCPF_CNPJ, AnoBaseZev, IdMina, DescMina) VALUES "
                           "(?, ?, ?, 'MINA NOVA')"),
            {kRelatorioA, kAno, nova});
        Sql(QStringLiteral("INSERT INTO tb_Mina_Minerador_Maquina_Equipamento (MineradorCPF_CNPJ, AnoBaseZev, IdMina, "
                           "IdTipoMaquinaEquipamento, CondicaoPropriedade, AdquiridoNoAnoBase, Quantidade) VALUES "
                           "(?, ?, ?, 1, 'P', 1, 77)"),
            {kRelatorioA, kAno, nova});
    }
    // The new unit's rows must be present before the restore, or their absence afterwards would
    // say nothing.
    QVERIFY(ForaDaCopiaPorUnidade(kRelatorioA).join(u'\n').contains(unidade + u'|'));

    // After a restart a new unit cannot be told from the old one renamed: the user is asked, and says No.
    const UnidadeRenomeada nova = usina ? UnidadeRenomeada{kRelatorioA,
                                                           QStringLiteral("Usina"),
                                                           dono,
                                                           numero,
                                                           QStringLiteral("USINA NOVA"),
                                                           QStringLiteral("Usina 4"),
                                                           2}
                                        : UnidadeRenomeada{kRelatorioA,
                                                           QStringLiteral("Mina"),
                                                           QString(),
                                                           numero,
                                                           QStringLiteral("MINA NOVA"),
                                                           QStringLiteral("Mina 4"),
                                                           1};
    Recuperacao recuperacao(programa.pasta());
    // The answer is given with the first call: the units it applies to, and `false` for No. If the
    // restore stops all the same, the failure text shows its message and the question for the
    // units it found.
    QVERIFY2(recuperacao.recupera(pasta.path(), Listadas(pasta.path()), {{nova}, false}),
             qPrintable(recuperacao.mensagem() + PerguntaRenomeadas(recuperacao.renomeadas())));
    // The name is the copy's, so the backed-up unit has replaced the new one stored under the same
    // number.
    QCOMPARE(usina
                 ? Linhas(QStringLiteral("SELECT DescUsina FROM tb_Usina WHERE MineradorCPF_CNPJ = ? AND IdUsina = ?"),
                          {kRelatorioA, numero})
                 : Linhas(QStringLiteral("SELECT DescMina FROM tb_Mina_Minerador WHERE MineradorCPF_CNPJ = ? AND "
                                         "IdMina = ?"),
                          {kRelatorioA, numero}),
             QStringList{usina ? QStringLiteral("Usina 4") : QStringLiteral("Mina 4")});
    // `antes` has no line for this unit. A row of the new unit left attached to the restored one
    // would add such a line, and a row lost on another unit would change a count.
    QCOMPARE(ForaDaCopiaPorUnidade(kRelatorioA), antes);
    qInfo("%lld rows of the unit gone with its delete, %lld kept on the other units", static_cast<long long>(daUnidade),
          static_cast<long long>(dasOutras));
}

// The renamed units a restore found, one line each.
QStringList Renomeadas(const QList<UnidadeRenomeada>& unidades)
{
    QStringList linhas;
    for (const UnidadeRenomeada& u : unidades)
        linhas << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                      .arg(u.declarante, u.tipo, u.dono, QString::number(u.numero), u.nomeAqui, u.nomeNaCopia,
                           QString::number(u.linhas));
    return linhas;
}

void TstCopiaSeguranca::unidadeRenomeadaFicaComSuasMaquinasSeOUsuarioDisser_data()
{
    QTest::addColumn<bool>("usina");
    QTest::addColumn<bool>("reinicia");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("resposta"); // 0: nothing to ask
    // Two kinds of unit, with and without a restart, in four cases each: sixteen rows, and the one
    // with blanks added after the loop. The restart is varied because the result must not depend
    // on what the program remembers from its current run.
    for (const bool usina : {false, true})
        for (const bool reinicia : {false, true}) {
            const QByteArray onde = QByteArray(usina ? "usina" : "mina") + (reinicia ? ", após reinício" : "");
            QTest::addRow("%s, outro nome, Sim", onde.constData())
                << usina << reinicia << QStringLiteral("Unidade 5") << int(platform::vbYes);
            QTest::addRow("%s, outro nome, Não", onde.constData())
                << usina << reinicia << QStringLiteral("Unidade 5") << int(platform::vbNo);
            QTest::addRow("%s, outro nome, Cancelar", onde.constData())
                << usina << reinicia << QStringLiteral("Unidade 5") << int(platform::vbCancel);
            QTest::addRow("%s, só maiúsculas", onde.constData())
                << usina << reinicia << QStringLiteral("UNIDADE 4") << 0;
        }
    // Compared with `Unidade 4`, this has a blank in front, two in the middle and a small first
    // letter, and still counts as the same name.
    QTest::newRow("mina, maiúsculas e brancos") << false << false << QStringLiteral(" unidade  4") << 0;
}

// A unit renamed after the backup, its machines (or inputs) stored only here: the restore finds it before changing
// anything, and its rows stay with the restored unit or go as the user answers; with no answer nothing is restored. A
// name changed only in capitals or blanks is the same unit's: its rows stay without a question.
void TstCopiaSeguranca::unidadeRenomeadaFicaComSuasMaquinasSeOUsuarioDisser()
{
    QFETCH(bool, usina);
    QFETCH(bool, reinicia);
    QFETCH(QString, nome);
    QFETCH(int, resposta);
    ProgramaTeste programa;
    CriaRelatorio(kRelatorioA, QStringLiteral("1"));
    const QString tabela = usina ? QStringLiteral("tb_Usina") : QStringLiteral("tb_Mina_Minerador");
    // The table and the column are put into the text, while the name and the declarant stay as
    // bound values, so the same statement serves before and after the backup.
    const QString renomeia = QStringLiteral("UPDATE %1 SET %2 = ? WHERE MineradorCPF_CNPJ = ?")
                                 .arg(tabela, usina ? QStringLiteral("DescUsina") : QStringLiteral("DescMina"));
    Sql(renomeia, {QStringLiteral("Unidade 4"), kRelatorioA});
    // A mine has no owner, so an empty text takes that place and both kinds give three fields. For
    // a mine the row reads `|4|Unidade 4`: field 0 is empty and field 1 is the number.
    const QStringList chave = Linhas(QStringLiteral("SELECT %1 FROM %2 WHERE MineradorCPF_CNPJ = ?")
                                         .arg(usina ? QStringLiteral("ProprietarioCPF_CNPJ, IdUsina, DescUsina")
                                                    : QStringLiteral("'', IdMina, DescMina"),
                                              tabela),
                                     {kRelatorioA});
    // The rename touches all units of the report in that table, so the test holds for a single
    // renamed unit only if there is just one.
    QCOMPARE(chave.size(), 1);
    const QString dono = chave.first().section(u'|', 0, 0);
    const qint64 numero = chave.first().section(u'|', 1, 1).toLongLong();
    const QString unidade = usina ? dono + u'/' + QString::number(numero) : QString::number(numero);
    QTemporaryDir pasta;
    Copia(programa, pasta.path(), {kRelatorioA});
    // Made after the backup, so the copy still says `Unidade 4` and only this database has the new
    // name.
    Sql(renomeia, {nome, kRelatorioA});
    if (reinicia)
        programa.reinicia();
    // Units are told apart by number here, not by name, so the rename does not show in these
    // lines. They are the expected result when the rows stay.
    const QStringList fora = ForaDaCopiaPorUnidade(kRelatorioA);
    QStringList dasOutras;
    qint64 daUnidade = 0;
    for (const QString& linha : fora)
        if (linha.section(u'|', 1, 1) == unidade)
            daUnidade += linha.section(u'|', 2).toLongLong();
        else
            dasOutras << linha;
    // Two rows hang on the plant and one on the mine. The same number must appear in the question
    // put to the user.
    QCOMPARE(daUnidade, usina ? 2 : 1);
    const QStringList antes = Relatorio(kRelatorioA) + ForaDaCopia(kRelatorioA);
    const QString velho = programa.arquivo(QStringLiteral("ZEV2009.old"));
    // Absent for now, so that finding it later would show that a restore went as far as changing
    // something.
    QVERIFY(!QFile::exists(velho));

    Recuperacao recuperacao(programa.pasta());
    // The first call carries no answer, which is how the restore starts from the screen before
    // anyone has been asked.
    const bool recuperou = recuperacao.recupera(pasta.path(), Listadas(pasta.path()));
    if (resposta == 0) {
        QVERIFY2(recuperou, qPrintable(recuperacao.mensagem() + PerguntaRenomeadas(recuperacao.renomeadas())));
    } else {
        QVERIFY(!recuperou);
        // The restore returns false both on a failure and when it needs an answer. An empty
        // message with a list of renamed units marks the second case, and a caller has to look at
        // both to tell them apart.
        QCOMPARE(recuperacao.mensagem(), QString());
        // The text is filled in two steps: the first call takes the markers 1 to 5, and the second
        // puts the row count into the sixth, the one left over.
        QCOMPARE(Renomeadas(recuperacao.renomeadas()),
                 QStringList{QStringLiteral("%1|%2|%3|%4|%5|Unidade 4|%6")
                                 .arg(kRelatorioA, usina ? QStringLiteral("Usina") : QStringLiteral("Mina"),
                                      usina ? dono : QString(), QString::number(numero), nome)
                                 .arg(daUnidade)});
        // Stopped before anything changed: not even the working database kept aside.
        QCOMPARE(Relatorio(kRelatorioA) + ForaDaCopia(kRelatorioA), antes);
        QVERIFY(!QFile::exists(velho));
        // Cancel means that no second call is made. The database was just found unchanged, so
        // there is nothing more to check.
        if (resposta == platform::vbCancel)
            return;
        // The units found go back with the answer: `true` keeps their rows, `false` lets them go.
        QVERIFY2(recuperacao.recupera(pasta.path(), Listadas(pasta.path()),
                                      {recuperacao.renomeadas(), resposta == platform::vbYes}),
                 qPrintable(recuperacao.mensagem()));
    }
    // The name comes from the copy whatever the answer was; the answer decides about the rows
    // outside the copy, not about the unit itself.
    QCOMPARE(Linhas(QStringLiteral("SELECT %1 FROM %2 WHERE MineradorCPF_CNPJ = ?")
                        .arg(usina ? QStringLiteral("DescUsina") : QStringLiteral("DescMina"), tabela),
                    {kRelatorioA}),
             QStringList{QStringLiteral("Unidade 4")});
    // A No leaves the lines of the other units alone. A Yes, or no question at all, leaves each
    // line as it was before the restore.
    QCOMPARE(ForaDaCopiaPorUnidade(kRelatorioA), resposta == platform::vbNo ? dasOutras : fora);
}

void TstCopiaSeguranca::copiaDanificadaOuTrocadaERecusadaSemMudarNada_data()
{
    // The text names the damage to carry out; the test function turns each into a change to the
    // files, with the last branch standing for `ausente`.
    QTest::addColumn<QString>("dano");
    QTest::newRow("cortada") << "cortada";
    QTest::newRow("bytes trocados") << "bytes";
    QTest::newRow("não é gabinete") << "texto";
    QTest::newRow("gabinete de outro arquivo") << "outro";
    QTest::newRow("nome de outro relatório") << "renomeada";
    QTest::newRow("arquivo ausente") << "ausente";
    // A copy whose mines lost their names' column: the report is not replaced by nameless mines.
    QTest::newRow("tabela sem uma coluna") << "semColuna";
}

void TstCopiaSeguranca::copiaDanificadaOuTrocadaERecusadaSemMudarNada()
{
    QFETCH(QString, dano);
    ProgramaTeste programa;
    CriaRelatorio(kRelatorioA, QStringLiteral("1"));
    CriaRelatorio(kRelatorioB, QStringLiteral("2"));
    QTemporaryDir pasta;
    Copia(programa, pasta.path(), {kRelatorioA, kRelatorioB});
    // Listed before any damage is done, as a user picks from a list read earlier. The restore is
    // given this list even if a file has changed or vanished since.
    QList<CopiaListada> copias = Listadas(pasta.path());
    QCOMPARE(copias.size(), 2);
    // The damage goes to the last copy while the first stays good. Restoring the first before
    // finding the second bad would already change the database, which the final comparison would
    // show.
    const QString arquivo = QDir(pasta.path()).filePath(copias.last().arquivo);
    QFile f(arquivo);
    if (dano == QLatin1String("cortada")) {
        QVERIFY(f.resize(f.size() / 2));
    } else if (dano == QLatin1String("bytes")) {
        // Opened for reading and writing so that the file keeps its length; opening it for writing
        // alone would empty it. 4096 bytes in the middle are overwritten, and the name, the start
        // and the size look right.
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(f.size() / 2);
        f.write(QByteArray(4096, '\x5a'));
        f.close();
    } else if (dano == QLatin1String("texto")) {
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("não é uma cópia");
        f.close();
    } else if (dano == QLatin1String("outro")) {
        const QString texto = QDir(pasta.path()).filePath(QStringLiteral("texto.txt"));
        QFile t(texto);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write(QByteArray(10000, 'x'));
        t.close();
        // A well-formed cabinet, with a reserve of the usual size, whose member carries a
        // database's name but holds plain text. It opens and unpacks, so the refusal has to come
        // from looking at the content.
        QVERIFY(platform::EscreveGabinete(arquivo, {{QStringLiteral("BancoTemp1.mdb"), texto}}, 6144));
    } else if (dano == QLatin1String("renomeada")) {
        // A's copy under C's name.
        copias.last() = *LeNomeCopia(QStringLiteral("F22233344405(15-12-2026_20.51)20081.Bak"), kAno);
        QVERIFY(QFile::rename(QDir(pasta.path()).filePath(copias.first().arquivo),
                              QDir(pasta.path()).filePath(copias.last().arquivo)));
        // A's copy is put back under its own name, so the first entry of the list is still present
        // and good, and the refusal can come from the misnamed one alone.
        QVERIFY(QFile::copy(QDir(pasta.path()).filePath(copias.last().arquivo),
                            QDir(pasta.path()).filePath(copias.first().arquivo)));
    } else if (dano == QLatin1String("semColuna")) {
        const QString banco = QDir(pasta.path()).filePath(QStringLiteral("BancoTemp2.mdb"));
        // The copy is unpacked, altered and packed again under the same member name and reserve,
        // so it differs from a good one by the missing column and not by its wrapping.
        QVERIFY(platform::ExtraiGabinete(arquivo, banco));
        RemoveColuna(banco, QStringLiteral("tb_Mina_Minerador"), QStringLiteral("DescMina"));
        QVERIFY(platform::EscreveGabinete(arquivo, {{QStringLiteral("BancoTemp2.mdb"), banco}}, 6144));
        QVERIFY(QFile::remove(banco));
    } else {
        QVERIFY(f.remove());
    }
    // Neither copy has this name, so a row written by a restore, even a partial one, would show up
    // in the comparison of the whole database.
    Sql(QStringLiteral("UPDATE tb_Minerador SET Nome = 'Atual'"));
    const QStringList antes = Tudo();
    Recuperacao recuperacao(programa.pasta());
    QVERIFY(!recuperacao.recupera(pasta.path(), copias));
    QVERIFY(!recuperacao.mensagem().isEmpty());
    // Two kinds of damage have a message that says exactly what is wrong. An absent file needs
    // only some message, as already checked, and the others must start with the sentence about a
    // corrupted file.
    if (dano == QLatin1String("renomeada"))
        QVERIFY(recuperacao.mensagem().contains(QStringLiteral("não contém o ZEV de 222.333.444-05")));
    else if (dano == QLatin1String("semColuna"))
        QCOMPARE(recuperacao.mensagem(), QStringLiteral("Arquivo de dados (cópia de segurança) corrompido.\n") +
                                             copias.last().arquivo +
                                             QStringLiteral("\nNa tabela tb_Mina_Minerador falta a coluna DescMina."));
    else if (dano != QLatin1String("ausente"))
        QVERIFY2(recuperacao.mensagem().startsWith(QStringLiteral("Arquivo de dados (cópia de segurança) corrompido.")),
                 qPrintable(recuperacao.mensagem()));
    QCOMPARE(Tudo(), antes);
    // A copy can be refused after its database was attached, so the refusal too has to leave the
    // connection with nothing attached.
    QCOMPARE(Conta(Conexao(),
                   QStringLiteral("SELECT count(*) FROM pragma_database_list WHERE name NOT IN ('main', 'temp')")),
             0);
}

// A user item of the copy whose id this database's user gave another item stops the restore, which names the kind of
// item as the user knows it and both items, an ore or a product with its unit (two ores of one name in other units
// are two ores); a member of a mining group stored otherwise here is told as such. The same item on both sides is no
// conflict.
void TstCopiaSeguranca::itemDoUsuarioDeMesmoCodigoERecusado_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("coluna");   // what this database's user changed in the item
    QTest::addColumn<QString>("nome");     // the item as the message names it, over the table's row
    QTest::addColumn<QString>("mensagem"); // <item>, <outro> and <copia> stand for themselves
    // The kind of item appears twice, and one call to `arg` fills both places. The marks in angle
    // brackets stay in the text until the test has created the item and knows its names.
    const QString outro = QStringLiteral("O %1 <item> incluído na cópia de segurança <copia> tem o código de outro %1 "
                                         "incluído no banco de dados atual, <outro> (código 9001).");
    // An SQL expression, not a text for the user: for an ore it becomes `DescMinerio || ' (' ||
    // Unidade || ')'`, which the database evaluates to the name followed by the unit in brackets.
    const QString comUnidade = QStringLiteral("%1 || ' (' || Unidade || ')'");
    QTest::newRow("minério") << "tb_Minerio"
                             << "DescMinerio" << comUnidade.arg(QStringLiteral("DescMinerio"))
                             << outro.arg(QStringLiteral("Minério"));
    QTest::newRow("minério, noutra unidade")
        << "tb_Minerio"
        << "Unidade" << comUnidade.arg(QStringLiteral("DescMinerio")) << outro.arg(QStringLiteral("Minério"));
    QTest::newRow("produto bruto") << "tb_Produto_Bruto_Comercializado"
                                   << "DescProdutoBruto" << comUnidade.arg(QStringLiteral("DescProdutoBruto"))
                                   << outro.arg(QStringLiteral("Produto Bruto"));
    QTest::newRow("produto bruto, noutra unidade") << "tb_Produto_Bruto_Comercializado"
                                                   << "Unidade" << comUnidade.arg(QStringLiteral("DescProdutoBruto"))
                                                   << outro.arg(QStringLiteral("Produto Bruto"));
    QTest::newRow("produto beneficiado") << "tb_Produto_Beneficiado"
                                         << "DescProdutoBeneficiado"
                                         << comUnidade.arg(QStringLiteral("DescProdutoBeneficiado"))
                                         << outro.arg(QStringLiteral("Produto Beneficiado"));
    QTest::newRow("uso") << "tb_Uso_Destinacao"
                         << "DescUsoDestinacao"
                         << "DescUsoDestinacao" << outro.arg(QStringLiteral("Uso/Destinação"));
    QTest::newRow("grupo empresarial") << "tb_Grupo_Empresarial"
                                       << "DescGrupoEmpresarial"
                                       << "DescGrupoEmpresarial" << outro.arg(QStringLiteral("Grupo Empresarial"));
    QTest::newRow("integrante de grupamento")
        << "tb_Grupamento_Mineiro"
        << "NumeroGrupamento"
        << "NumeroGrupamento"
        << QStringLiteral("O Processo VELM 600.001/2001 do GM 500.001/2001 incluído na cópia de segurança <copia> "
                          "difere do incluído no banco de dados atual.");
}

void TstCopiaSeguranca::itemDoUsuarioDeMesmoCodigoERecusado()
{
    QFETCH(QString, tabela);
    QFETCH(QString, coluna);
    QFETCH(QString, nome);
    QFETCH(QString, mensagem);
    ProgramaTeste programa;
    CriaRelatorio(kRelatorioA, QStringLiteral("1"));
    CriaItensDoUsuario(9001);
    // Set to fixed values because the expected message is written out in full: `600001` and `2001`
    // have to appear in it as `600.001/2001`, and `500001` as `500.001/2001`.
    Sql(QStringLiteral("UPDATE tb_Grupamento_Mineiro SET VELMGrupador = '500001', AnoVELMGrupador = '2001', VELM = "
                       "'600001', AnoVELM = '2001' WHERE Inclusao <> 0"));
    QTemporaryDir pasta;
    Copia(programa, pasta.path(), {kRelatorioA});
    // Two readings of the same row: the bare column, to put its value back later, and the name as
    // the message shows it, which for an ore includes the unit.
    const QString doItem = QStringLiteral("SELECT %1 FROM %2 WHERE Inclusao <> 0").arg(coluna, tabela);
    const QString nomeDoItem = QStringLiteral("SELECT %1 FROM %2 WHERE Inclusao <> 0").arg(nome, tabela);
    const QStringList item = Linhas(doItem);
    // The updates below pick the row by `Inclusao <> 0`, so there must be exactly one user item in
    // the table.
    QCOMPARE(item.size(), 1);
    // Read before the item is changed, while this database and the copy still agree. The name read
    // after the change is the other one in the message.
    const QString daCopia = Linhas(nomeDoItem).value(0);
    // The same id now names another item of this database's user.
    Sql(QStringLiteral("UPDATE %1 SET %2 = 'Outro item' WHERE Inclusao <> 0").arg(tabela, coluna));
    const QString deste = Linhas(nomeDoItem).value(0);
    const QStringList antes = Tudo();
    Recuperacao recuperacao(programa.pasta());
    const QList<CopiaListada> copias = Listadas(pasta.path());
    QVERIFY(!recuperacao.recupera(pasta.path(), copias));
    // The marks are filled with the copy's name of the item, this database's name and the file's
    // name, and the whole message is compared, so swapping the two items would fail.
    QCOMPARE(recuperacao.mensagem(), mensagem.replace(QStringLiteral("<item>"), daCopia)
                                         .replace(QStringLiteral("<outro>"), deste)
                                         .replace(QStringLiteral("<copia>"), copias.first().arquivo));
    QCOMPARE(Tudo(), antes);
    // With the old value back, both sides hold the same item under the same id. The same copies
    // must now be accepted, which shows that the refusal came from the difference and not from the
    // id being in use.
    Sql(QStringLiteral("UPDATE %1 SET %2 = ? WHERE Inclusao <> 0").arg(tabela, coluna), {item.first()});
    QVERIFY2(recuperacao.recupera(pasta.path(), copias), qPrintable(recuperacao.mensagem()));
    QCOMPARE(Linhas(doItem), item);
}

void TstCopiaSeguranca::falhaNoMeioDeixaOBancoComoEstava()
{
    ProgramaTeste programa;
    CriaRelatorio(kRelatorioA, QStringLiteral("1"));
    CriaRelatorio(kRelatorioB, QStringLiteral("2"));
    QTemporaryDir pasta;
    Copia(programa, pasta.path(), {kRelatorioA, kRelatorioB});
    Sql(QStringLiteral("UPDATE tb_Minerador SET Nome = 'Atual'"));
    // The database refuses a row of a table late in the order, for the second copy only.
    Sql(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON tb_Matriz_Energetica_Hidrica_Balanco WHEN "
                       "NEW.MineradorCPF_CNPJ = '%1' BEGIN SELECT RAISE(ABORT, 'recusada'); END")
            .arg(kRelatorioB));
    const QStringList antes = Tudo();
    Recuperacao recuperacao(programa.pasta());
    QVERIFY(!recuperacao.recupera(pasta.path(), Listadas(pasta.path())));
    // The reason given by the database has to reach the user's message; a restore that failed
    // earlier for some other cause would not contain this word.
    QVERIFY2(recuperacao.mensagem().contains(QStringLiteral("recusada")), qPrintable(recuperacao.mensagem()));
    QCOMPARE(Tudo(), antes);
}

// More copies than a connection attaches at once: all of them restored, or none when the last one fails.
void TstCopiaSeguranca::muitasCopiasNumaSoTransacao()
{
    ProgramaTeste programa;
    QStringList ids;
    // Twelve reports, from 100 to 111. SQLite attaches at most ten databases to a connection by
    // default, so a restore that attached all the copies together would fail.
    for (int n = 100; n <= 111; ++n) {
        ids << QStringLiteral("%1.444.777-35").arg(n);
        CriaRelatorio(ids.last(), QString::number(n));
    }
    QTemporaryDir pasta;
    Copia(programa, pasta.path(), ids);
    // Makes sure that each id gave a copy of its own that is listed; with fewer, the limit might
    // not be passed.
    QCOMPARE(Listadas(pasta.path()).size(), ids.size());
    Sql(QStringLiteral("UPDATE tb_Minerador SET Nome = 'Atual'"));
    // The refusal is aimed at the last report created, so the work on the earlier copies has to be
    // undone as well, even where their databases were detached in the meantime.
    Sql(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON tb_Matriz_Energetica_Hidrica_Balanco WHEN "
                       "NEW.MineradorCPF_CNPJ = '%1' BEGIN SELECT RAISE(ABORT, 'recusada'); END")
            .arg(ids.last()));
    const QStringList antes = Tudo();
    Recuperacao recuperacao(programa.pasta());
    QVERIFY(!recuperacao.recupera(pasta.path(), Listadas(pasta.path())));
    QVERIFY2(recuperacao.mensagem().contains(QStringLiteral("recusada")), qPrintable(recuperacao.mensagem()));
    QCOMPARE(Tudo(), antes);
    Sql(QStringLiteral("DROP TRIGGER recusa"));
    // The same object is used again after its failure, so a failed run must leave nothing in it
    // that hinders the next one.
    QVERIFY2(recuperacao.recupera(pasta.path(), Listadas(pasta.path())), qPrintable(recuperacao.mensagem()));
    // Each report's declarant was renamed before the restore. A count of zero means that all
    // twelve rows came from the copies.
    QCOMPARE(Linhas(QStringLiteral("SELECT count(*) FROM tb_Minerador WHERE Nome = 'Atual'")),
             QStringList{QStringLiteral("0")});
    QCOMPARE(Conta(Conexao(),
                   QStringLiteral("SELECT count(*) FROM pragma_database_list WHERE name NOT IN ('main', 'temp')")),
             0);
}

void TstCopiaSeguranca::recuperacaoInterrompidaDeixaOBancoComoEstava()
{
    ProgramaTeste programa;
    CriaRelatorio(kRelatorioA, QStringLiteral("1"));
    CriaRelatorio(kRelatorioB, QStringLiteral("2"));
    QTemporaryDir pasta;
    Copia(programa, pasta.path(), {kRelatorioA, kRelatorioB});
    Sql(QStringLiteral("UPDATE tb_Minerador SET Nome = 'Atual'"));
    const QStringList antes = Tudo();
    // The path is kept before closing, as both the child and, later, the parent need it to open
    // the database again.
    const QString banco = Conexao().databaseName();
    // An open SQLite connection must not be carried across a `fork`, so it is closed first and the
    // child opens its own.
    FechaConexao();
    // A process of its own restores and is killed half-way through the second copy's tables.
    const pid_t filho = fork();
    QVERIFY(filho >= 0);
    if (filho == 0) {
        // The exit codes tell the outcomes apart: 2 if the database did not open, 3 if the restore
        // ended without being killed. `_exit` runs no destructors, so the child's copies of
        // `programa` and `pasta` do not clean up files that the parent still uses.
        if (!AbreConexao(banco))
            _exit(2);
        Recuperacao recuperacao(programa.pasta());
        recuperacao.aoProgredir = [](int copia, int posicao, const QString&) {
            // At table 100 of 157 in the second copy, the first copy is complete and the second is
            // partly written. SIGKILL cannot be caught, so no rollback or clean-up code gets to
            // run in the child.
            if (copia == 2 && posicao == 100)
                ::kill(getpid(), SIGKILL);
        };
        recuperacao.recupera(pasta.path(), Listadas(pasta.path()));
        _exit(3);
    }
    int estado = 0;
    QCOMPARE(waitpid(filho, &estado, 0), filho);
    // An ordinary exit, with 2 or 3, fails here, so the test cannot pass on a child that never
    // reached the middle of the restore.
    QVERIFY(WIFSIGNALED(estado));
    QCOMPARE(WTERMSIG(estado), SIGKILL);
    // No transaction was committed by the killed process. SQLite discards the unfinished work when
    // the database is next opened and read, and the full comparison then has to match the state
    // before the fork.
    QVERIFY(AbreConexao(banco));
    QCOMPARE(Tudo(), antes);
}

// Written out instead of using Qt's macro so that the arguments go to `ExecutaParte`, which runs
// the share of the functions that this process was given.
int main(int argc, char** argv)
{
    // No window is shown here, so the application object without a user interface is enough, and
    // the test can run where there is no display.
    QCoreApplication aplicacao(argc, argv);
    aplicacao.setAttribute(Qt::AA_Use96Dpi, true);
    TstCopiaSeguranca teste;
    QTEST_SET_MAIN_SOURCE_PATH
    return ExecutaParte(&teste, argc, argv);
}
#include "tst_copiaseguranca.moc"
