#include "platform/Impressoras.h"

#include "platform/Configuracoes.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace zev::platform {

namespace {

const QString kAplicacao = QStringLiteral("ZEV2009");
const QString kSecao = QStringLiteral("Impressao");
const QString kChave = QStringLiteral("Impressora");

std::unique_ptr<Impressoras>& instaladas()
{
    static std::unique_ptr<Impressoras> impressoras = std::make_unique<Impressoras>();
    return impressoras;
}

} // namespace

QStringList Impressoras::disponiveis()
{
    return QPrinterInfo::availablePrinterNames();
}

QString Impressoras::padrao()
{
    return QPrinterInfo::defaultPrinterName();
}

bool Impressoras::escolhe(QWidget* dono, QPrinter& impressora)
{
    QPrintDialog dialogo(&impressora, dono);
    return dialogo.exec() == QDialog::Accepted;
}

std::unique_ptr<Impressoras> DefineImpressoras(std::unique_ptr<Impressoras> impressoras)
{
    auto anteriores = std::move(instaladas());
    instaladas() = impressoras ? std::move(impressoras) : std::make_unique<Impressoras>();
    return anteriores;
}

bool EscolheImpressora(QWidget* dono, QPrinter& impressora)
{
    return instaladas()->escolhe(dono, impressora);
}

QString ImpressoraDoPrograma()
{
    const QString escolhida = GetSetting(kAplicacao, kSecao, kChave);
    if (!escolhida.isEmpty() && instaladas()->disponiveis().contains(escolhida))
        return escolhida;
    return instaladas()->padrao();
}

void DefineImpressoraDoPrograma(const QString& nome)
{
    SaveSetting(kAplicacao, kSecao, kChave, nome);
}

} // namespace zev::platform
