#include "TextoPdf.h"

#include <QProcess>
#include <QtDebug>

namespace zev::teste {

QStringList PaginasPdf(const QString& caminho)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), caminho, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitStatus() != QProcess::NormalExit ||
        pdftotext.exitCode() != 0) {
        qWarning() << "pdftotext (poppler-utils) could not read" << caminho << ":" << pdftotext.errorString()
                   << pdftotext.readAllStandardError();
        return {};
    }
    QString texto = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The printout's font joins some letters in one glyph ("fi"): read back, they are the letters again.
    const QList<std::pair<char16_t, QString>> ligaduras{{u'\uFB00', QStringLiteral("ff")},
                                                        {u'\uFB01', QStringLiteral("fi")},
                                                        {u'\uFB02', QStringLiteral("fl")},
                                                        {u'\uFB03', QStringLiteral("ffi")},
                                                        {u'\uFB04', QStringLiteral("ffl")}};
    for (const auto& [ligadura, letras] : ligaduras)
        texto.replace(QChar(ligadura), letras);
    QStringList paginas = texto.split(QLatin1Char('\f'));
    // pdftotext ends every page with a form feed: the piece after the last one is no page.
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}

bool SoCabecalhos(const QString& pagina, const QStringList& cabecalhos)
{
    QString resto = pagina;
    for (const QString& cabecalho : cabecalhos)
        resto.remove(cabecalho);
    return resto.trimmed().isEmpty();
}

} // namespace zev::teste
