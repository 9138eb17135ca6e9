#pragma once
// Where a dialog opens: at the place its screen asks for, counted from the screen's corner, but moved back into
// the screen's free area when it would leave it, so that its title bar and buttons stay within reach on a small
// screen or a large scale. A dialog larger than the area keeps its top left corner in sight.

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zev {

inline void PosicionaNaTela(QWidget* janela, QPoint posicao)
{
    const QScreen* tela = janela->screen();
    if (tela == nullptr) {
        janela->move(posicao);
        return;
    }
    const QRect area = tela->availableGeometry();
    const QSize moldura = janela->frameGeometry().size();
    const QPoint desejada = tela->geometry().topLeft() + posicao;
    janela->move(std::clamp(desejada.x(), area.left(), std::max(area.left(), area.right() + 1 - moldura.width())),
                 std::clamp(desejada.y(), area.top(), std::max(area.top(), area.bottom() + 1 - moldura.height())));
}

} // namespace zev
