/*
 * Resolves programs, documents and addresses and hands them to one replaceable launcher, held in a
 * static that all calls share. A document passes through AbreDocumento, IniciaProgramaExterno,
 * LocalizaPrograma and IniciaPrograma in that order, and the first step that fails supplies the
 * number and text returned. The remaining functions read settings, falling back to fixed values or
 * to programs found on the PATH.
 */
#include "platform/ProgramasExternos.h"

#include "platform/Configuracoes.h"
#include "platform/Mensagens.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace zev {

namespace {

// The settings below are all read under this one name; changing it would make values users have
// already stored go unseen.
const QString kAplicacao = QStringLiteral("ZEV2009");

// Returns a reference so that DefineLancador can swap the launcher in place. The static is built
// on first use, with the real launcher.
std::unique_ptr<LancadorProgramas>& instalado()
{
    static std::unique_ptr<LancadorProgramas> lancador = std::make_unique<LancadorProgramas>();
    return lancador;
}

} // namespace

bool LancadorProgramas::inicia(const QString& programa, const QStringList& argumentos)
{
    return QProcess::startDetached(programa, argumentos);
}

bool LancadorProgramas::abreEndereco(const QString& endereco)
{
    return QDesktopServices::openUrl(QUrl::fromUserInput(endereco));
}

std::unique_ptr<LancadorProgramas> DefineLancador(std::unique_ptr<LancadorProgramas> lancador)
{
    // Moving out leaves the shared pointer null until the next line fills it; the launch functions
    // dereference it unchecked, so nothing may be launched between the two. The caller then owns
    // the previous launcher and can pass it back to reinstall it.
    auto anterior = std::move(instalado());
    instalado() = lancador ? std::move(lancador) : std::make_unique<LancadorProgramas>();
    return anterior;
}

bool IniciaPrograma(const QString& programa, const QStringList& argumentos)
{
    return instalado()->inicia(programa, argumentos);
}

bool AbreEndereco(const QString& endereco)
{
    return instalado()->abreEndereco(endereco);
}

QString LocalizaPrograma(const QString& programa)
{
    if (programa.trimmed().isEmpty())
        return {};
    // A slash marks a path, which is tested where it points and never searched for on the PATH; a
    // relative one is taken from the current folder and returned absolute. A folder fails isFile
    // even though it has execute permission.
    if (programa.contains(QLatin1Char('/'))) {
        const QFileInfo arquivo(programa);
        return arquivo.isFile() && arquivo.isExecutable() ? arquivo.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(programa);
}

std::optional<FalhaPrograma> IniciaProgramaExterno(const QString& programa, const QStringList& argumentos)
{
    // The lookup examines the real file system even when another launcher is installed, so that
    // launcher is reached only for a program that exists.
    const QString caminho = LocalizaPrograma(programa);
    if (caminho.isEmpty())
        return FalhaPrograma{53, QStringLiteral("Arquivo não encontrado: ") + programa};
    if (!IniciaPrograma(caminho, argumentos))
        return FalhaPrograma{75, QStringLiteral("Erro de acesso a caminho/arquivo: ") + caminho};
    return std::nullopt;
}

std::optional<FalhaPrograma> AbreDocumento(const QString& documento)
{
    if (documento.isEmpty() || !QFileInfo(documento).isFile())
        return FalhaPrograma{53, QStringLiteral("Arquivo não encontrado: ") + documento};
    // The absolute path keeps its meaning whatever folder the opener works in, and because it
    // starts with a slash it cannot be read as an option. A 53 returned from here names the
    // opener, not the document.
    return IniciaProgramaExterno(ProgramaDocumentos(), {QFileInfo(documento).absoluteFilePath()});
}

std::optional<FalhaPrograma> AbreArquivoAjuda()
{
    return AbreDocumento(platform::helpFile());
}

void AbreLink(QWidget* /*form*/, const QString& endereco)
{
    AbreEndereco(endereco);
}

QString CaminhoRemetente(const QString& pastaPrograma)
{
    // The default is worked out on the text alone: "/opt/zev/bin" gives
    // "/opt/zev/ZEVNET/Zevnet.exe". Whether that file exists is not checked here.
    const QString padrao = QDir::cleanPath(QDir(pastaPrograma).filePath(QStringLiteral("../ZEVNET/Zevnet.exe")));
    return platform::GetSetting(kAplicacao, QStringLiteral("Programas"), QStringLiteral("Remetente"), padrao);
}

QString EnderecoSiteVELM()
{
    return platform::GetSetting(kAplicacao, QStringLiteral("Enderecos"), QStringLiteral("SiteVELM"),
                                QStringLiteral("http://www.velm.gov.br"));
}

QString EnderecoPaginaZevnet()
{
    return platform::GetSetting(kAplicacao, QStringLiteral("Enderecos"), QStringLiteral("PaginaZevnet"),
                                QStringLiteral("https://www.velm.gov.br/zev/zevnet"));
}

QString EnderecoPostalVELM()
{
    return platform::GetSetting(kAplicacao, QStringLiteral("Enderecos"), QStringLiteral("EnderecoPostal"),
                                QStringLiteral("VELM\nEndereço: não configurado\nTelefone: não configurado\n"
                                               "Fax: não configurado"));
}

QString ProgramaCalculadora()
{
    const QString escolhida =
        platform::GetSetting(kAplicacao, QStringLiteral("Programas"), QStringLiteral("Calculadora"));
    // A configured name is returned untested, so a mistyped one does not fall through to the list;
    // it shows up when the program is started.
    if (!escolhida.isEmpty())
        return escolhida;
    // The order is the preference: with both kcalc and xcalc present, kcalc is returned, as a bare
    // name to be looked up again at the start.
    const QStringList calculadoras{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                   QStringLiteral("mate-calc"),        QStringLiteral("galculator"),
                                   QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};
    for (const QString& calculadora : calculadoras)
        if (!QStandardPaths::findExecutable(calculadora).isEmpty())
            return calculadora;
    return {};
}

QString AvisoSemCalculadora()
{
    return QStringLiteral("Nenhuma calculadora foi encontrada neste computador.\nInstale uma calculadora ou indique o "
                          "programa a usar na configuração Programas/Calculadora: na seção [Programas] do arquivo ") +
           platform::ArquivoConfiguracoes(kAplicacao) +
           QStringLiteral(", a linha Calculadora= seguida do nome ou do caminho do programa.");
}

QString ProgramaConfiguracaoImpressoras()
{
    const QString escolhido =
        platform::GetSetting(kAplicacao, QStringLiteral("Programas"), QStringLiteral("Impressoras"));
    if (!escolhido.isEmpty())
        return escolhido;
    const QString sistema = QStringLiteral("system-config-printer");
    return QStandardPaths::findExecutable(sistema).isEmpty() ? QString() : sistema;
}

QString ProgramaDocumentos()
{
    return platform::GetSetting(kAplicacao, QStringLiteral("Programas"), QStringLiteral("Documentos"),
                                QStringLiteral("xdg-open"));
}

} // namespace zev
