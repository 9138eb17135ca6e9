// Printing and HTML export of a grid: the exact HTML a flex grid exports (headings, alignment,
// escaped texts, hidden rows left out), appending to an existing file, a missing folder reported as a
// failure, a long array grid printed to a PDF file over several pages, read back from the PDF: a row taller
// than a page runs on with its short cells beside every part, a row that fits a page stays whole, and blank
// rows at the end never make pages of headings alone.
#include "TextoPdf.h"
#include "controls/GradeFlex.h"
#include "controls/GradeMatriz.h"
#include "controls/ImpressaoGrade.h"
#include "platform/Arquivos.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace zev;
using namespace zev::teste;

class TestImpressaoGrade : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exportaHtmlDaGradeFlex();
    void exportaAcrescentandoOuSubstituindo();
    void pastaInexistenteFalha();
    void imprimePdfEmVariasPaginas();
    void linhaMaiorQueUmaPagina_data();
    void linhaMaiorQueUmaPagina();
    void linhaQueCabeFicaInteira();
    void linhasVaziasNoFim();
    void arquivoQueOMeioRecusa_data();
    void arquivoQueOMeioRecusa();

private:
    static TabelaImpressa tabelaFlex();
    // The table printed as the check screen prints it, read back page by page.
    static QStringList imprimeELe(const TabelaImpressa& tabela);
    static QByteArray le(const QString& caminho);
};

TabelaImpressa TestImpressaoGrade::tabelaFlex()
{
    GradeFlex grade;
    grade.setFormatString(QStringLiteral("Seq|<Nome|>Ano-Base"));
    grade.setLarguraColuna(0, 0);
    grade.setLinhas(4);
    grade.setTexto(1, 1, QStringLiteral("Mineração <Ouro> & Cia"));
    grade.setTexto(1, 2, QStringLiteral("2008"));
    grade.setTexto(2, 1, QStringLiteral("oculta"));
    grade.setAlturaLinha(2, 0);
    grade.setTexto(3, 1, QStringLiteral("linha 1\r\nlinha 2"));
    grade.setTexto(3, 2, QStringLiteral("2009"));
    return grade.tabela();
}

QByteArray TestImpressaoGrade::le(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

void TestImpressaoGrade::exportaHtmlDaGradeFlex()
{
    const QByteArray esperado =
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
        "<table border=\"1\">\n"
        "<tr><th>Nome</th><th>Ano-Base</th></tr>\n"
        "<tr><td>Minera\xc3\xa7\xc3\xa3o &lt;Ouro&gt; &amp; Cia</td><td align=\"right\">2008</td></tr>\n"
        "<tr><td>linha 1<br>linha 2</td><td align=\"right\">2009</td></tr>\n"
        "</table>\n";
    QCOMPARE(ImpressaoGrade::html(tabelaFlex()), esperado);
}

void TestImpressaoGrade::exportaAcrescentandoOuSubstituindo()
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("ResumoZEV.xls"));
    const QByteArray uma = ImpressaoGrade::html(tabelaFlex());
    QVERIFY(ImpressaoGrade::exportaHtml(tabelaFlex(), caminho, true));
    QVERIFY(ImpressaoGrade::exportaHtml(tabelaFlex(), caminho, true));
    QCOMPARE(le(caminho), uma + uma);
    QVERIFY(ImpressaoGrade::exportaHtml(tabelaFlex(), caminho, false));
    QCOMPARE(le(caminho), uma);
}

void TestImpressaoGrade::pastaInexistenteFalha()
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("ZEV2009/ResumoZEV.xls"));
    QString erro;
    QVERIFY(!ImpressaoGrade::exportaHtml(tabelaFlex(), caminho, true, &erro));
    QVERIFY(!erro.isEmpty());
    QVERIFY(!QFile::exists(caminho));

    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pasta.filePath(QStringLiteral("nao/existe.pdf")));
    erro.clear();
    QVERIFY(!ImpressaoGrade::imprime(tabelaFlex(), {}, impressora, &erro));
    QVERIFY(!erro.isEmpty());
}

void TestImpressaoGrade::imprimePdfEmVariasPaginas()
{
    // The summary's shape: 201 rows of three columns, heading rows in bold.
    GradeMatriz grade;
    auto matriz = std::make_shared<MatrizGrade>(201, 4);
    matriz->setValor(0, 0, QStringLiteral("Itens gerais"));
    for (int l = 1; l < 120; ++l) {
        matriz->setValor(l, 0, QStringLiteral("Quantidade de processos informados no ZEV, item %1").arg(l));
        matriz->setValor(l, 2, QString::number(l));
    }
    grade.defineColunas({ColunaGrade(QStringLiteral("Descrição"), 8000),
                         ColunaGrade(QStringLiteral("Especificação"), 4700),
                         ColunaGrade(QStringLiteral("Resultado"), 700).direita(), ColunaGrade({}, 100).oculta()});
    grade.setMatriz(matriz);
    grade.setEstiloLinhaAtivo(true);
    connect(&grade, &GradeMatriz::EstiloLinha, this, [&](int linha, EstiloGrade& estilo) {
        if (linha == 0)
            estilo.negrito = true;
    });
    const TabelaImpressa tabela = grade.tabela();
    QCOMPARE(tabela.linhas.size(), 201); // the empty trailing rows are printed too
    QCOMPARE(tabela.colunas.size(), 3);

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("resumo.pdf"));
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(caminho);
    ConfiguracaoImpressao configuracao;
    configuracao.cabecalho = QStringLiteral("RESUMO DAS INFORMAÇÕES DESTE ZEV  ");
    configuracao.rodape = QStringLiteral("Ano-Base :2008     Empresa  :Mineração Exemplo - 12.345.678/0001-90");
    configuracao.largurasTwips = {8800, 4800, 2200};
    QString erro;
    QVERIFY2(ImpressaoGrade::imprime(tabela, configuracao, impressora, &erro), qPrintable(erro));

    const QByteArray pdf = le(caminho);
    QVERIFY(pdf.startsWith("%PDF"));
    const qsizetype paginas = QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b")));
    QVERIFY2(paginas > 2, qPrintable(QString::number(paginas)));
    QCOMPARE(impressora.pageLayout().orientation(), QPageLayout::Landscape);
}

namespace {

const QString kTitulo = QStringLiteral("Verificação de Pendências");

// Lines "=> <marca> 001, " to "=> <marca> <n>." as a finding lists its units.
QString listagem(const QString& marca, int n)
{
    QStringList linhas;
    for (int i = 1; i <= n; ++i)
        linhas << QStringLiteral("=> %1 %2%3").arg(marca).arg(i, 3, 10, QLatin1Char('0')).arg(i < n ? "," : ".");
    return QStringLiteral("NA TELA %1\n\nNão há informação sobre a Situação Operacional:\n").arg(marca) +
           linhas.join(QLatin1Char('\n'));
}

TabelaImpressa tabelaPendencias(const QVector<QStringList>& linhas)
{
    TabelaImpressa tabela;
    tabela.colunas = {{QStringLiteral("Módulo"), 1800, Qt::AlignCenter},
                      {QStringLiteral("Descrição"), 8000, Qt::AlignLeft | Qt::AlignVCenter},
                      {QString(), 900, Qt::AlignCenter}};
    tabela.linhas = linhas;
    return tabela;
}

} // namespace

QStringList TestImpressaoGrade::imprimeELe(const TabelaImpressa& tabela)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("Pendencias.pdf"));
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(caminho);
    ConfiguracaoImpressao configuracao;
    configuracao.cabecalho = kTitulo;
    QString erro;
    if (!ImpressaoGrade::imprime(tabela, configuracao, impressora, &erro))
        qWarning() << erro;
    return PaginasPdf(caminho);
}

void TestImpressaoGrade::linhaMaiorQueUmaPagina_data()
{
    QTest::addColumn<QVector<QStringList>>("linhas");
    QTest::addColumn<QStringList>("marcas");    // the units listed by the long cells, in their order
    QTest::addColumn<QStringList>("repetidos"); // what stands beside every part of the long row
    QTest::addColumn<QString>("depois");        // the row after it

    QStringList titulos;
    for (int i = 1; i <= 300; ++i)
        titulos << QStringLiteral("TITULO %1").arg(i, 3, 10, QLatin1Char('0'));
    QStringList ambos;
    for (int i = 1; i <= 120; ++i)
        ambos << QStringLiteral("MINA %1").arg(i, 3, 10, QLatin1Char('0'));
    QTest::newRow("a long finding beside its chapter and kind")
        << QVector<QStringList>{{QStringLiteral("Cadastro"), QStringLiteral("antes"), QStringLiteral("Aviso")},
                                {QStringLiteral("Direitos Minerários"), listagem(QStringLiteral("TITULO"), 300),
                                 QStringLiteral("Erro")},
                                {QStringLiteral("Lavra"), QStringLiteral("depois"), QStringLiteral("Ok")}}
        << titulos << QStringList{QStringLiteral("Direitos"), QStringLiteral("Minerários"), QStringLiteral("Erro")}
        << QStringLiteral("depois");
    QTest::newRow("two long cells in one row")
        << QVector<QStringList>{{listagem(QStringLiteral("MINA"), 120), listagem(QStringLiteral("TITULO"), 300),
                                 QStringLiteral("Erro")},
                                {QStringLiteral("Lavra"), QStringLiteral("depois"), QStringLiteral("Ok")}}
        << ambos + titulos << QStringList{QStringLiteral("Erro")} << QStringLiteral("depois");
}

void TestImpressaoGrade::linhaMaiorQueUmaPagina()
{
    QFETCH(QVector<QStringList>, linhas);
    QFETCH(QStringList, marcas);
    QFETCH(QStringList, repetidos);
    QFETCH(QString, depois);
    const QStringList paginas = imprimeELe(tabelaPendencias(linhas));
    QVERIFY2(paginas.size() > 2, qPrintable(QString::number(paginas.size())));

    // Every unit reaches the paper once, and the units of a cell keep their order.
    const QString texto = paginas.join(QLatin1Char('\n'));
    QHash<QString, qsizetype> posicoes;
    for (const QString& marca : marcas) {
        QCOMPARE(texto.count(marca + QLatin1Char(',')) + texto.count(marca + QLatin1Char('.')), 1);
        posicoes.insert(marca, texto.indexOf(marca));
    }
    for (int i = 1; i < marcas.size(); ++i)
        if (marcas[i].section(QLatin1Char(' '), 0, 0) == marcas[i - 1].section(QLatin1Char(' '), 0, 0))
            QVERIFY2(posicoes[marcas[i - 1]] < posicoes[marcas[i]], qPrintable(marcas[i]));
    // Each page the row runs on shows what it belongs to, and the row after it follows.
    for (int p = 0; p < paginas.size(); ++p)
        if (paginas[p].contains(QStringLiteral("TITULO ")))
            for (const QString& repetido : repetidos)
                QVERIFY2(paginas[p].contains(repetido),
                         qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(repetido)));
    QVERIFY(paginas.last().contains(depois));
}

void TestImpressaoGrade::linhaQueCabeFicaInteira()
{
    // Rows of 30 lines each: a row that does not fit the rest of a page starts the next one, whole.
    QVector<QStringList> linhas;
    for (int l = 1; l <= 6; ++l) {
        QStringList unidades;
        for (int i = 1; i <= 30; ++i)
            unidades << QStringLiteral("L%1U%2").arg(l).arg(i, 2, 10, QLatin1Char('0'));
        linhas.append({QStringLiteral("Lavra"), unidades.join(QLatin1Char('\n')), QStringLiteral("Erro")});
    }
    const QStringList paginas = imprimeELe(tabelaPendencias(linhas));
    QVERIFY(paginas.size() > 1);
    for (int l = 1; l <= 6; ++l) {
        const auto pagina = [&](int i) {
            const QString unidade = QStringLiteral("L%1U%2").arg(l).arg(i, 2, 10, QLatin1Char('0'));
            for (int p = 0; p < paginas.size(); ++p)
                if (paginas[p].contains(unidade))
                    return p;
            return -1;
        };
        QVERIFY(pagina(1) >= 0);
        QCOMPARE(pagina(30), pagina(1));
    }
}

void TestImpressaoGrade::linhasVaziasNoFim()
{
    // The check screen's 100 rows with three findings: the blank rows after them fill the first page only.
    QVector<QStringList> linhas(100, QStringList{QString(), QString(), QString()});
    for (int l = 0; l < 3; ++l)
        linhas[l] = {QStringLiteral("Cadastro"), QStringLiteral("Achado %1.").arg(l + 1), QStringLiteral("Erro")};
    const QStringList paginas = imprimeELe(tabelaPendencias(linhas));
    QCOMPARE(paginas.size(), 1);
    QVERIFY(paginas[0].contains(QStringLiteral("Achado 3.")));
}

void TestImpressaoGrade::arquivoQueOMeioRecusa_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<bool>("naCriacao");
    QTest::addColumn<QString>("causa");
    QTest::newRow("a full disk") << ENOSPC << false
                                 << QStringLiteral("Não há espaço disponível em disco para gravar o arquivo %1.");
    QTest::newRow("a read-only folder") << EACCES << true
                                        << QStringLiteral("Acesso negado: não há permissão para gravar o arquivo %1.");
}

void TestImpressaoGrade::arquivoQueOMeioRecusa()
{
    // A printout or an export into a file that the medium refuses fails with the cause, and leaves neither a file
    // cut short nor the one that held its name before changed.
    QFETCH(int, codigo);
    QFETCH(bool, naCriacao);
    QFETCH(QString, causa);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("resumo.pdf"));
    QFile anterior(caminho);
    QVERIFY(anterior.open(QIODevice::WriteOnly));
    anterior.write("antes");
    anterior.close();
    platform::DefineMeioGravacao([&](const QString& arquivo, qint64 tamanho) {
        return arquivo.startsWith(pasta.path()) && (naCriacao || tamanho > 0) ? codigo : 0;
    });
    const auto repoe = qScopeGuard([] { platform::DefineMeioGravacao({}); });
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(caminho);
    QString erro;
    QVERIFY(!ImpressaoGrade::imprime(tabelaFlex(), {}, impressora, &erro));
    QCOMPARE(erro.section(QLatin1Char('\n'), 0, 0), causa.arg(caminho));
    QCOMPARE(le(caminho), QByteArray("antes"));
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("resumo.pdf")});

    // The export, appended to the file, likewise.
    erro.clear();
    QVERIFY(!ImpressaoGrade::exportaHtml(tabelaFlex(), caminho, true, &erro));
    QCOMPARE(erro.section(QLatin1Char('\n'), 0, 0), causa.arg(caminho));
    QCOMPARE(le(caminho), QByteArray("antes"));
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("resumo.pdf")});
}

QTEST_MAIN(TestImpressaoGrade)
#include "tst_impressaograde.moc"
