// Printing and HTML export of a grid: the exact HTML a flex grid exports (headings, alignment,
// escaped texts, hidden rows left out), appending to an existing file, a missing folder reported as a
// failure, and a long array grid printed to a PDF file over several pages.
#include "controls/GradeFlex.h"
#include "controls/GradeMatriz.h"
#include "controls/ImpressaoGrade.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zev;

class TestImpressaoGrade : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exportaHtmlDaGradeFlex();
    void exportaAcrescentandoOuSubstituindo();
    void pastaInexistenteFalha();
    void imprimePdfEmVariasPaginas();

private:
    static TabelaImpressa tabelaFlex();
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

QTEST_MAIN(TestImpressaoGrade)
#include "tst_impressaograde.moc"
