#pragma once
// The printed report of a stored ZEV: what the print-selection dialog hands a chosen report to. It asks for the
// printer through the print dialog (a PDF file where the machine has no printer) and prints, in the Courier faces
// of the fonts folder, the report's identification and its main figures (the summary's table).

#include "controls/TabelaImpressa.h"
#include "core/ChaveRelatorio.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace zev {

// The folder that stands for the Windows folder of the printed report's fonts: its "fonts" folder holds the
// Courier faces. The setting Pastas/Windows, else the user's data folder; with exactly one trailing slash, or
// empty when there is none.
QString GetWinDir();

// The five font files the printed report uses, relative to GetWinDir().
const QStringList& FontesRelatorio();

// The file that a relative name (folders and file separated by "/") stands for under a folder, each part
// matched without regard to letter case, as the Windows names of the font files are; hidden files only with
// `ocultos`. Empty when there is none.
QString LocalizaArquivo(const QString& pasta, const QString& relativo, bool ocultos);

// The rows printed for a report: its identification, then the summary's items.
bool MontaRelatorioImpresso(const ChaveRelatorio& chave, const QString& nome, bool retificador, TabelaImpressa& tabela,
                            QString* erro);

// The report component, made for one print and dropped after it.
class clssChRel {
public:
    // The program folder (where the PDF file goes without a printer), the base year, "id - name" of the declarant
    // and whether the report is a rectifying one. True when the report was printed or the user cancelled the print
    // dialog; false with the reason when the report could not be read or printed.
    bool ExecutaRelatorio(const QString& pastaPrograma, const QString& anoBase, const QString& declarante,
                          bool retificador, QString* erro, QWidget* dono = nullptr);
};

} // namespace zev
