#pragma once
// The one place through which the program starts outside programs and opens web addresses, and the
// settings that say where they are. Programs start with an argument list, never through a shell, and
// are not waited for. Tests replace the launcher and read back what was asked.

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace zev {

class LancadorProgramas {
public:
    virtual ~LancadorProgramas() = default;
    // True when the program started.
    virtual bool inicia(const QString& programa, const QStringList& argumentos);
    // True when the system's handler took the address.
    virtual bool abreEndereco(const QString& endereco);
};

// Installs a launcher and returns the previous one; nullptr restores the real one.
std::unique_ptr<LancadorProgramas> DefineLancador(std::unique_ptr<LancadorProgramas> lancador);

bool IniciaPrograma(const QString& programa, const QStringList& argumentos = {});
bool AbreEndereco(const QString& endereco);
// Opens an address with the system's default handler for a form (the About box's link).
void AbreLink(QWidget* form, const QString& endereco);

// Settings (per user; defaults when unset).
// The sender program that transmits delivery files: ZEVNET/Zevnet.exe beside the program folder.
QString CaminhoRemetente(const QString& pastaPrograma);
// The agency's web site, without a closing slash.
QString EnderecoSiteVELM();
// The agency's online delivery page.
QString EnderecoPaginaZevnet();
// The agency's postal address, telephone and fax numbers, one per line.
QString EnderecoPostalVELM();

} // namespace zev
