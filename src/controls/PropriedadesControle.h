#pragma once
// Design-time settings of the input controls, kept in a property bag of the hosting screen: keys are
// matched without regard to case, and colours may come as a colour or as a stored colour number
// (0x00BBGGRR, or 0x800000nn for a system colour).

#include <QColor>
#include <QPalette>
#include <QString>
#include <QVariant>
#include <QVariantHash>

#include <optional>

namespace zev {

inline std::optional<QVariant> PropriedadeGuardada(const QVariantHash& propriedades, const QString& chave)
{
    for (auto it = propriedades.cbegin(); it != propriedades.cend(); ++it)
        if (it.key().compare(chave, Qt::CaseInsensitive) == 0)
            return it.value();
    return std::nullopt;
}

// A stored colour as the palette shows it; an unknown system colour gives an invalid colour.
inline QColor CorGuardada(const QVariant& valor, const QPalette& paleta)
{
    if (valor.canConvert<QColor>() && valor.metaType().id() == QMetaType::QColor)
        return valor.value<QColor>();
    bool ok = false;
    const quint32 numero = valor.toUInt(&ok);
    if (!ok)
        return valor.value<QColor>();
    if (numero & 0x80000000u) {
        switch (numero & 0xFFu) {
        case 5:
            return paleta.color(QPalette::Base);
        case 8:
            return paleta.color(QPalette::Text);
        case 13:
            return paleta.color(QPalette::Highlight);
        case 14:
            return paleta.color(QPalette::HighlightedText);
        case 15:
            return paleta.color(QPalette::Button);
        case 17:
            return paleta.color(QPalette::Disabled, QPalette::Text);
        case 18:
            return paleta.color(QPalette::ButtonText);
        default:
            return {};
        }
    }
    return QColor(int(numero & 0xFF), int((numero >> 8) & 0xFF), int((numero >> 16) & 0xFF));
}

} // namespace zev
