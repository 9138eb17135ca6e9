#pragma once
// A field's background as the window paints it, read from the field rendered as it stands (whatever gave it its
// colour: a palette, the style, a fill of its own), and the background the desktop paints a field of that kind turned
// off: what a test compares to tell a field that looks as if it took input from one that looks turned off.

#include "controls/UCComboBox.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRgb>
#include <QSpinBox>
#include <QTextEdit>
#include <QWidget>

#include <cstdlib>
#include <memory>

namespace zev::teste {

// The colour most pixels of the image's row y show from x = esquerda up to direita (not included).
inline QRgb CorMaisVista(const QImage& imagem, int y, int esquerda, int direita)
{
    QHash<QRgb, int> contagem;
    for (int x = esquerda; x < direita; ++x)
        ++contagem[imagem.pixel(x, y)];
    QRgb maior = 0;
    int vezes = -1;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
        if (it.value() > vezes) {
            maior = it.key();
            vezes = it.value();
        }
    return maior;
}

// The colour most of the field's inside shows along its middle row (its frame, its text and a list's arrow left out): a
// face drawn as a gradient (a list's, in some styles) is told by the row its text stands on.
inline QRgb FundoPintado(QWidget* campo)
{
    const QImage imagem = campo->grab().toImage();
    const bool lista = qobject_cast<QComboBox*>(campo) != nullptr || qobject_cast<UCComboBox*>(campo) != nullptr;
    const int direita = imagem.width() - (lista ? 24 : 4);
    return CorMaisVista(imagem, imagem.height() / 2, 4, direita);
}

// Two backgrounds the eye takes for one: a gradient's middle row (a list's face) comes out a shade apart with its
// height.
inline bool MesmoFundo(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3 &&
           std::abs(qBlue(a) - qBlue(b)) <= 3;
}

// The background the desktop paints a field of the kind of this one turned off, of its size and font, given no colour
// of the program's. A list drawn as a button has the same face on and off in some styles, which tell them apart by the
// text alone.
inline QRgb FundoDesligadoDoEstilo(const QWidget* campo)
{
    std::unique_ptr<QWidget> modelo;
    const auto* lista = qobject_cast<const QComboBox*>(campo);
    if (const auto* dados = qobject_cast<const UCComboBox*>(campo))
        lista = dados->cmbBox();
    if (lista != nullptr) {
        auto combo = std::make_unique<QComboBox>();
        combo->setEditable(lista->isEditable());
        modelo = std::move(combo);
    } else if (qobject_cast<const QAbstractSpinBox*>(campo) != nullptr) {
        modelo = std::make_unique<QSpinBox>();
    } else if (qobject_cast<const QTextEdit*>(campo) != nullptr ||
               qobject_cast<const QPlainTextEdit*>(campo) != nullptr) {
        modelo = std::make_unique<QPlainTextEdit>();
    } else if (qobject_cast<const QListView*>(campo) != nullptr) {
        modelo = std::make_unique<QListWidget>();
    } else {
        modelo = std::make_unique<QLineEdit>();
    }
    modelo->setFont(campo->font());
    modelo->resize(campo->size());
    modelo->setEnabled(false);
    return FundoPintado(modelo.get());
}

} // namespace zev::teste
