#pragma once
// The printers the program prints on, and the print dialog, through one door that tests replace: a test
// names the printers the machine has and answers the dialog (a PDF file in place of paper).

#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;
class QWidget;

namespace zev::platform {

class Impressoras {
public:
    virtual ~Impressoras() = default;
    // The printers installed on the machine, and the system's default one (empty when there is none).
    virtual QStringList disponiveis();
    virtual QString padrao();
    // Shows the print dialog over its owner for the printer; true when the user confirmed it, with the
    // printer as the user left it.
    virtual bool escolhe(QWidget* dono, QPrinter& impressora);
};

// Installs the printers' door and returns the previous one; nullptr restores the real one.
std::unique_ptr<Impressoras> DefineImpressoras(std::unique_ptr<Impressoras> impressoras);

bool EscolheImpressora(QWidget* dono, QPrinter& impressora);

// The printer the program prints on: the one chosen with "Configurar Impressora..." while the machine still
// has it, else the system's default; empty on a machine without a printer.
QString ImpressoraDoPrograma();
// Records the printer chosen with "Configurar Impressora..." (a per-user setting).
void DefineImpressoraDoPrograma(const QString& nome);

} // namespace zev::platform
