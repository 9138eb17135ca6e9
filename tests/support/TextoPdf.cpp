/*
 * Reads a printed PDF back through the poppler-utils programs, so that a test can look at its text
 * and at how far down its last page is filled. Everything external goes through one runner that
 * turns a failure into an empty optional: the page reader then gives an empty list, the
 * measurement none. The measurement first counts the pages with the page reader, then takes the
 * last one twice, as word boxes and as a drawn image.
 */
#include "TextoPdf.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtDebug>

#include <algorithm>

namespace zev::teste {

namespace {

// What a poppler-utils program writes out; none when it fails.
std::optional<QByteArray> Executa(const QString& programa, const QStringList& argumentos)
{
    QProcess processo;
    processo.start(programa, argumentos);
    // A program that cannot start, runs past 60 seconds, crashes or exits with a code other than 0
    // ends here alike.
    if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0) {
        qWarning() << programa << "(poppler-utils) failed on" << argumentos << ":" << processo.errorString()
                   << processo.readAllStandardError();
        return std::nullopt;
    }
    return processo.readAllStandardOutput();
}

} // namespace

QStringList PaginasPdf(const QString& caminho)
{
    const auto saida = Executa(QStringLiteral("pdftotext"),
                               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), caminho, QStringLiteral("-")});
    if (!saida)
        return {};
    QString texto = QString::fromUtf8(*saida);
    // The printout's font joins some letters in one glyph ("fi"): read back, they are the letters again.
    const QList<std::pair<char16_t, QString>> ligaduras{{u'\uFB00', QStringLiteral("ff")},
                                                        {u'\uFB01', QStringLiteral("fi")},
                                                        {u'\uFB02', QStringLiteral("fl")},
                                                        {u'\uFB03', QStringLiteral("ffi")},
                                                        {u'\uFB04', QStringLiteral("ffl")}};
    for (const auto& [ligadura, letras] : ligaduras)
        texto.replace(QChar(ligadura), letras);
    // Only the one piece after the final form feed goes; blank pages stay, so index i is still
    // page i + 1: "a\f\f" gives "a" and an empty page.
    QStringList paginas = texto.split(QLatin1Char('\f'));
    // pdftotext ends every page with a form feed: the piece after the last one is no page.
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}

bool SoCabecalhos(const QString& pagina, const QStringList& cabecalhos)
{
    QString resto = pagina;
    // Each heading is removed wherever it occurs, in list order, so one contained in a longer
    // heading has to come after it.
    for (const QString& cabecalho : cabecalhos)
        resto.remove(cabecalho);
    return resto.trimmed().isEmpty();
}

std::optional<AlcancePagina> AlcanceUltimaPagina(const QString& caminho)
{
    const QString pagina = QString::number(PaginasPdf(caminho).size());
    const QStringList so{QStringLiteral("-f"), pagina, QStringLiteral("-l"), pagina};
    const auto palavras =
        Executa(QStringLiteral("pdftotext"), so + QStringList{QStringLiteral("-bbox"), caminho, QStringLiteral("-")});
    QTemporaryDir pasta;
    const QString imagem = pasta.filePath(QStringLiteral("pagina"));
    // At 72 dots an inch a dot is a point, as pdftotext measures.
    if (!palavras || !pasta.isValid() ||
        !Executa(QStringLiteral("pdftoppm"),
                 so + QStringList{QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"),
                                  QStringLiteral("-png"), QStringLiteral("-singlefile"), caminho, imagem}))
        return std::nullopt;
    AlcancePagina alcance;
    // yMax is a word's lower edge, measured down from the top of the page, so the largest is the
    // lowest word.
    static const QRegularExpression fimPalavra(QStringLiteral("<word [^>]*yMax=\"([0-9.]+)\""));
    for (const QRegularExpressionMatch& m : fimPalavra.globalMatch(QString::fromUtf8(*palavras)))
        alcance.palavras = std::max(alcance.palavras, m.captured(1).toDouble());
    // With -singlefile pdftoppm adds just the extension to the name given, no page number.
    const QImage desenho(imagem + QStringLiteral(".png"));
    if (desenho.isNull())
        return std::nullopt;
    // Rows are searched from the bottom up, and the first with a pixel darker than 160 ends both
    // loops: row 799 gives 800, its lower edge in points.
    for (int y = desenho.height() - 1; y >= 0 && alcance.marcas == 0; --y)
        for (int x = 0; x < desenho.width(); ++x)
            if (qGray(desenho.pixel(x, y)) < 160) {
                alcance.marcas = y + 1;
                break;
            }
    return alcance;
}

} // namespace zev::teste
