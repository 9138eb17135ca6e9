#include "platform/ProgramasExternos.h"

#include "platform/Configuracoes.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrl>

namespace zev {

namespace {

const QString kAplicacao = QStringLiteral("ZEV2009");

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

void AbreLink(QWidget* /*form*/, const QString& endereco)
{
    AbreEndereco(endereco);
}

QString CaminhoRemetente(const QString& pastaPrograma)
{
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

} // namespace zev
