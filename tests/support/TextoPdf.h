#pragma once
// A PDF read back as text, page by page, through pdftotext (poppler-utils): what a printout put on paper.

#include <QString>
#include <QStringList>

namespace zev::teste {

// The text of each page of the PDF file, in reading order; empty when the file cannot be read (the reason goes
// to the test log).
QStringList PaginasPdf(const QString& caminho);

// True when a page holds no more than the texts given (the page heading, the column headings, the footer) and
// blanks.
bool SoCabecalhos(const QString& pagina, const QStringList& cabecalhos);

} // namespace zev::teste
