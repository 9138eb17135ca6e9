#pragma once
// A PDF read back as text, page by page, through pdftotext (poppler-utils): what a printout put on paper.

#include <QString>
#include <QStringList>

#include <optional>

namespace zev::teste {

// The text of each page of the PDF file, in reading order; empty when the file cannot be read (the reason goes
// to the test log).
QStringList PaginasPdf(const QString& caminho);

// True when a page holds no more than the texts given (the page heading, the column headings, the footer) and
// blanks.
bool SoCabecalhos(const QString& pagina, const QStringList& cabecalhos);

// How far down the last page of the PDF file reach what is drawn on it (lines, boxes and letters, as pdftoppm
// renders it) and its words (as pdftotext places them), in points from the top of the page; none when the file
// cannot be read.
struct AlcancePagina {
    double marcas = 0;
    double palavras = 0;
};
std::optional<AlcancePagina> AlcanceUltimaPagina(const QString& caminho);

} // namespace zev::teste
