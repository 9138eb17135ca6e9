/*
 * Works out what the fields of one reserve category show after one of them is left or changed.
 * SaiMassaVolume decides whether the contained field is open and passes on to SaiContido for the
 * grade, while MudaMassaVolume clears what a zero mass left behind. They change the caller's
 * CamposCategoria in place and keep nothing themselves.
 */
#include "mining/recursos/FigurasReserva.h"

#include "core/Numeros.h"
#include "mining/recursos/ReservaMineral.h"

namespace zev::mineracao {

namespace {

constexpr int kInferida = 2;
constexpr int kLavravel = 3;

const QString kZero = QStringLiteral("0");
const QString kContidoZero = QStringLiteral("0,00");
const QString kTeorZero = QStringLiteral("0,000");
const QString kSemUnidade = QStringLiteral("-");

} // namespace

void SaiContido(CamposCategoria& campos, const QString& unidadeTeor, const QString& unidadeUsina)
{
    if (campos.contido.trimmed().isEmpty()) {
        campos.teor.clear();
        return;
    }
    const double massa = ValorNumerico(campos.massaVolume);
    // Zero is tested as a number, so a zero written other than "0" gives no grade either.
    if (campos.massaVolume.trimmed().isEmpty() || massa == 0)
        return;
    if (const std::optional<double> teor = CalculaTeor(unidadeTeor, unidadeUsina, ValorNumerico(campos.contido), massa))
        campos.teor = TextoTeor(*teor);
}

void MudaMassaVolume(CamposCategoria& campos)
{
    if (campos.massaVolume != kZero && !campos.massaVolume.isEmpty() && campos.contido == kContidoZero) {
        campos.contido.clear();
        campos.teor.clear();
    }
}

void SaiMassaVolume(CamposCategoria& campos, int categoria, const QString& unidadeContido, const QString& unidadeTeor,
                    const QString& unidadeUsina)
{
    const QString massa = campos.massaVolume.trimmed();
    if (massa != kZero && !massa.isEmpty()) {
        const bool semContido = unidadeContido == kSemUnidade || (categoria == kInferida && unidadeContido.isEmpty());
        campos.contidoHabilitado = !semContido;
        // Lavrável goes through SaiContido even without a contained unit.
        if (!semContido || categoria == kLavravel)
            SaiContido(campos, unidadeTeor, unidadeUsina);
        return;
    }
    if (massa == kZero && unidadeContido != kSemUnidade) {
        campos.contido = kContidoZero;
        campos.teor = kTeorZero;
        campos.contidoHabilitado = false;
        return;
    }
    // Reached with an empty mass, or with "0" and the unit "-"; contidoHabilitado stays as it was.
    campos.contido.clear();
    campos.teor.clear();
}

QString UnidadeComSimbolo(const QString& unidade, const QString& simbolo)
{
    return unidade + u'-' + simbolo;
}

QString UnidadeDoTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    const int abre = t.lastIndexOf(u'(');
    if (abre < 0 || !t.endsWith(u')'))
        return QString();
    // "Au (kg)" has 7 characters and its bracket at 3, so 7 - 3 - 2 = 2 characters from 4 give
    // "kg".
    return t.mid(abre + 1, t.size() - abre - 2);
}

} // namespace zev::mineracao
