#pragma once
// The printed report of a stored ZEV: what the print-selection dialog hands a chosen report to. It asks for the
// printer through the print dialog (a PDF file where the machine has no printer) and prints, in the Courier faces
// of the fonts folder, the report's identification and its main figures (the summary's table).

#include "controls/TabelaImpressa.h"
#include "core/ChaveRelatorio.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace zev {

// The folder that stands for the Windows folder of the printed report's fonts: its "fonts" folder holds the
// Courier faces. The setting Pastas/Windows, else the program folder (whose "fonts" folder the build lays out);
// with exactly one trailing slash, or empty when there is none.
QString GetWinDir(const QString& pastaPrograma);

// The four faces the printed report uses (regular, bold, bold italic, italic), each by the files that give it,
// relative to GetWinDir(): Courier New's, or Liberation Mono's, which has Courier New's metrics and is the one
// this system's fonts-liberation2 package installs. Courier's raster file is not among them: a printout takes
// outline faces only.
const QList<QStringList>& FontesRelatorio();

// The file found for each face under the folder, in the order of FontesRelatorio(); empty for a face none of
// whose files is there. Each part of a name is matched without regard to letter case, as Windows names are.
QStringList LocalizaFontes(const QString& pasta);

// The rows printed for a report: its identification, then the summary's items.
bool MontaRelatorioImpresso(const ChaveRelatorio& chave, const QString& nome, bool retificador, TabelaImpressa& tabela,
                            QString* erro);

// The report component, made for one print and dropped after it.
class clssChRel {
public:
    // The program folder (where the PDF file goes without a printer), the base year, "id - name" of the declarant
    // and whether the report is a rectifying one. True when the report was printed or the user cancelled the print
    // dialog, *arquivoPdf naming the file it went into for want of a printer (empty otherwise); false with the
    // reason when the report could not be read or printed.
    bool ExecutaRelatorio(const QString& pastaPrograma, const QString& anoBase, const QString& declarante,
                          bool retificador, QString* erro, QWidget* dono = nullptr, QString* arquivoPdf = nullptr);
};

} // namespace zev
