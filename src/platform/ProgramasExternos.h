#pragma once
// The one place through which the program starts outside programs and opens web addresses, and the
// settings that say where they are. Programs start with an argument list, never through a shell, and
// are not waited for. Tests replace the launcher and read back what was asked.

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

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

// Why an outside program did not start, as the messages show it: the number, " - " and the description.
struct FalhaPrograma {
    int numero = 0;
    QString descricao;
    QString texto() const { return QString::number(numero) + QStringLiteral(" - ") + descricao; }
};

// A program named by a path (it must be an executable file) or by a bare name looked up on the PATH; empty
// when there is none.
QString LocalizaPrograma(const QString& programa);

// Starts a program found by LocalizaPrograma and does not wait for it. Nothing when it started; 53 when there
// is no such program, 75 when it is there but would not start.
std::optional<FalhaPrograma> IniciaProgramaExterno(const QString& programa, const QStringList& argumentos = {});

// Opens a document with the program that shows documents (ProgramaDocumentos); 53 also when the document is
// not there, for the opener would fail in a window of its own, or not at all, where no one sees it.
std::optional<FalhaPrograma> AbreDocumento(const QString& documento);

// The application's help file (the one the start-up names), opened as a document.
std::optional<FalhaPrograma> AbreArquivoAjuda();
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
// The calculator: the one the settings name, else the first of the desktops' calculators on the PATH; empty when
// there is none.
QString ProgramaCalculadora();
// What the user is told when there is no calculator: that none was found, and how to name one.
QString AvisoSemCalculadora();
// The desktop's printer set-up, where a printer is added: the one the settings name, else the system's on the PATH;
// empty when there is none.
QString ProgramaConfiguracaoImpressoras();
// The program that opens a document with the application the desktop has for it: xdg-open unless set.
QString ProgramaDocumentos();

} // namespace zev
